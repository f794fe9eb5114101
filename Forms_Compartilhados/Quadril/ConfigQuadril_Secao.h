#pragma once
// The hip exam's settings: the section "ConfiguracoesQuadril" of the settings file, one text global
// per key (named like the key) and the table that the reader, the writer, the settings window and
// the tests share. Every key is one row of ConfigQuadril_Chaves.inc.

#include "Moldura/SecaoDeConfiguracoes.h"

#include <QString>

#include "ConfigQuadril_Chaves.inc"

VELMORA_GLOBAIS_DA_SECAO(VELMORA_CHAVES_QUADRIL)

// The section's table, in the order its keys are written.
const TSecaoDeConfiguracoes &Secao_ConfiguracoesQuadril();
