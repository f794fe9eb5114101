/*
 * Shows a modal wizard for the advanced settings as a stack of pages, and keeps the answers in a
 * separate model, m_modelo. The widgets are built once in the constructor, while preparar creates
 * the model and must run before any navigation. Moving forward or back first copies the widgets
 * into the model, then asks the model to move, then shows the page the model reports. The model's
 * page number is used directly as the index in PageControl1, so the two must keep the same order.
 * The diagnosis page runs TAssistenteAvancado::testar, which reports through callbacks into five
 * labels that can be clicked for help.
 */
#include "Form_Assistente_de_Configuracoes_Avancadas.h"

#include "Comum/JanelaModal.h"
#include "Intervalos.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Arquivos.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QApplication>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

TFormAssistenteDeConfiguracoesAvancadas *FormAssistenteDeConfiguracoesAvancadas = nullptr;

// The lambda runs preparar on the window, which creates a new model, so answers left from an
// earlier showing are dropped. abrirNoDiagnostico is captured by value and only chooses how that
// model starts.
void Exibe_Assistente_Avancado(bool abrirNoDiagnostico)
{
    Exibe_Janela_Modal<TFormAssistenteDeConfiguracoesAvancadas>(
        FormAssistenteDeConfiguracoesAvancadas, [abrirNoDiagnostico](TFormAssistenteDeConfiguracoesAvancadas &j) { j.preparar(abrirNoDiagnostico); });
}

namespace {

using W = TAssistenteAvancado;

// Radio buttons with the same parent exclude each other in Qt, so no button group is needed. This
// holds only while the choices of one question share the panel pai and no other question puts its
// buttons there.
QRadioButton *radio(QWidget *pai, QLayout *disposicao, const char *nome, const QString &texto)
{
    auto *r = new QRadioButton(texto, pai);
    r->setObjectName(QLatin1String(nome));
    disposicao->addWidget(r);
    return r;
}

} // namespace

// Only builds the widgets. m_modelo is not created here, so nothing that runs during construction
// may use it.
TFormAssistenteDeConfiguracoesAvancadas::TFormAssistenteDeConfiguracoesAvancadas(QWidget *parent)
    : TJanelaDeAssistente(QStringLiteral("TFormAssistenteDeConfiguracoesAvancadas"), QSize(753, 441), 377, parent)
{
    construir();
}

TFormAssistenteDeConfiguracoesAvancadas::~TFormAssistenteDeConfiguracoesAvancadas() = default;

// Appends a page to PageControl1 with the question on the left and an empty answer panel on the
// right. It returns the panel, not the page, so callers add their widgets to the result. The
// position of the call among the others decides the page index. An empty explicacao leaves out the
// explanation label, as the summary page does.
QWidget *TFormAssistenteDeConfiguracoesAvancadas::novaPagina(const char *nome, const QString &pergunta, const QStringList &explicacao)
{
    auto *pagina = new QWidget(PageControl1);
    pagina->setObjectName(QLatin1String(nome));
    auto *coluna = new QVBoxLayout(pagina);
    coluna->addWidget(rotulo(pagina, QStringLiteral("Assistente de Configurações Avançadas"), kEstiloDoCabecalho));
    auto *linha = new QHBoxLayout;
    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(rotulo(pagina, pergunta, kEstiloDaPergunta));
    if (!explicacao.isEmpty())
        esquerda->addWidget(rotulo(pagina, explicacao.join(QLatin1Char('\n')), kEstiloDaExplicacao));
    esquerda->addStretch(1);
    linha->addLayout(esquerda, 1);
    auto *direita = new QWidget(pagina);
    direita->setObjectName(QStringLiteral("pnlRespostas"));
    // The layout installs itself on the panel. It must stay a QVBoxLayout, because construir casts
    // d->layout() to that type to reach addStretch and addLayout, which QLayout does not offer.
    new QVBoxLayout(direita);
    linha->addWidget(direita, 1);
    coluna->addLayout(linha, 1);
    PageControl1->addWidget(pagina);
    return direita;
}

// Pages are appended in the order written here, and mostrarPagina selects them by the model's page
// number. The page marked 1 below has index 0 and the one marked 7 has index 6, so inserting or
// moving a page needs the same change in the model's page constants.
void TFormAssistenteDeConfiguracoesAvancadas::construir()
{
    // 1: automatic updates.
    QWidget *d =
        novaPagina("tpInicio", QStringLiteral("Deseja atualizar o Velmora automaticamente?"),
                   {QStringLiteral("Caso ativada, esta opção permitirá que o Velmora"), QStringLiteral("obtenha versões novas automaticamente, na "),
                    QStringLiteral("Internet ou na rede local."), QString(), QStringLiteral("Estas atualizações serão instaladas mesmo que"),
                    QStringLiteral("o usuário logado não tenha privilégios de"), QStringLiteral(" administrador.")});
    rbAtualizarVelmoraSIM = radio(d, d->layout(), "rbAtualizarVelmoraSIM", QStringLiteral("Sim (padrão)"));
    rbAtualizarVelmoraNAO = radio(d, d->layout(), "rbAtualizarVelmoraNAO", QStringLiteral("Não"));
    // A starting choice only; mostrarRespostas replaces it with the model's answer each time
    // preparar runs. The same goes for the other defaults checked in this method.
    rbAtualizarVelmoraSIM->setChecked(true);
    static_cast<QVBoxLayout *>(d->layout())->addStretch(1);

    // 2: where updates come from.
    const auto pasta = [this](QWidget *pai, const char *nomeEdicao, const char *nomeBotao, QLineEdit **edicao, QPushButton **botao) {
        // Adds a caption, a path field and its browse button under what the panel already holds,
        // so it is called after the radio buttons. The new widgets are handed back through edicao
        // and botao, which point at the members. The field's object name matters beyond styling:
        // btAvancarClick looks the field up by it to set the focus.
        pai->layout()->addWidget(rotulo(pai, QStringLiteral("Forneça o endereço da pasta compartilhada na rede:")));
        auto *linha = new QHBoxLayout;
        *edicao = new QLineEdit(pai);
        (*edicao)->setObjectName(QLatin1String(nomeEdicao));
        *botao = new QPushButton(QStringLiteral("..."), pai);
        (*botao)->setObjectName(QLatin1String(nomeBotao));
        (*botao)->setAutoDefault(false);
        (*botao)->setFixedWidth(32);
        linha->addWidget(*edicao, 1);
        linha->addWidget(*botao);
        static_cast<QVBoxLayout *>(pai->layout())->addLayout(linha);
        static_cast<QVBoxLayout *>(pai->layout())->addStretch(1);
    };
    d = novaPagina("tpAtualizacaoViaRedeOuInternet", QStringLiteral("Aonde devo buscar atualizações do Velmora?"),
                   {QStringLiteral("Escolha se o Velmora deve baixar atualizações"), QStringLiteral("do servidor da Ostrak na Internet (padrão)"),
                    QStringLiteral("ou de uma pasta compartilhada na sua rede"), QStringLiteral("local."), QString(),
                    QStringLiteral("Caso escolha \"rede local\", você deverá informar"), QStringLiteral("o endereço de uma pasta compartilhada que "),
                    QStringLiteral("armazenará o instalador do Velmora. ")});
    rbBuscarAtualizacoesNaInternet = radio(d, d->layout(), "rbBuscarAtualizacoesNaInternet", QStringLiteral("na Internet (padrão)"));
    rbBuscarAtualizacoesNaRedeLocal = radio(d, d->layout(), "rbBuscarAtualizacoesNaRedeLocal", QStringLiteral("Na rede local"));
    rbBuscarAtualizacoesNaInternet->setChecked(true);
    pasta(d, "edtServidorAtualizacoes", "btnDefinirServidorAtualizacoes", &edtServidorAtualizacoes, &btnDefinirServidorAtualizacoes);

    // 3: central configuration.
    d = novaPagina("tpAtualizarConfiguracoes", QStringLiteral("Deseja centralizar suas configurações na rede?"),
                   {QStringLiteral("Se você ativar esta opção, poderá ler todas "),
                    QStringLiteral("as configurações do Velmora a partir de uma pasta"), QStringLiteral("na rede local."), QString(),
                    QStringLiteral("Todas as vezes em que o Velmora for iniciado"),
                    QStringLiteral("ele buscará as configurações e frases mais recentes"),
                    QStringLiteral("nesta pasta, substituindo as configurações "), QStringLiteral("anteriores.")});
    rbAtualizarConfiguracoesNAO = radio(d, d->layout(), "rbAtualizarConfiguracoesNAO", QStringLiteral("Não (padrão)"));
    rbAtualizarConfiguracoesSIM = radio(d, d->layout(), "rbAtualizarConfiguracoesSIM", QStringLiteral("Sim"));
    rbAtualizarConfiguracoesNAO->setChecked(true);
    pasta(d, "edtServidorConfiguracoes", "btnDefinirServidorConfiguracoes", &edtServidorConfiguracoes, &btnDefinirServidorConfiguracoes);

    // 4: who may change the settings.
    d = novaPagina("tpRestricoesDeAcesso", QStringLiteral("Quem poderá modificar as configurações do Velmora?"),
                   {QStringLiteral("Escolha o nível de acesso que os usuários"), QStringLiteral("do Velmora terão às configurações do programa."),
                    QString(), QStringLiteral("O nível mais restrito exige um usuário com privilégios"),
                    QStringLiteral("de administrador e com o username \"VELMORA\"."), QString(),
                    QStringLiteral("Nota: as configurações avançadas são SEMPRE"), QStringLiteral("restritas a administradores.")});
    rbRestricoesDeAcessoTodos = radio(d, d->layout(), "rbRestricoesDeAcessoTodos", QStringLiteral("Todos os usuários (padrão)"));
    rbRestricoesDeAcessoAdministradores = radio(d, d->layout(), "rbRestricoesDeAcessoAdministradores", QStringLiteral("Somente administradores"));
    rbRestricoesDeAcessoUsernameVelmora = new TRadioConfirmado(QStringLiteral("Administrador com o username \"VELMORA\""), d);
    rbRestricoesDeAcessoUsernameVelmora->setObjectName(QStringLiteral("rbRestricoesDeAcessoUsernameVelmora"));
    d->layout()->addWidget(rbRestricoesDeAcessoUsernameVelmora);
    rbRestricoesDeAcessoTodos->setChecked(true);
    static_cast<QVBoxLayout *>(d->layout())->addStretch(1);
    // The lambda reads m_modelo when it is called, not now, since the model does not exist yet. A
    // refusal moves the choice to rbRestricoesDeAcessoTodos, so the page is not left with an
    // unconfirmed restricted level, and the result is also returned to the button.
    rbRestricoesDeAcessoUsernameVelmora->confirmar = [this] {
        const bool confirmado = m_modelo->confirmarUsuarioVelmora();
        if (!confirmado)
            rbRestricoesDeAcessoTodos->setChecked(true);
        return confirmado;
    };

    // 5: summary.
    d = novaPagina("tpResumo", QStringLiteral("Resumo das configurações selecionadas:"), {});
    // d is captured by value because the variable is reassigned for the next page; the copy keeps
    // pointing at the summary panel. The N/A text stays until mostrarPagina fills the labels on
    // reaching this page.
    const auto resposta = [d](const QString &pergunta, const char *nome) {
        d->layout()->addWidget(rotulo(d, pergunta, QStringLiteral("color: navy; font-weight: bold;")));
        QLabel *r = rotulo(d, QStringLiteral("N/A"));
        r->setObjectName(QLatin1String(nome));
        d->layout()->addWidget(r);
        return r;
    };
    lbResposta1 = resposta(QStringLiteral("Atualizar o Velmora automaticamente?"), "lbResposta1");
    lbResposta2 = resposta(QStringLiteral("Aonde buscar atualizações do Velmora?"), "lbResposta2");
    lbResposta3 = resposta(QStringLiteral("Centralizar configurações na rede?"), "lbResposta3");
    lbResposta5 = resposta(QStringLiteral("Quem poderá modificar configurações?"), "lbResposta5");
    static_cast<QVBoxLayout *>(d->layout())->addStretch(1);

    // 6: done.
    d = novaPagina("tpConclusao", QStringLiteral("As configurações avançadas foram concluídas com êxito!"),
                   {QStringLiteral("Reinicie o Velmora para que as novas configurações tenham efeito.")});
    btnTestarConfiguracoesAvancadas = new QPushButton(QStringLiteral("Clique aqui se quiser testar as configurações selecionadas"), d);
    btnTestarConfiguracoesAvancadas->setObjectName(QStringLiteral("btnTestarConfiguracoesAvancadas"));
    // Push buttons in a QDialog are auto-default, so Enter could press this one. Turning that off
    // keeps the key from starting it by accident.
    btnTestarConfiguracoesAvancadas->setAutoDefault(false);
    d->layout()->addWidget(btnTestarConfiguracoesAvancadas);
    static_cast<QVBoxLayout *>(d->layout())->addStretch(1);

    // 7: diagnosis (its own heading).
    auto *diagnostico = new QWidget(PageControl1);
    // This page is put together by hand instead of through novaPagina, but it goes into the same
    // stack. It has to be added after the other six to get the index that podeFechar compares with
    // tpDiagnostico.
    diagnostico->setObjectName(QStringLiteral("tpDiagnostico"));
    auto *colDiag = new QVBoxLayout(diagnostico);
    colDiag->addWidget(rotulo(diagnostico, QStringLiteral("Teste das Configurações Avançadas"), kEstiloDoCabecalho));
    btnIniciarTesteDeConfiguracoesAvancadas = new QPushButton(QStringLiteral("     Iniciar teste"), diagnostico);
    btnIniciarTesteDeConfiguracoesAvancadas->setObjectName(QStringLiteral("btnIniciarTesteDeConfiguracoesAvancadas"));
    btnIniciarTesteDeConfiguracoesAvancadas->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    btnIniciarTesteDeConfiguracoesAvancadas->setAutoDefault(false);
    colDiag->addWidget(btnIniciarTesteDeConfiguracoesAvancadas, 0, Qt::AlignLeft);
    auto *resultados = new QGroupBox(diagnostico);
    resultados->setObjectName(QStringLiteral("gbResultados"));
    auto *colRes = new QVBoxLayout(resultados);
    // Inside construir this lambda hides the member function of the same name, which finds an
    // existing label instead of creating one.
    const auto linhaDoTeste = [&](const char *nome) {
        QLabel *l = rotulo(resultados, QString());
        l->setObjectName(QLatin1String(nome));
        // Labels have no click signal, so the window watches their events and eventFilter picks
        // out the mouse release.
        l->installEventFilter(this);
        colRes->addWidget(l);
        return l;
    };
    colRes->addWidget(rotulo(resultados, QStringLiteral("Atualização do Velmora:"), QStringLiteral("font-weight: bold;")));
    lblTesteAtualizacao01 = linhaDoTeste("lblTesteAtualizacao01");
    lblTesteAtualizacao02 = linhaDoTeste("lblTesteAtualizacao02");
    lblTesteAtualizacao03 = linhaDoTeste("lblTesteAtualizacao03");
    colRes->addWidget(rotulo(resultados, QStringLiteral("Configurações via rede:"), QStringLiteral("font-weight: bold;")));
    lblTesteConfiguracoes01 = linhaDoTeste("lblTesteConfiguracoes01");
    lblTesteConfiguracoes02 = linhaDoTeste("lblTesteConfiguracoes02");
    colRes->addStretch(1);
    colDiag->addWidget(resultados, 1);
    PageControl1->addWidget(diagnostico);

    // Changing a choice toggles two buttons, so habilitarPastas can run twice. That does no harm,
    // as it recomputes everything from the buttons, and the last run sees the final state.
    for (QRadioButton *r :
         {rbBuscarAtualizacoesNaInternet, rbBuscarAtualizacoesNaRedeLocal, rbAtualizarConfiguracoesNAO, rbAtualizarConfiguracoesSIM})
        connect(r, &QRadioButton::toggled, this, [this] { habilitarPastas(); });
    // The chosen folder goes only into the field. The model gets it at the next guardarRespostas,
    // when the user moves forward or back.
    connect(btnDefinirServidorAtualizacoes, &QPushButton::clicked, this, [this] {
        Executa_Protegido([this] { edtServidorAtualizacoes->setText(BrowseDialog(QStringLiteral("Selecione o caminho da pasta de atualizações"))); });
    });
    connect(btnDefinirServidorConfiguracoes, &QPushButton::clicked, this, [this] {
        Executa_Protegido(
            [this] { edtServidorConfiguracoes->setText(BrowseDialog(QStringLiteral("Selecione o caminho da pasta de configurações"))); });
    });
    // The model moves first and mostrarPagina then reads the page from it. Changing the stack
    // index alone would leave the model on the old page.
    connect(btnTestarConfiguracoesAvancadas, &QPushButton::clicked, this, [this] {
        m_modelo->irParaODiagnostico();
        mostrarPagina();
    });
    connect(btnIniciarTesteDeConfiguracoesAvancadas, &QPushButton::clicked, this,
            [this] { Executa_Protegido([this] { btnIniciarTesteDeConfiguracoesAvancadasClick(); }); });
    // The default buttons were checked before the signals were connected, so the folder fields
    // need this first update by hand.
    habilitarPastas();
}

// ---- Answers and pages -------------------------------------------------------------------------------

void TFormAssistenteDeConfiguracoesAvancadas::preparar(bool abrirNoDiagnostico)
{
    // Must come before the two calls below, which both read m_modelo.
    m_modelo = std::make_unique<TAssistenteAvancado>(abrirNoDiagnostico);
    mostrarRespostas();
    mostrarPagina();
}

// Copies the model's answers into the widgets, the reverse of guardarRespostas. Checking one
// button of a group unchecks its siblings, so only the chosen one is set. An answer added to the
// model needs a line in both methods.
void TFormAssistenteDeConfiguracoesAvancadas::mostrarRespostas()
{
    const W::Respostas &r = m_modelo->respostas();
    (r.atualizar ? rbAtualizarVelmoraSIM : rbAtualizarVelmoraNAO)->setChecked(true);
    (r.buscarNaRede ? rbBuscarAtualizacoesNaRedeLocal : rbBuscarAtualizacoesNaInternet)->setChecked(true);
    edtServidorAtualizacoes->setText(r.servidorAtualizacoes);
    (r.centralizar ? rbAtualizarConfiguracoesSIM : rbAtualizarConfiguracoesNAO)->setChecked(true);
    edtServidorConfiguracoes->setText(r.servidorConfiguracoes);
    // Any value other than UsuarioVelmora or Administradores falls to the option for all users,
    // matching the last branch in guardarRespostas.
    QRadioButton *acesso = r.acesso == W::Acesso::UsuarioVelmora ? rbRestricoesDeAcessoUsernameVelmora
        : r.acesso == W::Acesso::Administradores                 ? rbRestricoesDeAcessoAdministradores
                                                                 : rbRestricoesDeAcessoTodos;
    acesso->setChecked(true);
    // Checking a button that is already checked emits no toggled signal, so the fields are brought
    // up to date directly.
    habilitarPastas();
}

// r is a reference into the model, so each assignment changes the model at once. Paths are stored
// even when their field is disabled: if a network folder is typed and the Internet then chosen,
// buscarNaRede becomes false while servidorAtualizacoes keeps the folder, which is still there if
// the user changes back.
void TFormAssistenteDeConfiguracoesAvancadas::guardarRespostas()
{
    W::Respostas &r = m_modelo->respostas();
    r.atualizar = rbAtualizarVelmoraSIM->isChecked();
    r.buscarNaRede = rbBuscarAtualizacoesNaRedeLocal->isChecked();
    r.servidorAtualizacoes = edtServidorAtualizacoes->text();
    r.centralizar = rbAtualizarConfiguracoesSIM->isChecked();
    r.servidorConfiguracoes = edtServidorConfiguracoes->text();
    r.acesso = rbRestricoesDeAcessoUsernameVelmora->isChecked() ? W::Acesso::UsuarioVelmora
        : rbRestricoesDeAcessoAdministradores->isChecked()      ? W::Acesso::Administradores
                                                                : W::Acesso::Todos;
}

// Reads only the radio buttons and not m_modelo, which is why construir can call it before a model
// exists.
void TFormAssistenteDeConfiguracoesAvancadas::habilitarPastas()
{
    const bool rede = rbBuscarAtualizacoesNaRedeLocal->isChecked();
    edtServidorAtualizacoes->setEnabled(rede);
    btnDefinirServidorAtualizacoes->setEnabled(rede);
    const bool central = rbAtualizarConfiguracoesSIM->isChecked();
    edtServidorConfiguracoes->setEnabled(central);
    btnDefinirServidorConfiguracoes->setEnabled(central);
}

// Brings the window in line with the model: page, button states and the texts of the page being
// shown. It has to be called after each change of page in the model, since nothing here follows
// the model by itself.
void TFormAssistenteDeConfiguracoesAvancadas::mostrarPagina()
{
    PageControl1->setCurrentIndex(m_modelo->pagina());
    const W::Botoes b = m_modelo->botoes();
    btVoltar->setEnabled(b.voltarHabilitado);
    btAvancar->setText(b.avancar);
    // Whether the update source can be chosen is asked again on each entry to this page, as the
    // answer may have changed on a page visited before.
    if (m_modelo->pagina() == W::tpAtualizacaoViaRedeOuInternet) {
        rbBuscarAtualizacoesNaInternet->setEnabled(m_modelo->origemHabilitada());
        rbBuscarAtualizacoesNaRedeLocal->setEnabled(m_modelo->origemHabilitada());
    }
    // The summary is fetched on arrival, so it reflects what guardarRespostas stored just before
    // the move. Filling it earlier would show old answers.
    if (m_modelo->pagina() == W::tpResumo) {
        const W::Resumo r = m_modelo->resumo();
        lbResposta1->setText(r.resposta1);
        lbResposta2->setText(r.resposta2);
        lbResposta3->setText(r.resposta3);
        lbResposta5->setText(r.resposta5);
    }
}

// The answers are stored first because the model decides from them whether and where to move. The
// returned effect tells whether to show the new page, close the window or stay.
void TFormAssistenteDeConfiguracoesAvancadas::btAvancarClick()
{
    guardarRespostas();
    QString foco;
    switch (m_modelo->avancar(&foco)) {
    case W::Efeito::Mudou:
        mostrarPagina();
        break;
    case W::Efeito::Fechar:
        fecharSemPerguntar();
        break;
    case W::Efeito::Ficou:
        // The page is selected before the focus is set, so that the field to be corrected is on
        // the visible page. foco carries an object name given in construir, for example
        // edtServidorAtualizacoes; with no matching field the focus stays where it is.
        PageControl1->setCurrentIndex(m_modelo->pagina());
        if (auto *e = findChild<QLineEdit *>(foco))
            e->setFocus();
        break;
    }
}

// Answers are kept on the way back too, so edits on the current page survive leaving it. When the
// model reports anything but Mudou, the window stays as it is.
void TFormAssistenteDeConfiguracoesAvancadas::btVoltarClick()
{
    guardarRespostas();
    if (m_modelo->voltar() == W::Efeito::Mudou)
        mostrarPagina();
}

// ---- Diagnosis ------------------------------------------------------------------------------------------

QLabel *TFormAssistenteDeConfiguracoesAvancadas::linhaDoTeste(W::Linha linha) const
{
    // The order must match the values of TAssistenteAvancado::Linha, which index this array. If
    // kLinhas grows without a label being added here, the new entry is a null pointer that callers
    // would dereference.
    QLabel *const linhas[W::kLinhas] = {lblTesteAtualizacao01, lblTesteAtualizacao02, lblTesteAtualizacao03, lblTesteConfiguracoes01,
                                        lblTesteConfiguracoes02};
    return linhas[linha];
}

// Runs the whole test on the interface thread and returns only when it is over. The window
// repaints in between because the callbacks process events.
void TFormAssistenteDeConfiguracoesAvancadas::btnIniciarTesteDeConfiguracoesAvancadasClick()
{
    btnIniciarTesteDeConfiguracoesAvancadas->setText(QStringLiteral("     Aguarde, testando configurações ..."));
    // processEvents also delivers user clicks, so the button is disabled before it is called;
    // otherwise a second click could start another test inside this one.
    btnIniciarTesteDeConfiguracoesAvancadas->setEnabled(false);
    QApplication::processEvents();
    // testar gets two callbacks: the first shows the state of one line, and the second makes the
    // pause.
    W::testar(
        [this](W::Linha linha, const W::Resultado &r) {
            QLabel *l = linhaDoTeste(linha);
            l->setText(r.texto);
            // Testando gives blue, Bom green, and everything else red. A failed line is also
            // underlined to look like a link, so its style becomes "color: red; text-decoration:
            // underline;", while a good one gets "color: green;".
            const char *cor = r.estado == W::Resultado::Testando ? "blue" : r.estado == W::Resultado::Bom ? "green" : "red";
            const bool falha = r.estado == W::Resultado::Falha;
            l->setStyleSheet(
                QStringLiteral("color: %1;%2").arg(QLatin1String(cor), falha ? QStringLiteral(" text-decoration: underline;") : QString()));
            // The arrow is set explicitly because a repeated test may turn a failed line into a
            // good one, and the hand from the earlier run would otherwise remain.
            l->setCursor(falha ? Qt::PointingHandCursor : Qt::ArrowCursor);
            QApplication::processEvents();
        },
        [] {
            // A local event loop waits without freezing the window: painting and timers go on,
            // while mouse and keyboard events are held back until the wait ends. The timer's quit
            // is what ends the loop.
            QEventLoop espera;
            QTimer::singleShot(Intervalos::ms(1000), &espera, &QEventLoop::quit);
            espera.exec(QEventLoop::ExcludeUserInputEvents);
        });
    btnIniciarTesteDeConfiguracoesAvancadas->setText(QStringLiteral("     Repetir teste"));
    btnIniciarTesteDeConfiguracoesAvancadas->setEnabled(true);
}

// The help is chosen from the line and the text its label shows at that moment, which is the text
// testar reported. An empty result means there is nothing to explain, and the click does nothing.
void TFormAssistenteDeConfiguracoesAvancadas::ajudaDaLinha(W::Linha linha)
{
    const QString ajuda = W::ajuda(linha, linhaDoTeste(linha)->text());
    if (!ajuda.isEmpty())
        Exibir_Mensagem_Popup_mbClose(ajuda, QStringLiteral("Possíveis soluções para o problema:"));
}

// Turns a mouse release on a test label into a request for help and consumes the event. It does
// not check whether the line failed; ajudaDaLinha settles that through the help text. All other
// events go on to QDialog.
bool TFormAssistenteDeConfiguracoesAvancadas::eventFilter(QObject *alvo, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonRelease)
        for (int l = 0; l < W::kLinhas; ++l)
            if (alvo == linhaDoTeste(W::Linha(l))) {
                Executa_Protegido([this, l] { ajudaDaLinha(W::Linha(l)); });
                return true;
            }
    return QDialog::eventFilter(alvo, evento);
}

// ---- Closing ---------------------------------------------------------------------------------------------

bool TFormAssistenteDeConfiguracoesAvancadas::podeFechar()
{
    // The diagnosis page can be left without consulting the model, since the first test already
    // decides. On the other pages the model has the last word.
    return PageControl1->currentIndex() == W::tpDiagnostico || m_modelo->podeFechar();
}
