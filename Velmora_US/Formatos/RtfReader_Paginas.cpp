// Pages: the document's page and each section's ("\sectd", "\pgwsxn", "\lndscpsxn"...), the
// section breaks, how paragraphs are cut between pages (widow and orphan control), and the headers
// and footers, each kept as the RTF of its block of the page model.

#include "RtfLeitura.h"

#include "RtfWriter.h"

using namespace RtfLeituraInterna;

void RtfReader::Leitura::hPagina(const Token &t, int)
{
    const int valor = t.temValor ? t.valor : 0;
    // The section's words ("...sxn") are its own page; the document's are every section's
    // until a section names its own.
    if (m_nomeAtual.endsWith(u"sxn")) {
        if (m_nomeAtual == u"lndscpsxn")
            m_secaoDeitada = true;
        else if (m_paginaDaSecao.aplicarPalavra(m_nomeAtual, valor))
            m_temPagina = true;
        m_temSecoes = true;
        return;
    }
    // The header's and footer's distances are section words without the "sxn": after a
    // "\sectd" they are that section's, and the document's page takes the last section's.
    if (m_depoisDeSectd && (m_nomeAtual == u"headery" || m_nomeAtual == u"footery")) {
        if (m_paginaDaSecao.aplicarPalavra(m_nomeAtual, valor))
            m_temPagina = true;
        return;
    }
    if (m_pagina.aplicarPalavra(m_nomeAtual, valor)) {
        m_temPagina = true;
        if (!m_temSecoes)
            m_paginaDaSecao.aplicarPalavra(m_nomeAtual, valor);
    }
}

void RtfReader::Leitura::hSectd(const Token &, int)
{
    // The section's own page starts from the document's.
    ModeloDePagina pagina = m_pagina;
    pagina.limparBlocos();
    m_paginaDaSecao = pagina;
    m_secaoDeitada = false;
    m_depoisDeSectd = true;
    m_secaoComecaPagina = true;
}

ModeloDePagina RtfReader::Leitura::paginaDaSecao() const
{
    // The paper as the section gives it, lying down when it says so or is wider than tall.
    ModeloDePagina r = m_paginaDaSecao;
    r.paisagem = m_secaoDeitada || r.largura > r.altura;
    return r;
}

void RtfReader::Leitura::hSect(const Token &, int)
{
    // A new section starts on a new page unless its properties, which follow, say otherwise.
    if (estado().destino != Destino::Texto)
        return;
    // It ends the paragraph too, unless a "\par" just did.
    Saida &o = saida();
    if (!o.pendente.isEmpty() || !o.novoBloco)
        emitirParagrafo(Terminador::Paragrafo);
    m_secaoPendente = true;
    if (saida().documento == m_saidas.front()->documento)
        concluirSecao();
    m_secaoComecaPagina = true;
}

void RtfReader::Leitura::concluirSecao()
{
    // The section's last paragraph placed (empty paragraphs wait to be placed together), and a
    // place in it: what is read later goes after it.
    Saida &o = saida();
    descarregarVazios(o);
    if (m_secoes.size() < SecoesDoDocumento::kMaxSecoes)
        m_secoes.append({o.cursor.position(), paginaDaSecao(), false, m_secaoComecaPagina && !m_secoes.isEmpty()});
}

void RtfReader::Leitura::concluirSecoes()
{
    // The document's page is its last section's; the blocks are the document's.
    if (m_temSecoes) {
        const ModeloDePagina ultima = paginaDaSecao();
        m_pagina.largura = ultima.largura;
        m_pagina.altura = ultima.altura;
        m_pagina.paisagem = ultima.paisagem;
        m_pagina.margemEsquerda = ultima.margemEsquerda;
        m_pagina.margemDireita = ultima.margemDireita;
        m_pagina.margemSuperior = ultima.margemSuperior;
        m_pagina.margemInferior = ultima.margemInferior;
    }
    if (m_depoisDeSectd) {
        const ModeloDePagina ultima = paginaDaSecao();
        m_pagina.distanciaCabecalho = ultima.distanciaCabecalho;
        m_pagina.distanciaRodape = ultima.distanciaRodape;
    }
    // A page wider than it is tall lies down, whether or not the file says so in words.
    if (m_pagina.largura > m_pagina.altura)
        m_pagina.paisagem = true;
}

QList<SecoesDoDocumento::SecaoLida> RtfReader::Leitura::secoes() const
{
    return m_temSecoes ? m_secoes : QList<SecoesDoDocumento::SecaoLida>();
}

void RtfReader::Leitura::hSbk(const Token &, int pagina)
{
    if (!pagina)
        m_secaoPendente = false;
    m_secaoComecaPagina = pagina != 0;
}

void RtfReader::Leitura::hColunas(const Token &t, int)
{
    // A section of several columns ("\cols2") is laid out in one: the physician is told.
    if (t.temValor && t.valor > 1)
        m_omissoes.anotar(OmissoesDaLeitura::ColunasDeSecoes);
}

void RtfReader::Leitura::hViuvas(const Token &, int ligar)
{
    estado().par.controleDeViuvas = ligar != 0;
}

void RtfReader::Leitura::hControleDeViuvas(const Token &, int)
{
    m_controleDeViuvas = true;
    estado().par.controleDeViuvas = true;
}

void RtfReader::Leitura::hCabecalho(const Token &, int bloco)
{
    // The first group of each block counts; a header inside a header is no block.
    bool &capturou = m_capturou[bloco];
    if (capturou || estado().destino != Destino::Texto || m_saidas.size() > 1) {
        estado().destino = Destino::Ignorar;
        return;
    }
    capturou = true;
    auto s = std::make_unique<Saida>();
    s->documentoProprio = std::make_unique<QTextDocument>();
    s->documento = s->documentoProprio.get();
    QTextOption opcao = s->documento->defaultTextOption();
    opcao.setTabStopDistance(px(720));
    s->documento->setDefaultTextOption(opcao);
    s->cursor = QTextCursor(s->documento);
    s->profundidade = qsizetype(m_estados.size()) - 1;
    s->bloco = bloco;
    m_saidas.push_back(std::move(s));
    estado().par = PropsParagrafo();
    estado().oculto = false;
}

void RtfReader::Leitura::hFaixaDePaginas(const Token &t, int lados)
{
    const bool ligado = !t.temValor || t.valor != 0;
    (lados ? m_paresEImparesDiferentes : m_primeiraPaginaDiferente) = ligado;
}

void RtfReader::Leitura::concluirSaida()
{
    // A header or footer group closes: its text becomes the RTF of its block. A footnote's
    // stays in the document of notes.
    Saida &o = saida();
    descarregarVazios(o);
    if (!o.pendente.isEmpty())
        emitirParagrafo(Terminador::Fim);
    fecharTabela();
    if (o.nota) {
        descarregarVazios(o);
        m_saidas.pop_back();
        return;
    }
    if (m_marcaPendente.saida == &o)
        m_marcaPendente = {};
    RtfWriter escritor;
    ModeloDePagina::BlocosDoArquivo &lidos = m_blocosLidos[o.bloco / kBlocosPorParte];
    // clang-format off
    QString *destinos[kBlocosPorParte] = {&lidos.todas, &lidos.direitas, &lidos.esquerdas, &lidos.primeira,
                                          &lidos.ultima, &lidos.menosPrimeiraEUltima, &lidos.menosUltima};
    // clang-format on
    *destinos[o.bloco % kBlocosPorParte] = QString::fromLatin1(escritor.escrever(o.documento));
    m_saidas.pop_back();
}
