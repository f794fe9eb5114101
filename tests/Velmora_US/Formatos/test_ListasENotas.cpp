// Lists keep their numbering (a list that starts over starts over, "a)" stays "a)") and footnotes
// and endnotes keep their text with their numbers, in RTF and DOCX: read from what LibreOffice and
// Word write, written back, read again, and shown by LibreOffice as they were.

#include "EsperaDeTeste.h"
#include "AuxiliarRtf.h"
#include "LibreOfficeDeTeste.h"
#include "DocxReader.h"
#include "DocxWriter.h"
#include "FormatosExtras.h"
#include "ImpressaoDePaginas.h"
#include "RtfReader.h"
#include "RtfWriter.h"

#include "PacoteZip.h"
#include <QBuffer>
#include <QHash>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

#include <gtest/gtest.h>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <memory>

namespace {

// Each paragraph's list label as the editor shows it ("1.", "a)"), "-" outside a list.
QStringList rotulos(const QTextDocument &doc)
{
    QStringList r;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        r << (b.textList() ? FormatosExtras::rotuloDoItem(b) : QStringLiteral("-"));
    return r;
}

QStringList paragrafos(const QTextDocument &doc)
{
    QStringList r;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        r << b.text();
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
    EXPECT_TRUE(leitor.notas().isEmpty()) << leitor.notas().join(u'\n').toStdString();
    return doc;
}

QByteArray escreverDocx(const QTextDocument &doc)
{
    DocxWriter escritor;
    const QByteArray docx = escritor.escrever(&doc, ModeloDePagina());
    EXPECT_FALSE(docx.isEmpty()) << escritor.errorString().toStdString();
    return docx;
}

QByteArray arquivo(const QString &caminho)
{
    QFile f(QStringLiteral(VELMORA_TEST_DATA_DIR "/") + caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    return f.readAll();
}

// The text pdftotext reads in the PDF at `caminho`, laid out as on the page.
QString textoDoPdf(const QString &caminho)
{
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), caminho, QStringLiteral("-")});
    EXPECT_TRUE(terminou(texto)) << "pdftotext ausente ou parado: instale poppler-utils";
    return QString::fromUtf8(texto.readAllStandardOutput());
}

// The same labels after writing RTF and reading it, and after writing DOCX and reading it.
void mesmosRotulosDepoisDeEscrito(const QTextDocument &doc, const QStringList &esperados)
{
    RtfWriter rtf;
    const QByteArray escrito = rtf.escrever(&doc);
    EXPECT_EQ(rotulos(*lerRtf(escrito)), esperados) << escrito.toStdString();
    EXPECT_EQ(rotulos(*lerDocx(escreverDocx(doc))), esperados);
}

// The paragraphs that hold text, each a list item's label, a blank and its text ("4. Quarto item."),
// blanks run together: as LibreOffice's text export writes them.
QStringList linhasComRotulos(const QTextDocument &doc)
{
    QStringList r;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QString linha = (FormatosExtras::rotuloDoItem(b) + u' ' + b.text()).simplified();
        if (!linha.isEmpty())
            r << linha;
    }
    return r;
}

// The lines of a text file that LibreOffice exported, blanks run together, empty lines left out.
QStringList linhasDoTexto(const QString &caminho)
{
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    QStringList r;
    for (const QString &linha : QString::fromUtf8(f.readAll()).remove(QChar(0xFEFF)).split(u'\n'))
        if (!linha.simplified().isEmpty())
            r << linha.simplified();
    return r;
}

// The raised text of each paragraph (a note's mark), its raised runs joined by "|".
QStringList marcasElevadas(const QTextDocument &doc)
{
    QStringList r;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QStringList elevados;
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().verticalAlignment() == QTextCharFormat::AlignSuperScript)
                elevados << it.fragment().text();
        r << elevados.join(u'|');
    }
    return r;
}

// A pattern that finds the paragraphs in the text of a PDF in their order, a tab as any blanks.
QString emOrdem(const QStringList &paragrafos)
{
    QStringList partes;
    for (const QString &p : paragrafos) {
        QStringList pedacos;
        for (const QString &pedaco : p.split(u'\t'))
            pedacos << QRegularExpression::escape(pedaco);
        partes << pedacos.join(QStringLiteral("\\s+"));
    }
    return QStringLiteral("(?s)") + partes.join(QStringLiteral(".*"));
}

struct DocumentoComRotulos {
    const char *nome;
    std::unique_ptr<QTextDocument> doc;
    QStringList esperados;
    // The document as LibreOffice's users keep it (under tests/data: the document from which
    // LibreOffice made the file read, or the file read), for LibreOffice to show; empty for a text
    // made here.
    QString original;
};

// Each document shows the labels expected: in the editor, as read; in its PDF, drawn where they
// stand; read back from what the editor writes as RTF and DOCX; and LibreOffice shows the original
// and what the editor writes with the labels and text of the editor's paragraphs.
void conferirRotulos(const QList<DocumentoComRotulos *> &documentos)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QList<std::pair<QString, QByteArray>> escritos;
    QHash<QString, const DocumentoComRotulos *> deQual;
    for (qsizetype i = 0; i < documentos.size(); ++i) {
        const DocumentoComRotulos &d = *documentos[i];
        SCOPED_TRACE(d.nome);
        EXPECT_EQ(rotulos(*d.doc), d.esperados);
        mesmosRotulosDepoisDeEscrito(*d.doc, d.esperados);
        const QString pdf = dir.filePath(QStringLiteral("editor%1.pdf").arg(i));
        QString erro;
        ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(d.doc.get(), ModeloDePagina(), pdf, &erro)) << erro.toStdString();
        const QString noPdf = textoDoPdf(pdf);
        for (QTextBlock b = d.doc->begin(); b.isValid(); b = b.next())
            if (b.textList()) {
                EXPECT_TRUE(noPdf.contains(QRegularExpression(QRegularExpression::escape(FormatosExtras::rotuloDoItem(b)) + QStringLiteral("\\s+")
                                                              + QRegularExpression::escape(b.text()))))
                    << FormatosExtras::rotuloDoItem(b).toStdString() << " " << b.text().toStdString() << "\n"
                    << noPdf.toStdString();
            }
        RtfWriter rtf;
        const QString n = QString::number(i);
        escritos.append({QStringLiteral("editor%1_rtf.rtf").arg(n), rtf.escrever(d.doc.get())});
        escritos.append({QStringLiteral("editor%1_docx.docx").arg(n), escreverDocx(*d.doc)});
        if (!d.original.isEmpty())
            escritos.append({QStringLiteral("original%1.%2").arg(n, d.original.section(u'.', -1)), arquivo(d.original)});
        for (qsizetype k = escritos.size() - (d.original.isEmpty() ? 2 : 3); k < escritos.size(); ++k)
            deQual.insert(escritos[k].first, &d);
    }
    QString mensagens;
    const QMap<QString, QString> textos = convertidosPeloLibreOffice(dir.path(), escritos, QStringLiteral("txt"), &mensagens);
    for (const auto &[nome, bytes] : escritos) {
        const DocumentoComRotulos &d = *deQual.value(nome);
        SCOPED_TRACE(std::string(d.nome) + ": " + nome.toStdString());
        EXPECT_EQ(linhasDoTexto(textos.value(nome)), linhasComRotulos(*d.doc)) << mensagens.toStdString();
    }
}

} // namespace

TEST(ListasENotasTeste, LetraComParenteseERecomecoNasListasDoWord)
{
    struct Caso {
        const char *nome;
        QByteArray rtf;
        QStringList esperados;
    };
    const QList<Caso> casos = {
        {"numeracao antiga: a mesma lista recomeça onde o rótulo volta a \"a)\"",
         "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
         "\\pard{\\pntext a)\\tab}{\\*\\pn\\pnlvlbody\\pnlcltr\\pnstart1\\pnindent360{\\pntxta )}}\\fi-360\\li720 rim\\par"
         "\\pard{\\pntext b)\\tab}{\\*\\pn\\pnlvlbody\\pnlcltr\\pnstart1\\pnindent360{\\pntxta )}}\\fi-360\\li720 ba\\'e7o\\par"
         "\\pard texto\\par"
         "\\pard{\\pntext a)\\tab}{\\*\\pn\\pnlvlbody\\pnlcltr\\pnstart1\\pnindent360{\\pntxta )}}\\fi-360\\li720 f\\'edgado\\par}",
         {"a)", "b)", "-", "a)"}},
        {"tabela de listas: \"(i)\" e uma lista que segue depois de um parágrafo",
         "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
         "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc2\\levelstartat1{\\leveltext\\leveltemplateid5\\'03(\\'00);}"
         "{\\levelnumbers\\'02;}\\fi-360\\li720}\\listid7}}"
         "{\\*\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls1}}"
         "\\pard{\\listtext\\pard\\plain (i)\\tab}\\ls1\\ilvl0 rim\\par"
         "\\pard{\\listtext\\pard\\plain (ii)\\tab}\\ls1\\ilvl0 ba\\'e7o\\par"
         "\\pard texto\\par"
         "\\pard{\\listtext\\pard\\plain (iii)\\tab}\\ls1\\ilvl0 f\\'edgado\\par}",
         {"(i)", "(ii)", "-", "(iii)"}},
        {"níveis: um item de um nível recomeça os mais fundos",
         "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
         "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}"
         "{\\listlevel\\levelnfc4{\\leveltext\\'02\\'01);}}\\listid3}}"
         "{\\*\\listoverridetable{\\listoverride\\listid3\\listoverridecount0\\ls1}}"
         "\\pard\\ls1\\ilvl0 um\\par\\pard\\ls1\\ilvl1 sub\\par\\pard\\ls1\\ilvl1 sub\\par"
         "\\pard\\ls1\\ilvl0 dois\\par\\pard\\ls1\\ilvl1 sub\\par}",
         {"1.", "a)", "b)", "2.", "a)"}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto doc = lerRtf(caso.rtf);
        EXPECT_EQ(rotulos(*doc), caso.esperados);
        mesmosRotulosDepoisDeEscrito(*doc, caso.esperados);
    }

    // What other readers take: the level's text around its number, and the label as text.
    const auto doc = lerRtf(casos[0].rtf);
    RtfWriter rtf;
    const QByteArray escrito = rtf.escrever(doc.get());
    EXPECT_TRUE(escrito.contains("\\levelnfc4")) << escrito.toStdString();
    EXPECT_TRUE(escrito.contains("{\\leveltext\\'02\\'00);}{\\levelnumbers\\'01;}")) << escrito.toStdString();
    EXPECT_TRUE(escrito.contains(" b)\\tab}")) << escrito.toStdString();
    const QByteArray numeracao = parteDoPacote(escreverDocx(*doc), QStringLiteral("word/numbering.xml"));
    EXPECT_TRUE(numeracao.contains("<w:numFmt w:val=\"lowerLetter\"/><w:lvlText w:val=\"%1)\"/>")) << numeracao.toStdString();
}

// A level whose text names the levels above ("%1.%2." in DOCX, "\\'00.\\'01." with its
// "\\levelnumbers" in RTF) shows their numbers before its own: LibreOffice's list of two levels
// shown, Word's "1.1" headings and a legal list, as read and as written and read back (the upper
// numbers go into the written level's text, so that other word processors show them too).
TEST(ListasENotasTeste, RotuloComOsNumerosDosNiveisAcima)
{
    // A DOCX of items at the levels given, in a list whose levels are {w:numFmt, w:lvlText}.
    const auto docx = [](const QList<std::pair<const char *, const char *>> &niveis, const QList<int> &itens) {
        QByteArray numeracao = "<w:numbering xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                               "<w:abstractNum w:abstractNumId=\"4\">";
        for (qsizetype i = 0; i < niveis.size(); ++i)
            numeracao += "<w:lvl w:ilvl=\"" + QByteArray::number(i) + "\"><w:numFmt w:val=\"" + niveis[i].first + "\"/><w:lvlText w:val=\""
                + niveis[i].second + "\"/></w:lvl>";
        numeracao += "</w:abstractNum><w:num w:numId=\"2\"><w:abstractNumId w:val=\"4\"/></w:num></w:numbering>";
        QByteArray corpo = "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
        for (const int nivel : itens)
            corpo += "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"" + QByteArray::number(nivel)
                + "\"/><w:numId w:val=\"2\"/></w:numPr></w:pPr><w:r><w:t>item</w:t></w:r></w:p>";
        corpo += "</w:body></w:document>";
        return pacote({{QStringLiteral("word/document.xml"), corpo}, {QStringLiteral("word/numbering.xml"), numeracao}});
    };
    struct Caso {
        const char *nome;
        std::unique_ptr<QTextDocument> doc;
        QStringList esperados;
    };
    // clang-format off
    Caso casos[] = {
        {"LibreOffice, DOCX", lerDocx(arquivo(QStringLiteral("docx/niveis_libreoffice.docx"))), {"-", "1.", "1.1.", "-"}},
        {"LibreOffice, RTF", lerRtf(arquivo(QStringLiteral("rtf/niveis_libreoffice.rtf"))), {"-", "1.", "1.1.", "-"}},
        {"títulos do Word", lerDocx(docx({{"decimal", "%1"}, {"decimal", "%1.%2"}}, {0, 1, 1, 0, 1})),
         {"1", "1.1", "1.2", "2", "2.1"}},
        {"lista jurídica", lerDocx(docx({{"upperRoman", "%1."}, {"decimal", "%1.%2."}, {"lowerLetter", "%1.%2.%3)"}}, {0, 0, 1, 2, 2, 1})),
         {"I.", "II.", "II.1.", "II.1.a)", "II.1.b)", "II.2."}},
    };
    // clang-format on
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(rotulos(*c.doc), c.esperados);
        mesmosRotulosDepoisDeEscrito(*c.doc, c.esperados);
    }
}

TEST(ListasENotasTeste, ListasENotasDoLibreOfficeEmDocxERtf)
{
    // clang-format off
    const QStringList esperados = {
        QStringLiteral("Achados do exame1 principais."), QStringLiteral("Fígado normal"), QStringLiteral("Baço normal"),
        QStringLiteral("Conclusão:"), QStringLiteral("Exame sem alterações"), QStringLiteral("Controle em um ano"),
        QStringLiteral("Recomendações2:"), QStringLiteral("Hidratação"), QStringLiteral("Jejum de oito horas"),
        QStringLiteral("1\tNota sobre o preparo do paciente."), QStringLiteral("2\tSegunda nota.")};
    // clang-format on
    const QStringList rotulosEsperados = {"-", "1.", "2.", "-", "1.", "2.", "-", "a)", "b)", "-", "-"};
    // LibreOffice writes the list that starts over in DOCX as two numberings of one list, the
    // first with a new start; in RTF as the same list, with the labels "1." and "2." as text.
    const auto docx = lerDocx(arquivo(QStringLiteral("docx/listas_e_notas_libreoffice.docx")));
    const auto rtf = lerRtf(arquivo(QStringLiteral("rtf/listas_e_notas_libreoffice.rtf")));
    for (const QTextDocument *doc : {docx.get(), rtf.get()}) {
        EXPECT_EQ(paragrafos(*doc), esperados);
        EXPECT_EQ(rotulos(*doc), rotulosEsperados);
        // The notes' marks stay raised, in the text and before each note.
        QTextCursor marca(const_cast<QTextDocument *>(doc));
        for (const int posicao : {int(QStringLiteral("Achados do exame").size()), doc->findBlockByNumber(10).position()}) {
            marca.setPosition(posicao + 1);
            EXPECT_EQ(marca.charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript) << posicao;
        }
        mesmosRotulosDepoisDeEscrito(*doc, rotulosEsperados);
        RtfWriter escritor;
        EXPECT_EQ(paragrafos(*lerRtf(escritor.escrever(doc))), esperados);
        EXPECT_EQ(paragrafos(*lerDocx(escreverDocx(*doc))), esperados);
    }
}

// LibreOffice shows what the editor writes as it was read: lists that start over, "a)", notes,
// the numbers of the levels above ("1.1.") and headings that LibreOffice's outline leaves without
// a number.
TEST(ListasENotasTeste, LibreOfficeMostraOQueOEditorEscreve)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_FAIL()
            << "a instalação (tools/velmora.sh) não trouxe a ferramenta: soffice ou pdftotext ausente: instale libreoffice-writer-nogui e poppler-utils";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto doc = lerDocx(arquivo(QStringLiteral("docx/listas_e_notas_libreoffice.docx")));
    const auto niveisDoDocx = lerDocx(arquivo(QStringLiteral("docx/niveis_libreoffice.docx")));
    const auto niveisDoRtf = lerRtf(arquivo(QStringLiteral("rtf/niveis_libreoffice.rtf")));
    RtfWriter rtf;
    const QList<QPair<QString, QByteArray>> escritos = {{QStringLiteral("laudo_rtf.rtf"), rtf.escrever(doc.get())},
                                                        {QStringLiteral("laudo_docx.docx"), escreverDocx(*doc)},
                                                        {QStringLiteral("niveis_rtf.rtf"), rtf.escrever(niveisDoDocx.get())},
                                                        {QStringLiteral("niveis_docx.docx"), escreverDocx(*niveisDoRtf)}};
    // clang-format off
    const QStringList listasENotas = {"1\\.\\s+Fígado normal", "2\\.\\s+Baço normal", "1\\.\\s+Exame sem alterações",
                                      "2\\.\\s+Controle em um ano", "a\\)\\s+Hidratação", "b\\)\\s+Jejum de oito horas",
                                      "1\\s+Nota sobre o preparo do paciente\\.", "2\\s+Segunda nota\\."};
    // clang-format on
    const QStringList niveis = {"(?m)^\\s*Abdome total", "1\\.\\s*Fígado", "1\\.1\\.\\s*Lobo direito", "(?m)^\\s*Conclusão"};
    QString mensagens;
    const QMap<QString, QString> convertidos = convertidosPeloLibreOffice(dir.path(), escritos, QStringLiteral("pdf"), &mensagens);
    for (const auto &[nome, bytes] : escritos) {
        SCOPED_TRACE(nome.toStdString());
        const QString lido = textoDoPdf(convertidos.value(nome));
        ASSERT_FALSE(lido.isEmpty()) << mensagens.toStdString();
        for (const QString &padrao : nome.startsWith(u"niveis") ? niveis : listasENotas)
            EXPECT_TRUE(lido.contains(QRegularExpression(padrao))) << padrao.toStdString() << "\n" << lido.toStdString();
    }
}

// Endnotes are notes as footnotes are: their marks stay in the text, numbered in a sequence of
// their own ("i", "ii"), and their text follows the footnotes' (DOCX keeps them in a part of their
// own, word/endnotes.xml, with ids that repeat the footnotes'). Saved by the editor in both
// formats, LibreOffice shows them.
TEST(ListasENotasTeste, NotasDeFimDoLibreOfficeEmDocxERtf)
{
    // clang-format off
    const QStringList esperados = {QStringLiteral("Achados1 do exame."), QStringLiteral("Conclusãoi final."),
                                   QStringLiteral("Controleii em um ano."), QStringLiteral("1\tNota de rodapé."),
                                   QStringLiteral("i\tNota de fim."), QStringLiteral("ii\tSegunda nota de fim.")};
    // clang-format on
    const auto docx = lerDocx(arquivo(QStringLiteral("docx/notas_de_fim_libreoffice.docx")));
    const auto rtf = lerRtf(arquivo(QStringLiteral("rtf/notas_de_fim_libreoffice.rtf")));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QList<std::pair<QString, QByteArray>> escritos;
    for (const auto &[nome, doc] : {std::pair{"docx", docx.get()}, std::pair{"rtf", rtf.get()}}) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(paragrafos(*doc), esperados);
        // Each mark is raised, in the text and before its note.
        EXPECT_EQ(marcasElevadas(*doc), QStringList({"1", "i", "ii", "1", "i", "ii"}));
        RtfWriter escritor;
        const QByteArray comoRtf = escritor.escrever(doc);
        const QByteArray comoDocx = escreverDocx(*doc);
        EXPECT_EQ(paragrafos(*lerRtf(comoRtf)), esperados);
        EXPECT_EQ(paragrafos(*lerDocx(comoDocx)), esperados);
        escritos.append({QStringLiteral("de_%1_rtf.rtf").arg(QLatin1String(nome)), comoRtf});
        escritos.append({QStringLiteral("de_%1_docx.docx").arg(QLatin1String(nome)), comoDocx});
    }
    QString mensagens;
    const QMap<QString, QString> pdfs = convertidosPeloLibreOffice(dir.path(), escritos, QStringLiteral("pdf"), &mensagens);
    for (const auto &[nome, bytes] : escritos) {
        SCOPED_TRACE(nome.toStdString());
        const QString lido = textoDoPdf(pdfs.value(nome));
        for (const char *padrao : {"Conclusãoi final\\.", "Controleii em um ano\\.", "(?m)^\\s*i\\s+Nota de fim\\.", "ii\\s+Segunda nota de fim\\."})
            EXPECT_TRUE(lido.contains(QRegularExpression(QString::fromUtf8(padrao)))) << padrao << "\n"
                                                                                      << lido.toStdString() << mensagens.toStdString();
    }
}

// A list that starts at another number than 1 keeps it: DOCX's level start (w:start) and its
// numbering's start over (w:startOverride), as LibreOffice and pandoc write them; RTF's level start
// ("\\levelstartat") and, where LibreOffice writes the start only in the label as text
// ("\\listtext"), the label's number.
TEST(ListasENotasTeste, ListaQueComecaEmOutroNumero)
{
    const QStringList doLibreOffice = {"-", "4.", "5.", "-", "c)", "d)", "-"};
    // clang-format off
    DocumentoComRotulos docx{"LibreOffice, DOCX", lerDocx(arquivo(QStringLiteral("docx/listas_inicio_libreoffice.docx"))),
                             doLibreOffice, QStringLiteral("libreoffice/listas_inicio.fodt")};
    // clang-format on
    DocumentoComRotulos rtf{"LibreOffice, RTF", lerRtf(arquivo(QStringLiteral("rtf/listas_inicio_libreoffice.rtf"))), doLibreOffice,
                            QStringLiteral("libreoffice/listas_inicio.fodt")};
    // printf '4. Quarto item.\n5. Quinto item.\n' | pandoc -o listas_inicio_pandoc.docx
    // clang-format off
    DocumentoComRotulos pandoc{"pandoc, DOCX", lerDocx(arquivo(QStringLiteral("docx/listas_inicio_pandoc.docx"))),
                               {"4.", "5."}, QStringLiteral("docx/listas_inicio_pandoc.docx")};
    // clang-format on
    // The level's start alone, no label as text.
    // clang-format off
    DocumentoComRotulos nivel{"RTF, \\levelstartat",
                              lerRtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
                                     "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc2\\levelstartat4"
                                     "{\\leveltext\\'02\\'00);}{\\levelnumbers\\'01;}\\fi-360\\li720}\\listid9}}"
                                     "{\\*\\listoverridetable{\\listoverride\\listid9\\listoverridecount0\\ls1}}"
                                     "\\pard\\ls1\\ilvl0 rim\\par\\pard\\ls1\\ilvl0 ba\\'e7o\\par}"),
                              {"iv)", "v)"}, QString()};
    // clang-format on
    conferirRotulos({&docx, &rtf, &pandoc, &nivel});
}

// A list that goes on after another list of its style started over: LibreOffice's RTF names the
// same list for all three and tells them apart only by the labels as text ("4." goes on from
// "3."); its DOCX numbers the list that goes on with the numbering of the first.
TEST(ListasENotasTeste, ListaQueContinuaDepoisDeOutraRecomecada)
{
    const QStringList esperados = {"1.", "2.", "3.", "-", "1.", "2.", "-", "4.", "5."};
    // clang-format off
    DocumentoComRotulos docx{"LibreOffice, DOCX", lerDocx(arquivo(QStringLiteral("docx/listas_continuadas_libreoffice.docx"))),
                             esperados, QStringLiteral("libreoffice/listas_continuadas.fodt")};
    DocumentoComRotulos rtf{"LibreOffice, RTF", lerRtf(arquivo(QStringLiteral("rtf/listas_continuadas_libreoffice.rtf"))),
                            esperados, QStringLiteral("libreoffice/listas_continuadas.fodt")};
    // clang-format on
    conferirRotulos({&docx, &rtf});
}

// Footnotes and endnotes are two sequences, each numbered in its own format: footnotes in arabic
// numbers and endnotes in lower roman ones where the document says nothing, as word processors
// number them, or as its settings say (DOCX w:footnotePr and w:endnotePr in the settings and the
// section, RTF "\\ftnnalc", "\\aftnnruc"...). The footnotes' text follows the body and the
// endnotes' the footnotes', in the editor and in what it saves; LibreOffice shows the original and
// what the editor saves with the same marks and notes in the same order.
TEST(ListasENotasTeste, NotasDeRodapeENotasDeFimEmDuasSequencias)
{
    const auto alternadas = [](const QStringList &rodape, const QStringList &fim) {
        // clang-format off
        return QStringList{QStringLiteral("Fígado%1 normal%2.").arg(rodape[0], fim[0]), QStringLiteral("Baço%1 normal%2.").arg(rodape[1], fim[1]),
                           QStringLiteral("Rins%1 normais%2.").arg(rodape[2], fim[2]), rodape[0] + QStringLiteral("\tNota de rodapé um."),
                           rodape[1] + QStringLiteral("\tNota de rodapé dois."), rodape[2] + QStringLiteral("\tNota de rodapé três."),
                           fim[0] + QStringLiteral("\tNota de fim um."), fim[1] + QStringLiteral("\tNota de fim dois."),
                           fim[2] + QStringLiteral("\tNota de fim três.")};
        // clang-format on
    };
    const auto marcas = [](const QStringList &rodape, const QStringList &fim) {
        // clang-format off
        return QStringList{rodape[0] + u'|' + fim[0], rodape[1] + u'|' + fim[1], rodape[2] + u'|' + fim[2], rodape[0], rodape[1],
                           rodape[2], fim[0], fim[1], fim[2]};
        // clang-format on
    };
    const QStringList arabicos = {"1", "2", "3"}, romanos = {"i", "ii", "iii"}, letras = {"a", "b", "c"}, romanosMaiusculos = {"I", "II", "III"};
    // Word's way, with no settings: one footnote and one endnote, whose ids repeat each other's.
    const QByteArray kW = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
    const auto nota = [&](const char *tipo, const char *id, const char *texto) {
        return "<w:" + QByteArray(tipo) + " w:id=\"" + id + "\"><w:p><w:r><w:rPr><w:vertAlign w:val=\"superscript\"/></w:rPr><w:" + tipo
            + "Ref/></w:r><w:r><w:tab/><w:t>" + texto + "</w:t></w:r></w:p></w:" + tipo + ">";
    };
    const auto referencia = [](const char *tipo, const char *id) {
        return "<w:r><w:rPr><w:vertAlign w:val=\"superscript\"/></w:rPr><w:" + QByteArray(tipo) + "Reference w:id=\"" + id + "\"/></w:r>";
    };
    const QByteArray docxSemAjustes = pacote(
        {{QStringLiteral("word/document.xml"),
          "<w:document " + kW + "><w:body><w:p><w:r><w:t>Fígado</w:t></w:r>" + referencia("footnote", "2")
              + "<w:r><w:t xml:space=\"preserve\"> normal</w:t></w:r>" + referencia("endnote", "2")
              + "<w:r><w:t>.</w:t></w:r></w:p></w:body></w:document>"},
         {QStringLiteral("word/_rels/document.xml.rels"),
          "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"r1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes\" Target=\"footnotes.xml\"/>"
          "<Relationship Id=\"r2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/endnotes\" Target=\"endnotes.xml\"/>"
          "</Relationships>"},
         {QStringLiteral("word/footnotes.xml"), "<w:footnotes " + kW + ">" + nota("footnote", "2", "Nota de rodapé um.") + "</w:footnotes>"},
         {QStringLiteral("word/endnotes.xml"), "<w:endnotes " + kW + ">" + nota("endnote", "2", "Nota de fim um.") + "</w:endnotes>"}});
    const QByteArray rtfSemAjustes =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard F\\'edgado{\\super\\chftn{\\footnote\\pard\\plain{\\super\\chftn}"
        "\\tab Nota de rodap\\'e9 um.}} normal{\\super\\chftn{\\footnote\\ftnalt\\pard\\plain{\\super\\chftn}\\tab Nota de fim um.}}.\\par}";
    const QStringList umaDeCada = {QStringLiteral("Fígado1 normali."), QStringLiteral("1\tNota de rodapé um."), QStringLiteral("i\tNota de fim um.")};
    struct Caso {
        const char *nome;
        std::unique_ptr<QTextDocument> doc;
        QStringList esperados, elevadas;
        QString original;
    };
    Caso casos[] = {
        {"LibreOffice, DOCX", lerDocx(arquivo(QStringLiteral("docx/notas_alternadas_libreoffice.docx"))), alternadas(arabicos, romanos),
         marcas(arabicos, romanos), QStringLiteral("libreoffice/notas_alternadas.fodt")},
        {"LibreOffice, RTF", lerRtf(arquivo(QStringLiteral("rtf/notas_alternadas_libreoffice.rtf"))), alternadas(arabicos, romanos),
         marcas(arabicos, romanos), QStringLiteral("libreoffice/notas_alternadas.fodt")},
        {"LibreOffice com formatos, DOCX", lerDocx(arquivo(QStringLiteral("docx/notas_com_formatos_libreoffice.docx"))),
         alternadas(letras, romanosMaiusculos), marcas(letras, romanosMaiusculos), QStringLiteral("libreoffice/notas_com_formatos.fodt")},
        {"LibreOffice com formatos, RTF", lerRtf(arquivo(QStringLiteral("rtf/notas_com_formatos_libreoffice.rtf"))),
         alternadas(letras, romanosMaiusculos), marcas(letras, romanosMaiusculos), QStringLiteral("libreoffice/notas_com_formatos.fodt")},
        {"DOCX sem ajustes", lerDocx(docxSemAjustes), umaDeCada, {"1|i", "1", "i"}, QString()},
        {"RTF sem ajustes", lerRtf(rtfSemAjustes), umaDeCada, {"1|i", "1", "i"}, QString()},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QList<std::pair<QString, QByteArray>> escritos;
    QHash<QString, const Caso *> deQual;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(paragrafos(*c.doc), c.esperados);
        EXPECT_EQ(marcasElevadas(*c.doc), c.elevadas);
        RtfWriter escritor;
        const QByteArray rtf = escritor.escrever(c.doc.get()), docx = escreverDocx(*c.doc);
        EXPECT_EQ(paragrafos(*lerRtf(rtf)), c.esperados) << "gravado em RTF";
        EXPECT_EQ(paragrafos(*lerDocx(docx)), c.esperados) << "gravado em DOCX";
        const QString n = QString::number(deQual.size());
        escritos.append({QStringLiteral("editor%1_rtf.rtf").arg(n), rtf});
        escritos.append({QStringLiteral("editor%1_docx.docx").arg(n), docx});
        if (!c.original.isEmpty())
            escritos.append({QStringLiteral("original%1.fodt").arg(n), arquivo(c.original)});
        for (const auto &[nome, bytes] : escritos)
            if (!deQual.contains(nome))
                deQual.insert(nome, &c);
    }
    QString mensagens;
    const QMap<QString, QString> pdfs = convertidosPeloLibreOffice(dir.path(), escritos, QStringLiteral("pdf"), &mensagens);
    for (const auto &[nome, bytes] : escritos) {
        const Caso &c = *deQual.value(nome);
        SCOPED_TRACE(std::string(c.nome) + ": " + nome.toStdString());
        const QString lido = textoDoPdf(pdfs.value(nome));
        EXPECT_TRUE(lido.contains(QRegularExpression(emOrdem(c.esperados)))) << lido.toStdString() << mensagens.toStdString();
    }
}

// Lists inside table cells keep their labels as the paragraphs of the body do: a numbered list, one
// that starts at 3, a second level ("a)") and bullets, each in a cell, and a list of the body that
// goes on after a table, numbered as LibreOffice numbers them; from RTF ("\intbl" with "\ls" and
// "\ilvl") and DOCX (w:numPr in a w:tc), in the editor, its PDF and both files it writes.
TEST(ListasENotasTeste, ListasNasCelulasDasTabelas)
{
    const QStringList esperados = {"-", "1.", "2.", "3.", "4.", "1.", "a)", "b)", "•", "•", "1.", "2.", "-", "-", "3."};
    // clang-format off
    DocumentoComRotulos docx{"LibreOffice, DOCX", lerDocx(arquivo(QStringLiteral("docx/listas_nas_celulas_libreoffice.docx"))),
                             esperados, QStringLiteral("libreoffice/listas_nas_celulas.fodt")};
    // clang-format on
    DocumentoComRotulos rtf{"LibreOffice, RTF", lerRtf(arquivo(QStringLiteral("rtf/listas_nas_celulas_libreoffice.rtf"))), esperados,
                            QStringLiteral("libreoffice/listas_nas_celulas.fodt")};
    // The second level is indented past the first, in its cell as in the body.
    for (const DocumentoComRotulos *d : {&docx, &rtf}) {
        SCOPED_TRACE(d->nome);
        const QStringList textos = paragrafos(*d->doc);
        const qsizetype primeiro = textos.indexOf(QStringLiteral("Fígado normal.")), segundo = textos.indexOf(QStringLiteral("Lobo direito."));
        ASSERT_GE(primeiro, 0);
        ASSERT_GE(segundo, 0);
        const QTextBlock a = d->doc->findBlockByNumber(int(primeiro)), b = d->doc->findBlockByNumber(int(segundo));
        EXPECT_TRUE(a.textList() && b.textList());
        if (a.textList() && b.textList()) {
            EXPECT_GT(b.textList()->format().indent(), a.textList()->format().indent());
        }
    }
    conferirRotulos({&docx, &rtf});
}
