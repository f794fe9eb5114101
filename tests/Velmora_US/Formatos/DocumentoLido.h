#pragma once
// A document as the format tests read and write it through the program's own readers and writers:
// its text, its page (size, margins, header and footer blocks) and its footnotes.

#include "ModeloDePagina.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>

struct DocumentoLido {
    std::unique_ptr<QTextDocument> doc = std::make_unique<QTextDocument>();
    ModeloDePagina pagina;
    QStringList notas;
};

// Read by DocxReader or RtfReader; a reader's failure fails the test.
DocumentoLido lerDocx(const QByteArray &bytes);
DocumentoLido lerRtf(const QByteArray &bytes);
// Written by DocxWriter or RtfWriter with its page; an empty DOCX fails the test.
QByteArray escreverDocx(const DocumentoLido &l);
QByteArray escreverRtf(const DocumentoLido &l);
// The paragraph whose whole text is `texto` (a failure when there is none).
QTextBlock blocoComTexto(const QTextDocument &doc, const QString &texto);
