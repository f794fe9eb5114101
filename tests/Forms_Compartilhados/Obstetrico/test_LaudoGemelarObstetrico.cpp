// The twin-pregnancy report driven through the form by object names: two reports typed out whole
// (a dichorionic second-trimester pair with each fetus's own biometry, placenta, fluid and Doppler;
// a monochorionic first-trimester pair sharing its sac), the stops of either pass that hand nothing
// off, the click that always ends on concept 2, what is said once and what per concept by pregnancy
// type, and the first-trimester sentences of a dichorionic pair.

#include "Comum/Configuracoes.h"
#include "IniFile.h"
#include "KitDoLaudoObstetrico.h"
#include "Moldura/PainelDeCategoria.h"
#include "Moldura/SaidaDoLaudo.h"
#include "Obstetrico/Form_Obstetrico.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// One row of the biometry table.
QString linha(const char *rotulo, const char *medida, bool primeira = false)
{
    // The row flagged primeira also opens the table: it carries the \tblstart# marker and one
    // extra space before its label. The flag therefore belongs to the first row of each table,
    // here the DBP row, and the literal that follows the last row closes the table with \tblend#.
    return (primeira ? QStringLiteral("\\par\\tblstart#") : QString())
        + QStringLiteral("{\\trowd\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\cellx5300\\cellx7654\\pard\\intbl ")
        + (primeira ? QStringLiteral(" ") : QString()) + QString::fromUtf8(rotulo) + QStringLiteral("\\cell ") + QString::fromUtf8(medida)
        + QStringLiteral("\\cell\\row} ");
}

// Held as UTF-8 const char * because it is passed as the value of an Ajuste, whose text is
// converted with fromUtf8 where it is needed. It must match the entry of cbUsObstetricoSubtipo
// letter by letter, ordinal sign included.
const char *const kPrimeiro = "US Obstétrico 1º trimestre";

} // namespace

// Each test follows the same path: novoExameGemelar prepares the exam, concepto switches to one
// fetus and types over its fields, and gerar asks for the report. Fields that a test leaves alone
// keep the values typed by tudoDigitado, and this is where the expected texts get wording that no
// adjustment mentions, such as the grade II posterior placenta of 30 mm.
class LaudoGemelarObstetricoTeste : public KitDoLaudoObstetrico
{
protected:
    // A new twin exam: the form reset, every field typed over, GEMELAR ticked and the pregnancy type
    // chosen, concept 1 shown.
    void novoExameGemelar(const char *tipo, const std::vector<Ajuste> &doExame = {})
    {
        // The whole form is typed over before twin mode is on, so both concepts start from the
        // same values. A test then has to state just what sets one fetus apart from the other.
        iniciarCaso([this] { tudoDigitado(); }, {});
        // Exam-wide choices such as the subtype, the D.U.M. or the weight chart go in before
        // GEMELAR is ticked; the pregnancy type comes last, once twin mode is on.
        ajustar(doExame);
        ajustar({{"chbGemelar", "1"}});
        // A null tipo leaves twin mode on with no pregnancy type chosen, the state that the "sem o
        // tipo de gestação" case needs.
        if (tipo)
            ajustar({{tipo, "1"}});
    }
    // The adjustments land on whichever concept the form shows, so the switch has to come first.
    // An empty list makes this a plain switch, and the form stays on concept n afterwards.
    void concepto(int n, const std::vector<Ajuste> &ajustes)
    {
        // click() runs the connected slots before it returns, so the form already shows concept n
        // when ajustar starts typing. Any n other than 1 means concept 2.
        controle<QPushButton>(n == 1 ? "btnFeto1" : "btnFeto2")->click();
        ajustar(ajustes);
    }
    // The label doubles as the sign of twin mode: it reads "CONCEPTO 2" while that concept is
    // shown and is empty once twin mode is off.
    QString mostrado() { return controle<QLabel>("lblFlagGemelar")->text(); }
    // QAbstractButton is the common base of check boxes, radio buttons and the checkable concept
    // buttons, so one helper serves them all.
    bool marcada(const char *nome) { return controle<QAbstractButton>(nome)->isChecked(); }
};

// The expected text is put together before the form is touched, in the order of the report:
// heading, type sentence, both concepts, the uterine arteries once, each concept's Doppler, then
// the conclusion. Comparing the whole string also catches a sentence that is repeated, missing or
// out of place.
TEST_F(LaudoGemelarObstetricoTeste, DicorionicaSegundoTrimestreComBiometriaEDopplerDeCadaConcepto)
{
    // The indices follow from the measures typed further down: 74/95 gives 77,89%, 270/250 gives
    // 1,08 and 55/250 gives 22,00. Presentation, back, placenta and fluid are not adjusted for
    // concept 1, so they show the common starting values.
    const QString concepto1 = QStringLiteral("\\par \\par\\b\\ul CONCEPTO 1:\\ulnone\\b0\\par "
                                             "\\par Feto em situação longitudinal, apresentação cefálica, com dorso à esquerda."
                                             "\\par Coluna vertebral de aspecto normal.\\par Corte de quatro câmaras cardíacas de aspecto normal."
                                             "\\par Batimentos cardíacos rítmicos com frequência de 135 bpm.\\par Movimentação fetal ativa presente."
                                             "\\par Cordão umbilical com duas artérias e uma veia."
                                             "\\par \\par\\b Biometria fetal:\\b0")
        + linha("Diâmetro biparietal (DBP):", "74 mm", true) + linha("Diâmetro occipitofrontal (DOF):", "95 mm")
        + linha("Circunferência cefálica (CC):", "270 mm") + linha("Circunferência abdominal (CA):", "250 mm") + linha("Comprimento umeral:", "50 mm")
        + linha("Comprimento femoral:", "55 mm")
        + QStringLiteral("\\tblend#\\pard\\sl276\\slmult0\\qj\\cf2 "
                         "\\par \\par\\b Índices biométricos:\\b0"
                         "\\par Índice cefálico: 77,89% (normal de 70 a 86)"
                         "\\par Relação CC/CA: 1,08 (p5=0,99; p95=1,21 para 29 sem)"
                         "\\par Relação CF/CA: 22,00 (normal de 20 a 24)"
                         "\\par\\par Peso fetal estimado em 1.379,4 g segundo Shepard (margem de erro de +/- 15%)."
                         "\\par Placenta com inserção corporal posterior, compatível com grau II de Grannun. Espessura de 30 mm."
                         "\\par Líquido amniótico com volume normal.");
    // Every index differs from concept 1's, so a pass that read the wrong fetus would show: 70/90
    // gives 77,78%, 255/235 gives 1,085, written 1,09, and 51/235 gives 21,70. The ILA sentence
    // appears here alone because its box is ticked on concept 2 alone.
    const QString concepto2 = QStringLiteral("\\par \\par\\b\\ul CONCEPTO 2:\\ulnone\\b0\\par "
                                             "\\par Feto em situação longitudinal, apresentação pélvica, com dorso à direita."
                                             "\\par Coluna vertebral de aspecto normal.\\par Corte de quatro câmaras cardíacas de aspecto normal."
                                             "\\par Batimentos cardíacos rítmicos com frequência de 142 bpm.\\par Movimentação fetal ativa presente."
                                             "\\par Cordão umbilical com duas artérias e uma veia."
                                             "\\par \\par\\b Biometria fetal:\\b0")
        + linha("Diâmetro biparietal (DBP):", "70 mm", true) + linha("Diâmetro occipitofrontal (DOF):", "90 mm")
        + linha("Circunferência cefálica (CC):", "255 mm") + linha("Circunferência abdominal (CA):", "235 mm") + linha("Comprimento umeral:", "47 mm")
        + linha("Comprimento femoral:", "51 mm")
        + QStringLiteral("\\tblend#\\pard\\sl276\\slmult0\\qj\\cf2 "
                         "\\par \\par\\b Índices biométricos:\\b0"
                         "\\par Índice cefálico: 77,78% (normal de 70 a 86)"
                         "\\par Relação CC/CA: 1,09 (p5=1,05; p95=1,22 para 27 sem)"
                         "\\par Relação CF/CA: 21,70 (normal de 20 a 24)"
                         "\\par\\par Peso fetal estimado em 1.144,3 g segundo Shepard (margem de erro de +/- 15%)."
                         "\\par Placenta com inserção corporal anterior, compatível com grau I de Grannun. Espessura de 28 mm."
                         "\\par Líquido amniótico com volume reduzido.\\par Índice de Líquido Amniótico (ILA) = 4,5.");
    // The uterine arteries belong to the mother, so they come once, before the two fetal Doppler
    // blocks and under a heading that names no concept.
    const QString uterinas = QStringLiteral("\\par \\par\\b DOPPLER:\\b0"
                                            "\\par \\b - Artéria uterina direita:\\b0\\par Ausência de incisura protodiastólica."
                                            "\\par Relação S/D: 2,3\\par Índice de resistência (IR): 0,65"
                                            "\\par \\b - Artéria uterina esquerda:\\b0\\par Ausência de incisura protodiastólica."
                                            "\\par Relação S/D: 2,3\\par Índice de resistência (IR): 0,65");
    // The last ratio is derived from the two indices above it: 0,62 / 0,84 = 0,738, written 0,74.
    // The IP line is there because chbCitarIPArtUmbilicais is ticked for this concept.
    const QString doppler1 = QStringLiteral("\\par \\par\\b Doppler do CONCEPTO 1:\\b0\\par "
                                            "\\par \\b - Artérias umbilicais:\\b0\\par Fluxo de padrão normal, com diástole preservada."
                                            "\\par Relação S/D: 2,9\\par Índice de resistência (IR): 0,62\\par Índice de pulsatilidade (IP): 1,02"
                                            "\\par \\b - Artéria cerebral média:\\b0\\par Fluxo de padrão normal, com alta resistência."
                                            "\\par Relação S/D: 3,5\\par Índice de resistência (IR): 0,84"
                                            "\\par IR a. umbilical / IR a. c. média: 0,74.");
    // No IP line here: the box that cites it was ticked on concept 1 and must not carry over. The
    // ratio is 0,72 / 0,80 = 0,90.
    const QString doppler2 = QStringLiteral("\\par \\par\\b Doppler do CONCEPTO 2:\\b0\\par "
                                            "\\par \\b - Artérias umbilicais:\\b0\\par Fluxo de padrão normal, com diástole preservada."
                                            "\\par Relação S/D: 2,9\\par Índice de resistência (IR): 0,72"
                                            "\\par \\b - Artéria cerebral média:\\b0\\par Fluxo de padrão normal, com alta resistência."
                                            "\\par Relação S/D: 3,5\\par Índice de resistência (IR): 0,80"
                                            "\\par IR a. umbilical / IR a. c. média: 0,90.");
    // The 27 weeks and 6 days are 195 days counted from the typed D.U.M. to the day the fixture
    // takes as today, so the text holds only while that day stays fixed. In the conclusion, the
    // adequate development sentence and Oligoâmnio each follow one concept's own box, while the
    // comparison with the earlier exam closes the text once for both.
    QString esperado = inicio(QStringLiteral("Ultrassonografia Obstétrica Gemelar com Doppler"))
        + QStringLiteral("\\par D.U.M.:01/06/2026   I.G. estimada pela D.U.M. em 27 semanas e 6 dias.\\par "
                         "\\par Gestação gemelar tópica dicoriônica diamniótica.")
        + concepto1 + concepto2 + uterinas + doppler1 + doppler2 + kConclusao
        + QStringLiteral("\\par Gestação gemelar dicoriônica diamniótica."
                         "\\par\\b CONCEPTO 1:\\b0 "
                         "\\par Idade gestacional estimada em 29 semanas e 1 dia pela biometria (+/-10 dias)."
                         "\\par Desenvolvimento adequado para a idade gestacional."
                         "\\par\\b CONCEPTO 2:\\b0 "
                         "\\par Idade gestacional estimada em 27 semanas e 4 dias pela biometria (+/-10 dias)."
                         "\\par Oligoâmnio."
                         "\\par \\par Desenvolvimento normal em relação ao exame anterior de 06/12/2026.")
        + kFim;

    // clang-format off
    novoExameGemelar("rbSGGestacaoGemelarDicorDiamnio", {{"rbObstIncluirDUM", "1"}, {"dtpDUMObstetrico", "01/06/2026"},
                                                          {"cbUsObstetricoSubtipo", "US Obstétrico 2º e 3º trimestres"}});
    // clang-format on
    ajustar({{"chbIncluirDopplerObstetrico", "1"}, {"rbInalterado", "1"}, {"chbCitarDataExameAnterior", "1"}, {"dtpExameAnterior", "06/12/2026"}});
    // clang-format off
    concepto(1, {{"nudObstDBP", "74"}, {"nudObstDOF", "95"}, {"nudObstCC", "270"}, {"nudObstCA", "250"}, {"nudObstUmero", "50"},
                 {"nudObstFemur", "55"}, {"nudObstBPM", "135"}, {"nudRIArtUmbilicais", "0,62"}, {"chbCitarIPArtUmbilicais", "1"},
                 {"nudIPArtUmbilicais", "1,02"}, {"nudRIArtCerebrMedia", "0,84"}, {"chbConcluirDesenvolvimentoNormal", "1"}});
    // Nothing here unticks the boxes ticked for concept 1. Their absence from concept 2's text
    // shows that each concept keeps its own state across the switch.
    concepto(2, {{"cbObstApresentacao", "pélvica"}, {"cbObstDorso", "à direita"}, {"nudObstDBP", "70"}, {"nudObstDOF", "90"},
                 {"nudObstCC", "255"}, {"nudObstCA", "235"}, {"nudObstUmero", "47"}, {"nudObstFemur", "51"}, {"nudObstBPM", "142"},
                 {"cbObstPlacentaInsercao", "corporal anterior"}, {"cbObstPlacentaGrau", "I"}, {"nudObstPlacentaEspessura", "28"},
                 {"chbObstLiqAmnioticoReduzido", "1"}, {"chbObstCitarILA", "1"}, {"nudObstILA", "4,5"}, {"nudRIArtUmbilicais", "0,72"},
                 {"nudRIArtCerebrMedia", "0,80"}});
    // clang-format on
    // The physician was looking at concept 1 when asking for the report; the click ends on concept 2.
    controle<QPushButton>("btnFeto1Aux")->click();
    // One click runs both passes, concept 1 and then concept 2, whichever of them is on screen.
    const QString rtf = gerar();
    EXPECT_EQ(rtf, esperado);
    // No dialog may open on the way: every measure is filled in and plausible, so neither pass has
    // anything to ask.
    EXPECT_EQ(dialogos->textos(), QStringList());
    EXPECT_EQ(saida.codigosEntregues.value(0), QStringLiteral("OBSTE"));
    // The label and the two buttons are checked separately, because the shown concept and the
    // pressed button are distinct pieces of state that have to agree.
    EXPECT_EQ(mostrado(), QStringLiteral("CONCEPTO 2"));
    EXPECT_TRUE(marcada("btnFeto2"));
    EXPECT_FALSE(marcada("btnFeto1"));
    // The stop flag has to be down after a complete report too; the stop cases further on expect
    // the same after an interrupted one.
    EXPECT_FALSE(form->Laudo_Gemelar_Interrompido());
}

// The sac, its mean diameter and the trophoblast are described once, above the concept headings,
// while CCN, heart rate and yolk sac come under each. The mean is (45 + 40 + 42) / 3 = 42,33,
// written 42,3.
TEST_F(LaudoGemelarObstetricoTeste, MonocorionicaPrimeiroTrimestreComSacoCompartilhado)
{
    // The embryo is called a fetus from the week the settings name, by the age of concept 2's pass.
    const QString esperado = inicio(QStringLiteral("Ultrassonografia Obstétrica Gemelar (1º trimestre)"))
        + QStringLiteral("\\par Exame realizado por via transvaginal."
                         "\\par D.U.M.: ignorada   \\par\\par Útero com contornos regulares e ecotextura homogênea, medindo 8,0 x 4,0 x 4,0 cm. "
                         "Colo uterino de aspecto normal, com orifício interno fechado."
                         "\\par Presença de saco gestacional único de contornos regulares e paredes normoecogênicas em localização fúndica "
                         "na cavidade uterina medindo 45,0 x 40,0 x 42,0 mm, contendo dois sacos amnióticos."
                         "\\par Trofoblasto com inserção anterior."
                         "\\par Não há sinais de descolamento ovular."
                         "\\par Diâmetro médio do saco gestacional (DMSG)= 42,3 mm."
                         "\\par \\par\\b\\ul CONCEPTO 1:\\ulnone\\b0\\par "
                         "\\par Feto presente com comprimento cabeça-nádega (CCN) de 55,0 mm."
                         "\\par Atividade cardíaca presente com frequência de 160 bpm"
                         "\\par Vesícula vitelina de aspecto normal."
                         "\\par \\par\\b\\ul CONCEPTO 2:\\ulnone\\b0\\par "
                         "\\par Feto presente com comprimento cabeça-nádega (CCN) de 50,0 mm."
                         "\\par Atividade cardíaca presente com frequência de 152 bpm"
                         "\\par Vesícula vitelina de aspecto normal.")
        + kConclusao
        + QStringLiteral("\\par Gestação gemelar monocoriônica diamniótica."
                         "\\par\\b CONCEPTO 1:\\b0 \\par Idade gestacional estimada em 12 semanas e 1 dia pela biometria (+/-3 dias)."
                         "\\par\\b CONCEPTO 2:\\b0 \\par Idade gestacional estimada em 11 semanas e 5 dias pela biometria (+/-3 dias).")
        + kFim;
    // The first-trimester subtype is chosen before twin mode is turned on. It changes the title to
    // "(1º trimestre)" and brings in the sac and CCN sentences in place of the biometry table.
    novoExameGemelar("rbSGGestacaoGemelarMonocorDiamnio", {{"cbUsObstetricoSubtipo", kPrimeiro}});
    ajustar({{"cbUSObst1TrimViaDeAvaliacao", "transvaginal"}});
    // The sac and the trophoblast typed for concept 1 are the pair's.
    // clang-format off
    concepto(1, {{"nudUSObst1TrimSG1", "45"}, {"nudUSObst1TrimSG2", "40"}, {"nudUSObst1TrimSG3", "42"}, {"cbUSObst1TrimTrofoblasto", "anterior"},
                 {"nudUSObst1TrimCCN", "55"}, {"nudUSObst1TrimBPM", "160"}});
    // clang-format on
    concepto(2, {{"nudUSObst1TrimCCN", "50"}, {"nudUSObst1TrimBPM", "152"}});
    // Concept 2 is on screen here, yet the field holds the 45 typed under concept 1, shown with
    // one decimal. A monochorionic pair shares the sac fields instead of keeping one set per
    // concept.
    EXPECT_EQ(controle<TCampoNumerico>("nudUSObst1TrimSG1")->Text(), QStringLiteral("45,0"));
    EXPECT_EQ(gerar(), esperado);
    EXPECT_EQ(dialogos->textos(), QStringList());
    EXPECT_EQ(mostrado(), QStringLiteral("CONCEPTO 2"));
    EXPECT_FALSE(saida.observacaoDeTranslucencia);
}

// What is said once and what per concept, by pregnancy type: the placenta of a monochorionic pair and
// the fluid of a monoamniotic pair at the top, once; otherwise under each concept's heading.
TEST_F(LaudoGemelarObstetricoTeste, PlacentaELiquidoUmaVezOuPorConceptoConformeOTipo)
{
    // These are the starting values, which concept 1 keeps in every row. The sentence has to match
    // to the letter, since the checks below count whole sentences.
    const QString placenta1 = QStringLiteral("Placenta com inserção corporal posterior, compatível com grau II de Grannun. Espessura de 30 mm.");
    // Insertion and grade are the ones typed for concept 2. The thickness is not adjusted, so it
    // stays at the starting 30 mm.
    const QString placenta2 = QStringLiteral("Placenta com inserção fúndica, compatível com grau III de Grannun. Espessura de 30 mm.");
    const QString reduzido = QStringLiteral("Líquido amniótico com volume reduzido.");
    const QString normal = QStringLiteral("Líquido amniótico com volume normal.");
    // clang-format off
    const struct {
        // Besides choosing the pregnancy type, the radio button's name labels the failure output
        // of its row.
        const char *tipo;
        QStringList topo;           // between the type sentence and concept 1's heading
        // An empty list is a demand, not a gap: in the monoamniotic row it requires that none of
        // the counted sentences appear under either concept.
        QStringList doConcepto1;
        QStringList doConcepto2;
        QStringList conclusaoDoExame;   // between the heading and concept 1's label
        QStringList conclusaoDoConcepto2;
    } casos[] = {
        {"rbSGGestacaoGemelarDicorDiamnio", {}, {placenta1, normal}, {placenta2, reduzido}, {"Gestação gemelar dicoriônica diamniótica."},
         {"Oligoâmnio."}},
        // Concept 2 shown last: its placenta is the pair's (the last one typed in a monochorionic pair).
        {"rbSGGestacaoGemelarMonocorDiamnio", {placenta2}, {normal}, {reduzido}, {"Gestação gemelar monocoriônica diamniótica."},
         {"Oligoâmnio."}},
        {"rbSGGestacaoGemelarMonocorMonoamnio", {placenta2, reduzido}, {}, {}, {"Gestação gemelar monocoriônica monoamniótica.", "Oligoâmnio."},
         {}},
    };
    // clang-format on
    for (const auto &c : casos) {
        // The loop reuses one form, so each row relies on novoExameGemelar to clear what the
        // previous row typed.
        SCOPED_TRACE(c.tipo);
        novoExameGemelar(c.tipo);
        // Placenta and fluid are changed on concept 2 alone. Where the new sentences turn up, and
        // whether the old ones survive, then tells shared fields from separate ones.
        concepto(2, {{"cbObstPlacentaInsercao", "fúndica"}, {"cbObstPlacentaGrau", "III"}, {"chbObstLiqAmnioticoReduzido", "1"}});
        const QString rtf = gerar();
        // An empty report would make every search below fail, so the row ends here and prints the
        // dialogs that explain the stop.
        ASSERT_FALSE(rtf.isEmpty()) << dialogos->textos().join(QLatin1Char('|')).toStdString();
        // Returns the text between two marks, looking for the second from the first one onwards.
        // When a mark is missing or comes too early it returns a fixed phrase containing none of
        // the counted sentences, so sentences expected in that part fail with a count of zero.
        const auto entre = [&rtf](const QString &de, const QString &ate) {
            const qsizetype i = rtf.indexOf(de);
            const qsizetype j = rtf.indexOf(ate, i);
            return i < 0 || j < 0 ? QStringLiteral("<fora de ordem>") : rtf.mid(i + de.size(), j - i - de.size());
        };
        // A type sentence ends in one of these two words, so one call finds the top part and the
        // other adds the harmless out-of-order phrase. The leading space keeps the match to the
        // whole word.
        const QString topo = entre(QStringLiteral(" diamniótica."), QStringLiteral("CONCEPTO 1:"))
            + entre(QStringLiteral(" monoamniótica."), QStringLiteral("CONCEPTO 1:"));
        const QString um = entre(QStringLiteral("CONCEPTO 1:\\ulnone"), QStringLiteral("CONCEPTO 2:\\ulnone"));
        const QString dois = entre(QStringLiteral("CONCEPTO 2:\\ulnone"), QStringLiteral("CONCLUSÃO"));
        const QString exame = entre(QStringLiteral("CONCLUSÃO"), QStringLiteral("CONCEPTO 1:\\b0"));
        // Concept 2's conclusion is the last one, so it runs up to the closing codes of the
        // document.
        const QString conclusao2 = entre(QStringLiteral("CONCEPTO 2:\\b0"), QStringLiteral("\\cf0\\cf0\\par\\par }"));
        // Counts all five sentences in the given part, not just the expected ones, so one that
        // strays into the wrong part fails as surely as a missing one. With {placenta2} as the
        // list, placenta2 must occur once and the other four not at all.
        const auto soEstas = [&](const QString &parte, const QStringList &frases, const char *onde) {
            for (const QString &f : {placenta1, placenta2, normal, reduzido, QStringLiteral("Oligoâmnio.")})
                EXPECT_EQ(parte.count(f), frases.count(f)) << onde << ": " << f.toStdString() << "\n" << parte.toStdString();
        };
        soEstas(topo, c.topo, "topo");
        soEstas(um, c.doConcepto1, "concepto 1");
        soEstas(dois, c.doConcepto2, "concepto 2");
        soEstas(exame, c.conclusaoDoExame, "conclusão do exame");
        soEstas(conclusao2, c.conclusaoDoConcepto2, "conclusão do concepto 2");
        // The type sentence is not among the five counted by soEstas, so it is looked for
        // separately. Oligoâmnio, where listed, is covered by both checks.
        for (const QString &f : c.conclusaoDoExame)
            EXPECT_TRUE(exame.contains(f)) << f.toStdString();
        // The type is stated once among the findings although two passes build the text. The
        // conclusion words it without "tópica", so it does not add to this count.
        EXPECT_EQ(rtf.count(QStringLiteral("Gestação gemelar tópica")), 1);
    }
}

// A dichorionic first-trimester pair: two sacs, each concept's own diameters (the second read from
// concept 2's stored state while the form shows concept 1), one trophoblast sentence, the detachment
// of sac 2 alone, the two mean diameters; in centimetres the same text.
TEST_F(LaudoGemelarObstetricoTeste, DicorionicaPrimeiroTrimestreDoisSacos)
{
    // The second round types the same sizes in centimetres (10 mm becomes 1,0) and expects the
    // very same sentences, so the unit of the form must not leak into the report.
    for (const char *unidade : {"mm", "cm"}) {
        SCOPED_TRACE(unidade);
        const bool emCm = QLatin1String(unidade) == QLatin1String("cm");
        if (emCm) {
            // The form already exists, so changing the stored setting is not enough: aplicado is
            // cleared and FormPaint run again to make it take up the new unit before the next exam
            // is typed.
            definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
            aplicado = false;
            form->FormPaint();
        }
        novoExameGemelar("rbSGGestacaoGemelarDicorDiamnio", {{"cbUsObstetricoSubtipo", kPrimeiro}});
        // clang-format off
        concepto(1, {{"nudUSObst1TrimSG1", emCm ? "1,0" : "10"}, {"nudUSObst1TrimSG2", emCm ? "1,2" : "12"}, {"nudUSObst1TrimSG3", emCm ? "1,4" : "14"},
                     {"cbUSObst1TrimTrofoblasto", "posterior"}, {"nudUSObst1TrimCCN", emCm ? "2,0" : "20"}});
        // The detachment is typed in the form's unit but reported in centimetres, so 20 x 10 x 15
        // mm reads 2,0 x 1,0 x 1,5 cm. The sac diameters are reported in millimetres in both
        // rounds.
        concepto(2, {{"nudUSObst1TrimSG1", emCm ? "1,1" : "11"}, {"nudUSObst1TrimSG2", emCm ? "1,1" : "11"}, {"nudUSObst1TrimSG3", emCm ? "1,1" : "11"},
                     {"cbUSObst1TrimTrofoblasto", "posterior"}, {"chbUSObst1TrimSGComDescolamento", "1"},
                     {"nudUSObst1TrimDescolamento1", emCm ? "2,0" : "20"}, {"nudUSObst1TrimDescolamento2", emCm ? "1,0" : "10"},
                     {"nudUSObst1TrimDescolamento3", emCm ? "1,5" : "15"}, {"nudUSObst1TrimCCN", emCm ? "2,1" : "21"}});
        // clang-format on
        controle<QPushButton>("btnFeto1Aux")->click();
        // Concept 1 is on screen at the click, so the sac 2 values in the sentence cannot simply
        // be read off the visible fields.
        const QString rtf = gerar();
        // One contiguous passage is matched, which fixes the order too: sacs, trophoblasts,
        // detachment, mean diameters. The means are (10 + 12 + 14) / 3 = 12,0 and (11 + 11 + 11) /
        // 3 = 11,0.
        EXPECT_TRUE(rtf.contains(
            QStringLiteral("\\par Presença de dois sacos gestacionais em localização fúndica na cavidade uterina, com contornos regulares e paredes "
                           "normoecogênicas, medindo 10,0 x 12,0 x 14,0 mm e 11,0 x 11,0 x 11,0 mm."
                           "\\par Trofoblastos dos sacos gestacionais 1 e 2 com inserção posterior. "
                           "Nota-se área de descolamento medindo 2,0 x 1,0 x 1,5 cm junto ao saco gestacional 2."
                           "\\par Diâmetro médio dos sacos gestacionais (DMSG): SG1 = 12,0 mm / SG2 = 11,0 mm")))
            << rtf.toStdString();
        // With one sac detached, the sentence that denies detachment may not appear, even though
        // sac 1 has none.
        EXPECT_FALSE(rtf.contains(QStringLiteral("Não há sinais")));
        // The detachment of a dichorionic pair is concluded per concept, under concept 2 only.
        EXPECT_EQ(rtf.count(QStringLiteral("Sinais de descolamento ovular.")), 1);
        // The position matters as well as the count: the one occurrence has to come after concept
        // 2's label in the conclusion.
        EXPECT_GT(rtf.indexOf(QStringLiteral("Sinais de descolamento ovular.")), rtf.indexOf(QStringLiteral("CONCEPTO 2:\\b0")));
        // The look at concept 2's sac left concept 1 as it was.
        EXPECT_EQ(mostrado(), QStringLiteral("CONCEPTO 2"));
        controle<QPushButton>("btnFeto1Aux")->click();
        // The field follows the form's unit, with two decimals in centimetres (1,20) and one in
        // millimetres (12,0). The mean checked next stays in millimetres either way.
        EXPECT_EQ(controle<TCampoNumerico>("nudUSObst1TrimSG2")->Text(), QLatin1String(emCm ? "1,20" : "12,0"));
        EXPECT_EQ(controle<QLabel>("lblDMSG")->text(), QStringLiteral("12,0"));
        // Had concept 2's state spilled over while its sac was being read, this box would be
        // ticked now.
        EXPECT_FALSE(marcada("chbUSObst1TrimSGComDescolamento"));
    }

    // Detachment in both sacs: one sentence with both measures; in neither: the absence once.
    concepto(1, {{"chbUSObst1TrimSGComDescolamento", "1"}});
    // The form is still in centimetres and keeps the values from the last round. Concept 1's
    // detachment was ticked without sizes, so its 1,0 x 1,0 x 1,0 cm are starting values;
    // "respectivamente" puts sac 1 before sac 2.
    QString rtf = gerar();
    EXPECT_TRUE(rtf.contains(QStringLiteral("com inserção posterior. Presença de áreas de descolamento junto a ambos os sacos gestacionais, "
                                            "medindo respectivamente 1,0 x 1,0 x 1,0 cm e 2,0 x 1,0 x 1,5 cm.\\par Diâmetro")))
        << rtf.toStdString();
    // Ticking the opposite box is enough to withdraw the detachment, since no "área" sentence may
    // remain below.
    concepto(1, {{"chbUSObst1TrimSGSemDescolamento", "1"}});
    concepto(2, {{"chbUSObst1TrimSGSemDescolamento", "1"}});
    rtf = gerar();
    // The singular sentence covers both sacs, so two concepts without detachment must still give a
    // single line.
    EXPECT_EQ(rtf.count(QStringLiteral("\\par Não há sinais de descolamento ovular.")), 1) << rtf.toStdString();
    EXPECT_FALSE(rtf.contains(QStringLiteral("área")));
}

// An incomplete abortion: said once, concluded once, with no concept headings or labels.
TEST_F(LaudoGemelarObstetricoTeste, AbortamentoIncompletoSemConceptos)
{
    novoExameGemelar("rbSGGestacaoGemelarDicorDiamnio", {{"cbUsObstetricoSubtipo", kPrimeiro}});
    // The box is ticked with concept 1 on screen and then looked at from concept 2. A dichorionic
    // type is used on purpose: its sacs are separate, yet this box is common to both.
    concepto(1, {{"chbUSObst1TrimAbortamentoIncompleto", "1"}});
    concepto(2, {});
    EXPECT_TRUE(marcada("chbUSObst1TrimAbortamentoIncompleto")); // shared by every twin pair
    const QString rtf = gerar();
    ASSERT_FALSE(rtf.isEmpty()) << dialogos->textos().join(QLatin1Char('|')).toStdString();
    // Both passes see the same ticked box, so a count of one shows that the finding is not written
    // again by the second pass.
    EXPECT_EQ(rtf.count(QStringLiteral("\\par Cavidade uterina ocupada por material heterogêneo")), 1) << rtf.toStdString();
    EXPECT_EQ(rtf.count(QStringLiteral("\\par Os achados descritos podem corresponder a restos ovulares")), 1);
    // The concept headings, the twin type and the estimated age all drop out. The search is
    // case-sensitive, so it targets the capitals used in headings and labels.
    EXPECT_FALSE(rtf.contains(QStringLiteral("CONCEPTO")));
    EXPECT_FALSE(rtf.contains(QStringLiteral("Gestação gemelar")));
    EXPECT_FALSE(rtf.contains(QStringLiteral("Idade gestacional estimada")));
}

// A stop in either pass hands nothing off and leaves the editor as it was; both passes ran, so the
// form ends on concept 2 whichever concept was shown; the next report starts with the stop forgotten.
TEST_F(LaudoGemelarObstetricoTeste, ParadaEmQualquerPasseNaoEntregaNada)
{
    // Shared by several rows, and listed twice in the one where each pass opens its own box.
    const char *kZero = "Há medidas com valor zero no formulário! Por favor forneça um valor válido.";
    // clang-format off
    const struct {
        // Used in the failure output, to tell which row went wrong.
        const char *nome;
        // May be null, in which case no pregnancy type is chosen and the report stops for that
        // reason.
        const char *tipo;
        std::vector<Ajuste> concepto1;
        std::vector<Ajuste> concepto2;
        // Values 1 and 2 both occur among the rows, to show that the form ends on concept 2 from
        // either starting point.
        int olhando;   // the concept shown when the report is asked for
        // The exact texts of the dialogs in the order they open; a missing or extra box fails the
        // row.
        std::vector<const char *> caixas;
        // This member and the two after it have default values, so a row may end early when it
        // needs no answers, exam-wide choices or last-minute changes.
        std::vector<int> respostas = {};
        std::vector<Ajuste> doExame = {};
        std::vector<Ajuste> aoFim = {};   // on the concept looked at, last
    } casos[] = {
        {"concepto 1 com campo zerado", "rbSGGestacaoGemelarDicorDiamnio", {{"nudObstCA", "0"}}, {}, 2, {kZero}},
        // Pass 2 still checks its own form after pass 1 stopped.
        {"os dois zerados: a mensagem duas vezes", "rbSGGestacaoGemelarDicorDiamnio", {{"nudObstCA", "0"}}, {{"nudObstBPM", "0"}}, 1,
         {kZero, kZero}},
        {"concepto 2 com campo zerado", "rbSGGestacaoGemelarMonocorDiamnio", {}, {{"nudObstFemur", "0"}}, 1, {kZero}},
        {"concepto 2 com campo vazio", "rbSGGestacaoGemelarDicorDiamnio", {}, {}, 2,
         {"Há medidas em branco no formulário! Por favor forneça um valor."}, {}, {}, {{"nudObstDBP", ""}}},
        {"medida esquecida no concepto 2, revisar", "rbSGGestacaoGemelarDicorDiamnio", {}, {}, 2,
         {"Parece que você se esqueceu de preencher esta medida: \"Fêmur\".\r\n\r\nQuer rever isso agora antes de gerar o laudo?"}, {ID_SIM}, {},
         {{"nudObstFemur", "@vermelho"}}},
        // The same measure in both concepts: the age beside it is not computed again on the switches.
        {"medida implausível no concepto 1", "rbSGGestacaoGemelarDicorDiamnio", {}, {}, 1,
         {"A medida informada para o FÊMUR do CONCEPTO 1 deve estar incorreta, pois corresponderia a uma idade gestacional de 70,1 semanas!"
          "\n\r\n\rPor favor, corrija o valor informado."},
         {}, {}, {{"lblIGFL", "70,1"}}},
        {"sem o tipo de gestação", nullptr, {}, {}, 2, {"Por favor, selecione o tipo de gestação gemelar."}},
        {"trofoblasto só do SG 2", "rbSGGestacaoGemelarDicorDiamnio", {}, {{"cbUSObst1TrimTrofoblasto", "anterior"}}, 2,
         {"Favor informar a inserção do trofoblasto do SG 1 (ou escolha a opção \"não citar\" para os dois SGs)."}, {},
         {{"cbUsObstetricoSubtipo", kPrimeiro}}},
        {"D.U.M. amanhã", "rbSGGestacaoGemelarDicorDiamnio", {}, {}, 1, {"A D.U.M. não pode ser posterior à data atual!"}, {},
         {{"rbObstIncluirDUM", "1"}, {"dtpDUMObstetrico", "14/12/2026"}}},
    };
    // clang-format on
    const auto aplicar = [this](const Ajuste &a) {
        // Latin-1 is enough here because the value is compared only with an empty string and a
        // plain ASCII mark. Text that reaches a label goes through fromUtf8.
        const QLatin1String valor(a.valor);
        // The order of the branches counts: labels are handled first, then an empty value clears
        // the inner line edit of a numeric field, then "@vermelho" paints the field red instead of
        // being typed. What remains is an ordinary adjustment.
        if (auto *rotulo = qobject_cast<QLabel *>(controle(a.controle)))
            rotulo->setText(QString::fromUtf8(a.valor));
        else if (valor.isEmpty())
            controle<TCampoNumerico>(a.controle)->findChild<QLineEdit *>()->setText(QString());
        else if (valor == QLatin1String("@vermelho"))
            controle<TCampoNumerico>(a.controle)->pintarDeVermelho();
        else
            ajustar(a);
    };
    // Seeds the output with an earlier report and a raised flag, so that clearing or overwriting
    // shows up as clearly as an unwanted hand-off. On an empty output a wrongly cleared list would
    // pass unnoticed.
    saida.laudosEntregues = {QStringLiteral("laudo anterior")};
    saida.observacaoDeTranslucencia = true;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        novoExameGemelar(c.tipo, c.doExame);
        concepto(1, c.concepto1);
        concepto(2, c.concepto2);
        // The switch comes after both concepts are typed, and the aoFim changes after the switch,
        // so those land on the concept that is on screen when the report is requested.
        controle<QPushButton>(c.olhando == 1 ? "btnFeto1Aux" : "btnFeto2Aux")->click();
        for (const Ajuste &a : c.aoFim)
            aplicar(a);
        // Drops the dialogs recorded so far, leaving in the list just those opened by the click.
        // The answers are queued before gerar because the question opens during that call.
        dialogos->limpar();
        responder(c.respostas);
        // An empty result is how gerar reports that nothing was handed off.
        EXPECT_EQ(gerar(), QString());
        QStringList caixas;
        for (const char *t : c.caixas)
            caixas.append(QString::fromUtf8(t));
        // Compares the whole list, so number, order and wording of the boxes all count, down to
        // the line breaks inside a message.
        EXPECT_EQ(dialogos->textos(), caixas);
        EXPECT_EQ(saida.laudosEntregues, QStringList{QStringLiteral("laudo anterior")});
        EXPECT_TRUE(saida.observacaoDeTranslucencia);
        EXPECT_EQ(mostrado(), QStringLiteral("CONCEPTO 2"));
        EXPECT_TRUE(marcada("btnFeto2"));
        // The flag is already down when the click ends, so the next row starts without a stop left
        // over from this one.
        EXPECT_FALSE(form->Laudo_Gemelar_Interrompido());
    }

    // Concept 2's blank field filled in: the whole report.
    novoExameGemelar("rbSGGestacaoGemelarDicorDiamnio");
    concepto(2, {});
    // Concept 2 is on screen after the empty switch, so the zero goes into its field and not into
    // concept 1's.
    ajustar({{"nudObstCA", "0"}});
    controle<QPushButton>("btnFeto1Aux")->click();
    // The first click stops at concept 2's zero. The same exam is then corrected without a reset,
    // which shows that a stop leaves the typed values usable.
    EXPECT_EQ(gerar(), QString());
    concepto(2, {{"nudObstCA", "250"}});
    // Removes the box of the first click, so a failure below prints only what the second one
    // opened.
    dialogos->limpar();
    const QString rtf = gerar();
    EXPECT_TRUE(rtf.contains(QStringLiteral("CONCEPTO 2:\\b0"))) << dialogos->textos().join(QLatin1Char('|')).toStdString();
    // The seeded report plus this one: none of the stopped clicks above added an entry.
    EXPECT_EQ(saida.laudosEntregues.size(), 2);
}

// The conclusion in capitals runs from the exam-wide lines to the end of the comparison, inside the
// conclusion table; a circular cord in concept 1 only is concluded under concept 1 and tagged.
TEST_F(LaudoGemelarObstetricoTeste, ConclusaoEmMaiusculasNaTabelaComTags)
{
    using C = Configuracoes::Chave;
    // clang-format off
    definirGerais({{C::TextoDaConclusaoEmMaiusculas, QStringLiteral("true")}, {C::Conclusao_dentro_de_Tabela, QStringLiteral("true")},
                   {C::Inserir_Tags_no_Laudo, QStringLiteral("true")}});
    // clang-format on
    novoExameGemelar("rbSGGestacaoGemelarDicorDiamnio");
    // The comparison is an exam-wide choice, so it is set once, outside either concept.
    ajustar({{"rbInalterado", "1"}, {"chbCitarDataExameAnterior", "1"}, {"dtpExameAnterior", "06/12/2026"}});
    concepto(1, {{"cbObstTipoDeCircular", "completa"}});
    const QString rtf = gerar();
    // Cuts the text at the conclusion's table. A biometry table cannot match, since its first row
    // has \tblstart# between \par and the row.
    const QString conclusao = rtf.mid(rtf.indexOf(QStringLiteral("\\par\\par{\\trowd")));
    // The capitals apply to the sentences and leave the RTF control words in lower case, as RTF
    // keywords are case-sensitive. The cord sentence has to stand between concept 1's age and
    // concept 2's label.
    EXPECT_TRUE(
        conclusao.startsWith(QStringLiteral("\\par\\par{\\trowd\\trgaph70\\cellx1980\\cellx8482\\pard\\intbl \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 "
                                            "\\cell \\par GESTAÇÃO GEMELAR DICORIÔNICA DIAMNIÓTICA.\\par\\b CONCEPTO 1:\\b0 "
                                            "\\par IDADE GESTACIONAL ESTIMADA EM 24 SEMANAS E 3 DIAS PELA BIOMETRIA (+/-5 DIAS)."
                                            "\\par CIRCULAR COMPLETA DE CORDÃO.\\par\\b CONCEPTO 2:\\b0 \\par IDADE GESTACIONAL")))
        << conclusao.toStdString();
    // The comparison is the last thing inside the table cell. The tag comes after the table, as
    // hidden text between \v and \v0, and keeps its lower case because it lies outside the
    // capitals.
    EXPECT_TRUE(conclusao.endsWith(QStringLiteral("\\par \\par DESENVOLVIMENTO NORMAL EM RELAÇÃO AO EXAME ANTERIOR DE 06/12/2026. "
                                                  "\\cell\\row}\\pard \\cf0\\v  #circular_de_cordao\\v0 \\cf0\\par\\par }")))
        << conclusao.toStdString();
    // Leaving out the first letter makes the match independent of how the sentence starts. The
    // conclusion's copy is in capitals and does not count, so the single hit is the finding.
    EXPECT_EQ(rtf.count(QStringLiteral("ircular completa de cordão")), 1); // the finding under concept 1 only
    // Neither of these marks may be left in the text that is handed off.
    EXPECT_FALSE(rtf.contains(QStringLiteral("$*")) || rtf.contains(QStringLiteral("*$")));
}

// The word goes after the first "Obstétrica", with or without its accent, or after "Gestacional".
// A title with none of them stays as it is.
TEST_F(LaudoGemelarObstetricoTeste, TituloGanhaGemelarNaPrimeiraOcorrencia)
{
    // The repeated word in the first row tells an insertion at the first match from a replacement
    // of every match, which would give "Gemelar" twice.
    const struct {
        const char *titulo;
        const char *esperado;
    } casos[] = {
        {"Ultrassonografia Obstétrica Obstétrica", "Ultrassonografia Obstétrica Gemelar Obstétrica"},
        {"US Obstetrica", "US Obstetrica Gemelar"},
        {"Ultrassonografia Gestacional", "Ultrassonografia Gestacional Gemelar"},
        {"Ecografia", "Ecografia"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.titulo);
        {
            // The inner block ends the life of the TIniFile before the form is made to read its
            // settings again.
            TIniFile ini(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
            ini.WriteString(QStringLiteral("ConfiguracoesUSObstetrico"), QStringLiteral("TituloUSObstetrico2Trimestre"), QString::fromUtf8(c.titulo));
        }
        // The title is taken up when the settings are applied, so they have to be applied again
        // for each row before the new exam begins.
        aplicado = false;
        form->FormPaint();
        novoExameGemelar("rbSGGestacaoGemelarMonocorMonoamnio");
        EXPECT_TRUE(gerar().startsWith(inicio(QString::fromUtf8(c.esperado))));
    }
}

// One weight chart per concept after the hand-off, each while the form shows its concept, with that
// concept's age and weight; then the form is back on the concept it showed.
TEST_F(LaudoGemelarObstetricoTeste, UmaCurvaDePesoPorConcepto)
{
    // What is noted at each callback, because the concept on screen and the number of reports
    // handed off have changed or can no longer be told apart once gerar returns.
    struct Chamada {
        TFormObstetrico::CurvaDePesoNoLaudo curva;
        int concepto;
        // Number of reports handed off at the moment of the call; 1 during the first report means
        // that the hand-off had already happened.
        int entregues;
    };
    std::vector<Chamada> chamadas;
    // The shown concept is read inside the callback, at the moment the chart is requested. The
    // lambda captures local variables by reference, so the form must not call it after this test's
    // body ends.
    form->Ao_Entregar_Laudo_com_Curva_de_Peso = [&](const TFormObstetrico::CurvaDePesoNoLaudo &c) {
        chamadas.push_back({c, form->conceptoExibido(), int(saida.laudosEntregues.size())});
    };
    novoExameGemelar("rbSGGestacaoGemelarDicorDiamnio", {{"chbInserirGraficoNoLaudo", "1"}});
    concepto(1, {{"nudObstPeso", "1.379,4"}});
    // The shorter femur gives concept 2 an age of its own; without it both charts would carry 171
    // days and a mix-up would go unseen.
    concepto(2, {{"nudObstFemur", "50"}, {"nudObstPeso", "1.144,3"}});
    EXPECT_FALSE(gerar().isEmpty());
    // Ends the test when the count is wrong, since the lines below index both entries.
    ASSERT_EQ(chamadas.size(), 2u);
    EXPECT_EQ(chamadas[0].concepto, 1);
    EXPECT_EQ(chamadas[0].curva.peso, QStringLiteral("1.379,4"));
    // 24 x 7 + 3 = 171, the age that the untouched starting biometry gives.
    EXPECT_EQ(chamadas[0].curva.idade.dias, 171); // 24 weeks and 3 days
    EXPECT_EQ(chamadas[1].concepto, 2);
    // The weight is carried both as typed text and as a number: in "1.144,3" the dot separates
    // thousands and the comma decimals, hence 1144.3.
    EXPECT_DOUBLE_EQ(chamadas[1].curva.pesoEmGramas, 1144.3);
    EXPECT_NE(chamadas[1].curva.idade.dias, 171);
    // Both calls see one report handed off: the charts follow a single hand-off instead of coming
    // with one each.
    EXPECT_EQ(chamadas[0].entregues, 1);
    EXPECT_EQ(chamadas[1].entregues, 1);
    EXPECT_EQ(mostrado(), QStringLiteral("CONCEPTO 2"));
    // The groups keep the colour of the concept shown (concept 2's light yellow).
    auto *grupo = findByName<TCategoryPanelGroup>(form.get(), QStringLiteral("CategoryPanelGroupD"));
    EXPECT_EQ(grupo->cor(), QColor(0xEF, 0xFF, 0x80));

    // Concept 1 without its weight: the chart of concept 2 alone.
    chamadas.clear();
    // A value of "0" unticks the box. The typed weight stays in the field, so it is the missing
    // citation that suppresses the chart.
    concepto(1, {{"chbObstCitarPeso", "0"}});
    EXPECT_FALSE(gerar().isEmpty());
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].concepto, 2);
    EXPECT_EQ(mostrado(), QStringLiteral("CONCEPTO 2"));
    // With a single chart the form still has to return to concept 2, colour included.
    EXPECT_EQ(grupo->cor(), QColor(0xEF, 0xFF, 0x80));
    // Back on concept 1, the groups take its light green.
    controle<QPushButton>("btnFeto1Aux")->click();
    EXPECT_EQ(grupo->cor(), QColor(0x80, 0xFF, 0x80));
}

// The reset policy "auto" after a twin report: the full twin reset, twin mode off, and concept 2's
// button left down by the click, so that twin mode turned on again starts on concept 2.
TEST_F(LaudoGemelarObstetricoTeste, ReinicioAutomaticoDepoisDoLaudoGemelar)
{
    definirGerais({{Configuracoes::Chave::ConfigReiniciarFormulario, QStringLiteral("auto")}});
    novoExameGemelar("rbSGGestacaoGemelarMonocorDiamnio");
    // Makes the two concepts differ before the report, so that the equality of their states below
    // can only come from the reset.
    concepto(2, {{"nudObstDBP", "66"}});
    EXPECT_FALSE(gerar().isEmpty());
    EXPECT_FALSE(marcada("chbGemelar"));
    // The empty label shows that twin mode was really left, beyond the box being unticked.
    EXPECT_EQ(mostrado(), QString());
    EXPECT_FALSE(marcada("rbSGGestacaoGemelarMonocorDiamnio"));
    EXPECT_TRUE(marcada("btnFeto2"));
    EXPECT_FALSE(marcada("btnFeto1"));
    // Compares the stored states whole, so a field that the reset missed in one concept would show
    // here.
    EXPECT_EQ(form->estadoDoConcepto(1), form->estadoDoConcepto(2));
    ajustar({{"chbGemelar", "1"}});
    // No concept button was clicked since the reset; the one left pressed decides which concept
    // comes up.
    EXPECT_EQ(mostrado(), QStringLiteral("CONCEPTO 2"));
}
