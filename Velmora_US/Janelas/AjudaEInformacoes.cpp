/*
 * Answers the help menu: local documents are looked for on disk before they are opened, web pages
 * are built on one base address, and the About and feedback commands hand over to their own
 * windows. The feedback form takes its address and the two e-mail addresses from here as well.
 */
#include "AjudaEInformacoes.h"

#include "Comum/AberturaExterna.h"
#include "Comum/ArquivosDoPrograma.h"
#include "Form_FormularioDeFeedback.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "form_SplashScreen.h"

#include <QFileInfo>

QString Endereco_do_Site_do_Fabricante()
{
    return QStringLiteral("https://www.ostrakvuravovi.com.br/");
}

QString Endereco_do_Suporte_Tecnico()
{
    // The base address already ends in a slash, so the page path is appended without one.
    return Endereco_do_Site_do_Fabricante() + QStringLiteral("suporte/abrir_chamado.htm");
}

QString Endereco_do_Formulario_de_Feedback()
{
    return Endereco_do_Site_do_Fabricante() + QStringLiteral("forms/recebe_feedback.php");
}

QString Email_de_Suporte()
{
    return QStringLiteral("suporte@ostrakvuravovi.com.br");
}

QString Email_de_Vendas()
{
    return QStringLiteral("vendas@ostrakvuravovi.com.br");
}

void AjudadoVelmora1Click()
{
    const QString ajuda = Arquivo_da_Ajuda_do_Velmora();
    // A missing file ends the test before any opening is tried; both failures lead to the same
    // box.
    if (!QFileInfo(ajuda).isFile() || !AberturaExterna::abrir(QUrl::fromLocalFile(ajuda)))
        Dialogos::Informacao(QStringLiteral("Não é possível exibir a janela de ajuda do Velmora."));
}

void Guiadeinciorpido1Click()
{
    const QString guia = Arquivo_do_Guia_de_Inicio_Rapido();
    if (!QFileInfo(guia).isFile()) {
        Alimenta_Log(QStringLiteral("Erro: guia de início rápido não encontrado: ") + guia);
        Dialogos::Informacao(QStringLiteral("Não é possível exibir o guia de início rápido do Velmora."));
        return;
    }
    AberturaExterna::abrir(QUrl::fromLocalFile(guia));
}

void Suportetcnico1Click()
{
    AberturaExterna::abrir(QUrl(Endereco_do_Suporte_Tecnico()));
}

void Sobreoaplicativo1Click()
{
    // Without a splash screen object the command does nothing.
    if (FormSplashScreen)
        FormSplashScreen->exibirComoSobre();
}

void Envieumamensagem1Click()
{
    // Any answer other than ID_SIM leads to the box, and the form stays closed.
    if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Este computador possui acesso à Internet?"), QStringLiteral("Confirmação"), BotaoPadrao::Sim)
        == ID_SIM)
        Exibe_Formulario_de_Feedback();
    else
        Dialogos::Informacao(QStringLiteral("É necessário estar conectado à Internet para enviar uma mensagem para a Ostrak Vuravovi."));
}
