#pragma once
// The report editor: a rich-text editor on the program's own RTF engine. It keeps the page of the
// document (size, margins, header and footer), reads and inserts RTF at the caret, keeps hidden
// text (the report's tags) in the document without showing it, and copies as RTF.

#include "ModeloDePagina.h"

#include <QByteArray>
#include <QString>
#include <QTextEdit>

class QMimeData;

class TWPRichText : public QTextEdit
{
    Q_OBJECT

public:
    explicit TWPRichText(QWidget *parent = nullptr);

    // ---- Page ------------------------------------------------------------------------------------
    const ModeloDePagina &pagina() const { return m_pagina; }
    // Size, margins and distances of `pagina`; the header and footer stay as they are.
    void definirMedidasDaPagina(const ModeloDePagina &pagina);
    void definirPagina(const ModeloDePagina &pagina);

    // ---- Document ----------------------------------------------------------------------------------
    // Empties the body, the header and the footer.
    void limpar();
    // Inserts RTF at the caret without clearing; a header or footer the RTF carries becomes the
    // document's. False, with an error text, when the RTF was malformed (what could be read is in
    // the document) or the file could not be read (nothing changed).
    bool inserirRtf(const QString &rtf, QString *erro = nullptr);
    bool inserirArquivo(const QString &caminho, QString *erro = nullptr);
    // Replaces body, header, footer and page by the RTF. False, with an error text, when it was
    // not RTF (nothing changed) or malformed (what could be read replaced the document).
    bool carregarRtf(const QString &rtf, QString *erro = nullptr);
    // The whole document with its page, header and footer, as 7-bit RTF.
    QByteArray rtfCompleto() const;

    void irParaOInicio();
    void irParaOFim();
    void recolherSelecao();
    // Characters of the document, each paragraph end counted; 0 for an empty document.
    int tamanhoDoDocumento() const;
    // Starts a new paragraph at the caret.
    void novoParagrafo();
    // Lays the whole document out again.
    void reformatar();

    // ---- Export --------------------------------------------------------------------------------
    // The text the reader sees: no hidden text, no object characters.
    QString textoVisivel() const;
    QString htmlVisivel() const;
    // The whole document for the clipboard: "text/rtf" (hidden text kept) and "text/plain".
    QMimeData *dadosDoDocumento() const;

protected:
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void prepararDocumento();
    void ajustarLarguraAoPapel();

    ModeloDePagina m_pagina;
};
