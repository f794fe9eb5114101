/*
 * Builds a rich-text editor with its formatting tool bar and moves the content between the screen
 * and an RTF file named from the exam code. Loading fills the document and notes in m_ilegivel a
 * file that could not be read. Saving takes two steps: prepararGravacao adds the RTF to a write
 * shared with other files, and concluirGravacao settles m_ilegivel once the result of that write
 * is known. The format buttons merge their property into the selection or the cursor, and
 * AtualizaBotoes carries the format at the cursor back to the buttons.
 */
#include "EditorDoTextoPosLaudo.h"

#include "Dialogos.h"
#include "GravacaoUnica.h"
#include "Ostrak_RotinasGerais.h"
#include "PastaAberta.h"
#include "RecursosDoDocumento.h"
#include "TextoPosLaudo.h"

#include <QFontDialog>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QToolButton *botaoDeFerramenta(QToolBar *barra, const QString &nome, const QString &texto, const QString &dica, bool alterna)
{
    auto *b = new QToolButton(barra);
    b->setObjectName(nome);
    b->setText(texto);
    b->setToolTip(dica);
    b->setCheckable(alterna);
    // Neither a click nor the Tab key moves the keyboard focus here, so typing goes on in the text
    // with the format just chosen.
    b->setFocusPolicy(Qt::NoFocus);
    barra->addWidget(b);
    return b;
}

} // namespace

TEditorDoTextoPosLaudo::TEditorDoTextoPosLaudo(const Descricao &descricao, QWidget *parent)
    : QGroupBox(descricao.titulo, parent)
    , m_descricao(descricao)
{
    const QString &s = descricao.sufixo;
    setObjectName(QStringLiteral("gbTextoOpcionalPosLaudo") + s);
    auto *coluna = new QVBoxLayout(this);
    ToolBar = new QToolBar(this);
    // Without a suffix the tool bar, the picture button and the editor end in "1", while the other
    // button names stay bare; with a suffix all of them end in it.
    ToolBar->setObjectName(s.isEmpty() ? QStringLiteral("ToolBar1") : QStringLiteral("ToolBar") + s);
    const auto nome = [&s](const char *base) { return QLatin1String(base) + s; };
    tbtFonte = botaoDeFerramenta(ToolBar, nome("tbtFonte"), QStringLiteral("F"), QStringLiteral("Escolhe/modifica fonte em uso"), false);
    ToolBar->addSeparator();
    tbtNegrito = botaoDeFerramenta(ToolBar, nome("tbtNegrito"), QStringLiteral("N"), QStringLiteral("Negrito"), true);
    tbtItalico = botaoDeFerramenta(ToolBar, nome("tbtItalico"), QStringLiteral("I"), QStringLiteral("Itálico"), true);
    tbtSublinhado = botaoDeFerramenta(ToolBar, nome("tbtSublinhado"), QStringLiteral("S"), QStringLiteral("Sublinhado"), true);
    ToolBar->addSeparator();
    tbtAlinharEsq = botaoDeFerramenta(ToolBar, nome("tbtAlinharEsq"), QStringLiteral("⇤"), QStringLiteral("Ajusta o parágrafo à esquerda"), true);
    tbtAlinharCentro =
        botaoDeFerramenta(ToolBar, nome("tbtAlinharCentro"), QStringLiteral("↔"), QStringLiteral("Ajusta o parágrafo no centro"), true);
    tbtAlinharDir = botaoDeFerramenta(ToolBar, nome("tbtAlinharDir"), QStringLiteral("⇥"), QStringLiteral("Ajusta o parágrafo à direita"), true);
    tbtJustificar =
        botaoDeFerramenta(ToolBar, nome("tbtJustificar"), QStringLiteral("≡"), QStringLiteral("Ajusta o parágrafo à esquerda e à direita"), true);
    ToolBar->addSeparator();
    ToolButton = botaoDeFerramenta(ToolBar, s.isEmpty() ? QStringLiteral("ToolButton1") : QStringLiteral("ToolButton") + s, QStringLiteral("▣"),
                                   QStringLiteral("Insere uma imagem no laudo"), false);
    RichEdit = new QTextEdit(this);
    RichEdit->setObjectName(s.isEmpty() ? QStringLiteral("RichEdit1") : QStringLiteral("RichEdit") + s);
    // setDocument does not take ownership; the document is freed because it is made as a child of
    // the editor. It is set before the signals below are connected.
    RichEdit->setDocument(new RecursosDoDocumento::DocumentoFechado(RichEdit));
    RichEdit->setToolTip(descricao.dica);
    RichEdit->setMinimumHeight(160);
    coluna->addWidget(ToolBar);
    coluna->addWidget(RichEdit);

    // carregar changes the document as well, so listeners can receive alterado during a load and
    // not only while the user types.
    connect(RichEdit, &QTextEdit::textChanged, this, [this] {
        emit alterado();
        AtualizaBotoes();
    });
    connect(RichEdit, &QTextEdit::cursorPositionChanged, this, [this] { AtualizaBotoes(); });
    connect(RichEdit, &QTextEdit::selectionChanged, this, [this] { AtualizaBotoes(); });
    // The handlers hang on clicked, not on toggled: setChecked in AtualizaBotoes then moves the
    // buttons without being taken for a user's click that would format the text again.
    connect(tbtNegrito, &QToolButton::clicked, this, [this] { tbtNegritoClick(); });
    connect(tbtItalico, &QToolButton::clicked, this, [this] { tbtItalicoClick(); });
    connect(tbtSublinhado, &QToolButton::clicked, this, [this] { tbtSublinhadoClick(); });
    connect(tbtAlinharEsq, &QToolButton::clicked, this, [this] { alinhar(Qt::AlignLeft); });
    connect(tbtAlinharCentro, &QToolButton::clicked, this, [this] { alinhar(Qt::AlignHCenter); });
    connect(tbtAlinharDir, &QToolButton::clicked, this, [this] { alinhar(Qt::AlignRight); });
    connect(tbtJustificar, &QToolButton::clicked, this, [this] { alinhar(Qt::AlignJustify); });
    connect(tbtFonte, &QToolButton::clicked, this, [this] { Executa_Protegido([this] { tbtFonteClick(); }); });
    connect(ToolButton, &QToolButton::clicked, this, [this] { Executa_Protegido([this] { ToolButton1Click(); }); });
}

void TEditorDoTextoPosLaudo::carregar()
{
    RichEdit->clear();
    const QString arquivo = TextoPosLaudo::caminho(m_descricao.codigoDoExame);
    QString erro;
    // Runs before each attempt, so that the outcome of an earlier load does not decide how this
    // one is treated.
    m_ilegivel.concluir();
    if (!TextoPosLaudo::carregar(arquivo, RichEdit->document(), &erro)) {
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
        m_ilegivel.anotar(arquivo, erro);
        // A failure that is not protected is only logged. A protected one also warns the user, and
        // whatever a partial read left is cleared, because prepararGravacao takes an empty editor
        // to mean that the file stays as it is.
        if (m_ilegivel.protegido()) {
            RichEdit->clear();
            Dialogos::Aviso(m_ilegivel.aviso(m_descricao.sufixo.isEmpty()
                                                 ? QStringLiteral("texto pós-laudo")
                                                 : QStringLiteral("texto pós-laudo ") + m_descricao.codigoDoExame + QStringLiteral(".PLD")));
        }
    }
    RichEdit->moveCursor(QTextCursor::Start);
    RichEdit->ensureCursorVisible();
}

// Returns true in two cases: the text was added to gravacao, or there was nothing to write. Only
// the first sets m_preparado, which is how concluirGravacao tells them apart.
bool TEditorDoTextoPosLaudo::prepararGravacao(TextoArquivo::GravacaoUnica &gravacao, QString *erro)
{
    m_preparado = false;
    const QString arquivo = TextoPosLaudo::caminho(m_descricao.codigoDoExame);
    // Nothing was typed over the unreadable file: reporting success without adding it lets the
    // other files of the same write go ahead.
    if (m_ilegivel.protegido() && RichEdit->document()->isEmpty()) {
        Alimenta_Log(QStringLiteral("O texto pós-laudo ilegível não foi alterado e continua como está: ") + arquivo);
        return true;
    }
    Alimenta_Log(QStringLiteral("Gravando o texto pós-laudo ") + arquivo);
    // Comes before acrescentar, which receives the result through afastado(). When acrescentar
    // refuses, devolver undoes this step here, since m_preparado is still false and
    // concluirGravacao would do nothing.
    if (!m_ilegivel.afastar(erro))
        return false;
    if (!gravacao.acrescentar(arquivo, TextoPosLaudo::rtf(*RichEdit->document()), erro, m_ilegivel.afastado(), TextoArquivo::Limite::kRtf)) {
        m_ilegivel.devolver();
        return false;
    }
    m_preparado = true;
    return true;
}

void TEditorDoTextoPosLaudo::concluirGravacao(bool gravou)
{
    // Makes the call harmless when nothing was prepared, and also when it is repeated, as the flag
    // is cleared right after.
    if (!m_preparado)
        return;
    m_preparado = false;
    if (gravou)
        m_ilegivel.concluir();
    else
        m_ilegivel.devolver();
}

void TEditorDoTextoPosLaudo::AtualizaBotoes()
{
    // Runs straight from the editor's signals, so an exception is logged here and does not travel
    // through Qt's event handling.
    try {
        const QTextCharFormat f = RichEdit->currentCharFormat();
        // Weights from bold (700) up press the button; semi-bold (600) leaves it up.
        tbtNegrito->setChecked(f.fontWeight() >= QFont::Bold);
        tbtItalico->setChecked(f.fontItalic());
        tbtSublinhado->setChecked(f.fontUnderline());
        const Qt::Alignment a = RichEdit->alignment();
        // Left is what remains when no other horizontal alignment is set, so a paragraph with no
        // horizontal flag at all also counts as left.
        tbtAlinharEsq->setChecked(!(a & (Qt::AlignHCenter | Qt::AlignRight | Qt::AlignJustify)));
        tbtAlinharCentro->setChecked(a & Qt::AlignHCenter);
        tbtAlinharDir->setChecked(a & Qt::AlignRight);
        tbtJustificar->setChecked(a & Qt::AlignJustify);
    } catch (const std::exception &e) {
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
    }
}

void TEditorDoTextoPosLaudo::tbtNegritoClick()
{
    // The format holds the weight alone, so merging it into a mixed selection keeps each stretch's
    // family, size, italics and underline. The button has already toggled when clicked arrives, so
    // isChecked is the wanted state.
    QTextCharFormat f;
    f.setFontWeight(tbtNegrito->isChecked() ? QFont::Bold : QFont::Normal);
    RichEdit->mergeCurrentCharFormat(f);
}

void TEditorDoTextoPosLaudo::tbtItalicoClick()
{
    QTextCharFormat f;
    f.setFontItalic(tbtItalico->isChecked());
    RichEdit->mergeCurrentCharFormat(f);
}

void TEditorDoTextoPosLaudo::tbtSublinhadoClick()
{
    QTextCharFormat f;
    f.setFontUnderline(tbtSublinhado->isChecked());
    RichEdit->mergeCurrentCharFormat(f);
}

void TEditorDoTextoPosLaudo::alinhar(Qt::Alignment alinhamento)
{
    RichEdit->setAlignment(alinhamento);
    // Needed even when the alignment does not change: clicking ↔ in a centred paragraph releases
    // that checkable button, and this presses it again.
    AtualizaBotoes();
}

void TEditorDoTextoPosLaudo::tbtFonteClick()
{
    bool ok = false;
    const QFont fonte = QFontDialog::getFont(&ok, RichEdit->currentCharFormat().font(), this);
    if (!ok)
        return;
    QTextCharFormat f;
    // Unlike the single-property buttons, this carries the whole font, so the selection also takes
    // the weight, italics and underline chosen in the dialog.
    f.setFont(fonte);
    RichEdit->mergeCurrentCharFormat(f);
}

void TEditorDoTextoPosLaudo::ToolButton1Click()
{
    Dialogos::PedidoDeArquivo p;
    p.titulo = QStringLiteral("Insere uma imagem no laudo");
    p.filtro = QStringLiteral("All (*.jpg *.jpeg *.bmp *.tif *.tiff);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;"
                              "Bitmaps (*.bmp);;TIFF Images (*.tif);;TIFF Images (*.tiff)");
    const std::optional<QString> arquivo = Dialogos::escolherArquivo(p);
    if (!arquivo)
        return;
    const QImage imagem(*arquivo);
    if (imagem.isNull()) {
        Dialogos::Erro(QStringLiteral("Não foi possível abrir a imagem ") + *arquivo);
        return;
    }
    // Straight into the closing text: the physician's clipboard keeps what it held.
    QTextDocument *documento = RichEdit->document();
    QString nome;
    // Finds the first free name, as reusing one would replace the picture already stored under it.
    // With "imagem1" and "imagem2" in the document, the loop stops at "imagem3".
    for (int n = 1; nome.isEmpty() || documento->resource(QTextDocument::ImageResource, QUrl(nome)).isValid(); ++n)
        nome = QStringLiteral("imagem%1").arg(n);
    // Stored before the insertion, so the name in the image format already leads to a picture when
    // the text is laid out.
    documento->addResource(QTextDocument::ImageResource, QUrl(nome), imagem);
    QTextImageFormat formato;
    formato.setName(nome);
    formato.setWidth(imagem.width());
    formato.setHeight(imagem.height());
    RichEdit->textCursor().insertImage(formato);
    emit alterado();
}
