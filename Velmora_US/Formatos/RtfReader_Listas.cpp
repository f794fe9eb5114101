// Lists: the list table and its overrides ("\listtable", "\listoverridetable"), the numbering of
// older writers ("\pn"), and the placing of a paragraph in its list.

#include "RtfLeitura.h"

#include "FormatosExtras.h"
#include "RtfComum.h"

#include <QTextList>

#include <optional>

using namespace RtfLeituraInterna;

void RtfReader::Leitura::hLista(const Token &t, int qual)
{
    const int v = t.temValor ? t.valor : 0;
    if (estado().destino == Destino::Sobreposicoes) {
        if (qual == 0 && v > 0)
            m_sobreposicoes.insert(v, m_idDaLista);
        return;
    }
    if (qual == 0)
        estado().par.lista = qMax(0, v);
    else
        estado().par.nivel = qBound(0, v, 8);
}

void RtfReader::Leitura::hDefinicaoDeLista(const Token &t, int qual)
{
    const Destino d = estado().destino;
    if (d != Destino::Listas && d != Destino::Sobreposicoes)
        return;
    switch (qual) {
    case 0: // \list
        m_listaEmDefinicao.clear();
        break;
    case 1: // \listlevel
        if (m_listaEmDefinicao.size() < 9)
            m_listaEmDefinicao.append(NivelDeLista());
        break;
    case 2: // \levelnfc
        if (!m_listaEmDefinicao.isEmpty() && t.temValor)
            m_listaEmDefinicao.back().nfc = t.valor;
        break;
    case 4: // \levelstartat
        if (d == Destino::Listas && !m_listaEmDefinicao.isEmpty() && t.temValor)
            m_listaEmDefinicao.back().inicio = qBound(0, t.valor, 32767);
        break;
    default: // \listid
        m_idDaLista = t.temValor ? t.valor : 0;
        if (d == Destino::Listas)
            m_listas.insert(m_idDaLista, m_listaEmDefinicao);
        break;
    }
}

void RtfReader::Leitura::hNumeracaoAntiga(const Token &, int estilo)
{
    if (estado().destino == Destino::NumeracaoAntiga)
        m_numeracaoAntiga = estilo;
}

void RtfReader::Leitura::hTextoDeNumeracao(const Token &, int qual)
{
    // 0: a level's text in the list table; 1: the label of a paragraph as text; 2 and 3: the text
    // after and before an old-style number.
    Estado &e = estado();
    const bool aceito = (qual == 0 && e.destino == Destino::Listas && !m_listaEmDefinicao.isEmpty()) || (qual == 1 && e.destino == Destino::Texto)
        || (qual >= 2 && e.destino == Destino::NumeracaoAntiga);
    if (!aceito) {
        e.destino = Destino::Ignorar;
        return;
    }
    m_textoDeNumeracao = qual;
    if (QString *alvo = textoDeNumeracao())
        alvo->clear();
    e.destino = Destino::TextoDeNumeracao;
}

QString *RtfReader::Leitura::textoDeNumeracao()
{
    switch (m_textoDeNumeracao) {
    case 0:
        return m_listaEmDefinicao.isEmpty() ? nullptr : &m_listaEmDefinicao.back().texto;
    case 1:
        return &m_rotulo;
    case 2:
        return &m_depoisDoNumero;
    case 3:
        return &m_antesDoNumero;
    default:
        return nullptr;
    }
}

namespace {

// A list level's text in pieces ("\'05\'00.\'01." is "", "." and "." around the numbers of
// levels 0 and 1): its first character is its length, the bytes 0 to 8 (at the places
// "\levelnumbers" gives) stand for the numbers of the levels.
RtfComum::TextoDoNivel textoDoNivel(const QString &texto)
{
    RtfComum::TextoDoNivel r;
    if (texto.isEmpty())
        return r;
    for (const QChar c : texto.mid(1, texto.at(0).unicode()).section(u';', 0, 0)) {
        if (c.unicode() < 9) {
            r.niveis.append(c.unicode());
            r.textos.append(QString());
        } else {
            r.textos.last() += c;
        }
    }
    return r;
}

// The numbering style of a list level ("\levelnfc"): 0 decimal, 1 and 2 upper and lower roman, 3
// and 4 upper and lower letters, 23 bullet, 255 none (no style); other numberings are decimal.
QTextListFormat::Style estiloDoNfc(int nfc)
{
    switch (nfc) {
    case 255:
        return QTextListFormat::ListStyleUndefined;
    case 1:
        return QTextListFormat::ListUpperRoman;
    case 2:
        return QTextListFormat::ListLowerRoman;
    case 3:
        return QTextListFormat::ListUpperAlpha;
    case 4:
        return QTextListFormat::ListLowerAlpha;
    case 23:
        return QTextListFormat::ListDisc;
    default:
        return QTextListFormat::ListDecimal;
    }
}

// The number a label ("4.", "c)", "(iv)", "1.2.") shows in a list of `formato`: the label without
// the text the list puts around its numbers, read in the list's style; none where the label is
// not one of the list's.
std::optional<int> numeroDoRotulo(QString rotulo, const QTextListFormat &formato)
{
    rotulo = rotulo.trimmed();
    const QString prefixo = formato.numberPrefix(), sufixo = RtfComum::sufixoDaLista(formato);
    if (!rotulo.startsWith(prefixo) || !rotulo.endsWith(sufixo) || rotulo.size() < prefixo.size() + sufixo.size())
        return std::nullopt;
    return RtfComum::valorNoEstilo(formato.style(), QStringView(rotulo).mid(prefixo.size(), rotulo.size() - prefixo.size() - sufixo.size()));
}

} // namespace

const NivelDeLista *RtfReader::Leitura::nivelDaLista(const PropsParagrafo &p) const
{
    if (p.lista <= 0)
        return nullptr;
    const auto lista = m_listas.constFind(m_sobreposicoes.value(p.lista, -1));
    return lista != m_listas.constEnd() && p.nivel < lista->size() ? &lista->at(p.nivel) : nullptr;
}

bool RtfReader::Leitura::entraNaLista(const PropsParagrafo &p) const
{
    if (p.lista <= 0)
        return p.numeracaoAntiga > 0;
    const NivelDeLista *nivel = nivelDaLista(p);
    const QTextListFormat::Style estilo = estiloDoNfc(nivel ? nivel->nfc : 23);
    // A level of no number, or a numbered level whose text shows no number (LibreOffice's outline
    // of the headings): the paragraph is in no list.
    const bool semNumero = nivel && !nivel->texto.isEmpty() && textoDoNivel(nivel->texto).niveis.isEmpty() && estilo != QTextListFormat::ListDisc;
    return estilo != QTextListFormat::ListStyleUndefined && !semNumero;
}

int RtfReader::Leitura::recuoProprioNaLista(const PropsParagrafo &p) const
{
    if (!p.temEsquerda)
        return 0;
    const NivelDeLista *nivel = nivelDaLista(p);
    const int doNivel = nivel && nivel->esquerda ? *nivel->esquerda : FormatosExtras::recuoDoNivel(p.lista > 0 ? p.nivel + 1 : 1);
    return p.esquerda - doNivel;
}

void RtfReader::Leitura::colocarNaLista(Saida &o, QTextCursor &cursor, const PropsParagrafo &p, const QString &rotulo)
{
    int nfc = 23;
    QString antes, depois;
    bool temTexto = false;
    QPair<int, int> chave(p.lista, p.nivel);
    // The levels of the paragraph's list in the list table, and its level's text.
    const QList<NivelDeLista> *niveis = nullptr;
    std::optional<RtfComum::TextoDoNivel> texto;
    if (p.lista > 0) {
        const auto lista = m_listas.constFind(m_sobreposicoes.value(p.lista, -1));
        if (lista != m_listas.constEnd() && p.nivel < lista->size()) {
            niveis = &*lista;
            nfc = lista->at(p.nivel).nfc;
            if (!lista->at(p.nivel).texto.isEmpty())
                texto = textoDoNivel(lista->at(p.nivel).texto);
        }
    } else {
        static const int kAntigas[] = {23, 23, 0, 4, 3, 2, 1};
        nfc = kAntigas[qBound(0, p.numeracaoAntiga, 6)];
        chave = QPair<int, int>(-p.numeracaoAntiga, 0);
        antes = p.antesDoNumero;
        depois = p.depoisDoNumero;
        temTexto = !antes.isEmpty() || !depois.isEmpty();
    }
    const QTextListFormat::Style estilo = estiloDoNfc(nfc);
    if (!entraNaLista(p))
        return;
    // An item of a level starts the deeper levels of its list over, as word processors number.
    for (int mais = chave.second + 1; mais <= 8; ++mais) {
        o.listas.remove(QPair<int, int>(chave.first, mais));
        o.todasAsListas.remove(QPair<int, int>(chave.first, mais));
    }
    // The label as text tells the lists of one key apart where they number otherwise than one
    // after the other (LibreOffice names the same list for all): a list goes on where the label
    // is its next number; a label of another number goes on from the list read before whose
    // next number it is (a list that goes on after another started over), or starts a list there.
    QTextList *existente = o.listas.value(chave);
    if (existente && existente->count() > 0) {
        if (const std::optional<int> numero = numeroDoRotulo(rotulo, existente->format());
            numero && *numero != FormatosExtras::inicioDaLista(existente->format()) + existente->count()) {
            existente = nullptr;
            const QList<QTextList *> &anteriores = o.todasAsListas[chave];
            for (qsizetype i = anteriores.size() - 1; i >= 0 && !existente; --i)
                if (anteriores[i]->count() > 0 && FormatosExtras::inicioDaLista(anteriores[i]->format()) + anteriores[i]->count() == *numero)
                    existente = anteriores[i];
        }
    }
    if (existente) {
        o.listas.insert(chave, existente);
        FormatosExtras::incluirNaLista(existente, cursor.block());
        return;
    }
    // The numbers of the levels above, where the level's text shows them ("1.1."): the items of
    // those levels that this one follows.
    const auto rotuloAcima = [&](int acima) {
        const QTextList *l = o.listas.value(QPair<int, int>(chave.first, acima));
        return l && l->count() > 0 ? RtfComum::numeroNoEstilo(l->format().style(), FormatosExtras::inicioDaLista(l->format()) + l->count() - 1)
                                   : RtfComum::numeroNoEstilo(estiloDoNfc(niveis->value(acima).nfc), niveis->value(acima).inicio);
    };
    if (texto)
        temTexto = RtfComum::textoAoRedorDoNumero(*texto, p.nivel, rotuloAcima, &antes, &depois);
    QTextListFormat lf;
    lf.setStyle(estilo);
    lf.setIndent(p.nivel + 1);
    if (temTexto && estilo != QTextListFormat::ListDisc) {
        lf.setNumberPrefix(antes);
        lf.setNumberSuffix(depois);
    }
    // The list starts at its level's start, or at the number its first label shows.
    int inicio = niveis ? niveis->at(p.nivel).inicio : 1;
    if (const std::optional<int> numero = numeroDoRotulo(rotulo, lf))
        inicio = *numero;
    QTextList *nova = cursor.createList(lf);
    if (inicio != 1)
        FormatosExtras::definirInicioDaLista(nova, inicio);
    o.listas.insert(chave, nova);
    o.todasAsListas[chave].append(nova);
}
