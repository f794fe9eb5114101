#pragma once
// The page of a report: paper size, orientation, margins, header and footer distances (all in
// twips, as RTF counts them) and the header and footer blocks as RTF texts, each for a range of
// pages. Printing and PDF take their page from here; the RTF and DOCX readers fill one and the
// writers write one.

#include <QMarginsF>
#include <QPageLayout>
#include <QSizeF>
#include <QString>

#include <QList>

#include <iterator>
#include <memory>
#include <optional>

class QTextDocument;

enum class ParteDaPagina { Cabecalho, Rodape };

// The pages a header or footer block is for. A page shows the block of the narrowest range it
// belongs to: the first page's block, else the last page's, else the odd or the even pages',
// else the block of every page but the first and the last, else that of every page but the last,
// else the block of every page. A document of one page: that page is the first and the last.
// Odd pages are the right-hand ones (the first among them), even pages the left-hand.
enum class FaixaDePaginas { Todas, Primeira, Impares, Pares, Ultima, TodasMenosPrimeiraEUltima, TodasMenosUltima };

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
    // The header and footer blocks: complete RTF texts ("{\rtf1 ...}"), empty when there is none.
    // A block may be there and blank: its pages then show nothing in that place (a first page
    // without the letterhead, say).
    QString cabecalho; // every page
    QString rodape;
    QString cabecalhoDaPrimeira, rodapeDaPrimeira;
    QString cabecalhoDasImpares, rodapeDasImpares;
    QString cabecalhoDasPares, rodapeDasPares;
    QString cabecalhoDaUltima, rodapeDaUltima;
    QString cabecalhoMenosPrimeiraEUltima, rodapeMenosPrimeiraEUltima;
    QString cabecalhoMenosUltima, rodapeMenosUltima;

    bool operator==(const ModeloDePagina &) const = default;

    // Every range, in the order of the enum (kFaixas[int(f)] == f).
    // clang-format off
    static constexpr FaixaDePaginas kFaixas[] = {FaixaDePaginas::Todas, FaixaDePaginas::Primeira, FaixaDePaginas::Impares,
                                                 FaixaDePaginas::Pares, FaixaDePaginas::Ultima,
                                                 FaixaDePaginas::TodasMenosPrimeiraEUltima, FaixaDePaginas::TodasMenosUltima};
    // clang-format on
    static constexpr int kNumeroDeFaixas = int(std::size(kFaixas));
    // "Todas as páginas", "Primeira página", "Páginas ímpares (direitas)", "Páginas pares (esquerdas)",
    // "Última página", "Todas menos a primeira e a última", "Todas menos a última".
    static QString nomeDaFaixa(FaixaDePaginas faixa);

    QString &bloco(ParteDaPagina parte, FaixaDePaginas faixa);
    const QString &bloco(ParteDaPagina parte, FaixaDePaginas faixa) const;
    // The range whose block page `numero` (from 1) of `total` shows, or none when no block covers it.
    std::optional<FaixaDePaginas> faixaDaPagina(ParteDaPagina parte, int numero, int total) const;
    // The block page `numero` of `total` shows (empty for none).
    QString blocoDaPagina(ParteDaPagina parte, int numero, int total) const;

    struct Bloco {
        ParteDaPagina parte;
        FaixaDePaginas faixa;
        bool operator==(const Bloco &) const = default;
    };
    // The blocks there are: the headers, then the footers, each in the order of kFaixas.
    QList<Bloco> blocos() const;
    void limparBlocos();
    // Takes every header and footer block of `origem` in place of these.
    void copiarBlocos(const ModeloDePagina &origem);
    // The first page has blocks of its own ("\titlepg" in RTF, "w:titlePg" in DOCX); odd and even
    // pages have ("\facingp", "w:evenAndOddHeaders"). The ranges that need the page count (the
    // last page, every page but the first and the last, every page but the last) have no switch.
    bool primeiraPaginaDiferente() const;
    bool paresEImparesDiferentes() const;

    // One part's blocks as RTF and DOCX hold them. Those formats know a block for every page
    // ("\header"; DOCX's default reference), for right and left pages ("\headerr", "\headerl";
    // DOCX has the default reference for right pages and "even" for left ones) and for the first
    // page ("\headerf"; "first"); with odd and even pages apart a missing left block leaves left
    // pages blank, and with a first page apart a missing first block leaves it blank.
    // Neither format has a block for the ranges that need the page count: our RTF keeps them in
    // groups of its own that other readers skip ("{\*\velmoraheaderlast ...}"); DOCX has no such
    // place, so they stay out of it.
    struct BlocosDoArquivo {
        QString todas, direitas, esquerdas, primeira;
        QString ultima, menosPrimeiraEUltima, menosUltima; // our RTF's own groups
    };
    // What to write so that other word processors show on each page what the first four ranges
    // make this page show, plus the blocks of the other ranges for our own groups.
    BlocosDoArquivo blocosParaArquivo(ParteDaPagina parte) const;
    // Takes a part's blocks as read from a file with its two switches, and drops the blocks that
    // only repeat what their pages would show without them (the copies blocosParaArquivo writes).
    // The blocks of our own groups are taken as they are.
    void tomarBlocosDoArquivo(ParteDaPagina parte, const BlocosDoArquivo &lidos, bool primeiraDiferente, bool paresEImparesDiferentes);

    static constexpr int kTwipsPorPolegada = 1440;
    static int centimetrosParaTwips(double cm);
    static double twipsParaCentimetros(int twips);
    // Document units of QTextDocument are pixels at 96 per inch: 15 twips each.
    static double twipsParaPixels(int twips) { return twips / 15.0; }
    static int pixelsParaTwips(double pixels) { return qRound(pixels * 15.0); }

    // Whether the paper is smaller than any a printer takes (under an inch either way): no page a
    // report is laid out on (a damaged or hostile file's), which the readers read as the editor's.
    bool menorQueQualquerPapel() const { return qMin(largura, altura) < kTwipsPorPolegada; }
    // The editor's page (paper, orientation, margins, distances) in place of this one's; the
    // blocks stay.
    void tomarMedidasPadrao();

    // The paper as it lies (orientation applied) and the margins, in document pixels.
    QSizeF tamanhoEmPixels() const;
    QMarginsF margensEmPixels() const;
    // The height of the block of a part that page `numero` (from 1) of `total` shows, laid out
    // at the width between the margins, in document pixels (0 for none).
    double alturaDoBloco(ParteDaPagina parte, int numero, int total) const;
    // Where the body of page `numero` of `total` lies: the margins, widened at the top and the
    // bottom where that page's header or footer would otherwise run over the text; never less
    // than an inch of text.
    QMarginsF margensDoCorpo(int numero, int total) const;
    // Page 1 laid out within top and bottom margins of its own (a first page of a page style of its
    // own, which word processors write as a section of that page), the other pages within these:
    // each side takes the smaller margin, and the block of the pages whose margin is the larger
    // gets the rest as room between it and the body, as a header or footer taller than its margin
    // pushes the body, here and in other word processors. A side whose pages of the larger margin
    // show no block with content (nothing to carry the room) keeps its margin.
    void tomarMargensDaPrimeiraPagina(int superior, int inferior);
    // Lays `documento` out on one sheet as wide as this paper and endless, with the left and right
    // margins on its root frame; PaginasDoDocumento cuts it into pages.
    void aplicarAoDocumento(QTextDocument *documento) const;
    // The margins alone, leaving the page size as it is.
    void aplicarMargensAoDocumento(QTextDocument *documento) const;
    // The page size aplicarAoDocumento gives a document.
    QSizeF tamanhoDaFolha() const;

    // The page for QPrinter and QPdfWriter (sizes and margins in points).
    QPageLayout layoutDePagina() const;
    // Width between the margins, in twips (never below one inch).
    int larguraUtil() const;

    // The page words of RTF ("\paperw...\margb...", then "\facingp" and "\titlepg" when the
    // blocks need them), without header and footer groups.
    QString palavrasRtf() const;
    // The same page as the words of a section of its own ("\pgwsxn...\margbsxn", "\lndscpsxn"),
    // which RTF writes after the "\sectd" that begins the section.
    QString palavrasDaSecaoRtf() const;
    // Takes one page word read from RTF; false when the word is not a page word.
    bool aplicarPalavra(QStringView palavra, int valor);

    // A block as a document (an empty document when there is none); the header and footer of
    // every page.
    std::unique_ptr<QTextDocument> documentoDoBloco(ParteDaPagina parte, FaixaDePaginas faixa) const;
    std::unique_ptr<QTextDocument> documentoDoCabecalho() const;
    std::unique_ptr<QTextDocument> documentoDoRodape() const;
    static std::unique_ptr<QTextDocument> documentoDeRtf(const QString &rtf);
    // A block as the writers write it. The empty paragraphs the layout gives no height (the one of
    // a blank block, the one after a table that ends a block) are written with no height (exact
    // lines of a point, in a font of a point; their spacing kept): other word processors give an
    // empty paragraph a line of its font, which would part the block further from the body.
    static std::unique_ptr<QTextDocument> documentoDoBlocoParaArquivo(const QString &rtf);
    // A block that is there and shows nothing: missing, or a text without content.
    static bool blocoEmBranco(const QString &rtf);
    // The text the readers keep for a block that is there and blank.
    static QString blocoVazio();
};
