// The phrase editor: its tabs and rows built from the phrase file, editing, restoring and the user
// phrases' checks, the save through the phrase store and the upkeep, the closing paths, the
// search, and an edited phrase reaching the next abdomen report.

#include "Abdome/ConfigAbdome_Secao.h"
#include "Abdome/Form_Abdome.h"
#include "AmbienteDeTeste.h"
#include "Comum/Comandos.h"
#include "Comum/Configuracoes.h"
#include "Comum/PageControl.h"
#include "Frases/Dicas_Avancadas.h"
#include "Frases/Editor_de_Frases.h"
#include "Frases/Unit_Banco_de_Frases_US.h"
#include "JanelaModal.h"
#include "JanelasNoTopo.h"
#include "Localizar.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Ostrak_RotinasGerais.h"
#include "Principal/JanelasRegistradas.h"
#include "uCiaXml.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <memory>

namespace {

// Section and key of the phrase most tests below edit, since it has a default text and also
// reaches the abdomen report.
const QString kAbdome = QStringLiteral("Frases_Abdome_Pelve");
const QString kVesicula = QStringLiteral("Frase_Vesicula_Normal");

// Gives the built-in text that a reset must bring back. A key with no default fails the running
// test without stopping it, and t is then returned as the call left it.
QString padrao(const QString &secao, const QString &chave)
{
    QString t;
    EXPECT_TRUE(Texto_Padrao_da_Frase(secao, chave, &t)) << chave.toStdString();
    return t;
}

} // namespace

// Each test starts from a freshly reset bank on disk and drives one editor window through its
// widgets, found by object name. The helpers edit, texto and gravar work on the window held in
// editor, so abrir has to come first; noArquivo needs no window, as it looks at the phrase file.
class EditorDeFrasesTeste : public AmbienteDeTeste
{
protected:
    void SetUp() override
    {
        // The base goes first here and last in TearDown, so that the bank calls run inside the
        // environment it provides.
        AmbienteDeTeste::SetUp();
        // The bank's state in memory is dropped before the reset, so nothing a previous test
        // loaded carries over into this one.
        Reinicia_Estado_do_Banco_de_Frases();
        Resetar_Banco_de_Frases();
    }
    void TearDown() override
    {
        // The window goes before the bank and the environment are taken down. Left to the member's
        // own destruction, it would outlive TearDown.
        editor.reset();
        // Saved user phrases also expand outside the editor, so they are removed or a name saved
        // by one test could still be replaced in the next.
        Exclui_Frases_do_Usuario();
        Reinicia_Estado_do_Banco_de_Frases();
        AmbienteDeTeste::TearDown();
    }

    // A second call builds the new window before the assignment destroys the old one. Pointers
    // taken earlier from edit or texto belong to the old window and must be fetched again.
    TFormEditorFrases *abrir()
    {
        editor = std::make_unique<TFormEditorFrases>();
        editor->show();
        return editor.get();
    }
    // Serves phrase rows and the name fields of user rows alike, because both are named "lbledit_"
    // plus the key, as in lbledit_Frase_Vesicula_Normal.
    QLineEdit *edit(const QString &chave) { return findByName<QLineEdit>(editor.get(), QStringLiteral("lbledit_") + chave); }
    // Takes the slot number that goes into the key, not the position on screen; the two differ
    // from slot 10 on, as the first test shows.
    QPlainTextEdit *texto(int slot)
    {
        return findByName<QPlainTextEdit>(editor.get(), QStringLiteral("memo_Frases_do_Usuario") + Chave_da_Frase_do_Usuario(slot));
    }
    // Answers "Sim" to the save question and saves.
    TFormEditorFrases::Gravacao gravar()
    {
        // The answer is queued first because the question is asked inside the call below. The
        // handler is called directly, not through a click, so that its Gravacao result can be
        // checked.
        dialogos->responder(Dialogos::mrYes);
        return editor->btnGravarAlteracoesClick();
    }
    // Opens the file anew at each call, so it tells what is on disk and not what the bank holds in
    // memory. The "<ausente>" fallback keeps a missing key apart from a phrase saved empty, which
    // reads as an empty string.
    QString noArquivo(const QString &secao, const QString &chave) const
    {
        const TXMLConfig xml(caminho(QStringLiteral("frases.FRS")));
        return xml.ReadString(secao, chave, QStringLiteral("<ausente>"));
    }

    // Owns the window under test; null until abrir is called and again after TearDown.
    std::unique_ptr<TFormEditorFrases> editor;
};

// Checks the fixed captions first, then the layout by comparing y positions with the key order
// worked out here. The bank was just reset, so each abdomen row must show its default.
TEST_F(EditorDeFrasesTeste, JanelaComUmaAbaPorSecaoEAsLinhasOrdenadas)
{
    abrir();
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Velmora - Editor do banco de frases"));
    EXPECT_TRUE(editor->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(editor->minimumSize(), QSize(900, 600));
    EXPECT_EQ(editor->Label1->text(), QStringLiteral("Use esta janela para personalizar as frases usadas pelo Velmora: "));
    EXPECT_EQ(editor->btnCancelar->text(), QStringLiteral("Cancelar"));
    EXPECT_EQ(editor->btnCancelar->toolTip(), QStringLiteral("Desconsidera as modificações efetuadas"));
    EXPECT_EQ(editor->btnGravarAlteracoes->text(), QStringLiteral("Gravar alterações"));
    EXPECT_EQ(editor->btnGravarAlteracoes->toolTip(), QStringLiteral("Salva as configurações atuais"));
    EXPECT_FALSE(editor->gbObservacaoDopplerObstetrico->isEnabled());
    EXPECT_EQ(editor->Label3->text(), QStringLiteral("DICAS IMPORTANTES: "));
    EXPECT_EQ(editor->Label6->text(),
              QStringLiteral("Para restaurar o valor original de uma frase clique no botão \"RESETAR\" localizado à direita da frase, e depois no "
                             "botão \"Gravar alterações\". O valor padrão da frase será automaticamente restaurado.\n\nOs símbolos "
                             "'%1','%2','%3' indicam VARIÁVEIS, ou seja, partes da frase que serão preenchidas automaticamente pelo Velmora."));
    EXPECT_EQ(editor->lblExibeDicasAvancadas->text(), QStringLiteral("clique aqui para ajuda"));

    // The 21 phrase sections in the bank's order, then the user tab.
    ASSERT_NE(editor->PageControl1, nullptr);
    QStringList abas;
    for (int i = 0; i < editor->PageControl1->count(); ++i)
        abas.append(editor->PageControl1->tabText(i));
    QStringList esperadas = Secoes_do_Banco_de_Frases();
    // The last section of the bank is the user one, whose tab shows a caption of its own instead
    // of the section name.
    esperadas.last() = QStringLiteral("Frases do usuário");
    EXPECT_EQ(abas, esperadas);

    // Rows in the order of their keys, letter case ignored; each with its restore button.
    QStringList chaves = Chaves_da_Secao(kAbdome);
    // The sort repeats the order the editor is expected to use, so that heights gathered in this
    // sequence must grow by a constant step.
    std::sort(chaves.begin(), chaves.end(), [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QList<int> alturas;
    for (const QString &c : chaves) {
        QLineEdit *e = edit(c);
        ASSERT_NE(e, nullptr);
        alturas.append(e->y());
        EXPECT_EQ(e->text(), padrao(kAbdome, c));
        auto *b = findByName<QPushButton>(editor.get(), QStringLiteral("btnRestaura_Frase_") + c);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QStringLiteral("Resetar"));
        EXPECT_EQ(b->toolTip(), QStringLiteral("Restaura o valor original da frase na próxima gravação"));
        EXPECT_EQ(b->size(), QSize(55, 21));
        // The button sits 2 pixels above its field, so the two must move together when rows are
        // laid out again.
        EXPECT_EQ(b->y(), e->y() - 2);
    }
    // With the first row at 40 and a step of 50, rows lie at 40, 90, 140 and so on. A missing or
    // misplaced row breaks the step.
    EXPECT_EQ(alturas.first(), 40);
    for (int i = 1; i < alturas.size(); ++i)
        EXPECT_EQ(alturas[i] - alturas[i - 1], 50);

    // User rows in the order of their keys: slot 10 follows slot 1, slot 2 follows slot 19.
    const QList<int> ordem = {0, 1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 2, 20};
    // Positions are measured from slot 0, so the block may move down as a whole. Slot 2 is at
    // index 12 of the list and must lie 75 * 12 = 900 pixels below slot 0.
    const int primeira = texto(0)->y();
    // Only a lower bound: the instructions and the example row share this tab with the user rows.
    EXPECT_GE(primeira, 145);
    for (int linha = 0; linha < ordem.size(); ++linha) {
        QPlainTextEdit *t = texto(ordem[linha]);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->y(), primeira + 75 * linha) << ordem[linha];
        auto *rotulo = findByName<QLabel>(editor.get(), QStringLiteral("lbl_Frases_do_Usuario") + Chave_da_Frase_do_Usuario(ordem[linha]));
        // The label counts rows, not slots: slot 10 is labelled "Conteúdo da frase 2:" and slot 2
        // "Conteúdo da frase 12:".
        EXPECT_EQ(rotulo->text(), QStringLiteral("Conteúdo da frase %1:").arg(linha));
    }
    EXPECT_EQ(findByName<QLineEdit>(editor.get(), QStringLiteral("lbledit_Exemplo"))->text(), QStringLiteral("fraseExemplo1"));
    EXPECT_EQ(findByName<QPlainTextEdit>(editor.get(), QStringLiteral("memo_Frases_do_Usuario_Exemplo"))->toPlainText(),
              QStringLiteral("Nota-se aumento difuso da ecogenicidade do parênquima hepático, com atenuação posterior do feixe acústico."));
    EXPECT_EQ(findByName<QLabel>(editor.get(), QStringLiteral("lbl_Frases_do_Usuario_Exemplo"))->text(), QStringLiteral("Conteúdo da frase X:"));
    EXPECT_EQ(findByName<QLabel>(editor.get(), QStringLiteral("lbl_Frases_do_Usuario_Instrucoes"))->text(),
              QStringLiteral("Use esta seção para personalizar até 50 frases, escolhendo seus nomes e conteúdos. Para usá-las no Velmora é só "
                             "digitar seu nome no editor de laudos seguido de espaço ou ENTER. Não faz diferença escrever o nome da frase em "
                             "maiúsculas ou minúsculas."));
    // Fifty user texts plus the example one. It also proves that ordinary phrases use single-line
    // fields.
    EXPECT_EQ(editor->findChildren<QPlainTextEdit *>().size(), 51);
}

// Replaces the full bank with a file holding a single key. The editor must show that text and fill
// the other rows from the defaults.
TEST_F(EditorDeFrasesTeste, BancoSemAlgumasChavesAbreJaComOsTextosPadrao)
{
    {
        TXMLDocumento d;
        // Nothing between this write and the opening refreshes the bank in memory, so the
        // physician's text can appear only if opening the editor reads the file.
        d.raiz().acrescentarElemento(kAbdome).definirAtributo(kVesicula, QStringLiteral("Vesícula do médico."));
        ASSERT_TRUE(d.salvar(caminho(QStringLiteral("frases.FRS"))));
    }
    abrir();
    EXPECT_EQ(edit(kVesicula)->text(), QStringLiteral("Vesícula do médico."));
    EXPECT_EQ(edit(QStringLiteral("Frase_Baco_Normal"))->text(), padrao(kAbdome, QStringLiteral("Frase_Baco_Normal")));
    // The 21 phrase sections and the user tab are there even though the file has one section.
    EXPECT_EQ(editor->PageControl1->count(), 22);
}

// A breast phrase no report reads today is still one of the bank's keys: the upkeep writes it, the
// editor shows it among its section's rows, and a physician's text in it survives the upkeep and a
// save from the editor.
TEST_F(EditorDeFrasesTeste, FraseDeDoisAQuatroCistosDasMamasFicaNoBancoENoEditor)
{
    const QString mamas = QStringLiteral("Frases_Mamas");
    const QString chave = QStringLiteral("Frase_Dois_a_Quatro_Cistos");
    // Read before any window is opened: the reset in SetUp alone must have written this key.
    EXPECT_EQ(noArquivo(mamas, chave), QStringLiteral("São identificados %1 cistos anecogênicos de contornos regulares e paredes finas."));

    const QString doMedico = QStringLiteral("Notam-se %1 cistos simples.");
    {
        // The inner block ends xml before the bank is loaded again, so the new text is on disk by
        // then and no second object holds the file.
        TXMLConfig xml(caminho(QStringLiteral("frases.FRS")));
        xml.WriteString(mamas, chave, doMedico);
    }
    // Forgetting the state makes the upkeep below work as in a new run, from the file just
    // changed.
    Reinicia_Estado_do_Banco_de_Frases();
    Atualizar_Banco_de_Frases_US();
    EXPECT_EQ(noArquivo(mamas, chave), doMedico);

    abrir();
    QLineEdit *e = edit(chave);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->text(), doMedico);
    EXPECT_NE(findByName<QPushButton>(editor.get(), QStringLiteral("btnRestaura_Frase_") + chave), nullptr);
    // The edit is made in another section, so the save has a real change to write while the breast
    // phrase must pass through untouched.
    edit(kVesicula)->setText(QStringLiteral("Vesícula normal."));
    EXPECT_EQ(gravar(), TFormEditorFrases::Gravacao::Gravada);
    EXPECT_EQ(noArquivo(mamas, chave), doMedico);
}

TEST_F(EditorDeFrasesTeste, FraseEditadaChegaAoProximoLaudoDeAbdomeESobreviveAoReinicio)
{
    // Taken before the window opens. The later comparison with the .bak copy therefore also
    // requires that opening the editor leaves a complete bank byte for byte as it was.
    const QByteArray antes = lerArquivo(QStringLiteral("frases.FRS"));
    abrir();
    // The angle brackets, ampersand and quotes have a meaning in XML, so this text comes back
    // equal only if it is escaped on writing and restored on reading.
    const QString nova = QStringLiteral("Vesícula biliar de paredes finas, sem cálculos <ok> & \"sem\" sombras.");
    edit(kVesicula)->setText(nova);
    EXPECT_EQ(gravar(), TFormEditorFrases::Gravacao::Gravada);
    EXPECT_TRUE(editor->Usuario_Ja_Gravou_alteracoes_no_banco_de_frases);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(dialogos->perguntas().first().texto, QStringLiteral("Gravar as alterações efetuadas?"));
    EXPECT_EQ(dialogos->perguntas().first().titulo, QStringLiteral("Confirmação"));
    EXPECT_EQ(noArquivo(kAbdome, kVesicula), nova);
    // The copy kept is the bank as it was before this save.
    EXPECT_EQ(lerArquivo(QStringLiteral("frases.FRS.bak")), antes);

    // The next abdomen report takes the edited phrase.
    Configuracoes::reiniciar();
    // The report depends on settings as well as phrases: the base name is set before the INI is
    // read, and the abdomen defaults are loaded after it.
    Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    Secao_ConfiguracoesAbdome().carregarPadroes();
    TSaidaRegistrada saida;
    // Reports now go to saida, where the test can read them. The previous output is kept because
    // saida is a local and must be uninstalled before it goes out of scope.
    TSaidaDoLaudo *anterior = TSaidaDoLaudo::instalar(&saida);
    Modo_de_Teste = true;
    // Builds a new form for each report, so the second call cannot reuse phrases held by the first
    // form. With no report delivered it returns an empty string, and the contains check fails
    // instead of last() being called on an empty list.
    const auto laudo = [&saida] {
        bool aplicado = false;
        TFormAbdome form;
        form.definirIndicadorDeConfiguracoesAplicadas(&aplicado);
        // The form is not shown here, so its paint handler is called by hand before the button is
        // clicked.
        form.FormPaint();
        form.btnGerarLaudo->click();
        return saida.laudosEntregues.isEmpty() ? QString() : saida.laudosEntregues.last();
    };
    QString texto = laudo();
    EXPECT_TRUE(texto.contains(QStringLiteral("Vesícula biliar de paredes finas, sem cálculos <ok> & \"sem\" sombras."))) << texto.toStdString();
    // The default must be gone as well, or the report could carry both texts and still pass the
    // check above.
    EXPECT_FALSE(texto.contains(padrao(kAbdome, kVesicula)));

    // A new run: the upkeep at start keeps the edited text.
    Reinicia_Estado_do_Banco_de_Frases();
    Atualizar_Banco_de_Frases_US();
    EXPECT_EQ(noArquivo(kAbdome, kVesicula), nova);
    texto = laudo();
    EXPECT_TRUE(texto.contains(nova)) << texto.toStdString();

    // The globals changed above are put back. The checks before this point are EXPECTs, which go
    // on after a failure; an ASSERT would return early and leave saida installed.
    Modo_de_Teste = false;
    TSaidaDoLaudo::instalar(anterior);
    Configuracoes::definirNomeBaseDoPrograma(QString());
    Configuracoes::reiniciar();
}

TEST_F(EditorDeFrasesTeste, GravacaoRecusadaDizPorqueEMantemAsEdicoes)
{
    // A text the phrase file cannot hold, and a phrase file that cannot be written: each is said,
    // the window stays open with the edits, and the bank on disk is what it was.
    const QByteArray antes = lerArquivo(QStringLiteral("frases.FRS"));
    abrir();
    // U+0001 is a character XML 1.0 does not allow, so the text cannot be stored, although the
    // field accepts it.
    const QString comControle = QStringLiteral("Vesícula \u0001 normal.");
    edit(kVesicula)->setText(comControle);
    // Clears the record of dialogs, so that the last text read below comes from this save.
    dialogos->limpar();
    EXPECT_EQ(gravar(), TFormEditorFrases::Gravacao::Recusada);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(edit(kVesicula)->text(), comControle);
    ASSERT_FALSE(dialogos->textos().isEmpty());
    EXPECT_TRUE(dialogos->textos().last().startsWith(QStringLiteral("Não foi possível gravar as frases: ")))
        << dialogos->textos().last().toStdString();
    // The start and the end of the message are checked separately; the reason between them is left
    // free.
    EXPECT_TRUE(dialogos->textos().last().endsWith(QStringLiteral("As alterações continuam na janela.")));
    EXPECT_EQ(lerArquivo(QStringLiteral("frases.FRS")), antes);

    const QString nova = QStringLiteral("Vesícula sem alterações.");
    edit(kVesicula)->setText(nova);
    // The copy of the bank kept before each save cannot be written (a folder in its place).
    QFile::remove(caminho(QStringLiteral("frases.FRS.bak")));
    // mkdir fails while a file has that name, hence the removal first. A folder there stops the
    // copy from being written, and the save must then give up before touching the bank.
    ASSERT_TRUE(QDir(pasta()).mkdir(QStringLiteral("frases.FRS.bak")));
    dialogos->limpar();
    const TFormEditorFrases::Gravacao resultado = gravar();
    EXPECT_EQ(resultado, TFormEditorFrases::Gravacao::Recusada);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(edit(kVesicula)->text(), nova);
    EXPECT_EQ(lerArquivo(QStringLiteral("frases.FRS")), antes);
}

// Two rounds: the first stores texts of the user's own, the second undoes them by button, by a
// typed asterisk and by clearing. Clearing a phrase is not a reset.
TEST_F(EditorDeFrasesTeste, ResetarEAsteriscoDevolvemOPadraoEFraseApagadaFicaVazia)
{
    const QString baco = QStringLiteral("Frase_Baco_Normal");
    const QString pancreas = QStringLiteral("Frase_Pancreas_Normal");
    const QString introducao = QStringLiteral("_Frase_Introdutoria_Abdome"); // its default is empty
    abrir();
    edit(kVesicula)->setText(QStringLiteral("minha vesícula"));
    edit(baco)->setText(QStringLiteral("meu baço"));
    edit(introducao)->setText(QStringLiteral("minha introdução"));
    // The second round means something only if these texts were really saved, so a failure here
    // ends the test.
    ASSERT_EQ(gravar(), TFormEditorFrases::Gravacao::Gravada);
    EXPECT_EQ(noArquivo(kAbdome, introducao), QStringLiteral("minha introdução"));

    // A successful save closed the first window, so the second round needs a new one, which reads
    // the saved texts.
    abrir();
    findByName<QPushButton>(editor.get(), QStringLiteral("btnRestaura_Frase_") + kVesicula)->click();
    // The button only puts a notice in the field. It begins with an asterisk, the same mark that
    // is typed by hand for the spleen phrase further down.
    EXPECT_EQ(edit(kVesicula)->text(), QStringLiteral("* O VALOR ORIGINAL DESTA FRASE SERÁ RESTAURADO APÓS CLICAR NO BOTÃO \"GRAVAR ALTERAÇÕES\""));
    // Read-only, so the notice cannot be edited into a phrase before the save.
    EXPECT_TRUE(edit(kVesicula)->isReadOnly());
    EXPECT_EQ(noArquivo(kAbdome, kVesicula), QStringLiteral("minha vesícula")) << "the file waits for the save";
    findByName<QPushButton>(editor.get(), QStringLiteral("btnRestaura_Frase_") + introducao)->click();
    edit(baco)->setText(QStringLiteral("*meu baço"));
    edit(pancreas)->clear();
    ASSERT_EQ(gravar(), TFormEditorFrases::Gravacao::Gravada);
    EXPECT_EQ(noArquivo(kAbdome, kVesicula), padrao(kAbdome, kVesicula));
    // The default here is an empty text, so the key must still be present: a removed key would
    // read as "<ausente>".
    EXPECT_EQ(noArquivo(kAbdome, introducao), QString());
    EXPECT_EQ(noArquivo(kAbdome, baco), padrao(kAbdome, baco));
    EXPECT_EQ(noArquivo(kAbdome, pancreas), QString()) << "a cleared phrase stays empty";
    // The save must renew the bank in memory too, not just the file.
    EXPECT_EQ(Frase_em_Memoria(kAbdome, pancreas), QString());
}

// Goes from limits on typing, through refused saves, to one accepted save whose stored form and
// expansion are checked.
TEST_F(EditorDeFrasesTeste, FrasesDoUsuarioConferidasAntesDeGravar)
{
    abrir();
    auto *nome0 = edit(Chave_da_Frase_do_Usuario(0));
    // Typed key by key, because the change to capitals is checked on typed input: "abc1" becomes
    // "ABC1".
    QTest::keyClicks(nome0, QStringLiteral("abc1"));
    EXPECT_EQ(nome0->text(), QStringLiteral("ABC1")) << "names are written in capitals";
    EXPECT_EQ(nome0->maxLength(), 20);
    // Text set by code is cut as well: of 300 characters, 254 remain.
    texto(0)->setPlainText(QString(300, QLatin1Char('x')));
    EXPECT_EQ(texto(0)->toPlainText().size(), 254);

    // One faulty row: nome and texto go into slot 10, and mensagem is the exact warning expected.
    struct Caso {
        QString nome, texto, mensagem;
    };
    const QString c = QStringLiteral("ATENÇÃO: o nome da frase de usuário ");
    // "AB" fails on length, while "A B" has the three characters needed and fails on the space.
    // "AÇÃO" shows that accented letters are refused too. The last two cases have one half of the
    // row filled and the other blank.
    const QList<Caso> casos = {
        {QStringLiteral("AB"), QStringLiteral("t"), c + QStringLiteral("\"AB\" é curto demais!\r\nO nome deve ter pelo menos 3 caracteres.")},
        {QStringLiteral("A B"), QStringLiteral("t"),
         c + QStringLiteral("\"A B\" contém caracteres inválidos!\r\nSó use letras e/ou números. Não use espaços ou símbolos.")},
        {QStringLiteral("A-B"), QStringLiteral("t"),
         c + QStringLiteral("\"A-B\" contém caracteres inválidos!\r\nSó use letras e/ou números. Não use espaços ou símbolos.")},
        {QStringLiteral("AÇÃO"), QStringLiteral("t"),
         c + QStringLiteral("\"AÇÃO\" contém caracteres inválidos!\r\nSó use letras e/ou números. Não use espaços ou símbolos.")},
        {QStringLiteral("FIGADO"), QString(),
         QStringLiteral("ATENÇÃO: o conteúdo da frase de usuário \"FIGADO\" está em branco! Por favor digite um texto para a frase.")},
        {QString(), QStringLiteral("texto sem nome"),
         QStringLiteral("ATENÇÃO: há ao menos uma frase sem nome! Por favor forneça um nome para a frase ou exclua seu conteúdo.")},
    };
    const QByteArray arquivo = lerArquivo(QStringLiteral("frases.FRS"));
    // The row of slot 10 is the third: a fault there is found before the one of slot 2 (row 13).
    edit(Chave_da_Frase_do_Usuario(2))->setText(QStringLiteral("X"));
    // Slot 2 stays faulty through the whole loop, so a check that went by slot number would report
    // "X" instead of the case under test.
    texto(2)->setPlainText(QStringLiteral("y"));
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.mensagem.toStdString());
        dialogos->limpar();
        // Name and text are both set in each round, since the previous case left its own values in
        // the row.
        edit(Chave_da_Frase_do_Usuario(10))->setText(k.nome);
        texto(10)->setPlainText(k.texto);
        EXPECT_EQ(gravar(), TFormEditorFrases::Gravacao::Recusada);
        EXPECT_EQ(dialogos->textos().last(), k.mensagem);
        EXPECT_EQ(lerArquivo(QStringLiteral("frases.FRS")), arquivo) << "nothing is written";
        EXPECT_TRUE(editor->isVisible());
    }
    // Refused saves must also give back any wait cursor; one left on the stack would stay over the
    // whole application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Two rows with the same name pass, an empty row is written as "#", and the new phrases
    // expand in the report editor at once.
    edit(Chave_da_Frase_do_Usuario(10))->setText(QStringLiteral("ABC1"));
    texto(10)->setPlainText(QStringLiteral("outra"));
    edit(Chave_da_Frase_do_Usuario(2))->clear();
    // Name and text are both cleared: a text left alone is refused for lacking a name, as the last
    // case showed.
    texto(2)->clear();
    texto(0)->setPlainText(QStringLiteral("Fígado com \\b esteatose\\b0 leve."));
    ASSERT_EQ(gravar(), TFormEditorFrases::Gravacao::Gravada);
    const QString secao = Secao_Frases_do_Usuario();
    // Name and text share one value, joined by "#", which is why an empty row is stored as a lone
    // "#". The backslash codes must go through unchanged.
    EXPECT_EQ(noArquivo(secao, Chave_da_Frase_do_Usuario(0)), QStringLiteral("ABC1#Fígado com \\b esteatose\\b0 leve."));
    EXPECT_EQ(noArquivo(secao, Chave_da_Frase_do_Usuario(10)), QStringLiteral("ABC1#outra"));
    EXPECT_EQ(noArquivo(secao, Chave_da_Frase_do_Usuario(2)), QStringLiteral("#"));
    // Slots 0 and 10 are both called ABC1, and slot 0's text is the one expected. The lookup
    // ignores letter case, as the word is given in small letters.
    EXPECT_EQ(Troca_Palavra_Por_Frase_Especial(QStringLiteral("abc1")), QStringLiteral("Fígado com \\b esteatose\\b0 leve."));
}

TEST_F(EditorDeFrasesTeste, CancelarEFecharPelaBarraDeTitulo)
{
    const QByteArray arquivo = lerArquivo(QStringLiteral("frases.FRS"));
    abrir();
    edit(kVesicula)->setText(QStringLiteral("alterada"));
    // Here "Não" answers whether to leave without saving, so it keeps the window open. In the
    // title bar's question further down, "Não" means close without saving.
    dialogos->responder(Dialogos::mrNo);
    editor->btnCancelar->click();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(dialogos->perguntas().last().texto, QStringLiteral("Deseja sair do editor sem gravar as alterações efetuadas?"));
    dialogos->responder(Dialogos::mrYes);
    editor->btnCancelar->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(editor->Usuario_Cancelou_alteracoes_no_banco_de_frases);
    // Leaving by Cancelar drops the edit: the file still has the default.
    EXPECT_EQ(noArquivo(kAbdome, kVesicula), padrao(kAbdome, kVesicula));

    // The title bar's button: "Não" closes without saving; a failed check keeps the window open;
    // "Sim" saves and closes.
    abrir();
    edit(kVesicula)->setText(QStringLiteral("alterada"));
    dialogos->responder(Dialogos::mrNo);
    // QWidget::close returns true only when the window accepted the close, so the result tells
    // both outcomes apart.
    EXPECT_TRUE(editor->close());
    EXPECT_EQ(noArquivo(kAbdome, kVesicula), padrao(kAbdome, kVesicula));

    abrir();
    edit(kVesicula)->setText(QStringLiteral("alterada"));
    // A two-letter name fails the check, so answering "Sim" cannot save and the close must be
    // refused.
    edit(Chave_da_Frase_do_Usuario(0))->setText(QStringLiteral("AB"));
    dialogos->responder(Dialogos::mrYes);
    EXPECT_FALSE(editor->close());
    EXPECT_TRUE(editor->isVisible());
    // With the name gone the row is wholly empty, which is valid, and the next attempt can save.
    edit(Chave_da_Frase_do_Usuario(0))->clear();
    dialogos->responder(Dialogos::mrYes);
    // Escape must take the same path as the title bar's button: it asks, saves on "Sim" and
    // closes.
    QTest::keyClick(editor.get(), Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(noArquivo(kAbdome, kVesicula), QStringLiteral("alterada"));
    // No queued answer is left over, so each question prepared for was really asked.
    EXPECT_EQ(dialogos->pendentes(), 0);
    EXPECT_NE(lerArquivo(QStringLiteral("frases.FRS")), arquivo);
}

TEST_F(EditorDeFrasesTeste, PesquisaMostraSoAsLinhasQueTemAsPalavras)
{
    abrir();
    TPageControl *abas = editor->PageControl1;
    // Mixed capitals and a missing accent, as a user might type it.
    editor->edtPesquisarFrases->setText(QStringLiteral("vesicula NORMAL"));
    // Tabs still enabled are counted as 1 each. Just a lower bound is checked, since the number of
    // matching sections depends on the default texts.
    int comAchados = 0;
    for (int i = 0; i < abas->count(); ++i)
        comAchados += abas->isTabEnabled(i);
    EXPECT_GE(comAchados, 1);
    EXPECT_TRUE(abas->tabText(abas->currentIndex()).startsWith(QStringLiteral("Frases_")));
    // During a search the caption gets a parenthesis after the section name, so code that needs
    // the bare name cannot rely on tabText then.
    EXPECT_TRUE(abas->tabText(1).startsWith(QStringLiteral("Frases_Abdome_Pelve (")));
    EXPECT_TRUE(edit(kVesicula)->isVisibleTo(editor.get()));
    // 40 is the place of the first row, so the rows above this one must give up their space and
    // not merely be hidden.
    EXPECT_EQ(edit(kVesicula)->y(), 40) << "the matching rows close up";
    // This key shares the word "Normal" with the search, yet one word out of two is not enough.
    EXPECT_FALSE(edit(QStringLiteral("Frase_Baco_Normal"))->isVisibleTo(editor.get()));
    // User phrases are searched by name and text.
    edit(Chave_da_Frase_do_Usuario(7))->setText(QStringLiteral("ESTEATOSE"));
    // Nothing was saved after the name was set, so the search has to look at the fields as they
    // stand in the window.
    editor->edtPesquisarFrases->setText(QStringLiteral("esteatose"));
    // isHidden looks at the field's own state, so this holds even if the user tab is not the page
    // on show; isVisibleTo would also depend on the page.
    EXPECT_TRUE(!edit(Chave_da_Frase_do_Usuario(7))->isHidden());
    EXPECT_FALSE(!edit(Chave_da_Frase_do_Usuario(8))->isHidden());
    editor->edtPesquisarFrases->clear();
    // An empty search restores both the plain captions and the hidden rows.
    EXPECT_EQ(abas->tabText(1), kAbdome);
    EXPECT_TRUE(edit(QStringLiteral("Frase_Baco_Normal"))->isVisibleTo(editor.get()));
}

TEST_F(EditorDeFrasesTeste, TamanhoNaTelaRodaEAjuda)
{
    const QSize desenho(TFormEditorFrases::kLargura, TFormEditorFrases::kAltura);
    // The size is the screen less 150 each way: 1920 - 150 = 1770 and 1080 - 150 = 930. On the
    // 1110 by 768 screen that would give 960 by 618, and the design size is kept instead.
    EXPECT_EQ(TFormEditorFrases::tamanhoParaATela(QSize(1920, 1080), desenho), QSize(1770, 930));
    EXPECT_EQ(TFormEditorFrases::tamanhoParaATela(QSize(1110, 768), desenho), desenho);
    EXPECT_EQ(TFormEditorFrases::tamanhoParaATela(QSize(1366, 768), desenho), QSize(1216, 618));

    abrir();
    auto *rolagem = qobject_cast<QScrollArea *>(editor->PageControl1->widget(1));
    ASSERT_NE(rolagem, nullptr);
    // An angle of -240 is two standard wheel notches of 120 downwards. The bar is expected at 120,
    // that is 60 pixels a notch.
    QWheelEvent roda(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    editor->PageControl1->setCurrentIndex(1);
    // Sent to the viewport, the part of a scroll area that receives wheel events, after its page
    // was made the current one.
    QApplication::sendEvent(rolagem->viewport(), &roda);
    EXPECT_EQ(rolagem->verticalScrollBar()->value(), 120);

    // The help opens over the editor, in front of it although the editor stays on top.
    JanelasNoTopo vigia;
    bool ajudaAberta = false;
    // The handler is set before the click because the help window has to be closed from inside it.
    // An ASSERT in the lambda leaves just the lambda, so ajudaAberta is what proves the window was
    // found.
    const auto espera = quandoAbrirJanela([&](QDialog *janela) {
        auto *j = qobject_cast<TFormDicasAvancadas *>(janela);
        ASSERT_NE(j, nullptr);
        ajudaAberta = true;
        EXPECT_EQ(j->parentWidget(), editor.get());
        EXPECT_TRUE(j->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        j->accept();
    });
    dialogos->responder(Dialogos::mrOk); // the help file of the program folder may be missing here
    QTest::mouseClick(editor->lblExibeDicasAvancadas, Qt::LeftButton);
    EXPECT_TRUE(ajudaAberta);
    // The global pointer must be null again once the help closes, or it would point to a destroyed
    // window.
    EXPECT_EQ(FormDicasAvancadas, nullptr);
}

TEST_F(EditorDeFrasesTeste, ComandoPerguntaAntesDeAbrir)
{
    // The command is looked up by name, so the program's windows have to be registered before it
    // can run.
    Registra_Janelas_do_Programa();
    dialogos->responder(Dialogos::mrNo);
    // True even though the user answers "Não": the command was found and handled, and the null
    // FormEditorFrases below shows that no window was left.
    EXPECT_TRUE(TComandos::executar(QStringLiteral("Modificarbancodefrases1")));
    EXPECT_EQ(dialogos->perguntas().last().texto, QStringLiteral("Tem certeza que deseja acessar e modificar as frases usadas pelo programa?"));
    EXPECT_EQ(dialogos->perguntas().last().padrao, Dialogos::mrNo);
    EXPECT_EQ(FormEditorFrases, nullptr);

    bool aberta = false;
    const auto espera = quandoAbrirJanela([&aberta](QDialog *janela) {
        auto *j = qobject_cast<TFormEditorFrases *>(janela);
        ASSERT_NE(j, nullptr);
        // The state is gathered while the window is open and checked after it closes. It includes
        // that no wait cursor remains once the 22 tabs are built.
        aberta = j->PageControl1 && j->PageControl1->count() == 22 && QApplication::overrideCursor() == nullptr;
        // A single answer is queued, for the command's own question. The flag marks the edits as
        // already cancelled before close() is called.
        j->Usuario_Cancelou_alteracoes_no_banco_de_frases = true;
        j->close();
    });
    dialogos->responder(Dialogos::mrYes);
    TComandos::executar(QStringLiteral("Modificarbancodefrases1"));
    EXPECT_TRUE(aberta);
    EXPECT_EQ(FormEditorFrases, nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(EditorDeFrasesTeste, OutroProgramaNaoAtualizaOBanco)
{
    // An identifier that is not one of the program's own makes the upkeep refuse to run, while the
    // editor is still opened.
    Identificador_do_Aplicativo = QStringLiteral("velmora_us_update_service");
    const QByteArray arquivo = lerArquivo(QStringLiteral("frases.FRS"));
    abrir();
    const QString texto = QStringLiteral("Não foi possível atualizar o banco de frases pois não é possível determinar qual versão do Velmora "
                                         "está em uso.");
    // Opening the window once gives the same warning twice, and no other dialog text may appear
    // with it.
    EXPECT_EQ(dialogos->textos(), QStringList({texto, texto}));
    EXPECT_EQ(lerArquivo(QStringLiteral("frases.FRS")), arquivo);
    // The identifier is global, so it is put back for the tests that follow.
    Identificador_do_Aplicativo = QStringLiteral("velmora_us");
}
