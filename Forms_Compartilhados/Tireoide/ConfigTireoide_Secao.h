#pragma once
// The thyroid and neck exam's settings: the section "ConfiguracoesTireoide" of the settings file,
// one text global per key (named like the key; "ConclusaoPreferidaNormal" is held in
// ConclusaoPreferidaNormalTireoide) and the table that the reader, the writer, the settings window
// and the tests share. Every key is one row of ConfigTireoide_Chaves.inc.

#include "Moldura/SecaoDeConfiguracoes.h"

#include <QString>
#include <QStringList>

#include "ConfigTireoide_Chaves.inc"

VELMORA_GLOBAIS_DA_SECAO(VELMORA_CHAVES_TIREOIDE)

// The section's table, in the order its keys are written.
const TSecaoDeConfiguracoes &Secao_ConfiguracoesTireoide();
// The default paragraph order, also the reference of the order check.
QString Ordem_Padrao_dos_Paragrafos_USCervical();

// The three families of nodule description lists that the settings fill: the fixed first item,
// then every non-empty setting of the family in key order.
enum class FamiliaDePadroes { Calcificacao, Composicao, Ecogenicidade };
QStringList Itens_da_Familia(FamiliaDePadroes familia);
// The family's globals, in key order.
QList<QString *> Padroes_da_Familia(FamiliaDePadroes familia);
