#pragma once
// The commands of the main menu, the status-bar buttons and the editor's actions, by name. A
// command is the component name of its menu item ("Confgerais1", "ConfiguraesUSdeAbdomePelve1");
// the unit that builds the window behind it registers what the command does, and until then
// the items of that command stay disabled. Every entry point runs a command through executar(),
// which asks the settings-access guard first, so a restriction holds wherever a command starts.

#include <QObject>
#include <QString>
#include <functional>

class QAbstractButton;
class QAction;

class TComandos : public QObject
{
    Q_OBJECT

public:
    // What a command does; `origem` is the menu item that was clicked (null from other entry points).
    using Acao = std::function<void(QAction *origem)>;

    static TComandos &instancia();

    // Registers (or replaces) what a command does; an empty action removes it.
    static void registrar(const QString &comando, Acao acao);
    static void registrar(const QString &comando, std::function<void()> acao);
    static void remover(const QString &comando);
    static bool registrado(const QString &comando);

    // Runs the command: nothing when none is registered; otherwise the access guard decides
    // (showing its box on a refusal) and then the action runs, its errors logged as "Erro: ".
    // True when the action ran.
    static bool executar(const QString &comando, QAction *origem = nullptr);

    // Ties a button to a command: a click runs it, and the button is enabled only while the
    // command is registered.
    static void vincular(QAbstractButton *botao, const QString &comando);

signals:
    // A command was registered or removed: items enable or disable themselves.
    void registroAlterado(const QString &comando);

private:
    TComandos() = default;
};
