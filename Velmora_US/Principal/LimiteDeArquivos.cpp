#include "LimiteDeArquivos.h"

namespace LimiteDeArquivos {

rlim_t garantir()
{
    struct rlimit limite = {};
    if (::getrlimit(RLIMIT_NOFILE, &limite) != 0)
        return kNecessarios;
    if (limite.rlim_cur >= kNecessarios || limite.rlim_cur >= limite.rlim_max)
        return limite.rlim_cur;
    // The usual default of a session, no more: a larger one gives nothing to this program.
    constexpr rlim_t kDesejado = 1024;
    struct rlimit novo = limite;
    novo.rlim_cur = limite.rlim_max == RLIM_INFINITY ? kDesejado : qMin<rlim_t>(limite.rlim_max, kDesejado);
    return ::setrlimit(RLIMIT_NOFILE, &novo) == 0 ? novo.rlim_cur : limite.rlim_cur;
}

QString aviso(rlim_t limite)
{
    return QStringLiteral("O Velmora US não pode ser iniciado: o sistema permite a este programa abrir no máximo %1 arquivos ao mesmo "
                          "tempo, e ele precisa de pelo menos %2 para ler e gravar os seus arquivos sem perder nada.\r\n\r\n"
                          "Peça ao administrador do computador que aumente esse limite (\"ulimit -n\" da sessão, ou \"LimitNOFILE\" do "
                          "serviço que inicia o Velmora) e inicie o Velmora de novo. Nenhum arquivo foi alterado.")
        .arg(qulonglong(limite))
        .arg(qulonglong(kNecessarios));
}

} // namespace LimiteDeArquivos
