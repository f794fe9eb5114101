#include "ServicosDoPrincipal.h"

#include "Ostrak_RotinasGerais.h"

#include <QCoreApplication>

namespace ServicosDoPrincipal {

namespace {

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

} // namespace ServicosDoPrincipal
