/*
 * Works out where updates come from, reads the newest version number and brings the matching
 * installer into the local folder. A check calls localDeAtualizacao first, then
 * obterVersaoMaisNova, and passes the version found to baixarInstalador. State is kept only in the
 * files of that folder: an installer left by an earlier run is recognised by its own file version
 * and spares the transfer. Failures come back as enum values, and the caller decides what to tell
 * the user.
 */
#include "AtualizacaoDoAplicativo.h"

#include "ArquivosDeAtualizacao.h"
#include "EntradasPorCaminho.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Downloads.h"
#include "Ostrak_RotinasGerais_Versao.h"
#include "PastaAberta.h"

#include <QFile>
#include <QRegularExpression>

namespace AtualizacaoDoAplicativo {

namespace {

// Deletes a file of the configuration folder whatever the case of its name; false when one was
// there and could not be deleted.
bool apagar(const QString &caminho)
{
    const QString existente = TextoArquivo::resolverSemCaixa(caminho);
    // Nothing there counts as success: the caller only needs the name to be free.
    if (TextoArquivo::tipoDe(existente) == TextoArquivo::TipoDeEntrada::Nenhuma)
        return true;
    QString erro;
    if (TextoArquivo::remover(existente, &erro))
        return true;
    Alimenta_Log(QStringLiteral("Erro: ") + erro);
    return false;
}

} // namespace

QString siteDoFabricante()
{
    return QStringLiteral("https://www.ostrak.com.br/downloads/");
}

QString localDeAtualizacao(const QString &servidorAtualizacoes)
{
    if (servidorAtualizacoes.isEmpty())
        return siteDoFabricante();
    if (servidorAtualizacoes.endsWith(QLatin1Char('/')))
        return servidorAtualizacoes;
    return servidorAtualizacoes + QLatin1Char('/');
}

Versao obterVersaoMaisNova(const QString &local, const QString &pasta, const QString &nomeDoTexto, QString *versao)
{
    const QString arquivo = pasta + nomeDoTexto;
    // An old copy must not pass for the new answer. The result is not used; a failed deletion is
    // only logged.
    apagar(arquivo);
    if (!Faz_Download(local + nomeDoTexto, arquivo, true, false, false, QString(), ArquivosDeAtualizacao::kLimiteDoTextoDeVersao))
        return Versao::FalhaRemota;
    // The transfer reported success, so a file that is absent here is a local problem, not one of
    // the server.
    if (!TextoArquivo::existe(arquivo))
        return Versao::FalhaLocal;
    QString erro;
    if (!ArquivosDeAtualizacao::ultimaLinhaDoArquivo(arquivo, versao, &erro)) {
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
        return Versao::FalhaLocal;
    }
    return Versao::Obtida;
}

Instalador baixarInstalador(const QString &local, const QString &pasta, const QString &nomeBase, const QString &ultimaVersao,
                            QString *versaoDoInstalador, const std::function<void()> &aoBaixarOInstalador)
{
    const QString nome = ArquivosDeAtualizacao::instalador(nomeBase);
    const QString nomeDaSoma = ArquivosDeAtualizacao::somaDoInstalador(nomeBase);
    const QString instalador = pasta + nome;
    const QString soma = pasta + nomeDaSoma;

    // Finds the installer even when its name on disk differs in letter case from the one built
    // above.
    const QString existente = TextoArquivo::resolverSemCaixa(instalador);
    if (TextoArquivo::existe(existente)) {
        const QString versao = Sto_GetFmtFileVersion(existente, QStringLiteral("%d.%d.%d.%d"));
        // Filled before the comparison, so the caller also learns the version of an installer
        // about to be replaced. With no installer on disk it is left untouched.
        if (versaoDoInstalador)
            *versaoDoInstalador = versao;
        // The comparison gives 0 for equal versions; an older or a newer installer is replaced
        // alike.
        if (Compara_Numeros_de_Versao(versao, ultimaVersao) == 0) {
            Alimenta_Log(QStringLiteral("Download já foi efetuado previamente"));
            return Instalador::JaBaixado;
        }
        Alimenta_Log(QStringLiteral("Download NÃO foi efetuado previamente, iniciando download..."));
        // The installer of another version goes first: it must never meet the new checksum file.
        if (!apagar(existente)) {
            Alimenta_Log(QStringLiteral("Falha no download do instalador novo"));
            return Instalador::Falhou;
        }
    }

    QString somaEsperada, erro;
    apagar(soma); // also one spelled in other letter case
    // The checksum comes before the installer because its value is needed to check that transfer.
    // If it cannot be fetched, the large download is never started.
    if (!Faz_Download(local + nomeDaSoma, soma, true, false, false, QString(), ArquivosDeAtualizacao::kLimiteDaSoma)) {
        Alimenta_Log(QStringLiteral("Falha no download do instalador novo"));
        return Instalador::Falhou;
    }
    // Exactly 32 digits with capital letters: a sum written in lower case is refused. Being
    // static, the pattern is built once.
    static const QRegularExpression md5Valido(QStringLiteral("^[0-9A-F]{32}$"));
    if (!ArquivosDeAtualizacao::ultimaLinhaDoArquivo(soma, &somaEsperada, &erro) || !md5Valido.match(somaEsperada).hasMatch()) {
        // An empty erro means the file was read but its last line is no valid sum, so the message
        // is made here; otherwise the reading error is logged.
        Alimenta_Log(QStringLiteral("Erro: ")
                     + (erro.isEmpty() ? nomeDaSoma + QStringLiteral(" não termina numa soma MD5 de 32 dígitos hexadecimais maiúsculos") : erro));
        Alimenta_Log(QStringLiteral("Falha no download do instalador novo"));
        return Instalador::Falhou;
    }
    // Called after the checksum is accepted, so a caller that follows progress from here sees the
    // installer's bytes and not those of the small file.
    if (aoBaixarOInstalador)
        aoBaixarOInstalador();
    // The expected sum goes along with the request, so a file that does not match it counts as a
    // failed download.
    if (!Faz_Download(local + nome, instalador, true, false, false, somaEsperada, ArquivosDeAtualizacao::kLimiteDoInstalador)) {
        Alimenta_Log(QStringLiteral("Falha no download do instalador novo"));
        return Instalador::Falhou;
    }
    Alimenta_Log(QStringLiteral("Download do instalador novo bem sucedido"));
    return Instalador::Baixado;
}

} // namespace AtualizacaoDoAplicativo
