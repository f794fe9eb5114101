/*
 * Builds a fixed-size modal question box with check boxes, placing everything by hand in pixels.
 * The constructor measures the text first, derives from it how far the rows move down, then
 * settles the width, and last places the check boxes and buttons, as each step needs the figures
 * of the one before. A button click stores its result and closes the box; executar returns that
 * result, and estados reads the boxes afterwards.
 */
#include "DialogoComMarcacoes.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {

// The standard message box's measures, in pixels.
constexpr int kMargem = 11;
constexpr int kIcone = 32;
constexpr int kLarguraDoBotao = 75;
constexpr int kAlturaDoBotao = 25;
constexpr int kEntreBotoes = 8;
// The layout's heights count the window's frame and caption; the box's own area is this much
// smaller.
constexpr int kMoldura = 31;

QStyle::StandardPixmap icone(Dialogos::Tipo t)
{
    switch (t) {
    case Dialogos::Tipo::Aviso:
        return QStyle::SP_MessageBoxWarning;
    case Dialogos::Tipo::Erro:
        return QStyle::SP_MessageBoxCritical;
    case Dialogos::Tipo::Confirmacao:
        return QStyle::SP_MessageBoxQuestion;
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

} // namespace

int TDialogoComMarcacoes::metade(int largura)
{
    const int baixo = largura / 2;
    // An odd width ends in an exact half, so the whole part decides: 505 gives 252, already even,
    // while 507 gives 253 and goes up to 254.
    if (largura % 2 == 0)
        return baixo;
    return baixo % 2 == 0 ? baixo : baixo + 1;
}

TDialogoComMarcacoes::TDialogoComMarcacoes(const Dialogos::Mensagem &m, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_escape(m.escape)
    , m_resultado(m.escape)
{
    setObjectName(QStringLiteral("DialogoComMarcacoes"));
    setWindowTitle(m.titulo);
    const Dialogos::LeiauteDeMarcacoes &l = m.leiaute;

    auto *imagem = new QLabel(this);
    imagem->setObjectName(QStringLiteral("Image"));
    imagem->setPixmap(style()->standardIcon(icone(m.tipo)).pixmap(kIcone, kIcone));
    imagem->setGeometry(kMargem, kMargem, kIcone, kIcone);

    // The text on one line up to half the screen's width, as the standard box sizes itself.
    auto *texto = new QLabel(this);
    texto->setObjectName(QStringLiteral("Message"));
    texto->setTextFormat(Qt::PlainText);
    texto->setText(m.texto);
    texto->setWordWrap(true);
    const QScreen *tela = QGuiApplication::primaryScreen();
    // The 640 pixels stand in when there is no primary screen.
    const int larguraMaximaDoTexto = tela ? tela->availableGeometry().width() / 2 : 640;
    const int larguraDoTexto = qMin(texto->fontMetrics().horizontalAdvance(m.texto) + 2, larguraMaximaDoTexto);
    const int xDoTexto = kMargem + kIcone + kMargem;
    const int alturaDoTexto = texto->heightForWidth(larguraDoTexto);
    // A text shorter than the icon is centred on it: 16 pixels high, it starts at 11 + 8 = 19. A
    // taller one starts at the margin.
    texto->setGeometry(xDoTexto, kMargem + qMax(0, (kIcone - alturaDoTexto) / 2), larguraDoTexto, alturaDoTexto);

    // The check boxes and the buttons move down together when the text needs more room.
    int primeiroTopo = l.topoDosBotoes;
    for (const Dialogos::Marcacao &marcacao : m.marcacoes)
        primeiroTopo = qMin(primeiroTopo, marcacao.topo);
    const int fimDoTexto = qMax(texto->geometry().bottom(), kMargem + kIcone);
    // Zero when the layout already leaves room. With the text ending at 80 and the first row at
    // 60, everything below moves down 80 + 8 - 60 = 28.
    const int descida = qMax(0, fimDoTexto + kEntreBotoes - primeiroTopo);

    int larguraDasCaixas = l.larguraDasMarcacoes;
    for (const Dialogos::Marcacao &marcacao : m.marcacoes) {
        auto *caixa = new QCheckBox(marcacao.rotulo, this);
        caixa->setChecked(marcacao.marcada);
        // The boxes are created before they are placed, because the widest label takes part in the
        // dialog's width. They share one width, so their left edges line up.
        larguraDasCaixas = qMax(larguraDasCaixas, caixa->sizeHint().width());
        m_caixas.append(caixa);
    }

    // Wide enough for the text, for the buttons, and for the check boxes on both sides of the middle.
    const int quantosBotoes = int(m.botoes.size());
    int largura = xDoTexto + larguraDoTexto + kMargem;
    largura = qMax(largura, quantosBotoes * kLarguraDoBotao + (quantosBotoes - 1) * kEntreBotoes + 2 * kMargem);
    // The boxes start l.deslocamento left of the middle, so each side needs its own check. With an
    // offset of 150 and boxes 320 wide, the right side asks for 2 * (320 - 150 + 11) = 362 and the
    // left for 322; at 362 the boxes run from 31 to 351, leaving the margin of 11.
    largura = qMax(largura, 2 * (larguraDasCaixas - l.deslocamento + kMargem));
    largura = qMax(largura, 2 * (l.deslocamento + kMargem));
    const int esquerda = metade(largura) - l.deslocamento;

    int fimDasCaixas = 0;
    for (int i = 0; i < m_caixas.size(); ++i) {
        QCheckBox *caixa = m_caixas[i];
        const int altura = caixa->sizeHint().height();
        // Index i pairs each box with its marking, so m_caixas must keep the order of m.marcacoes.
        caixa->setGeometry(esquerda, m.marcacoes[i].topo + descida, larguraDasCaixas, altura);
        fimDasCaixas = qMax(fimDasCaixas, caixa->geometry().bottom());
    }

    // The buttons keep the layout's place unless the check boxes, taller than foreseen, reach too
    // close to it.
    const int topoDosBotoes = qMax(l.topoDosBotoes + descida, fimDasCaixas + kEntreBotoes);
    const int larguraDosBotoes = quantosBotoes * kLarguraDoBotao + (quantosBotoes - 1) * kEntreBotoes;
    int x = (largura - larguraDosBotoes) / 2;
    for (const Dialogos::Botao &b : m.botoes) {
        auto *botao = new QPushButton(b.rotulo, this);
        botao->setGeometry(x, topoDosBotoes, qMax(kLarguraDoBotao, botao->sizeHint().width()), kAlturaDoBotao);
        x += kLarguraDoBotao + kEntreBotoes;
        const int resultado = b.resultado;
        if (resultado == m.padrao) {
            botao->setDefault(true);
            botao->setFocus();
        }
        connect(botao, &QPushButton::clicked, this, [this, resultado] {
            m_resultado = resultado;
            accept();
        });
        m_botoes.append({botao, resultado});
    }

    // The moved-down rows add to the layout's height, and the second figure keeps a margin under
    // the buttons if they ended up lower still.
    const int altura = qMax(l.altura - kMoldura + descida, topoDosBotoes + kAlturaDoBotao + kMargem);
    setFixedSize(largura, altura);
}

int TDialogoComMarcacoes::executar()
{
    // Reset on each run, so that closing the box without a button gives the Esc result and not the
    // answer of an earlier run.
    m_resultado = m_escape;
    // The value of exec is not used: every button ends in accept, so it cannot tell them apart.
    exec();
    return m_resultado;
}

QList<bool> TDialogoComMarcacoes::estados() const
{
    QList<bool> r;
    // One state per marking, in the order of the message; DialogosWidgets::mostrarComMarcacoes
    // copies them back by index and relies on both.
    for (const QCheckBox *c : m_caixas)
        r.append(c->isChecked());
    return r;
}
