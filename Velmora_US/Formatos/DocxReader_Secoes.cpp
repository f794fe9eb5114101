// Sections: the page each gives, the header and footer parts it names, and which of them the
// document's page takes (the document's page is its last section's; SecoesDoDocumento keeps the
// pages of the others).

#include "DocxLeitura.h"

#include "FormatosExtras.h"
#include "PaginasDoDocumento.h"
#include "RtfWriter.h"
#include "SecoesDoDocumento.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextOption>

namespace DocxLeituraInterna {

namespace {

// Where the paragraph at `posicao` lies on the pages, laid out on `pagina` for the check (the
// document's own page size and margins are put back after it): the page (from 0) on which it
// begins (`primeiraLinha`) or its last line does (a page ends between lines), and how far below
// that page's top its last line ends, as a share of page 1's text; and the page its first line is
// on.
struct LugarDoParagrafo {
    int pagina = 0;
    double fundo = 0;
    int paginaDoInicio = 0;
};

// How far past page 1 a first section of LibreOffice's first-page style may run in the editor, as
// a share of page 1's text: its page ended where LibreOffice's page 1 ended, and the editor's
// page holds a few lines less.
constexpr double kPassaDaPrimeiraPagina = 0.12;

LugarDoParagrafo lugarDoParagrafo(QTextDocument *documento, const ModeloDePagina &pagina, int posicao, bool primeiraLinha)
{
    const QSizeF tamanho = documento->pageSize();
    const QTextFrameFormat raiz = documento->rootFrame()->frameFormat();
    pagina.aplicarAoDocumento(documento);
    const QTextBlock bloco = documento->findBlock(posicao);
    const QRectF r = documento->documentLayout()->blockBoundingRect(bloco);
    const QTextLayout *l = bloco.layout();
    const int linha = primeiraLinha ? 0 : (l ? l->lineCount() - 1 : 0);
    const double topo = l && l->lineCount() > 0 ? r.top() - l->boundingRect().top() : r.top();
    const double y = l && l->lineCount() > 0 ? topo + l->lineAt(linha).y() : r.top();
    const double fimDaUltima = l && l->lineCount() > 0 ? topo + l->lineAt(l->lineCount() - 1).rect().bottom() : r.bottom();
    const PaginasDoDocumento paginas(documento, pagina);
    LugarDoParagrafo lugar;
    lugar.pagina = paginas.paginaDe(y);
    lugar.paginaDoInicio = paginas.paginaDe(l && l->lineCount() > 0 ? topo + l->lineAt(0).y() : r.top());
    if (paginas.total() > 0 && lugar.pagina < paginas.total()) {
        const double texto = paginas.pagina(0).fim - paginas.pagina(0).inicio;
        lugar.fundo = texto > 0 ? (fimDaUltima - paginas.pagina(lugar.pagina).inicio) / texto : 0;
    }
    documento->rootFrame()->setFrameFormat(raiz);
    documento->setPageSize(tamanho);
    return lugar;
}

int paginaDoParagrafo(QTextDocument *documento, const ModeloDePagina &pagina, int posicao, bool primeiraLinha)
{
    return lugarDoParagrafo(documento, pagina, posicao, primeiraLinha).pagina;
}

// The header and footer references the body's last section gives each kind of page: its own, or
// where it names none, those of the sections before it, as word processors carry them on.
void referenciasDaUltima(const LeitorDeParte &corpo, QString idCabecalho[3], QString idRodape[3])
{
    for (int i = 0; i < 3; ++i) {
        idCabecalho[i] = corpo.idCabecalho[i];
        idRodape[i] = corpo.idRodape[i];
        for (qsizetype s = corpo.secoesAnteriores.size() - 1; s >= 0 && idCabecalho[i].isEmpty(); --s)
            idCabecalho[i] = corpo.secoesAnteriores[s].idCabecalho[i];
        for (qsizetype s = corpo.secoesAnteriores.size() - 1; s >= 0 && idRodape[i].isEmpty(); --s)
            idRodape[i] = corpo.secoesAnteriores[s].idRodape[i];
    }
}

// Whether the first section's header or footer on its first page differs from what the last
// section gives page 1.
bool primeiraComBlocosProprios(const LeitorDeParte &corpo, const QString idCabecalho[3], const QString idRodape[3])
{
    const SecaoAnterior &s1 = corpo.secoesAnteriores.front();
    const int j = s1.primeiraDiferente ? 2 : 0;
    const int i = corpo.primeiraDiferente ? 2 : 0;
    return s1.idCabecalho[j] != idCabecalho[i] || s1.idRodape[j] != idRodape[i];
}

} // namespace

void fimDaPrimeiraPagina(QTextDocument *documento, const ModeloDePagina &pagina, int fim)
{
    const QTextBlock ultimo = documento->findBlock(fim);
    const QTextBlock seguinte = ultimo.next();
    const QTextBlockFormat comQuebra = ultimo.blockFormat();
    if (!seguinte.isValid() || !(comQuebra.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter))
        return;
    QTextBlockFormat semQuebra = comQuebra;
    semQuebra.setPageBreakPolicy(comQuebra.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysAfter);
    QTextCursor(ultimo).setBlockFormat(semQuebra);
    if (paginaDoParagrafo(documento, pagina, seguinte.position(), true) == 0)
        QTextCursor(ultimo).setBlockFormat(comQuebra);
}

void LeitorDeParte::paginaDaSecao(QStringView nome, const QXmlStreamAttributes &a, ModeloDePagina &pagina)
{
    if (nome == u"w:pgSz") {
        const int w = inteiro(a, "w:w", pagina.largura), h = inteiro(a, "w:h", pagina.altura);
        if (w > 0 && w <= 31680)
            pagina.largura = w;
        if (h > 0 && h <= 31680)
            pagina.altura = h;
        // Kept upright, with the orientation apart; a page wider than tall lies down whether or
        // not it says so.
        pagina.paisagem = a.value(QLatin1String("w:orient")) == u"landscape" || pagina.largura > pagina.altura;
        if (pagina.largura > pagina.altura)
            std::swap(pagina.largura, pagina.altura);
    } else if (nome == u"w:pgMar") {
        pagina.aplicarPalavra(u"margt", qAbs(inteiro(a, "w:top", pagina.margemSuperior)));
        pagina.aplicarPalavra(u"margb", qAbs(inteiro(a, "w:bottom", pagina.margemInferior)));
        pagina.aplicarPalavra(u"margl", inteiro(a, "w:left", pagina.margemEsquerda));
        pagina.aplicarPalavra(u"margr", inteiro(a, "w:right", pagina.margemDireita));
        pagina.aplicarPalavra(u"headery", inteiro(a, "w:header", pagina.distanciaCabecalho));
        pagina.aplicarPalavra(u"footery", inteiro(a, "w:footer", pagina.distanciaRodape));
    }
}

void LeitorDeParte::secao()
{
    temSecao = true;
    primeiraDiferente = false;
    bool continua = false;
    while (m_x.readNextStartElement()) {
        const QStringView n = m_x.qualifiedName();
        const auto a = m_x.attributes();
        if (n == u"w:type") {
            continua = a.value(QLatin1String("w:val")) == u"continuous";
        } else if (n == u"w:cols") {
            colunasDaSecao();
            continue;
        } else if (n == u"w:pgSz" || n == u"w:pgMar") {
            paginaDaSecao(n, a, pagina);
        } else if (n == u"w:headerReference" || n == u"w:footerReference") {
            const QStringView tipo = a.value(QLatin1String("w:type"));
            const int i = tipo == u"even" ? 1 : tipo == u"first" ? 2 : 0;
            (n == u"w:headerReference" ? idCabecalho : idRodape)[i] = a.value(QLatin1String("r:id")).toString();
        } else if (n == u"w:titlePg") {
            primeiraDiferente = ligado(a);
        }
        m_x.skipCurrentElement();
    }
    m_secoesContinuas.append(continua);
}

void LeitorDeParte::colunasDaSecao()
{
    // Equal columns say their number (w:num); columns of their own widths are each a w:col.
    int colunas = inteiro(m_x.attributes(), "w:num", 1);
    int proprias = 0;
    while (m_x.readNextStartElement()) {
        if (m_x.qualifiedName() == u"w:col")
            ++proprias;
        m_x.skipCurrentElement();
    }
    if (qMax(colunas, proprias) > 1)
        anotar(OmissoesDaLeitura::ColunasDeSecoes);
}

void LeitorDeParte::fimDeSecao(Paragrafo &p)
{
    // How the section that ends here started; whether the next starts a page is the next's to say.
    bool continua = false;
    SecaoAnterior secao;
    while (m_x.readNextStartElement()) {
        const QStringView s = m_x.qualifiedName();
        const auto as = m_x.attributes();
        if (s == u"w:type") {
            continua = as.value(QLatin1String("w:val")) == u"continuous";
        } else if (s == u"w:cols") {
            colunasDaSecao();
            continue;
        } else if (s == u"w:pgSz" || s == u"w:pgMar") {
            paginaDaSecao(s, as, secao.pagina);
        } else if (s == u"w:headerReference" || s == u"w:footerReference") {
            const QStringView tipo = as.value(QLatin1String("w:type"));
            const int i = tipo == u"even" ? 1 : tipo == u"first" ? 2 : 0;
            (s == u"w:headerReference" ? secao.idCabecalho : secao.idRodape)[i] = as.value(QLatin1String("r:id")).toString();
        } else if (s == u"w:titlePg") {
            secao.primeiraDiferente = ligado(as);
        }
        m_x.skipCurrentElement();
    }
    m_secoesContinuas.append(continua);
    p.fimDeSecao = true;
    p.secaoSeguinte = int(m_secoesContinuas.size());
    if (secoesAnteriores.size() < 1024) {
        p.secao = int(secoesAnteriores.size());
        secoesAnteriores.append(secao);
    }
}

void LeitorDeParte::quebrasEntreSecoes()
{
    for (Item &i : itens) {
        Paragrafo &p = i.paragrafo;
        if (i.tabela || !p.fimDeSecao || m_secoesContinuas.value(p.secaoSeguinte, false))
            continue;
        p.bloco.setPageBreakPolicy(p.bloco.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysAfter);
    }
}

void BlocosDaPagina::ler(const QString &id, QString &destino)
{
    const auto rel = m_relacoes.constFind(id);
    if (id.isEmpty() || rel == m_relacoes.constEnd() || rel->externa)
        return;
    QString porque;
    const std::optional<QByteArray> xml = m_pacote.ler(rel->alvo, &porque);
    if (!xml) {
        m_notas << porque;
        return;
    }
    const QString pasta = rel->alvo.section(u'/', 0, -2) + u'/';
    QHash<QString, Relacao> relsDaParte;
    if (const auto r = m_pacote.ler(pasta + QStringLiteral("_rels/") + rel->alvo.section(u'/', -1) + QStringLiteral(".rels"), &porque))
        relsDaParte = lerRelacoes(*r, pasta);
    QTextDocument doc;
    doc.setDefaultFont(m_documento->defaultFont());
    QTextOption opcao = doc.defaultTextOption();
    opcao.setTabStopDistance(px(720));
    doc.setDefaultTextOption(opcao);
    LeitorDeParte l(*xml, relsDaParte, m_pacote, m_listas, &doc, m_notas, m_imagens, nullptr);
    l.usarEstilos(&m_estilos);
    l.ler();
    Montagem(&doc, m_listas).colocar(l.itens);
    if (l.m_centradas)
        FormatosExtras::alinharImagensAncoradas(&doc);
    RtfWriter escritor;
    destino = QString::fromLatin1(escritor.escrever(&doc));
}

void BlocosDaPagina::tomarBlocos(const LeitorDeParte &corpo, bool primeiraDaSecao, bool paresEImpares, ModeloDePagina &pagina)
{
    QString idCabecalho[3], idRodape[3];
    referenciasDaUltima(corpo, idCabecalho, idRodape);
    const SecaoAnterior *s1 = corpo.secoesAnteriores.isEmpty() ? nullptr : &corpo.secoesAnteriores.front();
    const int j = s1 && s1->primeiraDiferente ? 2 : 0;
    for (const ParteDaPagina qual : {ParteDaPagina::Cabecalho, ParteDaPagina::Rodape}) {
        const bool c = qual == ParteDaPagina::Cabecalho;
        const QString *ids = c ? idCabecalho : idRodape;
        ModeloDePagina::BlocosDoArquivo lidos;
        ler(ids[0], lidos.todas);
        ler(ids[1], lidos.esquerdas);
        ler(primeiraDaSecao && s1 ? (c ? s1->idCabecalho[j] : s1->idRodape[j]) : ids[2], lidos.primeira);
        pagina.tomarBlocosDoArquivo(qual, lidos, corpo.primeiraDiferente || primeiraDaSecao, paresEImpares);
    }
}

bool BlocosDaPagina::primeiraPaginaDeEstiloProprio(const LeitorDeParte &corpo, QTextDocument *documento, int fimDaPrimeiraSecao, bool paresEImpares)
{
    if (!corpo.temSecao || corpo.secoesAnteriores.isEmpty() || fimDaPrimeiraSecao < 0)
        return false;
    const ModeloDePagina &a = corpo.secoesAnteriores.front().pagina;
    const ModeloDePagina &b = corpo.pagina;
    if (a.tamanhoEmPixels() != b.tamanhoEmPixels() || a.margemEsquerda != b.margemEsquerda || a.margemDireita != b.margemDireita)
        return false;
    QString idCabecalho[3], idRodape[3];
    referenciasDaUltima(corpo, idCabecalho, idRodape);
    if (!primeiraComBlocosProprios(corpo, idCabecalho, idRodape))
        return false;
    // LibreOffice ends such a section where its page 1 ends, cutting the paragraph that crosses
    // that end after the page's last line: the section's last paragraph then ends in the space
    // the line broke at, and the text goes on in the paragraph after it. The file says so itself,
    // wherever the editor's page 1, which may hold a line or so less, would end.
    const QTextBlock ultimo = documento->findBlock(fimDaPrimeiraSecao);
    if (const QTextBlock seguinte = ultimo.next(); ultimo.text().endsWith(u' ') && seguinte.isValid() && !seguinte.text().trimmed().isEmpty())
        return true;
    // Where LibreOffice's page 1 ends at a paragraph's end, the section's last paragraph is whole,
    // and the file says no more than a section with a header of its own would: the section is
    // page 1 when, laid out as that page would be, its last paragraph begins on it or ends a few
    // lines past it, which the editor's page, a line or so shorter than LibreOffice's, leaves to
    // the top of page 2.
    ModeloDePagina pagina = corpo.pagina;
    tomarBlocos(corpo, true, paresEImpares, pagina);
    pagina.tomarMargensDaPrimeiraPagina(a.margemSuperior, a.margemInferior);
    const LugarDoParagrafo fim = lugarDoParagrafo(documento, pagina, fimDaPrimeiraSecao, false);
    return fim.paginaDoInicio == 0 || (fim.pagina == 1 && fim.fundo <= kPassaDaPrimeiraPagina);
}

namespace {

// Whether the position `posicao` of `documento` lies in a section that is the document's first
// page (SecoesDoDocumento::ehPrimeiraPagina).
bool primeiraPaginaEmQuadro(const QTextDocument *documento, int posicao)
{
    for (const QTextFrame *q = documento->frameAt(posicao); q; q = q->parentFrame())
        if (SecoesDoDocumento::ehSecao(q))
            return SecoesDoDocumento::ehPrimeiraPagina(q);
    return false;
}

} // namespace

void BlocosDaPagina::colocar(const LeitorDeParte &corpo, QTextDocument *documento, int fimDaPrimeiraSecao, bool primeiraDeEstiloProprio,
                             bool paresEImpares, ModeloDePagina &pagina, OmissoesDaLeitura &omissoes)
{
    // The pages take the last section's blocks, and those the sections before it carry on.
    QString idCabecalho[3], idRodape[3];
    referenciasDaUltima(corpo, idCabecalho, idRodape);
    // Page 1 is the first section's: where that section's blocks differ from what the last
    // section gives page 1, they become the first-page blocks. A first page of a page style of its
    // own (primeiraPaginaDeEstiloProprio) is the document's first page, laid out within that
    // section's margins; a section on a page of its own (a frame) gives its blocks to page 1 when
    // it is the document's first page (SecoesDoDocumento::ehPrimeiraPagina) or its last paragraph
    // begins there. A longer section's own blocks have no place in the editor's one page setup,
    // and the message says so (as for a later section's own blocks).
    bool primeiraDaSecao = primeiraDeEstiloProprio;
    if (!corpo.secoesAnteriores.isEmpty() && !primeiraDeEstiloProprio && primeiraComBlocosProprios(corpo, idCabecalho, idRodape)) {
        // Laid out with that section's blocks, which give the page its margins.
        ModeloDePagina daSecao = pagina;
        tomarBlocos(corpo, true, paresEImpares, daSecao);
        primeiraDaSecao = fimDaPrimeiraSecao >= 0
            && (primeiraPaginaEmQuadro(documento, fimDaPrimeiraSecao) || paginaDoParagrafo(documento, daSecao, fimDaPrimeiraSecao, true) == 0);
        if (!primeiraDaSecao)
            omissoes.anotar(OmissoesDaLeitura::BlocosDeSecoes);
    }
    // Sections between the first and the last with blocks of their own.
    for (qsizetype s = 1; s < corpo.secoesAnteriores.size(); ++s) {
        const SecaoAnterior &si = corpo.secoesAnteriores[s];
        for (int k = 0; k < 3; ++k)
            if ((!si.idCabecalho[k].isEmpty() && si.idCabecalho[k] != idCabecalho[k]) || (!si.idRodape[k].isEmpty() && si.idRodape[k] != idRodape[k]))
                omissoes.anotar(OmissoesDaLeitura::BlocosDeSecoes);
    }
    tomarBlocos(corpo, primeiraDaSecao, paresEImpares, pagina);
    // In a section of its own page, page 1 has its margins already.
    if (primeiraDeEstiloProprio && !primeiraPaginaEmQuadro(documento, fimDaPrimeiraSecao)) {
        const ModeloDePagina &daPrimeira = corpo.secoesAnteriores.front().pagina;
        pagina.tomarMargensDaPrimeiraPagina(daPrimeira.margemSuperior, daPrimeira.margemInferior);
    }
}

} // namespace DocxLeituraInterna
