#include "AmbienteDoPrincipal.h"
#include "Comum/Comandos.h"
#include "Comum/PageControl.h"
#include "Editor/WPRichText.h"
#include "Localizar.h"
#include "Moldura/CampoNumerico.h"
#include "Moldura/FormularioDeExame.h"
#include "Principal/EventosDoAplicativo.h"

#include <QComboBox>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWheelEvent>

class EventosTeste : public AmbienteDoPrincipal
{
protected:
    void TearDown() override
    {
        TComandos::remover(TApplicationEvents::comandoDeImpressao());
        AmbienteDoPrincipal::TearDown();
    }
    void girarRoda(QWidget *alvo)
    {
        const QPointF centro = QPointF(alvo->rect().center());
        QWheelEvent roda(centro, alvo->mapToGlobal(centro), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(alvo, &roda);
    }
};

TEST_F(EventosTeste, RodaDoMouseNosCamposNumericosSoParaComFalseExato)
{
    TFormPrincipal *p = iniciar();
    TFormularioDeExame *abdome = p->formularioDeExame(QStringLiteral("TFormAbdome"));
    TCampoNumerico *campo = abdome->findChild<TCampoNumerico *>();
    ASSERT_NE(campo, nullptr);
    campo->setEnabled(true);
    for (const char *valor : {"true", "False", "false"}) {
        AtivarRodaDoMouseNosControlesNumericos = QLatin1String(valor);
        campo->setValue(5);
        girarRoda(campo);
        EXPECT_EQ(campo->value() == 5, qstrcmp(valor, "false") == 0) << valor;
    }
}

TEST_F(EventosTeste, RodaSobreUmaListaSemFocoNaoMudaOAchado)
{
    TFormPrincipal *p = iniciar();
    TFormularioDeExame *abdome = p->formularioDeExame(QStringLiteral("TFormAbdome"));
    auto *lista = findByName<QComboBox>(abdome, "cbUsAbdomeSubtipo");
    lista->setCurrentIndex(2);
    const int antes = lista->currentIndex();
    lista->clearFocus();
    girarRoda(lista);
    EXPECT_EQ(lista->currentIndex(), antes) << "the form scrolls, the finding stays";
    // With the focus, the wheel changes the list as the physician means to.
    p->activateWindow();
    lista->setFocus();
    if (lista->hasFocus()) {
        girarRoda(lista);
        EXPECT_NE(lista->currentIndex(), antes);
    }
}

TEST_F(EventosTeste, CtrlPNoEditorImprimeESoPEscreve)
{
    TFormPrincipal *p = iniciar();
    int impressoes = 0;
    TComandos::registrar(TApplicationEvents::comandoDeImpressao(), std::function<void()>([&] { ++impressoes; }));
    p->PageControl2->setCurrentWidget(p->tpEditorDeLaudosWPTools);
    p->WPRichText1->clear();
    QTest::keyClick(p->WPRichText1, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(impressoes, 1);
    EXPECT_TRUE(p->WPRichText1->toPlainText().isEmpty()) << "never delivered to the editor";
    QTest::keyClick(p->WPRichText1, Qt::Key_P);
    EXPECT_EQ(p->WPRichText1->toPlainText(), QStringLiteral("p"));
    EXPECT_EQ(impressoes, 1);
}

TEST_F(EventosTeste, PiscarAJanelaRodaOTrabalhoDeExibicaoDeNovo)
{
    TFormPrincipal *p = iniciar();
    gravarArquivo(QStringLiteral("UPDATE_OK.FLG"), "x");
    ServicosDoPrincipal::PiscaAJanelaParaAplicarNovasConfiguracoes();
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->baloesExibidos(), QStringList{QStringLiteral("O Velmora foi atualizado com sucesso.")});
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("UPDATE_OK.FLG"))));
}
