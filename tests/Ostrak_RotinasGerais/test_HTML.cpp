/*
 * Checks the two HTML text routines with fixed inputs: the clipboard header, whose offsets must
 * match the text they describe, and the conversion of accented letters and symbols to named
 * entities, which must leave markup and characters outside its table unchanged.
 */
#include "Ostrak_RotinasGerais_HTML.h"

#include <gtest/gtest.h>

TEST(HTMLClipboard, CabecalhoComDeslocamentosExatos)
{
    const QString r = FormatHTMLClipboardHeader(QStringLiteral("<b>x</b>"));
    EXPECT_EQ(r,
              QStringLiteral("Version:0.9\r\nStartHTML:-1\r\nEndHTML:-1\r\nStartFragment:000081\r\n"
                             "EndFragment:000091\r\n<b>x</b>\r\n"));
    EXPECT_EQ(r.size(), 91);
    EXPECT_EQ(r.indexOf(QStringLiteral("<b>")), 81);

    // EndFragment counts the whole text, written with at least six digits.
    for (const qsizetype n : {qsizetype(0), qsizetype(999999 - 83), qsizetype(5000)}) {
        // The header takes 81 characters and a line break closes the text, so n letters give n +
        // 83: 83 is padded to 000083, and 999999 is the largest total that fits six digits.
        const QString t = FormatHTMLClipboardHeader(QString(n, QLatin1Char('q')));
        EXPECT_EQ(t.mid(61, 20), QStringLiteral("EndFragment:%1\r\n").arg(t.size(), 6, 10, QLatin1Char('0'))) << n;
        EXPECT_EQ(t.indexOf(QLatin1Char('q')), n ? 81 : -1);
    }
}

TEST(HTMLClipboard, EntidadesDaTabelaEOutrosCaracteresIntactos)
{
    EXPECT_EQ(Converte_HTML_ASCII_para_HTML_UNICODE(QStringLiteral("Ação à vista")), QStringLiteral("A&ccedil;&atilde;o &agrave; vista"));
    EXPECT_EQ(Converte_HTML_ASCII_para_HTML_UNICODE(QStringLiteral("áéíóúãõàâôêçÁÉÍÓÚÃÕÀÂÔÊÇ®ª©²³\u2013ºß")),
              QStringLiteral("&aacute;&eacute;&iacute;&oacute;&uacute;&atilde;&otilde;&agrave;&acirc;&ocirc;&ecirc;&ccedil;"
                             "&Aacute;&Eacute;&Iacute;&Oacute;&Uacute;&Atilde;&Otilde;&Agrave;&Acirc;&Ocirc;&Ecirc;&Ccedil;"
                             "&reg;&ordf;&copy;&sup2;&sup3;&ndash;&ordm;&szlig;"));
    // The "&" of an entity already present must survive too, or "&sup3;" would turn into
    // "&amp;sup3;".
    const QString intactos = QStringLiteral("<p class=\"x\">è ü ° µ — 5 cm&sup3;</p>");
    EXPECT_EQ(Converte_HTML_ASCII_para_HTML_UNICODE(intactos), intactos);
}
