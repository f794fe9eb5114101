#pragma once
// The elbow exam's settings: the section "ConfiguracoesCotovelos" of the settings file, one text
// global per key (named like the key) and the table that the reader, the writer, the settings
// window and the tests share. Every key is one row of ConfigCotovelos_Chaves.inc.

#include "Moldura/SecaoDeConfiguracoes.h"

#include <QString>
#include <QStringList>

#include "ConfigCotovelos_Chaves.inc"

VELMORA_GLOBAIS_DA_SECAO(VELMORA_CHAVES_COTOVELOS)

// The section's table, in the order its keys are written.
const TSecaoDeConfiguracoes &Secao_ConfiguracoesCotovelos();
// The default paragraph order, also the reference of the order check.
QString Ordem_Padrao_dos_Paragrafos_USCotovelo();
