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

// A letterhead document: a title and `paragrafos` paragraphs of 29 to 58 words drawn with
// `semente`, or with `medidas`, of one line each (a measurement a line, where page 1 ends at a
// paragraph's end); with `logotipo`, the letterhead's first line holds a logo anchored at the right.
QByteArray documentoComTimbre(quint32 semente, int paragrafos, bool logotipo, bool medidas)
{
    const QString corpo = corpoDeLaudoGerado(semente, paragrafos, medidas);
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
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
  <style:page-layout style:name="pm1">
   <style:page-layout-properties fo:page-width="21.001cm" fo:page-height="29.7cm" style:print-orientation="portrait" fo:margin-top="1cm" fo:margin-bottom="1cm" fo:margin-left="2cm" fo:margin-right="2cm"/>
   <style:header-style><style:header-footer-properties fo:min-height="0cm" fo:margin-bottom="0.5cm"/></style:header-style>
   <style:footer-style><style:header-footer-properties fo:min-height="0cm" fo:margin-top="0.5cm"/></style:footer-style>
  </style:page-layout>
 </office:automatic-styles>
 <office:master-styles>
  <style:master-page style:name="Standard" style:page-layout-name="pm1">
   <style:header><text:p text:style-name="Standard">%1</text:p></style:header>
  </style:master-page>
  <style:master-page style:name="Primeira" style:page-layout-name="pm1" style:next-style-name="Standard">
   <style:header>
    <text:p text:style-name="Standard">%4%2</text:p>
    <text:p text:style-name="Standard">Rua das Flores, 100 - Centro - Telefone (11) 5555-0000</text:p>
   </style:header>
  </style:master-page>
 </office:master-styles>
 <office:body>
  <office:text>
%3  </office:text>
 </office:body>
</office:document>
)")
        .arg(kOutras, kTimbre, corpo,
             logotipo ? QStringLiteral("<draw:frame draw:style-name=\"fr1\" draw:name=\"Logotipo\" text:anchor-type=\"paragraph\" "
                                       "svg:width=\"3cm\" svg:height=\"1.2cm\" draw:z-index=\"0\"><draw:image><office:binary-data>%1"
                                       "</office:binary-data></draw:image></draw:frame>")
                            .arg(logotipoEmBase64())
                      : QString())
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
                       documentoComTimbre(quint32(9700 + i), deMedidas(i) ? 44 + 5 * (i - 16) : 12 + i % 6, temLogotipo(i), deMedidas(i))});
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
