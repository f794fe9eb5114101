/*
 * Encrypts and decrypts short texts carried as Base64, in two formats that share no key. The
 * current one goes both ways: the text becomes UTF-16LE bytes, passes through AES-128-CBC under a
 * key hashed from the pass phrase, and comes out as Base64. The older one is only read: a HAVAL
 * digest of the key text keys AES-256, whose chaining is done by hand over single blocks. Failures
 * differ: the current format's routines return an empty text, while the older reader throws
 * EVelmora. The key texts come from the configuration file or, where it sets none, from built-in
 * values.
 */
#include "TntLXCryptoUtils.h"

#include "Excecoes.h"
#include "IniFile.h"
#include "Ostrak_RotinasGerais.h"
#include "TextoArquivo.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <memory>

// libmhash offers HAVAL with a chosen number of passes only through these exported routines; its
// public header names the three-pass digest alone. The context is opaque to us: a buffer larger
// than the library's context (about 210 bytes) is handed over.
extern "C" {
// Zero means success; Resumo_HAVAL stops on anything else.
int havalInit(void *contexto, int passadas, int bits);
int havalUpdate(void *contexto, const unsigned char *dados, unsigned int tamanho);
void havalFinal(void *contexto, unsigned char *resumo);
}

namespace {

// Built-in values, used where the machine sets none (see Frase_Secreta_das_Credenciais).
const char kFraseSecretaPadrao[] =
    "k0fy7OqhyC3IzUO6rYSKYQQdfzLZoVpj9KywMRgnkmMMtw4h3MByCQZNOqakj0KJ1JjXR7P9MBbLilVSQFiHJ5Lv77aN1uLMJf5OMhvEyPoH35Jy5L0gGRzOXXz7VxvX";
// Hashed as text, so its spaces and lower-case letters count: writing it in another layout gives
// another key.
const char kChaveDoFormatoAntigoPadrao[] = "7e 61 0c 33 60 2e 8e 61 c5 cc b3 5a 02 74 0b 46 37 27 01 79";

constexpr int kBloco = 16;

struct LiberaContexto {
    void operator()(EVP_CIPHER_CTX *c) const { EVP_CIPHER_CTX_free(c); }
};
using Contexto = std::unique_ptr<EVP_CIPHER_CTX, LiberaContexto>;

// Key bytes wiped when they go out of scope.
template <size_t N> struct Segredo {
    std::array<unsigned char, N> b{};
    // OPENSSL_cleanse, not memset: the compiler may drop a plain write to memory that is about to
    // die.
    ~Segredo() { OPENSSL_cleanse(b.data(), b.size()); }
};

// Low byte first whatever the machine's own order, with no byte order mark: "A" becomes 41 00.
// Both the pass phrase and the text go through here, so a change would alter the keys as well as
// the data.
QByteArray utf16le(const QString &texto)
{
    QByteArray r;
    r.reserve(texto.size() * 2);
    for (QChar c : texto) {
        r.append(char(c.unicode() & 0xFF));
        r.append(char(c.unicode() >> 8));
    }
    return r;
}

// The inverse of utf16le. A last byte without its pair is dropped, so callers check for an even
// size first.
QString deUtf16le(const QByteArray &bytes)
{
    QString r;
    r.reserve(bytes.size() / 2);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        r.append(QChar(char16_t(uchar(bytes[i]) | (uchar(bytes[i + 1]) << 8))));
    return r;
}

// The AES-128 key of a pass phrase: the first half of the SHA-256 of its UTF-16LE bytes.
bool derivarChave(const QString &frase, Segredo<16> *chave)
{
    QByteArray bytes = utf16le(frase);
    Segredo<32> resumo;
    unsigned int tamanho = 0;
    const bool ok = EVP_Digest(bytes.constData(), size_t(bytes.size()), resumo.b.data(), &tamanho, EVP_sha256(), nullptr) == 1 && tamanho == 32;
    OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
    if (ok)
        std::copy_n(resumo.b.begin(), 16, chave->b.begin());
    return ok;
}

// One pass of AES-128-CBC with a zero vector and PKCS #5 padding.
bool aes128Cbc(bool cifrar, const QByteArray &entrada, const QString &frase, QByteArray *saida)
{
    Segredo<16> chave;
    if (!derivarChave(frase, &chave))
        return false;
    // The vector is not stored with the data, so both directions must start from this same one.
    const unsigned char vetor[kBloco] = {};
    Contexto ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, chave.b.data(), vetor, cifrar ? 1 : 0) != 1)
        return false;
    // Padding adds 1 to 16 bytes, hence one spare block: 6 bytes of text give 16, and 16 give 32.
    QByteArray r(entrada.size() + kBloco, '\0');
    int n1 = 0, n2 = 0;
    auto *destino = reinterpret_cast<unsigned char *>(r.data());
    // The last step writes after the n1 bytes already produced. When decrypting, it also checks
    // the padding, which is where a wrong pass phrase usually shows.
    if (EVP_CipherUpdate(ctx.get(), destino, &n1, reinterpret_cast<const unsigned char *>(entrada.constData()), int(entrada.size())) != 1
        || EVP_CipherFinal_ex(ctx.get(), destino + n1, &n2) != 1) {
        OPENSSL_cleanse(r.data(), size_t(r.size()));
        return false;
    }
    r.truncate(n1 + n2);
    *saida = r;
    return true;
}

// A single AES-256 block operation (the older form uses the raw block cipher).
class Aes256Bloco
{
public:
    Aes256Bloco(const unsigned char *chave, bool cifrar)
        : m_ctx(EVP_CIPHER_CTX_new())
    {
        // Padding is turned off so that each call yields its block at once; with it on, decryption
        // would hold the block back and aplicar would see n == 0.
        m_ok = m_ctx && EVP_CipherInit_ex(m_ctx.get(), EVP_aes_256_ecb(), nullptr, chave, nullptr, cifrar ? 1 : 0) == 1
            && EVP_CIPHER_CTX_set_padding(m_ctx.get(), 0) == 1;
    }
    bool ok() const { return m_ok; }
    bool aplicar(const unsigned char *entrada, unsigned char *saida)
    {
        int n = 0;
        return EVP_CipherUpdate(m_ctx.get(), saida, &n, entrada, kBloco) == 1 && n == kBloco;
    }

private:
    Contexto m_ctx;
    bool m_ok = false;
};

// An empty value counts as not set and gives the built-in one. Folder and file name are joined as
// they are, so the separator has to come from the folder's text.
QString chaveLocal(const QString &chave, const char *padrao)
{
    const TIniFile ini(Descobre_Pasta_de_Configuracoes() + Arquivo_de_Chaves_das_Credenciais());
    const QString valor = ini.ReadString(QStringLiteral("Credenciais"), chave, QString());
    return valor.isEmpty() ? QString::fromLatin1(padrao) : valor;
}

} // namespace

QString Arquivo_de_Chaves_das_Credenciais()
{
    return QStringLiteral("credenciais.cfg");
}

QString Frase_Secreta_das_Credenciais()
{
    return chaveLocal(QStringLiteral("FraseSecreta"), kFraseSecretaPadrao);
}

QString Chave_do_Formato_Antigo_das_Credenciais()
{
    return chaveLocal(QStringLiteral("ChaveDoFormatoAntigo"), kChaveDoFormatoAntigoPadrao);
}

QString Base64_Encode(const QByteArray &Bytes)
{
    return QString::fromLatin1(Bytes.toBase64());
}

// Blanks and line breaks are skipped, so wrapped text decodes. Empty text succeeds with no bytes;
// an empty result alone therefore doesn't mean failure, and `ok` tells the two apart.
QByteArray Base64_Decode(const QString &Text, bool *ok)
{
    if (ok)
        *ok = false;
    QByteArray limpo;
    limpo.reserve(Text.size());
    for (QChar c : Text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t'))
            continue;
        // Refused before the narrowing to char, which would turn U+0141 into a valid "A" (0x41).
        if (c.unicode() > 0x7F)
            return {};
        limpo.append(char(c.unicode()));
    }
    // The "=" padding is required: "TWE=" gives two bytes, "TWE" is refused.
    if (limpo.size() % 4 != 0)
        return {};
    auto r = QByteArray::fromBase64Encoding(limpo, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!r)
        return {};
    if (ok)
        *ok = true;
    return *r;
}

QByteArray Resumo_HAVAL(const QByteArray &Dados, int Passadas, int Bits)
{
    // These limits also keep the digest within the 32 bytes of `resumo`: 256 / 8 = 32. Anything
    // outside them gives an empty array, which callers detect by its size.
    if (Passadas < 3 || Passadas > 5 || Bits < 128 || Bits > 256 || Bits % 32 != 0)
        return {};
    alignas(16) unsigned char contexto[1024] = {};
    if (havalInit(contexto, Passadas, Bits) != 0)
        return {};
    havalUpdate(contexto, reinterpret_cast<const unsigned char *>(Dados.constData()), static_cast<unsigned int>(Dados.size()));
    unsigned char resumo[32] = {};
    havalFinal(contexto, resumo);
    QByteArray r(reinterpret_cast<const char *>(resumo), Bits / 8);
    OPENSSL_cleanse(contexto, sizeof contexto);
    OPENSSL_cleanse(resumo, sizeof resumo);
    return r;
}

// "abc" is 6 bytes in UTF-16LE, 16 once padded and 24 characters in Base64. No exception leaves
// this function; an empty result stands for empty input as well as for failure.
QString CrossLanguageEncrypt(const QString &Plain, const QString &Password)
{
    if (Password.isEmpty() || Plain.isEmpty())
        return {};
    try {
        QByteArray claro = utf16le(Plain);
        QByteArray cifrado;
        const bool ok = aes128Cbc(true, claro, Password, &cifrado);
        OPENSSL_cleanse(claro.data(), size_t(claro.size()));
        return ok ? Base64_Encode(cifrado) : QString();
    } catch (...) {
        return {};
    }
}

QString CrossLanguageDecrypt(const QString &Cipher, const QString &Password, bool *ok)
{
    // Empty cipher text counts as success, since CrossLanguageEncrypt gives just that for an empty
    // text. With any other text, `ok` stays false until the very end.
    if (ok)
        *ok = Cipher.isEmpty();
    if (Cipher.isEmpty() || Password.isEmpty())
        return {};
    try {
        bool base64 = false;
        const QByteArray cifrado = Base64_Decode(Cipher, &base64);
        // Padded CBC output is at least one block and always whole blocks.
        if (!base64 || cifrado.isEmpty() || cifrado.size() % kBloco != 0)
            return {};
        QByteArray claro;
        // An odd count of bytes cannot be UTF-16: the data or the pass phrase is wrong.
        if (!aes128Cbc(false, cifrado, Password, &claro) || claro.size() % 2 != 0)
            return {};
        const QString r = deUtf16le(claro);
        OPENSSL_cleanse(claro.data(), size_t(claro.size()));
        if (ok)
            *ok = true;
        return r;
    } catch (...) {
        return {};
    }
}

QString Decripta_Dados_em_Geral(const QString &Text)
{
    return Decripta_Dados_em_Geral(Text, Chave_do_Formato_Antigo_das_Credenciais());
}

// The data has no padding, so the result is as long as the input: 37 bytes are two chained blocks
// and a tail of 5. Nothing in the format reveals a wrong key; it yields other text, not an
// exception.
QString Decripta_Dados_em_Geral(const QString &Text, const QString &TextoDaChave)
{
    if (Text.isEmpty())
        return {};
    bool base64 = false;
    QByteArray dados = Base64_Decode(Text, &base64);
    if (!base64)
        throw EVelmora(QStringLiteral("o texto cifrado não está em Base64"));

    // The key text is hashed as the 8-bit text it was written as, not decoded from hexadecimal.
    QByteArray textoDaChave = TextoArquivo::paraWindows1252(TextoDaChave);
    // Five passes and 256 bits give the 32 bytes of an AES-256 key. Both numbers belong to the
    // format: changing either makes stored values unreadable.
    QByteArray resumo = Resumo_HAVAL(textoDaChave, 5, 256);
    OPENSSL_cleanse(textoDaChave.data(), size_t(textoDaChave.size()));
    if (resumo.size() != 32)
        throw EVelmora(QStringLiteral("não foi possível obter a chave do formato antigo"));
    Segredo<32> chave;
    std::copy_n(reinterpret_cast<const unsigned char *>(resumo.constData()), 32, chave.b.begin());
    OPENSSL_cleanse(resumo.data(), size_t(resumo.size()));

    // Both directions are needed: decryption for the whole blocks, encryption for the first
    // chaining value and for the tail.
    Aes256Bloco cifra(chave.b.data(), true);
    Aes256Bloco decifra(chave.b.data(), false);
    if (!cifra.ok() || !decifra.ok())
        throw EVelmora(QStringLiteral("não foi possível preparar a cifra do formato antigo"));

    Segredo<kBloco> encadeamento, bloco;
    const Segredo<kBloco> zero;
    // Chaining starts from the encrypted zero block, not from zeros as in aes128Cbc.
    if (!cifra.aplicar(zero.b.data(), encadeamento.b.data()))
        throw EVelmora(QStringLiteral("falha da cifra do formato antigo"));

    auto *p = reinterpret_cast<unsigned char *>(dados.data());
    const qsizetype inteiros = dados.size() / kBloco;
    for (qsizetype i = 0; i < inteiros; ++i, p += kBloco) {
        Segredo<kBloco> anterior;
        // The block is decrypted in place, so its cipher bytes are saved first: the next block, or
        // the tail, is chained with them.
        std::copy_n(p, kBloco, anterior.b.begin());
        if (!decifra.aplicar(p, bloco.b.data()))
            throw EVelmora(QStringLiteral("falha da cifra do formato antigo"));
        for (int j = 0; j < kBloco; ++j)
            p[j] = bloco.b[size_t(j)] ^ encadeamento.b[size_t(j)];
        encadeamento.b = anterior.b;
    }
    // `p` now stands just past the last whole block. The tail is XORed with the encryption of the
    // last chaining value, which is still the starting one when the data is shorter than a block.
    if (const int resto = int(dados.size() % kBloco); resto > 0) {
        if (!cifra.aplicar(encadeamento.b.data(), bloco.b.data()))
            throw EVelmora(QStringLiteral("falha da cifra do formato antigo"));
        for (int j = 0; j < resto; ++j)
            p[j] ^= bloco.b[size_t(j)];
    }

    // Values were stored as 8-bit text; one stored by a UTF-16 writer shows as a zero in every
    // second byte, which 8-bit text never holds.
    bool largo = !dados.isEmpty() && dados.size() % 2 == 0;
    // 41 00 42 00 has zeros at positions 1 and 3 and reads as "AB"; 41 42 stops at once and is
    // read as Windows-1252.
    for (qsizetype i = 1; largo && i < dados.size(); i += 2)
        largo = dados[i] == '\0';
    const QString r = largo ? deUtf16le(dados) : TextoArquivo::deWindows1252(dados);
    OPENSSL_cleanse(dados.data(), size_t(dados.size()));
    return r;
}
