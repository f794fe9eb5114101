// The hip reports, from the click on "  Gerar Laudo" in the running main window up to the report
// shown in the editor: an adult bilateral report with findings and conclusions on both sides, and
// an infant report with its angle table and a dysplasia. Also the creation of the hip form.
// Goal: under 10 ms per report.

#include "AmbienteDeBenchmark.h"
#include "Comum/Configuracoes.h"
#include "Editor/WPRichText.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Principal/SDIMAIN.h"
#include "Quadril/Form_Quadril.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

void marcar(TFormQuadril &form, const char *nome)
{
    form.controle<QAbstractButton>(QLatin1String(nome))->setChecked(true);
}

void preencherAdulto(TFormQuadril &form)
{
    for (const char *n : {"rbQuadrilDerrameArticularPresenteD", "chbQuadrilEspessamentoSinovialD", "rbQuadrilGluteoMedioTendinopatiaD",
                          "chbQuadrilGluteoMinimoPeqCalcificacaoD", "chbQuadrilBolsaTrocantericaComLiquidoD", "chbQuadrilBolsaIliopsoasComLiquidoD",
                          "rbQuadrilFasciaLataEspessadaE", "rbQuadrilGluteoMinimoTendinopatiaE", "chbQuadrilBolsaSubgluteaMediaComLiquidoE"})
        marcar(form, n);
}

void preencherInfantil(TFormQuadril &form)
{
    form.cbUsQuadrilSubtipo->setCurrentIndex(1);
    for (const char *n : {"rbQuadrilDerrameArticularPresenteDInfantil", "rbCabecaFemoralSubluxacaoInfantilD", "rbAcetabuloRasoInfantilD",
                          "rbAvaliacaoDinamicaInstabilidadeInfantilD", "rbGraf_IIcD", "rbGraf_IbE"})
        marcar(form, n);
}

void laudoAteOEditor(benchmark::State &state, void (*preencher)(TFormQuadril &))
{
    // "-TESTMODE2" accepts the legal notice by itself and keeps the pictures closed.
    auto *principal = new TFormPrincipal({QStringLiteral("Velmora_US"), QStringLiteral("-nosplash"), QStringLiteral("-TESTMODE2")});
    principal->FormCreate();
    auto *form = qobject_cast<TFormQuadril *>(principal->formularioDeExame(QStringLiteral("TFormQuadril")));
    form->FormPaint();
    preencher(*form);
    for (auto _ : state) {
        form->btnGerarLaudo->click();
        benchmark::DoNotOptimize(principal->WPRichText1->document()->characterCount());
    }
    principal->hide();
    delete principal;
}

} // namespace

// The infant report up to the text handed off, without the editor: what the form's own code costs.
static void BM_LaudoDeQuadrilInfantilAteOTexto(benchmark::State &state)
{
    TSaidaRegistrada saida;
    TSaidaDoLaudo *anterior = TSaidaDoLaudo::instalar(&saida);
    bool aplicado = false;
    TFormQuadril form;
    form.definirIndicadorDeConfiguracoesAplicadas(&aplicado);
    form.FormPaint();
    preencherInfantil(form);
    for (auto _ : state) {
        form.btnGerarLaudo->click();
        benchmark::DoNotOptimize(saida.laudosEntregues.last().size());
        saida.laudosEntregues.clear();
        saida.codigosEntregues.clear();
    }
    TSaidaDoLaudo::instalar(anterior);
}
BENCHMARK(BM_LaudoDeQuadrilInfantilAteOTexto)->Unit(benchmark::kMillisecond);

static void BM_LaudoDeQuadrilAdultoAteOEditor(benchmark::State &state)
{
    laudoAteOEditor(state, &preencherAdulto);
}
BENCHMARK(BM_LaudoDeQuadrilAdultoAteOEditor)->Unit(benchmark::kMillisecond);

static void BM_LaudoDeQuadrilInfantilAteOEditor(benchmark::State &state)
{
    laudoAteOEditor(state, &preencherInfantil);
}
BENCHMARK(BM_LaudoDeQuadrilInfantilAteOEditor)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioDoQuadril(benchmark::State &state)
{
    for (auto _ : state) {
        TFormQuadril form;
        benchmark::DoNotOptimize(form.cbUsQuadrilSubtipo);
    }
}
BENCHMARK(BM_CriacaoDoFormularioDoQuadril)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AmbienteDeBenchmark ambiente;
    Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    return AmbienteDeBenchmark::executar(argc, argv);
}
