#pragma once
// The small wait window that a download or remote-file check shows when its caller asks: never
// modal, made for one call and freed at its end, with the text of the attempt under way.

#include "Ostrak_RotinasGerais_Downloads.h"

#include <QWidget>

class AnimacaoGlobo;
class QLabel;

class JanelaAguarde : public QWidget, public Downloads::JanelaDeEspera
{
    Q_OBJECT
public:
    explicit JanelaAguarde(Downloads::Espera espera);
    ~JanelaAguarde() override;

    void tentativa(const QString &texto) override;

    QLabel *lblAguarde;
    QLabel *lblSituacao;
    AnimacaoGlobo *Animate1;

    // Makes the downloads show this window whenever a caller on the user-interface thread asks.
    static void instalar();
};
