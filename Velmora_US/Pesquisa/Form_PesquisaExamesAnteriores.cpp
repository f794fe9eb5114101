/*
 * Searches the folder where reports are saved and lets the physician read a report found and bring
 * it into the report editor. Text in either search field leads, through the change handler or the
 * button, to a fresh search whose files arrive in batches and go into the grid's table model. The
 * first file found becomes the current row, and each change of current row loads that file into
 * the read-only preview. Importing reads the file again, this time into the main editor, after a
 * confirmation. An emptied grid must come before each new search, because arriving batches are
 * simply appended to the rows already there.
 */
#include "Form_PesquisaExamesAnteriores.h"

#include "Comum/Configuracoes.h"
#include "Comum/JanelaModal.h"
#include "Comum/ServicosDoPrincipal.h"
#include "ControlesDeFormulario.h"
#include "Editor/EditorDeLaudos.h"
#include "Editor/LeituraDeLaudos.h"
#include "Editor/WPRichText.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"

#include <QAbstractTableModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

// Null until the window is built and assigned; PesquisarExamesAnterioresExecute shows whatever
// window this points to.
TFormPesquisaExamesAnteriores *FormPesquisaExamesAnteriores = nullptr;

// The grid's rows: one per file found, then the empty row that always follows them.
class TModeloDeLaudosEncontrados : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // A valid parent has no rows, as a flat table requires. At the top level there is at least one
    // row even with no files, so rowCount() - 1 can be used as the index of the empty row.
    int rowCount(const QModelIndex &pai = QModelIndex()) const override { return pai.isValid() ? 0 : int(m_laudos.size()) + 1; }
    int columnCount(const QModelIndex &pai = QModelIndex()) const override { return pai.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex &indice, int papel) const override
    {
        // The empty row has no entry in m_laudos: with 3 files its row is 3, equal to the size,
        // and it must leave here before the list is indexed.
        if (papel != Qt::DisplayRole || indice.row() >= m_laudos.size())
            return QVariant();
        const LaudoEncontrado &l = m_laudos[indice.row()];
        switch (indice.column()) {
        case 0:
            return l.nome;
        case 1:
            return l.modificado.date().toString(QStringLiteral("dd/MM/yyyy"));
        default:
            return l.pasta;
        }
    }
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override
    {
        if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole)
            return QVariant();
        static const char *const titulos[] = {"Nome do arquivo:", "Modificado em:", "Pasta:"};
        return secao >= 0 && secao < 3 ? QString::fromUtf8(titulos[secao]) : QVariant();
    }

    void limpar()
    {
        // The views drop their current row and selection on a reset without signalling a row
        // change, so limparResultados clears the preview and the button itself.
        beginResetModel();
        m_laudos.clear();
        endResetModel();
    }
    // Appends a batch in the order it came. The range given to beginInsertRows includes its last
    // row: with 3 files and 2 new ones it is 3 to 4, and the empty row moves from 3 to 5. An empty
    // batch would give a last row before the first, so it returns early.
    void acrescentar(const QList<LaudoEncontrado> &laudos)
    {
        if (laudos.isEmpty())
            return;
        // The new files go before the empty row, which stays the last.
        beginInsertRows(QModelIndex(), int(m_laudos.size()), int(m_laudos.size() + laudos.size()) - 1);
        m_laudos.append(laudos);
        endInsertRows();
    }
    int quantidade() const { return int(m_laudos.size()); }
    // The empty row and the -1 of an invalid index both give an empty path, which the callers take
    // as "no file here".
    QString caminho(int linha) const { return linha >= 0 && linha < m_laudos.size() ? m_laudos[linha].caminho() : QString(); }

private:
    // Row n of the grid is entry n of this list, in order of arrival. Change it only between the
    // begin and end calls of the model, or the views lose step with it.
    QList<LaudoEncontrado> m_laudos;
};

namespace {

// QLabel emits linkActivated only for an anchor in its text, hence the "#" target, which leads
// nowhere. The text is placed inside HTML as it is, so it must hold no markup characters of its
// own.
QLabel *link(QWidget *pai, const char *nome, const QString &texto)
{
    auto *l = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(texto), pai);
    l->setObjectName(QLatin1String(nome));
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

} // namespace

// Builds the widgets, then the connections, then calls FormCreate, which needs the grid with its
// model and the preview in place. The model is a child of the dialog and is deleted with it.
TFormPesquisaExamesAnteriores::TFormPesquisaExamesAnteriores(QWidget *parent)
    : QDialog(parent)
    , m_modelo(new TModeloDeLaudosEncontrados(this))
{
    setObjectName(QStringLiteral("TFormPesquisaExamesAnteriores"));
    setWindowTitle(QStringLiteral("Velmora - Pesquisa de Exames Anteriores"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(973, 667);

    auto *coluna = new QVBoxLayout(this);
    lblPesqExamesAnteriores = new QLabel(this);
    lblPesqExamesAnteriores->setObjectName(QStringLiteral("lblPesqExamesAnteriores"));
    lblPesqExamesAnteriores->setStyleSheet(QStringLiteral("color: blue; font-weight: bold; text-decoration: underline;"));
    lblPesqExamesAnteriores->setCursor(Qt::PointingHandCursor);
    lblPesqExamesAnteriores->installEventFilter(this);
    coluna->addWidget(lblPesqExamesAnteriores);

    auto *grade = new QGridLayout;
    auto *rotuloNome = new QLabel(QStringLiteral("Forneça o nome do paciente,CPF ou outro identificador"), this);
    edtMascaraDePesquisaDeLaudosAnteriores = new QLineEdit(this);
    edtMascaraDePesquisaDeLaudosAnteriores->setObjectName(QStringLiteral("edtMascaraDePesquisaDeLaudosAnteriores"));
    rotuloNome->setBuddy(edtMascaraDePesquisaDeLaudosAnteriores);
    auto *rotuloData = new QLabel(QStringLiteral("Data do exame"), this);
    edtMascaraDePesquisaDeLaudosAnterioresData = new QLineEdit(this);
    edtMascaraDePesquisaDeLaudosAnterioresData->setObjectName(QStringLiteral("edtMascaraDePesquisaDeLaudosAnterioresData"));
    edtMascaraDePesquisaDeLaudosAnterioresData->setPlaceholderText(QStringLiteral("aaaa-mm-dd"));
    rotuloData->setBuddy(edtMascaraDePesquisaDeLaudosAnterioresData);
    for (QLineEdit *e : {edtMascaraDePesquisaDeLaudosAnteriores, edtMascaraDePesquisaDeLaudosAnterioresData})
        Instala_Maiusculas(e);
    btnPesquisaExamesAnteriores = new QPushButton(QStringLiteral("Procurar exame(s)"), this);
    btnPesquisaExamesAnteriores->setObjectName(QStringLiteral("btnPesquisaExamesAnteriores"));
    btnLimpar = new QPushButton(QStringLiteral("Limpar"), this);
    btnLimpar->setObjectName(QStringLiteral("btnLimpar"));
    // Both start disabled because the fields start empty; the change handler enables them. Without
    // autoDefault, Enter in a field does not press either of them, as a QDialog would otherwise
    // do.
    for (QPushButton *b : {btnPesquisaExamesAnteriores, btnLimpar}) {
        b->setEnabled(false);
        b->setAutoDefault(false);
    }
    auto *atalhos = new QHBoxLayout;
    lblExamesDeHoje = link(this, "lblExamesDeHoje", QStringLiteral("hoje"));
    lblExamesDeOntem = link(this, "lblExamesDeOntem", QStringLiteral("ontem"));
    lblExamesDesteMes = link(this, "lblExamesDesteMes", QStringLiteral("este mês"));
    lblExamesDoMesPassado = link(this, "lblExamesDoMesPassado", QStringLiteral("mês passado"));
    lblExamesDesteAno = link(this, "lblExamesDesteAno", QStringLiteral("este ano"));
    lblExamesDoAnoPassado = link(this, "lblExamesDoAnoPassado", QStringLiteral("ano passado"));
    // Pairs each shortcut with its method, so that one loop can place and connect them all. The
    // order here is their order on screen.
    const std::pair<QLabel *, void (TFormPesquisaExamesAnteriores::*)()> links[] = {
        {lblExamesDeHoje, &TFormPesquisaExamesAnteriores::lblExamesDeHojeClick},
        {lblExamesDeOntem, &TFormPesquisaExamesAnteriores::lblExamesDeOntemClick},
        {lblExamesDesteMes, &TFormPesquisaExamesAnteriores::lblExamesDesteMesClick},
        {lblExamesDoMesPassado, &TFormPesquisaExamesAnteriores::lblExamesDoMesPassadoClick},
        {lblExamesDesteAno, &TFormPesquisaExamesAnteriores::lblExamesDesteAnoClick},
        {lblExamesDoAnoPassado, &TFormPesquisaExamesAnteriores::lblExamesDoAnoPassadoClick},
    };
    for (const auto &[rotulo, metodo] : links) {
        atalhos->addWidget(rotulo);
        // A lambda cannot capture a structured binding before C++20, so the method pointer is
        // copied to an ordinary variable first.
        const auto acao = metodo;
        connect(rotulo, &QLabel::linkActivated, this, [this, acao] { Executa_Protegido([this, acao] { (this->*acao)(); }); });
    }
    atalhos->addStretch(1);
    grade->addWidget(rotuloNome, 0, 0);
    grade->addWidget(edtMascaraDePesquisaDeLaudosAnteriores, 1, 0);
    grade->addWidget(rotuloData, 0, 1);
    grade->addWidget(edtMascaraDePesquisaDeLaudosAnterioresData, 1, 1);
    grade->addLayout(atalhos, 2, 1);
    grade->addWidget(btnPesquisaExamesAnteriores, 1, 2);
    grade->addWidget(btnLimpar, 1, 3);
    grade->setColumnStretch(0, 3);
    grade->setColumnStretch(1, 2);
    coluna->addLayout(grade);

    StringGrid1 = new QTableView(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setModel(m_modelo);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With the bar always present, the viewport keeps its width when the rows outgrow the grid,
    // and the folder column computed from that width still fits.
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGrid1->verticalHeader()->setVisible(false);
    StringGrid1->verticalHeader()->setDefaultSectionSize(StringGrid1->fontMetrics().height() + 6);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    StringGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StringGrid1->setWordWrap(false);
    // An item view receives its mouse and resize events on the viewport, so a filter on the table
    // itself would not see the clicks that eventFilter handles.
    StringGrid1->viewport()->installEventFilter(this);

    lblNumberFound = new QLabel(QStringLiteral("Arquivos encontrados:"), this);
    lblNumberFound->setObjectName(QStringLiteral("lblNumberFound"));
    lblPesquisando = new QLabel(QStringLiteral("pesquisando..."), this);
    lblPesquisando->setObjectName(QStringLiteral("lblPesquisando"));
    lblPesquisando->setStyleSheet(QStringLiteral("color: gray; font-style: italic;"));
    lblPesquisando->setVisible(false);
    Label2 = new QLabel(QStringLiteral("Conteúdo do laudo selecionado:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    btnAbrirNoEditorDeLaudos = new QPushButton(QStringLiteral("Abrir no editor de laudos"), this);
    btnAbrirNoEditorDeLaudos->setObjectName(QStringLiteral("btnAbrirNoEditorDeLaudos"));
    btnAbrirNoEditorDeLaudos->setEnabled(false);
    btnAbrirNoEditorDeLaudos->setAutoDefault(false);
    WPRichText1 = new TWPRichText(this);
    WPRichText1->setObjectName(QStringLiteral("WPRichText1"));
    WPRichText1->setReadOnly(true);
    WPRichText1->viewport()->installEventFilter(this);

    auto *parteDeCima = new QWidget(this);
    auto *cima = new QVBoxLayout(parteDeCima);
    cima->setContentsMargins(0, 0, 0, 0);
    cima->addWidget(StringGrid1, 1);
    auto *contagem = new QHBoxLayout;
    contagem->addWidget(lblNumberFound);
    contagem->addWidget(lblPesquisando);
    contagem->addStretch(1);
    cima->addLayout(contagem);
    auto *parteDeBaixo = new QWidget(this);
    auto *baixo = new QVBoxLayout(parteDeBaixo);
    baixo->setContentsMargins(0, 0, 0, 0);
    auto *titulo = new QHBoxLayout;
    titulo->addWidget(Label2);
    titulo->addStretch(1);
    titulo->addWidget(btnAbrirNoEditorDeLaudos);
    baixo->addLayout(titulo);
    baixo->addWidget(WPRichText1, 1);
    auto *divisao = new QSplitter(Qt::Vertical, this);
    divisao->addWidget(parteDeCima);
    divisao->addWidget(parteDeBaixo);
    // Extra height is shared 2 to 3 between the grid and the preview.
    divisao->setStretchFactor(0, 2);
    divisao->setStretchFactor(1, 3);
    divisao->setChildrenCollapsible(false);
    coluna->addWidget(divisao, 1);

    for (QLineEdit *e : {edtMascaraDePesquisaDeLaudosAnteriores, edtMascaraDePesquisaDeLaudosAnterioresData})
        connect(e, &QLineEdit::textChanged, this, [this] { Executa_Protegido([this] { edtMascaraDePesquisaDeLaudosAnterioresChange(); }); });
    connect(btnPesquisaExamesAnteriores, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { btnPesquisaExamesAnterioresClick(); }); });
    connect(btnLimpar, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { btnLimparClick(); }); });
    connect(btnAbrirNoEditorDeLaudos, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { ExibirExameAnteriorNoEditorDeLaudos(); }); });
    // setModel gives the view a new selection model, so this connection must come after it.
    // Following the current row, not clicks, makes the arrow keys and the selection made in
    // receber load the preview too.
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { Executa_Protegido([this] { StringGrid1Click(); }); });
    connect(StringGrid1, &QTableView::doubleClicked, this, [this] { Executa_Protegido([this] { ExibirExameAnteriorNoEditorDeLaudos(); }); });
    // Results come in any number of batches; the end of the search only hides the notice and
    // refreshes the count.
    connect(&m_pesquisa, &TPesquisaDeLaudos::encontrados, this, [this](const QList<LaudoEncontrado> &l) { receber(l); });
    connect(&m_pesquisa, &TPesquisaDeLaudos::terminada, this, [this] {
        lblPesquisando->setVisible(false);
        mostrarQuantidade();
    });
    FormCreate();
}

TFormPesquisaExamesAnteriores::~TFormPesquisaExamesAnteriores() = default;

void TFormPesquisaExamesAnteriores::FormCreate()
{
    // Windows scale to the screen's pixels per inch through Qt's own high-DPI scaling.
    StringGrid1->setColumnWidth(0, 450);
    // Wide enough for its heading ("Modificado em:" with the sort mark) in the screen's font.
    StringGrid1->setColumnWidth(1, qMax(100, StringGrid1->horizontalHeader()->sectionSizeHint(1)));
    // The folder column is what the first two leave over, so their widths must be set before this
    // call.
    FormResize();
    TEditorDeLaudos::Aplica_Configuracoes_Padrao_De_Estilo_No_WPRichText(WPRichText1);
}

void TFormPesquisaExamesAnteriores::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // A spontaneous show event comes from the window system, for example when a minimised window
    // is restored. Skipping it keeps the window from being centred again and the focus from being
    // moved.
    if (!evento->spontaneous())
        Executa_Protegido([this] { FormShow(); });
}

void TFormPesquisaExamesAnteriores::FormShow()
{
    // Written at each showing, so the heading names the folder that the setting holds at that
    // time.
    lblPesqExamesAnteriores->setText(QStringLiteral("Pesquisa de exames previamente gravados na pasta \"") + PastaDefaultParaGravacaoDeLaudos
                                     + QStringLiteral("\":"));
    Centraliza_na_Janela_Principal(this);
    edtMascaraDePesquisaDeLaudosAnteriores->setFocus();
}

void TFormPesquisaExamesAnteriores::resizeEvent(QResizeEvent *evento)
{
    QDialog::resizeEvent(evento);
    FormResize();
}

// Runs when the dialog or the grid's viewport changes size. With a viewport of 930 and columns of
// 450 and 120, the folder gets 360; with a viewport of 600 only 30 would be left, so the minimum
// of 100 applies and the grid scrolls sideways.
void TFormPesquisaExamesAnteriores::FormResize()
{
    // The folder column takes the rest of the grid's width.
    StringGrid1->setColumnWidth(2, qMax(100, StringGrid1->viewport()->width() - StringGrid1->columnWidth(0) - StringGrid1->columnWidth(1)));
}

// Returning true consumes the event; the grid's events are only observed here and still reach the
// grid, which does its own selection.
bool TFormPesquisaExamesAnteriores::eventFilter(QObject *alvo, QEvent *evento)
{
    if (alvo == lblPesqExamesAnteriores && evento->type() == QEvent::MouseButtonRelease) {
        Executa_Protegido([this] { lblPesqExamesAnterioresClick(); });
        return true;
    }
    // Consumed so that the double click opens the report and does not also select a word in the
    // preview.
    if (alvo == WPRichText1->viewport() && evento->type() == QEvent::MouseButtonDblClick) {
        Executa_Protegido([this] { ExibirExameAnteriorNoEditorDeLaudos(); });
        return true;
    }
    if (alvo == StringGrid1->viewport() && evento->type() == QEvent::Resize)
        FormResize();
    if (alvo == StringGrid1->viewport() && evento->type() == QEvent::MouseButtonPress) {
        // A click on the empty part of the grid, or on the empty row, is a click on that row.
        const QModelIndex i = StringGrid1->indexAt(static_cast<QMouseEvent *>(evento)->position().toPoint());
        // There is always a row to select here: with no files, rowCount() - 1 is 0, the empty row.
        // Making it current gives an empty path, and StringGrid1Click then disables the import
        // button.
        if (!i.isValid())
            StringGrid1->setCurrentIndex(m_modelo->index(m_modelo->rowCount() - 1, 0));
    }
    return QDialog::eventFilter(alvo, evento);
}

// Runs on each change of either field, typed or set by a shortcut. One character enables the
// buttons, but a search starts by itself only from the fourth: "JOS" waits for the button, "JOSE"
// searches at once. Each further change cancels the running search and starts another.
void TFormPesquisaExamesAnteriores::edtMascaraDePesquisaDeLaudosAnterioresChange()
{
    const QString nome = edtMascaraDePesquisaDeLaudosAnteriores->text();
    const QString data = edtMascaraDePesquisaDeLaudosAnterioresData->text();
    const bool algum = !nome.isEmpty() || !data.isEmpty();
    btnPesquisaExamesAnteriores->setEnabled(algum);
    btnLimpar->setEnabled(algum);
    if (nome.size() > 3 || data.size() > 3)
        btnPesquisaExamesAnterioresClick();
}

// The date shortcuts only fill the date field; the search follows from its textChanged signal. The
// name field is left alone, so a name already typed still takes part. A full date such as
// "2024-05-17" has 10 characters, enough to start the search.
void TFormPesquisaExamesAnteriores::lblExamesDeHojeClick()
{
    edtMascaraDePesquisaDeLaudosAnterioresData->setText(relogio().date().toString(QStringLiteral("yyyy-MM-dd")));
}

// Goes back 24 hours and then takes the date, so month ends need no special case: 08:00 on
// 2024-03-01 gives "2024-02-29".
void TFormPesquisaExamesAnteriores::lblExamesDeOntemClick()
{
    edtMascaraDePesquisaDeLaudosAnterioresData->setText(relogio().addSecs(-24 * 60 * 60).date().toString(QStringLiteral("yyyy-MM-dd")));
}

void TFormPesquisaExamesAnteriores::lblExamesDesteMesClick()
{
    edtMascaraDePesquisaDeLaudosAnterioresData->setText(relogio().date().toString(QStringLiteral("yyyy-MM")));
}

// addMonths crosses the year and shortens the day where needed: 2024-01-15 gives "2023-12", and
// 2024-03-31 becomes 2024-02-29, which still gives "2024-02".
void TFormPesquisaExamesAnteriores::lblExamesDoMesPassadoClick()
{
    edtMascaraDePesquisaDeLaudosAnterioresData->setText(relogio().date().addMonths(-1).toString(QStringLiteral("yyyy-MM")));
}

// A year such as "2024" has exactly the 4 characters that the change handler asks for, so this
// shortcut also starts the search.
void TFormPesquisaExamesAnteriores::lblExamesDesteAnoClick()
{
    edtMascaraDePesquisaDeLaudosAnterioresData->setText(relogio().date().toString(QStringLiteral("yyyy")));
}

// Twelve months back is the same month of the year before; 2024-02-29 becomes 2023-02-28 and the
// field receives "2023".
void TFormPesquisaExamesAnteriores::lblExamesDoAnoPassadoClick()
{
    edtMascaraDePesquisaDeLaudosAnterioresData->setText(relogio().date().addMonths(-12).toString(QStringLiteral("yyyy")));
}

// Brings the window back to "nothing found". The search is cancelled first, since one left running
// would go on adding files to the emptied grid. The notice is hidden here as well, without relying
// on the search to report its end.
void TFormPesquisaExamesAnteriores::limparResultados()
{
    m_pesquisa.cancelar();
    lblPesquisando->setVisible(false);
    m_modelo->limpar();
    WPRichText1->limpar();
    btnAbrirNoEditorDeLaudos->setEnabled(false);
    mostrarQuantidade();
}

void TFormPesquisaExamesAnteriores::mostrarQuantidade()
{
    // The 2 taken off are the header row and the empty row: with 3 files the grid counts 5 lines
    // and the label shows 3; with none it counts 2 and shows 0.
    lblNumberFound->setText(QString::number(quantidadeDeLinhas() - 2) + QStringLiteral(" arquivos encontrados."));
}

void TFormPesquisaExamesAnteriores::btnPesquisaExamesAnterioresClick()
{
    // Clearing comes before the check of the folder, so without a folder the window shows no
    // results left from an earlier search.
    limparResultados();
    const QStringList mascaras = Mascaras_de_Pesquisa_de_Laudos(edtMascaraDePesquisaDeLaudosAnteriores->text(),
                                                                edtMascaraDePesquisaDeLaudosAnterioresData->text(), SolicitarIdentificador);
    // Without a report folder there is nothing to search (never the program's current folder).
    if (PastaDefaultParaGravacaoDeLaudos.trimmed().isEmpty())
        return;
    // Shown before the start, so that a search ending at once would still leave the notice hidden;
    // in the other order it would stay on screen.
    lblPesquisando->setVisible(true);
    // The first mask comes from the pair built out of the name and date fields, and both entries
    // are needed here.
    m_pesquisa.iniciar(PastaDefaultParaGravacaoDeLaudos, mascaras[0], mascaras[1]);
}

void TFormPesquisaExamesAnteriores::receber(const QList<LaudoEncontrado> &laudos)
{
    // Must be read before the batch is appended, when a count of zero still tells that this is the
    // first one. Later batches therefore leave the row the user has chosen alone.
    const bool primeiros = m_modelo->quantidade() == 0;
    m_modelo->acrescentar(laudos);
    mostrarQuantidade();
    // The first file found is selected and shown at once.
    if (primeiros && !laudos.isEmpty())
        StringGrid1->setCurrentIndex(m_modelo->index(0, 0));
}

// Loads the file of the current row into the preview. The import button is enabled only at the
// end, after a successful read; the empty row, no row and a failed read all leave it disabled.
void TFormPesquisaExamesAnteriores::StringGrid1Click()
{
    const QString caminho = caminhoDaLinha(StringGrid1->currentIndex().row());
    if (caminho.isEmpty()) {
        btnAbrirNoEditorDeLaudos->setEnabled(false);
        return;
    }
    WPRichText1->limpar();
    QString erro;
    if (!Le_Arquivo_de_Laudo(caminho, WPRichText1, &erro)) {
        Alimenta_Log(QStringLiteral("Erro: ") + caminho + QStringLiteral(": ") + erro);
        // The message takes the place of the report. Passing both values to one arg call fills
        // them in a single pass, so a "%2" inside the file's path is not taken for the placeholder
        // of the error.
        WPRichText1->setPlainText(QStringLiteral("Não foi possível exibir o arquivo \"%1\": %2.").arg(caminho, erro));
        btnAbrirNoEditorDeLaudos->setEnabled(false);
        return;
    }
    btnAbrirNoEditorDeLaudos->setEnabled(true);
}

// Reached from the button and from double clicks on the grid or the preview. The double clicks
// work even while the button is disabled, so the path is checked again here.
void TFormPesquisaExamesAnteriores::ExibirExameAnteriorNoEditorDeLaudos()
{
    const QString caminho = caminhoDaLinha(StringGrid1->currentIndex().row());
    if (caminho.isEmpty())
        return;
    // Any answer other than yes leaves the editor and this window as they are.
    if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Deseja importar o exame selecionado no editor de laudos?"), QStringLiteral("Confirmação"),
                                      BotaoPadrao::Sim)
        != ID_SIM)
        return;
    TWPRichText *editor = ServicosDoPrincipal::editorDeLaudos();
    if (!editor)
        return;
    // The file is read before the editor is touched: one that cannot be read leaves the report
    // in the editor as it was.
    QString erro, aviso;
    if (!Le_Arquivo_de_Laudo(caminho, editor, &erro, &aviso)) {
        Alimenta_Log(QStringLiteral("Erro: ") + caminho + QStringLiteral(": ") + erro);
        Dialogos::Informacao(QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(caminho, erro));
        return;
    }
    // A file can be read and still bring a warning; the import then goes on after the message.
    if (!aviso.isEmpty())
        Dialogos::Informacao(aviso);
    ServicosDoPrincipal::definirEstadoDoDocumento(false, QString());
    ServicosDoPrincipal::ativarAba(nullptr);
    close();
}

// The order matters. With "MARIA" and "2024" in the fields, clearing the name fires the change
// handler while the date still has 4 characters, and a search starts. Clearing the date only
// disables the buttons, so the final limparResultados is what cancels that search.
void TFormPesquisaExamesAnteriores::btnLimparClick()
{
    edtMascaraDePesquisaDeLaudosAnteriores->clear();
    edtMascaraDePesquisaDeLaudosAnterioresData->clear();
    limparResultados();
}

void TFormPesquisaExamesAnteriores::lblPesqExamesAnterioresClick()
{
    Dialogos::Informacao(QStringLiteral("AVISO IMPORTANTE: o Velmora NÃO FAZ ARQUIVO DE EXAMES ANTERIORES.\r\n\r\n"
                                        "Esta janela permite pesquisar somente os exames que foram salvos na pasta de armazenamento definida "
                                        "atualmente pelo usuário. Exames que foram salvos previamente em outras pastas, ou foram excluídos "
                                        "pelo usuário ou por outros softwares NÃO APARECERÃO nos resultados da busca.\r\n\r\n"
                                        "É possível definir a pasta onde os laudos são salvos acessando as configurações do Editor de Laudos."));
}

int TFormPesquisaExamesAnteriores::quantidadeDeLinhas() const
{
    // The header row, the files and the empty row, as the grid counts them.
    return m_modelo->rowCount() + 1;
}

// Accepts the row of an invalid current index, which is -1, and gives an empty path for it.
QString TFormPesquisaExamesAnteriores::caminhoDaLinha(int linha) const
{
    return m_modelo->caminho(linha);
}

// FormShow clears neither the fields nor the results, so whatever the window still holds from its
// last use is shown again.
void PesquisarExamesAnterioresExecute()
{
    Exibe_Janela_Modal(FormPesquisaExamesAnteriores);
}
