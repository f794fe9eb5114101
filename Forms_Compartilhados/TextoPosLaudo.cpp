/*
 * Loads and saves exam report texts as RTF files through a replaceable reader and writer kept in
 * two namespace-wide variables. Loading depends on an installed reader and fails without one,
 * while saving falls back to a small built-in RTF generator. That generator walks the document
 * block by block and keeps only alignment, bold, italic and underline, so other formatting is lost
 * on that path.
 */
#include "TextoPosLaudo.h"

#include "Ostrak_RotinasGerais.h"
#include "TextoArquivo.h"

#include <QFileInfo>
#include <QTextBlock>
#include <QTextDocument>

namespace TextoPosLaudo {

namespace {

Leitor g_leitor;
Escritor g_escritor;

QString escapar(const QString &texto)
{
    QString r;
    for (const QChar c : texto) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
            r += QLatin1Char('\\') + c;
        else if (u == 0x2029 || u == 0x2028)
            r += QStringLiteral("\\line ");
        else if (u == '\t')
            r += QStringLiteral("\\tab ");
        else if (u < 0x80)
            r += c;
        else
            r += QStringLiteral("\\u%1?").arg(qint16(u));
    }
    return r;
}

} // namespace

void instalar(Leitor leitor, Escritor escritor)
{
    g_leitor = std::move(leitor);
    g_escritor = std::move(escritor);
}

bool temLeitorCompleto()
{
    return bool(g_leitor);
}

QString caminho(const QString &codigoDoExame)
{
    return TextoArquivo::resolverSemCaixa(Descobre_Pasta_de_Configuracoes() + codigoDoExame + QStringLiteral(".PLD"));
}

bool carregar(const QString &arquivo, QTextDocument *documento, QString *erro)
{
    if (!QFileInfo::exists(arquivo)) {
        if (erro)
            *erro = QStringLiteral("Arquivo não encontrado: ") + arquivo;
        return false;
    }
    // Existence is checked first, so a missing file is reported as such even when no reader is
    // installed.
    if (g_leitor)
        return g_leitor(arquivo, documento, erro);
    if (erro)
        *erro = QStringLiteral("Leitor de RTF indisponível para ") + arquivo;
    return false;
}

bool gravar(const QString &arquivo, const QTextDocument &documento, QString *erro)
{
    // An installed writer's result is final; its failure does not trigger the built-in generator.
    if (g_escritor)
        return g_escritor(arquivo, documento, erro);
    QString e;
    if (!TextoArquivo::gravar(arquivo, rtfSimples(documento), &e)) {
        if (erro)
            *erro = e;
        return false;
    }
    return true;
}

QString rtfSimples(const QTextDocument &documento)
{
    QString r = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil Arial;}}\\viewkind4\\uc1");
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        r += QStringLiteral("\\pard");
        const Qt::Alignment a = b.blockFormat().alignment();
        if (a & Qt::AlignHCenter)
            r += QStringLiteral("\\qc");
        else if (a & Qt::AlignRight)
            r += QStringLiteral("\\qr");
        else if (a & Qt::AlignJustify)
            r += QStringLiteral("\\qj");
        // This space ends the last control word; without it, the paragraph's first letters would
        // be read as part of that word.
        r += QLatin1Char(' ');
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat cf = f.charFormat();
            QString abre, fecha;
            if (cf.fontWeight() >= QFont::Bold) {
                abre += QStringLiteral("\\b");
                fecha += QStringLiteral("\\b0");
            }
            if (cf.fontItalic()) {
                abre += QStringLiteral("\\i");
                fecha += QStringLiteral("\\i0");
            }
            if (cf.fontUnderline()) {
                abre += QStringLiteral("\\ul");
                fecha += QStringLiteral("\\ulnone");
            }
            // The space after the closing words is a delimiter that RTF readers swallow, so it
            // adds no visible gap between fragments.
            r += abre.isEmpty() ? escapar(f.text()) : abre + QLatin1Char(' ') + escapar(f.text()) + fecha + QLatin1Char(' ');
        }
        r += QStringLiteral("\\par\r\n");
    }
    r += QStringLiteral("}");
    return r;
}

} // namespace TextoPosLaudo
