// The text of a part: its paragraphs and tables in order, the runs of a paragraph with their
// fields, links and bookmarks; and the placing of the paragraphs read in a document.

#include "DocxLeitura.h"

#include "EspacamentoDeLinhas.h"
#include "FormatosExtras.h"
#include "PaginasDoDocumento.h"
#include "TextoOculto.h"

#include <QTextBlock>
#include <QTextDocument>

namespace DocxLeituraInterna {

void LeitorDeParte::ler()
{
    while (!m_x.atEnd()) {
        if (m_x.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView n = m_x.qualifiedName();
        if (n == u"w:body" || n == u"w:hdr" || n == u"w:ftr") {
            conteudo(itens, 0);
            break;
        }
    }
    if (m_x.hasError() && m_x.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        nota(QStringLiteral("XML danificado na linha %1: %2").arg(m_x.lineNumber()).arg(m_x.errorString()));
    else if (m_x.hasError())
        nota(QStringLiteral("XML cortado na linha %1").arg(m_x.lineNumber()));
}

bool LeitorDeParte::cabeParagrafo()
{
    if (!m_limites)
        return true;
    if (m_paragrafos >= LimitesDeLeitura::kParagrafos) {
        ++m_limites->paragrafos;
        m_x.skipCurrentElement();
        return false;
    }
    ++m_paragrafos;
    return true;
}

void LeitorDeParte::nota(const QString &texto)
{
    if (m_notas.size() < 50 && !m_notas.contains(texto))
        m_notas << texto;
}

void LeitorDeParte::conteudo(QList<Item> &destino, int profundidade)
{
    while (m_x.readNextStartElement()) {
        const QStringView n = m_x.qualifiedName();
        if (n == u"w:p") {
            if (cabeParagrafo())
                paragrafo(destino, profundidade);
        } else if (n == u"w:tbl") {
            if (profundidade >= DocxReader::kMaxTabelasAninhadas) {
                nota(QStringLiteral("tabelas aninhadas fundo demais"));
                m_x.skipCurrentElement();
                continue;
            }
            Item item;
            item.tabela = std::make_shared<Tabela>();
            tabela(*item.tabela, profundidade + 1);
            destino.append(std::move(item));
        } else if (n == u"w:sectPr") {
            secao();
        } else if (n == u"w:bookmarkStart" || n == u"w:bookmarkEnd") {
            marcador(n == u"w:bookmarkStart", m_x.attributes());
            m_x.skipCurrentElement();
        } else if ((n == u"w:sdt" || n == u"w:sdtContent" || n == u"w:customXml" || n == u"w:ins") && profundidade < DocxReader::kMaxProfundidade) {
            conteudo(destino, profundidade + 1);
        } else {
            m_x.skipCurrentElement();
        }
    }
}

void LeitorDeParte::acrescentar(Paragrafo &p, const QString &texto, const QTextCharFormat &f)
{
    if (texto.isEmpty() || (m_naResposta && m_respostaRepetida))
        return;
    const bool oculto = f.property(TextoOculto::kPropriedadeTexto).toBool();
    if (!m_pontosPendentes.isEmpty() && !oculto) {
        // The first character carries the bookmarks of the point before it.
        const qsizetype n = texto.size() > 1 && texto.front().isHighSurrogate() ? 2 : 1;
        QTextCharFormat ponto = f;
        ponto.setProperty(RtfComum::kPropriedadeMarcadoresPontuais, std::exchange(m_pontosPendentes, {}));
        acrescentar(p, texto.left(n), ponto);
        acrescentar(p, texto.mid(n), f);
        return;
    }
    QTextCharFormat formato = f;
    if (!oculto)
        m_marcadoresSemTexto.clear();
    if (!m_marcadores.isEmpty() || formato.hasProperty(RtfComum::kPropriedadeMarcadoresPontuais))
        // text inside bookmarks carries their names
        formato.setAnchorNames(m_marcadores.values() + RtfComum::marcadoresPontuais(formato));
    if (!m_campo.isEmpty() && m_naResposta) {
        const QString palavra = m_campo.trimmed().section(u' ', 0, 0).toUpper();
        if (palavra == u"PAGE" || palavra == u"NUMPAGES") {
            formato.setProperty(RtfComum::kPropriedadeCampo, palavra);
        } else if (palavra == u"HYPERLINK") {
            QString endereco = m_campo.trimmed().mid(9).trimmed();
            if (endereco.startsWith(u'"'))
                endereco = endereco.mid(1).section(u'"', 0, 0);
            if (!endereco.isEmpty()) {
                formato.setAnchor(true);
                formato.setAnchorHref(endereco);
            }
        }
    }
    if (formato.property(TextoOculto::kPropriedadeTexto).toBool()) {
        formato.clearProperty(TextoOculto::kPropriedadeTexto);
        if (!p.trechos.isEmpty() && p.trechos.back().tipo == Trecho::Oculto)
            p.trechos.back().texto += texto;
        else
            p.trechos.append({Trecho::Oculto, texto, formato});
        return;
    }
    if (!p.trechos.isEmpty() && p.trechos.back().tipo == Trecho::Texto && p.trechos.back().formato == formato)
        p.trechos.back().texto += texto;
    else
        p.trechos.append({Trecho::Texto, texto, formato});
}

void LeitorDeParte::marcador(bool inicio, const QXmlStreamAttributes &a)
{
    const QString id = a.value(QLatin1String("w:id")).toString();
    if (!inicio) {
        const QString nome = m_marcadores.take(id);
        if (m_marcadoresSemTexto.remove(id) && !nome.isEmpty() && !m_pontosPendentes.contains(nome)
            && m_pontosPendentes.size() < kMaxMarcadoresAbertos)
            m_pontosPendentes.append(nome);
        return;
    }
    const QString nome = a.value(QLatin1String("w:name")).toString();
    if (!nome.isEmpty() && nome != u"_GoBack" && m_marcadores.size() < kMaxMarcadoresAbertos) {
        m_marcadores.insert(id, nome);
        m_marcadoresSemTexto.insert(id);
    }
}

void LeitorDeParte::anotar(unsigned tipos)
{
    if (m_limites)
        m_limites->naoMantidos |= tipos;
}

void LeitorDeParte::execucao(QList<Item> &destino, Paragrafo &p, const QTextCharFormat &base)
{
    QTextCharFormat f = base;
    while (m_x.readNextStartElement()) {
        const QStringView n = m_x.qualifiedName();
        const auto a = m_x.attributes();
        if (n == u"w:rPr") {
            caracteres(f);
            continue;
        }
        if (n == u"w:t") {
            const QString texto = m_x.readElementText(QXmlStreamReader::IncludeChildElements);
            if (f.hasProperty(QTextFormat::FontFamilies) && RtfComum::ehFonteDeSimbolos(f.fontFamilies().toStringList().value(0))) {
                // Text in the Symbol font (as LibreOffice writes a symbol) is read as the
                // characters it draws, in the font around it.
                QTextCharFormat semFonte = f;
                semFonte.clearProperty(QTextFormat::FontFamilies);
                acrescentar(p, RtfComum::textoDeSymbol(texto), semFonte);
            } else {
                acrescentar(p, texto, f);
            }
            continue;
        }
        if (n == u"w:instrText") {
            if (m_campoAberto && m_campo.size() < 4096)
                m_campo += m_x.readElementText(QXmlStreamReader::IncludeChildElements);
            else
                m_x.skipCurrentElement();
            continue;
        }
        if (n == u"w:footnoteReference" || n == u"w:endnoteReference") {
            const TipoDeNota &tipo = n == u"w:footnoteReference" ? kNotasDeRodape : kNotasDeFim;
            marcaDeNota(p, f, QLatin1String(tipo.prefixo) + a.value(QLatin1String("w:id")).toString());
        } else if (n == u"w:footnoteRef" || n == u"w:endnoteRef") {
            marcaDeNota(p, f, QString());
        } else if (n == u"w:tab") {
            acrescentar(p, QStringLiteral("\t"), f);
        } else if (n == u"w:br" || n == u"w:cr") {
            if (a.value(QLatin1String("w:type")) == u"page" && m_limites && m_paragrafos >= LimitesDeLeitura::kParagrafos) {
                ++m_limites->paragrafos; // the paragraph it would start is past the limit
            } else if (a.value(QLatin1String("w:type")) == u"page") {
                quebraDePagina(destino, p);
            } else {
                acrescentar(p, QString(QChar::LineSeparator), f);
            }
        } else if (n == u"w:sym") {
            // A character of a font of symbols (Word's Insert > Symbol), its code in hexadecimal.
            bool ok = false;
            const int codigo = a.value(QLatin1String("w:char")).toInt(&ok, 16);
            if (ok)
                acrescentar(p, RtfComum::caractereDeFonte(a.value(QLatin1String("w:font")).toString(), codigo), f);
        } else if (n == u"w:noBreakHyphen") {
            acrescentar(p, QString(QChar(0x2011)), f);
        } else if (n == u"w:softHyphen") {
            acrescentar(p, QString(QChar(0x00AD)), f);
        } else if (n == u"w:fldChar") {
            caractereDeCampo(p, f, a);
        } else if (n == u"w:drawing" || n == u"w:pict" || n == u"w:object") {
            anotar(desenho(p));
            continue;
        } else if (n == u"w:commentReference") {
            anotar(OmissoesDaLeitura::Comentarios);

        } else if (n == u"mc:AlternateContent") {
            alternativas(p);
            continue;
        }
        m_x.skipCurrentElement();
    }
}

void LeitorDeParte::quebraDePagina(QList<Item> &destino, Paragrafo &p)
{
    ++m_paragrafos;
    aplicarEstilo(p);
    Paragrafo seguinte;
    seguinte.estilo = p.estilo;
    seguinte.bloco = p.bloco;
    seguinte.bloco.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    seguinte.caracteres = p.caracteres;
    // The section ends with the paragraph's last part.
    std::swap(seguinte.fimDeSecao, p.fimDeSecao);
    std::swap(seguinte.secaoSeguinte, p.secaoSeguinte);
    std::swap(seguinte.secao, p.secao);
    destino.append({std::move(p), nullptr});
    p = std::move(seguinte);
}

void LeitorDeParte::caractereDeCampo(Paragrafo &p, const QTextCharFormat &f, const QXmlStreamAttributes &a)
{
    const QStringView tipo = a.value(QLatin1String("w:fldCharType"));
    // A SYMBOL field is its character, whatever result the writer kept.
    const QString simbolo = tipo == u"begin" ? QString() : RtfComum::caractereDoCampoSymbol(m_campo);
    if (tipo == u"begin") {
        m_campo.clear();
        m_campoAberto = true;
        m_naResposta = false;
        m_respostaRepetida = false;
    } else if (tipo == u"separate") {
        if (m_campoAberto)
            acrescentar(p, simbolo, f);
        m_campoAberto = false;
        m_naResposta = true;
        m_respostaRepetida = !simbolo.isEmpty();
    } else if (tipo == u"end") {
        if (m_campoAberto)
            acrescentar(p, simbolo, f);
        m_campo.clear();
        m_campoAberto = false;
        m_naResposta = false;
        m_respostaRepetida = false;
    }
}

void LeitorDeParte::conteudoDoParagrafo(QList<Item> &destino, Paragrafo &p, const QTextCharFormat &base, int profundidade)
{
    while (m_x.readNextStartElement()) {
        const QStringView n = m_x.qualifiedName();
        const auto a = m_x.attributes();
        if (n == u"w:pPr") {
            propsParagrafo(p);
        } else if (n == u"w:r") {
            execucao(destino, p, base);
        } else if (n == u"w:hyperlink") {
            QTextCharFormat link = base;
            const auto rel = m_relacoes.constFind(a.value(QLatin1String("r:id")).toString());
            QString endereco = rel != m_relacoes.constEnd() ? rel->alvo : QString();
            // A link to a bookmark of the document itself (w:anchor): "#" and its name.
            if (const QString marcador = a.value(QLatin1String("w:anchor")).toString(); endereco.isEmpty() && !marcador.isEmpty())
                endereco = u'#' + marcador;
            if (!endereco.isEmpty()) {
                link.setAnchor(true);
                link.setAnchorHref(endereco);
            }
            if (profundidade < DocxReader::kMaxProfundidade)
                conteudoDoParagrafo(destino, p, link, profundidade + 1);
            else
                m_x.skipCurrentElement();
        } else if (n == u"w:fldSimple" && !RtfComum::caractereDoCampoSymbol(a.value(QLatin1String("w:instr"))).isEmpty()) {
            acrescentar(p, RtfComum::caractereDoCampoSymbol(a.value(QLatin1String("w:instr"))), base);
            m_x.skipCurrentElement();
        } else if (n == u"w:fldSimple") {
            const QString anterior = m_campo;
            const bool resposta = m_naResposta;
            m_campo = a.value(QLatin1String("w:instr")).toString();
            m_naResposta = true;
            if (profundidade < DocxReader::kMaxProfundidade)
                conteudoDoParagrafo(destino, p, base, profundidade + 1);
            else
                m_x.skipCurrentElement();
            m_campo = anterior;
            m_naResposta = resposta;
        } else if ((n == u"w:ins" || n == u"w:smartTag" || n == u"w:customXml" || n == u"w:sdt" || n == u"w:sdtContent" || n == u"w:bdo"
                    || n == u"w:dir")
                   && profundidade < DocxReader::kMaxProfundidade) {
            conteudoDoParagrafo(destino, p, base, profundidade + 1);
        } else if (n == u"w:del" || n == u"w:moveFrom") {
            // Text deleted with changes tracked: the document opens as if they were accepted.
            anotar(OmissoesDaLeitura::Revisoes);
            m_x.skipCurrentElement();
        } else if (n == u"m:oMath" || n == u"m:oMathPara") {
            // An equation: left out, and named to the physician.
            anotar(OmissoesDaLeitura::Equacoes);
            m_x.skipCurrentElement();
        } else if (n == u"w:bookmarkStart" || n == u"w:bookmarkEnd") {
            marcador(n == u"w:bookmarkStart", a);
            m_x.skipCurrentElement();
        } else {
            m_x.skipCurrentElement(); // comments' ranges, properties of content controls
        }
    }
}

void LeitorDeParte::paragrafo(QList<Item> &destino, int profundidade)
{
    Paragrafo p;
    conteudoDoParagrafo(destino, p, QTextCharFormat(), profundidade);
    aplicarEstilo(p);
    const auto ativa = [&](int lado) { return p.bordas.lados[lado].ativa(); };
    if (ativa(FormatosExtras::Baixo) && !ativa(FormatosExtras::Cima) && !ativa(FormatosExtras::Esquerda) && !ativa(FormatosExtras::Direita)
        && p.trechos.isEmpty()) {
        // An empty paragraph with a bottom border alone is a horizontal line.
        const QColor c = p.bordas.lados[FormatosExtras::Baixo].cor;
        QTextCharFormat linha;
        linha.setForeground(c.isValid() ? c : QColor(128, 128, 128));
        p.trechos.append({Trecho::Linha, QString(), linha});
    } else {
        FormatosExtras::definirBordas(p.bloco, p.bordas);
    }
    destino.append({std::move(p), nullptr});
}

// ---------------------------------------------------------------------------------------------
// Placing the items in a document.

Montagem Montagem::noFim(QTextDocument *doc, const Numeracoes &listas)
{
    Montagem m(doc, listas);
    m.m_cursor.movePosition(QTextCursor::End);
    m.m_primeiro = doc->isEmpty();
    return m;
}

void Montagem::colocar(const QList<Item> &itens)
{
    for (const Item &i : itens) {
        if (i.tabela)
            tabela(*i.tabela);
        else
            paragrafo(i.paragrafo);
    }
}

QTextBlockFormat Montagem::paraOLayout(const QTextDocument *doc, const QTextBlockFormat &bloco, const Paragrafo &p)
{
    const QTextCharFormat *principal = &p.caracteres;
    qsizetype maior = 0;
    for (const Trecho &t : p.trechos)
        if (t.tipo == Trecho::Texto && t.texto.size() > maior) {
            maior = t.texto.size();
            principal = &t.formato;
        }
    // A line of objects alone (pictures, hidden tags, a horizontal line) is as tall as they are.
    if (maior == 0 && !p.trechos.isEmpty())
        return EspacamentoDeLinhas::semAjuste(bloco);
    return EspacamentoDeLinhas::ajustado(bloco, principal->font().resolve(doc->defaultFont()));
}

const Numeracao *Montagem::numeracaoDaLista(const Paragrafo &p) const
{
    const auto numeracao = m_listas.constFind(p.numId);
    const bool naLista = p.numId > 0 && numeracao != m_listas.constEnd() && !numeracao->niveis.value(p.nivel).semNumero();
    return naLista ? &*numeracao : nullptr;
}

QTextBlockFormat Montagem::formatoDoItem(const Paragrafo &p, const Numeracao *numeracao)
{
    QTextBlockFormat bloco = p.bloco;
    if (numeracao) {
        // A list item's indent is its level's and its own beside it: what the paragraph gives
        // itself beyond its level's (its style's gives way to the level's). Its first line is its
        // level's, the label hanging.
        const std::optional<int> doNivel = numeracao->niveis.value(p.nivel).esquerda;
        const int proprio = p.esquerdaPropria ? *p.esquerdaPropria - doNivel.value_or(FormatosExtras::recuoDoNivel(p.nivel + 1)) : 0;
        if (proprio)
            bloco.setLeftMargin(px(proprio));
        else
            bloco.clearProperty(QTextFormat::BlockLeftMargin);
        bloco.clearProperty(QTextFormat::TextIndent);
    }
    // The tab stops, read from the page's margin, as the layout measures them: from the indent.
    FormatosExtras::tabulacoesParaOLayout(bloco, bloco.leftMargin());
    return bloco;
}

void Montagem::paragrafo(const Paragrafo &p)
{
    const Numeracao *numeracao = numeracaoDaLista(p);
    QTextBlockFormat bloco = formatoDoItem(p, numeracao);
    // Widow and orphan control as the paragraph, its style or the defaults say, else on, as
    // LibreOffice and Word lay out a paragraph that says nothing of it.
    constexpr int kViuvas = PaginasDoDocumento::kPropriedadeControleDeViuvas;
    if (bloco.boolProperty(kViuvas) || !bloco.hasProperty(kViuvas))
        bloco.setProperty(kViuvas, true);
    else
        bloco.clearProperty(kViuvas);
    bloco = paraOLayout(m_cursor.document(), bloco, p);
    if (m_primeiro || m_aposTabela) {
        // The first paragraph, and the one right after a table, use the paragraph already there.
        m_cursor.setBlockFormat(bloco);
        FormatosExtras::definirMarcaDoParagrafo(m_cursor, p.caracteres);
        m_primeiro = false;
        m_aposTabela = false;
    } else {
        m_cursor.insertBlock(bloco, p.caracteres);
    }
    inserirTrechos(m_cursor, p.trechos);
    if (numeracao)
        colocarNaLista(m_cursor, *numeracao, p);
    if (p.secao == 0)
        fimDaPrimeiraSecao = m_cursor.block().position();
    if (p.secao >= 0) {
        if (fimDasSecoes.size() <= p.secao)
            fimDasSecoes.resize(p.secao + 1, -1);
        fimDasSecoes[p.secao] = m_cursor.block().position();
    }
}

} // namespace DocxLeituraInterna
