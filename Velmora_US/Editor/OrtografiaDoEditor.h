#pragma once
// Spell checking in the report editor: misspelt words underlined in red as the physician types,
// a context menu on them with the suggestions, "Ignorar" and "Adicionar ao dicionário", and the
// editor's "&Ortografia" menu with "&Verificar ortografia" (the check dialog) and
// "&Configurações de ortografia" (the options window).
//
// The underlines are extra selections of the editor, so the page view shows them and printing,
// PDF, copies and saved files never carry them. Each paragraph is checked again only when its
// text changed (its revision), at the next turn of the event loop, so typing costs the check of
// one paragraph; the word being typed is left alone until the caret leaves it.

#include "Editor/Ortografia/CorretorOrtografico.h"

#include <QList>
#include <QObject>
#include <QTimer>

class QAction;
class QMenu;
class TEditorDeLaudos;
class TWPRichText;

class TOrtografiaDoEditor : public QObject
{
    Q_OBJECT

public:
    // Binds the checker to the editor and adds the "&Ortografia" menu at the end of its menu bar.
    TOrtografiaDoEditor(TEditorDeLaudos *editor, TCorretorOrtografico *corretor, QObject *parent = nullptr);

    TCorretorOrtografico *corretor() const { return m_corretor; }

    QMenu *MenuOrtografia;
    QAction *ActionVerificarOrtografiaComAddict4;
    QAction *ActionConfiguracoesDeOrtografiaAddict4;

    // "Verificar ortografia": the check dialog over the whole document.
    void ActionVerificarOrtografiaComAddict4Execute();
    // "Configurações de ortografia": the options window; its choices apply at once.
    void ActionConfiguracoesDeOrtografiaAddict4Execute();

    // The words underlined now, as document positions, in document order.
    QList<TrechoDeTexto> palavrasSublinhadas() const;
    // Checks what changed now instead of at the next turn of the event loop.
    void verificarAgora();
    // The context menu at a document position: null when no underlined word stands there, else
    // the suggestions, "Ignorar", "Adicionar ao dicionário" and the editor's own items (the
    // caller owns it).
    QMenu *menuDeContexto(int posicao, QWidget *pai = nullptr);

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    void aoMudarConteudo(int posicao, int removidos, int inseridos);
    void aoMoverCursor();
    void verificarTudo();
    void agendar();
    void mostrarSublinhados();
    void atualizarAcoes();
    void substituir(int inicio, int fim, const QString &palavra, const QString &nova);

    TEditorDeLaudos *m_editor;
    TWPRichText *m_texto;
    TCorretorOrtografico *m_corretor;
    QTimer m_verificacao;
    bool m_verificarTudo = true;
    bool m_desligada = false;     // checking is off and the underlines are gone
    int m_posicaoDigitada = -1;   // the caret after a letter typed, while the word goes on
    QList<TrechoDeTexto> m_sublinhadas;
};

// The spell checker's set-up at start-up: the word lists of the program's folder copied into the
// configuration folder when missing there, the program's checker created (options, lists and
// learnt corrections of the configuration folder; the dictionary read in the background) and
// bound to the report editor.
TOrtografiaDoEditor *Inicializa_a_nova_correcao_ortografica_Addict4(TEditorDeLaudos *editor);
