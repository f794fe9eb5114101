#pragma once
// The examined side of the exams of paired joints and limbs: the right-side controls end in "D",
// the left-side ones in "E", and a report holds one block per examined side, the right first.

#include <QString>

enum class Lado { Direito, Esquerdo };

// The letter that ends the names of a side's controls: "D" (direito) or "E" (esquerdo).
inline QString letraDoLado(Lado lado)
{
    return lado == Lado::Direito ? QStringLiteral("D") : QStringLiteral("E");
}
