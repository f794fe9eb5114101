// The inguinal-regions settings: the section "ConfiguracoesRegioes_Inguinais" (keys, defaults and
// order as one table, the order check, the separator), its window (caption, every key shown and
// stored, both titles stored whether or not "Incluir título" is ticked, yet enabled by it; the
// skin box; the reset; the closing text "INGUI.PLD") and its checked-in inventory.

#include "AmbienteDeFormularios.h"
#include "IniFile.h"
#include "InventarioDeConfiguracoes.h"
#include "Localizar.h"

#include "RegInguinais/ConfigRegInguinais.h"
#include "RegInguinais/Form_RegInguinais.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

// The template argument ties the inherited helpers, secao() among them, to this one section, so
// the tests need no set-up of their own.
class ConfigRegInguinaisTeste : public AmbienteDaSecao<Secao_ConfiguracoesRegioes_Inguinais>
{
};

TEST_F(ConfigRegInguinaisTeste, ChavesPadroesEOrdem)
{
    // The %1 in the four conclusions takes the side: a two-sided report turns "Hérnia inguinal
    // %1." into "Hérnia inguinal à esquerda.", while a one-side report ends up with "Hérnia
    // inguinal.".
    conferirChavesEPadroes({
        {"Conclusao_Preferida_para_Hernia_de_Spiegel", "Sinais compatíveis com hérnia de Spiegel %1."},
        {"Conclusao_Preferida_para_Hernia_Inguinal_Direta", "Hérnia inguinal %1, provavelmente direta."},
        {"Conclusao_Preferida_para_Hernia_Inguinal_Indireta", "Hérnia inguinal %1, provavelmente indireta."},
        {"Conclusao_Preferida_para_Hernia_Inguinal_Nao_Especificada", "Hérnia inguinal %1."},
        {"TituloUSRegioes_Inguinais", "Ultrassonografia de Regiões Inguinais"},
        {"TituloUSRegiao_Inguinal", "Ultrassonografia da Região Inguinal"},
        {"IncluirTituloUSRegioes_Inguinais", "true"},
        {"ConclusaoPreferidaRegioes_InguinaisNormal", "Exame sem anormalidades detectáveis pelo método."},
        {"SaltarLinhasRegioes_Inguinais", "true"},
        {"FraseDemaisAchadosNormaisRegioes_Inguinais", "Restante do exame sem anormalidades detectáveis pelo método."},
        {"RegInguinaisCitarPeleNormal", "true"},
        {"Ordem_dos_Paragrafos_USRegioes_Inguinais",
         "pele_e_subcutâneo*hérnias_não_especificadas*hérnias_indiretas*hérnias_diretas*hérnias_de_Spiegel*ausência_de_hérnias*linfonodomegalias"},
    });
    EXPECT_EQ(secao().secao(), QStringLiteral("ConfiguracoesRegioes_Inguinais"));

    TFormRegInguinais form;
    // The separator follows SaltarLinhasRegioes_Inguinais, whose default "true" gives two \par,
    // that is, a blank line between paragraphs.
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par\\par "));
    // Holds the same seven names as the default, with "linfonodomegalias" moved from last to
    // first: complete, so it passes the order check, yet different, so it cannot be mistaken for
    // the default.
    const QString trocada = QStringLiteral(
        "linfonodomegalias*pele_e_subcutâneo*hérnias_não_especificadas*hérnias_indiretas*hérnias_diretas*hérnias_de_Spiegel*ausência_de_hérnias");
    // Writes straight to the file, past the section and the form. When the ASSERT fails it leaves
    // only the lambda; the test goes on, already marked as failed.
    const auto gravarNoIni = [](const QString &chave, const QString &valor) {
        TIniFile arquivo(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
        arquivo.WriteString(QStringLiteral("ConfiguracoesRegioes_Inguinais"), chave, valor);
        ASSERT_TRUE(arquivo.UpdateFile());
    };
    gravarNoIni(QStringLiteral("Ordem_dos_Paragrafos_USRegioes_Inguinais"), trocada);
    // The case of the value matters: "TRUE" does not count as "true", so the separator drops to a
    // single \par.
    gravarNoIni(QStringLiteral("SaltarLinhasRegioes_Inguinais"), QStringLiteral("TRUE"));
    form.Le_Configuracoes_do_Arquivo_INI();
    EXPECT_EQ(Ordem_dos_Paragrafos_USRegioes_Inguinais, trocada);
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par "));
    // An order without "ausência_de_hérnias" is the default.
    gravarNoIni(QStringLiteral("Ordem_dos_Paragrafos_USRegioes_Inguinais"),
                QStringLiteral("pele_e_subcutâneo*hérnias_não_especificadas*hérnias_indiretas*hérnias_diretas*hérnias_de_Spiegel*linfonodomegalias"));
    form.Le_Configuracoes_do_Arquivo_INI();
    // The global held trocada before this read, so the match shows that a rejected order is
    // replaced by the default instead of leaving the last accepted one in place.
    EXPECT_EQ(Ordem_dos_Paragrafos_USRegioes_Inguinais, Ordem_Padrao_dos_Paragrafos_USRegioes_Inguinais());
}

TEST_F(ConfigRegInguinaisTeste, JanelaMostraEGuardaCadaChave)
{
    // Both defaults are "true", so starting from "false" proves that the window shows the current
    // values and not its initial state.
    RegInguinaisCitarPeleNormal = QStringLiteral("false");
    SaltarLinhasRegioes_Inguinais = QStringLiteral("false");
    TFormConfigRegInguinais janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Velmora - Configurações US de Regiões Inguinais"));
    EXPECT_NE(em<QPushButton>(&janela, "btGravarConfiguracoes"), nullptr);
    EXPECT_NE(em<QPushButton>(&janela, "btResetarConfiguracoes"), nullptr);
    janela.FormShow();
    // Filling the controls from the settings must not count as an edit by the user.
    EXPECT_FALSE(janela.Configuracoes_foram_alteradas);
    EXPECT_FALSE(em<QCheckBox>(&janela, "chbRegInguinaisCitarPeleNormal")->isChecked());
    EXPECT_TRUE(em<QRadioButton>(&janela, "rbConfigGeraisNaoSaltarLinhas")->isChecked());
    // Both titles are stored as typed even with the title excluded, which disables their boxes.
    em<QLineEdit>(&janela, "edtTituloBilateral")->setText(QStringLiteral("US das virilhas"));
    em<QLineEdit>(&janela, "edtTituloUnilateral")->setText(QStringLiteral("US da virilha"));
    em<QCheckBox>(&janela, "cbIncluirTitulo")->setChecked(false);
    EXPECT_FALSE(em<QLineEdit>(&janela, "edtTituloBilateral")->isEnabled());
    EXPECT_FALSE(em<QLineEdit>(&janela, "edtTituloUnilateral")->isEnabled());
    em<QCheckBox>(&janela, "chbRegInguinaisCitarPeleNormal")->setChecked(true);
    em<QLineEdit>(&janela, "edtConclusao_Preferida_Hernia_de_Spiegel")->setText(QStringLiteral("Spiegel %1."));
    janela.RichEdit1->setPlainText(QStringLiteral("Texto pós-laudo inguinal"));
    // The answer has to be in place before the click, because the question comes up while the
    // click handler is still running.
    dialogos->responder(Dialogos::mrYes);
    ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    // Loading the section again makes the expectations below check what was stored, not what was
    // left in memory.
    secao().ler();
    EXPECT_EQ(TituloUSRegioes_Inguinais, QStringLiteral("US das virilhas"));
    EXPECT_EQ(TituloUSRegiao_Inguinal, QStringLiteral("US da virilha"));
    EXPECT_EQ(IncluirTituloUSRegioes_Inguinais, QStringLiteral("false"));
    EXPECT_EQ(RegInguinaisCitarPeleNormal, QStringLiteral("true"));
    EXPECT_EQ(Conclusao_Preferida_para_Hernia_de_Spiegel, QStringLiteral("Spiegel %1."));
    // Nothing above touched the line-spacing choice, so this checks that saving keeps the value
    // the window was opened with.
    EXPECT_EQ(SaltarLinhasRegioes_Inguinais, QStringLiteral("false"));
}

// The reset's values (what it writes, and only on "Sim": ContratoDaJanelaDeConfiguracoes.h).
TEST_F(ConfigRegInguinaisTeste, ReinicioMostraOsPadroes)
{
    // Starts away from the default "true"; otherwise the box would already be ticked and the reset
    // would have nothing to show.
    RegInguinaisCitarPeleNormal = QStringLiteral("false");
    TFormConfigRegInguinais janela;
    resetMostra(janela, "btResetarConfiguracoes", {"chbRegInguinaisCitarPeleNormal"}, {},
                {{"edtConclusao_Preferida_Hernia_Inguinal_Nao_Especificada", "Hérnia inguinal %1."}});
}

TEST_F(ConfigRegInguinaisTeste, JanelaMostraATabelaInteiraComoFoiConferida)
{
    TFormConfigRegInguinais janela;
    // Compares both the section and the window with the checked-in list, so a new key or control
    // has to be entered there too.
    inventario::comparar(Secao_ConfiguracoesRegioes_Inguinais(), janela, QStringLiteral("ConfigRegInguinais.txt"));
}
