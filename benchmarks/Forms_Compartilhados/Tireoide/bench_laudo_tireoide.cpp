// One thyroid report with six described nodules (a list by lobe with labels, categories, puncture
// suggestions and Doppler), from the click on "  Gerar Laudo" to the finished RTF text handed off,
// and the same click in the running main window up to the report shown in the editor. Also the
// creation of the thyroid form. Goal: under 20 ms per report.

#include "BenchmarkDeExame.h"
#include "Comum/Configuracoes.h"
#include "Editor/WPRichText.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Principal/SDIMAIN.h"
#include "Tireoide/Form_Tireoide.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

// Six nodules in both lobes and the isthmus, with categories, puncture suggestions and flow.
void preencherSeisNodulos(TFormTireoide &form)
{
    // clang-format off
    const char *locais[] = {"terço superior do lobo direito", "terço médio do lobo esquerdo", "istmo à direita",
                            "terço inferior do lobo direito", "istmo", "terço inferior do lobo esquerdo"};
    // clang-format on
    for (int k = 0; k < 6; ++k) {
        const TFormTireoide::Nodulo &n = form.nodulos[size_t(k)];
        n.ativar->setChecked(true);
        n.localizacao->setCurrentText(QString::fromUtf8(locais[k]));
        n.tirads->setCurrentIndex(1 + k % 5);
        n.sugerirPAAF->setChecked(k % 2 == 0);
        n.vasc->setChecked(k < 3);
        n.ir->setChecked(k < 2);
    }
    form.controle<QCheckBox>(QStringLiteral("chbTireoideDopplerDescreverFluxoParenquima"))->setChecked(true);
    form.controle<QCheckBox>(QStringLiteral("chbTireoideLinfonodoIsoladoAtivar"))->setChecked(true);
}

} // namespace

static void BM_LaudoDeTireoideComSeisNodulos(benchmark::State &state)
{
    BenchmarkDeExame::laudoEntregue<TFormTireoide>(state, preencherSeisNodulos);
}
BENCHMARK(BM_LaudoDeTireoideComSeisNodulos)->Unit(benchmark::kMillisecond);

static void BM_LaudoDeTireoideAteOEditor(benchmark::State &state)
{
    BenchmarkDeExame::laudoAteOEditor<TFormTireoide>(state, QStringLiteral("TFormTireoide"), preencherSeisNodulos);
}
BENCHMARK(BM_LaudoDeTireoideAteOEditor)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioDaTireoide(benchmark::State &state)
{
    BenchmarkDeExame::criacaoDoFormulario<TFormTireoide>(state);
}
BENCHMARK(BM_CriacaoDoFormularioDaTireoide)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return BenchmarkDeExame::executar(argc, argv);
}
