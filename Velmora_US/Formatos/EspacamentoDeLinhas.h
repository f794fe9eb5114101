#pragma once
// Line spacing as word processors lay it out. A line of a font is as tall as the font's ascent and
// descent (LibreOffice and Word add no leading); the text document adds the font's leading too
// (some 0.22 em of Carlito, so 50 pages of text took 58). A paragraph's spacing is laid out as a
// distance from the document's own line height (LineDistanceHeight) worked out for the font of
// most of the paragraph's text, and the spacing the paragraph really has (single, multiple, at
// least) is kept beside it: writers, and everything that asks what the paragraph's spacing is,
// read it through espacamento()/semAjuste(). Exact spacing is laid out as it is.
//
// The adjusted spacing is part of each state of the document, never a change of its own: the
// readers lay out what they read, and every edit of a document (the user's keys, a paste, a
// format command, an insertion by the program) is made within an Edicao, which lays out the
// paragraphs the edit touched in the same undo step. Undo and redo bring back states that were
// laid out already, so they need, and get, no adjustment.

#include <QAbstractUndoItem>
#include <QMetaObject>
#include <QTextCursor>
#include <QTextFormat>

#include <functional>
#include <utility>
#include <vector>

class QFont;
class QTextBlock;
class QTextDocument;

namespace EspacamentoDeLinhas {

// Paragraph: the spacing it has, while its line height is the layout's: the type
// (QTextBlockFormat::LineHeightTypes; -1 when the paragraph named none) and the value.
constexpr int kPropriedadeTipo = QTextFormat::UserProperty + 43;
constexpr int kPropriedadeValor = QTextFormat::UserProperty + 44;

struct Espacamento {
    int tipo = QTextBlockFormat::SingleHeight;
    double valor = 0;
    bool operator==(const Espacamento &) const = default;
};

// The paragraph's own spacing, adjusted for the layout or not.
Espacamento espacamento(const QTextBlockFormat &formato);
// The format with its own spacing back in the line height, as the file or the user gave it.
QTextBlockFormat semAjuste(QTextBlockFormat formato);
// The format laid out for lines of `fonte` (fully resolved: family and size).
QTextBlockFormat ajustado(const QTextBlockFormat &formato, const QFont &fonte);

// The height of a line of `fonte` as word processors take it (ascent and descent, no leading), in
// document pixels.
double alturaDaLinha(const QFont &fonte);

// Adjusts a document being set up (just emptied, or given another default font), whose undo history
// is empty and stays so: each block's spacing laid out for its font. Where the document has a
// history, the change goes with its last step. False when nothing changed.
bool ajustar(QTextDocument *documento, int de = 0, int ate = -1);

// A step of what the text document keeps outside its undo history (its first paragraph's mark, its
// default tab stops, the editor's page), appended to an edit's step: `aplicar(false)` puts the state
// before the edit back on undo, `aplicar(true)` the state after it on redo.
class PassoForaDoTexto : public QAbstractUndoItem
{
public:
    explicit PassoForaDoTexto(std::function<void(bool depois)> aplicar)
        : m_aplicar(std::move(aplicar))
    {
    }
    void undo() override { m_aplicar(false); }
    void redo() override { m_aplicar(true); }

private:
    std::function<void(bool)> m_aplicar;
};

// One edit of a document, by the user or the program: whatever is changed while it lasts is one
// undo step, and the paragraphs it touched are laid out (ajustado) within that step before it ends.
// Made on the cursor that edits, or one at the caret, so that an undo puts the caret back there.
// Edits nest: an inner one is part of the outermost. `continuar` makes the edit part of the last
// undo step, which the caller knows to be an edit of its own of the same kind (a run of typed
// letters, of Backspace or Delete), as a word processor undoes a run of typing in one step. With
// undo off (a document being read) the edit and its adjustment leave no history.
class Edicao
{
public:
    explicit Edicao(const QTextCursor &onde, bool continuar = false);
    ~Edicao();
    Edicao(const Edicao &) = delete;
    Edicao &operator=(const Edicao &) = delete;

    // Does `passo` as part of the edit open on the document of `onde`, once what the edit put in
    // is in place (the tables it brought among the document's frames, which the document counts
    // only at the end of a step): when the outermost edit ends, within its undo step, before its
    // paragraphs are laid out. With no edit open, now, as an edit of its own.
    static void aoTerminar(const QTextCursor &onde, std::function<void()> passo);
    // Does `passo` at the end of every edit of `documento` that changed it, after what aoTerminar
    // gave the edit, within its undo step: what the document's owner keeps true of every state
    // an edit leaves (the editor: its tables fitted to their room, as a file read is). An empty
    // one: none. Goes with the document.
    static void aoTerminarCadaEdicao(QTextDocument *documento, std::function<void()> passo);
    // Does `passo` once every outermost edit of `documento` is over (its step, and the layout of
    // each change of it, ended), outside the edit: what waits for the edit's last change (the
    // editor: its pages cut once per edit, not once per change). An empty one: none. Goes with
    // the document.
    static void depoisDeCadaEdicao(QTextDocument *documento, std::function<void()> passo);
    // Lays out the paragraphs of `documento` from `de` to `ate` now, within the edit open on it
    // (what a command put in, known before the edit ends), so that the text document lays them out
    // once, with the rest of the edit; its end then finds them laid out. With no edit open (or
    // one ending), nothing.
    static void ajustarNaEdicao(QTextDocument *documento, int de, int ate);
    // Whether an edit is under way on `documento`: from the outermost one's start to the end of
    // its step (what it lays out and adds to the step once its own changes are in). A look-up.
    static bool aberta(const QTextDocument *documento);

private:
    QTextDocument *m_documento = nullptr;
    QTextCursor m_cursor;
    bool m_externa = false;
    bool m_noHistorico = false;
    std::vector<std::function<void()>> m_aoTerminar;
    int m_de = -1;
    int m_ate = -1;
    // The mark of the first paragraph as the edit found it.
    QTextCharFormat m_marca;
    QMetaObject::Connection m_mudanca;
    QMetaObject::Connection m_passo;
};

} // namespace EspacamentoDeLinhas
