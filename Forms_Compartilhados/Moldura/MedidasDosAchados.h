#pragma once
// The length fields whose range is not that of every other length, in one table for all the
// exams: the builder of a section reads it for each length row it builds (TConstrutorDeSecao), and
// the tests read it as the builder does.
//
// Every other length measures something present, above zero, and its limits are one range of
// lengths, given in millimetres and the same lengths in centimetres (0 to 100 mm holds 0,0 to
// 10,0 cm), so a number meant in millimetres typed in centimetres is past them: the sizes of organs
// and normal structures (a thyroid lobe, a testis, a tendon's thickness, a tear within a tendon).
//
// - ComZero: zero is itself the finding: a distance from a landmark (a nodule against the skin, a
//   rupture at its insertion), a gap between stumps that touch, no residue. Where several such
//   lengths make one figure (a bladder's three diameters), zero is the finding only when all of
//   them are zero (TFiguraCalculada).
// - AteCemNaUnidade: the size of something that grows (a collection, a nodule, a cyst, a mass, a
//   hernia sac, an enlarged lymph node): its row's 0 to 100 in the unit the form shows, so a 12,0
//   cm collection is reported in centimetres, as 100 mm bounds it in millimetres.

#include <QString>

#include <span>

namespace MedidasDosAchados {

enum class Faixa : unsigned char {
    ComZero,
    AteCemNaUnidade,
};

// A row names fields of one exam's form only (the tests hold every row to that), so a field's name
// alone finds its row, and the exams themselves are listed in one place only (the tab table).
struct Linha {
    const char *nomes; // the rows' names, a regular expression matched whole
    Faixa faixa;
};

std::span<const Linha> tabela();

// Whether the table gives the length row `nome` this range.
bool tem(const QString &nome, Faixa faixa);

} // namespace MedidasDosAchados
