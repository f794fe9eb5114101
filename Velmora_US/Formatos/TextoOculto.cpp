/*
 * Keeps texts in a document without showing them: each hidden text is a property of the char
 * format of one object replacement character. inserir puts such a mark in at a cursor,
 * textosOcultos reads the texts back in document order, and remover takes the marks out. registrar
 * ties their object type to a Manipulador, which gives them no size and paints nothing; it works
 * on the document's current layout, so a layout set later needs the call again.
 */
#include "TextoOculto.h"

#include "CopiaDeDocumento.h"
#include "SecoesDoDocumento.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <memory>

namespace TextoOculto {

bool ehOculto(const QTextFormat &formato)
{
    return formato.isCharFormat() && formato.objectType() == kTipoDeObjeto;
}

QString texto(const QTextFormat &formato)
{
    return formato.property(kPropriedadeTexto).toString();
}

// The base format's other properties stay, but an object type it already had is replaced.
QTextCharFormat formato(const QString &texto, const QTextCharFormat &base)
{
    QTextCharFormat f = base;
    f.setObjectType(kTipoDeObjeto);
    f.setProperty(kPropriedadeTexto, texto);
    return f;
}

void inserir(QTextCursor &cursor, const QString &texto, const QTextCharFormat &base)
{
    // One character goes in whatever the length of the text, so an empty text leaves a mark too.
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), formato(texto, base));
}

void registrar(QTextDocument *documento)
{
    QAbstractTextDocumentLayout *layout = documento->documentLayout();
    if (layout->handlerForObject(kTipoDeObjeto))
        return;
    layout->registerHandler(kTipoDeObjeto, new Manipulador(layout));
}

namespace {

// Calls `f(fragment)` for every fragment of the document, tables included, in document order.
template <typename F> void paraCadaFragmento(const QTextDocument *documento, F f)
{
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            f(b, it.fragment());
}

// Both tests are needed: a picture has the same character under another object type, and ordinary
// text may carry the hidden format.
bool ehObjetoOculto(const QTextFragment &fragmento)
{
    return ehOculto(fragmento.charFormat()) && fragmento.text().contains(QChar::ObjectReplacementCharacter);
}

} // namespace

QString textoVisivel(const QTextDocument *documento)
{
    QString r;
    bool primeiro = true;
    // The empty paragraphs the sections of pages of their own leave are no text.
    const bool comSecoes = !SecoesDoDocumento::secoes(documento).isEmpty();
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next()) {
        if (comSecoes && SecoesDoDocumento::paragrafoSemLugar(b))
            continue;
        // The break goes before each paragraph kept but the first, so a skipped one leaves no
        // blank line: "a", "" and "b", all kept, give "a\n\nb".
        if (!primeiro)
            r += u'\n';
        primeiro = false;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            QString t = frag.text();
            // Pictures and hidden runs are object characters; neither is text.
            t.remove(QChar::ObjectReplacementCharacter);
            t.replace(QChar::LineSeparator, u'\n');
            t.replace(QChar::Nbsp, u' ');
            r += t;
        }
    }
    return r;
}

QStringList textosOcultos(const QTextDocument *documento)
{
    QStringList r;
    paraCadaFragmento(documento, [&](const QTextBlock &, const QTextFragment &frag) {
        if (ehObjetoOculto(frag))
            for (QChar c : frag.text())
                if (c == QChar::ObjectReplacementCharacter)
                    r << texto(frag.charFormat());
    });
    return r;
}

void remover(QTextDocument *documento)
{
    // From the end, so that earlier positions stay valid.
    // Only the object marks go: text typed next to a hidden run may share its format.
    QList<int> posicoes;
    // Positions are gathered before anything is removed, as removing changes the fragments being
    // walked. A fragment at 10 whose third character is a mark gives 12.
    paraCadaFragmento(documento, [&](const QTextBlock &, const QTextFragment &frag) {
        if (!ehObjetoOculto(frag))
            return;
        const QString t = frag.text();
        for (int i = 0; i < t.size(); ++i)
            if (t[i] == QChar::ObjectReplacementCharacter)
                posicoes.append(frag.position() + i);
    });
    QTextCursor c(documento);
    // The removals make a single undo step.
    c.beginEditBlock();
    for (qsizetype i = posicoes.size() - 1; i >= 0; --i) {
        c.setPosition(posicoes[i]);
        c.setPosition(posicoes[i] + 1, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }
    c.endEditBlock();
}

QString htmlVisivel(const QTextDocument *documento)
{
    // The marks are removed from a copy, so the document itself keeps its hidden texts.
    const std::unique_ptr<QTextDocument> copia = copiaDoDocumento(documento);
    remover(copia.get());
    return copia->toHtml();
}

QSizeF Manipulador::intrinsicSize(QTextDocument *, int, const QTextFormat &)
{
    return QSizeF(0, 0);
}

void Manipulador::drawObject(QPainter *, const QRectF &, QTextDocument *, int, const QTextFormat &)
{
}

} // namespace TextoOculto
