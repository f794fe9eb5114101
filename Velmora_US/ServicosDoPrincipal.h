#pragma once
// What the main window offers to the units that must not know it (settings windows, wizards, the
// status bar, the exercise run). The main window registers the services when it is created;
// without one, a call only logs that there is no main window.

#include <QString>
#include <functional>

namespace ServicosDoPrincipal {

// Hides the main window and shows it again at once, so the exam forms repaint and re-apply their
// settings and the main window's show work runs again (update flags, phrase upkeep, highlight).
// Every settings window calls it after saving and re-reading the settings.
void PiscaAJanelaParaAplicarNovasConfiguracoes();
void definirPiscaAJanela(std::function<void()> piscar);

// Ends the application's message loop without the main window's close question and close work
// (the update link of the status bar, the end of the exercise run). Tests replace it.
void Encerra_Laco_de_Mensagens();
void definirEncerramento(std::function<void()> encerrar);

// Shows a balloon with this text on the notification-area icon "Velmora" (the update-check thread
// announces a fetched version so). User-interface thread only.
void Exibe_Balao(const QString &texto);
void definirBalao(std::function<void(const QString &texto)> exibir);

} // namespace ServicosDoPrincipal
