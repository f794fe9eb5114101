#pragma once
// The settings window of the upper-limb Doppler exam: the include-title switch and the three
// titles (arterial, venous, both), paragraph spacing, the three preferred normal conclusions and
// the rest-normal sentence, the paragraph order and the closing text "DMMSS.PLD".

#include "ConfigDopplerMMSS_Secao.h"
#include "Moldura/JanelaDeConfiguracoes.h"

class QCheckBox;
class QLineEdit;

class TFormConfigDopplerMMSS : public TJanelaDeConfiguracoesDeExame
{
    Q_OBJECT

public:
    explicit TFormConfigDopplerMMSS(QWidget *parent = nullptr);

    QCheckBox *cbIncluirTituloDopplerMMSS;
    QLineEdit *edtTituloDopplerVenosoMMSS, *edtTituloDopplerArterialMMSS, *edtTituloDopplerVenosoEArterialMMSS;

protected:
    void aposMostrarValores() override;

private:
    void cbIncluirTituloDopplerMMSSClick();
};

// Non-empty only while the window is open.
extern TFormConfigDopplerMMSS *FormConfigDopplerMMSS;
