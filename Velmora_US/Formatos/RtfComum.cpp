#include "RtfComum.h"

#include "TextoArquivo.h"

#include <QBuffer>
#include <QPixmap>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <array>

namespace RtfComum {

namespace {

const std::array<char16_t, 256> &tabela1252()
{
    static const std::array<char16_t, 256> t = [] {
        QByteArray todos(256, '\0');
        for (int i = 0; i < 256; ++i)
            todos[i] = char(i);
        const QString s = TextoArquivo::deWindows1252(todos);
        std::array<char16_t, 256> r{};
        for (int i = 0; i < 256; ++i)
            r[i] = s.at(i).unicode();
        return r;
    }();
    return t;
}

} // namespace

QChar deCp1252(int byte)
{
    return QChar(tabela1252()[byte & 0xFF]);
}

int paraCp1252(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    const auto &t = tabela1252();
    for (int i = 0x80; i < 0xA0; ++i)
        if (t[i] == u && u >= 0x100)
            return i;
    return -1;
}

QList<int> largurasDasColunas(const QTextTableFormat &formato, int colunas, int larguraUtil)
{
    const QList<QTextLength> restricoes = formato.columnWidthConstraints();
    QList<int> larguras(colunas, 0);
    int usada = 0;
    int livres = 0;
    for (int c = 0; c < colunas; ++c) {
        const QTextLength l = c < restricoes.size() ? restricoes[c] : QTextLength();
        if (l.type() == QTextLength::FixedLength)
            larguras[c] = qRound(l.rawValue() * 15.0);
        else if (l.type() == QTextLength::PercentageLength)
            larguras[c] = int(larguraUtil * l.rawValue() / 100.0);
        if (larguras[c] > 0)
            usada += larguras[c];
        else
            ++livres;
    }
    if (livres > 0) {
        const int cada = qMax(360, (larguraUtil - usada) / livres);
        for (int &w : larguras)
            if (w <= 0)
                w = cada;
    }
    return larguras;
}

QByteArray tipoDaImagem(const QByteArray &dados)
{
    if (dados.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (dados.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    return {};
}

QByteArray dadosDaImagem(const QTextDocument *documento, const QString &nome, QByteArray *tipo)
{
    // A picture read from a file keeps its file bytes beside the decoded image.
    const QVariant original = documento->resource(QTextDocument::UserResource, enderecoDoOriginal(nome));
    if (original.userType() == QMetaType::QByteArray) {
        const QByteArray dados = original.toByteArray();
        if (const QByteArray t = tipoDaImagem(dados); !t.isEmpty()) {
            *tipo = t;
            return dados;
        }
    }
    const QVariant recurso = documento->resource(QTextDocument::ImageResource, QUrl(nome));
    QImage img;
    if (recurso.userType() == QMetaType::QByteArray) {
        const QByteArray dados = recurso.toByteArray();
        const QByteArray t = tipoDaImagem(dados);
        if (!t.isEmpty()) {
            *tipo = t;
            return dados;
        }
        img.loadFromData(dados);
    } else if (recurso.userType() == QMetaType::QImage) {
        img = recurso.value<QImage>();
    } else if (recurso.userType() == QMetaType::QPixmap) {
        img = recurso.value<QPixmap>().toImage();
    }
    if (img.isNull())
        return {};
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    if (!img.save(&buf, "PNG"))
        return {};
    *tipo = "png";
    return png;
}

QTextFrameFormat::Position ladoDaImagem(const QTextDocument *documento, const QTextImageFormat &imagem)
{
    if (!documento || !imagem.hasProperty(QTextFormat::ObjectIndex))
        return QTextFrameFormat::InFlow;
    const auto *quadro = qobject_cast<const QTextFrame *>(documento->objectForFormat(imagem));
    return quadro ? quadro->frameFormat().position() : QTextFrameFormat::InFlow;
}

QUrl enderecoDoOriginal(const QString &nome)
{
    return QUrl(QStringLiteral("velmora-original:") + nome);
}

QImage imagem(const QTextDocument *documento, const QString &nome)
{
    const QVariant recurso = documento->resource(QTextDocument::ImageResource, QUrl(nome));
    if (recurso.userType() == QMetaType::QByteArray)
        return QImage::fromData(recurso.toByteArray());
    if (recurso.userType() == QMetaType::QImage)
        return recurso.value<QImage>();
    if (recurso.userType() == QMetaType::QPixmap)
        return recurso.value<QPixmap>().toImage();
    return {};
}

} // namespace RtfComum
