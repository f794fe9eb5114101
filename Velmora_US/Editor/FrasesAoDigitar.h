#pragma once
// User phrases while typing: a user phrase's name typed in the report editor and followed by a
// blank, ".", "," or Enter is replaced by the phrase's text (Troca_Palavra_Por_Frase_Especial),
// with the caret after the phrase and the character that ended the name. This is the second step
// of the editor's change handler; its first step, the notice under the editor, is
// TDocumentosDoEditor::WPRichText1Change.
//
// Only what the physician types is expanded: text that a report, a mask, a paste of several
// characters or an undo puts into the document is left as it is. The rich-text words a phrase text
// may carry (\b, \b0, \i, \i0, \ul, \ulnone, \par) become the formatting they name; any other text
// of the phrase is inserted as it stands, in the formatting of the name it replaces.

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
    bool m_teclaDigitada = false; // a key with text is being handled by the editor
    bool m_trocando = false;
};
