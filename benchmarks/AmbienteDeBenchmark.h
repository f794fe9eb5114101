#pragma once
// What the benchmark programs share: a throwaway configuration folder with the default phrase
// bank, as after the program's first start, and the Google Benchmark run itself.

#include "Frases/Unit_Banco_de_Frases_US.h"
#include "Ostrak_RotinasGerais.h"
#include "PastaAberta.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

class AmbienteDeBenchmark
{
public:
    AmbienteDeBenchmark()
    {
        qputenv("VELMORA_COMMON_APPDATA", m_temp.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", (m_temp.path() + QStringLiteral("/run")).toUtf8());
        QDir().mkpath(m_temp.path() + QStringLiteral("/Ostrak"));
        Identificador_do_Aplicativo = QStringLiteral("velmora_us");
        entregarPastaDeConfiguracoes();
        Intervalos::definirImediato(true);
        Resetar_Banco_de_Frases();
    }

    // Runs the benchmarks named on the command line; 1 for unknown arguments.
    static int executar(int argc, char **argv)
    {
        entregarPastaDeConfiguracoes();
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }

    // The shared folders find the configuration folder as the programs do (a program without the
    // throwaway folder has none).
    static void entregarPastaDeConfiguracoes() { TextoArquivo::definirPastaDeConfiguracoes(Pasta_de_Configuracoes_Prevista); }

private:
    QTemporaryDir m_temp;
};
