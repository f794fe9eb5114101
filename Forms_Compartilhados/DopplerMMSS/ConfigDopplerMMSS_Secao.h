#pragma once
// The upper-limb Doppler exam's settings: the section "ConfiguracoesDopplerMMSS" of the settings
// file, one text global per key (named like the key) and the table that the reader, the writer,
// the settings window and the tests share. Every key is one row of ConfigDopplerMMSS_Chaves.inc.

#include "Moldura/SecaoDeConfiguracoes.h"

#include <QString>

#include "ConfigDopplerMMSS_Chaves.inc"

VELMORA_GLOBAIS_DA_SECAO(VELMORA_CHAVES_DOPPLER_MMSS)

// The section's table, in the order its keys are written.
const TSecaoDeConfiguracoes &Secao_ConfiguracoesDopplerMMSS();
// The default paragraph order, also the reference of the order check.
QString Ordem_Padrao_dos_Paragrafos_DopplerMMSS();
