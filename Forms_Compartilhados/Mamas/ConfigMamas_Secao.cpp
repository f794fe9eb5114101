#include "ConfigMamas_Secao.h"

#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) QString global;
#include "ConfigMamas_Chaves.inc"
#undef VELMORA_CHAVE

const TSecaoDeConfiguracoes &Secao_ConfiguracoesMamas()
{
    static const TSecaoDeConfiguracoes secao("ConfiguracoesMamas", {
#define VELMORA_CHAVE(global, chave, padrao, tipo, vinculo) {chave, padrao, &global, ItemDeConfiguracao::Tipo::tipo, vinculo},
#include "ConfigMamas_Chaves.inc"
#undef VELMORA_CHAVE
    }, "SaltarLinhasMamas",
    // The form's reader takes the keys in this order (keys are matched without regard to case, so
    // the skin switch is the same entry however its letters are written).
    {"TituloUSMamas", "IncluirTituloUSMamas", "ConclusaoPreferidaCistosSimples", "ConclusaoPreferidaCistoEspesso",
     "ConclusaoPreferidaNoduloSolido", "ConclusaoPreferidaImplantes", "ConclusaoPreferidaMultiplosNodulos",
     "ConclusaoPreferidaMastectomia", "ReferirTopografiaUS_de_Mamas", "ConfigMamasCitarPele", "ConfigMamasCitarAxilas",
     "ConfigMamasCitarRegRetroareolares", "CitarPlanosMusculares", "UsarTerminologiaBIRADS", "ReferirCistosUmaMedida",
     "MamaReferirImagemNodular", "SaltarLinhasMamas", "FraseDemaisAchadosNormaisMamas", "Ordem_dos_Paragrafos_USMamas",
     "MamasNaoReferirMotivoDoExame", "MamasIncluirSubtituloMotivoDoExame", "ConclusaoPreferidaNormal",
     "InicioPreferidoFraseMamasSingular", "InicioPreferidoFraseMamasPlural", "MamasUsarSuperoLateral",
     "Expressao_para_referir_topografia", "ComparacaoAntesDaConclusao"});
    return secao;
}

QString Ordem_Padrao_dos_Paragrafos_USMamas()
{
    return Secao_ConfiguracoesMamas().padrao(QStringLiteral("Ordem_dos_Paragrafos_USMamas"));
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
