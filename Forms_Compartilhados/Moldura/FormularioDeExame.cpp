/*
 * Builds and runs the frame shared by exam forms: scrolled sections, button bar, comparison panel
 * and the lists where controls, fields, dates, panels and report blocks are registered. The
 * constructor makes the frame; FormCreate, at the first show, reads the settings and records the
 * state a reset returns to, so controls must be registered before it does. FormPaint applies the
 * settings whenever the flag behind m_configuracoesAplicadas is false. btnReiniciarClick restores
 * the recorded state, runs the interlocks and writes the defaults; btnGerarLaudoClick completes
 * pending edits, has the report written and delivers it.
 */
#include "FormularioDeExame.h"

#include "Comum/AcessoAsConfiguracoes.h"
#include "Comum/Configuracoes.h"
#include "Comum/RelatorioRTF.h"
#include "ControlesDeFormulario.h"
#include "ControlesDoExame.h"
#include "Dialogos.h"
#include "FormatoLocal.h"
#include "GeradorDeLaudo.h"
#include "MedidasDosAchados.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "ParteDoFormulario.h"
#include "SaidaDoLaudo.h"
#include "TabelaDeControles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

// Pixels one wheel notch moves the scroll box.
constexpr int kPassoDaRoda = 60;
// The background of the sections.
const QColor kCorDeFundo(255, 251, 240);

QPushButton *criarBotao(QWidget *pai, const char *nome, const QString &texto, const QString &dica)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(dica);
    // A click leaves the focus where it was, so the focus-out work of a field being edited has not
    // run when a button's handler starts.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

TFormularioDeExame::TFormularioDeExame(const QString &nomeDaClasse, QWidget *parent)
    : TFormularioDeExame(Descricao{nomeDaClasse}, parent)
{
}

// The interlocks receive a lookup by name instead of controls, because none exists yet when this
// initialiser runs.
TFormularioDeExame::TFormularioDeExame(const Descricao &descricao, QWidget *parent)
    : QWidget(parent)
    , m_descricao(descricao)
    , m_interlocks(std::make_unique<TInterlocks>(*this, [this](const QString &nome) { return controle<QWidget>(nome); }))
{
    setObjectName(descricao.classe);
    setWindowFlags(Qt::Widget);
    setAutoFillBackground(true);
    construir();
}

void TFormularioDeExame::construir()
{
    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(2);

    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The scroll box leaves the panel at its own size; ajustarPainelDeFundo has to recompute that
    // size when sections grow, shrink or are hidden.
    ScrollBox->setWidgetResizable(false);
    ScrollBox->setFocusPolicy(Qt::StrongFocus);
    // The cream background of the scroll box and of the background panel is painted by the form
    // (eventFilter), not by a style sheet: a style sheet there would put every control of the form
    // under the style-sheet style, which makes the form much slower to build, lay out and paint.
    m_painelDeFundo = new QWidget;
    m_painelDeFundo->setObjectName(m_descricao.painelDeFundo);
    m_painelDeFundo->resize(m_descricao.larguraDoPainelDeFundo, 10);
    if (m_descricao.grade == GradeDoFormulario::DuasColunas)
        construirGrade();
    // The panel was created without a parent; setWidget takes ownership of it.
    ScrollBox->setWidget(m_painelDeFundo);
    // The filter sits on three widgets because each paints a background of its own; the wheel is
    // handled only on the scroll box and its viewport.
    ScrollBox->viewport()->installEventFilter(this);
    ScrollBox->installEventFilter(this);
    m_painelDeFundo->installEventFilter(this);
    coluna->addWidget(ScrollBox, 1);

    auto *barra = new QHBoxLayout;
    m_barra = barra;
    barra->setContentsMargins(4, 0, 4, 4);
    btnReiniciar =
        criarBotao(this, "btnReiniciar", QStringLiteral(" Começar novo laudo"), QStringLiteral("Limpa o formulário e reseta todos os valores"));
    btnFecharTodosPaineis = criarBotao(this, "btnFecharTodosPaineis", QStringLiteral("▲"), QStringLiteral("Fecha todos os painéis"));
    btnExpandirTodosPaineis = criarBotao(this, "btnExpandirTodosPaineis", QStringLiteral("▼"), QStringLiteral("Expande todos os painéis"));
    btnComparacaoComExameAnterior = criarBotao(this, "btnComparacaoComExameAnterior", QStringLiteral("Comparação com exame anterior"),
                                               QStringLiteral("Permite comparar com um exame anterior"));
    btnComparacaoComExameAnterior->setCheckable(true);
    btnGerarLaudo =
        criarBotao(this, "btnGerarLaudo", QStringLiteral("  Gerar Laudo"), QStringLiteral("Gera o laudo a partir das opções assinaladas"));
    QFont negrito = btnGerarLaudo->font();
    negrito.setBold(true);
    btnGerarLaudo->setFont(negrito);
    btnReiniciar->setFont(negrito);
    lblConfiguracoes =
        criarBotao(this, "lblConfiguracoes", QStringLiteral("Configurações"), QStringLiteral("Abre a janela de configurações desse tipo de exame"));
    lblConfiguracoes->setFlat(true);
    lblConfiguracoes->setCursor(Qt::PointingHandCursor);
    // This button has no child controls, so the style sheet reaches nothing else in the form.
    lblConfiguracoes->setStyleSheet(QStringLiteral("QPushButton { text-decoration: underline; border: none; color: navy; }"));
    btnFecharTodosPaineis->setFixedWidth(28);
    btnExpandirTodosPaineis->setFixedWidth(28);
    barra->addWidget(btnReiniciar);
    barra->addWidget(btnFecharTodosPaineis);
    barra->addWidget(btnExpandirTodosPaineis);
    barra->addWidget(btnComparacaoComExameAnterior);
    barra->addStretch(1);
    barra->addWidget(lblConfiguracoes);
    barra->addWidget(btnGerarLaudo);
    coluna->addLayout(barra);

    connect(btnReiniciar, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { btnReiniciarClick(); }); });
    connect(btnFecharTodosPaineis, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { btnFecharTodosPaineisClick(); }); });
    connect(btnExpandirTodosPaineis, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { btnExpandirTodosPaineisClick(); }); });
    connect(btnComparacaoComExameAnterior, &QPushButton::clicked, this,
            [this] { Executa_Protegido([this] { btnComparacaoComExameAnteriorClick(); }); });
    connect(btnGerarLaudo, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { btnGerarLaudoClick(); }); });
    connect(lblConfiguracoes, &QPushButton::clicked, this, [this] {
        // An empty m_comandoDasConfiguracoes opens the settings without asking the guard.
        Executa_Protegido([this] {
            // The link leads to the settings of the exam's item in the settings menu: the same
            // access guard decides.
            if (m_comandoDasConfiguracoes.isEmpty() || AcessoAsConfiguracoes::permitir(m_comandoDasConfiguracoes))
                lblConfiguracoesClick();
        });
    });

    construirComparacao();
}

// Puts a control just before "Gerar Laudo", after the stretch and the settings link. The index is
// looked up at each call, so controls added one after another keep the order of the calls. The
// control leaves its former layout first and becomes a child of the form.
void TFormularioDeExame::colocarNaBarraDeBotoes(QWidget *controle)
{
    if (QWidget *pai = controle->parentWidget(); pai && pai->layout())
        pai->layout()->removeWidget(controle);
    controle->setParent(this);
    m_barra->insertWidget(m_barra->indexOf(btnGerarLaudo), controle);
}

void TFormularioDeExame::construirGrade()
{
    // Fixed widths: the band spans the panel, each column is half of it, whatever its contents.
    const int largura = m_descricao.larguraDoPainelDeFundo;
    auto *grade = new QGridLayout(m_painelDeFundo);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setSpacing(0);
    // The panel takes the size its layout asks for, so when a section changes height it needs no
    // measuring of its children.
    grade->setSizeConstraint(QLayout::SetFixedSize);
    const auto pilha = [this](const char *nome, int largura) {
        auto *w = new QWidget(m_painelDeFundo);
        w->setObjectName(QLatin1String(nome));
        w->setFixedWidth(largura);
        auto *l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        return w;
    };
    m_faixaDoTopo = pilha("FaixaDoTopo", largura);
    // One column takes the halved width and the other the remainder, so an odd width loses no
    // pixel: 901 gives 450 and 451.
    m_colunaDireita = pilha("ColunaDireita", largura / 2);
    m_colunaEsquerda = pilha("ColunaEsquerda", largura - largura / 2);
    grade->addWidget(m_faixaDoTopo, 0, 0, 1, 2);
    // m_colunaDireita occupies grid column 0 and m_colunaEsquerda column 1: place sections by grid
    // column, not by what the names suggest.
    grade->addWidget(m_colunaDireita, 1, 0, Qt::AlignTop);
    grade->addWidget(m_colunaEsquerda, 1, 1, Qt::AlignTop);
}

void TFormularioDeExame::construirComparacao()
{
    // A child of the form but in no layout, so it floats over the scroll box and
    // btnComparacaoComExameAnteriorClick has to place it.
    gbComparacao = new TCategoryPanelGroup(QStringLiteral("gbComparacao"), this);
    groupboxComparacao = gbComparacao->adicionarPainel(QStringLiteral("groupboxComparacao"), QStringLiteral("Comparação com exame anterior"), 217);
    gbComparacao->setFixedWidth(458);
    gbComparacao->setAutoFillBackground(true);
    QWidget *c = groupboxComparacao->corpo();
    auto radio = [this, c](const char *nome, const QString &texto, int topo) {
        auto *r = new QRadioButton(texto, c);
        r->setObjectName(QLatin1String(nome) + m_descricao.sufixoDosNomesDaComparacao);
        r->move(10, topo);
        return r;
    };
    rbNaoComparar = radio("rbNaoComparar", QStringLiteral("não comparar"), 4);
    rbNaoDisponivel = radio("rbNaoDisponivel", QStringLiteral("exame anterior não disponível"), 24);
    rbInalterado = radio("rbInalterado", QStringLiteral("não houve modificações significativas"), 44);
    rbAlterado = radio("rbAlterado", QStringLiteral("observou-se:  (descreva as modificações no espaço abaixo)"), 64);
    rbNaoComparar->setChecked(true);
    chbCitarDataExameAnterior = new QCheckBox(QStringLiteral("citar data:"), c);
    chbCitarDataExameAnterior->setObjectName(QStringLiteral("chbCitarDataExameAnterior") + m_descricao.sufixoDosNomesDaComparacao);
    chbCitarDataExameAnterior->move(290, 44);
    dtpExameAnterior = new QDateEdit(c);
    dtpExameAnterior->setObjectName(QStringLiteral("dtpExameAnterior") + m_descricao.sufixoDosNomesDaComparacao);
    dtpExameAnterior->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpExameAnterior->setCalendarPopup(true);
    dtpExameAnterior->setGeometry(360, 42, 90, 22);
    edtDescricaoAlteracoes = new QPlainTextEdit(c);
    edtDescricaoAlteracoes->setObjectName(QStringLiteral("edtDescricaoAlteracoes") + m_descricao.sufixoDosNomesDaComparacao);
    edtDescricaoAlteracoes->setGeometry(10, 88, 436, 95);
    // Changing the choice toggles two buttons. Only the one being checked triggers the update,
    // which then runs once, with the new choice in place.
    for (QRadioButton *r : {rbNaoComparar, rbNaoDisponivel, rbInalterado, rbAlterado})
        connect(r, &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado)
                atualizarComparacao();
        });
    registrarPainelFixo(groupboxComparacao);
    atualizarComparacao();
    dtpExameAnterior->setDate(QDate::currentDate().addDays(-m_descricao.diasAteOExameAnterior));
    gbComparacao->hide();
}

// Enables the controls that go with the current choice. The date goes with "inalterado" and
// "alterado"; the description goes with "alterado", and with "inalterado" only where m_descricao
// allows it. Each added choice governs its own check box and date. Controls are only disabled,
// never emptied, so returning to a choice shows what was entered.
void TFormularioDeExame::atualizarComparacao()
{
    const bool comData = rbInalterado->isChecked() || rbAlterado->isChecked();
    const bool comDescricao = rbAlterado->isChecked() || (rbInalterado->isChecked() && m_descricao.inalteradoHabilitaDescricao);
    chbCitarDataExameAnterior->setEnabled(comData);
    dtpExameAnterior->setEnabled(comData);
    edtDescricaoAlteracoes->setEnabled(comDescricao);
    for (const EscolhaDaComparacao &e : std::as_const(m_escolhasDaComparacao)) {
        e.citarData->setEnabled(e.radio->isChecked());
        e.data->setEnabled(e.radio->isChecked());
    }
}

// Adds a choice below the present content of the comparison panel: a radio button, and under it a
// check box and a date. The panel grows by the height used, so the next call starts lower.
QRadioButton *TFormularioDeExame::adicionarEscolhaDaComparacao(const QString &nome, const QString &texto, const QString &nomeDaCaixa,
                                                               const QString &textoDaCaixa, const QString &nomeDaData)
{
    constexpr int kLinha = 22;
    QWidget *c = groupboxComparacao->corpo();
    // The expanded height less the title is where the content ends so far, in coordinates of the
    // panel's body.
    const int topo = groupboxComparacao->alturaExpandida() - TCategoryPanel::kAlturaRecolhida;
    auto *radio = new QRadioButton(texto, c);
    radio->setObjectName(nome);
    radio->setGeometry(QRect(QPoint(10, topo), radio->sizeHint()));
    auto *caixa = new QCheckBox(textoDaCaixa, c);
    caixa->setObjectName(nomeDaCaixa);
    caixa->setGeometry(QRect(QPoint(30, topo + kLinha), caixa->sizeHint()));
    auto *data = new QDateEdit(c);
    data->setObjectName(nomeDaData);
    data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    data->setCalendarPopup(true);
    data->setGeometry(30 + caixa->sizeHint().width() + 6, topo + kLinha - 2, 90, 22);
    // Registration makes the three controls known by name and repeats the check for duplicate
    // names; the radio button and the check box also become part of the state the reset restores.
    for (QWidget *w : {static_cast<QWidget *>(radio), static_cast<QWidget *>(caixa), static_cast<QWidget *>(data)})
        registrarControle(w);
    registrarData(data, m_descricao.diasAteOExameAnterior);
    m_escolhasDaComparacao.append({radio, caixa, data});
    // Handles this button being chosen; when one of the four fixed buttons is chosen instead,
    // their own connection runs the same update and disables this pair.
    connect(radio, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado)
            atualizarComparacao();
    });
    // With a check box no taller than 22 pixels this adds 22 + 22 + 6 = 50 pixels.
    groupboxComparacao->definirAlturaExpandida(groupboxComparacao->alturaExpandida() + kLinha + std::max(caixa->sizeHint().height(), 22) + 6);
    gbComparacao->ajustarAltura();
    atualizarComparacao();
    return radio;
}

// Builds the choice by name through the other overload and then ties each control to its binding.
// By the time a binding of another type throws, the controls have already been created and
// registered.
QRadioButton *TFormularioDeExame::adicionarEscolhaDaComparacao(const VinculoDeControle &radio, const QString &texto, const VinculoDeControle &caixa,
                                                               const QString &textoDaCaixa, const VinculoDeControle &data)
{
    QRadioButton *r = adicionarEscolhaDaComparacao(radio.nome, texto, caixa.nome, textoDaCaixa, data.nome);
    // The other overload has just appended this entry, so the last one is the new choice.
    const EscolhaDaComparacao &e = m_escolhasDaComparacao.constLast();
    const std::pair<const VinculoDeControle *, QWidget *> vinculos[] = {{&radio, e.radio}, {&caixa, e.citarData}, {&data, e.data}};
    for (const auto &[v, controle] : vinculos)
        if (!v->vincular(controle))
            throw EVelmora(QStringLiteral("Controle de outro tipo que o do ponteiro no formulário %1: %2").arg(objectName(), v->nome));
    return r;
}

// Copies the panel into a plain value. A choice added by adicionarEscolhaDaComparacao is not
// represented: with it selected, escolha keeps its initial NaoComparar. Date and description are
// copied even while disabled, so escolha has to be looked at first.
EstadoDaComparacao TFormularioDeExame::estadoDaComparacao() const
{
    EstadoDaComparacao e;
    if (rbNaoDisponivel->isChecked())
        e.escolha = EstadoDaComparacao::Escolha::NaoDisponivel;
    else if (rbInalterado->isChecked())
        e.escolha = EstadoDaComparacao::Escolha::Inalterado;
    else if (rbAlterado->isChecked())
        e.escolha = EstadoDaComparacao::Escolha::Alterado;
    e.citarData = chbCitarDataExameAnterior->isChecked();
    e.data = dtpExameAnterior->date();
    e.descricao = edtDescricaoAlteracoes->toPlainText();
    return e;
}

void TFormularioDeExame::reiniciarComparacao()
{
    restaurarValoresDaComparacao();
    FechaPainelDeComparacaoComExameAnterior();
}

// Restores the values only and leaves the panel shown or hidden as it is, which is what
// restaurarControles needs; reiniciarComparacao also closes it. Checking rbNaoComparar disables
// the date and the description through its toggled signal.
void TFormularioDeExame::restaurarValoresDaComparacao()
{
    dtpExameAnterior->setDate(QDate::currentDate().addDays(-m_descricao.diasAteOExameAnterior));
    rbNaoComparar->setChecked(true);
    chbCitarDataExameAnterior->setChecked(false);
    edtDescricaoAlteracoes->clear();
}

void TFormularioDeExame::btnComparacaoComExameAnteriorClick()
{
    // Shown means not hidden: the form itself may not be on screen (a hidden tab).
    if (!gbComparacao->isHidden()) {
        gbComparacao->hide();
        return;
    }
    const QRect s = ScrollBox->geometry();
    // Centred and resting on the lower edge of the scroll box: in one 700 pixels wide, the
    // 458-pixel panel starts at x = 121. The place is computed at each opening, since the form may
    // have been resized.
    gbComparacao->move((s.width() - gbComparacao->width()) / 2, s.top() + s.height() - gbComparacao->height());
    gbComparacao->show();
    gbComparacao->raise();
}

void TFormularioDeExame::FechaPainelDeComparacaoComExameAnterior()
{
    if (!gbComparacao->isHidden())
        gbComparacao->hide();
    // Keeps the checkable button in step when the panel is closed from code. setChecked does not
    // emit clicked, so the panel is not opened again.
    btnComparacaoComExameAnterior->setChecked(false);
}

void TFormularioDeExame::FormCreate()
{
    if (m_criado)
        return;
    // Set before the work, so a call arriving from inside one of the steps below returns at once.
    // It also means that creation is not repeated after an exception.
    m_criado = true;
    ScrollBox->verticalScrollBar()->setValue(0);
    // Read first, so that aoCriar and the interlocks already find the settings.
    Le_Configuracoes_do_Arquivo_INI();
    ResetaPaineisExpansiveis();
    dtpExameAnterior->setDate(QDate::currentDate().addDays(-m_descricao.diasAteOExameAnterior));
    // The dates were set at registration, but the form may be shown on a later day, so they are
    // counted again from today.
    for (const auto &[data, dias] : std::as_const(m_datas))
        data->setDate(QDate::currentDate().addDays(-dias));
    aoCriar();
    if (!m_descricao.teclaSoltaNosCampos)
        for (TCampoNumerico *c : findChildren<TCampoNumerico *>())
            c->definirSelecaoDeZerado(false);
    // Every detail to the state of its option, then that state is what the reset brings back.
    m_interlocks->verificar();
    m_interlocks->executarTodas();
    registrarEstadoInicial();
    // Comes last, because aoCriar and the interlocks may have changed which sections are visible
    // and how high they are.
    ajustarPainelDeFundo();
}

void TFormularioDeExame::FormPaint()
{
    // A null pointer means that no flag was attached, and nothing is applied. The flag turns true
    // only at the end, so it stays false when a step throws.
    if (!m_configuracoesAplicadas || *m_configuracoesAplicadas)
        return;
    Le_Configuracoes_do_Arquivo_INI();
    aplicarConfiguracoesDeAparencia();
    for (TParteDoFormulario *p : std::as_const(m_partes))
        p->aplicarConfiguracoesDeAparencia();
    switch (m_descricao.regraDaUnidade) {
    // Changing the unit writes the default values again. QuandoMudar therefore does it only for a
    // different unit, which keeps the typed numbers when another setting changed; ACadaAplicacao
    // does it each time.
    case RegraDaUnidade::QuandoMudar:
        if (m_unidadeAplicada != UnidadeAUsarNosFormularios)
            Ajusta_Unidade_a_Usar_Nos_Formularios();
        break;
    case RegraDaUnidade::ACadaAplicacao:
        Ajusta_Unidade_a_Usar_Nos_Formularios();
        break;
    case RegraDaUnidade::Nenhuma:
        break;
    }
    if (m_descricao.vermelhoACadaAplicacao)
        Define_Fonte_Vernelha_nos_Controles_TJvSpinEdit();
    aposAplicarConfiguracoes();
    *m_configuracoesAplicadas = true;
}

void TFormularioDeExame::showEvent(QShowEvent *evento)
{
    // Creation waits for the first show; later shows return from it immediately.
    FormCreate();
    QWidget::showEvent(evento);
    ScrollBox->setFocus();
}

void TFormularioDeExame::paintEvent(QPaintEvent *evento)
{
    try {
        FormPaint();
    } catch (const std::exception &e) {
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
        // Marks the settings as applied although they failed; otherwise every repaint would try
        // again and log the same error.
        if (m_configuracoesAplicadas)
            *m_configuracoesAplicadas = true;
    }
    QWidget::paintEvent(evento);
}

bool TFormularioDeExame::eventFilter(QObject *alvo, QEvent *evento)
{
    if (evento->type() == QEvent::Paint && (alvo == m_painelDeFundo || alvo == ScrollBox->viewport() || alvo == ScrollBox)) {
        // Under what the widget itself paints (the scroll box's frame).
        QPainter pintor(static_cast<QWidget *>(alvo));
        pintor.fillRect(static_cast<QPaintEvent *>(evento)->rect(), kCorDeFundo);
        // False lets the widget go on with its own painting, over the colour just laid down.
        return false;
    }
    if ((alvo == ScrollBox->viewport() || alvo == ScrollBox) && evento->type() == QEvent::Wheel) {
        auto *roda = static_cast<QWheelEvent *>(evento);
        const int delta = roda->angleDelta().y();
        // A purely horizontal movement is left to the usual handling.
        if (delta == 0)
            return false;
        // A notch is 120 units. A delta of -240 gives 2 notches and moves the bar 120 pixels down;
        // a small delta such as 30, from a finer wheel, still counts as one notch.
        const int entalhes = std::max(1, std::abs(delta) / 120);
        QScrollBar *barra = ScrollBox->verticalScrollBar();
        barra->setValue(barra->value() + (delta < 0 ? 1 : -1) * entalhes * kPassoDaRoda);
        roda->accept();
        // Consuming the event keeps the scroll area from adding its own movement to this one.
        return true;
    }
    return QWidget::eventFilter(alvo, evento);
}

// ---- Unit switch -----------------------------------------------------------------------------------

TCampoNumerico *TFormularioDeExame::criarCampoDeComprimento(QWidget *pai, const QString &nome, double padraoCm, double minimo, double maximo,
                                                            const QString &textoFixo, bool sempreInteiro)
{
    auto *campo = new TCampoNumerico(pai, nome);
    if (sempreInteiro)
        campo->definirInteiro();
    if (textoFixo.isEmpty()) {
        // In the unit the labels show, its limits and its least measure worked out once.
        using MedidasDosAchados::Faixa;
        // The field's name is looked up in MedidasDosAchados, so renaming a field can change
        // whether zero is accepted and how its limits are read.
        const bool zeroEhAchado = MedidasDosAchados::tem(nome, Faixa::ComZero);
        campo->definirComprimento({.unidade = UnidadeAUsarNosFormularios,
                                   .minimo = minimo,
                                   .maximo = maximo,
                                   .soAcimaDeZero = !zeroEhAchado && !m_descricao.comprimentosComZero,
                                   .zeroEhAchado = zeroEhAchado,
                                   .limitesNaUnidade = MedidasDosAchados::tem(nome, Faixa::AteCemNaUnidade)});
    } else {
        // A fixed text's unit is the label after the field; its limits are its own numbers.
        campo->definirLimites(minimo, maximo);
    }
    // The default stays in centimetres and no text is written here; escreverValoresPadrao converts
    // and writes it later, when the unit is applied or the form is reset.
    m_camposDeComprimento.append({campo, padraoCm, textoFixo, sempreInteiro});
    if (!m_descricao.teclaSoltaNosCampos)
        campo->definirSelecaoDeZerado(false);
    registrarControle(campo);
    return campo;
}

TCampoNumerico *TFormularioDeExame::criarCampoSemUnidade(QWidget *pai, const QString &nome, const QString &textoPadrao, int casas, double maximo,
                                                         double minimo, double passo)
{
    auto *campo = new TCampoNumerico(pai, nome);
    campo->definirLimites(minimo, maximo);
    if (casas > 0) {
        // Without a step of its own the field moves by its last decimal: 2 decimals give 0.01. A
        // positive passo takes precedence, in whole-number fields too.
        campo->definirDecimal(casas, passo > 0.0 ? passo : std::pow(10.0, -casas));
    } else {
        campo->definirInteiro();
        if (passo > 0.0)
            campo->setSingleStep(passo);
    }
    campo->setText(textoPadrao);
    if (!m_descricao.teclaSoltaNosCampos)
        campo->definirSelecaoDeZerado(false);
    m_camposSemUnidade.append({campo, textoPadrao});
    registrarControle(campo);
    return campo;
}

// Enters a control in the list from which the initial state is recorded. Registering the same
// control twice has no effect, but two controls with one name throw, because a lookup by name
// could reach only one of them. Controls without a name are compared by pointer and cannot be
// found by name.
void TFormularioDeExame::registrarControle(QWidget *controle)
{
    const QString nome = controle->objectName();
    if (!nome.isEmpty()) {
        QWidget *existente = m_controles.value(nome);
        if (existente == controle)
            return;
        if (existente)
            throw EVelmora(QStringLiteral("Nome de controle repetido no formulário %1: %2").arg(objectName(), nome));
        m_controles.insert(nome, controle);
    } else if (m_registrados.contains(controle)) {
        return;
    }
    m_registrados.append(controle);
}

void TFormularioDeExame::registrarData(QDateEdit *data, int diasAntesDeHoje)
{
    // The number of days is stored instead of a date, so a reset made on another day counts from
    // that day.
    m_datas.append({data, diasAntesDeHoje});
    data->setDate(QDate::currentDate().addDays(-diasAntesDeHoje));
}

void TFormularioDeExame::registrarRotuloDeUnidade(QLabel *rotulo, const QString &cauda)
{
    m_rotulosDeUnidade.append({rotulo, cauda});
}

void TFormularioDeExame::escreverRotulosDeUnidade()
{
    for (const RotuloDeUnidade &r : std::as_const(m_rotulosDeUnidade))
        r.rotulo->setText(UnidadeAUsarNosFormularios + r.cauda);
    // The length fields are in the unit their labels show, their limits the same lengths.
    for (const CampoDeComprimento &c : std::as_const(m_camposDeComprimento))
        if (c.textoFixo.isEmpty())
            c.campo->definirUnidadeDeComprimento(UnidadeAUsarNosFormularios);
}

// Writes the default text into the registered fields. On a unit switch the fields in
// m_mantidosNaTroca keep their content; on a reset none is spared.
void TFormularioDeExame::escreverValoresPadrao(bool trocaDeUnidade)
{
    const auto escrever = [&](QWidget *campo) { return !trocaDeUnidade || !m_mantidosNaTroca.contains(campo); };
    for (const CampoDeComprimento &c : std::as_const(m_camposDeComprimento))
        if (escrever(c.campo))
            c.campo->setText(!c.textoFixo.isEmpty() ? c.textoFixo : FloatToStr(c.padraoCm * Indice_de_Reinicializacao_de_Valores_mm_ou_cm));
    // Last the fields without unit: a volume computed from diameters just set starts at its own
    // default, not at the volume of the default diameters.
    for (const CampoSemUnidade &c : std::as_const(m_camposSemUnidade))
        if (escrever(c.campo))
            c.campo->setText(c.texto);
}

// Must give the same text that escreverValoresPadrao writes, so a change to either formula belongs
// in both. A null field, or one made without the factories of this form, throws.
QString TFormularioDeExame::textoPadraoDoCampo(const TCampoNumerico *campo) const
{
    for (const CampoDeComprimento &c : std::as_const(m_camposDeComprimento))
        if (c.campo == campo)
            return !c.textoFixo.isEmpty() ? c.textoFixo : FloatToStr(c.padraoCm * Indice_de_Reinicializacao_de_Valores_mm_ou_cm);
    for (const CampoSemUnidade &c : std::as_const(m_camposSemUnidade))
        if (c.campo == campo)
            return c.texto;
    throw EVelmora(QStringLiteral("Campo sem valor padrão no formulário %1: %2").arg(objectName(), campo ? campo->objectName() : QString()));
}

void TFormularioDeExame::Ajusta_Unidade_a_Usar_Nos_Formularios()
{
    // Recorded so that FormPaint can tell whether a later application brings another unit.
    m_unidadeAplicada = UnidadeAUsarNosFormularios;
    const bool cm = m_unidadeAplicada == QLatin1String("cm");
    const bool mm = m_unidadeAplicada == QLatin1String("mm");
    for (const CampoDeComprimento &c : std::as_const(m_camposDeComprimento)) {
        // The first rule that fits wins: fields that are always whole, then one decimal for "cm"
        // (and for "mm" where the form wants decimals in both), then whole numbers for "mm". Any
        // other unit leaves the format untouched.
        if (c.sempreInteiro)
            c.campo->definirInteiro();
        else if (cm || (mm && m_descricao.decimaisNasDuasUnidades))
            c.campo->definirDecimal(1, 0.1);
        else if (mm)
            c.campo->definirInteiro();
    }
    // The form's and its parts' exceptions come after the general rule, to override it, and before
    // the values, which are thus written in the final format.
    ajustarExcecoesDeUnidade(m_unidadeAplicada);
    for (TParteDoFormulario *p : std::as_const(m_partes))
        p->ajustarExcecoesDeUnidade(m_unidadeAplicada);
    escreverRotulosDeUnidade();
    // Lengths are not converted: apart from the fields kept on a switch, a typed number gives way
    // to the default in the new unit.
    escreverValoresPadrao(true);
    Define_Fonte_Vernelha_nos_Controles_TJvSpinEdit();
}

// ---- Reset -------------------------------------------------------------------------------------------

void TFormularioDeExame::btnReiniciarClick()
{
    // Restores the form in an order that matters: recorded state, interlocks over it, the work of
    // the form and of its parts, and then the default numbers, which replace anything those steps
    // wrote into the fields. Painting them red comes after the writing.
    ResetaPaineisExpansiveis();
    m_reiniciando = true;
    try {
        restaurarEstadoInicial();
        m_interlocks->executarTodas();
    } catch (...) {
        // Cleared on this path too, or the form would remain marked as being reset after an error.
        m_reiniciando = false;
        throw;
    }
    m_reiniciando = false;
    reiniciarFormulario();
    for (TParteDoFormulario *p : std::as_const(m_partes))
        p->reiniciar();
    escreverRotulosDeUnidade();
    escreverValoresPadrao(false);
    reiniciarComparacao();
    Define_Fonte_Vernelha_nos_Controles_TJvSpinEdit();
    ScrollBox->verticalScrollBar()->setValue(0);
    ScrollBox->setFocus();
    aposReiniciar();
}

// Restores the recorded controls except those in exceto, without the folding of panels, the red
// colour or the form's own reset work. It shortens m_estadoInicial for the duration of the restore
// and puts the full list back afterwards, on an exception as well; otherwise later resets would
// forget the excepted controls.
void TFormularioDeExame::restaurarControles(const QList<QWidget *> &exceto)
{
    const QList<EstadoDeControle> todos = m_estadoInicial;
    m_estadoInicial.removeIf([&exceto](const EstadoDeControle &e) { return exceto.contains(e.controle); });
    m_reiniciando = true;
    try {
        restaurarEstadoInicial();
        m_interlocks->executarTodas();
    } catch (...) {
        m_estadoInicial = todos;
        m_reiniciando = false;
        throw;
    }
    m_estadoInicial = todos;
    m_reiniciando = false;
    // exceto acts only on recorded controls. Numeric fields and dates are not recorded, so they
    // take their defaults even when listed there.
    escreverValoresPadrao(false);
    restaurarValoresDaComparacao();
}

// ---- Initial state -----------------------------------------------------------------------------------

void TFormularioDeExame::registrarEstadoInicial()
{
    m_estadoInicial.clear();
    m_estadoInicial.reserve(m_registrados.size());
    for (QWidget *w : std::as_const(m_registrados)) {
        // Numeric fields and dates have their defaults in lists of their own, and the controls in
        // m_mantidos are meant to survive a reset.
        if (m_mantidos.contains(w) || qobject_cast<TCampoNumerico *>(w) || qobject_cast<QDateEdit *>(w))
            continue;
        // Records the control's own switch, not isEnabled, which would also be false inside a
        // section that merely happens to be disabled now.
        EstadoDeControle e{w, habilitado(w), false, QString(), QStringList(), -1};
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            e.marcado = b->isChecked();
            e.texto = b->text();
        } else if (auto *l = qobject_cast<QComboBox *>(w)) {
            e.itens = itensDaLista(l);
            e.indice = l->currentIndex();
            e.texto = l->currentText();
        } else if (auto *t = qobject_cast<QLineEdit *>(w)) {
            e.texto = t->text();
        }
        m_estadoInicial.append(std::move(e));
    }
}

void TFormularioDeExame::restaurarEstadoInicial()
{
    // Silently: the rules run once afterwards, over the whole restored state.
    std::vector<std::unique_ptr<QSignalBlocker>> bloqueios;
    // The blockers live until the function returns, so no handler runs over a half-restored form.
    // Callers must run the interlocks afterwards.
    bloqueios.reserve(m_estadoInicial.size());
    for (const EstadoDeControle &e : std::as_const(m_estadoInicial))
        bloqueios.push_back(std::make_unique<QSignalBlocker>(e.controle));
    // Cleared radio buttons first, so that a group may end with none selected.
    for (const EstadoDeControle &e : std::as_const(m_estadoInicial))
        if (auto *r = qobject_cast<QRadioButton *>(e.controle); r && !e.marcado)
            desmarcarRadio(r);
    for (const EstadoDeControle &e : std::as_const(m_estadoInicial)) {
        e.controle->setEnabled(e.habilitado);
        if (auto *b = qobject_cast<QAbstractButton *>(e.controle)) {
            // Unchecked radio buttons are skipped, as the pass above dealt with them. Check boxes
            // are set both ways.
            if (e.marcado || !qobject_cast<QRadioButton *>(b))
                b->setChecked(e.marcado);
            if (b->text() != e.texto)
                b->setText(e.texto);
        } else if (auto *l = qobject_cast<QComboBox *>(e.controle)) {
            // The items must be right before the index is set, because the index refers to the
            // recorded list. An unchanged list is not rebuilt.
            if (itensDaLista(l) != e.itens) {
                l->clear();
                l->addItems(e.itens);
            }
            l->setCurrentIndex(e.indice);
            // Goes after the index: choosing an item overwrites the edit text, and a recorded text
            // that is not among the items would be lost.
            if (l->isEditable())
                l->setEditText(e.texto);
        } else if (auto *t = qobject_cast<QLineEdit *>(e.controle)) {
            t->setText(e.texto);
        }
    }
    for (const auto &[data, dias] : std::as_const(m_datas))
        if (!m_mantidos.contains(data)) {
            const QSignalBlocker b(data);
            data->setDate(QDate::currentDate().addDays(-dias));
        }
}

// ---- Sections and report blocks -------------------------------------------------------------------

void TFormularioDeExame::registrarSecao(TCategoryPanelGroup *grupo)
{
    // A second group with the same name would take the place of the first, and report blocks
    // naming it would then check the wrong section.
    if (m_secoes.contains(grupo->objectName()))
        throw EVelmora(QStringLiteral("Seção repetida no formulário %1: %2").arg(objectName(), grupo->objectName()));
    m_secoes.insert(grupo->objectName(), grupo);
}

void TFormularioDeExame::escreverAchados(TGeradorDeLaudo &gerador) const
{
    for (const BlocoDoLaudo &b : std::as_const(m_blocos))
        if (b.achados && grupo(b.grupo)->isEnabled())
            b.achados(gerador);
}

void TFormularioDeExame::escreverConclusoes(TGeradorDeLaudo &gerador) const
{
    const auto posicao = [this](const BlocoDoLaudo *b) {
        const qsizetype i = m_ordemDasConclusoes.indexOf(b->grupo);
        // Sections not in the list share one position after the listed ones. With the order B, A
        // and blocks registered as A, C, B, D, the conclusions come out as B, A, C, D.
        return i < 0 ? m_ordemDasConclusoes.size() : i;
    };
    QList<const BlocoDoLaudo *> blocos;
    for (const BlocoDoLaudo &b : std::as_const(m_blocos))
        blocos.append(&b);
    // The sort has to be stable, so that blocks in the same position keep their order of
    // registration.
    std::stable_sort(blocos.begin(), blocos.end(), [&](const BlocoDoLaudo *a, const BlocoDoLaudo *b) { return posicao(a) < posicao(b); });
    for (const BlocoDoLaudo *b : std::as_const(blocos))
        if (b->conclusoes && grupo(b->grupo)->isEnabled())
            b->conclusoes(gerador);
}

// ---- Colours -----------------------------------------------------------------------------------------

namespace {

void pintarLista(QComboBox *lista, bool vermelha)
{
    QPalette p = lista->palette();
    const QColor cor = vermelha ? QColor(0xFF, 0, 0) : QColor(0, 0, 0);
    // The disabled colours are left alone, so a disabled list still looks disabled whether red or
    // black.
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Text, cor);
        p.setColor(g, QPalette::ButtonText, cor);
    }
    lista->setPalette(p);
    // Keeps the state readable as a property, so other code does not need to examine colours.
    lista->setProperty("intocada", vermelha);
}

// Leaving a red list with another text than its untouched one paints it black.
class SaidaDaListaVermelha : public QObject
{
public:
    // clang-format off
    SaidaDaListaVermelha(QComboBox *lista, const QString &textoIntocado) : QObject(lista), m_lista(lista), m_intocado(textoIntocado) {}
    // clang-format on

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        // The text is compared on leaving, not at each change: a list returned to its untouched
        // text before the focus moves stays red.
        if (evento->type() == QEvent::FocusOut && m_lista->currentText() != m_intocado)
            pintarLista(m_lista, false);
        return false;
    }

private:
    QComboBox *m_lista;
    QString m_intocado;
};

} // namespace

void TFormularioDeExame::registrarListaVermelha(QComboBox *lista, const QString &textoIntocado)
{
    m_listasVermelhas.append({lista, textoIntocado});
    // The filter is a child of the list and is destroyed with it.
    lista->installEventFilter(new SaidaDaListaVermelha(lista, textoIntocado));
    // The list starts black and turns red when Define_Fonte_Vernelha_nos_Controles_TJvSpinEdit or
    // pintarListaVermelha is called.
    pintarLista(lista, false);
}

void TFormularioDeExame::pintarListaVermelha(QComboBox *lista, bool vermelha)
{
    pintarLista(lista, vermelha);
}

void TFormularioDeExame::Define_Fonte_Vernelha_nos_Controles_TJvSpinEdit()
{
    // Searches the whole form, so numeric fields that were never registered turn red as well.
    for (TCampoNumerico *c : findChildren<TCampoNumerico *>())
        c->pintarDeVermelho();
    for (const auto &[lista, intocado] : std::as_const(m_listasVermelhas))
        pintarLista(lista, true);
}

void TFormularioDeExame::Gerencia_Cor_dos_Controles_Numericos(QObject *Sender)
{
    // A sender of another type is ignored, so the slot can be connected to mixed controls.
    if (auto *c = qobject_cast<TCampoNumerico *>(Sender))
        c->pintarDePreto();
}

void TFormularioDeExame::registrarCaixaNormal(QAbstractButton *caixa)
{
    Instala_Protecao_de_CheckBox_Normal(caixa);
}

namespace {

// The mouse-down handler of registrarPressao: a press it refuses never reaches the control, nor
// does the release of that press.
class FiltroDePressao : public QObject
{
public:
    FiltroDePressao(QObject *dono, std::function<bool()> tratador)
        : QObject(dono)
        , m_tratador(std::move(tratador))
    {
    }

protected:
    bool eventFilter(QObject *alvo, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            // Starts as not refused, so a handler that gives no answer lets the press through.
            bool recusada = false;
            Executa_Protegido([&] { recusada = m_tratador(); });
            // Overwritten at each left press, so an accepted press also ends any swallowing left
            // from an earlier one.
            m_engolirSoltura = recusada;
            return recusada;
        }
        if (m_engolirSoltura && (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonDblClick)) {
            m_engolirSoltura = e->type() == QEvent::MouseButtonDblClick;
            return true;
        }
        return QObject::eventFilter(alvo, e);
    }

private:
    std::function<bool()> m_tratador;
    bool m_engolirSoltura = false;
};

// The key-down handler of registrarTecla: a key it refuses never reaches the control.
class FiltroDeTeclas : public QObject
{
public:
    FiltroDeTeclas(QObject *dono, std::function<bool()> tratador)
        : QObject(dono)
        , m_tratador(std::move(tratador))
    {
    }

protected:
    bool eventFilter(QObject *alvo, QEvent *e) override
    {
        // Only presses are filtered; the release of a refused key still reaches the control.
        if (e->type() == QEvent::KeyPress) {
            bool recusada = false;
            Executa_Protegido([&] { recusada = m_tratador(); });
            return recusada;
        }
        return QObject::eventFilter(alvo, e);
    }

private:
    std::function<bool()> m_tratador;
};

} // namespace

void TFormularioDeExame::registrarPressao(QWidget *controle, std::function<bool()> tratador)
{
    // The filter belongs to the control. With several on one control Qt asks the last installed
    // first, and a refusal keeps the earlier ones from seeing the event.
    controle->installEventFilter(new FiltroDePressao(controle, std::move(tratador)));
}

void TFormularioDeExame::registrarTecla(QWidget *controle, std::function<bool()> tratador)
{
    controle->installEventFilter(new FiltroDeTeclas(controle, std::move(tratador)));
}

// ---- Panels ------------------------------------------------------------------------------------------

void TFormularioDeExame::conectarPainel(TCategoryPanel *painel)
{
    const auto mudou = [this](TCategoryPanel *p, bool expandido) {
        // While rotinaDePaineis holds the layout back, panel changes are neither counted nor laid
        // out one by one.
        if (m_reLayoutSuspenso)
            return;
        ++m_reLayouts;
        painelMudouDeAltura(p, expandido);
    };
    connect(painel, &TCategoryPanel::OnCollapse, this, [mudou](TCategoryPanel *p) { mudou(p, false); });
    connect(painel, &TCategoryPanel::OnExpand, this, [mudou](TCategoryPanel *p) { mudou(p, true); });
}

void TFormularioDeExame::registrarPainelExpansivel(TCategoryPanel *painel, std::optional<EstadoNoReset> estado)
{
    // A panel without a state of its own follows the rule of the form.
    const EstadoNoReset doFormulario = m_descricao.paineisRecolhidosNoReset ? EstadoNoReset::Recolhido : EstadoNoReset::Expandido;
    m_paineis.append({painel, estado.value_or(doFormulario)});
    conectarPainel(painel);
}

TCategoryPanel *TFormularioDeExame::painelDeLinhas(TCategoryPanelGroup &grupo, const QString &nome, const QString &titulo,
                                                   const TabelaDeControles &linhas)
{
    // Created at folded height because its rows do not exist yet; construirNoPainel sets the
    // expanded height once they can be measured.
    TCategoryPanel *painel = grupo.adicionarPainel(nome, titulo, TCategoryPanel::kAlturaRecolhida);
    construirNoPainel(painel, linhas);
    registrarPainelExpansivel(painel);
    return painel;
}

TCategoryPanel *TFormularioDeExame::painelDeLinhas(TCategoryPanelGroup &grupo, const QString &nome, const QString &titulo, EstadoNoReset estado,
                                                   const TabelaDeControles &linhas)
{
    TCategoryPanel *painel = grupo.adicionarPainel(nome, titulo, TCategoryPanel::kAlturaRecolhida);
    construirNoPainel(painel, linhas);
    registrarPainelExpansivel(painel, estado);
    return painel;
}

void TFormularioDeExame::construirNoPainel(TCategoryPanel *painel, const TabelaDeControles &linhas)
{
    TConstrutorDeSecao construtor(*this, painel->corpo());
    construtor.construir(linhas);
    // The rows must be built first, since this height is the title plus the content they turned
    // out to need.
    painel->definirAlturaExpandida(TCategoryPanel::kAlturaRecolhida + construtor.alturaDoConteudo());
}

// Runs a routine that opens or closes many panels and lays the form out once at its end. Opening
// 30 panels this way ends in a single reLayoutDosPaineis instead of a layout for each one. A call
// made inside another runs directly and leaves the layout to the outer one.
void TFormularioDeExame::rotinaDePaineis(const std::function<void()> &rotina)
{
    if (!m_descricao.suspenderReLayoutNosPaineis || m_reLayoutSuspenso) {
        rotina();
        return;
    }
    m_reLayoutSuspenso = true;
    try {
        rotina();
    } catch (...) {
        // On an error the suspension ends, but no layout is made.
        m_reLayoutSuspenso = false;
        throw;
    }
    m_reLayoutSuspenso = false;
    ++m_reLayouts;
    reLayoutDosPaineis();
}

// Only panels already registered with registrarPainelExpansivel are found; for any other the
// condition is dropped without notice.
void TFormularioDeExame::definirCondicaoDeAbertura(TCategoryPanel *painel, std::function<bool()> podeAbrir)
{
    for (PainelExpansivel &p : m_paineis)
        if (p.painel == painel)
            p.podeAbrir = podeAbrir;
}

void TFormularioDeExame::registrarPainelFixo(TCategoryPanel *painel)
{
    // A fixed panel reopens as soon as it is folded, so its title does not hide its content.
    connect(painel, &TCategoryPanel::OnCollapse, this, [](TCategoryPanel *p) { p->Expand(); });
}

void TFormularioDeExame::painelMudouDeAltura(TCategoryPanel *, bool)
{
    ajustarPainelDeFundo();
}

void TFormularioDeExame::AbrePaineisExpansiveis()
{
    rotinaDePaineis([this] {
        // A panel whose condition says no is left as it is, not folded. The condition is asked at
        // the time of each opening.
        for (const PainelExpansivel &p : std::as_const(m_paineis))
            if (!p.podeAbrir || p.podeAbrir())
                p.painel->Expand();
    });
}

void TFormularioDeExame::FechaPaineisExpansiveis()
{
    rotinaDePaineis([this] {
        for (const PainelExpansivel &p : std::as_const(m_paineis))
            p.painel->Collapse();
    });
}

void TFormularioDeExame::ResetaPaineisExpansiveis()
{
    rotinaDePaineis([this] {
        // Follows the state registered for the reset alone; podeAbrir is not consulted here.
        for (const PainelExpansivel &p : std::as_const(m_paineis))
            p.painel->setCollapsed(p.estado == EstadoNoReset::Recolhido);
    });
}

void TFormularioDeExame::btnFecharTodosPaineisClick()
{
    FechaPaineisExpansiveis();
    if (m_descricao.fecharTodosRolaParaOTopo)
        ScrollBox->verticalScrollBar()->setValue(0);
    ScrollBox->setFocus();
}

void TFormularioDeExame::btnExpandirTodosPaineisClick()
{
    AbrePaineisExpansiveis();
    ScrollBox->setFocus();
}

void TFormularioDeExame::ajustarPainelDeFundo()
{
    if (m_painelDeFundo->layout()) {
        m_painelDeFundo->adjustSize();
        return;
    }
    // Without a layout, the panel is made just large enough for its visible direct children,
    // starting from an empty rectangle.
    QRect limites;
    for (QWidget *w : m_painelDeFundo->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->isHidden())
            limites |= w->geometry();
    // QRect::right() is the last pixel inside, hence the + 1: a child at x = 10 and 300 wide has
    // right() 309 and needs a width of 310. With no visible child the minimum of 200 by 10
    // applies.
    m_painelDeFundo->resize(std::max(limites.right() + 1, 200), std::max(limites.bottom() + 1, 10));
}

int TFormularioDeExame::pixelsDePolegadas(double polegadas) const
{
    // Falls back to 96 dots per inch when the screen reports none. At 96, 0.25 inch is 24 pixels,
    // and 0.13 inch is 12.48, rounded to 12.
    const double ppp = logicalDpiY() > 0 ? logicalDpiY() : 96.0;
    return int(std::nearbyint(ppp * polegadas));
}

// ---- Report ------------------------------------------------------------------------------------------

void TFormularioDeExame::lblConfiguracoesClick()
{
    Dialogos::Informacao(QStringLiteral("As configurações deste exame ainda não estão disponíveis."), QStringLiteral("Configurações"));
}

bool TFormularioDeExame::gerarTextoDoLaudo(TGeradorDeLaudo &)
{
    Dialogos::Informacao(QStringLiteral("O laudo deste exame ainda não está disponível."), QStringLiteral("Gerar Laudo"));
    // False makes btnGerarLaudoClick stop before anything is copied or reset.
    return false;
}

void TFormularioDeExame::btnGerarLaudoClick()
{
    // A form shown but not painted yet (the report asked for at once, by a RIS or a script) has
    // not applied its settings: its fields would still hold their built-in values.
    FormPaint();
    // Placed before the first possible return, so aoTerminarGerarLaudo runs on each way out from
    // here: success, a refused report or an exception.
    const auto fim = qScopeGuard([this] { aoTerminarGerarLaudo(); });
    TSaidaDoLaudo &saida = TSaidaDoLaudo::atual();
    TGeradorDeLaudo gerador(saida.relatorio(), m_separadorDeParagrafos);
    // The button takes no focus, so a field still being typed in has not finished its edit: it
    // does so now, and the report copies the number as the field then shows it.
    for (TCampoNumerico *campo : findChildren<TCampoNumerico *>())
        campo->concluirEdicao();
    // The specific exceptions are caught before std::exception: an interruption ends without a
    // further message, and the end of the process is passed on instead of being shown as a report
    // error.
    try {
        if (!gerarTextoDoLaudo(gerador))
            return;
    } catch (const EInterrupcaoDoLaudo &) {
        return;
    } catch (const EProcessoEncerrado &) {
        throw;
    } catch (const std::exception &e) {
        // A fault of the report code: the physician learns that no report was made, and the form
        // and the editor stay as they were.
        const QString motivo = QString::fromUtf8(e.what());
        Alimenta_Log(QStringLiteral("Erro: ") + motivo + QStringLiteral(" (") + objectName() + QLatin1Char(')'));
        Dialogos::Erro(QStringLiteral("Não foi possível gerar o laudo: ") + motivo);
        return;
    }
    // Reached only when the report text was completed. Delivery precedes the resets below, which
    // clear the form it was written from.
    saida.Copia_rtf_string_para_o_Clipboard(m_descricao.codigoDoExame);
    aposEntregarLaudo(gerador);
    saida.Roda_Barra_de_Progressao();
    ScrollBox->setFocus();
    // "auto" resets at once and "semiauto" only if the user agrees; with any other value the form
    // keeps its content.
    if (ConfigReiniciarFormulario == QLatin1String("auto"))
        btnReiniciarClick();
    if (ConfigReiniciarFormulario == QLatin1String("semiauto") && Usuario_quer_Reinicializar_Formulario())
        btnReiniciarClick();
    saida.Exibe_ou_Nao_Previsualizacao_do_Laudo();
}
