#include "LeituraDeLaudos.h"

#include "DocxReader.h"
#include "EntradasPorCaminho.h"
#include "LimitesDeLeitura.h"
#include "Ostrak_RotinasGerais.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "TextoArquivo.h"
#include "WPRichText.h"

#include <QFileInfo>
#include <QTextDocument>

namespace {

bool falhar(QString *erro, const QString &motivo)
{
    if (erro)
        *erro = motivo;
    return false;
}

// The first kParagrafos lines of a plain text, and how many were left out.
QString linhasDentroDoLimite(const QString &texto, OmissoesDaLeitura &omissoes)
{
    qsizetype fim = -1;
    for (qint64 n = 0; n < LimitesDeLeitura::kParagrafos; ++n) {
        fim = texto.indexOf(u'\n', fim + 1);
        if (fim < 0)
            return texto;
    }
    omissoes.paragrafos = texto.count(u'\n', Qt::CaseSensitive) - LimitesDeLeitura::kParagrafos + 1;
    return texto.left(fim);
}

} // namespace

bool Le_Arquivo_de_Laudo(const QString &arquivo, TWPRichText *editor, QString *erro, QString *aviso)
{
    if (aviso)
        aviso->clear();
    // The letterhead of the configuration folder comes here too: looked at through its folder.
    struct stat estado = {};
    if (TextoArquivo::tipoDoDestinoDe(arquivo, &estado) != TextoArquivo::TipoDeEntrada::Nenhuma && estado.st_size > kMaxBytesDoLaudo)
        return falhar(erro,
                      QStringLiteral("o arquivo tem %1 MB; o editor abre documentos de até %2 MB")
                          .arg(qint64(estado.st_size) / (1024 * 1024))
                          .arg(kMaxBytesDoLaudo / (1024 * 1024)));
    QString motivo;
    QByteArray bytes;
    if (!TextoArquivo::lerBytes(arquivo, &bytes, &motivo))
        return falhar(erro, motivo);
    if (bytes.size() > kMaxBytesDoLaudo)
        return falhar(erro, QStringLiteral("o arquivo passa de %1 MB").arg(kMaxBytesDoLaudo / (1024 * 1024)));

    OmissoesDaLeitura omissoes;
    if (DocxReader::canRead(bytes.left(4))) {
        // Straight into the editor's document; a package that cannot be read changes nothing.
        QStringList notas;
        if (!editor->carregarDocx(bytes, &motivo, &notas, &omissoes))
            return falhar(erro, motivo);
        for (const QString &nota : std::as_const(notas))
            Alimenta_Log(QStringLiteral("DOCX ") + arquivo + QStringLiteral(": ") + nota);
    } else if (!RtfReader::canRead(bytes.left(64))) {
        // A plain text file ("Todos os arquivos") opens as its text, one paragraph a line; a file
        // named as RTF or DOCX that is neither is damaged, and anything with NUL bytes is no text.
        const QString sufixo = QFileInfo(arquivo).suffix().toLower();
        if (sufixo == QLatin1String("rtf") || sufixo == QLatin1String("docx") || bytes.contains('\0'))
            return falhar(erro, QStringLiteral("o arquivo não é um documento RTF nem DOCX"));
        QTextDocument lido;
        QString texto = TextoArquivo::decodificar(bytes);
        bytes.clear();
        texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (texto.endsWith(QLatin1Char('\n')))
            texto.chop(1);
        lido.setPlainText(linhasDentroDoLimite(texto, omissoes));
        editor->carregarRtf(QString::fromLatin1(RtfWriter().escrever(&lido)));
    } else if (!editor->carregarRtf(RtfReader::decodificar(bytes), &motivo, &omissoes)) {
        Alimenta_Log(QStringLiteral("RTF ") + arquivo + QStringLiteral(": ") + motivo);
    }
    if (!omissoes.vazia()) {
        const QString texto = omissoes.mensagem();
        Alimenta_Log(QStringLiteral("Documento aberto sem parte do conteúdo ") + arquivo + QStringLiteral(": ") + texto);
        if (aviso)
            *aviso = texto;
    }
    return true;
}
