/*
 * Compares the inventory of a newly created testicular form with the stored FormTesticulos.txt.
 */
#include "KitDeExame.h"
#include "Testiculos/Form_Testiculos.h"

class InventarioFormTesticulosTeste : public KitDeExame<TFormTesticulos>
{
};

TEST_F(InventarioFormTesticulosTeste, FormularioRecemCriadoComoFoiConferido)
{
    compararInventario(QStringLiteral("FormTesticulos.txt"));
}
