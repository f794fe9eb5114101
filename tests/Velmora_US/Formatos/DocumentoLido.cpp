/*
 * Wraps the program's readers and writers for the tests, carrying text and page together in a
 * DocumentoLido. Reader failures are reported without stopping the test, so callers still get
 * whatever was read.
 */
#include "DocumentoLido.h"

#include "DocxReader.h"
#include "DocxWriter.h"
#include "RtfReader.h"
#include "RtfWriter.h"

#include <gtest/gtest.h>

DocumentoLido lerDocx(const QByteArray &bytes)
{
    DocumentoLido r;
    DocxReader leitor;
    EXPECT_TRUE(leitor.ler(bytes, r.doc.get())) << leitor.errorString().toStdString();
    r.pagina = leitor.pagina();
    r.notas = leitor.notas();
    return r;
}

DocumentoLido lerRtf(const QByteArray &bytes)
{
    DocumentoLido r;
    RtfReader leitor;
    EXPECT_TRUE(leitor.ler(bytes, r.doc.get())) << leitor.errorString().toStdString();
    r.pagina = leitor.pagina();
    return r;
}

QByteArray escreverDocx(const DocumentoLido &l)
{
    DocxWriter escritor;
    const QByteArray r = escritor.escrever(l.doc.get(), l.pagina);
    EXPECT_FALSE(r.isEmpty()) << escritor.errorString().toStdString();
    return r;
}

QByteArray escreverRtf(const DocumentoLido &l)
{
    RtfWriter escritor;
    // Unlike escreverDocx, this does not check for an empty result.
    return escritor.escrever(l.doc.get(), l.pagina);
}

QTextBlock blocoComTexto(const QTextDocument &doc, const QString &texto)
{
    // Visits blocks inside table cells too, and the first match wins. Without one, callers get an
    // invalid block.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text() == texto)
            return b;
    ADD_FAILURE() << "sem o parágrafo " << texto.toStdString();
    return {};
}
