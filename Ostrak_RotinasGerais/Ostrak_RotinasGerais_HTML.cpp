/*
 * Builds the header-prefixed text for an HTML clipboard entry and turns accented letters and some
 * symbols into named entities. The two conversions are independent: one measures the text and
 * patches the length into its own header, the other looks each non-ASCII character up in a
 * constant table.
 */
#include "Ostrak_RotinasGerais_HTML.h"

namespace {

// Pairs one UTF-16 unit with its entity, so a character that needs a surrogate pair cannot be
// listed.
struct Entidade {
    char16_t caractere;
    const char *entidade;
};

// clang-format off
constexpr Entidade kEntidades[] = {
    {.caractere = u'á', .entidade = "&aacute;"}, {.caractere = u'é', .entidade = "&eacute;"}, {.caractere = u'í', .entidade = "&iacute;"},
    {.caractere = u'ó', .entidade = "&oacute;"}, {.caractere = u'ú', .entidade = "&uacute;"}, {.caractere = u'ã', .entidade = "&atilde;"},
    {.caractere = u'õ', .entidade = "&otilde;"}, {.caractere = u'à', .entidade = "&agrave;"}, {.caractere = u'â', .entidade = "&acirc;"},
    {.caractere = u'ô', .entidade = "&ocirc;"}, {.caractere = u'ê', .entidade = "&ecirc;"}, {.caractere = u'ç', .entidade = "&ccedil;"},
    {.caractere = u'Á', .entidade = "&Aacute;"}, {.caractere = u'É', .entidade = "&Eacute;"}, {.caractere = u'Í', .entidade = "&Iacute;"},
    {.caractere = u'Ó', .entidade = "&Oacute;"}, {.caractere = u'Ú', .entidade = "&Uacute;"}, {.caractere = u'Ã', .entidade = "&Atilde;"},
    {.caractere = u'Õ', .entidade = "&Otilde;"}, {.caractere = u'À', .entidade = "&Agrave;"}, {.caractere = u'Â', .entidade = "&Acirc;"},
    {.caractere = u'Ô', .entidade = "&Ocirc;"}, {.caractere = u'Ê', .entidade = "&Ecirc;"}, {.caractere = u'Ç', .entidade = "&Ccedil;"},
    {.caractere = u'®', .entidade = "&reg;"}, {.caractere = u'ª', .entidade = "&ordf;"}, {.caractere = u'©', .entidade = "&copy;"},
    {.caractere = u'²', .entidade = "&sup2;"}, {.caractere = u'³', .entidade = "&sup3;"}, {.caractere = u'\u2013', .entidade = "&ndash;"},
    {.caractere = u'º', .entidade = "&ordm;"}, {.caractere = u'ß', .entidade = "&szlig;"},
};
// clang-format on

const char *entidadeDe(char16_t c)
{
    // Every entity is ASCII, so one pass gives what replacing the table in order would.
    for (const Entidade &e : kEntidades)
        if (e.caractere == c)
            return e.entidade;
    return nullptr;
}

} // namespace

// The header up to the start of HTML is 81 characters long, which is the fixed StartFragment
// value; changing any header line means changing that number. With 10 characters of HTML the total
// is 81 + 10 + 2 = 93, so EndFragment becomes "000093", counting the final CR LF.
QString FormatHTMLClipboardHeader(const QString &HTML)
{
    const QString marcador = QStringLiteral("@@@@@@");
    QString texto = QStringLiteral("Version:0.9\r\n"
                                   "StartHTML:-1\r\n"
                                   "EndHTML:-1\r\n"
                                   "StartFragment:000081\r\n"
                                   "EndFragment:")
        + marcador + QStringLiteral("\r\n") + HTML + QStringLiteral("\r\n");
    // Measured while the field holds its six placeholder characters: exact up to six digits.
    const QString digitos = QString::asprintf("%.6lld", static_cast<long long>(texto.size()));
    // Replaces by position, and only the first marker, which lies in the header; the same six
    // characters inside HTML are left alone.
    texto.replace(texto.indexOf(marcador), marcador.size(), digitos);
    return texto;
}

QString Converte_HTML_ASCII_para_HTML_UNICODE(const QString &HTML)
{
    QString r;
    // Reserves an eighth more than the input, because an entity is longer than its letter ("é"
    // becomes the eight characters of "&eacute;"). The text still grows if that is not enough.
    r.reserve(HTML.size() + HTML.size() / 8);
    for (QChar c : HTML) {
        // ASCII characters skip the table search, since no entry is below 0x80. So "<", ">" and
        // "&" pass unchanged and existing markup and entities survive.
        if (c.unicode() >= 0x80) {
            if (const char *e = entidadeDe(c.unicode())) {
                r += QLatin1String(e);
                continue;
            }
        }
        r += c;
    }
    return r;
}
