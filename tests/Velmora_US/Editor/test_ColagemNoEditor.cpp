// Pasted rich text names pictures by address: only the pictures it carries ("data:") may come in;
// a local file, a FIFO or a device it names is never opened.

#include "Editor/WPRichText.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

QByteArray png(int largura, int altura)
{
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    imagem.save(&buf, "PNG");
    return bytes;
}

QStringList nomesDasImagens(const QTextDocument *documento)
{
    QStringList r;
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next())
        for (auto i = b.begin(); !i.atEnd(); ++i)
            if (i.fragment().charFormat().isImageFormat())
                for (int n = 0; n < i.fragment().length(); ++n)
                    r.append(i.fragment().charFormat().toImageFormat().name());
    return r;
}

} // namespace

TEST(ColagemNoEditorTeste, ColarNaoAbreArquivosNomeadosESoTrazAsImagensQueOTextoCarrega)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fila = dir.filePath(QStringLiteral("fila"));
    const QByteArray nomeDaFila = QFile::encodeName(fila);
    ASSERT_EQ(::mkfifo(nomeDaFila.constData(), 0600), 0);
    const QString figura = dir.filePath(QStringLiteral("figura.png"));
    {
        QFile f(figura);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(png(5, 5));
    }
    const QUrl urlFila = QUrl::fromLocalFile(fila), urlFigura = QUrl::fromLocalFile(figura);
    const QByteArray embutida = png(3, 2);
    const QString dataUrl = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(embutida.toBase64());

    struct Caso {
        const char *nome;
        QString formato, conteudo;
    };
    // clang-format off
    const QList<Caso> casos = {
        {"html", QStringLiteral("text/html"),
         QStringLiteral("<html><head><link rel=\"stylesheet\" href=\"%1\"></head><body>"
                        "<p style=\"background-image: url(%1)\">antes <img src=\"%1\"> <img src=\"%2\">"
                        " <img src=\"fila\"> <img src=\"%3\" width=\"30\" height=\"20\"> depois</p>"
                        "<table background=\"%1\"><tr><td background=\"%2\">célula</td></tr></table></body></html>")
             .arg(urlFila.toString(), urlFigura.toString(), dataUrl)},
        {"qt", QStringLiteral("application/x-qrichtext"),
         QStringLiteral("<p>antes <img src=\"%1\"><img src=\"%2\"><img src=\"%3\"> depois</p>").arg(urlFila.toString(), urlFigura.toString(), dataUrl)},
        {"markdown", QStringLiteral("text/markdown"),
         QStringLiteral("antes ![a](%1) ![b](%2) ![c](%3) depois\n").arg(urlFila.toString(), urlFigura.toString(), dataUrl)},
    };
    // clang-format on
    // A writer waits on the FIFO: a reader that opened it would otherwise wait for ever. Each
    // reader it meets gets a byte and the end of the file, and is counted.
    std::atomic<bool> liberando{false};
    std::atomic<int> leitores{0};
    std::thread escritor([&] {
        for (;;) {
            const int fd = ::open(nomeDaFila.constData(), O_WRONLY);
            if (liberando || fd < 0) {
                if (fd >= 0)
                    ::close(fd);
                return;
            }
            ++leitores;
            (void)!::write(fd, "x", 1);
            ::close(fd);
        }
    });
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TWPRichText editor;
        editor.resize(800, 600);
        auto *dados = new QMimeData;
        dados->setData(c.formato, c.conteudo.toUtf8());
        QGuiApplication::clipboard()->setMimeData(dados);
        editor.paste();

        // Laid out and drawn, and so is a copy of the document (printing works on copies).
        editor.document()->documentLayout()->documentSize();
        QImage tela(editor.size(), QImage::Format_RGB32);
        editor.render(&tela);
        std::unique_ptr<QTextDocument> copia(editor.document()->clone());
        copia->documentLayout()->documentSize();

        const QString texto = editor.toPlainText();
        EXPECT_TRUE(texto.contains(QStringLiteral("antes")) && texto.contains(QStringLiteral("depois"))) << texto.toStdString();
        // Only the carried picture, under a name of the document's own, with its bytes.
        const QStringList imagens = nomesDasImagens(editor.document());
        EXPECT_EQ(imagens.size(), 1) << imagens.join(QLatin1Char(' ')).toStdString();
        const QString nome = imagens.value(0);
        EXPECT_TRUE(nome.startsWith(QStringLiteral("colado-")));
        const QVariant recurso = editor.document()->resource(QTextDocument::ImageResource, QUrl(nome));
        EXPECT_EQ(QImage::fromData(recurso.toByteArray()).size(), QSize(3, 2));
        EXPECT_TRUE(editor.rtfCompleto().contains("\\pict"));
        // The picture file named by address was not read, not even when asked for by name.
        const QVariant arquivo = editor.document()->resource(QTextDocument::ImageResource, urlFigura);
        EXPECT_TRUE(arquivo.toByteArray().isEmpty());
    }
    // The FIFO was never opened: the writer still waits for a reader, and is let go.
    liberando = true;
    const int fd = ::open(nomeDaFila.constData(), O_RDONLY | O_NONBLOCK);
    escritor.join();
    ::close(fd);
    EXPECT_EQ(leitores, 0);
}
