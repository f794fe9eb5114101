#pragma once
// A fixture that starts the real Velmora_US program in a fresh configuration folder, offscreen,
// with the intervals immediate, and waits for it to end: the tests of a whole run (a radiology
// system handing over a study, the automatic exercise run). A script (VELMORA_ROTEIRO) stands in
// for the person.

#include "AmbienteDeTeste.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <grp.h>
#include <unistd.h>

class AmbienteDoProgramaReal : public AmbienteDeTeste
{
protected:
    struct Execucao {
        int codigo = -1;
        QString erros;   // the program's stderr
    };

    // Starts the program with these arguments (and this script, when not empty) and waits for it
    // to end. `ambienteExtra` adds or replaces variables of the program's environment.
    Execucao executar(const QStringList &argumentos, const QString &roteiro, bool comoOutroUsuario = false,
                      const QList<std::pair<QString, QString>> &ambienteExtra = {})
    {
        const QString execucao = m_temp.path() + QStringLiteral("/run");
        QDir().mkpath(execucao);
        QFile::setPermissions(execucao, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), execucao);
        ambiente.insert(QStringLiteral("VELMORA_INTERVALOS_IMEDIATOS"), QStringLiteral("1"));
        ambiente.remove(QStringLiteral("VELMORA_ROTEIRO"));
        if (!roteiro.isEmpty()) {
            const QString arquivo = m_temp.path() + QStringLiteral("/roteiro.txt");
            QFile f(arquivo);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(roteiro.toUtf8());
            f.close();
            ambiente.insert(QStringLiteral("VELMORA_ROTEIRO"), arquivo);
        }
        for (const auto &[nome, valor] : ambienteExtra)
            ambiente.insert(nome, valor);
        QProcess programa;
        programa.setProcessEnvironment(ambiente);
        programa.setWorkingDirectory(m_temp.path());
        if (comoOutroUsuario)
            comoNobody(programa);
        programa.start(QStringLiteral(VELMORA_PROGRAMA), argumentos);
        Execucao r;
        if (!programa.waitForFinished(120000)) {
            programa.kill();
            programa.waitForFinished();
            ADD_FAILURE() << "o programa não terminou";
            return r;
        }
        r.codigo = programa.exitStatus() == QProcess::NormalExit ? programa.exitCode() : -1;
        r.erros = QString::fromUtf8(programa.readAllStandardError());
        return r;
    }

    // Root writes into any folder: to meet a read-only folder the program runs as "nobody".
    void comoNobody(QProcess &programa)
    {
        if (::geteuid() != 0)
            return;
        ASSERT_EQ(QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("65534:65534"), m_temp.path()}), 0);
        programa.setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(126);
        });
    }

    // What the script wrote to the event log, in order (without the "Roteiro: " prefix).
    QStringList registroDoRoteiro() const
    {
        QStringList r;
        const QString prefixo = QStringLiteral(" = Roteiro: ");
        for (const QString &linha : log().split(QStringLiteral("\r\n"))) {
            const qsizetype i = linha.indexOf(prefixo);
            if (i >= 0 && linha.endsWith(QLatin1Char('.')))
                r.append(desfazerEscape(linha.mid(i + prefixo.size()).chopped(1)));
        }
        return r;
    }

    QString log() const { return QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG"))); }

    // A log line's text as the script wrote it ("\n", "\r" and "\\" stand for themselves).
    static QString desfazerEscape(const QString &linha)
    {
        QString r;
        for (qsizetype i = 0; i < linha.size(); ++i) {
            if (linha[i] == QLatin1Char('\\') && i + 1 < linha.size()) {
                const QChar c = linha[++i];
                r += c == QLatin1Char('n') ? QChar(u'\n') : c == QLatin1Char('r') ? QChar(u'\r') : c;
            } else {
                r += linha[i];
            }
        }
        return r;
    }
};
