#pragma once
// The message to the maker: name, e-mail and telephone (all optional) and the message, sent by
// opening the maker's web form in the browser with them in the address. The program itself
// sends nothing and waits for no answer.

#include <QDate>
#include <QDialog>
#include <QUrl>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TFormFormularioDeFeedback : public QDialog
{
    Q_OBJECT

public:
    explicit TFormFormularioDeFeedback(QWidget *parent = nullptr);

    QLineEdit *edtNome;
    QLineEdit *edtEmail1;
    QLineEdit *edtTelefone;
    QPlainTextEdit *edtMensagem;
    QPushButton *btnEnviar;
    QPushButton *btnCancelar;

    void FormCreate();
    void btnEnviarClick();
    void btnCancelarClick();

    // The address of the maker's form with the query keys nome, email, telefone, mensagem,
    // modalidade, versao and timestamp, in that order. Every character of the typed texts other
    // than letters, digits and "-._~" is percent-encoded: the accented letters by their
    // ISO 8859-1 codes ("ç" is "%E7"), characters beyond that code page by their UTF-8 bytes.
    static QUrl enderecoDoFormulario(const QString &nome, const QString &email, const QString &telefone, const QString &mensagem,
                                     const QString &versao, const QDate &hoje);
};

extern TFormFormularioDeFeedback *FormFormularioDeFeedback;

// Opens the form modally.
void Exibe_Formulario_de_Feedback();
