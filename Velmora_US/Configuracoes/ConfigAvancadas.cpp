/*
 * Edits who may open the settings, the two automatic-update switches and the two shared folders.
 * construir() makes the controls and links the two access restrictions, and preencher() fills them
 * from the settings globals. The reset and folder buttons change the controls and nothing else
 * until the window is saved. Saving goes through gravarConfiguracoes(), which checks the folders,
 * may ask one question and hands six values to Configuracoes::gravar in a single call. aplicar()
 * then reads the settings file again. The refresh switch is the one settings global assigned
 * directly here, and that happens after a successful write.
 */
#include "ConfigAvancadas.h"

#include "Comum/Configuracoes.h"
#include "Comum/JanelaModal.h"
#include "Comum/ServicosDoPrincipal.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Arquivos.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "TemposDasDicas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormConfigAvancadas *FormConfigAvancadas = nullptr;

void Exibe_Configuracoes_Avancadas()
{
    Exibe_Janela_Modal(FormConfigAvancadas);
}

namespace {

using C = Configuracoes::Chave;

// The exact text that counts as on. preencher() compares with it letter for letter, so an empty
// text, "True" or "1" shows as an unticked box.
const QString kVerdadeiro = QStringLiteral("true");

// Writes the same two texts that preencher() compares with, so a saved tick comes back as the same
// tick.
QString comoSwitch(const QCheckBox *caixa)
{
    return caixa->isChecked() ? kVerdadeiro : QStringLiteral("false");
}

} // namespace

TFormConfigAvancadas::TFormConfigAvancadas(QWidget *parent)
    : TJanelaDeConfiguracoesDoPrograma(QStringLiteral("TFormConfigAvancadas"), QStringLiteral("Velmora - Configurações Avançadas"),
                                       QStringLiteral("Configurações Avançadas"), QSize(875, 486), parent)
{
    // Long hints here: they show soon and stay long enough to read, from now on in every window.
    TemposDasDicas::Define_Tempos_das_Dicas(250, 15000);
    construir();
}

// Needs the base class to be constructed already, because the controls are placed in its
// conteudo(). The signal handlers are connected after the boxes they name exist, since each
// handler reaches the other box through its member pointer.
void TFormConfigAvancadas::construir()
{
    QWidget *pai = conteudo();
    auto *coluna = new QVBoxLayout(pai);
    // Gives a box its name, text, hint and bold type, adds it to the column and registers it with
    // acompanhar(). The box is created by the caller, so that one of a derived class such as
    // TCaixaConfirmada can pass through the same steps.
    const auto caixa = [&](QCheckBox *c, const char *nome, const QString &texto, const QString &dica, bool vermelha) {
        c->setObjectName(QLatin1String(nome));
        c->setText(texto);
        c->setToolTip(dica);
        QFont f = c->font();
        f.setBold(true);
        c->setFont(f);
        if (vermelha)
            c->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0);"));
        coluna->addWidget(c);
        acompanhar(c);
        return c;
    };
    chbRestringirConfiguracoesAosAdminstradores = caixa(
        new QCheckBox(pai), "chbRestringirConfiguracoesAosAdminstradores",
        QStringLiteral("Somente administradores do sistema podem acessar configurações"),
        QStringLiteral("Somente administradores do sistema (root ou membros dos grupos sudo ou wheel) poderão acessar as configurações."), false);
    // The member is assigned before the helper runs because the helper returns a plain QCheckBox
    // pointer, which would lose the TCaixaConfirmada type that the confirmar callback below needs.
    chbRestringirConfiguracoesAoUsuarioVelmora = new TCaixaConfirmada(pai);
    caixa(chbRestringirConfiguracoesAoUsuarioVelmora, "chbRestringirConfiguracoesAoUsuarioVelmora",
          QStringLiteral("Somente um administrador do sistema com o username VELMORA poderá ter acesso às configurações"),
          QStringLiteral("Somente um administrador do sistema (root ou membro dos grupos sudo ou wheel) com o username VELMORA poderá "
                         "acessar as configurações."),
          true);
    chbRestringirConfiguracoesAoUsuarioVelmora->confirmar = [this] { return confirmarRestricaoAoUsuarioVelmora(); };
    chbAtivarAtualizacoesAutomaticas_de_Configuracoes = caixa(
        new QCheckBox(pai), "chbAtivarAtualizacoesAutomaticas_de_Configuracoes", QStringLiteral("Ativar atualizações automáticas de configurações "),
        QStringLiteral("Obtém automaticamente configurações, frases e lista de médicos de um servidor remoto durante a "
                       "inicialização do aplicativo."),
        false);
    chbAtivarAtualizacoesAutomaticas_do_Aplicativo =
        caixa(new QCheckBox(pai), "chbAtivarAtualizacoesAutomaticas_do_Aplicativo", QStringLiteral("Ativar atualizações automáticas do Velmora "),
              QStringLiteral("Busca, baixa e instala automaticamente versões novas do Velmora.\n"
                             "Essa opção deverá funcionar mesmo se o usuário logado não possuir privilégios de administrador."),
              false);
    // Ticking the administrators' restriction replaces the narrower one, and the other way round.
    connect(chbRestringirConfiguracoesAosAdminstradores, &QCheckBox::toggled, this, [this](bool marcada) {
        // Reacts to ticking alone. The setChecked(false) makes the other box emit toggled(false),
        // which its handler ignores, so the two handlers cannot call each other in a loop.
        // Unticking one restriction leaves the other as it is, so both may be off.
        if (marcada)
            chbRestringirConfiguracoesAoUsuarioVelmora->setChecked(false);
    });
    connect(chbRestringirConfiguracoesAoUsuarioVelmora, &QCheckBox::toggled, this, [this](bool marcada) {
        // Unlike the handler above, this one does nothing while carregando() is true. When a
        // stored pair has both restrictions on, showing the narrower one therefore does not clear
        // the administrators' box.
        if (marcada && !carregando())
            chbRestringirConfiguracoesAosAdminstradores->setChecked(false);
    });

    auto *grupo = new QGroupBox(QStringLiteral("Endereços das pastas compartilhadas na rede local"), pai);
    grupo->setObjectName(QStringLiteral("gbPastasCompartilhadas"));
    auto *grade = new QGridLayout(grupo);
    auto *explicacao =
        new QLabel(QStringLiteral("Se a rede local tiver pastas compartilhadas para o Velmora, informe-as abaixo: uma pasta com as "
                                  "configurações centrais e, se desejar, uma pasta com os arquivos de atualização do programa. "
                                  "Aceitam-se caminhos de rede (\\\\SERVIDOR\\Pasta) e pastas montadas neste computador (/mnt/servidor/pasta)."),
                   grupo);
    explicacao->setObjectName(QStringLiteral("lblExplicacaoDasPastas"));
    explicacao->setWordWrap(true);
    grade->addWidget(explicacao, 0, 0, 1, 2);
    // Adds one folder entry, which takes two grid rows: the label on `linha`, then the field and
    // its button on `linha + 1`. With the explanation on row 0, the calls with 1 and 3 fill rows
    // 1-2 and 3-4; a further entry would have to start at 5.
    const auto pasta = [&](int linha, const char *nome, const QString &rotulo, const QString &dica, const char *nomeBotao) {
        auto *r = new QLabel(rotulo, grupo);
        auto *e = new QLineEdit(grupo);
        e->setObjectName(QLatin1String(nome));
        e->setToolTip(dica);
        r->setBuddy(e);
        auto *b = new QPushButton(QStringLiteral("Selecionar caminho da rede"), grupo);
        b->setObjectName(QLatin1String(nomeBotao));
        // In a dialog, an auto-default button can be pressed by the Enter key, so without this
        // Enter typed in the path field could open the folder selection.
        b->setAutoDefault(false);
        grade->addWidget(r, linha, 0, 1, 2);
        grade->addWidget(e, linha + 1, 0);
        grade->addWidget(b, linha + 1, 1);
        acompanhar(e);
        // The order of the pair matters: std::tie in the calls below assigns the first to the
        // field member and the second to the button member.
        return std::pair{e, b};
    };
    std::tie(edtServidorConfiguracoes, btnDefinirServidorConfiguracoes) =
        pasta(1, "edtServidorConfiguracoes", QStringLiteral("Pasta de configurações "),
              QStringLiteral("Ex: \\\\SERVIDOR\\Velmora\\Configs\n"
                             "Se a opção \"Ativar atualizações automáticas de configurações\" estiver ativada,\n"
                             "você pode informar aqui o endereço de uma pasta compartilhada na sua rede local que irá "
                             "armazenar arquivos de configuração do Velmora"),
              "btnDefinirServidorConfiguracoes");
    std::tie(edtServidorAtualizacoes, btnDefinirServidorAtualizacoes) =
        pasta(3, "edtServidorAtualizacoes", QStringLiteral("Pasta de atualizações do Velmora  (opcional; default = em branco)"),
              QStringLiteral("Ex: \\\\SERVIDOR\\Velmora\\Updates\n"
                             "OPCIONAL : se a opção \"Ativar atualizações automáticas do aplicativo\" estiver ativada,\n"
                             "você pode especificar neste espaço o endereço de uma pasta compartilhada na rede local contendo "
                             "arquivos\n"
                             "atualizados de instalação do Velmora.\n"
                             "Se deixado em branco, o programa buscará atualizações no servidor da Ostrak Vuravovi na Internet."),
              "btnDefinirServidorAtualizacoes");
    // Gives the spare width to the column of the path fields, so the buttons keep their natural
    // width when the window grows.
    grade->setColumnStretch(0, 1);
    coluna->addSpacing(8);
    coluna->addWidget(grupo);
    // Takes up the spare height, which keeps the boxes and the folder group together at the top.
    coluna->addStretch(1);

    btResetarConfiguracoesAvancadas = adicionarBotao(QStringLiteral("btResetarConfiguracoesAvancadas"), QStringLiteral("Resetar configurações"),
                                                     QStringLiteral("Limpa as configurações e remarca as opções padrão"));
    separarBotoes();
    btGravarConfiguracoesAvancadas = adicionarBotao(QStringLiteral("btGravarConfiguracoesAvancadas"), QStringLiteral("Gravar e fechar"),
                                                    QStringLiteral("Salva as configurações atuais"));
    connect(btResetarConfiguracoesAvancadas, &QPushButton::clicked, this,
            [this] { Executa_Protegido([this] { btResetarConfiguracoesAvancadasClick(); }); });
    connect(btGravarConfiguracoesAvancadas, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { Gravar(); }); });
    connect(btnDefinirServidorAtualizacoes, &QPushButton::clicked, this,
            [this] { Executa_Protegido([this] { btnDefinirServidorAtualizacoesClick(); }); });
    connect(btnDefinirServidorConfiguracoes, &QPushButton::clicked, this,
            [this] { Executa_Protegido([this] { btnDefinirServidorConfiguracoesClick(); }); });
}

// Returns true for an explicit yes and nothing else. The preselected button is No, so pressing
// Enter without reading does not confirm a restriction that could shut the present user out of the
// settings.
bool TFormConfigAvancadas::confirmarRestricaoAoUsuarioVelmora()
{
    return Exibir_Mensagem_Popup_mbYesNo(
               QStringLiteral(
                   "ATENÇÃO: após ativar esta função, somente um administrador do sistema (root ou membro dos grupos sudo ou wheel) e que possua o "
                   "username VELMORA poderá acessar as configurações. Confirma?"),
               QStringLiteral("Confirmação"), BotaoPadrao::Nao)
        == ID_SIM;
}

// Shows what the globals in memory hold; the settings file is not read here. The setChecked calls
// emit toggled like a user's click does, so the order of the two restriction boxes below matters.
void TFormConfigAvancadas::preencher()
{
    chbAtivarAtualizacoesAutomaticas_do_Aplicativo->setChecked(AtivarAtualizacoesAutomaticas_do_Aplicativo == kVerdadeiro);
    chbAtivarAtualizacoesAutomaticas_de_Configuracoes->setChecked(AtualizacaoAutomaticas_de_Configuracoes == kVerdadeiro);
    // Set before the administrators' box on purpose. While carregando() is true this tick does not
    // clear the other one; if the next call then ticks the administrators' box, its handler clears
    // this one.
    chbRestringirConfiguracoesAoUsuarioVelmora->setChecked(RestringirConfiguracoesAoUsuarioVelmora == kVerdadeiro);
    // Both restrictions on show as the administrators' one alone.
    chbRestringirConfiguracoesAosAdminstradores->setChecked(RestringirConfiguracoesAosAdminstradores == kVerdadeiro);
    edtServidorAtualizacoes->setText(ServidorAtualizacoes);
    edtServidorConfiguracoes->setText(ServidorConfiguracoes);
}

// Puts the defaults in the controls: program updates on, configuration refresh off, both folders
// empty and no access restriction. Globals and files keep their values until the user saves, so
// closing without saving leaves the stored settings alone.
void TFormConfigAvancadas::btResetarConfiguracoesAvancadasClick()
{
    chbAtivarAtualizacoesAutomaticas_do_Aplicativo->setChecked(true);
    chbAtivarAtualizacoesAutomaticas_de_Configuracoes->setChecked(false);
    edtServidorAtualizacoes->clear();
    edtServidorConfiguracoes->clear();
    chbRestringirConfiguracoesAoUsuarioVelmora->setChecked(false);
    chbRestringirConfiguracoesAosAdminstradores->setChecked(false);
    // Marked by hand because Qt emits no change signal for a control that already held its
    // default, so the signals alone could miss a reset.
    marcarAlterado();
}

void TFormConfigAvancadas::btnDefinirServidorAtualizacoesClick()
{
    // The returned text replaces the field unchecked; its form is tested in gravarConfiguracoes(),
    // the same as for a typed path.
    edtServidorAtualizacoes->setText(BrowseDialog(QStringLiteral("Selecione o caminho do servidor de atualizações")));
}

void TFormConfigAvancadas::btnDefinirServidorConfiguracoesClick()
{
    edtServidorConfiguracoes->setText(BrowseDialog(QStringLiteral("Selecione o caminho do servidor de configurações")));
}

// Checks first, asks second, writes last. The refusals before the write return false after showing
// their own message and leave *erro untouched; a failed write returns false with `erro` handed to
// Configuracoes::gravar. The controls keep what the user entered in both cases.
bool TFormConfigAvancadas::gravarConfiguracoes(QString *erro)
{
    const QString configuracoes = edtServidorConfiguracoes->text();
    const QString atualizacoes = edtServidorAtualizacoes->text();
    // The refresh needs a source folder, so an empty path is refused when the switch is on. With
    // the switch off, an empty path is accepted here and in the check below.
    if (chbAtivarAtualizacoesAutomaticas_de_Configuracoes->isChecked() && configuracoes.isEmpty()) {
        Dialogos::Informacao(QStringLiteral("Para ativar a atualização de configurações é necessário especificar uma pasta de "
                                            "configurações ou um servidor Velmora."));
        return false;
    }
    if (!configuracoes.isEmpty() && !Configuracoes::pastaDeRedeValida(configuracoes)) {
        Dialogos::Informacao(QStringLiteral("O endereço da pasta de configurações não parece ser um caminho de rede válido."));
        return false;
    }
    // An empty updates folder is a valid choice, the default one according to its label, so the
    // form of the path is tested only when there is one.
    if (!atualizacoes.isEmpty() && !Configuracoes::pastaDeRedeValida(atualizacoes)) {
        Dialogos::Informacao(QStringLiteral("O endereço da pasta de atualizações não parece ser um caminho de rede válido."));
        return false;
    }
    // Asked after the path checks, so that a yes cannot turn the refresh on with an empty or
    // rejected folder. A no still saves the folder, with the switch off. The switch text is read
    // from the box after this question, which is how a yes gets into the saved values.
    if (!configuracoes.isEmpty() && !chbAtivarAtualizacoesAutomaticas_de_Configuracoes->isChecked()
        && Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Foi fornecido o endereço de uma pasta de configurações. Deseja ativar a "
                                                        "opção \"Ativar atualização de configurações\"? (recomendável)"),
                                         QStringLiteral("Confirmação"), BotaoPadrao::Sim)
            == ID_SIM)
        chbAtivarAtualizacoesAutomaticas_de_Configuracoes->setChecked(true);

    // The refresh switch is this machine's own: it goes to "local.cfg" now rather than at close.
    const QString atualizarConfiguracoes = comoSwitch(chbAtivarAtualizacoesAutomaticas_de_Configuracoes);
    Alimenta_Log(QStringLiteral("Gravando as configurações avançadas"));
    if (!Configuracoes::gravar({{C::ServidorAtualizacoes, atualizacoes},
                                {C::ServidorConfiguracoes, configuracoes},
                                {C::RestringirConfiguracoesAoUsuarioVelmora, comoSwitch(chbRestringirConfiguracoesAoUsuarioVelmora)},
                                {C::RestringirConfiguracoesAosAdminstradores, comoSwitch(chbRestringirConfiguracoesAosAdminstradores)},
                                {C::AtivarAtualizacoesAutomaticas_do_Aplicativo, comoSwitch(chbAtivarAtualizacoesAutomaticas_do_Aplicativo)},
                                {C::AtualizacaoAutomaticas_de_Configuracoes, atualizarConfiguracoes}},
                               erro))
        return false;
    // Assigned after the write has succeeded, so a failed save leaves the running program with the
    // switch it had.
    AtualizacaoAutomaticas_de_Configuracoes = atualizarConfiguracoes;
    return true;
}

// The active tab is noted before the settings are read again and the window flashes, and is
// activated again at the end, so the user returns to the same place. There may be no active tab,
// in which case nothing is restored.
void TFormConfigAvancadas::aplicar()
{
    QWidget *aba = ServicosDoPrincipal::abaAtiva();
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    ServicosDoPrincipal::PiscaAJanelaParaAplicarNovasConfiguracoes();
    if (aba)
        ServicosDoPrincipal::ativarAba(aba);
}
