// The soft-tissue and thorax settings: the section "ConfiguracoesPartesMoles" (keys, defaults and
// order as one table), its window (caption, both titles stored whether or not the title is
// included, the reset's own text for one nodule, the closing text "PARMOL.PLD") and the
// checked-in inventory of the window. The applied flag: ContratoDaJanelaDeConfiguracoes.h.

#include "AmbienteDeFormularios.h"
#include "InventarioDeConfiguracoes.h"
#include "Localizar.h"
#include "PartesMoles/ConfigPartesMoles.h"
#include "PartesMoles/Form_PartesMoles.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

// Checks how the soft-tissue and thorax settings travel between their table, their window and the
// files on disk. The first test compares the keys and defaults with the section itself. The second
// edits a window, saves, has the section read the values back into globals such as TituloUSTorax,
// and then opens a second window on that stored state. The last compares the window with its
// recorded inventory. The answer to the window's question is queued in dialogos before a save is
// called.
class ConfigPartesMolesTeste : public AmbienteDaSecao<Secao_ConfiguracoesPartesMoles>
{
};

TEST_F(ConfigPartesMolesTeste, ChavesPadroesEOrdemDeLeitura)
{
    conferirChavesEPadroes({
        {"ConclusaoPreferidaHerniaUmbilical", "Hérnia umbilical."},
        {"ConclusaoPreferidaColecao", "Coleção líquida com volume estimado em %1 cm³."},
        {"ConclusaoPreferidaCistoSebaceo", "Provável cisto sebáceo."},
        {"ConclusaoPreferidaNodulosEmGeral", "Nódulos com características inespecíficas ao método (natureza indeterminada)."},
        {"ConclusaoPreferidaNoduloEmGeral", "Nódulo com características inespecíficas ao método (natureza indefinida)."},
        {"ConclusaoPreferidaPossiveisLipomas", "Nódulos com características ultrassonográficas sugestivas de lesões lipomatosas."},
        {"ConclusaoPreferidaPossivelLipoma", "Nódulo com características ultrassonográficas sugestivas de lesão lipomatosa."},
        {"ConclusaoPreferidaDiastaseDoMusculoRetoAbdominal", "Diástase do músculo reto abdominal."},
        {"TituloUSPartesMoles", "Ultrassonografia de Partes Moles"},
        {"TituloUSTorax", "Ultrassonografia do Tórax"},
        {"IncluirTituloUSPartesMoles", "true"},
        {"ConclusaoPreferidaPartesMolesNormal", "Exame sem anormalidades demonstráveis pelo método."},
        {"ConfigFraseDemaisAchadosNormaisPartesMoles", "Restante do exame sem particularidades."},
        {"SaltarLinhasPartesMoles", "true"},
        {"Ordem_dos_Paragrafos_USPartesMoles", "área_examinada*pele_e_subcutâneo*nódulos_massas_ou_coleções*planos_musculares*herniações"},
    });
    EXPECT_EQ(secao().secao(), QStringLiteral("ConfiguracoesPartesMoles"));
    TFormPartesMoles form;
    // Follows from the default "true" of SaltarLinhasPartesMoles: two breaks leave a blank line
    // between paragraphs, while with that setting off the report tests expect a single one.
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par\\par "));
    // Reading defaults must not leave a settings file behind, so a missing key stays missing.
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
}

TEST_F(ConfigPartesMolesTeste, TitulosGuardadosSempreEReinicioProprio)
{
    TFormConfigPartesMoles janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Velmora - Configurações US de Tórax/Partes Moles"));
    janela.FormShow();
    // Unticking "Incluir título" greys both titles, which are stored anyway.
    em<QLineEdit>(&janela, "edtTituloUSTorax")->setText(QStringLiteral("US do Tórax"));
    em<QLineEdit>(&janela, "edtTituloUSPartesMoles")->setText(QStringLiteral("US de Partes Moles"));
    em<QCheckBox>(&janela, "cbIncluirTitulo")->setChecked(false);
    EXPECT_FALSE(em<QLineEdit>(&janela, "edtTituloUSTorax")->isEnabled());
    EXPECT_FALSE(em<QLineEdit>(&janela, "edtTituloUSPartesMoles")->isEnabled());
    // This box is saved to a file of its own as RTF, which is why the check below looks for the
    // "{\rtf1" prefix rather than for the plain text.
    janela.RichEdit1->setPlainText(QStringLiteral("Texto pós-laudo"));
    dialogos->responder(Dialogos::mrYes);
    ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    // Reading the section again makes the globals below reflect what was stored, not what the
    // window still holds.
    secao().ler();
    EXPECT_EQ(TituloUSTorax, QStringLiteral("US do Tórax"));
    EXPECT_EQ(TituloUSPartesMoles, QStringLiteral("US de Partes Moles"));
    EXPECT_EQ(IncluirTituloUSPartesMoles, QStringLiteral("false"));
    EXPECT_TRUE(lerArquivo(QStringLiteral("PARMOL.PLD")).startsWith("{\\rtf1"));

    // Reopened while excluded: greyed; the reset puts "indeterminada" into the one-nodule box
    // while a missing key reads "indefinida".
    TFormConfigPartesMoles outra;
    outra.FormShow();
    EXPECT_FALSE(em<QLineEdit>(&outra, "edtTituloUSTorax")->isEnabled());
    // Besides restoring the texts, the reset has to lift the exclusion of the title, or both title
    // fields would stay disabled after the stored "false".
    em<QPushButton>(&outra, "btnResetarConfiguracoes")->click();
    EXPECT_TRUE(em<QLineEdit>(&outra, "edtTituloUSTorax")->isEnabled());
    EXPECT_EQ(em<QLineEdit>(&outra, "edtTituloUSTorax")->text(), QStringLiteral("Ultrassonografia do Tórax"));
    EXPECT_EQ(em<QLineEdit>(&outra, "edtConclusaoPreferidaNoduloEmGeral")->text(),
              QStringLiteral("Nódulo com características inespecíficas ao método (natureza indeterminada)."));
    // The reset's wording belongs to the window; the table's default for a missing key is left as
    // it was.
    EXPECT_EQ(secao().padrao(QStringLiteral("ConclusaoPreferidaNoduloEmGeral")),
              QStringLiteral("Nódulo com características inespecíficas ao método (natureza indefinida)."));
    dialogos->responder(Dialogos::mrYes);
    ASSERT_TRUE(outra.btGravarConfiguracoesClick());
    // Once saved, the reset's text is a stored value like the others and wins over the table's
    // default.
    EXPECT_EQ(ConclusaoPreferidaNoduloEmGeral, QStringLiteral("Nódulo com características inespecíficas ao método (natureza indeterminada)."));
    EXPECT_EQ(TituloUSTorax, QStringLiteral("Ultrassonografia do Tórax"));
}

TEST_F(ConfigPartesMolesTeste, JanelaMostraATabelaInteiraComoFoiConferida)
{
    TFormConfigPartesMoles janela;
    inventario::comparar(Secao_ConfiguracoesPartesMoles(), janela, QStringLiteral("ConfigPartesMoles.txt"));
}
