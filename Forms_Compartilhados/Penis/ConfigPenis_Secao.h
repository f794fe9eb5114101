#pragma once
// The penis exam's settings: the section "ConfiguracoesPenis" of the settings file, one text global
// per key (named like the key) and the table that the reader, the writer, the settings window and
// the tests share. Every key is one row of ConfigPenis_Chaves.inc.

#include "Moldura/SecaoDeConfiguracoes.h"

#include <QString>

#include "ConfigPenis_Chaves.inc"

VELMORA_GLOBAIS_DA_SECAO(VELMORA_CHAVES_PENIS)

// The section's table, in the order the settings window writes and the form reads its keys.
const TSecaoDeConfiguracoes &Secao_ConfiguracoesPenis();
// The default paragraph order, also the reference of the order check.
QString Ordem_Padrao_dos_Paragrafos_USPenis();
