#pragma once
// The settings window of the lower-limb arterial Doppler exam: the title, whether the fibular
// artery is examined, paragraph spacing, the preferred normal conclusion and the rest-normal
// sentence, the paragraph order and the closing text "DAMII.PLD". Alone among the exam settings
// windows it highlights the main window's active tab again once the section is written.

#include "ConfigDopplerArterialMMII_Secao.h"
#include "Moldura/JanelaDeConfiguracoes.h"

class QCheckBox;
class QLineEdit;

class TFormConfigDopplerArterialMMII : public TJanelaDeConfiguracoesDeExame
{
    Q_OBJECT

public:
    explicit TFormConfigDopplerArterialMMII(QWidget *parent = nullptr);

    QCheckBox *cbIncluirTituloDopplerArterial;
    QLineEdit *edtTituloDopplerArterial;

protected:
    void aposMostrarValores() override;
    void aposFecharArquivoDeConfiguracoes() override;

private:
    void cbIncluirTituloDopplerArterialClick();
};

// Non-empty only while the window is open.
extern TFormConfigDopplerArterialMMII *FormConfigDopplerArterialMMII;
