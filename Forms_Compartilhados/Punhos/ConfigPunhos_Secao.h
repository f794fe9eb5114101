#pragma once
// The wrist exam's settings: the section "ConfiguracoesPunhos" of the settings file, one text
// global per key (named like the key) and the table that the reader, the writer, the settings
// window and the tests share. Every key is one row of ConfigPunhos_Chaves.inc.

#include "Moldura/SecaoDeConfiguracoes.h"

#include <QString>
#include <QStringList>

#include "ConfigPunhos_Chaves.inc"

VELMORA_GLOBAIS_DA_SECAO(VELMORA_CHAVES_PUNHOS)

// The section's table, in the order its keys are written.
const TSecaoDeConfiguracoes &Secao_ConfiguracoesPunhos();
// The default paragraph order, also the reference of the order check.
QString Ordem_Padrao_dos_Paragrafos_USPunhos();
