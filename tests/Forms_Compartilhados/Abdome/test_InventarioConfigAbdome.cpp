/*
 * Builds the abdomen settings window and compares it, with its settings section, against the
 * inventory recorded in ConfigAbdome.txt.
 */
#include "Abdome/ConfigAbdome.h"
#include "AmbienteDeFormularios.h"
#include "InventarioDeConfiguracoes.h"

class InventarioConfigAbdomeTeste : public AmbienteDeFormularios
{
};

TEST_F(InventarioConfigAbdomeTeste, JanelaMostraATabelaInteiraComoFoiConferida)
{
    TFormConfigAbdome janela;
    inventario::comparar(Secao_ConfiguracoesAbdome(), janela, QStringLiteral("ConfigAbdome.txt"));
}
