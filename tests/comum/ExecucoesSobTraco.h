#pragma once
// Runs of a program under a system-call trace (strace), for the tests that hold how the programs
// reach the configuration folder: the options strace runs with, the reading of each run's trace
// (TracoDeArquivos), the check that a path really ran under the trace (a traced call named the
// entries it works on), and the verdict over every run read: no call outside the layer of
// descriptors, the folder's own entries created, renamed or removed by a path listed.

#include "TracoDeArquivos.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <deque>
#include <iostream>
#include <utility>

class ExecucoesSobTraco
{
public:
    // strace's path; empty, with a failure, when it is not installed.
    static QString strace()
    {
        const QString r = QStandardPaths::findExecutable(QStringLiteral("strace"));
        EXPECT_FALSE(r.isEmpty()) << "strace is installed by the setup (tools/velmora.sh)";
        return r;
    }

    // strace and its options before a program: every thread and child, each descriptor with its
    // path, the file calls only (filtered in the kernel), into `arquivo`.
    static QStringList opcoes(const QString &strace, const QString &arquivo)
    {
        return {strace,
                QStringLiteral("-f"),
                QStringLiteral("-y"),
                QStringLiteral("-qq"),
                QStringLiteral("--seccomp-bpf"),
                QStringLiteral("-e"),
                QStringLiteral("trace=") + TracoDeArquivos::chamadasRastreadas(),
                QStringLiteral("-o"),
                arquivo,
                QStringLiteral("--")};
    }

    // Reads the trace of the run `execucao` from `arquivo`, for the configuration folder `pasta` of
    // a program started in `pastaDeTrabalho` (both as the test names them; links on the way
    // resolved here), and keeps it for the verdict.
    const TracoDeArquivos::Leitura &ler(const QString &execucao, const QString &arquivo, const QString &pasta, const QString &pastaDeTrabalho)
    {
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        // strace writes every byte beyond ASCII as an escape: the text is ASCII.
        m_leituras.emplace_back(execucao,
                                TracoDeArquivos::ler(QString::fromLatin1(f.readAll()), QFileInfo(pasta).canonicalFilePath(),
                                                     QFileInfo(pastaDeTrabalho).canonicalFilePath()));
        return m_leituras.back().second;
    }

    // Every entry in `esperadas` (relative to the folder) was named by a traced call of the run:
    // the path really ran under the trace.
    static void exigirTocadas(const TracoDeArquivos::Leitura &leitura, const QStringList &esperadas)
    {
        for (const QString &e : esperadas)
            EXPECT_TRUE(leitura.tocadas.contains(e)) << "no traced call named " << e.toStdString();
    }

    // The verdict over every run read: each trace read whole and with calls in it, and no call
    // outside the layer of descriptors. The calls read, those listed as allowed and those failed
    // are written out, so that a run shows what it judged.
    void julgar() const
    {
        QStringList falhas, naPasta;
        for (const auto &[execucao, leitura] : m_leituras) {
            EXPECT_EQ(leitura.ilegiveis, QStringList()) << "lines of the " << execucao.toStdString() << " trace that could not be read";
            EXPECT_GT(leitura.chamadas, 0) << execucao.toStdString();
            int falhasDaExecucao = 0;
            for (const TracoDeArquivos::Achado &a : leitura.achados) {
                const bool permitido = a.regra == TracoDeArquivos::Regra::PorCaminhoNaPasta;
                falhasDaExecucao += permitido ? 0 : 1;
                (permitido ? naPasta : falhas).append(QStringLiteral("[%1] ").arg(execucao) + TracoDeArquivos::descrever(a));
            }
            std::cout << "[" << execucao.toStdString() << "] chamadas lidas: " << leitura.chamadas << "; fora da camada: " << falhasDaExecucao
                      << std::endl;
        }
        if (!naPasta.isEmpty())
            std::cout << "Entradas da própria pasta mudadas por caminho (permitido): " << naPasta.size() << "\n  "
                      << naPasta.join(QStringLiteral("\n  ")).toStdString() << std::endl;
        // When a path failed before, the header says so ahead of the count: "header: N" stands
        // only above the trace of every path whole.
        const QString cabecalho =
            ::testing::Test::HasFailure() ? kCabecalho + QStringLiteral(" (os caminhos acima falharam): ") : kCabecalho + QStringLiteral(": ");
        EXPECT_TRUE(falhas.isEmpty()) << cabecalho.toStdString() << falhas.size() << "\n  " << falhas.join(QStringLiteral("\n  ")).toStdString();
    }

    // The header of the failure that lists the offending calls.
    static inline const QString kCabecalho = QStringLiteral("Chamadas fora da camada de descritores");

private:
    // A deque: the reference ler() gives stays valid as more runs are read.
    std::deque<std::pair<QString, TracoDeArquivos::Leitura>> m_leituras;
};
