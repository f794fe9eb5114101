#pragma once
// What a document read from a file may hold at most, so that a hostile or damaged file cannot
// freeze the editor or fill the memory; the account of what a reading left out to stay within
// it; and the pictures of a reading, each decoded once and no larger than it needs to be.

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

class QTextDocument;

namespace LimitesDeLeitura {

// Paragraphs of the body (a report of fifty pages has some two thousand).
inline constexpr qint64 kParagrafos = 500'000;
// Rows of all the body's tables together.
inline constexpr qint64 kLinhasDeTabela = 20'000;
// Tables one inside the cell of another, the body's own counted: a file's deeper tables are left
// out (DOCX) or join the deepest (RTF), and the editor takes no paste that would make them deeper.
inline constexpr int kNiveisDeTabela = 8;
// Columns of a table (Word's own limit): a file's further cells join the last one (RTF) or are left
// out (DOCX), and the editor puts in no column and takes no paste past it.
inline constexpr int kColunasDeTabela = 63;
// Pixels of one picture in the file: a larger picture is not decoded at all.
inline constexpr qint64 kAreaNoArquivo = 30'000'000;
// Pixels of one picture as the document keeps it: a larger picture is decoded at a smaller scale
// (2000 x 2000 fills a printed page at 300 dpi).
inline constexpr qint64 kAreaDaImagem = 4'000'000;
// Pixels decoded for all the pictures of one reading, counted at their size in the file: the
// pictures past it are left out.
inline constexpr qint64 kAreaDasImagens = 64'000'000;

} // namespace LimitesDeLeitura

// What a reading left out to stay within the limits, and the kinds of content it met that the
// editor cannot keep.
struct OmissoesDaLeitura {
    qint64 paragrafos = 0;
    qint64 linhasDeTabela = 0;
    int imagensReduzidas = 0;
    int imagensOmitidas = 0;
    // Cells of a table past the columns a report keeps (kColunasDeTabela) joined to the last one
    // of their row (RTF; counted where met): the text is all there, so opening a file does not
    // tell it, but a paste of such a table is refused.
    qint64 celulasJuntadas = 0;

    // Kinds of content the editor has no place for, named in this order in the message.
    enum Tipo : unsigned {
        Comentarios = 1u << 0,
        CaixasDeTexto = 1u << 1,
        Desenhos = 1u << 2,
        Graficos = 1u << 3,
        ObjetosIncorporados = 1u << 4,
        ImagensIlegiveis = 1u << 5,
        Revisoes = 1u << 6,
        // Equations (a file's own, or an equation editor's object): left out, or kept as the
        // picture of them the file carries.
        Equacoes = 1u << 7,
        // Headers and footers of a section other than the last that its pages would show.
        BlocosDeSecoes = 1u << 10,
        // A section's columns: its text is laid out in one.
        ColunasDeSecoes = 1u << 11,
        // A page smaller than any paper (ModeloDePagina::menorQueQualquerPapel), read as the
        // editor's default page.
        PaginaPequena = 1u << 12,
    };
    unsigned naoMantidos = 0;
    void anotar(Tipo tipo) { naoMantidos |= tipo; }

    bool vazia() const { return paragrafos == 0 && linhasDeTabela == 0 && imagensReduzidas == 0 && imagensOmitidas == 0 && naoMantidos == 0; }
    void somar(const OmissoesDaLeitura &outra);
    // One text for the physician naming what was left out or reduced; empty when nothing was.
    QString mensagem() const;
};

// The pictures of one reading. Each picture is decoded once, at most at kAreaDaImagem pixels
// (its size is read from its header before anything is decoded), and kept in the document as the
// decoded image, which the layout and the painting use as it is. A picture kept at its own size
// keeps its file bytes too, so that saving writes it back unchanged (RtfComum::dadosDaImagem).
class ImagensDaLeitura
{
public:
    // clang-format off
    explicit ImagensDaLeitura(OmissoesDaLeitura &omissoes) : m_omissoes(omissoes) {}

    enum class Resultado { Colocada, Reduzida, Omitida, Ilegivel };
    // clang-format on

    // Places the picture held in `dados` (PNG or JPEG) in `documento` under `nome`; `pixels`
    // gets its size in the file. A name placed before in this reading is not decoded again, but
    // every document it comes in gets it: a header, a footer and the body are documents apart.
    Resultado colocar(QTextDocument *documento, const QString &nome, const QByteArray &dados, QSize *pixels);

private:
    struct Colocada {
        Resultado resultado;
        QSize pixels;
        // What a document keeps of it: the decoded image, and the file's bytes when kept at its size.
        QImage imagem;
        QByteArray dados;
    };
    static void porNoDocumento(QTextDocument *documento, const QString &nome, const Colocada &colocada);
    OmissoesDaLeitura &m_omissoes;
    QHash<QString, Colocada> m_colocadas;
    qint64 m_area = 0;
};
