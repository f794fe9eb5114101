#pragma once
// Character and paragraph formats that the document model has no property of its own for, kept
// on the formats so that a document read from RTF or DOCX writes them back: double underline,
// paragraph borders and the leaders of tab stops. Paragraph shading, small caps, all caps and
// letter spacing are the model's own (background, capitalization, letter spacing).

#include <QColor>
#include <QString>
#include <QTextFormat>

class QTextBlock;
class QTextCursor;
class QTextDocument;
class QTextList;

namespace FormatosExtras {

// Character: the underline is double (the model draws it single).
constexpr int kPropriedadeSublinhadoDuplo = QTextFormat::UserProperty + 40;
// Paragraph: its borders, as bordasComoTexto writes them.
constexpr int kPropriedadeBordas = QTextFormat::UserProperty + 41;
// Paragraph: one character per tab stop, in the order of the tab positions, naming its leader
// (see Guia); the property is absent when no stop has a leader.
constexpr int kPropriedadeGuias = QTextFormat::UserProperty + 42;

enum class EstiloDeBorda { Nenhum, Simples, Dupla, Pontilhada, Tracejada, Grossa };

struct Borda {
    EstiloDeBorda estilo = EstiloDeBorda::Nenhum;
    int largura = 0; // twips
    QColor cor; // invalid: automatic
    bool operator==(const Borda &) const = default;
    bool ativa() const { return estilo != EstiloDeBorda::Nenhum; }
};

// The four sides of a paragraph, in this order, and the distance from text to border (twips).
enum LadoDaBorda { Cima, Esquerda, Baixo, Direita };
struct Bordas {
    Borda lados[4];
    int espaco = 0;
    bool operator==(const Bordas &) const = default;
    bool vazia() const;
};

Bordas bordas(const QTextFormat &formato);
void definirBordas(QTextFormat &formato, const Bordas &bordas);

// Leaders of tab stops: '.' dots, '-' hyphens, '_' underline, '=' thick line, 'm' middle dots,
// ' ' none.
inline constexpr char16_t kSemGuia = u' ';
QString guias(const QTextFormat &formato);
void definirGuias(QTextFormat &formato, const QString &guias);

// Table: one the program's reports write themselves, laid out by the report for the editor's page
// (its rows may reach a little past the text, as they always did): fitted to no page's text. The
// RTF writer marks it ("{\*\velmoratabela}" in its rows, which other readers skip) and the reader
// reads the mark back.
constexpr int kPropriedadeTabelaDoPrograma = QTextFormat::UserProperty + 65;

// Tab stops: RTF and DOCX measure them from the page's margin, the layout from the paragraph's
// indent (`recuo`, the left margin of its lines); and the layout keeps each line a little narrower
// than the text between the margins (room for the caret), so that a right tab at the text's edge,
// as tables of contents have it, would send what follows it to a line of its own. The readers give
// the layout each stop from the indent, a right one a pixel in; the writers write each stop as it
// was read.
constexpr double kRecuoDaTabulacaoADireita = 1.0;
void tabulacoesParaOLayout(QTextBlockFormat &formato, double recuo);
QList<QTextOption::Tab> tabulacoesDoArquivo(const QTextBlockFormat &formato, double recuo);

bool sublinhadoDuplo(const QTextFormat &formato);

// Picture: anchored at the middle of the column (Word's and LibreOffice's centred floating
// picture); the editor shows it centred on a line of its own, and the writers anchor it so again.
constexpr int kPropriedadeImagemCentrada = QTextFormat::UserProperty + 62;
// Picture: anchored at the right of the column with the lines beside it kept free (LibreOffice's
// "Right" with no wrap, Word's "Top and bottom"); the editor shows it at the right on a line of its
// own, and the writers anchor it so again.
constexpr int kPropriedadeImagemADireita = QTextFormat::UserProperty + 64;
// Puts each centred or right anchored picture of `documento` on a paragraph of its own, centred or
// at the right: a paragraph that holds nothing else is aligned so; one with text gets its pictures
// in a new paragraph before it. After a reading, where the pictures were met.
void alinharImagensAncoradas(QTextDocument *documento);

// List: the number of its first item where it is not 1 (a list that starts at 4). The layout
// numbers every list from 1, so the items of such a list carry the block list style "undefined",
// which keeps the layout from drawing their labels, and DesenhoDePagina draws them (rotuloDoItem)
// in their place; an item that carries it in any list has its label drawn so.
constexpr int kPropriedadeInicioDaLista = QTextFormat::UserProperty + 63;
// The number of the list's first item: 1 for a list of bullets, whatever number it carries.
int inicioDaLista(const QTextListFormat &formato);
// Sets the first number of `lista` and marks its items as above (a list that starts at 1 again
// leaves its items' labels to the layout).
void definirInicioDaLista(QTextList *lista, int inicio);
// Puts `bloco` in `lista`, its label drawn as those of the list's other items (from another list,
// it leaves that one).
void incluirNaLista(QTextList *lista, const QTextBlock &bloco);
// Whether lists of formats `a` and `b` are of one kind and level, as a word processor tells the list
// an item goes on: their labels alike (bullets, or numbers of one style with the same text around
// them) at the same level, whatever number each begins at.
bool mesmaEspecieDeLista(const QTextListFormat &a, const QTextListFormat &b);
// List item: the left indent of each level of a list in the files (twips), its items' own left
// margin (which may be less than nothing) beside it. The page shows an item at its level's indent
// and its own, the writers write the two as its left indent ("\li", "w:ind") and the readers read
// back as its own what a file gives beyond its level's: one quantity.
constexpr int kRecuoPorNivel = 720;
// The indent of level `nivel` (1 the first, as QTextListFormat::indent counts).
constexpr int recuoDoNivel(int nivel)
{
    return kRecuoPorNivel * nivel;
}

// Whether the label of the list item `bloco` is drawn by DesenhoDePagina instead of the layout.
bool rotuloDesenhadoAParte(const QTextBlock &bloco);
// The label of the list item `bloco` as the editor shows it ("4.", "c)", "II.1."); a bullet's
// character for a bullet, empty outside a list.
QString rotuloDoItem(const QTextBlock &bloco);

// Sets the mark of the paragraph at `cursor` (its character format, as
// QTextCursor::setBlockCharFormat does). The mark of a cell's first paragraph is the cell's own
// format too (its spans, padding, borders, shading and alignment), which it keeps: set whole, a
// merged cell would lose its span and leave a hole in its table's grid that no cell fills, which the
// layout and every walk of the cell's paragraphs run past. The readers and the editor set every mark
// of a paragraph that may begin a cell through this.
void definirMarcaDoParagrafo(QTextCursor &cursor, const QTextCharFormat &marca);

} // namespace FormatosExtras
