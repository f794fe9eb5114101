// A document written from HTML, as mail programs write one ("\fromhtml"): it carries the HTML in
// groups of markup ("{\*\htmltag ...}"), which no RTF reader shows, in the text it shares with the
// RTF, and in RTF the HTML had not ("\htmlrtf" to "\htmlrtf0"), which RTF readers show. The text is
// shown as the RTF shows it; the text both share is HTML, so that a tag or a character reference
// in it is read as the HTML means it (some writers put all of the HTML there), and the markup tells
// where the text of a style sheet, a script or the title is, which no mail shows.

#include "RtfLeitura.h"

#include "RtfComum.h"

#include <QHash>
#include <QTextDocumentFragment>

using namespace RtfLeituraInterna;

void RtfReader::Leitura::hDeHtml(const Token &t, int)
{
    m_deHtml = !t.temValor || t.valor != 0;
}

void RtfReader::Leitura::hSoRtf(const Token &t, int)
{
    estado().soRtf = !t.temValor || t.valor != 0;
}

void RtfReader::Leitura::hMarcacaoHtml(const Token &, int)
{
    estado().destino = m_deHtml && estado().destino == Destino::Texto ? Destino::MarcacaoHtml : Destino::Ignorar;
}

void RtfReader::Leitura::textoDoCorpo(QStringView s)
{
    if (m_deHtml && !estado().soRtf)
        lerHtml(s, false);
    else
        acrescentar(s);
}

namespace {

bool letra(char16_t u)
{
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

bool letraOuAlgarismo(char16_t u)
{
    return letra(u) || (u >= u'0' && u <= u'9');
}

// The character of a reference ("amp", "#233", "#xE9"); empty for none.
QString caractereDaReferencia(const QString &referencia)
{
    if (referencia.startsWith(u'#')) {
        const bool hexa = referencia.size() > 1 && (referencia[1] == u'x' || referencia[1] == u'X');
        bool ok = false;
        const uint codigo = referencia.mid(hexa ? 2 : 1).toUInt(&ok, hexa ? 16 : 10);
        if (!ok || codigo == 0 || codigo > 0x10FFFF || (codigo >= 0xD800 && codigo <= 0xDFFF))
            return {};
        // HTML reads the codes of the C1 controls as Windows-1252's characters there.
        if (codigo >= 0x80 && codigo <= 0x9F)
            return QString(RtfComum::deCp1252(int(codigo)));
        const char32_t c = codigo;
        return QString::fromUcs4(&c, 1);
    }
    // A named one, as Qt's reading of HTML knows it.
    static QHash<QString, QString> conhecidas;
    if (const auto it = conhecidas.constFind(referencia); it != conhecidas.constEnd())
        return *it;
    const QString escrita = u'&' + referencia + u';';
    QString c = QTextDocumentFragment::fromHtml(escrita).toRawText();
    if (c == escrita)
        c.clear();
    if (conhecidas.size() < 512)
        conhecidas.insert(referencia, c);
    return c;
}

bool entre(const QString &nome, std::initializer_list<const char16_t *> nomes)
{
    for (const char16_t *n : nomes)
        if (nome == QStringView(n))
            return true;
    return false;
}

} // namespace

void RtfReader::Leitura::lerHtml(QStringView s, bool marcacao)
{
    using Onde = HtmlLido::Onde;
    HtmlLido &h = m_html;
    QString visivel;
    const auto mostrar = [&](QStringView t) {
        if (!marcacao && h.semTexto.isEmpty())
            visivel += t;
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t u = s[i].unicode();
        switch (h.onde) {
        case Onde::Texto:
            if (u == u'<') {
                h.onde = Onde::Menor;
            } else if (u == u'&' && !marcacao) {
                h.onde = Onde::Referencia;
                h.referencia.clear();
            } else {
                mostrar(s.mid(i, 1));
            }
            break;
        case Onde::Menor:
            // A tag, an end tag, a comment or a declaration; any other "<" is one of the text.
            if (letra(u) || u == u'/' || u == u'!' || u == u'?') {
                h.onde = Onde::Marca;
                h.fechamento = u == u'/';
                h.nomeCompleto = false;
                h.aspas = 0;
                h.depoisDeIgual = false;
                h.nome.clear();
                if (!h.fechamento)
                    h.nome += QChar(u).toLower();
            } else {
                mostrar(u"<");
                h.onde = Onde::Texto;
                --i;
            }
            break;
        case Onde::Marca:
            if (h.aspas) {
                if (u == h.aspas)
                    h.aspas = 0;
                break;
            }
            if (!h.nomeCompleto && h.nome.size() < 16 && (letraOuAlgarismo(u) || (u == u'-' && h.nome.startsWith(u'!')))) {
                h.nome += QChar(u).toLower();
                if (h.nome == u"!--") {
                    h.onde = Onde::Comentario;
                    h.tracos = 0;
                }
                break;
            }
            h.nomeCompleto = true;
            if (u == u'>') {
                h.onde = Onde::Texto;
                fimDaMarcaHtml(marcacao, visivel);
            } else if ((u == u'"' || u == u'\'') && h.depoisDeIgual) {
                // A quoted value, whose ">" ends no tag.
                h.aspas = u;
            }
            if (u == u'=')
                h.depoisDeIgual = true;
            else if (u != u' ' && u != u'\t')
                h.depoisDeIgual = false;
            break;
        case Onde::Comentario:
            if (u == u'>' && h.tracos >= 2)
                h.onde = Onde::Texto;
            h.tracos = u == u'-' ? h.tracos + 1 : 0;
            break;
        case Onde::Referencia:
            if (u == u';') {
                h.onde = Onde::Texto;
                const QString c = caractereDaReferencia(h.referencia);
                mostrar(c.isEmpty() ? u'&' + h.referencia + u';' : c);
            } else if (h.referencia.size() < 32 && (letraOuAlgarismo(u) || (u == u'#' && h.referencia.isEmpty()))) {
                h.referencia += QChar(u);
            } else {
                // No reference: the "&" and what followed it are text, and this character is read again.
                mostrar(u'&' + h.referencia);
                h.onde = Onde::Texto;
                --i;
            }
            break;
        }
    }
    if (!visivel.isEmpty())
        acrescentar(visivel);
}

void RtfReader::Leitura::fimDaMarcaHtml(bool marcacao, QString &visivel)
{
    HtmlLido &h = m_html;
    const QString &nome = h.nome;
    if (nome.isEmpty() || !letra(nome.front().unicode()))
        return; // a declaration ("<!DOCTYPE"), a processing instruction
    if (entre(nome, {u"style", u"script", u"title"})) {
        if (!h.fechamento)
            h.semTexto = nome;
        else if (h.semTexto == nome)
            h.semTexto.clear();
        return;
    }
    // The body's text is text, whatever element a damaged head left open.
    if (nome == u"body") {
        h.semTexto.clear();
        return;
    }
    // The markup groups' tags are the RTF's paragraphs and lines already.
    if (marcacao || !h.semTexto.isEmpty())
        return;
    if (nome == u"br") {
        visivel += QChar(QChar::LineSeparator);
        return;
    }
    if (!entre(nome, {u"p",     u"div", u"li", u"tr",         u"h1",  u"h2", u"h3", u"h4", u"h5",     u"h6",
                      u"table", u"ul",  u"ol", u"blockquote", u"pre", u"hr", u"dt", u"dd", u"center", u"address"}))
        return;
    // A block begins or ends: the paragraph before it ends, when it holds anything.
    if (!visivel.isEmpty()) {
        acrescentar(visivel);
        visivel.clear();
    }
    if (!saida().pendente.isEmpty() && estado().destino == Destino::Texto && !estado().excluido)
        emitirParagrafo(Terminador::Paragrafo);
}
