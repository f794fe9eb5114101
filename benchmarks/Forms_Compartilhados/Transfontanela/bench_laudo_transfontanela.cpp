// One transfontanellar report with every grade described (areas and cysts on both sides, blood in
// three ventricles with dilatation, intraparenchymal haemorrhage in four regions), from the click on
// "  Gerar Laudo" to the finished RTF text handed off, and the same click in the running main window
// up to the report shown in the editor. Also the creation of the form. Goal: under 10 ms per report.

#include "AmbienteDeBenchmark.h"
#include "Comum/Configuracoes.h"
#include "Editor/WPRichText.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Principal/SDIMAIN.h"
#include "Transfontanela/Form_Transfontanela.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

void preencherTodosOsGraus(TFormTransfontanela &form)
{
    for (const char *nome : {"chbAreasPeriventriculares", "chbAreasPeriventricularesVDCorpo", "chbAreasPeriventricularesVECornoAnterior",
                             "chbCistosPeriventriculares", "chbCistosPeriventricularesVDCornoPosterior", "chbCistosPeriventricularesVECorpo",
                             "chbSangueIntraventricular", "chbSangueIntraventricularVLD", "chbSangueIntraventricularVLE",
                             "chbSangueIntraventricularIIIV", "chbDilatacaoVentricular", "chbDilatacaoVentricularVLD",
                             "chbDilatacaoVentricularVLE", "chbHemorragiaIntraparenquimatosa", "cbHemorragiaIntraparenquimatosaFrontalD",
                             "cbHemorragiaIntraparenquimatosaFrontalE", "cbHemorragiaIntraparenquimatosaParietalD",
                             "cbHemorragiaIntraparenquimatosaOccipitalE"})
        form.controle<QCheckBox>(QLatin1String(nome))->setChecked(true);
}

} // namespace

static void BM_LaudoTransfontanelarGrauIV(benchmark::State &state)
{
    TSaidaRegistrada saida;
    TSaidaDoLaudo *anterior = TSaidaDoLaudo::instalar(&saida);
    bool aplicado = false;
    TFormTransfontanela form;
    form.definirIndicadorDeConfiguracoesAplicadas(&aplicado);
    form.FormPaint();
    preencherTodosOsGraus(form);
    for (auto _ : state) {
        form.btnGerarLaudo->click();
        benchmark::DoNotOptimize(saida.laudosEntregues.last().size());
        saida.laudosEntregues.clear();
        saida.codigosEntregues.clear();
    }
    TSaidaDoLaudo::instalar(anterior);
}
BENCHMARK(BM_LaudoTransfontanelarGrauIV)->Unit(benchmark::kMillisecond);

static void BM_LaudoTransfontanelarAteOEditor(benchmark::State &state)
{
    // "-TESTMODE2" accepts the legal notice by itself and keeps the pictures closed.
    auto *principal = new TFormPrincipal({QStringLiteral("Velmora_US"), QStringLiteral("-nosplash"), QStringLiteral("-TESTMODE2")});
    principal->FormCreate();
    // Its tab was never shown: reaching the form builds it.
    auto *form = qobject_cast<TFormTransfontanela *>(principal->formularioDeExame(QStringLiteral("TFormTransfontanela")));
    form->FormPaint();
    preencherTodosOsGraus(*form);
    for (auto _ : state) {
        form->btnGerarLaudo->click();
        benchmark::DoNotOptimize(principal->WPRichText1->document()->characterCount());
    }
    principal->hide();
    delete principal;
}
BENCHMARK(BM_LaudoTransfontanelarAteOEditor)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioTransfontanelar(benchmark::State &state)
{
    for (auto _ : state) {
        TFormTransfontanela form;
        benchmark::DoNotOptimize(form.btnGerarLaudo);
    }
}
BENCHMARK(BM_CriacaoDoFormularioTransfontanelar)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AmbienteDeBenchmark ambiente;
    Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    return AmbienteDeBenchmark::executar(argc, argv);
}
