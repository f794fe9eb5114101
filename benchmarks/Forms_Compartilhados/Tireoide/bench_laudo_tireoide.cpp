// One thyroid report with six described nodules (a list by lobe with labels, categories, puncture
// suggestions and Doppler), from the click on "  Gerar Laudo" to the finished RTF text handed off,
// and the same click in the running main window up to the report shown in the editor. Also the
// creation of the thyroid form. Goal: under 20 ms per report.

#include "AmbienteDeBenchmark.h"
#include "Comum/Configuracoes.h"
#include "Editor/WPRichText.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Principal/SDIMAIN.h"
#include "Tireoide/Form_Tireoide.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

// Six nodules in both lobes and the isthmus, with categories, puncture suggestions and flow.
void preencherSeisNodulos(TFormTireoide &form)
{
    const char *locais[] = {"terço superior do lobo direito", "terço médio do lobo esquerdo", "istmo à direita",
                            "terço inferior do lobo direito", "istmo", "terço inferior do lobo esquerdo"};
    for (int k = 0; k < 6; ++k) {
        const TFormTireoide::Nodulo &n = form.nodulos[size_t(k)];
        n.ativar->setChecked(true);
        n.localizacao->setCurrentText(QString::fromUtf8(locais[k]));
        n.tirads->setCurrentIndex(1 + k % 5);
        n.sugerirPAAF->setChecked(k % 2 == 0);
        n.vasc->setChecked(k < 3);
        n.ir->setChecked(k < 2);
    }
    form.controle<QCheckBox>(QStringLiteral("chbTireoideDopplerDescreverFluxoParenquima"))->setChecked(true);
    form.controle<QCheckBox>(QStringLiteral("chbTireoideLinfonodoIsoladoAtivar"))->setChecked(true);
}

} // namespace

static void BM_LaudoDeTireoideComSeisNodulos(benchmark::State &state)
{
    TSaidaRegistrada saida;
    TSaidaDoLaudo *anterior = TSaidaDoLaudo::instalar(&saida);
    bool aplicado = false;
    TFormTireoide form;
    form.definirIndicadorDeConfiguracoesAplicadas(&aplicado);
    form.FormPaint();
    preencherSeisNodulos(form);
    for (auto _ : state) {
        form.btnGerarLaudo->click();
        benchmark::DoNotOptimize(saida.laudosEntregues.last().size());
        saida.laudosEntregues.clear();
        saida.codigosEntregues.clear();
    }
    TSaidaDoLaudo::instalar(anterior);
}
BENCHMARK(BM_LaudoDeTireoideComSeisNodulos)->Unit(benchmark::kMillisecond);

static void BM_LaudoDeTireoideAteOEditor(benchmark::State &state)
{
    // "-TESTMODE2" accepts the legal notice by itself and keeps the pictures closed.
    auto *principal = new TFormPrincipal({QStringLiteral("Velmora_US"), QStringLiteral("-nosplash"), QStringLiteral("-TESTMODE2")});
    principal->FormCreate();
    // Its tab was never shown: reaching the form builds it.
    auto *form = qobject_cast<TFormTireoide *>(principal->formularioDeExame(QStringLiteral("TFormTireoide")));
    form->FormPaint();
    preencherSeisNodulos(*form);
    for (auto _ : state) {
        form->btnGerarLaudo->click();
        benchmark::DoNotOptimize(principal->WPRichText1->document()->characterCount());
    }
    principal->hide();
    delete principal;
}
BENCHMARK(BM_LaudoDeTireoideAteOEditor)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioDaTireoide(benchmark::State &state)
{
    for (auto _ : state) {
        TFormTireoide form;
        benchmark::DoNotOptimize(form.nodulos[5].ativar);
    }
}
BENCHMARK(BM_CriacaoDoFormularioDaTireoide)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AmbienteDeBenchmark ambiente;
    Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    return AmbienteDeBenchmark::executar(argc, argv);
}
