// The run of the installer: its outcome in each way a program can end, and the time limit, which
// stops the program and whatever it started.

#include "EsperaDeTeste.h"
#include "ExecutaPrograma.h"

#include <QFile>
#include <QThread>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ExecutaPrograma, CadaFormaDeTerminar)
{
    struct Caso {
        const char *nome;
        QString programa;
        QStringList argumentos;
        bool iniciado, terminouNormalmente, sucesso;
        int codigo;
        QString saida;
    };
    // clang-format off
    const Caso casos[] = {
        {"sucesso", QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo pronto")}, true, true, true, 0, QStringLiteral("pronto")},
        {"código de saída", QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo falhou >&2; exit 7")}, true, true, false, 7,
         QStringLiteral("falhou")},
        {"morto por sinal", QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("kill -9 $$")}, true, false, false, -1, QString()},
        {"programa que não existe", QStringLiteral("/nao/existe/instalador"), {}, false, false, false, -1, QString()},
    };
    // clang-format on
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const ExecucaoDePrograma r = Executa_Programa_e_Aguarda(c.programa, c.argumentos, kLimiteDeEsperaMs);
        EXPECT_EQ(r.iniciado, c.iniciado);
        EXPECT_EQ(r.sucesso(), c.sucesso);
        EXPECT_FALSE(r.esgotado);
        if (!c.iniciado) {
            EXPECT_FALSE(r.erro.isEmpty());
            continue;
        }
        EXPECT_EQ(r.terminouNormalmente, c.terminouNormalmente);
        if (c.terminouNormalmente) {
            EXPECT_EQ(r.codigoDeSaida, c.codigo);
        }
        EXPECT_EQ(r.saida, c.saida);
    }
}

TEST(ExecutaPrograma, TempoLimiteParaOProgramaEOQueEleIniciou)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString arquivoDoFilho = dir.filePath(QStringLiteral("filho"));
    // The program starts a child that would outlive it, then waits far longer than the limit (a
    // short one of its own: that limit is what is tested).
    const ExecucaoDePrograma r = Executa_Programa_e_Aguarda(
        QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("sleep 600 & echo $! > '%1'; wait").arg(arquivoDoFilho)}, 500);
    EXPECT_TRUE(r.iniciado);
    EXPECT_TRUE(r.esgotado);
    EXPECT_FALSE(r.sucesso());
    QFile f(arquivoDoFilho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const pid_t filho = pid_t(f.readAll().trimmed().toLongLong());
    ASSERT_GT(filho, 0);
    // The child was killed with its group: it is gone, or a zombie until its new parent reaps it.
    // (SIGKILL takes effect when the child is next scheduled, so its end is awaited.)
    const auto vivo = [filho] {
        QFile estado(QStringLiteral("/proc/%1/stat").arg(filho));
        if (!estado.open(QIODevice::ReadOnly))
            return false;
        const QByteArray s = estado.readAll();
        return !s.isEmpty() && s.mid(s.lastIndexOf(')') + 2, 1) != "Z";
    };
    for (const QDeadlineTimer espera = limiteDeEspera(); vivo() && !espera.hasExpired();)
        QThread::msleep(10);
    EXPECT_FALSE(vivo());
}

} // namespace
