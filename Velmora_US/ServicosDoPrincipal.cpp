/*
 * Passes requests to the main window through callbacks, so callers need not know that window. Each
 * request tests its callback and falls back when none is set: a log line, or leaving the Qt event
 * loop with code 0.
 */
#include "ServicosDoPrincipal.h"

#include "Ostrak_RotinasGerais.h"

#include <QCoreApplication>

namespace ServicosDoPrincipal {

namespace {

// The static is created at first use, so a callback can be registered at any time. Registering an
// empty function restores the fallback.
std::function<void()> &piscar()
{
    static std::function<void()> f;
    return f;
}

std::function<void()> &encerrar()
{
    static std::function<void()> f;
    return f;
}

std::function<void(const QString &)> &balao()
{
    static std::function<void(const QString &)> f;
    return f;
}

} // namespace

void PiscaAJanelaParaAplicarNovasConfiguracoes()
{
    if (piscar())
        piscar()();
    else
        Alimenta_Log(QStringLiteral("Novas configurações sem janela principal para aplicá-las"));
}

void definirPiscaAJanela(std::function<void()> f)
{
    piscar() = std::move(f);
}

void Encerra_Laco_de_Mensagens()
{
    if (encerrar())
        encerrar()();
    else
        QCoreApplication::exit(0);
}

void definirEncerramento(std::function<void()> f)
{
    encerrar() = std::move(f);
}

void Exibe_Balao(const QString &texto)
{
    if (balao())
        balao()(texto);
    else
        Alimenta_Log(QStringLiteral("Aviso sem janela principal para exibi-lo: ") + texto);
}

void definirBalao(std::function<void(const QString &)> f)
{
    balao() = std::move(f);
}

} // namespace ServicosDoPrincipal
