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

// Answers the boxes of the dialog seam from a queue. A box with a single button is answered with
// it; a question with no answer queued fails the test and is answered with its Esc result.
class DialogosRoteirizados : public Dialogos::Manipulador
{
public:
    DialogosRoteirizados();
    ~DialogosRoteirizados() override;

    void responder(int resultado) { m_respostas.append(resultado); }
    void responderArquivo(std::optional<QString> caminho) { m_arquivos.append(std::move(caminho)); }

    const QList<Dialogos::Mensagem> &perguntas() const { return m_perguntas; }
    const QList<Dialogos::PedidoDeArquivo> &pedidosDeArquivo() const { return m_pedidos; }
    QStringList textos() const;            // the texts of every box shown, in order
    int pendentes() const { return int(m_respostas.size()); }
    void limpar();

    int mostrar(const Dialogos::Mensagem &m) override;
    std::optional<QString> escolherArquivo(const Dialogos::PedidoDeArquivo &p) override;

private:
    Dialogos::Manipulador *m_anterior;
    QList<int> m_respostas;
    QList<std::optional<QString>> m_arquivos;
    QList<Dialogos::Mensagem> m_perguntas;
    QList<Dialogos::PedidoDeArquivo> m_pedidos;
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
