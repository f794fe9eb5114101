#include "LimitesDeLeitura.h"

#include "RtfComum.h"

#include <QBuffer>
#include <QImageReader>
#include <QStringList>
#include <QTextDocument>
#include <QUrl>

#include <cmath>

void OmissoesDaLeitura::somar(const OmissoesDaLeitura &outra)
{
    paragrafos += outra.paragrafos;
    linhasDeTabela += outra.linhasDeTabela;
    imagensReduzidas += outra.imagensReduzidas;
    imagensOmitidas += outra.imagensOmitidas;
    celulasJuntadas += outra.celulasJuntadas;
    naoMantidos |= outra.naoMantidos;
}

namespace {

// "a", "a e b", "a, b e c".
QString enumeracao(const QStringList &partes)
{
    if (partes.size() <= 1)
        return partes.value(0);
    return partes.mid(0, partes.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") + partes.back();
}

} // namespace

QString OmissoesDaLeitura::mensagem() const
{
    QStringList partes;
    auto contagem = [](qint64 n, const char *um, const char *varios) {
        return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? um : varios));
    };
    if (paragrafos > 0)
        partes << contagem(paragrafos, "parágrafo", "parágrafos");
    if (linhasDeTabela > 0)
        partes << contagem(linhasDeTabela, "linha de tabela", "linhas de tabela");
    if (imagensOmitidas > 0)
        partes << contagem(imagensOmitidas, "imagem", "imagens");
    QString texto;
    if (!partes.isEmpty())
        texto = QStringLiteral("O documento passa dos limites do editor e foi aberto sem o que passou deles: %1 "
                               "ficaram de fora.")
                    .arg(enumeracao(partes));
    if (imagensReduzidas > 0) {
        if (!texto.isEmpty())
            texto += u' ';
        texto += imagensReduzidas == 1 ? QStringLiteral("1 imagem muito grande foi reduzida.")
                                       : QStringLiteral("%1 imagens muito grandes foram reduzidas.").arg(imagensReduzidas);
    }
    static const struct {
        Tipo tipo;
        const char *nome;
    } kNomes[] = {
        {.tipo = Comentarios, .nome = "comentários"},
        {.tipo = CaixasDeTexto, .nome = "caixas de texto"},
        {.tipo = Desenhos, .nome = "desenhos"},
        {.tipo = Graficos, .nome = "gráficos"},
        {.tipo = ObjetosIncorporados, .nome = "objetos incorporados"},
        {.tipo = Equacoes, .nome = "equações (fica só a imagem de cada uma, onde o arquivo a traz)"},
        {.tipo = ImagensIlegiveis, .nome = "imagens em formato que o editor não abre"},
        {.tipo = Revisoes, .nome = "texto excluído com controle de alterações"},
        {.tipo = BlocosDeSecoes, .nome = "cabeçalhos e rodapés próprios de seções do documento (as páginas mostram os da última seção)"},
        {.tipo = ColunasDeSecoes, .nome = "as colunas de seções (o texto delas fica numa coluna só)"},
        {.tipo = PaginaPequena, .nome = "o tamanho da página, menor que o de qualquer papel (foi usada a página A4 do editor)"},
    };
    QStringList tipos;
    for (const auto &[tipo, nome] : kNomes)
        if (naoMantidos & tipo)
            tipos << QString::fromUtf8(nome);
    if (!tipos.isEmpty()) {
        if (!texto.isEmpty())
            texto += u' ';
        texto += QStringLiteral("O documento foi aberto sem o que o editor não consegue manter: %1.").arg(enumeracao(tipos));
    }
    return texto;
}

void ImagensDaLeitura::porNoDocumento(QTextDocument *documento, const QString &nome, const Colocada &colocada)
{
    documento->addResource(QTextDocument::ImageResource, QUrl(nome), colocada.imagem);
    if (colocada.resultado == Resultado::Colocada)
        documento->addResource(QTextDocument::UserResource, RtfComum::enderecoDoOriginal(nome), colocada.dados);
}

ImagensDaLeitura::Resultado ImagensDaLeitura::colocar(QTextDocument *documento, const QString &nome, const QByteArray &dados, QSize *pixels)
{
    if (const auto ja = m_colocadas.constFind(nome); ja != m_colocadas.constEnd()) {
        if (ja->resultado == Resultado::Colocada || ja->resultado == Resultado::Reduzida)
            porNoDocumento(documento, nome, *ja);
        *pixels = ja->pixels;
        return ja->resultado;
    }
    auto lembrar = [&](Resultado r, QSize p, const QImage &imagem = {}) {
        const Colocada colocada{r, p, imagem, r == Resultado::Colocada ? dados : QByteArray()};
        m_colocadas.insert(nome, colocada);
        if (!imagem.isNull())
            porNoDocumento(documento, nome, colocada);
        *pixels = p;
        return r;
    };
    QBuffer buf;
    buf.setData(dados);
    buf.open(QIODevice::ReadOnly);
    QImageReader leitor(&buf);
    // The size comes from the picture's header; nothing is decoded yet.
    const QSize tamanho = leitor.size();
    if (RtfComum::tipoDaImagem(dados).isEmpty() || !tamanho.isValid() || tamanho.isEmpty())
        return lembrar(Resultado::Ilegivel, {});
    const qint64 area = qint64(tamanho.width()) * tamanho.height();
    if (area > LimitesDeLeitura::kAreaNoArquivo || m_area + area > LimitesDeLeitura::kAreaDasImagens) {
        ++m_omissoes.imagensOmitidas;
        return lembrar(Resultado::Omitida, tamanho);
    }
    const bool reduzir = area > LimitesDeLeitura::kAreaDaImagem;
    if (reduzir) {
        const double escala = std::sqrt(double(LimitesDeLeitura::kAreaDaImagem) / double(area));
        leitor.setScaledSize(QSize(qMax(1, int(tamanho.width() * escala)), qMax(1, int(tamanho.height() * escala))));
    }
    // A header that lies about the size cannot make the decoder take more than the picture allowed.
    leitor.setAllocationLimit(int(LimitesDeLeitura::kAreaNoArquivo * 4 / (1024 * 1024)) + 1);
    const QImage imagem = leitor.read();
    m_area += area;
    if (imagem.isNull())
        return lembrar(Resultado::Ilegivel, {});
    if (reduzir)
        ++m_omissoes.imagensReduzidas;
    return lembrar(reduzir ? Resultado::Reduzida : Resultado::Colocada, tamanho, imagem);
}
