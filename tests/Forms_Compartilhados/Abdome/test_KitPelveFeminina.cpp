// The female pelvis of the abdomen form through the exam test kit: the menstrual date, the uterus,
// the ovaries and adnexa, deep endometriosis and free fluid against the exact report text, each
// question answered "Sim" and "Não", each stop, the interlocks of these panels, and one pelvic
// report typed out whole.

#include "Abdome/ConfigAbdome_Secao.h"
#include "Abdome/Form_Abdome.h"
#include "Abdome/Form_Abdome_Ovarios.h"
#include "KitDeExame.h"
#include "Moldura/ControlesDoExame.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QGroupBox>

namespace {

// The kit's plain report.
QString laudo(const QString &titulo, const QStringList &corpo, const QStringList &conclusao)
{
    // Takes the title, the body paragraphs and the conclusion items as separate arguments, each
    // list entry being one paragraph in printed order. The cases rely on that order: with two
    // entries swapped the comparison fails even when all the sentences are there.
    return laudoSemDecoracao(titulo, corpo, conclusao);
}

// Base title of the subtype used by nearly all the cases. Turning on a Doppler option, or giving a
// cyst any Doppler result, even "fluxo indetectável", adds " com Doppler" after it.
const QString kTransvaginal = QStringLiteral("Ultrassonografia Pélvica Transvaginal");
// 80 x 40 x 40 mm: 8,0 x 4,0 x 4,0 = 128, times 0,5236 (pi/6, the ellipsoid formula) = 67,0 cm³.
// The 70,0 is the limit for menopause, the status a new form starts with. The sentence stops
// before contours and texture so that the myoma cases can add their own.
const QString kUtero =
    QStringLiteral("Útero em anteversoflexão, com dimensões normais, medindo 8,0 x 4,0 x 4,0 cm, com volume de 67,0 cm³ (normal até "
                   "70,0 cm³).");
// Follows the measures when no nodule is described, also for an enlarged uterus. The nodule texts
// bring their own contours and texture and replace it.
const QString kHomogeneo = QStringLiteral("Apresenta contornos regulares e ecotextura miometrial homogênea.");
// These constants are initialised from top to bottom, so kUtero and kHomogeneo must stay above
// this line; placed below it, they would not be built yet when joined here.
const QString kUteroNormal = kUtero + QLatin1Char(' ') + kHomogeneo;
// 4 mm printed in centimetres. The same text comes out when the field is left untouched and the
// question about it is answered "Não".
const QString kEndometrio = QStringLiteral("Endométrio regular, homogêneo, com espessura de 0,4 cm.");
// Ends the ovary's paragraph when nothing else is described in it. A cyst or the polycystic
// pattern takes its place, while the multifollicular pattern keeps it and adds a sentence after
// it.
const QString kTextura = QStringLiteral("O parênquima tem ecotextura homogênea.");
// 20 x 20 x 20 mm: 2,0 x 2,0 x 2,0 = 8, times 0,5236 = 4,2 cm³, under the menopausal limit of 5,0.
const QString kOvarioD =
    QStringLiteral("Ovário direito com contornos regulares, medindo 2,0 x 2,0 x 2,0 cm, com volume de 4,2 cm³ (normal até 5,0 cm³).");
const QString kOvarioE =
    QStringLiteral("Ovário esquerdo com contornos regulares, medindo 2,0 x 2,0 x 2,0 cm, com volume de 4,2 cm³ (normal até 5,0 cm³).");
// Same measures and volume as kOvarioD; only the limit changes, from 5,0 to 9,0, once the patient
// is marked as of fertile age.
const QString kOvarioDFertil =
    QStringLiteral("Ovário direito com contornos regulares, medindo 2,0 x 2,0 x 2,0 cm, com volume de 4,2 cm³ (normal até 9,0 cm³).");
const QString kOvarioEFertil =
    QStringLiteral("Ovário esquerdo com contornos regulares, medindo 2,0 x 2,0 x 2,0 cm, com volume de 4,2 cm³ (normal até 9,0 cm³).");
// Last body paragraph while cbLiquidoLivre stays at "ausente"; choosing a place replaces it with a
// sentence naming the quantity and the place.
const QString kSemLiquido = QStringLiteral("Ausência de líquido livre na cavidade pélvica.");
// Closes the conclusion when nothing counts as abnormal. It can still come after another item: a
// well placed D.I.U. is listed and the exam remains normal.
const QString kNormal = QStringLiteral("Exame sem anormalidades detectáveis pelo método.");
// Closes the conclusion in place of kNormal once at least one item counts as a finding. An
// expected conclusion ends in one or the other, never both.
const QString kRestante = QStringLiteral("Restante do exame sem particularidades.");
const QString kRever = QStringLiteral("\r\n\r\nQuer rever isso agora antes de gerar o laudo?");

} // namespace

// Shared helpers for cases on the transvaginal subtype. KitDeExame supplies the form, sets
// controls by object name, produces the report and records the dialogs. A subclass further down
// reuses these helpers with the report tags turned on.
class KitPelveFemininaTeste : public KitDeExame<TFormAbdome>
{
protected:
    // "US de Pelve Feminina Transvaginal" with the uterus, endometrium and ovaries measured as the
    // physician types them (80 x 40 x 40 mm, 4 mm, 20 x 20 x 20 mm), then the case's own controls.
    static std::vector<Ajuste> pelve(std::vector<Ajuste> ajustes)
    {
        // clang-format off
        std::vector<Ajuste> r = {{"cbUsAbdomeSubtipo", "US de Pelve Feminina Transvaginal"},
                                 {"nudUtero1", "80"}, {"nudUtero2", "40"}, {"nudUtero3", "40"}, {"nudUteroEndometrio", "4"},
                                 {"nudOvarioDireito1", "20"}, {"nudOvarioDireito2", "20"}, {"nudOvarioDireito3", "20"},
                                 {"nudOvarioEsquerdo1", "20"}, {"nudOvarioEsquerdo2", "20"}, {"nudOvarioEsquerdo3", "20"}};
        // clang-format on
        r.insert(r.end(), ajustes.begin(), ajustes.end());
        // The case's own settings come last and therefore win over the common ones. The enlarged
        // uterus sends nudUtero1 as 80 and then as 200, and the report shows 20,0 cm. Putting them
        // first would let the common measures overwrite them.
        return r;
    }
    // Today shifted by a number of days, in the day/month/year form that the date fields are set
    // with and that the report prints. hoje(1) is tomorrow.
    static QString hoje(int dias = 0) { return QDate::currentDate().addDays(dias).toString(QStringLiteral("dd/MM/yyyy")); }
};

// A case holds a name, the settings, the expected report and, when dialogs come up, the answers
// and then the expected texts in order. An empty QString means that no report is produced. With
// nothing measured, four questions come in the order uterus, endometrium, right ovary, left ovary;
// "Não" to each one prints the form's starting values, which equal the measures in pelve. "Sim"
// stops at the first question, so only that one is listed. A text without an answer is a plain
// message that ends the attempt, as for myomas chosen with no row ticked.
TEST_F(KitPelveFemininaTeste, Utero)
{
    // The ovaries stay at 4,2 cm³ against the menopausal limit in these cases, so their paragraphs
    // are built once. The parity case cannot use them: fertile age set on the uterus also moves
    // the ovary limit to 9,0, and parity 3 raises the uterus limit to 160,0.
    const QStringList ovarios = {kOvarioD + QLatin1Char(' ') + kTextura, kOvarioE + QLatin1Char(' ') + kTextura};
    // Fixes the order uterus, ovaries, free fluid; each case passes only its uterine paragraphs. A
    // hysterectomy passes a single one, since the endometrium goes with the uterus. Volumes use
    // the same pi/6 factor: 20 x 12 x 10 cm gives 1.256,6 cm³, above 70,0 and so "aumentadas", and
    // a 4 x 3 x 3 cm stump gives 18,8. In the three-myoma case the nodules are grouped by wall: 1
    // and 3 share the fundal wall, which neither case setting changes, and 2 follows under the
    // corporal one.
    const auto corpo = [&](const QStringList &utero) { return utero + ovarios + QStringList{kSemLiquido}; };
    // clang-format off
    verificarLaudos({
        {"perguntas de medidas esquecidas, \"Não\" a todas",
         {{"cbUsAbdomeSubtipo", "US de Pelve Feminina Transvaginal"}},
         laudo(kTransvaginal, corpo({kUteroNormal, kEndometrio}), {kNormal}),
         {ID_NAO, ID_NAO, ID_NAO, ID_NAO},
         {"Parece que você se esqueceu de fornecer as medidas do ÚTERO.\r\n\r\nQuer rever isso agora antes de gerar o laudo?",
          "Parece que você se esqueceu de fornecer a espessura do ENDOMÉTRIO.\r\n\r\nQuer rever isso agora antes de gerar o laudo?",
          "Parece que você se esqueceu de fornecer as medidas do OVÁRIO DIREITO.\r\n\r\nQuer rever isso agora antes de gerar o laudo?",
          "Parece que você se esqueceu de fornecer as medidas do OVÁRIO ESQUERDO.\r\n\r\nQuer rever isso agora antes de gerar o laudo?"}},
        {"medidas do útero esquecidas, \"Sim\": sem laudo",
         {{"cbUsAbdomeSubtipo", "US de Pelve Feminina Transvaginal"}},
         QString(),
         {ID_SIM},
         {"Parece que você se esqueceu de fornecer as medidas do ÚTERO.\r\n\r\nQuer rever isso agora antes de gerar o laudo?"}},
        {"idade fértil com paridade 3",
         pelve({{"rbUteroIdadeFertil", "1"}, {"rbUteroUsarGesta", "1"}, {"cbUteroGesta", "3"}}),
         laudo(kTransvaginal,
               {QStringLiteral("Útero em anteversoflexão, com dimensões normais, medindo 8,0 x 4,0 x 4,0 cm, com volume de 67,0 cm³ (normal até 160,0 "
                               "cm³ para a paridade). ")
                    + kHomogeneo,
                kEndometrio, kOvarioDFertil + QLatin1Char(' ') + kTextura, kOvarioEFertil + QLatin1Char(' ') + kTextura, kSemLiquido},
               {kNormal})},
        {"útero aumentado na menopausa, de mais de mil cm³",
         pelve({{"nudUtero1", "200"}, {"nudUtero2", "120"}, {"nudUtero3", "100"}, {"cbUteroPosicao", "retroversoflexão"}}),
         laudo(kTransvaginal,
               corpo({QStringLiteral("Útero em retroversoflexão, com dimensões aumentadas, medindo 20,0 x 12,0 x 10,0 cm, com volume de 1.256,6 cm³ "
                                     "(normal até 70,0 cm³). ")
                          + kHomogeneo,
                      kEndometrio}),
               {QStringLiteral("Aumento uterino homogêneo inespecífico."), kRestante})},
        {"histerectomia parcial: o coto no lugar das dimensões",
         pelve({{"chbUteroHisterectomiaParcial", "1"}, {"nudCotoUterino1", "40"}, {"nudCotoUterino2", "30"}, {"nudCotoUterino3", "30"}}),
         laudo(kTransvaginal,
               corpo({QStringLiteral("Sinais de histerectomia parcial. Remanescente uterino com aspecto habitual medindo 4,0 x 3,0 x 3,0 cm, com "
                                     "volume de 18,8 cm³.")}),
               {QStringLiteral("Histerectomia."), kRestante})},
        {"medidas do coto esquecidas, \"Sim\": sem laudo",
         pelve({{"chbUteroHisterectomiaParcial", "1"}}),
         QString(),
         {ID_SIM},
         {"Parece que você se esqueceu de fornecer as medidas do COTO UTERINO.\r\n\r\nQuer rever isso agora antes de gerar o laudo?"}},
        {"medidas do coto esquecidas, \"Não\": o coto com as medidas padrão",
         pelve({{"chbUteroHisterectomiaParcial", "1"}}),
         laudo(kTransvaginal,
               corpo({QStringLiteral("Sinais de histerectomia parcial. Remanescente uterino com aspecto habitual medindo 4,0 x 4,0 x 4,0 cm, com "
                                     "volume de 33,5 cm³.")}),
               {QStringLiteral("Histerectomia."), kRestante}),
         {ID_NAO},
         {"Parece que você se esqueceu de fornecer as medidas do COTO UTERINO.\r\n\r\nQuer rever isso agora antes de gerar o laudo?"}},
        {"histerectomia total",
         pelve({{"chbUteroHisterectomiaTotal", "1"}}),
         laudo(kTransvaginal, corpo({QStringLiteral("Útero não caracterizado (status pós cirúrgico).")}), {QStringLiteral("Histerectomia."), kRestante})},
        {"um mioma",
         pelve({{"chbUteroNodulos", "1"}, {"nudUteroMultiplosNodulos1a", "12"}, {"cbUteroMultiplosNodulos1Local", "corporal posterior"},
                {"cbUteroMultiplosNodulos1Tipo", "intramural"}}),
         laudo(kTransvaginal,
               corpo({kUtero + QStringLiteral(" Apresenta contornos regulares e ecotextura miometrial heterogênea, notando-se nódulo hipoecogênico "
                                              "na parede corporal posterior, intramural, medindo 1,2 cm."),
                      kEndometrio}),
               {QStringLiteral("Útero com nódulo miometrial (provável mioma)."), kRestante})},
        {"três miomas, dois na mesma parede",
         pelve({{"chbUteroNodulos", "1"}, {"chbCitarMioma2", "1"}, {"chbCitarMioma3", "1"}, {"nudUteroMultiplosNodulos1a", "10"},
                {"nudUteroMultiplosNodulos2a", "20"}, {"cbUteroMultiplosNodulos2Tipo", "intramural"}, {"cbUteroMultiplosNodulos2Local", "corporal"},
                {"nudUteroMultiplosNodulos3a", "15"}, {"cbUteroMultiplosNodulos3Tipo", "submucoso"}}),
         laudo(kTransvaginal,
               corpo({kUtero + QStringLiteral(" Apresenta contornos lobulados e ecotextura heterogênea à custa de três nódulos miometriais "
                                              "hipoecogênicos situados na parede fúndica (subseroso com 1,0 cm e submucoso com 1,5 cm) e na "
                                              "parede corporal (intramural com 2,0 cm)."),
                      kEndometrio}),
               {QStringLiteral("Útero com nódulos miometriais (prováveis miomas)."), kRestante})},
        {"miomas sem linha marcada: mensagem e sem laudo",
         pelve({{"chbUteroNodulos", "1"}, {"chbCitarMioma1", "0"}}),
         QString(),
         {},
         {"Você assinalou a opção \"NÓDULO(S) MIOMETRIAL(IS)\" mas não marcou nenhum nódulo. Por favor corrija suas opções."}},
        {"vários miomas, o maior descrito",
         pelve({{"chbUteroMultiplosNodulos", "1"}, {"nudUteroMiomatose1", "35"}, {"cbUteroMiomatoseLocal", "fúndica posterior"}}),
         laudo(kTransvaginal,
               corpo({kUtero + QStringLiteral(" Apresenta contornos lobulados e ecotextura heterogênea à custa de vários nódulos miometriais "
                                              "hipoecogênicos, o maior deles situado na parede fúndica posterior, subseroso, medindo 3,5 cm."),
                      kEndometrio}),
               {QStringLiteral("Útero com nódulos miometriais (prováveis miomas)."), kRestante})},
        {"endométrio proliferativo na menopausa, \"Não\"",
         pelve({{"cbPadraoEndometrial", "proliferativo"}}),
         laudo(kTransvaginal, corpo({kUteroNormal, QStringLiteral("Endométrio regular, homogêneo, de aspecto proliferativo, com espessura de 0,4 cm.")}),
               {kNormal}),
         {ID_NAO},
         {"Você selecionou endométrio de aspecto proliferativo, periovulatório ou secretor,mas também assinalou a opção \"menopausa\".\r\nDeseja "
          "rever essas seleções agora antes de gerar o laudo?"}},
        {"endométrio proliferativo na menopausa, \"Sim\": sem laudo",
         pelve({{"cbPadraoEndometrial", "proliferativo"}}),
         QString(),
         {ID_SIM},
         {"Você selecionou endométrio de aspecto proliferativo, periovulatório ou secretor,mas também assinalou a opção \"menopausa\".\r\nDeseja "
          "rever essas seleções agora antes de gerar o laudo?"}},
        {"endométrio heterogêneo com áreas císticas e pólipo, espessura sem citar",
         pelve({{"chbEndometrioHeterogeneo", "1"}, {"chbEndometrioComAreasCisticas", "1"}, {"chbUteroPolipo", "1"}, {"cbUteroPolipo", "corporal"},
                {"nudUteroPolipo", "6"}, {"nudUteroPolipob", "5"}, {"chbCitarEspessuraEndometrial", "0"}}),
         laudo(kTransvaginal,
               corpo({kUteroNormal, QStringLiteral("Endométrio de aspecto heterogêneo, apresentando pequenas imagens císticas anecogênicas de permeio. "
                                             "Presença de imagem noduliforme hiperecogênica no segmento corporal, medindo 0,6 x 0,5 cm.")}),
               {QStringLiteral("Provável pólipo endometrial."), QStringLiteral("Endométrio heterogêneo com imagens císticas."), kRestante})},
        {"D.I.U. bem posicionado: item que não tira o normal",
         pelve({{"chbUteroDIU_Sem_Medidas", "1"}}),
         laudo(kTransvaginal, corpo({kUteroNormal, kEndometrio, QStringLiteral("D.I.U. bem posicionado.")}),
               {QStringLiteral("D.I.U. normoposicionado."), kNormal})},
        {"D.I.U. sem mucosa livre, colo com pólipo, cervicite e cistos",
         pelve({{"chbUteroDIU", "1"}, {"nudUteroDiu1", "0"}, {"nudUteroDiu2", "12"}, {"chbUteroPolipoEndocervical", "1"},
                {"edtUteroPolipoEndocervical1", "5"}, {"edtUteroPolipoEndocervical2", "3"}, {"chbCervicite", "1"}, {"chbUteroCistosRetencao", "1"},
                {"cbUteroCistosRetencao2", "8"}}),
         laudo(kTransvaginal,
               corpo({kUteroNormal, kEndometrio, QStringLiteral("D.I.U. na cavidade uterina, distando 1,2 cm da serosa fúndica, sem mucosa livre."),
                      QStringLiteral("Presença de imagem polipoide hiperecogênica fixa no canal endocervical medindo 0,5 x 0,3 cm, delimitada por "
                                     "fina lâmina de líquido anecogênico."),
                      QStringLiteral("Nota-se espessamento difuso do revestimento mucoso endocervical."),
                      QStringLiteral("Presença de cistos de retenção no colo uterino, de contornos regulares e conteúdo anecogênico, medindo até 0,8 cm.")}),
               {QStringLiteral("Imagem compatível com pólipo endocervical."),
                QStringLiteral("Sinais compatíveis com processo inflamatório endocervical (cervicite)."),
                QStringLiteral("Cistos de retenção no colo uterino."), QStringLiteral("D.I.U. na cavidade uterina."), kRestante})},
    });
    // clang-format on
}

// Covers the two ways of giving the date: an exact day, or a number with a unit. The unit starts
// at days, so the value 1 alone gives "há 1 dia.", in the singular; weeks and months are printed
// as typed, while years gain "aproximadamente". The exact date is printed without a final full
// stop, unlike the others. In the second group the patient is left in menopause, where a recent
// date contradicts the status and stops the report.
TEST_F(KitPelveFemininaTeste, DataDaUltimaMenstruacao)
{
    // The 67,0 cm³ uterus again, now against 90,0, the limit for fertile age when no parity is
    // given.
    const QString uteroFertil = QStringLiteral("Útero em anteversoflexão, com dimensões normais, medindo 8,0 x 4,0 x 4,0 cm, com volume de 67,0 cm³ "
                                               "(normal até 90,0 cm³). ")
        + kHomogeneo;
    // Everything after the D.U.M. line, which each case puts in front as the first body paragraph.
    // Both ovaries carry the fertile limit, because the age status chosen on the uterus holds for
    // them too.
    const QStringList resto = {uteroFertil, kEndometrio, kOvarioDFertil + QLatin1Char(' ') + kTextura, kOvarioEFertil + QLatin1Char(' ') + kTextura,
                               kSemLiquido};
    // The border is one full year: 11 months brings this message, while 12 months and 1 year pass
    // and produce a report. Ticking chbUsarDUM alone brings it as well, as the date the form
    // starts with is less than a year old.
    const QString menopausa = QStringLiteral("Você assinalou \"MENOPAUSADA\" mas informou uma DUM há menos de 1 ano. Corrija uma das duas opções.");
    // The cases hold c_str() pointers into these strings, so both are named variables that live
    // through the call. The pair tests the border of the date check: today is accepted, tomorrow
    // is refused with a message and no report.
    const std::string dataDeHoje = hoje().toStdString(), amanha = hoje(1).toStdString();
    // clang-format off
    verificarLaudos({
        {"data exata de hoje", pelve({{"rbUteroIdadeFertil", "1"}, {"chbUsarDUM", "1"}, {"dtpDUM", dataDeHoje.c_str()}}),
         laudo(kTransvaginal, QStringList{QStringLiteral("D.U.M.: ") + hoje()} + resto, {kNormal})},
        {"data de amanhã: mensagem", pelve({{"rbUteroIdadeFertil", "1"}, {"chbUsarDUM", "1"}, {"dtpDUM", amanha.c_str()}}), QString(), {},
         {"A D.U.M. não pode ser posterior à data atual!"}},
        {"há 1 dia", pelve({{"rbUteroIdadeFertil", "1"}, {"chbUsarDUM", "1"}, {"rbDUM_Ha_N_Dias", "1"}, {"cbDumValor", "1"}}),
         laudo(kTransvaginal, QStringList{QStringLiteral("D.U.M.: há 1 dia.")} + resto, {kNormal})},
        {"há 2 semanas", pelve({{"rbUteroIdadeFertil", "1"}, {"chbUsarDUM", "1"}, {"rbDUM_Ha_N_Dias", "1"}, {"cbDumValor", "2"}, {"cbDUMUnidades", "semanas"}}),
         laudo(kTransvaginal, QStringList{QStringLiteral("D.U.M.: há 2 semanas.")} + resto, {kNormal})},
    });
    // clang-format on
    const QStringList restoNaMenopausa = {kUteroNormal, kEndometrio, kOvarioD + QLatin1Char(' ') + kTextura, kOvarioE + QLatin1Char(' ') + kTextura,
                                          kSemLiquido};
    // clang-format off
    verificarLaudos({
        {"menopausa com data de um mês: mensagem", pelve({{"chbUsarDUM", "1"}}), QString(), {}, {menopausa.toUtf8().constData()}},
        {"menopausa há 11 meses: mensagem", pelve({{"chbUsarDUM", "1"}, {"rbDUM_Ha_N_Dias", "1"}, {"cbDumValor", "11"}, {"cbDUMUnidades", "meses"}}),
         QString(), {}, {menopausa.toUtf8().constData()}},
        {"menopausa há 12 meses", pelve({{"chbUsarDUM", "1"}, {"rbDUM_Ha_N_Dias", "1"}, {"cbDumValor", "12"}, {"cbDUMUnidades", "meses"}}),
         laudo(kTransvaginal, QStringList{QStringLiteral("D.U.M.: há 12 meses.")} + restoNaMenopausa, {kNormal})},
        {"menopausa há 3 anos", pelve({{"chbUsarDUM", "1"}, {"rbDUM_Ha_N_Dias", "1"}, {"cbDumValor", "3"}, {"cbDUMUnidades", "anos"}}),
         laudo(kTransvaginal, QStringList{QStringLiteral("D.U.M.: há aproximadamente 3 anos.")} + restoNaMenopausa, {kNormal})},
        {"menopausa há 1 ano", pelve({{"chbUsarDUM", "1"}, {"rbDUM_Ha_N_Dias", "1"}, {"cbDumValor", "1"}, {"cbDUMUnidades", "anos"}}),
         laudo(kTransvaginal, QStringList{QStringLiteral("D.U.M.: há aproximadamente 1 ano.")} + restoNaMenopausa, {kNormal})},
    });
    // clang-format on
}

// Settings reach the form from the ini file in two ways here: the first block reads the section
// directly and keeps the form it has, the later ones build a new form after writing the file. Each
// write names only the settings under test.
TEST_F(KitPelveFemininaTeste, ConfiguracoesDoUtero)
{
    // Limits stored empty or typed over read as their defaults: never every uterus "aumentado".
    gravarArquivo(QStringLiteral("Velmora_US.ini"), "[ConfiguracoesAbdome]\r\nVolMaxUteroMenopausa=\r\nVolMaxOvarioMenopausa=abc\r\n");
    // Loads the file just written into the global settings. The form is not built again, so the
    // report below also shows that the limits are looked up in those globals when the text is
    // made.
    Secao_ConfiguracoesAbdome().ler();
    // The stored value is empty. Taken as zero it would put any uterus over the limit; with 70 in
    // its place the 67,0 cm³ uterus stays normal.
    EXPECT_EQ(VolMaxUteroMenopausa, QStringLiteral("70"));
    // The stored value is "abc", which is no number, and it falls back in the same way as an empty
    // one. The limits are kept as text, hence the comparison with strings.
    EXPECT_EQ(VolMaxOvarioMenopausa, QStringLiteral("5"));
    // Unlike the lists of the same name in other tests, this one already ends with the free fluid
    // paragraph, so the cases add nothing after it.
    const QStringList ovarios = {kOvarioD + QLatin1Char(' ') + kTextura, kOvarioE + QLatin1Char(' ') + kTextura, kSemLiquido};
    // Uses no setting beyond the common measures: 67,0 against 70 and 4,2 against 5 must print the
    // normal texts, limits included, and end in kNormal.
    verificarLaudos({{"limites vazios", pelve({}), laudo(kTransvaginal, QStringList{kUteroNormal, kEndometrio} + ovarios, {kNormal})}});

    // "Always cite the endometrium's thickness" is on unless stored exactly "false".
    for (const auto &[guardado, citar] : {std::pair{"1", true}, std::pair{"True", true}, std::pair{"false", false}}) {
        // Starting from a QByteArray makes + join text; a literal and the char pointer in guardado
        // could not be added to each other.
        gravarArquivo(QStringLiteral("Velmora_US.ini"), QByteArray("[ConfiguracoesAbdome]\r\nEndometrioSempreCitarEspessura=") + guardado + "\r\n");
        // Built after the file is written, so that the new form starts from the value of this
        // round and not from the previous one.
        criarFormulario();
        // Unticking and then ticking chbUteroNormal forces a real change to the ticked state.
        // Ticking a box that is already on would signal nothing, and the thickness box would not
        // be set from the setting.
        ajustar({{"cbUsAbdomeSubtipo", "US de Pelve Feminina Transvaginal"}, {"chbUteroNormal", "0"}, {"chbUteroNormal", "1"}});
        // "1" and "True" both leave the thickness cited; only "false" turns it off.
        EXPECT_EQ(static_cast<QCheckBox *>(controle("chbCitarEspessuraEndometrial"))->isChecked(), citar) << guardado;
    }

    // Two measures per myoma, described as a list; the normal limits not cited; submillimetre endometrium.
    gravarArquivo(QStringLiteral("Velmora_US.ini"),
                  "[ConfiguracoesAbdome]\r\nMiomasUmaMedida=false\r\nDescreverMiomasComoLista=true\r\n"
                  "CitarValoresNormaisUtero=false\r\nEndometrioUsarMedidasSubmilimetricas=true\r\n");
    // The new form takes up the four settings just written. Only rows 1 and 4 are ticked, and the
    // text says "dois nódulos": it counts ticked rows, not the highest row number. Each nodule
    // gets its own list line with two measures, 10 and 8 mm becoming 1,0 x 0,8 cm. The bracket
    // with the normal limit disappears after 67,0 cm³, and 4,5 mm is printed as 0,45 cm, with a
    // second decimal that the usual 0,4 does not have.
    criarFormulario();
    // clang-format off
    verificarLaudos({{"lista de miomas com duas medidas",
                      pelve({{"chbUteroNodulos", "1"}, {"chbCitarMioma4", "1"}, {"nudUteroMultiplosNodulos1a", "10"}, {"nudUteroMultiplosNodulos1b", "8"},
                             {"nudUteroMultiplosNodulos4a", "22"}, {"nudUteroMultiplosNodulos4b", "18"}, {"cbUteroMultiplosNodulos4Local", "ístmica"},
                             {"nudUteroEndometrio", "4,5"}}),
                      laudo(kTransvaginal,
                            QStringList{QStringLiteral("Útero em anteversoflexão, com dimensões normais, medindo 8,0 x 4,0 x 4,0 cm, com volume de 67,0 "
                                                       "cm³. Apresenta contornos lobulados e ecotextura heterogênea à custa de dois nódulos "
                                                       "miometriais hipoecogênicos situados :\\par - parede fúndica, subseroso, medindo 1,0 x 0,8 "
                                                       "cm.\\par - parede ístmica, subseroso, medindo 2,2 x 1,8 cm."),
                                        QStringLiteral("Endométrio regular, homogêneo, com espessura de 0,45 cm.")}
                                + ovarios,
                            {QStringLiteral("Útero com nódulos miometriais (prováveis miomas)."), kRestante})}});
    // clang-format on
}

// Covers cysts, patterns, missing ovaries and enlarged ones. Two cysts of one type in one ovary
// share a sentence as long as neither has flow; "fluxo indetectável" on both keeps them together
// and adds one Doppler sentence. Flow in one of them, with a different type in the other, gives a
// list with one line per cyst. The same type on both sides makes a single conclusion item for the
// two ovaries. A follicle in menopause is refused with a message, so the other cases in this block
// use fertile age.
TEST_F(KitPelveFemininaTeste, Ovarios)
{
    // Right and left ovary without the texture sentence, for cases that describe something in its
    // place.
    const QString d = kOvarioDFertil, e = kOvarioEFertil;
    // The same two with the texture sentence, for the side a case leaves alone. The
    // multifollicular case also starts from dn, because that pattern adds to the sentence instead
    // of replacing it.
    const QString dn = d + QLatin1Char(' ') + kTextura, en = e + QLatin1Char(' ') + kTextura;
    // Set on the ovaries here; the uterus follows by itself.
    const std::vector<Ajuste> fertil = {{"rbOvarioIdadeFertil", "1"}};
    // Builds the settings of a fertile patient from the few controls a case changes. It copies
    // fertil each time, so one case cannot leak into the next.
    const auto com = [&](std::initializer_list<Ajuste> mais) {
        std::vector<Ajuste> r = fertil;
        r.insert(r.end(), mais);
        // The final order is common measures, age status, then the case's own controls. The
        // enlarged ovary depends on it: its 40 x 30 x 30 mm must come after the common 20 x 20 x
        // 20. That gives 18,8 cm³, above 9,0, and since the ovary is homogeneous the form asks
        // whether to cite it: "Sim" adds a conclusion item, "Não" leaves the exam normal with the
        // same body text.
        return pelve(r);
    };
    // The age status is one for the uterus and the ovaries: the uterus limit is the fertile one.
    const QString utero =
        QStringLiteral("Útero em anteversoflexão, com dimensões normais, medindo 8,0 x 4,0 x 4,0 cm, com volume de 67,0 cm³ (normal "
                       "até 90,0 cm³). ")
        + kHomogeneo;
    // Takes the ovarian paragraphs and keeps uterus and endometrium fixed before them. Paragraphs
    // on the adnexa or on both ovaries together go at the end of the argument, before the free
    // fluid. When an ovary is not seen the form asks about that side's adnexal region: "Sim" for
    // the right one alone adds a sentence to its paragraph, but with both ovaries missing and only
    // one side confirmed the text is just "Ovários não caracterizados.".
    const auto corpo = [&](const QStringList &ovarios) { return QStringList{utero, kEndometrio} + ovarios + QStringList{kSemLiquido}; };
    // clang-format off
    verificarLaudos({
        {"folículo na menopausa: mensagem",
         pelve({{"chbOvarioDireitoCisto1", "1"}, {"cbOvarioDireitoCisto1a", "folículo"}}), QString(), {},
         {"Você selecionou a opção \"FOLÍCULO\" no OVÁRIO DIREITO, mas informou que a paciente é MENOPAUSADA.\r\n\r\nPor favor, corrija essa "
          "incompatibilidade antes de gerar o laudo"}},
        {"um folículo",
         com({{"chbOvarioDireitoCisto1", "1"}, {"cbOvarioDireitoCisto1a", "folículo"}}),
         laudo(kTransvaginal, corpo({d + QStringLiteral(" Presença de um folículo de paredes finas e contornos regulares, medindo 1,0 cm."), en}),
               {QStringLiteral("Folículo no ovário direito."), kRestante})},
        {"dois cistos simples agrupados",
         com({{"chbOvarioEsquerdoCisto1", "1"}, {"chbOvarioEsquerdoCisto2", "1"}, {"nudOvarioEsquerdoCisto2", "12"}}),
         laudo(kTransvaginal,
               corpo({dn, e + QStringLiteral(" Presença de duas imagens císticas com conteúdo anecogênico e contornos regulares, medindo 1,0 cm e 1,2 cm.")}),
               {QStringLiteral("Cistos de aspecto simples no ovário esquerdo."), kRestante})},
        {"dois cistos agrupados sem fluxo",
         com({{"chbOvarioEsquerdoCisto1", "1"}, {"chbOvarioEsquerdoCisto2", "1"}, {"cbDopplerCisto1Esq", "fluxo indetectável"},
              {"cbDopplerCisto2Esq", "fluxo indetectável"}}),
         laudo(kTransvaginal + QStringLiteral(" com Doppler"),
               corpo({dn, e + QStringLiteral(" Presença de duas imagens císticas com conteúdo anecogênico e contornos regulares, medindo 1,0 cm e 1,0 "
                                             "cm. A avaliação com Doppler não demonstra fluxo nas paredes destes cistos.")}),
               {QStringLiteral("Cistos de aspecto simples no ovário esquerdo."), kRestante})},
        {"dois cistos com fluxo: a lista",
         com({{"chbOvarioDireitoCisto1", "1"}, {"chbOvarioDireitoCisto2", "1"}, {"cbOvarioDireitoCisto2a", "cisto hemorrágico"},
              {"cbDopplerCisto1Dir", "fluxo periférico"}, {"nudIRCisto1Dir", "0,55"}}),
         laudo(kTransvaginal + QStringLiteral(" com Doppler"),
               corpo({d + QStringLiteral(" Presença de dois cistos assim caracterizados:\\par - imagem cística com conteúdo anecogênico e contornos "
                                         "regulares, medindo 1,0 cm. A avaliação com Doppler demonstra fluxo periférico, com índice de resistividade "
                                         "de 0,55.\\par - imagem cística com finos ecos reticulares de permeio (aspecto rendilhado) e contornos "
                                         "regulares, medindo 1,0 cm."),
                      en}),
               {QStringLiteral("Cisto de aspecto simples no ovário direito."),
                QStringLiteral("Cisto com aspecto sugestivo de cisto hemorrágico no ovário direito."), kRestante})},
        {"cistos dos dois lados: item bilateral",
         com({{"chbOvarioDireitoCisto1", "1"}, {"cbOvarioDireitoCisto1a", "endometrioma"}, {"chbOvarioEsquerdoCisto2", "1"},
              {"cbOvarioEsquerdoCisto2a", "endometrioma"}}),
         laudo(kTransvaginal,
               corpo({d + QStringLiteral(" Presença de imagem cística com conteúdo hipoecogênico homogêneo (aspecto em vidro fosco) e contornos "
                                         "regulares, medindo 1,0 cm."),
                      e + QStringLiteral(" Presença de imagem cística com conteúdo hipoecogênico homogêneo (aspecto em vidro fosco) e contornos "
                                         "regulares, medindo 1,0 cm.")}),
               {QStringLiteral("Cistos ovarianos com aspecto sugestivo de endometriomas."), kRestante})},
        {"ovário direito não caracterizado, região livre",
         com({{"chbOvarioDireitoAusente", "1"}}),
         laudo(kTransvaginal,
               corpo({QStringLiteral("Ovário direito não caracterizado. Região anexial direita sem evidências de massas ou coleções."), en}),
               {kNormal}),
         {ID_SIM},
         {"Citar região anexial direita livre?"}},
        {"os dois não caracterizados, um só lado livre",
         com({{"chbOvarioDireitoAusente", "1"}, {"chbOvarioEsquerdoAusente", "1"}}),
         laudo(kTransvaginal, corpo({QStringLiteral("Ovários não caracterizados.")}), {kNormal}),
         {ID_SIM, ID_NAO},
         {"Citar região anexial direita livre?", "Citar região anexial esquerda livre?"}},
        {"policísticos dos dois lados",
         com({{"chbOvarioDirPolimicrocistico", "1"}, {"chbOvarioEsqPolimicrocistico", "1"}}),
         laudo(kTransvaginal,
               corpo({d, e, QStringLiteral("Os ovários apresentam estroma hiperecogênico, alargado, e múltiplas imagens císticas anecogênicas com "
                                           "distribuição predominantemente periférica.")}),
               {QStringLiteral("Ovários com aspecto policístico."), kRestante})},
        {"multifolicular à direita",
         com({{"chbOvarioDirMultifolicular", "1"}, {"nudOvarioDirMultifolicular", "9"}}),
         laudo(kTransvaginal,
               corpo({dn + QStringLiteral(" Possui vários cistos de aspecto simples, medindo até 0,9 cm, devendo corresponder a folículos."), en}),
               {QStringLiteral("Ovário direito com padrão multifolicular."), kRestante})},
        {"ovário homogêneo aumentado, \"Sim\"",
         com({{"nudOvarioDireito1", "40"}, {"nudOvarioDireito2", "30"}, {"nudOvarioDireito3", "30"}}),
         laudo(kTransvaginal,
               corpo({QStringLiteral("Ovário direito com contornos regulares, medindo 4,0 x 3,0 x 3,0 cm, com volume de 18,8 cm³ (normal até 9,0 cm³). ")
                          + kTextura,
                      en}),
               {QStringLiteral("Ovário direito homogêneo, porém com volume aumentado."), kRestante}),
         {ID_SIM},
         {"O ovário direito está homogêneo mas seu volume está acima do limite configurado (9,0 cm³).\n\rDeseja citar isso na conclusão?"}},
        {"ovário homogêneo aumentado, \"Não\"",
         com({{"nudOvarioDireito1", "40"}, {"nudOvarioDireito2", "30"}, {"nudOvarioDireito3", "30"}}),
         laudo(kTransvaginal,
               corpo({QStringLiteral("Ovário direito com contornos regulares, medindo 4,0 x 3,0 x 3,0 cm, com volume de 18,8 cm³ (normal até 9,0 cm³). ")
                          + kTextura,
                      en}),
               {kNormal}),
         {ID_NAO},
         {"O ovário direito está homogêneo mas seu volume está acima do limite configurado (9,0 cm³).\n\rDeseja citar isso na conclusão?"}},
        {"hidrossalpinge à direita e ovários medianizados",
         com({{"chbHidrossalpingeDir", "1"}, {"chbPesquisaDeEndometriose", "1"}, {"chbEndometrioseOvariosMedianizadosEFixos", "1"}}),
         laudo(kTransvaginal,
               corpo({dn, en,
                      QStringLiteral("Na região anexial direita foi identificada uma imagem tubular serpiginosa de conteúdo anecogênico e paredes finas, "
                                     "medindo 3,0 x 2,0 x 2,0 cm ."),
                      QStringLiteral("Os ovários apresentam mobilidade reduzida e topografia medianizada.")}),
               {QStringLiteral("Ovários medianizados e fixos."), QStringLiteral("Imagem compatível com hidrossalpinge à direita."), kRestante})},
    });
    // clang-format on

    // Polycystic ovaries ticked in menopause ask before the conclusion; "Sim" stops.
    // clang-format off
    verificarLaudos({{"policísticos na menopausa, \"Sim\"",
                      pelve({{"chbOvarioDirPolimicrocistico", "1"}, {"chbOvarioEsqPolimicrocistico", "1"}}), QString(), {ID_SIM},
                      {"Você assinalou \"ovários polimicrocísticos\", \r\nmas também assinalou \"menopausa\".\r\nDeseja rever essas seleções "
                       "agora antes de gerar o laudo?"}}});
    // clang-format on
}

// Ticking an index on one side cites it on both: IR ticked on the right and IP on the left give
// two rows with both values, the untouched ones at the starting 0,90 and 1,50. With no index
// ticked only the sentence is printed, without a table. Uterine arteries alone come between
// endometrium and ovaries; once the ovarian ones join, the shared paragraph moves after the
// ovaries. An ovary that is not seen loses its row, and the sentence then names only the left
// ovarian artery.
TEST_F(KitPelveFemininaTeste, DopplerDasArteriasUterinasEOvarianas)
{
    // A row as the report shows it: the shared row, through the one-pass halving of double blanks.
    const auto linha = [](const char *esquerda, const char *direita, bool primeira) {
        // Calls the same row builder as the report instead of repeating its RTF here, so a change
        // in the row's layout does not break the test. The replacement does not look again at what
        // it has just written: four blanks become two, not one. The last argument is true for the
        // first row of a table and false for the others.
        return Cria_Linha_de_Tabela_Sem_Bordas_com_2_Colunas_em_RTF(QStringLiteral("4300"), QStringLiteral("7654"), QString::fromUtf8(esquerda),
                                                                    QString::fromUtf8(direita), primeira)
            .replace(QStringLiteral("  "), QStringLiteral(" "));
    };
    // Closes the table, so it is joined once, straight after the last row. Sentence, rows and
    // closing form one entry of the body list, because the report puts no paragraph break between
    // them.
    const QString fim = Finaliza_Tabela_em_RTF(QStringLiteral("276"));
    // Menopausal limits, as these cases leave the age status alone. The case with the right ovary
    // missing writes its two paragraphs out instead.
    const QStringList ovarios = {kOvarioD + QLatin1Char(' ') + kTextura, kOvarioE + QLatin1Char(' ') + kTextura};
    // clang-format off
    verificarLaudos({
        {"artérias uterinas com I.R. e I.P.",
         pelve({{"chbAbdomeIncluirDopplerUterino", "1"}, {"chbCitarIRArtUterinaD", "1"}, {"chbCitarIPArtUterinaE", "1"}, {"nudIPArtUterinaE", "1,62"}}),
         laudo(QStringLiteral("Ultrassonografia Pélvica Transvaginal com Doppler"),
               QStringList{kUteroNormal, kEndometrio,
                           QStringLiteral("A avaliação Dopplerfluxométrica das artérias uterinas demonstra curvas espectrais preservadas e índices "
                                          "normais.")
                               + linha("- art. uterina direita:", "IR:0,90       IP:1,50", true) + linha("- art. uterina esquerda:", "IR:0,90       IP:1,62", false)
                               + fim}
                   + ovarios + QStringList{kSemLiquido},
               {kNormal})},
        {"ovarianas sem índice: só a frase",
         pelve({{"chbAbdomeIncluirDopplerOvariano", "1"}}),
         laudo(QStringLiteral("Ultrassonografia Pélvica Transvaginal com Doppler"),
               QStringList{kUteroNormal, kEndometrio} + ovarios
                   + QStringList{QStringLiteral("A avaliação Dopplerfluxométrica das artérias ovarianas demonstra curvas espectrais preservadas e "
                                                "índices normais."),
                                 kSemLiquido},
               {kNormal})},
        {"uterinas e ovarianas com o ovário direito não caracterizado",
         pelve({{"chbAbdomeIncluirDopplerUterino", "1"}, {"chbAbdomeIncluirDopplerOvariano", "1"}, {"chbCitarIPArtUterinaD", "1"},
                {"chbCitarIRArtOvarianaE", "1"}, {"chbOvarioDireitoAusente", "1"}}),
         laudo(QStringLiteral("Ultrassonografia Pélvica Transvaginal com Doppler"),
               {kUteroNormal, kEndometrio, QStringLiteral("Ovário direito não caracterizado."), kOvarioE + QLatin1Char(' ') + kTextura,
                QStringLiteral("A avaliação Dopplerfluxométrica das artérias uterinas e da artéria ovariana esquerda demonstra curvas espectrais "
                               "preservadas e índices normais.")
                    + linha("- art. uterina direita:", "IP:1,50", true) + linha("- art. uterina esquerda:", "IP:1,50", false)
                    + linha("- art. ovariana esquerda:", "IR:0,90", false) + fim,
                kSemLiquido},
               {kNormal}),
         {ID_NAO},
         {"Citar região anexial direita livre?"}},
    });
    // clang-format on
}

// One plaque is described in a sentence of its own, whichever row it was ticked in; two become a
// list under a common opening. The sentence on the other pelvic structures leaves out what has
// already been described: plaques remove the bowel walls from it, and the retrocervical thickening
// removes the posterior fornix and the retrocervical region as well. Alone, that sentence names
// all the structures and the exam stays normal. Fluid counts as a finding when moderate in the
// pelvis, but a small quantity in the "fundo de saco" leaves the conclusion normal.
TEST_F(KitPelveFemininaTeste, EndometrioseELiquidoLivre)
{
    // The four paragraphs before the endometriosis and fluid texts, the same in each case. The
    // trailing underscore keeps the name apart from the pelve helper, which the cases call in this
    // same scope.
    const QStringList pelve_ = {kUteroNormal, kEndometrio, kOvarioD + QLatin1Char(' ') + kTextura, kOvarioE + QLatin1Char(' ') + kTextura};
    // clang-format off
    verificarLaudos({
        {"placa 2 sozinha",
         pelve({{"chbPesquisaDeEndometriose", "1"}, {"chbEndometriosePlacaRetoSigmoide2", "1"}}),
         laudo(kTransvaginal,
               pelve_ + QStringList{QStringLiteral("Presença de placa hipoecogênica na parede do retosigmoide acometendo a serosa e envolvendo 30% da "
                                                   "circunferência da alça. Mede 2,0 x 2,0 x 2,0 cm e dista 2,0 cm da borda anal."),
                                    kSemLiquido},
               {QStringLiteral("Placa hipoecogênica na parede do retosigmoide."), kRestante})},
        {"duas placas e as demais estruturas",
         pelve({{"chbPesquisaDeEndometriose", "1"}, {"chbEndometriosePlacaRetoSigmoide", "1"}, {"cbPlacaRetosigmoideTipo", "reto"},
                {"chbEndometriosePlacaRetoSigmoide3", "1"}, {"cbPlacaRetosigmoideCamadaAcometida3", "submucosa"},
                {"nudPlacaRetosigmoidePorcentagemAcometida3", "50"}, {"chbEndometrioseCitarEstrututrasPelvicasAvaliadasComPreparoIntestinal", "1"}}),
         laudo(kTransvaginal,
               pelve_ + QStringList{QStringLiteral("Presença de placas hipoecogênicas em paredes de alças intestinais, assim caracterizadas:\\par - "
                                                   "placa na parede do reto acometendo a serosa e envolvendo 30% da circunferência da alça. Mede 2,0 x "
                                                   "2,0 x 2,0 cm e dista 2,0 cm da borda anal.\\par - placa na parede do retosigmoide acometendo a "
                                                   "submucosa e envolvendo 50% da circunferência da alça. Mede 2,0 x 2,0 x 2,0 cm e dista 2,0 cm da "
                                                   "borda anal."),
                                    QStringLiteral("Recesso vesicouterino, fórnice vaginal posterior, topografia do septo retovaginal, região "
                                                   "retrocervical e ligamentos uterossacros sem alterações."),
                                    kSemLiquido},
               {QStringLiteral("Placas hipoecogênicas na parede do reto/sigmoide/retosigmoide."), kRestante})},
        {"espessamento retrocervical e as demais estruturas",
         pelve({{"chbPesquisaDeEndometriose", "1"}, {"chbEndometriosePlacaRetrocervical", "1"},
                {"chbEndometrioseCitarEstrututrasPelvicasAvaliadasComPreparoIntestinal", "1"}}),
         laudo(kTransvaginal,
               pelve_ + QStringList{QStringLiteral("Nota-se área de espessamento em topografia retrocervical, medindo aproximadamente 2,0 x 2,0 x 2,0 "
                                                   "cm, com extensão para a parede anterior do reto."),
                                    QStringLiteral("Recesso vesicouterino, topografia do septo retovaginall e ligamentos uterossacros sem alterações."),
                                    kSemLiquido},
               {QStringLiteral("Espessamento tecidual em topografia retrocervical."), kRestante})},
        {"só as demais estruturas",
         pelve({{"chbPesquisaDeEndometriose", "1"}, {"chbEndometrioseCitarEstrututrasPelvicasAvaliadasComPreparoIntestinal", "1"}}),
         laudo(kTransvaginal,
               pelve_ + QStringList{QStringLiteral("Recesso vesicouterino, fórnice vaginal posterior, topografia do septo retovaginal, região "
                                                   "retrocervical, ligamentos uterossacros e paredes das alças intestinais retossigmoideas (nos "
                                                   "segmentos acessíveis) sem alterações."),
                                    kSemLiquido},
               {kNormal})},
        {"líquido moderado na pelve",
         pelve({{"cbLiquidoLivre", "na pelve"}, {"cbLiquidoLivreQuantidade", "moderada quantidade"}}),
         laudo(kTransvaginal, pelve_ + QStringList{QStringLiteral("Nota-se moderada quantidade de líquido livre na pelve.")},
               {QStringLiteral("Presença de líquido em moderada quantidade na pelve."), kRestante})},
        {"pouco líquido no fundo de saco: sem item na conclusão",
         pelve({{"cbLiquidoLivre", "no fundo de saco retrouterino"}}),
         laudo(kTransvaginal, pelve_ + QStringList{QStringLiteral("Nota-se pequena quantidade de líquido livre no fundo de saco retrouterino.")},
               {kNormal})},
    });
    // clang-format on
}

// Each expectation is a control, its checked state and its enabled state, with 1 for on, 0 for off
// and -1 for not compared. Settings are applied in the order written, and the order matters: a
// total hysterectomy set after the partial one must untick and disable it. When questions come up,
// their texts are listed before the answers, the reverse of verificarLaudos. A missing ovary
// raises no question if a hydrosalpinx is already marked on that side. The lambda at the end
// selects the transvaginal subtype, so that the cases start from these panels.
TEST_F(KitPelveFemininaTeste, InterlocksDoUteroEDosOvarios)
{
    // clang-format off
    verificarInterlocks({
        {"idade fértil nos ovários marca a do útero e habilita a gesta",
         {{"rbOvarioIdadeFertil", "1"}},
         {{"rbUteroIdadeFertil", 1, -1}, {"rbUteroUsarGesta", -1, 1}, {"cbUteroGesta", -1, 0}}},
        {"menopausa desmarca os padrões dos dois lados",
         {{"rbOvarioIdadeFertil", "1"}, {"rbUteroUsarGesta", "1"}, {"chbOvarioDirPolimicrocistico", "1"}, {"chbOvarioEsqMultifolicular", "1"},
          {"rbUteroMenopausada", "1"}},
         {{"rbOvarioMenopausada", 1, -1}, {"chbOvarioDirPolimicrocistico", 0, -1}, {"chbOvarioEsqMultifolicular", 0, -1}, {"rbUteroUsarGesta", -1, 0},
          {"cbUteroGesta", -1, 0}}},
        {"D.U.M.: data exata, depois há",
         {{"chbUsarDUM", "1"}, {"rbDUM_Ha_N_Dias", "1"}},
         {{"rbDUM_Data_Exata", 0, 1}, {"dtpDUM", -1, 0}, {"cbDumValor", -1, 1}, {"cbDUMUnidades", -1, 1}}},
        {"D.U.M. desmarcada desabilita os cinco",
         {{"chbUsarDUM", "1"}, {"chbUsarDUM", "0"}},
         {{"rbDUM_Data_Exata", 1, 0}, {"rbDUM_Ha_N_Dias", -1, 0}, {"dtpDUM", -1, 0}, {"cbDumValor", -1, 0}}},
        {"endométrio não identificado",
         {{"chbUteroPolipo", "1"}, {"chbEndometrioHeterogeneo", "1"}, {"chbEndometrioMalCaracterizado", "1"}},
         {{"chbUteroPolipo", 0, 0}, {"chbEndometrioHeterogeneo", 0, 0}, {"chbCitarEspessuraEndometrial", 1, 0}, {"nudUteroEndometrio", -1, 0},
          {"cbPadraoEndometrial", -1, 0}}},
        {"pólipo desmarca o útero normal",
         {{"chbUteroPolipo", "1"}},
         {{"chbUteroNormal", 0, -1}, {"cbUteroPolipo", -1, 1}, {"nudUteroPolipo", -1, 1}}},
        {"histerectomia parcial troca as medidas e deixa o colo",
         {{"chbUsarDUM", "1"}, {"chbUteroHisterectomiaParcial", "1"}},
         {{"chbUsarDUM", 0, 0}, {"nudUtero1", -1, 0}, {"nudCotoUterino1", -1, 1}, {"chbUteroPolipoEndocervical", -1, 1}, {"chbCervicite", -1, 1},
          {"chbAbdomeIncluirDopplerUterino", -1, 1}, {"chbCitarEspessuraEndometrial", -1, 0}, {"nudUteroEndometrio", -1, 0}}},
        {"e a total depois dela",
         {{"chbAbdomeIncluirDopplerUterino", "1"}, {"chbUteroHisterectomiaParcial", "1"}, {"chbUteroHisterectomiaTotal", "1"}},
         {{"chbUteroHisterectomiaParcial", 0, 0}, {"nudCotoUterino1", -1, 0}, {"nudUtero1", -1, 0}, {"chbCervicite", -1, 0},
          {"chbAbdomeIncluirDopplerUterino", 0, 0}}},
        {"miomas: a linha 1 pronta; os múltiplos desmarcam",
         {{"chbUteroNodulos", "1"}},
         {{"chbCitarMioma1", 1, 1}, {"nudUteroMultiplosNodulos1a", -1, 1}, {"chbCitarMioma2", 0, 1}, {"nudUteroMultiplosNodulos2a", -1, 0},
          {"chbUteroNormal", 0, -1}}},
        {"múltiplos depois dos miomas",
         {{"chbUteroNodulos", "1"}, {"chbUteroMultiplosNodulos", "1"}},
         {{"chbUteroNodulos", 0, -1}, {"chbCitarMioma1", 1, 0}, {"nudUteroMultiplosNodulos1a", -1, 0}, {"nudUteroMiomatose1", -1, 1}}},
        {"I.P. à esquerda marca a da direita",
         {{"chbAbdomeIncluirDopplerUterino", "1"}, {"chbCitarIPArtUterinaE", "1"}},
         {{"chbCitarIPArtUterinaD", 1, 1}, {"nudIPArtUterinaD", -1, 1}, {"nudIPArtUterinaE", -1, 1}, {"nudArtUterinaDirIR", -1, 0}}},
        {"ovário não caracterizado com hidrossalpinge não pergunta",
         {{"chbHidrossalpingeDir", "1"}, {"chbOvarioDireitoAusente", "1"}},
         {{"chbOvarioDireitoNormal", 0, -1}, {"chbOvarioDirMultifolicular", 0, 0}, {"chbAbdomeIncluirDopplerOvariano", -1, 1}}},
        {"os dois não caracterizados desabilitam o Doppler ovariano",
         {{"chbAbdomeIncluirDopplerOvariano", "1"}, {"chbOvarioDireitoAusente", "1"}, {"chbOvarioEsquerdoAusente", "1"}},
         {{"chbAbdomeIncluirDopplerOvariano", 0, 0}, {"chbCitarIRArtOvarianaD", -1, 0}},
         {"Citar região anexial direita livre?", "Citar região anexial esquerda livre?"},
         {ID_NAO, ID_NAO}},
        {"cisto 1 desmarca o normal e habilita a linha",
         {{"chbOvarioEsquerdoCisto1", "1"}},
         {{"chbOvarioEsquerdoNormal", 0, -1}, {"nudOvarioEsquerdoCisto1", -1, 1}, {"cbDopplerCisto1Esq", -1, 1}, {"nudIRCisto1Esq", -1, 1}}},
        {"multifolicular desmarca o policístico",
         {{"rbOvarioIdadeFertil", "1"}, {"chbOvarioDirPolimicrocistico", "1"}, {"chbOvarioDirMultifolicular", "1"}},
         {{"chbOvarioDirPolimicrocistico", 0, -1}, {"nudOvarioDirMultifolicular", -1, 1}}},
        {"placas e espessamento",
         {{"chbPesquisaDeEndometriose", "1"}, {"chbEndometriosePlacaRetoSigmoide2", "1"}, {"chbEndometriosePlacaRetrocervical", "1"}},
         {{"nudPlacaRetosigmoide2Medida1", -1, 1}, {"nudPlacaRetosigmoideMedida1", -1, 0}, {"cbPlacaRetrocervicalExtensao", -1, 1}}},
    },
                        [this] { ajustar({{"cbUsAbdomeSubtipo", "US de Pelve Feminina Transvaginal"}}); });
    // clang-format on
}

// Checks what the report cases cannot see: a flag kept inside the ovary object, the colour of a
// caption and the heights of the sections. The three parts share one form, with a reset between
// them, so each part sets up again what it needs.
TEST_F(KitPelveFemininaTeste, FlagsDasRegioesAnexiaisECoresEAlturas)
{
    // A plain pointer to the form the fixture owns; it holds only while the form is not built
    // again, which this test does not do.
    auto *abdome = form.get();
    // The adnexa flag: "Sim" sets it, the hydrosalpinx clears it, the reset keeps it.
    dialogos->responder(ID_SIM);
    // The question about the right adnexal region comes up while this call runs, which is why its
    // answer is queued first.
    ajustar({{"chbOvarioDireitoAusente", "1"}});
    // Found by type among the children of the form, because the flag belongs to this object and no
    // control shows it.
    auto *ovarios = abdome->findChild<TAbdomeOvarios *>();
    // Fatal, since the lambda below uses the pointer without looking at it again.
    ASSERT_NE(ovarios, nullptr);
    // A lambda and not a copied value: each call reads the member again, so the same check works
    // after the answer, after the reset and after the hydrosalpinx.
    const auto flag = [&] { return ovarios->RegiaoAnexialDireitaLivre; };
    EXPECT_TRUE(flag());
    form->btnReiniciar->click();
    EXPECT_TRUE(flag()) << "the reset leaves the flags";
    // A hydrosalpinx lies in the adnexal region, so that side can no longer be reported as free.
    // No answer is queued, as marking it asks nothing.
    ajustar({{"chbHidrossalpingeDir", "1"}});
    EXPECT_FALSE(flag());

    // The endometrium caption: grey with the total hysterectomy, blue once it is unticked.
    form->btnReiniciar->click();
    auto *endometrio = controle<QGroupBox>("GroupBox2");
    // Read after the reset and before any change, as the reference for the grey check. The test
    // only requires the grey to differ from it and does not fix an exact shade.
    const QColor inicial = corDoTitulo(endometrio);
    ajustar({{"chbUteroHisterectomiaTotal", "1"}});
    EXPECT_NE(corDoTitulo(endometrio), inicial);
    ajustar({{"chbUteroHisterectomiaTotal", "0"}});
    // Compared with pure blue and not with inicial: the handler sets a fixed colour when the box
    // is unticked, and the test makes no claim that this is the colour the caption started with.
    EXPECT_EQ(corDoTitulo(endometrio), QColor(0, 0, 255));

    // The ovary section: 7.9 in, 12.5 in with the endometriosis research (its box 0.22 in or 4.9 in).
    form->btnReiniciar->click();
    // Chosen again after the reset, because gbOvarios and gbLiquidoLivre have to be in the layout,
    // one above the other in the right column, for the checks below.
    ajustar({{"cbUsAbdomeSubtipo", "US de Pelve Feminina Transvaginal"}});
    auto *grupo = controle<QWidget>("gbOvarios");
    auto *pesquisa = controle<QWidget>("gbPesquisaEndometriose2");
    // The expected height goes through the form's own conversion from inches, so the check follows
    // the scale the form works with instead of fixing pixels.
    EXPECT_EQ(grupo->height(), form->pixelsDePolegadas(7.9));
    // Folded, the research box keeps only 0.22 in, and the section around it is measured with that
    // small box inside.
    EXPECT_EQ(pesquisa->height(), form->pixelsDePolegadas(0.22));
    ajustar({{"chbPesquisaDeEndometriose", "1"}});
    // The section grows by 4.6 in (12.5 - 7.9) and the inner box by 4.68 in (4.9 - 0.22). They are
    // two separate figures, so a change to one calls for a look at the other.
    EXPECT_EQ(grupo->height(), form->pixelsDePolegadas(12.5));
    EXPECT_EQ(pesquisa->height(), form->pixelsDePolegadas(4.9));
    // The free fluid below the ovaries follows the new height.
    EXPECT_EQ(controle<QWidget>("gbLiquidoLivre")->y(), grupo->y() + grupo->height());
}

// Same fixture and helpers, with one switch changed, so that the literal report below can include
// the tags while the cases above compare without them.
class KitPelveFemininaComTagsTeste : public KitPelveFemininaTeste
{
protected:
    // Makes the report end with its tags, "#mioma #corpo_luteo" in the test below, written between
    // \v and \v0, the RTF marks for hidden text.
    bool comTags() const override { return true; }
};

// One female-pelvis report typed out whole, tags included.
TEST_F(KitPelveFemininaComTagsTeste, LaudoLiteralDaPelveTransvaginal)
{
    // clang-format off
    ajustar(pelve({{"rbUteroIdadeFertil", "1"}, {"chbUsarDUM", "1"}, {"rbDUM_Ha_N_Dias", "1"}, {"cbDumValor", "2"}, {"cbDUMUnidades", "semanas"},
                   {"nudUtero1", "95"}, {"nudUtero2", "52"}, {"nudUtero3", "48"}, {"chbUteroNodulos", "1"}, {"nudUteroMultiplosNodulos1a", "23"},
                   {"cbUteroMultiplosNodulos1Tipo", "intramural"}, {"cbUteroMultiplosNodulos1Local", "corporal anterior"}, {"nudUteroEndometrio", "9"},
                   {"cbPadraoEndometrial", "secretor"}, {"chbOvarioEsquerdoCisto1", "1"}, {"cbOvarioEsquerdoCisto1a", "corpo lúteo"},
                   {"nudOvarioEsquerdoCisto1", "21"}, {"cbDopplerCisto1Esq", "fluxo periférico exuberante"}, {"nudIRCisto1Esq", "0,48"},
                   {"cbLiquidoLivre", "no fundo de saco retrouterino"}}));
    // clang-format on
    EXPECT_EQ(
        gerar(),
        QStringLiteral(
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
            "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
            "\\pard\\f1\\fs24 \\qc\\par \\cf1 Ultrassonografia Pélvica Transvaginal com Doppler\\cf0\\par\\pard"
            "\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
            "\\par\\par D.U.M.: há 2 semanas."
            "\\par\\par Útero em anteversoflexão, com dimensões aumentadas, medindo 9,5 x 5,2 x 4,8 cm, com volume de 124,2 cm³ (normal até 90,0 "
            "cm³). Apresenta contornos regulares e ecotextura miometrial heterogênea, notando-se nódulo hipoecogênico na parede corporal "
            "anterior, intramural, medindo 2,3 cm."
            "\\par\\par Endométrio regular, homogêneo, de aspecto secretor, com espessura de 0,9 cm."
            "\\par\\par Ovário direito com contornos regulares, medindo 2,0 x 2,0 x 2,0 cm, com volume de 4,2 cm³ (normal até 9,0 cm³). O "
            "parênquima tem ecotextura homogênea."
            "\\par\\par Ovário esquerdo com contornos regulares, medindo 2,0 x 2,0 x 2,0 cm, com volume de 4,2 cm³ (normal até 9,0 cm³). "
            "Presença de imagem cística de paredes espessas e contornos regulares, com finos ecos em seu interior, medindo 2,1 cm. A avaliação "
            "com Doppler demonstra fluxo periférico exuberante, com índice de resistividade de 0,48."
            "\\par\\par Nota-se pequena quantidade de líquido livre no fundo de saco retrouterino."
            "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 "
            "\\par\\par Útero com nódulo miometrial (provável mioma)."
            "\\par\\par Cisto com aspecto sugestivo de corpo lúteo no ovário esquerdo."
            "\\par\\par Restante do exame sem particularidades. "
            "\\cf0\\v #mioma #corpo_luteo\\v0 \\cf0\\par\\par }"));
    // No dialog may come up: all the measures are typed, so none counts as forgotten, and fertile
    // age agrees with both the secretory endometrium and a D.U.M. two weeks back. The uterus
    // measures 9,5 x 5,2 x 4,8 = 237,1, times 0,5236 = 124,2 cm³, over the 90,0 limit, yet the
    // conclusion lists only the nodule and no separate item for the enlargement. The small
    // quantity of fluid adds no item either.
    EXPECT_TRUE(dialogos->textos().isEmpty());
}
