#include "Ostrak_RotinasGerais_HTML.h"

namespace {

struct Entidade
{
    char16_t caractere;
    const char *entidade;
};

constexpr Entidade kEntidades[] = {
    {u'á', "&aacute;"}, {u'é', "&eacute;"}, {u'í', "&iacute;"}, {u'ó', "&oacute;"}, {u'ú', "&uacute;"},
    {u'ã', "&atilde;"}, {u'õ', "&otilde;"}, {u'à', "&agrave;"}, {u'â', "&acirc;"}, {u'ô', "&ocirc;"},
    {u'ê', "&ecirc;"}, {u'ç', "&ccedil;"}, {u'Á', "&Aacute;"}, {u'É', "&Eacute;"}, {u'Í', "&Iacute;"},
    {u'Ó', "&Oacute;"}, {u'Ú', "&Uacute;"}, {u'Ã', "&Atilde;"}, {u'Õ', "&Otilde;"}, {u'À', "&Agrave;"},
    {u'Â', "&Acirc;"}, {u'Ô', "&Ocirc;"}, {u'Ê', "&Ecirc;"}, {u'Ç', "&Ccedil;"}, {u'®', "&reg;"},
    {u'ª', "&ordf;"}, {u'©', "&copy;"}, {u'²', "&sup2;"}, {u'³', "&sup3;"}, {u'\u2013', "&ndash;"},
    {u'º', "&ordm;"}, {u'ß', "&szlig;"},
};

const char *entidadeDe(char16_t c)
{
    // Every entity is ASCII, so one pass gives what replacing the table in order would.
    for (const Entidade &e : kEntidades)
        if (e.caractere == c)
            return e.entidade;
    return nullptr;
}

} // namespace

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
    texto.replace(texto.indexOf(marcador), marcador.size(), digitos);
    return texto;
}

QString Converte_HTML_ASCII_para_HTML_UNICODE(const QString &HTML)
{
    QString r;
    r.reserve(HTML.size() + HTML.size() / 8);
    for (QChar c : HTML) {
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
