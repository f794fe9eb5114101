#pragma once
// Test support shared by every test program: a fixture that gives each test a fresh temporary
// configuration folder (VELMORA_COMMON_APPDATA) and clean library state, and a scripted dialog
// seam that answers boxes from a queue and records what was asked.

#include "Dialogos.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

// Lets GoogleTest print texts readably when an expectation fails.
inline void PrintTo(const QString &texto, std::ostream *saida)
{
    *saida << '"' << texto.toStdString() << '"';
}

// Answers the boxes of the dialog seam from a queue (Dialogos::FilaDeRespostas). A box with a
// single button is answered with it; a question or file picker with no answer queued fails the
// test and is answered with its Esc result (or cancelled).
class DialogosRoteirizados : public Dialogos::FilaDeRespostas
{
protected:
    int semResposta(const Dialogos::Mensagem &m) override;
    std::optional<QString> arquivoSemResposta(const Dialogos::PedidoDeArquivo &p) override;
};

// Fresh configuration folder "<tmp>/Ostrak/" and application id "velmora_us" for each test;
// Encerrar_Processo throws EProcessoEncerrado instead of ending the test program.
class AmbienteDeTeste : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The configuration folder with trailing "/".
    QString pasta() const { return m_pasta; }
    QString caminho(const QString &nome) const { return m_pasta + nome; }
    // Writes a file in the configuration folder (bytes as given).
    void gravarArquivo(const QString &nome, const QByteArray &conteudo) const;
    QByteArray lerArquivo(const QString &nome) const;
    // A file of tests/data.
    static QString dado(const QString &relativo);

    QTemporaryDir m_temp;
    QString m_pasta;
    DialogosRoteirizados *dialogos = nullptr;
};
