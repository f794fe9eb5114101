#include "ModoDeExercicio.h"

#include "AbaDeExame.h"
#include "Comum/PageControl.h"
#include "Comum/ServicosDoPrincipal.h"
#include "Dialogos.h"
#include "Editor/WPRichText.h"
#include "Janelas/form_SplashScreen.h"
#include "Moldura/FormularioDeExame.h"
#include "Ostrak_Mouse.h"
#include "Ostrak_RotinasGerais.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <QWindow>

namespace {

constexpr int kCliquesPorPagina = 40;
constexpr int kMovimentosSemClique = 100;
// The band of the random points, in pixels below the main window's top edge.
constexpr int kTopoDaFaixa = 102;
constexpr int kFimDaFaixa = 582;
constexpr int kMargemDaFaixa = 5;
// Real time, also when intervals are immediate: the window's own modal loop must get to run.
constexpr int kEsperaPorJanelaModal = 1000;

const QString &separadorDoInicio()
{
    static const QString s(81, QLatin1Char('*'));
    return s;
}

const QString &separadorDoLaudo()
{
    static const QString s(47, QLatin1Char('='));
    return s;
}

// The exam form on a page of the page control, if any (built now when its tab was never shown).
TFormularioDeExame *formularioDe(QWidget *pagina)
{
    if (auto *aba = qobject_cast<TAbaDeExame *>(pagina)) {
        try {
            return aba->formulario();
        } catch (const std::exception &e) {
            Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
            return nullptr;
        }
    }
    return pagina ? pagina->findChild<TFormularioDeExame *>() : nullptr;
}

QPoint centroNaTela(const QWidget *w)
{
    return w->mapToGlobal(w->rect().center());
}

void clicarEm(const QPoint &ponto)
{
    Move_Mouse_Para_Posicao(ponto.x(), ponto.y());
    LeftMouseClick();
}

} // namespace

// Message boxes in exercise mode: the default button, as Enter would choose it in the box; file
// pickers are cancelled. Each box counts as a modal window that opened and closed.
class TModoDeExercicio::RespostaPadrao : public Dialogos::Manipulador
{
public:
    explicit RespostaPadrao(TModoDeExercicio &modo)
        : m_modo(modo)
        , m_anterior(Dialogos::instalar(this))
    {
    }
    ~RespostaPadrao() override { Dialogos::instalar(m_anterior); }

    int mostrar(const Dialogos::Mensagem &m) override
    {
        Alimenta_Log(QStringLiteral("Modo de teste: caixa [%1] %2 - resposta: %3").arg(m.titulo, m.texto, Dialogos::rotuloPadrao(m.padrao)));
        m_modo.ApplicationEvents1ModalEnd();
        return m.padrao;
    }
    std::optional<QString> escolherArquivo(const Dialogos::PedidoDeArquivo &p) override
    {
        Alimenta_Log(QStringLiteral("Modo de teste: seletor de arquivo cancelado: ") + p.titulo);
        return std::nullopt;
    }

private:
    TModoDeExercicio &m_modo;
    Dialogos::Manipulador *m_anterior;
};

TModoDeExercicio::TModoDeExercicio(QWidget *janela, TPageControl *abas, QWidget *abaDoEditor, TWPRichText *editor, QObject *parent)
    : QObject(parent)
    , m_janela(janela)
    , m_abas(abas)
    , m_abaDoEditor(abaDoEditor)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("ModoDeExercicio"));
}

TModoDeExercicio::~TModoDeExercicio() = default;

void TModoDeExercicio::ativar()
{
    if (!m_respostaPadrao)
        m_respostaPadrao = std::make_unique<RespostaPadrao>(*this);
}

void TModoDeExercicio::pausar(int ms)
{
    const int espera = Intervalos::ms(ms);
    if (espera > 0)
        QThread::msleep(static_cast<unsigned long>(espera));
}

QPoint TModoDeExercicio::pontoDoPrimeiroClique() const
{
    // "Começar novo laudo", at the left of the exam form's bottom bar.
    const TFormularioDeExame *form = formularioDe(m_abas->currentWidget());
    return form ? centroNaTela(form->btnReiniciar) : QPoint();
}

QPoint TModoDeExercicio::pontoDoBotaoDoLaudo() const
{
    const TFormularioDeExame *form = formularioDe(m_abas->currentWidget());
    return form ? centroNaTela(form->btnGerarLaudo) : QPoint();
}

QPoint TModoDeExercicio::pontoAleatorio(QRandomGenerator &gerador) const
{
    const QPoint canto = m_janela->frameGeometry().topLeft();
    const int largura = m_abas->currentWidget() ? m_abas->currentWidget()->width() : 0;
    const int esquerda = canto.x() + kMargemDaFaixa;
    const int direita = std::max(esquerda + 1, canto.x() + largura - kMargemDaFaixa);
    return {gerador.bounded(esquerda, direita), gerador.bounded(canto.y() + kTopoDaFaixa, canto.y() + kFimDaFaixa)};
}

void TModoDeExercicio::Executa_Rotinas_de_Teste()
{
    if (m_emExecucao || !m_janela)
        return;
    m_emExecucao = true;
    ativar();
    if (FormSplashScreen)
        FormSplashScreen->setWindowOpacity(0);
    if (restaurarTamanho)
        restaurarTamanho();
    Alimenta_Log_de_Teste(separadorDoInicio());
    Alimenta_Log_de_Teste(QStringLiteral("Iniciando teste com %1 repetições...").arg(Repeticoes_do_Modo_de_Teste));

    quint32 valor = QTime::currentTime().msec();
    bool ok = false;
    if (semente)
        valor = *semente;
    else if (const uint doAmbiente = qEnvironmentVariable("VELMORA_SEMENTE_DO_TESTE").toUInt(&ok); ok)
        valor = doAmbiente;
    Alimenta_Log(QStringLiteral("Modo de teste: semente dos pontos aleatórios %1 (VELMORA_SEMENTE_DO_TESTE=%1 repete esta execução)").arg(valor));
    QRandomGenerator gerador(valor);

    if (Repeticoes_do_Modo_de_Teste > 0) {
        m_janela->setWindowTitle(m_janela->windowTitle() + QStringLiteral(" - TEST MODE"));
        for (int passagem = 0; passagem < Repeticoes_do_Modo_de_Teste && m_janela; ++passagem) {
            for (int i = 0; i < m_abas->count() && m_janela; ++i) {
                pausar(1000);
                QWidget *pagina = m_abas->widget(i);
                if (!m_abas->isTabVisible(i) || pagina == m_abaDoEditor)
                    continue;
                m_abas->setCurrentIndex(i);
                Alimenta_Log_de_Teste(QStringLiteral("Página ativa = ") + pagina->objectName());
                if (const QPoint p = pontoDoPrimeiroClique(); !p.isNull())
                    clicarEm(p);
                QApplication::processEvents();
                for (int clique = 0; clique < kCliquesPorPagina && m_janela; ++clique)
                    clicarEm(pontoAleatorio(gerador));
                if (const QPoint p = pontoDoBotaoDoLaudo(); !p.isNull())
                    clicarEm(p);
                QApplication::processEvents();
                Alimenta_Log_de_Teste(QStringLiteral("Clicando no botão \"Gerar Laudo\"..."));
                Alimenta_Log_de_Teste(separadorDoLaudo());
                Alimenta_Log_de_Teste(m_editor->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")));
                Alimenta_Log_de_Teste(separadorDoLaudo());
            }
        }
    } else {
        m_janela->setWindowTitle(m_janela->windowTitle() + QStringLiteral(" - TEST MODE 2"));
        for (int i = 0; i < kMovimentosSemClique && m_janela; ++i) {
            const QPoint p = pontoAleatorio(gerador);
            Move_Mouse_Para_Posicao(p.x(), p.y());
        }
    }
    Alimenta_Log_de_Teste(QStringLiteral("Encerrando teste..."));
    m_emExecucao = false;
    // Nothing of the run is kept: no close question, no close work.
    ServicosDoPrincipal::Encerra_Laco_de_Mensagens();
}

void TModoDeExercicio::ApplicationEvents1ModalBegin(QWidget *janela)
{
    if (!Modo_de_Teste || !janela)
        return;
    // Queued, so the window's own modal loop delivers it as its first input.
    QObject *alvo = janela->windowHandle() ? static_cast<QObject *>(janela->windowHandle()) : janela;
    QCoreApplication::postEvent(alvo, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    QCoreApplication::postEvent(alvo, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
    // A window of the run that Enter does not close (no default button) would wait for a person:
    // it is closed as its close box would. Not the windows of start-up, which answer themselves.
    if (!m_emExecucao)
        return;
    QTimer::singleShot(kEsperaPorJanelaModal, this, [janela = QPointer<QWidget>(janela)] {
        if (!janela || !janela->isVisible())
            return;
        Alimenta_Log(QStringLiteral("Modo de teste: a janela modal %1 não fechou com Enter e foi fechada").arg(janela->objectName()));
        janela->close();
    });
}

void TModoDeExercicio::ApplicationEvents1ModalEnd()
{
    if (!Modo_de_Teste)
        return;
    Alimenta_Log_de_Teste(QStringLiteral("Uma janela modal surgiu e foi encerrada"));
    // Once the window is gone and its caller has its answer.
    QTimer::singleShot(0, this, [this] {
        if (const QPoint p = pontoDoPrimeiroClique(); !p.isNull() && m_janela && m_janela->isVisible())
            clicarEm(p);
    });
}
