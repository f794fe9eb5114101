// The breast report's edge cases, as tables of whole reports built from the paragraphs of a default
// exam: the exam reason, surgery, cysts, nodules, implants, retroareolar regions, ectasias, the
// male breast, the axillae, the conclusion lines and the closing choices; the location text of
// every clock item on both sides, the plural of a shared nodule description and the spelling pass;
// the three faults the report mends (a typed location keeps its own text, the settings are never
// changed by a report, an empty measure stops the report naming its field); a stop that hands
// nothing off, and what the physician types reaching the RTF escaped.

#include "IniFile.h"
#include "KitDeExame.h"
#include "Mamas/ConfigMamas_Secao.h"
#include "Mamas/Form_Mamas.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Opens the \rtf1 group that kFim closes, so neither piece is valid RTF alone. The colours are
// numbered from 1 because the table starts with an empty entry: the title uses 1, the body 2 and
// the conclusion heading 3.
const QString kCabecalho = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1");
// Centred, in font 1, at 12 points, since \fs counts half points. The first blank after \cf1 only
// ends the control word; the second one is printed text.
const QString kTitulo = QStringLiteral("\\pard\\f1\\fs24 \\qc\\cf1  Ultrassonografia de Mamas\\cf0 \\par\\pard");
// Ends in a control word with no blank after it. What follows must therefore start with a
// backslash or with a blank that ends \cf2, as the exam reason without subtitle does.
const QString kCorpo = QStringLiteral("\\pard\\sl276\\f0\\fs24 \\qj\\cf2");
// Returns to the body colour and switches bold off after the heading, so the conclusion lines are
// plain unless a setting says otherwise. The blank at the end closes \b0 and is not printed.
const QString kConclusao = QStringLiteral("\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 ");
// Follows the last conclusion line directly. A blank expected before it belongs to that line, not
// to this constant.
const QString kFim = QStringLiteral("\\cf0\\cf0\\par\\par }");

// Each sentence constant carries its paragraph break in front, so paragraphs are joined by plain
// addition and the order of the terms is the order in the report. This one is replaced when a
// breast was operated on.
const QString kInicial = QStringLiteral("\\par Mamas de morfologia normal e contornos regulares.");
// Stays in the surgery and male cases too, which is why it is kept apart from the opening
// sentence.
const QString kPele = QStringLiteral("\\par Pele e tecido adiposo subcutâneo de aspecto ecográfico preservado.");
// Belongs to the female exam only; the expected male reports are built without it.
const QString kPadrao = QStringLiteral("\\par Observa-se distribuição habitual do estroma fibroglandular e do tecido adiposo.");
// Used when neither nodules nor cysts are described. Implants, ectasias and gynecomastia do not
// remove it.
const QString kSemLesoes = QStringLiteral("\\par Não se observam imagens nodulares sólidas ou císticas.");
// Takes the place of kSemLesoes when there are cysts but no nodule, and comes after the cyst
// sentences. With a nodule described, neither of the two appears.
const QString kSemNodulos = QStringLiteral("\\par Ausência de imagens nodulares sólidas detectáveis.");
// Closes the findings in the default exam. Choosing normal lymph nodes replaces it, and unticking
// the axillae removes it.
const QString kAxilas = QStringLiteral("\\par Ausência de linfonodomegalias axilares.");
// The whole conclusion of an exam without findings. The blank after the full stop is there only
// when no other line follows.
const QString kNormal = QStringLiteral("\\par Exame sem anormalidades detectáveis pelo método. ");
// The last line after one or more findings, with the same closing blank as kNormal.
const QString kDemais = QStringLiteral("\\par Restante do exame sem anormalidades detectáveis pelo método. ");
// The same sentence without the closing blank, for conclusions that go on with a comparison
// sentence. Using kDemais there would leave one blank too many and fail the comparison.
const QString kDemaisSeguido = QStringLiteral("\\par Restante do exame sem anormalidades detectáveis pelo método.");
// A narrow string, since the case tables take the expected dialog texts as narrow literals; the
// accents have to be decoded with fromUtf8() when it is compared directly. The \r\n pairs are part
// of the text.
const char *const kPergunta = "Ao ativar a seção GINECOMASTIA o exame será considerado como MAMA MASCULINA e as seções PADRÃO DE "
                              "SUBSTITUIÇÃO e IMPLANTES serão ignoradas.\r\n\r\nVocê confirma que o paciente é do sexo MASCULINO?";

// Puts the varying findings and conclusion into the fixed frame, so a case states just what its
// controls change. Both arguments must already be RTF, with paragraph breaks in place and typed
// text escaped, because nothing is added between the pieces.
QString laudo(const QString &corpo, const QString &conclusao)
{
    return kCabecalho + kTitulo + kCorpo + corpo + kConclusao + conclusao + kFim;
}

// The findings of a default female exam with `lesoes` in place of the no-lesion sentence.
QString comLesoes(const QString &lesoes)
{
    // The axillae come last, so findings placed between the lesions and the axillae, such as
    // implants, ectasias or retroareolar regions, have to be passed inside the argument too. An
    // exam with surgery, a male breast or other axillae cannot use this helper and lists its
    // paragraphs itself.
    return kInicial + kPele + kPadrao + lesoes + kAxilas;
}

} // namespace

// Adds to the kit a way to change settings through the settings file. Most tests set the global
// variables directly; the helper serves the one that has to change how the form reads its section.
class LaudoMamasCasosTeste : public KitDeExame<TFormMamas>
{
protected:
    // Each pair is a key of the section ConfiguracoesMamas and its value as text. Call it before
    // the controls are adjusted, because it makes the form go through its paint step again with
    // the new settings.
    void gravarNaSecao(const QList<std::pair<const char *, const char *>> &valores)
    {
        // Opens the same file that the settings code names as its own, so the form finds the
        // values where it normally looks for them.
        TIniFile ini(Configuracoes::caminhoDoArquivo(Configuracoes::Arquivo::Configuracoes));
        for (const auto &[chave, valor] : valores)
            ini.WriteString(QStringLiteral("ConfiguracoesMamas"), QLatin1String(chave), QString::fromUtf8(valor));
        // Checks that the values reached the file before the form is asked to use them. A failed
        // ASSERT leaves only this helper, not the calling test, which would go on and also report
        // differences in the text.
        ASSERT_TRUE(ini.UpdateFile());
        // The flag has to be lowered before FormPaint() is called by hand, so that this paint
        // counts as one where the settings have not been applied yet. In the other order the form
        // would keep working with the earlier values.
        aplicado = false;
        form->FormPaint();
    }
};

// Calls the static function directly, without generating a report. That lets the table cover both
// sides of the clock at little cost and shows the raw text, before the spelling pass and the
// clean-up of blanks.
TEST_F(LaudoMamasCasosTeste, LocalDaLesaoEmQuadrantesEHoras)
{
    // Narrow strings keep the rows short; they are decoded with fromUtf8() at the call.
    struct Caso {
        const char *local, *lado, *esperado;
    };
    // The two breasts mirror each other: hours 1 to 5 are medial on the right and lateral on the
    // left, and 7 to 11 the reverse. Hours 3 and 9 are the junction of the medial or lateral
    // quadrants, while 6 and 12 read the same on both sides. At 4 o'clock, for example, the left
    // breast gives ínfero-lateral. Texts with an hour end in a blank and the retroareolar one does
    // not. The hyphenated spelling is right here, because the spelling pass runs separately.
    const Caso casos[] = {
        {"à 1 hora da mama", "esquerda", "no quadrante súpero-lateral da mama esquerda à 1 hora "},
        {"à 1 hora da mama", "direita", "no quadrante súpero-medial da mama direita à 1 hora "},
        {"às 2 horas da mama", "direita", "no quadrante súpero-medial da mama direita às 2 horas "},
        {"às 3 horas da mama", "direita", "na junção dos quadrantes mediais da mama direita às 3 horas "},
        {"às 3 horas da mama", "esquerda", "na junção dos quadrantes laterais da mama esquerda às 3 horas "},
        {"às 4 horas da mama", "esquerda", "no quadrante ínfero-lateral da mama esquerda às 4 horas "},
        {"às 5 horas da mama", "direita", "no quadrante ínfero-medial da mama direita às 5 horas "},
        {"às 6 horas da mama", "direita", "na junção dos quadrantes inferiores da mama direita às 6 horas "},
        {"às 6 horas da mama", "esquerda", "na junção dos quadrantes inferiores da mama esquerda às 6 horas "},
        {"às 7 horas da mama", "esquerda", "no quadrante ínfero-medial da mama esquerda às 7 horas "},
        {"às 8 horas da mama", "direita", "no quadrante ínfero-lateral da mama direita às 8 horas "},
        {"às 9 horas da mama", "esquerda", "na junção dos quadrantes mediais da mama esquerda às 9 horas "},
        {"às 9 horas da mama", "direita", "na junção dos quadrantes laterais da mama direita às 9 horas "},
        {"às 10 horas da mama", "esquerda", "no quadrante súpero-medial da mama esquerda às 10 horas "},
        {"às 11 horas da mama", "direita", "no quadrante súpero-lateral da mama direita às 11 horas "},
        {"às 12 horas da mama", "direita", "na junção dos quadrantes superiores da mama direita às 12 horas "},
        {"às 12 horas da mama", "esquerda", "na junção dos quadrantes superiores da mama esquerda às 12 horas "},
        {"na região retroareolar da mama", "direita", "na região retroareolar da mama direita"},
        // A typed side takes the right breast's column and is written as typed.
        {"à 1 hora da mama", "Esquerda", "no quadrante súpero-medial da mama Esquerda à 1 hora "},
    };
    // The checks are EXPECT, not ASSERT, so one wrong row does not hide the rows after it.
    for (const Caso &c : casos) {
        QString texto;
        EXPECT_TRUE(TFormMamas::Cria_Descricao_para_local_de_Lesao_mamaria_com_quadrantes_e_horas(QString::fromUtf8(c.local),
                                                                                                  QString::fromUtf8(c.lado), &texto))
            << c.local;
        // The side is part of the message because the same hour appears in the table once for each
        // breast, and the location alone would not tell the rows apart.
        EXPECT_EQ(texto, QString::fromUtf8(c.esperado)) << c.local << " " << c.lado;
    }
    // A location that is no clock item has no quadrant text.
    QString texto = QStringLiteral("antes");
    // The result says whether the text was written. A caller has to look at it and supply the
    // typed location itself.
    EXPECT_FALSE(TFormMamas::Cria_Descricao_para_local_de_Lesao_mamaria_com_quadrantes_e_horas(QStringLiteral("próximo à cicatriz"),
                                                                                               QStringLiteral("direita"), &texto));
    // The output keeps what it held before the call. A caller that ignored the result and reused
    // one variable would print the place of the previous lesion.
    EXPECT_EQ(texto, QStringLiteral("antes"));
}

// Tests the function that turns the shared description of several nodules into the plural. It
// works on the finished singular text, so everything a description can contain passes through it.
TEST_F(LaudoMamasCasosTeste, PluralDaDescricaoComumDosNodulos)
{
    // The noun is taken off and the result starts with a blank, because the report writes its own
    // "nódulos sólidos" or "imagens nodulares sólidas" in front. Only certain words change: "oval"
    // becomes "ovais" and "irregular" becomes "irregulares", while "de contornos irregulares" is
    // already plural and must not gain a second ending. The orientation phrase stays as it is, and
    // so do "heterogêneo" and "anecogênico". Capitals in the input come out in lower case.
    const std::pair<const char *, const char *> casos[] = {
        {"nódulo hipoecogênico oval, circunscrito, ", " hipoecogênicos ovais, circunscritos, "},
        {"imagem nodular hipoecogênica de contornos regulares, ", " hipoecogênicas de contornos regulares, "},
        {"nódulo isoecogênico redondo, microlobulado, com orientação espacial paralela à pele, ",
         " isoecogênicos redondos, microlobulados, com orientação espacial paralela à pele, "},
        {"nódulo hiperecogênico irregular, espiculado, ", " hiperecogênicos irregulares, espiculados, "},
        {"nódulo heterogêneo irregular, angulado, ", " heterogêneo irregulares, angulados, "},
        {"nódulo hipoecogênico de contornos irregulares, ", " hipoecogênicos de contornos irregulares, "},
        {"nódulo sólido misto com halo, indistinto, ", " sólidos mistos com halos, indistintos, "},
        {"Nódulo HIPOECOGÊNICO Oval, ", " hipoecogênicos ovais, "},
        {"nódulo anecogênico, ", " anecogênico, "},
    };
    // The comparison is on the whole text, blanks and commas included, since the report joins this
    // piece to others without trimming it first.
    for (const auto &[singular, plural] : casos)
        EXPECT_EQ(TFormMamas::Plural_da_Descricao_de_Nodulos(QString::fromUtf8(singular)), QString::fromUtf8(plural)) << singular;
}

// The quadrant names are built with a hyphen and joined into one word at the end, by a pass over
// the whole text. These checks hold that pass to its four spellings and to its setting.
TEST_F(LaudoMamasCasosTeste, GrafiaDosQuadrantes)
{
    // The last word starts with a capital and stays hyphenated below, which shows that the
    // replacement respects upper and lower case.
    QString texto = QStringLiteral("no quadrante súpero-lateral da mama direita; súpero-medial, ínfero-lateral, ínfero-medial; Súpero-lateral");
    // The text is changed in place, so the variable passed in is also the result.
    TFormMamas::Refinar_Laudo_Mamas(texto);
    EXPECT_EQ(texto, QStringLiteral("no quadrante superolateral da mama direita; superomedial, inferolateral, inferomedial; Súpero-lateral"));
    // With the setting off, the pass leaves the hyphens alone. The first check above relies on the
    // value the kit starts with.
    MamasUsarSuperoLateral = QStringLiteral("false");
    QString hifenizado = QStringLiteral("no quadrante súpero-lateral da mama direita");
    TFormMamas::Refinar_Laudo_Mamas(hifenizado);
    // Compares with the same literal the variable was given, so any change at all made by the pass
    // fails here.
    EXPECT_EQ(hifenizado, QStringLiteral("no quadrante súpero-lateral da mama direita"));
}

// Covers what comes before the skin sentence: the exam reason and the state of the operated
// breasts. Each row starts from the default form again; the controls of one row do not show in the
// report of the next.
TEST_F(LaudoMamasCasosTeste, MotivoDoExameECirurgias)
{
    // Holds everything after the opening sentence and leaves kInicial out, because the surgery
    // rows put other text there. The right breast is the default side of a mastectomy. With one
    // breast removed, the other is described as normal or scarred. A scar on one side alone also
    // brings the line "A avaliação das mamas demonstra:", which the combined and the bilateral
    // rows lack. In the conclusion the mastectomy line names no side, while the quadrantectomy
    // line does.
    const QString corpo = kPele + kPadrao + kSemLesoes + kAxilas;
    // clang-format off
    verificarLaudos({
        {"motivos com subtítulo, sem separador entre eles",
         {{"chbMamasDescreverMotivoDoExame", "1"}, {"chbMamasMastalgia", "1"}, {"chbMamasHistFamiliarPositiva", "1"}},
         laudo(QStringLiteral("\\par \\b Motivo do Exame:\\b0\\par  Rotina.\\par  Mastalgia.\\par  História familiar positiva.\\par ") + kInicial
                   + corpo,
               kNormal)},
        {"motivo desmarcado: as caixas marcadas não contam",
         {{"chbMamasDescreverMotivoDoExame", "1"}, {"chbMamasMastalgia", "1"}, {"chbMamasDescreverMotivoDoExame", "0"}},
         laudo(kInicial + corpo, kNormal)},
        {"mastectomia direita",
         {{"chbMamasMastectomia", "1"}},
         laudo(QStringLiteral("\\par Mama direita ausente (status pós cirúrgico).\\par Mama esquerda de morfologia normal e contornos regulares.") + corpo,
               QStringLiteral("\\par Controle pós mastectomia.") + kDemais)},
        {"mastectomia direita e quadrantectomia esquerda",
         {{"cbMamasQuadrantectomiaLado", "esquerda"}, {"chbMamasMastectomia", "1"}, {"chbMamasQuadrantectomia", "1"}},
         laudo(QStringLiteral("\\par Mama direita ausente (status pós cirúrgico).\\par Mama esquerda apresentando distorções arquiteturais de "
                              "natureza cicatricial.")
                   + corpo,
               QStringLiteral("\\par Controle pós mastectomia.\\par Alterações cicatriciais pós cirúrgicas à esquerda.") + kDemais)},
        {"quadrantectomia esquerda",
         {{"chbMamasQuadrantectomia", "1"}, {"cbMamasQuadrantectomiaLado", "esquerda"}},
         laudo(QStringLiteral("\\par Mama esquerda apresentando distorções arquiteturais de natureza cicatricial. Mama direita de morfologia "
                              "normal e contornos regulares.\\par A avaliação das mamas demonstra:")
                   + corpo,
               QStringLiteral("\\par Alterações cicatriciais pós cirúrgicas à esquerda.") + kDemais)},
        {"quadrantectomia bilateral",
         {{"chbMamasQuadrantectomia", "1"}, {"cbMamasQuadrantectomiaLado", "bilateral"}},
         laudo(QStringLiteral("\\par Distorções da arquitetura mamária de natureza cicatricial bilateralmente.") + corpo,
               QStringLiteral("\\par Alterações cicatriciais pós cirúrgicas bilaterais.") + kDemais)},
    });
    // clang-format on
}

// Checks how the pieces before and around the findings join when a subtitle or a sentence is
// missing, where a break too many or too few is easy to introduce.
TEST_F(LaudoMamasCasosTeste, MotivoSemSubtituloEFrasesVazias)
{
    // Without the subtitle the reason brings no paragraph break of its own and starts with a blank
    // right after the body's control words. The break that follows it and the one inside kInicial
    // add up to an empty line, and that is expected.
    MamasIncluirSubtituloMotivoDoExame = QStringLiteral("false");
    verificarLaudos({{"motivo sem subtítulo: segue o texto anterior",
                      {{"chbMamasDescreverMotivoDoExame", "1"}},
                      laudo(QStringLiteral(" Rotina.\\par ") + kInicial + kPele + kPadrao + kSemLesoes + kAxilas, kNormal)}});
    // An empty initial sentence adds nothing, an empty skin sentence still adds its separator.
    editarFrase(QStringLiteral("Frases_Mamas"), QStringLiteral("Frase__Inicial_Laudo_Mamas"), QStringLiteral("§"));
    // Saving "§" leaves no text to print. The separator left by this sentence is the lone "\par "
    // before kPadrao in the report below.
    editarFrase(QStringLiteral("Frases_Mamas"), QStringLiteral("Frase_Pele_e_Subcutaneo_Normais"), QStringLiteral("§"));
    // The introduction is set in the same group of sentences and comes before all other findings,
    // where the opening sentence would otherwise start.
    editarFrase(QStringLiteral("Frases_Mamas"), QStringLiteral("_Frase_Introdutoria_Mamas"),
                QStringLiteral("Exame realizado com transdutor linear."));
    // No control is adjusted, so every difference from the default report comes from the three
    // edited sentences. kInicial and kPele are missing from the expected text for that reason.
    verificarLaudos({{"frases vazias e introdução",
                      {},
                      laudo(QStringLiteral("\\par Exame realizado com transdutor linear.\\par ") + kPadrao + kSemLesoes + kAxilas, kNormal)}});
}

// Follows the cyst wording through its forms. A single cyst gives its measure before its place;
// several give their places first, each with its measures in brackets. Thick cysts come before
// simple ones, and the second group opens with "Há também". The many-cysts sentence stands ahead
// of the cysts described one by one.
TEST_F(LaudoMamasCasosTeste, Cistos)
{
    // The thick cyst of the first row, with the form's default place and size: 1 o'clock on the
    // right, 4 mm printed as 0,4 cm. In the second row cyst 2 has 6 mm at that same place, so the
    // two share one bracket, (0,4 cm e 0,6 cm). In the rows with many cysts on one breast, the
    // largest one does not repeat the side. When single cysts are described as well, one
    // conclusion line speaks for all of them, and a cyst on the left makes it bilateral.
    const QString cistoEspesso =
        QStringLiteral("\\par Presença de um cisto de contornos regulares e conteúdo hipoecogênico (líquido espesso), medindo "
                       "0,4 cm, localizado no quadrante superomedial da mama direita à 1 hora.");
    // clang-format off
    verificarLaudos({
        {"um espesso e um simples: o simples abre com \"Há também\"",
         {{"chbMamasCisto1", "1"}, {"cbCistoMamas1Ecogenicidade", "hipoecogênico"}, {"chbMamasCisto2", "1"}},
         laudo(comLesoes(cistoEspesso
                         + QStringLiteral("\\par Há também um cisto de contornos regulares e conteúdo anecogênico, medindo 0,4 cm, localizado "
                                          "no quadrante superomedial da mama direita à 1 hora.")
                         + kSemNodulos),
               QStringLiteral("\\par Cistos na mama direita.") + kDemais)},
        {"dois espessos e dois simples, dois locais",
         {{"chbMamasCisto1", "1"}, {"cbCistoMamas1Ecogenicidade", "hipoecogênico"}, {"chbMamasCisto2", "1"},
          {"cbCistoMamas2Ecogenicidade", "hipoecogênico"}, {"nudMamasCisto2Medida", "6"}, {"chbMamasCisto3", "1"}, {"chbMamasCisto4", "1"},
          {"cbMamasCisto4Lado", "esquerda"}, {"cbMamasCisto4Local", "na região retroareolar da mama"}},
         laudo(comLesoes(QStringLiteral("\\par Presença de dois cistos de contornos regulares e conteúdo hipoecogênico (líquido espesso) "
                                        "localizados no quadrante superomedial da mama direita à 1 hora (0,4 cm e 0,6 cm).\\par Há também dois "
                                        "cistos de contornos regulares e conteúdo anecogênico localizados no quadrante superomedial da mama "
                                        "direita à 1 hora (0,4 cm) e na região retroareolar da mama esquerda (0,4 cm).")
                         + kSemNodulos),
               QStringLiteral("\\par Cistos bilaterais.") + kDemais)},
        {"cisto 3 sozinho, conteúdo digitado: conta, mas não é descrito",
         {{"chbMamasCisto3", "1"}, {"cbCistoMamas3Ecogenicidade", "misto"}},
         laudo(comLesoes(kSemNodulos), QStringLiteral("\\par Cisto simples na mama direita.") + kDemais)},
        {"cisto espesso sozinho: a conclusão preferida sem ponto",
         {{"chbMamasCisto2", "1"}, {"cbCistoMamas2Ecogenicidade", "hipoecogênico"}, {"cbMamasCisto2Lado", "esquerda"}},
         laudo(comLesoes(QStringLiteral("\\par Presença de um cisto de contornos regulares e conteúdo hipoecogênico (líquido espesso), medindo "
                                        "0,4 cm, localizado no quadrante superolateral da mama esquerda à 1 hora.")
                         + kSemNodulos),
               QStringLiteral("\\par Cisto de conteúdo espesso na mama esquerda.") + kDemais)},
        {"múltiplos cistos bilaterais",
         {{"chbMamasMultiplosCistos", "1"}, {"cbMamasMultiplosCistosLocalDoMaior", "às 2 horas da mama"},
          {"cbMamasMultiplosCistosLadoDoMaior", "esquerda"}},
         laudo(comLesoes(QStringLiteral("\\par São identificados vários cistos anecogênicos de contornos regulares e paredes finas, bilaterais, "
                                        "medindo até 1,0 cm, o maior deles localizado no quadrante superolateral da mama esquerda às 2 horas.")
                         + kSemNodulos),
               QStringLiteral("\\par Cistos simples bilaterais.") + kDemais)},
        {"múltiplos cistos na mama direita: o maior sem o lado",
         {{"chbMamasMultiplosCistos", "1"}, {"cbMamasMultiplosCistosLado", "na mama direita"},
          {"cbMamasMultiplosCistosLocalDoMaior", "às 2 horas da mama"}},
         laudo(comLesoes(QStringLiteral("\\par São identificados vários cistos anecogênicos de contornos regulares e paredes finas na mama "
                                        "direita, medindo até 1,0 cm, o maior deles localizado no quadrante superomedial às 2 horas.")
                         + kSemNodulos),
               QStringLiteral("\\par Cistos simples na mama direita.") + kDemais)},
        {"múltiplos cistos com dois cistos descritos: só a linha dos cistos descritos",
         {{"chbMamasMultiplosCistos", "1"}, {"cbMamasMultiplosCistosLado", "na mama direita"}, {"chbMamasCisto1", "1"}, {"chbMamasCisto2", "1"},
          {"cbMamasCisto2Lado", "esquerda"}},
         laudo(comLesoes(QStringLiteral("\\par São identificados vários cistos anecogênicos de contornos regulares e paredes finas na mama "
                                        "direita, medindo até 1,0 cm, o maior deles localizado no quadrante superomedial à 1 hora.\\par "
                                        "Presença de dois cistos de contornos regulares e conteúdo anecogênico localizados no quadrante "
                                        "superomedial da mama direita à 1 hora (0,4 cm) e no quadrante superolateral da mama esquerda à 1 hora "
                                        "(0,4 cm).")
                         + kSemNodulos),
               QStringLiteral("\\par Cistos simples bilaterais.") + kDemais)},
    });
    // clang-format on
}

// Three settings change together. In the mode "quadrantes" the chosen item is used as the place,
// without an hour. With the single measure turned off, a cyst prints two: 4 and 3 mm become 0,4 x
// 0,3 cm, and the cluster's 4 and 8 mm become 0,4 x 0,8 cm. The expression "junto" puts no word
// such as "localizado" before the place.
TEST_F(LaudoMamasCasosTeste, CistosEmQuadrantesComDuasMedidasESemPalavraDeTopografia)
{
    // clang-format off
    gravarNaSecao({{"ReferirTopografiaUS_de_Mamas", "quadrantes"}, {"ReferirCistosUmaMedida", "false"},
                   {"Expressao_para_referir_topografia", "junto"}});
    // Runs after the settings are saved and taken up by the form, so the locations chosen here
    // belong to the quadrant mode. The spelling pass still applies: "ínfero-medial" is chosen and
    // "inferomedial" is expected.
    verificarLaudos({
        {"múltiplos cistos na mama esquerda: o local do maior sem \"da mama\" e sem lado",
         {{"chbMamasMultiplosCistos", "1"}, {"cbMamasMultiplosCistosLado", "na mama esquerda"},
          {"cbMamasMultiplosCistosLocalDoMaior", "no quadrante ínfero-medial da mama"}},
         laudo(comLesoes(QStringLiteral("\\par São identificados vários cistos anecogênicos de contornos regulares e paredes finas na mama "
                                        "esquerda, medindo até 1,0 cm, o maior deles no quadrante inferomedial.")
                         + kSemNodulos),
               QStringLiteral("\\par Cistos simples na mama esquerda.") + kDemais)},
        // Without a topography word three blanks meet after "microcistos"; the clean-up leaves two.
        {"cisto e microcistos com as duas medidas",
         {{"chbMamasCisto1", "1"}, {"cbMamasCisto1Local", "na região retroareolar da mama"}, {"nudMamasCisto1Medida2", "3"},
          {"chbMamasAglomeradoCistos", "1"}, {"cbMamasAglomeradoCistosLocal", "no quadrante súpero-lateral da mama"},
          {"nudMamasAglomeradoCistos2", "8"}},
         laudo(comLesoes(QStringLiteral("\\par Presença de um cisto de contornos regulares e conteúdo anecogênico, medindo 0,4 x 0,3 cm, na "
                                        "região retroareolar da mama direita.\\par Presença de agrupamento de microcistos  no quadrante "
                                        "superolateral da mama direita, medindo ao todo 0,4 x 0,8 cm.")
                         + kSemNodulos),
               QStringLiteral("\\par Cisto simples na mama direita.\\par Conglomerado de cistos na mama direita.") + kDemais)},
    });
    // clang-format on
}

// The position of a nodule on the form does not matter: nodule 2 or 6 described alone reads as "um
// nódulo". What matters is how many are described, whether their descriptions match and on which
// sides they lie.
TEST_F(LaudoMamasCasosTeste, NodulosSolidos)
{
    // All defaults: 1 o'clock on the right and 1,0 cm in each direction. The first row cuts its
    // full stop with chopped(1) and goes on with the acoustic effect. Two nodules on one side are
    // introduced with that side and get no bold headings. If their descriptions differ in any
    // part, even only the orientation, each item carries its own; if they match, the description
    // moves to the introduction in the plural. With a cyst also present, the cyst comes first in
    // both findings and conclusion, and no sentence on absence remains.
    const QString umNodulo =
        QStringLiteral("\\par Presença de um nódulo hipoecogênico oval, circunscrito, localizado no quadrante superomedial da mama "
                       "direita à 1 hora, medindo 1,0 x 1,0 x 1,0 cm.");
    // clang-format off
    verificarLaudos({
        {"um nódulo com efeito acústico e ilhota adiposa",
         {{"chbMamasDescreverNodulo2", "1"}, {"cbMamasNod2EfeitoAcustico", "1"}, {"cmbMamasNod2EfeitoAcustico", "reforço"},
          {"chbMamasNod2PossivelIlhota", "1"}},
         laudo(comLesoes(umNodulo.chopped(1) + QStringLiteral(". Determina reforço posterior do feixe acústico. Suas características "
                                                              "ultrassonográficas permitem diagnóstico diferencial com ilhota de tecido adiposo.")),
               QStringLiteral("\\par Nódulo na mama direita.") + kDemais)},
        {"um nódulo na mama esquerda com cisto de conteúdo espesso possível",
         {{"chbMamasDescreverNodulo6", "1"}, {"cbMamasNod6Lado", "esquerda"}, {"cbMamasNod6Local", "na região retroareolar da mama"},
          {"chbMamasNod6PossivelCistoDeConteudoEspesso", "1"}},
         laudo(comLesoes(QStringLiteral("\\par Presença de um nódulo hipoecogênico oval, circunscrito, localizado na região retroareolar da mama "
                                        "esquerda, medindo 1,0 x 1,0 x 1,0 cm. Suas características ultrassonográficas permitem diagnóstico "
                                        "diferencial com cisto de conteúdo espesso.")),
               QStringLiteral("\\par Nódulo na mama esquerda.") + kDemais)},
        {"dois nódulos à direita que só diferem na orientação: cada um com sua descrição",
         {{"chbMamasDescreverNodulo1", "1"}, {"chbMamasNod1Orientacao", "1"}, {"chbMamasDescreverNodulo2", "1"},
          {"cbMamasNod2Local", "às 2 horas da mama"}},
         laudo(comLesoes(QStringLiteral("\\par Presença de dois nódulos sólidos visíveis na mama direita nas seguintes topografias:\\par - no "
                                        "quadrante superomedial à 1 hora, nódulo hipoecogênico oval, circunscrito, com orientação espacial "
                                        "paralela à pele, medindo 1,0 x 1,0 x 1,0 cm.\\par - no quadrante superomedial às 2 horas, nódulo "
                                        "hipoecogênico oval, circunscrito, medindo 1,0 x 1,0 x 1,0 cm.")),
               QStringLiteral("\\par Nódulos na mama direita.") + kDemais)},
        {"dois nódulos à esquerda de contornos irregulares, com distâncias",
         {{"chbMamasDescreverNodulo3", "1"}, {"cbMamasNod3Lado", "esquerda"}, {"cbMamasNod3Contornos", "de contornos irregulares"},
          {"chbDescreverDistMamiloEPeleNod3", "1"}, {"chbMamasDescreverNodulo5", "1"}, {"cbMamasNod5Lado", "esquerda"},
          {"cbMamasNod5Local", "às 9 horas da mama"}, {"cbMamasNod5Contornos", "de contornos irregulares"}},
         laudo(comLesoes(QStringLiteral("\\par Presença de dois nódulos sólidos hipoecogênicos de contornos irregulares, visíveis na mama "
                                        "esquerda nas seguintes topografias:\\par - no quadrante superolateral à 1 hora, medindo 1,0 x 1,0 x "
                                        "1,0 cm. Encontra-se a 1,0 cm do mamilo e a 1,0 cm da pele.\\par - na junção dos quadrantes mediais "
                                        "às 9 horas, medindo 1,0 x 1,0 x 1,0 cm.")),
               QStringLiteral("\\par Nódulos na mama esquerda.") + kDemais)},
        {"múltiplos nódulos com orientação e efeito acústico",
         {{"chbMamasDescreverMultiplosNodulos", "1"}, {"nudMamasMultiplosNods1", "15"}, {"nudMamasMultiplosNods2", "8"},
          {"chbMamasMultiplosNodsOrientacao", "1"}, {"cbMamasMultiplosNodsEfeitoAcustico", "1"}},
         laudo(comLesoes(QStringLiteral("\\par Presença de múltiplos nódulos sólidos distribuídos pelo parênquima mamário, hipoecogênicos, "
                                        "ovais, circunscritos, com orientação paralela à pele, medindo até 1,5 cm à direita e até 0,8 cm à "
                                        "esquerda. Determinam atenuação posterior do feixe acústico.")),
               QStringLiteral("\\par Nódulos bilaterais.") + kDemais)},
        {"nódulo e cisto: sem a frase de ausência de nódulos",
         {{"chbMamasDescreverNodulo1", "1"}, {"chbMamasCisto1", "1"}},
         laudo(comLesoes(QStringLiteral("\\par Presença de um cisto de contornos regulares e conteúdo anecogênico, medindo 0,4 cm, localizado no "
                                        "quadrante superomedial da mama direita à 1 hora.")
                         + umNodulo),
               QStringLiteral("\\par Cisto simples na mama direita.\\par Nódulo na mama direita.") + kDemais)},
    });
    // clang-format on
}

// Changes the words used for a nodule and checks that the rest of the sentence agrees with them:
// "uma", "hipoecogênica" and "localizada" in the singular, "duas" and "hipoecogênicas" in the
// plural. The conclusion keeps saying "Nódulo" whatever the findings call it.
TEST_F(LaudoMamasCasosTeste, NodulosComoImagemNodularEComOutrasPalavras)
{
    // Set before the reports are generated and turned off again further down, because the last
    // case of this test wants the usual noun back.
    MamaReferirImagemNodular = QStringLiteral("true");
    // The opening used for one lesion. It stays in force to the end of the test, so the last case
    // also begins with "Nota-se".
    InicioPreferidoFraseMamasSingular = QStringLiteral("Nota-se");
    // The opening used for two or more lesions and for the many-nodules sentence. The two settings
    // are independent, so number agreement depends on both being set to matching forms.
    InicioPreferidoFraseMamasPlural = QStringLiteral("Notam-se");
    // clang-format off
    verificarLaudos({
        {"uma imagem nodular: feminino e \"localizada\"",
         {{"chbMamasDescreverNodulo1", "1"}, {"cbMamasNod1Ecogenicidade", "hipoecogênico com área hiperecogênica central"},
          {"cbMamasNod1Contornos", "de contornos regulares"}},
         laudo(comLesoes(QStringLiteral("\\par Nota-se uma imagem nodular hipoecogênica com área hiperecogênica central de contornos regulares, "
                                        "localizada no quadrante superomedial da mama direita à 1 hora, medindo 1,0 x 1,0 x 1,0 cm.")),
               QStringLiteral("\\par Nódulo na mama direita.") + kDemais)},
        {"duas imagens nodulares iguais na mama esquerda",
         {{"chbMamasDescreverNodulo1", "1"}, {"cbMamasNod1Lado", "esquerda"}, {"cbMamasNod1Contornos", "de contornos regulares"},
          {"chbMamasDescreverNodulo2", "1"}, {"cbMamasNod2Lado", "esquerda"}, {"cbMamasNod2Local", "às 5 horas da mama"},
          {"cbMamasNod2Contornos", "de contornos regulares"}},
         laudo(comLesoes(QStringLiteral("\\par Notam-se duas imagens nodulares sólidas hipoecogênicas de contornos regulares, visíveis na mama "
                                        "esquerda nas seguintes topografias:\\par - no quadrante superolateral à 1 hora, medindo 1,0 x 1,0 x "
                                        "1,0 cm.\\par - no quadrante inferolateral às 5 horas, medindo 1,0 x 1,0 x 1,0 cm.")),
               QStringLiteral("\\par Nódulos na mama esquerda.") + kDemais)},
        {"múltiplas imagens nodulares",
         {{"chbMamasDescreverMultiplosNodulos", "1"}},
         laudo(comLesoes(QStringLiteral("\\par Notam-se múltiplas imagens nodulares sólidas distribuídas pelo parênquima mamário, "
                                        "hipoecogênicas, ovais, circunscritos, medindo até 1,0 cm à direita e até 1,0 cm à esquerda.")),
               QStringLiteral("\\par Nódulos bilaterais.") + kDemais)},
    });
    // clang-format on
    MamaReferirImagemNodular = QStringLiteral("false");
    // This word takes the place of "localizado" before the location. It is set directly as a
    // variable here, after the reports above were generated with the default word.
    Expressao_para_referir_topografia = QStringLiteral("visível");
    verificarLaudos({{"\"visível\" com nódulo",
                      {{"chbMamasDescreverNodulo1", "1"}},
                      laudo(comLesoes(QStringLiteral("\\par Nota-se um nódulo hipoecogênico oval, circunscrito, visível no quadrante "
                                                     "superomedial da mama direita à 1 hora, medindo 1,0 x 1,0 x 1,0 cm.")),
                            QStringLiteral("\\par Nódulo na mama direita.") + kDemais)}});
}

// The unit of the fields must change only what is typed, never what is printed. The expected
// measures are those of 12, 8 and 6 mm in the default unit, so a conversion applied twice or left
// out would be off by a factor of ten.
TEST_F(LaudoMamasCasosTeste, MedidasEmCentimetrosDaoOMesmoTexto)
{
    // The unit is a general setting, not one of the breast section, so it is changed through
    // definirGerais() and not through gravarNaSecao().
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    // Lowered before the repaint below, so that the form takes up the new unit before any measure
    // is typed. Otherwise 1,2 would be entered into a field still meant for millimetres.
    aplicado = false;
    form->FormPaint();
    // The values are typed with a decimal comma, the same sign the report prints.
    verificarLaudos({{"1,2 x 0,8 x 0,6 cm digitados em centímetros",
                      {{"chbMamasDescreverNodulo1", "1"}, {"nudMamasNod1a", "1,2"}, {"nudMamasNod1b", "0,8"}, {"nudMamasNod1c", "0,6"}},
                      laudo(comLesoes(QStringLiteral("\\par Presença de um nódulo hipoecogênico oval, circunscrito, localizado no quadrante "
                                                     "superomedial da mama direita à 1 hora, medindo 1,2 x 0,8 x 0,6 cm.")),
                            QStringLiteral("\\par Nódulo na mama direita.") + kDemais)}});
}

// Covers the findings that stand between the lesions and the axillae, in this order: implants or
// ectasias, retroareolar regions, muscle planes, axillae. Each implant change names its own side,
// and the type of implant, if cited, goes into the opening words.
TEST_F(LaudoMamasCasosTeste, ImplantesRetroareolaresEctasiasEAxilas)
{
    // Switched on for the whole test, so each row also shows whether the normal retroareolar
    // sentence belongs there. A cyst in that region, a mastectomy or ductal ectasias leave it out,
    // since it would contradict them or describe a breast that is gone.
    ConfigMamasCitarRegRetroareolares = QStringLiteral("true");
    // Goes after the implants and before the muscle planes, which is why the rows add it by hand
    // at that point instead of taking it from comLesoes().
    const QString retroareolarNormal = QStringLiteral("\\par Regiões retroareolares sem alterações.");
    // The place has no hour, so the side closes the sentence. The implant rows below also show
    // that the order of the conclusion is its own: the findings name the extracapsular rupture
    // before the heterogeneous content, and the conclusion names the content first. Intact
    // implants still get a conclusion line, followed by the rest of the exam, whereas normal
    // muscle planes and lymph nodes leave the conclusion at kNormal.
    const QString cistoRetroareolar = QStringLiteral("\\par Presença de um cisto de contornos regulares e conteúdo anecogênico, medindo 0,4 cm, "
                                                     "localizado na região retroareolar da mama direita.");
    // clang-format off
    verificarLaudos({
        {"dobras à direita e rotura intracapsular bilateral, sem tipo",
         {{"chbMamasImplantesDobras", "1"}, {"chbMamasImplantesRoturaIntracapsular", "1"},
          {"cbMamasProteseRoturaIntracapsularLado", "bilateralmente"}},
         laudo(comLesoes(kSemLesoes
                         + QStringLiteral("\\par Presença de implantes mamários, notando-se à direita linhas ecogênicas duplas, isoladas e "
                                          "radiais, compatíveis com dobras do elastômero, e bilateralmente áreas lineares ecogênicas múltiplas "
                                          "dispostas em \"degraus de escada\" e finos debris internos.")
                         + retroareolarNormal),
               QStringLiteral("\\par Dobras no elastômero do implante à direita.\\par Os achados descritos podem corresponder a rotura "
                              "intracapsular de implante bilateralmente.")
                   + kDemais)},
        {"só conteúdo heterogêneo",
         {{"chbMamasImplantesConteudoHeterogeneo", "1"}, {"cbMamasImplantesConteudoHeterogeneo", "à esquerda"}},
         laudo(comLesoes(kSemLesoes + QStringLiteral("\\par Presença de implantes mamários, notando-se à esquerda conteúdo ecogênico amorfo e "
                                                     "heterogêneo.")
                         + retroareolarNormal),
               QStringLiteral("\\par Conteúdo heterogêneo em implante à esquerda.") + kDemais)},
        {"rotura extracapsular e conteúdo heterogêneo, retroglandulares",
         {{"chbMamasImplantesRoturaExtracapsular", "1"}, {"chbMamasImplantesConteudoHeterogeneo", "1"}, {"chbCitarTipodeImplante", "1"},
          {"cbCitarTipoDeImplante", "retroglandular"}},
         laudo(comLesoes(kSemLesoes
                         + QStringLiteral("\\par Presença de implantes mamários em topografia retroglandular, notando-se à direita áreas "
                                          "hiperecogênicas mal delimitadas com aspecto em \"tempestade de neve\" em meio ao parênquima, "
                                          "sugestivas de silicone extra capsular, e à direita conteúdo ecogênico amorfo e heterogêneo.")
                         + retroareolarNormal),
               QStringLiteral("\\par Conteúdo heterogêneo em implante à direita.\\par Os achados descritos podem corresponder a rotura "
                              "extracapsular de implante à direita.")
                   + kDemais)},
        {"implantes íntegros retromusculares: a conclusão preferida e o restante normal",
         {{"chbMamasImplantesNormais", "1"}, {"chbCitarTipodeImplante", "1"}, {"cbCitarTipoDeImplante", "retromuscular"}},
         laudo(comLesoes(kSemLesoes
                         + QStringLiteral("\\par Implantes bilaterais de contornos regulares e conteúdo anecogênico, em topografia retromuscular.")
                         + retroareolarNormal),
               QStringLiteral("\\par Implantes sem evidências de rotura.") + kDemais)},
        {"cisto retroareolar: sem a frase das regiões retroareolares",
         {{"chbMamasCisto1", "1"}, {"cbMamasCisto1Local", "na região retroareolar da mama"}},
         laudo(comLesoes(cistoRetroareolar + kSemNodulos), QStringLiteral("\\par Cisto simples na mama direita.") + kDemais)},
        {"mastectomia: sem a frase das regiões retroareolares",
         {{"chbMamasMastectomia", "1"}, {"cbMamasMastectomiaLado", "esquerda"}},
         laudo(QStringLiteral("\\par Mama esquerda ausente (status pós cirúrgico).\\par Mama direita de morfologia normal e contornos regulares.")
                   + kPele + kPadrao + kSemLesoes + kAxilas,
               QStringLiteral("\\par Controle pós mastectomia.") + kDemais)},
        {"ectasias anecoicas à direita",
         {{"rbMamasEctasiasDuctaisAnecoicasDIR", "1"}},
         laudo(comLesoes(kSemLesoes + QStringLiteral("\\par Presença de algumas ectasias ductais retroareolares à direita com contornos "
                                                     "regulares e conteúdo anecogênico.")),
               QStringLiteral("\\par Ectasias ductais à direita.") + kDemais)},
        {"ectasias de conteúdo espesso bilaterais",
         {{"rbMamasEctasiasDuctaisHipoecogenicasBILAT", "1"}},
         laudo(comLesoes(kSemLesoes + QStringLiteral("\\par Presença de algumas ectasias ductais retroareolares bilaterais com contornos "
                                                     "regulares, contendo material hipoecogênico amorfo (líquido espesso).")),
               QStringLiteral("\\par Ectasias ductais bilaterais.") + kDemais)},
        {"planos musculares e linfonodos habituais",
         {{"chbMamasCitarPlanosMuscularesNormais", "1"}, {"rbMamasCitarLinfonodosNormais", "1"}},
         laudo(kInicial + kPele + kPadrao + kSemLesoes + retroareolarNormal
                   + QStringLiteral("\\par Planos musculares de aspecto preservado.\\par Presença de linfonodos axilares de aspecto habitual."),
               kNormal)},
        {"axilas não citadas",
         {{"chbMamasCitarAxilas", "0"}},
         laudo(kInicial + kPele + kPadrao + kSemLesoes + retroareolarNormal, kNormal)},
    });
    // clang-format on
}

// Each choice of gynecomastia or pseudogynecomastia makes the exam male and asks for confirmation.
// The last two members of a row are the answers queued for the dialogs and the texts these must
// show, so a question that is missing or asked twice is noticed too.
TEST_F(LaudoMamasCasosTeste, MamaMasculina)
{
    // Turned on to show that a male exam leaves out the normal retroareolar sentence even when the
    // setting asks for it.
    ConfigMamasCitarRegRetroareolares = QStringLiteral("true");
    // kPadrao is absent on purpose. The first row also ticks intact implants and expects no trace
    // of them in findings or conclusion, while its ectasias are still described, ahead of the
    // gynecomastia. In the last row "Não" yields an empty report although a nodule is described,
    // so the refusal stops the whole report and not just the male part.
    const QString corpo = kInicial + kPele + kSemLesoes;
    // clang-format off
    verificarLaudos({
        {"ginecomastia à direita: sem padrão, implantes nem regiões retroareolares normais; ectasias descritas",
         {{"chbMamasImplantesNormais", "1"}, {"rbMamasEctasiasDuctaisHipoecogenicasESQ", "1"}, {"rbGinecomastiaDireita", "1"}},
         laudo(corpo
                   + QStringLiteral("\\par Presença de algumas ectasias ductais retroareolares à esquerda com contornos regulares, contendo "
                                    "material hipoecogênico amorfo (líquido espesso).\\par Nota-se acúmulo anômalo de tecido fibroglandular em "
                                    "topografia retroareolar direita.")
                   + kAxilas,
               QStringLiteral("\\par Ectasias ductais à esquerda.\\par Ginecomastia à direita.") + kDemais),
         {ID_SIM},
         {kPergunta}},
        {"ginecomastia à esquerda",
         {{"rbGinecomastiaEsquerda", "1"}},
         laudo(corpo + QStringLiteral("\\par Nota-se acúmulo anômalo de tecido fibroglandular em topografia retroareolar esquerda.") + kAxilas,
               QStringLiteral("\\par Ginecomastia à esquerda.") + kDemais),
         {ID_SIM},
         {kPergunta}},
        {"ginecomastia bilateral",
         {{"rbGinecomastiaBilateral", "1"}},
         laudo(corpo + QStringLiteral("\\par Nota-se acúmulo anômalo de tecido fibroglandular em topografia retroareolar bilateralmente.") + kAxilas,
               QStringLiteral("\\par Ginecomastia bilateral.") + kDemais),
         {ID_SIM},
         {kPergunta}},
        {"pseudoginecomastia",
         {{"rbPseudoginecomastia", "1"}},
         laudo(corpo
                   + QStringLiteral("\\par Nota-se acúmulo de tecido adiposo em topografia retroareolar bilateralmente, sem caracterização de "
                                    "tecido fibroglandular.")
                   + kAxilas,
               QStringLiteral("\\par Pseudoginecomastia (tecido adiposo retroareolar).") + kDemais),
         {ID_SIM},
         {kPergunta}},
        {"resposta \"Não\": nenhum laudo",
         {{"chbMamasDescreverNodulo1", "1"}, {"rbGinecomastiaBilateral", "1"}},
         QString(),
         {ID_NAO},
         {kPergunta}},
    });
    // clang-format on
}

// Checks what surrounds the list of findings in the conclusion. The sentence on the rest of the
// exam loses its closing blank as soon as something follows it. In the last row the order is the
// area of the complaint, the scar, the category and then the missing mammography.
TEST_F(LaudoMamasCasosTeste, ConclusaoComparacaoEObservacoes)
{
    // The comparison closes the findings here, so it is added after the axillae. The extra
    // paragraph break sets it off from them. The rows on agreement or stability expect this
    // heading alone, as their sentence goes to the conclusion, while unavailable exams put a
    // sentence under it.
    const QString titulo = QStringLiteral("\\par \\par \\b Comparação com Exames Anteriores:\\b0 ");
    // The nodule itself reads the same in both rows, since agreement with mammography and
    // stability do not alter its description.
    const QString umNodulo =
        QStringLiteral("\\par Presença de um nódulo hipoecogênico oval, circunscrito, localizado no quadrante superomedial da mama "
                       "direita à 1 hora, medindo 1,0 x 1,0 x 1,0 cm.");
    // clang-format off
    verificarLaudos({
        {"nódulo concordante com a mamografia: o título da comparação sem frase, a concordância na conclusão",
         {{"chbMamasDescreverNodulo1", "1"}, {"rbNoduloConcordaComMamografia", "1"}, {"chbCitarDataMamografiaNodulo", "1"},
          {"dtpMamografiaNodulo", "05/05/2026"}},
         laudo(comLesoes(umNodulo) + titulo,
               QStringLiteral("\\par Nódulo na mama direita.") + kDemaisSeguido
                   + QStringLiteral("\\par O nódulo referido é concordante com o exame mamográfico de 05/05/2026. "))},
        {"nódulo estável com data",
         {{"chbMamasDescreverNodulo1", "1"}, {"rbNoduloEstavel", "1"}, {"chbNoduloEstavelCitarData", "1"}, {"dtpNoduloEstavelData", "05/05/2026"}},
         laudo(comLesoes(umNodulo) + titulo,
               QStringLiteral("\\par Nódulo na mama direita.") + kDemaisSeguido
                   + QStringLiteral("\\par O nódulo referido já foi caracterizado previamente e encontra-se estável em relação ao exame "
                                    "anterior de 05/05/2026. "))},
        {"cisto concordante, sem data",
         {{"chbMamasCisto1", "1"}, {"rbCistoConcordaComMamografia", "1"}},
         laudo(comLesoes(QStringLiteral("\\par Presença de um cisto de contornos regulares e conteúdo anecogênico, medindo 0,4 cm, localizado no "
                                        "quadrante superomedial da mama direita à 1 hora.")
                         + kSemNodulos)
                   + titulo,
               QStringLiteral("\\par Cisto simples na mama direita.") + kDemaisSeguido
                   + QStringLiteral("\\par O cisto referido é concordante com o exame mamográfico . "))},
        {"exame anterior não disponível, observações e BI-RADS 0",
         {{"rbNaoDisponivel3", "1"}, {"chbMamasAusenciaDeAchadosNaAreaDaQueixa", "1"}, {"chbMamasAusenciaDeAchadosSubjacentesACicatriz", "1"},
          {"cbMamasAusenciaDeAchadosSubjacentesACicatrizLado", "esquerda"}, {"cbUSMamasBIRADS", "0"},
          {"chbMamasMamografiaNaoDisponivelParaEstudoDirigido", "1"}},
         laudo(kInicial + kPele + kPadrao + kSemLesoes + kAxilas + titulo
                   + QStringLiteral("\\par Exames anteriores não disponíveis para análise comparativa."),
               QStringLiteral("\\par Exame sem anormalidades detectáveis pelo método.\\par Não foram identificadas anormalidades na área da "
                              "queixa clínica.\\par Não foram identificadas anormalidades subjacentes à cicatriz cirúrgica na mama esquerda."
                              "\\par Classificação ACR BI-RADS ®: 0\\par Mamografia anterior não disponível para avaliação dirigida. "))},
    });
    // clang-format on
}

// Combines four settings that each wrap or reorder the conclusion, because their control words
// have to open and close in the right order around one another. A row closed too early or bold
// left on would spill into the text that follows.
TEST_F(LaudoMamasCasosTeste, ConclusaoEmTabelaNegritoEMaiusculasComAComparacaoDepois)
{
    using C = Configuracoes::Chave;
    // clang-format off
    definirGerais({{C::Conclusao_dentro_de_Tabela, QStringLiteral("true")}, {C::TextoDaConclusaoEmNegrito, QStringLiteral("true")},
                   {C::TextoDaConclusaoEmMaiusculas, QStringLiteral("true")}});
    // clang-format on
    ComparacaoAntesDaConclusao = QStringLiteral("false");
    // Driven by hand instead of through verificarLaudos(), since only the part from the table row
    // onwards is of interest. No dialog is expected, so no answer is queued.
    iniciarCaso({}, {});
    // The nodule gives the conclusion a finding, the unavailable exam gives the comparison a
    // sentence, and the category and the limitation stand on either side of it. Each boundary
    // therefore has text before and after it.
    ajustar({{"chbMamasDescreverNodulo1", "1"}, {"rbNaoDisponivel3", "1"}, {"cbUSMamasBIRADS", "3"}, {"chbMamasRessaltarLimitacoesDoMetodo", "1"}});
    const QString laudoGerado = gerar();
    // The row opens before the heading, the capitals and bold stop before the comparison, and the
    // row closes after the method limitation.
    const QString conclusao = laudoGerado.mid(laudoGerado.indexOf(QStringLiteral("\\par\\par{\\trowd")));
    // The row has two cells, with right edges at 1980 and 8482 twips. The slice starts where the
    // row opens; if no row is found, the whole report is compared and printed in the message.
    EXPECT_TRUE(conclusao.startsWith(QStringLiteral("\\par\\par{\\trowd\\trgaph70\\cellx1980\\cellx8482\\pard\\intbl "))) << conclusao.toStdString();
    // One continuous literal, so the order is checked along with the words. The capitals and \b0
    // end after the category, the comparison keeps its normal case with a bold heading of its own,
    // and \cell\row} closes the group opened by {\trowd before the usual ending.
    EXPECT_TRUE(conclusao.contains(QStringLiteral("\\cell \\par NÓDULO NA MAMA DIREITA.\\par RESTANTE DO EXAME SEM ANORMALIDADES DETECTÁVEIS "
                                                  "PELO MÉTODO.\\par CLASSIFICAÇÃO ACR BI-RADS ®: 3 \\b0 \\par \\b Comparação com Exames "
                                                  "Anteriores:\\b0 \\par Exames anteriores não disponíveis para análise comparativa.\\par Quando "
                                                  "utilizada isoladamente, a ultrassonografia de mamas tem sensibilidade reduzida para alguns "
                                                  "achados, como microcalcificações. \\cell\\row}\\pard \\cf0\\cf0\\par\\par }")))
        << conclusao.toStdString();
}

// In the mode "quadrantes+horas" a typed location is the lesion's own location with its own side;
// it never takes over the location of the lesion described before it.
TEST_F(LaudoMamasCasosTeste, LocalDigitadoEmQuadrantesEHorasNaoHerdaOLocalAnterior)
{
    // clang-format off
    verificarLaudos({
        {"dois cistos, o segundo num local digitado",
         {{"chbMamasCisto1", "1"}, {"cbMamasCisto1Local", "às 10 horas da mama"}, {"chbMamasCisto2", "1"},
          {"cbMamasCisto2Local", "no prolongamento axilar da mama"}, {"cbMamasCisto2Lado", "esquerda"}},
         laudo(comLesoes(QStringLiteral("\\par Presença de dois cistos de contornos regulares e conteúdo anecogênico localizados no quadrante "
                                        "superolateral da mama direita às 10 horas (0,4 cm) e no prolongamento axilar da mama esquerda (0,4 cm).")
                         + kSemNodulos),
               QStringLiteral("\\par Cistos simples bilaterais.") + kDemais)},
        {"cisto pelo relógio e nódulo num local digitado com chaves",
         {{"chbMamasCisto1", "1"}, {"cbMamasCisto1Local", "às 10 horas da mama"}, {"chbMamasDescreverNodulo1", "1"},
          {"cbMamasNod1Local", "junto à cicatriz {lateral}"}, {"cbMamasNod1Lado", "esquerda"}},
         laudo(comLesoes(QStringLiteral("\\par Presença de um cisto de contornos regulares e conteúdo anecogênico, medindo 0,4 cm, localizado no "
                                        "quadrante superolateral da mama direita às 10 horas.\\par Presença de um nódulo hipoecogênico oval, "
                                        "circunscrito, localizado junto à cicatriz \\'7blateral\\'7d esquerda, medindo 1,0 x 1,0 x 1,0 cm.")),
               QStringLiteral("\\par Cisto simples na mama direita.\\par Nódulo na mama esquerda.") + kDemais)},
        {"dois nódulos, o segundo num local digitado",
         {{"chbMamasDescreverNodulo1", "1"}, {"cbMamasNod1Local", "às 10 horas da mama"}, {"chbMamasDescreverNodulo2", "1"},
          {"cbMamasNod2Local", "na cicatriz"}, {"cbMamasNod2Ecogenicidade", "hipo\\eco"}},
         laudo(comLesoes(QStringLiteral("\\par Presença de dois nódulos sólidos visíveis na mama direita nas seguintes topografias:\\par - no "
                                        "quadrante superolateral às 10 horas, nódulo hipoecogênico oval, circunscrito, medindo 1,0 x 1,0 x 1,0 "
                                        "cm.\\par - na cicatriz direita, nódulo hipo\\'5ceco oval, circunscrito, medindo 1,0 x 1,0 x 1,0 cm.")),
               QStringLiteral("\\par Nódulos na mama direita.") + kDemais)},
    });
    // clang-format on
}

// The report uses the preferred conclusions without their final full stop, but the settings in
// memory keep what the physician saved, so the settings window shows and saves them unchanged.
TEST_F(LaudoMamasCasosTeste, OLaudoNaoMudaAsConfiguracoes)
{
    // Given a final full stop on purpose. The report has to put "na mama direita" after the words,
    // so it needs them without the stop, and a change made to the variable itself would show in
    // the checks at the end.
    ConclusaoPreferidaNoduloSolido = QStringLiteral("Nódulo sólido.");
    // The plural counterpart, used by the second case, where the report continues it with
    // "bilaterais".
    ConclusaoPreferidaMultiplosNodulos = QStringLiteral("Nódulos sólidos.");
    // The two cases together use all four preferred conclusions: thick cyst and single nodule in
    // the first, simple cysts and multiple nodules in the second. In each the cyst line comes
    // before the nodule line.
    verificarLaudos({
        {"um nódulo e um cisto espesso",
         {{"chbMamasDescreverNodulo1", "1"}, {"chbMamasCisto1", "1"}, {"cbCistoMamas1Ecogenicidade", "hipoecogênico"}},
         laudo(comLesoes(QStringLiteral("\\par Presença de um cisto de contornos regulares e conteúdo hipoecogênico (líquido espesso), medindo "
                                        "0,4 cm, localizado no quadrante superomedial da mama direita à 1 hora.\\par Presença de um nódulo "
                                        "hipoecogênico oval, circunscrito, localizado no quadrante superomedial da mama direita à 1 hora, "
                                        "medindo 1,0 x 1,0 x 1,0 cm.")),
               QStringLiteral("\\par Cisto de conteúdo espesso na mama direita.\\par Nódulo sólido na mama direita.") + kDemais)},
        {"múltiplos nódulos e múltiplos cistos",
         {{"chbMamasDescreverMultiplosNodulos", "1"}, {"chbMamasMultiplosCistos", "1"}},
         laudo(comLesoes(QStringLiteral("\\par São identificados vários cistos anecogênicos de contornos regulares e paredes finas, bilaterais, "
                                        "medindo até 1,0 cm, o maior deles localizado no quadrante superomedial da mama direita à 1 hora."
                                        "\\par Presença de múltiplos nódulos sólidos distribuídos pelo parênquima mamário, hipoecogênicos, "
                                        "ovais, circunscritos, medindo até 1,0 cm à direita e até 1,0 cm à esquerda.")),
               QStringLiteral("\\par Cistos simples bilaterais.\\par Nódulos sólidos bilaterais.") + kDemais)},
    });
    // Checked only after both reports, when each setting has been used at least once. The full
    // stop is what would be lost if the report trimmed the setting instead of a copy.
    EXPECT_EQ(ConclusaoPreferidaNoduloSolido, QStringLiteral("Nódulo sólido."));
    EXPECT_EQ(ConclusaoPreferidaMultiplosNodulos, QStringLiteral("Nódulos sólidos."));
    // This one and the next are not set in the test, so the expected texts are the values the kit
    // starts with. They too must still end in a full stop.
    EXPECT_EQ(ConclusaoPreferidaCistosSimples, QStringLiteral("Cistos simples."));
    EXPECT_EQ(ConclusaoPreferidaCistoEspesso, QStringLiteral("Cisto de conteúdo espesso."));
}

// An emptied measure of a described lesion stops the report with a message that names the field;
// nothing is handed off, the editor keeps the last report and the form keeps its state.
TEST_F(LaudoMamasCasosTeste, MedidaVaziaParaOLaudoNomeandoOCampo)
{
    // The first adjustment of a case must be the box that describes the lesion, because the last
    // check reads it back through ajustes.front(). The other two members are the control to empty
    // and the label that the message must show for it.
    struct Caso {
        std::vector<Ajuste> ajustes;
        const char *nome;
        const char *campo;
    };
    // clang-format off
    const Caso casos[] = {
        {{{"chbMamasDescreverNodulo2", "1"}}, "nudMamasNod2b", "Nódulo Sólido 2 (segunda medida)"},
        {{{"chbMamasDescreverNodulo1", "1"}, {"chbDescreverDistMamiloEPeleNod1", "1"}}, "nudDistpeleNod1",
         "Nódulo Sólido 1 (distância da pele)"},
        {{{"chbMamasCisto3", "1"}}, "nudMamasCisto3Medida", "Cisto 3"},
        {{{"chbMamasMultiplosCistos", "1"}}, "nudMamasCistosMedida", "Múltiplos cistos simples (o maior deles)"},
        {{{"chbMamasAglomeradoCistos", "1"}}, "nudMamasAglomeradoCistos1", "Microcistos agrupados"},
        {{{"chbMamasDescreverMultiplosNodulos", "1"}}, "nudMamasMultiplosNods2", "Múltiplos Nódulos Sólidos (à esquerda)"},
    };
    // clang-format on
    for (const Caso &c : casos) {
        // Adds the field's label to each failure inside the loop, since the checks below are the
        // same for all cases.
        SCOPED_TRACE(c.campo);
        // The first report must neither clear the form nor ask about it, so that nodule 6 is still
        // described when the second one is generated. The setting is changed again before the stop
        // is tested.
        ConfigReiniciarFormulario = QStringLiteral("manual");
        iniciarCaso({}, {});
        // A lesion with all its measures filled in, different from those in the table. It stays
        // described during the second report too, so the message has to single out the field that
        // is really empty.
        ajustar({{"chbMamasDescreverNodulo6", "1"}});
        const QString anterior = gerar();
        // Shows that the form can produce a report at this point. Without it, an empty result
        // further down could come from some other cause than the emptied measure.
        ASSERT_FALSE(anterior.isEmpty());
        // Now a finished report would reset the form. This gives the last check its meaning: the
        // lesion can stay ticked only because the stop came before the reset.
        ConfigReiniciarFormulario = QStringLiteral("auto");
        ajustar(c.ajustes);
        // TCampoNumerico wraps a line edit, and clearing that leaves no text at all. That is
        // different from typing 0, which is a number and would not test an empty field.
        controle<TCampoNumerico>(c.nome)->findChild<QLineEdit *>()->clear();
        // Forgets the dialogs recorded so far, so the list compared below holds just what this
        // report shows.
        dialogos->limpar();
        // The list is not known to be empty here, because the first report may have added to it.
        // The test compares the count before and after instead of expecting zero.
        const qsizetype entregues = saida.laudosEntregues.size();
        // The stop gives an empty string back to the caller, and the count below shows that the
        // output side received nothing either.
        EXPECT_EQ(gerar(), QString());
        EXPECT_EQ(saida.laudosEntregues.size(), entregues);
        // clang-format off
        EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Há uma medida vazia ou inválida em \"%1\". Corrija-a e gere o laudo "
                                                                 "novamente.")
                                                      .arg(QString::fromUtf8(c.campo))});
        // clang-format on
        // Not reset: the lesion is still described.
        EXPECT_TRUE(controle<QAbstractButton>(c.ajustes.front().controle)->isChecked());
    }
}

// A male-breast exam not confirmed: nothing handed off, no preview, no reset.
TEST_F(LaudoMamasCasosTeste, MamaMasculinaNaoConfirmadaNaoEntregaNada)
{
    // With the automatic reset on, a refusal handled too late would clear the form, and the checks
    // on the two controls would notice it.
    ConfigReiniciarFormulario = QStringLiteral("auto");
    // Queues "Não" for the one question expected. No other answer is available, so the refusal
    // must not lead to further dialogs.
    iniciarCaso({}, {ID_NAO});
    ajustar({{"rbGinecomastiaDireita", "1"}, {"chbMamasCisto1", "1"}});
    // The empty result, the deliveries and the previews are checked apart, since each is a
    // separate way for a refused report to get out.
    EXPECT_EQ(gerar(), QString());
    EXPECT_EQ(saida.laudosEntregues.size(), 0);
    EXPECT_EQ(saida.previsualizacoes, 0);
    // The exact list shows that the question was asked once and that no message followed the
    // refusal.
    EXPECT_EQ(dialogos->textos(), QStringList{QString::fromUtf8(kPergunta)});
    // Both the choice that raised the question and the unrelated cyst must survive, so the
    // physician can correct the sex or the finding without filling in the form again.
    EXPECT_TRUE(controle<QAbstractButton>("rbGinecomastiaDireita")->isChecked());
    EXPECT_TRUE(controle<QAbstractButton>("chbMamasCisto1")->isChecked());
    // Every generation asks again; "Sim" goes on, hands the report off and resets the form.
    dialogos->limpar();
    // The first answer has been used up, so the second report needs one of its own. This also
    // shows that a refusal is not remembered.
    dialogos->responder(ID_SIM);
    // The controls have not been touched since the refusal, so the answer alone makes the
    // difference between no report and a complete one.
    EXPECT_FALSE(gerar().isEmpty());
    EXPECT_EQ(saida.laudosEntregues.size(), 1);
    // Seen after the automatic reset: the gynecomastia group is back at its initial choice. A
    // refused report leaves the earlier choice checked instead.
    EXPECT_TRUE(controle<QAbstractButton>("rbGinecomastiaNaoCitar")->isChecked());
}

// The answer "Não" concerns only the clearing of the form. The report is generated and handed off
// all the same, unlike the male-breast question, where "Não" stops everything.
TEST_F(LaudoMamasCasosTeste, SemiautomaticoRespondidoNaoEntregaEMantemOFormulario)
{
    // In this mode a finished report is followed by a question, instead of clearing the form at
    // once or leaving it without asking.
    ConfigReiniciarFormulario = QStringLiteral("semiauto");
    // The queued "Não" answers the question about clearing. The exam has no gynecomastia choice,
    // so no other question uses it up.
    iniciarCaso({}, {ID_NAO});
    ajustar({{"chbMamasDescreverNodulo1", "1"}});
    // A refusal to clear must not empty the result that gerar() returns.
    EXPECT_FALSE(gerar().isEmpty());
    // Comparing with a list of one code shows both that the report went out and that it went out a
    // single time, under the code of this exam.
    EXPECT_EQ(saida.codigosEntregues, QStringList{QStringLiteral("MAMAS")});
    // Exactly one dialog. Its text has a line break as \r\n, and the comparison includes it.
    EXPECT_EQ(dialogos->textos(), QStringList{QStringLiteral("Limpar os dados do formulário?\r\n(ENTER = sim / ESC = não)")});
    // The nodule is still described after the report, which is the visible effect of "Não" in this
    // mode.
    EXPECT_TRUE(controle<QAbstractButton>("chbMamasDescreverNodulo1")->isChecked());
}

// A fixture of its own, because the use of tags is answered by a virtual function and so is the
// same for all tests of a class. The other fixtures expect reports without the hidden block.
class LaudoMamasComTagsTeste : public KitDeExame<TFormMamas>
{
protected:
    // Overrides the kit's answer for this suite. It is a property of the class and not a setting
    // that a test can change halfway.
    bool comTags() const override { return true; }
};

// The tags are a hidden line at the end of the report, one or two for each finding. The first half
// fixes their order and repetition; the second shows which choices add none.
TEST_F(LaudoMamasComTagsTeste, TagsNaOrdemDasLinhasDaConclusao)
{
    // No dialog answer is needed, since none of the choices made in the first half makes the exam
    // a male one.
    iniciarCaso({}, {});
    // clang-format off
    ajustar({{"cbMamasQuadrantectomiaLado", "esquerda"}, {"chbMamasMastectomia", "1"}, {"chbMamasQuadrantectomia", "1"},
             {"chbMamasDescreverNodulo1", "1"}, {"chbMamasCisto1", "1"}, {"chbMamasAglomeradoCistos", "1"},
             {"rbMamasEctasiasDuctaisAnecoicasBILAT", "1"}, {"chbMamasImplantesRoturaIntracapsular", "1"},
             {"chbMamasImplantesRoturaExtracapsular", "1"}});
    // clang-format on
    const QString laudoGerado = gerar();
    // \v starts hidden text and \v0 ends it, between the two colour resets of the usual ending.
    // The nodule's tag precedes the cyst's, although the cyst line comes first in the conclusion.
    // Repeats are kept: the cyst and the cluster each add #cisto_mamario, and each rupture brings
    // its own #protese_mamaria before the tag that names it.
    EXPECT_TRUE(laudoGerado.endsWith(QStringLiteral("\\cf0\\v #mastectomia #quadrantectomia #nodulo_mamario #cisto_mamario #cisto_mamario "
                                                    "#ectasia_ductal #protese_mamaria #rotura_intracapsular #protese_mamaria "
                                                    "#rotura_extracapsular\\v0 \\cf0\\par\\par }")))
        << laudoGerado.toStdString();
    // Absent gynecomastia, the observations and the category add no tag and keep the exam normal.
    iniciarCaso({}, {ID_SIM});
    // Three choices that write text without being findings. The gynecomastia choice asks the
    // male-breast question, which takes the ID_SIM queued just above.
    ajustar({{"rbGinecomastiaAusente", "1"}, {"chbMamasAusenciaDeAchadosNaAreaDaQueixa", "1"}, {"cbUSMamasBIRADS", "1"}});
    const QString normal = gerar();
    // The conclusion still opens with the sentence of a normal exam, not with the one on the rest
    // of the exam, and has no blank before the next paragraph because an observation follows.
    EXPECT_TRUE(normal.contains(QStringLiteral("\\par Exame sem anormalidades detectáveis pelo método.\\par Não foram identificadas")));
    // With no tags the hidden block is still written, but empty, so code that looks for it must
    // accept \v followed directly by \v0.
    EXPECT_TRUE(normal.endsWith(QStringLiteral("\\cf0\\v \\v0 \\cf0\\par\\par }"))) << normal.toStdString();
}
