/*
 * Tests the move of old INI phrase files to XML. One routine decides from the first lines of a
 * file whether it still needs converting, and INI2XML then fills a node with a child per section.
 * The main test follows the whole path: convert, save over the old file, ask again whether
 * conversion is needed and read the phrases through TXMLConfig. The flattened text from descrever
 * lets a whole tree be compared at once, order included.
 */
#include "AmbienteDeTeste.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_XML.h"

namespace {

// Element and attribute names, values in brackets: "Secao{a=[x] b=[y]} ..."; child elements of a
// section as "Secao{Chave(texto)}".
QString descrever(const TXMLNo &no)
{
    // Attributes come before child elements, each in document order, so a key stored in the wrong
    // form or place changes the text.
    QStringList secoes;
    for (const TXMLNo &s : no.filhos()) {
        QStringList partes;
        for (qsizetype i = 0; i < s.quantidadeDeAtributos(); ++i)
            partes << s.nomeDoAtributo(i) + QStringLiteral("=[") + s.valorDoAtributo(i) + QLatin1Char(']');
        for (const TXMLNo &f : s.filhos())
            partes << f.nome() + QLatin1Char('(') + f.textoInterno() + QLatin1Char(')');
        secoes << s.nome() + QLatin1Char('{') + partes.join(QLatin1Char(' ')) + QLatin1Char('}');
    }
    return secoes.join(QLatin1Char(' '));
}

} // namespace

class ConversaoXMLTeste : public AmbienteDeTeste
{
};

TEST_F(ConversaoXMLTeste, ArquivoDeFrasesAntigoEhReconhecidoPelasOnzePrimeirasLinhas)
{
    auto linhas = [](int antes) {
        QByteArray b;
        for (int i = 0; i < antes; ++i)
            b += "linha\r\n";
        return b + "<XML_Configuration>\r\n</XML_Configuration>\r\n";
    };
    struct Caso {
        const char *nome;
        QByteArray conteudo;
        bool converter;
    };
    const Caso casos[] = {
        {"tres linhas", "<?xml version=\"1.0\"?>\r\n<XML_Configuration>\r\n</XML_Configuration>", false},
        {"na linha 11", linhas(10), false},
        {"na linha 12", linhas(11), true},
        {"fim de linha LF", QByteArray(linhas(10)).replace("\r\n", "\n"), false},
        {"ini antigo", "[Frases_Gerais]\r\nFrase_A=Ol\xe1\r\n", true},
        {"vazio", "", true},
    };
    for (const Caso &c : casos) {
        gravarArquivo(QStringLiteral("frases.FRS"), c.conteudo);
        EXPECT_EQ(Arquivo_de_Frases_Precisa_ser_Convertido_para_XML(caminho(QStringLiteral("frases.FRS"))), c.converter) << c.nome;
    }
    // A missing file needs no conversion, unlike the empty one in the table above.
    EXPECT_FALSE(Arquivo_de_Frases_Precisa_ser_Convertido_para_XML(caminho(QStringLiteral("nao_existe.FRS"))));
}

// The string literal is split after \xf5 because the "e" that follows is a hexadecimal digit and
// would be taken into the escape.
TEST_F(ConversaoXMLTeste, IniAntigoViraElementosEAtributosNaOrdemDoArquivo)
{
    // An old phrase file as Windows wrote it: Windows-1252, CR LF.
    gravarArquivo(QStringLiteral("frases.FRS"),
                  "[Frases Gerais]\r\n"
                  "Frase_Exame=Exame sem altera\xe7\xf5"
                  "es \\b significativas\\b0.\r\n"
                  "Frase-com-dois=valor\r\n"
                  "2a_Frase=\r\n"
                  "\r\n"
                  "[3D-Abdome-Pelve]\r\n"
                  "Frase_Unica=%1 cm\xb3\r\n");
    TXMLDocumento doc;
    ASSERT_TRUE(INI2XML(caminho(QStringLiteral("frases.FRS")), doc.raiz(), true));
    // Names are adapted to XML: spaces leave the section name, a leading digit gets "_" in front,
    // and the first "-" becomes "_" while later ones stay, so "3D-Abdome-Pelve" turns into
    // "_3D_Abdome-Pelve". A key without a value keeps an empty attribute.
    EXPECT_EQ(descrever(doc.raiz()),
              QStringLiteral("FrasesGerais{Frase_Exame=[Exame sem alterações \\b significativas\\b0.] Frase_com-dois=[valor] _2a_Frase=[]} "
                             "_3D_Abdome-Pelve{Frase_Unica=[%1 cm³]}"));

    // Saved over the old file, it is a store the program reads.
    ASSERT_TRUE(doc.salvar(caminho(QStringLiteral("frases.FRS"))));
    EXPECT_FALSE(Arquivo_de_Frases_Precisa_ser_Convertido_para_XML(caminho(QStringLiteral("frases.FRS"))));
    const TXMLConfig xml(caminho(QStringLiteral("frases.FRS")));
    EXPECT_EQ(xml.ReadString(QStringLiteral("FrasesGerais"), QStringLiteral("Frase_Exame"), {}),
              QStringLiteral("Exame sem alterações \\b significativas\\b0."));
    // The marker default would come back if the key were missing, so this proves that an empty
    // phrase survives as a defined one.
    EXPECT_EQ(xml.ReadString(QStringLiteral("FrasesGerais"), QStringLiteral("_2a_Frase"), QStringLiteral("**NAO_DEFINIDA**")), QString());
}

TEST_F(ConversaoXMLTeste, ChavesComoElementosEFalhaEsvaziaONo)
{
    gravarArquivo(QStringLiteral("a.ini"), "[S]\r\nA=um\r\nB=\r\n");
    TXMLDocumento doc;
    ASSERT_TRUE(INI2XML(caminho(QStringLiteral("a.ini")), doc.raiz(), false));
    EXPECT_EQ(descrever(doc.raiz()), QStringLiteral("S{A(um) B()}"));

    // Spaces are dropped from section names but not from keys, so the second key is no valid XML
    // name. The whole conversion fails, and the valid "Boa" goes with it.
    gravarArquivo(QStringLiteral("b.ini"), "[T]\r\nBoa=1\r\nChave com espaco=2\r\n");
    EXPECT_FALSE(INI2XML(caminho(QStringLiteral("b.ini")), doc.raiz(), true));
    EXPECT_TRUE(doc.raiz().filhos().empty()) << "what was there before goes too";

    // A missing file counts as an INI without sections: success, with nothing in the node.
    EXPECT_TRUE(INI2XML(caminho(QStringLiteral("nao_existe.ini")), doc.raiz(), true));
    EXPECT_TRUE(doc.raiz().filhos().empty());
}
