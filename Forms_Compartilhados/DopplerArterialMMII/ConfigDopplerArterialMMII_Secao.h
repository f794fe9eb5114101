#pragma once
// The lower-limb arterial Doppler exam's settings: the section "ConfiguracoesDopplerArterial" of the
// settings file, one text global per key (named like the key; "ConclusaoPreferidaNormal" is held in
// ConclusaoPreferidaNormalDopplerArterial) and the table that the reader, the writer, the settings
// window, the basic settings wizard and the tests share. Every key is one row of
// ConfigDopplerArterialMMII_Chaves.inc.

#include "Moldura/SecaoDeConfiguracoes.h"

#include <QString>

#include "ConfigDopplerArterialMMII_Chaves.inc"

VELMORA_GLOBAIS_DA_SECAO(VELMORA_CHAVES_DOPPLER_ARTERIAL_MMII)

// The section's table, in the order its keys are written.
const TSecaoDeConfiguracoes &Secao_ConfiguracoesDopplerArterial();
// The default paragraph order, also the reference of the order check.
QString Ordem_Padrao_dos_Paragrafos_DopplerArterialMMII();
