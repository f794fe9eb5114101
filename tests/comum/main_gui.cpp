// GoogleTest main of the test programs that build windows: offscreen unless told otherwise.

#include "Ostrak_RotinasGerais.h"
#include "PastaAberta.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // The shared folders find the configuration folder as the programs do: each test's own
    // (VELMORA_COMMON_APPDATA), followed from test to test.
    TextoArquivo::definirPastaDeConfiguracoes(Pasta_de_Configuracoes_Prevista);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
