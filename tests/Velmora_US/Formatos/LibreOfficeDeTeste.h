#pragma once
// LibreOffice as the format tests run it, to read what the editor writes as its users' word
// processor does.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QXmlStreamAttributes>

#include <functional>
#include <initializer_list>
#include <utility>

// Each file written into `pasta` and all of them converted in one run to `formato` ("fodt", "pdf",
// "docx", or with its filter: "txt:Text (encoded):UTF8") into `pasta`/saida, with a LibreOffice profile of their own in `pasta`. Returns the
// converted files' paths by the names given (a path whose file is missing where LibreOffice made
// none; its messages in `*mensagens`). No soffice, a file that cannot be written or a run that
// does not end fails the test.
QMap<QString, QString> convertidosPeloLibreOffice(const QString &pasta, const QList<std::pair<QString, QByteArray>> &arquivos, const QString &formato,
                                                  QString *mensagens = nullptr);

// The table cells of a flat ODF document (LibreOffice's "fodt"), in document order, each as
// `descrever` tells the table-cell-properties of its automatic style (no attributes for a cell
// whose style has none).
QStringList celulasNoOdf(const QByteArray &fodt, const std::function<QString(const QXmlStreamAttributes &)> &descrever);

// Whether each of `programas` (soffice, pdftotext, pdfinfo) is installed; a missing one fails the
// test, naming the packages that bring it.
bool temAsFerramentas(std::initializer_list<const char *> programas);

// The bytes of a file the test reads; a file that cannot be opened fails the test.
QByteArray lerArquivo(const QString &caminho);

// The lines of text of each page of a PDF, as pdftotext reads them (a table's cells each on a line
// of their own), blank lines left out.
QList<QStringList> linhasDasPaginas(const QString &pdf);

// A page of a PDF as `pdftotext -bbox` reads it: its size and each word with its box, in points.
struct PaginaDoPdf {
    QSizeF tamanho;
    QList<std::pair<QString, QRectF>> palavras;
    bool tem(const QString &palavra) const;
};
QList<PaginaDoPdf> paginasComPalavras(const QString &pdf);

// The body of a generated report for LibreOffice to lay out (ODF paragraphs): a title in style
// "P1" and `paragrafos` paragraphs in "Standard" drawn with `semente`, of 29 to 58 words of a
// report's vocabulary each, or with `medidas`, of one line each (a measurement a line).
QString corpoDeLaudoGerado(quint32 semente, int paragrafos, bool medidas = false);
