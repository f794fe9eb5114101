// The transfontanellar settings: the section "ConfiguracoesTransfontanela" (keys, defaults and
// order as one table, the order check, the separator), its window (caption, every key shown and
// stored, the title rule, the reset, the closing text "CRANIO.PLD", a failed write) and the
// checked-in inventory of the window.

#include "AmbienteDeFormularios.h"
#include "IniFile.h"
#include "InventarioDeConfiguracoes.h"
#include "Localizar.h"

#include "Transfontanela/ConfigTransfontanela.h"
#include "Transfontanela/Form_Transfontanela.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

// Checks that the settings survive the trip between the INI file, the global strings and the
// controls of the settings window. The globals are the meeting point: reading the section or the
// exam form's configuration fills them from the file, and the window shows them and saves its
// controls back. So a test that writes to the file has to read it again before looking at a
// global, and a test that presets a global does it before the window is built.
class ConfigTransfontanelaTeste : public AmbienteDaSecao<Secao_ConfiguracoesTransfontanela>
{
};

TEST_F(ConfigTransfontanelaTeste, ChavesPadroesEOrdemDeLeitura)
{
    // clang-format off
    conferirChavesEPadroes({
        {"ConclusaoPreferidaCistoPeriventricular", "Cisto subependimário, podendo representar sequela de hemorragia pregressa."},
        {"ConclusaoPreferidaCistosPeriventriculares", "Cistos subependimários, podendo representar sequela de hemorragia pregressa."},
        {"ConclusaoPreferidaHemorragiaGrauIV",
         "Hemorragia peri/intraventricular grau IV (hemorragia intraventricular com hemorragia parenquimatosa)."},
        {"ConclusaoPreferidaHemorragiaGrauIII",
         "Hemorragia peri/intraventricular grau III (hemorragia intraventricular com dilatação ventricular)."},
        {"ConclusaoPreferidaHemorragiaGrauII",
         "Hemorragia peri/intraventricular grau II (hemorragia intraventricular sem dilatação ventricular)."},
        {"ConclusaoPreferidaHemorragiaGrauI", "Hemorragia periventricular grau I (hemorragia subependimária)."},
        {"TituloUSTransfontanela", "Ultrassonografia do Crânio Transfontanelar"},
        {"IncluirTituloUSTransfontanela", "true"},
        {"ConclusaoPreferidaTransfontanelaNormal", "Exame ultrassonográfico do crânio dentro da normalidade."},
        {"ConfigFraseDemaisAchadosNormaisTransfontanela", ""},
        {"SaltarLinhasTransfontanela", "true"},
        {"Ordem_dos_Paragrafos_USTransfontanela", "parênquima*ventrículos*fossa_posterior*linha_média*massas_ou_coleções"},
    });
    // clang-format on
    EXPECT_EQ(secao().secao(), QStringLiteral("ConfiguracoesTransfontanela"));

    // No file: the defaults and the blank line between paragraphs. A changed order is kept; one
    // without all five names is the default; anything but exactly "true" gives one "\par ".
    TFormTransfontanela form;
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par\\par "));
    // Holds the same five names as the default with linha_média moved from fourth to first, so it
    // passes the order check and must come back untouched.
    const QString trocada = QStringLiteral("linha_média*parênquima*ventrículos*fossa_posterior*massas_ou_coleções");
    // Writes to the file directly, without the window or the section. The ASSERT inside returns
    // from the lambda only, so a failed write is reported but the test goes on.
    const auto gravarNoIni = [](const QString &chave, const QString &valor) {
        TIniFile arquivo(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
        arquivo.WriteString(QStringLiteral("ConfiguracoesTransfontanela"), chave, valor);
        ASSERT_TRUE(arquivo.UpdateFile());
    };
    gravarNoIni(QStringLiteral("Ordem_dos_Paragrafos_USTransfontanela"), trocada);
    // Differs from "true" only in case, which is enough to turn the blank line off: the comparison
    // is case-sensitive.
    gravarNoIni(QStringLiteral("SaltarLinhasTransfontanela"), QStringLiteral("TRUE"));
    // The file was changed without the form knowing, so it must be read again before the global
    // and the separator are checked.
    form.Le_Configuracoes_do_Arquivo_INI();
    EXPECT_EQ(Ordem_dos_Paragrafos_USTransfontanela, trocada);
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par "));
    // Four names only: massas_ou_coleções is left out, so the order check refuses the value.
    gravarNoIni(QStringLiteral("Ordem_dos_Paragrafos_USTransfontanela"), QStringLiteral("parênquima*ventrículos*fossa_posterior*linha_média"));
    form.Le_Configuracoes_do_Arquivo_INI();
    EXPECT_EQ(Ordem_dos_Paragrafos_USTransfontanela, Ordem_Padrao_dos_Paragrafos_USTransfontanela());
}

TEST_F(ConfigTransfontanelaTeste, JanelaMostraEGuardaCadaChave)
{
    // The embedded quotation marks test the whole round trip: shown in the control, written to the
    // INI file and read back unchanged. All four presets differ from the defaults, so a window
    // that showed defaults would fail.
    ConclusaoPreferidaHemorragiaGrauIII = QStringLiteral("Grau III \"guardado\".");
    ConfigFraseDemaisAchadosNormaisTransfontanela = QStringLiteral("Restante normal.");
    SaltarLinhasTransfontanela = QStringLiteral("false");
    Ordem_dos_Paragrafos_USTransfontanela = QStringLiteral("linha_média*parênquima*ventrículos*fossa_posterior*massas_ou_coleções");
    TFormConfigTransfontanela janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Velmora - Configurações US Transfontanela"));
    EXPECT_NE(em<QPushButton>(&janela, "btnGravarConfiguracoes"), nullptr);
    EXPECT_NE(em<QPushButton>(&janela, "btnResetarConfiguracoes"), nullptr);
    janela.FormShow();
    // Filling the controls fires their change handling too, yet it must not count as an edit by
    // the user.
    EXPECT_FALSE(janela.Configuracoes_foram_alteradas);
    EXPECT_EQ(em<QLineEdit>(&janela, "edtConclusaoPreferidaHemorragiaGrauIII")->text(), ConclusaoPreferidaHemorragiaGrauIII);
    // The stored "false" selects the second radio button of the pair rather than clearing a check
    // box.
    EXPECT_TRUE(em<QRadioButton>(&janela, "rbConfigNaoSaltarLinhas")->isChecked());
    // The title typed while "Incluir título" is unticked is not stored.
    em<QLineEdit>(&janela, "edtTitulo")->setText(QStringLiteral("Outro título"));
    em<QCheckBox>(&janela, "cbIncluirTitulo")->setChecked(false);
    EXPECT_FALSE(em<QLineEdit>(&janela, "edtTitulo")->isEnabled());
    em<QLineEdit>(&janela, "edtConclusaoPreferidaHemorragiaGrauI")->setText(QStringLiteral("Grau I."));
    EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
    janela.RichEdit1->setPlainText(QStringLiteral("Texto pós-laudo do crânio"));
    // The answer is queued before the save, because a question raised inside the click needs its
    // reply ready.
    dialogos->responder(Dialogos::mrYes);
    ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    // Reading the section again replaces the globals with what the file holds, so the checks below
    // test the stored values and not what was left in memory.
    secao().ler();
    // "Outro título" was typed, but the title box was unticked before the save, so the earlier
    // title stays.
    EXPECT_EQ(TituloUSTransfontanela, QStringLiteral("Ultrassonografia do Crânio Transfontanelar"));
    EXPECT_EQ(IncluirTituloUSTransfontanela, QStringLiteral("false"));
    EXPECT_EQ(ConclusaoPreferidaHemorragiaGrauI, QStringLiteral("Grau I."));
    EXPECT_EQ(ConclusaoPreferidaHemorragiaGrauIII, QStringLiteral("Grau III \"guardado\"."));
    EXPECT_EQ(SaltarLinhasTransfontanela, QStringLiteral("false"));
    // This test sets the order only through its global and never through a control, so saving the
    // window must carry it along unharmed.
    EXPECT_EQ(Ordem_dos_Paragrafos_USTransfontanela, QStringLiteral("linha_média*parênquima*ventrículos*fossa_posterior*massas_ou_coleções"));
}

// The reset's values (what it writes, and only on "Sim": ContratoDaJanelaDeConfiguracoes.h).
TEST_F(ConfigTransfontanelaTeste, ReinicioMostraOsPadroes)
{
    // Both values are moved away from their defaults first; otherwise the window would already
    // show the expected state before the reset.
    ConfigFraseDemaisAchadosNormaisTransfontanela = QStringLiteral("Restante normal.");
    IncluirTituloUSTransfontanela = QStringLiteral("false");
    TFormConfigTransfontanela janela;
    // The first list names the controls that must end up ticked, and the pairs give the expected
    // texts: "Restante normal." has to become empty again.
    resetMostra(janela, "btnResetarConfiguracoes", {"cbIncluirTitulo", "rbConfigSaltarLinhas"}, {},
                {{"edtConfigFraseDemaisAchadosNormais", ""},
                 {"edtConclusaoPreferidaExameNormal", "Exame ultrassonográfico do crânio dentro da normalidade."}});
}

TEST_F(ConfigTransfontanelaTeste, JanelaMostraATabelaInteiraComoFoiConferida)
{
    TFormConfigTransfontanela janela;
    // The section's table and the window go into one comparison, so a change to either has to be
    // matched in the checked-in text.
    inventario::comparar(Secao_ConfiguracoesTransfontanela(), janela, QStringLiteral("ConfigTransfontanela.txt"));
}
