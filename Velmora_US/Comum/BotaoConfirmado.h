#pragma once
// A check box or radio button that asks before the user turns it on: turning it on with the mouse
// or the keyboard runs `confirmar`, and a false answer leaves it as it was. Set in code, it asks
// nothing.

#include <QCheckBox>
#include <QRadioButton>

#include <functional>

template <typename Botao> class TBotaoConfirmado : public Botao
{
public:
    using Botao::Botao;
    std::function<bool()> confirmar;

protected:
    void nextCheckState() override
    {
        if (!this->isChecked() && confirmar && !confirmar())
            return;
        Botao::nextCheckState();
    }
};

using TCaixaConfirmada = TBotaoConfirmado<QCheckBox>;
using TRadioConfirmado = TBotaoConfirmado<QRadioButton>;
