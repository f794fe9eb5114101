// The obstetric form's rules as tables of {actions, expected checked/enabled}: the conclusion and
// Doppler switches, the dating options and their questions, the first-trimester cascade (sac,
// detachment, abortion, embryo, heartbeat, translucency, risk, uterus, corpus luteum) and the later
// pregnancy (biometry cite boxes with their recalculations, further measures, placenta, fluid,
// situation, genitalia, Doppler inclusion, pulsatility boxes, traces).

#include "Dialogos.h"
#include "KitDeExame.h"
#include "Obstetrico/Form_Obstetrico.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>

namespace {

// These strings are what the tests set on cbUsObstetricoSubtipo to choose the kind of examination,
// so they have to agree with the form's own option texts, accents and ordinal marks included. The
// subtype changes the outcome of later rules: with Doppler included, chbDuctoVenoso is expected
// ticked under kPrimeiro but unticked under kConvencional.
const char *const kPrimeiro = "US Obstétrico 1º trimestre";
const char *const kMorfologico = "US Obstétrico Morfológico 2º e 3º trimestres";
const char *const kConvencional = "US Obstétrico 2º e 3º trimestres";
// Scripted replies for the confirmation dialogs. A row pairs them by position with the questions
// it expects, so the first reply belongs to the first question.
const int kSim = Dialogos::mrYes;
const int kNao = Dialogos::mrNo;

} // namespace

// The empty body is enough because the base class template supplies the helpers for
// TFormObstetrico; the derived name gives the suite its name. GoogleTest builds a new fixture
// object for each TEST_F, so fixture members do not carry over from one test to the next.
class RegrasObstetricoTeste : public KitDeExame<TFormObstetrico>
{
};

// An expectation reads {control, checked, enabled}, and -1 leaves the checked state out, as for
// labels and numeric boxes. Rows repeat their whole path of actions instead of leaning on the row
// above. Losing the embryo must untick as well as disable: {0, 0}. Undoing it gives {0, 1}, so the
// physician has to tick the conclusions again. Morphology needs something to rest on: with spine
// and heart both uncited it is {0, 0}, and citing the spine alone makes it {0, 1}. In the first
// trimester a nasal bone that is "presente" is enough, while "ausente" is not.
TEST_F(RegrasObstetricoTeste, ConclusoesEDopplerSeguemOsAchados)
{
    // clang-format off
    verificarInterlocks({
        {"embrião não identificado desliga as conclusões e o Doppler",
         {{"cbUsObstetricoSubtipo", kPrimeiro}, {"chbIncluirDopplerObstetrico", "1"}, {"chbConcluirDopplerObstetricoComoNormal", "1"},
          {"chbConcluirDesenvolvimentoNormal", "1"}, {"chbUSObst1TrimCitarEstomagoNormal", "1"}, {"chbConcluirMorfologiaNormal", "1"},
          {"chbUSObst1TrimEmbriaoIndetectavel", "1"}},
         {{"chbConcluirDesenvolvimentoNormal", 0, 0}, {"chbConcluirDopplerObstetricoComoNormal", 0, 0}, {"chbIncluirDopplerObstetrico", 0, 0},
          {"chbConcluirMorfologiaNormal", 0, 0}, {"nudUSObst1TrimCCN", -1, 0}, {"chbUSObst1TrimCitarTranslucencia", 0, 0},
          {"chbUSObst1TrimVesiculaVitelina", 1, 1}}},
        {"e desmarcado devolve o desenvolvimento e o Doppler, sem marcar nada",
         {{"cbUsObstetricoSubtipo", kPrimeiro}, {"chbConcluirDesenvolvimentoNormal", "1"}, {"chbUSObst1TrimEmbriaoIndetectavel", "1"},
          {"chbUSObst1TrimEmbriaoIndetectavel", "0"}},
         {{"chbConcluirDesenvolvimentoNormal", 0, 1}, {"chbIncluirDopplerObstetrico", 0, 1}, {"nudUSObst1TrimCCN", -1, 1}}},
        {"sem órgão fetal citado a morfologia não se conclui",
         {{"chbObstColunaNormal", "0"}, {"chbObstCoracaoNormal", "0"}}, {{"chbConcluirMorfologiaNormal", 0, 0}}},
        {"citar coluna normal oferece a conclusão de morfologia",
         {{"chbObstColunaNormal", "0"}, {"chbObstCoracaoNormal", "0"}, {"chbObstColunaNormal", "1"}}, {{"chbConcluirMorfologiaNormal", 0, 1}}},
        {"osso nasal presente no 1º trimestre",
         {{"cbUsObstetricoSubtipo", kPrimeiro}, {"chbUSObst1TrimVesiculaVitelina", "0"}, {"cbObst1OssoNasal", "presente"}},
         {{"chbConcluirMorfologiaNormal", 0, 1}}},
        {"osso nasal ausente não basta",
         {{"cbUsObstetricoSubtipo", kPrimeiro}, {"chbUSObst1TrimVesiculaVitelina", "0"}, {"cbObst1OssoNasal", "ausente"}},
         {{"chbConcluirMorfologiaNormal", 0, 0}}},
        {"abortamento deixado marcado pesa nos subtipos tardios",
         {{"cbUsObstetricoSubtipo", kPrimeiro}, {"chbUSObst1TrimAbortamentoIncompleto", "1"}, {"chbUSObst1TrimAbortamentoIncompleto", "1"}},
         {{"chbConcluirDesenvolvimentoNormal", 0, 0}, {"chbIncluirDopplerObstetrico", 0, 0}}},
        {"TN citada oferece a conclusão de TN",
         {{"cbUsObstetricoSubtipo", kPrimeiro}, {"chbUSObst1TrimCitarTranslucencia", "1"}, {"chbConcluirTranslucenciaNucalComoNormal", "1"}},
         {{"chbConcluirTranslucenciaNucalComoNormal", 1, 1}, {"nudUSObst1TrimTranslucencia", -1, 1}, {"Label5", -1, 1},
          {"chbUSObst1TrimCitarRiscoParaTrissomia", 0, 1}}},
        {"TN desmarcada desmarca a conclusão de TN",
         {{"cbUsObstetricoSubtipo", kPrimeiro}, {"chbUSObst1TrimCitarTranslucencia", "1"}, {"chbConcluirTranslucenciaNucalComoNormal", "1"},
          {"chbUSObst1TrimCitarTranslucencia", "0"}},
         {{"chbConcluirTranslucenciaNucalComoNormal", 0, 0}, {"nudUSObst1TrimTranslucencia", -1, 0}}},
    });
    // clang-format on
}

// The two reference options exclude each other, but the swap waits for the reply. Both rows first
// accept the earlier examination (perguntaExame, kSim) and then tick the D.U.M. option: kSim ends
// with D.U.M. {1, 1} and the examination {0, 1}, while kNao leaves D.U.M. {0, 1} and keeps the
// examination at {1, 1}. In the unticking row a single question is listed for two actions, because
// clearing the option asks nothing. An unknown D.U.M. disables the citation boxes but keeps their
// ticks, {1, 0}, whereas the reference option also loses its tick.
TEST_F(RegrasObstetricoTeste, OpcoesDaIdadeGestacional)
{
    // Expected wording when the D.U.M. option is ticked. A change to this message in the form has
    // to be repeated here.
    const char *const pergunta = "Ao ativar esta opção, a idade gestacional usada como referência em gráficos e valores de normalidade será "
                                 "baseada na data da última menstruação, e não na biometria atual.\n\nDe acordo?";
    // Counterpart for the earlier examination. Keeping the two texts apart lets the rows check
    // which option asked, and in what order: {perguntaExame, pergunta}.
    const char *const perguntaExame = "Ao ativar esta opção, a idade gestacional usada como referência em gráficos e valores de normalidade será "
                                      "baseada na idage gestacional do exame prévio, e não na biometria atual.\n\nDe acordo?";
    // clang-format off
    verificarInterlocks({
        {"D.U.M. desconhecida desliga tudo sem desmarcar",
         {{"rbObstIncluirDUM", "1"}, {"chbCitarDPPpelaDUM", "1"}, {"rbObstDUMDesconhecida", "1"}},
         {{"dtpDUMObstetrico", -1, 0}, {"lblIG_pela_DUM", -1, 0}, {"chbCitarDUM", 1, 0}, {"chbCitarDPPpelaDUM", 1, 0},
          {"chbUsarDUMcomoIGDoExameAtual", 0, 0}}},
        {"usar a D.U.M.", {{"rbObstIncluirDUM", "1"}},
         {{"dtpDUMObstetrico", -1, 1}, {"chbCitarDUM", 1, 1}, {"chbUsarDUMcomoIGDoExameAtual", 0, 1}}},
        {"NÃO usar a D.U.M.", {{"rbObstIncluirDUM", "1"}, {"rbObstNaoIncluirADUM", "1"}},
         {{"dtpDUMObstetrico", -1, 0}, {"chbUsarDUMcomoIGDoExameAtual", 0, 0}}},
        {"exame anterior liga seus campos",
         {{"chbCorrigirIGPorExameAnterior", "1"}},
         {{"dtpDataExameAnteriorParaIGCorrigida", -1, 1}, {"nudIGCorrigidaSemanas", -1, 1}, {"nudIGCorrigidaDias", -1, 1},
          {"lblIG_Corrigida", -1, 1}, {"chbCitarDPPpelaIGCorrigida", 0, 1}, {"chbUsarIGCorrigidaComoIGDoExameAtual", 0, 1}}},
        {"D.U.M. como base com Sim deixa só ela",
         {{"rbObstIncluirDUM", "1"}, {"chbCorrigirIGPorExameAnterior", "1"}, {"chbUsarIGCorrigidaComoIGDoExameAtual", "1"},
          {"chbUsarDUMcomoIGDoExameAtual", "1"}},
         {{"chbUsarDUMcomoIGDoExameAtual", 1, 1}, {"chbUsarIGCorrigidaComoIGDoExameAtual", 0, 1}},
         {perguntaExame, pergunta}, {kSim, kSim}},
        {"D.U.M. como base com Não deixa só o exame anterior",
         {{"rbObstIncluirDUM", "1"}, {"chbCorrigirIGPorExameAnterior", "1"}, {"chbUsarIGCorrigidaComoIGDoExameAtual", "1"},
          {"chbUsarDUMcomoIGDoExameAtual", "1"}},
         {{"chbUsarDUMcomoIGDoExameAtual", 0, 1}, {"chbUsarIGCorrigidaComoIGDoExameAtual", 1, 1}},
         {perguntaExame, pergunta}, {kSim, kNao}},
        {"desmarcar não pergunta nada",
         {{"rbObstIncluirDUM", "1"}, {"chbUsarDUMcomoIGDoExameAtual", "1"}, {"chbUsarDUMcomoIGDoExameAtual", "0"}},
         {{"chbUsarDUMcomoIGDoExameAtual", 0, 1}}, {pergunta}, {kSim}},
    });
    // clang-format on
}

// Two kinds of switching off must stay distinct. An incomplete abortion erases dependent findings,
// so boxes ticked earlier in the row end at {0, 0}, and undoing it enables them without restoring
// ticks, {0, 1}. Choosing "não citar" for the corpus luteum merely disables its boxes and keeps
// the ticks, {1, 0}. The two detachment boxes replace each other: ticking one clears the other,
// which stays enabled so the choice can be reversed. An undetectable heartbeat disables the rate
// and clears active movement, and an unidentified embryo in turn clears and disables the
// undetectable heartbeat box.
TEST_F(RegrasObstetricoTeste, PrimeiroTrimestre)
{
    // Handed to verificarInterlocks as its last argument so the rows can start from the
    // first-trimester subtype without repeating that action. It captures this because ajustar
    // belongs to the fixture.
    const auto primeiro = [this] { ajustar({{"cbUsObstetricoSubtipo", kPrimeiro}}); };
    // clang-format off
    verificarInterlocks({
        {"SG não citado apaga suas medidas", {{"chbUSObst1TrimCitar_o_SG", "0"}},
         {{"nudUSObst1TrimSG1", -1, 0}, {"cbUSObst1TrimSGLocal", -1, 0}, {"lblDMSG", -1, 0}, {"cbUSObst1TrimTrofoblasto", -1, 0}}},
        {"descolamento desmarca o sem descolamento", {{"chbUSObst1TrimSGComDescolamento", "1"}},
         {{"chbUSObst1TrimSGSemDescolamento", 0, 1}, {"nudUSObst1TrimDescolamento1", -1, 1}, {"Label4", -1, 1}}},
        {"e volta pelo sem descolamento", {{"chbUSObst1TrimSGComDescolamento", "1"}, {"chbUSObst1TrimSGSemDescolamento", "1"}},
         {{"chbUSObst1TrimSGComDescolamento", 0, 1}, {"nudUSObst1TrimDescolamento1", -1, 0}}},
        {"abortamento incompleto",
         {{"chbUSObst1TrimCitarTranslucencia", "1"}, {"chbUSObst1TrimMovimentacaoAtiva", "1"}, {"chbUSObst1TrimCitarCerebroNormal", "1"},
          {"cbObst1OssoNasal", "presente"}, {"chbUSObst1TrimAbortamentoIncompleto", "1"}},
         {{"chbUSObst1TrimCitar_o_SG", 0, 0}, {"chbUSObst1TrimSGSemDescolamento", 0, 0}, {"chbUSObst1TrimSGComDescolamento", 0, 0},
          {"chbUSObst1TrimMovimentacaoAtiva", 0, 0}, {"chbUSObst1TrimVesiculaVitelina", 0, 0}, {"chbUSObst1TrimCitarTranslucencia", 0, 0},
          {"chbUSObst1TrimCitarObservacaoDeTranslucencia", 0, 0}, {"chbUSObst1TrimColoFechado", 0, 0}, {"chbUSObst1TrimCitarCerebroNormal", 0, 0},
          {"chbConcluirMorfologiaNormal", 0, 0}, {"nudUSObst1TrimCCN", -1, 0}, {"nudUSObst1TrimBPM", -1, 0},
          {"chbIncluirDopplerObstetrico", 0, 0}, {"chbConcluirDesenvolvimentoNormal", 0, 0}, {"chbUSObst1TrimEmbriaoIndetectavel", 0, 0}}},
        {"desfeito, reabilita sem remarcar",
         {{"chbUSObst1TrimAbortamentoIncompleto", "1"}, {"chbUSObst1TrimAbortamentoIncompleto", "0"}},
         {{"chbUSObst1TrimCitar_o_SG", 0, 1}, {"chbUSObst1TrimColoFechado", 0, 1}, {"chbUSObst1TrimVesiculaVitelina", 0, 1},
          {"nudUSObst1TrimCCN", -1, 1}, {"chbIncluirDopplerObstetrico", 0, 1}, {"chbUSObst1TrimSGSemDescolamento", 0, 1}}},
        {"BCF indetectável", {{"chbUSObst1TrimMovimentacaoAtiva", "1"}, {"chbUSObst1TrimBCF_Indetectavel", "1"}},
         {{"nudUSObst1TrimBPM", -1, 0}, {"Label244", -1, 0}, {"chbUSObst1TrimMovimentacaoAtiva", 0, 0}}},
        {"embrião não identificado limpa o BCF indetectável", {{"chbUSObst1TrimBCF_Indetectavel", "1"}, {"chbUSObst1TrimEmbriaoIndetectavel", "1"}},
         {{"chbUSObst1TrimBCF_Indetectavel", 0, 0}, {"nudUSObst1TrimBPM", -1, 0}, {"cbObst1OssoNasal", -1, 0}}},
        {"útero sem medidas", {{"chbUSObst1TrimCitarMedidasUtero", "0"}}, {{"nudUSObst1TrimUtero1", -1, 0}, {"nudUSObst1TrimUtero3", -1, 0}}},
        {"nódulo miometrial", {{"chbUteroNoduloUnico", "1"}},
         {{"nudUteroNoduloUnico", -1, 1}, {"cbUteroNoduloUnico2", -1, 1}, {"Label37", -1, 1}, {"Label38", -1, 1}}},
        {"corpo lúteo citado com medidas",
         {{"cbUSObst1TrimCistoLuteo", "direito"}, {"chbUSObst1TrimCitarMedidasCorpoLuteo", "1"}},
         {{"chbUSObst1TrimCitarMedidasCorpoLuteo", 1, 1}, {"nudUSObst1TrimCorpoLuteo2", -1, 1}, {"chbUSObst1TrimCitarVolumeCorpoLuteo", 1, 1}}},
        {"não citar o corpo lúteo desliga sem desmarcar",
         {{"cbUSObst1TrimCistoLuteo", "direito"}, {"chbUSObst1TrimCitarMedidasCorpoLuteo", "1"}, {"cbUSObst1TrimCistoLuteo", "não citar"}},
         {{"chbUSObst1TrimCitarMedidasCorpoLuteo", 1, 0}, {"nudUSObst1TrimCorpoLuteo2", -1, 0}, {"chbUSObst1TrimCitarVolumeCorpoLuteo", 1, 0}}},
    }, primeiro);
    // clang-format on
}

// Sends real clicks and space key presses to the box, where the tables set their controls by name.
// The order of replies matters: kNao leaves the box unticked, so the next press is again an
// attempt to tick; kSim leaves it ticked, so the press after the inner loop unticks it. That
// brings the box back to its starting state before the keyboard pass.
TEST_F(RegrasObstetricoTeste, RiscoDeTrissomiaSoComConcordanciaPorMouseOuTecla)
{
    const char *const aviso = "ATENÇÃO: o Velmora não calcula automaticamente o risco fetal pela TN! O médico deve usar seu método de escolha "
                              "para o cálculo e preencher os valores no formulário.\n\nDe acordo?";
    // The risk box becomes available once nuchal translucency is cited; without this step it would
    // be disabled and would ignore both clicks and keys.
    ajustar({{"cbUsObstetricoSubtipo", kPrimeiro}, {"chbUSObst1TrimCitarTranslucencia", "1"}});
    // Fetched as QCheckBox because isChecked is needed below. The same pointer serves both passes,
    // since they act on one form.
    auto *risco = controle<QCheckBox>("chbUSObst1TrimCitarRiscoParaTrissomia");
    for (const bool mouse : {true, false}) {
        // Adds the input method to any failure message, as the same assertions run for mouse and
        // keyboard.
        SCOPED_TRACE(mouse ? "mouse" : "tecla");
        for (const int resposta : {kNao, kSim}) {
            // The reply is queued before the press because the question is raised while the press
            // is being handled.
            responder({resposta});
            if (mouse)
                QTest::mouseClick(risco, Qt::LeftButton);
            else
                QTest::keyClick(risco, Qt::Key_Space);
            // After kNao the tick made by the press itself must have been taken back.
            EXPECT_EQ(risco->isChecked(), resposta == kSim);
            // The numeric box follows the final state of the tick, so a refusal leaves it
            // disabled.
            EXPECT_EQ(controle("nudUSObst1TrimRiscoParaTrissomiaPelaTN")->isEnabled(), resposta == kSim);
            // ASSERT rather than EXPECT: calling last() on an empty list is invalid, so the test
            // has to stop here if no question was asked.
            ASSERT_FALSE(dialogos->perguntas().isEmpty());
            EXPECT_EQ(dialogos->perguntas().last().texto, QString::fromUtf8(aviso));
            EXPECT_EQ(dialogos->perguntas().last().titulo, QStringLiteral("Confirmação"));
        }
        // Unticking asks nothing.
        const auto perguntas = dialogos->perguntas().size();
        // The box is ticked at this point, because kSim was the last reply in the inner loop.
        if (mouse)
            QTest::mouseClick(risco, Qt::LeftButton);
        else
            QTest::keyClick(risco, Qt::Key_Space);
        EXPECT_FALSE(risco->isChecked());
        // Comparing with the count taken just before the press shows that unticking added no
        // question, however many were recorded earlier.
        EXPECT_EQ(dialogos->perguntas().size(), perguntas);
    }
}

// Dropping a measurement also drops what is computed from it: without CA, the weight and both
// ratios using CA become {0, 0}. The curve buttons differ, since CC disables its button while DBP
// and CA leave theirs enabled. Removing Doppler keeps the vessel ticks, {1, 0}, but clears the
// normal conclusion, {0, 0}. A pulsatility box needs both its own tick and Doppler included.
// Umbilical traces are exclusive: zero diastole after low diastole clears low, normal and the
// conclusion, all still enabled. Going back to a normal trace does not tick the conclusion again.
TEST_F(RegrasObstetricoTeste, GestacaoTardiaEDoppler)
{
    // clang-format off
    verificarInterlocks({
        {"DBP não citado", {{"chbObstCitarDBP", "0"}},
         {{"nudObstDBP", -1, 0}, {"Label221", -1, 0}, {"lblIGDBP", -1, 0}, {"chbObstIncluirDBPNaIG", 1, 0}, {"btCurvaDeDBP", -1, 1},
          {"chbObstCitarIC", 0, 0}, {"chbObstCitarRelacaoCFDBP", 0, 0}}},
        {"CC não citado leva o gráfico", {{"chbObstCitarCC", "0"}}, {{"btCurvaDeCC", -1, 0}, {"chbObstCitarRelacaoCCCA", 0, 0}}},
        {"CA não citado: peso e razões N/A", {{"chbObstCitarCA", "0"}},
         {{"chbObstCitarPeso", 0, 0}, {"nudObstPeso", -1, 0}, {"Label226", -1, 0}, {"chbObstCitarRelacaoCCCA", 0, 0},
          {"chbObstCitarRelacaoCFCA", 0, 0}, {"btCurvaDeCA", -1, 1}}},
        {"medida opcional citada", {{"cbUsObstetricoSubtipo", kMorfologico}, {"chbObstCitarCisternaMagna", "1"}},
         {{"nudObstCisternaMagna", -1, 1}, {"Label12", -1, 1}, {"nudObsPregaNucal", -1, 0}}},
        {"peso não citado", {{"chbObstCitarPeso", "0"}}, {{"btCurvaDePesoFetal", -1, 0}, {"chbInserirGraficoNoLaudo", 0, 0}}},
        {"espessura da placenta", {{"chbCitarEspessuraPlacentaria", "0"}}, {{"nudObstPlacentaEspessura", -1, 0}, {"Label230", -1, 0}}},
        {"ILA citado", {{"chbObstCitarILA", "1"}}, {{"nudObstILA", -1, 1}}},
        {"situação transversa", {{"cbObstApresentacao", "pélvica"}, {"cbObstSituacao", "transversa"}},
         {{"cbObstPoloCefalicoLado", -1, 1}, {"cbObstDorso", -1, 0}}},
        {"genitália externa desmarcada", {{"chbObstGenitaliaExternaNormal", "1"}, {"chbGenitaliaCitarSexo", "1"}, {"chbObstGenitaliaExternaNormal", "0"}},
         {{"chbGenitaliaCitarSexo", 0, 0}, {"cbGenitaliaSexo", -1, 0}}},
        {"genitália de volta, sexo ainda não", {{"chbObstGenitaliaExternaNormal", "1"}},
         {{"chbGenitaliaCitarSexo", 0, 1}, {"cbGenitaliaSexo", -1, 0}}},
        {"Doppler no 1º trimestre sem cerebral média", {{"cbUsObstetricoSubtipo", kPrimeiro}, {"chbIncluirDopplerObstetrico", "1"}},
         {{"chbArtUterinaD", 1, 1}, {"cbSDArtUmbilicais", -1, 1}, {"chbDuctoVenoso", 1, 1}, {"chbArtCerebrMedia", -1, 0},
          {"cbSDArtCerebrMedia", -1, 0}, {"chbCitarIPArtCerebralMedia", 0, 0}, {"Label317", -1, 0}, {"chbConcluirDopplerObstetricoComoNormal", 0, 1}}},
        {"Doppler tardio inteiro", {{"cbUsObstetricoSubtipo", kConvencional}, {"chbIncluirDopplerObstetrico", "1"}},
         {{"chbArtCerebrMedia", 1, 1}, {"nudRIArtCerebrMedia", -1, 1}, {"chbDuctoVenoso", 0, 1}}},
        {"sem Doppler tudo desligado, marcas mantidas",
         {{"chbIncluirDopplerObstetrico", "1"}, {"chbConcluirDopplerObstetricoComoNormal", "1"}, {"chbIncluirDopplerObstetrico", "0"}},
         {{"chbConcluirDopplerObstetricoComoNormal", 0, 0}, {"chbArtUterinaD", 1, 0}, {"chbArtUmbilicaisNormais", 1, 0}, {"Label59", -1, 0}}},
        {"I.P. marcado sem Doppler fica desligado", {{"chbCitarIPArtUterinaD", "1"}}, {{"nudIPArtUterinaD", -1, 0}}},
        {"e ligado com Doppler", {{"chbCitarIPArtUterinaD", "1"}, {"chbIncluirDopplerObstetrico", "1"}}, {{"nudIPArtUterinaD", -1, 1}}},
        {"diástole zero",
         {{"chbIncluirDopplerObstetrico", "1"}, {"chbConcluirDopplerObstetricoComoNormal", "1"}, {"chbDiastBaixaArtUmbilicais", "1"},
          {"chbDiastZeroArtUmbilicais", "1"}},
         {{"chbArtUmbilicaisNormais", 0, 1}, {"chbDiastBaixaArtUmbilicais", 0, 1}, {"chbDiastReversaArtUmbilicais", 0, 1},
          {"chbConcluirDopplerObstetricoComoNormal", 0, 1}}},
        {"traçado normal depois não remarca a conclusão",
         {{"chbIncluirDopplerObstetrico", "1"}, {"chbConcluirDopplerObstetricoComoNormal", "1"}, {"chbDiastZeroArtUmbilicais", "1"},
          {"chbArtUmbilicaisNormais", "1"}},
         {{"chbDiastZeroArtUmbilicais", 0, 1}, {"chbConcluirDopplerObstetricoComoNormal", 0, 1}}},
        {"onda A reversa", {{"chbIncluirDopplerObstetrico", "1"}, {"chbDuctoVenosoOndaAReversa", "1"}},
         {{"chbDuctoVenosoTracadoNormal", 0, 1}, {"chbDuctoVenosoOndaAZero", 0, 1}}},
        {"diástole alta", {{"chbIncluirDopplerObstetrico", "1"}, {"chbArtCerebrMediaDiastoleAlta", "1"}}, {{"chbArtCerebrMediaNormal", 0, 1}}},
    });
    // clang-format on
}

// Checks texts rather than ticks: citing CA again must bring back computed values, not just enable
// controls. No measurement is set here, so the expected numbers come from the values the form
// starts with, and changing those means updating 1,14, 22,22 and 697,0.
TEST_F(RegrasObstetricoTeste, CitarDeNovoRecalculaRazoesEPeso)
{
    // Going through N/A first matters: it proves that the figures checked later were calculated
    // again and are not left over from the form's opening.
    ajustar({{"chbObstCitarCA", "0"}});
    EXPECT_EQ(controle<QLabel>("lblRelacaoCCCA")->text(), QStringLiteral("N/A"));
    // The weight is a numeric box that can also show N/A, so it is compared as text, with a
    // decimal comma in the later check.
    EXPECT_EQ(controle<TCampoNumerico>("nudObstPeso")->Text(), QStringLiteral("N/A"));
    ajustar({{"chbObstCitarCA", "1"}});
    EXPECT_EQ(controle<QLabel>("lblRelacaoCCCA")->text(), QStringLiteral("1,14"));
    EXPECT_EQ(controle<QLabel>("lblRelacaoCFCA")->text(), QStringLiteral("22,22"));
    EXPECT_EQ(controle<TCampoNumerico>("nudObstPeso")->Text(), QStringLiteral("697,0"));
    // The box is enabled although its citation box is unticked, so recalculating the weight does
    // not amount to citing it.
    EXPECT_TRUE(controle("nudObstPeso")->isEnabled());
    // The weight box stays as the rule left it: the physician ticks it again.
    EXPECT_FALSE(controle<QCheckBox>("chbObstCitarPeso")->isChecked());
}
