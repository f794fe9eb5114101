// The editor's menus, tool bar and status line, and the tool bar following the caret.

#include "EditorDeLaudos.h"

#include "LocalizarSubstituir.h"
#include "WPRichText.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const double kTamanhosNaLista[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// Text colours of the colour menu: name, caption, Windows colour value.
struct CorDoMenu {
    const char *nome;
    const char *texto;
    QRgb rgb;
};
// clang-format off
const CorDoMenu kCores[] = {
    {.nome = "CorPreta", .texto = "&Preto", .rgb = qRgb(0, 0, 0)},
    {.nome = "CorAzulEscura", .texto = "Azul &escuro", .rgb = qRgb(0, 0, 128)},
    {.nome = "CorAzul", .texto = "&Azul", .rgb = qRgb(0, 0, 255)},
    {.nome = "CorVermelha", .texto = "&Vermelho", .rgb = qRgb(192, 0, 0)},
    {.nome = "CorVerde", .texto = "V&erde", .rgb = qRgb(0, 128, 0)},
    {.nome = "CorCinza", .texto = "&Cinza", .rgb = qRgb(128, 128, 128)},
};
// clang-format on

} // namespace

const QString TEditorDeLaudos::kFontePadrao = QStringLiteral("Calibri");

TEditorDeLaudos::TEditorDeLaudos(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EditorDeLaudos"));
    // Calibri is drawn with Carlito, which has the same metrics, where Calibri is not installed.
    QFont::insertSubstitution(kFontePadrao, QStringLiteral("Carlito"));

    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    MenuDoEditor = new QMenuBar(this);
    MenuDoEditor->setObjectName(QStringLiteral("MenuDoEditor"));
    MenuDoEditor->setNativeMenuBar(false);
    coluna->addWidget(MenuDoEditor);
    BarraDoEditor = new QToolBar(this);
    BarraDoEditor->setObjectName(QStringLiteral("BarraDoEditor"));
    BarraDoEditor->setIconSize(QSize(16, 16));
    coluna->addWidget(BarraDoEditor);
    WPRichText1 = new TWPRichText(this);
    WPRichText1->setObjectName(QStringLiteral("WPRichText1"));
    coluna->addWidget(WPRichText1, 1);

    construirAcoes();
    construirBarra();
    construirStatus();
    coluna->addWidget(findChild<QWidget *>(QStringLiteral("pnlStatusDoEditor")));

    // During a run of edits the caret passes through every paragraph: the tool bar follows it
    // once, when the run ends.
    connect(WPRichText1, &QTextEdit::currentCharFormatChanged, this, [this] {
        if (!WPRichText1->emLote())
            refletirFormato();
    });
    connect(WPRichText1, &QTextEdit::cursorPositionChanged, this, [this] {
        if (!WPRichText1->emLote())
            refletirFormato();
    });
    connect(WPRichText1, &TWPRichText::loteTerminado, this, [this] { refletirFormato(); });
    connect(WPRichText1, &TWPRichText::paginasMudaram, this, &TEditorDeLaudos::mostrarPaginas);
    connect(WPRichText1, &TWPRichText::zoomMudou, this, [this] { mostrarZoom(); });
    Aplica_Configuracoes_Padrao_De_Estilo_No_WPRichText(WPRichText1);
    refletirFormato();
}

TEditorDeLaudos::~TEditorDeLaudos() = default;

QAction *TEditorDeLaudos::acao(const QString &nome) const
{
    return findChild<QAction *>(nome);
}

void TEditorDeLaudos::inserirMenu(int posicao, QMenu *menu)
{
    const QList<QAction *> existentes = MenuDoEditor->actions();
    if (posicao >= 0 && posicao < existentes.size())
        MenuDoEditor->insertMenu(existentes[posicao], menu);
    else
        MenuDoEditor->addMenu(menu);
}

void TEditorDeLaudos::definirSomenteLeitura(bool somenteLeitura)
{
    WPRichText1->setReadOnly(somenteLeitura);
    // The commands' keys work through the editor's own actions: taken off the editor, no key
    // reaches a command that would change the text (their menus and tool bar go with the editor).
    for (QAction *a : acoesDeEdicao()) {
        if (somenteLeitura)
            removeAction(a);
        else if (!actions().contains(a))
            addAction(a);
    }
}

QList<QAction *> TEditorDeLaudos::acoesDeEdicao() const
{
    static const QStringList soLeem = {QStringLiteral("WPACopy1"), QStringLiteral("WPAFind1")};
    QList<QAction *> r;
    for (QAction *a : findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly))
        if (!a->objectName().isEmpty() && !soLeem.contains(a->objectName()))
            r.append(a);
    return r;
}

QAction *TEditorDeLaudos::novaAcao(const char *nome, const QString &texto, const QString &curto, QMenu *menu, void (TEditorDeLaudos::*metodo)())
{
    auto *a = new QAction(texto, this);
    a->setObjectName(QLatin1String(nome));
    if (!curto.isEmpty())
        a->setIconText(curto);
    // The editor's keys work wherever the focus is inside the editor, not on the other tabs.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
    if (menu)
        menu->addAction(a);
    if (metodo)
        connect(a, &QAction::triggered, this, [this, metodo] { (this->*metodo)(); });
    return a;
}

void TEditorDeLaudos::construirAcoes()
{
    TWPRichText *e = WPRichText1;

    MenuEditar = MenuDoEditor->addMenu(QStringLiteral("&Editar"));
    MenuEditar->setObjectName(QStringLiteral("MenuEditar"));
    QAction *a = novaAcao("WPAUndo1", QStringLiteral("&Desfazer"), QString(), MenuEditar, nullptr);
    a->setShortcut(QKeySequence::Undo);
    connect(a, &QAction::triggered, e, &QTextEdit::undo);
    // Offered only with something to undo or redo: the document tells only when that changes.
    connect(e, &QTextEdit::undoAvailable, a, &QAction::setEnabled);
    a->setEnabled(e->document()->isUndoAvailable());
    a = novaAcao("WPARedo1", QStringLiteral("&Refazer"), QString(), MenuEditar, nullptr);
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    connect(a, &QAction::triggered, e, &QTextEdit::redo);
    connect(e, &QTextEdit::redoAvailable, a, &QAction::setEnabled);
    a->setEnabled(e->document()->isRedoAvailable());
    MenuEditar->addSeparator();
    a = novaAcao("WPACopy1", QStringLiteral("&Copiar"), QString(), MenuEditar, nullptr);
    a->setShortcut(QKeySequence::Copy);
    connect(a, &QAction::triggered, e, &TWPRichText::copiar);
    a = novaAcao("WPACut1", QStringLiteral("Recor&tar"), QString(), MenuEditar, nullptr);
    a->setShortcut(QKeySequence::Cut);
    connect(a, &QAction::triggered, e, &TWPRichText::recortar);
    a = novaAcao("WPAPaste1", QStringLiteral("Co&lar"), QString(), MenuEditar, nullptr);
    a->setShortcut(QKeySequence::Paste);
    connect(a, &QAction::triggered, e, &QTextEdit::paste);
    MenuEditar->addSeparator();
    a = novaAcao("WPAFind1", QStringLiteral("&Localizar..."), QString(), MenuEditar, nullptr);
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(a, &QAction::triggered, this, [this] { abrirLocalizar(false); });
    a = novaAcao("WPAReplace1", QStringLiteral("&Substituir..."), QString(), MenuEditar, nullptr);
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(a, &QAction::triggered, this, [this] { abrirLocalizar(true); });

    MenuFormatar = MenuDoEditor->addMenu(QStringLiteral("&Formatar"));
    MenuFormatar->setObjectName(QStringLiteral("MenuFormatar"));
    a = novaAcao("WPABold1", QStringLiteral("&Negrito"), QStringLiteral("N"), MenuFormatar, &TEditorDeLaudos::alternarNegrito);
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    a->setCheckable(true);
    a = novaAcao("WPAItalic1", QStringLiteral("&Itálico"), QStringLiteral("I"), MenuFormatar, &TEditorDeLaudos::alternarItalico);
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    a->setCheckable(true);
    a = novaAcao("WPAUnderline1", QStringLiteral("&Sublinhado"), QStringLiteral("S"), MenuFormatar, &TEditorDeLaudos::alternarSublinhado);
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    a->setCheckable(true);
    a = novaAcao("WPASuperscript1", QStringLiteral("S&obrescrito"), QStringLiteral("x²"), MenuFormatar, &TEditorDeLaudos::alternarSobrescrito);
    a->setCheckable(true);
    MenuFormatar->addSeparator();
    novaAcao("WPADecFontSize1", QStringLiteral("&Diminuir tamanho"), QStringLiteral("A-"), MenuFormatar, &TEditorDeLaudos::diminuirTamanho);
    novaAcao("WPAIncFontSize1", QStringLiteral("&Aumentar tamanho"), QStringLiteral("A+"), MenuFormatar, &TEditorDeLaudos::aumentarTamanho);
    QMenu *cores = MenuFormatar->addMenu(QStringLiteral("&Cor do texto"));
    cores->setObjectName(QStringLiteral("MenuCorDoTexto"));
    for (const CorDoMenu &c : kCores) {
        a = novaAcao(c.nome, QString::fromUtf8(c.texto), QString(), cores, nullptr);
        const QColor cor = QColor::fromRgb(c.rgb);
        QPixmap amostra(12, 12);
        amostra.fill(cor);
        a->setIcon(QIcon(amostra));
        connect(a, &QAction::triggered, this, [this, cor] { definirCorDoTexto(cor); });
    }
    MenuFormatar->addSeparator();
    m_alinhamentos = new QActionGroup(this);
    const struct {
        const char *nome;
        const char *texto;
        const char *curto;
        Qt::Alignment alinhamento;
    } alinhamentos[] = {
        {.nome = "WPALeft1", .texto = "Alinhar à &esquerda", .curto = "≡◧", .alinhamento = Qt::AlignLeft},
        {.nome = "WPACenter1", .texto = "C&entralizar", .curto = "≡◫", .alinhamento = Qt::AlignHCenter},
        {.nome = "WPARight1", .texto = "Alinhar à di&reita", .curto = "≡◨", .alinhamento = Qt::AlignRight},
        {.nome = "WPAJustify1", .texto = "&Justificar", .curto = "≡", .alinhamento = Qt::AlignJustify},
    };
    for (const auto &al : alinhamentos) {
        a = novaAcao(al.nome, QString::fromUtf8(al.texto), QString::fromUtf8(al.curto), MenuFormatar, nullptr);
        a->setCheckable(true);
        m_alinhamentos->addAction(a);
        const Qt::Alignment alinhamento = al.alinhamento;
        connect(a, &QAction::triggered, this, [this, alinhamento] { alinhar(alinhamento); });
    }
    MenuFormatar->addSeparator();
    novaAcao("WPAIndentDec1", QStringLiteral("Dimin&uir recuo"), QStringLiteral("⇤"), MenuFormatar, &TEditorDeLaudos::diminuirRecuo);
    novaAcao("WPAIndentInc1", QStringLiteral("Aumen&tar recuo"), QStringLiteral("⇥"), MenuFormatar, &TEditorDeLaudos::aumentarRecuo);
    a = novaAcao("WPANumbering1", QStringLiteral("Nu&meração"), QStringLiteral("1."), MenuFormatar, &TEditorDeLaudos::alternarNumeracao);
    a->setCheckable(true);
    a = novaAcao("WPABullets1", QStringLiteral("Marcado&res"), QStringLiteral("•"), MenuFormatar, &TEditorDeLaudos::alternarMarcadores);
    a->setCheckable(true);
    MenuFormatar->addSeparator();
    novaAcao("WPAHeaderFooter1", QStringLiteral("Cabeçal&ho e rodapé..."), QString(), MenuFormatar, &TEditorDeLaudos::editarCabecalhoERodape);

    MenuTabela = MenuDoEditor->addMenu(QStringLiteral("&Tabela"));
    MenuTabela->setObjectName(QStringLiteral("MenuTabela"));
    novaAcao("WPAInsertTable1", QStringLiteral("&Inserir tabela"), QStringLiteral("▦"), MenuTabela, &TEditorDeLaudos::pedirTabela);
    MenuTabela->addSeparator();
    a = novaAcao("WPAInsRowAbove1", QStringLiteral("Inserir linha &acima"), QString(), MenuTabela, nullptr);
    connect(a, &QAction::triggered, this, [this] { inserirLinha(false); });
    a = novaAcao("WPAInsRowBelow1", QStringLiteral("Inserir linha a&baixo"), QString(), MenuTabela, nullptr);
    connect(a, &QAction::triggered, this, [this] { inserirLinha(true); });
    a = novaAcao("WPAInsColLeft1", QStringLiteral("Inserir coluna à &esquerda"), QString(), MenuTabela, nullptr);
    connect(a, &QAction::triggered, this, [this] { inserirColuna(false); });
    a = novaAcao("WPAInsColRight1", QStringLiteral("Inserir coluna à &direita"), QString(), MenuTabela, nullptr);
    connect(a, &QAction::triggered, this, [this] { inserirColuna(true); });
    MenuTabela->addSeparator();
    novaAcao("WPADelRow1", QStringLiteral("E&xcluir linha"), QString(), MenuTabela, &TEditorDeLaudos::excluirLinhas);
    novaAcao("WPADelCol1", QStringLiteral("Ex&cluir coluna"), QString(), MenuTabela, &TEditorDeLaudos::excluirColunas);
    novaAcao("WPACombineCells1", QStringLiteral("&Mesclar células"), QString(), MenuTabela, &TEditorDeLaudos::mesclarCelulas);
    novaAcao("WPACellBorders1", QStringLiteral("B&ordas das células"), QString(), MenuTabela, &TEditorDeLaudos::alternarBordas);
    // clang-format off
    const QStringList deTabela = {QStringLiteral("WPAInsRowAbove1"), QStringLiteral("WPAInsRowBelow1"),
                                  QStringLiteral("WPAInsColLeft1"),  QStringLiteral("WPAInsColRight1"),
                                  QStringLiteral("WPADelRow1"),      QStringLiteral("WPADelCol1"),
                                  QStringLiteral("WPACombineCells1"), QStringLiteral("WPACellBorders1")};
    // clang-format on
    connect(MenuTabela, &QMenu::aboutToShow, this, [this, deTabela] {
        const QTextTable *tabela = tabelaNoCursor();
        for (const QString &n : deTabela)
            acao(n)->setEnabled(tabela != nullptr);
        // A table of as many columns as a report keeps takes no other.
        if (tabela && tabela->columns() >= kMaxColunas)
            for (const char *n : {"WPAInsColLeft1", "WPAInsColRight1"})
                acao(QLatin1String(n))->setEnabled(false);
    });

    MenuInserir = MenuDoEditor->addMenu(QStringLiteral("&Inserir"));
    MenuInserir->setObjectName(QStringLiteral("MenuInserir"));
    QMenu *simbolo = MenuInserir->addMenu(QStringLiteral("&Inserir símbolo"));
    simbolo->setObjectName(QStringLiteral("WPAInsertSymbol1"));
    for (QChar c : simbolos()) {
        a = new QAction(QString(c), this);
        a->setObjectName(QStringLiteral("Simbolo_%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper());
        simbolo->addAction(a);
        connect(a, &QAction::triggered, this, [this, c] { inserirSimbolo(c); });
    }
    a = novaAcao("WPAMovePagebreak1", QStringLiteral("&Quebra de página"), QString(), MenuInserir, &TEditorDeLaudos::WPAMovePagebreak1AfterExecute);
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    novaAcao("WPAInsertImage1", QStringLiteral("I&nserir imagem"), QString(), MenuInserir, &TEditorDeLaudos::pedirImagem);
    novaAcao("ActionInserirLinhaHorizontal", QStringLiteral("In&serir Linha Horizontal"), QString(), MenuInserir,
             &TEditorDeLaudos::ActionInserirLinhaHorizontalExecute);
    MenuInserir->addSeparator();
    MenuInserir->addAction(acao(QStringLiteral("WPAHeaderFooter1")));
}

void TEditorDeLaudos::construirBarra()
{
    BarraDoEditor->addAction(acao(QStringLiteral("WPAUndo1")));
    BarraDoEditor->addAction(acao(QStringLiteral("WPARedo1")));
    BarraDoEditor->addSeparator();
    cbFonte = new QFontComboBox(BarraDoEditor);
    cbFonte->setObjectName(QStringLiteral("cbFonte"));
    cbFonte->setMaximumWidth(180);
    BarraDoEditor->addWidget(cbFonte);
    connect(cbFonte, &QFontComboBox::textActivated, this, [this](const QString &f) { definirFonte(f); });
    cbTamanhoDaFonte = new QComboBox(BarraDoEditor);
    cbTamanhoDaFonte->setObjectName(QStringLiteral("cbTamanhoDaFonte"));
    cbTamanhoDaFonte->setEditable(true);
    for (double t : kTamanhosNaLista)
        cbTamanhoDaFonte->addItem(QString::number(t));
    cbTamanhoDaFonte->setMaximumWidth(60);
    BarraDoEditor->addWidget(cbTamanhoDaFonte);
    connect(cbTamanhoDaFonte, &QComboBox::textActivated, this, [this](const QString &t) {
        bool ok = false;
        const double v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (ok && v >= 1 && v <= 1638)
            definirTamanho(v);
        else
            refletirFormato();
    });
    for (const char *n :
         std::initializer_list<const char *>{"WPADecFontSize1", "WPAIncFontSize1", nullptr, "WPABold1", "WPAItalic1", "WPAUnderline1",
                                             "WPASuperscript1", nullptr, "WPALeft1", "WPACenter1", "WPARight1", "WPAJustify1", nullptr,
                                             "WPANumbering1", "WPABullets1", "WPAIndentDec1", "WPAIndentInc1", nullptr, "WPAInsertTable1"}) {
        if (n)
            BarraDoEditor->addAction(acao(QLatin1String(n)));
        else
            BarraDoEditor->addSeparator();
    }
    QFont negrito = acao(QStringLiteral("WPABold1"))->font();
    negrito.setBold(true);
    acao(QStringLiteral("WPABold1"))->setFont(negrito);
    aplicarIconesDaBarra();
}

void TEditorDeLaudos::aplicarIconesDaBarra()
{
    static const QHash<QString, QString> icones = {
        {QStringLiteral("WPAUndo1"), QStringLiteral("edit-undo")},
        {QStringLiteral("WPARedo1"), QStringLiteral("edit-redo")},
        {QStringLiteral("WPADecFontSize1"), QStringLiteral("format-font-size-less")},
        {QStringLiteral("WPAIncFontSize1"), QStringLiteral("format-font-size-more")},
        {QStringLiteral("WPABold1"), QStringLiteral("format-text-bold")},
        {QStringLiteral("WPAItalic1"), QStringLiteral("format-text-italic")},
        {QStringLiteral("WPAUnderline1"), QStringLiteral("format-text-underline")},
        {QStringLiteral("WPASuperscript1"), QStringLiteral("format-text-superscript")},
        {QStringLiteral("WPALeft1"), QStringLiteral("format-justify-left")},
        {QStringLiteral("WPACenter1"), QStringLiteral("format-justify-center")},
        {QStringLiteral("WPARight1"), QStringLiteral("format-justify-right")},
        {QStringLiteral("WPAJustify1"), QStringLiteral("format-justify-fill")},
        {QStringLiteral("WPANumbering1"), QStringLiteral("format-list-ordered")},
        {QStringLiteral("WPABullets1"), QStringLiteral("format-list-unordered")},
        {QStringLiteral("WPAIndentDec1"), QStringLiteral("format-indent-less")},
        {QStringLiteral("WPAIndentInc1"), QStringLiteral("format-indent-more")},
        {QStringLiteral("WPAInsertTable1"), QStringLiteral("insert-table")},
        {QStringLiteral("action_Configuracoes_do_Editor"), QStringLiteral("preferences-system")},
        {QStringLiteral("PesquisarExamesAnteriores"), QStringLiteral("system-search")},
    };
    // Outside a desktop session Qt may know neither the system's icon folders nor a theme, or
    // only the base theme, which has none of these names: the Adwaita theme the setup installs
    // stands in.
    if (!QIcon::hasThemeIcon(QStringLiteral("edit-undo"))) {
        QStringList pastas = QIcon::themeSearchPaths();
        for (const QString &p :
             QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"), QStandardPaths::LocateDirectory))
            if (!pastas.contains(p))
                pastas.append(p);
        QIcon::setThemeSearchPaths(pastas);
        if (QIcon::themeName().isEmpty())
            QIcon::setThemeName(QStringLiteral("hicolor"));
        QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
    }
    for (QAction *a : BarraDoEditor->actions()) {
        if (a->isSeparator() || a->objectName().isEmpty())
            continue;
        const QString palavras = QString(a->text()).remove(QLatin1Char('&')).remove(QStringLiteral("...")).trimmed();
        if (a->toolTip().isEmpty() || a->toolTip() == a->iconText())
            a->setToolTip(palavras);
        if (QWidget *botao = BarraDoEditor->widgetForAction(a))
            botao->setAccessibleName(palavras);
        const QString nome = icones.value(a->objectName());
        if (nome.isEmpty() || !a->icon().isNull())
            continue;
        const QIcon icone = QIcon::fromTheme(nome);
        if (!icone.isNull())
            a->setIcon(icone);
    }
}

void TEditorDeLaudos::construirStatus()
{
    auto *painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("pnlStatusDoEditor"));
    auto *linha = new QHBoxLayout(painel);
    linha->setContentsMargins(6, 1, 6, 1);
    lblPaginas = new QLabel(painel);
    lblPaginas->setObjectName(QStringLiteral("lblPaginas"));
    linha->addWidget(lblPaginas);
    linha->addStretch(1);
    auto *rotulo = new QLabel(QStringLiteral("Zoom:"), painel);
    linha->addWidget(rotulo);
    cbZoom = new QComboBox(painel);
    cbZoom->setObjectName(QStringLiteral("cbZoom"));
    cbZoom->addItem(QStringLiteral("Largura da página"), -1);
    cbZoom->addItem(QStringLiteral("Página inteira"), -2);
    for (int p : {50, 75, 100, 125, 150, 200})
        cbZoom->addItem(QStringLiteral("%1%").arg(p), p);
    cbZoom->setCurrentIndex(cbZoom->findData(100));
    linha->addWidget(cbZoom);
    connect(cbZoom, &QComboBox::activated, this, [this](int i) {
        const int v = cbZoom->itemData(i).toInt();
        if (v == -1)
            WPRichText1->definirModoDeZoom(TWPRichText::ModoDeZoom::LarguraDaPagina);
        else if (v == -2)
            WPRichText1->definirModoDeZoom(TWPRichText::ModoDeZoom::PaginaInteira);
        else
            WPRichText1->definirZoom(v / 100.0);
        WPRichText1->setFocus();
    });
    mostrarPaginas(1, 1);
}

void TEditorDeLaudos::mostrarPaginas(int atual, int total)
{
    lblPaginas->setText(QStringLiteral("Página %1 de %2").arg(atual).arg(total));
}

void TEditorDeLaudos::mostrarZoom()
{
    int indice = -1;
    if (WPRichText1->modoDeZoom() == TWPRichText::ModoDeZoom::LarguraDaPagina)
        indice = cbZoom->findData(-1);
    else if (WPRichText1->modoDeZoom() == TWPRichText::ModoDeZoom::PaginaInteira)
        indice = cbZoom->findData(-2);
    else
        indice = cbZoom->findData(qRound(WPRichText1->zoom() * 100));
    if (indice < 0) {
        // A zoom of the wheel that the list lacks joins it, in order.
        const int percentual = qRound(WPRichText1->zoom() * 100);
        int posicao = 2;
        while (posicao < cbZoom->count() && cbZoom->itemData(posicao).toInt() < percentual)
            ++posicao;
        cbZoom->insertItem(posicao, QStringLiteral("%1%").arg(percentual), percentual);
        indice = posicao;
    }
    cbZoom->setCurrentIndex(indice);
}

void TEditorDeLaudos::refletirFormato()
{
    // The tool bar shows the formatting at the caret (the start of a selection), and the paragraph
    // formats of the paragraph the paragraph commands format.
    m_refletindo = true;
    const QTextCursor c = WPRichText1->cursorDosParagrafos();
    const QTextCharFormat f = WPRichText1->currentCharFormat();
    acao(QStringLiteral("WPABold1"))->setChecked(f.fontWeight() >= QFont::DemiBold);
    acao(QStringLiteral("WPAItalic1"))->setChecked(f.fontItalic());
    acao(QStringLiteral("WPAUnderline1"))->setChecked(f.fontUnderline());
    acao(QStringLiteral("WPASuperscript1"))->setChecked(f.verticalAlignment() == QTextCharFormat::AlignSuperScript);
    QString familia = f.fontFamilies().toStringList().value(0);
    if (familia.isEmpty())
        familia = WPRichText1->document()->defaultFont().family();
    cbFonte->setCurrentFont(QFont(familia));
    cbFonte->setEditText(familia);
    double tamanho = f.fontPointSize();
    if (tamanho <= 0)
        tamanho = WPRichText1->document()->defaultFont().pointSizeF();
    cbTamanhoDaFonte->setEditText(QString::number(tamanho));
    const Qt::Alignment a = c.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    const char *nome = a == Qt::AlignHCenter ? "WPACenter1" : a == Qt::AlignRight ? "WPARight1" : a == Qt::AlignJustify ? "WPAJustify1" : "WPALeft1";
    acao(QLatin1String(nome))->setChecked(true);
    const QTextList *lista = c.currentList();
    // Disc, circle and square are bullets; decimal and the letters and numerals below it number.
    const bool numerada = lista && lista->format().style() <= QTextListFormat::ListDecimal;
    acao(QStringLiteral("WPANumbering1"))->setChecked(lista && numerada);
    acao(QStringLiteral("WPABullets1"))->setChecked(lista && !numerada);
    m_refletindo = false;
}
