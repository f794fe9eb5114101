#pragma once
// What the exam forms and their settings windows need of the main window, reached without its
// header: the window a settings window centres on, and the news that an exam's settings were
// saved (the main window clears that exam's applied flag, so its form re-applies them on its next
// paint), and the highlight of its active tab. The main window installs itself here; without one
// (tests, benchmarks) nothing happens.

#include <QString>

class QWidget;

class TJanelaPrincipalDosExames
{
public:
    virtual ~TJanelaPrincipalDosExames() = default;
    // The main window while it is shown, else null.
    virtual QWidget *janelaVisivel() = 0;
    // The settings of the exam whose form class is classeDoFormulario ("TFormAbdome") were saved.
    virtual void configuracoesDoExameGravadas(const QString &classeDoFormulario) = 0;
    // Highlights the active tab of the main page control again, and no other (the lower-limb
    // arterial settings window does so once its section is written).
    // clang-format off
    virtual void DestacaAbaAtiva() {}

    // The one installed (null when none); installs one (not owned) and returns the previous one.
    static TJanelaPrincipalDosExames *atual();
    // clang-format on
    static TJanelaPrincipalDosExames *instalar(TJanelaPrincipalDosExames *janela);
};
