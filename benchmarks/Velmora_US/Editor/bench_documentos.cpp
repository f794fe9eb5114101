// Saving a three-page report as the editor saves it: RTF, DOCX and PDF, each written whole through
// a temporary file and a rename (goals: under 10, 20 and 100 ms).

#include "AmbienteDeBenchmark.h"
#include "DocxWriter.h"
#include "ImpressaoDePaginas.h"
#include "LaudoDeExemplo.h"
#include "RtfReader.h"
#include "RtfWriter.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>

namespace {

struct Laudo {
    QTextDocument doc;
    ModeloDePagina pagina;
    QTemporaryDir pasta;
    Laudo()
    {
        RtfReader leitor;
        leitor.ler(laudoDeExemplo(40), &doc);
        pagina = leitor.pagina();
    }
};

Laudo &laudo()
{
    static Laudo l;
    return l;
}

void BM_SalvarRtf(benchmark::State &estado)
{
    const QString arquivo = laudo().pasta.filePath(QStringLiteral("laudo.RTF"));
    for (auto _ : estado) {
        RtfWriter w;
        benchmark::DoNotOptimize(w.gravar(arquivo, &laudo().doc, laudo().pagina));
    }
}
BENCHMARK(BM_SalvarRtf)->Unit(benchmark::kMillisecond);

void BM_SalvarDocx(benchmark::State &estado)
{
    const QString arquivo = laudo().pasta.filePath(QStringLiteral("laudo.DOCX"));
    for (auto _ : estado) {
        DocxWriter w;
        benchmark::DoNotOptimize(w.gravar(arquivo, &laudo().doc, laudo().pagina));
    }
}
BENCHMARK(BM_SalvarDocx)->Unit(benchmark::kMillisecond);

void BM_SalvarPdf(benchmark::State &estado)
{
    const QString arquivo = laudo().pasta.filePath(QStringLiteral("laudo.PDF"));
    for (auto _ : estado)
        benchmark::DoNotOptimize(ImpressaoDePaginas::gravarPdf(&laudo().doc, laudo().pagina, arquivo));
    estado.counters["paginas"] = ImpressaoDePaginas::contarPaginas(&laudo().doc, laudo().pagina);
}
BENCHMARK(BM_SalvarPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return AmbienteDeBenchmark::executar(argc, argv);
}
