#include "DocxComum.h"

#include <QXmlStreamWriter>

namespace DocxComum {

void escreverEspacosDeNomes(QXmlStreamWriter &w)
{
    w.writeNamespace(QLatin1String(kNsW), QStringLiteral("w"));
    w.writeNamespace(QLatin1String(kNsR), QStringLiteral("r"));
    w.writeNamespace(QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"), QStringLiteral("wp"));
    w.writeNamespace(QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main"), QStringLiteral("a"));
    w.writeNamespace(QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture"), QStringLiteral("pic"));
}

QByteArray tiposDeConteudo(bool numeracao, const QList<ParteDoPacote> &outras)
{
    QByteArray r =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Default Extension=\"png\" ContentType=\"image/png\"/>"
        "<Default Extension=\"jpeg\" ContentType=\"image/jpeg\"/>"
        "<Override PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
        "<Override PartName=\"/word/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
        "<Override PartName=\"/word/settings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml\"/>";
    if (numeracao)
        r +=
            "<Override PartName=\"/word/numbering.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml\"/>";
    for (const ParteDoPacote &p : outras) {
        const bool cabecalho = p.nome.startsWith(QLatin1String("word/header"));
        if (cabecalho || p.nome.startsWith(QLatin1String("word/footer")))
            r += "<Override PartName=\"/" + p.nome.toUtf8() + "\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml."
                + (cabecalho ? "header" : "footer") + "+xml\"/>";
    }
    r += "</Types>";
    return r;
}

QByteArray relacoesDoPacote()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rId1\" Type=\""
        + QByteArray(kRelDocumento)
        + "\" Target=\"word/document.xml\"/>"
          "</Relationships>";
}

QString formatoDeNumeracao(QTextListFormat::Style estilo)
{
    switch (estilo) {
    case QTextListFormat::ListDecimal:
        return QStringLiteral("decimal");
    case QTextListFormat::ListLowerAlpha:
        return QStringLiteral("lowerLetter");
    case QTextListFormat::ListUpperAlpha:
        return QStringLiteral("upperLetter");
    case QTextListFormat::ListLowerRoman:
        return QStringLiteral("lowerRoman");
    case QTextListFormat::ListUpperRoman:
        return QStringLiteral("upperRoman");
    default:
        return QStringLiteral("bullet");
    }
}

QTextListFormat::Style estiloDeNumeracao(const QString &formato)
{
    if (formato == QLatin1String("bullet"))
        return QTextListFormat::ListDisc;
    if (formato == QLatin1String("lowerLetter"))
        return QTextListFormat::ListLowerAlpha;
    if (formato == QLatin1String("upperLetter"))
        return QTextListFormat::ListUpperAlpha;
    if (formato == QLatin1String("lowerRoman"))
        return QTextListFormat::ListLowerRoman;
    if (formato == QLatin1String("upperRoman"))
        return QTextListFormat::ListUpperRoman;
    if (formato == QLatin1String("none"))
        return QTextListFormat::ListStyleUndefined;
    return QTextListFormat::ListDecimal;
}

} // namespace DocxComum
