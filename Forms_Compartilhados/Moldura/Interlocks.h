#pragma once
// The interlocks of an exam form as rows: a rule names its trigger control and what a change of it
// does ("Checked: uncheck A and B; enable C and D"), under its handler's name (the trigger's name
// and its event: "chbFigadoEsteatoticoClick"), so searching for that name finds the rule. Rules
// that are not of this shape (a message that depends on the focus, lists cut by another choice)
// are code, registered under their names too, so that other rules can run them.
//
// How changes propagate, as the forms rely on it: a check box's rule runs whenever its state
// changes, from a click or from code, so a rule that unticks another box also runs that box's
// rule; a radio button's rule runs when it becomes selected (not when it is cleared), unless the
// rule has terms (`todas`), which make it run on every change of the trigger and of each term; a
// list's rule runs whenever its text changes. Running a rule by name runs it with the states as they
// stand.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QWidget;

// What a rule does when its condition holds, or when it does not: first the ticks (and the rules
// they run, nested), then the enabling, after the rule's own follow lists.
struct AcoesDaRegra {
    QStringList desmarca; // check boxes unticked, radio buttons cleared
    QStringList marca; // check boxes ticked, radio buttons selected
    QStringList habilita;
    QStringList desabilita;
};

struct RegraDeInterlock {
    enum class Condicao {
        Marcada, // the trigger is ticked (selected)
        MarcadaEHabilitada, // ticked and its own enabled switch on
        TextoForaDe, // a list's text is none of `textos`
        TextoEntre, // a list's text is one of `textos`
        TextoEntreEHabilitada, // one of `textos`, and the list's own enabled switch on
    };

    // One more condition a rule may require, on a control of its own.
    struct Termo {
        QString controle;
        Condicao condicao = Condicao::Marcada;
        QStringList textos;
    };

    QString nome; // the handler name ("chbFigadoEsteatoticoClick")
    QString gatilho; // the control whose change runs the rule
    Condicao condicao = Condicao::Marcada;
    QStringList textos;
    // With terms, the condition holds only when the trigger's and every term's hold (all of
    // them); a change of a term's control runs the rule too, whichever way it changes.
    QList<Termo> todas;
    // After the ticks of the condition's side: controls enabled exactly while the condition holds,
    // and the inverse form; then the enabling of the condition's side.
    QStringList habilita;
    QStringList desabilita;
    // The actions of the condition's side.
    AcoesDaRegra seVerdadeira;
    AcoesDaRegra seFalsa;
    // Then what the table cannot say (heights, messages, settings); receives the condition.
    std::function<void(bool)> codigo;
    // Last, rules run by name, whatever the condition.
    QStringList executa;
};

// The rules of one form; the frame owns it. The rules know the form only through its name (for
// messages) and the lookup of its controls by name.
class TInterlocks
{
public:
    // The control of a name; throws EVelmora when the form has none.
    using Procura = std::function<QWidget *(const QString &nome)>;
    TInterlocks(const QObject &dono, Procura procura);

    // Adds rules and connects their triggers. Every control a rule names must exist already; a
    // name that does not fails here, at the form's creation. Rules named in `executa` are checked
    // by verificar(), once every rule is in.
    void adicionar(const QList<RegraDeInterlock> &regras);
    // A handler in code under its handler's name ("cbTipoDeFAVChange", or a routine's own name);
    // with a trigger it runs on the trigger's changes as a rule does.
    void registrar(const QString &nome, const QString &gatilho, std::function<void()> codigo);
    // Fails (EVelmora) when a rule runs a name that is neither a rule nor a handler.
    void verificar() const;

    // Runs a rule or handler by name with the states as they stand.
    void executar(const QString &nome);
    // Runs every rule, and every handler that has a trigger, once, in the order they were added:
    // brings every detail to the state of its option (creation and reset).
    void executarTodas();
    bool contem(const QString &nome) const { return m_indice.contains(nome); }
    QStringList nomes() const;

private:
    struct Entrada {
        QString nome;
        QWidget *gatilho = nullptr;
        RegraDeInterlock regra; // empty for a handler in code
        std::function<void()> codigo; // a handler in code
    };
    void conectar(int indice);
    void aplicar(const Entrada &e);
    bool condicao(const Entrada &e) const;
    bool vale(QWidget *controle, RegraDeInterlock::Condicao condicao, const QStringList &textos) const;
    void validarGatilho(const QString &nome, RegraDeInterlock::Condicao condicao) const;
    void conectarTermo(int indice, QWidget *controle);
    QWidget *controle(const QString &nome) const;
    template <typename T> T *controleDoTipo(const QString &nome) const;

    const QObject &m_dono;
    Procura m_procura;
    QList<Entrada> m_entradas;
    QHash<QString, int> m_indice;
};
