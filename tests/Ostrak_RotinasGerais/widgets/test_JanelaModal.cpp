// The wait with which a GUI test answers a modal window of the program: it belongs to the step
// that should open the window, so a window that never opens leaves nothing behind, and a window
// that opens later (in the next test) is not answered by a call whose captures are gone.

#include "EsperaDeTeste.h"
#include "JanelaModal.h"

#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs the dialog as the program runs its windows; a dialog nobody answers is rejected after the
// limit of the tests' waits, so that a broken wait fails the test instead of hanging it.
int executar(QDialog &janela)
{
    QTimer::singleShot(kLimiteDeEsperaMs, &janela, [&janela] {
        ADD_FAILURE() << "ninguém respondeu à janela " << janela.objectName().toStdString();
        janela.reject();
    });
    return janela.exec();
}

} // namespace

TEST(JanelaModal, EsperaQueTerminouAntesDaJanelaNaoAResponde)
{
    int chamadasDaPrimeira = 0;
    {
        const auto espera = quandoAbrirJanela([&chamadasDaPrimeira](QDialog *janela) {
            ++chamadasDaPrimeira;
            janela->accept();
        });
        // The step that should have opened a window opened none.
    }
    QDialog janela;
    janela.setObjectName(QStringLiteral("depois"));
    QStringList respondidas;
    const auto outra = quandoAbrirJanela([&respondidas](QDialog *d) {
        respondidas << d->objectName();
        d->reject();
    });
    EXPECT_EQ(executar(janela), QDialog::Rejected);
    EXPECT_EQ(chamadasDaPrimeira, 0);
    EXPECT_EQ(respondidas, QStringList{QStringLiteral("depois")});
}

// A call that opens another modal window of its own (a box the window asks) is not offered that
// window: the wait answers one window, once.
TEST(JanelaModal, EsperaRespondeUmaJanelaUmaVez)
{
    QStringList respondidas;
    QDialog janela;
    janela.setObjectName(QStringLiteral("janela"));
    const auto espera = quandoAbrirJanela([&respondidas](QDialog *d) {
        respondidas << d->objectName();
        QDialog pergunta(d);
        pergunta.setObjectName(QStringLiteral("pergunta"));
        const auto resposta = quandoAbrirJanela([&respondidas](QDialog *p) {
            respondidas << QStringLiteral("resposta a ") + p->objectName();
            p->accept();
        });
        EXPECT_EQ(executar(pergunta), QDialog::Accepted);
        d->accept();
    });
    EXPECT_EQ(executar(janela), QDialog::Accepted);
    EXPECT_EQ(respondidas, (QStringList{QStringLiteral("janela"), QStringLiteral("resposta a pergunta")}));
}
