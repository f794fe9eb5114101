// The lines of table cells keep their width and colour: a table of LibreOffice's, whose header row
// is ruled by a 1.5 pt blue line and its body by 0.5 pt black ones, read from RTF and DOCX, shown
// so by the editor, saved so in its RTF and DOCX and read so by LibreOffice from them.

#include "AuxiliarRtf.h"
#include "DocumentoLido.h"
#include "LibreOfficeDeTeste.h"
#include "PacoteZip.h"
#include "RtfComum.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

QByteArray arquivo(const QString &caminho)
{
    QFile f(QStringLiteral(VELMORA_TEST_DATA_DIR "/") + caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    return f.readAll();
}

// A line as "1.5pt #1f4e9a" (width in points to a tenth).
QString linha(double pontos, const QColor &cor)
{
    return QString::number(pontos, 'f', 1) + QStringLiteral("pt ") + cor.name();
}

// The lines of each cell of the document's first table, row by row: "T", "L", "B", "R" and the
// line of each side that has one ("B 1.5pt #1f4e9a"), "-" for a cell with none.
QStringList linhasDasCelulas(const QTextDocument &doc)
{
    QTextTable *tabela = nullptr;
    for (QTextFrame *f : doc.rootFrame()->childFrames())
        if ((tabela = qobject_cast<QTextTable *>(f)))
            break;
    if (!tabela) {
        ADD_FAILURE() << "sem tabela";
        return {};
    }
    QStringList r;
    for (int l = 0; l < tabela->rows(); ++l)
        for (int c = 0; c < tabela->columns(); ++c) {
            const QTextTableCellFormat f = tabela->cellAt(l, c).format().toTableCellFormat();
            QStringList lados;
            for (int lado = 0; lado < 4; ++lado)
                if (const RtfComum::BordaDaCelula b = RtfComum::bordaDaCelula(f, lado); b.largura > 0)
                    lados << QStringLiteral("TLBR").at(lado) + u' ' + linha(b.largura * 0.75, b.cor);
            r << (lados.isEmpty() ? QStringLiteral("-") : lados.join(u' '));
        }
    return r;
}

// clang-format off
const QStringList kEsperadas = {QStringLiteral("B 1.5pt #1f4e9a"), QStringLiteral("B 1.5pt #1f4e9a"),
                                QStringLiteral("B 0.5pt #000000"), QStringLiteral("B 0.5pt #000000")};
// clang-format on

// A length of ODF ("0.53mm", "1.5pt", "0.0208in") in points.
double emPontos(const QString &medida)
{
    static const QList<std::pair<QString, double>> kUnidades = {
        {QStringLiteral("pt"), 1}, {QStringLiteral("mm"), 72 / 25.4}, {QStringLiteral("cm"), 72 / 2.54}, {QStringLiteral("in"), 72}};
    for (const auto &[unidade, pontos] : kUnidades)
        if (medida.endsWith(unidade))
            return medida.chopped(unidade.size()).toDouble() * pontos;
    return -1;
}

// The lines of each cell of a flat ODF document's tables, as linhasDasCelulas gives them.
QStringList linhasNoOdf(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "LibreOffice não converteu " << caminho.toStdString();
        return {};
    }
    return celulasNoOdf(f.readAll(), [](const QXmlStreamAttributes &a) {
        QStringList lados;
        const char *nomes[] = {"fo:border-top", "fo:border-left", "fo:border-bottom", "fo:border-right"};
        for (int lado = 0; lado < 4; ++lado) {
            // "0.53mm solid #1f4e9a"; a side not named takes fo:border.
            const QString v =
                (a.hasAttribute(QLatin1String(nomes[lado])) ? a.value(QLatin1String(nomes[lado])) : a.value(QLatin1String("fo:border"))).toString();
            const QStringList partes = v.split(u' ', Qt::SkipEmptyParts);
            if (partes.size() == 3)
                lados << QStringLiteral("TLBR").at(lado) + u' ' + linha(emPontos(partes[0]), QColor(partes[2]));
        }
        return lados.isEmpty() ? QStringLiteral("-") : lados.join(u' ');
    });
}

} // namespace

// Read from LibreOffice's RTF ("\brdrw30\brdrcf17") and DOCX (w:sz="12" w:color="1F4E9A"), the
// lines keep width and colour; the editor's RTF and DOCX write them so and read them back.
TEST(BordasDasCelulasTeste, LarguraECorLidasEGravadas)
{
    for (const bool docx : {false, true}) {
        SCOPED_TRACE(docx ? "do DOCX do LibreOffice" : "do RTF do LibreOffice");
        const DocumentoLido l = docx ? lerDocx(arquivo(QStringLiteral("docx/bordas_de_celula_libreoffice.docx")))
                                     : lerRtf(arquivo(QStringLiteral("rtf/bordas_de_celula_libreoffice.rtf")));
        EXPECT_EQ(linhasDasCelulas(*l.doc), kEsperadas);

        const QByteArray rtf = escreverRtf(l);
        const QString cores = QString::fromLatin1(rtf).section(QStringLiteral("{\\colortbl ;"), 1).section(u'}', 0, 0);
        const int azul = int(cores.split(u';').indexOf(QStringLiteral("\\red31\\green78\\blue154"))) + 1;
        EXPECT_GT(azul, 0) << cores.toStdString();
        EXPECT_TRUE(rtf.contains("\\clbrdrb\\brdrs\\brdrw30\\brdrcf" + QByteArray::number(azul))) << rtf.toStdString();
        EXPECT_EQ(linhasDasCelulas(*lerRtf(rtf).doc), kEsperadas) << "gravado em RTF";

        const QByteArray gravado = escreverDocx(l);
        const QByteArray xml = parteDoPacote(gravado, QStringLiteral("word/document.xml"));
        EXPECT_TRUE(xml.contains("<w:bottom w:val=\"single\" w:sz=\"12\" w:color=\"1F4E9A\"/>")) << xml.toStdString();
        EXPECT_TRUE(xml.contains("<w:bottom w:val=\"single\" w:sz=\"4\" w:color=\"000000\"/>")) << xml.toStdString();
        EXPECT_EQ(linhasDasCelulas(*lerDocx(gravado).doc), kEsperadas) << "gravado em DOCX";
    }
}

// LibreOffice draws the lines of the editor's RTF and DOCX as wide and of the colour they were.
TEST(BordasDasCelulasTeste, LibreOfficeLeAsLinhasGravadas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const DocumentoLido l = lerRtf(arquivo(QStringLiteral("rtf/bordas_de_celula_libreoffice.rtf")));
    // clang-format off
    const QList<std::pair<QString, QByteArray>> escritos = {{QStringLiteral("bordas_rtf.rtf"), escreverRtf(l)},
                                                           {QStringLiteral("bordas_docx.docx"), escreverDocx(l)}};
    // clang-format on
    QString mensagens;
    const QMap<QString, QString> convertidos = convertidosPeloLibreOffice(dir.path(), escritos, QStringLiteral("fodt"), &mensagens);
    for (const auto &[nome, bytes] : escritos)
        EXPECT_EQ(linhasNoOdf(convertidos.value(nome)), kEsperadas) << nome.toStdString() << "\n" << mensagens.toStdString();
}
