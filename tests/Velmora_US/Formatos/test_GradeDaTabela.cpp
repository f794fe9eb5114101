// The check of a table's grid (GradeDaTabela::defeito), read from the cells' marks and compared with
// the grid the text document keeps, on grids broken each in one way, as edits once broke them; and
// the writers and the walks of frames and cells (PercursoDoQuadro::dentroDe) on a table whose grid
// has a hole, in a section lying down: they end within what they walk (without the bound, the
// walk of the cell no mark begins went on past the document's end until the memory was gone).

#include "DocxWriter.h"
#include "EsperaDeTeste.h"
#include "GradeDaTabela.h"
#include "ModeloDePagina.h"
#include "PercursoDoQuadro.h"
#include "RtfComum.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "SecoesDoDocumento.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdio>
#include <functional>

namespace {

// Sets the spans of the cell at (linha, coluna) by its mark, as a paragraph's mark set whole once
// did: the grid the text document keeps is not made again.
void extensaoPelaMarca(QTextTable *t, int linha, int coluna, int linhas, int colunas)
{
    QTextCursor c(t->document());
    c.setPosition(t->cellAt(linha, coluna).firstPosition());
    QTextCharFormat f = c.blockCharFormat();
    f.setTableCellRowSpan(linhas);
    f.setTableCellColumnSpan(colunas);
    c.setBlockCharFormat(f);
}

// A table of two rows of two cells whose first row was merged, then its merged cell given one
// column by its mark, and a row added at the end: the cells make three rows, the last with one
// cell, and a place of the grid no cell covers.
void abrirLacuna(QTextTable *t)
{
    t->mergeCells(0, 0, 1, 2);
    extensaoPelaMarca(t, 0, 0, 1, 1);
    t->insertRows(t->rows(), 1);
}

struct Quebra {
    const char *nome;
    std::function<void(QTextTable *)> quebrar;
    const char *defeito; // part of what the check tells
    int linhas = 2; // the table's rows, of two cells each
};

const Quebra kQuebras[] = {
    {"uma lacuna", abrirLacuna, "nenhuma célula cobre a linha 2, coluna 1"},
    {"duas células no mesmo lugar",
     [](QTextTable *t) {
         extensaoPelaMarca(t, 0, 1, 2, 1);
         extensaoPelaMarca(t, 1, 0, 1, 2);
     },
     "cobrem ambas a linha 1, coluna 1"},
    {"uma extensão além da última coluna", [](QTextTable *t) { extensaoPelaMarca(t, 1, 1, 1, 2); }, "além das 2 da tabela"},
    {"mais linhas repetidas que linhas",
     [](QTextTable *t) {
         QTextTableFormat f = t->format();
         f.setHeaderRowCount(3);
         t->setFormat(f);
     },
     "3 linhas repetidas"},
    // The text document's own removal of a merged cell's column in a table of one row: the cell
    // loses its span, the table a column, and the grid kept is the old one.
    {"a grade guardada de antes",
     [](QTextTable *t) {
         t->mergeCells(0, 0, 1, 2);
         t->removeColumns(0, 1);
     },
     "a grade guardada tem 1 linhas e 2 colunas", 1},
};

} // namespace

TEST(GradeDaTabela, CadaDefeitoDaGradeEDito)
{
    for (const Quebra &q : kQuebras) {
        QTextDocument doc;
        QTextCursor c(&doc);
        c.insertText(QStringLiteral("antes"));
        QTextTable *t = c.insertTable(q.linhas, 2);
        EXPECT_EQ(GradeDaTabela::defeitoNoDocumento(&doc), QString()) << q.nome;
        q.quebrar(t);
        const QString defeito = GradeDaTabela::defeitoNoDocumento(&doc);
        EXPECT_TRUE(defeito.contains(QString::fromUtf8(q.defeito))) << q.nome << ": " << defeito.toStdString();
        // Back to the sound table before anything lays it out.
        while (doc.isUndoAvailable())
            doc.undo();
        EXPECT_EQ(GradeDaTabela::defeitoNoDocumento(&doc), QString()) << q.nome << " desfeito";
    }
}

// Tables as the readers make them, with merged cells, rows repeated at the top and a table in a
// cell, are sound; and so after the removals GradeDaTabela makes through them.
TEST(GradeDaTabela, TabelasLidasERemocoesDeixamAGradeSa)
{
    const QString rtf = QStringLiteral(
        "{\\rtf1\\ansi \\pard Antes\\par"
        "\\trowd\\trhdr\\clmgf\\cellx3000\\clmrg\\cellx6000\\cellx9000\\pard\\intbl A\\cell\\pard\\intbl \\cell\\pard\\intbl C\\cell\\row"
        "\\trowd\\trhdr\\clvmgf\\cellx3000\\cellx6000\\clvmgf\\cellx9000\\pard\\intbl D\\cell\\pard\\intbl E\\cell\\pard\\intbl F\\cell\\row"
        "\\trowd\\clvmrg\\cellx3000\\cellx6000\\clvmrg\\cellx9000\\pard\\intbl \\cell\\pard\\intbl H\\cell\\pard\\intbl \\cell\\row"
        "\\trowd\\cellx3000\\cellx6000\\cellx9000\\pard\\intbl J\\cell\\pard\\intbl K\\cell\\pard\\intbl L\\cell\\row"
        "\\pard Depois\\par}");
    // Each removal from the table as read: rows or columns, from where, how many; the rows and
    // columns and the rows repeated at the top left.
    struct Remocao {
        bool linhas;
        int de, quantas;
        int linhasFicam, colunasFicam, repetidasFicam;
    };
    const Remocao kRemocoes[] = {
        {true, 0, 1, 3, 3, 1},  {true, 1, 1, 3, 3, 1},  {true, 1, 2, 2, 3, 1},  {true, 2, 1, 3, 3, 2},  {true, 0, 3, 1, 3, 0},  {true, 2, 2, 2, 3, 2},
        {false, 0, 1, 4, 2, 2}, {false, 1, 1, 4, 2, 2}, {false, 1, 2, 4, 1, 2}, {false, 2, 1, 4, 2, 2}, {false, 0, 2, 4, 1, 2},
    };
    for (const Remocao &r : kRemocoes) {
        QTextDocument doc;
        ASSERT_TRUE(RtfReader().ler(rtf, &doc));
        QTextTable *t = nullptr;
        for (QTextBlock b = doc.begin(); b.isValid() && !t; b = b.next())
            t = QTextCursor(b).currentTable();
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(GradeDaTabela::defeito(t), QString());
        ASSERT_EQ(t->cellAt(0, 0).columnSpan(), 2);
        ASSERT_EQ(t->cellAt(1, 0).rowSpan(), 2);
        ASSERT_EQ(t->format().headerRowCount(), 2);
        const QString caso = QStringLiteral("%1 %2 a partir de %3").arg(r.quantas).arg(r.linhas ? "linhas" : "colunas").arg(r.de);
        if (r.linhas)
            GradeDaTabela::removerLinhas(t, r.de, r.quantas);
        else
            GradeDaTabela::removerColunas(t, r.de, r.quantas);
        EXPECT_EQ(GradeDaTabela::defeito(t), QString()) << caso.toStdString();
        EXPECT_EQ(t->rows(), r.linhasFicam) << caso.toStdString();
        EXPECT_EQ(t->columns(), r.colunasFicam) << caso.toStdString();
        EXPECT_EQ(t->format().headerRowCount(), r.repetidasFicam) << caso.toStdString();
        // The text of the cells that stay is all there: the removal took cells, not text around them.
        EXPECT_TRUE(doc.toPlainText().contains(u"Antes") && doc.toPlainText().contains(u"Depois")) << caso.toStdString();
    }
}

// Rows removed where every cell they hold reaches past them (no cell goes with them): the text
// document keeps the grid it had, which only a cell added or removed makes again; the grid must be
// the one the cells make.
TEST(GradeDaTabela, LinhasRemovidasSemCelulaQueVaRefazemAGrade)
{
    const QString rtf = QStringLiteral("{\\rtf1\\ansi \\pard Antes\\par"
                                       "\\trowd\\cellx3000\\cellx6000\\pard\\intbl A\\cell\\pard\\intbl B\\cell\\row"
                                       "\\trowd\\clvmgf\\cellx3000\\clvmgf\\cellx6000\\pard\\intbl C\\cell\\pard\\intbl D\\cell\\row"
                                       "\\trowd\\clvmrg\\cellx3000\\clvmrg\\cellx6000\\pard\\intbl \\cell\\pard\\intbl \\cell\\row"
                                       "\\trowd\\clvmrg\\cellx3000\\clvmrg\\cellx6000\\pard\\intbl \\cell\\pard\\intbl \\cell\\row"
                                       "\\trowd\\cellx3000\\cellx6000\\pard\\intbl E\\cell\\pard\\intbl F\\cell\\row"
                                       "\\pard Depois\\par}");
    // From where, how many; the rows left.
    const std::pair<int, int> kRemocoes[] = {{2, 1}, {3, 1}, {2, 2}};
    for (const auto &[de, quantas] : kRemocoes) {
        QTextDocument doc;
        ASSERT_TRUE(RtfReader().ler(rtf, &doc));
        QTextTable *t = nullptr;
        for (QTextBlock b = doc.begin(); b.isValid() && !t; b = b.next())
            t = QTextCursor(b).currentTable();
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->cellAt(1, 0).rowSpan(), 3);
        GradeDaTabela::removerLinhas(t, de, quantas);
        const std::string caso = std::to_string(quantas) + " linha(s) a partir de " + std::to_string(de);
        EXPECT_EQ(GradeDaTabela::defeito(t), QString()) << caso;
        EXPECT_EQ(t->rows(), 5 - quantas) << caso;
        EXPECT_EQ(t->cellAt(1, 0).rowSpan(), 3 - quantas) << caso;
        EXPECT_EQ(t->cellAt(t->rows() - 1, 1).firstCursorPosition().block().text(), QStringLiteral("F")) << caso;
    }
}

namespace {

// A table of two rows of two cells in a section lying down between two upright ones.
const char kSecaoComTabela[] = "{\\rtf1\\ansi\\paperw11906\\paperh16838 \\sectd\\pgwsxn11906\\pghsxn16838 \\pard Antes\\par"
                               "\\sect\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906 \\pard Deitada\\par"
                               "\\trowd\\cellx4000\\cellx8000\\pard\\intbl A\\cell\\pard\\intbl B\\cell\\row"
                               "\\trowd\\cellx4000\\cellx8000\\pard\\intbl C\\cell\\pard\\intbl D\\cell\\row"
                               "\\pard Depois da tabela\\par\\sect\\sectd\\pgwsxn11906\\pghsxn16838 \\pard Fim\\par}";

} // namespace

// Run in a child process by the test below (VELMORA_AUXILIAR_GRADE set): the writers and the walks
// over the document with the hole, under a limit of memory; "feito" and the sizes written when they
// all ended.
TEST(GradeDaTabela, ProcessoAuxiliarDaLacuna)
{
    if (qEnvironmentVariableIsEmpty("VELMORA_AUXILIAR_GRADE"))
        GTEST_SKIP() << "só roda como processo auxiliar";
    const rlimit limite{rlim_t(2) << 30, rlim_t(2) << 30};
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limite), 0);
    QTextDocument doc;
    ASSERT_TRUE(RtfReader().ler(QString::fromLatin1(kSecaoComTabela), &doc));
    QTextTable *t = nullptr;
    for (QTextBlock b = doc.begin(); b.isValid() && !t; b = b.next())
        t = QTextCursor(b).currentTable();
    ASSERT_NE(t, nullptr);
    abrirLacuna(t);
    ASSERT_TRUE(GradeDaTabela::defeito(t).contains(u"nenhuma célula cobre")) << GradeDaTabela::defeito(t).toStdString();
    // Every place of the grid walked as the writers walk a cell's paragraphs and frames, the place
    // no cell covers too (the text document gives it a cell that begins past the document's end).
    qlonglong passos = 0;
    for (int r = 0; r < t->rows(); ++r)
        for (int c = 0; c < t->columns(); ++c) {
            const QTextTableCell celula = t->cellAt(r, c);
            RtfComum::paragrafoAntesDaTabelaNaCelula(celula);
            QList<QTextBlock> partes;
            for (auto it = celula.begin(); PercursoDoQuadro::dentroDe(it, celula.lastPosition()); ++it)
                partes.append(it.currentBlock());
            passos += partes.size();
        }
    const QByteArray rtf = RtfWriter().escrever(&doc);
    const QByteArray docx = DocxWriter().escrever(&doc, ModeloDePagina());
    const qsizetype secoes = SecoesDoDocumento::secoes(&doc).size();
    std::printf("rtf %lld docx %lld secoes %lld passos %lld\nfeito\n", qlonglong(rtf.size()), qlonglong(docx.size()), qlonglong(secoes), passos);
}

TEST(GradeDaTabela, EscritoresEPercursosFicamNaTabelaComLacuna)
{
    QProcess filho;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("VELMORA_AUXILIAR_GRADE"), QStringLiteral("1"));
    filho.setProcessEnvironment(ambiente);
    filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=GradeDaTabela.ProcessoAuxiliarDaLacuna")});
    ASSERT_TRUE(terminou(filho));
    const QByteArray saida = filho.readAllStandardOutput();
    ASSERT_EQ(filho.exitStatus(), QProcess::NormalExit) << saida.constData();
    ASSERT_TRUE(saida.contains("feito\n")) << saida.constData() << filho.readAllStandardError().right(2000).constData();
    // What was written is as large as the document, not as the memory.
    long long rtf = -1, docx = -1, secoes = -1, passos = -1;
    ASSERT_EQ(std::sscanf(saida.constData() + saida.indexOf("rtf "), "rtf %lld docx %lld secoes %lld passos %lld", &rtf, &docx, &secoes, &passos), 4);
    // Each cell's one paragraph.
    EXPECT_EQ(passos, 5);
    EXPECT_GT(rtf, 0);
    EXPECT_LT(rtf, 64 * 1024);
    EXPECT_GT(docx, 0);
    EXPECT_LT(docx, 64 * 1024);
    EXPECT_EQ(secoes, 1);
}
