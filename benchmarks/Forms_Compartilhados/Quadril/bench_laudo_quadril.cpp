// The hip reports, from the click on "  Gerar Laudo" in the running main window up to the report
// shown in the editor: an adult bilateral report with findings and conclusions on both sides, and
// an infant report with its angle table and a dysplasia. Also the creation of the hip form.
// Goal: under 10 ms per report.

#include "BenchmarkDeExame.h"
#include "Comum/Configuracoes.h"
#include "Editor/WPRichText.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Principal/SDIMAIN.h"
#include "Quadril/Form_Quadril.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

void marcar(TFormQuadril &form, const char *nome)
{
    form.controle<QAbstractButton>(QLatin1String(nome))->setChecked(true);
}

void preencherAdulto(TFormQuadril &form)
{
    for (const char *n : {"rbQuadrilDerrameArticularPresenteD", "chbQuadrilEspessamentoSinovialD", "rbQuadrilGluteoMedioTendinopatiaD",
                          "chbQuadrilGluteoMinimoPeqCalcificacaoD", "chbQuadrilBolsaTrocantericaComLiquidoD", "chbQuadrilBolsaIliopsoasComLiquidoD",
                          "rbQuadrilFasciaLataEspessadaE", "rbQuadrilGluteoMinimoTendinopatiaE", "chbQuadrilBolsaSubgluteaMediaComLiquidoE"})
        marcar(form, n);
}

void preencherInfantil(TFormQuadril &form)
{
    form.cbUsQuadrilSubtipo->setCurrentIndex(1);
    for (const char *n : {"rbQuadrilDerrameArticularPresenteDInfantil", "rbCabecaFemoralSubluxacaoInfantilD", "rbAcetabuloRasoInfantilD",
                          "rbAvaliacaoDinamicaInstabilidadeInfantilD", "rbGraf_IIcD", "rbGraf_IbE"})
        marcar(form, n);
}

} // namespace

// The infant report up to the text handed off, without the editor: what the form's own code costs.
static void BM_LaudoDeQuadrilInfantilAteOTexto(benchmark::State &state)
{
    BenchmarkDeExame::laudoEntregue<TFormQuadril>(state, preencherInfantil);
}
BENCHMARK(BM_LaudoDeQuadrilInfantilAteOTexto)->Unit(benchmark::kMillisecond);

static void BM_LaudoDeQuadrilAdultoAteOEditor(benchmark::State &state)
{
    BenchmarkDeExame::laudoAteOEditor<TFormQuadril>(state, QStringLiteral("TFormQuadril"), preencherAdulto);
}
BENCHMARK(BM_LaudoDeQuadrilAdultoAteOEditor)->Unit(benchmark::kMillisecond);

static void BM_LaudoDeQuadrilInfantilAteOEditor(benchmark::State &state)
{
    BenchmarkDeExame::laudoAteOEditor<TFormQuadril>(state, QStringLiteral("TFormQuadril"), preencherInfantil);
}
BENCHMARK(BM_LaudoDeQuadrilInfantilAteOEditor)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioDoQuadril(benchmark::State &state)
{
    BenchmarkDeExame::criacaoDoFormulario<TFormQuadril>(state);
}
BENCHMARK(BM_CriacaoDoFormularioDoQuadril)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return BenchmarkDeExame::executar(argc, argv);
}
