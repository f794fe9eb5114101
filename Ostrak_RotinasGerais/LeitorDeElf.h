#pragma once
// Reads the version note that the programs of this system carry in their ELF file: a note of the
// owner "Velmora" and type 1 whose description is the version text "a.b.c.d". The update service
// reads it from the installed program, a file that anyone able to plant a file there controls:
// every offset and size is checked against the bytes given, and a damaged file gives no version.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace LeitorDeElf {

// The note's owner and type, as the build writes them.
inline constexpr char kDonoDaNota[] = "Velmora";
inline constexpr std::uint32_t kTipoDaNota = 1;

// The version of the note in an ELF image (32 or 64 bits, either byte order), looked up in the
// note sections and in the note segments; empty when there is none, when the image is no ELF or is
// damaged, or when the note holds anything but four whole numbers separated by ".".
QString versao(const unsigned char *dados, std::size_t tamanho);
inline QString versao(const QByteArray &dados)
{
    return versao(reinterpret_cast<const unsigned char *>(dados.constData()), std::size_t(dados.size()));
}

} // namespace LeitorDeElf
