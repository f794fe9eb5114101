#include "DicionarioCustomizado.h"

#include "Excecoes.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Arquivos.h"

#include <QFileInfo>

namespace DicionarioCustomizado {

QString caminho()
{
    return TextoArquivo::resolverSemCaixa(Descobre_Pasta_de_Configuracoes() + GetUserFromWindows() + QStringLiteral(".adu"));
}

bool Reseta_Dicionario_Customizado(QString *erro)
{
    const QString arquivo = caminho();
    if (!QFileInfo::exists(arquivo))
        return true;
    Alimenta_Log(QStringLiteral("Esvaziando o dicionário customizado ") + arquivo);
    try {
        const QString copia = Guarda_Copia_em_Pasta_Datada(arquivo, false);
        Alimenta_Log(QStringLiteral("Cópia do dicionário customizado guardada em ") + copia);
    } catch (const EVelmora &e) {
        if (erro)
            *erro = e.mensagem();
        return false;
    }
    return TextoArquivo::gravar(arquivo, QString(), erro);
}

} // namespace DicionarioCustomizado
