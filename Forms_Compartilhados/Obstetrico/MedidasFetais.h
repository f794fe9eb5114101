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
    DBP,
    DOF,
    CC,
    CA,
    Umero,
    Femur,
    Fibula,
    Radio,
    Tibia,
    Ulna,
    ComprimentoDoPe,
    DiametroBinocular,
    DiametroInterocular,
    DiametroCerebelar,
    DiametroDoVentriculoLateral,
    CisternaMagna,
    DiametroToracicoTransverso,
    DiametroToracicoAP,
    OssoNasal,
    PregaNucal,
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

// A row names each field it gives; a field it leaves out takes the value below, which is what a
// further measure has (no age box, age or chart, no maximum of its own, not cited by a setting).
struct Linha {
    const char *campo; // the length field
    const char *caixa; // "citar": the measure is in the report
    const char *incluirNaIG = nullptr; // "incluir no cálculo da I.G." (the main six)
    const char *rotuloDaIdade = nullptr; // the age the measure implies, one decimal (the main six)
    const char *rotuloIG = nullptr; // the "I.G.:" caption before it (the main six)
    const char *rotuloDaUnidade; // the "mm" label after the field
    const char *legenda; // the cite box's caption (UTF-8)
    const char *nomeNaMensagem; // the untouched-field check's name (UTF-8)
    const char *nomeNaIdade = nullptr; // the implausible-age message's name (UTF-8; the main six)
    QLatin1String subtitulo; // the report table's phrase key
    double padraoCm; // the field's default
    double maximoCm = 0.0; // the field's maximum in centimetres (the main six; the others 400 in both units)
    float (*idade)(double) = nullptr; // the age in weeks; null for none
    bool idadeEmMm = false; // the age function takes millimetres (else centimetres)
    const char *curva = nullptr; // the chart button, or null
    bool caixaHabilitaCurva = false; // the cite box enables the chart button with the measure
    bool fina = false; // one decimal in millimetres, two in centimetres; one decimal in the report
    bool habilitacaoNoConcepto = true; // a twin concept keeps the enabling of its box and field (false: it follows the exam)
    const QString *sempreCitar = nullptr; // the setting that ticks the cite box at creation and reset (the main six)
    Recalculo aoMudar = Nada; // what the field's change computes again
    Recalculo aoCitar = Nada; // what the cite box's click computes again
    int ordemNoLaudo; // the row's place in the report's biometry table
    int ordemNoAviso; // its place in the untouched-field check (the last one found is named)
};

const std::array<Linha, kQuantas> &Tabela();
// clang-format off
inline const Linha &linha(Medida m) { return Tabela()[m]; }
inline bool principal(Medida m) { return m < kPrincipais; }
// The rows in the report's order and in the untouched-field check's order.
const std::array<Medida, kQuantas> &NaOrdemDoLaudo();
// clang-format on
const std::array<Medida, kQuantas> &NaOrdemDoAviso();

} // namespace MedidasFetais
