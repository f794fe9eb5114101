// The room a table cell keeps around its text, as word processors take it: the row's gap ("\trgaph")
// and a table's cell margin at the left and right ("w:tblCellMar" "w:left") are room at the sides
// only; above and below there is what the row, the table, its style or the cell gives ("\trpaddt",
// "\trpaddb", "\clpad*"; "w:top", "w:bottom" of "w:tblCellMar" and "w:tcMar"), none where nothing
// does. The rows come out as tall as LibreOffice lays them out, and the files the editor writes
// give LibreOffice, and the editor reading them again, the same rows.

#include "EsperaDeTeste.h"
#include "DocumentoLido.h"
#include "ImpressaoDePaginas.h"
#include "LibreOfficeDeTeste.h"
#include "MargensDasCelulas.h"
#include "PacoteZip.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

constexpr int kLinhas = 12;

// A borderless table of kLinhas rows "linhaN" / "valorN" in Liberation Serif on A4, as a word
// processor's RTF gives it, with `linha` among each row's words and `celula` among each cell's.
QByteArray tabelaRtf(const QByteArray &linha, const QByteArray &celula = {})
{
    QByteArray r = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Liberation Serif;}}"
                   "\\paperw11906\\paperh16838\\margl1417\\margr1417\\margt1417\\margb1417\r\n";
    for (int n = 1; n <= kLinhas; ++n)
        r += "\\trowd" + linha + celula + "\\cellx3000" + celula + "\\cellx6000\\pard\\intbl linha" + QByteArray::number(n)
            + "\\cell\\pard\\intbl valor" + QByteArray::number(n) + "\\cell\\row\r\n";
    return r + "\\pard\\par}";
}

// The same table as a DOCX, its paragraphs without space before or after, with `tabela` among the
// table's properties and `celula` among each cell's; in pandoc's package (its styles, with the
// table style "Afastada" added: 120 twips above and below, 60 at the sides).
QByteArray tabelaDocx(const QByteArray &tabela, const QByteArray &celula = {})
{
    QByteArray corpo = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document "
                       "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body><w:tbl><w:tblPr>"
        + tabela + "</w:tblPr><w:tblGrid><w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"3000\"/></w:tblGrid>";
    for (int n = 1; n <= kLinhas; ++n) {
        corpo += "<w:tr>";
        for (const char *rotulo : {"linha", "valor"})
            corpo += "<w:tc><w:tcPr><w:tcW w:w=\"3000\" w:type=\"dxa\"/>" + celula
                + "</w:tcPr><w:p><w:pPr><w:spacing w:before=\"0\" w:after=\"0\"/></w:pPr><w:r><w:t>" + rotulo + QByteArray::number(n)
                + "</w:t></w:r></w:p></w:tc>";
        corpo += "</w:tr>";
    }
    corpo += "</w:tbl><w:p/><w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1417\" w:right=\"1417\" "
             "w:bottom=\"1417\" w:left=\"1417\" w:header=\"709\" w:footer=\"709\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>";
    const QByteArray pandoc = lerArquivo(QStringLiteral(VELMORA_TEST_DATA_DIR "/docx/tabela_longa_pandoc.docx"));
    QByteArray estilos = parteDoPacote(pandoc, QStringLiteral("word/styles.xml"));
    EXPECT_TRUE(estilos.contains("</w:styles>"));
    estilos.replace("</w:styles>",
                    "<w:style w:type=\"table\" w:styleId=\"Afastada\"><w:name w:val=\"Afastada\"/>"
                    "<w:tblPr><w:tblCellMar><w:top w:w=\"120\" w:type=\"dxa\"/><w:left w:w=\"60\" w:type=\"dxa\"/>"
                    "<w:bottom w:w=\"120\" w:type=\"dxa\"/><w:right w:w=\"60\" w:type=\"dxa\"/></w:tblCellMar>"
                    "</w:tblPr></w:style></w:styles>");
    return comParteTrocada(comParteTrocada(pandoc, QStringLiteral("word/document.xml"), corpo), QStringLiteral("word/styles.xml"), estilos);
}

// "linha1" ... as pdftotext places them on the first page of a PDF: the top of each, in points.
QMap<QString, double> topos(const QString &pdf)
{
    QProcess p;
    // clang-format off
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                          QStringLiteral("1"), pdf, QStringLiteral("-")});
    // clang-format on
    EXPECT_TRUE(terminou(p));
    const QRegularExpression palavra(QStringLiteral("<word xMin=\"[^\"]*\" yMin=\"([^\"]*)\"[^>]*>(linha\\d+)</word>"));
    QMap<QString, double> r;
    for (auto it = palavra.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
        const auto m = it.next();
        r.insert(m.captured(2), m.captured(1).toDouble());
    }
    return r;
}

// How far apart the rows of the table lie on the first page of a PDF, in points: the mean of its
// first rows; 0 where they are not there.
double passoDasLinhas(const QString &pdf)
{
    const QMap<QString, double> t = topos(pdf);
    const QString primeira = QStringLiteral("linha1"), ultima = QStringLiteral("linha%1").arg(kLinhas - 1);
    EXPECT_TRUE(t.contains(primeira) && t.contains(ultima)) << pdf.toStdString() << ": " << t.size() << " linhas";
    return t.contains(primeira) && t.contains(ultima) ? (t[ultima] - t[primeira]) / (kLinhas - 2) : 0;
}

// The room of each cell of the document's first table: "top/left/bottom/right" in twips.
QStringList margensDasCelulas(const QTextDocument &doc)
{
    const QList<QTextFrame *> quadros = doc.rootFrame()->childFrames();
    const auto *t = quadros.isEmpty() ? nullptr : qobject_cast<QTextTable *>(quadros.front());
    if (!t)
        return {QStringLiteral("sem tabela")};
    return margensDasCelulas(*t);
}

struct Caso {
    const char *arquivo;
    QByteArray bytes;
    QString margens; // each cell's, top/left/bottom/right in twips
};

// A table of each kind, with the table without room of its format first.
const QList<Caso> &casos()
{
    // clang-format off
    static const QList<Caso> r = {
        {"referencia_rtf.rtf", tabelaRtf(""), QStringLiteral("0/0/0/0")},
        // The program's own reports write their rows so.
        {"laudo.rtf", tabelaRtf("\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3"), QStringLiteral("0/70/0/70")},
        {"linha_com_margens.rtf", tabelaRtf("\\trgaph108\\trpaddt100\\trpaddft3\\trpaddb60\\trpaddfb3"),
         QStringLiteral("100/108/60/108")},
        // Word reads a cell's "\clpadl" as its top padding.
        {"celulas_com_margens.rtf", tabelaRtf("\\trgaph108", "\\clpadl120\\clpadfl3\\clpadb40\\clpadfb3"),
         QStringLiteral("120/108/40/108")},
        {"referencia_docx.docx",
         tabelaDocx("<w:tblCellMar><w:top w:w=\"0\" w:type=\"dxa\"/><w:left w:w=\"0\" w:type=\"dxa\"/>"
                    "<w:bottom w:w=\"0\" w:type=\"dxa\"/><w:right w:w=\"0\" w:type=\"dxa\"/></w:tblCellMar>"),
         QStringLiteral("0/0/0/0")},
        {"sem_margens.docx", tabelaDocx(""), QStringLiteral("0/108/0/108")},
        {"margens_da_tabela.docx",
         tabelaDocx("<w:tblCellMar><w:top w:w=\"100\" w:type=\"dxa\"/><w:left w:w=\"150\" w:type=\"dxa\"/>"
                    "<w:bottom w:w=\"60\" w:type=\"dxa\"/><w:right w:w=\"150\" w:type=\"dxa\"/></w:tblCellMar>"),
         QStringLiteral("100/150/60/150")},
        {"margens_do_estilo.docx", tabelaDocx("<w:tblStyle w:val=\"Afastada\"/>"), QStringLiteral("120/60/120/60")},
        {"margens_das_celulas.docx",
         tabelaDocx("", "<w:tcMar><w:top w:w=\"80\" w:type=\"dxa\"/><w:bottom w:w=\"80\" w:type=\"dxa\"/></w:tcMar>"),
         QStringLiteral("80/108/80/108")},
    };
    // clang-format on
    return r;
}

DocumentoLido ler(const QString &arquivo, const QByteArray &bytes)
{
    return arquivo.endsWith(QLatin1String(".docx")) ? lerDocx(bytes) : lerRtf(bytes);
}

// The room above and below a row, in points, of the document's first table as laid out in a PDF:
// its rows' distance less the distance of the rows of `referencia` (the same table without room).
double alemDaReferencia(const QString &pdf, double referencia)
{
    return passoDasLinhas(pdf) - referencia;
}

} // namespace

// Each table read: its cells' room on each side, and its rows, in the PDF the editor exports, as
// far apart as LibreOffice lays them out (the room above and below within a pixel of LibreOffice's,
// which is what the file gives).
TEST(PreenchimentoDasCelulas, LinhasTaoAltasQuantoNoLibreOffice)
{
    if (!temAsFerramentas({"soffice", "pdftotext"}))
        return;
    QTemporaryDir pasta;
    QList<std::pair<QString, QByteArray>> arquivos;
    for (const Caso &c : casos())
        arquivos.append({QString::fromLatin1(c.arquivo), c.bytes});
    QString mensagens;
    const QMap<QString, QString> pdfs = convertidosPeloLibreOffice(pasta.path(), arquivos, QStringLiteral("pdf"), &mensagens);

    double referenciaNoLibreOffice = 0, referencia = 0;
    for (const Caso &c : casos()) {
        const QString nome = QString::fromLatin1(c.arquivo);
        SCOPED_TRACE(c.arquivo);
        const DocumentoLido l = ler(nome, c.bytes);
        EXPECT_EQ(margensDasCelulas(*l.doc), QStringList(kLinhas * 2, c.margens));

        const QString nosso = pasta.filePath(nome + QStringLiteral(".nosso.pdf"));
        QString erro;
        ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(l.doc.get(), l.pagina, nosso, &erro)) << erro.toStdString();
        if (nome.startsWith(QLatin1String("referencia"))) {
            referenciaNoLibreOffice = passoDasLinhas(pdfs.value(nome));
            referencia = passoDasLinhas(nosso);
            ASSERT_GT(referenciaNoLibreOffice, 0) << mensagens.toStdString();
            continue;
        }
        const QStringList lados = c.margens.split(u'/');
        const double doArquivo = (lados[0].toInt() + lados[2].toInt()) / 20.0;
        const double noLibreOffice = alemDaReferencia(pdfs.value(nome), referenciaNoLibreOffice);
        EXPECT_NEAR(noLibreOffice, doArquivo, 0.5);
        // The layout places rows on whole pixels of the screen (0.75 pt).
        EXPECT_NEAR(alemDaReferencia(nosso, referencia), noLibreOffice, 0.8);
    }
}

// Each table read and written as RTF and as DOCX: the editor reads the same room in each cell
// back, and LibreOffice lays the rows of what the editor wrote as far apart as those of the file
// read.
TEST(PreenchimentoDasCelulas, GravadasComoLidas)
{
    if (!temAsFerramentas({"soffice", "pdftotext"}))
        return;
    QTemporaryDir pasta;
    QList<std::pair<QString, QByteArray>> arquivos;
    for (const Caso &c : casos()) {
        const QString nome = QString::fromLatin1(c.arquivo);
        SCOPED_TRACE(c.arquivo);
        const DocumentoLido l = ler(nome, c.bytes);
        const QByteArray rtf = escreverRtf(l), docx = escreverDocx(l);
        EXPECT_EQ(margensDasCelulas(*lerRtf(rtf).doc), margensDasCelulas(*l.doc)) << "escrito em RTF";
        EXPECT_EQ(margensDasCelulas(*lerDocx(docx).doc), margensDasCelulas(*l.doc)) << "escrito em DOCX";
        const QString base = nome.section(u'.', 0, 0);
        arquivos.append({nome, c.bytes});
        arquivos.append({base + QStringLiteral("_em_rtf.rtf"), rtf});
        arquivos.append({base + QStringLiteral("_em_docx.docx"), docx});
    }
    QString mensagens;
    const QMap<QString, QString> pdfs = convertidosPeloLibreOffice(pasta.path(), arquivos, QStringLiteral("pdf"), &mensagens);

    // Each file against the table without room of its format; each written file against the
    // table without room written in its format from the same format.
    QMap<QString, double> referencias;
    for (const auto &[nome, bytes] : std::as_const(arquivos))
        if (nome.startsWith(QLatin1String("referencia")))
            referencias.insert(nome, passoDasLinhas(pdfs.value(nome)));
    ASSERT_EQ(referencias.size(), 6) << mensagens.toStdString();
    for (const Caso &c : casos()) {
        const QString nome = QString::fromLatin1(c.arquivo);
        if (nome.startsWith(QLatin1String("referencia")))
            continue;
        SCOPED_TRACE(c.arquivo);
        const QString base = nome.section(u'.', 0, 0);
        const QString referencia = QStringLiteral("referencia_") + nome.section(u'.', 1);
        const double lido = alemDaReferencia(pdfs.value(nome), referencias.value(referencia + u'.' + nome.section(u'.', 1)));
        for (const QString &escrito : {QStringLiteral("_em_rtf.rtf"), QStringLiteral("_em_docx.docx")}) {
            SCOPED_TRACE(escrito.toStdString());
            const double r = referencias.value(referencia + escrito);
            EXPECT_NEAR(alemDaReferencia(pdfs.value(base + escrito), r), lido, 0.5);
        }
    }
}
