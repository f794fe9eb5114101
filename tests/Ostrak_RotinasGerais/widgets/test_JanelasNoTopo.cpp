// Boxes and modal windows that open while a window of ours that stays on top is on screen (the
// plug-in waiting window, the splash screen): each opens in front of it, whether it comes through
// the real boxes of the dialog seam or from a window's own exec, and is an ordinary window again
// once that window has gone.

#include "AmbienteDeTeste.h"
#include "DialogosWidgets.h"
#include "JanelaModal.h"
#include "JanelasNoTopo.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>

#include <functional>

namespace {

// How a modal window stood while it was open: its own flags and those its window gave the window
// system.
struct Vista {
    bool aberta = false;
    bool noTopo = false;
    bool noTopoNaTela = false;
    QString classe;
};

// On the next modal window that opens, while the returned wait lives: notes how it stands, then
// closes it as Esc would.
EsperaDeJanela verEFechar(Vista *vista)
{
    *vista = {};
    return quandoAbrirJanela([vista](QDialog *janela) {
        vista->aberta = true;
        vista->classe = QString::fromLatin1(janela->metaObject()->className());
        vista->noTopo = janela->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        vista->noTopoNaTela = janela->windowHandle() && janela->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
        janela->reject();
    });
}

Dialogos::Mensagem pergunta()
{
    Dialogos::Mensagem m;
    m.tipo = Dialogos::Tipo::Confirmacao;
    m.titulo = QStringLiteral("Velmora");
    m.texto = QStringLiteral("COLECISTECTOMIA?");
    m.botoes = {{Dialogos::mrYes, QStringLiteral("Sim")}, {Dialogos::mrNo, QStringLiteral("Não")}};
    m.padrao = m.escape = Dialogos::mrNo;
    return m;
}

class JanelasNoTopoTeste : public AmbienteDeTeste
{
protected:
    void SetUp() override
    {
        AmbienteDeTeste::SetUp();
        principal.setObjectName(QStringLiteral("principal"));
        principal.resize(400, 300);
        principal.show();
        // The window that stays on top as the plug-in waiting window does: frameless, a tool window.
        espera.setObjectName(QStringLiteral("espera"));
        espera.setAttribute(Qt::WA_ShowWithoutActivating);
        espera.resize(200, 100);
    }

    QWidget principal;
    QWidget espera{nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint};
};

} // namespace

TEST_F(JanelasNoTopoTeste, CadaCaixaAbreNaFrenteDaJanelaQueFicaNoTopo)
{
    JanelasNoTopo vigia;
    DialogosWidgets reais;
    QDialog janelaDoPrograma; // one kept for reuse, as the program's own windows may be
    janelaDoPrograma.setObjectName(QStringLiteral("janelaDoPrograma"));
    struct Caso {
        const char *nome;
        std::function<void()> abrir; // opens the box and returns once it was closed
    };
    const QList<Caso> casos = {
        {"caixa de mensagem", [&] { EXPECT_EQ(reais.mostrar(pergunta()), Dialogos::mrNo); }},
        {"pergunta com marcações",
         [&] {
             Dialogos::Mensagem m = pergunta();
             m.marcacoes = {{QStringLiteral("Manter as frases"), 45, true}};
             m.leiaute = {115, 200, 350, 125};
             EXPECT_EQ(reais.mostrarComMarcacoes(m), Dialogos::mrNo);
         }},
        {"seletor de arquivo",
         [&] {
             Dialogos::PedidoDeArquivo p;
             p.titulo = QStringLiteral("Abrir");
             p.pastaInicial = pasta();
             p.filtro = QStringLiteral("Arquivos RTF (*.rtf)");
             EXPECT_EQ(reais.escolherArquivo(p), std::nullopt);
         }},
        {"seletor de pasta",
         [&] {
             Dialogos::PedidoDeArquivo p;
             p.modo = Dialogos::PedidoDeArquivo::Modo::Pasta;
             p.titulo = QStringLiteral("Pasta");
             p.pastaInicial = pasta();
             EXPECT_EQ(reais.escolherArquivo(p), std::nullopt);
         }},
        {"janela modal do programa", [&] { EXPECT_EQ(janelaDoPrograma.exec(), int(QDialog::Rejected)); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Vista vista;
        // The window that stays on top is on screen: the box opens in front of it.
        espera.show();
        principal.activateWindow();
        QApplication::processEvents();
        const auto resposta = verEFechar(&vista);
        c.abrir();
        ASSERT_TRUE(vista.aberta);
        EXPECT_TRUE(vista.noTopo) << vista.classe.toStdString();
        EXPECT_TRUE(vista.noTopoNaTela) << vista.classe.toStdString();
        EXPECT_FALSE(janelaDoPrograma.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "only while it is open";

        // Gone, or minimised: the box is an ordinary window of the main window.
        for (const bool minimizada : {false, true}) {
            if (minimizada) {
                espera.show();
                espera.showMinimized();
            } else {
                espera.hide();
            }
            principal.activateWindow();
            QApplication::processEvents();
            const auto resposta = verEFechar(&vista);
            c.abrir();
            ASSERT_TRUE(vista.aberta);
            EXPECT_FALSE(vista.noTopo) << vista.classe.toStdString() << (minimizada ? " minimised" : " hidden");
            EXPECT_FALSE(vista.noTopoNaTela) << vista.classe.toStdString();
            espera.hide();
            espera.setWindowState(Qt::WindowNoState);
        }
    }
    EXPECT_EQ(JanelasNoTopo::visiveis(), QList<QWidget *>());
    espera.show();
    EXPECT_EQ(JanelasNoTopo::visiveis(), QList<QWidget *>{&espera});
    EXPECT_EQ(JanelasNoTopo::visiveis(&espera), QList<QWidget *>());
}
