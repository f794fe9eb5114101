/*
 * Compares the freshly built knee form and the knee settings window with their stored inventories,
 * two text files, so that an unintended change in either shows.
 */
#include "InventarioDeConfiguracoes.h"
#include "Joelho/ConfigJoelhos.h"
#include "Joelho/Form_Joelho.h"
#include "KitDeExame.h"

class InventarioJoelhoTeste : public KitDeExame<TFormJoelho>
{
};

TEST_F(InventarioJoelhoTeste, FormularioRecemCriadoComoFoiConferido)
{
    compararInventario(QStringLiteral("FormJoelho.txt"));
}

TEST_F(InventarioJoelhoTeste, JanelaMostraATabelaInteiraComoFoiConferida)
{
    TFormConfigJoelhos janela;
    inventario::comparar(Secao_ConfiguracoesJoelhos(), janela, QStringLiteral("ConfigJoelhos.txt"));
}
