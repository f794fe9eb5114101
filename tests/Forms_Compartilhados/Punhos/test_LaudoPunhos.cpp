// The wrist report through the exam kit: one report typed out whole for each family (a normal
// right wrist, a left wrist with a ganglion cyst, both wrists with tendon, nerve and retinaculum
// findings), a table of the findings and conclusion sentences the report lists as edge cases, the
// nerve settings and the paragraph order, and the emptied cyst size that stops the report. What
// every paired joint checks alike runs in ../Moldura/test_ExamesPorLado.cpp.

#include "KitDeExame.h"
#include "Punhos/ConfigPunhos_Secao.h"
#include "Punhos/Form_Punhos.h"

namespace {

// Whole reports are compared character by character, so these constants must match the writer down
// to single spaces. Only the outermost brace stays open here, and the "}" that ends each full
// expectation closes it. The header is written once, even for two wrists. Its colour table has
// three black entries, used in turn as \cf1 for the title, \cf2 for the body and \cf3 for the
// conclusion heading.
const QString kCabecalho = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1");
// The %1 takes the side, "direito" or "esquerdo", so a report on both wrists repeats this block
// with a different word. It ends in \cf2 without a space, which works because each findings text
// that follows starts with a control word of its own.
const QString kTitulo =
    QStringLiteral("\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Punho %1 \\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2");
// The space at the end belongs to \b0: RTF takes one space after a control word as its end, so it
// prints nothing. Accented letters are expected as plain characters and not as RTF escapes, since
// the comparison is made on the QString that gerar() returns.
const QString kConclusao = QStringLiteral("\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 ");
// This one paragraph covers the five flexor groups together, so ticking a single one replaces all
// of it: the affected tendons come first, then a "Demais tendões flexores" sentence for the
// others. With all five ticked nothing is left over and that second sentence goes too.
const QString kFlexoresNormais = QStringLiteral(
    "\\par\\par Tendões flexor longo do polegar, flexor radial do carpo, flexores superficiais e profundos dos dedos, e flexor palmar longo "
    "com ecotextura e espessura preservadas e contornos normais.");
// These are two paragraphs with different conditions. The first stands whenever no extensor
// compartment is ticked. The second, on fluid, also goes when only a flexor is affected, because
// the flexor sentence already reports fluid in the sheath. The table below checks that with the
// flexor radial do carpo, where the normal extensors are followed directly by "Não foram".
const QString kExtensoresNormais = QStringLiteral("\\par\\par Tendões extensores com ecotextura e espessura preservadas e contornos normais."
                                                  "\\par\\par Ausência de líquido peritendíneo.");
// The full stop is part of this constant, so it fits only a nerve without a cited area. When the
// area is cited, the report puts ", com área seccional de ..." before the stop, and the table case
// with 15 mm² spells that sentence out.
const QString kNervoNormal = QStringLiteral("\\par\\par Nervo mediano de espessura, contornos e ecotextura normais.");

} // namespace

// The form measures in millimetres, the program's default unit; reports write centimetres.
class LaudoPunhosTeste : public KitDeExame<TFormPunhos>
{
protected:
    // The expected texts of this suite include hashtags such as #cisto_punho, written between \v
    // and \v0, the RTF switches for hidden text. Cases that must give no tag look for the absence
    // of "#" in the whole report, a check that would prove nothing if tags were left out.
    bool comTags() const override { return true; }
};

// This is the baseline for the other tests: flexors, extensors, expansive lesions and nerve each
// give their normal sentence, in that order, and the retinaculum is not mentioned at all until one
// of its options is chosen. With nothing found the conclusion reads "Exame sem anormalidades",
// where a report with a concluded finding ends in "Restante do exame".
TEST_F(LaudoPunhosTeste, PunhoDireitoNormal)
{
    // Only the side is chosen. The other controls keep their starting state, so a changed default
    // in the form shows up here as a difference in the text.
    ajustar({{"rbUSPunhoDireito", "1"}});
    // The tail still holds the hidden run, "\v \v0", with no tag inside, and it has one more \cf0
    // than the tail of a tagged report. Code that trims an empty tag list has to leave both in
    // place.
    EXPECT_EQ(gerar(),
              kCabecalho + kTitulo.arg(QStringLiteral("direito")) + kFlexoresNormais + kExtensoresNormais
                  + QStringLiteral("\\par\\par Não foram caracterizadas lesões expansivas.") + kNervoNormal + kConclusao
                  + QStringLiteral("\\par\\par Exame sem anormalidades detectáveis pelo método. \\cf0\\cf0\\v \\v0 \\cf0\\par\\par }"));
    // Read after gerar(), since the entry belongs to the report just made. The code names the exam
    // alone, with no side in it, although only the right wrist was reported.
    EXPECT_EQ(saida.codigosEntregues.last(), QStringLiteral("PUNHO"));
}

// Sizes are typed in millimetres and divided by ten for the text, with a decimal comma and one
// decimal place: 12, 8 and 5 become 1,2 x 0,8 x 0,5 cm. The compartments "IV e V" go into the
// sentence as chosen, and the articular tick adds its sentence after the measures. The cyst
// paragraph takes the place of "Não foram caracterizadas lesões expansivas", between extensors and
// nerve, while the conclusion names only the face of the wrist. The final E in the control names
// stands for the left side.
TEST_F(LaudoPunhosTeste, CistoSinovialDorsalNoPunhoEsquerdo)
{
    // clang-format off
    ajustar({{"rbUSPunhoEsquerdo", "1"}, {"chbPunhoCistoDorsalE", "1"}, {"nudPunhoCistoDorsal1E", "12"}, {"nudPunhoCistoDorsal2E", "8"},
             {"nudPunhoCistoDorsal3E", "5"}, {"cbbPunhoCistoDorsalLocalE", "IV e V"}, {"chbPunhoCistoDorsalComunicacaoArticularE", "1"}});
    // clang-format on
    EXPECT_EQ(gerar(),
              kCabecalho + kTitulo.arg(QStringLiteral("esquerdo")) + kFlexoresNormais + kExtensoresNormais
                  + QStringLiteral("\\par\\par Cisto de contornos regulares com finas septações em seu interior, localizado na face dorsal do "
                                   "punho, entre o IV e V compartimentos sinoviais dos extensores, medindo 1,2 x 0,8 x 0,5 cm. Apresenta "
                                   "comunicação com a articulação radiocárpica.")
                  + kNervoNormal + kConclusao
                  + QStringLiteral("\\par\\par Cisto na face dorsal do punho."
                                   "\\par\\par Restante do exame sem anormalidades detectáveis pelo método. "
                                   "\\cf0\\v #cisto_punho\\v0 \\cf0\\par\\par }"));
}

// No side button is set, so the form's starting choice has to yield both wrists. Each side gets
// its own title, findings and conclusion, fed by the controls ending in D or E. The tags wait for
// the end of the report and are not merged: the right wrist gives #tendinopatia twice, for flexors
// and extensors, then the nerve tag, and the left gives #tendinopatia and #cisto_punho. The
// bulging retinaculum adds none. The nerve area is not converted: 12 typed is 12 mm² written,
// while the cyst's 15 becomes 1,5 cm.
TEST_F(LaudoPunhosTeste, PunhosBilateraisComAchadosDiferentes)
{
    // clang-format off
    ajustar({// Right: one finger-flexor group, the first two extensor compartments, a thickened median
             // nerve with its area cited, a bulging retinaculum.
             {"chbFlexoresSuperficiaisDosDedosTendinopatiaD", "1"}, {"chb_I_tendinopatiaD", "1"}, {"chb_II_tendinopatiaD", "1"},
             {"rbNervoMedianoEspessadoD", "1"}, {"chbNervoMedianoCitarEspessuraD", "1"}, {"nudNervoMedianoEspessuraD", "12"},
             {"rbRetinaculoFlexoresAbauladoD", "1"},
             // Left: the fourth compartment alone, a volar cyst and a preserved retinaculum.
             {"chb_IV_tendinopatiaE", "1"}, {"chbPunhoCistoVentralE", "1"}, {"nudPunhoCistoVentral1E", "15"}, {"nudPunhoCistoVentral2E", "10"},
             {"nudPunhoCistoVentral3E", "7"}, {"rbRetinaculoFlexoresNormalE", "1"}});
    // clang-format on
    EXPECT_EQ(
        gerar(),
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
            + kNervoNormal + QStringLiteral("\\par\\par Retináculo dos flexores de aspecto preservado.") + kConclusao
            + QStringLiteral("\\par\\par Tenossinovite do IV compartimento extensor."
                             "\\par\\par Cisto na face volar do punho."
                             "\\par\\par Restante do exame sem anormalidades detectáveis pelo método. "
                             "\\cf0\\v #tendinopatia #tendinopatia #sindrome_do_tunel_do_carpo #tendinopatia #cisto_punho\\v0 "
                             "\\cf0\\par\\par }"));
}

// One findings or conclusion sentence of the right wrist, as the report lists its edge cases
// (texts after the final clean-up; sizes typed in millimetres, written in centimetres).
TEST_F(LaudoPunhosTeste, FrasesDosAchadosEDaConclusao)
{
    // clang-format off
    verificarTrechos({
        {"um flexor: singular, os demais normais",
         {{"chbFlexorRadialCarpoTendinopatiaD", "1"}},
         {"\\par\\par Tendão flexor radial do carpo hipoecogênico, espessado e com líquido na bainha sinovial.\\par\\par Demais tendões "
          "flexores com ecotextura",
          "\\par\\par Tendões extensores com ecotextura e espessura preservadas e contornos normais.\\par\\par Não foram",
          "\\par\\par Tenossinovite do flexor radial do carpo.\\par\\par Restante do exame"},
         {"Ausência de líquido peritendíneo"}},
        {"um grupo de flexores dos dedos já é plural",
         {{"chbFlexoresProfundosDosDedosTendinopatiaD", "1"}},
         {"Tendões flexores profundos dos dedos hipoecogênicos, espessados", "Tenossinovite dos flexores profundos dos dedos."}},
        {"flexor longo do polegar e palmar longo",
         {{"chbFlexorLongoPolegarTendinopatiaD", "1"}, {"chbFlexorPalmarLongoTendinopatiaD", "1"}},
         {"Tendões flexor longo do polegar e flexor palmar longo hipoecogênicos, espessados",
          "Tenossinovite do flexor longo do polegar e flexor palmar longo."}},
        {"os cinco flexores: sem a frase dos demais",
         {{"chbFlexorLongoPolegarTendinopatiaD", "1"}, {"chbFlexorRadialCarpoTendinopatiaD", "1"},
          {"chbFlexoresSuperficiaisDosDedosTendinopatiaD", "1"}, {"chbFlexoresProfundosDosDedosTendinopatiaD", "1"},
          {"chbFlexorPalmarLongoTendinopatiaD", "1"}},
         {"Tendões flexor longo do polegar, flexor radial do carpo, flexores superficiais dos dedos, flexores profundos dos dedos e flexor "
          "palmar longo hipoecogênicos, espessados e com líquido na bainha sinovial.\\par\\par Tendões extensores",
          "Tenossinovite do flexor longo do polegar, flexor radial do carpo, flexores superficiais dos dedos, flexores profundos dos dedos e "
          "flexor palmar longo."},
         {"Demais tendões flexores"}},
        {"I, II, III e VI: o II e o III continuados",
         {{"chb_I_tendinopatiaD", "1"}, {"chb_II_tendinopatiaD", "1"}, {"chb_III_tendinopatiaD", "1"}, {"chb_VI_tendinopatiaD", "1"}},
         {"Tendões abdutor longo do polegar, extensor curto do polegar, extensor longo radial do carpo, extensor curto radial do carpo, "
          "extensor longo do polegar e extensor ulnar do carpo hipoecogênicos",
          "Tenossinovite do I, II, III e VI compartimentos extensores."}},
        {"II e VI: o II primeiro",
         {{"chb_II_tendinopatiaD", "1"}, {"chb_VI_tendinopatiaD", "1"}},
         {"Tendões extensor longo radial do carpo, extensor curto radial do carpo e extensor ulnar do carpo hipoecogênicos",
          "Tenossinovite do II e VI compartimentos extensores."}},
        {"I, II e VI: o II seguido só do VI não é continuado",
         {{"chb_I_tendinopatiaD", "1"}, {"chb_II_tendinopatiaD", "1"}, {"chb_VI_tendinopatiaD", "1"}},
         {"Tendões abdutor longo do polegar, extensor curto do polegar, extensor longo radial do carpo e extensor curto radial do carpo e "
          "extensor ulnar do carpo hipoecogênicos",
          "Tenossinovite do I, II e VI compartimentos extensores."}},
        {"I, II e III: o II seguido só do III não é continuado",
         {{"chb_I_tendinopatiaD", "1"}, {"chb_II_tendinopatiaD", "1"}, {"chb_III_tendinopatiaD", "1"}},
         {"extensor longo radial do carpo e extensor curto radial do carpo e extensor longo do polegar hipoecogênicos",
          "Tenossinovite do I, II e III compartimentos extensores."}},
        {"I e IV: a vírgula do IV vira \"e\" na conclusão",
         {{"chb_I_tendinopatiaD", "1"}, {"chb_IV_tendinopatiaD", "1"}},
         {"Tendões abdutor longo do polegar, extensor curto do polegar, extensor comum dos dedos e extensor do indicador hipoecogênicos",
          "Tenossinovite do I e IV compartimentos extensores."}},
        {"III, IV e V",
         {{"chb_III_tendinopatiaD", "1"}, {"chb_IV_tendinopatiaD", "1"}, {"chb_V_tendinopatiaD", "1"}},
         {"Tendões extensor longo do polegar, extensor comum dos dedos, extensor do indicador e extensor do V dedo hipoecogênicos",
          "Tenossinovite do III, IV e V compartimentos extensores."}},
        {"só o I: dois tendões, plural",
         {{"chb_I_tendinopatiaD", "1"}},
         {"Tendões abdutor longo do polegar e extensor curto do polegar hipoecogênicos, espessados",
          "Tenossinovite do I compartimento extensor.", "\\par\\par Demais tendões extensores com ecotextura"}},
        {"só o V: singular",
         {{"chb_V_tendinopatiaD", "1"}},
         {"Tendão extensor do V dedo hipoecogênico, espessado e com líquido na bainha sinovial.", "Tenossinovite do V compartimento extensor."}},
        {"cinco compartimentos: ainda os demais",
         {{"chb_I_tendinopatiaD", "1"}, {"chb_II_tendinopatiaD", "1"}, {"chb_III_tendinopatiaD", "1"}, {"chb_IV_tendinopatiaD", "1"},
          {"chb_V_tendinopatiaD", "1"}},
         {"\\par\\par Demais tendões extensores com ecotextura", "Tenossinovite do I, II, III, IV e V compartimentos extensores."}},
        {"os seis compartimentos: sem os demais",
         {{"chb_I_tendinopatiaD", "1"}, {"chb_II_tendinopatiaD", "1"}, {"chb_III_tendinopatiaD", "1"}, {"chb_IV_tendinopatiaD", "1"},
          {"chb_V_tendinopatiaD", "1"}, {"chb_VI_tendinopatiaD", "1"}},
         {"extensor comum dos dedos, extensor do indicador, extensor do V dedo e extensor ulnar do carpo hipoecogênicos",
          "Tenossinovite do I, II, III, IV, V e VI compartimentos extensores."},
         {"Demais tendões extensores"}},
        {"nervo normal com área citada: só o texto, ainda normal",
         {{"chbNervoMedianoCitarEspessuraD", "1"}, {"nudNervoMedianoEspessuraD", "15"}},
         {"\\par\\par Nervo mediano de espessura, contornos e ecotextura normais, com área seccional de 15 mm² (normal até 10 mm²).",
          "\\par\\par Exame sem anormalidades detectáveis pelo método."},
         {"#"}},
        {"nervo espessado sem área",
         {{"rbNervoMedianoEspessadoD", "1"}},
         {"\\par\\par Nervo mediano espessado e heterogêneo.\\par", "\\par\\par Sinais compatíveis com síndrome do túnel do carpo.\\par",
          "#sindrome_do_tunel_do_carpo"}},
        {"cisto dorsal e volar no mesmo lado",
         {{"chbPunhoCistoDorsalD", "1"}, {"chbPunhoCistoVentralD", "1"}, {"chbPunhoCistoVentralComunicacaoArticularD", "1"}},
         {"entre o III e IV compartimentos sinoviais dos extensores, medindo 1,0 x 1,0 x 1,0 cm.\\par\\par Cisto de contornos",
          "próximo ao escafoide, medindo 1,0 x 1,0 x 1,0 cm. Apresenta comunicação com a articulação radiocárpica.\\par",
          "\\par\\par Cisto na face dorsal do punho.\\par\\par Cisto na face volar do punho.\\par", "\\v #cisto_punho #cisto_punho\\v0"},
         {"Não foram caracterizadas"}},
        {"retináculo aspecto normal: achado sem conclusão",
         {{"rbRetinaculoFlexoresNormalD", "1"}},
         {"\\par\\par Retináculo dos flexores de aspecto preservado.", "\\par\\par Exame sem anormalidades"}},
        {"retináculo descontínuo, sem etiqueta",
         {{"rbRetinaculoFlexoresDescontinuoD", "1"}},
         {"\\par\\par Nota-se descontinuidade do retináculo dos flexores (status pós cirúrgico).",
          "\\par\\par Descontinuidade do retináculo dos flexores.\\par\\par Restante do exame"},
         {"#"}},
    }, [this] { ajustar({{"rbUSPunhoDireito", "1"}}); });
    // clang-format on
}

// The controls are set once and the same form writes three reports, with the global settings
// changed between them. Each gerar() must therefore read the globals afresh, and each step keeps
// the changes made before it.
TEST_F(LaudoPunhosTeste, ConfiguracoesDoNervoEOrdemDosParagrafos)
{
    // clang-format off
    ajustar({{"rbUSPunhoDireito", "1"}, {"rbNervoMedianoEspessadoD", "1"}, {"chbNervoMedianoCitarEspessuraD", "1"},
             {"nudNervoMedianoEspessuraD", "12"}, {"rbRetinaculoFlexoresAbauladoD", "1"}, {"chbFlexorRadialCarpoTendinopatiaD", "1"}});
    // clang-format on
    AreaMaxNervoMediano = QStringLiteral("9");
    // The setting replaces only the number in brackets. It does not judge the nerve: "espessado"
    // comes from the radio button, just as the table keeps a nerve of 15 mm² normal against a
    // limit of 10.
    EXPECT_TRUE(gerar().contains(QStringLiteral("com área seccional de 12 mm² (normal até 9 mm²).")));
    CitarValoresNormaisNervoMediano = QStringLiteral("TRUE");
    // With "TRUE" the bracketed limit disappears although AreaMaxNervoMediano still holds "9". The
    // \par at the end of the fragment proves that the sentence stops right after the measured
    // area.
    EXPECT_TRUE(gerar().contains(QStringLiteral("Nervo mediano espessado e heterogêneo, com área seccional de 12 mm².\\par")));
    // The tendinopathy noun of the settings does not reach the wrist report.
    ExpressaoPreferidaTendinopatia_Punho = QStringLiteral("Tendinite");
    // Findings and conclusion items both follow the paragraph order.
    Ordem_dos_Paragrafos_USPunhos = QStringLiteral("retináculo_dos_flexores*nervo_mediano*cistos*tendões_extensores*tendões_flexores");
    // The order set above is the exact reverse of the one the whole reports use. One text is kept
    // for the three checks that follow, so the failure messages print the same report that was
    // searched.
    const QString laudo = gerar();
    // The fragment begins with \qj\cf2, the end of the title block. That proves the retinaculum is
    // the very first paragraph, which a search for the two sentences alone would not.
    EXPECT_TRUE(laudo.contains(QStringLiteral("\\qj\\cf2\\par\\par Nota-se abaulamento do retináculo dos flexores.\\par\\par Nervo mediano "
                                              "espessado")))
        << laudo.toStdString();
    // Here the anchor is "\b0 ", the end of the conclusion heading. Cysts and extensors stand
    // between nerve and flexors in the order but have nothing to conclude, so they leave no gap.
    // The "Restante" sentence has no name in the order and stays last.
    EXPECT_TRUE(laudo.contains(QStringLiteral("\\b0 \\par\\par Abaulamento do retináculo dos flexores.\\par\\par Sinais compatíveis com "
                                              "síndrome do túnel do carpo.\\par\\par Tenossinovite do flexor radial do carpo.\\par\\par Restante")))
        << laudo.toStdString();
    // One flexor is ticked, so the report does hold a tendon conclusion where the noun could have
    // appeared. It reads "Tenossinovite", whatever the setting says.
    EXPECT_FALSE(laudo.contains(QStringLiteral("Tendinite")));
}

// Only the second of the three sizes is emptied; the other two keep their starting values. A
// single unreadable measure is thus enough to stop the whole report, and no partial text comes
// back.
TEST_F(LaudoPunhosTeste, MedidaVaziaDoCistoParaOLaudoComMensagem)
{
    // An emptied size of a ticked cyst stops the report with a message; nothing is handed off and
    // the form keeps what was typed.
    ajustar({{"rbUSPunhoDireito", "1"}, {"chbPunhoCistoVentralD", "1"}});
    // The numeric field wraps a line edit, and the text is cleared there because giving the field
    // a value would leave a number in it. An empty box must not be read as zero, which would print
    // a cyst measuring 0,0 cm.
    controle<TCampoNumerico>("nudPunhoCistoVentral2D")->findChild<QLineEdit *>()->setText(QString());
    // Drops the messages recorded so far, so that the exact comparison below sees only what
    // gerar() raises.
    dialogos->limpar();
    // A stopped report is seen by the caller as an empty string, so no separate error flag is
    // checked here.
    EXPECT_EQ(gerar(), QString());
    // Comparing the whole list proves there was exactly one message. It names the section,
    // "Cistos", and not the single field.
    EXPECT_EQ(dialogos->textos(),
              QStringList{QStringLiteral("Há uma medida vazia ou inválida na seção \"Cistos\". Corrija-a e gere o laudo novamente.")});
    // The tick survives the stopped report, so the user can correct the one measure and generate
    // again without filling in the form anew.
    EXPECT_TRUE(controle<QCheckBox>("chbPunhoCistoVentralD")->isChecked());
    // An unticked cyst's sizes are not read.
    ajustar({{"chbPunhoCistoVentralD", "0"}});
    // Needed a second time: the message from the stopped report is still recorded and would fail
    // the isEmpty() check below.
    dialogos->limpar();
    // The second size is still empty at this point; only the tick has changed. The report goes
    // through and writes the sentence for no lesions, so the tick is tested before the sizes are
    // read.
    EXPECT_TRUE(gerar().contains(QStringLiteral("Não foram caracterizadas lesões expansivas.")));
    EXPECT_TRUE(dialogos->textos().isEmpty());
}
