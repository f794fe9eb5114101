#pragma once
// A fixture that starts the real Velmora_US program in a fresh configuration folder, offscreen,
// with the intervals immediate, and waits for it to end: the tests of a whole run (a radiology
// system handing over a study, the automatic exercise run). A script (VELMORA_ROTEIRO) stands in
// for the person. A run may be made as another physician's account of the group, and under
// another program (a system-call trace). No run may open a box beneath a window of the program
// that stays on top.

#include "EsperaDeTeste.h"
#include "AmbienteDeTeste.h"
#include "OutraContaDoGrupo.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <functional>

#include <grp.h>
#include <unistd.h>

class AmbienteDoProgramaReal : public AmbienteDeTeste
{
protected:
    struct Execucao {
        int codigo = -1;
        QString erros; // the program's stderr
    };

    // Starts the program with these arguments (and this script, when not empty) and waits for it
    // to end. `ambienteExtra` adds or replaces variables of the program's environment.
    Execucao executar(const QStringList &argumentos, const QString &roteiro, bool comoOutroUsuario = false,
                      const QList<std::pair<QString, QString>> &ambienteExtra = {})
    {
        return executarComo(
            argumentos, roteiro,
            [&](QProcess &programa) {
                if (comoOutroUsuario)
                    comoNobody(programa);
            },
            m_temp.path() + QStringLiteral("/run"), ambienteExtra);
    }

    // The same as the account `uid` of the test's group of the program's users (or, given, of
    // another group: an account outside it) (as root; otherwise as this account), with a runtime
    // folder and a home of its own.
    Execucao executarComoConta(uid_t uid, const QStringList &argumentos, const QString &roteiro, gid_t grupo = OutraConta::kGrupo)
    {
        const QString propria = m_temp.path() + QStringLiteral("/conta-%1").arg(uid);
        QDir().mkpath(propria + QStringLiteral("/run"));
        QDir().mkpath(propria + QStringLiteral("/home/Desktop"));
        if (::geteuid() == 0) {
            EXPECT_EQ(QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), QString::number(uid), propria}), 0);
        }
        return executarComo(argumentos, roteiro,
                            [uid, grupo](QProcess &programa) {
                                if (::geteuid() != 0)
                                    return;
                                programa.setChildProcessModifier([uid, grupo] {
                                    const gid_t grupos[] = {grupo};
                                    if (::setgroups(1, grupos) != 0 || ::setgid(grupo) != 0 || ::setuid(uid) != 0)
                                        ::_exit(126);
                                });
                            },
                            propria + QStringLiteral("/run"),
                            {{QStringLiteral("HOME"), propria + QStringLiteral("/home")},
                             {QStringLiteral("XDG_STATE_HOME"), propria + QStringLiteral("/home/.local/state")}});
    }

private:
    Execucao executarComo(const QStringList &argumentos, const QString &roteiro, const std::function<void(QProcess &)> &comoQuem,
                          const QString &execucao, const QList<std::pair<QString, QString>> &ambienteExtra)
    {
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
        comoQuem(programa);
        if (m_iniciarSob.isEmpty())
            programa.start(QStringLiteral(VELMORA_PROGRAMA), argumentos);
        else
            programa.start(m_iniciarSob.first(), m_iniciarSob.mid(1) + QStringList{QStringLiteral(VELMORA_PROGRAMA)} + argumentos);
        Execucao r;
        if (const auto fim = terminou(programa); !fim) {
            ADD_FAILURE() << fim.message();
            return r;
        }
        r.codigo = programa.exitStatus() == QProcess::NormalExit ? programa.exitCode() : -1;
        r.erros = QString::fromUtf8(programa.readAllStandardError());
        EXPECT_EQ(caixasEncobertas(), QStringList()) << "boxes opened beneath a window of the program that stays on top";
        return r;
    }

protected:
    // A program the runs start the program under, with its arguments before the program's path
    // ("strace", "-f", ..., "--"); the program itself when empty. Such a run may take longer.
    QStringList m_iniciarSob;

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

    // The boxes the script saw on screen beneath a window of the program that stays on top: one
    // that does not stay on top itself while such a window is on screen.
    QStringList caixasEncobertas() const
    {
        QStringList r;
        for (const QString &linha : registroDoRoteiro())
            if (linha.startsWith(QStringLiteral("janela da caixa: ")) && linha.contains(QStringLiteral("; no topo: não;"))
                && !linha.contains(QStringLiteral("; janelas no topo na tela: nenhuma;")))
                r.append(linha);
        return r;
    }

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
