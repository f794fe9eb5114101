/*
 * Builds the settings window of the soft-tissue and thorax ultrasound from one constant table
 * whose entries hold the addresses of the settings strings. Those addresses serve as keys: the
 * constructor hands the table to the base class, and the code later finds a control again by the
 * address of its setting. The title check box decides whether the two title edits can be used.
 * That step runs both when the box is toggled and after the window has shown its values.
 */
#include "ConfigPartesMoles.h"

#include <QCheckBox>
#include <QLineEdit>

TFormConfigPartesMoles *FormConfigPartesMoles = nullptr;

namespace {

using C = GrupoNaJanela::Coluna;
using A = GrupoNaJanela::Arranjo;

// The window's groups, column by column, each listing its rows' controls line by line as shown.
// clang-format off
const GrupoNaJanela kGrupos[] = {
    GrupoNaJanela::titulos(C::Esquerda, {{&IncluirTituloUSPartesMoles}, {&TituloUSPartesMoles}, {&TituloUSTorax}}),
    GrupoNaJanela::formatacao(&SaltarLinhasPartesMoles),
    GrupoNaJanela::ordem(C::Esquerda, {&Ordem_dos_Paragrafos_USPartesMoles}),
    GrupoNaJanela::conclusoes(C::Direita, {
        {&ConclusaoPreferidaPartesMolesNormal},
        {&ConfigFraseDemaisAchadosNormaisPartesMoles},
        {&ConclusaoPreferidaCistoSebaceo},
        {&ConclusaoPreferidaHerniaUmbilical},
        {&ConclusaoPreferidaDiastaseDoMusculoRetoAbdominal},
        {&ConclusaoPreferidaNoduloEmGeral},
        {&ConclusaoPreferidaNodulosEmGeral},
        {&ConclusaoPreferidaPossivelLipoma},
        {&ConclusaoPreferidaPossiveisLipomas},
        {&ConclusaoPreferidaColecao},
    }),
};
// clang-format on

} // namespace

TFormConfigPartesMoles::TFormConfigPartesMoles(QWidget *parent)
    : TJanelaDeConfiguracoesDeExame(Descricao{.classe = QStringLiteral("TFormConfigPartesMoles"),
                                              .titulo = QStringLiteral("Velmora - Configurações US de Tórax/Partes Moles"),
                                              .cabecalho = QStringLiteral("Configurações US de Tórax/Partes Moles"),
                                              .codigoDoExame = QStringLiteral("PARMOL"),
                                              .secao = &Secao_ConfiguracoesPartesMoles(),
                                              .classeDoFormulario = QStringLiteral("TFormPartesMoles"),
                                              .botaoGravar = QStringLiteral("btnGravarConfiguracoes"),
                                              .botaoResetar = QStringLiteral("btnResetarConfiguracoes")},
                                    parent)
{
    // The controls have to exist before the connect below, which looks up the check box by the
    // address of its setting and needs a real sender.
    construirPelaTabela(kGrupos);
    // Both titles are stored whether or not the title is included; the box only greys them.
    connect(controle<QCheckBox>(&IncluirTituloUSPartesMoles), &QCheckBox::toggled, this, [this] { habilitarTitulos(); });
}

void TFormConfigPartesMoles::habilitarTitulos()
{
    // Reads the box itself instead of taking the state from the signal, so the method can also be
    // called when nothing was toggled.
    const bool incluir = controle<QCheckBox>(&IncluirTituloUSPartesMoles)->isChecked();
    for (const QString *titulo : {&TituloUSPartesMoles, &TituloUSTorax})
        controle<QLineEdit>(titulo)->setEnabled(incluir);
}

// Qt emits toggled only when the checked state changes. Showing values that leave the box as it
// was emits nothing, so the edits are brought into line here as well.
void TFormConfigPartesMoles::aposMostrarValores()
{
    habilitarTitulos();
}
