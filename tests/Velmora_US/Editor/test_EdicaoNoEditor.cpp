// Edits in the running program's report editor: user phrases expanded as they are typed, and the
// notice and the button under the editor following each change and click.

#include "AmbienteDoPrincipal.h"
#include "Comum/PageControl.h"
#include "Editor/DocumentosDoEditor.h"
#include "Editor/EditorDeLaudos.h"
#include "Editor/WPRichText.h"
#include "Frases/Unit_Banco_de_Frases_US.h"
#include "uCiaXml.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

class EdicaoNoEditorTeste : public AmbienteDoPrincipal
{
protected:
    void SetUp() override
    {
        AmbienteDoPrincipal::SetUp();
        p = iniciar({QStringLiteral("-nosplash")});
        w = p->WPRichText1;
        p->PageControl2->setCurrentWidget(p->tpEditorDeLaudosWPTools);
        {
            TXMLConfig banco(Caminho_do_Arquivo_de_Frases());
            banco.WriteString(QStringLiteral("Frases_do_Usuario"), QStringLiteral("Frase_do_Usuario_0"),
                              QStringLiteral("FIG#Fígado com \\b esteatose\\b0  leve."));
            banco.WriteString(QStringLiteral("Frases_do_Usuario"), QStringLiteral("Frase_do_Usuario_1"),
                              QStringLiteral("USG2#Exame {completo} \\\\ sem \\x alterações"));
            banco.WriteString(QStringLiteral("Frases_do_Usuario"), QStringLiteral("Frase_do_Usuario_2"), QStringLiteral("NDA#Nada digno de nota."));
        }
        Atualizar_Banco_de_Frases_US();
        w->setFocus();
    }
    // Types as the keyboard does (Enter as "\n").
    void digitar(const QString &texto)
    {
        for (QChar c : texto) {
            if (c == QLatin1Char('\n')) {
                QTest::keyClick(w, Qt::Key_Return);
            } else {
                const Qt::Key tecla = c == QLatin1Char(' ')     ? Qt::Key_Space
                    : c.unicode() < 128 && c.isLetterOrNumber() ? Qt::Key(c.toUpper().unicode())
                                                                : Qt::Key_unknown;
                QTest::sendKeyEvent(QTest::Click, w, tecla, QString(c), Qt::NoModifier);
            }
            QApplication::processEvents();
        }
    }
    QString texto() const { return w->document()->toPlainText(); }

    TFormPrincipal *p = nullptr;
    TWPRichText *w = nullptr;
};

TEST_F(EdicaoNoEditorTeste, FraseDoUsuarioAoDigitar)
{
    const struct {
        const char *digitado;
        const char *esperado;
    } casos[] = {
        {"Laudo: fig ", "Laudo: Fígado com esteatose leve. "},
        {"fig.", "Fígado com esteatose leve.."},
        {"Fig,", "Fígado com esteatose leve.,"},
        {"FIG\nOutro", "Fígado com esteatose leve.\nOutro"},
        {"usg2 ", "Exame {completo} \\ sem \\x alterações "},
        // Not a name, or a name inside a word, or no character that ends it: unchanged.
        {"figo fig2 xfig ", "figo fig2 xfig "},
        {"fig", "fig"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        w->limpar();
        digitar(QString::fromUtf8(c.digitado));
        EXPECT_EQ(texto(), QString::fromUtf8(c.esperado));
        EXPECT_EQ(w->textCursor().position(), texto().size());
        EXPECT_FALSE(w->textCursor().hasSelection());
    }

    // The phrase's rich-text words are formatting, over the name's own formatting; as in a report,
    // the blank after a word belongs to it.
    w->limpar();
    QTextCharFormat italico;
    italico.setFontItalic(true);
    w->setCurrentCharFormat(italico);
    digitar(QStringLiteral("fig "));
    const QTextBlock b = w->document()->firstBlock();
    QStringList trechos;
    QString anterior;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QString marca = (it.fragment().charFormat().fontWeight() == QFont::Bold ? QStringLiteral("|negrito") : QString())
            + (it.fragment().charFormat().fontItalic() ? QStringLiteral("|itálico") : QString());
        if (!trechos.isEmpty() && marca == anterior)
            trechos.last().insert(trechos.last().size() - marca.size(), it.fragment().text());
        else
            trechos << it.fragment().text() + marca;
        anterior = marca;
    }
    // clang-format off
    EXPECT_EQ(trechos, (QStringList{QStringLiteral("Fígado com |itálico"), QStringLiteral("esteatose|negrito|itálico"),
                                    QStringLiteral(" leve. |itálico")}));
    // clang-format on

    // In the middle of a text, the caret stays after the phrase and the blank; undo gives back the name.
    w->limpar();
    digitar(QStringLiteral("Antes depois"));
    QTextCursor c = w->textCursor();
    c.setPosition(6);
    w->setTextCursor(c);
    digitar(QStringLiteral("fig "));
    EXPECT_EQ(texto(), QStringLiteral("Antes Fígado com esteatose leve. depois"));
    EXPECT_EQ(w->textCursor().position(), 33);
    w->undo();
    EXPECT_EQ(texto(), QStringLiteral("Antes fig depois"));

    // Text the program puts in is never expanded.
    w->limpar();
    w->textCursor().insertText(QStringLiteral("fig "));
    QApplication::processEvents();
    EXPECT_EQ(texto(), QStringLiteral("fig "));
}

// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z, and "Desfazer" and "Refazer" of the menu, are no typing: an undo
// or a redo never expands a phrase (that would be an edit of its own, taking away what there is to
// redo), and a phrase refused with Ctrl+Z stays its name until the physician types its end again.
TEST_F(EdicaoNoEditorTeste, DesfazerERefazerNuncaExpandemFrases)
{
    struct Passo {
        const char *acao; // "digitar:" and the keys, or a key or command of undo or redo
        const char *esperado; // the text after it, "§" standing for the phrase
    };
    struct Caso {
        const char *nome;
        QList<Passo> passos;
    };
    // clang-format off
    const Caso casos[] = {
        {"Ctrl+Z três vezes e Ctrl+Shift+Z", {
            {"digitar:abc\nnda\nfim", "abc\n§\nfim"}, {"Ctrl+Z", "abc\n§\n"}, {"Ctrl+Z", "abc\nnda\n"}, {"Ctrl+Z", "abc\nnda"},
            {"Ctrl+Shift+Z", "abc\nnda\n"}, {"Ctrl+Shift+Z", "abc\n§\n"}, {"Ctrl+Shift+Z", "abc\n§\nfim"}}},
        {"Ctrl+Z três vezes e Ctrl+Y", {
            {"digitar:abc\nnda\nfim", "abc\n§\nfim"}, {"Ctrl+Z", "abc\n§\n"}, {"Ctrl+Z", "abc\nnda\n"}, {"Ctrl+Z", "abc\nnda"},
            {"Ctrl+Y", "abc\nnda\n"}, {"Ctrl+Y", "abc\n§\n"}, {"Ctrl+Y", "abc\n§\nfim"}}},
        {"Desfazer e Refazer do menu", {
            {"digitar:nda\n", "§\n"}, {"Desfazer", "nda\n"}, {"Desfazer", "nda"}, {"Refazer", "nda\n"}, {"Refazer", "§\n"}}},
        {"a frase recusada fica recusada", {
            {"digitar:abc\nnda\n", "abc\n§\n"}, {"Ctrl+Z", "abc\nnda\n"}, {"Ctrl+Z", "abc\nnda"}, {"Ctrl+Z", "abc\n"},
            {"Ctrl+Y", "abc\nnda"}, {"Ctrl+Y", "abc\nnda\n"}, {"Ctrl+Z", "abc\nnda"}}},
        {"recusada com Ctrl+Z, expandida quando digitada de novo", {
            {"digitar:abc nda ", "abc § "}, {"Ctrl+Z", "abc nda "}, {"Ctrl+Z", ""}, {"Ctrl+Y", "abc nda "},
            {"digitar:fim", "abc nda fim"}, {"Ctrl+Z", "abc nda "}, {"Ctrl+Z", ""}, {"Ctrl+Y", "abc nda "},
            {"Backspace", "abc nda"}, {"digitar: ", "abc § "}}},
    };
    // clang-format on
    const QString frase = QStringLiteral("Nada digno de nota.");
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        w->limpar();
        for (const Passo &passo : caso.passos) {
            const QString acao = QString::fromUtf8(passo.acao);
            SCOPED_TRACE(passo.acao);
            if (acao.startsWith(QLatin1String("digitar:")))
                digitar(acao.mid(8));
            else if (acao == QLatin1String("Desfazer") || acao == QLatin1String("Refazer"))
                p->EditorDeLaudos1->acao(acao == QLatin1String("Desfazer") ? QStringLiteral("WPAUndo1") : QStringLiteral("WPARedo1"))->trigger();
            else if (acao == QLatin1String("Backspace"))
                QTest::keyClick(w, Qt::Key_Backspace);
            else
                QTest::keySequence(w, QKeySequence(acao));
            QApplication::processEvents();
            EXPECT_EQ(texto(), QString::fromUtf8(passo.esperado).replace(u'§', frase));
        }
    }
}

// A phrase refused with Ctrl+Z (or "Desfazer") gives back exactly what was there before the phrase
// came: the name and all the physician typed, the caret where the physician left it (after the
// blank, ".", "," or Enter that ended the name, and after what was typed before the phrase came, or
// wherever the keys moved it meanwhile). The next word then stands apart from the name, and a blank
// typed there is no end of a name: the phrase stays refused.
TEST_F(EdicaoNoEditorTeste, FraseRecusadaDeixaOCaretOndeEstava)
{
    const struct {
        const char *nome;
        const char *antes; // the text before, "|" where the caret is put
        const char *digitado; // typed before the phrase comes ("\n" is Enter, "^" is Home)
        const char *desfazer; // "Ctrl+Z" or "Desfazer"
    } casos[] = {
        {"um espaço no fim", "|", "nda ", "Ctrl+Z"},
        {"um ponto no fim", "|", "nda.", "Ctrl+Z"},
        {"uma vírgula no meio do texto", "Antes | depois", "nda,", "Ctrl+Z"},
        {"Enter no meio do texto", "Antes |depois", "nda\n", "Desfazer"},
        {"um espaço entre parágrafos", "um\n|\ndois", "nda ", "Desfazer"},
        {"mais digitado antes de a frase vir", "Antes |", "nda mais", "Ctrl+Z"},
        {"o caret levado ao início do nome antes de a frase vir", "|", "nda ^", "Ctrl+Z"},
    };
    const QString frase = QStringLiteral("Nada digno de nota.");
    for (const auto &caso : casos) {
        for (const QString depois : {QStringLiteral("fim"), QStringLiteral(" ")}) {
            SCOPED_TRACE(std::string(caso.nome) + ", depois \"" + depois.toStdString() + '"');
            w->limpar();
            QString antes = QString::fromUtf8(caso.antes);
            const int barra = int(antes.indexOf(u'|'));
            antes.remove(barra, 1);
            digitar(antes);
            QTextCursor c = w->textCursor();
            c.setPosition(barra);
            w->setTextCursor(c);
            // Typed at once: the phrase comes at the next turn of the event loop.
            for (const QChar k : QString::fromUtf8(caso.digitado)) {
                if (k == u'^')
                    QTest::keyClick(w, Qt::Key_Home);
                else if (k == u'\n')
                    QTest::keyClick(w, Qt::Key_Return);
                else
                    QTest::sendKeyEvent(QTest::Click, w, k == u' ' ? Qt::Key_Space : Qt::Key_unknown, QString(k), Qt::NoModifier);
            }
            const QString digitadoTexto = texto();
            const int caret = w->textCursor().position();
            QApplication::processEvents();
            ASSERT_EQ(texto(), QString(digitadoTexto).replace(QStringLiteral("nda"), frase)) << "the phrase came";
            if (QLatin1String(caso.desfazer) == QLatin1String("Desfazer"))
                p->EditorDeLaudos1->acao(QStringLiteral("WPAUndo1"))->trigger();
            else
                QTest::keySequence(w, QKeySequence::Undo);
            QApplication::processEvents();
            EXPECT_EQ(texto(), digitadoTexto);
            EXPECT_EQ(w->textCursor().position(), caret);
            EXPECT_FALSE(w->textCursor().hasSelection());
            digitar(depois);
            EXPECT_EQ(texto(), QString(digitadoTexto).insert(caret, depois)) << "the phrase stays refused, the word apart";
        }
    }
}

// The notice and the button under the editor after a change and after a click, by the table of
// the editor's change and click handlers.
TEST_F(EdicaoNoEditorTeste, AvisoEBotaoSobOEditor)
{
    const QString naoSalvo = QStringLiteral("\n\rO laudo acima possui modificações que ainda não foram salvas");
    // clang-format off
    const struct {
        const char *caso;
        bool modificado;
        bool abaDoEditor;
        const char *paralelo;
        bool botaoAntes;
        bool avisoEsperado;   // the red not-saved notice
        bool botaoEsperado;
    } casos[] = {
        {"clipboard mode, button hidden", true, true, "true", false, false, true},
        {"clipboard mode, button shown", true, true, "true", true, false, true},
        {"independent mode", true, true, "false", true, true, false},
        {"another tab visible", true, false, "false", true, false, true},
        {"document not modified", false, true, "false", true, false, true},
    };
    // clang-format on
    for (const auto &k : casos) {
        SCOPED_TRACE(k.caso);
        VelmoraEmModoParalelo = QLatin1String(k.paralelo);
        p->PageControl2->setCurrentIndex(k.abaDoEditor ? p->PageControl2->indexOf(p->tpEditorDeLaudosWPTools) : 0);
        p->lblAvisoDoNovoEditor->clear();
        p->btnGerarLaudoNovoEditor->setVisible(k.botaoAntes);
        // A change made while the document is not modified does not count as one.
        const bool antes = w->document()->blockSignals(true);
        w->textCursor().insertText(QStringLiteral("x"));
        w->document()->blockSignals(antes);
        w->document()->setModified(k.modificado);
        emit w->document()->contentsChanged();
        EXPECT_EQ(p->lblAvisoDoNovoEditor->text(), k.avisoEsperado ? naoSalvo : QString());
        if (k.avisoEsperado) {
            EXPECT_EQ(p->lblAvisoDoNovoEditor->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        }
        EXPECT_EQ(!p->btnGerarLaudoNovoEditor->isHidden(), k.botaoEsperado);
    }

    // A click shows the hidden button in clipboard mode, on a modified document, on the editor tab.
    const struct {
        const char *caso;
        bool modificado;
        const char *paralelo;
        bool botaoEsperado;
    } cliques[] = {
        {"clipboard mode", true, "true", true},
        {"independent mode", true, "false", false},
        {"document not modified", false, "true", false},
    };
    p->PageControl2->setCurrentWidget(p->tpEditorDeLaudosWPTools);
    for (const auto &k : cliques) {
        SCOPED_TRACE(k.caso);
        VelmoraEmModoParalelo = QLatin1String(k.paralelo);
        p->btnGerarLaudoNovoEditor->hide();
        w->document()->setModified(k.modificado);
        QTest::mouseClick(w->viewport(), Qt::LeftButton, Qt::NoModifier, w->retanguloDaPagina(0).center().toPoint());
        EXPECT_EQ(!p->btnGerarLaudoNovoEditor->isHidden(), k.botaoEsperado);
    }
}

TEST_F(EdicaoNoEditorTeste, NadaModificadoDepoisDoInicio)
{
    // Fresh from start-up (default style and page applied), the empty editor holds nothing to copy
    // or to save: neither a click in it nor a look at its tab brings the button or the notice.
    VelmoraEmModoParalelo = QStringLiteral("true");
    EXPECT_FALSE(w->document()->isModified());
    EXPECT_TRUE(p->btnGerarLaudoNovoEditor->isHidden());
    QTest::mouseClick(w->viewport(), Qt::LeftButton, Qt::NoModifier, w->retanguloDaPagina(0).center().toPoint());
    QApplication::processEvents();
    EXPECT_TRUE(p->btnGerarLaudoNovoEditor->isHidden());
    EXPECT_TRUE(p->lblAvisoDoNovoEditor->text().isEmpty());

    // An edit brings the button; "Novo" starts an empty document with nothing to copy again.
    digitar(QStringLiteral("x"));
    EXPECT_FALSE(p->btnGerarLaudoNovoEditor->isHidden());
    dialogos->responder(Dialogos::mrNo); // "Salvar o texto atual?"
    p->Documentos->ActionNovoExecute();
    EXPECT_FALSE(w->document()->isModified());
    EXPECT_TRUE(p->btnGerarLaudoNovoEditor->isHidden());
}
