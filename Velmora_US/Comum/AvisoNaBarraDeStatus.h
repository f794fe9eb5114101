#pragma once
// The text of the status bar's notice panel and the update location behind it. The update-check
// thread publishes here from any thread; the status bar draws the text and, when it is the update
// notice, opens the installer's address on a click. QtCore only, so background code can use it.

#include <QString>
#include <functional>

// The notice panel's text (empty at start) and the update location (the folder or site holding
// the new installer). Read and written on the user-interface thread only: other threads go
// through AvisoNaBarraDeStatus::publicar.
extern QString Texto_da_StatusBar;
extern QString URL_Para_Download;

namespace AvisoNaBarraDeStatus {

// "Existe uma atualização disponível. Clique aqui para baixá-la e instalá-la.": the only text the
// update check writes; drawn red and bold, and the only one a click acts on.
QString textoDoAvisoDeAtualizacao();

// Sets Texto_da_StatusBar and URL_Para_Download and repaints the status bar. Callable from any
// thread: from another one the change is posted to the user-interface thread and happens there.
void publicar(const QString &texto, const QString &urlParaDownload);
// The update notice with the installer's location.
void publicarAvisoDeAtualizacao(const QString &urlParaDownload);

// The installer's name appended to URL_Para_Download on a click: "Instala_Velmora_US.deb".
QString nomeDoInstalador();

// What a click on the update notice opens. It gets the installer's address (URL_Para_Download +
// nomeDoInstalador()) and returns true when the update was started, after which the program
// ends. The default opens the address in the desktop's browser, and only an http or https
// address. Empty restores the default.
using AbrirAtualizacao = std::function<bool(const QString &enderecoDoInstalador)>;
void definirAbertura(AbrirAtualizacao abrir);
bool abrirAtualizacao(const QString &enderecoDoInstalador);

// Called on the user-interface thread after every change (the status bar repaints itself).
void definirAoMudar(std::function<void()> aoMudar);

} // namespace AvisoNaBarraDeStatus
