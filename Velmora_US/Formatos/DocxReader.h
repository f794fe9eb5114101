#pragma once
// Reads a Word document (DOCX) into a QTextDocument: what DocxWriter writes, and what Word and
// LibreOffice write with those features (paragraphs, runs, lists, tables, pictures, links, page
// fields, page size and margins, header and footer). A damaged or hostile package (a zip bomb,
// a huge or deeply nested part, missing parts, pictures that do not decode) gives an error text
// or a partial document with notes, within bounded time and memory; never a crash.

#include "LimitesDeLeitura.h"
#include "ModeloDePagina.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTextDocument;

class DocxReader
{
public:
    // Most bytes one part may unpack to, and all parts together.
    static constexpr qint64 kMaxParte = 64LL * 1024 * 1024;
    static constexpr qint64 kMaxTotal = 256LL * 1024 * 1024;
    // Deepest element nesting read in a part, and deepest table in a table.
    static constexpr int kMaxProfundidade = 256;
    static constexpr int kMaxTabelasAninhadas = LimitesDeLeitura::kNiveisDeTabela;

    // Replaces the document's contents. False with errorString() when the package could not be
    // read at all (nothing changed); true with notas() when parts of it were skipped.
    bool ler(const QByteArray &pacote, QTextDocument *documento);
    bool lerArquivo(const QString &caminho, QTextDocument *documento);

    static bool canRead(const QByteArray &inicio);

    QString errorString() const { return m_erro; }
    // What was skipped, one line each (for the log).
    const QStringList &notas() const { return m_notas; }
    const ModeloDePagina &pagina() const { return m_pagina; }
    // What the reading left out or reduced to stay within LimitesDeLeitura.
    const OmissoesDaLeitura &omissoes() const { return m_omissoes; }

private:
    QString m_erro;
    OmissoesDaLeitura m_omissoes;
    QStringList m_notas;
    ModeloDePagina m_pagina;
};
