/*
 * Checks a newly created obstetric form against the inventory named by FormObstetrico.txt.
 */
#include "KitDeExame.h"
#include "Obstetrico/Form_Obstetrico.h"

class InventarioObstetricoTeste : public KitDeExame<TFormObstetrico>
{
};

TEST_F(InventarioObstetricoTeste, FormularioRecemCriadoComoFoiConferido)
{
    compararInventario(QStringLiteral("FormObstetrico.txt"));
}
