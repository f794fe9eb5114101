#pragma once
// Fixture of the settings-window tests: a fresh configuration folder, settings read as at start
// (no system proxy), every window's command registered, and a stand-in main window that counts
// what the windows ask of it. A window is driven through its command, as the menu opens it.

#include "AmbienteDeTeste.h"
#include "Comum/ArquivosDoPrograma.h"
#include "Comum/Comandos.h"
#include "Comum/Configuracoes.h"
#include "Comum/ServicosDoPrincipal.h"
#include "JanelaModal.h"
#include "Localizar.h"
#include "Principal/JanelasRegistradas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

class AmbienteDeConfiguracoes : public AmbienteDeTeste
{
protected:
    void SetUp() override
    {
        AmbienteDeTeste::SetUp();
        Configuracoes::reiniciar();
        Configuracoes::definirNomeBaseDoPrograma(QStringLiteral("Velmora_US"));
        Configuracoes::definirBuscaDeProxy([](QString *, QString *) { return false; });
        Configuracoes::Le_Configuracoes_do_Arquivo_INI();
        Configuracoes::RestauraConfiguracoesLocais(1002, 690);
        Registra_Janelas_do_Programa();
        // The program's own files (the example letterhead) as they ship.
        definirPastaDoPrograma(QStringLiteral(VELMORA_TEST_DATA_DIR "/../../Velmora_US/dados/programa/"));
        ServicosDoPrincipal::definirPiscaAJanela([this] { ++piscadas; });
        ServicosDoPrincipal::JanelaPrincipal j;
        j.visivel = [this] { return principalVisivel; };
        j.limparIndicadoresDeConfiguracoesAplicadas = [this] { ++indicadoresLimpos; };
        j.ocultarUmDosEditoresDeLaudo = [this] { ++editoresOcultados; };
        j.aplicarPaginaPadraoNoEditor = [this] { ++paginasAplicadas; };
        j.abaAtiva = [this] { return abaAtiva; };
        j.ativarAba = [this](QWidget *aba) { abasAtivadas.append(aba); };
        ServicosDoPrincipal::definirJanelaPrincipal(j);
    }
    void TearDown() override
    {
        ServicosDoPrincipal::definirPiscaAJanela({});
        ServicosDoPrincipal::definirJanelaPrincipal({});
        definirPastaDoPrograma(QString());
        Configuracoes::reiniciar();
        AmbienteDeTeste::TearDown();
    }

    // Runs the command and, once its window is shown, `acao` on it; the action must close the
    // window (through its own buttons or its close box), or the test fails.
    template <typename Janela> void abrir(const QString &comando, Janela *&global, std::function<void(Janela *)> acao)
    {
        bool agiu = false;
        const auto espera = quandoAbrirJanela<Janela>([&](Janela *janela) {
            agiu = true;
            ASSERT_EQ(janela, global);
            acao(global);
            if (global && global->isVisible()) {
                ADD_FAILURE() << "a janela deveria ter fechado";
                global->done(0);
            }
        });
        EXPECT_TRUE(TComandos::executar(comando));
        EXPECT_TRUE(agiu);
        EXPECT_EQ(global, nullptr);
    }

    // Clicks the window's close box: true when the window closed.
    static bool fecharPelaCaixa(QWidget *janela)
    {
        janela->close();
        return !janela->isVisible();
    }

    template <typename T> static T *controle(QWidget *janela, const char *nome) { return findByName<T>(janela, QLatin1String(nome)); }
    static void clicar(QWidget *janela, const char *nome) { controle<QAbstractButton>(janela, nome)->click(); }

    QString noArquivo(Configuracoes::Chave chave) const { return Configuracoes::ler(chave); }
    QByteArray arquivoDeConfiguracoes() const { return lerArquivo(QStringLiteral("Velmora_US.ini")); }
    QString log() const { return QString::fromUtf8(lerArquivo(QStringLiteral("VELMORA_LOG.LOG"))); }

    int piscadas = 0;
    int indicadoresLimpos = 0;
    int editoresOcultados = 0;
    int paginasAplicadas = 0;
    bool principalVisivel = true;
    QWidget *abaAtiva = nullptr;
    QList<QWidget *> abasAtivadas;
};
