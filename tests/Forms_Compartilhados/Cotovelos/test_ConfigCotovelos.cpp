// The elbow settings: the section "ConfiguracoesCotovelos" as one table (keys, defaults, kinds, the
// order written), what the form reads from a file, and the window: showing stored values, the
// preferred noun and the inverted conclude switch, the title rule, the save (question, write
// order, closing text), the reset with its own bursitis text, and the window's checked-in
// inventory. A failed write, the opener and the applied flag: ContratoDaJanelaDeConfiguracoes.h.

#include "AmbienteDeFormularios.h"
#include "Cotovelos/ConfigCotovelos.h"
#include "Cotovelos/Form_Cotovelos.h"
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

// The tests work on the section's global strings, which the form, the window and secao() share. A
// window test sets the globals, builds the window and has it copy them into its controls, then
// checks the controls, the globals or the files. Tests that go through the file either write it
// first and let the form read it, or save from the window and read the section back. Each test
// builds its own form or window, so the globals must hold the wanted values before that window is
// shown.
class ConfigCotovelosTeste : public AmbienteDaSecao<Secao_ConfiguracoesCotovelos>
{
protected:
    // Whether the texts that "NÃO CONCLUIR O EXAME" greys are all enabled; they never stand apart.
    bool textosDaConclusaoHabilitados(const TJanelaDeConfiguracoesDeExame &janela)
    {
        // A false here could mean all greyed or only some, so the opposite state is asked for as
        // well. A mixture fails the expectation, and a false result can then be taken by the
        // callers as "all greyed".
        const bool todos = conclusoesHabilitadas(janela, true);
        EXPECT_TRUE(todos || conclusoesHabilitadas(janela, false)) << "some conclusion texts greyed, some not";
        return todos;
    }
};

TEST_F(ConfigCotovelosTeste, SecaoInteiraNaOrdemEmQueEGravada)
{
    using T = ItemDeConfiguracao::Tipo;
    // The position of a row is part of the expectation: row i is compared with item i of the
    // section, so a new key must be inserted here at the place where it is written.
    struct Linha {
        const char *chave;
        const char *padrao;
        T tipo;
    };
    const Linha esperadas[] = {
        {"TituloUSCotovelos", "Ultrassonografia do Cotovelo", T::Texto},
        {"IncluirTituloUSCotovelos", "true", T::Ligada},
        {"ConclusaoPreferidaCotoveloNormal", "Exame sem anormalidades detectáveis pelo método.", T::Texto},
        {"ConclusaoPreferidaBursite_Cotovelo", "Bursite olecraniana.", T::Texto},
        {"ExpressaoPreferidaTendinopatia_Cotovelo", "Tendinopatia", T::Texto},
        {"SaltarLinhasCotovelo", "true", T::Ligada},
        {"FraseDemaisAchadosNormaisCotovelos", "Restante do exame sem anormalidades detectáveis pelo método.", T::Texto},
        {"ConclusaoPreferidaEntesopatiaDoTriceps", "Entesopatia do tríceps braquial.", T::Texto},
        {"ConclusaoPreferidaDerrameArticularCotovelo", "Derrame articular.", T::Texto},
        {"Ordem_dos_Paragrafos_USCotovelo",
         "tendões*líquido_peritendíneo*pequenas_calcificações_tendíneas*nervo_ulnar*bolsa_olecraniana*derrame_articular", T::Ordem},
        {"USCotovelo_Concluir", "true", T::Ligada},
    };
    EXPECT_EQ(secao().secao(), QStringLiteral("ConfiguracoesCotovelos"));
    // Stops the test on a different count, because the loop below indexes the section by the
    // table's positions and would run past the end of a shorter one.
    ASSERT_EQ(secao().itens().size(), std::size(esperadas));
    for (size_t i = 0; i < std::size(esperadas); ++i) {
        const ItemDeConfiguracao &item = secao().itens()[i];
        EXPECT_EQ(item.chaveTexto(), QLatin1String(esperadas[i].chave)) << i;
        EXPECT_EQ(item.padraoTexto(), QString::fromUtf8(esperadas[i].padrao)) << esperadas[i].chave;
        EXPECT_EQ(item.tipo, esperadas[i].tipo) << esperadas[i].chave;
    }
    // The paragraph names the report looks up are those of the default order.
    EXPECT_EQ(TFormCotovelos::Paragrafos_do_Laudo(),
              (QStringList{"tendões", "líquido_peritendíneo", "pequenas_calcificações_tendíneas", "nervo_ulnar", "bolsa_olecraniana",
                           "derrame_articular"}));
}

TEST_F(ConfigCotovelosTeste, FormularioLeASecao)
{
    // No file: every default and the blank line between paragraphs; the file is not created.
    {
        // No load call comes before the checks, so building the form must be enough to give it its
        // settings.
        TFormCotovelos form;
        EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par\\par "));
        EXPECT_EQ(ConclusaoPreferidaBursite_Cotovelo, QStringLiteral("Bursite olecraniana."));
        EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
    }
    // The default order with its last name moved to the front: the same six names, so it is valid,
    // yet it can be told from the default.
    const QString trocada = QStringLiteral("derrame_articular*tendões*líquido_peritendíneo*pequenas_calcificações_tendíneas*nervo_ulnar*"
                                           "bolsa_olecraniana");
    // "True" is not the exact "true", so it counts as off and leaves a single \par between
    // paragraphs. The empty conclude value is present in the file, so it stays empty instead of
    // becoming the default "true".
    gravarNoIni({{"SaltarLinhasCotovelo", "True"}, {"Ordem_dos_Paragrafos_USCotovelo", trocada}, {"USCotovelo_Concluir", ""}});
    TFormCotovelos form;
    EXPECT_EQ(form.Separador_de_Paragrafos(), QStringLiteral("\\par "));
    EXPECT_EQ(Ordem_dos_Paragrafos_USCotovelo, trocada);
    EXPECT_EQ(USCotovelo_Concluir, QString());
    // An order that lacks a name, or holds a seventh, is the default.
    for (const QString &ruim :
         {QStringLiteral("tendões*líquido_peritendíneo*nervo_ulnar*bolsa_olecraniana*derrame_articular"), trocada + QStringLiteral("*sétimo")}) {
        // The first bad order has five names, the second the six valid ones plus "sétimo". The
        // same form reads the file again each time, so the order accepted above must also give way
        // to the default.
        gravarNoIni({{"Ordem_dos_Paragrafos_USCotovelo", ruim}});
        form.Le_Configuracoes_do_Arquivo_INI();
        EXPECT_EQ(Ordem_dos_Paragrafos_USCotovelo, Ordem_Padrao_dos_Paragrafos_USCotovelo());
    }
}

TEST_F(ConfigCotovelosTeste, JanelaMostraOsValoresGuardados)
{
    struct Caso {
        const char *nome;
        const char *expressao, *concluir, *saltar, *incluir;
        const char *radioDaExpressao;
        bool naoConcluir, saltarLinhas, tituloHabilitado;
    };
    // Only the exact stored words count. In the second row "tendinopatia" selects rbTendinite, and
    // "True" ticks the box as if concluding were off. In the third, "x" for the line skipping
    // selects the radio for not skipping.
    const Caso casos[] = {
        {"padrões", "Tendinopatia", "true", "true", "true", "rbTendinopatia", false, true, true},
        {"outra grafia da expressão mostra tendinite", "tendinopatia", "True", "false", "false", "rbTendinite", true, false, false},
        {"concluir vazio mostra NÃO CONCLUIR", "Tendinite", "", "x", "true", "rbTendinite", true, false, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ExpressaoPreferidaTendinopatia_Cotovelo = QString::fromUtf8(c.expressao);
        USCotovelo_Concluir = QLatin1String(c.concluir);
        SaltarLinhasCotovelo = QLatin1String(c.saltar);
        IncluirTituloUSCotovelos = QLatin1String(c.incluir);
        // Differs from the default "Derrame articular.", so the field can show it only by reading
        // the stored value.
        ConclusaoPreferidaDerrameArticularCotovelo = QStringLiteral("Derrame.");
        TFormConfigCotovelos janela;
        janela.FormShow();
        EXPECT_TRUE(em<QRadioButton>(&janela, c.radioDaExpressao)->isChecked());
        EXPECT_EQ(em<QCheckBox>(&janela, "chb_Nao_Concluir")->isChecked(), c.naoConcluir);
        // The switch is inverted: a ticked box means the conclusion texts are greyed.
        EXPECT_EQ(textosDaConclusaoHabilitados(janela), !c.naoConcluir);
        EXPECT_EQ(em<QRadioButton>(&janela, "rbConfigGeraisSaltarLinhas")->isChecked(), c.saltarLinhas);
        EXPECT_EQ(em<QRadioButton>(&janela, "rbConfigGeraisNaoSaltarLinhas")->isChecked(), !c.saltarLinhas);
        EXPECT_EQ(em(&janela, "edtTituloUSCotovelos")->isEnabled(), c.tituloHabilitado);
        // The title text is shown even in the second row, where its field is disabled.
        EXPECT_EQ(em<QLineEdit>(&janela, "edtTituloUSCotovelos")->text(), QStringLiteral("Ultrassonografia do Cotovelo"));
        EXPECT_EQ(em<QLineEdit>(&janela, "edtConclusaoPreferidaDerrameArticularCotovelo")->text(), QStringLiteral("Derrame."));
        // Filling the controls from the stored values must not count as an edit.
        EXPECT_FALSE(janela.Configuracoes_foram_alteradas);
        // The box greys and ungreys the conclusion texts, and marks the window modified.
        em<QCheckBox>(&janela, "chb_Nao_Concluir")->click();
        // The click inverts the box, so the texts are now enabled exactly when the row began
        // ticked. In the first row the box goes from clear to ticked and the texts from enabled to
        // greyed.
        EXPECT_EQ(textosDaConclusaoHabilitados(janela), c.naoConcluir);
        EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
    }
}

TEST_F(ConfigCotovelosTeste, GravarPerguntaEGuardaNaOrdemDaJanela)
{
    const QString tituloAntes = TituloUSCotovelos;
    TFormConfigCotovelos janela;
    // Really shown, not just filled through FormShow, so that the later isVisible check proves
    // that the save closed it.
    janela.show();
    em<QRadioButton>(&janela, "rbTendinite")->setChecked(true);
    em<QCheckBox>(&janela, "chb_Nao_Concluir")->setChecked(true);
    // The inner quotes check that a value containing them survives being written to the file and
    // read back.
    em<QLineEdit>(&janela, "edtConclusaoPreferidaBursite")->setText(QStringLiteral("Bursite \"olecraniana\"."));
    em<QRadioButton>(&janela, "rbConfigGeraisNaoSaltarLinhas")->setChecked(true);
    // A title typed while "Incluir título" is unticked is not kept.
    em<QCheckBox>(&janela, "cbIncluirTituloUSCotovelos")->setChecked(false);
    em<QLineEdit>(&janela, "edtTituloUSCotovelos")->setText(QStringLiteral("Outro título"));
    janela.RichEdit1->setPlainText(QStringLiteral("Texto pós-laudo do cotovelo"));
    ASSERT_TRUE(janela.Configuracoes_foram_alteradas);
    // The answer has to be in place before the save, which asks its question during the call.
    dialogos->responder(ID_SIM);
    ASSERT_TRUE(janela.btGravarConfiguracoesClick());
    EXPECT_FALSE(janela.isVisible());

    // Puts the globals back to the defaults first, so what is checked next comes from the file and
    // not from memory. "Tendinite", for one, differs from the default "Tendinopatia".
    secao().carregarPadroes();
    secao().ler();
    EXPECT_EQ(ExpressaoPreferidaTendinopatia_Cotovelo, QStringLiteral("Tendinite"));
    // The ticked "NÃO CONCLUIR" box is stored as its opposite, "false".
    EXPECT_EQ(USCotovelo_Concluir, QStringLiteral("false"));
    EXPECT_EQ(ConclusaoPreferidaBursite_Cotovelo, QStringLiteral("Bursite \"olecraniana\"."));
    EXPECT_EQ(SaltarLinhasCotovelo, QStringLiteral("false"));
    EXPECT_EQ(IncluirTituloUSCotovelos, QStringLiteral("false"));
    EXPECT_EQ(TituloUSCotovelos, tituloAntes);
    EXPECT_TRUE(lerArquivo(QStringLiteral("COTOV.PLD")).startsWith("{\\rtf1"));
    // Only the start of the phrase is searched for, since RTF normally escapes the "ó" that
    // follows and the typed text would not match byte for byte.
    EXPECT_TRUE(lerArquivo(QStringLiteral("COTOV.PLD")).contains("Texto p"));
}

TEST_F(ConfigCotovelosTeste, ResetarDaOsValoresDaJanela)
{
    // These values all differ from what the reset shows, so a control that the reset missed would
    // still show the old one.
    ExpressaoPreferidaTendinopatia_Cotovelo = QStringLiteral("Tendinite");
    USCotovelo_Concluir = QStringLiteral("false");
    SaltarLinhasCotovelo = QStringLiteral("false");
    Ordem_dos_Paragrafos_USCotovelo = QStringLiteral("derrame_articular*tendões*líquido_peritendíneo*pequenas_calcificações_tendíneas*"
                                                     "nervo_ulnar*bolsa_olecraniana");
    ConclusaoPreferidaBursite_Cotovelo = QStringLiteral("Bursite.");
    TFormConfigCotovelos janela;
    janela.FormShow();
    janela.RichEdit1->setPlainText(QStringLiteral("texto"));
    janela.btResetarConfiguracoesClick();
    EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
    // The window's own reset text for the bursitis, where the reader's default is "Bursite olecraniana.".
    EXPECT_EQ(em<QLineEdit>(&janela, "edtConclusaoPreferidaBursite")->text(), QStringLiteral("Sinais de bursite olecraniana."));
    EXPECT_EQ(secao().padrao(QStringLiteral("ConclusaoPreferidaBursite_Cotovelo")), QStringLiteral("Bursite olecraniana."));
    EXPECT_TRUE(em<QRadioButton>(&janela, "rbTendinopatia")->isChecked());
    EXPECT_FALSE(em<QCheckBox>(&janela, "chb_Nao_Concluir")->isChecked());
    EXPECT_TRUE(textosDaConclusaoHabilitados(janela));
    EXPECT_TRUE(em<QRadioButton>(&janela, "rbConfigGeraisSaltarLinhas")->isChecked());
    EXPECT_TRUE(em<QCheckBox>(&janela, "cbIncluirTituloUSCotovelos")->isChecked());
    // The list is joined with the same '*' that separates the names in the stored order.
    EXPECT_EQ(em<TListaDeParagrafos>(&janela, "lbOrdemDosParagrafos")->itens().join(QLatin1Char('*')), Ordem_Padrao_dos_Paragrafos_USCotovelo());
    EXPECT_TRUE(janela.RichEdit1->document()->isEmpty());
    // Nothing is written until a save.
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
    // The reset changes the controls only: the field shows the reset text while the global keeps
    // "Bursite." until a save.
    EXPECT_EQ(ConclusaoPreferidaBursite_Cotovelo, QStringLiteral("Bursite."));
}

TEST_F(ConfigCotovelosTeste, JanelaMostraATabelaInteiraComoFoiConferida)
{
    TFormConfigCotovelos janela;
    // Takes the section as well as the window, so the listing is checked against the keys and the
    // controls together.
    inventario::comparar(secao(), janela, QStringLiteral("ConfigCotovelos.txt"));
}
