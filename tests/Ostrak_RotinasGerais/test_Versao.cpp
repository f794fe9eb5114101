/*
 * Checks the two routines that judge an installer: the comparison of dotted version numbers and
 * the MD5 of a file. The comparison is driven by a table of pairs and needs no disk, while the
 * checksum tests write real files in the folder supplied by AmbienteDeTeste. The two treat bad
 * input differently: a version that cannot be compared gives 0, but a file that cannot be read
 * throws EVelmora.
 */
#include "AmbienteDeTeste.h"
#include "Excecoes.h"
#include "Ostrak_RotinasGerais_Versao.h"

#include <QDir>
#include <QFile>

TEST(VersaoTeste, ComparacaoDeVersoes)
{
    struct Caso {
        const char *primeira;
        const char *segunda;
        // 1 means the first version is higher and 2 the second. 0 means equal, but also that a
        // missing or malformed part was reached or that there are more than four parts, so 0 does
        // not prove equality.
        int esperado;
    };
    // clang-format off
    const Caso casos[] = {
        {"3.2.0.117", "3.2.0.118", 2},
        {"3.2.1.0", "3.2.0.999", 1},
        {"3.10.0.0", "3.9.0.0", 1},                 // numbers, not text
        {"3.2.0.117", "3.2.0.117", 0},
        {"3.2", "3.3.0.0", 2},                      // decided before the missing parts
        {"3.2", "3.2.0.0", 0},                      // the missing third part is reached
        {" 3 . 2 .0. 117 ", "3.2.0.117", 0},
        {" 3 . 2 .0. 118 ", "3.2.0.117", 1},
        {"1.2.3.4.5", "0.0.0.1", 0},                // five parts
        {"0.0.0.1", "1.2.3.4.5", 0},
        {"1.0.0.0.", "0.0.0.0", 0},                 // a fourth "." makes a fifth part
        {"", "1.0.0.0", 0},
        {"3.2.0.117", "", 0},
        {"1.x.0.0", "2.0.0.0", 2},                  // malformed part never reached
        {"1.x.0.0", "1.0.0.0", 0},                  // malformed part reached
        {"1.0.0.0", "1.0.0.1a", 0},
        {"9223372036854775807.0.0.0", "9223372036854775806.0.0.0", 1},
        {"9223372036854775808.0.0.0", "1.0.0.0", 0}, // beyond 64 bits
        {"-1.0.0.0", "0.0.0.0", 2},
        {"010.0.0.0", "9.0.0.0", 1},
    };
    // clang-format on
    for (const Caso &c : casos)
        EXPECT_EQ(Compara_Numeros_de_Versao(QString::fromUtf8(c.primeira), QString::fromUtf8(c.segunda)), c.esperado)
            << '"' << c.primeira << "\" x \"" << c.segunda << '"';
}

class ChecksumTeste : public AmbienteDeTeste
{
};

TEST_F(ChecksumTeste, MD5DeEntradasConhecidasEmMaiusculas)
{
    struct Caso {
        QByteArray conteudo;
        const char *esperado;
    };
    const QList<Caso> casos = {
        {QByteArray(), "D41D8CD98F00B204E9800998ECF8427E"},
        {QByteArray("abc"), "900150983CD24FB0D6963F7D28E17F72"},
        {QByteArray("The quick brown fox jumps over the lazy dog"), "9E107D9D372BB6826BD81D3542A419D6"},
        {QByteArray(1000000, 'a'), "7707D6AE4E027C70EEA2A935C2296F21"},
    };
    for (const Caso &c : casos) {
        // The same name is rewritten for every case, so the digest has to follow the content.
        gravarArquivo(QStringLiteral("Instala_Velmora_US.exe"), c.conteudo);
        EXPECT_EQ(MD5(caminho(QStringLiteral("Instala_Velmora_US.exe"))), QLatin1String(c.esperado)) << c.conteudo.size();
    }
}

TEST_F(ChecksumTeste, MD5DeArquivoIlegivelLancaErro)
{
    EXPECT_THROW(MD5(caminho(QStringLiteral("ausente.exe"))), EVelmora);
    // A folder exists under the name but has no content to read; a digest of nothing would look
    // like a valid result.
    QDir().mkpath(caminho(QStringLiteral("pasta.exe")));
    EXPECT_THROW(MD5(caminho(QStringLiteral("pasta.exe"))), EVelmora);
}
