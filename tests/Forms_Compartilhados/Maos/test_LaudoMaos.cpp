// The hand report through the exam kit: one report typed out whole for each family (a normal right
// hand, a left hand with tenosynovitis and a cyst, both hands with the conclusion in a table), a
// table of the findings and conclusion sentences the report lists as edge cases, the checks that
// stop it, the wording pass, the tags of each tendon category and the centimetre fields. What
// every paired joint checks alike runs in ../Moldura/test_ExamesPorLado.cpp.

#include "Comum/Configuracoes.h"
#include "KitDeExame.h"
#include "Maos/ConfigMaos_Secao.h"
#include "Maos/Form_Maos.h"

namespace {

// Sets findings on the hand form, has the kit generate the report and compares the RTF it
// delivers. Whole reports are put together from the constants below and the sentences each case
// adds; the tables look only for fragments that must or must not appear. gerar returns an empty
// text when a check stops the report. Settings are global variables read when the report is built,
// and within a test the form keeps its clicks from one gerar to the next unless it is reset. One
// test leaves the form aside and calls the wording pass directly.
const QString kCabecalho = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1");
// %1 takes the side, "direita" or "esquerda". The title is centred (\qc) in colour 1, then the
// body switches to justified (\qj) in colour 2; the numbers index the three entries of the colour
// table in the header. A report of both hands has the header once and this title twice.
const QString kTitulo =
    QStringLiteral("\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia da Mão %1 \\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2");
// The heading when the conclusion is plain text, in bold and colour 3. With the conclusion in a
// table the same heading opens the first cell of a row, so that test spells out its own version.
const QString kConclusao = QStringLiteral("\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 ");
// Used only when no finger has a flexor finding. With findings in some fingers the report says
// "Demais tendões flexores" after them, so those tests write the sentence out.
const QString kFlexoresNormais = QStringLiteral("Tendões flexores com ecotextura e espessura preservadas e contornos normais.");
// Flexors and extensors are judged apart: a flexor finding changes the flexor sentence and leaves
// this one whole, as the left-hand and two-hand reports show.
const QString kExtensoresNormais = QStringLiteral("Tendões extensores com ecotextura e espessura preservadas e contornos normais.");
// Present in a default report because the setting cites the pulleys. It gives way to the list of
// torn pulleys, and disappears altogether with "não citar".
const QString kPoliasNormais = QStringLiteral("Polias dos tendões flexores dos dedos sem anormalidades identificáveis.");
// Depends on the radio choice alone: it also appears when osteophyte boxes are still ticked under
// "ossos normais".
const QString kOssosNormais = QStringLiteral("Superfícies ósseas regulares.");

} // namespace

// The form measures in millimetres, the program's default unit; reports write centimetres.
class LaudoMaosTeste : public KitDeExame<TFormMaos>
{
protected:
    // Turns the tags on for this suite. A report with a tendon finding then carries
    // "#tendinopatia" as hidden text (between \v and \v0) at its end; without one the pair stands
    // empty, as in the normal right hand. Pulley and bone findings give no tag.
    bool comTags() const override { return true; }
};

// Fixes the frame that the other reports vary. Of the nine paragraphs only four are written, in
// the order the settings give. Those without a finding, and the effusion, which is not cited by
// default, must leave no separator behind.
TEST_F(LaudoMaosTeste, MaoDireitaNormal)
{
    // The form starts on both hands, so a report of one hand needs the side chosen first.
    ajustar({{"rbUSMaoDireita", "1"}});
    EXPECT_EQ(gerar(),
              kCabecalho + kTitulo.arg(QStringLiteral("direita")) + QStringLiteral("\\par\\par ") + kFlexoresNormais + QStringLiteral("\\par\\par ")
                  + kExtensoresNormais + QStringLiteral("\\par\\par ") + kPoliasNormais + QStringLiteral("\\par\\par ") + kOssosNormais + kConclusao
                  + QStringLiteral("\\par\\par Exame sem anormalidades detectáveis pelo método. \\cf0\\cf0\\v \\v0 \\cf0\\par\\par }"));
    // The exam's code is delivered along with the text, so it is read from the output after gerar
    // has run.
    EXPECT_EQ(saida.codigosEntregues.last(), QStringLiteral("MAOS"));
}

// Two fingers in one tendon category make one sentence, "II e IV dedos", one conclusion and one
// tag. The cyst typed as 5 by 4 mm is written as 0,5 x 0,4 cm. Conclusions follow the order of the
// paragraphs and end with the sentence on the rest of the exam, which stands in for "Exame sem
// anormalidades".
TEST_F(LaudoMaosTeste, MaoEsquerdaComTenossinoviteECisto)
{
    // clang-format off
    ajustar({{"rbUSMaoEsquerda", "1"},
             {"chbFlexorIIDedoEspessamentoSinovialEb", "1"}, {"chbFlexorIVDedoEspessamentoSinovialEb", "1"},
             {"chbCisto1E", "1"}, {"cbCisto1dedoE", "III"}, {"cbCisto1LocalE", "da polia A1"}, {"nudCisto1medida1E", "5"},
             {"nudCisto1medida2E", "4"}});
    // clang-format on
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

// Shows what belongs to each hand and what to the report as a whole. Each hand has its own title,
// findings and conclusion row. The sentence on earlier exams comes once, in the last conclusion,
// and the tag comes once at the very end although it stems from the right hand's rupture.
TEST_F(LaudoMaosTeste, DuasMaosComConclusaoEmTabela)
{
    // This setting moves the conclusion from running text into a table row with two cells: the
    // heading in the first and the sentences in the second.
    definirGerais({{Configuracoes::Chave::Conclusao_dentro_de_Tabela, QStringLiteral("true")}});
    // clang-format off
    ajustar({{"chbRoturaFlexorIID", "1"}, {"nudRoturaFlexorIID", "15"}, {"rbPoliasDescontinuidadeD", "1"}, {"chbDescontinuidadePoliaIA2D", "1"},
             {"rbDerrameAusenteE", "1"}, {"rbNaoDisponivel", "1"}});
    // clang-format on
    const QString linha =
        QStringLiteral("\\par\\par{\\trowd\\trgaph70\\cellx1980\\cellx8482\\pard\\intbl \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 \\cell ");
    // The right hand's 15 mm gap becomes 1,5 cm. Its effusion is not cited, while the left hand
    // states "Ausência de derrame articular", which is no abnormality: the left conclusion still
    // says the exam is normal.
    EXPECT_EQ(
        gerar(),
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

// One finding or conclusion sentence of the right hand, as the report lists its edge cases
// (measures in millimetres, written in centimetres). The lists leave runs of blanks that the
// wording pass and the clean-up shorten to one.
TEST_F(LaudoMaosTeste, FrasesDosAchadosEDaConclusao)
{
    // clang-format off
    verificarTrechos({
        {"espessamento sinovial do V extensor: o extensor no singular",
         {{"chbExtensorVDedoEspessamentoSinovialD", "1"}},
         {"\\par\\par Espessamento da bainha sinovial dos tendões extensor do V dedo.\\par\\par Demais tendões extensores com ecotextura e "
          "espessura preservadas e contornos normais.",
          "\\par\\par Tenossinovite do extensor do V dedo.\\par\\par Restante", "\\v #tendinopatia\\v0"}},
        {"sinovial do III, sinovial e tendíneo do I: os sinoviais primeiro na conclusão",
         {{"chbFlexorIIIDedoEspessamentoSinovialD", "1"}, {"chbFlexorIDedoEspessamentoSinovialETendineoD", "1"}},
         {"Espessamento da bainha sinovial dos tendões flexores do III dedo.\\par\\par Espessamento dos tendões e da bainha sinovial dos "
          "flexores do I dedo.\\par\\par Demais tendões flexores",
          "Tenossinovite dos flexores do III e I dedos.\\par"}},
        {"só sinovial e tendíneo: nenhuma frase do espessamento sinovial",
         {{"chbFlexorIIDedoEspessamentoSinovialETendineoD", "1"}, {"chbFlexorIIIDedoEspessamentoSinovialETendineoD", "1"}},
         {"\\qj\\cf2\\par\\par Espessamento dos tendões e das bainhas sinoviais dos flexores do II e III dedos.\\par\\par Demais tendões flexores"},
         {"Espessamento da bainha sinovial"}},
        {"só sinovial: nenhuma frase do espessamento sinovial e tendíneo",
         {{"chbExtensorIVDedoEspessamentoSinovialD", "1"}, {"chbExtensorIIDedoEspessamentoSinovialD", "1"}},
         {"Espessamento da bainha sinovial dos tendões extensores do II e IV dedos.\\par\\par Demais tendões extensores",
          "Tenossinovite dos extensores do II e IV dedos."},
         {"Espessamento dos tendões"}},
        {"líquido no II, III e IV flexores",
         {{"chbLiqPeritendineoFlexorIID", "1"}, {"chbLiqPeritendineoFlexorIIID", "1"}, {"chbLiqPeritendineoFlexorIVD", "1"}},
         {"Presença de líquido adjacente aos tendões flexores do II, III e IV dedos.",
          "Líquido peritendíneo junto aos flexores do II, III e IV dedos.\\par"}},
        {"quatro achados nos flexores: os dedos livres um a um",
         {{"chbRoturaFlexorID", "1"}, {"chbRoturaFlexorIID", "1"}, {"chbLiqPeritendineoFlexorIID", "1"}, {"chbLiqPeritendineoFlexorIIID", "1"}},
         {"Descontinuidade completa das fibras dos tendões flexores do I dedo com intervalo de 1,0 cm.\\par\\par Descontinuidade completa das "
          "fibras dos tendões flexores do II dedo com intervalo de 1,0 cm.\\par\\par Presença de líquido adjacente aos tendões flexores do II e "
          "III dedos.\\par\\par Tendões flexores do IV dedo com ecotextura e espessura preservadas e contornos normais.\\par\\par Tendões "
          "flexores do V dedo com ecotextura e espessura preservadas e contornos normais.\\par",
          "Rotura dos tendões flexores do I e II dedos.\\par\\par Líquido peritendíneo junto aos flexores do II e III dedos.\\par"},
         {"Demais tendões flexores"}},
        {"cinco achados nos flexores: nenhuma frase normal",
         {{"chbRoturaFlexorID", "1"}, {"chbRoturaFlexorIID", "1"}, {"chbRoturaFlexorIIID", "1"}, {"chbLiqPeritendineoFlexorIVD", "1"},
          {"chbLiqPeritendineoFlexorVD", "1"}},
         {"Rotura dos tendões flexores do I, II e III dedos."},
         {"Tendões flexores do", "tendões flexores com ecotextura", "Tendões flexores com"}},
        {"quatro achados nos extensores",
         {{"chbRoturaExtensorID", "1"}, {"chbRoturaExtensorIID", "1"}, {"chbExtensorIIIDedoEspessamentoSinovialD", "1"},
          {"chbExtensorIVDedoEspessamentoSinovialETendineoD", "1"}},
         {"Espessamento dos tendões e da bainha sinovial dos extensor do IV dedo.\\par\\par Tendão extensor do V dedo com ecotextura",
          "Rotura dos tendões extensores do I e II dedos.\\par\\par Tenossinovite dos extensores do III e IV dedos.\\par"},
         {"Demais tendões extensores"}},
        {"rotura de um extensor",
         {{"chbRoturaExtensorIIID", "1"}, {"nudRoturaExtensorIIID", "12"}},
         {"Descontinuidade completa das fibras do tendão extensor do III dedo com intervalo de 1,2 cm.\\par\\par Demais tendões extensores",
          "Rotura do tendão extensor do III dedo.\\par"}},
        {"polias de dois dedos",
         {{"rbPoliasDescontinuidadeD", "1"}, {"chbDescontinuidadePoliaIIA1D", "1"}, {"chbDescontinuidadePoliaIIA2D", "1"},
          {"chbDescontinuidadePoliaIIIA3D", "1"}},
         {"Descontinuidade das polias A1 e A2 no II dedo e A3 no III dedo, com afastamento dos tendões flexores da cortical óssea na manobra de "
          "flexão.",
          "Lesão de polias no II e III dedos.\\par"},
         {"#"}},
        {"várias polias de um dedo",
         {{"rbPoliasDescontinuidadeD", "1"}, {"chbDescontinuidadePoliaIIA1D", "1"}, {"chbDescontinuidadePoliaIIA2D", "1"},
          {"chbDescontinuidadePoliaIIA4D", "1"}},
         {"Descontinuidade das polias A1, A2 e A4 do II dedo, com afastamento", "Lesão de polias no II dedo.\\par"}},
        {"polias não citadas",
         {{"rbPoliasNaoCitarD", "1"}},
         {"\\par\\par Exame sem anormalidades detectáveis pelo método."},
         {"Polias"}},
        {"dois cistos no mesmo dedo",
         {{"chbCisto1D", "1"}, {"cbCisto1dedoD", "III"}, {"cbCisto1LocalD", "da polia A1"}, {"nudCisto1medida1D", "5"}, {"nudCisto1medida2D", "4"},
          {"chbCisto2D", "1"}, {"cbCisto2dedoD", "III"}, {"cbCisto2LocalD", "da polia A2"}, {"nudCisto2medida1D", "3"}, {"nudCisto2medida2D", "3"}},
         {"Cistos de paredes finas e regulares e conteúdo anecogênico situados superficialmente ao tendão flexor do III dedo, medindo 0,5 x 0,4 "
          "cm (ao nível da polia A1) e 0,3 x 0,3 cm (ao nível da polia A2).",
          "\\par\\par Cistos no III dedo.\\par"}},
        {"dois cistos em dedos diferentes: duas frases, a primeira linha antes",
         {{"chbCisto1D", "1"}, {"cbCisto1dedoD", "III"}, {"cbCisto1LocalD", "da polia A1"}, {"chbCisto2D", "1"}, {"cbCisto2dedoD", "II"},
          {"cbCisto2LocalD", "da falange média"}},
         {"tendão flexor do III dedo, ao nível da polia A1, medindo 1,0 x 1,0 cm.\\par\\par Cisto anecogênico de paredes finas e regulares "
          "situado superficialmente ao tendão flexor do II dedo, ao nível da falange média, medindo 1,0 x 1,0 cm.",
          "\\par\\par Cistos no III e II dedos.\\par"}},
        {"só o segundo cisto",
         {{"chbCisto2D", "1"}, {"cbCisto2dedoD", "II"}, {"cbCisto2LocalD", "da falange proximal"}, {"nudCisto2medida1D", "8"},
          {"nudCisto2medida2D", "5"}},
         {"Cisto anecogênico de paredes finas e regulares situado superficialmente ao tendão flexor do II dedo, ao nível da falange proximal, "
          "medindo 0,8 x 0,5 cm.",
          "\\par\\par Cisto no II dedo.\\par"}},
        {"osteófitos das falanges proximal e distal do II dedo",
         {{"rbOsteofitosD", "1"}, {"chbOsteofitosProxIID", "1"}, {"chbOsteofitosDistIID", "1"}},
         {"\\par\\par Osteófitos marginais nas falanges proximal e distal do II dedo.\\par", "\\par\\par Sinais de osteofitose.\\par"},
         {"#"}},
        {"osteófitos de dois dedos: a falange no singular",
         {{"rbOsteofitosD", "1"}, {"chbOsteofitosDistID", "1"}, {"chbOsteofitosMedIIID", "1"}, {"chbOsteofitosDistIIID", "1"}},
         {"Osteófitos marginais na falange distal do I dedo e média e distal do III dedo."}},
        {"osteófitos de uma falange e de dois metacarpos",
         {{"rbOsteofitosD", "1"}, {"chbOsteofitosDistIID", "1"}, {"chbOsteofitosMetacarpoIID", "1"}, {"chbOsteofitosMetacarpoVD", "1"}},
         {"Osteófitos marginais na falange distal do II dedo, e também nas epífises distais do II e V metacarpos."}},
        {"osteófitos de um metacarpo",
         {{"rbOsteofitosD", "1"}, {"chbOsteofitosMetacarpoIID", "1"}},
         {"Osteófitos marginais na epífise distal do II metacarpo.", "Sinais de osteofitose."}},
        {"ossos normais com caixas ainda marcadas",
         {{"rbOsteofitosD", "1"}, {"chbOsteofitosProxIID", "1"}, {"rbOssosNormaisD", "1"}},
         {"\\par\\par Superfícies ósseas regulares.", "Exame sem anormalidades detectáveis pelo método."},
         {"Osteófitos", "osteofitose"}},
        {"derrame na interfalangeana proximal do II dedo",
         {{"rbDerrameD", "1"}, {"chbDerrameProxIID", "1"}},
         {"Superfícies ósseas regulares.\\par\\par Presença de derrame articular na interfalangeana proximal do II dedo.\\par",
          "\\par\\par Derrame articular.\\par"}},
        {"derrame nas interfalangeanas proximal e distal de um dedo",
         {{"rbDerrameD", "1"}, {"chbDerrameProxIVD", "1"}, {"chbDerramedistIVD", "1"}},
         {"Presença de derrame articular nas interfalangeanas proximal e distal do IV dedo."}},
        {"derrame nas metacarpofalangeanas do II e III dedos",
         {{"rbDerrameD", "1"}, {"chbDerrameMetacarpoIID", "1"}, {"chbDerrameMetacarpoIIID", "1"}},
         {"Presença de derrame articular nas metacarpofalangeanas do II e III dedos."}},
        {"derrame numa interfalangeana e numa metacarpofalangeana",
         {{"rbDerrameD", "1"}, {"chbDerrameMedVD", "1"}, {"chbDerrameMetacarpoID", "1"}},
         {"Presença de derrame articular na interfalangeana média do V dedo, e também na metacarpofalangeana do I dedo."}},
        {"ausência de derrame articular",
         {{"rbDerrameAusenteD", "1"}},
         {"\\par\\par Ausência de derrame articular.", "Exame sem anormalidades"}},
        {"artefato transfixando o tendão extensor do III dedo",
         {{"chbArtefatoCirurgico2D", "1"}, {"cbArtefatoCirurgico2D", "III"}},
         {"\\par\\par Imagem linear hiperecogênica no metacarpo compatível com artefato cirúrgico (fixação), transfixando o tendão extensor do III "
          "dedo.",
          "\\par\\par Alterações pós cirúrgicas.\\par"}},
        {"artefato sem transfixação",
         {{"chbArtefatoCirurgico1D", "1"}},
         {"Imagem linear hiperecogênica no metacarpo compatível com artefato cirúrgico (fixação), sem alterações significativas das estruturas "
          "adjacentes.",
          "Alterações pós cirúrgicas."}},
        {"coleção: o volume das medidas em milímetros",
         {{"chbColecaoD", "1"}, {"nudColecao1D", "20"}, {"nudColecao2D", "10"}, {"nudColecao3D", "15"}},
         {"\\par\\par Presença de coleção anecogênica na face dorsal da mão, medindo 2,0 x 1,0 x 1,5 cm (volume = 1,6 cm³).",
          "\\par\\par Coleção na face dorsal da mão.\\par\\par Restante do exame sem anormalidades detectáveis pelo método."}},
        {"corpo estranho com os padrões",
         {{"chbCED", "1"}, {"nudCED", "5"}},
         {"\\par\\par Imagem linear hiperecogênica situada no subcutâneo da face dorsal da mão, medindo 0,5 cm.",
          "\\par\\par Imagem compatível com corpo estranho na face dorsal da mão.\\par"}},
        {"corpo estranho na pele da face ventral do IV dedo",
         {{"chbCED", "1"}, {"chbCEProfundidadeD", "na pele"}, {"chbCEFaceD", "ventral"}, {"chbCELocalD", "do IV dedo"}},
         {"Imagem linear hiperecogênica situada na pele da face ventral do IV dedo, medindo 1,0 cm.",
          "Imagem compatível com corpo estranho na face ventral do IV dedo."}},
    }, [this] { ajustar({{"rbUSMaoDireita", "1"}}); });
    // clang-format on
}

// An option that needs a location but has none stops the report with a message. Each case expects
// an empty report and exactly the message listed; the checks run per hand, in the order the form
// makes them.
TEST_F(LaudoMaosTeste, EscolhasSemLocalParamOLaudo)
{
    // Shared by both hands, so the message does not tell which hand stopped the report. In the
    // case with both hands on "descontinuidade", the left has a ticked pulley and passes, so the
    // message can only come from the right.
    const char *const polias = "Você assinalou a opção \"Descontinuidade de polias\" mas não marcou nenhuma polia com lesão.";
    // The thumb has no middle phalanx, so this pair cannot be reported. The cases set only the
    // location, because both cyst rows start on finger I. The first row is valid in the second-row
    // case, which shows that each row is checked by itself.
    const char *const cisto = "Você assinalou a opção \"CISTO\" no I dedo, mas escolheu como local \"FALANGE MÉDIA\".\r\n"
                              "Por favor desmarque ou corrija estas opções";
    // The effusion messages are written out in their cases and not shared like this one, because
    // the right hand's has "Derrame" with a capital and the left hand's "derrame" without.
    const char *const osteofitos = "Você assinalou a opção \"Osteófitos\" mas não marcou nenhuma osso com lesão.";
    // clang-format off
    const std::vector<CasoDeLaudo> casos = {
        {"polias sem polia, mão direita", {{"rbPoliasDescontinuidadeD", "1"}}, QString(), {}, {polias}},
        {"polias sem polia, mão esquerda", {{"rbPoliasDescontinuidadeE", "1"}}, QString(), {}, {polias}},
        // Ticked pulleys of another hand do not count.
        {"polia marcada só na outra mão", {{"rbPoliasDescontinuidadeD", "1"}, {"rbPoliasDescontinuidadeE", "1"}, {"chbDescontinuidadePoliaIA1E", "1"}},
         QString(), {}, {polias}},
        {"cisto do I dedo na falange média, segunda linha", {{"chbCisto1D", "1"}, {"chbCisto2D", "1"}, {"cbCisto2LocalD", "da falange média"}},
         QString(), {}, {cisto}},
        {"cisto do I dedo na falange média, mão esquerda", {{"chbCisto1E", "1"}, {"cbCisto1LocalE", "da falange média"}}, QString(), {}, {cisto}},
        {"osteófitos sem osso", {{"rbOsteofitosD", "1"}}, QString(), {}, {osteofitos}},
        {"derrame sem articulação, mão direita", {{"rbDerrameD", "1"}}, QString(), {},
         {"Você assinalou a opção \"Derrame articular\" mas não marcou nenhuma articulação."}},
        {"derrame sem articulação, mão esquerda", {{"rbDerrameE", "1"}}, QString(), {},
         {"Você assinalou a opção \"derrame articular\" mas não marcou nenhuma articulação."}},
        // A right hand with two stops gives only its first; the left hand is never built.
        {"a mão direita para antes da esquerda", {{"rbOsteofitosD", "1"}, {"rbPoliasDescontinuidadeD", "1"}, {"rbDerrameE", "1"}}, QString(), {},
         {polias}},
    };
    // clang-format on
    saida.laudosEntregues.clear();
    // The list of delivered reports is emptied just before, so that the check after this call
    // speaks only for these cases. A message alone would not prove that nothing was delivered.
    verificarLaudos(casos);
    EXPECT_TRUE(saida.laudosEntregues.isEmpty());
    // A cyst of the II finger at the middle phalanx is a report, and the stopped form was not reset.
    form->btnReiniciar->click();
    // Joins a valid choice with one that stops the report: finger II does have a middle phalanx,
    // but the osteophytes have no bone ticked.
    ajustar({{"chbCisto1D", "1"}, {"cbCisto1dedoD", "II"}, {"cbCisto1LocalD", "da falange média"}, {"rbOsteofitosD", "1"}});
    // The empty text comes from the osteophytes alone, as the report below shows once a bone is
    // ticked.
    EXPECT_EQ(gerar(), QString());
    // A stopped report must leave the form as it was, so that the user can complete the missing
    // choice without entering the rest again.
    EXPECT_TRUE(controle<QCheckBox>("chbCisto1D")->isChecked());
    // Supplies only the missing bone. The cyst is not set again, so finding it in the next report
    // proves that its finger and location were kept as well as its tick.
    ajustar({{"chbOsteofitosMetacarpoID", "1"}});
    EXPECT_TRUE(gerar().contains(QStringLiteral("flexor do II dedo, ao nível da falange média")));
}

// Calls the pass directly on short texts, with no form or RTF around them. It changes its argument
// in place and reads ExpressaoPreferidaDedos at each call, so both must be set again before every
// check.
TEST_F(LaudoMaosTeste, PassoDeRedacao)
{
    // The finger word: "dedo" anywhere, in both cases, only for exactly "quirodactilos".
    QString laudo = QStringLiteral("ULTRASSONOGRAFIA DA MÃO E DEDOS: Rotura dos tendões flexores do II dedo. ");
    // The stored word has no accent but the report's word has one. This is the form in which the
    // settings window saves the choice, whichever spelling was loaded.
    ExpressaoPreferidaDedos = QStringLiteral("quirodactilos");
    Refinar_Laudo_US_Mao(laudo);
    // Replacing "dedo" inside the word is enough for the plural, because the "s" that follows
    // stays: "DEDOS" becomes "QUIRODÁCTILOS" and "dedo" becomes "quirodáctilo". The last blank
    // shows that the pass does not trim the text.
    EXPECT_EQ(laudo, QStringLiteral("ULTRASSONOGRAFIA DA MÃO E QUIRODÁCTILOS: Rotura dos tendões flexores do II quirodáctilo. "));
    // The default, a capital letter and an accent. None is the exact key, so both spellings of the
    // word in the text must come through unchanged.
    for (const char *outra : {"dedos", "Quirodactilos", "quirodáctilos"}) {
        ExpressaoPreferidaDedos = QString::fromUtf8(outra);
        laudo = QStringLiteral("do II dedo e DEDOS");
        Refinar_Laudo_US_Mao(laudo);
        EXPECT_EQ(laudo, QStringLiteral("do II dedo e DEDOS")) << outra;
    }
    // One pass over the blanks, then the plural table.
    const std::pair<const char *, const char *> casos[] = {
        {"na falange proximal e distal do II dedo", "nas falanges proximal e distal do II dedo"},
        {"na falange   distal do I dedo", "na falange  distal do I dedo"},
        {"a    b", "a  b"},
        {"na interfalangeana proximal, média e distal", "nas interfalangeanas proximal, média e distal"},
        {"na interfalangeana média e distal; na falange proximal e média; na falange média e distal",
         "nas interfalangeanas média e distal; nas falanges proximal e média; nas falanges média e distal"},
        {"Tenossinovite do flexores e Tenossinovite do extensores", "Tenossinovite dos flexores e Tenossinovite dos extensores"},
    };
    // Back to the default word, so that the cases below, several of which contain "dedo", test
    // only the blanks and the plurals.
    ExpressaoPreferidaDedos = QStringLiteral("dedos");
    // Each pair of blanks becomes one, once: three blanks leave two (one pair and one over), and
    // four also leave two (two pairs). The plural needs two or more places after "na falange" or
    // "na interfalangeana", so "na falange distal" stays singular. The tendon pairs mend "do
    // flexores" into "dos flexores".
    for (const auto &[antes, depois] : casos) {
        laudo = QString::fromUtf8(antes);
        Refinar_Laudo_US_Mao(laudo);
        EXPECT_EQ(laudo, QString::fromUtf8(depois)) << antes;
    }
}

// Runs the finger word through a complete report, where it must reach the title, the findings and
// the conclusion alike.
TEST_F(LaudoMaosTeste, QuirodactilosNoLaudoInteiro)
{
    using C = Configuracoes::Chave;
    // Puts the title in capitals, so that the capital form of the word is needed in the same
    // report as the small one.
    definirGerais({{C::TituloMaiusculas, QStringLiteral("true")}});
    ExpressaoPreferidaDedos = QStringLiteral("quirodactilos");
    // Assigned after the form was created and never saved: the report reads the title and the
    // finger word from the variables when it is built, with no paint or reset in between.
    TituloUSMaos = QStringLiteral("Ultrassonografia da Mão e Dedos");
    ajustar({{"rbUSMaoDireita", "1"}, {"chbRoturaFlexorIID", "1"}});
    const QString laudo = gerar();
    for (const char *t : {"ULTRASSONOGRAFIA DA MÃO E QUIRODÁCTILOS DIREITA", "fibras dos tendões flexores do II quirodáctilo com intervalo",
                          "\\par\\par Rotura dos tendões flexores do II quirodáctilo.\\par\\par Restante"})
        EXPECT_TRUE(laudo.contains(QString::fromUtf8(t))) << t << "\n" << laudo.toStdString();
    // The fragments above prove three places; this covers the rest of the text, such as the
    // sentence on the other flexors. The search is case-sensitive, so it concerns the small
    // letters only.
    EXPECT_FALSE(laudo.contains(QStringLiteral("dedo")));
}

// Every tendon category of both hands gives its tag, ten in all, with the conclusions in capitals.
TEST_F(LaudoMaosTeste, EtiquetaDeCadaCategoriaDeTendaoNasDuasMaosEmMaiusculas)
{
    using C = Configuracoes::Chave;
    // Capitals apply to the conclusion's sentences and must not touch the tags. The count below is
    // case-sensitive, so a tag turned into capitals would be missed and the total would fall short
    // of ten.
    definirGerais({{C::TextoDaConclusaoEmMaiusculas, QStringLiteral("true")}});
    // Leaves both hands selected and every finding unticked, so the tags counted come only from
    // the boxes ticked below.
    form->btnReiniciar->click();
    for (const char *L : {"D", "E"}) {
        const QString l = QLatin1String(L);
        // Only the left hand's flexor synovial boxes take the ending "Eb". The rupture and fluid
        // boxes of the same tendons end in a plain "E", so the two endings are kept apart.
        const QString flexor = l == QLatin1String("E") ? QStringLiteral("Eb") : l;
        for (const QString &n : {"chbRoturaFlexorI" + l, "chbFlexorIIDedoEspessamentoSinovial" + flexor, "chbLiqPeritendineoFlexorIII" + l,
                                 "chbRoturaExtensorIV" + l, "chbExtensorVDedoEspessamentoSinovial" + l})
            controle<QCheckBox>(n.toUtf8().constData())->setChecked(true);
    }
    const QString laudo = gerar();
    // Five categories times two hands. Tags count categories and not fingers: the left-hand report
    // above has two thickened flexors and a single tag. Equal tags are not merged either, or this
    // would be one.
    EXPECT_EQ(laudo.count(QStringLiteral("#tendinopatia")), 10) << laudo.toStdString();
}

// Counterpart of the collection case measured in millimetres: 20, 10 and 15 mm there and 2,0, 1
// and 1,5 cm here must give the same sentence, with no division by ten.
TEST_F(LaudoMaosTeste, MedidasEmCentimetrosDaoAsMesmasFrases)
{
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    // The unit has to be applied before any measure is typed, because the change of unit puts
    // every field back to its reset value and would wipe what was entered.
    aplicado = false;
    form->FormPaint();
    // clang-format off
    ajustar({{"rbUSMaoDireita", "1"}, {"chbColecaoD", "1"}, {"nudColecao1D", "2,0"}, {"nudColecao2D", "1"}, {"nudColecao3D", "1,5"},
             {"chbRoturaExtensorIID", "1"}, {"nudRoturaExtensorIID", "0,7"}});
    // clang-format on
    const QString laudo = gerar();
    // A whole number typed as "1" is written with one decimal, as 1,0. The product of the measures
    // is 3,0, and the usual ellipsoid factor of about 0,52 brings it to roughly 1,57, shown as 1,6
    // cm³.
    for (const char *t : {"Presença de coleção anecogênica na face dorsal da mão, medindo 2,0 x 1,0 x 1,5 cm (volume = 1,6 cm³).",
                          "Descontinuidade completa das fibras do tendão extensor do II dedo com intervalo de 0,7 cm."})
        EXPECT_TRUE(laudo.contains(QString::fromUtf8(t))) << t << "\n" << laudo.toStdString();
}
