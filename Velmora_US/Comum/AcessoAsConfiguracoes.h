#pragma once
// The settings-access guard: the one place that decides whether the current user may run a
// settings command, whatever starts it (the settings menu, the editor's "Configurações do
// editor", the status-bar button that opens the basic wizard, the wizards' own import and export
// buttons). Two settings restrict the settings menu (to the administrators, or to the
// administrator named VELMORA); a few commands are for administrators in any case.

#include <QString>
#include <QStringList>
#include <functional>

class AcessoAsConfiguracoes
{
public:
    // Who is running the program.
    struct Identidade {
        bool administrador = false;
        QString usuario;
    };
    static Identidade identidade();
    // Replaces how the identity is learnt (tests); empty restores IsAdmin and GetUserFromWindows.
    static void definirIdentidade(std::function<Identidade()> fonte);

    // The restriction of the settings menu as the two settings stand now: empty when the user
    // may use it, otherwise the text of the box that says why not.
    static QString recusaDoMenu();

    // Puts more commands under the settings-menu restriction: the exams' settings and tab-hide
    // commands, which the main window hands over from its tab table at start-up, before it
    // registers them. A command once protected stays so.
    static void protegerComandos(const QStringList &comandos);
    // Commands under the settings-menu restriction.
    static bool ehRestrito(const QString &comando);
    // The box text of a command reserved for administrators; empty for the others.
    static QString textoSoParaAdministradores(const QString &comando);
    // Every command the guard has a rule for.
    static QStringList comandosControlados();

    // The gate of a command: true when it may run now. Otherwise its box is shown and false is
    // returned; nothing else changes. A window that opens for everyone but lets only some users
    // save asks it before saving (the advanced wizard opened by "Testar configurações avançadas"
    // asks it for "Assistentedeconfiguraesavanadas1").
    static bool permitir(const QString &comando);
};
