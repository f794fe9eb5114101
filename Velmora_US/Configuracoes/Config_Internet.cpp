/*
 * Lets the user choose how the program reaches the Internet (detected proxy, none, or one typed by
 * hand) and test that choice before saving it. The constructor builds the widgets, preencher loads
 * them from the global settings, gravarConfiguracoes writes them back, and aplicar rereads the
 * settings so that the running program follows them. The connection test works from what is on
 * screen, not from what is stored, and when it changes proxy fields it puts the shared flag
 * Configuracoes_foram_alteradas back as it was. The three radio buttons decide which fields are
 * enabled, stored and tested.
 */
#include "Config_Internet.h"

#include "Comum/Configuracoes.h"
#include "Comum/JanelaModal.h"
#include "Comum/ServicosDoPrincipal.h"
#include "Janelas/AjudaEInformacoes.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Downloads.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTemporaryDir>
#include <QVBoxLayout>

TFormConfigInternet *FormConfigInternet = nullptr;

void Exibe_Configuracoes_de_Internet()
{
    Exibe_Janela_Modal(FormConfigInternet);
}

namespace {

using C = Configuracoes::Chave;

// Serves as the first entry of the type list, as the type stored when no proxy is used and as the
// type tested in the automatic and no-proxy modes. It has to stay at index 0 of the list, because
// escolherPrimeiroTipoSemAlterar selects that index to show the type being tested.
const QString kHttpProxy = QStringLiteral("HTTP Proxy");

// Holds the replaceable rule for showing test details. It returns a reference, so
// definirDetalhesDoTeste assigns through it and mostrarDetalhes reads the same object. The object
// is created on first use and shared by every instance of the window.
std::function<bool()> &detalhesDoTeste()
{
    static std::function<bool()> f;
    return f;
}

// Decides whether the test result names the download methods that worked. An installed function
// has the last word, even when it answers false; otherwise Ctrl and Shift must be held together,
// or a debugger must be present.
bool mostrarDetalhes()
{
    if (detalhesDoTeste())
        return detalhesDoTeste()();
    // Asks for the keys held at this moment, not those of the last event Qt has processed.
    const Qt::KeyboardModifiers teclas = QGuiApplication::queryKeyboardModifiers();
    return ((teclas & Qt::ControlModifier) && (teclas & Qt::ShiftModifier)) || DepuradorPresente();
}

// The wait cursor for the length of the test, restored however it ends.
class CursorDeEspera
{
public:
    // Qt keeps override cursors on a stack, so each one set needs one restore. Tying the pair to
    // an object's lifetime also covers the early return of the test when the address is empty.
    CursorDeEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorDeEspera() { QApplication::restoreOverrideCursor(); }
};

} // namespace

TFormConfigInternet::TFormConfigInternet(QWidget *parent)
    : TJanelaDeConfiguracoesDoPrograma(QStringLiteral("TFormConfigInternet"), QStringLiteral("Velmora - Configurações de acesso à Internet"),
                                       QStringLiteral("Configurações de acesso à Internet"), QSize(511, 573), parent)
{
    construir();
}

QString TFormConfigInternet::enderecoPadraoDoTeste()
{
    // The path is joined with no separator, so the site address has to end with a slash.
    return Endereco_do_Site_do_Fabricante() + QStringLiteral("imagens/teste_de_conexao.png");
}

// Replaces the rule used by mostrarDetalhes. Passing an empty function brings back the keyboard
// and debugger rule.
void TFormConfigInternet::definirDetalhesDoTeste(std::function<bool()> detalhes)
{
    detalhesDoTeste() = std::move(detalhes);
}

void TFormConfigInternet::construir()
{
    QWidget *pai = conteudo();
    auto *coluna = new QVBoxLayout(pai);
    auto *grupo = new QGroupBox(QStringLiteral("Servidor Proxy/Firewall"), pai);
    grupo->setObjectName(QStringLiteral("gbServidorProxy"));
    auto *colGrupo = new QVBoxLayout(grupo);
    auto *explicacao = new QLabel(QStringLiteral("Forneça abaixo as informações necessárias para que o Velmora possa ter acesso à "
                                                 "Internet neste computador. Estes dados serão armazenados de forma criptografada."),
                                  grupo);
    explicacao->setObjectName(QStringLiteral("lblExplicacao"));
    explicacao->setWordWrap(true);
    colGrupo->addWidget(explicacao);

    // The buttons share the parent "grupo", which makes Qt treat them as mutually exclusive:
    // checking one unchecks the others.
    const auto radio = [&](const char *nome, const QString &texto) {
        auto *r = new QRadioButton(texto, grupo);
        r->setObjectName(QLatin1String(nome));
        colGrupo->addWidget(r);
        acompanhar(r);
        // Moving the choice from one button to another fires this twice, once for the button that
        // goes off and once for the one that goes on. That is harmless, because
        // habilitarProxyManual only reads the current state.
        connect(r, &QRadioButton::toggled, this, [this] { habilitarProxyManual(); });
        return r;
    };
    rbDetectar_Proxy_Automaticamente = radio("rbDetectar_Proxy_Automaticamente", QStringLiteral("Detectar automaticamente (padrão)"));
    rbNao_Usar_Servidor_Proxy = radio("rbNao_Usar_Servidor_Proxy", QStringLiteral("Não usar Proxy/Firewall"));
    rbUsar_Servidor_Proxy = radio("rbUsar_Servidor_Proxy", QStringLiteral("Usar um servidor Proxy/Firewall para conectar-se à Internet:"));

    auto *grade = new QGridLayout;
    grade->setContentsMargins(20, 0, 0, 0);
    Label9 = new QLabel(QStringLiteral("Tipo:"), grupo);
    Label9->setObjectName(QStringLiteral("Label9"));
    cbTipoDeProxy = new QComboBox(grupo);
    cbTipoDeProxy->setObjectName(QStringLiteral("cbTipoDeProxy"));
    // The text of the entry is what gets stored and later searched for, not its index. Changing
    // one of these texts would make settings already saved with it fall back to the first entry in
    // preencher.
    cbTipoDeProxy->addItems({kHttpProxy, QStringLiteral("SOCKS4 Firewall"), QStringLiteral("SOCKS5 Firewall")});
    Label9->setBuddy(cbTipoDeProxy);
    acompanhar(cbTipoDeProxy);
    grade->addWidget(Label9, 0, 0);
    grade->addWidget(cbTipoDeProxy, 0, 1);
    // Builds one labelled field in the given grid row and registers it for change tracking. Row 0
    // belongs to the type list, so the fields start at row 1.
    const auto edicao = [&](int linha, const char *nome, const QString &rotulo) {
        auto *r = new QLabel(rotulo, grupo);
        auto *e = new QLineEdit(grupo);
        e->setObjectName(QLatin1String(nome));
        r->setBuddy(e);
        grade->addWidget(r, linha, 0);
        grade->addWidget(e, linha, 1);
        acompanhar(e);
        return e;
    };
    edtEnderecoDoServidorProxy = edicao(1, "edtEnderecoDoServidorProxy", QStringLiteral("Endereço do servidor"));
    edtPortaDoServidorProxy = edicao(2, "edtPortaDoServidorProxy", QStringLiteral("Porta de acesso"));
    // Typing is limited to digits, and an empty port is accepted. Text put in by setText is not
    // filtered by the validator.
    edtPortaDoServidorProxy->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edtPortaDoServidorProxy));
    edtUsuarioDoServidorProxy = edicao(3, "edtUsuarioDoServidorProxy", QStringLiteral("Usuário (se aplicável)"));
    edtSenhaDoServidorProxy = edicao(4, "edtSenhaDoServidorProxy", QStringLiteral("Senha (se aplicável)"));
    edtSenhaDoServidorProxy->setEchoMode(QLineEdit::Password);
    grade->setColumnStretch(1, 1);
    colGrupo->addLayout(grade);
    coluna->addWidget(grupo);

    auto *teste = new QGroupBox(QStringLiteral("Teste de conexão"), pai);
    teste->setObjectName(QStringLiteral("gbTesteDeConexao"));
    auto *colTeste = new QVBoxLayout(teste);
    // The redirect option and the test address are not passed to acompanhar and are not written by
    // gravarConfiguracoes: they only serve the test.
    chbAceitarRedirecionamentos = new QCheckBox(QStringLiteral("aceitar redirecionamentos"), teste);
    chbAceitarRedirecionamentos->setObjectName(QStringLiteral("chbAceitarRedirecionamentos"));
    colTeste->addWidget(chbAceitarRedirecionamentos);
    auto *rotuloTeste = new QLabel(QStringLiteral("Endereço para teste de acesso:"), teste);
    edtEnderecoParaTesteDeAcesso = new QLineEdit(enderecoPadraoDoTeste(), teste);
    edtEnderecoParaTesteDeAcesso->setObjectName(QStringLiteral("edtEnderecoParaTesteDeAcesso"));
    rotuloTeste->setBuddy(edtEnderecoParaTesteDeAcesso);
    colTeste->addWidget(rotuloTeste);
    colTeste->addWidget(edtEnderecoParaTesteDeAcesso);
    btnTestarAcessoAInternet = new QPushButton(QStringLiteral("Testar acesso"), teste);
    btnTestarAcessoAInternet->setObjectName(QStringLiteral("btnTestarAcessoAInternet"));
    // In a Qt dialog, an auto-default button can be triggered by Enter in a field. Turning that
    // off keeps the network test to a deliberate press.
    btnTestarAcessoAInternet->setAutoDefault(false);
    colTeste->addWidget(btnTestarAcessoAInternet, 0, Qt::AlignLeft);
    coluna->addWidget(teste);
    coluna->addStretch(1);

    btnResetarConfiguracoes = adicionarBotao(QStringLiteral("btnResetarConfiguracoes"), QStringLiteral("Resetar configurações"),
                                             QStringLiteral("Limpa as configurações e remarca as opções padrão"));
    separarBotoes();
    btnGravarConfiguracoes =
        adicionarBotao(QStringLiteral("btnGravarConfiguracoes"), QStringLiteral("Gravar e fechar"), QStringLiteral("Salva as configurações atuais"));
    connect(btnResetarConfiguracoes, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { btnResetarConfiguracoesClick(); }); });
    connect(btnGravarConfiguracoes, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { Gravar(); }); });
    connect(btnTestarAcessoAInternet, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { btnTestarAcessoAInternetClick(); }); });
    // Has to come after all the proxy fields exist: checking the button fires toggled, and
    // habilitarProxyManual then uses the list and the four fields. The same signal leaves them
    // disabled at the start.
    rbDetectar_Proxy_Automaticamente->setChecked(true);
}

// The manual fields are enabled only for the third option. Disabling them does not clear them, so
// their text can still be read by the test and by the saving in automatic mode.
void TFormConfigInternet::habilitarProxyManual()
{
    const bool manual = rbUsar_Servidor_Proxy->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{Label9, cbTipoDeProxy, edtEnderecoDoServidorProxy, edtPortaDoServidorProxy,
                                                       edtUsuarioDoServidorProxy, edtSenhaDoServidorProxy})
        w->setEnabled(manual);
}

// Setting the text of a tracked field can raise the change flag, so its earlier value is put back.
// With the flag at false, a test that fills in the detected server leaves it false; with real
// edits pending, it stays true.
void TFormConfigInternet::mostrarSemAlterar(QLineEdit *edicao, const QString &texto)
{
    const bool alterado = Configuracoes_foram_alteradas;
    edicao->setText(texto);
    Configuracoes_foram_alteradas = alterado;
}

// Does for the type list what mostrarSemAlterar does for a text field.
void TFormConfigInternet::escolherPrimeiroTipoSemAlterar()
{
    const bool alterado = Configuracoes_foram_alteradas;
    cbTipoDeProxy->setCurrentIndex(0);
    Configuracoes_foram_alteradas = alterado;
}

void TFormConfigInternet::preencher()
{
    // Local copies, so that a detected proxy changes only what is shown and not the global
    // settings.
    QString endereco = EnderecoDoServidorProxy, porta = Porta_do_Servidor_Proxy;
    if (Usar_Servidor_Proxy == QLatin1String("false")) {
        rbNao_Usar_Servidor_Proxy->setChecked(true);
    } else if (Usar_Servidor_Proxy == QLatin1String("true")) {
        rbUsar_Servidor_Proxy->setChecked(true);
    } else {
        // Any stored value other than "false" or "true", an empty one included, counts as
        // automatic detection.
        rbDetectar_Proxy_Automaticamente->setChecked(true);
        // What the system offers now; without one, what was read stays.
        QString e, p;
        if (Configuracoes::Obtem_Proxy_do_Sistema(&e, &p)) {
            endereco = e;
            porta = p;
        }
    }
    // The match is exact and case sensitive. "SOCKS5 Firewall" gives index 2, while "socks5
    // firewall" gives -1 and therefore the first entry.
    const int tipo = cbTipoDeProxy->findText(TipoDeProxy, Qt::MatchExactly | Qt::MatchCaseSensitive);
    cbTipoDeProxy->setCurrentIndex(tipo >= 0 ? tipo : 0);
    edtEnderecoDoServidorProxy->setText(endereco);
    edtPortaDoServidorProxy->setText(porta);
    edtUsuarioDoServidorProxy->setText(Usuario_Do_Servidor_Proxy);
    edtSenhaDoServidorProxy->setText(Senha_Do_Servidor_Proxy);
}

// Changes only the screen; the stored settings stay as they are until the user saves.
void TFormConfigInternet::btnResetarConfiguracoesClick()
{
    rbDetectar_Proxy_Automaticamente->setChecked(true);
    chbAceitarRedirecionamentos->setChecked(false);
    edtEnderecoDoServidorProxy->clear();
    edtPortaDoServidorProxy->clear();
    edtUsuarioDoServidorProxy->clear();
    edtSenhaDoServidorProxy->clear();
    edtEnderecoParaTesteDeAcesso->setText(enderecoPadraoDoTeste());
    cbTipoDeProxy->setCurrentIndex(0);
    // Marked explicitly, because a setter that leaves a widget's value unchanged emits no change
    // signal.
    marcarAlterado();
}

bool TFormConfigInternet::gravarConfiguracoes(QString *erro)
{
    // The last case needs no test of its own: with neither of the first two buttons checked, the
    // manual option is the one left.
    const QString uso = rbDetectar_Proxy_Automaticamente->isChecked() ? QStringLiteral("auto")
        : rbNao_Usar_Servidor_Proxy->isChecked()                      ? QStringLiteral("false")
                                                                      : QStringLiteral("true");
    // These defaults are what gets stored for "false", so choosing no proxy also replaces the
    // saved server and credentials with empty values. In automatic mode the fields are stored as
    // shown, including a detected address and port.
    QString endereco, porta, usuario, senha, tipo = kHttpProxy;
    if (uso != QLatin1String("false")) {
        endereco = edtEnderecoDoServidorProxy->text();
        porta = edtPortaDoServidorProxy->text();
        usuario = edtUsuarioDoServidorProxy->text();
        senha = edtSenhaDoServidorProxy->text();
        tipo = cbTipoDeProxy->currentText();
    }
    Alimenta_Log(QStringLiteral("Gravando as configurações de acesso à Internet"));
    // User and password go through cifrarCredencial and are stored under the keys with
    // underscores. The two similar keys without them are given empty values in the same call.
    return Configuracoes::gravar({{C::Usar_Servidor_Proxy, uso},
                                  {C::EnderecoDoServidorProxy, endereco},
                                  {C::Porta_do_Servidor_Proxy, porta},
                                  {C::Usuario_Do_Servidor_Proxy, Configuracoes::cifrarCredencial(usuario)},
                                  {C::Senha_Do_Servidor_Proxy, Configuracoes::cifrarCredencial(senha)},
                                  {C::UsuarioDoServidorProxy, QString()},
                                  {C::SenhaDoServidorProxy, QString()},
                                  {C::TipoDeProxy, tipo}},
                                 erro);
}

void TFormConfigInternet::aplicar()
{
    // The downloads follow the file at once (the reading publishes the values for every thread).
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    // The settings have already been reread at this point; only the refresh of the main window is
    // skipped when it is not visible.
    if (!ServicosDoPrincipal::janelaPrincipalVisivel())
        return;
    // Taken before the refresh so that the same tab can be activated again afterwards. It may be
    // null, and then no tab is activated.
    QWidget *aba = ServicosDoPrincipal::abaAtiva();
    ServicosDoPrincipal::PiscaAJanelaParaAplicarNovasConfiguracoes();
    if (aba)
        ServicosDoPrincipal::ativarAba(aba);
}

// Tests first whether the address exists and then whether it can be downloaded, and reports both.
// Returns the text shown in the dialog, or an empty string, with no dialog, when there is no
// address.
QString TFormConfigInternet::btnTestarAcessoAInternetClick()
{
    const CursorDeEspera cursor;
    const QString endereco = edtEnderecoParaTesteDeAcesso->text();
    if (endereco.isEmpty())
        return {};

    // The values on screen, for this test only.
    Downloads::ConfiguracaoDeProxy proxy;
    if (rbDetectar_Proxy_Automaticamente->isChecked()) {
        proxy.uso = QStringLiteral("auto");
        proxy.tipo = kHttpProxy;
        QString e, p;
        // The detected values are put on screen first and read back from there below, so what is
        // tested is what the user sees. If the system offers no proxy, the address and port
        // already shown are used.
        if (Configuracoes::Obtem_Proxy_do_Sistema(&e, &p)) {
            mostrarSemAlterar(edtEnderecoDoServidorProxy, e);
            mostrarSemAlterar(edtPortaDoServidorProxy, p);
        }
        escolherPrimeiroTipoSemAlterar();
        proxy.endereco = edtEnderecoDoServidorProxy->text();
        proxy.porta = edtPortaDoServidorProxy->text();
        proxy.usuario = edtUsuarioDoServidorProxy->text();
        proxy.senha = edtSenhaDoServidorProxy->text();
    } else if (rbNao_Usar_Servidor_Proxy->isChecked()) {
        proxy.uso = QStringLiteral("false");
        proxy.tipo = kHttpProxy;
        // What is tested is shown: no server, no credentials.
        for (QLineEdit *e : {edtEnderecoDoServidorProxy, edtPortaDoServidorProxy, edtUsuarioDoServidorProxy, edtSenhaDoServidorProxy})
            mostrarSemAlterar(e, QString());
        // Only the mode and the type are filled in for this case; the server and credentials of
        // "proxy" keep their initial state.
        escolherPrimeiroTipoSemAlterar();
    } else {
        proxy.uso = QStringLiteral("true");
        proxy.tipo = cbTipoDeProxy->currentText();
        proxy.endereco = edtEnderecoDoServidorProxy->text();
        proxy.porta = edtPortaDoServidorProxy->text();
        proxy.usuario = edtUsuarioDoServidorProxy->text();
        proxy.senha = edtSenhaDoServidorProxy->text();
    }
    // Needs a name and this place before both network calls: it lives until the function returns,
    // so it covers the existence check and the download.
    const Downloads::ProxyEmTeste emTeste(proxy);
    const bool seguir = chbAceitarRedirecionamentos->isChecked();
    // Read before the network calls, so the keys count if held when the test starts, not when it
    // ends.
    const bool detalhes = mostrarDetalhes();

    QString resultado;
    if (Arquivo_Remoto_Existe(endereco, seguir, false)) {
        resultado = QStringLiteral("Teste de conexão: OK");
        // With both flags set the line reads "Teste de conexão: OK com método Indy e IpWorks";
        // with neither, it stays at "OK".
        if (detalhes) {
            if (URL_Existe_Via_Indy && URL_Existe_Via_IpWorks)
                resultado += QStringLiteral(" com método Indy e IpWorks");
            else if (URL_Existe_Via_Indy)
                resultado += QStringLiteral(" com método Indy");
            else if (URL_Existe_Via_IpWorks)
                resultado += QStringLiteral(" com método IpWorks");
        }
    } else {
        resultado = QStringLiteral("Teste de conexão: FALHOU");
    }
    resultado += QStringLiteral("\n\r\n\r");

    // A folder of its own in the user's temporary folder: nothing is left behind, whatever happens.
    QTemporaryDir pasta;
    // Attempted even when the existence check failed, so the two verdicts are independent. If the
    // temporary folder could not be created, nothing is downloaded and the download is reported as
    // failed.
    const bool baixou = pasta.isValid() && Faz_Download(endereco, pasta.filePath(QStringLiteral("teste.tmp")), seguir, false, false);
    if (baixou) {
        resultado += QStringLiteral("Teste de download: OK");
        // Unlike the connection line, these checks do not exclude each other: each flag that is
        // set adds its own phrase, one after the other.
        if (detalhes) {
            if (Download_OK_Via_idHTTP)
                resultado += QStringLiteral(" com método Indy");
            if (Download_OK_Via_IpWorks)
                resultado += QStringLiteral(" com método IPWorks");
            if (Download_OK_Via_URLMon)
                resultado += QStringLiteral(" com método URLMon");
        }
    } else {
        resultado += QStringLiteral("Teste de download: FALHOU");
    }
    // Removed explicitly, not left to the destructor, so that a failure can be logged, and before
    // the dialog, so the folder does not wait for the user to close it.
    if (pasta.isValid() && !pasta.remove())
        Alimenta_Log(QStringLiteral("Erro: não foi possível apagar o arquivo de teste em ") + pasta.path());

    Dialogos::Informacao(resultado);
    return resultado;
}
