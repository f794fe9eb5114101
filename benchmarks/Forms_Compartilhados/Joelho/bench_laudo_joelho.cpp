// A bilateral knee report with findings on both sides (effusion, a partial tear, a torn ligament,
// enthesophytes and both cysts), from the click on "  Gerar Laudo" to the finished RTF text handed
// off, and the same click in the running main window up to the report shown in the editor. Also
// the creation of the knee form and the first showing of its tab, which builds it. Goal: under
// 10 ms per report.

#include "BenchmarkDeExame.h"
#include "Comum/Configuracoes.h"
#include "Comum/PageControl.h"
#include "Editor/WPRichText.h"
#include "Joelho/Form_Joelho.h"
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

void preencherOsDoisLados(TFormJoelho &form)
{
    for (const Lado lado : {Lado::Direito, Lado::Esquerdo}) {
        const TFormJoelho::ControlesDoLado &c = form.controles(lado);
        c.derramePresente->setChecked(true);
        c.espessamentoSinovial->setChecked(true);
        c.tibialAfilamento->setChecked(true);
        c.pataBursite->setChecked(true);
        c.quadriceps.lesaoParcial->setChecked(true);
        c.patelar.tendinopatia->setChecked(true);
        c.quadricepsEntesofito->setChecked(true);
        c.quadricepsEntesofitoMedida->setChecked(true);
        c.patelarEntesofito->setChecked(true);
        c.patelarEntesofitoTipo->setCurrentText(QStringLiteral("proximal"));
        c.baker->setChecked(true);
        c.parameniscal->setChecked(true);
    }
}

} // namespace

static void BM_LaudoDeJoelhoBilateral(benchmark::State &state)
{
    BenchmarkDeExame::laudoEntregue<TFormJoelho>(state, preencherOsDoisLados);
}
BENCHMARK(BM_LaudoDeJoelhoBilateral)->Unit(benchmark::kMillisecond);

static void BM_LaudoDeJoelhoAteOEditor(benchmark::State &state)
{
    // 0: both knees normal, the everyday report; 1: findings on both sides.
    state.SetLabel(state.range(0) == 1 ? "com achados" : "normal");
    BenchmarkDeExame::laudoAteOEditor<TFormJoelho>(state, QStringLiteral("TFormJoelho"), state.range(0) == 1 ? preencherOsDoisLados : nullptr);
}
BENCHMARK(BM_LaudoDeJoelhoAteOEditor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioDoJoelho(benchmark::State &state)
{
    BenchmarkDeExame::criacaoDoFormulario<TFormJoelho>(state);
}
BENCHMARK(BM_CriacaoDoFormularioDoJoelho)->Unit(benchmark::kMillisecond);

// The first showing of the knee's tab, from the click on the tab to its page painted with its
// settings applied; the tab is hidden while the window opens, then every tab is shown.
static void BM_PrimeiraExibicaoDaAbaDoJoelho(benchmark::State &state)
{
    BenchmarkDeExame::primeiraExibicaoDaAba(state, QStringLiteral("TFormJoelho"));
}
BENCHMARK(BM_PrimeiraExibicaoDaAbaDoJoelho)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv)
{
    return BenchmarkDeExame::executar(argc, argv);
}
