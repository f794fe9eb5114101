#pragma once
// The settings window of the ankle and foot exam: the three report titles and whether a title is
// written, paragraph spacing, the preferred word for the tendon disease, the normal and
// rest-normal conclusions and the four preferred conclusion sentences, the switch that leaves the
// conclusions out ("NÃO CONCLUIR O EXAME"), the paragraph order and the closing text "TORNO.PLD".

#include "ConfigTornozelos_Secao.h"
#include "Moldura/JanelaDeConfiguracoes.h"

class QCheckBox;

class TFormConfigTornozelos : public TJanelaDeConfiguracoesDeExame
{
    Q_OBJECT

public:
    explicit TFormConfigTornozelos(QWidget *parent = nullptr);

    // The conclusions whose boxes "NÃO CONCLUIR O EXAME" disables while it is ticked; they are
    // still saved.
    static const QList<const QString *> &Caixas_de_Conclusao();
    // "NÃO CONCLUIR O EXAME" clicked: the conclusion boxes follow it.
    void chb_Nao_ConcluirClick();

protected:
    void aposMostrarValores() override { chb_Nao_ConcluirClick(); }

private:
    QCheckBox *chb_Nao_Concluir = nullptr;
};

// Non-empty only while the window is open.
extern TFormConfigTornozelos *FormConfigTornozelos;
