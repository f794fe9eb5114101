/*
 * Loads a report file into the editor, choosing the format by its first bytes and not its
 * extension. A DOCX is converted to RTF, so both formats enter through carregarRtf; anything else
 * is refused. False means the editor was not touched.
 */
#include "LeituraDeLaudos.h"

#include "DocxReader.h"
#include "Ostrak_RotinasGerais.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "TextoArquivo.h"
#include "WPRichText.h"

#include <QTextDocument>

bool Le_Arquivo_de_Laudo(const QString &arquivo, TWPRichText *editor, QString *erro)
{
    QString motivo;
    QByteArray bytes;
    if (!TextoArquivo::lerBytes(arquivo, &bytes, &motivo)) {
        if (erro)
            *erro = motivo;
        return false;
    }
    if (DocxReader::canRead(bytes.left(4))) {
        // Read into a document of its own first: a file that cannot be read changes nothing.
        QTextDocument lido;
        DocxReader leitor;
        if (!leitor.ler(bytes, &lido)) {
            if (erro)
                *erro = leitor.errorString();
            return false;
        }
        for (const QString &nota : leitor.notas())
            Alimenta_Log(QStringLiteral("DOCX ") + arquivo + QStringLiteral(": ") + nota);
        RtfWriter w;
        editor->carregarRtf(QString::fromLatin1(w.escrever(&lido, leitor.pagina())));
        return true;
    }
    if (!RtfReader::canRead(bytes.left(64))) {
        if (erro)
            *erro = QStringLiteral("o arquivo não é um documento RTF nem DOCX");
        return false;
    }
    // A failure here is logged but still returns true, and erro stays unset: the caller goes on
    // with whatever the editor took in.
    if (!editor->carregarRtf(RtfReader::decodificar(bytes), &motivo))
        Alimenta_Log(QStringLiteral("RTF ") + arquivo + QStringLiteral(": ") + motivo);
    return true;
}
