#include "ModeloDePagina.h"

#include "RtfReader.h"

#include <QPageSize>
#include <QTextDocument>
#include <QTextFrame>

int ModeloDePagina::centimetrosParaTwips(double cm)
{
    return qRound(cm / 2.54 * kTwipsPorPolegada);
}

double ModeloDePagina::twipsParaCentimetros(int twips)
{
    return twips * 2.54 / kTwipsPorPolegada;
}

int ModeloDePagina::larguraUtil() const
{
    const int w = (paisagem ? qMax(largura, altura) : largura) - margemEsquerda - margemDireita;
    return qMax(w, kTwipsPorPolegada);
}

QSizeF ModeloDePagina::tamanhoEmPixels() const
{
    const int w = paisagem ? qMax(largura, altura) : largura;
    const int h = paisagem ? qMin(largura, altura) : altura;
    return QSizeF(twipsParaPixels(w), twipsParaPixels(h));
}

QMarginsF ModeloDePagina::margensEmPixels() const
{
    return QMarginsF(twipsParaPixels(margemEsquerda), twipsParaPixels(margemSuperior), twipsParaPixels(margemDireita),
                     twipsParaPixels(margemInferior));
}

void ModeloDePagina::aplicarAoDocumento(QTextDocument *documento) const
{
    const QSizeF papel = tamanhoEmPixels();
    QMarginsF m = margensEmPixels();
    // The text keeps at least an inch of width and of height, whatever the margins say.
    const double minimo = twipsParaPixels(kTwipsPorPolegada);
    if (papel.width() - m.left() - m.right() < minimo) {
        const double sobra = qMax(0.0, papel.width() - minimo);
        const double total = m.left() + m.right();
        m.setLeft(total > 0 ? sobra * m.left() / total : 0);
        m.setRight(total > 0 ? sobra * m.right() / total : 0);
    }
    if (papel.height() - m.top() - m.bottom() < minimo) {
        const double sobra = qMax(0.0, papel.height() - minimo);
        const double total = m.top() + m.bottom();
        m.setTop(total > 0 ? sobra * m.top() / total : 0);
        m.setBottom(total > 0 ? sobra * m.bottom() / total : 0);
    }
    QTextFrameFormat f = documento->rootFrame()->frameFormat();
    if (f.leftMargin() != m.left() || f.rightMargin() != m.right() || f.topMargin() != m.top()
        || f.bottomMargin() != m.bottom()) {
        f.setLeftMargin(m.left());
        f.setRightMargin(m.right());
        f.setTopMargin(m.top());
        f.setBottomMargin(m.bottom());
        documento->rootFrame()->setFrameFormat(f);
    }
    if (documento->pageSize() != papel)
        documento->setPageSize(papel);
}

QPageLayout ModeloDePagina::layoutDePagina() const
{
    // The paper is given as it lies; QPageSize wants it upright plus an orientation.
    const double curto = qMin(largura, altura) / 20.0;
    const double longo = qMax(largura, altura) / 20.0;
    const QPageSize tamanho(QSizeF(curto, longo), QPageSize::Point, QString(), QPageSize::FuzzyOrientationMatch);
    const QMarginsF margens(margemEsquerda / 20.0, margemSuperior / 20.0, margemDireita / 20.0, margemInferior / 20.0);
    QPageLayout layout(tamanho, paisagem ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(), QPageLayout::Point);
    layout.setMode(QPageLayout::FullPageMode);
    layout.setMargins(margens);
    return layout;
}

QString ModeloDePagina::palavrasRtf() const
{
    QString r = QStringLiteral("\\paperw%1\\paperh%2\\margl%3\\margr%4\\margt%5\\margb%6\\headery%7\\footery%8")
                    .arg(largura).arg(altura).arg(margemEsquerda).arg(margemDireita)
                    .arg(margemSuperior).arg(margemInferior).arg(distanciaCabecalho).arg(distanciaRodape);
    if (paisagem)
        r += QStringLiteral("\\landscape");
    return r;
}

bool ModeloDePagina::aplicarPalavra(QStringView palavra, int valor)
{
    // Sizes and margins below zero or beyond about 55 cm (the format's own limit) are ignored.
    const bool medidaValida = valor >= 0 && valor <= 31680;
    auto medida = [&](int &campo) {
        if (medidaValida)
            campo = valor;
        return true;
    };
    if (palavra == u"paperw" || palavra == u"pgwsxn")
        return valor > 0 ? medida(largura) : true;
    if (palavra == u"paperh" || palavra == u"pghsxn")
        return valor > 0 ? medida(altura) : true;
    if (palavra == u"margl" || palavra == u"marglsxn")
        return medida(margemEsquerda);
    if (palavra == u"margr" || palavra == u"margrsxn")
        return medida(margemDireita);
    if (palavra == u"margt" || palavra == u"margtsxn")
        return medida(margemSuperior);
    if (palavra == u"margb" || palavra == u"margbsxn")
        return medida(margemInferior);
    if (palavra == u"headery")
        return medida(distanciaCabecalho);
    if (palavra == u"footery")
        return medida(distanciaRodape);
    if (palavra == u"landscape" || palavra == u"lndscpsxn") {
        paisagem = true;
        return true;
    }
    return false;
}

namespace {

std::unique_ptr<QTextDocument> documentoDe(const QString &rtf)
{
    auto doc = std::make_unique<QTextDocument>();
    if (!rtf.isEmpty()) {
        RtfReader leitor;
        leitor.ler(rtf, doc.get());
    }
    return doc;
}

} // namespace

std::unique_ptr<QTextDocument> ModeloDePagina::documentoDoCabecalho() const
{
    return documentoDe(cabecalho);
}

std::unique_ptr<QTextDocument> ModeloDePagina::documentoDoRodape() const
{
    return documentoDe(rodape);
}
