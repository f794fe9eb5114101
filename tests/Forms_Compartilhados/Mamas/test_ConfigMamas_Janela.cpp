// The breast settings window: showing the stored values, the nodule-word and BI-RADS interlock with
// its messages (also while the window opens), saving every key in the key rows' order with the
// plural opening taken from the singular radio button, the reset, closing with changes, a failed
// write that keeps the window and its edits, and the checked-in inventory.

#include "AmbienteDeFormularios.h"
#include "IniFile.h"
#include "InventarioDeConfiguracoes.h"
#include "Localizar.h"
#include "Mamas/ConfigMamas.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace {

// Shown when IMAGEM NODULAR is chosen while BI-RADS is on: the word stays and BI-RADS goes off.
// The tests compare the whole text, so the \r\n between the sentences counts too.
const QString kPrimeiraMensagem = QStringLiteral("O uso da terminologia BI-RADS não prevê o uso da expressão IMAGEM NODULAR.\r\n"
                                                 "A opção de uso da terminologia BI-RADS será desmarcada.");
// The opposite direction: BI-RADS is chosen while IMAGEM NODULAR is on, and the word falls back to
// NÓDULO. In both directions the latest choice stands and the older one gives way.
const QString kSegundaMensagem = QStringLiteral("O uso da terminologia BI-RADS não prevê o uso da expressão IMAGEM NODULAR.\r\n"
                                                "A expressão será alterada para NÓDULO.");
// Ten paragraph names joined by '*', as the settings file holds them. The tests split the string
// to compare it with the list box and use it whole against the file.
const QString kOrdemPadrao = QStringLiteral("motivo_do_exame*título_da_seção_corpo_do_laudo*frase_inicial_padrão*pele_e_subcutâneo*"
                                            "padrão_de_substituição_adiposa*cistos*nódulos*implantes*espaços_retroareolares*axilas");

} // namespace

// The fixture puts values into the settings file and into memory before a window exists, then
// reads the window's buttons by object name and the saved file as text. The window is a parameter
// of marcada() because a test may create two of them in turn.
class JanelaMamasTeste : public AmbienteDeFormularios
{
protected:
    bool marcada(QWidget *j, const char *nome) { return em<QAbstractButton>(j, nome)->isChecked(); }
    // Writes the pairs and reads the section back, so the globals already hold the new values when
    // the test creates its window. A failed ASSERT in here leaves this helper, not the calling
    // test.
    void gravarNoArquivo(const QList<std::pair<const char *, const char *>> &valores)
    {
        TIniFile ini(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
        for (const auto &[chave, valor] : valores)
            ini.WriteString(QStringLiteral("ConfiguracoesMamas"), QLatin1String(chave), QString::fromUtf8(valor));
        // The file has to be updated before ler() runs, because the section takes its values from
        // the file.
        ASSERT_TRUE(ini.UpdateFile());
        Secao_ConfiguracoesMamas().ler();
    }
    // Returns the whole file, so that a test can check key order and line ends as well as values.
    QString ini() const { return QString::fromUtf8(lerArquivo(QStringLiteral("Velmora_US.ini"))); }
};

// Opens the window on the defaults, then on a file with values that the buttons do not write, such
// as "False", "x" and "Vê-se". The save at the end shows what the first and the last of these turn
// into.
TEST_F(JanelaMamasTeste, MostraOsValoresGuardados)
{
    {
        TFormConfigMamas j;
        j.show();
        EXPECT_EQ(j.windowTitle(), QStringLiteral("Velmora - Configurações US de Mamas"));
        for (const char *m :
             {"cbIncluirTituloUSMamas", "rbMamasNaoReferirMotivoDoExame", "chbMamasIncluirSubtituloMotivoDoExame", "rbConfigMamasLocalizado",
              "rbConfigMamasReferirQuadranteEHoras", "chbConfigMamasCitarPele", "chbConfigMamasCitarAxilas", "rbUsMamasReferirCistosUmaMedida",
              "rbConfigGeraisNaoSaltarLinhas", "rbConfigMamasReferirNodulo", "rbConfigMamasFrasePresenca", "rbMamasUsarSuperoLateral",
              "rbUsarTerminologiaBIRADS", "rbComparacaoAntesDaConclusao"})
            EXPECT_TRUE(marcada(&j, m)) << m;
        for (const char *m : {"chbConfigMamasCitarRegRetroareolares", "chbConfigMamasCitarPlanosMusculares"})
            EXPECT_FALSE(marcada(&j, m)) << m;
        // The stored default ends in a full stop. The reset button gives this field "Cistos
        // simples" without one, so the two texts are not interchangeable.
        EXPECT_EQ(em<QLineEdit>(&j, "edtConclusaoPreferidaCistosSimples")->text(), QStringLiteral("Cistos simples."));
        EXPECT_EQ(em<TListaDeParagrafos>(&j, "lbOrdemDosParagrafos")->itens(), kOrdemPadrao.split(QLatin1Char('*')));
        // The defaults pair NÓDULO with BI-RADS, which do not conflict, so filling the controls
        // raises no message.
        EXPECT_TRUE(dialogos->textos().isEmpty());
        // Filling the controls from the settings must not count as an edit, or closing an
        // untouched window would ask about changes.
        EXPECT_FALSE(j.Configuracoes_foram_alteradas);
        j.hide();
    }
    // "False" is not "false": before the conclusion. A singular opening no radio button writes
    // shows "Presença de".
    // clang-format off
    gravarNoArquivo({{"ComparacaoAntesDaConclusao", "False"}, {"InicioPreferidoFraseMamasSingular", "Vê-se"}, {"IncluirTituloUSMamas", "false"},
                     {"Expressao_para_referir_topografia", "visível"}, {"ReferirTopografiaUS_de_Mamas", "horas"}, {"ReferirCistosUmaMedida", "x"},
                     {"MamasUsarSuperoLateral", "false"}, {"UsarTerminologiaBIRADS", "false"}});
    // clang-format on
    TFormConfigMamas j;
    j.show();
    EXPECT_TRUE(marcada(&j, "rbComparacaoAntesDaConclusao"));
    EXPECT_TRUE(marcada(&j, "rbConfigMamasFrasePresenca"));
    EXPECT_FALSE(marcada(&j, "cbIncluirTituloUSMamas"));
    EXPECT_FALSE(em(&j, "edtTituloUSMamas")->isEnabled());
    EXPECT_TRUE(marcada(&j, "rbConfigMamasVisivel"));
    EXPECT_TRUE(marcada(&j, "rbConfigMamasReferirHoras"));
    // An ordinary switch is on when it holds "true", so "x" selects two measures. The comparison
    // key above works the other way round and is off when it holds exactly "false".
    EXPECT_TRUE(marcada(&j, "rbUsMamasReferirCistosDuasMedidas"));
    EXPECT_TRUE(marcada(&j, "rbMamasUsarSupero_Lateral"));
    EXPECT_TRUE(marcada(&j, "rbNaoUsarTerminologiaBIRADS"));
    // The answer is set up first because the save asks and finishes inside one call. The flag is
    // then raised by hand, since no control has been edited here.
    dialogos->responder(ID_SIM);
    j.Configuracoes_foram_alteradas = true;
    EXPECT_TRUE(j.btGravarConfiguracoesClick());
    // The save stores what the buttons show, not what was read: "False" comes back as "true", and
    // "Vê-se" as the opening of the selected button.
    EXPECT_EQ(ComparacaoAntesDaConclusao, QStringLiteral("true"));
    EXPECT_EQ(InicioPreferidoFraseMamasSingular, QStringLiteral("Presença de"));
    EXPECT_EQ(InicioPreferidoFraseMamasPlural, QStringLiteral("Presença de"));
}

TEST_F(JanelaMamasTeste, ImagemNodularEBiradsSeExcluem)
{
    TFormConfigMamas j;
    j.show();
    em<QRadioButton>(&j, "rbConfigMamasReferirImagemNodular")->setChecked(true);
    EXPECT_TRUE(marcada(&j, "rbNaoUsarTerminologiaBIRADS"));
    em<QRadioButton>(&j, "rbUsarTerminologiaBIRADS")->setChecked(true);
    EXPECT_TRUE(marcada(&j, "rbConfigMamasReferirNodulo"));
    // One message per conflicting click, in click order. The button that the window switches by
    // itself must not raise the opposite message, or this list would be longer.
    EXPECT_EQ(dialogos->textos(), (QStringList{kPrimeiraMensagem, kSegundaMensagem}));
    // No message when the other side already agrees.
    em<QRadioButton>(&j, "rbNaoUsarTerminologiaBIRADS")->setChecked(true);
    em<QRadioButton>(&j, "rbConfigMamasReferirImagemNodular")->setChecked(true);
    // NÓDULO has to be chosen before BI-RADS here; with IMAGEM NODULAR still selected, the next
    // line would bring up the second message again.
    em<QRadioButton>(&j, "rbConfigMamasReferirNodulo")->setChecked(true);
    em<QRadioButton>(&j, "rbUsarTerminologiaBIRADS")->setChecked(true);
    EXPECT_EQ(dialogos->textos().size(), 2);
    j.Configuracoes_foram_alteradas = false;
    j.hide();

    // Both stored "true" (an edited file): both messages while the window opens, then "nódulo" and
    // "SIM"; the window can never save both.
    dialogos->limpar();
    gravarNoArquivo({{"MamaReferirImagemNodular", "true"}, {"UsarTerminologiaBIRADS", "true"}});
    TFormConfigMamas k;
    k.show();
    // While the window fills its controls the interlock runs twice: the stored nodule word
    // switches BI-RADS off, then the stored BI-RADS switches the word back to NÓDULO. That is why
    // BI-RADS is the one left standing.
    EXPECT_EQ(dialogos->textos(), (QStringList{kPrimeiraMensagem, kSegundaMensagem}));
    EXPECT_TRUE(marcada(&k, "rbConfigMamasReferirNodulo"));
    EXPECT_TRUE(marcada(&k, "rbUsarTerminologiaBIRADS"));
    // The correction made while opening does not count as an edit, so the test raises the flag
    // itself before it saves the corrected pair.
    EXPECT_FALSE(k.Configuracoes_foram_alteradas);
    dialogos->responder(ID_SIM);
    k.Configuracoes_foram_alteradas = true;
    EXPECT_TRUE(k.btGravarConfiguracoesClick());
    EXPECT_EQ(MamaReferirImagemNodular, QStringLiteral("false"));
    EXPECT_EQ(UsarTerminologiaBIRADS, QStringLiteral("true"));
}

TEST_F(JanelaMamasTeste, GravaNaOrdemDasChaves)
{
    // Gives the title a stored value that differs both from the default and from the text typed
    // below, so the file shows which of the three the save kept.
    gravarNoArquivo({{"TituloUSMamas", "Título anterior"}});
    TFormConfigMamas j;
    j.show();
    em<QCheckBox>(&j, "cbIncluirTituloUSMamas")->setChecked(false);
    // With the title box unticked the typed text is not saved: the file and the global both keep
    // "Título anterior".
    em<QLineEdit>(&j, "edtTituloUSMamas")->setText(QStringLiteral("Não gravado"));
    em<QRadioButton>(&j, "rbConfigMamasFraseNotase")->setChecked(true);
    em<QRadioButton>(&j, "rbConfigMamasSituado")->setChecked(true);
    em<QRadioButton>(&j, "rbConfigMamasReferirQuadrantes")->setChecked(true);
    em<QRadioButton>(&j, "rbUsMamasReferirCistosDuasMedidas")->setChecked(true);
    em<QRadioButton>(&j, "rbConfigGeraisSaltarLinhas")->setChecked(true);
    // The key is the negation of this button: choosing to mention the reason writes
    // MamasNaoReferirMotivoDoExame=false.
    em<QRadioButton>(&j, "rbMamasReferirMotivoDoExame")->setChecked(true);
    em<QRadioButton>(&j, "rbComparacaoAposAConclusao")->setChecked(true);
    em<QRadioButton>(&j, "rbMamasUsarSupero_Lateral")->setChecked(true);
    em<QCheckBox>(&j, "chbConfigMamasCitarPele")->setChecked(false);
    em<QCheckBox>(&j, "chbConfigMamasCitarPlanosMusculares")->setChecked(true);
    em<QLineEdit>(&j, "edtConclusaoPreferidaNoduloSolido")->setText(QStringLiteral("Nódulo sólido"));
    dialogos->responder(ID_SIM);
    EXPECT_TRUE(j.btGravarConfiguracoesClick());
    // The 27 keys as one unbroken block right after the section header, untouched ones included. A
    // key that moves, or another line between two of them, makes the search fail. The plural
    // "Notam-se" has no control of its own and comes from the "Nota-se" button.
    const QString esperado = QStringLiteral("[ConfiguracoesMamas]\r\n"
                                            "TituloUSMamas=Título anterior\r\n"
                                            "IncluirTituloUSMamas=false\r\n"
                                            "MamasNaoReferirMotivoDoExame=false\r\n"
                                            "MamasIncluirSubtituloMotivoDoExame=true\r\n"
                                            "ConclusaoPreferidaCistosSimples=Cistos simples.\r\n"
                                            "ConclusaoPreferidaCistoEspesso=Cisto de conteúdo espesso.\r\n"
                                            "ConclusaoPreferidaNoduloSolido=Nódulo sólido\r\n"
                                            "ConclusaoPreferidaImplantes=Implantes sem evidências de rotura.\r\n"
                                            "ConclusaoPreferidaMastectomia=Controle pós mastectomia.\r\n"
                                            "ConclusaoPreferidaMultiplosNodulos=Nódulos\r\n"
                                            "Expressao_para_referir_topografia=situado\r\n"
                                            "ReferirTopografiaUS_de_Mamas=quadrantes\r\n"
                                            "ConfigMamasCitarPele=false\r\n"
                                            "ConfigMamasCitarRegRetroareolares=false\r\n"
                                            "ConfigMamasCitarAxilas=true\r\n"
                                            "ReferirCistosUmaMedida=false\r\n"
                                            "SaltarLinhasMamas=true\r\n"
                                            "ConclusaoPreferidaNormal=Exame sem anormalidades detectáveis pelo método.\r\n"
                                            "MamaReferirImagemNodular=false\r\n"
                                            "InicioPreferidoFraseMamasSingular=Nota-se\r\n"
                                            "InicioPreferidoFraseMamasPlural=Notam-se\r\n"
                                            "FraseDemaisAchadosNormaisMamas=Restante do exame sem anormalidades detectáveis pelo método.\r\n"
                                            "Ordem_dos_Paragrafos_USMamas=")
        + kOrdemPadrao
        + QStringLiteral("\r\n"
                         "MamasUsarSuperoLateral=false\r\n"
                         "CitarPlanosMusculares=true\r\n"
                         "UsarTerminologiaBIRADS=true\r\n"
                         "ComparacaoAntesDaConclusao=false\r\n");
    EXPECT_TRUE(ini().contains(esperado)) << ini().toStdString();
    EXPECT_EQ(InicioPreferidoFraseMamasPlural, QStringLiteral("Notam-se"));
    EXPECT_EQ(TituloUSMamas, QStringLiteral("Título anterior"));
    EXPECT_FALSE(j.isVisible());
}

TEST_F(JanelaMamasTeste, ResetarEGravar)
{
    // clang-format off
    gravarNoArquivo({{"ReferirTopografiaUS_de_Mamas", "horas"}, {"ConfigMamasCitarPele", "false"}, {"UsarTerminologiaBIRADS", "false"},
                     {"InicioPreferidoFraseMamasSingular", "Há"}, {"Expressao_para_referir_topografia", "situado"},
                     {"Ordem_dos_Paragrafos_USMamas", "axilas*motivo_do_exame*título_da_seção_corpo_do_laudo*frase_inicial_padrão*pele_e_subcutâneo*"
                                                      "padrão_de_substituição_adiposa*cistos*nódulos*implantes*espaços_retroareolares"}});
    // clang-format on
    TFormConfigMamas j;
    j.show();
    em<QTextEdit>(&j, "RichEdit1")->setPlainText(QStringLiteral("Texto pós-laudo."));
    em<QPushButton>(&j, "btResetarConfiguracoesMamas")->click();
    // Unlike the filling at opening, a reset counts as an edit, which lets the save below go ahead
    // without the flag being set by hand.
    EXPECT_TRUE(j.Configuracoes_foram_alteradas);
    EXPECT_TRUE(marcada(&j, "rbConfigMamasReferirQuadranteEHoras"));
    EXPECT_TRUE(marcada(&j, "rbUsarTerminologiaBIRADS"));
    EXPECT_TRUE(marcada(&j, "rbConfigMamasFrasePresenca"));
    EXPECT_TRUE(marcada(&j, "rbConfigMamasLocalizado"));
    EXPECT_EQ(em<QLineEdit>(&j, "edtConclusaoPreferidaCistosSimples")->text(), QStringLiteral("Cistos simples"));
    EXPECT_EQ(em<QLineEdit>(&j, "edtConclusaoPreferidaCistoEspesso")->text(), QStringLiteral("Cisto de conteúdo espesso"));
    EXPECT_EQ(em<TListaDeParagrafos>(&j, "lbOrdemDosParagrafos")->itens(), kOrdemPadrao.split(QLatin1Char('*')));
    EXPECT_TRUE(em<QTextEdit>(&j, "RichEdit1")->document()->isEmpty());
    dialogos->responder(ID_SIM);
    EXPECT_TRUE(j.btGravarConfiguracoesClick());
    // The \r\n belongs to the check: with "Cistos simples." in the file, a search without the line
    // end would still succeed.
    EXPECT_TRUE(ini().contains(QStringLiteral("ConclusaoPreferidaCistosSimples=Cistos simples\r\n")));
    EXPECT_TRUE(ini().contains(QStringLiteral("ConclusaoPreferidaCistoEspesso=Cisto de conteúdo espesso\r\n")));
    EXPECT_TRUE(ini().contains(QStringLiteral("Ordem_dos_Paragrafos_USMamas=") + kOrdemPadrao + QStringLiteral("\r\n")));
    EXPECT_TRUE(ini().contains(QStringLiteral("InicioPreferidoFraseMamasPlural=Presença de\r\n")));
    EXPECT_EQ(ConfigMamasCitarPele, QStringLiteral("true"));
    EXPECT_EQ(UsarTerminologiaBIRADS, QStringLiteral("true"));
}

// Closing with changes asks; "Não" closes and writes nothing.
TEST_F(JanelaMamasTeste, FecharComAlteracoesPergunta)
{
    TFormConfigMamas j;
    j.show();
    em<QCheckBox>(&j, "chbConfigMamasCitarAxilas")->setChecked(false);
    // The answer must be ready before close(), because the question is asked while that call runs.
    dialogos->responder(ID_NAO);
    j.close();
    EXPECT_FALSE(j.isVisible());
    EXPECT_EQ(dialogos->perguntas().size(), 1);
    // This test writes no settings beforehand, so the mere presence of the file would mean that
    // closing had saved something.
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
    EXPECT_EQ(ConfigMamasCitarAxilas, QStringLiteral("true"));
}

// A settings file or a closing text that cannot be written: the window says so, stays open with its
// edits, and the settings in memory are those of the file.
TEST_F(JanelaMamasTeste, GravacaoQueFalhaMantemAJanela)
{
    // The same save is tried with each of its two files blocked in turn: the settings file, then
    // the file of the closing text.
    for (const char *bloqueado : {"Velmora_US.ini", "MAMAS.PLD"}) {
        SCOPED_TRACE(bloqueado);
        // The name must be free before the link is made. The link leads into the folder sem_pasta,
        // which the test does not create, so there is nowhere for the write to go.
        QFile::remove(caminho(QLatin1String(bloqueado)));
        // A link in its place: nothing is written through it.
        ASSERT_TRUE(QFile::link(pasta() + QStringLiteral("sem_pasta/") + QLatin1String(bloqueado), caminho(QLatin1String(bloqueado))));
        TFormConfigMamas j;
        j.show();
        em<QRadioButton>(&j, "rbConfigMamasFraseObservase")->setChecked(true);
        em<QTextEdit>(&j, "RichEdit1")->setPlainText(QStringLiteral("Fim."));
        dialogos->limpar();
        dialogos->responder(ID_SIM);
        EXPECT_FALSE(j.btGravarConfiguracoesClick());
        // Fatal on purpose: last() on the next line needs a list with at least one message.
        ASSERT_FALSE(dialogos->textos().isEmpty());
        EXPECT_TRUE(dialogos->textos().last().startsWith(QStringLiteral("Não foi possível gravar"))) << dialogos->textos().last().toStdString();
        EXPECT_TRUE(j.isVisible());
        EXPECT_TRUE(marcada(&j, "rbConfigMamasFraseObservase"));
        EXPECT_EQ(em<QTextEdit>(&j, "RichEdit1")->toPlainText(), QStringLiteral("Fim."));
        // The edit asked for "Observa-se", yet both openings in memory keep their default. This
        // holds in the MAMAS.PLD pass too, where the settings file itself is not the blocked one.
        EXPECT_EQ(InicioPreferidoFraseMamasSingular, QStringLiteral("Presença de"));
        EXPECT_EQ(InicioPreferidoFraseMamasPlural, QStringLiteral("Presença de"));
        j.Configuracoes_foram_alteradas = false;
        j.hide();
        // The link has to go before the next pass, which needs the first file writable again to
        // test the second one alone.
        ASSERT_TRUE(QFile::remove(caminho(QLatin1String(bloqueado))));
    }
}

TEST_F(JanelaMamasTeste, InventarioDaJanela)
{
    // The window is built but not shown, so the inventory is compared with its state straight
    // after construction.
    TFormConfigMamas j;
    inventario::comparar(Secao_ConfiguracoesMamas(), j, QStringLiteral("ConfigMamas.txt"));
}
