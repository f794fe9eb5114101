#include "RtfTokenizer.h"

#include <limits>

namespace {

bool ehLetra(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool ehDigito(QChar c)
{
    const char16_t u = c.unicode();
    return u >= '0' && u <= '9';
}

int valorHexa(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

RtfTokenizer::RtfTokenizer(QStringView texto)
    : m_texto(texto)
{
}

void RtfTokenizer::anotarErro(const QString &texto)
{
    // The position makes every text different; a kind of problem is kept once, at its first place.
    const QString tipo = texto.section(QStringLiteral(" na posição"), 0, 0);
    for (const QString &e : std::as_const(m_erros))
        if (e.startsWith(tipo))
            return;
    if (m_erros.size() < 20)
        m_erros << texto;
}

RtfTokenizer::Token RtfTokenizer::proximo()
{
    Token t;
    const qsizetype n = m_texto.size();

    if (m_binarioPendente >= 0) {
        const qsizetype quer = m_binarioPendente;
        m_binarioPendente = -1;
        const qsizetype tem = qMin(quer, n - m_pos);
        if (tem < quer)
            anotarErro(QStringLiteral("Dados binários cortados na posição %1.").arg(m_pos));
        t.tipo = Tipo::Binario;
        t.posicao = m_pos;
        t.texto = m_texto.mid(m_pos, tem);
        m_pos += tem;
        return t;
    }

    // Line breaks of the source are not part of the text.
    while (m_pos < n && (m_texto[m_pos] == u'\r' || m_texto[m_pos] == u'\n'))
        ++m_pos;
    t.posicao = m_pos;
    if (m_pos >= n)
        return t;

    const QChar c = m_texto[m_pos];
    if (c == u'{') {
        ++m_pos;
        t.tipo = Tipo::AbreGrupo;
        return t;
    }
    if (c == u'}') {
        ++m_pos;
        t.tipo = Tipo::FechaGrupo;
        return t;
    }
    if (c == u'\\')
        return lerControle(m_pos);

    const qsizetype inicio = m_pos;
    while (m_pos < n) {
        const QChar d = m_texto[m_pos];
        if (d == u'{' || d == u'}' || d == u'\\' || d == u'\r' || d == u'\n')
            break;
        ++m_pos;
    }
    t.tipo = Tipo::Texto;
    t.texto = m_texto.mid(inicio, m_pos - inicio);
    return t;
}

RtfTokenizer::Token RtfTokenizer::lerControle(qsizetype inicio)
{
    Token t;
    t.posicao = inicio;
    const qsizetype n = m_texto.size();
    m_pos = inicio + 1;
    if (m_pos >= n) {
        anotarErro(QStringLiteral("Barra invertida no fim do texto."));
        t.tipo = Tipo::Fim;
        return t;
    }

    const QChar c = m_texto[m_pos];
    if (!ehLetra(c)) {
        ++m_pos;
        if (c == u'\'') {
            const int alto = m_pos < n ? valorHexa(m_texto[m_pos]) : -1;
            const int baixo = m_pos + 1 < n ? valorHexa(m_texto[m_pos + 1]) : -1;
            if (alto < 0 || baixo < 0) {
                anotarErro(QStringLiteral("Caractere \\'hh inválido na posição %1.").arg(inicio));
                // Skip what was meant as the two digits, as far as they are not RTF syntax.
                for (int i = 0; i < 2 && m_pos < n && valorHexa(m_texto[m_pos]) >= 0; ++i)
                    ++m_pos;
                t.tipo = Tipo::Simbolo;
                t.simbolo = QChar(u'\'');
                return t;
            }
            m_pos += 2;
            t.tipo = Tipo::Hexa;
            t.valor = alto * 16 + baixo;
            return t;
        }
        if (c == u'\r' || c == u'\n') {
            // A backslash before a line break is a paragraph mark.
            static const QString kPar = QStringLiteral("par");
            t.tipo = Tipo::Palavra;
            t.palavra = kPar;
            return t;
        }
        t.tipo = Tipo::Simbolo;
        t.simbolo = c;
        return t;
    }

    const qsizetype inicioPalavra = m_pos;
    while (m_pos < n && ehLetra(m_texto[m_pos]))
        ++m_pos;
    qsizetype letras = m_pos - inicioPalavra;
    if (letras > kMaxLetras) {
        anotarErro(QStringLiteral("Palavra de controle longa demais na posição %1.").arg(inicio));
        letras = kMaxLetras;
    }
    t.tipo = Tipo::Palavra;
    t.palavra = m_texto.mid(inicioPalavra, letras);

    bool negativo = false;
    if (m_pos + 1 < n && m_texto[m_pos] == u'-' && ehDigito(m_texto[m_pos + 1])) {
        negativo = true;
        ++m_pos;
    }
    if (m_pos < n && ehDigito(m_texto[m_pos])) {
        qint64 v = 0;
        int digitos = 0;
        while (m_pos < n && ehDigito(m_texto[m_pos])) {
            if (digitos < kMaxDigitos)
                v = v * 10 + (m_texto[m_pos].unicode() - '0');
            ++digitos;
            ++m_pos;
        }
        if (digitos > kMaxDigitos) {
            anotarErro(QStringLiteral("Número longo demais na posição %1.").arg(inicio));
            v = std::numeric_limits<qint64>::max(); // taken as the largest number there is
        }
        if (negativo)
            v = -v;
        t.temValor = true;
        t.valor = int(qBound(qint64(std::numeric_limits<int>::min()), v, qint64(std::numeric_limits<int>::max())));
    }
    if (m_pos < n && m_texto[m_pos] == u' ')
        ++m_pos;

    if (t.temValor && t.palavra.compare(QLatin1String("bin"), Qt::CaseInsensitive) == 0 && t.valor > 0)
        m_binarioPendente = t.valor;
    return t;
}
