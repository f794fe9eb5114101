#pragma once
// The central configuration refresh, run once per start while the main window is being created.
// Several workstations can share one configuration set kept in a central folder
// (ServidorConfiguracoes); a machine whose own switch AtualizacaoAutomaticas_de_Configuracoes is
// "true" fetches it at every start:
//
// - on a thread of its own, while the update window tells the steps, each member found in the
//   central folder (letter case ignored; links never followed) is copied into "<name>.UPDATE.part"
//   and renamed to its staged name "<name>.UPDATE" only when it is whole and is what its name says
//   (an INI file that parses, the phrase store with its root element, an RTF file that starts
//   with "{\rtf" and ends its document); a file refused is logged, and its local file stays;
// - then, on the user-interface thread and under the configuration-folder lock, each staged copy
//   that differs from its local file replaces it, the local one kept in a dated folder of copies
//   ("Copias_de_Seguranca/<date>-atualizacao_centralizada"); the masks are replaced as a whole;
//   the settings and the masks menu are read again.
//
// Whatever the switch says, the refresh ends with the phrase-bank upkeep and removes staged
// copies; staged copies left by an interrupted run are discarded at its start, never applied. It
// shows no message: failures go to the event log.

#include <QString>

#include <functional>

namespace AtualizacaoCentral {

// The texts of the refresh's steps in the update window's Label1.
QString passoConfiguracoes(); // "Atualizando configurações..."
QString passoFrases(); // "Atualizando o banco de frases..."
QString passoMedicos(); // "Atualizando a lista de médicos..."
QString passoMascaras(); // "Atualizando as máscaras de laudo..."

// A file of the central folder: the entry whose name equals nome without regard to case, or
// empty when there is none that is a regular file (a link is never one).
QString arquivoCentral(const QString &servidor, const QString &nome);

struct Busca {
    bool configuracoesObtidas = false; // the settings file was staged
    int preparados = 0; // staged copies, masks included
    int recusados = 0; // files found but incomplete, invalid or unreadable
};

// Fetches the set from the central folder `servidor` into staged copies in the configuration
// folder `pasta` (with trailing "/") and its masks folder. Runs on any thread; `passo` receives
// the text of each step as it starts, and each step then pauses for a second (Intervalos).
Busca buscar(const QString &servidor, const QString &pasta, const std::function<void(const QString &)> &passo);

// Replaces the local files of `pasta` by the staged copies found there, as described above.
// User-interface thread.
void aplicar(const QString &pasta);

// Removes the staged copies and their parts from the configuration folder and its masks folder.
void descartarCopiasEmEspera(const QString &pasta);

} // namespace AtualizacaoCentral

// The whole refresh as the main window's creation runs it (see above).
void Atualiza_Configuracoes();

// Makes the main window's creation run the refresh (ExtensoesDoPrincipal::atualizarConfiguracoes).
void Registra_Atualizacao_de_Configuracoes();
