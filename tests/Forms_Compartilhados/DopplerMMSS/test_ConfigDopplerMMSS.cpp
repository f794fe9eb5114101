// The upper-limb Doppler settings: the section "ConfiguracoesDopplerMMSS" (its keys, their
// defaults and write order, the order check and the separator that "SaltarLinhasMMSS" gives) and
// its window (show, the titles saved whatever the title box says, reset, closing a changed window,
// the closing text "DMMSS.PLD") and the window's inventory. "Não", a write that fails and the
// opener: ContratoDaJanelaDeConfiguracoes.h.

#include "AmbienteDeFormularios.h"
#include "DopplerMMSS/ConfigDopplerMMSS.h"
#include "DopplerMMSS/ConfigDopplerMMSS_Secao.h"
#include "DopplerMMSS/Form_DopplerMMSS.h"
#include "IniFile.h"
#include "InventarioDeConfiguracoes.h"
#include "Localizar.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace {

// The default of all three preferred conclusions: venous, arterial, and both together. The reset
// test relies on the three being equal when it checks their edits in one loop.
const QString kNormal = QStringLiteral("Exame sem anormalidades detectáveis pelo método.");
// The five paragraph names joined by "*". It is expected in two situations: after a reset, and
// when the stored order lacks one of the names.
const QString kOrdem = QStringLiteral("fav*sindrome_do_desfiladeiro*sistema_arterial*sistema_venoso_profundo*sistema_venoso_superficial");

// clang-format off
const QStringList kPadroesNaOrdemDeGravacao = {
    QStringLiteral("IncluirTituloDopplerMMSS=true"),
    QStringLiteral("TituloDopplerVenosoMMSS=Doppler Colorido Venoso"),
    QStringLiteral("TituloDopplerArterialMMSS=Doppler Colorido Arterial"),
    QStringLiteral("TituloDopplerArterialeVenosoMMSS=Doppler Colorido Arterial e Venoso"),
    QStringLiteral("SaltarLinhasMMSS=true"),
    QStringLiteral("ConclusaoPreferidaNormalDopplerVenosoMMSS=Exame sem anormalidades detectáveis pelo método."),
    QStringLiteral("FraseDemaisAchadosNormaisDopplerMMSS="),
    QStringLiteral("ConclusaoPreferidaNormalDopplerArterialMMSS=Exame sem anormalidades detectáveis pelo método."),
    QStringLiteral("Ordem_dos_Paragrafos_DopplerMMSS=fav*sindrome_do_desfiladeiro*sistema_arterial*sistema_venoso_profundo*sistema_venoso_superficial"),
    QStringLiteral("ConclusaoPreferidaNormalDopplerArterialeVenosoMMSS=Exame sem anormalidades detectáveis pelo método."),
};
// clang-format on

} // namespace

// The base is set up for this section and gives access to its items and to the settings file. The
// helpers here read the other two sides, the widgets of the window by object name and the lines as
// written, so a test can compare table, window and file.
class ConfigDopplerMMSSTeste : public AmbienteDaSecao<Secao_ConfiguracoesDopplerMMSS>
{
protected:
    // Asks for the common base of check boxes and radio buttons, so one helper serves both.
    bool marcado(QWidget *j, const char *nome) { return em<QAbstractButton>(j, nome)->isChecked(); }
    QString edicao(QWidget *j, const char *nome) { return em<QLineEdit>(j, nome)->text(); }
    static QStringList itens(QListWidget *l)
    {
        // The texts are collected from top to bottom, because the row order of the list is the
        // paragraph order being tested.
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    // The section's lines of the settings file, in file order.
    QStringList linhasDaSecao() const
    {
        QStringList linhas;
        // Starts as false so that lines before the first section header are not taken for this
        // section's.
        bool dentro = false;
        // Splits at CR LF, the line ending this helper expects in the file. With another ending a
        // header would not stand alone in its piece and the comparison below would not find it.
        for (const QString &l : ini().split(QStringLiteral("\r\n"))) {
            // Every header switches the flag: on for this section, off for another. In "[A]",
            // "x=1", "[ConfiguracoesDopplerMMSS]", "SaltarLinhasMMSS=true", "" only the fourth
            // line is kept, since the blank one is skipped.
            if (l.startsWith(QLatin1Char('[')))
                dentro = l == QStringLiteral("[ConfiguracoesDopplerMMSS]");
            else if (dentro && !l.isEmpty())
                linhas.append(l);
        }
        return linhas;
    }
};

TEST_F(ConfigDopplerMMSSTeste, SecaoInteiraComPadroesOrdemESeparador)
{
    // Rebuilds the table as "key=default" lines, the same shape as the lines in the file, so that
    // one expected list serves both this check and the file after a reset.
    QStringList tabela;
    for (const ItemDeConfiguracao &i : secao().itens())
        tabela.append(i.chaveTexto() + QLatin1Char('=') + i.padraoTexto());
    // Comparing lists checks the order as well as the content: a key added, dropped or moved in
    // the section fails here.
    EXPECT_EQ(tabela, kPadroesNaOrdemDeGravacao);
    // No file: the defaults and the blank line between paragraphs; an empty rest-normal sentence.
    TFormDopplerMMSS form;
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par\\par "));
    EXPECT_EQ(FraseDemaisAchadosNormaisDopplerMMSS, QString());
    // Creating the form and asking for its values must not write a settings file as a side effect.
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
    // A stored "True" is not "true"; an order without one of the five names is the default.
    gravarNoIni({{"SaltarLinhasMMSS", "True"},
                 {"Ordem_dos_Paragrafos_DopplerMMSS", "fav*sistema_arterial*sistema_venoso_profundo*sistema_venoso_superficial"}});
    // The form was created before the file existed, so it has to read the settings again. The read
    // fills the shared variables checked below, such as Ordem_dos_Paragrafos_DopplerMMSS.
    form.Le_Configuracoes_do_Arquivo_INI();
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par "));
    // The stored order has four names, without "sindrome_do_desfiladeiro". It is replaced as a
    // whole; the missing name is not simply added to the end.
    EXPECT_EQ(Ordem_dos_Paragrafos_DopplerMMSS, kOrdem);
    // All five names in another order: a valid choice, which has to come through unchanged.
    const QString trocada = QStringLiteral("sistema_venoso_superficial*fav*sindrome_do_desfiladeiro*sistema_arterial*sistema_venoso_profundo");
    gravarNoIni({{"Ordem_dos_Paragrafos_DopplerMMSS", trocada}});
    form.Le_Configuracoes_do_Arquivo_INI();
    EXPECT_EQ(Ordem_dos_Paragrafos_DopplerMMSS, trocada);
}

TEST_F(ConfigDopplerMMSSTeste, JanelaMostraEGravaOsTitulosComACaixaDesmarcada)
{
    // The values go straight into the shared variables, not through the file, because the window
    // shows what is in memory. The capitals in "TRUE" and "True" are deliberate: neither equals
    // "true".
    IncluirTituloDopplerMMSS = QStringLiteral("TRUE");
    SaltarLinhasMMSS = QStringLiteral("True");
    TituloDopplerArterialMMSS = QStringLiteral("Doppler Arterial");
    FraseDemaisAchadosNormaisDopplerMMSS = QStringLiteral("Demais achados normais.");
    ConclusaoPreferidaNormalDopplerVenosoMMSS = QStringLiteral("Venoso normal.");
    Ordem_dos_Paragrafos_DopplerMMSS =
        QStringLiteral("sistema_arterial*fav*sindrome_do_desfiladeiro*sistema_venoso_profundo*sistema_venoso_superficial");
    {
        // The inner block destroys the QFile, which closes it and flushes its content, before the
        // window reads the closing text.
        QFile pld(caminho(QStringLiteral("DMMSS.PLD")));
        ASSERT_TRUE(pld.open(QIODevice::WriteOnly));
        pld.write("{\\rtf1\\ansi Texto final do Doppler de MMSS.\\par}");
    }
    TFormConfigDopplerMMSS janela;
    EXPECT_EQ(janela.objectName(), QStringLiteral("TFormConfigDopplerMMSS"));
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Velmora - Configurações do Doppler de Membros Superiores"));
    EXPECT_NE(em<QPushButton>(&janela, "btGravarConfiguracoesDopplerMMSS"), nullptr);
    EXPECT_NE(em<QPushButton>(&janela, "btResetarConfiguracoesDopplerMMSS"), nullptr);
    janela.FormShow();
    // Filling the widgets also changes them, but showing the window must not count as an edit, or
    // closing it untouched would ask about saving.
    EXPECT_FALSE(janela.Configuracoes_foram_alteradas);
    // Only exactly "true" ticks a box or selects "saltar linhas"; the title edits follow the box.
    EXPECT_FALSE(janela.cbIncluirTituloDopplerMMSS->isChecked());
    EXPECT_TRUE(marcado(&janela, "rbConfigGeraisNaoSaltarLinhas"));
    // Disabled edits still carry their text, which is checked next: an unticked box blocks typing
    // but does not clear the titles.
    for (QLineEdit *e : {janela.edtTituloDopplerVenosoMMSS, janela.edtTituloDopplerArterialMMSS, janela.edtTituloDopplerVenosoEArterialMMSS})
        EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
    EXPECT_EQ(janela.edtTituloDopplerArterialMMSS->text(), QStringLiteral("Doppler Arterial"));
    EXPECT_EQ(janela.edtTituloDopplerVenosoEArterialMMSS->text(), QStringLiteral("Doppler Colorido Arterial e Venoso"));
    EXPECT_EQ(edicao(&janela, "edtConfigFraseDemaisAchadosNormais"), QStringLiteral("Demais achados normais."));
    EXPECT_EQ(edicao(&janela, "edtConclusaoPreferidaNormalVenoso"), QStringLiteral("Venoso normal."));
    EXPECT_EQ(edicao(&janela, "edtConclusaoPreferidaDopplerArterialMMSS"), kNormal);
    // The expected rows come from the variable set above, so the window must keep that order and
    // not fall back on the default.
    EXPECT_EQ(itens(em<QListWidget>(&janela, "lbOrdemDosParagrafos")), Ordem_dos_Paragrafos_DopplerMMSS.split(QLatin1Char('*')));
    EXPECT_EQ(janela.RichEdit1->toPlainText(), QStringLiteral("Texto final do Doppler de MMSS."));

    // A title edited while the box is unticked is stored all the same, with the switch "false".
    janela.cbIncluirTituloDopplerMMSS->setChecked(true);
    EXPECT_TRUE(janela.edtTituloDopplerVenosoMMSS->isEnabled());
    // The edit is made while the box is ticked, as a user would have to do it, and the box is
    // unticked again before saving.
    janela.edtTituloDopplerVenosoMMSS->setText(QStringLiteral("Doppler Venoso Editado"));
    janela.cbIncluirTituloDopplerMMSS->setChecked(false);
    EXPECT_FALSE(janela.edtTituloDopplerVenosoMMSS->isEnabled());
    EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
    // The answer is queued first, because the question is asked inside the save call and is
    // answered before that call returns.
    dialogos->responder(ID_SIM);
    ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    // clang-format off
    EXPECT_EQ(linhasDaSecao(), (QStringList{
                                   QStringLiteral("IncluirTituloDopplerMMSS=false"),
                                   QStringLiteral("TituloDopplerVenosoMMSS=Doppler Venoso Editado"),
                                   QStringLiteral("TituloDopplerArterialMMSS=Doppler Arterial"),
                                   QStringLiteral("TituloDopplerArterialeVenosoMMSS=Doppler Colorido Arterial e Venoso"),
                                   QStringLiteral("SaltarLinhasMMSS=false"),
                                   QStringLiteral("ConclusaoPreferidaNormalDopplerVenosoMMSS=Venoso normal."),
                                   QStringLiteral("FraseDemaisAchadosNormaisDopplerMMSS=Demais achados normais."),
                                   QStringLiteral("ConclusaoPreferidaNormalDopplerArterialMMSS=") + kNormal,
                                   QStringLiteral("Ordem_dos_Paragrafos_DopplerMMSS=") + Ordem_dos_Paragrafos_DopplerMMSS,
                                   QStringLiteral("ConclusaoPreferidaNormalDopplerArterialeVenosoMMSS=") + kNormal,
                               }));
    // clang-format on
    EXPECT_EQ(TituloDopplerVenosoMMSS, QStringLiteral("Doppler Venoso Editado"));
    // The window writes the closing text again as its own RTF, so the check looks for the sentence
    // inside it and does not compare the whole file.
    EXPECT_TRUE(QString::fromUtf8(lerArquivo(QStringLiteral("DMMSS.PLD"))).contains(QStringLiteral("Texto final do Doppler de MMSS.")));
}

TEST_F(ConfigDopplerMMSSTeste, ResetarGravaOsPadroesEFecharPergunta)
{
    // clang-format off
    ASSERT_NO_FATAL_FAILURE(gravarNaSecao(secao(), {
        {&IncluirTituloDopplerMMSS, "false"}, {&SaltarLinhasMMSS, "false"}, {&TituloDopplerVenosoMMSS, "Outro título"},
        {&FraseDemaisAchadosNormaisDopplerMMSS, "Demais achados normais."}, {&ConclusaoPreferidaNormalDopplerArterialMMSS, "Arterial normal."},
        {&ConclusaoPreferidaNormalDopplerVenosoMMSS, "Venoso normal."}, {&ConclusaoPreferidaNormalDopplerArterialeVenosoMMSS, "Ambos normais."},
        {&Ordem_dos_Paragrafos_DopplerMMSS, "sistema_arterial*fav*sindrome_do_desfiladeiro*sistema_venoso_profundo*sistema_venoso_superficial"}}));
    // clang-format on
    {
        // "Resetar configurações" then "Gravar e fechar": exactly the defaults and an empty closing text.
        TFormConfigDopplerMMSS janela;
        // Has to come before the closing text is set, since showing the window loads that text
        // from its file and would overwrite it.
        janela.FormShow();
        janela.RichEdit1->setPlainText(QStringLiteral("Texto antigo"));
        // Uses the button itself, so its connection to the reset is tested along with the reset.
        em<QPushButton>(&janela, "btResetarConfiguracoesDopplerMMSS")->click();
        EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
        EXPECT_TRUE(janela.cbIncluirTituloDopplerMMSS->isChecked());
        EXPECT_TRUE(janela.edtTituloDopplerVenosoMMSS->isEnabled());
        EXPECT_TRUE(marcado(&janela, "rbConfigGeraisSaltarLinhas"));
        EXPECT_EQ(janela.edtTituloDopplerVenosoMMSS->text(), QStringLiteral("Doppler Colorido Venoso"));
        for (const char *e :
             {"edtConclusaoPreferidaNormalVenoso", "edtConclusaoPreferidaDopplerArterialMMSS", "edtConclusaoPreferidaNormalDopperArterialeVenoso"})
            EXPECT_EQ(edicao(&janela, e), kNormal) << e;
        EXPECT_EQ(edicao(&janela, "edtConfigFraseDemaisAchadosNormais"), QString());
        EXPECT_EQ(itens(em<QListWidget>(&janela, "lbOrdemDosParagrafos")).join(QLatin1Char('*')), kOrdem);
        EXPECT_TRUE(janela.RichEdit1->toPlainText().isEmpty());
        // Nothing is written before the save.
        EXPECT_EQ(linhasDaSecao().first(), QStringLiteral("IncluirTituloDopplerMMSS=false"));
        dialogos->responder(ID_SIM);
        ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    }
    // The whole section is compared, in order, with the defaults, so a setting the reset forgot
    // would show up here with its old value.
    EXPECT_EQ(linhasDaSecao(), kPadroesNaOrdemDeGravacao);
    {
        // A new window has to load the closing text from disk, which proves that the empty text
        // was saved and not just shown.
        TFormConfigDopplerMMSS lida;
        lida.FormShow();
        EXPECT_TRUE(lida.RichEdit1->toPlainText().isEmpty());
    }

    // Closing a changed window asks the same question and saves on "Sim".
    {
        TFormConfigDopplerMMSS janela;
        // A real show is needed here, unlike the direct FormShow calls above, because the test
        // closes the window and then checks that it is no longer visible.
        janela.show();
        janela.edtTituloDopplerArterialMMSS->setText(QStringLiteral("Arterial ao fechar"));
        // Drops what the earlier save left in the dialogs before the answer for this one is
        // queued.
        dialogos->limpar();
        dialogos->responder(ID_SIM);
        janela.close();
        EXPECT_FALSE(janela.isVisible());
    }
    // The new title in the file proves that the close saved the change; a hidden window alone
    // would also fit a change thrown away.
    EXPECT_TRUE(linhasDaSecao().contains(QStringLiteral("TituloDopplerArterialMMSS=Arterial ao fechar")));
}

TEST_F(ConfigDopplerMMSSTeste, JanelaMostraATabelaInteiraComoFoiConferida)
{
    TFormConfigDopplerMMSS janela;
    // Compares the section and its window with the stored inventory ConfigDopplerMMSS.txt, so a
    // change to either has to be matched in that text file.
    inventario::comparar(secao(), janela, QStringLiteral("ConfigDopplerMMSS.txt"));
}
