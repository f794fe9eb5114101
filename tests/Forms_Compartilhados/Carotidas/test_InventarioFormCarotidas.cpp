/*
 * Compares the carotid form, just created and untouched, with the inventory kept in
 * FormCarotidas.txt.
 */
#include "Carotidas/Form_Carotidas.h"
#include "KitDeExame.h"

class InventarioFormCarotidasTeste : public KitDeExame<TFormCarotidas>
{
};

TEST_F(InventarioFormCarotidasTeste, FormularioRecemCriadoComoFoiConferido)
{
    compararInventario(QStringLiteral("FormCarotidas.txt"));
}
