#include "ConfigMamas_Secao.h"

VELMORA_SECAO_DE_CONFIGURACOES(Secao_ConfiguracoesMamas, "ConfiguracoesMamas", VELMORA_CHAVES_MAMAS, &SaltarLinhasMamas,
    // The form's reader takes the keys in this order (keys are matched without regard to case, so
    // the skin switch is the same entry however its letters are written).
    {&TituloUSMamas, &IncluirTituloUSMamas, &ConclusaoPreferidaCistosSimples, &ConclusaoPreferidaCistoEspesso,
     &ConclusaoPreferidaNoduloSolido, &ConclusaoPreferidaImplantes, &ConclusaoPreferidaMultiplosNodulos,
     &ConclusaoPreferidaMastectomia, &ReferirTopografiaUS_de_Mamas, &ConfigMamasCitarPele, &ConfigMamasCitarAxilas,
     &ConfigMamasCitarRegRetroareolares, &CitarPlanosMusculares, &UsarTerminologiaBIRADS, &ReferirCistosUmaMedida,
     &MamaReferirImagemNodular, &SaltarLinhasMamas, &FraseDemaisAchadosNormaisMamas, &Ordem_dos_Paragrafos_USMamas,
     &MamasNaoReferirMotivoDoExame, &MamasIncluirSubtituloMotivoDoExame, &ConclusaoPreferidaNormalMamas,
     &InicioPreferidoFraseMamasSingular, &InicioPreferidoFraseMamasPlural, &MamasUsarSuperoLateral,
     &Expressao_para_referir_topografia, &ComparacaoAntesDaConclusao})

QString Ordem_Padrao_dos_Paragrafos_USMamas()
{
    return Secao_ConfiguracoesMamas().padraoDe(&Ordem_dos_Paragrafos_USMamas);
}

QString Inicio_Plural_da_Frase(const QString &singular)
{
    if (singular == QLatin1String("Nota-se"))
        return QStringLiteral("Notam-se");
    if (singular == QLatin1String("Observa-se"))
        return QStringLiteral("Observam-se");
    if (singular == QLatin1String("Identifica-se"))
        return QStringLiteral("Identificam-se");
    return singular;
}
