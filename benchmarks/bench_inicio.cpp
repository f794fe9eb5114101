// Start-up of the main window: from its creation to the window shown with the twenty exam tabs,
// as with "-nosplash" (the legal notice answered at once).

#include "Configuracoes.h"
#include "AmbienteDeBenchmark.h"
#include "Ostrak_RotinasGerais.h"
#include "SDIMAIN.h"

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

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AmbienteDeBenchmark ambiente;
    return AmbienteDeBenchmark::executar(argc, argv);
}
