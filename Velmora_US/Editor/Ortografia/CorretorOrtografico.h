#pragma once
// Spell checking in Brazilian Portuguese: hunspell with the system's pt_BR dictionary
// (hunspell-pt-br), the program's list of medical words that dictionary lacks, the words every
// physician of the installation shares ("Autocorrect.adu"), the physician's own words
// ("<user>.adu"), the words ignored in this run, the corrections learnt from the physician's
// choices ("Velmora_sp.adl") and the options of "Spell.cfg". No widgets: the editor's live
// underlining, the check dialog and the options window all ask this class.
//
// The dictionary takes a few hundred milliseconds to read, so it is read once per process on a
// thread of its own; until it is ready (and when it is missing) no word is reported as wrong.

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class Hunspell;
class QThread;

// The options of "Spell.cfg" (section "Ortografia"); each switch is on only when its value is
// exactly "true", and a missing key takes its default.
struct OpcoesDeOrtografia {
    bool verificarAoDigitar = true; // VerificarAoDigitar: underline as one types
    bool ignorarMaiusculas = true; // IgnorarPalavrasEmMaiusculas: "USG", "VCI"
    bool ignorarComNumeros = true; // IgnorarPalavrasComNumeros: "T12", "2ª"
    bool ignorarEnderecosDeInternet = true; // IgnorarEnderecosDeInternet: addresses and e-mails

    static QString arquivo(); // configuration folder + "Spell.cfg"
    static OpcoesDeOrtografia ler();
    // Writes every option; false, with the reason, when the file could not be written.
    bool gravar(QString *erro = nullptr) const;
    bool operator==(const OpcoesDeOrtografia &) const = default;
};

// A word of a text: where it starts and how many characters it has.
struct TrechoDeTexto {
    int inicio = 0;
    int tamanho = 0;
    int fim() const { return inicio + tamanho; }
    bool operator==(const TrechoDeTexto &) const = default;
};

class TCorretorOrtografico : public QObject
{
    Q_OBJECT

public:
    // Reads the options, the word lists and the learnt corrections, and starts reading the
    // dictionary (or takes the one this process already read).
    explicit TCorretorOrtografico(QObject *parent = nullptr);
    ~TCorretorOrtografico() override;

    // The checker of the report editor, set up at start-up (null before and after).
    static TCorretorOrtografico *atual();
    static void definirAtual(TCorretorOrtografico *corretor);

    // ---- Dictionary ----------------------------------------------------------------------------
    // The folders searched for "pt_BR.aff" and "pt_BR.dic", in order (the system's hunspell and
    // myspell folders); definirPastasDoDicionario replaces them (tests), empty restores them.
    static QStringList pastasDoDicionario();
    static void definirPastasDoDicionario(const QStringList &pastas);

    enum class Estado { Carregando, Pronto, Indisponivel };
    Estado estado() const { return m_estado; }
    bool disponivel() const { return m_estado == Estado::Pronto; }
    // Why the dictionary is unavailable (empty while it is loading or ready).
    QString motivoDaIndisponibilidade() const { return m_motivo; }
    // Waits for the dictionary; true when it is ready.
    bool aguardarDicionario();

    // ---- Options -------------------------------------------------------------------------------
    const OpcoesDeOrtografia &opcoes() const { return m_opcoes; }
    // Applies options in this run (the options window writes them to "Spell.cfg" itself).
    void definirOpcoes(const OpcoesDeOrtografia &opcoes);

    // ---- Checking --------------------------------------------------------------------------------
    // A letter, digit or accent of a word.
    static bool caractereDePalavra(QChar c) { return c.isLetterOrNumber() || c.isMark(); }
    // Every word of a text (letters and digits, joined by inner hyphens and apostrophes).
    static QList<TrechoDeTexto> palavrasDoTexto(QStringView texto);
    // Internet and e-mail addresses of a text.
    static QList<TrechoDeTexto> enderecosDeInternet(QStringView texto);
    // Whether a word is spelt right, the options applied. True while no dictionary is ready.
    bool palavraCorreta(const QString &palavra);
    // The words of a text that are spelt wrong.
    QList<TrechoDeTexto> palavrasErradas(QStringView texto);
    // Corrections for a word, best first: the ones the physician chose before, then the
    // dictionary's, with the accented forms of near words ("figdo": "fígado").
    QStringList sugestoes(const QString &palavra, int maximo = 10);

    // ---- Word lists ------------------------------------------------------------------------------
    // Accepts the word until the program ends.
    void ignorarSempre(const QString &palavra);
    // Adds the word to the physician's list ("<user>.adu"); false, with the reason, when the list
    // could not be written.
    bool adicionarAoDicionario(const QString &palavra, QString *erro = nullptr);
    // Remembers that `errada` was corrected to `correta` (offered first next time).
    void aprenderCorrecao(const QString &errada, const QString &correta);
    // Reads the two word lists and the learnt corrections again.
    void recarregarListas();

signals:
    // A list, the ignored words or the options changed: what was checked must be checked again.
    void mudou();
    // The dictionary finished loading (ready or unavailable).
    void dicionarioCarregado();

private:
    void aoCarregar();
    bool verificarNoDicionario(const QString &palavra);
    bool listaAceita(const QString &palavra) const;
    bool hunspellAceita(const QString &palavra) const;
    void esquecerVerificacoes();
    void lerCorrecoesAprendidas();

    struct Carga;
    static std::shared_ptr<Carga> cargaDoDicionario(const QString &aff, const QString &dic);
    std::shared_ptr<Carga> m_carga;
    Hunspell *m_hunspell = nullptr;
    Estado m_estado = Estado::Carregando;
    QString m_motivo;
    QString m_caminhoDoDicionario;
    OpcoesDeOrtografia m_opcoes;
    QSet<QString> m_aceitas; // the two lists and the words ignored in this run
    QSet<QString> m_aceitasEmMaiusculas; // the same, in capitals
    QSet<QString> m_ignoradas;
    QHash<QString, bool> m_verificadas;
    QHash<QString, QStringList> m_sugeridas;
    QHash<QString, QHash<QString, int>> m_aprendidas;
};
