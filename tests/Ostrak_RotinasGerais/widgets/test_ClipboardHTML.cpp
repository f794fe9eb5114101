/*
 * Puts plain text and HTML on the system clipboard through CopyHTMLToClipBoard and reads both
 * back, with each call replacing whatever the previous one left.
 */
#include "ClipboardHTML.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

TEST(ClipboardHTML, HTMLETextoSimplesSubstituemOConteudo)
{
    QClipboard *c = QGuiApplication::clipboard();
    c->setText(QStringLiteral("anterior"));

    CopyHTMLToClipBoard(QStringLiteral("Fígado normal."), QStringLiteral("<p>F&iacute;gado normal.</p>"));
    ASSERT_NE(c->mimeData(), nullptr);
    EXPECT_EQ(c->mimeData()->html(), QStringLiteral("<p>F&iacute;gado normal.</p>"));
    EXPECT_EQ(c->text(), QStringLiteral("Fígado normal."));

    CopyHTMLToClipBoard(QString(), QStringLiteral("<p>só html</p>"));
    EXPECT_TRUE(c->mimeData()->hasHtml());
    EXPECT_FALSE(c->mimeData()->hasText()) << "an empty text leaves its format off";

    // Two empty arguments must leave no format at all, so the HTML from the call before may not
    // survive.
    CopyHTMLToClipBoard(QString(), QString());
    EXPECT_TRUE(c->mimeData()->formats().isEmpty()) << "the earlier contents are gone";
}
