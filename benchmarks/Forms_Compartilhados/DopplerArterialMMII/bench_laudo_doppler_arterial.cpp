// One lower-limb arterial Doppler report of both legs with findings in every paragraph (diffuse
// plaques, stenoses, post-stenotic flow and occlusions on both sides, aneurysms on both sides with
// a thrombus, a pseudoaneurysm), from the click on "  Gerar Laudo" to the finished RTF text handed
// off, and the same click in the running main window up to the report shown in the editor. Also
// the creation of the form. Goal: under 10 ms per report.

#include "AmbienteDeBenchmark.h"
#include "Comum/Configuracoes.h"
#include "DopplerArterialMMII/Form_DopplerArterialMMII.h"
#include "Editor/WPRichText.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Principal/SDIMAIN.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

void preencherOsDoisMembros(TFormDopplerArterialMMII &form)
{
    const auto caixa = [&form](const char *nome) { form.controle<QCheckBox>(QLatin1String(nome))->setChecked(true); };
    const auto lista = [&form](const char *nome, const char *texto) {
        form.controle<QComboBox>(QLatin1String(nome))->setCurrentText(QString::fromUtf8(texto));
    };
    for (const char *c : {"chbDopplerArterialPlacasDifusas", "chbDopplerArterialEstenoseComumD", "chbDopplerArterialEstenosePopliteaE",
                          "chbDopplerArterialPosEstenoseTibPostD", "chbDopplerArterialPosEstenoseTibPostE", "chbDopplerArterialOclusaoFibularD",
                          "chbDopplerArterialOclusaoTibAntE", "chbDopplerArterialOclusaoSupE", "chbAneurismaTromboD"})
        caixa(c);
    lista("cbDopplerArtAneurismaD", "poplítea");
    lista("cbDopplerArtAneurismaE", "femoral comum");
    lista("cbDopplerArtPseudoAneurismaD", "femoral superficial");
}

} // namespace

static void BM_LaudoArterialDosDoisMembros(benchmark::State &state)
{
    TSaidaRegistrada saida;
    TSaidaDoLaudo *anterior = TSaidaDoLaudo::instalar(&saida);
    bool aplicado = false;
    TFormDopplerArterialMMII form;
    form.definirIndicadorDeConfiguracoesAplicadas(&aplicado);
    form.FormPaint();
    preencherOsDoisMembros(form);
    for (auto _ : state) {
        form.btnGerarLaudo->click();
        benchmark::DoNotOptimize(saida.laudosEntregues.last().size());
        saida.laudosEntregues.clear();
        saida.codigosEntregues.clear();
    }
    TSaidaDoLaudo::instalar(anterior);
}
BENCHMARK(BM_LaudoArterialDosDoisMembros)->Unit(benchmark::kMillisecond);

static void BM_LaudoArterialAteOEditor(benchmark::State &state)
{
    // "-TESTMODE2" accepts the legal notice by itself and keeps the pictures closed.
    auto *principal = new TFormPrincipal({QStringLiteral("Velmora_US"), QStringLiteral("-nosplash"), QStringLiteral("-TESTMODE2")});
    principal->FormCreate();
    auto *form = qobject_cast<TFormDopplerArterialMMII *>(principal->formularioDeExame(QStringLiteral("TFormDopplerArterialMMII")));
    form->FormPaint();
    preencherOsDoisMembros(*form);
    for (auto _ : state) {
        form->btnGerarLaudo->click();
        benchmark::DoNotOptimize(principal->WPRichText1->document()->characterCount());
    }
    principal->hide();
    delete principal;
}
BENCHMARK(BM_LaudoArterialAteOEditor)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioArterial(benchmark::State &state)
{
    for (auto _ : state) {
        TFormDopplerArterialMMII form;
        benchmark::DoNotOptimize(form.direito.pseudoColo);
    }
}
BENCHMARK(BM_CriacaoDoFormularioArterial)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AmbienteDeBenchmark ambiente;
    Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    return AmbienteDeBenchmark::executar(argc, argv);
}
