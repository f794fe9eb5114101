// The hip report: one report of each family typed out whole (a normal adult hip on both sides, an
// adult hip with effusion and bursitis on one side, with its tags, and an infant hip with its
// angle table and Graf types), then tables of the report's edge cases, and the emptied
// angle field that stops the report naming the field.

#include "KitDeExame.h"
#include "Quadril/ConfigQuadril_Secao.h"
#include "Quadril/Form_Quadril.h"

#include <QLineEdit>

namespace {

// The opening shared by the reports that are compared whole. The group opened by {\rtf1 is still
// open at its end and is closed by the last "}" of each expected text. The color table gives \cf1
// to the title, \cf2 to the body and \cf3 to the word CONCLUSÃO; all three are black here.
const QString kCabecalho = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1");

} // namespace

// Sets the hip form's controls, generates the report and checks the RTF that comes out. The normal
// adult, the adult with findings and the infant report are compared whole, which pins down every
// control word and space. The finer cases run as table rows that look only for fragments in a
// given order, after the default settings and the form have been restored for each row. Report
// tags are a property of the fixture, so a test chooses them by the class it is written under: the
// base leaves them as the kit has them, and the derived classes turn them on.
class LaudoQuadrilTeste : public KitDeExame<TFormQuadril>
{
protected:
    // The text of one paragraph slot of the finished report: what lies between two markers.
    static QString entre(const QString &texto, const QString &de, const QString &ate)
    {
        const qsizetype i = texto.indexOf(de);
        if (i < 0)
            return QStringLiteral("<sem %1>").arg(de);
        const qsizetype j = texto.indexOf(ate, i + de.size());
        return texto.mid(i, j < 0 ? -1 : j - i);
    }
};

class LaudoQuadrilComTagsTeste : public LaudoQuadrilTeste
{
protected:
    // With tags on, the report ends in a hidden run, \v to \v0, holding words such as
    // #bursite_quadril. The run is written for a normal exam too, so table rows can look for "\v"
    // right after the conclusion, and a bare "#" in the forbidden texts means no tag at all.
    bool comTags() const override { return true; }
};

TEST_F(LaudoQuadrilTeste, AdultoNormalNosDoisLados)
{
    // The expected text is what the reset values alone produce, so the reset comes first and
    // nothing is set after it.
    form->btnReiniciar->click();
    // An adult exam of both sides gives two complete blocks in one document, right then left, each
    // with its own title and conclusion. The right block ends in "\cf0\par \par\pard" to part it
    // from the next one, while the left runs into the closing "\cf0\par\par }". The whole text is
    // compared, so a change in any phrase, space or control word fails here.
    EXPECT_EQ(
        gerar(),
        kCabecalho
            + QStringLiteral("\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Quadril direito \\cf0 \\par\\pard"
                             "\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
                             "\\par\\par Ausência de derrame articular."
                             "\\par\\par Tendões do glúteo médio e do glúteo mínimo de espessura e contornos preservados e ecotextura característica."
                             "\\par\\par Ausência de líquido nas bolsas trocantérica, subglútea média, subglútea mínima e do iliopsoas."
                             "\\par\\par Fáscia lata com espessura preservada e ecotextura homogênea."
                             "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 "
                             "\\par\\par Exame sem anormalidades detectáveis pelo método. \\cf0\\par "
                             "\\par\\pard\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Quadril esquerdo \\cf0 \\par\\pard"
                             "\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
                             "\\par\\par Ausência de derrame articular."
                             "\\par\\par Tendões do glúteo médio e do glúteo mínimo de espessura e contornos preservados e ecotextura característica."
                             "\\par\\par Ausência de líquido nas bolsas trocantérica, subglútea média, subglútea mínima e do iliopsoas."
                             "\\par\\par Fáscia lata com espessura preservada e ecotextura homogênea."
                             "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 "
                             "\\par\\par Exame sem anormalidades detectáveis pelo método. \\cf0\\cf0\\par\\par }"));
    // The report is handed over together with an exam code, and the hip's must stay "QUADR".
    EXPECT_EQ(saida.codigosEntregues.last(), QStringLiteral("QUADR"));
}

// The findings stay on the right and the left block keeps its normal wording, which shows that the
// sides are read separately. Once a side has findings its conclusion ends in "Restante do exame
// sem anormalidades" in place of "Exame sem anormalidades". The volume "moderado" is written in
// the description but not in the conclusion. The tags are gathered into one hidden run after the
// last block, not one for each side.
TEST_F(LaudoQuadrilComTagsTeste, AdultoComDerrameEBursiteNoLadoDireito)
{
    form->btnReiniciar->click();
    // clang-format off
    ajustar({{"rbQuadrilDerrameArticularPresenteD", "1"}, {"cbQuadrilDerrameArticularPresenteVolumeD", "moderado"},
             {"chbQuadrilEspessamentoSinovialD", "1"}, {"chbQuadrilBolsaTrocantericaComLiquidoD", "1"},
             {"chbQuadrilBolsaSubgluteaMediaComLiquidoD", "1"}});
    // clang-format on
    EXPECT_EQ(
        gerar(),
        kCabecalho
            + QStringLiteral(
                "\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Quadril direito \\cf0 \\par\\pard"
                "\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
                "\\par\\par Presença de derrame articular moderado, associado a espessamento sinovial."
                "\\par\\par Tendões do glúteo médio e do glúteo mínimo de espessura e contornos preservados e ecotextura característica."
                "\\par\\par Presença de líquido de aspecto anecoico nas bolsas trocantérica e subglútea média, associado a espessamento sinovial."
                "\\par\\par Fáscia lata com espessura preservada e ecotextura homogênea."
                "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 "
                "\\par\\par Derrame articular associado a sinovite."
                "\\par\\par Sinais de bursite trocantérica e subglútea média."
                "\\par\\par Restante do exame sem anormalidades detectáveis pelo método. \\cf0\\par "
                "\\par\\pard\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Quadril esquerdo \\cf0 \\par\\pard"
                "\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
                "\\par\\par Ausência de derrame articular."
                "\\par\\par Tendões do glúteo médio e do glúteo mínimo de espessura e contornos preservados e ecotextura característica."
                "\\par\\par Ausência de líquido nas bolsas trocantérica, subglútea média, subglútea mínima e do iliopsoas."
                "\\par\\par Fáscia lata com espessura preservada e ecotextura homogênea."
                "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 "
                "\\par\\par Exame sem anormalidades detectáveis pelo método. \\cf0"
                "\\v #derrame_articular_quadril #bursite_quadril\\v0 \\cf0\\par\\par }"));
}

// The infant exam writes a single block for both hips, with one title that names no side and
// normal sentences in the plural. The angles are copied into a table with a column for each side,
// and the conclusion takes its types from the Graf buttons: IIa was marked on the left, Ia was
// left by the reset on the right, and the dysplasia is written before the normal side. The class
// without tags is used, so no hidden run stands before the end.
TEST_F(LaudoQuadrilTeste, InfantilComTabelaDeAngulosETiposDeGraf)
{
    // The reset leaves Ia chosen on both sides, which is why only the left type has to be set
    // below.
    form->btnReiniciar->click();
    // clang-format off
    ajustar({{"cbUsQuadrilSubtipo", "Quadril Infantil"}, {"nudAnguloAlfaQuadrilD", "62"}, {"nudAnguloBetaQuadrilD", "50"},
             {"nudAnguloAlfaQuadrilE", "55"}, {"nudAnguloBetaQuadrilE", "60"}, {"rbGraf_IIaE", "1"}});
    // clang-format on
    const QString linha = QStringLiteral(
        "{\\trowd\\trgaph70\\trleft-108\\trbrdrl\\brdrs\\brdrw10 \\trbrdrt\\brdrs\\brdrw10 \\trbrdrr\\brdrs\\brdrw10 \\trbrdrb\\brdrs\\brdrw10 "
        "\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3"
        "\\clbrdrl\\brdrw10\\brdrs\\clbrdrt\\brdrw10\\brdrs\\clbrdrr\\brdrw10\\brdrs\\clbrdrb\\brdrw10\\brdrs \\cellx1276"
        "\\clbrdrl\\brdrw10\\brdrs\\clbrdrt\\brdrw10\\brdrs\\clbrdrr\\brdrw10\\brdrs\\clbrdrb\\brdrw10\\brdrs \\cellx4820"
        "\\clbrdrl\\brdrw10\\brdrs\\clbrdrt\\brdrw10\\brdrs\\clbrdrr\\brdrw10\\brdrs\\clbrdrb\\brdrw10\\brdrs \\cellx8536\\pard\\intbl ");
    // The heading row starts with an empty cell above the two angle names. Each of the three rows
    // repeats the opening held in linha, with cells ending at 1276, 4820 and 8536 twips, and is a
    // group of its own closed by "\row}". The \pard after the last row leaves the table and drops
    // the paragraph format, so line spacing and justification are given again before the
    // conclusion.
    EXPECT_EQ(gerar(),
              kCabecalho
                  + QStringLiteral("\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Quadril Infantil\\cf0 \\par\\pard"
                                   "\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
                                   "\\par\\par Ausência de derrame articular."
                                   "\\par\\par Cabeças femorais encaixadas e com morfologia conservada em repouso."
                                   "\\par\\par Acetábulos e lábios cartilaginosos com morfologia e ecotextura preservadas."
                                   "\\par\\par Promontórios de aspecto preservado."
                                   "\\par\\par Ausência de anormalidades durante a realização das manobras dinâmicas."
                                   "\\par\\par \\b Ângulos de Graf:\\b0 \\par")
                  + linha + QStringLiteral("\\cell \\b QUADRIL DIREITO\\b0 \\cell \\b QUADRIL ESQUERDO\\b0 \\cell\\row}") + linha
                  + QStringLiteral("Ângulo alfa\\cell 62\\cell 55\\cell\\row}") + linha
                  + QStringLiteral("Ângulo beta\\cell 50\\cell 60\\cell\\row}\\pard ")
                  + QStringLiteral("\\sl276\\slmult0\\qj\\cf2 "
                                   "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 "
                                   "\\par\\par Displasia acetabular à esquerda (quadril tipo IIa segundo classificação de Graf)."
                                   "\\par\\par Quadril normal à direita (Ia) segundo a classificação de Graf. \\cf0\\cf0\\cf0\\par\\par }"));
}

namespace {

// A case of the tables below: the controls set after a reset, the settings changed before, the
// texts the finished report must hold (in this order) and those it must not.
struct CasoEmOrdem {
    // Shown in the failure trace, so it is the means of telling which row of a table failed.
    const char *nome;
    // Applied in the order given. The exam type goes before the infant findings, and a later entry
    // can undo an earlier one.
    std::vector<Ajuste> ajustes;
    // Each text is sought after the end of the one before it, so the list also checks the order of
    // the paragraphs. A text listed twice must appear twice.
    QStringList contem;
    // Sought in the whole report, with no regard to order. The empty default lets a row stop after
    // contem, but a row that gives settings has to write {} here first.
    QStringList naoContem = {};
    // Pairs of a global setting and the UTF-8 text to store in it. Switches are kept as text too,
    // so turning one off is writing "false".
    std::vector<std::pair<QString *, const char *>> configuracoes = {};
};

} // namespace

// Runs with tags on, so that the rows can check the findings' tags along with their sentences.
class TrechosDoLaudoQuadrilTeste : public LaudoQuadrilComTagsTeste
{
protected:
    // Every row is a report of its own. The order inside matters: default settings, the row's
    // settings, the reset of the form, the row's controls, and only then the report. Loading the
    // defaults later would wipe the row's settings, and resetting later would wipe its findings.
    void verificar(const std::vector<CasoEmOrdem> &casos)
    {
        for (const CasoEmOrdem &c : casos) {
            // Adds the row's name to each failure in this turn of the loop, since all rows fail at
            // the same source lines.
            SCOPED_TRACE(c.nome);
            // The settings are globals and keep what the row before wrote, so the defaults are
            // loaded again for each one.
            Secao_ConfiguracoesQuadril().carregarPadroes();
            for (const auto &[global, valor] : c.configuracoes)
                *global = QString::fromUtf8(valor);
            form->btnReiniciar->click();
            ajustar(c.ajustes);
            const QString laudo = gerar();
            // gerar() gives an empty string when the report is refused. The assertion then leaves
            // verificar(), so the rows after it do not run.
            ASSERT_FALSE(laudo.isEmpty());
            // Where the next search starts. In the row with one calcification the same sentence is
            // listed before and after "CONCLUSÃO:"; the first search finds it in the description,
            // the second must find it again past the heading.
            qsizetype depois = 0;
            for (const QString &t : c.contem) {
                const qsizetype i = laudo.indexOf(t, depois);
                // A plain expectation, so one absent text does not hide the others of the row; the
                // full report is printed to compare with. When a text is not found the starting
                // point stays where it was.
                EXPECT_GE(i, 0) << "falta, ou fora de ordem: " << t.toStdString() << "\n" << laudo.toStdString();
                if (i >= 0)
                    depois = i + t.size();
            }
            for (const QString &t : c.naoContem)
                EXPECT_FALSE(laudo.contains(t)) << "sobra: " << t.toStdString() << "\n" << laudo.toStdString();
        }
        // The globals outlive the fixture, so the last row's settings are taken back before
        // another test in the same program reads them.
        Secao_ConfiguracoesQuadril().carregarPadroes();
    }
};

// Rows mostly examine one side, because the normal sentences of the other would turn up among the
// forbidden texts. Like findings are joined in one sentence: one affected tendon leaves a separate
// normal sentence for the other, two give "Tendões do..." and no normal one. A synovitis ticked
// and then disabled by an absent effusion keeps its tick, so the report must look at the effusion
// first. A typed volume is escaped for RTF: in "leve {a}\b" the braces become \'7b and \'7d and
// the backslash \'5c, leaving "leve \'7ba\'7d\'5cb".
TEST_F(TrechosDoLaudoQuadrilTeste, AdultoTendoesBolsasEFascia)
{
    // Placed between the other texts of a row as a divider: those before it must be found in the
    // description and those after it in the conclusion, which often repeat the same words.
    const QString conclusao = QStringLiteral("CONCLUSÃO:");
    // clang-format off
    verificar({
        {"só o glúteo médio com tendinopatia",
         {{"rbUSQuadrilDireito", "1"}, {"rbQuadrilGluteoMedioTendinopatiaD", "1"}},
         {"Tendão do glúteo médio com espessura aumentada e ecogenicidade diminuída.",
          "\\par\\par Tendão do glúteo mínimo de espessura e contornos preservados e ecotextura característica.", conclusao,
          "\\par\\par Tendinopatia do glúteo médio.", "\\par\\par Restante do exame", "\\v #tendinopatia\\v0"},
         {"esquerdo"}},
        {"os dois tendões com tendinopatia",
         {{"rbUSQuadrilDireito", "1"}, {"rbQuadrilGluteoMedioTendinopatiaD", "1"}, {"rbQuadrilGluteoMinimoTendinopatiaD", "1"}},
         {"Tendões do glúteo médio e do glúteo mínimo com espessura aumentada e ecogenicidade diminuída.", conclusao,
          "Tendinopatia do glúteo médio e glúteo mínimo."},
         {"de espessura e contornos preservados"}},
        {"a expressão preferida começa o item",
         {{"rbUSQuadrilEsquerdo", "1"}, {"rbQuadrilGluteoMinimoTendinopatiaE", "1"}},
         {"Tendão do glúteo mínimo com espessura", "Tendinite do glúteo mínimo."},
         {"direito"},
         {{&ExpressaoPreferidaTendinopatiaQuadril, "Tendinite"}}},
        {"só uma calcificação de inserção: sem tag",
         {{"rbUSQuadrilDireito", "1"}, {"chbQuadrilGluteoMedioPeqCalcificacaoD", "1"}},
         {"\\par\\par Pequena calcificação junto à inserção do glúteo médio.", conclusao,
          "\\par\\par Pequena calcificação junto à inserção do glúteo médio.",
          "\\par\\par Restante do exame sem anormalidades detectáveis pelo método."},
         {"#", "Exame sem anormalidades"}},
        {"duas calcificações",
         {{"rbUSQuadrilDireito", "1"}, {"chbQuadrilGluteoMedioPeqCalcificacaoD", "1"}, {"chbQuadrilGluteoMinimoPeqCalcificacaoD", "1"}},
         {"Há pequenas calcificações junto às inserções do glúteo médio e do glúteo mínimo.", conclusao,
          "Pequenas calcificações junto às inserções do glúteo médio e do glúteo mínimo."}},
        {"as quatro bolsas",
         {{"rbUSQuadrilDireito", "1"}, {"chbQuadrilBolsaTrocantericaComLiquidoD", "1"}, {"chbQuadrilBolsaSubgluteaMediaComLiquidoD", "1"},
          {"chbQuadrilBolsaSubgluteaMinimaComLiquidoD", "1"}, {"chbQuadrilBolsaIliopsoasComLiquidoD", "1"}},
         {"Presença de líquido de aspecto anecoico nas bolsas trocantérica, subglútea média, subglútea mínima e do iliopsoas, associado a "
          "espessamento sinovial.",
          conclusao, "Sinais de bursite trocantérica, subglútea média, subglútea mínima e do iliopsoas.", "#bursite_quadril"}},
        {"uma bolsa só",
         {{"rbUSQuadrilDireito", "1"}, {"chbQuadrilBolsaIliopsoasComLiquidoD", "1"}},
         {"Presença de líquido de aspecto anecoico na bolsa do iliopsoas, associado a espessamento sinovial.", "Sinais de bursite do iliopsoas."}},
        {"média e mínima sem a trocantérica",
         {{"rbUSQuadrilDireito", "1"}, {"chbQuadrilBolsaSubgluteaMediaComLiquidoD", "1"}, {"chbQuadrilBolsaSubgluteaMinimaComLiquidoD", "1"}},
         {"nas bolsas subglútea média e subglútea mínima, associado", "Sinais de bursite subglútea média e subglútea mínima."}},
        {"as cinco caixas de bolsas desmarcadas: como sem líquido",
         {{"rbUSQuadrilDireito", "1"}, {"chbQuadrilBolsasSemLiquidoD", "0"}},
         {"Ausência de líquido nas bolsas trocantérica, subglútea média, subglútea mínima e do iliopsoas.",
          "Exame sem anormalidades detectáveis pelo método."},
         {"bursite"}},
        {"fáscia lata espessada",
         {{"rbUSQuadrilDireito", "1"}, {"rbQuadrilFasciaLataEspessadaD", "1"}},
         {"Observa-se espessamento da fáscia lata.", conclusao, "\\par\\par Espessamento da fáscia lata.", "#espessamento_fascia_lata"},
         {"Fáscia lata com espessura preservada"}},
        {"derrame sem sinovite",
         {{"rbUSQuadrilEsquerdo", "1"}, {"rbQuadrilDerrameArticularPresenteE", "1"}},
         {"Presença de derrame articular discreto.", "\\par\\par Derrame articular.", "#derrame_articular_quadril"},
         {"sinovite", "espessamento sinovial."}},
        {"a sinovite marcada com derrame ausente não é lida",
         {{"rbUSQuadrilDireito", "1"}, {"rbQuadrilDerrameArticularPresenteD", "1"}, {"chbQuadrilEspessamentoSinovialD", "1"},
          {"rbQuadrilDerrameArticularAusenteD", "1"}},
         {"Ausência de derrame articular.", "Exame sem anormalidades"},
         {"sinovite"}},
        {"volume digitado chega ao RTF escapado",
         {{"rbUSQuadrilDireito", "1"}, {"rbQuadrilDerrameArticularPresenteD", "1"}, {"cbQuadrilDerrameArticularPresenteVolumeD", "leve {a}\\b"}},
         {"Presença de derrame articular leve \\'7ba\\'7d\\'5cb."}},
    });
    // clang-format on
}

// These rows deal with what frames the findings: the side blocks, the title, the conclusion and
// the order of the paragraphs. They change global settings as well as controls, which is why
// verificar() loads the defaults around each one.
TEST_F(TrechosDoLaudoQuadrilTeste, AdultoLadosTituloEConclusao)
{
    // The sequence "\par\pard\pard\f1" joins two blocks, so with one side it must not appear.
    // Turning the title off works for a single side only; with both sides the titles stay and tell
    // the blocks apart. Turning the conclusion off also drops the tags, even with findings on both
    // sides. An emptied phrase for the remaining findings ends the conclusion at the last item.
    // The paragraph order is a list of keys parted by "*", and moving fáscia_lata to the front
    // writes that paragraph first.
    verificar({
        {"só DIREITO: um bloco, sem parágrafo depois",
         {{"rbUSQuadrilDireito", "1"}},
         {"\\cf1 Ultrassonografia do Quadril direito \\cf0", "Exame sem anormalidades detectáveis pelo método. \\cf0\\cf0\\v"},
         {"esquerdo", "\\par\\pard\\pard\\f1"}},
        {"só ESQUERDO: começa pelo bloco esquerdo, sem \\par\\pard antes do título",
         {{"rbUSQuadrilEsquerdo", "1"}},
         {"\\viewkind4\\uc1\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia do Quadril esquerdo \\cf0"},
         {"direito"}},
        {"sem título: um lado sem parágrafo de título",
         {{"rbUSQuadrilDireito", "1"}},
         {"\\viewkind4\\uc1\\pard\\sl276"},
         {"Ultrassonografia"},
         {{&IncluirTituloUSQuadril, "false"}}},
        {"sem título, BILATERAL: os dois títulos ainda assim",
         {},
         {"Ultrassonografia do Quadril direito", "Ultrassonografia do Quadril esquerdo"},
         {},
         {{&IncluirTituloUSQuadril, "false"}}},
        {"NÃO CONCLUIR: achados dos dois lados, nenhuma conclusão nem tag",
         {{"rbQuadrilFasciaLataEspessadaD", "1"}, {"chbQuadrilBolsaTrocantericaComLiquidoE", "1"}},
         {"Observa-se espessamento da fáscia lata.\\par \\par\\pard\\pard\\f1", "Presença de líquido"},
         {"CONCLUSÃO", "#", "Restante", "Exame sem"},
         {{&USQuadril_Concluir, "false"}}},
        {"demais achados vazio: a conclusão termina no item",
         {{"rbUSQuadrilDireito", "1"}, {"rbQuadrilFasciaLataEspessadaD", "1"}},
         {"\\par\\par Espessamento da fáscia lata. \\cf0\\cf0\\v"},
         {"Restante"},
         {{&FraseDemaisAchadosNormaisQuadril, ""}}},
        {"ordem dos parágrafos trocada nas configurações",
         {{"rbUSQuadrilDireito", "1"}},
         {"Fáscia lata com espessura", "Ausência de derrame articular.", "Tendões do glúteo", "Ausência de líquido nas bolsas"},
         {},
         {{&Ordem_dos_Paragrafos_USQuadril_Adulto, "fáscia_lata*derrame_articular*tendões*bolsas"}}},
    });
}

// The infant report compares the two sides before it words a finding. Equal effusions are
// shortened to "bilateral, discreto", while different volumes keep their sides, "discreto à
// direita e moderado à esquerda". With an effusion on one side alone, the synovitis needs no side
// and the other hip gets its own sentence with "contralateral". Different findings in the femoral
// heads, subluxation and dislocation, give two sentences, and a normal head beside an abnormal one
// is described in the singular.
TEST_F(TrechosDoLaudoQuadrilTeste, InfantilAchadosLadoALado)
{
    // Shared opening of every row here, since the reset that comes before each row goes back to
    // the adult exam.
    const std::vector<Ajuste> infantil = {{"cbUsQuadrilSubtipo", "Quadril Infantil"}};
    // The list is taken by value, so it can be extended and returned without touching the row's
    // own literal.
    const auto com = [&](std::vector<Ajuste> a) {
        // Inserted at the front so that the exam is already the infant one when the findings are
        // marked, as it would be for a user, who cannot see those columns before.
        a.insert(a.begin(), infantil.begin(), infantil.end());
        return a;
    };
    // clang-format off
    verificar({
        {"derrame bilateral de mesmo volume: encurtado",
         com({{"rbQuadrilDerrameArticularPresenteDInfantil", "1"}, {"rbQuadrilDerrameArticularPresenteEInfantil", "1"}}),
         {"\\par\\par Presença de derrame articular bilateral, discreto.\\par", "\\par\\par Derrame articular bilateral.",
          "#derrame_articular_quadril"},
         {"discreto à direita"}},
        {"derrame bilateral de volumes diferentes, sinovite à direita",
         com({{"rbQuadrilDerrameArticularPresenteDInfantil", "1"}, {"rbQuadrilDerrameArticularPresenteEInfantil", "1"},
              {"cbQuadrilDerrameArticularPresenteVolumeEInfantil", "moderado"}, {"chbQuadrilEspessamentoSinovialDInfantil", "1"}}),
         {"Presença de derrame articular bilateral, discreto à direita e moderado à esquerda, associado à direita a espessamento sinovial.",
          "Derrame articular bilateral associado a sinovite à direita."}},
        {"derrame bilateral com sinovite dos dois lados",
         com({{"rbQuadrilDerrameArticularPresenteDInfantil", "1"}, {"rbQuadrilDerrameArticularPresenteEInfantil", "1"},
              {"chbQuadrilEspessamentoSinovialDInfantil", "1"}, {"chbQuadrilEspessamentoSinovialEInfantil", "1"}}),
         {"bilateral, discreto, associado a espessamento sinovial bilateral.", "Derrame articular bilateral associado a sinovite."}},
        {"derrame só à direita",
         com({{"rbQuadrilDerrameArticularPresenteDInfantil", "1"}, {"chbQuadrilEspessamentoSinovialDInfantil", "1"}}),
         {"\\par\\par Presença de derrame articular discreto à direita, associado a espessamento sinovial."
          "\\par\\par Ausência de derrame articular no quadril contralateral.\\par",
          "Derrame articular à direita associado a sinovite."}},
        {"derrame só à esquerda",
         com({{"rbQuadrilDerrameArticularPresenteEInfantil", "1"}, {"cbQuadrilDerrameArticularPresenteVolumeEInfantil", "volumoso"}}),
         {"Presença de derrame articular volumoso à esquerda.\\par\\par Ausência de derrame articular no quadril contralateral.",
          "\\par\\par Derrame articular à esquerda."}},
        {"subluxação à direita e luxação à esquerda",
         com({{"rbCabecaFemoralSubluxacaoInfantilD", "1"}, {"rbCabecaFemoralLuxacaoInfantilE", "1"}}),
         {"\\par\\par Subluxação lateral da cabeça femoral direita.\\par\\par Luxação lateral da cabeça femoral esquerda."},
         {"encaixada"}},
        {"subluxação bilateral",
         com({{"rbCabecaFemoralSubluxacaoInfantilD", "1"}, {"rbCabecaFemoralSubluxacaoInfantilE", "1"}}),
         {"Subluxação lateral da cabeça femoral bilateral."}},
        {"luxação à esquerda, cabeça direita normal",
         com({{"rbCabecaFemoralLuxacaoInfantilE", "1"}}),
         {"Luxação lateral da cabeça femoral esquerda.\\par\\par Cabeça femoral direita encaixada e com morfologia conservada em repouso."}},
        {"acetábulo raso à esquerda",
         com({{"rbAcetabuloRasoInfantilE", "1"}}),
         {"Acetábulo raso à esquerda.\\par\\par Acetábulo e lábio cartilaginoso com morfologia e ecotextura preservadas à direita."}},
        {"promontórios arredondados",
         com({{"rbPromontorioArredondadoInfantilD", "1"}, {"rbPromontorioArredondadoInfantilE", "1"}}),
         {"\\par\\par Promontório arredondado bilateral."},
         {"Promontório de aspecto preservado", "Promontórios de aspecto"}},
        {"instabilidade à direita",
         com({{"rbAvaliacaoDinamicaInstabilidadeInfantilD", "1"}}),
         {"Sinais de instabilidade durante a realização das manobras dinâmicas à direita."
          "\\par\\par Ausência de anormalidades durante as manobras dinâmicas à esquerda."}},
        {"instabilidade bilateral",
         com({{"rbAvaliacaoDinamicaInstabilidadeInfantilD", "1"}, {"rbAvaliacaoDinamicaInstabilidadeInfantilE", "1"}}),
         {"Sinais de instabilidade durante a realização das manobras dinâmicas bilateralmente."},
         {"Ausência de anormalidades"}},
    });
    // clang-format on
}

// Ia and Ib count as normal and the other types listed as dysplasia. Equal types are named once,
// "bilateral (quadril tipo IIc", and different ones with their sides, "IIa à direita e IIIb à
// esquerda". With one side of each kind the dysplasia comes first, whichever side it is on. An
// alpha of 40 with a beta of 80 still concludes Ia, because the buttons alone decide. The settings
// that drop the title and the conclusion act on the adult report, so the infant one keeps both.
TEST_F(TrechosDoLaudoQuadrilTeste, InfantilConclusaoDeGraf)
{
    // Takes the object names of the two type buttons, right first, and covers the rows that need
    // nothing else set.
    const auto infantil = [](const char *direito, const char *esquerdo) {
        // Both sides are always set, even to Ia, which the reset already gives, so that each row
        // states the whole pair it is testing.
        return std::vector<Ajuste>{{"cbUsQuadrilSubtipo", "Quadril Infantil"}, {direito, "1"}, {esquerdo, "1"}};
    };
    // Includes the paragraph break after the heading, so a sentence appended to it must be the
    // very first of the conclusion and not just somewhere after it.
    const QString graf = QStringLiteral("CONCLUSÃO:\\cf0\\cf2\\b0 \\par\\par ");
    // clang-format off
    verificar({
        {"Ia dos dois lados: uma frase só",
         infantil("rbGraf_IaD", "rbGraf_IaE"),
         {graf + "Quadril normal bilateralmente (Ia) segundo a classificação de Graf. \\cf0"},
         {"Displasia", "#"}},
        {"Ia e Ib", infantil("rbGraf_IaD", "rbGraf_IbE"), {"Quadril normal bilateralmente (Ia à direita e Ib à esquerda) segundo a classificação de Graf."}},
        {"IIa à direita, Ia à esquerda: displasia antes do normal",
         infantil("rbGraf_IIaD", "rbGraf_IaE"),
         {graf + "Displasia acetabular à direita (quadril tipo IIa segundo classificação de Graf).",
          "\\par\\par Quadril normal à esquerda (Ia) segundo a classificação de Graf."}},
        {"Ib à direita, IV à esquerda",
         infantil("rbGraf_IbD", "rbGraf_IVE"),
         {"Displasia acetabular à esquerda (quadril tipo IV segundo classificação de Graf).", "Quadril normal à direita (Ib) segundo"}},
        {"IIc dos dois lados", infantil("rbGraf_IIcD", "rbGraf_IIcE"), {"Displasia acetabular bilateral (quadril tipo IIc segundo classificação de Graf)."},
         {"Quadril normal"}},
        {"IIa e IIIb", infantil("rbGraf_IIaD", "rbGraf_IIIbE"), {"bilateral (quadril tipo IIa à direita e IIIb à esquerda segundo classificação de Graf)."}},
        {"IId e IIb", infantil("rbGraf_IIdD", "rbGraf_IIbE"), {"(quadril tipo IId à direita e IIb à esquerda segundo"}},
        {"o tipo nunca vem dos ângulos",
         {{"cbUsQuadrilSubtipo", "Quadril Infantil"}, {"nudAnguloAlfaQuadrilD", "40"}, {"nudAnguloBetaQuadrilD", "80"}},
         {"Ângulo alfa\\cell 40\\cell 60\\cell", "Ângulo beta\\cell 80\\cell 55\\cell", "Quadril normal bilateralmente (Ia)"}},
        {"sem concluir e sem título: o infantil tem título e conclusão",
         {{"cbUsQuadrilSubtipo", "Quadril Infantil"}},
         {"\\cf1 Ultrassonografia do Quadril Infantil\\cf0", "CONCLUSÃO:", "Quadril normal bilateralmente"},
         {},
         {{&USQuadril_Concluir, "false"}, {&IncluirTituloUSQuadril, "false"}}},
        {"ordem infantil trocada: a tabela antes dos achados",
         {{"cbUsQuadrilSubtipo", "Quadril Infantil"}},
         {"\\b Ângulos de Graf:\\b0 ", "Ausência de derrame articular.", "Ausência de anormalidades durante a realização"},
         {},
         {{&Ordem_dos_Paragrafos_USQuadril_Infantil, "ângulos*derrame_articular*cabeças_femorais*acetábulos*promontórios*avaliação_dinâmica"}}},
    });
    // clang-format on
}

// The phrases can be edited by the user, so the report must cope with one that is empty and with
// one that lacks the wording it usually shortens.
TEST_F(LaudoQuadrilTeste, FrasesEditadasDaTabelaEDoDerrame)
{
    // The effusion is marked on both sides with the volume left at "discreto", the case in which
    // the usual phrase would be shortened.
    form->btnReiniciar->click();
    // clang-format off
    ajustar({{"cbUsQuadrilSubtipo", "Quadril Infantil"}, {"rbQuadrilDerrameArticularPresenteDInfantil", "1"},
             {"rbQuadrilDerrameArticularPresenteEInfantil", "1"}});
    // clang-format on
    // Without the title phrase the table follows the previous paragraph at once.
    editarFrase(QStringLiteral("Frases_Quadril"), QStringLiteral("Frase_Quadril_Infantil_Titulo_da_Tabela_de_Angulos"), QString());
    // A bilateral phrase without ", X à direita e X à esquerda" is written as it is.
    editarFrase(QStringLiteral("Frases_Quadril"), QStringLiteral("Frase_Derrame_Articular_Bilateral_no_Quadril_Infantil"),
                QStringLiteral("Derrame bilateral: %1 e %2"));
    // Both phrases are edited before this single report, so the checks below all read the same
    // text.
    const QString laudo = gerar();
    // The two volumes are equal, but there is no ", X à direita e X à esquerda" to cut down, so
    // "%1 e %2" is filled in as it stands and the word appears twice.
    EXPECT_TRUE(laudo.contains(QStringLiteral("\\par\\par Derrame bilateral: discreto e discreto.\\par"))) << laudo.toStdString();
    // In the default order the dynamic evaluation comes just before the angles, so its paragraph
    // must run straight into the first table row, with no empty heading between them.
    EXPECT_TRUE(laudo.contains(QStringLiteral("manobras dinâmicas.\\par{\\trowd"))) << laudo.toStdString();
    EXPECT_FALSE(laudo.contains(QStringLiteral("Ângulos de Graf")));
}

TEST_F(LaudoQuadrilTeste, AnguloApagadoParaOLaudoENomeiaOCampo)
{
    form->btnReiniciar->click();
    // The angles are written by the infant report, so the infant exam is chosen before one of them
    // is emptied.
    ajustar({{"cbUsQuadrilSubtipo", "Quadril Infantil"}});
    // The text is cleared in the line edit inside the field, which leaves it empty as a user
    // would, without passing a value through the field's own setText().
    controle<TCampoNumerico>("nudAnguloAlfaQuadrilE")->findChild<QLineEdit *>()->clear();
    // An empty result is how gerar() tells that no report was made; the reason is in the message
    // checked next.
    EXPECT_EQ(gerar(), QString());
    // Worded as every exam words a measurement its row names for messages.
    EXPECT_EQ(dialogos->textos(),
              QStringList{QStringLiteral("Há uma medida vazia ou inválida em \"Alfa (quadril esquerdo)\". Corrija-a e gere o laudo novamente.")});
    // A refused report must not be handed over even in part, so the list of delivered reports
    // stays empty.
    EXPECT_TRUE(saida.laudosEntregues.isEmpty());
    // The form is left as it was, the infant exam still chosen, for the field to be mended.
    EXPECT_EQ(controle<QComboBox>("cbUsQuadrilSubtipo")->currentText(), QStringLiteral("Quadril Infantil"));
    // The first message is dropped before the second attempt, so that it is not taken for a new
    // one.
    dialogos->limpar();
    controle<TCampoNumerico>("nudAnguloAlfaQuadrilE")->setText(QStringLiteral("58"));
    // Mending the one field is enough. The right side still has the 60 of the reset and the left
    // shows the new 58, which also checks that the columns are not swapped.
    EXPECT_TRUE(gerar().contains(QStringLiteral("Ângulo alfa\\cell 60\\cell 58\\cell")));
}

// Several general settings are combined because they meet in the same few control words at the end
// of the report: the table row, bold, italics and the comparison each open something that has to
// be closed in the right order.
TEST_F(LaudoQuadrilTeste, InfantilComConclusaoEmTabelaMaiusculasNegritoItalicoEComparacao)
{
    using C = Configuracoes::Chave;
    // Switches in the general settings are stored as text, as the hip's own are.
    const QString sim = QStringLiteral("true");
    // clang-format off
    definirGerais({{C::Conclusao_dentro_de_Tabela, sim}, {C::TextoDaConclusaoEmNegrito, sim}, {C::TextoDaConclusaoEmMaiusculas, sim},
                   {C::LaudoEmItalico, sim}});
    // clang-format on
    form->btnReiniciar->click();
    // One finding gives the conclusion two paragraphs, the left effusion and the normal Graf
    // types, and rbInalterado adds the comparison sentence after them.
    ajustar({{"cbUsQuadrilSubtipo", "Quadril Infantil"}, {"rbQuadrilDerrameArticularPresenteEInfantil", "1"}, {"rbInalterado", "1"}});
    const QString laudo = gerar();
    // Italics are switched on once, by the \i between \qj and \cf2 at the head of the body, before
    // the first paragraph.
    EXPECT_TRUE(laudo.contains(QStringLiteral("\\pard\\sl276\\f0\\fs24 \\qj\\i\\cf2\\par\\par Presença de derrame articular discreto à esquerda.")))
        << laudo.toStdString();
    // The conclusion in its table row, in capitals and bold, closed by the infant's own "\i0 \cf0";
    // the comparison in the same row, in small letters; the row closed once at the end.
    const qsizetype fim = laudo.indexOf(QStringLiteral("\\sl276\\slmult0"));
    // fim is where the conclusion starts. The format given again after the angle table is the
    // first place where "\sl276" is followed by "\slmult0"; the body opens with "\sl276\f0" and
    // does not match. The assertion stops the test when it is not found, since mid() would
    // otherwise be given -1.
    ASSERT_GE(fim, 0);
    // Everything from there to the end is compared, so nothing may follow the closing brace.
    // Capitals change the visible text alone: "(Ia)" becomes "(IA)", while control words such as
    // \par keep their small letters, without which the RTF would no longer be read correctly.
    EXPECT_EQ(laudo.mid(fim),
              QStringLiteral("\\sl276\\slmult0\\qj\\cf2 "
                             "\\par\\par{\\trowd\\trgaph70\\cellx1980\\cellx8482\\pard\\intbl \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 \\b \\cell "
                             "\\par\\par DERRAME ARTICULAR À ESQUERDA.\\par\\par QUADRIL NORMAL BILATERALMENTE (IA) SEGUNDO A CLASSIFICAÇÃO DE GRAF. "
                             "\\b0 \\i0 \\cf0"
                             "\\par\\par Ausência de modificações significativas em relação ao exame anterior . "
                             "\\cell\\row}\\pard \\i0 \\cf0\\cf0\\par\\par }"));
}
