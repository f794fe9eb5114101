#pragma once
// The fetal measures of the biometry panel, one row each: the six main measures (which date the
// pregnancy) and the fourteen of the morphological exam. Each row names its controls once (field,
// cite box, include-in-the-age box, age label, unit labels, chart button) and says what the rest of
// the exam does with the measure: the panel's rows and rules, the age handlers, the unit maxima,
// the report's biometry table, the untouched-field check, the twin stores and the twin reset all
// walk this table. No widgets here.

#include <QLatin1String>
#include <QString>

#include <array>

namespace MedidasFetais {

// The rows, in the order of the panel (the main six first).
enum Medida : int {
    DBP, DOF, CC, CA, Umero, Femur,
    Fibula, Radio, Tibia, Ulna, ComprimentoDoPe, DiametroBinocular, DiametroInterocular, DiametroCerebelar,
    DiametroDoVentriculoLateral, CisternaMagna, DiametroToracicoTransverso, DiametroToracicoAP, OssoNasal, PregaNucal,
    kQuantas
};
inline constexpr int kPrincipais = 6;

// What a change of the measure, or of its cite box, computes again (after its age label).
enum Recalculo : unsigned {
    Nada = 0,
    IndiceCefalico = 1,
    RelacaoCCCA = 2,
    RelacaoCFCA = 4,
    RelacaoCFDBP = 8,
    RelacaoCFCC = 16,
    Peso = 32,
};

struct Linha {
    const char *campo;            // the length field
    const char *caixa;            // "citar": the measure is in the report
    const char *incluirNaIG;      // "incluir no cálculo da I.G." (the main six; null otherwise)
    const char *rotuloDaIdade;    // the age the measure implies, one decimal (the main six)
    const char *rotuloIG;         // the "I.G.:" caption before it (the main six)
    const char *rotuloDaUnidade;  // the "mm" label after the field
    const char *legenda;          // the cite box's caption (UTF-8)
    const char *nomeNaMensagem;   // the untouched-field check's name (UTF-8)
    const char *nomeNaIdade;      // the implausible-age message's name (UTF-8; the main six)
    QLatin1String subtitulo;      // the report table's phrase key
    double padraoCm;              // the field's default
    double maximoCm;              // the field's maximum in centimetres (the main six; the others 400 in both units)
    float (*idade)(double);       // the age in weeks; null for none
    bool idadeEmMm;               // the age function takes millimetres (else centimetres)
    const char *curva;            // the chart button, or null
    bool caixaHabilitaCurva;      // the cite box enables the chart button with the measure
    bool fina;                    // one decimal in millimetres, two in centimetres; one decimal in the report
    bool habilitacaoNoConcepto;   // a twin concept keeps the enabling of its box and field
    const QString *sempreCitar;   // the setting that ticks the cite box at creation and reset (the main six)
    Recalculo aoMudar;            // what the field's change computes again
    Recalculo aoCitar;            // what the cite box's click computes again
    int ordemNoLaudo;             // the row's place in the report's biometry table
    int ordemNoAviso;             // its place in the untouched-field check (the last one found is named)
};

const std::array<Linha, kQuantas> &Tabela();
inline const Linha &linha(Medida m) { return Tabela()[m]; }
inline bool principal(Medida m) { return m < kPrincipais; }
// The rows in the report's order and in the untouched-field check's order.
const std::array<Medida, kQuantas> &NaOrdemDoLaudo();
const std::array<Medida, kQuantas> &NaOrdemDoAviso();

} // namespace MedidasFetais
