#pragma once
// The breast exam's settings: the section "ConfiguracoesMamas" of the settings file, one text global
// per key and the table that the reader, the writer, the settings window and the tests share. Every
// key is one row of ConfigMamas_Chaves.inc.

#include "Moldura/SecaoDeConfiguracoes.h"

#include <QString>

#include "ConfigMamas_Chaves.inc"

VELMORA_GLOBAIS_DA_SECAO(VELMORA_CHAVES_MAMAS)

// The section's table, in the order the settings window writes and the form reads its keys.
const TSecaoDeConfiguracoes &Secao_ConfiguracoesMamas();
// The default paragraph order, also the reference of the order check.
QString Ordem_Padrao_dos_Paragrafos_USMamas();
// The plural opening of pathological sentences that goes with a singular one ("Nota-se" gives
// "Notam-se"); the singular itself when it has no plural form ("Presença de", "Há").
QString Inicio_Plural_da_Frase(const QString &singular);
