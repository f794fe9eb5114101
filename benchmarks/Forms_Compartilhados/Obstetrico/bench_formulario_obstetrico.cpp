// A biometric measure typed into the obstetric form: the field checks over the 41 fields, the age
// beside the measure, the ratios and the weight, as each keystroke of the physician runs them.
// Also the creation of the form with its first paint (settings and unit switch). Goal: a keystroke
// well under 10 ms.

#include "BenchmarkDeExame.h"
#include "Comum/Configuracoes.h"
#include "Obstetrico/Form_Obstetrico.h"

#include <QApplication>

#include <benchmark/benchmark.h>

static void BM_MedidaDigitadaNoObstetrico(benchmark::State &state)
{
    bool aplicado = false;
    TFormObstetrico form;
    form.definirIndicadorDeConfiguracoesAplicadas(&aplicado);
    form.FormPaint();
    auto *dbp = form.controle<TCampoNumerico>(QStringLiteral("nudObstDBP"));
    int i = 0;
    for (auto _ : state) {
        dbp->setText(QString::number(60 + (i++ % 20)));
        benchmark::DoNotOptimize(form.controle<TCampoNumerico>(QStringLiteral("nudObstPeso"))->Text().size());
    }
}
BENCHMARK(BM_MedidaDigitadaNoObstetrico)->Unit(benchmark::kMicrosecond);

static void BM_CriacaoDoFormularioObstetrico(benchmark::State &state)
{
    for (auto _ : state) {
        bool aplicado = false;
        TFormObstetrico form;
        form.definirIndicadorDeConfiguracoesAplicadas(&aplicado);
        form.FormPaint();
        benchmark::DoNotOptimize(aplicado);
    }
}
BENCHMARK(BM_CriacaoDoFormularioObstetrico)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return BenchmarkDeExame::executar(argc, argv);
}
