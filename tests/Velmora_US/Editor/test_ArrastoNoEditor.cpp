// Drag and drop in the report editor: what another program drops (plain text, HTML, RTF), the
// selection dragged elsewhere in the editor (moved, or copied with Ctrl), onto itself, or out into
// another program. Each drop that changes the document is one edit: one Ctrl+Z gives back the
// document before it exactly, one Ctrl+Y the one after, and nothing enters the history outside an
// edit. The figures the tests print are counts of drags.

#include "Editor/WPRichText.h"
#include "HistoricoDoEditor.h"
#include "LaudosComSecoes.h"
#include "PassosDoDesfazer.h"
#include "SecoesDoDocumento.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>

namespace {

// Ctrl+Z act by act down to the start, then Ctrl+Y back up: whether each act was one step both
// ways, each state the one before (after) it exactly (what went wrong is told).
bool umPassoCada(PassosDoDesfazer &passos)
{
    QStringList falhas;
    const QList<int> teclas = passos.desfazerERefazer(&falhas);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
    return falhas.isEmpty() && teclas == QList<int>(teclas.size(), 1);
}

int inicioDoTexto(const TWPRichText &w, const QString &texto)
{
    return w.document()->find(texto).selectionStart();
}

// The report the tests drag in: a section lying down with a table between two upright parts.
const QStringList kLaudo = {QStringLiteral("PJ"), QStringLiteral("S:PT"), QStringLiteral("TP")};

} // namespace

// Text another program drops (plain, HTML, RTF with a table) at a paragraph's start, in its middle,
// in a cell and in the section lying down: one edit each, its Ctrl+Z the document as it was.
TEST(ArrastoNoEditor, TextoDeOutroProgramaSoltoEhUmaEdicao)
{
    const auto texto = [] {
        auto *d = new QMimeData;
        d->setText(QStringLiteral("solto de fora"));
        return d;
    };
    const auto html = [] {
        auto *d = new QMimeData;
        d->setHtml(QStringLiteral("<p>solto <b>de fora</b></p><p>segundo solto</p>"));
        return d;
    };
    const auto rtf = [] {
        auto *d = new QMimeData;
        d->setData(QStringLiteral("text/rtf"), laudoComSecoes({QStringLiteral("PT")}).toLatin1());
        return d;
    };
    const struct {
        const char *nome;
        std::function<QMimeData *()> dados;
        QString posto;
    } fontes[] = {
        {"texto", texto, QStringLiteral("solto de fora")},
        {"HTML", html, QStringLiteral("segundo solto")},
        {"RTF com uma tabela", rtf, QStringLiteral("Celula 3 medida")},
    };
    const struct {
        const char *nome;
        QString texto;
        int adiante;
    } lugares[] = {
        {"início de um parágrafo", QStringLiteral("Paragrafo 1"), 0},
        {"meio de um parágrafo justificado", QStringLiteral("Paragrafo 2"), 40},
        {"numa célula", QStringLiteral("Celula 5"), 3},
        {"na seção deitada", QStringLiteral("Paragrafo 3"), 9},
    };
    int soltos = 0, foraDeEdicao = 0, semUmPasso = 0;
    for (const auto &f : fontes) {
        for (const auto &l : lugares) {
            SCOPED_TRACE(std::string(f.nome) + " " + l.nome);
            const std::unique_ptr<TWPRichText> w = abrirLaudo(laudoComSecoes(kLaudo));
            const SoEdicoesNoHistorico guarda(*w, [](const QString &falha) { ADD_FAILURE() << falha.toStdString(); });
            const std::unique_ptr<QMimeData> dados(f.dados());
            PassosDoDesfazer passos(w.get());
            const QPoint ponto = pontoDaPosicao(*w, inicioDoTexto(*w, l.texto) + l.adiante);
            EXPECT_NE(soltarEm(*w, ponto, dados.get(), Qt::CopyAction | Qt::MoveAction, Qt::CopyAction), Qt::IgnoreAction);
            passos.depoisDe(QString::fromUtf8(f.nome));
            ++soltos;
            EXPECT_TRUE(w->textoVisivel().contains(f.posto)) << w->textoVisivel().toStdString();
            EXPECT_EQ(linhasDeOutroTexto(w->document()), QString());
            semUmPasso += !umPassoCada(passos);
            foraDeEdicao += guarda.foraDeEdicao();
        }
    }
    std::cout << soltos << " soltos de fora: " << foraDeEdicao << " passos fora de uma edição, " << semUmPasso << " sem um Ctrl+Z cada\n";
}

// The selection dragged to another place of the report, moved or copied with Ctrl, is what Ctrl+X
// (Ctrl+C), a click at the drop and Ctrl+V make, as one act: the same document, one Ctrl+Z back to
// the report before the drag exactly, one Ctrl+Y to the one after. Over the reports with sections,
// tables and cells, from selections the keys make (a word, a line down, some letters) in every
// kind of paragraph to drops anywhere (seeds fixed).
TEST(ArrastoNoEditor, SelecaoArrastadaEhRecortarEColarNumSoAto)
{
    int arrastos = 0, sobreASelecao = 0, foraDeEdicao = 0, diferentes = 0, semUmPasso = 0, semArrasto = 0;
    uint32_t semente = 0;
    for (const QStringList &partes : kLaudosDasSelecoes) {
        const QString rtf = laudoComSecoes(partes);
        for (int vez = 0; vez < 6; ++vez, ++semente) {
            Sorteio s(semente);
            const std::unique_ptr<TWPRichText> w = abrirLaudo(rtf);
            const int tamanho = w->tamanhoDoDocumento();
            // A selection the keys make from a letter of some paragraph, of the text document's own.
            QTextCursor c(w->document());
            c.setPosition(s.ate(tamanho));
            w->setTextCursor(c);
            const int forma = s.ate(3);
            if (forma == 0)
                QTest::keyClick(w.get(), Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
            else if (forma == 1)
                QTest::keyClick(w.get(), Qt::Key_Down, Qt::ShiftModifier);
            for (int i = forma == 2 ? 3 : 0; i > 0; --i)
                QTest::keyClick(w.get(), Qt::Key_Right, Qt::ShiftModifier);
            const int ancora = w->textCursor().anchor(), posicao = w->textCursor().position();
            // What it covers (in a table, the cells of its rows and columns).
            const int inicio = w->textCursor().selectionStart(), fim = w->textCursor().selectionEnd();
            int letra = inicio;
            while (letra < fim && !w->document()->characterAt(letra).isLetterOrNumber())
                ++letra;
            if (w->selecaoPropria().first >= 0 || letra == fim)
                continue;
            const bool copiar = vez % 2 == 1;
            int para = s.ate(tamanho);
            if (para >= inicio && para <= fim)
                para = para * 2 > tamanho ? 0 : tamanho;
            SCOPED_TRACE(partes.join(u' ').toStdString() + (copiar ? ", copiado de " : ", movido de ") + std::to_string(ancora) + "-"
                         + std::to_string(posicao) + " para " + std::to_string(para));

            const SoEdicoesNoHistorico guarda(*w, [](const QString &falha) { ADD_FAILURE() << falha.toStdString(); });
            PassosDoDesfazer passos(w.get());
            int alvo = -1;
            Qt::DropAction acao = Qt::IgnoreAction;
            const int iniciados = arrastarDe(*w, letra, [&](const QMimeData *dados, Qt::DropActions acoes) {
                const QPoint ponto = pontoDaPosicao(*w, para);
                alvo = w->cursorNaPosicao(ponto).position();
                acao = soltarEm(*w, ponto, dados, acoes, copiar ? Qt::CopyAction : Qt::MoveAction);
                return acao;
            });
            if (iniciados != 1) {
                ++semArrasto;
                ADD_FAILURE() << "a pressão na seleção e o movimento não arrastaram a seleção";
                continue;
            }
            ++arrastos;
            if (acao == Qt::IgnoreAction) {
                // The point of the drop fell on the selection (a cell of its rows and columns).
                ++sobreASelecao;
                EXPECT_TRUE(alvo >= inicio && alvo <= fim) << "a soltura em " << alvo << " foi recusada";
                EXPECT_FALSE(w->document()->isUndoAvailable());
                continue;
            }
            passos.depoisDe(copiar ? QStringLiteral("arrasto com Ctrl") : QStringLiteral("arrasto"));
            EXPECT_EQ(linhasDeOutroTexto(w->document()), QString());

            // The same by the editor's commands.
            const std::unique_ptr<TWPRichText> modelo = abrirLaudo(rtf);
            QTextCursor lugar(modelo->document());
            lugar.setPosition(alvo);
            QTextCursor m(modelo->document());
            m.setPosition(ancora);
            m.setPosition(posicao, QTextCursor::KeepAnchor);
            modelo->setTextCursor(m);
            QTest::keyClick(modelo.get(), copiar ? Qt::Key_C : Qt::Key_X, Qt::ControlModifier);
            QTextCursor caret(modelo->document());
            caret.setPosition(lugar.position());
            modelo->setTextCursor(caret);
            QTest::keyClick(modelo.get(), Qt::Key_V, Qt::ControlModifier);
            if (w->rtfCompleto() != modelo->rtfCompleto()) {
                ++diferentes;
                ADD_FAILURE() << "o arrasto não deu o documento de recortar e colar: «" << w->textoVisivel().toStdString() << "», esperado «"
                              << modelo->textoVisivel().toStdString() << "»";
            }

            semUmPasso += !umPassoCada(passos);
            foraDeEdicao += guarda.foraDeEdicao();
        }
    }
    std::cout << arrastos << " arrastos (" << sobreASelecao << " soltos sobre a seleção): " << foraDeEdicao << " passos fora de uma edição, "
              << diferentes << " diferentes de recortar e colar, " << semUmPasso << " sem um Ctrl+Z cada, " << semArrasto << " sem arrasto\n";
    EXPECT_GT(arrastos, 80);
}

// Empty cells (a column just put in) dragged elsewhere, moved or copied, held to Ctrl+X (Ctrl+C), a
// click there and Ctrl+V (arrastarParaAVista): a Ctrl+X of cells with nothing in them takes nothing
// out, so it is no edit and leaves no step, and the Ctrl+Z that give the document back are only
// the paste's, never the edit before it (the letter typed here).
TEST(ArrastoNoEditor, CelulasVaziasArrastadasComoRecortarEColar)
{
    const QString rtf = QStringLiteral("{\\rtf1\\ansi\\pard Antes\\par"
                                       "\\trowd\\cellx2000\\cellx4000\\pard\\intbl\\cell\\pard\\intbl um\\cell\\row"
                                       "\\trowd\\cellx2000\\cellx4000\\pard\\intbl\\cell\\pard\\intbl dois\\cell\\row"
                                       "\\pard Depois\\par}");
    for (const bool copiar : {false, true}) {
        SCOPED_TRACE(copiar ? "copiadas" : "movidas");
        const std::unique_ptr<TWPRichText> w = abrirLaudo(rtf);
        QTextCursor c(w->document());
        c.setPosition(inicioDoTexto(*w, QStringLiteral("Antes")) + 5);
        w->setTextCursor(c);
        QTest::keyClick(w.get(), Qt::Key_S);
        const QByteArray antes = w->rtfCompleto();
        QTextTable *tabela = w->document()->rootFrame()->childFrames().isEmpty()
            ? nullptr
            : qobject_cast<QTextTable *>(w->document()->rootFrame()->childFrames().first());
        ASSERT_NE(tabela, nullptr);
        c.setPosition(tabela->cellAt(0, 0).firstPosition());
        c.setPosition(tabela->cellAt(1, 0).firstPosition(), QTextCursor::KeepAnchor);
        w->setTextCursor(c);
        ASSERT_TRUE(w->textCursor().hasComplexSelection());

        const int passos = w->document()->availableUndoSteps();
        QTest::keyClick(w.get(), Qt::Key_X, Qt::ControlModifier);
        EXPECT_TRUE(w->rtfCompleto() == antes) << "o Ctrl+X de células vazias mudou o documento";
        EXPECT_EQ(w->document()->availableUndoSteps(), passos) << "o Ctrl+X de células vazias deixou um passo";
        w->setTextCursor(c);

        const QPoint ponto = pontoDaPosicao(*w, inicioDoTexto(*w, QStringLiteral("Depois")) + 3);
        EXPECT_EQ(arrastarParaAVista(*w, inicioDoTexto(*w, QStringLiteral("um")), w->verticalScrollBar()->value(), ponto, copiar), QString());
        EXPECT_EQ(w->document()->rootFrame()->childFrames().size(), 2) << "as células soltas não vieram como uma tabela";
        w->undo();
        EXPECT_TRUE(w->rtfCompleto() == antes) << "o Ctrl+Z do arrasto não deu o documento de antes dele";
    }
}

// A drag that ends where it began changes nothing: dropped onto the selection itself (its start,
// its middle, its end; moved or copied) nothing is added to the history, and the selection stays.
// Dragged out into another program, moved it leaves the document in one act, copied it stays; so
// does a selection an input method made while it composed (a press in it ends the composition), and
// one dragged again after a drag given up with the button still down. The
// editor's own selection (across a section's edge, or rows of a table with the text beside them) is
// never dragged: the press puts the caret and the move selects.
TEST(ArrastoNoEditor, SobreSiMesmaEParaForaDoEditor)
{
    const QString rtf = laudoComSecoes(kLaudo);
    for (const bool copiar : {false, true}) {
        for (const int lugar : {0, 4, 9}) {
            SCOPED_TRACE(std::string(copiar ? "copiado" : "movido") + " para " + std::to_string(lugar) + " da seleção");
            const std::unique_ptr<TWPRichText> w = abrirLaudo(rtf);
            const SoEdicoesNoHistorico guarda(*w, [](const QString &falha) { ADD_FAILURE() << falha.toStdString(); });
            const QTextCursor palavra = w->document()->find(QStringLiteral("Paragrafo"));
            w->setTextCursor(palavra);
            const QByteArray antes = w->rtfCompleto();
            const int revisao = w->document()->revision();
            Qt::DropAction acao = Qt::CopyAction;
            EXPECT_EQ(arrastarDe(*w, palavra.selectionStart() + 1,
                                 [&](const QMimeData *dados, Qt::DropActions acoes) {
                                     acao = soltarEm(*w, pontoDaPosicao(*w, palavra.selectionStart() + lugar), dados, acoes,
                                                     copiar ? Qt::CopyAction : Qt::MoveAction);
                                     return acao;
                                 }),
                      1);
            EXPECT_EQ(acao, Qt::IgnoreAction);
            EXPECT_EQ(w->rtfCompleto(), antes);
            EXPECT_EQ(w->document()->revision(), revisao);
            EXPECT_FALSE(w->document()->isUndoAvailable());
            EXPECT_EQ(w->textCursor().selectedText(), QStringLiteral("Paragrafo"));
        }
    }
    const struct {
        const char *nome;
        Qt::DropAction acao;
        bool peloMetodoDeEntrada; // the selection an input method made while it composed
        bool desistido; // a first drag given up (Escape), the button still down, and a move
    } paraFora[] = {
        {"movido para fora", Qt::MoveAction, false, false},
        {"copiado para fora", Qt::CopyAction, false, false},
        {"selecionado pelo método de entrada e movido para fora", Qt::MoveAction, true, false},
        {"desistido e arrastado de novo para fora", Qt::MoveAction, false, true},
    };
    for (const auto &[nome, acao, peloMetodoDeEntrada, desistido] : paraFora) {
        SCOPED_TRACE(nome);
        const std::unique_ptr<TWPRichText> w = abrirLaudo(rtf);
        const SoEdicoesNoHistorico guarda(*w, [](const QString &falha) { ADD_FAILURE() << falha.toStdString(); });
        const QTextCursor palavra = w->document()->find(QStringLiteral("Paragrafo 2 justificado "));
        PassosDoDesfazer passos(w.get());
        if (peloMetodoDeEntrada) {
            // The press ends the composition, and the selection stays.
            QTextCursor caret = palavra;
            caret.clearSelection();
            w->setTextCursor(caret);
            const int inicio = palavra.selectionStart() - palavra.block().position();
            QInputMethodEvent e(
                QStringLiteral("´"),
                {QInputMethodEvent::Attribute(QInputMethodEvent::Selection, inicio, palavra.selectionEnd() - palavra.selectionStart())});
            QApplication::sendEvent(w.get(), &e);
            ASSERT_EQ(w->textCursor().selectedText(), palavra.selectedText());
        } else {
            w->setTextCursor(palavra);
        }
        QString levado;
        int arrastos = 0;
        EXPECT_EQ(arrastarDe(
                      *w, palavra.selectionStart() + 1,
                      [&](const QMimeData *dados, Qt::DropActions acoes) {
                          levado = dados->text();
                          return (desistido && ++arrastos == 1) || !(acoes & acao) ? Qt::IgnoreAction : acao;
                      },
                      desistido ? 2 : 1),
                  desistido ? 2 : 1);
        EXPECT_EQ(levado, QStringLiteral("Paragrafo 2 justificado "));
        if (acao == Qt::CopyAction) {
            EXPECT_FALSE(w->document()->isUndoAvailable());
            continue;
        }
        EXPECT_FALSE(w->textoVisivel().contains(levado));
        EXPECT_TRUE(w->textoVisivel().contains(QStringLiteral("\ncom os achados")));
        passos.depoisDe(QStringLiteral("arrasto para fora"));
        EXPECT_TRUE(umPassoCada(passos));
    }
    {
        SCOPED_TRACE("seleção do editor através da borda da seção");
        const std::unique_ptr<TWPRichText> w = abrirLaudo(rtf);
        const SoEdicoesNoHistorico guarda(*w, [](const QString &falha) { ADD_FAILURE() << falha.toStdString(); });
        QTextCursor c(w->document());
        c.setPosition(inicioDoTexto(*w, QStringLiteral("Paragrafo 2")) + 3);
        w->setTextCursor(c);
        for (int i = 0; i < 12 && w->selecaoPropria().first < 0; ++i)
            QTest::keyClick(w.get(), Qt::Key_Down, Qt::ShiftModifier);
        ASSERT_GE(w->selecaoPropria().first, 0);
        const QByteArray antes = w->rtfCompleto();
        const int de = (w->selecaoPropria().first + w->selecaoPropria().second) / 2;
        EXPECT_EQ(arrastarDe(*w, de, [](const QMimeData *, Qt::DropActions) { return Qt::MoveAction; }), 0);
        EXPECT_EQ(w->rtfCompleto(), antes);
        EXPECT_FALSE(w->document()->isUndoAvailable());
    }
}

namespace {

// A line of the report as the view shows it: its text (positions) and the point of the view halfway
// along and down it.
struct LinhaNaVista {
    int inicio;
    int fim;
    QPoint meio;
};

// The lines of paragraphs and cells the view shows now, top to bottom (a paragraph with no place
// on a page has none).
QList<LinhaNaVista> linhasNaVista(const TWPRichText &w)
{
    QList<LinhaNaVista> linhas;
    const QRect vista = w.viewport()->rect();
    for (QTextBlock b = w.document()->begin(); b.isValid(); b = b.next()) {
        const QTextLayout *l = b.layout();
        if (!l || SecoesDoDocumento::paragrafoSemLugar(b))
            continue;
        const QRectF r = w.document()->documentLayout()->blockBoundingRect(b);
        for (int i = 0; i < l->lineCount(); ++i) {
            const QTextLine linha = l->lineAt(i);
            const QPointF naFolha(r.left() + linha.x() + linha.naturalTextWidth() / 2, r.top() + linha.y() + linha.height() / 2);
            const QPoint meio = w.paraTela(naFolha).toPoint();
            if (vista.contains(meio))
                linhas.append({b.position() + linha.textStart(), b.position() + linha.textStart() + linha.textLength(), meio});
        }
    }
    std::sort(linhas.begin(), linhas.end(), [](const LinhaNaVista &a, const LinhaNaVista &b) { return a.meio.y() < b.meio.y(); });
    return linhas;
}

// Where a click at `ponto` puts the caret, the view scrolled down by `rolagem` and not across (the
// caret first put at the start, so that the press falls in no selection).
int caretDoClique(TWPRichText &w, const QPoint &ponto, int rolagem)
{
    w.setTextCursor(QTextCursor(w.document()));
    w.horizontalScrollBar()->setValue(0);
    w.verticalScrollBar()->setValue(rolagem);
    for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(tipo, ponto, w.viewport()->mapToGlobal(ponto), Qt::LeftButton, tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w.viewport(), &e);
    }
    return w.textCursor().position();
}

// The word of the line, of three letters or more, nearest its start: its ends; (-1, -1) for none.
std::pair<int, int> palavraDaLinha(const TWPRichText &w, const LinhaNaVista &linha)
{
    for (int p = linha.inicio; p < linha.fim; ++p) {
        QTextCursor c(w.document());
        c.setPosition(p);
        c.select(QTextCursor::WordUnderCursor);
        if (c.selectionStart() >= linha.inicio && c.selectionEnd() <= linha.fim && c.selectedText().size() >= 3
            && c.selectedText().front().isLetter())
            return {c.selectionStart(), c.selectionEnd()};
    }
    return {-1, -1};
}

// Ctrl+X of `de`-`ate`, a click that puts the caret at `destino` (as the document was before the
// cut) and Ctrl+V, on `modelo`: the document a move of that selection to `destino` must give. Then
// both undone, so that `modelo` holds the document as it was.
QByteArray recortarEColar(TWPRichText &modelo, int de, int ate, int destino)
{
    QTextCursor lugar(modelo.document());
    lugar.setPosition(destino);
    QTextCursor m(modelo.document());
    m.setPosition(de);
    m.setPosition(ate, QTextCursor::KeepAnchor);
    modelo.setTextCursor(m);
    QTest::keyClick(&modelo, Qt::Key_X, Qt::ControlModifier);
    QTextCursor caret(modelo.document());
    caret.setPosition(lugar.position());
    modelo.setTextCursor(caret);
    QTest::keyClick(&modelo, Qt::Key_V, Qt::ControlModifier);
    const QByteArray rtf = modelo.rtfCompleto();
    modelo.undo();
    modelo.undo();
    return rtf;
}

// The report of pages the drags go over: upright pages, a section lying down with a table, and more.
const QStringList kLaudoLongo = {QStringLiteral("JPJJJ"), QStringLiteral("S:JTJJ"), QStringLiteral("JPJJJ"), QStringLiteral("JJJJ")};

} // namespace

// A word dragged one line down near the top of a view scrolled by 150 px, the pointer held a moment
// before the button comes up, lands one line down: where a click at that point puts the caret (the
// view scrolled back to the document's start while the pointer was held still, and the word went
// before the title). At 100 %, zoomed in and zoomed out.
TEST(ArrastoNoEditor, PalavraArrastadaUmaLinhaAbaixoNaVistaRoladaCaiUmaLinhaAbaixo)
{
    int arrastos = 0, foraDoLugar = 0;
    for (const double zoom : {1.0, 1.5, 0.75}) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        const std::unique_ptr<TWPRichText> w = abrirLaudo(laudoComSecoes(kLaudoLongo));
        const std::unique_ptr<TWPRichText> modelo = abrirLaudo(laudoComSecoes(kLaudoLongo));
        w->definirZoom(zoom);
        w->verticalScrollBar()->setValue(150);
        ASSERT_EQ(w->verticalScrollBar()->value(), 150);
        // The first line of text halfway down 30 px or more below the view's top, with a word.
        const QList<LinhaNaVista> linhas = linhasNaVista(*w);
        qsizetype i = 0;
        while (i + 1 < linhas.size() && (linhas[i].meio.y() < 30 || palavraDaLinha(*w, linhas[i]).first < 0))
            ++i;
        ASSERT_LT(i + 1, linhas.size());
        const auto [de, ate] = palavraDaLinha(*w, linhas[i]);
        const QPoint pressao = w->paraTela(pontoNaFolha(*w, de + 1)).toPoint();
        const QPoint solta = pressao + QPoint(0, linhas[i + 1].meio.y() - linhas[i].meio.y());
        const int destino = caretDoClique(*w, solta, 150);
        ASSERT_GE(destino, linhas[i + 1].inicio);
        ASSERT_LE(destino, linhas[i + 1].fim);
        QTextCursor palavra(w->document());
        palavra.setPosition(de);
        palavra.setPosition(ate, QTextCursor::KeepAnchor);
        w->setTextCursor(palavra);
        w->verticalScrollBar()->setValue(150);
        PassosDoDesfazer passos(w.get());
        const QString levada = palavra.selectedText();
        ASSERT_EQ(arrastarDoPonto(*w, pressao,
                                  [&](const QMimeData *dados, Qt::DropActions acoes) { return soltarEm(*w, solta, dados, acoes, Qt::MoveAction); }),
                  1);
        ++arrastos;
        passos.depoisDe(QStringLiteral("arrasto"));
        if (w->rtfCompleto() != recortarEColar(*modelo, de, ate, destino)) {
            ++foraDoLugar;
            ADD_FAILURE() << "«" << levada.toStdString() << "» solto uma linha abaixo foi para " << w->textCursor().position()
                          << ", o clique ali põe o cursor em " << destino << ": «" << w->textoVisivel().left(120).toStdString() << "»";
        }
        EXPECT_TRUE(umPassoCada(passos));
    }
    std::cout << arrastos << " palavras arrastadas uma linha abaixo na vista rolada: " << foraDoLugar << " fora do lugar\n";
}

// A drop lands where a click at its point puts the caret, however the view is scrolled: a word of
// the middle of the view dragged (moved) to every line the view shows, to the room between two
// pages and to the view's top and bottom edges, the view scrolled by 0 to several pages, at 100 %
// and zoomed in and out, the pointer held a moment at the drop. Away from the view's edges the view
// stays as it was; held at an edge, it scrolls that way (where it can) and the drop lands where a
// click puts the caret in the view as the drop finds it. Each drop is the document Ctrl+X, that
// click and Ctrl+V give.
TEST(ArrastoNoEditor, SoltaOndeUmCliquePoeOCaretEmCadaLinhaDaVistaRolada)
{
    int soltos = 0, foraDoLugar = 0, vistaMovida = 0, semRolarNaBorda = 0, recusados = 0;
    const QString rtf = laudoComSecoes(kLaudoLongo);
    for (const double zoom : {1.0, 1.5, 0.75}) {
        const std::unique_ptr<TWPRichText> w = abrirLaudo(rtf);
        const std::unique_ptr<TWPRichText> modelo = abrirLaudo(rtf);
        w->resize(1400, 500);
        w->definirZoom(zoom);
        QApplication::processEvents();
        const QByteArray original = w->rtfCompleto();
        QScrollBar *barra = w->verticalScrollBar();
        const int pagina = qRound(w->retanguloDaPagina(1).top() - w->retanguloDaPagina(0).top());
        // The last line three quarters of the way down the view (the end of the last page below it).
        barra->setValue(0);
        const int fim = int(w->paraTela(pontoNaFolha(*w, w->tamanhoDoDocumento() - 1)).y()) - 3 * w->viewport()->height() / 4;
        ASSERT_GT(fim, 5 * pagina / 2);
        for (int rolagem : {0, 40, 150, pagina - 200, pagina + 60, 5 * pagina / 2, fim}) {
            // The word to drag: one of the line nearest the view's middle (the view scrolled on
            // where it shows no text, between sections).
            QList<LinhaNaVista> linhas;
            std::pair<int, int> palavra{-1, -1};
            for (; palavra.first < 0 && rolagem <= barra->maximum(); rolagem += 50) {
                w->horizontalScrollBar()->setValue(0);
                barra->setValue(rolagem);
                linhas = linhasNaVista(*w);
                for (int distancia = 0; palavra.first < 0 && distancia < w->viewport()->height(); distancia += 10)
                    for (const LinhaNaVista &l : std::as_const(linhas))
                        if (palavra.first < 0 && qAbs(l.meio.y() - w->viewport()->height() / 2) <= distancia)
                            palavra = palavraDaLinha(*w, l);
            }
            rolagem -= 50;
            ASSERT_GE(palavra.first, 0) << "rolagem " << rolagem;
            const auto [de, ate] = palavra;
            // Where it is dropped: every line's middle, the middle of the room between two pages,
            // the view's top and bottom edges.
            QList<QPoint> pontos;
            for (const LinhaNaVista &l : linhas)
                pontos.append(l.meio);
            for (int i = 0; i + 1 < w->numeroDePaginas(); ++i) {
                const QRectF pagina = w->retanguloDaPagina(i);
                const QPoint entre(int(pagina.center().x()), int(pagina.bottom() + (w->retanguloDaPagina(i + 1).top() - pagina.bottom()) / 2));
                if (w->viewport()->rect().contains(entre))
                    pontos.append(entre);
            }
            const int meioX = w->viewport()->width() / 2, altura = w->viewport()->height();
            pontos.append({QPoint(meioX, 1), QPoint(meioX, altura - 2)});
            for (const QPoint &ponto : std::as_const(pontos)) {
                SCOPED_TRACE("zoom " + std::to_string(zoom) + ", rolagem " + std::to_string(rolagem) + ", solto em " + std::to_string(ponto.x()) + ","
                             + std::to_string(ponto.y()));
                QTextCursor c(w->document());
                c.setPosition(de);
                c.setPosition(ate, QTextCursor::KeepAnchor);
                w->setTextCursor(c);
                w->horizontalScrollBar()->setValue(0);
                barra->setValue(rolagem);
                const QPoint pressao = w->paraTela(pontoNaFolha(*w, de + 1)).toPoint();
                int naSoltura = -1;
                Qt::DropAction feita = Qt::IgnoreAction;
                ASSERT_EQ(arrastarDoPonto(*w, pressao,
                                          [&](const QMimeData *dados, Qt::DropActions acoes) {
                                              return feita = soltarEm(*w, ponto, dados, acoes, Qt::MoveAction, &naSoltura);
                                          }),
                          1);
                ++soltos;
                const QByteArray depois = w->rtfCompleto();
                if (feita != Qt::IgnoreAction)
                    w->undo();
                ASSERT_EQ(w->rtfCompleto(), original);
                // The view as the drop found it: put back where it was away from the edges, scrolled
                // towards an edge the pointer was held at.
                const bool noTopo = ponto.y() <= 3, naBase = ponto.y() >= altura - 4;
                if (!noTopo && !naBase && qMin(ponto.y(), altura - ponto.y()) >= 40 && naSoltura != rolagem) {
                    ++vistaMovida;
                    ADD_FAILURE() << "a vista rolou de " << rolagem << " para " << naSoltura << " com o ponteiro longe das bordas";
                }
                if ((noTopo && rolagem > 0 && naSoltura >= rolagem) || (naBase && rolagem < barra->maximum() && naSoltura <= rolagem)) {
                    ++semRolarNaBorda;
                    ADD_FAILURE() << "a vista não rolou com o ponteiro na borda: " << rolagem << " e " << naSoltura;
                }
                const int destino = caretDoClique(*w, ponto, naSoltura);
                if (destino >= de && destino <= ate) {
                    // Onto the word itself: refused, nothing done.
                    ++recusados;
                    EXPECT_EQ(feita, Qt::IgnoreAction);
                    EXPECT_EQ(depois, original);
                    continue;
                }
                if (feita == Qt::IgnoreAction || depois != recortarEColar(*modelo, de, ate, destino)) {
                    ++foraDoLugar;
                    ADD_FAILURE() << "a palavra de " << de << " não foi para " << destino << ", onde o clique põe o cursor";
                }
            }
        }
    }
    std::cout << soltos << " soltos em cada linha da vista rolada (" << recusados << " sobre a própria palavra): " << foraDoLugar
              << " fora do lugar do clique, " << vistaMovida << " com a vista rolada longe das bordas, " << semRolarNaBorda
              << " sem rolar com o ponteiro na borda\n";
    EXPECT_GT(soltos, 300);
}

// The text control's own selection with the button down (a press while an input method composes
// ends the composition, and the pointer selects as it goes) scrolls a scrolled and zoomed view only
// while the pointer is outside it: held inside, the view stays; held below it, the view scrolls
// down and the selection follows; above it, up; once the button is up, nothing scrolls.
TEST(ArrastoNoEditor, SelecaoComOBotaoRolaAVistaSoComOPonteiroForaDela)
{
    for (const double zoom : {1.0, 1.5, 0.75}) {
        for (const bool noInicio : {true, false}) {
            SCOPED_TRACE("zoom " + std::to_string(zoom) + (noInicio ? ", no início" : ", na segunda página"));
            const std::unique_ptr<TWPRichText> w = abrirLaudo(laudoComSecoes(kLaudoLongo));
            w->resize(1400, 500);
            w->definirZoom(zoom);
            QScrollBar *barra = w->verticalScrollBar();
            const int rolagem = noInicio ? 0 : qRound(w->retanguloDaPagina(1).top() - w->retanguloDaPagina(0).top()) + 60;
            barra->setValue(rolagem);
            const QList<LinhaNaVista> linhas = linhasNaVista(*w);
            ASSERT_GE(linhas.size(), 4);
            const LinhaNaVista &meio = linhas[linhas.size() / 2];
            QTextCursor caret(w->document());
            caret.setPosition(meio.inicio);
            w->setTextCursor(caret);
            barra->setValue(rolagem);
            QInputMethodEvent acento(QStringLiteral("´"), {QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, 1, 1)});
            QApplication::sendEvent(w.get(), &acento);
            QWidget *v = w->viewport();
            const auto mover = [&](const QPoint &p) {
                QCursor::setPos(v->mapToGlobal(p));
                moverOMouse(*w, p);
                deixarOTempoPassar(*w);
            };
            QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, linhas[1].meio);
            mover(linhas[linhas.size() - 2].meio);
            EXPECT_EQ(barra->value(), rolagem) << "a vista rolou com o ponteiro dentro dela";
            const int fimAntes = w->textCursor().selectionEnd();
            EXPECT_GT(fimAntes, linhas[1].inicio);
            mover(QPoint(v->width() / 2, v->height() + 30));
            EXPECT_GT(barra->value(), rolagem) << "a vista não rolou com o ponteiro abaixo dela";
            EXPECT_GT(w->textCursor().selectionEnd(), fimAntes) << "a seleção não seguiu a vista";
            const int abaixo = barra->value();
            mover(QPoint(v->width() / 2, -30));
            EXPECT_LT(barra->value(), abaixo) << "a vista não rolou com o ponteiro acima dela";
            QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, QPoint(v->width() / 2, -30));
            const int solto = barra->value();
            deixarOTempoPassar(*w);
            EXPECT_EQ(barra->value(), solto) << "a vista rolou com o botão solto";
        }
    }
}

// While a drag goes over a scrolled view, the caret stands where it would be dropped (where a click
// at the pointer puts it, in place of the blinking one): the view drawn with the pointer held past
// a line's end differs from the view without the drag just along that line's end, its whole height,
// and where the caret stands; once the drag leaves, the caret goes back.
TEST(ArrastoNoEditor, OCaretMostraOndeOArrastoCai)
{
    const std::unique_ptr<TWPRichText> w = abrirLaudo(laudoComSecoes(kLaudoLongo));
    QScrollBar *barra = w->verticalScrollBar();
    barra->setValue(150);
    const QList<LinhaNaVista> linhas = linhasNaVista(*w);
    ASSERT_GE(linhas.size(), 6);
    // A word of the view's middle dragged past the end of "Paragrafo 2 com achados do exame", a
    // line of its own.
    const int curta = inicioDoTexto(*w, QStringLiteral("Paragrafo 2 com"));
    const QTextBlock paragrafo = w->document()->findBlock(curta);
    const int fim = paragrafo.position() + paragrafo.length() - 1;
    const LinhaNaVista &meio = linhas[linhas.size() / 2];
    const auto [de, ate] = palavraDaLinha(*w, meio);
    ASSERT_GE(de, 0);
    QTextCursor c(w->document());
    c.setPosition(de);
    c.setPosition(ate, QTextCursor::KeepAnchor);
    w->setTextCursor(c);
    barra->setValue(150);
    const QPointF noFim = w->paraTela(pontoNaFolha(*w, fim));
    ASSERT_TRUE(w->viewport()->rect().contains(noFim.toPoint()));
    const QPoint ponto = noFim.toPoint() + QPoint(40, 0);
    const double altura = paragrafo.layout()->lineAt(0).height() * w->zoom();
    QImage comArrasto, semArrasto;
    ASSERT_EQ(arrastarDoPonto(*w, w->paraTela(pontoNaFolha(*w, de + 1)).toPoint(),
                              [&](const QMimeData *dados, Qt::DropActions acoes) {
                                  QWidget *v = w->viewport();
                                  barra->setValue(150);
                                  QDragEnterEvent entra(ponto, acoes, dados, Qt::LeftButton, Qt::NoModifier);
                                  QApplication::sendEvent(v, &entra);
                                  QDragMoveEvent move(ponto, acoes, dados, Qt::LeftButton, Qt::NoModifier);
                                  QApplication::sendEvent(v, &move);
                                  EXPECT_TRUE(move.isAccepted());
                                  comArrasto = v->grab().toImage();
                                  QDragLeaveEvent sai;
                                  QApplication::sendEvent(v, &sai);
                                  semArrasto = v->grab().toImage();
                                  return Qt::IgnoreAction;
                              }),
              1);
    ASSERT_EQ(comArrasto.size(), semArrasto.size());
    // Where the two differ: rows along the line's end, and nothing far from it but the caret of the
    // selection's end, which the one of the drop stands in for.
    const QRect caret = w->retanguloDoCursor().adjusted(-2, -2, 2, 2);
    QSet<int> linhasDiferentes;
    int longe = 0;
    for (int y = 0; y < comArrasto.height(); ++y)
        for (int x = 0; x < comArrasto.width(); ++x)
            if (comArrasto.pixel(x, y) != semArrasto.pixel(x, y)) {
                if (qAbs(x - noFim.x()) <= 3 && qAbs(y - noFim.y()) <= altura)
                    linhasDiferentes.insert(y);
                else if (!caret.contains(x, y))
                    ++longe;
            }
    EXPECT_GE(linhasDiferentes.size(), int(altura * 0.7)) << "nenhum cursor no fim da linha onde o arrasto cai";
    EXPECT_EQ(longe, 0) << "pontos mudados longe de onde o arrasto cai";
}

// A press on any letter of the selection, as the view shows it, and a move past the drag distance
// drag the selection, and a click there puts the caret beside that letter: also on the letters a
// cell narrower than one letter draws past its edge, where the layout leaves a word of it unbroken
// (a column left at its least width by the fitting, a paragraph with a first-line indent in it), into
// the margin or the room of the cell around the table, aligned left or centred, in the body, in a
// section lying down and in a table in a cell. (The point of such a letter was taken for the paragraph after
// the table, or the cell around it: the press fell outside the selection and dragged nothing.) Over
// the whole text of every paragraph, at 100 % and 150 %, and every selection from the narrow cell's
// start or to its end.
TEST(ArrastoNoEditor, PressaoEmCadaLetraDaSelecaoArrastaMesmoForaDaCelula)
{
    const QString folha = QStringLiteral("{\\rtf1\\ansi\\paperw11906\\paperh16838\\margl1134\\margr1134 ");
    const QString tabela =
        QStringLiteral("\\trowd\\cellx4000\\cellx4060\\pard\\intbl Celula larga\\cell\\pard\\intbl\\fi360%1 sem alteracoes\\cell\\row");
    const QString depois = QStringLiteral("\\pard Paragrafo depois\\par}");
    const struct {
        const char *nome;
        QString rtf;
    } casos[] = {
        {"à esquerda, no corpo", folha + QStringLiteral("\\pard Paragrafo antes\\par") + tabela.arg(QString()) + depois},
        {"centrada, no corpo", folha + QStringLiteral("\\pard Paragrafo antes\\par") + tabela.arg(QStringLiteral("\\qc")) + depois},
        {"centrada, numa seção deitada",
         folha + QStringLiteral("\\sectd\\pgwsxn11906\\pghsxn16838 \\pard Paragrafo antes\\par\\sect\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906 ")
             + tabela.arg(QStringLiteral("\\qc")) + depois},
        {"numa tabela dentro de uma célula",
         folha
             + QStringLiteral("\\pard Paragrafo antes\\par\\trowd\\cellx7000\\cellx9000\\pard\\intbl\\itap1 Celula externa\\par"
                              "\\pard\\intbl\\itap2 Interna larga\\nestcell\\pard\\intbl\\itap2\\fi360 sem alteracoes\\nestcell"
                              "\\pard\\intbl\\itap2{\\*\\nesttableprops\\trowd\\cellx2000\\cellx2060\\nestrow}{\\nonesttables\\par}"
                              "\\pard\\intbl\\itap1\\cell\\pard\\intbl\\itap1 Outra externa\\cell\\row")
             + depois},
    };
    int pressoes = 0, semArrasto = 0, cliques = 0, foraDaLetra = 0;
    for (const auto &[nome, rtf] : casos) {
        SCOPED_TRACE(nome);
        const std::unique_ptr<TWPRichText> w = abrirLaudo(rtf);
        const QTextBlock estreita = w->document()->find(QStringLiteral("sem alteracoes")).block();
        ASSERT_TRUE(estreita.isValid());
        const int inicio = estreita.position(), fim = estreita.position() + estreita.length() - 1;
        // The case itself: letters of the narrow cell drawn where the layout finds another paragraph.
        int foraDaCelula = 0;
        for (int p = inicio; p < fim; ++p)
            foraDaCelula += !estreita.contains(w->document()->documentLayout()->hitTest(pontoNaFolha(*w, p) + QPointF(2, 0), Qt::FuzzyHit));
        ASSERT_GT(foraDaCelula, 0) << "nenhuma letra da célula estreita desenhada fora dela";
        // Each letter of `de`-`ate` pressed and moved from, and clicked where `clicar`.
        const auto cadaLetra = [&](int de, int ate, bool clicar) {
            for (int letra = de; letra < ate; ++letra) {
                if (w->document()->characterAt(letra).isSpace())
                    continue;
                QTextCursor c(w->document());
                c.setPosition(de);
                c.setPosition(ate, QTextCursor::KeepAnchor);
                w->setTextCursor(c);
                ++pressoes;
                // A drag given up leaves the button down, for the release to end the press.
                if (arrastarDe(*w, letra, [](const QMimeData *, Qt::DropActions) { return Qt::IgnoreAction; }) == 1) {
                    QTest::mouseRelease(w->viewport(), Qt::LeftButton);
                } else {
                    ++semArrasto;
                    ADD_FAILURE() << "a seleção de " << de << " a " << ate << " não se arrastou da letra em " << letra;
                }
                if (!clicar)
                    continue;
                w->setTextCursor(c);
                QTest::mouseClick(w->viewport(), Qt::LeftButton, Qt::NoModifier, pontoDaPosicao(*w, letra) + QPoint(2, 0));
                ++cliques;
                if (w->textCursor().hasSelection() || (w->textCursor().position() != letra && w->textCursor().position() != letra + 1)) {
                    ++foraDaLetra;
                    ADD_FAILURE() << "o clique na letra em " << letra << " pôs o cursor em " << w->textCursor().position();
                }
            }
        };
        for (const double zoom : {1.0, 1.5}) {
            w->definirZoom(zoom);
            for (QTextBlock b = w->document()->begin(); b.isValid(); b = b.next())
                cadaLetra(b.position(), b.position() + b.length() - 1, true);
        }
        w->definirZoom(1.0);
        for (int p = inicio + 1; p < fim; ++p) {
            cadaLetra(inicio, p, false);
            cadaLetra(p, fim, false);
        }
    }
    std::cout << pressoes << " pressões em letras da seleção: " << semArrasto << " sem arrasto; " << cliques << " cliques: " << foraDaLetra
              << " fora da letra\n";
    EXPECT_EQ(semArrasto, 0);
    EXPECT_EQ(foraDaLetra, 0);
}
