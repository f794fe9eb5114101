#pragma once
// The service's registration with systemd: "INSTALL" writes the unit and enables and starts it,
// "UNINSTALL" stops and disables it and removes the unit. Pause and continue do not exist under
// systemd.

#include <QString>

namespace UnidadeSystemd {

// The unit's name and text for the service program at `programa`.
QString nomeDaUnidade();
QString textoDaUnidade(const QString &programa);

// `raiz` empty: the running system (systemctl enable --now / disable --now); otherwise an offline
// root (the unit under <raiz>/etc/systemd/system, systemctl --root=<raiz>). False, with the
// reason, when a step failed.
bool instalar(const QString &programa, const QString &raiz, QString *erro);
bool desinstalar(const QString &raiz, QString *erro);

} // namespace UnidadeSystemd
