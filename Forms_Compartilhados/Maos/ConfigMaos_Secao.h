#pragma once
// The hand and fingers exam's settings: the section "ConfiguracoesMaos" of the settings file, one text
// global per key (named like the key) and the table that the reader, the writer, the settings
// window and the tests share. Every key is one row of ConfigMaos_Chaves.inc.

#include "Moldura/SecaoDeConfiguracoes.h"

#include <QString>
#include <QStringList>

#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) extern QString global;
#include "ConfigMaos_Chaves.inc"
#undef VELMORA_CHAVE

// The section's table, in the order its keys are written.
const TSecaoDeConfiguracoes &Secao_ConfiguracoesMaos();
// The default paragraph order, also the reference of the order check.
QString Ordem_Padrao_dos_Paragrafos_USMaos();
