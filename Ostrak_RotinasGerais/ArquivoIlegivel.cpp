#include "ArquivoIlegivel.h"

#include "DireitosDoGrupo.h"
#include "EntradasPorCaminho.h"
#include "Ostrak_RotinasGerais.h"
#include "PastaAberta.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TextoArquivo {

QString motivoSimples(const QString &caminho, qint64 limite, int erroDaLeitura)
{
    // Not the file's fault: the process may hold no more files open (or the system no more at all).
    if (erroDaLeitura == EMFILE || erroDaLeitura == ENFILE || erroDaLeitura == ENOMEM)
        return QStringLiteral("não pôde ser aberto agora: o sistema não deixou o Velmora abrir mais arquivos ao mesmo tempo (%1); o "
                              "arquivo em si está como estava")
            .arg(textoDoErrno(erroDaLeitura));
    const Lugar lugar = lugarDe(caminho);
    if (!lugar.valido()) {
        if (errno == EACCES) {
            struct stat pasta = {};
            const bool daPasta = ::stat(QFile::encodeName(QFileInfo(caminho).absolutePath()).constData(), &pasta) == 0;
            return QStringLiteral("está protegido: a conta \"%1\" não tem permissão para abrir a pasta dele. %2 ou o administrador do "
                                  "computador pode liberar o acesso")
                .arg(nomeDaConta(::geteuid()),
                     daPasta ? QStringLiteral("A conta \"%1\", dona da pasta,").arg(nomeDaConta(pasta.st_uid)) : QStringLiteral("O dono da pasta"));
        }
        return QStringLiteral("ele não foi encontrado");
    }
    struct stat st = {};
    const TipoDeEntrada tipo = lugar.pasta.tipo(lugar.nome, &st);
    if (tipo == TipoDeEntrada::Nenhuma)
        return errno == EACCES
            ? QStringLiteral("está protegido: a conta \"%1\" não tem permissão para abrir a pasta dele").arg(nomeDaConta(::geteuid()))
            : QStringLiteral("ele não foi encontrado");
    if (tipo == TipoDeEntrada::Link)
        return QStringLiteral("não é um arquivo: no lugar dele há um link simbólico, que por segurança não é seguido");
    if (tipo == TipoDeEntrada::Pasta)
        return QStringLiteral("não é um arquivo: no lugar dele há uma pasta");
    if (tipo != TipoDeEntrada::Arquivo)
        return QStringLiteral("não é um arquivo: no lugar dele há um arquivo especial do sistema");
    if (::faccessat(lugar.pasta.fd(), QFile::encodeName(lugar.nome).constData(), R_OK, 0) != 0 && errno == EACCES)
        return QStringLiteral("está protegido: a conta \"%1\" não tem permissão para lê-lo. A conta \"%2\", dona do arquivo, ou o "
                              "administrador do computador pode liberar a leitura para o grupo \"%3\"")
            .arg(nomeDaConta(::geteuid()), nomeDaConta(st.st_uid), nomeDoGrupo(st.st_gid));
    if (limite >= 0 && st.st_size > limite) {
        const qint64 mb = limite / (1024 * 1024);
        const QString tamanho = mb > 0 ? QStringLiteral("%1 MB").arg(mb) : QStringLiteral("%1 KB").arg(qMax<qint64>(1, limite / 1024));
        return QStringLiteral("é grande demais: tem mais de %1, mais do que um arquivo deste tipo pode ter").arg(tamanho);
    }
    return QStringLiteral("o conteúdo está danificado ou não pôde ser lido");
}

void ArquivoIlegivel::anotar(const QString &caminho, const QString &motivo)
{
    // A symbolic link is kept only when it leads to a file (which it stands for); a link that
    // leads nowhere, or to something that is no file, stays where it is, and the write refuses it.
    const Lugar lugar = lugarDe(caminho);
    const TipoDeEntrada tipo = lugar.valido() ? lugar.pasta.tipo(lugar.nome) : TipoDeEntrada::Nenhuma;
    struct stat alvo = {};
    if (tipo == TipoDeEntrada::Nenhuma
        || (tipo == TipoDeEntrada::Link
            && (::fstatat(lugar.pasta.fd(), QFile::encodeName(lugar.nome).constData(), &alvo, 0) != 0 || !S_ISREG(alvo.st_mode))))
        return;
    m_caminho = caminho;
    m_motivo = motivo;
    m_afastado.clear();
}

QString ArquivoIlegivel::aviso(const QString &oQue) const
{
    return QStringLiteral("O arquivo \"%1\" (%2) existe, mas não pôde ser lido: %3.\r\n\r\n"
                          "Ele aparece vazio nesta janela e não será gravado por cima, a menos que você altere esta parte; "
                          "nesse caso, o arquivo atual será antes guardado ao lado, com a data e \"danificado\" no nome.")
        .arg(m_caminho, oQue, motivoSimples(m_caminho));
}

bool ArquivoIlegivel::afastar(QString *)
{
    if (protegido() && m_afastado.isEmpty())
        m_afastado = nomeAoLado(m_caminho);
    return true;
}

void ArquivoIlegivel::devolver()
{
    if (m_afastado.isEmpty())
        return;
    const Lugar lugar = lugarDe(m_caminho);
    const QString afastado = QFileInfo(m_afastado).fileName();
    const bool foiAfastado = lugar.valido() && lugar.pasta.tipo(afastado) != TipoDeEntrada::Nenhuma;
    if (!foiAfastado || lugar.pasta.renomear(afastado, lugar.pasta, lugar.nome, nullptr, false))
        m_afastado.clear();
    else
        Alimenta_Log(QStringLiteral("Erro: o arquivo ilegível %1 ficou guardado como %2").arg(m_caminho, m_afastado));
}

void ArquivoIlegivel::concluir()
{
    *this = ArquivoIlegivel();
}

} // namespace TextoArquivo
