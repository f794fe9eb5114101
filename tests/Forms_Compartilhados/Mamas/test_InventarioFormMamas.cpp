/*
 * Compares a newly created breast form with its recorded inventory in FormMamas.txt.
 */
#include "KitDeExame.h"
#include "Mamas/Form_Mamas.h"

class InventarioFormMamasTeste : public KitDeExame<TFormMamas>
{
};

TEST_F(InventarioFormMamasTeste, FormularioRecemCriadoComoFoiConferido)
{
    compararInventario(QStringLiteral("FormMamas.txt"));
}
