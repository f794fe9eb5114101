#pragma once
// The abdomen and pelvis exam's settings: the section "ConfiguracoesAbdome" of the settings file,
// one text global per key (named like the key; "ConclusaoPreferidaNormal" is held in
// ConclusaoPreferidaNormalAbdome) and the table that the reader, the writer, the settings window
// and the tests share. Every key is one row of ConfigAbdome_Chaves.inc.

#include "Moldura/SecaoDeConfiguracoes.h"

#include <QString>

#include "ConfigAbdome_Chaves.inc"

VELMORA_GLOBAIS_DA_SECAO(VELMORA_CHAVES_ABDOME)

// The default paragraph order, also the reference of the order check.
QString Ordem_Padrao_dos_Paragrafos_USAbdome();

// The section's table, in key order.
const TSecaoDeConfiguracoes &Secao_ConfiguracoesAbdome();
