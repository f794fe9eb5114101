/*
 * Locates, loads and produces an exam's closing text, passing errors back as text rather than
 * showing them.
 */
#include "TextoPosLaudo.h"

#include "EntradasPorCaminho.h"
#include "ModeloDePagina.h"
#include "Ostrak_RotinasGerais.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "TextoArquivo.h"

#include <QFile>
#include <QTextDocument>

namespace TextoPosLaudo {

QString caminho(const QString &codigoDoExame)
{
    // The code is appended directly, so the folder must already end in a separator; "OBSTE" gives
    // a path ending in "OBSTE.PLD".
    return TextoArquivo::resolverSemCaixa(Descobre_Pasta_de_Configuracoes() + codigoDoExame + QStringLiteral(".PLD"));
}

bool carregar(const QString &arquivo, QTextDocument *documento, QString *erro)
{
    QByteArray bytes;
    if (!TextoArquivo::lerBytes(arquivo, &bytes, erro))
        return false;
    RtfReader leitor;
    // When canRead refuses the bytes, ler is not called and the document stays as it was.
    if (!RtfReader::canRead(bytes) || !leitor.ler(bytes, documento)) {
        if (erro)
            *erro = arquivo + QStringLiteral(": ") + (leitor.errorString().isEmpty() ? QStringLiteral("não é um arquivo RTF") : leitor.errorString());
        return false;
    }
    return true;
}

QByteArray rtf(const QTextDocument &documento)
{
    RtfWriter escritor;
    return escritor.escrever(&documento, ModeloDePagina());
}

} // namespace TextoPosLaudo
