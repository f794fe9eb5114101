/*
 * Compares a freshly built ankle settings window and the ankle settings section with the inventory
 * stored in ConfigTornozelos.txt.
 */
#include "AmbienteDeFormularios.h"
#include "InventarioDeConfiguracoes.h"
#include "Tornozelo/ConfigTornozelos.h"

class InventarioConfigTornozelosTeste : public AmbienteDeFormularios
{
};

TEST_F(InventarioConfigTornozelosTeste, JanelaMostraATabelaInteiraComoFoiConferida)
{
    TFormConfigTornozelos janela;
    inventario::comparar(Secao_ConfiguracoesTornozelos(), janela, QStringLiteral("ConfigTornozelos.txt"));
}
