#pragma once
// Inside of the DOCX reader: the package and its relationships, what a part holds before it is
// placed (paragraphs, runs, tables, notes), the styles and numberings, the reading of one part and
// the placing of what it held in a document. Only DocxReader's own sources include this file.

#include "DocxReader.h"
#include "FormatosExtras.h"
#include "LimitesDeLeitura.h"
#include "ModeloDePagina.h"
#include "RtfComum.h"
#include "TrechosLidos.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSize>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextFormat>
#include <QTextListFormat>
#include <QXmlStreamReader>

#include <quazip/quazip.h>

#include <memory>
#include <optional>
#include <utility>

class QTextDocument;
class QTextList;
class QTextTable;
class QTextTableCell;

namespace DocxLeituraInterna {

inline double px(int twips)
{
    return ModeloDePagina::twipsParaPixels(twips);
}

// ---------------------------------------------------------------------------------------------
// The package: parts read with a limit on what each, and all together, may unpack to.

class Pacote
{
public:
    // clang-format off
    explicit Pacote(const QByteArray &dados) : m_dados(dados), m_buffer(&m_dados), m_zip(&m_buffer) {}

    bool abrir() { return m_zip.open(QuaZip::mdUnzip); }

    // The part, or nothing (with a reason) when it is missing or too large.
    std::optional<QByteArray> ler(const QString &nome, QString *motivo);
    // clang-format on

private:
    QByteArray m_dados;
    QBuffer m_buffer;
    QuaZip m_zip;
    qint64 m_total = 0;
};

// Relationships of a part: id to target (resolved against the part's folder for internal ones).
struct Relacao {
    QString alvo;
    bool externa = false;
    // The relationship's type without its namespace ("footnotes", "image").
    QString tipo;
};

QHash<QString, Relacao> lerRelacoes(const QByteArray &xml, const QString &pasta);

// ---------------------------------------------------------------------------------------------
// What a part holds, before it is placed in a document.

using Trecho = TrechoLido;

struct Paragrafo {
    QTextBlockFormat bloco;
    // The left indent the paragraph gives itself (w:ind w:left or w:start in its own properties,
    // not its style's), in twips: a list item's is its level's and its own beside it.
    std::optional<int> esquerdaPropria;
    QTextCharFormat caracteres;
    QList<Trecho> trechos;
    // Its borders (w:pBdr): an empty paragraph with a bottom border alone is a horizontal line.
    FormatosExtras::Bordas bordas;
    int numId = 0;
    int nivel = 0;
    // Whether the paragraph names its numbering and level itself (w:numPr); where it does not,
    // its style's count (numId 0 said in words is no list, whatever the style).
    bool temNumId = false, temNivel = false;
    // The paragraph style named in w:pStyle; and whether a section ends with this paragraph
    // (w:sectPr inside the paragraph's properties), with the place of the section that follows
    // among the body's (LeitorDeParte::quebrasEntreSecoes says whether it starts a page).
    QString estilo;
    bool fimDeSecao = false;
    int secaoSeguinte = -1;
    // The section it ends, counted from 0 (LeitorDeParte::secoesAnteriores), -1 for none.
    int secao = -1;
};

// A section that ends before the body's last (w:sectPr in a paragraph): its header and footer
// references by type (default, even, first) and whether its first page has its own.
struct SecaoAnterior {
    QString idCabecalho[3], idRodape[3];
    bool primeiraDiferente = false;
    // Its page: paper, orientation, margins.
    ModeloDePagina pagina;
};

// One side of a table's or a cell's border as the package says it: 1 a line, 0 none said in
// words, -1 not said (what lies under it tells); the line's width (w:sz, eighths of a point; 0
// where not said) and colour (invalid for "auto").
struct BordaLida {
    int estado = -1;
    int oitavos = 0;
    QColor cor;
};

// The styles of the package (word/styles.xml), each with what it inherits already merged in.
struct Estilos {
    struct Estilo {
        bool deParagrafo = true;
        QString base;
        QTextBlockFormat bloco;
        QTextCharFormat caracteres;
        // The numbering of its paragraphs (w:numPr in the style), -1 where it gives none.
        int numId = -1;
        int nivel = -1;
    };
    QHash<QString, Estilo> porId;
    QString padraoDoParagrafo;
    // The document's defaults for every paragraph (w:docDefaults/w:pPrDefault), under its style.
    QTextBlockFormat blocoPadrao;
    // The theme's fonts (word/theme/theme1.xml): the headings' (major) and the body's (minor),
    // which w:asciiTheme names.
    QString fonteMaior, fonteMenor;

    // The family a w:rFonts gives: its theme font where it names one the theme has, else w:ascii
    // (or w:hAnsi).
    QString familia(const QXmlStreamAttributes &a) const;

    // A table style's borders (w:tblBorders: top, left, bottom, right, inside horizontal, inside
    // vertical), those its first row's cells take (w:tblStylePr w:type="firstRow") and its cells'
    // padding (w:tblCellMar: top, left, bottom, right, in twips, -1 where it says none); a side
    // not said is the style's it is based on.
    struct EstiloDeTabela {
        QString base;
        BordaLida bordas[6];
        BordaLida primeiraLinha[4];
        int margens[4] = {-1, -1, -1, -1};
    };
    QHash<QString, EstiloDeTabela> tabelas;
    QString padraoDaTabela;

    // The table style with what it inherits merged in; empty where the id names none.
    EstiloDeTabela estiloDeTabela(const QString &id) const;

    const Estilo *achar(const QString &id) const
    {
        const auto it = porId.constFind(id);
        return it != porId.constEnd() ? &*it : nullptr;
    }

    // Merges each style over the styles it is based on, nearest last. A chain that runs in a
    // circle or too deep stops where it would repeat.
    void resolver();
};

// A level of a list: its numbering style, its level text ("%1)", "%1.%2."), when it has one, and
// the number of its first item (w:start).
struct NivelDeLista {
    QTextListFormat::Style estilo = QTextListFormat::ListDisc;
    std::optional<RtfComum::TextoDoNivel> texto;
    int inicio = 1;
    // Its items' left indent (w:ind w:left or w:start in the level's properties), in twips.
    std::optional<int> esquerda;
    // A level of no number (w:numFmt "none", or a numbered level whose text shows no number, as
    // LibreOffice's outline of the headings has): its paragraphs are in no list, as word
    // processors show them.
    bool semNumero() const
    {
        return estilo == QTextListFormat::ListStyleUndefined || (texto && texto->niveis.isEmpty() && estilo != QTextListFormat::ListDisc);
    }
};

// A numbering (w:num): the abstract list it shows, its levels, and the levels it starts over
// (w:startOverride) with the number each starts at.
struct Numeracao {
    int abstrata = -1;
    QList<NivelDeLista> niveis;
    QHash<int, int> reinicios;
    // The number the level's lists start at: the numbering's own start where it starts the level
    // over, else the level's.
    int inicio(int nivel) const { return reinicios.value(nivel, niveis.value(nivel).inicio); }
};
using Numeracoes = QHash<int, Numeracao>;

struct Tabela;

struct Item {
    Paragrafo paragrafo;
    std::shared_ptr<Tabela> tabela;
};

struct Celula {
    // Its paragraphs and the tables inside it, in their order.
    QList<Item> itens;
    int colunas = 1;
    int mescla = 0; // 0 none, 1 first of a vertical merge, 2 continues one
    // Borders: top, left, bottom, right; the cell's own (w:tcBorders), and those it shows once
    // the table's and its style's are laid under them.
    BordaLida proprias[4];
    BordaLida bordas[4];
    // Shading ("w:shd"), invalid for none; padding of each side in the order of the borders, in
    // twips, -1 where the table's is used.
    QColor fundo;
    int margens[4] = {-1, -1, -1, -1};
};

struct Tabela {
    // The cells' padding (top, left, bottom, right, in twips): the table's own (w:tblCellMar),
    // -1 where it says none, until the table is read; then with its style's and the defaults of
    // a word processor's (108 at the sides, none above and below) under it.
    int margens[4] = {-1, -1, -1, -1};
    QList<int> grade;
    QList<QList<Celula>> linhas;
    Qt::Alignment alinhamento = Qt::AlignLeft;
    int recuo = 0;
    // The table style (w:tblStyle), the borders the table sets itself (as a table style's) and
    // whether its first row takes the style's first-row look (w:tblLook).
    QString estilo;
    BordaLida bordas[6];
    bool primeiraLinha = false;
    // The rows at its top repeated on each page it goes on to (w:tblHeader), as many as follow one
    // another from the first.
    int repetidas = 0;
};

// Reads the sides of w:tblBorders or w:tcBorders into `destino` (top, left, bottom, right, inside
// horizontal, inside vertical; `n` of them): a line with its width and colour, or none ("nil",
// "none").
void lerBordas(QXmlStreamReader &x, BordaLida *destino, int n);

// Reads the sides of w:tblCellMar or w:tcMar into `destino` (top, left, bottom, right), in twips;
// a side in another unit is left as it was.
void lerMargens(QXmlStreamReader &x, int destino[4]);

// On/off properties: w:val missing, or anything but "false", "0", "off" and "none".
bool ligado(const QXmlStreamAttributes &a);

// An on/off attribute other than w:val ("1", "true", "on").
bool ligadoEm(const QXmlStreamAttributes &a, const char *nome);

// An attribute's whole number, `padrao` where it holds none.
int inteiro(const QXmlStreamAttributes &a, const char *nome, int padrao = 0);

// The two kinds of notes: footnotes and endnotes, each in a part of its own whose ids repeat the
// other's. A note is known by its kind's prefix and its id ("fim:2"); each kind is numbered in its
// own sequence and format in the order the text refers to its notes, and their text follows the
// body, the footnotes' first.
struct TipoDeNota {
    const char *parte, *raiz, *elemento, *relacao, *prefixo, *nome;
    bool deste(const QString &chave) const { return chave.startsWith(QLatin1String(prefixo)); }
};
inline constexpr TipoDeNota kNotasDeRodape{"word/footnotes.xml", "w:footnotes", "w:footnote", "footnotes", "rodape:", "notas de rodapé"};
inline constexpr TipoDeNota kNotasDeFim{"word/endnotes.xml", "w:endnotes", "w:endnote", "endnotes", "fim:", "notas de fim"};

// Reads one part (the body, a header or a footer) into items.
class LeitorDeParte
{
public:
    // `limites`: what the limits of paragraphs and rows left out of the body (null for a header or
    // footer, which the limits do not count).
    LeitorDeParte(const QByteArray &xml, const QHash<QString, Relacao> &relacoes, Pacote &pacote, const Numeracoes &listas, QTextDocument *recursos,
                  QStringList &notas, ImagensDaLeitura &imagens, OmissoesDaLeitura *limites)
        : m_x(xml)
        , m_relacoes(relacoes)
        , m_pacote(pacote)
        , m_listas(listas)
        , m_recursos(recursos)
        , m_notas(notas)
        , m_imagensDaLeitura(imagens)
        , m_limites(limites)
    {
    }

    QList<Item> itens;
    // The notes the body refers to, by key (TipoDeNota) in the order the body refers to them, with
    // the mark each shows; and, read from the part of notes, the text of each.
    static constexpr qsizetype kMaxNotas = 10'000;
    QStringList notasReferidas;
    QHash<QString, QString> marcasDasNotas;
    QHash<QString, QList<Item>> textosDasNotas;
    // The body's last section.
    bool temSecao = false;
    ModeloDePagina pagina;
    // The header and footer references of the section by type: default, even, first.
    QString idCabecalho[3], idRodape[3];
    bool primeiraDiferente = false;
    // The sections before the last, in order.
    QList<SecaoAnterior> secoesAnteriores;
    // Puts a page break after each paragraph of the body that ends a section where the section
    // that follows starts on a new page: a section's w:type says how that section itself starts
    // (a continuous one follows on the page of the one before it).
    void quebrasEntreSecoes();

    // How footnotes and endnotes are numbered (numeracoesDasNotas).
    void usarNumeracoesDasNotas(const std::pair<RtfComum::NumeracaoDeNotas, RtfComum::NumeracaoDeNotas> &numeracoes)
    {
        std::tie(m_numeracaoDeRodape, m_numeracaoDeFim) = numeracoes;
    }

    void usarEstilos(const Estilos *estilos)
    {
        m_estilos = estilos;
        m_tema = estilos;
    }

    // Reads the part of styles: paragraph and character styles, with what each is based on.
    void lerEstilos(Estilos &destino);
    // A table style: its base, its borders and its first row's.
    Estilos::EstiloDeTabela estiloDeTabela();

    void ler();
    // Reads a part of notes of `tipo`: the text of each note the body marked, by key, with the
    // mark it shows (`marcas`).
    void lerNotas(const QHash<QString, QString> &marcas, const TipoDeNota &tipo);

private:
    // Counts a paragraph of the body; past the limit it is counted as left out and skipped.
    bool cabeParagrafo();
    void nota(const QString &texto);
    // Paragraphs and tables up to the end of the current element.
    void conteudo(QList<Item> &destino, int profundidade);

    // The body's last section (w:sectPr at the end of the body): its page and its header and
    // footer references.
    void secao();
    // A section that ends with the paragraph (w:sectPr in its properties).
    void fimDeSecao(Paragrafo &p);
    // A section's columns (w:cols, its start read): a section of several is laid out in one, and
    // the physician is told.
    void colunasDaSecao();
    // Takes a page element of a section (w:pgSz, w:pgMar) into `pagina`.
    static void paginaDaSecao(QStringView nome, const QXmlStreamAttributes &a, ModeloDePagina &pagina);

    // Run properties (w:rPr) into `f`, over what it holds.
    void caracteres(QTextCharFormat &f);
    // Paragraph properties (w:pPr) into `p`, over what it holds; its tab stops (w:tabs), its
    // borders (w:pBdr) and its list (w:numPr).
    void propsParagrafo(Paragrafo &p);
    void tabulacoes(QTextBlockFormat &f);
    void bordasDoParagrafo(Paragrafo &p);
    void numeracaoDoParagrafo(Paragrafo &p);

    void acrescentar(Paragrafo &p, const QString &texto, const QTextCharFormat &f);

    // Bookmarks open, by id, with their names (Word's own "_GoBack", the place of the last edit,
    // is no bookmark of the author's).
    static constexpr qsizetype kMaxMarcadoresAbertos = 16;
    QMap<QString, QString> m_marcadores;
    // The ids of bookmarks open with no text read inside them yet, and the names of bookmarks of
    // a point (ended before any text) waiting for the character they stand before.
    QSet<QString> m_marcadoresSemTexto;
    QStringList m_pontosPendentes;
    void marcador(bool inicio, const QXmlStreamAttributes &a);

    struct ImagemDoPacote {
        QString nome;
        QSize pixels;
        // Left out by the limits (counted there), not for its format.
        bool omitida = false;
    };

    // The picture a relationship names, as a document resource: its name (empty when it was left
    // out) and its size in pixels. Each part of the package is read and decoded once.
    ImagemDoPacote recursoDaImagem(const QString &id);

    void anotar(unsigned tipos);

    // Places the picture of a drawing, a VML picture or an embedded object; returns the kinds
    // of content it held that the editor cannot keep (OmissoesDaLeitura::Tipo).
    unsigned desenho(Paragrafo &p);
    // A floating picture (wp:anchor) of `largura` pixels, placed by its alignment (wp:align) or
    // its distance from the column (wp:posOffset), with the lines beside it free or not.
    void ancorar(Trecho &trecho, QTextImageFormat f, double largura, const QString &alinhamento, const QString &deslocamento, bool linhasLivres);

    // A run (w:r) into `p`, over the format `base`; a page break in it ends `p` in `destino`.
    void execucao(QList<Item> &destino, Paragrafo &p, const QTextCharFormat &base);
    // A page break inside a paragraph: what follows is a paragraph on the next page.
    void quebraDePagina(QList<Item> &destino, Paragrafo &p);
    // A field's begin, separator or end (w:fldChar).
    void caractereDeCampo(Paragrafo &p, const QTextCharFormat &f, const QXmlStreamAttributes &a);

    // LibreOffice and Word wrap their pictures (and a letterhead's logo) in mc:AlternateContent:
    // a newer form in mc:Choice and an older one (VML) in mc:Fallback. The picture is read from
    // the first that gives one, so it comes in once.
    void alternativas(Paragrafo &p);

    // A note's mark: in the body, the next of its kind's sequence (a note referred to again keeps
    // its first); in a note's own text (no key), the mark of that note.
    void marcaDeNota(Paragrafo &p, QTextCharFormat f, const QString &id);

    void conteudoDoParagrafo(QList<Item> &destino, Paragrafo &p, const QTextCharFormat &base, int profundidade);
    void paragrafo(QList<Item> &destino, int profundidade);

    // Puts the paragraph's style (or the default paragraph style) under what the paragraph and
    // its runs set themselves.
    void aplicarEstilo(Paragrafo &p) const;

    void tabela(Tabela &t, int profundidade);
    // The table's padding on each side: its own, else its style's, else a word processor's
    // default (108 twips at the sides, none above and below).
    void resolverMargens(Tabela &t) const;
    // Each cell's borders: its own, else its first row's in the table style, else the table's
    // own and then its style's (the outer sides at the table's edges, the inside ones between).
    void resolverBordas(Tabela &t) const;
    Celula celula(int profundidade);

    QXmlStreamReader m_x;
    const QHash<QString, Relacao> &m_relacoes;
    Pacote &m_pacote;
    const Numeracoes &m_listas;
    QTextDocument *m_recursos;
    QStringList &m_notas;
    ImagensDaLeitura &m_imagensDaLeitura;
    OmissoesDaLeitura *m_limites;
    const Estilos *m_estilos = nullptr;

public:
    // Whether a centred or right anchored picture was met (FormatosExtras::alinharImagensAncoradas).
    bool m_centradas = false;

private:
    // Where the theme's fonts are found (the styles being read, or those read).
    const Estilos *m_tema = nullptr;
    qint64 m_paragrafos = 0;
    qint64 m_linhas = 0;
    QHash<QString, ImagemDoPacote> m_imagens;
    QString m_campo;
    int m_numeroDeRodape = 0, m_numeroDeFim = 0;
    RtfComum::NumeracaoDeNotas m_numeracaoDeRodape = RtfComum::numeracaoDasNotasDeRodape();
    RtfComum::NumeracaoDeNotas m_numeracaoDeFim = RtfComum::numeracaoDasNotasDeFim();
    QString m_marcaDaNota;
    // Each section of the body, in order (the last too): whether it starts on the page of the one
    // before it (w:type "continuous").
    QList<bool> m_secoesContinuas;
    bool m_campoAberto = false;
    bool m_naResposta = false;
    // The result of the open field only repeats what its instruction gave (a SYMBOL field's character).
    bool m_respostaRepetida = false;
};

// ---------------------------------------------------------------------------------------------
// Placing the items in a document.

class Montagem
{
public:
    // clang-format off
    Montagem(QTextDocument *doc, const Numeracoes &listas) : m_cursor(doc), m_listas(listas) {}
    // Places items after what the document already holds.
    static Montagem noFim(QTextDocument *doc, const Numeracoes &listas);
    // clang-format on

    void colocar(const QList<Item> &itens);

private:
    // The paragraph format with its line spacing laid out for the font of most of its text.
    static QTextBlockFormat paraOLayout(const QTextDocument *doc, const QTextBlockFormat &bloco, const Paragrafo &p);
    void paragrafo(const Paragrafo &p);

public:
    // Where the paragraph that ends the first of several sections lies, -1 for one section; and
    // where the paragraph that ends each section before the last lies (-1 where none did).
    int fimDaPrimeiraSecao = -1;
    QList<int> fimDasSecoes;

private:
    // The numbering whose list the paragraph is an item of, none where it is in no list.
    const Numeracao *numeracaoDaLista(const Paragrafo &p) const;
    // The block at `cursor` made an item of the paragraph's list (`numeracao`), in the body or in a
    // table's cell: the items of a list count on together wherever they lie, in document order.
    void colocarNaLista(QTextCursor &cursor, const Numeracao &numeracao, const Paragrafo &p);
    // The paragraph's format with the indents of a list item left to its list's level, and its tab
    // stops as the layout measures them (FormatosExtras::tabulacoesParaOLayout).
    static QTextBlockFormat formatoDoItem(const Paragrafo &p, const Numeracao *numeracao);

    void tabela(const Tabela &t);
    // The format of a table of `colunas` columns: its alignment, indent, repeated rows, column
    // widths and its cells' padding at the left.
    static QTextTableFormat formatoDaTabela(const Tabela &t, int colunas);
    // Places the table at the cursor, with the tables inside its cells; returns it.
    QTextTable *colocarTabela(QTextCursor &cursor, const Tabela &t);
    // A cell's paragraphs (with their lists) and tables, and its shading, padding and borders
    // where they are its own.
    void conteudoDaCelula(const QTextTableCell &celula, const Celula &c);
    static void formatarCelula(QTextTableCell &celula, const Celula &c, const Tabela &t);

    QTextCursor m_cursor;
    const Numeracoes &m_listas;
    QHash<QPair<int, int>, QTextList *> m_porLista;
    QSet<QPair<int, int>> m_reiniciados;
    bool m_primeiro = true;
    bool m_aposTabela = false;
};

// The end of a first page of a page style of its own (BlocosDaPagina::primeiraPaginaDeEstiloProprio),
// whose last paragraph lies at `fim` in `documento`, laid out on `pagina`: LibreOffice ends such a
// section where its page ends (cutting a paragraph there, at the end of a line), so the page
// break that ends it is kept only where it moves something, where without it what follows would
// begin on page 1 (a page style changed by hand). Elsewhere the page ends there by itself, or a
// line further where the editor breaks its lines a little otherwise, and a break would leave that
// line alone on a page.
void fimDaPrimeiraPagina(QTextDocument *documento, const ModeloDePagina &pagina, int fim);

// ---------------------------------------------------------------------------------------------
// The parts read apart from the body.

// numId to its abstract list, the style and text of each level and the levels it starts over.
Numeracoes lerNumeracao(const QByteArray &xml);

// The styles of the package with its theme's fonts; `documento` takes the styles' default font.
Estilos lerEstilosDoPacote(Pacote &pacote, const QHash<QString, Relacao> &relacoes, const Numeracoes &listas, QTextDocument *documento,
                           ImagensDaLeitura &imagens, QStringList &notas);

// How the document numbers footnotes and endnotes: as its settings say (w:footnotePr and
// w:endnotePr: w:numFmt, w:numStart), or its last section (the w:sectPr that ends the body), which
// is read ahead here since the marks are numbered as the body is read; as word processors number
// them where neither says.
std::pair<RtfComum::NumeracaoDeNotas, RtfComum::NumeracaoDeNotas> numeracoesDasNotas(const std::optional<QByteArray> &ajustes,
                                                                                     const QByteArray &corpo);

// Reads the text of the notes the body refers to (`referidas`, each with its mark) from their
// parts and places it after the body.
void colocarNotas(Pacote &pacote, const QHash<QString, Relacao> &relacoes, const QStringList &referidas, const QHash<QString, QString> &marcas,
                  const Numeracoes &listas, QTextDocument *documento, ImagensDaLeitura &imagens, QStringList &notas, OmissoesDaLeitura &omissoes);

// The header and footer parts read into the RTF texts of the page's blocks, in the document's
// font, lists and styles.
class BlocosDaPagina
{
public:
    BlocosDaPagina(Pacote &pacote, const QHash<QString, Relacao> &relacoes, const Numeracoes &listas, const Estilos &estilos,
                   const QTextDocument *documento, ImagensDaLeitura &imagens, QStringList &notas)
        : m_pacote(pacote)
        , m_relacoes(relacoes)
        , m_listas(listas)
        , m_estilos(estilos)
        , m_documento(documento)
        , m_imagens(imagens)
        , m_notas(notas)
    {
    }

    // The part the relationship `id` names, as an RTF text, into `destino`; left as it was where
    // the id names no part of the package.
    void ler(const QString &id, QString &destino);
    // Whether the body's first section (of several), which ends at `fimDaPrimeiraSecao` in
    // `documento`, is a first page of a page style of its own: on the last section's paper and
    // between its side margins, with a header or footer of its own, and its last paragraph begins
    // on page 1 laid out within its margins. LibreOffice writes such a page so, its section
    // ending where the page ends; it is the document's first page, no section on a page of its own.
    bool primeiraPaginaDeEstiloProprio(const LeitorDeParte &corpo, QTextDocument *documento, int fimDaPrimeiraSecao, bool paresEImpares);
    // The headers and footers of the body's sections (`corpo`) into `pagina`, the last section's
    // page; `fimDaPrimeiraSecao` is where the first of several sections ends in `documento`, and
    // `primeiraDeEstiloProprio` what primeiraPaginaDeEstiloProprio says of it (its margins are
    // then page 1's).
    void colocar(const LeitorDeParte &corpo, QTextDocument *documento, int fimDaPrimeiraSecao, bool primeiraDeEstiloProprio, bool paresEImpares,
                 ModeloDePagina &pagina, OmissoesDaLeitura &omissoes);

private:
    // The blocks the last section gives the pages into `pagina`, with those of the first
    // section's first page as page 1's (`primeiraDaSecao`).
    void tomarBlocos(const LeitorDeParte &corpo, bool primeiraDaSecao, bool paresEImpares, ModeloDePagina &pagina);

    Pacote &m_pacote;
    const QHash<QString, Relacao> &m_relacoes;
    const Numeracoes &m_listas;
    const Estilos &m_estilos;
    const QTextDocument *m_documento;
    ImagensDaLeitura &m_imagens;
    QStringList &m_notas;
};

} // namespace DocxLeituraInterna
