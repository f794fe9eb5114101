// A store opened again on a file it already parsed reuses that parse only while the file's bytes
// are the same, and never sees changes another open store holds in memory.

#include "AmbienteDeTeste.h"
#include "uCiaXml.h"

TEST_F(AmbienteDeTeste, StoreReabertoLeSempreOConteudoAtualDoArquivo)
{
    const QString arquivo = caminho(QStringLiteral("frases.FRS"));
    const QString S = QStringLiteral("Frases_Gerais");
    gravarArquivo(QStringLiteral("frases.FRS"), "<XML_Configuration><Frases_Gerais A=\"um\"/></XML_Configuration>");
    {
        TXMLConfig primeiro(arquivo);
        EXPECT_EQ(primeiro.ReadString(S, QStringLiteral("A"), QString()), QStringLiteral("um"));
        primeiro.WriteString(S, QStringLiteral("A"), QStringLiteral("alterado"));
        const TXMLConfig segundo(arquivo);
        EXPECT_EQ(segundo.ReadString(S, QStringLiteral("A"), QString()), QStringLiteral("um"));
        primeiro.WriteString(S, QStringLiteral("A"), QStringLiteral("um"));
    }
    // Same size, same second: only the bytes tell the files apart.
    gravarArquivo(QStringLiteral("frases.FRS"), "<XML_Configuration><Frases_Gerais A=\"ok\"/></XML_Configuration>");
    const TXMLConfig terceiro(arquivo);
    EXPECT_EQ(terceiro.ReadString(S, QStringLiteral("A"), QString()), QStringLiteral("ok"));
}
