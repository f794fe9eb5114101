// The upper-limb Doppler report through the exam test kit: a normal venous study, a venous study
// with deep thrombosis, thrombophlebitis and a fistula, and an arterial study with a stenosis and an
// occlusion, each typed out whole; then the fistula checks that stop the report and tables of the
// thoracic outlet, arterial lists, calibres and conclusion items.

#include "DopplerMMSS/ConfigDopplerMMSS_Secao.h"
#include "DopplerMMSS/Form_DopplerMMSS.h"
#include "KitDeExame.h"

namespace {

// Stands alone as the conclusion when nothing abnormal is reported. Rows with findings also list
// it as forbidden text, so it must not appear beside an abnormal item.
const QString kNormal = QStringLiteral("Exame sem anormalidades detectáveis pelo método.");
// Opens the bilateral venous report whether or not there are findings, because it lists the veins
// examined. The thrombosis study therefore starts with the same sentence as the normal one.
const QString kVenosoBilateral =
    QStringLiteral("Veias subclávias, axilares, braquiais, radiais, ulnares, cefálica e basílica com trajetos habituais bilateralmente.");
// Belongs to a study without deep thrombi. Once a thrombus is marked, its place is taken by the
// list of affected veins and the sentence about the remaining deep veins.
const QString kCompressiveis = QStringLiteral(
    "As veias profundas avaliadas conservam compressibilidade normal e apresentam fluxo de padrão monofásico ao estudo com Doppler, variável com a "
    "respiração.");
// The superficial counterpart: with a thrombophlebitis marked it gives way to the affected
// segments and the sentence about the other superficial veins.
const QString kSemTromboflebite = QStringLiteral("Não foram caracterizados sinais de tromboflebite no sistema venoso superficial.");
// Follows the arterial findings while at least one examined artery has none.
const QString kDemaisArterias =
    QStringLiteral("As demais artérias analisadas apresentam fluxo de padrão trifásico habitual e com velocidades preservadas.");

// The kit's plain report with this exam's title words: "\par" before the title, " \par\pard" after it.
QString laudo(const QString &titulo, const QStringList &corpo, const QStringList &conclusao)
{
    // The arguments are the title, the body paragraphs in order and the conclusion items in order.
    // The shared skeleton is built first and then adjusted, so a change to the kit's layout
    // reaches these expectations too.
    QString r = laudoSemDecoracao(titulo, corpo, conclusao);
    // A space straight after an RTF control word only ends that word and is not printed. Both
    // spellings look the same on the page, but the reports are compared as raw text, so the space
    // has to be in the right place.
    r.replace(QStringLiteral("\\qc\\par \\cf1 "), QStringLiteral("\\qc\\par\\cf1 "));
    // The same adjustment in the other direction, after the title. If the kit's text no longer
    // holds this pattern, replace changes nothing and the mismatch shows up in the comparison of
    // the whole report.
    r.replace(QStringLiteral("\\cf0\\par\\pard\\pard"), QStringLiteral("\\cf0 \\par\\pard\\pard"));
    return r;
}

} // namespace

// Adds nothing to the kit; it names the suite and serves as the base of the fragment tests further
// down.
class LaudoDopplerMMSSTeste : public KitDeExame<TFormDopplerMMSS>
{
};

// The empty list of settings means the form as created: venous, both limbs. The thoracic outlet,
// the calibres and the fistula do not appear in the body, since nothing about them is selected.
TEST_F(LaudoDopplerMMSSTeste, EstudoVenosoNormal)
{
    // clang-format off
    verificarLaudos({
        {"venoso bilateral, normal", {},
         laudo(QStringLiteral(" Doppler Colorido Venoso dos Membros Superiores"), {kVenosoBilateral, kCompressiveis, kSemTromboflebite}, {kNormal})},
    });
    // clang-format on
}

// Fixes the order of the body: veins examined, fistula with its measures, thoracic outlet, deep
// veins, superficial veins, calibres. Place and side merge, so "no punho" with "à esquerda"
// becomes "no punho esquerdo". The fistula's calibre is ticked but not typed and comes out as its
// default, 5,0 mm, while the flow shows the typed 650. The conclusion takes the fistula, the
// thrombosis and the thrombophlebitis; the negative outlet manoeuvres and the measured vein stay
// in the body.
TEST_F(LaudoDopplerMMSSTeste, TromboseTromboflebiteEFistula)
{
    // clang-format off
    verificarLaudos({
        {"venoso bilateral com FAV, trombos à direita e tromboflebite à esquerda",
         {{"chbFAVH", "1"}, {"cbTipoDeFAV", "autóloga radiocefálica"}, {"cbLadoDaFAV", "à esquerda"}, {"chbCalibreFAV", "1"}, {"chbFluxoFAV", "1"},
          {"nudFluxoFAV", "650"}, {"rbSindDesfiladeiroAusenteD", "1"}, {"rbSindDesfiladeiroAusenteE", "1"}, {"chbTromboAxilarD", "1"},
          {"chbTromboRadiaisD", "1"}, {"chbTromboflebiteCefalicaTercoMedE", "1"}, {"chbCitarCalibreBasilicaTercoSupBracoE", "1"},
          {"nudCalibreBasilicaTercoSupBracoE", "4,2"}},
         laudo(
             QStringLiteral(" Doppler Colorido Venoso dos Membros Superiores"),
             {kVenosoBilateral,
              QStringLiteral("Presença de fístula arteriovenosa autóloga radiocefálica no punho esquerdo, com calibre de 5,0 mm.\\par - Fluxo mensurado: "
                             "650 ml/min"),
              QStringLiteral("As manobras para pesquisa de síndrome do desfiladeiro torácico não demonstram sinais de compressão venosa patológica "
                             "bilateralmente."),
              QStringLiteral("Presença de material não compressível intraluminal visível na veia axilar e nas veias radiais à direita."),
              QStringLiteral("As demais veias do sistema profundo encontram-se pérvias e compressíveis."),
              QStringLiteral("Presença de material hipoecogênico não compressível intraluminal no terço médio da veia cefálica à esquerda."),
              QStringLiteral("As demais veias do sistema venoso superficial encontram-se pérvias."),
              QStringLiteral("O calibre da veia basílica esquerda mede:\\par \\par - terço superior do braço: 4,2 mm")},
             {QStringLiteral("Fístula autóloga radiocefálica no punho esquerdo."), QStringLiteral("Trombose venosa profunda à direita."),
              QStringLiteral("Tromboflebite à esquerda.")})},
    });
    // clang-format on
}

// With one limb the title carries the side and the body names arteries in the singular without it.
// Two of the five arteries have findings, so the sentence about the remaining ones is still due.
// Stenosis comes before occlusion, in the findings and in the conclusion alike.
TEST_F(LaudoDopplerMMSSTeste, EstenoseEOclusaoArterialDeUmMembro)
{
    // clang-format off
    verificarLaudos({
        {"arterial do membro direito",
         {{"cbSubtipoDeExame", "Doppler arterial"}, {"rbDopplerMSD", "1"}, {"chbDopplerArterialEstenoseSubclaviaD", "1"},
          {"chbDopplerArterialOclusaoRadialD", "1"}},
         laudo(
             QStringLiteral(" Doppler Colorido Arterial do Membro Superior Direito"),
             {QStringLiteral("Realizada avaliação das artérias subclávia, axilar, braquial, radial e ulnar."),
              QStringLiteral("Presença de placas ateromatosas determinando estreitamento segmentar com elevação significativa da velocidade sistólica "
                             "na artéria subclávia."),
              QStringLiteral("Não foi possível caracterizar fluxo ao Doppler na artéria radial."), kDemaisArterias},
             {QStringLiteral("Sinais sugestivos de estenose superior a 50% na artéria subclávia."), QStringLiteral("Oclusão/suboclusão da artéria radial.")})},
    });
    // clang-format on
}

// The fistula checks are the report's only stops: each shows its message, hands nothing to the
// editor (the report already there stays), keeps the form as it was and resets nothing, even with
// the automatic reset on.
TEST_F(LaudoDopplerMMSSTeste, ChecagensDaFistulaParamSemEntregarNada)
{
    // The shared ending of the messages. The line breaks are line feed followed by carriage
    // return, and the comparison is exact, so their order counts.
    const QString fim = QStringLiteral("\n\r\n\rEstas opções são incompatíveis. Favor alterar suas seleções.");
    // Builds the message for a type that does not go with a place, quoting both as they read in
    // the combos. It holds a reference to the ending above, which lives until the end of the test.
    const auto tipoELocal = [&fim](const char *tipo, const char *local) {
        return QStringLiteral("Você assinalou \"FAV ") + QString::fromUtf8(tipo) + QStringLiteral("\" e \"") + QString::fromUtf8(local)
            + QStringLiteral("\".") + fim;
    };
    // One combination that stops the report: its name for the trace, the settings in order and the
    // single message expected.
    struct Caso {
        const char *nome;
        std::vector<Ajuste> ajustes;
        QString mensagem;
    };
    // clang-format off
    const std::vector<Caso> casos = {
        {"FAV à direita num exame do membro esquerdo", {{"rbDopplerMSE", "1"}, {"chbFAVH", "1"}, {"cbLadoDaFAV", "à direita"}},
         QStringLiteral("Você assinalou \"FAV à direita\" mas o exame é do membro superior esquerdo.") + fim},
        {"FAV à esquerda num exame do membro direito", {{"rbDopplerMSD", "1"}, {"chbFAVH", "1"}, {"cbLadoDaFAV", "à esquerda"}},
         QStringLiteral("Você assinalou \"FAV à esquerda\" mas o exame é do membro superior direito.") + fim},
        // The side comes first: a left exam with a right fistula and a bad type is told about the side.
        {"lado antes do tipo", {{"rbDopplerMSE", "1"}, {"chbFAVH", "1"}, {"cbLadoDaFAV", "à direita"}, {"cbTipoDeFAV", "autóloga radiocefálica"},
                                {"cbLocalDaFAV", "no braço"}},
         QStringLiteral("Você assinalou \"FAV à direita\" mas o exame é do membro superior esquerdo.") + fim},
        {"radiocefálica no braço", {{"chbFAVH", "1"}, {"cbTipoDeFAV", "autóloga radiocefálica"}, {"cbLocalDaFAV", "no braço"}},
         tipoELocal("autóloga radiocefálica", "no braço")},
        {"basílico-ulnar no braço", {{"chbFAVH", "1"}, {"cbTipoDeFAV", "autóloga basílico-ulnar"}, {"cbLocalDaFAV", "no braço"}},
         tipoELocal("autóloga basílico-ulnar", "no braço")},
        {"braquiocefálica no punho, exame só venoso", {{"chbFAVH", "1"}, {"cbTipoDeFAV", "autóloga braquiocefálica"}, {"cbLocalDaFAV", "no punho"}},
         tipoELocal("autóloga braquiocefálica", "no punho")},
        {"transposição braquiobasílica no punho, arterial",
         {{"cbSubtipoDeExame", "Doppler arterial"}, {"chbFAVH", "1"}, {"cbTipoDeFAV", "autóloga com transposição braquiobasílica"},
          {"cbLocalDaFAV", "no punho"}},
         tipoELocal("autóloga com transposição braquiobasílica", "no punho")},
    };
    // clang-format on
    definirGerais({{Configuracoes::Chave::ConfigReiniciarFormulario, QStringLiteral("auto")}});
    // A valid report is delivered first, so that there is something in the editor for the stopped
    // ones to leave alone. It comes from the form with its initial settings.
    const QString anterior = gerar();
    // An empty report here would make the later comparisons meaningless, so the test ends at once.
    ASSERT_FALSE(anterior.isEmpty());
    // Exactly one delivery has been recorded so far, under this exam's code. It is the starting
    // count for the loop.
    EXPECT_EQ(saida.codigosEntregues, QStringList{QStringLiteral("DMMSS")});
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A stopped report leaves its settings on the form, so each case starts with a reset;
        // otherwise the side or type of the previous case could decide the message.
        form->btnReiniciar->click();
        ajustar(c.ajustes);
        // Taken after the settings and before the attempt, so a difference can only come from the
        // attempt itself.
        const Fotografia antes = fotografarComoEsta();
        // Forgets earlier messages, so the check below sees exactly one, from this case.
        dialogos->limpar();
        // Qt treats a null and an empty string as equal, so this accepts either as "no report".
        EXPECT_EQ(gerar(), QString());
        EXPECT_EQ(dialogos->textos(), QStringList{c.mensagem});
        // The list still holds the first report alone: nothing was added, not even an empty
        // delivery, and the earlier text was not replaced.
        EXPECT_EQ(saida.laudosEntregues, QStringList{anterior});
        // The automatic reset is on, so an empty list of differences shows that a stopped report
        // does not trigger it.
        EXPECT_EQ(diferencas(antes, fotografarComoEsta()), QStringList());
    }
    // A fistula whose checks hold is a report; without "presença de fístula" nothing is checked.
    form->btnReiniciar->click();
    // The same type was refused at the wrist in the table; only the place changes here, which ties
    // the refusal to the pair and not to the type.
    ajustar({{"chbFAVH", "1"}, {"cbTipoDeFAV", "autóloga braquiocefálica"}, {"cbLocalDaFAV", "no braço"}});
    // No side was chosen, so the default applies: the right, merged into "no braço direito".
    EXPECT_TRUE(gerar().contains(QStringLiteral("Presença de fístula arteriovenosa autóloga braquiocefálica no braço direito.")));
    form->btnReiniciar->click();
    // The refused pair is chosen while the combos are enabled and the fistula is unticked last, so
    // the report goes through with the choices already made but the fistula out of it.
    ajustar({{"chbFAVH", "1"}, {"cbTipoDeFAV", "autóloga radiocefálica"}, {"cbLocalDaFAV", "no braço"}, {"chbFAVH", "0"}});
    EXPECT_FALSE(gerar().isEmpty());
}

namespace {

// Word for word the same as kDemaisArterias, so a change of wording must be made in both. Here it
// is also used as forbidden text, when no artery is left over.
const QString kDemaisArteriasNoLaudo =
    QStringLiteral("As demais artérias analisadas apresentam fluxo de padrão trifásico habitual e com velocidades preservadas.");
// The singular opening, for a single stenosis. It stops before the artery so that a row can add
// the place, as in " na artéria radial.".
const QString kEstenoseUnica =
    QStringLiteral("Presença de placas ateromatosas determinando estreitamento segmentar com elevação significativa da velocidade sistólica");
// The plural opening. The number is taken over both limbs: one stenosis on the right and two on
// the left share this one sentence.
const QString kEstenoses =
    QStringLiteral("Presença de placas ateromatosas determinando estreitamentos segmentares com elevação significativa da velocidade sistólica");
// Deep veins only. The vein list and the side come after it, and the side is left out in a
// one-limb exam.
const QString kTrombose = QStringLiteral("Presença de material não compressível intraluminal visível");
// The superficial wording, which adds "hipoecogênico"; the segments and the vein follow it.
const QString kFlebite = QStringLiteral("Presença de material hipoecogênico não compressível intraluminal");
// Ends at the artery, so a row can append one side, both sides or nothing.
const QString kCompressaoArterialSubclavia = QStringLiteral(
    "As manobras para pesquisa de síndrome do desfiladeiro torácico demonstram sinais de compressão patológica com redução de calibre e elevação "
    "acentuada da velocidade de pico sistólico da artéria subclávia");
// The negative wording of a purely arterial exam. The venous exam says "compressão venosa
// patológica" and the combined one "compressão patológica arterial ou venosa", so this text fits
// neither of them.
const QString kSemCompressaoArterial =
    QStringLiteral("As manobras para pesquisa de síndrome do desfiladeiro torácico não demonstram sinais de compressão arterial patológica");

} // namespace

// Separates the rows that look for fragments from the reports typed out in full, where one wording
// change would touch many expectations.
class TrechosDoLaudoMMSS : public LaudoDopplerMMSSTeste
{
};

// A row gives the settings, the fragments that must appear and, where present, those that must
// not. The side agrees with the place: "punho esquerdo" but "fossa cubital esquerda". In a
// one-limb exam the side goes from the cubital fossa yet stays with the wrist. For the thoracic
// outlet the limb with compression is written first, whichever it is: right absent and left
// compressed gives the left sentence, then the right one. A limb set to "não citar" is not
// mentioned, and equal choices on both limbs merge into one sentence.
TEST_F(TrechosDoLaudoMMSS, FistulaEDesfiladeiro)
{
    // clang-format off
    verificarTrechos({
        {"FAV à esquerda no punho, bilateral: lado no masculino",
         {{"chbFAVH", "1"}, {"cbLadoDaFAV", "à esquerda"}},
         {QStringLiteral("\\par\\par Presença de fístula arteriovenosa autóloga no punho esquerdo.\\par"),
          QStringLiteral("CONCLUSÃO:\\cf0\\cf2\\b0 \\par\\par Fístula autóloga no punho esquerdo. \\cf0")},
         {kNormal}},
        {"FAV à esquerda na fossa cubital: lado no feminino",
         {{"chbFAVH", "1"}, {"cbLadoDaFAV", "à esquerda"}, {"cbLocalDaFAV", "na fossa cubital"}},
         {QStringLiteral("Presença de fístula arteriovenosa autóloga na fossa cubital esquerda.\\par"),
          QStringLiteral("Fístula autóloga na fossa cubital esquerda.")}},
        {"FAV com prótese e todas as medidas",
         {{"chbFAVH", "1"}, {"cbTipoDeFAV", "com prótese reta"}, {"cbLocalDaFAV", "no antebraço"}, {"chbCalibreFAV", "1"}, {"nudCalibreFAV", "7"},
          {"chbFluxoFAV", "1"}, {"chbVelocidadeNaFAV", "1"}, {"nudVelocidadeNaFAV", "320"}, {"chbVelocidadeNaArteria", "1"},
          {"chbVelocidadeNaVeia", "1"}, {"nudVelocidadeNaVeia", "80"}},
         {QStringLiteral("Presença de fístula arteriovenosa com prótese reta no antebraço direito, com calibre de 7,0 mm.\\par - Fluxo mensurado: "
                         "500 ml/min\\par - Velocidade máxima na prótese: 320 cm/s\\par - Velocidade máxima na artéria aferente: 100 cm/s\\par - "
                         "Velocidade máxima na veia eferente: 80 cm/s\\par")}},
        {"FAV num exame do membro direito na fossa cubital: o lado sai do achado e da conclusão",
         {{"rbDopplerMSD", "1"}, {"chbFAVH", "1"}, {"cbLocalDaFAV", "na fossa cubital"}},
         {QStringLiteral("Presença de fístula arteriovenosa autóloga na fossa cubital.\\par"), QStringLiteral("Fístula autóloga na fossa cubital.")},
         {QStringLiteral("cubital direita")}},
        {"FAV num exame do membro direito no punho: \"direito\" fica",
         {{"rbDopplerMSD", "1"}, {"chbFAVH", "1"}},
         {QStringLiteral("Fístula autóloga no punho direito.")}},
        {"desfiladeiro: direito ausente, esquerdo com compressão arterial: o esquerdo primeiro",
         {{"cbSubtipoDeExame", "Doppler arterial"}, {"rbSindDesfiladeiroAusenteD", "1"}, {"rbSindDesfiladeiroArtSubclaviaE", "1"}},
         {kCompressaoArterialSubclavia + QStringLiteral(" à esquerda.\\par\\par ") + kSemCompressaoArterial + QStringLiteral(" à direita.\\par"),
          QStringLiteral("Sinais de síndrome do desfiladeiro torácico à esquerda.")}},
        {"desfiladeiro: as escolhas trocadas de lado: o direito primeiro",
         {{"cbSubtipoDeExame", "Doppler arterial"}, {"rbSindDesfiladeiroArtSubclaviaD", "1"}, {"rbSindDesfiladeiroAusenteE", "1"}},
         {kCompressaoArterialSubclavia + QStringLiteral(" à direita.\\par\\par ") + kSemCompressaoArterial + QStringLiteral(" à esquerda.\\par"),
          QStringLiteral("Sinais de síndrome do desfiladeiro torácico à direita.")}},
        {"desfiladeiro: compressão à direita, não citar à esquerda",
         {{"cbSubtipoDeExame", "Doppler arterial e venoso"}, {"rbSindDesfiladeiroVenSubclaviaD", "1"}},
         {QStringLiteral("com alteração significativa de fluxo da veia subclávia à direita.\\par"),
          QStringLiteral("Sinais de síndrome do desfiladeiro torácico à direita.")},
         {QStringLiteral("à esquerda")}},
        {"desfiladeiro: compressão nos dois lados",
         {{"cbSubtipoDeExame", "Doppler arterial"}, {"rbSindDesfiladeiroArtSubclaviaD", "1"}, {"rbSindDesfiladeiroArtSubclaviaE", "1"}},
         {kCompressaoArterialSubclavia + QStringLiteral(" bilateralmente.\\par"), QStringLiteral("Sinais de síndrome do desfiladeiro torácico bilateral.")}},
        {"desfiladeiro ausente nos dois lados, sem outro achado: conclusão normal",
         {{"cbSubtipoDeExame", "Doppler arterial e venoso"}, {"rbSindDesfiladeiroAusenteD", "1"}, {"rbSindDesfiladeiroAusenteE", "1"}},
         {QStringLiteral("não demonstram sinais de compressão patológica arterial ou venosa bilateralmente.\\par"),
          QStringLiteral("\\b0 \\par\\par ") + kNormal},
         {QStringLiteral("Sinais de síndrome")}},
        {"desfiladeiro: não citar nos dois lados", {{"cbSubtipoDeExame", "Doppler arterial"}}, {kNormal}, {QStringLiteral("desfiladeiro")}},
        {"exame do membro direito: só a escolha do direito",
         {{"rbDopplerMSD", "1"}, {"rbSindDesfiladeiroVenSubclaviaAxilarD", "1"}},
         {QStringLiteral("\\par\\par As manobras para pesquisa de síndrome do desfiladeiro torácico demonstram sinais de compressão patológica com "
                         "alteração significativa de fluxo da veia subclávia e da veia axilar.\\par"),
          QStringLiteral("Sinais de síndrome do desfiladeiro torácico.")}},
    });
    // clang-format on
}

// The remaining arteries are judged against those examined: five findings out of five drop the
// sentence, five out of ten keep it. In a bilateral exam one occluded artery takes the side as an
// adjective in the conclusion, "artéria ulnar esquerda", while two share "à esquerda" at the end.
// The thirds of a superficial vein are grouped: three become "em toda a extensão", two "nos
// terços", one "no terço". The first row marks arterial findings and then goes venous, so the
// subtype alone keeps them out of the report.
TEST_F(TrechosDoLaudoMMSS, ArteriasEVeias)
{
    // clang-format off
    const std::vector<Ajuste> cincoDireitas = {{"chbDopplerArterialEstenoseSubclaviaD", "1"}, {"chbDopplerArterialEstenoseAxilarD", "1"},
                                               {"chbDopplerArterialEstenoseBraquialD", "1"}, {"chbDopplerArterialPosEstenoseRadialD", "1"},
                                               {"chbDopplerArterialOclusaoUlnarD", "1"}};
    // clang-format on
    std::vector<Ajuste> cincoNoDireito = {{"cbSubtipoDeExame", "Doppler arterial"}, {"rbDopplerMSD", "1"}};
    // The findings are appended after the choice of side, and that order is needed: selecting a
    // limb clears the findings, so the reverse would leave none to report.
    cincoNoDireito.insert(cincoNoDireito.end(), cincoDireitas.begin(), cincoDireitas.end());
    // No side is set here, because a new form is already bilateral. The five findings are the
    // same; only the number of arteries examined doubles, from five to ten.
    std::vector<Ajuste> cincoNoBilateral = {{"cbSubtipoDeExame", "Doppler arterial"}};
    // With both limbs examined the three stenoses share one "à direita" at the end of the list,
    // where the one-limb row has no side at all.
    cincoNoBilateral.insert(cincoNoBilateral.end(), cincoDireitas.begin(), cincoDireitas.end());
    // clang-format off
    verificarTrechos({
        {"exame venoso com artérias marcadas: nada arterial",
         {{"cbSubtipoDeExame", "Doppler arterial"}, {"chbDopplerArterialEstenoseRadialD", "1"}, {"chbAteromatoseDifusaD", "1"},
          {"cbSubtipoDeExame", "Doppler venoso"}},
         {kNormal},
         {QStringLiteral("artéria"), QStringLiteral("ateromatose")}},
        {"uma estenose da radial direita num exame do membro direito",
         {{"cbSubtipoDeExame", "Doppler arterial"}, {"rbDopplerMSD", "1"}, {"chbDopplerArterialEstenoseRadialD", "1"}},
         {kEstenoseUnica + QStringLiteral(" na artéria radial.\\par\\par ") + kDemaisArteriasNoLaudo,
          QStringLiteral("Sinais sugestivos de estenose superior a 50% na artéria radial.")}},
        {"as cinco artérias do membro direito com achado, exame do direito: sem \"demais artérias\"", cincoNoDireito,
         {kEstenoses + QStringLiteral(" na artéria subclávia, na artéria axilar e na artéria braquial."),
          QStringLiteral("Sinais sugestivos de estenose superior a 50% na artéria subclávia, na artéria axilar e na artéria braquial."),
          QStringLiteral("Sinais de hipofluxo pós-estenótico na artéria radial."), QStringLiteral("Oclusão/suboclusão da artéria ulnar.")},
         {kDemaisArteriasNoLaudo}},
        {"as mesmas cinco num exame bilateral: 5 de 10, \"demais artérias\"", cincoNoBilateral,
         {kDemaisArteriasNoLaudo, QStringLiteral("Oclusão/suboclusão da artéria ulnar direita."),
          QStringLiteral("Sinais sugestivos de estenose superior a 50% na artéria subclávia, na artéria axilar e na artéria braquial à direita.")}},
        {"ateromatose difusa sozinha",
         {{"cbSubtipoDeExame", "Doppler arterial"}, {"chbAteromatoseDifusaE", "1"}},
         {QStringLiteral("Placas ateromatosas calcificadas distribuídas por todos os segmentos avaliados.\\par\\par Todas as artérias analisadas "
                         "apresentam fluxo de padrão trifásico habitual e com velocidades preservadas."),
          QStringLiteral("\\par\\par Sinais de ateromatose.")},
         {QStringLiteral("sem placas ateromatosas"), kNormal}},
        {"estenoses nos dois membros",
         {{"cbSubtipoDeExame", "Doppler arterial"}, {"chbDopplerArterialEstenoseSubclaviaD", "1"}, {"chbDopplerArterialEstenoseAxilarE", "1"},
          {"chbDopplerArterialEstenoseRadialE", "1"}},
         {kEstenoses + QStringLiteral(" na artéria subclávia à direita, e na artéria axilar e na artéria radial à esquerda.\\par\\par ")
              + kDemaisArteriasNoLaudo,
          QStringLiteral("Sinais de estenose superior a 50% bilateralmente (artéria subclávia à direita e artéria axilar e artéria radial à "
                         "esquerda).")}},
        {"uma ulnar esquerda sem fluxo num exame bilateral",
         {{"cbSubtipoDeExame", "Doppler arterial e venoso"}, {"chbDopplerArterialOclusaoUlnarE", "1"}},
         {QStringLiteral("Não foi possível caracterizar fluxo ao Doppler na artéria ulnar à esquerda."),
          QStringLiteral("Oclusão/suboclusão da artéria ulnar esquerda.")}},
        {"duas artérias sem fluxo no membro esquerdo, bilateral",
         {{"cbSubtipoDeExame", "Doppler arterial"}, {"chbDopplerArterialOclusaoBraquialE", "1"}, {"chbDopplerArterialOclusaoRadialE", "1"}},
         {QStringLiteral("Oclusão/suboclusão da artéria braquial e da artéria radial à esquerda.")}},
        {"pós-estenótico nos dois membros",
         {{"cbSubtipoDeExame", "Doppler arterial"}, {"chbDopplerArterialPosEstenoseRadialD", "1"}, {"chbDopplerArterialPosEstenoseUlnarE", "1"}},
         {QStringLiteral("(padrão pós-estenótico) na artéria radial à direita, e na artéria ulnar à esquerda."),
          QStringLiteral("Sinais de hipofluxo pós-estenótico bilateral (artéria radial à direita e artéria ulnar à esquerda).")}},
        {"trombo da axilar esquerda sozinho, bilateral: sem \", e\"",
         {{"chbTromboAxilarE", "1"}},
         {kTrombose + QStringLiteral(" na veia axilar à esquerda.\\par\\par As demais veias do sistema profundo encontram-se pérvias e compressíveis."),
          QStringLiteral("Trombose venosa profunda à esquerda.")}},
        {"trombos dos dois membros",
         {{"chbTromboSubclaviaD", "1"}, {"chbTromboAxilarD", "1"}, {"chbTromboRadiaisD", "1"}, {"chbTromboUlnaresE", "1"}},
         {kTrombose + QStringLiteral(" na veia subclávia, na veia axilar e nas veias radiais à direita, e nas veias ulnares à esquerda."),
          QStringLiteral("Trombose venosa profunda bilateral.")}},
        {"trombo da axilar direita num exame do membro direito: o lado sai",
         {{"rbDopplerMSD", "1"}, {"chbTromboAxilarD", "1"}},
         {kTrombose + QStringLiteral(" na veia axilar.\\par"), QStringLiteral("Trombose venosa profunda.")},
         {QStringLiteral("direita")}},
        {"tromboflebite: basílica superior e média e cefálica inferior à direita",
         {{"chbTromboflebiteBasilicaTercoSupD", "1"}, {"chbTromboflebiteBasilicaTercoMedD", "1"}, {"chbTromboflebiteCefalicaTercoInfD", "1"}},
         {kFlebite + QStringLiteral(" nos terços superior e médio da veia basílica e no terço inferior da veia cefálica à direita.\\par\\par As demais "
                                    "veias do sistema venoso superficial encontram-se pérvias."),
          QStringLiteral("Tromboflebite à direita.")}},
        {"tromboflebite nos dois membros",
         {{"chbTromboflebiteCefalicaTercoSupD", "1"}, {"chbTromboflebiteCefalicaTercoMedD", "1"}, {"chbTromboflebiteCefalicaTercoInfD", "1"},
          {"chbTromboflebiteBasilicaTercoSupE", "1"}, {"chbTromboflebiteBasilicaTercoInfE", "1"}},
         {kFlebite + QStringLiteral(" em toda a extensão da veia cefálica à direita, e nos terços superior e inferior da veia basílica à esquerda."),
          QStringLiteral("Tromboflebite bilateral.")}},
        {"exame do membro esquerdo: calibres do direito limpos pela troca de lado",
         {{"chbCitarCalibreBasilicaTercoSupBracoD", "1"}, {"rbDopplerMSE", "1"}, {"chbCitarCalibreCefalicaTercoInfAnteBracoE", "1"},
          {"nudCalibreCefalicaTercoInfAnteBracoE", "12"}},
         {QStringLiteral("O calibre da veia cefálica mede:\\par \\par - terço inferior do antebraço: 12,0 mm")},
         {QStringLiteral("veia basílica mede")}},
    });
    // clang-format on
}

// Two settings reach the text by different ways: a phrase from the phrase table and values from
// this exam's settings section. The first table also fixes the order: introduction, then the
// sentence on the arteries examined. The venous row shows that the introduction depends on the
// subtype.
TEST_F(TrechosDoLaudoMMSS, AberturaTituloEConclusaoPelasConfiguracoes)
{
    // The phrase is edited before the table runs, since its rows need it to be in place when they
    // produce their reports.
    editarFrase(QStringLiteral("Frases_Doppler_MMSS"), QStringLiteral("_Frase_Introdutoria_Doppler_Arterial_MMSS"),
                QStringLiteral("Estudo arterial."));
    // clang-format off
    verificarTrechos({
        {"introdução arterial num exame arterial", {{"cbSubtipoDeExame", "Doppler arterial"}},
         {QStringLiteral("\\cf2\\par\\par Estudo arterial.\\par\\par Realizada avaliação das artérias subclávias, axilares, braquiais, radiais e ulnares "
                         "bilateralmente.")}},
        {"nunca num exame venoso", {}, {kVenosoBilateral}, {QStringLiteral("Estudo arterial.")}},
        {"título do membro esquerdo, arterial e venoso", {{"cbSubtipoDeExame", "Doppler arterial e venoso"}, {"rbDopplerMSE", "1"}},
         {QStringLiteral("Doppler Colorido Arterial e Venoso do Membro Superior Esquerdo"),
          QStringLiteral("Realizada avaliação das artérias e veias subclávias, axilares, braquiais, radiais e ulnares, incluindo também as veias "
                         "superficiais (cefálica e basílica).")}},
    });
    // clang-format on
    // Without the title the body is written all the same; an abnormal conclusion ends with the
    // rest-normal sentence.
    IncluirTituloDopplerMMSS = QStringLiteral("false");
    // Used only when something abnormal is reported: here it closes the conclusion after the
    // fistula item, and the fully normal sentence is forbidden in the same row.
    FraseDemaisAchadosNormaisDopplerMMSS = QStringLiteral("Demais achados dentro da normalidade.");
    // The values are assigned to variables and then written through the section. A failed write
    // stops the test, because the rows below would be judging the old settings.
    ASSERT_TRUE(Secao_ConfiguracoesDopplerMMSS().gravar());
    // The form is created again after the settings are written, so the next table runs with the
    // new values. Without a title the body follows "\qj\cf2" directly and the title's colour
    // change "\cf1" is absent.
    criarFormulario();
    // clang-format off
    verificarTrechos({
        {"sem título; FAV sozinha com a frase dos demais achados", {{"chbFAVH", "1"}},
         {QStringLiteral("\\qj\\cf2\\par\\par ") + kVenosoBilateral,
          QStringLiteral("\\par\\par Fístula autóloga no punho direito.\\par\\par Demais achados dentro da normalidade.")},
         {QStringLiteral("Doppler Colorido"), QStringLiteral("\\cf1 "), kNormal}},
    });
    // clang-format on
}

// Calibres are reported in millimetres whatever the form's unit.
TEST_F(LaudoDopplerMMSSTeste, CalibresEmMilimetrosNasDuasUnidades)
{
    // Two sources of a value are covered: the fistula's calibre is ticked and left at its default,
    // while the vein's is typed as 12 and printed with one decimal, 12,0.
    ajustar({{"chbFAVH", "1"}, {"chbCalibreFAV", "1"}, {"chbCitarCalibreBasilicaTercoMedBracoD", "1"}, {"nudCalibreBasilicaTercoMedBracoD", "12"}});
    QString r = gerar();
    // The report is printed when the check fails, since a missing fragment alone would not show
    // what was written in its place.
    EXPECT_TRUE(r.contains(QStringLiteral("com calibre de 5,0 mm."))) << r.toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("O calibre da veia basílica direita mede:\\par \\par - terço médio do braço: 12,0 mm"))) << r.toStdString();
    // The unit is set before the second form is created, so this form starts in centimetres and
    // does not go through a switch of unit.
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    criarFormulario();
    // The new form has none of the earlier settings, so they are made again. The value has two
    // decimals, which the centimetre fields keep.
    ajustar({{"chbFAVH", "1"}, {"chbCalibreFAV", "1"}, {"chbCitarCalibreBasilicaTercoMedBracoD", "1"}, {"nudCalibreBasilicaTercoMedBracoD", "1,25"}});
    r = gerar();
    // The default is now held as 0,50 cm and has to come out as 5,0 mm, the same text as from the
    // millimetre form.
    EXPECT_TRUE(r.contains(QStringLiteral("com calibre de 5,0 mm."))) << r.toStdString();
    // 1,25 cm times ten is 12,5 mm. A missing conversion would print the typed number, and a
    // rounding done before it would lose the last digit.
    EXPECT_TRUE(r.contains(QStringLiteral("- terço médio do braço: 12,5 mm"))) << r.toStdString();
}
