// One bilateral inguinal report with an indirect hernia on both sides (different contents), a right
// Spiegel hernia, a single right node and several left ones, from the click on "  Gerar Laudo" to the
// finished RTF text handed off, and the same click in the running main window up to the report shown
// in the editor. Also the creation of the form. Goal: under 10 ms per report.

#include "AmbienteDeBenchmark.h"
#include "Comum/Configuracoes.h"
#include "Editor/WPRichText.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Principal/SDIMAIN.h"
#include "RegInguinais/Form_RegInguinais.h"

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

void preencherHerniasELinfonodos(TFormRegInguinais &form)
{
    for (const char *nome : {"rbHerniaInguinalIndiretaD", "rbHerniaInguinalIndiretaE", "rbHerniaSpiegelD", "rbHerniaConteudoAlcasE",
                             "rbRegInguinalLinfonodomegaliasUnicaD", "rbRegInguinalLinfonodomegaliasVariasE"})
        form.controle<QAbstractButton>(QLatin1String(nome))->setChecked(true);
    form.controle<QComboBox>(QStringLiteral("cbRegInguinalLinfonodomegaliaContornoE"))->setEditText(QStringLiteral("contornos lobulados"));
}

} // namespace

static void BM_LaudoInguinalBilateralComHernias(benchmark::State &state)
{
    TSaidaRegistrada saida;
    TSaidaDoLaudo *anterior = TSaidaDoLaudo::instalar(&saida);
    bool aplicado = false;
    TFormRegInguinais form;
    form.definirIndicadorDeConfiguracoesAplicadas(&aplicado);
    form.FormPaint();
    preencherHerniasELinfonodos(form);
    for (auto _ : state) {
        form.btnGerarLaudo->click();
        benchmark::DoNotOptimize(saida.laudosEntregues.last().size());
        saida.laudosEntregues.clear();
        saida.codigosEntregues.clear();
    }
    TSaidaDoLaudo::instalar(anterior);
}
BENCHMARK(BM_LaudoInguinalBilateralComHernias)->Unit(benchmark::kMillisecond);

static void BM_LaudoInguinalAteOEditor(benchmark::State &state)
{
    // "-TESTMODE2" accepts the legal notice by itself and keeps the pictures closed.
    auto *principal = new TFormPrincipal({QStringLiteral("Velmora_US"), QStringLiteral("-nosplash"), QStringLiteral("-TESTMODE2")});
    principal->FormCreate();
    // Its tab was never shown: reaching the form builds it.
    auto *form = qobject_cast<TFormRegInguinais *>(principal->formularioDeExame(QStringLiteral("TFormRegInguinais")));
    form->FormPaint();
    preencherHerniasELinfonodos(*form);
    for (auto _ : state) {
        form->btnGerarLaudo->click();
        benchmark::DoNotOptimize(principal->WPRichText1->document()->characterCount());
    }
    principal->hide();
    delete principal;
}
BENCHMARK(BM_LaudoInguinalAteOEditor)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioInguinal(benchmark::State &state)
{
    for (auto _ : state) {
        TFormRegInguinais form;
        benchmark::DoNotOptimize(form.btnGerarLaudo);
    }
}
BENCHMARK(BM_CriacaoDoFormularioInguinal)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AmbienteDeBenchmark ambiente;
    Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    return AmbienteDeBenchmark::executar(argc, argv);
}
