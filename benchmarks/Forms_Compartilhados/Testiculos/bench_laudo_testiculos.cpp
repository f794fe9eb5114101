// A busy scrotal report with findings on both sides (hydroceles, a nodule with its Doppler, a
// testicle without flow, microlithiasis, varicoceles with their calibre, an epididymitis, a head
// cyst), from the click on "  Gerar Laudo" to the finished RTF text handed off, and the same click
// in the running main window up to the report shown in the editor. Also the creation of the form,
// with its two columns of four panels, and the first showing of its tab in the running main
// window, which builds it. Goal: under 10 ms per report.

#include "BenchmarkDeExame.h"
#include "Comum/Configuracoes.h"
#include "Comum/PageControl.h"
#include "Editor/WPRichText.h"
#include "Exames/TabelaDeExames.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Ostrak_RotinasGerais.h"
#include "Principal/AbaDeExame.h"
#include "Principal/SDIMAIN.h"
#include "Testiculos/Form_Testiculos.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

// Findings on both sides, as a busy exam has them.
void preencher(TFormTesticulos &form)
{
    const auto marcar = [&](const char *nome) { form.controle<QAbstractButton>(QString::fromUtf8(nome))->setChecked(true); };
    for (const char *nome : {"rbTestDHidrocele", "rbTestEHidrocele", "chbTestDNodulo", "chbTestDDopplerNodulo", "chbTestDDopplerNoduloRI",
                             "chbTestDDoppler", "chbTestEDoppler", "chbTestEMicrolitiase", "rbTestDVaricoceleModoB", "rbTestEVaricoceleDoppler",
                             "chbTestECitarCalibreVeias", "rbEpididimiteD", "chbEpididimiteDComHiperfluxo", "rbTestEEpididimoCisto"})
        marcar(nome);
    form.controle<QComboBox>(QStringLiteral("cbTipoDeVascularizacaoTestcularE"))->setCurrentIndex(3);
    form.controle<TCampoNumerico>(QStringLiteral("nudTestDNodulo1"))->setText(QStringLiteral("12"));
    form.rbNaoDisponivel->setChecked(true);
}

} // namespace

static void BM_LaudoDeTesticulosBilateral(benchmark::State &state)
{
    BenchmarkDeExame::laudoEntregue<TFormTesticulos>(state, preencher);
}
BENCHMARK(BM_LaudoDeTesticulosBilateral)->Unit(benchmark::kMillisecond);

static void BM_LaudoDeTesticulosAteOEditor(benchmark::State &state)
{
    BenchmarkDeExame::laudoAteOEditor<TFormTesticulos>(state, QStringLiteral("TFormTesticulos"), preencher);
}
BENCHMARK(BM_LaudoDeTesticulosAteOEditor)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioDosTesticulos(benchmark::State &state)
{
    BenchmarkDeExame::criacaoDoFormulario<TFormTesticulos>(state);
}
BENCHMARK(BM_CriacaoDoFormularioDosTesticulos)->Unit(benchmark::kMillisecond);

// The first showing of the scrotal tab, from the click on the tab to its page painted with its
// settings applied; the tab is hidden while the window opens, so that the window does not show it
// first.
static void BM_PrimeiraExibicaoDaAbaDosTesticulos(benchmark::State &state)
{
    BenchmarkDeExame::primeiraExibicaoDaAba(state, QStringLiteral("TFormTesticulos"));
}
BENCHMARK(BM_PrimeiraExibicaoDaAbaDosTesticulos)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv)
{
    return BenchmarkDeExame::executar(argc, argv);
}
