#include "SelecaoDoTexto.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace SelecaoDoTexto {

namespace {

// Where a position lies, one frame at a time from the body down: each frame that holds it, and in
// a table the cell.
struct Nivel {
    QTextFrame *quadro = nullptr;
    // In a table, its cell (-1 elsewhere).
    int linha = -1;
    int coluna = -1;
    int linhas = 0;
    int colunas = 0;
    bool mesmoLugar(const Nivel &outro) const { return quadro == outro.quadro && linha == outro.linha && coluna == outro.coluna; }
};

QList<Nivel> caminho(const QTextDocument *documento, int posicao)
{
    QList<Nivel> niveis;
    for (QTextFrame *quadro = documento->frameAt(posicao); quadro; quadro = quadro->parentFrame()) {
        Nivel n{quadro};
        if (auto *tabela = qobject_cast<QTextTable *>(quadro)) {
            const QTextTableCell celula = tabela->cellAt(posicao);
            n = Nivel{quadro, celula.row(), celula.column(), celula.rowSpan(), celula.columnSpan()};
        }
        niveis.prepend(n);
    }
    return niveis;
}

// How many levels, from the body down, both paths share: the last of them holds both ends in its text.
qsizetype niveisEmComum(const QList<Nivel> &a, const QList<Nivel> &b)
{
    qsizetype k = 0;
    while (k < a.size() && k < b.size() && a[k].mesmoLugar(b[k]))
        ++k;
    return k;
}

Trecho texto(int de, int ate)
{
    return Trecho{de, ate};
}

Trecho linhas(QTextTable *tabela, int primeira, int ultima)
{
    return Trecho{0, 0, tabela, primeira, ultima - primeira + 1, 0, tabela->columns()};
}

// From `posicao` (at level `i` of its path and below) to the end of the frame of level i - 1: the
// pieces, and where the text after that frame begins. A table takes its rows from the position's
// on; a section its text from the position to its end.
int ateOFim(const QList<Nivel> &caminho, qsizetype i, int posicao, QList<Trecho> &pecas)
{
    if (i == caminho.size())
        return posicao;
    QTextFrame *quadro = caminho[i].quadro;
    if (auto *tabela = qobject_cast<QTextTable *>(quadro)) {
        pecas.append(linhas(tabela, caminho[i].linha, tabela->rows() - 1));
        return tabela->lastPosition() + 1;
    }
    const int inicio = ateOFim(caminho, i + 1, posicao, pecas);
    pecas.append(texto(inicio, quadro->lastPosition()));
    return quadro->lastPosition() + 1;
}

// From the start of the frame of level `i` to `posicao`: the pieces, and where the text before that
// frame ends.
int desdeOInicio(const QList<Nivel> &caminho, qsizetype i, int posicao, QList<Trecho> &pecas)
{
    if (i == caminho.size())
        return posicao;
    QTextFrame *quadro = caminho[i].quadro;
    if (auto *tabela = qobject_cast<QTextTable *>(quadro)) {
        pecas.append(linhas(tabela, 0, caminho[i].linha + caminho[i].linhas - 1));
        return tabela->firstPosition() - 1;
    }
    QList<Trecho> dentro;
    const int fim = desdeOInicio(caminho, i + 1, posicao, dentro);
    pecas.append(texto(quadro->firstPosition(), fim));
    pecas += dentro;
    return quadro->firstPosition() - 1;
}

} // namespace

std::pair<int, int> unidade(const QTextDocument *documento, int posicao, Passo passo)
{
    QTextCursor c(const_cast<QTextDocument *>(documento));
    c.setPosition(posicao);
    if (passo == Passo::Palavra) {
        c.select(QTextCursor::WordUnderCursor);
        return {c.selectionStart(), c.selectionEnd()};
    }
    if (passo == Passo::Caractere)
        return {posicao, posicao};
    const QTextBlock bloco = c.block();
    const int fim = bloco.position() + bloco.length() - 1;
    // The mark is a paragraph separator only where a paragraph of the same frame or cell follows;
    // elsewhere it is the edge of a table, a cell or a section.
    const bool marca = bloco.next().isValid() && documento->characterAt(fim) == QChar::ParagraphSeparator;
    return {bloco.position(), marca ? fim + 1 : fim};
}

Extremos doGesto(const QTextDocument *documento, Passo passo, int pressao, int ate)
{
    const auto [inicio, fim] = unidade(documento, pressao, passo);
    if (ate > fim)
        return {inicio, unidade(documento, ate, passo).second};
    if (ate < inicio)
        return {fim, unidade(documento, ate, passo).first};
    return {inicio, fim};
}

QList<Trecho> trechos(const QTextDocument *documento, int ancora, int posicao)
{
    const int de = qMin(ancora, posicao), ate = qMax(ancora, posicao);
    if (de == ate)
        return {};
    const QList<Nivel> inicio = caminho(documento, de), fim = caminho(documento, ate);
    const qsizetype k = niveisEmComum(inicio, fim);
    if (k < inicio.size() && k < fim.size() && inicio[k].quadro == fim[k].quadro) {
        // Two cells of one table: the cells between them, as the table selects them.
        auto *tabela = qobject_cast<QTextTable *>(inicio[k].quadro);
        const Nivel &a = inicio[k], &b = fim[k];
        const int linha = qMin(a.linha, b.linha), coluna = qMin(a.coluna, b.coluna);
        return {Trecho{0, 0, tabela, linha, qMax(a.linha + a.linhas, b.linha + b.linhas) - linha, coluna,
                       qMax(a.coluna + a.colunas, b.coluna + b.colunas) - coluna}};
    }
    QList<Trecho> pecas;
    const int meioDe = ateOFim(inicio, k, de, pecas);
    QList<Trecho> depois;
    const int meioAte = desdeOInicio(fim, k, ate, depois);
    pecas.append(texto(meioDe, meioAte));
    return pecas + depois;
}

bool daPropriaSelecaoDoTexto(const QTextDocument *documento, int ancora, int posicao)
{
    if (ancora == posicao)
        return true;
    const QList<Nivel> a = caminho(documento, ancora), b = caminho(documento, posicao);
    const qsizetype k = niveisEmComum(a, b);
    return (k == a.size() && k == b.size()) || (k < a.size() && k < b.size() && a[k].quadro == b[k].quadro);
}

} // namespace SelecaoDoTexto
