#include "DocxWriter.h"

#include "EspacamentoDeLinhas.h"

#include "DocxComum.h"
#include "FormatosExtras.h"
#include "GravacaoSegura.h"
#include "LinhaHorizontal.h"
#include "PaginasDoDocumento.h"
#include "RtfComum.h"
#include "SecoesDoDocumento.h"
#include "TextoArquivo.h"
#include "TextoOculto.h"
#include "PercursoDoQuadro.h"

#include <QBuffer>
#include <QDateTime>
#include <QImageReader>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QXmlStreamWriter>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <memory>
#include <utility>

using namespace DocxComum;

namespace {

int twips(double pixels)
{
    return ModeloDePagina::pixelsParaTwips(pixels);
}

QString cor(const QColor &c)
{
    return c.name().mid(1).toUpper();
}

using Parte = ParteDoPacote;

// One package being written: the parts and relationships gathered as the document is walked.
class Pacote
{
public:
    // clang-format off
    explicit Pacote(const QTextDocument *doc) : m_doc(doc) {}

    QByteArray documento(const ModeloDePagina &pagina);
    // clang-format on
    QByteArray numeracao() const;
    QByteArray estilos() const;
    QByteArray relacoesDoDocumento() const;
    QList<Parte> midias;
    bool temListas() const { return !m_listas.isEmpty(); }

private:
    void corpo(QXmlStreamWriter &w, const QTextDocument *doc, QTextFrame *frame);
    // A section's properties: the header and footer references (the document's, in every
    // section) and its page.
    void secao(QXmlStreamWriter &w, const ModeloDePagina &pagina);
    // A table in a column of `larguraUtil` twips (the page's text where it is not given).
    void tabela(QXmlStreamWriter &w, const QTextDocument *doc, QTextTable *t, int larguraUtil = -1);
    // The paragraphs of a cell and the tables inside it, a table in `largura` twips; whether the
    // last thing written was a paragraph.
    bool conteudoDaCelula(QXmlStreamWriter &w, const QTextDocument *doc, const QTextTableCell &celula, int largura);
    void paragrafo(QXmlStreamWriter &w, const QTextDocument *doc, const QTextBlock &b);
    void propsParagrafo(QXmlStreamWriter &w, const QTextDocument *doc, const QTextBlock &b);
    void propsCaracteres(QXmlStreamWriter &w, const QTextCharFormat &f);
    void trecho(QXmlStreamWriter &w, const QTextCharFormat &f, const QString &texto);
    void imagem(QXmlStreamWriter &w, const QTextDocument *doc, const QTextImageFormat &f);
    QString novaRelacao(const QString &tipo, const QString &alvo, bool externa = false);
    QByteArray parte(const QTextDocument *doc, const char *raiz);

    const QTextDocument *m_doc;
    // The lists written so far, as values: a header's or footer's document is gone once its part
    // is written, long before the numbering part is. A list's number is found by the list while
    // the document that holds it is being written, and by nothing after.
    QList<QTextListFormat> m_listas;
    QHash<const QTextList *, int> m_numerosDasListas;
    int numeroDaLista(const QTextList *lista);
    QStringList m_relacoes;
    int m_proximaRelacao = 1;
    // The header and footer references: element, type and relationship id.
    struct Referencia {
        QString elemento, tipo, id;
    };
    QList<Referencia> m_referencias;
    // The body's paragraphs that end a section before the last, by position, with its page.
    QHash<int, ModeloDePagina> m_fimDeSecao;
    // Whether the first page's blocks are apart and no section said so yet ("w:titlePg").
    bool m_primeiraPaginaPendente = false;
    int m_imagens = 0;
    bool m_quebraPendente = false;
    // The bookmarks open at this point of the text (a bookmark starts where its name first
    // appears among the text's anchor names and ends where it is gone), with their ids.
    QStringList m_marcadoresAbertos;
    QHash<QString, int> m_idsDosMarcadores;
    void acompanharMarcadores(QXmlStreamWriter &w, const QStringList &nomes);
    // The bookmarks of a run of text: those of a point before it, then the ranges it is in.
    void marcadores(QXmlStreamWriter &w, const QTextCharFormat &f);
};

QString Pacote::novaRelacao(const QString &tipo, const QString &alvo, bool externa)
{
    const QString id = QStringLiteral("rId%1").arg(m_proximaRelacao++);
    QString r = QStringLiteral("<Relationship Id=\"%1\" Type=\"%2\" Target=\"%3\"").arg(id, tipo, alvo.toHtmlEscaped());
    if (externa)
        r += QStringLiteral(" TargetMode=\"External\"");
    m_relacoes << r + QStringLiteral("/>");
    return id;
}

// The relationship part of one part: its fixed relationships, then those its text made.
QByteArray relacoes(const QByteArray &fixas, const QStringList &feitas)
{
    QByteArray r = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                   "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    r += fixas;
    for (const QString &rel : feitas)
        r += rel.toUtf8();
    r += "</Relationships>";
    return r;
}

QByteArray Pacote::relacoesDoDocumento() const
{
    QByteArray fixas = "<Relationship Id=\"rIdEstilos\" Type=\"" + QByteArray(kRelEstilos) + "\" Target=\"styles.xml\"/>";
    fixas += "<Relationship Id=\"rIdAjustes\" Type=\"" + QByteArray(kRelAjustes) + "\" Target=\"settings.xml\"/>";
    if (!m_listas.isEmpty())
        fixas += "<Relationship Id=\"rIdNumeracao\" Type=\"" + QByteArray(kRelNumeracao) + "\" Target=\"numbering.xml\"/>";
    return relacoes(fixas, m_relacoes);
}

void Pacote::propsCaracteres(QXmlStreamWriter &w, const QTextCharFormat &f)
{
    w.writeStartElement(QStringLiteral("w:rPr"));
    const QString familia = f.fontFamilies().toStringList().value(0);
    if (!familia.isEmpty()) {
        w.writeEmptyElement(QStringLiteral("w:rFonts"));
        w.writeAttribute(QStringLiteral("w:ascii"), familia);
        w.writeAttribute(QStringLiteral("w:hAnsi"), familia);
        w.writeAttribute(QStringLiteral("w:cs"), familia);
    }
    if (f.fontWeight() >= QFont::DemiBold)
        w.writeEmptyElement(QStringLiteral("w:b"));
    if (f.fontItalic())
        w.writeEmptyElement(QStringLiteral("w:i"));
    if (f.fontCapitalization() == QFont::AllUppercase)
        w.writeEmptyElement(QStringLiteral("w:caps"));
    else if (f.fontCapitalization() == QFont::SmallCaps)
        w.writeEmptyElement(QStringLiteral("w:smallCaps"));
    if (f.fontStrikeOut())
        w.writeEmptyElement(QStringLiteral("w:strike"));
    if (TextoOculto::ehOculto(f))
        w.writeEmptyElement(QStringLiteral("w:vanish"));
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush) {
        w.writeEmptyElement(QStringLiteral("w:color"));
        w.writeAttribute(QStringLiteral("w:val"), cor(f.foreground().color()));
    }
    if (f.hasProperty(QTextFormat::FontLetterSpacing) && f.fontLetterSpacingType() == QFont::AbsoluteSpacing) {
        if (const int tw = qRound(f.fontLetterSpacing() * 20)) {
            w.writeEmptyElement(QStringLiteral("w:spacing"));
            w.writeAttribute(QStringLiteral("w:val"), QString::number(tw));
        }
    }
    if (f.fontPointSize() > 0) {
        w.writeEmptyElement(QStringLiteral("w:sz"));
        w.writeAttribute(QStringLiteral("w:val"), QString::number(qRound(f.fontPointSize() * 2)));
    }
    if (f.fontUnderline()) {
        w.writeEmptyElement(QStringLiteral("w:u"));
        w.writeAttribute(QStringLiteral("w:val"), FormatosExtras::sublinhadoDuplo(f) ? QStringLiteral("double") : QStringLiteral("single"));
    }
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush) {
        w.writeEmptyElement(QStringLiteral("w:shd"));
        w.writeAttribute(QStringLiteral("w:val"), QStringLiteral("clear"));
        w.writeAttribute(QStringLiteral("w:color"), QStringLiteral("auto"));
        w.writeAttribute(QStringLiteral("w:fill"), cor(f.background().color()));
    }
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript || f.verticalAlignment() == QTextCharFormat::AlignSubScript) {
        w.writeEmptyElement(QStringLiteral("w:vertAlign"));
        w.writeAttribute(QStringLiteral("w:val"),
                         f.verticalAlignment() == QTextCharFormat::AlignSuperScript ? QStringLiteral("superscript") : QStringLiteral("subscript"));
    }
    w.writeEndElement();
}

void Pacote::trecho(QXmlStreamWriter &w, const QTextCharFormat &f, const QString &texto)
{
    // Tabs and line breaks are elements of their own between pieces of text.
    w.writeStartElement(QStringLiteral("w:r"));
    propsCaracteres(w, f);
    QString pedaco;
    auto descarregar = [&] {
        if (pedaco.isEmpty())
            return;
        w.writeStartElement(QStringLiteral("w:t"));
        w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        w.writeCharacters(pedaco);
        w.writeEndElement();
        pedaco.clear();
    };
    for (QChar c : texto) {
        if (c == u'\t') {
            descarregar();
            w.writeEmptyElement(QStringLiteral("w:tab"));
        } else if (c == QChar::LineSeparator) {
            descarregar();
            w.writeEmptyElement(QStringLiteral("w:br"));
        } else if (c == QChar::Nbsp) {
            pedaco += QChar(0x00A0);
        } else if (c.unicode() >= 0x20 && c != QChar::ObjectReplacementCharacter && c.unicode() != 0xFFFE && c.unicode() != 0xFFFF
                   && !c.isNonCharacter()) {
            pedaco += c;
        } else if (c.isSurrogate()) {
            pedaco += c;
        }
    }
    descarregar();
    w.writeEndElement();
}

void Pacote::imagem(QXmlStreamWriter &w, const QTextDocument *doc, const QTextImageFormat &f)
{
    QByteArray tipo;
    const QByteArray dados = RtfComum::dadosDaImagem(doc, f.name(), &tipo);
    if (dados.isEmpty())
        return;
    QBuffer buf;
    buf.setData(dados);
    buf.open(QIODevice::ReadOnly);
    const QSize pixels = QImageReader(&buf).size();
    const double largura = f.width() > 0 ? f.width() : pixels.width();
    const double altura = f.height() > 0 ? f.height() : pixels.height();
    const int n = ++m_imagens;
    const QString arquivo = QStringLiteral("media/imagem%1.%2").arg(n).arg(tipo == "png" ? "png" : "jpeg");
    midias.append({QStringLiteral("word/") + arquivo, dados});
    const QString id = novaRelacao(QString::fromLatin1(kRelImagem), arquivo);
    const QString cx = QString::number(qint64(largura * kEmuPorPixel));
    const QString cy = QString::number(qint64(altura * kEmuPorPixel));

    w.writeStartElement(QStringLiteral("w:r"));
    w.writeStartElement(QStringLiteral("w:drawing"));
    // A floating picture is anchored at the side of the column, the text wrapped around it.
    const QTextFrameFormat::Position lado = RtfComum::ladoDaImagem(doc, f);
    // A centred anchored picture stays anchored at the middle of the column, one anchored at the
    // right at the right, with the text above and below it, as the editor shows them.
    const bool centrada = lado == QTextFrameFormat::InFlow && f.boolProperty(FormatosExtras::kPropriedadeImagemCentrada);
    const bool aDireita = lado == QTextFrameFormat::InFlow && !centrada && f.boolProperty(FormatosExtras::kPropriedadeImagemADireita);
    const bool linhasLivres = centrada || aDireita;
    if (lado == QTextFrameFormat::FloatLeft || lado == QTextFrameFormat::FloatRight || linhasLivres) {
        w.writeStartElement(QStringLiteral("wp:anchor"));
        for (const auto &[nome, valor] : {std::pair{"distT", "0"},
                                          {"distB", "0"},
                                          {"distL", "114300"},
                                          {"distR", "114300"},
                                          {"simplePos", "0"},
                                          {"relativeHeight", "1"},
                                          {"behindDoc", "0"},
                                          {"locked", "0"},
                                          {"layoutInCell", "1"},
                                          {"allowOverlap", "1"}})
            w.writeAttribute(QLatin1String(nome), QLatin1String(valor));
        w.writeEmptyElement(QStringLiteral("wp:simplePos"));
        w.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
        w.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
        w.writeStartElement(QStringLiteral("wp:positionH"));
        w.writeAttribute(QStringLiteral("relativeFrom"), QStringLiteral("column"));
        w.writeTextElement(QStringLiteral("wp:align"),
                           centrada                                               ? QStringLiteral("center")
                               : lado == QTextFrameFormat::FloatRight || aDireita ? QStringLiteral("right")
                                                                                  : QStringLiteral("left"));
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("wp:positionV"));
        w.writeAttribute(QStringLiteral("relativeFrom"), QStringLiteral("paragraph"));
        w.writeTextElement(QStringLiteral("wp:posOffset"), QStringLiteral("0"));
        w.writeEndElement();
    } else {
        w.writeStartElement(QStringLiteral("wp:inline"));
    }
    w.writeEmptyElement(QStringLiteral("wp:extent"));
    w.writeAttribute(QStringLiteral("cx"), cx);
    w.writeAttribute(QStringLiteral("cy"), cy);
    if (lado == QTextFrameFormat::FloatLeft || lado == QTextFrameFormat::FloatRight || linhasLivres) {
        w.writeEmptyElement(QStringLiteral("wp:effectExtent"));
        for (const char *l : {"l", "t", "r", "b"})
            w.writeAttribute(QLatin1String(l), QStringLiteral("0"));
        if (linhasLivres) {
            w.writeEmptyElement(QStringLiteral("wp:wrapTopAndBottom"));
        } else {
            w.writeEmptyElement(QStringLiteral("wp:wrapSquare"));
            w.writeAttribute(QStringLiteral("wrapText"), QStringLiteral("bothSides"));
        }
    }
    w.writeEmptyElement(QStringLiteral("wp:docPr"));
    w.writeAttribute(QStringLiteral("id"), QString::number(n));
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("Imagem %1").arg(n));
    w.writeStartElement(QStringLiteral("a:graphic"));
    w.writeStartElement(QStringLiteral("a:graphicData"));
    w.writeAttribute(QStringLiteral("uri"), QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture"));
    w.writeStartElement(QStringLiteral("pic:pic"));
    w.writeStartElement(QStringLiteral("pic:nvPicPr"));
    w.writeEmptyElement(QStringLiteral("pic:cNvPr"));
    w.writeAttribute(QStringLiteral("id"), QString::number(n));
    w.writeAttribute(QStringLiteral("name"), arquivo);
    w.writeEmptyElement(QStringLiteral("pic:cNvPicPr"));
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("pic:blipFill"));
    w.writeEmptyElement(QStringLiteral("a:blip"));
    w.writeAttribute(QStringLiteral("r:embed"), id);
    w.writeStartElement(QStringLiteral("a:stretch"));
    w.writeEmptyElement(QStringLiteral("a:fillRect"));
    w.writeEndElement();
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("pic:spPr"));
    w.writeStartElement(QStringLiteral("a:xfrm"));
    w.writeEmptyElement(QStringLiteral("a:off"));
    w.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
    w.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
    w.writeEmptyElement(QStringLiteral("a:ext"));
    w.writeAttribute(QStringLiteral("cx"), cx);
    w.writeAttribute(QStringLiteral("cy"), cy);
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("a:prstGeom"));
    w.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement(); // pic:pic
    w.writeEndElement(); // a:graphicData
    w.writeEndElement(); // a:graphic
    w.writeEndElement(); // wp:inline or wp:anchor
    w.writeEndElement(); // w:drawing
    w.writeEndElement(); // w:r
}

void Pacote::propsParagrafo(QXmlStreamWriter &w, const QTextDocument *doc, const QTextBlock &b)
{
    const QTextBlockFormat f = b.blockFormat();
    w.writeStartElement(QStringLiteral("w:pPr"));
    const int nivelDeTitulo = f.headingLevel() >= 1 && f.headingLevel() <= 9 ? f.headingLevel() : 0;
    if (nivelDeTitulo) {
        // The heading's style, so word processors list it as a heading (the style part names the
        // nine heading styles), and its outline level for those that read no styles.
        w.writeEmptyElement(QStringLiteral("w:pStyle"));
        w.writeAttribute(QStringLiteral("w:val"), QStringLiteral("Heading%1").arg(nivelDeTitulo));
    }
    if ((f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) || m_quebraPendente)
        w.writeEmptyElement(QStringLiteral("w:pageBreakBefore"));
    m_quebraPendente = (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter) != 0;
    // Widow and orphan control, on where the paragraph keeps it (off for all in the defaults).
    if (f.boolProperty(PaginasDoDocumento::kPropriedadeControleDeViuvas))
        w.writeEmptyElement(QStringLiteral("w:widowControl"));
    const QTextList *lista = b.textList();
    if (lista) {
        const int numero = numeroDaLista(lista);
        w.writeStartElement(QStringLiteral("w:numPr"));
        w.writeEmptyElement(QStringLiteral("w:ilvl"));
        w.writeAttribute(QStringLiteral("w:val"), QString::number(qBound(0, lista->format().indent() - 1, 8)));
        w.writeEmptyElement(QStringLiteral("w:numId"));
        w.writeAttribute(QStringLiteral("w:val"), QString::number(numero));
        w.writeEndElement();
    }
    bool linha = false;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat cf = it.fragment().charFormat();
        if (LinhaHorizontal::eh(cf)) {
            linha = true;
            w.writeStartElement(QStringLiteral("w:pBdr"));
            w.writeEmptyElement(QStringLiteral("w:bottom"));
            w.writeAttribute(QStringLiteral("w:val"), QStringLiteral("single"));
            w.writeAttribute(QStringLiteral("w:sz"), QStringLiteral("6"));
            w.writeAttribute(QStringLiteral("w:space"), QStringLiteral("1"));
            w.writeAttribute(QStringLiteral("w:color"), cor(LinhaHorizontal::cor(cf)));
            w.writeEndElement();
            break;
        }
    }
    if (const FormatosExtras::Bordas bordas = FormatosExtras::bordas(f); !linha && !bordas.vazia()) {
        w.writeStartElement(QStringLiteral("w:pBdr"));
        static constexpr const char16_t *kLados[4] = {u"w:top", u"w:left", u"w:bottom", u"w:right"};
        for (int lado = 0; lado < 4; ++lado) {
            const FormatosExtras::Borda &borda = bordas.lados[lado];
            if (!borda.ativa())
                continue;
            w.writeEmptyElement(QString::fromUtf16(kLados[lado]));
            using E = FormatosExtras::EstiloDeBorda;
            w.writeAttribute(QStringLiteral("w:val"),
                             borda.estilo == E::Dupla            ? QStringLiteral("double")
                                 : borda.estilo == E::Pontilhada ? QStringLiteral("dotted")
                                 : borda.estilo == E::Tracejada  ? QStringLiteral("dashed")
                                 : borda.estilo == E::Grossa     ? QStringLiteral("thick")
                                                                 : QStringLiteral("single"));
            // Eighths of a point (at least 2, the thinnest line), and points.
            w.writeAttribute(QStringLiteral("w:sz"), QString::number(qBound(2, (borda.largura > 0 ? borda.largura : 15) * 2 / 5, 96)));
            w.writeAttribute(QStringLiteral("w:space"), QString::number(qBound(0, qRound(bordas.espaco / 20.0), 31)));
            w.writeAttribute(QStringLiteral("w:color"), borda.cor.isValid() ? cor(borda.cor) : QStringLiteral("auto"));
        }
        w.writeEndElement();
    }
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush) {
        w.writeEmptyElement(QStringLiteral("w:shd"));
        w.writeAttribute(QStringLiteral("w:val"), QStringLiteral("clear"));
        w.writeAttribute(QStringLiteral("w:color"), QStringLiteral("auto"));
        w.writeAttribute(QStringLiteral("w:fill"), cor(f.background().color()));
    }
    if (!f.tabPositions().isEmpty()) {
        w.writeStartElement(QStringLiteral("w:tabs"));
        const QString guias = FormatosExtras::guias(f);
        const QList<QTextOption::Tab> tabulacoes = FormatosExtras::tabulacoesDoArquivo(f, f.leftMargin() + f.indent() * doc->indentWidth());
        for (qsizetype i = 0; i < tabulacoes.size(); ++i) {
            const QTextOption::Tab t = tabulacoes[i];
            w.writeEmptyElement(QStringLiteral("w:tab"));
            w.writeAttribute(QStringLiteral("w:val"),
                             t.type == QTextOption::RightTab           ? QStringLiteral("right")
                                 : t.type == QTextOption::CenterTab    ? QStringLiteral("center")
                                 : t.type == QTextOption::DelimiterTab ? QStringLiteral("decimal")
                                                                       : QStringLiteral("left"));
            w.writeAttribute(QStringLiteral("w:pos"), QString::number(twips(t.position)));
            switch (i < guias.size() ? guias[i].unicode() : FormatosExtras::kSemGuia) {
            case u'.':
                w.writeAttribute(QStringLiteral("w:leader"), QStringLiteral("dot"));
                break;
            case u'-':
                w.writeAttribute(QStringLiteral("w:leader"), QStringLiteral("hyphen"));
                break;
            case u'_':
                w.writeAttribute(QStringLiteral("w:leader"), QStringLiteral("underscore"));
                break;
            case u'=':
                w.writeAttribute(QStringLiteral("w:leader"), QStringLiteral("heavy"));
                break;
            case u'm':
                w.writeAttribute(QStringLiteral("w:leader"), QStringLiteral("middleDot"));
                break;
            default:
                break;
            }
        }
        w.writeEndElement();
    }
    // The paragraph's own spacing, not the distance its lines are laid out with.
    const QTextBlockFormat espaco = EspacamentoDeLinhas::semAjuste(f);
    if (f.topMargin() > 0 || f.bottomMargin() > 0 || espaco.lineHeightType() != QTextBlockFormat::SingleHeight) {
        w.writeEmptyElement(QStringLiteral("w:spacing"));
        w.writeAttribute(QStringLiteral("w:before"), QString::number(twips(f.topMargin())));
        w.writeAttribute(QStringLiteral("w:after"), QString::number(twips(f.bottomMargin())));
        if (espaco.lineHeightType() == QTextBlockFormat::ProportionalHeight && espaco.lineHeight() > 0) {
            w.writeAttribute(QStringLiteral("w:line"), QString::number(qRound(espaco.lineHeight() * 2.4)));
            w.writeAttribute(QStringLiteral("w:lineRule"), QStringLiteral("auto"));
        } else if (espaco.lineHeightType() == QTextBlockFormat::MinimumHeight) {
            w.writeAttribute(QStringLiteral("w:line"), QString::number(twips(espaco.lineHeight())));
            w.writeAttribute(QStringLiteral("w:lineRule"), QStringLiteral("atLeast"));
        } else if (espaco.lineHeightType() == QTextBlockFormat::FixedHeight) {
            w.writeAttribute(QStringLiteral("w:line"), QString::number(twips(espaco.lineHeight())));
            w.writeAttribute(QStringLiteral("w:lineRule"), QStringLiteral("exact"));
        }
    }
    // A list item's indent is its level's and its own beside it.
    const int esquerda =
        (lista ? FormatosExtras::recuoDoNivel(qBound(1, lista->format().indent(), 9)) : 0) + twips(f.leftMargin() + f.indent() * doc->indentWidth());
    const int primeira = lista ? -360 : twips(f.textIndent());
    const int direita = twips(f.rightMargin());
    if (esquerda || direita || primeira) {
        w.writeEmptyElement(QStringLiteral("w:ind"));
        w.writeAttribute(QStringLiteral("w:left"), QString::number(esquerda));
        w.writeAttribute(QStringLiteral("w:right"), QString::number(direita));
        if (primeira < 0)
            w.writeAttribute(QStringLiteral("w:hanging"), QString::number(-primeira));
        else if (primeira > 0)
            w.writeAttribute(QStringLiteral("w:firstLine"), QString::number(primeira));
    }
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    w.writeEmptyElement(QStringLiteral("w:jc"));
    w.writeAttribute(QStringLiteral("w:val"),
                     a == Qt::AlignHCenter || a == Qt::AlignCenter ? QStringLiteral("center")
                         : a == Qt::AlignRight                     ? QStringLiteral("right")
                         : a == Qt::AlignJustify                   ? QStringLiteral("both")
                                                                   : QStringLiteral("left"));
    if (nivelDeTitulo) {
        w.writeEmptyElement(QStringLiteral("w:outlineLvl"));
        w.writeAttribute(QStringLiteral("w:val"), QString::number(nivelDeTitulo - 1));
    }
    // The paragraph mark's own characters: an empty paragraph takes its height from them.
    propsCaracteres(w, b.charFormat());
    // The paragraph that ends a section holds its properties.
    if (!m_fimDeSecao.isEmpty() && doc == m_doc)
        if (const auto secaoQueAcaba = m_fimDeSecao.constFind(b.position()); secaoQueAcaba != m_fimDeSecao.constEnd())
            secao(w, *secaoQueAcaba);
    w.writeEndElement();
}

void Pacote::paragrafo(QXmlStreamWriter &w, const QTextDocument *doc, const QTextBlock &b)
{
    w.writeStartElement(QStringLiteral("w:p"));
    propsParagrafo(w, doc, b);
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        const QTextCharFormat f = frag.charFormat();
        const QString texto = frag.text();
        marcadores(w, f);
        if (f.isImageFormat()) {
            for (int i = 0; i < texto.size(); ++i)
                imagem(w, doc, f.toImageFormat());
        } else if (LinhaHorizontal::eh(f)) {
            // written as the paragraph's border
        } else if (TextoOculto::ehOculto(f)) {
            for (QChar c : texto)
                if (c == QChar::ObjectReplacementCharacter)
                    trecho(w, f, TextoOculto::texto(f));
            QString visivel = texto;
            visivel.remove(QChar::ObjectReplacementCharacter);
            if (!visivel.isEmpty()) {
                QTextCharFormat semOculto = f;
                semOculto.setObjectType(QTextFormat::NoObject);
                trecho(w, semOculto, visivel);
            }
        } else if (f.hasProperty(RtfComum::kPropriedadeCampo)) {
            w.writeStartElement(QStringLiteral("w:fldSimple"));
            w.writeAttribute(QStringLiteral("w:instr"), QLatin1Char(' ') + f.stringProperty(RtfComum::kPropriedadeCampo) + QLatin1Char(' '));
            trecho(w, f, texto);
            w.writeEndElement();
        } else if (f.isAnchor() && !f.anchorHref().isEmpty()) {
            w.writeStartElement(QStringLiteral("w:hyperlink"));
            // A link to a bookmark of the document itself names it; any other, its address.
            if (f.anchorHref().startsWith(u'#') && f.anchorHref().size() > 1)
                w.writeAttribute(QStringLiteral("w:anchor"), f.anchorHref().mid(1));
            else
                w.writeAttribute(QStringLiteral("r:id"), novaRelacao(QString::fromLatin1(kRelLink), f.anchorHref(), true));
            trecho(w, f, texto);
            w.writeEndElement();
        } else {
            trecho(w, f, texto);
        }
    }
    w.writeEndElement();
}

void Pacote::tabela(QXmlStreamWriter &w, const QTextDocument *doc, QTextTable *t, int larguraUtil)
{
    const QTextTableFormat tf = t->format();
    const int colunas = t->columns();
    // The grid: fixed widths as they are, the others share what is left of the text's width (in a
    // section of a page of its own, that page's; inside a cell, the cell's).
    if (larguraUtil < 0) {
        const QTextFrame *secao = t->parentFrame();
        larguraUtil = twips(SecoesDoDocumento::ehSecao(secao) ? ModeloDePagina::twipsParaPixels(SecoesDoDocumento::pagina(secao).larguraUtil())
                                : doc->pageSize().width() > 0 ? doc->pageSize().width() - doc->rootFrame()->frameFormat().leftMargin()
                                    - doc->rootFrame()->frameFormat().rightMargin()
                                                              : ModeloDePagina::twipsParaPixels(ModeloDePagina().larguraUtil()));
    }
    const QList<int> grade = RtfComum::largurasDasColunas(tf, colunas, larguraUtil);

    w.writeStartElement(QStringLiteral("w:tbl"));
    w.writeStartElement(QStringLiteral("w:tblPr"));
    w.writeEmptyElement(QStringLiteral("w:tblW"));
    w.writeAttribute(QStringLiteral("w:w"), QStringLiteral("0"));
    w.writeAttribute(QStringLiteral("w:type"), QStringLiteral("auto"));
    const Qt::Alignment a = tf.alignment() & Qt::AlignHorizontal_Mask;
    if (a == Qt::AlignHCenter || a == Qt::AlignRight) {
        w.writeEmptyElement(QStringLiteral("w:jc"));
        w.writeAttribute(QStringLiteral("w:val"), a == Qt::AlignRight ? QStringLiteral("right") : QStringLiteral("center"));
    }
    if (tf.hasProperty(RtfComum::kPropriedadeRecuoDaTabela)) {
        w.writeEmptyElement(QStringLiteral("w:tblInd"));
        w.writeAttribute(QStringLiteral("w:w"), QString::number(tf.intProperty(RtfComum::kPropriedadeRecuoDaTabela)));
        w.writeAttribute(QStringLiteral("w:type"), QStringLiteral("dxa"));
    }
    w.writeEmptyElement(QStringLiteral("w:tblLayout"));
    w.writeAttribute(QStringLiteral("w:type"), QStringLiteral("fixed"));
    // The room around the cells' text: the table's padding at the sides, the first cell's above
    // and below; a cell that differs on any side gives its own.
    RtfComum::MargensDaCelula margensDaTabela = RtfComum::margensDaCelula(tf, QTextTableCellFormat());
    {
        const RtfComum::MargensDaCelula primeira = RtfComum::margensDaCelula(tf, t->cellAt(0, 0).format().toTableCellFormat());
        margensDaTabela.lados[FormatosExtras::Cima] = primeira.lados[FormatosExtras::Cima];
        margensDaTabela.lados[FormatosExtras::Baixo] = primeira.lados[FormatosExtras::Baixo];
    }
    // clang-format off
    const struct {
        int lado;
        const char *nome;
    } ladosDaMargem[] = {
        {.lado = FormatosExtras::Cima, .nome = "top"}, {.lado = FormatosExtras::Esquerda, .nome = "left"},
        {.lado = FormatosExtras::Baixo, .nome = "bottom"}, {.lado = FormatosExtras::Direita, .nome = "right"},
    };
    // clang-format on
    auto margens = [&w, &ladosDaMargem](const QString &elemento, const RtfComum::MargensDaCelula &m) {
        w.writeStartElement(elemento);
        for (const auto &[lado, nome] : ladosDaMargem) {
            w.writeEmptyElement(QStringLiteral("w:") + QLatin1String(nome));
            w.writeAttribute(QStringLiteral("w:w"), QString::number(m.lados[lado]));
            w.writeAttribute(QStringLiteral("w:type"), QStringLiteral("dxa"));
        }
        w.writeEndElement();
    };
    margens(QStringLiteral("w:tblCellMar"), margensDaTabela);
    w.writeEndElement(); // tblPr
    w.writeStartElement(QStringLiteral("w:tblGrid"));
    for (int g : grade) {
        w.writeEmptyElement(QStringLiteral("w:gridCol"));
        w.writeAttribute(QStringLiteral("w:w"), QString::number(g));
    }
    w.writeEndElement();
    const bool bordaDaTabela = tf.borderStyle() != QTextFrameFormat::BorderStyle_None && tf.border() > 0;
    const int repetidas = qMin(tf.headerRowCount(), t->rows());
    for (int r = 0; r < t->rows(); ++r) {
        w.writeStartElement(QStringLiteral("w:tr"));
        if (r < repetidas) {
            // A row repeated at the top of each page the table goes on to.
            w.writeStartElement(QStringLiteral("w:trPr"));
            w.writeEmptyElement(QStringLiteral("w:tblHeader"));
            w.writeEndElement();
        }
        for (int c = 0; c < colunas; ++c) {
            const QTextTableCell cel = t->cellAt(r, c);
            if (cel.column() != c)
                continue; // covered by a cell spanning columns
            const QTextTableCellFormat cf = cel.format().toTableCellFormat();
            int largura = 0;
            for (int k = c; k < c + cel.columnSpan() && k < colunas; ++k)
                largura += grade[k];
            w.writeStartElement(QStringLiteral("w:tc"));
            w.writeStartElement(QStringLiteral("w:tcPr"));
            w.writeEmptyElement(QStringLiteral("w:tcW"));
            w.writeAttribute(QStringLiteral("w:w"), QString::number(largura));
            w.writeAttribute(QStringLiteral("w:type"), QStringLiteral("dxa"));
            if (cel.columnSpan() > 1) {
                w.writeEmptyElement(QStringLiteral("w:gridSpan"));
                w.writeAttribute(QStringLiteral("w:val"), QString::number(cel.columnSpan()));
            }
            if (cel.rowSpan() > 1 || cel.row() != r) {
                w.writeEmptyElement(QStringLiteral("w:vMerge"));
                if (cel.row() == r)
                    w.writeAttribute(QStringLiteral("w:val"), QStringLiteral("restart"));
            }
            w.writeStartElement(QStringLiteral("w:tcBorders"));
            // Each side's own line, with its width (w:sz in eighths of a point: 6 a pixel) and
            // colour; else the table's border, black.
            // clang-format off
            const struct {
                const char *nome;
                int lado;
            } bordas[] = {
                {.nome = "top", .lado = FormatosExtras::Cima}, {.nome = "left", .lado = FormatosExtras::Esquerda},
                {.nome = "bottom", .lado = FormatosExtras::Baixo}, {.nome = "right", .lado = FormatosExtras::Direita},
            };
            // clang-format on
            for (const auto &[nome, lado] : bordas) {
                const RtfComum::BordaDaCelula b = RtfComum::bordaDaCelula(cf, lado);
                const bool tem = b.largura > 0 || bordaDaTabela;
                w.writeEmptyElement(QStringLiteral("w:") + QLatin1String(nome));
                w.writeAttribute(QStringLiteral("w:val"), tem ? QStringLiteral("single") : QStringLiteral("nil"));
                if (tem) {
                    const double l = b.largura > 0 ? b.largura : tf.border();
                    w.writeAttribute(QStringLiteral("w:sz"), QString::number(qBound(2, qRound(l * 6), 96)));
                    w.writeAttribute(QStringLiteral("w:color"), b.largura > 0 ? cor(b.cor) : QStringLiteral("000000"));
                }
            }
            w.writeEndElement();
            if (cf.hasProperty(QTextFormat::BackgroundBrush) && cf.background().style() != Qt::NoBrush) {
                w.writeEmptyElement(QStringLiteral("w:shd"));
                w.writeAttribute(QStringLiteral("w:val"), QStringLiteral("clear"));
                w.writeAttribute(QStringLiteral("w:color"), QStringLiteral("auto"));
                w.writeAttribute(QStringLiteral("w:fill"), cor(cf.background().color()));
            }
            if (const RtfComum::MargensDaCelula daCelula = RtfComum::margensDaCelula(tf, cf); daCelula != margensDaTabela)
                margens(QStringLiteral("w:tcMar"), daCelula);
            w.writeEndElement(); // tcPr
            // A table inside the cell takes the cell's width between its padding.
            const RtfComum::MargensDaCelula margensDaCelula = RtfComum::margensDaCelula(tf, cf);
            const int larguraDoTexto = largura - margensDaCelula.lados[FormatosExtras::Esquerda] - margensDaCelula.lados[FormatosExtras::Direita];
            if (cel.row() != r || !conteudoDaCelula(w, doc, cel, larguraDoTexto))
                w.writeEmptyElement(QStringLiteral("w:p")); // every cell ends with a paragraph
            w.writeEndElement(); // tc
        }
        w.writeEndElement(); // tr
    }
    w.writeEndElement(); // tbl
}

bool Pacote::conteudoDaCelula(QXmlStreamWriter &w, const QTextDocument *doc, const QTextTableCell &celula, int largura)
{
    bool paragrafoNoFim = false;
    auto it = celula.begin();
    if (RtfComum::paragrafoAntesDaTabelaNaCelula(celula))
        ++it;
    for (; PercursoDoQuadro::dentroDe(it, celula.lastPosition()); ++it) {
        if (auto *interna = qobject_cast<QTextTable *>(it.currentFrame())) {
            tabela(w, doc, interna, largura);
            paragrafoNoFim = false;
        } else if (!it.currentFrame()) {
            paragrafo(w, doc, it.currentBlock());
            paragrafoNoFim = true;
        }
    }
    return paragrafoNoFim;
}

void Pacote::corpo(QXmlStreamWriter &w, const QTextDocument *doc, QTextFrame *frame)
{
    auto it = frame->begin();
    // Only a frame's first block can be the empty paragraph before the document's first table
    // (asked of every block, the question would cost a long document a search per paragraph).
    if (!it.atEnd() && !it.currentFrame() && RtfComum::paragrafoAntesDaTabelaInicial(it.currentBlock()))
        ++it;
    for (; PercursoDoQuadro::dentroDe(it, frame->lastPosition()); ++it) {
        if (QTextFrame *filho = it.currentFrame()) {
            if (auto *t = qobject_cast<QTextTable *>(filho))
                tabela(w, doc, t);
            else
                corpo(w, doc, filho);
        } else if (!(doc == m_doc && !m_fimDeSecao.isEmpty() && SecoesDoDocumento::paragrafoSemLugar(it.currentBlock()))) {
            paragrafo(w, doc, it.currentBlock());
        }
    }
}

int Pacote::numeroDaLista(const QTextList *lista)
{
    if (const auto ja = m_numerosDasListas.constFind(lista); ja != m_numerosDasListas.constEnd())
        return *ja;
    m_listas << lista->format();
    return *m_numerosDasListas.insert(lista, int(m_listas.size()));
}

QByteArray Pacote::parte(const QTextDocument *doc, const char *raiz)
{
    // The lists of this part are known by their addresses only while it is written: another
    // part's document may take the same addresses once this one is gone.
    const QHash<const QTextList *, int> deFora = std::exchange(m_numerosDasListas, {});
    const auto restaurar = qScopeGuard([&] { m_numerosDasListas = deFora; });
    QByteArray r;
    QXmlStreamWriter w(&r);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeStartElement(QLatin1String(raiz));
    escreverEspacosDeNomes(w);
    corpo(w, doc, doc->rootFrame());
    acompanharMarcadores(w, {});
    w.writeEndElement();
    w.writeEndDocument();
    return r;
}

void Pacote::acompanharMarcadores(QXmlStreamWriter &w, const QStringList &nomes)
{
    for (qsizetype i = m_marcadoresAbertos.size() - 1; i >= 0; --i) {
        if (!nomes.contains(m_marcadoresAbertos[i])) {
            w.writeEmptyElement(QStringLiteral("w:bookmarkEnd"));
            w.writeAttribute(QStringLiteral("w:id"), QString::number(m_idsDosMarcadores.value(m_marcadoresAbertos[i])));
            m_marcadoresAbertos.removeAt(i);
        }
    }
    for (const QString &nome : nomes) {
        if (nome.isEmpty() || m_marcadoresAbertos.contains(nome))
            continue;
        const int id =
            m_idsDosMarcadores.contains(nome) ? m_idsDosMarcadores.value(nome) : *m_idsDosMarcadores.insert(nome, int(m_idsDosMarcadores.size()) + 1);
        w.writeEmptyElement(QStringLiteral("w:bookmarkStart"));
        w.writeAttribute(QStringLiteral("w:id"), QString::number(id));
        w.writeAttribute(QStringLiteral("w:name"), nome);
        m_marcadoresAbertos.append(nome);
    }
}

void Pacote::marcadores(QXmlStreamWriter &w, const QTextCharFormat &f)
{
    QStringList nomes = f.anchorNames();
    const QStringList pontos = RtfComum::marcadoresPontuais(f);
    for (const QString &nome : pontos)
        nomes.removeAll(nome);
    acompanharMarcadores(w, nomes);
    for (const QString &nome : pontos) {
        // A point is written once, before the first character that carries it.
        if (nome.isEmpty() || m_idsDosMarcadores.contains(nome))
            continue;
        const int id = *m_idsDosMarcadores.insert(nome, int(m_idsDosMarcadores.size()) + 1);
        w.writeEmptyElement(QStringLiteral("w:bookmarkStart"));
        w.writeAttribute(QStringLiteral("w:id"), QString::number(id));
        w.writeAttribute(QStringLiteral("w:name"), nome);
        w.writeEmptyElement(QStringLiteral("w:bookmarkEnd"));
        w.writeAttribute(QStringLiteral("w:id"), QString::number(id));
    }
}

QByteArray Pacote::documento(const ModeloDePagina &pagina)
{
    // The header and footer parts, one per block as Word holds them (default, even and first
    // references). DOCX has no reference for the last page, for every page but the first and the
    // last nor for every page but the last, and no place a reader would skip to keep them: those
    // blocks stay out, and each page of the file shows what the standard blocks say (the RTF
    // keeps them all).
    int partes = 0;
    for (const ParteDaPagina qual : {ParteDaPagina::Cabecalho, ParteDaPagina::Rodape}) {
        const bool c = qual == ParteDaPagina::Cabecalho;
        const ModeloDePagina::BlocosDoArquivo b = pagina.blocosParaArquivo(qual);
        const std::pair<const char *, const QString *> referencias[] = {
            {"default", b.direitas.isEmpty() ? &b.todas : &b.direitas},
            {"even", &b.esquerdas},
            {"first", &b.primeira},
        };
        for (const auto &[tipo, rtf] : referencias) {
            if (rtf->isEmpty())
                continue;
            const QString arquivo = QStringLiteral("%1%2.xml").arg(c ? QStringLiteral("header") : QStringLiteral("footer")).arg(++partes);
            const std::unique_ptr<QTextDocument> d = ModeloDePagina::documentoDoBlocoParaArquivo(*rtf);
            // The pictures and links of a header or footer are relationships of its own part,
            // with ids of that part: a reader looks for them nowhere else.
            const QStringList doDocumento = std::exchange(m_relacoes, {});
            const int proxima = std::exchange(m_proximaRelacao, 1);
            midias.append({QStringLiteral("word/") + arquivo, parte(d.get(), c ? "w:hdr" : "w:ftr")});
            if (!m_relacoes.isEmpty())
                midias.append({QStringLiteral("word/_rels/%1.rels").arg(arquivo), relacoes({}, m_relacoes)});
            m_relacoes = doDocumento;
            m_proximaRelacao = proxima;
            // clang-format off
            m_referencias.append({c ? QStringLiteral("w:headerReference") : QStringLiteral("w:footerReference"),
                                  QLatin1String(tipo), novaRelacao(QString::fromLatin1(c ? kRelCabecalho : kRelRodape), arquivo)});
            // clang-format on
        }
    }
    // Sections of pages of their own: their last paragraph ends them, and the paragraph before
    // each ends the document's page's section before it. Every section shows the document's
    // headers and footers.
    m_fimDeSecao.clear();
    m_primeiraPaginaPendente = pagina.primeiraPaginaDiferente();
    for (const QTextFrame *s : SecoesDoDocumento::secoes(m_doc)) {
        m_fimDeSecao.insert(m_doc->findBlock(s->lastPosition()).position(), SecoesDoDocumento::pagina(s));
        const QTextBlock antes = m_doc->findBlock(s->firstPosition() - 1);
        if (antes.isValid() && !SecoesDoDocumento::paragrafoEntreSecoes(antes) && !m_fimDeSecao.contains(antes.position()))
            m_fimDeSecao.insert(antes.position(), pagina);
    }

    QByteArray r;
    QXmlStreamWriter w(&r);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeStartElement(QStringLiteral("w:document"));
    escreverEspacosDeNomes(w);
    w.writeStartElement(QStringLiteral("w:body"));
    corpo(w, m_doc, m_doc->rootFrame());
    acompanharMarcadores(w, {});
    secao(w, pagina);
    w.writeEndElement(); // body
    w.writeEndElement(); // document
    w.writeEndDocument();
    return r;
}

void Pacote::secao(QXmlStreamWriter &w, const ModeloDePagina &pagina)
{
    w.writeStartElement(QStringLiteral("w:sectPr"));
    for (const Referencia &ref : std::as_const(m_referencias)) {
        w.writeEmptyElement(ref.elemento);
        w.writeAttribute(QStringLiteral("w:type"), ref.tipo);
        w.writeAttribute(QStringLiteral("r:id"), ref.id);
    }
    const int largura = pagina.paisagem ? qMax(pagina.largura, pagina.altura) : pagina.largura;
    const int altura = pagina.paisagem ? qMin(pagina.largura, pagina.altura) : pagina.altura;
    w.writeEmptyElement(QStringLiteral("w:pgSz"));
    w.writeAttribute(QStringLiteral("w:w"), QString::number(largura));
    w.writeAttribute(QStringLiteral("w:h"), QString::number(altura));
    if (pagina.paisagem)
        w.writeAttribute(QStringLiteral("w:orient"), QStringLiteral("landscape"));
    w.writeEmptyElement(QStringLiteral("w:pgMar"));
    w.writeAttribute(QStringLiteral("w:top"), QString::number(pagina.margemSuperior));
    w.writeAttribute(QStringLiteral("w:right"), QString::number(pagina.margemDireita));
    w.writeAttribute(QStringLiteral("w:bottom"), QString::number(pagina.margemInferior));
    w.writeAttribute(QStringLiteral("w:left"), QString::number(pagina.margemEsquerda));
    w.writeAttribute(QStringLiteral("w:header"), QString::number(pagina.distanciaCabecalho));
    w.writeAttribute(QStringLiteral("w:footer"), QString::number(pagina.distanciaRodape));
    w.writeAttribute(QStringLiteral("w:gutter"), QStringLiteral("0"));
    // The first page apart is the document's first page, the first section's: a later section's
    // first page shows the blocks of every page.
    if (std::exchange(m_primeiraPaginaPendente, false))
        w.writeEmptyElement(QStringLiteral("w:titlePg"));
    w.writeEndElement(); // sectPr
}

QByteArray Pacote::numeracao() const
{
    QByteArray r;
    QXmlStreamWriter w(&r);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeStartElement(QStringLiteral("w:numbering"));
    escreverEspacosDeNomes(w);
    for (qsizetype i = 0; i < m_listas.size(); ++i) {
        const QTextListFormat &formato = m_listas[i];
        const QTextListFormat::Style estilo = formato.style();
        w.writeStartElement(QStringLiteral("w:abstractNum"));
        w.writeAttribute(QStringLiteral("w:abstractNumId"), QString::number(i + 1));
        // The list's own level starts where the list does.
        const int nivelDaLista = qBound(0, formato.indent() - 1, 8);
        for (int nivel = 0; nivel < 9; ++nivel) {
            w.writeStartElement(QStringLiteral("w:lvl"));
            w.writeAttribute(QStringLiteral("w:ilvl"), QString::number(nivel));
            w.writeEmptyElement(QStringLiteral("w:start"));
            w.writeAttribute(QStringLiteral("w:val"), QString::number(nivel == nivelDaLista ? FormatosExtras::inicioDaLista(formato) : 1));
            w.writeEmptyElement(QStringLiteral("w:numFmt"));
            w.writeAttribute(QStringLiteral("w:val"), formatoDeNumeracao(estilo));
            w.writeEmptyElement(QStringLiteral("w:lvlText"));
            // The text around the number ("a)", "(1)"): "%" and the level's number stand for it.
            w.writeAttribute(QStringLiteral("w:val"),
                             formatoDeNumeracao(estilo) == QLatin1String("bullet")
                                 ? QString(QChar(0x2022))
                                 : formato.numberPrefix().left(20) + u'%' + QString::number(nivel + 1) + RtfComum::sufixoDaLista(formato).left(20));
            w.writeEmptyElement(QStringLiteral("w:lvlJc"));
            w.writeAttribute(QStringLiteral("w:val"), QStringLiteral("left"));
            w.writeStartElement(QStringLiteral("w:pPr"));
            w.writeEmptyElement(QStringLiteral("w:ind"));
            w.writeAttribute(QStringLiteral("w:left"), QString::number(FormatosExtras::recuoDoNivel(nivel + 1)));
            w.writeAttribute(QStringLiteral("w:hanging"), QStringLiteral("360"));
            w.writeEndElement();
            w.writeEndElement(); // lvl
        }
        w.writeEndElement(); // abstractNum
    }
    for (qsizetype i = 0; i < m_listas.size(); ++i) {
        w.writeStartElement(QStringLiteral("w:num"));
        w.writeAttribute(QStringLiteral("w:numId"), QString::number(i + 1));
        w.writeEmptyElement(QStringLiteral("w:abstractNumId"));
        w.writeAttribute(QStringLiteral("w:val"), QString::number(i + 1));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return r;
}

QByteArray Pacote::estilos() const
{
    // The document's default font and size are the package's defaults.
    const QFont f = m_doc->defaultFont();
    QByteArray r;
    QXmlStreamWriter w(&r);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeStartElement(QStringLiteral("w:styles"));
    escreverEspacosDeNomes(w);
    w.writeStartElement(QStringLiteral("w:docDefaults"));
    w.writeStartElement(QStringLiteral("w:rPrDefault"));
    w.writeStartElement(QStringLiteral("w:rPr"));
    w.writeEmptyElement(QStringLiteral("w:rFonts"));
    w.writeAttribute(QStringLiteral("w:ascii"), f.family());
    w.writeAttribute(QStringLiteral("w:hAnsi"), f.family());
    w.writeAttribute(QStringLiteral("w:cs"), f.family());
    // Pairs of letters kerned at every size, as the editor lays its text out: a reader that
    // kerns nothing where nothing says so (LibreOffice) sets the lines a little wider, and a
    // paragraph that fills the last line of a page then takes a line of the next.
    w.writeEmptyElement(QStringLiteral("w:kern"));
    w.writeAttribute(QStringLiteral("w:val"), QStringLiteral("2"));
    w.writeEmptyElement(QStringLiteral("w:sz"));
    w.writeAttribute(QStringLiteral("w:val"), QString::number(qRound((f.pointSizeF() > 0 ? f.pointSizeF() : 12) * 2)));
    w.writeEmptyElement(QStringLiteral("w:lang"));
    w.writeAttribute(QStringLiteral("w:val"), QStringLiteral("pt-BR"));
    w.writeEndElement();
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("w:pPrDefault"));
    w.writeStartElement(QStringLiteral("w:pPr"));
    // No widow and orphan control but where a paragraph says so: a reader that would take it on
    // lays the pages out otherwise than the editor (LibreOffice takes it on where nothing says).
    w.writeEmptyElement(QStringLiteral("w:widowControl"));
    w.writeAttribute(QStringLiteral("w:val"), QStringLiteral("0"));
    w.writeEmptyElement(QStringLiteral("w:spacing"));
    w.writeAttribute(QStringLiteral("w:after"), QStringLiteral("0"));
    w.writeAttribute(QStringLiteral("w:line"), QStringLiteral("240"));
    w.writeAttribute(QStringLiteral("w:lineRule"), QStringLiteral("auto"));
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement(); // docDefaults
    // The heading styles the headings name: their level only, as each heading's look is its own.
    for (int nivel = 1; nivel <= 9; ++nivel) {
        w.writeStartElement(QStringLiteral("w:style"));
        w.writeAttribute(QStringLiteral("w:type"), QStringLiteral("paragraph"));
        w.writeAttribute(QStringLiteral("w:styleId"), QStringLiteral("Heading%1").arg(nivel));
        w.writeEmptyElement(QStringLiteral("w:name"));
        w.writeAttribute(QStringLiteral("w:val"), QStringLiteral("heading %1").arg(nivel));
        w.writeEmptyElement(QStringLiteral("w:qFormat"));
        w.writeStartElement(QStringLiteral("w:pPr"));
        w.writeEmptyElement(QStringLiteral("w:keepNext"));
        w.writeEmptyElement(QStringLiteral("w:outlineLvl"));
        w.writeAttribute(QStringLiteral("w:val"), QString::number(nivel - 1));
        w.writeEndElement();
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return r;
}

bool adicionar(QuaZip &zip, const QString &nome, const QByteArray &dados, QString *erro)
{
    QuaZipFile f(&zip);
    // Each part dated as word processors date theirs, at the zip's first day: a document saved
    // twice is the same file, whatever the clock says.
    QuaZipNewInfo info(nome);
    info.dateTime = QDateTime(QDate(1980, 1, 1), QTime(0, 0));
    if (!f.open(QIODevice::WriteOnly, info) || f.write(dados) != dados.size()) {
        *erro = QStringLiteral("Não foi possível gravar a parte %1 do DOCX.").arg(nome);
        return false;
    }
    f.close();
    return f.getZipError() == 0;
}

} // namespace

QByteArray DocxWriter::escrever(const QTextDocument *documento, const ModeloDePagina &pagina)
{
    m_erro.clear();
    Pacote pacote(documento);
    const QByteArray corpo = pacote.documento(pagina);
    const int tab = twips(documento->defaultTextOption().tabStopDistance() > 0 ? documento->defaultTextOption().tabStopDistance() : 48);
    const QByteArray ajustes = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                               "<w:settings xmlns:w=\""
        + QByteArray(kNsW) + "\"><w:defaultTabStop w:val=\"" + QByteArray::number(tab) + "\"/>"
        + (pagina.paresEImparesDiferentes() ? "<w:evenAndOddHeaders/>" : "")
        + "<w:compat><w:compatSetting w:name=\"compatibilityMode\" w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"15\"/></w:compat></w:settings>";

    QByteArray saida;
    QBuffer buffer(&saida);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate)) {
        m_erro = QStringLiteral("Não foi possível criar o pacote DOCX.");
        return {};
    }
    QList<Parte> partes = {
        {.nome = QStringLiteral("[Content_Types].xml"), .dados = tiposDeConteudo(pacote.temListas(), pacote.midias)},
        {.nome = QStringLiteral("_rels/.rels"), .dados = relacoesDoPacote()},
        {.nome = QStringLiteral("word/document.xml"), .dados = corpo},
        {.nome = QStringLiteral("word/_rels/document.xml.rels"), .dados = pacote.relacoesDoDocumento()},
        {.nome = QStringLiteral("word/styles.xml"), .dados = pacote.estilos()},
        {.nome = QStringLiteral("word/settings.xml"), .dados = ajustes},
    };
    if (pacote.temListas())
        partes.append({.nome = QStringLiteral("word/numbering.xml"), .dados = pacote.numeracao()});
    partes += pacote.midias;
    for (const Parte &p : std::as_const(partes)) {
        if (!adicionar(zip, p.nome, p.dados, &m_erro)) {
            zip.close();
            return {};
        }
    }
    zip.close();
    if (zip.getZipError() != 0) {
        m_erro = QStringLiteral("Não foi possível fechar o pacote DOCX.");
        return {};
    }
    return saida;
}

bool DocxWriter::gravar(const QString &caminho, const QTextDocument *documento, const ModeloDePagina &pagina)
{
    const QByteArray dados = escrever(documento, pagina);
    if (dados.isEmpty())
        return false;
    QString erro;
    if (!TextoArquivo::gravarBytes(caminho, dados, &erro)) {
        m_erro = erro;
        return false;
    }
    return true;
}
