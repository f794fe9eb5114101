/*
 * Drives the abdomen settings window through its own widgets and checks what reaches the two files
 * it saves, Velmora_US.ini and ABDOM.PLD, and the globals that hold the settings. Some tests go
 * through the modal opener, handing it an action that runs while the window is shown; the others
 * build the window directly and call close or the save handler. Dialog answers must be set on
 * `dialogos` before the step that asks, because the same step then runs to its end. The texts it
 * records tell afterwards whether the save only asked, or asked and then refused.
 */
#include "Abdome/ConfigAbdome.h"
#include "Abdome/Form_Abdome.h"
#include "AmbienteDeFormularios.h"
#include "EsperaDeTeste.h"
#include "JanelaModal.h"
#include "Localizar.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

namespace {

// Runs `acao` on the settings window as soon as the opener shows it modally, while the returned
// wait lives; the action must close it (through the window's own buttons).
EsperaDeJanela quandoAbrir(std::function<void(TFormConfigAbdome *)> acao)
{
    return quandoAbrirJanela<TFormConfigAbdome>([acao](TFormConfigAbdome *janela) {
        // The opener publishes its window in the global, and the check below relies on that
        // pointer, so both must name the same window.
        ASSERT_EQ(janela, FormConfigAbdome);
        acao(janela);
        // The global is read again instead of `janela`, since a window that closed may already be
        // gone and the global null. Calling done(0) ends the modal loop, so a window left open
        // becomes a failed test and not a hung run.
        if (FormConfigAbdome && FormConfigAbdome->isVisible()) {
            ADD_FAILURE() << "a janela deveria ter fechado";
            FormConfigAbdome->done(0);
        }
    });
}

} // namespace

// Shortcuts for reaching the window's fields by object name and for reading back the settings it
// saved. The tests use the found widget directly, so renaming a control in the form means renaming
// it here too.
class JanelaAbdomeTeste : public AmbienteDeFormularios
{
protected:
    QLineEdit *edicao(QWidget *j, const char *nome) { return findByName<QLineEdit>(j, QLatin1String(nome)); }
    QCheckBox *caixa(QWidget *j, const char *nome) { return findByName<QCheckBox>(j, QLatin1String(nome)); }
    // Reads the file anew on each call and decodes it as UTF-8, so accented names compare
    // correctly. The line ends stay as stored, which lets the tests match a whole entry up to its
    // \r\n.
    QString ini() const { return QString::fromUtf8(lerArquivo(QStringLiteral("Velmora_US.ini"))); }
};

// An untouched window must leave no trace: no question and neither file created, even though
// neither existed before.
TEST_F(JanelaAbdomeTeste, AbrirEFecharSemMexerNaoPerguntaNemGrava)
{
    // The wait needs a name that lives until the opener returns; as a discarded temporary it would
    // end at once and nobody would close the window.
    const auto espera = quandoAbrir([](TFormConfigAbdome *j) {
        EXPECT_EQ(j->windowTitle(), QStringLiteral("Velmora - Configurações US de Abdome/Pelve"));
        EXPECT_FALSE(j->Configuracoes_foram_alteradas);
        // The list joined with '*' has the same form as the stored order, so it compares directly
        // with the default string.
        EXPECT_EQ(j->lbOrdemDosParagrafos->itens().join(QLatin1Char('*')), Ordem_Padrao_dos_Paragrafos_USAbdome());
        j->close();
    });
    // Blocks until the action has closed the window, so the checks below see the final state.
    TFormAbdome::abrirConfiguracoes();
    EXPECT_EQ(FormConfigAbdome, nullptr);
    EXPECT_TRUE(dialogos->perguntas().isEmpty());
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("ABDOM.PLD"))));
    // The missing closing text was logged, not shown.
    EXPECT_TRUE(lerArquivo(QStringLiteral("VELMORA_LOG.LOG")).contains("Erro: "));
}

// The question and the applied flag: ContratoDaJanelaDeConfiguracoes.h.
TEST_F(JanelaAbdomeTeste, GravarComSimGuardaOsControlesEOTextoPosLaudo)
{
    // Taken before the window opens, to prove later that the title typed into the disabled field
    // was not the one stored.
    const QString tituloAntes = TituloUSPelve;
    dialogos->responder(Dialogos::mrYes);
    const auto espera = quandoAbrir([this](TFormConfigAbdome *j) {
        edicao(j, "edtVolMaxProstata")->setText(QStringLiteral("30"));
        edicao(j, "edtTituloUSPelve")->setText(QStringLiteral("Outro título"));
        // Switching the titles off disables the title fields, and the save then keeps the earlier
        // title: "Outro título" is typed above but never reaches the file.
        caixa(j, "cbIncluirTituloUSAbdome")->setChecked(false);
        EXPECT_FALSE(edicao(j, "edtTituloUSPelve")->isEnabled());
        // This box and the next are worded as negatives while their keys are positive, so checking
        // them stores Citar_Volume_Renal=false and CitarValoresNormaisUtero=false.
        caixa(j, "chbConfigAbdomeNuncaCitarVolumeRenal")->setChecked(true);
        caixa(j, "chbNaoCitarValoresNormaisUtero")->setChecked(true);
        findByName<QRadioButton>(j, QStringLiteral("rbProstataEmGr"))->setChecked(true);
        // The field's name says "Parcial", but its text is stored under the key
        // ConclusaoPreferidaProstatectomiaTransuretral.
        edicao(j, "edtConclusaoPreferidaProstatectomiaParcial")->setText(QStringLiteral("RTU."));
        // "líquido_livre" dragged onto the first name.
        TListaDeParagrafos *l = j->lbOrdemDosParagrafos;
        // Index 15 is the last of the sixteen default names. Press and drop are given as points
        // inside the items' rectangles, and the drop on item 0 moves the name to the front while
        // the others shift down: líquido_livre, limitações_técnicas, fígado and so on.
        l->lbOrdemDosParagrafosMouseDown(l->visualItemRect(l->item(15)).center());
        EXPECT_TRUE(l->lbOrdemDosParagrafosDragDrop(l->visualItemRect(l->item(0)).center()));
        // Braces delimit groups in RTF, so they must be saved as \{ and \}; unescaped, they would
        // vanish as markup when the text is read again.
        j->RichEdit1->setPlainText(QStringLiteral("Texto {final}"));
        EXPECT_TRUE(j->Configuracoes_foram_alteradas);
        findByName<QPushButton>(j, QStringLiteral("btGravarConfiguracoes"))->click();
    });
    TFormAbdome::abrirConfiguracoes();
    // One question for all the edits: closing after a successful save must not ask again.
    ASSERT_EQ(dialogos->perguntas().size(), 1);
    const QString texto = ini();
    EXPECT_TRUE(texto.contains(QStringLiteral("VolMaxProstata=30\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("IncluirTitulosUSAbdome=false\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("TituloUSPelve=") + tituloAntes + QStringLiteral("\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Citar_Volume_Renal=false\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("CitarValoresNormaisUtero=false\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("UnidadeMedidaDaProstata=g\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("ConclusaoPreferidaProstatectomiaTransuretral=RTU.\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Ordem_dos_Paragrafos_USAbdome=líquido_livre*limitações_técnicas*fígado*")));
    // The save updates the global as well as the file, so the new limit is in force without
    // another read.
    EXPECT_EQ(VolMaxProstata, QStringLiteral("30"));

    const QByteArray pld = lerArquivo(QStringLiteral("ABDOM.PLD"));
    EXPECT_TRUE(pld.startsWith("{\\rtf1"));
    EXPECT_TRUE(pld.contains("Texto \\{final\\}")) << pld.constData();
}

// Resetting changes only what the window shows. Nothing is stored until a save is confirmed, and
// here the answer is "Não".
TEST_F(JanelaAbdomeTeste, GravarComNaoFechaSemGravarEReiniciarNaoTocaAsGlobais)
{
    dialogos->responder(Dialogos::mrNo);
    const auto espera = quandoAbrir([this](TFormConfigAbdome *j) {
        // The text and the list are spoiled first, so the checks after the reset cannot pass on
        // values that were already there.
        edicao(j, "edtConclusaoPreferidaNormal")->setText(QStringLiteral("x"));
        j->lbOrdemDosParagrafos->definirItens({QStringLiteral("b"), QStringLiteral("a")});
        findByName<QPushButton>(j, QStringLiteral("btResetarConfiguracoes"))->click();
        EXPECT_TRUE(j->Configuracoes_foram_alteradas);
        EXPECT_EQ(edicao(j, "edtConclusaoPreferidaNormal")->text(), QStringLiteral("Exame sem anormalidades detectáveis pelo método."));
        // The reset brings its own wording for this phrase; the settings section's default is
        // "Restante do exame sem particularidades."
        EXPECT_EQ(edicao(j, "edtConfigAbdomeFraseDemaisAchadosNormais")->text(),
                  QStringLiteral("Restante do exame sem anormalidades detectáveis pelo método."));
        EXPECT_EQ(edicao(j, "edtVolMaxUteroGesta1_2")->text(), QStringLiteral("140"));
        EXPECT_TRUE(caixa(j, "chbLembreteColecistectomia")->isChecked());
        EXPECT_TRUE(caixa(j, "chbEndometrioSempreCitarEspessura")->isChecked());
        EXPECT_FALSE(caixa(j, "chbConfigAbdomeNuncaCitarVolumeRenal")->isChecked());
        EXPECT_EQ(j->lbOrdemDosParagrafos->itens().join(QLatin1Char('*')), Ordem_Padrao_dos_Paragrafos_USAbdome());
        j->close(); // the close query runs the save, which is answered "Não"
    });
    // A marker that is no valid order: had the window written its list to the global, this text
    // would be gone. The action above runs only inside the opener, so the marker is in place in
    // time.
    Ordem_dos_Paragrafos_USAbdome = QStringLiteral("guardada");
    TFormAbdome::abrirConfiguracoes();
    // The single question comes from closing; the reset button itself asks nothing.
    EXPECT_EQ(dialogos->perguntas().size(), 1);
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
    EXPECT_EQ(ConclusaoPreferidaNormalAbdome, QStringLiteral("Exame sem anormalidades detectáveis pelo método."));
    EXPECT_EQ(Ordem_dos_Paragrafos_USAbdome, QStringLiteral("guardada")) << "the window edits a working copy";
}

// A refused limit must stop the whole save, keep the window open and lose no edit, including those
// in fields that have nothing wrong.
TEST_F(JanelaAbdomeTeste, LimiteInvalidoMantemAJanelaAbertaComAsEdicoes)
{
    // `campo` is the field's object name and `mensagem` the exact text expected. "5,5," is refused
    // for its trailing comma, since a plain "30,5" is accepted and rounded, and "-5" because it is
    // below zero.
    struct Caso {
        const char *campo;
        const char *valor;
        const char *mensagem;
    };
    // Empty: the section's own message; not a whole number of 0 or more: the value is named.
    const Caso casos[] = {
        {"edtVolMaxUteroGesta4", "", "É necessário preencher valores máximos para os volumes do útero e ovários."},
        {"edtVolMaxUteroGesta3", "", "É necessário preencher valores máximos para os volumes do útero e ovários."},
        {"edtVolMaxOvarioMenopausa", "5,5,", "Há um valor inválido (\"5,5,\"): informe um número inteiro e grave novamente."},
        {"edtVolMaxProstata", "abc", "Há um valor inválido (\"abc\"): informe um número inteiro e grave novamente."},
        {"edtVolMaxProstata", "", "É necessário preencher um valor máximo para o volume da próstata."},
        {"edtVolMaxUteroGesta0", "-5", "Há um valor inválido (\"-5\"): informe um número inteiro e grave novamente."},
        {"edtVolMaxResiduo", "", "É necessário preencher um valor para o resíduo pós miccional desprezível."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.campo);
        // Forgets the dialogs of the case before, so the count and the index used below start from
        // zero.
        dialogos->limpar();
        TFormConfigAbdome janela;
        janela.show();
        // An unrelated edit that must survive the refusal.
        edicao(&janela, "edtConclusaoPreferidaApendicite")->setText(QStringLiteral("editada"));
        // Setting the text from code does not leave the field as a user would, so the raw value
        // reaches the check made by the save.
        edicao(&janela, c.campo)->setText(QString::fromUtf8(c.valor));
        // Closing by the close box runs the save; "Sim", then the check refuses it.
        dialogos->responder(Dialogos::mrYes);
        janela.close();
        EXPECT_TRUE(janela.isVisible());
        // Two texts: the save question at index 0 and the refusal at index 1. The ASSERT guards
        // the indexing that follows.
        ASSERT_EQ(dialogos->textos().size(), 2);
        EXPECT_EQ(dialogos->textos()[1], QString::fromUtf8(c.mensagem));
        EXPECT_EQ(edicao(&janela, "edtConclusaoPreferidaApendicite")->text(), QStringLiteral("editada"));
        EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
        EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("Velmora_US.ini"))));
        // The edits are still pending, so closing asks again; "Não" drops them and lets the window
        // go.
        dialogos->responder(Dialogos::mrNo);
        janela.close();
        EXPECT_FALSE(janela.isVisible());
    }
}

// A limit is read as the forms read a number typed into a whole-number field: "30,5" is 31, shown
// so when the field is left and stored so, with no "preencher" box, for the field is not empty.
TEST_F(JanelaAbdomeTeste, LimiteDigitadoEhLidoComoNosFormularios)
{
    // `mostrado` is expected twice: in the field once it is left, and after `chave` in the
    // settings file.
    struct Caso {
        const char *campo;
        const char *digitado;
        const char *mostrado;
        const char *chave;
    };
    // "30,5" rounds up to 31 and "60.4" down to 60, so a dot can be a decimal mark; in "1.000" it
    // groups thousands and gives 1000. Spaces around the number are dropped.
    const Caso casos[] = {
        {"edtVolMaxProstata", "30,5", "31", "VolMaxProstata"},
        {"edtVolMaxUteroGesta0", "30,5", "31", "VolMaxUteroGesta0"},
        {"edtVolMaxUteroMenopausa", "60.4", "60", "VolMaxUteroMenopausa"},
        {"edtVolMaxResiduo", "1.000", "1000", "VolMaxResiduo"},
        {"edtVolMaxOvarioIdadeFertil", " 12 ", "12", "VolMaxOvarioIdadeFertil"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.campo);
        dialogos->limpar();
        // Without the file saved by the case before, the last check can only find what this save
        // wrote.
        QFile::remove(caminho(QStringLiteral("Velmora_US.ini")));
        TFormConfigAbdome janela;
        janela.show();
        // Keyboard focus works only in an active window. Until it is active, the Tab below would
        // not count as leaving the field.
        QApplication::setActiveWindow(&janela);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela, kLimiteDeEsperaMs));
        QLineEdit *e = edicao(&janela, c.campo);
        e->setFocus();
        // Selects the loaded limit so that the typed keys replace it instead of being added to it.
        e->selectAll();
        QTest::keyClicks(e, QString::fromUtf8(c.digitado));
        // Leaving the field is what turns the typed text into the whole number shown.
        QTest::keyClick(e, Qt::Key_Tab);
        EXPECT_EQ(e->text(), QString::fromUtf8(c.mostrado));
        dialogos->responder(ID_SIM);
        findByName<QPushButton>(&janela, QStringLiteral("btGravarConfiguracoes"))->click();
        // The complete list is compared, so an extra refusal box would fail here.
        EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Gravar as alterações efetuadas?")});
        EXPECT_FALSE(janela.isVisible());
        EXPECT_TRUE(ini().contains(QLatin1String(c.chave) + QLatin1Char('=') + QString::fromUtf8(c.mostrado) + QStringLiteral("\r\n")))
            << ini().toStdString();
    }
}

// A readable closing text loads without counting as an edit; an unreadable one is never lost,
// whether or not a new text is typed over it.
TEST_F(JanelaAbdomeTeste, TextoPosLaudoCarregadoENuncaSobrescritoQuandoIlegivel)
{
    gravarArquivo(QStringLiteral("ABDOM.PLD"), "{\\rtf1\\ansi {\\b Dr. Fulano}\\par CRM 123\\par}");
    {
        // The inner scope destroys this window before the file is replaced below.
        TFormConfigAbdome janela;
        janela.show();
        EXPECT_TRUE(janela.RichEdit1->toPlainText().startsWith(QStringLiteral("Dr. Fulano\nCRM 123")));
        EXPECT_FALSE(janela.Configuracoes_foram_alteradas);
        janela.close();
    }
    // A closing text that is not RTF is not shown, and the physician is told so. Saved without a
    // text typed, it stays as it is; with one, it is kept aside and the typed text is saved.
    gravarArquivo(QStringLiteral("ABDOM.PLD"), "texto qualquer");
    // Lists the folder again on each call, so it sees copies made in the meantime. The asterisk
    // covers the variable part of the name between ABDOM.PLD and the ending.
    const auto guardados = [this] { return QDir(pasta()).entryList({QStringLiteral("ABDOM.PLD.*.danificado")}, QDir::Files); };
    // The empty text has to come first: it leaves the unreadable file in place, and the second
    // round needs that file again.
    for (const QString &digitado : {QString(), QStringLiteral("novo")}) {
        SCOPED_TRACE(digitado.toStdString());
        dialogos->limpar();
        TFormConfigAbdome janela;
        janela.show();
        EXPECT_TRUE(janela.RichEdit1->toPlainText().isEmpty());
        // Opening alone gives this one message, before anything is saved.
        ASSERT_EQ(dialogos->textos().size(), 1);
        EXPECT_TRUE(dialogos->textos().at(0).startsWith(QStringLiteral("O arquivo \"") + caminho(QStringLiteral("ABDOM.PLD"))
                                                        + QStringLiteral("\" (texto pós-laudo) existe, mas não pôde ser lido")))
            << dialogos->textos().at(0).toStdString();
        janela.RichEdit1->setPlainText(digitado);
        // A change outside the closing text, so the round with nothing typed also has something to
        // save.
        edicao(&janela, "edtVolMaxProstata")->setText(QStringLiteral("31"));
        dialogos->responder(ID_SIM);
        EXPECT_TRUE(janela.btGravarConfiguracoesClick());
        EXPECT_FALSE(janela.isVisible());
        // The settings are saved in both rounds, whatever happens to the closing text.
        EXPECT_TRUE(QString::fromUtf8(lerArquivo(QStringLiteral("Velmora_US.ini"))).contains(QStringLiteral("[ConfiguracoesAbdome]")));
        if (digitado.isEmpty()) {
            EXPECT_EQ(lerArquivo(QStringLiteral("ABDOM.PLD")), QByteArray("texto qualquer"));
            EXPECT_TRUE(guardados().isEmpty());
        } else {
            EXPECT_TRUE(lerArquivo(QStringLiteral("ABDOM.PLD")).startsWith("{\\rtf1"));
            EXPECT_TRUE(lerArquivo(QStringLiteral("ABDOM.PLD")).contains("novo"));
            ASSERT_EQ(guardados().size(), 1);
            // The copy set aside holds the old bytes unchanged.
            EXPECT_EQ(lerArquivo(guardados().first()), QByteArray("texto qualquer"));
        }
    }
}

// When the settings cannot be written, the globals must return to their earlier values while the
// window keeps what was typed, so the user can try again.
TEST_F(JanelaAbdomeTeste, GravacaoQueFalhaDevolveOsValoresAnterioresAsConfiguracoes)
{
    // A link where the settings file should be (nothing is written through a link, and a folder
    // or other unreadable entry would be kept aside by the confirmed save): every write fails.
    ASSERT_TRUE(QFile::link(pasta() + QStringLiteral("sem_pasta/Velmora_US.ini"), caminho(QStringLiteral("Velmora_US.ini"))));
    const QString titulo = TituloUSPelve, prostata = VolMaxProstata;
    TFormConfigAbdome janela;
    janela.show();
    edicao(&janela, "edtTituloUSPelve")->setText(QStringLiteral("Título não gravado"));
    edicao(&janela, "edtVolMaxProstata")->setText(QStringLiteral("99"));
    dialogos->responder(ID_SIM);
    EXPECT_FALSE(janela.btGravarConfiguracoesClick());
    // The question first, then the failure message checked below.
    ASSERT_EQ(dialogos->textos().size(), 2);
    EXPECT_TRUE(dialogos->textos().at(1).startsWith(QStringLiteral("Não foi possível gravar as configurações: ")));
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(edicao(&janela, "edtTituloUSPelve")->text(), QStringLiteral("Título não gravado"));
    EXPECT_EQ(TituloUSPelve, titulo);
    EXPECT_EQ(VolMaxProstata, prostata);
    // "Não" when closing: the window closes and the values stay those of before.
    dialogos->responder(ID_NAO);
    janela.close();
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(TituloUSPelve, titulo);
    EXPECT_EQ(VolMaxProstata, prostata);
}

// The link blocks only the closing text, yet the settings must stay untouched too: a failed save
// is not allowed to store one half.
TEST_F(JanelaAbdomeTeste, TextoPosLaudoQueNaoSeGravaNaoMudaNadaMais)
{
    // The closing text's name leads to a folder that does not exist: its write fails.
    ASSERT_TRUE(QFile::link(pasta() + QStringLiteral("sem_pasta/ABDOM.PLD"), caminho(QStringLiteral("ABDOM.PLD"))));
    const QString titulo = TituloUSPelve;
    // The whole settings text before the attempt, so any changed entry would show in the
    // comparison below.
    const QString antes = ini();
    TFormConfigAbdome janela;
    janela.show();
    edicao(&janela, "edtTituloUSPelve")->setText(QStringLiteral("Título não gravado"));
    janela.RichEdit1->setPlainText(QStringLiteral("Dr. Fulano"));
    dialogos->limpar();
    dialogos->responder(ID_SIM);
    EXPECT_FALSE(janela.btGravarConfiguracoesClick());
    ASSERT_EQ(dialogos->textos().size(), 2);
    EXPECT_TRUE(dialogos->textos().at(1).startsWith(QStringLiteral("Não foi possível gravar o texto pós-laudo: ")));
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(edicao(&janela, "edtTituloUSPelve")->text(), QStringLiteral("Título não gravado"));
    EXPECT_EQ(janela.RichEdit1->toPlainText(), QStringLiteral("Dr. Fulano"));
    EXPECT_EQ(TituloUSPelve, titulo);
    EXPECT_EQ(ini(), antes);
    // The pending edits make closing ask once more, and "Não" discards them.
    dialogos->responder(ID_NAO);
    janela.close();
}

// An inserted picture must count as an edit and be saved inside the closing text, while the user's
// clipboard keeps its content.
TEST_F(JanelaAbdomeTeste, ImagemEntraNoTextoPosLaudoSemPassarPelaAreaDeTransferencia)
{
    QImage imagem(8, 6, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    ASSERT_TRUE(imagem.save(caminho(QStringLiteral("logo.png"))));
    // A marker text: had the insertion gone through the clipboard, the picture would have replaced
    // it.
    QApplication::clipboard()->setText(QStringLiteral("o que o médico copiou"));
    TFormConfigAbdome janela;
    janela.show();
    // Answers the file choice in advance, because the button's handler asks for the file while it
    // runs.
    dialogos->responderArquivo(caminho(QStringLiteral("logo.png")));
    janela.ToolButton1Click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("o que o médico copiou"));
    EXPECT_TRUE(janela.Configuracoes_foram_alteradas);
    dialogos->responder(ID_SIM);
    EXPECT_TRUE(janela.btGravarConfiguracoesClick());
    const QByteArray pld = lerArquivo(QStringLiteral("ABDOM.PLD"));
    // The picture is embedded as PNG data in an RTF \pict group, so the text does not depend on
    // logo.png remaining on disk.
    EXPECT_TRUE(pld.contains("{\\pict\\pngblip")) << pld.left(400).toStdString();
}
