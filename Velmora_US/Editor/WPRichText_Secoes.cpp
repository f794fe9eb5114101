// The selection as the physician makes it (SelecaoDoTexto): the text document widens a selection
// from one frame into another to the whole frame, so a selection from the text before a section
// into its first word would take the section whole, and one from a paragraph into a table's first
// row the whole table. Where its own selection would not be the one made, the editor keeps the
// selection itself, from its anchor to the caret, draws it, and deletes, replaces, copies and cuts
// what it covers.

#include "WPRichText.h"

#include "EspacamentoDeLinhas.h"
#include "GradeDaTabela.h"
#include "SecoesDoDocumento.h"
#include "SelecaoDoTexto.h"
#include "FormatosExtras.h"
#include "FragmentoDaSelecao.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <optional>
#include <utility>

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

bool ehModificador(int tecla)
{
    return tecla == Qt::Key_Shift || tecla == Qt::Key_Control || tecla == Qt::Key_Alt || tecla == Qt::Key_Meta || tecla == Qt::Key_AltGr;
}

} // namespace

void TWPRichText::soltarSelecaoPropria()
{
    if (m_ancoraPropria < 0)
        return;
    m_ancoraPropria = m_posicaoPropria = -1;
    viewport()->update();
}

QList<QTextCursor> TWPRichText::cursoresDaSelecaoPropria() const
{
    QList<QTextCursor> cursores;
    for (const PecaDaSelecao &p : pecasDaSelecaoPropria())
        cursores.append(p.cursor);
    return cursores;
}

QList<TWPRichText::PecaDaSelecao> TWPRichText::pecasDaSelecaoPropria() const
{
    QList<PecaDaSelecao> pecas;
    if (m_ancoraPropria < 0)
        return pecas;
    auto *doc = const_cast<QTextDocument *>(document());
    for (const SelecaoDoTexto::Trecho &t : SelecaoDoTexto::trechos(doc, m_ancoraPropria, m_posicaoPropria)) {
        QTextCursor c(doc);
        if (!t.tabela) {
            if (t.ate == t.de)
                continue;
            c.setPosition(t.de);
            c.setPosition(t.ate, QTextCursor::KeepAnchor);
        } else {
            // From its first cell to its last: a cell's text, or the cells between them.
            const QTextTableCell primeira = t.tabela->cellAt(t.linha, t.coluna);
            const QTextTableCell ultima = t.tabela->cellAt(t.linha + t.linhas - 1, t.coluna + t.colunas - 1);
            c.setPosition(primeira.firstPosition());
            c.setPosition(primeira == ultima ? ultima.lastPosition() : ultima.firstPosition(), QTextCursor::KeepAnchor);
        }
        pecas.append({c, t.tabela, t.linha, t.linhas});
    }
    return pecas;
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
        FormatosExtras::definirMarcaDoParagrafo(c, depois.charFormat());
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
    const bool primeiro = b.position() == quadro->firstPosition() && depois.isValid() && doc->frameAt(depois.position()) != quadro
        && depois.position() <= quadro->lastPosition();
    const bool ultimo = b.position() + b.length() - 1 == quadro->lastPosition() && antes.isValid() && doc->frameAt(antes.position()) != quadro
        && antes.position() >= quadro->firstPosition();
    return primeiro || ultimo;
}

// Removes `tabela` whole, the paragraphs before and after it staying apart (its first mark is the
// end of the paragraph before it, and the text document would join the two); an empty paragraph
// that was there only for the table (no place on a page) gives its place to the one after.
void removerTabela(QTextTable *tabela)
{
    QTextDocument *doc = tabela->document();
    const QTextBlock antes = doc->findBlock(tabela->firstPosition() - 1), depois = doc->findBlock(tabela->lastPosition() + 1);
    const QTextBlockFormat formato = depois.blockFormat();
    const QTextCharFormat marca = depois.charFormat();
    const bool soPelaTabela = antes.length() == 1 && (semLugarSeVazio(antes) || SecoesDoDocumento::paragrafoSemLugar(antes));
    QTextCursor c(doc);
    c.setPosition(tabela->firstPosition() - 1);
    c.setPosition(tabela->lastPosition() + 1, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    if (!soPelaTabela) {
        c.insertBlock(formato, marca);
        return;
    }
    c.setBlockFormat(formato);
    FormatosExtras::definirMarcaDoParagrafo(c, marca);
}

} // namespace

void TWPRichText::apagarSelecaoPropria(const std::function<void(QTextCursor &)> &colocar)
{
    const QList<SelecaoDoTexto::Trecho> trechos = SelecaoDoTexto::trechos(document(), m_ancoraPropria, m_posicaoPropria);
    m_mudandoSelecao = true;
    // One edit from the caret: an undo puts it back there.
    std::optional<EspacamentoDeLinhas::Edicao> passo;
    passo.emplace(textCursor());
    // Where the selection's text begins and ends (the rows it takes of a table at either end
    // aside); the cursors follow the edits, the end's staying before a paragraph put back after a
    // table removed.
    QTextCursor caret(document()), fim(document());
    bool primeiro = true;
    for (const SelecaoDoTexto::Trecho &t : trechos) {
        if (t.tabela)
            continue;
        if (std::exchange(primeiro, false))
            caret.setPosition(t.de);
        fim.setPosition(t.ate);
    }
    bool textoDepois = false; // a piece of text lies after the one being removed
    // From the last piece to the first: each leaves the positions of those before it as they were.
    // A paragraph put back where a table was lies after the text of the selection's end and before
    // that of its start.
    for (qsizetype i = trechos.size() - 1; i >= 0; --i) {
        const SelecaoDoTexto::Trecho &t = trechos[i];
        caret.setKeepPositionOnInsert(!textoDepois);
        fim.setKeepPositionOnInsert(!textoDepois);
        if (!t.tabela) {
            textoDepois = true;
            QTextCursor c(document());
            c.setPosition(t.de);
            c.setPosition(t.ate, QTextCursor::KeepAnchor);
            c.removeSelectedText();
        } else if (t.linhas >= t.tabela->rows()) {
            removerTabela(t.tabela);
        } else {
            GradeDaTabela::removerLinhas(t.tabela, t.linha, t.linhas);
        }
    }
    // The break at a section's edge goes: the paragraphs at the selection's two ends become one,
    // their characters keeping their formats. It lies where the one where the selection began lies,
    // unless the other, left empty, would keep a place on a page and the first would not.
    const int de = caret.position();
    const QTextBlock blocoDoInicio = caret.block(), blocoDoFim = fim.block();
    if (blocoDoFim != blocoDoInicio) {
        const bool inicioSemLugar = removivel(blocoDoInicio) || semLugarSeVazio(blocoDoInicio)
            || (blocoDoInicio.length() == 1 && SecoesDoDocumento::paragrafoSemLugar(blocoDoInicio));
        const bool noSegundo = !removivel(blocoDoFim) && !semLugarSeVazio(blocoDoFim) && inicioSemLugar;
        QTextCursor origem(noSegundo ? blocoDoInicio : blocoDoFim);
        origem.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCursor destino(document());
        destino.setPosition(noSegundo ? blocoDoFim.position() : de);
        if (origem.hasSelection()) {
            const QTextDocumentFragment fragmento = fragmentoDaSelecao(origem);
            origem.removeSelectedText();
            inserirFragmento(destino, fragmento);
        }
        const QTextBlock vazio = document()->findBlock(origem.position());
        if (vazio.length() == 1 && removivel(vazio))
            remover(vazio);
        // The caret where the selection began: the text that came in there would carry it along.
        caret.setPosition(noSegundo ? destino.position() : de);
    }
    m_ancoraPropria = m_posicaoPropria = -1;
    // The caret goes on as the view's: a letter or a paragraph put in at it must carry it along.
    caret.setKeepPositionOnInsert(false);
    // What takes the selection's place goes in by the cursor. The view's caret is set only once the
    // step has ended: within it, the lines of the paragraphs the step changed are still laid out for
    // their old text, and a caret put there would have them drawn and measured (a justified line
    // read past its paragraph's end).
    if (colocar)
        colocar(caret);
    passo.reset();
    setTextCursor(caret);
    m_mudandoSelecao = false;
    viewport()->update();
}

bool TWPRichText::selecionar(int ancora, int posicao)
{
    const bool propria = !SelecaoDoTexto::daPropriaSelecaoDoTexto(document(), ancora, posicao);
    QTextCursor c(document());
    if (!propria)
        c.setPosition(ancora);
    c.setPosition(posicao, propria ? QTextCursor::MoveAnchor : QTextCursor::KeepAnchor);
    const int ancoraPropria = propria ? ancora : -1, posicaoPropria = propria ? posicao : -1;
    const QTextCursor atual = textCursor();
    const bool mesmoCursor = atual.anchor() == c.anchor() && atual.position() == c.position();
    // The same selection (the pointer moved within a character, a key that went nowhere) leaves
    // the view as it is: nothing to repaint.
    if (mesmoCursor && ancoraPropria == m_ancoraPropria && posicaoPropria == m_posicaoPropria)
        return propria;
    m_mudandoSelecao = true;
    m_ancoraPropria = ancoraPropria;
    m_posicaoPropria = posicaoPropria;
    if (!mesmoCursor)
        setTextCursor(c);
    m_mudandoSelecao = false;
    viewport()->update();
    return propria;
}

void TWPRichText::selecionarComOMouse(int posicao)
{
    const SelecaoDoTexto::Extremos e = m_ancoraDoShift >= 0
        ? SelecaoDoTexto::Extremos{m_ancoraDoShift, posicao}
        : SelecaoDoTexto::doGesto(document(), SelecaoDoTexto::Passo(m_passoDoMouse), m_pressaoDoMouse, posicao);
    selecionar(e.ancora, e.posicao);
}

bool TWPRichText::teclaNaSelecao(QKeyEvent *evento)
{
    const bool propria = m_ancoraPropria >= 0;
    const std::optional<QTextCursor::MoveOperation> movimento = movimentoQueSeleciona(evento);
    const bool vertical = movimento && (*movimento == QTextCursor::Up || *movimento == QTextCursor::Down);
    if (!vertical && !ehModificador(evento->key()))
        m_colunaDasTeclas = -1;
    if (movimento) {
        // From where the selection's moving end is, by the key's move, the column kept from line to
        // line; at the document's first or last line, to its start or end.
        const QTextCursor atual = textCursor();
        QTextCursor destino(document());
        destino.setPosition(propria ? m_posicaoPropria : atual.position());
        if (vertical && m_colunaDasTeclas >= 0)
            destino.setVerticalMovementX(m_colunaDasTeclas);
        if (!destino.movePosition(*movimento) && vertical)
            destino.movePosition(*movimento == QTextCursor::Down ? QTextCursor::End : QTextCursor::Start);
        if (vertical)
            m_colunaDasTeclas = destino.verticalMovementX();
        selecionar(propria ? m_ancoraPropria : atual.anchor(), destino.position());
        ensureCursorVisible();
        return true;
    }
    if (!propria || ehModificador(evento->key()))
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
        apagarSelecaoPropria();
        return true;
    }
    if (!isReadOnly() && cola) {
        // The paste takes the selection's place (insertFromMimeData).
        paste();
        return true;
    }
    if (!isReadOnly() && (digita || novoParagrafo)) {
        // What the key puts in takes the selection's place where it began, in the same undo step;
        // a letter begins a run of typing there, as over the text document's own selection.
        const QString texto = evento->text();
        const bool feito = fezPasso([&] {
            apagarSelecaoPropria([texto, novoParagrafo](QTextCursor &c) {
                if (novoParagrafo)
                    quebrarParagrafo(c);
                else
                    c.insertText(texto);
            });
        });
        marcarCorrida(novoParagrafo || !feito ? Corrida::Nenhuma : Corrida::Letras);
        ensureCursorVisible();
        return true;
    }
    // Any other key lets the selection go; the caret stays where it ended.
    soltarSelecaoPropria();
    return false;
}

void TWPRichText::copiar()
{
    if (m_ancoraPropria < 0) {
        copy();
        return;
    }
    QGuiApplication::clipboard()->setMimeData(createMimeDataFromSelection());
}

void TWPRichText::recortar()
{
    if (m_ancoraPropria < 0) {
        // As the text control's cut, whole paragraphs taken leaving the next one its formats.
        QTextCursor c = textCursor();
        if (!c.hasSelection() || isReadOnly())
            return;
        copy();
        {
            const EspacamentoDeLinhas::Edicao edicao(c);
            removerSelecao(c);
        }
        setTextCursor(c);
        ensureCursorVisible();
        return;
    }
    copiar();
    if (!isReadOnly())
        apagarSelecaoPropria();
}

QTextCursor TWPRichText::cursorDosParagrafos() const
{
    QTextCursor c = textCursor();
    QTextBlock b = c.block();
    if (c.hasSelection() || b.length() != 1 || SecoesDoDocumento::secoes(document()).isEmpty() || !SecoesDoDocumento::paragrafoSemLugar(b))
        return c;
    // Such paragraphs stand together before a section that begins with a table (the one before the
    // section and the section's first): the first paragraph after them is shown.
    while (b.next().isValid() && SecoesDoDocumento::paragrafoSemLugar(b))
        b = b.next();
    c.setPosition(b.position());
    return c;
}
