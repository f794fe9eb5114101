#pragma once
// What a physician does with a document from elsewhere, in one call: it is opened (a zip package
// as DOCX, anything else as RTF), its pages are cut, one page is printed to PDF, it is saved as RTF
// and as DOCX, and both saved files are opened again. Shared by the fuzz target of that path and
// the format tests that replay the documents it keeps; it uses no test framework.

#include <QByteArray>
#include <QString>

struct ResultadoDoCaminho {
    bool lido = false; // the input opened as a document; nothing else was tried when not
    int paginas = 0;
    QByteArray pdf, rtf, docx;
    // Empty when the whole path held; otherwise what went wrong (a save that wrote nothing, a
    // saved file that does not open again).
    QString falha;
};

ResultadoDoCaminho percorrerCaminhoDoUsuario(const QByteArray &entrada);
