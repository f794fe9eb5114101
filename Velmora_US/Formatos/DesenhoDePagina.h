#pragma once
// Draws the pages of a document laid out by ModeloDePagina::aplicarAoDocumento and cut into pages
// by PaginasDoDocumento: the body of each page, and the header and footer blocks of that page's range (first, last, odd,
// even, every page but the first and the last, every page but the last, or every page) with their
// page-number fields filled in. The editor's page view, printing and PDF
// all draw through it, so the screen shows what prints.

#include "ModeloDePagina.h"
#include "PaginasDoDocumento.h"

#include <QAbstractTextDocumentLayout>

#include <map>
#include <memory>

class QPainter;
class QTextDocument;

class DesenhoDePagina
{
public:
    DesenhoDePagina();
    ~DesenhoDePagina();

    // The page: size, margins and the header and footer blocks (read once here).
    void definirPagina(const ModeloDePagina &pagina);
    const ModeloDePagina &pagina() const { return m_pagina; }

    // Draws page `indice` (from 0) of `paginas` of `documento`, laid out on this paper's sheet,
    // with the page's top left corner at the painter's origin, in document pixels. `contexto`
    // carries the caret and selections; its clip is set here.
    void desenhar(QPainter *painter, const QTextDocument *documento, const PaginasDoDocumento &paginas, int indice,
                  QAbstractTextDocumentLayout::PaintContext contexto = {}) const;
    // The header and footer of page `indice` of `total`, on that page's `modelo` (the document's
    // page, or a section's of its own).
    void desenharCabecalhoERodape(QPainter *painter, const ModeloDePagina &modelo, int indice, int total) const;

    // Draws the blocks without ligatures (for a PDF's text layer); before definirPagina.
    void definirSemLigaduras(bool sem) { m_semLigaduras = sem; }
    // Keeps every run of `documento` from forming ligatures, at the cost of 1/50 pixel between
    // letters: a PDF maps a ligature glyph back to no character at all.
    static void desligarLigaduras(QTextDocument *documento);

    // Puts the page number (PAGE) and the page count (NUMPAGES) in the fields of `documento`.
    static void preencherCampos(QTextDocument *documento, int pagina, int total);
    static bool temCampos(const QTextDocument *documento);

private:
    struct Parte {
        std::unique_ptr<QTextDocument> documento; // none for a blank block
        bool campos = false;
    };
    // By part (header, footer) and range, in the order of ModeloDePagina::kFaixas.
    struct Partes {
        Parte partes[2][ModeloDePagina::kNumeroDeFaixas];
    };
    void desenharParte(QPainter *painter, const Parte &parte, const ModeloDePagina &modelo, double y, int indice, int total) const;
    const Parte *parteDaPagina(ParteDaPagina qual, int largura, int indice, int total) const;
    void prepararPartes(Partes &destino, int largura) const;
    // The blocks laid out at another width than the page's (for a section's page of its own).
    const Partes &partesComLargura(int largura) const;

    ModeloDePagina m_pagina;
    Partes m_partes;
    mutable std::map<int, std::unique_ptr<Partes>> m_outrasLarguras;
    bool m_preparadas = false;
    bool m_semLigaduras = false;
};
