// Footnotes and endnotes: their marks, their text, kept in a document of notes, and their
// numbering; placed after the body once it is read.

#include "RtfLeitura.h"

#include "RtfComum.h"

#include <QTextBlock>
#include <QTextDocumentFragment>

using namespace RtfLeituraInterna;

QTextDocument *RtfReader::Leitura::documentoDeNotas(std::unique_ptr<QTextDocument> &notas)
{
    if (!notas) {
        notas = std::make_unique<QTextDocument>();
        QTextOption opcao = notas->defaultTextOption();
        opcao.setTabStopDistance(px(720));
        notas->setDefaultTextOption(opcao);
    }
    return notas.get();
}

void RtfReader::Leitura::hNota(const Token &, int)
{
    // A note's text goes into the document of its kind's notes, placed after the body when the
    // reading ends; a note inside a header, a footer or another note is left out. A footnote until
    // "\ftnalt" says otherwise.
    if (estado().destino != Destino::Texto || m_saidas.size() > 1) {
        estado().destino = Destino::Ignorar;
        return;
    }
    auto s = std::make_unique<Saida>();
    s->documento = documentoDeNotas(m_notas);
    s->cursor = QTextCursor(s->documento);
    s->cursor.movePosition(QTextCursor::End);
    s->novoBloco = !s->documento->isEmpty();
    s->tamanhoNoInicio = s->documento->characterCount();
    s->profundidade = qsizetype(m_estados.size()) - 1;
    s->nota = true;
    // The body's mark just before the note is this note's.
    if (m_marcaPendente.saida == &saida()) {
        s->marcaNoCorpo = std::exchange(m_marcaPendente, {});
        s->marca = s->marcaNoCorpo.texto;
    }
    m_saidas.push_back(std::move(s));
    estado().par = PropsParagrafo();
    estado().oculto = false;
}

void RtfReader::Leitura::hNotaDeFim(const Token &, int)
{
    // "\ftnalt": the note is an endnote. Its text goes with the endnotes, and its mark in the
    // body, numbered as a footnote until now, takes the endnotes' next number.
    Saida &o = saida();
    if (!o.nota || o.notaDeFim || !o.pendente.isEmpty() || o.vazios > 0 || o.documento->characterCount() != o.tamanhoNoInicio)
        return;
    o.notaDeFim = true;
    o.documento = documentoDeNotas(m_notasDeFim);
    o.cursor = QTextCursor(o.documento);
    o.cursor.movePosition(QTextCursor::End);
    o.novoBloco = !o.documento->isEmpty();
    o.tamanhoNoInicio = o.documento->characterCount();
    Saida::MarcaNoCorpo &m = o.marcaNoCorpo;
    if (o.marca.isEmpty() || !m.saida)
        return;
    const QString marca = m_numeracaoDeFim.marca(++m_numeroDeFim);
    --m_numeroDeRodape;
    o.marca = marca;
    // The mark is still in the body's paragraph being read, which the note interrupts.
    if (m.trecho >= 0 && m.trecho < m.saida->pendente.size() && m.saida->pendente[m.trecho].texto.mid(m.inicio, m.texto.size()) == m.texto)
        m.saida->pendente[m.trecho].texto.replace(m.inicio, m.texto.size(), marca);
}

void RtfReader::Leitura::hMarcaDeNota(const Token &, int)
{
    // "\chftn": the note's mark, in the body (the next note's, a footnote's until the note says it
    // is an endnote) and in the note's own text.
    if (estado().destino != Destino::Texto)
        return;
    Saida &o = saida();
    if (!o.nota) {
        const QString marca = m_numeracaoDeRodape.marca(++m_numeroDeRodape);
        const qsizetype antes = o.pendente.size();
        const qsizetype tamanho = antes > 0 ? o.pendente.back().texto.size() : 0;
        acrescentar(marca);
        m_marcaPendente = {};
        // Where it went: the end of the last piece of text, which it joined or began.
        if (!o.pendente.isEmpty() && o.pendente.back().tipo == Trecho::Texto && o.pendente.back().texto.endsWith(marca)
            && (o.pendente.size() > antes || o.pendente.back().texto.size() == tamanho + marca.size()))
            m_marcaPendente = {&o, o.pendente.size() - 1, o.pendente.back().texto.size() - marca.size(), marca};
        return;
    }
    if (o.marca.isEmpty())
        o.marca = o.notaDeFim ? m_numeracaoDeFim.marca(++m_numeroDeFim) : m_numeracaoDeRodape.marca(++m_numeroDeRodape);
    acrescentar(o.marca);
}

void RtfReader::Leitura::hNumeracaoDasNotas(const Token &t, int qual)
{
    // Footnotes' numbering ("\ftnnar", "\sftnnar"...) and endnotes' ("\aftnnar", "\saftnnar"...):
    // the kind in the tens, the numbering in the units (0 arabic, 1 and 2 lower and upper letters,
    // 3 and 4 lower and upper roman, 5 Chicago's symbols, 9 the first number).
    RtfComum::NumeracaoDeNotas &n = qual / 10 == 0 ? m_numeracaoDeRodape : m_numeracaoDeFim;
    // clang-format off
    static const QTextListFormat::Style kEstilos[] = {QTextListFormat::ListDecimal, QTextListFormat::ListLowerAlpha,
                                                      QTextListFormat::ListUpperAlpha, QTextListFormat::ListLowerRoman,
                                                      QTextListFormat::ListUpperRoman, QTextListFormat::ListDecimal};
    // clang-format on
    const int numeracao = qual % 10;
    if (numeracao == 9) {
        if (t.temValor)
            n.inicio = qBound(0, t.valor, 32767);
        return;
    }
    n.estilo = kEstilos[numeracao];
    n.simbolos = numeracao == 5;
}

void RtfReader::Leitura::colocarNotas()
{
    // The footnotes follow the body and the endnotes the footnotes, each with its mark, as a
    // document printed with its notes at the end: their text is kept where the page model has no
    // place for notes.
    Saida &o = *m_saidas.front();
    for (const std::unique_ptr<QTextDocument> *notas : {&m_notas, &m_notasDeFim}) {
        if (!*notas || (*notas)->isEmpty())
            continue;
        // The fragment's first paragraph joins the block it goes into: that block takes its formats.
        const QTextBlock primeiro = (*notas)->firstBlock();
        QTextBlockFormat formato = primeiro.blockFormat();
        formato.clearProperty(QTextFormat::ObjectIndex);
        o.cursor.insertBlock(formato, primeiro.charFormat());
        o.cursor.insertFragment(QTextDocumentFragment(notas->get()));
    }
}
