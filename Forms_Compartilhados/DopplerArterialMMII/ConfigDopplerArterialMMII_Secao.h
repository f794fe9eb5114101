#pragma once
// The lower-limb arterial Doppler exam's settings: the section "ConfiguracoesDopplerArterial" of the
// settings file, one text global per key (named like the key; "ConclusaoPreferidaNormal" is held in
// ConclusaoPreferidaNormalDopplerArterial) and the table that the reader, the writer, the settings
// window, the basic settings wizard and the tests share. Every key is one row of
// ConfigDopplerArterialMMII_Chaves.inc.

#include "Moldura/SecaoDeConfiguracoes.h"

#include <QString>

#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) extern QString global;
#include "ConfigDopplerArterialMMII_Chaves.inc"
#undef VELMORA_CHAVE

// The section's table, in the order its keys are written.
const TSecaoDeConfiguracoes &Secao_ConfiguracoesDopplerArterial();
// The default paragraph order, also the reference of the order check.
QString Ordem_Padrao_dos_Paragrafos_DopplerArterialMMII();
