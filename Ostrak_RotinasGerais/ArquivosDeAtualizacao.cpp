#include "ArquivosDeAtualizacao.h"

#include "TextoArquivo.h"

#include <QRegularExpression>

namespace ArquivosDeAtualizacao {

QString ultimaLinha(const QString &texto)
{
    static const QRegularExpression fimDeLinha(QStringLiteral("\r\n|\n|\r"));
    QStringList linhas = texto.split(fimDeLinha);
    // A final line break ends the last line; it does not open another.
    if (linhas.size() > 1 && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas.last();
}

bool ultimaLinhaDoArquivo(const QString &caminho, QString *linha, QString *erro)
{
    QString texto;
    if (!TextoArquivo::ler(caminho, &texto, erro))
        return false;
    *linha = ultimaLinha(texto);
    return true;
}

} // namespace ArquivosDeAtualizacao
