#pragma once
// Debian packages made in memory for the tests of the installer's readers and of the downloads:
// an ar archive of "debian-binary", an uncompressed "control.tar" holding "./control" and an empty
// "data.tar", optionally followed by further members. Packages that dpkg installs are made with
// dpkg-deb in the service's tests.

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace PacoteDeTeste {

// One tar member (ustar header, data padded to 512 bytes).
inline QByteArray membroTar(const QByteArray &nome, const QByteArray &dados)
{
    QByteArray h(512, '\0');
    const auto campo = [&h](int inicio, const QByteArray &valor) { h.replace(inicio, valor.size(), valor); };
    campo(0, nome);
    campo(100, "0000644");
    campo(108, "0000000");
    campo(116, "0000000");
    campo(124, QByteArray::number(dados.size(), 8).rightJustified(11, '0'));
    campo(136, "00000000000");
    campo(148, "        ");
    h[156] = '0';
    campo(257,
          QByteArray("ustar\0"
                     "00",
                     8));
    unsigned soma = 0;
    for (char c : h)
        soma += static_cast<unsigned char>(c);
    campo(148, QByteArray::number(soma, 8).rightJustified(6, '0') + QByteArray("\0 ", 2));
    QByteArray r = h + dados;
    r.append(QByteArray((512 - dados.size() % 512) % 512, '\0'));
    return r;
}

inline QByteArray tar(const QList<std::pair<QByteArray, QByteArray>> &membros)
{
    QByteArray r;
    for (const auto &[nome, dados] : membros)
        r += membroTar(nome, dados);
    return r + QByteArray(1024, '\0');
}

inline QByteArray ar(const QList<std::pair<QByteArray, QByteArray>> &membros)
{
    QByteArray r = "!<arch>\n";
    for (const auto &[nome, dados] : membros) {
        r += nome.leftJustified(16, ' ') + QByteArray("0").leftJustified(12, ' ') + QByteArray("0").leftJustified(6, ' ')
            + QByteArray("0").leftJustified(6, ' ') + QByteArray("100644").leftJustified(8, ' ')
            + QByteArray::number(dados.size()).leftJustified(10, ' ') + "`\n" + dados;
        if (dados.size() % 2)
            r += '\n';
    }
    return r;
}

// A package of the given version (no "Version" field when empty), with `extras` appended.
inline QByteArray pacote(const QString &versao, const QList<std::pair<QByteArray, QByteArray>> &extras = {})
{
    QByteArray controle = "Package: velmora-us\n";
    if (!versao.isEmpty())
        controle += "Version: " + versao.toLatin1() + "\n";
    controle += "Architecture: all\nDescription: pacote de teste\n";
    // clang-format off
    QList<std::pair<QByteArray, QByteArray>> membros{{"debian-binary", "2.0\n"},
                                                    {"control.tar", tar({{"./control", controle}})},
                                                    {"data.tar", tar({})}};
    // clang-format on
    membros += extras;
    return ar(membros);
}

} // namespace PacoteDeTeste
