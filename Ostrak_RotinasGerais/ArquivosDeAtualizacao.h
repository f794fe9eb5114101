#pragma once
// The files through which the application and the update service meet, named in one place so that
// both programs spell them alike. All live in the configuration folder; readers find them there
// without regard to case (the service has always opened "Velmora_US_update.INI"), writers use the
// spellings below.

#include <QString>

namespace ArquivosDeAtualizacao {

// The program whose updates these are; the service meets the application only under this name.
// clang-format off
inline QString programa() { return QStringLiteral("Velmora_US"); }

// The update switch file ("Velmora_US_update.ini"), its section and its key (exactly "true" lets
// the service install).
inline QString chaveDeAtualizacao(const QString &nomeBase = programa()) { return nomeBase + QStringLiteral("_update.ini"); }
inline QString secaoDaChave() { return QStringLiteral("ConfiguracoesAvancadas"); }
inline QString nomeDaChave() { return QStringLiteral("AtivarAtualizacoesAutomaticas_do_Aplicativo"); }

// The version text ("velmora_us_version.txt"), whose last line names the newest version.
inline QString textoDeVersao(const QString &nomeBase = programa()) { return nomeBase.toLower() + QStringLiteral("_version.txt"); }
// The installer, a Debian package ("Instala_Velmora_US.deb"), and its checksum file
// ("Instala_Velmora_US.deb.MD5").
inline QString instalador(const QString &nomeBase = programa()) { return QStringLiteral("Instala_") + nomeBase + QStringLiteral(".deb"); }
inline QString somaDoInstalador(const QString &nomeBase = programa()) { return instalador(nomeBase) + QStringLiteral(".MD5"); }

// The name of the program's Debian package ("Package" of its control file); the service installs
// no other package.
inline QString pacoteDoPrograma() { return QStringLiteral("velmora-us"); }

// The most a download of each file may bring: the version text and the checksum file hold one
// short line each; the installer is a package of some tens of megabytes. A server that sends more
// is refused and nothing of it is kept.
constexpr qint64 kLimiteDoTextoDeVersao = 16 * 1024;
// clang-format on
constexpr qint64 kLimiteDaSoma = 16 * 1024;
constexpr qint64 kLimiteDoInstalador = qint64(512) * 1024 * 1024;
// The update switch file holds one section of one key: the service reads no more of it.
constexpr qint64 kLimiteDaChaveDeAtualizacao = 16 * 1024;

// Written by the service after an installation: the installer ran, or could not be started.
// clang-format off
inline QString sinalDeSucesso() { return QStringLiteral("UPDATE_OK.FLG"); }
inline QString sinalDeFalha() { return QStringLiteral("UPDATE_FALHOU.FLG"); }

// The last line of a text: "3.2.0.117\r\n" gives "3.2.0.117", a text ending in an empty line gives
// "" and an empty text gives "". Lines end in CR LF, LF or CR.
QString ultimaLinha(const QString &texto);
// clang-format on

// The last line of a text file (UTF-8, UTF-16 with BOM or Windows-1252). False, with the reason,
// when the file cannot be read.
bool ultimaLinhaDoArquivo(const QString &caminho, QString *linha, QString *erro = nullptr);

} // namespace ArquivosDeAtualizacao
