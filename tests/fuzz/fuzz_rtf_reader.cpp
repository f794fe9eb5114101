// libFuzzer target of the RTF reader. Any input must be read without a crash, a hang or a
// sanitizer report, and what was read must survive writing: once written and read back, writing
// again gives the same RTF.
//
//   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_FUZZ=ON \
//         -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCHMARKS=OFF
//   cmake --build build-fuzz --target fuzz_rtf_reader
//   ASAN_OPTIONS=detect_leaks=0 build-fuzz/tests/fuzz/fuzz_rtf_reader -dict=tests/fuzz/rtf.dict \
//         -max_len=65536 -max_total_time=300 corpus tests/fuzz/sementes
//
// A crashing input goes to tests/data/rtf/ (".rtf"), where the format tests read it again.

#include "GradeDaTabela.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "Ostrak_RotinasGerais.h"
#include "PastaAberta.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The shared folders find the configuration folder as the programs do.
    TextoArquivo::definirPastaDeConfiguracoes(Pasta_de_Configuracoes_Prevista);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argcGuardado = *argc;
    static QGuiApplication app(argcGuardado, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    RtfReader leitor;
    QTextDocument doc;
    leitor.ler(bytes, &doc);
    // Every table read has a sound grid.
    if (const QString defeito = GradeDaTabela::defeitoNoDocumento(&doc); !defeito.isEmpty()) {
        fprintf(stderr, "uma tabela lida tem a grade defeituosa: %s\n", qPrintable(defeito));
        abort();
    }

    RtfWriter escritor;
    QTextDocument primeiro;
    leitor.ler(escritor.escrever(&doc), &primeiro);
    const QByteArray escrito = escritor.escrever(&primeiro);
    QTextDocument segundo;
    if (!leitor.ler(escrito, &segundo)) {
        fprintf(stderr, "RTF escrito não foi lido: %s\n", qPrintable(leitor.errorString()));
        abort();
    }
    if (escritor.escrever(&segundo) != escrito) {
        fprintf(stderr, "Escrever o que foi lido mudou o RTF.\n");
        abort();
    }
    return 0;
}
