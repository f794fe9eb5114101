/*
 * Searches and replaces text in a QTextEdit's document from a window that stays open beside it.
 * The buttons lead to localizarProxima, substituir and substituirTodas, which read the fields and
 * hand the search to the static localizar and substituirTudo; those two touch no widget. For
 * single steps the editor's own cursor is the search position: a hit becomes its selection, and
 * the next replacement or search starts from there.
 */
#include "LocalizarSubstituir.h"

#include "Dialogos.h"
#include "EspacamentoDeLinhas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

TLocalizarESubstituir::TLocalizarESubstituir(QTextEdit *editor, QWidget *parent)
    : QDialog(parent)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("FormLocalizarSubstituir"));
    setWindowTitle(QStringLiteral("Localizar e substituir"));
    setModal(false);
    auto *grade = new QGridLayout;
    // The label has no parent yet: it gets the window as its parent when linha takes this grid in.
    grade->addWidget(new QLabel(QStringLiteral("&Localizar:")), 0, 0);
    edtLocalizar = new QLineEdit(this);
    edtLocalizar->setObjectName(QStringLiteral("edtLocalizar"));
    grade->addWidget(edtLocalizar, 0, 1);
    lblSubstituirPor = new QLabel(QStringLiteral("Substituir &por:"), this);
    grade->addWidget(lblSubstituirPor, 1, 0);
    edtSubstituirPor = new QLineEdit(this);
    edtSubstituirPor->setObjectName(QStringLiteral("edtSubstituirPor"));
    grade->addWidget(edtSubstituirPor, 1, 1);
    chbDiferenciarMaiusculas = new QCheckBox(QStringLiteral("&Diferenciar maiúsculas e minúsculas"), this);
    chbDiferenciarMaiusculas->setObjectName(QStringLiteral("chbDiferenciarMaiusculas"));
    grade->addWidget(chbDiferenciarMaiusculas, 2, 1);
    chbPalavraInteira = new QCheckBox(QStringLiteral("Somente palavras &inteiras"), this);
    chbPalavraInteira->setObjectName(QStringLiteral("chbPalavraInteira"));
    grade->addWidget(chbPalavraInteira, 3, 1);

    auto *botoes = new QVBoxLayout;
    btnLocalizarProxima = new QPushButton(QStringLiteral("Localizar &próxima"), this);
    btnLocalizarProxima->setObjectName(QStringLiteral("btnLocalizarProxima"));
    btnLocalizarProxima->setDefault(true);
    btnSubstituir = new QPushButton(QStringLiteral("&Substituir"), this);
    btnSubstituir->setObjectName(QStringLiteral("btnSubstituir"));
    btnSubstituirTudo = new QPushButton(QStringLiteral("Substituir &tudo"), this);
    btnSubstituirTudo->setObjectName(QStringLiteral("btnSubstituirTudo"));
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    for (QPushButton *b : {btnLocalizarProxima, btnSubstituir, btnSubstituirTudo, btnFechar})
        botoes->addWidget(b);
    botoes->addStretch(1);
    auto *linha = new QHBoxLayout(this);
    linha->addLayout(grade, 1);
    linha->addLayout(botoes);

    connect(btnLocalizarProxima, &QPushButton::clicked, this, [this] { localizarProxima(); });
    connect(btnSubstituir, &QPushButton::clicked, this, [this] { substituir(); });
    connect(btnSubstituirTudo, &QPushButton::clicked, this, [this] { substituirTodas(); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::close);
}

// Hidden fields keep their text and their connections. The two search options stay visible in both
// forms.
void TLocalizarESubstituir::mostrarSubstituir(bool substituir)
{
    lblSubstituirPor->setVisible(substituir);
    edtSubstituirPor->setVisible(substituir);
    btnSubstituir->setVisible(substituir);
    btnSubstituirTudo->setVisible(substituir);
    setWindowTitle(substituir ? QStringLiteral("Localizar e substituir") : QStringLiteral("Localizar"));
}

// With both boxes clear the flags are empty: capitals are ignored and a hit may lie inside a
// longer word. FindBackward is not set, so the search runs downwards.
QTextDocument::FindFlags TLocalizarESubstituir::opcoes() const
{
    QTextDocument::FindFlags f;
    if (chbDiferenciarMaiusculas->isChecked())
        f |= QTextDocument::FindCaseSensitively;
    if (chbPalavraInteira->isChecked())
        f |= QTextDocument::FindWholeWords;
    return f;
}

QTextCursor TLocalizarESubstituir::localizar(const QTextDocument *documento, const QString &texto, const QTextCursor &inicio,
                                             QTextDocument::FindFlags opcoes)
{
    if (texto.isEmpty())
        return {};
    // find starts at the end of a selection, so a hit still selected is passed over. With "rim" at
    // 5 and 20 and the first selected, this gives 20; from the second it gives null, and the
    // search from 0 gives 5 again. A single occurrence is therefore found again and again.
    QTextCursor achado = documento->find(texto, inicio, opcoes);
    if (achado.isNull())
        achado = documento->find(texto, 0, opcoes);
    return achado;
}

// Goes from the top of the document wherever the caret is. An empty `novo` deletes the
// occurrences, and one equal to `texto` is still counted.
int TLocalizarESubstituir::substituirTudo(QTextDocument *documento, const QString &texto, const QString &novo, QTextDocument::FindFlags opcoes)
{
    if (texto.isEmpty())
        return 0;
    int quantas = 0;
    // Lives until the return, so all the replacements fall within the same edit.
    const EspacamentoDeLinhas::Edicao edicao{QTextCursor(documento)};
    QTextCursor c = documento->find(texto, 0, opcoes);
    while (!c.isNull()) {
        // The replacement takes the format of the text it replaces.
        c.insertText(novo);
        ++quantas;
        // c stands after the inserted text, so a replacement is never searched itself. Replacing
        // "a" by "aa" in "a-a" leaves c at 2, finds the next at 3 and stops after 2. Going back to
        // the start, as localizar does, would meet its own insertions and might not end.
        c = documento->find(texto, c, opcoes);
    }
    return quantas;
}

// When nothing is found the editor's cursor and selection stay as they were. Going round to the
// start is not announced.
bool TLocalizarESubstituir::localizarProxima()
{
    const QTextCursor achado = localizar(m_editor->document(), edtLocalizar->text(), m_editor->textCursor(), opcoes());
    if (achado.isNull()) {
        Dialogos::Informacao(QStringLiteral("O texto \"%1\" não foi encontrado.").arg(edtLocalizar->text()));
        return false;
    }
    m_editor->setTextCursor(achado);
    return true;
}

void TLocalizarESubstituir::substituir()
{
    // The found text at the caret is replaced, then the next one is found.
    QTextCursor c = m_editor->textCursor();
    // The same rule of capitals as the search: otherwise "Rim", found for "rim" with the box
    // clear, would be selected but not replaced.
    const Qt::CaseSensitivity caixa = chbDiferenciarMaiusculas->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // With no matching selection nothing is replaced, and the press only finds; the next press
    // replaces that hit.
    if (c.hasSelection() && c.selectedText().compare(edtLocalizar->text(), caixa) == 0) {
        {
            // The inner block ends the edit before the caret moves and before the next search can
            // open a message.
            const EspacamentoDeLinhas::Edicao edicao(c);
            c.insertText(edtSubstituirPor->text());
        }
        // textCursor() gave a copy, so the editor must be handed the new position, after the
        // inserted text; localizarProxima goes on from there.
        m_editor->setTextCursor(c);
    }
    localizarProxima();
}

int TLocalizarESubstituir::substituirTodas()
{
    const int n = substituirTudo(m_editor->document(), edtLocalizar->text(), edtSubstituirPor->text(), opcoes());
    // Zero takes the plural text, and an empty search field also ends here with 0.
    Dialogos::Informacao(n == 1 ? QStringLiteral("1 ocorrência foi substituída.") : QStringLiteral("%1 ocorrências foram substituídas.").arg(n));
    return n;
}
