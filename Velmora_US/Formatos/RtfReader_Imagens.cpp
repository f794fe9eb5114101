// Pictures and shapes: a picture's kind, size and data ("\pict"), the shape that holds it ("\shp")
// and where it stands.

#include "RtfLeitura.h"

#include "FormatosExtras.h"
#include "RtfComum.h"

#include <QCryptographicHash>

using namespace RtfLeituraInterna;

void RtfReader::Leitura::hImagemTipo(const Token &, int tipo)
{
    if (estado().destino != Destino::Imagem)
        return;
    m_imagem.tipo = tipo == 1 ? QByteArray("png") : tipo == 2 ? QByteArray("jpeg") : QByteArray();
}

void RtfReader::Leitura::hForma(const Token &t, int qual)
{
    if (m_profundidadeDaForma < 0 || !t.temValor)
        return;
    switch (qual) {
    case 0:
        m_forma.esquerda = t.valor;
        break;
    case 1:
        m_forma.topo = t.valor;
        break;
    case 2:
        m_forma.direita = t.valor;
        break;
    case 3:
        m_forma.base = t.valor;
        break;
    default:
        m_forma.contorno = t.valor;
        break;
    }
}

void RtfReader::Leitura::hPropriedadeDaForma(const Token &, int qual)
{
    if (estado().destino != Destino::Forma) {
        estado().destino = Destino::Ignorar; // a property outside a shape (a picture's own)
        return;
    }
    if (qual == 0) {
        estado().destino = Destino::PropriedadeDaForma;
        m_forma.propriedade.clear();
    } else {
        estado().destino = Destino::ValorDaForma;
        m_forma.valor.clear();
    }
}

void RtfReader::Leitura::concluirPropriedadeDaForma()
{
    if (m_forma.propriedade == QLatin1String("posh"))
        m_forma.alinhamento = m_forma.valor.trimmed().toInt();
}

void RtfReader::Leitura::hImagemMedida(const Token &t, int qual)
{
    if (estado().destino != Destino::Imagem || !t.temValor)
        return;
    const int v = t.valor;
    switch (qual) {
    case 0:
        m_imagem.picw = v;
        break;
    case 1:
        m_imagem.pich = v;
        break;
    case 2:
        m_imagem.goalw = v;
        break;
    case 3:
        m_imagem.goalh = v;
        break;
    case 4:
        m_imagem.escalaX = v;
        break;
    default:
        m_imagem.escalaY = v;
        break;
    }
}

namespace {

// How far from the column's middle (twips) the middle of a picture placed by its offsets may lie
// and still be centred on it: a pixel.
constexpr int kFolgaDoMeio = 15;

} // namespace

void RtfReader::Leitura::concluirImagem()
{
    Imagem img = std::move(m_imagem);
    m_imagem = Imagem();
    if (img.tipo.isEmpty()) {
        // Metafiles and other kinds that we cannot show.
        m_omissoes.anotar(OmissoesDaLeitura::ImagensIlegiveis);
        return;
    }
    if (img.hexa.size() % 2 != 0) {
        anotarErro(QStringLiteral("Dados de imagem com número ímpar de dígitos."));
        img.hexa.chop(1);
    }
    const QByteArray dados = QByteArray::fromHex(img.hexa) + img.binario;
    const QString nome = QStringLiteral("rtfimg-") + QString::fromLatin1(QCryptographicHash::hash(dados, QCryptographicHash::Sha1).toHex().left(20));
    Saida &o = saida();
    // The notes' text goes into the body as a fragment, which carries no resources: a note's
    // picture is the body's.
    QTextDocument *recursos = o.nota ? m_saidas.front()->documento : o.documento;
    QSize pixels;
    const ImagensDaLeitura::Resultado lida =
        dados.isEmpty() ? ImagensDaLeitura::Resultado::Ilegivel : m_imagens.colocar(recursos, nome, dados, &pixels);
    if (lida == ImagensDaLeitura::Resultado::Ilegivel) {
        m_omissoes.anotar(OmissoesDaLeitura::ImagensIlegiveis);
        anotarErro(QStringLiteral("Imagem que não pôde ser lida; foi deixada de fora."));
        return;
    }
    if (lida == ImagensDaLeitura::Resultado::Omitida)
        return; // counted among what the limits left out

    auto medida = [](int goal, int escala, int pixels) {
        const int esc = escala > 0 && escala <= 10000 ? escala : 100;
        if (goal > 0 && goal <= 31680 * 4)
            return goal * esc / 100.0 / 15.0;
        return pixels * esc / 100.0;
    };
    QTextImageFormat f;
    f.setName(nome);
    f.setWidth(medida(img.goalw, img.escalaX, pixels.width()));
    f.setHeight(medida(img.goalh, img.escalaY, pixels.height()));
    Trecho trecho{Trecho::Imagem, QString(), f};
    if (m_profundidadeDaForma >= 0) {
        // A shape's picture: the shape gives its size, and it floats at the side where it stands
        // unless it keeps the lines above and below it free ("\shpwr1").
        const int largura = m_forma.direita - m_forma.esquerda, altura = m_forma.base - m_forma.topo;
        if (largura > 0 && altura > 0 && largura <= 31680 * 4 && altura <= 31680 * 4) {
            f.setWidth(largura / 15.0);
            f.setHeight(altura / 15.0);
            trecho.formato = f;
        }
        const int larguraUtil = m_pagina.larguraUtil() > 0 ? m_pagina.larguraUtil() : 9638;
        // LibreOffice gives a centred picture's place as its offsets in the column, not as "posh":
        // offsets whose middle is the column's (within a pixel, for rounding) centre it too.
        const bool noMeio = m_forma.alinhamento == 0 && largura > 0 && qAbs(m_forma.esquerda + m_forma.direita - larguraUtil) <= 2 * kFolgaDoMeio;
        if (m_forma.alinhamento == 2 || noMeio) {
            // Centred on the column, whatever its wrap: a line of its own, centred.
            f.setProperty(FormatosExtras::kPropriedadeImagemCentrada, true);
            trecho.formato = f;
            m_imagensAlinhadas = true;
        } else {
            const bool direita = m_forma.alinhamento == 3 || (m_forma.alinhamento == 0 && m_forma.esquerda + largura / 2 > larguraUtil / 2);
            if (m_forma.contorno != 1) {
                trecho.lado = direita ? QTextFrameFormat::FloatRight : QTextFrameFormat::FloatLeft;
            } else if (direita) {
                // At the right with the lines beside it free: a line of its own, at the right.
                f.setProperty(FormatosExtras::kPropriedadeImagemADireita, true);
                trecho.formato = f;
                m_imagensAlinhadas = true;
            }
        }
    } else if (estado().par.quadro != Qt::AlignLeft) {
        // The picture of a frame placed at the right or the middle ("\posxr", "\posxc") is
        // anchored there; the frame's other text stays in its paragraph.
        f.setProperty(estado().par.quadro == Qt::AlignRight ? FormatosExtras::kPropriedadeImagemADireita : FormatosExtras::kPropriedadeImagemCentrada,
                      true);
        trecho.formato = f;
        m_imagensAlinhadas = true;
    }
    o.pendente.append(trecho);
}
