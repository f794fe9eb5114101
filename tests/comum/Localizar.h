#pragma once
// Finding controls by their names in GUI tests.

#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>

// The child of `raiz` named `nome` (searched recursively); a test failure listing the names
// that do exist when there is none.
template <typename T> T *findByName(QObject *raiz, const QString &nome)
{
    if (T *achado = raiz->findChild<T *>(nome))
        return achado;
    QStringList nomes;
    for (QObject *o : raiz->findChildren<QObject *>())
        if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")))
            nomes.append(o->objectName());
    ADD_FAILURE() << "Controle '" << nome.toStdString() << "' não encontrado. Existem: " << nomes.join(QStringLiteral(", ")).toStdString();
    return nullptr;
}
