#pragma once
// The configuration-source check: started by each tick of the main window's five-hour timer while
// this machine's refresh switch is on. When the central folder named in the settings
// (ServidorConfiguracoes) is not the last one a refresh fetched from and holds no settings file,
// the setting goes back to that last valid folder (set on the user-interface thread, written to
// the settings file, logged). It also marks the retired refresh key of the settings file
// "deprecated". It reads the settings from their published copy, writes the settings file under
// the configuration-folder lock, shows nothing, and frees itself.

#include <QThread>

class THread_Valida_Servidores : public QThread
{
    Q_OBJECT

public:
    THread_Valida_Servidores();
    ~THread_Valida_Servidores() override;

    // Creates a thread at lower priority and starts it; nothing keeps a reference to it.
    static THread_Valida_Servidores *Create();
    // Makes each timer tick (while the switch is on) start a check, and the end of the program
    // wait for the checks still running.
    static void registrar();
    static void aguardarTodas();

    void Execute();
    void Checa_se_o_servidor_de_configuracoes_novo_eh_valido();
    void Desativa_antiga_chave_obsoleta_de_configuracao();

protected:
    void run() override;
};
