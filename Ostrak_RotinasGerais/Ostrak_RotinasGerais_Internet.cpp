/*
 * Percent-encodes accented letters through a fixed table and tests the syntax of an e-mail address
 * with a state machine that reads each character once. Neither keeps state between calls or
 * contacts a server.
 */
#include "Ostrak_RotinasGerais_Internet.h"

#include <array>
#include <utility>

// Each code is the letter's own Unicode value in hexadecimal, "ã" being U+00E3 and so "%E3", not
// its UTF-8 bytes. A "%" already present is kept, so converting a text twice gives the same result
// as once.
QString Converte_Acentos_para_URL_Encoding(const QString &Text)
{
    // clang-format off
    static const std::array<std::pair<char16_t, const char *>, 24> kCodigos{{
        {u'á', "%E1"}, {u'à', "%E0"}, {u'ã', "%E3"}, {u'â', "%E2"}, {u'é', "%E9"}, {u'ê', "%EA"},
        {u'í', "%ED"}, {u'ó', "%F3"}, {u'õ', "%F5"}, {u'ô', "%F4"}, {u'ú', "%FA"}, {u'ç', "%E7"},
        {u'Á', "%C1"}, {u'À', "%C0"}, {u'Â', "%C2"}, {u'Ã', "%C3"}, {u'É', "%C9"}, {u'Ê', "%CA"},
        {u'Í', "%CD"}, {u'Ó', "%D3"}, {u'Ô', "%D4"}, {u'Õ', "%D5"}, {u'Ú', "%DA"}, {u'Ç', "%C7"},
    }};
    // clang-format on
    QString r;
    r.reserve(Text.size());
    for (const QChar c : Text) {
        const char *codigo = nullptr;
        // Can run to the end without a break because each letter occurs once in the table.
        for (const auto &[letra, cod] : kCodigos)
            if (c.unicode() == letra)
                codigo = cod;
        if (codigo)
            r += QLatin1String(codigo);
        else
            r += c;
    }
    return r;
}

namespace {

bool ehLetra(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool ehLetraOuDigito(char16_t c)
{
    return ehLetra(c) || (c >= u'0' && c <= u'9');
}

// Characters from 127 to 255 are accepted as well, so accented Latin letters may stand in the
// local part, though not in the domain.
bool ehCaractereDeAtomo(char16_t c)
{
    if (ehLetraOuDigito(c) || (c >= 127 && c <= 255))
        return true;
    // The loop also visits the literal's terminating zero; without the test for it, a NUL
    // character in the address would be accepted.
    for (const char16_t s : u"!#$%&'*+-=?^_`{|}~")
        if (s != 0 && c == s)
            return true;
    return false;
}

} // namespace

bool Email_eh_Valido(const QString &Text)
{
    enum class Estado { Inicio, Atomo, TextoCitado, CaractereCitado, FimCitacao, PontoLocal, EsperaSubdominio, Subdominio, Hifen };
    Estado e = Estado::Inicio;
    int pontosDoDominio = 0;
    for (const QChar qc : Text) {
        const char16_t c = qc.unicode();
        switch (e) {
        case Estado::Inicio:
        case Estado::PontoLocal:
            if (ehCaractereDeAtomo(c))
                e = Estado::Atomo;
            else if (c == u'"')
                e = Estado::TextoCitado;
            else
                return false;
            break;
        case Estado::Atomo:
            if (c == u'@')
                e = Estado::EsperaSubdominio;
            else if (c == u'.')
                e = Estado::PontoLocal;
            else if (!ehCaractereDeAtomo(c))
                return false;
            break;
        case Estado::TextoCitado:
            if (c == u'\\')
                e = Estado::CaractereCitado;
            else if (c == u'"')
                e = Estado::FimCitacao;
            else if (c > 255 || c == 13)
                return false;
            break;
        // Whatever follows a backslash is accepted, even a quote or a carriage return, which would
        // otherwise end or invalidate the quoted text.
        case Estado::CaractereCitado:
            e = Estado::TextoCitado;
            break;
        case Estado::FimCitacao:
            if (c == u'@')
                e = Estado::EsperaSubdominio;
            else if (c == u'.')
                e = Estado::PontoLocal;
            else
                return false;
            break;
        case Estado::EsperaSubdominio:
            if (!ehLetra(c))
                return false;
            e = Estado::Subdominio;
            break;
        case Estado::Subdominio:
            if (c == u'.') {
                ++pontosDoDominio;
                e = Estado::EsperaSubdominio;
            } else if (c == u'-') {
                e = Estado::Hifen;
            } else if (!ehLetraOuDigito(c)) {
                return false;
            }
            break;
        // Further hyphens keep this state, so "a--b" passes, but a dot here is refused because a
        // label may not end in a hyphen.
        case Estado::Hifen:
            if (ehLetraOuDigito(c))
                e = Estado::Subdominio;
            else if (c != u'-')
                return false;
            break;
        }
    }
    return e == Estado::Subdominio && pontosDoDominio >= 1;
}
