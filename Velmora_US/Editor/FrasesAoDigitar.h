#pragma once
// User phrases while typing: a user phrase's name typed in the report editor and followed by a
// blank, ".", "," or Enter is replaced by the phrase's text (Troca_Palavra_Por_Frase_Especial),
// with the caret after the phrase and the character that ended the name. This is the second step
// of the editor's change handler; its first step, the notice under the editor, is
// TDocumentosDoEditor::WPRichText1Change.
//
// Only what the physician types is expanded: text that a report, a mask, a paste of several
// characters, an undo or a redo (by a key, the menu or any other way) puts into the document is
// left as it is, and a phrase undone stays its name until the physician types at its end again;
// its Ctrl+Z leaves the caret where the physician left it, after the character that ended the name.
// The rich-text words a phrase text may carry (\b, \b0, \i, \i0, \ul, \ulnone, \par) become the
// formatting they name; any other text of the phrase is inserted as it stands, in the formatting
// of the name it replaces.

#include <QObject>

class QTextCharFormat;
class QTextCursor;
class TWPRichText;

class TFrasesAoDigitar : public QObject
{
    Q_OBJECT

public:
    explicit TFrasesAoDigitar(TWPRichText *editor, QObject *parent = nullptr);

    // Inserts a phrase text at the cursor, its rich-text words turned into formatting over `base`.
    static void inserirTextoDeFrase(QTextCursor &cursor, const QString &texto, const QTextCharFormat &base);

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    void aoMudarConteudo(int posicao, int removidos, int inseridos);
    void trocarPalavra(int posicaoDoFim);

    TWPRichText *m_editor;
    bool m_teclaDigitada = false; // a key that types is being handled by the editor
    bool m_trocando = false;
    // The history's point (the document's count of its undo commands) when it last added a step: a
    // change that finds it moved is an undo or a redo, no typing.
    int m_pontoDoHistorico = 0;
};
