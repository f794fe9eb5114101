#pragma once
// The page of an exam tab in the main window. It stays a light, empty page until the tab is first
// shown; then it builds its exam form, fills itself with it and shows it, so the form's first
// paint applies its settings as it would have at start-up. Whatever reaches the form before that
// (a command, a report, a reset, a test) has it built at that moment.

#include "Exames/TabelaDeExames.h"

#include <QWidget>

#include <functional>

class TFormularioDeExame;

class TAbaDeExame : public QWidget
{
    Q_OBJECT

public:
    // aoCriar prepares each form just built, before it is shown (the main window's applied flag).
    TAbaDeExame(const ExameDaAba &exame, std::function<void(TFormularioDeExame &)> aoCriar, QWidget *parent = nullptr);

    const ExameDaAba &exame() const { return m_exame; }
    // The exam form, built now when it was not yet. Throws what the form's creation throws (the
    // page stays empty and a later call tries again).
    TFormularioDeExame *formulario();
    // The exam form when it was already built, else null.
    TFormularioDeExame *formularioCriado() const { return m_formulario; }

protected:
    void showEvent(QShowEvent *evento) override;

private:
    ExameDaAba m_exame;
    std::function<void(TFormularioDeExame &)> m_aoCriar;
    TFormularioDeExame *m_formulario = nullptr;
};
