// An import's staging folder is named at random and tried a bounded number of times: at the
// process's limit of open files too, it is made or its making fails and says why, and no staging
// folder another program made is taken for this one's.

#include "AmbienteDeTeste.h"
#include "Configuracoes/ArquivosDoConjunto.h"
#include "OutraContaDoGrupo.h"

#include <QDir>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <vector>

class PastaDePreparoNoLimite : public AmbienteDeTeste
{
};

TEST_F(PastaDePreparoNoLimite, FeitaOuRecusadaComMotivoEmQualquerLimite)
{
    // Staging folders of other programs already there.
    for (const char *outra : {".importacao-AAAAAA", ".importacao-zzzzzz"})
        ASSERT_TRUE(QDir().mkpath(caminho(QString::fromLatin1(outra))));
    for (const int livres : {0, 1, 2, 3, 4, 5, 6, 8, 12}) {
        SCOPED_TRACE("arquivos livres: " + std::to_string(livres));
        const QString r = OutraConta::perguntarComo(::geteuid(), [&] {
            rlimit limite = {};
            ::getrlimit(RLIMIT_NOFILE, &limite);
            limite.rlim_cur = std::min<rlim_t>(limite.rlim_cur, 256);
            ::setrlimit(RLIMIT_NOFILE, &limite);
            // Every file the limit allows taken but `livres`.
            std::vector<int> tomados;
            for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
                tomados.push_back(fd);
            for (int i = 0; i < livres && !tomados.empty(); ++i) {
                ::close(tomados.back());
                tomados.pop_back();
            }
            QString resposta;
            {
                ConjuntoDeConfiguracoes::TPastaDePreparo preparo(pasta());
                resposta = preparo.valida() ? QStringLiteral("feita ") + preparo.caminhoDe(QStringLiteral("x"))
                                            : QStringLiteral("recusada ") + preparo.erro();
            }
            for (const int fd : tomados)
                ::close(fd);
            return resposta;
        });
        EXPECT_TRUE((r.startsWith(QLatin1String("feita ")) && !r.contains(QLatin1String("AAAAAA")) && !r.contains(QLatin1String("zzzzzz")))
                    || (r.startsWith(QLatin1String("recusada ")) && r.size() > 9))
            << r.toStdString();
        EXPECT_TRUE(QDir(caminho(QStringLiteral(".importacao-AAAAAA"))).exists());
        EXPECT_TRUE(QDir(caminho(QStringLiteral(".importacao-zzzzzz"))).exists());
    }
}
