#include "DesenhoDePagina.h"

#include "CopiaDeDocumento.h"
#include "LinhaHorizontal.h"
#include "RtfComum.h"
#include "TextoOculto.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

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

} // namespace

void DesenhoDePagina::definirPagina(const ModeloDePagina &pagina)
{
    const bool mesmasPartes = m_preparadas && mesmosBlocos(m_pagina, pagina) && m_pagina.larguraUtil() == pagina.larguraUtil();
    m_pagina = pagina;
    if (mesmasPartes)
        return;
    for (const ParteDaPagina qual : {ParteDaPagina::Cabecalho, ParteDaPagina::Rodape}) {
        for (const FaixaDePaginas faixa : ModeloDePagina::kFaixas) {
            Parte &p = m_partes[int(qual)][int(faixa)];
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
            doc->setTextWidth(ModeloDePagina::twipsParaPixels(m_pagina.larguraUtil()));
            p.campos = temCampos(doc.get());
            p.documento = std::move(doc);
        }
    }
    m_preparadas = true;
}

void DesenhoDePagina::desenhar(QPainter *painter, const QTextDocument *documento, int indice, int total,
                               QAbstractTextDocumentLayout::PaintContext contexto) const
{
    const QSizeF papel = documento->pageSize();
    painter->save();
    painter->setClipRect(QRectF(QPointF(0, 0), papel), Qt::IntersectClip);
    painter->translate(0, -indice * papel.height());
    const QRectF daPagina(0, indice * papel.height(), papel.width(), papel.height());
    contexto.clip = contexto.clip.isValid() ? contexto.clip.intersected(daPagina) : daPagina;
    documento->documentLayout()->draw(painter, contexto);
    painter->restore();
    desenharCabecalhoERodape(painter, indice, total);
}

const DesenhoDePagina::Parte *DesenhoDePagina::parteDaPagina(ParteDaPagina qual, int indice, int total) const
{
    const std::optional<FaixaDePaginas> faixa = m_pagina.faixaDaPagina(qual, indice + 1, total);
    if (!faixa)
        return nullptr;
    const Parte &p = m_partes[int(qual)][int(*faixa)];
    return p.documento ? &p : nullptr;
}

void DesenhoDePagina::desenharCabecalhoERodape(QPainter *painter, int indice, int total) const
{
    if (const Parte *cabecalho = parteDaPagina(ParteDaPagina::Cabecalho, indice, total))
        desenharParte(painter, *cabecalho, ModeloDePagina::twipsParaPixels(m_pagina.distanciaCabecalho), indice, total);
    if (const Parte *rodape = parteDaPagina(ParteDaPagina::Rodape, indice, total)) {
        const double altura = rodape->documento->size().height();
        const double y = m_pagina.tamanhoEmPixels().height() - ModeloDePagina::twipsParaPixels(m_pagina.distanciaRodape) - altura;
        desenharParte(painter, *rodape, y, indice, total);
    }
}

void DesenhoDePagina::desenharParte(QPainter *painter, const Parte &p, double y, int indice, int total) const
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
    painter->translate(ModeloDePagina::twipsParaPixels(m_pagina.margemEsquerda), y);
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.clip = QRectF(QPointF(0, 0), parte->size());
    parte->documentLayout()->draw(painter, ctx);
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
                                       || (formato.fontLetterSpacingType() == QFont::PercentageSpacing
                                           && formato.fontLetterSpacing() == 100));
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
