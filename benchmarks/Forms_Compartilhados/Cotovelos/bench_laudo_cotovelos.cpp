// One bilateral elbow report with findings on both sides (tendinopathies with calcifications, a
// partial rupture, the ulnar nerve, bursa and effusion), from the click on "  Gerar Laudo" to the
// finished RTF text handed off, and the same click in the running main window up to the report
// shown in the editor. Also the creation of the elbow form. Goal: under 10 ms per report.

#include "AmbienteDeBenchmark.h"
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
    for (const char *n : {"rbTendaoExtensoresTendinopatiaSemRoturaD", "rbTendaoBicepsTendinopatiaSemRoturaD", "chbTendaoFlexoresPeqCalcifD",
                          "rbNervoUlnarEspessadoD", "chbNervoUlnarSubluxacaoD", "rbBolsaOlecranianaComLiquidoD",
                          "rbTendaoFlexoresTendinopatiaComRoturaParcialE", "rbTendaoBicepsTendinopatiaComRoturaCompletaE",
                          "chbTendaoBicepsTendinopatiaComRoturaCompletaComRetracaoE", "rbTendaoTricepsEntesofitoE",
                          "rbCotoveloEerrameArticularPresenteE", "rbCotoveloLiqPeritendineoPresenteE"})
        marcar(form, n);
    form.controle<QComboBox>(QStringLiteral("cbTendaoBicepsTendinopatiaSemRoturaD"))->setEditText(QStringLiteral("calcificações intrasubstanciais"));
    marcar(form, "chbBicepsCitarMedidaCalcificacaoD");
}

} // namespace

static void BM_LaudoDeCotovelosBilateral(benchmark::State &state)
{
    TSaidaRegistrada saida;
    TSaidaDoLaudo *anterior = TSaidaDoLaudo::instalar(&saida);
    bool aplicado = false;
    TFormCotovelos form;
    form.definirIndicadorDeConfiguracoesAplicadas(&aplicado);
    form.FormPaint();
    preencherOsDoisLados(form);
    for (auto _ : state) {
        form.btnGerarLaudo->click();
        benchmark::DoNotOptimize(saida.laudosEntregues.last().size());
        saida.laudosEntregues.clear();
        saida.codigosEntregues.clear();
    }
    TSaidaDoLaudo::instalar(anterior);
}
BENCHMARK(BM_LaudoDeCotovelosBilateral)->Unit(benchmark::kMillisecond);

// Arg 0: the bilateral report with findings on both sides; arg 1: a normal right elbow.
static void BM_LaudoDeCotovelosAteOEditor(benchmark::State &state)
{
    // "-TESTMODE2" accepts the legal notice by itself.
    auto *principal = new TFormPrincipal({QStringLiteral("Velmora_US"), QStringLiteral("-nosplash"), QStringLiteral("-TESTMODE2")});
    principal->FormCreate();
    // Its tab was never shown: reaching the form builds it.
    auto *form = qobject_cast<TFormCotovelos *>(principal->formularioDeExame(QStringLiteral("TFormCotovelos")));
    form->FormPaint();
    if (state.range(0) == 0)
        preencherOsDoisLados(*form);
    else
        marcar(*form, "rbUSCotoveloDireito");
    for (auto _ : state) {
        form->btnGerarLaudo->click();
        benchmark::DoNotOptimize(principal->WPRichText1->document()->characterCount());
    }
    principal->hide();
    delete principal;
}
BENCHMARK(BM_LaudoDeCotovelosAteOEditor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioDosCotovelos(benchmark::State &state)
{
    for (auto _ : state) {
        TFormCotovelos form;
        benchmark::DoNotOptimize(form.lados());
    }
}
BENCHMARK(BM_CriacaoDoFormularioDosCotovelos)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AmbienteDeBenchmark ambiente;
    Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    return AmbienteDeBenchmark::executar(argc, argv);
}
