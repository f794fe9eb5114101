#pragma once
// The lower-limb venous Doppler exam's settings: the section "ConfiguracoesDopplerVenoso" of the
// settings file, one text global per key (named like the key; "ConclusaoPreferidaNormal" is held in
// ConclusaoPreferidaNormalDopplerVenoso) and the table that the reader, the writer, the settings
// window and the tests share. Every key is one row of ConfigDopplerVenosoMMII_Chaves.inc.

#include "Moldura/SecaoDeConfiguracoes.h"

#include <QString>

#include "ConfigDopplerVenosoMMII_Chaves.inc"

VELMORA_GLOBAIS_DA_SECAO(VELMORA_CHAVES_DOPPLER_VENOSO_MMII)

// The section's table, in the order its keys are written.
const TSecaoDeConfiguracoes &Secao_ConfiguracoesDopplerVenoso();
// The default paragraph order, also the reference of the order check.
QString Ordem_Padrao_dos_Paragrafos_DopplerVenosoMMII();
