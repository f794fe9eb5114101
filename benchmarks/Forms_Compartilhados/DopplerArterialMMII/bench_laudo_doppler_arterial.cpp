// One lower-limb arterial Doppler report of both legs with findings in every paragraph (diffuse
// plaques, stenoses, post-stenotic flow and occlusions on both sides, aneurysms on both sides with
// a thrombus, a pseudoaneurysm), from the click on "  Gerar Laudo" to the finished RTF text handed
// off, and the same click in the running main window up to the report shown in the editor. Also
// the creation of the form. Goal: under 10 ms per report.

#include "BenchmarkDeExame.h"
#include "DopplerArterialMMII/Form_DopplerArterialMMII.h"

#include <QCheckBox>
#include <QComboBox>
#include <benchmark/benchmark.h>

namespace {

void preencherOsDoisMembros(TFormDopplerArterialMMII &form)
{
    const auto caixa = [&form](const char *nome) { form.controle<QCheckBox>(QLatin1String(nome))->setChecked(true); };
    const auto lista = [&form](const char *nome, const char *texto) {
        form.controle<QComboBox>(QLatin1String(nome))->setCurrentText(QString::fromUtf8(texto));
    };
    for (const char *c : {"chbDopplerArterialPlacasDifusas", "chbDopplerArterialEstenoseComumD", "chbDopplerArterialEstenosePopliteaE",
                          "chbDopplerArterialPosEstenoseTibPostD", "chbDopplerArterialPosEstenoseTibPostE", "chbDopplerArterialOclusaoFibularD",
                          "chbDopplerArterialOclusaoTibAntE", "chbDopplerArterialOclusaoSupE", "chbAneurismaTromboD"})
        caixa(c);
    lista("cbDopplerArtAneurismaD", "poplítea");
    lista("cbDopplerArtAneurismaE", "femoral comum");
    lista("cbDopplerArtPseudoAneurismaD", "femoral superficial");
}

} // namespace

static void BM_LaudoArterialDosDoisMembros(benchmark::State &state)
{
    BenchmarkDeExame::laudoEntregue<TFormDopplerArterialMMII>(state, preencherOsDoisMembros);
}
BENCHMARK(BM_LaudoArterialDosDoisMembros)->Unit(benchmark::kMillisecond);

static void BM_LaudoArterialAteOEditor(benchmark::State &state)
{
    BenchmarkDeExame::laudoAteOEditor<TFormDopplerArterialMMII>(state, QStringLiteral("TFormDopplerArterialMMII"), preencherOsDoisMembros);
}
BENCHMARK(BM_LaudoArterialAteOEditor)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioArterial(benchmark::State &state)
{
    BenchmarkDeExame::criacaoDoFormulario<TFormDopplerArterialMMII>(state);
}
BENCHMARK(BM_CriacaoDoFormularioArterial)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return BenchmarkDeExame::executar(argc, argv);
}
