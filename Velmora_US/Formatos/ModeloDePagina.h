#pragma once
// The page of a report: paper size, orientation, margins, header and footer distances (all in
// twips, as RTF counts them) and the header and footer as RTF texts. Printing and PDF take their
// page from here; the RTF reader fills one and the RTF writer writes one.

#include <QMarginsF>
#include <QPageLayout>
#include <QSizeF>
#include <QString>

#include <memory>

class QTextDocument;

class ModeloDePagina
{
public:
    // The editor's page: A4 with left and right margins of 1882 twips; the other distances are
    // RTF's own defaults (1440 top and bottom, 720 to header and footer).
    int largura = 11906;
    int altura = 16838;
    bool paisagem = false;
    int margemEsquerda = 1882;
    int margemDireita = 1882;
    int margemSuperior = 1440;
    int margemInferior = 1440;
    int distanciaCabecalho = 720;
    int distanciaRodape = 720;
    // Complete RTF texts ("{\rtf1 ...}"); empty when the page has none.
    QString cabecalho;
    QString rodape;

    bool operator==(const ModeloDePagina &) const = default;

    static constexpr int kTwipsPorPolegada = 1440;
    static int centimetrosParaTwips(double cm);
    static double twipsParaCentimetros(int twips);
    // Document units of QTextDocument are pixels at 96 per inch: 15 twips each.
    static double twipsParaPixels(int twips) { return twips / 15.0; }
    static int pixelsParaTwips(double pixels) { return qRound(pixels * 15.0); }

    // The paper as it lies (orientation applied) and the margins, in document pixels.
    QSizeF tamanhoEmPixels() const;
    QMarginsF margensEmPixels() const;
    // Lays `documento` out in pages of this paper: page size and the margins of its root frame.
    void aplicarAoDocumento(QTextDocument *documento) const;

    // The page for QPrinter and QPdfWriter (sizes and margins in points).
    QPageLayout layoutDePagina() const;
    // Width between the margins, in twips (never below one inch).
    int larguraUtil() const;

    // The page words of RTF ("\paperw...\margb..."), without header and footer groups.
    QString palavrasRtf() const;
    // Takes one page word read from RTF; false when the word is not a page word.
    bool aplicarPalavra(QStringView palavra, int valor);

    // The header and footer as documents (empty documents when there is none).
    std::unique_ptr<QTextDocument> documentoDoCabecalho() const;
    std::unique_ptr<QTextDocument> documentoDoRodape() const;
};
