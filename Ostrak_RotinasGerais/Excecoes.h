#pragma once
// The project's exception types. Routines of the shared library throw them where the caller must
// decide; event handlers catch them, log "Erro: " + text and go on.

#include <QString>
#include <stdexcept>

class EVelmora : public std::runtime_error
{
public:
    explicit EVelmora(const QString &mensagem)
        : std::runtime_error(mensagem.toStdString())
        , m_mensagem(mensagem)
    {
    }
    QString mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

// A text that is not a number (or not a date) where one was required.
class EConvertError : public EVelmora
{
public:
    using EVelmora::EVelmora;
};

// Thrown by the test seam of Encerrar_Processo instead of ending the test program.
class EProcessoEncerrado : public EVelmora
{
public:
    explicit EProcessoEncerrado(int codigo)
        : EVelmora(QStringLiteral("processo encerrado com código %1").arg(codigo))
        , m_codigo(codigo)
    {
    }
    int codigo() const { return m_codigo; }

private:
    int m_codigo;
};
