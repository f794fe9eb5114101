#include "JanelasRegistradas.h"

#include "Atualizacoes/Janela_de_Atualizacoes.h"
#include "Comum/AcessoAsConfiguracoes.h"
#include "Comum/Comandos.h"
#include "Configuracoes/Config_Editor_Novo.h"
#include "Configuracoes/Config_Internet.h"
#include "Configuracoes/ConfigAvancadas.h"
#include "Configuracoes/ConfigGerais.h"
#include "Configuracoes/ConjuntosDeConfiguracoes.h"
#include "Configuracoes/Form_Assistente_de_Configuracoes_Avancadas.h"
#include "Configuracoes/Form_Assistente_de_Configuracoes_US.h"
#include "Exames/TabelaDeExames.h"
#include "Frases/Editor_de_Frases.h"
#include "Janelas/AjudaEInformacoes.h"
#include "Janelas/Form_RefRapida.h"
#include "Janelas/Form_Tutorial_Slideshow.h"
#include "Janelas/OQueHaDeNovo.h"
#include "Mascaras/Form_MascarasDeLaudo.h"
#include "Pesquisa/Form_PesquisaExamesAnteriores.h"

void Registra_Janelas_do_Programa()
{
    // Help and information.
    TComandos::registrar(QStringLiteral("Envieumamensagem2"), std::function<void()>(&Envieumamensagem1Click));
    TComandos::registrar(QStringLiteral("Refernciasrpidas2"), std::function<void()>(&Exibe_Referencias_Rapidas));
    TComandos::registrar(QStringLiteral("AjudadoVelmora1"), std::function<void()>(&AjudadoVelmora1Click));
    TComandos::registrar(QStringLiteral("Oquehdenovo2"), std::function<void()>(&Exibe_O_Que_Ha_De_Novo));
    TComandos::registrar(QStringLiteral("Tutorial_Slideshow"), std::function<void()>(&Instancia_e_Exibe_Tutorial_Slideshow));
    TComandos::registrar(QStringLiteral("Guiadeinciorpido1"), std::function<void()>(&Guiadeinciorpido1Click));
    TComandos::registrar(QStringLiteral("Suportetcnico1"), std::function<void()>(&Suportetcnico1Click));
    TComandos::registrar(QStringLiteral("Sobreoaplicativo1"), std::function<void()>(&Sobreoaplicativo1Click));

    // The program's settings windows.
    TComandos::registrar(QStringLiteral("Confgerais1"), std::function<void()>(&Exibe_Configuracoes_Gerais));
    TComandos::registrar(QStringLiteral("ConfiguraesdeIntermet1"), std::function<void()>(&Exibe_Configuracoes_de_Internet));
    TComandos::registrar(QStringLiteral("ConfiguraesdoEditordetexto1"), std::function<void()>(&Exibe_Configuracoes_do_Editor));
    TComandos::registrar(QStringLiteral("AssistentedeConfiguraesiniciais1"),
                         std::function<void()>([] { Exibe_Assistente_Basico(TAssistenteBasico::Abertura::Menu); }));
    TComandos::registrar(QStringLiteral("btnAbreTutorial"),
                         std::function<void()>([] { Exibe_Assistente_Basico(TAssistenteBasico::Abertura::Tutorial); }));
    TComandos::registrar(QStringLiteral("Assistentedeconfiguraesavanadas1"), std::function<void()>([] { Exibe_Assistente_Avancado(false); }));
    TComandos::registrar(QStringLiteral("estarconfiguraesavanadas2"), std::function<void()>([] { Exibe_Assistente_Avancado(true); }));
    TComandos::registrar(QStringLiteral("ConfiguraesAvanadas1"), std::function<void()>(&Exibe_Configuracoes_Avancadas));

    // The phrase bank.
    TComandos::registrar(QStringLiteral("Modificarbancodefrases1"), std::function<void()>(&Modificarbancodefrases1Click));

    // Configuration sets: export, import and reset, the phrase file, the physicians list, the event log.
    Registra_Comandos_dos_Conjuntos();

    // Report masks: the five insert items and the five edit items.
    for (int n = 1; n <= Quantidade_de_Mascaras; ++n) {
        TComandos::registrar(QStringLiteral("UsarMascara%1us").arg(n), TComandos::Acao(&Insere_Mascara_de_Laudo));
        TComandos::registrar(QStringLiteral("EditarMascara%1us").arg(n), TComandos::Acao(&Edita_Mascara_de_Laudo));
    }

    // The previous-exam search (the report editor's action).
    TComandos::registrar(QStringLiteral("PesquisarExamesAnteriores"), std::function<void()>(&PesquisarExamesAnterioresExecute));

    // Exam settings windows ("Configurações de exames"): each row of the tab table names its command.
    // They and the tabs' hide commands are settings: the access guard learns them first.
    AcessoAsConfiguracoes::protegerComandos(Comandos_Protegidos_dos_Exames());
    for (const ExameDaAba &e : Tabela_de_Exames()) {
        TComandos::registrar(QLatin1String(e.itemDeConfiguracoes), std::function<void()>(e.abrirConfiguracoes));
        if (e.outroComandoDasConfiguracoes)
            TComandos::registrar(QLatin1String(e.outroComandoDasConfiguracoes), std::function<void()>(e.abrirConfiguracoes));
    }

    // The physician's own update check, in the update window of the run.
    TComandos::registrar(QStringLiteral("Verificaratualizaes1"), std::function<void()>([] {
                             Cria_Janela_de_Atualizacoes();
                             Form_Janela_de_Atualizacoes->Exibe_Janela_enquanto_Atualiza_Aplicativo_Manualmente();
                         }));
}
