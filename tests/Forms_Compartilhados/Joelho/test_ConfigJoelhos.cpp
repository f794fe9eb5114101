// The knee settings: the section "ConfiguracoesJoelhos" as one table (keys in the window's write
// order, defaults), the reader (separator, order check, missing file), the phrase bank's defaults of
// "Frases_Joelho", and the window: every key round-trips in its order, "NÃO CONCLUIR O EXAME" and
// the title rule, the reset. A failed write and the save that makes the form apply the section
// again: ContratoDaJanelaDeConfiguracoes.h.

#include "AmbienteDeFormularios.h"
#include "Frases/Unit_Banco_de_Frases_US.h"
#include "IniFile.h"
#include "Joelho/ConfigJoelhos.h"
#include "Joelho/Form_Joelho.h"
#include "Localizar.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace {

// The six paragraph names joined by "*". It is the expected default of the order key, the value a
// damaged order must fall back to, and, split at "*", the list expected from the form itself.
const QString kOrdemPadrao =
    QStringLiteral("derrame_articular*ligamentos_e_tendões*entesófitos*fossa_poplítea_livre*cisto_de_Baker*cisto_parameniscal");

} // namespace

// The settings live in global variables that the table's items point to through `global`, so a
// value set by one test outlasts it. The fixture adds just the cleanup this calls for.
class ConfigJoelhosTeste : public AmbienteDaSecao<Secao_ConfiguracoesJoelhos>
{
protected:
    void TearDown() override
    {
        // Puts the globals back to the table's defaults before the base class tears down its part.
        // Without it, a title or order set in one test would be the starting value of the next one
        // in the same process.
        secao().carregarPadroes();
        AmbienteDeFormularios::TearDown();
    }
};

TEST_F(ConfigJoelhosTeste, TabelaDaSecao)
{
    // Each entry is key=default, in write order. The lists are compared whole, so a key added,
    // dropped, moved or given another default fails the test.
    const QStringList esperada = {
        "Conclusao_Preferida_Bursite_da_Pata_de_Ganso=Bursite da \"pata de ganso\".",
        "Conclusao_Preferida_Tendinopatia_da_Pata_de_Ganso=Tendinopatia da \"pata de ganso\".",
        "TituloUSJoelhos=Ultrassonografia do Joelho",
        "IncluirTituloUSJoelhos=true",
        "ConclusaoPreferidaJoelhoNormal=Exame sem anormalidades detectáveis pelo método.",
        "ExpressaoPreferidaTendinopatia_Joelho=Tendinopatia",
        "ExpressaoPreferida_Lig_Colateral_Joelho=LigColateralTibialFibular",
        "SaltarLinhasJoelho=true",
        "FraseDemaisAchadosNormaisJoelhos=Restante do exame sem anormalidades detectáveis pelo método.",
        "ConclusaoPreferidaCistoDeBaker=Cisto de Baker.",
        "ConclusaoPreferidaCistoParameniscal=Cisto parameniscal",
        "Ordem_dos_Paragrafos_USJoelhos=" + kOrdemPadrao,
        "USJoelho_Concluir=true",
    };
    QStringList tabela;
    for (const ItemDeConfiguracao &i : secao().itens())
        tabela.append(i.chaveTexto() + QLatin1Char('=') + i.padraoTexto());
    EXPECT_EQ(tabela, esperada);
    EXPECT_EQ(secao().secao(), QStringLiteral("ConfiguracoesJoelhos"));
    // The form's paragraph names must match the default order name by name and in the same
    // sequence, so a paragraph renamed or moved in one place has to be changed in the other.
    EXPECT_EQ(TFormJoelho::Paragrafos_do_Laudo(), kOrdemPadrao.split(QLatin1Char('*')));
}

TEST_F(ConfigJoelhosTeste, LeituraDaSecao)
{
    // No file: every default, a blank line between paragraphs, and no file is made.
    {
        // The inner block ends this form's life before the settings file is written, so the form
        // built further down starts with the file in place.
        TFormJoelho form;
        EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par\\par "));
        for (const ItemDeConfiguracao &i : secao().itens())
            EXPECT_EQ(*i.global, i.padraoTexto()) << i.chave;
        EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
    }
    // A valid rearrangement: cisto_de_Baker moves from fifth place to first and the other five
    // keep their sequence. It has to be taken as it stands, unlike the damaged orders below.
    const QString trocada =
        QStringLiteral("cisto_de_Baker*derrame_articular*ligamentos_e_tendões*entesófitos*fossa_poplítea_livre*cisto_parameniscal");
    // clang-format off
    gravarNoIni({{"SaltarLinhasJoelho", "True"}, {"Ordem_dos_Paragrafos_USJoelhos", trocada},
                 {"ConclusaoPreferidaCistoDeBaker", ""}, {"ExpressaoPreferidaTendinopatia_Joelho", "Tendinite"}});
    // clang-format on
    TFormJoelho form;
    // The file holds "True" with a capital T, which does not count as "true": the separator is a
    // single \par, where the default "true" gave two.
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par "));
    EXPECT_EQ(Ordem_dos_Paragrafos_USJoelhos, trocada);
    // A key that exists with an empty value is empty, not its default.
    EXPECT_EQ(ConclusaoPreferidaCistoDeBaker, QString());
    EXPECT_EQ(ExpressaoPreferidaTendinopatia_Joelho, QStringLiteral("Tendinite"));
    // A name missing, added or misspelt: the default order.
    for (const QString &ruim :
         {QStringLiteral("derrame_articular*ligamentos_e_tendões*entesófitos*fossa_poplítea_livre*cisto_de_Baker"),
          kOrdemPadrao + QStringLiteral("*menisco"),
          QStringLiteral("derrame_articular*ligamentos_e_tendoes*entesófitos*fossa_poplítea_livre*cisto_de_Baker*cisto_parameniscal")}) {
        // The three bad values have five names, seven names, and six with "tendoes" lacking its
        // tilde. The first is read while the global still holds the rearranged order, so it also
        // shows that the old value is replaced and not kept.
        gravarNoIni({{"Ordem_dos_Paragrafos_USJoelhos", ruim}});
        form.Le_Configuracoes_do_Arquivo_INI();
        EXPECT_EQ(Ordem_dos_Paragrafos_USJoelhos, kOrdemPadrao) << ruim.toStdString();
    }
}

TEST_F(ConfigJoelhosTeste, FrasesPadraoDaSecaoFrasesJoelho)
{
    // clang-format off
    const QList<std::pair<QString, QString>> esperadas = {
        {"_Frase_Introdutoria_Joelhos", ""},
        {"Frase_Derrame_Articular_Joelho", "Presença de %1 derrame articular"},
        {"Frase_Ligamento_Colateral_com_Lesao_com_Afilamento", "Ligamento colateral %1 hipoecogênico e afilado, com aspecto sugestivo de lesão parcial."},
        {"Frase_Ligamento_Colateral_com_Lesao_com_Espessamento",
         "Ligamento colateral %1 hipoecogênico e espessado, com aspecto compatível com lesão parcial/estiramento."},
        {"Frase_Tendoes_Pata_de_Ganso_Normais",
         "Inserção distal dos tendões que compõem a \"pata de ganso\" (sartório, grácil e semitendinoso) com aspecto conservado."},
        {"Frase_Tendoes_Pata_de_Ganso_com_Tendinopatia",
         "Espessamento e hipoecogenicidade dos tendões que compõem a \"pata de ganso\" (sartório, grácil e semitendinoso) adjacente à sua inserção "
         "distal, compatível com tendinopatia."},
        {"Frase_Tendoes_Pata_de_Ganso_com_Bursite",
         "Presença de líquido na topografia da bolsa sinovial dos tendões que compõem a \"pata de ganso\" (sartório, grácil e semitendinoso), "
         "compatível com bursite."},
        {"Frase_Tendinopatia_Sem_Rotura__Joelho", "hipoecogênico, espessado, sem evidências de rotura."},
        {"Frase_Rotura_Parcial_Joelho", "hipoecogênico, espessado, observando-se sinais de lesão parcial medindo"},
        {"Frase_Tendao_Normal_Joelho", "com ecotextura e espessura preservadas e contornos normais."},
        {"Frase_Tendao_Patelar_com_Aspecto_Pos_Cirurgico", "Tendão patelar espessado e hipoecogênico (aspecto pós cirúrgico)."},
    };
    // clang-format on
    QStringList chaves;
    // Checks one direction, that each expected phrase exists with its exact text; the key
    // comparison after the loop checks the other, that the section holds no further phrase.
    for (const auto &[chave, texto] : esperadas) {
        chaves.append(chave);
        QString padrao;
        // The return value is checked apart from the text because the introductory phrase has an
        // empty default: `padrao` would be empty as well if the key were unknown.
        EXPECT_TRUE(Texto_Padrao_da_Frase(QStringLiteral("Frases_Joelho"), chave, &padrao)) << chave.toStdString();
        EXPECT_EQ(padrao, texto) << chave.toStdString();
    }
    QStringList daSecao = Chaves_da_Secao(QStringLiteral("Frases_Joelho"));
    // Both lists are sorted because the order of the phrase keys is not under test. Duplicates
    // stay in a sorted list, so a repeated key would still show.
    daSecao.sort();
    chaves.sort();
    EXPECT_EQ(daSecao, chaves);
}

TEST_F(ConfigJoelhosTeste, JanelaGuardaCadaChaveNaOrdemDaTabela)
{
    // Every key away from its default, shown and saved: the file holds the same values, in order.
    ConclusaoPreferidaJoelhoNormal = QStringLiteral("Joelho normal {sem} \"aspas\".");
    // An empty value must be written too: the file is expected to hold the key followed by "=" and
    // nothing else.
    FraseDemaisAchadosNormaisJoelhos.clear();
    Conclusao_Preferida_Bursite_da_Pata_de_Ganso = QStringLiteral("Bursite anserina.");
    Conclusao_Preferida_Tendinopatia_da_Pata_de_Ganso = QStringLiteral("Tendinopatia anserina.");
    // The include key stays at "true" in this test, since the title is stored only while its box
    // is ticked.
    TituloUSJoelhos = QStringLiteral("US dos Joelhos");
    ExpressaoPreferidaTendinopatia_Joelho = QStringLiteral("Tendinite");
    ExpressaoPreferida_Lig_Colateral_Joelho = QStringLiteral("LigColateralMedialLateral");
    SaltarLinhasJoelho = QStringLiteral("false");
    ConclusaoPreferidaCistoDeBaker = QStringLiteral("Cisto poplíteo.");
    ConclusaoPreferidaCistoParameniscal = QStringLiteral("Cisto meniscal.");
    Ordem_dos_Paragrafos_USJoelhos =
        QStringLiteral("cisto_parameniscal*derrame_articular*ligamentos_e_tendões*entesófitos*fossa_poplítea_livre*cisto_de_Baker");
    USJoelho_Concluir = QStringLiteral("false");
    QStringList esperado;
    // Taken before the globals are reset further down; afterwards `*i.global` would give the
    // defaults and not the values the window was shown with.
    for (const ItemDeConfiguracao &i : secao().itens())
        esperado.append(i.chaveTexto() + QLatin1Char('=') + *i.global);

    TFormConfigJoelhos janela;
    janela.FormShow();
    // Filling the controls from the globals must not count as an edit by the user.
    EXPECT_FALSE(janela.Configuracoes_foram_alteradas);
    EXPECT_TRUE(em<QRadioButton>(&janela, "rbTendinite")->isChecked());
    EXPECT_TRUE(em<QRadioButton>(&janela, "rbConfigJoelhoLigMedialLateral")->isChecked());
    EXPECT_TRUE(em<QRadioButton>(&janela, "rbConfigNaoSaltarLinhas")->isChecked());
    // The box is the inverse of its key: USJoelho_Concluir is "false", so "do not conclude" shows
    // ticked.
    EXPECT_TRUE(em<QCheckBox>(&janela, "chb_Nao_Concluir")->isChecked());
    // With the globals back at their defaults, the values found in the file can have come only
    // from the window's controls.
    secao().carregarPadroes();
    // The answer is set before the click because the save asks its question while it runs.
    dialogos->responder(Dialogos::mrYes);
    ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    const QString texto = ini();
    qsizetype depois = texto.indexOf(QStringLiteral("[ConfiguracoesJoelhos]"));
    ASSERT_GE(depois, 0);
    for (const QString &linha : esperado) {
        // Each search starts where the last line was found, so a key written too early is missed.
        // The "\r\n" makes the value end there: "Tendinite" followed by more text would not match.
        const qsizetype onde = texto.indexOf(linha + QStringLiteral("\r\n"), depois);
        EXPECT_GT(onde, depois) << linha.toStdString();
        // A missing line gives -1, and `indexOf` counts a negative start from the end of the text.
        // Keeping the larger position lets the remaining lines still be looked for, so one missing
        // key does not fail those after it.
        depois = std::max(depois, onde);
    }
    // Reads the written file back into the globals; the conclusion with braces and quotes must
    // return unchanged.
    secao().ler();
    EXPECT_EQ(ConclusaoPreferidaJoelhoNormal, QStringLiteral("Joelho normal {sem} \"aspas\"."));
    EXPECT_EQ(USJoelho_Concluir, QStringLiteral("false"));
}

TEST_F(ConfigJoelhosTeste, NaoConcluirTituloEReset)
{
    // A title unlike both the default and the "mudado" typed later, so the check after the save
    // can tell which of the three was kept.
    TituloUSJoelhos = QStringLiteral("Joelho guardado");
    TFormConfigJoelhos janela;
    janela.FormShow();
    EXPECT_EQ(em<QCheckBox>(&janela, "chb_Nao_Concluir")->text(), QStringLiteral("NÃO CONCLUIR O EXAME"));
    em<QCheckBox>(&janela, "chb_Nao_Concluir")->setChecked(true);
    EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
    EXPECT_TRUE(conclusoesHabilitadas(janela, false));
    // The conclusions whose rows do not follow it (the pes anserinus) stay enabled.
    const QList<QWidget *> seguem = conclusoesDoNaoConcluir(janela);
    // Counts the edits that do not follow the box. With none found, the loop would pass without
    // having checked anything, which the count after it rules out.
    int outras = 0;
    for (QLineEdit *e : janela.grupo(QStringLiteral("Conclusoes"))->findChildren<QLineEdit *>()) {
        if (seguem.contains(e))
            continue;
        ++outras;
        EXPECT_TRUE(e->isEnabled()) << e->objectName().toStdString();
    }
    EXPECT_GT(outras, 0);
    // Disabled boxes are still stored; a title typed while unticked is not.
    em<QLineEdit>(&janela, "edtConclusaoPreferidaCistoDeBaker")->setText(QStringLiteral("Cisto de Baker roto."));
    em<QLineEdit>(&janela, "edtTitulo")->setText(QStringLiteral("mudado"));
    // Unticked after the title was typed, so the save meets an edited title with its box off: the
    // include key becomes "false" and the stored title stays.
    em<QCheckBox>(&janela, "cbIncluirTitulo")->setChecked(false);
    EXPECT_FALSE(em<QLineEdit>(&janela, "edtTitulo")->isEnabled());
    dialogos->responder(Dialogos::mrYes);
    ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    EXPECT_EQ(USJoelho_Concluir, QStringLiteral("false"));
    EXPECT_EQ(ConclusaoPreferidaCistoDeBaker, QStringLiteral("Cisto de Baker roto."));
    EXPECT_EQ(TituloUSJoelhos, QStringLiteral("Joelho guardado"));
    EXPECT_EQ(IncluirTituloUSJoelhos, QStringLiteral("false"));

    // The reset: every default in the controls, the include box ticked and "NÃO CONCLUIR" unticked;
    // nothing stored until a save.
    TFormConfigJoelhos outra;
    // This window is filled from what the first one saved, so it opens with the box ticked and the
    // conclusion disabled. The reset therefore has a visible state to undo.
    outra.FormShow();
    EXPECT_TRUE(em<QCheckBox>(&outra, "chb_Nao_Concluir")->isChecked());
    EXPECT_FALSE(em<QLineEdit>(&outra, "edtConclusaoPreferidaExameNormal")->isEnabled());
    em<QPushButton>(&outra, "btResetarConfiguracoes")->click();
    EXPECT_TRUE(outra.Configuracoes_foram_alteradas);
    EXPECT_FALSE(em<QCheckBox>(&outra, "chb_Nao_Concluir")->isChecked());
    EXPECT_TRUE(em<QLineEdit>(&outra, "edtConclusaoPreferidaExameNormal")->isEnabled());
    EXPECT_TRUE(em<QCheckBox>(&outra, "cbIncluirTitulo")->isChecked());
    EXPECT_EQ(em<QLineEdit>(&outra, "edtTitulo")->text(), QStringLiteral("Ultrassonografia do Joelho"));
    EXPECT_EQ(em<QLineEdit>(&outra, "edtConclusaoPreferidaCistoDeBaker")->text(), QStringLiteral("Cisto de Baker."));
    EXPECT_TRUE(em<QRadioButton>(&outra, "rbTendinopatia")->isChecked());
    EXPECT_TRUE(em<QRadioButton>(&outra, "rbConfigJoelhoLigTibialFibular")->isChecked());
    EXPECT_TRUE(em<QRadioButton>(&outra, "rbConfigSaltarLinhas")->isChecked());
    // The box is already unticked by the reset, yet the global keeps the saved "false": the reset
    // changes controls, not settings.
    EXPECT_EQ(USJoelho_Concluir, QStringLiteral("false"));
    // Closing with unsaved changes asks whether to save. Answering no lets the window close and
    // drops the reset, so the globals keep what the first window stored.
    dialogos->responder(Dialogos::mrNo);
    EXPECT_TRUE(outra.FormCloseQuery());
    EXPECT_EQ(USJoelho_Concluir, QStringLiteral("false"));
    EXPECT_EQ(ConclusaoPreferidaCistoDeBaker, QStringLiteral("Cisto de Baker roto."));
}

// A settings file that cannot be written: the window says so, stays open with its edits and
// changes nothing in memory.
