// The checks every exam of a paired joint shares, run for each exam whose report is the
// side-by-side one (shoulders, elbows, wrists, hands, hips, knees, ankles), one row per exam: the
// side choice that shows its column and heading, the panels folded and unfolded all at once; a
// hidden side left out of the report; the title and conclude switches; capital conclusions on each
// side, with tags and without; what the physician types reaching the report escaped; both sides
// concluded in a table that the program's reader reads back; the section's built-in phrases, edited
// phrases reaching the next report, and the phrase check under a debugger. Each exam's own cases
// (its reports typed out whole, its tables of findings) stay in its folder.

#include "Comum/Configuracoes.h"
#include "Comum/RelatorioRTF.h"
#include "Cotovelos/ConfigCotovelos_Secao.h"
#include "Cotovelos/Form_Cotovelos.h"
#include "Frases/Unit_Banco_de_Frases_US.h"
#include "Joelho/ConfigJoelhos_Secao.h"
#include "Joelho/Form_Joelho.h"
#include "KitDeExame.h"
#include "Maos/ConfigMaos_Secao.h"
#include "Maos/Form_Maos.h"
#include "Moldura/GeradorDeLaudo.h"
#include "Moldura/LadosDoFormulario.h"
#include "Ombros/ConfigOmbros_Secao.h"
#include "Ombros/Form_Ombros.h"
#include "Punhos/ConfigPunhos_Secao.h"
#include "Punhos/Form_Punhos.h"
#include "Quadril/ConfigQuadril_Secao.h"
#include "Quadril/Form_Quadril.h"
#include "RtfReader.h"
#include "Tornozelo/ConfigTornozelos_Secao.h"
#include "Tornozelo/Form_Tornozelo.h"

#include <QTextDocument>

#include <ostream>

namespace {

// A phrase of the exam's section and a text of it.
struct Frase {
    // Looked up as Latin-1 within the exam's own section, so it stays plain ASCII and must match
    // the stored key letter for letter. Leading underscores and doubled ones, as in
    // "Frase_Tendinopatia_Sem_Rotura__Joelho", are part of the key.
    const char *chave;
    // Compared whole, so leading spaces, double spaces and a missing full stop count. "%1", "%2"
    // and so on are the places the report fills in; they stand here unfilled because the phrase is
    // compared as stored, before any value goes in.
    const char *texto;
};

// A panel of a column: its objectName and caption.
struct Painel {
    // The test joins name and caption into one line, such as "gb1E: tendão do Supraespinhal", so a
    // failure shows both at once.
    const char *nome;
    const char *titulo;
};

// One exam of a paired joint as the shared checks read it. Texts are UTF-8.
struct ExamePorLado {
    // GoogleTest takes only ASCII letters, digits and underscores here, and no two rows may share
    // a name. That is why the hand's row is "Maos" without its accent.
    const char *nome; // the row's name in the test names
    std::function<std::unique_ptr<TFormularioDeExame>()> criar;
    // Tells that criar built the form the row describes: the tests hold the form by its base type
    // and would otherwise not notice a row that builds another exam.
    const char *classe; // the form's objectName

    // The side choice across the top and the sides' two columns.
    struct Lados {
        // Each must be the objectName of a QRadioButton, since the tests look it up as one and
        // select it by setting "1". The bilateral one has to be checked on a fresh form and again
        // after the reset.
        const char *direito, *esquerdo, *bilateral; // the three radio buttons
        // The knee's form has this band under another objectName and gives its own; the other rows
        // leave the field out of their initializer and get this default.
        const char *painel = "CategoryPanel2"; // "Lado examinado"
        // Go by which side the group serves and not by its name: the numbers and letters in these
        // names do not follow one rule across the forms. The right wrist is "AdvPanelGroup2" while
        // the right elbow is "AdvPanelGroup1", and the right ankle is "CategoryPanelGroupE".
        // Swapping the two makes the visibility checks fail as soon as one side is chosen alone.
        const char *colunaDireita, *colunaEsquerda; // the groups of the sides' findings
        // Compared whole with the caption, colon included. The hand's are feminine ("MÃO
        // DIREITA:") and the ankle's name the foot too ("TORNOZELO/PÉ DIREITO:").
        const char *cabecalhoDireito, *cabecalhoEsquerdo;
        // Only the left column is spelled out. The right one is checked by number: both columns
        // together must hold twice as many panels as this list, so a panel added to the form on
        // both sides needs one new entry here, at its place in the order.
        std::vector<Painel> paineisDaColunaEsquerda; // in order
    } lados;

    // The report's title ("Ultrassonografia do Ombro"), the words of the sides after it, the title
    // and conclude switches and the section of the phrase table.
    const char *titulo;
    // Joined to the title with one space, as in "Ultrassonografia do Ombro direito". The hand's
    // row overrides both words with the feminine, "Ultrassonografia da Mão direita". They also
    // serve as search words: a report of one side alone must not hold the other side's word
    // anywhere.
    const char *direito = "direito";
    const char *esquerdo = "esquerdo";
    // Points at the program's own setting, not at a copy, because the test changes it through this
    // pointer before it generates the report. The text "false" switches the title off.
    QString *incluirTitulo;
    // Also the live setting. The test switches the conclusion off with an empty QString, where the
    // title's switch is given the text "false".
    QString *concluir;
    // Used both to read the section's built-in phrases and to edit them. A wrong name fails the
    // phrase tests and not the ones about sides or switches.
    const char *secaoDeFrases;

    // Findings of the left side, then the right side chosen alone: left out of its report.
    struct LadoOculto {
        // Set while the form still shows both sides, so the values are in place before the left
        // side gets hidden. The names end in E, the left side's letter on the controls.
        std::vector<Ajuste> achados;
        // Looked up as a QAbstractButton, so it has to be a check box or a radio button and one
        // that achados ticks. Another test hides and shows the left side and reads the same
        // control to see that its value survived.
        const char *marca; // a control of them, still ticked when hidden
        // Has to be a text that the right side's report, which is normal here, would not write on
        // its own account. "hipoecogênico" suits the elbow because the normal tendon phrase does
        // not hold it; a word shared with the normal sentences would fail without any leak between
        // the sides.
        const char *foraDoDireito; // what the right side's report never holds of them
        // The hand is the one row with any: it adds the A5 pulley of the fifth finger, which the
        // report must name as "Descontinuidade da polia A5 do V dedo,". Left out of a row, the
        // list is empty.
        std::vector<Ajuste> maisAchados; // set with the left side chosen alone
        // Each text must be found, in any order. They are searched as plain substrings of the RTF,
        // so a passage must not run across a formatting command unless the command is written into
        // it.
        QStringList noEsquerdo; // what the left side's report holds of them
    } ladoOculto;

    // Findings on both sides with the conclude switch off.
    struct SemConclusao {
        // Findings on both sides make the absence count for something: with the switch on, each of
        // them would bring its own conclusion item.
        std::vector<Ajuste> ajustes;
        // The search tells capitals from small letters, and these rely on it: a conclusion item
        // starts with a capital, as in "Bursite retrocalcaniana.", so the same word in small
        // letters inside a finding does not trip the check.
        QStringList ausentes; // conclusion texts of them, left out
        // Guards against a report that lost its findings along with the conclusion; an empty
        // report would pass the checks of ausentes.
        QStringList presentes; // findings, still written
    } semConclusao;

    // A finding of the left side with the conclusions in capitals: the right side's normal
    // conclusion and the left side's item, as they stand in the report.
    struct EmMaiusculas {
        // Touches the left side alone, so that one report shows both outcomes: the right block
        // ends in the normal conclusion and the left block in the item followed by the sentence on
        // the rest of the exam.
        std::vector<Ajuste> ajustes;
        // Carries the RTF around the words, so it also fixes the paragraph breaks before the
        // sentence and the colour reset after it. The same passage must hold with tags switched on
        // and off.
        const char *normal;
        // The capitals must reach accented letters too: "LUXAÇÃO MEDIAL DO TENDÃO" and "BURSITE
        // TROCANTÉRICA" fail if only unaccented letters are raised.
        const char *conclusao;
    } emMaiusculas;

    // Texts typed into the form and into the settings, and the report's passages that hold them
    // escaped.
    struct Digitado {
        // Each row begins by choosing the right side alone, so the report has one block and the
        // passages below are looked for in it. The typed texts carry "{", "}" and "\", the three
        // characters RTF reads as its own syntax.
        std::vector<Ajuste> ajustes;
        // Each pair is a setting and the text to put in it. These are written straight into the
        // globals and hold the same three characters, since such texts go into the title and the
        // conclusion just as typed ones go into the findings.
        std::vector<std::pair<QString *, const char *>> configuracoes;
        // RTF writes a character as \'hh with its hexadecimal code: "{" becomes \'7b, "}" becomes
        // \'7d and "\" becomes \'5c. A typed "{oblíqua}\par" must therefore read
        // \'7boblíqua\'7d\'5cpar, which shows the word "\par" and does not break the paragraph.
        // The accented letters are expected as they are.
        std::vector<const char *> escapados;
    } digitado;

    // Findings on both sides with the conclusions in a table, in capitals, in bold and the report
    // in italics: what the document the program reads of it holds.
    struct EmTabela {
        // One finding on each side, so both sides have a conclusion to put in a table, and the
        // comparison with earlier exams chosen as well.
        std::vector<Ajuste> ajustes;
        // Searched in the plain text of the document and not in the RTF, so no commands stand in
        // them. Conclusion items are in capitals because that setting is on; findings and the
        // comparison sentence keep their usual letters, which shows that the setting touches the
        // conclusion alone.
        std::vector<const char *> textos;
    } emTabela;

    // Every phrase of the section with its built-in text.
    std::vector<Frase> frases;

    // Phrases edited in the phrase file, and what the next report holds of them (at least once, or
    // the number of times given).
    struct FrasesEditadas {
        // Unlike what is typed into the form, a phrase may carry RTF of its own: "Derrame \b
        // articular\b0 ." must reach the report with its bold commands working, not escaped.
        std::vector<Frase> frases;
        // Choosing one side keeps the report to one block. The elbow leaves both sides chosen,
        // because its row counts the blocks.
        std::vector<Ajuste> ajustes;
        // Passages that span an edited phrase and its neighbours, which also pins the place the
        // phrase takes in the report. The introduction stands right after "\qj\cf2\par\par ",
        // ahead of the first finding.
        QStringList contem;
        // Exact counts, for a phrase that each side's block must write once: the elbow's
        // introduction is expected 2 times in a bilateral report.
        std::vector<std::pair<const char *, int>> contagens;
    } frasesEditadas;

    // The check of the phrases for "**NAO_DEFINIDA**" under a debugger: phrases it leaves out
    // and what the report writes of them; a phrase it checks, and the controls that have a report
    // write it once no debugger is present.
    struct Depurador {
        // These are edited to hold the marker and must not stop the report. Leave the list empty
        // for an exam where there is nothing of the kind to show; the first report is then made
        // with the phrases unedited.
        std::vector<Frase> foraDaVerificacao;
        // May be empty even when phrases were left out of the check, as in the wrist's row. The
        // test then asserts just that a report came out and no message was shown.
        QStringList noLaudo;
        // Its text must hold "**NAO_DEFINIDA**" exactly, or the debugger part has nothing to find.
        // It should also be a phrase that the controls below bring into the report, since the last
        // step looks for it there.
        Frase verificada;
        // Empty where the report of a fresh form already writes the phrase, such as a normal
        // tendon or fascia sentence; the shoulder and the elbow need a finding ticked first.
        std::vector<Ajuste> ajustes;
    } depurador;
};

// A failure names the row, as the test's name does.
void PrintTo(const ExamePorLado &e, std::ostream *os)
{
    *os << e.nome;
}

std::string nomeDaLinha(const testing::TestParamInfo<ExamePorLado> &info)
{
    return info.param.nome;
}

// Rows use designated initializers: the fields must keep the order of the struct, and one left out
// takes its default or stays empty. The typed "ant\b {x}" lands in "luxado %1mente.", hence the
// expected "luxado ant\'5cb \'7bx\'7dmente.", with the ending glued to the escaped brace. The
// edited normal tendon phrase follows two different subjects, the three cuff tendons and the
// biceps, so the one edit is expected twice in the same passage. The debugger's phrase concerns
// fluid in the biceps sheath, which a fresh form does not report, so it needs its check box at the
// end.
ExamePorLado ombros()
{
    // clang-format off
    return {
        .nome = "Ombros",
        .criar = [] { return std::make_unique<TFormOmbros>(); },
        .classe = "TFormOmbros",
        .lados = {.direito = "rbUSOmbroDireito", .esquerdo = "rbUSOmbroEsquerdo", .bilateral = "rbUSOmbroBilateral",
                  .colunaDireita = "AdvPanelGroup1", .colunaEsquerda = "AdvPanelGroupDir",
                  .cabecalhoDireito = "OMBRO DIREITO:", .cabecalhoEsquerdo = "OMBRO ESQUERDO:",
                  .paineisDaColunaEsquerda = {{"gb1E", "tendão do Supraespinhal"}, {"gb2E", "ventre do Supraespinhal"},
                                              {"gb3E", "tendão do Infraespinhal"}, {"gb4E", "ventre do Infraespinhal"},
                                              {"gb5E", "tendão do Subescapular"}, {"gb6E", "tendão da cabeça longa do Bíceps"},
                                              {"gb7E", "bolsa Subacromial-subdeltoídea"}, {"gb8E", "articulação Acromioclavicular"}}},
        .titulo = "Ultrassonografia do Ombro",
        .incluirTitulo = &IncluirTituloUSOmbros,
        .concluir = &USOmbro_Concluir,
        .secaoDeFrases = "Frases_Ombro",
        .ladoOculto = {.achados = {{"chbArtAcromioclavicularOsteofitoseE", "1"}},
                       .marca = "chbArtAcromioclavicularOsteofitoseE",
                       .foraDoDireito = "osteófitos",
                       .noEsquerdo = {"Presença de osteófitos marginais"}},
        .semConclusao = {.ajustes = {{"chbSupraEspinhalTendinopatiaD", "1"}, {"chbArtAcromioclavicularOsteofitoseE", "1"}},
                         .ausentes = {"Tendinopatia"},
                         .presentes = {"Presença de osteófitos marginais"}},
        .emMaiusculas = {.ajustes = {{"chbCabecaBicepsLuxacaoE", "1"}},
                         .normal = "\\par\\par EXAME SEM ANORMALIDADES DETECTÁVEIS PELO MÉTODO. \\cf0\\par",
                         .conclusao = "\\par\\par LUXAÇÃO MEDIAL DO TENDÃO DA CABEÇA LONGA DO BÍCEPS.\\par\\par RESTANTE DO EXAME"},
        .digitado = {.ajustes = {{"rbUSOmbroDireito", "1"}, {"chbSupraEspinhalRoturaParcialD", "1"}, {"cbSupraEspinhalRoturaParcialDTipo", "{oblíqua}\\par"},
                                 {"chbCabecaBicepsLuxacaoD", "1"}, {"cbCabecaBicepsLuxacaoDTipo", "ant\\b {x}"},
                                 {"chbBolsaSubacromialComLiquidoD", "1"}, {"cbBolsaSubacromialLiquidoQuantidadeD", "{grande}"},
                                 {"chbBolsaSubacromialComEspessamentoSinovialD", "1"}},
                     .configuracoes = {{&TituloUSOmbros, "Ombro {x}\\"}, {&ConclusaoPreferidaBursite_Ombro, "Bursite \\b {sim}."},
                                       {&ExpressaoPreferidaTendinopatia_Ombro, "Tendinite}"}},
                     .escapados = {"rotura parcial \\'7boblíqua\\'7d\\'5cpar medindo", "luxado ant\\'5cb \\'7bx\\'7dmente.",
                                   "Presença de líquido em \\'7bgrande\\'7d quantidade", "Ombro \\'7bx\\'7d\\'5c direito",
                                   "Bursite \\'5cb \\'7bsim\\'7d.", "Tendinite\\'7d do supraespinhal, com sinais de rotura parcial.",
                                   "Luxação ant\\'5cb \\'7bx\\'7d do tendão"}},
        .emTabela = {.ajustes = {{"chbSupraEspinhalRoturaCompletaD", "1"}, {"chbArtAcromioclavicularOsteofitoseE", "1"}, {"rbNaoDisponivel", "1"}},
                     .textos = {"TENDINOPATIA DO SUPRAESPINHAL, COM SINAIS DE ROTURA COMPLETA.", "SINAIS DE OSTEOARTROSE ACROMIOCLAVICULAR.",
                                "Presença de osteófitos marginais na articulação acromioclavicular.",
                                "Exames anteriores não disponíveis para análise comparativa."}},
        .frases = {
            {"_Frase_Introdutoria_Ombros", ""},
            {"Frase_Tendinopatia_Sem_Rotura", "hipoecogênico, espessado, sem evidências de rotura."},
            {"Frase_Tendinopatia_Sem_Rotura_no_Plural", "hipoecogênicos, espessados, sem evidências de rotura."},
            {"Frase_Rotura_Parcial_Ombro", "%1 hipoecogênico, espessado, observando-se sinais de rotura parcial%2 medindo %3 x %4 x %5 cm."},
            {"Frase_Rotura_Completa", "hipoecogênico, heterogêneo, observando-se sinais de rotura completa com %1 cm de intervalo"},
            {"Frase_Tendao_Normal", "com ecotextura e espessura preservadas e contornos normais."},
            {"Frase_Ausencia_de_Liquido_Na_Bainha_do_Biceps", "Ausência de líquido na bainha."},
            {"Frase_Presenca_de_Liquido_Na_Bainha_do_Biceps", "Presença de líquido na bainha."},
            {"Frase_Ombro_Rotura_Longitudinal_do_Tendao_do_Biceps",
             "Tendão da cabeça longa do bíceps espessado e hipoecogênico, apresentando imagem linear hipoecogênica longitudinal."},
            {"Frase_Ombro_Luxacao_do_Tendao_do_Biceps",
             "Tendão da cabeça longa do bíceps não caracterizado no sulco bicipital, apresentando-se luxado %1mente."},
            {"Frase_Ombro_Ausencia_de_liquido_na_bolsa_subacromial_subdeltoidea", "Ausência de líquido na bolsa subacromial-subdeltoidea."},
            {"Frase_Ombro_Articulacao_acromioclavicular_normal", "Articulação acromioclavicular de aspecto preservado."},
            {"Frase_Osteofitos_Acromioclaviculares", "Presença de osteófitos marginais na articulação acromioclavicular."},
            {"Frase_Ventres_Musculares_de_Aspecto_Normal",
             "Ventres musculares do supraespinhal e infraespinhal de arquitetura, contornos e ecotextura preservados."},
            {"Frase_Infiltracao_Adiposa_do_Ventre_Muscular", "Há sinais de infiltração adiposa do ventre muscular %1"},
        },
        .frasesEditadas = {.frases = {{"Frase_Tendao_Normal", "sem alterações."}, {"_Frase_Introdutoria_Ombros", "Exame realizado com transdutor linear."}},
                           .ajustes = {{"rbUSOmbroEsquerdo", "1"}},
                           .contem = {"\\qj\\cf2\\par\\par Exame realizado com transdutor linear.\\par\\par Tendões do supraespinhal, do "
                                      "infraespinhal e do subescapular sem alterações.\\par\\par Tendão da cabeça longa do bíceps "
                                      "braquial sem alterações. Ausência"}},
        // Checked even when the report would not use it.
        .depurador = {.verificada = {"Frase_Presenca_de_Liquido_Na_Bainha_do_Biceps", "Bainha: **NAO_DEFINIDA**"},
                      .ajustes = {{"chbCabecaBicepsLiquidoE", "1"}}},
    };
    // clang-format on
}

// The effusion control is "rbCotoveloDerrameArticularPresenteD" on the right and
// "rbCotoveloEerrameArticularPresenteE" on the left. Both are the names looked up on the form, so
// the spelling here follows the form and must change along with it. The edited introduction is
// counted with the "Tendão" after it, 2 times, because both sides stay chosen and each block opens
// with it. The edited effusion phrase is sought right before the conclusion's heading, which fixes
// it as the last finding of its block.
ExamePorLado cotovelos()
{
    // clang-format off
    return {
        .nome = "Cotovelos",
        .criar = [] { return std::make_unique<TFormCotovelos>(); },
        .classe = "TFormCotovelos",
        .lados = {.direito = "rbUSCotoveloDireito", .esquerdo = "rbUSCotoveloEsquerdo", .bilateral = "rbUSCotoveloBilateral",
                  .colunaDireita = "AdvPanelGroup1", .colunaEsquerda = "AdvPanelGroup2",
                  .cabecalhoDireito = "COTOVELO DIREITO:", .cabecalhoEsquerdo = "COTOVELO ESQUERDO:",
                  .paineisDaColunaEsquerda = {{"cpTendaoExtensoresE", "tendão comum dos extensores do antebraço"},
                                              {"cpTendaoFlexoresE", "tendão comum dos flexores do antebraço"},
                                              {"cpTendaoBicepsE", "tendão do bíceps braquial"}, {"cpTendaoTricepsE", "tendão do tríceps braquial"},
                                              {"cpLiquidoPeritendineoE", "Líquido peritendíneo"}, {"cpNervoUlnarE", "Nervo ulnar"},
                                              {"cpBolsaOlecranianaE", "Bolsa olecraniana"}, {"cpDerrameArticularE", "Derrame articular"}}},
        .titulo = "Ultrassonografia do Cotovelo",
        .incluirTitulo = &IncluirTituloUSCotovelos,
        .concluir = &USCotovelo_Concluir,
        .secaoDeFrases = "Frases_Cotovelo",
        .ladoOculto = {.achados = {{"rbTendaoExtensoresTendinopatiaSemRoturaE", "1"}},
                       .marca = "rbTendaoExtensoresTendinopatiaSemRoturaE",
                       .foraDoDireito = "hipoecogênico",
                       .noEsquerdo = {"Tendão comum dos extensores hipoecogênico, espessado, mas sem evidências de rotura."}},
        .semConclusao = {.ajustes = {{"rbTendaoExtensoresTendinopatiaSemRoturaD", "1"}, {"rbCotoveloEerrameArticularPresenteE", "1"}},
                         .ausentes = {"Tendinopatia", "Derrame articular."},
                         .presentes = {"Tendão comum dos extensores hipoecogênico", "Presença de líquido intra-articular."}},
        .emMaiusculas = {.ajustes = {{"rbTendaoExtensoresTendinopatiaSemRoturaE", "1"}},
                         .normal = "\\b0 \\par\\par EXAME SEM ANORMALIDADES DETECTÁVEIS PELO MÉTODO. \\cf0\\par \\par\\pard",
                         .conclusao = "\\par\\par TENDINOPATIA DOS EXTENSORES.\\par\\par RESTANTE DO EXAME SEM ANORMALIDADES DETECTÁVEIS PELO MÉTODO. "},
        .digitado = {.ajustes = {{"rbUSCotoveloDireito", "1"}, {"rbTendaoFlexoresTendinopatiaSemRoturaD", "1"}, {"rbBolsaOlecranianaComLiquidoD", "1"}},
                     .configuracoes = {{&TituloUSCotovelos, "Cotovelo {x}\\"}, {&ConclusaoPreferidaBursite_Cotovelo, "Bursite {olecraniana} \\ à direita?"}},
                     .escapados = {"Cotovelo \\'7bx\\'7d\\'5c direito", "Bursite \\'7bolecraniana\\'7d \\'5c à direita?"}},
        .emTabela = {.ajustes = {{"rbTendaoExtensoresTendinopatiaSemRoturaD", "1"}, {"rbCotoveloEerrameArticularPresenteE", "1"}, {"rbNaoDisponivel", "1"}},
                     .textos = {"TENDINOPATIA DOS EXTENSORES.", "DERRAME ARTICULAR.", "Presença de líquido intra-articular.",
                                "Exames anteriores não disponíveis para análise comparativa."}},
        .frases = {
            {"_Frase_Introdutoria_Cotovelos", ""},
            {"Frase_Tendinopatia_Sem_Rotura_Cotovelo", "hipoecogênico, espessado, mas sem evidências de rotura."},
            {"Frase_Tendinopatia_Sem_Rotura_Cotovelo_no_Plural", "hipoecogênicos, espessados, mas sem evidências de rotura."},
            {"Frase_Rotura_Parcial_Cotovelo", "hipoecogênico, espessado, observando-se sinais de rotura parcial medindo"},
            {"Frase_Rotura_Completa_Cotovelo", "hipoecogênico, heterogêneo, observando-se sinais de rotura completa com %1 cm de intervalo"},
            {"Frase_Tendao_Normal_Cotovelo", "com ecotextura e espessura preservadas e contornos normais."},
            {"Frase_Presenca_de_Liquido_Na_Bursa_Olecraniana",
             "Pequena quantidade de líquido no interior da bolsa sinovial subcutânea do olécrano, associada a espessamento parietal."},
            {"Frase_Derrame_Articular_no_Cotovelo", "Presença de líquido intra-articular."},
        },
        // An introduction, and a phrase edited with its own words, reach the report of each block.
        .frasesEditadas = {.frases = {{"Frase_Derrame_Articular_no_Cotovelo", "Derrame \\b articular\\b0 ."}, {"_Frase_Introdutoria_Cotovelos", "Exame dinâmico."}},
                           .ajustes = {{"rbCotoveloDerrameArticularPresenteD", "1"}},
                           .contem = {"\\par\\par Derrame \\b articular\\b0 .\\par\\par \\b \\cf3 CONCLUSÃO"},
                           .contagens = {{"\\qj\\cf2\\par\\par Exame dinâmico.\\par\\par Tendão", 2}}},
        .depurador = {.verificada = {"Frase_Derrame_Articular_no_Cotovelo", "Derrame: **NAO_DEFINIDA**"},
                      .ajustes = {{"rbCotoveloDerrameArticularPresenteD", "1"}}},
    };
    // clang-format on
}

// The right column is "AdvPanelGroup2" and the left "AdvPanelGroup1", the reverse of the elbow and
// the knee. The typed location "{II} e \III}" fills "entre o %1 compartimentos", and the area
// limit "1{0" comes out as "(normal até 1\'7b0 mm²)": a setting meant for a number is escaped like
// the others. The tendon phrase is edited to "com tenossinovite.", and the conclusion must still
// say "Tenossinovite do VI compartimento extensor.", so the conclusion cannot depend on the words
// of the finding's phrase.
ExamePorLado punhos()
{
    // clang-format off
    return {
        .nome = "Punhos",
        .criar = [] { return std::make_unique<TFormPunhos>(); },
        .classe = "TFormPunhos",
        .lados = {.direito = "rbUSPunhoDireito", .esquerdo = "rbUSPunhoEsquerdo", .bilateral = "rbUSPunhoBilateral",
                  .colunaDireita = "AdvPanelGroup2", .colunaEsquerda = "AdvPanelGroup1",
                  .cabecalhoDireito = "PUNHO DIREITO:", .cabecalhoEsquerdo = "PUNHO ESQUERDO:",
                  .paineisDaColunaEsquerda = {{"gbFlexoresE", "Tendões flexores com tenossinovite"},
                                              {"gbExtensoresE", "Tendões extensores com tenossinovite"}, {"gbNervoMedianoE", "Nervo mediano"},
                                              {"gbRetinaculoE", "Retináculo dos flexores"}, {"gbCistosE", "Cistos"}}},
        .titulo = "Ultrassonografia do Punho",
        .incluirTitulo = &IncluirTituloUSPunhos,
        .concluir = &USPunho_Concluir,
        .secaoDeFrases = "Frases_Punho",
        .ladoOculto = {.achados = {{"chbPunhoCistoVentralE", "1"}},
                       .marca = "chbPunhoCistoVentralE",
                       .foraDoDireito = "face volar",
                       .noEsquerdo = {"localizado na face volar do punho"}},
        .semConclusao = {.ajustes = {{"chb_III_tendinopatiaD", "1"}, {"chbPunhoCistoDorsalE", "1"}},
                         .ausentes = {"Tenossinovite", "sem anormalidades"},
                         .presentes = {"Tendão extensor longo do polegar hipoecogênico"}},
        .emMaiusculas = {.ajustes = {{"chbFlexoresSuperficiaisDosDedosTendinopatiaE", "1"}},
                         .normal = "\\par\\par EXAME SEM ANORMALIDADES DETECTÁVEIS PELO MÉTODO. \\cf0\\par",
                         .conclusao = "\\par\\par TENOSSINOVITE DOS FLEXORES SUPERFICIAIS DOS DEDOS.\\par\\par RESTANTE DO EXAME"},
        // The location of a dorsal cyst is typed by the physician; so are the settings texts.
        .digitado = {.ajustes = {{"rbUSPunhoDireito", "1"}, {"chbPunhoCistoDorsalD", "1"}, {"cbbPunhoCistoDorsalLocalD", "{II} e \\III}"},
                                 {"rbNervoMedianoEspessadoD", "1"}, {"chbNervoMedianoCitarEspessuraD", "1"}},
                     .configuracoes = {{&TituloUSPunhos, "Punho {x}\\"}, {&ConclusaoPreferidaCistoDorsalPunho, "Cisto \\b {dorsal}."},
                                       {&ConclusaoPreferidaTunelDoCarpo, "Túnel}"}, {&AreaMaxNervoMediano, "1{0"},
                                       {&FraseDemaisAchadosNormaisPunhos, "Resto {normal}."}},
                     .escapados = {"entre o \\'7bII\\'7d e \\'5cIII\\'7d compartimentos", "Punho \\'7bx\\'7d\\'5c direito",
                                   "Cisto \\'5cb \\'7bdorsal\\'7d.", "Túnel\\'7d", "(normal até 1\\'7b0 mm²)", "Resto \\'7bnormal\\'7d."}},
        .emTabela = {.ajustes = {{"rbNervoMedianoEspessadoD", "1"}, {"chbPunhoCistoDorsalE", "1"}, {"rbInalterado", "1"}},
                     .textos = {"SINAIS COMPATÍVEIS COM SÍNDROME DO TÚNEL DO CARPO.", "CISTO NA FACE DORSAL DO PUNHO.",
                                "Nervo mediano espessado e heterogêneo.", "Ausência de modificações significativas em relação ao exame anterior ."}},
        .frases = {
            {"Frase_Punho_Retinaculo_dos_Flexores_Descontinuo", "Nota-se descontinuidade do retináculo dos flexores (status pós cirúrgico)."},
            {"Frase_Punho_Retinaculo_dos_Flexores_Abaulado", "Nota-se abaulamento do retináculo dos flexores."},
            {"Frase_Punho_Retinaculo_dos_Flexores_Normal", "Retináculo dos flexores de aspecto preservado."},
            {"Frase_Punho_Nervo_Mediano_Espessado", "Nervo mediano espessado e heterogêneo."},
            {"Frase_Punho_Nervo_Mediano_Normal", "Nervo mediano de espessura, contornos e ecotextura normais."},
            {"_Frase_Introdutoria_Punhos", ""},
            {"Frase_Tendinopatia_Punho", "hipoecogênico, espessado e com líquido na bainha sinovial."},
            {"Frase_Tendinopatia_Punho_no_Plural", "hipoecogênicos, espessados e com líquido na bainha sinovial."},
            {"Frase_Tendao_Normal_Punho", "com ecotextura e espessura preservadas e contornos normais."},
            {"Frase_Cisto_Face_Dorsal_do_Punho",
             "Cisto de contornos regulares com finas septações em seu interior, localizado na face dorsal do punho, entre o %1 compartimentos "
             "sinoviais dos extensores, medindo %2 x %3 x %4 cm."},
            {"Frase_Cisto_Face_Volar_do_Punho",
             "Cisto de contornos regulares com finas septações em seu interior, localizado na face volar do punho, situado adjacente à "
             "artéria radial, próximo ao escafoide, medindo %1 x %2 x %3 cm."},
            {"Frase_Ausencia_de_Cistos_no_Punho", "Não foram caracterizadas lesões expansivas."},
            {"Frase_Ausencia_de_Liquido_Peritendineo_no_Punho", "Ausência de líquido peritendíneo."},
        },
        // The conclusion still names the compartment once the edited phrase is taken off.
        .frasesEditadas = {.frases = {{"Frase_Tendinopatia_Punho", "com tenossinovite."}, {"_Frase_Introdutoria_Punhos", "Exame realizado com transdutor linear."}},
                           .ajustes = {{"rbUSPunhoEsquerdo", "1"}, {"chb_VI_tendinopatiaE", "1"}},
                           .contem = {"\\qj\\cf2\\par\\par Exame realizado com transdutor linear.\\par\\par Tendões flexor longo",
                                      "\\par\\par Tendão extensor ulnar do carpo com tenossinovite.\\par\\par Demais tendões extensores",
                                      "\\par\\par Tenossinovite do VI compartimento extensor.\\par\\par Restante"}},
        // The retinaculum and nerve sentences are left out of the check; a cyst phrase is checked.
        .depurador = {.foraDaVerificacao = {{"Frase_Punho_Retinaculo_dos_Flexores_Normal", "**NAO_DEFINIDA** r"},
                                            {"Frase_Punho_Nervo_Mediano_Normal", "**NAO_DEFINIDA** n"}},
                      .verificada = {"Frase_Ausencia_de_Cistos_no_Punho", "Cistos: **NAO_DEFINIDA**"}},
    };
    // clang-format on
}

// The title's side words are feminine here, while the radio buttons are still captioned DIREITO
// and ESQUERDO like those of the other forms. The foreign body's conclusion is a setting with
// places of its own: "Corpo {estranho} %1 %2." takes the face and the typed location and gives
// "Corpo \'7bestranho\'7d dorsal do \'5cpar dedo.". The braces of the setting and the backslash of
// the typed text must both come out escaped, each of them once. The finger typed as "{II}" is
// expected twice, in the finding and in the conclusion on the cyst.
ExamePorLado maos()
{
    // clang-format off
    return {
        .nome = "Maos",
        .criar = [] { return std::make_unique<TFormMaos>(); },
        .classe = "TFormMaos",
        .lados = {.direito = "rbUSMaoDireita", .esquerdo = "rbUSMaoEsquerda", .bilateral = "rbUSMaoBilateral",
                  .colunaDireita = "AdvPanelGroup2", .colunaEsquerda = "AdvPanelGroup1",
                  .cabecalhoDireito = "MÃO DIREITA:", .cabecalhoEsquerdo = "MÃO ESQUERDA:",
                  .paineisDaColunaEsquerda = {{"gbRoturaFlexoresE", "Rotura dos Flexores"}, {"gbTenossinoviteFlexoresE", "Tenossinovite dos Flexores"},
                                              {"gbLiquidoFlexoresE", "Líquido peritendíneo nos Flexores"}, {"gbPoliasE", "Polias"},
                                              {"gbRoturaExtensoresE", "Rotura dos Extensores"}, {"gbTenossinoviteExtensoresE", "Tenossinovite dos Extensores"},
                                              {"gbCistosE", "Cistos"}, {"gbOssosE", "Ossos"}, {"gbDerrameE", "Derrame articular"},
                                              {"gbPosCirurgicoE", "Alterações pós-cirúrgicas"}, {"gbColecaoE", "Coleção"},
                                              {"gbCorpoEstranhoE", "Corpo estranho"}}},
        .titulo = "Ultrassonografia da Mão",
        .direito = "direita",
        .esquerdo = "esquerda",
        .incluirTitulo = &IncluirTituloUSMaos,
        .concluir = &USMao_Concluir,
        .secaoDeFrases = "Frases_Mao",
        .ladoOculto = {.achados = {{"chbColecaoE", "1"}, {"rbPoliasDescontinuidadeE", "1"}},
                       .marca = "chbColecaoE",
                       .foraDoDireito = "coleção",
                       .maisAchados = {{"chbDescontinuidadePoliaVA5E", "1"}},
                       .noEsquerdo = {"Presença de coleção anecogênica", "Descontinuidade da polia A5 do V dedo,"}},
        // The comparison stays.
        .semConclusao = {.ajustes = {{"chbRoturaFlexorID", "1"}, {"chbColecaoE", "1"}, {"rbNaoDisponivel", "1"}},
                         .ausentes = {"Rotura dos tendões", "Coleção na face"},
                         .presentes = {"Presença de coleção anecogênica", "Exames anteriores não disponíveis para análise comparativa."}},
        .emMaiusculas = {.ajustes = {{"chbColecaoE", "1"}},
                         .normal = "\\par\\par EXAME SEM ANORMALIDADES DETECTÁVEIS PELO MÉTODO. \\cf0\\par",
                         .conclusao = "\\par\\par COLEÇÃO NA FACE DORSAL DA MÃO.\\par\\par RESTANTE DO EXAME"},
        .digitado = {.ajustes = {{"rbUSMaoDireita", "1"}, {"chbCisto1D", "1"}, {"cbCisto1dedoD", "{II}"}, {"cbCisto1LocalD", "da \\b polia}"},
                                 {"chbColecaoD", "1"}, {"cbColecaoFaceD", "lateral{x}"}, {"chbCED", "1"}, {"chbCELocalD", "do \\par dedo"}},
                     .configuracoes = {{&TituloUSMaos, "Mão {x}\\"}, {&ConclusaoPreferidaCorpoEstranho, "Corpo {estranho} %1 %2."}},
                     .escapados = {"flexor do \\'7bII\\'7d dedo, ao nível da \\'5cb polia\\'7d, medindo", "Cisto no \\'7bII\\'7d dedo.",
                                   "na face lateral\\'7bx\\'7d da mão", "Mão \\'7bx\\'7d\\'5c direita",
                                   "Corpo \\'7bestranho\\'7d dorsal do \\'5cpar dedo."}},
        .emTabela = {.ajustes = {{"chbRoturaFlexorIID", "1"}, {"chbColecaoE", "1"}, {"rbNaoDisponivel", "1"}},
                     .textos = {"ROTURA DOS TENDÕES FLEXORES DO II DEDO.", "COLEÇÃO NA FACE DORSAL DA MÃO.",
                                "Presença de coleção anecogênica na face dorsal da mão", "Exames anteriores não disponíveis para análise comparativa."}},
        .frases = {
            {"Frase_Mao_Corpo_Estranho", "Imagem linear hiperecogênica situada %1 da face %2 %3, medindo %4 cm."},
            {"Frase_Mao_Colecao", "Presença de coleção %2 na face %1 da mão, medindo %3 x %4 x %5 cm (volume = %6 cm³)."},
            {"Frase_Mao_Alteracoes_Pos_Cirurgicas_com_Transfixacao_de_Tendao_Extensor",
             "Imagem linear hiperecogênica no metacarpo compatível com artefato cirúrgico (fixação), transfixando o tendão extensor do %1 dedo."},
            {"Frase_Mao_Alteracoes_Pos_Cirurgicas",
             "Imagem linear hiperecogênica no metacarpo compatível com artefato cirúrgico (fixação), sem alterações significativas das estruturas "
             "adjacentes."},
            {"Frase_Mao_Ausencia_de_Derrame_Articular", "Ausência de derrame articular."},
            {"Frase_Mao_Derrame_Articular", "Presença de derrame articular %1."},
            {"Frase_Mao_Osteofitose", "Osteófitos marginais %1."},
            {"Frase_Mao_Ossos_Normais", "Superfícies ósseas regulares."},
            {"Frase_Mao_Presenca_de_mais_de_um_Cisto_no_mesmo_dedo",
             "Cistos de paredes finas e regulares e conteúdo anecogênico situados superficialmente ao tendão flexor do %1 dedo,  medindo %2 x %3 cm "
             "(ao nível %4) e %5 x %6 cm (ao nível %7)."},
            {"Frase_Mao_Presenca_de_Cisto",
             "Cisto anecogênico de paredes finas e regulares situado superficialmente ao tendão flexor do %1 dedo, ao nível %2, medindo %3 x %4 cm."},
            {"Frase_Mao_Descontinuidade_de_Polias_em_mais_de_um_Dedo",
             "Descontinuidade das polias %1, com afastamento dos tendões flexores da cortical óssea na manobra de flexão."},
            {"Frase_Mao_Descontinuidade_de_varias_Polias_em_um_Dedo",
             "Descontinuidade das polias %1 do %2 dedo, com afastamento dos tendões flexores da cortical óssea na manobra de flexão."},
            {"Frase_Mao_Descontinuidade_de_uma_Polia_em_um_Dedo",
             "Descontinuidade da polia %1 do %2 dedo, com afastamento dos tendões flexores da cortical óssea na manobra de flexão."},
            {"Frase_Mao_Polias_Normais", "Polias dos tendões flexores dos dedos sem anormalidades identificáveis."},
            {"Frase_Mao_Rotura_Tendinea_extensores", "Descontinuidade completa das fibras do tendão extensor do %1 dedo com intervalo de %2 cm."},
            {"Frase_Mao_Liquido_Peritendineo_no_Plural", "Presença de líquido adjacente aos tendões %1 do %2 dedos."},
            {"Frase_Mao_Liquido_Peritendineo", "Presença de líquido adjacente aos tendões %1 do %2 dedo."},
            {"Frase_Mao_Rotura_Tendinea_Flexores", "Descontinuidade completa das fibras dos tendões flexores do %1 dedo com intervalo de %2 cm."},
            {"Frase_Mao_Tenossinovite_com_Espessamento_Sinovial_e_Tendineo_no_Plural",
             "Espessamento dos tendões e das bainhas sinoviais dos %1 do %2 dedos."},
            {"Frase_Mao_Tenossinovite_com_Espessamento_Sinovial_e_Tendineo", "Espessamento dos tendões e da bainha sinovial dos %1 do %2 dedo."},
            {"Frase_Mao_Tenossinovite_com_Espessamento_Sinovial_no_Plural", "Espessamento da bainha sinovial dos tendões %1 do %2 dedos."},
            {"Frase_Mao_Tenossinovite_com_Espessamento_Sinovial", "Espessamento da bainha sinovial dos tendões %1 do %2 dedo."},
            {"_Frase_Introdutoria_Maos", ""},
            {"Frase_Tendao_Normal_Mao", "com ecotextura e espessura preservadas e contornos normais."},
        },
        .frasesEditadas = {.frases = {{"Frase_Tendao_Normal_Mao", "sem alterações."}, {"_Frase_Introdutoria_Maos", "Exame realizado com transdutor linear."}},
                           .ajustes = {{"rbUSMaoEsquerda", "1"}},
                           .contem = {"\\qj\\cf2\\par\\par Exame realizado com transdutor linear.\\par\\par Tendões flexores sem "
                                      "alterações.\\par\\par Tendões extensores sem alterações."}},
        // A phrase the check leaves out is written as it reads; the normal tendon sentence is checked.
        .depurador = {.foraDaVerificacao = {{"Frase_Mao_Ossos_Normais", "**NAO_DEFINIDA** texto"}},
                      .noLaudo = {"**NAO_DEFINIDA** texto"},
                      .verificada = {"Frase_Tendao_Normal_Mao", "**NAO_DEFINIDA** texto"}},
    };
    // clang-format on
}

// The phrase list holds the infant hip's phrases too, although the controls used here are the
// adult's: both kinds live in one section, and the phrase test compares the section's whole set of
// keys. Some texts begin with a space, such as " com espessura aumentada e ecogenicidade
// diminuída.", and the comparison is exact. The bursitis setting "Bursite {x}%1." has no space
// before its place, yet "Bursite \'7bx\'7d do iliopsoas." is expected: the filled-in text brings
// its own. The effusion phrase ends without a full stop, and the report adds one after the typed
// volume.
ExamePorLado quadril()
{
    // clang-format off
    return {
        .nome = "Quadril",
        .criar = [] { return std::make_unique<TFormQuadril>(); },
        .classe = "TFormQuadril",
        .lados = {.direito = "rbUSQuadrilDireito", .esquerdo = "rbUSQuadrilEsquerdo", .bilateral = "rbUSQuadrilBilateral",
                  .colunaDireita = "apgQuadrilAdultoDir", .colunaEsquerda = "apgQuadrilAdultoEsq",
                  .cabecalhoDireito = "QUADRIL DIREITO:", .cabecalhoEsquerdo = "QUADRIL ESQUERDO:",
                  .paineisDaColunaEsquerda = {{"CategoryPanelDerrameArticularE", "Derrame articular"},
                                              {"CategoryPanelGluteoMedioE", "tendão do glúteo médio"},
                                              {"CategoryPanelGluteoMinimoE", "tendão do glúteo mínimo"}, {"CategoryPanelBolsasE", "bolsas"},
                                              {"CategoryPanelFasciaLataE", "fáscia lata"}}},
        .titulo = "Ultrassonografia do Quadril",
        .incluirTitulo = &IncluirTituloUSQuadril,
        .concluir = &USQuadril_Concluir,
        .secaoDeFrases = "Frases_Quadril",
        .ladoOculto = {.achados = {{"chbQuadrilBolsaTrocantericaComLiquidoE", "1"}},
                       .marca = "chbQuadrilBolsaTrocantericaComLiquidoE",
                       .foraDoDireito = "Presença de líquido",
                       .noEsquerdo = {"Presença de líquido de aspecto anecoico na bolsa trocantérica, associado a espessamento sinovial."}},
        .semConclusao = {.ajustes = {{"rbQuadrilFasciaLataEspessadaD", "1"}, {"chbQuadrilBolsaTrocantericaComLiquidoE", "1"}},
                         .ausentes = {"Espessamento da fáscia lata.", "Sinais de bursite", "Restante", "Exame sem"},
                         .presentes = {"Observa-se espessamento da fáscia lata.", "Presença de líquido de aspecto anecoico na bolsa trocantérica"}},
        .emMaiusculas = {.ajustes = {{"chbQuadrilBolsaTrocantericaComLiquidoE", "1"}},
                         .normal = "\\par\\par EXAME SEM ANORMALIDADES DETECTÁVEIS PELO MÉTODO. \\cf0\\par",
                         .conclusao = "\\par\\par SINAIS DE BURSITE TROCANTÉRICA.\\par\\par RESTANTE DO EXAME"},
        .digitado = {.ajustes = {{"rbUSQuadrilDireito", "1"}, {"rbQuadrilDerrameArticularPresenteD", "1"},
                                 {"cbQuadrilDerrameArticularPresenteVolumeD", "leve {a}\\b"}, {"chbQuadrilBolsaIliopsoasComLiquidoD", "1"}},
                     .configuracoes = {{&TituloUSQuadril, "Quadril {x}\\"}, {&Conclusao_Preferida_Quadril_Bursite, "Bursite {x}%1."}},
                     .escapados = {"Presença de derrame articular leve \\'7ba\\'7d\\'5cb.", "Quadril \\'7bx\\'7d\\'5c direito",
                                   "Bursite \\'7bx\\'7d do iliopsoas."}},
        .emTabela = {.ajustes = {{"rbQuadrilFasciaLataEspessadaD", "1"}, {"chbQuadrilBolsaTrocantericaComLiquidoE", "1"}, {"rbInalterado", "1"}},
                     .textos = {"ESPESSAMENTO DA FÁSCIA LATA.", "SINAIS DE BURSITE TROCANTÉRICA.", "Observa-se espessamento da fáscia lata.",
                                "Ausência de modificações significativas em relação ao exame anterior ."}},
        .frases = {
            {"_Frase_Introdutoria_Quadril", ""},
            {"_Frase_Introdutoria_Quadril_Infantil", ""},
            {"Frase_Ausencia_de_Liquido_nas_Bolsas", "Ausência de líquido nas bolsas trocantérica, subglútea média, subglútea mínima e do iliopsoas."},
            {"Frase_Derrame_Articular_Bilateral_no_Quadril_Infantil", "Presença de derrame articular bilateral, %1 à direita e %2 à esquerda"},
            {"Frase_Derrame_Articular_no_Quadril", "Presença de derrame articular %1"},
            {"Frase_Derrame_Articular_Unilateral_no_Quadril_Infantil", "Presença de derrame articular %1 à %2"},
            {"Frase_Espessamento_da_Fascia_Lata", "Observa-se espessamento da fáscia lata."},
            {"Frase_Fascia_Lata_Normal", "Fáscia lata com espessura preservada e ecotextura homogênea."},
            {"Frase_Liquido_em_Mais_de_Uma_Bolsa", "Presença de líquido de aspecto anecoico nas bolsas %1, associado a espessamento sinovial."},
            {"Frase_Liquido_em_Unica_Bolsa", "Presença de líquido de aspecto anecoico na bolsa %1, associado a espessamento sinovial."},
            {"Frase_Quadril_Ausencia_de_Derrame_articular", "Ausência de derrame articular."},
            {"Frase_Quadril_Infantil_Acetabulos_Normais", "Acetábulos e lábios cartilaginosos com morfologia e ecotextura preservadas."},
            {"Frase_Quadril_Infantil_Acetabulo_Contralateral_Normal", "Acetábulo e lábio cartilaginoso com morfologia e ecotextura preservadas %1."},
            {"Frase_Quadril_Infantil_Acetabulo_Raso", "Acetábulo raso %1."},
            {"Frase_Quadril_Infantil_Ausencia_de_Derrame_articular", " Ausência de derrame articular."},
            {"Frase_Quadril_Infantil_Ausencia_de_Derrame_articular_Contralateral", " Ausência de derrame articular no quadril contralateral."},
            {"Frase_Quadril_Infantil_Avaliacao_Dinamica_Contralateral_Normal", "Ausência de anormalidades durante as manobras dinâmicas %1."},
            {"Frase_Quadril_Infantil_Avaliacao_Dinamica_Instabilidade", "Sinais de instabilidade durante a realização das manobras dinâmicas %1."},
            {"Frase_Quadril_Infantil_Avaliacao_Dinamica_Normal", "Ausência de anormalidades durante a realização das manobras dinâmicas."},
            {"Frase_Quadril_Infantil_Cabecas_Femorais_Normais", "Cabeças femorais encaixadas e com morfologia conservada em repouso."},
            {"Frase_Quadril_Infantil_Cabeca_Femoral_Contralateral_Normal", "Cabeça femoral %1 encaixada e com morfologia conservada em repouso."},
            {"Frase_Quadril_Infantil_Luxacao_Femoral", "Luxação lateral da cabeça femoral %1."},
            {"Frase_Quadril_Infantil_Promontorios_Normais", "Promontórios de aspecto preservado."},
            {"Frase_Quadril_Infantil_Promontorio_Arredondado", "Promontório arredondado %1."},
            {"Frase_Quadril_Infantil_Promontorio_Contralateral_Normal", "Promontório de aspecto preservado %1."},
            {"Frase_Quadril_Infantil_Subluxacao_Femoral", "Subluxação lateral da cabeça femoral %1."},
            {"Frase_Quadril_Infantil_Titulo_da_Tabela_de_Angulos", "Ângulos de Graf:"},
            {"Frase_Tendao_Normal_Quadril", " de espessura e contornos preservados e ecotextura característica."},
            {"Frase_Tendinopatia_Sem_Rotura_Quadril", " com espessura aumentada e ecogenicidade diminuída."},
        },
        .frasesEditadas = {.frases = {{"Frase_Fascia_Lata_Normal", "Fáscia lata \\b normal\\b0."},
                                      {"_Frase_Introdutoria_Quadril", "Exame realizado com transdutor linear."}},
                           .ajustes = {{"rbUSQuadrilEsquerdo", "1"}},
                           .contem = {"\\qj\\cf2\\par\\par Exame realizado com transdutor linear.\\par\\par Ausência de derrame articular.",
                                      "\\par\\par Fáscia lata \\b normal\\b0.\\par\\par \\b \\cf3 CONCLUSÃO"}},
        .depurador = {.verificada = {"Frase_Fascia_Lata_Normal", "Fáscia: **NAO_DEFINIDA**"}},
    };
    // clang-format on
}

// The one row that names its side band, "GroupBox48". The typed content "conteúdo {espesso}\" ends
// in a backslash right before the comma of the sentence; escaped, it gives "\'5c, contornos
// lobulados", while a bare one would join with the comma into an RTF control symbol and swallow
// it. The introduction is among the phrases left out of the debugger's check, so its marker must
// appear in the report as written, at its usual place before the first finding.
ExamePorLado joelho()
{
    // clang-format off
    return {
        .nome = "Joelho",
        .criar = [] { return std::make_unique<TFormJoelho>(); },
        .classe = "TFormJoelho",
        .lados = {.direito = "rbUSJoelhoDireito", .esquerdo = "rbUSJoelhoEsquerdo", .bilateral = "rbUSJoelhoBilateral", .painel = "GroupBox48",
                  .colunaDireita = "AdvPanelGroup1", .colunaEsquerda = "AdvPanelGroup2",
                  .cabecalhoDireito = "JOELHO DIREITO:", .cabecalhoEsquerdo = "JOELHO ESQUERDO:",
                  .paineisDaColunaEsquerda = {{"CategoryPanelDerrameArticularE", "Derrame articular"},
                                              {"CategoryPanelLigColateralTibialE", "ligamento colateral tibial/medial"},
                                              {"CategoryPanelLigColateralFibularE", "ligamento colateral fibular/lateral"},
                                              {"CategoryPanelPataDeGansoE", "tendões da \"pata de ganso\" (sartório, grácil, semitendinoso)"},
                                              {"CategoryPanelQuadricepsE", "tendão do quadríceps femoral"},
                                              {"CategoryPanelBicepsE", "tendão do bíceps femoral"}, {"CategoryPanelPatelarE", "tendão patelar"},
                                              {"CategoryPanelCistosE", "Cistos"}}},
        .titulo = "Ultrassonografia do Joelho",
        .incluirTitulo = &IncluirTituloUSJoelhos,
        .concluir = &USJoelho_Concluir,
        .secaoDeFrases = "Frases_Joelho",
        .ladoOculto = {.achados = {{"chbJoelhoBakerE", "1"}},
                       .marca = "chbJoelhoBakerE",
                       .foraDoDireito = "cisto de Baker",
                       .noEsquerdo = {"Presença de cisto de Baker com conteúdo líquido com debris"}},
        .semConclusao = {.ajustes = {{"rbJoelhoPatelarTendinopatiaD", "1"}, {"chbJoelhoBakerE", "1"}},
                         .ausentes = {"Tendinopatia do patelar.", "Cisto de Baker."},
                         .presentes = {"Tendão patelar hipoecogênico, espessado, sem evidências de rotura.", "Presença de cisto de Baker"}},
        .emMaiusculas = {.ajustes = {{"chbJoelhoBakerE", "1"}},
                         .normal = "\\par\\par EXAME SEM ANORMALIDADES DETECTÁVEIS PELO MÉTODO. \\cf0\\par",
                         .conclusao = "\\par\\par CISTO DE BAKER.\\par\\par RESTANTE DO EXAME"},
        .digitado = {.ajustes = {{"rbUSJoelhoDireito", "1"}, {"chbJoelhoBakerD", "1"}, {"cbJoelhoBakerConteudoD", "conteúdo {espesso}\\"}},
                     .configuracoes = {{&TituloUSJoelhos, "Joelho {x}\\"}, {&ConclusaoPreferidaCistoDeBaker, "Cisto poplíteo {Baker}."}},
                     .escapados = {"Presença de cisto de Baker com conteúdo \\'7bespesso\\'7d\\'5c, contornos lobulados", "Joelho \\'7bx\\'7d\\'5c direito",
                                   "Cisto poplíteo \\'7bBaker\\'7d."}},
        .emTabela = {.ajustes = {{"chbJoelhoBakerD", "1"}, {"rbJoelhoDerrameArticularPresenteE", "1"}, {"rbNaoDisponivel", "1"}},
                     .textos = {"CISTO DE BAKER.", "DERRAME ARTICULAR.", "Presença de pequeno derrame articular.",
                                "Exames anteriores não disponíveis para análise comparativa."}},
        .frases = {
            {"Frase_Tendoes_Pata_de_Ganso_com_Bursite",
             "Presença de líquido na topografia da bolsa sinovial dos tendões que compõem a \"pata de ganso\" (sartório, grácil e "
             "semitendinoso), compatível com bursite."},
            {"Frase_Tendoes_Pata_de_Ganso_com_Tendinopatia",
             "Espessamento e hipoecogenicidade dos tendões que compõem a \"pata de ganso\" (sartório, grácil e semitendinoso) adjacente à "
             "sua inserção distal, compatível com tendinopatia."},
            {"Frase_Tendoes_Pata_de_Ganso_Normais",
             "Inserção distal dos tendões que compõem a \"pata de ganso\" (sartório, grácil e semitendinoso) com aspecto conservado."},
            {"_Frase_Introdutoria_Joelhos", ""},
            {"Frase_Derrame_Articular_Joelho", "Presença de %1 derrame articular"},
            {"Frase_Ligamento_Colateral_com_Lesao_com_Afilamento", "Ligamento colateral %1 hipoecogênico e afilado, com aspecto sugestivo de lesão parcial."},
            {"Frase_Ligamento_Colateral_com_Lesao_com_Espessamento",
             "Ligamento colateral %1 hipoecogênico e espessado, com aspecto compatível com lesão parcial/estiramento."},
            {"Frase_Rotura_Parcial_Joelho", "hipoecogênico, espessado, observando-se sinais de lesão parcial medindo"},
            {"Frase_Tendao_Normal_Joelho", "com ecotextura e espessura preservadas e contornos normais."},
            {"Frase_Tendao_Patelar_com_Aspecto_Pos_Cirurgico", "Tendão patelar espessado e hipoecogênico (aspecto pós cirúrgico)."},
            {"Frase_Tendinopatia_Sem_Rotura__Joelho", "hipoecogênico, espessado, sem evidências de rotura."},
        },
        .frasesEditadas = {.frases = {{"Frase_Tendao_Normal_Joelho", "sem alterações."}, {"_Frase_Introdutoria_Joelhos", "Exame realizado."}},
                           .ajustes = {{"rbUSJoelhoEsquerdo", "1"}},
                           .contem = {"\\qj\\cf2\\par\\par Exame realizado.\\par\\par Ausência de derrame articular.",
                                      "\\par\\par Ligamento colateral tibial e ligamento colateral fibular sem alterações."}},
        .depurador = {.foraDaVerificacao = {{"_Frase_Introdutoria_Joelhos", "**NAO_DEFINIDA** introdução"}},
                      .noLaudo = {"\\qj\\cf2\\par\\par **NAO_DEFINIDA** introdução\\par\\par "},
                      .verificada = {"Frase_Tendao_Normal_Joelho", "**NAO_DEFINIDA** tendão"}},
    };
    // clang-format on
}

ExamePorLado tornozelo()
{
    // clang-format off
    return {
        .nome = "Tornozelo",
        .criar = [] { return std::make_unique<TFormTornozelo>(); },
        .classe = "TFormTornozelo",
        .lados = {.direito = "rbUSTornozeloDireito", .esquerdo = "rbUSTornozeloEsquerdo", .bilateral = "rbUSTornozeloBilateral",
                  .colunaDireita = "CategoryPanelGroupE", .colunaEsquerda = "CategoryPanelGroupD",
                  .cabecalhoDireito = "TORNOZELO/PÉ DIREITO:", .cabecalhoEsquerdo = "TORNOZELO/PÉ ESQUERDO:",
                  .paineisDaColunaEsquerda = {{"gb1E", "Derrame articular"}, {"gb2E", "tendão tibial anterior"},
                                              {"gb3E", "tendão extensor longo do hálux"}, {"gb4E", "tendão extensor longo dos dedos"},
                                              {"gb5E", "tendão tibial posterior"}, {"gb6E", "tendão flexor longo do hálux"},
                                              {"gb7E", "tendão flexor longo dos dedos"}, {"gb8E", "tendão fibular curto"},
                                              {"gb9E", "tendão fibular longo"}, {"gb10E", "tendão calcâneo"}, {"gb11E", "Estruturas ligamentares"},
                                              {"gb12E", "Cisto"}, {"gb13E", "Bolsas"}, {"gb14E", "Gordura de Kager"}, {"gb15E", "Fáscia plantar"},
                                              {"gb16E", "Neuroma de Morton"}}},
        .titulo = "Ultrassonografia do Tornozelo",
        .incluirTitulo = &IncluirTituloUSTornozelos,
        .concluir = &USTornozelo_Concluir,
        .secaoDeFrases = "Frases_Tornozelo",
        .ladoOculto = {.achados = {{"rbTornozeloBursiteRetrocalcaneanaE", "1"}},
                       .marca = "rbTornozeloBursiteRetrocalcaneanaE",
                       .foraDoDireito = "Presença de coleção",
                       .noEsquerdo = {"Presença de coleção líquida na bolsa retrocalcaniana."}},
        .semConclusao = {.ajustes = {{"rbTornozeloBursiteRetrocalcaneanaD", "1"}, {"rbTornozeloCistoPresenteE", "1"}, {"rbNaoDisponivel", "1"}},
                         .ausentes = {"Bursite retrocalcaniana.", "Cisto sinovial/gangliônico."},
                         .presentes = {"Presença de coleção líquida na bolsa retrocalcaniana.", "Presença de cisto de contornos regulares",
                                       "Exames anteriores não disponíveis para análise comparativa."}},
        .emMaiusculas = {.ajustes = {{"rbTornozeloBursiteRetrocalcaneanaE", "1"}},
                         .normal = "\\par\\par EXAME SEM ANORMALIDADES DETECTÁVEIS PELO MÉTODO. \\cf0\\par",
                         .conclusao = "\\par\\par BURSITE RETROCALCANIANA.\\par\\par RESTANTE DO EXAME"},
        .digitado = {.ajustes = {{"rbUSTornozeloDireito", "1"}, {"rbTornozeloCistoPresenteD", "1"},
                                 {"cbTornozeloCistoPresenteLocalD", "face {plantar} \\ do pé"}},
                     .configuracoes = {{&TituloUSTornozelos, "Tornozelo {x}\\"}, {&Conclusao_Preferida_Cisto_Tornozelo, "Cisto {sinovial}."}},
                     .escapados = {"situado na face \\'7bplantar\\'7d \\'5c do pé, medindo 1,0 x 1,0 cm.", "Tornozelo \\'7bx\\'7d\\'5c direito",
                                   "Cisto \\'7bsinovial\\'7d."}},
        .emTabela = {.ajustes = {{"rbTornozeloBursiteRetrocalcaneanaD", "1"}, {"rbTornozeloCistoPresenteE", "1"}, {"rbNaoDisponivel", "1"}},
                     .textos = {"BURSITE RETROCALCANIANA.", "CISTO SINOVIAL/GANGLIÔNICO.", "Presença de coleção líquida na bolsa retrocalcaniana.",
                                "Exames anteriores não disponíveis para análise comparativa."}},
        .frases = {
            {"_Frase_Introdutoria_Tornozelos", ""},
            {"Frase_Tendinopatia_Sem_Rotura_Tornozelo", "hipoecogênico, espessado, mas sem evidências de rotura."},
            {"Frase_Tenossinovite_Tornozelo", "hipoecogênico, espessado, com líquido peritendíneo, sem evidências de rotura."},
            {"Frase_Rotura_Parcial_Tornozelo", "hipoecogênico, espessado, observando-se sinais de lesão parcial medindo"},
            {"Frase_Rotura_Total_Tornozelo",
             "heterogêneo, observando-se rotura completa a %1 cm da inserção, com intervalo de %2 cm entre os cotos tendíneos."},
            {"Frase_Tendao_Normal_Tornozelo", "com ecotextura e espessura preservadas e contornos normais."},
            {"Frase_Estruturas_Ligamentares_Normais_Tornozelo", "Ligamentos fibulotalar anterior, calcaneofibular e deltoide íntegros."},
            {"Frase_Fascia_Plantar_Normal", "Fáscia plantar com espessura e ecogenicidade preservadas."},
            {"Frase_Fasciite_Plantar",
             "Espessamento e hipoecogenicidade da fáscia plantar próximo à sua origem, medindo %1 cm, sem evidências de rotura."},
            {"Frase_Ausencia_de_Cistos_Tornozelo", "Ausência de cistos sinoviais ou ganglionares."},
            {"Frase_Cisto_Tornozelo", "Presença de cisto de contornos regulares e conteúdo homogêneo situado na %1, medindo %2 x %3 cm."},
            {"Frase_Ausencia_de_Neuroma_de_Morton", "Ausência de lesões compatíveis com neuroma de Morton."},
            {"Frase_Tornozelo_Neuroma_de_Morton",
             "Presença de nódulo hipoecogênico de contornos regulares medindo %1 x %2 x %3 cm, situado no %4 espaço articular "
             "intercárpico-metatársico, com insinuação para a região plantar."},
            {"Frase_Derrame_Articular_no_Tornozelo", "Presença de derrame articular %1"},
            {"Frase_Ausencia_de_Bursite_Tornozelo", "Ausência de coleção líquida na bolsa retrocalcaniana."},
            {"Frase_Bursite_Retrocalcaneana_Tornozelo", "Presença de coleção líquida na bolsa retrocalcaniana."},
            {"Frase_Rotura_Parcial_do_Ligamento_Fibulotalar_Anterior",
             "Sinais de rotura parcial do ligamento fibulotalar anterior, caracterizados por espessamento e hipoecogenicidade ligamentar."},
            {"Frase_Gordura_de_Kager_Normal", "Gordura de Kager com aspecto preservado."},
        },
        // A phrase edited in the phrase file reaches the next report, with its own words.
        .frasesEditadas = {.frases = {{"_Frase_Introdutoria_Tornozelos", "Exame realizado com transdutor linear."},
                                      {"Frase_Gordura_de_Kager_Normal", "Gordura de Kager \\b normal\\b0."}},
                           .ajustes = {{"rbUSTornozeloEsquerdo", "1"}, {"rbTornozeloGorduraKagerNormalE", "1"}},
                           .contem = {"\\qj\\cf2\\par\\par Exame realizado com transdutor linear.\\par\\par Ausência de derrame articular.",
                                      "\\par\\par Gordura de Kager \\b normal\\b0.\\par\\par "}},
        .depurador = {.foraDaVerificacao = {{"_Frase_Introdutoria_Tornozelos", "**NAO_DEFINIDA** introdução"}},
                      .noLaudo = {"\\qj\\cf2\\par\\par **NAO_DEFINIDA** introdução\\par\\par "},
                      .verificada = {"Frase_Fascia_Plantar_Normal", "Fáscia: **NAO_DEFINIDA**"}},
    };
    // clang-format on
}

// A new exam joins the shared tests by having its row added here. The order is the order in which
// the rows run and are listed.
std::vector<ExamePorLado> exames()
{
    // The vector holds copies of the rows. That is harmless for the settings, since a row carries
    // their addresses and a copy still points at the same globals.
    return {ombros(), cotovelos(), punhos(), maos(), quadril(), joelho(), tornozelo()};
}

} // namespace

// Joins the exam kit, which gives the form, the dialogs and helpers such as ajustar, gerar and
// editarFrase, to GoogleTest's parameter. The form is held as TFormularioDeExame, so a test
// reaches an exam's own controls by objectName through controle() and needs no knowledge of the
// concrete class.
class ExamePorLadoTeste : public KitDeExame<TFormularioDeExame>, public testing::WithParamInterface<ExamePorLado>
{
protected:
    // The "#" check of ChavesDeTituloEConclusao relies on this: tags are asked for, so their
    // absence there is owed to the conclude switch. ConclusoesEmMaiusculasPorLado sets the tag
    // setting by itself and runs with both values.
    bool comTags() const override { return true; }
    // The row decides which form is built. Each call makes a new one, so ticks made in one test
    // are not carried to the next by the form.
    std::unique_ptr<TFormularioDeExame> fabricar() override { return GetParam().criar(); }

    // A reference into the row of the running test; the tests bind shorter names to parts of it,
    // which stay valid until the test ends.
    const ExamePorLado &exame() const { return GetParam(); }
    // The rows keep UTF-8 bytes and the report is a QString, so the accents must be decoded here:
    // read as Latin-1, "Mão" would not be found.
    QString titulo() const { return QString::fromUtf8(exame().titulo); }
    QString direito() const { return QString::fromUtf8(exame().direito); }
    QString esquerdo() const { return QString::fromUtf8(exame().esquerdo); }
    // Asks whether the widget would be visible if the form were shown. isVisible() would answer
    // false for all of them, because most of these checks run with the form never shown.
    bool visivel(const char *nome) { return controle(nome)->isVisibleTo(form.get()); }
    // Horizontal place in the form's own coordinates. The columns need not have the same parent,
    // so their own x() values could not be compared.
    int x(const char *nome) { return controle(nome)->mapTo(form.get(), QPoint()).x(); }
    // findChildren goes through the whole tree under the column and returns the panels in the
    // order of the object tree. The caption test relies on that order.
    QList<TCategoryPanel *> paineis(const char *coluna) { return controle(coluna)->findChildren<TCategoryPanel *>(); }
};

// Goes through the side choice from start to reset on one form. The order matters: the captions
// and panels are read before any finding is set, the findings are set before the left side is
// hidden, and the form is shown only at the end, when the geometry of the real layout is wanted.
TEST_P(ExamePorLadoTeste, LadoEscolhidoMostraSuaColunaESeuTitulo)
{
    const ExamePorLado::Lados &l = exame().lados;
    EXPECT_EQ(form->objectName(), QLatin1String(exame().classe));
    // The other tests count on this start: those that fill both sides do not choose BILATERAL
    // first.
    EXPECT_TRUE(controle<QRadioButton>(l.bilateral)->isChecked());
    // The first pair spells its type so that the bare braces after it can be read as the same
    // type; without it the list has no type to deduce. The captions are masculine on each form,
    // the hand's included.
    for (const auto &[nome, texto] : {std::pair{l.direito, "DIREITO"}, {l.esquerdo, "ESQUERDO"}, {l.bilateral, "BILATERAL"}})
        EXPECT_EQ(controle<QRadioButton>(nome)->text(), QString::fromUtf8(texto));
    // Found by type and not by name. It is the form's own record of the examined sides, compared
    // below with what the screen shows.
    const auto *lados = form->findChild<TLadosDoFormulario *>();
    // The pointer is used in the loop below, so a missing object has to end the test here.
    ASSERT_NE(lados, nullptr);
    // The left side comes twice because it is reached from two states. From the right side alone,
    // one column goes and the other comes; from both sides, the right one must go while the left
    // stays.
    const struct {
        const char *radio;
        bool direito, esquerdo;
    } casos[] = {{l.direito, true, false}, {l.esquerdo, false, true}, {l.bilateral, true, true}, {l.esquerdo, false, true}};
    for (const auto &c : casos) {
        // Adds the radio button's name to a failure inside the loop, which would otherwise give
        // just the line and not the case.
        SCOPED_TRACE(c.radio);
        ajustar({{c.radio, "1"}});
        // Column, heading and the form's record are checked together for each side, since a side
        // could be hidden on the screen and still count as examined, or the reverse.
        EXPECT_EQ(visivel(l.colunaDireita), c.direito);
        EXPECT_EQ(visivel("CategoryPanelGroupTituloE"), c.direito);
        EXPECT_EQ(visivel(l.colunaEsquerda), c.esquerdo);
        EXPECT_EQ(visivel("CategoryPanelGroupTituloD"), c.esquerdo);
        EXPECT_EQ(lados->direito(), c.direito);
        EXPECT_EQ(lados->esquerdo(), c.esquerdo);
    }
    // The side band cannot be folded.
    auto *lado = controle<TCategoryPanel>(l.painel);
    EXPECT_EQ(lado->Caption(), QStringLiteral("Lado examinado"));
    // The request to fold is made in code, not by a click, and must still have no effect.
    lado->Collapse();
    EXPECT_FALSE(lado->Collapsed());
    // The headings: the right side's caption stands in "...TituloE", the left's in "...TituloD";
    // they only show it.
    EXPECT_EQ(controle<TCategoryPanel>("CategoryPanelGroupTituloE_Painel")->Caption(), QString::fromUtf8(l.cabecalhoDireito));
    EXPECT_EQ(controle<TCategoryPanel>("CategoryPanelGroupTituloD_Painel")->Caption(), QString::fromUtf8(l.cabecalhoEsquerdo));
    // The same captions again, this time reached through each group's first panel, so the named
    // panel is shown to be the one that heads its group.
    EXPECT_EQ(controle<TCategoryPanelGroup>("CategoryPanelGroupTituloE")->primeiroPainel()->Caption(), QString::fromUtf8(l.cabecalhoDireito));
    EXPECT_EQ(controle<TCategoryPanelGroup>("CategoryPanelGroupTituloD")->primeiroPainel()->Caption(), QString::fromUtf8(l.cabecalhoEsquerdo));
    // Disabled, so a click on the heading has nothing to fold or open.
    EXPECT_FALSE(controle("CategoryPanelGroupTituloD_Painel")->isEnabled());
    // The right side stands on the left of the form.
    EXPECT_LT(x(l.colunaDireita), x(l.colunaEsquerda));
    // The left column's panels in their order, with their captions.
    QStringList esperados, obtidos;
    // Name and caption go into one text per panel, so the single comparison of lists below checks
    // number, order, names and captions, and its failure message shows where the lists part.
    for (const Painel &p : l.paineisDaColunaEsquerda)
        esperados.append(QString::fromUtf8(p.nome) + QStringLiteral(": ") + QString::fromUtf8(p.titulo));
    for (const TCategoryPanel *p : paineis(l.colunaEsquerda))
        obtidos.append(p->objectName() + QStringLiteral(": ") + p->Caption());
    EXPECT_EQ(obtidos, esperados);
    // A hidden side keeps its values.
    ajustar(exame().ladoOculto.achados);
    // Hides the left side and brings it back. The mark is read afterwards, so a form that cleared
    // a side on hiding it would fail.
    ajustar({{l.direito, "1"}, {l.bilateral, "1"}});
    EXPECT_TRUE(controle<QAbstractButton>(exame().ladoOculto.marca)->isChecked());
    // The reset selects BILATERAL again; shown at its tab's size, the right side still stands on
    // the left.
    ajustar({{l.esquerdo, "1"}});
    // The left side was chosen alone just before, so the reset has something to undo: the right
    // column must come back.
    form->btnReiniciar->click();
    EXPECT_TRUE(controle<QRadioButton>(l.bilateral)->isChecked());
    EXPECT_TRUE(visivel(l.colunaDireita));
    EXPECT_TRUE(visivel(l.colunaEsquerda));
    form->resize(979, 617);
    // Qt settles the layout of a window when it is shown, so the places read after this are the
    // ones the physician would see at this size; the earlier comparison was made on a form not yet
    // shown.
    form->show();
    EXPECT_LT(x(l.colunaDireita), x(l.colunaEsquerda));
    form->hide();
}

// Folds and unfolds through the form's two buttons and reads each panel's state after each click.
// Starting with unfold makes the result of the fold certain, whatever state the panels were
// created in.
TEST_P(ExamePorLadoTeste, PaineisAbremEFechamTodos)
{
    const ExamePorLado::Lados &l = exame().lados;
    // The pointers are taken once and used after each click, so the buttons must act on these same
    // panels.
    QList<TCategoryPanel *> achados = paineis(l.colunaDireita) + paineis(l.colunaEsquerda);
    // The right column must have as many panels as the left one listed in the row: 8 listed for
    // the shoulder means 16 found, 5 for the wrist means 10. The cast keeps both numbers signed.
    // It also keeps the loops below from passing over an empty list.
    EXPECT_EQ(achados.size(), 2 * qsizetype(l.paineisDaColunaEsquerda.size()));
    form->btnExpandirTodosPaineis->click();
    for (const TCategoryPanel *p : achados)
        EXPECT_FALSE(p->Collapsed()) << p->objectName().toStdString();
    form->btnFecharTodosPaineis->click();
    for (const TCategoryPanel *p : achados)
        EXPECT_TRUE(p->Collapsed()) << p->objectName().toStdString();
    // The side band and the headings are no findings panels.
    EXPECT_FALSE(controle<TCategoryPanel>(l.painel)->Collapsed());
    EXPECT_TRUE(controle<TCategoryPanel>("CategoryPanelGroupTituloE_Painel")->Collapsed());
    // A second unfold, now from panels known to be closed, so opening is proved by a change and
    // not by the state they began in.
    form->btnExpandirTodosPaineis->click();
    for (const TCategoryPanel *p : achados)
        EXPECT_FALSE(p->Collapsed()) << p->objectName().toStdString();
}

// Two reports from one form: first the right side alone with findings sitting hidden on the left,
// then the left side alone. The second one proves that the findings were only held back and not
// lost.
TEST_P(ExamePorLadoTeste, LadoOcultoNaoEntraNoLaudo)
{
    const ExamePorLado::LadoOculto &o = exame().ladoOculto;
    // The left side is filled, then only the right examined: the left keeps its values unreported.
    ajustar(o.achados);
    // Chosen after the findings and not before, because the case at hand is a side filled and then
    // hidden.
    ajustar({{exame().lados.direito, "1"}});
    QString laudo = gerar();
    EXPECT_FALSE(laudo.contains(QString::fromUtf8(o.foraDoDireito))) << laudo.toStdString();
    // The side's word belongs to the title of its block, so finding it would mean that the left
    // block was written, even one without findings.
    EXPECT_FALSE(laudo.contains(esquerdo()));
    EXPECT_TRUE(controle<QAbstractButton>(o.marca)->isChecked());
    // Goes in before the left side is selected, so these values too are set on a hidden side and
    // must be in the next report.
    ajustar(o.maisAchados);
    ajustar({{exame().lados.esquerdo, "1"}});
    laudo = gerar();
    for (const QString &t : o.noEsquerdo)
        EXPECT_TRUE(laudo.contains(t)) << t.toStdString() << "\n" << laudo.toStdString();
    // The right side has no findings of its own here, so its title word is what would give its
    // block away.
    EXPECT_FALSE(laudo.contains(direito()));
    // A left report alone starts its block without the separation of a bilateral one.
    EXPECT_TRUE(laudo.contains(QStringLiteral("\\viewkind4\\uc1\\pard\\f1\\fs24 \\qc\\par\\cf1 ") + titulo() + QLatin1Char(' ') + esquerdo()))
        << laudo.toStdString();
}

// One form goes through both switches. The title part comes first, while the conclusion is still
// on; the conclude part then runs with the title switch still "false" and both sides chosen.
TEST_P(ExamePorLadoTeste, ChavesDeTituloEConclusao)
{
    // No title switch: one side has no title, both sides still have theirs.
    *exame().incluirTitulo = QStringLiteral("false");
    ajustar({{exame().lados.direito, "1"}});
    // With one side the title may go, since the report is about that side as a whole.
    EXPECT_FALSE(gerar().contains(titulo()));
    ajustar({{exame().lados.bilateral, "1"}});
    QString laudo = gerar();
    // With both sides, two titles are needed to tell the blocks apart, so the switch has no say.
    // Exactly 2: one per side and none over the whole report.
    EXPECT_EQ(laudo.count(titulo()), 2);
    // Colour commands on both ends fix the whole title, for instance "\cf1 Ultrassonografia do
    // Ombro direito \cf0", so extra words around the side would be noticed.
    EXPECT_TRUE(laudo.contains(QStringLiteral("\\cf1 ") + titulo() + QLatin1Char(' ') + direito() + QStringLiteral(" \\cf0")));
    EXPECT_TRUE(laudo.contains(QStringLiteral("\\cf1 ") + titulo() + QLatin1Char(' ') + esquerdo() + QStringLiteral(" \\cf0")));

    // Not concluded: no heading, no normal conclusion and no tags even with findings.
    *exame().concluir = QString();
    const ExamePorLado::SemConclusao &s = exame().semConclusao;
    // Both sides are still chosen from the step above, which the rows need because their findings
    // lie on the two sides.
    ajustar(s.ajustes);
    laudo = gerar();
    // The word as the heading writes it, in capitals and with its accents; the search would not
    // match it in small letters.
    EXPECT_FALSE(laudo.contains(QStringLiteral("CONCLUSÃO")));
    // No "#" may stand anywhere in the report, findings included, so a text with that character in
    // a row's findings would fail here.
    EXPECT_FALSE(laudo.contains(QStringLiteral("#")));
    for (const QString &t : s.ausentes)
        EXPECT_FALSE(laudo.contains(t)) << t.toStdString();
    for (const QString &t : s.presentes)
        EXPECT_TRUE(laudo.contains(t)) << t.toStdString() << "\n" << laudo.toStdString();
}

// Puts the conclusions in capitals and makes the report twice, with tags and without, because the
// tags share the conclusion with the text that is being raised. The same two passages must come
// out both times.
TEST_P(ExamePorLadoTeste, ConclusoesEmMaiusculasPorLado)
{
    using C = Configuracoes::Chave;
    const ExamePorLado::EmMaiusculas &m = exame().emMaiusculas;
    for (const char *tags : {"true", "false"}) {
        SCOPED_TRACE(tags);
        // Both settings are given in each round, so the second does not depend on what the first
        // left behind.
        definirGerais({{C::TextoDaConclusaoEmMaiusculas, QStringLiteral("true")}, {C::Inserir_Tags_no_Laudo, QLatin1String(tags)}});
        // Brings the form back to both sides under the settings just made, so that the two rounds
        // set the findings from the same start. The side choice matters: the normal passage comes
        // from the right block and the item from the left.
        form->btnReiniciar->click();
        ajustar(m.ajustes);
        const QString laudo = gerar();
        EXPECT_TRUE(laudo.contains(QString::fromUtf8(m.normal))) << laudo.toStdString();
        EXPECT_TRUE(laudo.contains(QString::fromUtf8(m.conclusao))) << laudo.toStdString();
        // None of these character pairs may be left in the finished report, whichever way the tags
        // are set.
        for (const char *marcador : {"$*", "*$", "&*", "*&"})
            EXPECT_FALSE(laudo.contains(QLatin1String(marcador))) << marcador;
    }
}

// Controls and settings are both given texts with RTF's special characters, and the report must
// show them as text. Finding the escaped passages is half of the proof; the check of the groups at
// the end covers the rest of the report.
TEST_P(ExamePorLadoTeste, TextoDigitadoChegaEscapadoAoLaudo)
{
    const ExamePorLado::Digitado &d = exame().digitado;
    ajustar(d.ajustes);
    // The pointer in each pair is followed, so the assignment changes the program's setting
    // itself. It has to come before gerar, which makes the report from these values.
    for (const auto &[global, valor] : d.configuracoes)
        *global = QString::fromUtf8(valor);
    const QString laudo = gerar();
    for (const char *escapado : d.escapados)
        EXPECT_TRUE(laudo.contains(QString::fromUtf8(escapado))) << escapado << "\n" << laudo.toStdString();
    // A bare "{" or "}" that slipped through would open or close an RTF group and leave the count
    // uneven. The macro is needed because a fatal failure inside the helper ends the helper alone
    // and not the test that called it.
    ASSERT_NO_FATAL_FAILURE(conferirGruposDoRtf(laudo));
}

// Joins four settings that each change the RTF of the conclusion or of the whole report, then
// reads the result back with the program's reader. A report can hold the right words and still be
// RTF that the reader cannot follow; this catches that case.
TEST_P(ExamePorLadoTeste, ConclusoesEmTabelaNosDoisLadosLidasPeloProgramaComoEscritas)
{
    using C = Configuracoes::Chave;
    const QString sim = QStringLiteral("true");
    // clang-format off
    definirGerais({{C::Conclusao_dentro_de_Tabela, sim}, {C::TextoDaConclusaoEmMaiusculas, sim}, {C::TextoDaConclusaoEmNegrito, sim},
                   {C::LaudoEmItalico, sim}});
    // clang-format on
    ajustar(exame().emTabela.ajustes);
    // Both sides are examined, as on a fresh form: none of the rows chooses a side in this case.
    const QString laudo = gerar();
    // "\trowd" opens a table row in RTF, so 2 means one row for each side's conclusion: neither
    // side without its table and none split over several rows.
    EXPECT_EQ(laudo.count(QStringLiteral("\\trowd")), 2);
    // The closing of each row, counted apart from its opening: an opened row without its end would
    // still pass the check above.
    EXPECT_EQ(laudo.count(QStringLiteral("\\cell\\row}")), 2);
    QTextDocument documento;
    // ASSERT, since the texts below would all be reported missing from a document that was not
    // read, and would hide the real failure.
    ASSERT_TRUE(RtfReader().ler(laudo, &documento));
    // Plain text drops bold, italics, colours and the table's frame, so the words are compared
    // without regard to how they were dressed.
    const QString texto = documento.toPlainText();
    for (const char *t : exame().emTabela.textos)
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
}

// Needs no form control: it sets the row's list against the phrase table both ways. The loop shows
// that each listed phrase exists with its text, and the comparison of keys at the end shows that
// the section has none that the row fails to list.
TEST_P(ExamePorLadoTeste, FrasesDaSecaoComSeusTextosPadrao)
{
    const QString secao = QString::fromUtf8(exame().secaoDeFrases);
    TRelatorioRTF relatorio;
    TGeradorDeLaudo g(relatorio, QStringLiteral("\\par "));
    // Loads the section into the generator, as frase() below reads from it. No phrase has been
    // edited in this test, so the built-in texts are what should come back.
    g.lerFrases(secao);
    QStringList chaves;
    for (const Frase &f : exame().frases) {
        const QString chave = QLatin1String(f.chave);
        chaves.append(chave);
        QString padrao;
        // Also fails for a key that the section does not have. It stops the test, because the text
        // that follows would be compared with an empty one.
        ASSERT_TRUE(Texto_Padrao_da_Frase(secao, chave, &padrao)) << f.chave;
        EXPECT_EQ(padrao, QString::fromUtf8(f.texto)) << f.chave;
        // The second route to the same phrase: the line above reads the built-in table, this one
        // what the report would be given.
        EXPECT_EQ(g.frase(chave), QString::fromUtf8(f.texto)) << f.chave;
    }
    QStringList daSecao = Chaves_da_Secao(secao);
    // Compared before the lists, so a phrase added to the program and not to the row shows up
    // first as a plain difference in number.
    EXPECT_EQ(daSecao.size(), chaves.size());
    // The rows list the phrases in an order of their own, so both lists are sorted and just their
    // contents count.
    daSecao.sort();
    chaves.sort();
    EXPECT_EQ(daSecao, chaves);
}

// Edits the phrases after the form exists and before the report is made, so the report must take
// them at that moment and not from a copy read when the form was built.
TEST_P(ExamePorLadoTeste, FraseEditadaNoBancoEntraNoProximoLaudo)
{
    const ExamePorLado::FrasesEditadas &f = exame().frasesEditadas;
    for (const Frase &frase : f.frases)
        editarFrase(QString::fromUtf8(exame().secaoDeFrases), QLatin1String(frase.chave), QString::fromUtf8(frase.texto));
    ajustar(f.ajustes);
    const QString laudo = gerar();
    for (const QString &t : f.contem)
        EXPECT_TRUE(laudo.contains(t)) << t.toStdString() << "\n" << laudo.toStdString();
    // Used where one occurrence would not be enough. The count is exact, so a block without the
    // phrase and a block that writes it twice both fail.
    for (const auto &[texto, vezes] : f.contagens)
        EXPECT_EQ(laudo.count(QString::fromUtf8(texto)), vezes) << texto << "\n" << laudo.toStdString();
}

// Three reports in a fixed order: under a debugger with just the exempt phrases marked, then with
// a checked phrase marked too, then without a debugger. The phrases stay edited from step to step,
// so the last report is made from the same marked texts that stopped the one before.
TEST_P(ExamePorLadoTeste, SobDepuradorSoAsFrasesVerificadasParamOLaudo)
{
    const ExamePorLado::Depurador &d = exame().depurador;
    const QString secao = QString::fromUtf8(exame().secaoDeFrases);
    // The whole message, compared as is. The marker stands in it between quotation marks.
    const QString erro = QStringLiteral("Erro: há ao menos uma frase com expressão \"**NAO_DEFINIDA**\"");
    for (const Frase &f : d.foraDaVerificacao)
        editarFrase(secao, QLatin1String(f.chave), QString::fromUtf8(f.texto));
    // The program's question whether a debugger is present is answered by this function, so the
    // test behaves the same whether or not it runs under one.
    Definir_Depurador_Presente([] { return true; });
    // The lists of messages are compared whole below, so whatever was shown until now has to be
    // dropped first.
    dialogos->limpar();
    // A phrase the check leaves out is written as it reads.
    QString laudo = gerar();
    // A stopped report comes back empty, so this shows that the exempt phrases did not stop it,
    // also in the rows that give no text to look for.
    EXPECT_FALSE(laudo.isEmpty());
    for (const QString &t : d.noLaudo)
        EXPECT_TRUE(laudo.contains(t)) << t.toStdString() << "\n" << laudo.toStdString();
    EXPECT_TRUE(dialogos->textos().isEmpty());
    // A checked phrase stops the report, even when the report would not use it: nothing is handed
    // off.
    editarFrase(secao, QLatin1String(d.verificada.chave), QString::fromUtf8(d.verificada.texto));
    // No part of a report may come out, not even the title or the blocks before the marked phrase.
    EXPECT_EQ(gerar(), QString());
    // Exactly one message, even with both sides examined: the check speaks once per report and not
    // once per side or phrase.
    EXPECT_EQ(dialogos->textos(), QStringList{erro});
    // Without a debugger the phrase stands as stored.
    Definir_Depurador_Presente({});
    // Drops the message of the stopped report; the last line expects none from the report that
    // follows.
    dialogos->limpar();
    // Ticks what makes the report use the phrase. For the elbow that is the effusion on the right,
    // which brings in "Derrame: **NAO_DEFINIDA**" with the marker still in it.
    ajustar(d.ajustes);
    EXPECT_TRUE(gerar().contains(QString::fromUtf8(d.verificada.texto)));
    EXPECT_TRUE(dialogos->textos().isEmpty());
}

// Runs each of the 10 tests above for each of the 7 rows, 70 in all, under names such as
// "Articulacoes/ExamePorLadoTeste.PaineisAbremEFechamTodos/Ombros". A test added to the class runs
// for all the exams without further change, and each row must then give what it reads.
INSTANTIATE_TEST_SUITE_P(Articulacoes, ExamePorLadoTeste, testing::ValuesIn(exames()), nomeDaLinha);
