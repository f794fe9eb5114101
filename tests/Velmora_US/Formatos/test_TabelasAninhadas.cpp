// A table inside a table cell stays a table: read from RTF ("\itap", "\nestcell", "\nestrow") and
// DOCX (a w:tbl inside a w:tc) as LibreOffice and Word write them, shown and exported to PDF with
// its cells side by side, written back as a table inside the cell by both writers, and read so by
// LibreOffice.

#include "EsperaDeTeste.h"
#include "DocumentoLido.h"
#include "ImpressaoDePaginas.h"
#include "LibreOfficeDeTeste.h"
#include "ModeloDePagina.h"
#include "PacoteZip.h"
#include "TextoOculto.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

QString dados(const char *caminho)
{
    return QStringLiteral(VELMORA_TEST_DATA_DIR "/") + QLatin1String(caminho);
}

// A paragraph's text, a hidden run as "{oculto: text}".
QString textoDoBloco(const QTextBlock &b)
{
    QString r;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        r += TextoOculto::ehOculto(f.charFormat()) ? QStringLiteral("{oculto: %1}").arg(TextoOculto::texto(f.charFormat())) : f.text();
    }
    return r;
}

void descreverTrecho(QTextFrame::iterator it, QStringList &r, const QString &recuo, const QString &celula);

// A table as "tabela RxC larguras a/b/c" (twips; "-" for a column of no fixed width), then each
// cell's contents, a line each, led by its place: its paragraphs, and a table inside it indented.
void descreverTabela(const QTextTable *t, QStringList &r, const QString &recuo, const QString &celula)
{
    QStringList larguras;
    for (const QTextLength &l : t->format().columnWidthConstraints())
        larguras << (l.type() == QTextLength::FixedLength ? QString::number(ModeloDePagina::pixelsParaTwips(l.rawValue())) : QStringLiteral("-"));
    r << recuo + celula + QStringLiteral("tabela %1x%2 larguras %3").arg(t->rows()).arg(t->columns()).arg(larguras.join(u'/'));
    for (int l = 0; l < t->rows(); ++l)
        for (int c = 0; c < t->columns(); ++c) {
            const QTextTableCell cel = t->cellAt(l, c);
            if (cel.row() == l && cel.column() == c)
                descreverTrecho(cel.begin(), r, recuo + QStringLiteral("  "), QStringLiteral("%1,%2 ").arg(l).arg(c));
        }
}

// The paragraphs and tables from `it` to the end of its frame or cell. An empty paragraph shows as
// "(vazio)", but for the one the document model keeps before a table that opens its frame or cell.
void descreverTrecho(QTextFrame::iterator it, QStringList &r, const QString &recuo, const QString &celula)
{
    for (bool primeiro = true; !it.atEnd(); ++it, primeiro = false) {
        if (const auto *t = qobject_cast<const QTextTable *>(it.currentFrame())) {
            descreverTabela(t, r, recuo, celula);
            continue;
        }
        const QTextBlock b = it.currentBlock();
        if (!b.isValid())
            continue;
        auto seguinte = it;
        ++seguinte;
        if (primeiro && b.length() == 1 && !seguinte.atEnd() && qobject_cast<const QTextTable *>(seguinte.currentFrame()))
            continue;
        r << recuo + celula + (b.length() == 1 ? QStringLiteral("(vazio)") : textoDoBloco(b));
    }
}

QStringList estrutura(const QTextDocument &doc)
{
    QStringList r;
    descreverTrecho(doc.rootFrame()->begin(), r, QString(), QString());
    return r;
}

// The kidney table of the fixtures: the outer table's second cell holds a line of text, the
// measurements' table and a line after it.
const QStringList kRins = {
    QStringLiteral("Ultrassonografia dos rins"),
    QStringLiteral("tabela 2x2 larguras 2335/6965"),
    QStringLiteral("  0,0 Rins"),
    QStringLiteral("  0,1 Medidas em cm:"),
    QStringLiteral("  0,1 tabela 3x3 larguras 2678/1793/1829"),
    QStringLiteral("    0,0 Eixo"),
    QStringLiteral("    0,1 Direito"),
    QStringLiteral("    0,2 Esquerdo"),
    QStringLiteral("    1,0 Longitudinal"),
    QStringLiteral("    1,1 10,2"),
    QStringLiteral("    1,2 10,5"),
    QStringLiteral("    2,0 Transverso"),
    QStringLiteral("    2,1 5,1"),
    QStringLiteral("    2,2 5,3"),
    QStringLiteral("  0,1 Contornos regulares."),
    QStringLiteral("  1,0 Bexiga"),
    QStringLiteral("  1,1 Paredes finas, conteúdo anecoico."),
    QStringLiteral("Conclusão: rins de dimensões normais."),
};

struct Fixture {
    const char *nome;
    const char *caminho;
};
const Fixture kFixtures[] = {{"RTF", "rtf/tabela_aninhada_libreoffice.rtf"}, {"DOCX", "docx/tabela_aninhada_libreoffice.docx"}};

DocumentoLido lerFixture(const Fixture &f)
{
    const QByteArray bytes = lerArquivo(dados(f.caminho));
    return QByteArray(f.nome) == "RTF" ? lerRtf(bytes) : lerDocx(bytes);
}

// The rows of the measurements' table that a PDF shows whole on a line of its own, as pdftotext
// lays the page out: each row's cells apart, left to right.
QStringList linhasInternasNoPdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(terminou(p));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    QStringList r;
    for (const QString &linha :
         {QStringLiteral("Eixo Direito Esquerdo"), QStringLiteral("Longitudinal 10,2 10,5"), QStringLiteral("Transverso 5,1 5,3")}) {
        const QString padrao = QStringLiteral("(^|\\s)") + linha.split(u' ').join(QStringLiteral("\\s+")) + QStringLiteral("(\\s|$)");
        if (texto.contains(QRegularExpression(padrao, QRegularExpression::MultilineOption)))
            r << linha;
    }
    return r;
}

// A cell that a table opens, as Word writes it: the outer cells' paragraphs marked "\\itap1", each
// row's definition again after its cells, the cell's last paragraph after the inner table.
const QByteArray kTabelaAbreACelula =
    "{\\rtf1\\ansi \\trowd\\trgaph108\\trleft-108\\cellx2000\\cellx6000\\pard\\intbl\\itap1 Rins\\cell"
    "\\pard\\intbl\\itap2 Eixo{\\v [eixo]}\\nestcell\\pard\\intbl\\itap2 Direito\\nestcell"
    "\\pard\\intbl\\itap2{\\*\\nesttableprops\\trowd\\trgaph108\\trleft-108\\cellx1500\\cellx3000\\nestrow}{\\nonesttables\\par}"
    "\\pard\\intbl\\itap1\\cell\\pard\\intbl\\itap1{\\trowd\\trgaph108\\trleft-108\\cellx2000\\cellx6000\\row}"
    "\\pard Fim\\par}";

const QStringList kLinhasInternas = {QStringLiteral("Eixo Direito Esquerdo"), QStringLiteral("Longitudinal 10,2 10,5"),
                                     QStringLiteral("Transverso 5,1 5,3")};

} // namespace

// LibreOffice's RTF and DOCX of a kidney report: the measurements' table is a table inside its
// cell, each measurement in a cell of its own; the editor's RTF and DOCX keep it so, also one after
// the other.
TEST(TabelasAninhadas, DoLibreOfficeFicamTabelaNaCelula)
{
    for (const Fixture &f : kFixtures) {
        SCOPED_TRACE(f.nome);
        const DocumentoLido lido = lerFixture(f);
        EXPECT_EQ(estrutura(*lido.doc), kRins);
        const DocumentoLido rtf = lerRtf(escreverRtf(lido));
        EXPECT_EQ(estrutura(*rtf.doc), kRins) << "gravado em RTF";
        const DocumentoLido docx = lerDocx(escreverDocx(lido));
        EXPECT_EQ(estrutura(*docx.doc), kRins) << "gravado em DOCX";
        EXPECT_EQ(estrutura(*lerDocx(escreverDocx(rtf)).doc), kRins) << "RTF e depois DOCX";
        EXPECT_EQ(estrutura(*lerRtf(escreverRtf(docx)).doc), kRins) << "DOCX e depois RTF";
    }
}

// Tables inside cells as Word writes them and as damaged files give them. Word marks the outer
// cells' paragraphs "\itap1" and repeats each row's definition after its cells; a table may open
// its cell, lie three deep, hold a hidden tag or a note's mark. A "\nestcell" with no "\itap" is a
// cell of a table inside a cell; a "\nestrow" with no such table begun is left alone (the row's
// own definition stands); an "\itap" that skips levels begins the tables between, and one deeper
// than the editor keeps joins the deepest table kept; a table left open at its row's end or the
// document's stays in its cell. Each is written by the editor and read again the same, where the
// file defines every row it had.
TEST(TabelasAninhadas, ComoOWordEscreveENosArquivosDanificados)
{
    // The deepest table kept: seven tables of one cell, each inside the one before.
    QStringList funda = {QStringLiteral("tabela 1x1 larguras 4000")};
    QString recuo = QStringLiteral("  ");
    for (int nivel = 2; nivel < 8; ++nivel, recuo += QStringLiteral("  "))
        funda << recuo + QStringLiteral("0,0 tabela 1x1 larguras -");
    funda << recuo + QStringLiteral("0,0 tabela 1x2 larguras 1000/1000") << recuo + QStringLiteral("  0,0 X") << recuo + QStringLiteral("  0,1 Y");
    for (int nivel = 7; nivel >= 1; --nivel, recuo.chop(2))
        funda << recuo + QStringLiteral("0,0 (vazio)");
    funda << QStringLiteral("Fim");
    struct Caso {
        const char *nome;
        const char *corpo;
        QStringList esperado;
        bool relido;
    };
    // clang-format off
    const QList<Caso> casos = {
        {"Word: a tabela abre a célula", nullptr,
         {QStringLiteral("tabela 1x2 larguras 2108/4000"), QStringLiteral("  0,0 Rins"),
          QStringLiteral("  0,1 tabela 1x2 larguras 1608/1500"), QStringLiteral("    0,0 Eixo{oculto: [eixo]}"),
          QStringLiteral("    0,1 Direito"), QStringLiteral("  0,1 (vazio)"), QStringLiteral("Fim")},
         true},
        {"três níveis",
         "\\trowd\\cellx5000\\pard\\intbl A\\par\\pard\\intbl\\itap2 B\\par"
         "\\pard\\intbl\\itap3 C\\nestcell\\pard\\intbl\\itap3 D{\\super\\chftn}{\\footnote\\pard{\\super\\chftn} Nota de D.\\par}\\nestcell"
         "{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2000\\nestrow}{\\nonesttables\\par}"
         "\\pard\\intbl\\itap2 E\\nestcell{\\*\\nesttableprops\\trowd\\cellx4000\\nestrow}{\\nonesttables\\par}"
         "\\pard\\intbl F\\cell\\row\\pard Fim\\par",
         {QStringLiteral("tabela 1x1 larguras 5000"), QStringLiteral("  0,0 A"), QStringLiteral("  0,0 tabela 1x1 larguras 4000"),
          QStringLiteral("    0,0 B"), QStringLiteral("    0,0 tabela 1x2 larguras 1000/1000"), QStringLiteral("      0,0 C"),
          QStringLiteral("      0,1 D1"), QStringLiteral("    0,0 E"), QStringLiteral("  0,0 F"), QStringLiteral("Fim"),
          QStringLiteral("1 Nota de D.")},
         true},
        {"\\nestcell sem \\itap",
         "\\trowd\\cellx3000\\cellx6000\\pard\\intbl A\\cell\\pard\\intbl x\\nestcell y\\nestcell"
         "{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2000\\nestrow}{\\nonesttables\\par}\\pard\\intbl\\cell\\row\\pard Fim\\par",
         {QStringLiteral("tabela 1x2 larguras 3000/3000"), QStringLiteral("  0,0 A"), QStringLiteral("  0,1 tabela 1x2 larguras 1000/1000"),
          QStringLiteral("    0,0 x"), QStringLiteral("    0,1 y"), QStringLiteral("  0,1 (vazio)"), QStringLiteral("Fim")},
         true},
        {"\\nestrow sem tabela na célula",
         "\\trowd\\cellx3000\\pard\\intbl A{\\*\\nesttableprops\\trowd\\cellx1000\\nestrow}\\cell\\row\\pard Fim\\par",
         {QStringLiteral("tabela 1x1 larguras 3000"), QStringLiteral("  0,0 A"), QStringLiteral("Fim")}, true},
        {"\\itap fundo demais",
         "\\trowd\\cellx4000\\pard\\intbl\\itap100000 X\\nestcell\\pard\\intbl\\itap100000 Y\\nestcell"
         "{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2000\\nestrow}{\\nonesttables\\par}\\pard\\intbl\\cell\\row\\pard Fim\\par",
         funda, false},
        {"\\itap que salta níveis",
         "\\trowd\\cellx4000\\pard\\intbl\\itap2 A\\par\\pard\\intbl\\itap4 B\\nestcell{\\*\\nesttableprops\\trowd\\cellx1000\\nestrow}"
         "{\\nonesttables\\par}\\pard\\intbl\\itap2\\nestcell{\\*\\nesttableprops\\trowd\\cellx3000\\nestrow}{\\nonesttables\\par}"
         "\\pard\\intbl\\cell\\row\\pard Fim\\par",
         {QStringLiteral("tabela 1x1 larguras 4000"), QStringLiteral("  0,0 tabela 1x1 larguras 3000"), QStringLiteral("    0,0 A"),
          QStringLiteral("    0,0 tabela 1x1 larguras -"), QStringLiteral("      0,0 tabela 1x1 larguras 1000"), QStringLiteral("        0,0 B"),
          QStringLiteral("      0,0 (vazio)"), QStringLiteral("    0,0 (vazio)"), QStringLiteral("  0,0 (vazio)"), QStringLiteral("Fim")},
         false},
        {"aberta no fim da linha",
         "\\trowd\\cellx3000\\pard\\intbl\\itap2 X\\nestcell{\\*\\nesttableprops\\trowd\\cellx1000\\nestrow}\\row\\pard Fim\\par",
         {QStringLiteral("tabela 1x1 larguras 3000"), QStringLiteral("  0,0 tabela 1x1 larguras 1000"), QStringLiteral("    0,0 X"),
          QStringLiteral("  0,0 (vazio)"), QStringLiteral("Fim")},
         true},
        {"aberta no fim do documento",
         "\\trowd\\cellx3000\\pard\\intbl A\\par\\pard\\intbl\\itap2 X\\nestcell",
         {QStringLiteral("tabela 1x1 larguras 3000"), QStringLiteral("  0,0 A"), QStringLiteral("  0,0 tabela 1x1 larguras -"),
          QStringLiteral("    0,0 X"), QStringLiteral("  0,0 (vazio)"), QStringLiteral("(vazio)")},
         false},
    };
    // clang-format on
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const DocumentoLido lido = lerRtf(c.corpo ? QByteArray("{\\rtf1\\ansi ") + c.corpo + "}" : kTabelaAbreACelula);
        EXPECT_EQ(estrutura(*lido.doc), c.esperado);
        if (!c.relido)
            continue;
        EXPECT_EQ(estrutura(*lerRtf(escreverRtf(lido)).doc), c.esperado) << "gravado em RTF";
        EXPECT_EQ(estrutura(*lerDocx(escreverDocx(lido)).doc), c.esperado) << "gravado em DOCX";
    }
}

// The editor's PDF of each fixture (its page view and its print lay the pages out alike) shows
// each row of the measurements' table on one line, the cells apart.
TEST(TabelasAninhadas, PdfMostraAsCelulasLadoALado)
{
    if (!temAsFerramentas({"pdftotext"}))
        return;
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    for (const Fixture &f : kFixtures) {
        SCOPED_TRACE(f.nome);
        const DocumentoLido l = lerFixture(f);
        const QString pdf = pasta.filePath(QLatin1String(f.nome) + QStringLiteral(".pdf"));
        QString erro;
        ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(l.doc.get(), l.pagina, pdf, &erro)) << erro.toStdString();
        EXPECT_EQ(linhasInternasNoPdf(pdf), kLinhasInternas);
    }
}

// LibreOffice reads the RTF and DOCX the editor saved with the same table inside the cell: its
// text (a cell a line) is what it gives for the file the editor opened, and its pages show each
// row of the fixtures' inner table on one line. A table that opens its cell opens it in the saved
// files too, with no empty paragraph above it.
TEST(TabelasAninhadas, LibreOfficeLeOsArquivosGravadosComATabelaNaCelula)
{
    if (!temAsFerramentas({"soffice", "pdftotext"}))
        return;
    const QList<std::pair<QString, QByteArray>> originais = {{QStringLiteral("rins.rtf"), lerArquivo(dados(kFixtures[0].caminho))},
                                                             {QStringLiteral("abre.rtf"), kTabelaAbreACelula}};
    struct Gravado {
        QString nome, original;
        QByteArray bytes;
    };
    QList<Gravado> gravados;
    auto gravar = [&gravados](const DocumentoLido &l, const QString &de, const QString &original) {
        gravados.append({de + QStringLiteral("_gravado.rtf"), original, escreverRtf(l)});
        gravados.append({de + QStringLiteral("_gravado.docx"), original, escreverDocx(l)});
    };
    for (const Fixture &f : kFixtures)
        gravar(lerFixture(f), QStringLiteral("rins_") + QString::fromLatin1(f.nome).toLower(), QStringLiteral("rins.rtf"));
    gravar(lerRtf(kTabelaAbreACelula), QStringLiteral("abre"), QStringLiteral("abre.rtf"));
    QList<std::pair<QString, QByteArray>> arquivos = originais;
    for (const Gravado &g : std::as_const(gravados))
        arquivos.append({g.nome, g.bytes});

    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QString mensagens;
    const QMap<QString, QString> textos = convertidosPeloLibreOffice(pasta.path(), arquivos, QStringLiteral("txt:Text (encoded):UTF8"), &mensagens);
    const QMap<QString, QString> pdfs = convertidosPeloLibreOffice(pasta.path(), arquivos, QStringLiteral("pdf"), &mensagens);
    const auto texto = [&textos](const QString &nome) { return QString::fromUtf8(lerArquivo(textos.value(nome))); };
    ASSERT_TRUE(texto(QStringLiteral("rins.rtf")).contains(QStringLiteral("Transverso\n5,1\n5,3"))) << mensagens.toStdString();
    ASSERT_TRUE(texto(QStringLiteral("abre.rtf")).contains(QStringLiteral("Rins\nEixo"))) << texto(QStringLiteral("abre.rtf")).toStdString();
    for (const Gravado &g : std::as_const(gravados)) {
        SCOPED_TRACE(g.nome.toStdString());
        EXPECT_EQ(texto(g.nome), texto(g.original));
        if (g.original == u"rins.rtf") {
            EXPECT_EQ(linhasInternasNoPdf(pdfs.value(g.nome)), kLinhasInternas);
        }
    }
}

// The fixtures with the outer table's second column made `largura` twips wide (its cells' text
// and the inner table left as they are).
DocumentoLido lerComColunaExterna(const Fixture &f, int largura)
{
    const QByteArray original = lerArquivo(dados(f.caminho));
    if (QByteArray(f.nome) == "RTF") {
        QByteArray rtf = original;
        return lerRtf(rtf.replace("\\cellx9300", "\\cellx" + QByteArray::number(2335 + largura)));
    }
    QByteArray xml = parteDoPacote(original, QStringLiteral("word/document.xml"));
    xml.replace("w:w=\"6965\"", "w:w=\"" + QByteArray::number(largura) + '"')
        .replace("w:w=\"9300\"", "w:w=\"" + QByteArray::number(2335 + largura) + '"');
    return lerDocx(comParteTrocada(original, QStringLiteral("word/document.xml"), xml));
}

// An inner table in a cell narrower than it: the editor narrows it to the cell by what its
// columns' words need, and where the cell has less room than the words, widens the cell with the
// room the outer table has up to its page's text. At every width of the outer column, from the
// fixture's own down to less than the inner table's longest word, each word of the inner table
// stays whole on its line and every cell stays on the page, in the editor's PDF and in
// LibreOffice's reading of the files the editor saves.
TEST(TabelasAninhadas, TabelaInternaNaCelulaEstreitadaSemPartirPalavras)
{
    if (!temAsFerramentas({"soffice", "pdftotext"}))
        return;
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QStringList palavras = {QStringLiteral("Eixo"),         QStringLiteral("Direito"),    QStringLiteral("Esquerdo"),
                                  QStringLiteral("Longitudinal"), QStringLiteral("Transverso"), QStringLiteral("Contornos")};
    // The page's text ends 567 twips from the paper's right edge.
    const double direitaDoTexto = (11906 - 567) / 20.0;
    QList<std::pair<QString, QByteArray>> gravados;
    for (const Fixture &f : kFixtures)
        for (int largura = 600; largura <= 6965; largura += 150) {
            const QString nome = QStringLiteral("%1_%2").arg(QLatin1String(f.nome)).arg(largura);
            SCOPED_TRACE(nome.toStdString());
            const DocumentoLido l = lerComColunaExterna(f, largura);
            const QString pdf = pasta.filePath(nome + QStringLiteral(".pdf"));
            ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(l.doc.get(), l.pagina, pdf));
            const QList<PaginaDoPdf> paginas = paginasComPalavras(pdf);
            ASSERT_EQ(paginas.size(), 1);
            for (const QString &palavra : palavras)
                EXPECT_TRUE(paginas[0].tem(palavra)) << palavra.toStdString();
            for (const auto &[palavra, caixa] : paginas[0].palavras)
                EXPECT_LE(caixa.right(), direitaDoTexto + 1) << palavra.toStdString();
            EXPECT_EQ(linhasInternasNoPdf(pdf), kLinhasInternas);
            if (largura == 600 || largura == 2400 || largura == 3150 || largura == 4500) {
                gravados.append({nome + QStringLiteral(".rtf"), escreverRtf(l)});
                gravados.append({nome + QStringLiteral(".docx"), escreverDocx(l)});
            }
        }
    const QMap<QString, QString> pdfs = convertidosPeloLibreOffice(pasta.path(), gravados, QStringLiteral("pdf"));
    ASSERT_EQ(pdfs.size(), gravados.size());
    for (auto it = pdfs.cbegin(); it != pdfs.cend(); ++it) {
        SCOPED_TRACE(("LibreOffice de " + it.key()).toStdString());
        EXPECT_EQ(linhasInternasNoPdf(it.value()), kLinhasInternas);
        for (const PaginaDoPdf &pagina : paginasComPalavras(it.value()))
            for (const auto &[palavra, caixa] : pagina.palavras)
                EXPECT_LE(caixa.right(), direitaDoTexto + 1) << palavra.toStdString();
    }
}
