#pragma once
// A checked-in inventory: lines that describe what a built window or form shows, compared with a
// file under tests/data/inventarios. A person reads the file once against the exam's description;
// from then on any change to the window shows in review as a changed line, and a failing test
// names the first line that differs.
//
// VELMORA_GRAVAR_INVENTARIOS=1 rewrites the files from the windows (then read the difference): a
// test that rewrote its file compared nothing, so it ends skipped ("rewrote <file>"), never passed.

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace inventario {

// The first line where the two lists differ, with its number and both texts; empty when they are
// the same. A line one list lacks reads "(nada)".
inline QString primeiraDiferenca(const QStringList &esperado, const QStringList &atual, const QString &onde)
{
    for (qsizetype n = 0; n < std::max(esperado.size(), atual.size()); ++n) {
        const QString e = n < esperado.size() ? esperado.at(n) : QStringLiteral("(nada)");
        const QString a = n < atual.size() ? atual.at(n) : QStringLiteral("(nada)");
        if (e != a)
            return QStringLiteral("linha %1\n  esperado: %2\n  %3: %4").arg(n + 1).arg(e, onde, a);
    }
    return QString();
}

// Compares `atual` with the inventory `arquivo` in the folder `pasta`; `onde` names what the lines
// were taken from in the failure ("na janela", "no formulário"). In the rewrite mode it writes the
// file instead and skips the test.
inline void compararComArquivoEm(const QString &pasta, const QStringList &atual, const QString &arquivo, const QString &onde)
{
    const QString caminho = pasta + QLatin1Char('/') + arquivo;
    if (qEnvironmentVariableIntValue("VELMORA_GRAVAR_INVENTARIOS") == 1) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
        const QByteArray bytes = (atual.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
        ASSERT_EQ(f.write(bytes), bytes.size()) << caminho.toStdString();
        GTEST_SKIP() << "rewrote " << caminho.toStdString();
    }
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "inventário ausente: " << caminho.toStdString();
    QStringList esperado = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!esperado.isEmpty() && esperado.last().isEmpty())
        esperado.removeLast();
    const QString diferenca = primeiraDiferenca(esperado, atual, onde);
    if (!diferenca.isEmpty())
        ADD_FAILURE() << arquivo.toStdString() << ", " << diferenca.toStdString();
}

// The same against the checked-in inventory `arquivo` under tests/data/inventarios.
inline void compararComArquivo(const QStringList &atual, const QString &arquivo, const QString &onde)
{
    compararComArquivoEm(QStringLiteral(VELMORA_TEST_DATA_DIR "/inventarios"), atual, arquivo, onde);
}

} // namespace inventario
