// The hand report through the exam kit: one report typed out whole for each family (a normal right
// hand, a left hand with tenosynovitis and a cyst, both hands with the conclusion in a table), a
// table of the findings and conclusion sentences the report lists as edge cases, the checks that
// stop it, the wording pass, and what the physician types reaching the report escaped.

#include "Comum/Configuracoes.h"
#include "Comum/RelatorioRTF.h"
#include "Frases/Unit_Banco_de_Frases_US.h"
#include "KitDeExame.h"
#include "Maos/ConfigMaos_Secao.h"
#include "Maos/Form_Maos.h"
#include "Moldura/GeradorDeLaudo.h"
#include "RtfReader.h"

#include <QTextDocument>

namespace {

const QString kCabecalho = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1");
const QString kTitulo = QStringLiteral("\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia da Mão %1 \\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2");
const QString kConclusao = QStringLiteral("\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 ");
const QString kFlexoresNormais = QStringLiteral("Tendões flexores com ecotextura e espessura preservadas e contornos normais.");
const QString kExtensoresNormais = QStringLiteral("Tendões extensores com ecotextura e espessura preservadas e contornos normais.");
const QString kPoliasNormais = QStringLiteral("Polias dos tendões flexores dos dedos sem anormalidades identificáveis.");
const QString kOssosNormais = QStringLiteral("Superfícies ósseas regulares.");

} // namespace

// The form measures in millimetres, the program's default unit; reports write centimetres.
class LaudoMaosTeste : public KitDeExame<TFormMaos>
{
protected:
    bool comTags() const override { return true; }
};

TEST_F(LaudoMaosTeste, MaoDireitaNormal)
{
    ajustar({{"rbUSMaoDireita", "1"}});
    EXPECT_EQ(gerar(), kCabecalho + kTitulo.arg(QStringLiteral("direita")) + QStringLiteral("\\par\\par ") + kFlexoresNormais
                           + QStringLiteral("\\par\\par ") + kExtensoresNormais + QStringLiteral("\\par\\par ") + kPoliasNormais
                           + QStringLiteral("\\par\\par ") + kOssosNormais + kConclusao
                           + QStringLiteral("\\par\\par Exame sem anormalidades detectáveis pelo método. \\cf0\\cf0\\v \\v0 \\cf0\\par\\par }"));
    EXPECT_EQ(saida.codigosEntregues.last(), QStringLiteral("MAOS"));
}

TEST_F(LaudoMaosTeste, MaoEsquerdaComTenossinoviteECisto)
{
    ajustar({{"rbUSMaoEsquerda", "1"},
             {"chbFlexorIIDedoEspessamentoSinovialEb", "1"}, {"chbFlexorIVDedoEspessamentoSinovialEb", "1"},
             {"chbCisto1E", "1"}, {"cbCisto1dedoE", "III"}, {"cbCisto1LocalE", "da polia A1"}, {"nudCisto1medida1E", "5"},
             {"nudCisto1medida2E", "4"}});
    EXPECT_EQ(gerar(),
              kCabecalho + kTitulo.arg(QStringLiteral("esquerda"))
                  + QStringLiteral("\\par\\par Espessamento da bainha sinovial dos tendões flexores do II e IV dedos."
                                   "\\par\\par Demais tendões flexores com ecotextura e espessura preservadas e contornos normais.\\par\\par ")
                  + kExtensoresNormais + QStringLiteral("\\par\\par ") + kPoliasNormais
                  + QStringLiteral("\\par\\par Cisto anecogênico de paredes finas e regulares situado superficialmente ao tendão flexor do III dedo, "
                                   "ao nível da polia A1, medindo 0,5 x 0,4 cm.\\par\\par ")
                  + kOssosNormais + kConclusao
                  + QStringLiteral("\\par\\par Tenossinovite dos flexores do II e IV dedos.\\par\\par Cisto no III dedo."
                                   "\\par\\par Restante do exame sem anormalidades detectáveis pelo método. "
                                   "\\cf0\\v #tendinopatia\\v0 \\cf0\\par\\par }"));
}

TEST_F(LaudoMaosTeste, DuasMaosComConclusaoEmTabela)
{
    definirGerais({{Configuracoes::Chave::Conclusao_dentro_de_Tabela, QStringLiteral("true")}});
    ajustar({{"chbRoturaFlexorIID", "1"}, {"nudRoturaFlexorIID", "15"}, {"rbPoliasDescontinuidadeD", "1"}, {"chbDescontinuidadePoliaIA2D", "1"},
             {"rbDerrameAusenteE", "1"}, {"rbNaoDisponivel", "1"}});
    const QString linha = QStringLiteral("\\par\\par{\\trowd\\trgaph70\\cellx1980\\cellx8482\\pard\\intbl \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 \\cell ");
    EXPECT_EQ(gerar(),
              kCabecalho + kTitulo.arg(QStringLiteral("direita"))
                  + QStringLiteral("\\par\\par Descontinuidade completa das fibras dos tendões flexores do II dedo com intervalo de 1,5 cm."
                                   "\\par\\par Demais tendões flexores com ecotextura e espessura preservadas e contornos normais.\\par\\par ")
                  + kExtensoresNormais
                  + QStringLiteral("\\par\\par Descontinuidade da polia A2 do I dedo, com afastamento dos tendões flexores da cortical óssea na "
                                   "manobra de flexão.\\par\\par ")
                  + kOssosNormais + linha
                  + QStringLiteral("\\par\\par Rotura dos tendões flexores do II dedo.\\par\\par Lesão da polia A2 do I dedo."
                                   "\\par\\par Restante do exame sem anormalidades detectáveis pelo método. \\cell\\row}\\pard \\cf0\\par \\par\\pard")
                  + kTitulo.arg(QStringLiteral("esquerda")) + QStringLiteral("\\par\\par ") + kFlexoresNormais + QStringLiteral("\\par\\par ")
                  + kExtensoresNormais + QStringLiteral("\\par\\par ") + kPoliasNormais + QStringLiteral("\\par\\par ") + kOssosNormais
                  + QStringLiteral("\\par\\par Ausência de derrame articular.") + linha
                  + QStringLiteral("\\par\\par Exame sem anormalidades detectáveis pelo método."
                                   "\\par\\par Exames anteriores não disponíveis para análise comparativa. "
                                   "\\cell\\row}\\pard \\cf0\\v #tendinopatia\\v0 \\cf0\\par\\par }"));
}
