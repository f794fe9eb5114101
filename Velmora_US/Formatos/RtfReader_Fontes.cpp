// Fonts, colours and code pages: the font and colour tables, the default font, and the bytes of a
// font's code page read as characters (those of East Asian code pages, of one or two bytes each,
// through the platform's codecs).

#include "RtfLeitura.h"

#include "RtfComum.h"

#include <QHash>
#include <QStringDecoder>
#include <QTextCodec>

using namespace RtfLeituraInterna;

void RtfReader::Leitura::hDeff(const Token &t, int)
{
    if (t.temValor)
        m_deff = t.valor;
}

void RtfReader::Leitura::hFonte(const Token &t, int)
{
    if (!t.temValor)
        return;
    Estado &e = estado();
    if (e.destino == Destino::Fontes) {
        if (!m_nomeFonte.trimmed().isEmpty())
            guardarFonte();
        m_fonteEmDefinicao = t.valor;
        m_charsetEmDefinicao = -1;
        m_nomeFonte.clear();
        // Its name is in its own character set's code page, once that is told.
        e.paginaDeCodigo = m_paginaPadrao;
        return;
    }
    e.paginaDeCodigo = m_paginasDasFontes.value(t.valor, m_paginaPadrao);
    // A font of symbols is read as the characters it draws, in the font around it.
    if (e.paginaDeCodigo == kSimbolo)
        return;
    const auto it = m_fontes.constFind(t.valor);
    if (it != m_fontes.constEnd())
        e.car.setFontFamilies(QStringList{*it});
}

void RtfReader::Leitura::hCorComponente(const Token &t, int componente)
{
    if (estado().destino != Destino::Cores)
        return;
    const int v = t.temValor ? qBound(0, t.valor, 255) : 0;
    (componente == 0 ? m_vermelho : componente == 1 ? m_verde : m_azul) = v;
}

namespace {

// The Windows code page of an RTF character set; 0 for a set the reader has no code page of (the
// document's default page stands for it).
int paginaDoCharset(int charset)
{
    switch (charset) {
    case 0:
    case 1:
        return 1252;
    case 2:
        return kSimbolo;
    case 128:
        return 932;
    case 129:
        return 949;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 163:
        return 1258;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    default:
        return 0;
    }
}

} // namespace

void RtfReader::Leitura::hCharset(const Token &t, int)
{
    if (estado().destino != Destino::Fontes || !t.temValor)
        return;
    const int pagina = paginaDoCharset(t.valor) > 0 ? paginaDoCharset(t.valor) : m_paginaPadrao;
    m_paginasDasFontes.insert(m_fonteEmDefinicao, pagina);
    if (pagina != kSimbolo)
        estado().paginaDeCodigo = pagina;
}

void RtfReader::Leitura::hAnsicpg(const Token &t, int)
{
    if (t.temValor && t.valor > 0 && t.valor < 65536) {
        m_paginaPadrao = t.valor;
        for (Estado &e : m_estados)
            e.paginaDeCodigo = t.valor;
    }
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

namespace {

// The East Asian code pages (Japanese, Simplified Chinese, Korean, Traditional Chinese), where a
// character is one byte or two; and whether `byte` is the first of two.
bool deDoisBytes(int pagina)
{
    return pagina == 932 || pagina == 936 || pagina == 949 || pagina == 950;
}

bool primeiroDeDois(int pagina, int byte)
{
    if (pagina == 932)
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    return byte >= 0x81 && byte <= 0xFE;
}

// The platform's codec of such a code page; null where it has none.
QTextCodec *codecDaPagina(int pagina)
{
    static QHash<int, QTextCodec *> codecs;
    const auto it = codecs.constFind(pagina);
    if (it != codecs.constEnd())
        return *it;
    return *codecs.insert(pagina, QTextCodec::codecForName(QByteArrayLiteral("windows-") + QByteArray::number(pagina)));
}

// The byte a character of the RTF text stands for: the file's bytes came in as Windows-1252 (the
// gaps of that code page as the C1 controls of the same value); -1 for a character of no byte.
int byteDoCaractere(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0x80 && u <= 0x9F)
        return u;
    return u < 0x80 ? int(u) : RtfComum::paraCp1252(c);
}

} // namespace

QString RtfReader::Leitura::deBytes(int byte)
{
    byte &= 0xFF;
    const int pagina = m_estados.back().paginaDeCodigo;
    if (!deDoisBytes(pagina)) {
        m_primeiroByte = -1;
        return QString(deByte(byte));
    }
    QTextCodec *codec = codecDaPagina(pagina);
    if (m_primeiroByte >= 0) {
        // The second byte of a character, as a "\'hh" or as a letter of the text.
        const char par[2] = {char(m_primeiroByte), char(byte)};
        m_primeiroByte = -1;
        return codec ? codec->toUnicode(par, 2) : QString(QChar::ReplacementCharacter);
    }
    if (primeiroDeDois(pagina, byte)) {
        m_primeiroByte = byte;
        return {};
    }
    if (byte < 0x80 || !codec)
        return QString(RtfComum::deCp1252(byte));
    const char um = char(byte);
    return codec->toUnicode(&um, 1);
}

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

QString RtfReader::Leitura::deTextoDaFonte(QStringView s)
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
        const int b = byteDoCaractere(c);
        if (b < 0) {
            // A character the file did not give as a byte (a UTF-8 file's) is itself.
            m_primeiroByte = -1;
            r += c;
        } else if (simbolo) {
            r += deByte(b);
        } else if (b < 0x80 && m_primeiroByte < 0) {
            r += c;
        } else {
            r += deBytes(b);
        }
    }
    return r;
}
