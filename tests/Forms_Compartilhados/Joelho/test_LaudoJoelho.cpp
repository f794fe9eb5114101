// The knee report through the exam test kit: three reports typed out whole (a normal right knee; a
// right knee with effusion, a partial quadriceps tear and a Baker cyst, tags on; the same knee
// bilateral with the left at its defaults), then a table of one-side cases (effusion words, the
// ligament and tendon lists, enthesophytes, cysts, the pes anserinus), the settings the report
// follows (paragraph order, expression, ligament names, no conclusion), the escaping of typed
// list texts and the emptied measurement that stops the report.

#include "Joelho/ConfigJoelhos_Secao.h"
#include "Joelho/Form_Joelho.h"
#include "KitDeExame.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

// The head that the helpers and tables below share, kept to the letter: fonts f0 and f1, and three
// colours that are the same black. Its first brace stays open and is closed by the "}" that ends a
// whole report, so this text is not complete alone.
const QString kCabecalho = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1");

const QString kSemDerrame = QStringLiteral("Ausência de derrame articular.");
// The end of both normal sentences. It starts without a blank, so what goes before it must end in
// one. The sentences below are built from it, which works because constants of one file are
// initialised from top to bottom; this line must stay above them.
const QString kNormais = QStringLiteral("com ecotextura e espessura preservadas e contornos normais.");
const QString kLigamentosNormais = QStringLiteral("Ligamento colateral tibial e ligamento colateral fibular ") + kNormais;
const QString kTendoesNormais = QStringLiteral("Tendões do quadríceps femoral, do bíceps femoral e patelar ") + kNormais;
const QString kFossaLivre = QStringLiteral("Fossa poplítea livre.");
// A side with no finding concludes with this sentence alone; one with findings lists them and
// closes with the next, unless that phrase is emptied in the settings.
const QString kNormal = QStringLiteral("Exame sem anormalidades detectáveis pelo método.");
const QString kRestante = QStringLiteral("Restante do exame sem anormalidades detectáveis pelo método.");

// One side's block as the clean-up leaves it: title, findings, conclusion heading and lines.
QString bloco(const char *lado, const QStringList &corpo, const QStringList &conclusao)
{
    // The title is centred (\qc) in f1 and the body justified (\qj) in f0. The two \pard in a row
    // are part of the cleaned text, so they stay as they are.
    QString r = QStringLiteral("\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Joelho ") + QLatin1String(lado)
        + QStringLiteral(" \\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2");
    // The break comes before a paragraph, not after it, so the block ends on its last sentence and
    // the caller adds the tail: one kind when the report ends there, another when the left knee
    // follows.
    for (const QString &p : corpo)
        r += QStringLiteral("\\par\\par ") + p;
    // The heading is written even for a normal knee; reports without a conclusion cannot use this
    // helper and spell their blocks out.
    r += QStringLiteral("\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 ");
    for (const QString &c : conclusao)
        r += QStringLiteral("\\par\\par ") + c;
    return r;
}

// A report of the right knee alone, with its hidden tags.
QString direito(const QStringList &corpo, const QStringList &conclusao, const QString &tags = QString())
{
    // \v hides text and \v0 shows it again. With no tags the empty pair "\v \v0" remains, so this
    // suits fixtures with tags on; with tags off the tail has no pair. The doubled \cf0 belongs to
    // the right knee alone: when the left is the last block a single one is left.
    return kCabecalho + bloco("direito", corpo, conclusao) + QStringLiteral(" \\cf0\\cf0\\v ") + tags + QStringLiteral("\\v0 \\cf0\\par\\par }");
}

// The right knee's findings with the defaults around the given ones.
QStringList achados(const QStringList &ligamentosETendoes, const QStringList &depois = {kFossaLivre}, const QString &derrame = kSemDerrame)
{
    // Effusion opens the findings and depois closes them. A cyst takes the place of the free
    // fossa, so such a case gives its own depois without kFossaLivre; enthesophytes come before
    // it, and their cases must pass both sentences.
    return QStringList{derrame} + ligamentosETendoes + depois;
}

} // namespace

class LaudoJoelhoTeste : public KitDeExame<TFormJoelho>
{
protected:
    bool comTags() const override { return true; }
};

// Typed out whole: the right knee at its defaults, no tags.
class LaudoJoelhoSemTagsTeste : public KitDeExame<TFormJoelho>
{
};

// Written out without kCabecalho, bloco or direito: a mistake shared by those helpers and the
// table cases would still show here. The single adjustment is the side, since an untouched form
// reports both knees.
TEST_F(LaudoJoelhoSemTagsTeste, JoelhoNormalPorExtenso)
{
    // clang-format off
    verificarLaudos({{"joelho direito normal", {{"rbUSJoelhoDireito", "1"}},
                      QStringLiteral(
                          "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 "
                          "Calibri;}{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
                          "\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Joelho direito \\cf0 \\par\\pard"
                          "\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
                          "\\par\\par Ausência de derrame articular."
                          "\\par\\par Ligamento colateral tibial e ligamento colateral fibular com ecotextura e espessura preservadas e contornos normais."
                          "\\par\\par Tendões do quadríceps femoral, do bíceps femoral e patelar com ecotextura e espessura preservadas e contornos normais."
                          "\\par\\par Fossa poplítea livre."
                          "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 "
                          "\\par\\par Exame sem anormalidades detectáveis pelo método. \\cf0\\cf0\\cf0\\par\\par }")}});
    // clang-format on
    // Handed off under the knee's code.
    ASSERT_FALSE(saida.codigosEntregues.isEmpty());
    EXPECT_EQ(saida.codigosEntregues.last(), QStringLiteral("JOELH"));
}

// The right knee with effusion, a partial tear of the quadriceps and a Baker cyst (millimetres
// typed, centimetres written), alone and then beside a left knee at its defaults.
// clang-format off
const std::vector<Ajuste> kJoelhoDireitoComAchados = {
    {"rbJoelhoDerrameArticularPresenteD", "1"}, {"cbJoelhoDerrameArticularAusenteVolumeD", "moderado"},
    {"rbJoelhoQuadricepsLesaoParcialD", "1"},   {"nudJoelhoQuadricepsLesaoParcial1D", "12"},
    {"nudJoelhoQuadricepsLesaoParcial2D", "8"}, {"nudJoelhoQuadricepsLesaoParcial3D", "5"},
    {"chbJoelhoBakerD", "1"},                   {"nudJoelhoBaker1D", "30"},
    {"nudJoelhoBaker2D", "15"},                 {"nudJoelhoBaker3D", "10"},
};
// clang-format on

TEST_F(LaudoJoelhoTeste, JoelhoDireitoComDerrameLesaoEBakerPorExtenso)
{
    // A copy, because the second case uses the same list without a side and so gets both knees.
    // Typed 12, 8 and 5 mm become 1,2 x 0,8 x 0,5 cm, and 30, 15 and 10 mm become 3,0 x 1,5 x 1,0
    // cm. The torn quadriceps leaves the normal sentence, which then names the biceps and patellar
    // tendons alone.
    std::vector<Ajuste> soDireito = kJoelhoDireitoComAchados;
    // In the bilateral text the right block reads the same, the left adds its own conclusion, and
    // the tags of the whole report wait until the end, outside both blocks.
    soDireito.push_back({"rbUSJoelhoDireito", "1"});
    // clang-format off
    verificarLaudos({{"direito", soDireito,
                      QStringLiteral(
                          "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 "
                          "Calibri;}{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
                          "\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Joelho direito \\cf0 \\par\\pard"
                          "\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
                          "\\par\\par Presença de moderado derrame articular."
                          "\\par\\par Tendão do quadríceps femoral hipoecogênico, espessado, observando-se sinais de lesão parcial medindo 1,2 x 0,8 x 0,5 cm."
                          "\\par\\par Ligamento colateral tibial e ligamento colateral fibular com ecotextura e espessura preservadas e contornos normais."
                          "\\par\\par Tendões do bíceps femoral e patelar com ecotextura e espessura preservadas e contornos normais."
                          "\\par\\par Presença de cisto de Baker com conteúdo líquido com debris, contornos lobulados e paredes finas, medindo 3,0 x 1,5 x 1,0 cm."
                          "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 "
                          "\\par\\par Derrame articular."
                          "\\par\\par Tendinopatia do quadríceps femoral com lesão parcial."
                          "\\par\\par Cisto de Baker."
                          "\\par\\par Restante do exame sem anormalidades detectáveis pelo método. \\cf0\\cf0"
                          "\\v #derrame_articular_joelho #tendinopatia #cisto_de_baker\\v0 \\cf0\\par\\par }")},
                     {"bilateral, o esquerdo normal", kJoelhoDireitoComAchados,
                      QStringLiteral(
                          "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 "
                          "Calibri;}{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
                          "\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Joelho direito \\cf0 \\par\\pard"
                          "\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
                          "\\par\\par Presença de moderado derrame articular."
                          "\\par\\par Tendão do quadríceps femoral hipoecogênico, espessado, observando-se sinais de lesão parcial medindo 1,2 x 0,8 x 0,5 cm."
                          "\\par\\par Ligamento colateral tibial e ligamento colateral fibular com ecotextura e espessura preservadas e contornos normais."
                          "\\par\\par Tendões do bíceps femoral e patelar com ecotextura e espessura preservadas e contornos normais."
                          "\\par\\par Presença de cisto de Baker com conteúdo líquido com debris, contornos lobulados e paredes finas, medindo 3,0 x 1,5 x 1,0 cm."
                          "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 "
                          "\\par\\par Derrame articular."
                          "\\par\\par Tendinopatia do quadríceps femoral com lesão parcial."
                          "\\par\\par Cisto de Baker."
                          "\\par\\par Restante do exame sem anormalidades detectáveis pelo método. \\cf0\\par \\par\\pard"
                          "\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Joelho esquerdo \\cf0 \\par\\pard"
                          "\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
                          "\\par\\par Ausência de derrame articular."
                          "\\par\\par Ligamento colateral tibial e ligamento colateral fibular com ecotextura e espessura preservadas e contornos normais."
                          "\\par\\par Tendões do quadríceps femoral, do bíceps femoral e patelar com ecotextura e espessura preservadas e contornos normais."
                          "\\par\\par Fossa poplítea livre."
                          "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 "
                          "\\par\\par Exame sem anormalidades detectáveis pelo método. \\cf0"
                          "\\v #derrame_articular_joelho #tendinopatia #cisto_de_baker\\v0 \\cf0\\par\\par }")}});
    // clang-format on
}

// How to read the expected texts: an abnormal ligament or tendon gets its own sentence ahead of
// the normal ones and leaves their list. One tendon left is written in the singular ("Tendão
// patelar"), and with both ligaments torn their normal sentence goes altogether. Conclusion items
// follow the order of the findings, and kRestante closes them.
TEST_F(LaudoJoelhoTeste, CasosDeUmLado)
{
    // On the tags: ligament tears and tendinopathies both give #tendinopatia, and two of them
    // repeat it. Two enthesophytes share one #entesopatia, as they share one sentence. A
    // post-surgical patellar tendon gives a conclusion but no tag, and a normal pata de ganso adds
    // a sentence but leaves the conclusion at kNormal.
    const std::vector<Ajuste> ladoDireito = {{"rbUSJoelhoDireito", "1"}};
    // Puts the side choice ahead of the case's own changes, which keep the order written. That
    // order counts where the effusion goes to present, the thickening is ticked and the effusion
    // goes back to absent: the box is enabled only while the effusion is present.
    const auto com = [&ladoDireito](std::vector<Ajuste> a) {
        a.insert(a.begin(), ladoDireito.begin(), ladoDireito.end());
        return a;
    };
    // For cases that leave ligaments and tendons normal. Enthesophytes belong here too: they get a
    // sentence after both and do not take the tendon out of the normal one. With two, the measures
    // go in parentheses after each tendon (5 mm as "medindo 0,5 cm"); a single one has its measure
    // at the end without them.
    const QStringList normais = {kLigamentosNormais, kTendoesNormais};
    // clang-format off
    verificarLaudos({
        // "não graduar" leaves a double blank that the clean-up makes single.
        {"derrame sem graduação", com({{"rbJoelhoDerrameArticularPresenteD", "1"}, {"cbJoelhoDerrameArticularAusenteVolumeD", "não graduar"}}),
         direito(achados(normais, {kFossaLivre}, QStringLiteral("Presença de derrame articular.")),
                 {QStringLiteral("Derrame articular."), kRestante}, QStringLiteral("#derrame_articular_joelho"))},
        {"derrame pequeno com espessamento sinovial", com({{"rbJoelhoDerrameArticularPresenteD", "1"}, {"rbJoelhoEspessamentoSinovialD", "1"}}),
         direito(achados(normais, {kFossaLivre}, QStringLiteral("Presença de pequeno derrame articular, associado a espessamento sinovial.")),
                 {QStringLiteral("Derrame articular associado a sinovite."), kRestante}, QStringLiteral("#derrame_articular_joelho"))},
        {"volume digitado", com({{"rbJoelhoDerrameArticularPresenteD", "1"}, {"cbJoelhoDerrameArticularAusenteVolumeD", "discreto"}}),
         direito(achados(normais, {kFossaLivre}, QStringLiteral("Presença de discreto derrame articular.")),
                 {QStringLiteral("Derrame articular."), kRestante}, QStringLiteral("#derrame_articular_joelho"))},
        // "ausente" again: the thickening box is disabled and its tick ignored.
        {"derrame ausente ignora o espessamento",
         com({{"rbJoelhoDerrameArticularPresenteD", "1"}, {"rbJoelhoEspessamentoSinovialD", "1"}, {"rbJoelhoDerrameArticularAusenteD", "1"}}),
         direito(achados(normais), {kNormal})},
        {"patelar com tendinopatia antes dos normais", com({{"rbJoelhoPatelarTendinopatiaD", "1"}}),
         direito(achados({QStringLiteral("Tendão patelar hipoecogênico, espessado, sem evidências de rotura."), kLigamentosNormais,
                          QStringLiteral("Tendões do quadríceps femoral e do bíceps femoral ") + kNormais}),
                 {QStringLiteral("Tendinopatia do patelar."), kRestante}, QStringLiteral("#tendinopatia"))},
        {"só o patelar normal", com({{"rbJoelhoQuadricepsTendinopatiaD", "1"}, {"rbJoelhoBicepsLesaoParcialD", "1"},
                                     {"nudJoelhoBicepsLesaoParcial1D", "15"}, {"nudJoelhoBicepsLesaoParcial2D", "7"},
                                     {"nudJoelhoBicepsLesaoParcial3D", "3"}}),
         direito(achados({QStringLiteral("Tendão do quadríceps femoral hipoecogênico, espessado, sem evidências de rotura."),
                          QStringLiteral("Tendão do bíceps femoral hipoecogênico, espessado, observando-se sinais de lesão parcial medindo 1,5 x 0,7 x 0,3 cm."),
                          kLigamentosNormais, QStringLiteral("Tendão patelar ") + kNormais}),
                 {QStringLiteral("Tendinopatia do quadríceps femoral."), QStringLiteral("Tendinopatia do bíceps femoral com lesão parcial."), kRestante},
                 QStringLiteral("#tendinopatia #tendinopatia"))},
        {"patelar pós cirúrgico, sem tag", com({{"rbJoelhoPatelarAspectoPosCirurgicoD", "1"}}),
         direito(achados({QStringLiteral("Tendão patelar espessado e hipoecogênico (aspecto pós cirúrgico)."), kLigamentosNormais,
                          QStringLiteral("Tendões do quadríceps femoral e do bíceps femoral ") + kNormais}),
                 {QStringLiteral("Tendão patelar com aspecto pós cirúrgico."), kRestante})},
        {"lesão com afilamento do tibial, só o fibular normal", com({{"rbJoelhoLigColateralTibiaLesaoComAfilamentoD", "1"}}),
         direito(achados({QStringLiteral("Ligamento colateral tibial hipoecogênico e afilado, com aspecto sugestivo de lesão parcial."),
                          QStringLiteral("Ligamento colateral fibular ") + kNormais, kTendoesNormais}),
                 {QStringLiteral("Lesão do ligamento colateral tibial."), kRestante}, QStringLiteral("#tendinopatia"))},
        {"os dois ligamentos lesados", com({{"rbJoelhoLigColateralTibiaLesaoComEspessamentoD", "1"}, {"rbJoelhoLigColateralFibularLesaoComAfilamentoD", "1"}}),
         direito(achados({QStringLiteral("Ligamento colateral tibial hipoecogênico e espessado, com aspecto compatível com lesão parcial/estiramento."),
                          QStringLiteral("Ligamento colateral fibular hipoecogênico e afilado, com aspecto sugestivo de lesão parcial."), kTendoesNormais}),
                 {QStringLiteral("Sinais de lesão parcial/estiramento do ligamento colateral tibial."), QStringLiteral("Lesão do ligamento colateral fibular."),
                  kRestante},
                 QStringLiteral("#tendinopatia #tendinopatia"))},
        {"pata de ganso normal", com({{"rbJoelhoPataDeGansoNormalD", "1"}}),
         direito(achados({QStringLiteral("Inserção distal dos tendões que compõem a \"pata de ganso\" (sartório, grácil e semitendinoso) com aspecto conservado."),
                          kLigamentosNormais, kTendoesNormais}),
                 {kNormal})},
        {"pata de ganso com tendinopatia e fibular espessado",
         com({{"rbJoelhoPataDeGansoTendinopatiaD", "1"}, {"rbJoelhoLigColateralFibularLesaoComEspessamentoD", "1"}}),
         direito(achados({QStringLiteral("Ligamento colateral fibular hipoecogênico e espessado, com aspecto compatível com lesão parcial/estiramento."),
                          QStringLiteral("Espessamento e hipoecogenicidade dos tendões que compõem a \"pata de ganso\" (sartório, grácil e semitendinoso) "
                                         "adjacente à sua inserção distal, compatível com tendinopatia."),
                          QStringLiteral("Ligamento colateral tibial ") + kNormais, kTendoesNormais}),
                 {QStringLiteral("Sinais de lesão parcial/estiramento do ligamento colateral fibular."),
                  QStringLiteral("Tendinopatia da \"pata de ganso\"."), kRestante},
                 QStringLiteral("#tendinopatia #tendinopatia"))},
        {"bursite da pata de ganso", com({{"rbJoelhoPataDeGansoBursiteD", "1"}}),
         direito(achados({QStringLiteral("Presença de líquido na topografia da bolsa sinovial dos tendões que compõem a \"pata de ganso\" (sartório, "
                                         "grácil e semitendinoso), compatível com bursite."),
                          kLigamentosNormais, kTendoesNormais}),
                 {QStringLiteral("Bursite da \"pata de ganso\"."), kRestante}, QStringLiteral("#bursite"))},
        {"dois entesófitos medidos, inserção proximal",
         com({{"chbJoelhoQuadricepsEntesofitosD", "1"}, {"chbJoelhoQuadricepsEntesofitoCitarMedidaD", "1"},
              {"nudJoelhoQuadricepsEntesofitoMedidaD", "5"}, {"chbJoelhoPatelarEntesofitosD", "1"}, {"cbJoelhoPatelarEntesofitoTipoD", "proximal"},
              {"chbJoelhoPatelarEntesofitoCitarMedidasD", "1"}, {"nudJoelhoPatelarEntesofitoMedidasD", "8"}}),
         direito(achados(normais, {QStringLiteral("Presença de entesófitos no tendão do quadríceps femoral (medindo 0,5 cm) e na inserção proximal "
                                                  "do tendão patelar (medindo 0,8 cm)."),
                                   kFossaLivre}),
                 {QStringLiteral("Entesopatia do tendão do quadríceps femoral e do tendão patelar."), kRestante}, QStringLiteral("#entesopatia"))},
        {"dois entesófitos sem medidas nem tipo",
         com({{"chbJoelhoQuadricepsEntesofitosD", "1"}, {"chbJoelhoPatelarEntesofitosD", "1"}}),
         direito(achados(normais, {QStringLiteral("Presença de entesófitos no tendão do quadríceps femoral e no tendão patelar."), kFossaLivre}),
                 {QStringLiteral("Entesopatia do tendão do quadríceps femoral e do tendão patelar."), kRestante}, QStringLiteral("#entesopatia"))},
        {"entesófito do quadríceps medido",
         com({{"chbJoelhoQuadricepsEntesofitosD", "1"}, {"chbJoelhoQuadricepsEntesofitoCitarMedidaD", "1"}, {"nudJoelhoQuadricepsEntesofitoMedidaD", "5"}}),
         direito(achados(normais, {QStringLiteral("Presença de entesófito no tendão do quadríceps femoral medindo 0,5 cm."), kFossaLivre}),
                 {QStringLiteral("Entesopatia do tendão do quadríceps femoral."), kRestante}, QStringLiteral("#entesopatia"))},
        {"entesófito patelar distal medido",
         com({{"chbJoelhoPatelarEntesofitosD", "1"}, {"cbJoelhoPatelarEntesofitoTipoD", "distal"}, {"chbJoelhoPatelarEntesofitoCitarMedidasD", "1"}}),
         direito(achados(normais, {QStringLiteral("Presença de entesófito na inserção distal do tendão patelar medindo 1,0 cm."), kFossaLivre}),
                 {QStringLiteral("Entesopatia do tendão patelar."), kRestante}, QStringLiteral("#entesopatia"))},
        {"cisto parameniscal", com({{"chbJoelhoParameniscalD", "1"}, {"cbJoelhoParameniscalCornoD", "corno posterior"},
                                    {"cbJoelhoParameniscalLadoD", "menisco medial"}, {"cbJoelhoParameniscalParedesD", "paredes espessadas"}}),
         direito(achados(normais, {QStringLiteral("Presença de cisto parameniscal com paredes espessadas, situado junto ao corno posterior do menisco "
                                                  "medial, medindo 1,0 x 1,0 x 1,0 cm.")}),
                 {QStringLiteral("Cisto parameniscal adjacente ao menisco medial."), kRestante}, QStringLiteral("#cisto_parameniscal"))},
        // What the physician types into a list reaches the report escaped.
        {"texto digitado com chaves", com({{"chbJoelhoBakerD", "1"}, {"cbJoelhoBakerConteudoD", "conteúdo {espesso}\\"}}),
         direito(achados(normais, {QStringLiteral("Presença de cisto de Baker com conteúdo \\'7bespesso\\'7d\\'5c, contornos lobulados e paredes finas, "
                                                  "medindo 1,0 x 1,0 x 1,0 cm.")}),
                 {QStringLiteral("Cisto de Baker."), kRestante}, QStringLiteral("#cisto_de_baker"))},
    });
    // clang-format on
}

// The left knee alone cannot use direito: the title differs and the tail has a single \cf0 before
// the tags. With a cyst on both sides the same tag comes twice, once for each knee, in one hidden
// run at the end.
TEST_F(LaudoJoelhoTeste, LadoEsquerdoSozinhoEBakerNosDoisLados)
{
    const QStringList normais = {kSemDerrame, kLigamentosNormais, kTendoesNormais, kFossaLivre};
    // No size is typed in these cases, so the default 10 mm shows as 1,0 cm three times; walls,
    // contents and contours are the list defaults as well.
    const QString baker = QStringLiteral(
        "Presença de cisto de Baker com conteúdo líquido com debris, contornos lobulados e paredes finas, medindo 1,0 x 1,0 x 1,0 cm.");
    const QStringList comBaker = {kSemDerrame, kLigamentosNormais, kTendoesNormais, baker};
    // clang-format off
    verificarLaudos({
        {"esquerdo", {{"rbUSJoelhoEsquerdo", "1"}},
         kCabecalho + bloco("esquerdo", normais, {kNormal}) + QStringLiteral(" \\cf0\\v \\v0 \\cf0\\par\\par }")},
        {"Baker dos dois lados", {{"chbJoelhoBakerD", "1"}, {"chbJoelhoBakerE", "1"}},
         kCabecalho + bloco("direito", comBaker, {QStringLiteral("Cisto de Baker."), kRestante}) + QStringLiteral(" \\cf0\\par \\par\\pard")
             + bloco("esquerdo", comBaker, {QStringLiteral("Cisto de Baker."), kRestante})
             + QStringLiteral(" \\cf0\\v #cisto_de_baker #cisto_de_baker\\v0 \\cf0\\par\\par }")},
    });
    // clang-format on
}

// A case changes global settings or the phrase bank, fills in the form and compares the whole
// text. Two settings are easy to misread: USJoelho_Concluir at "True" is the value that leaves the
// conclusions out, and for the ligament names even "qualquer outro" gives medial and lateral, the
// same as LigColateralMedialLateral.
TEST_F(LaudoJoelhoTeste, ConfiguracoesQueOLaudoSegue)
{
    const QString baker = QStringLiteral(
        "Presença de cisto de Baker com conteúdo líquido com debris, contornos lobulados e paredes finas, medindo 1,0 x 1,0 x 1,0 cm.");
    // Two findings, for the case that changes the paragraph order. With "cisto_de_Baker" first in
    // the list, whose entries are separated by "*", the cyst leads both the findings and the
    // conclusion, while the hidden tags still name the effusion first.
    const std::vector<Ajuste> derrameEBaker = {{"rbUSJoelhoDireito", "1"}, {"rbJoelhoDerrameArticularPresenteD", "1"}, {"chbJoelhoBakerD", "1"}};
    struct Caso {
        const char *nome;
        // A std::function, so that a case can be a plain lambda or one that captures the test: the
        // last one needs it to edit the phrase bank.
        std::function<void()> configurar;
        std::vector<Ajuste> ajustes;
        QString esperado;
    };
    // clang-format off
    const Caso casos[] = {
        // The Baker paragraph first: its finding and its conclusion item lead.
        {"ordem com o cisto de Baker primeiro",
         [] { Ordem_dos_Paragrafos_USJoelhos = QStringLiteral("cisto_de_Baker*derrame_articular*ligamentos_e_tendões*entesófitos*fossa_poplítea_livre*cisto_parameniscal"); },
         derrameEBaker,
         direito({baker, QStringLiteral("Presença de pequeno derrame articular."), kLigamentosNormais, kTendoesNormais},
                 {QStringLiteral("Cisto de Baker."), QStringLiteral("Derrame articular."), kRestante},
                 QStringLiteral("#derrame_articular_joelho #cisto_de_baker"))},
        {"tendinite, conclusões escolhidas e demais achados vazio",
         [] {
             // Changes the word in the conclusion alone: the finding keeps its description and the
             // tag stays #tendinopatia.
             ExpressaoPreferidaTendinopatia_Joelho = QStringLiteral("Tendinite");
             // Braces are RTF syntax, so they come out as \'7b and \'7d, the hexadecimal codes of
             // "{" and "}". A phrase from the settings is escaped just as a text typed into a list
             // is.
             ConclusaoPreferidaCistoDeBaker = QStringLiteral("Cisto poplíteo {Baker}.");
             // With this phrase empty the conclusion ends at the last finding: no kRestante and no
             // empty paragraph in its place.
             FraseDemaisAchadosNormaisJoelhos.clear();
         },
         {{"rbUSJoelhoDireito", "1"}, {"rbJoelhoBicepsTendinopatiaD", "1"}, {"chbJoelhoBakerD", "1"}},
         direito({kSemDerrame, QStringLiteral("Tendão do bíceps femoral hipoecogênico, espessado, sem evidências de rotura."), kLigamentosNormais,
                  QStringLiteral("Tendões do quadríceps femoral e patelar ") + kNormais, baker},
                 {QStringLiteral("Tendinite do bíceps femoral."), QStringLiteral("Cisto poplíteo \\'7bBaker\\'7d.")},
                 QStringLiteral("#tendinopatia #cisto_de_baker"))},
        // Medial and lateral in findings and conclusion alike.
        {"ligamentos medial e lateral",
         [] { ExpressaoPreferida_Lig_Colateral_Joelho = QStringLiteral("LigColateralMedialLateral"); },
         {{"rbUSJoelhoDireito", "1"}, {"rbJoelhoLigColateralFibularLesaoComAfilamentoD", "1"}},
         direito({kSemDerrame, QStringLiteral("Ligamento colateral lateral hipoecogênico e afilado, com aspecto sugestivo de lesão parcial."),
                  QStringLiteral("Ligamento colateral medial ") + kNormais, kTendoesNormais, kFossaLivre},
                 {QStringLiteral("Lesão do ligamento colateral lateral."), kRestante}, QStringLiteral("#tendinopatia"))},
        {"nomes medial e lateral com os dois normais",
         [] { ExpressaoPreferida_Lig_Colateral_Joelho = QStringLiteral("qualquer outro"); },
         {{"rbUSJoelhoDireito", "1"}},
         direito({kSemDerrame, QStringLiteral("Ligamento colateral medial e ligamento colateral lateral ") + kNormais, kTendoesNormais, kFossaLivre},
                 {kNormal})},
        // Without conclusions: the findings of both sides, no heading and no tags.
        {"sem conclusão, bilateral",
         [] { USJoelho_Concluir = QStringLiteral("True"); },
         {{"chbJoelhoBakerD", "1"}},
         kCabecalho + QStringLiteral("\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Joelho direito \\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2")
             + QStringLiteral("\\par\\par ") + QStringList{kSemDerrame, kLigamentosNormais, kTendoesNormais, baker}.join(QStringLiteral("\\par\\par "))
             + QStringLiteral("\\par \\par\\pard\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Joelho esquerdo \\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2")
             + QStringLiteral("\\par\\par ") + QStringList{kSemDerrame, kLigamentosNormais, kTendoesNormais, kFossaLivre}.join(QStringLiteral("\\par\\par "))
             + QStringLiteral(" \\cf0\\v \\v0 \\cf0\\par\\par }")},
        // Without the title setting one side has no title; the introduction opens each block.
        {"sem título, com introdução",
         [this] {
             // The setting is text, not a bool. Without the title the block starts at the
             // justified body, so the centred \qc run is missing from the expected text.
             IncluirTituloUSJoelhos = QStringLiteral("false");
             editarFrase(QStringLiteral("Frases_Joelho"), QStringLiteral("_Frase_Introdutoria_Joelhos"), QStringLiteral("Exame realizado."));
         },
         {{"rbUSJoelhoDireito", "1"}},
         kCabecalho + QStringLiteral("\\pard\\sl276\\f0\\fs24 \\qj\\cf2\\par\\par Exame realizado.\\par\\par ")
             + QStringList{kSemDerrame, kLigamentosNormais, kTendoesNormais, kFossaLivre}.join(QStringLiteral("\\par\\par "))
             + QStringLiteral("\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 \\par\\par ") + kNormal + QStringLiteral(" \\cf0\\cf0\\v \\v0 \\cf0\\par\\par }")},
    };
    // clang-format on
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The order is what keeps the cases apart: defaults first, to wipe what the case before
        // set; then a new phrase bank; then the case's own settings. The other way round, loading
        // the defaults would undo the change under test.
        Secao_ConfiguracoesJoelhos().carregarPadroes();
        criarBancoDeFrases();
        c.configurar();
        // The reset clears the ticks of the case before. It must precede ajustar, whose changes it
        // would otherwise undo.
        form->btnReiniciar->click();
        ajustar(c.ajustes);
        EXPECT_EQ(gerar(), c.esperado);
    }
    // The settings outlive the test, so the last case's values are put back. EXPECT lets the test
    // go on after a failure, so this line is reached even when a text differs.
    Secao_ConfiguracoesJoelhos().carregarPadroes();
}

// An emptied measurement stops the report with a message that names the field; nothing is handed
// off, and the next report, mended, goes out.
TEST_F(LaudoJoelhoTeste, MedidaApagadaParaOLaudoENomeiaOCampo)
{
    // clang-format off
    const struct {
        // The side option, the choice that opens the field, the field to empty, and the name the
        // message must give. The last case reports both knees but empties a left field, so the
        // side in the message must come from the field and not from the side option.
        const char *lado, *opcao, *campo, *mensagem;
    } casos[] = {
        {"rbUSJoelhoDireito", "chbJoelhoBakerD", "nudJoelhoBaker2D", "cisto de Baker (joelho direito)"},
        {"rbUSJoelhoEsquerdo", "chbJoelhoParameniscalE", "nudJoelhoParameniscal1E", "cisto parameniscal (joelho esquerdo)"},
        {"rbUSJoelhoBilateral", "rbJoelhoPatelarLesaoParcialE", "nudJoelhoPatelarLesaoParcial3E", "lesão parcial do tendão patelar (joelho esquerdo)"},
    };
    // clang-format on
    for (const auto &c : casos) {
        SCOPED_TRACE(c.campo);
        // A new case at each turn, so the choice ticked for one row is not still ticked in the
        // next.
        iniciarCaso({}, {});
        // The turn before ended with a report handed off; emptied here, the list can show that
        // this refused one adds nothing.
        saida.laudosEntregues.clear();
        ajustar({{c.lado, "1"}, {c.opcao, "1"}});
        // Clears the line edit inside the field, as erasing by hand does, which leaves no number
        // there at all. That differs from zero and from the default, both of which are numbers.
        controle<TCampoNumerico>(c.campo)->findChild<QLineEdit *>()->clear();
        EXPECT_EQ(gerar(), QString());
        EXPECT_TRUE(saida.laudosEntregues.isEmpty());
        // The whole list is compared, so exactly one message is expected. The name goes in at %1
        // and is decoded as UTF-8 for its accents.
        EXPECT_EQ(
            dialogos->textos(),
            QStringList{
                QStringLiteral("Há uma medida vazia ou inválida em \"%1\". Corrija-a e gere o laudo novamente.").arg(QString::fromUtf8(c.mensagem))});
        // The choice is still ticked from before; filling the one field is enough, which shows
        // that a refusal leaves nothing behind that blocks the next report.
        ajustar({{c.campo, "10"}});
        EXPECT_FALSE(gerar().isEmpty());
    }
}

// Capital conclusions in a bilateral report: each side's conclusion in capitals, no marker left,
// the collateral ligaments renamed before the capitals and the comparison paragraph, in the last
// conclusion row of the table, in small letters.
TEST_F(LaudoJoelhoTeste, MaiusculasTabelaEComparacaoNoBilateral)
{
    using C = Configuracoes::Chave;
    // Both general settings meet here: the conclusions go into table cells and into capitals, and
    // the comparison sentence has to share the last cell without being turned into capitals.
    definirGerais({{C::TextoDaConclusaoEmMaiusculas, QStringLiteral("true")}, {C::Conclusao_dentro_de_Tabela, QStringLiteral("true")}});
    ExpressaoPreferida_Lig_Colateral_Joelho = QStringLiteral("LigColateralMedialLateral");
    iniciarCaso({}, {});
    // No side is chosen, so both knees are reported: the right with a torn tibial ligament, the
    // left normal. rbInalterado is the comparison choice that adds the sentence about the earlier
    // exam.
    ajustar({{"rbJoelhoLigColateralTibiaLesaoComAfilamentoD", "1"}, {"rbInalterado", "1"}});
    const QString laudo = gerar();
    // Put back at once: the report is already a finished text, and the checks below no longer
    // depend on the settings.
    Secao_ConfiguracoesJoelhos().carregarPadroes();
    // Both lines of the right conclusion are matched in one run, with the paragraph break between
    // them in small letters: RTF control words are case-sensitive, so the capitals must reach the
    // sentences and pass over \par.
    EXPECT_TRUE(
        laudo.contains(QStringLiteral("LESÃO DO LIGAMENTO COLATERAL MEDIAL.\\par\\par RESTANTE DO EXAME SEM ANORMALIDADES DETECTÁVEIS PELO MÉTODO.")))
        << laudo.toStdString();
    // endsWith pins the order at the end: left conclusion, comparison, end of the cell and row,
    // then the tags. These stay outside the table and in small letters.
    EXPECT_TRUE(laudo.endsWith(
        QStringLiteral("\\cell \\par\\par EXAME SEM ANORMALIDADES DETECTÁVEIS PELO MÉTODO. \\par\\par Ausência de modificações "
                       "significativas em relação ao exame anterior . \\cell\\row}\\pard \\cf0\\v #tendinopatia\\v0 \\cf0\\par\\par }")))
        << laudo.toStdString();
    // Marks that come in mirrored pairs; one left over would be printed as text in the report.
    for (const char *marcador : {"$*", "*$", "&*", "*&"})
        EXPECT_FALSE(laudo.contains(QLatin1String(marcador))) << marcador;
    // One row for each knee. The count of row ends must match the count of row starts, or a table
    // would be left open.
    EXPECT_EQ(laudo.count(QStringLiteral("\\trowd")), 2);
    EXPECT_EQ(laudo.count(QStringLiteral("\\cell\\row}")), 2);
    // The findings must keep their usual letters; the chosen ligament name reaches them as well as
    // the conclusion.
    EXPECT_TRUE(laudo.contains(QStringLiteral("Ligamento colateral medial hipoecogênico e afilado")));
}
