#include "RoteiroDeAutomacao.h"

#include "Comum/PageControl.h"
#include "Moldura/CampoNumerico.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "TextoArquivo.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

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
    static const QStringList c = {QStringLiteral("responder"), QStringLiteral("arquivo"), QStringLiteral("clicar"), QStringLiteral("valor"),
                                  QStringLiteral("registrar")};
    return c;
}

} // namespace

// The script's answers in the dialog seam: every box logged with its answer; a question without
// one ends the run.
class TRoteiroDeAutomacao::Respostas : public Dialogos::FilaDeRespostas
{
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
        registrar(QStringLiteral("caixa [%1] %2 - resposta: %3").arg(m.titulo, emUmaLinha(m.texto), Dialogos::rotuloPadrao(resposta)));
    }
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
        if (comando == QLatin1String("responder"))
            valido = !primeiro.isEmpty() && resto.isEmpty() && resposta(primeiro) >= 0;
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
        if (comando == QLatin1String("arquivo")) {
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
    , m_respostas(std::make_unique<Respostas>())
    , m_vigia(new QTimer(this))
{
    setObjectName(QStringLiteral("RoteiroDeAutomacao"));
    // The watch runs inside every modal loop too, also while the main window is being created.
    m_vigia->setInterval(kIntervaloDaVigia);
    connect(m_vigia, &QTimer::timeout, this, &TRoteiroDeAutomacao::vigiarJanelasModais);
    m_vigia->start();
}

TRoteiroDeAutomacao::~TRoteiroDeAutomacao() = default;

void TRoteiroDeAutomacao::iniciar()
{
    registrar(QStringLiteral("%1 passos").arg(m_passos.size()));
    QTimer::singleShot(0, this, &TRoteiroDeAutomacao::executarProximo);
}

void TRoteiroDeAutomacao::executarProximo()
{
    if (m_proximo >= m_passos.size()) {
        registrar(QStringLiteral("concluído"));
        if (m_respostas->pendentes() > 0 || m_respostas->arquivosPendentes() > 0)
            falhar(QStringLiteral("respostas que nenhuma caixa usou: %1").arg(m_respostas->pendentes() + m_respostas->arquivosPendentes()));
        // Nobody is left to close what is still open.
        for (QWidget *janela : QApplication::topLevelWidgets())
            if (janela->isVisible())
                falhar(QStringLiteral("o roteiro terminou com o programa aberto: ") + janela->objectName());
        return;
    }
    const QStringList passo = m_passos[m_proximo++];
    registrar(QStringLiteral("passo %1: %2").arg(m_proximo).arg(emUmaLinha(passo.join(QLatin1Char(' ')))));
    executar(passo);
    QTimer::singleShot(0, this, &TRoteiroDeAutomacao::executarProximo);
}

void TRoteiroDeAutomacao::executar(const QStringList &passo)
{
    const QString &comando = passo[0];
    if (comando == QLatin1String("responder")) {
        m_respostas->responder(resposta(passo[1]));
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
    } else if (comando == QLatin1String("valor")) {
        QWidget *alvo = controle(passo[1]);
        if (!alvo->isEnabled())
            falhar(QStringLiteral("controle desabilitado: ") + passo[1]);
        definirValor(alvo, passo[1], passo[2]);
    } else if (comando == QLatin1String("registrar")) {
        QWidget *alvo = controle(passo[1]);
        registrar(passo[1] + QStringLiteral(" = ") + emUmaLinha(valorDe(alvo)));
    }
}

QWidget *TRoteiroDeAutomacao::controle(const QString &caminho)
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
    if (!alvo->isVisible())
        falhar(QStringLiteral("controle não visível: ") + caminho);
    return alvo;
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
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal == m_modalVista)
        falhar(QStringLiteral("janela modal sem resposta roteirizada: %1 [%2]").arg(modal->objectName(), modal->windowTitle()));
    m_modalVista = modal;
}

int TRoteiroDeAutomacao::codigoDeSaida(int codigoDoLaco)
{
    m_vigia->stop();
    int codigo = codigoDoLaco;
    if (m_proximo < m_passos.size()) {
        registrar(QStringLiteral("erro: o programa terminou com %1 passos por executar").arg(m_passos.size() - m_proximo));
        codigo = kCodigoDeFalha;
    }
    if (m_respostas->pendentes() > 0 || m_respostas->arquivosPendentes() > 0) {
        registrar(QStringLiteral("erro: respostas que nenhuma caixa usou: %1").arg(m_respostas->pendentes() + m_respostas->arquivosPendentes()));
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
