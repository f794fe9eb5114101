// A first page with left and right margins of its own (LibreOffice's "First Page" style, 3 cm and
// 2 cm, followed by pages of 2.5 cm each side), its text running onto the next page: opened in
// the editor from LibreOffice's DOCX and RTF, in the editor and in LibreOffice's reading of the
// RTF and DOCX the editor saves, the pages are those of LibreOffice's reading of the file opened,
// each with its words within a line, between that reading's margins; a letterhead of the first
// page stays on page 1 alone.

#include "DocumentoLido.h"
#include "ImpressaoDePaginas.h"
#include "LibreOfficeDeTeste.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <tuple>

namespace {

constexpr double kPontosPorCentimetro = 72 / 2.54;
const QString kTimbre = QStringLiteral("TIMBRE DA PRIMEIRA PÁGINA");
const QString kOutras = QStringLiteral("Clínica Exemplo: continuação do laudo");

// A document whose first page has left and right margins of 3 and 2 cm, the others 2.5 cm: a
// title and `paragrafos` paragraphs of 29 to 58 words drawn with `semente`; with a letterhead, the
// first page's header is a two-line letterhead and the others' a line of their own.
QByteArray documentoComMargensNaPrimeira(quint32 semente, int paragrafos, bool comTimbre)
{
    const QString corpo = corpoDeLaudoGerado(semente, paragrafos);
    const QString estiloDoCabecalho = comTimbre ? QStringLiteral("<style:header-style><style:header-footer-properties fo:min-height=\"0cm\" "
                                                                 "fo:margin-bottom=\"0.5cm\"/></style:header-style>")
                                                : QString();
    const QString outras =
        comTimbre ? QStringLiteral("<style:header><text:p text:style-name=\"Standard\">%1</text:p></style:header>").arg(kOutras) : QString();
    const QString primeira = comTimbre ? QStringLiteral("<style:header><text:p text:style-name=\"Standard\">%1</text:p><text:p "
                                                        "text:style-name=\"Standard\">Rua das Flores, 100 - Centro - Telefone (11) "
                                                        "5555-0000</text:p></style:header>")
                                             .arg(kTimbre)
                                       : QString();
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:font-face-decls><style:font-face style:name="Carlito" svg:font-family="Carlito"/></office:font-face-decls>
 <office:styles>
  <style:style style:name="Standard" style:family="paragraph">
   <style:paragraph-properties fo:margin-top="0cm" fo:margin-bottom="0.2cm" fo:line-height="115%"/>
   <style:text-properties style:font-name="Carlito" fo:font-size="11pt"/>
  </style:style>
 </office:styles>
 <office:automatic-styles>
  <style:style style:name="P1" style:family="paragraph" style:parent-style-name="Standard" style:master-page-name="First_20_Page">
   <style:text-properties fo:font-size="14pt" fo:font-weight="bold"/>
  </style:style>
  <style:page-layout style:name="pm1">
   <style:page-layout-properties fo:page-width="21.001cm" fo:page-height="29.7cm" style:print-orientation="portrait" fo:margin-top="2cm" fo:margin-bottom="2cm" fo:margin-left="2.5cm" fo:margin-right="2.5cm"/>%1
  </style:page-layout>
  <style:page-layout style:name="pm2">
   <style:page-layout-properties fo:page-width="21.001cm" fo:page-height="29.7cm" style:print-orientation="portrait" fo:margin-top="2cm" fo:margin-bottom="2cm" fo:margin-left="3cm" fo:margin-right="2cm"/>%1
  </style:page-layout>
 </office:automatic-styles>
 <office:master-styles>
  <style:master-page style:name="Standard" style:page-layout-name="pm1">%2</style:master-page>
  <style:master-page style:name="First_20_Page" style:display-name="First Page" style:page-layout-name="pm2" style:next-style-name="Standard">%3</style:master-page>
 </office:master-styles>
 <office:body>
  <office:text>
%4  </office:text>
 </office:body>
</office:document>
)")
        .arg(estiloDoCabecalho, outras, primeira, corpo)
        .toUtf8();
}

// Where the text of a page of a PDF lies across it: the left edge of its leftmost word and the
// right edge of its rightmost, in points.
std::pair<double, double> extensaoDoTexto(const PaginaDoPdf &pagina)
{
    double esquerda = pagina.tamanho.width(), direita = 0;
    for (const auto &[palavra, caixa] : pagina.palavras) {
        esquerda = qMin(esquerda, caixa.left());
        direita = qMax(direita, caixa.right());
    }
    return {esquerda, direita};
}

// How a PDF's pages differ from LibreOffice's reading of the file opened (`lo`); empty where they
// do not. Each page holds LibreOffice's words within two lines (the editor's page may hold a line
// less, and a paragraph that keeps two lines at a page's foot then takes another to the next
// page) and begins its lines where
// LibreOffice's does; none reaches past its right margin, which is 2 cm on page 1 where
// `margensProprias` (page 1's text then reaches past where the other pages' ends), else 2.5 cm;
// with a letterhead, it heads page 1 and the other pages' header every page after it.
QString diferencas(const QString &pdf, const QList<PaginaDoPdf> &lo, bool margensProprias, bool comTimbre)
{
    const QList<PaginaDoPdf> paginas = paginasComPalavras(pdf);
    QStringList palavras, doLibreOffice;
    for (const PaginaDoPdf &p : paginas)
        palavras << QString::number(p.palavras.size());
    for (const PaginaDoPdf &p : lo)
        doLibreOffice << QString::number(p.palavras.size());
    const QString contagens = QStringLiteral(" (%1 palavras por página; o LibreOffice, %2)").arg(palavras.join(u'/'), doLibreOffice.join(u'/'));
    if (paginas.size() != lo.size())
        return QStringLiteral("%1 páginas em vez de %2").arg(paginas.size()).arg(lo.size()) + contagens;
    for (qsizetype p = 0; p < paginas.size(); ++p) {
        const QString pagina = QStringLiteral("página %1: ").arg(p + 1);
        if (qAbs(paginas[p].palavras.size() - lo[p].palavras.size()) > 30)
            return pagina + QStringLiteral("palavras") + contagens;
        const auto [esquerda, direita] = extensaoDoTexto(paginas[p]);
        const double esquerdaLo = extensaoDoTexto(lo[p]).first;
        const double largura = paginas[p].tamanho.width();
        const bool propria = margensProprias && p == 0;
        if (qAbs(esquerda - esquerdaLo) > 2)
            return pagina + QStringLiteral("texto a partir de %1 pt em vez de %2").arg(esquerda).arg(esquerdaLo);
        if (direita > largura - (propria ? 2 : 2.5) * kPontosPorCentimetro + 2)
            return pagina + QStringLiteral("texto até %1 pt, além da margem direita").arg(direita);
        if (propria && direita < largura - 2.5 * kPontosPorCentimetro)
            return pagina + QStringLiteral("texto só até %1 pt, dentro da margem das outras páginas").arg(direita);
    }
    if (comTimbre) {
        const QList<QStringList> linhas = linhasDasPaginas(pdf);
        const auto tem = [](const QStringList &pagina, const QString &texto) { return pagina.mid(0, 4).contains(texto); };
        if (linhas.isEmpty() || !tem(linhas.front(), kTimbre) || tem(linhas.front(), kOutras))
            return QStringLiteral("página 1 sem o timbre");
        for (qsizetype p = 1; p < linhas.size(); ++p)
            if (!tem(linhas[p], kOutras) || tem(linhas[p], kTimbre))
                return QStringLiteral("página %1 sem o cabeçalho das outras").arg(p + 1);
    }
    return {};
}

// The documents `fontes` (flat ODF) as LibreOffice writes them in DOCX and RTF.
QList<std::pair<QString, QByteArray>> doLibreOffice(const QString &pasta, const QList<std::pair<QString, QByteArray>> &fontes)
{
    QList<std::pair<QString, QByteArray>> r;
    for (const QString &formato : {QStringLiteral("docx"), QStringLiteral("rtf")}) {
        EXPECT_TRUE(QDir(pasta).mkpath(formato));
        const QMap<QString, QString> feitos = convertidosPeloLibreOffice(QDir(pasta).filePath(formato), fontes, formato);
        for (const auto &[nome, bytes] : fontes)
            r.append({nome.section(u'.', 0, 0) + u'.' + formato, lerArquivo(feitos.value(nome))});
    }
    return r;
}

// LibreOffice's DOCX and RTF files `originais`, each opened in the editor and saved in both
// formats: how many of the editor's pages (of the file and of the files it saves, read back) and
// of LibreOffice's readings of the saved files differ from LibreOffice's reading of the file
// opened. `comTimbre` tells which originals have a letterhead.
struct Contagem {
    int doEditor = 0, editor = 0;
    int dosSalvos = 0, salvos = 0;
};
Contagem conferir(const QString &pasta, const QList<std::pair<QString, QByteArray>> &originais, const QList<bool> &comTimbre)
{
    Contagem r;
    for (const char *sub : {"lo", "relidos"})
        EXPECT_TRUE(QDir(pasta).mkpath(QLatin1String(sub)));
    const QMap<QString, QString> lidos = convertidosPeloLibreOffice(QDir(pasta).filePath(QStringLiteral("lo")), originais, QStringLiteral("pdf"));

    // Each file read by the editor, its PDF and the files it saves.
    QList<std::pair<QString, QByteArray>> gravados;
    QHash<QString, std::tuple<QString, bool, bool>> deQual; // a saved file's original, and whether that has margins of its own and a letterhead
    for (qsizetype i = 0; i < originais.size(); ++i) {
        const auto &[nome, bytes] = originais[i];
        SCOPED_TRACE(nome.toStdString());
        const bool docx = nome.endsWith(QLatin1String(".docx"));
        const bool timbre = comTimbre.at(i);
        const QList<PaginaDoPdf> lo = paginasComPalavras(lidos.value(nome));
        // LibreOffice's reading: two pages or more, page 1 of the DOCX between its own margins
        // (LibreOffice's RTF of the first page's style says nothing of its margins).
        EXPECT_GE(lo.size(), 2);
        EXPECT_EQ(diferencas(lidos.value(nome), lo, docx, timbre), QString());
        const DocumentoLido l = docx ? lerDocx(bytes) : lerRtf(bytes);
        const QString pdf = QDir(pasta).filePath(nome + QStringLiteral(".editor.pdf"));
        QString erro;
        EXPECT_TRUE(ImpressaoDePaginas::gravarPdf(l.doc.get(), l.pagina, pdf, &erro)) << erro.toStdString();
        const QString errado = diferencas(pdf, lo, docx, timbre);
        EXPECT_EQ(errado, QString()) << "editor";
        ++r.editor;
        r.doEditor += !errado.isEmpty();
        for (const char *formato : {"docx", "rtf"}) {
            const QString salvo = QStringLiteral("salvo_%1_%2.%3").arg(nome.section(u'.', 0, 0), nome.section(u'.', 1), QLatin1String(formato));
            const bool emDocx = qstrcmp(formato, "docx") == 0;
            const QByteArray gravado = emDocx ? escreverDocx(l) : escreverRtf(l);
            gravados.append({salvo, gravado});
            deQual.insert(salvo, {nome, docx, timbre});
            // Read back by the editor.
            const DocumentoLido relido = emDocx ? lerDocx(gravado) : lerRtf(gravado);
            const QString dele = QDir(pasta).filePath(salvo + QStringLiteral(".editor.pdf"));
            EXPECT_TRUE(ImpressaoDePaginas::gravarPdf(relido.doc.get(), relido.pagina, dele, &erro)) << erro.toStdString();
            const QString deNovo = diferencas(dele, lo, docx, timbre);
            EXPECT_EQ(deNovo, QString()) << "editor de " << salvo.toStdString();
            ++r.editor;
            r.doEditor += !deNovo.isEmpty();
        }
    }
    const QMap<QString, QString> relidos =
        convertidosPeloLibreOffice(QDir(pasta).filePath(QStringLiteral("relidos")), gravados, QStringLiteral("pdf"));
    for (const auto &[nome, bytes] : std::as_const(gravados)) {
        SCOPED_TRACE(nome.toStdString());
        const auto &[original, margensProprias, timbre] = deQual.value(nome);
        const QString errado = diferencas(relidos.value(nome), paginasComPalavras(lidos.value(original)), margensProprias, timbre);
        EXPECT_EQ(errado, QString()) << "LibreOffice";
        ++r.salvos;
        r.dosSalvos += !errado.isEmpty();
    }
    return r;
}

} // namespace

// The fixtures LibreOffice made of tests/data/libreoffice/margens_da_primeira_pagina*.fodt, without
// a header and with a letterhead.
TEST(MargensDaPrimeiraPagina, DocumentosDoLibreOffice)
{
    if (!temAsFerramentas({"soffice", "pdftotext"}))
        return;
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QList<std::pair<QString, QByteArray>> originais;
    QList<bool> comTimbre;
    for (const char *formato : {"docx", "rtf"})
        for (const char *nome : {"margens_da_primeira_pagina", "margens_da_primeira_pagina_com_timbre"}) {
            const QString arquivo = QStringLiteral("%1_libreoffice.%2").arg(QLatin1String(nome), QLatin1String(formato));
            originais.append({arquivo, lerArquivo(QStringLiteral(VELMORA_TEST_DATA_DIR "/%1/").arg(QLatin1String(formato)) + arquivo)});
            comTimbre << QByteArray(nome).endsWith("timbre");
        }
    conferir(pasta.path(), originais, comTimbre);
}

// Bodies of many lengths, made here, without a header and with a letterhead.
TEST(MargensDaPrimeiraPagina, QualquerComprimento)
{
    if (!temAsFerramentas({"soffice", "pdftotext"}))
        return;
    constexpr int kDocumentos = 16;
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QList<std::pair<QString, QByteArray>> fontes;
    QList<bool> comTimbre;
    for (int i = 0; i < kDocumentos; ++i)
        fontes.append({QStringLiteral("margens%1.fodt").arg(i), documentoComMargensNaPrimeira(quint32(9750 + i), 12 + i % 7, i % 2 == 1)});
    for (int vez = 0; vez < 2; ++vez) // the DOCX, then the RTF of each
        for (int i = 0; i < kDocumentos; ++i)
            comTimbre << (i % 2 == 1);
    const Contagem c = conferir(pasta.path(), doLibreOffice(pasta.path(), fontes), comTimbre);
    std::cout << "páginas diferentes das do LibreOffice no editor em " << c.doEditor << " de " << c.editor
              << " leituras e na leitura do LibreOffice em " << c.dosSalvos << " de " << c.salvos << " arquivos salvos\n";
}
