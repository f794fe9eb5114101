// One bilateral inguinal report with an indirect hernia on both sides (different contents), a right
// Spiegel hernia, a single right node and several left ones, from the click on "  Gerar Laudo" to the
// finished RTF text handed off, and the same click in the running main window up to the report shown
// in the editor. Also the creation of the form. Goal: under 10 ms per report.

#include "BenchmarkDeExame.h"
#include "Comum/Configuracoes.h"
#include "Editor/WPRichText.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Principal/SDIMAIN.h"
#include "RegInguinais/Form_RegInguinais.h"

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

void preencherHerniasELinfonodos(TFormRegInguinais &form)
{
    for (const char *nome : {"rbHerniaInguinalIndiretaD", "rbHerniaInguinalIndiretaE", "rbHerniaSpiegelD", "rbHerniaConteudoAlcasE",
                             "rbRegInguinalLinfonodomegaliasUnicaD", "rbRegInguinalLinfonodomegaliasVariasE"})
        form.controle<QAbstractButton>(QLatin1String(nome))->setChecked(true);
    form.controle<QComboBox>(QStringLiteral("cbRegInguinalLinfonodomegaliaContornoE"))->setEditText(QStringLiteral("contornos lobulados"));
}

} // namespace

static void BM_LaudoInguinalBilateralComHernias(benchmark::State &state)
{
    BenchmarkDeExame::laudoEntregue<TFormRegInguinais>(state, preencherHerniasELinfonodos);
}
BENCHMARK(BM_LaudoInguinalBilateralComHernias)->Unit(benchmark::kMillisecond);

static void BM_LaudoInguinalAteOEditor(benchmark::State &state)
{
    BenchmarkDeExame::laudoAteOEditor<TFormRegInguinais>(state, QStringLiteral("TFormRegInguinais"), preencherHerniasELinfonodos);
}
BENCHMARK(BM_LaudoInguinalAteOEditor)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioInguinal(benchmark::State &state)
{
    BenchmarkDeExame::criacaoDoFormulario<TFormRegInguinais>(state);
}
BENCHMARK(BM_CriacaoDoFormularioInguinal)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return BenchmarkDeExame::executar(argc, argv);
}
