// The scrotal report through the exam test kit: a normal exam with both testicular volumes and a
// left varicocele with a right testicular nodule, each typed out whole; then a table of the report's
// edge cases (Doppler of the testicles, cryptorchidism by paragraph, hydroceles, microlithiasis with
// a nodule, the calibre of a bilateral varicocele, the epididymis, titles and normal conclusions),
// the switches of the settings section, the paragraph order, escaping, an emptied field, and the
// phrase bank's defaults of the section.

#include "Comum/Configuracoes.h"
#include "Frases/Unit_Banco_de_Frases_US.h"
#include "KitDeExame.h"
#include "Testiculos/ConfigTesticulos_Secao.h"
#include "Testiculos/Form_Testiculos.h"

#include <QLineEdit>

namespace {

// RTF preamble shared by the expected texts that laudo() builds. The colour table opens with an
// empty entry, so \cf0 is the default colour and \cf1, \cf2 and \cf3 pick the three entries after
// it, used for the title, the body and the conclusion heading. Reports are compared as whole
// strings, so even one space changed here breaks the cases that go through laudo().
const QString kCabecalho = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1");
// Title of an exam without Doppler. A single Doppler control in use is enough for the other title,
// as the one-sided and the nodule cases below expect.
const QString kTitulo = QStringLiteral("Ultrassonografia de Bolsa Testicular");
const QString kTituloDoppler = QStringLiteral("Ultrassonografia de Bolsa Testicular com Doppler");
// The two closings exclude each other: kNormal stands alone when no finding was concluded, and
// kRestante comes after the last finding. A Doppler study with normal results still closes with
// kNormal.
const QString kNormal = QStringLiteral("Exame sem anormalidades detectáveis pelo método.");
const QString kRestante = QStringLiteral("Restante do exame sem anormalidades detectáveis pelo método.");

const QString kSemHidrocele = QStringLiteral("Líquido em quantidade fisiológica na bolsa testicular.");
// Joint sentence for both testicles. Once the appearance of one side differs, the report drops it
// and describes the sides separately.
const QString kTesticulosNormais = QStringLiteral("Testículos de contornos regulares e ecotextura homogênea.");
// The default size multiplies to 4,0 x 2,5 x 2,0 = 20,0, and the ellipsoid factor pi/6 takes it to
// 10,47, printed with one decimal as 10,5. The word "normais" comes from the dimensions combo box,
// not from the numbers.
const QString kMedidaDireita = QStringLiteral("O testículo direito apresenta dimensões normais, medindo: 4,0 x 2,5 x 2,0 cm. Volume = 10,5 cm³.");
const QString kMedidaEsquerda = QStringLiteral("O testículo esquerdo apresenta dimensões normais, medindo: 4,0 x 2,5 x 2,0 cm. Volume = 10,5 cm³.");
const QString kSemVaricocele = QStringLiteral("Não há dilatação das veias do plexo pampiniforme bilateralmente.");
const QString kEpididimosNormais = QStringLiteral("Epidídimos com contornos regulares e ecotextura homogênea.");

// The paragraphs of the default order, by name, as a normal exam writes them.
struct Paragrafos {
    // Each field is one slot of the report, and laudo() leaves out an empty slot together with its
    // separator. A case states only the slots that differ from a normal exam.
    QString hidrocele = kSemHidrocele;
    // Empty in a normal exam. It is filled for the right side or for both sides; a left
    // cryptorchidism alone goes into testiculoE instead.
    QString criptorquidia;
    QString testiculoD = kTesticulosNormais;
    // Empty by default because testiculoD already speaks for both testicles. A case that gives the
    // left side its own sentence must also replace or clear testiculoD, or the joint sentence
    // would remain in the expected text.
    QString testiculoE;
    // Two paragraphs kept in one slot, right side first. The sentences on testicular Doppler open
    // this same slot, so the cases put them in front of it with their own \par\par at the end.
    QString medidas = kMedidaDireita + QStringLiteral("\\par\\par ") + kMedidaEsquerda;
    QString varicocele = kSemVaricocele;
    QString epididimos = kEpididimosNormais;
};

// The whole report as the main window's clean-up leaves it with the kit's plain decoration and the
// hidden tags on (tags: the words as they stand, "#a #b").
QString laudo(const QString &titulo, const Paragrafos &p, const QStringList &conclusao, const QString &tags = QString())
{
    // The title is centred and in colour 1; the paragraph is then reset to justified text in
    // colour 2 for the body.
    QString r = kCabecalho + QStringLiteral("\\pard\\f1\\fs24 \\qc\\par\\cf1 ") + titulo
        + QStringLiteral("\\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2");
    // This sequence is the default paragraph order. The report takes its order from a setting, so
    // a change to that default has to be repeated here.
    for (const QString &t : {p.hidrocele, p.criptorquidia, p.testiculoD, p.testiculoE, p.medidas, p.varicocele, p.epididimos})
        if (!t.isEmpty())
            r += QStringLiteral("\\par\\par ") + t;
    // The heading turns bold on and off again and returns to the body colour, so the conclusion
    // items print like the paragraphs above. The trailing space belongs to the expected text: with
    // no items it meets the space that opens the closing run, and one case below relies on that
    // double space.
    r += QStringLiteral("\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 ");
    for (const QString &c : conclusao)
        r += QStringLiteral("\\par\\par ") + c;
    // The tags sit between \v and \v0, which RTF readers treat as hidden text. The run is written
    // even without tags, as "\v \v0", so a report with no tag still has it.
    return r + QStringLiteral(" \\cf0\\v ") + tags + QStringLiteral("\\v0 \\cf0\\par\\par }");
}

} // namespace

// Supplies the form under test and the helpers used below: ajustar() sets controls by name,
// gerar() returns the report text, and saida and dialogos record what was handed off and which
// messages were shown.
class LaudoTesticulosTeste : public KitDeExame<TFormTesticulos>
{
protected:
    // With the tags on, the expected texts can check the hidden words too, including the cases
    // where a finding must add none.
    bool comTags() const override { return true; }
};

TEST_F(LaudoTesticulosTeste, ExameNormalComOsDoisVolumes)
{
    // Written out in full instead of through laudo(), so that a mistake in that helper cannot pass
    // unnoticed by being repeated in the expected text.
    EXPECT_EQ(
        gerar(),
        QStringLiteral(
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
            "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
            "\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia de Bolsa Testicular\\cf0 \\par\\pard"
            "\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
            "\\par\\par Líquido em quantidade fisiológica na bolsa testicular."
            "\\par\\par Testículos de contornos regulares e ecotextura homogênea."
            "\\par\\par O testículo direito apresenta dimensões normais, medindo: 4,0 x 2,5 x 2,0 cm. Volume = 10,5 cm³."
            "\\par\\par O testículo esquerdo apresenta dimensões normais, medindo: 4,0 x 2,5 x 2,0 cm. Volume = 10,5 cm³."
            "\\par\\par Não há dilatação das veias do plexo pampiniforme bilateralmente."
            "\\par\\par Epidídimos com contornos regulares e ecotextura homogênea."
            "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 "
            "\\par\\par Exame sem anormalidades detectáveis pelo método. \\cf0\\v \\v0 \\cf0\\par\\par }"));
    // last() needs a non-empty list, so this line relies on the gerar() call above having
    // delivered the report.
    EXPECT_EQ(saida.codigosEntregues.last(), QStringLiteral("TESTI"));
}

// Sizes are entered in millimetres and printed in centimetres: the nodule of 12, 10 and 8 becomes
// 1,2 x 1,0 x 0,8 cm and the vein calibre of 3 becomes 0,3 cm. The left testicle of 45, 28 and 21
// gives 4,5 x 2,8 x 2,1 = 26,46, times pi/6 = 13,85, printed 13,9; a factor rounded to 0,52 would
// print 13,8. The nodule is concluded before the varicocele because its paragraph comes first.
TEST_F(LaudoTesticulosTeste, VaricoceleEsquerdaENoduloDireitoComDoppler)
{
    // clang-format off
    ajustar({{"rbTestEVaricoceleDoppler", "1"}, {"chbTestECitarCalibreVeias", "1"}, {"nudTestECitarCalibreVeias", "3"},
             {"chbTestDNodulo", "1"}, {"cbTestDNoduloContornos", "contornos irregulares"}, {"cbTestDNoduloLocal", "no terço médio"},
             {"nudTestDNodulo1", "12"}, {"nudTestDNodulo2", "10"}, {"nudTestDNodulo3", "8"}, {"chbTestDDopplerNodulo", "1"},
             {"cbTestDDopplerNoduloPredominio", "predominantemente central"}, {"chbTestDDopplerNoduloRI", "1"}, {"nudTestDDopplerNoduloRI", "0,72"},
             {"nudTestE1", "45"}, {"nudTestE2", "28"}, {"nudTestE3", "21"}});
    // clang-format on
    EXPECT_EQ(
        gerar(),
        QStringLiteral(
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
            "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
            "\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia de Bolsa Testicular com Doppler\\cf0 \\par\\pard"
            "\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
            "\\par\\par Líquido em quantidade fisiológica na bolsa testicular."
            "\\par\\par Testículo direito de contornos regulares. Nota-se um nódulo sólido hipoecogênico de contornos irregulares situado no "
            "terço médio do testículo, medindo 1,2 x 1,0 x 0,8 cm. Ao Doppler a vascularização é predominantemente central, com índice de "
            "resistividade de 0,72."
            "\\par\\par Testículo esquerdo de contornos regulares e ecotextura homogênea."
            "\\par\\par O testículo direito apresenta dimensões normais, medindo: 4,0 x 2,5 x 2,0 cm. Volume = 10,5 cm³."
            "\\par\\par O testículo esquerdo apresenta dimensões normais, medindo: 4,5 x 2,8 x 2,1 cm. Volume = 13,9 cm³."
            "\\par\\par Observa-se ectasia e tortuosidade das veias do plexo pampiniforme à esquerda, com refluxo significativo às manobras "
            "respiratórias. As veias apresentam calibre máximo de 0,3 cm."
            "\\par\\par Epidídimos com contornos regulares e ecotextura homogênea."
            "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 "
            "\\par\\par Imagem nodular no testículo à direita."
            "\\par\\par Sinais de varicocele à esquerda, com refluxo ao Doppler."
            "\\par\\par Restante do exame sem anormalidades detectáveis pelo método. \\cf0\\v #nodulo_testicular #varicocele\\v0 \\cf0\\par\\par }"));
}

TEST_F(LaudoTesticulosTeste, CasosLimite)
{
    // Untouched normal paragraphs, for the case where only the title changes: a hypervascularity
    // box is ticked and the epididymis is then set back to normal.
    Paragrafos p;
    // Builds the paragraphs of one case: it starts from a new normal exam, lets the case change
    // its slots and returns the result by value. A change made for one case therefore cannot leak
    // into the next.
    const auto com = [](std::function<void(Paragrafos &)> mudar) {
        Paragrafos r;
        mudar(r);
        return r;
    };
    // Sentences for one side, used where the other testicle has a finding of its own and the joint
    // sentence no longer fits.
    const QString direitoNormal = QStringLiteral("Testículo direito de contornos regulares e ecotextura homogênea.");
    const QString esquerdoNormal = QStringLiteral("Testículo esquerdo de contornos regulares e ecotextura homogênea.");
    // Without its full stop, because the cases add the side and the stop after it. The phrase bank
    // keeps this sentence with a stop, so the report has to remove it before writing the side.
    const QString ausenciaDeRefluxo = QStringLiteral("Não se detecta refluxo significativo ao Doppler durante as manobras respiratórias de esforço");
    // clang-format off
    verificarLaudos({
        {"Doppler dos dois lados sem fluxo",
         {{"chbTestDDoppler", "1"}, {"chbTestEDoppler", "1"}, {"cbTipoDeVascularizacaoTestcularD", "indetectável"},
          {"cbTipoDeVascularizacaoTestcularE", "indetectável"}},
         laudo(kTituloDoppler, com([](Paragrafos &q) {
                   // Absent flow on both sides has a sentence of its own and gives one conclusion
                   // for the pair. The measurements still follow it unchanged.
                   q.medidas = QStringLiteral("Não foi possível caracterizar fluxo intratesticular bilateralmente ao estudo com Doppler.\\par\\par ")
                       + q.medidas;
               }),
               {QStringLiteral("Testículos sem vascularização detectável ao Doppler."), kRestante}, QStringLiteral("#torcao_testicular"))},
        {"direito sem fluxo, esquerdo normal",
         {{"chbTestDDoppler", "1"}, {"chbTestEDoppler", "1"}, {"cbTipoDeVascularizacaoTestcularD", "indetectável"}},
         laudo(kTituloDoppler, com([](Paragrafos &q) {
                   // When one side lacks flow, the two sides are not merged into a single
                   // sentence. The first sentence ends without a full stop because the phrase in
                   // the bank has none. The normal side is also concluded here, unlike in the case
                   // of two different but present flows further down.
                   q.medidas = QStringLiteral("Não foi possível caracterizar vascularização no testículo direito ao estudo com Doppler"
                                              "\\par\\par A avaliação com Doppler demonstra vascularização normal no testículo esquerdo.\\par\\par ")
                       + q.medidas;
               }),
               {QStringLiteral("Testículo direito sem vascularização detectável ao Doppler."), QStringLiteral("Testículo esquerdo com vascularização normal."),
                kRestante},
               QStringLiteral("#torcao_testicular"))},
        {"vascularização aumentada dos dois lados, sem tag",
         {{"chbTestDDoppler", "1"}, {"chbTestEDoppler", "1"}, {"cbTipoDeVascularizacaoTestcularD", "aumentada"},
          {"cbTipoDeVascularizacaoTestcularE", "aumentada"}},
         laudo(kTituloDoppler, com([](Paragrafos &q) {
                   // Equal results share the symmetrical sentence. Increased flow is concluded but
                   // adds no tag, so laudo() is called with its default empty tags.
                   q.medidas = QStringLiteral("A avaliação com Doppler demonstra vascularização intratesticular aumentada bilateralmente.\\par\\par ")
                       + q.medidas;
               }),
               {QStringLiteral("Testículos com vascularização aumentada ao Doppler."), kRestante})},
        {"vascularizações diferentes, só a anormal concluída",
         {{"chbTestDDoppler", "1"}, {"chbTestEDoppler", "1"}, {"cbTipoDeVascularizacaoTestcularE", "diminuída"}},
         laudo(kTituloDoppler, com([](Paragrafos &q) {
                   // The right combo box is not set, so its default "normal" goes into the
                   // sentence. Flow is present on both sides, so one asymmetrical sentence covers
                   // them, and the conclusion names just the side that is not normal.
                   q.medidas = QStringLiteral("A avaliação com Doppler demonstra vascularização intratesticular normal à direita e diminuída à "
                                              "esquerda.\\par\\par ")
                       + q.medidas;
               }),
               {QStringLiteral("Testículo esquerdo com vascularização diminuída."), kRestante})},
        {"um só Doppler normal: conclusão normal do Doppler",
         {{"chbTestEDoppler", "1"}},
         laudo(kTituloDoppler, com([](Paragrafos &q) {
                   // With Doppler on one side, the sentence names that side and says nothing of
                   // the other. A normal result is no finding, so the conclusion stays kNormal
                   // although the title mentions Doppler.
                   q.medidas = QStringLiteral("A avaliação com Doppler demonstra vascularização normal no testículo esquerdo.\\par\\par ") + q.medidas;
               }),
               {kNormal})},
        {"criptorquidia direita no seu parágrafo",
         {{"chbTestDCriptorquidia", "1"}, {"cbTestDCriptorquidiaLocal", "no terço médio do canal inguinal"}},
         laudo(kTitulo, com([&](Paragrafos &q) {
                   // The cryptorchidism paragraph also describes the outline and texture of the
                   // right testicle. The testiculoD slot therefore has to be emptied, or the right
                   // side would be described twice, and the left side gets its own sentence.
                   q.criptorquidia = QStringLiteral("Testículo direito em topografia anômala, situado no terço médio do canal inguinal. Apresenta contornos "
                                                    "regulares e ecotextura homogênea.");
                   q.testiculoD.clear();
                   q.testiculoE = esquerdoNormal;
               }),
               {QStringLiteral("Criptorquidia à direita."), kRestante}, QStringLiteral("#criptorquidia"))},
        {"criptorquidia esquerda à frente do testículo esquerdo",
         {{"chbTestECriptorquidia", "1"}},
         laudo(kTitulo, com([&](Paragrafos &q) {
                   // The left side is not a mirror of the right one: its cryptorchidism is written
                   // in the left testicle's slot, after the normal right testicle, and the
                   // criptorquidia slot stays empty.
                   q.testiculoD = direitoNormal;
                   q.testiculoE = QStringLiteral("Testículo esquerdo em topografia anômala, situado no canal inguinal. Apresenta contornos regulares e "
                                                 "ecotextura homogênea.");
               }),
               {QStringLiteral("Criptorquidia à esquerda."), kRestante}, QStringLiteral("#criptorquidia"))},
        {"criptorquidia bilateral em topografias diferentes, um testículo heterogêneo",
         {{"chbTestDCriptorquidia", "1"}, {"chbTestECriptorquidia", "1"}, {"cbTestECriptorquidiaLocal", "ao nível do anel inguinal profundo"},
          {"chbTestEHeterogeneo", "1"}},
         laudo(kTitulo, com([&](Paragrafos &q) {
                   // Both sides share one paragraph that gives the two places, the right one at
                   // its default "no canal inguinal". The place is then no longer part of the
                   // sentences on appearance: the right one follows in the same slot and the left
                   // one keeps testiculoE.
                   q.criptorquidia = QStringLiteral("Testículos em topografia anômala, o direito situado no canal inguinal e o esquerdo ao nível do anel "
                                                    "inguinal profundo.\\par\\par O testículo direito tem contornos regulares e ecotextura homogênea.");
                   q.testiculoD.clear();
                   // The heterogeneous left side is described in its own slot without repeating
                   // its place. Its tag comes before #criptorquidia, while the conclusion items
                   // stand the other way round.
                   q.testiculoE = QStringLiteral("O testículo esquerdo tem contornos regulares, apresentando ecotextura difusamente heterogênea, sem "
                                                 "lesões focais.");
               }),
               // The cryptorchidism paragraph stands first, though its item was concluded second.
               {QStringLiteral("Criptorquidia bilateral."), QStringLiteral("Testículo esquerdo heterogêneo, sem nódulos detectáveis."), kRestante},
               QStringLiteral("#testiculos_heterogeneos #criptorquidia"))},
        {"hidroceles do mesmo aspecto e graus diferentes",
         {{"rbTestDHidrocele", "1"}, {"rbTestEHidrocele", "1"}, {"cbTestEHidroceleGrau", "moderada"}},
         laudo(kTitulo, com([](Paragrafos &q) {
                   // With the same aspect on both sides the sentence is shared and only the
                   // amounts are told apart; the right one keeps its default "discreta". The
                   // bilateral phrase in the bank has no space before its %1, so the aspect has to
                   // bring one, while the one-sided phrases have that space themselves.
                   q.hidrocele = QStringLiteral("Nota-se acúmulo de líquido de aspecto anecogênico na bolsa testicular bilateralmente, em quantidade "
                                                "discreta à direita e moderada à esquerda.");
               }),
               {QStringLiteral("Hidrocele bilateral."), kRestante}, QStringLiteral("#hidrocele"))},
        {"hidroceles de aspectos diferentes",
         {{"rbTestDHidrocele", "1"}, {"rbTestEHidrocele", "1"}, {"cbAspectoHidroceleE", "com septações"}},
         laudo(kTitulo, com([](Paragrafos &q) {
                   // Different aspects cannot share the bilateral sentence, so the slot holds one
                   // paragraph for each side. The conclusion and the tag are still those of a
                   // bilateral hydrocele.
                   q.hidrocele = QStringLiteral("Acúmulo de líquido de aspecto anecogênico na hemibolsa testicular direita, em quantidade discreta."
                                                "\\par\\par Acúmulo de líquido com septações na hemibolsa testicular esquerda, em quantidade discreta.");
               }),
               {QStringLiteral("Hidrocele bilateral."), kRestante}, QStringLiteral("#hidrocele"))},
        {"microlitíase bilateral e nódulo esquerdo sem separador",
         {{"chbTestDMicrolitiase", "1"}, {"chbTestEMicrolitiase", "1"}, {"chbTestENodulo", "1"}},
         laudo(kTitulo, com([](Paragrafos &q) {
                   // Microlithiasis on both sides is told in one sentence. The nodule follows it
                   // in the same paragraph after a single space, and the text goes on to the
                   // measurements after the usual separator.
                   q.testiculoD = QStringLiteral("Os testículos tem contornos regulares, notando-se múltiplas calcificações puntiformes distribuídas pelo "
                                                 "parênquima.");
                   q.testiculoE.clear();
                   // Emptied so that the microlithiasis sentence is directly followed by "Não há",
                   // the anchor of the first replace() below, which puts the nodule and the
                   // measurements back. The empty conclusion list likewise leaves the double space
                   // after \b0 that the second replace() looks for. If either anchor stops
                   // matching, replace() changes nothing and the comparison fails.
                   q.medidas.clear();
               }),
               {}, QString())
             .replace(QStringLiteral("parênquima.\\par\\par Não há"),
                      QStringLiteral("parênquima. Nota-se um nódulo sólido hipoecogênico de contornos regulares situado no terço superior do testículo, "
                                     "medindo 1,0 x 1,0 x 1,0 cm.\\par\\par ")
                          + kMedidaDireita + QStringLiteral("\\par\\par ") + kMedidaEsquerda + QStringLiteral("\\par\\par Não há"))
             .replace(QStringLiteral("\\b0  \\cf0\\v \\v0"),
                      QStringLiteral("\\b0 \\par\\par Sinais de microlitíase testicular bilateral.\\par\\par Imagem nodular no testículo à esquerda."
                                     "\\par\\par ")
                          + kRestante + QStringLiteral(" \\cf0\\v #microlitiase_testicular #nodulo_testicular\\v0"))},
        {"nódulo sem vascularização detectável não cita o índice",
         {{"chbTestDNodulo", "1"}, {"chbTestDDopplerNodulo", "1"}, {"cbTestDDopplerNoduloPredominio", "indetectável"}, {"chbTestDDopplerNoduloRI", "1"}},
         laudo(kTituloDoppler, com([&](Paragrafos &q) {
                   // The nodule keeps its defaults: regular outline, upper third and 10 mm in the
                   // three measures, printed as 1,0. The resistivity index box is ticked, but an
                   // undetectable flow has no index, so the sentence ends at "indetectável".
                   // Doppler of the nodule alone is enough to change the title.
                   q.testiculoD = QStringLiteral("Testículo direito de contornos regulares. Nota-se um nódulo sólido hipoecogênico de contornos regulares "
                                                 "situado no terço superior do testículo, medindo 1,0 x 1,0 x 1,0 cm. Ao Doppler a vascularização é "
                                                 "indetectável.");
                   q.testiculoE = esquerdoNormal;
               }),
               {QStringLiteral("Imagem nodular no testículo à direita."), kRestante}, QStringLiteral("#nodulo_testicular"))},
        {"varicocele bilateral cita o calibre esquerdo",
         {{"rbTestDVaricoceleModoB", "1"}, {"rbTestEVaricoceleModoB", "1"}, {"chbTestDCitarCalibreVeias", "1"}, {"nudTestDCitarCalibreVeias", "5"},
          {"nudTestECitarCalibreVeias", "7"}, {"chbTestECitarAusenciaRefluxo", "1"}},
         laudo(kTituloDoppler, com([](Paragrafos &q) {
                   // One calibre stands for both sides: with 5 on the right and 7 on the left, the
                   // text gives 0,7 cm. The sentence on absent reflux brings in the Doppler title
                   // and names no side here, while the conclusion speaks of varicocele without
                   // reflux.
                   q.varicocele = QStringLiteral("Observa-se ectasia e tortuosidade das veias do plexo pampiniforme bilateralmente. As veias apresentam "
                                                 "calibre máximo de 0,7 cm. Não se detecta refluxo significativo ao Doppler durante as manobras "
                                                 "respiratórias de esforço.");
               }),
               {QStringLiteral("Sinais de varicocele bilateral."), kRestante}, QStringLiteral("#varicocele"))},
        {"veias ectasiadas de um lado, refluxo do outro: duas frases e duas conclusões",
         {{"rbTestDVaricoceleModoB", "1"}, {"rbTestEVaricoceleDoppler", "1"}},
         laudo(kTituloDoppler, com([](Paragrafos &q) {
                   // Dilated veins without reflux on one side and with reflux on the other do not
                   // merge into a bilateral finding. Each side has its paragraph and its
                   // conclusion, and the expected hidden text holds #varicocele twice, once for
                   // each.
                   q.varicocele = QStringLiteral("Observa-se ectasia e tortuosidade das veias do plexo pampiniforme à direita.\\par\\par Observa-se "
                                                 "ectasia e tortuosidade das veias do plexo pampiniforme à esquerda, com refluxo significativo às "
                                                 "manobras respiratórias.");
               }),
               {QStringLiteral("Sinais de varicocele à direita."), QStringLiteral("Sinais de varicocele à esquerda, com refluxo ao Doppler."), kRestante},
               QStringLiteral("#varicocele #varicocele"))},
        {"refluxo à direita, ausência de refluxo citada à esquerda",
         {{"chbTestECitarAusenciaRefluxo", "1"}, {"rbTestDVaricoceleDoppler", "1"}},
         laudo(kTituloDoppler, com([&](Paragrafos &q) {
                   // Reflux on the right and its absence on the left are separate statements, so
                   // the second starts its own paragraph and names its side. After a normal
                   // plexus, as in the next case, the same sentence follows in the same paragraph
                   // after a space.
                   q.varicocele = QStringLiteral("Observa-se ectasia e tortuosidade das veias do plexo pampiniforme à direita, com refluxo significativo "
                                                 "às manobras respiratórias.\\par\\par ")
                       + ausenciaDeRefluxo + QStringLiteral(" à esquerda.");
               }),
               {QStringLiteral("Sinais de varicocele à direita, com refluxo ao Doppler."), kRestante}, QStringLiteral("#varicocele"))},
        {"plexos normais com ausência de refluxo à direita: conclusão normal do Doppler",
         {{"chbTestDCitarAusenciaRefluxo", "1"}},
         laudo(kTituloDoppler, com([&](Paragrafos &q) { q.varicocele = kSemVaricocele + QLatin1Char(' ') + ausenciaDeRefluxo + QStringLiteral(" à direita."); }),
               {kNormal})},
        {"hipervascularização esquecida: título com Doppler, conclusão normal sem Doppler",
         {{"rbEpididimiteD", "1"}, {"chbEpididimiteDComHiperfluxo", "1"}, {"rbTestDEpididimoNormal", "1"}},
         laudo(kTituloDoppler, p, {kNormal})},
        {"epididimite bilateral com hipervascularização à direita",
         {{"rbEpididimiteD", "1"}, {"rbEpididimiteE", "1"}, {"chbEpididimiteDComHiperfluxo", "1"}},
         laudo(kTituloDoppler, com([](Paragrafos &q) {
                   // The phrase in the bank ends with a full stop, which has to go before the
                   // hypervascularity is added. The epididymitis is bilateral, but the hyperflow
                   // box is ticked on the right, so the addition names that side.
                   q.epididimos = QStringLiteral("Epidídimos com dimensões aumentadas e ecotextura difusamente heterogênea, com sinais de "
                                                 "hipervascularização ao Doppler à direita.");
               }),
               {QStringLiteral("Achados compatíveis com epididimite bilateral."), kRestante}, QStringLiteral("#epididimite"))},
        {"cistos de epidídimo nos dois lados, heterogêneo nenhum",
         {{"rbTestDEpididimoCisto", "1"}, {"rbTestEEpididimoCisto", "1"}, {"nudCistoEpididimoE1", "6"}},
         laudo(kTitulo, com([](Paragrafos &q) {
                   // The cysts share one sentence with both sizes. The right one keeps the default
                   // of 10 by 4 mm, printed 1,0 x 0,4 cm; on the left the first measure of 6 makes
                   // it 0,6 x 0,4 cm.
                   q.epididimos = QStringLiteral("Na porção cefálica de ambos os epidídimos são caracterizados cistos anecogênicos de contornos "
                                                 "regulares e paredes finas medindo 1,0 x 0,4 cm à direita e 0,6 x 0,4 cm à esquerda.");
               }),
               {QStringLiteral("Cistos de epidídimo bilaterais."), kRestante}, QStringLiteral("#cisto_de_epididimo"))},
        {"epidídimo esquerdo heterogêneo, direito normal",
         {{"rbTestEEpididimoHeterogeneo", "1"}},
         laudo(kTitulo, com([](Paragrafos &q) {
                   // The epididymis with the finding is described first and the normal one after
                   // it, even when this puts the left side before the right.
                   q.epididimos = QStringLiteral("Epidídimo esquerdo com dimensões normais e ecotextura heterogênea, sem lesões focais.\\par\\par "
                                                 "Epidídimo direito com contornos regulares e ecotextura homogênea.");
               }),
               {QStringLiteral("Epidídimo esquerdo de aspecto heterogêneo."), kRestante}, QStringLiteral("#epididimo_heterogeneo"))},
        {"testículo aumentado com aspecto homogêneo",
         {{"cbTestDDimensoes", "aumentadas"}},
         laudo(kTitulo, com([](Paragrafos &q) { q.medidas.replace(QStringLiteral("direito apresenta dimensões normais"), QStringLiteral("direito apresenta dimensões aumentadas")); }),
               {QStringLiteral("Aumento volumétrico homogêneo do testículo direito."), kRestante})},
        {"testículo aumentado sem a caixa normal: nem conclusão nem frase de ecotextura",
         {{"chbTestDHeterogeneo", "1"}, {"chbTestDHeterogeneo", "0"}, {"cbTestDDimensoes", "aumentadas"}},
         laudo(kTitulo, com([&](Paragrafos &q) {
                   // The same box is ticked and then cleared, so the case depends on the settings
                   // being applied in the order listed. That leaves the right testicle with no
                   // appearance chosen, and its sentence disappears. The larger size shows in the
                   // measurement sentence, but the conclusion stays kNormal.
                   q.testiculoD.clear();
                   q.testiculoE = esquerdoNormal;
                   // The search text includes "direito", so the replacement touches the right side
                   // and leaves the same words about the left side as they are.
                   q.medidas.replace(QStringLiteral("direito apresenta dimensões normais"), QStringLiteral("direito apresenta dimensões aumentadas"));
               }),
               {kNormal})},
        {"testículo reduzido e heterogêneo",
         {{"chbTestEHeterogeneo", "1"}, {"cbTestEDimensoes", "reduzidas"}},
         laudo(kTitulo, com([&](Paragrafos &q) {
                   // The findings of the left testicle are joined in one conclusion:
                   // heterogeneous, reduced and without nodules. In the body they stay apart, with
                   // the texture in testiculoE and the size in the measurements.
                   q.testiculoD = direitoNormal;
                   q.testiculoE = QStringLiteral("O testículo esquerdo tem contornos regulares, apresentando ecotextura difusamente heterogênea, sem "
                                                 "lesões focais.");
                   q.medidas.replace(QStringLiteral("esquerdo apresenta dimensões normais"), QStringLiteral("esquerdo apresenta dimensões reduzidas"));
               }),
               {QStringLiteral("Testículo esquerdo heterogêneo, com dimensões reduzidas, sem nódulos detectáveis."), kRestante},
               QStringLiteral("#testiculos_heterogeneos"))},
        {"texto digitado escapado",
         {{"chbTestDCriptorquidia", "1"}, {"cbTestDCriptorquidiaLocal", "na {bolsa} \\par"}},
         laudo(kTitulo, com([&](Paragrafos &q) {
                   // Typed braces and backslashes become the RTF codes \'7b, \'7d and \'5c. Left
                   // raw, a brace would open or close a group and the typed \par would start a new
                   // paragraph; escaped, it prints as the characters the user entered.
                   q.criptorquidia = QStringLiteral("Testículo direito em topografia anômala, situado na \\'7bbolsa\\'7d \\'5cpar. Apresenta contornos "
                                                    "regulares e ecotextura homogênea.");
                   q.testiculoD.clear();
                   q.testiculoE = esquerdoNormal;
               }),
               {QStringLiteral("Criptorquidia à direita."), kRestante}, QStringLiteral("#criptorquidia"))},
    });
    // clang-format on
}

// The settings are variables shared by the three rounds of this test. The second and third rounds
// first call carregarPadroes(), so a value set in one round does not carry into the next, and
// restarting the form clears the controls left from the report before.
TEST_F(LaudoTesticulosTeste, ChavesDaSecao)
{
    // No volumes; the Valsalva sentence only when the plexus was studied with Doppler.
    CitarVolumeTesticular = QStringLiteral("false");
    CitarDopplerTesticularEmOrtostase = QStringLiteral("true");
    // With the volume off, each sentence ends right after the size, so the full stop comes
    // directly after "cm".
    const QString semVolume =
        QStringLiteral("O testículo direito apresenta dimensões normais, medindo: 4,0 x 2,5 x 2,0 cm.\\par\\par O testículo esquerdo "
                       "apresenta dimensões normais, medindo: 4,0 x 2,5 x 2,0 cm.");
    Paragrafos p;
    p.medidas = semVolume;
    EXPECT_EQ(gerar(), laudo(kTitulo, p, {kNormal}));
    // Restarting resets the form but not the settings: the next report is still expected without
    // volumes, and p keeps semVolume for it.
    form->btnReiniciar->click();
    ajustar({{"chbTestECitarAusenciaRefluxo", "1"}});
    // The sentence on Valsalva opens the report ahead of the hydrocele. Paragrafos has no slot for
    // it, so it is placed in front of the first one.
    p.hidrocele = QStringLiteral("Exame realizado em ortostase com manobra de Valsalva.\\par\\par ") + kSemHidrocele;
    p.varicocele =
        kSemVaricocele + QStringLiteral(" Não se detecta refluxo significativo ao Doppler durante as manobras respiratórias de esforço à esquerda.");
    EXPECT_EQ(gerar(), laudo(kTituloDoppler, p, {kNormal}));

    // The epididymal cyst named "espermatocele" in the conclusion only; the stems lose their full stop.
    Secao_ConfiguracoesTesticulos().carregarPadroes();
    CitarEspermatocele = QStringLiteral("true");
    // The setting is a stem to which the report adds the side. Its full stop is removed first and
    // its braces are escaped like typed text, giving "Hidrocele \'7bvolumosa\'7d à esquerda."
    ConclusaoPreferidaHidrocele = QStringLiteral("Hidrocele {volumosa}.");
    // With this text empty the report must leave out the separator as well, or the conclusion
    // would end with a blank paragraph.
    FraseDemaisAchadosNormaisTesticulos.clear();
    form->btnReiniciar->click();
    ajustar({{"rbTestDEpididimoCisto", "1"}, {"rbTestEHidrocele", "1"}});
    Paragrafos q;
    // The right side has no hydrocele, and the one-sided sentence says nothing about it.
    q.hidrocele = QStringLiteral("Acúmulo de líquido de aspecto anecogênico na hemibolsa testicular esquerda, em quantidade discreta.");
    // The body still speaks of a cyst and the tag remains #cisto_de_epididimo. The normal left
    // epididymis follows in a paragraph of its own.
    q.epididimos =
        QStringLiteral("Na porção cefálica do epidídimo direito observa-se um cisto anecogênico de contornos regulares e paredes finas medindo "
                       "1,0 x 0,4 cm.\\par\\par Epidídimo esquerdo com contornos regulares e ecotextura homogênea.");
    // An empty rest-normal setting ends the conclusion with the last item.
    // clang-format off
    EXPECT_EQ(gerar(), laudo(kTitulo, q, {QStringLiteral("Hidrocele \\'7bvolumosa\\'7d à esquerda."), QStringLiteral("Espermatocele à direita.")},
                             QStringLiteral("#hidrocele #cisto_de_epididimo")));
    // clang-format on

    // Without the title, and with the other paragraph order: the conclusion follows it too.
    Secao_ConfiguracoesTesticulos().carregarPadroes();
    IncluirTituloUSTesticulos = QStringLiteral("false");
    // Slot names separated by asterisks, in exactly the reverse of the default order that laudo()
    // uses. Two findings in the first and last slots are enough to see the change.
    Ordem_dos_Paragrafos_USTesticulos = QStringLiteral("epidídimos*varicocele*medidas*testículo_E*testículo_D*criptorquidia*hidrocele");
    form->btnReiniciar->click();
    ajustar({{"rbTestDHidrocele", "1"}, {"rbEpididimiteE", "1"}});
    // laudo() writes a title and the default order, so it cannot build this expected text. The
    // checks look for single pieces and compare their positions instead.
    const QString texto = gerar();
    // This pair of control words opens the centred title block, as in laudo(), so its absence
    // shows that the whole block is gone and not just its words.
    EXPECT_FALSE(texto.contains(QStringLiteral("\\qc\\par")));
    EXPECT_LT(texto.indexOf(QStringLiteral("Epidídimo esquerdo com dimensões aumentadas")), texto.indexOf(QStringLiteral("Acúmulo de líquido")));
    // Epididymitis was the second control set and has the first slot, so its place in the
    // conclusion follows the paragraphs and not the order of the settings.
    EXPECT_LT(texto.indexOf(QStringLiteral("Achados compatíveis com epididimite à esquerda.")),
              texto.indexOf(QStringLiteral("Hidrocele à direita.")));
    // Both orders of the tags are accepted; this check requires that the two are present side by
    // side.
    EXPECT_TRUE(texto.contains(QStringLiteral("#epididimite #hidrocele")) || texto.contains(QStringLiteral("#hidrocele #epididimite")));
}

// An emptied measurement field stops the report with a message naming its panel: nothing is
// handed off and the form keeps its state (an empty number never reaches the report as a zero).
TEST_F(LaudoTesticulosTeste, CampoEsvaziadoParaSemEntregar)
{
    // The cyst has to be chosen first, because its measures are part of the report only while that
    // option is selected.
    ajustar({{"rbTestEEpididimoCisto", "1"}});
    // The text is cleared in the line edit inside the numeric field, which leaves the field
    // without a number instead of setting it to zero. The findChild() result is used directly, so
    // the field must contain such an editor.
    controle<TCampoNumerico>("nudCistoEpididimoE2")->findChild<QLineEdit *>()->setText(QString());
    // Drops earlier messages, so that the list compared below holds just those raised by gerar().
    // The comparison covers the whole list, so a second message would fail it as well.
    dialogos->limpar();
    // Qt treats a null and an empty QString as equal, so either one passes as "no report".
    EXPECT_EQ(gerar(), QString());
    EXPECT_EQ(dialogos->textos(),
              QStringList{QStringLiteral("Há uma medida vazia ou inválida na seção \"Epidídimo\". Corrija-a e gere o laudo novamente.")});
    // The option is still selected after the refusal, so the user can correct the one field and
    // generate again without filling in the exam anew.
    EXPECT_TRUE(controle<QRadioButton>("rbTestEEpididimoCisto")->isChecked());
    EXPECT_TRUE(saida.laudosEntregues.isEmpty());
}

// The table is checked in both directions: the texts are looked up key by key, and then the list
// of keys is compared with the section's own. A phrase added, renamed or removed in the bank
// therefore needs the same change here. The marks %1 and %2 are filled in by the report and must
// stay in the text.
TEST_F(LaudoTesticulosTeste, FrasesPadraoDaSecao)
{
    // The thirty keys of the section with their built-in texts, character for character.
    // clang-format off
    const QList<std::pair<const char *, const char *>> frases = {
        {"_Frase_Introdutoria_Testiculos", ""},
        {"Frase_Ausencia_de_Hidrocele", "Líquido em quantidade fisiológica na bolsa testicular."},
        {"Frase_Hidrocele__Bilateral", "Nota-se acúmulo de líquido%1 na bolsa testicular bilateralmente, em quantidade"},
        {"Frase_Hidrocele__Direita", "Acúmulo de líquido %1 na hemibolsa testicular direita, em quantidade"},
        {"Frase_Hidrocele__Esquerda", "Acúmulo de líquido %1 na hemibolsa testicular esquerda, em quantidade"},
        {"Frase_Criptorquidia_Unilateral", "Testículo %1 em topografia anômala, situado %2."},
        {"Frase_Criptorquidia_Bilateral_com_Topografias_Iguais", "Testículos em topografia anômala, ambos situados %1."},
        {"Frase_Criptorquidia_Bilateral_com_Topografias_Diferentes", "Testículos em topografia anômala, o direito situado %1 e o esquerdo %2."},
        {"Frase_Ecotextura_Normal", "contornos regulares e ecotextura homogênea."},
        {"Frase_Testiculo__Normal", "de contornos regulares e ecotextura homogênea."},
        {"Frase_Testiculo__Normal_sem_citar_ecotextura", "de contornos regulares."},
        {"Frase_Testiculo_Heterogeneo_sem_Lesoes_Focais", "contornos regulares, apresentando ecotextura difusamente heterogênea, sem lesões focais."},
        {"Frase_Microlitiase", "contornos regulares, notando-se múltiplas calcificações puntiformes distribuídas pelo parênquima."},
        {"Frase_Doppler_Intratesticular", "A avaliação com Doppler demonstra vascularização %1 no testículo %2."},
        {"Frase_Doppler_Intratesticular_Ausencia_de_Fluxo", "Não foi possível caracterizar vascularização no testículo %1 ao estudo com Doppler"},
        {"Frase_Doppler_Intratesticular_Bilateral_Simetrico", "A avaliação com Doppler demonstra vascularização intratesticular %1 bilateralmente."},
        {"Frase_Doppler_Intratesticular_Bilateral_Assimetrico",
         "A avaliação com Doppler demonstra vascularização intratesticular %1 à direita e %2 à esquerda."},
        {"Frase_Doppler_Intratesticular_Ausencia_de_Fluxo_Bilateral", "Não foi possível caracterizar fluxo intratesticular bilateralmente ao estudo com Doppler."},
        {"Frase_Ausencia_de_Varicocele", "Não há dilatação das veias do plexo pampiniforme bilateralmente."},
        {"Frase_Ausencia_de_Refluxo", "Não se detecta refluxo significativo ao Doppler durante as manobras respiratórias de esforço."},
        {"Frase_Varicocele_Bilateral_sem_Doppler", "Observa-se ectasia e tortuosidade das veias do plexo pampiniforme bilateralmente."},
        {"Frase_Varicocele_Direita_sem_Doppler", "Observa-se ectasia e tortuosidade das veias do plexo pampiniforme à direita."},
        {"Frase_Varicocele_Esquerda_sem_Doppler", "Observa-se ectasia e tortuosidade das veias do plexo pampiniforme à esquerda."},
        {"Frase_Varicocele_Bilateral_com_Doppler",
         "Observa-se ectasia e tortuosidade das veias do plexo pampiniforme bilateralmente, com refluxo significativo às manobras respiratórias."},
        {"Frase_Varicocele_Direita_com_Doppler",
         "Observa-se ectasia e tortuosidade das veias do plexo pampiniforme à direita, com refluxo significativo às manobras respiratórias."},
        {"Frase_Varicocele_Esquerda_com_Doppler",
         "Observa-se ectasia e tortuosidade das veias do plexo pampiniforme à esquerda, com refluxo significativo às manobras respiratórias."},
        {"Frase_Varicocele_Calibre_Maximo_Observado_em_Cm", "As veias apresentam calibre máximo de %1 cm."},
        {"Frase_Epididimo_Normal", "com contornos regulares e ecotextura homogênea."},
        {"Frase_Epididimo__Heterogeneo_Sem_Lesoes_Focais", "com dimensões normais e ecotextura heterogênea, sem lesões focais."},
        {"Frase_Epididimo_Aumentado_e_Heterogeneo", "com dimensões aumentadas e ecotextura difusamente heterogênea."},
    };
    // clang-format on
    const QString secao = QStringLiteral("Frases_Testiculos");
    QStringList chaves;
    for (const auto &[chave, texto] : frases) {
        // Keys are plain ASCII, so Latin-1 reads them correctly, whereas the texts carry accents
        // and are read as UTF-8 below.
        chaves.append(QString::fromLatin1(chave));
        QString padrao;
        // The result of the lookup is checked apart from the text, so an unknown key and a changed
        // text give different failures. The key is added to the message because the loop uses the
        // same two lines for the whole table.
        EXPECT_TRUE(Texto_Padrao_da_Frase(secao, QString::fromLatin1(chave), &padrao)) << chave;
        EXPECT_EQ(padrao, QString::fromUtf8(texto)) << chave;
    }
    // Both lists are sorted before the comparison, so the order of the keys in the bank does not
    // matter. This step catches a key that exists in the section but is not in the table, which
    // the loop above cannot see.
    QStringList daSecao = Chaves_da_Secao(secao);
    daSecao.sort();
    chaves.sort();
    EXPECT_EQ(daSecao, chaves);

    // A phrase edited in the phrase file reaches the next report.
    editarFrase(secao, QStringLiteral("Frase_Epididimo_Normal"), QStringLiteral("de aspecto habitual."));
    // The phrase is the tail of the sentence: the report puts "Epidídimos" in front of it when
    // both sides are normal. The form is not restarted after the edit, so the text has to be taken
    // from the bank when the report is generated.
    EXPECT_TRUE(gerar().contains(QStringLiteral("Epidídimos de aspecto habitual.")));
}
