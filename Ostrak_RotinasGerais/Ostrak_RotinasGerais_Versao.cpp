/*
 * Compares dotted version numbers and computes the MD5 text of a file. A comparison splits both
 * versions into four text slots first and parses a slot only when the slots before it were equal,
 * so an early difference decides before a malformed later part is seen. The two jobs report
 * trouble differently: the comparison answers 0, while the checksum throws.
 */
#include "Ostrak_RotinasGerais_Versao.h"

#include "EntradasPorCaminho.h"
#include "Excecoes.h"
#include "TextoArquivo.h"

#include <QCryptographicHash>
#include <QFile>

#include <array>
#include <optional>

namespace {

// One part of a version: optional sign and decimal digits that fit a signed 64-bit number.
std::optional<qint64> parteDaVersao(const QString &parte)
{
    if (parte.isEmpty())
        return std::nullopt;
    // A sign passes only at index 0, so "-3" is accepted and "3-1" is not. A lone "+" gets through
    // this loop and is refused by the conversion below.
    for (qsizetype i = 0; i < parte.size(); ++i) {
        const QChar c = parte.at(i);
        const bool sinal = i == 0 && (c == QLatin1Char('+') || c == QLatin1Char('-'));
        if (!sinal && (c < QLatin1Char('0') || c > QLatin1Char('9')))
            return std::nullopt;
    }
    bool ok = false;
    const qint64 valor = parte.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return valor;
}

// The four parts of a version, trimmed; missing parts stay empty. Nothing when there are five.
std::optional<std::array<QString, 4>> partesDaVersao(const QString &versao)
{
    const QStringList partes = versao.split(QLatin1Char('.'));
    if (partes.size() > 4)
        return std::nullopt;
    std::array<QString, 4> r;
    for (qsizetype i = 0; i < partes.size(); ++i)
        r[size_t(i)] = partes.at(i).trimmed();
    return r;
}

} // namespace

int Compara_Numeros_de_Versao(const QString &First, const QString &Second)
{
    const auto primeira = partesDaVersao(First);
    const auto segunda = partesDaVersao(Second);
    if (!primeira || !segunda)
        return 0;
    // Parts compare as numbers, not text: for "1.10" and "1.9" the first parts tie, then 10 > 9
    // gives 1.
    for (size_t i = 0; i < 4; ++i) {
        const auto a = parteDaVersao((*primeira)[i]);
        const auto b = parteDaVersao((*segunda)[i]);
        if (!a || !b)
            return 0;
        if (*b < *a)
            return 1;
        if (*a < *b)
            return 2;
    }
    return 0;
}

QString MD5(const QString &FileName)
{
    QFile arquivo(FileName);
    QString erro;
    if (!TextoArquivo::abrirArquivoComum(arquivo, QIODevice::ReadOnly, &erro))
        throw EVelmora(QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2").arg(FileName, erro));
    QCryptographicHash hash(QCryptographicHash::Md5);
    // The device error is tested as well, so a read that stops early does not yield the digest of
    // a partial file.
    if (!hash.addData(&arquivo) || arquivo.error() != QFileDevice::NoError)
        throw EVelmora(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(FileName, arquivo.errorString()));
    return QString::fromLatin1(hash.result().toHex()).toUpper();
}
