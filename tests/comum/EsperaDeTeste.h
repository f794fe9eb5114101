#pragma once
// How long a test waits for what it cannot hurry: a program it started (the program itself,
// LibreOffice, pdftotext, a child process of the test), a thread that races it, a run of the
// program within the test, a window it showed to become active, or the loopback server's next
// bytes (the download engine's stall limit, where the test is not about that limit). The wait is for the thing itself, its end or what it was to do; the
// limit is only there so that a hung one fails its test instead of holding it, and it lies far
// past what the slowest machine takes when busy (a run of the program that takes 20 s alone took
// about four minutes on a machine loaded to three times its cores).

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>

inline constexpr std::chrono::seconds kLimiteDeEspera{600};
// The same in milliseconds, for the calls that take their limit so (QProcess and QTest waits, the
// download engine's stall limit).
inline constexpr int kLimiteDeEsperaMs = int(std::chrono::milliseconds(kLimiteDeEspera).count());

// The deadline of one wait, started now.
inline QDeadlineTimer limiteDeEspera()
{
    return QDeadlineTimer(kLimiteDeEspera);
}

// Waits for `processo` to end. Past the limit the process is killed, and the failure names it and
// the limit; a process that never started fails with the reason.
inline ::testing::AssertionResult terminou(QProcess &processo)
{
    const std::string nome = QFileInfo(processo.program()).fileName().toStdString();
    const bool terminado = processo.state() == QProcess::NotRunning || processo.waitForFinished(kLimiteDeEsperaMs);
    if (processo.error() == QProcess::FailedToStart)
        return ::testing::AssertionFailure() << nome << " não iniciou: " << processo.errorString().toStdString();
    if (terminado)
        return ::testing::AssertionSuccess();
    processo.kill();
    processo.waitForFinished();
    return ::testing::AssertionFailure() << nome << " não terminou em " << kLimiteDeEspera.count() << " s";
}
