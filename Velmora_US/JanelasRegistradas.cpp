#include "JanelasRegistradas.h"

#include "Comandos.h"
#include "ConfigAbdome.h"
#include "FormularioDeExame.h"

void Registra_Janelas_do_Programa()
{
    // Exam settings windows ("Configurações de exames"): one line per exam that has its window.
    TComandos::registrar(QStringLiteral("ConfiguraesUSdeAbdomePelve1"),
                         std::function<void()>([] { TFormularioDeExame::Abre_Janela_de_Configuracoes(FormConfigAbdome); }));
}
