#pragma once
// Runs a program and waits for it, for the update service: no shell, a clean environment, "/" as
// its folder, no input, in a process group of its own, and a time limit after which the whole
// group is killed and the run counts as failed.

#include <QString>
#include <QStringList>

struct ExecucaoDePrograma {
    bool iniciado = false; // the program could be started
    bool esgotado = false; // it was stopped at the time limit
    bool terminouNormalmente = false;
    int codigoDeSaida = -1; // when it ended by itself
    QString erro; // why it could not be started
    QString saida; // the last lines it wrote (standard output and error)

    bool sucesso() const { return iniciado && !esgotado && terminouNormalmente && codigoDeSaida == 0; }
};

// The environment the program receives: only PATH, LANG and DEBIAN_FRONTEND=noninteractive.
QStringList Ambiente_Limpo_de_Execucao();

ExecucaoDePrograma Executa_Programa_e_Aguarda(const QString &programa, const QStringList &argumentos, int limiteEmMs);
