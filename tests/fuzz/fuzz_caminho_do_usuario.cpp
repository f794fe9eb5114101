// libFuzzer target of what a physician does with a document from elsewhere: open it (RTF, or DOCX
// when it is a zip package), cut its pages, print one page to PDF, save it as RTF and as DOCX, and
// open both saved files again. Any input must go the whole way without a crash, a hang or a
// sanitizer report, and every save must write a file that opens again.
//
//   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_FUZZ=ON \
//         -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCHMARKS=OFF
//   cmake --build build-fuzz --target fuzz_caminho_do_usuario
//   ASAN_OPTIONS=detect_leaks=0 build-fuzz/tests/fuzz/fuzz_caminho_do_usuario -dict=tests/fuzz/rtf.dict \
//         -max_len=200000 -timeout=60 -max_total_time=1200 corpus tests/fuzz/sementes tests/fuzz/sementes_docx \
//         tests/data/rtf tests/data/docx tests/data/caminho
//
// An input that crashed or hung goes to tests/data/caminho/, where the format tests take every
// file through the same path again (CaminhoDoUsuario.ArquivosGuardados).

#include "CaminhoDoUsuario.h"
#include "Ostrak_RotinasGerais.h"
#include "PastaAberta.h"

#include <QByteArray>
#include <QGuiApplication>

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
    const ResultadoDoCaminho r = percorrerCaminhoDoUsuario(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!r.falha.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(r.falha));
        std::abort();
    }
    return 0;
}
