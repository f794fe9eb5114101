#include "DesenhoDePagina.h"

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

void DesenhoDePagina::definirPagina(const ModeloDePagina &pagina)
{
    const bool mesmasPartes = m_pagina.cabecalho == pagina.cabecalho && m_pagina.rodape == pagina.rodape
                              && m_pagina.larguraUtil() == pagina.larguraUtil();
    m_pagina = pagina;
    if (mesmasPartes && (m_cabecalho || m_pagina.cabecalho.isEmpty()) && (m_rodape || m_pagina.rodape.isEmpty()))
        return;
    auto preparar = [this](std::unique_ptr<QTextDocument> doc, bool &campos) {
        if (doc->isEmpty()) {
            campos = false;
            return std::unique_ptr<QTextDocument>();
        }
        TextoOculto::registrar(doc.get());
        LinhaHorizontal::registrar(doc.get());
        doc->setDocumentMargin(0);
        doc->setTextWidth(ModeloDePagina::twipsParaPixels(m_pagina.larguraUtil()));
        campos = temCampos(doc.get());
        return doc;
    };
    m_cabecalho = preparar(m_pagina.documentoDoCabecalho(), m_camposNoCabecalho);
    m_rodape = preparar(m_pagina.documentoDoRodape(), m_camposNoRodape);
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

void DesenhoDePagina::desenharCabecalhoERodape(QPainter *painter, int indice, int total) const
{
    if (m_cabecalho)
        desenharParte(painter, m_cabecalho.get(), m_camposNoCabecalho,
                      ModeloDePagina::twipsParaPixels(m_pagina.distanciaCabecalho), indice, total);
    if (m_rodape) {
        const double altura = m_rodape->size().height();
        const double y = m_pagina.tamanhoEmPixels().height() - ModeloDePagina::twipsParaPixels(m_pagina.distanciaRodape) - altura;
        desenharParte(painter, m_rodape.get(), m_camposNoRodape, y, indice, total);
    }
}

void DesenhoDePagina::desenharParte(QPainter *painter, const QTextDocument *parte, bool campos, double y, int indice,
                                    int total) const
{
    std::unique_ptr<QTextDocument> preenchida;
    if (campos) {
        preenchida.reset(parte->clone());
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
