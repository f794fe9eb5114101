#include "JanelasRegistradas.h"

#include "Abdome/ConfigAbdome.h"
#include "Atualizacoes/Janela_de_Atualizacoes.h"
#include "Carotidas/Form_Carotidas.h"
#include "Comum/Comandos.h"
#include "Configuracoes/Config_Editor_Novo.h"
#include "Configuracoes/Config_Internet.h"
#include "Configuracoes/ConfigAvancadas.h"
#include "Configuracoes/ConfigGerais.h"
#include "Configuracoes/ConjuntosDeConfiguracoes.h"
#include "Configuracoes/Form_Assistente_de_Configuracoes_Avancadas.h"
#include "Configuracoes/Form_Assistente_de_Configuracoes_US.h"
#include "Cotovelos/Form_Cotovelos.h"
#include "DopplerArterialMMII/Form_DopplerArterialMMII.h"
#include "DopplerMMSS/Form_DopplerMMSS.h"
#include "DopplerVenosoMMII/ConfigDopplerVenosoMMII.h"
#include "Frases/Editor_de_Frases.h"
#include "Janelas/AjudaEInformacoes.h"
#include "Janelas/Form_RefRapida.h"
#include "Janelas/Form_Tutorial_Slideshow.h"
#include "Janelas/OQueHaDeNovo.h"
#include "Joelho/Form_Joelho.h"
#include "Mamas/Form_Mamas.h"
#include "Maos/Form_Maos.h"
#include "Mascaras/Form_MascarasDeLaudo.h"
#include "Moldura/FormularioDeExame.h"
#include "Obstetrico/ConfigObstetrico.h"
#include "Ombros/Form_Ombros.h"
#include "PartesMoles/Form_PartesMoles.h"
#include "Penis/Form_Penis.h"
#include "Pesquisa/Form_PesquisaExamesAnteriores.h"
#include "Punhos/Form_Punhos.h"
#include "Quadril/ConfigQuadril.h"
#include "RegInguinais/Form_RegInguinais.h"
#include "Testiculos/Form_Testiculos.h"
#include "Tireoide/Form_Tireoide.h"
#include "Tornozelo/Form_Tornozelo.h"
#include "Transfontanela/Form_Transfontanela.h"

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

    // Exam settings windows ("Configurações de exames"): one line per exam that has its window.
    TComandos::registrar(QStringLiteral("ConfiguraesUSdeAbdomePelve1"),
                         std::function<void()>([] { TFormularioDeExame::Abre_Janela_de_Configuracoes(FormConfigAbdome); }));
    TComandos::registrar(QStringLiteral("ConfigTireoide"), std::function<void()>(&TFormTireoide::ConfigTireoideClick));
    TComandos::registrar(QStringLiteral("ConfiguraesUSdeOmbros1"), std::function<void()>(&TFormOmbros::ConfigOmbrosClick));
    // The hand's window has two menu items.
    TComandos::registrar(QStringLiteral("ConfiguraesUSdeMosDedos1"), std::function<void()>(&TFormMaos::ConfigMaosClick));
    TComandos::registrar(QStringLiteral("ConfiguraesUSdaMo1"), std::function<void()>(&TFormMaos::ConfigMaosClick));
    TComandos::registrar(QStringLiteral("ConfiguraesUSdoTornozelo1"), std::function<void()>(&TFormTornozelo::ConfigTornozelosClick));
    TComandos::registrar(QStringLiteral("ConfiguraesUSdeTestculos1"), std::function<void()>(&TFormTesticulos::ConfigTesticulosClick));
    TComandos::registrar(QStringLiteral("ConfiguraesUSdeQuadril1"),
                         std::function<void()>([] { TFormularioDeExame::Abre_Janela_de_Configuracoes(FormConfigQuadril); }));
    TComandos::registrar(QStringLiteral("ConfiguraesUSdoJoelho1"), std::function<void()>(&TFormJoelho::ConfigJoelhosClick));
    TComandos::registrar(QStringLiteral("ConfiguraesUSdeCrnioTransfontanela1"),
                         std::function<void()>(&TFormTransfontanela::ConfigTransfontanelaClick));
    TComandos::registrar(QStringLiteral("ConfiguraesUSdePartesMoles1"), std::function<void()>(&TFormPartesMoles::ConfigPartesMolesClick));
    TComandos::registrar(QStringLiteral("ConfiguraesDopplerdeCartidas1"), std::function<void()>(&TFormCarotidas::ConfigCarotidasClick));
    TComandos::registrar(QStringLiteral("ConfiguraesDopplerVenosodeMMII1"),
                         std::function<void()>([] { TFormularioDeExame::Abre_Janela_de_Configuracoes(FormConfigDopplerVenosoMMII); }));
    TComandos::registrar(QStringLiteral("ConfiguraesDopplerArterialdeMMII1"), std::function<void()>(&TFormDopplerArterialMMII::ConfigDopplerArterialMMIIClick));
    TComandos::registrar(QStringLiteral("ConfiguraesDopplerdeMMSS1"), std::function<void()>(&TFormDopplerMMSS::ConfigDopplerMMSSClick));
    TComandos::registrar(QStringLiteral("ConfiguraesUSdoCotovelo1"), std::function<void()>(&TFormCotovelos::ConfiguraesUSdoCotovelo1Click));
    TComandos::registrar(QStringLiteral("ConfiguraesUSdoPunho1"), std::function<void()>(&TFormPunhos::ConfigPunhosClick));
    TComandos::registrar(QStringLiteral("ConfiguraesUSdePnis1"), std::function<void()>(&TFormPenis::ConfigPenisClick));
    TComandos::registrar(QStringLiteral("ConfiguraesUSdeRegInguinais1"), std::function<void()>(&TFormRegInguinais::ConfigRegInguinaisClick));
    TComandos::registrar(QStringLiteral("ConfiguraesUSdeMamas1"), std::function<void()>(&TFormMamas::ConfiguraesUSdeMamas1Click));
    TComandos::registrar(QStringLiteral("ConfiguraesUSObsttrico1"), std::function<void()>([] { TFormularioDeExame::Abre_Janela_de_Configuracoes(FormConfigUSObstetrico); }));

    // The physician's own update check, in the update window of the run.
    TComandos::registrar(QStringLiteral("Verificaratualizaes1"), std::function<void()>([] {
                             Cria_Janela_de_Atualizacoes();
                             Form_Janela_de_Atualizacoes->Exibe_Janela_enquanto_Atualiza_Aplicativo_Manualmente();
                         }));
}
