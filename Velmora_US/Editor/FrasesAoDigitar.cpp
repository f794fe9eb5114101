#include "FrasesAoDigitar.h"

#include "Editor/Ortografia/CorretorOrtografico.h"
#include "Frases/Unit_Banco_de_Frases_US.h"
#include "Ostrak_RotinasGerais.h"
#include "WPRichText.h"
#include "EspacamentoDeLinhas.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The characters that end a user phrase's name: a blank, ".", "," or a new paragraph (Enter) or
// line (Shift+Enter).
bool terminaNome(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('.') || c == QLatin1Char(',') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// Whether the key types: it has text, and is no command of Ctrl (Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z...),
// which the editor never types.
bool digita(const QKeyEvent *tecla)
{
    const Qt::KeyboardModifiers mods = tecla->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    return !tecla->text().isEmpty() && mods != Qt::ControlModifier;
}

} // namespace

TFrasesAoDigitar::TFrasesAoDigitar(TWPRichText *editor, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
{
    editor->installEventFilter(this);
    QTextDocument *doc = editor->document();
    m_pontoDoHistorico = doc->availableUndoSteps();
    // A step added (or a run of typing extended) is told before its change.
    connect(doc, &QTextDocument::undoCommandAdded, this, [this, doc] { m_pontoDoHistorico = doc->availableUndoSteps(); });
    connect(doc, &QTextDocument::contentsChange, this, &TFrasesAoDigitar::aoMudarConteudo);
}

bool TFrasesAoDigitar::eventFilter(QObject *alvo, QEvent *evento)
{
    // The key is marked until the editor has handled it (the mark goes at the next turn of the
    // event loop, when its change, if any, was seen).
    if (alvo == m_editor && evento->type() == QEvent::KeyPress && digita(static_cast<QKeyEvent *>(evento))) {
        m_teclaDigitada = true;
        QMetaObject::invokeMethod(
            this, [this] { m_teclaDigitada = false; }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(alvo, evento);
}

void TFrasesAoDigitar::aoMudarConteudo(int posicao, int removidos, int inseridos)
{
    Q_UNUSED(removidos);
    QTextDocument *doc = m_editor->document();
    // An undo or a redo adds no step: whatever key or command made it, it is no typing.
    const int ponto = doc->availableUndoSteps();
    const bool peloHistorico = doc->isUndoRedoEnabled() && ponto != m_pontoDoHistorico;
    m_pontoDoHistorico = ponto;
    if (peloHistorico || !m_teclaDigitada || m_trocando || inseridos != 1)
        return;
    m_teclaDigitada = false;
    if (!terminaNome(doc->characterAt(posicao)))
        return;
    // After the editor has finished with the key: the name ends where the typed character stands,
    // wherever later edits move it.
    auto fim = std::make_shared<QTextCursor>(doc);
    fim->setPosition(posicao);
    const QPointer<TFrasesAoDigitar> eu(this);
    QMetaObject::invokeMethod(
        this,
        [eu, fim] {
            if (eu)
                Executa_Protegido([&] { eu->trocarPalavra(fim->position()); });
        },
        Qt::QueuedConnection);
}

void TFrasesAoDigitar::trocarPalavra(int posicaoDoFim)
{
    QTextDocument *doc = m_editor->document();
    // Something undone since the name was ended (the phrase refused, or the name itself): the
    // expansion would be a new edit, and would take away what there is to redo.
    if (doc->isRedoAvailable() || !terminaNome(doc->characterAt(posicaoDoFim)))
        return;
    const QTextBlock bloco = doc->findBlock(posicaoDoFim - 1);
    int inicio = posicaoDoFim;
    while (inicio > bloco.position() && TCorretorOrtografico::caractereDePalavra(doc->characterAt(inicio - 1)))
        --inicio;
    if (inicio == posicaoDoFim)
        return;
    QTextCursor palavra(doc);
    palavra.setPosition(inicio);
    palavra.setPosition(posicaoDoFim, QTextCursor::KeepAnchor);
    const QString nome = palavra.selectedText();
    const QString texto = Troca_Palavra_Por_Frase_Especial(nome);
    if (texto == nome)
        return;

    QTextCursor formato(doc);
    formato.setPosition(inicio + 1);
    const QTextCharFormat base = formato.charFormat();
    QTextCursor cursor = m_editor->textCursor();
    const int caret = cursor.position();
    const int tamanhoAntes = doc->characterCount();
    m_trocando = true;
    {
        // The edit begins at the caret, and its first change is the phrase put in after the name:
        // the Ctrl+Z that refuses the phrase puts the caret back where the physician left it,
        // after all that was typed (the character that ended the name among it), wherever that
        // is, the name's start too. The next word then stands apart from the name, and a blank
        // typed there ends no name.
        const EspacamentoDeLinhas::Edicao edicao(cursor);
        QTextCursor frase(doc);
        frase.setPosition(posicaoDoFim);
        inserirTextoDeFrase(frase, texto, base);
        palavra.setPosition(inicio);
        palavra.setPosition(posicaoDoFim, QTextCursor::KeepAnchor);
        palavra.removeSelectedText();
    }
    m_trocando = false;
    // The caret where it was, moved by what the phrase added; nothing selected.
    const int diferenca = doc->characterCount() - tamanhoAntes;
    cursor.setPosition(qBound(0, caret >= posicaoDoFim ? caret + diferenca : caret, doc->characterCount() - 1));
    m_editor->setTextCursor(cursor);
}

void TFrasesAoDigitar::inserirTextoDeFrase(QTextCursor &cursor, const QString &texto, const QTextCharFormat &base)
{
    QTextCharFormat formato = base;
    QString trecho;
    const auto escrever = [&] {
        if (!trecho.isEmpty())
            cursor.insertText(trecho, formato);
        trecho.clear();
    };
    const int n = int(texto.size());
    int i = 0;
    while (i < n) {
        const QChar c = texto[i];
        if (c != QLatin1Char('\\')) {
            trecho += c;
            ++i;
            continue;
        }
        if (i + 1 < n && (texto[i + 1] == QLatin1Char('\\') || texto[i + 1] == QLatin1Char('{') || texto[i + 1] == QLatin1Char('}'))) {
            trecho += texto[i + 1];
            i += 2;
            continue;
        }
        int j = i + 1;
        while (j < n && texto[j].isLower() && texto[j].unicode() < 128)
            ++j;
        const QString palavra = texto.mid(i + 1, j - i - 1);
        const bool zero = j < n && texto[j] == QLatin1Char('0');
        const int fimDaPalavra = zero ? j + 1 : j;
        const bool conhecida = palavra == QLatin1String("par") || palavra == QLatin1String("b") || palavra == QLatin1String("i")
            || palavra == QLatin1String("ul") || palavra == QLatin1String("ulnone");
        if (!conhecida || (zero && (palavra == QLatin1String("par") || palavra == QLatin1String("ulnone")))
            || (fimDaPalavra < n && texto[fimDaPalavra].isLetterOrNumber())) {
            // Not one of the documented words: the text as it stands.
            trecho += c;
            ++i;
            continue;
        }
        escrever();
        if (palavra == QLatin1String("par"))
            cursor.insertBlock();
        else if (palavra == QLatin1String("b"))
            formato.setFontWeight(zero ? QFont::Normal : QFont::Bold);
        else if (palavra == QLatin1String("i"))
            formato.setFontItalic(!zero);
        else if (palavra == QLatin1String("ul"))
            formato.setFontUnderline(!zero);
        else
            formato.setFontUnderline(false);
        i = fimDaPalavra;
        // The blank that ends a control word belongs to it.
        if (i < n && texto[i] == QLatin1Char(' '))
            ++i;
    }
    escrever();
}
