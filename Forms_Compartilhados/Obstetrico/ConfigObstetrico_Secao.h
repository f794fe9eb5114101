#pragma once
// The obstetric exam's settings: the section "ConfiguracoesUSObstetrico" of the settings file, one
// text global per key (named like the key) and the table that the reader, the writer, the settings
// window and the tests share. Every key is one row of ConfigObstetrico_Chaves.inc. Beside the
// texts, the reader keeps the ratio limits as numbers and the week from which an embryo is called
// a fetus.

#include "Moldura/SecaoDeConfiguracoes.h"

#include <QString>

#include "ConfigObstetrico_Chaves.inc"

VELMORA_GLOBAIS_DA_SECAO(VELMORA_CHAVES_OBSTETRICO)

// The section's table.
const TSecaoDeConfiguracoes &Secao_ConfiguracoesUSObstetrico();

// The limits of the three coloured ratios, as numbers, from their texts.
struct LimitesDasRazoes {
    double indiceCefalicoMin = 70, indiceCefalicoMax = 86;
    double relacaoCF_CAmin = 20, relacaoCF_CAmax = 24;
    double relacaoCF_DBPmin = 71, relacaoCF_DBPmax = 87;
};

// Reads the section into the globals, then checks what the form computes with: a limit that is no
// number, or looks like one but does not convert ("1,2,3"), becomes its key's default (logged), and
// so does a week that makes a fetus which is not a whole number from 8 to 13. Returns the limits.
LimitesDasRazoes Le_Secao_ConfiguracoesUSObstetrico();
// The limits from the globals as they stand (after the reader's checks).
LimitesDasRazoes Limites_das_Razoes();
// The week from which the report calls the embryo a fetus: SemanaQueDefineFeto, 10 when it is not
// a whole number from 8 to 13.
int Semana_Que_Define_Feto();
