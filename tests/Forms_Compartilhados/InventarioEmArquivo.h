#pragma once
// A checked-in inventory: lines that describe what a built window or form shows, compared with a
// file under tests/data/inventarios. A person reads the file once against the exam's description;
// from then on any change to the window shows in review as a changed line, and a failing test
// names the first line that differs.
//
// VELMORA_GRAVAR_INVENTARIOS=1 rewrites the files from the windows (then read the difference).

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

// Compares `atual` with the checked-in inventory `arquivo` (under tests/data/inventarios); `onde`
// names what the lines were taken from in the failure ("na janela", "no formulário").
inline void compararComArquivo(const QStringList &atual, const QString &arquivo, const QString &onde)
{
    const QString caminho = QStringLiteral(VELMORA_TEST_DATA_DIR "/inventarios/") + arquivo;
    if (qEnvironmentVariableIntValue("VELMORA_GRAVAR_INVENTARIOS") == 1) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
        f.write((atual.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return;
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

} // namespace inventario
