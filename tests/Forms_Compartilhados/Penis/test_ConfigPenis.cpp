// The penis settings: the section "ConfiguracoesPenis" (keys and defaults in the order the window
// writes and the form reads them, the order check, the separator), its window (caption,
// buttons, every key shown and stored, the rule that both titles are stored only while "Incluir
// título" is ticked, the reset, the closing text "PENIS.PLD") and its checked-in inventory.

#include "AmbienteDeFormularios.h"
#include "IniFile.h"
#include "InventarioDeConfiguracoes.h"
#include "Localizar.h"
#include "Penis/ConfigPenis.h"
#include "Penis/Form_Penis.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

class ConfigPenisTeste : public AmbienteDaSecao<Secao_ConfiguracoesPenis>
{
};

// Checks the key list first, then sends values through the real INI file: each one is written
// there, read by the form, and checked in its global variable or in the separator the form builds
// from it.
TEST_F(ConfigPenisTeste, ChavesPadroesEOrdens)
{
    conferirChavesEPadroes({
        {"TituloUSPenis", "Ultrassonografia de Pênis"},
        {"TituloUSDopplerPenis", "Ultrassonografia de Pênis com Doppler"},
        {"IncluirTituloUSPenis", "true"},
        {"ConclusaoPreferidaPenisNormal", "Exame ultrassonográfico do pênis dentro dos padrões da normalidade."},
        {"ConclusaoPreferidaDopplerDePenisNormal", "Estudo do pênis com Doppler dentro dos padrões da normalidade."},
        {"ConfigFraseDemaisAchadosNormaisPenis", "Restante do exame sem particularidades."},
        {"NaoCitarCalibreArtCavernosas", "true"},
        {"NaoCitarIRArtCavernosas", "true"},
        {"NaoExibirTabelaDopplerPeniano", "true"},
        {"SaltarLinhasPenis", "true"},
        {"PenisFarmacoUtilizado", "Prostaglandina E"},
        {"ConclusaoPreferidaPeyronie", "Sinais compatíveis com Doença de Peyronie."},
        {"Ordem_dos_Paragrafos_USPenis",
         "frase_de_introdução_do_Doppler*frase_estruturas_descritas*calcificações_arteriais*túnica_albugínea*achados_do_Doppler"},
    });
    EXPECT_EQ(secao().secao(), QStringLiteral("ConfiguracoesPenis"));

    TFormPenis form;
    // SaltarLinhasPenis is still "true" here, so two paragraph marks leave a blank line between
    // paragraphs. The final space ends the RTF control word; without it, letters that follow would
    // be read as part of its name.
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par\\par "));
    // The same five names as the default with the last one moved to the front: a reordering that
    // misses none, so the form has to accept it.
    const QString trocada = QStringLiteral("achados_do_Doppler*frase_de_introdução_do_Doppler*frase_estruturas_descritas*calcificações_arteriais*"
                                           "túnica_albugínea");
    // Writes through a separate TIniFile and leaves the globals alone, so a new value can reach
    // them only when the form reads the file.
    const auto gravarNoIni = [](const QString &chave, const QString &valor) {
        TIniFile arquivo(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
        arquivo.WriteString(QStringLiteral("ConfiguracoesPenis"), chave, valor);
        ASSERT_TRUE(arquivo.UpdateFile());
    };
    gravarNoIni(QStringLiteral("Ordem_dos_Paragrafos_USPenis"), trocada);
    // The comparison is exact: "TRUE" does not count as "true", and the separator drops to a
    // single paragraph mark.
    gravarNoIni(QStringLiteral("SaltarLinhasPenis"), QStringLiteral("TRUE"));
    form.Le_Configuracoes_do_Arquivo_INI();
    EXPECT_EQ(Ordem_dos_Paragrafos_USPenis, trocada);
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par "));
    // Only two of the five names, so the order is refused and the default comes back. The global
    // still holds the earlier valid order at this point, so the check also shows that a refused
    // order does not leave the old one in place.
    gravarNoIni(QStringLiteral("Ordem_dos_Paragrafos_USPenis"), QStringLiteral("frase_estruturas_descritas*achados_do_Doppler"));
    form.Le_Configuracoes_do_Arquivo_INI();
    EXPECT_EQ(Ordem_dos_Paragrafos_USPenis, Ordem_Padrao_dos_Paragrafos_USPenis());
}

TEST_F(ConfigPenisTeste, JanelaMostraEGuardaCadaChave)
{
    // These three differ from the defaults, so the checks below can tell a window filled from the
    // globals from one that merely shows defaults.
    NaoExibirTabelaDopplerPeniano = QStringLiteral("false");
    PenisFarmacoUtilizado = QStringLiteral("Papaverina");
    SaltarLinhasPenis = QStringLiteral("false");
    TFormConfigPenis janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Velmora - Configurações US de Pênis"));
    EXPECT_NE(em<QPushButton>(&janela, "btnGravarConfiguracoes"), nullptr);
    EXPECT_NE(em<QPushButton>(&janela, "btnResetarConfiguracoes"), nullptr);
    janela.FormShow();
    // Filling the controls changes them too, and that must not count as an edit by the user.
    EXPECT_FALSE(janela.Configuracoes_foram_alteradas);
    EXPECT_FALSE(em<QCheckBox>(&janela, "chbNaoExibirTabelaDopplerPeniano")->isChecked());
    EXPECT_TRUE(em<QCheckBox>(&janela, "chbNaoCitarCalibreArtCavernosas")->isChecked());
    EXPECT_EQ(em<QLineEdit>(&janela, "edtPenisFarmacoUtilizado")->text(), QStringLiteral("Papaverina"));
    EXPECT_TRUE(em<QRadioButton>(&janela, "rbConfigNaoSaltarLinhas")->isChecked());
    // Both titles typed while "Incluir título" is unticked are not stored.
    em<QLineEdit>(&janela, "edtTitulo")->setText(QStringLiteral("Outro título"));
    em<QLineEdit>(&janela, "edtTituloDoppler")->setText(QStringLiteral("Outro título com Doppler"));
    // The state of this box decides at save time: its own "false" is stored, while the two titles
    // keep their previous values.
    em<QCheckBox>(&janela, "cbIncluirTitulo")->setChecked(false);
    EXPECT_FALSE(em<QLineEdit>(&janela, "edtTitulo")->isEnabled());
    EXPECT_FALSE(em<QLineEdit>(&janela, "edtTituloDoppler")->isEnabled());
    em<QCheckBox>(&janela, "chbNaoCitarIRArtCavernosas")->setChecked(false);
    em<QLineEdit>(&janela, "edtConclusaoPreferidaPeyronie")->setText(QStringLiteral("Peyronie."));
    // setText() and setChecked() emit textChanged and toggled but not textEdited or clicked, so
    // the flag has to follow signals that changes made by code also raise.
    EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
    janela.RichEdit1->setPlainText(QStringLiteral("Texto pós-laudo do pênis"));
    dialogos->responder(Dialogos::mrYes);
    ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    // Reads the section back from the file, so the checks see what was stored and not what the
    // window left in the globals.
    secao().ler();
    EXPECT_EQ(TituloUSPenis, QStringLiteral("Ultrassonografia de Pênis"));
    EXPECT_EQ(TituloUSDopplerPenis, QStringLiteral("Ultrassonografia de Pênis com Doppler"));
    EXPECT_EQ(IncluirTituloUSPenis, QStringLiteral("false"));
    EXPECT_EQ(NaoCitarIRArtCavernosas, QStringLiteral("false"));
    EXPECT_EQ(NaoExibirTabelaDopplerPeniano, QStringLiteral("false"));
    EXPECT_EQ(ConclusaoPreferidaPeyronie, QStringLiteral("Peyronie."));
    EXPECT_EQ(PenisFarmacoUtilizado, QStringLiteral("Papaverina"));
    EXPECT_EQ(SaltarLinhasPenis, QStringLiteral("false"));
}

// The reset's values (what it writes, and only on "Sim": ContratoDaJanelaDeConfiguracoes.h).
TEST_F(ConfigPenisTeste, ReinicioMostraOsPadroes)
{
    // Both keys start away from their default "true", so a reset that did nothing would fail.
    NaoCitarIRArtCavernosas = QStringLiteral("false");
    IncluirTituloUSPenis = QStringLiteral("false");
    TFormConfigPenis janela;
    resetMostra(janela, "btnResetarConfiguracoes", {"chbNaoCitarIRArtCavernosas", "cbIncluirTitulo"}, {},
                {{"edtPenisFarmacoUtilizado", "Prostaglandina E"}});
}

TEST_F(ConfigPenisTeste, JanelaMostraATabelaInteiraComoFoiConferida)
{
    // The window is compared as built, with no edits; a deliberate change to a key, default or
    // control needs the checked-in text changed with it.
    TFormConfigPenis janela;
    inventario::comparar(Secao_ConfiguracoesPenis(), janela, QStringLiteral("ConfigPenis.txt"));
}
