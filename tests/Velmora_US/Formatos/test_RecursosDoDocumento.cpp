// A document loads only what it carries: "data:" pictures, never a file it names.

#include "RecursosDoDocumento.h"
#include "AuxiliarRtf.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The size of the picture a resource holds; invalid for none.
QSize tamanho(const QVariant &recurso)
{
    const QImage imagem = QImage::fromData(recurso.toByteArray());
    return imagem.isNull() ? QSize() : imagem.size();
}

} // namespace

TEST(RecursosDoDocumentoTeste, SoEnderecosDataSaoLidosENenhumArquivo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString figura = dir.filePath(QStringLiteral("figura.png"));
    {
        QFile f(figura);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pngDeUmaCor(4, 4));
    }
    const QByteArray pequena = pngDeUmaCor(3, 2);
    struct Caso {
        const char *nome;
        QString endereco;
        QSize esperado; // invalid: nothing is loaded
    };
    const QList<Caso> casos = {
        {"data base64", QStringLiteral("data:image/png;base64,") + QString::fromLatin1(pequena.toBase64()), QSize(3, 2)},
        {"DATA em maiúsculas", QStringLiteral("DATA:image/png;BASE64,") + QString::fromLatin1(pequena.toBase64()), QSize(3, 2)},
        {"base64 inválido", QStringLiteral("data:image/png;base64,@@@@"), QSize()},
        {"data sem vírgula", QStringLiteral("data:image/png;base64"), QSize()},
        {"arquivo local", QUrl::fromLocalFile(figura).toString(), QSize()},
        {"caminho sem esquema", figura, QSize()},
        {"nome relativo", QStringLiteral("figura.png"), QSize()},
        {"dispositivo", QStringLiteral("file:///dev/zero"), QSize()},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        RecursosDoDocumento::DocumentoFechado documento;
        documento.setBaseUrl(QUrl::fromLocalFile(dir.path() + QLatin1Char('/')));
        documento.setHtml(QStringLiteral("<p>a <img src=\"%1\"> b</p>").arg(c.endereco));
        documento.documentLayout()->documentSize();
        const QVariant r = documento.resource(QTextDocument::ImageResource, QUrl(c.endereco));
        EXPECT_EQ(tamanho(r), c.esperado);
        // The editor's own hook never answers "nothing", which would let QTextDocument read the file.
        const QVariant doEditor = RecursosDoDocumento::somenteEmbutidoNoEditor(QTextDocument::ImageResource, QUrl(c.endereco));
        EXPECT_TRUE(doEditor.isValid() && !doEditor.isNull());
        EXPECT_EQ(tamanho(doEditor), c.esperado);
    }
    // A picture whose header claims a huge area is not taken.
    QByteArray cabecalho = pngDeUmaCor(1, 1);
    // IHDR width and height (bytes 16..23) set to 60000 x 60000; the CRC no longer matches, which
    // the reader reports as unreadable as well.
    const char dimensoes[] = {0, 0, char(0xEA), 0x60, 0, 0, char(0xEA), 0x60};
    cabecalho.replace(16, 8, QByteArray(dimensoes, 8));
    EXPECT_FALSE(RecursosDoDocumento::somenteEmbutido(QTextDocument::ImageResource,
                                                      QUrl(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(cabecalho.toBase64())))
                     .isValid());
}
