/*
 * Compares the inventory of a newly built abdomen form with the one recorded in FormAbdome.txt.
 */
#include "Abdome/Form_Abdome.h"
#include "KitDeExame.h"

class InventarioFormAbdomeTeste : public KitDeExame<TFormAbdome>
{
};

TEST_F(InventarioFormAbdomeTeste, FormularioRecemCriadoComoFoiConferido)
{
    compararInventario(QStringLiteral("FormAbdome.txt"));
}
