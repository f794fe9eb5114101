#include "DesenhoDePagina.h"

#include "CopiaDeDocumento.h"
#include "FormatosExtras.h"
#include "LinhaHorizontal.h"
#include "RtfComum.h"
#include "TextoOculto.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>

DesenhoDePagina::DesenhoDePagina() = default;
DesenhoDePagina::~DesenhoDePagina() = default;

namespace {

bool mesmosBlocos(const ModeloDePagina &a, const ModeloDePagina &b)
{
    for (const ParteDaPagina parte : {ParteDaPagina::Cabecalho, ParteDaPagina::Rodape})
        for (const FaixaDePaginas faixa : ModeloDePagina::kFaixas)
            if (a.bloco(parte, faixa) != b.bloco(parte, faixa))
                return false;
    return true;
}

// Calls `desenhar(bloco, caixa)` for each paragraph that may show within `area` (document
// coordinates) of a document where some paragraph format has `propriedade`; most documents have
// none, and their few formats say so without a walk of the page.
template <typename Desenho> void paraCadaBlocoDaArea(const QTextDocument *documento, const QRectF &area, int propriedade, Desenho desenhar)
{
    bool algum = false;
    for (const QTextFormat &f : documento->allFormats())
        if (f.isBlockFormat() && f.hasProperty(propriedade)) {
            algum = true;
            break;
        }
    if (!algum)
        return;
    QAbstractTextDocumentLayout *layout = documento->documentLayout();
    const int inicio = layout->hitTest(QPointF(0, area.top()), Qt::FuzzyHit);
    for (QTextBlock b = documento->findBlock(qMax(0, inicio)); b.isValid(); b = b.next()) {
        const QRectF caixa = layout->blockBoundingRect(b);
        // Blocks of table cells follow the table's rows, so the walk stops only well below.
        if (caixa.top() > area.bottom() + area.height())
            break;
        desenhar(b, caixa);
    }
}

// The leaders of the tab stops (FormatosExtras::guias) of the paragraphs within `area` (document
// coordinates), which the text layout leaves blank: the leader's character repeated across the
// tab's room, in the font and colour of the tab, ending a little before the text that follows.
void desenharGuias(QPainter *painter, const QTextDocument *documento, const QRectF &area)
{
    paraCadaBlocoDaArea(documento, area, FormatosExtras::kPropriedadeGuias, [&](const QTextBlock &b, const QRectF &caixa) {
        if (!b.blockFormat().hasProperty(FormatosExtras::kPropriedadeGuias) || !caixa.intersects(area))
            return;
        const QString guias = FormatosExtras::guias(b.blockFormat());
        const QList<QTextOption::Tab> paradas = b.blockFormat().tabPositions();
        const QString texto = b.text();
        const QTextLayout *tl = b.layout();
        for (qsizetype i = texto.indexOf(u'\t'); i >= 0; i = texto.indexOf(u'\t', i + 1)) {
            const QTextLine linha = tl->lineForTextPosition(int(i));
            // Only the lines of the area: a paragraph cut by a page has lines on the page before.
            if (!linha.isValid() || !area.contains(QPointF(area.left(), caixa.top() + linha.y() + linha.height() / 2)))
                continue;
            const double x1 = linha.cursorToX(int(i)), x2 = linha.cursorToX(int(i) + 1);
            // The stop the tab goes to is the first past where it starts.
            qsizetype parada = -1;
            for (qsizetype k = 0; k < paradas.size(); ++k)
                if (paradas[k].position > x1 + 0.5) {
                    parada = k;
                    break;
                }
            const QChar guia = parada >= 0 && parada < guias.size() ? guias[parada] : QChar(FormatosExtras::kSemGuia);
            if (guia == FormatosExtras::kSemGuia || x2 - x1 < 4)
                continue;
            QTextCharFormat formato = b.charFormat();
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().position() <= b.position() + i && b.position() + i < it.fragment().position() + it.fragment().length())
                    formato = it.fragment().charFormat();
            const QFont fonte = formato.font().resolve(documento->defaultFont());
            const QFontMetricsF medidas(fonte);
            const QPointF origem = caixa.topLeft() + QPointF(0, linha.y() + linha.ascent());
            const QColor cor = formato.hasProperty(QTextFormat::ForegroundBrush) ? formato.foreground().color() : QColor(Qt::black);
            painter->save();
            painter->setPen(cor);
            if (guia == u'=') {
                painter->setPen(QPen(cor, 1.5));
                painter->drawLine(QPointF(origem.x() + x1, origem.y()), QPointF(origem.x() + x2 - 2, origem.y()));
            } else {
                const QChar c = guia == u'm' ? QChar(0x00B7) : guia;
                // Laid out as the document lays its text out (its metrics, whatever the device),
                // whole characters set against the end so the leaders of lines above one another
                // line up.
                QFont espacada = fonte;
                const double folga = c == u'.' || c == QChar(0x00B7) ? medidas.horizontalAdvance(u' ') * 0.3 : 0;
                espacada.setLetterSpacing(QFont::AbsoluteSpacing, folga);
                const double passo = medidas.horizontalAdvance(c) + folga;
                const int n = passo > 0 ? int((x2 - x1 - passo / 2) / passo) : 0;
                if (n > 0) {
                    QTextLayout pontos(QString(n, c), espacada);
                    pontos.beginLayout();
                    QTextLine l = pontos.createLine();
                    pontos.endLayout();
                    if (l.isValid()) {
                        const double largura = l.naturalTextWidth();
                        pontos.draw(painter, QPointF(origem.x() + x2 - passo / 2 - largura, origem.y() - l.ascent()));
                    }
                }
            }
            painter->restore();
        }
    });
}

// The labels of the list items within `area` (document coordinates) that the layout leaves
// undrawn (FormatosExtras::rotuloDesenhadoAParte: a list that starts at another number than 1),
// where and as the layout draws a label: in the item's font and colour, ending a blank before the
// first line's text.
void desenharRotulos(QPainter *painter, const QTextDocument *documento, const QRectF &area)
{
    const QAbstractTextDocumentLayout *layout = documento->documentLayout();
    paraCadaBlocoDaArea(documento, area, QTextFormat::ListStyle, [&](const QTextBlock &b, const QRectF &caixa) {
        const QTextLayout *tl = b.layout();
        if (!FormatosExtras::rotuloDesenhadoAParte(b) || !tl || tl->lineCount() == 0)
            return;
        const QTextLine linha = tl->lineAt(0);
        const QRectF texto = linha.naturalTextRect();
        // The layout's origin on the sheet: its place in its frame, and the frame's place.
        const QPointF origem = (caixa.topLeft() + texto.topLeft()).toPoint();
        if (!area.contains(QPointF(area.left(), origem.y() + linha.height() / 2)))
            return;
        const QString rotulo = FormatosExtras::rotuloDoItem(b);
        const QTextCharFormat formato = b.charFormat();
        QFont fonte = formato.font().resolve(documento->defaultFont());
        if (layout->paintDevice())
            fonte = QFont(fonte, layout->paintDevice());
        const QFontMetricsF medidas(fonte);
        QTextLayout desenho(rotulo, fonte, layout->paintDevice());
        desenho.setTextOption(QTextOption(Qt::AlignLeft | Qt::AlignAbsolute));
        desenho.beginLayout();
        QTextLine l = desenho.createLine();
        if (l.isValid())
            l.setLeadingIncluded(true);
        desenho.endLayout();
        const double x = origem.x() - medidas.horizontalAdvance(u' ') - medidas.horizontalAdvance(rotulo);
        painter->save();
        painter->setPen(QPen(formato.hasProperty(QTextFormat::ForegroundBrush) ? formato.foreground().color() : QColor(Qt::black), 0));
        desenho.draw(painter, QPointF(x, origem.y()));
        painter->restore();
    });
}

// Draws the lines `de` to before `ate` of a paragraph of the body as the layout draws them (the
// paragraph's shading, selections, the caret), without the line above them, which the layout's
// own drawing adds: a paragraph cut by the page's start shows on the page only its lines there.
void desenharLinhas(QPainter *painter, const QTextDocument *documento, const QTextBlock &bloco, int de, int ate,
                    const QAbstractTextDocumentLayout::PaintContext &contexto)
{
    const QTextLayout *tl = bloco.isValid() ? bloco.layout() : nullptr;
    if (!tl || de < 0 || ate > tl->lineCount() || de >= ate)
        return;
    const QRectF caixa = documento->documentLayout()->blockBoundingRect(bloco);
    // The layout's origin on the sheet: its place in its frame (the body's, or a section's), and
    // the frame's place.
    const QPointF origem = caixa.topLeft();
    const QPointF doQuadro = origem - tl->position();
    const double topo = origem.y() + tl->lineAt(de).y();
    const QTextLine ultima = tl->lineAt(ate - 1);
    const double fundo = origem.y() + ultima.y() + ultima.height();
    painter->save();
    if (const QBrush fundoDoParagrafo = bloco.blockFormat().background(); fundoDoParagrafo.style() != Qt::NoBrush)
        painter->fillRect(QRectF(caixa.left(), topo, caixa.width(), fundo - topo), fundoDoParagrafo);
    painter->setPen(contexto.palette.color(QPalette::Text));
    // The selections over the paragraph, as the layout takes them.
    QList<QTextLayout::FormatRange> selecoes;
    const int inicio = bloco.position(), tamanho = bloco.length();
    for (const QAbstractTextDocumentLayout::Selection &s : contexto.selections) {
        const int a = s.cursor.selectionStart() - inicio, b = s.cursor.selectionEnd() - inicio;
        if (a < tamanho && b > 0 && b > a) {
            selecoes.append({a, b - a, s.format});
        } else if (!s.cursor.hasSelection() && s.format.hasProperty(QTextFormat::FullWidthSelection) && bloco.contains(s.cursor.position())) {
            const QTextLine l = tl->lineForTextPosition(s.cursor.position() - inicio);
            selecoes.append({l.textStart(), l.textLength() + (l.textStart() + l.textLength() == tamanho - 1 ? 1 : 0), s.format});
        }
    }
    const bool caret = contexto.cursorPosition >= inicio && contexto.cursorPosition < inicio + tamanho;
    if (selecoes.isEmpty() && !caret) {
        for (int i = de; i < ate; ++i)
            tl->lineAt(i).draw(painter, origem);
    } else {
        // With selections the layout draws them: the line above is kept out of sight.
        painter->setClipRect(QRectF(caixa.left(), topo, caixa.width(), fundo - topo), Qt::IntersectClip);
        tl->draw(painter, doQuadro, selecoes, QRectF(caixa.left(), topo, caixa.width(), fundo - topo));
        if (caret) {
            const QVariant largura = documento->documentLayout()->property("cursorWidth");
            tl->drawCursor(painter, doQuadro, contexto.cursorPosition - inicio, largura.isValid() ? largura.toInt() : 1);
        }
    }
    painter->restore();
}

} // namespace

void DesenhoDePagina::definirPagina(const ModeloDePagina &pagina)
{
    const bool mesmasPartes = m_preparadas && mesmosBlocos(m_pagina, pagina) && m_pagina.larguraUtil() == pagina.larguraUtil();
    m_pagina = pagina;
    if (mesmasPartes)
        return;
    m_outrasLarguras.clear();
    prepararPartes(m_partes, m_pagina.larguraUtil());
    m_preparadas = true;
}

void DesenhoDePagina::prepararPartes(Partes &destino, int largura) const
{
    for (const ParteDaPagina qual : {ParteDaPagina::Cabecalho, ParteDaPagina::Rodape}) {
        for (const FaixaDePaginas faixa : ModeloDePagina::kFaixas) {
            Parte &p = destino.partes[int(qual)][int(faixa)];
            p = Parte();
            if (m_pagina.bloco(qual, faixa).isEmpty())
                continue;
            std::unique_ptr<QTextDocument> doc = m_pagina.documentoDoBloco(qual, faixa);
            if (doc->isEmpty())
                continue;
            TextoOculto::registrar(doc.get());
            LinhaHorizontal::registrar(doc.get());
            if (m_semLigaduras)
                desligarLigaduras(doc.get());
            doc->setDocumentMargin(0);
            doc->setTextWidth(ModeloDePagina::twipsParaPixels(largura));
            p.campos = temCampos(doc.get());
            p.documento = std::move(doc);
        }
    }
}

const DesenhoDePagina::Partes &DesenhoDePagina::partesComLargura(int largura) const
{
    auto it = m_outrasLarguras.find(largura);
    if (it == m_outrasLarguras.end()) {
        it = m_outrasLarguras.emplace(largura, std::make_unique<Partes>()).first;
        prepararPartes(*it->second, largura);
    }
    return *it->second;
}

void DesenhoDePagina::desenhar(QPainter *painter, const QTextDocument *documento, const PaginasDoDocumento &paginas, int indice,
                               QAbstractTextDocumentLayout::PaintContext contexto) const
{
    if (indice < 0 || indice >= paginas.total())
        return;
    // The page's own paper (a section's may lie otherwise than the document's), and how far right
    // of the sheet's its text lies on it: the stretch of the sheet is drawn that far right.
    const ModeloDePagina &modelo = paginas.modelo(indice);
    const double largura = modelo.tamanhoEmPixels().width();
    const PaginasDoDocumento::Pagina &p = paginas.pagina(indice);
    const double dx = p.deslocamento;
    constexpr double kDentro = PaginasDoDocumento::kDentro;
    if (const double repetidas = p.fimDasRepetidas - p.inicioDasRepetidas; repetidas > 2 * kDentro) {
        // The rows a table repeats at the top of the page, drawn as they lie at the table's top
        // (without the caret or the selections, which belong there): from the page's top margin
        // (and the border above them) to where the page's own stretch begins, whose drawing
        // gives the line under them. The text drawn there is their table's alone: the cells beside a
        // table inside a cell (whose borders and shading go on down the page) said theirs on the page
        // their row began on.
        painter->save();
        const double topo = p.topo - repetidas;
        painter->setClipRect(QRectF(0, topo - 2, largura, repetidas + 2), Qt::IntersectClip);
        painter->translate(dx, topo - p.inicioDasRepetidas);
        QAbstractTextDocumentLayout::PaintContext repetidasContexto;
        repetidasContexto.palette = contexto.palette;
        if (p.fimDasRepetidas - p.inicioDoDesenhoDasRepetidas > 2 * kDentro) {
            repetidasContexto.clip =
                QRectF(p.esquerdaDasRepetidas, p.inicioDoDesenhoDasRepetidas + kDentro, p.direitaDasRepetidas - p.esquerdaDasRepetidas,
                       p.fimDasRepetidas - p.inicioDoDesenhoDasRepetidas - 2 * kDentro);
            documento->documentLayout()->draw(painter, repetidasContexto);
        }
        desenharGuias(painter, documento, QRectF(-dx, p.inicioDasRepetidas, largura, repetidas));
        painter->restore();
    }
    painter->save();
    // The page's stretch of the sheet, from the page's top margin down. The lines drawn are those
    // of the stretch (they may reach a pixel or two past it, as glyphs reach past their line);
    // the paper's margins stay clear of the lines of other pages.
    const double papel = modelo.tamanhoEmPixels().height();
    const double folga = 4;
    // A page that ends where a section begins ends there exactly: the layout draws a frame's
    // first line from up to a pixel above its place, and no glyph of this page reaches past it.
    const double folgaAbaixo = p.antesDeSecao ? 0 : folga;
    const double fimDoDesenho = p.antesDeSecao ? p.fim - 1 : p.fim - kDentro;
    painter->setClipRect(QRectF(0, p.topo - folga, largura, qMin(papel, p.topo + p.fim - p.inicio + folgaAbaixo) - p.topo + folga),
                         Qt::IntersectClip);
    painter->translate(dx, p.topo - p.inicio);
    if (p.paragrafoCortado >= 0)
        desenharLinhas(painter, documento, documento->findBlock(p.paragrafoCortado), p.primeiraLinha, p.fimDasLinhas, contexto);
    if (fimDoDesenho - p.inicioDoDesenho > kDentro) {
        const QRectF daPagina(-dx, p.inicioDoDesenho + kDentro, largura, fimDoDesenho - p.inicioDoDesenho - kDentro);
        contexto.clip = contexto.clip.isValid() ? contexto.clip.intersected(daPagina) : daPagina;
        documento->documentLayout()->draw(painter, contexto);
    }
    desenharGuias(painter, documento, QRectF(-dx, p.inicio, largura, p.fim - p.inicio));
    desenharRotulos(painter, documento, QRectF(-dx, p.inicio, largura, p.fim - p.inicio));
    painter->restore();
    desenharCabecalhoERodape(painter, modelo, indice, paginas.total());
}

const DesenhoDePagina::Parte *DesenhoDePagina::parteDaPagina(ParteDaPagina qual, int largura, int indice, int total) const
{
    const std::optional<FaixaDePaginas> faixa = m_pagina.faixaDaPagina(qual, indice + 1, total);
    if (!faixa)
        return nullptr;
    const Partes &partes = largura == m_pagina.larguraUtil() ? m_partes : partesComLargura(largura);
    const Parte &p = partes.partes[int(qual)][int(*faixa)];
    return p.documento ? &p : nullptr;
}

void DesenhoDePagina::desenharCabecalhoERodape(QPainter *painter, const ModeloDePagina &modelo, int indice, int total) const
{
    // Laid out between the page's own margins: a section's page may be wider than the document's.
    const int largura = modelo.larguraUtil();
    if (const Parte *cabecalho = parteDaPagina(ParteDaPagina::Cabecalho, largura, indice, total))
        desenharParte(painter, *cabecalho, modelo, ModeloDePagina::twipsParaPixels(modelo.distanciaCabecalho), indice, total);
    if (const Parte *rodape = parteDaPagina(ParteDaPagina::Rodape, largura, indice, total)) {
        const double altura = rodape->documento->size().height();
        const double y = modelo.tamanhoEmPixels().height() - ModeloDePagina::twipsParaPixels(modelo.distanciaRodape) - altura;
        desenharParte(painter, *rodape, modelo, y, indice, total);
    }
}

void DesenhoDePagina::desenharParte(QPainter *painter, const Parte &p, const ModeloDePagina &modelo, double y, int indice, int total) const
{
    const QTextDocument *parte = p.documento.get();
    std::unique_ptr<QTextDocument> preenchida;
    if (p.campos) {
        preenchida = copiaDoDocumento(parte);
        TextoOculto::registrar(preenchida.get());
        LinhaHorizontal::registrar(preenchida.get());
        preenchida->setDocumentMargin(0);
        preencherCampos(preenchida.get(), indice + 1, total);
        preenchida->setTextWidth(parte->textWidth());
        parte = preenchida.get();
    }
    painter->save();
    painter->translate(ModeloDePagina::twipsParaPixels(modelo.margemEsquerda), y);
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.clip = QRectF(QPointF(0, 0), parte->size());
    parte->documentLayout()->draw(painter, ctx);
    desenharGuias(painter, parte, ctx.clip);
    desenharRotulos(painter, parte, ctx.clip);
    painter->restore();
}

void DesenhoDePagina::desligarLigaduras(QTextDocument *documento)
{
    // Qt's shaper turns ligatures off for text with letter spacing; the smallest spacing it
    // keeps (1/64 pixel) leaves the lines as they are.
    constexpr double kEspaco = 0.02;
    QFont padrao = documento->defaultFont();
    if (padrao.letterSpacing() == 0) {
        padrao.setLetterSpacing(QFont::AbsoluteSpacing, kEspaco);
        documento->setDefaultFont(padrao);
    }
    // Runs that set a spacing of their own of none.
    QTextCharFormat espaco;
    espaco.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    espaco.setFontLetterSpacing(kEspaco);
    QList<std::pair<int, int>> trechos;
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat formato = f.charFormat();
            const bool semEspaco = formato.hasProperty(QTextFormat::FontLetterSpacing)
                && (formato.fontLetterSpacing() == 0
                    || (formato.fontLetterSpacingType() == QFont::PercentageSpacing && formato.fontLetterSpacing() == 100));
            if (semEspaco)
                trechos.append({f.position(), f.position() + f.length()});
        }
    }
    QTextCursor c(documento);
    for (const auto &[inicio, fim] : trechos) {
        c.setPosition(inicio);
        c.setPosition(fim, QTextCursor::KeepAnchor);
        c.mergeCharFormat(espaco);
    }
}

bool DesenhoDePagina::temCampos(const QTextDocument *documento)
{
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().hasProperty(RtfComum::kPropriedadeCampo))
                return true;
    return false;
}

void DesenhoDePagina::preencherCampos(QTextDocument *documento, int pagina, int total)
{
    struct Campo {
        int inicio;
        int fim;
        QString texto;
        QTextCharFormat formato;
    };
    QList<Campo> campos;
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QString instrucao = f.charFormat().stringProperty(RtfComum::kPropriedadeCampo).trimmed().toUpper();
            QString texto;
            if (instrucao.startsWith(QLatin1String("PAGE")))
                texto = QString::number(pagina);
            else if (instrucao.startsWith(QLatin1String("NUMPAGES")))
                texto = QString::number(total);
            else
                continue;
            // A field cut in several fragments of one format is replaced once.
            if (!campos.isEmpty() && campos.back().fim == f.position() && campos.back().formato == f.charFormat())
                campos.back().fim += f.length();
            else
                campos.append({f.position(), f.position() + f.length(), texto, f.charFormat()});
        }
    }
    QTextCursor c(documento);
    for (qsizetype i = campos.size() - 1; i >= 0; --i) {
        c.setPosition(campos[i].inicio);
        c.setPosition(campos[i].fim, QTextCursor::KeepAnchor);
        c.insertText(campos[i].texto, campos[i].formato);
    }
}
