// The inguinal-regions report through the exam test kit: a normal bilateral exam and a right-side
// direct hernia typed out whole; the bilateral merging of hernias and lymph nodes, the one-side
// blocks and their wording pass (the physician's comparison text included), the tags in the order
// of the hernia table, escaping of typed lists, and the settings that shape the report.

#include "KitDeExame.h"
#include "RegInguinais/ConfigRegInguinais_Secao.h"
#include "RegInguinais/Form_RegInguinais.h"

namespace {

// The expected reports are compared as whole strings, so the blanks and repeated control words in
// these pieces count as much as the wording.
const QString kCabecalho = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1");
const QString kCorpo = QStringLiteral("\\pard\\sl276\\f0\\fs24 \\qj\\cf2");
// The two \par belong to the heading and not to the configured separator: the report without blank
// lines at the end of this test set still has both of them here.
const QString kConclusao = QStringLiteral("\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 ");
const QString kFim = QStringLiteral("\\cf0\\cf0\\par\\par }");
// Carries the default separator inside it, so it suits only reports made with blank lines between
// paragraphs.
const QString kPele = QStringLiteral("\\par\\par Pele e tecido adiposo subcutâneo de aspecto ecográfico preservado.");
// The blank after the full stop is part of the expected text; the normal conclusion in laudo()
// ends in the same way.
const QString kDemais = QStringLiteral("\\par\\par Restante do exame sem anormalidades detectáveis pelo método. ");
// Starts with a comma and has no full stop, because the sentence either ends here or goes on with
// the measures.
const QString kVariacao = QStringLiteral(", com variação de volume às manobras compressivas e respiratórias");

// The title as the clean-up leaves it: the two leading blanks and the run's own become two.
QString titulo(const QString &texto)
{
    return QStringLiteral("\\pard\\f1\\fs24 \\qc\\par\\cf1  ") + texto + QStringLiteral("\\cf0 \\par\\pard");
}
// A two-sided exam takes the plural title as configured. A one-side exam takes the singular one
// with the side added, so "Ultrassonografia da Região Inguinal" gains "direita" or "esquerda".
const QString kBilateral = titulo(QStringLiteral("Ultrassonografia de Regiões Inguinais"));
const QString kDireita = titulo(QStringLiteral("Ultrassonografia da Região Inguinal direita"));
const QString kEsquerda = titulo(QStringLiteral("Ultrassonografia da Região Inguinal esquerda"));

// Builds the expected report from its findings and conclusions, for the default settings: the skin
// sentence comes first and each paragraph follows a blank line. The tests list only what varies,
// in the order it must appear.
QString laudo(const QString &tituloDoLaudo, const QStringList &achados, const QStringList &conclusao)
{
    QString r = kCabecalho + tituloDoLaudo + kCorpo + kPele;
    for (const QString &a : achados)
        r += QStringLiteral("\\par\\par ") + a;
    r += kConclusao;
    // An empty list of conclusions means a normal exam, which closes with the normal sentence and
    // leaves out kDemais, as "rest of the exam" would have nothing to refer to. Findings may still
    // be present: absent lymph nodes on both sides give a sentence above but no conclusion.
    if (conclusao.isEmpty())
        return r + QStringLiteral("\\par\\par Exame sem anormalidades detectáveis pelo método. ") + kFim;
    for (const QString &c : conclusao)
        r += QStringLiteral("\\par\\par ") + c;
    return r + kDemais + kFim;
}

} // namespace

// Keeps the kit's own settings, under which the report ends without tags; the tagged ending has a
// separate fixture at the end.
class LaudoRegInguinaisTeste : public KitDeExame<TFormRegInguinais>
{
};

// Typed out whole: the untouched bilateral exam, and a right-side direct hernia with loops of bowel
// measured 20, 15 and 8 mm.
TEST_F(LaudoRegInguinaisTeste, LaudosLiteraisNormalEHerniaDireita)
{
    // clang-format off
    verificarLaudos({
        {"normal bilateral",
         {},
         QStringLiteral(
             "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
             "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
             "\\pard\\f1\\fs24 \\qc\\par\\cf1  Ultrassonografia de Regiões Inguinais\\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
             "\\par\\par Pele e tecido adiposo subcutâneo de aspecto ecográfico preservado.\\par\\par Ausência de herniações detectáveis "
             "bilateralmente.\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 \\par\\par Exame sem anormalidades detectáveis pelo método. "
             "\\cf0\\cf0\\par\\par }")},
        {"hérnia inguinal direta à direita",
         {{"rbDireito", "1"}, {"rbHerniaInguinalDiretaD", "1"}, {"rbHerniaConteudoAlcasD", "1"}, {"nudSacoHerniarioD1", "20"},
          {"nudSacoHerniarioD2", "15"}, {"nudColoDaHerniaD", "8"}},
         QStringLiteral(
             "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
             "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
             "\\pard\\f1\\fs24 \\qc\\par\\cf1  Ultrassonografia da Região Inguinal direita\\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
             "\\par\\par Pele e tecido adiposo subcutâneo de aspecto ecográfico preservado.\\par\\par Na região inguinal observa-se saco "
             "herniário contendo alças intestinais, com variação de volume às manobras compressivas e respiratórias, medindo 2,0 x 1,5 cm, "
             "com colo de 0,8 cm. O saco herniário parece originar-se no trígono de Hesselbach, medialmente à artéria epigástrica inferior."
             "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 \\par\\par Hérnia inguinal, provavelmente direta.\\par\\par Restante do exame sem "
             "anormalidades detectáveis pelo método. \\cf0\\cf0\\par\\par }")},
    });
    // clang-format on
}

// Each row starts from a reset form, so it names only what differs from a normal exam. For lymph
// nodes, several on both sides become one sentence that takes echogenicity and contour from the
// right, ignoring "contornos lobulados" chosen on the left. One on the right and several on the
// left keep two sentences but share the conclusion "Linfonodomegalias bilaterais.". A side left at
// "não citar" is not mentioned, whereas "ausência" gets its own sentence, placed after the finding
// of the other side.
TEST_F(LaudoRegInguinaisTeste, BlocoBilateralHerniasELinfonodos)
{
    // When only one side has a hernia, the other is still reported as free of it. The sentence
    // comes after the finding even when that finding is on the left, because "ausência_de_hérnias"
    // follows the hernia types in the paragraph order.
    const QString semHerniaE = QStringLiteral("Ausência de herniações detectáveis à esquerda.");
    const QString semHerniaD = QStringLiteral("Ausência de herniações detectáveis à direita.");
    // The merged sentence needs the same type and the same content on both sides; the measures may
    // differ and are listed by side. Fields are in millimetres and the text in centimetres: 12
    // gives 1,2 on the right, 5 gives a neck of 0,5 on the left, and the untouched fields give
    // 1,0.
    const QString indiretaBilateral = QStringLiteral("Na região inguinal bilateralmente são observados sacos herniários contendo tecido adiposo")
        + kVariacao
        + QStringLiteral(", medindo à direita 1,2 x 1,0 cm, com colo de 1,0 cm, e à esquerda 1,0 x 1,0 cm, com colo de 0,5 cm. Os sacos herniários "
                         "parecem originar-se lateralmente à artéria epigástrica inferior.");
    // Used when the contents differ: the findings then stay apart, one sentence for each side, but
    // the type is the same, so there is still a single bilateral conclusion.
    const QString indiretaD =
        QStringLiteral("Na região inguinal direita observa-se saco herniário contendo tecido adiposo") + kVariacao
        + QStringLiteral(
            ", medindo 1,0 x 1,0 cm, com colo de 1,0 cm. O saco herniário parece originar-se lateralmente à artéria epigástrica inferior.");
    // Serves two rows, with an indirect and with a direct hernia on the right. In the second, the
    // left side comes first, since indirect hernias precede direct ones in the paragraph order
    // whatever their side.
    const QString indiretaE =
        QStringLiteral("Na região inguinal esquerda observa-se saco herniário contendo alças intestinais") + kVariacao
        + QStringLiteral(
            ", medindo 1,0 x 1,0 cm, com colo de 1,0 cm. O saco herniário parece originar-se lateralmente à artéria epigástrica inferior.");
    // Differs from indiretaD only in where the sac originates, the part of the sentence that
    // depends on the type.
    const QString diretaD = QStringLiteral("Na região inguinal direita observa-se saco herniário contendo tecido adiposo") + kVariacao
        + QStringLiteral(", medindo 1,0 x 1,0 cm, com colo de 1,0 cm. O saco herniário parece originar-se no trígono de Hesselbach, medialmente à "
                         "artéria epigástrica inferior.");
    // clang-format off
    verificarLaudos({
        {"indireta dos dois lados, conteúdos iguais e medidas: uma frase",
         {{"rbHerniaInguinalIndiretaD", "1"}, {"rbHerniaInguinalIndiretaE", "1"}, {"nudSacoHerniarioD1", "12"}, {"nudColoDaHerniaE", "5"}},
         laudo(kBilateral, {indiretaBilateral}, {QStringLiteral("Hérnia inguinal bilateral, provavelmente indireta.")})},
        {"indireta dos dois lados, conteúdos diferentes: duas frases e uma conclusão bilateral",
         {{"rbHerniaInguinalIndiretaD", "1"}, {"rbHerniaInguinalIndiretaE", "1"}, {"rbHerniaConteudoAlcasE", "1"}},
         laudo(kBilateral, {indiretaD, indiretaE}, {QStringLiteral("Hérnia inguinal bilateral, provavelmente indireta.")})},
        {"de Spiegel dos dois lados sem medidas",
         {{"rbHerniaSpiegelD", "1"}, {"rbHerniaSpiegelE", "1"}, {"chbCitarMedidasHerniaD", "0"}, {"chbCitarMedidasHerniaE", "0"}},
         laudo(kBilateral,
               {QStringLiteral("Junto à borda lateral do músculo reto abdominal bilateralmente, superiormente ao cruzamento com a artéria "
                               "epigástrica inferior, são observados sacos herniários contendo tecido adiposo")
                + kVariacao + QLatin1Char('.')},
               {QStringLiteral("Sinais compatíveis com hérnia de Spiegel bilateral.")})},
        {"direta à direita, ausente à esquerda",
         {{"rbHerniaInguinalDiretaD", "1"}},
         laudo(kBilateral, {diretaD, semHerniaE}, {QStringLiteral("Hérnia inguinal à direita, provavelmente direta.")})},
        {"não especificada à esquerda sem medidas",
         {{"rbHerniaInguinalNaoEspecificadaE", "1"}, {"chbCitarMedidasHerniaE", "0"}},
         laudo(kBilateral,
               {QStringLiteral("Na região inguinal esquerda observa-se saco herniário contendo tecido adiposo") + kVariacao + QLatin1Char('.'),
                semHerniaD},
               {QStringLiteral("Hérnia inguinal à esquerda.")})},
        {"direta à direita e indireta à esquerda: cada uma no seu parágrafo",
         {{"rbHerniaInguinalDiretaD", "1"}, {"rbHerniaInguinalIndiretaE", "1"}, {"rbHerniaConteudoAlcasE", "1"}},
         laudo(kBilateral, {indiretaE, diretaD},
               {QStringLiteral("Hérnia inguinal à esquerda, provavelmente indireta."), QStringLiteral("Hérnia inguinal à direita, provavelmente direta.")})},
        {"vários linfonodos dos dois lados: a ecogenicidade e o contorno da direita",
         {{"rbRegInguinalLinfonodomegaliasVariasD", "1"}, {"rbRegInguinalLinfonodomegaliasVariasE", "1"},
          {"cbRegInguinalLinfonodomegaliaContornoE", "contornos lobulados"}, {"nudLinfonodomegaliaInguinalVariasE1", "15"}},
         laudo(kBilateral,
               {QStringLiteral("Ausência de herniações detectáveis bilateralmente."),
                QStringLiteral("Nas regiões inguinais há vários linfonodos hipoecogênicos de contornos regulares, medindo até 1,0 x 1,0 cm à direita e "
                               "até 1,5 x 1,0 cm à esquerda.")},
               {QStringLiteral("Linfonodomegalias bilaterais.")})},
        {"um linfonodo à direita e vários à esquerda",
         {{"rbRegInguinalLinfonodomegaliasUnicaD", "1"}, {"rbRegInguinalLinfonodomegaliasVariasE", "1"}},
         laudo(kBilateral,
               {QStringLiteral("Ausência de herniações detectáveis bilateralmente."),
                QStringLiteral("Na região inguinal direita há um linfonodo hipoecogênico de contornos regulares medindo 1,0 x 1,0 x 1,0 cm."),
                QStringLiteral("Na região inguinal esquerda há vários linfonodos hipoecogênicos de contornos regulares, medindo até 1,0 x 1,0 cm.")},
               {QStringLiteral("Linfonodomegalias bilaterais.")})},
        {"um linfonodo à direita, esquerda não citada",
         {{"rbRegInguinalLinfonodomegaliasUnicaD", "1"}, {"nudLinfonodomegaliaInguinalUnicaD3", "7"}},
         laudo(kBilateral,
               {QStringLiteral("Ausência de herniações detectáveis bilateralmente."),
                QStringLiteral("Na região inguinal direita há um linfonodo hipoecogênico de contornos regulares medindo 1,0 x 1,0 x 0,7 cm.")},
               {QStringLiteral("Linfonodomegalia à direita.")})},
        {"vários à esquerda, direita ausente",
         {{"rbRegInguinalLinfonodomegaliasAusenciaD", "1"}, {"rbRegInguinalLinfonodomegaliasVariasE", "1"}},
         laudo(kBilateral,
               {QStringLiteral("Ausência de herniações detectáveis bilateralmente."),
                QStringLiteral("Na região inguinal esquerda há vários linfonodos hipoecogênicos de contornos regulares, medindo até 1,0 x 1,0 cm."),
                QStringLiteral("Ausência de linfonodomegalias à direita.")},
               {QStringLiteral("Linfonodomegalias à esquerda.")})},
        {"ausência de linfonodos dos dois lados",
         {{"rbRegInguinalLinfonodomegaliasAusenciaD", "1"}, {"rbRegInguinalLinfonodomegaliasAusenciaE", "1"}},
         laudo(kBilateral,
               {QStringLiteral("Ausência de herniações detectáveis bilateralmente."), QStringLiteral("Ausência de linfonodomegalias bilateralmente.")},
               {})},
    });
    // clang-format on
}

// In a one-side report the title already names the side, so the wording pass takes it out of the
// text: "Na região inguinal direita há" becomes "Na região inguinal há", and "Linfonodomegalias à
// direita." becomes "Linfonodomegalias.". Removing it from a conclusion would leave a blank before
// the punctuation, which goes as well: "hérnia de Spiegel ." ends as "hérnia de Spiegel.". The
// Spiegel finding is the exception and keeps "à esquerda". The side not examined is not mentioned
// at all. List entries are singular and gain an "s" for several nodes, as in "hiperecogênicos".
TEST_F(LaudoRegInguinaisTeste, BlocosDeUmLadoEPasseDeRedacao)
{
    // clang-format off
    verificarLaudos({
        {"Spiegel à esquerda sem medidas: o achado guarda o lado, a conclusão perde o espaço",
         {{"rbEsquerdo", "1"}, {"rbHerniaSpiegelE", "1"}, {"chbCitarMedidasHerniaE", "0"}},
         laudo(kEsquerda,
               {QStringLiteral("Junto à borda lateral do músculo reto abdominal à esquerda, superiormente ao cruzamento com a artéria epigástrica "
                               "inferior, observa-se saco herniário contendo tecido adiposo")
                + kVariacao + QLatin1Char('.')},
               {QStringLiteral("Sinais compatíveis com hérnia de Spiegel.")})},
        {"direita: ausência de hérnia, vários linfonodos",
         {{"rbDireito", "1"}, {"rbRegInguinalLinfonodomegaliasVariasD", "1"}, {"cbRegInguinalLinfonodomegaliaEcogenicidadeD", "hiperecogênico"}},
         laudo(kDireita,
               {QStringLiteral("Ausência de herniações detectáveis."),
                QStringLiteral("Na região inguinal há vários linfonodos hiperecogênicos de contornos regulares, medindo até 1,0 x 1,0 cm.")},
               {QStringLiteral("Linfonodomegalias.")})},
        {"esquerda: um linfonodo e ausência de hérnia",
         {{"rbEsquerdo", "1"}, {"rbRegInguinalLinfonodomegaliasUnicaE", "1"}},
         laudo(kEsquerda,
               {QStringLiteral("Ausência de herniações detectáveis."),
                QStringLiteral("Na região inguinal há um linfonodo hipoecogênico de contornos regulares medindo 1,0 x 1,0 x 1,0 cm.")},
               {QStringLiteral("Linfonodomegalia.")})},
        {"direita: não especificada e linfonodos ausentes",
         {{"rbDireito", "1"}, {"rbHerniaInguinalNaoEspecificadaD", "1"}, {"chbCitarMedidasHerniaD", "0"},
          {"rbRegInguinalLinfonodomegaliasAusenciaD", "1"}},
         laudo(kDireita,
               {QStringLiteral("Na região inguinal observa-se saco herniário contendo tecido adiposo") + kVariacao + QLatin1Char('.'),
                QStringLiteral("Ausência de linfonodomegalias.")},
               {QStringLiteral("Hérnia inguinal.")})},
    });
    // clang-format on

    // The pass also edits the physician's comparison text, in a one-side report only.
    const auto comparacao = [this](const char *lado) {
        // Returns to a two-sided exam without comparison, so that neither call depends on the one
        // before.
        form->btnReiniciar->click();
        // The side has to come before the comparison: choosing another side runs the reset, which
        // would put the comparison back to "não comparar".
        ajustar({{lado, "1"}, {"rbAlterado", "1"}});
        // The blank before the comma is just what the pass removes, so the typed text shows
        // whether it ran over the physician's words.
        form->edtDescricaoAlteracoes->setPlainText(QStringLiteral("hérnia inguinal , agora maior"));
        return gerar();
    };
    EXPECT_TRUE(comparacao("rbDireito").contains(QStringLiteral("hérnia inguinal, agora maior")));
    // The same text keeps its blank here, which shows that the pass does not run on a two-sided
    // report.
    EXPECT_TRUE(comparacao("rbBilateral").contains(QStringLiteral("hérnia inguinal , agora maior")));
}

// Braces and backslashes are RTF syntax, so typed ones must come out as hexadecimal escapes: "{"
// as \'7b, "\" as \'5c and "}" as \'7d. "misto{\b}" thus becomes "misto\'7b\'5cb\'7d" and prints
// as typed, instead of opening a group and turning on bold. The unbalanced brace in the contour
// would otherwise close a group too early and cut the document short.
TEST_F(LaudoRegInguinaisTeste, TextoDigitadoEscapadoEConfiguracoes)
{
    // Typed echogenicity and contour reach the RTF escaped.
    // clang-format off
    verificarLaudos({
        {"listas digitadas",
         {{"rbRegInguinalLinfonodomegaliasUnicaD", "1"}, {"cbRegInguinalLinfonodomegaliaEcogenicidadeD", "misto{\\b}"},
          {"cbRegInguinalLinfonodomegaliaContornoD", "contornos }mal definidos"}},
         laudo(kBilateral,
               {QStringLiteral("Ausência de herniações detectáveis bilateralmente."),
                QStringLiteral("Na região inguinal direita há um linfonodo misto\\'7b\\'5cb\\'7d de contornos \\'7dmal definidos medindo 1,0 x 1,0 x "
                               "1,0 cm.")},
               {QStringLiteral("Linfonodomegalia à direita.")})},
    });
    // clang-format on
    // No skin sentence, no blank line, an empty rest-normal sentence and a typed conclusion.
    RegInguinaisCitarPeleNormal = QStringLiteral("false");
    // The upper-case spelling matters: only "true" as the default writes it gives a blank line, so
    // this value yields a single \par.
    SaltarLinhasRegioes_Inguinais = QStringLiteral("TRUE");
    // An empty sentence drops the text but not its separator, which is why the expected report has
    // a lone \par just before kFim.
    FraseDemaisAchadosNormaisRegioes_Inguinais = QString();
    // Braces in a configured conclusion are escaped too, while %1 inside them is still filled in:
    // the result is "Hérnia \'7bà esquerda\'7d.".
    Conclusao_Preferida_para_Hernia_Inguinal_Nao_Especificada = QStringLiteral("Hérnia {%1}.");
    // Stores the four changed values before the form is told to take up its settings again.
    ASSERT_TRUE(Secao_ConfiguracoesRegioes_Inguinais().gravar());
    // With the flag cleared, the FormPaint() call below applies the settings to a form that had
    // already been set up.
    aplicado = false;
    // The expected report is joined by hand because laudo() always adds the skin sentence and the
    // double separators, which these settings remove.
    form->FormPaint();
    // clang-format off
    verificarLaudos({
        {"configurações",
         {{"rbHerniaInguinalNaoEspecificadaE", "1"}, {"chbCitarMedidasHerniaE", "0"}},
         kCabecalho + kBilateral + kCorpo
             + QStringLiteral("\\par Na região inguinal esquerda observa-se saco herniário contendo tecido adiposo") + kVariacao
             + QStringLiteral(".\\par Ausência de herniações detectáveis à direita.\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 \\par Hérnia "
                              "\\'7bà esquerda\\'7d.\\par ")
             + kFim},
    });
    // clang-format on
}

class LaudoRegInguinaisComTagsTeste : public KitDeExame<TFormRegInguinais>
{
protected:
    // The one difference from the fixture above: the kit generates the report with the tags at its
    // end.
    bool comTags() const override { return true; }
};

// The tags follow the hernia table's order, not the paragraphs'.
TEST_F(LaudoRegInguinaisComTagsTeste, TagsNaOrdemDosTipos)
{
    // gerar() is called directly here, without the table check that resets the form for each row,
    // so the test makes its own clean start.
    form->btnReiniciar->click();
    // Two types on different sides, plus a lymph node. Each inguinal type adds the general
    // #hernia_inguinal and then its own tag, so the general one appears twice; repeats are kept.
    // The indirect hernia on the left comes before the direct one on the right, and the lymph node
    // comes last.
    ajustar({{"rbHerniaInguinalDiretaD", "1"}, {"rbHerniaInguinalIndiretaE", "1"}, {"rbRegInguinalLinfonodomegaliasUnicaE", "1"}});
    // Only the ending is compared, since the body is covered by the tests above. The tags stand
    // between \v and \v0, which mark hidden text in RTF, so they travel with the report without
    // showing on the page.
    EXPECT_TRUE(gerar().endsWith(QStringLiteral("\\v #hernia_inguinal #hernia_inguinal_indireta #hernia_inguinal #hernia_inguinal_direta "
                                                "#linfonodomegalia_inguinal\\v0 \\cf0\\par\\par }")));
}
