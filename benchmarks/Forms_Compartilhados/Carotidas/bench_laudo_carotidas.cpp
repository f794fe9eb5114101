// One carotid report with three plaques, the intima-media thickness and the velocity table with
// every row (external carotids and vertebral arteries, bordered), from the click on "  Gerar Laudo"
// to the finished RTF text handed off, and the same click in the running main window up to the
// report shown in the editor. Also the creation of the carotid form. Goal: under 10 ms per report.

#include "AmbienteDeBenchmark.h"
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
    TSaidaRegistrada saida;
    TSaidaDoLaudo *anterior = TSaidaDoLaudo::instalar(&saida);
    configurarTabelaCompleta();
    bool aplicado = false;
    TFormCarotidas form;
    form.definirIndicadorDeConfiguracoesAplicadas(&aplicado);
    form.FormPaint();
    preencher(form);
    form.btnGerarLaudo->click();
    if (saida.laudosEntregues.isEmpty()) {
        state.SkipWithError("o laudo não foi entregue");
        TSaidaDoLaudo::instalar(anterior);
        return;
    }
    for (auto _ : state) {
        form.btnGerarLaudo->click();
        benchmark::DoNotOptimize(saida.laudosEntregues.last().size());
        saida.laudosEntregues.clear();
        saida.codigosEntregues.clear();
    }
    TSaidaDoLaudo::instalar(anterior);
}
BENCHMARK(BM_LaudoDeCarotidasComTresPlacas)->Unit(benchmark::kMillisecond);

static void BM_LaudoDeCarotidasAteOEditor(benchmark::State &state)
{
    configurarTabelaCompleta();
    // "-TESTMODE2" accepts the legal notice by itself and keeps the pictures closed.
    auto *principal = new TFormPrincipal({QStringLiteral("Velmora_US"), QStringLiteral("-nosplash"), QStringLiteral("-TESTMODE2")});
    principal->FormCreate();
    auto *form = qobject_cast<TFormCarotidas *>(principal->formularioDeExame(QStringLiteral("TFormCarotidas")));
    form->FormPaint();
    preencher(*form);
    for (auto _ : state) {
        form->btnGerarLaudo->click();
        benchmark::DoNotOptimize(principal->WPRichText1->document()->characterCount());
    }
    principal->hide();
    delete principal;
}
BENCHMARK(BM_LaudoDeCarotidasAteOEditor)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioDeCarotidas(benchmark::State &state)
{
    for (auto _ : state) {
        TFormCarotidas form;
        benchmark::DoNotOptimize(form.segmentos[7].placa);
    }
}
BENCHMARK(BM_CriacaoDoFormularioDeCarotidas)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AmbienteDeBenchmark ambiente;
    Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    return AmbienteDeBenchmark::executar(argc, argv);
}
