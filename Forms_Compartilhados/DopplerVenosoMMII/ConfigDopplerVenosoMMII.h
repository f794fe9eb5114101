#pragma once
// The settings window of the lower-limb venous Doppler exam: the title, the preferred conclusions,
// paragraph spacing, the three terminology choices (superficial femoral vein, the word for the
// saphenofemoral junction, great and small saphenous names), the sites of the great-saphenous
// calibres, the paragraph order and the closing text "DVMII.PLD".

#include "ConfigDopplerVenosoMMII_Secao.h"
#include "Moldura/JanelaDeConfiguracoes.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

class TFormConfigDopplerVenosoMMII : public TJanelaDeConfiguracoesDeExame
{
    Q_OBJECT

public:
    explicit TFormConfigDopplerVenosoMMII(QWidget *parent = nullptr);

    QCheckBox *cbIncluirTituloDopplerVenoso;
    QLineEdit *edtTituloDopplerVenoso;

protected:
    // A stored site option other than "1", "2" or "3" leaves the option the window shows.
    void antesDeMostrarValores() override;
    void aposMostrarValores() override;

private:
    void cbIncluirTituloDopplerVenosoClick();

    QRadioButton *m_opcaoMostrada = nullptr;
};

// Non-empty only while the window is open.
extern TFormConfigDopplerVenosoMMII *FormConfigDopplerVenosoMMII;
