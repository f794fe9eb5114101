// Report masks: the slots of the menu from the masks folder, the mask editor's save, rename and
// delete, its read-only form for other users, and a mask's insertion into the running main
// window's report editor with letterhead, signature and the clipboard.

#include "AmbienteDoPrincipal.h"
#include "Comum/Comandos.h"
#include "Comum/PageControl.h"
#include "Editor/EditorDeLaudos.h"
#include "Editor/WPRichText.h"
#include "JanelaModal.h"
#include "Localizar.h"
#include "Mascaras/Form_MascarasDeLaudo.h"
#include "PassosDoDesfazer.h"
#include "Principal/MenuPrincipal.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Reads as two paragraphs, "Abdome normal." and "Sem alterações."; the closing \par adds no empty
// third line when the mask is opened on its own. Tests also compare a file on disk with these
// exact bytes to prove that it was not rewritten.
const QByteArray kMascaraNormal = "{\\rtf1\\ansi{\\fonttbl{\\f0 Calibri;}}\\pard\\b Abdome normal.\\b0\\par Sem alterações.\\par}";

} // namespace

// Fixture that runs each test as an administrator unless the test calls quem(false). The menu
// slots are reached by item name, the mask files are written straight into the configuration
// folder, and the editor window is driven without its modal loop.
class MascarasTeste : public AmbienteDoPrincipal
{
protected:
    void SetUp() override
    {
        AmbienteDoPrincipal::SetUp();
        quem(true);
        // The selected name and the changed flag are shared with the editor window, so both are
        // put back to a known state before each test.
        Nome_da_Mascara_Selecionada.clear();
        Mascara_Alterada = false;
    }
    void TearDown() override
    {
        // The editor goes before the base class takes its environment down. Left to the fixture's
        // destructor, it would outlive that environment, because the destructor runs after
        // TearDown.
        janela.reset();
        AmbienteDoPrincipal::TearDown();
    }

    TMenuPrincipal *menu() { return static_cast<TMenuPrincipal *>(m_principal->MainMenu_Velmora_US); }
    QAction *item(const QString &nome) { return menu()->item(nome); }
    // The argument is an item name with %1 in place of the slot number, such as "UsarMascara%1us";
    // the result holds the five captions in slot order. Every name must exist, because the item is
    // dereferenced unchecked.
    QStringList legendas(const QString &prefixo)
    {
        QStringList r;
        for (int n = 1; n <= 5; ++n)
            r.append(item(prefixo.arg(n))->text());
        return r;
    }
    // The name may carry a subfolder: for "Rotina/Tireoide.RTF" the folder Mascaras/Rotina is made
    // first, while a plain name has the path "." and only needs Mascaras itself. The menu does not
    // learn of the file until the next scan.
    void gravarMascara(const QString &nome, const QByteArray &rtf = kMascaraNormal)
    {
        QDir().mkpath(pasta() + QStringLiteral("Mascaras/") + QFileInfo(nome).path());
        gravarArquivo(QStringLiteral("Mascaras/") + nome, rtf);
    }
    // The mask editor opened as the edit item of slot n opens it, but not modally.
    TFormMascarasDeLaudo *editar(int n)
    {
        QAction *a = item(QStringLiteral("EditarMascara%1us").arg(n));
        // The first 11 characters of a caption are the prefix, "Máscara 1: ". The name after it
        // comes from the path in the item's data and not from the caption, where "&" is doubled
        // and an empty slot reads "vazia". An empty slot therefore passes the bare prefix.
        Nome_da_Mascara_Selecionada = a->text().left(11) + (a->data().toString().isEmpty() ? QString() : Nome_da_Mascara(a->data().toString()));
        // The new window is built before the assignment destroys the former one, so a pointer from
        // an earlier call must not be used once this returns. Destroying the old window this way
        // asks no question about unsaved changes.
        janela = std::make_unique<TFormMascarasDeLaudo>();
        janela->show();
        return janela.get();
    }
    // Lists only files lying directly in the mask folder. Subfolders, and folders whose names end
    // in .RTF, do not appear, so an empty list means that no mask file was written there.
    QStringList mascarasNaPasta() const
    {
        QStringList r = QDir(pasta() + QStringLiteral("Mascaras")).entryList(QDir::Files, QDir::Name);
        return r;
    }

    // Owns the editor opened by editar; the raw pointers in the tests only borrow it.
    std::unique_ptr<TFormMascarasDeLaudo> janela;
};

TEST_F(MascarasTeste, SlotsDoMenuSaoOsCincoPrimeirosArquivosDaPasta)
{
    iniciar();
    // The first start creates the folder and leaves the captions as they were.
    EXPECT_TRUE(QFileInfo(pasta() + QStringLiteral("Mascaras")).isDir());
    const QStringList vazias = {QStringLiteral("Máscara 1: vazia"), QStringLiteral("Máscara 2: vazia"), QStringLiteral("Máscara 3: vazia"),
                                QStringLiteral("Máscara 4: vazia"), QStringLiteral("Máscara 5: vazia")};
    EXPECT_EQ(legendas(QStringLiteral("UsarMascara%1us")), vazias);
    EXPECT_EQ(legendas(QStringLiteral("EditarMascara%1us")), vazias);
    // An empty slot stays enabled, so choosing it has to be harmless; another test triggers one
    // and expects nothing to be inserted.
    EXPECT_TRUE(item(QStringLiteral("UsarMascara1us"))->isEnabled());

    // Names as they are (accents, "&", "vazia"), letter case of the extension ignored, a subfolder
    // shown with "\", a folder named like a mask and other files left out, at most five slots.
    gravarMascara(QStringLiteral("Abdome normal.RTF"));
    gravarMascara(QStringLiteral("Rins & bexiga.rtf"));
    // A mask with this name gets the same caption text as an empty slot, so only the item's data
    // can tell the two apart.
    gravarMascara(QStringLiteral("vazia.RTF"));
    gravarMascara(QStringLiteral("notas.txt"));
    QDir().mkpath(pasta() + QStringLiteral("Mascaras/pasta.RTF"));
    gravarMascara(QStringLiteral("Rotina/Tireoide.RTF"));
    Carrega_Mascaras_de_Laudo_do_Usuario();
    QStringList usar = legendas(QStringLiteral("UsarMascara%1us"));
    EXPECT_EQ(usar, legendas(QStringLiteral("EditarMascara%1us")));
    EXPECT_EQ(usar.last(), QStringLiteral("Máscara 5: vazia"));
    // With the empty fifth slot dropped, last() below means slot 4, the place where the
    // subfolder's mask must be.
    usar.removeLast();
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(usar[n].startsWith(QStringLiteral("Máscara %1: ").arg(n + 1))) << usar[n].toStdString();
    QStringList nomes;
    for (const QString &u : usar)
        nomes.append(u.mid(11));
    // Sorted because the order of the folder's own three masks is not part of the check. The "&"
    // of "Rins & bexiga" is expected doubled, since a single one in a menu caption would mark a
    // shortcut letter and vanish.
    std::sort(nomes.begin(), nomes.end());
    // clang-format off
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("Abdome normal"), QStringLiteral("Rins && bexiga"), QStringLiteral("Rotina\\Tireoide"),
                                  QStringLiteral("vazia")}));
    // clang-format on
    EXPECT_EQ(usar.last(), QStringLiteral("Máscara 4: Rotina\\Tireoide")) << "a subfolder's masks come after the folder's own";
    // Each filled slot carries the path of an existing file. This also proves that the mask called
    // "vazia" is a real entry and not an unused slot.
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(QFileInfo(item(QStringLiteral("UsarMascara%1us").arg(n))->data().toString()).isFile());

    // Four masks plus these two make six, one more than the slots. Which one is left out is not
    // checked, only that every slot has a path.
    gravarMascara(QStringLiteral("b.RTF"));
    gravarMascara(QStringLiteral("c.RTF"));
    Carrega_Mascaras_de_Laudo_do_Usuario();
    for (int n = 1; n <= 5; ++n)
        EXPECT_FALSE(item(QStringLiteral("UsarMascara%1us").arg(n))->data().toString().isEmpty()) << "six masks fill five slots";

    // Editing masks is for administrators.
    EXPECT_TRUE(menu()->CriarEditarMascarasUs->menuAction()->isEnabled());
    // The change of user is followed by a rescan before the edit submenu is looked at, as the scan
    // is what this test expects to bring its enabled state up to date.
    quem(false);
    Carrega_Mascaras_de_Laudo_do_Usuario();
    EXPECT_FALSE(menu()->CriarEditarMascarasUs->menuAction()->isEnabled());
}

TEST_F(MascarasTeste, MascaraSalvaRenomeadaEExcluida)
{
    iniciar();
    TFormMascarasDeLaudo *j = editar(1);
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Velmora - Máscaras de Laudo do Usuário"));
    EXPECT_EQ(j->lblNomeDaMascara->text(), QStringLiteral("Máscara:"));
    EXPECT_TRUE(j->Label1->text().endsWith(
        QStringLiteral("\n(NOTA: somente administradores do sistema (root ou membros dos grupos sudo ou wheel) podem alterar estas máscaras)")));
    EXPECT_EQ(j->btnSalvarAlteracoes->text(), QStringLiteral("Salvar alterações"));
    EXPECT_EQ(j->btnExcluirMascara->text(), QStringLiteral("Excluir máscara"));
    EXPECT_EQ(j->edtNomeDaMascara->maxLength(), 50);
    EXPECT_EQ(j->edtNomeDaMascara->text(), QString()) << "an empty slot opens empty";
    // Opening the window and setting its default font must not count as an edit, or closing an
    // untouched mask would ask to save.
    EXPECT_FALSE(Mascara_Alterada);
    EXPECT_EQ(j->WPRichText1->document()->defaultFont().family(), QStringLiteral("Calibri"));

    // A blank name, or one made only of characters a file cannot hold, is refused.
    j->WPRichText1->insertPlainText(QStringLiteral("Fígado de dimensões normais."));
    EXPECT_TRUE(Mascara_Alterada);
    // Once the forbidden characters and the outer spaces are gone, nothing is left of this name.
    // The check has to run on the cleaned name, because the raw text is not blank.
    j->edtNomeDaMascara->setText(QStringLiteral("  :?*  "));
    j->btnSalvarAlteracoes->click();
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("O nome da máscara de laudo não pode estar em branco")});
    EXPECT_TRUE(mascarasNaPasta().isEmpty());

    // The name is cleaned of accents and of \ / : * ? " < > |.
    j->edtNomeDaMascara->setText(QStringLiteral(" Fígado: normal?/1 "));
    // The answer is queued before the click, because the question is asked and answered while
    // click() is still running.
    dialogos->responder(Dialogos::mrYes);
    j->btnSalvarAlteracoes->click();
    EXPECT_EQ(dialogos->perguntas().last().texto, QStringLiteral("Deseja salvar as alterações efetuadas?"));
    EXPECT_EQ(dialogos->perguntas().last().padrao, Dialogos::mrYes);
    EXPECT_EQ(mascarasNaPasta(), QStringList{QStringLiteral("Figado normal1.RTF")});
    // The file is plain RTF, in which "õ" is written as the escape \'f5, so the search is for the
    // encoded form and not for the letter.
    EXPECT_TRUE(QString::fromLatin1(lerArquivo(QStringLiteral("Mascaras/Figado normal1.RTF"))).contains(QStringLiteral("dimens\\'f5es")));
    EXPECT_EQ(item(QStringLiteral("UsarMascara1us"))->text(), QStringLiteral("Máscara 1: Figado normal1")) << "the menus are rescanned";
    EXPECT_FALSE(Mascara_Alterada);
    EXPECT_TRUE(j->isVisible());

    // Renamed twice in the same window: each time the file of the current name goes.
    j->edtNomeDaMascara->setText(QStringLiteral("Fígado normal"));
    dialogos->responder(Dialogos::mrYes);
    j->btnSalvarAlteracoes->click();
    EXPECT_EQ(mascarasNaPasta(), QStringList{QStringLiteral("Figado normal.RTF")});
    // After a save the shared name is the bare file name, without the "Máscara 1: " prefix that
    // editar gave it. The next rename and the deletion below rely on it to find the current file.
    EXPECT_EQ(Nome_da_Mascara_Selecionada, QStringLiteral("Figado normal"));
    // Only letter case differs here. Where the file system ignores case, the old and new names are
    // one file, so removing the old name after writing the new one would lose the mask.
    j->edtNomeDaMascara->setText(QStringLiteral("Figado NORMAL"));
    dialogos->responder(Dialogos::mrYes);
    j->btnSalvarAlteracoes->click();
    EXPECT_EQ(mascarasNaPasta(), QStringList{QStringLiteral("Figado NORMAL.RTF")}) << "a change of letter case keeps the mask";

    // Nothing changed: the save button does nothing.
    const int perguntas = int(dialogos->perguntas().size());
    j->btnSalvarAlteracoes->click();
    EXPECT_EQ(dialogos->perguntas().size(), perguntas);

    // Delete: "Não" keeps it; "Sim" removes the file of the current name and closes, and the
    // menus keep their captions until the next rescan; choosing the stale item then inserts nothing.
    dialogos->responder(Dialogos::mrNo);
    j->btnExcluirMascara->click();
    EXPECT_EQ(mascarasNaPasta().size(), 1);
    dialogos->responder(Dialogos::mrYes);
    j->btnExcluirMascara->click();
    EXPECT_EQ(dialogos->perguntas().last().texto,
              QStringLiteral("Deseja realmente EXCLUIR esta máscara de laudo? AVISO: esse processo é irreversível."));
    EXPECT_TRUE(mascarasNaPasta().isEmpty());
    EXPECT_FALSE(j->isVisible());
    EXPECT_EQ(item(QStringLiteral("UsarMascara1us"))->text(), QStringLiteral("Máscara 1: Figado NORMAL"));
    // The item still holds the path of the deleted file, so the insertion has to cope with a file
    // that is gone and leave the report empty.
    item(QStringLiteral("UsarMascara1us"))->trigger();
    EXPECT_EQ(m_principal->WPRichText1->tamanhoDoDocumento(), 0);
    // No queued answer is left over, so each expected question was really asked.
    EXPECT_EQ(dialogos->pendentes(), 0);
}

TEST_F(MascarasTeste, FecharComAlteracoesPerguntaESoAdministradorAltera)
{
    // Written before the start, so that the first scan already puts it in slot 1.
    gravarMascara(QStringLiteral("Normal.RTF"));
    iniciar();
    TFormMascarasDeLaudo *j = editar(1);
    EXPECT_EQ(j->edtNomeDaMascara->text(), QStringLiteral("Normal"));
    EXPECT_EQ(j->WPRichText1->textoVisivel(), QStringLiteral("Abdome normal.\nSem alterações."));
    EXPECT_FALSE(Mascara_Alterada);
    EXPECT_TRUE(j->close()) << "nothing changed: no question";
    EXPECT_TRUE(dialogos->perguntas().isEmpty());

    // Changes: "Não" closes without saving; an empty name with "Sim" keeps the window open; "Sim"
    // with a name saves and closes.
    j = editar(1);
    QTest::keyClicks(j->WPRichText1, QStringLiteral("Editado. "));
    dialogos->responder(Dialogos::mrNo);
    EXPECT_TRUE(j->close());
    // Compared byte for byte: had the mask been saved again, the editor's own RTF would have
    // replaced these bytes.
    EXPECT_EQ(lerArquivo(QStringLiteral("Mascaras/Normal.RTF")), kMascaraNormal);
    j = editar(1);
    QTest::keyClicks(j->WPRichText1, QStringLiteral("Editado. "));
    j->edtNomeDaMascara->clear();
    dialogos->responder(Dialogos::mrYes);
    // close() returns false when the window refuses to close. The edits stay in the editor, and
    // the same window goes on to be saved under a valid name.
    EXPECT_FALSE(j->close());
    EXPECT_TRUE(j->isVisible());
    EXPECT_EQ(dialogos->textos().last(), QStringLiteral("O nome da máscara de laudo não pode estar em branco"));
    j->edtNomeDaMascara->setText(QStringLiteral("Normal"));
    dialogos->responder(Dialogos::mrYes);
    // Escape takes the same route as closing the window: it asks, saves on "Sim" and only then
    // hides the window.
    QTest::keyClick(j, Qt::Key_Escape);
    EXPECT_FALSE(j->isVisible());
    EXPECT_TRUE(QString::fromLatin1(lerArquivo(QStringLiteral("Mascaras/Normal.RTF"))).contains(QStringLiteral("Editado.")));

    // Another user reads the mask, and cannot change it nor is asked to save.
    quem(false);
    j = editar(1);
    EXPECT_TRUE(j->WPRichText1->isReadOnly());
    EXPECT_TRUE(j->edtNomeDaMascara->isReadOnly());
    EXPECT_FALSE(j->btnSalvarAlteracoes->isEnabled());
    EXPECT_FALSE(j->btnExcluirMascara->isEnabled());
    EXPECT_FALSE(j->WPToolbar1->isEnabled());
    // Nor through the editor's keys: bold, undo, a page break, cutting.
    const QString texto = j->WPRichText1->toHtml();
    const bool modificado = j->WPRichText1->document()->isModified();
    // Keys reach commands only in the active window.
    QApplication::setActiveWindow(j);
    ASSERT_TRUE(QTest::qWaitForWindowActive(j, kLimiteDeEsperaMs));
    j->WPRichText1->setFocus();
    // With everything selected, each key below has something to act on: bold would format it,
    // cutting would remove it, and a page break or the typed letter would replace it.
    j->WPRichText1->selectAll();
    for (const auto &[tecla, modificador] :
         {std::pair{Qt::Key_B, Qt::ControlModifier}, std::pair{Qt::Key_Z, Qt::ControlModifier}, std::pair{Qt::Key_Return, Qt::ControlModifier},
          std::pair{Qt::Key_X, Qt::ControlModifier}, std::pair{Qt::Key_A, Qt::NoModifier}})
        QTest::keyClick(j->WPRichText1, tecla, modificador);
    EXPECT_EQ(j->WPRichText1->toHtml(), texto);
    EXPECT_EQ(j->WPRichText1->document()->isModified(), modificado);
    // The changed flag is forced on, so the missing question must come from the user's lack of
    // rights and not from there being no changes.
    Mascara_Alterada = true;
    const int perguntas = int(dialogos->perguntas().size());
    EXPECT_TRUE(j->close());
    EXPECT_EQ(dialogos->perguntas().size(), perguntas);
}

TEST_F(MascarasTeste, InsercaoComCabecalhoEAssinaturaNoEditorVazio)
{
    gravarMascara(QStringLiteral("Normal.RTF"));
    gravarArquivo(QStringLiteral("VELMORA.PRE"), "{\\rtf1\\ansi\\pard Cl\\'ednica Exemplo\\par}");
    // One doctor per line; the selected index "0" set below picks this first name for the
    // signature.
    gravarArquivo(QStringLiteral("MEDICOS.DAT"), "Dra. Ana Lima\r\n");
    TFormPrincipal *p = iniciar();
    QList<QStringList> copiados;
    // The hook receives ownership of the data and has to delete it. The format names are copied
    // out first, since they are all that the test needs afterwards.
    p->colocarNaAreaDeTransferencia = [&copiados](QMimeData *dados) {
        copiados.append(dados->formats());
        delete dados;
    };
    InserirCabecalhosNosLaudos = QStringLiteral("true");
    AssinaturaIncluir = QStringLiteral("true");
    MedicoSelecionadoIndex = QStringLiteral("0");
    FraseAssinatura = QStringLiteral("Médico responsável:");
    // Parallel mode is what makes an insertion fill the clipboard. With HTML copying off, the data
    // must offer text/rtf.
    VelmoraEmModoParalelo = QStringLiteral("true");
    CopiarEmHTML = QStringLiteral("false");
    // The page is set before the insertion because the editor's page is expected in front
    // afterwards.
    p->PageControl2->setCurrentIndex(0);

    item(QStringLiteral("UsarMascara1us"))->trigger();
    // Letterhead, two empty paragraphs, the mask, a paragraph and the signature.
    EXPECT_EQ(p->WPRichText1->textoVisivel(),
              QStringLiteral("Clínica Exemplo\n\nAbdome normal.\nSem alterações.\n\n\n\nMédico responsável:  Dra. Ana Lima "));
    EXPECT_EQ(p->PageControl2->currentWidget(), p->tpEditorDeLaudosWPTools);
    ASSERT_EQ(copiados.size(), 1);
    EXPECT_TRUE(copiados[0].contains(QStringLiteral("text/rtf")));
    // Filling the clipboard must not leave the report selected, or the next key typed would
    // replace it; the caret goes back to the start.
    EXPECT_EQ(p->WPRichText1->textCursor().position(), 0);
    EXPECT_FALSE(p->WPRichText1->textCursor().hasSelection());

    // Into a document that holds text: only the mask, at the caret.
    p->WPRichText1->limpar();
    p->WPRichText1->insertPlainText(QStringLiteral("Antes. Depois."));
    QTextCursor c = p->WPRichText1->textCursor();
    // "Antes. " is 7 characters long, so the caret stands just before "Depois.". The mask's last
    // paragraph break is kept here and pushes that word onto a line of its own.
    c.setPosition(7);
    p->WPRichText1->setTextCursor(c);
    item(QStringLiteral("UsarMascara1us"))->trigger();
    EXPECT_EQ(p->WPRichText1->textoVisivel(), QStringLiteral("Antes. Abdome normal.\nSem alterações.\nDepois."));
    // The clipboard is filled again for this insertion, although no letterhead or signature was
    // added.
    EXPECT_EQ(copiados.size(), 2);
}

// A mask put in, with the letterhead and the signature it brings into an empty editor, is one undo
// step over the editor's history: typed text cleared with Ctrl+A and Delete, the mask, a word
// typed after it; Ctrl+Z act by act down to the start, Ctrl+Y back up.
TEST_F(MascarasTeste, MascaraComCabecalhoEAssinaturaEhUmPasso)
{
    gravarMascara(QStringLiteral("Normal.RTF"));
    gravarArquivo(QStringLiteral("VELMORA.PRE"), "{\\rtf1\\ansi\\pard Cl\\'ednica Exemplo\\par}");
    gravarArquivo(QStringLiteral("MEDICOS.DAT"), "Dra. Ana Lima\r\n");
    TFormPrincipal *p = iniciar();
    p->colocarNaAreaDeTransferencia = [](QMimeData *dados) { delete dados; };
    MedicoSelecionadoIndex = QStringLiteral("0");
    VelmoraEmModoParalelo = QStringLiteral("true");
    CopiarEmHTML = QStringLiteral("false");
    TWPRichText *w = p->WPRichText1;
    const struct {
        const char *nome;
        bool cabecalho;
        bool assinatura;
        bool comTexto; // the mask goes in at the caret of a text
        // UTF-8 text, decoded with fromUtf8 at the comparison. In the last case both options are
        // on, yet only the mask is expected, because the document already holds text.
        const char *esperado;
    } casos[] = {
        {"só a máscara", false, false, false, "Abdome normal.\nSem alterações."},
        {"com o cabeçalho", true, false, false, "Clínica Exemplo\n\nAbdome normal.\nSem alterações."},
        {"com o cabeçalho e a assinatura", true, true, false,
         "Clínica Exemplo\n\nAbdome normal.\nSem alterações.\n\n\n\nMédico responsável:  Dra. Ana Lima "},
        {"no meio de um texto", true, true, true, "abc Abdome normal.\nSem alterações."},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        InserirCabecalhosNosLaudos = caso.cabecalho ? QStringLiteral("true") : QStringLiteral("false");
        AssinaturaIncluir = caso.assinatura ? QStringLiteral("true") : QStringLiteral("false");
        FraseAssinatura = QStringLiteral("Médico responsável:");
        // Cleared before the step recorder is created, so its starting point is the empty editor
        // and nothing from the previous case.
        w->limpar();
        PassosDoDesfazer passos(w);
        QTest::keyClicks(w, QStringLiteral("abc "));
        passos.depoisDe(QStringLiteral("abc"));
        // The text is removed with keys and not with limpar(), so the removal is itself an act in
        // the undo history. It also leaves the editor empty, the condition for letterhead and
        // signature to be added.
        if (!caso.comTexto) {
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(w, Qt::Key_Delete);
            passos.depoisDe(QStringLiteral("Ctrl+A e Delete"));
        }
        item(QStringLiteral("UsarMascara1us"))->trigger();
        EXPECT_EQ(w->textoVisivel(), QString::fromUtf8(caso.esperado));
        passos.depoisDe(QStringLiteral("máscara"));
        QTest::keyClicks(w, QStringLiteral("Revisado "));
        passos.depoisDe(QStringLiteral("Revisado"));
        QStringList falhas;
        const QList<int> teclas = passos.desfazerERefazer(&falhas);
        // One entry per recorded act, each of them 1, meaning a single undo step. Inserting into
        // text gives three acts (abc, the mask, Revisado); clearing first adds a fourth.
        EXPECT_EQ(teclas, QList<int>(caso.comTexto ? 3 : 4, 1)) << falhas.join(u'\n').toStdString();
        EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
    }
}

TEST_F(MascarasTeste, SemCabecalhoNemAssinaturaEAreaDeTransferenciaIntocadaQuandoNaoParalelo)
{
    gravarMascara(QStringLiteral("Normal.RTF"));
    TFormPrincipal *p = iniciar();
    int copias = 0;
    p->colocarNaAreaDeTransferencia = [&copias](QMimeData *dados) {
        ++copias;
        delete dados;
    };
    InserirCabecalhosNosLaudos = QStringLiteral("false");
    AssinaturaIncluir = QStringLiteral("false");
    VelmoraEmModoParalelo = QStringLiteral("false");
    // Only one mask exists, so slot 2 is empty.
    item(QStringLiteral("UsarMascara2us"))->trigger();
    EXPECT_EQ(p->WPRichText1->tamanhoDoDocumento(), 0) << "an empty slot inserts nothing";
    item(QStringLiteral("UsarMascara1us"))->trigger();
    EXPECT_EQ(p->WPRichText1->textoVisivel(), QStringLiteral("Abdome normal.\nSem alterações."));
    EXPECT_EQ(copias, 0);
    VelmoraEmModoParalelo = QStringLiteral("true");
    // Parallel mode alone would now copy, as other tests show; plug-in mode has to win over it.
    p->Modo_Plugin = true;
    item(QStringLiteral("UsarMascara1us"))->trigger();
    EXPECT_EQ(copias, 0) << "plug-in mode leaves the clipboard alone";
    p->Modo_Plugin = false;
    EXPECT_TRUE(dialogos->perguntas().isEmpty());
}

TEST_F(MascarasTeste, MascaraDanificadaAvisaENaoInsereNemCopiaNada)
{
    // Letterhead and signature on, clipboard mode: a damaged mask still leaves the report and the
    // clipboard as they were, and says which mask and why.
    struct Caso {
        const char *nome;
        QByteArray conteudo;
        // Left empty when the exact reason is not checked, as for the RTF whose groups are never
        // closed; the rest of the message is still verified.
        QString motivo;
    };
    const Caso casos[] = {
        {"a DOCX under an RTF name", QByteArray("PK\x03\x04\x14\x00\x06\x00word/document.xml", 28),
         QStringLiteral("O texto não é RTF: não começa com {\\rtf.")},
        {"an RTF cut short", QByteArray("{\\rtf1\\ansi\\pard Abdome normal.\\par {\\b Sem"), QString()},
    };
    gravarArquivo(QStringLiteral("VELMORA.PRE"), "{\\rtf1\\ansi\\pard Cl\\'ednica Exemplo\\par}");
    gravarArquivo(QStringLiteral("MEDICOS.DAT"), "Dra. Ana Lima\r\n");
    // An intact mask is present at the start so that slot 1 gets its path. The loop then
    // overwrites that same file with damaged content, and no rescan is needed.
    gravarMascara(QStringLiteral("Abdome.RTF"));
    TFormPrincipal *p = iniciar();
    int copias = 0;
    p->colocarNaAreaDeTransferencia = [&copias](QMimeData *dados) {
        ++copias;
        delete dados;
    };
    InserirCabecalhosNosLaudos = QStringLiteral("true");
    AssinaturaIncluir = QStringLiteral("true");
    MedicoSelecionadoIndex = QStringLiteral("0");
    VelmoraEmModoParalelo = QStringLiteral("true");
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        gravarArquivo(QStringLiteral("Mascaras/Abdome.RTF"), caso.conteudo);
        // The empty editor matters most: there the letterhead and signature would be added too, so
        // it shows that neither goes in when the mask fails.
        for (const QString &antes : {QString(), QStringLiteral("Antes. Depois.")}) {
            p->WPRichText1->limpar();
            p->WPRichText1->insertPlainText(antes);
            // Texts from the previous pass are dropped, so the count below speaks only of this
            // insertion.
            dialogos->limpar();
            item(QStringLiteral("UsarMascara1us"))->trigger();
            EXPECT_EQ(p->WPRichText1->textoVisivel(), antes);
            EXPECT_EQ(copias, 0);
            ASSERT_EQ(dialogos->textos().size(), 1);
            const QString texto = dialogos->textos()[0];
            // The start and end of the message are checked apart, because the reason stands
            // between them in parentheses and differs by case.
            EXPECT_TRUE(texto.startsWith(QStringLiteral("A máscara de laudo \"Abdome\" está danificada e não pôde ser lida (")))
                << texto.toStdString();
            EXPECT_TRUE(texto.endsWith(QStringLiteral(").\r\n\r\nNada foi inserido no laudo.")));
            if (!caso.motivo.isEmpty()) {
                EXPECT_TRUE(texto.contains(caso.motivo));
            }
        }
        EXPECT_TRUE(log().contains(QStringLiteral("Erro: máscara de laudo ") + pasta() + QStringLiteral("Mascaras/Abdome.RTF: ")));
    }
}

TEST_F(MascarasTeste, EditorDeMascaraAvisaDoArquivoDanificadoEDaGravacaoQueFalha)
{
    // A mask cut short opens as far as it reads, with a warning naming the file.
    gravarMascara(QStringLiteral("Normal.RTF"), QByteArray("{\\rtf1\\ansi Abdome {\\b normal"));
    iniciar();
    dialogos->limpar();
    TFormMascarasDeLaudo *j = editar(1);
    ASSERT_EQ(dialogos->textos().size(), 1);
    EXPECT_TRUE(dialogos->textos().front().startsWith(QStringLiteral("Não foi possível ler a máscara de laudo \"")))
        << dialogos->textos().front().toStdString();
    EXPECT_TRUE(dialogos->textos().front().contains(QStringLiteral("Normal.RTF")));
    // Destroyed without the closing question before the file is replaced, so the next window reads
    // the intact mask.
    janela.reset();

    // A save that cannot be written (a folder where the new name's file goes) says so and keeps
    // the window open with the edits; the mask on disk is unchanged.
    gravarMascara(QStringLiteral("Normal.RTF"));
    // A folder in the file's place blocks the write even for root, whom withdrawn permissions
    // would not stop.
    ASSERT_TRUE(QDir(pasta() + QStringLiteral("Mascaras")).mkdir(QStringLiteral("Outra.RTF")));
    j = editar(1);
    QTest::keyClicks(j->WPRichText1, QStringLiteral("Editado. "));
    j->edtNomeDaMascara->setText(QStringLiteral("Outra"));
    dialogos->limpar();
    dialogos->responder(Dialogos::mrYes);
    j->btnSalvarAlteracoes->click();
    EXPECT_TRUE(j->isVisible());
    EXPECT_TRUE(j->WPRichText1->textoVisivel().contains(QStringLiteral("Editado.")));
    const QStringList textos = dialogos->textos();
    EXPECT_TRUE(std::any_of(textos.cbegin(), textos.cend(), [](const QString &t) {
        return t.startsWith(QStringLiteral("Não foi possível salvar a máscara de laudo \"Outra\""));
    })) << textos.join(QStringLiteral(" // ")).toStdString();
    // The old file may be removed only after the new one has been written; otherwise a failed
    // rename would lose the mask.
    EXPECT_EQ(lerArquivo(QStringLiteral("Mascaras/Normal.RTF")), kMascaraNormal);
}

TEST_F(MascarasTeste, ItemDeEdicaoAbreOEditorModalNoSlot)
{
    gravarMascara(QStringLiteral("Normal.RTF"));
    iniciar();
    QString nome;
    // Set up before the trigger, since the trigger does not return until the modal window closes.
    // The callback copies the name out, because the window is gone when it is checked, and then
    // closes it.
    const auto espera = quandoAbrirJanela([&nome](QDialog *janela) {
        auto *j = qobject_cast<TFormMascarasDeLaudo *>(janela);
        ASSERT_NE(j, nullptr);
        nome = j->edtNomeDaMascara->text();
        j->close();
    });
    item(QStringLiteral("EditarMascara1us"))->trigger();
    EXPECT_EQ(nome, QStringLiteral("Normal"));
    // After the modal run, neither the global window pointer nor a wait cursor may be left behind.
    EXPECT_EQ(FormMascarasDeLaudo, nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MascarasTeste, PastaIlegivelNaoEscondeAsOutrasMascaras)
{
    gravarMascara(QStringLiteral("Abdome normal.RTF"));
    gravarMascara(QStringLiteral("Privada/Segredo.RTF"));
    gravarMascara(QStringLiteral("Rotina/Tireoide.RTF"));
    iniciar();
    const QString privada = pasta() + QStringLiteral("Mascaras/Privada");
    ASSERT_TRUE(QFile::setPermissions(privada, {}));

    // 0: the readable masks offered, the rest of the slots empty, the skipped folder in the log.
    auto conferir = [this, &privada]() -> int {
        Carrega_Mascaras_de_Laudo_do_Usuario();
        // Either order of the two readable masks is accepted, but they must fill slots 1 and 2
        // without a gap for the folder that was skipped.
        QStringList nomes = legendas(QStringLiteral("UsarMascara%1us")).mid(0, 2);
        std::sort(nomes.begin(), nomes.end());
        if (nomes != QStringList{QStringLiteral("Máscara 1: Abdome normal"), QStringLiteral("Máscara 2: Rotina\\Tireoide")}
            && nomes != QStringList{QStringLiteral("Máscara 1: Rotina\\Tireoide"), QStringLiteral("Máscara 2: Abdome normal")})
            return 10;
        if (legendas(QStringLiteral("UsarMascara%1us")).mid(2)
            != QStringList{QStringLiteral("Máscara 3: vazia"), QStringLiteral("Máscara 4: vazia"), QStringLiteral("Máscara 5: vazia")})
            return 11;
        const QStringList linhas = log().split(QLatin1Char('\n'));
        // Both phrases must stand on the same log line, so the folder named is the one whose masks
        // are reported as left out.
        const bool registrada = std::any_of(linhas.cbegin(), linhas.cend(), [&privada](const QString &l) {
            return l.contains(QStringLiteral("Erro: máscaras de laudo: Não foi possível ler a pasta \"%1/\"").arg(privada))
                && l.contains(QStringLiteral("as máscaras dessa pasta não são oferecidas"));
        });
        return registrada ? 0 : 12;
    };
    int resultado = 0;
    // For an ordinary user, the withdrawn permissions bind even the folder's owner, so the check
    // can run in this process.
    if (::geteuid() != 0) {
        resultado = conferir();
    } else {
        // Root reads every folder: the menu is filled in a child process as an ordinary user, who
        // may enter the configuration folder and write the log, but not the private folder.
        const auto todos = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        for (const QString &p : {m_temp.path(), pasta(), pasta() + QStringLiteral("Mascaras"), pasta() + QStringLiteral("Mascaras/Rotina")})
            ASSERT_TRUE(QFile::setPermissions(p, todos)) << p.toStdString();
        // A log already written by root could not be appended to by the child; with it gone, the
        // child makes its own in the opened folder.
        QFile::remove(caminho(QStringLiteral("VELMORA_LOG.LOG")));
        const passwd *ninguem = getpwnam("nobody");
        ASSERT_NE(ninguem, nullptr);
        const pid_t filho = fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            // The order matters: once the user ID is given up, the process may no longer change
            // its groups. Code 20 marks a failed switch and differs from the results of conferir.
            if (::setgroups(0, nullptr) != 0 || ::setgid(ninguem->pw_gid) != 0 || ::setuid(ninguem->pw_uid) != 0)
                _exit(20);
            // _exit ends the child without running destructors or exit handlers, which would
            // otherwise clean up the temporary folder and test state still in use by the parent.
            _exit(conferir());
        }
        int estado = 0;
        ASSERT_EQ(waitpid(filho, &estado, 0), filho);
        // A child killed by a signal has no exit status, so this must hold before the code is
        // read.
        ASSERT_TRUE(WIFEXITED(estado));
        resultado = WEXITSTATUS(estado);
    }
    // Access is given back so that the temporary folder can be emptied afterwards; an ordinary
    // user could not list and delete what is inside a closed one.
    QFile::setPermissions(privada, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(resultado, 0) << "10: the readable masks not offered, 11: other slots filled, 12: the skipped folder not logged\n"
                            << log().toStdString();
}
