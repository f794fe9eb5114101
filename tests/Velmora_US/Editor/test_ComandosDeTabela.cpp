// The table commands of the report editor (rows and columns put in and removed, cells merged, their
// borders) and the removal of a selection across a table's rows, over tables whose first rows
// repeat on each page, with merged cells, in a section lying down: each must leave the table's grid
// sound (GradeDaTabela::defeito: every place covered by one cell, every span inside the grid, the
// rows repeated at the top no more than its rows, the grid the layout reads the one the cells
// make), the view drawn, and one Ctrl+Z giving back exactly the document before it, Ctrl+Y the
// one after. The cases that killed the editor run each in a child process, so that one that does
// is counted and the others still run; so does the sweep of every command at every cell.

#include "AmbienteDeTeste.h"
#include "EsperaDeTeste.h"
#include "Editor/EditorDeLaudos.h"
#include "Editor/WPRichText.h"
#include "GradeDaTabela.h"
#include "HistoricoDoEditor.h"
#include "LaudosComSecoes.h"
#include "RetratoDoDocumento.h"

#include <QAction>
#include <QGuiApplication>
#include <QMimeData>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QTextList>
#include <QTextTable>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <iterator>
#include <string_view>
#include <vector>

namespace {

// A table of `linhas` rows of `colunas` cells ("L1C1", "L1C2", ...) between two paragraphs, its
// first `repetidas` rows repeated on each page; `mescladas` 1 merges the first two cells of its
// second row and the first column's cells of its third and fourth rows (where it has them), 2 (five
// rows or more, three columns or more) the second column's cells of its second to fourth rows, the
// first's of its third and fourth and the third's from its third on: cells that cover rows below
// their own, side by side, at both edges and right of a cell of their row. Lying down, it is in a section of A4 lying down
// between two upright ones.
QString tabelaRtf(int linhas, int colunas, int repetidas, int mescladas, bool deitada)
{
    const bool altas = mescladas == 2 && linhas > 4 && colunas > 2;
    QString t;
    for (int r = 0; r < linhas; ++r) {
        t += QStringLiteral("\\trowd");
        if (r < repetidas)
            t += QStringLiteral("\\trhdr");
        for (int c = 0; c < colunas; ++c) {
            if (mescladas == 1 && r == 1 && colunas > 1 && c < 2)
                t += c == 0 ? QStringLiteral("\\clmgf") : QStringLiteral("\\clmrg");
            if (mescladas == 1 && c == 0 && linhas > 3 && (r == 2 || r == 3))
                t += r == 2 ? QStringLiteral("\\clvmgf") : QStringLiteral("\\clvmrg");
            if (altas && ((c == 0 && (r == 2 || r == 3)) || (c == 1 && r >= 1 && r <= 3) || (c == 2 && r >= 2)))
                t += r == (c == 1 ? 1 : 2) ? QStringLiteral("\\clvmgf") : QStringLiteral("\\clvmrg");
            t += QStringLiteral("\\cellx%1").arg((c + 1) * (9000 / colunas));
        }
        for (int c = 0; c < colunas; ++c)
            t += QStringLiteral("\\pard\\intbl L%1C%2\\cell").arg(r + 1).arg(c + 1);
        t += QStringLiteral("\\row");
    }
    const QString corpo = QStringLiteral("\\pard Antes da tabela\\par") + t + QStringLiteral("\\pard Depois da tabela\\par");
    if (!deitada)
        return QStringLiteral("{\\rtf1\\ansi\\paperw11906\\paperh16838\\margl1134\\margr1134 ") + corpo + u'}';
    return QStringLiteral("{\\rtf1\\ansi\\paperw11906\\paperh16838\\margl1134\\margr1134 \\sectd\\pgwsxn11906\\pghsxn16838 \\pard Inicio\\par"
                          "\\sect\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906 ")
        + corpo + QStringLiteral("\\sect\\sectd\\pgwsxn11906\\pghsxn16838 \\pard Fim\\par}");
}

QTextTable *primeiraTabela(TWPRichText &w)
{
    for (QTextBlock b = w.document()->begin(); b.isValid(); b = b.next())
        if (QTextTable *t = QTextCursor(b).currentTable())
            return t;
    return nullptr;
}

// The editor with a document open, and the acts on it, as the physician makes them.
class Mesa
{
public:
    explicit Mesa(const QString &rtf, const char *docx = nullptr)
    {
        editor.resize(1400, 900);
        editor.show();
        if (docx) {
            QFile arquivo(QStringLiteral(VELMORA_TEST_DATA_DIR "/docx/") + QLatin1String(docx));
            if (!arquivo.open(QIODevice::ReadOnly) || !w.carregarDocx(arquivo.readAll()))
                std::printf("FALHA: %s não abriu\n", docx);
        } else {
            w.carregarRtf(rtf);
        }
        w.setFocus();
        QApplication::processEvents();
    }
    TEditorDeLaudos editor;
    TWPRichText &w = *editor.WPRichText1;

    QTextTable *tabela() { return primeiraTabela(w); }
    // Tells (as the case's failure) where the acts did not do what the case means.
    void conferir(bool certo, const char *oQue)
    {
        if (!certo)
            std::printf("FALHA: %s\n", oQue);
    }
    int inicioDe(const char *texto, int aPartirDe = 0) { return w.document()->find(QLatin1String(texto), aPartirDe).selectionStart(); }
    void clicar(int posicao, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        const QPoint ponto = pontoDaPosicao(w, posicao);
        for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(tipo, ponto, w.viewport()->mapToGlobal(ponto), Qt::LeftButton,
                          tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, m);
            QApplication::sendEvent(w.viewport(), &e);
        }
        QApplication::processEvents();
    }
    void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier, int vezes = 1)
    {
        for (int i = 0; i < vezes; ++i)
            QTest::keyClick(&w, k, m);
        QApplication::processEvents();
    }
    void comando(const char *nome)
    {
        editor.acao(QLatin1String(nome))->trigger();
        QApplication::processEvents();
    }
    // Draws every page of the view (the layout reads the table's grid there).
    void pintar()
    {
        QImage imagem(w.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        for (int i = 0; i < w.numeroDePaginas(); ++i) {
            w.verticalScrollBar()->setValue(int(w.retanguloDaPagina(i).top()) + w.verticalScrollBar()->value());
            w.viewport()->render(&imagem);
        }
    }
};

// A case that killed the editor: its report (RTF, or a DOCX of tests/data/docx) and its acts.
struct Caso {
    const char *nome;
    QString rtf;
    std::function<void(Mesa &)> fazer;
    const char *docx = nullptr;
};

// (a) A table with rows repeated at the top losing rows until fewer are left than repeat.
std::vector<Caso> casosDeLinhasRepetidas()
{
    const QString seis = tabelaRtf(6, 2, 2, false, false), cinco = tabelaRtf(5, 2, 2, false, false);
    return {
        {"Excluir linhas sobre as linhas 1 a 5 de 6, 2 repetidas", seis,
         [](Mesa &m) {
             m.clicar(m.inicioDe("L1C1") + 1);
             m.tecla(Qt::Key_Down, Qt::ShiftModifier, 4);
             m.comando("WPADelRow1");
         }},
        {"Excluir linha cinco vezes na linha do cursor", seis,
         [](Mesa &m) {
             m.clicar(m.inicioDe("L1C1") + 1);
             for (int i = 0; i < 5; ++i)
                 m.comando("WPADelRow1");
         }},
        {"Delete de uma selecao do paragrafo de cima ate a linha 4", cinco,
         [](Mesa &m) {
             m.clicar(m.inicioDe("Antes") + 2);
             m.clicar(m.inicioDe("L4C1") + 2, Qt::ShiftModifier);
             m.tecla(Qt::Key_Delete);
         }},
        {"Ctrl+X de uma selecao do paragrafo de cima ate a linha 4", cinco,
         [](Mesa &m) {
             m.clicar(m.inicioDe("Antes") + 2);
             m.clicar(m.inicioDe("L4C2") + 1, Qt::ShiftModifier);
             m.tecla(Qt::Key_X, Qt::ControlModifier);
         }},
        {"letra sobre uma selecao do paragrafo de cima ate a linha 4", cinco,
         [](Mesa &m) {
             m.clicar(m.inicioDe("Antes") + 2);
             m.clicar(m.inicioDe("L4C1") + 2, Qt::ShiftModifier);
             m.tecla(Qt::Key_A);
         }},
        // The copy of the last two rows of a table whose first three repeat kept three rows
        // repeated: pasted, the table was laid out by a row it did not have.
        {"Ctrl+C das duas ultimas linhas de 6, 3 repetidas, e Ctrl+V depois da tabela", tabelaRtf(6, 2, 3, false, false),
         [](Mesa &m) {
             m.clicar(m.inicioDe("L5C1") + 1);
             m.clicar(m.inicioDe("L6C2") + 2, Qt::ShiftModifier);
             m.tecla(Qt::Key_C, Qt::ControlModifier);
             m.clicar(m.inicioDe("Depois") + 6);
             m.tecla(Qt::Key_V, Qt::ControlModifier);
             m.pintar();
             m.conferir(m.w.document()->toPlainText().count(QStringLiteral("L6C2")) == 2, "as linhas copiadas não foram coladas");
         }},
    };
}

// (b) One row of two cells merged, its column removed, then a column or a row put in.
std::vector<Caso> casosDeCelulaMesclada()
{
    std::vector<Caso> casos;
    for (const char *depois : {"WPAInsColRight1", "WPAInsColLeft1", "WPAInsRowAbove1", "WPAInsRowBelow1"})
        casos.push_back({depois, tabelaRtf(1, 2, 0, false, false), [depois](Mesa &m) {
                             m.clicar(m.inicioDe("L1C1") + 1);
                             m.tecla(Qt::Key_Right, Qt::ShiftModifier, 6);
                             m.comando("WPACombineCells1");
                             m.comando("WPADelCol1");
                             m.comando(depois);
                         }});
    // A table of one column whose cells from the third row on are merged: a column put in at its
    // right went, in the rows that cell covers below its own, before the cell.
    QString coluna = QStringLiteral("{\\rtf1\\ansi \\pard Antes da tabela\\par");
    for (int r = 0; r < 6; ++r)
        coluna += QStringLiteral("\\trowd%1\\cellx4000\\pard\\intbl L%2C1\\cell\\row")
                      .arg(r < 2        ? QString()
                               : r == 2 ? QStringLiteral("\\clvmgf")
                                        : QStringLiteral("\\clvmrg"))
                      .arg(r + 1);
    coluna += QStringLiteral("\\pard Depois da tabela\\par}");
    casos.push_back({"Inserir coluna a direita numa coluna com celulas mescladas ate a ultima linha", coluna, [](Mesa &m) {
                         m.clicar(m.inicioDe("L3C1") + 1);
                         m.comando("WPAInsColRight1");
                         m.conferir(m.tabela() && m.tabela()->columns() == 2 && m.tabela()->cellAt(2, 0).rowSpan() == 4,
                                    "a célula mesclada não ficou na primeira coluna, sobre as quatro linhas");
                     }});
    return casos;
}

// A table whose every cell has borders: a row or a column put in at the table's end, or at its
// start, has them too (the last row's cell of a column put in at the end had none), and so has the
// row Tab adds in the last cell (it had none).
std::vector<Caso> casosDeBordas()
{
    const auto conferir = [](Mesa &m) {
        QTextTable *t = m.tabela();
        for (int r = 0; t && r < t->rows(); ++r)
            for (int c = 0; c < t->columns(); ++c) {
                const QTextTableCellFormat f = t->cellAt(r, c).format().toTableCellFormat();
                m.conferir(f.bottomBorder() > 0 && f.rightBorder() > 0 && f.bottomBorderStyle() == QTextFrameFormat::BorderStyle_Solid,
                           "uma célula nova ficou sem bordas");
            }
    };
    std::vector<Caso> casos;
    QString bordas = QStringLiteral("{\\rtf1\\ansi \\pard Antes da tabela\\par");
    for (int r = 0; r < 2; ++r) {
        bordas += QStringLiteral("\\trowd");
        for (int c = 0; c < 2; ++c)
            bordas += QStringLiteral("\\clbrdrt\\brdrs\\brdrw15\\clbrdrl\\brdrs\\brdrw15\\clbrdrb\\brdrs\\brdrw15\\clbrdrr\\brdrs\\brdrw15\\cellx%1")
                          .arg((c + 1) * 4000);
        bordas += QStringLiteral("\\pard\\intbl L%1C1\\cell\\pard\\intbl L%1C2\\cell\\row").arg(r + 1);
    }
    bordas += QStringLiteral("\\pard Depois da tabela\\par}");
    for (const auto &[comando, texto] :
         {std::pair{"WPAInsColRight1", "L2C2"}, {"WPAInsRowBelow1", "L2C2"}, {"WPAInsColLeft1", "L1C1"}, {"WPAInsRowAbove1", "L1C1"}})
        casos.push_back({comando, bordas, [comando, texto, conferir](Mesa &m) {
                             m.clicar(m.inicioDe(texto) + 1);
                             m.comando(comando);
                             conferir(m);
                         }});
    casos.push_back({"Tab na ultima celula", bordas, [conferir](Mesa &m) {
                         m.clicar(m.inicioDe("L2C2") + 1);
                         m.tecla(Qt::Key_Tab);
                         m.conferir(m.tabela() && m.tabela()->rows() == 3, "o Tab não acrescentou uma linha");
                         conferir(m);
                     }});
    return casos;
}

// (c) A table in a section lying down: a column removed, then its rows edited.
std::vector<Caso> casosNaSecaoDeitada()
{
    const QString rtf = tabelaRtf(3, 3, 0, false, true);
    return {
        {"Excluir coluna e Inserir linha abaixo", rtf,
         [](Mesa &m) {
             m.clicar(m.inicioDe("L2C2") + 1);
             m.comando("WPADelCol1");
             m.comando("WPAInsRowBelow1");
             m.comando("WPAInsRowAbove1");
         }},
        {"Excluir coluna e Excluir linha", rtf,
         [](Mesa &m) {
             m.clicar(m.inicioDe("L1C3") + 1);
             m.comando("WPADelCol1");
             m.comando("WPADelRow1");
             m.comando("WPAInsRowBelow1");
         }},
        {"linhas repetidas, Excluir coluna e linhas", tabelaRtf(12, 3, 2, false, true),
         [](Mesa &m) {
             m.clicar(m.inicioDe("L3C2") + 1);
             m.comando("WPADelCol1");
             m.comando("WPADelRow1");
             m.comando("WPAInsRowAbove1");
             m.comando("WPAInsRowBelow1");
             m.comando("WPADelRow1");
         }},
        {"tabela numa celula, Excluir coluna da celula dela e linhas",
         laudoComSecoes({QStringLiteral("P"), QStringLiteral("S:NP"), QStringLiteral("P")}),
         [](Mesa &m) {
             m.clicar(m.inicioDe("externa") + 1);
             m.comando("WPADelCol1");
             m.comando("WPAInsRowBelow1");
             m.comando("WPADelRow1");
             m.comando("WPAInsRowAbove1");
         }},
        {"tabela numa celula, Excluir coluna dentro dela e linhas",
         laudoComSecoes({QStringLiteral("P"), QStringLiteral("S:NP"), QStringLiteral("P")}),
         [](Mesa &m) {
             m.clicar(m.inicioDe("Interna") + 1);
             m.comando("WPADelCol1");
             m.comando("WPAInsRowBelow1");
             m.comando("WPADelRow1");
             m.comando("WPAInsRowAbove1");
         }},
        {"duas colunas mescladas, Excluir coluna e linhas", tabelaRtf(4, 3, 1, true, true),
         [](Mesa &m) {
             m.clicar(m.inicioDe("L2C1") + 1);
             m.comando("WPADelCol1");
             m.comando("WPAInsRowBelow1");
             m.comando("WPADelRow1");
         }},
    };
}

// (a) on the file it was found in: two tables of 50 rows from LibreOffice, the first with two rows
// repeated at the top, the second with one.
std::vector<Caso> casosDoLibreOffice()
{
    const char *docx = "tabelas_com_linhas_repetidas_libreoffice.docx";
    return {
        {"Excluir linhas sobre 49 das 50 linhas da primeira tabela",
         {},
         [](Mesa &m) {
             m.clicar(m.inicioDe("Medida 1") + 1);
             m.tecla(Qt::Key_Down, Qt::ShiftModifier, 48);
             m.comando("WPADelRow1");
             m.conferir(m.tabela() && m.tabela()->rows() == 1 && m.tabela()->format().headerRowCount() == 0,
                        "a primeira tabela não ficou com a última linha");
         },
         docx},
        {"Delete do paragrafo de cima ate a linha 49 da primeira tabela",
         {},
         [](Mesa &m) {
             m.clicar(m.inicioDe("Tabelas de medidas") + 3);
             m.clicar(m.inicioDe("Linha 49 valor 2") + 2, Qt::ShiftModifier);
             m.tecla(Qt::Key_Delete);
             m.conferir(m.tabela() && m.tabela()->rows() == 1 && m.tabela()->format().headerRowCount() == 0,
                        "a primeira tabela não ficou com a última linha");
         },
         docx},
        {"Excluir linha na primeira linha da segunda tabela, 50 vezes",
         {},
         [](Mesa &m) {
             m.clicar(m.inicioDe("Medida 2", m.inicioDe("Entre as tabelas")) + 1);
             for (int i = 0; i < 50; ++i)
                 m.comando("WPADelRow1");
             m.conferir(m.inicioDe("Linha 50 valor 1", m.inicioDe("Entre as tabelas")) < 0 && m.inicioDe("Linha 50 valor 3") >= 0,
                        "a segunda tabela não se foi");
         },
         docx},
    };
}

std::vector<Caso> casosDoGrupo(int grupo)
{
    return grupo == 0 ? casosDeLinhasRepetidas()
        : grupo == 1  ? casosDeCelulaMesclada()
        : grupo == 2  ? casosNaSecaoDeitada()
        : grupo == 3  ? casosDoLibreOffice()
                      : casosDeBordas();
}

constexpr int kSessoesPorFilho = 10;
constexpr int kAtosPorSessao = 30;
constexpr int kFilhosDasSessoes = 8;
// Sessions of other seeds that found a fault (SessoesQueAcharamFalhasDeixamATabelaSa).
constexpr int kSessoesConhecidas[] = {905, 1699, 2889};

// Added to every session's seed (VELMORA_DESLOCAMENTO_DAS_SEMENTES, 0 when unset), so that other
// sessions run over other reports.
uint32_t deslocamentoDasSementes()
{
    return uint32_t(qEnvironmentVariableIntValue("VELMORA_DESLOCAMENTO_DAS_SEMENTES"));
}

// The tables the sweep goes over: 0 to 3 rows repeated at the top, with merged cells or not, in the
// body or in a section lying down.
struct Mesa5x3 {
    int repetidas;
    int mescladas;
    bool deitada;
};
std::vector<Mesa5x3> mesasDaVarredura()
{
    std::vector<Mesa5x3> r;
    for (int repetidas = 0; repetidas <= 3; ++repetidas)
        for (const int mescladas : {0, 1})
            for (const bool deitada : {false, true})
                r.push_back({repetidas, mescladas, deitada});
    for (const int repetidas : {0, 2})
        for (const bool deitada : {false, true})
            r.push_back({repetidas, 2, deitada});
    return r;
}

// The acts of the sweep at a cell: each table command at the caret, the ones over cells (and a cut
// of them) over the cells from it to the one below and to the right, which may cut through a merged
// cell, and Delete over a selection from the paragraph above the table into it.
enum class Sobre { Cursor, Celulas, DeCima };
struct AtoDeTabela {
    const char *nome;
    Sobre sobre;
};
const AtoDeTabela kAtosDeTabela[] = {
    {"WPAInsRowAbove1", Sobre::Cursor}, {"WPAInsRowBelow1", Sobre::Cursor}, {"WPAInsColLeft1", Sobre::Cursor},  {"WPAInsColRight1", Sobre::Cursor},
    {"WPADelRow1", Sobre::Cursor},      {"WPADelCol1", Sobre::Cursor},      {"WPACellBorders1", Sobre::Cursor}, {"WPACombineCells1", Sobre::Celulas},
    {"WPADelRow1", Sobre::Celulas},     {"WPADelCol1", Sobre::Celulas},     {"Delete", Sobre::DeCima},          {"Ctrl+X", Sobre::Celulas},
};

// Every act of kAtosDeTabela at every cell of the sweep's table `indice`, each from the opened
// document: the grid sound after it, the view drawn, its Ctrl+Z giving back the document before it
// and Ctrl+Y the one after. Prints each failure ("FALHA: ...") and how many probes ran.
void varrer(int indice)
{
    const Mesa5x3 mesa = mesasDaVarredura().at(size_t(indice));
    Mesa m(tabelaRtf(5, 3, mesa.repetidas, mesa.mescladas, mesa.deitada));
    int falhas = 0, sondas = 0;
    QString ato;
    const auto falhar = [&](const QString &o) {
        if (++falhas <= 8)
            std::printf("FALHA: mesa %d (%d repetidas%s%s), %s: %s\n", indice, mesa.repetidas,
                        mesa.mescladas == 2  ? ", altas"
                            : mesa.mescladas ? ", mescladas"
                                             : "",
                        mesa.deitada ? ", deitada" : "", qPrintable(ato), qPrintable(o));
    };
    const SoEdicoesNoHistorico guarda(m.w, falhar);
    const Retrato aberto = retratar(m.w);
    if (const QString d = GradeDaTabela::defeitoNoDocumento(m.w.document()); !d.isEmpty())
        falhar(QStringLiteral("aberta: ") + d);
    QTextTable *t = m.tabela();
    if (!t || t->rows() != 5 || t->columns() != 3 || t->format().headerRowCount() != mesa.repetidas)
        return falhar(QStringLiteral("a tabela não foi lida como escrita"));
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c) {
            t = m.tabela();
            const QTextTableCell celula = t->cellAt(r, c);
            if (celula.row() != r || celula.column() != c)
                continue;
            for (const AtoDeTabela &a : kAtosDeTabela) {
                ato = QStringLiteral("%1 na linha %2, coluna %3").arg(QLatin1String(a.nome)).arg(r).arg(c);
                t = m.tabela();
                const int celulaEm = t->cellAt(r, c).firstPosition();
                if (a.sobre == Sobre::DeCima) {
                    m.clicar(m.inicioDe("Antes") + 3);
                    m.clicar(celulaEm, Qt::ShiftModifier);
                    m.tecla(Qt::Key_Delete);
                } else {
                    QTextCursor cursor(m.w.document());
                    cursor.setPosition(celulaEm);
                    if (a.sobre == Sobre::Celulas) {
                        const QTextTableCell ate = t->cellAt(qMin(r + 1, 4), qMin(c + 1, 2));
                        if (ate == t->cellAt(r, c))
                            continue;
                        cursor.setPosition(ate.firstPosition(), QTextCursor::KeepAnchor);
                    }
                    m.w.setTextCursor(cursor);
                    if (a.nome == std::string_view("Ctrl+X"))
                        m.tecla(Qt::Key_X, Qt::ControlModifier);
                    else
                        m.comando(a.nome);
                }
                ++sondas;
                m.pintar();
                if (const QString d = GradeDaTabela::defeitoNoDocumento(m.w.document()); !d.isEmpty())
                    falhar(d);
                const Retrato feito = retratar(m.w);
                if (!m.w.document()->isUndoAvailable())
                    continue;
                m.tecla(Qt::Key_Z, Qt::ControlModifier);
                m.pintar();
                if (const QString d = diferenca(retratar(m.w), aberto); !d.isEmpty())
                    falhar(QStringLiteral("o Ctrl+Z não deu o documento de antes, difere no ") + d);
                m.comando("WPARedo1");
                m.pintar();
                if (const QString d = GradeDaTabela::defeitoNoDocumento(m.w.document()); !d.isEmpty())
                    falhar(QStringLiteral("refeito: ") + d);
                if (const QString d = diferenca(retratar(m.w), feito); !d.isEmpty())
                    falhar(QStringLiteral("o Ctrl+Y não deu o documento de depois, difere no ") + d);
                m.tecla(Qt::Key_Z, Qt::ControlModifier);
                if (m.w.document()->isUndoAvailable())
                    return falhar(QStringLiteral("um Ctrl+Z não voltou ao documento aberto"));
            }
        }
    std::printf("mesa %d: %d sondas, %d falhas\n", indice, sondas, falhas);
}

// The reports of the random sessions: the sweep's tables, and generated reports with tables in
// cells, tables of one cell, pictures in cells, rows repeated at the top and merged cells, in
// sections lying down.
QString laudoDaSessao(uint32_t semente)
{
    Sorteio s(semente);
    if (s.chance(40))
        return tabelaRtf(2 + s.ate(5), 1 + s.ate(4), s.ate(3), s.chance(50), s.chance(50));
    static const char kTabelas[] = "TNUHMG";
    QStringList partes;
    for (int i = 1 + s.ate(3); i > 0; --i) {
        QString parte = s.chance(40) ? QStringLiteral("S:") : QString();
        parte += QLatin1Char('P');
        for (int j = 1 + s.ate(3); j > 0; --j)
            parte += QLatin1Char(kTabelas[s.ate(6)]);
        partes.append(parte);
    }
    return laudoComSecoes(partes);
}

// Random sessions of the table menu with the edits around it: each session a report of
// laudoDaSessao, `atos` acts, each the caret put in a cell (cells taken with Shift and the arrows
// now and then) and a command of the menu, or Ctrl+Z, Ctrl+Y, a letter, Enter, Delete from the
// paragraph above into the table, Ctrl+X and Ctrl+V of cells; after each the view drawn and the
// grid of every table sound. Prints each session before it runs (a crash is told by the last) and
// each failure ("FALHA: ...").
void sessoes(uint32_t primeira, int quantas, int atos)
{
    static const char *const kComandos[] = {"WPAInsRowAbove1", "WPAInsRowBelow1", "WPAInsColLeft1",  "WPAInsColRight1",
                                            "WPADelRow1",      "WPADelCol1",      "WPACellBorders1", "WPACombineCells1"};
    for (uint32_t semente = primeira; semente < primeira + uint32_t(quantas); ++semente) {
        std::printf("sessão %u\n", semente);
        std::fflush(stdout);
        Mesa m(laudoDaSessao(semente));
        Sorteio s(semente * 7919u);
        QString ato;
        int falhas = 0;
        const auto falhar = [&](const QString &o) {
            if (++falhas <= 4)
                std::printf("FALHA: sessão %u, %s: %s\n", semente, qPrintable(ato), qPrintable(o));
        };
        const SoEdicoesNoHistorico guarda(m.w, falhar);
        // Each act told before it runs: the last told is the one that killed the editor.
        const auto anunciar = [&] {
            if (qEnvironmentVariableIsSet("VELMORA_GRADES")) {
                for (QTextBlock b = m.w.document()->begin(); b.isValid(); b = b.next())
                    if (QTextTable *t = QTextCursor(b).currentTable(); t && t->firstPosition() == b.position()) {
                        std::printf("    tabela em %d, %dx%d, %d repetidas:", t->firstPosition(), t->rows(), t->columns(),
                                    t->format().headerRowCount());
                        for (int r = 0; r < t->rows(); ++r)
                            for (int c = 0; c < t->columns(); ++c)
                                if (const QTextTableCell x = t->cellAt(r, c); x.row() == r && x.column() == c)
                                    std::printf(" (%d,%d %dx%d @%d)", r, c, x.rowSpan(), x.columnSpan(), x.firstPosition());
                        std::printf("\n");
                    }
            }
            std::printf("  %s\n", qPrintable(ato));
            std::fflush(stdout);
        };
        for (int i = 0; i < atos && falhas == 0; ++i) {
            QList<QTextBlock> celulas;
            for (QTextBlock b = m.w.document()->begin(); b.isValid(); b = b.next())
                if (QTextCursor(b).currentTable())
                    celulas.append(b);
            const int qual = s.ate(100);
            if (qual < 12) {
                ato = QStringLiteral("Ctrl+Z");
                anunciar();
                m.tecla(Qt::Key_Z, Qt::ControlModifier);
            } else if (qual < 18) {
                ato = QStringLiteral("Ctrl+Y");
                anunciar();
                m.comando("WPARedo1");
            } else if (celulas.isEmpty()) {
                continue;
            } else {
                const QTextBlock b = celulas[s.ate(int(celulas.size()))];
                m.clicar(b.position() + s.ate(b.length()));
                if (s.chance(40)) {
                    static const Qt::Key kSetas[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
                    for (int k = 1 + s.ate(3); k > 0; --k)
                        m.tecla(kSetas[s.ate(4)], Qt::ShiftModifier);
                }
                ato = QStringLiteral("na posição %1 (%2 a %3)")
                          .arg(m.w.textCursor().position())
                          .arg(m.w.textCursor().selectionStart())
                          .arg(m.w.textCursor().selectionEnd());
                if (qual < 72) {
                    const char *nome = kComandos[s.ate(8)];
                    ato += u' ' + QLatin1String(nome);
                    if (std::string_view(nome) == "WPACombineCells1" && !m.w.textCursor().hasComplexSelection())
                        continue;
                    anunciar();
                    m.comando(nome);
                } else if (qual < 78) {
                    ato += QStringLiteral(" letra");
                    anunciar();
                    m.tecla(Qt::Key_A);
                } else if (qual < 82) {
                    ato += QStringLiteral(" Enter");
                    anunciar();
                    m.tecla(Qt::Key_Return);
                } else if (qual < 88) {
                    ato += QStringLiteral(" Delete desde o parágrafo de cima");
                    const int celula = m.w.textCursor().position();
                    const QTextTable *t = m.w.textCursor().currentTable();
                    const int antes = t ? t->firstPosition() - 1 : 0;
                    if (antes <= 0 || QTextCursor(m.w.document()->findBlock(antes - 1)).currentTable())
                        continue;
                    anunciar();
                    m.clicar(antes - 1);
                    m.clicar(celula, Qt::ShiftModifier);
                    m.tecla(Qt::Key_Delete);
                } else if (qual < 94) {
                    ato += QStringLiteral(" Ctrl+X");
                    anunciar();
                    m.tecla(Qt::Key_X, Qt::ControlModifier);
                } else {
                    ato += QStringLiteral(" Ctrl+C e Ctrl+V");
                    m.tecla(Qt::Key_C, Qt::ControlModifier);
                    const QTextBlock outra = celulas[s.ate(int(celulas.size()))];
                    if (outra.position() + outra.length() > m.w.document()->characterCount())
                        continue;
                    ato += QStringLiteral(", colado em %1").arg(outra.position());
                    anunciar();
                    m.clicar(outra.position());
                    m.tecla(Qt::Key_V, Qt::ControlModifier);
                }
            }
            m.pintar();
            if (const QString d = GradeDaTabela::defeitoNoDocumento(m.w.document()); !d.isEmpty())
                falhar(d);
        }
    }
}

// What went wrong in a case, each thing on a line of its own ("FALHA: ..."); the case's acts, then
// its grid, the view drawn, Ctrl+Z to the opened document and Ctrl+Y back.
void executar(const Caso &caso)
{
    Mesa m(caso.rtf, caso.docx);
    const auto falhar = [&](const QString &o) { std::printf("FALHA: %s: %s\n", caso.nome, qPrintable(o)); };
    const SoEdicoesNoHistorico guarda(m.w, falhar);
    const Retrato aberto = retratar(m.w);
    caso.fazer(m);
    m.pintar();
    if (const QString d = GradeDaTabela::defeitoNoDocumento(m.w.document()); !d.isEmpty())
        falhar(d);
    const Retrato editado = retratar(m.w);
    while (m.w.document()->isUndoAvailable())
        m.tecla(Qt::Key_Z, Qt::ControlModifier);
    m.pintar();
    if (const QString d = diferenca(retratar(m.w), aberto); !d.isEmpty())
        falhar(QStringLiteral("desfeito tudo, o documento aberto difere no ") + d);
    while (m.w.document()->isRedoAvailable())
        m.comando("WPARedo1");
    m.pintar();
    if (const QString d = diferenca(retratar(m.w), editado); !d.isEmpty())
        falhar(QStringLiteral("refeito tudo, o documento editado difere no ") + d);
    std::fflush(stdout);
}

class ComandosDeTabela : public AmbienteDeTeste
{
protected:
    // Each case of group `grupo` in a child process: none may kill the editor or fail a check.
    void executarEmFilhos(int grupo)
    {
        const std::vector<Caso> casos = casosDoGrupo(grupo);
        QStringList nomes;
        for (const Caso &c : casos)
            nomes.append(QString::fromUtf8(c.nome));
        executarEmFilhos(QString::number(grupo), nomes);
    }
    void executarEmFilhos(const QString &grupo, const QStringList &nomes)
    {
        int derrubaram = 0;
        for (qsizetype i = 0; i < nomes.size(); ++i) {
            QProcess filho;
            QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
            ambiente.insert(QStringLiteral("VELMORA_AUXILIAR_TABELA"), QStringLiteral("%1:%2").arg(grupo).arg(i));
            filho.setProcessEnvironment(ambiente);
            filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ComandosDeTabela.ProcessoAuxiliar")});
            const std::string nome = nomes[i].toStdString();
            ASSERT_TRUE(terminou(filho)) << nome;
            const bool caiu = filho.exitStatus() != QProcess::NormalExit;
            derrubaram += caiu;
            const QByteArray saida = filho.readAllStandardOutput();
            EXPECT_FALSE(caiu) << "derrubou o editor: " << nome;
            EXPECT_TRUE(caiu || saida.contains("feito\n")) << nome << "\n" << saida.constData();
            EXPECT_FALSE(saida.contains("FALHA:")) << saida.constData();
            if (grupo == u"varredura" || grupo == u"copia" || grupo == u"recorte" || (caiu && grupo == u"sessoes"))
                std::printf("%s", saida.constData());
        }
        std::printf("%d casos, %d derrubaram o editor\n", int(nomes.size()), derrubaram);
    }
};

} // namespace

// Ctrl+C of the cells between every two cells of the tables with merged cells of the sweep: the
// copy holds the text of every cell that covers a place of the rectangle the two cells span (the
// text document's copy left out a merged cell that reached into it from outside, and placed the
// cells after it where their spans passed the copy's last column).
void copiarCelulas()
{
    int falhas = 0, copias = 0;
    for (const Mesa5x3 &mesa : mesasDaVarredura()) {
        if (!mesa.mescladas)
            continue;
        Mesa m(tabelaRtf(5, 3, mesa.repetidas, mesa.mescladas, mesa.deitada));
        QTextTable *t = m.tabela();
        for (int a = 0; a < 15; ++a)
            for (int p = 0; p < 15; ++p) {
                const QTextTableCell de = t->cellAt(a / 3, a % 3), ate = t->cellAt(p / 3, p % 3);
                if (de.row() != a / 3 || de.column() != a % 3 || ate.row() != p / 3 || ate.column() != p % 3 || de == ate)
                    continue;
                QTextCursor cursor(m.w.document());
                cursor.setPosition(de.firstPosition());
                cursor.setPosition(ate.firstPosition(), QTextCursor::KeepAnchor);
                m.w.setTextCursor(cursor);
                int linha = 0, linhas = 0, coluna = 0, colunas = 0;
                cursor.selectedTableCells(&linha, &linhas, &coluna, &colunas);
                m.tecla(Qt::Key_C, Qt::ControlModifier);
                ++copias;
                const QString copiado = QGuiApplication::clipboard()->mimeData()->text();
                for (int r = linha; r < linha + linhas; ++r)
                    for (int c = coluna; c < coluna + colunas; ++c) {
                        const QTextTableCell celula = t->cellAt(r, c);
                        const QString texto = QStringLiteral("L%1C%2").arg(celula.row() + 1).arg(celula.column() + 1);
                        if (!copiado.contains(texto) && ++falhas <= 8)
                            std::printf("FALHA: de L%dC%d a L%dC%d a cópia não tem %s: «%s»\n", a / 3 + 1, a % 3 + 1, p / 3 + 1, p % 3 + 1,
                                        qPrintable(texto), qPrintable(copiado.simplified()));
                    }
            }
    }
    std::printf("%d cópias, %d falhas\n", copias, falhas);
}

// The reports whose merged tables the cut of cells goes over: a table of two rows merged 2+2+1 and
// 1+2+2 (no edge of a cell of one row under one of the other but the table's own), the sweep's two
// kinds of merged cells with two rows repeated at the top, upright and lying down, and generated
// reports with a table with merged cells ("M") opening the body, in a section on Letter beside a
// table of other columns joined to it ("MG") and in a section lying down after a table of one cell
// ("UM").
QStringList laudosComCelulasMescladas()
{
    QStringList laudos{
        QStringLiteral("{\\rtf1\\ansi \\pard Antes da tabela\\par"
                       "\\trowd\\clmgf\\cellx1800\\clmrg\\cellx3600\\clmgf\\cellx5400\\clmrg\\cellx7200\\cellx9000"
                       "\\pard\\intbl L1C1\\cell\\pard\\intbl\\cell\\pard\\intbl L1C3\\cell\\pard\\intbl\\cell\\pard\\intbl L1C5\\cell\\row"
                       "\\trowd\\cellx1800\\clmgf\\cellx3600\\clmrg\\cellx5400\\clmgf\\cellx7200\\clmrg\\cellx9000"
                       "\\pard\\intbl L2C1\\cell\\pard\\intbl L2C2\\cell\\pard\\intbl\\cell\\pard\\intbl L2C4\\cell\\pard\\intbl\\cell\\row"
                       "\\pard Depois da tabela\\par}")};
    for (const int mescladas : {1, 2})
        for (const bool deitada : {false, true})
            laudos.append(tabelaRtf(5, 3, 2, mescladas, deitada));
    for (const uint32_t gerado : {8u, 16u, 22u})
        laudos.append(laudoComSecoes(laudoGerado(gerado)));
    return laudos;
}

// Ctrl+X of the cells between every two cells of the merged tables of report `indice` of
// laudosComCelulasMescladas, taken by a click and Shift and a click: what it puts on the clipboard
// is what Ctrl+C put there, the cells whose text the copy took are left empty and no other, and
// pasted back at the caret every cell's text is in the document once; Delete and a letter over
// them empty the same cells (the letter in one of them), and a drag moved out of the editor leaves
// the document Ctrl+X leaves; Ctrl+Z gives the document back after each. Prints each failure
// ("FALHA: ...") and how many cuts ran, how many of them had to take more cells than the two ends'
// rectangle and how many failed.
void recortarCelulas(int indice)
{
    Mesa m(laudosComCelulasMescladas().at(indice));
    const QByteArray aberto = m.w.rtfCompleto();
    int falhas = 0, recortes = 0, alargados = 0, errados = 0;
    const auto falhar = [&](const QString &o) {
        if (++falhas <= 8)
            std::printf("FALHA: laudo %d, %s\n", indice, qPrintable(o));
    };
    const SoEdicoesNoHistorico guarda(m.w, falhar);
    // The tables with merged cells, by where they begin.
    QList<int> tabelas;
    for (QTextBlock b = m.w.document()->begin(); b.isValid(); b = b.next())
        if (QTextTable *t = QTextCursor(b).currentTable(); t && t->firstPosition() == b.position() && !tabelas.contains(b.position()))
            for (int r = 0; r < t->rows(); ++r)
                for (int c = 0; c < t->columns(); ++c)
                    if (const QTextTableCell x = t->cellAt(r, c); (x.rowSpan() > 1 || x.columnSpan() > 1) && !tabelas.contains(b.position()))
                        tabelas.append(b.position());
    const auto tabelaEm = [&m](int inicio) { return QTextCursor(m.w.document()->findBlock(inicio)).currentTable(); };
    const auto desfazerTudo = [&m] {
        while (m.w.document()->isUndoAvailable())
            m.tecla(Qt::Key_Z, Qt::ControlModifier);
        m.w.document()->clearUndoRedoStacks();
    };
    for (const int inicio : std::as_const(tabelas)) {
        QTextTable *t = tabelaEm(inicio);
        // Each cell by where it begins in the grid, and the text of its first paragraph (no
        // picture's character, which the copy's text leaves out), which tells it apart.
        QList<std::pair<int, int>> celulas;
        QStringList textos;
        for (int r = 0; r < t->rows(); ++r)
            for (int c = 0; c < t->columns(); ++c)
                if (const QTextTableCell x = t->cellAt(r, c); x.row() == r && x.column() == c) {
                    celulas.append({r, c});
                    textos.append(m.w.document()->findBlock(x.firstPosition()).text().remove(QChar::ObjectReplacementCharacter));
                }
        for (qsizetype a = 0; a < celulas.size(); ++a)
            for (qsizetype p = 0; p < celulas.size(); ++p) {
                if (a == p)
                    continue;
                const int falhasAntes = falhas;
                const QString de = QStringLiteral("de %1 a %2")
                                       .arg(textos[a].isEmpty() ? QStringLiteral("(vazia)") : textos[a],
                                            textos[p].isEmpty() ? QStringLiteral("(vazia)") : textos[p]);
                // A click after each cell's first letter (where it has one), Shift and a click; the
                // cursor set there where a click cannot reach the cell (a column of no width).
                const auto selecionar = [&] {
                    t = tabelaEm(inicio);
                    const QTextTableCell x = t->cellAt(celulas[a].first, celulas[a].second), y = t->cellAt(celulas[p].first, celulas[p].second);
                    const int ancora = x.firstPosition() + (x.lastPosition() > x.firstPosition());
                    const int posicao = y.firstPosition() + (y.lastPosition() > y.firstPosition());
                    m.clicar(ancora);
                    m.clicar(posicao, Qt::ShiftModifier);
                    if (m.w.textCursor().anchor() != ancora || m.w.textCursor().position() != posicao) {
                        QTextCursor c(m.w.document());
                        c.setPosition(ancora);
                        c.setPosition(posicao, QTextCursor::KeepAnchor);
                        m.w.setTextCursor(c);
                    }
                    return m.w.textCursor().hasComplexSelection();
                };
                if (!selecionar()) {
                    falhar(de + QStringLiteral(": o clique e Shift e o clique não selecionaram as células"));
                    continue;
                }
                ++recortes;
                int linha = 0, linhas = 0, coluna = 0, colunas = 0;
                m.w.textCursor().selectedTableCells(&linha, &linhas, &coluna, &colunas);
                m.tecla(Qt::Key_C, Qt::ControlModifier);
                const QString copia = QGuiApplication::clipboard()->mimeData()->text();
                QList<bool> levadas;
                bool fora = false;
                for (qsizetype k = 0; k < celulas.size(); ++k) {
                    levadas.append(!textos[k].isEmpty() && copia.contains(textos[k]));
                    const auto [r, c] = celulas[k];
                    fora = fora || (levadas.last() && (r < linha || r >= linha + linhas || c < coluna || c >= coluna + colunas));
                }
                alargados += fora;
                // The cells the copy took empty (or holding the letter typed), the others as they were.
                const auto conferirVazias = [&](const char *ato, const QString &letra) {
                    t = tabelaEm(inicio);
                    for (qsizetype k = 0; k < celulas.size(); ++k) {
                        const QTextTableCell x = t->cellAt(celulas[k].first, celulas[k].second);
                        QTextCursor texto(m.w.document());
                        texto.setPosition(x.firstPosition());
                        texto.setPosition(x.lastPosition(), QTextCursor::KeepAnchor);
                        const bool vazia = texto.selectedText().isEmpty() || texto.selectedText() == letra;
                        if (!textos[k].isEmpty() && vazia != levadas[k])
                            falhar(de
                                   + (vazia ? QStringLiteral(": %1 esvaziou %2, que o Ctrl+C não levou")
                                            : QStringLiteral(": %1 deixou %2, que o Ctrl+C levou"))
                                         .arg(QLatin1String(ato), textos[k]));
                    }
                };
                m.tecla(Qt::Key_X, Qt::ControlModifier);
                const QByteArray recortado = m.w.rtfCompleto();
                if (QGuiApplication::clipboard()->mimeData()->text() != copia)
                    falhar(de
                           + QStringLiteral(": o Ctrl+X levou «%1», o Ctrl+C «%2»")
                                 .arg(QGuiApplication::clipboard()->mimeData()->text().simplified(), copia.simplified()));
                conferirVazias("o Ctrl+X", QString());
                m.tecla(Qt::Key_V, Qt::ControlModifier);
                const QString documento = m.w.document()->toPlainText().remove(QChar::ObjectReplacementCharacter);
                for (const QString &texto : std::as_const(textos))
                    if (!texto.isEmpty() && documento.count(texto) != 1)
                        falhar(de
                               + QStringLiteral(": colado o que o Ctrl+X levou, %1 está %2 vezes no laudo").arg(texto).arg(documento.count(texto)));
                desfazerTudo();
                if (m.w.rtfCompleto() != aberto)
                    return falhar(de + QStringLiteral(": o Ctrl+Z não deu o laudo aberto de volta"));
                // Delete, and a letter, over the same cells.
                for (const bool letra : {false, true}) {
                    if (!selecionar())
                        continue;
                    m.tecla(letra ? Qt::Key_Q : Qt::Key_Delete);
                    conferirVazias(letra ? "a letra" : "o Delete", letra ? QStringLiteral("q") : QString());
                    desfazerTudo();
                }
                // The same cells dragged out into another program and moved there.
                if (!selecionar())
                    continue;
                // Pressed on the first letter of an end cell with text.
                const int pressao = textos[a].isEmpty() ? m.w.textCursor().position() : m.w.textCursor().anchor();
                const int arrastos = arrastarDe(m.w, pressao, [](const QMimeData *, Qt::DropActions) { return Qt::MoveAction; });
                if (arrastos != 1)
                    falhar(de + QStringLiteral(": a pressão na seleção e o movimento não a arrastaram"));
                else if (m.w.rtfCompleto() != recortado)
                    falhar(de + QStringLiteral(": arrastado para fora, o laudo não ficou como o Ctrl+X o deixa"));
                desfazerTudo();
                errados += falhas > falhasAntes;
            }
    }
    std::printf("laudo %d: %d recortes (%d alargados), %d com falhas\n", indice, recortes, alargados, errados);
}

// Run in a child process by the tests below: the case VELMORA_AUXILIAR_TABELA names ("group:index").
TEST_F(ComandosDeTabela, ProcessoAuxiliar)
{
    const QStringList qual = qEnvironmentVariable("VELMORA_AUXILIAR_TABELA").split(u':');
    if (qual.size() != 2)
        GTEST_SKIP() << "só roda como processo auxiliar";
    if (qual[0] == u"varredura")
        varrer(qual[1].toInt());
    else if (qual[0] == u"sessao")
        sessoes(uint32_t(kSessoesConhecidas[qual[1].toInt()]), 1, kAtosPorSessao);
    else if (qual[0] == u"sessoes")
        sessoes(uint32_t(qual[1].toInt()) * kSessoesPorFilho + deslocamentoDasSementes(), kSessoesPorFilho, kAtosPorSessao);
    else if (qual[0] == u"copia")
        copiarCelulas();
    else if (qual[0] == u"recorte")
        recortarCelulas(qual[1].toInt());
    else
        executar(casosDoGrupo(qual[0].toInt()).at(size_t(qual[1].toInt())));
    std::printf("feito\n");
}

// (A table read with its header rows, as Word and LibreOffice write them, lost rows to the menu, to
// the caret's row removed again and again, and to Delete, Ctrl+X or a letter over a selection from
// the paragraph above into its rows: the header row count stayed above the rows left, and the
// layout read rows that were not there.)
TEST_F(ComandosDeTabela, LinhasRepetidasAlemDasLinhasNaoDerrubamOEditor)
{
    executarEmFilhos(0);
}

// (Its column removed, a merged cell kept the grid of two columns with one cell in it: a column or a
// row put in then went by that grid. A column put in beside a cell merged down to the table's last
// row went before it in the rows below its own.)
TEST_F(ComandosDeTabela, ColunaExcluidaDeCelulaMescladaNaoDerrubaOEditor)
{
    executarEmFilhos(1);
}

TEST_F(ComandosDeTabela, ColunaExcluidaNaSecaoDeitadaNaoDerrubaOEditor)
{
    executarEmFilhos(2);
}

// Every table command at every cell of tables with 0 to 3 rows repeated at the top, merged cells or
// none, cells that cover rows below their own beside others, in the body or in a section lying
// down: each table in a child process. (Beside such a cell, a column put in went to another row or
// left a place no cell covered, and rows removed from where it begins gave it the first place of
// the row after them.)
TEST_F(ComandosDeTabela, CadaComandoEmCadaCelulaDeixaATabelaSa)
{
    QStringList nomes;
    for (const Mesa5x3 &m : mesasDaVarredura())
        nomes.append(QStringLiteral("%1 repetidas%2%3")
                         .arg(m.repetidas)
                         .arg(m.mescladas == 2  ? ", altas"
                                  : m.mescladas ? ", mescladas"
                                                : "",
                              m.deitada ? ", deitada" : ""));
    executarEmFilhos(QStringLiteral("varredura"), nomes);
}

// Random sessions of the table menu among Ctrl+Z, Ctrl+Y, typing, Delete, cut and paste of cells, on
// tables of every kind the reports have (tables in cells among them), in child processes.
TEST_F(ComandosDeTabela, SessoesAoAcasoDeixamATabelaSa)
{
    QStringList nomes;
    for (int i = 0; i < kFilhosDasSessoes; ++i)
        nomes.append(QStringLiteral("sessões %1 a %2").arg(i * kSessoesPorFilho).arg(i * kSessoesPorFilho + kSessoesPorFilho - 1));
    executarEmFilhos(QStringLiteral("sessoes"), nomes);
}

// Sessions of other seeds that found a fault: 905, rows removed by Delete from the paragraph above
// into a row where a cell merged down begins right of another (it took the first place of the row
// after them); 1699, a column put in left of two such cells side by side; 2889, cells merged over a
// cell that held a table with merged cells pasted there, then Ctrl+Z and Ctrl+Y (the redo of the
// text document's merge left that table with rows it did not have).
TEST_F(ComandosDeTabela, SessoesQueAcharamFalhasDeixamATabelaSa)
{
    QStringList nomes;
    for (const int semente : kSessoesConhecidas)
        nomes.append(QStringLiteral("sessão %1").arg(semente));
    executarEmFilhos(QStringLiteral("sessao"), nomes);
}

TEST_F(ComandosDeTabela, LinhaOuColunaPostaTemAsBordasDasVizinhas)
{
    executarEmFilhos(4);
}

// (a) in the LibreOffice file with two tables of 50 rows it was found in.
TEST_F(ComandosDeTabela, DocxDoLibreOfficeComLinhasRepetidasNaoDerrubaOEditor)
{
    executarEmFilhos(3);
}

TEST_F(ComandosDeTabela, CopiaDeCelulasLevaCadaCelulaQueASelecaoToca)
{
    executarEmFilhos(QStringLiteral("copia"), {QStringLiteral("cópias de células das tabelas com células mescladas")});
}

// Ctrl+X of the cells between every two cells of tables with merged cells takes what Ctrl+C of them
// takes, the merged cells the selection cuts through whole, and empties those cells alone; a drag
// moved out of the editor, Delete and a letter typed over them take the same. (The cut emptied only
// the cells of the rectangle of the selection's two ends: pasted, the text of the others was in the
// report twice.) Each report in a child process.
TEST_F(ComandosDeTabela, RecorteDeCelulasLevaOQueACopiaLeva)
{
    QStringList nomes;
    for (qsizetype i = 0; i < laudosComCelulasMescladas().size(); ++i)
        nomes.append(QStringLiteral("recortes de células do laudo %1 com células mescladas").arg(i));
    executarEmFilhos(QStringLiteral("recorte"), nomes);
}

// A table of as many columns as a report keeps: "Inserir coluna à esquerda" and "à direita" are
// greyed in the table menu (they did nothing, silently), the other commands of the table are not;
// a column removed gives them back, and the one they put in takes them away again.
TEST_F(ComandosDeTabela, InserirColunaApagadoNaTabelaDeColunasDoLimite)
{
    Mesa m(tabelaRtf(2, TEditorDeLaudos::kMaxColunas, 0, 0, false));
    const auto ligadas = [&m] {
        emit m.editor.MenuTabela->aboutToShow();
        QStringList r;
        for (const char *n : {"WPAInsColLeft1", "WPAInsColRight1", "WPAInsRowBelow1", "WPADelCol1"})
            if (m.editor.acao(QLatin1String(n))->isEnabled())
                r.append(QLatin1String(n));
        return r.join(u' ').toStdString();
    };
    m.clicar(m.inicioDe("L1C2") + 1);
    ASSERT_EQ(m.tabela()->columns(), TEditorDeLaudos::kMaxColunas);
    EXPECT_EQ(ligadas(), "WPAInsRowBelow1 WPADelCol1");
    m.comando("WPADelCol1");
    ASSERT_EQ(m.tabela()->columns(), TEditorDeLaudos::kMaxColunas - 1);
    EXPECT_EQ(ligadas(), "WPAInsColLeft1 WPAInsColRight1 WPAInsRowBelow1 WPADelCol1");
    m.comando("WPAInsColRight1");
    ASSERT_EQ(m.tabela()->columns(), TEditorDeLaudos::kMaxColunas);
    EXPECT_EQ(ligadas(), "WPAInsRowBelow1 WPADelCol1");
    // Outside the table every command of the table is greyed.
    m.clicar(m.inicioDe("Depois") + 1);
    EXPECT_EQ(ligadas(), "");
}

// The text of a cell that begins with an item of a list, moved by "Excluir linhas" (a cell merged
// down from the removed rows keeps its text in its part left) or "Mesclar células" (a cell of a row
// below goes in a paragraph of its own, one of the first row after a blank): its paragraphs go as
// they were, the first with its formats and list when it is a paragraph of its own, joined after a
// blank its letters alone; no empty paragraph or item put before them (the text document's copy of
// an item's letters puts a paragraph of its list before them). One Ctrl+Z gives the table back.
TEST_F(ComandosDeTabela, TextoDeCelulaQueComecaNumItemDeListaMudaComoEra)
{
    const QString itens =
        QStringLiteral("{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pnindent0\\pnstart1\\pndec{\\pntxta.}}\\fi-360\\li720 Item da celula\\par"
                       "{\\pntext 2.\\tab}Outro item");
    const struct {
        const char *nome;
        QString rtf;
        const char *comando;
        int linha, coluna, ateLinha, ateColuna; // the cell the caret goes in, and the other end of the cells selected
        const char *esperado; // the paragraphs of the cell (row 0, column 0) after it
    } casos[] = {
        {"Excluir linhas sobre o começo de uma célula mesclada para baixo",
         QStringLiteral("{\\rtf1\\ansi\\trowd\\clvmgf\\cellx3000\\cellx6000\\pard\\intbl ") + itens
             + QStringLiteral("\\cell\\pard\\intbl a\\cell\\row\\trowd\\clvmrg\\cellx3000\\cellx6000\\pard\\intbl\\cell\\pard\\intbl b\\cell\\row"
                              "\\trowd\\clvmrg\\cellx3000\\cellx6000\\pard\\intbl\\cell\\pard\\intbl c\\cell\\row\\pard fim\\par}"),
         "WPADelRow1", 0, 1, -1, -1, "Item da celula (lista 1) | Outro item (lista 1)"},
        {"Mesclar células de uma coluna",
         QStringLiteral("{\\rtf1\\ansi\\trowd\\cellx3000\\cellx6000\\pard\\intbl Primeira\\cell\\pard\\intbl a\\cell\\row"
                        "\\trowd\\cellx3000\\cellx6000\\pard\\intbl ")
             + itens + QStringLiteral("\\cell\\pard\\intbl b\\cell\\row\\pard fim\\par}"),
         "WPACombineCells1", 0, 0, 1, 0, "Primeira | Item da celula (lista 1) | Outro item (lista 1)"},
        {"Mesclar células de uma linha",
         QStringLiteral("{\\rtf1\\ansi\\trowd\\cellx3000\\cellx6000\\pard\\intbl Primeira\\cell\\pard\\intbl ") + itens
             + QStringLiteral("\\cell\\row\\pard fim\\par}"),
         "WPACombineCells1", 0, 0, 0, 1, "Primeira Item da celula | Outro item (lista 1)"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        Mesa m(caso.rtf);
        QTextTable *t = m.tabela();
        ASSERT_NE(t, nullptr);
        const QByteArray antes = m.w.rtfCompleto();
        QTextCursor c = t->cellAt(caso.linha, caso.coluna).firstCursorPosition();
        if (caso.ateLinha >= 0)
            c.setPosition(t->cellAt(caso.ateLinha, caso.ateColuna).firstPosition(), QTextCursor::KeepAnchor);
        m.w.setTextCursor(c);
        m.comando(caso.comando);
        t = m.tabela();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(GradeDaTabela::defeito(t).toStdString(), "");
        const QTextTableCell celula = t->cellAt(0, 0);
        QStringList paragrafos;
        QList<const QTextList *> listas;
        for (QTextBlock b = m.w.document()->findBlock(celula.firstPosition()); b.isValid() && b.position() <= celula.lastPosition(); b = b.next()) {
            if (b.textList() && !listas.contains(b.textList()))
                listas.append(b.textList());
            paragrafos.append(b.text() + (b.textList() ? QStringLiteral(" (lista %1)").arg(listas.indexOf(b.textList()) + 1) : QString()));
        }
        EXPECT_EQ(paragrafos.join(QStringLiteral(" | ")).toStdString(), caso.esperado);
        m.tecla(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(m.w.rtfCompleto().toStdString(), antes.toStdString());
    }
}
