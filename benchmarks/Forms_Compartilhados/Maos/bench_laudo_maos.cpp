// A bilateral hand report with tendon ruptures, tenosynovitis, fluid, pulley tears, cysts,
// osteophytes, effusions, post-surgical changes, a collection and a foreign body on both hands,
// from the click on "  Gerar Laudo" to the finished RTF text handed off, and the same click in the
// running main window up to the report shown in the editor (the everyday normal report too). Also
// the creation of the hand form, the largest of the side-by-side forms. Goal: under 10 ms per
// report.

#include "BenchmarkDeExame.h"
#include "Comum/Configuracoes.h"
#include "Comum/PageControl.h"
#include "Editor/WPRichText.h"
#include "Exames/TabelaDeExames.h"
#include "Maos/Form_Maos.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Ostrak_RotinasGerais.h"
#include "Principal/AbaDeExame.h"
#include "Principal/SDIMAIN.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

// Both hands with something in every paragraph, so every sentence and conclusion line runs.
void preencherAsDuasMaos(TFormMaos &form)
{
    for (const Lado lado : {Lado::Direito, Lado::Esquerdo}) {
        const TFormMaos::Mao &m = form.mao(lado);
        m.dedos[1].roturaFlexor->setChecked(true);
        m.dedos[2].flexorSinovial->setChecked(true);
        m.dedos[0].flexorSinovialETendineo->setChecked(true);
        m.dedos[3].liquido->setChecked(true);
        m.dedos[4].roturaExtensor->setChecked(true);
        m.dedos[2].extensorSinovial->setChecked(true);
        m.poliasDescontinuidade->setChecked(true);
        m.dedos[1].polias[0]->setChecked(true);
        m.dedos[2].polias[1]->setChecked(true);
        m.cistos[0].caixa->setChecked(true);
        m.cistos[0].dedo->setCurrentIndex(2);
        m.cistos[1].caixa->setChecked(true);
        m.cistos[1].dedo->setCurrentIndex(2);
        m.osteofitos->setChecked(true);
        m.dedos[1].osteofitos[0]->setChecked(true);
        m.dedos[3].osteofitoMetacarpo->setChecked(true);
        m.derrame->setChecked(true);
        m.dedos[2].derrame[1]->setChecked(true);
        m.artefatoTransfixando->setChecked(true);
        m.colecao->setChecked(true);
        m.corpoEstranho->setChecked(true);
    }
}

} // namespace

static void BM_LaudoDeMaosBilateral(benchmark::State &state)
{
    BenchmarkDeExame::laudoEntregue<TFormMaos>(state, preencherAsDuasMaos);
}
BENCHMARK(BM_LaudoDeMaosBilateral)->Unit(benchmark::kMillisecond);

static void BM_LaudoDeMaosAteOEditor(benchmark::State &state)
{
    // 0: both hands normal, the everyday report; 1: findings everywhere.
    BenchmarkDeExame::laudoAteOEditor<TFormMaos>(state, QStringLiteral("TFormMaos"), state.range(0) == 1 ? preencherAsDuasMaos : nullptr);
}
BENCHMARK(BM_LaudoDeMaosAteOEditor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioDasMaos(benchmark::State &state)
{
    BenchmarkDeExame::criacaoDoFormulario<TFormMaos>(state);
}
BENCHMARK(BM_CriacaoDoFormularioDasMaos)->Unit(benchmark::kMillisecond);

// The first showing of the hand tab, from the click on the tab to its page painted with its
// settings applied; the tab is hidden while the window opens, so that the window does not show it
// first.
static void BM_PrimeiraExibicaoDaAbaDasMaos(benchmark::State &state)
{
    BenchmarkDeExame::primeiraExibicaoDaAba(state, QStringLiteral("TFormMaos"));
}
BENCHMARK(BM_PrimeiraExibicaoDaAbaDasMaos)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv)
{
    return BenchmarkDeExame::executar(argc, argv);
}
