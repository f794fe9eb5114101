#pragma once
// The update-check thread: started by every tick of the main window's five-hour timer, it compares
// the running version with the newest one published at the update location, has the status bar
// announce an available update (administrators only) and, when automatic updates are on, fetches
// the new installer and its checksum file for the update service. It touches no window and writes
// no shared text: what the user sees is posted to the user-interface thread.

#include <QString>
#include <QThread>

#include <functional>

class Thread_Atualiza_Velmora : public QThread
{
    Q_OBJECT

public:
    Thread_Atualiza_Velmora();
    ~Thread_Atualiza_Velmora() override;

    // Creates a thread at lower priority and starts it; it frees itself when it is done. Nothing
    // keeps a reference to it.
    static Thread_Atualiza_Velmora *Create();
    // Makes each tick of the main window's timer start a check, and the end of the program cancel
    // the transfers in progress and wait for the checks still running.
    static void registrar();
    static void aguardarTodas();

    QString Nome_da_Versao_em_Uso;
    QString ultima_versao;
    QString versao_atual;
    QString versao_do_instalador;

    // The whole run; an error ends it and is logged.
    void Execute();
    bool Existe_Atualizacao_Disponivel();
    void Exibe_Aviso_de_Atualizacao_Disponivel_na_Status_Bar();
    void Inicia_Busca_Automatica_e_Download_de_Atualizacoes();
    // The update location, from the published copy of the settings.
    static QString URL_do_Instalador_do_Velmora();
    // "Foi obtida uma versão nova do <program>, que será instalada automaticamente pelo serviço de
    // atualização.": the balloon of a fetched installer.
    static QString Texto_do_Balao(const QString &programa);

    // The running program's version and the administrator test (tests replace them).
    std::function<QString()> versaoDoPrograma;
    std::function<bool()> ehAdministrador;

protected:
    void run() override;
};
