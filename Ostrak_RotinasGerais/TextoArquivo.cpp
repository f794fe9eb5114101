#include "TextoArquivo.h"

#include "EntradasPorCaminho.h"
#include "GravacaoSegura.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringView>

namespace {

// Code points of the bytes 0x80 to 0x9F in Windows-1252 (0 where the code page leaves a gap;
// those bytes map to the C1 control of the same value, as Windows does).
// clang-format off
constexpr char16_t kAlto1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

int byteWindows1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kAlto1252[i] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

namespace TextoArquivo {

QString deWindows1252(const QByteArray &bytes)
{
    QString r;
    r.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        r.append(QChar(b >= 0x80 && b <= 0x9F ? kAlto1252[b - 0x80] : char16_t(b)));
    }
    return r;
}

QByteArray paraWindows1252(const QString &texto)
{
    QByteArray r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        const int b = byteWindows1252(c.unicode());
        r.append(b < 0 ? '?' : char(b));
    }
    return r;
}

bool cabeEmWindows1252(const QString &texto)
{
    for (QChar c : texto)
        if (byteWindows1252(c.unicode()) < 0)
            return false;
    return true;
}

QString decodificar(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder d(QStringDecoder::Utf16LE);
        return d.decode(bytes.mid(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder d(QStringDecoder::Utf16BE);
        return d.decode(bytes.mid(2));
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = utf8.decode(bytes);
    if (!utf8.hasError())
        return texto;
    // A UTF-8 file cut short inside its last character (a copy that was interrupted) is still
    // UTF-8: read as Windows-1252 every accented letter before the cut would change. Only the
    // broken character is dropped.
    for (int k = 1; k <= 3 && k <= bytes.size(); ++k) {
        const auto b = static_cast<unsigned char>(bytes[bytes.size() - k]);
        if ((b & 0xC0) == 0x80)
            continue;
        const int tamanho = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        if (tamanho > k) {
            QStringDecoder prefixo(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString t = prefixo.decode(QByteArrayView(bytes).first(bytes.size() - k));
            if (!prefixo.hasError())
                return t;
        }
        break;
    }
    return deWindows1252(bytes);
}

bool ler(const QString &caminho, QString *texto, QString *erro)
{
    QByteArray bytes;
    if (!lerBytes(caminho, &bytes, erro))
        return false;
    *texto = decodificar(bytes);
    return true;
}

bool gravar(const QString &caminho, const QString &texto, QString *erro)
{
    return gravarBytes(caminho, texto.toUtf8(), erro);
}

QString prefixoEmBytes(const QString &texto, qsizetype bytes)
{
    qsizetype usados = 0, i = 0;
    while (i < texto.size()) {
        const bool par = texto[i].isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate();
        const qsizetype largura = QStringView(texto).mid(i, par ? 2 : 1).toUtf8().size();
        if (usados + largura > bytes)
            break;
        usados += largura;
        i += par ? 2 : 1;
    }
    return texto.left(i);
}

} // namespace TextoArquivo
