#pragma once
// What every exam's click-to-editor benchmark program does besides filling its form: the report
// of the form built alone, from the click on "  Gerar Laudo" to the RTF text handed off; the same
// click in the running main window up to the report shown in the editor; the creation of the form;
// the first showing of the exam's tab; and the program's main(). An exam's program keeps its own
// benchmark names and registers each with one call:
//
//     static void BM_LaudoDePunhosBilateral(benchmark::State &state)
//     {
//         BenchmarkDeExame::laudoEntregue<TFormPunhos>(state, preencherOsDoisLados);
//     }
//     BENCHMARK(BM_LaudoDePunhosBilateral)->Unit(benchmark::kMillisecond);
//     ...
//     int main(int argc, char **argv) { return BenchmarkDeExame::executar(argc, argv); }

#include "AmbienteDeBenchmark.h"
#include "Comum/Configuracoes.h"
#include "Editor/WPRichText.h"
#include "Exames/TabelaDeExames.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Comum/PageControl.h"
#include "Principal/AbaDeExame.h"
#include "Principal/SDIMAIN.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <functional>

namespace BenchmarkDeExame {

// The form built alone, its settings applied as on its first paint, filled, then one report per
// iteration handed off to a recording output. A form that hands nothing off (a question or a stop
// on the way) is an error, found by one untimed click before the loop.
template <typename TForm> void laudoEntregue(benchmark::State &state, const std::function<void(TForm &)> &preencher = {})
{
    TSaidaRegistrada saida;
    TSaidaDoLaudo *anterior = TSaidaDoLaudo::instalar(&saida);
    bool aplicado = false;
    TForm form;
    form.definirIndicadorDeConfiguracoesAplicadas(&aplicado);
    form.FormPaint();
    if (preencher)
        preencher(form);
    form.btnGerarLaudo->click();
    if (saida.laudosEntregues.isEmpty()) {
        state.SkipWithError("no report was handed off");
        TSaidaDoLaudo::instalar(anterior);
        return;
    }
    for (auto _ : state) {
        form.btnGerarLaudo->click();
        benchmark::DoNotOptimize(saida.laudosEntregues.last().size());
        saida.laudosEntregues.clear();
        saida.codigosEntregues.clear();
    }
    TSaidaDoLaudo::instalar(anterior);
}

// The exam's form inside the running main window (class name as in the tab table), filled when
// preencher is given, then one report per iteration up to the report shown in the editor.
template <typename TForm> void laudoAteOEditor(benchmark::State &state, const QString &classe, const std::function<void(TForm &)> &preencher = {})
{
    // "-TESTMODE2" accepts the legal notice by itself and keeps the pictures closed.
    auto *principal = new TFormPrincipal({QStringLiteral("Velmora_US"), QStringLiteral("-nosplash"), QStringLiteral("-TESTMODE2")});
    principal->FormCreate();
    // A tab never shown: reaching the form builds it.
    auto *form = qobject_cast<TForm *>(principal->formularioDeExame(classe));
    if (!form) {
        state.SkipWithError("the exam's form is not in the main window");
        delete principal;
        return;
    }
    form->FormPaint();
    if (preencher)
        preencher(*form);
    for (auto _ : state) {
        form->btnGerarLaudo->click();
        benchmark::DoNotOptimize(principal->WPRichText1->document()->characterCount());
    }
    principal->hide();
    delete principal;
}

// The creation of the form, tables, rules and all.
template <typename TForm> void criacaoDoFormulario(benchmark::State &state)
{
    for (auto _ : state) {
        TForm form;
        benchmark::DoNotOptimize(form.btnGerarLaudo);
    }
}

// The first showing of the exam's tab (class name as in the tab table), from the click on the tab
// to its page painted with its settings applied. The tab is hidden while the window opens, so that
// the window does not show it first, then every tab is shown. Run it with a few iterations: each
// starts the main window.
inline void primeiraExibicaoDaAba(benchmark::State &state, const QString &classe)
{
    const auto abasOcultas = [](const QByteArray &lista) {
        QFile f(Descobre_Pasta_de_Configuracoes() + QStringLiteral("abas.ini"));
        if (f.open(QIODevice::WriteOnly))
            f.write("[Configuracoes_Abas]\r\nAbas_Ocultas=" + lista + "\r\n");
    };
    QByteArray chave;
    for (const ExameDaAba &e : Tabela_de_Exames())
        if (QLatin1String(e.classe) == classe)
            chave = e.chaveOculta;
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

// The main() of an exam's program: offscreen, a throwaway configuration folder with the default
// phrase bank, the general settings read, then the benchmarks named on the command line.
inline int executar(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AmbienteDeBenchmark ambiente;
    Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    return AmbienteDeBenchmark::executar(argc, argv);
}

} // namespace BenchmarkDeExame
