#pragma once
// The real message boxes and pickers behind the dialog seam, installed by the application at start.
// A box shows its text as plain text, whatever it holds.

#include "Dialogos.h"

class DialogosWidgets : public Dialogos::Manipulador
{
public:
    int mostrar(const Dialogos::Mensagem &m) override;
    std::optional<QString> escolherArquivo(const Dialogos::PedidoDeArquivo &p) override;
    int mostrarComMarcacoes(Dialogos::Mensagem &m) override;

    // Installs one instance for the whole run.
    static void instalar();
};
