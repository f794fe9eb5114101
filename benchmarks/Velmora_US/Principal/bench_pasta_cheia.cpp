// A run of the program as the RIS makes it (plug-in mode: the start, the report handed back, the
// close) with the configuration folder empty of foreign names and with 200,000 names a member of
// the group put there, and one listing of that folder. Goal: the names cost the run no more than
// twice that listing, in instructions (the count mode below); the times are for a look.
//
// Count mode: valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=<arquivo>
//   bench_pasta_cheia --contar-instrucoes=<arquivo>
// prints each count and ends with status 1 when the goal is missed (a test of CTest's runs it).

#include "AmbienteDeBenchmark.h"
#include "ContagemDeInstrucoes.h"
#include "Ostrak_RotinasGerais.h"
#include "PastaAberta.h"
#include "Editor/WPRichText.h"
#include "Principal/ModoPlugin.h"
#include "Principal/SDIMAIN.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kNomesAlheios = 200000;

// The plug-in's run with a study: its start up to the window shown, the report handed back and its
// close; as a new process would, with nothing of the folder known yet.
void partidaEmModoPlugin()
{
    TextoArquivo::PastaAberta::esquecerCatalogo();
    auto *principal = new TFormPrincipal({QStringLiteral("Velmora_US"), QStringLiteral("-plugin"), QStringLiteral("-PATIENT_ID:123"),
                                          QStringLiteral("-STUDY_DATE:05/03/2026"), QStringLiteral("-STUDY_TIME:14:07"),
                                          QStringLiteral("-ACCESSION_NUMBER:A9"), QStringLiteral("-PROCEDURE_ID:US01")});
    principal->FormCreate();
    principal->WPRichText1->carregarRtf(QStringLiteral("{\\rtf1\\ansi F\\'edgado normal.\\par}"));
    principal->Laudo_ja_Devolvido = principal->ModoPlugin->Devolve_XML_e_RTF();
    principal->close();
    delete principal;
    QApplication::processEvents();
}

// One listing of the configuration folder, every name and what it is, as the system gives them.
void listagemDaPasta()
{
    QList<TextoArquivo::EntradaDaPasta> entradas;
    TextoArquivo::PastaAberta::daConfiguracao().listar(&entradas);
    benchmark::DoNotOptimize(entradas.size());
}

// Names of a member of the group in the configuration folder, empty files, up to `quantos`.
void nomesAlheios(int quantos)
{
    const QByteArray pasta = QFile::encodeName(Descobre_Pasta_de_Configuracoes());
    for (int i = 0; i < quantos; ++i) {
        const int fd = ::open((pasta + "alheio-" + QByteArray::number(i)).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::close(fd);
    }
}

void removerNomesAlheios(int quantos)
{
    const QByteArray pasta = QFile::encodeName(Descobre_Pasta_de_Configuracoes());
    for (int i = 0; i < quantos; ++i)
        ::unlink((pasta + "alheio-" + QByteArray::number(i)).constData());
}

int contar(const QString &arquivo)
{
    ContagemDeInstrucoes contagem(arquivo);
    if (!ContagemDeInstrucoes::podeContar())
        return 2;
    // The first start pays for what every later one finds ready (fonts, tables): not counted.
    partidaEmModoPlugin();
    const qint64 vazia = contagem.medir("partida com a pasta vazia", partidaEmModoPlugin);
    nomesAlheios(kNomesAlheios);
    const qint64 listagem = contagem.medir("uma listagem da pasta cheia", listagemDaPasta);
    const qint64 cheia = contagem.medir("partida com a pasta cheia", partidaEmModoPlugin);
    removerNomesAlheios(kNomesAlheios);
    std::printf("partida com a pasta vazia: %lld instruções\n", static_cast<long long>(vazia));
    std::printf("uma listagem de %d nomes: %lld instruções\n", kNomesAlheios, static_cast<long long>(listagem));
    std::printf("partida com %d nomes alheios: %lld instruções (meta: até %lld)\n", kNomesAlheios, static_cast<long long>(cheia),
                static_cast<long long>(vazia + 2 * listagem));
    if (vazia <= 0 || listagem <= 0 || cheia <= 0)
        return 2;
    return cheia <= vazia + 2 * listagem ? 0 : 1;
}

} // namespace

static void BM_PartidaEmModoPlugin(benchmark::State &state)
{
    nomesAlheios(int(state.range(0)));
    state.SetLabel(state.range(0) == 0 ? "pasta vazia" : "pasta com nomes alheios");
    for (auto _ : state)
        partidaEmModoPlugin();
    removerNomesAlheios(int(state.range(0)));
}
BENCHMARK(BM_PartidaEmModoPlugin)->Arg(0)->Arg(kNomesAlheios)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_ListagemDaPastaCheia(benchmark::State &state)
{
    nomesAlheios(kNomesAlheios);
    for (auto _ : state)
        listagemDaPasta();
    removerNomesAlheios(kNomesAlheios);
}
BENCHMARK(BM_ListagemDaPastaCheia)->Unit(benchmark::kMillisecond)->Iterations(3);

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
