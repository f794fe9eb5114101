// The elbow report through the exam test kit, driven by the controls' names: two reports typed out
// whole (a normal right elbow, a left lateral epicondylitis), then a table of cases built from one
// block per elbow (tendon lists and their sentence forms, ruptures, calcifications, nerve, bursa,
// effusion, both elbows, measures in both units, the conclude switch), the mended calcification
// fault, the tags, the settings written into the report escaped and the paragraph order. What
// every paired joint checks alike (capitals, phrases, ...) runs in ../Moldura/test_ExamesPorLado.cpp.

#include "Cotovelos/ConfigCotovelos_Secao.h"
#include "Cotovelos/Form_Cotovelos.h"
#include "KitDeExame.h"

namespace {

using C = Configuracoes::Chave;

// The colour table opens with an empty entry, number 0, so the three colours are numbers 1 to 3:
// laudo() uses 1 for the title, 2 for the body and 3 for the conclusion heading. Only laudo() uses
// this constant. The two reports typed out whole repeat the header in full, so a slip made here
// would show as a disagreement between the two kinds of test.
const QString kCabecalho = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1");

// This sentence stands alone in a conclusion when no finding contributed a line. As soon as one
// does, the conclusion ends with kRestante instead. Peritendinous fluid is a finding that
// contributes none, so a report with fluid alone still ends in kNormal.
const QString kNormal = QStringLiteral("Exame sem anormalidades detectáveis pelo método.");
const QString kRestante = QStringLiteral("Restante do exame sem anormalidades detectáveis pelo método.");
// The extensors and flexors share this sentence only while both are normal. If one of them is
// altered, the other gets a sentence of its own built with kNormais, such as "Tendão comum dos
// flexores do antebraço com ecotextura e espessura preservadas e contornos normais."
const QString kComunsNormais = QStringLiteral(
    "Tendão comum dos extensores do antebraço e comum dos flexores do antebraço com ecotextura e espessura preservadas e contornos normais.");
// The biceps and triceps form the second pair and follow the same rule. With an entesophyte on the
// triceps, for example, the biceps is described alone through kNormais.
const QString kBicepsTricepsNormais =
    QStringLiteral("Tendão do bíceps braquial e do tríceps braquial com ecotextura e espessura preservadas e contornos normais.");
const QString kSemLiquido = QStringLiteral("Ausência de líquido peritendíneo.");
const QString kNervoNormal = QStringLiteral("Nervo ulnar de espessura, contornos e ecotextura normais.");
const QString kSemDerrame = QStringLiteral("Ausência de derrame articular.");
// The singular form is for one tendon in tendinopathy. When two or three are named in the same
// sentence the plural form below is expected, with "Tendões" at the start, so the pair must be
// chosen by the number of tendons and not by the finding.
const QString kTendinopatiaUm = QStringLiteral("hipoecogênico, espessado, mas sem evidências de rotura.");
const QString kTendinopatiaVarios = QStringLiteral("hipoecogênicos, espessados, mas sem evidências de rotura.");
// This tail has no leading blank. The tendon's name placed before it has to end in one, or the
// words run together.
const QString kNormais = QStringLiteral("com ecotextura e espessura preservadas e contornos normais.");

// One elbow's block as the clean-up leaves it: its title, its findings and, when it concludes, the
// conclusion heading and lines (an empty list: the block does not conclude).
struct Bloco {
    // The text is printed in the title and also compared with "direito" in laudo(), so it must be
    // exactly one of these two lower-case words. Any other spelling would be treated as the left
    // side.
    QString lado; // "direito" or "esquerdo"
    // One entry makes one paragraph, in the order expected in the report. Altered tendons come
    // before the normal ones, whatever their usual order: a biceps in tendinopathy is listed ahead
    // of the normal extensors and flexors.
    QStringList achados;
    QStringList conclusao;
};

// Builds the expected RTF from the blocks, with the title and a skipped line before every
// paragraph. It therefore fits only settings that keep both; the tests that turn one of them off
// look for fragments instead. The list must hold at least one block because last() is called on it
// below.
QString laudo(const QList<Bloco> &blocos, const QString &tags = QString())
{
    QString r = kCabecalho;
    for (qsizetype i = 0; i < blocos.size(); ++i) {
        const Bloco &b = blocos[i];
        // The separator is written once, ahead of the second block. A single elbow, left or right,
        // has none, and the function is made for two blocks at most.
        if (i == 1)
            r += QStringLiteral("\\par \\par\\pard");
        // The title is centred in font 1 and colour 1. The paragraph settings are then reset and
        // the body starts justified, in font 0 and colour 2, which holds until the conclusion
        // heading changes it.
        r += QStringLiteral("\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Cotovelo ") + b.lado
            + QStringLiteral(" \\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2");
        // Two \par marks, one ending the paragraph before and one leaving an empty line. The
        // report with skipped lines turned off has a single mark here.
        for (const QString &a : b.achados)
            r += QStringLiteral("\\par\\par ") + a;
        // An empty list drops the heading together with the lines, so a block that does not
        // conclude ends right after its last finding.
        if (!b.conclusao.isEmpty()) {
            r += QStringLiteral("\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 ");
            for (const QString &c : b.conclusao)
                r += QStringLiteral("\\par\\par ") + c;
            // The right conclusion ends its own colour run.
            if (b.lado == QLatin1String("direito"))
                r += QStringLiteral(" \\cf0");
        }
    }
    // The clean-up leaves a blank after the last full stop, before the closing colour run.
    const Bloco &ultimo = blocos.last();
    // The right conclusion has already added its blank with its own \cf0, so a second one would
    // break the match. A right elbow that concludes ends in "método. \cf0\cf0\v", a left one in
    // "método. \cf0\v". A block without a conclusion needs the blank from here on either side.
    if (ultimo.conclusao.isEmpty() || ultimo.lado != QLatin1String("direito"))
        r += QLatin1Char(' ');
    // The tags sit between \v and \v0, which switch hidden text on and off, so they are in the
    // file but not in view. With no tags the pair stays, empty. The caller passes them already
    // joined by blanks and in the expected order, which is not that of the conclusions: a nerve
    // subluxation concludes before bursitis and effusion but its tag comes after theirs.
    return r + QStringLiteral("\\cf0\\v ") + tags + QStringLiteral("\\v0 \\cf0\\par\\par }");
}

// A normal elbow has five paragraphs. An olecranon bursa without fluid and absent small
// calcifications are not mentioned, whereas peritendinous fluid and effusion are stated as absent.
const QStringList kAchadosNormais = {kComunsNormais, kBicepsTricepsNormais, kSemLiquido, kNervoNormal, kSemDerrame};

} // namespace

class LaudoCotovelosTeste : public KitDeExame<TFormCotovelos>
{
protected:
    // Has the kit work with tags for this fixture, so the hidden run that laudo() writes before
    // the end of the report is filled whenever a finding has a tag.
    bool comTags() const override { return true; }
};

// The text is typed out by hand and does not pass through laudo(). It is the independent measure
// for that helper: if both the form and the helper changed in the same way, the tables would still
// pass but this test would not.
TEST_F(LaudoCotovelosTeste, CotoveloDireitoNormalPorExtenso)
{
    // The only action is the side choice, so everything else in the text comes from the form's
    // defaults. The report also shows the ending peculiar to a right conclusion, with two \cf0 in
    // a row and nothing between \v and \v0.
    verificarLaudos({
        {"direito normal",
         {{"rbUSCotoveloDireito", "1"}},
         QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}"
                        "{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}"
                        "\\viewkind4\\uc1\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Cotovelo direito \\cf0 \\par\\pard"
                        "\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
                        "\\par\\par Tendão comum dos extensores do antebraço e comum dos flexores do antebraço com ecotextura e espessura "
                        "preservadas e contornos normais."
                        "\\par\\par Tendão do bíceps braquial e do tríceps braquial com ecotextura e espessura preservadas e contornos normais."
                        "\\par\\par Ausência de líquido peritendíneo."
                        "\\par\\par Nervo ulnar de espessura, contornos e ecotextura normais."
                        "\\par\\par Ausência de derrame articular."
                        "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 \\par\\par Exame sem anormalidades detectáveis pelo método. "
                        "\\cf0\\cf0\\v \\v0 \\cf0\\par\\par }")},
    });
}

// The second typed-out report covers what the first cannot: a left elbow, whose conclusion has a
// single \cf0 at the end, and a filled tag run. The extensors leave the shared normal sentence, so
// the flexors are described alone. The altered sentence says "comum dos extensores" without "do
// antebraço", while the normal one for the flexors keeps it.
TEST_F(LaudoCotovelosTeste, EpicondiliteLateralEsquerdaPorExtenso)
{
    // Two separate findings sit on the same tendon. Both reach the body and the conclusion, but
    // only the tendinopathy brings a tag. The small calcifications are described between the fluid
    // and the nerve, and the conclusion repeats them without the opening "Há".
    verificarLaudos({
        {"epicondilite lateral à esquerda, com pequenas calcificações",
         {{"rbUSCotoveloEsquerdo", "1"}, {"rbTendaoExtensoresTendinopatiaSemRoturaE", "1"}, {"chbTendaoExtensoresPeqCalcifE", "1"}},
         QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}"
                        "{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}"
                        "\\viewkind4\\uc1\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Cotovelo esquerdo \\cf0 \\par\\pard"
                        "\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
                        "\\par\\par Tendão comum dos extensores hipoecogênico, espessado, mas sem evidências de rotura."
                        "\\par\\par Tendão comum dos flexores do antebraço com ecotextura e espessura preservadas e contornos normais."
                        "\\par\\par Tendão do bíceps braquial e do tríceps braquial com ecotextura e espessura preservadas e contornos normais."
                        "\\par\\par Ausência de líquido peritendíneo."
                        "\\par\\par Há pequenas calcificações junto à inserção do tendão comum dos extensores."
                        "\\par\\par Nervo ulnar de espessura, contornos e ecotextura normais."
                        "\\par\\par Ausência de derrame articular."
                        "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 "
                        "\\par\\par Tendinopatia dos extensores."
                        "\\par\\par Pequenas calcificações junto à inserção do tendão comum dos extensores."
                        "\\par\\par Restante do exame sem anormalidades detectáveis pelo método. "
                        "\\cf0\\v #tendinopatia\\v0 \\cf0\\par\\par }")},
    });
}

// Measures are typed in millimetres and reported in centimetres with one decimal: 4 gives 0,4 cm
// and 25 gives 2,5 cm. Tendons in plain tendinopathy are gathered in one sentence, yet each gets
// its own line in the conclusion and its own tag, so three tendons give three equal tags. A
// rupture is described in a sentence of its own. The bilateral cases choose no side because both
// elbows are the default.
TEST_F(LaudoCotovelosTeste, ListasDeTendoesRoturasEDemaisAchados)
{
    // Shared by the partial ruptures of extensors, flexors and biceps; the complete rupture has
    // other wording. It ends without a blank, so each case adds one before the three measures.
    // Typed 12, 5 and 3 become "1,2 x 0,5 x 0,3 cm". Measures left alone still enter the sentence
    // with the default of 10, as "1,0", so an untouched field is never left out of the text.
    const QString rotura = QStringLiteral("hipoecogênico, espessado, observando-se sinais de rotura parcial medindo");
    // clang-format off
    verificarLaudos({
        {"extensores e bíceps com calcificações medidas",
         {{"rbUSCotoveloDireito", "1"}, {"rbTendaoExtensoresTendinopatiaSemRoturaD", "1"}, {"rbTendaoBicepsTendinopatiaSemRoturaD", "1"},
          {"cbTendaoBicepsTendinopatiaSemRoturaD", "calcificações intrasubstanciais"}, {"chbBicepsCitarMedidaCalcificacaoD", "1"},
          {"nudBicepsMedidaCalcificacaoD", "4"}},
         laudo({{"direito",
                 {"Tendões comum dos extensores e do bíceps braquial " + kTendinopatiaVarios
                      + " Há calcificações intrasubstanciais no bíceps braquial medindo 0,4 cm.",
                  "Tendão comum dos flexores do antebraço " + kNormais, "Tendão do tríceps braquial " + kNormais, kSemLiquido, kNervoNormal,
                  kSemDerrame},
                 {"Tendinopatia dos extensores.", "Tendinopatia do bíceps braquial.", kRestante}}},
               "#tendinopatia #tendinopatia")},
        {"a mesma lista sem citar calcificações termina na frase do plural",
         {{"rbUSCotoveloDireito", "1"}, {"rbTendaoExtensoresTendinopatiaSemRoturaD", "1"}, {"rbTendaoBicepsTendinopatiaSemRoturaD", "1"}},
         laudo({{"direito",
                 {"Tendões comum dos extensores e do bíceps braquial " + kTendinopatiaVarios, "Tendão comum dos flexores do antebraço " + kNormais,
                  "Tendão do tríceps braquial " + kNormais, kSemLiquido, kNervoNormal, kSemDerrame},
                 {"Tendinopatia dos extensores.", "Tendinopatia do bíceps braquial.", kRestante}}},
               "#tendinopatia #tendinopatia")},
        {"texto digitado na lista conta como calcificação; a medida só com medindo",
         {{"rbUSCotoveloDireito", "1"}, {"rbTendaoBicepsTendinopatiaSemRoturaD", "1"},
          {"cbTendaoBicepsTendinopatiaSemRoturaD", "calcificações grosseiras"}},
         laudo({{"direito",
                 {"Tendão do bíceps braquial " + kTendinopatiaUm + " Possui calcificações intrasubstanciais.", kComunsNormais,
                  "Tendão do tríceps braquial " + kNormais, kSemLiquido, kNervoNormal, kSemDerrame},
                 {"Tendinopatia do bíceps braquial.", kRestante}}},
               "#tendinopatia")},
        {"três tendões: vírgula e depois e",
         {{"rbUSCotoveloDireito", "1"}, {"rbTendaoExtensoresTendinopatiaSemRoturaD", "1"}, {"rbTendaoFlexoresTendinopatiaSemRoturaD", "1"},
          {"rbTendaoBicepsTendinopatiaSemRoturaD", "1"}},
         laudo({{"direito",
                 {"Tendões comum dos extensores, comum dos flexores e do bíceps braquial " + kTendinopatiaVarios,
                  "Tendão do tríceps braquial " + kNormais, kSemLiquido, kNervoNormal, kSemDerrame},
                 {"Tendinopatia dos extensores.", "Tendinopatia dos flexores.", "Tendinopatia do bíceps braquial.", kRestante}}},
               "#tendinopatia #tendinopatia #tendinopatia")},
        {"extensores e flexores",
         {{"rbUSCotoveloDireito", "1"}, {"rbTendaoExtensoresTendinopatiaSemRoturaD", "1"}, {"rbTendaoFlexoresTendinopatiaSemRoturaD", "1"}},
         laudo({{"direito",
                 {"Tendões comum dos extensores e comum dos flexores " + kTendinopatiaVarios, kBicepsTricepsNormais, kSemLiquido, kNervoNormal,
                  kSemDerrame},
                 {"Tendinopatia dos extensores.", "Tendinopatia dos flexores.", kRestante}}},
               "#tendinopatia #tendinopatia")},
        {"líquido peritendíneo não conclui",
         {{"rbUSCotoveloDireito", "1"}, {"rbCotoveloLiqPeritendineoPresenteD", "1"}},
         laudo({{"direito", {kComunsNormais, kBicepsTricepsNormais, "Presença de líquido peritendíneo.", kNervoNormal, kSemDerrame}, {kNormal}}})},
        {"rotura parcial em milímetros e a medida intocada",
         {{"rbUSCotoveloDireito", "1"}, {"rbTendaoExtensoresTendinopatiaComRoturaParcialD", "1"},
          {"nudTendaoExtensoresTendinopatiaComRoturaParcial1D", "12"}, {"nudTendaoExtensoresTendinopatiaComRoturaParcial2D", "5"},
          {"nudTendaoExtensoresTendinopatiaComRoturaParcial3D", "3"}, {"rbTendaoFlexoresTendinopatiaComRoturaParcialD", "1"}},
         laudo({{"direito",
                 {"Tendão comum dos extensores do antebraço " + rotura + " 1,2 x 0,5 x 0,3 cm.",
                  "Tendão comum dos flexores do antebraço " + rotura + " 1,0 x 1,0 x 1,0 cm.", kBicepsTricepsNormais, kSemLiquido, kNervoNormal,
                  kSemDerrame},
                 {"Tendinopatia dos extensores com sinais de rotura parcial.", "Tendinopatia dos flexores com sinais de rotura parcial.", kRestante}}},
               "#tendinopatia #tendinopatia")},
        {"bíceps: rotura parcial",
         {{"rbUSCotoveloDireito", "1"}, {"rbTendaoBicepsTendinopatiaComRoturaParcialD", "1"}, {"nudTendaoBicepsTendinopatiaComRoturaParcial1D", "8"}},
         laudo({{"direito",
                 {"Tendão do bíceps braquial " + rotura + " 0,8 x 1,0 x 1,0 cm.", kComunsNormais, "Tendão do tríceps braquial " + kNormais, kSemLiquido,
                  kNervoNormal, kSemDerrame},
                 {"Tendinopatia do bíceps braquial com sinais de rotura parcial.", kRestante}}},
               "#tendinopatia")},
        {"bíceps: rotura completa com retração, tríceps com entesófito",
         {{"rbUSCotoveloDireito", "1"}, {"rbTendaoBicepsTendinopatiaComRoturaCompletaD", "1"}, {"nudTendaoBicepsTendinopatiaComRoturaCompletaD", "25"},
          {"chbTendaoBicepsTendinopatiaComRoturaCompletaComRetracaoD", "1"}, {"rbTendaoTricepsEntesofitoD", "1"}, {"nudTendaoTricepsEntesofitoD", "3"}},
         laudo({{"direito",
                 {"Tendão do bíceps braquial hipoecogênico, heterogêneo, observando-se sinais de rotura completa com 2,5 cm de intervalo e retração do coto.",
                  "Presença de entesófito no tendão do tríceps braquial, medindo 0,3 cm.", kComunsNormais, kSemLiquido, kNervoNormal, kSemDerrame},
                 {"Tendinopatia do bíceps braquial com sinais de rotura completa.", "Entesopatia do tríceps braquial.", kRestante}}},
               "#tendinopatia #entesopatia")},
        {"rotura completa sem retração",
         {{"rbUSCotoveloDireito", "1"}, {"rbTendaoBicepsTendinopatiaComRoturaCompletaD", "1"}},
         laudo({{"direito",
                 {"Tendão do bíceps braquial hipoecogênico, heterogêneo, observando-se sinais de rotura completa com 1,0 cm de intervalo.",
                  kComunsNormais, "Tendão do tríceps braquial " + kNormais, kSemLiquido, kNervoNormal, kSemDerrame},
                 {"Tendinopatia do bíceps braquial com sinais de rotura completa.", kRestante}}},
               "#tendinopatia")},
        {"três pequenas calcificações",
         {{"rbUSCotoveloDireito", "1"}, {"chbTendaoExtensoresPeqCalcifD", "1"}, {"chbTendaoFlexoresPeqCalcifD", "1"}, {"chbTendaoBicepsPeqCalcifD", "1"}},
         laudo({{"direito",
                 {kComunsNormais, kBicepsTricepsNormais, kSemLiquido,
                  "Há pequenas calcificações junto à inserção do tendão comum dos extensores, do tendão comum dos flexores e do bíceps braquial.",
                  kNervoNormal, kSemDerrame},
                 {"Pequenas calcificações junto à inserção do tendão comum dos extensores, do tendão comum dos flexores e do bíceps braquial.",
                  kRestante}}})},
        {"flexores e bíceps com pequenas calcificações",
         {{"rbUSCotoveloDireito", "1"}, {"chbTendaoFlexoresPeqCalcifD", "1"}, {"chbTendaoBicepsPeqCalcifD", "1"}},
         laudo({{"direito",
                 {kComunsNormais, kBicepsTricepsNormais, kSemLiquido,
                  "Há pequenas calcificações junto à inserção do tendão comum dos flexores e do bíceps braquial.", kNervoNormal, kSemDerrame},
                 {"Pequenas calcificações junto à inserção do tendão comum dos flexores e do bíceps braquial.", kRestante}}})},
        {"nervo espessado com subluxação, bolsa e derrame",
         {{"rbUSCotoveloDireito", "1"}, {"rbNervoUlnarEspessadoD", "1"}, {"chbNervoUlnarSubluxacaoD", "1"}, {"rbBolsaOlecranianaComLiquidoD", "1"},
          {"rbCotoveloDerrameArticularPresenteD", "1"}},
         laudo({{"direito",
                 {kComunsNormais, kBicepsTricepsNormais, kSemLiquido, "Nervo ulnar espessado e heterogêneo.",
                  "Observa-se subluxação do nervo ulnar durante a manobra de flexão do cotovelo.",
                  "Pequena quantidade de líquido no interior da bolsa sinovial subcutânea do olécrano, associada a espessamento parietal.",
                  "Presença de líquido intra-articular."},
                 {"Subluxação do nervo ulnar, com espessamento do nervo.", "Bursite olecraniana.", "Derrame articular.", kRestante}}},
               "#bursite_olecraniana #derrame_cotovelo #subluxacao_nervo_ulnar #espessamento_nervo_ulnar")},
        {"nervo espessado só",
         {{"rbUSCotoveloDireito", "1"}, {"rbNervoUlnarEspessadoD", "1"}},
         laudo({{"direito", {kComunsNormais, kBicepsTricepsNormais, kSemLiquido, "Nervo ulnar espessado e heterogêneo.", kSemDerrame},
                 {"Espessamento do nervo ulnar.", kRestante}}},
               "#espessamento_nervo_ulnar")},
        {"luxação com nervo normal; a luxação desmarca a subluxação",
         {{"rbUSCotoveloDireito", "1"}, {"chbNervoUlnarSubluxacaoD", "1"}, {"chbNervoUlnarLuxacaoD", "1"}},
         laudo({{"direito",
                 {kComunsNormais, kBicepsTricepsNormais, kSemLiquido, kNervoNormal,
                  "Observa-se luxação do nervo ulnar durante a manobra de flexão do cotovelo.", kSemDerrame},
                 {"Luxação do nervo ulnar.", kRestante}}},
               "#luxacao_nervo_ulnar")},
        {"luxação com nervo espessado",
         {{"rbUSCotoveloDireito", "1"}, {"rbNervoUlnarEspessadoD", "1"}, {"chbNervoUlnarLuxacaoD", "1"}},
         laudo({{"direito",
                 {kComunsNormais, kBicepsTricepsNormais, kSemLiquido, "Nervo ulnar espessado e heterogêneo.",
                  "Observa-se luxação do nervo ulnar durante a manobra de flexão do cotovelo.", kSemDerrame},
                 {"Luxação do nervo ulnar, com espessamento do nervo.", kRestante}}},
               "#luxacao_nervo_ulnar #espessamento_nervo_ulnar")},
        {"subluxação com nervo normal",
         {{"rbUSCotoveloDireito", "1"}, {"chbNervoUlnarSubluxacaoD", "1"}},
         laudo({{"direito",
                 {kComunsNormais, kBicepsTricepsNormais, kSemLiquido, kNervoNormal,
                  "Observa-se subluxação do nervo ulnar durante a manobra de flexão do cotovelo.", kSemDerrame},
                 {"Subluxação do nervo ulnar.", kRestante}}},
               "#subluxacao_nervo_ulnar")},
        // Each elbow has its own normal flag; identical tags of both are both kept.
        {"bilateral: direito normal, esquerdo com epicondilite medial",
         {{"rbTendaoFlexoresTendinopatiaSemRoturaE", "1"}},
         laudo({{"direito", kAchadosNormais, {kNormal}},
                {"esquerdo",
                 {"Tendão comum dos flexores " + kTendinopatiaUm, "Tendão comum dos extensores do antebraço " + kNormais, kBicepsTricepsNormais,
                  kSemLiquido, kNervoNormal, kSemDerrame},
                 {"Tendinopatia dos flexores.", kRestante}}},
               "#tendinopatia")},
        {"bilateral: tendinopatia dos dois lados, uma etiqueta por lado",
         {{"rbTendaoExtensoresTendinopatiaSemRoturaD", "1"}, {"rbTendaoExtensoresTendinopatiaSemRoturaE", "1"}},
         laudo({{"direito",
                 {"Tendão comum dos extensores " + kTendinopatiaUm, "Tendão comum dos flexores do antebraço " + kNormais, kBicepsTricepsNormais,
                  kSemLiquido, kNervoNormal, kSemDerrame},
                 {"Tendinopatia dos extensores.", kRestante}},
                {"esquerdo",
                 {"Tendão comum dos extensores " + kTendinopatiaUm, "Tendão comum dos flexores do antebraço " + kNormais, kBicepsTricepsNormais,
                  kSemLiquido, kNervoNormal, kSemDerrame},
                 {"Tendinopatia dos extensores.", kRestante}}},
               "#tendinopatia #tendinopatia")},
        // The side choice only hides: the left findings stay on the form but out of the report.
        {"esquerdo preenchido e depois só o direito",
         {{"rbTendaoExtensoresTendinopatiaSemRoturaE", "1"}, {"rbUSCotoveloDireito", "1"}},
         laudo({{"direito", kAchadosNormais, {kNormal}}})},
    });
    // clang-format on
}

// The biceps' intrasubstance calcifications belong to the biceps: the clause is written only while
// the biceps is in tendinopathy, however the list was left (a mended fault: a list left on
// calcifications while the biceps was normal added them to the extensors' sentence).
TEST_F(LaudoCotovelosTeste, CalcificacoesDoBicepsSoComOBicepsEmTendinopatia)
{
    // The tail for an elbow where only the extensors are altered. It keeps biceps and triceps in
    // one normal sentence, which is what the first case needs. In the partial rupture case the
    // biceps has its own sentence and the triceps stands alone, so that list is written out in
    // full.
    const QStringList demais = {"Tendão comum dos flexores do antebraço " + kNormais, kBicepsTricepsNormais, kSemLiquido, kNervoNormal, kSemDerrame};
    // clang-format off
    verificarLaudos({
        {"lista esquecida em calcificações com o bíceps normal",
         {{"rbUSCotoveloDireito", "1"}, {"rbTendaoBicepsTendinopatiaSemRoturaD", "1"},
          {"cbTendaoBicepsTendinopatiaSemRoturaD", "calcificações intrasubstanciais"}, {"chbBicepsCitarMedidaCalcificacaoD", "1"},
          {"rbTendaoBicepsNormalD", "1"}, {"rbTendaoExtensoresTendinopatiaSemRoturaD", "1"}},
         laudo({{"direito", QStringList{"Tendão comum dos extensores " + kTendinopatiaUm} + demais, {"Tendinopatia dos extensores.", kRestante}}},
               "#tendinopatia")},
        {"lista esquecida em calcificações com o bíceps em rotura parcial",
         {{"rbUSCotoveloDireito", "1"}, {"rbTendaoBicepsTendinopatiaSemRoturaD", "1"},
          {"cbTendaoBicepsTendinopatiaSemRoturaD", "calcificações intrasubstanciais"}, {"rbTendaoBicepsTendinopatiaComRoturaParcialD", "1"},
          {"rbTendaoExtensoresTendinopatiaSemRoturaD", "1"}},
         laudo({{"direito",
                 {"Tendão comum dos extensores " + kTendinopatiaUm,
                  "Tendão do bíceps braquial hipoecogênico, espessado, observando-se sinais de rotura parcial medindo 1,0 x 1,0 x 1,0 cm.",
                  "Tendão comum dos flexores do antebraço " + kNormais, "Tendão do tríceps braquial " + kNormais, kSemLiquido, kNervoNormal,
                  kSemDerrame},
                 {"Tendinopatia dos extensores.", "Tendinopatia do bíceps braquial com sinais de rotura parcial.", kRestante}}},
               "#tendinopatia #tendinopatia")},
        {"bíceps sozinho em tendinopatia: possui calcificações, medidas",
         {{"rbUSCotoveloDireito", "1"}, {"rbTendaoBicepsTendinopatiaSemRoturaD", "1"},
          {"cbTendaoBicepsTendinopatiaSemRoturaD", "calcificações intrasubstanciais"}, {"chbBicepsCitarMedidaCalcificacaoD", "1"},
          {"nudBicepsMedidaCalcificacaoD", "6"}},
         laudo({{"direito",
                 {"Tendão do bíceps braquial " + kTendinopatiaUm + " Possui calcificações intrasubstanciais medindo 0,6 cm.", kComunsNormais,
                  "Tendão do tríceps braquial " + kNormais, kSemLiquido, kNervoNormal, kSemDerrame},
                 {"Tendinopatia do bíceps braquial.", kRestante}}},
               "#tendinopatia")},
    });
    // clang-format on
}

// Both elbows have findings that would normally be tagged, yet no tags are passed to laudo().
// Turning the conclusion off is expected to remove the tags too, while the findings in the body
// stay as they were.
TEST_F(LaudoCotovelosTeste, SemConclusaoNemEtiquetas)
{
    // The setting is text, not a Boolean, and has to be in place before the reports are generated.
    // It applies to both elbows at once.
    USCotovelo_Concluir = QStringLiteral("false");
    verificarLaudos({
        {"bilateral sem concluir",
         {{"rbTendaoExtensoresTendinopatiaSemRoturaD", "1"}, {"rbCotoveloEerrameArticularPresenteE", "1"}},
         laudo({{"direito",
                 {"Tendão comum dos extensores " + kTendinopatiaUm, "Tendão comum dos flexores do antebraço " + kNormais, kBicepsTricepsNormais,
                  kSemLiquido, kNervoNormal, kSemDerrame},
                 {}},
                {"esquerdo", {kComunsNormais, kBicepsTricepsNormais, kSemLiquido, kNervoNormal, "Presença de líquido intra-articular."}, {}}})},
    });
    // Anything but exactly "true" leaves the conclusion out.
    USCotovelo_Concluir = QStringLiteral("True");
    // Changing to one elbow is enough here: even an elbow without findings would conclude with the
    // normal sentence, so the missing heading can only come from the setting. The comparison is
    // case-sensitive, and "True" counts as off.
    ajustar({{"rbUSCotoveloDireito", "1"}});
    EXPECT_FALSE(gerar().contains(QStringLiteral("CONCLUSÃO")));
}

// Four settings are changed together and checked on the same report. The findings are chosen so
// that each one shows: the flexors carry the preferred noun, the bursa carries the typed
// conclusion, and having findings at all calls for the closing sentence that was emptied.
TEST_F(LaudoCotovelosTeste, ConfiguracoesDoLaudo)
{
    // The preferred noun, the title switch (a bilateral report titles both blocks anyway), a
    // rest-normal sentence left empty, and texts typed in the settings reach the RTF escaped.
    ExpressaoPreferidaTendinopatia_Cotovelo = QStringLiteral("Tendinite");
    IncluirTituloUSCotovelos = QStringLiteral("false");
    // With this sentence empty the conclusion must stop at the last finding, with no empty
    // paragraph after it. The check below therefore looks for \cf0 directly behind the question
    // mark of the bursitis line.
    FraseDemaisAchadosNormaisCotovelos.clear();
    // Braces and the backslash have a meaning in RTF, and unescaped they would break the groups of
    // the document. The text also ends in a question mark, so nothing may count on a full stop at
    // the end of a conclusion.
    ConclusaoPreferidaBursite_Cotovelo = QStringLiteral("Bursite {olecraniana} \\ à direita?");
    // The reset puts the form on its defaults before the findings are chosen, so the report
    // depends only on the three clicks below and the settings above.
    form->btnReiniciar->click();
    ajustar({{"rbUSCotoveloDireito", "1"}, {"rbTendaoFlexoresTendinopatiaSemRoturaD", "1"}, {"rbBolsaOlecranianaComLiquidoD", "1"}});
    const QString direito = gerar();
    EXPECT_FALSE(direito.contains(QStringLiteral("Ultrassonografia do Cotovelo")));
    EXPECT_TRUE(direito.contains(QStringLiteral("\\uc1\\pard\\sl276\\f0\\fs24 \\qj\\cf2\\par\\par Tendão comum dos flexores hipo")));
    // Each special character becomes \' and its two-digit hexadecimal code: { is 7b, } is 7d and
    // the backslash 5c. The accented letter is expected as it is. The line before shows the
    // preferred noun joined to the tendon's name.
    EXPECT_TRUE(direito.contains(QStringLiteral("\\par\\par Tendinite dos flexores.\\par\\par Bursite \\'7bolecraniana\\'7d \\'5c à direita?\\cf0")))
        << direito.toStdString();
    // Only the side changes; the title setting is still "false". With two blocks in one report the
    // titles are what tells the elbows apart, so both must come back.
    ajustar({{"rbUSCotoveloBilateral", "1"}});
    const QString bilateral = gerar();
    EXPECT_TRUE(bilateral.contains(QStringLiteral("Ultrassonografia do Cotovelo direito")));
    EXPECT_TRUE(bilateral.contains(QStringLiteral("Ultrassonografia do Cotovelo esquerdo")));
}

// The counterpart of the cases typed in millimetres: here the number typed is the number printed.
// 1,2 and 0,3 appear unchanged, and the second rupture measure and the entesophyte, both left
// alone, show the centimetre default of 1,0. A conversion applied by mistake would print a tenth
// of these values.
TEST_F(LaudoCotovelosTeste, MedidasEmCentimetros)
{
    definirGerais({{C::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    // The unit has to be applied before the case types its values, since a change of unit puts
    // every measure back to its default. Clearing the flag lets FormPaint() take up the new
    // setting.
    aplicado = false;
    form->FormPaint();
    // clang-format off
    verificarLaudos({
        {"rotura parcial e entesófito em centímetros",
         {{"rbUSCotoveloDireito", "1"}, {"rbTendaoExtensoresTendinopatiaComRoturaParcialD", "1"},
          {"nudTendaoExtensoresTendinopatiaComRoturaParcial1D", "1,2"}, {"nudTendaoExtensoresTendinopatiaComRoturaParcial3D", "0,3"},
          {"rbTendaoTricepsEntesofitoD", "1"}},
         laudo({{"direito",
                 {"Tendão comum dos extensores do antebraço hipoecogênico, espessado, observando-se sinais de rotura parcial medindo 1,2 x 1,0 x 0,3 cm.",
                  "Presença de entesófito no tendão do tríceps braquial, medindo 1,0 cm.", "Tendão comum dos flexores do antebraço " + kNormais,
                  "Tendão do bíceps braquial " + kNormais, kSemLiquido, kNervoNormal, kSemDerrame},
                 {"Tendinopatia dos extensores com sinais de rotura parcial.", "Entesopatia do tríceps braquial.", kRestante}}},
               "#tendinopatia #entesopatia")},
    });
    // clang-format on
}

// Uses fragments and not laudo(), because that helper writes two \par marks before each paragraph
// and this report has one.
TEST_F(LaudoCotovelosTeste, OrdemDosParagrafosESemSaltarLinhas)
{
    // The keys are separated by asterisks and differ clearly from the usual order, which starts
    // with the tendons and ends with the effusion. Here the effusion leads and the tendons come
    // last, so a report that ignored the setting could not match.
    Ordem_dos_Paragrafos_USCotovelo = QStringLiteral("derrame_articular*nervo_ulnar*bolsa_olecraniana*pequenas_calcificações_tendíneas*"
                                                     "líquido_peritendíneo*tendões");
    SaltarLinhasCotovelo = QStringLiteral("false");
    // The settings are saved before the repaint that takes them up again. A failed save stops the
    // test here, because the paragraph order checked below would then say nothing about the form.
    ASSERT_TRUE(Secao_ConfiguracoesCotovelos().gravar());
    aplicado = false;
    form->FormPaint();
    // The effusion is marked present so that the first paragraph is a finding and also gives the
    // conclusion a line of its own before the closing sentence.
    ajustar({{"rbUSCotoveloDireito", "1"}, {"rbCotoveloDerrameArticularPresenteD", "1"}});
    const QString r = gerar();
    // The bursa stands between nerve and calcifications in the chosen order, but neither it nor
    // the calcifications have anything to say. The fluid sentence must follow the nerve directly,
    // so a key without text leaves no empty paragraph.
    EXPECT_TRUE(r.contains(QStringLiteral("\\qj\\cf2\\par Presença de líquido intra-articular.\\par Nervo ulnar de espessura, contornos e "
                                          "ecotextura normais.\\par Ausência de líquido peritendíneo.\\par Tendão comum")))
        << r.toStdString();
    // The choice about skipped lines holds for the conclusion too: a single \par comes before each
    // of its lines, the first one after the heading included.
    EXPECT_TRUE(r.contains(QStringLiteral("CONCLUSÃO:\\cf0\\cf2\\b0 \\par Derrame articular.\\par Restante")));
}
