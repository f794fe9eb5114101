/*
 * Runs the basic settings wizard: a welcome page, a start page, ten numbered questions and a
 * closing page, all built once in the constructor. `preparar` then creates the model
 * `TAssistenteBasico` and copies its answers into the controls, so it has to run before the
 * buttons are used. While the user works, signals from the controls redraw the previews, and only
 * "Avançar" copies the current page back into the answers. The model decides which page comes
 * next, what the buttons say and when the window closes; the window carries out the effect it
 * returns. Answers travel as strings, with switches held as "true" or "false".
 */
#include "Form_Assistente_de_Configuracoes_US.h"

#include "EntradasPorCaminho.h"
#include "ArquivoIlegivel.h"
#include "Comum/Configuracoes.h"
#include "Comum/JanelaModal.h"
#include "Editor/EditorDeModelo.h"
#include "Editor/WPRichText.h"
#include "JanelaDeConfiguracoesDoPrograma.h"
#include "Janelas/Form_Tutorial_Slideshow.h"
#include "Ostrak_RotinasGerais.h"
#include "TextoArquivo.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

TFormAssistenteDeConfiguracoesUS *FormAssistenteDeConfiguracoesUS = nullptr;

// The lambda hands `abertura` to `preparar` on the window that `Exibe_Janela_Modal` supplies. The
// constructor only builds controls and leaves `m_modelo` empty, so opening this window by another
// route without calling `preparar` would let the first button click dereference a null model.
void Exibe_Assistente_Basico(TAssistenteBasico::Abertura abertura)
{
    Exibe_Janela_Modal<TFormAssistenteDeConfiguracoesUS>(FormAssistenteDeConfiguracoesUS,
                                                         [abertura](TFormAssistenteDeConfiguracoesUS &j) { j.preparar(abertura); });
}

namespace {

using A = TAssistenteBasico;

// Switch answers are compared with these exact strings, so a value such as "1" or "TRUE" counts as
// neither of them. Which way such a value falls depends on the comparison made in
// `mostrarRespostas`.
const QString kVerdadeiro = QStringLiteral("true");
const QString kFalso = QStringLiteral("false");
// Used by both directions of the font answer, showing and reading back, so that an unknown name
// ends as the same font in the combo, the preview and the saved answer.
const QString kFonteDaFalta = QStringLiteral("Arial");

// The inverse of the `== kVerdadeiro` tests in `mostrarRespostas`; the two have to use the same
// pair of strings or a ticked box would come back unticked.
QString comoSwitch(bool ligado)
{
    return ligado ? kVerdadeiro : kFalso;
}

// The box belongs to `pai` and is only placed by `disposicao`. The object name is converted as
// Latin-1, which suits the plain ASCII names passed here, while the visible text arrives as a
// `QString` because it carries accents.
QCheckBox *caixa(QWidget *pai, QLayout *disposicao, const char *nome, const QString &texto)
{
    auto *c = new QCheckBox(texto, pai);
    c->setObjectName(QLatin1String(nome));
    disposicao->addWidget(c);
    return c;
}

QGroupBox *grupo(QWidget *pai, const QString &titulo)
{
    auto *g = new QGroupBox(titulo, pai);
    // Giving the group box as parent installs the layout on it and makes the box its owner.
    // Callers fetch it again with `layout()`, which returns a plain `QLayout`; that is why those
    // that nest another layout cast it back to `QVBoxLayout`. Changing the layout class here would
    // break those casts.
    new QVBoxLayout(g);
    return g;
}

// A digits-only edit of at most `digitos` digits.
QLineEdit *edicaoDeDigitos(QWidget *pai, const char *nome, int digitos)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    // The limit also cuts text set by the program, not only typed text: in a two-digit edit, 150
    // would be kept as 15. A caller's digit count therefore bounds what `mostrarRespostas` can
    // show and what `guardarPagina` later reads.
    e->setMaxLength(digitos);
    // The pattern also matches an empty text, so the user can clear the edit and an empty answer
    // can reach `guardarPagina`. The validator is a child of the edit and is deleted with it.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
    e->setFixedWidth(50);
    return e;
}

// The font the combo shows for a stored name: the name when it is a font the program knows,
// otherwise Arial.
void mostrarFonte(QFontComboBox *combo, const QString &familia)
{
    // Sets the edit text and does not select a list entry, so the rest of the class reads the
    // choice through `currentText`. A known name is trimmed on the way in: "Verdana " with a
    // trailing space, if it is accepted as known, is shown as "Verdana".
    combo->setEditText(Configuracoes::fonteConhecida(familia) ? familia.trimmed() : kFonteDaFalta);
}

// Reads the font and also repairs it: an unknown name is replaced in the combo itself, so what the
// user sees agrees with what is returned. The write makes the combo emit `currentTextChanged`,
// which runs the preview once more from inside this call. That ends by itself, because setting the
// same text again emits nothing.
QString fonteDoCombo(QFontComboBox *combo)
{
    if (!Configuracoes::fonteConhecida(combo->currentText()))
        combo->setEditText(kFonteDaFalta);
    return combo->currentText().trimmed();
}

} // namespace

TFormAssistenteDeConfiguracoesUS::TFormAssistenteDeConfiguracoesUS(QWidget *parent)
    : TJanelaDeAssistente(QStringLiteral("TFormAssistenteDeConfiguracoesUS"), QSize(747, 441), 0, parent)
{
    // Only controls and connections are made here. No saved answer is read until `preparar`, so
    // handlers that can fire earlier have to cope with an empty `m_modelo`.
    construir();
}

TFormAssistenteDeConfiguracoesUS::~TFormAssistenteDeConfiguracoesUS() = default;

// Builds a page with a text column on the left and, when `direita` is given, an empty widget on
// the right that the caller fills. The caller's pointer is set before the return, so it can be
// used as a parent right after the call. Pages are appended, so the order of the calls decides
// their index in `PageControl1`.
QWidget *TFormAssistenteDeConfiguracoesUS::novaPagina(const char *nome, const QString &cabecalho, const QString &titulo,
                                                      const QStringList &explicacao, QWidget **direita)
{
    auto *pagina = new QWidget(PageControl1);
    pagina->setObjectName(QLatin1String(nome));
    auto *linha = new QHBoxLayout(pagina);
    auto *esquerda = new QWidget(pagina);
    // With no right side the text takes the page's width, 700 pixels; with one it is held at 270
    // and the controls get the rest through the stretch factor of 1 given to `*direita`.
    esquerda->setFixedWidth(direita ? 270 : 700);
    auto *coluna = new QVBoxLayout(esquerda);
    QLabel *c = rotulo(esquerda, cabecalho, kEstiloDoCabecalho);
    // These object names repeat on each page built here, so a search by name has to start from the
    // page, as `construirConclusaoDoAssistente` does, and not from the window.
    c->setObjectName(QStringLiteral("lblCabecalho"));
    coluna->addWidget(c);
    // An empty title adds no label at all, so `lblTitulo` does not exist on the start page and a
    // lookup there would return null.
    if (!titulo.isEmpty()) {
        QLabel *t = rotulo(esquerda, titulo, kEstiloDaPergunta);
        t->setObjectName(QStringLiteral("lblTitulo"));
        coluna->addWidget(t);
    }
    for (const QString &paragrafo : explicacao)
        coluna->addWidget(rotulo(esquerda, paragrafo, kEstiloDaExplicacao));
    // The stretch pushes the texts to the top and has to stay the last item of the column:
    // `ilustrar` inserts its picture at `count() - 1`, counting on it.
    coluna->addStretch(1);
    linha->addWidget(esquerda);
    if (direita) {
        *direita = new QWidget(pagina);
        linha->addWidget(*direita, 1);
    }
    PageControl1->addWidget(pagina);
    return pagina;
}

// The illustration of the welcome, start and closing pages: the program's sign on the blue of the
// splash screen, under the page's text.
static void ilustrar(QWidget *pagina)
{
    QImage imagem(QStringLiteral(":/FundoUS.png"));
    // The width is fixed at 256 and the height follows the picture's proportions, which is why the
    // positions below are computed from `imagem.height()` and not written as constants.
    imagem = imagem.convertToFormat(QImage::Format_ARGB32_Premultiplied).scaledToWidth(256, Qt::SmoothTransformation);
    {
        // The inner block ends the painter before the image is turned into a pixmap further down;
        // an image should not be copied or converted while a painter is still active on it.
        QPainter p(&imagem);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Both pictures are 16 bits a channel: drawn as 8-bit ones, as the painter expects.
        const QImage sinal = QImage(QStringLiteral(":/velmora.png"))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                 .scaled(72, 72, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Centres the sign and lifts it by 10 pixels to make room for the name underneath. With a
        // sign 72 pixels wide on the 256-pixel picture, x is (256 - 72) / 2 = 92.
        p.drawImage(QPoint((imagem.width() - sinal.width()) / 2, (imagem.height() - sinal.height()) / 2 - 10), sinal);
        QFont f = p.font();
        f.setBold(true);
        f.setPointSize(14);
        p.setFont(f);
        p.setPen(Qt::white);
        // The text box starts 40 pixels above the bottom edge and is 30 high, so 10 pixels stay
        // free beneath the name.
        p.drawText(QRect(0, imagem.height() - 40, imagem.width(), 30), Qt::AlignCenter, QStringLiteral("Velmora US"));
    }
    auto *rotuloDaImagem = new QLabel(pagina);
    rotuloDaImagem->setObjectName(QStringLiteral("imgIlustracao"));
    rotuloDaImagem->setPixmap(QPixmap::fromImage(imagem));
    // Walks from the page to its first layout item, the left widget, and on to that widget's
    // column. It works only for pages made by `novaPagina`, which adds the left side first; the
    // header page is laid out differently and would fail the cast.
    auto *coluna = static_cast<QVBoxLayout *>(pagina->layout()->itemAt(0)->widget()->layout());
    // Above the stretch that closes the column.
    coluna->insertWidget(coluna->count() - 1, rotuloDaImagem);
}

// The order is a contract with the model: `mostrarPagina` passes `m_modelo->pagina()` straight to
// `setCurrentIndex`, so each page must be added at the position its page value stands for.
// Swapping two calls would show one page while `guardarPagina` stored the controls of another. It
// also has to follow the numbers given to `perguntaNumero`.
void TFormAssistenteDeConfiguracoesUS::construir()
{
    construirPerguntaInicial();
    construirInicio();
    construirModoDeUso();
    construirTitulo();
    construirLaudo();
    construirConclusao();
    construirCabecalho();
    construirUnidades();
    construirTerminologia();
    construirUteroEOvarios();
    construirProstata();
    construirTireoide();
    construirConclusaoDoAssistente();
}

static QString perguntaNumero(int n)
{
    // The total is part of the text and is not counted: 3 gives "(3/10)". The numbered pages pass
    // 1 to 10; the welcome, start and closing pages have no number. Adding a question means
    // changing the 10 and the numbers after it.
    return QStringLiteral("Assistente de Configurações Básicas (%1/10)").arg(n);
}

void TFormAssistenteDeConfiguracoesUS::construirPerguntaInicial()
{
    QWidget *direita = nullptr;
    // `novaPagina` runs first and fills `direita`; its result goes on to `ilustrar`. By the next
    // statement the right side exists and can take a layout.
    ilustrar(novaPagina("tpPerguntaInicial", QStringLiteral("Bem-vindo ao Velmora!"), QStringLiteral("Quer ajuda para personalizá-lo?"),
                        {QStringLiteral("Esse assistente de configurações básicas irá auxiliar você a adaptar rapidamente o Velmora ao "
                                        "seu estilo pessoal de laudar.")},
                        &direita));
    auto *coluna = new QVBoxLayout(direita);
    coluna->addStretch(1);
    // Creates one of the big welcome buttons and appends it, so the order of the three calls below
    // is their order on screen, between the two stretches that centre them vertically.
    const auto grande = [&](const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto, direita);
        b->setObjectName(QLatin1String(nome));
        b->setMinimumHeight(52);
        // Without this, a button in a dialog that gains the focus takes over the default role, and
        // Enter would no longer mean the button chosen as default below.
        b->setAutoDefault(false);
        QFont f = b->font();
        // Scales the current font instead of fixing a size, so the buttons follow the user's
        // settings: 10 points become 12.
        f.setPointSizeF(f.pointSizeF() * 1.2);
        b->setFont(f);
        coluna->addWidget(b);
        return b;
    };
    btnAjudeMe = grande("btnAjudeMe", QStringLiteral("Ajude-me a configurar o Velmora"));
    AdvGlowButton3 = grande("AdvGlowButton3", QStringLiteral("Quero aprender a usar o Velmora "));
    btnPrefiroMaisTarde = grande("btnPrefiroMaisTarde", QStringLiteral("Prefiro fazer isso mais tarde"));
    // Enter on the welcome page commits to nothing (and lets a run without a person go on).
    btnPrefiroMaisTarde->setDefault(true);
    coluna->addStretch(1);
    chbNaoExibirAssistenteNovamente =
        caixa(direita, coluna, "chbNaoExibirAssistenteNovamente", QStringLiteral("não exiba esse assistente novamente"));
    // The two outer buttons repeat the wizard's own "Avançar" and "Voltar" handlers, so the model
    // also decides what happens from the welcome page and there is no second path to keep in step.
    connect(btnAjudeMe, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { btAvancarClick(); }); });
    connect(btnPrefiroMaisTarde, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { btVoltarClick(); }); });
    connect(AdvGlowButton3, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { AdvGlowButton3Click(); }); });
    // `clicked` fires for the user's action but not for `setChecked`, so code can change the box
    // without raising the message and closing the window.
    connect(chbNaoExibirAssistenteNovamente, &QCheckBox::clicked, this,
            [this] { Executa_Protegido([this] { chbNaoExibirAssistenteNovamenteClick(); }); });
}

void TFormAssistenteDeConfiguracoesUS::construirInicio()
{
    // Passing null for the right side gives the text the full width, and the empty title leaves
    // the page with a heading, the paragraphs and the picture.
    ilustrar(novaPagina("tpInicio", QStringLiteral("Assistente de Configurações Básicas"), QString(),
                        {QStringLiteral("Use este assistente para ajustar o Velmora rapidamente ao seu estilo de trabalho."),
                         QStringLiteral("Estas configurações devem ser efetuadas preferencialmente por um médico."),
                         QStringLiteral("Clique no botão \"Avançar\" para começar agora ou clique no botão \"Sair\" para cancelar.")},
                        nullptr));
}

void TFormAssistenteDeConfiguracoesUS::construirModoDeUso()
{
    QWidget *direita = nullptr;
    novaPagina("tpModoDeUsoPadrao", perguntaNumero(1), QStringLiteral("Modo de uso padrão"),
               {QStringLiteral("Existem dois cenários principais em que o Velmora pode ser usado."),
                QStringLiteral("Observe as opções à direita e escolha aquele que melhor se adapta às suas necessidades."),
                QStringLiteral("Quando estiver satisfeito clique no botão \"Avançar\".")},
               &direita);
    auto *coluna = new QVBoxLayout(direita);
    // The two radio buttons exclude each other because they share the parent `direita`; no button
    // group is involved. Moving one into another container would let both be checked.
    rbModoIndependente = new QRadioButton(QStringLiteral("Modo INDEPENDENTE"), direita);
    rbModoIndependente->setObjectName(QStringLiteral("rbModoIndependente"));
    coluna->addWidget(rbModoIndependente);
    coluna->addWidget(rotulo(direita,
                             QStringLiteral("Escolha esse modo se você vai usar o Velmora \"sozinho\", ou seja, o Velmora irá gerar "
                                            "os laudos e depois você poderá imprimi-los ou salvá-los em disco em formato Word, "
                                            "Wordpad ou PDF. O Velmora irá nomear e organizar os laudos automaticamente.")));
    coluna->addSpacing(12);
    rbModoParalelo = new QRadioButton(QStringLiteral("Modo PARALELO"), direita);
    rbModoParalelo->setObjectName(QStringLiteral("rbModoParalelo"));
    // Parallel mode is also what `mostrarRespostas` picks for a saved value other than "false", so
    // the state before and after loading agrees when the setting is empty.
    rbModoParalelo->setChecked(true);
    coluna->addWidget(rbModoParalelo);
    coluna->addWidget(rotulo(direita,
                             QStringLiteral("Escolha esse modo se você vai transferir os laudos criados com o Velmora para algum "
                                            "outro software (RIS).")));
    coluna->addWidget(rotulo(direita,
                             QStringLiteral("Caso necessário, os laudos também podem ser impressos ou salvos em formato Word, "
                                            "Wordpad ou PDF diretamente do Velmora.")));
    coluna->addStretch(1);
    coluna->addWidget(rotulo(direita,
                             QStringLiteral("Obs: você pode alterar essa configuração mais tarde através do menu "
                                            "\"Configurações > Configurações Gerais\""),
                             QStringLiteral("color: grey;")));
}

void TFormAssistenteDeConfiguracoesUS::construirTitulo()
{
    QWidget *direita = nullptr;
    novaPagina("tpFormatacaoDoTitulo", perguntaNumero(2), QStringLiteral("Título dos laudos"),
               {QStringLiteral("Use os controles à direita para ajustar as propriedades dos títulos do seus laudos de exame."),
                QStringLiteral("Por exemplo: você pode escolher a fonte Arial tamanho 12 em negrito e em maiúsculas."),
                QStringLiteral("Quando estiver satisfeito clique no botão \"Avançar\".")},
               &direita);
    // Two columns: the font and size groups span both, and the third row sets the formatting boxes
    // beside the preview.
    auto *grade = new QGridLayout(direita);
    QGroupBox *fonte = grupo(direita, QStringLiteral("Nome da fonte"));
    JvFontComboBoxTitulo = new QFontComboBox(fonte);
    JvFontComboBoxTitulo->setObjectName(QStringLiteral("JvFontComboBoxTitulo"));
    fonte->layout()->addWidget(JvFontComboBoxTitulo);
    grade->addWidget(fonte, 0, 0, 1, 2);
    QGroupBox *tamanho = grupo(direita, QStringLiteral("Tamanho da fonte"));
    auto *linha = new QHBoxLayout;
    static_cast<QVBoxLayout *>(tamanho->layout())->addLayout(linha);
    // Each entry holds the radio's object name, its caption and the value handed out by `valor()`.
    // Here caption and value are the same number; `Atualiza_a_Previa_do_Titulo` turns the value
    // into points with `toInt`, so entries must stay plain integers.
    m_tamanhoDoTitulo = TOpcoesDeConfiguracao::criar(tamanho, linha,
                                                     {{"rb9Titulo", "9", "9"},
                                                      {"rb10Titulo", "10", "10"},
                                                      {"rb11Titulo", "11", "11"},
                                                      {"rb12Titulo", "12", "12"},
                                                      {"rb14Titulo", "14", "14"},
                                                      {"rb16Titulo", "16", "16"}},
                                                     3);
    grade->addWidget(tamanho, 1, 0, 1, 2);
    QGroupBox *formatacao = grupo(direita, QStringLiteral("Formatação"));
    chbTituloSublinhado = caixa(formatacao, formatacao->layout(), "chbTituloSublinhado", QStringLiteral("sublinhado"));
    chbTituloItalico = caixa(formatacao, formatacao->layout(), "chbTituloItalico", QStringLiteral("itálico"));
    chbTituloMaiusculas = caixa(formatacao, formatacao->layout(), "chbTituloMaiusculas", QStringLiteral("usar só letras maiúsculas"));
    chbTituloNegrito = caixa(formatacao, formatacao->layout(), "chbTituloNegrito", QStringLiteral("negrito"));
    // Set before the connections below are made, so these starting ticks do not call the preview
    // while its label has not been created yet.
    chbTituloMaiusculas->setChecked(true);
    chbTituloNegrito->setChecked(true);
    grade->addWidget(formatacao, 2, 0);
    QGroupBox *previa = grupo(direita, QStringLiteral("Prévia do título:"));
    lblPreviaDoTitulo = new QLabel(previa);
    lblPreviaDoTitulo->setObjectName(QStringLiteral("lblPreviaDoTitulo"));
    lblPreviaDoTitulo->setAlignment(Qt::AlignCenter);
    lblPreviaDoTitulo->setStyleSheet(QStringLiteral("background: white; color: black;"));
    lblPreviaDoTitulo->setMinimumHeight(60);
    previa->layout()->addWidget(lblPreviaDoTitulo);
    grade->addWidget(previa, 2, 1);

    // Connected after all the controls exist, because the preview reads every one of them
    // whichever one changed. The lambda captures only `this`, so copies of it remain valid after
    // this method returns.
    const auto previaDoTitulo = [this] { Atualiza_a_Previa_do_Titulo(); };
    for (QCheckBox *c : {chbTituloSublinhado, chbTituloItalico, chbTituloMaiusculas, chbTituloNegrito})
        connect(c, &QCheckBox::toggled, this, previaDoTitulo);
    // Choosing another size emits `toggled` twice, once from the radio that goes off and once from
    // the one that comes on. The preview is drawn twice with the same result, since it reads the
    // present state and ignores the signal's argument.
    for (const auto &[radio, valor] : m_tamanhoDoTitulo->opcoes)
        connect(radio, &QRadioButton::toggled, this, previaDoTitulo);
    // The signal covers both picking from the list and typing. The handler may itself rewrite the
    // combo through `fonteDoCombo`, so it has to tolerate being entered again.
    connect(JvFontComboBoxTitulo, &QComboBox::currentTextChanged, this, previaDoTitulo);
}

void TFormAssistenteDeConfiguracoesUS::construirLaudo()
{
    QWidget *direita = nullptr;
    novaPagina("tpFormatacaoDoLaudo", perguntaNumero(3), QStringLiteral("Texto dos laudos"),
               {QStringLiteral("Use os controles à direita para ajustar as propriedades do texto do corpo principal dos seus laudos."),
                QStringLiteral("Quando estiver satisfeito clique no botão \"Avançar\".")},
               &direita);
    auto *grade = new QGridLayout(direita);
    QGroupBox *fonte = grupo(direita, QStringLiteral("Nome da fonte"));
    JvFontComboBoxLaudo = new QFontComboBox(fonte);
    JvFontComboBoxLaudo->setObjectName(QStringLiteral("JvFontComboBoxLaudo"));
    fonte->layout()->addWidget(JvFontComboBoxLaudo);
    grade->addWidget(fonte, 0, 0, 1, 2);
    QGroupBox *tamanho = grupo(direita, QStringLiteral("Tamanho da fonte"));
    auto *linha = new QHBoxLayout;
    static_cast<QVBoxLayout *>(tamanho->layout())->addLayout(linha);
    // The same scheme as the title's sizes, but without 16. A title size of 16 therefore has no
    // counterpart among these choices.
    m_tamanhoDoLaudo = TOpcoesDeConfiguracao::criar(
        tamanho, linha, {{"rb9", "9", "9"}, {"rb10", "10", "10"}, {"rb11", "11", "11"}, {"rb12", "12", "12"}, {"rb14", "14", "14"}}, 3);
    grade->addWidget(tamanho, 1, 0, 1, 2);
    QGroupBox *formatacao = grupo(direita, QStringLiteral("Formatação"));
    chbLaudoEmItalico = caixa(formatacao, formatacao->layout(), "chbLaudoEmItalico", QStringLiteral("texto inteiro em itálico"));
    chbIniciarParagrafosComTab = caixa(formatacao, formatacao->layout(), "chbIniciarParagrafosComTab", QStringLiteral("Iniciar parágrafos com TAB"));
    chbSaltarLinhasEntreParagrafos =
        caixa(formatacao, formatacao->layout(), "chbSaltarLinhasEntreParagrafos", QStringLiteral("saltar linhas entre parágrafos"));
    grade->addWidget(formatacao, 2, 0);
    QGroupBox *previa = grupo(direita, QStringLiteral("Prévia do texto:"));
    lblPreviaDoLaudo = new QLabel(previa);
    lblPreviaDoLaudo->setObjectName(QStringLiteral("lblPreviaDoLaudo"));
    // The sample has to wrap to the label's width, as a report paragraph would; the title preview
    // stays without wrapping and is centred.
    lblPreviaDoLaudo->setWordWrap(true);
    lblPreviaDoLaudo->setStyleSheet(QStringLiteral("background: white; color: black;"));
    lblPreviaDoLaudo->setMinimumHeight(90);
    previa->layout()->addWidget(lblPreviaDoLaudo);
    grade->addWidget(previa, 2, 1);

    // Tab and blank-line boxes change the sample's text, while italic, size and font change how it
    // is drawn. All go through the one method, which rebuilds both.
    const auto previaDoLaudo = [this] { Atualiza_a_Previa_do_Laudo(); };
    for (QCheckBox *c : {chbLaudoEmItalico, chbIniciarParagrafosComTab, chbSaltarLinhasEntreParagrafos})
        connect(c, &QCheckBox::toggled, this, previaDoLaudo);
    for (const auto &[radio, valor] : m_tamanhoDoLaudo->opcoes)
        connect(radio, &QRadioButton::toggled, this, previaDoLaudo);
    connect(JvFontComboBoxLaudo, &QComboBox::currentTextChanged, this, previaDoLaudo);
}

void TFormAssistenteDeConfiguracoesUS::construirConclusao()
{
    QWidget *direita = nullptr;
    novaPagina("tpFormatacaoDaConclusao", perguntaNumero(4), QStringLiteral("Conclusão dos laudos"),
               {QStringLiteral("Use os controles à direita para ajustar as propriedades do texto da conclusão dos seus laudos."),
                QStringLiteral("Quando estiver satisfeito clique no botão \"Avançar\".")},
               &direita);
    auto *grade = new QGridLayout(direita);
    QGroupBox *concluir = grupo(direita, QStringLiteral("Concluir laudos com"));
    // Makes the radio as a child of the group but leaves the placement to the caller. The fourth
    // one sits in a nested row, yet still excludes the other three because its parent is the same.
    const auto radio = [&](const char *nome, const QString &texto) {
        auto *r = new QRadioButton(texto, concluir);
        r->setObjectName(QLatin1String(nome));
        return r;
    };
    // The captions of these first three are also the stored answers: `guardarPagina` saves the
    // text and `mostrarRespostas` compares against it. Rewording a caption would make values saved
    // earlier show up under "outra expressão".
    rbConclusao = radio("rbConclusao", QStringLiteral("Conclusão"));
    rbOpiniao = radio("rbOpiniao", QStringLiteral("Opinião"));
    rbImpressaoDiagnostica = radio("rbImpressaoDiagnostica", QStringLiteral("Impressão Diagnóstica"));
    // The caption is empty because the label and the edit beside it stand in for one. The text of
    // this radio is never saved; the edit's text is.
    rbOutraExpressao = radio("rbOutraExpressao", QString());
    rbConclusao->setChecked(true);
    for (QRadioButton *r : {rbConclusao, rbOpiniao, rbImpressaoDiagnostica})
        concluir->layout()->addWidget(r);
    auto *linha = new QHBoxLayout;
    linha->addWidget(rbOutraExpressao);
    linha->addWidget(new QLabel(QStringLiteral("outra expressão:"), concluir));
    edtOutraExpressao = new QLineEdit(concluir);
    edtOutraExpressao->setObjectName(QStringLiteral("edtOutraExpressao"));
    // Matches the starting choice, "Conclusão". From here on the toggle handler below switches the
    // edit on and off.
    edtOutraExpressao->setEnabled(false);
    linha->addWidget(edtOutraExpressao, 1);
    static_cast<QVBoxLayout *>(concluir->layout())->addLayout(linha);
    grade->addWidget(concluir, 0, 0);
    QGroupBox *formatacao = grupo(direita, QStringLiteral("Formatação"));
    cbConclusaoDoisPontos = caixa(formatacao, formatacao->layout(), "cbConclusaoDoisPontos", QStringLiteral("usar dois pontos (:)"));
    cbConclusaoNegrito = caixa(formatacao, formatacao->layout(), "cbConclusaoNegrito", QStringLiteral("em negrito"));
    cbConclusaoMaiusculas = caixa(formatacao, formatacao->layout(), "cbConclusaoMaiusculas", QStringLiteral("em letras maiúsculas"));
    for (QCheckBox *c : {cbConclusaoDoisPontos, cbConclusaoNegrito, cbConclusaoMaiusculas})
        c->setChecked(true);
    grade->addWidget(formatacao, 0, 1);
    QGroupBox *previa = grupo(direita, QStringLiteral("Prévia da conclusão:"));
    lblPreviaDaConclusao = new QLabel(QStringLiteral("CONCLUSÃO:"), previa);
    lblPreviaDaConclusao->setObjectName(QStringLiteral("lblPreviaDaConclusao"));
    lblPreviaDaConclusao->setStyleSheet(QStringLiteral("background: white; color: black;"));
    lblPreviaDaConclusao->setMinimumHeight(40);
    previa->layout()->addWidget(lblPreviaDaConclusao);
    grade->addWidget(previa, 1, 0, 1, 2);

    const auto previaDaConclusao = [this] { Atualiza_a_Previa_da_Conclusao(); };
    for (QCheckBox *c : {cbConclusaoDoisPontos, cbConclusaoNegrito, cbConclusaoMaiusculas})
        connect(c, &QCheckBox::toggled, this, previaDaConclusao);
    // All four are connected, so the edit's enabled state is brought up to date whichever radio
    // changed. Leaving the free expression disables the edit but keeps its text, and choosing it
    // again brings back what was typed.
    for (QRadioButton *r : {rbConclusao, rbOpiniao, rbImpressaoDiagnostica, rbOutraExpressao})
        connect(r, &QRadioButton::toggled, this, [this, previaDaConclusao] {
            previaDaConclusao();
            edtOutraExpressao->setEnabled(rbOutraExpressao->isChecked());
        });
    connect(edtOutraExpressao, &QLineEdit::textChanged, this, previaDaConclusao);
}

void TFormAssistenteDeConfiguracoesUS::construirCabecalho()
{
    // Laid out by hand instead of through `novaPagina`, because the editor needs the page's whole
    // width beneath the question. It gets no `lblCabecalho` or `lblTitulo` object names and no
    // left column. Like the others it has to be added at its own position in the sequence.
    QWidget *pagina = new QWidget(PageControl1);
    pagina->setObjectName(QStringLiteral("tpCabecalhoDosLaudos"));
    auto *coluna = new QVBoxLayout(pagina);
    coluna->addWidget(rotulo(pagina, perguntaNumero(5), kEstiloDoCabecalho));
    auto *linha = new QHBoxLayout;
    auto *textos = new QVBoxLayout;
    textos->addWidget(rotulo(pagina, QStringLiteral("Criar os laudos usando modelos?"), kEstiloDaPergunta));
    textos->addWidget(rotulo(pagina,
                             QStringLiteral("Escolha \"Sim\" se quiser criar os seus laudos a partir de modelos de layout, e altere "
                                            "o modelo que aparecerá abaixo como preferir. Quando estiver satisfeito clique no "
                                            "botão \"Avançar\"."),
                             kEstiloDaExplicacao));
    linha->addLayout(textos, 1);
    rbNaoInserirCabecalhosNosLaudos = new QRadioButton(QStringLiteral("Não"), pagina);
    rbNaoInserirCabecalhosNosLaudos->setObjectName(QStringLiteral("rbNaoInserirCabecalhosNosLaudos"));
    rbInserirCabecalhosNosLaudos = new QRadioButton(QStringLiteral("Sim"), pagina);
    rbInserirCabecalhosNosLaudos->setObjectName(QStringLiteral("rbInserirCabecalhosNosLaudos"));
    // Sets "Não" before the connection to the editor's visibility exists, so the hidden state is
    // set separately below. The two radios exclude each other through their shared parent
    // `pagina`.
    rbNaoInserirCabecalhosNosLaudos->setChecked(true);
    linha->addWidget(rbNaoInserirCabecalhosNosLaudos);
    linha->addWidget(rbInserirCabecalhosNosLaudos);
    coluna->addLayout(linha);
    // The editor's place keeps the page's top rows at the top while the editor is hidden.
    auto *lugar = new QWidget(pagina);
    auto *colLugar = new QVBoxLayout(lugar);
    colLugar->setContentsMargins(0, 0, 0, 0);
    WPRichTextDoAssistente = new TEditorDeModelo(lugar);
    WPRichTextDoAssistente->setObjectName(QStringLiteral("WPRichTextDoAssistente"));
    WPRichTextDoAssistente->ActionToolBarWPT->setObjectName(QStringLiteral("PanelToolbar"));
    WPRichTextDoAssistente->WPASaveAs1->setVisible(false); // reached from "Novo"
    colLugar->addWidget(WPRichTextDoAssistente);
    coluna->addWidget(lugar, 1);
    // Has to agree with "Não" being checked. The connection that follows reacts only to changes,
    // so without this line the editor would be visible until the user switched the answer to and
    // fro.
    WPRichTextDoAssistente->setVisible(false);
    // Connecting "Sim" alone is enough: it emits `toggled(true)` when chosen and `toggled(false)`
    // when "Não" takes over, and the argument goes directly to `setVisible`.
    connect(rbInserirCabecalhosNosLaudos, &QRadioButton::toggled, WPRichTextDoAssistente, &QWidget::setVisible);
    // Only changes made by the user should mark the header as edited. The flag shuts out those
    // caused by loading the model text in `preparar`, and the null test covers a change signalled
    // before a model exists.
    connect(WPRichTextDoAssistente, &TEditorDeModelo::alterado, this, [this] {
        if (m_modelo && !m_carregandoCabecalho)
            m_modelo->cabecalhoEditado();
    });
    PageControl1->addWidget(pagina);
}

void TFormAssistenteDeConfiguracoesUS::construirUnidades()
{
    QWidget *direita = nullptr;
    novaPagina("tpUnidades", perguntaNumero(6), QStringLiteral("Unidades de medida"),
               {QStringLiteral("Use os controles à direita para escolher quais unidades deseja utilizar nos formulários (cm ou mm) e ao "
                               "referir volumes nos laudos (cm³, cc ou ml)."),
                QStringLiteral("Obs: os laudos serão sempre referidos em cm, com exceção das medidas obstétricas e da espessura "
                               "carotídea mediointimal."),
                QStringLiteral("Quando estiver satisfeito clique no botão \"Avançar\".")},
               &direita);
    auto *coluna = new QVBoxLayout(direita);
    QGroupBox *formularios = grupo(direita, QStringLiteral("Unidade a usar nos formulários "));
    // The stored values are the third items, "cm" and "mm", not the captions, so a caption can be
    // reworded without touching saved settings.
    m_unidadeDosFormularios = TOpcoesDeConfiguracao::criar(
        formularios, formularios->layout(),
        {{"rbUsarCmNosFormularios", "cm (centímetros)", "cm"}, {"rbUsarMmNosFormularios", "mm (milímetros)", "mm"}}, 1, true);
    coluna->addWidget(formularios);
    QGroupBox *volumes = grupo(direita, QStringLiteral("Unidade a usar para volumes "));
    // Caption and value differ where it matters: the screen shows "cm³" with the superscript, and
    // the answer holds "cm3".
    m_unidadeDosVolumes = TOpcoesDeConfiguracao::criar(
        volumes, volumes->layout(), {{"rbUsarCm3NosVolumes", "cm³", "cm3"}, {"rbUsarCcNosVolumes", "cc", "cc"}, {"rbUsarMlNosVolumes", "ml", "ml"}},
        0);
    coluna->addWidget(volumes);
    coluna->addStretch(1);
}

void TFormAssistenteDeConfiguracoesUS::construirTerminologia()
{
    QWidget *direita = nullptr;
    novaPagina("tpTerminologiaEcogenicidade", perguntaNumero(7), QStringLiteral("Ecogenicidade"),
               {QStringLiteral("Qual dessas expressões você prefere para referir-se à ecogenicidade de um órgão ou estrutura?"),
                QStringLiteral("Quando estiver satisfeito clique no botão \"Avançar\".")},
               &direita);
    auto *coluna = new QVBoxLayout(direita);
    QGroupBox *g = grupo(direita, QStringLiteral("Terminologia preferida "));
    // The stored value is just the last term of the caption, accents included. "anecóico" and
    // "anecoico" are two different answers, so an accent lost in storage would select another
    // choice or none. The asterisk is part of the caption only.
    m_terminologia = TOpcoesDeConfiguracao::criar(g, g->layout(),
                                                  {{"rbConfigGeraisAnecogenico", "hiper/hipo/anecogênico", "anecogênico"},
                                                   {"rbConfigGeraisAnecoico", "hiper/hipo/anecóico*", "anecóico"},
                                                   {"rbConfigGeraisAnecoide", "hiper/hipo/anecóide*", "anecóide"},
                                                   {"rbConfigGeraisAnecoicoSemAcento", "hiper/hipo/anecoico", "anecoico"},
                                                   {"rbConfigGeraisAnecoideSemAcento", "hiper/hipo/anecoide", "anecoide"}},
                                                  0);
    coluna->addWidget(g);
    coluna->addWidget(rotulo(direita,
                             QStringLiteral("* As expressões marcadas com asterisco são consideradas incorretas pelas normas do "
                                            "novo acordo ortográfico.")));
    coluna->addStretch(1);
}

void TFormAssistenteDeConfiguracoesUS::construirUteroEOvarios()
{
    QWidget *direita = nullptr;
    novaPagina("tpValoresPadraoUteroeOvarios", perguntaNumero(8), QStringLiteral("Valores normais para Útero e Ovários"),
               {QStringLiteral("Escolha os limites da normalidade que você deseja usar para o volume do útero e dos ovários."),
                QStringLiteral("Quando estiver satisfeito clique no botão \"Avançar\".")},
               &direita);
    auto *coluna = new QVBoxLayout(direita);
    // Builds one group of volume limits from a table: caption, object name, digit count, and the
    // address of the member that receives the edit. Passing addresses lets the lambda fill the
    // class's pointers, which `mostrarRespostas` and `guardarPagina` use later, so a row with the
    // wrong address would leave a member unset.
    const auto limites = [&](const QString &titulo, std::initializer_list<std::tuple<const char *, const char *, int, QLineEdit **>> linhas,
                             const char *naoCitar, QCheckBox **caixaNaoCitar) {
        QGroupBox *g = grupo(direita, titulo);
        auto *grade = new QGridLayout;
        int n = 0;
        for (const auto &[texto, nome, digitos, destino] : linhas) {
            *destino = edicaoDeDigitos(g, nome, digitos);
            // Captions such as "Idade fértil:" contain accents and come as plain character
            // pointers, so they have to be decoded as UTF-8; object names are ASCII and take the
            // Latin-1 route.
            grade->addWidget(new QLabel(QString::fromUtf8(texto), g), n, 0);
            grade->addWidget(*destino, n, 1);
            grade->addWidget(new QLabel(QStringLiteral("cm³"), g), n, 2);
            ++n;
        }
        // The empty fourth column takes the spare width, which keeps caption, number and unit
        // together at the left.
        grade->setColumnStretch(3, 1);
        static_cast<QVBoxLayout *>(g->layout())->addLayout(grade);
        *caixaNaoCitar = caixa(g, g->layout(), naoCitar, QStringLiteral("não citar os limites normais"));
        coluna->addWidget(g);
    };
    // The uterus limits accept three digits, up to 999, except the menopause one, which accepts
    // two, up to 99. The box under the numbers belongs to the whole group, not to a row.
    limites(QStringLiteral("Vol. máximo normal do útero"),
            {{"Idade fértil em geral:", "edtVolMaxUteroIdadeFertil", 3, &edtVolMaxUteroIdadeFertil},
             {"Idade fértil Gesta 0:", "edtVolMaxUteroGesta0", 3, &edtVolMaxUteroGesta0},
             {"Idade fértil Gesta 1-2:", "edtVolMaxUteroGesta1_2", 3, &edtVolMaxUteroGesta1_2},
             {"Idade fértil Gesta 3:", "edtVolMaxUteroGesta3", 3, &edtVolMaxUteroGesta3},
             {"Idade fértil Gesta 4>:", "edtVolMaxUteroGesta4", 3, &edtVolMaxUteroGesta4},
             {"Menopausa:", "edtVolMaxUteroMenopausa", 2, &edtVolMaxUteroMenopausa}},
            "chbNaoCitarValoresNormaisUtero", &chbNaoCitarValoresNormaisUtero);
    // Here both rows take three digits, menopause included, unlike the uterus group.
    limites(QStringLiteral("Vol. máximo normal dos ovários"),
            {{"Idade fértil:", "edtVolMaxOvarioIdadeFertil", 3, &edtVolMaxOvarioIdadeFertil},
             {"Menopausa:", "edtVolMaxOvarioMenopausa", 3, &edtVolMaxOvarioMenopausa}},
            "chbNaoCitarValoresNormaisOvario", &chbNaoCitarValoresNormaisOvario);
}

void TFormAssistenteDeConfiguracoesUS::construirProstata()
{
    QWidget *direita = nullptr;
    novaPagina("tpValoresPadraoProstata", perguntaNumero(9), QStringLiteral("Valores normais para a Próstata"),
               {QStringLiteral("Escolha o limite da normalidade que você deseja usar para o volume da próstata e para o volume de resíduo "
                               "vesical pós miccional."),
                QStringLiteral("Quando estiver satisfeito clique no botão \"Avançar\".")},
               &direita);
    auto *coluna = new QVBoxLayout(direita);
    QGroupBox *prostata = grupo(direita, QStringLiteral("Volume máximo normal da próstata"));
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("até"), prostata));
    // Two digits, so 99 is the largest limit that can be entered, whichever of the two units is
    // chosen; changing the unit does not convert the number.
    edtVolMaxProstata = edicaoDeDigitos(prostata, "edtVolMaxProstata", 2);
    linha->addWidget(edtVolMaxProstata);
    linha->addWidget(new QLabel(QStringLiteral("unidade a usar:"), prostata));
    rbProstataEmGr = new QRadioButton(QStringLiteral("g. (gramas)"), prostata);
    rbProstataEmGr->setObjectName(QStringLiteral("rbProstataEmGr"));
    rbProstataEmCm3 = new QRadioButton(QStringLiteral("cm³ (centímetros cúbicos)"), prostata);
    rbProstataEmCm3->setObjectName(QStringLiteral("rbProstataEmCm3"));
    // A starting state only: `mostrarRespostas` later checks one of the two from the saved unit.
    rbProstataEmCm3->setChecked(true);
    linha->addWidget(rbProstataEmGr);
    linha->addWidget(rbProstataEmCm3);
    linha->addStretch(1);
    static_cast<QVBoxLayout *>(prostata->layout())->addLayout(linha);
    chbNaoCitarValoresNormaisProstata =
        caixa(prostata, prostata->layout(), "chbNaoCitarValoresNormaisProstata", QStringLiteral("não citar os limites normais"));
    // This box holds its answer the direct way round, ticked meaning "true", while the one just
    // above it is the reverse of the stored "Citar" answer. `guardarPagina` negates one and not
    // the other.
    chbNaoUsarAumentoProstatico = caixa(prostata, prostata->layout(), "chbNaoUsarAumentoProstatico",
                                        QStringLiteral("não usar a expressão \"Aumento Prostático\" na conclusão"));
    coluna->addWidget(prostata);
    QGroupBox *residuo = grupo(direita, QStringLiteral("Resíduo vesical pós miccional"));
    auto *linhaResiduo = new QHBoxLayout;
    linhaResiduo->addWidget(new QLabel(QStringLiteral("considerar desprezível até"), residuo));
    edtVolMaxResiduo = edicaoDeDigitos(residuo, "edtVolMaxResiduo", 2);
    linhaResiduo->addWidget(edtVolMaxResiduo);
    linhaResiduo->addWidget(new QLabel(QStringLiteral("cm³"), residuo));
    linhaResiduo->addStretch(1);
    static_cast<QVBoxLayout *>(residuo->layout())->addLayout(linhaResiduo);
    coluna->addWidget(residuo);
    coluna->addStretch(1);
}

// Keeps a pair of sliders consistent and their labels current. The slider being moved is the one
// corrected; its partner stays where it is. Both must already exist, since each handler reads the
// other's position.
void TFormAssistenteDeConfiguracoesUS::ligarTrilhas(QSlider *minimo, QSlider *maximo, QLabel *rotuloMinimo, QLabel *rotuloMaximo)
{
    // When the model's rule allows another position than `v`, the slider is set to it and this
    // handler runs again with that value; the label is written by that inner run. For example, if
    // 150 is moved back to 130, the inner call receives 130, finds it allowed and writes its
    // label. This ends only as long as a corrected position is itself accepted by
    // `posicaoDoMinimo`.
    connect(minimo, &QSlider::valueChanged, this, [=](int v) {
        const int posicao = A::posicaoDoMinimo(v, maximo->value());
        if (posicao != v)
            minimo->setValue(posicao);
        else
            rotuloMinimo->setText(A::rotuloDaTireoide(v));
    });
    // The mirror image for the upper limit, checked against the current minimum, with the same
    // need for a corrected position to be stable.
    connect(maximo, &QSlider::valueChanged, this, [=](int v) {
        const int posicao = A::posicaoDoMaximo(v, minimo->value());
        if (posicao != v)
            maximo->setValue(posicao);
        else
            rotuloMaximo->setText(A::rotuloDaTireoide(v));
    });
}

void TFormAssistenteDeConfiguracoesUS::construirTireoide()
{
    QWidget *direita = nullptr;
    novaPagina("tpValoresPadraoTireoide", perguntaNumero(10), QStringLiteral("Valores normais para a Tireoide"),
               {QStringLiteral("Escolha o limite da normalidade que você deseja usar para o volume mínimo e máximo da tireoide, podendo "
                               "haver ou não diferença entre os sexos."),
                QStringLiteral("Quando estiver satisfeito clique no botão \"Avançar\".")},
               &direita);
    auto *coluna = new QVBoxLayout(direita);
    // Builds the group for one sex and stores the created controls through the addresses given, in
    // the order minimum, maximum, their labels, and the box. The four strings before the box's
    // name follow the same order, so a swapped pair would label the wrong slider without any
    // compile error.
    const auto sexo = [&](const QString &titulo, const char *nomeMin, const char *nomeMax, const char *rotMin, const char *rotMax,
                          const char *naoCitar, QSlider **minimo, QSlider **maximo, QLabel **rotuloMin, QLabel **rotuloMax,
                          QCheckBox **caixaNaoCitar) {
        QGroupBox *g = grupo(direita, titulo);
        auto *grade = new QGridLayout;
        const auto trilha = [&](int linha, const QString &texto, const char *nome, const char *nomeDoRotulo, int posicao, QSlider **destino,
                                QLabel **rotuloDestino) {
            auto *t = new QSlider(Qt::Horizontal, g);
            t->setObjectName(QLatin1String(nome));
            // The range has to come before the value: a new slider runs from 0 to 99, so setting
            // 140 first would leave it at 99.
            t->setRange(A::kTireoideMinima, A::kTireoideMaxima);
            t->setValue(posicao);
            t->setTickPosition(QSlider::NoTicks);
            // The label gets its first text here because the sliders are connected only later, and
            // `valueChanged` stays silent when a saved value equals the starting one.
            auto *r = new QLabel(A::rotuloDaTireoide(posicao), g);
            r->setObjectName(QLatin1String(nomeDoRotulo));
            QFont f = r->font();
            f.setBold(true);
            r->setFont(f);
            // A minimum width keeps the slider from changing length as the number beside it gets
            // more or fewer characters.
            r->setMinimumWidth(40);
            grade->addWidget(new QLabel(texto, g), linha, 0);
            grade->addWidget(t, linha, 1);
            grade->addWidget(r, linha, 2);
            *destino = t;
            *rotuloDestino = r;
        };
        // 60 and 140 are slider positions, not label texts; `rotuloDaTireoide` makes the text. The
        // same two numbers are passed to `posicaoDaTireoide` when saved answers are shown, so they
        // should be changed together.
        trilha(0, QStringLiteral("mínimo:"), nomeMin, rotMin, 60, minimo, rotuloMin);
        trilha(1, QStringLiteral("máximo:"), nomeMax, rotMax, 140, maximo, rotuloMax);
        static_cast<QVBoxLayout *>(g->layout())->addLayout(grade);
        *caixaNaoCitar = caixa(g, g->layout(), naoCitar, QStringLiteral("não citar os limites normais"));
        coluna->addWidget(g);
    };
    sexo(QStringLiteral("Volume normal para homens (cm³)"), "trbVolMinTireoideMasc", "trbVolMaxTireoideMasc", "lblVolMinTireoideMasc",
         "lblVolMaxTireoideMasc", "chbNaoCitarValoresNormaisTireoide1", &trbVolMinTireoideMasc, &trbVolMaxTireoideMasc, &lblVolMinTireoideMasc,
         &lblVolMaxTireoideMasc, &chbNaoCitarValoresNormaisTireoide1);
    sexo(QStringLiteral("Volume normal para mulheres (cm³)"), "trbVolMinTireoideFem", "trbVolMaxTireoideFem", "lblVolMinTireoideFem",
         "lblVolMaxTireoideFem", "chbNaoCitarValoresNormaisTireoide2", &trbVolMinTireoideFem, &trbVolMaxTireoideFem, &lblVolMinTireoideFem,
         &lblVolMaxTireoideFem, &chbNaoCitarValoresNormaisTireoide2);
    coluna->addStretch(1);
    // Linked after both sliders of a pair have been created and placed. Linking earlier would
    // check one slider against a partner still at its initial position.
    ligarTrilhas(trbVolMinTireoideMasc, trbVolMaxTireoideMasc, lblVolMinTireoideMasc, lblVolMaxTireoideMasc);
    ligarTrilhas(trbVolMinTireoideFem, trbVolMaxTireoideFem, lblVolMinTireoideFem, lblVolMaxTireoideFem);
    // One answer for both sexes: the two boxes mirror each other.
    connect(chbNaoCitarValoresNormaisTireoide1, &QCheckBox::toggled, chbNaoCitarValoresNormaisTireoide2, &QCheckBox::setChecked);
    // The two connections do not run in circles: ticking the first ticks the second, whose signal
    // asks the first to be ticked, and a box already in that state emits nothing. Because they
    // agree, the answer is shown through the first box and read from it alone.
    connect(chbNaoCitarValoresNormaisTireoide2, &QCheckBox::toggled, chbNaoCitarValoresNormaisTireoide1, &QCheckBox::setChecked);
}

void TFormAssistenteDeConfiguracoesUS::construirConclusaoDoAssistente()
{
    QWidget *p = novaPagina("tpConclusao", QStringLiteral("Assistente de Configurações Básicas"),
                            QStringLiteral("As configurações foram concluídas com êxito!"),
                            {QStringLiteral("Não se esqueça: há dezenas de configurações adicionais disponíveis a partir do menu "
                                            "\"Configurações\"."),
                             QStringLiteral("Por exemplo: use a opção \"Ver/Modificar o banco de frases\" para personalizar as frases "
                                            "padrão utilizadas pelo Velmora."),
                             QStringLiteral("Vá em frente e explore todas as opções disponíveis!")},
                            nullptr);
    // `p` is the page, so the search finds its own title and not the label of the same name on
    // another page.
    if (auto *t = p->findChild<QLabel *>(QStringLiteral("lblTitulo")))
        t->setAlignment(Qt::AlignHCenter);
    // Called after the page is complete, since the picture goes below the texts already in the
    // column.
    ilustrar(p);
}

// ---- Answers in and out ----------------------------------------------------------------------------

void TFormAssistenteDeConfiguracoesUS::preparar(TAssistenteBasico::Abertura abertura)
{
    // Each call starts with a new model, and the previous one, with answers not yet saved, is
    // destroyed. The handlers reach it through `m_modelo` at the time of the event, so none of
    // them keeps a pointer to the old one.
    m_modelo = std::make_unique<TAssistenteBasico>(abertura);
    chbNaoExibirAssistenteNovamente->setVisible(m_modelo->caixaNaoExibirVisivel());
    // Comes before the header is loaded and the page is shown, because `mostrarPagina` changes
    // only the page, the header choice and the buttons and relies on the other controls being
    // filled.
    mostrarRespostas();
    QString erro;
    // Filling the editor can signal `alterado`. With the flag up, the handler in
    // `construirCabecalho` ignores it, so opening the wizard does not count as an edit of the
    // header.
    m_carregandoCabecalho = true;
    const bool carregou = WPRichTextDoAssistente->carregarModeloOuExemplo(&erro);
    m_carregandoCabecalho = false;
    // A failed load always goes to the log, and the wizard still opens. What the user sees depends
    // on the file: absent gives the plain warning, present but judged protected gives the detailed
    // one, and present without protection gives no message.
    if (!carregou) {
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
        if (!TextoArquivo::existe(TEditorDeModelo::caminhoDoModelo())) {
            Dialogos::Aviso(QStringLiteral("Erro: impossível carregar o cabeçalho modelo"));
        } else {
            TextoArquivo::ArquivoIlegivel ilegivel;
            // The path and the error are recorded first, because `protegido` and `aviso` answer
            // from that note.
            ilegivel.anotar(TEditorDeModelo::caminhoDoModelo(), erro);
            if (ilegivel.protegido()) {
                Dialogos::Aviso(ilegivel.aviso(QStringLiteral("cabeçalho dos laudos")));
                // The model is told, so that it knows of the unreadable header file when it later
                // deals with the header text.
                m_modelo->protegerCabecalho(ilegivel);
            }
        }
    }
    WPRichTextDoAssistente->definirPastaInicial(PastaDefaultParaGravacaoDeLaudos);
    WPRichTextDoAssistente->WPRichText->irParaOInicio();
    // Last, once the model, the controls and the editor are ready. It picks the page the model
    // starts on, which depends on `abertura`.
    mostrarPagina();
}

// Copies every saved answer into its control, whatever page is open. Most switches count as on
// only for "true", so an empty or odd value shows as off; the mode of use tests for "false"
// instead, so an empty value shows as parallel. Setting controls fires their signals, so previews
// and slider rules already run during this method.
void TFormAssistenteDeConfiguracoesUS::mostrarRespostas()
{
    const A::Respostas &r = m_modelo->respostas();
    (r.VelmoraEmModoParalelo == kFalso ? rbModoIndependente : rbModoParalelo)->setChecked(true);
    mostrarFonte(JvFontComboBoxTitulo, r.NomeDaFonteTitulo);
    m_tamanhoDoTitulo->mostrar(r.TamanhoDaFonteTitulo);
    chbTituloNegrito->setChecked(r.TituloNegrito == kVerdadeiro);
    chbTituloItalico->setChecked(r.TituloItalico == kVerdadeiro);
    chbTituloMaiusculas->setChecked(r.TituloMaiusculas == kVerdadeiro);
    chbTituloSublinhado->setChecked(r.TituloSublinhado == kVerdadeiro);
    // Called explicitly because the signals come only from controls that changed. If the saved
    // answers equal the starting ones, nothing fires and the label would stay empty.
    Atualiza_a_Previa_do_Titulo();
    mostrarFonte(JvFontComboBoxLaudo, r.NomeDaFonte);
    m_tamanhoDoLaudo->mostrar(r.TamanhoDaFonte);
    chbLaudoEmItalico->setChecked(r.LaudoEmItalico == kVerdadeiro);
    chbIniciarParagrafosComTab->setChecked(r.IniciarParagrafosComTab == kVerdadeiro);
    chbSaltarLinhasEntreParagrafos->setChecked(r.SaltarLinhas == kVerdadeiro);
    // Needed for the same reason as the title's: with no changed control there is no signal, and
    // this label starts without text.
    Atualiza_a_Previa_do_Laudo();
    // Matches the saved text against the captions. "Opinião" checks its radio; "Parecer" matches
    // none and goes to the free expression, as does an empty text. The comparison is exact, so
    // "opinião" in lower case is also treated as free text.
    if (r.ConclusaoPreferida == rbConclusao->text())
        rbConclusao->setChecked(true);
    else if (r.ConclusaoPreferida == rbImpressaoDiagnostica->text())
        rbImpressaoDiagnostica->setChecked(true);
    else if (r.ConclusaoPreferida == rbOpiniao->text())
        rbOpiniao->setChecked(true);
    else {
        // Checking the radio enables the edit through its toggle handler; the text set next then
        // refreshes the preview with the saved expression.
        rbOutraExpressao->setChecked(true);
        edtOutraExpressao->setText(r.ConclusaoPreferida);
    }
    cbConclusaoNegrito->setChecked(r.ConclusaoNegrito == kVerdadeiro);
    cbConclusaoMaiusculas->setChecked(r.ConclusaoMaiusculas == kVerdadeiro);
    cbConclusaoDoisPontos->setChecked(r.ConclusaoDoisPontos == kVerdadeiro);
    Atualiza_a_Previa_da_Conclusao();
    // Only a neutral start that keeps the editor hidden. The saved answer to this question is
    // applied by `mostrarPagina` when its page comes up.
    rbNaoInserirCabecalhosNosLaudos->setChecked(true);
    m_unidadeDosFormularios->mostrar(r.UnidadeAUsarNosFormularios);
    m_unidadeDosVolumes->mostrar(r.UnidadeAUsarParaVolumes);
    m_terminologia->mostrar(r.TerminologiaPreferidaEcogenicidade);
    edtVolMaxUteroIdadeFertil->setText(r.VolMaxUteroIdadeFertil);
    edtVolMaxUteroGesta0->setText(r.VolMaxUteroGesta0);
    edtVolMaxUteroGesta1_2->setText(r.VolMaxUteroGesta1_2);
    edtVolMaxUteroGesta3->setText(r.VolMaxUteroGesta3);
    edtVolMaxUteroGesta4->setText(r.VolMaxUteroGesta4);
    edtVolMaxUteroMenopausa->setText(r.VolMaxUteroMenopausa);
    edtVolMaxOvarioIdadeFertil->setText(r.VolMaxOvarioIdadeFertil);
    edtVolMaxOvarioMenopausa->setText(r.VolMaxOvarioMenopausa);
    // The answer says "cite" and the box says "do not cite", so the test is reversed: "true"
    // leaves the box clear, and any other value, empty included, ticks it. `guardarPagina`
    // reverses it back.
    chbNaoCitarValoresNormaisUtero->setChecked(r.CitarValoresNormaisUtero != kVerdadeiro);
    chbNaoCitarValoresNormaisOvario->setChecked(r.CitarValoresNormaisOvario != kVerdadeiro);
    edtVolMaxProstata->setText(r.VolMaxProstata);
    edtVolMaxResiduo->setText(r.VolMaxResiduo);
    chbNaoCitarValoresNormaisProstata->setChecked(r.CitarValoresNormaisProstata != kVerdadeiro);
    // Not reversed, since both the answer and the box are worded in the negative. For the unit
    // that follows, only the exact "cm3" selects cubic centimetres; anything else selects grams.
    chbNaoUsarAumentoProstatico->setChecked(r.NaoUsarAumentoProstatico == kVerdadeiro);
    (r.UnidadeMedidaDaProstata == QLatin1String("cm3") ? rbProstataEmCm3 : rbProstataEmGr)->setChecked(true);
    // Setting the first box is enough, as the mirror connection carries the state to the second.
    chbNaoCitarValoresNormaisTireoide1->setChecked(r.CitarValoresNormaisTireoide != kVerdadeiro);
    // The saved text becomes a slider position, with the slider's starting position passed
    // alongside. Each `setValue` that changes the position goes through `ligarTrilhas`, so the
    // slider can end at a corrected place and not at the saved one.
    trbVolMinTireoideMasc->setValue(A::posicaoDaTireoide(r.VolMinTireoideMasc, 60));
    trbVolMaxTireoideMasc->setValue(A::posicaoDaTireoide(r.VolMaxTireoideMasc, 140));
    trbVolMinTireoideFem->setValue(A::posicaoDaTireoide(r.VolMinTireoideFem, 60));
    trbVolMaxTireoideFem->setValue(A::posicaoDaTireoide(r.VolMaxTireoideFem, 140));
}

// Stores the current page only. Answers of pages not passed with "Avançar" stay as the model
// loaded them, even if a control shows a corrected value such as a replaced font. It has to run
// before the model changes page, because `pagina()` selects the case.
void TFormAssistenteDeConfiguracoesUS::guardarPagina()
{
    A::Respostas &r = m_modelo->respostas();
    switch (m_modelo->pagina()) {
    case A::tpModoDeUsoPadrao:
        r.VelmoraEmModoParalelo = comoSwitch(rbModoParalelo->isChecked());
        break;
    case A::tpFormatacaoDoTitulo:
        // Through `fonteDoCombo` and not `currentText`, so an unknown name typed in the combo is
        // saved as Arial.
        r.NomeDaFonteTitulo = fonteDoCombo(JvFontComboBoxTitulo);
        r.TamanhoDaFonteTitulo = m_tamanhoDoTitulo->valor();
        r.TituloNegrito = comoSwitch(chbTituloNegrito->isChecked());
        r.TituloItalico = comoSwitch(chbTituloItalico->isChecked());
        r.TituloMaiusculas = comoSwitch(chbTituloMaiusculas->isChecked());
        r.TituloSublinhado = comoSwitch(chbTituloSublinhado->isChecked());
        break;
    case A::tpFormatacaoDoLaudo:
        r.NomeDaFonte = fonteDoCombo(JvFontComboBoxLaudo);
        r.TamanhoDaFonte = m_tamanhoDoLaudo->valor();
        r.LaudoEmItalico = comoSwitch(chbLaudoEmItalico->isChecked());
        r.IniciarParagrafosComTab = comoSwitch(chbIniciarParagrafosComTab->isChecked());
        r.SaltarLinhas = comoSwitch(chbSaltarLinhasEntreParagrafos->isChecked());
        break;
    case A::tpFormatacaoDaConclusao:
        // The same order of choice as in `Atualiza_a_Previa_da_Conclusao`; the two have to agree
        // or the preview would show something other than what is saved. With the free expression
        // chosen, its text is stored as typed, even if empty.
        r.ConclusaoPreferida = rbOutraExpressao->isChecked() ? edtOutraExpressao->text()
            : rbOpiniao->isChecked()                         ? rbOpiniao->text()
            : rbImpressaoDiagnostica->isChecked()            ? rbImpressaoDiagnostica->text()
                                                             : rbConclusao->text();
        r.ConclusaoNegrito = comoSwitch(cbConclusaoNegrito->isChecked());
        r.ConclusaoMaiusculas = comoSwitch(cbConclusaoMaiusculas->isChecked());
        r.ConclusaoDoisPontos = comoSwitch(cbConclusaoDoisPontos->isChecked());
        break;
    case A::tpCabecalhoDosLaudos:
        // Only the yes or no is stored here. The header's text stays in the editor and is given to
        // the model by `btAvancarClick`.
        r.InserirCabecalhosNosLaudos = comoSwitch(rbInserirCabecalhosNosLaudos->isChecked());
        break;
    case A::tpUnidades:
        r.UnidadeAUsarNosFormularios = m_unidadeDosFormularios->valor();
        r.UnidadeAUsarParaVolumes = m_unidadeDosVolumes->valor();
        break;
    case A::tpTerminologiaEcogenicidade:
        r.TerminologiaPreferidaEcogenicidade = m_terminologia->valor();
        break;
    case A::tpValoresPadraoUteroeOvarios:
        // The texts are copied as they stand, with no conversion to numbers, so a cleared edit
        // stores an empty string.
        r.VolMaxUteroIdadeFertil = edtVolMaxUteroIdadeFertil->text();
        r.VolMaxUteroGesta0 = edtVolMaxUteroGesta0->text();
        r.VolMaxUteroGesta1_2 = edtVolMaxUteroGesta1_2->text();
        r.VolMaxUteroGesta3 = edtVolMaxUteroGesta3->text();
        r.VolMaxUteroGesta4 = edtVolMaxUteroGesta4->text();
        r.VolMaxUteroMenopausa = edtVolMaxUteroMenopausa->text();
        r.VolMaxOvarioIdadeFertil = edtVolMaxOvarioIdadeFertil->text();
        r.VolMaxOvarioMenopausa = edtVolMaxOvarioMenopausa->text();
        r.CitarValoresNormaisUtero = comoSwitch(!chbNaoCitarValoresNormaisUtero->isChecked());
        r.CitarValoresNormaisOvario = comoSwitch(!chbNaoCitarValoresNormaisOvario->isChecked());
        break;
    case A::tpValoresPadraoProstata:
        r.VolMaxProstata = edtVolMaxProstata->text();
        r.VolMaxResiduo = edtVolMaxResiduo->text();
        r.CitarValoresNormaisProstata = comoSwitch(!chbNaoCitarValoresNormaisProstata->isChecked());
        r.NaoUsarAumentoProstatico = comoSwitch(chbNaoUsarAumentoProstatico->isChecked());
        // "g" is what the reading side takes as not "cm3", so grams survive a round trip through
        // `mostrarRespostas`.
        r.UnidadeMedidaDaProstata = rbProstataEmCm3->isChecked() ? QStringLiteral("cm3") : QStringLiteral("g");
        break;
    case A::tpValoresPadraoTireoide:
        // Stores the slider position as a decimal number, 60 as "60", and not the text of the
        // label, which `rotuloDaTireoide` may format differently.
        r.VolMinTireoideMasc = QString::number(trbVolMinTireoideMasc->value());
        r.VolMaxTireoideMasc = QString::number(trbVolMaxTireoideMasc->value());
        r.VolMinTireoideFem = QString::number(trbVolMinTireoideFem->value());
        r.VolMaxTireoideFem = QString::number(trbVolMaxTireoideFem->value());
        r.CitarValoresNormaisTireoide = comoSwitch(!chbNaoCitarValoresNormaisTireoide1->isChecked());
        break;
    // The welcome, start and closing pages hold no answers, so advancing from them stores nothing.
    default:
        break;
    }
}

void TFormAssistenteDeConfiguracoesUS::mostrarPagina()
{
    // Runs before anything is read from the model, so whatever it settles on arrival at the page
    // is reflected in the header choice and the buttons below.
    m_modelo->aoMostrarPagina();
    PageControl1->setCurrentIndex(m_modelo->pagina());
    // The header question is the one answer refreshed on each visit; checking "Sim" also reveals
    // the editor through its connection. The other pages keep what their controls already hold.
    if (m_modelo->pagina() == A::tpCabecalhoDosLaudos)
        (m_modelo->respostas().InserirCabecalhosNosLaudos == kVerdadeiro ? rbInserirCabecalhosNosLaudos : rbNaoInserirCabecalhosNosLaudos)
            ->setChecked(true);
    // Captions, visibility and enabled state come from one answer of the model, so the window
    // keeps no rules of its own about which page is first or last.
    const A::Botoes b = m_modelo->botoes();
    btVoltar->setVisible(b.voltarVisivel);
    btVoltar->setEnabled(b.voltarHabilitado);
    btVoltar->setText(b.voltar);
    btAvancar->setVisible(b.avancarVisivel);
    btAvancar->setText(b.avancar);
}

// ---- Buttons and closing ---------------------------------------------------------------------------

void TFormAssistenteDeConfiguracoesUS::btAvancarClick()
{
    // Has to come first: `avancar` works on the answers and may move to another page, after which
    // the controls just edited would no longer be the ones stored.
    guardarPagina();
    // The editor's text is passed as a function, so the RTF is produced only if and when the model
    // calls it. It is called on the live editor, which is why the window must still be intact at
    // this point.
    switch (m_modelo->avancar([this] { return WPRichTextDoAssistente->rtf(); })) {
    case A::Efeito::Mudou:
        mostrarPagina();
        break;
    // The settings reach the main window before this one closes. `fecharSemPerguntar` is used
    // because the user has just confirmed by finishing.
    case A::Efeito::Finalizar:
        A::aplicarNaJanelaPrincipal();
        fecharSemPerguntar();
        break;
    case A::Efeito::Fechar:
        fecharSemPerguntar();
        break;
    // The model kept the page, so nothing is redrawn and the user's entries stay in place.
    case A::Efeito::Ficou:
        break;
    }
}

// Does not call `guardarPagina`, so changes on the page being left do not enter the answers. They
// remain in the controls and are stored if the user comes back and advances; only the header
// choice is reset to its stored answer on return.
void TFormAssistenteDeConfiguracoesUS::btVoltarClick()
{
    switch (m_modelo->voltar()) {
    case A::Efeito::Mudou:
        mostrarPagina();
        break;
    case A::Efeito::Fechar:
        // Uses the ordinary `close()`, not `fecharSemPerguntar`, since leaving this way has
        // confirmed nothing.
        close();
        break;
    default:
        break;
    }
}

void TFormAssistenteDeConfiguracoesUS::AdvGlowButton3Click()
{
    // The wizard is closed only after the call for the tutorial returns; an exception from it
    // would leave the wizard open.
    Instancia_e_Exibe_Tutorial_Slideshow();
    close();
}

// Runs on each click, whether it ticks or clears the box, and closes the window in both cases. The
// box is not stored here; its state is read in `podeFechar`.
void TFormAssistenteDeConfiguracoesUS::chbNaoExibirAssistenteNovamenteClick()
{
    Dialogos::Informacao(QStringLiteral("Você pode acessar este assistente novamente usando o menu "
                                        "\"Configurações > Assistente de configurações básicas\""));
    close();
}

bool TFormAssistenteDeConfiguracoesUS::podeFechar()
{
    // The only place that passes the state of the box to the model, which answers whether the
    // window may close. A box hidden by `preparar` is still read, so its state counts even when
    // the user cannot see it.
    return m_modelo->podeFechar(chbNaoExibirAssistenteNovamente->isChecked());
}

int TFormAssistenteDeConfiguracoesUS::resultado() const
{
    // The result comes from the model's record of a confirmation, not from the button or route by
    // which the window closed.
    return m_modelo->confirmado() ? QDialog::Accepted : QDialog::Rejected;
}

// ---- Previews ------------------------------------------------------------------------------------------

void TFormAssistenteDeConfiguracoesUS::Atualiza_a_Previa_do_Titulo()
{
    // The text depends only on the capitals box; bold, italic and underline are applied to the
    // font below, so they do not alter the sample text.
    lblPreviaDoTitulo->setText(A::textoDaPreviaDoTitulo(chbTituloMaiusculas->isChecked()));
    // If the combo holds an unknown name, this call replaces it, and the change runs the whole
    // method once more before the line completes. The outer run then continues with Arial too, so
    // both end with the same preview.
    QFont f(fonteDoCombo(JvFontComboBoxTitulo));
    f.setPointSize(m_tamanhoDoTitulo->valor().toInt());
    f.setBold(chbTituloNegrito->isChecked());
    f.setItalic(chbTituloItalico->isChecked());
    f.setUnderline(chbTituloSublinhado->isChecked());
    lblPreviaDoTitulo->setFont(f);
}

void TFormAssistenteDeConfiguracoesUS::Atualiza_a_Previa_do_Laudo()
{
    // The preview's paragraph breaks are carriage returns; the label breaks lines at line feeds.
    lblPreviaDoLaudo->setText(A::textoDaPreviaDoLaudo(chbIniciarParagrafosComTab->isChecked(), chbSaltarLinhasEntreParagrafos->isChecked())
                                  .replace(QLatin1Char('\r'), QLatin1Char('\n')));
    // Starts from a new font on each call, so properties left over from an earlier choice cannot
    // remain. Tabs and blank lines are already in the text and need nothing here.
    QFont f(fonteDoCombo(JvFontComboBoxLaudo));
    f.setPointSize(m_tamanhoDoLaudo->valor().toInt());
    f.setItalic(chbLaudoEmItalico->isChecked());
    lblPreviaDoLaudo->setFont(f);
}

void TFormAssistenteDeConfiguracoesUS::Atualiza_a_Previa_da_Conclusao()
{
    // Reads the free expression only while its radio is checked, so text left in the disabled edit
    // does not show. The first three choices use the captions, as the saved answer does.
    const QString escolha = rbOutraExpressao->isChecked() ? edtOutraExpressao->text()
        : rbOpiniao->isChecked()                          ? rbOpiniao->text()
        : rbImpressaoDiagnostica->isChecked()             ? rbImpressaoDiagnostica->text()
                                                          : rbConclusao->text();
    lblPreviaDaConclusao->setText(A::textoDaPreviaDaConclusao(escolha, cbConclusaoDoisPontos->isChecked(), cbConclusaoMaiusculas->isChecked()));
    // Starts from the label's own font and changes only the weight, since this page has no font or
    // size choice. Capitals and the colon are handled in the text: the starting choice with both
    // on gives the "CONCLUSÃO:" the label is created with.
    QFont f = lblPreviaDaConclusao->font();
    f.setBold(cbConclusaoNegrito->isChecked());
    lblPreviaDaConclusao->setFont(f);
}
