// Start-up of the main window: from its creation to the window shown with the twenty exam tabs,
// as with "-nosplash" (the legal notice answered at once), with no settings file, with one
// holding every key of every exam section and with that file padded to the largest read (with
// the count of its readings from the disk per start); the reading of those twenty sections; the first showing
// of an exam's tab, which builds its form; and the abdomen form alone.
//
// Count mode: valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=<arquivo>
//   bench_inicio --contar-instrucoes=<arquivo>
// counts the start with no settings file and the abdomen tab's first showing, in instructions,
// prints them and ends with status 1 when a goal is missed (a test of CTest's runs it).

#include "Abdome/Form_Abdome.h"
#include "AmbienteDeBenchmark.h"
#include "ContagemDeInstrucoes.h"
#include "Comum/Configuracoes.h"
#include "Comum/PageControl.h"
#include "Exames/TabelaDeExames.h"
#include "IniFile.h"
#include "Moldura/SecaoDeConfiguracoes.h"
#include "Ostrak_RotinasGerais.h"
#include "Principal/AbaDeExame.h"
#include "Principal/SDIMAIN.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

TFormPrincipal *abrirJanelaPrincipal()
{
    Configuracoes::reiniciar();
    // The installed program's name, whose settings file this is (not the benchmark's).
    Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
    // "-TESTMODE2" accepts the legal notice by itself; the intervals are immediate.
    auto *principal = new TFormPrincipal({QStringLiteral("Velmora_US"), QStringLiteral("-nosplash"), QStringLiteral("-TESTMODE2")});
    principal->FormCreate();
    return principal;
}

void fecharJanelaPrincipal(TFormPrincipal *principal)
{
    principal->hide();
    delete principal;
    Modo_de_Teste = false;
    QApplication::processEvents();
}

// The hidden-tab list the next start-up reads.
void gravarAbasOcultas(const QByteArray &lista)
{
    QFile f(Descobre_Pasta_de_Configuracoes() + QStringLiteral("abas.ini"));
    if (f.open(QIODevice::WriteOnly))
        f.write("[Configuracoes_Abas]\r\nAbas_Ocultas=" + lista + "\r\n");
}

QString caminhoDoArquivoDeConfiguracoes()
{
    return Descobre_Pasta_de_Configuracoes() + QStringLiteral("Velmora_US.ini");
}

// A settings file as a physician's machine has it after a few saves: every key of every exam
// section written (at its default). Empty: no settings file at all. Padded: the same with a
// section of foreign keys that brings it near the largest settings file read (4 MiB).
enum class Arquivo { Nenhum, Completo, NoLimite };
void gravarArquivoDeConfiguracoes(Arquivo arquivo)
{
    const QString caminho = caminhoDoArquivoDeConfiguracoes();
    QFile::remove(caminho);
    if (arquivo == Arquivo::Nenhum)
        return;
    {
        TIniFile ini(caminho);
        TIniFile::Lote lote(ini);
        for (const ExameDaAba &e : Tabela_de_Exames())
            for (const ItemDeConfiguracao &i : e.secao().itens())
                ini.WriteString(e.secao().secao(), i.chaveTexto(), i.padraoTexto());
    }
    if (arquivo == Arquivo::NoLimite) {
        QFile f(caminho);
        if (f.open(QIODevice::Append)) {
            f.write("[Antiga]\r\n");
            for (int i = 0; f.size() < TIniFile::kLimitePadrao - 64; ++i)
                f.write(QByteArray("ChaveAntiga") + QByteArray::number(i) + "=um valor de uma versão antiga\r\n");
        }
    }
}
void gravarArquivoDeConfiguracoes(bool completo)
{
    gravarArquivoDeConfiguracoes(completo ? Arquivo::Completo : Arquivo::Nenhum);
}

// The first showing of the abdomen's tab, the largest form, with the window already open.
void primeiraExibicaoDoAbdome(TFormPrincipal *principal)
{
    const ExameDaAba &exame = Tabela_de_Exames().at(0);
    principal->Exibirtodasasabas1Click();
    QApplication::processEvents();
    TAbaDeExame *aba = principal->abaDoExame(QLatin1String(exame.classe));
    principal->PageControl2->setCurrentWidget(aba);
    aba->repaint();
}

// Goals in instructions: every measurement field works its limits out once per unit, so a start
// (some 1,400 fields built and switched to the form's unit) costs what it cost before the fields
// had limits of their own. The count depends on the machine as well as on the program: the C
// library and the text shaper pick their routines by the processor, and the interface font by the
// fonts installed. A machine of the test command's packages alone counts some 452 M and 313 M
// (383.8 M and 295.7 M on another processor); each goal lies 5% above the higher figure.
constexpr qint64 kMetaDaPartida = 475'000'000;
constexpr qint64 kMetaDaAbaDoAbdome = 330'000'000;

int contar(const QString &arquivo)
{
    ContagemDeInstrucoes contagem(arquivo);
    if (!ContagemDeInstrucoes::podeContar())
        return 2;
    gravarAbasOcultas(QByteArray());
    gravarArquivoDeConfiguracoes(Arquivo::Nenhum);
    // The first start pays for what every later one finds ready (fonts, tables): not counted.
    fecharJanelaPrincipal(abrirJanelaPrincipal());
    TFormPrincipal *principal = nullptr;
    const qint64 partida = contagem.medir("partida", [&] { principal = abrirJanelaPrincipal(); });
    fecharJanelaPrincipal(principal);
    gravarAbasOcultas(QByteArray("*") + Tabela_de_Exames().at(0).chaveOculta);
    principal = abrirJanelaPrincipal();
    const qint64 aba = contagem.medir("primeira exibição da aba do abdome", [&] { primeiraExibicaoDoAbdome(principal); });
    fecharJanelaPrincipal(principal);
    gravarAbasOcultas(QByteArray());
    std::printf("partida: %lld instruções (meta: até %lld)\n", static_cast<long long>(partida), static_cast<long long>(kMetaDaPartida));
    std::printf("primeira exibição da aba do abdome: %lld instruções (meta: até %lld)\n", static_cast<long long>(aba),
                static_cast<long long>(kMetaDaAbaDoAbdome));
    if (partida <= 0 || aba <= 0)
        return 2;
    return partida <= kMetaDaPartida && aba <= kMetaDaAbaDoAbdome ? 0 : 1;
}

} // namespace

static void BM_InicioDaJanelaPrincipal(benchmark::State &state)
{
    gravarAbasOcultas(QByteArray());
    const auto arquivo = Arquivo(state.range(0));
    gravarArquivoDeConfiguracoes(arquivo);
    state.SetLabel(arquivo == Arquivo::Nenhum         ? "sem arquivo de configurações"
                       : arquivo == Arquivo::Completo ? "com as 20 seções gravadas"
                                                      : "com as 20 seções num arquivo de 4 MiB");
    const QString caminho = caminhoDoArquivoDeConfiguracoes();
    const int antes = TIniFile::leiturasDoDisco(caminho);
    for (auto _ : state) {
        auto *principal = abrirJanelaPrincipal();
        benchmark::DoNotOptimize(principal->isVisible());
        state.PauseTiming();
        fecharJanelaPrincipal(principal);
        state.ResumeTiming();
    }
    // How many times each start read the settings file from the disk (goal: once).
    state.counters["leituras_por_inicio"] = double(TIniFile::leiturasDoDisco(caminho) - antes) / double(state.iterations());
    gravarArquivoDeConfiguracoes(Arquivo::Nenhum);
}
BENCHMARK(BM_InicioDaJanelaPrincipal)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(10);

// The twenty exam sections read from a settings file that holds every key, as the start-up reads
// them (and again after a wizard, an imported set or the general settings were saved).
static void BM_LeituraDasSecoesDosExames(benchmark::State &state)
{
    Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
    gravarArquivoDeConfiguracoes(true);
    for (auto _ : state)
        for (const ExameDaAba &e : Tabela_de_Exames())
            e.secao().ler();
    gravarArquivoDeConfiguracoes(false);
}
BENCHMARK(BM_LeituraDasSecoesDosExames)->Unit(benchmark::kMicrosecond);

// The first showing of one exam's tab (the row of the tab table given as argument), from the
// click on the tab to its page painted with its settings applied. The tab is hidden while the
// window opens (so the window does not show it first), then all tabs are shown.
static void BM_PrimeiraExibicaoDaAba(benchmark::State &state)
{
    const ExameDaAba &exame = Tabela_de_Exames().at(int(state.range(0)));
    state.SetLabel(exame.classe);
    for (auto _ : state) {
        state.PauseTiming();
        gravarAbasOcultas(QByteArray("*") + exame.chaveOculta);
        auto *principal = abrirJanelaPrincipal();
        principal->Exibirtodasasabas1Click();
        QApplication::processEvents();
        TAbaDeExame *aba = principal->abaDoExame(QLatin1String(exame.classe));
        if (principal->formularioJaCriado(QLatin1String(exame.classe)))
            state.SkipWithError("the tab's form was built before its tab was shown");
        state.ResumeTiming();
        principal->PageControl2->setCurrentWidget(aba);
        aba->repaint();
        benchmark::DoNotOptimize(principal->formularioJaCriado(QLatin1String(exame.classe)));
        state.PauseTiming();
        fecharJanelaPrincipal(principal);
        state.ResumeTiming();
    }
    gravarAbasOcultas(QByteArray());
}
// Every exam's tab, in the order of the tab table (0 the abdomen, the largest form; 1 the thyroid).
BENCHMARK(BM_PrimeiraExibicaoDaAba)->DenseRange(0, 19)->Unit(benchmark::kMillisecond)->Iterations(10);

// The abdomen form alone, the largest of the twenty: its tables built and laid out, its rules run
// and its initial state recorded, then its settings applied as on the first paint.
static void BM_CriacaoDoFormularioDoAbdome(benchmark::State &state)
{
    Configuracoes::reiniciar();
    for (auto _ : state) {
        bool aplicado = false;
        TFormAbdome form;
        form.definirIndicadorDeConfiguracoesAplicadas(&aplicado);
        form.FormPaint();
        benchmark::DoNotOptimize(aplicado);
    }
}
BENCHMARK(BM_CriacaoDoFormularioDoAbdome)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AmbienteDeBenchmark ambiente;
    if (const QString arquivo = ContagemDeInstrucoes::arquivoPedido(argc, argv); !arquivo.isEmpty())
        return contar(arquivo);
    return AmbienteDeBenchmark::executar(argc, argv);
}
