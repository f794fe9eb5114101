#include "EditorDeModelo.h"

#include "Comum/ArquivosDoPrograma.h"
#include "DocxWriter.h"
#include "EditorDeLaudos.h"
#include "EntradasPorCaminho.h"
#include "LeituraDeLaudos.h"
#include "LinhaHorizontal.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "RtfComum.h"
#include "RtfWriter.h"
#include "WPRichText.h"
#include "TextoArquivo.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QFontComboBox>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const QColor kCinzaDaLinha(128, 128, 128);

// The sixteen colours of the colour box.
// clang-format off
const std::pair<const char *, QRgb> kCores[] = {
    {"Preto", qRgb(0, 0, 0)},          {"Marrom", qRgb(128, 0, 0)},        {"Verde", qRgb(0, 128, 0)},
    {"Oliva", qRgb(128, 128, 0)},      {"Azul-marinho", qRgb(0, 0, 128)},  {"Roxo", qRgb(128, 0, 128)},
    {"Azul-petróleo", qRgb(0, 128, 128)}, {"Cinza", qRgb(128, 128, 128)}, {"Prata", qRgb(192, 192, 192)},
    {"Vermelho", qRgb(255, 0, 0)},     {"Lima", qRgb(0, 255, 0)},          {"Amarelo", qRgb(255, 255, 0)},
    {"Azul", qRgb(0, 0, 255)},         {"Fúcsia", qRgb(255, 0, 255)},      {"Água", qRgb(0, 255, 255)},
    {"Branco", qRgb(255, 255, 255)},
};
// clang-format on

QIcon amostraDeCor(const QColor &cor)
{
    QPixmap p(14, 14);
    p.fill(cor);
    QPainter(&p).drawRect(0, 0, 13, 13);
    return QIcon(p);
}

// A paragraph of a header or footer made here: left or right aligned, in the editor's default font.
void novoParagrafo(QTextCursor &c, Qt::Alignment alinhamento, bool primeiro)
{
    QTextBlockFormat f;
    f.setAlignment(alinhamento);
    if (primeiro)
        c.setBlockFormat(f);
    else
        c.insertBlock(f);
}

void inserirCampo(QTextCursor &c, const QString &instrucao)
{
    QTextCharFormat f;
    f.setProperty(RtfComum::kPropriedadeCampo, instrucao);
    c.insertText(QStringLiteral("1"), f);
    c.setCharFormat(QTextCharFormat());
}

QString rtfDaParte(const QTextDocument &documento)
{
    RtfWriter escritor;
    return QString::fromLatin1(escritor.escrever(&documento));
}

QTextDocument *documentoDeParte(QObject *dono)
{
    auto *d = new QTextDocument(dono);
    QFont fonte(TEditorDeLaudos::kFontePadrao);
    fonte.setPointSizeF(TEditorDeLaudos::kTamanhoPadrao);
    d->setDefaultFont(fonte);
    LinhaHorizontal::registrar(d);
    return d;
}

} // namespace

TEditorDeModelo::TEditorDeModelo(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EditorDeModelo"));
    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    ActionToolBarWPT = new QToolBar(this);
    ActionToolBarWPT->setObjectName(QStringLiteral("ActionToolBarWPT"));
    ActionToolBarWPT->setIconSize(QSize(16, 16));
    coluna->addWidget(ActionToolBarWPT);
    editor = new TEditorDeLaudos(this);
    WPRichText = editor->WPRichText1;
    // The model has its own tool bar; the editor's menus and tool bar stay out of the way.
    editor->MenuDoEditor->hide();
    editor->BarraDoEditor->hide();
    coluna->addWidget(editor, 1);

    // An A4 page with margins of 3 cm at the sides and 2.5 cm at top and bottom, as wide as the view.
    ModeloDePagina pagina = WPRichText->pagina();
    pagina.largura = 11906;
    pagina.altura = 16838;
    pagina.margemEsquerda = pagina.margemDireita = 1701;
    pagina.margemSuperior = pagina.margemInferior = 1417;
    {
        const TWPRichText::Abertura inicio(WPRichText);
        WPRichText->definirMedidasDaPagina(pagina);
    }
    WPRichText->definirModoDeZoom(TWPRichText::ModoDeZoom::LarguraDaPagina);
    construirBarra();
    connect(WPRichText, &QTextEdit::textChanged, this, &TEditorDeModelo::alterado);
    connect(WPRichText, &TWPRichText::blocosMudaram, this, &TEditorDeModelo::alterado);
}

void TEditorDeModelo::construirBarra()
{
    const auto propria = [this](const char *nome, const QString &texto, const QString &dica, void (TEditorDeModelo::*metodo)()) {
        auto *a = new QAction(texto, this);
        a->setObjectName(QLatin1String(nome));
        a->setToolTip(dica);
        connect(a, &QAction::triggered, this, [this, metodo] { Executa_Protegido([this, metodo] { (this->*metodo)(); }); });
        ActionToolBarWPT->addAction(a);
        return a;
    };
    ActionNovo = propria("ActionNovo", QStringLiteral("Novo"), QStringLiteral("Novo"), &TEditorDeModelo::ActionNovoExecute);
    ActionAbrir = propria("ActionAbrir", QStringLiteral("Abrir"), QStringLiteral("Abrir"), &TEditorDeModelo::ActionAbrirExecute);
    WPASaveAs1 = propria("WPASaveAs1", QStringLiteral("Salvar como"), QStringLiteral("Salvar como"), &TEditorDeModelo::WPASaveAs1Execute);
    ActionNovo->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    ActionAbrir->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    WPASaveAs1->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    editor->acao(QStringLiteral("WPAUndo1"))->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    editor->acao(QStringLiteral("WPARedo1"))->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    editor->acao(QStringLiteral("WPAHeaderFooter1"))->setIconText(QStringLiteral("▭"));
    editor->acao(QStringLiteral("WPAInsertImage1"))->setIconText(QStringLiteral("▨"));
    ActionToolBarWPT->addSeparator();
    for (const char *n : std::initializer_list<const char *>{"WPAHeaderFooter1", nullptr, "WPAUndo1", "WPARedo1", nullptr, "WPABold1", "WPAItalic1",
                                                             "WPAUnderline1", nullptr, "WPALeft1", "WPACenter1", "WPARight1", "WPAJustify1", nullptr,
                                                             "WPABullets1", "WPANumbering1", nullptr, "WPAInsertTable1", "WPAInsertImage1"}) {
        if (!n) {
            ActionToolBarWPT->addSeparator();
            continue;
        }
        ActionToolBarWPT->addAction(editor->acao(QLatin1String(n)));
    }

    // The three font boxes on a row of their own under the tool bar.
    auto *fontes = pnlFontes = new QWidget(this);
    fontes->setObjectName(QStringLiteral("pnlFontes"));
    auto *linha = new QHBoxLayout(fontes);
    linha->setContentsMargins(4, 2, 4, 2);
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, fontes);
    WPComboBoxNomeFonte = new QFontComboBox(fontes);
    WPComboBoxNomeFonte->setObjectName(QStringLiteral("WPComboBoxNomeFonte"));
    linha->addWidget(WPComboBoxNomeFonte, 1);
    connect(WPComboBoxNomeFonte, &QFontComboBox::textActivated, editor, &TEditorDeLaudos::definirFonte);

    WPComboBoxTamFonte = new QComboBox(fontes);
    WPComboBoxTamFonte->setObjectName(QStringLiteral("WPComboBoxTamFonte"));
    for (int t = 6; t <= 72; ++t)
        WPComboBoxTamFonte->addItem(QString::number(t));
    WPComboBoxTamFonte->setCurrentText(QStringLiteral("11"));
    linha->addWidget(WPComboBoxTamFonte);
    connect(WPComboBoxTamFonte, &QComboBox::textActivated, editor, [this](const QString &t) { editor->definirTamanho(t.toDouble()); });

    WPComboBoxCorFonte = new QComboBox(fontes);
    WPComboBoxCorFonte->setObjectName(QStringLiteral("WPComboBoxCorFonte"));
    for (const auto &[nome, rgb] : kCores)
        WPComboBoxCorFonte->addItem(amostraDeCor(QColor(rgb)), QString::fromUtf8(nome), QColor(rgb));
    linha->addWidget(WPComboBoxCorFonte);
    connect(WPComboBoxCorFonte, &QComboBox::activated, editor,
            [this](int i) { editor->definirCorDoTexto(WPComboBoxCorFonte->itemData(i).value<QColor>()); });

    // The boxes follow the caret.
    connect(WPRichText, &QTextEdit::currentCharFormatChanged, this, [this](const QTextCharFormat &f) {
        const QSignalBlocker b1(WPComboBoxNomeFonte), b2(WPComboBoxTamFonte);
        const QStringList familias = f.fontFamilies().toStringList();
        if (!familias.isEmpty()) {
            // The name the text asks for ("Calibri"), not the one drawn in its place here.
            WPComboBoxNomeFonte->setCurrentFont(QFont(familias.first()));
            WPComboBoxNomeFonte->setEditText(familias.first());
        }
        if (f.fontPointSize() > 0)
            WPComboBoxTamFonte->setCurrentText(QString::number(qRound(f.fontPointSize())));
    });
}

// ---- Files ---------------------------------------------------------------------------------------

QString TEditorDeModelo::caminhoDoModelo()
{
    return TextoArquivo::resolverSemCaixa(Descobre_Pasta_de_Configuracoes() + QStringLiteral("VELMORA.PRE"));
}

QString TEditorDeModelo::caminhoDoExemplo()
{
    return Pasta_do_Programa() + QStringLiteral("mod_cab_novo.DAT");
}

bool TEditorDeModelo::carregar(const QString &arquivo, QString *erro)
{
    // RTF or DOCX, recognised from the content.
    const bool ok = Le_Arquivo_de_Laudo(arquivo, WPRichText, erro);
    WPRichText->irParaOInicio();
    emit alterado();
    return ok;
}

bool TEditorDeModelo::carregarModeloOuExemplo(QString *erro)
{
    const QString modelo = caminhoDoModelo();
    return carregar(TextoArquivo::existe(modelo) ? modelo : caminhoDoExemplo(), erro);
}

QByteArray TEditorDeModelo::rtf() const
{
    return WPRichText->rtfCompleto();
}

// ---- Header and footer -------------------------------------------------------------------------------

int TEditorDeModelo::ultimoBloco(ParteDaPagina parte) const
{
    const QList<ModeloDePagina::Bloco> blocos = WPRichText->pagina().blocos();
    for (qsizetype i = blocos.size() - 1; i >= 0; --i)
        if (blocos[i].parte == parte)
            return int(i);
    return -1;
}

int TEditorDeModelo::IndexDoCabecalho() const
{
    return ultimoBloco(ParteDaPagina::Cabecalho);
}

int TEditorDeModelo::IndexDoRodape() const
{
    return ultimoBloco(ParteDaPagina::Rodape);
}

bool TEditorDeModelo::temCabecalho() const
{
    return IndexDoCabecalho() != -1;
}

bool TEditorDeModelo::temRodape() const
{
    return IndexDoRodape() != -1;
}

void TEditorDeModelo::criarParaTodasAsPaginas(ParteDaPagina parte, const QString &rtf)
{
    // The last block of that part goes; the new one is for every page.
    ModeloDePagina blocos = WPRichText->pagina();
    if (const int i = ultimoBloco(parte); i != -1) {
        const ModeloDePagina::Bloco velho = blocos.blocos().at(i);
        blocos.bloco(velho.parte, velho.faixa).clear();
    }
    blocos.bloco(parte, FaixaDePaginas::Todas) = rtf;
    WPRichText->definirBlocos(blocos);
}

void TEditorDeModelo::Insere_Cabecalho(bool ComLinhaDivisoria)
{
    QTextDocument *d = documentoDeParte(this);
    QTextCursor c(d);
    novoParagrafo(c, Qt::AlignLeft, true);
    c.insertText(QStringLiteral("clique aqui para editar o cabeçalho padrão"));
    if (ComLinhaDivisoria) {
        novoParagrafo(c, Qt::AlignLeft, false);
        LinhaHorizontal::inserir(c, kCinzaDaLinha);
        novoParagrafo(c, Qt::AlignLeft, false);
    }
    criarParaTodasAsPaginas(ParteDaPagina::Cabecalho, rtfDaParte(*d));
    delete d;
    editor->editarCabecalhoERodape(ParteDaPagina::Cabecalho, FaixaDePaginas::Todas);
}

void TEditorDeModelo::Insere_Rodape(bool ComNumeracao)
{
    QTextDocument *d = documentoDeParte(this);
    QTextCursor c(d);
    novoParagrafo(c, Qt::AlignLeft, true);
    LinhaHorizontal::inserir(c, kCinzaDaLinha);
    novoParagrafo(c, Qt::AlignLeft, false);
    c.insertText(QStringLiteral("clique aqui para editar o rodapé padrão"));
    if (ComNumeracao) {
        novoParagrafo(c, Qt::AlignRight, false);
        c.insertText(QStringLiteral("pág. "));
        inserirCampo(c, QStringLiteral("PAGE"));
        c.insertText(QStringLiteral(" de "));
        inserirCampo(c, QStringLiteral("NUMPAGES"));
    }
    criarParaTodasAsPaginas(ParteDaPagina::Rodape, rtfDaParte(*d));
    delete d;
    editor->editarCabecalhoERodape(ParteDaPagina::Rodape, FaixaDePaginas::Todas);
}

void TEditorDeModelo::excluirCabecalhoERodape()
{
    ModeloDePagina semBlocos = WPRichText->pagina();
    semBlocos.limparBlocos();
    WPRichText->definirBlocos(semBlocos);
}

// ---- Tool bar -------------------------------------------------------------------------------------------

void TEditorDeModelo::ActionNovoExecute()
{
    // A model that was to be saved and was not stays in the editor.
    if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Salvar o modelo atual?"), QStringLiteral("Confirmação"), BotaoPadrao::Nao) == ID_SIM
        && !salvarComo())
        return;
    WPRichText->limpar();
    WPRichText->reformatar();
    WPRichText->setFocus();
    emit alterado();
}

void TEditorDeModelo::ActionAbrirExecute()
{
    Dialogos::PedidoDeArquivo p;
    p.modo = Dialogos::PedidoDeArquivo::Modo::Abrir;
    p.titulo = QStringLiteral("Escolha o arquivo que deseja abrir:");
    p.filtro = QStringLiteral("Formatos suportados (*.DOCX *.RTF *.docx *.rtf);;Microsoft Word (*.DOCX *.docx);;"
                              "Arquivo de texto RTF (*.RTF *.rtf);;Todos os arquivos (*)");
    p.pastaInicial = !m_pastaInicial.isEmpty() && QFileInfo(m_pastaInicial).isDir() ? m_pastaInicial : QString();
    const std::optional<QString> arquivo = Dialogos::escolherArquivo(p);
    if (!arquivo)
        return;
    QString erro;
    if (!carregar(*arquivo, &erro))
        Dialogos::Aviso(QStringLiteral("Não foi possível abrir o modelo ") + *arquivo + QStringLiteral(":\r\n") + erro);
    WPRichText->setFocus();
}

void TEditorDeModelo::WPASaveAs1Execute()
{
    salvarComo();
}

bool TEditorDeModelo::salvarComo()
{
    Dialogos::PedidoDeArquivo p;
    p.modo = Dialogos::PedidoDeArquivo::Modo::Salvar;
    p.titulo = QStringLiteral("Escolha um local para gravar o modelo:");
    p.filtro = QStringLiteral("Microsoft Word (*.DOCX *.docx);;Arquivo de texto RTF (*.RTF *.rtf)");
    p.nomeSugerido = QStringLiteral("Modelo.DOCX");
    p.confirmarSubstituicao = false; // asked once, below
    std::optional<QString> arquivo = Dialogos::escolherArquivo(p);
    if (!arquivo)
        return false;
    if (QFileInfo(*arquivo).suffix().isEmpty())
        arquivo = *arquivo + QStringLiteral(".DOCX");
    if (QFileInfo::exists(*arquivo)
        && Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("O arquivo selecionado já existe e será substituído. Confirma?"),
                                         QStringLiteral("Confirmação"), BotaoPadrao::Nao)
            != ID_SIM) {
        WPRichText->setFocus();
        return false;
    }
    // A Word document unless an RTF file was asked for; both through a temporary file.
    const bool comoRtf = QFileInfo(*arquivo).suffix().compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0;
    QString erro;
    bool gravou;
    if (comoRtf) {
        RtfWriter escritor;
        gravou = escritor.gravar(*arquivo, WPRichText->document(), WPRichText->pagina());
        erro = escritor.errorString();
    } else {
        DocxWriter escritor;
        gravou = escritor.gravar(*arquivo, WPRichText->document(), WPRichText->pagina());
        erro = escritor.errorString();
    }
    if (gravou)
        Dialogos::Informacao(QStringLiteral("Arquivo gravado com sucesso."));
    else
        Dialogos::Erro(QStringLiteral("Não foi possível gravar o modelo:\r\n") + erro);
    WPRichText->setFocus();
    return gravou;
}
