#pragma once
// The inguinal-regions exam's settings: the section "ConfiguracoesRegioes_Inguinais" of the settings
// file, one text global per key (named like the key) and the table that the reader, the writer, the
// settings window and the tests share. Every key is one row of ConfigRegInguinais_Chaves.inc.

#include "Moldura/SecaoDeConfiguracoes.h"

#include <QString>

#include "ConfigRegInguinais_Chaves.inc"

VELMORA_GLOBAIS_DA_SECAO(VELMORA_CHAVES_REG_INGUINAIS)

// The section's table, in the order its keys are read and written.
const TSecaoDeConfiguracoes &Secao_ConfiguracoesRegioes_Inguinais();
// The default paragraph order, also the reference of the order check.
QString Ordem_Padrao_dos_Paragrafos_USRegioes_Inguinais();
