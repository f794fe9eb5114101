// A bilateral wrist report with tenosynovitis, a thickened median nerve, a bulging retinaculum and
// both cysts on each side, from the click on "  Gerar Laudo" to the finished RTF text handed off,
// and the same click in the running main window up to the report shown in the editor. Also the
// creation of the wrist form, and the everyday bilateral report with both wrists normal.
// Goal: under 10 ms per report.

#include "BenchmarkDeExame.h"
#include "Comum/Configuracoes.h"
#include "Editor/WPRichText.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Principal/SDIMAIN.h"
#include "Punhos/Form_Punhos.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

// Both wrists with something in every paragraph, so every sentence and conclusion item runs.
void preencherOsDoisLados(TFormPunhos &form)
{
    for (const Lado lado : {Lado::Direito, Lado::Esquerdo}) {
        const TFormPunhos::Punho &p = form.punho(lado);
        p.flexores[0]->setChecked(true);
        p.flexores[2]->setChecked(true);
        p.extensores[0]->setChecked(true);
        p.extensores[1]->setChecked(true);
        p.extensores[3]->setChecked(true);
        p.extensores[5]->setChecked(true);
        p.nervoEspessado->setChecked(true);
        p.citarArea->setChecked(true);
        p.retinaculoAbaulado->setChecked(true);
        p.dorsal.presente->setChecked(true);
        p.dorsal.comunicacao->setChecked(true);
        p.localDorsal->setCurrentIndex(1);
        p.volar.presente->setChecked(true);
    }
}

} // namespace

static void BM_LaudoDePunhosBilateral(benchmark::State &state)
{
    BenchmarkDeExame::laudoEntregue<TFormPunhos>(state, preencherOsDoisLados);
}
BENCHMARK(BM_LaudoDePunhosBilateral)->Unit(benchmark::kMillisecond);

static void BM_LaudoDePunhosAteOEditor(benchmark::State &state)
{
    // 0: both wrists normal, the everyday report; 1: findings everywhere.
    BenchmarkDeExame::laudoAteOEditor<TFormPunhos>(state, QStringLiteral("TFormPunhos"), state.range(0) == 1 ? preencherOsDoisLados : nullptr);
}
BENCHMARK(BM_LaudoDePunhosAteOEditor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioDosPunhos(benchmark::State &state)
{
    BenchmarkDeExame::criacaoDoFormulario<TFormPunhos>(state);
}
BENCHMARK(BM_CriacaoDoFormularioDosPunhos)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return BenchmarkDeExame::executar(argc, argv);
}
