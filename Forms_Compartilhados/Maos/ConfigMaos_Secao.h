#pragma once
// The hand and fingers exam's settings: the section "ConfiguracoesMaos" of the settings file, one text
// global per key (named like the key) and the table that the reader, the writer, the settings
// window and the tests share. Every key is one row of ConfigMaos_Chaves.inc.

#include "Moldura/SecaoDeConfiguracoes.h"

#include <QString>
#include <QStringList>

#include "ConfigMaos_Chaves.inc"

VELMORA_GLOBAIS_DA_SECAO(VELMORA_CHAVES_MAOS)

// The section's table, in the order its keys are written.
const TSecaoDeConfiguracoes &Secao_ConfiguracoesMaos();
// The default paragraph order, also the reference of the order check.
QString Ordem_Padrao_dos_Paragrafos_USMaos();
