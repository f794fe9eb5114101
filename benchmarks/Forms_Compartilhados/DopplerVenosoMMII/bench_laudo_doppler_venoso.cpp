// One lower-limb venous Doppler report of both legs with findings in every paragraph (saphenous
// reflux in centimetres and thirds, calibres, junctions, collaterals, reticular veins, three
// perforators, deep reflux and thrombosis), from the click on "  Gerar Laudo" to the finished RTF
// text handed off, and the same click in the running main window up to the report shown in the
// editor. Also the creation of the form. Goal: under 10 ms per report.

#include "BenchmarkDeExame.h"
#include "Comum/Configuracoes.h"
#include "DopplerVenosoMMII/Form_DopplerVenosoMMII.h"
#include "Editor/WPRichText.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Principal/SDIMAIN.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

void preencherOsDoisMembros(TFormDopplerVenosoMMII &form)
{
    const auto caixa = [&form](const char *nome) { form.controle<QCheckBox>(QLatin1String(nome))->setChecked(true); };
    const auto lista = [&form](const char *nome, const char *texto) {
        form.controle<QComboBox>(QLatin1String(nome))->setCurrentText(QString::fromUtf8(texto));
    };
    for (const char *c : {"chbRefluxoFemComumD", "chbRefluxoPopliteaD", "chbTromboFibularesE", "chbTromboSolearesE", "chbRefluxoSafMagnaD",
                          "chbRefluxoSafMagnaE", "cbRefluxoSafMagnaOrigemCmE", "chbRefluxoSafParvaD", "chbIncluirCalibresSafParvaD",
                          "chbIncluirCalibresSafParvaE", "chbDopplerVenosoDecubitoOrtostase"})
        caixa(c);
    lista("cbRefluxoSafMagnaOrigemD", "o terço médio da coxa");
    lista("cbRefluxoSafMagnaTerminoD", "o terço distal da coxa");
    lista("cbJuncaoSafenoPopliteaD", "ao nível da linha interarticular do joelho");
    lista("cbJuncaoSafenoPopliteaE", "2 cm acima da linha interarticular do joelho");
    lista("cbVaricosidadesDFace", "face medial");
    lista("cbVaricosidadesEFace", "em toda a circunferência");
    lista("gbVeiasReticularesEFace", "face lateral");
    lista("cbPerf1DFace", "face medial");
    lista("cbPerf2EFace", "face posterior");
    lista("cbPerf3EFace", "face lateral");
    caixa("chbCitarCalibrePerf1D");
}

} // namespace

static void BM_LaudoVenosoDosDoisMembros(benchmark::State &state)
{
    BenchmarkDeExame::laudoEntregue<TFormDopplerVenosoMMII>(state, preencherOsDoisMembros);
}
BENCHMARK(BM_LaudoVenosoDosDoisMembros)->Unit(benchmark::kMillisecond);

static void BM_LaudoVenosoAteOEditor(benchmark::State &state)
{
    BenchmarkDeExame::laudoAteOEditor<TFormDopplerVenosoMMII>(state, QStringLiteral("TFormDopplerVenosoMMII"), preencherOsDoisMembros);
}
BENCHMARK(BM_LaudoVenosoAteOEditor)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioVenoso(benchmark::State &state)
{
    BenchmarkDeExame::criacaoDoFormulario<TFormDopplerVenosoMMII>(state);
}
BENCHMARK(BM_CriacaoDoFormularioVenoso)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return BenchmarkDeExame::executar(argc, argv);
}
