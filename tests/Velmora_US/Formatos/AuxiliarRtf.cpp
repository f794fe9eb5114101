/*
 * Flattens a QTextDocument into lines of text, so that two documents can be compared as strings.
 * descrever starts at the root frame and descreverFrame walks down from there, writing a header
 * for tables and cells and handing each paragraph to paragrafo. That one adds the paragraph's
 * layout and then its runs, with caracteres and cor spelling out the character formats. The other
 * functions are independent shorthands for block texts, test file paths and a small picture.
 */
#include "AuxiliarRtf.h"

#include "FormatosExtras.h"

#include "EspacamentoDeLinhas.h"
#include "LinhaHorizontal.h"
#include "RtfComum.h"
#include "TextoOculto.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

namespace {

// Gives "-" both when the format does not set the brush (`tem` false) and when it sets one that
// paints nothing, so the two cases compare as equal. Otherwise the colour is written as "#rrggbb",
// which leaves its transparency out of the comparison.
QString cor(const QBrush &b, bool tem)
{
    return tem && b.style() != Qt::NoBrush ? b.color().name() : QStringLiteral("-");
}

QString caracteres(const QTextCharFormat &f)
{
    // Kept apart and joined on after the last arg(), so a "%1" inside a link address is not taken
    // for a place to fill in.
    QString extra;
    if (f.hasProperty(RtfComum::kPropriedadeCampo))
        extra += QStringLiteral(" campo:") + f.stringProperty(RtfComum::kPropriedadeCampo);
    if (f.isAnchor())
        extra += QStringLiteral(" link:") + f.anchorHref();
    // A bold italic run in Calibri 11 with blue text reads "Calibri 11pt w700 i va0 fg#000080
    // bg-".
    return QStringLiteral("%1 %2pt w%3%4%5%6 va%7 fg%8 bg%9")
               .arg(f.fontFamilies().toStringList().join(u','))
               .arg(f.fontPointSize())
               .arg(f.fontWeight())
               .arg(f.fontItalic() ? " i" : "")
               .arg(f.fontUnderline() ? " u" : "")
               .arg(f.fontStrikeOut() ? " s" : "")
               .arg(int(f.verticalAlignment()))
               .arg(cor(f.foreground(), f.hasProperty(QTextFormat::ForegroundBrush)))
               .arg(cor(f.background(), f.hasProperty(QTextFormat::BackgroundBrush)))
        + extra;
}

// Builds one line: the block format and its character format first, then list and tab data if
// there are any, then one " | " part for each run in text order.
QString paragrafo(const QTextDocument &doc, const QTextBlock &b)
{
    const QTextBlockFormat f = b.blockFormat();
    // The paragraph's own spacing: the distance its lines are laid out with follows from it.
    const EspacamentoDeLinhas::Espacamento espaco = EspacamentoDeLinhas::espacamento(f);
    QString r = QStringLiteral("P[al%1 li%2 ri%3 fi%4 sb%5 sa%6 lh%7/%8 pb%9] {%10}")
                    .arg(int(f.alignment()))
                    .arg(f.leftMargin())
                    .arg(f.rightMargin())
                    .arg(f.textIndent())
                    .arg(f.topMargin())
                    .arg(f.bottomMargin())
                    .arg(espaco.valor)
                    .arg(espaco.tipo)
                    .arg(int(f.pageBreakPolicy()))
                    .arg(caracteres(b.charFormat()));
    // itemNumber counts from 0, so the first item is written as item1. The label comes next to it,
    // so a wrong marker shows even where style and number agree.
    if (const QTextList *l = b.textList())
        r += QStringLiteral(" LISTA estilo%1 nivel%2 item%3 \"%4\"")
                 .arg(int(l->format().style()))
                 .arg(l->format().indent())
                 .arg(l->itemNumber(b) + 1)
                 .arg(FormatosExtras::rotuloDoItem(b));
    // Positions are scaled by 15 and rounded to whole numbers, which hides tiny floating-point
    // differences: 48 and 48.01 both give 720.
    for (const QTextOption::Tab &t : f.tabPositions())
        r += QStringLiteral(" TAB%1@%2").arg(int(t.type)).arg(qRound(t.position * 15));
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        const QTextCharFormat cf = frag.charFormat();
        // The order of these tests decides how a run is shown: the first kind that matches wins,
        // and only a run that is none of them is written with its text and character format.
        if (cf.isImageFormat()) {
            const QTextImageFormat img = cf.toImageFormat();
            // Bringing every picture to one pixel format makes the hash depend on the pixels and
            // not on how they were stored. At four bytes a pixel the rows have no padding, whose
            // bytes could otherwise change the hash.
            const QImage im = RtfComum::imagem(&doc, img.name()).convertToFormat(QImage::Format_ARGB32);
            const QByteArray bits(reinterpret_cast<const char *>(im.constBits()), im.sizeInBytes());
            // The first size is the one the document displays, the second the picture's own in
            // pixels.
            r += QStringLiteral(" | IMG %1x%2 %3x%4 %5")
                     .arg(img.width())
                     .arg(img.height())
                     .arg(im.width())
                     .arg(im.height())
                     .arg(QString::fromLatin1(QCryptographicHash::hash(bits, QCryptographicHash::Md5).toHex()));
        } else if (LinhaHorizontal::eh(cf)) {
            r += QStringLiteral(" | LINHA %1").arg(LinhaHorizontal::cor(cf).name());
        } else if (TextoOculto::ehOculto(cf)) {
            r += QStringLiteral(" | OCULTO \"%1\" x%2").arg(TextoOculto::texto(cf)).arg(frag.length());
        } else {
            // Both values go into a single arg() call, so a "%2" in the document's text stays as
            // it is.
            r += QStringLiteral(" | \"%1\" {%2}").arg(frag.text(), caracteres(cf));
        }
    }
    return r;
}

// Appends to `linhas` in document order. `recuo` is the indentation, which grows by two spaces for
// each frame that is not a table.
void descreverFrame(const QTextDocument &doc, const QTextFrame *frame, QStringList &linhas, const QString &recuo)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (auto *t = qobject_cast<QTextTable *>(it.currentFrame())) {
            const QTextTableFormat tf = t->format();
            QStringList larguras;
            for (const QTextLength &l : tf.columnWidthConstraints())
                larguras << QStringLiteral("%1:%2").arg(l.type()).arg(l.rawValue());
            linhas << recuo
                    + QStringLiteral("T %1x%2 pad%3 borda%4 larguras[%5]")
                          .arg(t->rows())
                          .arg(t->columns())
                          .arg(tf.cellPadding())
                          .arg(tf.border())
                          .arg(larguras.join(u' '));
            // Goes over grid positions, not distinct cells: a cell merged over two columns is
            // written under both C0,0 and C0,1, with its paragraphs each time.
            for (int r = 0; r < t->rows(); ++r)
                for (int c = 0; c < t->columns(); ++c) {
                    const QTextTableCell cel = t->cellAt(r, c);
                    const QTextTableCellFormat cf = cel.format().toTableCellFormat();
                    linhas << recuo
                            + QStringLiteral("  C%1,%2 bordas %3 %4 %5 %6")
                                  .arg(r)
                                  .arg(c)
                                  .arg(cf.leftBorder())
                                  .arg(cf.topBorder())
                                  .arg(cf.rightBorder())
                                  .arg(cf.bottomBorder());
                    // Only the cell's own paragraphs are written; a table nested in the cell adds
                    // no line.
                    for (auto ci = cel.begin(); !ci.atEnd(); ++ci)
                        if (!ci.currentFrame())
                            linhas << recuo + QStringLiteral("    ") + paragrafo(doc, ci.currentBlock());
                }
        } else if (it.currentFrame()) {
            descreverFrame(doc, it.currentFrame(), linhas, recuo + QStringLiteral("  "));
        } else {
            linhas << recuo + paragrafo(doc, it.currentBlock());
        }
    }
}

} // namespace

QString descrever(const QTextDocument &doc)
{
    QStringList linhas;
    descreverFrame(doc, doc.rootFrame(), linhas, QString());
    return linhas.join(u'\n');
}

QStringList textosDosBlocos(const QTextDocument &doc)
{
    QStringList r;
    // Walks the root frame only, so text inside tables is left out. Any child frame gives
    // "<tabela>", whether or not it is a table.
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
        r << (it.currentFrame() ? QStringLiteral("<tabela>") : it.currentBlock().text());
    return r;
}

QString arquivoDeTeste(const QString &nome)
{
    // VELMORA_TEST_DATA_DIR must be defined as a string literal, since it is joined to "/rtf/" at
    // compile time.
    return QStringLiteral(VELMORA_TEST_DATA_DIR "/rtf/") + nome;
}

QByteArray pngDeUmaCor(int largura, int altura)
{
    QImage imagem(largura, altura, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the fill is what makes the picture the same on every
    // call.
    imagem.fill(Qt::darkBlue);
    QByteArray r;
    QBuffer b(&r);
    b.open(QIODevice::WriteOnly);
    imagem.save(&b, "PNG");
    return r;
}
