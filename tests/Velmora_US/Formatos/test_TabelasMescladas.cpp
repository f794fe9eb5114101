// Merged table cells, cell shading and cell padding: kept through the editor's own RTF and DOCX,
// read from LibreOffice's files, and shown by LibreOffice as the editor shows them.

#include "EsperaDeTeste.h"
#include "DocxReader.h"
#include "DocxWriter.h"
#include "FormatosExtras.h"
#include "LibreOfficeDeTeste.h"
#include "ModeloDePagina.h"
#include "RtfReader.h"
#include "RtfWriter.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <gtest/gtest.h>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <algorithm>
#include <memory>

namespace {

QTextTable *primeiraTabela(const QTextDocument &doc)
{
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
        if (auto *t = qobject_cast<QTextTable *>(it.currentFrame()))
            return t;
    return nullptr;
}

QString textoDaCelula(const QTextTableCell &c)
{
    QTextCursor k = c.firstCursorPosition();
    k.setPosition(c.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return k.selectedText().replace(QChar::ParagraphSeparator, u'|');
}

int emTwips(const QTextFormat &f, int propriedade)
{
    return ModeloDePagina::pixelsParaTwips(f.doubleProperty(propriedade));
}

// One line per cell: its place, rows x columns, text (unless `comTexto` is false), shading and own
// padding (top, left, bottom, right in twips); first the table's grid and padding. A place of the
// grid that no cell of its own covers is told too.
QStringList descrever(const QTextDocument &doc, bool comTexto = true)
{
    const QTextTable *t = primeiraTabela(doc);
    if (!t)
        return {QStringLiteral("sem tabela")};
    QStringList r = {
        QStringLiteral("%1x%2 margem %3").arg(t->rows()).arg(t->columns()).arg(ModeloDePagina::pixelsParaTwips(t->format().cellPadding()))};
    for (int l = 0; l < t->rows(); ++l) {
        for (int c = 0; c < t->columns(); ++c) {
            const QTextTableCell cel = t->cellAt(l, c);
            if (!cel.isValid() || l < cel.row() || l >= cel.row() + cel.rowSpan() || c < cel.column() || c >= cel.column() + cel.columnSpan()
                || cel.firstPosition() < t->firstPosition() || cel.lastPosition() > t->lastPosition())
                r << QStringLiteral("%1,%2 sem celula").arg(l).arg(c);
            if (cel.row() != l || cel.column() != c)
                continue;
            QString s = QStringLiteral("%1,%2 %3x%4 %5")
                            .arg(l)
                            .arg(c)
                            .arg(cel.rowSpan())
                            .arg(cel.columnSpan())
                            .arg(comTexto ? textoDaCelula(cel) : QString());
            const QTextCharFormat f = cel.format();
            if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
                s += QStringLiteral(" fundo") + f.background().color().name();
            if (f.hasProperty(QTextFormat::TableCellLeftPadding))
                s += QStringLiteral(" margens %1/%2/%3/%4")
                         .arg(emTwips(f, QTextFormat::TableCellTopPadding))
                         .arg(emTwips(f, QTextFormat::TableCellLeftPadding))
                         .arg(emTwips(f, QTextFormat::TableCellBottomPadding))
                         .arg(emTwips(f, QTextFormat::TableCellRightPadding));
            r << s;
        }
    }
    return r;
}

std::unique_ptr<QTextDocument> lerRtf(const QByteArray &rtf)
{
    auto doc = std::make_unique<QTextDocument>();
    RtfReader leitor;
    EXPECT_TRUE(leitor.ler(rtf, doc.get())) << leitor.errorString().toStdString();
    return doc;
}

std::unique_ptr<QTextDocument> lerDocx(const QByteArray &docx)
{
    auto doc = std::make_unique<QTextDocument>();
    DocxReader leitor;
    EXPECT_TRUE(leitor.ler(docx, doc.get())) << leitor.errorString().toStdString();
    return doc;
}

QByteArray escreverRtf(const QTextDocument &doc)
{
    RtfWriter escritor;
    return escritor.escrever(&doc);
}

QByteArray escreverDocx(const QTextDocument &doc)
{
    DocxWriter escritor;
    const QByteArray docx = escritor.escrever(&doc, ModeloDePagina());
    EXPECT_FALSE(docx.isEmpty()) << escritor.errorString().toStdString();
    return docx;
}

// A DOCX package holding only the body given.
QByteArray docxCom(const QByteArray &corpo)
{
    QByteArray r;
    QBuffer b(&r);
    QuaZip zip(&b);
    EXPECT_TRUE(zip.open(QuaZip::mdCreate));
    QuaZipFile f(&zip);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("word/document.xml"))));
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document xmlns:w=\"http://schemas.openxmlformats.org/"
            "wordprocessingml/2006/main\"><w:body>"
            + corpo + "<w:p/></w:body></w:document>");
    f.close();
    zip.close();
    return r;
}

QByteArray arquivo(const QString &caminho)
{
    QFile f(QStringLiteral(VELMORA_TEST_DATA_DIR "/") + caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    return f.readAll();
}

// A table as the physician makes it in the editor: three columns of 3000 twips, the first two
// cells of the first row merged ("Mesclar células"), the first cells of the last two rows merged,
// one cell shaded and one with padding of its own.
std::unique_ptr<QTextDocument> tabelaDoEditor(const QString &textoLargo)
{
    auto doc = std::make_unique<QTextDocument>();
    QTextCursor cursor(doc.get());
    cursor.insertText(QStringLiteral("Antes"));
    QTextTableFormat tf;
    tf.setCellPadding(ModeloDePagina::twipsParaPixels(105));
    tf.setCellSpacing(0);
    tf.setBorder(1);
    tf.setBorderCollapse(true);
    tf.setColumnWidthConstraints(QList<QTextLength>(3, QTextLength(QTextLength::FixedLength, ModeloDePagina::twipsParaPixels(3000))));
    QTextTable *t = cursor.insertTable(3, 3, tf);
    QTextCursor selecao = t->cellAt(0, 0).firstCursorPosition();
    selecao.setPosition(t->cellAt(0, 1).firstCursorPosition().position(), QTextCursor::KeepAnchor);
    t->mergeCells(selecao);
    t->mergeCells(1, 0, 2, 1);
    QTextCharFormat letra;
    letra.setFontFamilies({QStringLiteral("Liberation Sans")});
    letra.setFontPointSize(12);
    // clang-format off
    const QList<std::tuple<int, int, QString>> textos = {{0, 0, textoLargo}, {0, 2, QStringLiteral("Beta")},
                                                         {1, 0, QStringLiteral("Gama alta")}, {1, 1, QStringLiteral("Delta")},
                                                         {1, 2, QStringLiteral("Epsilon")}, {2, 1, QStringLiteral("Zeta")},
                                                         {2, 2, QStringLiteral("Eta")}};
    // clang-format on
    for (const auto &[l, c, texto] : textos)
        t->cellAt(l, c).firstCursorPosition().insertText(texto, letra);
    QTextTableCellFormat sombreada = t->cellAt(0, 2).format().toTableCellFormat();
    sombreada.setBackground(QColor(0x99, 0xcc, 0xff));
    t->cellAt(0, 2).setFormat(sombreada);
    QTextTableCellFormat afastada = t->cellAt(1, 1).format().toTableCellFormat();
    afastada.setTopPadding(ModeloDePagina::twipsParaPixels(60));
    afastada.setLeftPadding(ModeloDePagina::twipsParaPixels(240));
    afastada.setBottomPadding(ModeloDePagina::twipsParaPixels(45));
    afastada.setRightPadding(ModeloDePagina::twipsParaPixels(180));
    t->cellAt(1, 1).setFormat(afastada);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("Depois"));
    return doc;
}

} // namespace

// The editor's merges, shading and padding come back from its own RTF and DOCX as they were.
TEST(TabelasMescladasTeste, OEditorRelêOQueMesclou)
{
    const auto doc = tabelaDoEditor(QStringLiteral("Alfa larga"));
    const QStringList esperado = {QStringLiteral("3x3 margem 105"),
                                  QStringLiteral("0,0 1x2 Alfa larga"),
                                  QStringLiteral("0,2 1x1 Beta fundo#99ccff"),
                                  QStringLiteral("1,0 2x1 Gama alta"),
                                  QStringLiteral("1,1 1x1 Delta margens 60/240/45/180"),
                                  QStringLiteral("1,2 1x1 Epsilon"),
                                  QStringLiteral("2,1 1x1 Zeta"),
                                  QStringLiteral("2,2 1x1 Eta")};
    ASSERT_EQ(descrever(*doc), esperado);
    const auto rtf = lerRtf(escreverRtf(*doc));
    EXPECT_EQ(descrever(*rtf), esperado) << "RTF";
    EXPECT_EQ(descrever(*lerRtf(escreverRtf(*rtf))), esperado) << "RTF duas vezes";
    const auto docx = lerDocx(escreverDocx(*doc));
    EXPECT_EQ(descrever(*docx), esperado) << "DOCX";
    EXPECT_EQ(descrever(*lerRtf(escreverRtf(*docx))), esperado) << "DOCX e depois RTF";
}

// A paragraph's mark set where it begins a cell is the cell's own format too: RTF put into the
// first paragraph of each cell (empty or not, of one or another font, a paragraph or a paragraph
// and a table) and a DOCX whose cells' first paragraphs have marks of their own leave every cell
// its span, shading and padding. (RTF put into an empty merged cell took its span: the table's grid
// kept a place no cell covered, and the layout and the writers walked past the cell's end.)
TEST(TabelasMescladasTeste, MarcaDoPrimeiroParagrafoDaCelulaGuardaACelula)
{
    const QStringList esperado = descrever(*tabelaDoEditor(QStringLiteral("Alfa")), false);
    ASSERT_EQ(esperado.size(), 8);
    const QByteArray rtfs[] = {
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\qj\\f0\\fs20 Texto {\\b colado}.\\par\\pard\\f0\\fs20 Segunda\\par}",
        "{\\rtf1\\ansi\\pard\\fs28 Outro\\par\\trowd\\cellx2000\\pard\\intbl Celula\\cell\\row\\pard\\par}",
    };
    int casos = 0;
    for (const QByteArray &rtf : rtfs) {
        for (const bool vazia : {false, true}) {
            for (int l = 0; l < 3; ++l) {
                for (int c = 0; c < 3; ++c) {
                    const auto doc = tabelaDoEditor(QStringLiteral("Alfa"));
                    const QTextTableCell cel = primeiraTabela(*doc)->cellAt(l, c);
                    if (cel.row() != l || cel.column() != c)
                        continue;
                    QTextCursor cursor = cel.firstCursorPosition();
                    if (vazia) {
                        cursor.setPosition(cel.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                        cursor.removeSelectedText();
                    }
                    RtfReader leitor;
                    EXPECT_TRUE(leitor.inserir(rtf, cursor));
                    ++casos;
                    EXPECT_EQ(descrever(*doc, false), esperado) << l << "," << c << (vazia ? " vazia " : " ") << rtf.constData();
                    EXPECT_EQ(descrever(*lerDocx(escreverDocx(*doc)), false), esperado) << "DOCX " << l << "," << c;
                }
            }
        }
    }
    EXPECT_EQ(casos, 2 * 2 * 7);
    // Each cell's first paragraph with a mark of another font.
    const auto doc = tabelaDoEditor(QStringLiteral("Alfa"));
    QTextCharFormat outra;
    outra.setFontFamilies({QStringLiteral("Liberation Serif")});
    outra.setFontPointSize(16);
    for (int l = 0; l < 3; ++l)
        for (int c = 0; c < 3; ++c) {
            QTextCursor cursor = primeiraTabela(*doc)->cellAt(l, c).firstCursorPosition();
            FormatosExtras::definirMarcaDoParagrafo(cursor, outra);
        }
    ASSERT_EQ(descrever(*doc, false), esperado);
    EXPECT_EQ(descrever(*lerDocx(escreverDocx(*doc)), false), esperado) << "DOCX";
    EXPECT_EQ(descrever(*lerRtf(escreverRtf(*doc)), false), esperado) << "RTF";
}

// Every row of the RTF written has a cell per column, so a reader that knows no merges keeps the
// columns in step; the merges are marked on the cells.
TEST(TabelasMescladasTeste, RtfTemUmaCelulaPorColuna)
{
    const QString rtf = QString::fromLatin1(escreverRtf(*tabelaDoEditor(QStringLiteral("Alfa"))));
    const QStringList linhas = rtf.split(QStringLiteral("\\trowd")).mid(1);
    ASSERT_EQ(linhas.size(), 3);
    // clang-format off
    const QList<QStringList> marcas = {{QStringLiteral("\\clmgf"), QStringLiteral("\\clmrg")},
                                       {QStringLiteral("\\clvmgf")},
                                       {QStringLiteral("\\clvmrg")}};
    // clang-format on
    for (int l = 0; l < 3; ++l) {
        const QString definicao = linhas[l].section(QStringLiteral("\\pard"), 0, 0);
        EXPECT_EQ(definicao.count(QStringLiteral("\\cellx")), 3) << l;
        EXPECT_EQ(linhas[l].count(QRegularExpression(QStringLiteral("\\\\cell(?![a-z])"))), 3) << l;
        for (const QString &m : marcas[l])
            EXPECT_TRUE(definicao.contains(QRegularExpression(QRegularExpression::escape(m) + QStringLiteral("(?![a-z])")))) << l << m.toStdString();
    }
}

// Merges as other writers give them: text in a joined cell is kept in the merged cell, edges a few
// twips apart are one column, a cell joined to nothing above stays a cell of its own, and a merge
// across rows may be as wide as two columns.
TEST(TabelasMescladasTeste, MesclasDeOutrosEditores)
{
    struct Caso {
        const char *nome;
        const char *corpo;
        QStringList esperado;
    };
    const QList<Caso> casos = {
        {"texto na célula unida",
         "\\trowd\\clmgf\\cellx2000\\clmrg\\cellx4000\\pard\\intbl A\\cell\\pard\\intbl B\\cell\\row",
         {QStringLiteral("1x2 margem 0"), QStringLiteral("0,0 1x2 A|B")}},
        {"bordas arredondadas",
         "\\trowd\\cellx2000\\cellx4000\\pard\\intbl A\\cell\\pard\\intbl B\\cell\\row"
         "\\trowd\\cellx2004\\cellx3995\\pard\\intbl C\\cell\\pard\\intbl D\\cell\\row",
         {QStringLiteral("2x2 margem 0"), QStringLiteral("0,0 1x1 A"), QStringLiteral("0,1 1x1 B"), QStringLiteral("1,0 1x1 C"),
          QStringLiteral("1,1 1x1 D")}},
        {"unida a nada",
         "\\trowd\\clvmrg\\cellx2000\\cellx4000\\pard\\intbl A\\cell\\pard\\intbl B\\cell\\row",
         {QStringLiteral("1x2 margem 0"), QStringLiteral("0,0 1x1 A"), QStringLiteral("0,1 1x1 B")}},
        {"larga e alta",
         "\\trowd\\cellx2000\\cellx4000\\cellx6000\\pard\\intbl A\\cell\\pard\\intbl B\\cell\\pard\\intbl C\\cell\\row"
         "\\trowd\\clvmgf\\cellx4000\\cellx6000\\pard\\intbl D\\cell\\pard\\intbl E\\cell\\row"
         "\\trowd\\clvmrg\\cellx4000\\cellx6000\\pard\\intbl\\cell\\pard\\intbl F\\cell\\row",
         {QStringLiteral("3x3 margem 0"), QStringLiteral("0,0 1x1 A"), QStringLiteral("0,1 1x1 B"), QStringLiteral("0,2 1x1 C"),
          QStringLiteral("1,0 2x2 D"), QStringLiteral("1,2 1x1 E"), QStringLiteral("2,2 1x1 F")}},
    };
    for (const Caso &c : casos) {
        const auto doc = lerRtf(QByteArray("{\\rtf1 ") + c.corpo + "\\pard Fim\\par}");
        EXPECT_EQ(descrever(*doc), c.esperado) << c.nome;
        EXPECT_EQ(descrever(*lerRtf(escreverRtf(*doc))), c.esperado) << c.nome << ", escrita e lida";
    }
}

// A DOCX cell continues the one above only where it is as wide and nothing wider came between.
TEST(TabelasMescladasTeste, MesclasDeDocx)
{
    auto celula = [](const char *props, const char *texto) {
        return QByteArray("<w:tc><w:tcPr>") + props + "</w:tcPr><w:p><w:r><w:t>" + texto + "</w:t></w:r></w:p></w:tc>";
    };
    auto vazia = [](const char *props) { return QByteArray("<w:tc><w:tcPr>") + props + "</w:tcPr><w:p/></w:tc>"; };
    const QByteArray reinicia = "<w:vMerge w:val=\"restart\"/>";
    const QByteArray continua = "<w:vMerge/>";
    const QByteArray duas = "<w:gridSpan w:val=\"2\"/>";
    // A table that gives no padding has a word processor's: 108 twips at the sides, none above
    // and below.
    struct Caso {
        const char *nome;
        QByteArray linhas;
        QStringList esperado;
    };
    // clang-format off
    const QList<Caso> casos = {
        {"larga e alta",
         "<w:tr>" + celula(duas + reinicia, "A") + celula("", "B") + "</w:tr><w:tr>" + vazia(duas + continua) + celula("", "C") + "</w:tr>",
         {QStringLiteral("2x3 margem 108"), QStringLiteral("0,0 2x2 A margens 0/108/0/108"),
          QStringLiteral("0,2 1x1 B margens 0/108/0/108"), QStringLiteral("1,2 1x1 C margens 0/108/0/108")}},
        {"mais estreita que a de cima",
         "<w:tr>" + celula(duas + reinicia, "A") + "</w:tr><w:tr>" + vazia(continua) + celula("", "B") + "</w:tr>",
         {QStringLiteral("2x2 margem 108"), QStringLiteral("0,0 1x2 A margens 0/108/0/108"),
          QStringLiteral("1,0 1x1  margens 0/108/0/108"), QStringLiteral("1,1 1x1 B margens 0/108/0/108")}},
        {"interrompida por uma larga",
         "<w:tr>" + celula(reinicia, "A") + celula("", "B") + "</w:tr><w:tr>" + celula(duas, "C") + "</w:tr><w:tr>"
             + vazia(continua) + celula("", "D") + "</w:tr>",
         {QStringLiteral("3x2 margem 108"), QStringLiteral("0,0 1x1 A margens 0/108/0/108"),
          QStringLiteral("0,1 1x1 B margens 0/108/0/108"), QStringLiteral("1,0 1x2 C margens 0/108/0/108"),
          QStringLiteral("2,0 1x1  margens 0/108/0/108"), QStringLiteral("2,1 1x1 D margens 0/108/0/108")}},
    };
    // clang-format on
    for (const Caso &c : casos) {
        const auto doc = lerDocx(docxCom("<w:tbl>" + c.linhas + "</w:tbl>"));
        EXPECT_EQ(descrever(*doc), c.esperado) << c.nome;
    }
}

// LibreOffice's RTF (a wide cell where columns merge, "\clvmgf"/"\clvmrg" down, padding per cell)
// and its DOCX ("w:gridSpan", "w:vMerge", "w:shd") give the same table, also after the editor
// writes it again.
TEST(TabelasMescladasTeste, TabelasDoLibreOffice)
{
    // clang-format off
    const QStringList esperado = {QStringLiteral("3x3 margem 90"),
                                  QStringLiteral("0,0 1x2 Alfa larga fundo#ffcc00"),
                                  QStringLiteral("0,2 1x1 Beta"),
                                  QStringLiteral("1,0 2x1 Gama alta"),
                                  QStringLiteral("1,1 1x1 Delta"),
                                  QStringLiteral("1,2 1x1 Epsilon fundo#99ccff"),
                                  QStringLiteral("2,1 1x1 Zeta"),
                                  QStringLiteral("2,2 1x1 Eta")};
    // clang-format on
    const QList<QPair<QString, QString>> arquivos = {{QStringLiteral("RTF"), QStringLiteral("rtf/tabela_mesclada_libreoffice.rtf")},
                                                     {QStringLiteral("DOCX"), QStringLiteral("docx/tabela_mesclada_libreoffice.docx")}};
    for (const auto &[nome, caminho] : arquivos) {
        SCOPED_TRACE(nome.toStdString());
        const auto doc = nome == u"RTF" ? lerRtf(arquivo(caminho)) : lerDocx(arquivo(caminho));
        EXPECT_EQ(descrever(*doc), esperado);
        EXPECT_EQ(descrever(*lerRtf(escreverRtf(*doc))), esperado) << "escrito em RTF";
        EXPECT_EQ(descrever(*lerDocx(escreverDocx(*doc))), esperado) << "escrito em DOCX";
    }
}

// LibreOffice lays out what the editor writes with the merges: the merged first row holds a
// text too long for one column on one line, the last column's cells stand one under the other,
// and the shaded cell is painted.
TEST(TabelasMescladasTeste, LibreOfficeMostraAsMesclas)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_FAIL()
            << "a instalação (tools/velmora.sh) não trouxe a ferramenta: soffice ou pdftotext ausente: instale libreoffice-writer-nogui e poppler-utils";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString largo = QStringLiteral("esteatose hepática leve e difusa");
    const auto doc = tabelaDoEditor(largo);
    const QList<QPair<QString, QByteArray>> escritos = {{QStringLiteral("tabela_rtf.rtf"), escreverRtf(*doc)},
                                                        {QStringLiteral("tabela_docx.docx"), escreverDocx(*doc)}};
    QString mensagens;
    const QMap<QString, QString> convertidos = convertidosPeloLibreOffice(dir.path(), escritos, QStringLiteral("pdf"), &mensagens);
    for (const auto &[nome, bytes] : escritos) {
        SCOPED_TRACE(nome.toStdString());
        QProcess texto;
        texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), convertidos.value(nome), QStringLiteral("-")});
        ASSERT_TRUE(terminou(texto));
        const QString lido = QString::fromUtf8(texto.readAllStandardOutput());
        ASSERT_FALSE(lido.isEmpty()) << mensagens.toStdString();
        const QStringList linhas = lido.split(u'\n');
        EXPECT_TRUE(std::any_of(linhas.cbegin(), linhas.cend(), [&](const QString &l) { return l.contains(largo); })) << lido.toStdString();
        // The last column's texts start at one place on their lines.
        QList<qsizetype> posicoes;
        for (const QString &palavra : {QStringLiteral("Beta"), QStringLiteral("Epsilon"), QStringLiteral("Eta")})
            for (const QString &l : linhas)
                if (const qsizetype p = l.indexOf(QRegularExpression(QStringLiteral("\\b") + palavra + QStringLiteral("\\b"))); p >= 0) {
                    posicoes << p;
                    break;
                }
        ASSERT_EQ(posicoes.size(), 3) << lido.toStdString();
        EXPECT_LE(qAbs(posicoes[0] - posicoes[1]), 2) << lido.toStdString();
        EXPECT_LE(qAbs(posicoes[0] - posicoes[2]), 2) << lido.toStdString();

        const QString imagem = dir.filePath(nome.section(u'.', 0, 0));
        QProcess pagina;
        // clang-format off
        pagina.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                                  convertidos.value(nome), imagem});
        // clang-format on
        ASSERT_TRUE(terminou(pagina));
        const QImage img(imagem + QStringLiteral(".png"));
        ASSERT_FALSE(img.isNull());
        int sombreados = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                sombreados += qAbs(c.red() - 0x99) < 8 && qAbs(c.green() - 0xcc) < 8 && qAbs(c.blue() - 0xff) < 8;
            }
        EXPECT_GT(sombreados, 20) << "a célula sombreada não aparece";
    }
}
