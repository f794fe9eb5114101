/*
 * Builds and runs the settings dialog of an exam type. Controls are made from a table of groups or
 * found by name, and each key's controls are bound in m_vinculos to the global QString that holds
 * the setting as text. Showing the window fills the controls from those globals; saving reads them
 * back, writes the section and the closing texts as one operation and restores the globals if that
 * fails. Edits raise Configuracoes_foram_alteradas, which decides whether closing asks to save.
 * Bindings have to exist before the first show, the only one that loads values.
 */
#include "JanelaDeConfiguracoes.h"

#include "Comum/CaixaDeRolagemVertical.h"
#include "Comum/Configuracoes.h"
#include "Excecoes.h"
#include "CampoNumerico.h"
#include "ControlesDoExame.h"
#include "FormatoLocal.h"
#include "GravacaoUnica.h"
#include "JanelaPrincipalDosExames.h"
#include "NumeroDigitado.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "RecursosDoDocumento.h"
#include "SecaoDeConfiguracoes.h"
#include "TextoPosLaudo.h"
#include "IniFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QDragMoveEvent>
#include <QFileInfo>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

// ---- Paragraph-order list --------------------------------------------------------------------------

TListaDeParagrafos::TListaDeParagrafos(const QString &nome, QWidget *parent)
    : QListWidget(parent)
{
    setObjectName(nome);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // With a move as the result of a drag, the view deletes the dragged row at its source by
    // itself; dropEvent changes the action to prevent that.
    setDefaultDropAction(Qt::MoveAction);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

QStringList TListaDeParagrafos::itens() const
{
    QStringList r;
    for (int i = 0; i < count(); ++i)
        r.append(item(i)->text());
    return r;
}

void TListaDeParagrafos::definirItens(const QStringList &nomes)
{
    clear();
    addItems(nomes);
}

// The point is kept in viewport coordinates, the ones indexAt expects when the drop looks up which
// row was dragged.
void TListaDeParagrafos::lbOrdemDosParagrafosMouseDown(const QPoint &ponto)
{
    m_posicaoInicialDoArraste = ponto;
}

// Moves the row under the last mouse press to the row under the drop and tells whether anything
// moved. The dragged row takes the target's index: in A B C D, dropping A on C gives B C A D, and
// dropping D on B gives A D B C.
bool TListaDeParagrafos::lbOrdemDosParagrafosDragDrop(const QPoint &ponto)
{
    const QModelIndex origem = indexAt(m_posicaoInicialDoArraste);
    if (!origem.isValid())
        return false;
    const QModelIndex destino = indexAt(ponto);
    if (!destino.isValid() && !m_foraDosItensVaiParaOFim)
        return false;
    const int de = origem.row();
    // A drop outside the items, where that is allowed, goes to the end. The count is taken before
    // the row leaves: of four rows three remain, and inserting at 3 appends.
    const int para = destino.isValid() ? destino.row() : count() - 1;
    if (de == para)
        return false;
    // takeItem hands the item's ownership to this method until insertItem gives it back to the
    // list, so nothing that may return or throw belongs between them.
    QListWidgetItem *item = takeItem(de);
    insertItem(para, item);
    setCurrentRow(para);
    return true;
}

void TListaDeParagrafos::mousePressEvent(QMouseEvent *evento)
{
    lbOrdemDosParagrafosMouseDown(evento->position().toPoint());
    QListWidget::mousePressEvent(evento);
    // The signal comes with the press, not with a completed move, so a plain click on an item
    // already counts as a change for criarListaDeOrdem. A press on the empty area does not.
    if (itemAt(evento->position().toPoint()))
        emit itemClicado();
}

void TListaDeParagrafos::dragEnterEvent(QDragEnterEvent *evento)
{
    if (lbOrdemDosParagrafosDragOver(evento->source()))
        evento->acceptProposedAction();
    else
        evento->ignore();
}

// Qt asks again on every movement, so the test of dragEnterEvent is repeated. The base version is
// not called, and the view's own drop indicator and automatic scrolling take no part.
void TListaDeParagrafos::dragMoveEvent(QDragMoveEvent *evento)
{
    if (lbOrdemDosParagrafosDragOver(evento->source()))
        evento->acceptProposedAction();
    else
        evento->ignore();
}

void TListaDeParagrafos::dropEvent(QDropEvent *evento)
{
    if (!lbOrdemDosParagrafosDragOver(evento->source())) {
        evento->ignore();
        return;
    }
    lbOrdemDosParagrafosDragDrop(evento->position().toPoint());
    // The move is done here; the view must not remove the dragged row again.
    evento->setDropAction(Qt::IgnoreAction);
    // accept() keeps the action set above, whereas acceptProposedAction() would put the proposed
    // one back.
    evento->accept();
}

// ---- Settings window frame ---------------------------------------------------------------------------

namespace {

// The red frame of a control whose value would be refused, drawn over it (over an editable list's
// own edit too) until the control's value is edited; then the control's own tooltip comes back.
class MolduraDeRecusa : public QWidget
{
public:
    // marcarValorRecusado finds a control's earlier frame by this name.
    static constexpr const char *kNome = "molduraDeRecusa";

    // The frame is a child of the control and dies with it. The tooltip is copied before the
    // reason replaces it, so an earlier frame must be undone first; otherwise its reason would be
    // kept as the control's own tooltip.
    MolduraDeRecusa(QWidget *controle, const QString &motivo)
        : QWidget(controle)
        , m_dicaPropria(controle->toolTip())
    {
        setObjectName(QLatin1String(kNome));
        // The frame covers the whole control, so mouse events have to pass through it for the
        // value to remain editable.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(controle->rect());
        // A child does not follow its parent's size, so the control's resize events are watched to
        // keep the frame fitted.
        controle->installEventFilter(this);
        controle->setToolTip(motivo);
        raise();
        show();
        const auto desmarcar = [this] { desfazer(); };
        if (auto *lista = qobject_cast<QComboBox *>(controle)) {
            // Two signals are needed because a list may change by selection or by typing; one edit
            // can emit both, which desfazer tolerates.
            connect(lista, &QComboBox::currentTextChanged, this, desmarcar);
            connect(lista, &QComboBox::editTextChanged, this, desmarcar);
        } else if (auto *edicao = qobject_cast<QLineEdit *>(controle)) {
            connect(edicao, &QLineEdit::textChanged, this, desmarcar);
        } else if (auto *trilha = qobject_cast<QAbstractSlider *>(controle)) {
            connect(trilha, &QAbstractSlider::valueChanged, this, desmarcar);
        }
    }

    // The control's own tooltip back, and the frame gone.
    void desfazer()
    {
        // deleteLater leaves the object alive until the event loop runs again. Without this flag,
        // a signal arriving meanwhile would put the old tooltip over that of a newer frame.
        if (m_desfeita)
            return;
        m_desfeita = true;
        parentWidget()->setToolTip(m_dicaPropria);
        hide();
        deleteLater();
    }

protected:
    bool eventFilter(QObject *alvo, QEvent *e) override
    {
        if (alvo == parent() && e->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QPen(QColor(0xE0, 0, 0), 2));
        // A pen two units wide paints one on each side of its path, so the path is inset by one.
        // On a 100 by 24 control it runs from 1 to 99 across, and the stroke covers 0 to 2 and 98
        // to 100.
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

private:
    QString m_dicaPropria;
    bool m_desfeita = false;
};

// The wheel scrolls the window's scroll box. On a control that would take the wheel itself (a
// track bar), it does so only while that control lacks the focus: scrolling past a limit never
// moves it.
class RodaDaCaixaDeRolagem : public QObject
{
public:
    // clang-format off
    RodaDaCaixaDeRolagem(QScrollArea *caixa, bool soSemFoco = false) : QObject(caixa), m_caixa(caixa), m_soSemFoco(soSemFoco) {}
    // clang-format on

protected:
    bool eventFilter(QObject *alvo, QEvent *e) override
    {
        if (e->type() != QEvent::Wheel)
            return false;
        // Without soSemFoco the wheel scrolls the box whatever has the focus; with it, a focused
        // control keeps the wheel for itself.
        if (auto *w = qobject_cast<QWidget *>(alvo); m_soSemFoco && w && w->hasFocus())
            return false;
        const int delta = static_cast<QWheelEvent *>(e)->angleDelta().y();
        // A purely horizontal turn has no vertical delta and is left to the control.
        if (delta == 0)
            return false;
        QScrollBar *b = m_caixa->verticalScrollBar();
        // Each full 120 of delta scrolls 60, and less than that counts as one step: -360 moves 180
        // down, while 30 divides to 0, is raised to 1 and moves 60 up. The scroll bar clamps the
        // result to its range.
        b->setValue(b->value() + (delta < 0 ? 60 : -60) * std::max(1, std::abs(delta) / 120));
        e->accept();
        // Returning true keeps the event from the watched control, so the same turn cannot also
        // change its value.
        return true;
    }

private:
    QScrollArea *m_caixa;
    bool m_soSemFoco;
};

} // namespace

TJanelaDeConfiguracoesDeExame::TJanelaDeConfiguracoesDeExame(const Descricao &descricao, QWidget *parent)
    : QDialog(parent)
    , m_descricao(descricao)
{
    setObjectName(descricao.classe);
    setWindowTitle(descricao.titulo);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint);
    construir();
}

// Builds the part shared by the exam windows: heading, scroll box and button bar. Inside the
// scroll box, the panel m_conteudo starts with an empty layout that construirPelaTabela fills
// later; the closing-text editors come after it.
void TJanelaDeConfiguracoesDeExame::construir()
{
    resize(860, 640);
    auto *coluna = new QVBoxLayout(this);
    auto *cabecalho = new QLabel(m_descricao.cabecalho, this);
    cabecalho->setObjectName(QStringLiteral("Label1"));
    QFont f = cabecalho->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    cabecalho->setFont(f);
    coluna->addWidget(cabecalho);

    ScrollBox1 = new TCaixaDeRolagemVertical(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    // The filter is parented to the scroll box and freed with it; this window keeps no pointer to
    // it.
    ScrollBox1->viewport()->installEventFilter(new RodaDaCaixaDeRolagem(ScrollBox1));
    auto *interno = new QWidget;
    auto *colunaInterna = new QVBoxLayout(interno);
    m_conteudo = new QWidget(interno);
    m_conteudo->setObjectName(QStringLiteral("pnlConfiguracoesDoExame"));
    auto *colunaDoExame = new QVBoxLayout(m_conteudo);
    colunaDoExame->setContentsMargins(0, 0, 0, 0);
    colunaInterna->addWidget(m_conteudo);

    // The additional closing texts stand above the standard one. Any change in an editor marks the
    // window, as a change of a setting does.
    for (const TEditorDoTextoPosLaudo::Descricao &d : std::as_const(m_descricao.outrosTextosPosLaudo)) {
        auto *outro = new TEditorDoTextoPosLaudo(d, interno);
        connect(outro, &TEditorDoTextoPosLaudo::alterado, this, [this] { marcarAlterado(); });
        OutrosEditoresPosLaudo.append(outro);
        colunaInterna->addWidget(outro);
    }
    EditorPosLaudo = new TEditorDoTextoPosLaudo(
        {m_descricao.codigoDoExame, QStringLiteral("Texto opcional pós-laudo"), QString(),
         QStringLiteral("Use esta janela para criar um texto (opcional) que será exibido ao final de todos os laudos deste tipo de exame.")},
        interno);
    connect(EditorPosLaudo, &TEditorDoTextoPosLaudo::alterado, this, [this] { marcarAlterado(); });
    // These members are shortcuts to the editor's own widgets; the editor remains their owner.
    RichEdit1 = EditorPosLaudo->RichEdit;
    ToolBar1 = EditorPosLaudo->ToolBar;
    tbtFonte = EditorPosLaudo->tbtFonte;
    tbtNegrito = EditorPosLaudo->tbtNegrito;
    tbtItalico = EditorPosLaudo->tbtItalico;
    tbtSublinhado = EditorPosLaudo->tbtSublinhado;
    tbtAlinharEsq = EditorPosLaudo->tbtAlinharEsq;
    tbtAlinharCentro = EditorPosLaudo->tbtAlinharCentro;
    tbtAlinharDir = EditorPosLaudo->tbtAlinharDir;
    tbtJustificar = EditorPosLaudo->tbtJustificar;
    ToolButton1 = EditorPosLaudo->ToolButton;
    colunaInterna->addWidget(EditorPosLaudo);
    ScrollBox1->setWidget(interno);
    coluna->addWidget(ScrollBox1, 1);

    auto *barra = new QHBoxLayout;
    btResetarConfiguracoes = new QPushButton(QStringLiteral("Resetar configurações"), this);
    btResetarConfiguracoes->setObjectName(m_descricao.botaoResetar);
    btResetarConfiguracoes->setToolTip(QStringLiteral("Limpa as configurações e remarca as opções padrão"));
    // In a QDialog, Enter pressed in an edit would click an auto-default button, so a number
    // confirmed with Enter could reset or save everything.
    btResetarConfiguracoes->setAutoDefault(false);
    btGravarConfiguracoes = new QPushButton(QStringLiteral("Gravar e fechar"), this);
    btGravarConfiguracoes->setObjectName(m_descricao.botaoGravar);
    btGravarConfiguracoes->setToolTip(QStringLiteral("Salva as configurações atuais"));
    btGravarConfiguracoes->setAutoDefault(false);
    barra->addWidget(btResetarConfiguracoes);
    barra->addStretch(1);
    barra->addWidget(btGravarConfiguracoes);
    coluna->addLayout(barra);

    connect(btResetarConfiguracoes, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { btResetarConfiguracoesClick(); }); });
    connect(btGravarConfiguracoes, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { btGravarConfiguracoesClick(); }); });
}

// The only place where an order list is tied to the altered mark: vincular connects nothing for
// the Ordem kind, so a list created another way has to make this connection itself.
TListaDeParagrafos *TJanelaDeConfiguracoesDeExame::criarListaDeOrdem(QWidget *pai, const QString &nome)
{
    auto *lista = new TListaDeParagrafos(nome, pai);
    connect(lista, &TListaDeParagrafos::itemClicado, this, [this] { marcarAlterado(); });
    return lista;
}

// ---- Windows built from the key rows -------------------------------------------------------------------

namespace {

// A whole-number key as the settings file holds it: digits only, at most nine.
const NumeroDigitado::Formato kInteiroDaChave{.casas = 0, .minimo = 0.0, .maximo = 999999999.0};

// The whole number a whole-number edit reads, as its key is written ("31" for "30,5").
std::optional<QString> inteiroLido(const QLineEdit *edicao)
{
    // ler rounds to the format's zero decimals, and a text it cannot read as a number within 0 to
    // 999999999 gives no value.
    const std::optional<double> n = NumeroDigitado::ler(edicao->text(), kInteiroDaChave).medida();
    if (!n)
        return std::nullopt;
    return QString::number(qint64(*n));
}

// A null pointer becomes an empty string, so optional captions in the key table may be left null.
QString deUtf8(const char *texto)
{
    return texto ? QString::fromUtf8(texto) : QString();
}

// Whether a control's caption is a label of its own (an edit's, a list's, a track bar's) rather
// than the control's text.
bool rotuloAParte(VinculoNaJanela::Tipo tipo)
{
    using T = VinculoNaJanela::Tipo;
    return tipo == T::Texto || tipo == T::Titulo || tipo == T::Trilha || tipo == T::Lista || tipo == T::ListaDeValores || tipo == T::Decimal;
}

} // namespace

// Makes one control of a key, under the object name that the bindings search for later. The index
// is not tested here: controlesDoGrupo has already held it to the key's number of controls and
// refused keys of kind Nenhum, for which this returns null.
QWidget *TJanelaDeConfiguracoesDeExame::criarControle(const ItemDeConfiguracao &item, size_t indice, QWidget *pai)
{
    using T = VinculoNaJanela::Tipo;
    const VinculoNaJanela &vn = item.vinculo;
    const QString nome = QString::fromUtf8(vn.controles[indice]);
    const QString texto = deUtf8(vn.rotulos[indice]);
    switch (vn.tipo) {
    case T::Texto:
    case T::Titulo:
        return edicao(pai, nome);
    case T::CaixaDeTitulo:
    case T::Caixa:
        if (vn.quebraLinhas) {
            auto *c = new TCaixaQueQuebra(texto, pai);
            c->setObjectName(nome);
            return c;
        }
        return caixa(pai, nome, texto);
    case T::Escolha:
        // The qualified name is required, because the member function radio() hides the free
        // function that makes the button.
        return ::radio(pai, nome, texto);
    case T::Codigos:
        return caixa(pai, nome, texto);
    case T::Decimal: {
        auto *campo = new TCampoNumerico(pai, nome);
        campo->definirDecimal(1, 0.1);
        campo->definirLimites(vn.minimo, vn.maximo);
        campo->definirSelecaoDeZerado(true);
        campo->setFixedWidth(70);
        return campo;
    }
    case T::Ordem:
        return criarListaDeOrdem(pai, nome);
    case T::Trilha: {
        auto *t = new QSlider(Qt::Horizontal, pai);
        t->setObjectName(nome);
        return t;
    }
    case T::Lista:
    case T::ListaDeValores: {
        // The items are one text cut at each bar, so "A|B|C" gives three. For ListaDeValores the
        // value saved is the one at the same position in valoresDosItens, so both texts need the
        // same number of parts in the same order.
        QComboBox *l = lista(pai, nome, deUtf8(vn.itens).split(QLatin1Char('|')), vn.tipo == T::Lista);
        // A long item shows whole in the open list; closed, the list keeps to its column.
        l->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        l->setMinimumContentsLength(vn.tipo == T::Lista ? 4 : 30);
        return l;
    }
    case T::Nenhum:
        break;
    }
    return nullptr;
}

// ---- The groups most windows share --------------------------------------------------------------

GrupoNaJanela GrupoNaJanela::formatacao(QString *saltarLinhas, Coluna coluna)
{
    // clang-format off
    return {.grupo = "Formatacao", .titulo = "Formatação", .coluna = coluna, .arranjo = Arranjo::Linhas,
            .linhas = {{umPorLinha(saltarLinhas)}}};
    // clang-format on
}

// The Titulos arrangement makes construirLinha put each label above its row and leave number edits
// at full width.
GrupoNaJanela GrupoNaJanela::conclusoes(Coluna coluna, std::vector<LinhaNaJanela> linhas)
{
    return {.grupo = "Conclusoes", .titulo = "Conclusão preferida para", .coluna = coluna, .arranjo = Arranjo::Titulos, .linhas = std::move(linhas)};
}

namespace {
// Gives each global a row holding all of its controls, for groups where no two keys share a line.
std::vector<LinhaNaJanela> cadaUmaNumaLinha(std::initializer_list<QString *> globais)
{
    std::vector<LinhaNaJanela> linhas;
    for (QString *g : globais)
        linhas.push_back({g});
    return linhas;
}
} // namespace

GrupoNaJanela GrupoNaJanela::ordem(Coluna coluna, std::initializer_list<QString *> listas)
{
    return {.grupo = "Ordem",
            .titulo = "Ordem dos parágrafos no laudo:",
            .coluna = coluna,
            .arranjo = Arranjo::Linhas,
            .linhas = cadaUmaNumaLinha(listas)};
}

// The group identifier is the same as in ordem(), so extras and m_grupos address either version
// alike; only the heading differs.
GrupoNaJanela GrupoNaJanela::ordemComArrasteNoTitulo(Coluna coluna, std::initializer_list<QString *> listas)
{
    // clang-format off
    return {.grupo = "Ordem", .titulo = "Ordem dos parágrafos no laudo (clique e arraste):", .coluna = coluna, .arranjo = Arranjo::Linhas,
            .linhas = cadaUmaNumaLinha(listas)};
    // clang-format on
}

// The heading is empty rather than null: construirPelaTabela makes a group box for any non-null
// heading and a plain widget for null, so this group keeps its box.
GrupoNaJanela GrupoNaJanela::titulos(Coluna coluna, std::vector<LinhaNaJanela> linhas, const char *nome)
{
    return {.grupo = "Titulos", .titulo = "", .coluna = coluna, .arranjo = Arranjo::Titulos, .nome = nome, .linhas = std::move(linhas)};
}

// ---- Building from the group table ------------------------------------------------------------------

// The window's own controls (ExtraNaJanela), each made when the builder reaches its place.
class TJanelaDeConfiguracoesDeExame::ExtrasDaJanela
{
public:
    // Holds a reference to the extras, so the vector must outlive this object. m_colocados runs
    // parallel to it and records which ones found their place.
    ExtrasDaJanela(const std::vector<ExtraNaJanela> &extras, const QString &janela)
        : m_extras(extras)
        , m_colocados(extras.size(), false)
        , m_janela(janela)
    {
    }
    // Those of a place: on the line being built (fileira), or each on a line of its own at the
    // group's start or end (no fileira).
    void fazer(ExtraNaJanela::Lugar lugar, const QString *global, const char *grupo, QWidget *caixaDoGrupo, QVBoxLayout *linhasDoGrupo,
               QHBoxLayout *fileira)
    {
        for (size_t e = 0; e < m_extras.size(); ++e) {
            const ExtraNaJanela &x = m_extras[e];
            // An extra is matched by key when a global is given and by group identifier otherwise.
            // Keys are compared by the address of their global, not by its text.
            const bool aqui = x.lugar == lugar && (global ? x.global == global : (x.grupo && QLatin1String(x.grupo) == QLatin1String(grupo)));
            if (!aqui)
                continue;
            // A missing factory and a factory that returns null are refused alike, so a control of
            // the window cannot drop out unnoticed.
            QWidget *w = x.criar ? x.criar(caixaDoGrupo) : nullptr;
            if (!w)
                throw EVelmora(QStringLiteral("A janela %1 não fez um controle seu no grupo %2").arg(m_janela, QLatin1String(grupo)));
            m_colocados[e] = true;
            if (fileira) {
                fileira->addWidget(w);
            } else {
                // Outside a row the control gets a line of its own, with a stretch that keeps it
                // at the left in its natural width.
                auto *linha = new QHBoxLayout;
                linha->addWidget(w);
                linha->addStretch(1);
                linhasDoGrupo->addLayout(linha);
            }
        }
    }
    // clang-format off
    bool todosColocados() const { return std::all_of(m_colocados.begin(), m_colocados.end(), [](bool b) { return b; }); }

private:
    const std::vector<ExtraNaJanela> &m_extras;
    // clang-format on
    std::vector<bool> m_colocados;
    QString m_janela;
};

// Turns a group's rows of keys into rows of item and control positions, refusing table mistakes
// before any widget of the group is made. For a key with three controls, kUmPorLinha gives three
// rows of one, another negative index gives one row of three, and index 1 gives its second control
// alone.
std::vector<std::vector<TJanelaDeConfiguracoesDeExame::ControleNaLinha>> TJanelaDeConfiguracoesDeExame::controlesDoGrupo(const GrupoNaJanela &g) const
{
    const std::vector<ItemDeConfiguracao> &itens = m_descricao.secao->itens();
    std::vector<std::vector<ControleNaLinha>> linhas;
    for (const LinhaNaJanela &linha : g.linhas) {
        std::vector<ControleNaLinha> controles;
        for (const ChaveNaLinha &c : linha) {
            // Keys are identified by the address of their global, so two settings that hold equal
            // texts are not confused.
            const auto item = std::find_if(itens.begin(), itens.end(), [&](const ItemDeConfiguracao &i) { return i.global == c.global; });
            if (item == itens.end() || item->vinculo.tipo == VinculoNaJanela::Tipo::Nenhum)
                throw EVelmora(
                    QStringLiteral("O grupo %1 da janela %2 tem uma chave que a janela não mostra").arg(QLatin1String(g.grupo), objectName()));
            // Positions are used instead of pointers because controlesDosItens is indexed by the
            // same item numbers.
            const size_t i = size_t(item - itens.begin());
            const size_t n = item->vinculo.quantosControles();
            if (c.indice >= int(n))
                throw EVelmora(
                    QStringLiteral("A chave %1 não tem o controle %2 na janela %3").arg(item->chaveTexto(), QString::number(c.indice), objectName()));
            // This marker has to be tested before the sign of the index, or it could be taken for
            // the plain "all controls in this row" case.
            if (c.indice == ChaveNaLinha::kUmPorLinha) {
                // A key that spreads over several rows has no single row where a neighbour could
                // stand, so it must be alone in its table row.
                if (linha.size() != 1)
                    throw EVelmora(
                        QStringLiteral("A chave %1 divide uma linha que deveria ter só ela na janela %2").arg(item->chaveTexto(), objectName()));
                for (size_t k = 0; k < n; ++k)
                    linhas.push_back({{i, k}});
            } else if (c.indice >= 0) {
                controles.push_back({i, size_t(c.indice)});
            } else {
                for (size_t k = 0; k < n; ++k)
                    controles.push_back({i, k});
            }
        }
        // Rows added by kUmPorLinha leave controles empty although they are already in the result,
        // so the error is raised only for a table row without keys.
        if (!controles.empty())
            linhas.push_back(std::move(controles));
        else if (linha.empty())
            throw EVelmora(QStringLiteral("O grupo %1 da janela %2 tem uma linha vazia").arg(QLatin1String(g.grupo), objectName()));
    }
    return linhas;
}

// Lays out one row and records each control in controlesDosItens, where the later completeness
// check and the binding read it. Texts meant to stand above go straight into the group's column,
// while the row gathers apart and joins the column last.
void TJanelaDeConfiguracoesDeExame::construirLinha(const std::vector<ControleNaLinha> &linha, const GrupoNaJanela &g, QWidget *caixaDoGrupo,
                                                   QVBoxLayout *linhasDoGrupo, ExtrasDaJanela &extras,
                                                   std::vector<QList<QWidget *>> &controlesDosItens)
{
    using L = ExtraNaJanela::Lugar;
    const std::vector<ItemDeConfiguracao> &itens = m_descricao.secao->itens();
    const bool rotulosAcima = g.arranjo == GrupoNaJanela::Arranjo::Titulos;
    // A text over a row stands just above the line of the row's first control.
    for (const ControleNaLinha &c : linha) {
        const VinculoNaJanela &vn = itens[c.item].vinculo;
        // Tested on the key's first control, so a key spread over several rows shows this text
        // once.
        if (vn.textoAcima && c.controle == 0) {
            auto *acima = new QHBoxLayout;
            acima->addWidget(rotulo(caixaDoGrupo, QString::fromUtf8(vn.textoAcima)));
            acima->addStretch(1);
            linhasDoGrupo->addLayout(acima);
        }
    }
    auto *fileira = new QHBoxLayout;
    // Set when some control can use the spare width; otherwise a stretch at the end keeps the row
    // packed to the left.
    bool algumLargo = false;
    for (const ControleNaLinha &c : linha) {
        const ItemDeConfiguracao &item = itens[c.item];
        const VinculoNaJanela &vn = item.vinculo;
        if (c.controle == 0)
            extras.fazer(L::AntesDaChave, item.global, g.grupo, caixaDoGrupo, linhasDoGrupo, fileira);
        QWidget *controle = criarControle(item, c.controle, caixaDoGrupo);
        // A reference to the slot of this control: null means not placed yet, so anything else
        // shows that the table names the control twice.
        QWidget *&lugar = controlesDosItens[c.item][qsizetype(c.controle)];
        if (lugar)
            throw EVelmora(QStringLiteral("O controle %1 da chave %2 está duas vezes na janela %3")
                               .arg(QString::number(c.controle), item.chaveTexto(), objectName()));
        lugar = controle;
        if (rotuloAParte(vn.tipo) && vn.rotulos[c.controle]) {
            QLabel *r = rotulo(caixaDoGrupo, deUtf8(vn.rotulos[c.controle]));
            // The buddy lets a shortcut letter in the label move the focus to the control.
            r->setBuddy(controle);
            if (rotulosAcima)
                linhasDoGrupo->addWidget(r);
            else
                fileira->addWidget(r);
        }
        const bool numero = item.tipo == ItemDeConfiguracao::Tipo::Inteiro || item.tipo == ItemDeConfiguracao::Tipo::Decimos;
        // Number edits stay narrow beside their label. Under the Titulos arrangement they fall to
        // the next branch and count as wide, like other edits.
        if (auto *e = qobject_cast<QLineEdit *>(controle); e && numero && !rotulosAcima)
            e->setMaximumWidth(60);
        else if (qobject_cast<QLineEdit *>(controle) || qobject_cast<QSlider *>(controle) || qobject_cast<QListWidget *>(controle))
            algumLargo = true;
        // A slider alone takes a stretch factor, so it gets the row's spare width ahead of the
        // labels beside it.
        fileira->addWidget(controle, qobject_cast<QSlider *>(controle) ? 1 : 0);
        // True at the key's last control: with three controls, at position 2. The text and the
        // extras that follow a key therefore stand in the row holding that control, even when the
        // key spans several rows.
        if (c.controle + 1 == vn.quantosControles()) {
            if (vn.textoApos)
                fileira->addWidget(rotulo(caixaDoGrupo, QString::fromUtf8(vn.textoApos)));
            extras.fazer(L::DepoisDaChave, item.global, g.grupo, caixaDoGrupo, linhasDoGrupo, fileira);
        }
    }
    if (!algumLargo)
        fileira->addStretch(1);
    // Added last so that the labels put directly into the column during the loop end up above the
    // row.
    linhasDoGrupo->addLayout(fileira);
}

// Builds every group, checks that nothing was left out and only then binds the keys. Binding must
// wait for all groups, because a key may depend on a check box of another row, which vincularItem
// looks up by name.
void TJanelaDeConfiguracoesDeExame::construirPelaTabela(std::span<const GrupoNaJanela> grupos, const std::vector<ExtraNaJanela> &extras)
{
    if (!m_descricao.secao)
        throw EVelmora(QStringLiteral("Janela %1 sem seção de configurações").arg(objectName()));
    const std::vector<ItemDeConfiguracao> &itens = m_descricao.secao->itens();
    auto *colunas = new QHBoxLayout;
    auto *esquerda = new QVBoxLayout;
    auto *direita = new QVBoxLayout;
    colunas->addLayout(esquerda, 1);
    colunas->addLayout(direita, 1);
    // The cast relies on the content panel having a vertical layout, as construir gives it.
    static_cast<QVBoxLayout *>(conteudo()->layout())->addLayout(colunas);
    using L = ExtraNaJanela::Lugar;
    ExtrasDaJanela proprios(extras, objectName());

    std::vector<QList<QWidget *>> controlesDosItens(itens.size());
    // Resizing fills the slots with null, the mark of a control that has no place yet.
    for (size_t i = 0; i < itens.size(); ++i)
        controlesDosItens[i].resize(qsizetype(itens[i].vinculo.quantosControles()));
    for (const GrupoNaJanela &g : grupos) {
        // Resolved before the group's box is made, so a faulty group throws without leaving a box
        // behind.
        const std::vector<std::vector<ControleNaLinha>> linhas = controlesDoGrupo(g);
        QWidget *caixaDoGrupo = g.titulo ? new QGroupBox(QString::fromUtf8(g.titulo)) : new QWidget;
        if (g.nome)
            caixaDoGrupo->setObjectName(QLatin1String(g.nome));
        (g.coluna == GrupoNaJanela::Coluna::Esquerda ? esquerda : direita)->addWidget(caixaDoGrupo);
        m_grupos.insert(QLatin1String(g.grupo), caixaDoGrupo);
        auto *linhasDoGrupo = new QVBoxLayout(caixaDoGrupo);
        proprios.fazer(L::InicioDoGrupo, nullptr, g.grupo, caixaDoGrupo, linhasDoGrupo, nullptr);
        for (const std::vector<ControleNaLinha> &linha : linhas)
            construirLinha(linha, g, caixaDoGrupo, linhasDoGrupo, proprios, controlesDosItens);
        proprios.fazer(L::FimDoGrupo, nullptr, g.grupo, caixaDoGrupo, linhasDoGrupo, nullptr);
    }
    // Keeps the groups at the top when one column is shorter than the other.
    esquerda->addStretch(1);
    direita->addStretch(1);

    // Adding a key to the section without giving it a row fails here, when the window is created.
    // Keys of kind Nenhum are exempt, since they have no controls to place.
    for (size_t i = 0; i < itens.size(); ++i)
        if (itens[i].vinculo.tipo != VinculoNaJanela::Tipo::Nenhum && controlesDosItens[i].contains(nullptr))
            throw EVelmora(QStringLiteral("A chave %1 não tem lugar na janela %2").arg(itens[i].chaveTexto(), objectName()));
    if (!proprios.todosColocados())
        throw EVelmora(QStringLiteral("Um controle da janela %1 não tem lugar").arg(objectName()));
    // Bound in row order: the order the window shows the values in.
    for (size_t i = 0; i < itens.size(); ++i)
        if (itens[i].vinculo.tipo != VinculoNaJanela::Tipo::Nenhum)
            vincularItem(itens[i], controlesDosItens[i]);
}

// ---- Bindings ---------------------------------------------------------------------------------------

void TJanelaDeConfiguracoesDeExame::conectarAlteracao(QWidget *controle)
{
    // These signals also fire when values are shown from code, so FormShow clears the altered mark
    // after filling. An order list matches none of the branches.
    if (auto *e = qobject_cast<QLineEdit *>(controle))
        connect(e, &QLineEdit::textChanged, this, [this] { marcarAlterado(); });
    else if (auto *b = qobject_cast<QAbstractButton *>(controle))
        connect(b, &QAbstractButton::toggled, this, [this] { marcarAlterado(); });
    else if (auto *t = qobject_cast<QSlider *>(controle))
        connect(t, &QSlider::valueChanged, this, [this] { marcarAlterado(); });
    else if (auto *d = qobject_cast<QDoubleSpinBox *>(controle))
        connect(d, &QDoubleSpinBox::valueChanged, this, [this] { marcarAlterado(); });
    else if (auto *l = qobject_cast<QComboBox *>(controle))
        connect(l, &QComboBox::currentTextChanged, this, [this] { marcarAlterado(); });
}

// Binds controls that already exist, found by object name, where construirPelaTabela makes its
// own. Without a section it simply does nothing, for windows that bind by other means.
void TJanelaDeConfiguracoesDeExame::vincularSecao()
{
    if (!m_descricao.secao)
        return;
    for (const ItemDeConfiguracao &i : m_descricao.secao->itens()) {
        const VinculoNaJanela &vn = i.vinculo;
        if (vn.tipo == VinculoNaJanela::Tipo::Nenhum)
            continue;
        QList<QWidget *> controles;
        for (size_t k = 0; k < vn.quantosControles(); ++k) {
            auto *w = findChild<QWidget *>(QString::fromUtf8(vn.controles[k]));
            if (!w)
                throw EVelmora(QStringLiteral("Controle ausente na janela %1: %2").arg(objectName(), QString::fromUtf8(vn.controles[k])));
            controles.append(w);
        }
        vincularItem(i, controles);
    }
}

// Translates a key's table row into a Vinculo, the form that showing, saving and resetting work
// with. Controls must arrive in the order of the table, because Escolha and Codigos pair each one
// with the value at the same position.
void TJanelaDeConfiguracoesDeExame::vincularItem(const ItemDeConfiguracao &i, const QList<QWidget *> &controles)
{
    const VinculoNaJanela &vn = i.vinculo;
    Vinculo v{vn.tipo, controles, i.global, vn.marcacao, {}};
    v.inteiro = vn.tipo == VinculoNaJanela::Tipo::Texto && i.tipo == ItemDeConfiguracao::Tipo::Inteiro;
    // Null values are skipped, not stored as blanks, so a gap in the middle would shift the later
    // ones against their controls.
    for (qsizetype k = 0; k < controles.size(); ++k)
        if (vn.valores[size_t(k)])
            v.valores.append(QString::fromUtf8(vn.valores[size_t(k)]));
    // Here the values belong to the items of a single list, not to several controls, so they
    // replace what was gathered above.
    if (vn.tipo == VinculoNaJanela::Tipo::ListaDeValores)
        v.valores = QString::fromUtf8(vn.valoresDosItens).split(QLatin1Char('|'));
    if (vn.somenteCom) {
        const ItemDeConfiguracao *caixa = m_descricao.secao->item(vn.somenteCom);
        // The governing key must have exactly one control, since gravadoAgora asks a single box
        // whether it is ticked.
        if (caixa && caixa->vinculo.quantosControles() == 1)
            v.somenteCom = findChild<QAbstractButton *>(QString::fromUtf8(caixa->vinculo.controles[0]));
        if (!v.somenteCom)
            throw EVelmora(QStringLiteral("A chave %1 da janela %2 depende de uma caixa que a janela não tem").arg(i.chaveTexto(), objectName()));
    }
    if (vn.habilitadaCom) {
        // The switch's own check box, found by its name: its row may be bound after this one.
        const ItemDeConfiguracao *chave = m_descricao.secao->item(vn.habilitadaCom);
        if (chave && chave->vinculo.tipo == VinculoNaJanela::Tipo::Caixa) {
            v.habilitadaCom = findChild<QAbstractButton *>(QString::fromUtf8(chave->vinculo.controles[0]));
            using M = VinculoNaJanela::Marcacao;
            // For these two markings a tick stands for the stored value false, so the switch
            // counts as on while its box is not ticked.
            v.habilitadaComInvertida = chave->vinculo.marcacao == M::SeFalso || chave->vinculo.marcacao == M::SalvoSeVerdadeiro;
        }
        if (!v.habilitadaCom)
            throw EVelmora(QStringLiteral("A chave %1 da janela %2 segue uma caixa que a janela não tem").arg(i.chaveTexto(), objectName()));
        // The handler holds its own copy of the binding, so it does not depend on where m_vinculos
        // keeps its entries as the list grows.
        connect(v.habilitadaCom, &QAbstractButton::toggled, this, [this, v] { seguirACaixa(v); });
        seguirACaixa(v);
    }
    vincular(v);
    // Replaces the key's default for the reset button only; saving does not look at it.
    if (vn.reset)
        definirValorDoReset(i.global, QString::fromUtf8(vn.reset));
}

QList<QWidget *> TJanelaDeConfiguracoesDeExame::controlesDaLinha(const QString *global) const
{
    for (const Vinculo &v : m_vinculos)
        if (v.global == global)
            return v.controles;
    throw EVelmora(QStringLiteral("A janela %1 não mostra a chave %2").arg(objectName(), chaveDe(global)));
}

// For messages only. A global may be bound without belonging to the section, so there is wording
// for that case instead of an exception.
QString TJanelaDeConfiguracoesDeExame::chaveDe(const QString *global) const
{
    const ItemDeConfiguracao *item = m_descricao.secao ? m_descricao.secao->item(global) : nullptr;
    return item ? item->chaveTexto() : QStringLiteral("de uma variável fora da seção");
}

// Controls of other classes bound to the same key are left out; an exception follows only when no
// radio button remains.
QList<QRadioButton *> TJanelaDeConfiguracoesDeExame::radios(const QString *global) const
{
    QList<QRadioButton *> r;
    for (QWidget *w : controlesDaLinha(global))
        if (auto *b = qobject_cast<QRadioButton *>(w))
            r.append(b);
    if (r.isEmpty())
        throw EVelmora(QStringLiteral("A janela %1 não tem botões de escolha da chave %2").arg(objectName(), chaveDe(global)));
    return r;
}

// Values and buttons share positions, so the index of the value is that of its button. An unknown
// value throws here, unlike in mostrarValor, which falls back to the last button.
QRadioButton *TJanelaDeConfiguracoesDeExame::radio(const QString *global, const char *valor) const
{
    for (const Vinculo &v : m_vinculos)
        if (v.global == global && v.tipo == VinculoNaJanela::Tipo::Escolha)
            if (const qsizetype i = v.valores.indexOf(QString::fromUtf8(valor)); i >= 0)
                return static_cast<QRadioButton *>(v.controles.at(i));
    throw EVelmora(QStringLiteral("A janela %1 não tem o botão de escolha do valor %2").arg(objectName(), QString::fromUtf8(valor)));
}

void TJanelaDeConfiguracoesDeExame::vincular(const Vinculo &v)
{
    // The order of binding is the order in which values are shown and saved.
    m_vinculos.append(v);
    switch (v.tipo) {
    // Nothing to connect: criarListaDeOrdem has already tied the list to the altered mark.
    case VinculoNaJanela::Tipo::Ordem:
        break;
    case VinculoNaJanela::Tipo::CaixaDeTitulo:
        m_caixaDeTitulo = qobject_cast<QCheckBox *>(v.controles.first());
        connect(m_caixaDeTitulo, &QCheckBox::toggled, this, [this] {
            marcarAlterado();
            atualizarTitulos();
        });
        break;
    case VinculoNaJanela::Tipo::Trilha:
        // Sliders would take the wheel from the scroll box, so each gets a filter that lets it do
        // so only while focused.
        v.controles.first()->installEventFilter(new RodaDaCaixaDeRolagem(ScrollBox1, true));
        conectarAlteracao(v.controles.first());
        break;
    default:
        for (QWidget *w : v.controles)
            conectarAlteracao(w);
    }
    // Left, a whole-number edit shows the number it will store, as a form's field shows its own.
    if (v.inteiro)
        if (auto *e = qobject_cast<QLineEdit *>(v.controles.first()))
            connect(e, &QLineEdit::editingFinished, this, [e] {
                // Leaving "30,5" shows "31". A text that cannot be read stays as typed, for
                // camposNumericosValidos to refuse at the save.
                if (const std::optional<QString> n = inteiroLido(e); n && *n != e->text())
                    e->setText(*n);
            });
}

// A key without a governing box is always written. One whose box is not ticked is neither checked
// nor written, so an invalid number in it does not block the save.
bool TJanelaDeConfiguracoesDeExame::gravadoAgora(const Vinculo &v) const
{
    return !v.somenteCom || v.somenteCom->isChecked();
}

void TJanelaDeConfiguracoesDeExame::definirValorDoReset(QString *global, const QString &valor)
{
    m_valoresDoReset.insert(global, valor);
}

void TJanelaDeConfiguracoesDeExame::atualizarTitulos()
{
    const bool incluir = m_caixaDeTitulo && m_caixaDeTitulo->isChecked();
    // A list in the description takes precedence over the general rule: only its controls follow
    // the box, and the loop over the title edits is not reached.
    if (!m_descricao.titulosQueACaixaHabilita.isEmpty()) {
        for (const QString *global : std::as_const(m_descricao.titulosQueACaixaHabilita))
            controle<QWidget>(global)->setEnabled(incluir);
        return;
    }
    for (const Vinculo &v : std::as_const(m_vinculos))
        if (v.tipo == VinculoNaJanela::Tipo::Titulo)
            v.controles.first()->setEnabled(incluir);
}

void TJanelaDeConfiguracoesDeExame::seguirACaixa(const Vinculo &v)
{
    // The comparison works as an exclusive or: a ticked box enables the controls, and with the
    // inverted marking the same tick disables them.
    const bool ligada = v.habilitadaCom->isChecked() != v.habilitadaComInvertida;
    for (QWidget *c : v.controles)
        c->setEnabled(ligada);
}

// Needed after values are shown because setChecked emits no toggled signal when the state stays
// the same, and the controls would then keep an outdated enabled state.
void TJanelaDeConfiguracoesDeExame::atualizarHabilitadas()
{
    for (const Vinculo &v : std::as_const(m_vinculos))
        if (v.habilitadaCom)
            seguirACaixa(v);
}

// Puts a stored text into the key's controls, for the first show and for the reset. Texts that fit
// no control have a fallback per kind, so an unexpected value in the file still gives a usable
// window.
void TJanelaDeConfiguracoesDeExame::mostrarValor(const Vinculo &v, const QString &valor)
{
    using T = VinculoNaJanela::Tipo;
    using M = VinculoNaJanela::Marcacao;
    QWidget *c = v.controles.first();
    switch (v.tipo) {
    case T::Nenhum:
        break;
    case T::Texto:
    case T::Titulo:
        static_cast<QLineEdit *>(c)->setText(valor);
        break;
    case T::CaixaDeTitulo:
        static_cast<QCheckBox *>(c)->setChecked(ligada(valor));
        break;
    case T::Caixa: {
        bool marcada = false;
        // The markings differ on texts that are neither true nor false: "x" ticks a SalvoSeFalso
        // box but not a SeFalso one. The word "false" is compared with case, so "False" ticks the
        // first as well.
        switch (v.marcacao) {
        case M::SeVerdadeiro:
            marcada = ligada(valor);
            break;
        case M::SalvoSeFalso:
            marcada = valor != QLatin1String("false");
            break;
        case M::SeFalso:
            marcada = valor == QLatin1String("false");
            break;
        case M::SalvoSeVerdadeiro:
            marcada = !ligada(valor);
            break;
        }
        static_cast<QAbstractButton *>(c)->setChecked(marcada);
        break;
    }
    case T::Escolha: {
        // A value that no radio button writes selects the last one ("else two measures").
        const qsizetype i = v.valores.indexOf(valor);
        static_cast<QRadioButton *>(v.controles.at(i >= 0 ? i : v.controles.size() - 1))->setChecked(true);
        break;
    }
    case T::Codigos:
        // A box is checked when its code stands anywhere in the list.
        for (qsizetype i = 0; i < v.controles.size(); ++i)
            static_cast<QAbstractButton *>(v.controles.at(i))->setChecked(valor.contains(v.valores.at(i)));
        break;
    case T::Decimal: {
        // The number the forms compute with, written as the field reads it back ("1411,5" for
        // "1,411.5"); one past the field's limits is shown as it is, for the check before a save to
        // name. A text that is no number shows the key's default.
        auto *campo = static_cast<TCampoNumerico *>(c);
        std::optional<double> lido = TSecaoDeConfiguracoes::numeroGuardado(valor);
        if (!lido) {
            const ItemDeConfiguracao *item = m_descricao.secao ? m_descricao.secao->item(v.global) : nullptr;
            lido = item ? TSecaoDeConfiguracoes::numeroGuardado(item->padraoTexto()) : std::nullopt;
        }
        // Zero is shown only when neither the stored text nor the key's default gives a number.
        campo->setText(FloatToStr(lido.value_or(0.0)));
        break;
    }
    case T::Ordem: {
        QStringList nomes;
        // The reverse of the join in valorDoControle: "A*B*C" becomes three rows in that order.
        Divide_String(QLatin1Char('*'), valor, nomes, false);
        static_cast<TListaDeParagrafos *>(c)->definirItens(nomes);
        break;
    }
    case T::Trilha: {
        auto *t = static_cast<QSlider *>(c);
        bool ok = false;
        const int n = valor.trimmed().toInt(&ok);
        // A text that is no whole number puts the slider at its minimum; a number outside its
        // range is clamped by the slider.
        t->setValue(ok ? n : t->minimum());
        break;
    }
    case T::Lista: {
        auto *l = static_cast<QComboBox *>(c);
        const int i = l->findText(valor);
        if (i >= 0)
            l->setCurrentIndex(i);
        // Text that matches no item is still shown, as the edit text of the list, and
        // valorDoControle then reads it back unchanged.
        l->setEditText(valor);
        break;
    }
    case T::ListaDeValores:
        // A value that no item writes selects nothing.
        static_cast<QComboBox *>(c)->setCurrentIndex(int(v.valores.indexOf(valor)));
        break;
    }
}

// The reverse of mostrarValor: gives the text to be stored for the state of the controls. The two
// methods must change together, or a value would alter merely by opening the window and saving.
QString TJanelaDeConfiguracoesDeExame::valorDoControle(const Vinculo &v) const
{
    using T = VinculoNaJanela::Tipo;
    using M = VinculoNaJanela::Marcacao;
    QWidget *c = v.controles.first();
    switch (v.tipo) {
    case T::Nenhum:
        break;
    case T::Texto:
    case T::Titulo:
        return static_cast<QLineEdit *>(c)->text();
    case T::CaixaDeTitulo:
        return TSecaoDeConfiguracoes::textoDaChave(static_cast<QCheckBox *>(c)->isChecked());
    case T::Caixa: {
        const bool marcada = static_cast<QAbstractButton *>(c)->isChecked();
        // Undoes the inversion made when showing: for these markings a ticked box is written as
        // false.
        const bool invertida = v.marcacao == M::SeFalso || v.marcacao == M::SalvoSeVerdadeiro;
        return TSecaoDeConfiguracoes::textoDaChave(invertida ? !marcada : marcada);
    }
    case T::Escolha:
        for (qsizetype i = 0; i < v.controles.size(); ++i)
            if (static_cast<QRadioButton *>(v.controles.at(i))->isChecked())
                return v.valores.at(i);
        // With no button selected the last value is written, the same fallback as when showing.
        return v.valores.last();
    case T::Codigos: {
        QString lista;
        // Each ticked code is followed by an asterisk, the last one too: with codes A, B and C and
        // the middle box clear, the text is "A*C*".
        for (qsizetype i = 0; i < v.controles.size(); ++i)
            if (static_cast<QAbstractButton *>(v.controles.at(i))->isChecked())
                lista += v.valores.at(i) + QLatin1Char('*');
        return lista;
    }
    case T::Decimal:
        return FormatFloat(QStringLiteral("#,##0.0"), static_cast<QDoubleSpinBox *>(c)->value());
    case T::Ordem:
        return static_cast<TListaDeParagrafos *>(c)->itens().join(QLatin1Char('*'));
    case T::Trilha:
        return QString::number(static_cast<QSlider *>(c)->value());
    case T::Lista:
        return static_cast<QComboBox *>(c)->currentText();
    case T::ListaDeValores: {
        // Nothing selected writes the key's default.
        const int i = static_cast<QComboBox *>(c)->currentIndex();
        // The upper bound matters when the list holds more items than there are values; such an
        // item is treated as no selection.
        if (i >= 0 && i < v.valores.size())
            return v.valores.at(i);
        const ItemDeConfiguracao *item = m_descricao.secao ? m_descricao.secao->item(v.global) : nullptr;
        return item ? item->padraoTexto() : QString();
    }
    }
    return {};
}

QString TJanelaDeConfiguracoesDeExame::valorDoReset(const Vinculo &v) const
{
    // Tested by presence and not by content, so that an empty text can be set on purpose as the
    // reset value.
    if (m_valoresDoReset.contains(v.global))
        return m_valoresDoReset.value(v.global);
    const ItemDeConfiguracao *i = m_descricao.secao ? m_descricao.secao->item(v.global) : nullptr;
    return i ? i->padraoTexto() : QString();
}

// ---- Show, save, reset, close -------------------------------------------------------------------------

void TJanelaDeConfiguracoesDeExame::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // Show events come again when a window is restored or shown anew; loading the values a second
    // time would discard the user's edits.
    if (m_mostrada)
        return;
    m_mostrada = true;
    // The exam built its groups after the window first measured the scroll box: measured again,
    // the window opens as wide as they need.
    ScrollBox1->updateGeometry();
    // Applies the new layout at once, so that rect() below already has the final size.
    layout()->activate();
    if (TJanelaPrincipalDosExames *principal = TJanelaPrincipalDosExames::atual())
        if (QWidget *janela = principal->janelaVisivel())
            move(janela->geometry().center() - rect().center());
    FormShow();
}

// Loads every binding from its global between the two hooks, then settles what depends on those
// values: titles and followers need the boxes in their final state.
void TJanelaDeConfiguracoesDeExame::FormShow()
{
    ScrollBox1->setFocus();
    ScrollBox1->verticalScrollBar()->setValue(0);
    antesDeMostrarValores();
    for (const Vinculo &v : std::as_const(m_vinculos))
        mostrarValor(v, *v.global);
    aposMostrarValores();
    atualizarTitulos();
    atualizarHabilitadas();
    for (TEditorDoTextoPosLaudo *outro : std::as_const(OutrosEditoresPosLaudo))
        outro->carregar();
    EditorPosLaudo->carregar();
    // Must come last, since filling the controls emits the same signals as a user's edits and
    // raises the mark.
    Configuracoes_foram_alteradas = false;
}

// Returns true when the window may close, which includes the user declining to save, and false
// when it must stay open because of a refused value or a failed write. FormCloseQuery relies on
// that meaning.
bool TJanelaDeConfiguracoesDeExame::btGravarConfiguracoesClick()
{
    if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Gravar as alterações efetuadas?"), QStringLiteral("Confirmação"), BotaoPadrao::Nao) != ID_SIM) {
        // Declining discards the edits: the globals were not touched, so clearing the mark and
        // closing is enough.
        Configuracoes_foram_alteradas = false;
        fechar();
        return true;
    }
    // The numeric check comes first because it rewrites whole numbers in their stored form, and
    // validar() then sees the same texts that will be saved.
    if (!camposNumericosValidos() || !validar())
        return false;
    // One write for the closing texts and the settings file, also across a kill (the journal of
    // GravacaoUnica). The closing texts are prepared first: when one cannot be written nothing
    // is, the window stays open with every edit and the settings in memory are those of the file.
    QString erro;
    // Confirmed: a settings file that could not be read is kept aside and written anew.
    TIniFile::SubstituicaoConfirmada confirmada;
    TextoArquivo::GravacaoUnica gravacao(Descobre_Pasta_de_Configuracoes());
    if (!prepararTextosPosLaudo(gravacao, &erro)) {
        // Every preparation is closed by a matching conclusion, also when it fails, so the editors
        // learn that nothing was written.
        concluirTextosPosLaudo(false);
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
        Dialogos::Erro(QStringLiteral("Não foi possível gravar o texto pós-laudo: ") + erro);
        return false;
    }
    // The section is written from the globals; when the write fails they get back what they held,
    // so that reports never use values that are in no file.
    const bool incluirTitulos = !m_caixaDeTitulo || m_caixaDeTitulo->isChecked();
    QList<std::pair<QString *, QString>> anteriores;
    QStringList naoGravadas;
    for (const Vinculo &v : std::as_const(m_vinculos)) {
        // While titles are not included their globals keep the earlier texts, and edits made in
        // the disabled fields are not taken over.
        if (v.tipo == VinculoNaJanela::Tipo::Titulo && !incluirTitulos)
            continue;
        if (!gravadoAgora(v)) {
            if (const ItemDeConfiguracao *i = m_descricao.secao ? m_descricao.secao->item(v.global) : nullptr)
                naoGravadas.append(i->chaveTexto());
            continue;
        }
        // The old text is saved before it is overwritten, as the material for the undo below.
        anteriores.append({v.global, *v.global});
        *v.global = valorDoControle(v);
    }
    // Taken after the controls' values are in the globals, so derived values can be computed from
    // the new settings. They join the same undo list.
    for (const auto &[global, valor] : valoresDerivados()) {
        anteriores.append({global, *global});
        *global = valor;
    }
    bool gravou = true;
    if (m_descricao.secao)
        gravou = m_descricao.secao->prepararGravacao(gravacao, &erro, naoGravadas);
    // The write runs only if the section was prepared; its result, not that of the preparation, is
    // what the editors are told.
    gravou = gravou && gravacao.executar(&erro);
    concluirTextosPosLaudo(gravou);
    aposFecharArquivoDeConfiguracoes();
    if (!gravou) {
        // Undone from last to first because a global may be listed twice. If a control changes "1"
        // to "2" and a derived value then makes it "3", the saved texts are "1" and "2"; going
        // backwards ends at "1".
        for (auto it = anteriores.crbegin(); it != anteriores.crend(); ++it)
            *it->first = it->second;
    }
    // Read again after success and failure alike, so memory agrees with the file in both cases.
    // Only then is a failure reported.
    Configuracoes::Le_Configuracoes_do_Arquivo_INI();
    if (!gravou) {
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
        Dialogos::Erro(QStringLiteral("Não foi possível gravar as configurações: ") + erro);
        return false;
    }
    confirmada.concluir();
    aposGravar();
    // The main window is told which form class is concerned, and only after the settings were
    // written and read again.
    if (TJanelaPrincipalDosExames *principal = TJanelaPrincipalDosExames::atual())
        principal->configuracoesDoExameGravadas(m_descricao.classeDoFormulario);
    Configuracoes_foram_alteradas = false;
    fechar();
    return true;
}

bool TJanelaDeConfiguracoesDeExame::camposNumericosValidos()
{
    // A number field is read as the exam forms read theirs: one to be written that is left empty,
    // holds no number or a number past its limits keeps the window open, with the field to mend
    // and nothing written. A whole-number edit left empty is for the exam's own check to name.
    for (const Vinculo &v : std::as_const(m_vinculos)) {
        if (!v.inteiro || !gravadoAgora(v))
            continue;
        auto *e = static_cast<QLineEdit *>(v.controles.first());
        if (e->text().trimmed().isEmpty())
            continue;
        if (const std::optional<QString> n = inteiroLido(e)) {
            // The field keeps the normalised number, so what is saved is what it shows, even if
            // the user never left it.
            e->setText(*n);
            continue;
        }
        Dialogos::Informacao(QStringLiteral("Há um valor inválido (\"%1\"): informe um número inteiro e grave novamente.").arg(e->text()));
        e->setFocus();
        e->selectAll();
        return false;
    }
    for (const Vinculo &v : std::as_const(m_vinculos)) {
        if (v.tipo != VinculoNaJanela::Tipo::Decimal || !gravadoAgora(v))
            continue;
        auto *campo = static_cast<TCampoNumerico *>(v.controles.first());
        // The save may start while the field is still being edited, so the edit is concluded
        // before medida() is read.
        campo->concluirEdicao();
        if (campo->medida())
            continue;
        Dialogos::Informacao(QStringLiteral("Há um valor vazio ou inválido (\"%1\"): informe um número de %2 e grave novamente.")
                                 .arg(campo->Text(), NumeroDigitado::limitesPorExtenso(campo->formato())));
        campo->setFocus();
        campo->selectAll();
        return false;
    }
    return true;
}

// Earlier frames are undone first, which brings back the control's own tooltip for the new frame
// to keep. One still awaiting deletion may be found again, and undoing it twice has no effect.
void TJanelaDeConfiguracoesDeExame::marcarValorRecusado(QWidget *controle, const QString &motivo)
{
    for (QWidget *filho : controle->findChildren<QWidget *>(QLatin1String(MolduraDeRecusa::kNome), Qt::FindDirectChildrenOnly))
        if (auto *anterior = dynamic_cast<MolduraDeRecusa *>(filho))
            anterior->desfazer();
    new MolduraDeRecusa(controle, motivo);
}

void TJanelaDeConfiguracoesDeExame::fechar()
{
    // Inside the close query the window is closing already.
    if (m_consultandoFechamento)
        return;
    // Tells closeEvent that the decision is made, so it does not ask about saving again.
    m_fechando = true;
    close();
}

// Stops at the first text that cannot be prepared. The caller then has to call
// concluirTextosPosLaudo(false) for those already prepared.
bool TJanelaDeConfiguracoesDeExame::prepararTextosPosLaudo(TextoArquivo::GravacaoUnica &gravacao, QString *erro)
{
    for (TEditorDoTextoPosLaudo *outro : std::as_const(OutrosEditoresPosLaudo))
        if (!outro->prepararGravacao(gravacao, erro))
            return false;
    return EditorPosLaudo->prepararGravacao(gravacao, erro);
}

// Reaches all editors, including any that preparation never got to, so concluirGravacao has to
// accept a call without a preceding prepararGravacao.
void TJanelaDeConfiguracoesDeExame::concluirTextosPosLaudo(bool gravou)
{
    for (TEditorDoTextoPosLaudo *outro : std::as_const(OutrosEditoresPosLaudo))
        outro->concluirGravacao(gravou);
    EditorPosLaudo->concluirGravacao(gravou);
}

// Changes only what the window shows: globals and files stay as they are until a save, so closing
// and declining to save takes the reset back.
void TJanelaDeConfiguracoesDeExame::btResetarConfiguracoesClick()
{
    antesDeMostrarValores();
    for (const Vinculo &v : std::as_const(m_vinculos))
        mostrarValor(v, valorDoReset(v));
    aposMostrarValores();
    atualizarTitulos();
    atualizarHabilitadas();
    for (TEditorDoTextoPosLaudo *outro : std::as_const(OutrosEditoresPosLaudo))
        outro->RichEdit->clear();
    RichEdit1->clear();
    // An existing file that could not be read stays as it is while the editor stays empty.
    ScrollBox1->setFocus();
    ScrollBox1->verticalScrollBar()->setValue(0);
    // Set even if every control already had its reset value, so closing asks before the reset is
    // lost or kept.
    Configuracoes_foram_alteradas = true;
}

// Asks the same question as the save button. Declining also allows the close; only a refused value
// or a failed write prevents it.
bool TJanelaDeConfiguracoesDeExame::FormCloseQuery()
{
    if (!Configuracoes_foram_alteradas)
        return true;
    return btGravarConfiguracoesClick();
}

// Handles a close already decided by fechar() and a close asked for by the user. The second goes
// through the save query, during which fechar() does nothing, so this method alone ends the
// dialog.
void TJanelaDeConfiguracoesDeExame::closeEvent(QCloseEvent *evento)
{
    if (m_fechando) {
        // Cleared at once, so that a dialog shown again later asks its question as usual.
        m_fechando = false;
        QDialog::closeEvent(evento);
        done(QDialog::Accepted);
        return;
    }
    bool pode = true;
    m_consultandoFechamento = true;
    try {
        pode = FormCloseQuery();
    } catch (const std::exception &e) {
        // Exceptions must not leave a Qt event handler, so a failure is logged and treated as a
        // refusal, which keeps the window and its edits.
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
        pode = false;
    }
    // Placed after the try block so that it runs after a failure too; left set, it would make
    // every later fechar() do nothing.
    m_consultandoFechamento = false;
    if (!pode) {
        evento->ignore();
        return;
    }
    // The save closed the window itself, or nothing needed saving.
    if (isVisible())
        done(QDialog::Rejected);
    evento->accept();
}

void TJanelaDeConfiguracoesDeExame::reject()
{
    // Esc arrives here, and the base version would end the dialog without the save query; going
    // through close() makes it behave like the title bar's button.
    close();
}

// ---- Closing-text editor ------------------------------------------------------------------------------

void TJanelaDeConfiguracoesDeExame::AtualizaBotoes()
{
    // This and the methods below pass the call on to the standard closing text only; the editors
    // in OutrosEditoresPosLaudo are not reached through the window.
    EditorPosLaudo->AtualizaBotoes();
}
void TJanelaDeConfiguracoesDeExame::tbtNegritoClick()
{
    EditorPosLaudo->tbtNegritoClick();
}
void TJanelaDeConfiguracoesDeExame::tbtItalicoClick()
{
    EditorPosLaudo->tbtItalicoClick();
}
void TJanelaDeConfiguracoesDeExame::tbtSublinhadoClick()
{
    EditorPosLaudo->tbtSublinhadoClick();
}
void TJanelaDeConfiguracoesDeExame::alinhar(Qt::Alignment alinhamento)
{
    EditorPosLaudo->alinhar(alinhamento);
}
void TJanelaDeConfiguracoesDeExame::tbtFonteClick()
{
    EditorPosLaudo->tbtFonteClick();
}
void TJanelaDeConfiguracoesDeExame::ToolButton1Click()
{
    EditorPosLaudo->ToolButton1Click();
}
