// Spell checking in the running program's report editor: the underlines as one types, the
// context menu, "Verificar ortografia" and "Configurações de ortografia", on a report handed off
// from the abdomen form.

#include "Abdome/Form_Abdome.h"
#include "AmbienteDoPrincipal.h"
#include "Comum/Configuracoes.h"
#include "Comum/PageControl.h"
#include "Editor/EditorDeLaudos.h"
#include "Editor/Ortografia/ConfiguracoesDeOrtografia.h"
#include "Editor/Ortografia/CorretorOrtografico.h"
#include "Editor/Ortografia/DicionarioCustomizado.h"
#include "Editor/OrtografiaDoEditor.h"
#include "Editor/VerificacaoOrtografica.h"
#include "Editor/WPRichText.h"
#include "JanelaModal.h"
#include "Ostrak_RotinasGerais.h"
#include "Principal/SDIMAIN.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <functional>
#include <memory>
#include <sys/stat.h>

namespace {

// Answers "Não" to whatever message no reply was queued for. It is declared as a local around the
// click it serves and handed to nobody, so its scope is what bounds the automatic answers.
class NaoRevisar : public Dialogos::FilaDeRespostas
{
protected:
    int semResposta(const Dialogos::Mensagem &) override { return Dialogos::mrNo; }
};

} // namespace

// Each test gets a freshly started program and drives its real editor through three pointers: the
// main form, the rich text widget and the spelling object. The tests change the text, ask for a
// check through sublinhadas() or verificarAgora(), and compare the underlined words, the document,
// the recorded dialogs and the files written.
class OrtografiaDoEditorTeste : public AmbienteDoPrincipal
{
protected:
    // The program must be started before w and o can be taken from it. Waiting for the dictionary
    // matters because a check made without one underlines nothing, which would let the "no
    // underline" tests pass for the wrong reason. A failed ASSERT here keeps the test body from
    // running.
    void SetUp() override
    {
        AmbienteDoPrincipal::SetUp();
        p = iniciar({QStringLiteral("-nosplash")});
        w = p->WPRichText1;
        o = p->Ortografia;
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->corretor()->aguardarDicionario());
    }
    // The dictionary folders and the settings are global state that outlives one fixture object,
    // so both are put back here; otherwise the folder set by the test without a dictionary, or an
    // option saved by the settings test, would reach the next test.
    void TearDown() override
    {
        AmbienteDoPrincipal::TearDown();
        TCorretorOrtografico::definirPastasDoDicionario({});
        Configuracoes::reiniciar();
    }
    // Builds a real report from the abdomen form's current state and brings the editor page to the
    // front. An ASSERT here returns only from this helper, so the calling test goes on even after
    // a failure. No ASSERT stands between the two assignments of Modo_de_Teste, so a failed one
    // cannot leave the flag on.
    void gerarLaudoDoAbdome()
    {
        auto *abdome = p->findChild<TFormAbdome *>(QStringLiteral("TFormAbdome"));
        ASSERT_NE(abdome, nullptr);
        // Emptied first so that the length checked at the end is that of the new report and not of
        // text left by an earlier call.
        w->clear();
        // No organ-removal reminder interrupts the report, and a question to review a missing
        // measure is answered "Não".
        Modo_de_Teste = true;
        {
            NaoRevisar nao;
            abdome->btnGerarLaudo->click();
        }
        Modo_de_Teste = false;
        p->PageControl2->setCurrentWidget(p->tpEditorDeLaudosWPTools);
        QApplication::processEvents();
        ASSERT_GT(w->textoVisivel().size(), 40);
    }
    // The underlined words, as text.
    QStringList sublinhadas()
    {
        // Checks now, so that a test can change the text and read the underlines in the next
        // statement without waiting.
        o->verificarAgora();
        QStringList r;
        // Document positions and indexes in the plain text agree, since a paragraph break counts
        // as one character in both. In "Figdo com" a stretch with start 0 and length 5 gives
        // "Figdo".
        const QString texto = w->document()->toPlainText();
        for (const TrechoDeTexto &t : o->palavrasSublinhadas())
            r.append(texto.mid(t.inicio, t.tamanho));
        return r;
    }
    // Types as the keyboard does, accented letters included.
    void digitar(const QString &texto)
    {
        w->setFocus();
        for (QChar c : texto) {
            // ASCII letters get their real key code: 'd' becomes 'D', which is 3 past 'A', giving
            // Key_A + 3 = Key_D. Accented letters, digits and punctuation go as Key_unknown, and
            // only the text sent with the event says what was typed.
            const Qt::Key tecla = c == QLatin1Char(' ') ? Qt::Key_Space
                : c.unicode() < 128 && c.isLetter()     ? Qt::Key(Qt::Key_A + c.toUpper().unicode() - 'A')
                                                        : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, w, tecla, QString(c), Qt::NoModifier);
        }
    }
    // First match from the start of the document. The search ignores case, so "ecovelmora" would
    // also find "Ecovelmora"; a caller that needs a later occurrence must pass text that tells
    // them apart. A text not found fails the test but does not stop it.
    int posicaoDe(const QString &texto)
    {
        const QTextCursor c = w->document()->find(texto);
        EXPECT_FALSE(c.isNull()) << texto.toStdString();
        return c.selectionStart();
    }

    // None of the three is owned here. They point into the running program and dangle once it is
    // reset, so a test that restarts the program must take them again or go through the new p.
    TFormPrincipal *p = nullptr;
    TWPRichText *w = nullptr;
    TOrtografiaDoEditor *o = nullptr;
};

TEST_F(OrtografiaDoEditorTeste, MenuDeOrtografiaDoEditor)
{
    QStringList menus;
    for (QAction *a : p->EditorDeLaudos1->MenuDoEditor->actions())
        menus << a->text();
    // Counted as well as compared with the last entry, so a menu added twice is caught even when
    // one copy is in the right place.
    EXPECT_EQ(menus.count(QStringLiteral("&Ortografia")), 1);
    EXPECT_EQ(menus.last(), QStringLiteral("&Ortografia"));
    QStringList itens;
    for (QAction *a : o->MenuOrtografia->actions())
        itens << a->objectName() + QLatin1Char('|') + a->text();
    // clang-format off
    EXPECT_EQ(itens, (QStringList{QStringLiteral("ActionVerificarOrtografiaComAddict4|&Verificar ortografia"),
                                  QStringLiteral("ActionConfiguracoesDeOrtografiaAddict4|&Configurações de ortografia")}));
    // clang-format on
    EXPECT_TRUE(o->ActionVerificarOrtografiaComAddict4->isEnabled());
    // The editor's lookup by name must return the very same action object, so that enabling or
    // triggering it has one effect wherever it is reached from.
    EXPECT_EQ(p->EditorDeLaudos1->acao(QStringLiteral("ActionVerificarOrtografiaComAddict4")), o->ActionVerificarOrtografiaComAddict4);
}

// Every subtype of the abdomen form, all normal, with the words in capitals (the titles) checked too.
TEST_F(OrtografiaDoEditorTeste, LaudoNormalDoAbdomeSemPalavraSublinhada)
{
    OpcoesDeOrtografia todas = o->corretor()->opcoes();
    todas.ignorarMaiusculas = false;
    o->corretor()->definirOpcoes(todas);
    auto *abdome = p->findChild<TFormAbdome *>(QStringLiteral("TFormAbdome"));
    ASSERT_NE(abdome, nullptr);
    // Pins the number of subtypes, so that a shortened or empty list cannot make the loop below
    // pass without checking them.
    ASSERT_EQ(abdome->cbUsAbdomeSubtipo->count(), 19);
    for (int i = 0; i < abdome->cbUsAbdomeSubtipo->count(); ++i) {
        SCOPED_TRACE(abdome->cbUsAbdomeSubtipo->itemText(i).toStdString());
        // Reset before the subtype is chosen, so that nothing filled in for the previous subtype
        // reaches this report; the other way round, the reset could undo the choice.
        abdome->btnReiniciar->click();
        abdome->cbUsAbdomeSubtipo->setCurrentIndex(i);
        gerarLaudoDoAbdome();
        EXPECT_EQ(sublinhadas(), QStringList());
    }
}

TEST_F(OrtografiaDoEditorTeste, PalavraErradaSublinhadaAoDigitar)
{
    gerarLaudoDoAbdome();
    // Typing goes after the generated report, whose words were all accepted, so any underline
    // listed below comes from the typed text.
    w->moveCursor(QTextCursor::End);
    digitar(QStringLiteral("O figd"));
    // The word being typed is left alone...
    EXPECT_EQ(sublinhadas(), QStringList());
    digitar(QStringLiteral("o "));
    // ...and underlined once it ends; a right word is not.
    EXPECT_EQ(sublinhadas(), QStringList{QStringLiteral("figdo")});
    // No space follows "ecogenicidadde", so the cursor still touches it and only the earlier
    // mistake is listed.
    digitar(QStringLiteral("baço ecogenicidadde"));
    EXPECT_EQ(sublinhadas(), QStringList{QStringLiteral("figdo")});
    // Leaving the word by the keyboard underlines it too.
    QTest::keyClick(w, Qt::Key_Home);
    EXPECT_EQ(sublinhadas(), (QStringList{QStringLiteral("figdo"), QStringLiteral("ecogenicidadde")}));
    // Correcting it by hand removes the underline.
    const int fim = posicaoDe(QStringLiteral("figdo")) + 5;
    QTextCursor c = w->textCursor();
    // The cursor lands between the "d" and the "o": the word starts at fim - 5, so fim - 1 is
    // after its fourth letter, and typing "a" there gives "figdao".
    c.setPosition(fim - 1);
    w->setTextCursor(c);
    digitar(QStringLiteral("a")); // "figdao"
    QTest::keyClick(w, Qt::Key_End);
    // The edited word is judged again as a whole. "figdao" is still misspelt, so once the cursor
    // leaves it, it is listed under its new spelling.
    EXPECT_TRUE(sublinhadas().contains(QStringLiteral("figdao")));

    // The underline is no part of the document: not in its RTF, not in its formats.
    EXPECT_FALSE(QString::fromLatin1(w->rtfCompleto()).contains(QStringLiteral("\\ulwave")));
    QTextCursor f(w->document());
    // A cursor's charFormat() is that of the character before it, so one step past the start reads
    // the format of the word's own "f" and not that of the space before the word.
    f.setPosition(posicaoDe(QStringLiteral("figdao")) + 1);
    EXPECT_EQ(f.charFormat().underlineStyle(), QTextCharFormat::NoUnderline);
}

// A raised run (a note's mark: "normal" with the endnote mark "ii") joins no word: neither the
// underlines nor "Verificar ortografia" take "normalii" for a word, while the same letters in
// the line are one.
TEST_F(OrtografiaDoEditorTeste, MarcaDeNotaElevadaNaoEntraNaPalavra)
{
    w->clear();
    p->PageControl2->setCurrentWidget(p->tpEditorDeLaudosWPTools);
    QTextCursor c(w->document());
    QTextCharFormat elevado;
    elevado.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    // The three runs read "Fígado normalii e baço normalii." as plain text, where both words look
    // the same; only the character format tells the mark from the letters. The plain format is
    // passed explicitly to the last run so that it does not carry on the raised one.
    c.insertText(QStringLiteral("Fígado normal"), QTextCharFormat());
    c.insertText(QStringLiteral("ii"), elevado);
    c.insertText(QStringLiteral(" e baço normalii."), QTextCharFormat());
    QApplication::processEvents();
    EXPECT_EQ(sublinhadas(), QStringList{QStringLiteral("normalii")});
    TVerificacaoDoDocumento verificacao(w->document(), o->corretor());
    EXPECT_EQ(verificacao.proxima().selectedText(), QStringLiteral("normalii"));
    // Shows that the walk stopped at the second "normalii". " e baço" starts at 15, right after
    // "Fígado normalii", and is 7 characters long; with the space after it the word starts at 15 +
    // 8 = 23.
    EXPECT_EQ(verificacao.atual().selectionStart(), posicaoDe(QStringLiteral(" e baço")) + 8);
    EXPECT_TRUE(verificacao.proxima().isNull());
}

TEST_F(OrtografiaDoEditorTeste, MenuDeContextoComSugestoes)
{
    w->setPlainText(QStringLiteral("Figdo com ecotextura homogênea. Kistos."));
    EXPECT_EQ(sublinhadas(), (QStringList{QStringLiteral("Figdo"), QStringLiteral("Kistos")}));
    // A correctly spelt word gets no spelling menu: the result is null, which callers have to test
    // before using it.
    EXPECT_EQ(o->menuDeContexto(posicaoDe(QStringLiteral("ecotextura")) + 2), nullptr);

    // The caller owns the returned menu, hence the unique_ptr. The position may be inside the
    // word, as here, or at its very start, as with "Kistos" further down.
    std::unique_ptr<QMenu> menu(o->menuDeContexto(posicaoDe(QStringLiteral("Figdo")) + 2));
    ASSERT_NE(menu, nullptr);
    QStringList itens;
    QAction *figado = nullptr;
    for (QAction *a : menu->actions()) {
        itens << a->text();
        // The suggestion is matched with its capital, so it has to follow the case of "Figdo" and
        // not be offered as "fígado".
        if (a->text() == QStringLiteral("Fígado"))
            figado = a;
    }
    ASSERT_NE(figado, nullptr) << itens.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(itens.contains(QStringLiteral("Ignorar")));
    EXPECT_TRUE(itens.contains(QStringLiteral("Adicionar ao dicionário")));
    EXPECT_LT(itens.indexOf(QStringLiteral("Fígado")), itens.indexOf(QStringLiteral("Ignorar")));
    // Then the editor's own editing commands.
    EXPECT_GT(itens.indexOf(QStringLiteral("&Desfazer")), itens.indexOf(QStringLiteral("Adicionar ao dicionário")));
    EXPECT_TRUE(itens.contains(QStringLiteral("Co&lar")));
    figado->trigger();
    EXPECT_EQ(w->document()->toPlainText(), QStringLiteral("Fígado com ecotextura homogênea. Kistos."));
    EXPECT_EQ(sublinhadas(), QStringList{QStringLiteral("Kistos")});
    // The choice is learnt: offered first next time.
    EXPECT_EQ(o->corretor()->sugestoes(QStringLiteral("Figdo")).value(0), QStringLiteral("Fígado"));

    // "Adicionar ao dicionário" keeps the word for good.
    menu.reset(o->menuDeContexto(posicaoDe(QStringLiteral("Kistos"))));
    ASSERT_NE(menu, nullptr);
    menu->findChild<QAction *>(QStringLiteral("ActionAdicionarAoDicionario"))->trigger();
    EXPECT_EQ(sublinhadas(), QStringList());
    // The user's list is a plain file named after the user, with one word per line and a line
    // break after the last one as well.
    EXPECT_EQ(lerArquivo(GetUserFromWindows() + QStringLiteral(".adu")), QByteArray("Kistos\n"));

    // "Ignorar" accepts the word in this run only.
    w->setPlainText(QStringLiteral("Ecovelmora e ecovelmora."));
    EXPECT_EQ(sublinhadas(), (QStringList{QStringLiteral("Ecovelmora"), QStringLiteral("ecovelmora")}));
    // The full stop is needed: the search ignores case, and "ecovelmora" alone would find the
    // capitalised word at the start.
    menu.reset(o->menuDeContexto(posicaoDe(QStringLiteral("ecovelmora."))));
    ASSERT_NE(menu, nullptr);
    menu->findChild<QAction *>(QStringLiteral("ActionIgnorarPalavra"))->trigger();
    // Ignoring the lower-case word also clears "Ecovelmora", so one choice covers both spellings.
    EXPECT_EQ(sublinhadas(), QStringList());
    EXPECT_EQ(DicionarioCustomizado::palavras(), QStringList{QStringLiteral("Kistos")});
}

TEST_F(OrtografiaDoEditorTeste, VerificarOrtografiaPercorreODocumento)
{
    w->setPlainText(QStringLiteral("Figdo de dimensões normais.\nBaço homogêneo; figdo sem nódulos; xpto e Kistos.\nRins normais."));
    // One expected stop of the walk: the word selected, the button pressed there and, when not
    // null, the text typed as the replacement. A null replacement leaves in place what the window
    // proposes.
    struct Passo {
        const char *esperada;
        const char *botao;
        const char *alterarPara;
    };
    // clang-format off
    const Passo passos[] = {
        {"Figdo", "btnAlterar", nullptr},      // the first suggestion, "Fígado"
        {"figdo", "btnAlterarTodas", "fígado"},
        {"xpto", "btnIgnorarTodas", nullptr},
        {"Kistos", "btnAdicionar", nullptr},
    };
    // clang-format on
    int passo = 0;
    // Serves the same window once for each misspelt word. It is a named std::function because it
    // has to schedule itself again, and since the timers hold it by reference it must outlive the
    // walk.
    std::function<void(QDialog *)> responder = [&](QDialog *janela) {
        auto *v = qobject_cast<TFormVerificacaoOrtografica *>(janela);
        ASSERT_NE(v, nullptr);
        // The step is advanced before the button is pressed, so that after the click passo already
        // stands for the next word.
        const Passo &k = passos[passo++];
        EXPECT_EQ(w->textCursor().selectedText(), QString::fromUtf8(k.esperada));
        EXPECT_TRUE(v->memContexto->toPlainText().contains(QString::fromUtf8(k.esperada)));
        if (k.alterarPara) {
            v->edtAlterarPara->setText(QString::fromUtf8(k.alterarPara));
        } else if (QLatin1String(k.botao) == QLatin1String("btnAlterar")) {
            EXPECT_EQ(v->edtAlterarPara->text(), v->lbSugestoes->item(0)->text());
        }
        // The click handles the current word and moves the walk on, or closes the window after the
        // last one. The next step therefore waits for a zero timer, which runs after this click
        // has returned; with the window as its context, it is dropped if the window is destroyed
        // first.
        v->findChild<QPushButton *>(QLatin1String(k.botao))->click();
        if (passo < int(std::size(passos)) && v->isVisible())
            QTimer::singleShot(0, janela, [janela, &responder] { responder(janela); });
    };
    // Armed before the command is triggered, because trigger() returns only after the walk is over
    // and the answers must come from inside it.
    auto espera = quandoAbrirJanela(responder);
    o->ActionVerificarOrtografiaComAddict4->trigger();
    EXPECT_EQ(passo, 4);
    EXPECT_EQ(w->document()->toPlainText(),
              QStringLiteral("Fígado de dimensões normais.\nBaço homogêneo; fígado sem nódulos; xpto e Kistos.\nRins normais."));
    // Four stops and a single closing message: the words changed, ignored or added are not offered
    // again in the same walk.
    EXPECT_EQ(dialogos->textos(), QStringList{TFormVerificacaoOrtografica::kFimDaVerificacao});
    EXPECT_EQ(DicionarioCustomizado::palavras(), QStringList{QStringLiteral("Kistos")});
    EXPECT_EQ(FormVerificacaoOrtografica, nullptr);

    // Nothing left to correct: only the closing message.
    dialogos->limpar();
    o->ActionVerificarOrtografiaComAddict4->trigger();
    EXPECT_EQ(dialogos->textos(), QStringList{TFormVerificacaoOrtografica::kFimDaVerificacao});

    // Closing the window ends the walk without the message.
    dialogos->limpar();
    w->setPlainText(QStringLiteral("Figdo e baaço."));
    espera = quandoAbrirJanela([](QDialog *janela) { janela->findChild<QPushButton *>(QStringLiteral("btnFechar"))->click(); });
    o->ActionVerificarOrtografiaComAddict4->trigger();
    EXPECT_TRUE(dialogos->textos().isEmpty());
    EXPECT_EQ(w->document()->toPlainText(), QStringLiteral("Figdo e baaço."));
}

TEST_F(OrtografiaDoEditorTeste, ConfiguracoesDeOrtografia)
{
    // The list is written directly, not through the window, and the next check must already accept
    // both words. "XPTOZ" is passed over because words in capitals are ignored by default, which
    // leaves only "Figdo".
    ASSERT_TRUE(DicionarioCustomizado::gravar({QStringLiteral("Kistos"), QStringLiteral("ecovelmora")}));
    w->setPlainText(QStringLiteral("Figdo XPTOZ Kistos ecovelmora."));
    EXPECT_EQ(sublinhadas(), QStringList{QStringLiteral("Figdo")});

    auto espera = quandoAbrirJanela([](QDialog *janela) {
        auto *c = qobject_cast<TFormConfiguracoesDeOrtografia *>(janela);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->windowTitle(), QStringLiteral("Configurações de ortografia"));
        EXPECT_TRUE(c->chbVerificarAoDigitar->isChecked());
        EXPECT_TRUE(c->chbIgnorarMaiusculas->isChecked());
        // The window sorts without regard to case: by character code "Kistos" would come first,
        // since 'K' is 75 and 'e' is 101.
        EXPECT_EQ(c->palavrasNaTela(), (QStringList{QStringLiteral("ecovelmora"), QStringLiteral("Kistos")}));
        c->chbIgnorarMaiusculas->setChecked(false);
        c->lbPalavrasDoUsuario->findItems(QStringLiteral("Kistos"), Qt::MatchExactly).first()->setSelected(true);
        c->btnRemoverPalavra->click();
        c->edtNovaPalavra->setText(QStringLiteral("duas palavras"));
        c->btnAdicionarPalavra->click(); // refused with a message
        // The spaces around the word are trimmed before the test for a single word, so " Figdo "
        // is accepted while "duas palavras" is refused.
        c->edtNovaPalavra->setText(QStringLiteral(" Figdo "));
        c->btnAdicionarPalavra->click();
        c->btnOK->click();
    });
    o->ActionConfiguracoesDeOrtografiaAddict4->trigger();
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Digite uma palavra só, sem espaços.")});
    EXPECT_EQ(DicionarioCustomizado::palavras(), (QStringList{QStringLiteral("ecovelmora"), QStringLiteral("Figdo")}));
    EXPECT_FALSE(OpcoesDeOrtografia::ler().ignorarMaiusculas);
    // Each change made in the window shows here: "Figdo" was added and is now right, "XPTOZ" is
    // checked because capitals are no longer ignored, "Kistos" was removed, and "ecovelmora" is
    // still in the list.
    EXPECT_EQ(sublinhadas(), (QStringList{QStringLiteral("XPTOZ"), QStringLiteral("Kistos")}));

    // Checking as one types switched off: nothing underlined; "Cancelar" changes nothing.
    espera = quandoAbrirJanela([](QDialog *janela) {
        auto *c = qobject_cast<TFormConfiguracoesDeOrtografia *>(janela);
        c->chbVerificarAoDigitar->setChecked(false);
        c->btnOK->click();
    });
    o->ActionConfiguracoesDeOrtografiaAddict4->trigger();
    EXPECT_EQ(sublinhadas(), QStringList());
    espera = quandoAbrirJanela([](QDialog *janela) {
        auto *c = qobject_cast<TFormConfiguracoesDeOrtografia *>(janela);
        c->chbVerificarAoDigitar->setChecked(true);
        // Clears only the list on screen. After "Cancelar" the stored list must still have its two
        // words and checking while typing must still be off.
        c->lbPalavrasDoUsuario->clear();
        c->btnCancelar->click();
    });
    o->ActionConfiguracoesDeOrtografiaAddict4->trigger();
    EXPECT_EQ(sublinhadas(), QStringList());
    EXPECT_FALSE(OpcoesDeOrtografia::ler().verificarAoDigitar);
    EXPECT_EQ(DicionarioCustomizado::palavras().size(), 2);

    // "Esvaziar" asks first, and the emptied list is kept as a dated copy.
    dialogos->responder(Dialogos::mrYes);
    espera = quandoAbrirJanela([](QDialog *janela) {
        auto *c = qobject_cast<TFormConfiguracoesDeOrtografia *>(janela);
        c->chbVerificarAoDigitar->setChecked(true);
        c->btnEsvaziarDicionario->click();
        EXPECT_EQ(c->lbPalavrasDoUsuario->count(), 0);
        c->btnOK->click();
    });
    o->ActionConfiguracoesDeOrtografiaAddict4->trigger();
    EXPECT_EQ(dialogos->perguntas().last().texto,
              QStringLiteral("Tem certeza que deseja esvaziar todo o conteúdo do dicionário de palavras customizadas?"));
    EXPECT_TRUE(DicionarioCustomizado::palavras().isEmpty());
    EXPECT_TRUE(QDir(pasta() + QStringLiteral("Copias_de_Seguranca")).exists());
    // clang-format off
    EXPECT_EQ(sublinhadas(), (QStringList{QStringLiteral("Figdo"), QStringLiteral("XPTOZ"), QStringLiteral("Kistos"),
                                          QStringLiteral("ecovelmora")}));
    // clang-format on
}

TEST_F(OrtografiaDoEditorTeste, ListaDoUsuarioIlegivelNaoESubstituida)
{
    // "<user>.adu" exists but cannot be read: the window shows no words, and confirming a word
    // added there is refused, naming the file, with nothing saved; the list itself refuses too.
    const QString lista = DicionarioCustomizado::caminho();
    // A named pipe exists under the list's name but is not a regular file, so the list is present
    // yet gives no words. This has to be told apart from a missing list, which may simply be
    // created.
    ASSERT_EQ(::mkfifo(QFile::encodeName(lista).constData(), 0666), 0);
    // The message is compared by its beginning and its end; the reason given in parentheses
    // between them is left open.
    const QString inicio = QStringLiteral("Não foi possível gravar o dicionário do usuário: o dicionário do usuário ") + lista
        + QStringLiteral(" existe, mas não pôde ser lido (");
    const QString fim = QStringLiteral("); nada foi gravado nele, para que as palavras que ele contém não se percam");
    bool ficouAberta = false;
    const auto espera = quandoAbrirJanela([&ficouAberta](QDialog *janela) {
        auto *c = qobject_cast<TFormConfiguracoesDeOrtografia *>(janela);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->palavrasNaTela().isEmpty());
        c->chbIgnorarMaiusculas->setChecked(false);
        c->edtNovaPalavra->setText(QStringLiteral("Kistos"));
        c->btnAdicionarPalavra->click();
        c->btnOK->click();
        // Read right after "OK": the refused save must leave the window open. "Cancelar" is then
        // what closes it and lets trigger() return.
        ficouAberta = c->isVisible();
        c->btnCancelar->click();
    });
    o->ActionConfiguracoesDeOrtografiaAddict4->trigger();
    EXPECT_TRUE(ficouAberta);
    ASSERT_EQ(dialogos->textos().size(), 1);
    EXPECT_TRUE(dialogos->textos()[0].startsWith(inicio)) << dialogos->textos()[0].toStdString();
    EXPECT_TRUE(dialogos->textos()[0].endsWith(fim));
    EXPECT_TRUE(OpcoesDeOrtografia::ler().ignorarMaiusculas) << "nothing of the window was saved";

    QString erro;
    EXPECT_FALSE(DicionarioCustomizado::gravar({QStringLiteral("Kistos")}, &erro));
    // The window shows the list's own error text after a fixed prefix, so both ways of saving
    // report the same cause.
    EXPECT_EQ(QStringLiteral("Não foi possível gravar o dicionário do usuário: ") + erro, dialogos->textos()[0]);
    EXPECT_TRUE(QFileInfo::exists(lista));
    // Still no regular file, so neither attempt replaced the unreadable list with a new one.
    EXPECT_FALSE(QFileInfo(lista).isFile()) << "the list is still the one that could not be read";
}

TEST_F(OrtografiaDoEditorTeste, SemDicionarioOComandoFicaDesabilitado)
{
    // The first program has to go before the folders are changed, and the folders must be set
    // before the second one starts, as it looks for its dictionary there. From here on w and o
    // belong to the program that is gone, so everything goes through p.
    m_principal.reset();
    TCorretorOrtografico::definirPastasDoDicionario({m_temp.path() + QStringLiteral("/nada")});
    p = iniciar({QStringLiteral("-nosplash")});
    p->WPRichText1->setPlainText(QStringLiteral("Figdo xpto."));
    p->Ortografia->verificarAgora();
    EXPECT_FALSE(p->Ortografia->ActionVerificarOrtografiaComAddict4->isEnabled());
    // The settings do not depend on the dictionary, so only the checking command is disabled.
    EXPECT_TRUE(p->Ortografia->ActionConfiguracoesDeOrtografiaAddict4->isEnabled());
    EXPECT_TRUE(p->Ortografia->palavrasSublinhadas().isEmpty());
    EXPECT_TRUE(QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG")))
                    .contains(QStringLiteral("O dicionário de português do Brasil (pacote hunspell-pt-br) não foi encontrado")));
}

// A paragraph of 2 MB: what is on screen is checked and underlined right, the rest of the
// paragraph only once it is scrolled into view, and a keystroke in it is checked at once.
TEST_F(OrtografiaDoEditorTeste, ParagrafoLongoSublinhadoNaTelaEAoRolar)
{
    p->PageControl2->setCurrentWidget(p->tpEditorDeLaudosWPTools);
    const QString frase = QStringLiteral("Fígado de dimensões normais, figdo com contornos regulares e ecotextura homogênea. ");
    QString texto;
    // The loop stops at the first length of at least 2,000,000, so the text can run over by almost
    // one sentence; the reserve allows for that.
    texto.reserve(2'000'000 + frase.size());
    while (texto.size() < 2'000'000)
        texto += frase;
    w->setPlainText(texto);
    // The test rests on a single paragraph: with more than one, checking paragraph by paragraph
    // would be enough to pass it.
    ASSERT_EQ(w->document()->blockCount(), 1);
    QApplication::processEvents();

    // Every misspelt word on screen is underlined, every underline is one, and all of them stand
    // near the screen (within three screens' worth of text).
    const auto conferirTela = [&](const char *onde) -> QList<TrechoDeTexto> {
        SCOPED_TRACE(onde);
        o->verificarAgora();
        const QString atual = w->document()->toPlainText();
        // The visible stretch is taken from the text positions under the top left and bottom right
        // pixels of the view.
        const int primeira = w->cursorNaPosicao(QPoint(0, 0)).position();
        const int ultima = w->cursorNaPosicao(QPoint(w->viewport()->width() - 1, w->viewport()->height() - 1)).position();
        const int naTela = ultima - primeira;
        EXPECT_GT(naTela, 500);
        const QList<TrechoDeTexto> sublinhadas = o->palavrasSublinhadas();
        QList<int> inicios;
        for (const TrechoDeTexto &t : sublinhadas) {
            const QString palavra = atual.mid(t.inicio, t.tamanho);
            EXPECT_EQ(palavra, QStringLiteral("figdo")) << t.inicio;
            // The margin grows with what fits on screen. With 600 characters visible from position
            // 10,000, an underline may start no earlier than 10,000 - 1,800 - 1,000 = 7,200.
            EXPECT_GE(t.inicio, primeira - 3 * naTela - 1000);
            EXPECT_LE(t.fim(), ultima + 3 * naTela + 1000);
            inicios.append(t.inicio);
        }
        // Counts the words lying wholly on screen; one cut by either edge is not required. The
        // sentence is 83 characters long with one "figdo" in it, so the 500 characters demanded
        // above hold more than two.
        int naTelaSublinhadas = 0;
        for (int i = atual.indexOf(QStringLiteral("figdo"), primeira); i >= 0 && i + 5 <= ultima;
             i = atual.indexOf(QStringLiteral("figdo"), i + 1), ++naTelaSublinhadas)
            EXPECT_TRUE(inicios.contains(i)) << "misspelt word on screen at " << i << " not underlined";
        EXPECT_GT(naTelaSublinhadas, 2);
        return sublinhadas;
    };

    const QList<TrechoDeTexto> noInicio = conferirTela("at the start");
    // Stops the test here, since last() on an empty list is not allowed.
    ASSERT_FALSE(noInicio.isEmpty());
    EXPECT_LT(noInicio.last().fim(), 200'000) << "nothing near the end of the paragraph is checked yet";

    // Half of the scroll range is near position 1,000,000 in this even text, which is why the
    // underlines are expected between 800,000 and 1,200,000.
    w->verticalScrollBar()->setValue(w->verticalScrollBar()->maximum() / 2);
    QApplication::processEvents();
    const QList<TrechoDeTexto> noMeio = conferirTela("in the middle");
    ASSERT_FALSE(noMeio.isEmpty());
    EXPECT_GT(noMeio.first().inicio, 800'000) << "the start's underlines go with the start";
    EXPECT_LT(noMeio.last().fim(), 1'200'000);

    // A misspelt word typed at the end of the paragraph is underlined once it ends.
    w->moveCursor(QTextCursor::End);
    digitar(QStringLiteral("xptoz "));
    o->verificarAgora();
    ASSERT_FALSE(o->palavrasSublinhadas().isEmpty());
    const TrechoDeTexto ultima = o->palavrasSublinhadas().last();
    EXPECT_EQ(w->document()->toPlainText().mid(ultima.inicio, ultima.tamanho), QStringLiteral("xptoz"));
    // characterCount() includes the final paragraph mark, and the last typed character is a space,
    // so the word ends two before it. For "xptoz " alone the count is 7 and the word ends at 5.
    EXPECT_EQ(ultima.fim(), w->document()->characterCount() - 2);
}
