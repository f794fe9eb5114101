// The shoulder report through the exam kit: one report typed out whole for each family (a normal
// right shoulder, a left rotator-cuff tear, both shoulders with different findings), a table of
// the findings and conclusion sentences the report lists as edge cases, the preferred noun and the
// atrophy conclusion of the settings. What every paired joint checks alike (hidden side, switches,
// capitals, escaping, table, phrases, debugger) runs in ../Moldura/test_ExamesPorLado.cpp.

#include "KitDeExame.h"
#include "Ombros/ConfigOmbros_Secao.h"
#include "Ombros/Form_Ombros.h"

namespace {

// The start of the document, written out in full because the reports are compared character by
// character. The document's own group is opened here and stays open, so the expected reports end
// with the brace that closes it. The colour table begins with an empty entry, the automatic colour
// 0, followed by three blacks; \cf1, \cf2 and \cf3 in the title, body and conclusion heading refer
// to those three, and \cf0 goes back to the automatic one. The \f0 and \f1 of the title come from
// the font table in the same way.
const QString kCabecalho = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1");
// The %1 takes the side, "direito" or "esquerdo". In the tests .arg is called on this piece alone,
// before the pieces are joined, so a %1 elsewhere in the report would not be touched. The title is
// centred by \qc, and \pard then clears that formatting before \qj starts the justified body.
// \fs24 counts half points, so the text is 12 points high. A report on both shoulders uses this
// piece twice, once per side, but kCabecalho only once.
const QString kTitulo =
    QStringLiteral("\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Ombro %1 \\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2");
// Only the heading is bold: \b opens it and \b0 closes it before the first sentence. The
// conclusions that follow bring their own \par\par, so none is added here, and the space at the
// end belongs to \b0 as its delimiter.
const QString kConclusao = QStringLiteral("\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 ");

} // namespace

// The form measures in millimetres, the program's default unit; reports write centimetres.
class LaudoOmbrosTeste : public KitDeExame<TFormOmbros>
{
protected:
    // Turns on the search tags at the end of the report. They lie between \v and \v0, the RTF
    // codes for hidden text, so they are in the document but do not show when it is displayed. The
    // marks appear even with nothing to tag, as in the normal report, which ends with an empty \v
    // \v0 pair. Rows that forbid "#" rely on this switch: with tags off they would pass whatever
    // the findings were.
    bool comTags() const override { return true; }
};

// The baseline for the other reports: the wording of each normal finding here is what they repeat
// for the structures they leave untouched, so a changed normal sentence breaks several tests at
// once.
TEST_F(LaudoOmbrosTeste, OmbroDireitoNormal)
{
    // Choosing the side is enough, since the form starts with its normal options selected. Without
    // this click the form stays on both shoulders and would write two reports.
    ajustar({{"rbUSOmbroDireito", "1"}});
    // Comparing the whole text also fixes the order of the paragraphs, the blank lines between
    // them and the closing codes, which a search for sentences would miss. The three cuff tendons
    // share one sentence because they are in the same state; the biceps has its own, followed by
    // the sheath fluid in the same paragraph. With no finding, the conclusion is the single
    // sentence for a normal exam. "Restante do exame sem anormalidades" is used only after some
    // other conclusion, so the two do not appear together.
    EXPECT_EQ(
        gerar(),
        kCabecalho + kTitulo.arg(QStringLiteral("direito"))
            + QStringLiteral("\\par\\par Tendões do supraespinhal, do infraespinhal e do subescapular com ecotextura e espessura preservadas e "
                             "contornos normais."
                             "\\par\\par Tendão da cabeça longa do bíceps braquial com ecotextura e espessura preservadas e contornos normais. "
                             "Ausência de líquido na bainha."
                             "\\par\\par Ausência de líquido na bolsa subacromial-subdeltoidea."
                             "\\par\\par Articulação acromioclavicular de aspecto preservado."
                             "\\par\\par Ventres musculares do supraespinhal e infraespinhal de arquitetura, contornos e ecotextura preservados.")
            + kConclusao + QStringLiteral("\\par\\par Exame sem anormalidades detectáveis pelo método. \\cf0\\cf0\\v \\v0 \\cf0\\par\\par }"));
    // The code is handed over when the report is generated, so this has to come after gerar().
    // last() looks at the latest delivery, and the list must not be empty for it.
    EXPECT_EQ(saida.codigosEntregues.last(), QStringLiteral("OMBRO"));
}

// Measurements go in as millimetres and come out as centimetres with one decimal: 15 gives 1,5 cm
// of interval, 20 gives 2,0 cm of retraction, and 5, 3 and 2 give 0,5 x 0,3 x 0,2 cm. The
// retraction boxes need no click because they start ticked. Findings go by tendon, supraspinatus
// first, but conclusions go by kind, so the partial tear precedes the complete one. Moderate fluid
// is enough for bursitis, which adds no tag. Each kind of tear adds its own #tendinopatia, hence
// the repeated tag.
TEST_F(LaudoOmbrosTeste, RoturasDoManguitoNoOmbroEsquerdo)
{
    // clang-format off
    ajustar({{"rbUSOmbroEsquerdo", "1"},
             {"chbSupraEspinhalRoturaCompletaE", "1"}, {"nudSupra5E", "15"}, {"nudSupraRetracaoMedidaE", "20"},
             {"chbInfraEspinhalRoturaParcialE", "1"}, {"cbInfraEspinhalRoturaParcialETipo", "profunda"}, {"nudInfra1E", "5"},
             {"nudInfra2E", "3"}, {"nudInfra3E", "2"},
             {"chbBolsaSubacromialComLiquidoE", "1"}, {"cbBolsaSubacromialLiquidoQuantidadeE", "moderada"},
             {"chbVentreSupraEspinhalAdiposoE", "1"}});
    // clang-format on
    EXPECT_EQ(
        gerar(),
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

// No side is clicked, because the form starts on both shoulders. The right report comes first and
// ends without tags; those of both sides are gathered once, at the end of the document. Tendons in
// the same state share a sentence: on the right, supraspinatus and infraspinatus are described
// together and the normal subscapularis apart, yet the conclusion splits the pair, since only one
// is calcified. The 8 mm become 0,8 cm. On the left, "pequena" gives a conclusion about a small
// amount of fluid, not bursitis, and small calcifications are not called tendinopathy.
TEST_F(LaudoOmbrosTeste, OmbrosBilateraisComAchadosDiferentes)
{
    // clang-format off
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
    // clang-format on
    EXPECT_EQ(
        gerar(),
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

// One finding or conclusion sentence of the right shoulder, as the report lists its edge cases
// (measures in millimetres, written in centimetres).
TEST_F(LaudoOmbrosTeste, FrasesDosAchadosEDaConclusao)
{
    // clang-format off
    verificarTrechos({
        {"três tendões calcificados, dois medidos",
         {{"chbSupraEspinhalTendinopatiaD", "1"}, {"cbTendinopatiaSupraCalcificacoesD", "calcificação intrasubstancial"},
          {"chbSupraCitarMedidaCalcificacaoD", "1"}, {"nudSupraMedidaCalcificacaoD", "8"},
          {"chbInfraEspinhalTendinopatiaD", "1"}, {"cbTendinopatiaInfraCalcificacoesD", "calcificação intrasubstancial"},
          {"chbSubescapularTendinopatiaD", "1"}, {"cbTendinopatiaSubCalcificacoesD", "calcificação intrasubstancial"},
          {"chbSubCitarMedidaCalcificacaoD", "1"}, {"nudSubMedidaCalcificacaoD", "5"}},
         {"Tendões do supraespinhal, do infraespinhal e do subescapular hipoecogênicos, espessados, sem evidências de rotura. Todos os "
          "tendões citados apresentam calcificações intrasubstanciais, medindo 0,8 cm no supraespinhal e 0,5 cm no subescapular.\\par",
          "Tendinopatia calcárea do supraespinhal, do infraespinhal e do subescapular.\\par"}},
        {"todos calcificados sem medida",
         {{"chbSupraEspinhalTendinopatiaD", "1"}, {"cbTendinopatiaSupraCalcificacoesD", "calcificação intrasubstancial"},
          {"chbInfraEspinhalTendinopatiaD", "1"}, {"cbTendinopatiaInfraCalcificacoesD", "calcificação intrasubstancial"}},
         {"rotura. Todos os tendões citados apresentam calcificações intrasubstanciais.\\par"}},
        {"um tendão calcificado e medido",
         {{"chbSupraEspinhalTendinopatiaD", "1"}, {"cbTendinopatiaSupraCalcificacoesD", "calcificação intrasubstancial"},
          {"chbSupraCitarMedidaCalcificacaoD", "1"}, {"nudSupraMedidaCalcificacaoD", "6"}},
         {"Tendão do supraespinhal hipoecogênico, espessado, sem evidências de rotura. Presença de calcificação intrasubstancial medindo "
          "0,6 cm.\\par"}},
        {"medindo de um tendão que já não tem tendinopatia",
         {{"chbSupraEspinhalTendinopatiaD", "1"}, {"cbTendinopatiaSupraCalcificacoesD", "calcificação intrasubstancial"},
          {"chbSupraCitarMedidaCalcificacaoD", "1"}, {"chbTendaoSupraEspinhalNormalD", "1"},
          {"chbInfraEspinhalTendinopatiaD", "1"}, {"cbTendinopatiaInfraCalcificacoesD", "calcificação intrasubstancial"}},
         {"Tendão do infraespinhal hipoecogênico, espessado, sem evidências de rotura. Presença de calcificação intrasubstancial.\\par"}},
        {"parte dos tendões calcificada, sem medida",
         {{"chbSupraEspinhalTendinopatiaD", "1"}, {"cbTendinopatiaSupraCalcificacoesD", "calcificação intrasubstancial"},
          {"chbSubescapularTendinopatiaD", "1"}},
         {"Tendões do supraespinhal e do subescapular hipoecogênicos, espessados, sem evidências de rotura. Há calcificações "
          "intrasubstanciais no supraespinhal.\\par",
          "Tendinopatia calcárea do supraespinhal.\\par\\par Tendinopatia do subescapular.\\par"}},
        {"parte dos tendões calcificada, duas medidas",
         {{"chbSupraEspinhalTendinopatiaD", "1"}, {"cbTendinopatiaSupraCalcificacoesD", "calcificação intrasubstancial"},
          {"chbSupraCitarMedidaCalcificacaoD", "1"}, {"nudSupraMedidaCalcificacaoD", "8"},
          {"chbInfraEspinhalTendinopatiaD", "1"}, {"cbTendinopatiaInfraCalcificacoesD", "calcificação intrasubstancial"},
          {"chbInfraCitarMedidaCalcificacaoD", "1"}, {"nudInfraMedidaCalcificacaoD", "5"}, {"chbSubescapularTendinopatiaD", "1"}},
         {"Há calcificações intrasubstanciais no supraespinhal e no infraespinhal, medindo 0,8 cm no supraespinhal e 0,5 cm no "
          "infraespinhal.\\par",
          "Tendinopatia calcárea do supraespinhal e do infraespinhal.\\par\\par Tendinopatia do subescapular.\\par"}},
        {"infraespinhal e subescapular calcificados, supraespinhal não",
         {{"chbSupraEspinhalTendinopatiaD", "1"}, {"chbInfraEspinhalTendinopatiaD", "1"},
          {"cbTendinopatiaInfraCalcificacoesD", "calcificação intrasubstancial"}, {"chbSubescapularTendinopatiaD", "1"},
          {"cbTendinopatiaSubCalcificacoesD", "calcificação intrasubstancial"}},
         {"Tendinopatia calcárea do infraespinhal e do subescapular.\\par\\par Tendinopatia do supraespinhal.\\par"}},
        {"rotura parcial sem tipo citado",
         {{"chbSupraEspinhalRoturaParcialD", "1"}, {"nudSupra1D", "12"}},
         {"Tendão do músculo supraespinhal hipoecogênico, espessado, observando-se sinais de rotura parcial medindo 1,2 x 1,0 x 1,0 cm.",
          "Tendinopatia do supraespinhal, com sinais de rotura parcial.\\par"}},
        {"rotura completa com retração do coto",
         {{"chbInfraEspinhalRoturaCompletaD", "1"}, {"chbInfraRetracaoMedidaD", "0"}},
         {"Tendão do infraespinhal hipoecogênico, heterogêneo, observando-se sinais de rotura completa com 1,0 cm de intervalo e retração "
          "do coto.\\par"}},
        {"rotura completa sem retração",
         {{"chbSubescapularRoturaCompletaD", "1"}, {"chbSubRetracaoD", "0"}},
         {"Tendão do subescapular hipoecogênico, heterogêneo, observando-se sinais de rotura completa com 1,0 cm de intervalo.\\par"}},
        {"rotura parcial do supraespinhal e do bíceps",
         {{"chbSupraEspinhalRoturaParcialD", "1"}, {"chbCabecaBicepsRoturaParcialD", "1"}, {"chbCabecaBicepsLiquidoD", "1"}},
         {"Tendão da cabeça longa do bíceps hipoecogênico, espessado, observando-se sinais de rotura parcial medindo 1,0 x 1,0 x 1,0 cm. "
          "Presença de líquido na bainha.",
          "Tendinopatia do supraespinhal e da cabeça longa do bíceps, com sinais de rotura parcial.\\par\\par Restante"},
         {"Líquido na bainha"}},
        {"rotura completa do bíceps, retração desmarcada de início",
         {{"chbCabecaBicepsRoturaCompletaD", "1"}, {"nudBic5D", "25"}},
         {"Tendão da cabeça longa do bíceps hipoecogênico, heterogêneo, observando-se sinais de rotura completa com 2,5 cm de intervalo. "
          "Ausência",
          "Tendinopatia da cabeça longa do bíceps, com sinais de rotura completa."}},
        {"tendinopatia do bíceps com espessamento sinovial",
         {{"chbCabecaBicepsTendinopatiaD", "1"}, {"chbCabecaBicepsEspessamentoSinovialD", "1"}},
         {"Tendão da cabeça longa do bíceps hipoecogênico, espessado, sem evidências de rotura, com espessamento da bainha sinovial. "
          "Ausência de líquido na bainha.",
          "Tenossinovite da cabeça longa do bíceps braquial."}},
        {"tendinopatia do bíceps sem líquido",
         {{"chbCabecaBicepsTendinopatiaD", "1"}},
         {"Tendinopatia da cabeça longa do bíceps braquial.\\par"}},
        {"rotura longitudinal do bíceps",
         {{"chbCabecaBicepsRoturaLongitudinalD", "1"}},
         {"Tendão da cabeça longa do bíceps espessado e hipoecogênico, apresentando imagem linear hipoecogênica longitudinal. Ausência",
          "Tendinopatia da cabeça longa do bíceps braquial, com sinais de rotura longitudinal.\\par\\par Restante do exame"},
         {"#"}},
        {"luxação lateral do bíceps",
         {{"chbCabecaBicepsLuxacaoD", "1"}, {"cbCabecaBicepsLuxacaoDTipo", "lateral"}},
         {"não caracterizado no sulco bicipital, apresentando-se luxado lateralmente.", "Luxação lateral do tendão da cabeça longa do bíceps."},
         {"#"}},
        {"líquido na bainha com bíceps normal",
         {{"chbCabecaBicepsLiquidoD", "1"}},
         {"contornos normais. Presença de líquido na bainha.", "Líquido na bainha do tendão da cabeça longa do bíceps braquial."}},
        {"bolsa sem volume citado, com espessamento",
         {{"chbBolsaSubacromialComLiquidoD", "1"}, {"chbBolsaSubacromialComEspessamentoSinovialD", "1"}},
         {"Presença de líquido na bolsa subacromial-subdeltoidea, com espessamento sinovial associado.",
          "Sinais de bursite subacromial-subdeltoidea."}},
        {"bolsa sem volume citado, sem espessamento",
         {{"chbBolsaSubacromialComLiquidoD", "1"}},
         {"Presença de líquido na bolsa subacromial-subdeltoidea.", "Pequena quantidade de líquido na bolsa subacromial-subdeltoídea."},
         {"bursite"}},
        {"bolsa com líquido em acentuada quantidade",
         {{"chbBolsaSubacromialComLiquidoD", "1"}, {"cbBolsaSubacromialLiquidoQuantidadeD", "acentuada"}},
         {"Presença de líquido em acentuada quantidade na bolsa subacromial-subdeltoidea.", "Sinais de bursite subacromial-subdeltoidea."}},
        {"osteófitos sem espessamento",
         {{"chbArtAcromioclavicularOsteofitoseD", "1"}},
         {"Presença de osteófitos marginais na articulação acromioclavicular.\\par", "Sinais de osteoartrose acromioclavicular.",
          "#osteoartrose_acromioclavicular"}},
        {"dois ventres com substituição adiposa, escritos por último",
         {{"chbVentreSupraEspinhalAdiposoD", "1"}, {"chbVentreInfraEspinhalAdiposoD", "1"}, {"chbArtAcromioclavicularOsteofitoseD", "1"}},
         {"Há sinais de infiltração adiposa do ventre muscular do supraespinhal e do infraespinhal.",
          "Sinais de osteoartrose acromioclavicular.\\par\\par Sinais de atrofia muscular do supraespinhal e do infraespinhal."}},
        {"só o ventre do infraespinhal",
         {{"chbVentreInfraEspinhalAdiposoD", "1"}},
         {"ventre muscular do infraespinhal.", "Sinais de atrofia muscular do infraespinhal.", "#atrofia_muscular"}},
        {"só pequenas calcificações",
         {{"chbTendaoInfraEspinhalPeqCalcifD", "1"}},
         {"Há pequenas calcificações junto à inserção do infraespinhal.\\par",
          "Pequenas calcificações na inserção do infraespinhal.\\par\\par Restante do exame sem anormalidades detectáveis pelo método."},
         {"#", "Exame sem anormalidades"}},
        {"tendinopatia e rotura parcial no mesmo lado: duas etiquetas",
         {{"chbSupraEspinhalTendinopatiaD", "1"}, {"chbInfraEspinhalRoturaParcialD", "1"}},
         {"\\v #tendinopatia #tendinopatia\\v0"}},
    }, [this] { ajustar({{"rbUSOmbroDireito", "1"}}); });
    // clang-format on
}

// The noun has to reach three differently built sentences: the calcified tendon, the tendon with a
// complete tear and the biceps, which has its own wording. One tendon is set up for each, so a
// sentence with the default noun written into it would be caught by the check at the end.
TEST_F(LaudoOmbrosTeste, SubstantivoPreferidoEmTodasAsConclusoesDeTendao)
{
    // Set when the form already exists, so the report must take the noun at the time it is
    // generated and not keep one from when the form was built.
    ExpressaoPreferidaTendinopatia_Ombro = QStringLiteral("Tendinite");
    // clang-format off
    ajustar({{"rbUSOmbroDireito", "1"}, {"chbSupraEspinhalTendinopatiaD", "1"},
             {"cbTendinopatiaSupraCalcificacoesD", "calcificação intrasubstancial"}, {"chbInfraEspinhalRoturaCompletaD", "1"},
             {"chbCabecaBicepsTendinopatiaD", "1"}});
    // clang-format on
    const QString laudo = gerar();
    // Only the sentences that carry the noun are searched for, since the rest of the report is
    // compared whole elsewhere. fromUtf8 is needed for the accented letters of these plain
    // literals, and the full report is printed on failure because a missing sentence alone says
    // little.
    for (const char *t : {"Tendinite calcárea do supraespinhal.", "Tendinite do infraespinhal, com sinais de rotura completa.",
                          "Tendinite da cabeça longa do bíceps braquial."})
        EXPECT_TRUE(laudo.contains(QString::fromUtf8(t))) << t << "\n" << laudo.toStdString();
    // The search respects capitals, so it looks for the default noun as it opens a sentence. The
    // hidden tag #tendinopatia is in lower case and does not count: the preference changes the
    // visible text, not the tag.
    EXPECT_FALSE(laudo.contains(QStringLiteral("Tendinopatia")));
}

// The user may type an atrophy conclusion without the %1 that marks the place of the muscle names.
// The text must then go out as typed, with no muscle added at its end and no conclusion lost.
TEST_F(LaudoOmbrosTeste, AtrofiaSemMarcadorUsaOTextoComoEsta)
{
    // The default, "Sinais de atrofia muscular do %1.", would have given "Sinais de atrofia
    // muscular do supraespinhal." for the belly chosen below; this text leaves no place for the
    // name.
    Conclusao_Preferida_Ombro_Atrofia_Muscular = QStringLiteral("Atrofia muscular.");
    // One fatty belly is enough to bring in the atrophy conclusion. Nothing else is abnormal, so
    // it is expected to be directly followed by the closing sentence on the rest of the exam.
    ajustar({{"rbUSOmbroDireito", "1"}, {"chbVentreSupraEspinhalAdiposoD", "1"}});
    const QString laudo = gerar();
    // The \par\par on both sides is part of the check: it shows that the text stands as a
    // paragraph of its own, with nothing put before or after it. A search for "Atrofia muscular."
    // alone would also accept a muscle name added after the full stop.
    EXPECT_TRUE(laudo.contains(QStringLiteral("\\par\\par Atrofia muscular.\\par\\par Restante do exame"))) << laudo.toStdString();
}
