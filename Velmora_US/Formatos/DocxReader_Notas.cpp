// Footnotes and endnotes: the marks the text refers to them by, numbered in two sequences, and
// their text, placed after the body.

#include "DocxLeitura.h"

#include "DocxComum.h"

#include <QTextDocument>

#include <algorithm>

using namespace DocxComum;

namespace DocxLeituraInterna {

void LeitorDeParte::lerNotas(const QHash<QString, QString> &marcas, const TipoDeNota &tipo)
{
    while (m_x.readNextStartElement()) {
        if (m_x.qualifiedName() != QLatin1String(tipo.raiz)) {
            m_x.skipCurrentElement();
            continue;
        }
        while (m_x.readNextStartElement()) {
            const QString id = QLatin1String(tipo.prefixo) + m_x.attributes().value(QLatin1String("w:id")).toString();
            const QString marca = marcas.value(id);
            // Separators and notes no text refers to are no notes of the document.
            if (m_x.qualifiedName() != QLatin1String(tipo.elemento) || marca.isEmpty() || textosDasNotas.contains(id)) {
                m_x.skipCurrentElement();
                continue;
            }
            m_marcaDaNota = marca;
            conteudo(textosDasNotas[id], 0);
        }
        break;
    }
    m_marcaDaNota.clear();
    if (m_x.hasError())
        nota(QStringLiteral("%1 danificadas na linha %2: %3").arg(QString::fromUtf8(tipo.nome)).arg(m_x.lineNumber()).arg(m_x.errorString()));
}

void LeitorDeParte::marcaDeNota(Paragrafo &p, QTextCharFormat f, const QString &id)
{
    QString marca = m_marcaDaNota;
    if (!id.isEmpty()) {
        marca = marcasDasNotas.value(id);
        if (marca.isEmpty()) {
            if (notasReferidas.size() >= kMaxNotas) {
                nota(QStringLiteral("notas demais; as seguintes foram deixadas de fora"));
                return;
            }
            notasReferidas.append(id);
            marca = kNotasDeFim.deste(id) ? m_numeracaoDeFim.marca(++m_numeroDeFim) : m_numeracaoDeRodape.marca(++m_numeroDeRodape);
            marcasDasNotas.insert(id, marca);
        }
    }
    if (marca.isEmpty())
        return;
    if (f.verticalAlignment() == QTextCharFormat::AlignNormal)
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    acrescentar(p, marca, f);
}

std::pair<RtfComum::NumeracaoDeNotas, RtfComum::NumeracaoDeNotas> numeracoesDasNotas(const std::optional<QByteArray> &ajustes,
                                                                                     const QByteArray &corpo)
{
    std::pair r{RtfComum::numeracaoDasNotasDeRodape(), RtfComum::numeracaoDasNotasDeFim()};
    const auto ler = [&](QXmlStreamReader &x) {
        RtfComum::NumeracaoDeNotas *atual = nullptr;
        while (!x.atEnd()) {
            const auto t = x.readNext();
            const QStringView n = x.qualifiedName();
            if (t == QXmlStreamReader::EndElement && (n == u"w:footnotePr" || n == u"w:endnotePr"))
                atual = nullptr;
            if (t == QXmlStreamReader::EndElement && n == u"w:sectPr")
                break;
            if (t != QXmlStreamReader::StartElement)
                continue;
            const auto a = x.attributes();
            if (n == u"w:footnotePr") {
                atual = &r.first;
            } else if (n == u"w:endnotePr") {
                atual = &r.second;
            } else if (atual && n == u"w:numFmt") {
                const QStringView v = a.value(QLatin1String("w:val"));
                atual->simbolos = v == u"chicago";
                const QTextListFormat::Style estilo = estiloDeNumeracao(v.toString());
                if (!atual->simbolos && estilo != QTextListFormat::ListDisc && estilo != QTextListFormat::ListStyleUndefined)
                    atual->estilo = estilo;
            } else if (atual && n == u"w:numStart") {
                atual->inicio = qBound(0, inteiro(a, "w:val", 1), 32767);
            }
        }
    };
    if (ajustes) {
        QXmlStreamReader x(*ajustes);
        ler(x);
    }
    // The last section, which ends the body: its own XML, without the declarations of the names.
    if (const qsizetype secao = corpo.lastIndexOf("<w:sectPr"); secao >= 0) {
        QXmlStreamReader x(corpo.mid(secao));
        x.setNamespaceProcessing(false);
        ler(x);
    }
    return r;
}

void colocarNotas(Pacote &pacote, const QHash<QString, Relacao> &relacoes, const QStringList &referidas, const QHash<QString, QString> &marcas,
                  const Numeracoes &listas, QTextDocument *documento, ImagensDaLeitura &imagens, QStringList &notas, OmissoesDaLeitura &omissoes)
{
    // The footnotes follow the body and the endnotes the footnotes, each with its mark: their text
    // is kept where the page model has no place for notes.
    QHash<QString, QList<Item>> textos;
    for (const TipoDeNota *tipo : {&kNotasDeRodape, &kNotasDeFim}) {
        if (std::none_of(referidas.cbegin(), referidas.cend(), [&](const QString &chave) { return tipo->deste(chave); }))
            continue;
        QString alvo = QLatin1String(tipo->parte);
        for (const Relacao &r : relacoes)
            if (r.tipo == QLatin1String(tipo->relacao) && !r.externa)
                alvo = r.alvo;
        QString motivo;
        const std::optional<QByteArray> xml = pacote.ler(alvo, &motivo);
        if (!xml) {
            notas << QStringLiteral("%1 deixadas de fora: %2").arg(QString::fromUtf8(tipo->nome), motivo);
            continue;
        }
        const QString pasta = alvo.section(u'/', 0, -2) + u'/';
        QHash<QString, Relacao> relsDasNotas;
        if (const auto r = pacote.ler(pasta + QStringLiteral("_rels/") + alvo.section(u'/', -1) + QStringLiteral(".rels"), &motivo))
            relsDasNotas = lerRelacoes(*r, pasta);
        LeitorDeParte leitor(*xml, relsDasNotas, pacote, listas, documento, notas, imagens, &omissoes);
        leitor.lerNotas(marcas, *tipo);
        textos.insert(leitor.textosDasNotas);
    }
    QList<Item> itens;
    for (const TipoDeNota *tipo : {&kNotasDeRodape, &kNotasDeFim})
        for (const QString &id : referidas)
            if (tipo->deste(id))
                itens += textos.value(id);
    Montagem::noFim(documento, listas).colocar(itens);
}

} // namespace DocxLeituraInterna
