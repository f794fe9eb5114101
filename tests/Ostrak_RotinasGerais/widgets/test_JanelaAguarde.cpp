// The downloads' wait window as a real window, and the browser opener.

#include "AmbienteDeTeste.h"
#include "AnimacaoGlobo.h"
#include "JanelaAguarde.h"
#include "Localizar.h"
#include "Navegador.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Downloads.h"
#include "ServidorHttpDeTeste.h"

#include <QApplication>
#include <QDir>
#include <QLabel>

namespace {

// Removes what the tests install, so that it does not reach the tests that run later.
class JanelaAguardeTeste : public AmbienteDeTeste
{
protected:
    void TearDown() override
    {
        // Both hooks are emptied before the base class cleans up. The opener set by the browser
        // test refers to a list local to that test, which no longer exists here.
        Downloads::instalarJanelaDeEspera({});
        Navegador::definirAbridor({});
        AmbienteDeTeste::TearDown();
    }
};

TEST_F(JanelaAguardeTeste, AsDuasFormasDaJanela)
{
    // Each pass builds and destroys one window. The two forms differ in object name, in the
    // situation text and in the height of its label, 45 for a download and 25 for a search.
    for (const bool download : {false, true}) {
        JanelaAguarde j(download ? Downloads::Espera::Download : Downloads::Espera::BuscaDeArquivo);
        EXPECT_EQ(j.objectName(), download ? QStringLiteral("Janela_Aguarde_Faz_Download") : QStringLiteral("Janela_Aguarde_Arquivo_Remoto_Existe"));
        EXPECT_EQ(j.windowTitle(), QStringLiteral("Velmora"));
        EXPECT_EQ(j.size(), QSize(284, 173));
        // Nothing here calls show: the constructor alone puts the window on screen.
        EXPECT_TRUE(j.isVisible());
        EXPECT_FALSE(j.isModal());
        EXPECT_EQ(j.cursor().shape(), Qt::WaitCursor);
        EXPECT_FALSE(j.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(j.lblAguarde->text(), QStringLiteral("Aguarde..."));
        EXPECT_EQ(j.lblAguarde->geometry(), QRect(8, 16, 262, 25));
        EXPECT_EQ(j.lblAguarde->font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(j.lblAguarde->font().pointSize(), 16);
        EXPECT_EQ(j.lblSituacao->text(), download ? QStringLiteral("obtendo arquivo...") : QStringLiteral("efetuando busca..."));
        EXPECT_EQ(j.lblSituacao->geometry(), QRect(8, 63, 262, download ? 45 : 25));
        EXPECT_TRUE(j.lblSituacao->wordWrap());
        EXPECT_TRUE(j.lblSituacao->font().bold());
        EXPECT_EQ(j.Animate1->geometry(), QRect(112, 88, 48, 45));
        EXPECT_TRUE(j.Animate1->tocando());
    }

    // Under a debugger: narrower font, taller window, the globe lower down.
    Definir_Depurador_Presente([] { return true; });
    // The debugger answer is needed only while the window is built. It is withdrawn on the next
    // line, before the checks, and the window keeps the layout chosen at construction.
    JanelaAguarde d(Downloads::Espera::Download);
    Definir_Depurador_Presente({});
    EXPECT_EQ(d.size(), QSize(284, 210));
    EXPECT_EQ(d.lblSituacao->font().family(), QStringLiteral("Arial Narrow"));
    EXPECT_EQ(d.lblSituacao->font().pointSize(), 7);
    // The globe drops from 88 to 110, which is 22 pixels, while the window grows by 37, from 173
    // to 210.
    EXPECT_EQ(d.Animate1->geometry(), QRect(112, 110, 48, 45));
}

TEST_F(JanelaAguardeTeste, DownloadMostraAJanelaEnquantoDura)
{
    ServidorHttpDeTeste servidor;
    ServidorHttpDeTeste::Resposta r;
    // 20000 bytes in pieces of 5000 make four pieces; with 40 ms between them the transfer lasts
    // long enough for the 10 ms timer to fire several times.
    r.corpo = QByteArray(20000, 'x');
    r.tamanhoDoPedaco = 5000;
    r.intervaloMs = 40;
    servidor.definir(QStringLiteral("/arquivo"), r);
    JanelaAguarde::instalar();

    // While the transfer runs the window is up with the text of the attempt.
    QStringList vistos;
    QTimer relogio;
    // Faz_Download returns only when the transfer is over, so its window has to be observed from
    // inside the call. The timer can fire there only because events are handled during the wait.
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        // The test holds no pointer to this window, so it looks for the object name among the
        // top-level widgets and counts it only while visible.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Janela_Aguarde_Faz_Download") && w->isVisible())
                vistos.append(w->findChild<QLabel *>(QStringLiteral("lblSituacao"))->text());
    });
    relogio.start(10);
    EXPECT_TRUE(Faz_Download(servidor.url(QStringLiteral("/arquivo")), caminho(QStringLiteral("x")), false, false, true));
    relogio.stop();
    ASSERT_FALSE(vistos.isEmpty());
    EXPECT_EQ(vistos.last(), QStringLiteral("obtendo arquivo...  tentativa 1"));
    // Events still queued are handled before the search for a leftover window.
    QApplication::processEvents();
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), QStringLiteral("Janela_Aguarde_Faz_Download")) << "a janela é liberada no fim";
}

TEST_F(JanelaAguardeTeste, NavegadorNuncaAbreUmArquivoLocal)
{
    QList<QUrl> abertos;
    // Records the address instead of starting a browser, and reports success, so a true result
    // below means the opener was reached.
    Navegador::definirAbridor([&](const QUrl &u) {
        abertos.append(u);
        return true;
    });
    EXPECT_TRUE(Abre_com_Internet_Explorer(QStringLiteral("https://www.exemplo.com.br/downloads/Instala_Velmora_US.exe")));
    EXPECT_TRUE(Abre_com_Internet_Explorer(QStringLiteral("www.exemplo.com.br/x")));
    QDir().mkpath(caminho(QStringLiteral("atualizacoes")));
    // The file has to exist in its folder for this case; the next one names a folder that was
    // never created and must return false.
    gravarArquivo(QStringLiteral("atualizacoes/Instala_Velmora_US.exe"), "#!/bin/sh\n");
    // An installer in a folder: the folder is shown, the file itself is never opened.
    EXPECT_TRUE(Abre_com_Internet_Explorer(caminho(QStringLiteral("atualizacoes/Instala_Velmora_US.exe"))));
    EXPECT_FALSE(Abre_com_Internet_Explorer(caminho(QStringLiteral("inexistente/Instala_Velmora_US.exe"))));
    // A file: address and a network path are refused even though neither is a plain local path.
    EXPECT_FALSE(Abre_com_Internet_Explorer(QStringLiteral("file:///bin/sh")));
    EXPECT_FALSE(Abre_com_Internet_Explorer(QStringLiteral("\\\\servidor\\atualizacoes\\Instala_Velmora_US.exe")));
    // Six calls but three entries: the refused ones returned false without reaching the opener.
    ASSERT_EQ(abertos.size(), 3);
    EXPECT_EQ(abertos[0], QUrl(QStringLiteral("https://www.exemplo.com.br/downloads/Instala_Velmora_US.exe")));
    EXPECT_EQ(abertos[1], QUrl(QStringLiteral("http://www.exemplo.com.br/x")));
    EXPECT_EQ(abertos[2], QUrl::fromLocalFile(caminho(QStringLiteral("atualizacoes"))));
}

} // namespace
