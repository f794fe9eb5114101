#pragma once
// The kinds of settings file that cannot be read, each put in place of a file for a test: a FIFO
// (a read would block for good), a folder, one of 50 MB (sparse: it costs no disk), one that is
// not text and one of nothing but zeros (what a crash may leave). Each with the reason the program
// gives, in plain words.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

struct ArquivoIlegivel {
    const char *nome;
    std::function<void(const QString &caminho)> preparar;
    const char *motivo;
};

inline void gravarBytesDeTeste(const QString &caminho, const QByteArray &bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

inline const std::vector<ArquivoIlegivel> &arquivosIlegiveis()
{
    // clang-format off
    static const std::vector<ArquivoIlegivel> casos = {
        {"FIFO", [](const QString &c) { ASSERT_EQ(::mkfifo(QFile::encodeName(c).constData(), 0600), 0); }, "não é um arquivo: no lugar dele há um arquivo especial do sistema"},
        {"pasta", [](const QString &c) { ASSERT_TRUE(QDir().mkdir(c)); }, "não é um arquivo: no lugar dele há uma pasta"},
        {"50 MB",
         [](const QString &c) {
             gravarBytesDeTeste(c, "[ConfiguracoesGerais]\r\nTamanhoDaFonte=14\r\n");
             ASSERT_EQ(::truncate(QFile::encodeName(c).constData(), 50 * 1024 * 1024), 0);
         },
         "é grande demais: tem mais de 4 MB, mais do que um arquivo deste tipo pode ter"},
        {"não é texto", [](const QString &c) { gravarBytesDeTeste(c, QByteArrayLiteral("[ConfiguracoesGerais]\r\nTamanhoDaFonte=14\r\n\0\x01")); },
         "não é um arquivo de texto: o conteúdo está danificado"},
        {"só zeros", [](const QString &c) { gravarBytesDeTeste(c, QByteArray(4096, '\0')); },
         "não tem texto: no lugar dele só há zeros, o que uma queda do computador costuma deixar"},
    };
    // clang-format on
    return casos;
}

// Puts case c at caminho, whatever stood there.
inline void prepararIlegivel(const ArquivoIlegivel &c, const QString &caminho)
{
    QFile::remove(caminho);
    QDir().rmdir(caminho);
    c.preparar(caminho);
}
