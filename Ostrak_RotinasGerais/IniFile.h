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
// place, larger than its limit, not text) reads as empty, so callers get their defaults, and is
// never written: rewriting it from what was read would replace the whole file by the keys just
// written. Every write then fails, with LastError() naming the file and one "Erro: ..." line in
// the event log. Such a file is also noted for the notice the program shows at start
// (tomarIlegiveis), with what is wrong in plain words. Only a save the user confirmed
// (SubstituicaoConfirmada) replaces it, after moving it aside whole in the same journaled write.
// Zero bytes at the end of a file (what a crash leaves) are cut, and logged; the text before them
// is read.
//
// Reading is cheap however large the file may be up to its limit: sections are found through an
// index, and within a LeituraUnica (the program's start-up) each file is read from the disk once
// and every further reading of it takes the lines already read.
//
// A TIniFile holds the configuration-folder lock (Trava_da_Pasta_de_Configuracoes) from its
// reading to its end, so a read-modify-write of one thread never interleaves with another's:
// keep one only for the length of a read or a write.

#include <QHash>
#include <QList>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>

class TIniFile
{
public:
    // The largest settings file read (4 MiB, as a configuration set's INI text); a larger one is
    // unreadable.
    static constexpr qint64 kLimitePadrao = 4 * 1024 * 1024;

    // anotarSeIlegivel: a file that cannot be read is noted for the notice at start
    // (tomarIlegiveis); false for a reader that tells about it itself.
    explicit TIniFile(const QString &caminho, qint64 limite = kLimitePadrao, bool anotarSeIlegivel = true);

    QString FileName() const { return m_caminho; }

    QString ReadString(const QString &secao, const QString &chave, const QString &padrao) const;
    bool WriteString(const QString &secao, const QString &chave, const QString &valor);
    bool DeleteKey(const QString &secao, const QString &chave);
    bool EraseSection(const QString &secao);

    bool SectionExists(const QString &secao) const;
    bool ValueExists(const QString &secao, const QString &chave) const;
    QStringList ReadSections() const;
    QStringList ReadSection(const QString &secao) const; // key names, in file order

    // Saves pending changes now. False, with LastError(), when the write failed.
    bool UpdateFile();
    // Whether the file may be written: read whole, missing, or unreadable and to be moved aside by
    // a confirmed save (SubstituicaoConfirmada); otherwise false, with LastError(). Every write asks.
    bool podeGravar();
    // For an unreadable file a confirmed save replaces: where the write moves it first (pass it
    // to GravacaoUnica::acrescentar with this file's text). Empty otherwise.
    // clang-format off
    QString afastarPara() const { return m_afastarPara; }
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
    // clang-format on

    // While one is alive (on any thread), each file is read from the disk once: later TIniFiles
    // of the same path take its lines, and what a TIniFile of this process saves replaces them.
    class LeituraUnica
    {
    public:
        LeituraUnica();
        ~LeituraUnica();
        LeituraUnica(const LeituraUnica &) = delete;
        LeituraUnica &operator=(const LeituraUnica &) = delete;
    };
    // How many times a file was read from the disk by a TIniFile (tests count them).
    static int leiturasDoDisco(const QString &caminho);

    // The files found unreadable since the last call, once each, with the reason: the program
    // tells the physician at start.
    struct Ilegivel {
        QString caminho;
        QString motivo;
    };
    static QList<Ilegivel> tomarIlegiveis();

    // A save the user asked for and confirmed, on this thread: while one is alive, a TIniFile that
    // is about to write a file it found unreadable (or a FIFO, device or folder in its place)
    // moves it aside whole ("<name>.<date>.danificado", logged) in the journaled write of its new
    // content, written from the empty file it read. Unless concluir() was called (the save
    // succeeded), the files moved aside go back to their places when it ends.
    class SubstituicaoConfirmada
    {
    public:
        SubstituicaoConfirmada();
        ~SubstituicaoConfirmada();
        SubstituicaoConfirmada(const SubstituicaoConfirmada &) = delete;
        SubstituicaoConfirmada &operator=(const SubstituicaoConfirmada &) = delete;
        void concluir() { m_concluida = true; }
        // Where each file moved aside went (original, new place).
        const QList<std::pair<QString, QString>> &afastados() const { return m_afastados; }

    private:
        friend class TIniFile;
        SubstituicaoConfirmada *m_anterior = nullptr;
        QList<std::pair<QString, QString>> m_afastados;
        bool m_concluida = false;
    };

    // The whole text as it would be written.
    QString texto() const;
    // Forgets the pending changes: nothing is saved for them (the text was written otherwise).
    // clang-format off
    void DescartarAlteracoes() { m_modificado = false; }

private:
    std::unique_lock<QRecursiveMutex> m_trava;   // first: taken before the file is read
    // clang-format on

    int linhaDaSecao(const QString &secao) const; // index of "[secao]", or -1
    void linhasMudaram(); // lines inserted or removed
    int fimDaSecao(int linhaSecao) const; // index after the section's last line
    int linhaDaChave(int linhaSecao, const QString &chave) const;
    bool salvarSeNecessario();
    bool recusarEscrita();

    QString m_caminho;
    QString m_motivo; // why it could not be read, in plain words
    QString m_afastarPara; // where a confirmed save moves the unreadable file
    QStringList m_linhas;
    // Folded section name -> line of its first header; built when first needed.
    mutable std::optional<QHash<QString, int>> m_indiceDeSecoes;
    QString m_erro;
    bool m_modificado = false;
    bool m_existia = false;
    bool m_ilegivel = false;
    bool m_recusaAnotada = false;
    int m_lotes = 0;
};
