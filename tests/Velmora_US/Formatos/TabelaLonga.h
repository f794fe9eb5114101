#pragma once
// A table longer than a page, for the tests of the pages of the format tests and of the editor.

#include <QByteArray>
#include <QString>

// A borderless table of `linhas` rows "linha N" / "valor N" in Liberation Serif on A4 with margins
// of 2.5 cm, as a word processor's RTF gives it (LibreOffice lays 80 rows out on two pages); its
// first row is `cabecalho` / "Valor", marked to repeat on every page, when given.
inline QByteArray tabelaLongaRtf(int linhas, const QString &cabecalho = QString())
{
    QString r = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Liberation Serif;}}"
                               "\\paperw11906\\paperh16838\\margl1417\\margr1417\\margt1417\\margb1417\r\n");
    if (!cabecalho.isEmpty())
        r += QStringLiteral("\\trowd\\trhdr\\cellx3000\\cellx6000\\pard\\intbl %1\\cell\\pard\\intbl Valor\\cell\\row\r\n").arg(cabecalho);
    for (int n = 1; n <= linhas; ++n)
        r += QStringLiteral("\\trowd\\cellx3000\\cellx6000\\pard\\intbl linha %1\\cell\\pard\\intbl valor %1\\cell\\row\r\n").arg(n);
    return (r + QStringLiteral("\\pard\\par}")).toLatin1();
}

// The same `linhas` rows as a table inside the second cell of a table of one row, as LibreOffice
// and Word write a table inside a cell ("\itap2", "\nestcell", "\nestrow"): the outer row is
// taller than a page. The inner table's first row is `cabecalho` / "Valor", marked to repeat on
// every page, when given.
inline QByteArray tabelaAninhadaLongaRtf(int linhas, const QString &cabecalho = QString())
{
    QString r = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Liberation Serif;}}"
                               "\\paperw11906\\paperh16838\\margl1417\\margr1417\\margt1417\\margb1417\r\n"
                               "\\trowd\\cellx2000\\cellx9000\\pard\\intbl Medidas\\cell\r\n");
    if (!cabecalho.isEmpty())
        r += QStringLiteral("\\pard\\intbl\\itap2 %1\\nestcell\\pard\\intbl\\itap2 Valor\\nestcell"
                            "{\\*\\nesttableprops\\trowd\\trhdr\\cellx3000\\cellx6000\\nestrow}{\\nonesttables\\par}\r\n")
                 .arg(cabecalho);
    for (int n = 1; n <= linhas; ++n)
        r += QStringLiteral("\\pard\\intbl\\itap2 linha %1\\nestcell\\pard\\intbl\\itap2 valor %1\\nestcell"
                            "{\\*\\nesttableprops\\trowd\\cellx3000\\cellx6000\\nestrow}{\\nonesttables\\par}\r\n")
                 .arg(n);
    return (r + QStringLiteral("\\pard\\intbl\\cell\\row\r\n\\pard\\par}")).toLatin1();
}
