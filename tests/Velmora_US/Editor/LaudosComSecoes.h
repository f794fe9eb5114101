#pragma once
// Reports with sections of other paper, tables and cells for the editor's selection tests and its
// fuzz target, and the mouse on the editor's page view (a drag and its drop too).

#include "Editor/WPRichText.h"

#include <QAbstractEventDispatcher>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

// A small picture as RTF ("\\pict" with its PNG data), of a colour of its own for each `numero`.
inline QString imagemRtf(int numero)
{
    QImage imagem(6, 4, QImage::Format_RGB32);
    imagem.fill(QColor::fromHsv((numero * 47) % 360, 200, 220));
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    imagem.save(&buf, "PNG");
    return QStringLiteral("{\\pict\\pngblip\\picw6\\pich4\\picwgoal360\\pichgoal240 ") + QString::fromLatin1(png.toHex()) + u'}';
}

// A report as RTF from its parts, each a section of its own: "S:" lying down on A4, "C:" lying
// down on Letter, any other upright on A4 (the last part's page is the document's). In a part "P"
// is a paragraph, "J" a justified one of three lines or more, "E" an empty one, "T" a table of two
// rows of two cells, "N" the same with a table of one row of two cells inside its first cell, "U"
// a table of one cell holding two paragraphs, "L" a numbered list of two items and "F" a paragraph
// in another font, larger, with a word in bold, "H" a table of four rows of three cells whose first
// one to three rows (by the count of texts before it) repeat on each page, "M" a table of four rows
// of three cells with the first two cells of its second row merged and the first cells of its third
// and fourth rows merged, its first row repeated, "I" a paragraph with a picture in its line and
// "G" a table of one row whose first cell holds a picture; every text told apart by its number. A
// part that ends with a table ends with the paragraph after it, as word processors write it.
inline QString laudoComSecoes(const QStringList &partes)
{
    QString rtf;
    int numero = 0;
    const auto celula = [&numero](int nivel) {
        return nivel == 1 ? QStringLiteral("\\pard\\intbl\\itap1 Celula %1 medida\\cell").arg(++numero)
                          : QStringLiteral("\\pard\\intbl\\itap2 Interna %1\\nestcell").arg(++numero);
    };
    for (qsizetype i = 0; i < partes.size(); ++i) {
        const bool deitada = partes[i].startsWith(u"S:"), carta = partes[i].startsWith(u"C:");
        if (i > 0)
            rtf += QStringLiteral("\\sect");
        rtf += deitada ? QStringLiteral("\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906 ")
            : carta    ? QStringLiteral("\\sectd\\lndscpsxn\\pgwsxn15840\\pghsxn12240 ")
                       : QStringLiteral("\\sectd\\pgwsxn11906\\pghsxn16838 ");
        const QString itens = partes[i].mid(deitada || carta ? 2 : 0);
        for (qsizetype j = 0; j < itens.size(); ++j) {
            const QChar item = itens[j];
            if (item == u'P') {
                rtf += QStringLiteral("\\pard Paragrafo %1 com achados do exame\\par").arg(++numero);
            } else if (item == u'J') {
                rtf += QStringLiteral("\\pard\\qj Paragrafo %1 justificado com os achados do exame descritos em texto corrido, como o "
                                      "medico escreve os seus laudos de cada dia, linha depois de linha ate a margem direita da "
                                      "pagina, com as medidas de cada orgao, os seus contornos, a sua ecotextura e as conclusoes "
                                      "que tira de tudo o que viu ao longo do exame realizado naquela manha.\\par")
                           .arg(++numero);
            } else if (item == u'E') {
                rtf += QStringLiteral("\\pard\\par");
            } else if (item == u'L') {
                rtf += QStringLiteral(
                           "\\pard{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pnindent0\\pnstart1\\pndec{\\pntxta.}}\\fi-360\\li720 Item %1 da lista\\par")
                           .arg(++numero);
                rtf += QStringLiteral("{\\pntext 2.\\tab}Item %1 da lista\\par").arg(++numero);
            } else if (item == u'F') {
                rtf += QStringLiteral("\\pard{\\f1\\fs32 Paragrafo %1 em outra fonte e {\\b maior}\\par}").arg(++numero);
            } else if (item == u'H' || item == u'M') {
                const int repetidas = item == u'H' ? 1 + numero % 3 : 1;
                for (int linha = 0; linha < 4; ++linha) {
                    rtf += QStringLiteral("\\trowd");
                    if (linha < repetidas)
                        rtf += QStringLiteral("\\trhdr");
                    for (int coluna = 0; coluna < 3; ++coluna) {
                        if (item == u'M' && linha == 1 && coluna < 2)
                            rtf += coluna == 0 ? QStringLiteral("\\clmgf") : QStringLiteral("\\clmrg");
                        if (item == u'M' && coluna == 0 && linha >= 2)
                            rtf += linha == 2 ? QStringLiteral("\\clvmgf") : QStringLiteral("\\clvmrg");
                        rtf += QStringLiteral("\\cellx%1").arg(2700 * (coluna + 1));
                    }
                    for (int coluna = 0; coluna < 3; ++coluna)
                        rtf += celula(1);
                    rtf += QStringLiteral("\\row");
                }
            } else if (item == u'I') {
                ++numero;
                rtf += QStringLiteral("\\pard Paragrafo %1 com a imagem ").arg(numero) + imagemRtf(numero) + QStringLiteral(" do exame\\par");
            } else if (item == u'G') {
                ++numero;
                rtf += QStringLiteral("\\trowd\\cellx4000\\cellx8000\\pard\\intbl Celula %1 com ").arg(numero) + imagemRtf(numero)
                    + QStringLiteral("\\cell");
                rtf += QStringLiteral("\\pard\\intbl Celula %1 ao lado\\cell\\row").arg(++numero);
            } else if (item == u'U') {
                rtf += QStringLiteral("\\trowd\\cellx8000\\pard\\intbl Celula %1 primeira\\par").arg(++numero);
                rtf += QStringLiteral("\\pard\\intbl Celula %1 segunda\\cell\\row").arg(++numero);
            } else {
                for (int linha = 0; linha < 2; ++linha) {
                    rtf += QStringLiteral("\\trowd\\cellx4000\\cellx8000");
                    if (item == u'N' && linha == 0) {
                        rtf += QStringLiteral("\\pard\\intbl\\itap1 Celula %1 externa\\par").arg(++numero);
                        rtf += celula(2);
                        rtf += celula(2);
                        rtf += QStringLiteral("\\pard\\intbl\\itap2{\\*\\nesttableprops\\trowd\\cellx2000\\cellx3800\\nestrow}"
                                              "{\\nonesttables\\par}\\pard\\intbl\\itap1\\cell");
                        rtf += celula(1);
                    } else {
                        rtf += celula(1);
                        rtf += celula(1);
                    }
                    rtf += QStringLiteral("\\row");
                }
            }
            if (QStringLiteral("TNUHMG").contains(item) && j == itens.size() - 1)
                rtf += QStringLiteral("\\pard\\par");
        }
    }
    // The other font named only where a paragraph is in it: the rest is in the reader's own.
    const QString fontes = rtf.contains(u"\\f1") ? QStringLiteral("{\\fonttbl{\\f1\\froman Liberation Serif;}}") : QString();
    return QStringLiteral("{\\rtf1\\ansi") + fontes + QStringLiteral("\\paperw11906\\paperh16838\\margl1134\\margr1134 ") + rtf + u'}';
}

// The reports the editor's selection and paste tests go over: sections of other paper at the
// start, in the middle, at the end and two in a row, sections that open or end with tables, tables of the body around them,
// tables in cells and tables of one cell, and justified paragraphs at every kind of edge.
inline const QStringList kLaudosDasSelecoes[] = {
    {"PP", "S:PP", "PP"},        {"PP", "S:TP", "PP"},   {"PP", "S:PT", "PP"},       {"S:PP", "PP"},
    {"PP", "S:P", "C:P", "PP"},  {"PT", "S:PP", "TP"},   {"PP", "S:PT", "TP"},       {"PJ", "S:JJ", "JP"},
    {"P", "S:PJ", "P"},          {"JT", "S:J", "TJ"},    {"J", "S:ETJ", "J"},        {"PN", "S:NP", "P"},
    {"PU", "S:UJ", "J"},         {"S:JT", "C:TJ", "P"},  {"PJ", "S:JP", "E"},        {"JN", "C:UJ", "S:JN", "J"},
    {"EJ", "S:TT", "J"},         {"TJ", "S:J", "TP"},    {"J", "S:NJ", "C:JU", "E"}, {"S:UJ", "C:JT", "JP"},
    {"PJ", "S:J", "S:T", "C:J"}, {"JUJ", "S:JTJ", "NJ"},
};

// The same numbers on every machine and with every library: xorshift from a fixed seed.
class Sorteio
{
public:
    explicit Sorteio(uint32_t semente)
        : m_estado((semente + 1) * 2654435761u)
    {
        if (m_estado == 0)
            m_estado = 1;
    }
    int ate(int n)
    {
        m_estado ^= m_estado << 13;
        m_estado ^= m_estado >> 17;
        m_estado ^= m_estado << 5;
        return int(m_estado % uint32_t(n));
    }
    bool chance(int porCento) { return ate(100) < porCento; }

private:
    uint32_t m_estado;
};

// The generated reports: two to four parts, one lying down, of paragraphs of every kind, tables
// (with rows repeated at the top, with merged cells) and lists, each different.
inline QStringList laudoGerado(uint32_t semente)
{
    static const char kItens[] = "PJETNULFHMIG";
    Sorteio s(semente + 1000);
    QStringList partes;
    const int n = 2 + s.ate(3), deitada = s.ate(n);
    for (int i = 0; i < n; ++i) {
        QString parte = i == deitada ? QStringLiteral("S:") : s.chance(20) ? QStringLiteral("C:") : QString();
        for (int j = 2 + s.ate(4); j > 0; --j)
            parte += QLatin1Char(kItens[s.ate(12)]);
        partes.append(parte);
    }
    return partes;
}

constexpr int kLaudosGerados = 24;

// A fresh view of the report, shown, with the focus; wide enough for the pages that lie down, so
// that a click never scrolls it sideways. (What it could not read shows in what the caller finds.)
inline std::unique_ptr<TWPRichText> abrirLaudo(const QString &rtf)
{
    auto w = std::make_unique<TWPRichText>();
    w->resize(1400, 800);
    w->show();
    w->carregarRtf(rtf);
    w->setFocus();
    QApplication::processEvents();
    return w;
}

// The point of the document where the caret stands before position `posicao`, halfway down its line.
inline QPointF pontoNaFolha(const TWPRichText &w, int posicao)
{
    QTextCursor c(w.document());
    c.setPosition(posicao);
    const QTextBlock b = c.block();
    const QTextLine linha = b.layout()->lineForTextPosition(posicao - b.position());
    const QRectF r = w.document()->documentLayout()->blockBoundingRect(b);
    return QPointF(r.left() + linha.cursorToX(posicao - b.position()), r.top() + linha.y() + linha.height() / 2);
}

// The point of the view where the caret stands before position `posicao`, the view scrolled to it.
inline QPoint pontoDaPosicao(TWPRichText &w, int posicao)
{
    const QPointF naFolha = pontoNaFolha(w, posicao);
    w.verticalScrollBar()->setValue(w.verticalScrollBar()->value() + int(w.paraTela(naFolha).y()) - 300);
    QApplication::processEvents();
    return w.paraTela(naFolha).toPoint();
}

// The first paragraph of `documento` whose lines are laid out for another text than the one it
// has (they end short of its text or past it: a justified line of it would be read past its end),
// told; empty where every laid-out paragraph's lines are its own.
inline QString linhasDeOutroTexto(const QTextDocument *documento)
{
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next()) {
        const QTextLayout *l = b.layout();
        if (!l || l->lineCount() == 0)
            continue;
        const QTextLine ultima = l->lineAt(l->lineCount() - 1);
        if (ultima.textStart() + ultima.textLength() != b.length() - 1)
            return QStringLiteral("o parágrafo em %1, de %2 caracteres, tem linhas até %3: «%4»")
                .arg(b.position())
                .arg(b.length() - 1)
                .arg(ultima.textStart() + ultima.textLength())
                .arg(b.text().left(40));
    }
    return {};
}

// The pointer moved over the view with `botoes` held.
inline void moverOMouse(TWPRichText &w, const QPoint &ponto, Qt::MouseButtons botoes = Qt::LeftButton)
{
    QWidget *v = w.viewport();
    QMouseEvent e(QEvent::MouseMove, ponto, v->mapToGlobal(ponto), Qt::NoButton, botoes, Qt::NoModifier);
    QApplication::sendEvent(v, &e);
}

// The second press of a double click, as the window system sends it (a press, then this).
inline void duploClique(TWPRichText &w, const QPoint &ponto)
{
    QWidget *v = w.viewport();
    QMouseEvent e(QEvent::MouseButtonDblClick, ponto, v->mapToGlobal(ponto), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v, &e);
}

// Time passing while the pointer is held still (a drag over the view, a button held): every timer
// the editor has running fires `vezes` times, as the event loop would fire it, with no clock read.
inline void deixarOTempoPassar(TWPRichText &w, int vezes = 10)
{
    for (int i = 0; i < vezes; ++i)
        for (const QAbstractEventDispatcher::TimerInfo &t : QAbstractEventDispatcher::instance()->registeredTimers(&w)) {
            QTimerEvent e(t.timerId);
            QApplication::sendEvent(&w, &e);
        }
}

// The events a drag sends to the editor's view as the pointer comes in at `ponto`, stays there a
// moment and drops there, `acao` proposed (Ctrl held copies; else a drag moves what it carries);
// the action the drop took, IgnoreAction where the editor refused it. `rolagem`, where given, gets
// where the view was scrolled to as the drop came.
inline Qt::DropAction soltarEm(TWPRichText &w, const QPoint &ponto, const QMimeData *dados, Qt::DropActions acoes, Qt::DropAction acao,
                               int *rolagem = nullptr)
{
    QWidget *v = w.viewport();
    const Qt::KeyboardModifiers teclas = acao == Qt::CopyAction ? Qt::ControlModifier : Qt::NoModifier;
    QDragEnterEvent entra(ponto, acoes, dados, Qt::LeftButton, teclas);
    entra.setDropAction(acao);
    QApplication::sendEvent(v, &entra);
    if (!entra.isAccepted())
        return Qt::IgnoreAction;
    QDragMoveEvent move(ponto, acoes, dados, Qt::LeftButton, teclas);
    move.setDropAction(acao);
    QApplication::sendEvent(v, &move);
    // The pointer held there a moment before the button comes up.
    deixarOTempoPassar(w);
    if (rolagem)
        *rolagem = w.verticalScrollBar()->value();
    QDropEvent solta(QPointF(ponto), acoes, dados, Qt::NoButton, teclas);
    solta.setDropAction(acao);
    QApplication::sendEvent(v, &solta);
    return solta.isAccepted() ? solta.dropAction() : Qt::IgnoreAction;
}

// Presses at point `p` of the view, in the editor's selection, and moves the pointer away
// (`movimentos` times, further each time, the button held): each drag the editor begins is run by
// `soltar` (what it carries and the actions it offers, to the action its drop took, IgnoreAction
// for one given up), as the window system runs it until the drop, which takes the button's
// release. How many drags began; where none did, the button comes up where the pointer went.
inline int arrastarDoPonto(TWPRichText &w, const QPoint &p, const std::function<Qt::DropAction(const QMimeData *, Qt::DropActions)> &soltar,
                           int movimentos = 1)
{
    int arrastos = 0;
    const auto antes = std::exchange(w.arrastar, [&](QMimeData *dados, Qt::DropActions acoes) {
        const std::unique_ptr<QMimeData> levados(dados);
        ++arrastos;
        return soltar(dados, acoes);
    });
    QTest::mousePress(w.viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QPoint longe = p;
    for (int i = 0; i < movimentos; ++i)
        moverOMouse(w, longe += QPoint(0, QApplication::startDragDistance() + 1));
    if (arrastos == 0)
        QTest::mouseRelease(w.viewport(), Qt::LeftButton, Qt::NoModifier, longe);
    w.arrastar = antes;
    return arrastos;
}

// The same from the letter at position `de`, the view scrolled to it.
inline int arrastarDe(TWPRichText &w, int de, const std::function<Qt::DropAction(const QMimeData *, Qt::DropActions)> &soltar, int movimentos = 1)
{
    return arrastarDoPonto(w, pontoDaPosicao(w, de) + QPoint(2, 0), soltar, movimentos);
}

// A drag of the text document's selection from its letter at `letra` to point `ponto` of the view
// scrolled down by `rolagem` (the view scrolled there while the drag went on, as the wheel, or the
// drag held at an edge, scrolls it), moved, or copied with Ctrl, held to where it was dropped: the
// view stays where it was (`ponto` lies 25 px or more inside its edges), the drop lands where a
// click at that point puts the caret and gives the document Ctrl+X (Ctrl+C), that click and Ctrl+V
// give; dropped onto the selection, it changes nothing. The Cut and paste is made on the editor
// itself before the drag and undone, where nothing is left to redo (what it leaves to redo is taken
// away); `copiado` is told of the Ctrl+X (Ctrl+C) as it comes, the selection still there, for the
// model of what the clipboard holds, and `antesDaSoltura` of where the click puts the caret, the
// document as it was, before the drag. What went wrong, told; empty where nothing did.
inline QString arrastarParaAVista(TWPRichText &w, int letra, int rolagem, const QPoint &ponto, bool copiar, const std::function<void()> &copiado = {},
                                  const std::function<void(int)> &antesDaSoltura = {})
{
    // The selection by its ends: a cursor kept would not get it back from an undo. What a drop onto
    // the selection is: anywhere from its start to its end (a selection of cells, from the first
    // selected cell's start to the last one's end).
    const int ancora = w.textCursor().anchor(), fim = w.textCursor().position();
    const int inicioDaSelecao = w.textCursor().selectionStart(), fimDaSelecao = w.textCursor().selectionEnd();
    const auto selecionar = [&] {
        QTextCursor c(w.document());
        c.setPosition(ancora);
        c.setPosition(fim, QTextCursor::KeepAnchor);
        w.setTextCursor(c);
    };
    const QByteArray antes = w.rtfCompleto();
    QScrollBar *barra = w.verticalScrollBar();
    // Where a click at the point puts the caret, the view as the drop finds it.
    w.setTextCursor(QTextCursor(w.document()));
    w.horizontalScrollBar()->setValue(0);
    barra->setValue(rolagem);
    for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(tipo, ponto, w.viewport()->mapToGlobal(ponto), Qt::LeftButton, tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w.viewport(), &e);
    }
    const int destino = w.textCursor().position();
    const bool sobreSi = destino >= inicioDaSelecao && destino <= fimDaSelecao;
    QByteArray esperado;
    if (!sobreSi && !w.document()->isRedoAvailable()) {
        QTextCursor lugar(w.document());
        lugar.setPosition(destino);
        selecionar();
        if (copiado)
            copiado();
        // Each of Ctrl+X and Ctrl+V is one step where it changes the document and none where it
        // changes nothing: a Ctrl+X of cells that are all empty takes nothing out.
        const int passosAntes = w.document()->availableUndoSteps();
        QTest::keyClick(&w, copiar ? Qt::Key_C : Qt::Key_X, Qt::ControlModifier);
        const QByteArray cortado = w.rtfCompleto();
        if (cortado == antes && w.document()->availableUndoSteps() != passosAntes)
            return QStringLiteral("o Ctrl+X (Ctrl+C) que nada mudou deixou um passo no histórico");
        QTextCursor caret(w.document());
        caret.setPosition(lugar.position());
        w.setTextCursor(caret);
        QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
        esperado = w.rtfCompleto();
        for (int i = int(cortado != antes) + int(esperado != cortado); i > 0; --i)
            w.undo();
        w.document()->clearUndoRedoStacks(QTextDocument::RedoStack);
        if (w.rtfCompleto() != antes)
            return QStringLiteral("o Ctrl+Z de Ctrl+X (Ctrl+C) e Ctrl+V não devolveu o documento");
    }
    selecionar();
    if (antesDaSoltura)
        antesDaSoltura(destino);
    int naSoltura = -1;
    Qt::DropAction feita = Qt::IgnoreAction;
    const int arrastos = arrastarDe(w, letra, [&](const QMimeData *dados, Qt::DropActions acoes) {
        w.horizontalScrollBar()->setValue(0);
        barra->setValue(rolagem);
        return feita = soltarEm(w, ponto, dados, acoes, copiar ? Qt::CopyAction : Qt::MoveAction, &naSoltura);
    });
    const QString onde = QStringLiteral("solto em %1,%2 da vista rolada até %3").arg(ponto.x()).arg(ponto.y()).arg(rolagem);
    if (arrastos != 1)
        return QStringLiteral("a pressão na seleção e o movimento não a arrastaram");
    if (naSoltura != rolagem)
        return onde + QStringLiteral(": a vista rolou até %1 com o ponteiro longe das bordas").arg(naSoltura);
    if (sobreSi)
        return feita == Qt::IgnoreAction && w.rtfCompleto() == antes ? QString() : onde + QStringLiteral(", sobre a seleção: o documento mudou");
    if (feita == Qt::IgnoreAction)
        return onde + QStringLiteral(": recusado, o clique ali põe o cursor em %1").arg(destino);
    if (!esperado.isEmpty() && w.rtfCompleto() != esperado)
        return onde + QStringLiteral(": não deu o documento de Ctrl+X (Ctrl+C), um clique ali (o cursor em %1) e Ctrl+V").arg(destino);
    return {};
}
