// The breast report through the exam test kit, with its literal reports typed out whole: a normal
// female exam, a normal male exam, one nodule placed by the clock, several nodules on both sides
// with their plural description, cysts of both contents and the microcyst cluster, implants with
// the comparison before the conclusion, and a cyst with the comparison after it.

#include "KitDeExame.h"
#include "Mamas/ConfigMamas_Secao.h"
#include "Mamas/Form_Mamas.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QPlainTextEdit>

namespace {

const QString kCabecalho = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1");

} // namespace

// The empty body is enough, because the kit brings the form, the recorded dialogs and
// verificarLaudos(), and this class only binds them to TFormMamas and names the suite. The tests
// here spell out each expected report instead of building it from shared constants, so a wrong
// constant cannot make a wrong report pass.
class LaudoMamasTeste : public KitDeExame<TFormMamas>
{
};

// With no adjustments the report shows the form's own defaults, and the other reports are read as
// differences from it. The findings run in a fixed order: shape, skin, tissue pattern, absence of
// lesions, axillae. The single conclusion sentence is the last line here and so keeps a blank
// after its full stop, before the colour resets. That blank is part of the expected text, and an
// editor that trims it breaks the comparison.
TEST_F(LaudoMamasTeste, LaudoLiteralFemininoNormal)
{
    // clang-format off
    verificarLaudos({{"mamas normais",
                      {},
                      QStringLiteral(
                          "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 "
                          "Calibri;}{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
                          "\\pard\\f1\\fs24 \\qc\\cf1  Ultrassonografia de Mamas\\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
                          "\\par Mamas de morfologia normal e contornos regulares.\\par Pele e tecido adiposo subcutâneo de aspecto ecográfico "
                          "preservado.\\par Observa-se distribuição habitual do estroma fibroglandular e do tecido adiposo.\\par Não se observam "
                          "imagens nodulares sólidas ou císticas.\\par Ausência de linfonodomegalias axilares."
                          "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 \\par Exame sem anormalidades detectáveis pelo método. \\cf0\\cf0\\par\\par }")}});
    // clang-format on
}

// Choosing absent gynecomastia already makes the exam a male one, so the confirmation is asked and
// ID_SIM is queued as its answer. Against the female default the tissue pattern sentence
// disappears and a retroareolar sentence comes in between the absence of lesions and the axillae.
// The conclusion stays the normal one, because an absence that was looked for is not a finding.
TEST_F(LaudoMamasTeste, LaudoLiteralMasculinoNormal)
{
    // clang-format off
    verificarLaudos({{"mama masculina sem ginecomastia, confirmada",
                      {{"rbGinecomastiaAusente", "1"}},
                      QStringLiteral(
                          "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 "
                          "Calibri;}{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
                          "\\pard\\f1\\fs24 \\qc\\cf1  Ultrassonografia de Mamas\\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
                          "\\par Mamas de morfologia normal e contornos regulares.\\par Pele e tecido adiposo subcutâneo de aspecto ecográfico "
                          "preservado.\\par Não se observam imagens nodulares sólidas ou císticas.\\par As regiões retroareolares apresentam "
                          "aspecto normal, não sendo detectado tecido fibroglandular.\\par Ausência de linfonodomegalias axilares."
                          "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 \\par Exame sem anormalidades detectáveis pelo método. \\cf0\\cf0\\par\\par }"),
                      {ID_SIM},
                      {"Ao ativar a seção GINECOMASTIA o exame será considerado como MAMA MASCULINA e as seções PADRÃO DE SUBSTITUIÇÃO e "
                       "IMPLANTES serão ignoradas.\r\n\r\nVocê confirma que o paciente é do sexo MASCULINO?"}}});
    // clang-format on
    ASSERT_EQ(dialogos->perguntas().size(), 1);
    // The case above lists only the text of the question, so its title is checked apart. The size
    // is asserted first because first() must not be called on an empty list, and it also shows
    // that one report asks the question just once.
    EXPECT_EQ(dialogos->perguntas().first().titulo, QStringLiteral("Confirmação"));
}

// The fields hold millimetres and the report prints centimetres with a decimal comma: 12, 8 and 6
// become 1,2 x 0,8 x 0,6 cm, and the distances 30 and 10 become 3,0 and 1,0 cm. Ten o'clock is on
// the outer side of the right breast, hence superolateral. A described nodule removes the sentence
// on absent lesions, and the conclusion speaks of the rest of the exam. The category line that
// follows takes away the blank that this sentence has when it comes last.
TEST_F(LaudoMamasTeste, LaudoLiteralUmNoduloPeloRelogio)
{
    // clang-format off
    verificarLaudos({{"nódulo às 10 horas da mama direita",
                      {{"chbMamasDescreverNodulo1", "1"}, {"cbMamasNod1Local", "às 10 horas da mama"}, {"cbMamasNod1Lado", "direita"},
                       {"nudMamasNod1a", "12"}, {"nudMamasNod1b", "8"}, {"nudMamasNod1c", "6"}, {"chbMamasNod1Orientacao", "1"},
                       {"chbDescreverDistMamiloEPeleNod1", "1"}, {"nudDistMamiloNod1", "30"}, {"nudDistpeleNod1", "10"},
                       {"cbUSMamasBIRADS", "4"}},
                      QStringLiteral(
                          "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 "
                          "Calibri;}{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
                          "\\pard\\f1\\fs24 \\qc\\cf1  Ultrassonografia de Mamas\\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
                          "\\par Mamas de morfologia normal e contornos regulares.\\par Pele e tecido adiposo subcutâneo de aspecto ecográfico "
                          "preservado.\\par Observa-se distribuição habitual do estroma fibroglandular e do tecido adiposo.\\par Presença de um "
                          "nódulo hipoecogênico oval, circunscrito, com orientação paralela à pele, localizado no quadrante superolateral da mama "
                          "direita às 10 horas, medindo 1,2 x 0,8 x 0,6 cm. Encontra-se a 3,0 cm do mamilo e a 1,0 cm da pele.\\par Ausência de "
                          "linfonodomegalias axilares.\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 \\par Nódulo na mama direita.\\par Restante do "
                          "exame sem anormalidades detectáveis pelo método.\\par Classificação ACR BI-RADS ®: 4\\cf0\\cf0\\par\\par }")}});
    // clang-format on
}

// Equal descriptions are written once, in the plural, and each item then gives only its place and
// measures. As both breasts are involved, the items are grouped under a bold heading for each side
// and do not repeat the side. The same half of the clock changes meaning with the side: 4 o'clock
// on the right is inferomedial, while 2 o'clock on the left is superolateral. Nodule 3 keeps its
// default measures, which print as 1,0 x 1,0 x 1,0 cm, and nodules 1 and 2 keep the default right
// side.
TEST_F(LaudoMamasTeste, LaudoLiteralVariosNodulosNasDuasMamas)
{
    // clang-format off
    verificarLaudos({{"três nódulos de mesma descrição, dois à direita e um à esquerda",
                      {{"chbMamasDescreverNodulo1", "1"}, {"cbMamasNod1Local", "às 10 horas da mama"}, {"nudMamasNod1a", "12"},
                       {"nudMamasNod1b", "8"}, {"nudMamasNod1c", "6"},
                       {"chbMamasDescreverNodulo2", "1"}, {"cbMamasNod2Local", "às 4 horas da mama"}, {"nudMamasNod2a", "5"},
                       {"nudMamasNod2b", "4"}, {"nudMamasNod2c", "4"},
                       {"chbMamasDescreverNodulo3", "1"}, {"cbMamasNod3Local", "às 2 horas da mama"}, {"cbMamasNod3Lado", "esquerda"}},
                      QStringLiteral(
                          "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 "
                          "Calibri;}{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
                          "\\pard\\f1\\fs24 \\qc\\cf1  Ultrassonografia de Mamas\\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
                          "\\par Mamas de morfologia normal e contornos regulares.\\par Pele e tecido adiposo subcutâneo de aspecto ecográfico "
                          "preservado.\\par Observa-se distribuição habitual do estroma fibroglandular e do tecido adiposo.\\par Presença de três "
                          "nódulos sólidos hipoecogênicos ovais, circunscritos, nas seguintes topografias:\\par \\b Mama direita:\\b0"
                          "\\par - no quadrante superolateral às 10 horas, medindo 1,2 x 0,8 x 0,6 cm.\\par - no quadrante inferomedial às 4 horas, "
                          "medindo 0,5 x 0,4 x 0,4 cm.\\par \\b Mama esquerda:\\b0\\par - no quadrante superolateral às 2 horas, medindo 1,0 x 1,0 x "
                          "1,0 cm.\\par Ausência de linfonodomegalias axilares.\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 \\par Nódulos bilaterais."
                          "\\par Restante do exame sem anormalidades detectáveis pelo método. \\cf0\\cf0\\par\\par }")}});
    // clang-format on
}

// Cysts are split by content first and by place second. Cyst 1 is the thick one and has its own
// sentence, with the measure before the place. Cysts 2, 3 and 4 are simple: 2 and 3 share a place
// on the left, so their 4 and 5 mm join as (0,4 cm e 0,5 cm), and cyst 4 adds the right side with
// 0,6 cm. Mixed contents leave the word "simples" out of the conclusion. The cluster has a
// sentence and a conclusion line of its own, and the absence of solid nodules is still stated.
TEST_F(LaudoMamasTeste, LaudoLiteralCistos)
{
    // clang-format off
    verificarLaudos({{"um cisto espesso, três simples em dois locais e microcistos",
                      {{"chbMamasCisto1", "1"}, {"cbCistoMamas1Ecogenicidade", "hipoecogênico"}, {"cbMamasCisto1Local", "às 3 horas da mama"},
                       {"nudMamasCisto1Medida", "8"},
                       {"chbMamasCisto2", "1"}, {"cbMamasCisto2Lado", "esquerda"}, {"cbMamasCisto2Local", "às 2 horas da mama"},
                       {"chbMamasCisto3", "1"}, {"cbMamasCisto3Lado", "esquerda"}, {"cbMamasCisto3Local", "às 2 horas da mama"},
                       {"nudMamasCisto3Medida", "5"},
                       {"chbMamasCisto4", "1"}, {"cbMamasCisto4Local", "às 3 horas da mama"}, {"nudMamasCisto4Medida", "6"},
                       {"chbMamasAglomeradoCistos", "1"}, {"cbMamasAglomeradoCistosLocal", "às 6 horas da mama"},
                       {"cbMamasAglomeradoCistosLado", "esquerda"}, {"nudMamasAglomeradoCistos1", "12"}},
                      QStringLiteral(
                          "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 "
                          "Calibri;}{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
                          "\\pard\\f1\\fs24 \\qc\\cf1  Ultrassonografia de Mamas\\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
                          "\\par Mamas de morfologia normal e contornos regulares.\\par Pele e tecido adiposo subcutâneo de aspecto ecográfico "
                          "preservado.\\par Observa-se distribuição habitual do estroma fibroglandular e do tecido adiposo.\\par Presença de um "
                          "cisto de contornos regulares e conteúdo hipoecogênico (líquido espesso), medindo 0,8 cm, localizado na junção dos "
                          "quadrantes mediais da mama direita às 3 horas.\\par Há também três cistos de contornos regulares e conteúdo anecogênico "
                          "localizados no quadrante superolateral da mama esquerda às 2 horas (0,4 cm e 0,5 cm) e na junção dos quadrantes mediais "
                          "da mama direita às 3 horas (0,6 cm).\\par Presença de agrupamento de microcistos localizado na junção dos quadrantes "
                          "inferiores da mama esquerda às 6 horas, medindo ao todo 1,2 cm.\\par Ausência de imagens nodulares sólidas detectáveis."
                          "\\par Ausência de linfonodomegalias axilares.\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 \\par Cistos bilaterais.\\par "
                          "Conglomerado de cistos na mama esquerda.\\par Restante do exame sem anormalidades detectáveis pelo método. "
                          "\\cf0\\cf0\\par\\par }")}});
    // clang-format on
}

// Implant changes are not lesions, so the sentence on absent nodules and cysts stays. The findings
// join the folds and the rupture in one sentence, each with its own side: the folds keep the
// default right side, the rupture is set to both. The conclusion gives each a line of its own, in
// the same order. The comparison closes the findings, set off by an extra paragraph break, and the
// category ends the report. The placement setting is not touched here, so this case depends on the
// value the kit starts with.
TEST_F(LaudoMamasTeste, LaudoLiteralImplantesComAComparacaoAntesDaConclusao)
{
    // clang-format off
    verificarLaudos({{"dobras e rotura intracapsular de implantes retromusculares, sem modificações desde o exame anterior",
                      {{"chbMamasImplantesDobras", "1"}, {"chbMamasImplantesRoturaIntracapsular", "1"},
                       {"cbMamasProteseRoturaIntracapsularLado", "bilateralmente"}, {"chbCitarTipodeImplante", "1"},
                       {"cbCitarTipoDeImplante", "retromuscular"}, {"rbInalterado3", "1"}, {"chbCitarDataExameAnterior3", "1"},
                       {"dtpExameAnterior3", "10/06/2026"}, {"cbUSMamasBIRADS", "2"}},
                      QStringLiteral(
                          "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 "
                          "Calibri;}{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
                          "\\pard\\f1\\fs24 \\qc\\cf1  Ultrassonografia de Mamas\\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
                          "\\par Mamas de morfologia normal e contornos regulares.\\par Pele e tecido adiposo subcutâneo de aspecto ecográfico "
                          "preservado.\\par Observa-se distribuição habitual do estroma fibroglandular e do tecido adiposo.\\par Não se observam "
                          "imagens nodulares sólidas ou císticas.\\par Presença de implantes mamários em topografia retromuscular, notando-se à "
                          "direita linhas ecogênicas duplas, isoladas e radiais, compatíveis com dobras do elastômero, e bilateralmente áreas "
                          "lineares ecogênicas múltiplas dispostas em \"degraus de escada\" e finos debris internos.\\par Ausência de "
                          "linfonodomegalias axilares.\\par \\par \\b Comparação com Exames Anteriores:\\b0 \\par Ausência de modificações "
                          "significativas em relação ao exame anterior de 10/06/2026.\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 \\par Dobras no "
                          "elastômero do implante à direita.\\par Os achados descritos podem corresponder a rotura intracapsular de implante "
                          "bilateralmente.\\par Restante do exame sem anormalidades detectáveis pelo método.\\par Classificação ACR BI-RADS ®: 2"
                          "\\cf0\\cf0\\par\\par }")}});
    // clang-format on
}

// With the comparison after the conclusion, its heading follows the category line after a single
// paragraph break, and the method limitation still comes last. The description of the changes is
// typed into its own text box by the function given as last argument. Its braces must arrive as
// \'7b and \'7d, since a raw brace would open or close an RTF group and unbalance the document.
// The cyst keeps the default place and size, which also shows the singular "à 1 hora" beside the
// "às" of the other hours.
TEST_F(LaudoMamasTeste, LaudoLiteralCistoComAComparacaoDepoisDaConclusao)
{
    // The setting is text, not a bool, and has to be in place before verificarLaudos() generates
    // the report, since it decides on which side of the conclusion the comparison is written.
    ComparacaoAntesDaConclusao = QStringLiteral("false");
    // clang-format off
    verificarLaudos({{"cisto simples com modificações descritas e a limitação do método",
                      {{"chbMamasCisto1", "1"}, {"rbAlterado3", "1"}, {"chbCitarDataExameAnterior3", "1"}, {"dtpExameAnterior3", "10/06/2026"},
                       {"cbUSMamasBIRADS", "3"}, {"chbMamasRessaltarLimitacoesDoMetodo", "1"}},
                      QStringLiteral(
                          "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 "
                          "Calibri;}{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
                          "\\pard\\f1\\fs24 \\qc\\cf1  Ultrassonografia de Mamas\\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
                          "\\par Mamas de morfologia normal e contornos regulares.\\par Pele e tecido adiposo subcutâneo de aspecto ecográfico "
                          "preservado.\\par Observa-se distribuição habitual do estroma fibroglandular e do tecido adiposo.\\par Presença de um "
                          "cisto de contornos regulares e conteúdo anecogênico, medindo 0,4 cm, localizado no quadrante superomedial da mama "
                          "direita à 1 hora.\\par Ausência de imagens nodulares sólidas detectáveis.\\par Ausência de linfonodomegalias axilares."
                          "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 \\par Cisto simples na mama direita.\\par Restante do exame sem "
                          "anormalidades detectáveis pelo método.\\par Classificação ACR BI-RADS ®: 3\\par \\b Comparação com Exames Anteriores:"
                          "\\b0 \\par A comparação com o exame anterior de 10/06/2026 demonstra cisto novo \\'7bà direita\\'7d\\par Quando "
                          "utilizada isoladamente, a ultrassonografia de mamas tem sensibilidade reduzida para alguns achados, como "
                          "microcalcificações. \\cf0\\cf0\\par\\par }")}},
                    [this] { controle<QPlainTextEdit>("edtDescricaoAlteracoes3")->setPlainText(QStringLiteral("cisto novo {à direita}")); });
    // clang-format on
}
