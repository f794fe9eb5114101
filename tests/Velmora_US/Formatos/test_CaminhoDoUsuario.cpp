// Documents with lists in their headers and footers saved as DOCX: each list keeps its own
// numbering (the header's and footer's documents are gone by the time the numbering part is
// written), LibreOffice shows them so, and every document the tests and the fuzz targets keep goes
// the whole way a physician takes it (open, pages, print, save both formats, open again).

#include "CaminhoDoUsuario.h"
#include "DocumentoLido.h"
#include "DocxWriter.h"
#include "LibreOfficeDeTeste.h"
#include "PacoteZip.h"
#include "RtfWriter.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// The numbering of a saved package: the format of the first level of each w:num, by its id.
QHash<QString, QString> formatosDasNumeracoes(const QByteArray &docx)
{
    QHash<QString, QString> abstratos, r;
    QXmlStreamReader x(parteDoPacote(docx, QStringLiteral("word/numbering.xml")));
    QString abstrato, num;
    bool primeiroNivel = false;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = x.attributes();
        if (x.qualifiedName() == u"w:abstractNum")
            abstrato = a.value(QLatin1String("w:abstractNumId")).toString();
        else if (x.qualifiedName() == u"w:lvl")
            primeiroNivel = a.value(QLatin1String("w:ilvl")) == u"0";
        else if (x.qualifiedName() == u"w:numFmt" && primeiroNivel)
            abstratos.insert(abstrato, a.value(QLatin1String("w:val")).toString());
        else if (x.qualifiedName() == u"w:num")
            num = a.value(QLatin1String("w:numId")).toString();
        else if (x.qualifiedName() == u"w:abstractNumId")
            r.insert(num, abstratos.value(a.value(QLatin1String("w:val")).toString()));
    }
    EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
    return r;
}

// The paragraphs of a part of the package that are list items: their text and their numbering's
// format.
QList<std::pair<QString, QString>> itensDaParte(const QByteArray &xml, const QHash<QString, QString> &formatos)
{
    QList<std::pair<QString, QString>> r;
    if (xml.isEmpty())
        return r; // no such part
    QXmlStreamReader x(xml);
    QString texto, numero;
    while (!x.atEnd()) {
        const QXmlStreamReader::TokenType t = x.readNext();
        if (t == QXmlStreamReader::StartElement && x.qualifiedName() == u"w:p") {
            texto.clear();
            numero.clear();
        } else if (t == QXmlStreamReader::StartElement && x.qualifiedName() == u"w:numId") {
            numero = x.attributes().value(QLatin1String("w:val")).toString();
        } else if (t == QXmlStreamReader::StartElement && x.qualifiedName() == u"w:t") {
            texto += x.readElementText();
        } else if (t == QXmlStreamReader::EndElement && x.qualifiedName() == u"w:p" && !numero.isEmpty()) {
            EXPECT_TRUE(formatos.contains(numero)) << "numeração " << numero.toStdString() << " ausente";
            r.append({texto, formatos.value(numero)});
        }
    }
    EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
    return r;
}

// A header or footer block: its name, then two items of a list of `estilo`.
QString blocoComLista(const QString &nome, QTextListFormat::Style estilo)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(nome);
    c.insertBlock();
    QTextListFormat lista;
    lista.setStyle(estilo);
    c.createList(lista);
    c.insertText(nome + QStringLiteral(" item 1"));
    c.insertBlock();
    c.insertText(nome + QStringLiteral(" item 2"));
    return QString::fromLatin1(RtfWriter().escrever(&doc));
}

QString formatoEsperado(QTextListFormat::Style estilo)
{
    switch (estilo) {
    case QTextListFormat::ListDecimal:
        return QStringLiteral("decimal");
    case QTextListFormat::ListLowerAlpha:
        return QStringLiteral("lowerLetter");
    case QTextListFormat::ListUpperRoman:
        return QStringLiteral("upperRoman");
    case QTextListFormat::ListLowerRoman:
        return QStringLiteral("lowerRoman");
    case QTextListFormat::ListUpperAlpha:
        return QStringLiteral("upperLetter");
    default:
        return QStringLiteral("bullet");
    }
}

} // namespace

// Every set of header and footer blocks (every page, the first, the left pages), each with a list
// of a style of its own, and the body's list: in the saved DOCX each list item names a numbering of
// its own list's format, and the DOCX reads back with each block's list as it was.
TEST(CaminhoDoUsuario, ListasDeCadaCabecalhoERodapeNoDocx)
{
    struct Lugar {
        ParteDaPagina parte;
        FaixaDePaginas faixa;
        const char *nome;
        QTextListFormat::Style estilo;
    };
    // clang-format off
    const Lugar lugares[] = {
        {ParteDaPagina::Cabecalho, FaixaDePaginas::Todas,    "Cabeçalho geral",     QTextListFormat::ListDecimal},
        {ParteDaPagina::Rodape,    FaixaDePaginas::Todas,    "Rodapé geral",        QTextListFormat::ListDisc},
        {ParteDaPagina::Cabecalho, FaixaDePaginas::Primeira, "Cabeçalho primeira",  QTextListFormat::ListLowerAlpha},
        {ParteDaPagina::Rodape,    FaixaDePaginas::Primeira, "Rodapé primeira",     QTextListFormat::ListUpperRoman},
        {ParteDaPagina::Cabecalho, FaixaDePaginas::Pares,    "Cabeçalho pares",     QTextListFormat::ListLowerRoman},
        {ParteDaPagina::Rodape,    FaixaDePaginas::Pares,    "Rodapé pares",        QTextListFormat::ListUpperAlpha},
    };
    // clang-format on
    constexpr int kLugares = int(std::size(lugares));
    for (int conjunto = 1; conjunto < (1 << kLugares); ++conjunto) {
        SCOPED_TRACE(conjunto);
        DocumentoLido l;
        QHash<QString, QString> esperados; // item's text -> its numbering's format
        for (int i = 0; i < kLugares; ++i) {
            if (!(conjunto & (1 << i)))
                continue;
            const Lugar &g = lugares[i];
            const QString nome = QString::fromUtf8(g.nome);
            l.pagina.bloco(g.parte, g.faixa) = blocoComLista(nome, g.estilo);
            for (const char *item : {" item 1", " item 2"})
                esperados.insert(nome + QLatin1String(item), formatoEsperado(g.estilo));
        }
        QTextCursor c(l.doc.get());
        c.insertText(QStringLiteral("Laudo"));
        c.insertBlock();
        QTextListFormat square;
        square.setStyle(QTextListFormat::ListSquare);
        c.createList(square);
        c.insertText(QStringLiteral("Corpo item 1"));
        esperados.insert(QStringLiteral("Corpo item 1"), QStringLiteral("bullet"));

        const QByteArray docx = escreverDocx(l);
        const QHash<QString, QString> formatos = formatosDasNumeracoes(docx);
        QHash<QString, QString> achados;
        QStringList partes = {QStringLiteral("word/document.xml")};
        for (int i = 1; i <= 2 * kLugares; ++i)
            partes << QStringLiteral("word/header%1.xml").arg(i) << QStringLiteral("word/footer%1.xml").arg(i);
        for (const QString &parte : std::as_const(partes))
            for (const auto &[texto, formato] : itensDaParte(parteDoPacote(docx, parte), formatos)) {
                EXPECT_EQ(formato, esperados.value(texto)) << texto.toStdString() << " em " << parte.toStdString();
                achados.insert(texto, formato);
            }
        EXPECT_EQ(achados.size(), esperados.size());

        // Read back, each block keeps its list's style.
        const DocumentoLido relido = lerDocx(docx);
        for (int i = 0; i < kLugares; ++i) {
            if (!(conjunto & (1 << i)))
                continue;
            const Lugar &g = lugares[i];
            const std::unique_ptr<QTextDocument> bloco = relido.pagina.documentoDoBloco(g.parte, g.faixa);
            const QTextBlock item = bloco->findBlockByNumber(1);
            ASSERT_NE(item.textList(), nullptr) << g.nome;
            EXPECT_EQ(item.textList()->format().style(), g.estilo) << g.nome;
        }
    }
}

// LibreOffice's report whose header holds a numbered list and whose footer "Nossas unidades:" and a
// bulleted list, opened from its RTF and from its DOCX and saved as DOCX and RTF: the saved files
// hold both lists as they were, and LibreOffice shows them so on the page.
TEST(CaminhoDoUsuario, ListasNoCabecalhoENoRodapeSalvasComoDocx)
{
    if (!temAsFerramentas({"soffice", "pdftotext"}))
        return;
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QList<std::pair<QString, QByteArray>> gravados;
    for (const char *origem : {"docx/listas_no_cabecalho_e_rodape_libreoffice.docx", "rtf/listas_no_cabecalho_e_rodape_libreoffice.rtf"}) {
        SCOPED_TRACE(origem);
        const QByteArray bytes = lerArquivo(QStringLiteral(VELMORA_TEST_DATA_DIR "/") + QLatin1String(origem));
        const DocumentoLido l = QByteArray(origem).startsWith("docx") ? lerDocx(bytes) : lerRtf(bytes);
        const QByteArray docx = escreverDocx(l);
        const QHash<QString, QString> formatos = formatosDasNumeracoes(docx);
        QList<std::pair<QString, QString>> itens;
        for (int i = 1; i <= 4; ++i)
            for (const char *parte : {"header", "footer"})
                itens += itensDaParte(parteDoPacote(docx, QStringLiteral("word/%1%2.xml").arg(QLatin1String(parte)).arg(i)), formatos);
        // clang-format off
        const QList<std::pair<QString, QString>> esperados = {
            {QStringLiteral("Abdome e pelve"), QStringLiteral("decimal")}, {QStringLiteral("Obstetrícia"), QStringLiteral("decimal")},
            {QStringLiteral("Centro, Rua das Flores, 100"), QStringLiteral("bullet")},
            {QStringLiteral("Bairro Alto, Avenida Brasil, 2000"), QStringLiteral("bullet")}};
        // clang-format on
        EXPECT_EQ(itens, esperados);
        const QString nome = QStringLiteral("de_%1").arg(QString::fromLatin1(origem).section(u'.', -1));
        gravados.append({nome + QStringLiteral(".docx"), docx});
        gravados.append({nome + QStringLiteral(".rtf"), escreverRtf(l)});
    }
    QString mensagens;
    const QMap<QString, QString> pdfs = convertidosPeloLibreOffice(pasta.path(), gravados, QStringLiteral("pdf"), &mensagens);
    for (const auto &[nome, bytes] : std::as_const(gravados)) {
        SCOPED_TRACE(nome.toStdString());
        const QList<QStringList> paginas = linhasDasPaginas(pdfs.value(nome));
        ASSERT_EQ(paginas.size(), 1) << mensagens.toStdString();
        const QString texto = paginas.front().join(u'\n');
        for (const char *padrao : {"^Clínica Exemplo de Ultrassonografia\\n1\\.\\s*Abdome e pelve\\n2\\.\\s*Obstetrícia\\n",
                                   "\\nNossas unidades:\\n•\\s*Centro, Rua das Flores, 100\\n•\\s*Bairro Alto, Avenida Brasil, 2000$"})
            EXPECT_TRUE(texto.contains(QRegularExpression(QString::fromUtf8(padrao)))) << padrao << "\n" << texto.toStdString();
    }
}

// Every document the tests and the fuzz targets keep (LibreOffice's, pandoc's, hand-made damaged
// ones and the inputs that once crashed or hung a fuzz target) goes the whole way: it opens, its
// pages are cut, a page prints, and both saves write files that open again.
TEST(CaminhoDoUsuario, ArquivosGuardados)
{
    int percorridos = 0;
    for (const char *subpasta : {"caminho", "rtf", "docx"}) {
        const QDir pasta(QStringLiteral(VELMORA_TEST_DATA_DIR "/") + QLatin1String(subpasta));
        for (const QString &nome : pasta.entryList(QDir::Files, QDir::Name)) {
            SCOPED_TRACE(std::string(subpasta) + "/" + nome.toStdString());
            const ResultadoDoCaminho r = percorrerCaminhoDoUsuario(lerArquivo(pasta.filePath(nome)));
            EXPECT_TRUE(r.falha.isEmpty()) << r.falha.toStdString();
            if (r.lido) {
                EXPECT_GE(r.paginas, 1);
                EXPECT_TRUE(r.pdf.startsWith("%PDF"));
            }
            ++percorridos;
        }
    }
    EXPECT_GE(percorridos, 80);
}
