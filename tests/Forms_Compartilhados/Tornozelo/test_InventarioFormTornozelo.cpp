/*
 * Compares a newly created ankle form, no control touched, with the inventory in
 * FormTornozelo.txt.
 */
#include "KitDeExame.h"
#include "Tornozelo/Form_Tornozelo.h"

class InventarioFormTornozeloTeste : public KitDeExame<TFormTornozelo>
{
};

TEST_F(InventarioFormTornozeloTeste, FormularioRecemCriadoComoFoiConferido)
{
    compararInventario(QStringLiteral("FormTornozelo.txt"));
}
