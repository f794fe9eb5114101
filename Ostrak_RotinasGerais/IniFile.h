#pragma once
// A settings file with the semantics of the Windows private-profile functions that the stored
// files were written with: section and key names are matched without regard to case, the first
// match wins, a value is the text after the first "=" (blanks around it dropped), a write changes
// its one line in place, a new key goes to the end of its section and a new section to the end of
// the file, lines end in CR LF. Lines the program does not know (comments, foreign keys) are kept
// as they are. Not QSettings: that would split "3,0" into a list and reorder the file.
//
// Every write is saved at once through a temporary file and an atomic rename, unless a Lote
// (batch) is open, in which case the file is saved once when the last batch closes.
//
// A file that is there but could not be read (no read permission, an I/O error, a FIFO in its
// place) reads as empty, so callers get their defaults, and is never written: rewriting it from
// what was read would replace the whole file by the keys just written. Every write then fails,
// with LastError() naming the file and one "Erro: ..." line in the event log.
//
// A TIniFile holds the configuration-folder lock (Trava_da_Pasta_de_Configuracoes) from its
// reading to its end, so a read-modify-write of one thread never interleaves with another's:
// keep one only for the length of a read or a write.

#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include <mutex>

class TIniFile
{
public:
    explicit TIniFile(const QString &caminho);

    QString FileName() const { return m_caminho; }

    QString ReadString(const QString &secao, const QString &chave, const QString &padrao) const;
    bool WriteString(const QString &secao, const QString &chave, const QString &valor);
    bool DeleteKey(const QString &secao, const QString &chave);
    bool EraseSection(const QString &secao);

    bool SectionExists(const QString &secao) const;
    bool ValueExists(const QString &secao, const QString &chave) const;
    QStringList ReadSections() const;
    QStringList ReadSection(const QString &secao) const;  // key names, in file order

    // Saves pending changes now. False, with LastError(), when the write failed.
    bool UpdateFile();
    QString LastError() const { return m_erro; }
    bool existia() const { return m_existia; }   // the file was there when it was read
    bool ilegivel() const { return m_ilegivel; } // the file was there but could not be read

    // Groups several writes into one save.
    class Lote
    {
    public:
        explicit Lote(TIniFile &ini) : m_ini(ini) { ++m_ini.m_lotes; }
        ~Lote();
        Lote(const Lote &) = delete;
        Lote &operator=(const Lote &) = delete;

    private:
        TIniFile &m_ini;
    };

    // The whole text as it would be written.
    QString texto() const;
    // Forgets the pending changes: nothing is saved for them (the text was written otherwise).
    void DescartarAlteracoes() { m_modificado = false; }

private:
    std::unique_lock<QRecursiveMutex> m_trava;   // first: taken before the file is read

    int linhaDaSecao(const QString &secao) const;            // index of "[secao]", or -1
    int fimDaSecao(int linhaSecao) const;                      // index after the section's last line
    int linhaDaChave(int linhaSecao, const QString &chave) const;
    bool salvarSeNecessario();
    bool recusarEscrita();

    QString m_caminho;
    QStringList m_linhas;
    QString m_erro;
    bool m_modificado = false;
    bool m_existia = false;
    bool m_ilegivel = false;
    bool m_recusaAnotada = false;
    int m_lotes = 0;
};
