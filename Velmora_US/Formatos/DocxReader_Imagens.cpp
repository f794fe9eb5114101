// Pictures: the drawings, VML pictures and embedded objects of a run, the picture each names in
// the package, and the side a floating one is placed at.

#include "DocxLeitura.h"

#include "DocxComum.h"
#include "FormatosExtras.h"

#include <QCryptographicHash>

using namespace DocxComum;

namespace DocxLeituraInterna {

LeitorDeParte::ImagemDoPacote LeitorDeParte::recursoDaImagem(const QString &id)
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
        const QString nome =
            QStringLiteral("docximg-") + QString::fromLatin1(QCryptographicHash::hash(*dados, QCryptographicHash::Sha1).toHex().left(20));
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

unsigned LeitorDeParte::desenho(Paragrafo &p)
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
            else if (n == u"o:OLEObject" && a.value(QLatin1String("ProgID")).startsWith(QLatin1String("Equation"), Qt::CaseInsensitive))
                // An equation editor's object: an equation, whose picture stays.
                tipos = (tipos & ~unsigned(OmissoesDaLeitura::ObjetosIncorporados)) | OmissoesDaLeitura::Equacoes;
            else if (n == u"o:OLEObject")
                tipos |= OmissoesDaLeitura::ObjetosIncorporados;
            else if (n == u"wps:wsp" || n == u"wpg:wgp" || n == u"v:rect" || n == u"v:oval" || n == u"v:line" || n == u"v:roundrect"
                     || n == u"v:polyline" || n == u"v:group" || (n == u"v:shape" && !a.hasAttribute(QLatin1String("o:ole"))))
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
    if (ancorado)
        ancorar(trecho, f, largura, alinhamento, deslocamento, linhasLivres);
    p.trechos.append(trecho);
    return tipos;
}

void LeitorDeParte::ancorar(Trecho &trecho, QTextImageFormat f, double largura, const QString &alinhamento, const QString &deslocamento,
                            bool linhasLivres)
{
    if (alinhamento.trimmed() == u"center") {
        // Centred on the column, whatever its wrap: a line of its own, centred.
        f.setProperty(FormatosExtras::kPropriedadeImagemCentrada, true);
        trecho.formato = f;
        m_centradas = true;
        return;
    }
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

void LeitorDeParte::alternativas(Paragrafo &p)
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

} // namespace DocxLeituraInterna
