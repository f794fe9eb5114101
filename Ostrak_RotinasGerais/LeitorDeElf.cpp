/*
 * Finds the version text in an ELF image by walking its header tables down to the notes they point
 * to. The entry point checks the magic, word size and byte order, then wraps the bytes in a
 * bounds-checked view that the later steps read through. Each note section, then each note
 * segment, is handed to one region scanner, and the first non-empty version ends the search.
 * Nothing is allocated for or copied from the image except the version text.
 */
#include "LeitorDeElf.h"

#include <QRegularExpression>

#include <cstring>

namespace LeitorDeElf {

namespace {

constexpr std::uint32_t SHT_NOTE = 7;
constexpr std::uint32_t PT_NOTE = 4;

// A bounds-checked view of the image: every read says whether it fitted.
class Imagem
{
public:
    // clang-format off
    Imagem(const unsigned char *dados, std::size_t tamanho, bool grandeEndian) : m_dados(dados), m_tamanho(tamanho), m_be(grandeEndian) {}

    std::size_t tamanho() const { return m_tamanho; }
    // clang-format on
    bool cabe(std::uint64_t inicio, std::uint64_t comprimento) const { return inicio <= m_tamanho && comprimento <= m_tamanho - inicio; }
    bool ler(std::uint64_t inicio, int bytes, std::uint64_t *valor) const
    {
        // The range test subtracts the start from the size instead of adding the two, so a huge
        // 64-bit offset cannot wrap round and appear to fit.
        if (!cabe(inicio, std::uint64_t(bytes)))
            return false;
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) {
            // Bytes are taken most significant first: 34 12 in a little-endian image is read at
            // index 1, then 0, giving 0x1234.
            const int indice = m_be ? i : bytes - 1 - i;
            v = (v << 8) | m_dados[inicio + std::uint64_t(indice)];
        }
        *valor = v;
        return true;
    }
    // Does no check of its own; the caller must already have shown that the range fits.
    const unsigned char *em(std::uint64_t inicio) const { return m_dados + inicio; }

private:
    const unsigned char *m_dados;
    std::size_t m_tamanho;
    bool m_be;
};

// Our note within [inicio, inicio + comprimento), or empty.
QString procurarNaRegiao(const Imagem &img, std::uint64_t inicio, std::uint64_t comprimento)
{
    if (!img.cabe(inicio, comprimento))
        return {};
    const std::uint64_t fim = inicio + comprimento;
    std::uint64_t p = inicio;
    // Names and descriptions are padded to 4 bytes: a size of 8 stays 8, 9 becomes 12.
    const auto alinhar = [](std::uint64_t n) { return (n + 3) & ~std::uint64_t(3); };
    // Padding after the last note may carry p past fim, so p < fim is tested before the unsigned
    // subtraction.
    while (p < fim && fim - p >= 12) {
        std::uint64_t tamNome = 0, tamDescricao = 0, tipo = 0;
        if (!img.ler(p, 4, &tamNome) || !img.ler(p + 4, 4, &tamDescricao) || !img.ler(p + 8, 4, &tipo))
            return {};
        const std::uint64_t nome = p + 12;
        // The sizes are 32-bit, so these sums cannot overflow 64 bits.
        const std::uint64_t descricao = nome + alinhar(tamNome);
        const std::uint64_t proxima = descricao + alinhar(tamDescricao);
        // Only the unpadded description must fit, so a region may end without its final padding.
        if (descricao > fim || tamDescricao > fim - descricao)
            return {};
        // sizeof counts the closing zero, so the stored name size must be 8.
        if (tamNome == sizeof(kDonoDaNota) && tipo == kTipoDaNota && std::memcmp(img.em(nome), kDonoDaNota, sizeof(kDonoDaNota)) == 0) {
            const char *texto = reinterpret_cast<const char *>(img.em(descricao));
            // The description need not end in a zero; its size bounds the scan.
            const std::size_t n = strnlen(texto, std::size_t(tamDescricao));
            const QString v = QString::fromLatin1(texto, qsizetype(n));
            static const QRegularExpression quatroNumeros(QStringLiteral("^\\d{1,5}\\.\\d{1,5}\\.\\d{1,5}\\.\\d{1,5}$"));
            return quatroNumeros.match(v).hasMatch() ? v : QString();
        }
        if (proxima <= p)
            return {};
        p = proxima;
    }
    return {};
}

} // namespace

QString versao(const unsigned char *dados, std::size_t tamanho)
{
    // 0x34 bytes is the whole 32-bit header; the longer 64-bit one is covered by the checked reads
    // below. The literal is split because "E" would otherwise be taken as part of the hex escape.
    if (!dados || tamanho < 0x34
        || std::memcmp(dados,
                       "\x7f"
                       "ELF",
                       4)
            != 0)
        return {};
    const bool bits64 = dados[4] == 2;
    if (!bits64 && dados[4] != 1)
        return {};
    if (dados[5] != 1 && dados[5] != 2)
        return {};
    const Imagem img(dados, tamanho, dados[5] == 2);

    // Header fields: offsets of the program and section header tables, entry sizes and counts.
    std::uint64_t phoff = 0, shoff = 0, phentsize = 0, phnum = 0, shentsize = 0, shnum = 0;
    const bool cabecalho = bits64 ? img.ler(0x20, 8, &phoff) && img.ler(0x28, 8, &shoff) && img.ler(0x36, 2, &phentsize) && img.ler(0x38, 2, &phnum)
            && img.ler(0x3A, 2, &shentsize) && img.ler(0x3C, 2, &shnum)
                                  : img.ler(0x1C, 4, &phoff) && img.ler(0x20, 4, &shoff) && img.ler(0x2A, 2, &phentsize) && img.ler(0x2C, 2, &phnum)
            && img.ler(0x2E, 2, &shentsize) && img.ler(0x30, 2, &shnum);
    if (!cabecalho)
        return {};

    // Note sections first (they survive in every build), then note segments.
    const std::uint64_t minimoSecao = bits64 ? 0x28 : 0x18;
    // Count and entry size are 16-bit values, so their product cannot overflow. Entries larger
    // than the minimum are accepted, since the step is the size the file states.
    if (shoff != 0 && shentsize >= minimoSecao && img.cabe(shoff, shnum * shentsize)) {
        for (std::uint64_t i = 0; i < shnum; ++i) {
            const std::uint64_t s = shoff + i * shentsize;
            std::uint64_t tipo = 0, deslocamento = 0, comprimento = 0;
            const bool ok = bits64 ? img.ler(s + 4, 4, &tipo) && img.ler(s + 0x18, 8, &deslocamento) && img.ler(s + 0x20, 8, &comprimento)
                                   : img.ler(s + 4, 4, &tipo) && img.ler(s + 0x10, 4, &deslocamento) && img.ler(s + 0x14, 4, &comprimento);
            if (ok && tipo == SHT_NOTE) {
                const QString v = procurarNaRegiao(img, deslocamento, comprimento);
                if (!v.isEmpty())
                    return v;
            }
        }
    }
    const std::uint64_t minimoSegmento = bits64 ? 0x38 : 0x20;
    if (phoff != 0 && phentsize >= minimoSegmento && img.cabe(phoff, phnum * phentsize)) {
        for (std::uint64_t i = 0; i < phnum; ++i) {
            const std::uint64_t s = phoff + i * phentsize;
            std::uint64_t tipo = 0, deslocamento = 0, comprimento = 0;
            // The 64-bit layout puts the flags right after the type, which moves the offset to 8;
            // in 32 bits it is at 4.
            const bool ok = bits64 ? img.ler(s, 4, &tipo) && img.ler(s + 8, 8, &deslocamento) && img.ler(s + 0x20, 8, &comprimento)
                                   : img.ler(s, 4, &tipo) && img.ler(s + 4, 4, &deslocamento) && img.ler(s + 0x10, 4, &comprimento);
            if (ok && tipo == PT_NOTE) {
                const QString v = procurarNaRegiao(img, deslocamento, comprimento);
                if (!v.isEmpty())
                    return v;
            }
        }
    }
    return {};
}

} // namespace LeitorDeElf
