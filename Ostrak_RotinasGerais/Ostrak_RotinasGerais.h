#pragma once
// The shared routine library of both programs: configuration folder, event log, program version,
// administrator check, user name and time since start, plus (through the headers below) the
// text, number, file and clipboard routines. The library's global state lives here.

#include "Dialogos.h"
#include "Excecoes.h"
#include "FormatoLocal.h"
#include "IniFile.h"
#include "Intervalos.h"
#include "TextoArquivo.h"

#include <QMutex>
#include <QString>
#include <atomic>
#include <functional>
#include <vector>

#include <sys/types.h>

// ---- Global state of the library -------------------------------------------------------------

// Lower-case id of the running program: "velmora_us" or "velmora_us_update_service". Set once at
// start, before the first call of Descobre_Pasta_de_Configuracoes.
extern QString Identificador_do_Aplicativo;
// The configuration folder once computed (with trailing "/"), "ainda_nao_obtido" before, or
// "inexistente" after the missing-folder stop.
extern QString Pasta_de_Configuracoes_Obtida;
// The user name written into log lines, read on the first log line of the run.
extern QString Usuario_do_Windows_Obtido;
// Serialises every download and remote-file check of the process.
extern QRecursiveMutex Trava_de_Downloads;
// The configuration-folder lock: every TIniFile holds it while it exists, and the operations that
// replace or remove files of the configuration folder as a set (import, reset, the central
// refresh) hold it while they do, so no thread reads or writes a settings file while another
// thread writes it or swaps the set. Hold it only for file work: never across a box, a wait for
// another thread or a download.
extern QRecursiveMutex Trava_da_Pasta_de_Configuracoes;
extern bool Modo_de_Teste;
extern int Repeticoes_do_Modo_de_Teste;
// Proxy settings used by the download engines.
extern QString Usar_Servidor_Proxy, TipoDeProxy, EnderecoDoServidorProxy, Porta_do_Servidor_Proxy, Usuario_Do_Servidor_Proxy, Senha_Do_Servidor_Proxy;
// Which engine served the last download or existence check (written by whichever thread made it).
extern std::atomic<bool> Download_OK_Via_IpWorks, Download_OK_Via_idHTTP, Download_OK_Via_URLMon, URL_Existe_Via_Indy, URL_Existe_Via_IpWorks;

// Special folders, by the Windows numbers the system's callers use.
constexpr int CSIDL_DESKTOP = 0;
constexpr int CSIDL_PERSONAL = 5;
constexpr int CSIDL_COMMON_APPDATA = 35;
constexpr int CSIDL_PROGRAM_FILES = 38;
constexpr int CSIDL_COMMON_DOCUMENTS = 46;

// ---- Routines ----------------------------------------------------------------------------------

// The path of a special folder, without trailing "/"; empty when there is none. On Linux:
// common application data is $VELMORA_COMMON_APPDATA or /var/lib, program files
// $VELMORA_PROGRAM_FILES or /opt, desktop and documents the user's own folders.
QString DescobrePastaDoSistema(int csidl);
// The file version of a file as Fmt with four numbers ("%d.%d.%d.%d"); of the running program when
// FileName is empty. Empty when the file carries no version.
QString Sto_GetFmtFileVersion(const QString &FileName, const QString &Fmt);
// The effective user is root or a member of the group "sudo" or "wheel".
bool IsAdmin();
// The process's supplementary groups (empty when they cannot be read).
std::vector<gid_t> Grupos_Suplementares();
// Whether the process belongs to `grupo`: its effective group or one of its supplementary ones.
bool Membro_do_Grupo(gid_t grupo);
// A debugger is attached to the process (the "TracerPid" of /proc/self/status). Some diagnostics
// and details are given only then.
bool DepuradorPresente();
// Replaces the answer of DepuradorPresente (tests); empty restores the real one.
void Definir_Depurador_Presente(std::function<bool()> consulta);
// The configuration folder with trailing "/"; stops the program with two boxes when it is missing.
QString Descobre_Pasta_de_Configuracoes();
// The configuration folder the program uses (with trailing "/"), found as Descobre_Pasta_de_
// Configuracoes finds it but without any box or stop; it may not exist. Empty when the program has
// none (another program of the library without the folder).
QString Pasta_de_Configuracoes_Prevista();
// The program's first look at its configuration folder, once per start. A folder that exists but
// cannot be written by this user is reported in a warning box that names the folder, the user and
// the rights needed (the program goes on: reports can still be written, nothing is saved). False
// when the folder cannot be written. The temporary files that writes killed halfway left behind
// are removed later, once the journals that may name them were completed.
bool Prepara_Pasta_de_Configuracoes();
// The text of that warning, or empty when the folder can be written.
QString Problema_de_Permissao_na_Pasta(const QString &pasta);
// The login name of the effective user; "Unknown" when it cannot be read.
QString GetUserFromWindows();
// Appends a line to the event log; never fails its caller. A line break inside Msg (CR, LF and the
// other Unicode line and page breaks) is written as a blank: one event is always one line. The log
// is never written through a symbolic link.
void Alimenta_Log(const QString &Msg);
// The same where the configuration folder may not be there (the shared readers, which the update
// service runs too with a folder of its own): without the folder the line is dropped, and no box
// is shown nor the program ended.
void Alimenta_Log_Se_Houver_Pasta(const QString &Msg);
// The same for the test log on the desktop.
void Alimenta_Log_de_Teste(const QString &Msg);
double Program_Uptime_in_Seconds();

// Runs an event handler's work: an exception is logged as "Erro: " + its text and the program goes
// on, so that no exception crosses the event loop.
void Executa_Protegido(const std::function<void()> &acao);

// Ends the process (the missing-folder stop, a refused legal notice). Tests replace it with one
// that throws EProcessoEncerrado, so the stop can be observed.
[[noreturn]] void Encerrar_Processo(int codigo);
void Definir_Encerramento_do_Processo(std::function<void(int)> encerrar);

// The version note that a program file of this system carries, as its bytes stand in the file
// (read by Sto_GetFmtFileVersion on files other than the running one).
QByteArray Marca_de_Versao_de_Arquivo();

// Puts the library's caches back to their start values (tests only).
void Reinicia_Estado_da_Biblioteca();
