/*
 * Compares the controls of the testicular settings window, built beside its settings section, with
 * the stored inventory named ConfigTesticulos.txt.
 */
#include "AmbienteDeFormularios.h"
#include "InventarioDeConfiguracoes.h"
#include "Testiculos/ConfigTesticulos.h"

class InventarioConfigTesticulosTeste : public AmbienteDeFormularios
{
};

TEST_F(InventarioConfigTesticulosTeste, JanelaMostraATabelaInteiraComoFoiConferida)
{
    TFormConfigTesticulos janela;
    inventario::comparar(Secao_ConfiguracoesTesticulos(), janela, QStringLiteral("ConfigTesticulos.txt"));
}
