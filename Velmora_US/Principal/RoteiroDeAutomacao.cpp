#include "RoteiroDeAutomacao.h"

#include "Comum/PageControl.h"
#include "DialogoComMarcacoes.h"
#include "DialogosWidgets.h"
#include "JanelasNoTopo.h"
#include "Moldura/CampoNumerico.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "TextoArquivo.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

namespace {

// A modal window still open at two looks this far apart waits for a person: the run fails.
constexpr int kIntervaloDaVigia = 2000;

// One log line holds a box's or control's whole text.
QString emUmaLinha(const QString &texto)
{
    QString r = texto;
    r.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    r.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    r.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return r;
}

void registrar(const QString &linha)
{
    Alimenta_Log(QStringLiteral("Roteiro: ") + linha);
}

const QStringList &comandos()
{
    // clang-format off
    static const QStringList c = {QStringLiteral("responder"), QStringLiteral("marcar"),  QStringLiteral("arquivo"),  QStringLiteral("clicar"),
                                  QStringLiteral("acionar"),   QStringLiteral("valor"),   QStringLiteral("registrar"), QStringLiteral("fechar")};
    // clang-format on
    return c;
}

// The name a window is known by in the log: its object name, or its class when it has none.
QString nomeDaJanela(const QWidget *janela)
{
    return janela->objectName().isEmpty() ? QString::fromLatin1(janela->metaObject()->className()) : janela->objectName();
}

// What the physician would see of a box now on screen: whether it stays on top, the windows of
// the program on screen that stay on top, and the pointer. A box that does not stay on top while
// any of those is on screen lies beneath it.
QString situacaoDaCaixa(const QWidget *caixa)
{
    const bool noTopo = caixa->windowHandle() && caixa->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    QStringList outras;
    for (const QWidget *janela : JanelasNoTopo::visiveis(caixa))
        outras.append(nomeDaJanela(janela));
    const QCursor *cursor = QApplication::overrideCursor();
    return QStringLiteral("janela da caixa: %1; no topo: %2; janelas no topo na tela: %3; cursor: %4")
        .arg(nomeDaJanela(caixa), noTopo ? QStringLiteral("sim") : QStringLiteral("não"),
             outras.isEmpty() ? QStringLiteral("nenhuma") : outras.join(QStringLiteral(", ")),
             !cursor                                 ? QStringLiteral("normal")
                 : cursor->shape() == Qt::WaitCursor ? QStringLiteral("ampulheta")
                                                     : QStringLiteral("outro"));
}

// Acts on the next modal window that opens, once it is on screen.
class AoAbrirUmaJanelaModal : public QObject
{
public:
    explicit AoAbrirUmaJanelaModal(std::function<void(QWidget *)> acao)
        : m_acao(std::move(acao))
    {
        qApp->installEventFilter(this);
    }
    ~AoAbrirUmaJanelaModal() override { qApp->removeEventFilter(this); }
    bool abriu() const { return m_abriu; }

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override
    {
        if (m_abriu || evento->type() != QEvent::Show || !alvo->isWidgetType())
            return false;
        auto *janela = static_cast<QWidget *>(alvo);
        if (!janela->isWindow() || !janela->isModal())
            return false;
        m_abriu = true;
        // The Show event comes before the window is on screen: at the first turn of its own loop.
        QTimer::singleShot(0, janela, [this, janela] { m_acao(janela); });
        return false;
    }

private:
    std::function<void(QWidget *)> m_acao;
    bool m_abriu = false;
};

} // namespace

// The script's answers in the dialog seam: every box logged with its answer; a question without
// one ends the run. In the program the box itself then opens, as the physician would see it, its
// check boxes are set and the answer is its button pressed; file pickers take the queued path
// without opening.
class TRoteiroDeAutomacao::Respostas : public Dialogos::FilaDeRespostas
{
public:
    // `reais`: the handler installed before the script's, whose boxes open (none: only the log).
    Respostas(DialogosWidgets *reais, TRoteiroDeAutomacao *roteiro)
        : m_reais(reais)
        , m_roteiro(roteiro)
    {
    }

    // The states of the check boxes of the next box that carries them.
    void marcar(QList<bool> estados) { m_marcacoes.append(std::move(estados)); }
    // Answers, paths and check-box states that no box or picker has used yet.
    int naoUsadas() const { return pendentes() + arquivosPendentes() + int(m_marcacoes.size()); }

    int mostrar(const Dialogos::Mensagem &m) override
    {
        const int resposta = FilaDeRespostas::mostrar(m);
        if (!m_reais)
            return resposta;
        return naCaixa(m, resposta, std::nullopt, [&] { return m_reais->mostrar(m); });
    }
    int mostrarComMarcacoes(Dialogos::Mensagem &m) override
    {
        const int resposta = FilaDeRespostas::mostrar(m);
        std::optional<QList<bool>> estados;
        if (!m_marcacoes.isEmpty()) {
            estados = m_marcacoes.takeFirst();
            if (estados->size() != m.marcacoes.size())
                falhar(QStringLiteral("%1 marcações roteirizadas para a caixa de %2: [%3] %4")
                           .arg(estados->size())
                           .arg(m.marcacoes.size())
                           .arg(m.titulo, emUmaLinha(m.texto)));
            QStringList texto;
            for (bool e : std::as_const(*estados))
                texto.append(e ? QStringLiteral("true") : QStringLiteral("false"));
            registrar(QStringLiteral("marcações da caixa [%1]: %2").arg(m.titulo, texto.join(QLatin1Char(' '))));
        }
        if (!m_reais) {
            for (qsizetype i = 0; estados && i < estados->size(); ++i)
                m.marcacoes[i].marcada = (*estados)[i];
            return resposta;
        }
        return naCaixa(m, resposta, estados, [&] { return m_reais->mostrarComMarcacoes(m); });
    }

protected:
    int semResposta(const Dialogos::Mensagem &m) override
    {
        falhar(QStringLiteral("pergunta sem resposta roteirizada: [%1] %2").arg(m.titulo, emUmaLinha(m.texto)));
    }
    std::optional<QString> arquivoSemResposta(const Dialogos::PedidoDeArquivo &p) override
    {
        falhar(QStringLiteral("seletor de arquivo sem resposta roteirizada: ") + p.titulo);
    }
    void respondida(const Dialogos::Mensagem &m, int resposta) override
    {
        ++m_roteiro->m_progresso;
        registrar(QStringLiteral("caixa [%1] %2 - resposta: %3").arg(m.titulo, emUmaLinha(m.texto), Dialogos::rotuloPadrao(resposta)));
    }

private:
    // Opens the real box and, once it is on screen, logs how it stands, clicks each check box
    // that is not as `estados` says, and presses the button of the answer (or Esc, for the Esc
    // result).
    int naCaixa(const Dialogos::Mensagem &m, int resposta, const std::optional<QList<bool>> &estados, const std::function<int()> &abrir)
    {
        QString rotulo;
        for (const Dialogos::Botao &b : m.botoes)
            if (b.resultado == resposta)
                rotulo = b.rotulo;
        const QString qual = QStringLiteral("[%1] %2").arg(m.titulo, emUmaLinha(m.texto));
        if (rotulo.isEmpty() && resposta != m.escape)
            falhar(QStringLiteral("resposta que a caixa não oferece (%1): %2").arg(Dialogos::rotuloPadrao(resposta), qual));
        const AoAbrirUmaJanelaModal aoAbrir([&](QWidget *caixa) {
            registrar(situacaoDaCaixa(caixa));
            if (estados) {
                auto *comMarcacoes = qobject_cast<TDialogoComMarcacoes *>(caixa);
                const QList<QCheckBox *> marcacoes = comMarcacoes ? comMarcacoes->caixas() : QList<QCheckBox *>();
                if (marcacoes.size() != estados->size())
                    falhar(QStringLiteral("a caixa não mostrou as %1 marcações: %2").arg(estados->size()).arg(qual));
                for (qsizetype i = 0; i < marcacoes.size(); ++i) {
                    if (!marcacoes[i]->isVisible() || !marcacoes[i]->isEnabled())
                        falhar(QStringLiteral("marcação \"%1\" oculta ou desabilitada: %2").arg(marcacoes[i]->text(), qual));
                    if (marcacoes[i]->isChecked() != (*estados)[i])
                        marcacoes[i]->click();
                }
            }
            if (rotulo.isEmpty()) {
                if (auto *dialogo = qobject_cast<QDialog *>(caixa))
                    dialogo->reject();
                return;
            }
            for (QAbstractButton *botao : caixa->findChildren<QAbstractButton *>()) {
                if (botao->isVisible() && !qobject_cast<QCheckBox *>(botao) && botao->text().remove(QLatin1Char('&')) == rotulo) {
                    botao->click();
                    return;
                }
            }
            falhar(QStringLiteral("botão \"%1\" ausente da caixa %2").arg(rotulo, qual));
        });
        // The box takes none of the steps.
        ++m_roteiro->m_caixasAbertas;
        const int real = abrir();
        if (--m_roteiro->m_caixasAbertas == 0 && std::exchange(m_roteiro->m_aposAsCaixas, false))
            m_roteiro->agendar();
        if (!aoAbrir.abriu())
            falhar(QStringLiteral("a caixa não abriu: ") + qual);
        if (real != resposta)
            falhar(QStringLiteral("a caixa respondeu %1, não %2: %3").arg(Dialogos::rotuloPadrao(real), Dialogos::rotuloPadrao(resposta), qual));
        if (estados)
            for (qsizetype i = 0; i < estados->size(); ++i)
                if (m.marcacoes.value(i).marcada != (*estados)[i])
                    falhar(
                        QStringLiteral("a caixa devolveu a marcação \"%1\" como %2: %3")
                            .arg(m.marcacoes.value(i).rotulo, m.marcacoes.value(i).marcada ? QStringLiteral("true") : QStringLiteral("false"), qual));
        return real;
    }

    DialogosWidgets *m_reais;
    TRoteiroDeAutomacao *m_roteiro;
    QList<QList<bool>> m_marcacoes;
};

std::unique_ptr<TRoteiroDeAutomacao> TRoteiroDeAutomacao::doAmbiente()
{
    const QString arquivo = qEnvironmentVariable("VELMORA_ROTEIRO");
    if (arquivo.isEmpty())
        return nullptr;
    QString texto, erro;
    QList<QStringList> passos;
    if (!TextoArquivo::ler(arquivo, &texto, &erro) || !ler(texto, &passos, &erro)) {
        // The configuration folder is not known yet: the reason goes to stderr.
        std::fprintf(stderr, "Roteiro %s: %s\n", qPrintable(arquivo), qPrintable(erro));
        std::_Exit(kCodigoDeFalha);
    }
    return std::make_unique<TRoteiroDeAutomacao>(std::move(passos));
}

bool TRoteiroDeAutomacao::ler(const QString &texto, QList<QStringList> *passos, QString *erro)
{
    passos->clear();
    const QStringList linhas = texto.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (int i = 0; i < linhas.size(); ++i) {
        const QString linha = linhas[i].trimmed();
        if (linha.isEmpty() || linha.startsWith(QLatin1Char('#')))
            continue;
        // The command, the control, and the rest of the line as the value (blanks kept).
        static const QRegularExpression forma(QStringLiteral("^(\\S+)(?:\\s+(\\S+))?(?:\\s(.*))?$"));
        const QRegularExpressionMatch m = forma.match(linha);
        const QString comando = m.captured(1).toLower();
        const QString primeiro = m.captured(2);
        const QString resto = m.captured(3);
        const QString onde = QStringLiteral("linha %1: ").arg(i + 1);
        bool valido = comandos().contains(comando);
        QStringList estados;
        if (comando == QLatin1String("marcar"))
            estados = linha.mid(comando.size()).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (comando == QLatin1String("responder"))
            valido = !primeiro.isEmpty() && resto.isEmpty() && resposta(primeiro) >= 0;
        else if (comando == QLatin1String("marcar"))
            valido = !estados.isEmpty() && std::all_of(estados.cbegin(), estados.cend(), [](const QString &e) {
                return e == QLatin1String("true") || e == QLatin1String("false");
            });
        else if (comando == QLatin1String("arquivo"))
            valido = true;
        else if (comando == QLatin1String("valor"))
            valido = !primeiro.isEmpty() && m.hasCaptured(3);
        else if (valido)
            valido = !primeiro.isEmpty() && resto.isEmpty();
        if (!valido) {
            *erro = onde + QStringLiteral("passo inválido: ") + linha;
            return false;
        }
        QStringList passo{comando};
        if (comando == QLatin1String("marcar")) {
            passo.append(estados);
        } else if (comando == QLatin1String("arquivo")) {
            // The path may hold blanks.
            passo.append(linha.mid(comando.size()).trimmed());
        } else {
            passo.append(primeiro);
            if (comando == QLatin1String("valor"))
                passo.append(resto);
        }
        passos->append(passo);
    }
    return true;
}

int TRoteiroDeAutomacao::resposta(const QString &palavra)
{
    bool numero = false;
    const int n = palavra.toInt(&numero);
    if (numero)
        return n >= Dialogos::mrOk && n <= Dialogos::mrClose ? n : -1;
    for (int r = Dialogos::mrOk; r <= Dialogos::mrClose; ++r)
        if (palavra.compare(Dialogos::rotuloPadrao(r), Qt::CaseInsensitive) == 0)
            return r;
    if (palavra.compare(QLatin1String("Nao"), Qt::CaseInsensitive) == 0)
        return Dialogos::mrNo;
    return -1;
}

TRoteiroDeAutomacao::TRoteiroDeAutomacao(QList<QStringList> passos, QObject *parent)
    : QObject(parent)
    , m_passos(std::move(passos))
    , m_respostas(std::make_unique<Respostas>(dynamic_cast<DialogosWidgets *>(Dialogos::atual()), this))
    , m_vigia(new QTimer(this))
{
    setObjectName(QStringLiteral("RoteiroDeAutomacao"));
    // The watch runs inside every modal loop too, also while the main window is being created.
    m_vigia->setInterval(kIntervaloDaVigia);
    connect(m_vigia, &QTimer::timeout, this, &TRoteiroDeAutomacao::vigiarJanelasModais);
    m_vigia->start();
    qApp->installEventFilter(this);
}

TRoteiroDeAutomacao::~TRoteiroDeAutomacao()
{
    qApp->removeEventFilter(this);
}

void TRoteiroDeAutomacao::iniciar()
{
    m_iniciado = true;
    registrar(QStringLiteral("%1 passos").arg(m_passos.size()));
    agendar();
}

bool TRoteiroDeAutomacao::eventFilter(QObject *alvo, QEvent *evento)
{
    if (evento->type() != QEvent::Show || !alvo->isWidgetType())
        return false;
    auto *janela = static_cast<QWidget *>(alvo);
    if (!janela->isWindow() || !janela->isModal() || m_caixasAbertas > 0 || m_emPasso)
        return false;
    // A modal window of start-up, or one that the action triggered last opened: the next steps
    // are its. The Show event comes before the window is on screen and before what the window
    // leaves for its first turn: they run once that turn has passed.
    if (m_iniciado && m_acaoPendente == 0)
        return false;
    registrar(QStringLiteral("janela modal aberta: ") + nomeDaJanela(janela));
    m_janelaAbrindo = true;
    QTimer::singleShot(0, this, [this] {
        m_janelaAbrindo = false;
        m_acaoPendente = 0;
        agendar();
    });
    return false;
}

void TRoteiroDeAutomacao::agendar()
{
    if (m_agendado)
        return;
    m_agendado = true;
    QTimer::singleShot(0, this, &TRoteiroDeAutomacao::executarProximo);
}

void TRoteiroDeAutomacao::executarProximo()
{
    m_agendado = false;
    // Waiting: for the action's return or its window, for a modal window's first turn, for the
    // end of start-up (no modal window of start-up open), or for the running step (which
    // schedules the next one as it ends). A box of the seam takes no steps: the next one waits
    // for it to close.
    if (m_acaoPendente != 0 || m_janelaAbrindo || (!m_iniciado && !QApplication::activeModalWidget()) || m_emPasso)
        return;
    if (m_caixasAbertas > 0) {
        m_aposAsCaixas = true;
        return;
    }
    if (m_proximo >= m_passos.size()) {
        registrar(QStringLiteral("concluído"));
        if (m_respostas->naoUsadas() > 0)
            falhar(QStringLiteral("respostas que nenhuma caixa usou: %1").arg(m_respostas->naoUsadas()));
        // Nobody is left to close what is still open.
        for (QWidget *janela : QApplication::topLevelWidgets())
            if (janela->isVisible())
                falhar(QStringLiteral("o roteiro terminou com o programa aberto: ") + janela->objectName());
        return;
    }
    const QStringList passo = m_passos[m_proximo++];
    registrar(QStringLiteral("passo %1: %2").arg(m_proximo).arg(emUmaLinha(passo.join(QLatin1Char(' ')))));
    m_emPasso = true;
    m_modalDoPasso = QApplication::activeModalWidget();
    ++m_progresso;
    executar(passo);
    m_emPasso = false;
    ++m_progresso;
    agendar();
}

void TRoteiroDeAutomacao::executar(const QStringList &passo)
{
    const QString &comando = passo[0];
    if (comando == QLatin1String("responder")) {
        m_respostas->responder(resposta(passo[1]));
    } else if (comando == QLatin1String("marcar")) {
        QList<bool> estados;
        for (const QString &e : passo.mid(1))
            estados.append(e == QLatin1String("true"));
        m_respostas->marcar(estados);
    } else if (comando == QLatin1String("arquivo")) {
        m_respostas->responderArquivo(passo[1].isEmpty() ? std::nullopt : std::optional<QString>(passo[1]));
    } else if (comando == QLatin1String("clicar")) {
        QWidget *alvo = controle(passo[1]);
        if (!alvo->isEnabled())
            falhar(QStringLiteral("controle desabilitado: ") + passo[1]);
        if (auto *botao = qobject_cast<QAbstractButton *>(alvo)) {
            botao->click();
        } else {
            // A press and release at the control's centre, as the pointer would give it.
            const QPointF centro = QRectF(alvo->rect()).center();
            const QPointF global = alvo->mapToGlobal(centro);
            QMouseEvent aperto(QEvent::MouseButtonPress, centro, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QMouseEvent soltura(QEvent::MouseButtonRelease, centro, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(alvo, &aperto);
            QApplication::sendEvent(alvo, &soltura);
        }
    } else if (comando == QLatin1String("acionar")) {
        acionar(passo[1]);
    } else if (comando == QLatin1String("valor")) {
        QWidget *alvo = controle(passo[1]);
        if (!alvo->isEnabled())
            falhar(QStringLiteral("controle desabilitado: ") + passo[1]);
        definirValor(alvo, passo[1], passo[2]);
    } else if (comando == QLatin1String("registrar")) {
        // A hidden control too: its value, or that it is hidden.
        QWidget *alvo = controle(passo[1], /*visivel=*/false);
        registrar(passo[1] + QStringLiteral(" = ") + emUmaLinha(valorDe(alvo)));
    } else if (comando == QLatin1String("fechar")) {
        QWidget *alvo = controle(passo[1]);
        if (!alvo->isWindow())
            falhar(QStringLiteral("controle que não é uma janela: ") + passo[1]);
        // As the title bar's button: the window's close event decides (it may ask, and stay).
        alvo->close();
    }
}

QWidget *TRoteiroDeAutomacao::controle(const QString &caminho, bool visivel)
{
    QList<QWidget *> achados;
    const QStringList nomes = caminho.split(QLatin1Char('/'));
    for (int i = 0; i < nomes.size(); ++i) {
        QList<QWidget *> proximos;
        const auto juntar = [&](QWidget *w) {
            if (!proximos.contains(w))
                proximos.append(w);
        };
        if (i == 0) {
            for (QWidget *janela : QApplication::topLevelWidgets()) {
                if (janela->objectName() == nomes[i])
                    juntar(janela);
                for (QWidget *w : janela->findChildren<QWidget *>(nomes[i]))
                    juntar(w);
            }
        } else {
            for (QWidget *pai : achados)
                for (QWidget *w : pai->findChildren<QWidget *>(nomes[i]))
                    juntar(w);
        }
        achados = proximos;
    }
    if (achados.isEmpty())
        falhar(QStringLiteral("controle inexistente: ") + caminho);
    if (achados.size() > 1)
        falhar(QStringLiteral("controle ambíguo (%1 com esse nome): %2").arg(achados.size()).arg(caminho));
    QWidget *alvo = achados.first();
    if (visivel && !alvo->isVisible())
        falhar(QStringLiteral("controle não visível: ") + caminho);
    return alvo;
}

QAction *TRoteiroDeAutomacao::acao(const QString &caminho)
{
    const qsizetype barra = caminho.lastIndexOf(QLatin1Char('/'));
    const QString nome = caminho.mid(barra + 1);
    const QList<QWidget *> onde = barra < 0 ? QApplication::topLevelWidgets() : QList<QWidget *>{controle(caminho.left(barra), /*visivel=*/false)};
    QList<QAction *> achadas;
    for (QWidget *w : onde)
        for (QAction *a : w->findChildren<QAction *>(nome))
            if (!a->isSeparator() && !achadas.contains(a))
                achadas.append(a);
    if (nome.isEmpty() || achadas.isEmpty())
        falhar(QStringLiteral("ação inexistente: ") + caminho);
    if (achadas.size() > 1)
        falhar(QStringLiteral("ação ambígua (%1 com esse nome): %2").arg(achadas.size()).arg(caminho));
    return achadas.first();
}

// Opens the menus that show `acao`, outermost first, as the pointer does on its way to the item,
// and says how far a click reaches it: through an enabled menu, or an enabled menu bar or tool
// bar (any widget of the action's, with a key) on screen in a window that no modal window blocks.
TRoteiroDeAutomacao::Alcance TRoteiroDeAutomacao::alcance(QAction *acao, int nivel)
{
    Alcance melhor = Alcance::ForaDeAlcance;
    if (nivel > 16)
        return melhor;
    for (QObject *objeto : acao->associatedObjects()) {
        Alcance aqui;
        if (auto *menu = qobject_cast<QMenu *>(objeto)) {
            aqui = alcance(menu->menuAction(), nivel + 1);
            if (aqui == Alcance::Alcancavel && !menu->isEnabled())
                aqui = Alcance::Desabilitada;
            if (aqui == Alcance::Alcancavel)
                emit menu->aboutToShow();
        } else if (auto *w = qobject_cast<QWidget *>(objeto)) {
            if (!qobject_cast<QMenuBar *>(w) && !qobject_cast<QToolBar *>(w) && acao->shortcut().isEmpty())
                continue;
            QWidget *modal = QApplication::activeModalWidget();
            const bool naTela = w->isVisible() && (!modal || w->window() == modal);
            aqui = !naTela ? Alcance::ForaDeAlcance : w->isEnabled() ? Alcance::Alcancavel : Alcance::Desabilitada;
        } else {
            continue;
        }
        melhor = std::max(melhor, aqui);
    }
    if (melhor == Alcance::Alcancavel && !acao->isEnabled())
        melhor = Alcance::Desabilitada;
    return melhor;
}

void TRoteiroDeAutomacao::acionar(const QString &caminho)
{
    QAction *alvo = acao(caminho);
    switch (alcance(alvo)) {
    case Alcance::ForaDeAlcance:
        falhar(QStringLiteral("ação fora de alcance (em nenhum menu ou barra na tela): ") + caminho);
    case Alcance::Desabilitada:
        falhar(QStringLiteral("ação desabilitada: ") + caminho);
    case Alcance::Alcancavel:
        break;
    }
    // Triggered from the event loop, not from inside this step: a modal window that the command
    // opens takes the next steps (see eventFilter); otherwise they wait for its return.
    const int id = ++m_acoes;
    m_acaoPendente = id;
    QTimer::singleShot(0, this, [this, id, alvo = QPointer<QAction>(alvo), caminho] {
        if (!alvo)
            falhar(QStringLiteral("ação removida antes de ser acionada: ") + caminho);
        alvo->trigger();
        if (m_acaoPendente == id) {
            m_acaoPendente = 0;
            agendar();
        }
    });
}

void TRoteiroDeAutomacao::definirValor(QWidget *alvo, const QString &caminho, const QString &valor)
{
    if (auto *abas = qobject_cast<TPageControl *>(alvo)) {
        for (int i = 0; i < abas->count(); ++i) {
            if (abas->widget(i)->objectName() == valor && abas->isTabVisible(i)) {
                abas->setCurrentIndex(i);
                return;
            }
        }
        falhar(QStringLiteral("página inexistente ou oculta em %1: %2").arg(caminho, valor));
    }
    if (auto *botao = qobject_cast<QAbstractButton *>(alvo); botao && botao->isCheckable()) {
        if (valor != QLatin1String("true") && valor != QLatin1String("false"))
            falhar(QStringLiteral("valor de %1 deve ser \"true\" ou \"false\": %2").arg(caminho, valor));
        // As a click would: the button's own signals run.
        if (botao->isChecked() != (valor == QLatin1String("true")))
            botao->click();
        return;
    }
    if (auto *linha = qobject_cast<QLineEdit *>(alvo)) {
        linha->setText(valor);
        return;
    }
    if (auto *texto = qobject_cast<QTextEdit *>(alvo)) {
        texto->setPlainText(valor);
        return;
    }
    if (auto *texto = qobject_cast<QPlainTextEdit *>(alvo)) {
        texto->setPlainText(valor);
        return;
    }
    if (auto *lista = qobject_cast<QComboBox *>(alvo)) {
        const int i = lista->findText(valor);
        if (i >= 0)
            lista->setCurrentIndex(i);
        else if (lista->isEditable())
            lista->setEditText(valor);
        else
            falhar(QStringLiteral("item inexistente em %1: %2").arg(caminho, valor));
        return;
    }
    if (auto *campo = qobject_cast<TCampoNumerico *>(alvo)) {
        // As the field reads what the physician types.
        if (!campo->ler(valor).valor)
            falhar(QStringLiteral("valor de %1 não é um número: %2").arg(caminho, valor));
        campo->setText(valor);
        return;
    }
    if (qobject_cast<QDoubleSpinBox *>(alvo) || qobject_cast<QSpinBox *>(alvo)) {
        double numero = 0;
        try {
            numero = StrToFloat_Universal(valor);
        } catch (const std::exception &) {
            falhar(QStringLiteral("valor de %1 não é um número: %2").arg(caminho, valor));
        }
        if (auto *real = qobject_cast<QDoubleSpinBox *>(alvo))
            real->setValue(numero);
        else
            static_cast<QSpinBox *>(alvo)->setValue(int(numero));
        return;
    }
    falhar(QStringLiteral("controle sem valor a definir: %1 (%2)").arg(caminho, QLatin1String(alvo->metaObject()->className())));
}

QString TRoteiroDeAutomacao::valorDe(QWidget *alvo)
{
    if (auto *abas = qobject_cast<TPageControl *>(alvo)) {
        QStringList visiveis;
        for (int i = 0; i < abas->count(); ++i)
            if (abas->isTabVisible(i))
                visiveis.append(abas->widget(i)->objectName());
        return QStringLiteral("atual: %1; visíveis: %2")
            .arg(abas->currentWidget() ? abas->currentWidget()->objectName() : QString(), visiveis.join(QStringLiteral(", ")));
    }
    if (auto *botao = qobject_cast<QAbstractButton *>(alvo))
        return botao->isCheckable() ? QString::fromLatin1(botao->isChecked() ? "true" : "false") : botao->text();
    if (auto *texto = qobject_cast<QTextEdit *>(alvo))
        return texto->toPlainText();
    if (auto *texto = qobject_cast<QPlainTextEdit *>(alvo))
        return texto->toPlainText();
    if (auto *linha = qobject_cast<QLineEdit *>(alvo))
        return linha->text();
    if (auto *lista = qobject_cast<QComboBox *>(alvo))
        return lista->currentText();
    if (auto *campo = qobject_cast<QAbstractSpinBox *>(alvo))
        return campo->text();
    if (auto *rotulo = qobject_cast<QLabel *>(alvo))
        return rotulo->text();
    return alvo->isVisible() ? QStringLiteral("visível") : QStringLiteral("oculto");
}

void TRoteiroDeAutomacao::vigiarJanelasModais()
{
    // The same modal window at two looks with nothing done by the script in between (no step
    // begun or ended, no box answered), unless a step begun inside that window is still at work:
    // the window waits for a person.
    QWidget *modal = QApplication::activeModalWidget();
    const bool trabalhando = m_progresso != m_progressoVisto || (m_emPasso && m_modalDoPasso == modal);
    if (modal && modal == m_modalVista && !trabalhando)
        falhar(QStringLiteral("janela modal sem resposta roteirizada: %1 [%2]").arg(modal->objectName(), modal->windowTitle()));
    m_modalVista = modal;
    m_progressoVisto = m_progresso;
}

int TRoteiroDeAutomacao::codigoDeSaida(int codigoDoLaco)
{
    m_vigia->stop();
    int codigo = codigoDoLaco;
    if (m_proximo < m_passos.size()) {
        registrar(QStringLiteral("erro: o programa terminou com %1 passos por executar").arg(m_passos.size() - m_proximo));
        codigo = kCodigoDeFalha;
    }
    if (m_respostas->naoUsadas() > 0) {
        registrar(QStringLiteral("erro: respostas que nenhuma caixa usou: %1").arg(m_respostas->naoUsadas()));
        codigo = kCodigoDeFalha;
    }
    return codigo;
}

void TRoteiroDeAutomacao::falhar(const QString &motivo)
{
    registrar(QStringLiteral("erro: ") + motivo);
    std::fprintf(stderr, "Roteiro: erro: %s\n", qPrintable(motivo));
    std::fflush(stderr);
    // Nobody is there to answer: the run ends here, whatever was under way.
    std::_Exit(kCodigoDeFalha);
}
