/*
 * Turns the token stream of RtfTokenizer into one line of text, so that a case is just a source
 * string and the line it should give. tokens() pulls tokens with proximo() until the end token and
 * then hands out the collected errors on request. One test covers regular input, the other
 * malformed input, where the tokenizer has to report the error and still reach the end.
 */
#include "AuxiliarRtf.h"
#include "RtfTokenizer.h"

#include <gtest/gtest.h>

namespace {

// The tokens as one line: { } \word \word=N \sym 'hh "text" bin:"data".
QString tokens(const QString &rtf, QStringList *erros = nullptr)
{
    RtfTokenizer t(rtf);
    QStringList r;
    // The limit turns a tokenizer that stops advancing into a failure instead of an endless loop;
    // the cases here need only a few tokens.
    for (int guarda = 0; guarda < 1000; ++guarda) {
        const RtfTokenizer::Token k = t.proximo();
        switch (k.tipo) {
        case RtfTokenizer::Tipo::Fim:
            // Errors are fetched only at the end token, once the whole text has been read.
            if (erros)
                *erros = t.erros();
            return r.join(u' ');
        case RtfTokenizer::Tipo::AbreGrupo:
            r << QStringLiteral("{");
            break;
        case RtfTokenizer::Tipo::FechaGrupo:
            r << QStringLiteral("}");
            break;
        case RtfTokenizer::Tipo::Palavra:
            // A word without a number prints no "=", so \par and \par0 stay distinguishable.
            r << u'\\' + k.palavra.toString() + (k.temValor ? u'=' + QString::number(k.valor) : QString());
            break;
        case RtfTokenizer::Tipo::Simbolo:
            r << QStringLiteral("\\") + k.simbolo;
            break;
        case RtfTokenizer::Tipo::Hexa:
            r << QStringLiteral("'%1").arg(k.valor, 2, 16, QLatin1Char('0'));
            break;
        case RtfTokenizer::Tipo::Texto:
            r << u'"' + k.texto.toString() + u'"';
            break;
        case RtfTokenizer::Tipo::Binario:
            r << QStringLiteral("bin:\"") + k.texto.toString() + u'"';
            break;
        }
    }
    ADD_FAILURE() << "the tokenizer did not reach the end";
    return r.join(u' ');
}

} // namespace

TEST(RtfTokenizerTeste, Tokens)
{
    struct Caso {
        QString rtf;
        QString esperado;
    };
    // One blank after a word is its delimiter and a second one is text, as in "\par  dois". In
    // "\li- 5" no digit follows the hyphen, so it is text and no sign. \bin3 takes the next three
    // characters raw, braces and backslash included, and normal reading resumes at "x".
    const QList<Caso> casos = {
        {QStringLiteral("{\\rtf1\\ansi Olá}"), QStringLiteral("{ \\rtf=1 \\ansi \"Olá\" }")},
        {QStringLiteral("\\fs-24x\\li- 5"), QStringLiteral("\\fs=-24 \"x\" \\li \"- 5\"")},
        {QStringLiteral("\\TAB \\PAR\\par  dois"), QStringLiteral("\\TAB \\PAR \\par \" dois\"")},
        {QStringLiteral("a\r\nb\\\r\nc"), QStringLiteral("\"a\" \"b\" \\par \"c\"")},
        {QStringLiteral("\\'e3\\'C7x\\~\\*\\{\\}\\\\"), QStringLiteral("'e3 'c7 \"x\" \\~ \\* \\{ \\} \\\\")},
        {QStringLiteral("\\tblstart#{\\tblend1"), QStringLiteral("\\tblstart \"#\" { \\tblend=1")},
        {QStringLiteral("\\bin3 {}\\x}"), QStringLiteral("\\bin=3 bin:\"{}\\\" \"x\" }")},
        {QStringLiteral("\\u-10179?"), QStringLiteral("\\u=-10179 \"?\"")},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(tokens(c.rtf), c.esperado) << c.rtf.toStdString();
}

TEST(RtfTokenizerTeste, ErrosAvancamSempre)
{
    // Damaged input still gives usable tokens: a word of 40 letters is cut to 32 but keeps its
    // parameter 5, a number that is too large becomes 2147483647, and \bin99 with two characters
    // left returns those two.
    struct Caso {
        QString rtf;
        QString esperado;
        // Only a part of the message, since it is looked up with contains().
        QString erro;
    };
    // clang-format off
    const QList<Caso> casos = {
        {QStringLiteral("a\\'zq"), QStringLiteral("\"a\" \\' \"zq\""), QStringLiteral("\\'hh inválido")},
        {QStringLiteral("\\'4"), QStringLiteral("\\'"), QStringLiteral("\\'hh inválido")},
        {QStringLiteral("x\\"), QStringLiteral("\"x\""), QStringLiteral("Barra invertida no fim")},
        {QStringLiteral("\\") + QStringLiteral("a").repeated(40) + QStringLiteral("5 y"),
         QStringLiteral("\\") + QStringLiteral("a").repeated(32) + QStringLiteral("=5 \"y\""),
         QStringLiteral("Palavra de controle longa demais")},
        {QStringLiteral("\\fs123456789012345 z"), QStringLiteral("\\fs=2147483647 \"z\""),
         QStringLiteral("Número longo demais")},
        {QStringLiteral("\\bin99 ab"), QStringLiteral("\\bin=99 bin:\"ab\""), QStringLiteral("binários cortados")},
    };
    // clang-format on
    for (const Caso &c : casos) {
        QStringList erros;
        EXPECT_EQ(tokens(c.rtf, &erros), c.esperado) << c.rtf.toStdString();
        // Exactly one error per case, so a fault is not reported again for each character it
        // covers. The ASSERT also guards front() against an empty list.
        ASSERT_EQ(erros.size(), 1) << c.rtf.toStdString();
        EXPECT_TRUE(erros.front().contains(c.erro)) << erros.front().toStdString();
    }
}
