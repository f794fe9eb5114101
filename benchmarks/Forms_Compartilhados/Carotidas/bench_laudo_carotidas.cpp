// One carotid report with three plaques, the intima-media thickness and the velocity table with
// every row (external carotids and vertebral arteries, bordered), from the click on "  Gerar Laudo"
// to the finished RTF text handed off, and the same click in the running main window up to the
// report shown in the editor. Also the creation of the carotid form. Goal: under 10 ms per report.

#include "BenchmarkDeExame.h"
#include "Carotidas/ConfigCarotidas_Secao.h"
#include "Carotidas/Form_Carotidas.h"
#include "Comum/Configuracoes.h"
#include "Editor/WPRichText.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Principal/SDIMAIN.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

void configurarTabelaCompleta()
{
    Secao_ConfiguracoesCarotidas().ler();
    NaoCitarVelCarExternas = QStringLiteral("false");
    NaoCitarVelVertebrais = QStringLiteral("false");
    TabelaCarotidasComBordasVisiveis = QStringLiteral("true");
    Secao_ConfiguracoesCarotidas().gravar();
}

// Plaques in the right bulb, the left internal and the right external carotid; thickness cited.
void preencher(TFormCarotidas &form)
{
    for (const char *caixa : {"chbPlacaBulboDir", "chbPlacaCarIntEsq", "chbPlacaCarExtDir", "chbEspessuraMedioIntimalDir"})
        form.controle<QCheckBox>(QLatin1String(caixa))->setChecked(true);
    form.controle<QComboBox>(QStringLiteral("cbPlacaBulboDirSuperficie"))->setCurrentIndex(2);
    form.controle<QComboBox>(QStringLiteral("cbPlacaCarIntEsqEspessura"))->setCurrentIndex(3);
    form.controle<QComboBox>(QStringLiteral("cbEspessuraMedioIntimalEsq"))->setCurrentIndex(8);
}

} // namespace

static void BM_LaudoDeCarotidasComTresPlacas(benchmark::State &state)
{
    configurarTabelaCompleta();
    BenchmarkDeExame::laudoEntregue<TFormCarotidas>(state, preencher);
}
BENCHMARK(BM_LaudoDeCarotidasComTresPlacas)->Unit(benchmark::kMillisecond);

static void BM_LaudoDeCarotidasAteOEditor(benchmark::State &state)
{
    configurarTabelaCompleta();
    BenchmarkDeExame::laudoAteOEditor<TFormCarotidas>(state, QStringLiteral("TFormCarotidas"), preencher);
}
BENCHMARK(BM_LaudoDeCarotidasAteOEditor)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioDeCarotidas(benchmark::State &state)
{
    BenchmarkDeExame::criacaoDoFormulario<TFormCarotidas>(state);
}
BENCHMARK(BM_CriacaoDoFormularioDeCarotidas)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return BenchmarkDeExame::executar(argc, argv);
}
