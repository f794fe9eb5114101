#include "DocxReader.h"

#include "EspacamentoDeLinhas.h"

#include "DocxComum.h"
#include "LimitesDeLeitura.h"
#include "FormatosExtras.h"
#include "LinhaHorizontal.h"
#include "PaginasDoDocumento.h"
#include "RtfComum.h"
#include "RtfWriter.h"
#include "TextoArquivo.h"
#include "TextoOculto.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCryptographicHash>
#include <QHash>
#include <QSet>
#include <QImageReader>
#include <QMap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <QXmlStreamReader>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <algorithm>
#include <memory>
#include <optional>

using namespace DocxComum;

namespace {

double px(int twips)
{
    return ModeloDePagina::twipsParaPixels(twips);
}

// ---------------------------------------------------------------------------------------------
// The package: parts read with a limit on what each, and all together, may unpack to.

class Pacote
{
public:
    explicit Pacote(const QByteArray &dados) : m_dados(dados), m_buffer(&m_dados), m_zip(&m_buffer) {}

    bool abrir() { return m_zip.open(QuaZip::mdUnzip); }

    // The part, or nothing (with a reason) when it is missing or too large.
    std::optional<QByteArray> ler(const QString &nome, QString *motivo)
    {
        QString real = nome;
        if (!m_zip.setCurrentFile(real, QuaZip::csInsensitive)) {
            *motivo = QStringLiteral("parte ausente: %1").arg(nome);
            return std::nullopt;
        }
        QuaZipFileInfo64 info;
        if (m_zip.getCurrentFileInfo(&info) && qint64(info.uncompressedSize) > DocxReader::kMaxParte) {
            *motivo = QStringLiteral("parte grande demais: %1 (%2 bytes)").arg(nome).arg(info.uncompressedSize);
            return std::nullopt;
        }
        QuaZipFile f(&m_zip);
        if (!f.open(QIODevice::ReadOnly)) {
            *motivo = QStringLiteral("parte ilegível: %1").arg(nome);
            return std::nullopt;
        }
        // The sizes in the directory may lie: the reading itself stops at the limits.
        QByteArray r;
        char bloco[65536];
        for (;;) {
            const qint64 n = f.read(bloco, sizeof bloco);
            if (n < 0) {
                *motivo = QStringLiteral("parte danificada: %1").arg(nome);
                return std::nullopt;
            }
            if (n == 0)
                break;
            r.append(bloco, n);
            m_total += n;
            if (r.size() > DocxReader::kMaxParte || m_total > DocxReader::kMaxTotal) {
                *motivo = QStringLiteral("parte grande demais: %1").arg(nome);
                return std::nullopt;
            }
        }
        f.close();
        return r;
    }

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

QHash<QString, Relacao> lerRelacoes(const QByteArray &xml, const QString &pasta)
{
    QHash<QString, Relacao> r;
    QXmlStreamReader x(xml);
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement || x.name() != u"Relationship")
            continue;
        const auto a = x.attributes();
        Relacao rel;
        rel.externa = a.value(QLatin1String("TargetMode")) == u"External";
        rel.alvo = a.value(QLatin1String("Target")).toString();
        rel.tipo = a.value(QLatin1String("Type")).toString().section(u'/', -1);
        if (!rel.externa) {
            QString caminho = rel.alvo.startsWith(u'/') ? rel.alvo.mid(1) : pasta + rel.alvo;
            // "word/../media/x.png" and the like.
            QStringList partes;
            for (const QString &p : caminho.split(u'/')) {
                if (p == u"..") {
                    if (!partes.isEmpty())
                        partes.removeLast();
                } else if (!p.isEmpty() && p != u".") {
                    partes << p;
                }
            }
            rel.alvo = partes.join(u'/');
        }
        r.insert(a.value(QLatin1String("Id")).toString(), rel);
    }
    return r;
}

// ---------------------------------------------------------------------------------------------
// What a part holds, before it is placed in a document.

struct Trecho {
    enum Tipo { Texto, Imagem, Oculto, Linha } tipo = Texto;
    QString texto;
    QTextCharFormat formato;
    // A picture that floats at one side of its paragraph, the text running beside it.
    QTextFrameFormat::Position lado = QTextFrameFormat::InFlow;
};

struct Paragrafo {
    QTextBlockFormat bloco;
    QTextCharFormat caracteres;
    QList<Trecho> trechos;
    // Its borders (w:pBdr): an empty paragraph with a bottom border alone is a horizontal line.
    FormatosExtras::Bordas bordas;
    int numId = 0;
    int nivel = 0;
    // Whether the paragraph names its numbering and level itself (w:numPr); where it does not,
    // its style's count (numId 0 said in words is no list, whatever the style).
    bool temNumId = false, temNivel = false;
    // The paragraph style named in w:pStyle; and whether a section ends with this paragraph on
    // a page of its own (w:sectPr inside the paragraph's properties).
    QString estilo;
    bool fimDeSecao = false;
    // The section it ends, counted from 0 (LeitorDeParte::secoesAnteriores), -1 for none.
    int secao = -1;
};

// A section that ends before the body's last (w:sectPr in a paragraph): its header and footer
// references by type (default, even, first) and whether its first page has its own.
struct SecaoAnterior {
    QString idCabecalho[3], idRodape[3];
    bool primeiraDiferente = false;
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
    QString familia(const QXmlStreamAttributes &a) const
    {
        const QStringView tema = a.value(QLatin1String("w:asciiTheme")).isEmpty() ? a.value(QLatin1String("w:hAnsiTheme"))
                                                                                  : a.value(QLatin1String("w:asciiTheme"));
        const QString &doTema = tema.startsWith(u"major") ? fonteMaior : tema.startsWith(u"minor") ? fonteMenor : QString();
        if (!doTema.isEmpty())
            return doTema;
        return a.value(QLatin1String("w:ascii")).isEmpty() ? a.value(QLatin1String("w:hAnsi")).toString()
                                                          : a.value(QLatin1String("w:ascii")).toString();
    }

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
    EstiloDeTabela estiloDeTabela(const QString &id) const
    {
        QList<const EstiloDeTabela *> cadeia;
        QSet<QString> vistos;
        for (QString b = id.isEmpty() ? padraoDaTabela : id; !b.isEmpty() && !vistos.contains(b) && cadeia.size() < 32;) {
            const auto it = tabelas.constFind(b);
            if (it == tabelas.constEnd())
                break;
            vistos.insert(b);
            cadeia.prepend(&*it);
            b = it->base;
        }
        EstiloDeTabela r;
        for (const EstiloDeTabela *e : std::as_const(cadeia)) {
            for (int i = 0; i < 6; ++i)
                if (e->bordas[i].estado >= 0)
                    r.bordas[i] = e->bordas[i];
            for (int i = 0; i < 4; ++i) {
                if (e->primeiraLinha[i].estado >= 0)
                    r.primeiraLinha[i] = e->primeiraLinha[i];
                if (e->margens[i] >= 0)
                    r.margens[i] = e->margens[i];
            }
        }
        return r;
    }

    const Estilo *achar(const QString &id) const
    {
        const auto it = porId.constFind(id);
        return it != porId.constEnd() ? &*it : nullptr;
    }

    // Merges each style over the styles it is based on, nearest last. A chain that runs in a
    // circle or too deep stops where it would repeat.
    void resolver()
    {
        QHash<QString, Estilo> resolvidos;
        for (auto it = porId.cbegin(); it != porId.cend(); ++it) {
            QList<const Estilo *> cadeia{&*it};
            QSet<QString> vistos{it.key()};
            for (QString b = it->base; !b.isEmpty() && !vistos.contains(b) && cadeia.size() < 32;) {
                const Estilo *e = achar(b);
                if (!e || e->deParagrafo != it->deParagrafo)
                    break;
                vistos.insert(b);
                cadeia.prepend(e);
                b = e->base;
            }
            Estilo r = *it;
            r.bloco = QTextBlockFormat();
            r.caracteres = QTextCharFormat();
            for (const Estilo *e : std::as_const(cadeia)) {
                r.bloco.merge(e->bloco);
                r.caracteres.merge(e->caracteres);
                if (e->numId >= 0)
                    r.numId = e->numId;
                if (e->nivel >= 0)
                    r.nivel = e->nivel;
            }
            resolvidos.insert(it.key(), r);
        }
        porId = std::move(resolvidos);
    }
};

// A level of a list: its numbering style, its level text ("%1)", "%1.%2."), when it has one, and
// the number of its first item (w:start).
struct NivelDeLista {
    QTextListFormat::Style estilo = QTextListFormat::ListDisc;
    std::optional<RtfComum::TextoDoNivel> texto;
    int inicio = 1;
    // A level of no number (w:numFmt "none", or a numbered level whose text shows no number, as
    // LibreOffice's outline of the headings has): its paragraphs are in no list, as word
    // processors show them.
    bool semNumero() const
    {
        return estilo == QTextListFormat::ListStyleUndefined
               || (texto && texto->niveis.isEmpty() && estilo != QTextListFormat::ListDisc);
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
    QList<Paragrafo> paragrafos;
    int colunas = 1;
    int mescla = 0;  // 0 none, 1 first of a vertical merge, 2 continues one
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
void lerBordas(QXmlStreamReader &x, BordaLida *destino, int n)
{
    while (x.readNextStartElement()) {
        const QStringView lado = x.qualifiedName();
        const QStringView v = x.attributes().value(QLatin1String("w:val"));
        const int i = lado == u"w:top"                           ? 0
                      : lado == u"w:left" || lado == u"w:start"  ? 1
                      : lado == u"w:bottom"                      ? 2
                      : lado == u"w:right" || lado == u"w:end"   ? 3
                      : lado == u"w:insideH"                     ? 4
                      : lado == u"w:insideV"                     ? 5
                                                                 : -1;
        if (i >= 0 && i < n && !v.isEmpty()) {
            BordaLida &b = destino[i];
            b.estado = v == u"nil" || v == u"none" ? 0 : 1;
            bool ok = false;
            const int oitavos = x.attributes().value(QLatin1String("w:sz")).toInt(&ok);
            b.oitavos = ok && oitavos > 0 ? qBound(2, oitavos, 96) : 0;
            const QStringView cor = x.attributes().value(QLatin1String("w:color"));
            b.cor = cor != u"auto" ? QColor(u'#' + cor.toString()) : QColor();
        }
        x.skipCurrentElement();
    }
}

// Reads the sides of w:tblCellMar or w:tcMar into `destino` (top, left, bottom, right), in twips;
// a side in another unit is left as it was.
void lerMargens(QXmlStreamReader &x, int destino[4])
{
    while (x.readNextStartElement()) {
        const QStringView lado = x.qualifiedName();
        const auto a = x.attributes();
        const int i = lado == u"w:top"                          ? 0
                      : lado == u"w:left" || lado == u"w:start" ? 1
                      : lado == u"w:bottom"                     ? 2
                      : lado == u"w:right" || lado == u"w:end"  ? 3
                                                                : -1;
        const QStringView tipo = a.value(QLatin1String("w:type"));
        bool ok = false;
        const int v = a.value(QLatin1String("w:w")).toInt(&ok);
        if (i >= 0 && tipo == u"nil")
            destino[i] = 0;
        else if (i >= 0 && ok && (tipo.isEmpty() || tipo == u"dxa"))
            destino[i] = qBound(0, v, 1440);
        x.skipCurrentElement();
    }
}

bool ligado(const QXmlStreamAttributes &a)
{
    const QStringView v = a.value(QLatin1String("w:val"));
    return v.isEmpty() || (v != u"false" && v != u"0" && v != u"off" && v != u"none");
}

// An on/off attribute other than w:val ("1", "true", "on").
bool ligadoEm(const QXmlStreamAttributes &a, const char *nome)
{
    const QStringView v = a.value(QLatin1String(nome));
    return v == u"1" || v == u"true" || v == u"on";
}

// The document settings' switch for odd and even pages with headers and footers of their own.
bool paresEImparesDiferentes(const QByteArray &ajustes)
{
    QXmlStreamReader x(ajustes);
    while (x.readNextStartElement()) {
        if (x.qualifiedName() == u"w:settings")
            continue;
        if (x.qualifiedName() == u"w:evenAndOddHeaders")
            return ligado(x.attributes());
        x.skipCurrentElement();
    }
    return false;
}

// The document's default tab stop in twips ("w:defaultTabStop"), 720 where it names none or one
// no page could hold.
int tabulacaoPadrao(const QByteArray &ajustes)
{
    QXmlStreamReader x(ajustes);
    while (x.readNextStartElement()) {
        if (x.qualifiedName() == u"w:settings")
            continue;
        if (x.qualifiedName() == u"w:defaultTabStop") {
            bool ok = false;
            const int v = x.attributes().value(QLatin1String("w:val")).toInt(&ok);
            return ok && v > 0 && v <= 31680 ? v : 720;
        }
        x.skipCurrentElement();
    }
    return 720;
}

int inteiro(const QXmlStreamAttributes &a, const char *nome, int padrao = 0)
{
    bool ok = false;
    const int v = a.value(QLatin1String(nome)).toInt(&ok);
    return ok ? v : padrao;
}

// A section's page (w:pgSz) lies down: it says so, or it is wider than tall.
bool emPaisagem(const QXmlStreamAttributes &pgSz)
{
    return pgSz.value(QLatin1String("w:orient")) == u"landscape" || inteiro(pgSz, "w:w") > inteiro(pgSz, "w:h");
}

// The two kinds of notes: footnotes and endnotes, each in a part of its own whose ids repeat the
// other's. A note is known by its kind's prefix and its id ("fim:2"); each kind is numbered in its
// own sequence and format in the order the text refers to its notes, and their text follows the
// body, the footnotes' first.
struct TipoDeNota {
    const char *parte, *raiz, *elemento, *relacao, *prefixo, *nome;
    bool deste(const QString &chave) const { return chave.startsWith(QLatin1String(prefixo)); }
};
constexpr TipoDeNota kNotasDeRodape{"word/footnotes.xml", "w:footnotes", "w:footnote", "footnotes", "rodape:", "notas de rodapé"};
constexpr TipoDeNota kNotasDeFim{"word/endnotes.xml", "w:endnotes", "w:endnote", "endnotes", "fim:", "notas de fim"};

// Reads one part (the body, a header or a footer) into items.
class LeitorDeParte
{
public:
    // `limites`: what the limits of paragraphs and rows left out of the body (null for a header or
    // footer, which the limits do not count).
    LeitorDeParte(const QByteArray &xml, const QHash<QString, Relacao> &relacoes, Pacote &pacote,
                  const Numeracoes &listas, QTextDocument *recursos, QStringList &notas,
                  ImagensDaLeitura &imagens, OmissoesDaLeitura *limites)
        : m_x(xml), m_relacoes(relacoes), m_pacote(pacote), m_listas(listas), m_recursos(recursos), m_notas(notas),
          m_imagensDaLeitura(imagens), m_limites(limites)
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
    // The orientation of each section before the last (true when it lies down).
    QList<bool> orientacoesDasSecoes;
    // The sections before the last, in order.
    QList<SecaoAnterior> secoesAnteriores;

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
    void lerEstilos(Estilos &destino)
    {
        m_tema = &destino;
        while (m_x.readNextStartElement()) {
            if (m_x.qualifiedName() != u"w:styles") {
                m_x.skipCurrentElement();
                continue;
            }
            while (m_x.readNextStartElement()) {
                if (m_x.qualifiedName() == u"w:docDefaults") {
                    // The paragraph defaults (Word's own: 8 pt after, lines at 1.08); the run
                    // defaults are the document's default font.
                    while (m_x.readNextStartElement()) {
                        if (m_x.qualifiedName() != u"w:pPrDefault") {
                            m_x.skipCurrentElement();
                            continue;
                        }
                        while (m_x.readNextStartElement()) {
                            if (m_x.qualifiedName() == u"w:pPr") {
                                Paragrafo p;
                                propsParagrafo(p);
                                destino.blocoPadrao = p.bloco;
                                destino.blocoPadrao.clearProperty(QTextFormat::PageBreakPolicy);
                                destino.blocoPadrao.clearProperty(QTextFormat::HeadingLevel);
                            } else {
                                m_x.skipCurrentElement();
                            }
                        }
                    }
                    continue;
                }
                const auto a = m_x.attributes();
                const QStringView tipo = a.value(QLatin1String("w:type"));
                const QString id = a.value(QLatin1String("w:styleId")).toString();
                if (m_x.qualifiedName() == u"w:style" && tipo == u"table" && !id.isEmpty() && destino.tabelas.size() < 4096) {
                    if (ligado(a) && a.hasAttribute(QLatin1String("w:default")) && destino.padraoDaTabela.isEmpty())
                        destino.padraoDaTabela = id;
                    destino.tabelas.insert(id, estiloDeTabela());
                    continue;
                }
                if (m_x.qualifiedName() != u"w:style" || id.isEmpty() || (tipo != u"paragraph" && tipo != u"character")
                    || destino.porId.size() >= 4096) {
                    m_x.skipCurrentElement();
                    continue;
                }
                Estilos::Estilo e;
                e.deParagrafo = tipo == u"paragraph";
                if (e.deParagrafo && ligado(a) && a.hasAttribute(QLatin1String("w:default")) && destino.padraoDoParagrafo.isEmpty())
                    destino.padraoDoParagrafo = id;
                Paragrafo p;
                while (m_x.readNextStartElement()) {
                    const QStringView n = m_x.qualifiedName();
                    if (n == u"w:basedOn") {
                        e.base = m_x.attributes().value(QLatin1String("w:val")).toString();
                    } else if (n == u"w:name") {
                        // Word and LibreOffice name the heading styles "heading 1" to "heading 9";
                        // their level counts where the style gives no outline level of its own.
                        const QString nome = m_x.attributes().value(QLatin1String("w:val")).toString().toLower();
                        bool ok = false;
                        const int nivel = nome.startsWith(QLatin1String("heading ")) ? nome.mid(8).toInt(&ok) : 0;
                        if (ok && nivel >= 1 && nivel <= 9 && !p.bloco.hasProperty(QTextFormat::HeadingLevel))
                            p.bloco.setHeadingLevel(nivel);
                    } else if (n == u"w:pPr" && e.deParagrafo) {
                        propsParagrafo(p);
                        continue;
                    } else if (n == u"w:rPr") {
                        caracteres(e.caracteres);
                        continue;
                    }
                    m_x.skipCurrentElement();
                }
                p.bloco.clearProperty(QTextFormat::PageBreakPolicy);
                if (p.temNumId)
                    e.numId = p.numId;
                if (p.temNivel)
                    e.nivel = p.nivel;
                e.bloco = p.bloco;
                e.caracteres.merge(p.caracteres);
                destino.porId.insert(id, e);
            }
            break;
        }
        if (m_x.hasError())
            nota(QStringLiteral("estilos danificados na linha %1: %2").arg(m_x.lineNumber()).arg(m_x.errorString()));
        destino.resolver();
    }

    // A table style: its base, its borders and its first row's.
    Estilos::EstiloDeTabela estiloDeTabela()
    {
        Estilos::EstiloDeTabela e;
        while (m_x.readNextStartElement()) {
            const QStringView n = m_x.qualifiedName();
            if (n == u"w:basedOn") {
                e.base = m_x.attributes().value(QLatin1String("w:val")).toString();
            } else if (n == u"w:tblPr") {
                while (m_x.readNextStartElement()) {
                    if (m_x.qualifiedName() == u"w:tblBorders")
                        lerBordas(m_x, e.bordas, 6);
                    else if (m_x.qualifiedName() == u"w:tblCellMar")
                        lerMargens(m_x, e.margens);
                    else
                        m_x.skipCurrentElement();
                }
                continue;
            } else if (n == u"w:tblStylePr" && m_x.attributes().value(QLatin1String("w:type")) == u"firstRow") {
                while (m_x.readNextStartElement()) {
                    if (m_x.qualifiedName() != u"w:tcPr") {
                        m_x.skipCurrentElement();
                        continue;
                    }
                    while (m_x.readNextStartElement()) {
                        if (m_x.qualifiedName() == u"w:tcBorders")
                            lerBordas(m_x, e.primeiraLinha, 4);
                        else
                            m_x.skipCurrentElement();
                    }
                }
                continue;
            }
            m_x.skipCurrentElement();
        }
        return e;
    }

    void ler()
    {
        while (!m_x.atEnd()) {
            if (m_x.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QStringView n = m_x.qualifiedName();
            if (n == u"w:body" || n == u"w:hdr" || n == u"w:ftr") {
                conteudo(itens, 0);
                break;
            }
        }
        if (m_x.hasError() && m_x.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            nota(QStringLiteral("XML danificado na linha %1: %2").arg(m_x.lineNumber()).arg(m_x.errorString()));
        else if (m_x.hasError())
            nota(QStringLiteral("XML cortado na linha %1").arg(m_x.lineNumber()));
    }

    // Reads a part of notes of `tipo`: the text of each note the body marked, by key, with the
    // mark it shows (`marcas`).
    void lerNotas(const QHash<QString, QString> &marcas, const TipoDeNota &tipo)
    {
        while (m_x.readNextStartElement()) {
            if (m_x.qualifiedName() != QLatin1String(tipo.raiz)) {
                m_x.skipCurrentElement();
                continue;
            }
            while (m_x.readNextStartElement()) {
                const QString id = QLatin1String(tipo.prefixo) + m_x.attributes().value(QLatin1String("w:id")).toString();
                const QString marca = marcas.value(id);
                // Separators and notes no text refers to are no notes of the document.
                if (m_x.qualifiedName() != QLatin1String(tipo.elemento) || marca.isEmpty() || textosDasNotas.contains(id)) {
                    m_x.skipCurrentElement();
                    continue;
                }
                m_marcaDaNota = marca;
                conteudo(textosDasNotas[id], 0);
            }
            break;
        }
        m_marcaDaNota.clear();
        if (m_x.hasError())
            nota(QStringLiteral("%1 danificadas na linha %2: %3").arg(QString::fromUtf8(tipo.nome)).arg(m_x.lineNumber()).arg(m_x.errorString()));
    }

private:
    // Counts a paragraph of the body; past the limit it is counted as left out and skipped.
    bool cabeParagrafo()
    {
        if (!m_limites)
            return true;
        if (m_paragrafos >= LimitesDeLeitura::kParagrafos) {
            ++m_limites->paragrafos;
            m_x.skipCurrentElement();
            return false;
        }
        ++m_paragrafos;
        return true;
    }

    void nota(const QString &texto)
    {
        if (m_notas.size() < 50 && !m_notas.contains(texto))
            m_notas << texto;
    }

    // Paragraphs and tables up to the end of the current element.
    void conteudo(QList<Item> &destino, int profundidade)
    {
        while (m_x.readNextStartElement()) {
            const QStringView n = m_x.qualifiedName();
            if (n == u"w:p") {
                if (cabeParagrafo())
                    paragrafo(destino, profundidade);
            } else if (n == u"w:tbl") {
                if (profundidade >= DocxReader::kMaxTabelasAninhadas) {
                    nota(QStringLiteral("tabelas aninhadas fundo demais"));
                    m_x.skipCurrentElement();
                    continue;
                }
                Item item;
                item.tabela = std::make_shared<Tabela>();
                tabela(*item.tabela, profundidade + 1);
                destino.append(std::move(item));
            } else if (n == u"w:sectPr") {
                secao();
            } else if (n == u"w:bookmarkStart" || n == u"w:bookmarkEnd") {
                marcador(n == u"w:bookmarkStart", m_x.attributes());
                m_x.skipCurrentElement();
            } else if ((n == u"w:sdt" || n == u"w:sdtContent" || n == u"w:customXml" || n == u"w:ins")
                       && profundidade < DocxReader::kMaxProfundidade) {
                conteudo(destino, profundidade + 1);
            } else {
                m_x.skipCurrentElement();
            }
        }
    }

    void secao()
    {
        temSecao = true;
        primeiraDiferente = false;
        while (m_x.readNextStartElement()) {
            const QStringView n = m_x.qualifiedName();
            const auto a = m_x.attributes();
            if (n == u"w:pgSz") {
                const int w = inteiro(a, "w:w", pagina.largura), h = inteiro(a, "w:h", pagina.altura);
                if (w > 0 && w <= 31680)
                    pagina.largura = w;
                if (h > 0 && h <= 31680)
                    pagina.altura = h;
                // Kept upright, with the orientation apart; a page wider than tall lies down
                // whether or not it says so.
                pagina.paisagem = a.value(QLatin1String("w:orient")) == u"landscape" || pagina.largura > pagina.altura;
                if (pagina.largura > pagina.altura)
                    std::swap(pagina.largura, pagina.altura);
            } else if (n == u"w:pgMar") {
                pagina.aplicarPalavra(u"margt", qAbs(inteiro(a, "w:top", pagina.margemSuperior)));
                pagina.aplicarPalavra(u"margb", qAbs(inteiro(a, "w:bottom", pagina.margemInferior)));
                pagina.aplicarPalavra(u"margl", inteiro(a, "w:left", pagina.margemEsquerda));
                pagina.aplicarPalavra(u"margr", inteiro(a, "w:right", pagina.margemDireita));
                pagina.aplicarPalavra(u"headery", inteiro(a, "w:header", pagina.distanciaCabecalho));
                pagina.aplicarPalavra(u"footery", inteiro(a, "w:footer", pagina.distanciaRodape));
            } else if (n == u"w:headerReference" || n == u"w:footerReference") {
                const QStringView tipo = a.value(QLatin1String("w:type"));
                const int i = tipo == u"even" ? 1 : tipo == u"first" ? 2 : 0;
                (n == u"w:headerReference" ? idCabecalho : idRodape)[i] = a.value(QLatin1String("r:id")).toString();
            } else if (n == u"w:titlePg") {
                primeiraDiferente = ligado(a);
            }
            m_x.skipCurrentElement();
        }
    }

    void caracteres(QTextCharFormat &f)
    {
        while (m_x.readNextStartElement()) {
            const QStringView n = m_x.qualifiedName();
            const auto a = m_x.attributes();
            if (n == u"w:rStyle") {
                // The character style lies under what the run sets itself.
                if (const Estilos::Estilo *e = m_estilos ? m_estilos->achar(a.value(QLatin1String("w:val")).toString()) : nullptr;
                    e && !e->deParagrafo) {
                    QTextCharFormat comEstilo = e->caracteres;
                    comEstilo.merge(f);
                    f = comEstilo;
                }
            } else if (n == u"w:rFonts") {
                const QString familia = m_tema ? m_tema->familia(a)
                                               : a.value(QLatin1String("w:ascii")).isEmpty() ? a.value(QLatin1String("w:hAnsi")).toString()
                                                                                            : a.value(QLatin1String("w:ascii")).toString();
                if (!familia.isEmpty())
                    f.setFontFamilies(QStringList{familia});
            } else if (n == u"w:b") {
                f.setFontWeight(ligado(a) ? QFont::Bold : QFont::Normal);
            } else if (n == u"w:i") {
                f.setFontItalic(ligado(a));
            } else if (n == u"w:u") {
                f.setFontUnderline(ligado(a));
                if (ligado(a) && a.value(QLatin1String("w:val")) == u"double")
                    f.setProperty(FormatosExtras::kPropriedadeSublinhadoDuplo, true);
                else
                    f.clearProperty(FormatosExtras::kPropriedadeSublinhadoDuplo);
            } else if (n == u"w:smallCaps" || n == u"w:caps") {
                const QFont::Capitalization caixa = n == u"w:caps" ? QFont::AllUppercase : QFont::SmallCaps;
                if (ligado(a))
                    f.setFontCapitalization(caixa);
                else if (f.fontCapitalization() == caixa)
                    f.clearProperty(QTextFormat::FontCapitalization);
            } else if (n == u"w:spacing") {
                // Letter spacing in twips.
                if (const int v = qBound(-31680, inteiro(a, "w:val"), 31680)) {
                    f.setFontLetterSpacingType(QFont::AbsoluteSpacing);
                    f.setFontLetterSpacing(v / 20.0);
                } else {
                    f.clearProperty(QTextFormat::FontLetterSpacing);
                    f.clearProperty(QTextFormat::FontLetterSpacingType);
                }
            } else if (n == u"w:strike" || n == u"w:dstrike") {
                f.setFontStrikeOut(ligado(a));
            } else if (n == u"w:vertAlign") {
                const QStringView v = a.value(QLatin1String("w:val"));
                f.setVerticalAlignment(v == u"superscript" ? QTextCharFormat::AlignSuperScript
                                       : v == u"subscript" ? QTextCharFormat::AlignSubScript
                                                           : QTextCharFormat::AlignNormal);
            } else if (n == u"w:sz") {
                const int v = inteiro(a, "w:val");
                if (v > 0 && v <= 3276)
                    f.setFontPointSize(v / 2.0);
            } else if (n == u"w:color") {
                const QColor c(u'#' + a.value(QLatin1String("w:val")).toString());
                if (a.value(QLatin1String("w:val")) != u"auto" && c.isValid())
                    f.setForeground(c);
            } else if (n == u"w:shd") {
                const QColor c(u'#' + a.value(QLatin1String("w:fill")).toString());
                if (a.value(QLatin1String("w:fill")) != u"auto" && c.isValid())
                    f.setBackground(c);
            } else if (n == u"w:highlight") {
                const QColor c(a.value(QLatin1String("w:val")).toString());
                if (c.isValid())
                    f.setBackground(c);
            } else if (n == u"w:vanish") {
                f.setProperty(TextoOculto::kPropriedadeTexto, ligado(a) ? QVariant(true) : QVariant());
            }
            m_x.skipCurrentElement();
        }
    }

    void propsParagrafo(Paragrafo &p)
    {
        QTextBlockFormat &f = p.bloco;
        while (m_x.readNextStartElement()) {
            const QStringView n = m_x.qualifiedName();
            const auto a = m_x.attributes();
            if (n == u"w:jc") {
                const QStringView v = a.value(QLatin1String("w:val"));
                if (v == u"center")
                    f.setAlignment(Qt::AlignHCenter);
                else if (v == u"right" || v == u"end")
                    f.setAlignment(Qt::AlignRight);
                else if (v == u"both" || v == u"distribute")
                    f.setAlignment(Qt::AlignJustify);
                else if (v == u"left" || v == u"start")
                    f.setAlignment(Qt::AlignLeft);  // said in words, it wins over the style's
            } else if (n == u"w:ind") {
                const int esquerda = inteiro(a, "w:left", inteiro(a, "w:start"));
                const int direita = inteiro(a, "w:right", inteiro(a, "w:end"));
                const int primeira = a.hasAttribute(QLatin1String("w:hanging")) ? -inteiro(a, "w:hanging") : inteiro(a, "w:firstLine");
                if (esquerda)
                    f.setLeftMargin(px(qBound(-31680, esquerda, 31680)));
                if (direita)
                    f.setRightMargin(px(qBound(-31680, direita, 31680)));
                if (primeira)
                    f.setTextIndent(px(qBound(-31680, primeira, 31680)));
            } else if (n == u"w:spacing") {
                // Said in words, even as 0 or single, it wins over the style's and the defaults'.
                if (a.hasAttribute(QLatin1String("w:before")))
                    f.setTopMargin(px(qBound(0, inteiro(a, "w:before"), 31680)));
                if (a.hasAttribute(QLatin1String("w:after")))
                    f.setBottomMargin(px(qBound(0, inteiro(a, "w:after"), 31680)));
                const int linha = inteiro(a, "w:line");
                const QStringView regra = a.value(QLatin1String("w:lineRule"));
                if (linha > 0 && linha <= 31680) {
                    if (regra == u"exact")
                        f.setLineHeight(px(linha), QTextBlockFormat::FixedHeight);
                    else if (regra == u"atLeast")
                        f.setLineHeight(px(linha), QTextBlockFormat::MinimumHeight);
                    else if (linha != 240)
                        f.setLineHeight(linha * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
                    else
                        f.setLineHeight(0, QTextBlockFormat::SingleHeight);
                }
            } else if (n == u"w:pageBreakBefore") {
                if (ligado(a))
                    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            } else if (n == u"w:pStyle") {
                p.estilo = a.value(QLatin1String("w:val")).toString();
            } else if (n == u"w:outlineLvl") {
                // Levels 0 to 8 are headings 1 to 9; 9 is body text.
                const int v = inteiro(a, "w:val", 9);
                f.setHeadingLevel(v >= 0 && v <= 8 ? v + 1 : 0);
            } else if (n == u"w:sectPr") {
                // A section that ends here starts the next one on a new page, unless it runs on.
                bool continua = false;
                SecaoAnterior secao;
                while (m_x.readNextStartElement()) {
                    const QStringView s = m_x.qualifiedName();
                    const auto as = m_x.attributes();
                    if (s == u"w:type") {
                        continua = as.value(QLatin1String("w:val")) == u"continuous";
                    } else if (s == u"w:pgSz") {
                        orientacoesDasSecoes.append(emPaisagem(as));
                    } else if (s == u"w:headerReference" || s == u"w:footerReference") {
                        const QStringView tipo = as.value(QLatin1String("w:type"));
                        const int i = tipo == u"even" ? 1 : tipo == u"first" ? 2 : 0;
                        (s == u"w:headerReference" ? secao.idCabecalho : secao.idRodape)[i] = as.value(QLatin1String("r:id")).toString();
                    } else if (s == u"w:titlePg") {
                        secao.primeiraDiferente = ligado(as);
                    }
                    m_x.skipCurrentElement();
                }
                p.fimDeSecao = !continua;
                if (secoesAnteriores.size() < 1024) {
                    p.secao = int(secoesAnteriores.size());
                    secoesAnteriores.append(secao);
                }
                continue;
            } else if (n == u"w:numPr") {
                while (m_x.readNextStartElement()) {
                    if (m_x.qualifiedName() == u"w:ilvl") {
                        p.nivel = qBound(0, inteiro(m_x.attributes(), "w:val"), 8);
                        p.temNivel = true;
                    } else if (m_x.qualifiedName() == u"w:numId") {
                        p.numId = qMax(0, inteiro(m_x.attributes(), "w:val"));
                        p.temNumId = true;
                    }
                    m_x.skipCurrentElement();
                }
                continue;
            } else if (n == u"w:tabs") {
                QList<QTextOption::Tab> tabs;
                QString guias;
                while (m_x.readNextStartElement()) {
                    const auto t = m_x.attributes();
                    const QStringView v = t.value(QLatin1String("w:val"));
                    const int pos = inteiro(t, "w:pos", -1);
                    const QStringView guia = t.value(QLatin1String("w:leader"));
                    if (m_x.qualifiedName() == u"w:tab" && pos > 0 && pos <= 31680 && v != u"clear" && tabs.size() < 64) {
                        guias += guia == u"dot" ? u'.' : guia == u"hyphen" ? u'-' : guia == u"underscore" ? u'_'
                                 : guia == u"heavy" ? u'=' : guia == u"middleDot" ? u'm' : FormatosExtras::kSemGuia;
                        tabs.append(QTextOption::Tab(px(pos), v == u"right"    ? QTextOption::RightTab
                                                              : v == u"center" ? QTextOption::CenterTab
                                                              : v == u"decimal" ? QTextOption::DelimiterTab
                                                                                : QTextOption::LeftTab,
                                                     v == u"decimal" ? QChar(u',') : QChar()));
                    }
                    m_x.skipCurrentElement();
                }
                f.setTabPositions(tabs);
                FormatosExtras::definirGuias(f, guias);
                continue;
            } else if (n == u"w:pBdr") {
                p.bordas = FormatosExtras::Bordas();
                while (m_x.readNextStartElement()) {
                    const auto b = m_x.attributes();
                    const QStringView lado = m_x.qualifiedName();
                    const int i = lado == u"w:top" ? FormatosExtras::Cima : lado == u"w:left" || lado == u"w:start" ? FormatosExtras::Esquerda
                                  : lado == u"w:bottom"                  ? FormatosExtras::Baixo
                                  : lado == u"w:right" || lado == u"w:end" ? FormatosExtras::Direita
                                                                          : -1;
                    const QStringView v = b.value(QLatin1String("w:val"));
                    if (i >= 0 && !v.isEmpty() && v != u"nil" && v != u"none") {
                        FormatosExtras::Borda &borda = p.bordas.lados[i];
                        borda.estilo = v == u"double"                             ? FormatosExtras::EstiloDeBorda::Dupla
                                       : v == u"dotted"                           ? FormatosExtras::EstiloDeBorda::Pontilhada
                                       : v == u"dashed" || v == u"dashSmallGap" ? FormatosExtras::EstiloDeBorda::Tracejada
                                       : v == u"thick"                            ? FormatosExtras::EstiloDeBorda::Grossa
                                                                                  : FormatosExtras::EstiloDeBorda::Simples;
                        // w:sz in eighths of a point, w:space in points.
                        borda.largura = qBound(0, inteiro(b, "w:sz") * 5 / 2, 300);
                        const QColor c(u'#' + b.value(QLatin1String("w:color")).toString());
                        if (c.isValid() && b.value(QLatin1String("w:color")) != u"auto")
                            borda.cor = c;
                        p.bordas.espaco = qBound(0, inteiro(b, "w:space") * 20, 31680);
                    }
                    m_x.skipCurrentElement();
                }
                continue;
            } else if (n == u"w:shd") {
                const QColor c(u'#' + a.value(QLatin1String("w:fill")).toString());
                if (a.value(QLatin1String("w:fill")) != u"auto" && c.isValid())
                    f.setBackground(c);
            } else if (n == u"w:rPr") {
                caracteres(p.caracteres);
                continue;
            }
            m_x.skipCurrentElement();
        }
    }

    void acrescentar(Paragrafo &p, const QString &texto, const QTextCharFormat &f)
    {
        if (texto.isEmpty() || (m_naResposta && m_respostaRepetida))
            return;
        const bool oculto = f.property(TextoOculto::kPropriedadeTexto).toBool();
        if (!m_pontosPendentes.isEmpty() && !oculto) {
            // The first character carries the bookmarks of the point before it.
            const qsizetype n = texto.size() > 1 && texto.front().isHighSurrogate() ? 2 : 1;
            QTextCharFormat ponto = f;
            ponto.setProperty(RtfComum::kPropriedadeMarcadoresPontuais, std::exchange(m_pontosPendentes, {}));
            acrescentar(p, texto.left(n), ponto);
            acrescentar(p, texto.mid(n), f);
            return;
        }
        QTextCharFormat formato = f;
        if (!oculto)
            m_marcadoresSemTexto.clear();
        if (!m_marcadores.isEmpty() || formato.hasProperty(RtfComum::kPropriedadeMarcadoresPontuais))
            // text inside bookmarks carries their names
            formato.setAnchorNames(m_marcadores.values() + RtfComum::marcadoresPontuais(formato));
        if (!m_campo.isEmpty() && m_naResposta) {
            const QString palavra = m_campo.trimmed().section(u' ', 0, 0).toUpper();
            if (palavra == u"PAGE" || palavra == u"NUMPAGES") {
                formato.setProperty(RtfComum::kPropriedadeCampo, palavra);
            } else if (palavra == u"HYPERLINK") {
                QString endereco = m_campo.trimmed().mid(9).trimmed();
                if (endereco.startsWith(u'"'))
                    endereco = endereco.mid(1).section(u'"', 0, 0);
                if (!endereco.isEmpty()) {
                    formato.setAnchor(true);
                    formato.setAnchorHref(endereco);
                }
            }
        }
        if (formato.property(TextoOculto::kPropriedadeTexto).toBool()) {
            formato.clearProperty(TextoOculto::kPropriedadeTexto);
            if (!p.trechos.isEmpty() && p.trechos.back().tipo == Trecho::Oculto)
                p.trechos.back().texto += texto;
            else
                p.trechos.append({Trecho::Oculto, texto, formato});
            return;
        }
        if (!p.trechos.isEmpty() && p.trechos.back().tipo == Trecho::Texto && p.trechos.back().formato == formato)
            p.trechos.back().texto += texto;
        else
            p.trechos.append({Trecho::Texto, texto, formato});
    }

    // Bookmarks open, by id, with their names (Word's own "_GoBack", the place of the last edit,
    // is no bookmark of the author's).
    static constexpr qsizetype kMaxMarcadoresAbertos = 16;
    QMap<QString, QString> m_marcadores;
    // The ids of bookmarks open with no text read inside them yet, and the names of bookmarks of
    // a point (ended before any text) waiting for the character they stand before.
    QSet<QString> m_marcadoresSemTexto;
    QStringList m_pontosPendentes;
    void marcador(bool inicio, const QXmlStreamAttributes &a)
    {
        const QString id = a.value(QLatin1String("w:id")).toString();
        if (!inicio) {
            const QString nome = m_marcadores.take(id);
            if (m_marcadoresSemTexto.remove(id) && !nome.isEmpty() && !m_pontosPendentes.contains(nome)
                && m_pontosPendentes.size() < kMaxMarcadoresAbertos)
                m_pontosPendentes.append(nome);
            return;
        }
        const QString nome = a.value(QLatin1String("w:name")).toString();
        if (!nome.isEmpty() && nome != u"_GoBack" && m_marcadores.size() < kMaxMarcadoresAbertos) {
            m_marcadores.insert(id, nome);
            m_marcadoresSemTexto.insert(id);
        }
    }

    struct ImagemDoPacote {
        QString nome;
        QSize pixels;
        // Left out by the limits (counted there), not for its format.
        bool omitida = false;
    };

    // The picture a relationship names, as a document resource: its name (empty when it was left
    // out) and its size in pixels. Each part of the package is read and decoded once.
    ImagemDoPacote recursoDaImagem(const QString &id)
    {
        const auto rel = m_relacoes.constFind(id);
        if (rel == m_relacoes.constEnd() || rel->externa)
            return {};
        if (const auto ja = m_imagens.constFind(rel->alvo); ja != m_imagens.constEnd())
            return *ja;
        QString motivo;
        const std::optional<QByteArray> dados = m_pacote.ler(rel->alvo, &motivo);
        ImagemDoPacote imagem;
        if (!dados) {
            nota(QStringLiteral("imagem deixada de fora: %1").arg(motivo));
        } else {
            const QString nome = QStringLiteral("docximg-")
                                 + QString::fromLatin1(QCryptographicHash::hash(*dados, QCryptographicHash::Sha1).toHex().left(20));
            switch (m_imagensDaLeitura.colocar(m_recursos, nome, *dados, &imagem.pixels)) {
            case ImagensDaLeitura::Resultado::Colocada:
            case ImagensDaLeitura::Resultado::Reduzida:
                imagem.nome = nome;
                break;
            case ImagensDaLeitura::Resultado::Omitida:
                imagem.omitida = true;
                nota(QStringLiteral("imagem grande demais deixada de fora: %1").arg(rel->alvo));
                break;
            case ImagensDaLeitura::Resultado::Ilegivel:
                nota(QStringLiteral("imagem que não pôde ser lida: %1").arg(rel->alvo));
                break;
            }
        }
        m_imagens.insert(rel->alvo, imagem);
        return imagem;
    }

    void anotar(unsigned tipos)
    {
        if (m_limites)
            m_limites->naoMantidos |= tipos;
    }

    // Places the picture of a drawing, a VML picture or an embedded object; returns the kinds
    // of content it held that the editor cannot keep (OmissoesDaLeitura::Tipo).
    unsigned desenho(Paragrafo &p)
    {
        // wp:extent gives the size; a:blip (or v:imagedata) the picture.
        qint64 cx = 0, cy = 0;
        QString id;
        unsigned tipos = m_x.qualifiedName() == u"w:object" ? OmissoesDaLeitura::ObjetosIncorporados : 0u;
        bool forma = false;
        // A floating drawing (wp:anchor): its horizontal place (wp:align or wp:posOffset in
        // wp:positionH) and whether the text keeps clear of its sides (wp:wrapTopAndBottom).
        bool ancorado = false, linhasLivres = false;
        int nivelDaPosicao = -1;
        QString alinhamento, deslocamento;
        QString *textoDaPosicao = nullptr;
        int nivel = 1;
        while (nivel > 0 && !m_x.atEnd()) {
            const auto t = m_x.readNext();
            if (t == QXmlStreamReader::Characters && textoDaPosicao) {
                if (textoDaPosicao->size() < 32)
                    *textoDaPosicao += m_x.text().left(32);
            } else if (t == QXmlStreamReader::StartElement) {
                ++nivel;
                const QStringView n = m_x.qualifiedName();
                const auto a = m_x.attributes();
                if (n == u"wp:anchor")
                    ancorado = true;
                else if (n == u"wp:wrapTopAndBottom")
                    linhasLivres = true;
                else if (n == u"wp:positionH")
                    nivelDaPosicao = nivel;
                else if (nivelDaPosicao > 0 && n == u"wp:align")
                    textoDaPosicao = &alinhamento;
                else if (nivelDaPosicao > 0 && n == u"wp:posOffset")
                    textoDaPosicao = &deslocamento;
                if (n == u"w:txbxContent" || n == u"v:textbox")
                    tipos |= OmissoesDaLeitura::CaixasDeTexto;
                else if (n == u"c:chart")
                    tipos |= OmissoesDaLeitura::Graficos;
                else if (n == u"o:OLEObject")
                    tipos |= OmissoesDaLeitura::ObjetosIncorporados;
                else if (n == u"wps:wsp" || n == u"wpg:wgp" || n == u"v:rect" || n == u"v:oval" || n == u"v:line"
                         || n == u"v:roundrect" || n == u"v:polyline" || n == u"v:group"
                         || (n == u"v:shape" && !a.hasAttribute(QLatin1String("o:ole"))))
                    forma = true;
                if (n == u"wp:extent" && cx == 0) {
                    cx = a.value(QLatin1String("cx")).toLongLong();
                    cy = a.value(QLatin1String("cy")).toLongLong();
                } else if (n == u"a:blip" && id.isEmpty()) {
                    id = a.value(QLatin1String("r:embed")).toString();
                } else if (n == u"v:imagedata" && id.isEmpty()) {
                    id = a.value(QLatin1String("r:id")).toString();
                }
            } else if (t == QXmlStreamReader::EndElement) {
                if (nivel == nivelDaPosicao)
                    nivelDaPosicao = -1;
                textoDaPosicao = nullptr;
                --nivel;
            }
        }
        // A shape with a picture is the picture; without one, and holding no text, a drawing.
        if (forma && id.isEmpty() && !(tipos & OmissoesDaLeitura::CaixasDeTexto))
            tipos |= OmissoesDaLeitura::Desenhos;
        if (id.isEmpty())
            return tipos;
        const ImagemDoPacote imagem = recursoDaImagem(id);
        if (imagem.nome.isEmpty())
            return tipos | (imagem.omitida ? 0u : unsigned(OmissoesDaLeitura::ImagensIlegiveis));
        QTextImageFormat f;
        f.setName(imagem.nome);
        const double largura = cx > 0 && cx < 100'000'000 ? cx / kEmuPorPixel : imagem.pixels.width();
        const double altura = cy > 0 && cy < 100'000'000 ? cy / kEmuPorPixel : imagem.pixels.height();
        f.setWidth(largura);
        f.setHeight(altura);
        Trecho trecho{Trecho::Imagem, QString(), f};
        if (ancorado && alinhamento.trimmed() == u"center") {
            // Centred on the column, whatever its wrap: a line of its own, centred.
            f.setProperty(FormatosExtras::kPropriedadeImagemCentrada, true);
            trecho.formato = f;
            m_centradas = true;
        } else if (ancorado) {
            const QString lado = alinhamento.trimmed();
            const bool conhecido = lado.isEmpty() || lado == u"right" || lado == u"outside" || lado == u"left" || lado == u"inside";
            bool direita = lado == u"right" || lado == u"outside";
            if (lado.isEmpty()) {
                // Placed by its distance from the column: the side its middle is on.
                const double meio = deslocamento.trimmed().toLongLong() / kEmuPorPixel + largura / 2;
                const double coluna = ModeloDePagina::twipsParaPixels(pagina.larguraUtil());
                direita = meio > coluna / 2;
            }
            if (linhasLivres && direita) {
                // At the right with the lines beside it free: a line of its own, at the right.
                f.setProperty(FormatosExtras::kPropriedadeImagemADireita, true);
                trecho.formato = f;
                m_centradas = true;
            } else if (!linhasLivres && conhecido) {
                trecho.lado = direita ? QTextFrameFormat::FloatRight : QTextFrameFormat::FloatLeft;
            }
        }
        p.trechos.append(trecho);
        return tipos;
    }

    void execucao(QList<Item> &destino, Paragrafo &p, const QTextCharFormat &base)
    {
        QTextCharFormat f = base;
        while (m_x.readNextStartElement()) {
            const QStringView n = m_x.qualifiedName();
            const auto a = m_x.attributes();
            if (n == u"w:rPr") {
                caracteres(f);
                continue;
            }
            if (n == u"w:t") {
                const QString texto = m_x.readElementText(QXmlStreamReader::IncludeChildElements);
                if (f.hasProperty(QTextFormat::FontFamilies) && RtfComum::ehFonteDeSimbolos(f.fontFamilies().toStringList().value(0))) {
                    // Text in the Symbol font (as LibreOffice writes a symbol) is read as the
                    // characters it draws, in the font around it.
                    QTextCharFormat semFonte = f;
                    semFonte.clearProperty(QTextFormat::FontFamilies);
                    acrescentar(p, RtfComum::textoDeSymbol(texto), semFonte);
                } else {
                    acrescentar(p, texto, f);
                }
                continue;
            }
            if (n == u"w:instrText") {
                if (m_campoAberto && m_campo.size() < 4096)
                    m_campo += m_x.readElementText(QXmlStreamReader::IncludeChildElements);
                else
                    m_x.skipCurrentElement();
                continue;
            }
            if (n == u"w:footnoteReference" || n == u"w:endnoteReference") {
                const TipoDeNota &tipo = n == u"w:footnoteReference" ? kNotasDeRodape : kNotasDeFim;
                marcaDeNota(p, f, QLatin1String(tipo.prefixo) + a.value(QLatin1String("w:id")).toString());
            } else if (n == u"w:footnoteRef" || n == u"w:endnoteRef") {
                marcaDeNota(p, f, QString());
            } else if (n == u"w:tab") {
                acrescentar(p, QStringLiteral("\t"), f);
            } else if (n == u"w:br" || n == u"w:cr") {
                if (a.value(QLatin1String("w:type")) == u"page" && m_limites && m_paragrafos >= LimitesDeLeitura::kParagrafos) {
                    ++m_limites->paragrafos;  // the paragraph it would start is past the limit
                } else if (a.value(QLatin1String("w:type")) == u"page") {
                    ++m_paragrafos;
                    // A page break inside a paragraph: what follows is a paragraph on the next page.
                    aplicarEstilo(p);
                    Paragrafo seguinte;
                    seguinte.estilo = p.estilo;
                    seguinte.bloco = p.bloco;
                    seguinte.bloco.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                    seguinte.caracteres = p.caracteres;
                    // The section ends with the paragraph's last part.
                    std::swap(seguinte.fimDeSecao, p.fimDeSecao);
                    std::swap(seguinte.secao, p.secao);
                    destino.append({std::move(p), nullptr});
                    p = std::move(seguinte);
                } else {
                    acrescentar(p, QString(QChar::LineSeparator), f);
                }
            } else if (n == u"w:sym") {
                // A character of a font of symbols (Word's Insert > Symbol), its code in hexadecimal.
                bool ok = false;
                const int codigo = a.value(QLatin1String("w:char")).toInt(&ok, 16);
                if (ok)
                    acrescentar(p, RtfComum::caractereDeFonte(a.value(QLatin1String("w:font")).toString(), codigo), f);
            } else if (n == u"w:noBreakHyphen") {
                acrescentar(p, QString(QChar(0x2011)), f);
            } else if (n == u"w:softHyphen") {
                acrescentar(p, QString(QChar(0x00AD)), f);
            } else if (n == u"w:fldChar") {
                const QStringView tipo = a.value(QLatin1String("w:fldCharType"));
                // A SYMBOL field is its character, whatever result the writer kept.
                const QString simbolo = tipo == u"begin" ? QString() : RtfComum::caractereDoCampoSymbol(m_campo);
                if (tipo == u"begin") {
                    m_campo.clear();
                    m_campoAberto = true;
                    m_naResposta = false;
                    m_respostaRepetida = false;
                } else if (tipo == u"separate") {
                    if (m_campoAberto)
                        acrescentar(p, simbolo, f);
                    m_campoAberto = false;
                    m_naResposta = true;
                    m_respostaRepetida = !simbolo.isEmpty();
                } else if (tipo == u"end") {
                    if (m_campoAberto)
                        acrescentar(p, simbolo, f);
                    m_campo.clear();
                    m_campoAberto = false;
                    m_naResposta = false;
                    m_respostaRepetida = false;
                }
            } else if (n == u"w:drawing" || n == u"w:pict" || n == u"w:object") {
                anotar(desenho(p));
                continue;
            } else if (n == u"w:commentReference") {
                anotar(OmissoesDaLeitura::Comentarios);

            } else if (n == u"mc:AlternateContent") {
                alternativas(p);
                continue;
            }
            m_x.skipCurrentElement();
        }
    }

    // LibreOffice and Word wrap their pictures (and a letterhead's logo) in mc:AlternateContent:
    // a newer form in mc:Choice and an older one (VML) in mc:Fallback. The picture is read from
    // the first that gives one, so it comes in once.
    void alternativas(Paragrafo &p)
    {
        const qsizetype antes = p.trechos.size();
        // What cannot be kept is what the first form held, unless a form gave a picture of it.
        unsigned tipos = 0;
        bool primeira = true;
        while (m_x.readNextStartElement()) {
            const QStringView n = m_x.qualifiedName();
            if ((n != u"mc:Choice" && n != u"mc:Fallback") || p.trechos.size() > antes) {
                m_x.skipCurrentElement();
                continue;
            }
            while (m_x.readNextStartElement()) {
                const QStringView d = m_x.qualifiedName();
                if (d == u"w:drawing" || d == u"w:pict" || d == u"w:object") {
                    const unsigned desta = desenho(p);
                    if (primeira)
                        tipos |= desta;
                } else {
                    m_x.skipCurrentElement();
                }
            }
            primeira = false;
        }
        if (p.trechos.size() == antes)
            anotar(tipos);
    }

    // A note's mark: in the body, the next of its kind's sequence (a note referred to again keeps
    // its first); in a note's own text (no key), the mark of that note.
    void marcaDeNota(Paragrafo &p, QTextCharFormat f, const QString &id)
    {
        QString marca = m_marcaDaNota;
        if (!id.isEmpty()) {
            marca = marcasDasNotas.value(id);
            if (marca.isEmpty()) {
                if (notasReferidas.size() >= kMaxNotas) {
                    nota(QStringLiteral("notas demais; as seguintes foram deixadas de fora"));
                    return;
                }
                notasReferidas.append(id);
                marca = kNotasDeFim.deste(id) ? m_numeracaoDeFim.marca(++m_numeroDeFim) : m_numeracaoDeRodape.marca(++m_numeroDeRodape);
                marcasDasNotas.insert(id, marca);
            }
        }
        if (marca.isEmpty())
            return;
        if (f.verticalAlignment() == QTextCharFormat::AlignNormal)
            f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        acrescentar(p, marca, f);
    }

    void conteudoDoParagrafo(QList<Item> &destino, Paragrafo &p, const QTextCharFormat &base, int profundidade)
    {
        while (m_x.readNextStartElement()) {
            const QStringView n = m_x.qualifiedName();
            const auto a = m_x.attributes();
            if (n == u"w:pPr") {
                propsParagrafo(p);
            } else if (n == u"w:r") {
                execucao(destino, p, base);
            } else if (n == u"w:hyperlink") {
                QTextCharFormat link = base;
                const auto rel = m_relacoes.constFind(a.value(QLatin1String("r:id")).toString());
                QString endereco = rel != m_relacoes.constEnd() ? rel->alvo : QString();
                // A link to a bookmark of the document itself (w:anchor): "#" and its name.
                if (const QString marcador = a.value(QLatin1String("w:anchor")).toString(); endereco.isEmpty() && !marcador.isEmpty())
                    endereco = u'#' + marcador;
                if (!endereco.isEmpty()) {
                    link.setAnchor(true);
                    link.setAnchorHref(endereco);
                }
                if (profundidade < DocxReader::kMaxProfundidade)
                    conteudoDoParagrafo(destino, p, link, profundidade + 1);
                else
                    m_x.skipCurrentElement();
            } else if (n == u"w:fldSimple" && !RtfComum::caractereDoCampoSymbol(a.value(QLatin1String("w:instr"))).isEmpty()) {
                acrescentar(p, RtfComum::caractereDoCampoSymbol(a.value(QLatin1String("w:instr"))), base);
                m_x.skipCurrentElement();
            } else if (n == u"w:fldSimple") {
                const QString anterior = m_campo;
                const bool resposta = m_naResposta;
                m_campo = a.value(QLatin1String("w:instr")).toString();
                m_naResposta = true;
                if (profundidade < DocxReader::kMaxProfundidade)
                    conteudoDoParagrafo(destino, p, base, profundidade + 1);
                else
                    m_x.skipCurrentElement();
                m_campo = anterior;
                m_naResposta = resposta;
            } else if ((n == u"w:ins" || n == u"w:smartTag" || n == u"w:customXml" || n == u"w:sdt"
                        || n == u"w:sdtContent" || n == u"w:bdo" || n == u"w:dir")
                       && profundidade < DocxReader::kMaxProfundidade) {
                conteudoDoParagrafo(destino, p, base, profundidade + 1);
            } else if (n == u"w:del" || n == u"w:moveFrom") {
                // Text deleted with changes tracked: the document opens as if they were accepted.
                anotar(OmissoesDaLeitura::Revisoes);
                m_x.skipCurrentElement();
            } else if (n == u"w:bookmarkStart" || n == u"w:bookmarkEnd") {
                marcador(n == u"w:bookmarkStart", a);
                m_x.skipCurrentElement();
            } else {
                m_x.skipCurrentElement();  // comments' ranges, properties of content controls
            }
        }
    }

    void paragrafo(QList<Item> &destino, int profundidade)
    {
        Paragrafo p;
        conteudoDoParagrafo(destino, p, QTextCharFormat(), profundidade);
        aplicarEstilo(p);
        if (p.fimDeSecao)
            p.bloco.setPageBreakPolicy(p.bloco.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysAfter);
        const auto ativa = [&](int lado) { return p.bordas.lados[lado].ativa(); };
        if (ativa(FormatosExtras::Baixo) && !ativa(FormatosExtras::Cima) && !ativa(FormatosExtras::Esquerda)
            && !ativa(FormatosExtras::Direita) && p.trechos.isEmpty()) {
            // An empty paragraph with a bottom border alone is a horizontal line.
            const QColor c = p.bordas.lados[FormatosExtras::Baixo].cor;
            QTextCharFormat linha;
            linha.setForeground(c.isValid() ? c : QColor(128, 128, 128));
            p.trechos.append({Trecho::Linha, QString(), linha});
        } else {
            FormatosExtras::definirBordas(p.bloco, p.bordas);
        }
        destino.append({std::move(p), nullptr});
    }

    // Puts the paragraph's style (or the default paragraph style) under what the paragraph and
    // its runs set themselves.
    void aplicarEstilo(Paragrafo &p) const
    {
        if (!m_estilos)
            return;
        const Estilos::Estilo *e = m_estilos->achar(p.estilo.isEmpty() ? m_estilos->padraoDoParagrafo : p.estilo);
        if (!e || !e->deParagrafo) {
            if (!m_estilos->blocoPadrao.isEmpty()) {
                QTextBlockFormat bloco = m_estilos->blocoPadrao;
                bloco.merge(p.bloco);
                p.bloco = bloco;
            }
            return;
        }
        QTextBlockFormat bloco = m_estilos->blocoPadrao;
        bloco.merge(e->bloco);
        bloco.merge(p.bloco);
        p.bloco = bloco;
        // "List Number", "List Bullet" and numbered headings carry their numbering in the style.
        if (!p.temNumId && e->numId >= 0) {
            p.numId = e->numId;
            p.temNumId = true;
        }
        if (!p.temNivel && e->nivel >= 0) {
            p.nivel = qBound(0, e->nivel, 8);
            p.temNivel = true;
        }
        auto sobEstilo = [&](QTextCharFormat &f) {
            QTextCharFormat r = e->caracteres;
            r.merge(f);
            f = r;
        };
        sobEstilo(p.caracteres);
        for (Trecho &t : p.trechos)
            if (t.tipo == Trecho::Texto || t.tipo == Trecho::Oculto)
                sobEstilo(t.formato);
    }

    void tabela(Tabela &t, int profundidade)
    {
        while (m_x.readNextStartElement()) {
            const QStringView n = m_x.qualifiedName();
            if (n == u"w:tblPr") {
                while (m_x.readNextStartElement()) {
                    const auto a = m_x.attributes();
                    if (m_x.qualifiedName() == u"w:jc") {
                        const QStringView v = a.value(QLatin1String("w:val"));
                        t.alinhamento = v == u"center" ? Qt::AlignHCenter : v == u"right" || v == u"end" ? Qt::AlignRight : Qt::AlignLeft;
                    } else if (m_x.qualifiedName() == u"w:tblInd") {
                        t.recuo = qBound(-31680, inteiro(a, "w:w"), 31680);
                    } else if (m_x.qualifiedName() == u"w:tblStyle") {
                        t.estilo = a.value(QLatin1String("w:val")).toString();
                    } else if (m_x.qualifiedName() == u"w:tblLook") {
                        bool ok = false;
                        const int bits = a.value(QLatin1String("w:val")).toInt(&ok, 16);
                        t.primeiraLinha = a.hasAttribute(QLatin1String("w:firstRow")) ? ligadoEm(a, "w:firstRow") : ok && (bits & 0x0020);
                    } else if (m_x.qualifiedName() == u"w:tblBorders") {
                        lerBordas(m_x, t.bordas, 6);
                        continue;
                    } else if (m_x.qualifiedName() == u"w:tblCellMar") {
                        lerMargens(m_x, t.margens);
                        continue;
                    }
                    m_x.skipCurrentElement();
                }
            } else if (n == u"w:tblGrid") {
                while (m_x.readNextStartElement()) {
                    if (m_x.qualifiedName() == u"w:gridCol" && t.grade.size() < 63)
                        t.grade.append(qBound(0, inteiro(m_x.attributes(), "w:w"), 31680));
                    m_x.skipCurrentElement();
                }
            } else if (n == u"w:tr") {
                if (m_limites && m_linhas >= LimitesDeLeitura::kLinhasDeTabela) {
                    // Past the limit of rows, a row is counted as left out and skipped unread.
                    ++m_limites->linhasDeTabela;
                    m_x.skipCurrentElement();
                    continue;
                }
                ++m_linhas;
                QList<Celula> linha;
                bool repetida = false;
                while (m_x.readNextStartElement()) {
                    if (m_x.qualifiedName() == u"w:tc" && linha.size() < 63) {
                        linha.append(celula(profundidade));
                    } else if (m_x.qualifiedName() == u"w:trPr") {
                        while (m_x.readNextStartElement()) {
                            if (m_x.qualifiedName() == u"w:tblHeader")
                                repetida = ligado(m_x.attributes());
                            m_x.skipCurrentElement();
                        }
                    } else {
                        m_x.skipCurrentElement();
                    }
                }
                if (repetida && t.repetidas == t.linhas.size())
                    ++t.repetidas;
                t.linhas.append(std::move(linha));
            } else {
                m_x.skipCurrentElement();
            }
        }
        resolverBordas(t);
        resolverMargens(t);
    }

    // The table's padding on each side: its own, else its style's, else a word processor's
    // default (108 twips at the sides, none above and below).
    void resolverMargens(Tabela &t) const
    {
        const Estilos::EstiloDeTabela estilo = m_estilos ? m_estilos->estiloDeTabela(t.estilo) : Estilos::EstiloDeTabela();
        for (int lado = 0; lado < 4; ++lado)
            if (t.margens[lado] < 0)
                t.margens[lado] = estilo.margens[lado] >= 0 ? estilo.margens[lado] : lado % 2 == 1 ? 108 : 0;
    }

    // Each cell's borders: its own, else its first row's in the table style, else the table's
    // own and then its style's (the outer sides at the table's edges, the inside ones between).
    void resolverBordas(Tabela &t) const
    {
        const Estilos::EstiloDeTabela estilo = m_estilos ? m_estilos->estiloDeTabela(t.estilo) : Estilos::EstiloDeTabela();
        BordaLida daTabela[6];
        for (int i = 0; i < 6; ++i)
            daTabela[i] = t.bordas[i].estado >= 0 ? t.bordas[i] : estilo.bordas[i];
        int colunas = 0;
        for (const QList<Celula> &l : std::as_const(t.linhas)) {
            int n = 0;
            for (const Celula &c : l)
                n += c.colunas;
            colunas = qMax(colunas, n);
        }
        colunas = qMax(colunas, int(t.grade.size()));
        for (qsizetype r = 0; r < t.linhas.size(); ++r) {
            int coluna = 0;
            for (Celula &c : t.linhas[r]) {
                const bool borda[4] = {r == 0, coluna == 0, r == t.linhas.size() - 1, coluna + c.colunas >= colunas};
                for (int lado = 0; lado < 4; ++lado) {
                    BordaLida v = c.proprias[lado];
                    if (v.estado < 0 && r == 0 && t.primeiraLinha)
                        v = estilo.primeiraLinha[lado];
                    if (v.estado < 0)
                        v = daTabela[borda[lado] ? lado : lado % 2 == 0 ? 4 : 5];
                    c.bordas[lado] = v;
                }
                coluna += c.colunas;
            }
        }
    }

    Celula celula(int profundidade)
    {
        Celula c;
        QList<Item> itens;
        while (m_x.readNextStartElement()) {
            const QStringView n = m_x.qualifiedName();
            if (n == u"w:tcPr") {
                while (m_x.readNextStartElement()) {
                    const auto a = m_x.attributes();
                    const QStringView m = m_x.qualifiedName();
                    if (m == u"w:gridSpan") {
                        c.colunas = qBound(1, inteiro(a, "w:val", 1), 63);
                    } else if (m == u"w:vMerge") {
                        c.mescla = a.value(QLatin1String("w:val")) == u"restart" ? 1 : 2;
                    } else if (m == u"w:shd") {
                        const QStringView fill = a.value(QLatin1String("w:fill"));
                        const QColor cor(u'#' + fill.toString());
                        if (fill != u"auto" && cor.isValid())
                            c.fundo = cor;
                    } else if (m == u"w:tcMar") {
                        lerMargens(m_x, c.margens);
                        continue;
                    } else if (m == u"w:tcBorders") {
                        lerBordas(m_x, c.proprias, 4);
                        continue;
                    }
                    m_x.skipCurrentElement();
                }
            } else if (n == u"w:p") {
                if (cabeParagrafo())
                    paragrafo(itens, profundidade);
            } else if (n == u"w:tbl") {
                // A table inside a cell keeps its paragraphs, one after the other.
                if (profundidade >= DocxReader::kMaxTabelasAninhadas) {
                    nota(QStringLiteral("tabelas aninhadas fundo demais"));
                    m_x.skipCurrentElement();
                    continue;
                }
                Tabela interna;
                tabela(interna, profundidade + 1);
                for (const QList<Celula> &l : std::as_const(interna.linhas))
                    for (const Celula &ci : l)
                        for (const Paragrafo &pi : ci.paragrafos)
                            itens.append({pi, nullptr});
            } else {
                m_x.skipCurrentElement();
            }
        }
        for (Item &i : itens)
            c.paragrafos.append(std::move(i.paragrafo));
        return c;
    }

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
    Montagem(QTextDocument *doc, const Numeracoes &listas) : m_cursor(doc), m_listas(listas) {}
    // Places items after what the document already holds.
    static Montagem noFim(QTextDocument *doc, const Numeracoes &listas)
    {
        Montagem m(doc, listas);
        m.m_cursor.movePosition(QTextCursor::End);
        m.m_primeiro = doc->isEmpty();
        return m;
    }

    void colocar(const QList<Item> &itens)
    {
        for (const Item &i : itens) {
            if (i.tabela)
                tabela(*i.tabela);
            else
                paragrafo(i.paragrafo);
        }
    }

private:
    static void trechos(QTextCursor &c, const Paragrafo &p)
    {
        for (const Trecho &t : p.trechos) {
            switch (t.tipo) {
            case Trecho::Texto:
                c.insertText(t.texto, t.formato);
                break;
            case Trecho::Imagem:
                if (t.lado == QTextFrameFormat::InFlow)
                    c.insertImage(t.formato.toImageFormat());
                else
                    c.insertImage(t.formato.toImageFormat(), t.lado);
                break;
            case Trecho::Oculto:
                TextoOculto::inserir(c, t.texto, t.formato);
                break;
            case Trecho::Linha:
                LinhaHorizontal::inserir(c, t.formato.foreground().color());
                break;
            }
        }
    }

    // The paragraph format with its line spacing laid out for the font of most of its text.
    static QTextBlockFormat paraOLayout(const QTextDocument *doc, const QTextBlockFormat &bloco, const Paragrafo &p)
    {
        const QTextCharFormat *principal = &p.caracteres;
        qsizetype maior = 0;
        for (const Trecho &t : p.trechos)
            if (t.tipo == Trecho::Texto && t.texto.size() > maior) {
                maior = t.texto.size();
                principal = &t.formato;
            }
        // A line of objects alone (pictures, hidden tags, a horizontal line) is as tall as they are.
        if (maior == 0 && !p.trechos.isEmpty())
            return EspacamentoDeLinhas::semAjuste(bloco);
        return EspacamentoDeLinhas::ajustado(bloco, principal->font().resolve(doc->defaultFont()));
    }

    void paragrafo(const Paragrafo &p)
    {
        QTextBlockFormat bloco = p.bloco;
        const auto numeracao = m_listas.constFind(p.numId);
        const bool naLista = p.numId > 0 && numeracao != m_listas.constEnd() && !numeracao->niveis.value(p.nivel).semNumero();
        if (naLista) {
            // The list's level gives the indent.
            bloco.clearProperty(QTextFormat::BlockLeftMargin);
            bloco.clearProperty(QTextFormat::TextIndent);
        }
        bloco = paraOLayout(m_cursor.document(), bloco, p);
        if (m_primeiro || m_aposTabela) {
            // The first paragraph, and the one right after a table, use the paragraph already there.
            m_cursor.setBlockFormat(bloco);
            m_cursor.setBlockCharFormat(p.caracteres);
            m_primeiro = false;
            m_aposTabela = false;
        } else {
            m_cursor.insertBlock(bloco, p.caracteres);
        }
        trechos(m_cursor, p);
        if (naLista)
            colocarNaLista(*numeracao, p);
        if (p.secao == 0)
            fimDaPrimeiraSecao = m_cursor.block().position();
    }

public:
    // Where the paragraph that ends the first of several sections lies, -1 for one section.
    int fimDaPrimeiraSecao = -1;

private:

    void colocarNaLista(const Numeracao &numeracao, const Paragrafo &p)
    {
        // Numberings of one abstract list count on together, as Word counts them; a numbering
        // that starts a level over does so where it is first used.
        const int lista = numeracao.abstrata >= 0 ? numeracao.abstrata : -1 - p.numId;
        const QPair<int, int> chave(lista, p.nivel);
        // An item of a level starts the deeper levels of its list over.
        for (int mais = p.nivel + 1; mais <= 8; ++mais)
            m_porLista.remove(QPair<int, int>(lista, mais));
        bool reinicia = false;
        if (numeracao.reinicios.contains(p.nivel) && !m_reiniciados.contains(QPair<int, int>(p.numId, p.nivel))) {
            m_reiniciados.insert(QPair<int, int>(p.numId, p.nivel));
            reinicia = true;
        }
        if (QTextList *l = reinicia ? nullptr : m_porLista.value(chave)) {
            FormatosExtras::incluirNaLista(l, m_cursor.block());
            return;
        }
        const NivelDeLista nivel = numeracao.niveis.value(p.nivel);
        QTextListFormat lf;
        lf.setStyle(nivel.estilo);
        lf.setIndent(p.nivel + 1);
        // The numbers of the levels above, where the level's text shows them ("%1.%2."): the
        // items of those levels that this one follows.
        const auto rotuloAcima = [&](int acima) {
            const QTextList *l = m_porLista.value(QPair<int, int>(lista, acima));
            return l && l->count() > 0
                       ? RtfComum::numeroNoEstilo(l->format().style(), FormatosExtras::inicioDaLista(l->format()) + l->count() - 1)
                       : RtfComum::numeroNoEstilo(numeracao.niveis.value(acima).estilo, numeracao.inicio(acima));
        };
        QString antes, depois;
        if (nivel.texto && nivel.estilo != QTextListFormat::ListDisc
            && RtfComum::textoAoRedorDoNumero(*nivel.texto, p.nivel, rotuloAcima, &antes, &depois)) {
            lf.setNumberPrefix(antes);
            lf.setNumberSuffix(depois);
        }
        QTextList *nova = m_cursor.createList(lf);
        if (numeracao.inicio(p.nivel) != 1)
            FormatosExtras::definirInicioDaLista(nova, numeracao.inicio(p.nivel));
        m_porLista.insert(chave, nova);
    }

    void tabela(const Tabela &t)
    {
        int colunas = 0;
        for (const QList<Celula> &l : t.linhas) {
            int n = 0;
            for (const Celula &c : l)
                n += c.colunas;
            colunas = qMax(colunas, n);
        }
        colunas = qBound(1, qMax(colunas, int(t.grade.size())), 63);
        const int linhas = int(t.linhas.size());
        if (linhas == 0)
            return;
        QTextTableFormat tf;
        tf.setCellSpacing(0);
        // The table's padding is its cells' at the left; a cell whose other sides differ says so.
        tf.setCellPadding(px(t.margens[1]));
        tf.setBorder(0);
        tf.setBorderStyle(QTextFrameFormat::BorderStyle_None);
        tf.setBorderCollapse(true);
        tf.setAlignment(t.alinhamento);
        tf.setProperty(RtfComum::kPropriedadeRecuoDaTabela, t.recuo);
        if (t.repetidas > 0)
            tf.setHeaderRowCount(t.repetidas);
        QList<QTextLength> larguras;
        for (int i = 0; i < colunas; ++i)
            larguras << (i < t.grade.size() && t.grade[i] > 0 ? QTextLength(QTextLength::FixedLength, px(t.grade[i]))
                                                             : QTextLength(QTextLength::VariableLength, 0));
        tf.setColumnWidthConstraints(larguras);
        if (m_primeiro)
            m_primeiro = false;
        QTextTable *tabela = m_cursor.insertTable(linhas, colunas, tf);
        struct Mescla {
            int linha, coluna, colunas, linhas;
        };
        QList<Mescla> mesclas;
        QList<int> inicioVertical(colunas, -1);
        for (int r = 0; r < linhas; ++r) {
            int coluna = 0;
            for (const Celula &c : t.linhas[r]) {
                if (coluna >= colunas)
                    break;
                const int span = qMin(c.colunas, colunas - coluna);
                if (c.mescla == 2 && inicioVertical[coluna] >= 0) {
                    // The cell continues the one above, when as wide: it grows, and this one stays empty.
                    Mescla *acima = nullptr;
                    for (Mescla &m : mesclas)
                        if (m.coluna == coluna && m.linha == inicioVertical[coluna])
                            acima = &m;
                    if (acima && acima->colunas == span) {
                        acima->linhas = r - acima->linha + 1;
                        coluna += span;
                        continue;
                    }
                }
                QTextTableCell celula = tabela->cellAt(r, coluna);
                QTextCursor cc = celula.firstCursorPosition();
                for (qsizetype i = 0; i < c.paragrafos.size(); ++i) {
                    const Paragrafo &p = c.paragrafos[i];
                    const QTextBlockFormat bloco = paraOLayout(cc.document(), p.bloco, p);
                    if (i > 0)
                        cc.insertBlock(bloco, p.caracteres);
                    else {
                        cc.setBlockFormat(bloco);
                        cc.setBlockCharFormat(p.caracteres);
                    }
                    trechos(cc, p);
                }
                int margens[4];
                bool margemPropria = false;
                for (int lado = 0; lado < 4; ++lado) {
                    margens[lado] = c.margens[lado] >= 0 ? c.margens[lado] : t.margens[lado];
                    margemPropria = margemPropria || margens[lado] != t.margens[1];
                }
                if (c.fundo.isValid() || margemPropria) {
                    QTextTableCellFormat f = celula.format().toTableCellFormat();
                    if (c.fundo.isValid())
                        f.setBackground(c.fundo);
                    if (margemPropria) {
                        auto margem = [&](int lado) { return px(margens[lado]); };
                        f.setTopPadding(margem(0));
                        f.setLeftPadding(margem(1));
                        f.setBottomPadding(margem(2));
                        f.setRightPadding(margem(3));
                    }
                    celula.setFormat(f);
                }
                if (c.bordas[0].estado > 0 || c.bordas[1].estado > 0 || c.bordas[2].estado > 0 || c.bordas[3].estado > 0) {
                    // Each line as wide as it says (eighths of a point, 6 a pixel; a pixel where it
                    // does not say) and of its colour (black for "auto").
                    RtfComum::BordaDaCelula lados[4];
                    for (int lado = 0; lado < 4; ++lado) {
                        const BordaLida &b = c.bordas[lado];
                        if (b.estado > 0)
                            lados[lado] = {b.oitavos > 0 ? b.oitavos / 6.0 : 1.0, b.cor.isValid() ? b.cor : QColor(Qt::black)};
                    }
                    QTextTableCellFormat f = celula.format().toTableCellFormat();
                    RtfComum::definirBordasDaCelula(f, lados);
                    celula.setFormat(f);
                }
                for (int k = coluna; k < coluna + span; ++k)
                    inicioVertical[k] = -1;
                inicioVertical[coluna] = c.mescla == 1 ? r : -1;
                if (span > 1 || c.mescla == 1)
                    mesclas.append({r, coluna, span, 1});
                coluna += span;
            }
        }
        for (const Mescla &m : std::as_const(mesclas))
            if (m.colunas > 1 || m.linhas > 1)
                tabela->mergeCells(m.linha, m.coluna, m.linhas, m.colunas);
        m_cursor = tabela->lastCursorPosition();
        m_cursor.movePosition(QTextCursor::NextBlock);
        m_aposTabela = true;
    }

    QTextCursor m_cursor;
    const Numeracoes &m_listas;
    QHash<QPair<int, int>, QTextList *> m_porLista;
    QSet<QPair<int, int>> m_reiniciados;
    bool m_primeiro = true;
    bool m_aposTabela = false;
};

// A w:lvlText in pieces: "%1" to "%9" stand for the numbers of levels 0 to 8.
RtfComum::TextoDoNivel textoDoNivel(const QString &texto)
{
    RtfComum::TextoDoNivel r;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto.at(i) == u'%' && i + 1 < texto.size() && texto.at(i + 1) >= u'1' && texto.at(i + 1) <= u'9') {
            r.niveis.append(texto.at(i + 1).unicode() - u'1');
            r.textos.append(QString());
            ++i;
        } else {
            r.textos.last() += texto.at(i);
        }
    }
    return r;
}

// numId to its abstract list, the style and text of each level and the levels it starts over.
Numeracoes lerNumeracao(const QByteArray &xml)
{
    QHash<int, QList<NivelDeLista>> abstratas;
    Numeracoes r;
    QXmlStreamReader x(xml);
    int abstrata = -1, nivel = -1, num = -1, nivelSobreposto = -1;
    auto nivelAtual = [&]() -> NivelDeLista & {
        QList<NivelDeLista> &niveis = abstratas[abstrata];
        while (niveis.size() <= nivel)
            niveis.append(NivelDeLista());
        return niveis[nivel];
    };
    while (!x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::EndElement) {
            if (x.qualifiedName() == u"w:abstractNum")
                abstrata = -1;
            else if (x.qualifiedName() == u"w:num")
                num = -1;
            else if (x.qualifiedName() == u"w:lvlOverride")
                nivelSobreposto = -1;
            continue;
        }
        if (t != QXmlStreamReader::StartElement)
            continue;
        const QStringView n = x.qualifiedName();
        const auto a = x.attributes();
        if (n == u"w:abstractNum") {
            abstrata = inteiro(a, "w:abstractNumId", -1);
        } else if (n == u"w:lvl") {
            nivel = inteiro(a, "w:ilvl", -1);
        } else if (n == u"w:numFmt" && abstrata >= 0 && nivel >= 0 && nivel < 9) {
            nivelAtual().estilo = estiloDeNumeracao(a.value(QLatin1String("w:val")).toString());
        } else if (n == u"w:lvlText" && abstrata >= 0 && nivel >= 0 && nivel < 9) {
            nivelAtual().texto = textoDoNivel(a.value(QLatin1String("w:val")).left(64).toString());
        } else if (n == u"w:num") {
            num = inteiro(a, "w:numId", -1);
        } else if (n == u"w:abstractNumId" && num >= 0) {
            r[num].abstrata = inteiro(a, "w:val", -1);
        } else if (n == u"w:lvlOverride" && num >= 0) {
            nivelSobreposto = inteiro(a, "w:ilvl", -1);
        } else if (n == u"w:start" && abstrata >= 0 && nivel >= 0 && nivel < 9) {
            nivelAtual().inicio = qBound(0, inteiro(a, "w:val", 1), 32767);
        } else if (n == u"w:startOverride" && num >= 0 && nivelSobreposto >= 0 && nivelSobreposto < 9) {
            if (!r[num].reinicios.contains(nivelSobreposto))
                r[num].reinicios.insert(nivelSobreposto, qBound(0, inteiro(a, "w:val", 1), 32767));
        }
        if (abstratas.size() > 1000 || r.size() > 1000)
            break;
    }
    for (auto it = r.begin(); it != r.end(); ++it) {
        it->niveis = abstratas.value(it->abstrata);
        if (it->niveis.isEmpty())
            it->niveis.append(NivelDeLista());
    }
    return r;
}

// The theme's latin fonts: the headings' (major) and the body's (minor).
std::pair<QString, QString> fontesDoTema(const QByteArray &xml)
{
    QString maior, menor;
    QXmlStreamReader x(xml);
    QString *atual = nullptr;
    while (!x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::EndElement && (x.qualifiedName() == u"a:majorFont" || x.qualifiedName() == u"a:minorFont"))
            atual = nullptr;
        if (t != QXmlStreamReader::StartElement)
            continue;
        if (x.qualifiedName() == u"a:majorFont")
            atual = &maior;
        else if (x.qualifiedName() == u"a:minorFont")
            atual = &menor;
        else if (atual && atual->isEmpty() && x.qualifiedName() == u"a:latin")
            *atual = x.attributes().value(QLatin1String("typeface")).left(128).toString();
        if (!maior.isEmpty() && !menor.isEmpty())
            break;
    }
    return {maior, menor};
}

// The default font and size of the package's styles (its theme's font where it names one).
QFont fontePadrao(const QByteArray &xml, QFont fonte, const Estilos &tema)
{
    QXmlStreamReader x(xml);
    bool padrao = false;
    while (!x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::EndElement && x.qualifiedName() == u"w:rPrDefault")
            break;
        if (t != QXmlStreamReader::StartElement)
            continue;
        const QStringView n = x.qualifiedName();
        if (n == u"w:rPrDefault")
            padrao = true;
        else if (padrao && n == u"w:rFonts" && !tema.familia(x.attributes()).isEmpty())
            fonte.setFamily(tema.familia(x.attributes()));
        else if (padrao && n == u"w:sz" && inteiro(x.attributes(), "w:val") > 0)
            fonte.setPointSizeF(inteiro(x.attributes(), "w:val") / 2.0);
    }
    return fonte;
}

// How the document numbers footnotes and endnotes: as its settings say (w:footnotePr and
// w:endnotePr: w:numFmt, w:numStart), or its last section (the w:sectPr that ends the body), which
// is read ahead here since the marks are numbered as the body is read; as word processors number
// them where neither says.
std::pair<RtfComum::NumeracaoDeNotas, RtfComum::NumeracaoDeNotas> numeracoesDasNotas(const std::optional<QByteArray> &ajustes,
                                                                                     const QByteArray &corpo)
{
    std::pair r{RtfComum::numeracaoDasNotasDeRodape(), RtfComum::numeracaoDasNotasDeFim()};
    const auto ler = [&](QXmlStreamReader &x) {
        RtfComum::NumeracaoDeNotas *atual = nullptr;
        while (!x.atEnd()) {
            const auto t = x.readNext();
            const QStringView n = x.qualifiedName();
            if (t == QXmlStreamReader::EndElement && (n == u"w:footnotePr" || n == u"w:endnotePr"))
                atual = nullptr;
            if (t == QXmlStreamReader::EndElement && n == u"w:sectPr")
                break;
            if (t != QXmlStreamReader::StartElement)
                continue;
            const auto a = x.attributes();
            if (n == u"w:footnotePr") {
                atual = &r.first;
            } else if (n == u"w:endnotePr") {
                atual = &r.second;
            } else if (atual && n == u"w:numFmt") {
                const QStringView v = a.value(QLatin1String("w:val"));
                atual->simbolos = v == u"chicago";
                const QTextListFormat::Style estilo = estiloDeNumeracao(v.toString());
                if (!atual->simbolos && estilo != QTextListFormat::ListDisc && estilo != QTextListFormat::ListStyleUndefined)
                    atual->estilo = estilo;
            } else if (atual && n == u"w:numStart") {
                atual->inicio = qBound(0, inteiro(a, "w:val", 1), 32767);
            }
        }
    };
    if (ajustes) {
        QXmlStreamReader x(*ajustes);
        ler(x);
    }
    // The last section, which ends the body: its own XML, without the declarations of the names.
    if (const qsizetype secao = corpo.lastIndexOf("<w:sectPr"); secao >= 0) {
        QXmlStreamReader x(corpo.mid(secao));
        x.setNamespaceProcessing(false);
        ler(x);
    }
    return r;
}

void colocarNotas(Pacote &pacote, const QHash<QString, Relacao> &relacoes, const QStringList &referidas,
                  const QHash<QString, QString> &marcas, const Numeracoes &listas,
                  QTextDocument *documento, ImagensDaLeitura &imagens, QStringList &notas, OmissoesDaLeitura &omissoes)
{
    // The footnotes follow the body and the endnotes the footnotes, each with its mark: their text
    // is kept where the page model has no place for notes.
    QHash<QString, QList<Item>> textos;
    for (const TipoDeNota *tipo : {&kNotasDeRodape, &kNotasDeFim}) {
        if (std::none_of(referidas.cbegin(), referidas.cend(), [&](const QString &chave) { return tipo->deste(chave); }))
            continue;
        QString alvo = QLatin1String(tipo->parte);
        for (const Relacao &r : relacoes)
            if (r.tipo == QLatin1String(tipo->relacao) && !r.externa)
                alvo = r.alvo;
        QString motivo;
        const std::optional<QByteArray> xml = pacote.ler(alvo, &motivo);
        if (!xml) {
            notas << QStringLiteral("%1 deixadas de fora: %2").arg(QString::fromUtf8(tipo->nome), motivo);
            continue;
        }
        const QString pasta = alvo.section(u'/', 0, -2) + u'/';
        QHash<QString, Relacao> relsDasNotas;
        if (const auto r = pacote.ler(pasta + QStringLiteral("_rels/") + alvo.section(u'/', -1) + QStringLiteral(".rels"), &motivo))
            relsDasNotas = lerRelacoes(*r, pasta);
        LeitorDeParte leitor(*xml, relsDasNotas, pacote, listas, documento, notas, imagens, &omissoes);
        leitor.lerNotas(marcas, *tipo);
        textos.insert(leitor.textosDasNotas);
    }
    QList<Item> itens;
    for (const TipoDeNota *tipo : {&kNotasDeRodape, &kNotasDeFim})
        for (const QString &id : referidas)
            if (tipo->deste(id))
                itens += textos.value(id);
    Montagem::noFim(documento, listas).colocar(itens);
}

// Whether the paragraph at `posicao` ends on the first page of `pagina` (laid out for the check;
// the document's own page size and margins are put back after it).
bool cabeNaPrimeiraPagina(QTextDocument *documento, const ModeloDePagina &pagina, int posicao)
{
    const QSizeF tamanho = documento->pageSize();
    const QTextFrameFormat raiz = documento->rootFrame()->frameFormat();
    pagina.aplicarAoDocumento(documento);
    // Its last line begins on the first page (a page ends between lines).
    const QTextBlock bloco = documento->findBlock(posicao);
    const QRectF r = documento->documentLayout()->blockBoundingRect(bloco);
    const QTextLayout *l = bloco.layout();
    const double ultima = l && l->lineCount() > 0 ? r.top() - l->boundingRect().top() + l->lineAt(l->lineCount() - 1).y() : r.top();
    const PaginasDoDocumento paginas(documento, pagina);
    const bool cabe = paginas.total() == 1 || paginas.paginaDe(ultima) == 0;
    documento->rootFrame()->setFrameFormat(raiz);
    documento->setPageSize(tamanho);
    return cabe;
}

} // namespace

bool DocxReader::canRead(const QByteArray &inicio)
{
    return inicio.startsWith("PK\x03\x04");
}

bool DocxReader::lerArquivo(const QString &caminho, QTextDocument *documento)
{
    QByteArray bytes;
    QString erro;
    if (!TextoArquivo::lerBytes(caminho, &bytes, &erro)) {
        m_erro = erro;
        return false;
    }
    return ler(bytes, documento);
}

bool DocxReader::ler(const QByteArray &dados, QTextDocument *documento)
{
    m_erro.clear();
    m_notas.clear();
    m_omissoes = OmissoesDaLeitura();
    m_pagina = ModeloDePagina();
    if (!canRead(dados.left(4))) {
        m_erro = QStringLiteral("O arquivo não é um documento do Word (DOCX).");
        return false;
    }
    Pacote pacote(dados);
    if (!pacote.abrir()) {
        m_erro = QStringLiteral("O arquivo DOCX está danificado: não foi possível abrir o pacote.");
        return false;
    }
    QString motivo;
    const std::optional<QByteArray> corpo = pacote.ler(QStringLiteral("word/document.xml"), &motivo);
    if (!corpo) {
        m_erro = QStringLiteral("O arquivo DOCX não pôde ser lido (%1).").arg(motivo);
        return false;
    }
    QHash<QString, Relacao> relacoes;
    if (const auto rels = pacote.ler(QStringLiteral("word/_rels/document.xml.rels"), &motivo))
        relacoes = lerRelacoes(*rels, QStringLiteral("word/"));
    Numeracoes listas;
    if (const auto numeracao = pacote.ler(QStringLiteral("word/numbering.xml"), &motivo))
        listas = lerNumeracao(*numeracao);

    // A new document: no undo steps and no layout while it is filled.
    documento->clear();
    const bool desfazer = documento->isUndoRedoEnabled();
    documento->setUndoRedoEnabled(false);
    const bool temLayout = documento->findChild<QAbstractTextDocumentLayout *>() != nullptr;
    const QSizeF tamanho = documento->pageSize();
    if (temLayout)
        documento->setPageSize(QSizeF(0, 0));
    ImagensDaLeitura imagens(m_omissoes);
    Estilos estilos;
    QString alvoDoTema = QStringLiteral("word/theme/theme1.xml");
    for (const Relacao &r : std::as_const(relacoes))
        if (r.tipo == u"theme" && !r.externa)
            alvoDoTema = r.alvo;
    if (const auto tema = pacote.ler(alvoDoTema, &motivo))
        std::tie(estilos.fonteMaior, estilos.fonteMenor) = fontesDoTema(*tema);
    if (const auto xmlDosEstilos = pacote.ler(QStringLiteral("word/styles.xml"), &motivo)) {
        documento->setDefaultFont(fontePadrao(*xmlDosEstilos, documento->defaultFont(), estilos));
        LeitorDeParte l(*xmlDosEstilos, relacoes, pacote, listas, documento, m_notas, imagens, nullptr);
        l.lerEstilos(estilos);
    }

    LeitorDeParte leitor(*corpo, relacoes, pacote, listas, documento, m_notas, imagens, &m_omissoes);
    leitor.usarEstilos(&estilos);
    leitor.usarNumeracoesDasNotas(numeracoesDasNotas(pacote.ler(QStringLiteral("word/settings.xml"), &motivo), *corpo));
    leitor.ler();
    int fimDaPrimeiraSecao = -1;
    QTextCursor fimDaSecao(documento);
    {
        QTextCursor edicao(documento);
        edicao.beginEditBlock();
        Montagem montagem(documento, listas);
        montagem.colocar(leitor.itens);
        fimDaPrimeiraSecao = montagem.fimDaPrimeiraSecao;
        // Kept by a cursor, which follows what is put in before it.
        if (fimDaPrimeiraSecao >= 0)
            fimDaSecao.setPosition(fimDaPrimeiraSecao);
        if (!leitor.notasReferidas.isEmpty())
            colocarNotas(pacote, relacoes, leitor.notasReferidas, leitor.marcasDasNotas, listas, documento, imagens, m_notas, m_omissoes);
        if (leitor.m_centradas)
            FormatosExtras::alinharImagensAncoradas(documento);
        edicao.endEditBlock();
    }
    if (fimDaPrimeiraSecao >= 0)
        fimDaPrimeiraSecao = fimDaSecao.position();
    if (leitor.temSecao)
        m_pagina = leitor.pagina;
    // One page setup for the document, the last section's: sections that lie otherwise are named.
    if (leitor.orientacoesDasSecoes.contains(!m_pagina.paisagem))
        m_omissoes.anotar(OmissoesDaLeitura::OrientacoesDeSecao);

    // The header and footer parts become the RTF texts of the page's blocks.
    auto parte = [&](const QString &id, QString &destino) {
        const auto rel = relacoes.constFind(id);
        if (id.isEmpty() || rel == relacoes.constEnd() || rel->externa)
            return;
        QString porque;
        const std::optional<QByteArray> xml = pacote.ler(rel->alvo, &porque);
        if (!xml) {
            m_notas << porque;
            return;
        }
        const QString pasta = rel->alvo.section(u'/', 0, -2) + u'/';
        QHash<QString, Relacao> relsDaParte;
        if (const auto r = pacote.ler(pasta + QStringLiteral("_rels/") + rel->alvo.section(u'/', -1) + QStringLiteral(".rels"), &porque))
            relsDaParte = lerRelacoes(*r, pasta);
        QTextDocument doc;
        doc.setDefaultFont(documento->defaultFont());
        QTextOption opcao = doc.defaultTextOption();
        opcao.setTabStopDistance(px(720));
        doc.setDefaultTextOption(opcao);
        LeitorDeParte l(*xml, relsDaParte, pacote, listas, &doc, m_notas, imagens, nullptr);
        l.usarEstilos(&estilos);
        l.ler();
        Montagem(&doc, listas).colocar(l.itens);
        if (l.m_centradas)
            FormatosExtras::alinharImagensAncoradas(&doc);
        RtfWriter escritor;
        destino = QString::fromLatin1(escritor.escrever(&doc));
    };
    bool paresEImpares = false;
    int tabulacao = 720;
    if (const auto ajustes = pacote.ler(QStringLiteral("word/settings.xml"), &motivo)) {
        paresEImpares = paresEImparesDiferentes(*ajustes);
        tabulacao = tabulacaoPadrao(*ajustes);
    }
    // The pages take the last section's blocks; a header or footer it does not name is that of
    // the sections before it, as word processors carry them on.
    QString idCabecalho[3], idRodape[3];
    for (int i = 0; i < 3; ++i) {
        idCabecalho[i] = leitor.idCabecalho[i];
        idRodape[i] = leitor.idRodape[i];
        for (qsizetype s = leitor.secoesAnteriores.size() - 1; s >= 0 && idCabecalho[i].isEmpty(); --s)
            idCabecalho[i] = leitor.secoesAnteriores[s].idCabecalho[i];
        for (qsizetype s = leitor.secoesAnteriores.size() - 1; s >= 0 && idRodape[i].isEmpty(); --s)
            idRodape[i] = leitor.secoesAnteriores[s].idRodape[i];
    }
    // Page 1 is the first section's: where that section's blocks differ from what the last
    // section gives page 1, they become the first-page blocks when the section fits on that page;
    // a longer section's own blocks have no place in the editor's one page setup, and the
    // message says so (as for a later section's own blocks).
    QString primeiraPagina[2];
    bool primeiraDaSecao = false;
    if (!leitor.secoesAnteriores.isEmpty()) {
        const SecaoAnterior &s1 = leitor.secoesAnteriores.front();
        const int j = s1.primeiraDiferente ? 2 : 0;
        const int i = leitor.primeiraDiferente ? 2 : 0;
        if (s1.idCabecalho[j] != idCabecalho[i] || s1.idRodape[j] != idRodape[i]) {
            // Laid out with that section's blocks, which give the page its margins.
            ModeloDePagina daSecao = m_pagina;
            parte(s1.idCabecalho[j], daSecao.cabecalho);
            parte(s1.idRodape[j], daSecao.rodape);
            if (fimDaPrimeiraSecao >= 0 && cabeNaPrimeiraPagina(documento, daSecao, fimDaPrimeiraSecao)) {
                primeiraDaSecao = true;
                primeiraPagina[0] = s1.idCabecalho[j];
                primeiraPagina[1] = s1.idRodape[j];
            } else {
                m_omissoes.anotar(OmissoesDaLeitura::BlocosDeSecoes);
            }
        }
        // Sections between the first and the last with blocks of their own.
        for (qsizetype s = 1; s < leitor.secoesAnteriores.size(); ++s) {
            const SecaoAnterior &si = leitor.secoesAnteriores[s];
            for (int k = 0; k < 3; ++k)
                if ((!si.idCabecalho[k].isEmpty() && si.idCabecalho[k] != idCabecalho[k])
                    || (!si.idRodape[k].isEmpty() && si.idRodape[k] != idRodape[k]))
                    m_omissoes.anotar(OmissoesDaLeitura::BlocosDeSecoes);
        }
    }
    for (const ParteDaPagina qual : {ParteDaPagina::Cabecalho, ParteDaPagina::Rodape}) {
        const QString *ids = qual == ParteDaPagina::Cabecalho ? idCabecalho : idRodape;
        ModeloDePagina::BlocosDoArquivo lidos;
        parte(ids[0], lidos.todas);
        parte(ids[1], lidos.esquerdas);
        parte(primeiraDaSecao ? primeiraPagina[qual == ParteDaPagina::Cabecalho ? 0 : 1] : ids[2], lidos.primeira);
        m_pagina.tomarBlocosDoArquivo(qual, lidos, leitor.primeiraDiferente || primeiraDaSecao, paresEImpares);
    }

    QTextOption opcao = documento->defaultTextOption();
    opcao.setTabStopDistance(px(tabulacao));
    documento->setDefaultTextOption(opcao);
    documento->setUndoRedoEnabled(desfazer);
    if (temLayout)
        documento->setPageSize(tamanho);
    return true;
}
