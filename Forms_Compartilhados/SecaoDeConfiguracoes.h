#pragma once
// One exam's section of the settings file "Velmora_US.ini": a table {key, default, global, kind}
// next to the exam's reader, used alike by the reader, the writer, the settings window's reset
// button and the tests, so "default" means one thing. Every value is text as stored; a limit that
// a report computes with must be a whole number, and a stored one that is not reads as its default
// (logged). Paragraph orders that do not hold exactly their default's names read as the default.

#include <QString>
#include <QStringList>
#include <vector>

struct ItemDeConfiguracao {
    enum class Tipo {
        Texto,      // any text, kept as stored
        Inteiro,    // a whole number 0 or above ("90"); anything else reads as the default
        Ordem,      // a paragraph order: names joined by "*"
    };
    const char *chave;      // the key as stored
    const char *padrao;     // UTF-8
    QString *global;        // the text global that holds the value in memory
    Tipo tipo = Tipo::Texto;

    QString chaveTexto() const { return QString::fromLatin1(chave); }
    QString padraoTexto() const { return QString::fromUtf8(padrao); }
};

class TSecaoDeConfiguracoes
{
public:
    // chaveSaltarLinhas names the key whose exact "true" gives the blank line between paragraphs.
    TSecaoDeConfiguracoes(const char *secao, std::vector<ItemDeConfiguracao> itens, const char *chaveSaltarLinhas);

    QString secao() const { return QString::fromLatin1(m_secao); }
    const std::vector<ItemDeConfiguracao> &itens() const { return m_itens; }
    // The row of a key or of a global; null when the section has none.
    const ItemDeConfiguracao *item(const QString &chave) const;
    const ItemDeConfiguracao *item(const QString *global) const;
    QString padrao(const QString &chave) const;

    // Reads every key of the section into its global (defaults for what is missing), checks the
    // whole numbers and the paragraph orders. A missing file gives all defaults and is not created.
    void ler() const;
    // Writes every key from its global, one save for the whole section. False, with erro, when the
    // file could not be written.
    bool gravar(QString *erro = nullptr) const;
    // Puts every global back to its default (tests; the windows reset their controls, not these).
    void carregarPadroes() const;

    // "\par\par " when the skip-lines key is exactly "true", otherwise "\par ".
    QString separadorDeParagrafos() const;

    // A value is acceptable for its kind (whole numbers: digits only, optional blanks around).
    static bool valorValido(const ItemDeConfiguracao &item, const QString &valor);

private:
    const char *m_secao;
    std::vector<ItemDeConfiguracao> m_itens;
    const char *m_chaveSaltarLinhas;
};
