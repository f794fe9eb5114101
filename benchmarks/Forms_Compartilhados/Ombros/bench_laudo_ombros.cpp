// A bilateral shoulder report with tendinopathy, calcifications, tears, biceps, bursa and joint
// findings on both sides, from the click on "  Gerar Laudo" to the finished RTF text handed off,
// and the same click in the running main window up to the report shown in the editor. Also the
// creation of the shoulder form, and the everyday bilateral report with both shoulders normal.
// Goal: under 10 ms per report.

#include "BenchmarkDeExame.h"
#include "Comum/Configuracoes.h"
#include "Editor/WPRichText.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Ombros/Form_Ombros.h"
#include "Principal/SDIMAIN.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

// Both shoulders with something in every paragraph, so every sentence and conclusion item runs.
void preencherOsDoisLados(TFormOmbros &form)
{
    for (const Lado lado : {Lado::Direito, Lado::Esquerdo}) {
        const TFormOmbros::Ombro &o = form.ombro(lado);
        o.tendoes[0].tendinopatia->setChecked(true);
        o.tendoes[0].calcificacoes->setEditText(QStringLiteral("calcificação intrasubstancial"));
        o.tendoes[0].citarMedida->setChecked(true);
        o.tendoes[1].tendinopatia->setChecked(true);
        o.tendoes[2].parcial->setChecked(true);
        o.tendoes[1].pequenasCalcificacoes->setChecked(true);
        o.biceps.tendinopatia->setChecked(true);
        o.biceps.liquido->setChecked(true);
        o.bolsaComLiquido->setChecked(true);
        o.bolsaQuantidade->setCurrentIndex(2);
        o.acromioclavicularOsteofitose->setChecked(true);
        o.ventreSupraAdiposo->setChecked(true);
    }
}

} // namespace

static void BM_LaudoDeOmbrosBilateral(benchmark::State &state)
{
    BenchmarkDeExame::laudoEntregue<TFormOmbros>(state, preencherOsDoisLados);
}
BENCHMARK(BM_LaudoDeOmbrosBilateral)->Unit(benchmark::kMillisecond);

static void BM_LaudoDeOmbrosAteOEditor(benchmark::State &state)
{
    // 0: both shoulders normal, the everyday report; 1: findings everywhere.
    BenchmarkDeExame::laudoAteOEditor<TFormOmbros>(state, QStringLiteral("TFormOmbros"), state.range(0) == 1 ? preencherOsDoisLados : nullptr);
}
BENCHMARK(BM_LaudoDeOmbrosAteOEditor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioDosOmbros(benchmark::State &state)
{
    BenchmarkDeExame::criacaoDoFormulario<TFormOmbros>(state);
}
BENCHMARK(BM_CriacaoDoFormularioDosOmbros)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return BenchmarkDeExame::executar(argc, argv);
}
