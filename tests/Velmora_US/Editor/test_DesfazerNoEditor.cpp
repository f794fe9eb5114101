// Undo and redo in the report editor over the program's own reports: Ctrl+Z takes back each edit
// the physician made, past the report's insertion to the empty editor, and Ctrl+Y brings every one
// back; a run of typing is one step; Enter in an empty paragraph adds a paragraph (in an empty item
// of a list it ends the list). Each figure the tests print is a count of positions or steps.

#include "AmbienteDoPrincipal.h"
#include "Dialogos.h"
#include "Comum/PageControl.h"
#include "Editor/DocumentosDoEditor.h"
#include "Editor/EditorDeLaudos.h"
#include "Editor/LocalizarSubstituir.h"
#include "Editor/WPRichText.h"
#include "Exames/TabelaDeExames.h"
#include "HistoricoDoEditor.h"
#include "LaudosComSecoes.h"
#include "PassosDoDesfazer.h"
#include "RetratoDoDocumento.h"
#include "SecoesDoDocumento.h"
#include "Moldura/FormularioDeExame.h"
#include "Principal/AbaDeExame.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <optional>

namespace {

void tecla(TWPRichText *w, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::keyClick(w, k, mods);
}

void digitar(TWPRichText *w, const QString &texto)
{
    for (QChar c : texto) {
        const Qt::Key k = c == QLatin1Char(' ')         ? Qt::Key_Space
            : c.unicode() < 128 && c.isLetterOrNumber() ? Qt::Key(c.toUpper().unicode())
                                                        : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, w, k, QString(c), Qt::NoModifier);
    }
}

void caretEm(TWPRichText *w, int posicao)
{
    QTextCursor c(w->document());
    c.setPosition(posicao);
    w->setTextCursor(c);
}

// Ctrl+Z (Ctrl+Y) until there is nothing left to undo (redo), at most `limite` times; how many
// presses changed nothing.
int desfazerTudo(TWPRichText *w, int limite = 200)
{
    int parados = 0;
    for (int i = 0; i < limite && w->document()->isUndoAvailable(); ++i) {
        const QByteArray antes = w->rtfCompleto();
        tecla(w, Qt::Key_Z, Qt::ControlModifier);
        parados += w->rtfCompleto() == antes;
    }
    return parados;
}

int refazerTudo(TWPRichText *w, int limite = 200)
{
    int parados = 0;
    for (int i = 0; i < limite && w->document()->isRedoAvailable(); ++i) {
        const QByteArray antes = w->rtfCompleto();
        tecla(w, Qt::Key_Y, Qt::ControlModifier);
        parados += w->rtfCompleto() == antes;
    }
    return parados;
}

} // namespace

class DesfazerNoEditorTeste : public AmbienteDoPrincipal
{
protected:
    void SetUp() override
    {
        AmbienteDoPrincipal::SetUp();
        p = iniciar({QStringLiteral("-nosplash")});
        w = p->WPRichText1;
        guarda.emplace(*w, [](const QString &falha) { ADD_FAILURE() << falha.toStdString(); });
    }
    void TearDown() override
    {
        guarda.reset();
        AmbienteDoPrincipal::TearDown();
    }
    // The report of the exam of form `classe` as the main window makes it (its options at their
    // defaults, or the abdomen's subtype given; "Não" to the form's questions, such as a measure
    // left empty), in the editor. False when the form gives no report so.
    bool gerarLaudo(const QString &classe, const QString &subtipo = QString())
    {
        p->PageControl2->setCurrentWidget(p->abaDoExame(classe));
        QApplication::processEvents();
        TFormularioDeExame *form = p->formularioJaCriado(classe);
        if (!form)
            return false;
        if (!subtipo.isEmpty()) {
            auto *combo = form->findChild<QComboBox *>(QStringLiteral("cbUsAbdomeSubtipo"));
            if (!combo)
                return false;
            combo->setCurrentText(subtipo);
            if (combo->currentText() != subtipo)
                return false;
        }
        // The editor as a physician leaves it for a new report: nothing unsaved.
        w->limpar();
        p->Documentos->documentoSemAlteracoes();
        pedirLaudo(form);
        QApplication::processEvents();
        w->setFocus();
        return w->tamanhoDoDocumento() > 0;
    }

    TFormPrincipal *p = nullptr;
    TWPRichText *w = nullptr;
    // Only an edit adds to the history, in every test of these.
    std::optional<SoEdicoesNoHistorico> guarda;
};

// The physician deletes the liver paragraph by mistake, presses Enter on a blank line and types
// "Obs": three Ctrl+Z bring the report back as it was, and three Ctrl+Y the edits. Then, at the
// start and end of every paragraph of the 20 exam reports, Enter and a letter: two Ctrl+Z give the
// report back, two Ctrl+Y the edit.
TEST_F(DesfazerNoEditorTeste, Item1_EnterNumaLinhaEmBrancoEUmaLetraDesfazem)
{
    ASSERT_TRUE(gerarLaudo(QStringLiteral("TFormAbdome"), QStringLiteral("US de Abdome Superior")));
    const QByteArray laudo = w->rtfCompleto();
    const QString texto = w->textoVisivel();
    QTextBlock figado = w->document()->begin();
    while (figado.isValid() && !figado.text().startsWith(QStringLiteral("Fígado")))
        figado = figado.next();
    ASSERT_TRUE(figado.isValid()) << texto.toStdString();
    QTextCursor c(figado);
    c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    w->setTextCursor(c);
    tecla(w, Qt::Key_Delete);
    QTextBlock branco = w->document()->begin();
    while (branco.isValid() && (branco.length() > 1 || QTextCursor(branco).currentTable()))
        branco = branco.next();
    ASSERT_TRUE(branco.isValid());
    caretEm(w, branco.position());
    tecla(w, Qt::Key_Return);
    digitar(w, QStringLiteral("Obs"));
    const QByteArray editado = w->rtfCompleto();
    ASSERT_NE(editado, laudo);
    for (int i = 0; i < 3; ++i)
        tecla(w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->textoVisivel(), texto);
    EXPECT_EQ(w->rtfCompleto(), laudo);
    for (int i = 0; i < 3; ++i)
        tecla(w, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(w->rtfCompleto(), editado);

    int laudos = 0, posicoes = 0, presos = 0, semRefazer = 0;
    for (const ExameDaAba &e : Tabela_de_Exames()) {
        if (!gerarLaudo(QLatin1String(e.classe)))
            continue;
        ++laudos;
        const QByteArray original = w->rtfCompleto();
        QList<int> lugares;
        for (QTextBlock b = w->document()->begin(); b.isValid(); b = b.next())
            lugares << b.position() << b.position() + b.length() - 1;
        for (const int lugar : lugares) {
            SCOPED_TRACE(std::string(e.classe) + " em " + std::to_string(lugar));
            ++posicoes;
            caretEm(w, lugar);
            tecla(w, Qt::Key_Return);
            digitar(w, QStringLiteral("x"));
            const QByteArray comLetra = w->rtfCompleto();
            tecla(w, Qt::Key_Z, Qt::ControlModifier);
            tecla(w, Qt::Key_Z, Qt::ControlModifier);
            if (w->rtfCompleto() != original) {
                ++presos;
                w->carregarRtf(QString::fromLatin1(original));
                continue;
            }
            tecla(w, Qt::Key_Y, Qt::ControlModifier);
            tecla(w, Qt::Key_Y, Qt::ControlModifier);
            semRefazer += w->rtfCompleto() != comLetra;
            tecla(w, Qt::Key_Z, Qt::ControlModifier);
            tecla(w, Qt::Key_Z, Qt::ControlModifier);
            if (w->rtfCompleto() != original)
                w->carregarRtf(QString::fromLatin1(original));
        }
    }
    std::cout << "Enter e uma letra em " << laudos << " laudos: " << presos << " de " << posicoes << " posições sem desfazer, " << semRefazer
              << " sem refazer\n";
    EXPECT_GE(laudos, 15);
    EXPECT_GT(posicoes, 500);
    EXPECT_EQ(presos, 0);
    EXPECT_EQ(semRefazer, 0);
}

// Ctrl+Z past the report's insertion gives back the empty editor, and Ctrl+Y the report and every
// edit made in it, the same RTF.
TEST_F(DesfazerNoEditorTeste, Item2_DesfazerAlemDaInsercaoDoLaudoERefazerTudo)
{
    ASSERT_TRUE(gerarLaudo(QStringLiteral("TFormAbdome"), QStringLiteral("US de Abdome Superior")));
    const QByteArray laudo = w->rtfCompleto();
    // Some edits: a word typed at the end, a paragraph deleted, a blank line added, a word made bold.
    w->irParaOFim();
    digitar(w, QStringLiteral(" Revisado"));
    QTextCursor c(w->document()->findBlockByNumber(3));
    c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    w->setTextCursor(c);
    tecla(w, Qt::Key_Backspace);
    tecla(w, Qt::Key_Return);
    tecla(w, Qt::Key_Return);
    caretEm(w, w->document()->findBlockByNumber(5).position());
    tecla(w, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    tecla(w, Qt::Key_B, Qt::ControlModifier);
    const QByteArray editado = w->rtfCompleto();
    ASSERT_NE(editado, laudo);

    EXPECT_EQ(desfazerTudo(w), 0) << "presses of Ctrl+Z that changed nothing";
    EXPECT_EQ(w->tamanhoDoDocumento(), 0) << w->textoVisivel().toStdString();
    EXPECT_FALSE(w->document()->isUndoAvailable());
    EXPECT_TRUE(w->document()->isRedoAvailable());
    EXPECT_EQ(refazerTudo(w), 0) << "presses of Ctrl+Y that changed nothing";
    EXPECT_EQ(w->rtfCompleto(), editado);
    // Back to the report alone and forward again: the history holds.
    while (w->rtfCompleto() != laudo && w->document()->isUndoAvailable())
        tecla(w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->rtfCompleto(), laudo);
    refazerTudo(w);
    EXPECT_EQ(w->rtfCompleto(), editado);
    // Shown, scrolled, zoomed and resized, the edited report stays as it is, history and all.
    p->show();
    p->PageControl2->setCurrentWidget(p->tpEditorDeLaudosWPTools);
    EXPECT_EQ(pinturaMudaODocumento(*w), QString());
}

// Enter in an empty paragraph adds a paragraph of its formats, however often it is pressed; in an
// empty item of a list it ends the list. A run of typing, and one of Backspace, is one undo step.
TEST_F(DesfazerNoEditorTeste, Item3_EnterEmParagrafoVazioAcrescentaParagrafo)
{
    ASSERT_TRUE(w->carregarRtf(QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Calibri;}}\\f0\\fs24"
                                              "\\pard\\qj Primeiro par\\'e1grafo.\\par\\pard\\qj\\par\\pard\\qj Fim.\\par}")));
    const QByteArray aberto = w->rtfCompleto();
    const int blocos = w->document()->blockCount();
    caretEm(w, w->document()->findBlockByNumber(1).position());
    tecla(w, Qt::Key_Return);
    tecla(w, Qt::Key_Return);
    ASSERT_EQ(w->document()->blockCount(), blocos + 2);
    for (int i = 1; i <= 3; ++i) {
        const QTextBlock b = w->document()->findBlockByNumber(i);
        EXPECT_TRUE(b.text().isEmpty());
        EXPECT_EQ(b.blockFormat().alignment(), Qt::AlignJustify) << i;
        EXPECT_EQ(b.blockFormat(), w->document()->findBlockByNumber(0).blockFormat()) << "the same formats, spacing included: " << i;
    }
    EXPECT_EQ(w->textCursor().blockNumber(), 3);
    digitar(w, QStringLiteral("Nova"));
    EXPECT_EQ(w->document()->findBlockByNumber(3).text(), QStringLiteral("Nova"));
    tecla(w, Qt::Key_Z, Qt::ControlModifier);
    tecla(w, Qt::Key_Z, Qt::ControlModifier);
    tecla(w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->rtfCompleto(), aberto);

    // A typed run and a run of Backspace undo at once.
    w->irParaOFim();
    digitar(w, QStringLiteral("abc def"));
    tecla(w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->rtfCompleto(), aberto);
    caretEm(w, w->document()->findBlockByNumber(0).position() + 8);
    for (int i = 0; i < 3; ++i)
        tecla(w, Qt::Key_Backspace);
    EXPECT_TRUE(w->document()->findBlockByNumber(0).text().startsWith(QStringLiteral("Prim")));
    tecla(w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->rtfCompleto(), aberto);

    // An empty item of a list: Enter takes it out of the list, adding nothing.
    w->limpar();
    digitar(w, QStringLiteral("um"));
    p->EditorDeLaudos1->acao(QStringLiteral("WPANumbering1"))->trigger();
    tecla(w, Qt::Key_Return);
    ASSERT_EQ(w->document()->blockCount(), 2);
    ASSERT_NE(w->document()->lastBlock().textList(), nullptr);
    tecla(w, Qt::Key_Return);
    EXPECT_EQ(w->document()->blockCount(), 2);
    EXPECT_EQ(w->document()->lastBlock().textList(), nullptr);
    EXPECT_NE(w->document()->firstBlock().textList(), nullptr);
    digitar(w, QStringLiteral("dois"));
    EXPECT_EQ(w->document()->lastBlock().text(), QStringLiteral("dois"));
    EXPECT_EQ(w->document()->lastBlock().textList(), nullptr);
}

// Enter at the end, in the middle or at the start of a list item with room above and below it
// (space after, "\sa", and before, "\sb") makes two items each with that room: the item keeps its
// space after (Enter at its end took it away, as the text control does for HTML lists, which gives
// only a list's last item room below), the new one has the same, and both are saved so; one Ctrl+Z
// gives the report back. Over a word processor's numbered list and the editor's own bullets over
// paragraphs with room below.
TEST_F(DesfazerNoEditorTeste, EnterNumItemComEspacoDepoisGuardaOEspaco)
{
    const QString lista =
        QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Calibri;}}{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc0\\levelstartat1"
                       "{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}\\fi-360\\li720}\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1"
                       "\\listoverridecount0\\ls1}}\\f0\\fs24\\pard Achados\\par\\pard\\ls1\\ilvl0\\fi-360\\li720\\sb120\\sa240 figado\\par"
                       "\\pard\\ls1\\ilvl0\\fi-360\\li720\\sb120\\sa240 baco\\par\\pard Conclusao\\par}");
    const QString paragrafos = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Calibri;}}\\f0\\fs24\\pard Achados\\par\\pard\\sa240 figado\\par"
                                              "\\pard\\sa240 baco\\par\\pard Conclusao\\par}");
    int casos = 0, semEspaco = 0;
    for (const bool doEditor : {false, true})
        for (const char *const onde : {"fim", "meio", "início"}) {
            SCOPED_TRACE(std::string(doEditor ? "marcadores do editor" : "lista numerada do arquivo") + ", Enter no " + onde + " de «figado»");
            ASSERT_TRUE(w->carregarRtf(doEditor ? paragrafos : lista));
            const QTextBlock figado = w->document()->findBlockByNumber(1);
            if (doEditor) {
                QTextCursor c(figado);
                c.setPosition(w->document()->findBlockByNumber(2).position() + 1, QTextCursor::KeepAnchor);
                w->setTextCursor(c);
                p->EditorDeLaudos1->acao(QStringLiteral("WPABullets1"))->trigger();
            }
            ASSERT_NE(figado.textList(), nullptr);
            const QTextBlockFormat antes = figado.blockFormat();
            ASSERT_GT(antes.bottomMargin(), 0);
            const QByteArray aberto = w->rtfCompleto();
            caretEm(w, figado.position() + (QByteArrayView(onde) == "fim" ? 6 : QByteArrayView(onde) == "meio" ? 3 : 0));
            tecla(w, Qt::Key_Return);
            ++casos;
            const QTextBlock primeiro = w->document()->findBlockByNumber(1), segundo = primeiro.next();
            ASSERT_EQ(primeiro.textList(), segundo.textList());
            ASSERT_NE(primeiro.textList(), nullptr);
            const bool guardou = primeiro.blockFormat().bottomMargin() == antes.bottomMargin()
                && segundo.blockFormat().bottomMargin() == antes.bottomMargin() && primeiro.blockFormat().topMargin() == antes.topMargin()
                && segundo.blockFormat().topMargin() == antes.topMargin();
            semEspaco += !guardou;
            EXPECT_TRUE(guardou) << "espaço depois " << primeiro.blockFormat().bottomMargin() << " e " << segundo.blockFormat().bottomMargin()
                                 << " em vez de " << antes.bottomMargin();
            EXPECT_EQ(w->rtfCompleto().count("\\sa240"), aberto.count("\\sa240") + 1) << w->rtfCompleto().toStdString();
            tecla(w, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(w->rtfCompleto().toStdString(), aberto.toStdString());
        }
    std::printf("[desfazer] Enter num item com espaço depois: %d de %d casos tiraram o espaço do item\n", semEspaco, casos);
}

// "Diminuir recuo" where there is no indent to take (a paragraph at the margin, one a file put left
// of it, an item of a list's first level) changes nothing and is no step: "Desfazer" stays as it
// was (the paragraph's format set again to what it was left a step that undid nothing); where it
// takes some, it is one step.
TEST_F(DesfazerNoEditorTeste, DiminuirRecuoSemRecuoNaoEhUmPasso)
{
    const QString rtf =
        QStringLiteral("{\\rtf1\\ansi\\pard Margem\\par\\pard\\li-360 Fora\\par\\pard\\li360 Dentro\\par"
                       "\\pard{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pnindent0\\pnstart1\\pndec{\\pntxta.}}\\fi-360\\li720 Item\\par}");
    int passosDeNada = 0;
    for (const char *texto : {"Margem", "Fora", "Item", "Dentro"}) {
        SCOPED_TRACE(texto);
        ASSERT_TRUE(w->carregarRtf(rtf));
        const QByteArray aberto = w->rtfCompleto();
        caretEm(w, w->document()->find(QLatin1String(texto)).selectionStart());
        p->EditorDeLaudos1->acao(QStringLiteral("WPAIndentDec1"))->trigger();
        const bool mudou = w->rtfCompleto() != aberto;
        EXPECT_EQ(mudou, QByteArrayView(texto) == "Dentro");
        EXPECT_EQ(w->document()->availableUndoSteps(), mudou ? 1 : 0);
        EXPECT_EQ(p->EditorDeLaudos1->acao(QStringLiteral("WPAUndo1"))->isEnabled(), mudou);
        passosDeNada += !mudou && w->document()->isUndoAvailable();
    }
    std::printf("[desfazer] Diminuir recuo sem recuo a tirar: %d de 3 deixaram um passo de nada\n", passosDeNada);
}

namespace {

// The report the typing tests edit: a section lying down with a table between two upright parts.
const QStringList kLaudoDaDigitacao = {QStringLiteral("PP"), QStringLiteral("S:PT"), QStringLiteral("TP")};

int inicioDoTexto(TWPRichText *w, const QString &texto)
{
    return w->document()->find(texto).selectionStart();
}

// Shift and `seta` from `posicao` until the editor keeps a selection of its own (across a section's
// edge, or out of a table); false when it never does.
bool selecaoPropriaDesde(TWPRichText *w, int posicao, Qt::Key seta)
{
    caretEm(w, posicao);
    for (int i = 0; i < 6 && w->selecaoPropria().first < 0; ++i)
        tecla(w, seta, Qt::ShiftModifier);
    return w->selecaoPropria().first >= 0;
}

// After the act of each case, Enter and a word: three acts, each one Ctrl+Z and one Ctrl+Y.
void conferirTresAtos(TWPRichText *w, const QString &ato, const std::function<void()> &fazer, const QString &posto)
{
    const SoEdicoesNoHistorico guarda(*w, [](const QString &falha) { ADD_FAILURE() << falha.toStdString(); });
    PassosDoDesfazer passos(w);
    fazer();
    EXPECT_TRUE(w->textoVisivel().contains(posto)) << w->textoVisivel().toStdString();
    passos.depoisDe(ato);
    tecla(w, Qt::Key_Return);
    passos.depoisDe(QStringLiteral("Enter"));
    digitar(w, QStringLiteral("fim"));
    passos.depoisDe(QStringLiteral("fim"));
    QStringList falhas;
    const QList<int> teclas = passos.desfazerERefazer(&falhas);
    EXPECT_EQ(teclas, QList<int>({1, 1, 1})) << falhas.join(u'\n').toStdString();
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
}

// An input method shows `acento` composing at the caret (none: it ends the composition, giving
// nothing), or gives `letra`, its composition ended.
void compor(TWPRichText *w, const QString &acento)
{
    QInputMethodEvent e(acento, {});
    QApplication::sendEvent(w, &e);
}

void confirmar(TWPRichText *w, const QString &letra)
{
    QInputMethodEvent e;
    e.setCommitString(letra);
    QApplication::sendEvent(w, &e);
}

} // namespace

// A word typed over a selection, with the letters typed after it, is one step: one Ctrl+Z gives
// the selected text back, over the text document's selection and over the editor's own (across a
// section's edge, out of a table's rows).
TEST(DigitacaoNoEditor, PalavraDigitadaSobreASelecaoEhUmPasso)
{
    const struct {
        const char *nome;
        std::function<bool(TWPRichText *)> selecionar;
    } selecoes[] = {
        {"uma palavra (Ctrl+Shift+Right)",
         [](TWPRichText *w) {
             caretEm(w, inicioDoTexto(w, QStringLiteral("Paragrafo 1")));
             tecla(w, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
             return w->textCursor().hasSelection();
         }},
        {"dois parágrafos (Shift+Down)",
         [](TWPRichText *w) {
             caretEm(w, inicioDoTexto(w, QStringLiteral("Paragrafo 1")) + 3);
             tecla(w, Qt::Key_Down, Qt::ShiftModifier);
             return w->textCursor().hasSelection();
         }},
        {"através da borda da seção",
         [](TWPRichText *w) { return selecaoPropriaDesde(w, inicioDoTexto(w, QStringLiteral("Paragrafo 2")) + 3, Qt::Key_Down); }},
        {"linhas de uma tabela e o texto depois dela",
         [](TWPRichText *w) { return selecaoPropriaDesde(w, inicioDoTexto(w, QStringLiteral("Celula 6")) + 3, Qt::Key_Down); }},
    };
    for (const auto &s : selecoes) {
        SCOPED_TRACE(s.nome);
        const std::unique_ptr<TWPRichText> w = abrirLaudo(laudoComSecoes(kLaudoDaDigitacao));
        ASSERT_TRUE(s.selecionar(w.get()));
        conferirTresAtos(
            w.get(), QStringLiteral("Revisado agora sobre a seleção"), [&w] { digitar(w.get(), QStringLiteral("Revisado agora")); },
            QStringLiteral("Revisado agora"));
    }
}

// A letter an input method puts in goes on in the run of typing at the caret: a dead key's accent
// composed and then its letter committed (ABNT2 with an input method), the letter committed alone
// (the compose key's and the dead keys' path of X without one), a key whose text is the letter, and
// the accent composed over a selection. "Veja o fígado" is one step however "í" comes.
TEST(DigitacaoNoEditor, LetraDoMetodoDeEntradaFicaNaCorridaDaDigitacao)
{
    const struct {
        const char *nome;
        bool sobreASelecao;
        std::function<void(TWPRichText *)> i;
    } formas[] = {
        {"acento composto, letra confirmada", false,
         [&](TWPRichText *w) {
             compor(w, QStringLiteral("´"));
             confirmar(w, QStringLiteral("í"));
         }},
        {"acento composto, composição desfeita, letra confirmada", false,
         [&](TWPRichText *w) {
             compor(w, QStringLiteral("´"));
             compor(w, QString());
             confirmar(w, QStringLiteral("í"));
         }},
        {"letra confirmada sozinha", false, [&](TWPRichText *w) { confirmar(w, QStringLiteral("í")); }},
        {"tecla com o texto í", false,
         [](TWPRichText *w) { QTest::sendKeyEvent(QTest::Click, w, Qt::Key_Iacute, QStringLiteral("í"), Qt::NoModifier); }},
        {"acento composto sobre a seleção", true,
         [&](TWPRichText *w) {
             compor(w, QStringLiteral("´"));
             confirmar(w, QStringLiteral("í"));
         }},
    };
    for (const auto &f : formas) {
        SCOPED_TRACE(f.nome);
        const std::unique_ptr<TWPRichText> w = abrirLaudo(laudoComSecoes(kLaudoDaDigitacao));
        caretEm(w.get(), inicioDoTexto(w.get(), QStringLiteral("Paragrafo 1")));
        if (f.sobreASelecao)
            tecla(w.get(), Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        conferirTresAtos(
            w.get(), QStringLiteral("Veja o fígado"),
            [&] {
                if (!f.sobreASelecao)
                    digitar(w.get(), QStringLiteral("Veja o f"));
                f.i(w.get());
                digitar(w.get(), QStringLiteral("gado "));
            },
            f.sobreASelecao ? QStringLiteral("ígado 1 com") : QStringLiteral("Veja o fígado Paragrafo 1"));
    }
}

// Every command of the editor that changes the document is one act: one Ctrl+Z gives back the
// document before it and one Ctrl+Y the document after it, whatever it does to the text, its
// formats, its tables and its paragraphs.
TEST_F(DesfazerNoEditorTeste, CadaComandoDoEditorEhUmPasso)
{
    TEditorDeLaudos *e = p->EditorDeLaudos1;
    const auto acao = [e](const char *nome) { return [e, nome] { e->acao(QLatin1String(nome))->trigger(); }; };
    const auto emCelula = [this](int celula) {
        QTextCursor c(w->document());
        c.setPosition(inicioDoTexto(w, QStringLiteral("Celula %1").arg(celula)));
        w->setTextCursor(c);
    };
    const auto palavra = [this] {
        caretEm(w, inicioDoTexto(w, QStringLiteral("Paragrafo 2")));
        tecla(w, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    };
    const auto doisParagrafos = [this] {
        caretEm(w, inicioDoTexto(w, QStringLiteral("Paragrafo 1")) + 3);
        tecla(w, Qt::Key_Down, Qt::ShiftModifier);
    };
    const struct {
        const char *nome;
        std::function<void()> preparar;
        std::function<void()> fazer;
    } comandos[] = {
        {"Negrito", palavra, acao("WPABold1")},
        {"Aumentar tamanho", palavra, acao("WPAIncFontSize1")},
        {"Numeração", doisParagrafos, acao("WPANumbering1")},
        {"Aumentar recuo", doisParagrafos, acao("WPAIndentInc1")},
        {"Quebra de página", palavra, acao("WPAMovePagebreak1")},
        {"Linha horizontal", palavra, acao("ActionInserirLinhaHorizontal")},
        {"Inserir símbolo", palavra, [e] { e->inserirSimbolo(TEditorDeLaudos::simbolos().front()); }},
        {"Inserir tabela", palavra, [e] { e->inserirTabela(2, 3); }},
        {"Inserir linha acima", [&] { emCelula(5); }, acao("WPAInsRowAbove1")},
        {"Inserir coluna à direita", [&] { emCelula(4); }, acao("WPAInsColRight1")},
        {"Excluir linha", [&] { emCelula(5); }, acao("WPADelRow1")},
        {"Excluir coluna", [&] { emCelula(4); }, acao("WPADelCol1")},
        {"Mesclar células",
         [&] {
             emCelula(3);
             tecla(w, Qt::Key_Down, Qt::ShiftModifier);
         },
         acao("WPACombineCells1")},
        {"Bordas", [&] { emCelula(3); }, acao("WPACellBorders1")},
        {"Tab na última célula", [&] { emCelula(6); }, [this] { tecla(w, Qt::Key_Tab); }},
        {"Recortar", doisParagrafos, [this] { tecla(w, Qt::Key_X, Qt::ControlModifier); }},
        {"Colar RTF sobre a seleção",
         [&] {
             auto *dados = new QMimeData;
             dados->setData(QStringLiteral("text/rtf"), laudoComSecoes({QStringLiteral("PT")}).toLatin1());
             QGuiApplication::clipboard()->setMimeData(dados);
             doisParagrafos();
         },
         [this] { tecla(w, Qt::Key_V, Qt::ControlModifier); }},
        {"Substituir todas", [] {},
         [this] { TLocalizarESubstituir::substituirTudo(w->document(), QStringLiteral("achados"), QStringLiteral("sinais"), {}); }},
    };
    for (const auto &comando : comandos) {
        SCOPED_TRACE(comando.nome);
        ASSERT_TRUE(w->carregarRtf(laudoComSecoes({QStringLiteral("PPTP")})));
        comando.preparar();
        PassosDoDesfazer passos(w);
        comando.fazer();
        passos.depoisDe(QString::fromUtf8(comando.nome));
        QStringList falhas;
        EXPECT_EQ(passos.desfazerERefazer(&falhas), QList<int>{1}) << falhas.join(u'\n').toStdString();
        EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
    }
}

// A paragraph command given with the caret in the empty paragraph that has no place on any page
// (before a section that opens the report, between two sections, before the table a section begins
// with: a click or Ctrl+Home can put it there) formats the paragraph shown where the caret is: the
// saved report changes, in one step. (It formatted the hidden paragraph, which is never saved: the
// report stayed the same, with one more step to undo that gave nothing back.)
TEST_F(DesfazerNoEditorTeste, ComandoDeParagrafoNoParagrafoSemLugarFormataOQueSeVe)
{
    TEditorDeLaudos *e = p->EditorDeLaudos1;
    const char *const comandos[] = {"WPANumbering1", "WPABullets1", "WPAIndentInc1", "WPARight1"};
    const QStringList laudos[] = {{QStringLiteral("S:PP"), QStringLiteral("P")},
                                  {QStringLiteral("S:P"), QStringLiteral("C:JP"), QStringLiteral("P")},
                                  {QStringLiteral("P"), QStringLiteral("S:TP"), QStringLiteral("P")}};
    int casos = 0;
    for (const QStringList &partes : laudos) {
        ASSERT_TRUE(w->carregarRtf(laudoComSecoes(partes)));
        QList<int> semLugar;
        for (QTextBlock b = w->document()->begin(); b.isValid(); b = b.next())
            if (SecoesDoDocumento::paragrafoSemLugar(b))
                semLugar.append(b.position());
        ASSERT_FALSE(semLugar.isEmpty()) << partes.join(u' ').toStdString();
        for (const int lugar : std::as_const(semLugar)) {
            for (const char *comando : comandos) {
                SCOPED_TRACE(partes.join(u' ').toStdString() + ", " + comando + " em " + std::to_string(lugar));
                ASSERT_TRUE(w->carregarRtf(laudoComSecoes(partes)));
                caretEm(w, lugar);
                const QByteArray antes = w->rtfCompleto();
                PassosDoDesfazer passos(w);
                e->acao(QLatin1String(comando))->trigger();
                passos.depoisDe(QString::fromLatin1(comando));
                EXPECT_NE(w->rtfCompleto(), antes) << "o relatório gravado ficou o mesmo";
                QStringList falhas;
                EXPECT_EQ(passos.desfazerERefazer(&falhas), QList<int>{1}) << falhas.join(u'\n').toStdString();
                EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
                ++casos;
            }
        }
    }
    EXPECT_GE(casos, 16);
}

// Every paragraph command (the alignments, the indents, numbering and bullets) given with the caret
// in any paragraph that no page shows does what it does with the caret in the first paragraph a
// page shows after it, the one shown where the caret is: the same saved report, and "Desfazer"
// offered as it is there. Two such paragraphs stand together where a section that begins with a
// table begins (the one before the section and the section's first one): the caret in the first,
// as Ctrl+Home puts it in a report that opens so, formatted the second (nothing on the page
// changed, yet "Desfazer" lit up). Each command, there, in that paragraph shown and over a
// selection that Shift and an arrow make from there, changes the saved report in one step, which
// one Ctrl+Z gives back, or changes nothing and offers nothing to undo (an alignment the paragraph
// has, an indent it does not have to take away). Over every such paragraph of the generated
// reports, of the reports of the selection tests and of reports that open with such a section.
TEST_F(DesfazerNoEditorTeste, ComandoDeParagrafoEmCadaParagrafoSemLugarFazOQueFazNoPrimeiroQueSeVe)
{
    TEditorDeLaudos *e = p->EditorDeLaudos1;
    const char *const comandos[] = {"WPALeft1",      "WPACenter1",    "WPARight1",     "WPAJustify1",
                                    "WPAIndentInc1", "WPAIndentDec1", "WPANumbering1", "WPABullets1"};
    QList<QStringList> laudos = {{QStringLiteral("S:TP"), QStringLiteral("P")},
                                 {QStringLiteral("S:HJ"), QStringLiteral("C:MP"), QStringLiteral("P")},
                                 {QStringLiteral("P"), QStringLiteral("S:NP"), QStringLiteral("C:UJ"), QStringLiteral("L")}};
    for (const QStringList &partes : kLaudosDasSelecoes)
        laudos.append(partes);
    for (int i = 0; i < kLaudosGerados; ++i)
        laudos.append(laudoGerado(uint32_t(i)));
    struct Efeito {
        QByteArray rtf;
        bool desfazer; // "Desfazer" offered after it
        int passos; // the Ctrl+Z that gave the report back (-1: none within three)
    };
    int casos = 0, juntos = 0, diferentes = 0, semUmPasso = 0;
    // The command with the caret at `posicao` (Ctrl+Home puts it at the start), and then Shift and
    // `tecla` where given, the editor with nothing to undo; then undone. Held to one step where it
    // changed the report and none where it did not.
    const auto fazer = [&](const char *comando, int posicao, Qt::Key seta = Qt::Key_unknown) {
        if (posicao == 0)
            tecla(w, Qt::Key_Home, Qt::ControlModifier);
        else
            caretEm(w, posicao);
        EXPECT_EQ(w->textCursor().position(), posicao);
        if (seta != Qt::Key_unknown)
            tecla(w, seta, Qt::ShiftModifier);
        const QByteArray antes = w->rtfCompleto();
        e->acao(QLatin1String(comando))->trigger();
        QApplication::processEvents();
        Efeito efeito{w->rtfCompleto(), e->acao(QStringLiteral("WPAUndo1"))->isEnabled(), 0};
        // The tool bar shows the alignment the paragraph got.
        if (e->acao(QLatin1String(comando))->actionGroup())
            EXPECT_TRUE(e->acao(QLatin1String(comando))->isChecked()) << comando << " não aparece marcado";
        for (; efeito.passos < 3 && w->rtfCompleto() != antes; ++efeito.passos)
            tecla(w, Qt::Key_Z, Qt::ControlModifier);
        if (w->rtfCompleto() != antes)
            efeito.passos = -1;
        const bool mudou = efeito.rtf != antes;
        if (efeito.passos != int(mudou) || efeito.desfazer != mudou) {
            ++semUmPasso;
            ADD_FAILURE() << "em " << posicao << (seta == Qt::Key_unknown ? "" : " com Shift e uma seta") << ": o relatório "
                          << (mudou ? "mudou" : "ficou o mesmo") << ", Desfazer " << (efeito.desfazer ? "oferecido" : "não oferecido") << ", "
                          << efeito.passos << " Ctrl+Z";
        }
        w->document()->clearUndoRedoStacks();
        return efeito;
    };
    for (const QStringList &partes : std::as_const(laudos)) {
        const QString laudo = partes.join(u' ');
        ASSERT_TRUE(w->carregarRtf(laudoComSecoes(partes)));
        // Each paragraph no page shows, and the first one after it that a page shows.
        QList<std::pair<int, int>> semLugar;
        for (QTextBlock b = w->document()->begin(); b.isValid(); b = b.next()) {
            if (!SecoesDoDocumento::paragrafoSemLugar(b))
                continue;
            QTextBlock ultimo = b;
            while (ultimo.next().isValid() && SecoesDoDocumento::paragrafoSemLugar(ultimo.next()))
                ultimo = ultimo.next();
            ASSERT_TRUE(ultimo.next().isValid()) << laudo.toStdString();
            juntos += ultimo != b;
            semLugar.append({b.position(), ultimo.next().position()});
        }
        for (const auto &[lugar, visto] : std::as_const(semLugar)) {
            for (const char *comando : comandos) {
                SCOPED_TRACE(laudo.toStdString() + ", " + comando + " em " + std::to_string(lugar));
                const Efeito esperado = fazer(comando, visto);
                const Efeito feito = fazer(comando, lugar);
                ++casos;
                if (feito.rtf != esperado.rtf || feito.desfazer != esperado.desfazer) {
                    ++diferentes;
                    ADD_FAILURE() << "não fez o que faz em " << visto << (feito.rtf == esperado.rtf ? "" : " (outro relatório)") << ": Desfazer "
                                  << feito.desfazer << ", lá " << esperado.desfazer;
                }
                for (const Qt::Key seta : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left})
                    fazer(comando, lugar, seta);
            }
        }
    }
    std::cout << casos << " comandos de parágrafo em parágrafos sem lugar (" << juntos << " no primeiro de dois juntos): " << diferentes
              << " diferentes do que fazem no primeiro que se vê; " << semUmPasso << " sem um passo onde mudaram o relatório ou com um onde não\n";
    EXPECT_GT(juntos, 0);
    EXPECT_EQ(diferentes, 0);
    EXPECT_EQ(semUmPasso, 0);
}

// A list given to a selection that takes a paragraph no page shows (Ctrl+A in a report that opens
// with a section, or that has two sections in a row, or a section that begins with a table) numbers
// the paragraphs shown from 1, and the report saved, reopened and saved again is the same. (The
// hidden paragraph became the list's first item: the items shown began at 2, the file said 1, and
// the report read back numbered otherwise.)
TEST_F(DesfazerNoEditorTeste, ListaSobreOParagrafoSemLugarNumeraOsQueSeVemDoUm)
{
    TEditorDeLaudos *e = p->EditorDeLaudos1;
    const QStringList laudos[] = {{QStringLiteral("S:PP"), QStringLiteral("P")},
                                  {QStringLiteral("S:P"), QStringLiteral("C:JP"), QStringLiteral("P")},
                                  {QStringLiteral("P"), QStringLiteral("S:TP"), QStringLiteral("P")}};
    for (const QStringList &partes : laudos) {
        for (const char *comando : {"WPANumbering1", "WPABullets1"}) {
            SCOPED_TRACE(partes.join(u' ').toStdString() + ", " + comando);
            ASSERT_TRUE(w->carregarRtf(laudoComSecoes(partes)));
            tecla(w, Qt::Key_A, Qt::ControlModifier);
            e->acao(QLatin1String(comando))->trigger();
            int foraDasPaginas = 0;
            for (QTextBlock b = w->document()->begin(); b.isValid(); b = b.next())
                foraDasPaginas += SecoesDoDocumento::paragrafoSemLugar(b) && b.textList();
            EXPECT_EQ(foraDasPaginas, 0) << "parágrafos que nenhuma página mostra ficaram na lista";
            QTextBlock primeiro = w->document()->begin();
            while (primeiro.isValid() && primeiro.text().isEmpty())
                primeiro = primeiro.next();
            ASSERT_TRUE(primeiro.isValid() && primeiro.textList());
            EXPECT_EQ(primeiro.textList()->itemNumber(primeiro), 0) << primeiro.textList()->itemText(primeiro).toStdString();
            EXPECT_EQ(mudaAoReabrir(*w).toStdString(), "");
        }
    }
}

// What an input method shows while it composes (an accent before its letter) never changes the
// document by itself, and the letters it gives go on in the run of typing: only edits add to the
// history, the typing around a composition is one act however the composition ends (a letter, the
// accent alone, a letter that does not combine, Escape, a click elsewhere, its letter put in place
// of the one before the caret), and a composition begun over a selection (the text document's or
// the editor's own), or selecting text while it composes, takes the selection in its step.
TEST(DigitacaoNoEditor, ComposicaoSoMudaODocumentoPorEdicoes)
{
    const auto acentoELetra = [](const QString &acento, const QString &letra) {
        return [acento, letra](TWPRichText *w, PassosDoDesfazer &) {
            compor(w, acento);
            confirmar(w, letra);
        };
    };
    // The composition given up, as Escape makes it: the input method takes the accent away.
    const auto acentoEEscape = [](TWPRichText *w, PassosDoDesfazer &) {
        compor(w, QStringLiteral("´"));
        compor(w, QString());
        tecla(w, Qt::Key_Escape);
    };
    enum class Onde { Caret, Selecao, SelecaoPropria };
    const struct {
        const char *nome;
        Onde onde;
        std::function<void(TWPRichText *, PassosDoDesfazer &)> i;
        QString posto; // what the document shows after the act
    } casos[] = {
        // (The acute and its letter, at the caret and over the text document's selection, are
        // LetraDoMetodoDeEntradaFicaNaCorridaDaDigitacao's.)
        {"` e a", Onde::Caret, acentoELetra(QStringLiteral("`"), QStringLiteral("à")), QStringLiteral("Veja o fàgado Paragrafo 1")},
        {"~ e a", Onde::Caret, acentoELetra(QStringLiteral("~"), QStringLiteral("ã")), QStringLiteral("Veja o fãgado Paragrafo 1")},
        {"^ e e", Onde::Caret, acentoELetra(QStringLiteral("^"), QStringLiteral("ê")), QStringLiteral("Veja o fêgado Paragrafo 1")},
        {"¨ e u", Onde::Caret, acentoELetra(QStringLiteral("¨"), QStringLiteral("ü")), QStringLiteral("Veja o fügado Paragrafo 1")},
        {"´ e espaço (o acento sozinho)", Onde::Caret, acentoELetra(QStringLiteral("´"), QStringLiteral("´")),
         QStringLiteral("Veja o f´gado Paragrafo 1")},
        {"´ e x (não combina: os dois confirmados)", Onde::Caret, acentoELetra(QStringLiteral("´"), QStringLiteral("´x")),
         QStringLiteral("Veja o f´xgado Paragrafo 1")},
        {"´ e x (não combina: o acento desfeito, a tecla segue)", Onde::Caret,
         [](TWPRichText *w, PassosDoDesfazer &) {
             compor(w, QStringLiteral("´"));
             compor(w, QString());
             digitar(w, QStringLiteral("x"));
         },
         QStringLiteral("Veja o fxgado Paragrafo 1")},
        {"´ e Escape", Onde::Caret, acentoEEscape, QStringLiteral("Veja o fgado Paragrafo 1")},
        // An input method that puts its letter in place of the one typed before the caret.
        {"i trocado por í", Onde::Caret,
         [](TWPRichText *w, PassosDoDesfazer &) {
             digitar(w, QStringLiteral("i"));
             QInputMethodEvent e;
             e.setCommitString(QStringLiteral("í"), -1, 1);
             QApplication::sendEvent(w, &e);
         },
         QStringLiteral("Veja o fígado Paragrafo 1")},
        // The click drops the accent and puts the caret at the end of the report: what was typed
        // before it is one act, what is typed after it another.
        {"´ e um clique", Onde::Caret,
         [](TWPRichText *w, PassosDoDesfazer &passos) {
             compor(w, QStringLiteral("´"));
             const QPoint fim = pontoDaPosicao(*w, w->tamanhoDoDocumento());
             QTest::mouseClick(w->viewport(), Qt::LeftButton, Qt::NoModifier, fim);
             passos.depoisDe(QStringLiteral("Veja o f, ´ e um clique"));
         },
         QStringLiteral("Paragrafo 12 com achados do examegado ")},
        // An input method that selects text while it composes ("Veja", from the paragraph's
        // start): the next composition takes the selection's place, and a word begins there.
        {"´ selecionando «Veja», ~ e a", Onde::Caret,
         [](TWPRichText *w, PassosDoDesfazer &passos) {
             passos.depoisDe(QStringLiteral("Veja o f"));
             QInputMethodEvent e(QStringLiteral("´"), {QInputMethodEvent::Attribute(QInputMethodEvent::Selection, 0, 4)});
             QApplication::sendEvent(w, &e);
             compor(w, QStringLiteral("~"));
             confirmar(w, QStringLiteral("ã"));
         },
         QStringLiteral("ãgado  o fParagrafo 1")},
        {"sobre a seleção, ´ e Escape", Onde::Selecao, acentoEEscape, QStringLiteral("gado 1 com")},
        {"sobre a seleção do editor, ´ e i", Onde::SelecaoPropria, acentoELetra(QStringLiteral("´"), QStringLiteral("í")),
         QStringLiteral("Parígado ")},
        {"sobre a seleção do editor, ´ e Escape", Onde::SelecaoPropria, acentoEEscape, QStringLiteral("Pargado ")},
    };
    int foraDeEdicao = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const std::unique_ptr<TWPRichText> w = abrirLaudo(laudoComSecoes(kLaudoDaDigitacao));
        const SoEdicoesNoHistorico guarda(*w, [](const QString &falha) { ADD_FAILURE() << falha.toStdString(); });
        if (c.onde == Onde::SelecaoPropria) {
            ASSERT_TRUE(selecaoPropriaDesde(w.get(), inicioDoTexto(w.get(), QStringLiteral("Paragrafo 2")) + 3, Qt::Key_Down));
        } else {
            caretEm(w.get(), inicioDoTexto(w.get(), QStringLiteral("Paragrafo 1")));
            if (c.onde == Onde::Selecao)
                tecla(w.get(), Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        }
        PassosDoDesfazer passos(w.get());
        // Over a selection the composition begins the word.
        if (c.onde == Onde::Caret)
            digitar(w.get(), QStringLiteral("Veja o f"));
        c.i(w.get(), passos);
        digitar(w.get(), QStringLiteral("gado "));
        passos.depoisDe(QString::fromUtf8(c.nome));
        EXPECT_TRUE(w->textoVisivel().contains(c.posto)) << w->textoVisivel().toStdString();
        QStringList falhas;
        const QList<int> teclas = passos.desfazerERefazer(&falhas);
        EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
        EXPECT_EQ(teclas, QList<int>(teclas.size(), 1));
        foraDeEdicao += guarda.foraDeEdicao();
    }
    std::cout << "composições: " << foraDeEdicao << " passos fora de uma edição\n";
}

// A letter composed over a selection nothing of which goes (a selection of the editor's own over
// an empty paragraph at a section's edge, the text document's over empty cells of a table) is a
// step of its own, with the letters typed after it: after a cut, a paste, Delete or a word, one
// Ctrl+Z gives back the document the step before it left, and a second the one before that.
// Every such selection of a character or of two cells of the reports is tried.
TEST(DigitacaoNoEditor, AcentoSobreSelecaoQueNadaTiraNaoSeJuntaAoPassoAnterior)
{
    const QList<QStringList> laudos = {
        {QStringLiteral("C:E"), QStringLiteral("S:JJ")}, kLaudoDaDigitacao, {QStringLiteral("PT"), QStringLiteral("S:EP")}};
    const auto tabelaVazia = [](TWPRichText *w) {
        // A table of empty cells put in at the report's end, the history cleared after it.
        QTextCursor c(w->document());
        c.movePosition(QTextCursor::End);
        c.insertTable(2, 2);
        w->document()->clearUndoRedoStacks();
    };
    const struct {
        const char *nome;
        std::function<void(TWPRichText *)> fazer;
    } antes[] = {
        {"recorte",
         [](TWPRichText *w) {
             caretEm(w, inicioDoTexto(w, QStringLiteral("Paragrafo")));
             tecla(w, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
             tecla(w, Qt::Key_X, Qt::ControlModifier);
         }},
        {"colagem",
         [](TWPRichText *w) {
             QGuiApplication::clipboard()->setText(QStringLiteral("colado"));
             caretEm(w, inicioDoTexto(w, QStringLiteral("Paragrafo")));
             tecla(w, Qt::Key_V, Qt::ControlModifier);
         }},
        {"Delete",
         [](TWPRichText *w) {
             caretEm(w, inicioDoTexto(w, QStringLiteral("Paragrafo")));
             tecla(w, Qt::Key_Delete);
         }},
        {"palavra",
         [](TWPRichText *w) {
             caretEm(w, inicioDoTexto(w, QStringLiteral("Paragrafo")));
             digitar(w, QStringLiteral("nova "));
         }},
    };
    int selecoes = 0, juntados = 0;
    for (const QStringList &partes : laudos) {
        for (const bool celulas : {false, true}) {
            const auto abrir = [&] {
                std::unique_ptr<TWPRichText> w = abrirLaudo(laudoComSecoes(partes));
                if (celulas)
                    tabelaVazia(w.get());
                return w;
            };
            const int fim = abrir()->document()->characterCount() - 1;
            for (int p = 0; p < fim; ++p) {
                // The selection from `p`: one character, as Shift and Right make it, or the cells
                // from the one at `p` to the one below it.
                const auto selecionar = [&](TWPRichText *w, int de) {
                    caretEm(w, de);
                    if (celulas && !w->textCursor().currentTable())
                        return false;
                    tecla(w, celulas ? Qt::Key_Down : Qt::Key_Right, Qt::ShiftModifier);
                    return celulas ? w->textCursor().hasComplexSelection() : w->selecaoPropria().first >= 0;
                };
                {
                    const std::unique_ptr<TWPRichText> w = abrir();
                    if (!selecionar(w.get(), p))
                        continue;
                    const QByteArray antesDoDelete = w->rtfCompleto();
                    tecla(w.get(), Qt::Key_Delete);
                    if (w->rtfCompleto() != antesDoDelete)
                        continue;
                }
                for (const auto &a : antes) {
                    SCOPED_TRACE(QStringLiteral("%1, %2 em %3, depois de %4")
                                     .arg(partes.join(u' '), celulas ? QStringLiteral("células") : QStringLiteral("seleção do editor"))
                                     .arg(p)
                                     .arg(QLatin1String(a.nome))
                                     .toStdString());
                    const std::unique_ptr<TWPRichText> w = abrir();
                    const SoEdicoesNoHistorico guarda(*w, [](const QString &falha) { ADD_FAILURE() << falha.toStdString(); });
                    PassosDoDesfazer passos(w.get());
                    // The selection's place, carried along by the step before it.
                    QTextCursor lugar(w->document());
                    lugar.setPosition(p);
                    a.fazer(w.get());
                    passos.depoisDe(QLatin1String(a.nome));
                    if (!selecionar(w.get(), lugar.position()))
                        continue;
                    ++selecoes;
                    compor(w.get(), QStringLiteral("´"));
                    confirmar(w.get(), QStringLiteral("é"));
                    digitar(w.get(), QStringLiteral("x"));
                    passos.depoisDe(QStringLiteral("´ e é, x"));
                    QStringList falhas;
                    const QList<int> teclas = passos.desfazerERefazer(&falhas);
                    juntados += teclas != QList<int>({1, 1});
                    EXPECT_EQ(teclas, QList<int>({1, 1})) << falhas.join(u'\n').toStdString();
                    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
                }
            }
        }
    }
    std::cout << "acento sobre seleção que nada tira: " << juntados << " de " << selecoes << " juntados ao passo anterior\n";
    EXPECT_GT(selecoes, 0);
}
