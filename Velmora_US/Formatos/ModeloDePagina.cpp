#include "ModeloDePagina.h"

#include "EspacamentoDeLinhas.h"
#include "LinhaHorizontal.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "TextoOculto.h"
#include "FormatosExtras.h"

#include <QPageSize>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>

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

void ModeloDePagina::tomarMedidasPadrao()
{
    ModeloDePagina padrao;
    padrao.copiarBlocos(*this);
    *this = padrao;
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

namespace {

// The height in document pixels of a block laid out at `largura` twips, with the space above its
// first paragraph and below its last (the layout leaves those out at a frame's edges; word
// processors count them in a header's and a footer's height: they part the block from the body).
// Laying a letterhead out takes a while and every paint of the page view asks, so the last answers
// are kept; the blocks of one page model share their text, which is compared by address first.
double alturaDoRtf(const QString &rtf, int largura)
{
    struct Altura {
        QString rtf;
        int largura;
        double altura;
    };
    thread_local QList<Altura> alturas;
    for (const Altura &a : std::as_const(alturas))
        if (a.largura == largura && a.rtf.size() == rtf.size() && (a.rtf.constData() == rtf.constData() || a.rtf == rtf))
            return a.altura;
    double altura = 0;
    std::unique_ptr<QTextDocument> doc = ModeloDePagina::documentoDeRtf(rtf);
    if (!doc->isEmpty()) {
        TextoOculto::registrar(doc.get());
        LinhaHorizontal::registrar(doc.get());
        doc->setDocumentMargin(0);
        doc->setTextWidth(ModeloDePagina::twipsParaPixels(largura));
        altura = doc->size().height();
        const QTextFrame *raiz = doc->rootFrame();
        if (const QTextBlock primeiro = doc->firstBlock(); doc->frameAt(primeiro.position()) == raiz)
            altura += qMax(0.0, primeiro.blockFormat().topMargin());
        if (const QTextBlock ultimo = doc->lastBlock(); doc->frameAt(ultimo.position()) == raiz)
            altura += qMax(0.0, ultimo.blockFormat().bottomMargin());
    }
    if (alturas.size() >= 16)
        alturas.removeFirst();
    alturas.append({rtf, largura, altura});
    return altura;
}

} // namespace

double ModeloDePagina::alturaDoBloco(ParteDaPagina parte, int numero, int total) const
{
    const std::optional<FaixaDePaginas> faixa = faixaDaPagina(parte, numero, total);
    if (!faixa)
        return 0;
    const QString &b = bloco(parte, *faixa);
    return b.isEmpty() ? 0 : alturaDoRtf(b, larguraUtil());
}

QMarginsF ModeloDePagina::margensDoCorpo(int numero, int total) const
{
    // A header taller than its band pushes the body down, and a tall footer pushes its end up, as
    // word processors lay them out: the letterhead never runs over the text. Each page by the
    // blocks it shows, so a first page's letterhead leaves the other pages' text where it was.
    QMarginsF m = margensEmPixels();
    if (const double cabecalho = alturaDoBloco(ParteDaPagina::Cabecalho, numero, total); cabecalho > 0)
        m.setTop(qMax(m.top(), twipsParaPixels(distanciaCabecalho) + cabecalho));
    if (const double rodape = alturaDoBloco(ParteDaPagina::Rodape, numero, total); rodape > 0)
        m.setBottom(qMax(m.bottom(), twipsParaPixels(distanciaRodape) + rodape));
    // The text keeps at least an inch of height, whatever the margins say.
    const double papel = tamanhoEmPixels().height();
    const double minimo = twipsParaPixels(kTwipsPorPolegada);
    if (papel - m.top() - m.bottom() < minimo) {
        const double sobra = qMax(0.0, papel - minimo);
        const double soma = m.top() + m.bottom();
        m.setTop(soma > 0 ? sobra * m.top() / soma : 0);
        m.setBottom(soma > 0 ? sobra * m.bottom() / soma : 0);
    }
    return m;
}

namespace {

// The block `rtf` at least `altura` document pixels tall at `largura` twips: the room it lacks
// goes below its last paragraph (a header's room above the body) or above its first (a footer's).
void comAlturaMinima(QString &rtf, double altura, int largura, ParteDaPagina parte)
{
    const double falta = altura - alturaDoRtf(rtf, largura);
    if (falta < 0.5)
        return;
    std::unique_ptr<QTextDocument> doc = ModeloDePagina::documentoDeRtf(rtf);
    const QTextBlock bloco = parte == ParteDaPagina::Cabecalho ? doc->lastBlock() : doc->firstBlock();
    QTextBlockFormat f = bloco.blockFormat();
    if (parte == ParteDaPagina::Cabecalho)
        f.setBottomMargin(f.bottomMargin() + falta);
    else
        f.setTopMargin(f.topMargin() + falta);
    QTextCursor(bloco).setBlockFormat(f);
    RtfWriter escritor;
    rtf = QString::fromLatin1(escritor.escrever(doc.get()));
}

} // namespace

void ModeloDePagina::tomarMargensDaPrimeiraPagina(int superior, int inferior)
{
    for (const ParteDaPagina parte : {ParteDaPagina::Cabecalho, ParteDaPagina::Rodape}) {
        const bool cima = parte == ParteDaPagina::Cabecalho;
        int &margem = cima ? margemSuperior : margemInferior;
        const int daPrimeira = qBound(0, cima ? superior : inferior, 31680);
        const int distancia = cima ? distanciaCabecalho : distanciaRodape;
        if (daPrimeira == margem)
            continue;
        // The blocks of the pages of the larger margin: the first page's, or every other range's.
        QList<FaixaDePaginas> faixas;
        if (daPrimeira > margem) {
            faixas = {FaixaDePaginas::Primeira};
        } else {
            for (const FaixaDePaginas f : kFaixas)
                if (f != FaixaDePaginas::Primeira && !bloco(parte, f).isEmpty())
                    faixas.append(f);
            // Every page after the first shows one of them.
            if (bloco(parte, FaixaDePaginas::Todas).isEmpty())
                faixas.clear();
        }
        const bool comConteudo =
            !faixas.isEmpty() && std::all_of(faixas.cbegin(), faixas.cend(), [&](FaixaDePaginas f) { return !blocoEmBranco(bloco(parte, f)); });
        if (!comConteudo)
            continue;
        const int maior = qMax(daPrimeira, margem);
        for (const FaixaDePaginas f : std::as_const(faixas))
            comAlturaMinima(bloco(parte, f), twipsParaPixels(maior - distancia), larguraUtil(), parte);
        margem = qMin(daPrimeira, margem);
    }
}

QSizeF ModeloDePagina::tamanhoDaFolha() const
{
    // As wide as the paper and endless: PaginasDoDocumento cuts it into the pages.
    return QSizeF(tamanhoEmPixels().width(), -1);
}

void ModeloDePagina::aplicarAoDocumento(QTextDocument *documento) const
{
    aplicarMargensAoDocumento(documento);
    if (documento->pageSize() != tamanhoDaFolha())
        documento->setPageSize(tamanhoDaFolha());
}

void ModeloDePagina::aplicarMargensAoDocumento(QTextDocument *documento) const
{
    const QSizeF papel = tamanhoEmPixels();
    QMarginsF m = margensEmPixels();
    // The text keeps at least an inch of width, whatever the margins say.
    const double minimo = twipsParaPixels(kTwipsPorPolegada);
    if (papel.width() - m.left() - m.right() < minimo) {
        const double sobra = qMax(0.0, papel.width() - minimo);
        const double total = m.left() + m.right();
        m.setLeft(total > 0 ? sobra * m.left() / total : 0);
        m.setRight(total > 0 ? sobra * m.right() / total : 0);
    }
    // Top and bottom belong to each page (margensDoCorpo), not to the sheet.
    QTextFrameFormat f = documento->rootFrame()->frameFormat();
    if (f.leftMargin() != m.left() || f.rightMargin() != m.right() || f.topMargin() != 0 || f.bottomMargin() != 0) {
        f.setLeftMargin(m.left());
        f.setRightMargin(m.right());
        f.setTopMargin(0);
        f.setBottomMargin(0);
        documento->rootFrame()->setFrameFormat(f);
    }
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
    // The paper as it lies: a landscape page is wider than it is tall.
    const int w = paisagem ? qMax(largura, altura) : largura;
    const int h = paisagem ? qMin(largura, altura) : altura;
    QString r = QStringLiteral("\\paperw%1\\paperh%2\\margl%3\\margr%4\\margt%5\\margb%6\\headery%7\\footery%8")
                    .arg(w)
                    .arg(h)
                    .arg(margemEsquerda)
                    .arg(margemDireita)
                    .arg(margemSuperior)
                    .arg(margemInferior)
                    .arg(distanciaCabecalho)
                    .arg(distanciaRodape);
    if (paisagem)
        r += QStringLiteral("\\landscape");
    if (paresEImparesDiferentes())
        r += QStringLiteral("\\facingp");
    if (primeiraPaginaDiferente())
        r += QStringLiteral("\\titlepg");
    return r;
}

QString ModeloDePagina::palavrasDaSecaoRtf() const
{
    const int w = paisagem ? qMax(largura, altura) : largura;
    const int h = paisagem ? qMin(largura, altura) : altura;
    // The header's and footer's distances are section words too: after "\sectd" they are said again.
    QString r = QStringLiteral("\\pgwsxn%1\\pghsxn%2\\marglsxn%3\\margrsxn%4\\margtsxn%5\\margbsxn%6\\headery%7\\footery%8")
                    .arg(w)
                    .arg(h)
                    .arg(margemEsquerda)
                    .arg(margemDireita)
                    .arg(margemSuperior)
                    .arg(margemInferior)
                    .arg(distanciaCabecalho)
                    .arg(distanciaRodape);
    if (paisagem)
        r += QStringLiteral("\\lndscpsxn");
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

// Two blocks that make their pages look the same: the same text, or nothing in both.
bool mesmoEfeito(const QString &a, const QString &b)
{
    return a == b || (ModeloDePagina::blocoEmBranco(a) && ModeloDePagina::blocoEmBranco(b));
}

const QString &primeiroPresente(const QString &a, const QString &b)
{
    return a.isEmpty() ? b : a;
}

} // namespace

QString ModeloDePagina::nomeDaFaixa(FaixaDePaginas faixa)
{
    switch (faixa) {
    case FaixaDePaginas::Todas:
        return QStringLiteral("Todas as páginas");
    case FaixaDePaginas::Primeira:
        return QStringLiteral("Primeira página");
    case FaixaDePaginas::Impares:
        return QStringLiteral("Páginas ímpares (direitas)");
    case FaixaDePaginas::Pares:
        return QStringLiteral("Páginas pares (esquerdas)");
    case FaixaDePaginas::Ultima:
        return QStringLiteral("Última página");
    case FaixaDePaginas::TodasMenosPrimeiraEUltima:
        return QStringLiteral("Todas menos a primeira e a última");
    case FaixaDePaginas::TodasMenosUltima:
        return QStringLiteral("Todas menos a última");
    }
    return {};
}

QString &ModeloDePagina::bloco(ParteDaPagina parte, FaixaDePaginas faixa)
{
    const bool c = parte == ParteDaPagina::Cabecalho;
    switch (faixa) {
    case FaixaDePaginas::Primeira:
        return c ? cabecalhoDaPrimeira : rodapeDaPrimeira;
    case FaixaDePaginas::Impares:
        return c ? cabecalhoDasImpares : rodapeDasImpares;
    case FaixaDePaginas::Pares:
        return c ? cabecalhoDasPares : rodapeDasPares;
    case FaixaDePaginas::Ultima:
        return c ? cabecalhoDaUltima : rodapeDaUltima;
    case FaixaDePaginas::TodasMenosPrimeiraEUltima:
        return c ? cabecalhoMenosPrimeiraEUltima : rodapeMenosPrimeiraEUltima;
    case FaixaDePaginas::TodasMenosUltima:
        return c ? cabecalhoMenosUltima : rodapeMenosUltima;
    case FaixaDePaginas::Todas:
        break;
    }
    return c ? cabecalho : rodape;
}

const QString &ModeloDePagina::bloco(ParteDaPagina parte, FaixaDePaginas faixa) const
{
    return const_cast<ModeloDePagina *>(this)->bloco(parte, faixa);
}

std::optional<FaixaDePaginas> ModeloDePagina::faixaDaPagina(ParteDaPagina parte, int numero, int total) const
{
    const bool primeira = numero == 1;
    const bool ultima = numero >= total;
    const auto tem = [&](FaixaDePaginas f) { return !bloco(parte, f).isEmpty(); };
    if (primeira && tem(FaixaDePaginas::Primeira))
        return FaixaDePaginas::Primeira;
    if (ultima && tem(FaixaDePaginas::Ultima))
        return FaixaDePaginas::Ultima;
    const FaixaDePaginas lado = numero % 2 == 0 ? FaixaDePaginas::Pares : FaixaDePaginas::Impares;
    if (tem(lado))
        return lado;
    if (!primeira && !ultima && tem(FaixaDePaginas::TodasMenosPrimeiraEUltima))
        return FaixaDePaginas::TodasMenosPrimeiraEUltima;
    if (!ultima && tem(FaixaDePaginas::TodasMenosUltima))
        return FaixaDePaginas::TodasMenosUltima;
    if (tem(FaixaDePaginas::Todas))
        return FaixaDePaginas::Todas;
    return std::nullopt;
}

QString ModeloDePagina::blocoDaPagina(ParteDaPagina parte, int numero, int total) const
{
    const std::optional<FaixaDePaginas> faixa = faixaDaPagina(parte, numero, total);
    return faixa ? bloco(parte, *faixa) : QString();
}

QList<ModeloDePagina::Bloco> ModeloDePagina::blocos() const
{
    QList<Bloco> r;
    for (const ParteDaPagina parte : {ParteDaPagina::Cabecalho, ParteDaPagina::Rodape})
        for (const FaixaDePaginas faixa : kFaixas)
            if (!bloco(parte, faixa).isEmpty())
                r.append({parte, faixa});
    return r;
}

void ModeloDePagina::limparBlocos()
{
    for (const ParteDaPagina parte : {ParteDaPagina::Cabecalho, ParteDaPagina::Rodape})
        for (const FaixaDePaginas faixa : kFaixas)
            bloco(parte, faixa).clear();
}

void ModeloDePagina::copiarBlocos(const ModeloDePagina &origem)
{
    for (const ParteDaPagina parte : {ParteDaPagina::Cabecalho, ParteDaPagina::Rodape})
        for (const FaixaDePaginas faixa : kFaixas)
            bloco(parte, faixa) = origem.bloco(parte, faixa);
}

bool ModeloDePagina::primeiraPaginaDiferente() const
{
    return !cabecalhoDaPrimeira.isEmpty() || !rodapeDaPrimeira.isEmpty();
}

bool ModeloDePagina::paresEImparesDiferentes() const
{
    return !cabecalhoDasImpares.isEmpty() || !rodapeDasImpares.isEmpty() || !cabecalhoDasPares.isEmpty() || !rodapeDasPares.isEmpty();
}

ModeloDePagina::BlocosDoArquivo ModeloDePagina::blocosParaArquivo(ParteDaPagina parte) const
{
    const QString &todas = bloco(parte, FaixaDePaginas::Todas);
    const QString &impares = bloco(parte, FaixaDePaginas::Impares);
    BlocosDoArquivo r;
    if (paresEImparesDiferentes()) {
        // One block for right pages: the odd pages' own, else the one of every page. Left pages
        // get theirs, or a copy of the one of every page, which they would otherwise lose.
        if (!impares.isEmpty())
            r.direitas = impares;
        else
            r.todas = todas;
        r.esquerdas = primeiroPresente(bloco(parte, FaixaDePaginas::Pares), todas);
    } else {
        r.todas = todas;
    }
    if (primeiraPaginaDiferente()) {
        // What the first page shows of the four ranges other programs know.
        r.primeira = primeiroPresente(bloco(parte, FaixaDePaginas::Primeira), primeiroPresente(impares, todas));
    }
    r.ultima = bloco(parte, FaixaDePaginas::Ultima);
    r.menosPrimeiraEUltima = bloco(parte, FaixaDePaginas::TodasMenosPrimeiraEUltima);
    r.menosUltima = bloco(parte, FaixaDePaginas::TodasMenosUltima);
    return r;
}

void ModeloDePagina::tomarBlocosDoArquivo(ParteDaPagina parte, const BlocosDoArquivo &lidos, bool primeiraDiferente, bool paresEImparesDiferentes)
{
    for (const FaixaDePaginas faixa : kFaixas)
        bloco(parte, faixa).clear();
    QString &todas = bloco(parte, FaixaDePaginas::Todas);
    QString &impares = bloco(parte, FaixaDePaginas::Impares);
    QString &pares = bloco(parte, FaixaDePaginas::Pares);
    QString &primeira = bloco(parte, FaixaDePaginas::Primeira);
    if (!paresEImparesDiferentes) {
        // Left-page blocks go unused; a right-page block stands for every page.
        todas = primeiroPresente(lidos.todas, lidos.direitas);
    } else if (!lidos.todas.isEmpty() && lidos.direitas.isEmpty() && !lidos.esquerdas.isEmpty()) {
        todas = lidos.todas;
        pares = lidos.esquerdas;
    } else {
        // Right pages only (left pages blank), or both sides with blocks of their own.
        impares = primeiroPresente(lidos.direitas, lidos.todas);
        pares = lidos.esquerdas;
    }
    if (primeiraDiferente) {
        // A first page apart without a block of its own shows nothing there.
        primeira = lidos.primeira.isEmpty() ? blocoVazio() : lidos.primeira;
    }

    // Blocks that change nothing on their pages are the copies written for other programs.
    if (!impares.isEmpty() && mesmoEfeito(impares, todas))
        impares.clear();
    if (!pares.isEmpty() && mesmoEfeito(pares, todas))
        pares.clear();
    if (!primeira.isEmpty() && mesmoEfeito(primeira, primeiroPresente(impares, todas)))
        primeira.clear();
    if (!todas.isEmpty() && blocoEmBranco(todas))
        todas.clear();
    // Our own groups hold only blocks that are there: a blank one leaves its pages blank.
    bloco(parte, FaixaDePaginas::Ultima) = lidos.ultima;
    bloco(parte, FaixaDePaginas::TodasMenosPrimeiraEUltima) = lidos.menosPrimeiraEUltima;
    bloco(parte, FaixaDePaginas::TodasMenosUltima) = lidos.menosUltima;
    for (const FaixaDePaginas faixa : kFaixas)
        if (QString &b = bloco(parte, faixa); !b.isEmpty() && blocoEmBranco(b))
            b = blocoVazio();
}

std::unique_ptr<QTextDocument> ModeloDePagina::documentoDoBloco(ParteDaPagina parte, FaixaDePaginas faixa) const
{
    return documentoDeRtf(bloco(parte, faixa));
}

std::unique_ptr<QTextDocument> ModeloDePagina::documentoDoCabecalho() const
{
    return documentoDeRtf(cabecalho);
}

std::unique_ptr<QTextDocument> ModeloDePagina::documentoDoRodape() const
{
    return documentoDeRtf(rodape);
}

std::unique_ptr<QTextDocument> ModeloDePagina::documentoDeRtf(const QString &rtf)
{
    auto doc = std::make_unique<QTextDocument>();
    if (!rtf.isEmpty()) {
        RtfReader leitor;
        leitor.ler(rtf, doc.get());
    }
    return doc;
}

std::unique_ptr<QTextDocument> ModeloDePagina::documentoDoBlocoParaArquivo(const QString &rtf)
{
    std::unique_ptr<QTextDocument> doc = documentoDeRtf(rtf);
    const QTextBlock ultimo = doc->lastBlock();
    const bool aposTabela = ultimo.length() == 1 && ultimo.previous().isValid() && doc->frameAt(ultimo.position()) == doc->rootFrame()
        && doc->frameAt(ultimo.previous().position()) != doc->rootFrame();
    if (!doc->isEmpty() && !aposTabela)
        return doc;
    // The exact line replaces the spacing the paragraph was read with, which the writers would
    // write in its place.
    QTextBlockFormat f = EspacamentoDeLinhas::semAjuste(ultimo.blockFormat());
    f.setLineHeight(twipsParaPixels(20), QTextBlockFormat::FixedHeight);
    QTextCharFormat c;
    c.setFontPointSize(1);
    QTextCursor cursor(ultimo);
    cursor.setBlockFormat(f);
    FormatosExtras::definirMarcaDoParagrafo(cursor, c);
    cursor.setCharFormat(c);
    return doc;
}

QString ModeloDePagina::blocoVazio()
{
    return QStringLiteral("{\\rtf1 }");
}

bool ModeloDePagina::blocoEmBranco(const QString &rtf)
{
    return rtf.isEmpty() || documentoDeRtf(rtf)->isEmpty();
}
