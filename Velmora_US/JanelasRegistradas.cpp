#include "JanelasRegistradas.h"

#include "Comandos.h"
#include "ConfigAbdome.h"
#include "FormularioDeExame.h"
#include "Janela_de_Atualizacoes.h"

void Registra_Janelas_do_Programa()
{
    // Exam settings windows ("Configurações de exames"): one line per exam that has its window.
    TComandos::registrar(QStringLiteral("ConfiguraesUSdeAbdomePelve1"),
                         std::function<void()>([] { TFormularioDeExame::Abre_Janela_de_Configuracoes(FormConfigAbdome); }));

    // The physician's own update check, in the update window of the run.
    TComandos::registrar(QStringLiteral("Verificaratualizaes1"), std::function<void()>([] {
                             Cria_Janela_de_Atualizacoes();
                             Form_Janela_de_Atualizacoes->Exibe_Janela_enquanto_Atualiza_Aplicativo_Manualmente();
                         }));
}
