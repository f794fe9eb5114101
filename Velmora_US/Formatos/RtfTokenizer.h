#pragma once
// Splits RTF text into group starts and ends, control words (with an optional number),
// control symbols, escaped bytes and runs of plain text. It never fails: malformed input
// yields what can be made of it plus an error text, and every call advances.

#include <QString>
#include <QStringList>
#include <QStringView>

class RtfTokenizer
{
public:
    enum class Tipo {
        Fim, // end of the text
        AbreGrupo, // "{"
        FechaGrupo, // "}"
        Palavra, // "\word" or "\word-12"
        Simbolo, // "\~", "\*", "\{" ... (the character is in simbolo)
        Hexa, // "\'hh" (the byte is in valor)
        Texto, // a run of plain characters (line breaks of the RTF source left out)
        Binario, // the data of "\binN" (the raw characters are in texto)
    };

    struct Token {
        Tipo tipo = Tipo::Fim;
        QStringView palavra; // Palavra: the word as written (letter case kept)
        bool temValor = false;
        int valor = 0; // Palavra: the number; Hexa: the byte
        QChar simbolo; // Simbolo
        QStringView texto; // Texto and Binario
        qsizetype posicao = 0;
    };

    // Longest control word and number that the format allows; longer ones are reported.
    static constexpr int kMaxLetras = 32;
    static constexpr int kMaxDigitos = 10;

    explicit RtfTokenizer(QStringView texto);

    Token proximo();
    qsizetype posicao() const { return m_pos; }
    bool fim() const { return m_pos >= m_texto.size(); }

    // Problems met so far, in order (each kind once).
    const QStringList &erros() const { return m_erros; }

private:
    Token lerControle(qsizetype inicio);
    void anotarErro(const QString &texto);

    QStringView m_texto;
    qsizetype m_pos = 0;
    qsizetype m_binarioPendente = -1;
    QStringList m_erros;
};
