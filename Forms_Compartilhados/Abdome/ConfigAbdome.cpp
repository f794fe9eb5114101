#include "ConfigAbdome.h"

#include "Dialogos.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QCheckBox>
#include <QLineEdit>

TFormConfigAbdome *FormConfigAbdome = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each with its keys in the order shown.
const GrupoNaJanela kGrupos[] = {
    {"Formatacao", "Formatação", C::Esquerda, A::Linhas, {"rbConfigGeraisSaltarLinhas", "rbConfigGeraisNaoSaltarLinhas"}},
    {"Utero", "Vol. máximo normal do útero", C::Esquerda, A::Linhas,
     {"VolMaxUteroIdadeFertil =cm³", "VolMaxUteroGesta0 =cm³", "VolMaxUteroGesta1_2 =cm³", "VolMaxUteroGesta3 =cm³", "VolMaxUteroGesta4 =cm³",
      "VolMaxUteroMenopausa =cm³", "CitarValoresNormaisUtero"}},
    {"Ovarios", "Vol. máximo normal dos ovários", C::Esquerda, A::Linhas,
     {"VolMaxOvarioIdadeFertil =cm³", "VolMaxOvarioMenopausa =cm³", "CitarValoresNormaisOvario"}},
    {"CistosOvarianos", "Cistos ovarianos", C::Esquerda, A::Linhas, {"rbCistosOvarioUmaMedida", "rbCistosOvarioDuasMedidas"}},
    {"Prostata", "Vol/Peso máximo da próstata", C::Esquerda, A::Linhas,
     {"VolMaxProstata UnidadeMedidaDaProstata", "NaoUsarAumentoProstatico", "CitarValoresNormaisProstata", "ProstataNormalConcluirComVolume"}},
    {"Endometrio", "Endométrio", C::Esquerda, A::Linhas, {"EndometrioSempreCitarEspessura", "EndometrioUsarMedidasSubmilimetricas"}},
    {"Miomas", "Nódulos miometriais", C::Esquerda, A::Linhas, {"rbMiomasUmaMedida", "rbMiomasDuasMedidas", "DescreverMiomasComoLista"}},
    {"Residuo", "Resíduo pós miccional", C::Esquerda, A::Linhas, {"VolMaxResiduo =cm³"}},
    {"Opcoes", nullptr, C::Esquerda, A::Linhas,
     {"AtivarLembreteColecistectomia", "AtivarLembreteEsplenectomia", "Citar_Volume_Renal", "CitarCanalVaginal", "OcultarLimitacoesTecnicas"}},
    {"Ordem", "Ordem dos parágrafos no laudo:", C::Esquerda, A::Linhas, {"=clique e arraste", "Ordem_dos_Paragrafos_USAbdome"}},
    // Titles: each subtype name above its edit, so every name and title stays readable.
    {"Titulos", "", C::Direita, A::Titulos,
     {"IncluirTitulosUSAbdome", "TituloUSAbdomeSuperior", "TituloUSAbdomeTotal", "TituloUSAbdomeTotalPelve", "TituloUSTransvaginal",
     "TituloUSAbdomeTotalPelveTransvaginal", "TituloUSApUrinario", "TituloUSProstata", "TituloUSApUrinarioPelve",
     "TituloUSApUrinarioPelveTransvaginal", "TituloUSApUrinarioProstata", "TituloUSPelve", "TituloUSPelveTransvaginal",
     "TituloUSAbdomeTotalProstata", "TituloUSDopplerDeArteriasRenais", "TituloUSProstataTransretal"},
     "gbNomeDaFonte"},
    {"Conclusoes", "Conclusão preferida para", C::Direita, A::Titulos,
     {"ConclusaoPreferidaNormal", "ConclusaoPreferidaEsteatose", "ConclusaoPreferidaEsteatoseDiscreta",
     "ConclusaoPreferidaEsteatoseModerada", "ConclusaoPreferidaEsteatoseAcentuada", "ConclusaoPreferidaHepatopatiaCronicaIncipiente",
     "ConclusaoPreferidaHepatopatiaCronica", "ConclusaoPreferidaHemangioma", "ConclusaoPreferidaMaisDeUmHemangioma",
     "ConclusaoPreferidaCalcificacaoHepatica", "ConclusaoPreferidaLitiaseVesicular", "ConclusaoPreferidaColecistiteAguda",
     "ConclusaoPreferidaColesterolose", "ConclusaoPreferidaVesicula_Vazia", "ConclusaoPreferidaColecistectomia",
     "ConclusaoPreferidaLitiaseRenal", "ConclusaoPreferidaMicrocalculosRenais_X_CalcificacoesVasculares", "ConclusaoPreferidaApendicite",
     "ConclusaoPreferidaDiverticulite", "ConclusaoPreferidaProstatectomiaTransuretral", "ConclusaoPreferidaAumentoUterinoHomogeneo",
     "ConclusaoPreferidaMiomaUnico", "ConclusaoPreferidaVariosMiomas", "ConclusaoPreferidaMiometrioHeterogeneo",
     "ConclusaoPreferidaParaHisterectomia", "ConclusaoPreferidaColecaoLiquidaIntraUterina", "Conclusao_Preferida_Foliculo_Ovariano",
     "Conclusao_Preferida_Foliculos_Ovariano", "Conclusao_Preferida_Foliculos_Ovarianos", "Conclusao_Preferida_Cisto_Simples_Ovariano",
     "Conclusao_Preferida_Cistos_Simples_Ovariano", "Conclusao_Preferida_Cistos_Simples_Ovarianos",
     "Conclusao_Preferida_Ovario_Multifolicular", "Conclusao_Preferida_Ovarios_Multifoliculares",
     "Conclusao_Preferida_Ovario_Polimicrocistico", "Conclusao_Preferida_Ovarios_Polimicrocisticos", "FraseDemaisAchadosNormaisAbdome"}},
};

} // namespace

TFormConfigAbdome::TFormConfigAbdome(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{QStringLiteral("TFormConfigAbdome"), QStringLiteral("Velmora - Configurações US de Abdome/Pelve"),
                                              QStringLiteral("Configurações US de Abdome / Pelve"), QStringLiteral("ABDOM"),
                                              &Secao_ConfiguracoesAbdome(), QStringLiteral("TFormAbdome")},
                                    parent)
{
    construirPelaTabela(kGrupos);
    lbOrdemDosParagrafos = findChild<TListaDeParagrafos *>(QStringLiteral("lbOrdemDosParagrafos"));
    lbOrdemDosParagrafos->setMinimumHeight(300);
    cbIncluirTituloUSAbdome = findChild<QCheckBox *>(QStringLiteral("cbIncluirTituloUSAbdome"));
}

QLineEdit *TFormConfigAbdome::edicao(const QString &nome) const
{
    return findChild<QLineEdit *>(nome);
}

bool TFormConfigAbdome::validar()
{
    const auto inteiros = [this](std::initializer_list<const char *> nomes) {
        for (const char *n : nomes) {
            const QString t = edicao(QLatin1String(n))->text().trimmed();
            if (t.isEmpty() || !StringContemApenasNumeros(t) || t.size() > 9)
                return false;
        }
        return true;
    };
    if (!inteiros({"edtVolMaxUteroIdadeFertil", "edtVolMaxUteroMenopausa", "edtVolMaxOvarioIdadeFertil", "edtVolMaxOvarioMenopausa",
                   "edtVolMaxUteroGesta4", "edtVolMaxUteroGesta0", "edtVolMaxUteroGesta1_2", "edtVolMaxUteroGesta3"})) {
        Dialogos::Informacao(QStringLiteral("É necessário preencher valores máximos para os volumes do útero e ovários."));
        return false;
    }
    if (!inteiros({"edtVolMaxProstata"})) {
        Dialogos::Informacao(QStringLiteral("É necessário preencher um valor máximo para o volume da próstata."));
        return false;
    }
    if (!inteiros({"edtVolMaxResiduo"})) {
        Dialogos::Informacao(QStringLiteral("É necessário preencher um valor para o resíduo pós miccional desprezível."));
        return false;
    }
    return true;
}
