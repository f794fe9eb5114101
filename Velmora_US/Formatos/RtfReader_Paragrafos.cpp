// Paragraphs: a paragraph is gathered until its mark (\par, \cell, the end) and only then placed,
// because whether it belongs to a table cell is known at the mark; its block format; the empty
// paragraphs in a row, placed together.

#include "RtfLeitura.h"

#include "EspacamentoDeLinhas.h"
#include "FormatosExtras.h"
#include "PaginasDoDocumento.h"

#include <utility>

using namespace RtfLeituraInterna;

void RtfReader::Leitura::emitirParagrafo(Terminador t)
{
    // The label read as text belongs to this paragraph only, and so does a note's mark that no
    // note followed.
    m_rotuloDoParagrafo = std::exchange(m_rotulo, QString());
    if (m_marcaPendente.saida == &saida())
        m_marcaPendente = {};
    if (m_secaoPendente) {
        saida().quebraDePagina = true;
        saida().quebraDeSecao = true;
        m_secaoPendente = false;
    }
    if (estado().par.naTabela || estado().par.nivelDaTabela > 0 || t == Terminador::Celula || t == Terminador::CelulaAninhada) {
        emitirNaTabela(t);
        return;
    }
    fecharTabela();
    if (m_saidas.size() == 1 || saida().nota) {
        // Past the limit, the paragraphs of the body and its notes are counted and dropped.
        if (m_paragrafos >= LimitesDeLeitura::kParagrafos) {
            ++m_omissoes.paragrafos;
            saida().pendente.clear();
            return;
        }
        ++m_paragrafos;
    }
    emitirNoCorpo(t);
}

QTextBlockFormat RtfReader::Leitura::formatoDeBloco(const PropsParagrafo &p) const
{
    // Paragraphs in a row mostly share their properties: they share one format too.
    if (m_temUltimoFormato && p == m_ultimasProps)
        return m_ultimoFormatoDeBloco;
    QTextBlockFormat f;
    // Left is every paragraph's alignment unless it says otherwise.
    if (p.alinhamento != Qt::AlignLeft)
        f.setAlignment(p.alinhamento);
    // A list item's indent is its level's and its own beside it: what the paragraph gives beyond
    // its level's (none where it gives none). Its first line is its level's, the label hanging.
    const bool naLista = entraNaLista(p);
    const int esquerda = naLista ? recuoProprioNaLista(p) : p.esquerda;
    if (esquerda)
        f.setLeftMargin(px(esquerda));
    if (p.direita)
        f.setRightMargin(px(p.direita));
    if (p.primeiraLinha && !naLista)
        f.setTextIndent(px(p.primeiraLinha));
    if (!p.tabulacoes.isEmpty()) {
        QList<QTextOption::Tab> tabs;
        QString guias;
        for (const auto &[posicao, tipoEGuia] : p.tabulacoes) {
            const int tipo = tipoEGuia & 0xFF;
            guias += QChar(char16_t(tipoEGuia >> 8));
            const QTextOption::TabType t = tipo == 1 ? QTextOption::RightTab
                : tipo == 2                          ? QTextOption::CenterTab
                : tipo == 3                          ? QTextOption::DelimiterTab
                                                     : QTextOption::LeftTab;
            tabs.append(QTextOption::Tab(px(posicao), t, tipo == 3 ? QChar(u',') : QChar()));
        }
        f.setTabPositions(tabs);
        FormatosExtras::tabulacoesParaOLayout(f, px(esquerda));
        FormatosExtras::definirGuias(f, guias);
    }
    FormatosExtras::Bordas bordas;
    for (int lado = 0; lado < 4; ++lado) {
        const PropsParagrafo::BordaLida &b = p.bordas[lado];
        if (b.estilo == 0)
            continue;
        bordas.lados[lado].estilo = FormatosExtras::EstiloDeBorda(b.estilo);
        bordas.lados[lado].largura = b.largura;
        if (b.cor > 0 && b.cor < m_cores.size())
            bordas.lados[lado].cor = m_cores[b.cor];
    }
    if (!bordas.vazia()) {
        bordas.espaco = p.espacoDaBorda;
        FormatosExtras::definirBordas(f, bordas);
    }
    if (p.fundo > 0 && p.fundo < m_cores.size() && m_cores[p.fundo].isValid())
        f.setBackground(m_cores[p.fundo]);
    if (p.antes)
        f.setTopMargin(px(p.antes));
    if (p.depois)
        f.setBottomMargin(px(p.depois));
    if (p.sl != 0) {
        if (p.slmult) {
            if (p.sl > 0)
                f.setLineHeight(p.sl * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        } else if (p.sl > 0) {
            f.setLineHeight(px(p.sl), QTextBlockFormat::MinimumHeight);
        } else {
            f.setLineHeight(px(-p.sl), QTextBlockFormat::FixedHeight);
        }
    }
    if (p.quebraAntes)
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (p.controleDeViuvas)
        f.setProperty(PaginasDoDocumento::kPropriedadeControleDeViuvas, true);
    if (p.nivelDeTitulo > 0)
        f.setHeadingLevel(p.nivelDeTitulo);
    m_ultimasProps = p;
    m_ultimoFormatoDeBloco = f;
    m_temUltimoFormato = true;
    return f;
}

QTextBlockFormat RtfReader::Leitura::formatoDoBlocoAtual(const Saida &o) const
{
    QTextBlockFormat bf = formatoDeBloco(m_estados.back().par);
    if (o.quebraDePagina && !o.tabela)
        bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    // A horizontal line is the bottom border of its empty paragraph, not a border of its own.
    if (o.pendente.size() == 1 && o.pendente.front().tipo == RtfLeituraInterna::Trecho::Linha)
        bf.clearProperty(FormatosExtras::kPropriedadeBordas);
    return bf;
}

QTextBlockFormat RtfReader::Leitura::paraOLayout(const Saida &o, const QTextBlockFormat &bloco, const QList<Trecho> &trechos,
                                                 const QTextCharFormat &caracteres) const
{
    const QTextCharFormat *principal = &caracteres;
    qsizetype maior = 0;
    for (const Trecho &t : trechos)
        if (t.tipo == Trecho::Texto && t.texto.size() > maior) {
            maior = t.texto.size();
            principal = &t.formato;
        }
    // A line of objects alone (pictures, hidden tags, a horizontal line) is as tall as they are.
    if (maior == 0 && !trechos.isEmpty())
        return EspacamentoDeLinhas::semAjuste(bloco);
    if (m_layoutDocumento == o.documento && bloco == m_layoutDe && *principal == m_layoutCaracteres)
        return m_layoutPara;
    m_layoutDocumento = o.documento;
    m_layoutDe = bloco;
    m_layoutCaracteres = *principal;
    m_layoutPara = EspacamentoDeLinhas::ajustado(bloco, principal->font().resolve(o.documento->defaultFont()));
    return m_layoutPara;
}

void RtfReader::Leitura::escreverBloco(Saida &o)
{
    const Estado &e = estado();
    if (o.formatarBloco) {
        o.cursor.setBlockFormat(paraOLayout(o, formatoDoBlocoAtual(o), o.pendente, e.car));
        FormatosExtras::definirMarcaDoParagrafo(o.cursor, e.car);
    }
    if (!o.tabela)
        o.quebraDePagina = false;
    o.formatarBloco = true;
    inserirTrechos(o.cursor, o.pendente);
    o.pendente.clear();
}

void RtfReader::Leitura::emitirNoCorpo(Terminador t)
{
    Saida &o = saida();
    // An empty paragraph right after an empty paragraph, with nothing read in between: one more
    // of the same.
    if (m_mudancas == m_mudancasNosVazios && o.vazios > 0 && t == Terminador::Paragrafo) {
        ++o.vazios;
        return;
    }
    const PropsParagrafo &props = estado().par;
    // An empty paragraph with a bottom border alone is a horizontal line.
    const auto ativa = [&](int lado) { return props.bordas[lado].estilo != 0; };
    const bool soInferior = !ativa(FormatosExtras::Cima) && !ativa(FormatosExtras::Esquerda) && !ativa(FormatosExtras::Direita);
    if (props.bordaInferior && soInferior && o.pendente.isEmpty()) {
        QTextCharFormat f;
        const QColor cor = props.corDaBorda > 0 && props.corDaBorda < m_cores.size() ? m_cores[props.corDaBorda] : QColor();
        f.setForeground(cor.isValid() ? cor : QColor(128, 128, 128));
        o.pendente.append({Trecho::Linha, QString(), f});
    }
    const bool naLista = props.lista > 0 || props.numeracaoAntiga > 0;
    if (o.novoBloco && o.pendente.isEmpty() && t == Terminador::Paragrafo && !naLista) {
        // Empty paragraphs in a row with one format are placed together, in one insertion.
        const QTextCharFormat &car = estado().car;
        const QTextBlockFormat bf = paraOLayout(o, formatoDoBlocoAtual(o), o.pendente, car);
        if (o.vazios > 0 && (bf != o.formatoDosVazios || car != o.caracteresDosVazios))
            descarregarVazios(o);
        if (o.vazios == 0) {
            o.formatoDosVazios = bf;
            o.caracteresDosVazios = car;
        }
        ++o.vazios;
        if (!o.tabela)
            o.quebraDePagina = false;
        m_mudancasNosVazios = m_mudancas;
        return;
    }
    descarregarVazios(o);
    if (o.novoBloco) {
        // The new block gets its formats as it is made: one change of the document, not three.
        o.cursor.insertBlock(paraOLayout(o, formatoDoBlocoAtual(o), o.pendente, estado().car), estado().car);
        o.novoBloco = false;
        o.formatarBloco = false;
    }
    escreverBloco(o);
    if (naLista)
        colocarNaLista(o, o.cursor, estado().par, m_rotuloDoParagrafo);
    if (t == Terminador::Paragrafo)
        o.novoBloco = true;
}

void RtfReader::Leitura::descarregarVazios(Saida &o)
{
    if (o.vazios == 0)
        return;
    o.cursor.insertBlock(o.formatoDosVazios, o.caracteresDosVazios);
    // The blocks that a paragraph separator makes take the block's format and the text's.
    if (o.vazios > 1)
        o.cursor.insertText(QString(o.vazios - 1, QChar::ParagraphSeparator), o.caracteresDosVazios);
    o.vazios = 0;
}
