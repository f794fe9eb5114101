// A bilateral knee report with findings on both sides (effusion, a partial tear, a torn ligament,
// enthesophytes and both cysts), from the click on "  Gerar Laudo" to the finished RTF text handed
// off, and the same click in the running main window up to the report shown in the editor. Also
// the creation of the knee form and the first showing of its tab, which builds it. Goal: under
// 10 ms per report.

#include "AmbienteDeBenchmark.h"
#include "Comum/Configuracoes.h"
#include "Comum/PageControl.h"
#include "Editor/WPRichText.h"
#include "Joelho/Form_Joelho.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Ostrak_RotinasGerais.h"
#include "Principal/AbaDeExame.h"
#include "Principal/SDIMAIN.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

void preencherOsDoisLados(TFormJoelho &form)
{
    for (const Lado lado : {Lado::Direito, Lado::Esquerdo}) {
        const TFormJoelho::ControlesDoLado &c = form.controles(lado);
        c.derramePresente->setChecked(true);
        c.espessamentoSinovial->setChecked(true);
        c.tibialAfilamento->setChecked(true);
        c.pataBursite->setChecked(true);
        c.quadriceps.lesaoParcial->setChecked(true);
        c.patelar.tendinopatia->setChecked(true);
        c.quadricepsEntesofito->setChecked(true);
        c.quadricepsEntesofitoMedida->setChecked(true);
        c.patelarEntesofito->setChecked(true);
        c.patelarEntesofitoTipo->setCurrentText(QStringLiteral("proximal"));
        c.baker->setChecked(true);
        c.parameniscal->setChecked(true);
    }
}

} // namespace

static void BM_LaudoDeJoelhoBilateral(benchmark::State &state)
{
    TSaidaRegistrada saida;
    TSaidaDoLaudo *anterior = TSaidaDoLaudo::instalar(&saida);
    bool aplicado = false;
    TFormJoelho form;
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
BENCHMARK(BM_LaudoDeJoelhoBilateral)->Unit(benchmark::kMillisecond);

static void BM_LaudoDeJoelhoAteOEditor(benchmark::State &state)
{
    // "-TESTMODE2" accepts the legal notice by itself and keeps the pictures closed.
    auto *principal = new TFormPrincipal({QStringLiteral("Velmora_US"), QStringLiteral("-nosplash"), QStringLiteral("-TESTMODE2")});
    principal->FormCreate();
    // Its tab was never shown: reaching the form builds it.
    auto *form = qobject_cast<TFormJoelho *>(principal->formularioDeExame(QStringLiteral("TFormJoelho")));
    form->FormPaint();
    // 0: both knees normal, the everyday report; 1: findings on both sides.
    if (state.range(0) == 1)
        preencherOsDoisLados(*form);
    state.SetLabel(state.range(0) == 1 ? "com achados" : "normal");
    for (auto _ : state) {
        form->btnGerarLaudo->click();
        benchmark::DoNotOptimize(principal->WPRichText1->document()->characterCount());
    }
    principal->hide();
    delete principal;
}
BENCHMARK(BM_LaudoDeJoelhoAteOEditor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioDoJoelho(benchmark::State &state)
{
    for (auto _ : state) {
        TFormJoelho form;
        benchmark::DoNotOptimize(form.controles(Lado::Esquerdo).baker);
    }
}
BENCHMARK(BM_CriacaoDoFormularioDoJoelho)->Unit(benchmark::kMillisecond);

// The first showing of the knee's tab, from the click on the tab to its page painted with its
// settings applied; the tab is hidden while the window opens, then every tab is shown.
static void BM_PrimeiraExibicaoDaAbaDoJoelho(benchmark::State &state)
{
    const auto abasOcultas = [](const QByteArray &lista) {
        QFile f(Descobre_Pasta_de_Configuracoes() + QStringLiteral("abas.ini"));
        if (f.open(QIODevice::WriteOnly))
            f.write("[Configuracoes_Abas]\r\nAbas_Ocultas=" + lista + "\r\n");
    };
    for (auto _ : state) {
        state.PauseTiming();
        abasOcultas("*joelhos");
        Configuracoes::reiniciar();
        auto *principal = new TFormPrincipal({QStringLiteral("Velmora_US"), QStringLiteral("-nosplash"), QStringLiteral("-TESTMODE2")});
        principal->FormCreate();
        principal->Exibirtodasasabas1Click();
        QApplication::processEvents();
        TAbaDeExame *aba = principal->abaDoExame(QStringLiteral("TFormJoelho"));
        if (principal->formularioJaCriado(QStringLiteral("TFormJoelho")))
            state.SkipWithError("the knee form was built before its tab was shown");
        state.ResumeTiming();
        principal->PageControl2->setCurrentWidget(aba);
        aba->repaint();
        benchmark::DoNotOptimize(principal->formularioJaCriado(QStringLiteral("TFormJoelho")));
        state.PauseTiming();
        principal->hide();
        delete principal;
        Modo_de_Teste = false;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    abasOcultas(QByteArray());
}
BENCHMARK(BM_PrimeiraExibicaoDaAbaDoJoelho)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AmbienteDeBenchmark ambiente;
    Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    return AmbienteDeBenchmark::executar(argc, argv);
}
