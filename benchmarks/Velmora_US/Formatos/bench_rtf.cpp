// Speed of the RTF engine on a three-page report as the report pipeline builds it: reading into a
// document (the goal is under 5 ms), reading plus page layout, and writing it back.

#include "LaudoDeExemplo.h"
#include "ModeloDePagina.h"
#include "Ostrak_RotinasGerais.h"
#include "PaginasDoDocumento.h"
#include "PastaAberta.h"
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

// Lays the document out on the editor's page and cuts it into pages; the page count.
int paginar(QTextDocument &doc)
{
    const ModeloDePagina pagina;
    pagina.aplicarAoDocumento(&doc);
    return PaginasDoDocumento(&doc, pagina).total();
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
        paginas = paginar(doc);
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
    // The shared folders find the configuration folder as the programs do.
    TextoArquivo::definirPastaDeConfiguracoes(Pasta_de_Configuracoes_Prevista);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
