// The ankle and foot settings: the section "ConfiguracoesTornozelos" (its keys and
// defaults as one table, the reader's checks and the separator) and its window (every key shown
// and stored, the title rule with the include box that enables the ankle title alone, the inverted
// "NÃO CONCLUIR O EXAME" and the conclusion boxes it disables, the reset's values). A failed
// write, the reset's save and the save that makes the form read its section again:
// ContratoDaJanelaDeConfiguracoes.h.

#include "AmbienteDeFormularios.h"
#include "IniFile.h"
#include "Localizar.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "Tornozelo/ConfigTornozelos.h"
#include "Tornozelo/Form_Tornozelo.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

class ConfigTornozelosTeste : public AmbienteDaSecao<Secao_ConfiguracoesTornozelos>
{
};

TEST_F(ConfigTornozelosTeste, ChavesEPadroesNaOrdemDeGravacao)
{
    conferirChavesEPadroes({
        {"TituloUSTornozelos", "Ultrassonografia do Tornozelo"},
        {"TituloUSTornozelo_e_Pe", "Ultrassonografia do Tornozelo e Pé"},
        {"TituloUSPe", "Ultrassonografia do Pé"},
        {"IncluirTituloUSTornozelos", "true"},
        {"ConclusaoPreferidaTornozeloNormal", "Exame sem anormalidades detectáveis pelo método."},
        {"ExpressaoPreferidaTendinopatia_Tornozelo", "Tendinopatia"},
        {"SaltarLinhasTornozelo", "true"},
        {"FraseDemaisAchadosNormaisTornozelos", "Restante do exame sem anormalidades detectáveis pelo método."},
        {"Conclusao_Preferida_Fasceite_Plantar", "Sinais de fasciíte plantar."},
        {"Conclusao_Preferida_Cisto_Tornozelo", "Cisto sinovial/gangliônico."},
        {"Conclusao_Preferida_Neuroma_de_Morton", "Imagem compatível com neuroma de Morton."},
        {"Conclusao_Preferida_Bursite_Retrocalcaneana", "Bursite retrocalcaniana."},
        {"Ordem_dos_Paragrafos_USTornozelos",
         "derrame_articular*tendões*estruturas_ligamentares*cisto*gordura_de_Kager*bolsas*fáscia_plantar*neuroma_de_Morton"},
        {"USTornozelo_Concluir", "true"},
    });
    EXPECT_EQ(secao().secao(), QStringLiteral("ConfiguracoesTornozelos"));
    // No file: every default, the blank line between paragraphs, no file created.
    TFormTornozelo form;
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par\\par "));
    EXPECT_EQ(TituloUSTornozelo_e_Pe, QStringLiteral("Ultrassonografia do Tornozelo e Pé"));
    EXPECT_EQ(TFormTornozelo::Paragrafos_do_Laudo().size(), 8);
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
}

TEST_F(ConfigTornozelosTeste, LeituraDaSecao)
{
    const QString trocada = QStringLiteral("neuroma_de_Morton*derrame_articular*tendões*estruturas_ligamentares*cisto*gordura_de_Kager*bolsas*"
                                           "fáscia_plantar");
    // clang-format off
    gravarNoIni({{"SaltarLinhasTornozelo", "True"}, {"Ordem_dos_Paragrafos_USTornozelos", trocada}, {"FraseDemaisAchadosNormaisTornozelos", ""},
                 {"ExpressaoPreferidaTendinopatia_Tornozelo", "Tendinite"}});
    // clang-format on
    TFormTornozelo form;
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par "));
    EXPECT_EQ(Ordem_dos_Paragrafos_USTornozelos, trocada);
    EXPECT_EQ(FraseDemaisAchadosNormaisTornozelos, QString());
    EXPECT_EQ(ExpressaoPreferidaTendinopatia_Tornozelo, QStringLiteral("Tendinite"));
    // A name missing, added or misspelt gives the default order; the file keeps what it holds.
    for (const QString &ruim : {QStringLiteral("derrame_articular*tendões*estruturas_ligamentares*cisto*gordura_de_Kager*bolsas*fáscia_plantar"),
                                trocada + QStringLiteral("*nono"),
                                QStringLiteral("derrame_articular*tendoes*estruturas_ligamentares*cisto*gordura_de_Kager*bolsas*fáscia_plantar*"
                                               "neuroma_de_Morton")}) {
        gravarNoIni({{"Ordem_dos_Paragrafos_USTornozelos", ruim}});
        form.Le_Configuracoes_do_Arquivo_INI();
        EXPECT_EQ(Ordem_dos_Paragrafos_USTornozelos, Ordem_Padrao_dos_Paragrafos_USTornozelos());
        EXPECT_TRUE(ini().contains(ruim));
    }
}

TEST_F(ConfigTornozelosTeste, JanelaMostraEGuardaCadaChave)
{
    TituloUSTornozelos = QStringLiteral("Tornozelo guardado");
    TituloUSTornozelo_e_Pe = QStringLiteral("Tornozelo e pé guardado");
    TituloUSPe = QStringLiteral("Pé guardado");
    IncluirTituloUSTornozelos = QStringLiteral("false");
    USTornozelo_Concluir = QStringLiteral("TRUE");
    ExpressaoPreferidaTendinopatia_Tornozelo = QStringLiteral("tendinite");
    SaltarLinhasTornozelo = QStringLiteral("false");
    Ordem_dos_Paragrafos_USTornozelos = QStringLiteral("bolsas*derrame_articular*tendões*estruturas_ligamentares*cisto*gordura_de_Kager*"
                                                       "fáscia_plantar*neuroma_de_Morton");
    TFormConfigTornozelos janela;
    janela.FormShow();
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Velmora - Configurações US dos Tornozelos / Pés"));
    EXPECT_FALSE(janela.Configuracoes_foram_alteradas);
    // Every title box shows its title; with the title excluded only the ankle's is disabled.
    EXPECT_EQ(edicao(&janela, "edtTituloUSTornozelo")->text(), QStringLiteral("Tornozelo guardado"));
    EXPECT_EQ(edicao(&janela, "edtTituloUSPe")->text(), QStringLiteral("Pé guardado"));
    EXPECT_FALSE(em<QCheckBox>(&janela, "cbIncluirTitulo")->isChecked());
    EXPECT_FALSE(edicao(&janela, "edtTituloUSTornozelo")->isEnabled());
    EXPECT_TRUE(edicao(&janela, "edtTituloUSTornozelo_e_Pe")->isEnabled());
    EXPECT_TRUE(edicao(&janela, "edtTituloUSPe")->isEnabled());
    // Not exactly "true": "NÃO CONCLUIR O EXAME" ticked and the conclusion boxes disabled.
    EXPECT_TRUE(em<QCheckBox>(&janela, "chb_Nao_Concluir")->isChecked());
    EXPECT_EQ(em<QCheckBox>(&janela, "chb_Nao_Concluir")->text(), QStringLiteral("NÃO CONCLUIR O EXAME"));
    EXPECT_TRUE(conclusoesHabilitadas(janela, false));
    // A value neither radio writes exactly selects the second.
    EXPECT_TRUE(em<QRadioButton>(&janela, "rbTendinite")->isChecked());
    EXPECT_TRUE(em<QRadioButton>(&janela, "rbConfigGeraisNaoSaltarLinhas")->isChecked());

    // Titles typed while excluded are not stored; disabled conclusion boxes are.
    edicao(&janela, "edtTituloUSPe")->setText(QStringLiteral("mudado"));
    edicao(&janela, "edtConclusao_Preferida_Neuroma_de_Morton")->setText(QStringLiteral("Neuroma \"de\" Morton."));
    EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
    dialogos->responder(ID_SIM);
    janela.RichEdit1->setPlainText(QStringLiteral("Texto pós-laudo do tornozelo"));
    ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    EXPECT_EQ(TituloUSPe, QStringLiteral("Pé guardado"));
    EXPECT_EQ(Conclusao_Preferida_Neuroma_de_Morton, QStringLiteral("Neuroma \"de\" Morton."));
    EXPECT_EQ(USTornozelo_Concluir, QStringLiteral("false"));
    EXPECT_EQ(ExpressaoPreferidaTendinopatia_Tornozelo, QStringLiteral("Tendinite"));
    EXPECT_TRUE(lerArquivo(QStringLiteral("TORNO.PLD")).startsWith("{\\rtf1"));
    const QString texto = ini();
    EXPECT_TRUE(texto.contains(QStringLiteral("USTornozelo_Concluir=false\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("TituloUSPe=Pé guardado\r\n")));

    // Ticking "Incluir título" enables the ankle title and stores all three as shown.
    TFormConfigTornozelos outra;
    outra.FormShow();
    em<QCheckBox>(&outra, "cbIncluirTitulo")->setChecked(true);
    EXPECT_TRUE(edicao(&outra, "edtTituloUSTornozelo")->isEnabled());
    em<QCheckBox>(&outra, "chb_Nao_Concluir")->setChecked(false);
    EXPECT_TRUE(edicao(&outra, "edtConclusaoPreferidaExameNormal")->isEnabled());
    edicao(&outra, "edtTituloUSPe")->setText(QStringLiteral("US do pé, agora"));
    dialogos->responder(ID_SIM);
    ASSERT_TRUE(outra.btGravarConfiguracoesClick());
    EXPECT_EQ(TituloUSPe, QStringLiteral("US do pé, agora"));
    EXPECT_EQ(TituloUSTornozelos, QStringLiteral("Tornozelo guardado"));
    EXPECT_EQ(IncluirTituloUSTornozelos, QStringLiteral("true"));
    EXPECT_EQ(USTornozelo_Concluir, QStringLiteral("true"));
}

// The reset's values (what it writes, and only on "Sim": ContratoDaJanelaDeConfiguracoes.h).
TEST_F(ConfigTornozelosTeste, ReinicioMostraOsPadroes)
{
    IncluirTituloUSTornozelos = QStringLiteral("false");
    USTornozelo_Concluir = QStringLiteral("false");
    Conclusao_Preferida_Fasceite_Plantar = QStringLiteral("outra");
    TFormConfigTornozelos janela;
    // clang-format off
    resetMostra(janela, "btResetarConfiguracoes", {"cbIncluirTitulo", "rbTendinopatia", "rbConfigGeraisSaltarLinhas"},
                {"chb_Nao_Concluir"}, {{"edtConclusao_Preferida_Fasceite_Plantar", "Sinais de fasciíte plantar."}});
    // clang-format on
    EXPECT_TRUE(edicao(&janela, "edtConclusao_Preferida_Fasceite_Plantar")->isEnabled());
}
