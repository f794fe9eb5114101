#pragma once
// A piece of a paragraph as the RTF and DOCX readers hold it until the paragraph is placed, and
// its placing at a cursor: both readers place their runs the same way.

#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextFrameFormat>

class QTextCursor;

// Text in one format, a picture, a hidden run or a horizontal line.
struct TrechoLido {
    enum Tipo { Texto, Imagem, Oculto, Linha } tipo = Texto;
    QString texto;
    QTextCharFormat formato;
    // A picture that floats at one side of its paragraph, the text running beside it.
    QTextFrameFormat::Position lado = QTextFrameFormat::InFlow;
};

// Inserts the pieces at the cursor, in order.
void inserirTrechos(QTextCursor &cursor, const QList<TrechoLido> &trechos);
