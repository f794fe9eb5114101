#include "TabelaRTF.h"

#include "Comum/RelatorioRTF.h"
#include "Excecoes.h"

namespace {

const QString kBordasDaLinha =
    QStringLiteral("\\trbrdrl\\brdrs\\brdrw10 \\trbrdrt\\brdrs\\brdrw10 \\trbrdrr\\brdrs\\brdrw10 \\trbrdrb\\brdrs\\brdrw10 ");
const QString kBordasDaCelula =
    QStringLiteral("\\clbrdrl\\brdrw10\\brdrs\\clbrdrt\\brdrw10\\brdrs\\clbrdrr\\brdrw10\\brdrs\\clbrdrb\\brdrw10\\brdrs ");

} // namespace

CelulaRTF CelulaRTF::texto(const QString &texto)
{
    return {Escapa_Texto_para_RTF(texto)};
}

CelulaRTF CelulaRTF::negrito(const QString &texto)
{
    return {QStringLiteral("\\b ") + Escapa_Texto_para_RTF(texto) + QStringLiteral("\\b0 ")};
}

CelulaRTF CelulaRTF::frase(const QString &frase)
{
    // Control words and symbols ("\b", "\{", "\\") pass as they are; a bare brace becomes its
    // escape, and so does a backslash left alone at the end, which would join the "\cell" that
    // follows into "\\cell".
    QString r;
    r.reserve(frase.size());
    for (qsizetype i = 0; i < frase.size(); ++i) {
        const QChar c = frase.at(i);
        if (c == QLatin1Char('\\')) {
            if (i + 1 < frase.size()) {
                r += c;
                r += frase.at(++i);
            } else {
                r += QStringLiteral("\\'5c");
            }
        } else if (c == QLatin1Char('{')) {
            r += QStringLiteral("\\'7b");
        } else if (c == QLatin1Char('}')) {
            r += QStringLiteral("\\'7d");
        } else {
            r += c;
        }
    }
    return {r};
}

TTabelaRTF::TTabelaRTF(const QList<int> &limitesDasCelulas, Bordas bordas)
    : m_limites(limitesDasCelulas)
    , m_bordas(bordas)
{
    if (m_limites.isEmpty())
        throw EVelmora(QStringLiteral("Tabela do laudo sem células"));
    for (qsizetype i = 1; i < m_limites.size(); ++i)
        if (m_limites.at(i) <= m_limites.at(i - 1))
            throw EVelmora(QStringLiteral("Limites das células da tabela do laudo fora de ordem: %1 depois de %2")
                               .arg(m_limites.at(i))
                               .arg(m_limites.at(i - 1)));
}

TTabelaRTF &TTabelaRTF::recuo(int twips)
{
    m_recuo = twips;
    return *this;
}

TTabelaRTF &TTabelaRTF::espacamento(int twips)
{
    m_espacamento = twips;
    return *this;
}

TTabelaRTF &TTabelaRTF::linha(const QList<CelulaRTF> &celulas)
{
    if (celulas.size() > m_limites.size())
        throw EVelmora(QStringLiteral("Linha da tabela do laudo com %1 células para %2 colunas").arg(celulas.size()).arg(m_limites.size()));
    QList<CelulaRTF> l = celulas;
    while (l.size() < m_limites.size())
        l.append(CelulaRTF{});
    m_linhas.append(std::move(l));
    return *this;
}

TTabelaRTF &TTabelaRTF::linha(const QStringList &textos)
{
    QList<CelulaRTF> celulas;
    for (const QString &t : textos)
        celulas.append(CelulaRTF::texto(t));
    return linha(celulas);
}

QString TTabelaRTF::definicaoDaLinha() const
{
    const bool bordas = m_bordas == Bordas::Com;
    const QString e = QString::number(m_espacamento);
    QString r = QStringLiteral("\\trowd\\trgaph") + e + QStringLiteral("\\trleft") + QString::number(m_recuo);
    if (bordas)
        r += kBordasDaLinha;
    r += QStringLiteral("\\trpaddl") + e + QStringLiteral("\\trpaddr") + e + QStringLiteral("\\trpaddfl3\\trpaddfr3");
    for (const int limite : m_limites) {
        if (bordas)
            r += kBordasDaCelula;
        r += QStringLiteral("\\cellx") + QString::number(limite);
    }
    return r;
}

QString TTabelaRTF::rtf() const
{
    if (m_linhas.isEmpty())
        return {};
    const QString definicao = definicaoDaLinha();
    QString r;
    for (const QList<CelulaRTF> &l : m_linhas) {
        r += QLatin1Char('{') + definicao + QStringLiteral("\\pard\\intbl ");
        for (qsizetype i = 0; i < l.size(); ++i)
            r += l.at(i).rtf + (i + 1 < l.size() ? QStringLiteral("\\cell ") : QStringLiteral("\\cell"));
        r += QStringLiteral("\\row}");
    }
    return r + QStringLiteral("\\pard ");
}
