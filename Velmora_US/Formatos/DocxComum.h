#pragma once
// What the DOCX reader and writer share: the namespaces and relationship types of the package,
// the package's fixed parts, and the numbering formats of lists.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTextListFormat>

class QXmlStreamWriter;

namespace DocxComum {

inline constexpr char kNsW[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr char kNsR[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr char kRelDocumento[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
inline constexpr char kRelEstilos[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
inline constexpr char kRelAjustes[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings";
inline constexpr char kRelNumeracao[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering";
inline constexpr char kRelImagem[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
inline constexpr char kRelLink[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink";
inline constexpr char kRelCabecalho[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/header";
inline constexpr char kRelRodape[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer";

// English Metric Units in a document pixel (1/96 inch).
inline constexpr double kEmuPorPixel = 9525.0;

struct ParteDoPacote {
    QString nome;
    QByteArray dados;
};

// The namespace declarations of a part's root element.
void escreverEspacosDeNomes(QXmlStreamWriter &w);
QByteArray tiposDeConteudo(bool numeracao, const QList<ParteDoPacote> &outras);
QByteArray relacoesDoPacote();

// "bullet", "decimal", "lowerLetter"... for a list style, and back ("none", no number at all, is
// ListStyleUndefined).
QString formatoDeNumeracao(QTextListFormat::Style estilo);
QTextListFormat::Style estiloDeNumeracao(const QString &formato);

} // namespace DocxComum
