// The lower-limb venous Doppler settings: the section "ConfiguracoesDopplerVenoso" (its keys, their
// defaults and write order, the order check and the separator) and its window (how each choice is
// shown for stored values it does not write, the title that is saved whatever its box says, the
// reset) and the window's inventory. "Não", a write that fails and the opener:
// ContratoDaJanelaDeConfiguracoes.h.

#include "AmbienteDeFormularios.h"
#include "DopplerVenosoMMII/ConfigDopplerVenosoMMII.h"
#include "DopplerVenosoMMII/Form_DopplerVenosoMMII.h"
#include "IniFile.h"
#include "InventarioDeConfiguracoes.h"
#include "Localizar.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

// Fixture for the settings section and its window. The tests set the global setting variables, or
// write keys straight to the file, then compare three views of the same data: the section's table,
// the window's controls and the raw lines of the file. Reading the raw lines matters because the
// write order of the keys is part of what is checked.
class ConfigDopplerVenosoTeste : public AmbienteDaSecao<Secao_ConfiguracoesDopplerVenoso>
{
protected:
    // QAbstractButton is the common base of radio buttons and check boxes, so one helper serves
    // both. The result is dereferenced at once, so the name has to belong to an existing button.
    bool marcado(QWidget *j, const char *nome) { return em<QAbstractButton>(j, nome)->isChecked(); }
    // The section's lines of the settings file, in file order.
    QStringList linhasDaSecao() const
    {
        QStringList linhas;
        bool dentro = false;
        // Splitting on CR LF ties the helper to the line ends of the file: with a bare LF the
        // header would not compare equal and the list would stay empty. Each header sets the flag
        // again, so lines of a following section are left out.
        for (const QString &l : ini().split(QStringLiteral("\r\n"))) {
            if (l.startsWith(QLatin1Char('[')))
                dentro = l == QStringLiteral("[ConfiguracoesDopplerVenoso]");
            else if (dentro && !l.isEmpty())
                linhas.append(l);
        }
        return linhas;
    }
};

// Compared as a whole both with the section's table and with the file saved after a reset, so
// position counts as much as text. The window test also addresses lines by their index here, for
// example 7 for ConfigVenosoCrossa and 8 for MedidasSafenaOpcao; a key inserted earlier shifts
// those indexes and the expected count of 13.
const QStringList kPadroesNaOrdemDeGravacao = {
    QStringLiteral("ConclusaoPreferidaPesquisaDeTVP=Ausência de sinais de trombose venosa profunda no presente estudo."),
    QStringLiteral("IncluirTituloDopplerVenoso=true"),
    QStringLiteral("UsarVeiaFemoralSuperficial=true"),
    QStringLiteral("UsarSafenasMagnasEParvas=true"),
    QStringLiteral("TituloDopplerVenoso=Doppler Colorido Venoso"),
    QStringLiteral("SaltarLinhasVenoso=true"),
    QStringLiteral("ConclusaoPreferidaNormal=Exame sem anormalidades detectáveis pelo método."),
    QStringLiteral("ConfigVenosoCrossa=crossa"),
    QStringLiteral("MedidasSafenaOpcao=1"),
    QStringLiteral("FraseDemaisAchadosNormaisDopplerVenoso=Restante do exame sem anormalidades detectáveis pelo método."),
    QStringLiteral("ConclusaoPreferidaInsuficienciaColaterais=Insuficiência de varicosidades"),
    QStringLiteral("Ordem_dos_Paragrafos_DopplerVenosoMMII=Titulo_Sistema_Venoso_Superficial*safenas*colaterais*veias_reticulares*perfurantes*"
                   "Titulo_Sistema_Venoso_Profundo*trombose_venosa_profunda*refluxo_profundo"),
    QStringLiteral("ConclusaoPreferidaReticulares=Veias reticulares"),
};

TEST_F(ConfigDopplerVenosoTeste, SecaoInteiraComPadroesEOrdem)
{
    // Joining key and default into one string lets a single list comparison catch a wrong name, a
    // wrong default and a wrong position.
    QStringList tabela;
    for (const ItemDeConfiguracao &i : secao().itens())
        tabela.append(i.chaveTexto() + QLatin1Char('=') + i.padraoTexto());
    EXPECT_EQ(tabela, kPadroesNaOrdemDeGravacao);
    // No file: the defaults and the blank line between paragraphs; nothing is created.
    TFormDopplerVenosoMMII form;
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par\\par "));
    EXPECT_EQ(ConclusaoPreferidaNormalDopplerVenoso, QStringLiteral("Exame sem anormalidades detectáveis pelo método."));
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
    // Read from the file: skip-lines only with exactly "true"; an order that lacks a name is the default.
    // clang-format off
    gravarNoIni({{"SaltarLinhasVenoso", "True"},
                 {"Ordem_dos_Paragrafos_DopplerVenosoMMII", "safenas*colaterais*veias_reticulares*perfurantes*Titulo_Sistema_Venoso_Profundo*"
                                                             "trombose_venosa_profunda*refluxo_profundo"},
                 {"ConfigVenosoCrossa", "Croça"}});
    // clang-format on
    form.Le_Configuracoes_do_Arquivo_INI();
    // The stored value is "True" with a capital, which does not match "true", so paragraphs are
    // separated by one \par instead of two.
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par "));
    // The stored order has seven names and lacks Titulo_Sistema_Venoso_Superficial. The whole
    // default order replaces it; the missing name is not merely added to the stored one.
    EXPECT_EQ(Ordem_dos_Paragrafos_DopplerVenosoMMII, Ordem_Padrao_dos_Paragrafos_DopplerVenosoMMII());
    EXPECT_EQ(ConfigVenosoCrossa, QStringLiteral("Croça"));
    // All eight names are present, with refluxo_profundo moved from last to first. A complete
    // permutation has to survive the check unchanged, which shows that the check looks at the
    // names and not at their sequence.
    const QString trocada = QStringLiteral("refluxo_profundo*Titulo_Sistema_Venoso_Superficial*safenas*colaterais*veias_reticulares*perfurantes*"
                                           "Titulo_Sistema_Venoso_Profundo*trombose_venosa_profunda");
    gravarNoIni({{"Ordem_dos_Paragrafos_DopplerVenosoMMII", trocada}});
    form.Le_Configuracoes_do_Arquivo_INI();
    EXPECT_EQ(Ordem_dos_Paragrafos_DopplerVenosoMMII, trocada);
}

TEST_F(ConfigDopplerVenosoTeste, JanelaMostraEGravaCadaChave)
{
    // The globals are set before the window is built and hold values that the window itself does
    // not write: "Croça" with a capital, "sim" and "4". The lines read after the save show what
    // each one becomes.
    ConfigVenosoCrossa = QStringLiteral("Croça");
    UsarVeiaFemoralSuperficial = QStringLiteral("sim");
    UsarSafenasMagnasEParvas = QStringLiteral("false");
    MedidasSafenaOpcao = QStringLiteral("4");
    SaltarLinhasVenoso = QStringLiteral("false");
    IncluirTituloDopplerVenoso = QStringLiteral("true");
    ConclusaoPreferidaPesquisaDeTVP = QStringLiteral("Sem T.V.P.");
    TFormConfigDopplerVenosoMMII janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Velmora - Configurações do Doppler Venoso de MMII"));
    EXPECT_NE(em<QPushButton>(&janela, "btGravarConfiguracoesDopplerVenoso"), nullptr);
    EXPECT_NE(em<QPushButton>(&janela, "btResetarConfiguracoesDopplerVenoso"), nullptr);
    janela.FormShow();
    // Filling the controls must not count as an edit. The flag is false here and true only after
    // the box and the title are changed below.
    EXPECT_FALSE(janela.Configuracoes_foram_alteradas);
    EXPECT_TRUE(marcado(&janela, "rbConfigVenosoCroca"));
    // "sim" is not "true", so the window shows the other choice of the pair, and saving turns the
    // stored "sim" into "false".
    EXPECT_TRUE(marcado(&janela, "rbUsarVeiaFemoral"));
    EXPECT_TRUE(marcado(&janela, "rbConfigVenosoSafenasInternasEExternas"));
    EXPECT_TRUE(marcado(&janela, "rbConfigGeraisNaoSaltarLinhas"));
    // A site option other than 1, 2 and 3 leaves the one the window shows.
    EXPECT_TRUE(marcado(&janela, "rbMedidasSafenaOpcao1"));
    EXPECT_EQ(em<QLineEdit>(&janela, "edtConclusaoPreferidaPesquisaDeTVP")->text(), QStringLiteral("Sem T.V.P."));
    // The title box switches the edit; the title is written all the same.
    EXPECT_TRUE(janela.edtTituloDopplerVenoso->isEnabled());
    janela.cbIncluirTituloDopplerVenoso->setChecked(false);
    EXPECT_FALSE(janela.edtTituloDopplerVenoso->isEnabled());
    // setText works on a disabled edit too, so the new title is in place while its box is off.
    // Finding it in the file proves that the save does not look at the box.
    janela.edtTituloDopplerVenoso->setText(QStringLiteral("Doppler Venoso Editado"));
    EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
    // The answer has to be queued before the save, because the question is asked while the click
    // handler runs.
    dialogos->responder(ID_SIM);
    ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    const QStringList linhas = linhasDaSecao();
    // ASSERT ends the test here when the count is wrong, so that the indexed reads below never run
    // past the list.
    ASSERT_EQ(linhas.size(), 13);
    EXPECT_EQ(linhas[0], QStringLiteral("ConclusaoPreferidaPesquisaDeTVP=Sem T.V.P."));
    EXPECT_EQ(linhas[1], QStringLiteral("IncluirTituloDopplerVenoso=false"));
    EXPECT_EQ(linhas[2], QStringLiteral("UsarVeiaFemoralSuperficial=false"));
    EXPECT_EQ(linhas[3], QStringLiteral("UsarSafenasMagnasEParvas=false"));
    EXPECT_EQ(linhas[4], QStringLiteral("TituloDopplerVenoso=Doppler Venoso Editado"));
    EXPECT_EQ(linhas[5], QStringLiteral("SaltarLinhasVenoso=false"));
    // "Croça" selected the right button despite its capital, and the save writes the button's own
    // spelling, "croça".
    EXPECT_EQ(linhas[7], QStringLiteral("ConfigVenosoCrossa=croça"));
    EXPECT_EQ(linhas[8], QStringLiteral("MedidasSafenaOpcao=1"));
    EXPECT_TRUE(QFile::exists(caminho(QStringLiteral("DVMII.PLD"))));
}

TEST_F(ConfigDopplerVenosoTeste, ReinicioGravaExatamenteOsPadroes)
{
    // "Resetar configurações" then "Gravar e fechar": exactly the defaults, and an empty closing text.
    ConfigVenosoCrossa = QStringLiteral("croça");
    MedidasSafenaOpcao = QStringLiteral("3");
    ASSERT_TRUE(secao().gravar());
    // WriteOnly creates the file empty, and the temporary QFile closes it at the end of the
    // statement, so the window can use it afterwards.
    ASSERT_TRUE(QFile(caminho(QStringLiteral("DVMII.PLD"))).open(QIODevice::WriteOnly));
    {
        // The inner scope destroys this window before the next one is built, so the final check
        // depends on what was saved and not on live controls.
        TFormConfigDopplerVenosoMMII janela;
        janela.FormShow();
        EXPECT_TRUE(marcado(&janela, "rbMedidasSafenaOpcao3"));
        // The closing text starts from an empty file, so text is put in first; otherwise finding
        // it empty after the reset would prove nothing.
        janela.RichEdit1->setPlainText(QStringLiteral("Texto antigo"));
        em<QPushButton>(&janela, "btResetarConfiguracoesDopplerVenoso")->click();
        EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
        EXPECT_TRUE(marcado(&janela, "rbMedidasSafenaOpcao1"));
        EXPECT_TRUE(marcado(&janela, "rbConfigVenosoCrossa"));
        EXPECT_TRUE(janela.RichEdit1->toPlainText().isEmpty());
        dialogos->responder(ID_SIM);
        ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    }
    // The file held "croça" and "3" before the reset, so equality with the full list shows that
    // both went back to "crossa" and "1" and that the order was kept.
    EXPECT_EQ(linhasDaSecao(), kPadroesNaOrdemDeGravacao);
    TFormConfigDopplerVenosoMMII lida;
    lida.FormShow();
    EXPECT_TRUE(lida.RichEdit1->toPlainText().isEmpty());
}

// Compares the section and a window on which FormShow was not called with the stored inventory, so
// a deliberate change to either needs that text file updated as well.
TEST_F(ConfigDopplerVenosoTeste, JanelaMostraATabelaInteiraComoFoiConferida)

{
    TFormConfigDopplerVenosoMMII janela;
    inventario::comparar(secao(), janela, QStringLiteral("ConfigDopplerVenosoMMII.txt"));
}
