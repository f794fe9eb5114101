/*
 * Starts a program through QProcess and blocks until it ends or its time limit passes, so the
 * caller needs no event loop. The wait is cut into slices of at most a second; between them the
 * output is drained and the deadline checked. The outcome comes back in one struct, whose
 * sucesso() combines the flags set along the way.
 */
#include "ExecutaPrograma.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>

#include <unistd.h>

namespace {

// Of what the program wrote, the end is kept for the log.
constexpr qsizetype kSaidaGuardada = 4096;

} // namespace

QStringList Ambiente_Limpo_de_Execucao()
{
    return {QStringLiteral("PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"), QStringLiteral("LANG=C.UTF-8"),
            QStringLiteral("DEBIAN_FRONTEND=noninteractive")};
}

ExecucaoDePrograma Executa_Programa_e_Aguarda(const QString &programa, const QStringList &argumentos, int limiteEmMs)
{
    ExecucaoDePrograma r;
    QProcess processo;
    QProcessEnvironment ambiente;
    // Split at the first '=' only: "A=b=c" would give the name A and the value "b=c".
    for (const QString &v : Ambiente_Limpo_de_Execucao())
        ambiente.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
    processo.setProcessEnvironment(ambiente);
    processo.setWorkingDirectory(QStringLiteral("/"));
    processo.setStandardInputFile(QProcess::nullDevice());
    processo.setProcessChannelMode(QProcess::MergedChannels);
    // A group of its own, so the time limit reaches whatever the program started.
    processo.setChildProcessModifier([] { ::setsid(); });
    processo.start(programa, argumentos, QIODevice::ReadOnly);
    if (!processo.waitForStarted(-1)) {
        r.erro = processo.errorString();
        return r;
    }
    r.iniciado = true;
    // Read while the program runs, as processId() is 0 once it has ended. After setsid() this pid
    // is also the group's id, which kill() takes negated.
    const qint64 grupo = processo.processId();

    QByteArray saida;
    QDeadlineTimer prazo(limiteEmMs);
    for (;;) {
        // With 2500 ms left, the waits are 1000, 1000 and 500 ms.
        const bool terminou = processo.waitForFinished(int(qMax<qint64>(1, qMin<qint64>(prazo.remainingTime(), 1000))));
        saida += processo.readAll();
        if (saida.size() > kSaidaGuardada)
            saida = saida.right(kSaidaGuardada);
        if (terminou || processo.state() == QProcess::NotRunning)
            break;
        if (prazo.hasExpired()) {
            r.esgotado = true;
            ::kill(-pid_t(grupo), SIGKILL);
            processo.kill();
            processo.waitForFinished(-1);
            break;
        }
    }
    r.terminouNormalmente = !r.esgotado && processo.exitStatus() == QProcess::NormalExit;
    // Meaningful only with terminouNormalmente, which sucesso() tests first.
    r.codigoDeSaida = processo.exitCode();
    r.saida = QString::fromUtf8(saida).trimmed();
    return r;
}
