// What every abdomen report does with the phrase file: open "frases.FRS" with TXMLConfig, read
// every phrase of its own section and of "Frases_Gerais" (each with the undefined marker as its
// default) and close it. Goal: well under a millisecond.

#include "Ostrak_RotinasGerais.h"
#include "Unit_Banco_de_Frases_US.h"
#include "uCiaXml.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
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
    QTemporaryDir temp;
    qputenv("VELMORA_COMMON_APPDATA", temp.path().toUtf8());
    QDir().mkpath(temp.path() + QStringLiteral("/Ostrak"));
    Identificador_do_Aplicativo = QStringLiteral("velmora_us");
    Resetar_Banco_de_Frases();   // a complete default bank, as after the first start

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
