#pragma once
// Reads RTF into a QTextDocument: the report texts the generators build (raw accented letters,
// the colour table inside the font table, "\TAB" and "\PAR" in capitals, hidden tags, borderless
// table rows with their numbered markers), the letterhead and closing-text files, and RTF that
// other word processors wrote. Malformed input is read as far as it goes and leaves an error text.

#include "LimitesDeLeitura.h"
#include "ModeloDePagina.h"
#include "SecoesDoDocumento.h"

#include <QByteArray>
#include <QString>

class QIODevice;
class QTextCursor;
class QTextDocument;

class RtfReader
{
public:
    RtfReader();
    ~RtfReader();
    RtfReader(const RtfReader &) = delete;
    RtfReader &operator=(const RtfReader &) = delete;

    // Replace the document's contents; the document's default font takes the family of the font
    // table's default font, as a writer of the document names it first. `rtf` holds characters
    // (the report text, where accented letters stand as they are); bytes and devices are decoded
    // first (see decodificar). False
    // when the RTF was malformed: what could be read is in the document and errorString() says
    // what was wrong. A text that is not RTF at all leaves the document untouched.
    bool ler(const QString &rtf, QTextDocument *documento);
    bool ler(const QByteArray &bytes, QTextDocument *documento);
    bool ler(QIODevice *dispositivo, QTextDocument *documento);

    // Insert at the cursor, as one undo step; the cursor ends after the inserted text. The
    // paragraph format of the first paragraph is applied only when the cursor stands in an empty
    // paragraph, so inserting into a line keeps that line's format.
    bool inserir(const QString &rtf, QTextCursor &cursor);
    bool inserir(const QByteArray &bytes, QTextCursor &cursor);
    bool inserir(QIODevice *dispositivo, QTextCursor &cursor);

    // True when the bytes (or the first bytes of an open device, read without consuming them) start as RTF.
    static bool canRead(const QByteArray &inicio);
    static bool canRead(QIODevice *dispositivo);

    // Bytes of an RTF file as characters: UTF-8 when they are valid UTF-8 (or carry a BOM),
    // UTF-16 with a BOM, otherwise Windows-1252 (RTF of 8-bit Windows programs). 7-bit RTF reads
    // the same under every rule.
    static QString decodificar(const QByteArray &bytes);

    QString errorString() const { return m_erro; }
    // What the last reading left out or reduced to stay within LimitesDeLeitura.
    const OmissoesDaLeitura &omissoes() const { return m_omissoes; }

    // Page read from the RTF (the editor's page where the RTF named none); temPagina() tells
    // whether it named any page size or margin.
    const ModeloDePagina &pagina() const { return m_pagina; }
    bool temPagina() const { return m_temPagina; }
    // The default distance of tab stops ("\deftab") in twips: 720 where the RTF names none, as
    // the format says. A document read anew gets it as its own.
    int tabulacaoPadrao() const { return m_tabulacao; }

    // Deepest group nesting kept; deeper groups are read with the state of the last kept one.
    static constexpr int kMaxProfundidade = 512;

private:
    class Leitura;
    bool executar(const QString &rtf, QTextCursor &cursor, bool documentoNovo);

    QString m_erro;
    OmissoesDaLeitura m_omissoes;
    ModeloDePagina m_pagina;
    bool m_temPagina = false;
    int m_tabulacao = 720;
    // The sections before the last, when the text named pages of its own for its sections.
    QList<SecoesDoDocumento::SecaoLida> m_secoes;
    // The family of the font table's default font ("\deff"), empty where it names none.
    QString m_fontePadrao;
};
