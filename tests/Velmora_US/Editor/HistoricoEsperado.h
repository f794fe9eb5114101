#pragma once
// The undo history a physician expects of the report editor, kept beside it as a model: the
// document as each step left it (a state the caller takes: the saved RTF, or more), and where
// Ctrl+Z and Ctrl+Y stand in it. Each edit is one step, as in any word processor, but for the runs:
// typed letters (an input method's among them), Backspace or Delete, each key at the caret the
// run's last key left it, nothing else changed meanwhile and, for letters, in the same format, go
// on in the run's step; letters typed over a selection begin a run (the word typed in its place is
// one step with the letters that follow), a step even where the text comes out the same (so are a
// paste and Enter over a selection). A Backspace or Delete that takes a selection is a step of its own (none
// where it takes nothing) and begins no run; nor does a key that changed nothing. Every Ctrl+Z must then give back exactly the state before its step, and
// every Ctrl+Y the state after it: one that changes nothing, goes back past two steps or stops in
// the middle of one is told apart.
//
// The caller tells the model what each act was (Ato) before and after doing it:
//
//     modelo.antes(w, Ato::Letra, QStringLiteral("a"));
//     QTest::keyClick(&w, Qt::Key_A);
//     modelo.depois(w, retratar(w));
//
// and, for an undo or a redo, compares what it got with what the model expects.

#include "Editor/WPRichText.h"

#include <QList>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

// What an act of the physician is to the undo history.
enum class Ato {
    Nenhum, // moves the caret or selects, copies: no edit
    Letra, // a typed letter (Tab outside a table too) or one an input method commits
    Atras, // Backspace
    Adiante, // Delete
    Colagem, // a paste (Ctrl+V)
    Enter, // a new paragraph (Enter)
    Outro, // any other edit: Cut, a command, Tab adding a row...
};

// How a Ctrl+Z (Ctrl+Y) came to rest against the model.
enum class Volta {
    Certa, // on the state before (after) its step
    Parada, // nothing changed
    Juntou, // past it, on a state further back (ahead): two steps taken as one
    Fora, // on a state no step left: in the middle of a step, or something lost
};

template <class Estado> class HistoricoEsperado
{
public:
    explicit HistoricoEsperado(Estado inicio)
    {
        m_estados.append(std::move(inicio));
        m_atos.append(QStringList());
    }

    // The state of step `i` (0: where the history begins), the acts that made it as the caller
    // told them, and the step the document stands on.
    const Estado &estado(int i) const { return m_estados.at(i); }
    QString atosDoPasso(int i) const { return m_atos.at(i).join(QStringLiteral(", ")); }
    int ponto() const { return m_ponto; }
    int passos() const { return int(m_estados.size()) - 1; }
    bool podeDesfazer(int fundo = 0) const { return m_ponto > fundo; }
    bool podeRefazer() const { return m_ponto < passos(); }

    // A step the document began with, made by the program (a report handed off): no run goes on
    // from it.
    void acrescentar(Estado estado, const QString &descricao)
    {
        novoPasso(std::move(estado), descricao);
        m_corrida = {};
    }

    // Before an act (told as `descricao`): where the caret is, what is selected, the format typing
    // would take, whether anything changes the document meanwhile.
    void antes(const TWPRichText &w, Ato ato, const QString &descricao)
    {
        const QTextCursor c = w.textCursor();
        m_ato = ato;
        m_descricao = descricao;
        m_antes = {c.position(), c.hasSelection() || w.selecaoPropria().first >= 0, w.document()->revision(), c.charFormat()};
    }

    // After it, the document now `agora`: a new step, the last one gone on, or none (nothing
    // changed). An edit made where Ctrl+Z left something to redo takes that away.
    enum class Passo { Nenhum, Novo, Continuado };
    Passo depois(const TWPRichText &w, Estado agora)
    {
        Passo passo = Passo::Nenhum;
        const bool corrida = m_ato == Ato::Letra || m_ato == Ato::Atras || m_ato == Ato::Adiante;
        // A letter, a paste or Enter over a selection replaces it: a step, even where the document
        // comes out the same (a letter typed over the same letter, a paste over what it brings,
        // Enter over a paragraph's end).
        const bool substitui = m_ato == Ato::Letra || m_ato == Ato::Colagem || m_ato == Ato::Enter;
        if (!(agora == m_estados.at(m_ponto)) || (substitui && m_antes.selecao)) {
            const bool continua = corrida && !m_antes.selecao && m_ato == m_corrida.ato && m_antes.posicao == m_corrida.fim
                && m_antes.revisao == m_corrida.revisao && (m_ato != Ato::Letra || m_antes.formato == m_corrida.formato) && !podeRefazer();
            if (continua) {
                m_estados[m_ponto] = std::move(agora);
                m_atos[m_ponto].append(m_descricao);
                passo = Passo::Continuado;
            } else {
                novoPasso(std::move(agora), m_antes.selecao ? m_descricao + QStringLiteral(" sobre a seleção") : m_descricao);
                passo = Passo::Novo;
            }
        }
        if (corrida) {
            // A key of a run begins one or goes on with it; one that changed nothing (Delete at the
            // end, a letter composed over a selection nothing of which goes) begins none, nor does
            // Backspace or Delete over a selection.
            const QTextCursor c = w.textCursor();
            if ((m_ato != Ato::Letra && m_antes.selecao) || passo == Passo::Nenhum)
                m_corrida = {};
            else
                m_corrida = {m_ato, c.position(), w.document()->revision(), c.charFormat()};
        }
        return passo;
    }

    // Ctrl+Z (Ctrl+Y) done, the document now `agora`: how it came to rest. The model stands on the
    // step it should have come to either way, and no run goes on after it.
    Volta desfeito(const Estado &agora) { return mover(agora, -1); }
    Volta refeito(const Estado &agora) { return mover(agora, +1); }

private:
    void novoPasso(Estado estado, const QString &descricao)
    {
        m_estados.resize(m_ponto + 1);
        m_atos.resize(m_ponto + 1);
        m_estados.append(std::move(estado));
        m_atos.append(QStringList{descricao});
        ++m_ponto;
    }
    Volta mover(const Estado &agora, int sentido)
    {
        const int de = m_ponto;
        m_ponto += sentido;
        m_corrida = {};
        if (agora == m_estados.at(m_ponto))
            return Volta::Certa;
        if (agora == m_estados.at(de))
            return Volta::Parada;
        for (int i = m_ponto + sentido; i >= 0 && i <= passos(); i += sentido)
            if (agora == m_estados.at(i))
                return Volta::Juntou;
        return Volta::Fora;
    }

    struct Caret {
        int posicao = -1;
        bool selecao = false;
        int revisao = -1;
        QTextCharFormat formato;
    };
    struct Corrida {
        Ato ato = Ato::Nenhum;
        int fim = -1;
        int revisao = -1;
        QTextCharFormat formato;
    };
    QList<Estado> m_estados;
    QList<QStringList> m_atos;
    int m_ponto = 0;
    Ato m_ato = Ato::Nenhum;
    QString m_descricao;
    Caret m_antes;
    Corrida m_corrida;
};
