// Tables longer than a page: a table goes on to the next page from its first row that does not fit
// (a row taller than a page is cut between its lines, or between the rows of a table inside it),
// the rows marked to repeat head every page the table goes on to, and LibreOffice lays the same
// documents out on as many pages (within one).
// The rows marked to repeat ("\trhdr", "w:tblHeader") are read and written back so that
// LibreOffice repeats them too.

#include "DocumentoLido.h"
#include "ImpressaoDePaginas.h"
#include "LibreOfficeDeTeste.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "PaginasDoDocumento.h"
#include "TabelaLonga.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextTable>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The page (from 0) of each of `rotulos` in the pages' lines, -1 where it is not on any; a
// label found on two pages or twice on one fails.
QList<int> paginasDosRotulos(const QList<QStringList> &paginas, const QStringList &rotulos)
{
    QList<int> r(rotulos.size(), -1);
    for (qsizetype i = 0; i < rotulos.size(); ++i)
        for (int p = 0; p < paginas.size(); ++p)
            if (const qsizetype n = paginas[p].count(rotulos[i]); n > 0) {
                EXPECT_TRUE(r[i] < 0 && n == 1) << rotulos[i].toStdString() << " mais de uma vez";
                r[i] = p;
            }
    return r;
}

QString rotuloDaLinha(int n)
{
    return QStringLiteral("linha %1").arg(n);
}

// The fetal biometry of a morphological obstetric report as the report writes it (its row builder,
// its table end), after `paragrafos` paragraphs of findings, so that the table reaches past the
// first page.
// clang-format off
const QStringList kBiometria = {
    QStringLiteral("Diâmetro biparietal (DBP):"), QStringLiteral("Diâmetro occipitofrontal (DOF):"),
    QStringLiteral("Circunferência cefálica (CC):"), QStringLiteral("Circunferência abdominal (CA):"),
    QStringLiteral("Comprimento femoral:"), QStringLiteral("Comprimento umeral:"),
    QStringLiteral("Comprimento do Rádio:"), QStringLiteral("Comprimento da Ulna:"),
    QStringLiteral("Comprimento da Tíbia:"), QStringLiteral("Comprimento da Fíbula:"),
    QStringLiteral("Comprimento do Pé:"), QStringLiteral("Diâmetro Cerebelar:"),
    QStringLiteral("Diâmetro Binocular:"), QStringLiteral("Diâmetro Interocular:"),
    QStringLiteral("Diâmetro torácico anteroposterior:"), QStringLiteral("Diâmetro torácico transverso:")};
// clang-format on

QByteArray biometriaRtf(int paragrafos)
{
    QString r = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}}"
                               "\\paperw11906\\paperh16838\\margl1701\\margr1701\\margt1417\\margb1417"
                               "\\viewkind4\\uc1\\pard\\sl276\\slmult0\\f0\\fs24\\qj ");
    for (int i = 1; i <= paragrafos; ++i)
        r += QStringLiteral("Achado %1: estruturas fetais avaliadas sem alterações ao exame.\\par ").arg(i);
    r += QStringLiteral("\\b Biometria fetal:\\b0");
    for (qsizetype i = 0; i < kBiometria.size(); ++i)
        r += Cria_Linha_de_Tabela_Sem_Bordas_com_2_Colunas_em_RTF(QStringLiteral("5300"), QStringLiteral("7654"), kBiometria[i],
                                                                  QStringLiteral("%1 mm").arg(40 + i), i == 0);
    r += Finaliza_Tabela_em_RTF(QStringLiteral("276")) + QStringLiteral("\\par Fim do laudo.\\par }");
    // The report numbers its tables' marks.
    r.replace(QLatin1String("tblstart#"), QLatin1String("tblstart1")).replace(QLatin1String("tblend#"), QLatin1String("tblend1"));
    return r.toLatin1();
}

} // namespace

// Each document, read, paged and exported to PDF by the editor and converted to PDF by LibreOffice:
// the PDF has the pages the page model counts, LibreOffice's count within one; every row is on one
// page, in order, and on LibreOffice's paper each page holds LibreOffice's rows within one; a page
// the table goes on from is full (no page of one row where the next holds many); the rows marked
// to repeat head every page after the first, as in LibreOffice.
TEST(TabelasEntrePaginas, ContinuamDaPrimeiraLinhaQueNaoCabeComoNoLibreOffice)
{
    if (!temAsFerramentas({"soffice", "pdftotext", "pdfinfo"}))
        return;
    QStringList linhas80, linhas60;
    for (int n = 1; n <= 80; ++n)
        linhas80 << rotuloDaLinha(n);
    for (int n = 1; n <= 60; ++n)
        linhas60 << rotuloDaLinha(n);
    // A row taller than a page: one cell of 70 paragraphs between two short rows.
    QString alta = QString::fromLatin1(tabelaLongaRtf(1));
    QString celula;
    for (int i = 1; i <= 70; ++i)
        celula += QStringLiteral("\\pard\\intbl item %1 da linha alta\\par").arg(i);
    celula.chop(4);
    alta.replace(QStringLiteral("\\pard\\par}"),
                 QStringLiteral("\\trowd\\cellx3000\\cellx6000%1\\cell\\pard\\intbl alta\\cell\\row\r\n"
                                "\\trowd\\cellx3000\\cellx6000\\pard\\intbl linha 2\\cell\\pard\\intbl valor 2\\cell\\row\r\n"
                                "\\pard\\par}")
                     .arg(celula));
    // clang-format off
    const struct {
        const char *arquivo;
        QByteArray bytes;
        QStringList rotulos;   // the rows' first cells, in order
        QString repetida;      // the repeated row's first cell, empty for none
        int libreOffice;       // LibreOffice's page count
        // Whether LibreOffice lays it out on the editor's paper: the pandoc DOCX names none, and
        // LibreOffice takes Letter where the editor takes A4.
        bool mesmoPapel;
    } casos[] = {
        {"tabela_de_80_linhas.rtf", tabelaLongaRtf(80), linhas80, QString(), 2, true},
        {"tabela_de_80_linhas_numa_celula.rtf", tabelaAninhadaLongaRtf(80), linhas80, QString(), 2, true},
        {"tabela_longa_pandoc.docx", lerArquivo(QStringLiteral(VELMORA_TEST_DATA_DIR "/docx/tabela_longa_pandoc.docx")), linhas60,
         QStringLiteral("Segmento"), 3, false},
        {"biometria_obstetrica.rtf", biometriaRtf(36), kBiometria, QString(), 2, true},
        {"linha_mais_alta_que_a_pagina.rtf", alta.toLatin1(),
         {rotuloDaLinha(1), QStringLiteral("item 1 da linha alta"), QStringLiteral("item 70 da linha alta"), rotuloDaLinha(2)},
         QString(), 2, true},
    };
    // clang-format on
    QTemporaryDir pasta;
    QList<std::pair<QString, QByteArray>> arquivos;
    for (const auto &c : casos)
        arquivos.append({QString::fromLatin1(c.arquivo), c.bytes});
    QString mensagens;
    const QMap<QString, QString> doLibreOffice = convertidosPeloLibreOffice(pasta.path(), arquivos, QStringLiteral("pdf"), &mensagens);

    for (const auto &c : casos) {
        const QString nome = QString::fromLatin1(c.arquivo);
        SCOPED_TRACE(c.arquivo);
        const QList<QStringList> lo = linhasDasPaginas(doLibreOffice.value(nome));
        ASSERT_EQ(lo.size(), c.libreOffice) << mensagens.toStdString();

        DocumentoLido l = nome.endsWith(QLatin1String(".docx")) ? lerDocx(c.bytes) : lerRtf(c.bytes);
        const QString pdf = pasta.filePath(nome + QStringLiteral(".nosso.pdf"));
        QString erro;
        ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(l.doc.get(), l.pagina, pdf, &erro)) << erro.toStdString();
        const QList<QStringList> nossas = linhasDasPaginas(pdf);
        const int total = ImpressaoDePaginas::contarPaginas(l.doc.get(), l.pagina);
        EXPECT_EQ(nossas.size(), total);
        EXPECT_LE(std::abs(total - c.libreOffice), 1) << total << " páginas";

        // Every row once, in order, and where LibreOffice puts it within a page.
        const QList<int> paginas = paginasDosRotulos(nossas, c.rotulos);
        const QList<int> paginasNoLibreOffice = paginasDosRotulos(lo, c.rotulos);
        for (qsizetype i = 0; i < paginas.size(); ++i) {
            SCOPED_TRACE(c.rotulos[i].toStdString());
            EXPECT_GE(paginas[i], 0);
            EXPECT_GE(paginas[i], i > 0 ? paginas[i - 1] : 0);
            EXPECT_LE(std::abs(paginas[i] - paginasNoLibreOffice[i]), 1);
        }
        // On the same paper, each page holds as many rows as LibreOffice's, within one.
        for (int p = 0; c.mesmoPapel && p < qMax(nossas.size(), lo.size()); ++p)
            EXPECT_LE(std::abs(paginas.count(p) - paginasNoLibreOffice.count(p)), 1) << "página " << p + 1;

        // A page the table goes on from ends less than a row above its foot.
        l.pagina.aplicarAoDocumento(l.doc.get());
        const PaginasDoDocumento cortadas(l.doc.get(), l.pagina);
        ASSERT_EQ(cortadas.total(), total);
        const double papel = l.pagina.tamanhoEmPixels().height();
        for (int p = 0; p + 1 < cortadas.total(); ++p) {
            SCOPED_TRACE(p + 1);
            const PaginasDoDocumento::Pagina &pagina = cortadas.pagina(p);
            const double pe = papel - l.pagina.margensDoCorpo(p + 1, total).bottom();
            EXPECT_GT(pagina.topo + pagina.fim - pagina.inicio, pe - 60);
        }

        // The repeated row heads each page after the first, here as in LibreOffice.
        for (qsizetype p = 0; p < nossas.size() && !c.repetida.isEmpty(); ++p) {
            SCOPED_TRACE(p + 1);
            if (p > 0) {
                ASSERT_FALSE(nossas[p].isEmpty());
                EXPECT_EQ(nossas[p].front(), c.repetida);
            }
            EXPECT_EQ(nossas[p].count(c.repetida), 1);
        }
        for (qsizetype p = 1; p < lo.size() && !c.repetida.isEmpty(); ++p)
            EXPECT_EQ(lo[p].front(), c.repetida);
    }
}

// The rows marked to repeat are read from RTF ("\trhdr") and DOCX ("w:tblHeader") and written back
// on those rows only; LibreOffice, reading the DOCX the editor wrote, repeats them on every page
// (LibreOffice 7.4 reads no "\trhdr" from RTF: the RTF is read back by the editor alone).
TEST(TabelasEntrePaginas, LinhasRepetidasLidasEGravadas)
{
    if (!temAsFerramentas({"soffice", "pdftotext", "pdfinfo"}))
        return;
    const DocumentoLido doRtf = lerRtf(tabelaLongaRtf(80, QStringLiteral("Vaso")));
    const DocumentoLido doDocx = lerDocx(lerArquivo(QStringLiteral(VELMORA_TEST_DATA_DIR "/docx/tabela_longa_pandoc.docx")));
    const auto repetidas = [](const DocumentoLido &l) {
        const QList<QTextFrame *> quadros = l.doc->rootFrame()->childFrames();
        const auto *t = quadros.isEmpty() ? nullptr : qobject_cast<QTextTable *>(quadros.front());
        return t ? t->format().headerRowCount() : -1;
    };
    EXPECT_EQ(repetidas(doRtf), 1);
    EXPECT_EQ(repetidas(doDocx), 1);
    // A table without the mark repeats nothing.
    EXPECT_EQ(repetidas(lerRtf(tabelaLongaRtf(3))), 0);

    const QByteArray rtf = escreverRtf(doRtf);
    EXPECT_EQ(rtf.count("\\trhdr"), 1);
    EXPECT_LT(rtf.indexOf("\\trhdr"), rtf.indexOf("\\row"));
    const QByteArray docx = escreverDocx(doDocx);
    EXPECT_EQ(repetidas(lerRtf(rtf)), 1);
    EXPECT_EQ(repetidas(lerDocx(docx)), 1);
    EXPECT_EQ(repetidas(lerDocx(escreverDocx(doRtf))), 1);

    QTemporaryDir pasta;
    const QMap<QString, QString> pdfs = convertidosPeloLibreOffice(
        pasta.path(), {{QStringLiteral("do_rtf.docx"), escreverDocx(doRtf)}, {QStringLiteral("do_docx.docx"), docx}}, QStringLiteral("pdf"));
    for (const auto &[arquivo, repetida] :
         {std::pair{QStringLiteral("do_rtf.docx"), QStringLiteral("Vaso")}, std::pair{QStringLiteral("do_docx.docx"), QStringLiteral("Segmento")}}) {
        SCOPED_TRACE(arquivo.toStdString());
        const QList<QStringList> paginas = linhasDasPaginas(pdfs.value(arquivo));
        ASSERT_GE(paginas.size(), 2);
        for (qsizetype p = 1; p < paginas.size(); ++p) {
            ASSERT_FALSE(paginas[p].isEmpty());
            EXPECT_EQ(paginas[p].front(), repetida) << "página " << p + 1;
        }
    }
}

// A table inside a cell whose first row repeats on every page it goes on to: each page after the
// first begins with that row, and only with it; the text of the outer row's other cells, which
// lies beside the repeated row on the first page, is printed there alone, as LibreOffice prints it.
TEST(TabelasEntrePaginas, LinhaRepetidaDeTabelaNumaCelulaSemAsCelulasAoLado)
{
    if (!temAsFerramentas({"soffice", "pdftotext"}))
        return;
    QStringList rotulos;
    for (int n = 1; n <= 80; ++n)
        rotulos << rotuloDaLinha(n);
    const DocumentoLido l = lerRtf(tabelaAninhadaLongaRtf(80, QStringLiteral("Segmento")));
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("aninhada.pdf"));
    QString erro;
    ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(l.doc.get(), l.pagina, pdf, &erro)) << erro.toStdString();
    // LibreOffice's PDF of the DOCX the editor writes (it reads no repeated rows from RTF).
    QString mensagens;
    // clang-format off
    const QString doLibreOffice = convertidosPeloLibreOffice(pasta.path(), {{QStringLiteral("aninhada_gravada.docx"), escreverDocx(l)}},
                                                             QStringLiteral("pdf"), &mensagens)
                                      .value(QStringLiteral("aninhada_gravada.docx"));
    // clang-format on
    for (const QString &arquivo : {pdf, doLibreOffice}) {
        SCOPED_TRACE(arquivo.toStdString());
        const QList<QStringList> paginas = linhasDasPaginas(arquivo);
        ASSERT_GE(paginas.size(), 2) << mensagens.toStdString();
        for (const int p : paginasDosRotulos(paginas, rotulos))
            EXPECT_GE(p, 0);
        for (qsizetype p = 0; p < paginas.size(); ++p) {
            SCOPED_TRACE(p + 1);
            ASSERT_FALSE(paginas[p].isEmpty());
            EXPECT_EQ(paginas[p].count(QStringLiteral("Segmento")), 1);
            EXPECT_EQ(paginas[p].count(QStringLiteral("Medidas")), p == 0 ? 1 : 0) << paginas[p].join(u'|').toStdString();
            if (p > 0) {
                EXPECT_EQ(paginas[p].front(), QStringLiteral("Segmento"));
            }
        }
    }
}
