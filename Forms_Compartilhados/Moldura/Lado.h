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

// The side of an exam of the limbs: both, or the right or left one alone.
enum class LadoDoExame { Bilateral, Direito, Esquerdo };
enum class Membros { Superiores, Inferiores };

// The words a limb exam's title ends in for its side: " dos Membros  Inferiores" (both, with the
// two spaces its reports have always had), " do Membro Superior Direito", and so on.
inline QString membrosDoExame(LadoDoExame lado, Membros membros)
{
    const bool superiores = membros == Membros::Superiores;
    switch (lado) {
    case LadoDoExame::Direito:
        return superiores ? QStringLiteral(" do Membro Superior Direito") : QStringLiteral(" do Membro Inferior Direito");
    case LadoDoExame::Esquerdo:
        return superiores ? QStringLiteral(" do Membro Superior Esquerdo") : QStringLiteral(" do Membro Inferior Esquerdo");
    case LadoDoExame::Bilateral:
        break;
    }
    return superiores ? QStringLiteral(" dos Membros  Superiores") : QStringLiteral(" dos Membros  Inferiores");
}
