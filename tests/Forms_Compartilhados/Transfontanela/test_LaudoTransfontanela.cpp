// The transfontanellar report through the exam test kit: a normal study and a grade II
// haemorrhage typed out whole; the five stops with their messages; the edge cases of the site
// lists, the pair collapses, the dilatation clause, the highest-grade conclusion and the cysts;
// both units; typed lists reaching the report escaped; the settings that shape the report.

#include "KitDeExame.h"
#include "Transfontanela/ConfigTransfontanela_Secao.h"
#include "Transfontanela/Form_Transfontanela.h"

namespace {

// Compares whole generated RTF reports with expected text, character by character, so a change in
// spacing, a control word or the paragraph order fails as surely as a wrong sentence. Most
// expected reports are assembled from the fragments below by two builders, which assume the
// default title, order and blank line between paragraphs. The tests tick controls through the kit,
// generate, and compare both the report and the messages. Those that change a setting must paint
// the form again before generating, and write the expected report without the builders when the
// layout itself changes.
const QString kCabecalho = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1");
// Centred by \qc, in 12 points, because \fs counts half points. The last \pard drops the centring
// before the body begins. \cf1 here, \cf2 in the body and \cf3 in the conclusion heading pick the
// three entries of the header's colour table, all black.
const QString kTitulo = QStringLiteral("\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Crânio Transfontanelar\\cf0 \\par\\pard");
// Ends without a space or a paragraph break, because each body paragraph brings its own separator
// in front. That also lets the body follow the header directly when the title is turned off.
const QString kCorpo = QStringLiteral("\\pard\\sl276\\f0\\fs24 \\qj\\cf2");
// Carries its own two \par, which stay even when the setting reduces the gap between the other
// paragraphs to one. The trailing \cf2\b0 returns to the body's colour and weight, so the
// conclusions are not bold.
const QString kConclusao = QStringLiteral("\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 ");
// The brace closes the group opened at the very start of the header.
const QString kFim = QStringLiteral("\\cf0\\cf0\\par\\par }");

// The five normal sentences, in the default paragraph order. Ticking a finding removes the
// sentence it contradicts: areas, cysts and blood remove the one on the ventricles, and grade IV
// also removes the one on the parenchyma.
const QString kParenquima = QStringLiteral("Parênquima cerebral com ecotextura e morfologia preservadas.");
const QString kVentriculos = QStringLiteral("Ventrículos com dimensões, morfologia e topografia normais.");
const QString kFossa = QStringLiteral("Estruturas da fossa posterior sem anormalidades detectáveis.");
const QString kLinhaMedia = QStringLiteral("Linha média centrada.");
const QString kMassas = QStringLiteral("Ausência de massas ou coleções demonstráveis pelo método.");
// Also serves as the marker by which laudo() recognises a normal exam, so a test must pass this
// same constant and not a copy with other wording.
const QString kNormal = QStringLiteral("Exame ultrassonográfico do crânio dentro da normalidade.");
// Of the four grades only the highest reaches the conclusion. Areas alone give grade I; areas
// together with blood and an intraparenchymal haemorrhage give grade IV alone, as the test with
// typed list texts expects.
const QString kGrauI = QStringLiteral("Hemorragia periventricular grau I (hemorragia subependimária).");
const QString kGrauII = QStringLiteral("Hemorragia peri/intraventricular grau II (hemorragia intraventricular sem dilatação ventricular).");
const QString kGrauIII = QStringLiteral("Hemorragia peri/intraventricular grau III (hemorragia intraventricular com dilatação ventricular).");
const QString kGrauIV = QStringLiteral("Hemorragia peri/intraventricular grau IV (hemorragia intraventricular com hemorragia parenquimatosa).");
// Plural and singular follow the number of ticked sites: two sites give "Cistos", one gives
// "Cisto". This conclusion does not compete with the grades and comes after them, as in {kGrauI,
// kCistos}.
const QString kCistos = QStringLiteral("Cistos subependimários, podendo representar sequela de hemorragia pregressa.");
const QString kCisto = QStringLiteral("Cisto subependimário, podendo representar sequela de hemorragia pregressa.");

// The report as handed off: every paragraph after "\par\par "; an abnormal exam ends its
// conclusion with the empty rest-normal paragraph.
QString laudo(const QStringList &corpo, const QStringList &conclusao)
{
    // The title is always included, so this builder cannot describe a report with the title turned
    // off.
    QString r = kCabecalho + kTitulo + kCorpo;
    for (const QString &p : corpo)
        r += QStringLiteral("\\par\\par ") + p;
    r += kConclusao;
    for (const QString &c : conclusao)
        r += QStringLiteral("\\par\\par ") + c;
    // Only a conclusion made of the normal sentence and nothing else ends this way: the sentence,
    // one space, then the end. No rest-normal paragraph is added, since there is no finding for it
    // to complete.
    if (conclusao == QStringList{kNormal})
        return r + QLatin1Char(' ') + kFim;
    // The rest-normal sentence is empty by default, but its separator is still written. With a
    // sentence configured, the text would stand between this separator and a space before the end,
    // as in "Demais estruturas normais. ".
    return r + QStringLiteral("\\par\\par ") + kFim;
}

// Findings in the ventricles' paragraph, with the other normal sentences around it.
QString comAchados(const QStringList &achados, const QStringList &conclusao)
{
    // The findings take the place of the ventricles' sentence, second in the order. This fits only
    // while the parenchyma is still described as normal; a report with grade IV loses that
    // sentence too and has to call laudo() directly.
    return laudo(QStringList{kParenquima} + achados + QStringList{kFossa, kLinhaMedia, kMassas}, conclusao);
}

} // namespace

// Adds nothing to the kit. GoogleTest ties a suite's name to one fixture type, so the separate
// type keeps these tests apart from those of the form's controls.
class LaudoTransfontanelaTeste : public KitDeExame<TFormTransfontanela>
{
};

// Typed out whole: a normal study and a grade II haemorrhage with its sites.
TEST_F(LaudoTransfontanelaTeste, LaudosLiteraisNormalEGrauII)
{
    // clang-format off
    verificarLaudos({
        {"normal",
         {},
         QStringLiteral(
             "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
             "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
             "\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Crânio Transfontanelar\\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
             "\\par\\par Parênquima cerebral com ecotextura e morfologia preservadas.\\par\\par Ventrículos com dimensões, morfologia e topografia "
             "normais.\\par\\par Estruturas da fossa posterior sem anormalidades detectáveis.\\par\\par Linha média centrada.\\par\\par Ausência de "
             "massas ou coleções demonstráveis pelo método.\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 \\par\\par Exame ultrassonográfico do "
             "crânio dentro da normalidade. \\cf0\\cf0\\par\\par }")},
        {"grau II nos dois ventrículos laterais e no terceiro",
         {{"chbSangueIntraventricular", "1"}, {"chbSangueIntraventricularVLD", "1"}, {"chbSangueIntraventricularVLE", "1"},
          {"chbSangueIntraventricularIIIV", "1"}},
         QStringLiteral(
             "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
             "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
             "\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Crânio Transfontanelar\\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
             "\\par\\par Parênquima cerebral com ecotextura e morfologia preservadas.\\par\\par Presença de material hiperecogênico no interior "
             "dos ventrículos laterais e do terceiro ventrículo.\\par\\par Estruturas da fossa posterior sem anormalidades detectáveis.\\par\\par "
             "Linha média centrada.\\par\\par Ausência de massas ou coleções demonstráveis pelo método.\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 "
             "\\par\\par Hemorragia peri/intraventricular grau II (hemorragia intraventricular sem dilatação ventricular).\\par\\par "
             "\\cf0\\cf0\\par\\par }")},
    });
    // clang-format on
}

// Each incomplete choice stops with its message, in the order the findings are written; nothing
// is handed off.
TEST_F(LaudoTransfontanelaTeste, CincoParadasComSuasMensagens)
{
    // clang-format off
    verificarLaudos({
        {"áreas sem local", {{"chbAreasPeriventriculares", "1"}}, QString(), {},
         {"Você marcou a opção \"áreas periventriculares\", mas não especificou nenhum local."}},
        {"cistos sem local", {{"chbCistosPeriventriculares", "1"}}, QString(), {},
         {"Você marcou a opção \"cistos periventriculares\", mas não especificou nenhum local."}},
        {"sangue sem ventrículo", {{"chbSangueIntraventricular", "1"}}, QString(), {},
         {"Você marcou a opção \"material hiperecogênico intraventricular\", mas não especificou nenhum ventrículo."}},
        {"dilatação sem ventrículo",
         {{"chbSangueIntraventricular", "1"}, {"chbSangueIntraventricularIVV", "1"}, {"chbDilatacaoVentricular", "1"}}, QString(), {},
         {"Você marcou a opção \"dilatação dos seguintes ventrículos\", mas não especificou nenhum ventrículo."}},
        {"hemorragia intraparenquimatosa sem local",
         {{"chbSangueIntraventricular", "1"}, {"chbSangueIntraventricularIVV", "1"}, {"chbHemorragiaIntraparenquimatosa", "1"}}, QString(), {},
         {"Você marcou a opção \"hemorragia(s) intraparenquimatosa(s)\", mas não especificou nenhum local."}},
        // Only the first incomplete choice is named.
        {"áreas e sangue incompletos: só as áreas",
         {{"chbAreasPeriventriculares", "1"}, {"chbSangueIntraventricular", "1"}}, QString(), {},
         {"Você marcou a opção \"áreas periventriculares\", mas não especificou nenhum local."}},
    });
    // clang-format on
    // A stop leaves the form as it was.
    EXPECT_TRUE(controle<QCheckBox>("chbSangueIntraventricular")->isChecked());
    // Both checks rely on the last row above, which ticked the areas and the blood and was
    // refused. Moving that row or adding another after it changes what they see.
    EXPECT_TRUE(controle<QCheckBox>("chbAreasPeriventriculares")->isChecked());
}

// The rows cover how ticked sites become one phrase. Sites are listed in the form's fixed order,
// and a right and left pair shrinks to a plural: both lateral ventricles plus the third and fourth
// read "dos ventrículos laterais, do terceiro ventrículo e do quarto ventrículo". Dilatation of
// exactly the ventricles with blood becomes "dos mesmos" or "do mesmo"; any other is named.
// Several cysts take "de até" before the size, a single one only "de". In the last row, unticking
// the blood does not tick the normal sentences again, so two are missing although the conclusion
// is normal.
TEST_F(LaudoTransfontanelaTeste, ListasColapsosEConclusao)
{
    // Has no full stop, because each row goes on with its own ending: a dilatation clause or
    // further ventricles.
    const QString sangueLaterais = QStringLiteral("Presença de material hiperecogênico no interior dos ventrículos laterais");
    // clang-format off
    verificarLaudos({
        {"sangue e dilatação dos dois laterais: dos mesmos, só o grau III",
         {{"chbSangueIntraventricular", "1"}, {"chbSangueIntraventricularVLD", "1"}, {"chbSangueIntraventricularVLE", "1"},
          {"chbDilatacaoVentricular", "1"}, {"chbDilatacaoVentricularVLD", "1"}, {"chbDilatacaoVentricularVLE", "1"}},
         comAchados({sangueLaterais + QStringLiteral(", associada à dilatação dos mesmos.")}, {kGrauIII})},
        {"sangue e dilatação do lateral direito: do mesmo",
         {{"chbSangueIntraventricular", "1"}, {"chbSangueIntraventricularVLD", "1"}, {"chbDilatacaoVentricular", "1"},
          {"chbDilatacaoVentricularVLD", "1"}},
         comAchados({QStringLiteral("Presença de material hiperecogênico no interior do ventrículo lateral direito, associada à dilatação do mesmo.")},
                    {kGrauIII})},
        {"dilatação de outro ventrículo",
         {{"chbSangueIntraventricular", "1"}, {"chbSangueIntraventricularVLD", "1"}, {"chbSangueIntraventricularVLE", "1"},
          {"chbDilatacaoVentricular", "1"}, {"chbDilatacaoVentricularIVV", "1"}},
         comAchados({sangueLaterais + QStringLiteral(", associada à dilatação do quarto ventrículo.")}, {kGrauIII})},
        {"quatro ventrículos: vírgula antes do par, que também colapsa",
         {{"chbSangueIntraventricular", "1"}, {"chbSangueIntraventricularVLD", "1"}, {"chbSangueIntraventricularVLE", "1"},
          {"chbSangueIntraventricularIIIV", "1"}, {"chbSangueIntraventricularIVV", "1"}},
         comAchados({sangueLaterais + QStringLiteral(", do terceiro ventrículo e do quarto ventrículo.")}, {kGrauII})},
        {"grau IV cístico numa região",
         {{"chbSangueIntraventricular", "1"}, {"chbSangueIntraventricularIIIV", "1"}, {"chbHemorragiaIntraparenquimatosa", "1"},
          {"chbHemorragiaIntraparenquimatosaAspecto", "cístico"}, {"cbHemorragiaIntraparenquimatosaFrontalD", "1"}},
         laudo({QStringLiteral("Presença de material hiperecogênico no interior do terceiro ventrículo."),
                QStringLiteral("Imagem cística bem delimitada na região frontal direita, de provável natureza sequelar."), kFossa, kLinhaMedia,
                kMassas},
               {kGrauIV})},
        {"grau IV hiperecogênico nas duas frontais",
         {{"chbSangueIntraventricular", "1"}, {"chbSangueIntraventricularIIIV", "1"}, {"chbHemorragiaIntraparenquimatosa", "1"},
          {"cbHemorragiaIntraparenquimatosaFrontalD", "1"}, {"cbHemorragiaIntraparenquimatosaFrontalE", "1"}},
         laudo({QStringLiteral("Presença de material hiperecogênico no interior do terceiro ventrículo."),
                QStringLiteral("Áreas hiperecogênicas mal delimitadas nas regiões frontais."), kFossa, kLinhaMedia, kMassas},
               {kGrauIV})},
        {"grau IV císticas em várias regiões, pares colapsados e os ímpares em ordem",
         {{"chbSangueIntraventricular", "1"}, {"chbSangueIntraventricularIIIV", "1"}, {"chbHemorragiaIntraparenquimatosa", "1"},
          {"chbHemorragiaIntraparenquimatosaAspecto", "cístico"}, {"cbHemorragiaIntraparenquimatosaParietalD", "1"},
          {"cbHemorragiaIntraparenquimatosaParietalE", "1"}, {"cbHemorragiaIntraparenquimatosaTemporalE", "1"},
          {"cbHemorragiaIntraparenquimatosaOccipitalD", "1"}, {"cbHemorragiaIntraparenquimatosaOccipitalE", "1"}},
         laudo({QStringLiteral("Presença de material hiperecogênico no interior do terceiro ventrículo."),
                // The last pair's collapse takes the list's " e" with it.
                QStringLiteral("Imagens císticas bem delimitadas nas regiões parietais, temporal esquerda, occipitais, de provável natureza "
                               "sequelar."),
                kFossa, kLinhaMedia, kMassas},
               {kGrauIV})},
        {"grau I numa área e cistos em dois locais: grau I, depois os cistos",
         {{"chbAreasPeriventriculares", "1"}, {"chbAreasPeriventricularesVDCorpo", "1"}, {"chbCistosPeriventriculares", "1"},
          {"chbCistosPeriventricularesVDCornoAnterior", "1"}, {"chbCistosPeriventricularesVECornoPosterior", "1"}},
         comAchados({QStringLiteral("Área hiperecogênica subependimária junto ao corpo do ventrículo lateral direito."),
                     QStringLiteral("Cistos subependimários de até 0,5 cm junto ao corno anterior do ventrículo lateral direito e junto ao "
                                    "corno posterior do ventrículo lateral esquerdo.")},
                    {kGrauI, kCistos})},
        {"áreas em três locais de um lado, hipoecogênicas; um cisto à esquerda",
         {{"chbAreasPeriventriculares", "1"}, {"cbAreasPeriventricularesEcogenicidade", "hipoecogênica(s)"},
          {"chbAreasPeriventricularesVECornoAnterior", "1"}, {"chbAreasPeriventricularesVECorpo", "1"},
          {"chbAreasPeriventricularesVECornoPosterior", "1"}, {"chbCistosPeriventriculares", "1"},
          {"nudCistosPeriventricularesTamanhoMaximo", "3"}, {"chbCistosPeriventricularesVECorpo", "1"}},
         comAchados({QStringLiteral("Áreas hipoecogênicas subependimárias junto ao corno anterior, corpo e corno posterior do ventrículo lateral "
                                    "esquerdo."),
                     QStringLiteral("Cisto subependimário de 0,3 cm junto ao corpo do ventrículo lateral esquerdo.")},
                    {kGrauI, kCisto})},
        // Grade II unticked with grade III still ticked (disabled): neither is written nor concluded.
        {"grau III desabilitado não conta",
         {{"chbSangueIntraventricular", "1"}, {"chbSangueIntraventricularVLD", "1"}, {"chbDilatacaoVentricular", "1"},
          {"chbDilatacaoVentricularVLD", "1"}, {"chbHemorragiaIntraparenquimatosa", "1"}, {"cbHemorragiaIntraparenquimatosaFrontalD", "1"},
          {"chbSangueIntraventricular", "0"}},
         laudo({kFossa, kLinhaMedia, kMassas}, {kNormal})},
    });
    // clang-format on
}

// The report gives sizes in centimetres whatever unit the form uses: 5 typed in millimetres is
// divided by ten, while 1,2 typed in centimetres stays as it is. Typed list texts also go through
// the usual agreement before they are escaped. With one site, "mista{\b}(s)" loses its "(s)" and
// becomes mista\'7b\'5cb\'7d, where the hex codes stand for the brace, the backslash and the
// closing brace. "heterogênico}" turns feminine to agree with "Área", even with a brace after its
// last letter.
TEST_F(LaudoTransfontanelaTeste, UnidadesETextoDigitadoEscapado)
{
    // Millimetres (the general default): 5 mm is 0,5 cm.
    // clang-format off
    verificarLaudos({{"cisto de 5 mm",
                      {{"chbCistosPeriventriculares", "1"}, {"nudCistosPeriventricularesTamanhoMaximo", "5"},
                       {"chbCistosPeriventricularesVDCorpo", "1"}},
                      comAchados({QStringLiteral("Cisto subependimário de 0,5 cm junto ao corpo do ventrículo lateral direito.")}, {kCisto})}});
    // clang-format on
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    // Without clearing this flag the paint would not apply the new unit, and the typed 1,2 would
    // meet a whole-number field meant for millimetres.
    aplicado = false;
    // Has to come before the next table, because the switch of unit puts the size back to its
    // default and would discard a value typed earlier.
    form->FormPaint();
    // clang-format off
    verificarLaudos({
        {"cisto de 1,2 cm",
         {{"chbCistosPeriventriculares", "1"}, {"nudCistosPeriventricularesTamanhoMaximo", "1,2"}, {"chbCistosPeriventricularesVDCorpo", "1"}},
         comAchados({QStringLiteral("Cisto subependimário de 1,2 cm junto ao corpo do ventrículo lateral direito.")}, {kCisto})},
        // A typed echogenicity and aspect reach the RTF escaped, never as control words.
        {"texto digitado nas listas",
         {{"chbAreasPeriventriculares", "1"}, {"cbAreasPeriventricularesEcogenicidade", "mista{\\b}(s)"},
          {"chbAreasPeriventricularesVDCorpo", "1"}, {"chbSangueIntraventricular", "1"}, {"chbSangueIntraventricularIVV", "1"},
          {"chbHemorragiaIntraparenquimatosa", "1"}, {"chbHemorragiaIntraparenquimatosaAspecto", "heterogênico}"},
          {"cbHemorragiaIntraparenquimatosaTemporalE", "1"}},
         laudo({QStringLiteral("Área mista\\'7b\\'5cb\\'7d subependimária junto ao corpo do ventrículo lateral direito."),
                QStringLiteral("Presença de material hiperecogênico no interior do quarto ventrículo."),
                QStringLiteral("Área heterogênica\\'7d mal delimitada na região temporal esquerda."), kFossa, kLinhaMedia, kMassas},
               {kGrauIV})},
    });
    // clang-format on
}

// The settings are stored first and then picked up by a paint. "True" with a capital turns the
// title off, since only the exact "true" turns it on. The finding stands where the order places
// ventrículos, second here, between the masses and the parenchyma. The typed conclusion "Grau
// {II}." is escaped like any typed text, to \'7bII\'7d.
TEST_F(LaudoTransfontanelaTeste, ConfiguracoesDoLaudo)
{
    // Title off, no blank line, another order, a rest-normal sentence and a typed conclusion.
    // clang-format off
    ASSERT_NO_FATAL_FAILURE(gravarNaSecao(Secao_ConfiguracoesTransfontanela(), {
        {&IncluirTituloUSTransfontanela, "True"}, {&SaltarLinhasTransfontanela, "false"},
        {&Ordem_dos_Paragrafos_USTransfontanela, "massas_ou_coleções*ventrículos*parênquima*fossa_posterior*linha_média"},
        {&ConfigFraseDemaisAchadosNormaisTransfontanela, "Demais estruturas normais."}, {&ConclusaoPreferidaHemorragiaGrauII, "Grau {II}."}}));
    // clang-format on
    aplicado = false;
    // Brings the stored settings into the form, so it must follow the write and come before the
    // first report.
    form->FormPaint();
    // Written without laudo(), which would add the title and put two \par before each paragraph.
    // Here each paragraph has one \par, the conclusion heading keeps its two, and the rest-normal
    // sentence fills the last paragraph, followed by the single space that comes before the end.
    verificarLaudos({
        {"grau II",
         {{"chbSangueIntraventricular", "1"}, {"chbSangueIntraventricularVLE", "1"}},
         kCabecalho + kCorpo
             + QStringLiteral("\\par Ausência de massas ou coleções demonstráveis pelo método.\\par Presença de material hiperecogênico no "
                              "interior do ventrículo lateral esquerdo.\\par Parênquima cerebral com ecotextura e morfologia preservadas.\\par "
                              "Estruturas da fossa posterior sem anormalidades detectáveis.\\par Linha média centrada.\\par\\par \\b \\cf3 "
                              "CONCLUSÃO:\\cf0\\cf2\\b0 \\par Grau \\'7bII\\'7d.\\par Demais estruturas normais. ")
             + kFim},
    });
    // A phrase edited in the phrase file is used by the next report.
    editarFrase(QStringLiteral("Frases_Transfontanela"), QStringLiteral("Frase_Linha_Media_Normal"),
                QStringLiteral("Linha média na posição habitual."));
    // Unticks the blood of the previous report and returns to a normal exam. The settings written
    // above stay in force, since the reset concerns the form's controls only.
    form->btnReiniciar->click();
    // The midline comes last in the configured order, so the \par after the sentence is the first
    // of the two that open the conclusion heading. The one before it is the single separator,
    // which shows that the settings still apply.
    EXPECT_TRUE(gerar().contains(QStringLiteral("\\par Linha média na posição habitual.\\par")));
}
