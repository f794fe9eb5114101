// The report editor as a word processor, driven by its commands' names on a report handed off
// from the abdomen form of the running main window.

#include "Abdome/Form_Abdome.h"
#include "AmbienteDoPrincipal.h"
#include "Comum/Configuracoes.h"
#include "Comum/PageControl.h"
#include "DesenhoDePagina.h"
#include "DocxWriter.h"
#include "Editor/EditorDeLaudos.h"
#include "Editor/LocalizarSubstituir.h"
#include "Editor/WPRichText.h"
#include "EspacamentoDeLinhas.h"
#include "HistoricoDoEditor.h"
#include "LaudosComSecoes.h"
#include "Formatos/MargensDasCelulas.h"
#include "JanelaModal.h"
#include "LinhaHorizontal.h"
#include "Localizar.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "Principal/SDIMAIN.h"
#include "RtfComum.h"
#include "PaginasDoDocumento.h"
#include "SecoesDoDocumento.h"
#include "Comum/TabelaRTF.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontComboBox>
#include <QMenuBar>
#include <QMimeData>
#include <QScopeGuard>
#include <QStyleHints>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextList>
#include <QTextTable>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>
#include <tuple>

namespace {

QTextCharFormat formatoNaPosicao(const QTextDocument *doc, int posicao)
{
    QTextCursor c(const_cast<QTextDocument *>(doc));
    c.setPosition(posicao + 1);
    return c.charFormat();
}

} // namespace

class EditorDeLaudosTeste : public AmbienteDoPrincipal
{
protected:
    void SetUp() override
    {
        AmbienteDoPrincipal::SetUp();
        // Not in test mode: there every modal window of the program would get an Enter.
        p = iniciar({QStringLiteral("-nosplash")});
        e = p->EditorDeLaudos1;
        w = e->WPRichText1;
        auto *abdome = p->findChild<TFormAbdome *>(QStringLiteral("TFormAbdome"));
        ASSERT_NE(abdome, nullptr);
        dialogos->responder(ID_NAO); // "COLECISTECTOMIA?": the gallbladder is there
        abdome->btnGerarLaudo->click();
        dialogos->limpar();
        p->PageControl2->setCurrentWidget(p->tpEditorDeLaudosWPTools);
        QApplication::processEvents();
        ASSERT_TRUE(w->textoVisivel().contains(QStringLiteral("ABDOME")));
    }
    void TearDown() override
    {
        AmbienteDoPrincipal::TearDown();
        Configuracoes::reiniciar();
    }

    // The window shown, the report grown to three pages; a cursor at its end.
    QTextCursor mostrarComTresPaginas()
    {
        p->resize(1000, 760);
        p->show();
        QApplication::processEvents();
        QTextCursor c(w->document());
        c.movePosition(QTextCursor::End);
        while (w->numeroDePaginas() < 3)
            c.insertText(QStringLiteral("\u2029Parágrafo longo o bastante para encher as páginas do laudo com texto corrido e justificado."));
        return c;
    }

    void disparar(const char *nome)
    {
        QAction *a = e->acao(QLatin1String(nome));
        ASSERT_NE(a, nullptr) << nome;
        ASSERT_TRUE(a->isEnabled()) << nome;
        a->trigger();
    }
    // Puts the caret on the first occurrence of `texto`, selecting it when asked.
    int irPara(const QString &texto, bool selecionar = false)
    {
        QTextCursor c = w->document()->find(texto);
        EXPECT_FALSE(c.isNull()) << texto.toStdString();
        if (!selecionar)
            c.setPosition(c.selectionStart());
        w->setTextCursor(c);
        return c.selectionStart();
    }

    TFormPrincipal *p = nullptr;
    TEditorDeLaudos *e = nullptr;
    TWPRichText *w = nullptr;
};

TEST_F(EditorDeLaudosTeste, MenusComSeusComandosETeclas)
{
    // clang-format off
    const QStringList menus = {QStringLiteral("&Arquivo"), QStringLiteral("&Editar"), QStringLiteral("&Formatar"),
                               QStringLiteral("&Tabela"), QStringLiteral("&Inserir"), QStringLiteral("Fe&rramentas"),
                               QStringLiteral("&Ortografia")};
    // clang-format on
    QStringList titulos;
    for (QAction *a : e->MenuDoEditor->actions())
        titulos << a->text();
    EXPECT_EQ(titulos, menus);
    const struct {
        const char *nome;
        const char *texto;
        QKeySequence tecla;
    } comandos[] = {
        {"WPAUndo1", "&Desfazer", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"WPARedo1", "&Refazer", QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {"WPACopy1", "&Copiar", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"WPACut1", "Recor&tar", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"WPAPaste1", "Co&lar", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"WPAFind1", "&Localizar...", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"WPAReplace1", "&Substituir...", QKeySequence(Qt::CTRL | Qt::Key_H)},
        {"WPABold1", "&Negrito", QKeySequence(Qt::CTRL | Qt::Key_B)},
        {"WPAItalic1", "&Itálico", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {"WPAUnderline1", "&Sublinhado", QKeySequence(Qt::CTRL | Qt::Key_U)},
        {"WPASuperscript1", "S&obrescrito", QKeySequence()},
        {"WPADecFontSize1", "&Diminuir tamanho", QKeySequence()},
        {"WPAIncFontSize1", "&Aumentar tamanho", QKeySequence()},
        {"WPAInsertTable1", "&Inserir tabela", QKeySequence()},
        {"WPAMovePagebreak1", "&Quebra de página", QKeySequence(Qt::CTRL | Qt::Key_Return)},
        {"WPAInsertImage1", "I&nserir imagem", QKeySequence()},
        {"ActionInserirLinhaHorizontal", "In&serir Linha Horizontal", QKeySequence()},
    };
    for (const auto &c : comandos) {
        QAction *a = e->acao(QLatin1String(c.nome));
        ASSERT_NE(a, nullptr) << c.nome;
        EXPECT_EQ(a->text(), QString::fromUtf8(c.texto)) << c.nome;
        EXPECT_EQ(a->shortcut(), c.tecla) << c.nome;
    }
    auto *simbolo = e->findChild<QMenu *>(QStringLiteral("WPAInsertSymbol1"));
    ASSERT_NE(simbolo, nullptr);
    EXPECT_EQ(simbolo->title(), QStringLiteral("&Inserir símbolo"));
    QString simbolos;
    for (QAction *a : simbolo->actions())
        simbolos += a->text();
    EXPECT_EQ(simbolos, QStringLiteral("µ²³±°≥≤×½"));
}

TEST_F(EditorDeLaudosTeste, FormatacaoDeCaracteresEParagrafosEABarraQueASegue)
{
    const int inicio = irPara(QStringLiteral("Fígado"), true);
    disparar("WPABold1");
    disparar("WPAItalic1");
    disparar("WPAUnderline1");
    disparar("WPASuperscript1");
    disparar("CorVermelha");
    const QTextCharFormat f = formatoNaPosicao(w->document(), inicio);
    EXPECT_EQ(f.fontWeight(), QFont::Bold);
    EXPECT_TRUE(f.fontItalic());
    EXPECT_TRUE(f.fontUnderline());
    EXPECT_EQ(f.verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(f.foreground().color(), QColor(192, 0, 0));
    const double tamanho = f.fontPointSize();
    disparar("WPAIncFontSize1");
    const double maior = formatoNaPosicao(w->document(), inicio).fontPointSize();
    EXPECT_GT(maior, tamanho);
    disparar("WPADecFontSize1");
    EXPECT_DOUBLE_EQ(formatoNaPosicao(w->document(), inicio).fontPointSize(), tamanho);
    e->definirFonte(QStringLiteral("Arial"));
    EXPECT_EQ(formatoNaPosicao(w->document(), inicio).fontFamilies().toStringList().value(0), QStringLiteral("Arial"));

    // The tool bar follows the caret: into the formatted word and out of it.
    irPara(QStringLiteral("Fígado"));
    w->moveCursor(QTextCursor::Right);
    EXPECT_TRUE(e->acao(QStringLiteral("WPABold1"))->isChecked());
    EXPECT_TRUE(e->acao(QStringLiteral("WPAItalic1"))->isChecked());
    EXPECT_EQ(e->cbFonte->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(e->cbTamanhoDaFonte->currentText(), QString::number(tamanho));
    // A second click takes bold off again.
    irPara(QStringLiteral("Fígado"), true);
    disparar("WPABold1");
    EXPECT_EQ(formatoNaPosicao(w->document(), inicio).fontWeight(), QFont::Normal);

    // Alignment, indent levels of 720 twips, bullets and numbering.
    irPara(QStringLiteral("Fígado"));
    for (const auto &[nome, alinhamento] : {std::pair{"WPACenter1", Qt::AlignHCenter}, std::pair{"WPARight1", Qt::AlignRight},
                                            std::pair{"WPAJustify1", Qt::AlignJustify}, std::pair{"WPALeft1", Qt::AlignLeft}}) {
        disparar(nome);
        EXPECT_EQ(w->textCursor().blockFormat().alignment(), alinhamento) << nome;
        EXPECT_TRUE(e->acao(QLatin1String(nome))->isChecked()) << nome;
    }
    const double margem = w->textCursor().blockFormat().leftMargin();
    disparar("WPAIndentInc1");
    disparar("WPAIndentInc1");
    EXPECT_DOUBLE_EQ(w->textCursor().blockFormat().leftMargin(), margem + 96);
    disparar("WPAIndentDec1");
    EXPECT_DOUBLE_EQ(w->textCursor().blockFormat().leftMargin(), margem + 48);
    disparar("WPABullets1");
    ASSERT_NE(w->textCursor().currentList(), nullptr);
    EXPECT_EQ(w->textCursor().currentList()->format().style(), QTextListFormat::ListDisc);
    EXPECT_TRUE(e->acao(QStringLiteral("WPABullets1"))->isChecked());
    disparar("WPANumbering1");
    EXPECT_EQ(w->textCursor().currentList()->format().style(), QTextListFormat::ListDecimal);
    EXPECT_TRUE(e->acao(QStringLiteral("WPANumbering1"))->isChecked());
    disparar("WPANumbering1");
    EXPECT_EQ(w->textCursor().currentList(), nullptr);

    // Undo takes the last change back, redo brings it again.
    w->textCursor().insertText(QStringLiteral("xyz"));
    disparar("WPAUndo1");
    EXPECT_FALSE(w->textoVisivel().contains(QStringLiteral("xyz")));
    disparar("WPARedo1");
    EXPECT_TRUE(w->textoVisivel().contains(QStringLiteral("xyz")));
}

// While the program edits (a report handed off) the tool bar waits; when it is done, the bar shows
// the format at the caret, and nested runs wait for the outermost one.
TEST_F(EditorDeLaudosTeste, BarraSegueOCursorUmaVezAoFimDeUmLoteDeEdicao)
{
    const int inicio = irPara(QStringLiteral("Fígado"), true);
    disparar("WPABold1");
    // The caret just after the word (past the character that follows it): plain text.
    const auto caretEm = [this](int posicao) {
        QTextCursor c(w->document());
        c.setPosition(posicao);
        w->setTextCursor(c);
    };
    caretEm(inicio + 8);
    ASSERT_FALSE(e->acao(QStringLiteral("WPABold1"))->isChecked());
    {
        const TWPRichText::LoteDeEdicao fora(w);
        {
            const TWPRichText::LoteDeEdicao dentro(w);
            caretEm(inicio + 1);
        }
        EXPECT_FALSE(e->acao(QStringLiteral("WPABold1"))->isChecked());
    }
    EXPECT_TRUE(e->acao(QStringLiteral("WPABold1"))->isChecked());
    // Outside a run the bar follows every move at once.
    caretEm(inicio + 8);
    EXPECT_FALSE(e->acao(QStringLiteral("WPABold1"))->isChecked());
}

TEST_F(EditorDeLaudosTeste, BarraMostraIconesDoTemaComAsPalavrasComoDicas)
{
    // The icons of the desktop theme (Adwaita, installed by the setup, stands in without one);
    // the words stay as the buttons' tooltips (the hint, where the command has one) and accessible
    // names.
    const std::pair<const char *, const char *> comIcone[] = {
        {"WPAUndo1", "Desfazer"},
        {"WPARedo1", "Refazer"},
        {"WPABold1", "Negrito"},
        {"WPAItalic1", "Itálico"},
        {"WPAUnderline1", "Sublinhado"},
        {"WPALeft1", "Alinhar à esquerda"},
        {"WPACenter1", "Centralizar"},
        {"WPARight1", "Alinhar à direita"},
        {"WPAJustify1", "Justificar"},
        {"WPAIndentDec1", "Diminuir recuo"},
        {"WPAIndentInc1", "Aumentar recuo"},
        {"action_Configuracoes_do_Editor", "Configurações do editor"},
        {"PesquisarExamesAnteriores", "Pesquisa laudos gravados anteriormente"},
    };
    for (const auto &[nome, palavras] : comIcone) {
        QAction *a = e->findChild<QAction *>(QLatin1String(nome));
        ASSERT_NE(a, nullptr) << nome;
        EXPECT_FALSE(a->icon().isNull()) << nome;
        EXPECT_EQ(a->toolTip(), QString::fromUtf8(palavras)) << nome;
        auto *botao = qobject_cast<QToolButton *>(e->BarraDoEditor->widgetForAction(a));
        ASSERT_NE(botao, nullptr) << nome;
        EXPECT_EQ(botao->accessibleName(), QString(a->text()).remove(QLatin1Char('&'))) << nome;
    }
}

TEST_F(EditorDeLaudosTeste, DigitarContinuaNoFormatoDoTextoNoCursor)
{
    p->show();
    w->setFocus();
    // Right after the hand-off, where it left the caret.
    {
        QTextCursor primeiro(w->document());
        primeiro.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor);
        const double tamanho = primeiro.charFormat().fontPointSize();
        const int onde = w->textCursor().position();
        QTest::keyClicks(w, QStringLiteral("x"));
        QTextCursor digitado(w->document());
        digitado.setPosition(onde + 1);
        EXPECT_EQ(digitado.charFormat().fontPointSize(), tamanho) << "typed at " << onde << " right after the hand-off";
        w->undo();
    }
    // Every place the caret may stand in the report: typed text takes the format of the text it
    // joins, never the editor's default.
    int vazios = 0;
    for (QTextBlock b = w->document()->begin(); b.isValid(); b = b.next()) {
        if (b.text().contains(QChar::ObjectReplacementCharacter))
            continue;
        // An empty paragraph (the blank lines between a report's sections) without a format of its
        // own takes the one the paragraph before it ends in.
        const bool vazio = b.length() <= 1;
        if (vazio && !b.previous().isValid())
            continue;
        vazios += vazio;
        for (const bool noFim : {false, true}) {
            QTextCursor c(b);
            if (noFim)
                c.movePosition(QTextCursor::EndOfBlock);
            QTextCursor vizinho(vazio ? QTextCursor(b.previous()) : c);
            if (vazio)
                vizinho.movePosition(QTextCursor::EndOfBlock);
            else
                vizinho.movePosition(noFim ? QTextCursor::Left : QTextCursor::Right, QTextCursor::KeepAnchor);
            // An empty paragraph whose mark has a format of its own (the report writes one) keeps it.
            const bool marcaPropria = vazio && b.charFormat().hasProperty(QTextFormat::FontPointSize);
            const QTextCharFormat esperado = marcaPropria ? b.charFormat() : vizinho.charFormat();
            w->setTextCursor(c);
            QTest::keyClicks(w, QStringLiteral("x"));
            QTextCursor digitado = w->textCursor();
            digitado.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor);
            ASSERT_EQ(digitado.selectedText(), QStringLiteral("x"));
            const QTextCharFormat obtido = w->textCursor().charFormat(); // that of the "x" before the caret
            EXPECT_EQ(obtido.fontPointSize(), esperado.fontPointSize()) << b.text().toStdString() << (noFim ? " (end)" : " (start)");
            EXPECT_EQ(obtido.fontFamilies(), esperado.fontFamilies()) << b.text().toStdString();
            EXPECT_EQ(obtido.fontWeight(), esperado.fontWeight())
                << b.text().toStdString() << " after: " << b.previous().text().toStdString() << (noFim ? " (end)" : " (start)");
            w->undo();
        }
    }
    EXPECT_GT(vazios, 0) << "the report has blank lines between its sections";
    // After the report: at its very end, and in a new paragraph begun there.
    QTextBlock ultimo = w->document()->lastBlock();
    while (ultimo.isValid() && ultimo.text().trimmed().isEmpty())
        ultimo = ultimo.previous();
    ASSERT_TRUE(ultimo.isValid());
    QTextCursor fimDoTexto(ultimo);
    fimDoTexto.movePosition(QTextCursor::EndOfBlock);
    const double tamanho = fimDoTexto.charFormat().fontPointSize();
    w->moveCursor(QTextCursor::End);
    QTest::keyClicks(w, QStringLiteral("y"));
    EXPECT_EQ(w->textCursor().charFormat().fontPointSize(), tamanho) << "at the end of the document";
    QTest::keyClick(w, Qt::Key_Return);
    QTest::keyClicks(w, QStringLiteral("z"));
    EXPECT_EQ(w->textCursor().charFormat().fontPointSize(), tamanho) << "in a new paragraph after the report";
}

TEST_F(EditorDeLaudosTeste, TabelasInseridasEditadasEAsDoLaudoIntactas)
{
    irPara(QStringLiteral("CONCLUSÃO"));
    const auto espera = quandoAbrirJanela([](QDialog *janela) {
        EXPECT_EQ(janela->objectName(), QStringLiteral("FormInserirTabela"));
        findByName<QSpinBox>(janela, QStringLiteral("edtLinhas"))->setValue(3);
        findByName<QSpinBox>(janela, QStringLiteral("edtColunas"))->setValue(4);
        janela->accept();
    });
    disparar("WPAInsertTable1");
    QTextTable *t = e->tabelaNoCursor();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows(), 3);
    EXPECT_EQ(t->columns(), 4);
    EXPECT_GT(t->cellAt(1, 1).format().toTableCellFormat().leftBorder(), 0);

    // Rows and columns go on the side the command names: the caret's cell keeps its text.
    w->setTextCursor(t->cellAt(1, 1).firstCursorPosition());
    w->textCursor().insertText(QStringLiteral("B2"));
    disparar("WPAInsRowAbove1");
    disparar("WPAInsColLeft1");
    EXPECT_EQ(t->rows(), 4);
    EXPECT_EQ(t->columns(), 5);
    EXPECT_EQ(QTextCursor(t->cellAt(2, 2).firstCursorPosition()).block().text(), QStringLiteral("B2"));
    EXPECT_TRUE(QTextCursor(t->cellAt(1, 2).firstCursorPosition()).block().text().isEmpty());
    disparar("WPADelRow1");
    disparar("WPADelCol1");
    EXPECT_EQ(t->rows(), 3);
    EXPECT_EQ(t->columns(), 4);
    w->setTextCursor(t->cellAt(1, 1).firstCursorPosition());
    disparar("WPAInsRowBelow1");
    disparar("WPAInsColRight1");
    EXPECT_EQ(t->rows(), 4);
    EXPECT_EQ(t->columns(), 5);
    disparar("WPADelRow1");
    // The caret stays in the table, on the row that took the deleted one's place.
    ASSERT_EQ(e->tabelaNoCursor(), t);
    disparar("WPADelCol1");
    ASSERT_EQ(e->tabelaNoCursor(), t);
    EXPECT_EQ(t->rows(), 3);
    EXPECT_EQ(t->columns(), 4);

    QTextCursor c = t->cellAt(0, 0).firstCursorPosition();
    c.setPosition(t->cellAt(0, 2).firstCursorPosition().position(), QTextCursor::KeepAnchor);
    w->setTextCursor(c);
    disparar("WPACombineCells1");
    EXPECT_EQ(t->cellAt(0, 0).columnSpan(), 3);

    w->setTextCursor(t->cellAt(2, 3).firstCursorPosition());
    disparar("WPACellBorders1");
    EXPECT_EQ(t->cellAt(2, 3).format().toTableCellFormat().leftBorderStyle(), QTextFrameFormat::BorderStyle_None);
    disparar("WPACellBorders1");
    EXPECT_EQ(t->cellAt(2, 3).format().toTableCellFormat().leftBorderStyle(), QTextFrameFormat::BorderStyle_Solid);

    // Sizes out of bounds are refused with a message, the largest one works.
    dialogos->limpar();
    EXPECT_FALSE(e->inserirTabela(100, 100));
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Uma tabela pode ter de 1 a 500 linhas e de 1 a 63 colunas.")});
    EXPECT_TRUE(e->inserirTabela(100, 63));
    EXPECT_EQ(e->tabelaNoCursor()->columns(), 63);

    // The table commands are off outside a table.
    w->moveCursor(QTextCursor::Start);
    emit e->MenuTabela->aboutToShow();
    EXPECT_FALSE(e->acao(QStringLiteral("WPAInsRowBelow1"))->isEnabled());
    EXPECT_TRUE(e->acao(QStringLiteral("WPAInsertTable1"))->isEnabled());
}

// A report's table (the rows its tables of measurements are written with) keeps room at the sides
// of its cells' text only, as word processors lay its rows out: the rows and columns added to it,
// at its end or inside, keep the room of the cells beside them, undo as one step, and the report
// written again gives its cells no room of their own.
TEST_F(EditorDeLaudosTeste, LinhasEColunasNovasComAsMargensDaTabelaDoLaudo)
{
    const QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Calibri;}}\\f0\\fs24 Biometria:")
        + Cria_Linha_de_Tabela_Sem_Bordas_com_2_Colunas_em_RTF(QStringLiteral("5300"), QStringLiteral("7654"), QStringLiteral("DBP:"),
                                                               QStringLiteral("40 mm"), true)
        + Finaliza_Tabela_em_RTF(QStringLiteral("276")) + QStringLiteral("\\par Fim.\\par}");
    ASSERT_TRUE(w->carregarRtf(rtf));
    irPara(QStringLiteral("DBP"));
    QTextTable *t = e->tabelaNoCursor();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->rows(), 1);
    auto margens = [t] { return margensDasCelulas(*t); };
    ASSERT_EQ(margens(), QStringList(2, QStringLiteral("0/70/0/70")));

    disparar("WPAInsRowBelow1");
    disparar("WPAInsColRight1");
    ASSERT_EQ(t->rows(), 2);
    ASSERT_EQ(t->columns(), 3);
    EXPECT_EQ(margens(), QStringList(6, QStringLiteral("0/70/0/70")));
    w->undo();
    EXPECT_EQ(t->columns(), 2) << "the column added undoes in one step";
    disparar("WPAInsColRight1");
    w->setTextCursor(t->cellAt(1, 2).firstCursorPosition());
    disparar("WPAInsRowAbove1");
    disparar("WPAInsColLeft1");
    ASSERT_EQ(t->rows(), 3);
    ASSERT_EQ(t->columns(), 4);
    EXPECT_EQ(margens(), QStringList(12, QStringLiteral("0/70/0/70")));

    const QByteArray escrito = w->rtfCompleto();
    EXPECT_TRUE(escrito.contains("\\trpaddft3\\trpaddt0")) << escrito.toStdString();
    EXPECT_FALSE(escrito.contains("\\clpad")) << escrito.toStdString();
}

TEST_F(EditorDeLaudosTeste, InserirSimbolosQuebraDePaginaLinhaEImagem)
{
    irPara(QStringLiteral("CONCLUSÃO"));
    for (QChar s : TEditorDeLaudos::simbolos())
        e->acao(QStringLiteral("Simbolo_%1").arg(s.unicode(), 4, 16, QLatin1Char('0')).toUpper())->trigger();
    EXPECT_TRUE(w->textoVisivel().contains(QStringLiteral("µ²³±°≥≤×½CONCLUSÃO")));

    const int paginas = w->numeroDePaginas();
    disparar("WPAMovePagebreak1");
    EXPECT_TRUE(w->textCursor().blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_TRUE(w->textCursor().block().text().startsWith(QStringLiteral("CONCLUSÃO")));
    EXPECT_EQ(w->numeroDePaginas(), paginas + 1);
    EXPECT_EQ(e->lblPaginas->text(), QStringLiteral("Página %1 de %1").arg(paginas + 1));

    // The line goes in a paragraph of its own after the caret's.
    const int blocos = w->document()->blockCount();
    const QTextBlock antes = w->textCursor().block();
    disparar("ActionInserirLinhaHorizontal");
    EXPECT_EQ(w->document()->blockCount(), blocos + 1);
    const QTextBlock linha = antes.next();
    EXPECT_EQ(w->textCursor().block(), linha);
    const QTextCharFormat f = linha.begin().fragment().charFormat();
    EXPECT_TRUE(LinhaHorizontal::eh(f));
    EXPECT_EQ(LinhaHorizontal::cor(f), QColor(128, 128, 128));
    EXPECT_EQ(antes.text(), QStringLiteral("CONCLUSÃO:"));

    // A picture wider than the text is shown as wide as the text.
    const QString png = m_temp.path() + QStringLiteral("/larga.png");
    QImage larga(3000, 600, QImage::Format_RGB32);
    larga.fill(Qt::darkCyan);
    ASSERT_TRUE(larga.save(png));
    dialogos->responderArquivo(png);
    disparar("WPAInsertImage1");
    const QTextCharFormat imagem = formatoNaPosicao(w->document(), w->textCursor().position() - 1);
    ASSERT_TRUE(imagem.isImageFormat());
    const double larguraDoTexto = ModeloDePagina::twipsParaPixels(w->pagina().larguraUtil());
    EXPECT_DOUBLE_EQ(imagem.toImageFormat().width(), larguraDoTexto);
    EXPECT_DOUBLE_EQ(imagem.toImageFormat().height(), larguraDoTexto / 5);
    QByteArray tipo;
    EXPECT_FALSE(RtfComum::dadosDaImagem(w->document(), imagem.toImageFormat().name(), &tipo).isEmpty());

    // A file that is no picture, and one that says it has 200 million pixels, are refused with a
    // message and leave the document as it was.
    dialogos->limpar();
    const QString texto = m_temp.path() + QStringLiteral("/nao_e_imagem.png");
    QFile(texto).open(QIODevice::WriteOnly);
    EXPECT_FALSE(e->inserirImagem(texto));
    // The signature and the header chunk of a 20000 x 10000 PNG, with its checksum.
    const QByteArray cabecalhoPng =
        QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200004e200000271008020000007646dff5000000004944415435af061e0000000049454e44ae426082");
    const QString enorme = m_temp.path() + QStringLiteral("/enorme.png");
    QFile f2(enorme);
    ASSERT_TRUE(f2.open(QIODevice::WriteOnly));
    f2.write(cabecalhoPng);
    f2.close();
    const QString antesDoTexto = w->textoVisivel();
    EXPECT_FALSE(e->inserirImagem(enorme));
    EXPECT_EQ(w->textoVisivel(), antesDoTexto);
    ASSERT_EQ(dialogos->textos().size(), 2);
    EXPECT_TRUE(dialogos->textos()[0].startsWith(QStringLiteral("Não foi possível ler a imagem")));
    EXPECT_TRUE(dialogos->textos()[1].contains(QStringLiteral("é grande demais (20000 x 10000 pixels)")));
}

TEST_F(EditorDeLaudosTeste, GerenciadorDeCabecalhoERodapePorFaixaDePaginas)
{
    // A letterhead on every page, a footer with the page number, a first page without header and
    // a header of its own on even pages.
    w->definirCabecalhoERodape(QStringLiteral("{\\rtf1 Cl\\'ednica Exemplo}"), QString());
    auto espera = quandoAbrirJanela([](QDialog *janela) {
        EXPECT_EQ(janela->objectName(), QStringLiteral("FormCabecalhoERodape"));
        EXPECT_EQ(janela->windowTitle(), QStringLiteral("Cabeçalho e rodapé"));
        auto *lista = findByName<QListWidget>(janela, QStringLiteral("lstBlocos"));
        auto *bloco = findByName<QTextEdit>(janela, QStringLiteral("edtBloco"));
        auto *parte = findByName<QComboBox>(janela, QStringLiteral("cbParte"));
        auto *faixa = findByName<QComboBox>(janela, QStringLiteral("cbFaixa"));
        auto *adicionar = findByName<QPushButton>(janela, QStringLiteral("btnAdicionarBloco"));
        ASSERT_EQ(lista->count(), 1);
        EXPECT_EQ(lista->item(0)->text(), QStringLiteral("Cabeçalho: todas as páginas"));
        EXPECT_EQ(bloco->toPlainText(), QStringLiteral("Clínica Exemplo"));
        QStringList faixas;
        for (int i = 0; i < faixa->count(); ++i)
            faixas << faixa->itemText(i);
        // clang-format off
        EXPECT_EQ(faixas, (QStringList{QStringLiteral("Todas as páginas"), QStringLiteral("Páginas ímpares (direitas)"),
                                       QStringLiteral("Páginas pares (esquerdas)"), QStringLiteral("Primeira página"),
                                       QStringLiteral("Última página"), QStringLiteral("Todas menos a primeira e a última"),
                                       QStringLiteral("Todas menos a última")}));
        // clang-format on

        parte->setCurrentIndex(1);
        faixa->setCurrentIndex(0);
        adicionar->click();
        bloco->insertPlainText(QStringLiteral("Página "));
        findByName<QPushButton>(janela, QStringLiteral("btnNumeroDaPagina"))->click();
        bloco->insertPlainText(QStringLiteral(" de "));
        findByName<QPushButton>(janela, QStringLiteral("btnTotalDePaginas"))->click();

        parte->setCurrentIndex(0);
        faixa->setCurrentIndex(3);
        adicionar->click(); // left empty: the first page shows no header
        faixa->setCurrentIndex(2);
        adicionar->click();
        bloco->insertPlainText(QStringLiteral("Verso"));
        faixa->setCurrentIndex(1);
        adicionar->click();
        findByName<QPushButton>(janela, QStringLiteral("btnRemoverBloco"))->click();

        QStringList nomes;
        for (int i = 0; i < lista->count(); ++i)
            nomes << lista->item(i)->text();
        // clang-format off
        EXPECT_EQ(nomes, (QStringList{QStringLiteral("Cabeçalho: todas as páginas"), QStringLiteral("Cabeçalho: primeira página"),
                                      QStringLiteral("Cabeçalho: páginas pares (esquerdas)"), QStringLiteral("Rodapé: todas as páginas")}));
        // clang-format on
        janela->accept();
    });
    disparar("WPAHeaderFooter1");
    const ModeloDePagina &p = w->pagina();
    EXPECT_TRUE(p.rodape.contains(QStringLiteral("{\\field{\\*\\fldinst PAGE }")));
    EXPECT_TRUE(p.rodape.contains(QStringLiteral("{\\field{\\*\\fldinst NUMPAGES }")));
    EXPECT_FALSE(p.cabecalhoDaPrimeira.isEmpty()) << "an empty first-page block is kept";
    EXPECT_TRUE(p.cabecalhoDasImpares.isEmpty());
    const auto textoDaPagina = [&p](ParteDaPagina parte, int numero) {
        std::unique_ptr<QTextDocument> d = ModeloDePagina::documentoDeRtf(p.blocoDaPagina(parte, numero, 3));
        DesenhoDePagina::preencherCampos(d.get(), numero, 3);
        return d->toPlainText();
    };
    EXPECT_EQ(textoDaPagina(ParteDaPagina::Cabecalho, 1), QString());
    EXPECT_EQ(textoDaPagina(ParteDaPagina::Cabecalho, 2), QStringLiteral("Verso"));
    EXPECT_EQ(textoDaPagina(ParteDaPagina::Cabecalho, 3), QStringLiteral("Clínica Exemplo"));
    EXPECT_EQ(textoDaPagina(ParteDaPagina::Rodape, 2), QStringLiteral("Página 2 de 3"));

    // Cancel changes nothing; an emptied block for every page is no block.
    const ModeloDePagina antes = w->pagina();
    espera = quandoAbrirJanela([](QDialog *janela) {
        findByName<QPushButton>(janela, QStringLiteral("btnRemoverBloco"))->click();
        janela->reject();
    });
    disparar("WPAHeaderFooter1");
    EXPECT_EQ(w->pagina(), antes);
    espera = quandoAbrirJanela([](QDialog *janela) {
        EXPECT_EQ(findByName<QListWidget>(janela, QStringLiteral("lstBlocos"))->currentRow(), 0);
        findByName<QTextEdit>(janela, QStringLiteral("edtBloco"))->clear();
        janela->accept();
    });
    disparar("WPAHeaderFooter1");
    EXPECT_TRUE(w->pagina().cabecalho.isEmpty());
    EXPECT_EQ(w->pagina().cabecalhoDasPares, antes.cabecalhoDasPares);
}

TEST_F(EditorDeLaudosTeste, GerenciadorAcrescentaERemoveOBlocoDaUltimaPagina)
{
    // A signature footer on the last page only, with the letterhead on every page.
    w->definirCabecalhoERodape(QStringLiteral("{\\rtf1 Cl\\'ednica Exemplo}"), QString());
    auto espera = quandoAbrirJanela([](QDialog *janela) {
        auto *lista = findByName<QListWidget>(janela, QStringLiteral("lstBlocos"));
        auto *faixa = findByName<QComboBox>(janela, QStringLiteral("cbFaixa"));
        findByName<QComboBox>(janela, QStringLiteral("cbParte"))->setCurrentIndex(1);
        faixa->setCurrentIndex(faixa->findText(QStringLiteral("Última página")));
        findByName<QPushButton>(janela, QStringLiteral("btnAdicionarBloco"))->click();
        findByName<QTextEdit>(janela, QStringLiteral("edtBloco"))->insertPlainText(QStringLiteral("Dr. Exemplo, CRM 0000"));
        EXPECT_EQ(findByName<QLabel>(janela, QStringLiteral("lblBloco"))->text(), QStringLiteral("Rodapé: última página:"));
        // Choosing a block shows its range in the box, whatever its place there.
        lista->setCurrentRow(0);
        EXPECT_EQ(faixa->currentText(), QStringLiteral("Todas as páginas"));
        lista->setCurrentRow(1);
        EXPECT_EQ(faixa->currentText(), QStringLiteral("Última página"));
        QStringList nomes;
        for (int i = 0; i < lista->count(); ++i)
            nomes << lista->item(i)->text();
        EXPECT_EQ(nomes, (QStringList{QStringLiteral("Cabeçalho: todas as páginas"), QStringLiteral("Rodapé: última página")}));
        janela->accept();
    });
    disparar("WPAHeaderFooter1");
    const auto textoDaPagina = [this](ParteDaPagina parte, int numero, int total) {
        return ModeloDePagina::documentoDeRtf(w->pagina().blocoDaPagina(parte, numero, total))->toPlainText();
    };
    for (const auto &[numero, total, rodape] :
         {std::tuple{1, 1, "Dr. Exemplo, CRM 0000"}, std::tuple{1, 3, ""}, std::tuple{2, 3, ""}, std::tuple{3, 3, "Dr. Exemplo, CRM 0000"}}) {
        EXPECT_EQ(textoDaPagina(ParteDaPagina::Rodape, numero, total), QString::fromUtf8(rodape)) << numero << " de " << total;
        EXPECT_EQ(textoDaPagina(ParteDaPagina::Cabecalho, numero, total), QStringLiteral("Clínica Exemplo"));
    }

    espera = quandoAbrirJanela([](QDialog *janela) {
        auto *lista = findByName<QListWidget>(janela, QStringLiteral("lstBlocos"));
        ASSERT_EQ(lista->count(), 2);
        lista->setCurrentRow(1);
        EXPECT_EQ(findByName<QTextEdit>(janela, QStringLiteral("edtBloco"))->toPlainText(), QStringLiteral("Dr. Exemplo, CRM 0000"));
        findByName<QPushButton>(janela, QStringLiteral("btnRemoverBloco"))->click();
        EXPECT_EQ(lista->count(), 1);
        janela->accept();
    });
    disparar("WPAHeaderFooter1");
    EXPECT_TRUE(w->pagina().rodapeDaUltima.isEmpty());
    EXPECT_EQ(w->pagina().blocos(), (QList<ModeloDePagina::Bloco>{{ParteDaPagina::Cabecalho, FaixaDePaginas::Todas}}));
}

TEST_F(EditorDeLaudosTeste, LocalizarESubstituir)
{
    w->moveCursor(QTextCursor::Start);
    disparar("WPAReplace1");
    TLocalizarESubstituir *janela = e->janelaDeLocalizar();
    ASSERT_NE(janela, nullptr);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_TRUE(janela->edtSubstituirPor->isVisible());
    const int antes = w->textoVisivel().count(QStringLiteral("normal"), Qt::CaseInsensitive);
    ASSERT_GT(antes, 1);
    // The report has its own "habitual" (the kidneys' ecotexture): the replacement adds to it.
    const int habituais = w->textoVisivel().count(QStringLiteral("habitual"));
    janela->edtLocalizar->setText(QStringLiteral("NORMAL"));
    janela->edtSubstituirPor->setText(QStringLiteral("habitual"));
    // Case and whole words: "NORMAL" in capitals is nowhere, "normal" as a whole word is.
    janela->chbDiferenciarMaiusculas->setChecked(true);
    dialogos->limpar();
    janela->btnSubstituirTudo->click();
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("0 ocorrências foram substituídas.")});
    janela->chbDiferenciarMaiusculas->setChecked(false);
    janela->chbPalavraInteira->setChecked(true);
    // The report's "normal" as a whole word, in any case, against the ones inside longer words.
    constexpr int kInteiras = 1;
    ASSERT_EQ(w->textoVisivel().count(QRegularExpression(QStringLiteral("(?i)\\bnormal\\b"))), kInteiras);
    ASSERT_GT(antes, kInteiras) << "the report also has \"normal\" inside other words";
    dialogos->limpar();
    janela->btnSubstituirTudo->click();
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("1 ocorrência foi substituída.")});
    EXPECT_EQ(w->textoVisivel().count(QStringLiteral("habitual")), habituais + kInteiras);
    EXPECT_EQ(w->textoVisivel().count(QStringLiteral("normal"), Qt::CaseInsensitive), antes - kInteiras);
    // Replace all is one step to undo.
    disparar("WPAUndo1");
    EXPECT_EQ(w->textoVisivel().count(QStringLiteral("habitual")), habituais);

    // Find moves to the next occurrence and wraps around; a text that is nowhere is told.
    disparar("WPAFind1");
    EXPECT_FALSE(janela->edtSubstituirPor->isVisible());
    janela->edtLocalizar->setText(QStringLiteral("CONCLUSÃO"));
    janela->btnLocalizarProxima->click();
    EXPECT_EQ(w->textCursor().selectedText(), QStringLiteral("CONCLUSÃO"));
    dialogos->limpar();
    janela->edtLocalizar->setText(QStringLiteral("inexistente"));
    janela->btnLocalizarProxima->click();
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("O texto \"inexistente\" não foi encontrado.")});
}

TEST_F(EditorDeLaudosTeste, RecortarCopiarEColarPeloNome)
{
    const QString figado = QStringLiteral("Fígado");
    irPara(figado, true);
    disparar("WPACopy1");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), figado);
    disparar("WPACut1");
    EXPECT_FALSE(w->textoVisivel().contains(QStringLiteral("Fígado com")));
    w->moveCursor(QTextCursor::End);
    disparar("WPAPaste1");
    EXPECT_TRUE(w->textoVisivel().endsWith(figado)) << w->textoVisivel().right(40).toStdString();
}

TEST_F(EditorDeLaudosTeste, EstiloPadraoCalibri11)
{
    EXPECT_EQ(w->document()->defaultFont().family(), QStringLiteral("Calibri"));
    EXPECT_DOUBLE_EQ(w->document()->defaultFont().pointSizeF(), 11.0);
    QTextCharFormat negrito;
    negrito.setFontWeight(QFont::Bold);
    w->setCurrentCharFormat(negrito);
    TEditorDeLaudos::Aplica_Configuracoes_Padrao_De_Estilo_No_WPRichText(w);
    EXPECT_NE(w->currentCharFormat().fontWeight(), QFont::Bold);
    // Calibri is drawn with a font of the same metrics where it is not installed.
    EXPECT_TRUE(QFont::substitutes(QStringLiteral("Calibri")).contains(QStringLiteral("Carlito"), Qt::CaseInsensitive));
}

TEST_F(EditorDeLaudosTeste, VisaoDePaginaZoomEContadorDePaginas)
{
    // A long report pages like the paper: three pages for three pages' worth of text.
    QTextCursor c = mostrarComTresPaginas();
    EXPECT_EQ(w->numeroDePaginas(), 3);
    w->setTextCursor(c);
    QApplication::processEvents();
    EXPECT_EQ(e->lblPaginas->text(), QStringLiteral("Página 3 de 3"));
    w->moveCursor(QTextCursor::Start);
    EXPECT_EQ(e->lblPaginas->text(), QStringLiteral("Página 1 de 3"));

    // Zoom: fixed, page width and whole page.
    e->cbZoom->setCurrentIndex(e->cbZoom->findData(150));
    emit e->cbZoom->activated(e->cbZoom->currentIndex());
    EXPECT_DOUBLE_EQ(w->zoom(), 1.5);
    emit e->cbZoom->activated(e->cbZoom->findData(-1));
    const QRectF pagina = w->retanguloDaPagina(0);
    EXPECT_NEAR(pagina.width(), w->viewport()->width() - 32, 1.0);
    emit e->cbZoom->activated(e->cbZoom->findData(-2));
    EXPECT_LE(w->retanguloDaPagina(0).height(), w->viewport()->height() - 31);
    w->definirZoom(5);
    EXPECT_DOUBLE_EQ(w->zoom(), TWPRichText::kZoomMaximo);
    w->definirZoom(0.6);
    EXPECT_EQ(e->cbZoom->currentText(), QStringLiteral("60%"));

    // A click on a word of the second page puts the caret on that word.
    const QTextBlock alvo = w->document()->findBlock(w->document()->find(QStringLiteral("Parágrafo longo")).position());
    QTextBlock b = alvo;
    while (b.isValid() && w->paginas().paginaDe(w->document()->documentLayout()->blockBoundingRect(b).top()) < 1)
        b = b.next();
    ASSERT_TRUE(b.isValid());
    const QRectF r = w->document()->documentLayout()->blockBoundingRect(b);
    const QPointF noDocumento(r.left() + 30, r.top() + 5);
    const QPointF naTela = w->paraTela(noDocumento);
    EXPECT_NEAR(w->paraDocumento(naTela).y(), noDocumento.y(), 0.01);
    w->verticalScrollBar()->setValue(w->verticalScrollBar()->value() + int(naTela.y()) - 100);
    const QPoint ponto = w->paraTela(noDocumento).toPoint();
    QTest::mouseClick(w->viewport(), Qt::LeftButton, Qt::NoModifier, ponto);
    EXPECT_EQ(w->textCursor().block(), b);
    EXPECT_EQ(w->cursorNaPosicao(ponto).block(), b);
    EXPECT_EQ(e->lblPaginas->text(), QStringLiteral("Página 2 de 3"));
    EXPECT_TRUE(w->retanguloDoCursor().intersects(QRect(ponto - QPoint(20, 20), QSize(40, 40))));
    p->hide();
}

TEST_F(EditorDeLaudosTeste, DocumentoComTodosOsComandosSobreviveAoRtf)
{
    // A borderless table of the report, as the Doppler reports write theirs, at its start.
    w->moveCursor(QTextCursor::Start);
    const QString tabelaDoLaudo = TTabelaRTF({2500, 5000})
                                      .linha(QStringList{QStringLiteral("Artéria"), QStringLiteral("Velocidade")})
                                      .linha(QStringList{QStringLiteral("ACI direita"), QStringLiteral("80 cm/s")})
                                      .rtf();
    ASSERT_TRUE(w->inserirRtf(QStringLiteral("{\\rtf1\\ansi ") + tabelaDoLaudo + QStringLiteral("}")));
    QList<const QTextTable *> doLaudo;
    for (auto it = w->document()->rootFrame()->begin(); !it.atEnd(); ++it)
        if (auto *t = qobject_cast<QTextTable *>(it.currentFrame()))
            doLaudo << t;
    ASSERT_EQ(doLaudo.size(), 1);
    ASSERT_EQ(doLaudo.front()->columns(), 2);
    ASSERT_EQ(doLaudo.front()->format().border(), 0);
    const QString figado = QStringLiteral("Fígado");
    irPara(figado, true);
    disparar("WPABold1");
    disparar("CorAzul");
    irPara(QStringLiteral("CONCLUSÃO"));
    disparar("WPABullets1");
    w->moveCursor(QTextCursor::EndOfBlock);
    disparar("ActionInserirLinhaHorizontal");
    w->textCursor().insertBlock();
    e->inserirSimbolo(QChar(0x2265));
    e->inserirTabela(2, 3);
    w->textCursor().insertText(QStringLiteral("célula"));
    const QString png = m_temp.path() + QStringLiteral("/pequena.png");
    QImage pequena(40, 20, QImage::Format_RGB32);
    pequena.fill(Qt::red);
    ASSERT_TRUE(pequena.save(png));
    w->moveCursor(QTextCursor::End);
    ASSERT_TRUE(e->inserirImagem(png));
    disparar("WPAMovePagebreak1");
    w->textCursor().insertText(QStringLiteral("Última página"));
    w->definirCabecalhoERodape(QStringLiteral("{\\rtf1 Cl\\'ednica}"),
                               QStringLiteral("{\\rtf1 P\\'e1gina {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}}"));

    TWPRichText relido;
    QString erro;
    ASSERT_TRUE(relido.carregarRtf(QString::fromLatin1(w->rtfCompleto()), &erro)) << erro.toStdString();
    EXPECT_EQ(relido.textoVisivel(), w->textoVisivel());
    EXPECT_EQ(relido.numeroDePaginas(), w->numeroDePaginas());
    EXPECT_EQ(relido.pagina().documentoDoCabecalho()->toPlainText(), QStringLiteral("Clínica"));
    EXPECT_TRUE(DesenhoDePagina::temCampos(relido.pagina().documentoDoRodape().get()));
    const QTextDocument *d = relido.document();
    const QTextCharFormat negrito = formatoNaPosicao(d, d->find(figado).selectionStart());
    EXPECT_EQ(negrito.fontWeight(), QFont::Bold);
    EXPECT_EQ(negrito.foreground().color(), QColor(0, 0, 255));
    const QTextBlock conclusao = d->find(QStringLiteral("CONCLUSÃO")).block();
    ASSERT_NE(conclusao.textList(), nullptr);
    EXPECT_EQ(conclusao.textList()->format().style(), QTextListFormat::ListDisc);
    EXPECT_TRUE(LinhaHorizontal::eh(conclusao.next().begin().fragment().charFormat()));
    EXPECT_TRUE(d->find(QStringLiteral("Última página")).block().blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    QList<const QTextTable *> tabelas;
    for (auto it = d->rootFrame()->begin(); !it.atEnd(); ++it)
        if (auto *t = qobject_cast<QTextTable *>(it.currentFrame()))
            tabelas << t;
    ASSERT_FALSE(tabelas.isEmpty());
    const QTextTable *nova = tabelas.back();
    EXPECT_EQ(nova->rows(), 2);
    EXPECT_EQ(nova->columns(), 3);
    EXPECT_GT(nova->cellAt(1, 2).format().toTableCellFormat().bottomBorder(), 0);
    // The report's own borderless table keeps its look.
    ASSERT_EQ(tabelas.size(), 2);
    const QTextTable *relida = tabelas.front();
    EXPECT_EQ(relida->format().border(), 0);
    EXPECT_EQ(relida->cellAt(0, 0).format().toTableCellFormat().leftBorder(), 0);
    EXPECT_EQ(relida->columns(), 2);
    EXPECT_EQ(relida->rows(), 2);
    EXPECT_EQ(relida->cellAt(1, 1).firstCursorPosition().block().text(), QStringLiteral("80 cm/s"));
    const QTextCharFormat imagem = formatoNaPosicao(d, d->find(QStringLiteral("\uFFFC"), d->find(QStringLiteral("célula"))).selectionStart());
    ASSERT_TRUE(imagem.isImageFormat());
    EXPECT_DOUBLE_EQ(imagem.toImageFormat().width(), 40.0);
}

TEST_F(EditorDeLaudosTeste, TeclasDeNavegacaoLevamAVisaoAteOCursor)
{
    mostrarComTresPaginas();
    w->setFocus();
    const QRect visao = w->viewport()->rect();
    for (const auto &[tecla, modificador] :
         {std::pair{Qt::Key_End, Qt::ControlModifier}, std::pair{Qt::Key_Home, Qt::ControlModifier}, std::pair{Qt::Key_PageDown, Qt::NoModifier},
          std::pair{Qt::Key_End, Qt::ControlModifier}, std::pair{Qt::Key_PageUp, Qt::NoModifier}}) {
        QTest::keyClick(w, tecla, modificador);
        QApplication::processEvents();
        EXPECT_TRUE(visao.contains(w->retanguloDoCursor())) << "tecla " << tecla;
    }
    // The start of the document shows the top of the first page, header included.
    QTest::keyClick(w, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(w->verticalScrollBar()->value(), 0);
    p->hide();
}

// What QTextEdit tells of the caret in points of its endless sheet reaches the page view as points
// of the view, scrolled and zoomed: the context menu the keyboard opens (the menu key, Shift+F10)
// opens at the caret, and an input method finds a selection's anchor where it stands on the page.
TEST(PaginasDeSecoes, MenuDoTecladoEAncoraDoMetodoDeEntradaOndeEstaoNaVista)
{
    for (const double zoom : {1.0, 1.25}) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        const std::unique_ptr<TWPRichText> w = abrirLaudo(laudoComSecoes({QStringLiteral("JPJJ"), QStringLiteral("S:JP"), QStringLiteral("JJ")}));
        w->resize(700, 500);
        w->definirZoom(zoom);
        w->activateWindow();
        QApplication::processEvents();
        // A caret on the second page, near the view's top.
        QTextCursor c = w->document()->find(QStringLiteral("Paragrafo 4 justificado"));
        ASSERT_FALSE(c.isNull());
        c.setPosition(c.selectionStart() + 10);
        w->setTextCursor(c);
        w->verticalScrollBar()->setValue(w->verticalScrollBar()->value() + w->retanguloDoCursor().top() - 60);
        QApplication::processEvents();
        const QRect caret = w->retanguloDoCursor();
        ASSERT_TRUE(w->viewport()->rect().contains(caret));
        QContextMenuEvent teclado(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QApplication::sendEvent(w.get(), &teclado);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        EXPECT_LE((menu->pos() - w->viewport()->mapToGlobal(caret.center())).manhattanLength(), 2)
            << "menu em " << menu->pos().x() << "," << menu->pos().y() << ", cursor em " << w->viewport()->mapToGlobal(caret.center()).x() << ","
            << w->viewport()->mapToGlobal(caret.center()).y();
        menu->close();
        // A selection from there to some letters on: its anchor is where the caret stood.
        c.setPosition(c.position() + 12, QTextCursor::KeepAnchor);
        w->setTextCursor(c);
        QInputMethodQueryEvent consulta(Qt::ImAnchorRectangle);
        QApplication::sendEvent(w.get(), &consulta);
        const QRectF ancora = consulta.value(Qt::ImAnchorRectangle).toRectF();
        EXPECT_LE((ancora.center() - QRectF(caret).center()).manhattanLength(), 2.0)
            << "âncora em " << ancora.center().x() << "," << ancora.center().y() << ", cursor em " << caret.center().x() << "," << caret.center().y();
    }
}

TEST(TabulacaoAoAbrir, OArquivoGuardaASuaTabulacaoPadrao)
{
    // "Abrir" keeps the file's default tab stop; a file that names none gets 720 twips.
    auto twips = [](const TWPRichText &e) { return qRound(e.document()->defaultTextOption().tabStopDistance() * 15); };
    const struct {
        const char *rtf;
        int esperado;
    } casos[] = {
        {"{\\rtf1\\ansi\\deftab709 a\\tab b\\par}", 709},
        {"{\\rtf1\\ansi\\deftab1134 a\\tab b\\par}", 1134},
        {"{\\rtf1\\ansi a\\tab b\\par}", 720},
    };
    for (const auto &c : casos) {
        TWPRichText editor;
        ASSERT_TRUE(editor.carregarRtf(QString::fromLatin1(c.rtf)));
        EXPECT_EQ(twips(editor), c.esperado) << c.rtf;
    }

    // A DOCX with its own tab stop (w:defaultTabStop), as the editor saves it, opens with it.
    TWPRichText origem;
    ASSERT_TRUE(origem.carregarRtf(QStringLiteral("{\\rtf1\\ansi\\deftab567 a\\tab b\\par}")));
    ASSERT_EQ(twips(origem), 567);
    const QByteArray docx = DocxWriter().escrever(origem.document(), origem.pagina());
    TWPRichText aberto;
    QString erro;
    ASSERT_TRUE(aberto.carregarDocx(docx, &erro)) << erro.toStdString();
    EXPECT_EQ(twips(aberto), 567);
    // A new report keeps the editor's own.
    aberto.limpar();
    EXPECT_EQ(twips(aberto), 720);
}

// Lines are spaced as word processors space them (Carlito at 12 points: 2500/2048 em, no
// leading). A new size respaces them within its own edit, and the spacing takes no step of its own in the
// undo history: one undo brings the size back with its spacing, one redo the new one.
TEST(EspacamentoNoEditor, TamanhoNovoRespacaSemPassoProprioDeDesfazer)
{
    const QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Calibri;}}\\f0\\fs24 Um\\par Dois\\par Tr\\'eas\\par}");
    const auto passo = [](QTextDocument *doc) {
        QAbstractTextDocumentLayout *layout = doc->documentLayout();
        return layout->blockBoundingRect(doc->findBlockByNumber(1)).top() - layout->blockBoundingRect(doc->findBlockByNumber(0)).top();
    };
    const double doze = 2500.0 / 2048.0 * 16.0;

    TWPRichText w;
    ASSERT_TRUE(w.carregarRtf(rtf));
    QTextDocument *doc = w.document();
    EXPECT_NEAR(passo(doc), doze, 1.0 / 32);
    const int passosAoAbrir = doc->availableUndoSteps();
    QTextCursor tudo(doc);
    tudo.select(QTextCursor::Document);
    QTextCharFormat vinteEQuatro;
    vinteEQuatro.setFontPointSize(24);
    {
        // An edit by the program, made as every edit is: within an edit of the document.
        const EspacamentoDeLinhas::Edicao edicao(tudo);
        tudo.mergeCharFormat(vinteEQuatro);
    }
    EXPECT_NEAR(passo(doc), 2 * doze, 1.0 / 32);
    doc->undo();
    EXPECT_NEAR(passo(doc), doze, 1.0 / 32);
    EXPECT_EQ(doc->availableUndoSteps(), passosAoAbrir);
    EXPECT_TRUE(doc->isRedoAvailable());
    doc->redo();
    EXPECT_NEAR(passo(doc), 2 * doze, 1.0 / 32);

    // A new paragraph typed at the end is spaced as the text it is in; the document saves the
    // spacing the paragraphs have, single, as it was read.
    QTextCursor fim(doc);
    fim.movePosition(QTextCursor::End);
    w.setTextCursor(fim);
    QTest::keyClick(&w, Qt::Key_Return);
    QTest::keyClicks(&w, QStringLiteral("Quatro"));
    const QAbstractTextDocumentLayout *layout = doc->documentLayout();
    EXPECT_NEAR(layout->blockBoundingRect(doc->lastBlock()).top() - layout->blockBoundingRect(doc->lastBlock().previous()).top(), 2 * doze, 1.0 / 32);
    EXPECT_FALSE(w.rtfCompleto().contains("\\sl"));

    // The editor's own size command respaces too.
    TEditorDeLaudos editor;
    ASSERT_TRUE(editor.WPRichText1->carregarRtf(rtf));
    QTextCursor todoOLaudo(editor.WPRichText1->document());
    todoOLaudo.select(QTextCursor::Document);
    editor.WPRichText1->setTextCursor(todoOLaudo);
    editor.definirTamanho(24);
    EXPECT_NEAR(passo(editor.WPRichText1->document()), 2 * doze, 1.0 / 32);
    editor.definirTamanho(12);
    EXPECT_NEAR(passo(editor.WPRichText1->document()), doze, 1.0 / 32);
}

// A landscape section of an upright report in the page view (LibreOffice's DOCX): its page lies
// down between the upright ones, the whole table drawn on it, and a click on its last column's
// heading puts the caret there.
TEST(PaginasDeSecoes, VisaoMostraASecaoDeitadaComTodaATabela)
{
    QFile arquivo(QStringLiteral(VELMORA_TEST_DATA_DIR "/docx/secao_em_paisagem_libreoffice.docx"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    TWPRichText w;
    w.resize(1200, 900);
    w.show();
    ASSERT_TRUE(w.carregarDocx(arquivo.readAll()));
    w.definirZoom(0.5);
    QApplication::processEvents();
    ASSERT_EQ(w.numeroDePaginas(), 3);
    const QRectF retrato = w.retanguloDaPagina(0), deitada = w.retanguloDaPagina(1), fim = w.retanguloDaPagina(2);
    EXPECT_LT(retrato.width(), retrato.height());
    EXPECT_GT(deitada.width(), deitada.height());
    EXPECT_LT(fim.width(), fim.height());
    EXPECT_GT(deitada.top(), retrato.bottom());
    EXPECT_GT(fim.top(), deitada.bottom());

    // The last column's heading lies on the landscape page, within its paper, and is drawn there.
    const QTextCursor obs = w.document()->find(QStringLiteral("Obs."));
    ASSERT_FALSE(obs.isNull());
    const QRectF celula = w.document()->documentLayout()->blockBoundingRect(obs.block());
    w.verticalScrollBar()->setValue(w.verticalScrollBar()->value() + int(w.paraTela(celula.topLeft()).y()) - 200);
    QApplication::processEvents();
    const QRectF naTela(w.paraTela(celula.topLeft()), w.paraTela(celula.bottomRight()));
    EXPECT_TRUE(w.retanguloDaPagina(1).contains(naTela)) << naTela.x() << " " << naTela.right();
    const QImage imagem = w.viewport()->grab().toImage();
    int tinta = 0;
    for (int x = int(naTela.left()); x < int(naTela.right()); ++x)
        for (int y = int(naTela.top()); y < int(naTela.bottom()); ++y)
            tinta += qGray(imagem.pixel(x, y)) < 128;
    EXPECT_GT(tinta, 10) << "o texto da coluna desenhado onde ela está";
    QTest::mouseClick(w.viewport(), Qt::LeftButton, Qt::NoModifier, naTela.center().toPoint());
    EXPECT_EQ(w.textCursor().block(), obs.block());
}

// A report that opens with a landscape section: its first page lies down, and the caret at the
// document's start stands on that page, where its text begins.
TEST(PaginasDeSecoes, SecaoDeitadaNoInicioEhAPrimeiraPagina)
{
    TWPRichText w;
    w.resize(1000, 800);
    w.show();
    ASSERT_TRUE(w.carregarRtf(QStringLiteral("{\\rtf1\\ansi\\paperw11906\\paperh16838\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906 "
                                             "Tabela\\par\\sect\\sectd\\pgwsxn11906\\pghsxn16838 Conclus\\'e3o\\par}")));
    w.definirZoom(0.5);
    w.moveCursor(QTextCursor::Start);
    QApplication::processEvents();
    ASSERT_EQ(w.numeroDePaginas(), 2);
    const QRectF primeira = w.retanguloDaPagina(0);
    EXPECT_GT(primeira.width(), primeira.height());
    // Where the section's first line stands on the page.
    const QTextCursor tabela = w.document()->find(QStringLiteral("Tabela"));
    const QPointF linha = w.paraTela(w.document()->documentLayout()->blockBoundingRect(tabela.block()).topLeft());
    EXPECT_TRUE(primeira.contains(linha));
    EXPECT_NEAR(w.retanguloDoCursor().top(), linha.y(), 1.0);
    EXPECT_EQ(w.textoVisivel(), QStringLiteral("Tabela\nConclusão"));
}

// A table wider than the page's text (eight columns of 3.1 cm) keeps within the text in the page
// view, and so on the paper, however it comes to the page: from an RTF that names no page (the
// editor's page then serves), pasted into a report, or left on a narrower page by the page setup
// (a landscape document made upright). One undo takes back the paste, fitting and all; the page
// setup's fitting is a step of its own, which an undo takes back without the phrase put in before.
TEST(PaginasDeSecoes, TabelaMaisLargaQueAPaginaDoEditorCabeNoTexto)
{
    QByteArray tabela = "\\trowd";
    for (int i = 1; i <= 8; ++i)
        tabela += "\\cellx" + QByteArray::number(i * 1758);
    tabela += "\\pard\\intbl Estrutura\\cell Lado\\cell M1\\cell M2\\cell Volume\\cell Eco\\cell M\\'e9todo\\cell Obs.\\cell\\row";
    const QString semPagina = QString::fromLatin1("{\\rtf1\\ansi \\pard Antes\\par" + tabela + "\\pard Depois\\par}");
    const QString deitada = QString::fromLatin1("{\\rtf1\\ansi\\paperw16838\\paperh11906\\landscape\\margl1134\\margr1134 \\pard Antes\\par" + tabela
                                                + "\\pard Depois\\par}");
    const struct {
        const char *nome;
        std::function<void(TWPRichText &)> levar;
        // What one undo does then, where it is asked.
        std::function<void(TWPRichText &)> desfazer;
    } casos[] = {
        {"RTF sem página", [&](TWPRichText &w) { ASSERT_TRUE(w.carregarRtf(semPagina)); }, nullptr},
        {"colada num laudo",
         [&](TWPRichText &w) {
             ASSERT_TRUE(w.carregarRtf(QStringLiteral("{\\rtf1\\ansi Laudo\\par}")));
             w.moveCursor(QTextCursor::End);
             auto *dados = new QMimeData;
             dados->setData(QStringLiteral("text/rtf"), semPagina.toLatin1());
             QApplication::clipboard()->setMimeData(dados);
             w.paste();
         },
         [](TWPRichText &w) {
             w.undo();
             EXPECT_EQ(w.textoVisivel(), QStringLiteral("Laudo"));
         }},
        {"página de configuração mais estreita",
         [&](TWPRichText &w) {
             ASSERT_TRUE(w.carregarRtf(deitada));
             ASSERT_GT(w.pagina().larguraUtil(), 8 * 1758);
             // A phrase put in at the end: an edit step of its own.
             w.moveCursor(QTextCursor::End);
             ASSERT_TRUE(w.inserirRtf(QStringLiteral("{\\rtf1\\ansi  sem achados}")));
             ModeloDePagina retrato = w.pagina();
             retrato.largura = 11906;
             retrato.altura = 16838;
             retrato.paisagem = false;
             w.definirMedidasDaPagina(retrato);
         },
         [](TWPRichText &w) {
             w.undo();
             EXPECT_TRUE(w.textoVisivel().endsWith(QStringLiteral("Depois sem achados"))) << w.textoVisivel().toStdString();
         }},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TWPRichText w;
        w.resize(1000, 800);
        w.show();
        caso.levar(w);
        QApplication::processEvents();
        const QTextCursor obs = w.document()->find(QStringLiteral("Obs."));
        ASSERT_FALSE(obs.isNull());
        const auto *t = qobject_cast<const QTextTable *>(obs.currentFrame());
        ASSERT_NE(t, nullptr);
        const ModeloDePagina &p = w.pagina();
        // The text's right edge, give or take the layout's rounding of the columns.
        const double direita = ModeloDePagina::twipsParaPixels(p.margemEsquerda + p.larguraUtil()) + 2;
        EXPECT_LE(w.document()->documentLayout()->frameBoundingRect(const_cast<QTextTable *>(t)).right(), direita);
        EXPECT_LE(w.document()->documentLayout()->blockBoundingRect(obs.block()).right(), direita);
        if (caso.desfazer)
            caso.desfazer(w);
    }
}

// A selection from a few characters before a landscape section into its first line (Shift+Right
// into its first word, Shift+Down into its first line) covers what the physician selected, not
// the whole section: Delete removes those characters and the break between the two, the rest of
// the section stays on its landscape page, and one undo brings everything back.
TEST(PaginasDeSecoes, SelecaoQueEntraNaSecaoApagaSoOSelecionado)
{
    QFile arquivo(QStringLiteral(VELMORA_TEST_DATA_DIR "/docx/secao_em_paisagem_libreoffice.docx"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray docx = arquivo.readAll();
    for (const bool descendo : {false, true}) {
        SCOPED_TRACE(descendo ? "Shift+Down" : "Shift+Right");
        TWPRichText w;
        w.resize(1000, 800);
        w.show();
        ASSERT_TRUE(w.carregarDocx(docx));
        w.setFocus();
        QApplication::processEvents();
        QTextDocument *doc = w.document();
        ASSERT_EQ(SecoesDoDocumento::secoes(doc).size(), 1);
        const QString antes = w.textoVisivel();
        const int paginas = w.numeroDePaginas();
        const QTextBlock exame = doc->findBlock(doc->find(QStringLiteral("Exame realizado")).position());
        const QTextBlock titulo = doc->findBlock(SecoesDoDocumento::secoes(doc).front()->firstPosition());
        ASSERT_EQ(titulo.text(), QStringLiteral("Tabela de medidas"));
        QTextCursor c(doc);
        c.setPosition(exame.position() + exame.length() - 1 - 5);
        w.setTextCursor(c);
        // Where the physician's selection ends, as the caret moves there without a selection.
        QTextCursor fim = c;
        if (descendo) {
            fim.movePosition(QTextCursor::Down);
            QTest::keyClick(&w, Qt::Key_Down, Qt::ShiftModifier);
        } else {
            fim.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, 8);
            for (int i = 0; i < 8; ++i)
                QTest::keyClick(&w, Qt::Key_Right, Qt::ShiftModifier);
        }
        ASSERT_EQ(fim.block(), titulo);
        const int noTitulo = fim.position() - titulo.position();
        ASSERT_GT(noTitulo, 0);
        const QString textoDoExame = exame.text(), textoDoTitulo = titulo.text();
        QTest::keyClick(&w, Qt::Key_Delete);
        QString esperado = antes;
        esperado.replace(textoDoExame + u'\n' + textoDoTitulo, textoDoExame.chopped(5) + textoDoTitulo.mid(noTitulo));
        ASSERT_NE(esperado, antes);
        EXPECT_EQ(w.textoVisivel(), esperado);
        ASSERT_EQ(SecoesDoDocumento::secoes(doc).size(), 1);
        EXPECT_FALSE(doc->find(QStringLiteral("Método")).isNull());
        EXPECT_TRUE(SecoesDoDocumento::pagina(SecoesDoDocumento::secoes(doc).front()).paisagem);
        EXPECT_EQ(w.numeroDePaginas(), paginas);
        w.undo();
        EXPECT_EQ(w.textoVisivel(), antes);
        EXPECT_EQ(SecoesDoDocumento::secoes(doc).size(), 1);
    }
}

// LibreOffice's first page of its own margins (3 cm at the left, 2 cm at the right, the other pages
// 2.5 cm), with a letterhead and without, opened in the editor: page 1 is drawn at its own margins
// and the other pages at theirs, on LibreOffice's two pages. (The section's frame lies a little
// below where page 1 begins in the editor's document, past the empty paragraph before it.)
TEST(PaginasDeSecoes, PrimeiraPaginaDeMargensPropriasNoEditor)
{
    for (const char *nome : {"margens_da_primeira_pagina_libreoffice.docx", "margens_da_primeira_pagina_com_timbre_libreoffice.docx"}) {
        SCOPED_TRACE(nome);
        QFile arquivo(QStringLiteral(VELMORA_TEST_DATA_DIR "/docx/") + QLatin1String(nome));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        TWPRichText w;
        w.resize(1000, 800);
        w.show();
        ASSERT_TRUE(w.carregarDocx(arquivo.readAll()));
        QApplication::processEvents();
        ASSERT_EQ(w.numeroDePaginas(), 2);
        // Half a centimetre right of the other pages' text.
        EXPECT_NEAR(w.paginas().pagina(0).deslocamento, ModeloDePagina::twipsParaPixels(1701 - 1417), 0.5);
        EXPECT_EQ(w.paginas().pagina(1).deslocamento, 0);
    }
}

// The same selection out of a section's end into the text after it, copied, and typed over: the
// copy holds what was selected, a paragraph apart on each side of the edge, and a typed letter
// takes the place of the selected characters and of the break, the rest staying where it was (the
// section's last paragraph after its table left empty, with no place on any page: no page more).
TEST(PaginasDeSecoes, SelecaoQueSaiDaSecaoCopiadaESubstituida)
{
    QFile arquivo(QStringLiteral(VELMORA_TEST_DATA_DIR "/docx/secao_em_paisagem_libreoffice.docx"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    TWPRichText w;
    w.resize(1000, 800);
    w.show();
    ASSERT_TRUE(w.carregarDocx(arquivo.readAll()));
    w.setFocus();
    QApplication::processEvents();
    QTextDocument *doc = w.document();
    const QString antes = w.textoVisivel();
    const int paginas = w.numeroDePaginas();
    const auto semLinhasVazias = [](const QString &texto) { return texto.split(u'\n', Qt::SkipEmptyParts).join(u'\n'); };
    const QTextBlock fimDaTabela = doc->findBlock(doc->find(QStringLiteral("Fim da tabela.")).position());
    ASSERT_TRUE(SecoesDoDocumento::ehSecao(doc->frameAt(fimDaTabela.position())));
    QTextCursor c(doc);
    c.setPosition(fimDaTabela.position() + fimDaTabela.length() - 1 - 3);
    w.setTextCursor(c);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(&w, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_NE(w.selecaoPropria().first, -1);
    QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("la.\nCo"));
    QTest::keyClick(&w, Qt::Key_X);
    QString esperado = antes;
    esperado.replace(QStringLiteral("Fim da tabela.\nConclusão"), QStringLiteral("Fim da tabexnclusão"));
    ASSERT_NE(esperado, antes);
    EXPECT_EQ(semLinhasVazias(w.textoVisivel()), esperado);
    ASSERT_EQ(SecoesDoDocumento::secoes(doc).size(), 1);
    EXPECT_EQ(w.numeroDePaginas(), paginas);
    EXPECT_EQ(w.selecaoPropria().first, -1);
    // The typed letter took the selection's place in one step: one undo brings both back.
    w.undo();
    EXPECT_EQ(w.textoVisivel(), antes);
}

// Every way of selecting from 5 characters before a landscape section into 3 characters of it
// (Shift and the arrow keys, a drag with the mouse, Shift and a click, a drag after a double or a
// triple click, Shift and the keys from the section's last cell) gives the keys' selection,
// not the section whole; every way of replacing it (Delete, Backspace, typing, Enter, Ctrl+X,
// Ctrl+V) replaces exactly it, the section staying on its page; one undo brings everything back.
TEST(PaginasDeSecoes, CadaModoDeSelecionarESubstituirAtravesDaBordaDaSecao)
{
    QFile arquivo(QStringLiteral(VELMORA_TEST_DATA_DIR "/docx/secao_em_paisagem_libreoffice.docx"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray docx = arquivo.readAll();
    enum class Modo { Teclas, Arrasto, ShiftClique, DuploCliqueEArrasto, TriploCliqueEArrasto, TeclasDeUmaCelula };
    // A press soon after a double click is a triple click: "soon" made long enough for a busy machine.
    const int intervalo = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(3600 * 1000);
    const auto restaurar = qScopeGuard([intervalo] { QGuiApplication::styleHints()->setMouseDoubleClickInterval(intervalo); });
    struct Substituicao {
        const char *nome;
        std::function<void(TWPRichText &)> fazer;
        QString posto;
    };
    // clang-format off
    const Substituicao substituicoes[] = {
        {"Delete",    [](TWPRichText &w) { QTest::keyClick(&w, Qt::Key_Delete); },                    QString()},
        {"Backspace", [](TWPRichText &w) { QTest::keyClick(&w, Qt::Key_Backspace); },                 QString()},
        {"digitar",   [](TWPRichText &w) { QTest::keyClick(&w, Qt::Key_X); },                         QStringLiteral("x")},
        {"Enter",     [](TWPRichText &w) { QTest::keyClick(&w, Qt::Key_Return); },                    QStringLiteral("\n")},
        {"Ctrl+X",    [](TWPRichText &w) { QTest::keyClick(&w, Qt::Key_X, Qt::ControlModifier); },    QString()},
        {"Ctrl+V",    [](TWPRichText &w) {
                          QGuiApplication::clipboard()->setText(QStringLiteral("colado"));
                          QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier); },                     QStringLiteral("colado")},
    };
    // clang-format on
    for (const Modo modo :
         {Modo::Teclas, Modo::Arrasto, Modo::ShiftClique, Modo::DuploCliqueEArrasto, Modo::TriploCliqueEArrasto, Modo::TeclasDeUmaCelula}) {
        for (const Substituicao &s : substituicoes) {
            SCOPED_TRACE(std::string(modo == Modo::Teclas                     ? "teclas"
                                         : modo == Modo::Arrasto              ? "arrasto"
                                         : modo == Modo::ShiftClique          ? "Shift+clique"
                                         : modo == Modo::DuploCliqueEArrasto  ? "duplo clique e arrasto"
                                         : modo == Modo::TriploCliqueEArrasto ? "triplo clique e arrasto"
                                                                              : "teclas de uma célula")
                         + ", " + s.nome);
            TWPRichText w;
            w.resize(1000, 800);
            w.show();
            ASSERT_TRUE(w.carregarDocx(docx));
            w.setFocus();
            QApplication::processEvents();
            QTextDocument *doc = w.document();
            ASSERT_EQ(SecoesDoDocumento::secoes(doc).size(), 1);
            const QString antes = w.textoVisivel();
            const int paginas = w.numeroDePaginas();
            const QTextBlock exame = doc->findBlock(doc->find(QStringLiteral("Exame realizado")).position());
            const QTextBlock titulo = doc->findBlock(SecoesDoDocumento::secoes(doc).front()->firstPosition());
            ASSERT_EQ(titulo.text(), QStringLiteral("Tabela de medidas"));
            // A double click selects the word "convexo", a triple click its paragraph: the drag goes
            // on from the start of either.
            const int convexo = exame.position() + int(exame.text().indexOf(QStringLiteral("convexo")));
            const int ancora = modo == Modo::DuploCliqueEArrasto ? convexo
                : modo == Modo::TriploCliqueEArrasto             ? exame.position()
                                                                 : exame.position() + exame.length() - 1 - 5;
            const int fim = titulo.position() + 3;
            if (modo == Modo::TeclasDeUmaCelula) {
                // From the section's last cell, Shift and Down twice: to the paragraph after the
                // table, then into the body's next paragraph. The selection is the table's last row
                // (the keys crossed its cells), the text after the table and the body's through the
                // point; the other rows stay, and so does the empty paragraph a table needs after it,
                // the joined one in the body.
                const QTextBlock ultimaCelula = doc->findBlock(doc->find(QStringLiteral("Doppler")).position()).next();
                ASSERT_EQ(ultimaCelula.text(), QStringLiteral("Normal"));
                QTextCursor c(ultimaCelula);
                c.movePosition(QTextCursor::EndOfBlock);
                w.setTextCursor(c);
                QTest::keyClick(&w, Qt::Key_Down, Qt::ShiftModifier);
                QTest::keyClick(&w, Qt::Key_Down, Qt::ShiftModifier);
                const QTextBlock conclusao = doc->findBlock(w.selecaoPropria().second);
                ASSERT_EQ(w.selecaoPropria().first, c.position());
                ASSERT_TRUE(conclusao.text().startsWith(QStringLiteral("Conclusão")));
                ASSERT_EQ(doc->frameAt(conclusao.position()), doc->rootFrame());
                const QString textoDaConclusao = conclusao.text();
                const int ponto = w.selecaoPropria().second - conclusao.position();
                QTextTable *tabela = c.currentTable();
                QStringList ultimaLinha;
                for (int k = 0; k < tabela->columns(); ++k)
                    ultimaLinha << tabela->cellAt(tabela->rows() - 1, k).firstCursorPosition().block().text();
                ASSERT_EQ(ultimaLinha.back(), QStringLiteral("Normal"));
                s.fazer(w);
                QString esperado = antes;
                esperado.replace(u'\n' + ultimaLinha.join(u'\n') + QStringLiteral("\nFim da tabela.\n") + textoDaConclusao,
                                 QStringLiteral("\n\n") + s.posto + textoDaConclusao.mid(ponto));
                ASSERT_NE(esperado, antes);
                EXPECT_EQ(w.textoVisivel(), esperado);
                ASSERT_EQ(SecoesDoDocumento::secoes(doc).size(), 1);
                EXPECT_FALSE(doc->find(QStringLiteral("Método")).isNull());
                EXPECT_EQ(w.numeroDePaginas(), paginas);
                w.undo();
                EXPECT_EQ(w.textoVisivel(), antes);
                EXPECT_EQ(SecoesDoDocumento::secoes(doc).size(), 1);
                continue;
            }
            if (modo == Modo::Teclas) {
                QTextCursor c(doc);
                c.setPosition(ancora);
                w.setTextCursor(c);
                for (int i = 0; i < 5 + 1 + 3; ++i)
                    QTest::keyClick(&w, Qt::Key_Right, Qt::ShiftModifier);
            } else if (modo == Modo::Arrasto) {
                const QPoint de = pontoDaPosicao(w, ancora);
                QTest::mousePress(w.viewport(), Qt::LeftButton, Qt::NoModifier, de);
                moverOMouse(w, de + QPoint(20, 0));
                // The end's point taken when the pointer gets there: the view follows the caret.
                const QPoint ate = pontoDaPosicao(w, fim);
                moverOMouse(w, ate);
                QTest::mouseRelease(w.viewport(), Qt::LeftButton, Qt::NoModifier, ate);
            } else if (modo == Modo::DuploCliqueEArrasto || modo == Modo::TriploCliqueEArrasto) {
                const QPoint de = pontoDaPosicao(w, convexo + 2);
                QTest::mouseClick(w.viewport(), Qt::LeftButton, Qt::NoModifier, de);
                QMouseEvent duplo(QEvent::MouseButtonDblClick, de, w.viewport()->mapToGlobal(de), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(w.viewport(), &duplo);
                ASSERT_EQ(w.textCursor().selectedText(), QStringLiteral("convexo"));
                if (modo == Modo::TriploCliqueEArrasto) {
                    QTest::mouseRelease(w.viewport(), Qt::LeftButton, Qt::NoModifier, de);
                    QTest::mousePress(w.viewport(), Qt::LeftButton, Qt::NoModifier, de);
                    // The paragraph alone: its mark is the section's edge.
                    ASSERT_EQ(w.selecaoPropria().first, -1);
                    ASSERT_EQ(w.textCursor().selectedText(), exame.text());
                }
                const QPoint ate = pontoDaPosicao(w, fim);
                QMouseEvent mover(QEvent::MouseMove, ate, w.viewport()->mapToGlobal(ate), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(w.viewport(), &mover);
                QTest::mouseRelease(w.viewport(), Qt::LeftButton, Qt::NoModifier, ate);
            } else {
                QTextCursor c(doc);
                c.setPosition(ancora);
                w.setTextCursor(c);
                QTest::mouseClick(w.viewport(), Qt::LeftButton, Qt::ShiftModifier, pontoDaPosicao(w, fim));
            }
            // A drag after a double click goes on by words ("Tabela"), after a triple click by
            // paragraphs (the title, whose mark is its table's first cell).
            const int noTitulo = modo == Modo::DuploCliqueEArrasto ? 6 : modo == Modo::TriploCliqueEArrasto ? titulo.length() - 1 : 3;
            ASSERT_EQ(w.selecaoPropria(), std::make_pair(ancora, titulo.position() + noTitulo));
            const QString textoDoExame = exame.text(), textoDoTitulo = titulo.text();
            s.fazer(w);
            QString esperado = antes;
            esperado.replace(textoDoExame + u'\n' + textoDoTitulo,
                             textoDoExame.left(ancora - exame.position()) + s.posto + textoDoTitulo.mid(noTitulo));
            ASSERT_NE(esperado, antes);
            EXPECT_EQ(w.textoVisivel(), esperado);
            ASSERT_EQ(SecoesDoDocumento::secoes(doc).size(), 1);
            EXPECT_FALSE(doc->find(QStringLiteral("Método")).isNull());
            EXPECT_EQ(w.numeroDePaginas(), paginas);
            w.undo();
            EXPECT_EQ(w.textoVisivel(), antes);
            EXPECT_EQ(SecoesDoDocumento::secoes(doc).size(), 1);
        }
    }
}

namespace {

// The reports of every kind of section's edge the tests below go over.
const QStringList kLaudosComSecoes[] = {
    {"PP", "S:PP", "PP"}, // paragraphs on both sides of both edges
    {"PP", "S:TP", "PP"}, // a section that opens with a table
    {"PP", "S:PT", "PP"}, // one that ends with a table
    {"S:PP", "PP"}, // a report that opens with a section
    {"PP", "S:P", "C:P", "PP"}, // two sections of other pages in a row
    {"PT", "S:PP", "TP"}, // tables of the body right before and after a section
    {"PP", "S:PT", "TP"}, // a section's table, then one of the body
};

// The frame of the text a position lies in: the body's or a section's (a cell's is its table's).
const QTextFrame *quadroDoTexto(const QTextDocument *doc, int posicao)
{
    const QTextFrame *quadro = doc->frameAt(posicao);
    while (quadro != doc->rootFrame() && !SecoesDoDocumento::ehSecao(quadro))
        quadro = quadro->parentFrame();
    return quadro;
}

// Each paragraph or cell with text next to a section's edge (the one with text before or after it
// lies in another frame), with the positions in those neighbours the tests select to.
QList<std::pair<QTextBlock, QList<int>>> blocosJuntoABorda(const QTextDocument *doc)
{
    QList<QTextBlock> comTexto;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (!b.text().isEmpty())
            comTexto.append(b);
    QList<std::pair<QTextBlock, QList<int>>> blocos;
    for (qsizetype i = 0; i < comTexto.size(); ++i) {
        QList<int> alvos;
        for (const qsizetype j : {i - 1, i + 1})
            if (j >= 0 && j < comTexto.size() && quadroDoTexto(doc, comTexto[j].position()) != quadroDoTexto(doc, comTexto[i].position()))
                alvos.append(comTexto[j].position() + comTexto[j].length() / 2);
        if (!alvos.isEmpty())
            blocos.append({comTexto[i], alvos});
    }
    return blocos;
}

// From the caret at `ancora`, Shift and the arrows until the selection's moving end is `posicao`
// (Shift and Left or Right do not leave a table's first or last cell: Up or Down do). False when
// the keys cannot end there: QTextEdit's own selection, within one frame, does not end inside a
// table it does not begin in.
bool selecionarComAsTeclas(TWPRichText &w, int ancora, int posicao)
{
    QTextCursor c(w.document());
    c.setPosition(ancora);
    w.setTextCursor(c);
    const auto ponta = [&w] { return w.selecaoPropria().first >= 0 ? w.selecaoPropria().second : w.textCursor().position(); };
    for (int passos = 0; ponta() != posicao && passos < 1000; ++passos) {
        const int antes = ponta();
        QTest::keyClick(&w, antes < posicao ? Qt::Key_Right : Qt::Key_Left, Qt::ShiftModifier);
        if (ponta() == antes)
            QTest::keyClick(&w, antes < posicao ? Qt::Key_Down : Qt::Key_Up, Qt::ShiftModifier);
    }
    return ponta() == posicao;
}

} // namespace

// What replaces a selection across a section's edge: a character an input method commits (a dead
// key's "é"), Tab, Delete and Backspace take its place as a typed character does, the caret where it
// began, in one undo step; over selections made with the keys from each paragraph and cell next to
// each kind of section's edge into the text across it, and with Shift and Down from each such cell.
TEST(PaginasDeSecoes, CadaTeclaSubstituiASelecaoAtravesDaBordaComoADigitada)
{
    struct Substituicao {
        const char *nome;
        std::function<void(TWPRichText &)> fazer;
        QString posto;
        int passos; // the undo steps that bring the report back
    };
    const auto confirmar = [](TWPRichText &w) {
        QInputMethodEvent e;
        e.setCommitString(QStringLiteral("é"));
        QApplication::sendEvent(&w, &e);
    };
    const Substituicao substituicoes[] = {
        {"Delete", [](TWPRichText &w) { QTest::keyClick(&w, Qt::Key_Delete); }, QString(), 1},
        {"Backspace", [](TWPRichText &w) { QTest::keyClick(&w, Qt::Key_Backspace); }, QString(), 1},
        {"Tab", [](TWPRichText &w) { QTest::keyClick(&w, Qt::Key_Tab); }, QStringLiteral("\t"), 1},
        {"método de entrada", confirmar, QStringLiteral("é"), 1},
        // The accent shown first, as the input method composes: the selection goes then, and the
        // letter comes in its place, in the same step (typing that began over it).
        {"método de entrada, composto",
         [confirmar](TWPRichText &w) {
             QInputMethodEvent composto(QStringLiteral("´"), {});
             QApplication::sendEvent(&w, &composto);
             confirmar(w);
         },
         QStringLiteral("é"), 1},
    };
    for (const QStringList &partes : kLaudosComSecoes) {
        const QString rtf = laudoComSecoes(partes);
        const std::unique_ptr<TWPRichText> modelo = abrirLaudo(rtf);
        const QTextDocument *doc = modelo->document();
        // Each selection: its name, and how the keys make it.
        QList<std::pair<std::string, std::function<void(TWPRichText &)>>> selecoes;
        for (const auto &[bloco, alvos] : blocosJuntoABorda(doc)) {
            const int de = bloco.position() + 3;
            for (const int alvo : alvos)
                selecoes.append({bloco.text().toStdString() + " até " + std::to_string(alvo),
                                 [de, alvo](TWPRichText &w) { ASSERT_TRUE(selecionarComAsTeclas(w, de, alvo)); }});
            if (!QTextCursor(bloco).currentTable())
                continue;
            for (const QKeyCombination tecla : {Qt::ShiftModifier | Qt::Key_Down, Qt::ShiftModifier | Qt::Key_Up})
                selecoes.append({bloco.text().toStdString() + (tecla.key() == Qt::Key_Down ? " Shift+Down" : " Shift+Up"),
                                 [fim = bloco.position() + bloco.length() - 1, tecla](TWPRichText &w) {
                                     QTextCursor c(w.document());
                                     c.setPosition(fim);
                                     w.setTextCursor(c);
                                     // Down (or Up) until the selection crosses the edge.
                                     for (int i = 0; i < 4 && w.selecaoPropria().first < 0; ++i)
                                         QTest::keyClick(&w, tecla.key(), tecla.keyboardModifiers());
                                 }});
        }
        for (const auto &[nome, selecionar] : selecoes) {
            SCOPED_TRACE(partes.join(u' ').toStdString() + ", " + nome);
            // What a typed character leaves: the mark stands for what each key puts in its place.
            const std::unique_ptr<TWPRichText> digitado = abrirLaudo(rtf);
            const QString antes = digitado->textoVisivel();
            selecionar(*digitado);
            if (digitado->selecaoPropria().first < 0)
                continue; // Up from a cell that stays within its frame
            QTest::keyClick(digitado.get(), Qt::Key_NumberSign);
            const QString comMarca = digitado->textoVisivel();
            ASSERT_EQ(comMarca.count(u'#'), 1);
            // Something goes: at least the break at the edge, unless it lies between the empty
            // paragraph a section's table ends with and the one before a table of the body, which
            // both stay (the mark alone in one of them, beside the other).
            static const QRegularExpression kEntreVazios(QStringLiteral("\n\n#\n|\n#\n\n"));
            if (!comMarca.contains(kEntreVazios)) {
                EXPECT_NE(QString(comMarca).remove(u'#'), antes) << "nada selecionado saiu";
            }
            for (const Substituicao &s : substituicoes) {
                SCOPED_TRACE(s.nome);
                const std::unique_ptr<TWPRichText> w = abrirLaudo(rtf);
                const SoEdicoesNoHistorico guarda(*w, [](const QString &falha) { ADD_FAILURE() << falha.toStdString(); });
                selecionar(*w);
                s.fazer(*w);
                // (Where the mark alone filled a paragraph that a table's rows leave with no place
                // on a page, such as the first of a section before its table, Delete leaves it
                // empty and unseen.)
                const auto semLinhasVazias = [](const QString &texto) { return texto.split(u'\n', Qt::SkipEmptyParts).join(u'\n'); };
                if (s.posto.isEmpty())
                    EXPECT_EQ(semLinhasVazias(w->textoVisivel()), semLinhasVazias(QString(comMarca).remove(u'#')));
                else
                    EXPECT_EQ(w->textoVisivel(), QString(comMarca).replace(u'#', s.posto));
                EXPECT_EQ(SecoesDoDocumento::secoes(w->document()).size(), SecoesDoDocumento::secoes(digitado->document()).size());
                for (int i = 0; i < s.passos; ++i)
                    w->undo();
                EXPECT_EQ(w->textoVisivel(), antes);
            }
        }
    }
}
