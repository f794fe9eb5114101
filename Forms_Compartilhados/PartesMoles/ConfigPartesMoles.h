#pragma once
// The settings window of the soft-tissue and thorax exam: the preferred conclusions of each
// finding, the two titles (soft tissue and thorax), the normal and rest-normal sentences, the
// paragraph spacing and order, and the closing text "PARMOL.PLD". Built from the section's key rows.

#include "ConfigPartesMoles_Secao.h"
#include "Moldura/JanelaDeConfiguracoes.h"

class TFormConfigPartesMoles : public TJanelaDeConfiguracoesDeExame
{
    Q_OBJECT

public:
    explicit TFormConfigPartesMoles(QWidget *parent = nullptr);

protected:
    void aposMostrarValores() override;

private:
    void habilitarTitulos();
};

// Non-empty only while the window is open.
extern TFormConfigPartesMoles *FormConfigPartesMoles;
