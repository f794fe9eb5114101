#include "SecoesDoDocumento.h"

#include "FormatosExtras.h"
#include "LimitesDeLeitura.h"
#include "RtfComum.h"
#include "PercursoDoQuadro.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <cmath>

namespace SecoesDoDocumento {

namespace {

QString palavrasDaPagina(const ModeloDePagina &pagina)
{
    ModeloDePagina medidas = pagina;
    medidas.limparBlocos();
    return medidas.palavrasRtf();
}

// A thing of the body: a paragraph, or a frame (a table, a section) from its start to its end
// mark.
struct Item {
    int inicio;
    int fim;
    bool quadro;
};

QList<Item> itensDoCorpo(const QTextDocument *documento)
{
    QList<Item> r;
    for (auto it = documento->rootFrame()->begin(); PercursoDoQuadro::dentroDe(it, documento->rootFrame()->lastPosition()); ++it) {
        if (const QTextFrame *quadro = it.currentFrame())
            r.append({quadro->firstPosition() - 1, quadro->lastPosition(), true});
        else
            r.append({it.currentBlock().position(), it.currentBlock().position() + it.currentBlock().length() - 1, false});
    }
    return r;
}

// Takes `quebra` out of the paragraph `item`, when it is a paragraph.
void tirarQuebra(QTextDocument *documento, const Item &item, QTextFormat::PageBreakFlag quebra)
{
    const QTextBlock bloco = documento->findBlock(item.inicio);
    if (item.quadro || !bloco.isValid() || !(bloco.blockFormat().pageBreakPolicy() & quebra))
        return;
    QTextBlockFormat f = bloco.blockFormat();
    f.setPageBreakPolicy(f.pageBreakPolicy() & ~quebra);
    QTextCursor(bloco).setBlockFormat(f);
}

// The formats of a paragraph, to give back to it when the frame's marks took them.
struct Formatos {
    bool paragrafo = false;
    QTextBlockFormat bloco;
    QTextCharFormat caracteres;
};

Formatos formatosEm(const QTextDocument *documento, const Item &item)
{
    const QTextBlock b = documento->findBlock(item.inicio);
    if (item.quadro || !b.isValid())
        return {};
    return {true, b.blockFormat(), b.charFormat()};
}

void devolver(const QTextBlock &bloco, const Formatos &f)
{
    if (!f.paragrafo || !bloco.isValid())
        return;
    QTextCursor c(bloco);
    c.setBlockFormat(f.bloco);
    FormatosExtras::definirMarcaDoParagrafo(c, f.caracteres);
}

// Puts the body's things from `inicio` to `fim` in a frame of `formatoDoQuadro`, between
// `anterior` (none at the document's start) and `seguinte`. Qt places a frame's start and end
// marks beside the paragraph marks of the text around them and gives the paragraphs they begin a
// blank format: the marks take the place of the paragraph marks, and the paragraph before the
// frame, the first paragraph in it and the one after it get their own formats back. (A frame
// starts and ends with a paragraph: one that starts or ends with a table has an empty one there,
// which the layout gives no height.)
void emQuadro(QTextDocument *documento, const Item *anterior, const Item &inicio, const Item &fim, const Item &seguinte,
              const QTextFrameFormat &formatoDoQuadro)
{
    const Formatos antesDoQuadro = anterior ? formatosEm(documento, *anterior) : Formatos();
    const Formatos primeiro = formatosEm(documento, inicio);
    const Formatos depoisDoQuadro = formatosEm(documento, seguinte);
    QTextCursor selecao(documento);
    selecao.setPosition(inicio.inicio);
    selecao.setPosition(fim.fim, QTextCursor::KeepAnchor);
    QTextFrame *quadro = selecao.insertFrame(formatoDoQuadro);
    if (!quadro)
        return;
    // After the end mark: the paragraph mark of the text before it, now an empty paragraph.
    const int depois = quadro->lastPosition() + 1;
    if (const QTextBlock vazio = documento->findBlock(depois); vazio.position() == depois && vazio.length() == 1 && vazio.next().isValid()
        && documento->characterAt(depois) == QChar::ParagraphSeparator && documento->frameAt(vazio.next().position()) == documento->rootFrame()) {
        QTextCursor(vazio).deleteChar();
    }
    devolver(documento->findBlock(quadro->lastPosition() + 1), depoisDoQuadro);
    // Before the start mark: the paragraph mark of the text before the frame, where the frame
    // begins with a paragraph (a table's start mark ends the paragraph before it already, and the
    // frame's comes before it). Taken away, it leaves the paragraph before the frame the format
    // of the frame's first paragraph where it was empty.
    const int antes = quadro->firstPosition() - 2;
    if (!inicio.quadro && antes >= 0 && documento->characterAt(antes) == QChar::ParagraphSeparator) {
        QTextCursor c(documento);
        c.setPosition(antes);
        c.deleteChar();
        devolver(documento->findBlock(quadro->firstPosition() - 1), antesDoQuadro);
    }
    devolver(documento->findBlock(quadro->firstPosition()), primeiro);
    // The empty paragraphs the frame's marks leave beside it (at the document's start, or between
    // it and another section) and after a table that ends it belong to no paragraph of the text.
    // (The paragraph before it is the text's own, the section before's, where the text had one.)
    for (const int vazio : {quadro->firstPosition() - 1, quadro->lastPosition(), quadro->lastPosition() + 1}) {
        const QTextBlock b = documento->findBlock(vazio);
        const bool doTexto = vazio == quadro->firstPosition() - 1 && antesDoQuadro.paragrafo;
        const bool entreSecoes = vazio != quadro->lastPosition() && !doTexto && paragrafoEntreSecoes(b);
        const bool aposTabela = vazio == quadro->lastPosition() && fim.quadro && b.length() == 1 && b.position() == vazio;
        if (entreSecoes || aposTabela) {
            QTextCursor c(b);
            c.setBlockFormat(QTextBlockFormat());
            FormatosExtras::definirMarcaDoParagrafo(c, QTextCharFormat());
        }
    }
}

} // namespace

bool ehSecao(const QTextFrame *quadro)
{
    return quadro && !qobject_cast<const QTextTable *>(quadro) && quadro->frameFormat().hasProperty(kPropriedadePagina);
}

bool ehPrimeiraPagina(const QTextFrame *quadro)
{
    return ehSecao(quadro) && quadro->frameFormat().boolProperty(kPropriedadePrimeiraPagina);
}

ModeloDePagina pagina(const QTextFrame *quadro)
{
    ModeloDePagina r;
    if (!ehSecao(quadro))
        return r;
    r.paisagem = false;
    const QString palavras = quadro->frameFormat().stringProperty(kPropriedadePagina);
    for (const QString &p : palavras.split(u'\\', Qt::SkipEmptyParts)) {
        qsizetype i = 0;
        while (i < p.size() && p[i].isLetter())
            ++i;
        bool ok = false;
        const int valor = p.mid(i).toInt(&ok);
        r.aplicarPalavra(QStringView(p).left(i), ok ? valor : 0);
    }
    if (r.largura > r.altura)
        r.paisagem = true;
    return r;
}

QList<QTextFrame *> secoes(const QTextDocument *documento)
{
    QList<QTextFrame *> r;
    for (QTextFrame *quadro : documento->rootFrame()->childFrames())
        if (ehSecao(quadro))
            r.append(quadro);
    return r;
}

bool mesmaPagina(const ModeloDePagina &a, const ModeloDePagina &b)
{
    return a.tamanhoEmPixels() == b.tamanhoEmPixels() && a.margemEsquerda == b.margemEsquerda && a.margemDireita == b.margemDireita
        && a.margemSuperior == b.margemSuperior && a.margemInferior == b.margemInferior && a.distanciaCabecalho == b.distanciaCabecalho
        && a.distanciaRodape == b.distanciaRodape;
}

QTextFrameFormat formato(const ModeloDePagina &pagina)
{
    QTextFrameFormat f;
    f.setWidth(QTextLength(QTextLength::FixedLength, ModeloDePagina::twipsParaPixels(pagina.larguraUtil())));
    f.setMargin(0);
    f.setPadding(0);
    f.setBorder(0);
    f.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore | QTextFormat::PageBreak_AlwaysAfter);
    f.setProperty(kPropriedadePagina, palavrasDaPagina(pagina));
    return f;
}

void colocar(QTextDocument *documento, const QList<SecaoLida> &anteriores, const ModeloDePagina &doDocumento)
{
    const QList<Item> itens = itensDoCorpo(documento);
    // The thing of the body each section ends with (-1 where it was not found).
    QList<qsizetype> ultimos;
    for (const SecaoLida &s : anteriores) {
        const auto it = std::find_if(itens.cbegin(), itens.cend(), [&](const Item &i) { return s.fim >= i.inicio && s.fim <= i.fim; });
        ultimos.append(it == itens.cend() ? -1 : it - itens.cbegin());
    }
    // The stretches of things to put in frames: one per section on another page, or per run of
    // sections on one same page (a frame for each would leave an empty paragraph between them).
    struct Trecho {
        qsizetype primeiro, ultimo;
        ModeloDePagina pagina;
        bool primeiraPagina;
    };
    QList<Trecho> trechos;
    qsizetype primeiro = 0;
    for (qsizetype s = 0; s < anteriores.size(); ++s) {
        const qsizetype ultimo = ultimos[s];
        if (ultimo < primeiro)
            continue;
        // A section that ends with the document's last thing leaves nothing for the last one.
        if (!mesmaPagina(anteriores[s].pagina, doDocumento) && ultimo + 1 < itens.size()) {
            if (!trechos.isEmpty() && trechos.back().ultimo + 1 == primeiro && mesmaPagina(trechos.back().pagina, anteriores[s].pagina)
                && !anteriores[s].comecaPagina)
                trechos.back().ultimo = ultimo;
            else
                trechos.append({primeiro, ultimo, anteriores[s].pagina, anteriores[s].primeiraPagina});
        }
        primeiro = ultimo + 1;
    }
    // From the last to the first, so the places of those before stay as they were.
    for (qsizetype t = trechos.size() - 1; t >= 0; --t) {
        const auto &[inicio, fim, pagina, primeiraPagina] = trechos[t];
        // The breaks that ended the section before and began this one, and those around its end.
        tirarQuebra(documento, itens[fim], QTextFormat::PageBreak_AlwaysAfter);
        tirarQuebra(documento, itens[fim + 1], QTextFormat::PageBreak_AlwaysBefore);
        tirarQuebra(documento, itens[inicio], QTextFormat::PageBreak_AlwaysBefore);
        if (inicio > 0)
            tirarQuebra(documento, itens[inicio - 1], QTextFormat::PageBreak_AlwaysAfter);
        QTextFrameFormat f = formato(pagina);
        if (inicio == 0 && pagina.tamanhoEmPixels() == doDocumento.tamanhoEmPixels() && !itens[fim].quadro && !itens[fim + 1].quadro) {
            const QTextBlock ultimo = documento->findBlock(itens[fim].inicio);
            const QTextBlock seguinte = documento->findBlock(itens[fim + 1].inicio);
            if (primeiraPagina || (ultimo.text().endsWith(u' ') && !seguinte.text().trimmed().isEmpty()))
                f.setProperty(kPropriedadePrimeiraPagina, true);
        }
        emQuadro(documento, inicio > 0 ? &itens[inicio - 1] : nullptr, itens[inicio], itens[fim], itens[fim + 1], f);
    }
}

namespace {

// What a cell of `tabela` takes beside its text at its left and right: its padding and its borders
// (with borders collapsed, half of the wider of the two that meet at each side, as the layout
// draws them).
double ladosDaCelula(const QTextTable *tabela, const QTextTableCell &celula, const QTextTableFormat &f)
{
    const QTextTableCellFormat cf = celula.format().toTableCellFormat();
    const auto margem = [&](bool temPropria, double propria) { return temPropria ? propria : f.cellPadding(); };
    double lados = margem(cf.hasProperty(QTextFormat::TableCellLeftPadding), cf.leftPadding())
        + margem(cf.hasProperty(QTextFormat::TableCellRightPadding), cf.rightPadding());
    const auto borda = [](const QTextTableCell &c, QTextFormat::Property p) {
        const QTextTableCellFormat cf = c.format().toTableCellFormat();
        return cf.hasProperty(p) ? qMax(0.0, cf.doubleProperty(p)) : 0.0;
    };
    double esquerda = borda(celula, QTextFormat::TableCellLeftBorder);
    double direita = borda(celula, QTextFormat::TableCellRightBorder);
    if (f.borderCollapse()) {
        if (celula.column() > 0)
            esquerda = qMax(esquerda, borda(tabela->cellAt(celula.row(), celula.column() - 1), QTextFormat::TableCellRightBorder));
        const int seguinte = celula.column() + celula.columnSpan();
        if (seguinte < tabela->columns())
            direita = qMax(direita, borda(tabela->cellAt(celula.row(), seguinte), QTextFormat::TableCellLeftBorder));
        esquerda /= 2;
        direita /= 2;
    }
    return lados + esquerda + direita;
}

// What `tabela` takes beside its columns: the spacing between and around its cells, its border
// and its margins.
double restoDaTabela(const QTextTable *tabela, const QTextTableFormat &f)
{
    return f.cellSpacing() * (tabela->columns() + 1) + 2 * f.border() + f.leftMargin() + f.rightMargin();
}

double larguraMinimaDaTabela(const QTextTable *tabela);

// The tables among the frames of `quadro`, and among those of the frames in it that are neither
// tables nor, where `semSecoes`, sections: the writers write a frame of either kind (one a paste
// put in a cell or a section) as its paragraphs and tables, laid out where the frame lies.
void tabelasDoQuadro(const QTextFrame *quadro, bool semSecoes, QList<QTextTable *> &tabelas)
{
    for (QTextFrame *filho : quadro->childFrames()) {
        if (auto *tabela = qobject_cast<QTextTable *>(filho))
            tabelas.append(tabela);
        else if (!semSecoes || !ehSecao(filho))
            tabelasDoQuadro(filho, false, tabelas);
    }
}

// The tables that lie inside cells of `tabela` (not inside their tables), each with its cell.
QList<std::pair<QTextTable *, QTextTableCell>> tabelasNasCelulas(const QTextTable *tabela)
{
    QList<QTextTable *> internas;
    tabelasDoQuadro(tabela, false, internas);
    QList<std::pair<QTextTable *, QTextTableCell>> r;
    for (QTextTable *interna : std::as_const(internas))
        if (const QTextTableCell celula = tabela->cellAt(interna->firstPosition()); celula.isValid())
            r.append({interna, celula});
    return r;
}

// The least width of a column whose edges a file keeps apart (the RTF reader takes edges closer
// than RtfComum::kFolgaDaBorda for one), in document pixels.
const double kColunaMinima = ModeloDePagina::twipsParaPixels(RtfComum::kFolgaDaBorda + 15);

// The width column `coluna` of `tabela` needs at least, in document pixels, so that no word of it
// is broken: its longest word, in its font, with the paragraph's indents, and each table inside its
// cells at the least width that table takes, with the cell's padding and borders at the sides (the
// cells that span columns left out); never less than the reader needs to tell its edges apart.
double larguraMinimaDaColuna(const QTextTable *tabela, int coluna, const QTextTableFormat &f)
{
    const QTextDocument *doc = tabela->document();
    QPaintDevice *dispositivo = doc->documentLayout() ? doc->documentLayout()->paintDevice() : nullptr;
    static const QRegularExpression palavras(QStringLiteral("\\S+"));
    // An empty column too keeps room enough for its edges to be told apart when a file is read.
    double maior = kColunaMinima;
    for (int linha = 0; linha < tabela->rows(); ++linha) {
        const QTextTableCell celula = tabela->cellAt(linha, coluna);
        if (!celula.isValid() || celula.row() != linha || celula.column() != coluna || celula.columnSpan() != 1)
            continue;
        const double lados = ladosDaCelula(tabela, celula, f);
        for (QTextBlock b = doc->findBlock(celula.firstPosition()); b.isValid() && b.position() <= celula.lastPosition(); b = b.next()) {
            // Its own paragraphs, those of a frame in it too (not those of a table in it).
            const QTextFrame *quadro = doc->frameAt(b.position());
            while (quadro && !qobject_cast<const QTextTable *>(quadro))
                quadro = quadro->parentFrame();
            if (quadro != tabela)
                continue;
            const QTextBlockFormat bf = b.blockFormat();
            const double recuos = qMax(0.0, bf.leftMargin()) + qMax(0.0, bf.rightMargin()) + qMax(0.0, bf.textIndent())
                + (b.textList() ? b.textList()->format().indent() * doc->indentWidth() : 0.0);
            // A word goes on across the fragments its letters' formats make (the layout breaks it
            // nowhere, and a file read may join them): its pieces of one font are measured
            // together, as one fragment would be. The layout keeps to whole pixels and wants room
            // for the ink of the last letter past its advance.
            QList<std::pair<QFont, QString>> pecas;
            const auto fimDaPalavra = [&] {
                if (pecas.isEmpty())
                    return;
                double avanco = 0, tinta = 0;
                for (const auto &[fonte, texto] : std::as_const(pecas)) {
                    const QFontMetricsF medidas = dispositivo ? QFontMetricsF(fonte, dispositivo) : QFontMetricsF(fonte);
                    avanco += medidas.horizontalAdvance(texto);
                    tinta = qMax(0.0, -medidas.rightBearing(texto.back()));
                }
                maior = qMax(maior, std::ceil(avanco + tinta + recuos) + std::ceil(lados) + 1);
                pecas.clear();
            };
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragmento = it.fragment();
                const QString texto = fragmento.text();
                const QFont fonte = fragmento.charFormat().font().resolve(doc->defaultFont());
                qsizetype fim = 0;
                for (auto m = palavras.globalMatch(texto); m.hasNext();) {
                    const QRegularExpressionMatch palavra = m.next();
                    if (palavra.capturedStart() > 0)
                        fimDaPalavra();
                    if (!pecas.isEmpty() && pecas.back().first == fonte)
                        pecas.back().second += palavra.captured();
                    else
                        pecas.append({fonte, palavra.captured()});
                    fim = palavra.capturedEnd();
                }
                if (fim < texto.size())
                    fimDaPalavra();
            }
            fimDaPalavra();
        }
    }
    for (const auto &[interna, celula] : tabelasNasCelulas(tabela))
        if (celula.column() == coluna && celula.columnSpan() == 1)
            maior = qMax(maior, larguraMinimaDaTabela(interna) + ladosDaCelula(tabela, celula, f));
    return maior;
}

// The least width `tabela` takes with no word of it broken: each column of a fixed width at its
// least (or at its width, if narrower), each other column at its least, and what the table takes
// beside them.
double larguraMinimaDaTabela(const QTextTable *tabela)
{
    const QTextTableFormat f = tabela->format();
    const QList<QTextLength> colunas = f.columnWidthConstraints();
    double soma = restoDaTabela(tabela, f);
    for (int c = 0; c < tabela->columns(); ++c) {
        const double minima = larguraMinimaDaColuna(tabela, c, f);
        soma += c < colunas.size() && colunas[c].type() == QTextLength::FixedLength ? qMin(colunas[c].rawValue(), minima) : minima;
    }
    return soma;
}

bool ajustarTabela(QTextTable *tabela, double largura, bool doCorpo, int escrita);

// The tables of the body's frame `quadro` (the document's, a section's), whose text is
// `larguraUtil` twips wide; the sections of the document's body have a width of their own. Whether
// any changed.
bool ajustarTabelas(QTextFrame *quadro, int larguraUtil)
{
    QList<QTextTable *> tabelas;
    tabelasDoQuadro(quadro, quadro == quadro->document()->rootFrame(), tabelas);
    bool mudou = false;
    for (QTextTable *tabela : std::as_const(tabelas))
        mudou = ajustarTabela(tabela, ModeloDePagina::twipsParaPixels(larguraUtil), true, larguraUtil) || mudou;
    return mudou;
}

// The width of the text of `celula` of `tabela` whose columns are `colunas`; negative where a
// column of it has no fixed width for the layout to keep.
double larguraDoTextoDaCelula(const QTextTable *tabela, const QTextTableCell &celula, const QList<QTextLength> &colunas, const QTextTableFormat &f,
                              double largura)
{
    double texto = 0;
    for (int c = celula.column(); c < celula.column() + celula.columnSpan(); ++c) {
        const QTextLength l = c < colunas.size() ? colunas[c] : QTextLength();
        if (l.type() == QTextLength::FixedLength)
            texto += l.rawValue();
        else if (l.type() == QTextLength::PercentageLength)
            texto += l.rawValue() * (largura - restoDaTabela(tabela, f)) / 100;
        else
            return -1; // a column the layout sizes: no width to fit to
    }
    return texto - ladosDaCelula(tabela, celula, f);
}

// Narrows the fixed columns of `colunas` in one proportion to `alvo` in all, those it would take
// under the least width whose edges a file keeps apart left at that width (or at their own, if
// narrower); all of them at it where that leaves no room for the others. Narrowed again to the
// same room, they stay as they are.
void estreitarEmProporcao(QList<QTextLength> &colunas, double alvo)
{
    const double piso = kColunaMinima;
    const auto fixa = [&colunas](qsizetype c) { return colunas[c].type() == QTextLength::FixedLength; };
    QList<bool> noPiso(colunas.size(), false);
    double fator = 0;
    // Each pass leaves at least one more column at its least width, or is the last.
    for (qsizetype passo = 0; passo <= colunas.size(); ++passo) {
        double resta = alvo, proporcionais = 0;
        for (qsizetype c = 0; c < colunas.size(); ++c)
            if (fixa(c))
                noPiso[c] ? resta -= qMin(piso, colunas[c].rawValue()) : proporcionais += colunas[c].rawValue();
        fator = proporcionais > 0 ? qMax(0.0, resta) / proporcionais : 0.0;
        bool mais = false;
        for (qsizetype c = 0; c < colunas.size(); ++c)
            if (fixa(c) && !noPiso[c] && colunas[c].rawValue() * fator < qMin(piso, colunas[c].rawValue())) {
                noPiso[c] = true;
                mais = true;
            }
        if (!mais)
            break;
    }
    for (qsizetype c = 0; c < colunas.size(); ++c)
        if (fixa(c)) {
            const double l = colunas[c].rawValue();
            colunas[c] = QTextLength(QTextLength::FixedLength, noPiso[c] ? qMin(piso, l) : l * fator);
        }
}

// Columns with no width of their own (those of some cells copied, those past the cell edges a file
// gives) are laid out by their text, where the writers give each a share of the width the others
// leave (RtfComum::largurasDasColunas): each takes that share in `colunas`, the constraints of
// `tabela`, in a table `largura` wide, so that the table is laid out as it is written; whether any
// had none.
bool darLarguraAsColunasLivres(const QTextTable *tabela, QList<QTextLength> &colunas, double largura)
{
    double usada = 0;
    QList<int> livres;
    for (int c = 0; c < tabela->columns(); ++c) {
        const QTextLength l = c < colunas.size() ? colunas[c] : QTextLength();
        const double w = l.type() == QTextLength::FixedLength ? l.rawValue()
            : l.type() == QTextLength::PercentageLength       ? largura * l.rawValue() / 100
                                                              : 0.0;
        if (w > 0)
            usada += w;
        else
            livres.append(c);
    }
    if (livres.isEmpty())
        return false;
    colunas.resize(tabela->columns());
    const double cada = qMax(ModeloDePagina::twipsParaPixels(360), (largura - usada) / double(livres.size()));
    for (const int c : std::as_const(livres))
        colunas[c] = QTextLength(QTextLength::FixedLength, cada);
    return true;
}

// A table of the program's own report is laid out by the report and never fitted to its page;
// only one whose columns reach past the farthest cell edge a file keeps (columns put in, each as
// wide as its neighbour) is narrowed to it, its fixed columns in proportion, in whole twips: a file
// of it is read with the widths it has. Whether it changed.
bool caberNoArquivo(QTextTable *tabela, double largura)
{
    QTextTableFormat f = tabela->format();
    QList<QTextLength> colunas = f.columnWidthConstraints();
    const QList<int> larguras = RtfComum::largurasDasColunas(f, tabela->columns(), ModeloDePagina::pixelsParaTwips(largura));
    const int recuo = RtfComum::recuoDaTabela(f);
    qint64 fixas = 0, outras = 0;
    for (int c = 0; c < larguras.size(); ++c)
        (c < colunas.size() && colunas[c].type() == QTextLength::FixedLength ? fixas : outras) += larguras[c];
    const qint64 sobra = RtfComum::kBordaMaxima - recuo - outras;
    if (fixas == 0 || fixas <= sobra || sobra <= 0)
        return false;
    for (int c = 0; c < colunas.size() && c < larguras.size(); ++c)
        if (colunas[c].type() == QTextLength::FixedLength)
            colunas[c] = QTextLength(QTextLength::FixedLength, ModeloDePagina::twipsParaPixels(int(larguras[c] * sobra / fixas)));
    f.setColumnWidthConstraints(colunas);
    tabela->setFormat(f);
    return true;
}

// Fits `tabela` into `largura` (document pixels): the page's text for a table of the body, the
// text of its cell for one inside a cell. `escrita` is the width, in twips, the writers take the
// table's shares of (RtfComum::largurasDasColunas): the page's text, or the cell's width less its
// padding (its borders not taken off).
bool ajustarTabela(QTextTable *tabela, double largura, bool doCorpo, int escrita)
{
    QTextTableFormat f = tabela->format();
    if (f.boolProperty(FormatosExtras::kPropriedadeTabelaDoPrograma))
        return caberNoArquivo(tabela, largura);
    QList<QTextLength> colunas = f.columnWidthConstraints();
    // Columns of a share of the width of a table inside a cell are laid out as shares of the cell's
    // text, and written as shares of a width that holds the cell's borders too: they take the
    // width they are written with, which the table is then fitted from, as a file of it is read.
    bool partes = false;
    if (!doCorpo) {
        const QList<int> escritas = RtfComum::largurasDasColunas(f, tabela->columns(), escrita);
        for (qsizetype c = 0; c < colunas.size() && c < escritas.size(); ++c)
            if (colunas[c].type() == QTextLength::PercentageLength) {
                colunas[c] = QTextLength(QTextLength::FixedLength, ModeloDePagina::twipsParaPixels(escritas[c]));
                partes = true;
            }
    }
    bool livres = darLarguraAsColunasLivres(tabela, colunas, largura) || partes;
    // None so narrow as written that the reader would take its edges for one (a small share of the
    // width, a share of a narrow cell's).
    for (QTextLength &l : colunas)
        if ((l.type() == QTextLength::FixedLength && ModeloDePagina::pixelsParaTwips(l.rawValue()) <= RtfComum::kFolgaDaBorda)
            || (l.type() == QTextLength::PercentageLength && int(escrita * l.rawValue() / 100.0) <= RtfComum::kFolgaDaBorda)) {
            l = QTextLength(QTextLength::FixedLength, kColunaMinima);
            livres = true;
        }
    const auto fixa = [&colunas](qsizetype c) { return colunas[c].type() == QTextLength::FixedLength; };
    double fixas = 0;
    for (qsizetype c = 0; c < colunas.size(); ++c)
        if (fixa(c))
            fixas += colunas[c].rawValue();
    const QList<std::pair<QTextTable *, QTextTableCell>> internas = tabelasNasCelulas(tabela);
    const double resto = restoDaTabela(tabela, f);
    // A table of the body has in the files the indent its rows have: a negative one reaches into
    // the page's margin, room the table has where other word processors lay it out (the writers
    // write a table with none as reaching its cells' padding into it). A table in a cell is
    // fitted to the cell's text.
    const double recuo = !doCorpo                            ? 0.0
        : f.hasProperty(RtfComum::kPropriedadeRecuoDaTabela) ? ModeloDePagina::twipsParaPixels(f.intProperty(RtfComum::kPropriedadeRecuoDaTabela))
                                                             : -f.cellPadding();
    const double alvo = largura - resto - recuo;
    const bool estreitar = fixas > 0 && fixas > alvo + 0.5 && alvo > 0;
    // What each column needs, measured only for a table to narrow or one with tables in its cells.
    QList<double> minimos(colunas.size(), 0);
    if (fixas > 0 && alvo > 0 && (estreitar || !internas.isEmpty()))
        for (qsizetype c = 0; c < colunas.size(); ++c)
            if (fixa(c))
                minimos[c] = larguraMinimaDaColuna(tabela, int(c), f);
    bool mudou = livres;
    if (estreitar) {
        // Each column gives the same share of the room it has past its longest word, as word
        // processors narrow a table: no word is broken while a column has room to give. With no
        // such room, every column narrows in proportion, but none past the least width whose
        // edges a file keeps apart (the table is then wider than its room).
        QList<double> ate(colunas.size(), 0);
        double somaDosMinimos = 0;
        for (qsizetype c = 0; c < colunas.size(); ++c)
            if (fixa(c)) {
                ate[c] = qMin(colunas[c].rawValue(), minimos[c]);
                somaDosMinimos += ate[c];
            }
        const bool porPalavras = somaDosMinimos <= alvo && fixas > somaDosMinimos;
        if (porPalavras) {
            const double fator = (alvo - somaDosMinimos) / (fixas - somaDosMinimos);
            for (qsizetype c = 0; c < colunas.size(); ++c)
                if (fixa(c))
                    colunas[c] = QTextLength(QTextLength::FixedLength, ate[c] + (colunas[c].rawValue() - ate[c]) * fator);
        } else {
            estreitarEmProporcao(colunas, alvo);
        }
        fixas = alvo;
        mudou = true;
    }
    if (fixas > 0 && alvo > 0 && !internas.isEmpty()) {
        // A column narrower than a table inside one of its cells needs (a table made narrower
        // than its words, or its columns wider than the cell, or a column the narrowing left so)
        // widens, with the room the table has up to its page's text and then with what the other
        // columns have past their own least widths, so no word of the inner table is broken while
        // the table has room to give. (Done after the narrowing, the table is fitted as a file
        // that says these widths is fitted when read: the same.)
        const double folga = alvo - fixas;
        QList<double> faltas(colunas.size(), 0);
        double falta = 0;
        for (const auto &[interna, celula] : internas)
            if (celula.columnSpan() == 1 && celula.column() < colunas.size() && fixa(celula.column())) {
                const int c = celula.column();
                faltas[c] = qMax(faltas[c], minimos[c] - colunas[c].rawValue());
            }
        for (double d : std::as_const(faltas))
            falta += qMax(0.0, d);
        if (falta > 0.5) {
            double sobra = 0;
            for (qsizetype c = 0; c < colunas.size(); ++c)
                if (fixa(c) && faltas[c] <= 0)
                    sobra += qMax(0.0, colunas[c].rawValue() - minimos[c]);
            // Room of less than half a pixel, which the widths kept in whole twips leave, is none.
            const double daPagina = folga > 0.5 ? qMin(falta, folga) : 0.0;
            const double dasOutras = sobra > 0.5 ? qMin(falta - daPagina, sobra) : 0.0;
            const double dado = daPagina + dasOutras;
            for (qsizetype c = 0; dado > 0 && c < colunas.size(); ++c) {
                if (!fixa(c))
                    continue;
                const double l = colunas[c].rawValue();
                if (faltas[c] > 0)
                    colunas[c] = QTextLength(QTextLength::FixedLength, l + faltas[c] * dado / falta);
                else if (sobra > 0)
                    colunas[c] = QTextLength(QTextLength::FixedLength, l - qMax(0.0, l - minimos[c]) * dasOutras / sobra);
            }
            fixas += daPagina;
            mudou = mudou || dado > 0;
        }
    }
    if (mudou) {
        // In whole twips, as the files keep them: a file of these widths is read as these widths.
        for (QTextLength &l : colunas)
            if (l.type() == QTextLength::FixedLength)
                l = QTextLength(QTextLength::FixedLength, ModeloDePagina::twipsParaPixels(ModeloDePagina::pixelsParaTwips(l.rawValue())));
        f.setColumnWidthConstraints(colunas);
        if (f.width().type() == QTextLength::FixedLength && largura - recuo > 0 && f.width().rawValue() > largura - recuo)
            f.setWidth(QTextLength(QTextLength::FixedLength, largura - recuo));
        else if (f.width().type() == QTextLength::FixedLength && f.width().rawValue() < fixas + resto)
            f.setWidth(QTextLength(QTextLength::FixedLength, fixas + resto));
        mudou = f != tabela->format();
        if (mudou)
            tabela->setFormat(f);
    }
    // A table inside a cell within the cell's text: one of fixed columns wider than it would widen
    // its column, and the table around it, past its page's text.
    QTextTableFormat comoEscrita = f;
    comoEscrita.setColumnWidthConstraints(colunas);
    const QList<int> escritas = internas.isEmpty() ? QList<int>() : RtfComum::largurasDasColunas(comoEscrita, tabela->columns(), escrita);
    for (const auto &[interna, celula] : internas) {
        const double texto = larguraDoTextoDaCelula(tabela, celula, colunas, f, largura);
        int daCelula = 0;
        for (int c = celula.column(); c < celula.column() + celula.columnSpan() && c < escritas.size(); ++c)
            daCelula += escritas[c];
        const RtfComum::MargensDaCelula margens = RtfComum::margensDaCelula(f, celula.format().toTableCellFormat());
        daCelula -= margens.lados[FormatosExtras::Esquerda] + margens.lados[FormatosExtras::Direita];
        // A cell with no room for its text (a narrow column of a table deep in others) still has
        // the columns of its table made as wide as they are written and read.
        mudou = ajustarTabela(interna, qMax(texto, 0.0), false, daCelula) || mudou;
    }
    return mudou;
}

} // namespace

namespace {

bool semSecoesDentro(QTextFrame *quadro)
{
    bool mudou = false;
    for (QTextFrame *filho : quadro->childFrames()) {
        if (ehSecao(filho)) {
            filho->setFrameFormat(QTextFrameFormat());
            mudou = true;
        }
        mudou = semSecoesDentro(filho) || mudou;
    }
    return mudou;
}

} // namespace

bool soSecoesDoCorpo(QTextDocument *documento)
{
    bool mudou = false;
    for (QTextFrame *filho : documento->rootFrame()->childFrames())
        mudou = semSecoesDentro(filho) || mudou;
    return mudou;
}

bool soSecoesDeOutraPagina(QTextDocument *documento, const ModeloDePagina &doDocumento)
{
    bool mudou = false;
    for (QTextFrame *secao : secoes(documento))
        if (mesmaPagina(pagina(secao), doDocumento)) {
            secao->setFrameFormat(QTextFrameFormat());
            mudou = true;
        }
    return mudou;
}

void ajustarTabelasLargas(QTextDocument *documento, const ModeloDePagina &doDocumento)
{
    // A table is fitted with what the tables in its cells need before they are fitted themselves:
    // one narrowed to its cell may leave its column room that another column of the table around
    // it needs. Fitted again until nothing changes, the widths are those a file of them is read
    // with (the readers fit what they read the same way). The passes are bounded: one for each
    // level of tables a file may hold, and one more.
    for (int passo = 0; passo <= LimitesDeLeitura::kNiveisDeTabela + 1; ++passo) {
        bool mudou = ajustarTabelas(documento->rootFrame(), doDocumento.larguraUtil());
        for (QTextFrame *secao : secoes(documento))
            mudou = ajustarTabelas(secao, pagina(secao).larguraUtil()) || mudou;
        if (!mudou)
            break;
    }
}

bool paragrafoEntreSecoes(const QTextBlock &bloco)
{
    if (!bloco.isValid() || bloco.length() != 1)
        return false;
    const QTextDocument *documento = bloco.document();
    const QTextFrame *raiz = documento->rootFrame();
    // Its mark is a section's start, and before it is the document's start or a section's end.
    const int fim = bloco.position();
    if (documento->characterAt(fim) != QChar(0xFDD0))
        return false;
    const QTextFrame *seguinte = documento->frameAt(fim + 1);
    if (!ehSecao(seguinte) || seguinte->parentFrame() != raiz || seguinte->firstPosition() != fim + 1)
        return false;
    if (fim == 0)
        return true;
    const QTextFrame *anterior = documento->frameAt(fim - 1);
    return documento->characterAt(fim - 1) == QChar(0xFDD1) && ehSecao(anterior) && anterior->parentFrame() == raiz
        && anterior->lastPosition() == fim - 1;
}

bool paragrafoSemLugar(const QTextBlock &bloco)
{
    if (!bloco.isValid() || bloco.length() != 1)
        return false;
    if (paragrafoEntreSecoes(bloco))
        return true;
    // The first paragraph of a section, empty, right before the table the section begins with.
    const QTextDocument *documento = bloco.document();
    const int posicao = bloco.position();
    const QTextFrame *secao = documento->frameAt(posicao);
    if (!ehSecao(secao) || secao->firstPosition() != posicao || documento->characterAt(posicao) != QChar(0xFDD0))
        return false;
    const auto *tabela = qobject_cast<const QTextTable *>(documento->frameAt(posicao + 1));
    return tabela && tabela->parentFrame() == secao && tabela->firstPosition() == posicao + 1;
}

void semListasForaDasPaginas(QTextDocument *documento)
{
    for (const QTextFrame *secao : secoes(documento)) {
        // The paragraph before the section's start mark, and the section's first one.
        for (const int posicao : {secao->firstPosition() - 1, secao->firstPosition()}) {
            const QTextBlock b = documento->findBlock(posicao);
            QTextList *lista = b.textList();
            if (!lista || !paragrafoSemLugar(b))
                continue;
            lista->remove(b);
            QTextBlockFormat f = b.blockFormat();
            f.setIndent(0);
            QTextCursor(b).setBlockFormat(f);
        }
    }
}

} // namespace SecoesDoDocumento
