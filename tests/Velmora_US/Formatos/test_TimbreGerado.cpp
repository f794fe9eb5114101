// LibreOffice's first page of a page style of its own (a two-line letterhead, some with a logo at
// the right, followed by the pages of the default style with another header) over bodies of many
// lengths, made here and written by LibreOffice as DOCX and RTF: opened in the editor from either,
// page 1 shows the letterhead and the pages after it the other header, wherever LibreOffice's
// page 1 ends; and so do LibreOffice's readings of the RTF and the DOCX the editor saves.

#include "DocumentoLido.h"
#include "EsperaDeTeste.h"
#include "ImpressaoDePaginas.h"
#include "LibreOfficeDeTeste.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

namespace {

const QString kTimbre = QStringLiteral("TIMBRE DA PRIMEIRA PÁGINA");
const QString kOutras = QStringLiteral("Clínica Exemplo: continuação do laudo");

// A small picture, as a clinic's logo, in PNG and base64.
QString logotipoEmBase64()
{
    QImage imagem(120, 48, QImage::Format_RGB32);
    imagem.fill(QColor(30, 80, 160));
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    imagem.save(&b, "PNG");
    return QString::fromLatin1(png.toBase64());
}

// How a generated letterhead document is made.
struct Timbre {
    // The letterhead's first line holds a logo (in a table, in its first cell).
    bool logotipo = false;
    // The body is of one-line paragraphs (a measurement a line, where page 1 ends at a
    // paragraph's end) in place of paragraphs of 29 to 58 words.
    bool medidas = false;
    // The letterhead is a table of two cells (the logo or the clinic's name, then its lines), as
    // clinics make theirs, in place of two paragraphs.
    bool tabela = false;
    // US Letter in place of A4.
    bool carta = false;
    // How far below the paper's edge the headers begin, in cm.
    double distancia = 1;
    // The first page has a left margin of its own (3 cm; the others' is 2 cm).
    bool margensProprias = false;
};

// A letterhead document: a title and `paragrafos` paragraphs drawn with `semente`; its first page
// of a page style of its own heads with the letterhead, the others with a line of their own.
QByteArray documentoComTimbre(quint32 semente, int paragrafos, const Timbre &t)
{
    const QString corpo = corpoDeLaudoGerado(semente, paragrafos, t.medidas);
    const QString logotipo = QStringLiteral("<draw:frame draw:style-name=\"%1\" draw:name=\"Logotipo\" text:anchor-type=\"%2\" "
                                            "svg:width=\"3cm\" svg:height=\"1.2cm\" draw:z-index=\"0\"><draw:image><office:binary-data>%3"
                                            "</office:binary-data></draw:image></draw:frame>")
                                 .arg(t.tabela ? QStringLiteral("fr2") : QStringLiteral("fr1"),
                                      t.tabela ? QStringLiteral("as-char") : QStringLiteral("paragraph"), logotipoEmBase64());
    const QString endereco = QStringLiteral("Rua das Flores, 100 - Centro - Telefone (11) 5555-0000");
    const QString timbre = t.tabela
        ? QStringLiteral(
              "<table:table table:name=\"Timbre\" table:style-name=\"Tab1\"><table:table-column table:style-name=\"Tab1.A\"/>"
              "<table:table-column table:style-name=\"Tab1.B\"/><table:table-row>"
              "<table:table-cell table:style-name=\"Tab1.C\" office:value-type=\"string\"><text:p text:style-name=\"Standard\">%1</text:p></table:table-cell>"
              "<table:table-cell table:style-name=\"Tab1.C\" office:value-type=\"string\"><text:p text:style-name=\"Standard\">%2</text:p>"
              "<text:p text:style-name=\"Standard\">Clínica Exemplo de Ultrassonografia</text:p><text:p text:style-name=\"Standard\">%3</text:p>"
              "</table:table-cell></table:table-row></table:table>")
              .arg(t.logotipo ? logotipo : QStringLiteral("Clínica"), kTimbre, endereco)
        : QStringLiteral("<text:p text:style-name=\"Standard\">%1%2</text:p><text:p text:style-name=\"Standard\">%3</text:p>")
              .arg(t.logotipo ? logotipo : QString(), kTimbre, endereco);
    const QString papel = t.carta ? QStringLiteral("fo:page-width=\"21.59cm\" fo:page-height=\"27.94cm\"")
                                  : QStringLiteral("fo:page-width=\"21.001cm\" fo:page-height=\"29.7cm\"");
    const QString leiaute = QStringLiteral(R"(<style:page-layout style:name="%1">
   <style:page-layout-properties %2 style:print-orientation="portrait" fo:margin-top="%3cm" fo:margin-bottom="1cm" fo:margin-left="%4cm" fo:margin-right="2cm"/>
   <style:header-style><style:header-footer-properties fo:min-height="0cm" fo:margin-bottom="0.5cm"/></style:header-style>
   <style:footer-style><style:header-footer-properties fo:min-height="0cm" fo:margin-top="0.5cm"/></style:footer-style>
  </style:page-layout>)");
    const QString leiautes = leiaute.arg(QStringLiteral("pm1"), papel, QString::number(t.distancia), QStringLiteral("2"))
        + leiaute.arg(QStringLiteral("pm2"), papel, QString::number(t.distancia), t.margensProprias ? QStringLiteral("3") : QStringLiteral("2"));
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:font-face-decls><style:font-face style:name="Carlito" svg:font-family="Carlito"/></office:font-face-decls>
 <office:styles>
  <style:style style:name="Standard" style:family="paragraph">
   <style:paragraph-properties fo:margin-top="0cm" fo:margin-bottom="0.2cm" fo:line-height="115%"/>
   <style:text-properties style:font-name="Carlito" fo:font-size="11pt"/>
  </style:style>
 </office:styles>
 <office:automatic-styles>
  <style:style style:name="P1" style:family="paragraph" style:parent-style-name="Standard" style:master-page-name="Primeira">
   <style:text-properties fo:font-size="14pt" fo:font-weight="bold"/>
  </style:style>
  <style:style style:name="fr1" style:family="graphic">
   <style:graphic-properties style:wrap="parallel" style:horizontal-pos="right" style:horizontal-rel="paragraph" style:vertical-pos="top" style:vertical-rel="paragraph"/>
  </style:style>
  <style:style style:name="fr2" style:family="graphic"><style:graphic-properties style:wrap="none" style:vertical-pos="top" style:vertical-rel="baseline"/></style:style>
  <style:style style:name="Tab1" style:family="table"><style:table-properties style:width="17cm" table:align="left"/></style:style>
  <style:style style:name="Tab1.A" style:family="table-column"><style:table-column-properties style:column-width="3.5cm"/></style:style>
  <style:style style:name="Tab1.B" style:family="table-column"><style:table-column-properties style:column-width="13.5cm"/></style:style>
  <style:style style:name="Tab1.C" style:family="table-cell"><style:table-cell-properties fo:padding="0cm" fo:border="none"/></style:style>
  %4
 </office:automatic-styles>
 <office:master-styles>
  <style:master-page style:name="Standard" style:page-layout-name="pm1">
   <style:header><text:p text:style-name="Standard">%1</text:p></style:header>
  </style:master-page>
  <style:master-page style:name="Primeira" style:page-layout-name="pm2" style:next-style-name="Standard">
   <style:header>%2</style:header>
  </style:master-page>
 </office:master-styles>
 <office:body>
  <office:text>
%3  </office:text>
 </office:body>
</office:document>
)")
        .arg(kOutras, timbre, corpo, leiautes)
        .toUtf8();
}

bool temLinha(const QStringList &pagina, const QString &texto)
{
    return pagina.mid(0, 4).contains(texto);
}

// Page 1 heads with the letterhead and no other page does; every page after it heads with the
// other pages' header.
QString cabecalhosErrados(const QList<QStringList> &paginas)
{
    if (paginas.isEmpty())
        return QStringLiteral("sem páginas");
    if (!temLinha(paginas.front(), kTimbre) || temLinha(paginas.front(), kOutras))
        return QStringLiteral("página 1 sem o timbre: ") + paginas.front().mid(0, 3).join(u'|');
    for (qsizetype p = 1; p < paginas.size(); ++p)
        if (!temLinha(paginas[p], kOutras) || temLinha(paginas[p], kTimbre))
            return QStringLiteral("página %1 sem o cabeçalho das outras: ").arg(p + 1) + paginas[p].mid(0, 3).join(u'|');
    return {};
}

// The pages of a PDF that show a picture, as pdfimages lists them (1 for the first page).
QList<int> paginasComImagem(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    EXPECT_TRUE(terminou(p));
    QList<int> r;
    const QStringList linhas = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &linha : linhas.mid(2)) {
        const int pagina = linha.section(u' ', 0, 0, QString::SectionSkipEmpty).toInt();
        if (pagina > 0 && !r.contains(pagina))
            r << pagina;
    }
    return r;
}

} // namespace

TEST(TimbreGerado, PrimeiraPaginaDoLibreOfficeEmQualquerComprimento)
{
    if (!temAsFerramentas({"soffice", "pdftotext", "pdfimages"}))
        return;
    // 16 of paragraphs, then 8 of a measurement a line; half of each with a logo, over every length.
    constexpr int kDocumentos = 24;
    const auto temLogotipo = [](int i) { return i / 2 % 2 == 1; };
    const auto deMedidas = [](int i) { return i >= 16; };
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    for (const char *sub : {"docx", "rtf", "pdf", "relidos"})
        ASSERT_TRUE(QDir(pasta.path()).mkpath(QLatin1String(sub)));
    QList<std::pair<QString, QByteArray>> fontes;
    for (int i = 0; i < kDocumentos; ++i)
        fontes.append({QStringLiteral("timbre%1.fodt").arg(i),
                       documentoComTimbre(quint32(9700 + i), deMedidas(i) ? 44 + 5 * (i - 16) : 12 + i % 6,
                                          {.logotipo = temLogotipo(i), .medidas = deMedidas(i)})});
    const QMap<QString, QString> docx = convertidosPeloLibreOffice(pasta.filePath(QStringLiteral("docx")), fontes, QStringLiteral("docx"));
    const QMap<QString, QString> rtf = convertidosPeloLibreOffice(pasta.filePath(QStringLiteral("rtf")), fontes, QStringLiteral("rtf"));
    const QMap<QString, QString> pdf = convertidosPeloLibreOffice(pasta.filePath(QStringLiteral("pdf")), fontes, QStringLiteral("pdf"));

    // Each file LibreOffice made, read by the editor and saved by it in both formats.
    QList<std::pair<QString, QByteArray>> gravados;
    int perdidos = 0, casos = 0;
    QList<int> paginasDoLibreOffice;
    QList<QList<int>> logotipos;
    for (int i = 0; i < kDocumentos; ++i) {
        const QString nome = fontes[i].first;
        const QList<QStringList> lo = linhasDasPaginas(pdf.value(nome));
        ASSERT_EQ(cabecalhosErrados(lo), QString()) << nome.toStdString();
        ASSERT_GE(lo.size(), 2) << nome.toStdString();
        paginasDoLibreOffice << int(lo.size());
        logotipos << paginasComImagem(pdf.value(nome));
        ASSERT_EQ(logotipos.back(), temLogotipo(i) ? QList<int>{1} : QList<int>{}) << nome.toStdString();
        for (const auto &[formato, arquivo] :
             {std::pair{QStringLiteral("docx"), docx.value(nome)}, std::pair{QStringLiteral("rtf"), rtf.value(nome)}}) {
            SCOPED_TRACE((nome + u' ' + formato).toStdString());
            const QByteArray bytes = lerArquivo(arquivo);
            const DocumentoLido l = formato == u"docx" ? lerDocx(bytes) : lerRtf(bytes);
            const QString doEditor = pasta.filePath(QStringLiteral("editor_%1_%2.pdf").arg(i).arg(formato));
            QString erro;
            ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(l.doc.get(), l.pagina, doEditor, &erro)) << erro.toStdString();
            const QList<QStringList> paginas = linhasDasPaginas(doEditor);
            const QString errado = cabecalhosErrados(paginas);
            ++casos;
            perdidos += !errado.isEmpty();
            EXPECT_EQ(errado, QString());
            // The editor's lines are a little taller than LibreOffice's (whole pixels): a body of
            // a measurement a line that fills LibreOffice's last page may leave a few lines to a
            // page more. The saved files, read by LibreOffice, have its own count (below).
            if (deMedidas(i)) {
                EXPECT_GE(paginas.size(), lo.size());
                EXPECT_LE(paginas.size(), lo.size() + 1);
            } else {
                EXPECT_EQ(paginas.size(), lo.size());
            }
            EXPECT_EQ(paginasComImagem(doEditor), logotipos[i]);
            const QString base = QStringLiteral("salvo_%1_de_%2").arg(i).arg(formato);
            gravados.append({base + QStringLiteral(".docx"), escreverDocx(l)});
            gravados.append({base + QStringLiteral(".rtf"), escreverRtf(l)});
        }
    }
    std::cout << "timbre perdido pelo editor em " << perdidos << " de " << casos << " leituras\n";

    // LibreOffice's reading of what the editor saved.
    const QMap<QString, QString> relidos = convertidosPeloLibreOffice(pasta.filePath(QStringLiteral("relidos")), gravados, QStringLiteral("pdf"));
    int perdidosNosSalvos = 0;
    for (const auto &[nome, bytes] : std::as_const(gravados)) {
        SCOPED_TRACE(nome.toStdString());
        const QList<QStringList> paginas = linhasDasPaginas(relidos.value(nome));
        const QString errado = cabecalhosErrados(paginas);
        perdidosNosSalvos += !errado.isEmpty();
        EXPECT_EQ(errado, QString());
        const int i = nome.section(u'_', 1, 1).toInt();
        EXPECT_EQ(int(paginas.size()), paginasDoLibreOffice[i]);
        EXPECT_EQ(paginasComImagem(relidos.value(nome)), logotipos[i]);
    }
    std::cout << "timbre perdido na leitura do LibreOffice em " << perdidosNosSalvos << " de " << gravados.size() << " arquivos salvos\n";
}

// Table letterheads, with and without a logo, on A4 and Letter, with headers from 0.3 to 1.5 cm
// below the paper's edge and first pages with and without a left margin of their own: the RTF
// and DOCX the editor saves of LibreOffice's files of them have LibreOffice's own pages when
// LibreOffice reads them, none of them a page that only holds the end of page 1.
TEST(TimbreGerado, SalvosComAsPaginasDoLibreOffice)
{
    if (!temAsFerramentas({"soffice", "pdftotext"}))
        return;
    // 16 of paragraphs, then 16 of a measurement a line (where page 1 ends at a paragraph's end
    // and a line more or less on it moves the end of every page after it).
    constexpr int kDocumentos = 32;
    constexpr double kDistancias[] = {0.3, 0.7, 1.1, 1.5};
    // Each of logo, paper and margins of its own with each distance.
    const auto timbre = [&](int i) {
        return Timbre{.logotipo = (i & 1) != 0,
                      .medidas = i >= 16,
                      .tabela = true,
                      .carta = (i & 2) != 0,
                      .distancia = kDistancias[(i + i / 4) % 4],
                      .margensProprias = (i & 4) != 0};
    };
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    for (const char *sub : {"docx", "rtf", "pdf", "relidos"})
        ASSERT_TRUE(QDir(pasta.path()).mkpath(QLatin1String(sub)));
    QList<std::pair<QString, QByteArray>> fontes;
    for (int i = 0; i < kDocumentos; ++i)
        fontes.append(
            {QStringLiteral("tabela%1.fodt").arg(i), documentoComTimbre(quint32(9800 + i), i < 16 ? 12 + i % 7 : 70 + 3 * (i - 16), timbre(i))});
    const QMap<QString, QString> docx = convertidosPeloLibreOffice(pasta.filePath(QStringLiteral("docx")), fontes, QStringLiteral("docx"));
    const QMap<QString, QString> rtf = convertidosPeloLibreOffice(pasta.filePath(QStringLiteral("rtf")), fontes, QStringLiteral("rtf"));
    // LibreOffice's reading of its own files: the pages the editor's files of them are to have
    // (its RTF says nothing of the first page's margins, and LibreOffice lays every page of it
    // within them).
    QList<std::pair<QString, QByteArray>> deLa;
    for (int i = 0; i < kDocumentos; ++i) {
        deLa.append({QStringLiteral("lo_%1_de_docx.docx").arg(i), lerArquivo(docx.value(fontes[i].first))});
        deLa.append({QStringLiteral("lo_%1_de_rtf.rtf").arg(i), lerArquivo(rtf.value(fontes[i].first))});
    }
    const QMap<QString, QString> pdf = convertidosPeloLibreOffice(pasta.filePath(QStringLiteral("pdf")), deLa, QStringLiteral("pdf"));

    // Each file LibreOffice made, opened in the editor and saved in both formats.
    QHash<QString, QList<PaginaDoPdf>> doLibreOffice; // by "N_de_docx" and "N_de_rtf"
    QList<std::pair<QString, QByteArray>> gravados;
    for (const auto &[nome, bytes] : std::as_const(deLa)) {
        const QString origem = nome.section(u'.', 0, 0).mid(3);
        doLibreOffice.insert(origem, paginasComPalavras(pdf.value(nome)));
        ASSERT_GE(doLibreOffice.value(origem).size(), 2) << nome.toStdString();
        const DocumentoLido l = nome.endsWith(QLatin1String(".docx")) ? lerDocx(bytes) : lerRtf(bytes);
        gravados.append({QStringLiteral("salvo_%1.docx").arg(origem), escreverDocx(l)});
        gravados.append({QStringLiteral("salvo_%1.rtf").arg(origem), escreverRtf(l)});
    }

    // LibreOffice's reading of what the editor saved: its own page count, and no page before the
    // last of fewer than 30 words (the end of a page left to a page of its own) where its own
    // reading has none.
    const QMap<QString, QString> relidos = convertidosPeloLibreOffice(pasta.filePath(QStringLiteral("relidos")), gravados, QStringLiteral("pdf"));
    int diferentes = 0;
    for (const auto &[nome, bytes] : std::as_const(gravados)) {
        const int i = nome.section(u'_', 1, 1).toInt();
        const Timbre t = timbre(i);
        SCOPED_TRACE(QStringLiteral("%1 (%2, %3 cm, logotipo %4, margens próprias %5)")
                         .arg(nome, t.carta ? QStringLiteral("Carta") : QStringLiteral("A4"))
                         .arg(t.distancia)
                         .arg(t.logotipo)
                         .arg(t.margensProprias)
                         .toStdString());
        const QList<PaginaDoPdf> paginas = paginasComPalavras(relidos.value(nome));
        const QList<PaginaDoPdf> lo = doLibreOffice.value(nome.section(u'.', 0, 0).mid(6));
        QStringList palavras, dele;
        for (const PaginaDoPdf &p : paginas)
            palavras << QString::number(p.palavras.size());
        for (const PaginaDoPdf &p : lo)
            dele << QString::number(p.palavras.size());
        bool errado = paginas.size() != lo.size();
        for (qsizetype p = 0; p + 1 < paginas.size(); ++p)
            errado = errado || (paginas[p].palavras.size() < 30 && (p >= lo.size() || lo[p].palavras.size() >= 30));
        diferentes += errado;
        EXPECT_FALSE(errado) << "palavras por página " << palavras.join(u'/').toStdString() << "; as do LibreOffice, "
                             << dele.join(u'/').toStdString();
    }
    std::cout << "páginas diferentes das do LibreOffice em " << diferentes << " de " << gravados.size() << " arquivos salvos\n";
}
