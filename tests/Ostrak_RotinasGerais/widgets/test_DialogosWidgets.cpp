/*
 * Opens the real boxes of DialogosWidgets and answers them from a callback, because the call that
 * shows a box returns only once it has closed. The wait from quandoAbrirJanela must therefore
 * exist before the box opens, and must be kept alive until then. The callback reads or changes the
 * box and ends it, and the chosen result comes back from mostrar or mostrarComMarcacoes. Ticks
 * travel back through the marcacoes of the message passed in.
 */
#include "AmbienteDeTeste.h"
#include "DialogoComMarcacoes.h"
#include "DialogosWidgets.h"
#include "JanelaModal.h"

#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QMessageBox>

class DialogosWidgetsTeste : public AmbienteDeTeste
{
};

TEST_F(DialogosWidgetsTeste, CaixaMostraOTextoComoTextoSimples)
{
    DialogosWidgets reais;
    Qt::TextFormat formato = Qt::AutoText;
    QString texto;
    const auto espera = quandoAbrirJanela<QMessageBox>([&](QMessageBox *caixa) {
        formato = caixa->textFormat();
        texto = caixa->text();
        // Ends the box with its only button; without this click mostrar would not return.
        caixa->buttons().first()->click();
    });
    Dialogos::Mensagem m;
    m.tipo = Dialogos::Tipo::Aviso;
    m.titulo = QStringLiteral("Velmora");
    m.texto = QStringLiteral("Não foi possível ler \"/pasta/<b>frases</b>.FRS\"");
    m.botoes = {{Dialogos::mrOk, QStringLiteral("OK")}};
    m.padrao = m.escape = Dialogos::mrOk;
    EXPECT_EQ(reais.mostrar(m), Dialogos::mrOk);
    EXPECT_EQ(formato, Qt::PlainText);
    EXPECT_EQ(texto, m.texto);
}

TEST_F(DialogosWidgetsTeste, PerguntaComCaixasDeMarcacaoNoLugarDadoEEstadosDevolvidos)
{
    EXPECT_EQ(TDialogoComMarcacoes::metade(500), 250);
    EXPECT_EQ(TDialogoComMarcacoes::metade(501), 250); // 250.5: to the even one
    EXPECT_EQ(TDialogoComMarcacoes::metade(503), 252); // 251.5

    Dialogos::Mensagem m;
    m.tipo = Dialogos::Tipo::Confirmacao;
    m.titulo = QStringLiteral("Confirmação");
    m.texto = QStringLiteral("Esse procedimento irá substituir as configurações atuais por outras. Confirma?");
    m.botoes = {{Dialogos::mrYes, QStringLiteral("Sim")}, {Dialogos::mrNo, QStringLiteral("Não")}};
    m.padrao = m.escape = Dialogos::mrNo;
    m.leiaute = {115, 200, 350, 125};
    m.marcacoes = {{QStringLiteral("Primeira"), 45, true}, {QStringLiteral("Segunda"), 65, false}};

    {
        TDialogoComMarcacoes caixa(m);
        ASSERT_EQ(caixa.caixas().size(), 2);
        // The left edge is counted from the middle of the box: a width of 501 gives 250 - 125 =
        // 125.
        const int esquerda = TDialogoComMarcacoes::metade(caixa.width()) - 125;
        EXPECT_EQ(caixa.caixas()[0]->geometry().left(), esquerda);
        EXPECT_EQ(caixa.caixas()[1]->geometry().left(), esquerda);
        EXPECT_GE(caixa.caixas()[0]->width(), 350);
        EXPECT_LE(caixa.caixas()[0]->geometry().right(), caixa.width());
        // The layout's tops, moved down together only as far as the text needs.
        const int descida = caixa.caixas()[0]->y() - 45;
        EXPECT_GE(descida, 0);
        // Boxes and buttons share one shift: a descida of 12 would put the boxes at 57 and 77 and
        // the buttons at 127.
        EXPECT_EQ(caixa.caixas()[1]->y(), 65 + descida);
        const auto botoes = caixa.findChildren<QPushButton *>();
        ASSERT_EQ(botoes.size(), 2);
        EXPECT_EQ(botoes[0]->y(), 115 + descida);
        EXPECT_TRUE(botoes[1]->isDefault());
        EXPECT_EQ(botoes[1]->text(), QStringLiteral("Não"));
    }

    DialogosWidgets reais;
    auto espera = quandoAbrirJanela<TDialogoComMarcacoes>([](TDialogoComMarcacoes *caixa) {
        // Both ticks are flipped against the values in m, so the checks below pass only if the new
        // states are written back.
        caixa->caixas()[0]->setChecked(false);
        caixa->caixas()[1]->setChecked(true);
        caixa->findChildren<QPushButton *>().first()->click();
    });
    EXPECT_EQ(reais.mostrarComMarcacoes(m), Dialogos::mrYes);
    EXPECT_FALSE(m.marcacoes[0].marcada);
    EXPECT_TRUE(m.marcacoes[1].marcada);

    // Esc answers the Esc result and the boxes keep what they show.
    espera = quandoAbrirJanela<TDialogoComMarcacoes>([](TDialogoComMarcacoes *caixa) { caixa->close(); });
    // m enters with the states written by the previous answer, unticked and ticked.
    EXPECT_EQ(reais.mostrarComMarcacoes(m), Dialogos::mrNo);
    EXPECT_TRUE(m.marcacoes[1].marcada);
}
