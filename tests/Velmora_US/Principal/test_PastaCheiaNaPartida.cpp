// A member of the group fills the shared folder with entries of its own. Whatever their number, a
// start, a hand-back and a close of another account's program list the folder once: every name the
// program looks up there comes from that one listing, kept up to date by the system's notices.

#include "AmbienteDoProgramaReal.h"
#include "OutraContaDoGrupo.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class PastaCheiaNaPartida : public AmbienteDoProgramaReal
{
};

TEST_F(PastaCheiaNaPartida, UmaListagemDaPastaPorExecucao)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    ASSERT_FALSE(strace.isEmpty()) << "strace is installed by the setup (tools/velmora.sh)";
    if (::geteuid() == 0) {
        OutraConta::prepararPasta(m_temp.path(), pasta());
        OutraConta::prepararRetorno(caminho(QStringLiteral("Retorno")));
    }
    const QByteArray configuracoes = QFile::encodeName(pasta());
    ASSERT_EQ(OutraConta::executarComo(OutraConta::kPrimeira,
                                       [&] {
                                           for (int i = 0; i < 20000; ++i) {
                                               const int fd = ::open((configuracoes + "lixo-" + QByteArray::number(i)).constData(),
                                                                     O_WRONLY | O_CREAT | O_EXCL, 0660);
                                               if (fd < 0 || ::close(fd) != 0)
                                                   return 1;
                                           }
                                           return 0;
                                       }),
              0);
    const QString traco = m_temp.path() + QStringLiteral("/listagens.txt");
    // clang-format off
    m_iniciarSob = {strace, QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-y"), QStringLiteral("-e"), QStringLiteral("trace=getdents64"),
                    QStringLiteral("-o"), traco, QStringLiteral("--")};
    // clang-format on
    const Execucao e = executar({QStringLiteral("-plugin"), QStringLiteral("-PATIENT_ID:123"), QStringLiteral("-STUDY_DATE:05/03/2026"),
                                 QStringLiteral("-STUDY_TIME:14:07"), QStringLiteral("-ACCESSION_NUMBER:A9"), QStringLiteral("-PROCEDURE_ID:US01")},
                                QStringLiteral("valor PageControl2 tpEditorDeLaudosWPTools\n"
                                               "responder Sim\n"
                                               "clicar btnGerarLaudoNovoEditor\n"));
    m_iniciarSob.clear();
    ASSERT_EQ(e.codigo, 0) << e.erros.toStdString() << log().toStdString();
    EXPECT_TRUE(QFileInfo(caminho(QStringLiteral("Retorno/05-03-2026_14-07_123_A9_US01.XML"))).isFile()) << "the hand-back ran";
    // A listing ends where getdents64 gives nothing more.
    QFile f(traco);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString folder = QFileInfo(pasta()).canonicalFilePath();
    const QRegularExpression fim(QStringLiteral("getdents64\\(\\d+<%1>, .*\\) = 0$").arg(QRegularExpression::escape(folder)));
    int listagens = 0;
    for (const QByteArray &linha : f.readAll().split('\n'))
        listagens += fim.match(QString::fromLatin1(linha)).hasMatch();
    EXPECT_EQ(listagens, 1);
}
