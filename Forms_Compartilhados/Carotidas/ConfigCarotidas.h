#pragma once
// The settings window of the carotid and vertebral Doppler exam: title, preferred conclusions, the
// vertebral arteries in the report, the reference of the velocity criteria, the velocity table
// (written always, only when a velocity was informed, or never; borders; column layout; external
// carotids and vertebral arteries), the normal intima-media thickness, paragraph spacing and order,
// and the closing text "CARTD.PLD".

#include "ConfigCarotidas_Secao.h"
#include "Moldura/JanelaDeConfiguracoes.h"

class TFormConfigCarotidas : public TJanelaDeConfiguracoesDeExame
{
    Q_OBJECT

public:
    explicit TFormConfigCarotidas(QWidget *parent = nullptr);

    // The table options follow the table choice: none of them while the table is never written;
    // "NÃO citar artérias vertebrais" only while the vertebral arteries are in the report.
    void cbExibirTabelaVelocidadesChange();
    // Leaving the vertebral arteries out of the report also leaves them out of the table.
    void chbIncluirVertebraisNoLaudoClick();

protected:
    void antesDeMostrarValores() override { m_mostrandoValores = true; }
    void aposMostrarValores() override;
    // The normal intima-media thickness must be a number, the report compares with it.
    bool validar() override;

private:
    void regraDaTabela();

    bool m_mostrandoValores = false;
};

// Non-empty only while the window is open.
extern TFormConfigCarotidas *FormConfigCarotidas;
