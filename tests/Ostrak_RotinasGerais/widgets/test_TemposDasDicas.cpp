#include "TemposDasDicas.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

void pedirDica(QWidget *w)
{
    QHelpEvent evento(QEvent::ToolTip, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(w, &evento);
}

} // namespace

TEST(TemposDasDicas, ValemParaTodaJanelaDaliEmDiante)
{
    TemposDasDicas::preparar();
    const int esperaDaPlataforma = TemposDasDicas::espera();
    EXPECT_GT(esperaDaPlataforma, 0);
    EXPECT_EQ(TemposDasDicas::exibicao(), -1);

    // A control made before the times were set gets them too.
    QLabel antes(QStringLiteral("x"));
    antes.setToolTip(QStringLiteral("dica longa"));
    QLabel propria(QStringLiteral("y"));
    propria.setToolTip(QStringLiteral("dica com tempo próprio"));
    propria.setToolTipDuration(3000);

    TemposDasDicas::Define_Tempos_das_Dicas(250, 25000);
    EXPECT_EQ(TemposDasDicas::espera(), 250);
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 250);
    pedirDica(&antes);
    pedirDica(&propria);
    EXPECT_EQ(antes.toolTipDuration(), 25000);
    EXPECT_EQ(propria.toolTipDuration(), 3000) << "a control's own time stays";

    // Another window sets other times: they replace the earlier ones everywhere.
    TemposDasDicas::Define_Tempos_das_Dicas(250, 15000);
    pedirDica(&antes);
    EXPECT_EQ(antes.toolTipDuration(), 15000);

    // Back to the platform's times, so no other test sees these.
    TemposDasDicas::Define_Tempos_das_Dicas(0, 0);
    EXPECT_EQ(TemposDasDicas::espera(), esperaDaPlataforma);
    EXPECT_EQ(TemposDasDicas::exibicao(), -1);
}
