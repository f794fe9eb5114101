// A start whose configuration folder this account cannot write: the box says so and how to join
// the group, and the settings wizard, whose settings could not be saved, is not offered at that
// start, as a start with "-nosplash" skips it; a start that can write the folder offers it.

#include "AmbienteDoProgramaReal.h"
#include "OutraContaDoGrupo.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

class PartidaSemPastaGravavel : public AmbienteDoProgramaReal
{
};

TEST_F(PartidaSemPastaGravavel, AssistenteSoParaQuemPodeGravarAPasta)
{
    OutraConta::prepararPasta(m_temp.path(), pasta());
    const QString ini = caminho(QStringLiteral("Velmora_US.ini"));
    ASSERT_FALSE(QFileInfo::exists(ini)) << "a first start: no settings file";
    const QString roteiro = QStringLiteral("clicar btnConcordo\nacionar Sair1\n");

    // An account outside the group (as root; otherwise this account, the folder made read-only
    // for it): the notice, the box, the main window, and no wizard before "Sair".
    Execucao fora;
    if (::geteuid() == 0) {
        fora = executarComoConta(OutraConta::kDeFora, {}, roteiro, gid_t(OutraConta::kDeFora));
    } else {
        ASSERT_EQ(::chmod(QFile::encodeName(pasta()).constData(), 02550), 0);
        fora = executar({}, roteiro);
        ASSERT_EQ(::chmod(QFile::encodeName(pasta()).constData(), 02770), 0);
    }
    EXPECT_EQ(fora.codigo, 0) << "the script met a window it did not expect: " << fora.erros.toStdString();
    EXPECT_FALSE(fora.erros.contains(QStringLiteral("Roteiro: erro"))) << fora.erros.toStdString();
    // The box's words, also on stderr: the folder's log cannot hold them.
    EXPECT_TRUE(fora.erros.contains(QStringLiteral("não tem permissão para gravar nela"))) << fora.erros.toStdString();
    if (::geteuid() == 0) {
        EXPECT_TRUE(fora.erros.contains(QStringLiteral("usermod -aG "))) << fora.erros.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(ini));

    // A member of the group, who can write the folder: the wizard at that start, closed unanswered.
    const Execucao membro = executarComoConta(OutraConta::kPrimeira, {},
                                              QStringLiteral("clicar btnConcordo\n"
                                                             "registrar TFormAssistenteDeConfiguracoesUS\n"
                                                             "fechar TFormAssistenteDeConfiguracoesUS\n"
                                                             "acionar Sair1\n"));
    EXPECT_EQ(membro.codigo, 0) << membro.erros.toStdString() << log().toStdString();
    EXPECT_TRUE(registroDoRoteiro().contains(QStringLiteral("TFormAssistenteDeConfiguracoesUS = visível")))
        << registroDoRoteiro().join(QLatin1Char('\n')).toStdString();
}
