// Speed of the RTF engine on a three-page report as the report pipeline builds it: reading into a
// document (the goal is under 5 ms), reading plus page layout, and writing it back.

#include "LaudoDeExemplo.h"
#include "ModeloDePagina.h"
#include "RtfReader.h"
#include "RtfWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

const QString &laudo()
{
    static const QString rtf = laudoDeExemplo(40);
    return rtf;
}

void paginar(QTextDocument &doc)
{
    const QPageLayout p = ModeloDePagina().layoutDePagina();
    doc.setPageSize(p.paintRect(QPageLayout::Point).size() * (96.0 / 72.0));
}

void BM_LerLaudo(benchmark::State &estado)
{
    for (auto _ : estado) {
        QTextDocument doc;
        RtfReader leitor;
        leitor.ler(laudo(), &doc);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    estado.SetBytesProcessed(estado.iterations() * laudo().size() * 2);
}
BENCHMARK(BM_LerLaudo)->Unit(benchmark::kMillisecond);

void BM_LerLaudoEPaginar(benchmark::State &estado)
{
    int paginas = 0;
    for (auto _ : estado) {
        QTextDocument doc;
        RtfReader leitor;
        leitor.ler(laudo(), &doc);
        paginar(doc);
        paginas = doc.pageCount();
    }
    estado.counters["paginas"] = paginas;
}
BENCHMARK(BM_LerLaudoEPaginar)->Unit(benchmark::kMillisecond);

void BM_EscreverLaudo(benchmark::State &estado)
{
    QTextDocument doc;
    RtfReader leitor;
    leitor.ler(laudo(), &doc);
    qsizetype bytes = 0;
    for (auto _ : estado) {
        RtfWriter escritor;
        const QByteArray rtf = escritor.escrever(&doc, ModeloDePagina());
        bytes = rtf.size();
        benchmark::DoNotOptimize(rtf.data());
    }
    estado.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_EscreverLaudo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
