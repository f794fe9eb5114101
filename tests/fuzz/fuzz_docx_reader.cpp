// libFuzzer target of the DOCX reader. Any input must be read without a crash, a hang or a
// sanitizer report, and what was read must survive writing: written as DOCX and read back, it
// reads without an error.
//
//   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_FUZZ=ON \
//         -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCHMARKS=OFF
//   cmake --build build-fuzz --target fuzz_docx_reader
//   ASAN_OPTIONS=detect_leaks=0 build-fuzz/tests/fuzz/fuzz_docx_reader -max_len=200000 \
//         -max_total_time=300 corpus tests/fuzz/sementes_docx
//
// An input that is no zip package is taken as the package's "word/document.xml", so the mutations
// reach the XML reading too, not only the package's checks.
//
// A crashing input goes to tests/data/docx/ (".docx"), where the format tests read it again.

#include "GradeDaTabela.h"
#include "DocxReader.h"
#include "DocxWriter.h"
#include "Ostrak_RotinasGerais.h"
#include "PastaAberta.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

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
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!DocxReader::canRead(bytes.left(4))) {
        QByteArray pacote;
        QBuffer buffer(&pacote);
        QuaZip zip(&buffer);
        zip.open(QuaZip::mdCreate);
        QuaZipFile f(&zip);
        f.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("word/document.xml")));
        f.write(bytes);
        f.close();
        zip.close();
        bytes = pacote;
    }
    DocxReader leitor;
    QTextDocument doc;
    if (!leitor.ler(bytes, &doc))
        return 0;
    // Every table read has a sound grid.
    if (const QString defeito = GradeDaTabela::defeitoNoDocumento(&doc); !defeito.isEmpty()) {
        std::fprintf(stderr, "uma tabela lida tem a grade defeituosa: %s\n", qPrintable(defeito));
        std::abort();
    }
    DocxWriter escritor;
    const QByteArray escrito = escritor.escrever(&doc, leitor.pagina());
    QTextDocument relido;
    DocxReader deNovo;
    if (escrito.isEmpty() || !deNovo.ler(escrito, &relido)) {
        std::fprintf(stderr, "o DOCX escrito não pôde ser lido de volta: %s\n", qPrintable(deNovo.errorString()));
        std::abort();
    }
    return 0;
}
