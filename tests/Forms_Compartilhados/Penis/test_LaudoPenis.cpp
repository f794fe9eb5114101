// The penis report through the exam test kit: a normal exam and one with a plaque and the
// velocity table typed out whole; the Doppler introduction, the erectile response and its
// conclusion, the table's optional rows, both units, typed lists reaching the RTF escaped, the
// settings that shape the report and the tags.

#include "KitDeExame.h"
#include "Penis/ConfigPenis_Secao.h"
#include "Penis/Form_Penis.h"

namespace {

// The outer {\rtf1 group opened here stays open until the closing brace in kFim, so a report put
// together without kFim is unbalanced RTF. The colour table has an empty entry 0 and three black
// ones, which the pieces below pick by index: \cf1 for the title, \cf2 for the body and \cf3 for
// the conclusion heading. Font \f1 serves the title and \f0 the body.
const QString kCabecalho = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1");
// Without the Doppler study the title starts with two blanks, and the clean-up leaves two of the three.
const QString kTitulo = QStringLiteral("\\pard\\f1\\fs24 \\qc\\par\\cf1  Ultrassonografia de Pênis\\cf0 \\par\\pard");
// A single blank after \cf1 ends the control word and prints nothing, so this title starts flush.
// In kTitulo the second blank is real text, and the two constants therefore differ by more than
// the words "com Doppler".
const QString kTituloDoppler = QStringLiteral("\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia de Pênis com Doppler\\cf0 \\par\\pard");
// Follows the \pard that closes the title, which dropped the centring. Line spacing, justification
// and the body colour are set here once for the paragraphs that follow.
const QString kCorpo = QStringLiteral("\\pard\\sl276\\f0\\fs24 \\qj\\cf2");
// Bold and \cf3 cover the heading alone: \b0 and \cf2 put the body style back before the first
// conclusion paragraph.
const QString kConclusao = QStringLiteral("\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 ");
// The two \cf0 stand side by side because this fixture's reports carry no tags. With tags on, the
// hidden \v text sits between them, so kFim does not fit the reports of LaudoPenisComTagsTeste.
const QString kFim = QStringLiteral("\\cf0\\cf0\\par\\par }");

// The four structure paragraphs in report order: skin, corpus spongiosum, corpora cavernosa,
// urethra. A case that leaves one out cannot use this constant and types the remaining paragraphs
// itself, as the one without skin and urethra does.
const QString kEstruturas = QStringLiteral(
    "\\par\\par Pele e tecido subcutâneo com espessura e ecotextura habituais.\\par\\par Corpo esponjoso com aspecto ultrassonográfico "
    "normal.\\par\\par Corpos cavernosos simétricos, de contornos regulares e ecotextura homogênea.\\par\\par Espessura preservada da "
    "parede uretral.");
// Kept apart from kEstruturas because the calcification choice replaces just this paragraph. The
// "habituais" wording still ends in a normal conclusion, while "abundantes" brings a conclusion of
// its own.
const QString kSemCalcificacoes = QStringLiteral("\\par\\par Ausência de calcificações arteriais.");
// The plaque paragraph takes this one's place, after the calcifications and before the velocity
// table or the erectile response.
const QString kAlbugineaNormal = QStringLiteral("\\par\\par Não se detectam placas ou calcificações na túnica albugínea.");
// Opens the body, ahead of the structures, when the Doppler study is included. The 20 mcg and the
// drug name are what the report gives when a case sets neither; the literal report sets a dose of
// 10 and the escaping case another drug.
const QString kIntroducao = QStringLiteral("\\par\\par Avaliação realizada antes e após a injeção de 20 mcg de Prostaglandina E no corpo "
                                           "cavernoso revelou:");
// The blank after the full stop belongs to the expected text: the conclusion's last paragraph ends
// with one before kFim. Paragraphs in the middle, such as the Peyronie one, have none.
const QString kNormal = QStringLiteral("\\par\\par Exame ultrassonográfico do pênis dentro dos padrões da normalidade. ");
// Stands in for kNormal when the Doppler study is included and nothing abnormal is concluded. That
// covers a "satisfatória" response, an absent response that is not cited, and a systolic velocity
// of 5 cm/s.
const QString kNormalDoppler = QStringLiteral("\\par\\par Estudo do pênis com Doppler dentro dos padrões da normalidade. ");
// Closes a conclusion that already names a finding, so in these cases it never appears together
// with kNormal or kNormalDoppler.
const QString kDemais = QStringLiteral("\\par\\par Restante do exame sem particularidades. ");

// The row definition of the velocity table, borderless.
const QString kLinha = QStringLiteral("{\\trowd\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\cellx2773\\cellx5654\\cellx8536"
                                      "\\pard\\intbl ");

// Joins the pieces without adding separators, so corpo and conclusao must bring their own leading
// \par\par. The literal reports above the other cases use none of these constants, so a mistake in
// a shared piece cannot hide in both places.
QString laudo(const QString &titulo, const QString &corpo, const QString &conclusao)
{
    // The order is that of the finished report. The header has to come first and kFim last, since
    // they open and close the same RTF group.
    return kCabecalho + titulo + kCorpo + corpo + kConclusao + conclusao + kFim;
}

} // namespace

// Adds nothing to the kit: the reports compared through it end in kFim, with no hidden tag text.
class LaudoPenisTeste : public KitDeExame<TFormPenis>
{
};

// Typed out whole: the normal exam, and a plaque with the Doppler study and the whole velocity table.
TEST_F(LaudoPenisTeste, LaudosLiteraisNormalEPlacaComTabela)
{
    // clang-format off
    verificarLaudos({
        {"normal",
         {},
         QStringLiteral(
             "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
             "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
             "\\pard\\f1\\fs24 \\qc\\par\\cf1  Ultrassonografia de Pênis\\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
             "\\par\\par Pele e tecido subcutâneo com espessura e ecotextura habituais.\\par\\par Corpo esponjoso com aspecto ultrassonográfico "
             "normal.\\par\\par Corpos cavernosos simétricos, de contornos regulares e ecotextura homogênea.\\par\\par Espessura preservada da "
             "parede uretral.\\par\\par Ausência de calcificações arteriais.\\par\\par Não se detectam placas ou calcificações na túnica "
             "albugínea.\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 \\par\\par Exame ultrassonográfico do pênis dentro dos padrões da "
             "normalidade. \\cf0\\cf0\\par\\par }")},
        {"placa com Doppler e a tabela inteira",
         {{"rbPenisAlbugineaPlacaCalcificada", "1"}, {"nudPenisAlbugineaPlacaCalcificada1", "8"}, {"nudPenisAlbugineaPlacaCalcificada2", "5"},
          {"cbbPenisAlbugineaPlacaCalcificadaDesvio", "moderado"}, {"chbPenisIncluirDoppler", "1"}, {"nudPenisDopplerDose", "10"},
          {"chbExibirTabelaDeVelocidades", "1"}, {"chbCitarCalibres", "1"}, {"chbCitarIR", "1"}, {"nudPenisDopplerVelSistPosD", "45"},
          {"nudPenisDopplerVelSistPosE", "38"}, {"cbbPenisDopplerCalibrePreE", "0,6"}, {"cbbPenisDopplerAceleracaoE", "5,5"},
          {"nudPenisDopplerRIE", "0,9"}},
         QStringLiteral(
             "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fprq1\\fcharset0 Calibri;}{\\f1\\fnil\\fprq2\\fcharset0 Calibri;}"
             "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;}}\\viewkind4\\uc1"
             "\\pard\\f1\\fs24 \\qc\\par\\cf1 Ultrassonografia de Pênis com Doppler\\cf0 \\par\\pard\\pard\\sl276\\f0\\fs24 \\qj\\cf2"
             "\\par\\par Avaliação realizada antes e após a injeção de 10 mcg de Prostaglandina E no corpo cavernoso revelou:"
             "\\par\\par Pele e tecido subcutâneo com espessura e ecotextura habituais.\\par\\par Corpo esponjoso com aspecto ultrassonográfico "
             "normal.\\par\\par Corpos cavernosos simétricos, de contornos regulares e ecotextura homogênea.\\par\\par Espessura preservada da "
             "parede uretral.\\par\\par Ausência de calcificações arteriais.\\par\\par Presença de placa calcificada na face anterior da "
             "albugínea no terço médio do pênis, medindo 0,8 x 0,5 cm. A placa determina desvio moderado."
             "\\par\\par \\b Parâmetros do Doppler das aa. Cavernosas:\\b0 "
             "{\\trowd\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\cellx2773\\cellx5654\\cellx8536\\pard\\intbl "
             "\\cell \\b DIREITA\\b0 \\cell \\b ESQUERDA\\b0 \\cell\\row}"
             "{\\trowd\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\cellx2773\\cellx5654\\cellx8536\\pard\\intbl "
             "Calibre \\cell Pré: 0,05 cm\\cell Pré: 0,06 cm\\cell\\row}"
             "{\\trowd\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\cellx2773\\cellx5654\\cellx8536\\pard\\intbl "
             "\\cell Pós: 0,09 cm\\cell Pós: 0,09 cm\\cell\\row}"
             "{\\trowd\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\cellx2773\\cellx5654\\cellx8536\\pard\\intbl "
             "Vel. Sist. Pré\\cell 20 cm/s\\cell 20 cm/s\\cell\\row}"
             "{\\trowd\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\cellx2773\\cellx5654\\cellx8536\\pard\\intbl "
             "Vel. Sist. Pós\\cell 45 cm/s\\cell 38 cm/s\\cell\\row}"
             "{\\trowd\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\cellx2773\\cellx5654\\cellx8536\\pard\\intbl "
             "Vel. Diast. Pós\\cell 20 cm/s\\cell 20 cm/s\\cell\\row}"
             "{\\trowd\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\cellx2773\\cellx5654\\cellx8536\\pard\\intbl "
             "Aceleração\\cell 6,0 m/s²\\cell 5,5 m/s²\\cell\\row}"
             "{\\trowd\\trgaph70\\trleft-108\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\cellx2773\\cellx5654\\cellx8536\\pard\\intbl "
             "I. R. \\cell 0,65\\cell 0,90\\cell\\row}\\pard \\sl276\\slmult0\\qj\\cf2 "
             "\\par\\par Após a injeção do fármaco, observou-se resposta erétil máxima."
             "\\par\\par \\b \\cf3 CONCLUSÃO:\\cf0\\cf2\\b0 \\par\\par Sinais compatíveis com Doença de Peyronie.\\par\\par Restante do exame "
             "sem particularidades. \\cf0\\cf0\\par\\par }")},
    });
    // clang-format on
}

// Each case gives a name, the controls to set and the expected report. The cases start from a
// clean form: the plaque without deviation comes after several Doppler cases and still expects the
// plain title. The case that unticks the Doppler names that box twice, first on and last off, so
// it depends on the settings being applied in list order; the response and the table it set in
// between must then leave no trace.
TEST_F(LaudoPenisTeste, AchadosEConclusoesDoDopplerEDaAlbuginea)
{
    // Ends in a blank so that a case appends just the word and the full stop, as in "máxima.". Of
    // the words tried here, "máxima" and "satisfatória" leave the conclusion normal, while
    // "discreta" is concluded in a paragraph of its own.
    const QString resposta = QStringLiteral("\\par\\par Após a injeção do fármaco, observou-se resposta erétil ");
    // The form works in millimetres here and the report in centimetres, so the 8 and 5 set by the
    // case come out as 0,8 x 0,5 cm. The text stops before the sentence on the deviation, which
    // the case appends with its own leading blank.
    const QString placa = QStringLiteral("\\par\\par Presença de placa calcificada na face anterior da albugínea no terço médio do pênis, medindo "
                                         "0,8 x 0,5 cm.");
    // Without a full conclusion of its own: it is followed by kDemais, which supplies the closing
    // blank.
    const QString peyronie = QStringLiteral("\\par\\par Sinais compatíveis com Doença de Peyronie.");
    // The velocity table with its header, the three velocity rows and the acceleration row.
    const QString tabelaSimples = QStringLiteral("\\par\\par \\b Parâmetros do Doppler das aa. Cavernosas:\\b0 ") + kLinha
        + QStringLiteral("\\cell \\b DIREITA\\b0 \\cell \\b ESQUERDA\\b0 \\cell\\row}") + kLinha
        + QStringLiteral("Vel. Sist. Pré\\cell 20 cm/s\\cell 20 cm/s\\cell\\row}") + kLinha
        + QStringLiteral("Vel. Sist. Pós\\cell 5 cm/s\\cell 40 cm/s\\cell\\row}") + kLinha
        + QStringLiteral("Vel. Diast. Pós\\cell 20 cm/s\\cell 20 cm/s\\cell\\row}") + kLinha
        + QStringLiteral("Aceleração\\cell 6,0 m/s²\\cell 6,0 m/s²\\cell\\row}\\pard \\sl276\\slmult0\\qj\\cf2 ");
    // clang-format off
    verificarLaudos({
        {"Doppler normal: introdução, resposta máxima, conclusão do Doppler",
         {{"chbPenisIncluirDoppler", "1"}},
         laudo(kTituloDoppler, kIntroducao + kEstruturas + kSemCalcificacoes + kAlbugineaNormal + resposta + QStringLiteral("máxima."),
               kNormalDoppler)},
        {"resposta satisfatória não conclui",
         {{"chbPenisIncluirDoppler", "1"}, {"cbbPenisDopplerErecao", "satisfatória"}},
         laudo(kTituloDoppler, kIntroducao + kEstruturas + kSemCalcificacoes + kAlbugineaNormal + resposta + QStringLiteral("satisfatória."),
               kNormalDoppler)},
        {"resposta discreta conclui",
         {{"chbPenisIncluirDoppler", "1"}, {"cbbPenisDopplerErecao", "discreta"}},
         laudo(kTituloDoppler, kIntroducao + kEstruturas + kSemCalcificacoes + kAlbugineaNormal + resposta + QStringLiteral("discreta."),
               QStringLiteral("\\par\\par Resposta erétil discreta à prova farmacológica.") + kDemais)},
        {"resposta ausente sem citar a resposta: nada",
         {{"chbPenisIncluirDoppler", "1"}, {"cbbPenisDopplerErecao", "ausente"}, {"chbPenisDopplerCitarErecao", "0"}},
         laudo(kTituloDoppler, kIntroducao + kEstruturas + kSemCalcificacoes + kAlbugineaNormal, kNormalDoppler)},
        {"resposta ausente e o Doppler desmarcado: nada do Doppler",
         {{"chbPenisIncluirDoppler", "1"}, {"cbbPenisDopplerErecao", "ausente"}, {"chbExibirTabelaDeVelocidades", "1"},
          {"chbPenisIncluirDoppler", "0"}},
         laudo(kTitulo, kEstruturas + kSemCalcificacoes + kAlbugineaNormal, kNormal)},
        // Calibres and resistive indices unmarked; no velocity changes the conclusion.
        {"tabela só com velocidades e aceleração",
         {{"chbPenisIncluirDoppler", "1"}, {"chbExibirTabelaDeVelocidades", "1"}, {"nudPenisDopplerVelSistPosD", "5"}},
         laudo(kTituloDoppler, kIntroducao + kEstruturas + kSemCalcificacoes + kAlbugineaNormal + tabelaSimples + resposta + QStringLiteral("máxima."),
               kNormalDoppler)},
        {"placa sem desvio",
         {{"rbPenisAlbugineaPlacaCalcificada", "1"}, {"nudPenisAlbugineaPlacaCalcificada1", "8"}, {"nudPenisAlbugineaPlacaCalcificada2", "5"}},
         laudo(kTitulo, kEstruturas + kSemCalcificacoes + placa + QStringLiteral(" A placa não determina desvio significativo."), peyronie + kDemais)},
        {"calcificações habituais e estruturas não citadas",
         {{"rbPenisCalcificacoesArteraisNormais", "1"}, {"chbPenisCitarPeleNormal", "0"}, {"chbPenisCitarUretraNormal", "0"}},
         laudo(kTitulo,
               QStringLiteral("\\par\\par Corpo esponjoso com aspecto ultrassonográfico normal.\\par\\par Corpos cavernosos simétricos, de "
                              "contornos regulares e ecotextura homogênea.\\par\\par Presença de discretas calcificações arteriais, habituais "
                              "para a faixa etária.")
                   + kAlbugineaNormal,
               kNormal)},
        {"calcificações abundantes",
         {{"rbPenisCalcificacoesArteraisAbundantes", "1"}},
         laudo(kTitulo, kEstruturas + QStringLiteral("\\par\\par Calcificações arteriais abundantes.") + kAlbugineaNormal,
               QStringLiteral("\\par\\par Numerosas calcificações arteriais.") + kDemais)},
    });
    // clang-format on
}

// The form stays in centimetres for the whole test, including the second half. That is why the
// untouched plaque sizes there read 0,5 x 0,5 cm, the same as 5 mm would give.
TEST_F(LaudoPenisTeste, CentimetrosTextoDigitadoEscapadoEConfiguracoes)
{
    // Centimetres: the sizes and calibres are written as typed, with one and two decimals.
    definirGerais({{Configuracoes::Chave::UnidadeAUsarNosFormularios, QStringLiteral("cm")}});
    // Cleared before the paint so that the paint applies the general settings again. Without it
    // the form would keep the unit it took at its first paint.
    aplicado = false;
    // Called directly, so the unit changes at this point without waiting for a paint event. It has
    // to come before the values are set, because "1,2" and "0,07" are centimetre entries.
    form->FormPaint();
    // The lambda runs at once and yields one report for both checks below. It looks for fragments
    // instead of comparing the whole text, since the wording around them is covered by the other
    // cases.
    const QString tudo = [this] {
        iniciarCaso({}, {});
        // clang-format off
        ajustar({{"rbPenisAlbugineaPlacaCalcificada", "1"}, {"nudPenisAlbugineaPlacaCalcificada1", "1,2"},
                 {"chbPenisIncluirDoppler", "1"}, {"chbExibirTabelaDeVelocidades", "1"}, {"chbCitarCalibres", "1"},
                 {"cbbPenisDopplerCalibrePreD", "0,07"}});
        // clang-format on
        return gerar();
    }();
    // The typed 1,2 goes through undivided; read as millimetres it would have become 0,12. The
    // second size was not touched and shows the one-decimal 0,5.
    EXPECT_TRUE(tudo.contains(QStringLiteral("medindo 1,2 x 0,5 cm.")));
    // Calibres keep two decimals: the right side shows the typed 0,07 and the left its untouched
    // 0,05. In millimetres the same column divides by ten, as 0,6 giving 0,06 in the literal
    // report shows.
    EXPECT_TRUE(tudo.contains(QStringLiteral("Calibre \\cell Pré: 0,07 cm\\cell Pré: 0,05 cm\\cell\\row}")));

    // What the physician types in the lists, and the drug and conclusion typed in the settings,
    // reach the RTF escaped.
    PenisFarmacoUtilizado = QStringLiteral("Droga {X}");
    // Assigned straight to the variable, without the settings window. Left unescaped, \b would
    // switch bold on in the report; the expected \'5c is the backslash written as a character
    // code, just as \'7b and \'7d stand for the braces, which would otherwise open or close RTF
    // groups.
    ConclusaoPreferidaPeyronie = QStringLiteral("Peyronie\\b.");
    // Emptied to show that the closing paragraph is still written: the expected conclusion ends in
    // a bare \par\par and a blank. The typed response appears twice in that report, among the
    // findings and in the conclusion, and must be escaped in both.
    ConfigFraseDemaisAchadosNormaisPenis = QString();
    // clang-format off
    verificarLaudos({
        {"textos digitados",
         {{"rbPenisAlbugineaPlacaCalcificada", "1"}, {"cbbPenisAlbugineaPlacaCalcificacao", "mista{\\b}"},
          {"cbbPenisAlbugineaPlacaCalcificadaDesvio", "leve}"}, {"chbPenisIncluirDoppler", "1"}, {"cbbPenisDopplerErecao", "parcial\\par"}},
         laudo(kTituloDoppler,
               QStringLiteral("\\par\\par Avaliação realizada antes e após a injeção de 20 mcg de Droga \\'7bX\\'7d no corpo cavernoso revelou:")
                   + kEstruturas + kSemCalcificacoes
                   + QStringLiteral("\\par\\par Presença de placa mista\\'7b\\'5cb\\'7d na face anterior da albugínea no terço médio do pênis, "
                                    "medindo 0,5 x 0,5 cm. A placa determina desvio leve\\'7d.")
                   + QStringLiteral("\\par\\par Após a injeção do fármaco, observou-se resposta erétil parcial\\'5cpar."),
               // An empty rest-normal setting still leaves its paragraph.
               QStringLiteral("\\par\\par Peyronie\\'5cb.\\par\\par Resposta erétil parcial\\'5cpar à prova farmacológica.\\par\\par "))},
    });
    // clang-format on
}

// A fixture of its own because the tags are switched by a virtual method, which holds for a whole
// fixture and not for a single case.
class LaudoPenisComTagsTeste : public KitDeExame<TFormPenis>
{
protected:
    // Turns on the hidden tag text that the kit's other fixture in this test program part leaves
    // out.
    bool comTags() const override { return true; }
};

// The tags in the conclusion's order; the normal exam has none.
TEST_F(LaudoPenisComTagsTeste, TagsDasConclusoes)
{
    // Puts the form back to the normal exam, so the first report has no finding to tag.
    form->btnReiniciar->click();
    // The hidden-text pair is written even with no tag; the blank between \v and \v0 is just the
    // end of the control word. Only the end of the report is compared, as the rest does not depend
    // on the tags.
    EXPECT_TRUE(gerar().endsWith(QStringLiteral("\\cf0\\v \\v0 \\cf0\\par\\par }")));
    // clang-format off
    ajustar({{"rbPenisCalcificacoesArteraisAbundantes", "1"}, {"rbPenisAlbugineaPlacaCalcificada", "1"}, {"chbPenisIncluirDoppler", "1"},
             {"cbbPenisDopplerErecao", "ausente"}});
    // clang-format on
    const QString l = gerar();
    // One blank separates the tags, and the one after \v again ends the control word. The absent
    // response earns its tag because the Doppler study is included and the response is cited.
    EXPECT_TRUE(l.endsWith(QStringLiteral("\\cf0\\v #calcificacoes_arteriais_penianas #peyronie #disfuncao_eretil\\v0 \\cf0\\par\\par }")));
}
