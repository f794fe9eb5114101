// The text routines for web addresses and forms, and the last-line rule of the update files.

#include "ArquivosDeAtualizacao.h"
#include "Ostrak_RotinasGerais_Internet.h"

#include <gtest/gtest.h>

namespace {

TEST(Converte_Acentos_para_URL_Encoding, CadaLetraComSeuCodigo)
{
    EXPECT_EQ(Converte_Acentos_para_URL_Encoding(QStringLiteral("Ação")), QStringLiteral("A%E7%E3o"));
    EXPECT_EQ(Converte_Acentos_para_URL_Encoding(QStringLiteral("ÁGUA")), QStringLiteral("%C1GUA"));
    EXPECT_EQ(Converte_Acentos_para_URL_Encoding(QStringLiteral("áàãâéêíóõôúçÁÀÂÃÉÊÍÓÔÕÚÇ")),
              QStringLiteral("%E1%E0%E3%E2%E9%EA%ED%F3%F5%F4%FA%E7%C1%C0%C2%C3%C9%CA%CD%D3%D4%D5%DA%C7"));
    // Nothing else is encoded.
    EXPECT_EQ(Converte_Acentos_para_URL_Encoding(QStringLiteral("lingüiça è 100% & ok")), QStringLiteral("lingüi%E7a è 100% & ok"));
    EXPECT_EQ(Converte_Acentos_para_URL_Encoding(QString()), QString());
}

TEST(Email_eh_Valido, Tabela)
{
    // clang-format off
    const std::pair<const char *, bool> casos[] = {
        {"maria.silva@clinica.saude.br", true},
        {"joao@exemplo.com", true},
        {"a+b@x-y.com.br", true},
        {"\"dr. joao\"@clinica.com", true},
        {"\"a\\\"b\"@x.com", true},
        {"joao@localhost", false},        // the domain has no dot
        {"joao@1clinica.com", false},     // a label begins with a digit
        {"joao@clinica.1com", false},
        {"joao@@clinica.com", false},
        {"joao@clinica.com.", false},     // the scan ends expecting a label
        {"joao..silva@clinica.com", false},
        {".joao@clinica.com", false},
        {"joao@clinica-.com", false},
        {"jo ao@clinica.com", false},
        {"joao@clinica..com", false},
        {"", false},
        {"@clinica.com", false},
    };
    // clang-format on
    for (const auto &[texto, valido] : casos)
        EXPECT_EQ(Email_eh_Valido(QString::fromUtf8(texto)), valido) << texto;
    // Characters 127 to 255 are atom characters, above 255 they are not.
    EXPECT_TRUE(Email_eh_Valido(QStringLiteral("joão@clinica.com")));
    EXPECT_FALSE(Email_eh_Valido(QStringLiteral("jo€o@clinica.com")));
}

TEST(ArquivosDeAtualizacao, NomesEUltimaLinha)
{
    EXPECT_EQ(ArquivosDeAtualizacao::chaveDeAtualizacao(), QStringLiteral("Velmora_US_update.ini"));
    EXPECT_EQ(ArquivosDeAtualizacao::textoDeVersao(), QStringLiteral("velmora_us_version.txt"));
    EXPECT_EQ(ArquivosDeAtualizacao::instalador(), QStringLiteral("Instala_Velmora_US.deb"));
    EXPECT_EQ(ArquivosDeAtualizacao::somaDoInstalador(), QStringLiteral("Instala_Velmora_US.deb.MD5"));

    // clang-format off
    const std::pair<const char *, const char *> linhas[] = {
        {"3.2.0.117\r\n", "3.2.0.117"},
        {"3.2.0.117", "3.2.0.117"},
        {"3.0.0.1\r\n3.2.0.117\r\n", "3.2.0.117"},
        {"3.0.0.1\n3.2.0.117", "3.2.0.117"},
        {"3.2.0.117\r\n\r\n", ""},
        {"", ""},
    };
    // clang-format on
    for (const auto &[texto, ultima] : linhas)
        EXPECT_EQ(ArquivosDeAtualizacao::ultimaLinha(QString::fromUtf8(texto)), QString::fromUtf8(ultima)) << texto;
}

} // namespace
