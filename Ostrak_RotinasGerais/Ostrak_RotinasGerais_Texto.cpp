#include "Ostrak_RotinasGerais_Texto.h"

#include <QStringList>

namespace {

bool brancoOuControle(QChar c)
{
    return c.unicode() <= ' ';
}

// Trim of blanks and control characters at both ends (QString::trimmed() keeps most control
// characters and removes Unicode spaces the program never trimmed).
QString aparaExtremos(const QString &texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && brancoOuControle(texto[inicio]))
        ++inicio;
    while (fim > inicio && brancoOuControle(texto[fim - 1]))
        --fim;
    return texto.mid(inicio, fim - inicio);
}

// Plain upper-casing: only "a" to "z"; accented letters are the callers' own business.
QString maiusculasSimples(const QString &texto)
{
    QString resultado = texto;
    for (QChar &c : resultado)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - ('a' - 'A'));
    return resultado;
}

QChar semAcento(QChar c)
{
    switch (c.unicode()) {
    case u'á':
    case u'à':
    case u'â':
    case u'ä':
    case u'ã':
        return QLatin1Char('a');
    case u'é':
    case u'ê':
    case u'è':
        return QLatin1Char('e');
    case u'í':
    case u'ì':
    case u'î':
    case u'ï':
        return QLatin1Char('i');
    case u'ö':
    case u'ó':
    case u'õ':
    case u'ô':
    case u'ò':
        return QLatin1Char('o');
    case u'ú':
        return QLatin1Char('u');
    case u'ç':
        return QLatin1Char('c');
    case u'ñ':
        return QLatin1Char('n');
    case u'Á':
    case u'À':
    case u'Â':
    case u'Ã':
        return QLatin1Char('A');
    case u'É':
    case u'Ê':
    case u'È':
        return QLatin1Char('E');
    case u'Í':
    case u'Ï':
    case u'Ì':
    case u'Î':
        return QLatin1Char('I');
    case u'Ó':
    case u'Õ':
    case u'Ô':
    case u'Ò':
        return QLatin1Char('O');
    case u'Ú':
        return QLatin1Char('U');
    case u'Ç':
        return QLatin1Char('C');
    case u'Ñ':
        return QLatin1Char('N');
    default:
        return c;
    }
}

bool proibidoEmNomeDeArquivo(QChar c)
{
    switch (c.unicode()) {
    case u'\\':
    case u'/':
    case u':':
    case u'*':
    case u'?':
    case u'"':
    case u'<':
    case u'>':
    case u'|':
        return true;
    default:
        return false;
    }
}

// The last two steps of both file-name routines: forbidden characters out, blanks to "_".
QString finalizaNomeDeArquivo(const QString &texto, bool trocarEspacos)
{
    QString resultado;
    resultado.reserve(texto.size());
    for (QChar c : texto) {
        if (proibidoEmNomeDeArquivo(c))
            continue;
        resultado += (trocarEspacos && c == QLatin1Char(' ')) ? QLatin1Char('_') : c;
    }
    return resultado;
}

bool separadorDeItens(QChar c)
{
    return c == QLatin1Char('&') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// Items of an "&" list: a line break also ends an item, blanks at the start of an item are
// dropped and empty items skipped. An item that opens with a quote keeps "&" up to the matching
// quote (quotes stay in the item); a quote with no partner is an ordinary character, so an
// apostrophe cannot swallow the items after it.
QStringList itensDaLista(const QString &texto)
{
    QStringList itens;
    const qsizetype n = texto.size();
    qsizetype p = 0;
    while (p < n) {
        while (p < n && (texto[p] == QLatin1Char(' ') || texto[p] == QLatin1Char('\t')))
            ++p;
        const qsizetype inicio = p;
        if (p < n && (texto[p] == QLatin1Char('"') || texto[p] == QLatin1Char('\''))) {
            const qsizetype fecha = texto.indexOf(texto[p], p + 1);
            if (fecha > p)
                p = fecha + 1;
        }
        while (p < n && !separadorDeItens(texto[p]))
            ++p;
        if (p > inicio)
            itens.append(texto.mid(inicio, p - inicio));
        ++p; // the separator
    }
    return itens;
}

// Transforms the first conclusion between Abre and Fecha and drops both markers. The closing
// marker is looked for after the opening one, so a stray closing marker earlier in the report
// does not leave the conclusion with its markers showing.
QString transformaAConclusao(const QString &texto, QLatin1String abre, QLatin1String fecha, const std::function<QString(QStringView)> &transformar)
{
    const qsizetype p1 = texto.indexOf(abre);
    if (p1 < 0)
        return texto;
    const qsizetype inicio = p1 + abre.size();
    const qsizetype p2 = texto.indexOf(fecha, inicio);
    if (p2 < 0)
        return texto;
    // Only this region is replaced: an empty second region elsewhere must not receive a copy.
    return texto.left(p1) + transformar(QStringView(texto).mid(inicio, p2 - inicio)) + texto.mid(p2 + fecha.size());
}

} // namespace

QString Preenche_Frase(const QString &Template, const QString &P1, const QString &P2, const QString &P3, const QString &P4, const QString &P5,
                       const QString &P6, const QString &P7)
{
    const QString *valores[] = {&P1, &P2, &P3, &P4, &P5, &P6, &P7};
    QString resultado = Template;
    for (int i = 0; i < 7; ++i) {
        const QString marcador = QLatin1Char('%') + QString::number(i + 1);
        resultado.replace(marcador, *valores[i], Qt::CaseSensitive);
    }
    return resultado;
}

QString Remove_Ponto_do_Final(const QString &Text)
{
    if (Text.endsWith(QLatin1Char('.')))
        return Text.left(Text.size() - 1);
    return Text;
}

QString Gerencia_Separadores_de_Uma_Frase(const QString &Text, int Count)
{
    QString resultado = Text;
    const qsizetype primeiro = resultado.indexOf(QLatin1Char('&'));
    if (primeiro >= 0)
        resultado.remove(primeiro, 1);
    if (Count <= 1)
        return resultado;
    // With no "&" left the " e" goes to the start, as the generators have always had it.
    const qsizetype ultimo = resultado.lastIndexOf(QLatin1Char('&'));
    if (ultimo >= 0)
        resultado.replace(ultimo, 1, QStringLiteral(" e"));
    else
        resultado.prepend(QStringLiteral(" e"));
    resultado.replace(QLatin1Char('&'), QLatin1Char(','));
    return resultado;
}

QString GerenciaLesoesFocaisSimilares(const QString &Descricoes, const QString &Tipos)
{
    const QStringList descricoes = itensDaLista(Descricoes);
    const QStringList tipos = itensDaLista(Tipos);
    // Only paired items count: extra descriptions are left out, and an extra kind with no
    // description would only print an empty group.
    const qsizetype pares = qMin(descricoes.size(), tipos.size());

    QStringList distintos;
    for (qsizetype i = 0; i < pares; ++i) {
        bool novo = true;
        for (const QString &tipo : std::as_const(distintos))
            if (tipo.compare(tipos[i], Qt::CaseInsensitive) == 0) {
                novo = false;
                break;
            }
        if (novo)
            distintos.append(tipos[i]);
    }

    QString resultado;
    for (const QString &tipo : std::as_const(distintos)) {
        // Matched the same way as the kinds were told apart, so a description whose kind differs
        // only in letter case joins its group instead of vanishing from the report.
        QString grupo;
        int quantidade = 0;
        for (qsizetype i = 0; i < pares; ++i)
            if (tipos[i].compare(tipo, Qt::CaseInsensitive) == 0) {
                grupo += QStringLiteral("& ") + descricoes[i];
                ++quantidade;
            }
        resultado += QStringLiteral("& ") + tipo + QStringLiteral(" (") + Gerencia_Separadores_de_Uma_Frase(grupo, quantidade) + QLatin1Char(')');
    }
    return Gerencia_Separadores_de_Uma_Frase(resultado, int(distintos.size()));
}

QString NumeroPorExtenso(int N)
{
    // clang-format off
    static const char16_t *const palavras[] = {u"zero", u"um",   u"dois", u"três", u"quatro", u"cinco",
                                               u"seis", u"sete", u"oito", u"nove", u"dez"};
    // clang-format on
    if (N < 0 || N > 10)
        return QString();
    return QString::fromUtf16(palavras[N]);
}

QString Capitalize(const QString &Text)
{
    QString resultado = aparaExtremos(Text);
    if (!resultado.isEmpty() && resultado[0] >= QLatin1Char('a') && resultado[0] <= QLatin1Char('z'))
        resultado[0] = QChar(resultado[0].unicode() - ('a' - 'A'));
    return resultado;
}

QString UpperCase_com_Suporte_a_Acentos(const QString &Text)
{
    QString resultado = maiusculasSimples(Text);
    for (QChar &c : resultado) {
        switch (c.unicode()) {
        case u'á':
            c = u'Á';
            break;
        case u'à':
            c = u'À';
            break;
        case u'â':
            c = u'Â';
            break;
        case u'ã':
            c = u'Ã';
            break;
        case u'é':
            c = u'É';
            break;
        case u'ê':
            c = u'Ê';
            break;
        case u'í':
            c = u'Í';
            break;
        case u'ó':
            c = u'Ó';
            break;
        case u'õ':
            c = u'Õ';
            break;
        case u'ô':
            c = u'Ô';
            break;
        case u'ú':
            c = u'Ú';
            break;
        case u'ç':
            c = u'Ç';
            break;
        default:
            break;
        }
    }
    return resultado;
}

QString Transforma_as_Conclusoes(const QString &Text, const std::function<QString(QStringView)> &transformar)
{
    const QString primeira = transformaAConclusao(Text, QLatin1String("$*"), QLatin1String("*$"), transformar);
    return transformaAConclusao(primeira, QLatin1String("&*"), QLatin1String("*&"), transformar);
}

QString Uppercase_da_Conclusao_Inteira(const QString &Text)
{
    return Transforma_as_Conclusoes(Text, [](QStringView t) { return UpperCase_com_Suporte_a_Acentos(t.toString()); });
}

QString RemoveCaracteresAcentuados(const QString &Text)
{
    QString resultado = Text;
    for (QChar &c : resultado)
        c = semAcento(c);
    return resultado;
}

QString UpperCase_Compativel_com_Nome_de_Arquivo(const QString &Text, bool TrocarEspacos)
{
    const QString texto = RemoveCaracteresAcentuados(aparaExtremos(maiusculasSimples(Text)));
    return finalizaNomeDeArquivo(texto, TrocarEspacos);
}

QString Compatibilizar_com_Nome_de_Arquivo(const QString &Text, bool TrocarEspacos)
{
    const QString texto = aparaExtremos(RemoveCaracteresAcentuados(Text));
    return finalizaNomeDeArquivo(texto, TrocarEspacos);
}

bool IgualSemCaixaAscii(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= u'A' && x <= u'Z')
            x = char16_t(x + 32);
        if (y >= u'A' && y <= u'Z')
            y = char16_t(y + 32);
        if (x != y)
            return false;
    }
    return true;
}
