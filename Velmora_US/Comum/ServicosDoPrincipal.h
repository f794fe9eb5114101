#pragma once
// What the main window offers to the units that must not know it (settings windows, wizards, the
// status bar, the exercise run). The main window registers the services when it is created;
// without one, a call only logs that there is no main window.

#include "Comum/Configuracoes.h"

#include <QList>
#include <QString>

#include <functional>

class QWidget;
class TWPRichText;

namespace ServicosDoPrincipal {

// Hides the main window and shows it again at once, so the exam forms repaint and re-apply their
// settings and the main window's show work runs again (update flags, phrase upkeep, highlight).
// Every settings window calls it after saving and re-reading the settings.
void PiscaAJanelaParaAplicarNovasConfiguracoes();
void definirPiscaAJanela(std::function<void()> piscar);

// Ends the application's message loop without the main window's close question and close work
// (the update link of the status bar, the end of the exercise run). Tests replace it.
void Encerra_Laco_de_Mensagens();
void definirEncerramento(std::function<void()> encerrar);

// What the settings windows and wizards ask of the main window after they saved. The main window
// registers them; without it each call logs that there is no main window (the local machine state
// is then written with the stored window size).
struct JanelaPrincipal {
    std::function<bool()> visivel;
    std::function<Configuracoes::TamanhoDaJanela()> tamanhoDaJanela;
    std::function<void()> limparIndicadoresDeConfiguracoesAplicadas;
    std::function<void()> ocultarUmDosEditoresDeLaudo;
    std::function<void()> aplicarPaginaPadraoNoEditor;
    std::function<QWidget *()> abaAtiva;
    std::function<void(QWidget *)> ativarAba;
    // The report editor of the editor tab, for the windows that put text into it (masks, search).
    std::function<TWPRichText *()> editorDeLaudos;
    std::function<void()> copiarDocumentoParaAreaDeTransferencia;
    std::function<bool()> modoPlugin;
    std::function<void()> aplicarAbasOcultas;
    std::function<void(bool, const QString &)> definirEstadoDoDocumento;
    // Closes the main window as its close box does (its close question and close work run).
    std::function<void()> fechar;
};
void definirJanelaPrincipal(JanelaPrincipal janela); // empty struct: none again

bool janelaPrincipalVisivel();
// The keys of "local.cfg" with the main window's current size (without a window, the size stored
// last), for a save that writes them with other files.
QList<std::pair<Configuracoes::Chave, QString>> valoresLocais();
// The settings file was rewritten: every exam's section is read again at once, and every exam
// form re-applies its settings on its next paint.
void limparIndicadoresDeConfiguracoesAplicadas();
void Oculta_um_dos_Editores_de_Laudo();
// Shows and hides the exam tabs after the hidden-tab list in memory (an imported set brings its own).
void Oculta_ou_Exibe_Abas();
// The eight default page values applied to the report editor's page.
void Aplica_Configuracoes_de_Pagina_Padrao_no_WPRichText1();
// The active tab of the main window (null without one), and a tab made active and highlighted
// (null: the report editor's tab).
QWidget *abaAtiva();
void ativarAba(QWidget *aba);
// The report editor of the editor tab; null without a main window.
TWPRichText *editorDeLaudos();
// The editor's whole document onto the clipboard as the report hand-off puts it there (RTF, or
// HTML in one of four forms, after the settings). Throws EVelmora when the clipboard refused it.
void copiarDocumentoParaAreaDeTransferencia();
// The program runs as a plug-in of a radiology system.
bool modoPlugin();
// Closes the main window through its close question (plug-in mode hands the report back there);
// without a main window, ends the message loop.
void Fecha_Janela_Principal();
// The editor's document state after another window replaced its document: whether "Salvar" acts
// as "Salvar como", and the file the document came from.
void definirEstadoDoDocumento(bool Salvar_Age_Como_Salvar_Como, const QString &Arquivo_Aberto_no_Editor);
// Shows a balloon with this text on the notification-area icon "Velmora" (the update-check thread
// announces a fetched version so). User-interface thread only.
void Exibe_Balao(const QString &texto);
void definirBalao(std::function<void(const QString &texto)> exibir);

} // namespace ServicosDoPrincipal
