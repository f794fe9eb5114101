// The shoulder settings: the section "ConfiguracoesOmbros" (its keys, their defaults and
// write order, the order check and the separator) and its window (show rules, the inverted
// "NÃO CONCLUIR O EXAME" with the conclusions it turns off, the title stored only while
// included, the noun, the reset's values). A failed write, the reset's save and the save that
// clears the applied flag: ContratoDaJanelaDeConfiguracoes.h.

#include "AmbienteDeFormularios.h"
#include "IniFile.h"
#include "InventarioDeConfiguracoes.h"
#include "Localizar.h"
#include "Ombros/ConfigOmbros.h"
#include "Ombros/Form_Ombros.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

// The body is empty because the base, given the section type, brings the helpers. GoogleTest
// builds a new fixture object for each TEST_F, so a test sets the values it depends on by itself.
class ConfigOmbrosTeste : public AmbienteDaSecao<Secao_ConfiguracoesOmbros>
{
};

TEST_F(ConfigOmbrosTeste, ChavesEPadroesNaOrdemDeGravacao)
{
    // The list follows the order in which the keys are written, so moving a key breaks the test
    // even if its default stays. The %1 in the atrophy text is where the report puts the muscle
    // names, as in "Sinais de atrofia muscular do supraespinhal."
    conferirChavesEPadroes({
        {"Conclusao_Preferida_Ombro_Tenossinovite_da_cabeca_longa_do_biceps", "Tenossinovite da cabeça longa do bíceps braquial."},
        {"Conclusao_Preferida_Ombro_Atrofia_Muscular", "Sinais de atrofia muscular do %1."},
        {"TituloUSOmbros", "Ultrassonografia do Ombro"},
        {"USOmbro_Concluir", "true"},
        {"IncluirTituloUSOmbros", "true"},
        {"ConclusaoPreferidaExameNormal_Ombro", "Exame sem anormalidades detectáveis pelo método."},
        {"ConclusaoPreferidaBursite_Ombro", "Sinais de bursite subacromial-subdeltoidea."},
        {"ExpressaoPreferidaTendinopatia_Ombro", "Tendinopatia"},
        {"SaltarLinhasOmbro", "true"},
        {"FraseDemaisAchadosNormaisOmbros", "Restante do exame sem anormalidades detectáveis pelo método."},
        {"ConclusaoPreferidaOsteoartroseAcromioClavicular", "Sinais de osteoartrose acromioclavicular."},
        {"ConclusaoPreferidaLiqNaBainhaDoBiceps", "Líquido na bainha do tendão da cabeça longa do bíceps braquial."},
        {"Ordem_dos_Paragrafos_USOmbros",
         "tendões*líquido_peritendíneo*bursa_subacromial_subdeltoidea*articulação_acromioclavicular*ventres_musculares"},
    });
    // No file: every default, a blank line between paragraphs, and no file made.
    TFormOmbros form;
    // The first \par ends the paragraph and the second leaves the blank line; the pair goes with
    // SaltarLinhasOmbro at "true".
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par\\par "));
    EXPECT_EQ(USOmbro_Concluir, QStringLiteral("true"));
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
}

TEST_F(ConfigOmbrosTeste, LeituraDaSecao)
{
    // The same five names as the default, with ventres_musculares moved from last to first:
    // another order, but still a complete one, so the reading must keep it.
    const QString trocada =
        QStringLiteral("ventres_musculares*tendões*líquido_peritendíneo*bursa_subacromial_subdeltoidea*articulação_acromioclavicular");
    // The capital T matters: "True" is not the exact "true", so the separator expected below is a
    // single \par.
    gravarNoIni({{"SaltarLinhasOmbro", "True"}, {"Ordem_dos_Paragrafos_USOmbros", trocada}, {"ExpressaoPreferidaTendinopatia_Ombro", "Tendinite"}});
    TFormOmbros form;
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par "));
    EXPECT_EQ(Ordem_dos_Paragrafos_USOmbros, trocada);
    EXPECT_EQ(ExpressaoPreferidaTendinopatia_Ombro, QStringLiteral("Tendinite"));
    // Three ways for an order to be wrong: four names, six names, and five names with "tendoes"
    // lacking its tilde. Nothing is repaired in part; the whole default order comes back.
    for (const QString &ruim : {QStringLiteral("tendões*líquido_peritendíneo*bursa_subacromial_subdeltoidea*articulação_acromioclavicular"),
                                trocada + QStringLiteral("*sexto"),
                                QStringLiteral("tendoes*líquido_peritendíneo*bursa_subacromial_subdeltoidea*"
                                               "articulação_acromioclavicular*ventres_musculares")}) {
        gravarNoIni({{"Ordem_dos_Paragrafos_USOmbros", ruim}});
        // The form already exists, so the new value needs an explicit reading. In the first round
        // the order still holds trocada, which shows that a bad value replaces the earlier one
        // instead of leaving it in place.
        form.Le_Configuracoes_do_Arquivo_INI();
        EXPECT_EQ(Ordem_dos_Paragrafos_USOmbros, Ordem_Padrao_dos_Paragrafos_USOmbros());
    }
}

TEST_F(ConfigOmbrosTeste, JanelaMostraComoGuardadoEGravaNaOrdem)
{
    // A row gives the stored switch, whether the inverted box must show ticked, the stored noun,
    // the radio it selects and the noun after saving. The last row shows that both readings are
    // exact: "TRUE" counts as not concluding and "tendinopatia" selects rbTendinite, so saving
    // turns them into "false" and "Tendinite".
    const struct {
        const char *concluir;
        bool naoConcluir;
        const char *expressao;
        const char *radio;
        const char *gravada;
    } casos[] = {
        {"true", false, "Tendinopatia", "rbTendinopatia", "Tendinopatia"},
        {"", true, "Tendinite", "rbTendinite", "Tendinite"},
        {"TRUE", true, "tendinopatia", "rbTendinite", "Tendinite"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.expressao);
        USOmbro_Concluir = QString::fromUtf8(c.concluir);
        ExpressaoPreferidaTendinopatia_Ombro = QString::fromUtf8(c.expressao);
        TFormConfigOmbros janela;
        mostraNaoConcluir(janela, c.naoConcluir);
        EXPECT_TRUE(em<QRadioButton>(&janela, c.radio)->isChecked());
        gravarComSim(janela);
        EXPECT_EQ(ExpressaoPreferidaTendinopatia_Ombro, QString::fromUtf8(c.gravada));
        EXPECT_EQ(USOmbro_Concluir, c.naoConcluir ? QStringLiteral("false") : QStringLiteral("true"));
    }
    // Ticking "NÃO CONCLUIR O EXAME" turns the conclusions off, whose texts are still saved.
    TFormConfigOmbros janela;
    naoConcluirDesligaAsConclusoes(janela, "edtConclusaoPreferidaBursite", QStringLiteral("Bursite."));
    dialogos->responder(Dialogos::mrYes);
    // An assertion that stops the test, since the two values below mean nothing if the save did
    // not go through. The "Sim" has to be queued before this click, which asks for it.
    ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    EXPECT_EQ(ConclusaoPreferidaBursite_Ombro, QStringLiteral("Bursite."));
    EXPECT_EQ(USOmbro_Concluir, QStringLiteral("false"));
}

TEST_F(ConfigOmbrosTeste, TituloSoGuardadoQuandoIncluidoEReinicio)
{
    // Both texts differ from their defaults, so keeping them can't be mistaken for falling back to
    // a default.
    TituloUSOmbros = QStringLiteral("Ombro guardado");
    Conclusao_Preferida_Ombro_Atrofia_Muscular = QStringLiteral("Atrofia do %1.");
    TFormConfigOmbros janela;
    tituloDesmarcadoNaoSeGrava(janela, "cbIncluirTituloUSOmbros", "edtTituloUSOmbros");
    EXPECT_EQ(TituloUSOmbros, QStringLiteral("Ombro guardado"));
    EXPECT_EQ(IncluirTituloUSOmbros, QStringLiteral("false"));
    EXPECT_EQ(Conclusao_Preferida_Ombro_Atrofia_Muscular, QStringLiteral("Atrofia do %1."));

    // The reset shows the defaults (what it writes, and only on "Sim": ContratoDaJanelaDeConfiguracoes.h).
    USOmbro_Concluir = QStringLiteral("false");
    // Moved off its default, like the switch and the noun beside it, so that the reset has
    // something to undo.
    SaltarLinhasOmbro = QStringLiteral("false");
    ExpressaoPreferidaTendinopatia_Ombro = QStringLiteral("Tendinite");
    TFormConfigOmbros outra;
    // clang-format off
    resetMostra(outra, "btResetarConfiguracoesOmbros", {"cbIncluirTituloUSOmbros", "rbTendinopatia", "rbConfigGeraisSaltarLinhas"},
                {"chb_Nao_Concluir"},
                {{"edtTituloUSOmbros", "Ultrassonografia do Ombro"},
                 {"edtConclusao_Preferida_Ombro_Atrofia_Muscular", "Sinais de atrofia muscular do %1."}});
    // clang-format on
    EXPECT_TRUE(conclusoesHabilitadas(outra, true));
}

TEST_F(ConfigOmbrosTeste, JanelaMostraATabelaInteiraComoFoiConferida)
{
    TFormConfigOmbros janela;
    // The window is compared whole with the inventory kept under this name, so a changed control
    // or default has to be changed there too.
    inventario::comparar(secao(), janela, QStringLiteral("ConfigOmbros.txt"));
}
