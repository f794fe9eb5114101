// The selection across the edge of a section with a page of its own: the text document widens a
// selection from one frame into another to the whole frame (as it selects a table whole), so a
// selection from the text before a section into its first word would take the section whole.
// The editor keeps such a selection itself, from its anchor to the caret, draws it, and deletes,
// replaces, copies and cuts what it covers.

#include "WPRichText.h"

#include "SecoesDoDocumento.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>

#include <algorithm>
#include <optional>

namespace {

// The move a key that extends the selection makes; none for any other key.
std::optional<QTextCursor::MoveOperation> movimentoQueSeleciona(const QKeyEvent *evento)
{
    static const std::pair<QKeySequence::StandardKey, QTextCursor::MoveOperation> kTeclas[] = {
        {QKeySequence::SelectNextChar, QTextCursor::NextCharacter},
        {QKeySequence::SelectPreviousChar, QTextCursor::PreviousCharacter},
        {QKeySequence::SelectNextWord, QTextCursor::NextWord},
        {QKeySequence::SelectPreviousWord, QTextCursor::PreviousWord},
        {QKeySequence::SelectNextLine, QTextCursor::Down},
        {QKeySequence::SelectPreviousLine, QTextCursor::Up},
        {QKeySequence::SelectStartOfLine, QTextCursor::StartOfLine},
        {QKeySequence::SelectEndOfLine, QTextCursor::EndOfLine},
        {QKeySequence::SelectStartOfBlock, QTextCursor::StartOfBlock},
        {QKeySequence::SelectEndOfBlock, QTextCursor::EndOfBlock},
        {QKeySequence::SelectStartOfDocument, QTextCursor::Start},
        {QKeySequence::SelectEndOfDocument, QTextCursor::End},
    };
    for (const auto &[tecla, movimento] : kTeclas)
        if (evento->matches(tecla))
            return movimento;
    return std::nullopt;
}

// The frame of the text a position lies in: the body's, or a section's; a table's cell lies in
// the frame its table lies in.
const QTextFrame *quadroDoTexto(const QTextDocument *documento, int posicao)
{
    const QTextFrame *quadro = documento->frameAt(posicao);
    while (quadro && quadro != documento->rootFrame() && !SecoesDoDocumento::ehSecao(quadro))
        quadro = quadro->parentFrame();
    return quadro;
}

bool ehModificador(int tecla)
{
    return tecla == Qt::Key_Shift || tecla == Qt::Key_Control || tecla == Qt::Key_Alt || tecla == Qt::Key_Meta || tecla == Qt::Key_AltGr;
}

} // namespace

void TWPRichText::soltarSelecaoEntreSecoes()
{
    if (m_ancoraEntreSecoes < 0)
        return;
    m_ancoraEntreSecoes = m_posicaoEntreSecoes = -1;
    viewport()->update();
}

QList<QTextCursor> TWPRichText::trechosEntreSecoes() const
{
    QList<QTextCursor> trechos;
    if (m_ancoraEntreSecoes < 0)
        return trechos;
    const QTextDocument *doc = document();
    // An end in a table's cell is taken to the table's side the selection lies on, as the keys
    // from outside the cell select: the text beside the table goes, its cells stay.
    const auto foraDaTabela = [doc](int posicao, bool adiante) {
        for (const QTextFrame *f = doc->frameAt(posicao); f && f != doc->rootFrame() && !SecoesDoDocumento::ehSecao(f); f = doc->frameAt(posicao))
            posicao = adiante ? f->lastPosition() + 1 : f->firstPosition() - 1;
        return posicao;
    };
    const int de = foraDaTabela(qMin(m_ancoraEntreSecoes, m_posicaoEntreSecoes), true);
    const int ate = foraDaTabela(qMax(m_ancoraEntreSecoes, m_posicaoEntreSecoes), false);
    // The selection leaves the section it begins in at that section's end, and enters the one it
    // ends in at that section's start; the sections it covers whole lie in a piece of the body's.
    QList<std::pair<int, int>> cortes; // where a piece ends, and where the next begins
    if (const QTextFrame *inicio = quadroDoTexto(doc, de); SecoesDoDocumento::ehSecao(inicio) && inicio->lastPosition() < ate)
        cortes.append({inicio->lastPosition(), inicio->lastPosition() + 1});
    if (const QTextFrame *fim = quadroDoTexto(doc, ate); SecoesDoDocumento::ehSecao(fim) && fim->firstPosition() > de)
        cortes.append({fim->firstPosition() - 1, fim->firstPosition()});
    // A piece may be empty: a selection that ends where a section begins (or begins where one
    // ends) still covers the break at the edge.
    int inicio = de;
    const auto trecho = [&](int a, int b) {
        if (b < a)
            return;
        QTextCursor c(const_cast<QTextDocument *>(doc));
        c.setPosition(a);
        c.setPosition(b, QTextCursor::KeepAnchor);
        trechos.append(c);
    };
    for (const auto &[fim, proximo] : cortes) {
        trecho(inicio, fim);
        inicio = proximo;
    }
    trecho(inicio, ate);
    return trechos;
}

namespace {

// Whether the paragraph `b` can go from its frame: a paragraph of its frame follows or precedes it,
// a paragraph mark between them.
bool removivel(const QTextBlock &b)
{
    const QTextDocument *doc = b.document();
    const QTextFrame *quadro = doc->frameAt(b.position());
    const QTextBlock depois = b.next(), antes = b.previous();
    return (depois.isValid() && doc->frameAt(depois.position()) == quadro && doc->characterAt(depois.position() - 1) == QChar::ParagraphSeparator)
        || (antes.isValid() && doc->frameAt(antes.position()) == quadro && doc->characterAt(b.position() - 1) == QChar::ParagraphSeparator);
}

// Removes the empty paragraph `b` (removivel): the one after it takes its place keeping its own
// formats, or the one before it keeps them.
void remover(const QTextBlock &b)
{
    const QTextDocument *doc = b.document();
    const QTextBlock depois = b.next();
    QTextCursor c(b);
    if (depois.isValid() && doc->frameAt(depois.position()) == doc->frameAt(b.position())
        && doc->characterAt(depois.position() - 1) == QChar::ParagraphSeparator) {
        c.setBlockFormat(depois.blockFormat());
        c.setBlockCharFormat(depois.charFormat());
        c.deleteChar();
    } else {
        c.deletePreviousChar();
    }
}

// Whether the paragraph `b`, empty, has no place on any page: the first of a section right before
// the table it begins with, or the last of a section right after the table it ends with.
bool semLugarSeVazio(const QTextBlock &b)
{
    const QTextDocument *doc = b.document();
    const QTextFrame *quadro = doc->frameAt(b.position());
    if (!SecoesDoDocumento::ehSecao(quadro))
        return false;
    const QTextBlock depois = b.next(), antes = b.previous();
    const bool primeiro = b.position() == quadro->firstPosition() && depois.isValid() && doc->frameAt(depois.position()) != quadro;
    const bool ultimo = b.position() + b.length() - 1 == quadro->lastPosition() && antes.isValid() && doc->frameAt(antes.position()) != quadro
        && antes.position() >= quadro->firstPosition();
    return primeiro || ultimo;
}

} // namespace

void TWPRichText::apagarEntreSecoes(const std::function<void(QTextCursor &)> &colocar)
{
    const QList<QTextCursor> trechos = trechosEntreSecoes();
    // Where the first piece begins: after the table when the selection begins in a cell.
    const int de = trechos.isEmpty() ? qMin(m_ancoraEntreSecoes, m_posicaoEntreSecoes) : trechos.front().selectionStart();
    m_mudandoEntreSecoes = true;
    QTextCursor passo(document());
    passo.beginEditBlock();
    // From the last piece to the first, each within its frame; the cursors follow the edits.
    QList<QTextCursor> restos = trechos;
    for (qsizetype i = restos.size() - 1; i >= 0; --i)
        restos[i].removeSelectedText();
    // The break at the section's edge goes: the paragraphs at the selection's two ends become one,
    // their characters keeping their formats. It lies where the one where the selection began lies,
    // unless the other, left empty, would keep a place on a page and the first would not.
    QTextCursor caret(document());
    caret.setPosition(de);
    const QTextBlock primeiro = caret.block();
    const QTextBlock segundo = restos.isEmpty() ? QTextBlock() : document()->findBlock(restos.back().position());
    if (segundo.isValid() && segundo != primeiro) {
        const bool noSegundo = !removivel(segundo) && !semLugarSeVazio(segundo) && (removivel(primeiro) || semLugarSeVazio(primeiro));
        QTextCursor origem(noSegundo ? primeiro : segundo);
        origem.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCursor destino(document());
        destino.setPosition(noSegundo ? segundo.position() : de);
        if (origem.hasSelection()) {
            const QTextDocumentFragment fragmento = origem.selection();
            origem.removeSelectedText();
            destino.insertFragment(fragmento);
        }
        const QTextBlock vazio = document()->findBlock(origem.position());
        if (vazio.length() == 1 && removivel(vazio))
            remover(vazio);
        // The caret where the selection began: the text that came in there would carry it along.
        caret.setPosition(noSegundo ? destino.position() : de);
    }
    m_ancoraEntreSecoes = m_posicaoEntreSecoes = -1;
    // What takes the selection's place goes in by the cursor. The view's caret is set only once the
    // step has ended: within it, the lines of the paragraphs the step changed are still laid out for
    // their old text, and a caret put there would have them drawn and measured (a justified line
    // read past its paragraph's end).
    if (colocar)
        colocar(caret);
    passo.endEditBlock();
    setTextCursor(caret);
    m_mudandoEntreSecoes = false;
    viewport()->update();
}

bool TWPRichText::selecionarEntreSecoes(int ancora, int posicao)
{
    const QTextFrame *daAncora = quadroDoTexto(document(), ancora);
    const QTextFrame *doDestino = quadroDoTexto(document(), posicao);
    if (!daAncora || !doDestino || daAncora == doDestino) {
        // Within one frame: the text document's own selection.
        if (m_ancoraEntreSecoes >= 0) {
            soltarSelecaoEntreSecoes();
            m_mudandoEntreSecoes = true;
            QTextCursor c(document());
            c.setPosition(ancora);
            c.setPosition(posicao, QTextCursor::KeepAnchor);
            setTextCursor(c);
            m_mudandoEntreSecoes = false;
        }
        return false;
    }
    m_ancoraEntreSecoes = ancora;
    m_posicaoEntreSecoes = posicao;
    m_mudandoEntreSecoes = true;
    QTextCursor c(document());
    c.setPosition(posicao);
    setTextCursor(c);
    m_mudandoEntreSecoes = false;
    ensureCursorVisible();
    viewport()->update();
    return true;
}

std::pair<int, int> TWPRichText::selecaoDoMouse(int posicao) const
{
    const int inicio = qMin(m_ancoraDoMouse, m_fimDoMouse), fim = qMax(m_ancoraDoMouse, m_fimDoMouse);
    if (posicao >= inicio && posicao <= fim)
        return {m_ancoraDoMouse, m_fimDoMouse};
    // From the far side of what the press took.
    const bool adiante = posicao > fim;
    const int ancora = adiante ? inicio : fim;
    if (quadroDoTexto(document(), ancora) == quadroDoTexto(document(), posicao) && m_passoDoMouse != PassoDoMouse::Caractere) {
        QTextCursor c(document());
        c.setPosition(posicao);
        if (m_passoDoMouse == PassoDoMouse::Palavra) {
            c.select(QTextCursor::WordUnderCursor);
            return {ancora, adiante ? c.selectionEnd() : c.selectionStart()};
        }
        c.movePosition(adiante ? QTextCursor::EndOfBlock : QTextCursor::StartOfBlock);
        if (adiante)
            c.movePosition(QTextCursor::NextCharacter);
        return {ancora, c.position()};
    }
    return {ancora, posicao};
}

bool TWPRichText::selecionarComOMouse(int posicao)
{
    const auto [ancora, destino] = selecaoDoMouse(posicao);
    if (selecionarEntreSecoes(ancora, destino))
        return true;
    // Within one frame the text document's selection, between the same ends (QTextEdit's own
    // drag may have taken others, by the words or paragraphs of an earlier click).
    const QTextCursor atual = textCursor();
    if (atual.anchor() != ancora || atual.position() != destino) {
        QTextCursor c(document());
        c.setPosition(ancora);
        c.setPosition(destino, QTextCursor::KeepAnchor);
        setTextCursor(c);
    }
    return false;
}

bool TWPRichText::teclaEntreSecoes(QKeyEvent *evento)
{
    const bool ativa = m_ancoraEntreSecoes >= 0;
    if (const std::optional<QTextCursor::MoveOperation> movimento = movimentoQueSeleciona(evento)) {
        const QTextCursor atual = textCursor();
        const int ancora = ativa ? m_ancoraEntreSecoes : atual.anchor();
        QTextCursor destino(document());
        destino.setPosition(ativa ? m_posicaoEntreSecoes : atual.position());
        destino.movePosition(*movimento);
        // Leaving the editor's own selection for one within a frame is handled here too.
        return selecionarEntreSecoes(ancora, destino.position()) || ativa;
    }
    if (!ativa || ehModificador(evento->key()))
        return false;
    if (evento->matches(QKeySequence::Copy)) {
        copiar();
        return true;
    }
    if (evento->matches(QKeySequence::Cut)) {
        recortar();
        return true;
    }
    const bool apaga = evento->key() == Qt::Key_Delete || evento->key() == Qt::Key_Backspace;
    // Tab is typed too: its character takes the selection's place, as any other does.
    const bool digita = !evento->text().isEmpty() && (evento->text().front().isPrint() || evento->key() == Qt::Key_Tab)
        && !(evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool novoParagrafo = (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter)
        && !(evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool cola = evento->matches(QKeySequence::Paste);
    if (!isReadOnly() && apaga) {
        apagarEntreSecoes();
        return true;
    }
    if (!isReadOnly() && cola) {
        // The paste takes the selection's place (insertFromMimeData).
        paste();
        return true;
    }
    if (!isReadOnly() && (digita || novoParagrafo)) {
        // What the key puts in takes the selection's place where it began, in the same undo step.
        const QString texto = evento->text();
        apagarEntreSecoes([texto, novoParagrafo](QTextCursor &c) {
            if (novoParagrafo)
                c.insertBlock();
            else
                c.insertText(texto);
        });
        ensureCursorVisible();
        return true;
    }
    // Any other key lets the selection go; the caret stays where it ended.
    soltarSelecaoEntreSecoes();
    return false;
}

void TWPRichText::copiar()
{
    if (m_ancoraEntreSecoes < 0) {
        copy();
        return;
    }
    QGuiApplication::clipboard()->setMimeData(createMimeDataFromSelection());
}

void TWPRichText::recortar()
{
    if (m_ancoraEntreSecoes < 0) {
        cut();
        return;
    }
    copiar();
    if (!isReadOnly())
        apagarEntreSecoes();
}
