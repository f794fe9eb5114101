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

#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

using SelecaoDoTexto::Passo;
using SelecaoDoTexto::Trecho;

namespace {

// The editor's selection as pieces: its own, or the text document's.
QList<Trecho> selecaoDoEditor(const TWPRichText &w)
{
    if (const auto [ancora, posicao] = w.selecaoPropria(); ancora >= 0)
        return SelecaoDoTexto::trechos(w.document(), ancora, posicao);
    const QTextCursor c = w.textCursor();
    if (c.hasComplexSelection()) {
        // The table whose cells are selected: the one that holds both ends.
        QTextFrame *quadro = c.currentTable();
        while (quadro && (c.anchor() < quadro->firstPosition() || c.anchor() > quadro->lastPosition()))
            quadro = quadro->parentFrame();
        int linha = 0, linhas = 0, coluna = 0, colunas = 0;
        c.selectedTableCells(&linha, &linhas, &coluna, &colunas);
        return {Trecho{0, 0, qobject_cast<QTextTable *>(quadro), linha, linhas, coluna, colunas}};
    }
    if (c.hasSelection())
        return {Trecho{c.selectionStart(), c.selectionEnd()}};
    return {};
}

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

// The document's characters in their order, without the marks of paragraphs, cells, tables and
// sections (which a join or a removed row takes away with them), less those `pecas` cover.
QString caracteres(const QTextDocument *doc, const QList<Trecho> &pecas = {})
{
    const QList<bool> coberto = cobertos(doc, pecas);
    QString texto;
    for (int p = 0; p < doc->characterCount() - 1; ++p)
        if (!coberto[p] && !ehMarca(doc->characterAt(p)))
            texto += doc->characterAt(p);
    return texto;
}

// How many of the document's characters (marks aside) come before `posicao` outside `pecas`.
qsizetype antesDe(const QTextDocument *doc, const QList<Trecho> &pecas, int posicao)
{
    const QList<bool> coberto = cobertos(doc, pecas);
    qsizetype n = 0;
    for (int p = 0; p < posicao; ++p)
        n += !coberto[p] && !ehMarca(doc->characterAt(p));
    return n;
}

// The sections that `pecas` take whole.
int secoesTomadas(const QTextDocument *doc, const QList<Trecho> &pecas)
{
    int n = 0;
    for (const QTextFrame *secao : SecoesDoDocumento::secoes(doc))
        for (const Trecho &t : pecas)
            n += !t.tabela && t.de <= secao->firstPosition() - 1 && t.ate >= secao->lastPosition() + 1;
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

SelecaoDoTexto::Extremos selecaoDoModelo(const QTextDocument *doc, const Caso &caso)
{
    if (caso.gesto == Gesto::ShiftClique)
        return {caso.pressao, caso.alvo};
    if (caso.gesto >= Gesto::ShiftDireita)
        return {caso.pressao, pontaDasTeclas(doc, caso)};
    // What the press took (a click, a double or a triple click), to where a drag ended.
    const Passo passo = caso.gesto == Gesto::Duplo || caso.gesto == Gesto::DuploEArrasto ? Passo::Palavra
        : caso.gesto == Gesto::Triplo || caso.gesto == Gesto::TriploEArrasto             ? Passo::Paragrafo
                                                                                         : Passo::Caractere;
    return SelecaoDoTexto::doGesto(doc, passo, caso.pressao, caso.alvo >= 0 ? caso.alvo : caso.pressao);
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
                             + " até " + std::to_string(caso.alvo));
                ++casos;
                const SelecaoDoTexto::Extremos esperada = selecaoDoModelo(doc, caso);
                const QList<Trecho> pecas = SelecaoDoTexto::trechos(doc, esperada.ancora, esperada.posicao);
                // What differed, by kind: a triple click in a cell, or on a paragraph before a
                // table; the pointer moved after a drag across a section's edge; another gesture
                // whose selection crosses a section's edge; anything else.
                const bool naSecao =
                    SecoesDoDocumento::ehSecao(quadroDe(doc, esperada.ancora)) || SecoesDoDocumento::ehSecao(quadroDe(doc, esperada.posicao));
                const bool cruza = quadroDe(doc, esperada.ancora) != quadroDe(doc, esperada.posicao) && naSecao;
                const std::string tipo = caso.gesto == Gesto::Triplo && naCelula ? "triplo clique numa célula"
                    : caso.gesto == Gesto::Triplo && antesDeTabela               ? "triplo clique antes de uma tabela"
                    : caso.gesto == Gesto::ArrastoESoltoEMovido && cruza         ? "ponteiro movido depois de um arrasto através da borda"
                    : cruza                                                      ? "outro gesto através da borda"
                                                                                 : "outros";
                bool difere = false;
                fazer(*w, caso);
                EXPECT_EQ(selecaoDoEditor(*w), pecas) << "âncora " << esperada.ancora << ", posição " << esperada.posicao;
                difere |= selecaoDoEditor(*w) != pecas;
                if (pecas.isEmpty()) {
                    diferentes[tipo] += difere;
                    continue;
                }
                // Delete, then a typed letter over the same selection made again.
                const QString restantes = caracteres(doc, pecas);
                const int tomadas = secoesTomadas(doc, pecas);
                // The letter goes where the first piece of text began (over cells of one table,
                // the table's own rule puts it in the first of them).
                qsizetype ondeDigitou = -1;
                for (const Trecho &t : pecas)
                    if (!t.tabela && ondeDigitou < 0)
                        ondeDigitou = antesDe(doc, pecas, t.de);
                for (const bool digitando : {false, true}) {
                    if (digitando)
                        fazer(*w, caso);
                    QTest::keyClick(w.get(), digitando ? Qt::Key_NumberSign : Qt::Key_Delete);
                    QString esperado = restantes;
                    if (digitando)
                        esperado.insert(ondeDigitou >= 0 ? ondeDigitou : caracteres(doc).indexOf(u'#'), u'#');
                    const QString depois = caracteres(doc);
                    EXPECT_EQ(depois, esperado) << (digitando ? "digitando" : "Delete");
                    EXPECT_EQ(SecoesDoDocumento::secoes(doc).size(), secoes - tomadas) << (digitando ? "digitando" : "Delete");
                    difere |= depois != esperado;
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
