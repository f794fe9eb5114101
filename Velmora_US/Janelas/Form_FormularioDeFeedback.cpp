/*
 * Collects an optional identification and a message, checks them, and packs them with the program
 * version and the day's date into the query of a web address that is then opened externally. The
 * constructor builds the widgets and FormCreate adds the rules that act during typing. Enviar
 * validates, opens the address and accepts the dialog; Cancelar asks first and then rejects it.
 * The window lives only for one modal showing, so nothing typed is carried over to the next one.
 */
#include "Form_FormularioDeFeedback.h"

#include "AjudaEInformacoes.h"
#include "Comum/AberturaExterna.h"
#include "Comum/JanelaModal.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Internet.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrlQuery>
#include <QVBoxLayout>

TFormFormularioDeFeedback *FormFormularioDeFeedback = nullptr;

namespace {

// Counted in QString units, so a character outside the basic plane, such as an emoji, uses two of
// the 500.
constexpr int kMaximoDaMensagem = 500;

// The ranges are spelled out because only ASCII letters and digits may pass; a Unicode letter test
// would also let accented letters through unencoded.
bool naoReservado(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.' || c == u'_' || c == u'~';
}

// A typed text as it goes into the form's address (see enderecoDoFormulario).
QString codificar(const QString &texto)
{
    static const char *const hex = "0123456789ABCDEF";
    QString r;
    // Writes one byte as a percent sign and two hexadecimal digits, high half first: 0xE9 gives
    // index 14 (E) and index 9, so "%E9".
    const auto byte = [&r](uchar b) {
        r += QLatin1Char('%');
        r += QLatin1Char(hex[b >> 4]);
        r += QLatin1Char(hex[b & 15]);
    };
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (naoReservado(c)) {
            r += QChar(c);
        } else if (c <= 0xFF) {
            // Up to 0xFF the character's code is its ISO 8859-1 byte. Reserved ASCII comes here
            // too: a space becomes "%20" and a typed percent sign "%25", so it can't be taken for
            // the start of an escape.
            byte(uchar(c));
        } else {
            // Beyond ISO 8859-1 (a surrogate pair stays whole).
            const qsizetype n = QChar::isHighSurrogate(c) && i + 1 < texto.size() ? 2 : 1;
            // The euro sign, for instance, is three bytes in UTF-8 and becomes "%E2%82%AC".
            for (const char b : texto.mid(i, n).toUtf8())
                byte(uchar(b));
            // Skips the second half of a surrogate pair, which has just been encoded with the
            // first; for a single unit it adds nothing.
            i += n - 1;
        }
    }
    return r;
}

QLabel *rotulo(QWidget *pai, const char *nome, const QString &texto)
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    l->setWordWrap(true);
    return l;
}

// The maximum is enforced by the line edit itself, so the click handler has no lengths to check
// for these fields.
QLineEdit *campo(QWidget *pai, const char *nome, int maximo)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setMaxLength(maximo);
    return e;
}

} // namespace

TFormFormularioDeFeedback::TFormFormularioDeFeedback(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormFormularioDeFeedback"));
    setWindowTitle(QStringLiteral("Velmora"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *coluna = new QVBoxLayout(this);
    QLabel *titulo = rotulo(this, "lblTitulo", QStringLiteral("Formulário de envio de sugestões, críticas ou falhas"));
    titulo->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px; color: navy;"));
    coluna->addWidget(titulo);
    coluna->addWidget(rotulo(this, "lblExplicacao",
                             QStringLiteral("Sua mensagem será enviada à Ostrak Vuravovi, fabricante do Velmora. Identificar-se é opcional; "
                                            "a versão do Velmora em uso segue junto com a mensagem.")));
    auto *formulario = new QFormLayout;
    edtNome = campo(this, "edtNome", 60);
    edtEmail1 = campo(this, "edtEmail1", 30);
    edtTelefone = campo(this, "edtTelefone", 40);
    formulario->addRow(rotulo(this, "lblNome", QStringLiteral("Nome da empresa ou do remetente (opcional)")), edtNome);
    formulario->addRow(rotulo(this, "lblEmail1", QStringLiteral("Email para contato (opcional)")), edtEmail1);
    formulario->addRow(rotulo(this, "lblTelefone", QStringLiteral("Telefone (opcional)")), edtTelefone);
    coluna->addLayout(formulario);
    coluna->addWidget(rotulo(this, "lblMensagem", QStringLiteral("Mensagem (escreva sua sugestão, crítica ou descreva um problema)")));
    edtMensagem = new QPlainTextEdit(this);
    edtMensagem->setObjectName(QStringLiteral("edtMensagem"));
    coluna->addWidget(edtMensagem, 1);
    coluna->addWidget(rotulo(this, "lblNota",
                             QStringLiteral("Por favor, não use este formulário para pedir suporte técnico nem para assuntos comerciais: "
                                            "escreva para %1 (suporte) ou %2 (vendas).")
                                 .arg(Email_de_Suporte(), Email_de_Vendas())));
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    btnEnviar = new QPushButton(QStringLiteral("Enviar"), this);
    btnEnviar->setObjectName(QStringLiteral("btnEnviar"));
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addWidget(btnEnviar);
    botoes->addWidget(btnCancelar);
    coluna->addLayout(botoes);
    resize(520, 520);
    connect(btnEnviar, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { btnEnviarClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { btnCancelarClick(); }); });
    // Must come after the widgets are created, since it connects to their signals.
    FormCreate();
}

void TFormFormularioDeFeedback::FormCreate()
{
    // The name is written in capitals; the message keeps at most 500 characters.
    connect(edtNome, &QLineEdit::textEdited, this, [this](const QString &texto) {
        // setText moves the cursor to the end, so its position is saved and put back; otherwise
        // typing in the middle of a name would jump to the end after each letter. textEdited is
        // not emitted by setText, so the handler does not call itself.
        const int cursor = edtNome->cursorPosition();
        edtNome->setText(texto.toUpper());
        edtNome->setCursorPosition(cursor);
    });
    connect(edtMensagem, &QPlainTextEdit::textChanged, this, [this] {
        const QString texto = edtMensagem->toPlainText();
        // This return also ends the recursion: setPlainText below emits textChanged again, and
        // that nested call finds exactly 500 units.
        if (texto.size() <= kMaximoDaMensagem)
            return;
        // The cut is made at the end of the whole text, so a paste in the middle pushes out the
        // last characters, not the pasted ones.
        edtMensagem->setPlainText(texto.left(kMaximoDaMensagem));
        edtMensagem->moveCursor(QTextCursor::End);
    });
}

QUrl TFormFormularioDeFeedback::enderecoDoFormulario(const QString &nome, const QString &email, const QString &telefone, const QString &mensagem,
                                                     const QString &versao, const QDate &hoje)
{
    QUrlQuery consulta;
    // Values go in already encoded by codificar, because QUrlQuery's own encoding would write
    // accented letters as UTF-8 instead of single ISO 8859-1 bytes.
    consulta.addQueryItem(QStringLiteral("nome"), codificar(nome));
    consulta.addQueryItem(QStringLiteral("email"), codificar(email));
    consulta.addQueryItem(QStringLiteral("telefone"), codificar(telefone));
    consulta.addQueryItem(QStringLiteral("mensagem"), codificar(mensagem));
    consulta.addQueryItem(QStringLiteral("modalidade"), QStringLiteral("US"));
    consulta.addQueryItem(QStringLiteral("versao"), codificar(versao));
    // The suffix states the order of day and month to the reader of the value; codificar turns its
    // parentheses into "%28" and "%29".
    consulta.addQueryItem(QStringLiteral("timestamp"), codificar(hoje.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral("(dd-mm-yyyy)")));
    QUrl url(Endereco_do_Formulario_de_Feedback());
    url.setQuery(consulta);
    return url;
}

void TFormFormularioDeFeedback::btnEnviarClick()
{
    const QString mensagem = edtMensagem->toPlainText();
    // An empty message or a single character is refused, and the window stays open with the cursor
    // in the message.
    if (mensagem.size() < 2) {
        Dialogos::Informacao(QStringLiteral("Por favor, preencha a mensagem"));
        edtMensagem->setFocus();
        return;
    }
    const QString email = edtEmail1->text();
    // An empty e-mail skips the validity test because the field is optional; only a filled one can
    // stop the sending.
    if (!email.isEmpty() && !Email_eh_Valido(email)) {
        Dialogos::Informacao(QStringLiteral("O endereço de e-mail fornecido não é válido.\n\rSe preferir você pode deixá-lo em branco."));
        edtEmail1->setFocus();
        return;
    }
    AberturaExterna::abrir(enderecoDoFormulario(edtNome->text(), email, edtTelefone->text(), mensagem,
                                                Sto_GetFmtFileVersion(QString(), QStringLiteral("%d.%d.%d.%d")), QDate::currentDate()));
    accept();
}

void TFormFormularioDeFeedback::btnCancelarClick()
{
    // Não is the default button, so pressing Enter by habit keeps the window and its text.
    if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Deseja cancelar o envio?"), QStringLiteral("Confirmação"), BotaoPadrao::Nao) == ID_SIM)
        reject();
}

void Exibe_Formulario_de_Feedback()
{
    Exibe_Janela_Modal(FormFormularioDeFeedback);
}
