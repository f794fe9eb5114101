// Pictures and bookmarks as LibreOffice writes them: a picture in the line at the size the file
// gives, a picture floating at the right of its paragraph read once (not again from its shape's
// fill) and kept floating, a bookmark and a link to it; all of it survives the editor's own RTF and
// DOCX, and LibreOffice reads it back from them.

#include "DocxReader.h"
#include "DocxWriter.h"
#include "LibreOfficeDeTeste.h"
#include "RtfComum.h"
#include "RtfReader.h"
#include "RtfWriter.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>

namespace {

QByteArray arquivo(const QString &caminho)
{
    QFile f(QStringLiteral(VELMORA_TEST_DATA_DIR "/") + caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    return f.readAll();
}

std::unique_ptr<QTextDocument> ler(const QByteArray &bytes, bool docx)
{
    auto doc = std::make_unique<QTextDocument>();
    if (docx) {
        DocxReader leitor;
        EXPECT_TRUE(leitor.ler(bytes, doc.get())) << leitor.errorString().toStdString();
        EXPECT_TRUE(leitor.omissoes().vazia()) << leitor.omissoes().mensagem().toStdString();
    } else {
        RtfReader leitor;
        EXPECT_TRUE(leitor.ler(bytes, doc.get())) << leitor.errorString().toStdString();
        EXPECT_TRUE(leitor.omissoes().vazia()) << leitor.omissoes().mensagem().toStdString();
    }
    return doc;
}

QByteArray escrever(const QTextDocument &doc, bool docx)
{
    if (!docx)
        return RtfWriter().escrever(&doc);
    DocxWriter escritor;
    const QByteArray bytes = escritor.escrever(&doc, ModeloDePagina());
    EXPECT_FALSE(bytes.isEmpty()) << escritor.errorString().toStdString();
    return bytes;
}

// What the fixture holds, one line per picture, link and bookmark, in the order of the text:
// "imagem WxH lado" (pixels rounded, lado 0 in the line, 1 floating left, 2 right),
// "link 'texto' -> endereço", "marcador 'texto' nome".
QStringList conteudo(const QTextDocument &doc)
{
    QStringList r;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QTextCharFormat f = frag.charFormat();
            if (f.isImageFormat()) {
                const QTextImageFormat i = f.toImageFormat();
                for (int n = 0; n < frag.length(); ++n)
                    r << QStringLiteral("imagem %1x%2 %3").arg(qRound(i.width())).arg(qRound(i.height())).arg(int(RtfComum::ladoDaImagem(&doc, i)));
            } else if (f.isAnchor() && !f.anchorHref().isEmpty()) {
                r << QStringLiteral("link '%1' -> %2").arg(frag.text(), f.anchorHref());
            }
            if (!f.anchorNames().isEmpty())
                r << QStringLiteral("marcador '%1' %2").arg(frag.text(), f.anchorNames().join(u','));
        }
    }
    return r;
}

// 4 x 2 cm in the line, 3 x 3 cm at the right: 151 x 76 and 113 x 113 pixels at 96 per inch.
const QStringList kEsperado = {
    QStringLiteral("link 'a conclusão' -> #Conclusao"),
    QStringLiteral("imagem 151x76 0"),
    QStringLiteral("imagem 113x113 2"),
    QStringLiteral("marcador 'Conclusão' Conclusao"),
};

class ImagensEMarcadores : public ::testing::TestWithParam<bool>
{
protected:
    std::unique_ptr<QTextDocument> lerFixture() const
    {
        return GetParam() ? ler(arquivo(QStringLiteral("docx/imagens_e_marcadores_libreoffice.docx")), true)
                          : ler(arquivo(QStringLiteral("rtf/imagens_e_marcadores_libreoffice.rtf")), false);
    }
};

TEST_P(ImagensEMarcadores, LidosComoOLibreOfficeOsEscreveu)
{
    const auto doc = lerFixture();
    EXPECT_EQ(conteudo(*doc), kEsperado);
    EXPECT_EQ(doc->toPlainText().count(QChar::ObjectReplacementCharacter), 2);
}

TEST_P(ImagensEMarcadores, MantidosAoGravarNosDoisFormatos)
{
    const auto doc = lerFixture();
    for (const bool docx : {false, true}) {
        SCOPED_TRACE(docx ? "gravado em DOCX" : "gravado em RTF");
        const auto relido = ler(escrever(*doc, docx), docx);
        EXPECT_EQ(conteudo(*relido), kEsperado);
        EXPECT_EQ(relido->toPlainText(), doc->toPlainText());
    }
}

INSTANTIATE_TEST_SUITE_P(Formatos, ImagensEMarcadores, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? std::string("Docx") : std::string("Rtf"); });

// Word's own forms: a link to a bookmark as "HYPERLINK \l", and "_GoBack", Word's mark of the last
// edit, which is no bookmark of the author's.
TEST(ImagensEMarcadoresTeste, FormasDoWord)
{
    const auto rtf = ler("{\\rtf1\\ansi{\\field{\\*\\fldinst HYPERLINK \\\\l \"Achados\" }{\\fldrslt ver achados}}\\par "
                         "{\\*\\bkmkstart Achados}Achados{\\*\\bkmkend Achados}\\par}",
                         false);
    EXPECT_EQ(conteudo(*rtf), (QStringList{QStringLiteral("link 'ver achados' -> #Achados"), QStringLiteral("marcador 'Achados' Achados")}));
}

// LibreOffice reads what the editor writes: the floating picture stays a frame with the text
// running beside it, at the right of the column (LibreOffice places it by its distance from the
// left edge), the other stays in the line; the bookmark and the link to it stay.
TEST(ImagensEMarcadoresTeste, LibreOfficeLeOQueOEditorEscreve)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_FAIL() << "a instalação (tools/velmora.sh) não trouxe a ferramenta: soffice ausente: instale libreoffice-writer-nogui";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto doc = ler(arquivo(QStringLiteral("rtf/imagens_e_marcadores_libreoffice.rtf")), false);
    const QList<QPair<QString, QByteArray>> escritos = {{QStringLiteral("escrito_rtf.rtf"), escrever(*doc, false)},
                                                        {QStringLiteral("escrito_docx.docx"), escrever(*doc, true)}};
    QString mensagens;
    const QMap<QString, QString> convertidos = convertidosPeloLibreOffice(dir.path(), escritos, QStringLiteral("fodt"), &mensagens);
    for (const auto &[nome, bytes] : escritos) {
        SCOPED_TRACE(nome.toStdString());
        QFile fodt(convertidos.value(nome));
        ASSERT_TRUE(fodt.open(QIODevice::ReadOnly)) << mensagens.toStdString();
        // The graphic styles' horizontal places, then each frame: its anchor and its style's place.
        QHash<QString, QString> lugares;
        QStringList quadros, marcadores, links;
        QXmlStreamReader x(&fodt);
        while (!x.atEnd()) {
            if (x.readNext() != QXmlStreamReader::StartElement)
                continue;
            const auto a = x.attributes();
            if (x.qualifiedName() == u"style:style" && a.value(QLatin1String("style:family")) == u"graphic") {
                const QString estilo = a.value(QLatin1String("style:name")).toString();
                while (x.readNextStartElement()) {
                    if (x.qualifiedName() == u"style:graphic-properties") {
                        const auto g = x.attributes();
                        lugares.insert(estilo,
                                       g.value(QLatin1String("style:wrap")).toString() + u' '
                                           + g.value(QLatin1String("style:horizontal-pos")).toString());
                    }
                    x.skipCurrentElement();
                }
            } else if (x.qualifiedName() == u"draw:frame") {
                // "as-char" in the line; otherwise its wrapping, side and distance from the left in cm.
                const QString ancora = a.value(QLatin1String("text:anchor-type")).toString();
                QString quadro = ancora;
                if (ancora != u"as-char") {
                    const QString xs = a.value(QLatin1String("svg:x")).toString();
                    const double cm = xs.endsWith(QLatin1String("in")) ? xs.chopped(2).toDouble() * 2.54
                        : xs.endsWith(QLatin1String("cm"))             ? xs.chopped(2).toDouble()
                                                                       : -1;
                    quadro += u' ' + lugares.value(a.value(QLatin1String("draw:style-name")).toString()) + u' ' + QString::number(qRound(cm));
                }
                quadros << quadro;
            } else if (x.qualifiedName() == u"text:bookmark-start" || x.qualifiedName() == u"text:bookmark") {
                marcadores << a.value(QLatin1String("text:name")).toString();
            } else if (x.qualifiedName() == u"text:a") {
                links << a.value(QLatin1String("xlink:href")).toString();
            }
        }
        ASSERT_FALSE(x.hasError()) << x.errorString().toStdString();
        ASSERT_EQ(quadros.size(), 2) << quadros.join(u'|').toStdString();
        EXPECT_EQ(quadros[0], QStringLiteral("as-char"));
        // The 3 cm picture starts 3 cm before the right edge of the page's column, or LibreOffice
        // puts it at the right by name.
        const int aDireita = qRound((ModeloDePagina().larguraUtil() - 1701) / 567.0);
        EXPECT_TRUE(quadros[1].contains(QRegularExpression(QStringLiteral("^(char|paragraph) parallel (from-left %1|right -?\\d+)$").arg(aDireita))))
            << quadros[1].toStdString();
        EXPECT_EQ(marcadores, QStringList{QStringLiteral("Conclusao")});
        EXPECT_EQ(links, QStringList{QStringLiteral("#Conclusao")});
    }
}

} // namespace
