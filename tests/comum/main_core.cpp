// GoogleTest main of the test programs that need no GUI.

#include "Ostrak_RotinasGerais.h"
#include "PastaAberta.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // The shared folders find the configuration folder as the programs do: each test's own
    // (VELMORA_COMMON_APPDATA), followed from test to test.
    TextoArquivo::definirPastaDeConfiguracoes(Pasta_de_Configuracoes_Prevista);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
