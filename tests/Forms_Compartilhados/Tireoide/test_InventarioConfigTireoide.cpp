/*
 * Builds the thyroid settings window and compares its inventory, taken with the settings section,
 * against the reference list ConfigTireoide.txt.
 */
#include "AmbienteDeFormularios.h"
#include "InventarioDeConfiguracoes.h"
#include "Tireoide/ConfigTireoide.h"

class InventarioConfigTireoideTeste : public AmbienteDeFormularios
{
};

TEST_F(InventarioConfigTireoideTeste, JanelaMostraATabelaInteiraComoFoiConferida)
{
    TFormConfigTireoide janela;
    inventario::comparar(Secao_ConfiguracoesTireoide(), janela, QStringLiteral("ConfigTireoide.txt"));
}
