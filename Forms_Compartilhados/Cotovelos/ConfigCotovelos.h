#pragma once
// The settings window of the elbow exam: the title, the preferred conclusions (or none at all),
// the word that opens every tendon conclusion, paragraph spacing, the paragraph order and the
// closing text "COTOV.PLD".

#include "ConfigCotovelos_Secao.h"
#include "Moldura/JanelaDeConfiguracoes.h"

class QCheckBox;

class TFormConfigCotovelos : public TJanelaDeConfiguracoesDeExame
{
    Q_OBJECT

public:
    explicit TFormConfigCotovelos(QWidget *parent = nullptr);

    // "NÃO CONCLUIR O EXAME": the five conclusion texts are greyed while it is ticked (and are
    // still saved as they stand).
    void chb_Nao_ConcluirClick();

protected:
    void aposMostrarValores() override { chb_Nao_ConcluirClick(); }

private:
    QCheckBox *m_naoConcluir = nullptr;
};

// Non-empty only while the window is open.
extern TFormConfigCotovelos *FormConfigCotovelos;
