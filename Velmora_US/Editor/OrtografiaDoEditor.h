#pragma once
// Spell checking in the report editor: misspelt words underlined in red as the physician types,
// a context menu on them with the suggestions, "Ignorar" and "Adicionar ao dicionário", and the
// editor's "&Ortografia" menu with "&Verificar ortografia" (the check dialog) and
// "&Configurações de ortografia" (the options window).
//
// The underlines are extra selections of the editor, so the page view shows them and printing,
// PDF, copies and saved files never carry them. Only the text on screen, and a screen's height
// above and below it, is checked and underlined: the rest waits until it is scrolled into view,
// so a paragraph of any length costs what the screen shows. What was checked is checked again
// only when its paragraph's text changed (its revision) or the view moved past it, at the next
// turn of the event loop; the word being typed is left alone until the caret leaves it.

#include "Editor/Ortografia/CorretorOrtografico.h"

#include <QList>
#include <QObject>
#include <QTimer>

class QAction;
class QMenu;
class QTextBlock;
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
    // The part of the document checked: the text on screen with a screen's height above and
    // below it, as document positions (inicio and tamanho).
    TrechoDeTexto trechoVerificado() const;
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
    void mostrarSublinhados(const TrechoDeTexto &trecho);
    // The misspelt words of a paragraph around its characters inicio..fim (positions inside it),
    // as positions inside it.
    QList<TrechoDeTexto> errosEntre(const QTextBlock &bloco, int inicio, int fim);
    void atualizarAcoes();
    void substituir(int inicio, int fim, const QString &palavra, const QString &nova);

    TEditorDeLaudos *m_editor;
    TWPRichText *m_texto;
    TCorretorOrtografico *m_corretor;
    QTimer m_verificacao;
    int m_geracao = 0; // raised when the lists or options change: every check is old
    bool m_desligada = false; // checking is off and the underlines are gone
    int m_posicaoDigitada = -1; // the caret after a letter typed, while the word goes on
};

// The spell checker's set-up at start-up: the word lists of the program's folder copied into the
// configuration folder when missing there, the program's checker created (options, lists and
// learnt corrections of the configuration folder; the dictionary read in the background) and
// bound to the report editor.
TOrtografiaDoEditor *Inicializa_a_nova_correcao_ortografica_Addict4(TEditorDeLaudos *editor);
