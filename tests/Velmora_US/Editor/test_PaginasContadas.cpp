// The page view cuts the document into pages (a walk over the whole laid-out document) once per
// open, once per insertion and once per edit, however many tables the open narrows to the page,
// however long the document an insertion goes into and whatever an edit ends with (the tables
// fitted, the paragraphs spaced): a count per step would make these grow with the square of the
// document, and one per change of an edit doubles what a key costs.

#include "DocxWriter.h"
#include "Editor/EditorDeLaudos.h"
#include "Editor/WPRichText.h"
#include "Formatos/LaudoDeExemplo.h"
#include "ModeloDePagina.h"
#include "PaginasDoDocumento.h"
#include "RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

#include <cstdio>
#include <functional>

#include <gtest/gtest.h>

namespace {

// Each cut of an operation beyond this one is a cut per step.
constexpr int kContagensPorOperacao = 1;
// The repair after a change walks the document's paragraphs once per operation: more walks are
// walks per table narrowed or per step.
constexpr int kRevisoesPorOperacao = 1;

// The right edge of the widest measurement table (eight columns) of the document.
double direitaDaTabelaMaisLarga(TWPRichText &w)
{
    double direita = 0;
    QTextDocument *doc = w.document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (auto *t = qobject_cast<QTextTable *>(doc->frameAt(b.position())); t && t->columns() == 8)
            direita = qMax(direita, doc->documentLayout()->frameBoundingRect(t).right());
    return direita;
}

// The text's right edge on the page, give or take the layout's rounding of the columns.
double direitaDoTexto(const TWPRichText &w)
{
    const ModeloDePagina &p = w.pagina();
    return ModeloDePagina::twipsParaPixels(p.margemEsquerda + p.larguraUtil()) + 2;
}

// A shown editor, its show's own cuts behind it, and the page count it announced last.
struct Editor {
    TWPRichText w;
    int anunciadas = 0;
    Editor()
    {
        anunciadas = w.numeroDePaginas(); // announced as it was built
        QObject::connect(&w, &TWPRichText::paginasMudaram, &w, [this](int, int total) { anunciadas = total; });
        w.resize(900, 700);
        w.show();
        QApplication::processEvents();
    }
    // The cuts `operacao` made, and the walks of the repair after a change it made (the paragraphs
    // it looked at, in walks of the document as it ended).
    int contar(const std::function<void()> &operacao)
    {
        const int antes = w.contagensDePaginas();
        const qint64 revistos = w.paragrafosRevistos();
        operacao();
        revisoes = double(w.paragrafosRevistos() - revistos) / w.document()->blockCount();
        return w.contagensDePaginas() - antes;
    }
    double revisoes = 0;
};

} // namespace

// Opening a report whose every table is narrowed to the page: from an RTF that names its page
// (narrowed as it is read), one that names none (narrowed to the editor's page) and a Word
// document. The pages come out counted and every table within the text.
TEST(PaginasContadas, AberturaComTabelasAEstreitarContaAsPaginasUmaVez)
{
    for (const int tabelas : {10, 50, 200, 400}) {
        // The Word document's tables as wide as in the RTF: read with no page, nothing fitted.
        QTextDocument largas;
        ASSERT_TRUE(RtfReader().ler(laudoComTabelasLargas(tabelas, false), &largas));
        const QByteArray docx = DocxWriter().escrever(&largas, ModeloDePagina());
        const struct {
            const char *nome;
            std::function<bool(TWPRichText &)> abrir;
        } casos[] = {
            {"RTF com página", [&](TWPRichText &w) { return w.carregarRtf(laudoComTabelasLargas(tabelas)); }},
            {"RTF sem página", [&](TWPRichText &w) { return w.carregarRtf(laudoComTabelasLargas(tabelas, false)); }},
            {"DOCX", [&](TWPRichText &w) { return w.carregarDocx(docx); }},
        };
        for (const auto &caso : casos) {
            SCOPED_TRACE(std::string(caso.nome) + ", " + std::to_string(tabelas) + " tabelas");
            Editor e;
            bool ok = false;
            EXPECT_LE(e.contar([&] { ok = caso.abrir(e.w); }), kContagensPorOperacao);
            ASSERT_TRUE(ok);
            std::printf("%s, %d tabelas: %.2f revisões das linhas\n", caso.nome, tabelas, e.revisoes);
            EXPECT_LE(e.revisoes, kRevisoesPorOperacao);
            // The pages the view keeps are the document's as it stands, and announced.
            EXPECT_EQ(e.w.numeroDePaginas(), PaginasDoDocumento(e.w.document(), e.w.pagina()).total());
            EXPECT_GE(e.w.numeroDePaginas(), tabelas / 20);
            EXPECT_EQ(e.anunciadas, e.w.numeroDePaginas());
            EXPECT_LE(direitaDaTabelaMaisLarga(e.w), direitaDoTexto(e.w));
        }
    }
}

// Inserting a report with a table to narrow into documents of 10 to 50 pages, at the caret in
// the middle of them: by RTF text, from a file, as the program's own report and pasted.
TEST(PaginasContadas, InsercaoDeRtfContaAsPaginasUmaVez)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString inserido = laudoComTabelasLargas(1, false);
    const QString arquivo = pasta.filePath(QStringLiteral("frase.rtf"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inserido.toUtf8());
    }
    const struct {
        const char *nome;
        std::function<bool(TWPRichText &)> inserir;
        // Its table narrowed to the page (the program's own report's are laid out by the report).
        bool estreitada = true;
    } casos[] = {
        {"inserirRtf", [&](TWPRichText &w) { return w.inserirRtf(inserido); }},
        {"inserirArquivo", [&](TWPRichText &w) { return w.inserirArquivo(arquivo); }},
        {"inserirLaudoDoPrograma", [&](TWPRichText &w) { return w.inserirLaudoDoPrograma(laudoDeExemplo(4)); }, false},
        {"colar",
         [&](TWPRichText &w) {
             auto *dados = new QMimeData;
             dados->setData(QStringLiteral("text/rtf"), inserido.toUtf8());
             QApplication::clipboard()->setMimeData(dados);
             w.paste();
             return true;
         }},
    };
    for (const int paginas : {10, 30, 50}) {
        // Sample reports of about 16 paragraphs a page.
        const QString documento = laudoDeExemplo(16 * paginas);
        for (const auto &caso : casos) {
            SCOPED_TRACE(std::string(caso.nome) + ", " + std::to_string(paginas) + " páginas");
            Editor e;
            ASSERT_TRUE(e.w.carregarRtf(documento));
            const int antes = e.w.numeroDePaginas();
            ASSERT_GE(antes, paginas * 9 / 10);
            QTextCursor meio(e.w.document()->findBlockByNumber(e.w.document()->blockCount() / 2));
            e.w.setTextCursor(meio);
            bool ok = false;
            EXPECT_LE(e.contar([&] { ok = caso.inserir(e.w); }), kContagensPorOperacao);
            ASSERT_TRUE(ok);
            EXPECT_LE(e.revisoes, kRevisoesPorOperacao);
            EXPECT_EQ(e.w.numeroDePaginas(), PaginasDoDocumento(e.w.document(), e.w.pagina()).total());
            EXPECT_GE(e.w.numeroDePaginas(), antes);
            // The view still goes to the caret.
            EXPECT_TRUE(e.w.viewport()->rect().intersects(e.w.retanguloDoCursor()));
            EXPECT_EQ(e.anunciadas, e.w.numeroDePaginas());
            if (caso.estreitada)
                EXPECT_LE(direitaDaTabelaMaisLarga(e.w), direitaDoTexto(e.w));
        }
    }
}

// The physician's edits in a report of tables to narrow, each of which ends with its tables fitted
// to their room and its paragraphs spaced: a letter and Enter at the end and in a cell, a paste, and
// the table menu's column put in (which leaves the table wider than the page: fitted within the
// edit) and taken out, row put in and cells merged. Each cuts the pages once, the text document
// lays the table menu's command out once, and the view still shows the caret, the pages counted
// and announced.
TEST(PaginasContadas, EdicaoContaAsPaginasUmaVez)
{
    TEditorDeLaudos editor;
    editor.resize(1000, 760);
    editor.show();
    TWPRichText &w = *editor.WPRichText1;
    int anunciadas = 0;
    QObject::connect(&w, &TWPRichText::paginasMudaram, &w, [&](int, int total) { anunciadas = total; });
    ASSERT_TRUE(w.carregarRtf(laudoComTabelasLargas(40)));
    w.setFocus();
    QApplication::processEvents();
    // The text document lays out what each change of the edit changed as that change ends.
    int layouts = 0;
    QObject::connect(w.document()->documentLayout(), &QAbstractTextDocumentLayout::update, &w, [&] { ++layouts; });
    const auto naTabela = [&](int indice, int linha, int coluna) {
        int vistas = 0;
        for (QTextBlock b = w.document()->begin(); b.isValid(); b = b.next())
            if (QTextTable *t = QTextCursor(b).currentTable(); t && t->cellAt(b.position()) == t->cellAt(0, 0) && vistas++ == indice) {
                w.setTextCursor(t->cellAt(linha, coluna).firstCursorPosition());
                return t;
            }
        return static_cast<QTextTable *>(nullptr);
    };
    const auto noFim = [&] { w.moveCursor(QTextCursor::End); };
    const struct {
        const char *nome;
        std::function<void()> antes, edicao;
        // Laid out once by the text document (the keys', which the spacing after them may lay out
        // again, are held to their cut).
        bool umLayout = false;
    } casos[] = {
        {"letra no fim", noFim, [&] { QTest::keyClick(&w, Qt::Key_A); }},
        {"Enter no fim", noFim, [&] { QTest::keyClick(&w, Qt::Key_Return); }},
        {"letra numa célula", [&] { naTabela(20, 1, 3); }, [&] { QTest::keyClick(&w, Qt::Key_B); }},
        {"Enter numa célula", [&] { naTabela(20, 1, 3); }, [&] { QTest::keyClick(&w, Qt::Key_Return); }},
        {"colagem",
         [&] {
             auto *dados = new QMimeData;
             dados->setData(QStringLiteral("text/rtf"), QByteArrayLiteral("{\\rtf1\\ansi Colado\\par Mais\\par}"));
             QApplication::clipboard()->setMimeData(dados);
             noFim();
         },
         [&] { QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier); }},
        {"coluna posta", [&] { naTabela(10, 0, 2); }, [&] { editor.inserirColuna(true); }, true},
        {"coluna excluída", [&] { naTabela(10, 0, 2); }, [&] { editor.excluirColunas(); }, true},
        {"linha posta", [&] { naTabela(30, 1, 0); }, [&] { editor.inserirLinha(true); }, true},
        {"células mescladas",
         [&] {
             QTextTable *t = naTabela(5, 0, 0);
             QTextCursor c = t->cellAt(0, 0).firstCursorPosition();
             c.setPosition(t->cellAt(0, 1).firstPosition(), QTextCursor::KeepAnchor);
             w.setTextCursor(c);
         },
         [&] { editor.mesclarCelulas(); }, true},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        caso.antes();
        QApplication::processEvents();
        const int desfazer = w.document()->availableUndoSteps();
        const int antes = w.contagensDePaginas();
        layouts = 0;
        caso.edicao();
        const int contagens = w.contagensDePaginas() - antes;
        std::printf("%s: %d contagens de páginas, %d layouts\n", caso.nome, contagens, layouts);
        // The edit was made.
        EXPECT_GT(w.document()->availableUndoSteps(), desfazer);
        EXPECT_EQ(contagens, kContagensPorOperacao);
        if (caso.umLayout)
            EXPECT_EQ(layouts, 1);
        EXPECT_EQ(w.numeroDePaginas(), PaginasDoDocumento(w.document(), w.pagina()).total());
        EXPECT_EQ(anunciadas, w.numeroDePaginas());
        EXPECT_TRUE(w.viewport()->rect().intersects(w.retanguloDoCursor()));
        double direita = 0;
        for (QTextBlock b = w.document()->begin(); b.isValid(); b = b.next())
            if (QTextTable *t = QTextCursor(b).currentTable())
                direita = qMax(direita, w.document()->documentLayout()->frameBoundingRect(t).right());
        EXPECT_LE(direita, direitaDoTexto(w));
    }
}
