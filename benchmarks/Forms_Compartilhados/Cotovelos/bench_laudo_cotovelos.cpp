// One bilateral elbow report with findings on both sides (tendinopathies with calcifications, a
// partial rupture, the ulnar nerve, bursa and effusion), from the click on "  Gerar Laudo" to the
// finished RTF text handed off, and the same click in the running main window up to the report
// shown in the editor. Also the creation of the elbow form. Goal: under 10 ms per report.

#include "BenchmarkDeExame.h"
#include "Comum/Configuracoes.h"
#include "Cotovelos/Form_Cotovelos.h"
#include "Editor/WPRichText.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Principal/SDIMAIN.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

void marcar(TFormCotovelos &form, const char *nome)
{
    form.controle<QAbstractButton>(QLatin1String(nome))->setChecked(true);
}

// Both elbows abnormal, so that every list, measure and conclusion item of a side is written.
void preencherOsDoisLados(TFormCotovelos &form)
{
    for (const char *n :
         {"rbTendaoExtensoresTendinopatiaSemRoturaD", "rbTendaoBicepsTendinopatiaSemRoturaD", "chbTendaoFlexoresPeqCalcifD", "rbNervoUlnarEspessadoD",
          "chbNervoUlnarSubluxacaoD", "rbBolsaOlecranianaComLiquidoD", "rbTendaoFlexoresTendinopatiaComRoturaParcialE",
          "rbTendaoBicepsTendinopatiaComRoturaCompletaE", "chbTendaoBicepsTendinopatiaComRoturaCompletaComRetracaoE", "rbTendaoTricepsEntesofitoE",
          "rbCotoveloEerrameArticularPresenteE", "rbCotoveloLiqPeritendineoPresenteE"})
        marcar(form, n);
    form.controle<QComboBox>(QStringLiteral("cbTendaoBicepsTendinopatiaSemRoturaD"))->setEditText(QStringLiteral("calcificações intrasubstanciais"));
    marcar(form, "chbBicepsCitarMedidaCalcificacaoD");
}

} // namespace

static void BM_LaudoDeCotovelosBilateral(benchmark::State &state)
{
    BenchmarkDeExame::laudoEntregue<TFormCotovelos>(state, preencherOsDoisLados);
}
BENCHMARK(BM_LaudoDeCotovelosBilateral)->Unit(benchmark::kMillisecond);

// Arg 0: the bilateral report with findings on both sides; arg 1: a normal right elbow.
static void BM_LaudoDeCotovelosAteOEditor(benchmark::State &state)
{
    BenchmarkDeExame::laudoAteOEditor<TFormCotovelos>(state, QStringLiteral("TFormCotovelos"), [&state](TFormCotovelos &form) {
        if (state.range(0) == 0)
            preencherOsDoisLados(form);
        else
            marcar(form, "rbUSCotoveloDireito");
    });
}
BENCHMARK(BM_LaudoDeCotovelosAteOEditor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioDosCotovelos(benchmark::State &state)
{
    BenchmarkDeExame::criacaoDoFormulario<TFormCotovelos>(state);
}
BENCHMARK(BM_CriacaoDoFormularioDosCotovelos)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return BenchmarkDeExame::executar(argc, argv);
}
