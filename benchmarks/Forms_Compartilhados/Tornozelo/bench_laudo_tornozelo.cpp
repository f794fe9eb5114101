// One bilateral ankle and foot report with findings in every kind of panel on both sides (grouped
// tendon lists, tears with measurements, effusion, ligament, cyst, bursa, fascia, Morton), from the
// click on "  Gerar Laudo" to the finished RTF text handed off, and the same click in the running
// main window up to the report shown in the editor. Also the creation of the form, with its two
// columns of sixteen panels, and the first showing of its tab in the running main window, which
// builds it. Goal: under 10 ms per report.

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
#include "Tornozelo/Form_Tornozelo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

// A control's name for a side: "#" stands for the side's letter.
QString nomeDoLado(const char *nome, Lado lado)
{
    return QString::fromUtf8(nome).replace(QLatin1Char('#'), letraDoLado(lado));
}

// Findings on both sides, as a busy exam has them.
void preencher(TFormTornozelo &form)
{
    for (const Lado lado : {Lado::Direito, Lado::Esquerdo}) {
        const auto marcar = [&](const char *nome) { form.controle<QAbstractButton>(nomeDoLado(nome, lado))->setChecked(true); };
        for (const char *nome :
             {"rbTornozeloDerrameArticularPresente#", "rbTornozeloEspessamentoSinovial#", "rbTornozeloTibialAnteriorTendinopatia#",
              "rbTornozeloTibialPosteriorTendinopatia#", "rbTornozeloFlexorLongoHaluxLesaoParcial#", "chbTornozeloExtensorLongoDedosLiqFisiologico#",
              "chbTornozeloTibialPosteriorOssoNavicularAcessorio#", "rbTornozeloFibularCurtoLesaoLongitudinal#",
              "chbTornozeloFibularCurtoLesaoLongitudinalComAspectoEmC#", "rbTornozeloCalcaneoLesaoCompleta#", "rbTornozeloCalcaneoEntesofito#",
              "rbTornozeloLesaoCompletaFibrotalarAnt#", "rbTornozeloCistoPresente#", "rbTornozeloBursiteRetrocalcaneana#",
              "rbTornozeloFasciaFasceite#", "rbTornozeloNeuromaMortonPresente#"})
            marcar(nome);
        form.controle<TCampoNumerico>(nomeDoLado("nudTornozeloFlexorLongoHaluxLesaoParcial#1", lado))->setText(QStringLiteral("12"));
    }
    form.rbNaoDisponivel->setChecked(true);
}

} // namespace

static void BM_LaudoDeTornozeloBilateral(benchmark::State &state)
{
    BenchmarkDeExame::laudoEntregue<TFormTornozelo>(state, preencher);
}
BENCHMARK(BM_LaudoDeTornozeloBilateral)->Unit(benchmark::kMillisecond);

static void BM_LaudoDeTornozeloAteOEditor(benchmark::State &state)
{
    BenchmarkDeExame::laudoAteOEditor<TFormTornozelo>(state, QStringLiteral("TFormTornozelo"), preencher);
}
BENCHMARK(BM_LaudoDeTornozeloAteOEditor)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioDoTornozelo(benchmark::State &state)
{
    BenchmarkDeExame::criacaoDoFormulario<TFormTornozelo>(state);
}
BENCHMARK(BM_CriacaoDoFormularioDoTornozelo)->Unit(benchmark::kMillisecond);

// The first showing of the ankle tab, from the click on the tab to its page painted with its
// settings applied; the tab is hidden while the window opens, so that the window does not show it
// first.
static void BM_PrimeiraExibicaoDaAbaDoTornozelo(benchmark::State &state)
{
    BenchmarkDeExame::primeiraExibicaoDaAba(state, QStringLiteral("TFormTornozelo"));
}
BENCHMARK(BM_PrimeiraExibicaoDaAbaDoTornozelo)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv)
{
    return BenchmarkDeExame::executar(argc, argv);
}
