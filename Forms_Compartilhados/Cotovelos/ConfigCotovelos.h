#pragma once
// The settings window of the elbow exam: the title, the preferred conclusions (or none at all),
// the word that opens every tendon conclusion, paragraph spacing, the paragraph order and the
// closing text "COTOV.PLD".

#include "ConfigCotovelos_Secao.h"
#include "Moldura/JanelaDeConfiguracoes.h"

class TFormConfigCotovelos : public TJanelaDeConfiguracoesDeExame
{
    Q_OBJECT

public:
    // "NÃO CONCLUIR O EXAME": the conclusion texts, whose rows follow it, are greyed while it is
    // ticked (and are still saved as they stand).
    explicit TFormConfigCotovelos(QWidget *parent = nullptr);
};

// Non-empty only while the window is open.
extern TFormConfigCotovelos *FormConfigCotovelos;
