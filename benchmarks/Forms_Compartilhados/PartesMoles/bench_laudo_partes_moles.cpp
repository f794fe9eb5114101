// One soft-tissue and thorax report with every finding described (the thorax with effusion on both
// sides, sebaceous cyst, umbilical hernia, diastasis with its distance, three nodules, a
// collection), from the click on "  Gerar Laudo" to the finished RTF text handed off, and the same
// click in the running main window up to the report shown in the editor. Also the creation of the
// form. Goal: under 10 ms per report.

#include "AmbienteDeBenchmark.h"
#include "Comum/Configuracoes.h"
#include "Editor/WPRichText.h"
#include "Moldura/SaidaDoLaudo.h"
#include "PartesMoles/Form_PartesMoles.h"
#include "Principal/SDIMAIN.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

void preencherTudo(TFormPartesMoles &form)
{
    form.controle<QComboBox>(QStringLiteral("cbCitarAreaExaminadaLocal"))->setCurrentText(QStringLiteral("do tórax"));
    for (const char *nome : {"rbDerramePresenteD", "rbDerramePresenteE"})
        form.controle<QRadioButton>(QLatin1String(nome))->setChecked(true);
    for (const char *nome : {"chbCistoSebaceo", "chbHerniaUmbilical", "chbDiastaseDoMusculoReto", "chbDiastaseDoMusculoRetoCitarDistancia",
                             "chbNodulos", "chbNodulo1", "chbNodulo2", "chbNodulo3", "chbColecao"})
        form.controle<QCheckBox>(QLatin1String(nome))->setChecked(true);
}

} // namespace

static void BM_LaudoDePartesMolesCompleto(benchmark::State &state)
{
    TSaidaRegistrada saida;
    TSaidaDoLaudo *anterior = TSaidaDoLaudo::instalar(&saida);
    bool aplicado = false;
    TFormPartesMoles form;
    form.definirIndicadorDeConfiguracoesAplicadas(&aplicado);
    form.FormPaint();
    preencherTudo(form);
    for (auto _ : state) {
        form.btnGerarLaudo->click();
        benchmark::DoNotOptimize(saida.laudosEntregues.last().size());
        saida.laudosEntregues.clear();
        saida.codigosEntregues.clear();
    }
    TSaidaDoLaudo::instalar(anterior);
}
BENCHMARK(BM_LaudoDePartesMolesCompleto)->Unit(benchmark::kMillisecond);

static void BM_LaudoDePartesMolesAteOEditor(benchmark::State &state)
{
    // "-TESTMODE2" accepts the legal notice by itself and keeps the pictures closed.
    auto *principal = new TFormPrincipal({QStringLiteral("Velmora_US"), QStringLiteral("-nosplash"), QStringLiteral("-TESTMODE2")});
    principal->FormCreate();
    // Its tab was never shown: reaching the form builds it.
    auto *form = qobject_cast<TFormPartesMoles *>(principal->formularioDeExame(QStringLiteral("TFormPartesMoles")));
    form->FormPaint();
    preencherTudo(*form);
    for (auto _ : state) {
        form->btnGerarLaudo->click();
        benchmark::DoNotOptimize(principal->WPRichText1->document()->characterCount());
    }
    principal->hide();
    delete principal;
}
BENCHMARK(BM_LaudoDePartesMolesAteOEditor)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioDePartesMoles(benchmark::State &state)
{
    for (auto _ : state) {
        TFormPartesMoles form;
        benchmark::DoNotOptimize(form.btnGerarLaudo);
    }
}
BENCHMARK(BM_CriacaoDoFormularioDePartesMoles)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AmbienteDeBenchmark ambiente;
    Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    return AmbienteDeBenchmark::executar(argc, argv);
}
