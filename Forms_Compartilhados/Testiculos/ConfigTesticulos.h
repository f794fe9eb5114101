#pragma once
// The settings window of the scrotum exam: the two report titles (with and without Doppler) and
// whether a title is written, the testicular volume, paragraph spacing, the epididymal cyst named
// "espermatocele" and the Valsalva sentence of a Doppler study in orthostasis, the normal
// conclusions (with and without Doppler), the rest-normal phrase and the four preferred conclusion
// stems, the paragraph order and the closing text "TESTI.PLD".

#include "ConfigTesticulos_Secao.h"
#include "Moldura/JanelaDeConfiguracoes.h"

class TFormConfigTesticulos : public TJanelaDeConfiguracoesDeExame
{
    Q_OBJECT

public:
    explicit TFormConfigTesticulos(QWidget *parent = nullptr);
};

// Non-empty only while the window is open.
extern TFormConfigTesticulos *FormConfigTesticulos;
