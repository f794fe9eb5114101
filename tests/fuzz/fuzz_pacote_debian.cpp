// libFuzzer target of the installer's readers: any bytes, read as a downloaded package (its
// members, then the version of its control part).

#include "PacoteDebian.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    const QByteArray pacote = QByteArray::fromRawData(reinterpret_cast<const char *>(dados), qsizetype(tamanho));
    PacoteDebian::Membros membros;
    QString erro, versao;
    if (PacoteDebian::lerMembros(pacote, &membros, &erro))
        (void)PacoteDebian::lerVersao(membros.controle, &versao, &erro);
    // The control part alone, so the tar reader is reached without a valid archive around it.
    (void)PacoteDebian::lerVersao(pacote, &versao, &erro);
    return 0;
}
