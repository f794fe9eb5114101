// Anchored pictures in the editor's RTF as LibreOffice lays them out: a picture with the lines
// beside it free keeps the text above and below it, one with the text wrapped around it keeps the
// text at its side, each where the document places it.

#include "EsperaDeTeste.h"
#include "DocumentoLido.h"
#include "LibreOfficeDeTeste.h"

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The box of the pixels of colour `cor` in `imagem` (empty where there is none).
QRectF caixaDaCor(const QImage &imagem, const QColor &cor)
{
    int esquerda = imagem.width(), topo = imagem.height(), direita = -1, baixo = -1;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) {
            const QColor c = imagem.pixelColor(x, y);
            if (qAbs(c.red() - cor.red()) < 40 && qAbs(c.green() - cor.green()) < 40 && qAbs(c.blue() - cor.blue()) < 40) {
                esquerda = qMin(esquerda, x);
                topo = qMin(topo, y);
                direita = qMax(direita, x + 1);
                baixo = qMax(baixo, y + 1);
            }
        }
    return direita < 0 ? QRectF() : QRectF(QPointF(esquerda, topo), QPointF(direita, baixo));
}

// The box of the first word `palavra` on the first page of a PDF, in points from the page's top
// left (empty where it is not there).
QRectF caixaDaPalavra(const QString &pdf, const QString &palavra)
{
    QProcess p;
    // clang-format off
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                          QStringLiteral("1"), pdf, QStringLiteral("-")});
    // clang-format on
    EXPECT_TRUE(terminou(p));
    const QRegularExpression re(QStringLiteral("<word xMin=\"([^\"]*)\" yMin=\"([^\"]*)\" xMax=\"([^\"]*)\" yMax=\"([^\"]*)\">")
                                + QRegularExpression::escape(palavra) + QStringLiteral("</word>"));
    const auto m = re.match(QString::fromUtf8(p.readAllStandardOutput()));
    if (!m.hasMatch())
        return QRectF();
    return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()), QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
}

} // namespace

// LibreOffice's document of four anchored pictures, each a block of one colour before its
// paragraph's text: a logo at the middle and a photo at the right with the lines beside them free,
// a picture at the left and one at the right with the text beside them. The editor's RTF says
// which side the text takes only for the two the text runs beside ("\\shpwrk" with "\\shpwr2"; a
// side word next to "\\shpwr1" has LibreOffice run the text beside the logo and push the photo off
// the page), and LibreOffice lays out each picture where the document has it: the logo's and the
// photo's texts under them, the others' beside them.
TEST(ImagensAncoradasTeste, LibreOfficePoeCadaImagemETextoOndeODocumentoOsPoe)
{
    const DocumentoLido l = lerDocx(lerArquivo(QStringLiteral(VELMORA_TEST_DATA_DIR "/docx/imagens_ancoradas_libreoffice.docx")));
    const QByteArray rtf = escreverRtf(l);
    enum class Lugar { Meio, Esquerda, Direita };
    // clang-format off
    const struct {
        const char *imagem;
        QColor cor;
        const char *palavras;   // the shape's wrapping words and its side ("posh")
        Lugar lugar;
        bool textoAoLado;
        QString primeiraPalavra;  // of the paragraph's text
    } casos[] = {
        {"logo", QColor(0, 0, 255), "\\shpwr1 posh 2", Lugar::Meio, false, QStringLiteral("Logotipo")},
        {"à esquerda", QColor(0, 160, 0), "\\shpwr2\\shpwrk0 posh 1", Lugar::Esquerda, true, QStringLiteral("Fígado")},
        {"foto", QColor(255, 0, 0), "\\shpwr1 posh 3", Lugar::Direita, false, QStringLiteral("Foto")},
        {"à direita", QColor(255, 0, 255), "\\shpwr2\\shpwrk0 posh 3", Lugar::Direita, true, QStringLiteral("Baço")},
    };
    // clang-format on

    const QRegularExpression forma(
        QStringLiteral("\\\\shpinst[^{]*?(\\\\shpwr\\d(?:\\\\shpwrk\\d)?)[^{]*\\{\\\\sp\\{\\\\sn shapeType\\}\\{\\\\sv 75\\}\\}"
                       "\\{\\\\sp\\{\\\\sn posh\\}\\{\\\\sv (\\d)\\}\\}"));
    QStringList formas;
    for (auto it = forma.globalMatch(QString::fromLatin1(rtf)); it.hasNext();) {
        const auto m = it.next();
        formas << m.captured(1) + QStringLiteral(" posh ") + m.captured(2);
    }
    QStringList esperadas;
    for (const auto &c : casos)
        esperadas << QString::fromLatin1(c.palavras);
    EXPECT_EQ(formas, esperadas);

    if (!temAsFerramentas({"soffice", "pdftotext", "pdftoppm"}))
        return;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString mensagens;
    const QString pdf = convertidosPeloLibreOffice(dir.path(), {{QStringLiteral("ancoradas.rtf"), rtf}}, QStringLiteral("pdf"), &mensagens)
                            .value(QStringLiteral("ancoradas.rtf"));
    // The first page at 72 pixels an inch: a pixel a point, as pdftotext places the words.
    QProcess pagina;
    // clang-format off
    pagina.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("1"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                                              dir.filePath(QStringLiteral("pagina"))});
    // clang-format on
    ASSERT_TRUE(terminou(pagina));
    const QImage imagem(dir.filePath(QStringLiteral("pagina.png")));
    ASSERT_FALSE(imagem.isNull()) << mensagens.toStdString();

    // The column's edges, in points.
    const double esquerda = l.pagina.margemEsquerda / 20.0, direita = (l.pagina.largura - l.pagina.margemDireita) / 20.0;
    constexpr double kFolga = 2;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.imagem);
        const QRectF figura = caixaDaCor(imagem, c.cor);
        const QRectF texto = caixaDaPalavra(pdf, c.primeiraPalavra);
        ASSERT_FALSE(figura.isEmpty());
        ASSERT_FALSE(texto.isEmpty()) << c.primeiraPalavra.toStdString();
        switch (c.lugar) {
        case Lugar::Meio:
            EXPECT_NEAR(figura.center().x(), (esquerda + direita) / 2, kFolga);
            break;
        case Lugar::Esquerda:
            EXPECT_NEAR(figura.left(), esquerda, kFolga);
            break;
        case Lugar::Direita:
            EXPECT_NEAR(figura.right(), direita, kFolga);
            break;
        }
        if (c.textoAoLado) {
            EXPECT_LT(texto.top(), figura.bottom());
            EXPECT_TRUE(texto.left() >= figura.right() || texto.right() <= figura.left())
                << "texto de " << texto.left() << " a " << texto.right() << ", figura de " << figura.left() << " a " << figura.right();
        } else {
            EXPECT_GE(texto.top(), figura.bottom());
        }
    }
}
