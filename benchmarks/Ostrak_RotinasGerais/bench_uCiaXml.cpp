// Speed of the XML key/value store on a file the size of the phrase bank: 22 sections, 810 keys.

#include "Ostrak_RotinasGerais.h"
#include "PastaAberta.h"
#include "uCiaXml.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kSecoes = 22;
constexpr int kChavesPorSecao = 37; // 814 keys in all

// clang-format off
QString secao(int s) { return QStringLiteral("Frases_Secao_%1").arg(s); }
QString chave(int k) { return QStringLiteral("Frase_Numero_%1_do_Laudo").arg(k); }
// clang-format on

QString arquivoDeFrases(const QTemporaryDir &dir)
{
    const QString caminho = dir.filePath(QStringLiteral("frases.FRS"));
    TXMLConfig xml(caminho);
    for (int s = 0; s < kSecoes; ++s)
        for (int k = 0; k < kChavesPorSecao; ++k)
            xml.WriteString(secao(s), chave(k),
                            QStringLiteral("Fígado de dimensões normais, contornos regulares e ecotextura homogênea, %1 cm (%2).").arg(k).arg(s));
    return caminho;
}

// What a report does: open the file, read one section's phrases, free the store.
void BM_AbrirELerUmaSecao(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString caminho = arquivoDeFrases(dir);
    for (auto _ : state) {
        TXMLConfig xml(caminho);
        for (int k = 0; k < kChavesPorSecao; ++k)
            benchmark::DoNotOptimize(xml.ReadString(secao(kSecoes - 1), chave(k), QStringLiteral("**NAO_DEFINIDA**")));
    }
}
BENCHMARK(BM_AbrirELerUmaSecao)->Unit(benchmark::kMicrosecond);

// Reading one section from a store already open.
void BM_LerUmaSecao(benchmark::State &state)
{
    QTemporaryDir dir;
    const TXMLConfig xml(arquivoDeFrases(dir));
    for (auto _ : state)
        for (int k = 0; k < kChavesPorSecao; ++k)
            benchmark::DoNotOptimize(xml.ReadString(secao(kSecoes / 2), chave(k), QString()));
}
BENCHMARK(BM_LerUmaSecao)->Unit(benchmark::kMicrosecond);

// What the phrase-bank upkeep does at every start: write every key into a new file and save it.
void BM_GravarArquivoInteiro(benchmark::State &state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        QFile::remove(dir.filePath(QStringLiteral("frases.FRS")));
        benchmark::DoNotOptimize(arquivoDeFrases(dir));
    }
}
BENCHMARK(BM_GravarArquivoInteiro)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The shared folders find the configuration folder as the programs do.
    TextoArquivo::definirPastaDeConfiguracoes(Pasta_de_Configuracoes_Prevista);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
