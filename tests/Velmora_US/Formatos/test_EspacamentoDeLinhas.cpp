// Lines spaced as word processors space them: a line of Carlito (the editor's Calibri) at 12 points
// is 1.22 em tall, not the 1.5 em the text document gives it with the font's leading; multiple and
// at-least spacing count from that height, exact spacing stays exact, and what is written back is
// the paragraph's own spacing. LibreOffice and the editor's PDF put the same text on as many pages.

#include "EsperaDeTeste.h"
#include "AuxiliarRtf.h"
#include "EspacamentoDeLinhas.h"
#include "ImpressaoDePaginas.h"
#include "LibreOfficeDeTeste.h"
#include "RtfReader.h"
#include "RtfWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Carlito's ascent and descent (1950 and 550 of 2048 units) at 12 points, 16 pixels.
constexpr double kLinhaDe12Pontos = 2500.0 / 2048.0 * 16.0;

std::unique_ptr<QTextDocument> lerRtf(const QString &rtf)
{
    auto doc = std::make_unique<QTextDocument>();
    RtfReader leitor;
    EXPECT_TRUE(leitor.ler(rtf, doc.get())) << leitor.errorString().toStdString();
    doc->setPageSize(QSizeF(800, 100000));
    return doc;
}

// The distance from the top of one paragraph to the next, laid out.
double passo(QTextDocument *doc, int bloco)
{
    QAbstractTextDocumentLayout *layout = doc->documentLayout();
    return layout->blockBoundingRect(doc->findBlockByNumber(bloco + 1)).top() - layout->blockBoundingRect(doc->findBlockByNumber(bloco)).top();
}

QString paragrafos(const QString &formato, int n)
{
    QString r;
    for (int i = 0; i < n; ++i)
        r += QStringLiteral("\\pard%1 Linha %2 do texto\\par\r\n").arg(formato).arg(i);
    return r;
}

} // namespace

// Each kind of spacing: the distance between lines of Carlito at 12 points, and the control
// words written back.
TEST(EspacamentoDeLinhas, CadaEspacamentoComoOsProcessadoresDeTexto)
{
    // clang-format off
    const struct {
        const char *palavras;  // paragraph format in the RTF
        double passo;          // pixels
        const char *escrito;   // the spacing written back ("" for none)
    } casos[] = {
        {"", kLinhaDe12Pontos, ""},
        {"\\sl240\\slmult1", kLinhaDe12Pontos, ""},
        {"\\sl360\\slmult1", 1.5 * kLinhaDe12Pontos, "\\sl360\\slmult1"},
        {"\\sl480\\slmult1", 2 * kLinhaDe12Pontos, "\\sl480\\slmult1"},
        {"\\sl276\\slmult1", 1.15 * kLinhaDe12Pontos, "\\sl276\\slmult1"},
        // At least 276 twips (18.4 px): the line is taller; at least 400 twips (26.7 px): it is not.
        {"\\sl276", kLinhaDe12Pontos, "\\sl276\\slmult0"},
        {"\\sl400\\slmult0", 400 / 15.0, "\\sl400\\slmult0"},
        // Exactly 300 twips.
        {"\\sl-300\\slmult0", 20, "\\sl-300\\slmult0"},
    };
    // clang-format on
    for (const auto &c : casos) {
        SCOPED_TRACE(c.palavras);
        auto doc = lerRtf(
            QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Calibri;}}\\f0\\fs24 %1}").arg(paragrafos(QString::fromLatin1(c.palavras), 3)));
        ASSERT_EQ(doc->blockCount(), 3);
        EXPECT_NEAR(passo(doc.get(), 0), c.passo, 1.0 / 32);
        EXPECT_NEAR(passo(doc.get(), 1), c.passo, 1.0 / 32);

        const QByteArray escrito = RtfWriter().escrever(doc.get());
        const QRegularExpression espacamento(QStringLiteral("\\\\sl-?\\d+\\\\slmult\\d"));
        const QStringList achados = [&] {
            QStringList r;
            for (auto it = espacamento.globalMatch(QString::fromLatin1(escrito)); it.hasNext();)
                r << it.next().captured();
            return r;
        }();
        if (*c.escrito == 0)
            EXPECT_FALSE(escrito.contains("\\sl")) << escrito.toStdString();
        else
            EXPECT_EQ(achados, QStringList(3, QString::fromLatin1(c.escrito))) << escrito.toStdString();

        // Read again, the lines are where they were.
        auto relido = lerRtf(QString::fromLatin1(escrito));
        EXPECT_NEAR(passo(relido.get(), 0), c.passo, 1.0 / 32);
    }
}

// Spacing follows each paragraph's font and size; a picture taller than the text keeps its line
// clear of the next one; a DOCX paragraph is spaced as an RTF one.
TEST(EspacamentoDeLinhas, SegueAFonteDeCadaParagrafoEAsImagens)
{
    const QByteArray png = pngDeUmaCor(20, 100);
    const QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Calibri;}{\\f1 Liberation Serif;}}"
                                       "\\pard\\f0\\fs48 Grande\\par"
                                       "\\pard\\f0\\fs24 Quase todo o texto em 12 pontos, {\\fs16 pouco em 8}\\par"
                                       "\\pard\\f0\\fs24 Figura {\\pict\\pngblip\\picw20\\pich100\\picwgoal300\\pichgoal1500 %1}\\par"
                                       "\\pard\\f1\\fs24 Serifa\\par"
                                       "\\pard\\f1\\fs24 Fim\\par}")
                            .arg(QString::fromLatin1(png.toHex()));
    auto doc = lerRtf(rtf);
    ASSERT_EQ(doc->blockCount(), 5);
    EXPECT_NEAR(passo(doc.get(), 0), 2 * kLinhaDe12Pontos, 1.0 / 32);
    // Most of the text is at 12 points: the line is spaced for 12 points.
    EXPECT_NEAR(passo(doc.get(), 1), kLinhaDe12Pontos, 1.0 / 32);
    EXPECT_GE(passo(doc.get(), 2), 100);
    // Liberation Serif: 1825 + 443 of 2048 units.
    EXPECT_NEAR(passo(doc.get(), 3), 2268.0 / 2048.0 * 16.0, 1.0 / 32);
    EXPECT_EQ(EspacamentoDeLinhas::espacamento(doc->findBlockByNumber(3).blockFormat()), EspacamentoDeLinhas::Espacamento{});
}

// Laying out changes nothing of a paragraph but its spacing, wherever the paragraphs around it lie:
// an empty paragraph before a frame and the empty one it begins with, or the cells of a table that
// follow one another from one row to the next, are laid out each in its place (a selection across
// a frame's edge takes the whole frame, across cells every cell of their rows and columns).
TEST(EspacamentoDeLinhas, SoOEspacamentoDeCadaParagrafoMuda)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextBlockFormat justificado;
    justificado.setAlignment(Qt::AlignJustify);
    justificado.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextBlockFormat aDireita;
    aDireita.setAlignment(Qt::AlignRight);
    // An empty paragraph, then a frame that begins with an empty one and a table, and goes on
    // after it with a justified paragraph on a new page (a section of the editor's).
    c.insertText(QStringLiteral("Antes"));
    c.insertBlock();
    QTextFrame *quadro = c.insertFrame(QTextFrameFormat());
    c.insertTable(1, 1);
    c = quadro->lastCursorPosition();
    c.setBlockFormat(justificado);
    c.insertText(QStringLiteral("No quadro, justificado, numa página nova"));
    // A table whose first cell lies right, and its second row follows its first.
    c.movePosition(QTextCursor::End);
    QTextTable *tabela = c.insertTable(2, 2);
    QTextCursor(tabela->cellAt(0, 0).firstCursorPosition()).setBlockFormat(aDireita);
    tabela->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("à direita"));
    tabela->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("fim"));
    QList<QTextBlockFormat> antes;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        antes << b.blockFormat();

    // What an edit touched: from the start into the frame's table, and the table's second row.
    EXPECT_TRUE(EspacamentoDeLinhas::ajustar(&doc, 0, quadro->firstPosition() + 1));
    EXPECT_TRUE(EspacamentoDeLinhas::ajustar(&doc, tabela->cellAt(0, 1).firstPosition(), doc.characterCount() - 1));
    int i = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next(), ++i) {
        SCOPED_TRACE(std::to_string(i) + ": " + b.text().toStdString());
        EXPECT_EQ(EspacamentoDeLinhas::semAjuste(b.blockFormat()), antes.value(i));
    }
    EXPECT_EQ(doc.begin().next().next().blockFormat(), EspacamentoDeLinhas::ajustado(antes.value(2), doc.defaultFont()))
        << "the frame's first paragraph laid out";
}

// An RTF of 50 pages of single-spaced text in Calibri at 12 points, one of 1.5 lines and one with a
// tall letterhead on its first page: LibreOffice and the editor's PDF export put each on the same
// number of pages.
TEST(EspacamentoDeLinhas, LibreOfficeEOPdfDoEditorTemAsMesmasPaginas)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_FAIL()
            << "a instalação (tools/velmora.sh) não trouxe a ferramenta: soffice ou pdfinfo ausente: instale libreoffice-writer-nogui e poppler-utils";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A4 with margins of 3 cm (left, top) and 2 cm: 47 lines of 14.65 points on each page, or 31 of 1.5 lines.
    const QString inicio = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Calibri;}}\\paperw11906\\paperh16838\\margl1701\\margr1134"
                                          "\\margt1701\\margb1134\r\n\\f0\\fs24 ");
    // clang-format off
    const struct {
        const char *nome;
        QString rtf;
        int paginas;
    } documentos[] = {
        {"simples", inicio + paragrafos(QString(), 47 * 50 - 10) + u'}', 50},
        {"um_e_meio", inicio + paragrafos(QStringLiteral("\\sl360\\slmult1"), 31 * 20 - 5) + u'}', 20},
        // A letterhead of twelve lines on the first page alone and a one-line header on the others:
        // only the first page's text starts below the letterhead (7 pages if every page kept room
        // for it).
        {"timbre_na_primeira", inicio + QStringLiteral("\\titlepg{\\headerf\\pard\\f0\\fs24 ")
                                   + QStringLiteral("Cl\\'ednica Exemplo\\par ").repeated(12)
                                   + QStringLiteral("}{\\header\\pard\\f0\\fs24 Laudo\\par}")
                                   + paragrafos(QString(), 47 * 6 - 20) + u'}',
         6},
    };
    // clang-format on
    QList<std::pair<QString, QByteArray>> arquivos;
    for (const auto &d : documentos)
        arquivos.append({QString::fromLatin1(d.nome) + QStringLiteral(".rtf"), d.rtf.toLatin1()});
    QString mensagens;
    const QMap<QString, QString> convertidos = convertidosPeloLibreOffice(dir.path(), arquivos, QStringLiteral("pdf"), &mensagens);
    const auto paginasDoPdf = [](const QString &pdf) {
        QProcess p;
        p.start(QStringLiteral("pdfinfo"), {pdf});
        EXPECT_TRUE(terminou(p));
        const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    for (const auto &d : documentos) {
        SCOPED_TRACE(d.nome);
        const int libreOffice = paginasDoPdf(convertidos.value(QString::fromLatin1(d.nome) + QStringLiteral(".rtf")));
        EXPECT_EQ(libreOffice, d.paginas) << mensagens.toStdString();

        QTextDocument doc;
        RtfReader leitor;
        ASSERT_TRUE(leitor.ler(d.rtf, &doc));
        const QString pdf = dir.filePath(QString::fromLatin1(d.nome) + QStringLiteral(".pdf"));
        QString erro;
        ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(&doc, leitor.pagina(), pdf, &erro)) << erro.toStdString();
        EXPECT_EQ(paginasDoPdf(pdf), libreOffice);
    }
}
