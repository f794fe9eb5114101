// The text layer of an exported PDF: every word of a report in the editor's default font can be
// found and copied, also those where the font forms ligatures ("ti", "fi", "ft", "tt").

#include "EsperaDeTeste.h"
#include "ImpressaoDePaginas.h"
#include "ModeloDePagina.h"
#include "RtfReader.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

QString textoDoPdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(terminou(p));
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

} // namespace

TEST(PdfTexto, CadaPalavraPodeSerProcurada)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_FAIL() << "a instalação (tools/velmora.sh) não trouxe a ferramenta: sem pdftotext para ler o PDF";
    const QString palavras = QStringLiteral("Tireoide tópica, fígado e baço sem alterações; fluxo efetivo afilado, artéria "
                                            "tibial, fístula, difuso, efeito, ficou, atitude, aflito, suficiente, estreitamento.");
    // The editor's default font as read, and with runs that set their letter spacing to none.
    const QString rtf = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Calibri;}}\\f0\\fs22 %1\\par\\b %1\\b0\\par}").arg(palavras);
    // The header carries words of its own, drawn apart from the body.
    ModeloDePagina pagina;
    pagina.cabecalho = QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Calibri;}}\\f0 Clínica de diagnóstico efetivo\\par}");
    for (const bool espacoZero : {false, true}) {
        SCOPED_TRACE(espacoZero ? "espaçamento zero" : "fonte padrão");
        QTextDocument doc;
        RtfReader leitor;
        ASSERT_TRUE(leitor.ler(rtf, &doc));
        if (espacoZero) {
            QTextCharFormat zero;
            zero.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            zero.setFontLetterSpacing(0);
            QTextCursor c(&doc);
            c.select(QTextCursor::Document);
            c.mergeCharFormat(zero);
        }
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("laudo.pdf"));
        QString erro;
        ASSERT_TRUE(ImpressaoDePaginas::gravarPdf(&doc, pagina, pdf, &erro)) << erro.toStdString();
        const QString texto = textoDoPdf(pdf);
        EXPECT_TRUE(texto.contains(QStringLiteral("Clínica de diagnóstico efetivo"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(palavras)) << texto.toStdString();
        // The document in the editor keeps its own formats.
        EXPECT_EQ(doc.defaultFont().letterSpacing(), 0);
    }
}
