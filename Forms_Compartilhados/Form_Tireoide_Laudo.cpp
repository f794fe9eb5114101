// The thyroid and neck report.

#include "Form_Tireoide_Laudo.h"

#include "GeradorDeLaudo.h"

// Defined here, where ControlesDoLaudo is a complete type, which std::unique_ptr needs for
// deletion.
TFormTireoide::~TFormTireoide() = default;

void TFormTireoide::prepararLaudo()
{
    m_laudo = std::make_unique<ControlesDoLaudo>();
}

bool TFormTireoide::gerarTextoDoLaudo(TGeradorDeLaudo &)
{
    return false;
}
