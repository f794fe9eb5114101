/*
 * Holds the fixed data of twenty fetal measures in one table and derives two reading orders from
 * it, one for the report and one for the warnings. The table is built on first use and then shared
 * as a constant; the orders are computed from its position fields, also once. A measure is
 * identified by its row index converted to Medida, so the rows and that enumeration must follow
 * the same sequence. Callers take an order, walk through it and look up each measure's row in the
 * table.
 */
#include "MedidasFetais.h"

#include "AritmeticaClinica.h"
#include "Chaves_de_Frases.h"
#include "ConfigObstetrico_Secao.h"

#include <algorithm>

namespace MedidasFetais {

namespace {

namespace Obst = AritmeticaClinica::Obstetricia;
namespace Chave = Frases_Obstetrico;

// Joins recalculation flags into one value that still has the type Recalculo, as the aoMudar and
// aoCitar fields need; a plain integer would not convert back by itself. The union can be taken
// apart again only while each flag keeps a bit of its own. For the DBP row it combines the
// cephalic index, the CF/DBP ratio and the weight.
constexpr Recalculo operator|(Recalculo a, Recalculo b)
{
    return Recalculo(unsigned(a) | unsigned(b));
}

// Fields a row leaves out keep the defaults declared in Linha, so a missing age function, chart
// button or flag set is a statement about that measure and not an omission to fill in. Designated
// initialisers must follow the order in which Linha declares its fields, or the table does not
// compile. Lengths are given in centimetres; idadeEmMm marks the rows whose age function works in
// millimetres: DOF, humerus and femur. A new measure needs a row at the position of its Medida
// value and a free position in both orders.
std::array<Linha, kQuantas> montar()
{
    // clang-format off
    return {{
        {.campo = "nudObstDBP", .caixa = "chbObstCitarDBP", .incluirNaIG = "chbObstIncluirDBPNaIG", .rotuloDaIdade = "lblIGDBP",
         .rotuloIG = "Label232", .rotuloDaUnidade = "Label221", .legenda = "DBP", .nomeNaMensagem = "DBP", .nomeNaIdade = "o DBP",
         .subtitulo = Chave::Frase_Subtitulo_DBP, .padraoCm = 6.0, .maximoCm = 13.0, .idade = &Obst::igPeloDBP, .curva = "btCurvaDeDBP",
         .sempreCitar = &SempreCitarDBP, .aoMudar = IndiceCefalico | RelacaoCFDBP | Peso, .aoCitar = IndiceCefalico | RelacaoCFDBP | Peso,
         .ordemNoLaudo = 0, .ordemNoAviso = 14},
        {.campo = "nudObstDOF", .caixa = "chbObstCitarDOF", .incluirNaIG = "chbObstIncluirDOFNaIG", .rotuloDaIdade = "lblIGDOF",
         .rotuloIG = "Label233", .rotuloDaUnidade = "Label220", .legenda = "DOF", .nomeNaMensagem = "DOF", .nomeNaIdade = "o DOF",
         .subtitulo = Chave::Frase_Subtitulo_DOF, .padraoCm = 8.0, .maximoCm = 14.5, .idade = &Obst::igPeloDOF, .idadeEmMm = true,
         .sempreCitar = &SempreCitarDOF, .aoMudar = IndiceCefalico, .aoCitar = IndiceCefalico, .ordemNoLaudo = 1, .ordemNoAviso = 15},
        {.campo = "nudObstCC", .caixa = "chbObstCitarCC", .incluirNaIG = "chbObstIncluirCCNaIG", .rotuloDaIdade = "lblIGCC",
         .rotuloIG = "Label234", .rotuloDaUnidade = "Label222", .legenda = "CC", .nomeNaMensagem = "CC", .nomeNaIdade = "a CC",
         .subtitulo = Chave::Frase_Subtitulo_CC, .padraoCm = 22.5, .maximoCm = 44.2, .idade = &Obst::igPeloCC, .curva = "btCurvaDeCC",
         .caixaHabilitaCurva = true, .sempreCitar = &SempreCitarCC, .aoMudar = RelacaoCCCA | RelacaoCFCC | Peso,
         .aoCitar = RelacaoCCCA | RelacaoCFCC, .ordemNoLaudo = 2, .ordemNoAviso = 16},
        {.campo = "nudObstCA", .caixa = "chbObstCitarCA", .incluirNaIG = "chbObstIncluirCANaIG", .rotuloDaIdade = "lblIGCA",
         .rotuloIG = "Label235", .rotuloDaUnidade = "Label223", .legenda = "CA", .nomeNaMensagem = "CA", .nomeNaIdade = "a CA",
         .subtitulo = Chave::Frase_Subtitulo_CA, .padraoCm = 19.8, .maximoCm = 51.5, .idade = &Obst::igPeloCA, .curva = "btCurvaDeCA",
         .sempreCitar = &SempreCitarCA, .aoMudar = RelacaoCCCA | RelacaoCFCA | Peso, .aoCitar = RelacaoCCCA | RelacaoCFCA | Peso,
         .ordemNoLaudo = 3, .ordemNoAviso = 17},
        {.campo = "nudObstUmero", .caixa = "chbObstCitarUmero", .incluirNaIG = "chbObstIncluirUmeroNaIG", .rotuloDaIdade = "lblIGUmero",
         .rotuloIG = "Label236", .rotuloDaUnidade = "Label224", .legenda = "Úmero", .nomeNaMensagem = "Úmero", .nomeNaIdade = "o ÚMERO",
         .subtitulo = Chave::Frase_Subtitulo_Comprimento_Umeral, .padraoCm = 4.1, .maximoCm = 8.5, .idade = &Obst::igPeloUmero,
         .idadeEmMm = true, .sempreCitar = &SempreCitarUmero, .ordemNoLaudo = 4, .ordemNoAviso = 18},
        {.campo = "nudObstFemur", .caixa = "chbObstCitarFemur", .incluirNaIG = "chbObstIncluirFemurNaIG", .rotuloDaIdade = "lblIGFL",
         .rotuloIG = "Label237", .rotuloDaUnidade = "Label225", .legenda = "Fêmur", .nomeNaMensagem = "Fêmur", .nomeNaIdade = "o FÊMUR",
         .subtitulo = Chave::Frase_Subtitulo_Comprimento_Femoral, .padraoCm = 4.4, .maximoCm = 10.8, .idade = &Obst::igPeloFemur,
         .idadeEmMm = true, .curva = "btCurvaDeFemur", .sempreCitar = &SempreCitarFemur,
         .aoMudar = RelacaoCFCA | RelacaoCFCC | RelacaoCFDBP | Peso, .aoCitar = RelacaoCFCA | RelacaoCFCC | RelacaoCFDBP | Peso,
         .ordemNoLaudo = 5, .ordemNoAviso = 19},
        // The fourteen further measures: no age, no chart, a maximum of 400 in both units, unticked and
        // disabled at start.
        {.campo = "nudObstFibula", .caixa = "chbObstCitarFibula", .rotuloDaUnidade = "Label28", .legenda = "Fíbula",
         .nomeNaMensagem = "Fíbula", .subtitulo = Chave::Frase_Subtitulo_Comprimento_Fibular, .padraoCm = 3.9,
         .habilitacaoNoConcepto = false, .ordemNoLaudo = 9, .ordemNoAviso = 3},
        {.campo = "nudObstRadio", .caixa = "chbObstCitarRadio", .rotuloDaUnidade = "Label23", .legenda = "Rádio", .nomeNaMensagem = "Rádio",
         .subtitulo = Chave::Frase_Subtitulo_Comprimento_Radio, .padraoCm = 3.7, .habilitacaoNoConcepto = false,
         .ordemNoLaudo = 6, .ordemNoAviso = 2},
        {.campo = "nudObstTibia", .caixa = "chbObstCitarTibia", .rotuloDaUnidade = "Label1", .legenda = "Tíbia", .nomeNaMensagem = "Tíbia",
         .subtitulo = Chave::Frase_Subtitulo_Comprimento_Tibial, .padraoCm = 3.9, .ordemNoLaudo = 8, .ordemNoAviso = 1},
        {.campo = "nudObstUlna", .caixa = "chbObstCitarUlna", .rotuloDaUnidade = "Label6", .legenda = "Ulna", .nomeNaMensagem = "Ulna",
         .subtitulo = Chave::Frase_Subtitulo_Comprimento_Ulnar, .padraoCm = 3.7, .ordemNoLaudo = 7, .ordemNoAviso = 0},
        {.campo = "nudObstComprimentoDoPe", .caixa = "chbObstCitarComprimentoDoPe", .rotuloDaUnidade = "Label7",
         .legenda = "Comprimento do pé", .nomeNaMensagem = "Comprimento do Pé", .subtitulo = Chave::Frase_Subtitulo_Comprimento_do_Pe,
         .padraoCm = 3.0, .ordemNoLaudo = 10, .ordemNoAviso = 4},
        {.campo = "nudObstDiametroBinocular", .caixa = "chbObstCitarDiametroBinocular", .rotuloDaUnidade = "Label8",
         .legenda = "Diâmetro Binocular", .nomeNaMensagem = "Diâmetro Binocular", .subtitulo = Chave::Frase_Subtitulo_Diametro_Binocular,
         .padraoCm = 4.1, .ordemNoLaudo = 11, .ordemNoAviso = 5},
        {.campo = "nudObstDiametroInterocular", .caixa = "chbObstCitarDiametroInterocular", .rotuloDaUnidade = "Label9",
         .legenda = "Diâmetro Interocular", .nomeNaMensagem = "Diâmetro Interocular",
         .subtitulo = Chave::Frase_Subtitulo_Diametro_Interocular, .padraoCm = 1.4, .ordemNoLaudo = 12, .ordemNoAviso = 6},
        {.campo = "nudObstDiametroCerebelar", .caixa = "chbObstCitarDiametroCerebelar", .rotuloDaUnidade = "Label10",
         .legenda = "Diâmetro cerebelar transverso", .nomeNaMensagem = "Diâmetro Cerebelar",
         .subtitulo = Chave::Frase_Subtitulo_Diametro_Cerebelar, .padraoCm = 2.6, .ordemNoLaudo = 13, .ordemNoAviso = 7},
        {.campo = "nudObstDiametroDoVentriculoLateral", .caixa = "chbObstCitarDiametroDoVentriculoLateral", .rotuloDaUnidade = "Label11",
         .legenda = "Diâmetro do ventrículo lateral", .nomeNaMensagem = "Diâmetro do Ventrículo Lateral",
         .subtitulo = Chave::Frase_Subtitulo_Diametro_do_Atrio_dos_Ventriculos_Laterais, .padraoCm = 0.8, .fina = true,
         .ordemNoLaudo = 14, .ordemNoAviso = 8},
        {.campo = "nudObstCisternaMagna", .caixa = "chbObstCitarCisternaMagna", .rotuloDaUnidade = "Label12", .legenda = "Cisterna magna",
         .nomeNaMensagem = "Cisterna Magna", .subtitulo = Chave::Frase_Subtitulo_Cisterna_Magna, .padraoCm = 0.6, .fina = true,
         .ordemNoLaudo = 15, .ordemNoAviso = 9},
        {.campo = "nudObstDiametroToracicoTransverso", .caixa = "chbObstCitarDiametroToracicoTransverso", .rotuloDaUnidade = "Label13",
         .legenda = "Diâmetro torácico transverso", .nomeNaMensagem = "Diâmetro Torácico Transverso",
         .subtitulo = Chave::Frase_Subtitulo_Diametro_Toracico_Transverso, .padraoCm = 8.0, .ordemNoLaudo = 16, .ordemNoAviso = 10},
        {.campo = "nudObstDiametroToracicoAP", .caixa = "chbObstCitarDiametroToracicoAP", .rotuloDaUnidade = "Label14",
         .legenda = "Diâmetro torácico anteroposterior", .nomeNaMensagem = "Diâmetro Torácico AP",
         .subtitulo = Chave::Frase_Subtitulo_Diametro_Toracico_AP, .padraoCm = 5.0, .ordemNoLaudo = 17, .ordemNoAviso = 11},
        {.campo = "nudObstOssoNasal", .caixa = "chbObstCitarOssoNasal", .rotuloDaUnidade = "Label15", .legenda = "Osso nasal",
         .nomeNaMensagem = "Osso Nasal", .subtitulo = Chave::Frase_Subtitulo_Osso_Nasal, .padraoCm = 0.9, .fina = true,
         .ordemNoLaudo = 18, .ordemNoAviso = 12},
        {.campo = "nudObsPregaNucal", .caixa = "chbObstCitarPregaNucal", .rotuloDaUnidade = "Label16", .legenda = "Prega nucal",
         .nomeNaMensagem = "Prega Nucal", .subtitulo = Chave::Frase_Subtitulo_Prega_Nucal, .padraoCm = 0.3, .fina = true,
         .ordemNoLaudo = 19, .ordemNoAviso = 13},
    }};
    // clang-format on
}

// Turns "position of each row" into "row at each position". The pointer to member selects which of
// the two position fields is read, so one loop serves both orders. With ordemNoLaudo, row 6
// (fibula) holds 9 and goes to o[9], while row 7 (radius) holds 6 and goes to o[6].
std::array<Medida, kQuantas> ordenadas(int Linha::*ordem)
{
    // Starts without values, and the loop has to write every slot. That holds only if the chosen
    // field contains each number from 0 to kQuantas - 1 exactly once. A repeated number would
    // overwrite one measure and leave another slot unset, and a larger one would write outside the
    // array.
    std::array<Medida, kQuantas> o;
    for (int i = 0; i < kQuantas; ++i)
        o[Tabela()[i].*ordem] = Medida(i);
    return o;
}

} // namespace

// Callers receive a reference to the single table, valid until the program's statics are
// destroyed, so they can keep pointers to its rows.
const std::array<Linha, kQuantas> &Tabela()
{
    // Built on the first call, not at program start, so code that runs during static
    // initialisation elsewhere can already use it. The language guarantees that simultaneous first
    // calls build it once. The rows hold addresses of the SempreCitar items, not copies of what
    // they contain, so caching the table does not freeze them.
    static const std::array<Linha, kQuantas> t = montar();
    return t;
}

// The six measures with an age come first, in table order. The long bones then follow as radius,
// ulna, tibia and fibula, unlike their order in the table, and the remaining ten keep the table's
// order. To move a measure in the report, change the numbers in ordemNoLaudo and leave the rows
// where they are.
const std::array<Medida, kQuantas> &NaOrdemDoLaudo()
{
    // The first call also builds the table, through ordenadas. The dependency runs one way, since
    // montar uses neither order, so the initialisations cannot wait on each other.
    static const std::array<Medida, kQuantas> o = ordenadas(&Linha::ordemNoLaudo);
    return o;
}

// Here the further measures come first: ulna, tibia, radius and fibula at 0 to 3, then the others
// up to 13. The six with an age close the list, from DBP at 14 to femur at 19. This order is
// independent of the report's, so changing one does not disturb the other.
const std::array<Medida, kQuantas> &NaOrdemDoAviso()
{
    // Position 0 belongs to the ulna, which is row 9 of the table, so the first element is
    // Medida(9).
    static const std::array<Medida, kQuantas> o = ordenadas(&Linha::ordemNoAviso);
    return o;
}

} // namespace MedidasFetais
