// What every abdomen report does with the phrase file: open "frases.FRS" with TXMLConfig, read
// every phrase of its own section and of "Frases_Gerais" (each with the undefined marker as its
// default) and close it. Goal: well under a millisecond.

#include "AmbienteDeBenchmark.h"
#include "Ostrak_RotinasGerais.h"
#include "uCiaXml.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

static void BM_LerFrasesDeUmExame(benchmark::State &state)
{
    const QString arquivo = Caminho_do_Arquivo_de_Frases();
    const QStringList abdome = Chaves_da_Secao(QStringLiteral("Frases_Abdome_Pelve"));
    const QStringList gerais = Chaves_da_Secao(QStringLiteral("Frases_Gerais"));
    for (auto _ : state) {
        TXMLConfig xml(arquivo);
        qsizetype tamanho = 0;
        for (const QString &chave : abdome)
            tamanho += xml.ReadString(QStringLiteral("Frases_Abdome_Pelve"), chave, Frase_Nao_Definida()).size();
        for (const QString &chave : gerais)
            tamanho += xml.ReadString(QStringLiteral("Frases_Gerais"), chave, Frase_Nao_Definida()).size();
        benchmark::DoNotOptimize(tamanho);
    }
    state.counters["chaves"] = double(abdome.size() + gerais.size());
}
BENCHMARK(BM_LerFrasesDeUmExame)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    AmbienteDeBenchmark ambiente;
    return AmbienteDeBenchmark::executar(argc, argv);
}
