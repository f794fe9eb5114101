/*
 * Lets through only what a data: address carries within itself, both when a document asks for a
 * resource and when pasted HTML is turned into a fragment. Both ways decode the address with
 * dadosDeEndereco and put pictures through imagemAceitavel. For a paste, accepted pictures are
 * stored in the target document under a name made from their bytes, and the fragment refers to
 * them by that name; other pictures are removed from it.
 */
#include "RecursosDoDocumento.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextImageFormat>

#include <optional>

namespace RecursosDoDocumento {

namespace {

// A pasted picture larger than this, encoded or decoded, is left out.
constexpr qsizetype kBytesMaximos = 32 * 1024 * 1024;
constexpr qint64 kPixelsMaximos = 120'000'000;

bool imagemAceitavel(const QByteArray &dados)
{
    QBuffer buf;
    buf.setData(dados);
    buf.open(QIODevice::ReadOnly);
    QImageReader leitor(&buf);
    const QSize tamanho = leitor.size();
    // The product is taken in 64 bits: 50000 x 50000 is 2.5 billion, past what an int holds. A
    // picture of 12000 x 10000 is exactly at the limit and passes.
    return leitor.canRead() && tamanho.isValid() && qint64(tamanho.width()) * tamanho.height() <= kPixelsMaximos;
}

} // namespace

// No value means a refused address; "data:," is accepted and gives an empty array.
std::optional<QByteArray> dadosDeEndereco(const QUrl &nome)
{
    if (nome.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const QByteArray bruto = nome.toEncoded(); // "data:<type>[;base64],<data>"
    // Checked before decoding, with room for base64, which takes 4 characters for 3 bytes.
    if (bruto.size() > kBytesMaximos * 2)
        return std::nullopt;
    const qsizetype virgula = bruto.indexOf(',');
    if (virgula < 0)
        return std::nullopt;
    // For "data:image/png;base64,AAAA" the comma is at 21, so the 16 characters from 5 on are
    // "image/png;base64".
    const QByteArray cabecalho = bruto.mid(5, virgula - 5).toLower();
    const QByteArray conteudo = QByteArray::fromPercentEncoding(bruto.mid(virgula + 1));
    QByteArray dados;
    if (cabecalho.endsWith(";base64")) {
        const auto r = QByteArray::fromBase64Encoding(conteudo, QByteArray::AbortOnBase64DecodingErrors);
        if (!r)
            return std::nullopt;
        dados = *r;
    } else {
        dados = conteudo;
    }
    if (dados.size() > kBytesMaximos)
        return std::nullopt;
    return dados;
}

QVariant somenteEmbutido(int tipo, const QUrl &nome)
{
    if (const std::optional<QByteArray> dados = dadosDeEndereco(nome)) {
        if (tipo != QTextDocument::ImageResource || imagemAceitavel(*dados))
            return *dados;
    }
    return {};
}

QVariant somenteEmbutidoNoEditor(int tipo, const QUrl &nome)
{
    // The refusal becomes a valid variant with no bytes, so a caller testing isValid() takes the
    // request as answered.
    const QVariant r = somenteEmbutido(tipo, nome);
    return r.isValid() ? r : QVariant(QByteArray());
}

QTextDocumentFragment fragmentoDeHtml(const QString &html, QTextDocument *destino)
{
    DocumentoFechado lido;
    lido.setHtml(html);

    struct Troca {
        int posicao;
        QString nome; // empty: the picture is left out
    };
    // Gathered first and applied afterwards, since editing would change the fragments being
    // walked.
    QList<Troca> trocas;
    for (QTextBlock bloco = lido.begin(); bloco.isValid(); bloco = bloco.next()) {
        for (auto i = bloco.begin(); !i.atEnd(); ++i) {
            const QTextFragment parte = i.fragment();
            if (!parte.charFormat().isImageFormat())
                continue;
            const QUrl endereco(parte.charFormat().toImageFormat().name());
            QString nome;
            const std::optional<QByteArray> dados = dadosDeEndereco(endereco);
            if (dados && imagemAceitavel(*dados)) {
                // Equal bytes get the same name, so a picture pasted twice shares one resource.
                nome = QStringLiteral("colado-") + QString::fromLatin1(QCryptographicHash::hash(*dados, QCryptographicHash::Sha1).toHex().left(20));
                if (destino)
                    destino->addResource(QTextDocument::ImageResource, QUrl(nome), *dados);
            }
            // A run of equal pictures is one fragment: each of its characters is one picture.
            for (int p = 0; p < parte.length(); ++p)
                trocas.append({parte.position() + p, nome});
        }
    }
    // From the end, so that a removal does not move the pictures still to be changed.
    for (auto t = trocas.crbegin(); t != trocas.crend(); ++t) {
        QTextCursor cursor(&lido);
        cursor.setPosition(t->posicao);
        cursor.setPosition(t->posicao + 1, QTextCursor::KeepAnchor);
        if (t->nome.isEmpty()) {
            cursor.removeSelectedText();
        } else {
            // The cursor stands just after the picture, and charFormat() gives the format of the
            // character before it; changing only the name keeps the picture's other properties,
            // such as its width and height.
            QTextImageFormat formato = cursor.charFormat().toImageFormat();
            formato.setName(t->nome);
            cursor.setCharFormat(formato);
        }
    }
    return QTextDocumentFragment(&lido);
}

} // namespace RecursosDoDocumento
