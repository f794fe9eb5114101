// libFuzzer target of the version-note reader: any bytes, read as the installed program's file.

#include "LeitorDeElf.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    (void)LeitorDeElf::versao(dados, tamanho);
    return 0;
}
