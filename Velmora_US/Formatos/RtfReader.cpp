// The reading loop, the placing of paragraphs and tables, and RtfReader's public operations.

#include "RtfLeitura.h"

#include "EspacamentoDeLinhas.h"
#include "LinhaHorizontal.h"
#include "FormatosExtras.h"
#include "PaginasDoDocumento.h"
#include "RtfComum.h"
#include "RtfWriter.h"
#include "TextoArquivo.h"
#include "TextoOculto.h"

#include <QAbstractTextDocumentLayout>
#include <QCryptographicHash>
#include <QIODevice>
#include <QImage>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QStringDecoder>
#include <QUrl>

#include <algorithm>
#include <optional>
#include <utility>

using namespace RtfLeituraInterna;

// ---------------------------------------------------------------------------------------------

RtfReader::Leitura::Leitura(QStringView texto, const QTextCursor &cursor, bool formatarPrimeiro,
                            ModeloDePagina &pagina, bool &temPagina, OmissoesDaLeitura &omissoes)
    : m_tok(texto), m_pagina(pagina), m_temPagina(temPagina), m_omissoes(omissoes), m_imagens(omissoes)
{
    // RTF's own defaults: 12 points; the font is \deff's once the font table names it.
    m_basePlain.setFontPointSize(12);
    Estado base;
    base.car = m_basePlain;
    m_estados.push_back(base);

    auto s = std::make_unique<Saida>();
    s->documento = cursor.document();
    s->cursor = cursor;
    s->formatarBloco = formatarPrimeiro;
    m_saidas.push_back(std::move(s));
}

void RtfReader::Leitura::anotarErro(const QString &texto)
{
    if (m_erros.size() < 20 && !m_erros.contains(texto))
        m_erros << texto;
}

QString RtfReader::Leitura::erro() const
{
    if (m_erros.isEmpty())
        return {};
    QStringList primeiros = m_erros.mid(0, 5);
    if (m_erros.size() > 5)
        primeiros << QStringLiteral("e mais %1 problema(s)").arg(m_erros.size() - 5);
    return primeiros.join(u' ');
}

void RtfReader::Leitura::executar()
{
    for (;;) {
        const Token t = m_tok.proximo();
        if (m_tok.erros().size() != m_errosDoTokenizer) {
            for (qsizetype i = m_errosDoTokenizer; i < m_tok.erros().size(); ++i)
                anotarErro(m_tok.erros()[i]);
            m_errosDoTokenizer = m_tok.erros().size();
        }
        if (t.tipo == TipoToken::Fim)
            break;
        if (m_fimDoDocumento) {
            // Blanks and the zero bytes that some programs pad files with may follow the end.
            if (t.tipo == TipoToken::Texto
                && std::all_of(t.texto.begin(), t.texto.end(), [](QChar c) { return c.isSpace() || c.isNull(); }))
                continue;
            anotarErro(QStringLiteral("Há conteúdo depois do fim do RTF (posição %1); foi ignorado.").arg(t.posicao));
            break;
        }
        const bool descartar = m_descartarCerquilha;
        m_descartarCerquilha = false;

        if (t.tipo == TipoToken::AbreGrupo) {
            abrirGrupo();
            continue;
        }
        if (t.tipo == TipoToken::FechaGrupo) {
            fecharGrupo();
            continue;
        }
        Estado &e = estado();
        if (e.destino == Destino::Ignorar)
            continue;

        QStringView textoRestante = t.texto;
        if (m_pular > 0) {
            // The stand-in characters after "\uN" are skipped; any token counts as one.
            if (t.tipo == TipoToken::Texto) {
                const qsizetype n = qMin<qsizetype>(m_pular, textoRestante.size());
                m_pular -= int(n);
                textoRestante = textoRestante.mid(n);
                if (textoRestante.isEmpty())
                    continue;
            } else if (t.tipo != TipoToken::Binario) {
                --m_pular;
                continue;
            }
        }

        const bool inicio = e.inicioDeGrupo;
        if (!(t.tipo == TipoToken::Simbolo && t.simbolo == u'*'))
            e.inicioDeGrupo = false;
        if (t.tipo != TipoToken::Palavra)
            ++m_mudancas;

        switch (t.tipo) {
        case TipoToken::Palavra:
            palavra(t, inicio);
            break;
        case TipoToken::Simbolo:
            simbolo(t, inicio);
            break;
        case TipoToken::Hexa:
            caractere(deByte(t.valor));
            break;
        case TipoToken::Texto:
            texto(textoRestante, descartar);
            break;
        case TipoToken::Binario:
            if (e.destino == Destino::Imagem) {
                // The file's bytes were read as Windows-1252 characters: back to the bytes.
                QByteArray bytes;
                bytes.reserve(t.texto.size());
                for (QChar c : t.texto) {
                    const int b = RtfComum::paraCp1252(c);
                    bytes += char(b >= 0 ? b : c.unicode() & 0xFF);
                }
                m_imagem.binario += bytes;
            }
            break;
        default:
            break;
        }
    }
    finalizar();
    colocarNotas();
    concluirSecoes();
    // A page wider than it is tall lies down, whether or not the file says so in words.
    if (m_pagina.largura > m_pagina.altura)
        m_pagina.paisagem = true;
    m_pagina.tomarBlocosDoArquivo(ParteDaPagina::Cabecalho, m_blocosLidos[0], m_primeiraPaginaDiferente, m_paresEImparesDiferentes);
    m_pagina.tomarBlocosDoArquivo(ParteDaPagina::Rodape, m_blocosLidos[1], m_primeiraPaginaDiferente, m_paresEImparesDiferentes);
}

void RtfReader::Leitura::abrirGrupo()
{
    ++m_mudancas;
    m_pular = 0;
    if (qsizetype(m_estados.size()) > RtfReader::kMaxProfundidade) {
        if (m_excedentes == 0)
            anotarErro(QStringLiteral("Grupos aninhados fundo demais; os mais internos foram lidos sem estado próprio."));
        ++m_excedentes;
        return;
    }
    Estado novo = estado();
    novo.inicioDeGrupo = true;
    novo.asterisco = false;
    m_estados.push_back(std::move(novo));
}

void RtfReader::Leitura::fecharGrupo()
{
    ++m_mudancas;
    m_pular = 0;
    if (m_excedentes > 0) {
        --m_excedentes;
        return;
    }
    if (m_estados.size() <= 1) {
        anotarErro(QStringLiteral("Chave '}' sem par."));
        return;
    }
    const qsizetype nivel = qsizetype(m_estados.size()) - 1;
    if (m_saidas.size() > 1 && nivel == m_saidas.back()->profundidade)
        concluirSaida();
    if (nivel == 1) {
        // The RTF group closes: its last paragraph ends with the formats in force here.
        if (estado().destino == Destino::Imagem)
            concluirImagem();
        if (!saida().pendente.isEmpty())
            emitirParagrafo(Terminador::Fim);
        descarregarVazios(saida());
        fecharTabela();
        m_fimDoDocumento = true;
    }
    const Estado saindo = std::move(m_estados.back());
    m_estados.pop_back();
    if (saindo.destino == Destino::Fontes && !m_nomeFonte.isEmpty())
        guardarFonte();
    if (saindo.destino == Destino::Instrucao && estado().destino != Destino::Instrucao) {
        estado().campo = m_instrucao;
        // A SYMBOL field is its character, whatever result (often none) the writer kept.
        if (estado().destino == Destino::Texto)
            if (const QString c = RtfComum::caractereDoCampoSymbol(m_instrucao); !c.isEmpty())
                acrescentar(c);
    }
    if (saindo.destino == Destino::NumeracaoAntiga && estado().destino != Destino::NumeracaoAntiga) {
        estado().par.numeracaoAntiga = m_numeracaoAntiga;
        estado().par.antesDoNumero = m_antesDoNumero;
        estado().par.depoisDoNumero = m_depoisDoNumero;
    }
    if (saindo.destino == Destino::TextoDeNumeracao && estado().destino != Destino::TextoDeNumeracao)
        m_textoDeNumeracao = -1;
    if (saindo.destino == Destino::Imagem && estado().destino != Destino::Imagem)
        concluirImagem();
    if (saindo.destino == Destino::Marcador && estado().destino != Destino::Marcador)
        concluirMarcador();
    if (saindo.destino == Destino::ValorDaForma && estado().destino != Destino::ValorDaForma)
        concluirPropriedadeDaForma();
    if (saindo.destino == Destino::Forma && estado().destino != Destino::Forma) {
        if (!m_formaComConteudo)
            m_omissoes.anotar(OmissoesDaLeitura::Desenhos);
        m_profundidadeDaForma = -1;
    }
}

void RtfReader::Leitura::finalizar()
{
    if (!m_fimDoDocumento) {
        const qsizetype faltam = qsizetype(m_estados.size()) - 1 + m_excedentes;
        if (faltam > 0)
            anotarErro(QStringLiteral("RTF incompleto: faltam %1 chave(s) '}' no fim do texto.").arg(faltam));
        else
            anotarErro(QStringLiteral("RTF vazio."));
        if (estado().destino == Destino::Imagem)
            concluirImagem();
        while (m_saidas.size() > 1)
            concluirSaida();
        if (!saida().pendente.isEmpty())
            emitirParagrafo(Terminador::Fim);
        descarregarVazios(saida());
        fecharTabela();
    }
}

void RtfReader::Leitura::palavra(const Token &t, bool inicio)
{
    const qsizetype n = qMin<qsizetype>(t.palavra.size(), RtfTokenizer::kMaxLetras);
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c = t.palavra[i].unicode();
        if (c >= u'A' && c <= u'Z')
            c = c - u'A' + u'a';
        m_nomeMinusculo[i] = c;
    }
    m_nomeAtual = QStringView(m_nomeMinusculo, n);

    Estado &e = estado();
    const Entrada *it = entrada(m_nomeAtual);
    // Every word but a paragraph mark may change what the next paragraph is made of.
    if (!it || it->fn != &Leitura::hPar)
        ++m_mudancas;
    if (e.asterisco) {
        // "{\*\word": a destination that may be skipped. Only the destinations we know are read.
        e.asterisco = false;
        if (!it || !it->destino)
            e.destino = Destino::Ignorar;
        else
            (this->*(it->fn))(t, it->arg);
        return;
    }

    if (!it)
        return;  // a word we do not act on
    if (it->destino && !inicio)
        return;  // a destination word only opens a group
    (this->*(it->fn))(t, it->arg);
}

namespace {

// Control words are looked up at every word of a file: by a hash of their letters into a table
// twice as large as a power of two above the words, probing the next slot on a collision.
constexpr size_t kPosicoesDoIndice = 1024;

size_t espalhar(QStringView nome)
{
    size_t h = 2166136261u;
    for (QChar c : nome)
        h = (h ^ c.unicode()) * 16777619u;
    return h & (kPosicoesDoIndice - 1);
}

} // namespace

const RtfReader::Leitura::Entrada *RtfReader::Leitura::entrada(QStringView nome)
{
    const std::vector<Entrada> &tab = tabela();
    static const std::vector<int> indice = [&tab] {
        std::vector<int> r(kPosicoesDoIndice, -1);
        Q_ASSERT(tab.size() * 2 < kPosicoesDoIndice);
        for (size_t i = 0; i < tab.size(); ++i) {
            size_t h = espalhar(tab[i].nome);
            while (r[h] >= 0)
                h = (h + 1) & (kPosicoesDoIndice - 1);
            r[h] = int(i);
        }
        return r;
    }();
    for (size_t h = espalhar(nome); indice[h] >= 0; h = (h + 1) & (kPosicoesDoIndice - 1)) {
        const Entrada &e = tab[size_t(indice[h])];
        if (e.nome.size() == nome.size() && std::equal(nome.begin(), nome.end(), e.nome.begin()))
            return &e;
    }
    return nullptr;
}

void RtfReader::Leitura::simbolo(const Token &t, bool inicio)
{
    const char16_t c = t.simbolo.unicode();
    switch (c) {
    case u'\\':
    case u'{':
    case u'}':
        caractere(QChar(c));
        break;
    case u'~':
        caractere(QChar(QChar::Nbsp));
        break;
    case u'-':
        caractere(QChar(0x00AD));
        break;
    case u'_':
        caractere(QChar(0x2011));
        break;
    case u'*':
        if (inicio)
            estado().asterisco = true;
        break;
    default:
        break;
    }
}

void RtfReader::Leitura::texto(QStringView s, bool descartarCerquilha)
{
    if (descartarCerquilha && s.startsWith(u'#'))
        s = s.mid(1);
    if (s.isEmpty())
        return;
    switch (estado().destino) {
    case Destino::Texto:
        if (estado().paginaDeCodigo != 1252)
            acrescentar(deTextoDaFonte(s));
        else
            acrescentar(s);
        break;
    case Destino::Instrucao:
        if (m_instrucao.size() < 4096)
            m_instrucao += s;
        break;
    case Destino::TextoDeNumeracao:
        if (QString *alvo = textoDeNumeracao(); alvo && alvo->size() < 64)
            *alvo += s.left(64 - alvo->size());
        break;
    case Destino::Marcador:
        if (m_nomeDoMarcador.size() < 256)
            m_nomeDoMarcador += s.left(256 - m_nomeDoMarcador.size());
        break;
    case Destino::PropriedadeDaForma:
        if (m_forma.propriedade.size() < 64)
            m_forma.propriedade += s.left(64 - m_forma.propriedade.size()).trimmed();
        break;
    case Destino::ValorDaForma:
        if (m_forma.valor.size() < 64)
            m_forma.valor += s.left(64 - m_forma.valor.size());
        break;
    case Destino::Forma:
    case Destino::Listas:
    case Destino::Sobreposicoes:
    case Destino::NumeracaoAntiga:
        break;
    case Destino::Fontes:
        for (QChar c : s) {
            if (c == u';')
                guardarFonte();
            else if (m_nomeFonte.size() < 256)
                m_nomeFonte += c;
        }
        break;
    case Destino::Cores:
        for (QChar c : s)
            if (c == u';')
                guardarCor();
        break;
    case Destino::Imagem:
        for (QChar c : s) {
            const char16_t u = c.unicode();
            if ((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F'))
                m_imagem.hexa += char(u);
            else if (u != ' ' && u != '\t')
                anotarErro(QStringLiteral("Caractere inválido nos dados de uma imagem."));
        }
        break;
    case Destino::Ignorar:
        break;
    }
}

void RtfReader::Leitura::caractere(QChar c)
{
    if (estado().destino == Destino::Texto) {
        // Already decoded: a "\'hh" byte of its font's code page, or a "\u" character.
        if (estado().paginaDeCodigo == kSimbolo && c.unicode() >= 0xF020 && c.unicode() <= 0xF0FF)
            c = deByte(c.unicode() - 0xF000);
        acrescentar(QStringView(&c, 1));
        return;
    }
    texto(QStringView(&c, 1), false);
}

void RtfReader::Leitura::acrescentar(QStringView s)
{
    QString limpo;
    bool precisaLimpar = false;
    for (QChar c : s)
        if (!caractereAceito(c.unicode())) {
            precisaLimpar = true;
            break;
        }
    if (precisaLimpar) {
        for (QChar c : s)
            if (caractereAceito(c.unicode()))
                limpo += c;
        if (limpo.isEmpty())
            return;
        s = limpo;
    }

    Saida &o = saida();
    const Estado &e = estado();
    if (e.excluido) {
        m_omissoes.anotar(OmissoesDaLeitura::Revisoes);
        return;
    }
    if (e.oculto) {
        if (!o.pendente.isEmpty() && o.pendente.back().tipo == Trecho::Oculto)
            o.pendente.back().texto += s;
        else
            o.pendente.append({Trecho::Oculto, s.toString(), e.car});
        return;
    }
    if (!m_pontosPendentes.isEmpty()) {
        // The first character carries the bookmarks of the point before it.
        const qsizetype n = s.size() > 1 && s.front().isHighSurrogate() ? 2 : 1;
        QTextCharFormat car = e.car;
        car.setAnchorNames(m_marcadores + m_pontosPendentes);
        car.setProperty(RtfComum::kPropriedadeMarcadoresPontuais, std::exchange(m_pontosPendentes, {}));
        o.pendente.append({Trecho::Texto, s.left(n).toString(), car});
        m_marcadoresSemTexto.clear();
        s = s.mid(n);
        if (s.isEmpty())
            return;
    }
    if (!m_marcadores.isEmpty()) {
        // Text inside bookmarks carries their names.
        m_marcadoresSemTexto.clear();
        QTextCharFormat car = e.car;
        car.setAnchorNames(m_marcadores);
        if (!o.pendente.isEmpty() && o.pendente.back().tipo == Trecho::Texto && o.pendente.back().formato == car)
            o.pendente.back().texto += s;
        else
            o.pendente.append({Trecho::Texto, s.toString(), car});
        return;
    }
    if (!o.pendente.isEmpty() && o.pendente.back().tipo == Trecho::Texto && o.pendente.back().formato == e.car)
        o.pendente.back().texto += s;
    else
        o.pendente.append({Trecho::Texto, s.toString(), e.car});
}

// ---------------------------------------------------------------------------------------------
// Paragraphs and tables. A paragraph is gathered until its mark (\par, \cell, the end) and only
// then placed, because whether it belongs to a table cell is known at the mark.

void RtfReader::Leitura::emitirParagrafo(Terminador t)
{
    // The label read as text belongs to this paragraph only, and so does a note's mark that no
    // note followed.
    m_rotuloDoParagrafo = std::exchange(m_rotulo, QString());
    if (m_marcaPendente.saida == &saida())
        m_marcaPendente = {};
    if (m_secaoPendente) {
        saida().quebraDePagina = true;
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
    // A list's indent comes from its level: the paragraph's own indents would add to it.
    const bool naLista = p.lista > 0 || p.numeracaoAntiga > 0;
    if (p.esquerda && !naLista)
        f.setLeftMargin(px(p.esquerda));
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
                                           : tipo == 2 ? QTextOption::CenterTab
                                           : tipo == 3 ? QTextOption::DelimiterTab
                                                       : QTextOption::LeftTab;
            tabs.append(QTextOption::Tab(px(posicao), t, tipo == 3 ? QChar(u',') : QChar()));
        }
        f.setTabPositions(tabs);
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

void RtfReader::Leitura::escreverTrechos(QTextCursor &cursor, const QList<Trecho> &trechos)
{
    for (const Trecho &tr : trechos) {
        switch (tr.tipo) {
        case Trecho::Texto:
            cursor.insertText(tr.texto, tr.formato);
            break;
        case Trecho::Imagem:
            if (tr.lado == QTextFrameFormat::InFlow)
                cursor.insertImage(tr.formato.toImageFormat());
            else
                cursor.insertImage(tr.formato.toImageFormat(), tr.lado);
            break;
        case Trecho::Oculto:
            TextoOculto::inserir(cursor, tr.texto, tr.formato);
            break;
        case Trecho::Linha:
            LinhaHorizontal::inserir(cursor, tr.formato.foreground().color());
            break;
        }
    }
}

void RtfReader::Leitura::escreverBloco(Saida &o)
{
    const Estado &e = estado();
    if (o.formatarBloco) {
        o.cursor.setBlockFormat(paraOLayout(o, formatoDoBlocoAtual(o), o.pendente, e.car));
        o.cursor.setBlockCharFormat(e.car);
    }
    if (!o.tabela)
        o.quebraDePagina = false;
    o.formatarBloco = true;
    escreverTrechos(o.cursor, o.pendente);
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
        colocarNaLista(o, estado().par);
    if (t == Terminador::Paragrafo)
        o.novoBloco = true;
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
    case 255: return QTextListFormat::ListStyleUndefined;
    case 1: return QTextListFormat::ListUpperRoman;
    case 2: return QTextListFormat::ListLowerRoman;
    case 3: return QTextListFormat::ListUpperAlpha;
    case 4: return QTextListFormat::ListLowerAlpha;
    case 23: return QTextListFormat::ListDisc;
    default: return QTextListFormat::ListDecimal;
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

void RtfReader::Leitura::colocarNaLista(Saida &o, const PropsParagrafo &p)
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
    // A level of no number, or a numbered level whose text shows no number (LibreOffice's outline
    // of the headings): the paragraph is in no list.
    if (estilo == QTextListFormat::ListStyleUndefined || (texto && texto->niveis.isEmpty() && estilo != QTextListFormat::ListDisc))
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
        if (const std::optional<int> numero = numeroDoRotulo(m_rotuloDoParagrafo, existente->format());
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
        FormatosExtras::incluirNaLista(existente, o.cursor.block());
        return;
    }
    // The numbers of the levels above, where the level's text shows them ("1.1."): the items of
    // those levels that this one follows.
    const auto rotuloAcima = [&](int acima) {
        const QTextList *l = o.listas.value(QPair<int, int>(chave.first, acima));
        return l && l->count() > 0
                   ? RtfComum::numeroNoEstilo(l->format().style(), FormatosExtras::inicioDaLista(l->format()) + l->count() - 1)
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
    if (const std::optional<int> numero = numeroDoRotulo(m_rotuloDoParagrafo, lf))
        inicio = *numero;
    QTextList *nova = o.cursor.createList(lf);
    if (inicio != 1)
        FormatosExtras::definirInicioDaLista(nova, inicio);
    o.listas.insert(chave, nova);
    o.todasAsListas[chave].append(nova);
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
    QString *destinos[kBlocosPorParte] = {&lidos.todas, &lidos.direitas, &lidos.esquerdas, &lidos.primeira,
                                          &lidos.ultima, &lidos.menosPrimeiraEUltima, &lidos.menosUltima};
    *destinos[o.bloco % kBlocosPorParte] = QString::fromLatin1(escritor.escrever(o.documento));
    m_saidas.pop_back();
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

namespace {

// How far from the column's middle (twips) the middle of a picture placed by its offsets may lie
// and still be centred on it: a pixel.
constexpr int kFolgaDoMeio = 15;

} // namespace

void RtfReader::Leitura::concluirImagem()
{
    Imagem img = std::move(m_imagem);
    m_imagem = Imagem();
    if (img.tipo.isEmpty()) {
        // Metafiles and other kinds that we cannot show.
        m_omissoes.anotar(OmissoesDaLeitura::ImagensIlegiveis);
        return;
    }
    if (img.hexa.size() % 2 != 0) {
        anotarErro(QStringLiteral("Dados de imagem com número ímpar de dígitos."));
        img.hexa.chop(1);
    }
    const QByteArray dados = QByteArray::fromHex(img.hexa) + img.binario;
    const QString nome = QStringLiteral("rtfimg-")
                         + QString::fromLatin1(QCryptographicHash::hash(dados, QCryptographicHash::Sha1).toHex().left(20));
    Saida &o = saida();
    // The notes' text goes into the body as a fragment, which carries no resources: a note's
    // picture is the body's.
    QTextDocument *recursos = o.nota ? m_saidas.front()->documento : o.documento;
    QSize pixels;
    const ImagensDaLeitura::Resultado lida = dados.isEmpty() ? ImagensDaLeitura::Resultado::Ilegivel
                                                             : m_imagens.colocar(recursos, nome, dados, &pixels);
    if (lida == ImagensDaLeitura::Resultado::Ilegivel) {
        m_omissoes.anotar(OmissoesDaLeitura::ImagensIlegiveis);
        anotarErro(QStringLiteral("Imagem que não pôde ser lida; foi deixada de fora."));
        return;
    }
    if (lida == ImagensDaLeitura::Resultado::Omitida)
        return;  // counted among what the limits left out

    auto medida = [](int goal, int escala, int pixels) {
        const int esc = escala > 0 && escala <= 10000 ? escala : 100;
        if (goal > 0 && goal <= 31680 * 4)
            return goal * esc / 100.0 / 15.0;
        return pixels * esc / 100.0;
    };
    QTextImageFormat f;
    f.setName(nome);
    f.setWidth(medida(img.goalw, img.escalaX, pixels.width()));
    f.setHeight(medida(img.goalh, img.escalaY, pixels.height()));
    Trecho trecho{Trecho::Imagem, QString(), f};
    if (m_profundidadeDaForma >= 0) {
        // A shape's picture: the shape gives its size, and it floats at the side where it stands
        // unless it keeps the lines above and below it free ("\shpwr1").
        const int largura = m_forma.direita - m_forma.esquerda, altura = m_forma.base - m_forma.topo;
        if (largura > 0 && altura > 0 && largura <= 31680 * 4 && altura <= 31680 * 4) {
            f.setWidth(largura / 15.0);
            f.setHeight(altura / 15.0);
            trecho.formato = f;
        }
        const int larguraUtil = m_pagina.larguraUtil() > 0 ? m_pagina.larguraUtil() : 9638;
        // LibreOffice gives a centred picture's place as its offsets in the column, not as "posh":
        // offsets whose middle is the column's (within a pixel, for rounding) centre it too.
        const bool noMeio = m_forma.alinhamento == 0 && largura > 0
                            && qAbs(m_forma.esquerda + m_forma.direita - larguraUtil) <= 2 * kFolgaDoMeio;
        if (m_forma.alinhamento == 2 || noMeio) {
            // Centred on the column, whatever its wrap: a line of its own, centred.
            f.setProperty(FormatosExtras::kPropriedadeImagemCentrada, true);
            trecho.formato = f;
            m_imagensAlinhadas = true;
        } else {
            const bool direita = m_forma.alinhamento == 3
                                 || (m_forma.alinhamento == 0 && m_forma.esquerda + largura / 2 > larguraUtil / 2);
            if (m_forma.contorno != 1) {
                trecho.lado = direita ? QTextFrameFormat::FloatRight : QTextFrameFormat::FloatLeft;
            } else if (direita) {
                // At the right with the lines beside it free: a line of its own, at the right.
                f.setProperty(FormatosExtras::kPropriedadeImagemADireita, true);
                trecho.formato = f;
                m_imagensAlinhadas = true;
            }
        }
    } else if (estado().par.quadro != Qt::AlignLeft) {
        // The picture of a frame placed at the right or the middle ("\posxr", "\posxc") is
        // anchored there; the frame's other text stays in its paragraph.
        f.setProperty(estado().par.quadro == Qt::AlignRight ? FormatosExtras::kPropriedadeImagemADireita
                                                            : FormatosExtras::kPropriedadeImagemCentrada,
                      true);
        trecho.formato = f;
        m_imagensAlinhadas = true;
    }
    o.pendente.append(trecho);
}

void RtfReader::Leitura::guardarFonte()
{
    const QString nome = m_nomeFonte.trimmed();
    m_nomeFonte.clear();
    if (nome.isEmpty())
        return;
    if (!m_fontes.contains(m_fonteEmDefinicao))
        m_fontes.insert(m_fonteEmDefinicao, nome);
    if (m_fonteEmDefinicao == m_deff)
        definirFontePadrao(nome);
}

void RtfReader::Leitura::definirFontePadrao(const QString &nome)
{
    // Text that names no font is in \deff's font.
    const QStringList familias{nome};
    m_basePlain.setFontFamilies(familias);
    for (Estado &e : m_estados)
        if (!e.car.hasProperty(QTextFormat::FontFamilies))
            e.car.setFontFamilies(familias);
}

void RtfReader::Leitura::guardarCor()
{
    QColor cor;
    if (m_vermelho >= 0 || m_verde >= 0 || m_azul >= 0)
        cor = QColor(qMax(m_vermelho, 0), qMax(m_verde, 0), qMax(m_azul, 0));
    if (m_cores.size() < 4096)
        m_cores.append(cor);
    m_vermelho = m_verde = m_azul = -1;
}

// ---------------------------------------------------------------------------------------------

namespace {

// The 256 characters of a single-byte Windows code page, as Qt decodes it; empty when it cannot.
const QString &tabelaDaPagina(int pagina)
{
    static QHash<int, QString> tabelas;
    auto it = tabelas.find(pagina);
    if (it == tabelas.end()) {
        QString t;
        QStringDecoder decodificador(QStringLiteral("windows-%1").arg(pagina).toLatin1().constData());
        if (decodificador.isValid()) {
            for (int b = 0; b < 256; ++b) {
                const char c = char(b);
                const QString s = decodificador.decode(QByteArrayView(&c, 1));
                t += s.size() == 1 ? s.front() : RtfComum::deCp1252(b);
            }
        }
        it = tabelas.insert(pagina, t);
    }
    return *it;
}

} // namespace

QChar RtfReader::Leitura::deByte(int byte) const
{
    byte &= 0xFF;
    const int pagina = m_estados.back().paginaDeCodigo;
    if (pagina == kSimbolo)
        return RtfComum::deSymbol(byte);
    if (pagina != 1252 && byte >= 0x80) {
        const QString &t = tabelaDaPagina(pagina);
        if (!t.isEmpty())
            return t[byte];
    }
    return RtfComum::deCp1252(byte);
}

QString RtfReader::Leitura::deTextoDaFonte(QStringView s) const
{
    // Text written as bytes of the font's code page came in as Windows-1252 characters.
    const bool simbolo = m_estados.back().paginaDeCodigo == kSimbolo;
    QString r;
    r.reserve(s.size());
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (simbolo && u >= 0xF020 && u <= 0xF0FF) {
            r += deByte(u - 0xF000);
            continue;
        }
        const int b = u < 0x80 ? int(u) : RtfComum::paraCp1252(c);
        if (b < 0 || (!simbolo && b < 0x80))
            r += c;
        else
            r += deByte(b);
    }
    return r;
}

RtfReader::RtfReader() = default;
RtfReader::~RtfReader() = default;

QString RtfReader::decodificar(const QByteArray &bytes)
{
    return TextoArquivo::decodificar(bytes);
}

bool RtfReader::canRead(const QByteArray &inicio)
{
    QByteArray b = inicio;
    if (b.startsWith("\xEF\xBB\xBF"))
        b = b.mid(3);
    return b.trimmed().left(5).toLower() == "{\\rtf";
}

bool RtfReader::canRead(QIODevice *dispositivo)
{
    return dispositivo && canRead(dispositivo->peek(64));
}

namespace {

// Where "{\rtf" starts after blanks and a byte-order mark; -1 when the text is no RTF.
qsizetype inicioDoRtf(QStringView texto)
{
    qsizetype inicio = 0;
    while (inicio < texto.size() && (texto[inicio].isSpace() || texto[inicio] == QChar(0xFEFF)))
        ++inicio;
    return texto.mid(inicio).startsWith(u"{\\rtf", Qt::CaseInsensitive) ? inicio : -1;
}

const QString kNaoEhRtf = QStringLiteral("O texto não é RTF: não começa com {\\rtf.");

} // namespace

bool RtfReader::ler(const QString &rtf, QTextDocument *documento)
{
    // A text that is no RTF at all leaves the document as it was.
    if (inicioDoRtf(rtf) < 0) {
        m_erro = kNaoEhRtf;
        m_pagina = ModeloDePagina();
        m_temPagina = false;
        return false;
    }
    documento->clear();
    // A document read anew has nothing to undo: no undo steps are kept while it is read.
    const bool desfazer = documento->isUndoRedoEnabled();
    documento->setUndoRedoEnabled(false);
    QTextCursor cursor(documento);
    const bool ok = executar(rtf, cursor, true);
    // Sections of pages of their own, a document's only (an insertion takes the text alone), and
    // tables within the text of their pages (a text that names no page goes on the editor's).
    if (!m_secoes.isEmpty())
        SecoesDoDocumento::colocar(documento, m_secoes, m_pagina);
    if (m_temPagina)
        SecoesDoDocumento::ajustarTabelasLargas(documento, m_pagina);
    documento->setUndoRedoEnabled(desfazer);
    QTextOption opcao = documento->defaultTextOption();
    opcao.setTabStopDistance(ModeloDePagina::twipsParaPixels(m_tabulacao));
    documento->setDefaultTextOption(opcao);
    return ok;
}

bool RtfReader::ler(const QByteArray &bytes, QTextDocument *documento)
{
    return ler(decodificar(bytes), documento);
}

bool RtfReader::ler(QIODevice *dispositivo, QTextDocument *documento)
{
    if (!dispositivo || (!dispositivo->isOpen() && !dispositivo->open(QIODevice::ReadOnly))) {
        m_erro = QStringLiteral("Não foi possível abrir o arquivo RTF: %1")
                     .arg(dispositivo ? dispositivo->errorString() : QString());
        return false;
    }
    return ler(dispositivo->readAll(), documento);
}

bool RtfReader::inserir(const QString &rtf, QTextCursor &cursor)
{
    const bool paragrafoVazio = cursor.block().length() <= 1 && !cursor.hasSelection();
    return executar(rtf, cursor, paragrafoVazio);
}

bool RtfReader::inserir(const QByteArray &bytes, QTextCursor &cursor)
{
    return inserir(decodificar(bytes), cursor);
}

bool RtfReader::inserir(QIODevice *dispositivo, QTextCursor &cursor)
{
    if (!dispositivo || (!dispositivo->isOpen() && !dispositivo->open(QIODevice::ReadOnly))) {
        m_erro = QStringLiteral("Não foi possível abrir o arquivo RTF: %1")
                     .arg(dispositivo ? dispositivo->errorString() : QString());
        return false;
    }
    return inserir(dispositivo->readAll(), cursor);
}

bool RtfReader::executar(const QString &rtf, QTextCursor &cursor, bool formatarPrimeiro)
{
    m_erro.clear();
    m_omissoes = OmissoesDaLeitura();
    m_pagina = ModeloDePagina();
    m_temPagina = false;
    m_tabulacao = 720;
    m_secoes.clear();
    QTextDocument *documento = cursor.document();
    if (!documento) {
        m_erro = QStringLiteral("Não há documento para receber o RTF.");
        return false;
    }

    const QStringView texto(rtf);
    const qsizetype inicio = inicioDoRtf(texto);
    if (inicio < 0) {
        m_erro = kNaoEhRtf;
        return false;
    }

    if (cursor.hasSelection())
        cursor.removeSelectedText();
    // The line the text goes into: what follows the caret in it keeps its paragraph format.
    const QTextBlockFormat formatoDaLinha = cursor.blockFormat();
    const QTextCharFormat caracteresDaLinha = cursor.block().charFormat();
    // No layout while reading: a layout follows every insertion, which is quadratic on long
    // texts and tables. A document that has no layout yet gets none here (the view that shows it
    // lays it out once); one that has a layout has it suspended and laid out again at the end.
    const bool temLayout = documento->findChild<QAbstractTextDocumentLayout *>() != nullptr;
    const QSizeF tamanhoDaPagina = documento->pageSize();
    if (temLayout)
        documento->setPageSize(QSizeF(0, 0));
    cursor.beginEditBlock();
    Leitura leitura(texto.mid(inicio), cursor, formatarPrimeiro, m_pagina, m_temPagina, m_omissoes);
    leitura.executar();
    QTextCursor fim = leitura.cursorFinal();
    // A last paragraph break is dropped at the end of a line (a document needs none after its last
    // paragraph); where text of the line follows the caret, it is kept, and that text starts the
    // next paragraph, as when the break is typed.
    if (leitura.terminaComQuebraDeParagrafo() && !fim.atBlockEnd())
        fim.insertBlock(formatoDaLinha, caracteresDaLinha);
    m_tabulacao = leitura.tabulacaoPadrao() > 0 ? leitura.tabulacaoPadrao() : 720;
    m_secoes = leitura.secoes();
    if (leitura.imagensAlinhadas())
        FormatosExtras::alinharImagensAncoradas(documento);
    cursor.endEditBlock();
    if (temLayout)
        documento->setPageSize(tamanhoDaPagina);
    cursor.setPosition(fim.position());
    m_erro = leitura.erro();
    return m_erro.isEmpty();
}
