// The report editor in its page view: typing a character at the end of a ten-page report, with
// the new layout and the repaint it causes (goal: under 5 ms a keystroke), paging through a
// fifty-page document, each page scrolled into view and painted, and undo and redo at its start.

#include "AmbienteDeBenchmark.h"
#include "Editor/EditorDeLaudos.h"
#include "Editor/WPRichText.h"
#include "LaudoDeExemplo.h"

#include <QApplication>
#include <QScrollBar>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace {

// An editor shown on screen with a report of about `paginas` pages.
std::unique_ptr<TEditorDeLaudos> editorCom(int paginas)
{
    auto editor = std::make_unique<TEditorDeLaudos>();
    editor->resize(1000, 760);
    editor->show();
    TWPRichText *w = editor->WPRichText1;
    int paragrafos = 12 * paginas;
    w->inserirRtf(laudoDeExemplo(paragrafos));
    while (w->numeroDePaginas() < paginas) {
        w->moveCursor(QTextCursor::End);
        w->inserirRtf(laudoDeExemplo(4));
    }
    w->moveCursor(QTextCursor::End);
    w->setFocus();
    QApplication::processEvents();
    return editor;
}

void BM_DigitarNoFimDeUmLaudoDe10Paginas(benchmark::State &estado)
{
    auto editor = editorCom(10);
    TWPRichText *w = editor->WPRichText1;
    for (auto _ : estado) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(w, &tecla);
        // The new layout and the repaint of the view, as the physician sees them.
        w->viewport()->repaint();
    }
    estado.counters["paginas"] = w->numeroDePaginas();
}
BENCHMARK(BM_DigitarNoFimDeUmLaudoDe10Paginas)->Unit(benchmark::kMillisecond);

void BM_PaginarUmDocumentoDe50Paginas(benchmark::State &estado)
{
    auto editor = editorCom(50);
    TWPRichText *w = editor->WPRichText1;
    const int paginas = w->numeroDePaginas();
    for (auto _ : estado) {
        for (int i = 0; i < paginas; ++i) {
            w->verticalScrollBar()->setValue(int(w->retanguloDaPagina(i).top()) + w->verticalScrollBar()->value());
            w->viewport()->repaint();
        }
    }
    estado.counters["paginas"] = paginas;
    // Seconds per page shown.
    estado.counters["s_por_pagina"] =
        benchmark::Counter(double(paginas), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PaginarUmDocumentoDe50Paginas)->Unit(benchmark::kMillisecond);

// Ctrl+Z and Ctrl+Y of a letter typed at the start of a fifty-page document, each with the repaint
// of the view: an undo or a redo lays out again all after where it changes the document (goal:
// under 50 ms the pair).
void BM_DesfazerERefazerNoInicioDe50Paginas(benchmark::State &estado)
{
    auto editor = editorCom(50);
    TWPRichText *w = editor->WPRichText1;
    w->moveCursor(QTextCursor::Start);
    QKeyEvent letra(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(w, &letra);
    QApplication::processEvents();
    for (auto _ : estado) {
        for (const Qt::Key k : {Qt::Key_Z, Qt::Key_Y}) {
            QKeyEvent tecla(QEvent::KeyPress, k, Qt::ControlModifier);
            QApplication::sendEvent(w, &tecla);
            w->viewport()->repaint();
        }
    }
    estado.counters["paginas"] = w->numeroDePaginas();
}
BENCHMARK(BM_DesfazerERefazerNoInicioDe50Paginas)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return AmbienteDeBenchmark::executar(argc, argv);
}
