#pragma once
// The steps of an update check that the background thread and the update window share: the update
// location, the newest published version, and the fetching of the installer and its checksum file
// into the configuration folder, where the update service validates and runs them. The
// application never starts the installer itself.

#include <QString>

#include <functional>

namespace AtualizacaoDoAplicativo {

// The maker's download site, used when no update server is set.
QString siteDoFabricante();

// The update location with its trailing separator: ServidorAtualizacoes followed by "/" when it is
// set (a mounted folder or a web address), otherwise the maker's site. Remote file names are
// appended to it unchanged.
QString localDeAtualizacao(const QString &servidorAtualizacoes);

// Deletes any earlier copy of the version text in `pasta`, fetches `local` + `nomeDoTexto` into it
// and reads its last line (an empty last line gives an empty version).
enum class Versao { Obtida, FalhaRemota, FalhaLocal };
Versao obterVersaoMaisNova(const QString &local, const QString &pasta, const QString &nomeDoTexto, QString *versao);

// Makes sure the installer of `ultimaVersao` is waiting in `pasta`. An installer already there
// whose file version compares equal is kept ("Download já foi efetuado previamente"); otherwise the
// one there is removed, the checksum file is fetched first and the installer is then fetched and
// checked against it before it takes its name, so the service never finds an installer without
// the checksum it was checked with. Every step is logged in the words of the automatic download.
// `aoBaixarOInstalador` runs just before the installer's own transfer starts.
enum class Instalador { JaBaixado, Baixado, Falhou };
Instalador baixarInstalador(const QString &local, const QString &pasta, const QString &nomeBase, const QString &ultimaVersao,
                            QString *versaoDoInstalador = nullptr, const std::function<void()> &aoBaixarOInstalador = {});

} // namespace AtualizacaoDoAplicativo
