// One bilateral ankle and foot report with findings in every kind of panel on both sides (grouped
// tendon lists, tears with measurements, effusion, ligament, cyst, bursa, fascia, Morton), from the
// click on "  Gerar Laudo" to the finished RTF text handed off, and the same click in the running
// main window up to the report shown in the editor. Also the creation of the form, with its two
// columns of sixteen panels, and the first showing of its tab in the running main window, which
// builds it. Goal: under 10 ms per report.

#include "AmbienteDeBenchmark.h"
#include "Comum/Configuracoes.h"
#include "Comum/PageControl.h"
#include "Editor/WPRichText.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Ostrak_RotinasGerais.h"
#include "Principal/AbaDeExame.h"
#include "Principal/SDIMAIN.h"
#include "Principal/TabelaDeExames.h"
#include "Tornozelo/Form_Tornozelo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

// Findings on both sides, as a busy exam has them.
void preencher(TFormTornozelo &form)
{
    for (const Lado lado : {Lado::Direito, Lado::Esquerdo}) {
        const auto marcar = [&](const char *nome) { form.controle<QAbstractButton>(TFormTornozelo::nomeDoLado(nome, lado))->setChecked(true); };
        for (const char *nome : {"rbTornozeloDerrameArticularPresente#", "rbTornozeloEspessamentoSinovial#", "rbTornozeloTibialAnteriorTendinopatia#",
                                 "rbTornozeloTibialPosteriorTendinopatia#", "rbTornozeloFlexorLongoHaluxLesaoParcial#",
                                 "chbTornozeloExtensorLongoDedosLiqFisiologico#", "chbTornozeloTibialPosteriorOssoNavicularAcessorio#",
                                 "rbTornozeloFibularCurtoLesaoLongitudinal#", "chbTornozeloFibularCurtoLesaoLongitudinalComAspectoEmC#",
                                 "rbTornozeloCalcaneoLesaoCompleta#", "rbTornozeloCalcaneoEntesofito#", "rbTornozeloLesaoCompletaFibrotalarAnt#",
                                 "rbTornozeloCistoPresente#", "rbTornozeloBursiteRetrocalcaneana#", "rbTornozeloFasciaFasceite#",
                                 "rbTornozeloNeuromaMortonPresente#"})
            marcar(nome);
        form.controle<TCampoNumerico>(TFormTornozelo::nomeDoLado("nudTornozeloFlexorLongoHaluxLesaoParcial#1", lado))->setText(QStringLiteral("12"));
    }
    form.rbNaoDisponivel->setChecked(true);
}

} // namespace

static void BM_LaudoDeTornozeloBilateral(benchmark::State &state)
{
    TSaidaRegistrada saida;
    TSaidaDoLaudo *anterior = TSaidaDoLaudo::instalar(&saida);
    bool aplicado = false;
    TFormTornozelo form;
    form.definirIndicadorDeConfiguracoesAplicadas(&aplicado);
    form.FormPaint();
    preencher(form);
    for (auto _ : state) {
        form.btnGerarLaudo->click();
        benchmark::DoNotOptimize(saida.laudosEntregues.last().size());
        saida.laudosEntregues.clear();
        saida.codigosEntregues.clear();
    }
    TSaidaDoLaudo::instalar(anterior);
}
BENCHMARK(BM_LaudoDeTornozeloBilateral)->Unit(benchmark::kMillisecond);

static void BM_LaudoDeTornozeloAteOEditor(benchmark::State &state)
{
    // "-TESTMODE2" accepts the legal notice by itself and keeps the pictures closed.
    auto *principal = new TFormPrincipal({QStringLiteral("Velmora_US"), QStringLiteral("-nosplash"), QStringLiteral("-TESTMODE2")});
    principal->FormCreate();
    // Its tab was never shown: reaching the form builds it.
    auto *form = qobject_cast<TFormTornozelo *>(principal->formularioDeExame(QStringLiteral("TFormTornozelo")));
    form->FormPaint();
    preencher(*form);
    for (auto _ : state) {
        form->btnGerarLaudo->click();
        benchmark::DoNotOptimize(principal->WPRichText1->document()->characterCount());
    }
    principal->hide();
    delete principal;
}
BENCHMARK(BM_LaudoDeTornozeloAteOEditor)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioDoTornozelo(benchmark::State &state)
{
    for (auto _ : state) {
        TFormTornozelo form;
        benchmark::DoNotOptimize(form.cbUsTornozeloSubtipo);
    }
}
BENCHMARK(BM_CriacaoDoFormularioDoTornozelo)->Unit(benchmark::kMillisecond);

// The first showing of the ankle tab, from the click on the tab to its page painted with its
// settings applied; the tab is hidden while the window opens, so that the window does not show it
// first.
static void BM_PrimeiraExibicaoDaAbaDoTornozelo(benchmark::State &state)
{
    const auto abasOcultas = [](const QByteArray &lista) {
        QFile f(Descobre_Pasta_de_Configuracoes() + QStringLiteral("abas.ini"));
        if (f.open(QIODevice::WriteOnly))
            f.write("[Configuracoes_Abas]\r\nAbas_Ocultas=" + lista + "\r\n");
    };
    QByteArray chave;
    for (const ExameDaAba &e : Tabela_de_Exames())
        if (QLatin1String(e.classe) == QLatin1String("TFormTornozelo"))
            chave = e.chaveOculta;
    const QString classe = QStringLiteral("TFormTornozelo");
    for (auto _ : state) {
        state.PauseTiming();
        abasOcultas(QByteArray("*") + chave);
        Configuracoes::reiniciar();
        auto *principal = new TFormPrincipal({QStringLiteral("Velmora_US"), QStringLiteral("-nosplash"), QStringLiteral("-TESTMODE2")});
        principal->FormCreate();
        principal->Exibirtodasasabas1Click();
        QApplication::processEvents();
        TAbaDeExame *aba = principal->abaDoExame(classe);
        if (principal->formularioJaCriado(classe))
            state.SkipWithError("the tab's form was built before its tab was shown");
        state.ResumeTiming();
        principal->PageControl2->setCurrentWidget(aba);
        aba->repaint();
        benchmark::DoNotOptimize(principal->formularioJaCriado(classe));
        state.PauseTiming();
        principal->hide();
        delete principal;
        Modo_de_Teste = false;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    abasOcultas(QByteArray());
}
BENCHMARK(BM_PrimeiraExibicaoDaAbaDoTornozelo)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AmbienteDeBenchmark ambiente;
    Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    return AmbienteDeBenchmark::executar(argc, argv);
}
