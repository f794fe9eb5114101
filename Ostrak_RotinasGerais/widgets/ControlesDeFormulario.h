#pragma once
// Two behaviours shared by the controls of every exam form: a ticked "normal" box cannot be
// cleared with the mouse, and Backspace or Delete on a zeroed numeric field selects its text so
// the next key replaces the zero.

#include <QObject>

class QAbstractButton;
class QLineEdit;
class QWidget;

// Mouse-down handler of the "normal" check boxes (Sender is the box). When the box is ticked, says
// why it stays ticked and ticks it again. Returns true when the click must not reach the box.
bool Impede_Desmarcacao_de_CheckBox_Normal(QObject *Sender);
// Key-up handler of the numeric fields (Sender is a spin box or line edit, Key a Qt key code or the
// Windows codes 8 and 46).
void Seleciona_Texto_dos_Controles_Numericos_Zerados(QObject *Sender, int Key);

// Installs the two handlers on a control as event filters.
void Instala_Protecao_de_CheckBox_Normal(QAbstractButton *caixa);
void Instala_Selecao_de_Campo_Zerado(QWidget *campo);
// Takes the zeroed-field selection off a control again (a form that binds the handler to none).
void Remove_Selecao_de_Campo_Zerado(QWidget *campo);

// Text typed or pasted into the edit is written in capitals (text set by the program as well).
void Instala_Maiusculas(QLineEdit *campo);
