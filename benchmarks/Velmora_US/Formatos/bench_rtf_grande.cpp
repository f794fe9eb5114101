// Reading very large RTF: 100,000 table rows (of which the reading limit keeps 20,000), 500,000
// empty paragraphs and 10 MB of text. Reading must grow linearly with the input (each under 1 s
// and 300 MB); the page layout is not part of reading, it happens once when the document is shown. Reading 500,000 empty paragraphs and
// writing them back, as a save right after opening does, takes under 1 s too.

#include "AmbienteDeBenchmark.h"
#include "RtfReader.h"
#include "RtfWriter.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include <memory>

#include <sys/resource.h>

namespace {

QString linhasDeTabela(int linhas)
{
    QString r = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Calibri;}}\r\n");
    r.reserve(linhas * 90);
    for (int i = 0; i < linhas; ++i)
        r += QStringLiteral("\\trowd\\trgaph70\\cellx3000\\cellx9000\\pard\\intbl Linha %1\\cell\\pard\\intbl valor %1\\cell\\row\r\n").arg(i);
    r += u'}';
    return r;
}

QString paragrafosVazios(int paragrafos)
{
    QString r = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Calibri;}}\r\n");
    r.reserve(paragrafos * 5 + 64);
    for (int i = 0; i < paragrafos; ++i)
        r += QStringLiteral("\\par ");
    r += u'}';
    return r;
}

// About `bytes` of running text in paragraphs of some 400 characters, with a bold word in each.
QString textoLongo(qsizetype bytes)
{
    QString r = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Calibri;}}\r\n\\pard\\qj ");
    r.reserve(bytes + 1024);
    const QString frase = QStringLiteral("F\\'edgado de dimens\\'f5es normais, contornos regulares e ecotextura homog\\'eanea. ");
    int n = 0;
    while (r.size() < bytes) {
        r += frase;
        if (++n % 5 == 0)
            r += QStringLiteral("{\\b Ves\\'edcula biliar} normodistendida.\\par\r\n");
    }
    r += u'}';
    return r;
}

double memoriaMaximaMb()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss / 1024.0;
}

void ler(benchmark::State &estado, const QString &rtf)
{
    int blocos = 0;
    for (auto _ : estado) {
        auto doc = std::make_unique<QTextDocument>();
        RtfReader leitor;
        leitor.ler(rtf, doc.get());
        blocos = doc->blockCount();
        benchmark::DoNotOptimize(blocos);
        // Freeing the document is not reading.
        estado.PauseTiming();
        doc.reset();
        estado.ResumeTiming();
    }
    estado.counters["blocos"] = blocos;
    estado.counters["MB_rtf"] = rtf.size() / 1e6;
    estado.counters["MB_pico_do_processo"] = memoriaMaximaMb();
}

void BM_Ler100000LinhasDeTabela(benchmark::State &estado)
{
    static const QString rtf = linhasDeTabela(100000);
    ler(estado, rtf);
}
BENCHMARK(BM_Ler100000LinhasDeTabela)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Ler500000ParagrafosVazios(benchmark::State &estado)
{
    static const QString rtf = paragrafosVazios(500000);
    ler(estado, rtf);
}
BENCHMARK(BM_Ler500000ParagrafosVazios)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LerEEscrever500000ParagrafosVazios(benchmark::State &estado)
{
    static const QString rtf = paragrafosVazios(500000);
    qsizetype bytes = 0;
    for (auto _ : estado) {
        auto doc = std::make_unique<QTextDocument>();
        RtfReader leitor;
        leitor.ler(rtf, doc.get());
        const QByteArray escrito = RtfWriter().escrever(doc.get(), leitor.pagina());
        bytes = escrito.size();
        benchmark::DoNotOptimize(escrito.data());
        estado.PauseTiming();
        doc.reset();
        estado.ResumeTiming();
    }
    estado.counters["MB_escritos"] = bytes / 1e6;
    estado.counters["MB_pico_do_processo"] = memoriaMaximaMb();
}
BENCHMARK(BM_LerEEscrever500000ParagrafosVazios)->Unit(benchmark::kMillisecond)->Iterations(3);

// The writing alone, for where the time of the two goes. A paragraph costs the writer its words
// and no question that searches the document (a block's position): about 1,000 instructions a
// paragraph under callgrind, some 0.2 s for the 500,000.
void BM_Escrever500000ParagrafosVazios(benchmark::State &estado)
{
    static const QString rtf = paragrafosVazios(500000);
    QTextDocument doc;
    RtfReader leitor;
    leitor.ler(rtf, &doc);
    for (auto _ : estado) {
        const QByteArray escrito = RtfWriter().escrever(&doc, leitor.pagina());
        benchmark::DoNotOptimize(escrito.data());
    }
}
BENCHMARK(BM_Escrever500000ParagrafosVazios)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the text document itself takes to hold 500,000 empty paragraphs, inserted in one call
// with nothing read: the floor under reading them.
void BM_DocumentoCom500000ParagrafosVazios(benchmark::State &estado)
{
    const QString separadores(500000, QChar::ParagraphSeparator);
    for (auto _ : estado) {
        auto doc = std::make_unique<QTextDocument>();
        doc->setUndoRedoEnabled(false);
        QTextCursor(doc.get()).insertText(separadores);
        benchmark::DoNotOptimize(doc->blockCount());
        estado.PauseTiming();
        doc.reset();
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_DocumentoCom500000ParagrafosVazios)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Ler10MBDeTexto(benchmark::State &estado)
{
    static const QString rtf = textoLongo(10 * 1000 * 1000);
    ler(estado, rtf);
}
BENCHMARK(BM_Ler10MBDeTexto)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return AmbienteDeBenchmark::executar(argc, argv);
}
