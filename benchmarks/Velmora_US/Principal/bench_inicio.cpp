// Start-up of the main window: from its creation to the window shown with the twenty exam tabs,
// as with "-nosplash" (the legal notice answered at once).

#include "Abdome/Form_Abdome.h"
#include "AmbienteDeBenchmark.h"
#include "Comum/Configuracoes.h"
#include "Ostrak_RotinasGerais.h"
#include "Principal/SDIMAIN.h"

#include <QApplication>
#include <benchmark/benchmark.h>

static void BM_InicioDaJanelaPrincipal(benchmark::State &state)
{
    for (auto _ : state) {
        Configuracoes::reiniciar();
        // "-TESTMODE2" accepts the legal notice by itself; the intervals are immediate.
        auto *principal = new TFormPrincipal({QStringLiteral("Velmora_US"), QStringLiteral("-nosplash"), QStringLiteral("-TESTMODE2")});
        principal->FormCreate();
        benchmark::DoNotOptimize(principal->isVisible());
        state.PauseTiming();
        principal->hide();
        delete principal;
        Modo_de_Teste = false;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InicioDaJanelaPrincipal)->Unit(benchmark::kMillisecond)->Iterations(10);

// The abdomen form alone, the largest of the twenty: its tables built and laid out, its rules run
// and its initial state recorded, then its settings applied as on the first paint.
static void BM_CriacaoDoFormularioDoAbdome(benchmark::State &state)
{
    Configuracoes::reiniciar();
    for (auto _ : state) {
        bool aplicado = false;
        TFormAbdome form;
        form.definirIndicadorDeConfiguracoesAplicadas(&aplicado);
        form.FormPaint();
        benchmark::DoNotOptimize(aplicado);
    }
}
BENCHMARK(BM_CriacaoDoFormularioDoAbdome)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AmbienteDeBenchmark ambiente;
    return AmbienteDeBenchmark::executar(argc, argv);
}
