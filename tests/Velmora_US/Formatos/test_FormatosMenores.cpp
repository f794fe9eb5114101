// Small caps, all caps, double underline, letter spacing, paragraph borders and shading and tab
// leaders survive reading what LibreOffice writes, in RTF and DOCX, and writing it back; and
// LibreOffice reads them back from what the editor writes.

#include "AuxiliarRtf.h"
#include "DocxReader.h"
#include "DocxWriter.h"
#include "FormatosExtras.h"
#include "LibreOfficeDeTeste.h"
#include "LimitesDeLeitura.h"
#include "PacoteZip.h"
#include "RtfReader.h"
#include "RtfWriter.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

QByteArray arquivo(const QString &caminho)
{
    QFile f(QStringLiteral(VELMORA_TEST_DATA_DIR "/") + caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    return f.readAll();
}

std::unique_ptr<QTextDocument> lerRtf(const QByteArray &rtf)
{
    auto doc = std::make_unique<QTextDocument>();
    RtfReader leitor;
    EXPECT_TRUE(leitor.ler(rtf, doc.get())) << leitor.errorString().toStdString();
    return doc;
}

std::unique_ptr<QTextDocument> lerDocx(const QByteArray &docx)
{
    auto doc = std::make_unique<QTextDocument>();
    DocxReader leitor;
    EXPECT_TRUE(leitor.ler(docx, doc.get())) << leitor.errorString().toStdString();
    return doc;
}

QByteArray escreverRtf(const QTextDocument &doc)
{
    return RtfWriter().escrever(&doc);
}

QByteArray escreverDocx(const QTextDocument &doc)
{
    DocxWriter escritor;
    const QByteArray docx = escritor.escrever(&doc, ModeloDePagina());
    EXPECT_FALSE(docx.isEmpty()) << escritor.errorString().toStdString();
    return docx;
}

QString nomeDoEstilo(FormatosExtras::EstiloDeBorda e)
{
    switch (e) {
    case FormatosExtras::EstiloDeBorda::Simples:
        return QStringLiteral("simples");
    case FormatosExtras::EstiloDeBorda::Dupla:
        return QStringLiteral("dupla");
    case FormatosExtras::EstiloDeBorda::Pontilhada:
        return QStringLiteral("pontilhada");
    case FormatosExtras::EstiloDeBorda::Tracejada:
        return QStringLiteral("tracejada");
    case FormatosExtras::EstiloDeBorda::Grossa:
        return QStringLiteral("grossa");
    default:
        return QStringLiteral("nenhuma");
    }
}

// One line per paragraph: its text, then the formats of this family that it or its runs have.
// With `medidas`, border widths and distances too (LibreOffice gives them in other units in RTF
// and in DOCX, so they compare only within one format).
QStringList formatos(const QTextDocument &doc, bool medidas = false)
{
    QStringList linhas;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QString l = b.text();
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            QStringList marcas;
            if (f.fontCapitalization() == QFont::SmallCaps)
                marcas << QStringLiteral("versalete");
            if (f.fontCapitalization() == QFont::AllUppercase)
                marcas << QStringLiteral("caixa alta");
            if (f.fontUnderline())
                marcas << (FormatosExtras::sublinhadoDuplo(f) ? QStringLiteral("sublinhado duplo") : QStringLiteral("sublinhado"));
            if (f.hasProperty(QTextFormat::FontLetterSpacing))
                marcas << QStringLiteral("espaçamento %1 pt").arg(f.fontLetterSpacing(), 0, 'f', 2);
            if (!marcas.isEmpty())
                l += QStringLiteral(" [%1: %2]").arg(it.fragment().text(), marcas.join(QStringLiteral(", ")));
        }
        const QTextBlockFormat bf = b.blockFormat();
        const FormatosExtras::Bordas bordas = FormatosExtras::bordas(bf);
        static const char *const kLados[4] = {"cima", "esquerda", "baixo", "direita"};
        for (int lado = 0; lado < 4; ++lado) {
            const FormatosExtras::Borda &borda = bordas.lados[lado];
            if (!borda.ativa())
                continue;
            l += QStringLiteral(" {borda %1 %2 %3")
                     .arg(QLatin1String(kLados[lado]), nomeDoEstilo(borda.estilo), borda.cor.isValid() ? borda.cor.name() : QStringLiteral("auto"));
            if (medidas)
                l += QStringLiteral(" %1/%2").arg(borda.largura).arg(bordas.espaco);
            l += u'}';
        }
        if (bf.hasProperty(QTextFormat::BackgroundBrush))
            l += QStringLiteral(" {fundo %1}").arg(bf.background().color().name());
        // Each stop where the file has it, from the margin.
        const QString guias = FormatosExtras::guias(bf);
        const QList<QTextOption::Tab> tabs = FormatosExtras::tabulacoesDoArquivo(bf, bf.leftMargin());
        for (qsizetype i = 0; i < tabs.size(); ++i)
            if (i < guias.size() && guias[i] != FormatosExtras::kSemGuia)
                l += QStringLiteral(" {tab %1 guia %2}").arg(qRound(tabs[i].position)).arg(guias[i]);
        linhas << l;
    }
    return linhas;
}

const QStringList kDoLibreOffice = {
    QStringLiteral("Nome em versalete aqui. [versalete: versalete]"),
    QStringLiteral("Texto em caixa alta aqui. [caixa alta: caixa alta]"),
    QStringLiteral("Palavra sublinhada duas vezes aqui. [sublinhada duas vezes: sublinhado duplo]"),
    QStringLiteral("Letras espaçadas aqui. [espaçadas: espaçamento 2.85 pt]"),
    QStringLiteral("Parágrafo com bordas {borda cima simples #ff0000} {borda esquerda simples #ff0000} "
                   "{borda baixo simples #ff0000} {borda direita simples #ff0000}"),
    QStringLiteral("Parágrafo sombreado {fundo #ffff00}"),
    // 10 cm from the margin, at 96 pixels an inch.
    QStringLiteral("Fígado\tnormal {tab 378 guia .}"),
};

} // namespace

TEST(FormatosMenoresTeste, LidosDoLibreOfficeEEscritosDeVolta)
{
    const auto rtf = lerRtf(arquivo(QStringLiteral("rtf/formatos_menores_libreoffice.rtf")));
    const auto docx = lerDocx(arquivo(QStringLiteral("docx/formatos_menores_libreoffice.docx")));
    for (const auto &[nome, doc] : {std::pair{"rtf", rtf.get()}, std::pair{"docx", docx.get()}}) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(formatos(*doc), kDoLibreOffice);
        // Written and read again in each format; with every measure in the format it came from
        // (a DOCX border is at least a quarter point wide, its distance in whole points).
        const QStringList medidas = formatos(*doc, true);
        const auto deRtf = lerRtf(escreverRtf(*doc));
        const auto deDocx = lerDocx(escreverDocx(*doc));
        EXPECT_EQ(formatos(*deRtf, true), medidas) << escreverRtf(*doc).toStdString();
        EXPECT_EQ(formatos(*deDocx), kDoLibreOffice);
        if (QLatin1String(nome) == u"docx") {
            EXPECT_EQ(formatos(*deDocx, true), medidas);
        }
    }
    // LibreOffice's hairline border and its distance, as each of its files gives them.
    EXPECT_TRUE(formatos(*rtf, true)[4].contains(QStringLiteral("{borda cima simples #ff0000 1/57}")));
    EXPECT_TRUE(formatos(*docx, true)[4].contains(QStringLiteral("{borda cima simples #ff0000 5/60}")));
}

// Every kind of border, leader and format made in the editor comes back from RTF and DOCX as it
// was; a paragraph's bottom border alone stays a border where the paragraph has text, and an
// empty paragraph with one is still the horizontal line.
TEST(FormatosMenoresTeste, CadaFormatoVoltaDeRtfEDocx)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    using E = FormatosExtras::EstiloDeBorda;
    // clang-format off
    const struct {
        E estilo;
        QColor cor;
        char16_t guia;
    } casos[] = {
        {E::Simples, QColor(0, 0, 255), u'.'}, {E::Dupla, QColor(), u'-'}, {E::Pontilhada, QColor(0, 128, 0), u'_'},
        {E::Tracejada, QColor(255, 0, 0), u'='}, {E::Grossa, QColor(10, 20, 30), u'm'},
    };
    // clang-format on
    bool primeiro = true;
    for (const auto &caso : casos) {
        if (!primeiro)
            c.insertBlock();
        primeiro = false;
        QTextBlockFormat bf;
        FormatosExtras::Bordas bordas;
        bordas.lados[FormatosExtras::Baixo] = {caso.estilo, 20, caso.cor};
        if (caso.estilo != E::Simples)
            bordas.lados[FormatosExtras::Cima] = {caso.estilo, 40, caso.cor};
        bordas.espaco = 100;
        FormatosExtras::definirBordas(bf, bordas);
        // Stops at 100 and 300 from the margin, as a file gives them, placed as the readers place them.
        bf.setTabPositions({QTextOption::Tab(100, QTextOption::LeftTab), QTextOption::Tab(300, QTextOption::RightTab)});
        FormatosExtras::tabulacoesParaOLayout(bf, bf.leftMargin());
        FormatosExtras::definirGuias(bf, QString(QChar(FormatosExtras::kSemGuia)) + QChar(caso.guia));
        if (caso.cor.isValid())
            bf.setBackground(caso.cor.lighter(180));
        c.setBlockFormat(bf);
        QTextCharFormat cf;
        cf.setFontCapitalization(caso.estilo == E::Dupla ? QFont::AllUppercase : QFont::SmallCaps);
        cf.setFontUnderline(true);
        if (caso.estilo != E::Simples)
            cf.setProperty(FormatosExtras::kPropriedadeSublinhadoDuplo, true);
        cf.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        cf.setFontLetterSpacing(caso.estilo == E::Grossa ? -0.5 : 1.5);
        c.insertText(QStringLiteral("Texto %1").arg(int(caso.estilo)), cf);
        c.insertText(QStringLiteral(" comum"), QTextCharFormat());
    }
    const QStringList esperado = formatos(doc, true);
    ASSERT_EQ(esperado.size(), 5);
    EXPECT_EQ(esperado[1],
              QStringLiteral("Texto 2 comum [Texto 2: caixa alta, sublinhado duplo, espaçamento 1.50 pt] "
                             "{borda cima dupla auto 40/100} {borda baixo dupla auto 20/100} {tab 300 guia -}"));
    EXPECT_EQ(formatos(*lerRtf(escreverRtf(doc)), true), esperado) << escreverRtf(doc).toStdString();
    EXPECT_EQ(formatos(*lerDocx(escreverDocx(doc)), true), esperado);
}

TEST(FormatosMenoresTeste, LinhaHorizontalContinuaLinha)
{
    // An empty paragraph with a bottom border alone is a line, not a bordered paragraph; with
    // text, or with another side, it is a bordered paragraph.
    const QByteArray rtf = "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}"
                           "\\pard\\brdrb\\brdrs\\brdrw15\\brdrcf1\\par"
                           "\\pard\\brdrb\\brdrs\\brdrw15\\brdrcf1 Com texto\\par"
                           "\\pard\\brdrt\\brdrs\\brdrb\\brdrs\\par}";
    const auto doc = lerRtf(rtf);
    const QStringList lido = formatos(*doc);
    ASSERT_EQ(lido.size(), 3);
    EXPECT_EQ(lido[0], QString(QChar(0xFFFC)));
    EXPECT_EQ(lido[1], QStringLiteral("Com texto {borda baixo simples #ff0000}"));
    EXPECT_EQ(lido[2], QStringLiteral(" {borda cima simples auto} {borda baixo simples auto}"));
    for (const QStringList &relido : {formatos(*lerRtf(escreverRtf(*doc))), formatos(*lerDocx(escreverDocx(*doc)))})
        EXPECT_EQ(relido, lido);
}

// LibreOffice reads the formats back from what the editor writes (its own document, written as
// flat ODF, names each of them).
TEST(FormatosMenoresTeste, LibreOfficeLeOQueOEditorEscreve)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_FAIL() << "a instalação (tools/velmora.sh) não trouxe a ferramenta: soffice ausente: instale libreoffice-writer-nogui";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto doc = lerDocx(arquivo(QStringLiteral("docx/formatos_menores_libreoffice.docx")));
    const QList<QPair<QString, QByteArray>> escritos = {{QStringLiteral("escrito_rtf.rtf"), escreverRtf(*doc)},
                                                        {QStringLiteral("escrito_docx.docx"), escreverDocx(*doc)}};
    QString mensagens;
    const QMap<QString, QString> convertidos = convertidosPeloLibreOffice(dir.path(), escritos, QStringLiteral("fodt"), &mensagens);
    for (const auto &[nome, bytes] : escritos) {
        SCOPED_TRACE(nome.toStdString());
        QFile fodt(convertidos.value(nome));
        ASSERT_TRUE(fodt.open(QIODevice::ReadOnly)) << mensagens.toStdString();
        const QString odf = QString::fromUtf8(fodt.readAll());
        // 2.85 pt of letter spacing is 0.1 cm; the thinnest DOCX border is a quarter point.
        for (const char *marca : {"fo:font-variant=\"small-caps\"", "fo:text-transform=\"uppercase\"", "style:text-underline-type=\"double\"",
                                  "fo:letter-spacing=\"(0\\.0398in|0\\.1cm)\"", "fo:border=\"0\\.2[56]pt solid #ff0000\"",
                                  "fo:background-color=\"#ffff00\"", "style:leader-text=\"\\.\""})
            EXPECT_TRUE(odf.contains(QRegularExpression(QString::fromUtf8(marca)))) << marca;
    }
}

// A document with content the editor cannot keep opens with its text, and the reading names the
// kinds it left out, once each.
TEST(FormatosMenoresTeste, OQueNaoSeMantemEhNomeado)
{
    const QString esperada = QStringLiteral("O documento foi aberto sem o que o editor não consegue manter: comentários e "
                                            "caixas de texto.");
    {
        QTextDocument doc;
        RtfReader leitor;
        ASSERT_TRUE(leitor.ler(arquivo(QStringLiteral("rtf/nao_mantidos_libreoffice.rtf")), &doc));
        EXPECT_EQ(doc.toPlainText(), QStringLiteral("Achado descrito.\nDepois da caixa."));
        EXPECT_EQ(leitor.omissoes().mensagem(), esperada);
    }
    {
        QTextDocument doc;
        DocxReader leitor;
        ASSERT_TRUE(leitor.ler(arquivo(QStringLiteral("docx/nao_mantidos_libreoffice.docx")), &doc));
        EXPECT_EQ(doc.toPlainText(), QStringLiteral("Achado descrito.\nDepois da caixa."));
        EXPECT_EQ(leitor.omissoes().mensagem(), esperada);
    }
    // Each kind as RTF writers give it; what the editor keeps names nothing.
    const struct {
        const char *rtf;
        unsigned tipos;
    } casos[] = {
        {"{\\rtf1 A{\\object\\objemb{\\*\\objclass Excel}{\\*\\objdata 0105}{\\result B}}\\par}", OmissoesDaLeitura::ObjetosIncorporados},
        {"{\\rtf1 A{\\pict\\wmetafile8\\picw10\\pich10 0100}\\par}", OmissoesDaLeitura::ImagensIlegiveis},
        {"{\\rtf1 A{\\shp{\\*\\shpinst{\\sp{\\sn shapeType}{\\sv 1}}}{\\shprslt B}}\\par}", OmissoesDaLeitura::Desenhos},
        {"{\\rtf1 A{\\*\\do\\dobxcolumn\\dprect\\dpx0\\dpy0}\\par}", OmissoesDaLeitura::Desenhos},
        {"{\\rtf1 A{\\*\\atnid R}{\\*\\atnauthor R}\\chatn{\\*\\annotation{\\*\\atnref 1} Nota}\\par}", OmissoesDaLeitura::Comentarios},
        // a picture in its newer form, its metafile for old readers beside it
        {"{\\rtf1 A{\\*\\shppict{\\pict\\pngblip 89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de0000000c4944"
         "4154789c63f8cfc0000003010100c9fe92ef0000000049454e44ae426082}}{\\nonshppict{\\pict\\wmetafile8 0100}}\\par}",
         0},
        {"{\\rtf1 A\\scaps B\\uldb C\\par}", 0},
    };
    for (const auto &caso : casos) {
        QTextDocument doc;
        RtfReader leitor;
        leitor.ler(QByteArray(caso.rtf), &doc);
        EXPECT_EQ(leitor.omissoes().naoMantidos, caso.tipos) << caso.rtf;
        EXPECT_TRUE(doc.toPlainText().startsWith(u'A')) << caso.rtf;
    }
}

// An equation, a file's own or an equation editor's object, opens named among what the editor
// cannot keep: the picture of it a file carries stays, the text of its parts does not come in as
// text; a document's settings for equations are no equation.
TEST(FormatosMenoresTeste, EquacaoEhNomeada)
{
    const QString nota = QStringLiteral("O documento foi aberto sem o que o editor não consegue manter: equações (fica só a imagem "
                                        "de cada uma, onde o arquivo a traz).");
    {
        QTextDocument doc;
        RtfReader leitor;
        ASSERT_TRUE(leitor.ler(arquivo(QStringLiteral("rtf/equacao_libreoffice.rtf")), &doc));
        EXPECT_EQ(doc.toPlainText(), QStringLiteral("Volume: \uFFFC cm3.\nFim.")) << "a imagem da equação fica";
        EXPECT_EQ(leitor.omissoes().mensagem(), nota);
    }
    const QByteArray docx = arquivo(QStringLiteral("docx/equacao_libreoffice.docx"));
    const QByteArray documento = parteDoPacote(docx, QStringLiteral("word/document.xml"));
    const qsizetype inicio = documento.indexOf("<m:oMath"), fim = documento.indexOf("</m:oMath>");
    ASSERT_TRUE(inicio > 0 && fim > inicio);
    // The same equation as an equation editor's object (with no picture of it).
    const QByteArray objeto = documento.left(inicio)
        + "<w:r><w:object><o:OLEObject Type=\"Embed\" ProgID=\"Equation.3\" ShapeID=\"_x0000_i1025\" "
          "DrawAspect=\"Content\" ObjectID=\"_1\"/></w:object></w:r>"
        + documento.mid(fim + qsizetype(qstrlen("</m:oMath>")));
    for (const QByteArray &pacote : {docx, comParteTrocada(docx, QStringLiteral("word/document.xml"), objeto)}) {
        QTextDocument doc;
        DocxReader leitor;
        ASSERT_TRUE(leitor.ler(pacote, &doc));
        EXPECT_EQ(doc.toPlainText(), QStringLiteral("Volume:  cm3.\nFim."));
        EXPECT_EQ(leitor.omissoes().mensagem(), nota);
    }
    const struct {
        const char *rtf;
        unsigned tipos;
        const char *texto;
    } casos[] = {
        {"{\\rtf1 A{\\mmath{\\moMath{\\mr x}{\\msup{\\mr 2}}}}B\\par}", OmissoesDaLeitura::Equacoes, "AB"},
        {"{\\rtf1 A{\\mmath{\\*\\moMathPara{\\*\\moMath{\\mr x}}}{\\pict\\pngblip 00}}B\\par}", OmissoesDaLeitura::Equacoes, "AB"},
        {"{\\rtf1 A{\\object\\objemb{\\*\\objclass Equation.DSMT4}{\\*\\objdata 0105}{\\result B}}\\par}", OmissoesDaLeitura::Equacoes, "AB"},
        {"{\\rtf1{\\*\\mmathPr\\mmathFont34\\mdispDef1}A\\par}", 0, "A"},
    };
    for (const auto &caso : casos) {
        QTextDocument doc;
        RtfReader leitor;
        leitor.ler(QByteArray(caso.rtf), &doc);
        EXPECT_EQ(leitor.omissoes().naoMantidos, caso.tipos) << caso.rtf;
        EXPECT_EQ(doc.toPlainText(), QString::fromLatin1(caso.texto)) << caso.rtf;
    }
}
