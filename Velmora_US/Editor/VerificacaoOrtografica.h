#pragma once
// "Verificar ortografia": the document walked from its start to its end, stopping at each
// misspelt word with the suggestions; the physician changes it (here or everywhere), ignores it
// (here or everywhere), adds it to the dictionary or closes the window. The walk itself is
// TVerificacaoDoDocumento, which tests drive without the window.

#include <QDialog>
#include <QString>
#include <QTextCursor>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBlock;
class QTextDocument;
class QTextEdit;
class TCorretorOrtografico;
class TWPRichText;

class TVerificacaoDoDocumento
{
public:
    // The text of `bloco` from its position `de` on (the length of `texto`), as the checker reads
    // it: its raised runs (a note's mark, as "i" in "normali") blanked, so that they join no word.
    static void apagarTextoElevado(const QTextBlock &bloco, int de, QString &texto);

    TVerificacaoDoDocumento(QTextDocument *documento, TCorretorOrtografico *corretor);

    // Moves to the next misspelt word after the current one and returns it selected; a null
    // cursor when the end of the document was reached.
    QTextCursor proxima();
    // The current word and its place (selected).
    QTextCursor atual() const { return m_atual; }
    QString palavra() const { return m_palavra; }

    // Accepts the current word everywhere until the program ends.
    void ignorarTodas();
    // Adds it to the physician's dictionary; false, with the reason, when the list could not be written.
    bool adicionar(QString *erro = nullptr);
    // Replaces the current word (its formatting kept); the walk goes on after the replacement.
    void alterar(const QString &nova);
    // Replaces it here and every other place where it stands as a whole word; how many were replaced.
    int alterarTodas(const QString &nova);

private:
    QTextDocument *m_documento;
    TCorretorOrtografico *m_corretor;
    QTextCursor m_posicao; // where the search goes on
    QTextCursor m_atual;
    QString m_palavra;
};

class TFormVerificacaoOrtografica : public QDialog
{
    Q_OBJECT

public:
    explicit TFormVerificacaoOrtografica(QWidget *parent = nullptr);
    ~TFormVerificacaoOrtografica() override;

    // Starts the walk over the editor's document; the window closes itself at the end, with the
    // message that the check is over.
    void verificar(TWPRichText *editor, TCorretorOrtografico *corretor);

    QLabel *lblNaoConsta;
    QTextEdit *memContexto;
    QLineEdit *edtAlterarPara;
    QListWidget *lbSugestoes;
    QPushButton *btnIgnorar;
    QPushButton *btnIgnorarTodas;
    QPushButton *btnAdicionar;
    QPushButton *btnAlterar;
    QPushButton *btnAlterarTodas;
    QPushButton *btnFechar;

    // The window's own texts.
    static const QString kFimDaVerificacao;

private:
    void avancar();
    void mostrar();
    void naoCobrirAPalavra();

    TWPRichText *m_editor = nullptr;
    TCorretorOrtografico *m_corretor = nullptr;
    TVerificacaoDoDocumento *m_verificacao = nullptr;
    bool m_terminou = false;
};

extern TFormVerificacaoOrtografica *FormVerificacaoOrtografica;
