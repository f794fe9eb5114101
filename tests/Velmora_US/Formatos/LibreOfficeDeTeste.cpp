/*
 * Runs LibreOffice and pdftotext as outside programs and turns what they produce into values the
 * tests can compare. A typical path writes documents to a folder, converts them there, and reads
 * the resulting PDF back as lines or as words with their positions. Flat ODF output is read for
 * its table cells instead, and a generator supplies repeatable body text. Problems are reported as
 * test failures while the functions still return, so callers may receive empty or partial results.
 */
#include "EsperaDeTeste.h"
#include "LibreOfficeDeTeste.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>

// Writes all inputs to `pasta`, converts them in a single soffice run and maps each original name
// to the path of its output. The map stays empty if a step fails.
QMap<QString, QString> convertidosPeloLibreOffice(const QString &pasta, const QList<std::pair<QString, QByteArray>> &arquivos, const QString &formato,
                                                  QString *mensagens)
{
    QMap<QString, QString> r;
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        ADD_FAILURE() << "a instalação (tools/velmora.sh) não trouxe a ferramenta: soffice ausente: instale libreoffice-writer-nogui";
        return r;
    }
    // The profile lives in the test's own folder, so the run neither uses the user's settings nor
    // hands its work to a LibreOffice already open on the usual profile.
    const QDir dir(pasta);
    // clang-format off
    QStringList argumentos = {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir.filePath(QStringLiteral("perfil"))).toString(),
                              QStringLiteral("--headless"), QStringLiteral("--convert-to"), formato, QStringLiteral("--outdir"),
                              dir.filePath(QStringLiteral("saida"))};
    // clang-format on
    // LibreOffice names each output after its input's stem: two inputs of one stem ("a.rtf" and
    // "a.docx") would leave one output for both, so such inputs take their extension into the stem.
    const auto nomeNoDisco = [&arquivos](const QString &nome) {
        const QString radical = nome.section(u'.', 0, -2);
        const bool repetido =
            std::count_if(arquivos.cbegin(), arquivos.cend(), [&](const auto &a) { return a.first.section(u'.', 0, -2) == radical; }) > 1;
        // With "a.rtf" and "a.docx" the files become "a_rtf.rtf" and "a_docx.docx", so their
        // outputs have the stems "a_rtf" and "a_docx". A name whose stem is unique is kept.
        return repetido ? radical + u'_' + nome.section(u'.', -1) + u'.' + nome.section(u'.', -1) : nome;
    };
    for (const auto &[nome, bytes] : arquivos) {
        // The file closes at the end of each turn of the loop, so its bytes are written out before
        // soffice starts.
        QFile f(dir.filePath(nomeNoDisco(nome)));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
            ADD_FAILURE() << "não foi possível escrever " << f.fileName().toStdString();
            return r;
        }
        argumentos << f.fileName();
    }
    QProcess conversao;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("HOME"), pasta);
    conversao.setProcessEnvironment(ambiente);
    conversao.start(soffice, argumentos);
    if (const auto fim = terminou(conversao); !fim) {
        ADD_FAILURE() << fim.message();
        return r;
    }
    if (mensagens)
        *mensagens = QString::fromUtf8(conversao.readAllStandardError());
    // The extension is the part of `formato` before the colon: "pdf:writer_pdf_Export" gives
    // ".pdf". The paths are worked out from the names without checking that the files exist, so an
    // input that soffice could not convert shows only when its output is opened.
    for (const auto &[nome, bytes] : arquivos)
        r.insert(nome, dir.filePath(QStringLiteral("saida/") + nomeNoDisco(nome).section(u'.', 0, -2) + u'.' + formato.section(u':', 0, 0)));
    return r;
}

// Returns one entry for each table:table-cell element, in document order, with the text
// `descrever` made of its style's cell properties. Cells whose style is absent or has no such
// properties get what `descrever` gives for no attributes.
QStringList celulasNoOdf(const QByteArray &fodt, const std::function<QString(const QXmlStreamAttributes &)> &descrever)
{
    QXmlStreamReader x(fodt);
    QHash<QString, QString> estilos;
    QString estilo;
    QStringList celulas;
    // One pass is enough because ODF puts the automatic styles before the body. `estilo` remembers
    // the last style opened, since the cell properties are a child element that does not repeat
    // the name.
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = x.attributes();
        if (x.qualifiedName() == u"style:style")
            estilo = a.value(QLatin1String("style:name")).toString();
        else if (x.qualifiedName() == u"style:table-cell-properties")
            estilos.insert(estilo, descrever(a));
        else if (x.qualifiedName() == u"table:table-cell")
            celulas << estilos.value(a.value(QLatin1String("table:style-name")).toString(), descrever({}));
    }
    EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
    return celulas;
}

bool temAsFerramentas(std::initializer_list<const char *> programas)
{
    // Stops at the first missing program, so one failure is reported even if several are absent.
    for (const char *programa : programas)
        if (QStandardPaths::findExecutable(QLatin1String(programa)).isEmpty()) {
            ADD_FAILURE() << "a instalação (tools/velmora.sh) não trouxe a ferramenta: " << programa
                          << " ausente: instale libreoffice-writer-nogui e poppler-utils";
            return false;
        }
    return true;
}

QByteArray lerArquivo(const QString &caminho)
{
    QFile f(caminho);
    // A file that cannot be opened fails the test and gives empty bytes.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    return f.readAll();
}

QList<QStringList> linhasDasPaginas(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(terminou(p));
    QStringList paginas = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    // pdftotext ends every page with a form feed, so "A\fB\f" splits into three parts for two
    // pages. Only that one leftover is removed: a last page that is really blank still counts, as
    // an empty list.
    if (!paginas.isEmpty() && paginas.back().trimmed().isEmpty())
        paginas.removeLast();
    QList<QStringList> r;
    for (const QString &pagina : std::as_const(paginas)) {
        QStringList linhas;
        // Blank lines and indentation are dropped, so tests compare the text of lines and not
        // their spacing.
        for (const QString &l : pagina.split(u'\n'))
            if (!l.trimmed().isEmpty())
                linhas << l.trimmed();
        r << linhas;
    }
    return r;
}

bool PaginaDoPdf::tem(const QString &palavra) const
{
    // The whole word must match, including any punctuation pdftotext leaves attached to it.
    return std::any_of(palavras.cbegin(), palavras.cend(), [&](const auto &p) { return p.first == palavra; });
}

// Makes only the paragraphs of an ODF text body; the document around them has to define the styles
// "P1" and "Standard". The same arguments give the same text, because the generator is seeded with
// `semente` alone. Changing the word list or the order of the draws changes the text for every
// seed.
QString corpoDeLaudoGerado(quint32 semente, int paragrafos, bool medidas)
{
    static const QStringList palavras = QStringLiteral("fígado baço rim vesícula pâncreas aorta ecotextura homogênea contornos regulares "
                                                       "dimensões normais sem lesões focais parênquima espessura cortical preservada "
                                                       "relação corticomedular vias biliares dilatação cálculos líquido livre cavidade "
                                                       "abdominal alças intestinais distendidas bexiga repleta paredes finas conteúdo "
                                                       "anecoico próstata volume estimado medida longitudinal transversal")
                                            .split(u' ');
    QRandomGenerator aleatorio(semente);
    QString corpo = QStringLiteral("<text:p text:style-name=\"P1\">Ultrassonografia de abdome total</text:p>\n");
    for (int p = 0; p < paragrafos; ++p) {
        if (medidas) {
            // The upper bound is excluded, so measures run from 10 to 199.
            corpo += QStringLiteral("<text:p text:style-name=\"Standard\">Medida %1: %2 com %3 mm, sem lesões.</text:p>\n")
                         .arg(p + 1)
                         .arg(palavras[aleatorio.bounded(int(palavras.size()))])
                         .arg(aleatorio.bounded(10, 200));
            continue;
        }
        // Sentences have 29 to 58 words.
        const int n = aleatorio.bounded(29, 59);
        QStringList frase;
        for (int i = 0; i < n; ++i)
            frase << palavras[aleatorio.bounded(int(palavras.size()))];
        frase.front()[0] = frase.front()[0].toUpper();
        corpo += QStringLiteral("<text:p text:style-name=\"Standard\">%1.</text:p>\n").arg(frase.join(u' '));
    }
    return corpo;
}

QList<PaginaDoPdf> paginasComPalavras(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(terminou(p));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // One expression matches both pages and words, so a single scan meets them in file order and
    // each word belongs to the page opened last. Groups 1 and 2 are the page size, 3 to 6 the
    // word's corners and 7 its text.
    static const QRegularExpression elemento(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|"
                                                            "<word xMin=\"([\\d.-]+)\" yMin=\"([\\d.-]+)\" xMax=\"([\\d.-]+)\" "
                                                            "yMax=\"([\\d.-]+)\">([^<]*)</word>"));
    QList<PaginaDoPdf> r;
    for (auto it = elemento.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Group 1 is filled only by a page element; when it is empty the match is a word.
        if (!m.captured(1).isEmpty()) {
            r.append({QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), {}});
        } else if (!r.isEmpty()) {
            const QPointF a(m.captured(3).toDouble(), m.captured(4).toDouble()), b(m.captured(5).toDouble(), m.captured(6).toDouble());
            QString texto = m.captured(7);
            texto.replace(QLatin1String("&amp;"), QLatin1String("&"))
                .replace(QLatin1String("&lt;"), QLatin1String("<"))
                .replace(QLatin1String("&gt;"), QLatin1String(">"))
                .replace(QLatin1String("&quot;"), QLatin1String("\""));
            r.back().palavras.append({texto, QRectF(a, b)});
        }
    }
    return r;
}
