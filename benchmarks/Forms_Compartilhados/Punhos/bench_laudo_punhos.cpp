// A bilateral wrist report with tenosynovitis, a thickened median nerve, a bulging retinaculum and
// both cysts on each side, from the click on "  Gerar Laudo" to the finished RTF text handed off,
// and the same click in the running main window up to the report shown in the editor. Also the
// creation of the wrist form, and the everyday bilateral report with both wrists normal.
// Goal: under 10 ms per report.

#include "AmbienteDeBenchmark.h"
#include "Comum/Configuracoes.h"
#include "Editor/WPRichText.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Principal/SDIMAIN.h"
#include "Punhos/Form_Punhos.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

// Both wrists with something in every paragraph, so every sentence and conclusion item runs.
void preencherOsDoisLados(TFormPunhos &form)
{
    for (const Lado lado : {Lado::Direito, Lado::Esquerdo}) {
        const TFormPunhos::Punho &p = form.punho(lado);
        p.flexores[0]->setChecked(true);
        p.flexores[2]->setChecked(true);
        p.extensores[0]->setChecked(true);
        p.extensores[1]->setChecked(true);
        p.extensores[3]->setChecked(true);
        p.extensores[5]->setChecked(true);
        p.nervoEspessado->setChecked(true);
        p.citarArea->setChecked(true);
        p.retinaculoAbaulado->setChecked(true);
        p.dorsal.presente->setChecked(true);
        p.dorsal.comunicacao->setChecked(true);
        p.localDorsal->setCurrentIndex(1);
        p.volar.presente->setChecked(true);
    }
}

} // namespace

static void BM_LaudoDePunhosBilateral(benchmark::State &state)
{
    TSaidaRegistrada saida;
    TSaidaDoLaudo *anterior = TSaidaDoLaudo::instalar(&saida);
    bool aplicado = false;
    TFormPunhos form;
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
BENCHMARK(BM_LaudoDePunhosBilateral)->Unit(benchmark::kMillisecond);

static void BM_LaudoDePunhosAteOEditor(benchmark::State &state)
{
    // "-TESTMODE2" accepts the legal notice by itself and keeps the pictures closed.
    auto *principal = new TFormPrincipal({QStringLiteral("Velmora_US"), QStringLiteral("-nosplash"), QStringLiteral("-TESTMODE2")});
    principal->FormCreate();
    auto *form = qobject_cast<TFormPunhos *>(principal->formularioDeExame(QStringLiteral("TFormPunhos")));
    form->FormPaint();
    // 0: both wrists normal, the everyday report; 1: findings everywhere.
    if (state.range(0) == 1)
        preencherOsDoisLados(*form);
    for (auto _ : state) {
        form->btnGerarLaudo->click();
        benchmark::DoNotOptimize(principal->WPRichText1->document()->characterCount());
    }
    principal->hide();
    delete principal;
}
BENCHMARK(BM_LaudoDePunhosAteOEditor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioDosPunhos(benchmark::State &state)
{
    for (auto _ : state) {
        TFormPunhos form;
        benchmark::DoNotOptimize(form.punho(Lado::Esquerdo).localDorsal);
    }
}
BENCHMARK(BM_CriacaoDoFormularioDosPunhos)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AmbienteDeBenchmark ambiente;
    Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    return AmbienteDeBenchmark::executar(argc, argv);
}
