/*
 * Holds the credential routines to fixed results: HAVAL digests, the current pass-phrase
 * encryption, the older keyed format and the source of the secrets. Text from CrossLanguageEncrypt
 * goes back through CrossLanguageDecrypt, and literals made by other tools keep the two from
 * agreeing on a shared mistake. The older format is tested for reading alone. The last test joins
 * the parts: it writes CREDENCIAIS.cfg, asks for the phrase and decrypts known texts with what the
 * file supplies.
 */
#include "AmbienteDeTeste.h"
#include "Ostrak_RotinasGerais.h"
#include "TntLXCryptoUtils.h"

#include <QRandomGenerator>

namespace {

// The built-in pass phrase, spelled out so that a change of it (which would make every stored
// credential unreadable) fails here.
const QString kFrasePadrao = QStringLiteral(
    "k0fy7OqhyC3IzUO6rYSKYQQdfzLZoVpj9KywMRgnkmMMtw4h3MByCQZNOqakj0KJ1JjXR7P9MBbLilVSQFiHJ5Lv77aN1uLMJf5OMhvEyPoH35Jy5L0gGRzOXXz7VxvX");
// Twenty two-digit groups and nineteen spaces, 59 characters in all. The vectors below hash this
// text itself, not the bytes it spells.
const QString kChaveDeTeste = QStringLiteral("3a 9f 04 c1 7d 52 e8 10 6b b3 29 fe 45 80 d7 1c 66 0e a2 5b");

} // namespace

// Published HAVAL digests (the authors' reference values).
TEST(Haval, VetoresPublicados)
{
    struct Caso {
        int passadas, bits;
        QByteArray dados;
        const char *resumo;
    };
    const QByteArray raposa("The quick brown fox jumps over the lazy dog");
    const Caso casos[] = {
        {5, 256, "", "be417bb4dd5cfb76c7126f4f8eeb1553a449039307b1a3cd451dbfdc0fbbe330"},
        {5, 256, "a", "de8fd5ee72a5e4265af0a756f4e1a1f65c9b2b2f47cf17ecf0d1b88679a3e22f"},
        {5, 256, raposa, "b89c551cdfe2e06dbd4cea2be1bc7d557416c58ebb4d07cbc94e49f710c55be4"},
        {5, 256, "The quick brown fox jumps over the lazy cog", "60983bb8c8f49ad3bea29899b78cd741f4c96e911bbc272e5550a4f195a4077e"},
        {3, 128, "", "c68f39913f901f3ddf44c707357a7d70"},
        {3, 128, raposa, "713502673d67e5fa557629a71d331945"},
        {4, 160, "", "1d33aae1be4146dbaaca0b6e70d7a11f10801525"},
        {4, 192, "", "4a8372945afa55c7dead800311272523ca19d42ea47b72da"},
        {4, 224, "", "3e56243275b3b81561750550e36fcd676ad2f5dd9e15f2e89e6ed78e"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Resumo_HAVAL(c.dados, c.passadas, c.bits).toHex(), QByteArray(c.resumo))
            << c.passadas << " passadas, " << c.bits << " bits, \"" << c.dados.constData() << "\"";
    // Six passes or a length of 100 bits give an empty result and no exception, so a caller has to
    // test for it.
    EXPECT_TRUE(Resumo_HAVAL("a", 6, 256).isEmpty());
    EXPECT_TRUE(Resumo_HAVAL("a", 5, 100).isEmpty());
}

// Values produced with the openssl command-line tool: key = first 16 bytes of SHA-256 of the
// UTF-16LE pass phrase, zero vector, AES-128-CBC over the UTF-16LE text.
TEST(CrossLanguage, VetoresConhecidosNosDoisSentidos)
{
    struct Caso {
        QString frase, claro, guardado;
    };
    const QString v = QStringLiteral("Velmora");
    // With a zero vector and nothing random in the output, the same text and phrase give the same
    // stored text, which is what lets encryption be compared with a literal.
    const Caso casos[] = {
        {v, QStringLiteral("a"), QStringLiteral("vXUVhPtguDsf4drBS00Obm==")},
        {v, QStringLiteral("12345678"), QStringLiteral("NLC9feqM18ubXHi6cG8AeGHLLZMDLaMsWSGlDfcU9D4=")},
        {v, QStringLiteral("usuário.proxy"), QStringLiteral("0tvtQOkg166LrMzuEcsYuQ7Mto9aVoi4+acvPjVZqB0=")},
        {v, QStringLiteral("senha com acentuação: ç ã é"),
         QStringLiteral("PPv7TJKzlMX0LBXWPh+9qsbEeyGzdw4AtvzJ4FJmF2a9TqX1fl4sP9W8PgG4aLKv0IAdRpnjnGeqtm0FchjHJw==")},
        {kFrasePadrao, QStringLiteral("a"), QStringLiteral("XE1ri2XwLd2GPujglntv7A==")},
        {kFrasePadrao, QStringLiteral("usuário.proxy"), QStringLiteral("6T+TY+WXTE89MTJLPFUjrNuKLXVVu9wL61qrDEmJPIY=")},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(CrossLanguageEncrypt(c.claro, c.frase), c.guardado) << c.claro.toStdString();
        // Starts as false, so the success seen below has to come from the call.
        bool ok = false;
        EXPECT_EQ(CrossLanguageDecrypt(c.guardado, c.frase, &ok), c.claro);
        EXPECT_TRUE(ok);
    }
}

TEST(CrossLanguage, TamanhoDoTextoGuardadoSegueOsBlocos)
{
    // Characters -> Base64 characters: up to 7 characters fit one padded block, 8 fill it and
    // need a whole padding block.
    const std::pair<int, int> casos[] = {{1, 24}, {7, 24}, {8, 44}, {9, 44}, {15, 44}, {16, 64}};
    // A character is 2 bytes in UTF-16LE, and n bytes take ceil(n / 3) * 4 Base64 characters. So 7
    // characters are 14 bytes, padded to 16, giving 24; 15 are 30, padded to 32, giving 44; 16 are
    // 32, padded to 48, giving 64.
    for (auto [caracteres, base64] : casos) {
        const QString claro(caracteres, QLatin1Char('x'));
        const QString guardado = CrossLanguageEncrypt(claro, QStringLiteral("Velmora"));
        EXPECT_EQ(guardado.size(), base64) << caracteres;
        EXPECT_EQ(CrossLanguageDecrypt(guardado, QStringLiteral("Velmora")), claro);
    }
}

TEST(CrossLanguage, IdaEVoltaDeTextosQuaisquer)
{
    // The fixed seed repeats the same 200 texts on every run, so a failure can be reproduced.
    QRandomGenerator gerador(1109);
    // The last symbol takes two UTF-16 units and the loop picks single units, so some texts hold
    // half of a pair. They come back intact because the units are encrypted as they are; a detour
    // through UTF-8 would lose them.
    const QString alfabeto = QStringLiteral("aAzZ09 !@#ãõçÁÉÍÓÚâêô€\t\"'=;[]\\") + QString::fromUtf8("\xF0\x9F\x98\x80");
    for (int i = 0; i < 200; ++i) {
        QString claro;
        // Lengths run from 1 to 40. Zero is left out because an empty text encrypts to an empty
        // one, which the assertion below would reject.
        const int n = 1 + int(gerador.bounded(40));
        for (int j = 0; j < n; ++j)
            claro += alfabeto.at(int(gerador.bounded(alfabeto.size())));
        const QString frase = i % 2 ? kFrasePadrao : QStringLiteral("frase-%1").arg(i);
        const QString guardado = CrossLanguageEncrypt(claro, frase);
        ASSERT_FALSE(guardado.isEmpty());
        for (QChar c : guardado)
            ASSERT_LT(c.unicode(), 0x80) << "stored text is plain ASCII";
        EXPECT_EQ(CrossLanguageDecrypt(guardado, frase), claro);
    }
}

TEST(CrossLanguage, EntradasQueNaoSeDeciframDaoTextoVazio)
{
    const QString v = QStringLiteral("Velmora");
    struct Caso {
        QString guardado, frase;
        const char *porque;
    };
    const Caso casos[] = {
        {QStringLiteral("isto não é base64!"), v, "not Base64"},
        {QStringLiteral("vXEAmVzgnVww8ogON34Lww="), v, "Base64 of a wrong length"},
        {QStringLiteral("AAAAAAAAAAA="), v, "8 bytes, not a whole block"},
        {QStringLiteral("NLC9feqM18ubXHi6cG8AeGHLLZMDLaMsWSGlDfcU9D4A"), v, "last block damaged"},
        {QStringLiteral("vXUVhPtguDsf4drBS00Obm=="), QStringLiteral("velmora"), "another pass phrase"},
        {QStringLiteral("vXUVhPtguDsf4drBS00Obm=="), QString(), "no pass phrase"},
    };
    for (const Caso &c : casos) {
        // Starts as true, so a refusal that forgot to clear the flag would show. The phrase
        // "velmora" fails although it differs from the right one in the case of one letter.
        bool ok = true;
        EXPECT_EQ(CrossLanguageDecrypt(c.guardado, c.frase, &ok), QString()) << c.porque;
        EXPECT_FALSE(ok) << c.porque;
    }

    bool ok = false;
    EXPECT_EQ(CrossLanguageDecrypt(QString(), v, &ok), QString());
    EXPECT_TRUE(ok) << "an empty stored text is an empty credential, not a failure";
    // No padding block is produced for an empty text, and a missing phrase gives the same empty
    // result. An empty return therefore does not tell a caller which of the two happened.
    EXPECT_EQ(CrossLanguageEncrypt(QString(), v), QString());
    EXPECT_EQ(CrossLanguageEncrypt(QStringLiteral("a"), QString()), QString());
}

// Values produced independently (HAVAL-256/5 of the key text, AES-256 through the Python
// cryptography package) in the older form's block chaining.
TEST(FormatoAntigo, VetoresConhecidos)
{
    // clang-format off
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("SKH1na2UhE6b"), QStringLiteral("proxyuser")},                                 // shorter than a block
        {QStringLiteral("l04yWDHVaA2kEiIVaV6ze+bEW/IJjA=="), QStringLiteral("usuário-do-proxy-longo")},  // block + tail, 8-bit
        {QStringLiteral("qyPTFMQJn36J7JJrCxkaaw=="), QStringLiteral("0123456789abcdef")},               // one whole block
        {QStringLiteral("qyPTFMQJn36J7JJrCxkaay7b4/DLUDnYLUIiyncYtqI="), QStringLiteral("0123456789abcdef0123456789ABCDEF")},
        {QStringLiteral("S9P/5brhnyuINg=="), QStringLiteral("senha")},  // stored as UTF-16
        {QStringLiteral("a9Nw5brhnyuINg=="), QStringLiteral("Sênha")},  // UTF-16 with an accent
    };
    // clang-format on
    for (const auto &[guardado, claro] : casos)
        EXPECT_EQ(Decripta_Dados_em_Geral(guardado, kChaveDeTeste), claro) << guardado.toStdString();
    // The older format adds no padding: "proxyuser" is stored in 9 bytes, and "senha" takes 10
    // because it was kept as UTF-16. This function has no success flag, so empty input gives empty
    // text and undecodable input throws.
    EXPECT_EQ(Decripta_Dados_em_Geral(QString(), kChaveDeTeste), QString());
    EXPECT_THROW(Decripta_Dados_em_Geral(QStringLiteral("###"), kChaveDeTeste), EVelmora);
}

class ChavesLocaisTeste : public AmbienteDeTeste
{
};

TEST_F(ChavesLocaisTeste, ValoresEmbutidosAteAMaquinaDefinirOsSeus)
{
    EXPECT_EQ(Frase_Secreta_das_Credenciais(), kFrasePadrao);
    EXPECT_EQ(Decripta_Dados_em_Geral(QStringLiteral("11kRhcX6aS8=")), QStringLiteral("operador"));
    EXPECT_EQ(Decripta_Dados_em_Geral(QStringLiteral("6yme98qebl03kA==")), QStringLiteral("Sênha"));

    // The built-in values were already used above, so this also shows that the first answer is not
    // kept: a file written later takes effect within the same run. The one-argument decryption now
    // has to use the key from the file.
    gravarArquivo(QStringLiteral("CREDENCIAIS.cfg"),
                  "[Credenciais]\r\nFraseSecreta=Velmora\r\nChaveDoFormatoAntigo=" + kChaveDeTeste.toLatin1() + "\r\n");
    EXPECT_EQ(Frase_Secreta_das_Credenciais(), QStringLiteral("Velmora"));
    EXPECT_EQ(CrossLanguageDecrypt(QStringLiteral("vXUVhPtguDsf4drBS00Obm=="), Frase_Secreta_das_Credenciais()), QStringLiteral("a"));
    EXPECT_EQ(Decripta_Dados_em_Geral(QStringLiteral("SKH1na2UhE6b")), QStringLiteral("proxyuser"));

    gravarArquivo(QStringLiteral("CREDENCIAIS.cfg"), "[Credenciais]\r\nFraseSecreta=\r\n");
    EXPECT_EQ(Frase_Secreta_das_Credenciais(), kFrasePadrao) << "an empty pass phrase would store every credential empty";
    // The key line is gone from the file too, so a key must still come from somewhere else. Its
    // length alone is compared, not its content.
    EXPECT_EQ(Chave_do_Formato_Antigo_das_Credenciais().size(), 59);
}
