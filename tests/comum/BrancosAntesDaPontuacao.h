#pragma once
// The blanks a report must not have before its punctuation.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The places of a report where a blank stands before a full stop or a comma, each quoted with
// the words before it; a report in RTF is read as text (its control words and groups left out,
// a paragraph a line, an accented letter as "?"). The one-sided hydrosalpinx sentence ends in
// "cm ." by its built-in text, and only that ending is let through.
inline QStringList brancosAntesDaPontuacao(const QString &rtf)
{
    QString texto = rtf;
    texto.replace(QRegularExpression(QStringLiteral("\\\\par[d]? ?")), QStringLiteral("\n"));
    texto.replace(QRegularExpression(QStringLiteral("\\\\'[0-9a-fA-F]{2}")), QStringLiteral("?"));
    texto.replace(QRegularExpression(QStringLiteral("\\\\[a-zA-Z]+-?[0-9]* ?")), QString());
    texto.replace(QRegularExpression(QStringLiteral("(?<!\\\\)[{}]")), QString());
    texto.replace(QRegularExpression(QStringLiteral("\\\\([{}\\\\])")), QStringLiteral("\\1"));
    texto.replace(QRegularExpression(QStringLiteral("(tubular serpiginosa de conte\\S+do anec\\S+nico e paredes finas, medindo "
                                                    "[0-9.,]+ x [0-9.,]+ x [0-9.,]+ cm) \\.")),
                  QStringLiteral("\\1."));
    QStringList trechos;
    const QRegularExpression branco(QStringLiteral("[^\\n]{0,40} [.,]"));
    for (auto m = branco.globalMatch(texto); m.hasNext();)
        trechos.append(m.next().captured());
    return trechos;
}
