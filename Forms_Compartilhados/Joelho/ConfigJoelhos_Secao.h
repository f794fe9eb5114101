#pragma once
// The knee exam's settings: the section "ConfiguracoesJoelhos" of the settings file, one text
// global per key (named like the key) and the table that the reader, the writer, the settings
// window and the tests share. Every key is one row of ConfigJoelhos_Chaves.inc.

#include "Moldura/SecaoDeConfiguracoes.h"

#include <QString>
#include <QStringList>

#include "ConfigJoelhos_Chaves.inc"

VELMORA_GLOBAIS_DA_SECAO(VELMORA_CHAVES_JOELHOS)

// The section's table, in the order its keys are written.
const TSecaoDeConfiguracoes &Secao_ConfiguracoesJoelhos();
// The default paragraph order, also the reference of the order check.
QString Ordem_Padrao_dos_Paragrafos_USJoelhos();
// The collateral-ligament naming that keeps "tibial" and "fibular"; any other value names them
// "medial" and "lateral".
inline constexpr const char *kLigColateralTibialFibular = "LigColateralTibialFibular";
