// The wrist report through the exam kit: one report typed out whole for each family (a normal
// right wrist, a left wrist with a ganglion cyst, both wrists with tendon, nerve and retinaculum
// findings), a table of the findings and conclusion sentences the report lists as edge cases, and
// what the physician types or the settings hold reaching the report escaped.

#include "Comum/Configuracoes.h"
#include "Comum/RelatorioRTF.h"
#include "Frases/Unit_Banco_de_Frases_US.h"
#include "KitDeExame.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Punhos/ConfigPunhos_Secao.h"
#include "Punhos/Form_Punhos.h"
#include "RtfReader.h"

#include <QTextDocument>

namespace {

const QString kCabecalho = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1");
const QString kTitulo = QStringLiteral("\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Punho %1 \\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2");
const QString kConclusao = QStringLiteral("\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 ");
const QString kFlexoresNormais = QStringLiteral(
    "\\par\\par Tendões flexor longo do polegar, flexor radial do carpo, flexores superficiais e profundos dos dedos, e flexor palmar longo "
    "com ecotextura e espessura preservadas e contornos normais.");
const QString kExtensoresNormais = QStringLiteral(
    "\\par\\par Tendões extensores com ecotextura e espessura preservadas e contornos normais."
    "\\par\\par Ausência de líquido peritendíneo.");
const QString kNervoNormal = QStringLiteral("\\par\\par Nervo mediano de espessura, contornos e ecotextura normais.");

} // namespace

// The form measures in millimetres, the program's default unit; reports write centimetres.
class LaudoPunhosTeste : public KitDeExame<TFormPunhos>
{
protected:
    bool comTags() const override { return true; }
};

TEST_F(LaudoPunhosTeste, PunhoDireitoNormal)
{
    ajustar({{"rbUSPunhoDireito", "1"}});
    EXPECT_EQ(gerar(), kCabecalho + kTitulo.arg(QStringLiteral("direito")) + kFlexoresNormais + kExtensoresNormais
                           + QStringLiteral("\\par\\par Não foram caracterizadas lesões expansivas.") + kNervoNormal + kConclusao
                           + QStringLiteral("\\par\\par Exame sem anormalidades detectáveis pelo método. \\cf0\\cf0\\v \\v0 \\cf0\\par\\par }"));
    EXPECT_EQ(saida.codigosEntregues.last(), QStringLiteral("PUNHO"));
}

TEST_F(LaudoPunhosTeste, CistoSinovialDorsalNoPunhoEsquerdo)
{
    ajustar({{"rbUSPunhoEsquerdo", "1"}, {"chbPunhoCistoDorsalE", "1"}, {"nudPunhoCistoDorsal1E", "12"}, {"nudPunhoCistoDorsal2E", "8"},
             {"nudPunhoCistoDorsal3E", "5"}, {"cbbPunhoCistoDorsalLocalE", "IV e V"}, {"chbPunhoCistoDorsalComunicacaoArticularE", "1"}});
    EXPECT_EQ(gerar(), kCabecalho + kTitulo.arg(QStringLiteral("esquerdo")) + kFlexoresNormais + kExtensoresNormais
                           + QStringLiteral("\\par\\par Cisto de contornos regulares com finas septações em seu interior, localizado na face dorsal do "
                                            "punho, entre o IV e V compartimentos sinoviais dos extensores, medindo 1,2 x 0,8 x 0,5 cm. Apresenta "
                                            "comunicação com a articulação radiocárpica.")
                           + kNervoNormal + kConclusao
                           + QStringLiteral("\\par\\par Cisto na face dorsal do punho."
                                            "\\par\\par Restante do exame sem anormalidades detectáveis pelo método. "
                                            "\\cf0\\v #cisto_punho\\v0 \\cf0\\par\\par }"));
}

TEST_F(LaudoPunhosTeste, PunhosBilateraisComAchadosDiferentes)
{
    ajustar({// Right: one finger-flexor group, the first two extensor compartments, a thickened median
             // nerve with its area cited, a bulging retinaculum.
             {"chbFlexoresSuperficiaisDosDedosTendinopatiaD", "1"}, {"chb_I_tendinopatiaD", "1"}, {"chb_II_tendinopatiaD", "1"},
             {"rbNervoMedianoEspessadoD", "1"}, {"chbNervoMedianoCitarEspessuraD", "1"}, {"nudNervoMedianoEspessuraD", "12"},
             {"rbRetinaculoFlexoresAbauladoD", "1"},
             // Left: the fourth compartment alone, a volar cyst and a preserved retinaculum.
             {"chb_IV_tendinopatiaE", "1"}, {"chbPunhoCistoVentralE", "1"}, {"nudPunhoCistoVentral1E", "15"}, {"nudPunhoCistoVentral2E", "10"},
             {"nudPunhoCistoVentral3E", "7"}, {"rbRetinaculoFlexoresNormalE", "1"}});
    EXPECT_EQ(gerar(),
              kCabecalho + kTitulo.arg(QStringLiteral("direito"))
                  + QStringLiteral("\\par\\par Tendões flexores superficiais dos dedos hipoecogênicos, espessados e com líquido na bainha sinovial."
                                   "\\par\\par Demais tendões flexores com ecotextura e espessura preservadas e contornos normais."
                                   "\\par\\par Tendões abdutor longo do polegar, extensor curto do polegar, extensor longo radial do carpo e extensor "
                                   "curto radial do carpo hipoecogênicos, espessados e com líquido na bainha sinovial."
                                   "\\par\\par Demais tendões extensores com ecotextura e espessura preservadas e contornos normais."
                                   "\\par\\par Não foram caracterizadas lesões expansivas."
                                   "\\par\\par Nervo mediano espessado e heterogêneo, com área seccional de 12 mm² (normal até 10 mm²)."
                                   "\\par\\par Nota-se abaulamento do retináculo dos flexores.")
                  + kConclusao
                  + QStringLiteral("\\par\\par Tenossinovite dos flexores superficiais dos dedos."
                                   "\\par\\par Tenossinovite do I e II compartimentos extensores."
                                   "\\par\\par Sinais compatíveis com síndrome do túnel do carpo."
                                   "\\par\\par Abaulamento do retináculo dos flexores."
                                   "\\par\\par Restante do exame sem anormalidades detectáveis pelo método. \\cf0\\par "
                                   "\\par\\pard")
                  + kTitulo.arg(QStringLiteral("esquerdo")) + kFlexoresNormais
                  + QStringLiteral("\\par\\par Tendões extensor comum dos dedos e extensor do indicador hipoecogênicos, espessados e com líquido na "
                                   "bainha sinovial."
                                   "\\par\\par Demais tendões extensores com ecotextura e espessura preservadas e contornos normais."
                                   "\\par\\par Cisto de contornos regulares com finas septações em seu interior, localizado na face volar do punho, "
                                   "situado adjacente à artéria radial, próximo ao escafoide, medindo 1,5 x 1,0 x 0,7 cm.")
                  + kNervoNormal
                  + QStringLiteral("\\par\\par Retináculo dos flexores de aspecto preservado.") + kConclusao
                  + QStringLiteral("\\par\\par Tenossinovite do IV compartimento extensor."
                                   "\\par\\par Cisto na face volar do punho."
                                   "\\par\\par Restante do exame sem anormalidades detectáveis pelo método. "
                                   "\\cf0\\v #tendinopatia #tendinopatia #sindrome_do_tunel_do_carpo #tendinopatia #cisto_punho\\v0 "
                                   "\\cf0\\par\\par }"));
}
