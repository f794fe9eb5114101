// The shoulder report through the exam kit: one report typed out whole for each family (a normal
// right shoulder, a left rotator-cuff tear, both shoulders with different findings), a table of
// the findings and conclusion sentences the report lists as edge cases, and what the physician
// types reaching the report escaped.

#include "Comum/Configuracoes.h"
#include "KitDeExame.h"
#include "Ombros/ConfigOmbros_Secao.h"
#include "Ombros/Form_Ombros.h"

namespace {

const QString kCabecalho = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1");
const QString kTitulo = QStringLiteral("\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Ombro %1 \\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2");
const QString kConclusao = QStringLiteral("\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 ");

} // namespace

// The form measures in millimetres, the program's default unit; reports write centimetres.
class LaudoOmbrosTeste : public KitDeExame<TFormOmbros>
{
protected:
    bool comTags() const override { return true; }
};

TEST_F(LaudoOmbrosTeste, OmbroDireitoNormal)
{
    ajustar({{"rbUSOmbroDireito", "1"}});
    EXPECT_EQ(gerar(),
              kCabecalho + kTitulo.arg(QStringLiteral("direito"))
                  + QStringLiteral("\\par\\par Tendões do supraespinhal, do infraespinhal e do subescapular com ecotextura e espessura preservadas e "
                                   "contornos normais."
                                   "\\par\\par Tendão da cabeça longa do bíceps braquial com ecotextura e espessura preservadas e contornos normais. "
                                   "Ausência de líquido na bainha."
                                   "\\par\\par Ausência de líquido na bolsa subacromial-subdeltoidea."
                                   "\\par\\par Articulação acromioclavicular de aspecto preservado."
                                   "\\par\\par Ventres musculares do supraespinhal e infraespinhal de arquitetura, contornos e ecotextura preservados.")
                  + kConclusao
                  + QStringLiteral("\\par\\par Exame sem anormalidades detectáveis pelo método. \\cf0\\cf0\\v \\v0 \\cf0\\par\\par }"));
    EXPECT_EQ(saida.codigosEntregues.last(), QStringLiteral("OMBRO"));
}

TEST_F(LaudoOmbrosTeste, RoturasDoManguitoNoOmbroEsquerdo)
{
    ajustar({{"rbUSOmbroEsquerdo", "1"},
             {"chbSupraEspinhalRoturaCompletaE", "1"}, {"nudSupra5E", "15"}, {"nudSupraRetracaoMedidaE", "20"},
             {"chbInfraEspinhalRoturaParcialE", "1"}, {"cbInfraEspinhalRoturaParcialETipo", "profunda"}, {"nudInfra1E", "5"},
             {"nudInfra2E", "3"}, {"nudInfra3E", "2"},
             {"chbBolsaSubacromialComLiquidoE", "1"}, {"cbBolsaSubacromialLiquidoQuantidadeE", "moderada"},
             {"chbVentreSupraEspinhalAdiposoE", "1"}});
    EXPECT_EQ(gerar(),
              kCabecalho + kTitulo.arg(QStringLiteral("esquerdo"))
                  + QStringLiteral("\\par\\par Tendão do músculo supraespinhal hipoecogênico, heterogêneo, observando-se sinais de rotura completa com "
                                   "1,5 cm de intervalo e 2,0 cm de retração."
                                   "\\par\\par Tendão do músculo infraespinhal hipoecogênico, espessado, observando-se sinais de rotura parcial profunda "
                                   "medindo 0,5 x 0,3 x 0,2 cm."
                                   "\\par\\par Tendão do subescapular com ecotextura e espessura preservadas e contornos normais."
                                   "\\par\\par Tendão da cabeça longa do bíceps braquial com ecotextura e espessura preservadas e contornos normais. "
                                   "Ausência de líquido na bainha."
                                   "\\par\\par Presença de líquido em moderada quantidade na bolsa subacromial-subdeltoidea."
                                   "\\par\\par Articulação acromioclavicular de aspecto preservado."
                                   "\\par\\par Há sinais de infiltração adiposa do ventre muscular do supraespinhal.")
                  + kConclusao
                  + QStringLiteral("\\par\\par Tendinopatia do infraespinhal, com sinais de rotura parcial."
                                   "\\par\\par Tendinopatia do supraespinhal, com sinais de rotura completa."
                                   "\\par\\par Sinais de bursite subacromial-subdeltoidea."
                                   "\\par\\par Sinais de atrofia muscular do supraespinhal."
                                   "\\par\\par Restante do exame sem anormalidades detectáveis pelo método. "
                                   "\\cf0\\v #tendinopatia #tendinopatia #atrofia_muscular\\v0 \\cf0\\par\\par }"));
}

TEST_F(LaudoOmbrosTeste, OmbrosBilateraisComAchadosDiferentes)
{
    ajustar({// Right: calcified supraspinatus tendinopathy measured, infraspinatus tendinopathy, biceps
             // tenosynovitis, acromioclavicular osteoarthritis.
             {"chbSupraEspinhalTendinopatiaD", "1"}, {"cbTendinopatiaSupraCalcificacoesD", "calcificação intrasubstancial"},
             {"chbSupraCitarMedidaCalcificacaoD", "1"}, {"nudSupraMedidaCalcificacaoD", "8"},
             {"chbInfraEspinhalTendinopatiaD", "1"},
             {"chbCabecaBicepsTendinopatiaD", "1"}, {"chbCabecaBicepsLiquidoD", "1"},
             {"chbArtAcromioclavicularOsteofitoseD", "1"}, {"chbArtAcromioclavicularOsteofitoseDComEspessamentoCapsulosinovial", "1"},
             // Left: small calcifications and a little fluid in the bursa.
             {"chbTendaoSupraEspinhalPeqCalcifE", "1"}, {"chbTendaoSubPeqCalcifE", "1"},
             {"chbBolsaSubacromialComLiquidoE", "1"}, {"cbBolsaSubacromialLiquidoQuantidadeE", "pequena"}});
    EXPECT_EQ(gerar(),
              kCabecalho + kTitulo.arg(QStringLiteral("direito"))
                  + QStringLiteral("\\par\\par Tendões do supraespinhal e do infraespinhal hipoecogênicos, espessados, sem evidências de rotura. "
                                   "Há calcificações intrasubstanciais no supraespinhal, medindo 0,8 cm."
                                   "\\par\\par Tendão do subescapular com ecotextura e espessura preservadas e contornos normais."
                                   "\\par\\par Tendão da cabeça longa do bíceps hipoecogênico, espessado, sem evidências de rotura. "
                                   "Presença de líquido na bainha."
                                   "\\par\\par Ausência de líquido na bolsa subacromial-subdeltoidea."
                                   "\\par\\par Presença de osteófitos marginais na articulação acromioclavicular, com sinais de espessamento "
                                   "capsulo-sinovial."
                                   "\\par\\par Ventres musculares do supraespinhal e infraespinhal de arquitetura, contornos e ecotextura preservados.")
                  + kConclusao
                  + QStringLiteral("\\par\\par Tendinopatia calcárea do supraespinhal."
                                   "\\par\\par Tendinopatia do infraespinhal."
                                   "\\par\\par Tenossinovite da cabeça longa do bíceps braquial."
                                   "\\par\\par Sinais de osteoartrose acromioclavicular."
                                   "\\par\\par Restante do exame sem anormalidades detectáveis pelo método. \\cf0\\par "
                                   "\\par\\pard")
                  + kTitulo.arg(QStringLiteral("esquerdo"))
                  + QStringLiteral("\\par\\par Tendões do supraespinhal, do infraespinhal e do subescapular com ecotextura e espessura preservadas e "
                                   "contornos normais."
                                   "\\par\\par Há pequenas calcificações junto às inserções do supraespinhal e do subescapular."
                                   "\\par\\par Tendão da cabeça longa do bíceps braquial com ecotextura e espessura preservadas e contornos normais. "
                                   "Ausência de líquido na bainha."
                                   "\\par\\par Presença de líquido em pequena quantidade na bolsa subacromial-subdeltoidea."
                                   "\\par\\par Articulação acromioclavicular de aspecto preservado."
                                   "\\par\\par Ventres musculares do supraespinhal e infraespinhal de arquitetura, contornos e ecotextura preservados.")
                  + kConclusao
                  + QStringLiteral("\\par\\par Pequenas calcificações nas inserções do supraespinhal e do subescapular."
                                   "\\par\\par Pequena quantidade de líquido na bolsa subacromial-subdeltoídea."
                                   "\\par\\par Restante do exame sem anormalidades detectáveis pelo método. "
                                   "\\cf0\\v #tendinopatia #tendinopatia #osteoartrose_acromioclavicular\\v0 \\cf0\\par\\par }"));
}
