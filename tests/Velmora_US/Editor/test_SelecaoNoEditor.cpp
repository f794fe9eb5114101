// What each gesture of the mouse and of the keys selects in the report editor, held to the rules of
// SelecaoDoTexto at every paragraph and cell of reports with sections of other paper, tables and
// tables in cells; what Delete and typing then take away; and the editor alive after each.

#include "Editor/SelecaoDoTexto.h"
#include "LaudosComSecoes.h"
#include "SecoesDoDocumento.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>

using SelecaoDoTexto::Trecho;

namespace {

bool ehMarca(QChar c)
{
    return c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

// The positions of the characters that `pecas` cover (a cell's text wherever its cell is in one).
QList<bool> cobertos(const QTextDocument *doc, const QList<Trecho> &pecas)
{
    QList<bool> coberto(doc->characterCount(), false);
    for (const Trecho &t : pecas) {
        if (!t.tabela) {
            for (int p = t.de; p < t.ate; ++p)
                coberto[p] = true;
            continue;
        }
        for (int r = t.linha; r < t.linha + t.linhas; ++r)
            for (int k = t.coluna; k < t.coluna + t.colunas; ++k)
                if (const QTextTableCell celula = t.tabela->cellAt(r, k); celula.row() == r && celula.column() == k)
                    for (int p = celula.firstPosition(); p < celula.lastPosition(); ++p)
                        coberto[p] = true;
    }
    return coberto;
}

// The characters `coberto` marks (marks of paragraphs, cells, tables and sections aside), as
// ranges "de-ate" for a message.
std::string faixas(const QTextDocument *doc, const QList<bool> &coberto)
{
    std::string texto;
    for (int p = 0; p < coberto.size(); ++p) {
        if (!coberto[p] || ehMarca(doc->characterAt(p)))
            continue;
        int fim = p;
        while (fim + 1 < coberto.size() && (coberto[fim + 1] || ehMarca(doc->characterAt(fim + 1))))
            ++fim;
        while (ehMarca(doc->characterAt(fim)))
            --fim;
        texto += (texto.empty() ? "" : " ") + std::to_string(p) + '-' + std::to_string(fim + 1);
        p = fim;
    }
    return texto;
}

// The editor's selection: its two ends (its own selection's, or the text document's cursor's),
// and what it covers, as it draws and deletes it.
std::pair<int, int> extremosDoEditor(const TWPRichText &w)
{
    if (w.selecaoPropria().first >= 0)
        return w.selecaoPropria();
    return {w.textCursor().anchor(), w.textCursor().position()};
}

QList<bool> cobertosNoEditor(const TWPRichText &w)
{
    if (const auto [ancora, posicao] = w.selecaoPropria(); ancora >= 0)
        return cobertos(w.document(), SelecaoDoTexto::trechos(w.document(), ancora, posicao));
    const QTextCursor c = w.textCursor();
    if (c.hasComplexSelection()) {
        // The table whose cells are selected: the one that holds both ends.
        QTextFrame *quadro = c.currentTable();
        while (quadro && (c.anchor() < quadro->firstPosition() || c.anchor() > quadro->lastPosition()))
            quadro = quadro->parentFrame();
        int linha = 0, linhas = 0, coluna = 0, colunas = 0;
        c.selectedTableCells(&linha, &linhas, &coluna, &colunas);
        return cobertos(w.document(), {Trecho{0, 0, qobject_cast<QTextTable *>(quadro), linha, linhas, coluna, colunas}});
    }
    return cobertos(w.document(), {Trecho{c.selectionStart(), c.selectionEnd()}});
}

// The document's characters in their order, without the marks of paragraphs, cells, tables and
// sections (which a join or a removed row takes away with them), less those `coberto` marks.
QString caracteres(const QTextDocument *doc, const QList<bool> &coberto = {})
{
    QString texto;
    for (int p = 0; p < doc->characterCount() - 1; ++p)
        if (!coberto.value(p) && !ehMarca(doc->characterAt(p)))
            texto += doc->characterAt(p);
    return texto;
}

// How many of the document's characters (marks aside) come before `posicao` outside `coberto`.
qsizetype antesDe(const QTextDocument *doc, const QList<bool> &coberto, int posicao)
{
    qsizetype n = 0;
    for (int p = 0; p < posicao; ++p)
        n += !coberto.value(p) && !ehMarca(doc->characterAt(p));
    return n;
}

// The frame of the text a position lies in: the body's or a section's (a cell's is its table's).
const QTextFrame *quadroDe(const QTextDocument *doc, int posicao)
{
    const QTextFrame *quadro = doc->frameAt(posicao);
    while (quadro != doc->rootFrame() && !SecoesDoDocumento::ehSecao(quadro))
        quadro = quadro->parentFrame();
    return quadro;
}

// The paragraphs and cells a click can reach: those with a place on a page, whose start and
// middle the view shows where their text is (an empty paragraph that only ends a table before a
// section is drawn nowhere, and a click finds the table there).
QList<QTextBlock> blocosNaPagina(TWPRichText &w)
{
    QList<QTextBlock> blocos;
    for (QTextBlock b = w.document()->begin(); b.isValid(); b = b.next()) {
        if (!b.layout() || b.layout()->lineCount() == 0 || SecoesDoDocumento::paragrafoSemLugar(b))
            continue;
        bool alcancado = true;
        for (const int p : {b.position() + qMin(3, b.length() - 1), b.position() + (b.length() - 1) / 2})
            alcancado = alcancado && w.cursorNaPosicao(pontoDaPosicao(w, p)).position() == p;
        if (alcancado)
            blocos.append(b);
    }
    return blocos;
}

enum class Gesto {
    Clique,
    Duplo,
    Triplo,
    Arrasto,
    DuploEArrasto,
    TriploEArrasto,
    ShiftClique,
    ArrastoESoltoEMovido,
    ShiftDireita,
    ShiftBaixo,
    ShiftCima
};
const char *const kNomes[] = {"clique",
                              "duplo clique",
                              "triplo clique",
                              "arrasto",
                              "duplo clique e arrasto",
                              "triplo clique e arrasto",
                              "Shift+clique",
                              "arrasto, solto, ponteiro movido",
                              "Shift+Right",
                              "Shift+Down",
                              "Shift+Up"};

// A gesture on the editor's view and the selection the rules give it: pressed at `pressao`, dragged
// or Shift+clicked to `alvo`, the pointer then moved (button up) over `longe`.
struct Caso {
    Gesto gesto;
    int pressao;
    int alvo = -1;
    int longe = -1;
};

// Where the keys of a Shift+arrow gesture take the caret from `pressao`, as a cursor moved so
// (the vertical moves keeping their column).
int pontaDasTeclas(const QTextDocument *doc, const Caso &caso)
{
    QTextCursor c(const_cast<QTextDocument *>(doc));
    c.setPosition(caso.pressao);
    if (caso.gesto == Gesto::ShiftDireita) {
        const QTextBlock b = c.block();
        const int passos = b.position() + b.length() - 1 - caso.pressao + 4;
        for (int i = 0; i < passos; ++i)
            c.movePosition(QTextCursor::NextCharacter);
    } else {
        // Up on the document's first line goes to its start, Down on its last to its end.
        const bool baixo = caso.gesto == Gesto::ShiftBaixo;
        for (int i = 0; i < (baixo ? 2 : 1); ++i)
            if (!c.movePosition(baixo ? QTextCursor::Down : QTextCursor::Up))
                c.movePosition(baixo ? QTextCursor::End : QTextCursor::Start);
    }
    return c.position();
}

// ---------------------------------------------------------------------------------------------
// The rules, written out gesture by gesture and place by place, and a model of them over the
// document's structure that the editor's selection is held to: apart from SelecaoDoTexto, which
// the editor follows, so that a rule wrong there shows here.

// What the press of a gesture takes: its point, its word (a double click) or its paragraph (a
// triple click).
enum class Unidade { Ponto, Palavra, Paragrafo };

// Where the gesture's moving end comes to rest: at the press, at the pointer's last point with the
// button down (a drag, Shift and a click), or where the keys take the caret.
enum class Fim { NaPressao, NoAlvo, PelasTeclas };

// Each gesture: what its press takes and where its moving end comes to rest. A drag goes on from
// what the press took by the same steps; the pointer moved once the button is up changes nothing;
// Shift and a click or an arrow goes from the caret (at the press) to its point by characters.
const struct RegraDoGesto {
    Gesto gesto;
    Unidade unidade;
    Fim fim;
} kGestos[] = {
    {Gesto::Clique, Unidade::Ponto, Fim::NaPressao},         {Gesto::Duplo, Unidade::Palavra, Fim::NaPressao},
    {Gesto::Triplo, Unidade::Paragrafo, Fim::NaPressao},     {Gesto::Arrasto, Unidade::Ponto, Fim::NoAlvo},
    {Gesto::DuploEArrasto, Unidade::Palavra, Fim::NoAlvo},   {Gesto::TriploEArrasto, Unidade::Paragrafo, Fim::NoAlvo},
    {Gesto::ShiftClique, Unidade::Ponto, Fim::NoAlvo},       {Gesto::ArrastoESoltoEMovido, Unidade::Ponto, Fim::NoAlvo},
    {Gesto::ShiftDireita, Unidade::Ponto, Fim::PelasTeclas}, {Gesto::ShiftBaixo, Unidade::Ponto, Fim::PelasTeclas},
    {Gesto::ShiftCima, Unidade::Ponto, Fim::PelasTeclas},
};

// What lies on one side of a point of a paragraph's text: a letter or digit, a space, any other
// sign (punctuation), or the paragraph's edge.
enum class Lado { Letra, Espaco, Sinal, Borda };

// What a double click takes: the word the point is in, the one that ends at it, the one that
// begins at it, or nothing. A word is a run of letters and digits; a sign is a word of its own.
enum class Palavra { EmVolta, Antes, Depois, Nada };

// A double click, by what lies on either side of its point. (A point after a sign at the
// paragraph's end, or between two spaces, has no rule here: no gesture of these reports lands
// there.)
const struct RegraDoDuploClique {
    Lado antes, depois;
    Palavra toma;
    const char *onde;
} kDuploClique[] = {
    {Lado::Letra, Lado::Letra, Palavra::EmVolta, "no meio de uma palavra"},
    {Lado::Borda, Lado::Letra, Palavra::Depois, "no início do parágrafo"},
    {Lado::Espaco, Lado::Letra, Palavra::Depois, "no início de uma palavra"},
    {Lado::Sinal, Lado::Letra, Palavra::Depois, "entre um sinal e uma palavra"},
    {Lado::Letra, Lado::Espaco, Palavra::Antes, "no fim de uma palavra"},
    {Lado::Letra, Lado::Borda, Palavra::Antes, "no fim do parágrafo"},
    {Lado::Letra, Lado::Sinal, Palavra::Depois, "entre uma palavra e uma vírgula"},
    {Lado::Sinal, Lado::Espaco, Palavra::Antes, "entre uma vírgula e um espaço"},
    {Lado::Borda, Lado::Borda, Palavra::Nada, "num parágrafo vazio"},
};

// What follows a paragraph.
enum class Seguinte { ParagrafoDoMesmoTexto, Tabela, BordaDeSecao, FimDaCelula, FimDoDocumento };

// A triple click: its paragraph's text, and its mark only where a paragraph of the same frame or
// cell follows (elsewhere the mark is a table's first cell, a section's edge or the next cell).
const struct RegraDoTriploClique {
    Seguinte seguinte;
    bool comAMarca;
    const char *onde;
} kTriploClique[] = {
    {Seguinte::ParagrafoDoMesmoTexto, true, "seguido de outro do mesmo quadro ou da mesma célula"},
    {Seguinte::Tabela, false, "antes de uma tabela"},
    {Seguinte::BordaDeSecao, false, "o último antes da borda de uma seção"},
    {Seguinte::FimDaCelula, false, "o último de uma célula"},
    {Seguinte::FimDoDocumento, false, "o último do documento"},
};

// Where the moving end came to rest, from what the press took; and the selection's two ends then.
enum class Parada { Depois, Antes, Dentro };
enum class Ponta { InicioDaPressao, FimDaPressao, InicioNoFim, FimNoFim };
const struct RegraDoArrasto {
    Parada parada;
    Ponta ancora, posicao;
} kArrasto[] = {
    // From the far side of what the press took to the far side of the same step at the end.
    {Parada::Depois, Ponta::InicioDaPressao, Ponta::FimNoFim},
    {Parada::Antes, Ponta::FimDaPressao, Ponta::InicioNoFim},
    // Within it: what the press took.
    {Parada::Dentro, Ponta::InicioDaPressao, Ponta::FimDaPressao},
};

Lado lado(const QString &texto, qsizetype i)
{
    if (i < 0 || i >= texto.size())
        return Lado::Borda;
    return texto[i].isLetterOrNumber() ? Lado::Letra : texto[i].isSpace() ? Lado::Espaco : Lado::Sinal;
}

// A frame that holds a position, and in a table the cell.
struct Envoltorio {
    const QTextFrame *quadro;
    int linha = -1;
    int coluna = -1;
    bool operator==(const Envoltorio &) const = default;
};

// The frames that hold a position, the body's first.
QList<Envoltorio> envoltorios(const QTextDocument *doc, int posicao)
{
    QList<Envoltorio> lista;
    for (const QTextFrame *quadro = doc->frameAt(posicao); quadro; quadro = quadro->parentFrame()) {
        Envoltorio e{quadro};
        if (const auto *tabela = qobject_cast<const QTextTable *>(quadro)) {
            const QTextTableCell celula = tabela->cellAt(posicao);
            e = Envoltorio{quadro, celula.row(), celula.column()};
        }
        lista.prepend(e);
    }
    return lista;
}

Seguinte seguinte(const QTextBlock &bloco)
{
    const QTextBlock proximo = bloco.next();
    if (!proximo.isValid())
        return Seguinte::FimDoDocumento;
    const QList<Envoltorio> aqui = envoltorios(bloco.document(), bloco.position()), ali = envoltorios(bloco.document(), proximo.position());
    if (aqui == ali)
        return Seguinte::ParagrafoDoMesmoTexto;
    if (ali.size() > aqui.size() && ali.mid(0, aqui.size()) == aqui && qobject_cast<const QTextTable *>(ali[aqui.size()].quadro))
        return Seguinte::Tabela;
    if (qobject_cast<const QTextTable *>(aqui.back().quadro))
        return Seguinte::FimDaCelula;
    return Seguinte::BordaDeSecao;
}

// The run of letters and digits, or the one sign, that begins at `i` going `passo` (1 or -1).
std::pair<qsizetype, qsizetype> palavraDesde(const QString &texto, qsizetype i, int passo)
{
    qsizetype j = i;
    if (lado(texto, passo > 0 ? i : i - 1) != Lado::Letra)
        j += passo;
    else
        while (lado(texto, passo > 0 ? j : j - 1) == Lado::Letra)
            j += passo;
    return {qMin(i, j), qMax(i, j)};
}

// What the press at `posicao` takes, from and to.
std::pair<int, int> tomadoNaPressao(const QTextDocument *doc, int posicao, Unidade unidade)
{
    const QTextBlock bloco = doc->findBlock(posicao);
    const QString texto = bloco.text();
    const qsizetype i = posicao - bloco.position();
    switch (unidade) {
    case Unidade::Ponto:
        return {posicao, posicao};
    case Unidade::Palavra: {
        const Lado antes = lado(texto, i - 1), depois = lado(texto, i);
        const auto r = std::find_if(std::begin(kDuploClique), std::end(kDuploClique),
                                    [&](const RegraDoDuploClique &r) { return r.antes == antes && r.depois == depois; });
        if (r == std::end(kDuploClique)) {
            ADD_FAILURE() << "duplo clique em " << posicao << " (\"" << texto.mid(i - 3, 6).toStdString() << "\"): sem regra";
            return {posicao, posicao};
        }
        std::pair<qsizetype, qsizetype> palavra{i, i};
        if (r->toma == Palavra::EmVolta)
            palavra = {palavraDesde(texto, i, -1).first, palavraDesde(texto, i, 1).second};
        else if (r->toma != Palavra::Nada)
            palavra = palavraDesde(texto, i, r->toma == Palavra::Depois ? 1 : -1);
        return {bloco.position() + int(palavra.first), bloco.position() + int(palavra.second)};
    }
    case Unidade::Paragrafo: {
        const Seguinte s = seguinte(bloco);
        const auto r =
            std::find_if(std::begin(kTriploClique), std::end(kTriploClique), [s](const RegraDoTriploClique &r) { return r.seguinte == s; });
        const int fim = bloco.position() + int(texto.size());
        return {bloco.position(), r->comAMarca ? fim + 1 : fim};
    }
    }
    return {posicao, posicao};
}

// The selection the rules give a gesture: its anchor and its caret.
std::pair<int, int> extremosDoModelo(const QTextDocument *doc, const Caso &caso)
{
    const RegraDoGesto &gesto = *std::find_if(std::begin(kGestos), std::end(kGestos), [&](const RegraDoGesto &r) { return r.gesto == caso.gesto; });
    const int parou = gesto.fim == Fim::NaPressao ? caso.pressao : gesto.fim == Fim::NoAlvo ? caso.alvo : pontaDasTeclas(doc, caso);
    const auto [inicio, fim] = tomadoNaPressao(doc, caso.pressao, gesto.unidade);
    const Parada parada = parou > fim ? Parada::Depois : parou < inicio ? Parada::Antes : Parada::Dentro;
    const RegraDoArrasto &r = *std::find_if(std::begin(kArrasto), std::end(kArrasto), [&](const RegraDoArrasto &r) { return r.parada == parada; });
    const auto ponta = [&, inicio = inicio, fim = fim](Ponta p) {
        switch (p) {
        case Ponta::InicioDaPressao:
            return inicio;
        case Ponta::FimDaPressao:
            return fim;
        case Ponta::InicioNoFim:
            return tomadoNaPressao(doc, parou, gesto.unidade).first;
        case Ponta::FimNoFim:
            return tomadoNaPressao(doc, parou, gesto.unidade).second;
        }
        return -1;
    };
    return {ponta(r.ancora), ponta(r.posicao)};
}

// What a selection from `ancora` to `posicao` covers, by where its two ends lie:
// - in two cells of one table (the outermost table where they part): the cells between them, row
//   by row and column by column, and nothing else;
// - otherwise the characters between them (whole tables and sections between them included), and
//   for each table that holds one end and not the other, its rows from that end's row on toward
//   the other end (an end in a section that does not hold the other takes the section's text
//   toward the other end: characters between them).
QList<bool> cobertosPeloModelo(const QTextDocument *doc, int ancora, int posicao)
{
    QList<bool> coberto(doc->characterCount(), false);
    const int de = qMin(ancora, posicao), ate = qMax(ancora, posicao);
    if (de == ate)
        return coberto;
    const QList<Envoltorio> a = envoltorios(doc, de), b = envoltorios(doc, ate);
    // The level of each position's envelope in `tabela` (its cell), or none.
    const auto celulaEm = [doc](const QTextTable *tabela, int p) -> std::optional<QTextTableCell> {
        for (const Envoltorio &e : envoltorios(doc, p))
            if (e.quadro == tabela)
                return tabela->cellAt(p);
        return std::nullopt;
    };
    for (qsizetype k = 0; k < qMin(a.size(), b.size()) && a[k].quadro == b[k].quadro; ++k) {
        const auto *tabela = qobject_cast<const QTextTable *>(a[k].quadro);
        if (!tabela || a[k] == b[k])
            continue;
        const int linha = qMin(a[k].linha, b[k].linha), ultimaLinha = qMax(a[k].linha, b[k].linha);
        const int coluna = qMin(a[k].coluna, b[k].coluna), ultimaColuna = qMax(a[k].coluna, b[k].coluna);
        for (int p = tabela->firstPosition(); p < tabela->lastPosition(); ++p)
            if (const auto c = celulaEm(tabela, p))
                coberto[p] = c->row() >= linha && c->row() <= ultimaLinha && c->column() >= coluna && c->column() <= ultimaColuna;
        return coberto;
    }
    for (int p = de; p < ate; ++p)
        coberto[p] = true;
    for (const auto &[ponta, outra, paraDiante] : {std::tuple{a, b, true}, std::tuple{b, a, false}})
        for (const Envoltorio &e : ponta) {
            const auto *tabela = qobject_cast<const QTextTable *>(e.quadro);
            if (!tabela || std::any_of(outra.begin(), outra.end(), [&e](const Envoltorio &o) { return o.quadro == e.quadro; }))
                continue;
            for (int p = tabela->firstPosition(); p < tabela->lastPosition(); ++p)
                if (const auto c = celulaEm(tabela, p))
                    coberto[p] = coberto[p] || (paraDiante ? c->row() >= e.linha : c->row() <= e.linha);
        }
    return coberto;
}

// Where text typed over that selection goes: where the characters between its ends begin, after
// the tables that hold the first end and not the other (-1 over cells of one table).
int ondeSeDigita(const QTextDocument *doc, int ancora, int posicao)
{
    const int de = qMin(ancora, posicao), ate = qMax(ancora, posicao);
    const QList<Envoltorio> a = envoltorios(doc, de), b = envoltorios(doc, ate);
    qsizetype k = 0;
    while (k < qMin(a.size(), b.size()) && a[k] == b[k])
        ++k;
    if (k < qMin(a.size(), b.size()) && a[k].quadro == b[k].quadro)
        return -1;
    for (qsizetype i = k; i < a.size(); ++i)
        if (qobject_cast<const QTextTable *>(a[i].quadro))
            return a[i].quadro->lastPosition() + 1;
    return de;
}

// The sections a selection takes whole: those it crosses from before their start to after their end.
int secoesTomadas(const QTextDocument *doc, int ancora, int posicao)
{
    int n = 0;
    for (const QTextFrame *secao : SecoesDoDocumento::secoes(doc))
        n += qMin(ancora, posicao) < secao->firstPosition() && qMax(ancora, posicao) > secao->lastPosition();
    return n;
}

// Makes the gesture with real mouse and key events; the caret first at the press, nothing selected.
void fazer(TWPRichText &w, const Caso &caso)
{
    QWidget *v = w.viewport();
    // A press of another button clears what the last gesture's clicks left (a press there now
    // would be a triple click).
    for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(tipo, QPointF(2, 2), v->mapToGlobal(QPointF(2, 2)), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(v, &e);
    }
    QTextCursor c(w.document());
    c.setPosition(caso.pressao == 0 ? 1 : 0);
    w.setTextCursor(c);
    c.setPosition(caso.pressao);
    w.setTextCursor(c);
    const auto ponto = [&w](int posicao) {
        const QPoint p = pontoDaPosicao(w, posicao);
        EXPECT_EQ(w.cursorNaPosicao(p).position(), posicao);
        return p;
    };
    const auto clicar = [&](int vezes) {
        QPoint p = ponto(caso.pressao);
        QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, p);
        if (vezes >= 2) {
            QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, p);
            p = ponto(caso.pressao);
            duploClique(w, p);
        }
        if (vezes >= 3) {
            QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, p);
            p = ponto(caso.pressao);
            QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, p);
        }
        return p;
    };
    const auto arrastar = [&](int vezes) {
        clicar(vezes);
        const QPoint p = ponto(caso.alvo);
        moverOMouse(w, p);
        QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, p);
    };
    switch (caso.gesto) {
    case Gesto::Clique:
    case Gesto::Duplo:
    case Gesto::Triplo:
        QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, clicar(int(caso.gesto) + 1));
        break;
    case Gesto::Arrasto:
    case Gesto::DuploEArrasto:
    case Gesto::TriploEArrasto:
        arrastar(int(caso.gesto) - int(Gesto::Arrasto) + 1);
        break;
    case Gesto::ArrastoESoltoEMovido:
        arrastar(1);
        for (const int p : {caso.longe, caso.pressao})
            moverOMouse(w, pontoDaPosicao(w, p), Qt::NoButton);
        break;
    case Gesto::ShiftClique: {
        const QPoint p = ponto(caso.alvo);
        QTest::mousePress(v, Qt::LeftButton, Qt::ShiftModifier, p);
        QTest::mouseRelease(v, Qt::LeftButton, Qt::ShiftModifier, p);
        break;
    }
    case Gesto::ShiftDireita:
        for (int i = 0,
                 passos = w.document()->findBlock(caso.pressao).position() + w.document()->findBlock(caso.pressao).length() - 1 - caso.pressao + 4;
             i < passos; ++i)
            QTest::keyClick(&w, Qt::Key_Right, Qt::ShiftModifier);
        break;
    case Gesto::ShiftBaixo:
        QTest::keyClick(&w, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&w, Qt::Key_Down, Qt::ShiftModifier);
        break;
    case Gesto::ShiftCima:
        QTest::keyClick(&w, Qt::Key_Up, Qt::ShiftModifier);
        break;
    }
}

// Each key that puts text in, and what it puts.
struct Insercao {
    const char *nome;
    std::function<void(TWPRichText &)> fazer;
    QString posto;
};

const Insercao kInsercoes[] = {
    {"letra", [](TWPRichText &w) { QTest::keyClick(&w, Qt::Key_X); }, QStringLiteral("x")},
    {"Tab", [](TWPRichText &w) { QTest::keyClick(&w, Qt::Key_Tab); }, QStringLiteral("\t")},
    {"método de entrada",
     [](TWPRichText &w) {
         QInputMethodEvent e;
         e.setCommitString(QStringLiteral("é"));
         QApplication::sendEvent(&w, &e);
     },
     QStringLiteral("é")},
    {"Enter", [](TWPRichText &w) { QTest::keyClick(&w, Qt::Key_Return); }, QStringLiteral("\n")},
    {"Ctrl+V",
     [](TWPRichText &w) {
         QGuiApplication::clipboard()->setText(QStringLiteral("colado"));
         QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
     },
     QStringLiteral("colado")},
};

} // namespace

// Every gesture (a click, a double and a triple click, each alone and with a drag; Shift and a
// click; a drag released and the pointer moved on; Shift and the arrows) at every paragraph and
// cell of each report, to the paragraphs and cells before and after it: the editor selects what
// the rules select; Delete then takes away exactly the characters selected, every other one (of
// the tables and sections outside it too) staying in its order, and a typed letter takes their
// place where the selection began; the editor lives on, and one undo brings the report back.
TEST(SelecaoNoEditor, CadaGestoEmCadaParagrafoECelulaSelecionaOQueAsRegrasDizem)
{
    const int intervalo = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // A press soon after a double click is a triple click: "soon" made long enough for a busy machine.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(3600 * 1000);
    const auto restaurar = qScopeGuard([intervalo] { QGuiApplication::styleHints()->setMouseDoubleClickInterval(intervalo); });
    // The gestures that differed from the rules, by what differed.
    std::map<std::string, int> diferentes;
    int casos = 0;
    for (const QStringList &partes : kLaudosDasSelecoes) {
        const QString rtf = laudoComSecoes(partes);
        const std::unique_ptr<TWPRichText> modelo = abrirLaudo(rtf);
        ASSERT_FALSE(SecoesDoDocumento::secoes(modelo->document()).isEmpty()) << partes.join(u' ').toStdString();
        const QString original = modelo->textoVisivel(), todos = caracteres(modelo->document());
        const int secoes = int(SecoesDoDocumento::secoes(modelo->document()).size());
        const QList<QTextBlock> blocos = blocosNaPagina(*modelo);
        for (qsizetype i = 0; i < blocos.size(); ++i) {
            const QTextBlock bloco = blocos[i];
            // Each paragraph's gestures on a report of their own, opened afresh.
            const std::unique_ptr<TWPRichText> w = abrirLaudo(rtf);
            QTextDocument *doc = w->document();
            const int pressao = bloco.position() + qMin(3, bloco.length() - 1);
            const auto meio = [&blocos](qsizetype j) { return blocos[j].position() + (blocos[j].length() - 1) / 2; };
            QList<Caso> gestos{{Gesto::Clique, pressao}, {Gesto::Duplo, pressao}, {Gesto::Triplo, pressao}};
            // A double click at the paragraph's start and end, at the ends of its first word and
            // on either side of its first sign; a triple click at its start and end: where the
            // view takes a click there and a rule says what it takes.
            const QString texto = bloco.text();
            const qsizetype espaco = texto.indexOf(u' '),
                            sinal = std::find_if(texto.begin(), texto.end(), [](QChar c) { return !c.isLetterOrNumber() && !c.isSpace(); })
                - texto.begin();
            for (const qsizetype q : {qsizetype(0), texto.size(), espaco, espaco + 1, sinal, sinal + 1}) {
                const int onde = bloco.position() + int(q);
                if (q < 0 || q > texto.size() || onde == pressao || modelo->cursorNaPosicao(pontoDaPosicao(*modelo, onde)).position() != onde)
                    continue;
                const bool comRegra = std::any_of(std::begin(kDuploClique), std::end(kDuploClique), [&](const RegraDoDuploClique &r) {
                    return r.antes == lado(texto, q - 1) && r.depois == lado(texto, q);
                });
                for (const Gesto g : {Gesto::Duplo, Gesto::Triplo})
                    if ((g == Gesto::Duplo ? comRegra : q == 0 || q == texto.size())
                        && std::none_of(gestos.begin(), gestos.end(), [&](const Caso &c) { return c.gesto == g && c.pressao == onde; }))
                        gestos.append({g, onde});
            }
            for (const qsizetype j : {i - 1, i + 1, i + 2}) {
                if (j < 0 || j >= blocos.size())
                    continue;
                const int longe = meio(j < i ? qMin(blocos.size() - 1, i + 3) : qMax(qsizetype(0), i - 2));
                for (const Gesto g : {Gesto::Arrasto, Gesto::DuploEArrasto, Gesto::TriploEArrasto, Gesto::ShiftClique, Gesto::ArrastoESoltoEMovido})
                    gestos.append({g, pressao, meio(j), longe});
            }
            for (const Gesto g : {Gesto::ShiftDireita, Gesto::ShiftBaixo, Gesto::ShiftCima})
                gestos.append({g, pressao});
            const bool naCelula = QTextCursor(bloco).currentTable() != nullptr;
            const bool antesDeTabela = !naCelula && bloco.next().isValid() && QTextCursor(bloco.next()).currentTable();
            for (const Caso &caso : gestos) {
                SCOPED_TRACE(partes.join(u' ').toStdString() + ", \"" + bloco.text().left(20).toStdString() + "\", " + kNomes[int(caso.gesto)]
                             + " em " + std::to_string(caso.pressao) + " até " + std::to_string(caso.alvo));
                ++casos;
                const auto [ancora, posicao] = extremosDoModelo(doc, caso);
                const QList<bool> coberto = cobertosPeloModelo(doc, ancora, posicao);
                // What differed, by kind: a triple click in a cell, or on a paragraph before a
                // table; the pointer moved after a drag across a section's edge; another gesture
                // whose selection crosses a section's edge; anything else.
                const bool naSecao = SecoesDoDocumento::ehSecao(quadroDe(doc, ancora)) || SecoesDoDocumento::ehSecao(quadroDe(doc, posicao));
                const bool cruza = quadroDe(doc, ancora) != quadroDe(doc, posicao) && naSecao;
                const std::string tipo = caso.gesto == Gesto::Triplo && naCelula ? "triplo clique numa célula"
                    : caso.gesto == Gesto::Triplo && antesDeTabela               ? "triplo clique antes de uma tabela"
                    : caso.gesto == Gesto::ArrastoESoltoEMovido && cruza         ? "ponteiro movido depois de um arrasto através da borda"
                    : cruza                                                      ? "outro gesto através da borda"
                                                                                 : "outros";
                fazer(*w, caso);
                // (Over cells of one table the text document's cursor stands at the start of the
                // cell of that table the caret reached: there the cell is what counts.)
                const auto [ancoraNoEditor, posicaoNoEditor] = extremosDoEditor(*w);
                const bool celulas = w->selecaoPropria().first < 0 && w->textCursor().hasComplexSelection();
                const QList<Envoltorio> daAncora = envoltorios(doc, ancora), daPosicao = envoltorios(doc, posicao);
                qsizetype nivel = 0;
                while (nivel < qMin(daAncora.size(), daPosicao.size()) && daAncora[nivel] == daPosicao[nivel])
                    ++nivel;
                const bool mesmosExtremos = ancoraNoEditor == ancora
                    && (celulas ? envoltorios(doc, posicaoNoEditor).mid(0, nivel + 1) == daPosicao.mid(0, nivel + 1) : posicaoNoEditor == posicao);
                EXPECT_TRUE(mesmosExtremos) << "no editor " << ancoraNoEditor << " a " << posicaoNoEditor << ", pelas regras " << ancora << " a "
                                            << posicao;
                EXPECT_EQ(faixas(doc, cobertosNoEditor(*w)), faixas(doc, coberto)) << "âncora " << ancora << ", posição " << posicao;
                bool difere = !mesmosExtremos || faixas(doc, cobertosNoEditor(*w)) != faixas(doc, coberto);
                if (ancora == posicao) {
                    diferentes[tipo] += difere;
                    continue;
                }
                // Delete, then two letters typed over the same selection made again: the second
                // goes after the first, the caret carried along by what took the selection's place.
                const QString restantes = caracteres(doc, coberto);
                const int tomadas = secoesTomadas(doc, ancora, posicao);
                // The letter goes where the characters between the ends begin (over cells of one
                // table, the table's own rule puts it in the first of them).
                const int onde = ondeSeDigita(doc, ancora, posicao);
                const qsizetype ondeDigitou = onde >= 0 ? antesDe(doc, coberto, onde) : -1;
                for (const bool digitando : {false, true}) {
                    if (digitando)
                        fazer(*w, caso);
                    QTest::keyClick(w.get(), digitando ? Qt::Key_NumberSign : Qt::Key_Delete);
                    if (digitando)
                        QTest::keyClick(w.get(), Qt::Key_Percent);
                    QString esperado = restantes;
                    if (digitando)
                        esperado.insert(ondeDigitou >= 0 ? ondeDigitou : caracteres(doc).indexOf(u'#'), QStringLiteral("#%"));
                    const QString depois = caracteres(doc);
                    EXPECT_EQ(depois, esperado) << (digitando ? "digitando" : "Delete");
                    EXPECT_EQ(SecoesDoDocumento::secoes(doc).size(), secoes - tomadas) << (digitando ? "digitando" : "Delete");
                    difere |= depois != esperado;
                    // The letters, then what they took the place of.
                    if (digitando)
                        w->undo();
                    w->undo();
                    EXPECT_EQ(w->textoVisivel(), original);
                    ASSERT_EQ(caracteres(doc), todos);
                }
                diferentes[tipo] += difere;
            }
        }
    }
    std::printf("%d gestos;", casos);
    for (const auto &[tipo, n] : diferentes)
        std::printf(" %s: %d diferentes;", tipo.c_str(), n);
    std::printf("\n");
}

// Text typed over a selection that crosses a section's edge into a justified paragraph (most of a
// report's paragraphs are justified) takes the selection's place, whatever key puts it in, and the
// editor lives on. The selections: Shift and Right from 5 characters before a landscape section
// into the justified paragraph after its first one (1 to 6 characters into it), a drag to the
// same point, and a triple click on a justified paragraph right before a section that opens with an
// empty paragraph and a table (the paragraph alone: its mark is that section's edge).
TEST(SelecaoNoEditor, DigitarSobreASelecaoQueEntraNumParagrafoJustificadoNaoDerrubaOEditor)
{
    const int intervalo = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // A press soon after a double click is a triple click: "soon" made long enough for a busy machine.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(3600 * 1000);
    const auto restaurar = qScopeGuard([intervalo] { QGuiApplication::styleHints()->setMouseDoubleClickInterval(intervalo); });
    for (const Insercao &insercao : kInsercoes) {
        for (int dentro = 1; dentro <= 7; ++dentro) {
            // 1 to 6 characters into the justified paragraph with the keys; 7, the same point by a drag.
            const bool arrasto = dentro == 7;
            const int noJustificado = arrasto ? 3 : dentro;
            SCOPED_TRACE(std::string(insercao.nome) + (arrasto ? ", arrasto" : ", Shift+Right ") + std::to_string(noJustificado));
            const std::unique_ptr<TWPRichText> w = abrirLaudo(laudoComSecoes({"P", "S:PJ", "P"}));
            QTextDocument *doc = w->document();
            ASSERT_EQ(SecoesDoDocumento::secoes(doc).size(), 1);
            const QTextFrame *secao = SecoesDoDocumento::secoes(doc).front();
            const QTextBlock antes = doc->findBlock(secao->firstPosition() - 1), paisagem = doc->findBlock(secao->firstPosition());
            const QTextBlock justificado = paisagem.next();
            ASSERT_EQ(justificado.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
            ASSERT_GT(justificado.layout()->lineCount(), 1);
            const QString textoAntes = w->textoVisivel();
            const int de = antes.position() + antes.length() - 1 - 5, ate = justificado.position() + noJustificado;
            if (arrasto) {
                QTest::mousePress(w->viewport(), Qt::LeftButton, Qt::NoModifier, pontoDaPosicao(*w, de));
                const QPoint p = pontoDaPosicao(*w, ate);
                moverOMouse(*w, p);
                QTest::mouseRelease(w->viewport(), Qt::LeftButton, Qt::NoModifier, p);
            } else {
                QTextCursor c(doc);
                c.setPosition(de);
                w->setTextCursor(c);
                for (int i = de; i < ate; ++i)
                    QTest::keyClick(w.get(), Qt::Key_Right, Qt::ShiftModifier);
            }
            QString esperado = textoAntes;
            esperado.replace(antes.text().right(5) + u'\n' + paisagem.text() + u'\n' + justificado.text().left(noJustificado), insercao.posto);
            ASSERT_NE(esperado, textoAntes);
            insercao.fazer(*w);
            // (The paragraphs the join leaves empty are the section's to keep: the lines aside.)
            EXPECT_EQ(QString(w->textoVisivel()).remove(u'\n'), esperado.remove(u'\n'));
            EXPECT_EQ(SecoesDoDocumento::secoes(doc).size(), 1);
            // The editor goes on laying the pages out and taking keys.
            QTest::keyClick(w.get(), Qt::Key_Z);
            EXPECT_GE(w->numeroDePaginas(), 2);
            w->undo();
            w->undo();
            EXPECT_EQ(w->textoVisivel(), textoAntes);
        }
        SCOPED_TRACE(std::string(insercao.nome) + ", triplo clique");
        const std::unique_ptr<TWPRichText> w = abrirLaudo(laudoComSecoes({"J", "S:ETJ", "J"}));
        QTextDocument *doc = w->document();
        ASSERT_EQ(SecoesDoDocumento::secoes(doc).size(), 1);
        const QTextBlock justificado = doc->begin();
        ASSERT_EQ(justificado.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
        const QString textoAntes = w->textoVisivel(), textoDoJustificado = justificado.text();
        const QPoint p = pontoDaPosicao(*w, justificado.position() + 3);
        QTest::mouseClick(w->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        duploClique(*w, p);
        QTest::mouseRelease(w->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseClick(w->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        insercao.fazer(*w);
        EXPECT_EQ(w->textoVisivel(), QString(textoAntes).replace(textoDoJustificado, insercao.posto));
        EXPECT_EQ(SecoesDoDocumento::secoes(doc).size(), 1);
        QTest::keyClick(w.get(), Qt::Key_Z);
        EXPECT_GE(w->numeroDePaginas(), 2);
    }
}

namespace {

// A triple click at `posicao`: a press, a double click, a press; the button still down.
QPoint triploClique(TWPRichText &w, int posicao)
{
    QPoint p = pontoDaPosicao(w, posicao);
    QTest::mousePress(w.viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(w.viewport(), Qt::LeftButton, Qt::NoModifier, p);
    duploClique(w, p = pontoDaPosicao(w, posicao));
    QTest::mouseRelease(w.viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mousePress(w.viewport(), Qt::LeftButton, Qt::NoModifier, p = pontoDaPosicao(w, posicao));
    return p;
}

// The pointer to `posicao` with the button down, and the button let go there.
void arrastarAte(TWPRichText &w, int posicao)
{
    const QPoint p = pontoDaPosicao(w, posicao);
    moverOMouse(w, p);
    QTest::mouseRelease(w.viewport(), Qt::LeftButton, Qt::NoModifier, p);
}

int inicioDe(const QTextDocument *doc, const QString &texto)
{
    return doc->find(texto).selectionStart();
}

// A document's tables, in every frame.
int tabelas(const QTextDocument *doc)
{
    int n = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (const QTextTable *t = QTextCursor(b).currentTable();
            t && t->cellAt(b.position()).firstPosition() == b.position() && t->cellAt(0, 0).firstPosition() == b.position())
            ++n;
    return n;
}

} // namespace

// A triple click in a table's cell takes that cell's paragraph, never the next cell, row or the
// table (the paragraph's mark there is the cell's edge): in the last cell, in a cell of the last
// column, in the second paragraph of a table of one cell; the first paragraph of that cell takes
// its mark, the second following it in the cell. Delete then empties the paragraph alone.
TEST(SelecaoNoEditor, TriploCliqueNumaCelulaTomaSoOParagrafoDaCelula)
{
    const int intervalo = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(3600 * 1000);
    const auto restaurar = qScopeGuard([intervalo] { QGuiApplication::styleHints()->setMouseDoubleClickInterval(intervalo); });
    // Body: paragraph 1, a table of cells 2 to 5, paragraph 6, a table of one cell (7 and 8); then a
    // section ending with a table (cells 10 to 13).
    const QString rtf = laudoComSecoes({"PTPU", "S:PT", "P"});
    const struct {
        const char *celula;
        QString selecionado;
    } casos[] = {
        {"Celula 5 medida", QStringLiteral("Celula 5 medida")},
        {"Celula 3 medida", QStringLiteral("Celula 3 medida")},
        {"Celula 8 segunda", QStringLiteral("Celula 8 segunda")},
        {"Celula 7 primeira", QStringLiteral("Celula 7 primeira") + QChar::ParagraphSeparator},
        {"Celula 13 medida", QStringLiteral("Celula 13 medida")}, // the section's last cell
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.celula);
        const std::unique_ptr<TWPRichText> w = abrirLaudo(rtf);
        QTextDocument *doc = w->document();
        const QString antes = w->textoVisivel();
        const int numeroDeTabelas = tabelas(doc);
        ASSERT_EQ(numeroDeTabelas, 3);
        QTest::mouseRelease(w->viewport(), Qt::LeftButton, Qt::NoModifier, triploClique(*w, inicioDe(doc, caso.celula) + 3));
        EXPECT_EQ(w->selecaoPropria().first, -1);
        EXPECT_EQ(w->textCursor().selectedText(), caso.selecionado);
        QTest::keyClick(w.get(), Qt::Key_Delete);
        EXPECT_EQ(w->textoVisivel(), QString(antes).replace(QString(caso.selecionado).replace(QChar::ParagraphSeparator, u'\n'), QString()));
        EXPECT_EQ(tabelas(doc), numeroDeTabelas);
    }
}

// A triple click on the paragraph right before a table takes the paragraph, not the table (the
// paragraph's mark is the table's first cell): Delete or typing removes the paragraph's text and
// keeps every cell; so before the body's table and before a section's.
TEST(SelecaoNoEditor, TriploCliqueAntesDeUmaTabelaNaoTomaATabela)
{
    const int intervalo = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(3600 * 1000);
    const auto restaurar = qScopeGuard([intervalo] { QGuiApplication::styleHints()->setMouseDoubleClickInterval(intervalo); });
    const QString rtf = laudoComSecoes({"PT", "S:JT", "P"});
    for (const char *paragrafo : {"Paragrafo 1 com", "Paragrafo 6 justificado"}) {
        for (const Qt::Key tecla : {Qt::Key_Delete, Qt::Key_X}) {
            SCOPED_TRACE(std::string(paragrafo) + (tecla == Qt::Key_X ? ", digitando" : ", Delete"));
            const std::unique_ptr<TWPRichText> w = abrirLaudo(rtf);
            QTextDocument *doc = w->document();
            const QString antes = w->textoVisivel();
            const QTextBlock bloco = doc->findBlock(inicioDe(doc, QLatin1String(paragrafo)));
            ASSERT_NE(QTextCursor(bloco.next()).currentTable(), nullptr);
            QTest::mouseRelease(w->viewport(), Qt::LeftButton, Qt::NoModifier, triploClique(*w, bloco.position() + 3));
            EXPECT_EQ(w->selecaoPropria().first, -1);
            EXPECT_EQ(w->textCursor().selectedText(), bloco.text());
            const QString texto = bloco.text();
            QTest::keyClick(w.get(), tecla);
            // (A section's first paragraph left empty before its table has no place on a page.)
            const auto semLinhasVazias = [](const QString &t) { return t.split(u'\n', Qt::SkipEmptyParts).join(u'\n'); };
            EXPECT_EQ(semLinhasVazias(w->textoVisivel()),
                      semLinhasVazias(QString(antes).replace(texto, tecla == Qt::Key_X ? QStringLiteral("x") : QString())));
            EXPECT_EQ(tabelas(doc), 2);
        }
    }
}

// A drag across a section's edge ends when the button comes up: the pointer moved on with no
// button (over the whole section and back) changes nothing, and Delete takes the 9 characters
// selected and the break, the section staying on its page. Nor does a drag that began with a
// triple click take the section whole: from two paragraphs before a section into its first
// paragraph it ends with that paragraph and its mark; from the section's last cell past its end,
// it takes that cell's row, the text after the table and the paragraph it reached.
TEST(SelecaoNoEditor, ArrastoAtravesDaBordaTomaSoOArrastadoEPara)
{
    const int intervalo = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(3600 * 1000);
    const auto restaurar = qScopeGuard([intervalo] { QGuiApplication::styleHints()->setMouseDoubleClickInterval(intervalo); });
    {
        SCOPED_TRACE("arrasto, solto, ponteiro movido");
        const std::unique_ptr<TWPRichText> w = abrirLaudo(laudoComSecoes({"PP", "S:JJ", "PP"}));
        QTextDocument *doc = w->document();
        const QTextFrame *secao = SecoesDoDocumento::secoes(doc).front();
        const int de = secao->firstPosition() - 1 - 5, ate = secao->firstPosition() + 3;
        const QString antes = w->textoVisivel();
        QTest::mousePress(w->viewport(), Qt::LeftButton, Qt::NoModifier, pontoDaPosicao(*w, de));
        arrastarAte(*w, ate);
        ASSERT_EQ(w->selecaoPropria(), std::make_pair(de, ate));
        for (const int p : {doc->characterCount() - 2, secao->lastPosition(), 0, ate + 100})
            moverOMouse(*w, pontoDaPosicao(*w, p), Qt::NoButton);
        EXPECT_EQ(w->selecaoPropria(), std::make_pair(de, ate));
        QTest::keyClick(w.get(), Qt::Key_Delete);
        // The 5 characters before the edge, the break and 3 characters after it.
        const qsizetype onde = antes.indexOf(QStringLiteral("exame\nParagrafo 3"));
        EXPECT_EQ(w->textoVisivel(), QString(antes).remove(onde, 9));
        EXPECT_EQ(SecoesDoDocumento::secoes(doc).size(), 1);
    }
    {
        SCOPED_TRACE("triplo clique dois parágrafos antes da seção e arrasto até ela");
        const std::unique_ptr<TWPRichText> w = abrirLaudo(laudoComSecoes({"PP", "S:JJ", "PP"}));
        QTextDocument *doc = w->document();
        const QTextFrame *secao = SecoesDoDocumento::secoes(doc).front();
        const QTextBlock primeiroDaSecao = doc->findBlock(secao->firstPosition());
        triploClique(*w, 3);
        arrastarAte(*w, primeiroDaSecao.position() + 20);
        EXPECT_EQ(w->selecaoPropria(), std::make_pair(0, primeiroDaSecao.position() + primeiroDaSecao.length()));
        QTest::keyClick(w.get(), Qt::Key_Delete);
        ASSERT_EQ(SecoesDoDocumento::secoes(doc).size(), 1);
        EXPECT_TRUE(doc->find(QStringLiteral("Paragrafo 3 justificado")).isNull());
        EXPECT_FALSE(doc->find(QStringLiteral("Paragrafo 4 justificado")).isNull());
        EXPECT_TRUE(SecoesDoDocumento::ehSecao(doc->frameAt(inicioDe(doc, QStringLiteral("Paragrafo 4 justificado")))));
    }
    {
        SCOPED_TRACE("triplo clique na última célula da seção e arrasto além do fim");
        const std::unique_ptr<TWPRichText> w = abrirLaudo(laudoComSecoes({"PP", "S:PT", "PP"}));
        QTextDocument *doc = w->document();
        const int ultimaCelula = inicioDe(doc, QStringLiteral("Celula 7 medida"));
        const QTextBlock depois = doc->findBlock(inicioDe(doc, QStringLiteral("Paragrafo 8")));
        triploClique(*w, ultimaCelula + 3);
        arrastarAte(*w, depois.position() + 5);
        // From the cell's paragraph to the end of the paragraph reached and its mark.
        EXPECT_EQ(w->selecaoPropria(), std::make_pair(ultimaCelula, depois.position() + depois.length()));
        QTest::keyClick(w.get(), Qt::Key_Delete);
        ASSERT_EQ(SecoesDoDocumento::secoes(doc).size(), 1);
        for (const char *fica : {"Paragrafo 3", "Celula 4 medida", "Celula 5 medida", "Paragrafo 9"})
            EXPECT_FALSE(doc->find(QLatin1String(fica)).isNull()) << fica;
        for (const char *sai : {"Celula 6 medida", "Celula 7 medida", "Paragrafo 8"})
            EXPECT_TRUE(doc->find(QLatin1String(sai)).isNull()) << sai;
    }
}

namespace {

// Counts the paint events a widget gets.
class ContadorDePinturas : public QObject
{
public:
    explicit ContadorDePinturas(QWidget *alvo) { alvo->installEventFilter(this); }
    int pinturas = 0;

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        pinturas += evento->type() == QEvent::Paint;
        return false;
    }
};

// The point of the view where the caret stands before `posicao`, the view left where it is.
QPoint pontoSemRolar(TWPRichText &w, int posicao)
{
    const QTextBlock b = w.document()->findBlock(posicao);
    const QTextLine linha = b.layout()->lineForTextPosition(posicao - b.position());
    const QRectF r = w.document()->documentLayout()->blockBoundingRect(b);
    return w.paraTela(QPointF(r.left() + linha.cursorToX(posicao - b.position()), r.top() + linha.y() + linha.height() / 2)).toPoint();
}

} // namespace

// The pointer moved where the selection stays the same (within the character it is over) repaints
// nothing, however long the report: 20 such moves over a report of 50 pages or more, with the
// button down in a drag within a paragraph, in one across a section's edge (the editor's own
// selection), and with no button after it; 20 moves that do change the selection each repaint.
TEST(SelecaoNoEditor, PonteiroQueNaoMudaASelecaoNaoRepintaAVista)
{
    // No blinking caret: its repaints would come with the time the test takes.
    const int piscar = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    const auto restaurar = qScopeGuard([piscar] { QApplication::setCursorFlashTime(piscar); });
    const std::unique_ptr<TWPRichText> w = abrirLaudo(laudoComSecoes({QString(480, u'J'), QStringLiteral("S:JJ"), QStringLiteral("JJ")}));
    QTextDocument *doc = w->document();
    ASSERT_GE(w->numeroDePaginas(), 50);
    const QTextFrame *secao = SecoesDoDocumento::secoes(doc).front();
    const QTextBlock noMeio = doc->findBlock(secao->firstPosition() / 2);
    struct {
        const char *nome;
        int de, ate;
        bool propria;
    } const arrastos[] = {
        {"num parágrafo no meio do laudo", noMeio.position() + 3, noMeio.position() + 40, false},
        {"através da borda de uma seção", secao->firstPosition() - 6, secao->firstPosition() + 3, true},
    };
    QWidget *v = w->viewport();
    // A press as the window system sends it (two presses at one point in a row are not a double click).
    const auto apertar = [v](const QPoint &ponto) {
        QMouseEvent e(QEvent::MouseButtonPress, ponto, v->mapToGlobal(ponto), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v, &e);
    };
    for (const auto &arrasto : arrastos) {
        SCOPED_TRACE(arrasto.nome);
        // The view at the drag; two points over the same character, one over another.
        pontoDaPosicao(*w, arrasto.ate);
        const QPoint inicio = pontoSemRolar(*w, arrasto.de), ali = pontoSemRolar(*w, arrasto.ate), logoAbaixo = ali + QPoint(0, 1),
                     outro = pontoSemRolar(*w, arrasto.ate + 5);
        ASSERT_EQ(w->cursorNaPosicao(inicio).position(), arrasto.de);
        ASSERT_EQ(w->cursorNaPosicao(logoAbaixo).position(), arrasto.ate);
        ASSERT_EQ(w->cursorNaPosicao(outro).position(), arrasto.ate + 5);
        apertar(inicio);
        moverOMouse(*w, ali);
        ASSERT_EQ(w->selecaoPropria().first >= 0, arrasto.propria);
        QApplication::processEvents();
        ContadorDePinturas contador(v);
        for (int i = 0; i < 20; ++i) {
            moverOMouse(*w, i % 2 ? ali : logoAbaixo);
            QApplication::processEvents();
        }
        EXPECT_EQ(contador.pinturas, 0) << "20 movimentos com o botão apertado, sem mudar a seleção";
        QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, ali);
        QApplication::processEvents();
        contador.pinturas = 0;
        for (int i = 0; i < 20; ++i) {
            moverOMouse(*w, i % 2 ? outro : ali, Qt::NoButton);
            QApplication::processEvents();
        }
        EXPECT_EQ(contador.pinturas, 0) << "20 movimentos sem botão depois do arrasto";
        // A drag whose every move changes the selection repaints with each (pressed with nothing
        // selected: a press in the selection would drag the text away).
        QTextCursor c(doc);
        c.setPosition(arrasto.de);
        w->setTextCursor(c);
        apertar(inicio);
        QApplication::processEvents();
        contador.pinturas = 0;
        for (int i = 0; i < 20; ++i) {
            moverOMouse(*w, i % 2 ? outro : ali);
            QApplication::processEvents();
        }
        EXPECT_EQ(contador.pinturas, 20) << "20 movimentos que mudam a seleção";
        QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, ali);
        std::printf("%s: %d páginas\n", arrasto.nome, w->numeroDePaginas());
    }
}
