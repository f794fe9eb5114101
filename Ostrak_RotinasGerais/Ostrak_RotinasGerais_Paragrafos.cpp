/*
 * Splits delimited lists and uses them to locate and validate paragraph orders, checks and reads
 * numbers typed with either decimal separator, shows two kinds of message box, and builds RTF
 * table rows. The order routines split on "*" in non-strict mode, so a name containing blanks must
 * be in double quotes there. The boxes go through Dialogos::mostrar, and the RTF routines only
 * join text.
 */
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include "Dialogos.h"
#include "Excecoes.h"

#include <algorithm>

namespace {

// clang-format off
bool branco(QChar c) { return c.unicode() >= 1 && c.unicode() <= ' '; }

// Number of paragraph slots of a report.
constexpr int kSlots = 31;
// clang-format on

} // namespace

// Clears Strings before reading Text, so Text must not be an element of that list. Without
// StrictDelimiter, "A*B C**D" gives A, B, C, an empty item and D.
void Divide_String(QChar Delimiter, const QString &Text, QStringList &Strings, bool StrictDelimiter)
{
    Strings.clear();
    const QChar aspas = QLatin1Char('"');
    const int n = Text.size();
    int p = 0;
    // Gives NUL past the end, so the code can look one character ahead without a range check.
    auto em = [&](int i) { return i < n ? Text[i] : QChar(0); };
    if (!StrictDelimiter)
        while (p < n && branco(Text[p]))
            ++p;
    // A NUL where an item would start ends the split; branco does not count it as a blank.
    while (p < n && em(p) != QChar(0)) {
        QString item;
        if (em(p) == aspas) {
            // A quoted item: doubled quotes stand for one; it ends at the closing quote.
            ++p;
            while (p < n) {
                if (Text[p] == aspas) {
                    if (em(p + 1) == aspas) {
                        item += aspas;
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += Text[p++];
            }
        } else {
            const int inicio = p;
            while (p < n && (StrictDelimiter || Text[p].unicode() > ' ') && Text[p] != Delimiter)
                ++p;
            item = Text.mid(inicio, p - inicio);
        }
        Strings.append(item);
        if (!StrictDelimiter)
            while (p < n && branco(Text[p]))
                ++p;
        if (em(p) == Delimiter) {
            // A delimiter at the very end stands for one more, empty item: "A*" gives "A" and "".
            // The outer loop would stop before adding it.
            if (p + 1 >= n)
                Strings.append(QString());
            // Steps over the delimiter once and, unless strict, over the blanks behind it.
            do {
                ++p;
            } while (!StrictDelimiter && p < n && branco(Text[p]));
        }
    }
}

int Ordem_do_Paragrafo(const QString &Name, const QString &Order)
{
    QStringList itens;
    Divide_String(QLatin1Char('*'), Order, itens, false);
    if (itens.isEmpty())
        return 0;
    int i = 0;
    // Stops at the last item without comparing it, which is how an absent name gets the last
    // position: in "A*B*C" both "C" and "X" give 2.
    while (i < itens.size() - 1 && itens[i] != Name)
        ++i;
    return std::min(i, kSlots - 1);
}

bool Ordem_de_Paragrafos_do_Laudo_eh_Valida(const QString &Order, const QString &DefaultOrder)
{
    QStringList a, b;
    Divide_String(QLatin1Char('*'), Order, a, false);
    Divide_String(QLatin1Char('*'), DefaultOrder, b, false);
    if (a.size() != b.size())
        return false;
    // Sorting both lists makes the order irrelevant, while the final comparison respects letter
    // case: "b*A" matches "A*b", but "B*A" does not.
    auto ordenar = [](QStringList &l) {
        std::stable_sort(l.begin(), l.end(), [](const QString &x, const QString &y) { return x.compare(y, Qt::CaseInsensitive) < 0; });
    };
    ordenar(a);
    ordenar(b);
    return a == b;
}

bool StringContemApenasNumeros(const QString &Text)
{
    // Needed because all_of is true for an empty range.
    if (Text.isEmpty())
        return false;
    return std::all_of(Text.begin(), Text.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// Tests characters, not the form of the number: "1.2.3" passes although StrToFloat_Universal
// throws on it, and "-5" is refused because of its sign.
bool StringRepresentaUmNumero(const QString &Text)
{
    int a = 0, z = Text.size();
    while (a < z && Text[a].unicode() <= ' ')
        ++a;
    while (z > a && Text[z - 1].unicode() <= ' ')
        --z;
    const QString t = Text.mid(a, z - a);
    if (t.isEmpty() || t == QLatin1String(".") || t == QLatin1String(","))
        return false;
    return std::all_of(t.begin(), t.end(),
                       [](QChar c) { return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char(','); });
}

double StrToFloat_Universal(const QString &Text)
{
    QString t = Text.left(255);
    // The later separator is taken as the decimal one and the other kind is removed as grouping:
    // "1.234,5" becomes "1234,5" and then "1234.5". A lone separator is therefore always decimal,
    // so "1.234" is read as 1.234, not 1234.
    const int ultimo = std::max(t.lastIndexOf(QLatin1Char('.')), t.lastIndexOf(QLatin1Char(',')));
    if (ultimo >= 0) {
        if (t[ultimo] == QLatin1Char('.')) {
            t.remove(QLatin1Char(','));
        } else {
            t.remove(QLatin1Char('.'));
            t.replace(QLatin1Char(','), QLatin1Char('.'));
        }
    }
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok); // C locale: independent of any language setting
    // Also reached for an empty text and for a repeated decimal separator such as "1,234,5". The
    // message quotes the whole text, although only its first 255 characters were read.
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(Text));
    return v;
}

int Exibir_Mensagem_Popup_mbYesNo(const QString &Message, const QString &Caption, BotaoPadrao DefaultButton)
{
    Dialogos::Mensagem m;
    m.tipo = Dialogos::Tipo::Confirmacao;
    m.titulo = Caption;
    m.texto = Message;
    m.botoes = {{.resultado = ID_SIM, .rotulo = QStringLiteral("Sim")}, {.resultado = ID_NAO, .rotulo = QStringLiteral("Não")}};
    m.padrao = DefaultButton == BotaoPadrao::Sim ? ID_SIM : ID_NAO;
    m.escape = ID_NAO;
    const int r = Dialogos::mostrar(m);
    // Any result other than "Sim" counts as "Não", so callers need to handle just two values.
    return r == ID_SIM ? ID_SIM : ID_NAO;
}

void Exibir_Mensagem_Popup_mbClose(const QString &Message, const QString &Caption)
{
    Dialogos::Mensagem m;
    m.tipo = Dialogos::Tipo::Informacao;
    m.titulo = Caption;
    m.texto = Message;
    m.botoes = {{.resultado = Dialogos::mrClose, .rotulo = QStringLiteral("Fechar")}};
    m.padrao = Dialogos::mrClose;
    m.escape = Dialogos::mrClose;
    Dialogos::mostrar(m);
}

bool Usuario_quer_Reinicializar_Formulario()
{
    // The message promises that ENTER means yes, so the default button must remain Sim.
    return Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Limpar os dados do formulário?\r\n(ENTER = sim / ESC = não)"), QStringLiteral("Velmora"),
                                         BotaoPadrao::Sim)
        == ID_SIM;
}

// The texts are inserted as they are, so the caller must already have escaped backslashes and
// braces for RTF. CellX1 and CellX2 are the right edges of the two cells, given as digits. Set
// PrimeiraLinha for the first row only: it writes the opening \tblstart# that
// Finaliza_Tabela_em_RTF closes.
QString Cria_Linha_de_Tabela_Sem_Bordas_com_2_Colunas_em_RTF(const QString &CellX1, const QString &CellX2, const QString &TextoEsquerda,
                                                             const QString &TextoDireita, bool PrimeiraLinha)
{
    QString r;
    if (PrimeiraLinha)
        r += QStringLiteral("\\par\\tblstart#");
    // The brace opened here is closed after \row, which keeps the row's formatting inside its own
    // group.
    r += QStringLiteral("{\\trowd\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\cellx") + CellX1 + QStringLiteral("\\cellx")
        + CellX2;
    r += QStringLiteral("\\pard\\intbl ");
    if (PrimeiraLinha)
        r += QStringLiteral("  ");
    r += TextoEsquerda + QStringLiteral("\\cell ") + TextoDireita + QStringLiteral("\\cell\\row} ");
    return r;
}

// Call once after the last row. Espacamento directly follows \sl and must be a number in text
// form; the final blank ends \cf2, so that text appended next is not read as part of it.
QString Finaliza_Tabela_em_RTF(const QString &Espacamento)
{
    return QStringLiteral("\\tblend#\\pard\\sl") + Espacamento + QStringLiteral("\\slmult0\\qj\\cf2 ");
}
