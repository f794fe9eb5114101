/*
 * Builds and reads zips in memory, QuaZip working on a QBuffer; swapping a part unpacks the
 * package and builds a new one.
 */
#include "PacoteZip.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

QByteArray pacote(const QList<std::pair<QString, QByteArray>> &partes)
{
    QByteArray r;
    QBuffer b(&r);
    QuaZip zip(&b);
    EXPECT_TRUE(zip.open(QuaZip::mdCreate));
    for (const auto &[nome, dados] : partes) {
        QuaZipFile f(&zip);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly, QuaZipNewInfo(nome)));
        f.write(dados);
        f.close();
    }
    // Closing writes the zip's central directory into `r`, so it must come before the return.
    zip.close();
    return r;
}

QByteArray parteDoPacote(const QByteArray &pacote, const QString &nome)
{
    QByteArray dados = pacote;
    QBuffer b(&dados);
    QuaZip zip(&b);
    // An unreadable zip, a missing name and an empty part all give the same empty result.
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(nome))
        return {};
    QuaZipFile f(&zip);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QByteArray comParteTrocada(const QByteArray &original, const QString &nome, const QByteArray &dados)
{
    QByteArray bytes = original;
    QBuffer b(&bytes);
    QuaZip zip(&b);
    EXPECT_TRUE(zip.open(QuaZip::mdUnzip));
    QList<std::pair<QString, QByteArray>> partes;
    // A `nome` the package lacks matches nothing and is not added.
    for (const QString &parte : zip.getFileNameList())
        partes.append({parte, parte == nome ? dados : parteDoPacote(original, parte)});
    return pacote(partes);
}
