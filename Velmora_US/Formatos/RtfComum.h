#pragma once
// Small pieces that the RTF reader and writer share: the Windows-1252 table, the document
// properties they agree on and the picture resources of a document.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QList>
#include <QTextBlock>
#include <QTextFormat>
#include <QUrl>

#include <functional>
#include <optional>

class QTextDocument;
class QTextTableCell;

namespace RtfComum {

// Windows-1252 byte to character, and back (-1 when the code page lacks the character).
QChar deCp1252(int byte);
int paraCp1252(QChar c);

// A character of Adobe's Symbol encoding (a byte from 0x20, or Word's U+F020 to U+F0FF) as
// Unicode; a null character for none.
QChar deSymbol(int codigo);
// Whether `familia` is the Symbol font, and a text in it as the characters it draws.
bool ehFonteDeSimbolos(const QString &familia);
QString textoDeSymbol(const QString &texto);
// The character that code `codigo` draws in font `fonte` (Word's "w:sym"): through the Symbol
// encoding for the Symbol font, else the code itself. Empty for a code that is no character.
QString caractereDeFonte(const QString &fonte, int codigo);
// The character a SYMBOL field stands for (SYMBOL 179 \f "Symbol"); empty when the
// instruction is no SYMBOL field or names no character.
QString caractereDoCampoSymbol(QStringView instrucao);

// Table property: the row's left edge in twips ("\trleft"), kept so that the table is written
// back as it was read; it does not move the table on screen.
constexpr int kPropriedadeRecuoDaTabela = QTextFormat::UserProperty + 2;

// Character property of a field's result: the field's instruction ("PAGE", "NUMPAGES"). Page
// fields stay live: the page view and the printer put each page's number in their place.
constexpr int kPropriedadeCampo = QTextFormat::UserProperty + 3;

// Character property: the names among the character's anchor names that are bookmarks of a
// point (an insertion point, no text inside) just before it, not of the character itself. The
// names stay among the anchor names, so that links find them; writers write them as points.
constexpr int kPropriedadeMarcadoresPontuais = QTextFormat::UserProperty + 6;
inline QStringList marcadoresPontuais(const QTextFormat &f)
{
    return f.property(kPropriedadeMarcadoresPontuais).toStringList();
}

// Whether `bloco` is the empty paragraph a document keeps before the table it begins with: the
// layout hides it on the table's border (the document takes no line for it), so the writers leave
// it out; written, other word processors would give it a line (a letterhead in a table would grow
// a line taller and push the first page's text down). An item of a list is written.
bool paragrafoAntesDaTabelaInicial(const QTextBlock &bloco);

// Whether the cell begins with the empty paragraph the document keeps before a table that opens
// the cell (no cell begins with a table in the document model): the writers leave it out, so the
// table opens the cell in the file as it does in the editor. An item of a list is written.
bool paragrafoAntesDaTabelaNaCelula(const QTextTableCell &celula);

// Cell edges closer than this (in twips) are one column edge to the reader: writers round the
// widths of the cells of a row apart. A column no wider than it does not come back from a file.
constexpr int kFolgaDaBorda = 30;

// The farthest a cell's edge lies from the page's text (in twips) in a file the reader keeps as
// it is: one farther is read at this distance.
constexpr int kBordaMaxima = 31680 * 4;

// Where a table's first cell edge lies from the page's text, in twips, as the writers write it:
// the indent its rows had in the file, else its cells' padding reaching into the margin.
int recuoDaTabela(const QTextTableFormat &formato);

// The widths of a table's columns in twips: fixed widths as they are, percentages of `larguraUtil`
// (twips), and the columns without a width share what is left (never under a quarter inch).
QList<int> largurasDasColunas(const QTextTableFormat &formato, int colunas, int larguraUtil);

// One side of a table cell's border: its width in document pixels (0 for no line) and its colour.
// The sides go top, left, bottom, right (FormatosExtras::LadoDaBorda); a line the format gives
// no colour is black.
struct BordaDaCelula {
    qreal largura = 0;
    QColor cor = Qt::black;
};
BordaDaCelula bordaDaCelula(const QTextTableCellFormat &formato, int lado);
// Sets the four sides: each as wide and of the colour given, solid, or no line where the width is 0.
void definirBordasDaCelula(QTextTableCellFormat &formato, const BordaDaCelula (&lados)[4]);

// The room a table cell keeps around its text on each side (top, left, bottom, right, as
// FormatosExtras::LadoDaBorda), in twips from 0 to 1440: the cell's own, else the table's padding,
// as the layout takes them. The writers write the table's first cell's as the table's own, and
// the four sides of each cell that differs from it on any side.
struct MargensDaCelula {
    int lados[4] = {0, 0, 0, 0};
    bool operator==(const MargensDaCelula &) const = default;
};
MargensDaCelula margensDaCelula(const QTextTableFormat &tabela, const QTextTableCellFormat &celula);

// The bytes of a picture of the document and their kind ("png" or "jpeg"): the file's own bytes
// where the document keeps them (a picture read at its own size), else the picture as PNG. Empty
// when the document has no such picture.
QByteArray dadosDaImagem(const QTextDocument *documento, const QString &nome, QByteArray *tipo);
// The side a picture floats at (QTextCursor::insertImage with a position), InFlow for a picture
// in the line.
QTextFrameFormat::Position ladoDaImagem(const QTextDocument *documento, const QTextImageFormat &imagem);
// Where a document keeps the file bytes of picture `nome` (a document keeps one resource per
// address, whatever its type, so the bytes need an address of their own; its scheme names no file).
QUrl enderecoDoOriginal(const QString &nome);
QImage imagem(const QTextDocument *documento, const QString &nome);

// The text after a list's numbers: the list's own, or "." where it names none (as the list shows it).
inline QString sufixoDaLista(const QTextFormat &formatoDaLista)
{
    return formatoDaLista.hasProperty(QTextFormat::ListNumberSuffix) ? formatoDaLista.stringProperty(QTextFormat::ListNumberSuffix)
                                                                     : QStringLiteral(".");
}

// A list level's text as RTF ("\leveltext" with "\levelnumbers") and DOCX ("w:lvlText") give it:
// the texts around the numbers it shows and, for each number, the level (0 to 8) whose number it
// is ("%1.%2." is "", "." and "." around the numbers of levels 0 and 1).
struct TextoDoNivel {
    QStringList textos = {QString()}; // one more than the numbers
    QList<int> niveis;
};
// The label of an item of level `nivel` around the level's own number: the text before it, the
// numbers of the levels above in their places as `rotuloAcima` gives each one ("%1.%2." under the
// third item of level 0 is "3." before and "." after), and the text after it. False where the
// text does not show the level's own number.
bool textoAoRedorDoNumero(const TextoDoNivel &texto, int nivel, const std::function<QString(int)> &rotuloAcima, QString *antes, QString *depois);
// Number `n` (from 1) as a list of `estilo` counts it: "3", "c", "C", "iii", "III"; empty for a
// bullet.
QString numeroNoEstilo(QTextListFormat::Style estilo, int n);
// The number a label shows in `estilo` ("iv" is 4 in lower roman), the inverse of numeroNoEstilo;
// none for a text that is no number of the style.
std::optional<int> valorNoEstilo(QTextListFormat::Style estilo, QStringView numero);

// How one kind of notes (footnotes, endnotes) is numbered: in a list style, or in Chicago's
// symbols ("*", "†", "‡", "§", then doubled), from its first number.
struct NumeracaoDeNotas {
    QTextListFormat::Style estilo = QTextListFormat::ListDecimal;
    bool simbolos = false;
    int inicio = 1;
    // The mark of the `n`-th note (from 1).
    QString marca(int n) const;
};
// As word processors number notes where the document says nothing: footnotes in arabic numbers,
// endnotes in lower roman ones.
// clang-format off
inline NumeracaoDeNotas numeracaoDasNotasDeRodape() { return {}; }
inline NumeracaoDeNotas numeracaoDasNotasDeFim() { return {QTextListFormat::ListLowerRoman, false, 1}; }

// The kind of picture held in the bytes: "png", "jpeg" or empty.
QByteArray tipoDaImagem(const QByteArray &dados);
// clang-format on

} // namespace RtfComum
