#include "GradeDaTabela.h"
#include "FragmentoDaSelecao.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <optional>
#include <vector>

namespace GradeDaTabela {

namespace {

// A cell as the document holds it: the position of its mark (the character before its first
// paragraph, whose format is the cell's) and its spans.
// The character a frame, and each cell of a table, begins with.
constexpr char16_t kInicioDeQuadro = 0xfdd0;

struct Celula {
    int marca = 0;
    int linhas = 1;
    int colunas = 1;
};

// The cells of `tabela` in the document's order, read from their marks: a paragraph of the table
// right after a frame's beginning whose format is of the table itself begins one of its cells (a
// table in a cell has marks of its own).
std::vector<Celula> celulasDe(const QTextTable *tabela)
{
    std::vector<Celula> celulas;
    const QTextDocument *documento = tabela->document();
    const int ultima = tabela->lastPosition();
    for (QTextBlock b = documento->findBlock(tabela->firstPosition()); b.isValid() && b.position() <= ultima; b = b.next()) {
        if (documento->characterAt(b.position() - 1) != QChar(kInicioDeQuadro))
            continue;
        const QTextCharFormat marca = b.charFormat();
        if (documento->objectForFormat(marca) != tabela)
            continue;
        celulas.push_back({b.position() - 1, marca.tableCellRowSpan(), marca.tableCellColumnSpan()});
    }
    return celulas;
}

// The grid the cells make, placed as the text document places them: each at the first place no
// cell before it took, in the order of the rows; `dono` gives each place's cell (-1: none).
struct Grade {
    int linhas = 0;
    int colunas = 0;
    std::vector<int> dono;
    QString defeito;
};

Grade montar(const QTextTable *tabela, const std::vector<Celula> &celulas)
{
    Grade g;
    g.colunas = tabela->format().columns();
    if (g.colunas < 1)
        return g.defeito = QStringLiteral("a tabela tem %1 colunas").arg(g.colunas), g;
    if (celulas.empty())
        return g.defeito = QStringLiteral("a tabela não tem células"), g;
    g.linhas = int((celulas.size() + size_t(g.colunas) - 1) / size_t(g.colunas));
    g.dono.assign(size_t(g.linhas) * size_t(g.colunas), -1);
    size_t lugar = 0;
    for (size_t i = 0; i < celulas.size(); ++i) {
        while (lugar < g.dono.size() && g.dono[lugar] >= 0)
            ++lugar;
        const int r = int(lugar / size_t(g.colunas)), c = int(lugar % size_t(g.colunas));
        const Celula &cel = celulas[i];
        if (cel.linhas < 1 || cel.colunas < 1)
            return g.defeito = QStringLiteral("a célula %1 (linha %2, coluna %3) abrange %4 linhas e %5 colunas")
                                   .arg(i)
                                   .arg(r)
                                   .arg(c)
                                   .arg(cel.linhas)
                                   .arg(cel.colunas),
                   g;
        if (c + cel.colunas > g.colunas)
            return g.defeito = QStringLiteral("a célula %1 (linha %2, coluna %3) abrange %4 colunas, além das %5 da tabela")
                                   .arg(i)
                                   .arg(r)
                                   .arg(c)
                                   .arg(cel.colunas)
                                   .arg(g.colunas),
                   g;
        if (r + cel.linhas > g.linhas) {
            g.linhas = r + cel.linhas;
            g.dono.resize(size_t(g.linhas) * size_t(g.colunas), -1);
        }
        for (int ii = r; ii < r + cel.linhas; ++ii)
            for (int jj = c; jj < c + cel.colunas; ++jj) {
                int &d = g.dono[size_t(ii) * size_t(g.colunas) + size_t(jj)];
                if (d >= 0)
                    return g.defeito = QStringLiteral("as células %1 e %2 cobrem ambas a linha %3, coluna %4").arg(d).arg(i).arg(ii).arg(jj), g;
                d = int(i);
            }
    }
    if (const auto vazio = std::find(g.dono.cbegin(), g.dono.cend(), -1); vazio != g.dono.cend()) {
        const auto lugarVazio = size_t(vazio - g.dono.cbegin());
        g.defeito = QStringLiteral("nenhuma célula cobre a linha %1, coluna %2 (de %3 linhas e %4 colunas)")
                        .arg(lugarVazio / size_t(g.colunas))
                        .arg(lugarVazio % size_t(g.colunas))
                        .arg(g.linhas)
                        .arg(g.colunas);
    }
    return g;
}

// Sets the rows or the columns a cell spans, by its mark (QTextTableCell::setFormat keeps them).
void definirExtensao(QTextDocument *documento, int marca, int linhas, int colunas)
{
    QTextCursor c(documento);
    c.setPosition(marca + 1);
    QTextCharFormat f = c.blockCharFormat();
    if (f.tableCellRowSpan() == linhas && f.tableCellColumnSpan() == colunas)
        return;
    f.setTableCellRowSpan(linhas);
    f.setTableCellColumnSpan(colunas);
    c.setBlockCharFormat(f);
}

// The distinct cells that cover the places of rows [r0, r1) and columns [c0, c1), each once.
std::vector<QTextTableCell> celulasEm(const QTextTable *tabela, int r0, int r1, int c0, int c1)
{
    std::vector<QTextTableCell> r;
    for (int i = r0; i < r1; ++i)
        for (int j = c0; j < c1; ++j) {
            const QTextTableCell c = tabela->cellAt(i, j);
            if (c.isValid() && std::none_of(r.cbegin(), r.cend(), [&](const QTextTableCell &o) { return o == c; }))
                r.push_back(c);
        }
    return r;
}

void definirLinhasRepetidas(QTextTable *tabela, int repetidas)
{
    QTextTableFormat f = tabela->format();
    if (f.headerRowCount() == repetidas)
        return;
    f.setHeaderRowCount(repetidas);
    tabela->setFormat(f);
}

void tabelasEm(const QTextFrame *quadro, QList<QTextTable *> &tabelas)
{
    for (QTextFrame *filho : quadro->childFrames()) {
        if (auto *t = qobject_cast<QTextTable *>(filho))
            tabelas.append(t);
        tabelasEm(filho, tabelas);
    }
}

// A cell put in beside `vizinha` keeps the room around its text and the borders that `vizinha`
// keeps: the text document gives a row or a column put in at the table's end none of its own, and
// one put in inside the first cell's of the row or column it goes before.
void comoAVizinha(QTextTableCell nova, const QTextTableCell &vizinha)
{
    if (!vizinha.isValid())
        return;
    const QTextCharFormat de = vizinha.format();
    QTextCharFormat f = nova.format();
    bool muda = false;
    for (const auto lado :
         {QTextFormat::TableCellTopPadding, QTextFormat::TableCellLeftPadding, QTextFormat::TableCellBottomPadding,
          QTextFormat::TableCellRightPadding, QTextFormat::TableCellTopBorder, QTextFormat::TableCellLeftBorder, QTextFormat::TableCellBottomBorder,
          QTextFormat::TableCellRightBorder, QTextFormat::TableCellTopBorderStyle, QTextFormat::TableCellLeftBorderStyle,
          QTextFormat::TableCellBottomBorderStyle, QTextFormat::TableCellRightBorderStyle, QTextFormat::TableCellTopBorderBrush,
          QTextFormat::TableCellLeftBorderBrush, QTextFormat::TableCellBottomBorderBrush, QTextFormat::TableCellRightBorderBrush}) {
        if (de.property(lado) == f.property(lado))
            continue;
        if (de.hasProperty(lado))
            f.setProperty(lado, de.property(lado));
        else
            f.clearProperty(lado);
        muda = true;
    }
    if (muda)
        nova.setFormat(f);
}

// The text of a cell taken out of it, to be put in elsewhere: its paragraphs (fragmentoDaSelecao: a
// first paragraph that is an item of a list is its letters, with no paragraph of the list's put
// before them), and its first paragraph's formats and list, which the paragraph it goes into takes
// where that is a paragraph of its own.
struct TextoDaCelula {
    QTextDocumentFragment fragmento;
    QTextBlockFormat formato;
    std::optional<QTextListFormat> lista;
};

// Takes the text of `celula` out of it; none where it has none.
std::optional<TextoDaCelula> tirarTexto(const QTextTableCell &celula)
{
    if (celula.firstPosition() == celula.lastPosition())
        return std::nullopt;
    QTextCursor texto = celula.firstCursorPosition();
    const QTextBlock primeiro = texto.block();
    TextoDaCelula r{{}, primeiro.blockFormat(), primeiro.textList() ? std::optional(primeiro.textList()->format()) : std::nullopt};
    r.formato.clearProperty(QTextFormat::ObjectIndex);
    texto.setPosition(celula.lastPosition(), QTextCursor::KeepAnchor);
    r.fragmento = fragmentoDaSelecao(texto);
    texto.removeSelectedText();
    return r;
}

// Gives the paragraph at `cursor`, where the text `texto` of a cell began a paragraph of its own,
// that text's first paragraph's formats and list: the list of the paragraph after it in the cell
// `celula` where it is of the same kind (the rest of the list came with it), or one of its own.
void darOPrimeiroParagrafo(QTextCursor cursor, const TextoDaCelula &texto, const QTextTableCell &celula)
{
    const QTextBlock seguinte = cursor.block().next();
    QTextList *daMesma = texto.lista && seguinte.isValid() && seguinte.position() <= celula.lastPosition() && seguinte.textList()
            && seguinte.textList()->format() == *texto.lista
        ? seguinte.textList()
        : nullptr;
    QTextBlockFormat f = texto.formato;
    if (daMesma)
        f.setObjectIndex(daMesma->objectIndex());
    cursor.setBlockFormat(f);
    if (texto.lista && !daMesma)
        cursor.createList(*texto.lista);
}

} // namespace

QTextDocumentFragment comAsLinhasQueTem(const QTextDocumentFragment &fragmento)
{
    // Laid in a document of its own, each table's grid is made from its cells.
    QTextDocument documento;
    QTextCursor(&documento).insertFragment(fragmento);
    QList<QTextTable *> tabelas;
    tabelasEm(documento.rootFrame(), tabelas);
    bool mudou = false;
    for (QTextTable *t : std::as_const(tabelas))
        if (t->format().headerRowCount() > t->rows()) {
            definirLinhasRepetidas(t, t->rows());
            mudou = true;
        }
    return mudou ? QTextDocumentFragment(&documento) : fragmento;
}

QString defeito(const QTextTable *tabela)
{
    const std::vector<Celula> celulas = celulasDe(tabela);
    const Grade g = montar(tabela, celulas);
    if (!g.defeito.isEmpty())
        return g.defeito;
    if (const int repetidas = tabela->format().headerRowCount(); repetidas > g.linhas)
        return QStringLiteral("%1 linhas repetidas no alto de cada página numa tabela de %2 linhas").arg(repetidas).arg(g.linhas);
    // The grid the text document keeps, which it lays the table out by, is the one the cells make.
    if (tabela->rows() != g.linhas || tabela->columns() != g.colunas)
        return QStringLiteral("a grade guardada tem %1 linhas e %2 colunas, as células fazem %3 e %4")
            .arg(tabela->rows())
            .arg(tabela->columns())
            .arg(g.linhas)
            .arg(g.colunas);
    for (int r = 0; r < g.linhas; ++r)
        for (int c = 0; c < g.colunas; ++c) {
            const QTextTableCell celula = tabela->cellAt(r, c);
            const Celula &dona = celulas[size_t(g.dono[size_t(r) * size_t(g.colunas) + size_t(c)])];
            if (!celula.isValid() || celula.firstPosition() != dona.marca + 1)
                return QStringLiteral("a grade guardada põe na linha %1, coluna %2 outra célula que a que a cobre").arg(r).arg(c);
        }
    return {};
}

QString defeitoNoDocumento(const QTextDocument *documento)
{
    QList<QTextTable *> tabelas;
    tabelasEm(documento->rootFrame(), tabelas);
    for (const QTextTable *t : std::as_const(tabelas))
        if (const QString d = defeito(t); !d.isEmpty())
            return QStringLiteral("a tabela em %1: %2").arg(t->firstPosition()).arg(d);
    return {};
}

void removerLinhas(QTextTable *tabela, int linha, int linhas)
{
    const int total = tabela->rows();
    linha = qBound(0, linha, total);
    linhas = qMin(linhas, total - linha);
    if (linhas <= 0)
        return;
    if (linha == 0 && linhas == total) {
        tabela->removeRows(0, total);
        return;
    }
    QTextDocument *documento = tabela->document();
    const int fim = linha + linhas;
    const int repetidas = tabela->format().headerRowCount();
    // A cell that begins among the removed rows and reaches past them would keep its mark among
    // theirs, before the marks of the cells left of it in the first row kept: the text document
    // would give it the first place of that row. It is split where the removed rows end, its text
    // moved to its part below them, and that part merged again once the rows are gone.
    struct Resto {
        int coluna, linhas, colunas;
    };
    QList<Resto> restos;
    for (const QTextTableCell &c : celulasEm(tabela, linha, fim, 0, tabela->columns()))
        if (c.row() >= linha && c.row() + c.rowSpan() > fim)
            restos.append({c.column(), c.row() + c.rowSpan() - fim, c.columnSpan()});
    for (const Resto &r : std::as_const(restos)) {
        const QTextTableCell alta = tabela->cellAt(fim, r.coluna);
        const int inicio = alta.row();
        tabela->splitCell(inicio, r.coluna, fim - inicio, r.colunas);
        const std::optional<TextoDaCelula> texto = tirarTexto(tabela->cellAt(inicio, r.coluna));
        if (!texto)
            continue;
        QTextCursor abaixo = tabela->cellAt(fim, r.coluna).firstCursorPosition();
        abaixo.insertFragment(texto->fragmento);
        darOPrimeiroParagrafo(tabela->cellAt(fim, r.coluna).firstCursorPosition(), *texto, tabela->cellAt(fim, r.coluna));
    }
    // The text document takes one row off each cell it meets that spans more, and removes the one
    // that spans one: each is given beforehand the span that leaves it what the removal means (it
    // goes where the removed rows hold it whole).
    bool algumaVai = false;
    for (const QTextTableCell &c : celulasEm(tabela, linha, fim, 0, tabela->columns())) {
        const int dentro = qMin(c.row() + c.rowSpan(), fim) - qMax(c.row(), linha);
        const int ficam = c.rowSpan() - dentro;
        algumaVai = algumaVai || ficam == 0;
        definirExtensao(documento, c.firstPosition() - 1, ficam == 0 ? 1 : ficam + 1, c.columnSpan());
    }
    tabela->removeRows(linha, linhas);
    // No cell went: the text document keeps the grid it had, which only a cell added or removed
    // makes again. A row added at the end and removed does.
    if (!algumaVai) {
        tabela->insertRows(tabela->rows(), 1);
        tabela->removeRows(tabela->rows() - 1, 1);
    }
    for (const Resto &r : std::as_const(restos))
        tabela->mergeCells(linha, r.coluna, r.linhas, r.colunas);
    if (repetidas > linha)
        definirLinhasRepetidas(tabela, qMin(repetidas, linha) + qMax(0, repetidas - fim));
}

void removerColunas(QTextTable *tabela, int coluna, int colunas)
{
    const int total = tabela->columns();
    coluna = qBound(0, coluna, total);
    colunas = qMin(colunas, total - coluna);
    if (colunas <= 0)
        return;
    if (coluna == 0 && colunas == total) {
        tabela->removeColumns(0, total);
        return;
    }
    QTextDocument *documento = tabela->document();
    const int fim = coluna + colunas;
    // A row of cells of their own at the end, one in each removed column, which go with them: the
    // grid is made again whatever else goes. It is removed afterwards.
    tabela->insertRows(tabela->rows(), 1);
    const int linhas = tabela->rows();
    // The text document takes a column off a cell that spans more each time it meets it in a
    // removed place (once for each of its rows in each removed column), and removes one that spans
    // one: each is given beforehand the span that leaves it what the removal means.
    for (const QTextTableCell &c : celulasEm(tabela, 0, linhas - 1, coluna, fim)) {
        const int dentro = qMin(c.column() + c.columnSpan(), fim) - qMax(c.column(), coluna);
        const int ficam = c.columnSpan() - dentro;
        definirExtensao(documento, c.firstPosition() - 1, c.rowSpan(), ficam == 0 ? 1 : ficam + dentro * c.rowSpan());
    }
    tabela->removeColumns(coluna, colunas);
    tabela->removeRows(tabela->rows() - 1, 1);
}

void inserirLinhas(QTextTable *tabela, int linha, int linhas, int vizinha)
{
    if (linhas <= 0)
        return;
    linha = qBound(0, linha, tabela->rows());
    if (vizinha < 0 || vizinha >= tabela->rows())
        vizinha = linha > 0 ? linha - 1 : linha;
    const int repetidas = tabela->format().headerRowCount();
    tabela->insertRows(linha, linhas);
    if (linha < repetidas)
        definirLinhasRepetidas(tabela, repetidas + linhas);
    // The neighbour's row, where the rows put in left it.
    if (vizinha >= linha)
        vizinha += linhas;
    for (int r = linha; r < linha + linhas; ++r)
        for (int c = 0; c < tabela->columns(); ++c)
            if (const QTextTableCell nova = tabela->cellAt(r, c); nova.row() == r && nova.column() == c)
                comoAVizinha(nova, tabela->cellAt(vizinha, c));
}

void inserirColunas(QTextTable *tabela, int coluna, int colunas, int vizinha)
{
    if (colunas <= 0)
        return;
    coluna = qBound(0, coluna, tabela->columns());
    if (vizinha < 0 || vizinha >= tabela->columns())
        vizinha = coluna > 0 ? coluna - 1 : coluna;
    // Each cell that covers more rows is split into its first row and cells of their own in the
    // others (empty: its text stays in the first), the columns put in, and the cell merged again
    // over its rows, wider by them where it reached across the place.
    struct Alta {
        int linha, coluna, linhas, colunas;
    };
    QList<Alta> altas;
    for (int r = 0; r < tabela->rows(); ++r)
        for (int c = 0; c < tabela->columns(); ++c)
            if (const QTextTableCell celula = tabela->cellAt(r, c); celula.row() == r && celula.column() == c && celula.rowSpan() > 1)
                altas.append({r, c, celula.rowSpan(), celula.columnSpan()});
    for (const Alta &a : std::as_const(altas))
        tabela->splitCell(a.linha, a.coluna, 1, a.colunas);
    tabela->insertColumns(coluna, colunas);
    for (const Alta &a : std::as_const(altas)) {
        const bool atravessa = a.coluna < coluna && a.coluna + a.colunas > coluna;
        tabela->mergeCells(a.linha, a.coluna >= coluna ? a.coluna + colunas : a.coluna, a.linhas, a.colunas + (atravessa ? colunas : 0));
    }
    // The neighbour's column, where the columns put in left it.
    if (vizinha >= coluna)
        vizinha += colunas;
    for (int r = 0; r < tabela->rows(); ++r)
        for (int c = coluna; c < coluna + colunas; ++c)
            if (const QTextTableCell nova = tabela->cellAt(r, c); nova.row() == r && nova.column() == c)
                comoAVizinha(nova, tabela->cellAt(r, vizinha));
}

void mesclarCelulas(QTextTable *tabela, const QTextCursor &selecao)
{
    const QTextCursor inteiras = celulasInteiras(selecao);
    if (!inteiras.hasComplexSelection())
        return;
    int linha = 0, linhas = 0, coluna = 0, colunas = 0;
    inteiras.selectedTableCells(&linha, &linhas, &coluna, &colunas);
    // The other cells by where they begin, in the order of the rows.
    QList<std::pair<int, int>> outras;
    for (int r = linha; r < linha + linhas; ++r)
        for (int c = coluna; c < coluna + colunas; ++c)
            if (const QTextTableCell celula = tabela->cellAt(r, c); celula.row() == r && celula.column() == c && (r != linha || c != coluna))
                outras.append({r, c});
    int linhaDaUltima = -1;
    for (const auto &[r, c] : std::as_const(outras)) {
        const std::optional<TextoDaCelula> texto = tirarTexto(tabela->cellAt(r, c));
        if (!texto)
            continue;
        QTextCursor fim = tabela->cellAt(linha, coluna).lastCursorPosition();
        const bool proprio = r != linha && r != linhaDaUltima;
        if (proprio)
            fim.insertBlock();
        else
            fim.insertText(QStringLiteral(" "));
        const int onde = fim.position();
        fim.insertFragment(texto->fragmento);
        if (proprio) {
            QTextCursor paragrafo(tabela->document());
            paragrafo.setPosition(onde);
            darOPrimeiroParagrafo(paragrafo, *texto, tabela->cellAt(linha, coluna));
        }
        linhaDaUltima = r;
    }
    tabela->mergeCells(linha, coluna, linhas, colunas);
}

QTextCursor celulasInteiras(const QTextCursor &cursor)
{
    const QTextTable *tabela = cursor.currentTable();
    if (!tabela || !cursor.hasComplexSelection())
        return cursor;
    int linha = 0, linhas = 0, coluna = 0, colunas = 0;
    cursor.selectedTableCells(&linha, &linhas, &coluna, &colunas);
    int r0 = linha, r1 = linha + linhas - 1, c0 = coluna, c1 = coluna + colunas - 1;
    // Each cell of the rectangle within it whole, until none reaches out of it.
    for (bool cresceu = true; cresceu;) {
        cresceu = false;
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                const QTextTableCell celula = tabela->cellAt(r, c);
                if (!celula.isValid() || celula.row() < 0)
                    continue;
                const int nr0 = qMin(r0, celula.row()), nr1 = qMax(r1, celula.row() + celula.rowSpan() - 1);
                const int nc0 = qMin(c0, celula.column()), nc1 = qMax(c1, celula.column() + celula.columnSpan() - 1);
                cresceu = cresceu || nr0 != r0 || nr1 != r1 || nc0 != c0 || nc1 != c1;
                r0 = nr0, r1 = nr1, c0 = nc0, c1 = nc1;
            }
    }
    if (r0 == linha && r1 == linha + linhas - 1 && c0 == coluna && c1 == coluna + colunas - 1)
        return cursor;
    QTextCursor r(cursor.document());
    r.setPosition(tabela->cellAt(r0, c0).firstPosition());
    r.setPosition(tabela->cellAt(r1, c1).firstPosition(), QTextCursor::KeepAnchor);
    return r;
}

} // namespace GradeDaTabela
