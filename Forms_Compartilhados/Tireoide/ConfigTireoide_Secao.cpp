/*
 * Defines the thyroid settings section and turns its nodule pattern settings into lists:
 * Padroes_da_Familia gives the globals, which the settings window uses as keys, and
 * Itens_da_Familia reads their texts for the exam form.
 */
#include "ConfigTireoide_Secao.h"

VELMORA_SECAO_DE_CONFIGURACOES(Secao_ConfiguracoesTireoide, "ConfiguracoesTireoide", VELMORA_CHAVES_TIREOIDE, &SaltarLinhasTireoide)

QString Ordem_Padrao_dos_Paragrafos_USCervical()
{
    return Secao_ConfiguracoesTireoide().padraoDe(&Ordem_dos_Paragrafos_USCervical);
}

QList<QString *> Padroes_da_Familia(FamiliaDePadroes familia)
{
    switch (familia) {
    case FamiliaDePadroes::Calcificacao:
        return {&PadraoDeCalcificacao1, &PadraoDeCalcificacao2, &PadraoDeCalcificacao3, &PadraoDeCalcificacao4, &PadraoDeCalcificacao5};
    case FamiliaDePadroes::Composicao:
        return {&PadraoDeComposicao1, &PadraoDeComposicao2, &PadraoDeComposicao3, &PadraoDeComposicao4,
                &PadraoDeComposicao5, &PadraoDeComposicao6, &PadraoDeComposicao7};
    case FamiliaDePadroes::Ecogenicidade:
        return {&PadraoDeEcogenicidade1, &PadraoDeEcogenicidade2, &PadraoDeEcogenicidade3, &PadraoDeEcogenicidade4,
                &PadraoDeEcogenicidade5, &PadraoDeEcogenicidade6, &PadraoDeEcogenicidade7, &PadraoDeEcogenicidade8};
    }
    // Reached only with a value outside the three enumerators; the caller then gets an empty list.
    return {};
}

QStringList Itens_da_Familia(FamiliaDePadroes familia)
{
    QStringList itens;
    switch (familia) {
    case FamiliaDePadroes::Calcificacao:
        itens.append(QStringLiteral("não citar"));
        break;
    case FamiliaDePadroes::Composicao:
        itens.append(QStringLiteral("sólido"));
        break;
    case FamiliaDePadroes::Ecogenicidade:
        itens.append(QStringLiteral("hipoecogênico"));
        break;
    }
    // A cleared setting leaves no blank row: if two of the five calcification patterns are empty,
    // the list has the fixed item plus three, four in all.
    for (const QString *p : Padroes_da_Familia(familia))
        if (!p->isEmpty())
            itens.append(*p);
    return itens;
}
