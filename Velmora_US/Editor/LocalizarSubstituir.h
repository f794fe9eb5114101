#pragma once
// The editor's find and replace window (not modal: it stays open while the physician edits),
// and the search itself on a document, which tests and other windows use without the window.

#include <QDialog>
#include <QTextCursor>
#include <QTextDocument>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

class TLocalizarESubstituir : public QDialog
{
    Q_OBJECT

public:
    TLocalizarESubstituir(QTextEdit *editor, QWidget *parent = nullptr);

    QLineEdit *edtLocalizar;
    QLineEdit *edtSubstituirPor;
    QLabel *lblSubstituirPor;
    QCheckBox *chbDiferenciarMaiusculas;
    QCheckBox *chbPalavraInteira;
    QPushButton *btnLocalizarProxima;
    QPushButton *btnSubstituir;
    QPushButton *btnSubstituirTudo;
    QPushButton *btnFechar;

    // Shows the replace fields or only the find field.
    void mostrarSubstituir(bool substituir);

    // The next occurrence after `inicio`, from the start again when there is none below; a null
    // cursor when there is none at all.
    static QTextCursor localizar(const QTextDocument *documento, const QString &texto, const QTextCursor &inicio, QTextDocument::FindFlags opcoes);
    // Replaces every occurrence, as one undo step; returns how many.
    static int substituirTudo(QTextDocument *documento, const QString &texto, const QString &novo, QTextDocument::FindFlags opcoes);

    bool localizarProxima();
    void substituir();
    int substituirTodas();

private:
    QTextDocument::FindFlags opcoes() const;

    QTextEdit *m_editor;
};
