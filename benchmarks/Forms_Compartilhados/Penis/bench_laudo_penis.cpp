// One penis report with a plaque, abundant calcifications, the Doppler study with the whole velocity
// table (calibres and resistive indices) and a reduced erectile response, from the click on
// "  Gerar Laudo" to the finished RTF text handed off, and the same click in the running main window
// up to the report shown in the editor. Also the creation of the form. Goal: under 10 ms per report.

#include "AmbienteDeBenchmark.h"
#include "Comum/Configuracoes.h"
#include "Editor/WPRichText.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Principal/SDIMAIN.h"
#include "Penis/Form_Penis.h"

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

void preencherPlacaETabela(TFormPenis &form)
{
    for (const char *nome : {"rbPenisAlbugineaPlacaCalcificada", "chbPenisIncluirDoppler", "chbExibirTabelaDeVelocidades", "chbCitarCalibres",
                             "chbCitarIR", "rbPenisCalcificacoesArteraisAbundantes"})
        form.controle<QAbstractButton>(QLatin1String(nome))->setChecked(true);
    form.controle<QComboBox>(QStringLiteral("cbbPenisDopplerErecao"))->setEditText(QStringLiteral("discreta"));
}

} // namespace

static void BM_LaudoPenisComPlacaETabela(benchmark::State &state)
{
    TSaidaRegistrada saida;
    TSaidaDoLaudo *anterior = TSaidaDoLaudo::instalar(&saida);
    bool aplicado = false;
    TFormPenis form;
    form.definirIndicadorDeConfiguracoesAplicadas(&aplicado);
    form.FormPaint();
    preencherPlacaETabela(form);
    for (auto _ : state) {
        form.btnGerarLaudo->click();
        benchmark::DoNotOptimize(saida.laudosEntregues.last().size());
        saida.laudosEntregues.clear();
        saida.codigosEntregues.clear();
    }
    TSaidaDoLaudo::instalar(anterior);
}
BENCHMARK(BM_LaudoPenisComPlacaETabela)->Unit(benchmark::kMillisecond);

static void BM_LaudoPenisAteOEditor(benchmark::State &state)
{
    // "-TESTMODE2" accepts the legal notice by itself and keeps the pictures closed.
    auto *principal = new TFormPrincipal({QStringLiteral("Velmora_US"), QStringLiteral("-nosplash"), QStringLiteral("-TESTMODE2")});
    principal->FormCreate();
    // Its tab was never shown: reaching the form builds it.
    auto *form = qobject_cast<TFormPenis *>(principal->formularioDeExame(QStringLiteral("TFormPenis")));
    form->FormPaint();
    preencherPlacaETabela(*form);
    for (auto _ : state) {
        form->btnGerarLaudo->click();
        benchmark::DoNotOptimize(principal->WPRichText1->document()->characterCount());
    }
    principal->hide();
    delete principal;
}
BENCHMARK(BM_LaudoPenisAteOEditor)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioPenis(benchmark::State &state)
{
    for (auto _ : state) {
        TFormPenis form;
        benchmark::DoNotOptimize(form.btnGerarLaudo);
    }
}
BENCHMARK(BM_CriacaoDoFormularioPenis)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AmbienteDeBenchmark ambiente;
    Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    return AmbienteDeBenchmark::executar(argc, argv);
}
