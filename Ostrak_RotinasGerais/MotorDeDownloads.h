#pragma once
// The one QNetworkAccessManager of the process, in a network thread of its own, and the single
// transfer that each attempt of Arquivo_Remoto_Existe and Faz_Download asks of it. Used only by
// those two routines.

#include "Ostrak_RotinasGerais_Downloads.h"

#include <QString>

namespace Downloads::Motor {

// The attempts carry the settings of the engines they are named after (the engine flags keep those
// names): Indy uses the configured proxy even for "auto" and presents itself as a browser; IpWorks
// asks the system for the proxy under "auto" and refuses SOCKS4; UrlMon always follows the system's
// proxy and redirects and also copies local files.
enum class Tipo { Indy, IpWorks, UrlMon };

struct Pedido {
    QString endereco;
    Tipo tipo = Tipo::IpWorks;
    bool head = false;
    bool seguirRedirecionamentos = true;
    // A GET that only asks whether the file is there: it ends as soon as the answer is known.
    bool soCabecalho = false;
    // Where the body goes ("<destino>.part" first); empty: nowhere.
    QString destino;
    QString md5Esperado;
    // The most the body may bring, in bytes; more ends the transfer with an error (-1: no limit).
    qint64 tamanhoMaximo = -1;
    ConfiguracaoDeProxy proxy;
};

struct Resultado {
    bool ok = false;
    int status = 0; // HTTP status of the last answer, 0 when none came
    QString erro; // why it failed, in Portuguese, without credentials
    bool excedeuLimite = false; // the body was larger than tamanhoMaximo
};

// Runs one transfer and waits for it (see Ostrak_RotinasGerais_Downloads.h for how each thread
// waits). Never throws.
Resultado executar(const Pedido &pedido);

// The address without user and password, for messages and the log.
QString enderecoParaExibir(const QString &endereco);

} // namespace Downloads::Motor
