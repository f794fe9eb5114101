#include "LeituraDeLaudos.h"

#include "DocxReader.h"
#include "Ostrak_RotinasGerais.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "TextoArquivo.h"
#include "WPRichText.h"

#include <QFileInfo>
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
        // A plain text file ("Todos os arquivos") opens as its text, one paragraph a line; a file
        // named as RTF or DOCX that is neither is damaged, and anything with NUL bytes is no text.
        const QString sufixo = QFileInfo(arquivo).suffix().toLower();
        if (sufixo == QLatin1String("rtf") || sufixo == QLatin1String("docx") || bytes.contains('\0')) {
            if (erro)
                *erro = QStringLiteral("o arquivo não é um documento RTF nem DOCX");
            return false;
        }
        QTextDocument lido;
        QString texto = TextoArquivo::decodificar(bytes);
        texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (texto.endsWith(QLatin1Char('\n')))
            texto.chop(1);
        lido.setPlainText(texto);
        editor->carregarRtf(QString::fromLatin1(RtfWriter().escrever(&lido)));
        return true;
    }
    if (!editor->carregarRtf(RtfReader::decodificar(bytes), &motivo))
        Alimenta_Log(QStringLiteral("RTF ") + arquivo + QStringLiteral(": ") + motivo);
    return true;
}
