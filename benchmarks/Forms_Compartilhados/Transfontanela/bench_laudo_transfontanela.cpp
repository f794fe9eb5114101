// One transfontanellar report with every grade described (areas and cysts on both sides, blood in
// three ventricles with dilatation, intraparenchymal haemorrhage in four regions), from the click on
// "  Gerar Laudo" to the finished RTF text handed off, and the same click in the running main window
// up to the report shown in the editor. Also the creation of the form. Goal: under 10 ms per report.

#include "BenchmarkDeExame.h"
#include "Comum/Configuracoes.h"
#include "Editor/WPRichText.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Principal/SDIMAIN.h"
#include "Transfontanela/Form_Transfontanela.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

void preencherTodosOsGraus(TFormTransfontanela &form)
{
    for (const char *nome :
         {"chbAreasPeriventriculares", "chbAreasPeriventricularesVDCorpo", "chbAreasPeriventricularesVECornoAnterior", "chbCistosPeriventriculares",
          "chbCistosPeriventricularesVDCornoPosterior", "chbCistosPeriventricularesVECorpo", "chbSangueIntraventricular",
          "chbSangueIntraventricularVLD", "chbSangueIntraventricularVLE", "chbSangueIntraventricularIIIV", "chbDilatacaoVentricular",
          "chbDilatacaoVentricularVLD", "chbDilatacaoVentricularVLE", "chbHemorragiaIntraparenquimatosa", "cbHemorragiaIntraparenquimatosaFrontalD",
          "cbHemorragiaIntraparenquimatosaFrontalE", "cbHemorragiaIntraparenquimatosaParietalD", "cbHemorragiaIntraparenquimatosaOccipitalE"})
        form.controle<QCheckBox>(QLatin1String(nome))->setChecked(true);
}

} // namespace

static void BM_LaudoTransfontanelarGrauIV(benchmark::State &state)
{
    BenchmarkDeExame::laudoEntregue<TFormTransfontanela>(state, preencherTodosOsGraus);
}
BENCHMARK(BM_LaudoTransfontanelarGrauIV)->Unit(benchmark::kMillisecond);

static void BM_LaudoTransfontanelarAteOEditor(benchmark::State &state)
{
    BenchmarkDeExame::laudoAteOEditor<TFormTransfontanela>(state, QStringLiteral("TFormTransfontanela"), preencherTodosOsGraus);
}
BENCHMARK(BM_LaudoTransfontanelarAteOEditor)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioTransfontanelar(benchmark::State &state)
{
    BenchmarkDeExame::criacaoDoFormulario<TFormTransfontanela>(state);
}
BENCHMARK(BM_CriacaoDoFormularioTransfontanelar)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return BenchmarkDeExame::executar(argc, argv);
}
