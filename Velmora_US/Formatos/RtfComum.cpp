/*
 * Converts the details that differ between RTF, DOCX and a QTextDocument: characters, table
 * geometry, pictures, and list and note numbers. The functions keep no state of their own beyond
 * constant tables, one of them built on first use, so they can be called in any order. Character
 * codes go through the Windows-1252 table or the Symbol table, and a SYMBOL field is first split
 * into its code and font and then takes the same path. Table measures come out in twips, while
 * cell borders stay in document pixels. Pictures are looked up among the document's resources
 * under their own name and under a second address for the original bytes. Numbers are written by
 * one function and read back by another, which checks roman numerals by writing them again.
 */
#include "RtfComum.h"

#include "ModeloDePagina.h"
#include "TextoArquivo.h"
#include "PercursoDoQuadro.h"

#include <QBuffer>
#include <QPixmap>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <array>
#include <utility>

namespace RtfComum {

namespace {

// Built on the first call by decoding the bytes 0 to 255 in one go, then kept for the whole run.
// The position in the decoded text serves as the byte value, so the decoder has to give exactly
// one UTF-16 unit for each byte.
const std::array<char16_t, 256> &tabela1252()
{
    static const std::array<char16_t, 256> t = [] {
        QByteArray todos(256, '\0');
        for (int i = 0; i < 256; ++i)
            todos[i] = char(i);
        const QString s = TextoArquivo::deWindows1252(todos);
        std::array<char16_t, 256> r{};
        for (int i = 0; i < 256; ++i)
            r[i] = s.at(i).unicode();
        return r;
    }();
    return t;
}

// The characters of a font of symbols (Adobe's Symbol encoding), from 0x20.
// clang-format off
const char16_t kSimbolos[224] = {
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, 0x0028, 0x0029, 0x2217, 0x002B, 0x002C, 0x2212, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0x005B, 0x2234, 0x005D, 0x22A5, 0x005F,
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF,
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C, 0x007F,
    0x0080, 0x0081, 0x0082, 0x0083, 0x0084, 0x0085, 0x0086, 0x0087, 0x0088, 0x0089, 0x008A, 0x008B, 0x008C, 0x008D, 0x008E, 0x008F,
    0x0090, 0x0091, 0x0092, 0x0093, 0x0094, 0x0095, 0x0096, 0x0097, 0x0098, 0x0099, 0x009A, 0x009B, 0x009C, 0x009D, 0x009E, 0x009F,
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193,
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5,
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209,
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,
    0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C, 0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA,
    0xF8FF, 0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0x0020,
};
// clang-format on

} // namespace

QChar deCp1252(int byte)
{
    // The mask lets a caller pass a plain char that is negative: -128 becomes 0x80 instead of an
    // index before the table.
    return QChar(tabela1252()[byte & 0xFF]);
}

// ASCII and U+00A0 to U+00FF have the same value in both encodings and return at once; only bytes
// 0x80 to 0x9F need the search, where the euro sign U+20AC is found at 0x80. A control character
// from U+0080 to U+009F gives -1 even if the table maps a byte to it, because the search accepts
// only values from U+0100 up.
int paraCp1252(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    const auto &t = tabela1252();
    for (int i = 0x80; i < 0xA0; ++i)
        if (t[i] == u && u >= 0x100)
            return i;
    return -1;
}

// A length of 1 is a block with nothing but its closing separator. The answer is true only if all
// the tests hold: the block opens the document, is empty, is in no list, draws nothing and is
// followed directly by a table.
bool paragrafoAntesDaTabelaInicial(const QTextBlock &bloco)
{
    // An item of a list is the physician's, numbered with the others.
    if (!bloco.isValid() || bloco.position() != 0 || bloco.length() != 1 || bloco.textList())
        return false;
    // A background or a horizontal rule is visible even without text, so such a paragraph has to
    // be written.
    const QTextBlockFormat f = bloco.blockFormat();
    if (f.hasProperty(QTextFormat::BackgroundBrush) || f.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
        return false;
    const QTextDocument *doc = bloco.document();
    auto it = doc->rootFrame()->begin();
    if (it.atEnd() || it.currentBlock() != bloco)
        return false;
    // The step goes from the block to its next sibling in the root frame. The bounds test comes
    // first, so that currentFrame is not asked past the end; a first position of 1 means that the
    // table starts right after the single position the empty block takes.
    ++it;
    return PercursoDoQuadro::dentroDe(it, doc->rootFrame()->lastPosition()) && qobject_cast<QTextTable *>(it.currentFrame())
        && it.currentFrame()->firstPosition() == 1;
}

// The same test as for the start of the document, but walking the cell's own contents. A cell that
// opens with a frame has no such paragraph, and one whose second element is text or a frame other
// than a table keeps its empty line.
bool paragrafoAntesDaTabelaNaCelula(const QTextTableCell &celula)
{
    auto it = celula.begin();
    if (!PercursoDoQuadro::dentroDe(it, celula.lastPosition()) || it.currentFrame())
        return false;
    const QTextBlock bloco = it.currentBlock();
    if (bloco.length() != 1 || bloco.textList())
        return false;
    const QTextBlockFormat f = bloco.blockFormat();
    if (f.hasProperty(QTextFormat::BackgroundBrush) || f.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
        return false;
    ++it;
    return PercursoDoQuadro::dentroDe(it, celula.lastPosition()) && qobject_cast<QTextTable *>(it.currentFrame());
}

// A stored indent wins even when it is 0, since the test is for the property and not its value.
// The fallback is negative: the cell edge goes out into the margin by the padding, which leaves
// the cell's text in line with the page's text.
int recuoDaTabela(const QTextTableFormat &formato)
{
    return formato.hasProperty(kPropriedadeRecuoDaTabela) ? formato.intProperty(kPropriedadeRecuoDaTabela)
                                                          : -ModeloDePagina::pixelsParaTwips(formato.cellPadding());
}

// Works in two passes, because the share of the free columns is known only once all the others are
// added up. With 9000 twips and columns of 200 pixels, 50%, none and none, the first two take 3000
// and 4500, and the other two get 750 each.
QList<int> largurasDasColunas(const QTextTableFormat &formato, int colunas, int larguraUtil)
{
    const QList<QTextLength> restricoes = formato.columnWidthConstraints();
    QList<int> larguras(colunas, 0);
    int usada = 0;
    int livres = 0;
    for (int c = 0; c < colunas; ++c) {
        // The format may list fewer constraints than there are columns; a missing one counts as a
        // column without a width.
        const QTextLength l = c < restricoes.size() ? restricoes[c] : QTextLength();
        // Fixed widths are in pixels at 96 to the inch, so one pixel is 1440 / 96 = 15 twips.
        if (l.type() == QTextLength::FixedLength)
            larguras[c] = qRound(l.rawValue() * 15.0);
        else if (l.type() == QTextLength::PercentageLength)
            larguras[c] = int(larguraUtil * l.rawValue() / 100.0);
        // A fixed or percentage width that comes to 0 or less is treated as free too, so no column
        // is returned without a width.
        if (larguras[c] > 0)
            usada += larguras[c];
        else
            ++livres;
    }
    if (livres > 0) {
        // If the other columns already fill or exceed the space, the share is zero or negative and
        // the minimum of 360 applies; the sum may then be larger than larguraUtil.
        const int cada = qMax(360, (larguraUtil - usada) / livres);
        for (int &w : larguras)
            if (w <= 0)
                w = cada;
    }
    return larguras;
}

namespace {

// The properties of each side of a cell's border (top, left, bottom, right): width, style, brush.
constexpr QTextFormat::Property kPropriedadesDaBorda[4][3] = {
    {QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderStyle, QTextFormat::TableCellTopBorderBrush},
    {QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderStyle, QTextFormat::TableCellLeftBorderBrush},
    {QTextFormat::TableCellBottomBorder, QTextFormat::TableCellBottomBorderStyle, QTextFormat::TableCellBottomBorderBrush},
    {QTextFormat::TableCellRightBorder, QTextFormat::TableCellRightBorderStyle, QTextFormat::TableCellRightBorderBrush},
};

} // namespace

// `lado` indexes the property table directly and must be 0 to 3. A side without a style property
// reads as 0, which is BorderStyle_None, so a width alone gives no line. The colour is read
// whether or not there is a line.
BordaDaCelula bordaDaCelula(const QTextTableCellFormat &formato, int lado)
{
    const auto &[largura, estilo, pincel] = kPropriedadesDaBorda[lado];
    BordaDaCelula r;
    if (formato.intProperty(estilo) != QTextFrameFormat::BorderStyle_None)
        r.largura = qMax<qreal>(0, formato.doubleProperty(largura));
    const QBrush b = formato.brushProperty(pincel);
    if (b.style() != Qt::NoBrush && b.color().isValid())
        r.cor = b.color();
    return r;
}

// Writes width, style and brush for every side, so nothing of an earlier border remains in the
// format. The style has to follow the width, because bordaDaCelula reports width 0 wherever the
// style is none.
void definirBordasDaCelula(QTextTableCellFormat &formato, const BordaDaCelula (&lados)[4])
{
    for (int lado = 0; lado < 4; ++lado) {
        const auto &[largura, estilo, pincel] = kPropriedadesDaBorda[lado];
        formato.setProperty(largura, lados[lado].largura);
        formato.setProperty(estilo, lados[lado].largura > 0 ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None);
        formato.setProperty(pincel, QBrush(lados[lado].cor.isValid() ? lados[lado].cor : QColor(Qt::black)));
    }
}

MargensDaCelula margensDaCelula(const QTextTableFormat &tabela, const QTextTableCellFormat &celula)
{
    // clang-format off
    static constexpr QTextFormat::Property kLados[4] = {QTextFormat::TableCellTopPadding, QTextFormat::TableCellLeftPadding,
                                                       QTextFormat::TableCellBottomPadding, QTextFormat::TableCellRightPadding};
    // clang-format on
    MargensDaCelula r;
    for (int lado = 0; lado < 4; ++lado) {
        // The test is for the property, so a cell that sets its padding to 0 keeps 0 and does not
        // fall back to the table's padding.
        const double v = celula.hasProperty(kLados[lado]) ? celula.doubleProperty(kLados[lado]) : tabela.cellPadding();
        r.lados[lado] = qBound(0, ModeloDePagina::pixelsParaTwips(v), 1440);
    }
    return r;
}

// Looks only at the opening signature, so a truncated picture still gets a kind. Other formats
// give an empty result, which dadosDaImagem takes as the sign to convert them to PNG.
QByteArray tipoDaImagem(const QByteArray &dados)
{
    if (dados.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (dados.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    return {};
}

// Tries the sources from most to least faithful: the original file bytes, the image resource if it
// is already PNG or JPEG bytes, and last a decoded image saved again as PNG. `tipo` must not be
// null, and it is set only when bytes are returned.
QByteArray dadosDaImagem(const QTextDocument *documento, const QString &nome, QByteArray *tipo)
{
    // A picture read from a file keeps its file bytes beside the decoded image.
    const QVariant original = documento->resource(QTextDocument::UserResource, enderecoDoOriginal(nome));
    if (original.userType() == QMetaType::QByteArray) {
        const QByteArray dados = original.toByteArray();
        if (const QByteArray t = tipoDaImagem(dados); !t.isEmpty()) {
            *tipo = t;
            return dados;
        }
    }
    const QVariant recurso = documento->resource(QTextDocument::ImageResource, QUrl(nome));
    QImage img;
    if (recurso.userType() == QMetaType::QByteArray) {
        const QByteArray dados = recurso.toByteArray();
        const QByteArray t = tipoDaImagem(dados);
        if (!t.isEmpty()) {
            *tipo = t;
            return dados;
        }
        // Bytes of another kind, such as BMP, are decoded here if Qt can read them; if it can't,
        // the image stays null and the result is empty.
        img.loadFromData(dados);
    } else if (recurso.userType() == QMetaType::QImage) {
        img = recurso.value<QImage>();
    } else if (recurso.userType() == QMetaType::QPixmap) {
        img = recurso.value<QPixmap>().toImage();
    }
    // Also reached when the document has no such resource, as the variant then matches none of the
    // three types.
    if (img.isNull())
        return {};
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    if (!img.save(&buf, "PNG"))
        return {};
    *tipo = "png";
    return png;
}

// A floating picture refers through its object index to a frame, and that frame's format holds the
// side. Without a document, an index or a frame behind it, the picture counts as being in the
// line.
QTextFrameFormat::Position ladoDaImagem(const QTextDocument *documento, const QTextImageFormat &imagem)
{
    if (!documento || !imagem.hasProperty(QTextFormat::ObjectIndex))
        return QTextFrameFormat::InFlow;
    const auto *quadro = qobject_cast<const QTextFrame *>(documento->objectForFormat(imagem));
    return quadro ? quadro->frameFormat().position() : QTextFrameFormat::InFlow;
}

// Whoever stores the original bytes has to build the address here, since dadosDaImagem looks them
// up under exactly this one.
QUrl enderecoDoOriginal(const QString &nome)
{
    return QUrl(QStringLiteral("velmora-original:") + nome);
}

// Reads only the image resource, not the original bytes kept beside it, so the result can differ
// from the picture dadosDaImagem returns. It is a null image when the resource is missing or can't
// be decoded.
QImage imagem(const QTextDocument *documento, const QString &nome)
{
    const QVariant recurso = documento->resource(QTextDocument::ImageResource, QUrl(nome));
    if (recurso.userType() == QMetaType::QByteArray)
        return QImage::fromData(recurso.toByteArray());
    if (recurso.userType() == QMetaType::QImage)
        return recurso.value<QImage>();
    if (recurso.userType() == QMetaType::QPixmap)
        return recurso.value<QPixmap>().toImage();
    return {};
}

QChar deSymbol(int codigo)
{
    // Word gives the characters of a font of symbols in the private area, from U+F020.
    if (codigo >= 0xF020 && codigo <= 0xF0FF)
        codigo -= 0xF000;
    // The table starts at 0x20, hence the subtraction: both 179 (0xB3) and U+F0B3 give entry 0x93,
    // the sign U+2265. The range test also turns away negative codes and those from U+F000 to
    // U+F01F.
    return codigo >= 0x20 && codigo <= 0xFF ? QChar(kSimbolos[codigo - 0x20]) : QChar();
}

bool ehFonteDeSimbolos(const QString &familia)
{
    return familia.trimmed().compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

// Characters without an entry, such as a tab or a Greek letter already in Unicode, stay as they
// are, and the length does not change. Convert a text only once: 0xD8 becomes U+00AC, which a
// second pass would turn into U+2190.
QString textoDeSymbol(const QString &texto)
{
    QString r = texto;
    for (QChar &c : r)
        if (const QChar s = deSymbol(c.unicode()); !s.isNull())
            c = s;
    return r;
}

QString caractereDeFonte(const QString &fonte, int codigo)
{
    if (ehFonteDeSimbolos(fonte)) {
        const QChar c = deSymbol(codigo);
        return c.isNull() ? QString() : QString(c);
    }
    // Another font: a code in the private area stands for the byte of the font's own table,
    // which only a font of symbols knows; otherwise the code is the character.
    if (codigo >= 0xF000 && codigo <= 0xF0FF)
        codigo -= 0xF000;
    // These codes are read as Windows-1252 bytes, not as Unicode, where 0x80 to 0x9F are control
    // characters: U+F096 becomes 0x96 and then an en dash.
    if (codigo >= 0x80 && codigo <= 0xFF)
        return QString(deCp1252(codigo));
    // A surrogate is only half of a character, and a code over 0xFFFF does not fit in one QChar,
    // so both give an empty text.
    if (codigo < 0x20 || codigo > 0xFFFF || QChar::isSurrogate(char32_t(codigo)))
        return {};
    return QString(QChar(char16_t(codigo)));
}

QString caractereDoCampoSymbol(QStringView instrucao)
{
    // SYMBOL code [\f "font"] [\u] [\h] [\s size] [\a] [\j]: the code in decimal or as 0x..;
    // with \u it is a Unicode character, else a byte of the font (Symbol where none is named).
    const QString texto = instrucao.trimmed().toString();
    // The name must end after its six letters, so that a longer word starting with SYMBOL is not
    // taken for this field.
    if (!texto.startsWith(QLatin1String("SYMBOL"), Qt::CaseInsensitive) || (texto.size() > 6 && !texto.at(6).isSpace()))
        return {};
    QStringList partes;
    QString atual;
    bool entreAspas = false;
    // Splits at spaces outside quotes and drops the quotes, so a font name with spaces stays in
    // one part. `SYMBOL 179 \f "Symbol"` gives 179, \f and Symbol.
    for (QChar c : QStringView(texto).mid(6)) {
        if (c == u'"') {
            entreAspas = !entreAspas;
        } else if (c.isSpace() && !entreAspas) {
            if (!atual.isEmpty())
                partes << std::exchange(atual, QString());
        } else {
            atual += c;
        }
    }
    // The last part has no space after it to close it, as the text was trimmed.
    if (!atual.isEmpty())
        partes << atual;
    if (partes.isEmpty())
        return {};
    bool ok = false;
    const int codigo = partes[0].startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? partes[0].mid(2).toInt(&ok, 16) : partes[0].toInt(&ok);
    if (!ok)
        return {};
    QString fonte = QStringLiteral("Symbol");
    bool unicode = false;
    // Starts after the code. Switches that don't affect the character, and the size after \s,
    // match neither test and are passed over; a \f with no font after it leaves Symbol in place.
    for (qsizetype i = 1; i < partes.size(); ++i) {
        if (partes[i].compare(QLatin1String("\\f"), Qt::CaseInsensitive) == 0 && i + 1 < partes.size())
            fonte = partes[++i];
        else if (partes[i].compare(QLatin1String("\\u"), Qt::CaseInsensitive) == 0)
            unicode = true;
    }
    if (unicode)
        return codigo >= 0x20 && codigo <= 0xFFFF && !QChar::isSurrogate(char32_t(codigo)) ? QString(QChar(char16_t(codigo))) : QString();
    return caractereDeFonte(fonte, codigo);
}

// The first place where the level's own number appears divides the text in two. There must be one
// more text than numbers, which keeps the indexes in juntar within range; when the result is
// false, `antes` and `depois` are left untouched.
bool textoAoRedorDoNumero(const TextoDoNivel &texto, int nivel, const std::function<QString(int)> &rotuloAcima, QString *antes, QString *depois)
{
    const qsizetype proprio = texto.niveis.indexOf(nivel);
    if (proprio < 0 || texto.textos.size() != texto.niveis.size() + 1)
        return false;
    // The numbers of the levels above in their places; a level below this one has no item to
    // count yet.
    const auto juntar = [&](qsizetype de, qsizetype ate) {
        // Starts with the text before number `de`, then adds each number and the text that follows
        // it. Skipping a number still keeps its text: at level 0, "%1-%2" gives an empty text
        // before and "-" after.
        QString r = texto.textos[de];
        for (qsizetype i = de; i < ate; ++i) {
            if (texto.niveis[i] < nivel)
                r += rotuloAcima(texto.niveis[i]);
            r += texto.textos[i + 1];
        }
        return r;
    };
    *antes = juntar(0, proprio);
    *depois = juntar(proprio + 1, texto.niveis.size());
    return true;
}

QString numeroNoEstilo(QTextListFormat::Style estilo, int n)
{
    switch (estilo) {
    case QTextListFormat::ListLowerAlpha:
    case QTextListFormat::ListUpperAlpha: {
        // a to z, then aa, ab...
        QString r;
        // There is no digit for zero, so 1 is taken off before each division: 28 becomes 27, which
        // gives "b" and leaves 1, which gives "a", so the label is "ab". A number of 0 or less
        // gives an empty text.
        for (int c = n; c > 0; c /= 26) {
            --c;
            r.prepend(QChar(u'a' + c % 26));
        }
        return estilo == QTextListFormat::ListUpperAlpha ? r.toUpper() : r;
    }
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman: {
        // Roman numerals have no zero or negatives, and from 5000 on they would only pile up m's,
        // so these numbers are written in digits.
        if (n <= 0 || n >= 5000)
            return QString::number(n);
        // clang-format off
        static const std::pair<int, const char *> kRomanos[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
                                                                {90, "xc"},  {50, "l"},   {40, "xl"}, {10, "x"},   {9, "ix"},
                                                                {5, "v"},    {4, "iv"},   {1, "i"}};
        // clang-format on
        QString r;
        // Takes the largest value that still fits, with the subtractive pairs as entries of their
        // own: 14 takes 10 and then 4, giving "xiv".
        for (const auto &[valor, letras] : kRomanos)
            for (; n >= valor; n -= valor)
                r += QLatin1String(letras);
        return estilo == QTextListFormat::ListUpperRoman ? r.toUpper() : r;
    }
    case QTextListFormat::ListDecimal:
        return QString::number(n);
    default:
        return QString();
    }
}

QString NumeracaoDeNotas::marca(int n) const
{
    // The first number is limited to 0 to 32767 before the note's place is added. A start of 0
    // makes the first note number 0, which has no symbol and is shown as "0" in the list styles.
    const int numero = qBound(0, inicio, 32767) + n - 1;
    if (simbolos) {
        static const char16_t kSimbolos[] = {u'*', u'\u2020', u'\u2021', u'\u00A7'};
        if (numero <= 0)
            return QString();
        // Each round of four symbols adds one repetition: note 5 is "**" and note 6 is two
        // daggers. Repetition stops at ten, so from 41 on the marks come round again, 41 looking
        // like 37.
        return QString(qMin((numero - 1) / 4 + 1, 10), QChar(kSimbolos[(numero - 1) % 4]));
    }
    const QString r = numeroNoEstilo(estilo, numero);
    // A bullet style, or letters for number 0, gives no text; the number in digits then keeps the
    // note from being without a mark.
    return r.isEmpty() ? QString::number(numero) : r;
}

// An empty text, or one over 12 characters, is no number in any style. Bullet styles have no
// number to read and also give none.
std::optional<int> valorNoEstilo(QTextListFormat::Style estilo, QStringView numero)
{
    if (numero.isEmpty() || numero.size() > 12)
        return std::nullopt;
    switch (estilo) {
    case QTextListFormat::ListDecimal: {
        bool ok = false;
        const int n = numero.toInt(&ok);
        // toInt accepts a leading sign or space, so the first character must be a digit as well:
        // "+3" is refused, while "007" is read as 7.
        return ok && n >= 0 && numero.front().isDigit() ? std::optional<int>(n) : std::nullopt;
    }
    case QTextListFormat::ListLowerAlpha:
    case QTextListFormat::ListUpperAlpha: {
        // a to z, then aa, ab...: a number in base 26 whose digits run from 1 to 26.
        const char16_t a = estilo == QTextListFormat::ListUpperAlpha ? u'A' : u'a';
        int n = 0;
        for (const QChar c : numero) {
            if (c.unicode() < a || c.unicode() > a + 25)
                return std::nullopt;
            // Undoes the letters of numeroNoEstilo: "ab" is 1 * 26 + 2 = 28.
            n = n * 26 + (c.unicode() - a + 1);
        }
        return n;
    }
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman: {
        const QString minusculo = numero.toString().toLower();
        // The two roman styles are told apart by case: "IV" is no lower roman number and "iv" no
        // upper one.
        if ((estilo == QTextListFormat::ListUpperRoman) != (numero.toString() == numero.toString().toUpper()))
            return std::nullopt;
        // Read from the right, a letter smaller than the largest one seen so far is subtracted: in
        // "xiv", v gives 5, i takes it to 4 and x makes it 14. This sum alone would accept badly
        // formed numerals, so the result is written out again and compared below.
        int n = 0, anterior = 0;
        for (qsizetype i = minusculo.size() - 1; i >= 0; --i) {
            static const QString kLetras = QStringLiteral("ivxlcdm");
            static const int kValores[] = {1, 5, 10, 50, 100, 500, 1000};
            const qsizetype k = kLetras.indexOf(minusculo[i]);
            if (k < 0)
                return std::nullopt;
            const int v = kValores[k];
            n += v < anterior ? -v : v;
            anterior = qMax(anterior, v);
        }
        // Only the numeral written as the list writes it ("iv", not "iiii").
        return n > 0 && numeroNoEstilo(QTextListFormat::ListLowerRoman, n) == minusculo ? std::optional<int>(n) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace RtfComum
