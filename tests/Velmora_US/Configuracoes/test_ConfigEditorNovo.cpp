/*
 * Tests the report editor's settings window: the letterhead model, the physicians list, file
 * naming and folders, the default page, the custom dictionary and the model files. The window
 * works on its own copy, and saving carries that copy to the INI file, VELMORA.PRE and MEDICOS.DAT
 * together. Tests therefore compare these files before and after saving, refusing, or failing
 * halfway. Dialog replies and picker results are queued before the window opens and are used in
 * order of appearance, so their order has to follow the clicks in the callback. Page setup and the
 * opening of folders are replaced by static hooks, which TearDown removes again.
 */
#include "AmbienteDeConfiguracoes.h"
#include "Comum/AberturaExterna.h"
#include "Comum/ArquivosDoPrograma.h"
#include "Configuracoes/Config_Editor_Novo.h"
#include "Editor/EditorDeLaudos.h"
#include "Editor/EditorDeModelo.h"
#include "Editor/Form_CabecalhoERodape.h"
#include "Editor/WPRichText.h"
#include "ModeloDePagina.h"
#include "Ostrak_RotinasGerais.h"

#include <QDir>
#include <QFile>
#include <QFontComboBox>
#include <QListWidget>
#include <QTemporaryDir>

using C = Configuracoes::Chave;

// Unlike the advanced settings tests, these start with a settings file already on disk, because
// SetUp stores a folder in it. "Nothing written" is thus checked by comparing its bytes, not by
// its absence.
class ConfigEditorNovoTeste : public AmbienteDeConfiguracoes
{
protected:
    void SetUp() override
    {
        // Has to run first: the lines below use the temporary folder and the settings environment
        // of the base class.
        AmbienteDeConfiguracoes::SetUp();
        // An existing default folder, so that saving asks nothing about it.
        const QString laudos = m_temp.path() + QStringLiteral("/laudos");
        ASSERT_TRUE(QDir().mkpath(laudos));
        guardar({{C::PastaDefaultParaGravacaoDeLaudos, laudos}});
    }
    void TearDown() override
    {
        // Both hooks are static and may hold references to a test's local variables, so they must
        // be gone before another test runs.
        TFormConfigNovoEditor::definirEdicaoDePagina({});
        AberturaExterna::definir({});
        AmbienteDeConfiguracoes::TearDown();
    }
    void abrir(std::function<void(TFormConfigNovoEditor *)> acao)
    {
        AmbienteDeConfiguracoes::abrir<TFormConfigNovoEditor>(QStringLiteral("ConfiguraesdoEditordetexto1"), FormConfigNovoEditor, acao);
    }
    // Writes the values and loads them into the running settings. Keys not listed keep what was
    // stored before, such as the default folder from SetUp.
    void guardar(const QList<std::pair<C, QString>> &valores)
    {
        ASSERT_TRUE(Configuracoes::gravar(valores));
        Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    }
    // Returns the texts in display order, which is what the sorting checks compare. It is static
    // so that callbacks without a captured fixture can call it.
    static QStringList itens(const QListWidget *lista)
    {
        QStringList r;
        for (int i = 0; i < lista->count(); ++i)
            r.append(lista->item(i)->text());
        return r;
    }
    // Clicks a button that creates a header or footer and closes the header and footer window
    // that it opens.
    static void criarFechandoAJanelaDoCabecalho(QAbstractButton *botao)
    {
        // Set by the callback through a reference, so the callback has to run before this function
        // returns. The check after the click relies on that: the window must have opened and
        // closed by the time click() comes back.
        bool aberta = false;
        const auto espera = quandoAbrirJanela<TFormCabecalhoERodape>([&aberta](TFormCabecalhoERodape *j) {
            aberta = true;
            j->reject();
        });
        botao->click();
        EXPECT_TRUE(aberta) << "a janela de cabeçalho e rodapé não abriu";
    }
};

// Looking at the window must cost nothing: no question on closing, the same INI bytes, and no
// letterhead or physicians file created from the defaults on show.
TEST_F(ConfigEditorNovoTeste, AbrirEFecharSemMexerNaoPerguntaNemGrava)
{
    const QByteArray ini = arquivoDeConfiguracoes();
    abrir([](TFormConfigNovoEditor *j) {
        EXPECT_EQ(j->windowTitle(), QStringLiteral("Velmora - Configurações do Editor de Laudos"));
        EXPECT_FALSE(j->Configuracoes_foram_alteradas);
        // No letterhead yet: the example model that ships with the program, disabled while unused.
        EXPECT_TRUE(j->WPRichTextConfigEditor->temCabecalho());
        EXPECT_TRUE(j->WPRichTextConfigEditor->temRodape());
        EXPECT_FALSE(j->WPRichTextConfigEditor->isEnabled());
        // Grey to silver around the pages while unused, teal to sky blue while in use.
        TWPRichText *w = j->WPRichTextConfigEditor->WPRichText;
        EXPECT_EQ(std::pair(w->fundoDoTopo(), w->fundoDaBase()), std::pair(QColor(128, 128, 128), QColor(192, 192, 192)));
        j->chbInserirCabecalhosNosLaudos->setChecked(true);
        EXPECT_EQ(std::pair(w->fundoDoTopo(), w->fundoDaBase()), std::pair(QColor(0, 128, 128), QColor(166, 202, 240)));
        // The font box names the model's font, not the one drawn in its place on this machine.
        w->moveCursor(QTextCursor::End);
        // Going to the end first makes the cursor really move, even if it already stood at the
        // start.
        w->moveCursor(QTextCursor::Start);
        EXPECT_EQ(j->WPRichTextConfigEditor->WPComboBoxNomeFonte->currentText(), QStringLiteral("Calibri"));
        j->chbInserirCabecalhosNosLaudos->setChecked(false);
        // Clears any mark of change left by the two toggles above, so that the close below is
        // judged as if nothing had been edited.
        j->Configuracoes_foram_alteradas = false;
        EXPECT_FALSE(j->lbMedicos->isEnabled());
        EXPECT_TRUE(fecharPelaCaixa(j));
    });
    EXPECT_TRUE(dialogos->perguntas().isEmpty());
    EXPECT_EQ(arquivoDeConfiguracoes(), ini);
    for (const char *arquivo : {"VELMORA.PRE", "MEDICOS.DAT"})
        EXPECT_FALSE(QFile::exists(caminho(QLatin1String(arquivo)))) << arquivo;
}

// A full save through the window, checked in the INI file, the letterhead, the physicians file and
// the running settings.
TEST_F(ConfigEditorNovoTeste, GravarEscreveModeloMedicosEConfiguracoes)
{
    // The file is single-byte text, not UTF-8: byte C1 is "Á" and must be read as such, then
    // written back unchanged.
    gravarArquivo(QStringLiteral("MEDICOS.DAT"), QByteArray("Dra. \xC1urea Lima, CRM 1\r\n"));
    // clang-format off
    guardar({{C::FormatoNomeDoArquivoDeLaudo, QStringLiteral("titulo_data")}, {C::OrganizacaoDePastas, QStringLiteral("2")},
             {C::FormatoDeArquivoDosLaudos, QStringLiteral("pdf_e_docx")}, {C::ExibirPreviaDeImpressao, QStringLiteral("false")}});
    // clang-format on
    dialogos->responder(Dialogos::mrYes);
    abrir([this](TFormConfigNovoEditor *j) {
        // One physician and no selection stored: that one is selected.
        EXPECT_EQ(j->lbMedicos->currentRow(), 0);
        EXPECT_EQ(j->edtMedicoSelecionado->text(), QStringLiteral("Dra. Áurea Lima, CRM 1"));
        EXPECT_TRUE(controle<QRadioButton>(j, "rbFormato_Titulo_Data")->isChecked());
        EXPECT_TRUE(controle<QRadioButton>(j, "rbOrganizarPastasPorAnoMesEDia")->isChecked());
        EXPECT_TRUE(controle<QRadioButton>(j, "rbSalvarEmDOCXePDF")->isChecked());
        // The physicians list is disabled while the signature is off, and choosing to include it
        // must enable the list at once.
        j->rbAssinaturaIncluir->setChecked(true);
        EXPECT_TRUE(j->lbMedicos->isEnabled());
        j->edtFraseAssinatura->setText(QStringLiteral("Laudado por:"));
        controle<QRadioButton>(j, "rbIdentificadorNao")->setChecked(true);
        // An empty folder is a valid choice: it is stored as empty and raises no question about a
        // missing folder, so one queued reply is enough.
        j->edtPastaDefaultParaGravacaoDeLaudos->clear();
        j->btnGravarConfiguracoes->click();
    });
    EXPECT_EQ(noArquivo(C::MedicoSelecionadoIndex), QStringLiteral("0"));
    EXPECT_EQ(noArquivo(C::AssinaturaIncluir), QStringLiteral("true"));
    EXPECT_EQ(noArquivo(C::FraseAssinatura), QStringLiteral("Laudado por:"));
    EXPECT_EQ(noArquivo(C::SolicitarIdentificador), QStringLiteral("nao"));
    EXPECT_EQ(noArquivo(C::PastaDefaultParaGravacaoDeLaudos), QString());
    // This value was stored as false before opening and not touched in the window, so saving must
    // carry it through and not fall back to a default.
    EXPECT_EQ(noArquivo(C::ExibirPreviaDeImpressao), QStringLiteral("false"));
    EXPECT_EQ(noArquivo(C::InserirCabecalhosNosLaudos), QStringLiteral("false"));
    // The untouched default has one decimal, "3,0"; a margin that went through page setup has two,
    // "3,00". Later tests use this difference to tell where a value came from.
    EXPECT_EQ(noArquivo(C::Margem_Esquerda_Padrao), QStringLiteral("3,0"));
    // The letterhead is written although it is not in use, from the example model.
    EXPECT_TRUE(lerArquivo(QStringLiteral("VELMORA.PRE")).startsWith("{\\rtf1"));
    // RTF writes "í" as the escape \'ed, so the search looks for the encoded form of "Clínica".
    EXPECT_TRUE(lerArquivo(QStringLiteral("VELMORA.PRE")).contains("Cl\\'ednica de Ultrassonografia"));
    EXPECT_EQ(lerArquivo(QStringLiteral("MEDICOS.DAT")), QByteArray("Dra. \xC1urea Lima, CRM 1\r\n"));
    EXPECT_EQ(MedicoSelecionadoIndex, QStringLiteral("0"));
    EXPECT_EQ(piscadas, 1);
    EXPECT_EQ(paginasAplicadas, 1);
    EXPECT_EQ(abasAtivadas, QList<QWidget *>{nullptr}); // the report editor's tab
}

// The list is kept sorted while entries are edited, inserted and deleted, so a row number means
// something else after each step. The test follows the selection through all of them down to the
// stored index.
TEST_F(ConfigEditorNovoTeste, ListaDeMedicosMantemOrdemESelecaoValida)
{
    // Read as "Dr. Carlos", blank, "Dra. Ana" and shown as blank, "Dr. Carlos", "Dra. Ana". "Dr."
    // sorts before "Dra" because the full stop comes before the letter a.
    gravarArquivo(QStringLiteral("MEDICOS.DAT"), "Dr. Carlos\r\n\r\nDra. Ana\r\n");
    guardar({{C::AssinaturaIncluir, QStringLiteral("true")}, {C::MedicoSelecionadoIndex, QStringLiteral("2")}});
    dialogos->responder(Dialogos::mrYes);
    abrir([](TFormConfigNovoEditor *j) {
        // The blank line is an entry; the stored index counts in alphabetical order.
        EXPECT_EQ(itens(j->lbMedicos), (QStringList{QString(), QStringLiteral("Dr. Carlos"), QStringLiteral("Dra. Ana")}));
        EXPECT_EQ(j->lbMedicos->currentRow(), 2);
        // The second of three, edited and stored: it stays selected at its new place.
        j->lbMedicosClick(1);
        EXPECT_EQ(j->edtMedicoSelecionado->text(), QStringLiteral("Dr. Carlos"));
        j->edtMedicoSelecionado->setText(QStringLiteral("Dra. Zilda"));
        // Replaces the selected "Dr. Carlos" in place of adding a name. "Dra. Zilda" sorts last,
        // so the selection moves from row 1 to row 2.
        j->btnAssinaturaGravar->click();
        EXPECT_EQ(itens(j->lbMedicos), (QStringList{QString(), QStringLiteral("Dra. Ana"), QStringLiteral("Dra. Zilda")}));
        EXPECT_EQ(j->lbMedicos->currentRow(), 2);
        j->edtMedicoSelecionado->setText(QStringLiteral("Dr. Bruno"));
        // Adds a fourth entry: "Dr. Bruno" sorts after the blank and before "Dra. Ana", which
        // makes it row 1.
        j->btnAssinaturaInserir->click();
        EXPECT_EQ(j->lbMedicos->currentRow(), 1);
        j->btnAssinaturaExcluir->click(); // Dr. Bruno goes; the first entry is selected
        EXPECT_EQ(j->lbMedicos->currentRow(), 0);
        j->btnGravarConfiguracoes->click();
    });
    // The blank entry sorts first and is written as an empty line, so the file begins with a bare
    // CRLF. Dropping it would shift the stored index by one.
    EXPECT_EQ(lerArquivo(QStringLiteral("MEDICOS.DAT")), QByteArray("\r\nDra. Ana\r\nDra. Zilda\r\n"));
    EXPECT_EQ(noArquivo(C::MedicoSelecionadoIndex), QStringLiteral("0"));
}

TEST_F(ConfigEditorNovoTeste, ExcluirOUltimoMedicoGravaListaVaziaSemSelecao)
{
    gravarArquivo(QStringLiteral("MEDICOS.DAT"), "Dr. Carlos\r\n");
    // The signature is switched on because the physicians list is disabled without it.
    guardar({{C::AssinaturaIncluir, QStringLiteral("true")}});
    dialogos->responder(Dialogos::mrYes);
    abrir([](TFormConfigNovoEditor *j) {
        j->btnAssinaturaExcluir->click();
        EXPECT_EQ(j->lbMedicos->count(), 0);
        // The name stays in the edit field after its entry is gone, so the next click on the store
        // button has text but no row to put it in.
        EXPECT_EQ(j->edtMedicoSelecionado->text(), QStringLiteral("Dr. Carlos"));
        j->btnAssinaturaGravar->click(); // nothing selected: nothing written into the list
        EXPECT_EQ(j->lbMedicos->count(), 0);
        j->btnGravarConfiguracoes->click();
    });
    EXPECT_TRUE(lerArquivo(QStringLiteral("MEDICOS.DAT")).isEmpty());
    // With no row selected the index is -1, the value QListWidget gives for "no current row", and
    // it is stored as it is.
    EXPECT_EQ(noArquivo(C::MedicoSelecionadoIndex), QStringLiteral("-1"));
}

// When the default folder does not exist, saving asks whether to create it. No keeps the folder
// stored before; Yes creates the new one and stores it.
TEST_F(ConfigEditorNovoTeste, PastaPadraoInexistentePerguntaSeCria)
{
    const QString anterior = m_temp.path() + QStringLiteral("/laudos");
    ASSERT_TRUE(QDir().mkpath(anterior));
    guardar({{C::PastaDefaultParaGravacaoDeLaudos, anterior}});
    const QString nova = m_temp.path() + QStringLiteral("/novos");
    // No has to come first: Yes creates the folder, and a second round with an existing folder
    // would have nothing to ask.
    for (const int resposta : {Dialogos::mrNo, Dialogos::mrYes}) {
        dialogos->limpar();
        dialogos->responder(Dialogos::mrYes);
        dialogos->responder(resposta);
        abrir([&](TFormConfigNovoEditor *j) {
            j->edtPastaDefaultParaGravacaoDeLaudos->setText(nova);
            j->btnGravarConfiguracoes->click();
        });
        // Text 0 is the confirmation of the save, so the question about the folder is text 1.
        EXPECT_EQ(dialogos->textos().at(1), QStringLiteral("A pasta \"%1\" não existe.\r\nDeseja criá-la?").arg(nova));
        EXPECT_EQ(noArquivo(C::PastaDefaultParaGravacaoDeLaudos), resposta == Dialogos::mrYes ? nova : anterior);
        EXPECT_EQ(QFileInfo(nova).isDir(), resposta == Dialogos::mrYes);
    }
}

// Page setup and the reset change just the window's copy until it is saved. The first half throws
// the copy away; the second saves it and starts from the opposite mode and letterhead setting.
TEST_F(ConfigEditorNovoTeste, PaginaPadraoEResetSoNaCopiaDeTrabalho)
{
    // Takes the place of the page setup dialog: a 21 by 29.7 cm page with margins of 3 cm, handed
    // over in twips. Returning true means the dialog was accepted.
    TFormConfigNovoEditor::definirEdicaoDePagina([](ModeloDePagina &p, QWidget *) {
        p.largura = ModeloDePagina::centimetrosParaTwips(21);
        p.altura = ModeloDePagina::centimetrosParaTwips(29.7);
        p.margemEsquerda = p.margemDireita = p.margemSuperior = p.margemInferior = ModeloDePagina::centimetrosParaTwips(3);
        return true;
    });
    guardar({{C::VelmoraEmModoParalelo, QStringLiteral("false")}});
    dialogos->responder(Dialogos::mrNo);
    abrir([](TFormConfigNovoEditor *j) {
        EXPECT_TRUE(j->btConfiguracaoDePaginaPadrao->isEnabled());
        j->btConfiguracaoDePaginaPadrao->click();
        // Entry 0 is a margin, entries 4 and 5 are width and height. They are texts in centimetres
        // with a decimal comma and two decimals.
        EXPECT_EQ(j->paginaPadrao()[0], QStringLiteral("3,00"));
        EXPECT_EQ(j->paginaPadrao()[4], QStringLiteral("21,00"));
        EXPECT_EQ(j->paginaPadrao()[5], QStringLiteral("29,70"));
        // Independent mode: the reset turns the letterhead on.
        j->btnResetarConfiguracoesClick();
        EXPECT_TRUE(j->chbInserirCabecalhosNosLaudos->isChecked());
        // Back from "3,00" to the default "3,0", which shows that the reset replaced the page
        // chosen a moment ago.
        EXPECT_EQ(j->paginaPadrao()[0], QStringLiteral("3,0"));
        EXPECT_TRUE(controle<QRadioButton>(j, "rbSalvarEmRTF")->isChecked());
        EXPECT_TRUE(fecharPelaCaixa(j));
    });
    // "Não": the running settings never saw the page or the reset.
    EXPECT_EQ(Margem_Esquerda_Padrao, QStringLiteral("3,0"));
    // The reset had checked the letterhead in the window, yet the running setting still says false
    // because the close was answered with No.
    EXPECT_EQ(InserirCabecalhosNosLaudos, QStringLiteral("false"));
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("VELMORA.PRE"))));

    // Parallel mode with the letterhead on: here the reset must turn it off, the reverse of the
    // first half.
    guardar({{C::VelmoraEmModoParalelo, QStringLiteral("true")}, {C::InserirCabecalhosNosLaudos, QStringLiteral("true")}});
    dialogos->responder(Dialogos::mrYes);
    dialogos->responder(Dialogos::mrNo); // the default folder the reset proposes is not created
    abrir([](TFormConfigNovoEditor *j) {
        j->btConfiguracaoDePaginaPadrao->click();
        j->btnResetarConfiguracoesClick();
        EXPECT_FALSE(j->chbInserirCabecalhosNosLaudos->isChecked());
        // The reset discarded the page chosen before it, so page setup runs again; the values
        // stored below come from this second run.
        j->btConfiguracaoDePaginaPadrao->click();
        j->btnGravarConfiguracoes->click();
    });
    EXPECT_EQ(noArquivo(C::Margem_Superior_Padrao), QStringLiteral("3,00"));
    EXPECT_EQ(noArquivo(C::Altura_de_Pagina_Padrao), QStringLiteral("29,70"));
    // The page setup hook does not set the header margin, so this value has to come through from
    // the page that was there before.
    EXPECT_EQ(noArquivo(C::Margem_de_Cabecalho_Padrao), QStringLiteral("1,25"));
    EXPECT_EQ(noArquivo(C::InserirCabecalhosNosLaudos), QStringLiteral("false"));
}

// The reset takes its letterhead from the example model among the program's files. Pointing the
// program at an empty folder makes that load fail, and the user must be told.
TEST_F(ConfigEditorNovoTeste, ResetSemOModeloDeExemploAvisa)
{
    QTemporaryDir semArquivos;
    definirPastaDoPrograma(semArquivos.path() + QLatin1Char('/'));
    // The reset's warning, then "Não" to saving at the close.
    for (int r : {Dialogos::mrOk, Dialogos::mrNo})
        dialogos->responder(r);
    abrir([](TFormConfigNovoEditor *j) {
        j->btnResetarConfiguracoesClick();
        j->close();
    });
    // The program folder is a global setting, so it is put back before the temporary folder is
    // deleted at the end of the test.
    definirPastaDoPrograma(QString());
    const QStringList textos = dialogos->textos();
    // Searches all the texts and not a fixed position, so the test does not depend on which other
    // messages appear before the warning.
    EXPECT_TRUE(std::any_of(textos.cbegin(), textos.cend(), [](const QString &t) {
        return t.startsWith(QStringLiteral("Erro ao resetar o cabeçalho padrão: \r\n"));
    })) << textos.join(QStringLiteral(" // ")).toStdString();
}

// Creating a header a second time must replace the first and not add to it, and deleting must
// remove header and footer together. The stored RTF is inspected directly.
TEST_F(ConfigEditorNovoTeste, CabecalhoERodapeCriadosUmaVezCadaComLinhaENumeracao)
{
    dialogos->responder(Dialogos::mrYes); // "Com linha divisória?"
    dialogos->responder(Dialogos::mrNo); // again, without the line
    dialogos->responder(Dialogos::mrYes); // "Com numeração automática de página?"
    dialogos->responder(Dialogos::mrNo); // closing: do not save
    abrir([](TFormConfigNovoEditor *j) {
        // The model is disabled while the letterhead is not in use, so it is switched on before
        // anything is created.
        j->chbInserirCabecalhosNosLaudos->setChecked(true);
        TEditorDeModelo *m = j->WPRichTextConfigEditor;
        criarFechandoAJanelaDoCabecalho(j->btnCriarCabecalho);
        const QString comLinha = m->WPRichText->pagina().cabecalho;
        // The header is kept as RTF source, where "ç" is \'e7 and "ã" is \'e3; a search for the
        // plain word would not match.
        EXPECT_TRUE(comLinha.contains(QStringLiteral("clique aqui para editar o cabe\\'e7alho padr\\'e3o"))) << comLinha.toStdString();
        criarFechandoAJanelaDoCabecalho(j->btnCriarCabecalho);
        const QString semLinha = m->WPRichText->pagina().cabecalho;
        EXPECT_LT(semLinha.size(), comLinha.size());
        // One single prompt text proves the replacement: had the second header been appended,
        // there would be two.
        EXPECT_EQ(semLinha.count(QStringLiteral("clique aqui")), 1);
        criarFechandoAJanelaDoCabecalho(j->btnCriarRodape);
        const QString rodape = m->WPRichText->pagina().rodape;
        EXPECT_TRUE(rodape.contains(QStringLiteral("p\\'e1g. "))) << rodape.toStdString();
        // PAGE and NUMPAGES are the RTF field names for the current page and the page count, so
        // the numbers are worked out when the report is laid out and not fixed in the text.
        EXPECT_TRUE(rodape.contains(QStringLiteral("PAGE")));
        EXPECT_TRUE(rodape.contains(QStringLiteral("NUMPAGES")));
        EXPECT_TRUE(j->Configuracoes_foram_alteradas);
        // Asks nothing: three of the four replies went to the creations, and the last one is for
        // closing.
        j->btnExcluirCabecalhoERodape->click();
        EXPECT_FALSE(m->temCabecalho());
        EXPECT_FALSE(m->temRodape());
        EXPECT_TRUE(fecharPelaCaixa(j));
    });
    EXPECT_EQ(dialogos->perguntas().at(0).texto, QStringLiteral("Com linha divisória?"));
    EXPECT_EQ(dialogos->perguntas().at(0).padrao, int(Dialogos::mrYes));
    EXPECT_EQ(dialogos->perguntas().at(2).texto, QStringLiteral("Com numeração automática de página?"));
}

// The save touches several files, and a failure in one must leave the others as they were. The
// physicians file is made impossible to write, while the letterhead and the INI file could be
// written.
TEST_F(ConfigEditorNovoTeste, FalhaAoGravarNaoDeixaNadaPelaMetade)
{
    const QByteArray ini = arquivoDeConfiguracoes();
    gravarArquivo(QStringLiteral("VELMORA.PRE"), "{\\rtf1 anterior}");
    // A link into a folder that does not exist: the name is there, but writing through it cannot
    // succeed.
    ASSERT_TRUE(QFile::link(pasta() + QStringLiteral("sem_pasta/MEDICOS.DAT"), caminho(QStringLiteral("MEDICOS.DAT"))));
    // Yes confirms the save, Ok closes the error message, and No gives up the changes at the
    // close.
    for (int r : {Dialogos::mrYes, Dialogos::mrOk, Dialogos::mrNo})
        dialogos->responder(r);
    abrir([](TFormConfigNovoEditor *j) {
        j->chbInserirCabecalhosNosLaudos->setChecked(true);
        j->btnGravarConfiguracoes->click();
        EXPECT_TRUE(j->isVisible());
        // The edits stay in the window after the failure, so the user can correct the cause and
        // try again.
        EXPECT_TRUE(j->chbInserirCabecalhosNosLaudos->isChecked());
        EXPECT_TRUE(fecharPelaCaixa(j));
    });
    EXPECT_TRUE(dialogos->textos().at(1).startsWith(QStringLiteral("Não foi possível gravar as configurações:")));
    // The letterhead was in use and due to be written, yet the old content must still be there
    // whole.
    EXPECT_EQ(lerArquivo(QStringLiteral("VELMORA.PRE")), QByteArray("{\\rtf1 anterior}"));
    EXPECT_EQ(arquivoDeConfiguracoes(), ini);
    EXPECT_EQ(piscadas, 0);
}

// A file that exists but cannot be read must not be overwritten by the defaults shown in its
// place. It is left alone until the user edits that part, and even then it is renamed, not lost.
TEST_F(ConfigEditorNovoTeste, ArquivoIlegivelAvisadoEMantidoAteSerAlterado)
{
    // A damaged letterhead (bytes that are no text), and a physicians list the disk cannot read
    // (an I/O error, even for root).
    struct Caso {
        const char *arquivo;
        // Makes the file at the given path unreadable; the letterhead case ignores the path, as
        // its helper works from the file name.
        std::function<void(const QString &)> estragar;
        // Makes the edit that concerns this file, which is what permits it to be replaced.
        std::function<void(TFormConfigNovoEditor *)> alterar;
        QByteArray gravado; // part of the new file
    };
    // clang-format off
    const Caso casos[] = {
        {"VELMORA.PRE", [this](const QString &) { gravarArquivo(QStringLiteral("VELMORA.PRE"), QByteArray("\x01\x00PRE", 5)); },
         [](TFormConfigNovoEditor *j) { j->WPRichTextConfigEditor->WPRichText->insertPlainText(QStringLiteral("Clínica Nova")); },
         "Cl\\'ednica Nova"},
        {"MEDICOS.DAT", [](const QString &c) { QFile::remove(c); ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), c)); },
         [](TFormConfigNovoEditor *j) {
             // Needed first, since the physicians part is disabled while the signature is off.
             j->rbAssinaturaIncluir->setChecked(true);
             j->edtMedicoSelecionado->setText(QStringLiteral("Dr. Novo"));
             j->btnAssinaturaInserir->click();
         },
         "Dr. Novo\r\n"},
    };
    // clang-format on
    const auto guardados = [this] { return QDir(pasta()).entryList({QStringLiteral("*.danificado")}, QDir::Files | QDir::System); };
    for (const Caso &caso : casos) {
        // Names the file in failure messages, as both cases run through the same checks.
        SCOPED_TRACE(caso.arquivo);
        const QString c = caminho(QLatin1String(caso.arquivo));
        caso.estragar(c);
        const QFileInfo antes(c);
        // Another setting changed: the unreadable file stays as it was.
        dialogos->limpar();
        // Ok closes the warning shown for the unreadable file, and Yes confirms the save.
        for (int r : {Dialogos::mrOk, Dialogos::mrYes})
            dialogos->responder(r);
        abrir([](TFormConfigNovoEditor *j) {
            j->edtFraseAssinatura->setText(QStringLiteral("Assinado por:"));
            j->btnGravarConfiguracoes->click();
        });
        ASSERT_EQ(dialogos->textos().size(), 2);
        EXPECT_TRUE(dialogos->textos().at(0).startsWith(QStringLiteral("O arquivo \"") + c + QStringLiteral("\" (")))
            << dialogos->textos().at(0).toStdString();
        EXPECT_TRUE(dialogos->textos().at(0).contains(QStringLiteral("existe, mas não pôde ser lido")));
        EXPECT_EQ(noArquivo(C::FraseAssinatura), QStringLiteral("Assinado por:"));
        EXPECT_EQ(QFileInfo(c).symLinkTarget(), antes.symLinkTarget());
        EXPECT_EQ(QFileInfo(c).size(), antes.size());
        // No ".danificado" file may exist yet: saving another setting is no reason to move the
        // unreadable one.
        EXPECT_TRUE(guardados().isEmpty()) << guardados().join(QLatin1Char(0x20)).toStdString();
        // That part changed: the unreadable file is moved aside, then the new one is written.
        dialogos->limpar();
        // The warning comes again on this second opening, because the first save left the damaged
        // file in place.
        for (int r : {Dialogos::mrOk, Dialogos::mrYes})
            dialogos->responder(r);
        abrir([&caso](TFormConfigNovoEditor *j) {
            caso.alterar(j);
            j->btnGravarConfiguracoes->click();
        });
        EXPECT_EQ(dialogos->textos().size(), 2);
        EXPECT_TRUE(lerArquivo(QLatin1String(caso.arquivo)).contains(caso.gravado));
        // An ASSERT, because first() below needs an entry in the list.
        ASSERT_EQ(guardados().size(), 1);
        const QFileInfo guardado(pasta() + guardados().first());
        // The new name keeps the old one as its beginning, as in "MEDICOS.DAT." and so on up to
        // ".danificado", so it stays clear which file was set aside.
        EXPECT_TRUE(guardado.fileName().startsWith(QLatin1String(caso.arquivo) + QLatin1Char('.')));
        // For the physicians case this shows that the link itself was moved, not a copy of what it
        // points to.
        EXPECT_EQ(guardado.symLinkTarget(), antes.symLinkTarget());
        EXPECT_EQ(guardado.size(), antes.size());
        EXPECT_TRUE(lerArquivo(QStringLiteral("VELMORA_LOG.LOG")).contains(("guardado como " + guardado.absoluteFilePath()).toUtf8()));
        // Removes both files so that the next case starts with no set-aside file, as its first
        // check expects.
        QFile::remove(guardado.absoluteFilePath());
        QFile::remove(c);
    }
}

TEST_F(ConfigEditorNovoTeste, DicionarioEPastaDeBackup)
{
    // The custom dictionary is named after the system user, so the name is built at run time here
    // and in the callback.
    const QString dicionario = GetUserFromWindows() + QStringLiteral(".adu");
    gravarArquivo(dicionario, "palavra\n");
    QStringList abertos;
    // Records the address in place of opening it on the desktop; returning true reports success to
    // the window.
    AberturaExterna::definir([&](const QUrl &u) {
        abertos.append(u.toLocalFile());
        return true;
    });
    // No and Yes answer the two attempts to empty the dictionary, the first Ok closes the message
    // that it was reset, and the second the one about the missing backup folder.
    for (int r : {Dialogos::mrNo, Dialogos::mrYes, Dialogos::mrOk, Dialogos::mrOk})
        dialogos->responder(r);
    abrir([this](TFormConfigNovoEditor *j) {
        j->btnResetarDicionarioCustomizado->click();
        EXPECT_EQ(lerArquivo(GetUserFromWindows() + QStringLiteral(".adu")), QByteArray("palavra\n"));
        j->btnResetarDicionarioCustomizado->click();
        EXPECT_TRUE(lerArquivo(GetUserFromWindows() + QStringLiteral(".adu")).isEmpty());
        j->btnAbrirPastaDeBackup->click();
        // The first click found no folder and gave a message. Now the folder exists, so the same
        // button must open it.
        ASSERT_TRUE(QDir(pasta()).mkdir(QStringLiteral("Backup")));
        j->btnAbrirPastaDeBackup->click();
        // Closes without a question, as the count of four texts confirms: emptying the dictionary
        // acts at once and is not a setting waiting to be saved.
        EXPECT_TRUE(fecharPelaCaixa(j));
    });
    const QStringList textos = dialogos->textos();
    ASSERT_EQ(textos.size(), 4);
    EXPECT_EQ(textos.at(0), QStringLiteral("Tem certeza que deseja esvaziar todo o conteúdo do dicionário de palavras customizadas?"));
    EXPECT_EQ(textos.at(2), QStringLiteral("O dicionário customizado foi resetado para suas configurações iniciais."));
    EXPECT_EQ(textos.at(3), QStringLiteral("Não foi possível encontrar a pasta de backup automático."));
    EXPECT_EQ(abertos, QStringList{pasta() + QStringLiteral("Backup")});
}

// Saves the model under two extensions, empties the editor and loads the DOCX back, which shows
// that the saved file can be read and still holds header and body text.
TEST_F(ConfigEditorNovoTeste, ModeloSalvoEmDocxOuRtfEAbertoDeNovo)
{
    const QString docx = m_temp.path() + QStringLiteral("/clinica.docx");
    const QString rtf = m_temp.path() + QStringLiteral("/clinica.rtf");
    // The pickers answer in click order: save as DOCX, save as RTF, and then, from the line after
    // the loop, open the DOCX.
    for (const QString &arquivo : {docx, rtf})
        dialogos->responderArquivo(arquivo);
    dialogos->responderArquivo(docx);
    // The two Ok replies close the success messages of the two saves. The first No declines to
    // save before "Novo", the second declines at the close.
    for (int r : {Dialogos::mrOk, Dialogos::mrOk, Dialogos::mrNo, Dialogos::mrNo})
        dialogos->responder(r);
    abrir([&](TFormConfigNovoEditor *j) {
        j->chbInserirCabecalhosNosLaudos->setChecked(true);
        TEditorDeModelo *m = j->WPRichTextConfigEditor;
        j->btnSalvarModelo->click();
        j->btnSalvarModelo->click();
        // "Novo": not saved first, then an empty model.
        m->ActionNovo->trigger();
        // The model must really be empty here, or finding the header after loading would prove
        // nothing.
        EXPECT_FALSE(m->temCabecalho());
        j->btnCarregarModelo->click();
        EXPECT_TRUE(m->temCabecalho());
        EXPECT_TRUE(m->WPRichText->textoVisivel().contains(QStringLiteral("Paciente:")));
        EXPECT_TRUE(fecharPelaCaixa(j));
    });
    QFile d(docx), r(rtf);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    // A DOCX file is a ZIP archive and starts with "PK"; together with the RTF check below this
    // shows that the extension chose the format, not just the name.
    EXPECT_TRUE(d.read(2) == "PK");
    ASSERT_TRUE(r.open(QIODevice::ReadOnly));
    EXPECT_TRUE(r.read(5) == "{\\rtf");
    EXPECT_EQ(dialogos->pedidosDeArquivo().at(0).titulo, QStringLiteral("Escolha um local para gravar o modelo:"));
    // Request 2 is the third picker, the one for opening; requests 0 and 1 were the two saves.
    EXPECT_EQ(dialogos->pedidosDeArquivo().at(2).titulo, QStringLiteral("Escolha o arquivo que deseja abrir:"));
    EXPECT_EQ(dialogos->textos().at(0), QStringLiteral("Arquivo gravado com sucesso."));
}
