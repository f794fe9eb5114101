// One penis report with a plaque, abundant calcifications, the Doppler study with the whole velocity
// table (calibres and resistive indices) and a reduced erectile response, from the click on
// "  Gerar Laudo" to the finished RTF text handed off, and the same click in the running main window
// up to the report shown in the editor. Also the creation of the form. Goal: under 10 ms per report.

#include "BenchmarkDeExame.h"
#include "Comum/Configuracoes.h"
#include "Editor/WPRichText.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Principal/SDIMAIN.h"
#include "Penis/Form_Penis.h"

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

void preencherPlacaETabela(TFormPenis &form)
{
    for (const char *nome : {"rbPenisAlbugineaPlacaCalcificada", "chbPenisIncluirDoppler", "chbExibirTabelaDeVelocidades", "chbCitarCalibres",
                             "chbCitarIR", "rbPenisCalcificacoesArteraisAbundantes"})
        form.controle<QAbstractButton>(QLatin1String(nome))->setChecked(true);
    form.controle<QComboBox>(QStringLiteral("cbbPenisDopplerErecao"))->setEditText(QStringLiteral("discreta"));
}

} // namespace

static void BM_LaudoPenisComPlacaETabela(benchmark::State &state)
{
    BenchmarkDeExame::laudoEntregue<TFormPenis>(state, preencherPlacaETabela);
}
BENCHMARK(BM_LaudoPenisComPlacaETabela)->Unit(benchmark::kMillisecond);

static void BM_LaudoPenisAteOEditor(benchmark::State &state)
{
    BenchmarkDeExame::laudoAteOEditor<TFormPenis>(state, QStringLiteral("TFormPenis"), preencherPlacaETabela);
}
BENCHMARK(BM_LaudoPenisAteOEditor)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioPenis(benchmark::State &state)
{
    BenchmarkDeExame::criacaoDoFormulario<TFormPenis>(state);
}
BENCHMARK(BM_CriacaoDoFormularioPenis)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return BenchmarkDeExame::executar(argc, argv);
}
