/*
 * Edits a report as a QTextEdit document with the page model in m_pagina beside it, since the
 * document itself does not carry the page's header and footer. RtfReader brings text in from
 * strings, files and the clipboard, and RtfWriter takes it out again. Hidden text stays in the
 * document and in the RTF, while TextoOculto filters it out of the plain text and HTML. Changes to
 * the page size must go through the setters, which also adjust the wrap width.
 */
#include "WPRichText.h"

#include "TextoArquivo.h"

#include "RtfReader.h"
#include "RtfWriter.h"
#include "TextoOculto.h"

#include <QFile>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

const QString kFormatoRtf = QStringLiteral("text/rtf");

// The RTF a reader brought for the page: its header and footer replace the document's.
void tomarCabecalhoERodape(const RtfReader &leitor, ModeloDePagina &pagina)
{
    // An empty header counts as none brought, so inserting a fragment without one keeps the header
    // the document has.
    if (!leitor.pagina().cabecalho.isEmpty())
        pagina.cabecalho = leitor.pagina().cabecalho;
    if (!leitor.pagina().rodape.isEmpty())
        pagina.rodape = leitor.pagina().rodape;
}

// The caller owns the returned object. The RTF is written without the page, so copied text carries
// no header or footer, unlike rtfCompleto.
QMimeData *dadosDe(const QTextDocument *documento)
{
    auto *dados = new QMimeData;
    RtfWriter escritor;
    dados->setData(kFormatoRtf, escritor.escrever(documento));
    dados->setText(TextoOculto::textoVisivel(documento));
    return dados;
}

} // namespace

TWPRichText::TWPRichText(QWidget *parent)
    : QTextEdit(parent)
{
    setAcceptRichText(true);
    setUndoRedoEnabled(true);
    prepararDocumento();
    ajustarLarguraAoPapel();
}

void TWPRichText::prepararDocumento()
{
    // Repeated after the document was emptied or loaded, not only at construction.
    TextoOculto::registrar(document());
}

void TWPRichText::ajustarLarguraAoPapel()
{
    // The text runs as wide as between the margins of the paper, as it will be printed.
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    // The number is read as pixels only in the fixed-pixel mode set above. It depends on m_pagina,
    // so both page setters end by calling this method.
    setLineWrapColumnOrWidth(qRound(ModeloDePagina::twipsParaPixels(m_pagina.larguraUtil())));
}

void TWPRichText::definirMedidasDaPagina(const ModeloDePagina &pagina)
{
    // Copied first because the assignment below overwrites the whole of m_pagina.
    const QString cabecalho = m_pagina.cabecalho;
    const QString rodape = m_pagina.rodape;
    m_pagina = pagina;
    m_pagina.cabecalho = cabecalho;
    m_pagina.rodape = rodape;
    ajustarLarguraAoPapel();
}

void TWPRichText::definirPagina(const ModeloDePagina &pagina)
{
    m_pagina = pagina;
    ajustarLarguraAoPapel();
}

void TWPRichText::limpar()
{
    clear();
    m_pagina.cabecalho.clear();
    m_pagina.rodape.clear();
    prepararDocumento();
}

bool TWPRichText::inserirRtf(const QString &rtf, QString *erro)
{
    RtfReader leitor;
    QTextCursor cursor = textCursor();
    const bool ok = leitor.inserir(rtf, cursor);
    // textCursor() returns a copy, so the caret moves behind the inserted text only when the
    // cursor is set back.
    setTextCursor(cursor);
    tomarCabecalhoERodape(leitor, m_pagina);
    if (!ok && erro)
        *erro = leitor.errorString();
    return ok;
}

bool TWPRichText::inserirArquivo(const QString &caminho, QString *erro)
{
    QByteArray bytes;
    if (!TextoArquivo::lerBytes(caminho, &bytes, erro))
        return false;
    RtfReader leitor;
    QTextCursor cursor = textCursor();
    const bool ok = leitor.inserir(bytes, cursor);
    setTextCursor(cursor);
    tomarCabecalhoERodape(leitor, m_pagina);
    if (!ok && erro)
        *erro = leitor.errorString();
    return ok;
}

bool TWPRichText::carregarRtf(const QString &rtf, QString *erro)
{
    // Looks only at the first 64 characters, before the document is touched, so text that is not
    // RTF leaves the report as it was.
    if (!RtfReader::canRead(rtf.left(64).toLatin1())) {
        if (erro)
            *erro = QStringLiteral("O texto não é RTF.");
        return false;
    }
    RtfReader leitor;
    const bool ok = leitor.ler(rtf, document());
    // Without a page in the RTF the current size and margins stay. Header and footer are taken
    // from the RTF in both cases, even when empty, because a load replaces them where an insertion
    // would keep them.
    ModeloDePagina pagina = leitor.temPagina() ? leitor.pagina() : m_pagina;
    pagina.cabecalho = leitor.pagina().cabecalho;
    pagina.rodape = leitor.pagina().rodape;
    definirPagina(pagina);
    prepararDocumento();
    if (!ok && erro)
        *erro = leitor.errorString();
    return ok;
}

QByteArray TWPRichText::rtfCompleto() const
{
    RtfWriter escritor;
    return escritor.escrever(document(), m_pagina);
}

void TWPRichText::irParaOInicio()
{
    moveCursor(QTextCursor::Start);
}

void TWPRichText::irParaOFim()
{
    moveCursor(QTextCursor::End);
}

void TWPRichText::recolherSelecao()
{
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
}

int TWPRichText::tamanhoDoDocumento() const
{
    // Qt counts the final paragraph end, which an empty document has too. The paragraphs "ab" and
    // "c" count 5 and give 4.
    return document()->characterCount() - 1;
}

void TWPRichText::novoParagrafo()
{
    QTextCursor cursor = textCursor();
    cursor.insertBlock();
    setTextCursor(cursor);
}

void TWPRichText::reformatar()
{
    document()->markContentsDirty(0, document()->characterCount());
}

QString TWPRichText::textoVisivel() const
{
    return TextoOculto::textoVisivel(document());
}

QString TWPRichText::htmlVisivel() const
{
    return TextoOculto::htmlVisivel(document());
}

QMimeData *TWPRichText::dadosDoDocumento() const
{
    return dadosDe(document());
}

QMimeData *TWPRichText::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return QTextEdit::createMimeDataFromSelection();
    // The selection as a document of its own, hidden runs included, so a copy keeps the tags.
    QTextDocument trecho;
    QTextCursor(&trecho).insertFragment(cursor.selection());
    QMimeData *dados = dadosDe(&trecho);
    // Programs that take HTML get the formatting without the hidden tags; the RTF beside it keeps
    // them.
    dados->setHtml(TextoOculto::htmlVisivel(&trecho));
    return dados;
}

bool TWPRichText::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasFormat(kFormatoRtf) || QTextEdit::canInsertFromMimeData(source);
}

void TWPRichText::insertFromMimeData(const QMimeData *source)
{
    if (!source->hasFormat(kFormatoRtf)) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    RtfReader leitor;
    QTextCursor cursor = textCursor();
    // Removed first so that the paste replaces the selection. The page's header and footer are not
    // touched here, unlike in inserirRtf.
    cursor.removeSelectedText();
    leitor.inserir(source->data(kFormatoRtf), cursor);
    setTextCursor(cursor);
}
