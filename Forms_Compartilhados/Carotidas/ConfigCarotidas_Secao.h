#pragma once
// The carotid and vertebral Doppler exam's settings: the section "ConfiguracoesCarotidas" of the
// settings file, one text global per key and the table that the reader, the writer, the settings
// window and the tests share. Every key is one row of ConfigCarotidas_Chaves.inc.

#include "Moldura/SecaoDeConfiguracoes.h"

#include <QString>

#include "ConfigCarotidas_Chaves.inc"

VELMORA_GLOBAIS_DA_SECAO(VELMORA_CHAVES_CAROTIDAS)

// The section's table, in the order the settings window writes and the form reads its keys.
const TSecaoDeConfiguracoes &Secao_ConfiguracoesCarotidas();
// The default paragraph order, also the reference of the order check.
QString Ordem_Padrao_dos_Paragrafos_USCarotidas();

// Whether a normal intima-media thickness is a number the report can compare with ("0,8", "1.0"):
// digits with at most one decimal separator, nothing else ("0.8 mm" and the empty text are not).
bool EspessuraNormalValida(const QString &texto);
