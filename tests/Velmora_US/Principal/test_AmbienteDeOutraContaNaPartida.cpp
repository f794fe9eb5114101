// The administrator starts the program itself as root with a member's session environment (as
// "sudo -E" brings it), where the member put links to the configuration folder or to "Retorno" in
// the places of its state folders: the start takes root's lock in root's own home, the folders
// keep their rights, and nothing is made or changed in the member's home.

#include "AmbienteDoProgramaReal.h"
#include "OutraContaDoGrupo.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

using OutraConta::arvoreComDonos;
using OutraConta::retrato;

class AmbienteDeOutraContaNaPartida : public AmbienteDoProgramaReal
{
};

TEST_F(AmbienteDeOutraContaNaPartida, RootComOAmbienteDeUmMembroNaoMexeNasPastasNemNaCasaDele)
{
    OutraConta::prepararPasta(m_temp.path(), pasta());
    const QString configuracoes = pasta().chopped(1), retorno = caminho(QStringLiteral("Retorno"));
    OutraConta::prepararRetorno(retorno);
    // The member's home (another account's as root; this account's own otherwise).
    const uid_t membro = OutraConta::kSegunda;
    ASSERT_EQ(OutraConta::executarComo(membro, [] { return 0; }), 0);
    const QString casa = ::geteuid() == 0 ? OutraConta::pastaPessoalDe(membro) : m_temp.path() + QStringLiteral("/home");
    const QString estado = casa + QStringLiteral("/.local/state");
    const QString direitosDaPasta = retrato(configuracoes), direitosDoRetorno = retrato(retorno);
    for (const QString &alvo : {configuracoes, retorno}) {
        SCOPED_TRACE(alvo.toStdString());
        // The member's link in the place of its own state folder.
        ASSERT_EQ(OutraConta::executarComo(
                      membro,
                      [&] {
                          const QByteArray velmora = QFile::encodeName(estado + QStringLiteral("/velmora"));
                          ::unlink(velmora.constData());
                          return QDir().mkpath(estado) && ::symlink(QFile::encodeName(alvo).constData(), velmora.constData()) == 0 ? 0 : 1;
                      }),
                  0);
        for (const bool comEstado : {false, true}) {
            SCOPED_TRACE(comEstado ? "HOME e XDG_STATE_HOME do membro" : "HOME do membro");
            QFile::remove(caminho(QStringLiteral("VELMORA_LOG.LOG")));
            const QStringList antes = arvoreComDonos(casa);
            QList<std::pair<QString, QString>> ambiente = {{QStringLiteral("HOME"), casa}};
            ambiente.append({QStringLiteral("XDG_STATE_HOME"), comEstado ? estado : QString()});
            const Execucao e = executar({QStringLiteral("-nosplash")}, QStringLiteral("clicar btnConcordo\nacionar Sair1\n"), false, ambiente);
            EXPECT_EQ(e.codigo, 0) << e.erros.toStdString() << log().toStdString();
            EXPECT_FALSE(log().contains(QStringLiteral("sem a trava"))) << "root's lock, in root's own home: " << log().toStdString();
            EXPECT_EQ(retrato(configuracoes), direitosDaPasta);
            EXPECT_EQ(retrato(retorno), direitosDoRetorno);
            EXPECT_EQ(arvoreComDonos(casa), antes);
        }
    }
}
