// The carotid settings window: showing the stored values, the table-options and vertebral rules,
// saving in the key rows' order (with the table choice's values and an empty selection), the
// refusal of a normal thickness that is not a number, the reset, and the checked-in inventory.

#include "AmbienteDeFormularios.h"
#include "Carotidas/ConfigCarotidas.h"
#include "InventarioDeConfiguracoes.h"
#include "IniFile.h"
#include "Localizar.h"
#include "Carotidas/Form_Carotidas.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Drives the carotid settings window as a user would, finding its controls by objectName, and
// follows the values both ways between the settings file, the section's globals and the controls.
// The helpers put text into the file and reread the section before a window is built, so that file
// and globals agree when it is shown. Showing fills the controls, a change to one sets the changed
// flag, and saving writes the controls back to file and globals. Dialog answers must therefore be
// queued before the save that asks for them.
class JanelaCarotidasTeste : public AmbienteDeFormularios
{
protected:
    // QAbstractButton covers check boxes and radio buttons alike. The result is used without a
    // null test, so the name must belong to a button of the window.
    bool marcada(QWidget *j, const char *nome) { return em<QAbstractButton>(j, nome)->isChecked(); }
    // Qt reports the effective state here: a control inside a disabled group also reads as
    // disabled, even if nobody disabled the control itself.
    bool habilitado(QWidget *j, const char *nome) { return em(j, nome)->isEnabled(); }
    // Changes just the listed keys. The asserts in here leave this helper but not the calling
    // test, which goes on with whatever was loaded before.
    void gravarNoArquivo(const QList<std::pair<const char *, const char *>> &valores)
    {
        TIniFile ini(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
        for (const auto &[chave, valor] : valores)
            ini.WriteString(QStringLiteral("ConfiguracoesCarotidas"), QLatin1String(chave), QString::fromUtf8(valor));
        ASSERT_TRUE(ini.UpdateFile());
        // Runs after UpdateFile, so that the globals take the new values; without it they would
        // still hold what SetUp or an earlier call left there.
        Secao_ConfiguracoesCarotidas().ler();
    }
    QString ini() const { return QString::fromUtf8(lerArquivo(QStringLiteral("Velmora_US.ini"))); }
};

TEST_F(JanelaCarotidasTeste, MostraOsValoresGuardados)
{
    {
        // Without the section: "sem bordas", though the window is drawn with "com bordas".
        TFormConfigCarotidas j;
        // State from construction, before any stored value is applied; the same pair of radio
        // buttons is checked again after show() to prove that showing overrides it.
        EXPECT_TRUE(marcada(&j, "rbTabelaCarotidasComBordasVisiveis"));
        j.show();
        EXPECT_TRUE(marcada(&j, "rbTabelaCarotidasSemBordasVisiveis"));
        EXPECT_EQ(j.windowTitle(), QStringLiteral("Velmora - Configurações Doppler de Carótidas"));
        // The default "false" of NaoExibirTabelaCarotidas is the first entry. The key is a text
        // with three values: "false" is 0, "auto" is 1 and "true" is 2.
        EXPECT_EQ(em<QComboBox>(&j, "cbExibirTabelaVelocidades")->currentIndex(), 0);
        EXPECT_EQ(em<QComboBox>(&j, "cbEspessuraMedioIntimal")->currentText(), QStringLiteral("0,8"));
        EXPECT_TRUE(marcada(&j, "rbLayoutTabelaSistoleDiastole"));
        EXPECT_FALSE(j.Configuracoes_foram_alteradas);
        j.hide();
    }
    // clang-format off
    gravarNoArquivo({{"NaoExibirTabelaCarotidas", "auto"}, {"IncluirVertebraisNoLaudo", "false"}, {"NaoCitarVelVertebrais", "false"},
                     {"Layout_da_Tabela", "outro"}, {"TabelaCarotidasComBordasVisiveis", "TRUE"}, {"IncluirTituloUSCarotidas", "false"},
                     {"EspessuraMedioIntimalNormal", "0,95"}});
    // clang-format on
    TFormConfigCarotidas j;
    j.show();
    EXPECT_EQ(em<QComboBox>(&j, "cbExibirTabelaVelocidades")->currentIndex(), 1);
    EXPECT_FALSE(marcada(&j, "chbIncluirVertebraisNoLaudo"));
    EXPECT_FALSE(marcada(&j, "chbNaoCitarVelVertebrais")) << "showing the values runs no rule that changes them";
    // The box is disabled because the vertebral arteries are excluded, yet keeps its stored
    // "false". A user's click on the vertebral box would have ticked it too, as the rules test
    // below shows.
    EXPECT_FALSE(habilitado(&j, "chbNaoCitarVelVertebrais"));
    EXPECT_TRUE(marcada(&j, "rbLayoutTabelaDireitaEsquerda")) << "a value no radio writes selects the last";
    // The stored "TRUE" does not count as on: the comparison is case-sensitive, so the key reads
    // as false and "sem bordas" is selected.
    EXPECT_TRUE(marcada(&j, "rbTabelaCarotidasSemBordasVisiveis"));
    EXPECT_FALSE(marcada(&j, "cbIncluirTituloUSCarotidas"));
    EXPECT_FALSE(habilitado(&j, "edtTituloUSCarotidas"));
    EXPECT_EQ(em<QComboBox>(&j, "cbEspessuraMedioIntimal")->currentText(), QStringLiteral("0,95"));
    EXPECT_FALSE(j.Configuracoes_foram_alteradas);
    j.hide();
    gravarNoArquivo({{"NaoExibirTabelaCarotidas", "talvez"}});
    TFormConfigCarotidas k;
    k.show();
    EXPECT_EQ(em<QComboBox>(&k, "cbExibirTabelaVelocidades")->currentIndex(), -1) << "any other value selects nothing";
    k.hide();
}

TEST_F(JanelaCarotidasTeste, RegrasDaTabelaEDasVertebrais)
{
    TFormConfigCarotidas j;
    j.show();
    auto *tabela = em<QComboBox>(&j, "cbExibirTabelaVelocidades");
    // clang-format off
    const char *opcoes[] = {"rbTabelaCarotidasComBordasVisiveis", "rbTabelaCarotidasSemBordasVisiveis", "gbLayout", "rbLayoutTabelaSistoleDiastole",
                            "rbLayoutTabelaDireitaEsquerda", "chbNaoCitarVelCarExternas", "chbNaoCitarVelVertebrais"};
    // clang-format on
    tabela->setCurrentIndex(2);
    // The index goes from the default 0 to 2, and Qt signals a change made by code like one made
    // by hand. Setting the index it already had would signal nothing.
    EXPECT_TRUE(j.Configuracoes_foram_alteradas);
    for (const char *o : opcoes)
        EXPECT_FALSE(habilitado(&j, o)) << o;
    // "auto" may still produce a table, so its options must be available. The vertebral box comes
    // back as well because the vertebral arteries are still included.
    tabela->setCurrentIndex(1);
    for (const char *o : opcoes)
        EXPECT_TRUE(habilitado(&j, o)) << o;
    // Unchecking the vertebral arteries checks and disables their table rows' box; checking them
    // again enables it and leaves it checked.
    em<QCheckBox>(&j, "chbNaoCitarVelVertebrais")->setChecked(false);
    // The rows' box is ticked by default, hence the clearing just before: otherwise the next check
    // would pass even if the rule did nothing.
    em<QCheckBox>(&j, "chbIncluirVertebraisNoLaudo")->setChecked(false);
    EXPECT_TRUE(marcada(&j, "chbNaoCitarVelVertebrais"));
    EXPECT_FALSE(habilitado(&j, "chbNaoCitarVelVertebrais"));
    em<QCheckBox>(&j, "chbIncluirVertebraisNoLaudo")->setChecked(true);
    EXPECT_TRUE(marcada(&j, "chbNaoCitarVelVertebrais"));
    EXPECT_TRUE(habilitado(&j, "chbNaoCitarVelVertebrais"));
    j.Configuracoes_foram_alteradas = false;
    j.hide();
}

TEST_F(JanelaCarotidasTeste, GravaNaOrdemDasChavesComOsValoresDaLista)
{
    // Gives the title a stored value different from both the default and the text typed below, so
    // the saved line tells which of the three was kept.
    gravarNoArquivo({{"TituloUSCarotidas", "Título anterior"}});
    TFormConfigCarotidas j;
    j.show();
    em<QCheckBox>(&j, "cbIncluirTituloUSCarotidas")->setChecked(false);
    // The text is set while the title is excluded, so it must not reach the file: the expected
    // block keeps "Título anterior".
    em<QLineEdit>(&j, "edtTituloUSCarotidas")->setText(QStringLiteral("Não gravado"));
    em<QComboBox>(&j, "cbExibirTabelaVelocidades")->setCurrentIndex(2);
    em<QComboBox>(&j, "cbEspessuraMedioIntimal")->setEditText(QStringLiteral("1,05"));
    // Index 2 has disabled the layout options, but setChecked still works on a disabled button,
    // and the choice is saved all the same as DIREITA_ESQUERDA.
    em<QRadioButton>(&j, "rbLayoutTabelaDireitaEsquerda")->setChecked(true);
    em<QRadioButton>(&j, "rbConfigGeraisNaoSaltarLinhas")->setChecked(true);
    em<QCheckBox>(&j, "chbIncluirReferenciaConsenso")->setChecked(true);
    em<QLineEdit>(&j, "edtConclusaoPreferidaAteromatoseLeve")->setText(QStringLiteral("Ateromatose {leve}."));
    dialogos->responder(ID_SIM);
    EXPECT_TRUE(j.btGravarConfiguracoesClick());
    // One unbroken block, so a key out of place or an extra line between two keys fails the test.
    // Untouched keys are written too, with their defaults, and NaoSaltarLinhas gives
    // SaltarLinhasCarotidas=false.
    const QString esperado = QStringLiteral(
        "[ConfiguracoesCarotidas]\r\n"
        "TituloUSCarotidas=Título anterior\r\n"
        "IncluirTituloUSCarotidas=false\r\n"
        "ConclusaoPreferidaCarotidasNormais=Doppler de carótidas compatível com a normalidade.\r\n"
        "edtConclusaoPreferidaSoEspessamentoMedioIntimal=Sinais incipientes de ateromatose carotídea, caracterizados por espessamento "
        "mediointimal, sem placas.\r\n"
        "edtConclusaoPreferidaAteromatoseMinimaComFluxoNormal=Sinais mínimos de ateromatose carotídea, sem repercussões no estudo do fluxo ao "
        "Doppler.\r\n"
        "NaoExibirTabelaCarotidas=true\r\n"
        "ConclusaoPreferidaAteromatoseLeve=Ateromatose {leve}.\r\n"
        "IncluirReferenciaConsenso=true\r\n"
        "SaltarLinhasCarotidas=false\r\n"
        "NaoCitarVelVertebrais=true\r\n"
        "NaoCitarVelCarExternas=true\r\n"
        "TabelaCarotidasComBordasVisiveis=false\r\n"
        "EspessuraMedioIntimalNormal=1,05\r\n"
        "Layout_da_Tabela=DIREITA_ESQUERDA\r\n"
        "IncluirVertebraisNoLaudo=true\r\n"
        "Ordem_dos_Paragrafos_USCarotidas=frase_inicial_padrão*trajeto*espessura_mediointimal*descrição_de_placas*descrição_do_fluxo*"
        "vertebrais*tabela_de_velocidades\r\n");
    EXPECT_TRUE(ini().contains(esperado)) << ini().toStdString();
    // Saving also updates the global, so code that uses it sees the new value without rereading
    // the file.
    EXPECT_EQ(NaoExibirTabelaCarotidas, QStringLiteral("true"));

    // Nothing selected in the table list saves "false"; "somente se" saves "auto".
    for (const auto &[indice, valor] : {std::pair{-1, "false"}, std::pair{1, "auto"}, std::pair{0, "false"}}) {
        TFormConfigCarotidas k;
        k.show();
        // Each round starts from what the previous save left, so the selection really changes
        // every time: 2 to -1, then 0 to 1, then 1 to 0.
        em<QComboBox>(&k, "cbExibirTabelaVelocidades")->setCurrentIndex(indice);
        dialogos->responder(ID_SIM);
        EXPECT_TRUE(k.btGravarConfiguracoesClick());
        EXPECT_EQ(NaoExibirTabelaCarotidas, QLatin1String(valor)) << indice;
    }
}

// A normal thickness that is not a number is refused: the window stays open with the edit, and
// neither the file nor the settings in memory change.
TEST_F(JanelaCarotidasTeste, EspessuraNormalQueNaoEhNumeroERecusada)
{
    for (const char *texto : {"0.8 mm", ""}) {
        SCOPED_TRACE(texto);
        TFormConfigCarotidas j;
        j.show();
        // A valid change made next to the bad one: the checks below show that the refusal holds
        // back the whole save and not just the thickness.
        em<QLineEdit>(&j, "edtConclusaoPreferidaCarotidasNormais")->setText(QStringLiteral("Normal."));
        em<QComboBox>(&j, "cbEspessuraMedioIntimal")->setEditText(QString::fromUtf8(texto));
        dialogos->limpar();
        // The answer is "Sim", so the refusal does not depend on the user declining the save.
        dialogos->responder(ID_SIM);
        EXPECT_FALSE(j.btGravarConfiguracoesClick());
        EXPECT_EQ(
            dialogos->textos().last(),
            QStringLiteral("A espessura normal do complexo mediointimal deve ser um número em milímetros, como 0,8. Corrija-a antes de gravar."));
        EXPECT_TRUE(j.isVisible());
        EXPECT_TRUE(j.Configuracoes_foram_alteradas);
        EXPECT_EQ(em<QComboBox>(&j, "cbEspessuraMedioIntimal")->currentText(), QString::fromUtf8(texto));
        // Nothing in this test writes the file beforehand, so its mere existence would mean that
        // part of the save went through.
        EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
        EXPECT_EQ(EspessuraMedioIntimalNormal, QStringLiteral("0,8"));
        EXPECT_EQ(ConclusaoPreferidaCarotidasNormais, QStringLiteral("Doppler de carótidas compatível com a normalidade."));
        // The refused save leaves the window marked as changed; the mark is removed before the
        // window is hidden, so that it closes as an unchanged one.
        j.Configuracoes_foram_alteradas = false;
        j.hide();
    }
}

TEST_F(JanelaCarotidasTeste, ResetarPoeOsPadroes)
{
    // clang-format off
    gravarNoArquivo({{"NaoExibirTabelaCarotidas", "true"}, {"IncluirVertebraisNoLaudo", "false"}, {"NaoCitarVelCarExternas", "false"},
                     {"TabelaCarotidasComBordasVisiveis", "true"}, {"Layout_da_Tabela", "DIREITA_ESQUERDA"}, {"EspessuraMedioIntimalNormal", "1,2"},
                     {"IncluirReferenciaConsenso", "true"}, {"SaltarLinhasCarotidas", "false"}, {"TituloUSCarotidas", "X"}});
    // clang-format on
    TFormConfigCarotidas j;
    j.show();
    // The stored values loaded above differ from the defaults, so the checks that follow on those
    // keys can pass only if the button replaced what the window was showing.
    em<QPushButton>(&j, "btResetarConfiguracoesCarotidas")->click();
    EXPECT_TRUE(j.Configuracoes_foram_alteradas);
    for (const char *m : {"cbIncluirTituloUSCarotidas", "chbIncluirVertebraisNoLaudo", "chbNaoCitarVelCarExternas", "chbNaoCitarVelVertebrais",
                          "rbConfigGeraisSaltarLinhas", "rbTabelaCarotidasSemBordasVisiveis", "rbLayoutTabelaSistoleDiastole"})
        EXPECT_TRUE(marcada(&j, m)) << m;
    EXPECT_FALSE(marcada(&j, "chbIncluirReferenciaConsenso"));
    EXPECT_EQ(em<QLineEdit>(&j, "edtTituloUSCarotidas")->text(), QStringLiteral("Doppler de Carótidas e Vertebrais"));
    EXPECT_EQ(em<QComboBox>(&j, "cbEspessuraMedioIntimal")->currentText(), QStringLiteral("0,8"));
    // The stored "true" had selected entry 2; the default "false" brings the list back to 0.
    EXPECT_EQ(em<QComboBox>(&j, "cbExibirTabelaVelocidades")->currentIndex(), 0);
    // With entry 2 these options were disabled. Putting 0 in the list is not enough: the rule that
    // depends on it has to run as well, or they would stay disabled.
    for (const char *o : {"gbLayout", "chbNaoCitarVelCarExternas", "chbNaoCitarVelVertebrais"})
        EXPECT_TRUE(habilitado(&j, o)) << o << " the table rule ran";
    EXPECT_EQ(em<QLineEdit>(&j, "edtConclusaoPreferidaSoEspessamentoMedioIntimal")->text(),
              QStringLiteral("Sinais incipientes de ateromatose carotídea, caracterizados por espessamento mediointimal, sem placas."));
    j.Configuracoes_foram_alteradas = false;
    j.hide();
}

TEST_F(JanelaCarotidasTeste, JanelaMostraATabelaInteiraComoFoiConferida)
{
    TFormConfigCarotidas janela;
    // Nothing is stored beforehand, so the section still holds the defaults loaded by SetUp when
    // it is compared with the window and the inventory.
    inventario::comparar(Secao_ConfiguracoesCarotidas(), janela, QStringLiteral("ConfigCarotidas.txt"));
}
