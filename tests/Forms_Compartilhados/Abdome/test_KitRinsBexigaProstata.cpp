// The kidneys with the renal Doppler, the bowel loops, the bladder and the prostate of the abdomen
// form, driven through the exam test kit: each organ's findings against the exact report text, the
// questions and the stops, millimetres and centimetres, the interlocks of these panels, and one
// urinary-tract report typed out whole.

#include "Abdome/ConfigAbdome_Secao.h"
#include "Abdome/Form_Abdome.h"
#include "KitDeExame.h"

#include <QTest>

namespace {

// The kit's plain report.
QString laudo(const QString &titulo, const QStringList &corpo, const QStringList &conclusao)
{
    // The expected report goes in as plain pieces, one list entry per paragraph of the body and
    // one per finding of the conclusion. RTF codes inside a paragraph, such as \par before a list
    // item or \b around an artery's name, still belong to the expected text and must match
    // exactly.
    return laudoSemDecoracao(titulo, corpo, conclusao);
}

// Titles depend on the chosen subtype, so each constant goes with the rows that select that
// subtype. Titles used by only one or two rows are written out in place instead.
const QString kUrinario = QStringLiteral("Ultrassonografia do Aparelho Urinário");
const QString kProstata = QStringLiteral("Ultrassonografia da Bexiga e Próstata");
const QString kRenais = QStringLiteral("Doppler de Artérias Renais");
// The kidney paragraph is kept in three sentences because findings replace them separately. A cyst
// is put between this one and kSemCalculos, while an absent kidney or a nephropathy replaces this
// sentence and leaves the other two standing.
const QString kRinsNormais = QStringLiteral("Rins tópicos com dimensões normais, contornos regulares e ecotextura habitual.");
// Calyceal stones or microcalculi take the place of this sentence. A stone in the ureter does not:
// it gets its own sentence after the collecting system, and this one stays.
const QString kSemCalculos = QStringLiteral("Não há evidências de imagens calculosas calicinais.");
// Any pyelocalyceal dilatation replaces this sentence. A ureteral stone without dilatation leaves
// it in and follows it.
const QString kSemDilatacao = QStringLiteral("Não há dilatação do sistema coletor.");
// Built from the three strings above when the program starts, in the order they are defined within
// the file, so it has to stay below them. Moved above, it would join strings that are still empty.
const QString kRinsDefault = kRinsNormais + QLatin1Char(' ') + kSemCalculos + QLatin1Char(' ') + kSemDilatacao;
// Used alone for the total abdomen, the female pelvis and the prostate exam, whose reports carry
// no sentence about the ureteral meatus.
const QString kBexiga = QStringLiteral("Bexiga com boa repleção, paredes finas e regulares, conteúdo anecogênico.");
// The urinary-tract subtypes add the meatus sentence to the bladder. Two rows of the kidney test
// expect it gone: the stone in the meatus itself, and the distal ureteral stone on the same side
// as the dilatation. A stone in the middle third with dilatation on the other side keeps it.
const QString kBexigaEMeatos = kBexiga + QStringLiteral(" Meatos ureterais livres.");
// Stands as the whole conclusion when nothing counts as a finding. A renal artery that could not
// be reached, an insufficiently filled bladder and a small residue all still end here.
const QString kNormal = QStringLiteral("Exame sem anormalidades detectáveis pelo método.");
// Closes the conclusion after one or more findings, as in the kidney and total abdomen rows. The
// reports of the prostate exam do not get it: their conclusion ends with the last prostate
// finding.
const QString kRestante = QStringLiteral("Restante do exame sem particularidades.");
// The aorta as the renal Doppler subtype reports it when the row touches none of its fields, so
// 1,6 cm is the form's starting calibre.
const QString kAortaDoppler =
    QStringLiteral("Aorta abdominal e veia cava inferior com calibre e trajeto normais. Calibre máximo da aorta abdominal: 1,6 cm. "
                   "A avaliação da aorta abdominal com Doppler demonstra curvas espectrais preservadas.");
// The same aorta once its systolic velocity is cited. The rows that expect it type 60 cm/s, the
// divisor of the renal to aortic ratio.
const QString kAortaVPS =
    QStringLiteral("Aorta abdominal e veia cava inferior com calibre e trajeto normais. Calibre máximo da aorta abdominal: 1,6 cm. "
                   "A avaliação da aorta abdominal com Doppler demonstra curvas espectrais preservadas, com velocidade "
                   "sistólica de 60 cm/s.");
// Both velocities are the form's starting values. The rows that expect this sentence change only
// the segmental arteries, so a new starting velocity would have to be changed here too.
const QString kDopplerNormal = QStringLiteral("A avaliação das artérias renais com Doppler demonstra curvas espectrais preservadas, com velocidades "
                                              "sistólicas de 100 cm/s à direita e 100 cm/s à esquerda.");
// The contour and texture sentence for a prostate with no lobulation, surgery or transrectal
// route. The transrectal rows expect a different sentence, which speaks of the inner gland only.
const QString kProstataDefault = QStringLiteral("Próstata de contornos regulares, com ecotextura habitual.");
// The volume is that of an ellipsoid, the product of the diameters times pi/6: 3 x 3 x 3 = 27,
// times 0.5236 = 14.14, printed as 14,1. It lies below the limit of 25, so the prostate counts as
// normal.
const QString kMedidas3 = QStringLiteral("Medidas: 3,0 x 3,0 x 3,0 cm. Volume estimado em 14,1 cm³ (normal até 25,0 cm³).");
// These are the form's starting measures, reported when the physician declines to fill them in. 4
// x 4 x 4 = 64, times 0.5236 = 33.5, which is over 25, so a report that forgot the measures
// concludes with an enlarged prostate.
const QString kMedidas4 = QStringLiteral("Medidas: 4,0 x 4,0 x 4,0 cm. Volume estimado em 33,5 cm³ (normal até 25,0 cm³).");
const QString kVesiculas = QStringLiteral("Vesículas seminais com dimensões normais. Ângulos vesicosseminais simétricos.");
// The sentence for a residue left at its starting value. Any row that types a volume gets one of
// the graded sentences instead.
const QString kResiduoAusente = QStringLiteral("Resíduo vesical pós-miccional ausente.");
// The conclusion of a normal prostate in the prostate exam. In the combined urinary-tract and
// prostate exam the same prostate gives kNormal, without its volume.
const QString kVolume14 = QStringLiteral("Próstata com volume estimado em 14,1 cm³.");
const QString kSemLiquido = QStringLiteral("Ausência de líquido livre.");
// The uterus at its starting measures: 8 x 4 x 4 = 128, times pi/6 = 67.02, printed as 67,0. A
// factor rounded to 0.523 would print 66,9, so this text also holds the precision of the formula.
const QString kUteroPadrao = QStringLiteral("Útero em anteversoflexão, com dimensões normais, medindo 8,0 x 4,0 x 4,0 cm, com volume de 67,0 cm³ "
                                            "(normal até 70,0 cm³). Apresenta contornos regulares e ecotextura miometrial homogênea.");
// 2 x 2 x 2 = 8, times pi/6 = 4.19, printed as 4,2. Like the uterus, it is reported at the
// starting measures after the question about missing values is answered with no.
const QString kOvarioDireitoPadrao = QStringLiteral("Ovário direito com contornos regulares, medindo 2,0 x 2,0 x 2,0 cm, com volume de 4,2 cm³ "
                                                    "(normal até 5,0 cm³). O parênquima tem ecotextura homogênea.");
const QString kOvarioEsquerdoPadrao = QStringLiteral("Ovário esquerdo com contornos regulares, medindo 2,0 x 2,0 x 2,0 cm, com volume de 4,2 cm³ "
                                                     "(normal até 5,0 cm³). O parênquima tem ecotextura homogênea.");
// Compared with the dialog's text exactly, including the two \r\n pairs between the sentences. It
// is expected whenever a row reports the prostate without typing its three measures.
const char *const kPerguntaProstata =
    "Parece que você se esqueceu de fornecer as medidas da PRÓSTATA.\r\n\r\nQuer rever isso agora antes de gerar o laudo?";

} // namespace

// Adds to the exam kit only what the prostate rows share. The tests below all use it, and the
// tagged variant near the end derives from it.
class KitRinsBexigaProstataTeste : public KitDeExame<TFormAbdome>
{
protected:
    // The prostate measured 30 x 30 x 30 mm (14,1 cm³, normal), as the physician types it.
    static std::vector<Ajuste> comProstata(std::vector<Ajuste> ajustes)
    {
        // The three measures go in front of the row's own settings, so they are typed before the
        // subtype is chosen and have to survive that change. Typing them keeps the question about
        // forgotten measures from appearing, which is why the rows built this way list no prostate
        // question. The vector is taken by value, so the caller's row stays as it was.
        ajustes.insert(ajustes.begin(), {{"nudProstata1", "30"}, {"nudProstata2", "30"}, {"nudProstata3", "30"}});
        return ajustes;
    }
};

// Each row fills the form and compares the full report. Fields are in millimetres and the report
// in centimetres, so a cyst typed as 12 reads 1,2 cm. In the measures row the right kidney gives
// 10 x 4 x 3 x 0.5236 = 62.83, printed 62,8, and the left 10.5 x 4.5 x 3 x 0.5236 = 74.22, printed
// 74,2. The left kidney shows three diameters and its cortex although the row ticks only the
// right-hand boxes.
TEST_F(KitRinsBexigaProstataTeste, Rins)
{
    // Wording depends on how findings spread over the sides. Cysts in both kidneys name the kidney
    // on each item; two in the same kidney name it once in the opening and leave it off the items.
    // Equal dilatation on both sides is stated once, unequal grades are given side by side. A
    // ureteral stone on the dilated side is reported as its cause and merges into a single
    // conclusion; on the other side, stone and dilatation give two sentences and two conclusions.
    const QString titulo = kUrinario;
    // clang-format off
    verificarLaudos({
        {"rim direito ausente",
         {{"cbUsAbdomeSubtipo", "US de Aparelho Urinário"}, {"chbAusenciaDoRimD", "1"}},
         laudo(titulo,
               {QStringLiteral("Rim direito não caracterizado."),
                QStringLiteral("Rim esquerdo tópico, com dimensões normais, contornos regulares e ecotextura habitual. ") + kSemCalculos
                    + QLatin1Char(' ') + kSemDilatacao,
                kBexigaEMeatos},
               {QStringLiteral("Rim direito não caracterizado."), kRestante})},
        {"nefropatia do rim esquerdo e nódulo",
         {{"cbUsAbdomeSubtipo", "US de Aparelho Urinário"}, {"chbNefropatiaParenquimatosa", "1"}, {"cbNefropatiaParenquimatosaLado", "do rim esquerdo"},
          {"chbRinsNodulo", "1"}, {"nudRinsNodulo1", "10"}, {"nudRinsNodulo2", "4"}, {"cbRinsNoduloEcogenicidade", "hipoecogênico"},
          {"cbRinsNoduloContornos", "contornos regulares"}, {"cbRinsNoduloLocal", "terço superior"}, {"cbRinsNoduloLado", "rim esquerdo"}},
         laudo(titulo,
               {QStringLiteral("Rins tópicos, notando-se redução da espessura e aumento da ecogenicidade do parênquima do rim esquerdo. O rim direito "
                               "conserva dimensões, espessura e ecogenicidade parenquimatosa normais. Presença de um nódulo hipoecogênico de contornos "
                               "regulares, medindo 1,0 x 0,4 cm localizado no terço superior do rim esquerdo. ")
                    + kSemCalculos + QLatin1Char(' ') + kSemDilatacao,
                kBexigaEMeatos},
               {QStringLiteral("Sinais compatíveis com nefropatia parenquimatosa crônica à esquerda."), QStringLiteral("Imagem nodular no rim esquerdo."),
                kRestante})},
        {"dois cistos, um de cada lado",
         {{"cbUsAbdomeSubtipo", "US de Aparelho Urinário"}, {"chbRinsCisto1", "1"}, {"nudRinsCisto1", "12"}, {"cbRinsCisto1a", "terço superior"},
          {"cbRinsCisto1b", "rim esquerdo"}, {"chbRinsCisto2", "1"}, {"nudRinsCisto2", "8"}, {"cbRinsCisto2a", "pólo inferior"},
          {"cbRinsCisto2b", "rim direito"}},
         laudo(titulo,
               {kRinsNormais
                    + QStringLiteral(" Presença de dois cistos de conteúdo anecogênico, com paredes finas e contornos regulares, assim caracterizados:"
                                     "\\par - 1,2 cm, no terço superior do rim esquerdo.\\par - 0,8 cm, no pólo inferior do rim direito.\\par ")
                    + kSemCalculos + QLatin1Char(' ') + kSemDilatacao,
                kBexigaEMeatos},
               {QStringLiteral("Cistos renais bilaterais."), kRestante})},
        {"dois cistos à direita e vários bilaterais",
         {{"cbUsAbdomeSubtipo", "US de Aparelho Urinário"}, {"chbRinsCisto1", "1"}, {"nudRinsCisto1", "12"}, {"cbRinsCisto1a", "terço médio"},
          {"cbRinsCisto1b", "rim direito"}, {"chbRinsCisto3", "1"}, {"nudRinsCisto3", "5"}, {"cbRinsCisto3a", "pólo superior"},
          {"cbRinsCisto3b", "rim direito"}},
         laudo(titulo,
               {kRinsNormais
                    + QStringLiteral(" No rim direito há dois cistos de conteúdo anecogênico, com paredes finas e contornos regulares, assim "
                                     "caracterizados:\\par - 1,2 cm, no terço médio.\\par - 0,5 cm, no pólo superior.\\par ")
                    + kSemCalculos + QLatin1Char(' ') + kSemDilatacao,
                kBexigaEMeatos},
               {QStringLiteral("Cistos renais à direita."), kRestante})},
        {"cisto único",
         {{"cbUsAbdomeSubtipo", "US de Aparelho Urinário"}, {"chbRinsCisto4", "1"}, {"nudRinsCisto4", "21"}, {"cbRinsCisto4a", "pólo inferior"},
          {"cbRinsCisto4b", "rim esquerdo"}},
         laudo(titulo,
               {kRinsNormais
                    + QStringLiteral(" Cisto de conteúdo anecogênico, com paredes finas e contornos regulares, medindo 2,1 cm, visível no pólo "
                                     "inferior do rim esquerdo. ")
                    + kSemCalculos + QLatin1Char(' ') + kSemDilatacao,
                kBexigaEMeatos},
               {QStringLiteral("Cisto renal à esquerda."), kRestante})},
        {"três cálculos bilaterais",
         {{"cbUsAbdomeSubtipo", "US de Aparelho Urinário"}, {"chbRinsCalculo1", "1"}, {"nudRinsCalculo1", "5"}, {"cbRinsCalculo1a", "superior"},
          {"cbRinsCalculo1b", "rim direito"}, {"chbRinsCalculo2", "1"}, {"nudRinsCalculo2", "7"}, {"cbRinsCalculo2a", "inferior"},
          {"cbRinsCalculo2b", "rim esquerdo"}, {"chbRinsCalculo4", "1"}, {"nudRinsCalculo4", "4"}, {"cbRinsCalculo4a", "médio"},
          {"cbRinsCalculo4b", "rim esquerdo"}},
         laudo(titulo,
               {kRinsNormais
                    + QStringLiteral(" Presença de três cálculos calicinais bilaterais, nas seguintes topografias:\\par - 0,5 cm, no grupamento "
                                     "superior do rim direito.\\par - 0,7 cm, no grupamento inferior do rim esquerdo.\\par - 0,4 cm, no "
                                     "grupamento médio do rim esquerdo.\\par ")
                    + kSemDilatacao,
                kBexigaEMeatos},
               {QStringLiteral("Nefrolitíase bilateral."), kRestante})},
        {"um cálculo e microcálculos",
         {{"cbUsAbdomeSubtipo", "US de Aparelho Urinário"}, {"chbRinsCalculo3", "1"}, {"nudRinsCalculo3", "6"}, {"cbRinsCalculo3a", "inferior"},
          {"cbRinsCalculo3b", "rim esquerdo"}, {"chbRinsMicrocalculos", "1"}},
         laudo(titulo,
               {kRinsNormais
                    + QStringLiteral(" Cálculo de 0,6 cm no grupamento calicinal inferior do rim esquerdo. Nos seios renais são observados focos "
                                     "hiperecogênicos puntiformes sem sombra acústica definida, podendo corresponder a microcálculos calicinais ou "
                                     "calcificações vasculares. ")
                    + kSemDilatacao,
                kBexigaEMeatos},
               {QStringLiteral("Nefrolitíase à esquerda."), QStringLiteral("Microcálculos calicinais ou calcificações vasculares renais."),
                kRestante})},
        {"vários cálculos bilaterais",
         {{"cbUsAbdomeSubtipo", "US de Aparelho Urinário"}, {"chbRinsMultiplosCalculos", "1"}, {"nudRinsMultiplosCalculos", "9"},
          {"cbRinsMultiplosCalculos1", "médio"}, {"cbRinsMultiplosCalculos2", "rim direito"}},
         laudo(titulo,
               {kRinsNormais
                    + QStringLiteral(" Imagens calculosas bilaterais, medindo até 0,9 cm, a maior localizada no grupamento calicinal médio do rim "
                                     "direito. ")
                    + kSemDilatacao,
                kBexigaEMeatos},
               {QStringLiteral("Nefrolitíase bilateral."), kRestante})},
        {"dilatação à direita com o cálculo ureteral à direita, sem meatos",
         {{"cbUsAbdomeSubtipo", "US de Aparelho Urinário"}, {"cbHidronefroseDir", "moderada"}, {"chbDilatacaoUreteralDir", "1"},
          {"chbRinsCalculoUreteral", "1"}, {"nudRinsCalculoUreteral", "6"}, {"cbRinsCalculoUreteral1", "no terço distal do ureter"},
          {"cbRinsCalculoUreteral2", "à direita"}},
         laudo(titulo,
               {kRinsNormais + QLatin1Char(' ') + kSemCalculos
                    + QStringLiteral(" Presença de moderada dilatação pielocalicinal e ureteral à direita, à custa de um cálculo de 0,6 cm no "
                                     "terço distal do ureter."),
                kBexiga},
               {QStringLiteral("Litíase ureteral à direita determinando ectasia do sistema coletor."), kRestante})},
        {"dilatação à direita com o cálculo ureteral à esquerda",
         {{"cbUsAbdomeSubtipo", "US de Aparelho Urinário"}, {"cbHidronefroseDir", "moderada"}, {"chbRinsCalculoUreteral", "1"},
          {"nudRinsCalculoUreteral", "6"}, {"cbRinsCalculoUreteral1", "no terço médio do ureter"}, {"cbRinsCalculoUreteral2", "à esquerda"}},
         laudo(titulo,
               {kRinsNormais + QLatin1Char(' ') + kSemCalculos
                    + QStringLiteral(" Presença de moderada dilatação pielocalicinal à direita. Cálculo de 0,6 cm no terço médio do ureter à "
                                     "esquerda."),
                kBexigaEMeatos},
               {QStringLiteral("Litíase ureteral à esquerda."), QStringLiteral("Dilatação do sistema coletor renal à direita."), kRestante})},
        {"cálculo no meato ureteral tira a frase dos meatos",
         {{"cbUsAbdomeSubtipo", "US de Aparelho Urinário"}, {"chbRinsCalculoUreteral", "1"}, {"nudRinsCalculoUreteral", "4"},
          {"cbRinsCalculoUreteral1", "no meato ureteral"}, {"cbRinsCalculoUreteral2", "à esquerda"}},
         laudo(titulo, {kRinsDefault + QStringLiteral(" Cálculo de 0,4 cm no meato ureteral à esquerda."), kBexiga},
               {QStringLiteral("Litíase ureteral à esquerda."), kRestante})},
        {"dilatação bilateral diferente, ureteral só à direita",
         {{"cbUsAbdomeSubtipo", "US de Aparelho Urinário"}, {"cbHidronefroseDir", "discreta"}, {"cbHidronefroseEsq", "acentuada"},
          {"chbDilatacaoUreteralDir", "1"}},
         laudo(titulo,
               {kRinsNormais + QLatin1Char(' ') + kSemCalculos
                    + QStringLiteral(" Presença de dilatação pielocalicinal bilateral, sendo discreta à direita e acentuada à esquerda. Nota-se "
                                     "também dilatação ureteral à direita."),
                kBexigaEMeatos},
               {QStringLiteral("Dilatação do sistema coletor renal bilateralmente."), kRestante})},
        {"dilatação bilateral igual, ureteral dos dois lados",
         {{"cbUsAbdomeSubtipo", "US de Aparelho Urinário"}, {"cbHidronefroseDir", "discreta/moderada"}, {"cbHidronefroseEsq", "discreta/moderada"},
          {"chbDilatacaoUreteralDir", "1"}, {"chbDilatacaoUreteralEsq", "1"}},
         laudo(titulo,
               {kRinsNormais + QLatin1Char(' ') + kSemCalculos
                    + QStringLiteral(" Presença de discreta/moderada dilatação pielocalicinal e ureteral bilateral."),
                kBexigaEMeatos},
               {QStringLiteral("Dilatação do sistema coletor renal bilateralmente."), kRestante})},
        {"medidas em milímetros",
         {{"cbUsAbdomeSubtipo", "US de Aparelho Urinário"}, {"chbAbdomeIncluirMedidasRins", "1"}, {"nudComprimentoRimDireito", "100"},
          {"chbCitarTransRimDireito", "1"}, {"nudTransRimDireito", "40"}, {"chbCitarAPRimDireito", "1"}, {"nudAPRimDireito", "30"},
          {"chbCitarCorticalRimDireito", "1"}, {"nudCorticalRimDireito", "13"}, {"nudComprimentoRimEsquerdo", "105"},
          {"nudTransRimEsquerdo", "45"}},
         laudo(titulo,
               {kRinsDefault
                    + QStringLiteral("\\par Dimensões renais: \\par - rim direito: 10,0 x 4,0 x 3,0 cm. Volume: 62,8 cm³.\\par - espessura do "
                                     "parênquima à direita: 1,3 cm\\par - rim esquerdo: 10,5 x 4,5 x 3,0 cm. Volume: 74,2 cm³.\\par - espessura do parênquima "
                                     "à esquerda: 1,3 cm"),
                kBexigaEMeatos},
               {kNormal})},
    });
    // clang-format on
}

// Repeats measures of the other tests with the fields in centimetres, so 10, 4 and 3 must give the
// same 10,0 x 4,0 x 3,0 cm that 100, 40 and 30 give in millimetres. The bladder check uses 15 x 12
// x 11 = 1980, times 0.5236 = 1036.7, printed as 1037 with no thousands point. The volume setting
// is put back to true between the two lists, because it is not local to the first one.
TEST_F(KitRinsBexigaProstataTeste, MedidasDosRinsEmCentimetros)
{
    // The unit has to be stored before the form is created on the next line, since the form must
    // come up already working in centimetres.
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    criarFormulario();
    // An ASSERT, because nothing after it means anything in the wrong unit: a kidney typed as 10
    // would be taken for 10 mm and every row would fail for a misleading reason.
    ASSERT_EQ(form->Unidade_Aplicada_nos_Controles(), QStringLiteral("cm"));
    // clang-format off
    verificarLaudos({
        {"rim direito de 10 x 4 x 3 cm, sem volume quando a configuração o desliga",
         {{"cbUsAbdomeSubtipo", "US de Aparelho Urinário"}, {"chbAbdomeIncluirMedidasRins", "1"}, {"nudComprimentoRimDireito", "10"},
          {"chbCitarTransRimDireito", "1"}, {"nudTransRimDireito", "4"}, {"chbCitarAPRimDireito", "1"}, {"nudAPRimDireito", "3"},
          {"chbAusenciaDoRimE", "1"}},
         laudo(kUrinario,
               {QStringLiteral("Rim esquerdo não caracterizado."),
                QStringLiteral("Rim direito tópico, com dimensões normais, contornos regulares e ecotextura habitual. ") + kSemCalculos
                    + QLatin1Char(' ') + kSemDilatacao + QStringLiteral("\\par Dimensões renais: \\par - rim direito: 10,0 x 4,0 x 3,0 cm."),
                kBexigaEMeatos},
               {QStringLiteral("Rim esquerdo não caracterizado."), kRestante})},
    },
                    [] { Citar_Volume_Renal = QStringLiteral("false"); });
    // clang-format on
    Citar_Volume_Renal = QStringLiteral("true");
    // clang-format off
    verificarLaudos({
        {"próstata de 3 cm e volume vesical a partir de 15 x 12 x 11 cm",
         {{"cbUsAbdomeSubtipo", "US da Próstata"}, {"nudProstata1", "3"}, {"nudProstata2", "3"}, {"nudProstata3", "3"},
          {"chbNaoIncluirVolumePreMiccional", "0"}, {"nudVolPreMiccionalMedida1", "15"}, {"nudVolPreMiccionalMedida2", "12"},
          {"nudVolPreMiccionalMedida3", "11"}},
         laudo(kProstata,
               {kBexiga, QStringLiteral("Volume vesical pré-miccional estimado em 1037 cm³."), kProstataDefault, kMedidas3, kVesiculas,
                kResiduoAusente},
               {kVolume14})},
    });
    // clang-format on
}

// Covers the renal artery sentences and the ratio of renal to aortic velocity. With 150 and 120
// over an aorta of 60 the ratios are 2,5 and 2,0. The ratio needs an aortic velocity that is cited
// and not zero, since it is the divisor; otherwise a message appears and the expected report is an
// empty QString, meaning none is produced. An unreachable artery drops out of the ratio, and with
// one kidney absent the remaining artery is named without a side. Only the ticked segmental
// arteries are listed, starting at 3,0 m/s².
TEST_F(KitRinsBexigaProstataTeste, DopplerDasArteriasRenais)
{
    // clang-format off
    const std::vector<Ajuste> relacao = {{"cbUsAbdomeSubtipo", "Doppler de artérias renais (com aorta, sem bexiga)"},
                                         {"chbCitarRelacaoVPSAARenaisVPSAorta", "1"}, {"nudVPSARenalDir", "150"}, {"nudVPSARenalEsq", "120"}};
    // clang-format on
    const auto com = [](std::vector<Ajuste> base, std::initializer_list<Ajuste> mais) {
        // The extra settings go at the end, so the subtype and the ratio box from the shared row
        // are applied first. The base is a copy, which lets several rows start from the same
        // constant list.
        base.insert(base.end(), mais);
        return base;
    };
    // clang-format off
    verificarLaudos({
        {"relação VPS renal / aorta",
         com(relacao, {{"chbCitarVPSDopplerAorta", "1"}, {"nudDopplerAortaVPS", "60"}}),
         laudo(kRenais,
               {kAortaVPS, kRinsDefault,
                QStringLiteral("A avaliação das artérias renais com Doppler demonstra curvas espectrais preservadas, com velocidades sistólicas "
                               "de 150 cm/s à direita e 120 cm/s à esquerda."),
                QStringLiteral("Relação de VPS da a. renal / VPS da aorta mensurada em 2,5 à direita e 2,0 à esquerda (normal até 3,5).")},
               {kNormal})},
        {"relação sem a VPS da aorta citada para sem laudo",
         com(relacao, {{"chbCitarVPSDopplerAorta", "0"}}),
         QString(),
         {},
         {"Você assinalou a opção \"Citar relação VPS artérias renais / aorta\", mas não informou a velocidade sistólica da aorta! Por favor, "
          "faça-o agora."}},
        {"relação com a VPS da aorta zero para com uma mensagem clara",
         com(relacao, {{"chbCitarVPSDopplerAorta", "1"}, {"nudDopplerAortaVPS", "0"}}),
         QString(),
         {},
         {"A velocidade sistólica da aorta é zero: a relação VPS artérias renais / aorta não pode ser calculada. Por favor, informe a "
          "velocidade da aorta."}},
        {"relação com a artéria direita inacessível",
         com(relacao, {{"chbCitarVPSDopplerAorta", "1"}, {"nudDopplerAortaVPS", "60"}, {"chbARenalDirInacessivel", "1"}}),
         laudo(kRenais,
               {kAortaVPS, kRinsDefault,
                QStringLiteral("Não foi possível efetuar a avaliação com Doppler da artéria renal direita em razão de interposição gasosa. A "
                               "avaliação da artéria renal esquerda com Doppler demonstra curvas espectrais preservadas, com velocidade sistólica "
                               "de 120 cm/s."),
                QStringLiteral("Relação de VPS da a. renal / VPS da aorta mensurada em 2,0 à esquerda (normal até 3,5).")},
               {kNormal})},
        {"as duas artérias inacessíveis",
         {{"cbUsAbdomeSubtipo", "Doppler de artérias renais (com aorta, sem bexiga)"}, {"chbARenalDirInacessivel", "1"},
          {"chbARenalEsqInacessivel", "1"}},
         laudo(kRenais,
               {kAortaDoppler, kRinsDefault,
                QStringLiteral("Não foi possível efetuar a avaliação com Doppler das artérias renais em razão de interposição gasosa.")},
               {kNormal})},
        {"rim direito ausente: a artéria sem lado",
         {{"cbUsAbdomeSubtipo", "Doppler de artérias renais (com aorta, sem bexiga)"}, {"chbAusenciaDoRimD", "1"}, {"nudVPSARenalEsq", "90"}},
         laudo(kRenais,
               {kAortaDoppler, QStringLiteral("Rim direito não caracterizado."),
                QStringLiteral("Rim esquerdo tópico, com dimensões normais, contornos regulares e ecotextura habitual. ") + kSemCalculos
                    + QLatin1Char(' ') + kSemDilatacao,
                QStringLiteral("A avaliação da artéria renal com Doppler demonstra curvas espectrais preservadas, com velocidade sistólica de 90 "
                               "cm/s.")},
               {QStringLiteral("Rim direito não caracterizado."), kRestante})},
        {"artérias segmentares dos dois lados",
         {{"cbUsAbdomeSubtipo", "Doppler de artérias renais (com aorta, sem bexiga)"}, {"chbCitarAaSegmentaresDir", "1"},
          {"chbCitarAaSegmentaresEsq", "1"}, {"chbCitarSegmentarSupD", "1"}, {"nudAcelSegmentarSupD", "3,4"}, {"chbCitarSegmentarInfE", "1"}},
         laudo(kRenais,
               {kAortaDoppler, kRinsDefault, kDopplerNormal,
                QStringLiteral("Foi efetuada análise do fluxo das artérias segmentares nos seios renais, demonstrando valores de aceleração "
                               "normais bilateralmente.\\par \\b A. Segmentar Sup. Dir:\\b0  Aceleração = 3,4 m/s²\\par \\b A. Segmentar Inf. "
                               "Esq:\\b0  Aceleração = 3,0 m/s²")},
               {kNormal})},
        {"artérias segmentares só à esquerda",
         {{"cbUsAbdomeSubtipo", "Doppler de artérias renais (com aorta, sem bexiga)"}, {"chbCitarAaSegmentaresEsq", "1"},
          {"chbCitarSegmentarMedE", "1"}},
         laudo(kRenais,
               {kAortaDoppler, kRinsDefault, kDopplerNormal,
                QStringLiteral("Foi efetuada análise do fluxo das artérias segmentares no seio renal esquerdo, demonstrando valores de "
                               "aceleração normais.\\par \\b A. Segmentar Med. Esq:\\b0  Aceleração = 3,0 m/s²")},
               {kNormal})},
    });
    // clang-format on
}

// Bowel findings add their own paragraphs between the kidneys and the bladder, and one conclusion
// each. The fluid collection is ticked for the appendix only, so the diverticulitis paragraph must
// not mention it. Hiding the bladder also hides a trabeculated wall from the conclusion, which
// falls back to kNormal. In the female pelvis the typed 300 and 120 cm³ must not appear anywhere
// in the report.
TEST_F(KitRinsBexigaProstataTeste, AlcasEBexiga)
{
    // The title of the total abdomen, shared by the two rows that select that subtype. Both
    // reports begin with the paragraphs in the list below and differ only from the bowel on.
    const QString total = QStringLiteral("Ultrassonografia do Abdome Total");
    // clang-format off
    const QStringList superior = {
        QStringLiteral("Fígado com dimensões normais, contornos regulares, bordas finas e ecotextura homogênea. Veia porta e veias hepáticas "
                       "com calibre e trajeto habituais."),
        QStringLiteral("Vesícula biliar com forma e dimensões normais, paredes finas e regulares e conteúdo anecogênico."),
        QStringLiteral("Vias biliares intra e extra-hepáticas com calibre normal."),
        QStringLiteral("Pâncreas com dimensões normais, contornos regulares e ecotextura homogênea."),
        QStringLiteral("Baço com dimensões normais, contornos regulares e ecotextura homogênea."),
        QStringLiteral("Aorta abdominal e veia cava inferior com calibre e trajeto normais."),
        QStringLiteral("Não há evidências de linfonodomegalias retroperitoneais."), kRinsDefault};
    // In the female pelvis row nothing is measured, so four questions come up in a fixed order:
    // uterus, endometrium, right ovary, left ovary. Each needs its own answer in the list, and
    // with no to all of them the report uses the starting measures.
    verificarLaudos({
        {"apendicite com coleção e diverticulite sem",
         {{"cbUsAbdomeSubtipo", "US de Abdome Total"}, {"chbApendicite", "1"}, {"nudCalibreApendice", "9"}, {"chbApendiciteColecao", "1"},
          {"chbDiverticulite", "1"}, {"cbDiverticuliteLocal", "cólon descendente"}},
         laudo(total,
               superior
                   + QStringList{QStringLiteral("Imagem tubuliforme em fundo cego na fossa ilíaca direita, não compressível, com 0,9 cm de diâmetro, "
                                                "associada a aumento da ecogenicidade da gordura adjacente e acompanhada de pequena coleção "
                                                "líquida."),
                                 QStringLiteral("Presença de imagem diverticular com espessamento parietal em topografia do cólon descendente, "
                                                "associada a aumento da ecogenicidade da gordura adjacente."),
                                 kBexiga, kSemLiquido},
               {QStringLiteral("Achados sugestivos de processo inflamatório apendicular."),
                QStringLiteral("Achados sugestivos de processo inflamatório diverticular."), kRestante})},
        {"bexiga trabeculada, sem meatos no abdome total",
         {{"cbUsAbdomeSubtipo", "US de Abdome Total"}, {"rbBexigaTrabeculada", "1"}},
         laudo(total,
               superior
                   + QStringList{QStringLiteral("Bexiga com boa repleção, de conteúdo anecogênico, apresentando paredes difusamente espessadas e "
                                                "trabeculadas."),
                                 kSemLiquido},
               {QStringLiteral("Bexiga com trabeculações."), kRestante})},
        {"bexiga com repleção insuficiente e meatos",
         {{"cbUsAbdomeSubtipo", "US de Aparelho Urinário"}, {"rbBexigaVazia", "1"}},
         laudo(kUrinario, {kRinsDefault, QStringLiteral("Bexiga com repleção insuficiente para análise. Meatos ureterais livres.")}, {kNormal})},
        {"bexiga não citada",
         {{"cbUsAbdomeSubtipo", "US de Aparelho Urinário"}, {"rbBexigaTrabeculada", "1"}, {"chbNaoCitarBexiga", "1"}},
         laudo(kUrinario, {kRinsDefault}, {kNormal})},
        {"pelve feminina: sem volume pré-miccional nem resíduo",
         {{"cbUsAbdomeSubtipo", "US de Pelve Feminina Suprapúbico"}, {"chbNaoIncluirVolumePreMiccional", "0"}, {"nudVolPreMiccional", "300"},
          {"nudVolResiduo", "120"}},
         laudo(QStringLiteral("Ultrassonografia da Pelve"),
               {kBexiga, kUteroPadrao,
                QStringLiteral("Endométrio regular, homogêneo, com espessura de 0,4 cm."), kOvarioDireitoPadrao, kOvarioEsquerdoPadrao,
                QStringLiteral("Ausência de líquido livre na cavidade pélvica.")},
               {kNormal}),
         {ID_NAO, ID_NAO, ID_NAO, ID_NAO},
         {"Parece que você se esqueceu de fornecer as medidas do ÚTERO.\r\n\r\nQuer rever isso agora antes de gerar o laudo?",
          "Parece que você se esqueceu de fornecer a espessura do ENDOMÉTRIO.\r\n\r\nQuer rever isso agora antes de gerar o laudo?",
          "Parece que você se esqueceu de fornecer as medidas do OVÁRIO DIREITO.\r\n\r\nQuer rever isso agora antes de gerar o laudo?",
          "Parece que você se esqueceu de fornecer as medidas do OVÁRIO ESQUERDO.\r\n\r\nQuer rever isso agora antes de gerar o laudo?"}},
    });
    // clang-format on
}

// Answering no to forgotten measures goes on with 4,0 cm; answering yes stops, so no report is
// expected. A radical prostatectomy or an uncited prostate needs no measures and asks nothing.
// Residue steps met here are 30 negligible, 31 small, 81 moderate and 301 very marked. A
// protrusion typed as 11 reads 1,1 cm, grade III. In the prostate exam the transrectal route asks
// whether to cite bladder and residue, and no removes both. A pre-void volume of zero stops with a
// message unless it is marked as not cited.
TEST_F(KitRinsBexigaProstataTeste, Prostata)
{
    // clang-format off
    verificarLaudos({
        {"medidas esquecidas, \"Não\": segue com 4,0 cm",
         {{"cbUsAbdomeSubtipo", "US da Próstata"}},
         laudo(kProstata, {kBexiga, kProstataDefault, kMedidas4, kVesiculas, kResiduoAusente}, {QStringLiteral("Aumento prostático.")}),
         {ID_NAO},
         {kPerguntaProstata}},
        {"medidas esquecidas, \"Sim\": sem laudo", {{"cbUsAbdomeSubtipo", "US da Próstata"}}, QString(), {ID_SIM}, {kPerguntaProstata}},
        {"normal no aparelho urinário: o volume não entra na conclusão",
         comProstata({{"cbUsAbdomeSubtipo", "US de Aparelho Urinário e Pelve Masculina"}, {"nudVolResiduo", "31"}}),
         laudo(QStringLiteral("Ultrassonografia do Aparelho Urinário e Próstata"),
               {kRinsDefault, kBexigaEMeatos, kProstataDefault, kMedidas3, kVesiculas, QStringLiteral("Resíduo vesical pós-miccional pequeno (31 cm³).")},
               {kNormal})},
        {"volume pré-miccional, contornos lobulados, R.T.U. e protrusão com grau",
         comProstata({{"cbUsAbdomeSubtipo", "US da Próstata"}, {"chbNaoIncluirVolumePreMiccional", "0"}, {"nudVolPreMiccional", "350"},
                      {"cbProstataContornos", "lobulados"}, {"chbSinaisDeRTU", "1"}, {"chbCitarProtrusaoProstaticaIntravesical", "1"},
                      {"nudProtrusaoProstaticaIV", "11"}, {"chbCitarGrauPPI", "1"}, {"nudVolResiduo", "30"}}),
         laudo(kProstata,
               {kBexiga, QStringLiteral("Volume vesical pré-miccional estimado em 350 cm³."),
                QStringLiteral("Próstata de contornos lobulados, com ecotextura habitual. Há sinais de manipulação cirúrgica por via uretral "
                               "(alargamento do colo vesical)."),
                QStringLiteral("Protrusão prostática intravesical: 1,1 cm (grau III)."), kMedidas3, kVesiculas,
                QStringLiteral("Resíduo vesical pós-miccional desprezível.")},
               {kVolume14, QStringLiteral("Sinais de manipulação cirúrgica da próstata (ressecção transuretral).")})},
        {"protrusão sem grau",
         comProstata({{"cbUsAbdomeSubtipo", "US da Próstata"}, {"chbCitarProtrusaoProstaticaIntravesical", "1"}, {"nudProtrusaoProstaticaIV", "5"}}),
         laudo(kProstata, {kBexiga, kProstataDefault, QStringLiteral("Protrusão prostática intravesical: 0,5 cm."), kMedidas3, kVesiculas, kResiduoAusente},
               {kVolume14})},
        {"prostatectomia radical: uma frase e o resíduo, sem pergunta",
         {{"cbUsAbdomeSubtipo", "US da Próstata"}, {"chbProstatectomiaRadical", "1"}, {"nudVolResiduo", "81"}},
         laudo(kProstata,
               {kBexiga, QStringLiteral("Próstata e vesículas seminais não identificadas (status pós cirúrgico)."),
                QStringLiteral("Resíduo vesical pós-miccional moderado (81 cm³).")},
               {QStringLiteral("Prostatectomia.")})},
        {"próstata não citada: nem próstata, nem pergunta",
         {{"cbUsAbdomeSubtipo", "US de Aparelho Urinário e Pelve Masculina"}, {"chbNaoIncluirProstata", "1"}},
         laudo(QStringLiteral("Ultrassonografia do Aparelho Urinário e Próstata"), {kRinsDefault, kBexigaEMeatos}, {kNormal})},
        {"transretal com nódulo e biópsia",
         comProstata({{"cbUsAbdomeSubtipo", "US da Próstata"}, {"chbProstataTransretal", "1"}, {"chbNoduloNaProstata", "1"},
                      {"cbNoduloNaProstataEcogenicidade", "hipoecogênico"}, {"cbNoduloNaProstataLocal", "no ápice à esquerda"},
                      {"nudNoduloNaProstata1", "8"}, {"nudNoduloNaProstata2", "6"}, {"nudNoduloNaProstata3", "5"}, {"chbProstataBiopsia", "1"},
                      {"cbProstataBiopsiaNumeroDeFragmentos", "12"}, {"nudVolResiduo", "301"}}),
         laudo(QStringLiteral("Ultrassonografia Transretal da Próstata com Biópsia"),
               {kBexiga,
                QStringLiteral("Próstata de contornos regulares, apresentando glândula interna de ecotextura característica."),
                QStringLiteral("Na zona periférica observa-se um nódulo hipoecogênico situado no ápice à esquerda, medindo 0,8 x 0,6 x 0,5 cm."),
                kMedidas3, kVesiculas, QStringLiteral("Realizada biópsia com 12 fragmentos, sem intercorrências dignas de nota."),
                QStringLiteral("Resíduo vesical pós-miccional muito acentuado (301 cm³).")},
               {kVolume14, QStringLiteral("Nódulo prostático na zona periférica.")}),
         {ID_SIM},
         {"Citar bexiga e resíduo pós miccional?"}},
        {"transretal sem nódulo, bexiga e resíduo não citados",
         comProstata({{"cbUsAbdomeSubtipo", "US da Próstata"}, {"chbProstataTransretal", "1"}}),
         laudo(QStringLiteral("Ultrassonografia Transretal da Próstata"),
               {QStringLiteral("Próstata de contornos regulares, apresentando glândula interna de ecotextura característica."),
                QStringLiteral("A zona periférica é homogênea, sem lesões focais detectáveis."), kMedidas3, kVesiculas},
               {kVolume14}),
         {ID_NAO},
         {"Citar bexiga e resíduo pós miccional?"}},
        {"volume pré-miccional zero para sem laudo",
         comProstata({{"cbUsAbdomeSubtipo", "US da Próstata"}, {"chbNaoIncluirVolumePreMiccional", "0"}, {"nudVolPreMiccional", "0"}}),
         QString(),
         {},
         {"O volume vesical pré miccional não pode ser zero.\n\rPor favor informe um volume ou marque a opção \"Não citar\""}},
    });
    // clang-format on
}

// Runs the same prostate, left at 4 x 4 x 4 cm, through different settings, so that each
// difference in the text comes from a setting or from the residue typed. The question about
// forgotten measures therefore appears on every turn and is answered with no. The second part
// checks how a stored limit that is not a whole number is read.
TEST_F(KitRinsBexigaProstataTeste, ConfiguracoesDaProstataEDoResiduo)
{
    // One turn of the loop. The first group holds the settings as the strings the program keeps
    // them in, including "true" and "false"; then comes the residue as typed; the last group holds
    // the texts expected in the report.
    struct Caso {
        // Shown only when a check fails, to tell the turns apart.
        const char *nome;
        // The unit takes "g" or "cm3". naoUsarAumento matters only for a prostate over the limit:
        // at 33,5 the conclusion is then the plain weight instead of the enlargement.
        QString unidade, citarLimite, naoUsarAumento, concluirComVolume, residuoMaximo;
        // Typed into the residue field, in cm³. With a limit of 30, 80 is still small, 150 still
        // moderate and 151 already marked, so the values sit on the edges of the steps.
        const char *residuo;
        // What the settings change: the measures paragraph, the residue sentence and the single
        // conclusion line. The remaining paragraphs are the same on every turn.
        QString medidas, residuoTexto, conclusao;
    };
    // In grams the number is the same as the volume, 33,5, and so is the limit of 25; only the
    // word and the unit change. No conversion by density takes place.
    const QString peso = QStringLiteral("Medidas: 4,0 x 4,0 x 4,0 cm. Peso estimado em 33,5 g (normal até 25,0 g).");
    // clang-format off
    const QList<Caso> casos = {
        {"em gramas", QStringLiteral("g"), QStringLiteral("true"), QStringLiteral("false"), QStringLiteral("true"), QStringLiteral("30"), "80",
         peso, QStringLiteral("Resíduo vesical pós-miccional pequeno (80 cm³)."), QStringLiteral("Aumento prostático.")},
        {"em gramas, sem \"Aumento prostático\"", QStringLiteral("g"), QStringLiteral("true"), QStringLiteral("true"), QStringLiteral("true"),
         QStringLiteral("30"), "150", peso, QStringLiteral("Resíduo vesical pós-miccional moderado (150 cm³)."),
         QStringLiteral("Próstata com peso estimado em 33,5 g.")},
        {"sem o limite normal", QStringLiteral("cm3"), QStringLiteral("false"), QStringLiteral("false"), QStringLiteral("true"),
         QStringLiteral("30"), "151", QStringLiteral("Medidas: 4,0 x 4,0 x 4,0 cm. Volume estimado em 33,5 cm³."),
         QStringLiteral("Resíduo vesical pós-miccional acentuado (151 cm³)."), QStringLiteral("Aumento prostático.")},
        // A residue limit above 80: only the first rung that holds gives its sentence.
        {"limite do resíduo acima de 80", QStringLiteral("cm3"), QStringLiteral("true"), QStringLiteral("false"), QStringLiteral("true"),
         QStringLiteral("100"), "90", kMedidas4, QStringLiteral("Resíduo vesical pós-miccional desprezível."), QStringLiteral("Aumento prostático.")},
        {"limite do resíduo acima de 80, resíduo acima dele", QStringLiteral("cm3"), QStringLiteral("true"), QStringLiteral("false"),
         QStringLiteral("true"), QStringLiteral("100"), "101", kMedidas4, QStringLiteral("Resíduo vesical pós-miccional moderado (101 cm³)."),
         QStringLiteral("Aumento prostático.")},
    };
    // clang-format on
    for (const Caso &c : casos) {
        // The rows passed below have an empty name, so without this trace a failure would not say
        // which set of settings caused it.
        SCOPED_TRACE(c.nome);
        // All five settings are written on every turn, even when unchanged, because they outlive
        // the turn. A setting left out here would carry over from the previous row.
        UnidadeMedidaDaProstata = c.unidade;
        // When this is "false" the bracket with the normal limit disappears from the measures, but
        // the limit still decides: 33,5 against 25 concludes with the enlargement.
        CitarValoresNormaisProstata = c.citarLimite;
        // Takes effect on a prostate over the limit. It is true in one row only, where the
        // conclusion becomes the weight of 33,5 g.
        NaoUsarAumentoProstatico = c.naoUsarAumento;
        // True in all the rows, so that with the enlargement sentence switched off there is still
        // a conclusion to give.
        ProstataNormalConcluirComVolume = c.concluirComVolume;
        // The largest residue still called negligible. With 100, a residue of 90 is negligible
        // although it is above 80, and 101 goes straight to moderate; the small step can no longer
        // be reached, because its upper bound of 80 is below the limit.
        VolMaxResiduo = c.residuoMaximo;
        // clang-format off
        verificarLaudos({{"", {{"cbUsAbdomeSubtipo", "US da Próstata"}, {"nudVolResiduo", c.residuo}},
                          laudo(kProstata, {kBexiga, kProstataDefault, c.medidas, kVesiculas, c.residuoTexto}, {c.conclusao}), {ID_NAO},
                          {kPerguntaProstata}}});
        // clang-format on
    }

    // A prostate limit stored as "25,5" reads as its default and every report still comes out.
    gravarArquivo(QStringLiteral("Velmora_US.ini"), "[ConfiguracoesAbdome]\r\nVolMaxProstata=25,5\r\n");
    // Reads the section again from the file just written. Without this call the limit would still
    // be the one already in memory and the check below would prove nothing about the file.
    Secao_ConfiguracoesAbdome().ler();
    // The setting is a string, so the default is compared as text. The report that follows prints
    // it as 25,0 inside kMedidas3, and 14,1 stays under it.
    EXPECT_EQ(VolMaxProstata, QStringLiteral("25"));
    verificarLaudos({{"limite 25,5", comProstata({{"cbUsAbdomeSubtipo", "US da Próstata"}}),
                      laudo(kProstata, {kBexiga, kProstataDefault, kMedidas3, kVesiculas, kResiduoAusente}, {kVolume14})}});
}

// In each expectation the first number is the checked state and the second the enabled state, with
// -1 for one that is not checked in that row. So {name, 0, 1} means unticked but available. The
// order of the settings matters, because each one triggers the panel's reactions: ticking stone 2
// clears the multiple stones, and ticking the normal kidney afterwards clears stone 2 but leaves
// the ureteral stone. Restoring an option often enables a box without giving back its old tick.
TEST_F(KitRinsBexigaProstataTeste, InterlocksDosRinsEDaProstata)
{
    // clang-format off
    verificarInterlocks({
        {"vários cistos depois dos cistos 1 e 3",
         {{"chbRinsCisto1", "1"}, {"chbRinsCisto3", "1"}, {"chbRinsMultiplosCistos", "1"}},
         {{"chbRinsCisto1", 0, -1}, {"chbRinsCisto3", 0, -1}, {"nudRinsCisto1", -1, 0}, {"cbRinsCisto3b", -1, 0},
          {"nudRinsMultiplosCistos", -1, 1}, {"cbRinsMultiplosCistos1", -1, 1}, {"cbRinsMultiplosCistos2", -1, 1}, {"rbRinsNormais", 0, -1}}},
        {"cálculo 2 desmarca os vários cálculos e o normal; o normal o desmarca de volta",
         {{"chbRinsMultiplosCalculos", "1"}, {"chbRinsCalculo2", "1"}},
         {{"chbRinsMultiplosCalculos", 0, -1}, {"rbRinsNormais", 0, -1}, {"nudRinsCalculo2", -1, 1}}},
        {"o normal deixa o cálculo ureteral e a dilatação",
         {{"chbRinsCalculo2", "1"}, {"chbRinsCalculoUreteral", "1"}, {"cbHidronefroseDir", "moderada"}, {"rbRinsNormais", "1"}},
         {{"chbRinsCalculo2", 0, -1}, {"nudRinsCalculo2", -1, 0}, {"chbRinsCalculoUreteral", 1, -1}, {"nudRinsCalculoUreteral", -1, 1}}},
        {"rim ausente desabilita os vários e os microcálculos",
         {{"chbRinsMultiplosCistos", "1"}, {"chbRinsMicrocalculos", "1"}, {"chbAusenciaDoRimE", "1"}},
         {{"chbRinsMultiplosCistos", 0, 0}, {"chbRinsMultiplosCalculos", 0, 0}, {"chbRinsMicrocalculos", 0, 0}, {"chbDilatacaoUreteralEsq", -1, 0},
          {"chbARenalEsqInacessivel", -1, 0}, {"chbDilatacaoUreteralDir", -1, 1}}},
        {"rim presente de novo os devolve habilitados",
         {{"chbAusenciaDoRimE", "1"}, {"chbAusenciaDoRimE", "0"}},
         {{"chbRinsMultiplosCistos", 0, 1}, {"chbRinsMultiplosCalculos", 0, 1}, {"chbRinsMicrocalculos", 0, 1}, {"chbDilatacaoUreteralEsq", 0, 1}}},
        {"ausência do rim ESQ. desmarca a do DIR.",
         {{"chbAusenciaDoRimD", "1"}, {"chbAusenciaDoRimE", "1"}},
         {{"chbAusenciaDoRimD", 0, -1}, {"chbAusenciaDoRimE", 1, -1}, {"chbARenalDirInacessivel", -1, 1}, {"chbARenalEsqInacessivel", -1, 0}}},
        {"artéria direita inacessível e rim esquerdo ausente: sem relação",
         {{"chbAbdomeIncluirDopplerRins", "1"}, {"chbCitarRelacaoVPSAARenaisVPSAorta", "1"}, {"chbARenalDirInacessivel", "1"},
          {"chbAusenciaDoRimE", "1"}},
         {{"chbCitarRelacaoVPSAARenaisVPSAorta", 0, 0}, {"nudVPSARenalDir", -1, 1}}},
        {"e de volta, a relação habilitada e desmarcada",
         {{"chbAbdomeIncluirDopplerRins", "1"}, {"chbARenalDirInacessivel", "1"}, {"chbAusenciaDoRimE", "1"}, {"chbARenalDirInacessivel", "0"}},
         {{"chbCitarRelacaoVPSAARenaisVPSAorta", 0, 1}, {"nudVPSARenalDir", -1, 1}}},
        {"próstata não citada marca e desabilita os dois \"Não citar\"",
         {{"cbUsAbdomeSubtipo", "US da Próstata"}, {"chbNaoIncluirVolumePreMiccional", "0"}, {"chbSinaisDeRTU", "1"}, {"chbNaoIncluirProstata", "1"}},
         {{"chbNaoIncluirResiduo", 1, 0}, {"chbNaoIncluirVolumePreMiccional", 1, 0}, {"chbSinaisDeRTU", 0, 0}, {"chbProstataTransretal", 0, 0},
          {"nudProstata1", -1, 0}, {"cbProstataContornos", -1, 0}, {"nudVolResiduo", -1, 0}}},
        {"e desmarcada os habilita, ainda marcados",
         {{"cbUsAbdomeSubtipo", "US da Próstata"}, {"chbNaoIncluirProstata", "1"}, {"chbNaoIncluirProstata", "0"}},
         {{"chbNaoIncluirResiduo", 1, 1}, {"chbNaoIncluirVolumePreMiccional", 1, 1}, {"nudVolResiduo", -1, 0}, {"nudProstata1", -1, 1}}},
        {"transretal na próstata, \"Não\": três \"Não citar\"; desmarcada, o pré-miccional fica",
         {{"cbUsAbdomeSubtipo", "US da Próstata"}, {"chbNaoIncluirVolumePreMiccional", "0"}, {"chbProstataTransretal", "1"}},
         {{"chbNaoCitarBexiga", 1, -1}, {"chbNaoIncluirResiduo", 1, -1}, {"chbNaoIncluirVolumePreMiccional", 1, -1}, {"chbNoduloNaProstata", 0, 1}},
         {"Citar bexiga e resíduo pós miccional?"},
         {ID_NAO}},
        {"desmarcar a via transretal",
         {{"cbUsAbdomeSubtipo", "US da Próstata"}, {"chbProstataTransretal", "1"}, {"chbProstataTransretal", "0"}},
         {{"chbNaoCitarBexiga", 0, -1}, {"chbNaoIncluirResiduo", 0, -1}, {"chbNaoIncluirVolumePreMiccional", 1, -1}, {"chbNoduloNaProstata", -1, 0}},
         {"Citar bexiga e resíduo pós miccional?"},
         {ID_NAO}},
        {"transretal fora da próstata não pergunta",
         {{"cbUsAbdomeSubtipo", "US de Aparelho Urinário e Pelve Masculina"}, {"chbProstataTransretal", "1"}},
         {{"chbNaoCitarBexiga", 0, -1}, {"chbProstataBiopsia", 0, 1}}},
    });
    // clang-format on
}

// Follows one form through a chain of changes, since these behaviours depend on what was set
// before. The form is reset between the groups so that one does not disturb the next, and within a
// group the order of the steps is part of the check.
TEST_F(KitRinsBexigaProstataTeste, LadosTrocaDeSubtipoEVolumesDaBexiga)
{
    // The side lists follow the absent kidney and come back to their start text.
    ajustar({{"chbRinsCisto1", "1"}, {"cbRinsCisto1b", "rim direito"}, {"chbAusenciaDoRimD", "1"}});
    // The cyst was placed in the right kidney, but marking that kidney absent moves it to the
    // left, the only side left to choose.
    EXPECT_EQ(controle<QComboBox>("cbRinsCisto1b")->currentText(), QStringLiteral("rim esquerdo"));
    // With a single side possible there is nothing to choose, so the list is locked rather than
    // merely changed.
    EXPECT_FALSE(controle("cbRinsCisto1b")->isEnabled());
    // The nephropathy list follows too, with its own wording: its entries begin with "do", unlike
    // the cyst's.
    EXPECT_EQ(controle<QComboBox>("cbNefropatiaParenquimatosaLado")->currentText(), QStringLiteral("do rim esquerdo"));
    // Brings the right kidney back, which must unlock the lists and undo the forced side.
    ajustar({{"chbAusenciaDoRimD", "0"}});
    // The list returns to its starting text, which here is also the left kidney. The "rim direito"
    // chosen before the kidney was marked absent is not remembered.
    EXPECT_EQ(controle<QComboBox>("cbRinsCisto1b")->currentText(), QStringLiteral("rim esquerdo"));
    // The text alone cannot tell that the kidney is back, since it reads the same as before; the
    // enabled state does.
    EXPECT_TRUE(controle("cbRinsCisto1b")->isEnabled());
    // This list starts at "bilateral", so its way back is visible in the text, unlike the cyst
    // list above.
    EXPECT_EQ(controle<QComboBox>("cbNefropatiaParenquimatosaLado")->currentText(), QStringLiteral("bilateral"));
    // The mirror case: with the left kidney absent the lists have to move away from their starting
    // side.
    ajustar({{"chbAusenciaDoRimE", "1"}});
    // One list from each kind of finding: a single cyst, a numbered stone, the multiple stones and
    // the nodule. None was touched by hand since the reset of the sides, so the right side can
    // only come from the absent kidney.
    for (const char *lado : {"cbRinsCisto2b", "cbRinsCalculo4b", "cbRinsMultiplosCalculos2", "cbRinsNoduloLado"})
        EXPECT_EQ(controle<QComboBox>(lado)->currentText(), QStringLiteral("rim direito")) << lado;
    // The ureteral stone is checked apart from the loop because its list names the side as "à
    // direita", not as a kidney.
    EXPECT_EQ(controle<QComboBox>("cbRinsCalculoUreteral2")->currentText(), QStringLiteral("à direita"));
    // A right kidney marked absent and present again leaves "+ ureteral" enabled on a list at "ausente".
    form->btnReiniciar->click();
    // Absent and then present in the same call, so the form ends with both kidneys and no
    // dilatation chosen.
    ajustar({{"chbAusenciaDoRimD", "1"}, {"chbAusenciaDoRimD", "0"}});
    // The grade must not have moved: only the availability of the ureteral box is affected.
    EXPECT_EQ(controle<QComboBox>("cbHidronefroseDir")->currentText(), QStringLiteral("ausente"));
    // Pins the present behaviour, in which the return of the kidney enables the box without
    // looking at the grade next to it.
    EXPECT_TRUE(controle("chbDilatacaoUreteralDir")->isEnabled());
    // The list already stands at "ausente", and a combo box reports a change only when its entry
    // really changes. Going through "discreta" first makes the return to "ausente" a real change.
    ajustar({{"cbHidronefroseDir", "discreta"}, {"cbHidronefroseDir", "ausente"}});
    // Once the grade itself changes to "ausente", the ureteral box is locked again, because there
    // is no dilatation to extend to the ureter.
    EXPECT_FALSE(controle("chbDilatacaoUreteralDir")->isEnabled());

    // The ratio box switches a subtype without the aorta to the renal Doppler with the same pelvis.
    form->btnReiniciar->click();
    // clang-format off
    ajustar({{"cbUsAbdomeSubtipo", "US de Aparelho Urinário e Pelve Feminina Transvaginal"}, {"chbAbdomeIncluirDopplerRins", "1"},
             {"chbCitarRelacaoVPSAARenaisVPSAorta", "1"}});
    // clang-format on
    EXPECT_EQ(form->cbUsAbdomeSubtipo->currentText(), QStringLiteral("Doppler de artérias renais (com aorta e pelve feminina)"));
    // isVisibleTo asks whether the group would be seen if the form were on screen, so it works
    // before the form is shown. The aorta panel has to be there, because the ratio needs its
    // velocity.
    EXPECT_TRUE(controle("gbAorta")->isVisibleTo(form.get()));
    // The ratio box may still be ticked from the step above, so it is cleared first to make the
    // last setting a real change. The total abdomen already reports the aorta, so no other subtype
    // is needed.
    ajustar({{"cbUsAbdomeSubtipo", "US de Abdome Total"}, {"chbCitarRelacaoVPSAARenaisVPSAorta", "0"}, {"chbCitarRelacaoVPSAARenaisVPSAorta", "1"}});
    EXPECT_EQ(form->cbUsAbdomeSubtipo->currentText(), QStringLiteral("US de Abdome Total"));

    // The bladder volumes from three diameters, in millimetres; a thousand and more without a point.
    form->btnReiniciar->click();
    // 80 mm are 8 cm: 8 x 8 x 8 = 512, times pi/6 = 268.08. The volume follows the three diameters
    // without any further action.
    ajustar({{"nudResiduoMedida1", "80"}, {"nudResiduoMedida2", "80"}, {"nudResiduoMedida3", "80"}});
    // The field holds whole cm³, so 268.08 becomes 268.
    EXPECT_EQ(controle<TCampoNumerico>("nudVolResiduo")->Text(), QStringLiteral("268"));
    // 15 x 12 x 11 = 1980, times pi/6 = 1036.7. The new diameters replace the earlier volume
    // rather than being ignored once one exists.
    ajustar({{"nudResiduoMedida1", "150"}, {"nudResiduoMedida2", "120"}, {"nudResiduoMedida3", "110"}});
    // Rounded to 1037 and not cut to 1036. A thousands point here would turn the text into
    // "1.037", which could be read as a little over one.
    EXPECT_EQ(controle<TCampoNumerico>("nudVolResiduo")->Text(), QStringLiteral("1037"));
    // A click into the pre-void volume changes nothing; a number typed into it empties its
    // diameters, and the volume keeps it.
    // clang-format off
    ajustar({{"cbUsAbdomeSubtipo", "US de Abdome Total e Pelve Masculina"}, {"chbNaoIncluirVolumePreMiccional", "0"},
             {"nudVolPreMiccionalMedida1", "90"}, {"nudVolPreMiccionalMedida2", "85"}, {"nudVolPreMiccionalMedida3", "85"}});
    // clang-format on
    EXPECT_EQ(controle<TCampoNumerico>("nudVolPreMiccional")->Text(), QStringLiteral("340"));
    // Kept in a variable because the remaining steps act on the same field. Its text before them
    // is 340: 9 x 8.5 x 8.5 = 650.25, times pi/6 = 340.47.
    auto *preMiccional = controle<TCampoNumerico>("nudVolPreMiccional");
    // The mouse and focus steps below need a form that is on screen; the earlier checks only set
    // values and read them back.
    form->show();
    // The numeric field wraps a line edit, and the click goes to that inner widget, which is where
    // a user's click would land.
    QTest::mouseClick(preMiccional->findChild<QLineEdit *>(), Qt::LeftButton);
    // Merely entering the volume must not count as typing, or a stray click would wipe measures
    // already taken.
    EXPECT_EQ(controle<TCampoNumerico>("nudVolPreMiccionalMedida1")->Text(), QStringLiteral("90"));
    // The computed volume must survive the click as well, not only the diameters.
    EXPECT_EQ(preMiccional->Text(), QStringLiteral("340"));
    // A widget gets the keyboard focus only in the active window, so this comes before setFocus.
    QApplication::setActiveWindow(form.get());
    // Puts the cursor in the volume, as if the physician had come to correct it by hand.
    preMiccional->setFocus();
    // Selecting the whole text makes the typed digits replace 340. Without it they would be added
    // to the number already there.
    preMiccional->selectAll();
    // Sent key by key, so the field goes through 4 and 40 before it reaches 400, and the emptying
    // of the diameters happens while typing is still going on.
    QTest::keyClicks(preMiccional, QStringLiteral("400"));
    // A volume typed by hand no longer comes from the diameters, so they are emptied. Left at 90 x
    // 85 x 85 they would contradict it.
    EXPECT_EQ(controle<TCampoNumerico>("nudVolPreMiccionalMedida1")->Text(), QString());
    // Emptying the diameters must not recalculate the volume, which would wipe the number being
    // typed.
    EXPECT_EQ(preMiccional->Text(), QStringLiteral("400"));
    // Clicks again now that the diameters are empty, the one state in which a recalculation on
    // entry would have nothing to work with.
    QTest::mouseClick(preMiccional->findChild<QLineEdit *>(), Qt::LeftButton);
    // The typed volume stands on its own and does not fall back to zero or to the earlier 340.
    EXPECT_EQ(preMiccional->Text(), QStringLiteral("400"));

    // The protrusion grade follows the field, in millimetres.
    struct Grau {
        // As typed into the protrusion field, in the form's unit, which is millimetres in this
        // test.
        const char *mm;
        // The caption the check box should show, which doubles as the display of the grade.
        const char *grau;
    };
    // The values sit on both sides of the two limits: below 5 mm is grade I, 5 to 10 is grade II
    // with both ends included, and above 10 is grade III. The failure message adds the value,
    // since one check serves all four.
    for (const Grau &g : {Grau{"4", "grau I"}, Grau{"5", "grau II"}, Grau{"10", "grau II"}, Grau{"11", "grau III"}}) {
        // Only the protrusion is typed. The box that cites it is not ticked, so the grade follows
        // the number alone.
        ajustar({{"nudProtrusaoProstaticaIV", g.mm}});
        // The grade is read from the caption and not from the tick: the tick only decides whether
        // the report mentions it.
        EXPECT_EQ(controle<QCheckBox>("chbCitarGrauPPI")->text(), QLatin1String(g.grau)) << g.mm;
    }
    // The last grade was III, so the reset has something to undo.
    form->btnReiniciar->click();
    // The caption has to go back along with the field. If only the number were reset, the box
    // would still offer the grade of the previous patient.
    EXPECT_EQ(controle<QCheckBox>("chbCitarGrauPPI")->text(), QStringLiteral("grau I"));
}

// The bladder volume and the protrusion grade are worked out inside the form while it is being
// filled, apart from the report text, so their unit handling is checked here separately.
TEST_F(KitRinsBexigaProstataTeste, ResiduoEmCentimetros)
{
    // As in the other centimetre test, the unit is stored first and the form created after it.
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    criarFormulario();
    // 8 cm on each side is the same bladder as the 80 mm of the test above.
    ajustar({{"nudResiduoMedida1", "8"}, {"nudResiduoMedida2", "8"}, {"nudResiduoMedida3", "8"}});
    // The volume stays in cm³ whatever the unit of the diameters: 512 times pi/6 gives 268 again.
    // Converting 8 as if it were millimetres would leave less than 1 cm³.
    EXPECT_EQ(controle<TCampoNumerico>("nudVolResiduo")->Text(), QStringLiteral("268"));
    // These are 5 and 10 mm, the two ends of grade II. Decimals are typed with a comma, as the
    // form writes them.
    for (const char *grau : {"0,5", "1"}) {
        // Typed straight after each other without a reset, so the second value also replaces the
        // first.
        ajustar({{"nudProtrusaoProstaticaIV", grau}});
        // If the limits of 5 and 10 were compared with the centimetre number directly, 0,5 and 1
        // would both give grade I.
        EXPECT_EQ(controle<QCheckBox>("chbCitarGrauPPI")->text(), QStringLiteral("grau II")) << grau;
    }
    // 1,1 cm is 11 mm, the first step past the upper end of grade II.
    ajustar({{"nudProtrusaoProstaticaIV", "1,1"}});
    // One tenth of a centimetre is enough to change the grade, so the decimal must not be rounded
    // away before the comparison.
    EXPECT_EQ(controle<QCheckBox>("chbCitarGrauPPI")->text(), QStringLiteral("grau III"));
}

// A fixture of its own for the one test that compares the raw report. Turning the tags on in the
// shared fixture would change the text that all the other tests compare.
class KitAparelhoUrinarioComTagsTeste : public KitRinsBexigaProstataTeste
{
protected:
    // With tags on, the expected report carries hidden words such as #cisto_renal at its end,
    // between \v and \v0, the RTF codes that start and end hidden text.
    bool comTags() const override { return true; }
};

// One urinary-tract report typed out whole, tags included.
TEST_F(KitAparelhoUrinarioComTagsTeste, LaudoLiteralDoAparelhoUrinarioEProstata)
{
    // clang-format off
    ajustar({{"cbUsAbdomeSubtipo", "US de Aparelho Urinário e Pelve Masculina"}, {"chbRinsCisto1", "1"}, {"nudRinsCisto1", "15"},
             {"cbRinsCisto1a", "pólo superior"}, {"cbRinsCisto1b", "rim direito"}, {"chbRinsCalculo1", "1"}, {"nudRinsCalculo1", "6"},
             {"cbRinsCalculo1a", "inferior"}, {"cbRinsCalculo1b", "rim esquerdo"}, {"cbHidronefroseEsq", "discreta"},
             {"chbAbdomeIncluirMedidasRins", "1"}, {"nudComprimentoRimDireito", "112"}, {"nudComprimentoRimEsquerdo", "108"},
             {"rbBexigaTrabeculada", "1"}, {"nudProstata1", "52"}, {"nudProstata2", "45"}, {"nudProstata3", "41"},
             {"chbCitarProtrusaoProstaticaIntravesical", "1"}, {"nudProtrusaoProstaticaIV", "8"}, {"chbCitarGrauPPI", "1"},
             {"nudResiduoMedida1", "60"}, {"nudResiduoMedida2", "50"}, {"nudResiduoMedida3", "40"}});
    // clang-format on
    EXPECT_EQ(
        gerar(),
        QStringLiteral(
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
            "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
            "\\pard\\f1\\fs24 \\qc\\par \\cf1 Ultrassonografia do Aparelho Urinário e Próstata\\cf0\\par\\pard"
            "\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
            "\\par\\par Rins tópicos com dimensões normais, contornos regulares e ecotextura habitual. Cisto de conteúdo anecogênico, com "
            "paredes finas e contornos regulares, medindo 1,5 cm, visível no pólo superior do rim direito. Cálculo de 0,6 cm no grupamento "
            "calicinal inferior do rim esquerdo. Presença de discreta dilatação pielocalicinal à esquerda.\\par Dimensões renais: \\par - "
            "rim direito: 11,2 cm.\\par - rim esquerdo: 10,8 cm."
            "\\par\\par Bexiga com boa repleção, de conteúdo anecogênico, apresentando paredes difusamente espessadas e trabeculadas. Meatos "
            "ureterais livres."
            "\\par\\par Próstata de contornos regulares, com ecotextura habitual."
            "\\par\\par Protrusão prostática intravesical: 0,8 cm (grau II)."
            "\\par\\par Medidas: 5,2 x 4,5 x 4,1 cm. Volume estimado em 50,2 cm³ (normal até 25,0 cm³)."
            "\\par\\par Vesículas seminais com dimensões normais. Ângulos vesicosseminais simétricos."
            "\\par\\par Resíduo vesical pós-miccional pequeno (63 cm³)."
            "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 "
            "\\par\\par Cisto renal à direita."
            "\\par\\par Nefrolitíase à esquerda."
            "\\par\\par Dilatação do sistema coletor renal à esquerda."
            "\\par\\par Bexiga com trabeculações."
            "\\par\\par Aumento prostático."
            "\\par\\par Restante do exame sem particularidades. "
            "\\cf0\\v #cisto_renal #litiase_renal #hidronefrose #bexiga_de_esforco #aumento_prostatico\\v0 \\cf0\\par\\par }"));
    // No question may come up, because the prostate is measured: 5.2 x 4.5 x 4.1 = 95.94, times
    // pi/6 = 50.2, over 25 and therefore enlarged. The residue is 6 x 5 x 4 = 120, times pi/6 =
    // 62.8, shown as 63 and small. The report expected above has one hidden tag for each of the
    // five findings and none for the closing sentence. A dialog here would mean that a filled
    // field was taken for a forgotten one.
    EXPECT_TRUE(dialogos->textos().isEmpty());
}
