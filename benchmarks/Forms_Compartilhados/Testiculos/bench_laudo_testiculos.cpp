// A busy scrotal report with findings on both sides (hydroceles, a nodule with its Doppler, a
// testicle without flow, microlithiasis, varicoceles with their calibre, an epididymitis, a head
// cyst), from the click on "  Gerar Laudo" to the finished RTF text handed off, and the same click
// in the running main window up to the report shown in the editor. Also the creation of the form,
// with its two columns of four panels, and the first showing of its tab in the running main
// window, which builds it. Goal: under 10 ms per report.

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
#include "Testiculos/Form_Testiculos.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

// Findings on both sides, as a busy exam has them.
void preencher(TFormTesticulos &form)
{
    const auto marcar = [&](const char *nome) { form.controle<QAbstractButton>(QString::fromUtf8(nome))->setChecked(true); };
    for (const char *nome : {"rbTestDHidrocele", "rbTestEHidrocele", "chbTestDNodulo", "chbTestDDopplerNodulo", "chbTestDDopplerNoduloRI",
                             "chbTestDDoppler", "chbTestEDoppler", "chbTestEMicrolitiase", "rbTestDVaricoceleModoB", "rbTestEVaricoceleDoppler",
                             "chbTestECitarCalibreVeias", "rbEpididimiteD", "chbEpididimiteDComHiperfluxo", "rbTestEEpididimoCisto"})
        marcar(nome);
    form.controle<QComboBox>(QStringLiteral("cbTipoDeVascularizacaoTestcularE"))->setCurrentIndex(3);
    form.controle<TCampoNumerico>(QStringLiteral("nudTestDNodulo1"))->setText(QStringLiteral("12"));
    form.rbNaoDisponivel->setChecked(true);
}

} // namespace

static void BM_LaudoDeTesticulosBilateral(benchmark::State &state)
{
    TSaidaRegistrada saida;
    TSaidaDoLaudo *anterior = TSaidaDoLaudo::instalar(&saida);
    bool aplicado = false;
    TFormTesticulos form;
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
BENCHMARK(BM_LaudoDeTesticulosBilateral)->Unit(benchmark::kMillisecond);

static void BM_LaudoDeTesticulosAteOEditor(benchmark::State &state)
{
    // "-TESTMODE2" accepts the legal notice by itself and keeps the pictures closed.
    auto *principal = new TFormPrincipal({QStringLiteral("Velmora_US"), QStringLiteral("-nosplash"), QStringLiteral("-TESTMODE2")});
    principal->FormCreate();
    // Its tab was never shown: reaching the form builds it.
    auto *form = qobject_cast<TFormTesticulos *>(principal->formularioDeExame(QStringLiteral("TFormTesticulos")));
    form->FormPaint();
    preencher(*form);
    for (auto _ : state) {
        form->btnGerarLaudo->click();
        benchmark::DoNotOptimize(principal->WPRichText1->document()->characterCount());
    }
    principal->hide();
    delete principal;
}
BENCHMARK(BM_LaudoDeTesticulosAteOEditor)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioDosTesticulos(benchmark::State &state)
{
    for (auto _ : state) {
        TFormTesticulos form;
        benchmark::DoNotOptimize(form.btnGerarLaudo);
    }
}
BENCHMARK(BM_CriacaoDoFormularioDosTesticulos)->Unit(benchmark::kMillisecond);

// The first showing of the scrotal tab, from the click on the tab to its page painted with its
// settings applied; the tab is hidden while the window opens, so that the window does not show it
// first.
static void BM_PrimeiraExibicaoDaAbaDosTesticulos(benchmark::State &state)
{
    const auto abasOcultas = [](const QByteArray &lista) {
        QFile f(Descobre_Pasta_de_Configuracoes() + QStringLiteral("abas.ini"));
        if (f.open(QIODevice::WriteOnly))
            f.write("[Configuracoes_Abas]\r\nAbas_Ocultas=" + lista + "\r\n");
    };
    QByteArray chave;
    for (const ExameDaAba &e : Tabela_de_Exames())
        if (QLatin1String(e.classe) == QLatin1String("TFormTesticulos"))
            chave = e.chaveOculta;
    const QString classe = QStringLiteral("TFormTesticulos");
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
BENCHMARK(BM_PrimeiraExibicaoDaAbaDosTesticulos)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AmbienteDeBenchmark ambiente;
    Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    return AmbienteDeBenchmark::executar(argc, argv);
}
