#pragma once
// A write killed at each of its file operations in turn, for the tests of writes that must end
// whole after the next start: the n-th run goes in a child process killed just before its n-th
// file operation (TextoArquivo::antesDeCadaOperacaoDeArquivo), n = 1, 2, ... until a run ends by
// itself.

#include "GravacaoSegura.h"
#include "TextoArquivo.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

// Before each run `preparar` puts back the state before the write; the child runs `escrever`
// (false: the write failed, which no run may do without a kill); after each run `conferir` checks
// what the next start finds, told whether the write ran to its end. Returns the number of runs,
// the last one the whole write; stops early at a failure of its own or a fatal one of
// `conferir`, and after `limite` runs.
inline int Matar_em_Cada_Operacao_de_Arquivo(const std::function<void()> &preparar, const std::function<bool()> &escrever,
                                             const std::function<void(bool terminou)> &conferir, int limite)
{
    constexpr int kTerminou = 3, kFalhou = 4;
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        preparar();
        const pid_t filho = fork();
        if (filho < 0) {
            ADD_FAILURE() << "fork";
            return n;
        }
        if (filho == 0) {
            int operacoes = 0;
            TextoArquivo::antesDeCadaOperacaoDeArquivo = [&operacoes, n] {
                if (++operacoes == n)
                    _exit(0); // killed just before its n-th file operation
            };
            _exit(escrever() ? kTerminou : kFalhou);
        }
        int estado = 0;
        if (waitpid(filho, &estado, 0) != filho || !WIFEXITED(estado) || WEXITSTATUS(estado) == kFalhou) {
            ADD_FAILURE() << "the write did not end by a kill or by itself, status " << estado;
            return n;
        }
        const bool terminou = WEXITSTATUS(estado) == kTerminou;
        conferir(terminou);
        if (terminou || ::testing::Test::HasFatalFailure())
            return n;
        if (n >= limite) {
            ADD_FAILURE() << "the write did not end in " << limite << " file operations";
            return n;
        }
    }
}

// A write of several files that must end whole, killed at each of its file operations in turn:
// after each run `partida` does what the next start does, and then `retrato` (what counts of the
// files) is `velho` (as `preparar` leaves them) or `novo` (as the whole write leaves them), never
// a mix; `descrever` shows a mix in the failure. Both ends must be seen: kills before the write
// took effect and after. Returns the number of runs.
template <typename Retrato>
int Conferir_Inteiro_em_Cada_Morte(const std::function<void()> &preparar, const std::function<bool()> &escrever, const std::function<void()> &partida,
                                   const std::function<Retrato()> &retrato, const Retrato &velho, const Retrato &novo,
                                   const std::function<std::string(const Retrato &)> &descrever, int limite)
{
    int inteirosVelhos = 0, inteirosNovos = 0;
    const int n = Matar_em_Cada_Operacao_de_Arquivo(
        preparar, escrever,
        [&](bool) {
            partida();
            const Retrato agora = retrato();
            EXPECT_TRUE(agora == velho || agora == novo) << descrever(agora);
            inteirosVelhos += agora == velho;
            inteirosNovos += agora == novo;
        },
        limite);
    EXPECT_GT(inteirosVelhos, 0);
    EXPECT_GT(inteirosNovos, 1);
    return n;
}
