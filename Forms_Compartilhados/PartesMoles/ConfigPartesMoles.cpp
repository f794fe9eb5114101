#include "ConfigPartesMoles.h"

#include <QCheckBox>
#include <QLineEdit>

TFormConfigPartesMoles *FormConfigPartesMoles = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each with its keys in the order shown.
const GrupoNaJanela kGrupos[] = {
    {"Titulos", "", C::Esquerda, A::Titulos, {"IncluirTituloUSPartesMoles", "TituloUSPartesMoles", "TituloUSTorax"}, "gbNomeDaFonte"},
    {"Formatacao", "Formatação", C::Esquerda, A::Linhas, {"rbConfigSaltarLinhas", "rbConfigNaoSaltarLinhas"}},
    {"Ordem", "Ordem dos parágrafos no laudo:", C::Esquerda, A::Linhas, {"=clique e arraste", "Ordem_dos_Paragrafos_USPartesMoles"}},
    {"Conclusoes", "Conclusão preferida para", C::Direita, A::Titulos,
     {"ConclusaoPreferidaPartesMolesNormal", "ConfigFraseDemaisAchadosNormaisPartesMoles", "ConclusaoPreferidaCistoSebaceo",
      "ConclusaoPreferidaHerniaUmbilical", "ConclusaoPreferidaDiastaseDoMusculoRetoAbdominal", "ConclusaoPreferidaNoduloEmGeral",
      "ConclusaoPreferidaNodulosEmGeral", "ConclusaoPreferidaPossivelLipoma", "ConclusaoPreferidaPossiveisLipomas", "ConclusaoPreferidaColecao"}},
};

} // namespace

TFormConfigPartesMoles::TFormConfigPartesMoles(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{QStringLiteral("TFormConfigPartesMoles"), QStringLiteral("Velmora - Configurações US de Tórax/Partes Moles"),
                                              QStringLiteral("Configurações US de Tórax/Partes Moles"), QStringLiteral("PARMOL"),
                                              &Secao_ConfiguracoesPartesMoles(), QStringLiteral("TFormPartesMoles"),
                                              QStringLiteral("btnGravarConfiguracoes"), QStringLiteral("btnResetarConfiguracoes")},
                                    parent)
{
    construirPelaTabela(kGrupos);
    // Both titles are stored whether or not the title is included; the box only greys them.
    connect(findChild<QCheckBox *>(QStringLiteral("cbIncluirTitulo")), &QCheckBox::toggled, this, [this] { habilitarTitulos(); });
}

void TFormConfigPartesMoles::habilitarTitulos()
{
    const bool incluir = findChild<QCheckBox *>(QStringLiteral("cbIncluirTitulo"))->isChecked();
    for (const char *nome : {"edtTituloUSPartesMoles", "edtTituloUSTorax"})
        findChild<QLineEdit *>(QLatin1String(nome))->setEnabled(incluir);
}

void TFormConfigPartesMoles::aposMostrarValores()
{
    habilitarTitulos();
}
