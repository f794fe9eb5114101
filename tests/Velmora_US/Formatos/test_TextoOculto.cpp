#include "AuxiliarRtf.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "TextoOculto.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kComOculto = QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Texto{\\v  #oculto muito longo com palavras}fim\\par"
                                          "\\v s\\'f3 oculto\\v0\\par depois}");
// A paragraph that holds only hidden text takes no room at all.
const QString kSemOculto = QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Textofim\\par depois}");

QImage desenhar(QTextDocument &doc)
{
    doc.setTextWidth(400);
    QImage img(400, 200, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    doc.drawContents(&p);
    p.end();
    return img;
}

} // namespace

TEST(TextoOcultoTeste, NaoOcupaEspacoNemAparece)
{
    QTextDocument com;
    QTextDocument sem;
    RtfReader leitor;
    ASSERT_TRUE(leitor.ler(kComOculto, &com));
    ASSERT_TRUE(leitor.ler(kSemOculto, &sem));
    // Reading gives the document no layout; whoever shows or prints it registers the handler.
    TextoOculto::registrar(&com);
    EXPECT_EQ(TextoOculto::textosOcultos(&com), (QStringList{QStringLiteral(" #oculto muito longo com palavras"), QStringLiteral("só oculto")}));

    const QImage esperado = desenhar(sem);
    EXPECT_EQ(desenhar(com), esperado);
    EXPECT_EQ(com.size(), sem.size());

    // A copy without the handler on its layout still gives hidden runs no room (QTextDocument::print
    // hands the handlers to its own copy; a copy made elsewhere gets them from registrar()).
    std::unique_ptr<QTextDocument> copia(com.clone());
    EXPECT_EQ(copia->documentLayout()->handlerForObject(TextoOculto::kTipoDeObjeto), nullptr);
    copia->setTextWidth(400);
    EXPECT_EQ(copia->size(), sem.size());
    TextoOculto::registrar(copia.get());
    EXPECT_EQ(desenhar(*copia), esperado);

    EXPECT_EQ(TextoOculto::textoVisivel(&com), QStringLiteral("Textofim\n\ndepois"));
    const QString html = TextoOculto::htmlVisivel(&com);
    EXPECT_FALSE(html.contains(QStringLiteral("oculto")));
    EXPECT_FALSE(html.contains(QChar::ObjectReplacementCharacter));
    EXPECT_TRUE(html.contains(QStringLiteral("depois")));
    EXPECT_EQ(TextoOculto::textosOcultos(&com).size(), 2) << "the export works on a copy";
}

TEST(TextoOcultoTeste, TextoDigitadoAoLadoContinuaVisivel)
{
    QTextDocument doc;
    RtfReader leitor;
    ASSERT_TRUE(leitor.ler(QStringLiteral("{\\rtf1 a{\\v  #tag}}"), &doc));
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    c.insertText(QStringLiteral("bc")); // typed right after the hidden run, in its format

    RtfWriter w;
    QTextDocument relido;
    ASSERT_TRUE(leitor.ler(w.escrever(&doc), &relido));
    EXPECT_EQ(TextoOculto::textoVisivel(&relido), QStringLiteral("abc"));
    EXPECT_EQ(TextoOculto::textosOcultos(&relido), QStringList{QStringLiteral(" #tag")});

    TextoOculto::remover(&doc);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("abc"));
    EXPECT_TRUE(TextoOculto::textosOcultos(&doc).isEmpty());
}
