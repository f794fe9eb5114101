/*
 * Defines the hip section's settings table from its key list.
 */
#include "ConfigQuadril_Secao.h"

VELMORA_SECAO_DE_CONFIGURACOES(Secao_ConfiguracoesQuadril, "ConfiguracoesQuadril", VELMORA_CHAVES_QUADRIL, &SaltarLinhasQuadril)
