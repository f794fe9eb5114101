#pragma once
// The message boxes of the running program: the standard ones of the widget part, plus the
// flashing reminder window for the reminders of the report generators.

#include "DialogosWidgets.h"

class TDialogosDoVelmora : public DialogosWidgets
{
public:
    int mostrar(const Dialogos::Mensagem &m) override;

    // Installs one instance for the whole run.
    static void instalar();
};
