#pragma once
// The physicians who sign the reports: "MEDICOS.DAT" in the configuration folder, one physician a
// line (a name and a registration number, say), read and kept in alphabetical order, which is the
// order the stored selection (MedicoSelecionadoIndex) counts in. The settings window edits a
// TListaDeMedicos; the report's signature reads the file with ler().

#include <QByteArray>
#include <QString>
#include <QStringList>

class TListaDeMedicos
{
public:
    static QString caminho();
    // Every line of the file, empty ones too, in alphabetical order; a missing file gives an empty
    // list. False, with an error text, when the file exists but cannot be read.
    static bool ler(QStringList *medicos, QString *erro = nullptr);
    // Writes the list whole, one line each ended by CR LF (an empty list gives an empty file), in
    // the Windows code page the file has always had, or in UTF-8 when a name holds a character
    // that code page lacks. Through a temporary file and an atomic rename.
    static bool gravar(const QStringList &medicos, QString *erro = nullptr);
    // The bytes gravar writes, for a save that writes the list with other files.
    static QByteArray bytes(const QStringList &medicos);
    // The list's order: letters compared without accents or case, then with accents.
    static bool antes(const QString &a, const QString &b);

    // ---- The list being edited -------------------------------------------------------------------
    TListaDeMedicos() = default;
    explicit TListaDeMedicos(const QStringList &medicos);

    // clang-format off
    const QStringList &medicos() const { return m_medicos; }
    int selecionado() const { return m_selecionado; }   // -1: none
    QString textoSelecionado() const;
    // clang-format on
    // Selects an entry (-1 or a position outside the list: none).
    void selecionar(int indice);
    // The stored selection as the list is shown: "-1" or a position outside the list selects none,
    // and a single entry is selected when nothing else is.
    void selecionarGuardado(const QString &indice);
    // Adds an entry at its alphabetical place (after equal ones) and selects it.
    void inserir(const QString &medico);
    // Replaces the selected entry, which moves to its new place and stays selected. Nothing when
    // none is selected.
    void substituirSelecionado(const QString &medico);
    // Removes the selected entry; the first one left is selected (none when the list is empty).
    void excluirSelecionado();

private:
    int lugarDe(const QString &medico) const;

    QStringList m_medicos;
    int m_selecionado = -1;
};
