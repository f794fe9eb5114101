#include "MedidasFetais.h"

#include "AritmeticaClinica.h"
#include "Chaves_de_Frases.h"
#include "ConfigObstetrico_Secao.h"

#include <algorithm>

namespace MedidasFetais {

namespace {

namespace Obst = AritmeticaClinica::Obstetricia;
namespace Chave = Frases_Obstetrico;

constexpr Recalculo operator|(Recalculo a, Recalculo b) { return Recalculo(unsigned(a) | unsigned(b)); }

// What sets a further measure apart: a fine one (one decimal in millimetres, two in centimetres),
// one whose enabling follows the exam, not the concept.
enum Opcao : unsigned { Comum = 0, Fina = 1, HabilitacaoDoExame = 2 };

// The fourteen further measures: no age, no chart, a maximum of 400 in both units, unticked and
// disabled at start.
Linha opcional(const char *campo, const char *caixa, const char *rotulo, const char *legenda, const char *nome, QLatin1String subtitulo,
               double padraoCm, int noLaudo, int noAviso, unsigned opcoes = Comum)
{
    return {campo, caixa, nullptr, nullptr, nullptr, rotulo, legenda, nome, nullptr, subtitulo, padraoCm, 0.0, nullptr, false, nullptr,
            false, (opcoes & Fina) != 0, (opcoes & HabilitacaoDoExame) == 0, nullptr, Nada, Nada, noLaudo, noAviso};
}

std::array<Linha, kQuantas> montar()
{
    return {{
        {"nudObstDBP", "chbObstCitarDBP", "chbObstIncluirDBPNaIG", "lblIGDBP", "Label232", "Label221", "DBP", "DBP", "o DBP",
         Chave::Frase_Subtitulo_DBP, 6.0, 13.0, &Obst::igPeloDBP, false, "btCurvaDeDBP", false, false, true, &SempreCitarDBP,
         IndiceCefalico | RelacaoCFDBP | Peso, IndiceCefalico | RelacaoCFDBP | Peso, 0, 14},
        {"nudObstDOF", "chbObstCitarDOF", "chbObstIncluirDOFNaIG", "lblIGDOF", "Label233", "Label220", "DOF", "DOF", "o DOF",
         Chave::Frase_Subtitulo_DOF, 8.0, 14.5, &Obst::igPeloDOF, true, nullptr, false, false, true, &SempreCitarDOF,
         IndiceCefalico, IndiceCefalico, 1, 15},
        {"nudObstCC", "chbObstCitarCC", "chbObstIncluirCCNaIG", "lblIGCC", "Label234", "Label222", "CC", "CC", "a CC",
         Chave::Frase_Subtitulo_CC, 22.5, 44.2, &Obst::igPeloCC, false, "btCurvaDeCC", true, false, true, &SempreCitarCC,
         RelacaoCCCA | RelacaoCFCC | Peso, RelacaoCCCA | RelacaoCFCC, 2, 16},
        {"nudObstCA", "chbObstCitarCA", "chbObstIncluirCANaIG", "lblIGCA", "Label235", "Label223", "CA", "CA", "a CA",
         Chave::Frase_Subtitulo_CA, 19.8, 51.5, &Obst::igPeloCA, false, "btCurvaDeCA", false, false, true, &SempreCitarCA,
         RelacaoCCCA | RelacaoCFCA | Peso, RelacaoCCCA | RelacaoCFCA | Peso, 3, 17},
        {"nudObstUmero", "chbObstCitarUmero", "chbObstIncluirUmeroNaIG", "lblIGUmero", "Label236", "Label224", "Úmero", "Úmero", "o ÚMERO",
         Chave::Frase_Subtitulo_Comprimento_Umeral, 4.1, 8.5, &Obst::igPeloUmero, true, nullptr, false, false, true, &SempreCitarUmero,
         Nada, Nada, 4, 18},
        {"nudObstFemur", "chbObstCitarFemur", "chbObstIncluirFemurNaIG", "lblIGFL", "Label237", "Label225", "Fêmur", "Fêmur", "o FÊMUR",
         Chave::Frase_Subtitulo_Comprimento_Femoral, 4.4, 10.8, &Obst::igPeloFemur, true, "btCurvaDeFemur", false, false, true,
         &SempreCitarFemur, RelacaoCFCA | RelacaoCFCC | RelacaoCFDBP | Peso, RelacaoCFCA | RelacaoCFCC | RelacaoCFDBP | Peso, 5, 19},
        opcional("nudObstFibula", "chbObstCitarFibula", "Label28", "Fíbula", "Fíbula", Chave::Frase_Subtitulo_Comprimento_Fibular, 3.9, 9, 3,
                 HabilitacaoDoExame),
        opcional("nudObstRadio", "chbObstCitarRadio", "Label23", "Rádio", "Rádio", Chave::Frase_Subtitulo_Comprimento_Radio, 3.7, 6, 2,
                 HabilitacaoDoExame),
        opcional("nudObstTibia", "chbObstCitarTibia", "Label1", "Tíbia", "Tíbia", Chave::Frase_Subtitulo_Comprimento_Tibial, 3.9, 8, 1),
        opcional("nudObstUlna", "chbObstCitarUlna", "Label6", "Ulna", "Ulna", Chave::Frase_Subtitulo_Comprimento_Ulnar, 3.7, 7, 0),
        opcional("nudObstComprimentoDoPe", "chbObstCitarComprimentoDoPe", "Label7", "Comprimento do pé", "Comprimento do Pé",
                 Chave::Frase_Subtitulo_Comprimento_do_Pe, 3.0, 10, 4),
        opcional("nudObstDiametroBinocular", "chbObstCitarDiametroBinocular", "Label8", "Diâmetro Binocular", "Diâmetro Binocular",
                 Chave::Frase_Subtitulo_Diametro_Binocular, 4.1, 11, 5),
        opcional("nudObstDiametroInterocular", "chbObstCitarDiametroInterocular", "Label9", "Diâmetro Interocular", "Diâmetro Interocular",
                 Chave::Frase_Subtitulo_Diametro_Interocular, 1.4, 12, 6),
        opcional("nudObstDiametroCerebelar", "chbObstCitarDiametroCerebelar", "Label10", "Diâmetro cerebelar transverso", "Diâmetro Cerebelar",
                 Chave::Frase_Subtitulo_Diametro_Cerebelar, 2.6, 13, 7),
        opcional("nudObstDiametroDoVentriculoLateral", "chbObstCitarDiametroDoVentriculoLateral", "Label11", "Diâmetro do ventrículo lateral",
                 "Diâmetro do Ventrículo Lateral", Chave::Frase_Subtitulo_Diametro_do_Atrio_dos_Ventriculos_Laterais, 0.8, 14, 8, Fina),
        opcional("nudObstCisternaMagna", "chbObstCitarCisternaMagna", "Label12", "Cisterna magna", "Cisterna Magna",
                 Chave::Frase_Subtitulo_Cisterna_Magna, 0.6, 15, 9, Fina),
        opcional("nudObstDiametroToracicoTransverso", "chbObstCitarDiametroToracicoTransverso", "Label13", "Diâmetro torácico transverso",
                 "Diâmetro Torácico Transverso", Chave::Frase_Subtitulo_Diametro_Toracico_Transverso, 8.0, 16, 10),
        opcional("nudObstDiametroToracicoAP", "chbObstCitarDiametroToracicoAP", "Label14", "Diâmetro torácico anteroposterior",
                 "Diâmetro Torácico AP", Chave::Frase_Subtitulo_Diametro_Toracico_AP, 5.0, 17, 11),
        opcional("nudObstOssoNasal", "chbObstCitarOssoNasal", "Label15", "Osso nasal", "Osso Nasal", Chave::Frase_Subtitulo_Osso_Nasal, 0.9, 18, 12,
                 Fina),
        opcional("nudObsPregaNucal", "chbObstCitarPregaNucal", "Label16", "Prega nucal", "Prega Nucal", Chave::Frase_Subtitulo_Prega_Nucal, 0.3, 19,
                 13, Fina),
    }};
}

std::array<Medida, kQuantas> ordenadas(int Linha::*ordem)
{
    std::array<Medida, kQuantas> o;
    for (int i = 0; i < kQuantas; ++i)
        o[Tabela()[i].*ordem] = Medida(i);
    return o;
}

} // namespace

const std::array<Linha, kQuantas> &Tabela()
{
    static const std::array<Linha, kQuantas> t = montar();
    return t;
}

const std::array<Medida, kQuantas> &NaOrdemDoLaudo()
{
    static const std::array<Medida, kQuantas> o = ordenadas(&Linha::ordemNoLaudo);
    return o;
}

const std::array<Medida, kQuantas> &NaOrdemDoAviso()
{
    static const std::array<Medida, kQuantas> o = ordenadas(&Linha::ordemNoAviso);
    return o;
}

} // namespace MedidasFetais
