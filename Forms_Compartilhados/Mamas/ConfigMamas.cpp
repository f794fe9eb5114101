#include "ConfigMamas.h"

#include "Dialogos.h"
#include "Ostrak_RotinasGerais.h"

#include <QRadioButton>

TFormConfigMamas *FormConfigMamas = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

const QString kBiradsSemImagemNodular = QStringLiteral("O uso da terminologia BI-RADS não prevê o uso da expressão IMAGEM NODULAR.");

// The window's groups, column by column, each with its keys in the order shown.
const GrupoNaJanela kGrupos[] = {
    {"Titulo", "", C::Esquerda, A::Titulos, {"IncluirTituloUSMamas", "TituloUSMamas"}},
    {"Conclusoes", "Conclusão preferida para", C::Esquerda, A::Titulos,
     {"ConclusaoPreferidaCistosSimples", "ConclusaoPreferidaCistoEspesso", "ConclusaoPreferidaNoduloSolido",
      "ConclusaoPreferidaImplantes", "ConclusaoPreferidaMastectomia", "ConclusaoPreferidaMultiplosNodulos", "ConclusaoPreferidaNormal",
      "FraseDemaisAchadosNormaisMamas"}},
    {"Topografia", "Referir topografia de lesões focais com", C::Esquerda, A::Linhas,
     {"rbConfigMamasReferirQuadrantes", "rbConfigMamasReferirHoras", "rbConfigMamasReferirQuadranteEHoras"}},
    {"Opcionais", "Frases opcionais ", C::Esquerda, A::Linhas,
     {"ConfigMamasCitarPele", "ConfigMamasCitarAxilas", "ConfigMamasCitarRegRetroareolares", "CitarPlanosMusculares"}},
    {"Cistos", "Referir cistos com ", C::Esquerda, A::Linhas, {"rbUsMamasReferirCistosDuasMedidas", "rbUsMamasReferirCistosUmaMedida"}},
    {"Formatacao", "Formatação", C::Esquerda, A::Linhas, {"rbConfigGeraisSaltarLinhas", "rbConfigGeraisNaoSaltarLinhas"}},
    {"Nodulos", "Citar lesões nodulares como", C::Esquerda, A::Linhas, {"rbConfigMamasReferirImagemNodular", "rbConfigMamasReferirNodulo"}},
    {"Inicio", "Iniciar frases patológicas com", C::Direita, A::Linhas,
     {"rbConfigMamasFrasePresenca", "rbConfigMamasFraseHa", "rbConfigMamasFraseNotase", "rbConfigMamasFraseObservase",
      "rbConfigMamasFraseIdentificase"}},
    {"Ordem", "Ordem dos parágrafos no laudo:", C::Direita, A::Linhas, {"=clique e arraste", "Ordem_dos_Paragrafos_USMamas"}},
    {"Ortografia", "Ortografia", C::Direita, A::Linhas, {"rbMamasUsarSuperoLateral", "rbMamasUsarSupero_Lateral"}},
    {"Motivo", "Motivo do exame", C::Direita, A::Linhas,
     {"rbMamasNaoReferirMotivoDoExame", "rbMamasReferirMotivoDoExame", "MamasIncluirSubtituloMotivoDoExame"}},
    {"Expressao", "Referir topografia com", C::Direita, A::Linhas, {"rbConfigMamasSituado rbConfigMamasLocalizado rbConfigMamasVisivel"}},
    {"BIRADS", "Usar terminologia BI-RADS® nos nódulos", C::Direita, A::Linhas, {"rbNaoUsarTerminologiaBIRADS rbUsarTerminologiaBIRADS"}},
    {"Comparacao", "Comparação com exames anteriores", C::Direita, A::Linhas, {"rbComparacaoAntesDaConclusao", "rbComparacaoAposAConclusao"}},
};

} // namespace

TFormConfigMamas::TFormConfigMamas(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{QStringLiteral("TFormConfigMamas"), QStringLiteral("Velmora - Configurações US de Mamas"),
                                              QStringLiteral("Configurações US de Mamas"), QStringLiteral("MAMAS"),
                                              &Secao_ConfiguracoesMamas(), QStringLiteral("TFormMamas"),
                                              QStringLiteral("btGravarConfiguracoesMamas"), QStringLiteral("btResetarConfiguracoesMamas")},
                                    parent)
{
    construirPelaTabela(kGrupos);
    // The window is drawn with "nódulo", the BI-RADS lexicon and "Presença de"; showing the settings
    // chooses, in the order of the keys, so a stored "imagem nodular" meets the lexicon still on.
    findChild<QRadioButton *>(QStringLiteral("rbConfigMamasReferirNodulo"))->setChecked(true);
    findChild<QRadioButton *>(QStringLiteral("rbUsarTerminologiaBIRADS"))->setChecked(true);
    findChild<QRadioButton *>(QStringLiteral("rbConfigMamasFrasePresenca"))->setChecked(true);
    connect(findChild<QRadioButton *>(QStringLiteral("rbConfigMamasReferirImagemNodular")), &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado)
            Executa_Protegido([this] { rbConfigMamasReferirImagemNodularClick(); });
    });
    connect(findChild<QRadioButton *>(QStringLiteral("rbUsarTerminologiaBIRADS")), &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado)
            Executa_Protegido([this] { rbUsarTerminologiaBIRADSClick(); });
    });
}

void TFormConfigMamas::rbConfigMamasReferirImagemNodularClick()
{
    Configuracoes_foram_alteradas = true;
    if (!findChild<QRadioButton *>(QStringLiteral("rbUsarTerminologiaBIRADS"))->isChecked())
        return;
    findChild<QRadioButton *>(QStringLiteral("rbNaoUsarTerminologiaBIRADS"))->setChecked(true);
    Dialogos::Informacao(kBiradsSemImagemNodular + QStringLiteral("\r\nA opção de uso da terminologia BI-RADS será desmarcada."));
}

void TFormConfigMamas::rbUsarTerminologiaBIRADSClick()
{
    Configuracoes_foram_alteradas = true;
    auto *nodulo = findChild<QRadioButton *>(QStringLiteral("rbConfigMamasReferirNodulo"));
    if (nodulo->isChecked())
        return;
    nodulo->setChecked(true);
    Dialogos::Informacao(kBiradsSemImagemNodular + QStringLiteral("\r\nA expressão será alterada para NÓDULO."));
}

QList<std::pair<QString *, QString>> TFormConfigMamas::valoresDerivados() const
{
    // A family with no radio button chosen leaves both openings as they were.
    const char *const familia[] = {"rbConfigMamasFrasePresenca", "rbConfigMamasFraseHa", "rbConfigMamasFraseNotase",
                                   "rbConfigMamasFraseObservase", "rbConfigMamasFraseIdentificase"};
    for (const char *nome : familia)
        if (findChild<QRadioButton *>(QLatin1String(nome))->isChecked())
            return {{&InicioPreferidoFraseMamasPlural, Inicio_Plural_da_Frase(InicioPreferidoFraseMamasSingular)}};
    return {};
}
