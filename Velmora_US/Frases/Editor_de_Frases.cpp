/*
 * Edits the phrase bank in a tabbed dialog, one tab per phrase section of the XML store. Showing
 * the window updates the bank, builds the tabs and registers the editable rows by key in shared
 * maps, where restoring, checking and saving find their widgets. Saving checks all texts first,
 * writes the store, runs the upkeep and then keeps the earlier bytes as the backup. Every close
 * passes through one handler, where two flags tell whether the user has already saved or
 * cancelled. Searching only hides rows and disables tabs, so filtered-out phrases are still saved.
 */
#include "Editor_de_Frases.h"

#include "Comum/JanelaModal.h"
#include "Comum/PageControl.h"
#include "ControlesDeFormulario.h"
#include "Dicas_Avancadas.h"
#include "EntradasPorCaminho.h"
#include "GravacaoSegura.h"
#include "Ostrak_RotinasGerais.h"
#include "Ostrak_RotinasGerais_Paragrafos.h"
#include "Ostrak_RotinasGerais_Texto.h"
#include "TextoArquivo.h"
#include "Unit_Banco_de_Frases_US.h"
#include "uCiaXml.h"

#include <QCloseEvent>
#include <QCollator>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QWheelEvent>

#include <optional>

TFormEditorFrases *FormEditorFrases = nullptr;

namespace {

const QString kPrefixoDoEdit = QStringLiteral("lbledit_");
// The button's object name is this prefix plus the phrase key, and the restore handler cuts the
// prefix off again to get the key. Changing one side alone would break the lookup.
const QString kPrefixoDoBotao = QStringLiteral("btnRestaura_Frase_");
const QString kPrefixoDoRotuloDoUsuario = QStringLiteral("lbl_Frases_do_Usuario");
const QString kPrefixoDoTextoDoUsuario = QStringLiteral("memo_Frases_do_Usuario");
// The leading asterisk is a marker, not decoration: saving recognises a phrase to be restored by
// its first character, so this text must keep it.
const QString kTextoDeRestauracao = QStringLiteral("* O VALOR ORIGINAL DESTA FRASE SERÁ RESTAURADO APÓS CLICAR NO BOTÃO \"GRAVAR ALTERAÇÕES\"");
const QString kCaracteresDeNome = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
constexpr int kMaximoDoNome = 20;
// The limit on a user phrase's content, in QString characters; the text box cuts anything beyond
// it as it changes.
constexpr int kMaximoDoTexto = 254;
// Pixels that the current tab moves for one wheel step.
constexpr int kPassoDaRoda = 60;

// Sections of the old numbered layout that are not phrase sections.
bool secaoIgnorada(const QString &secao)
{
    // clang-format off
    static const QStringList ignoradas = {
        QStringLiteral("0"),  QStringLiteral("1"),  QStringLiteral("1b"), QStringLiteral("2"),  QStringLiteral("3"),
        QStringLiteral("4"),  QStringLiteral("5"),  QStringLiteral("6"),  QStringLiteral("7"),  QStringLiteral("8"),
        QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"),
        QStringLiteral("14"), QStringLiteral("15"), QStringLiteral("16"),
    };
    // clang-format on
    return ignoradas.contains(secao);
}

// Keys in the order the editor lists them: ascending, letter case ignored, in the Portuguese
// collation (so "Frase_do_Usuario_10" follows "Frase_do_Usuario_1").
void ordenarChaves(QStringList &chaves)
{
    QCollator ordem(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Numeric mode stays off, so a key ending in "_10" sorts before one ending in "_2". Keys that
    // differ only in case compare as equal, and the stable sort leaves them in the order they were
    // read.
    ordem.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(chaves.begin(), chaves.end(), [&ordem](const QString &a, const QString &b) { return ordem.compare(a, b) < 0; });
}

// The search words and the row texts must both pass through here; comparing a converted text with
// an unconverted one would miss matches.
QString normalizarParaPesquisa(const QString &texto)
{
    return RemoveCaracteresAcentuados(texto).toUpper();
}

// The label belongs to the given parent, so callers need not delete it. The colour is set by style
// sheet, the size and weight through the font.
QLabel *rotulo(QWidget *pai, const QString &texto, const QString &cor, int pontos, bool negrito = false)
{
    auto *l = new QLabel(texto, pai);
    QFont f = l->font();
    f.setPointSize(pontos);
    f.setBold(negrito);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(cor));
    return l;
}

} // namespace

// The content of one tab: the rows of a phrase section or of the user phrases, placed as the
// window was drawn (rows every 50 or 75 pixels, edits stretching with the width), and filtered by
// the search.
class TPainelDeFrases : public QWidget
{
public:
    // One phrase of a program section. The widgets are children of the panel, which owns them; the
    // row only groups the pointers, so copying a row copies no widget.
    struct LinhaDeFrase {
        QString chave;
        QLabel *rotulo;
        QLineEdit *edit;
        QPushButton *botao;
        QLabel *padrao;
        // When false, no default text was found for the key and the label beside the name stays
        // empty. An empty textoPadrao with this set is different: the default exists and is shown
        // as "(vazio)".
        bool temPadrao;
        QString textoPadrao;
        // The search's verdict on the row, kept apart from the widgets' own state: a widget on a
        // tab that is not showing reports itself as not visible even when its row matches.
        bool visivel = true;
    };
    // One user phrase, stored under a single key but edited in two fields: a one-line name and a
    // content box that may hold several lines.
    struct LinhaDoUsuario {
        QString chave;
        QLabel *rotuloDoNome;
        QLineEdit *nome;
        QLabel *rotuloDoTexto;
        QPlainTextEdit *texto;
        bool visivel = true;
    };

    // clang-format off
    TPainelDeFrases(bool doUsuario, QWidget *pai) : QWidget(pai), m_doUsuario(doUsuario) {}

    bool doUsuario() const { return m_doUsuario; }
    QList<LinhaDeFrase> frases;
    // clang-format on
    QList<LinhaDoUsuario> usuario;
    // Stays null in the panels of program sections; only the user's panel has instructions and an
    // example row.
    QLabel *instrucoes = nullptr;
    QList<QWidget *> exemplo; // name label, name edit, text label, text box

    // Shows the rows that hold every word of the search; returns how many.
    int filtrar(const QStringList &palavras)
    {
        // Each word must occur somewhere in the row, but different words may match different
        // fields: with "FIGADO NORM", one may be in the key and the other in the text. The newline
        // between fields keeps a word from matching across the end of one and the start of the
        // next. With no words the loop is skipped and each row passes.
        const auto contem = [&palavras](const QStringList &campos) {
            const QString tudo = normalizarParaPesquisa(campos.join(QLatin1Char('\n')));
            for (const QString &p : palavras)
                if (!tudo.contains(p))
                    return false;
            return true;
        };
        int achadas = 0;
        for (LinhaDeFrase &l : frases) {
            l.visivel = contem({l.chave, l.edit->text(), l.textoPadrao});
            achadas += l.visivel;
        }
        for (LinhaDoUsuario &l : usuario) {
            l.visivel = contem({l.nome->text(), l.texto->toPlainText()});
            achadas += l.visivel;
        }
        // The example and the instructions are not search results, so they are hidden while there
        // are search words and are not counted.
        for (QWidget *w : exemplo)
            w->setVisible(palavras.isEmpty());
        if (instrucoes)
            instrucoes->setVisible(palavras.isEmpty());
        // The rows must be placed after the flags are set, since the layout closes the gaps left
        // by hidden rows.
        posicionar();
        return achadas;
    }

    // Rewrites the grey label beside a phrase: it says the text is the default, or quotes the
    // default when the edit differs from it. It runs on every change of the edit, so the note
    // follows the typing.
    void atualizarPadrao(LinhaDeFrase &l) const
    {
        if (!l.temPadrao) {
            l.padrao->clear();
            return;
        }
        const QString texto = l.edit->text() == l.textoPadrao
            ? QStringLiteral("(texto padrão)")
            : QStringLiteral("Padrão: ") + (l.textoPadrao.isEmpty() ? QStringLiteral("(vazio)") : l.textoPadrao);
        l.padrao->setToolTip(l.textoPadrao.isEmpty() ? QString() : l.textoPadrao);
        // The full text is kept as a property because the label shows only what fits; elidir
        // shortens it afresh from here, and widening the window brings the cut part back.
        l.padrao->setProperty("textoCompleto", texto);
        elidir(l);
    }

    // Places the visible rows from top to bottom by fixed steps and sets the panel's minimum
    // height from the last one. It reads only the visivel flags and the width, so it can be called
    // again after any filter or resize.
    void posicionar()
    {
        const int largura = width();
        int fundo = 0;
        if (!m_doUsuario) {
            int i = 0;
            for (LinhaDeFrase &l : frases) {
                for (QWidget *w : {static_cast<QWidget *>(l.rotulo), static_cast<QWidget *>(l.edit), static_cast<QWidget *>(l.botao),
                                   static_cast<QWidget *>(l.padrao)})
                    w->setVisible(l.visivel);
                if (!l.visivel)
                    continue;
                // The counter advances only for visible rows, so they stand at 40, 90, 140 and so
                // on without gaps. The name label sits just above y, which is why the first row
                // starts at 40.
                const int y = 40 + 50 * i++;
                // The button keeps to the right edge, yet never left of x = 210, so the edit stays
                // at least 200 wide. In a panel 800 wide the button starts at 742 and the edit
                // spans 10 to 742, a width of 732.
                const int xBotao = qMax(10 + 200, largura - 58);
                l.edit->setGeometry(10, y, xBotao - 10, l.edit->sizeHint().height());
                l.botao->setGeometry(xBotao, y - 2, 55, 21);
                const QSize r = l.rotulo->sizeHint();
                l.rotulo->setGeometry(10, y - r.height() - 1, r.width(), r.height());
                const int xPadrao = 10 + r.width() + 12;
                l.padrao->setGeometry(xPadrao, y - r.height() - 1, qMax(0, xBotao + 55 - xPadrao), r.height());
                // The shortening depends on the label's width, so it has to follow setGeometry.
                elidir(l);
                fundo = y + 40;
            }
        } else {
            // The rows move down as far as the instructions need more than their two lines.
            int deslocamento = 0;
            if (instrucoes) {
                const int larguraDasInstrucoes = qMax(200, qMin(700, largura - 20));
                // 35 is the height the layout was drawn for. If the wrapped text needs 52,
                // everything below moves down by 17: the example row goes from 70 to 87 and the
                // first user row from 145 to 162, with the next at 237.
                const int altura = qMax(35, instrucoes->heightForWidth(larguraDasInstrucoes));
                instrucoes->setGeometry(10, 10, larguraDasInstrucoes, altura);
                deslocamento = altura - 35;
            }
            // isHidden() is true only for widgets hidden on their own account, not for those whose
            // tab or window is not showing yet. With isVisible() the example would be left
            // unplaced when the tab is built.
            const bool comExemplo = exemplo.size() == 4 && !exemplo[0]->isHidden();
            if (comExemplo)
                colocarLinhaDoUsuario(exemplo[0], exemplo[1], exemplo[2], exemplo[3], 70 + deslocamento, largura);
            int i = 0;
            // During a search the example and the instructions are gone, so the matching rows
            // start near the top, at 30.
            const int inicio = comExemplo ? 145 + deslocamento : 30;
            for (LinhaDoUsuario &l : usuario) {
                for (QWidget *w : {static_cast<QWidget *>(l.rotuloDoNome), static_cast<QWidget *>(l.nome), static_cast<QWidget *>(l.rotuloDoTexto),
                                   static_cast<QWidget *>(l.texto)})
                    w->setVisible(l.visivel);
                if (!l.visivel)
                    continue;
                const int y = inicio + 75 * i++;
                colocarLinhaDoUsuario(l.rotuloDoNome, l.nome, l.rotuloDoTexto, l.texto, y, largura);
                fundo = y + 60;
            }
            fundo = qMax(fundo, inicio);
        }
        // The scroll area fits the panel to its viewport but never below this minimum, so this
        // height is what makes a long tab scroll. The extra 10 leaves a margin under the last row.
        setMinimumHeight(fundo + 10);
    }

protected:
    void resizeEvent(QResizeEvent *evento) override
    {
        QWidget::resizeEvent(evento);
        // Height has no part in the layout, and posicionar itself changes the minimum height, so
        // reacting to height changes would only repeat the work.
        if (evento->oldSize().width() != evento->size().width())
            posicionar();
    }

private:
    // Fits the stored full text to the label's present width, ending it in an ellipsis when it is
    // too long. It needs both the property and the geometry to be set beforehand.
    static void elidir(LinhaDeFrase &l)
    {
        const QString completo = l.padrao->property("textoCompleto").toString();
        l.padrao->setText(l.padrao->fontMetrics().elidedText(completo, Qt::ElideRight, qMax(0, l.padrao->width())));
    }

    // Lays out one name and content pair, used for the example and the real rows alike. The name
    // takes x 10 to 150 and the content starts at 155, leaving 53 free on the right but keeping at
    // least 200: a panel 800 wide gives it 592.
    static void colocarLinhaDoUsuario(QWidget *rotuloDoNome, QWidget *nome, QWidget *rotuloDoTexto, QWidget *texto, int y, int largura)
    {
        const int alturaDoRotulo = rotuloDoNome->sizeHint().height();
        nome->setGeometry(10, y, 140, nome->sizeHint().height());
        rotuloDoNome->setGeometry(10, y - alturaDoRotulo - 1, 140, alturaDoRotulo);
        rotuloDoTexto->setGeometry(155, y - 19, 200, 17);
        texto->setGeometry(155, y, qMax(200, largura - 155 - 53), 40);
    }

    bool m_doUsuario;
};

// Builds the fixed controls only; the tabs come later, when the window is first shown. Search and
// scrolling must therefore cope with PageControl1 still being null.
TFormEditorFrases::TFormEditorFrases(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormEditorFrases"));
    setWindowTitle(QStringLiteral("Velmora - Editor do banco de frases"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    resize(kLargura, kAltura);
    setMinimumSize(900, 600);

    Label1 = rotulo(this, QStringLiteral("Use esta janela para personalizar as frases usadas pelo Velmora: "), QStringLiteral("blue"), 8, true);
    Label1->setObjectName(QStringLiteral("Label1"));

    edtPesquisarFrases = new QLineEdit(this);
    edtPesquisarFrases->setObjectName(QStringLiteral("edtPesquisarFrases"));
    edtPesquisarFrases->setPlaceholderText(QStringLiteral("Pesquisar nas chaves e nos textos das frases"));
    edtPesquisarFrases->setClearButtonEnabled(true);
    edtPesquisarFrases->setToolTip(QStringLiteral("Exibe somente as frases cujo nome ou texto contém as palavras digitadas"));

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setStyleSheet(QStringLiteral("QScrollArea#ScrollBox1 { background: #F0F0F0; }"));
    // Wheel events over a scroll area arrive at its viewport, so the filter goes there and not on
    // the scroll area itself.
    ScrollBox1->viewport()->installEventFilter(this);

    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setToolTip(QStringLiteral("Desconsidera as modificações efetuadas"));
    btnGravarAlteracoes = new QPushButton(QStringLiteral("Gravar alterações"), this);
    btnGravarAlteracoes->setObjectName(QStringLiteral("btnGravarAlteracoes"));
    btnGravarAlteracoes->setToolTip(QStringLiteral("Salva as configurações atuais"));
    for (QPushButton *b : {btnCancelar, btnGravarAlteracoes}) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        // In a dialog, Enter presses an auto-default button; without this, Enter in the search box
        // could start a save or a cancel.
        b->setAutoDefault(false);
    }

    gbObservacaoDopplerObstetrico = new QGroupBox(this);
    gbObservacaoDopplerObstetrico->setObjectName(QStringLiteral("gbObservacaoDopplerObstetrico"));
    gbObservacaoDopplerObstetrico->setEnabled(false);
    Label3 = rotulo(gbObservacaoDopplerObstetrico, QStringLiteral("DICAS IMPORTANTES: "), QStringLiteral("red"), 8, true);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(8, 6, 200, 16);
    Label6 = rotulo(gbObservacaoDopplerObstetrico,
                    QStringLiteral("Para restaurar o valor original de uma frase clique no botão \"RESETAR\" localizado à direita da frase, e "
                                   "depois no botão \"Gravar alterações\". O valor padrão da frase será automaticamente restaurado.\n\n"
                                   "Os símbolos '%1','%2','%3' indicam VARIÁVEIS, ou seja, partes da frase que serão preenchidas "
                                   "automaticamente pelo Velmora."),
                    QStringLiteral("blue"), 8);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setWordWrap(true);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblExibeDicasAvancadas = rotulo(this, QStringLiteral("clique aqui para ajuda"), QStringLiteral("red"), 8, true);
    lblExibeDicasAvancadas->setObjectName(QStringLiteral("lblExibeDicasAvancadas"));
    {
        QFont f = lblExibeDicasAvancadas->font();
        f.setUnderline(true);
        lblExibeDicasAvancadas->setFont(f);
    }
    lblExibeDicasAvancadas->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the click on this link-like label is picked up in
    // eventFilter as a mouse release.
    lblExibeDicasAvancadas->installEventFilter(this);

    connect(btnCancelar, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { btnCancelarClick(); }); });
    connect(btnGravarAlteracoes, &QPushButton::clicked, this, [this] { Executa_Protegido([this] { btnGravarAlteracoesClick(); }); });
    // The clear button of the field also comes through textChanged; an empty text gives no words,
    // which brings back all rows, the plain captions and the enabled tabs.
    connect(edtPesquisarFrases, &QLineEdit::textChanged, this, [this](const QString &t) { Executa_Protegido([&] { Pesquisa_Frases(t); }); });

    // A widget that is not shown yet gets its resize event only when it is about to appear, so the
    // first layout is requested here.
    posicionarControles();
    FormCreate();
}

TFormEditorFrases::~TFormEditorFrases() = default;

// Grows each dimension on its own to the screen's less 150, and never shrinks one. For a 900 x 950
// window on a 1920 x 1080 screen the width becomes 1770, while the height stays 950 because 1080
// does not exceed 1100.
QSize TFormEditorFrases::tamanhoParaATela(const QSize &tela, const QSize &janela)
{
    QSize r = janela;
    if (tela.width() > janela.width() + 150)
        r.setWidth(tela.width() - 150);
    if (tela.height() > janela.height() + 150)
        r.setHeight(tela.height() - 150);
    return r;
}

void TFormEditorFrases::posicionarControles()
{
    // The window's design, anchored as drawn: the tabs stretch both ways, the buttons keep to the
    // bottom corners and the tips stay centred at the bottom. The tips' box grows upwards when the
    // screen's font needs more lines than Tahoma did, and the tabs give way to it.
    const int w = width();
    const int h = height();
    Label1->setGeometry(12, 10, Label1->sizeHint().width(), 13);
    // Right-aligned with the tabs, but pushed right rather than over the title when the title's
    // text is wide.
    edtPesquisarFrases->setGeometry(qMax(Label1->x() + Label1->width() + 12, w - 17 - 320), 4, 320, 23);
    const int alturaDasDicas = Label6->heightForWidth(497);
    // 22 is where the tips' text starts inside the box and 3 the space below it. A text 90 high
    // makes the box 115 instead of 93; in a window 700 high its top is then 568 and the tabs end
    // at 563, five pixels above it.
    const int alturaDaCaixa = qMax(93, 22 + alturaDasDicas + 3);
    const int topoDaCaixa = h - 17 - alturaDaCaixa;
    gbObservacaoDopplerObstetrico->setGeometry((w - 513) / 2, topoDaCaixa, 513, alturaDaCaixa);
    Label6->setGeometry(8, 22, 497, alturaDasDicas);
    ScrollBox1->setGeometry(12, 30, w - 29, topoDaCaixa - 5 - 30);
    btnCancelar->setGeometry(12, h - 74, 179, 43);
    btnGravarAlteracoes->setGeometry(w - 196, h - 74, 179, 43);
    const QSize l = lblExibeDicasAvancadas->sizeHint();
    lblExibeDicasAvancadas->setGeometry((w - l.width()) / 2, h - 18, l.width(), l.height());
}

void TFormEditorFrases::resizeEvent(QResizeEvent *evento)
{
    QDialog::resizeEvent(evento);
    posicionarControles();
}

void TFormEditorFrases::FormCreate()
{
    // Windows scale to the screen's pixels per inch through Qt's own high-DPI scaling.
    Define_Formatacao_Local();
    Atualizar_Banco_de_Frases();
}

// Runs the upkeep of the phrase file for the identified application. With any other identifier it
// tells the user and leaves without calling the upkeep. It is called on creation, on each show by
// the program and after a save.
void TFormEditorFrases::Atualizar_Banco_de_Frases()
{
    if (Identificador_do_Aplicativo != QLatin1String("velmora_us")) {
        Dialogos::Informacao(QStringLiteral("Não foi possível atualizar o banco de frases pois não é possível determinar qual versão do "
                                            "Velmora está em uso."));
        return;
    }
    Atualizar_Banco_de_Frases_US();
}

void TFormEditorFrases::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // Only a show made by the program prepares the window; one from the window system, such as a
    // restore after minimising, must not reset the flags or move the window.
    if (!evento->spontaneous())
        Executa_Protegido([this] { FormShow(); });
}

void TFormEditorFrases::FormShow()
{
    {
        // The inner block ends the life of espera before the window is sized and placed.
        Ampulheta espera;
        // The upkeep comes before the reading, so the tabs are filled from the bank as it stands
        // after it.
        Atualizar_Banco_de_Frases();
        if (!m_abasConstruidas) {
            Le_Frases_do_Arquivo();
            m_abasConstruidas = true;
        }
    }
    // Both flags are cleared on each show: one left set from an earlier use would make
    // FormCloseQuery close the window without asking to save.
    Usuario_Cancelou_alteracoes_no_banco_de_frases = false;
    Usuario_Ja_Gravou_alteracoes_no_banco_de_frases = false;
    if (QScreen *tela = screen())
        resize(tamanhoParaATela(tela->geometry().size(), size()));
    // Placed after the resize, so that the centring works with the final size.
    Centraliza_na_Janela_Principal(this);
    ScrollBox1->setFocus();
}

// Builds the tabs from the file: one scrolling panel per section, its keys sorted and capped, and
// the widgets registered by key. Program sections get an edit, a reset button and a note on the
// default; the user's section gets name and content pairs.
void TFormEditorFrases::Le_Frases_do_Arquivo()
{
    const TXMLConfig xml(Caminho_do_Arquivo_de_Frases());
    // Kept as a member because saving walks this same list of sections.
    m_secoes.clear();
    xml.ReadSections(m_secoes);

    PageControl1 = new TPageControl;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    ScrollBox1->setWidget(PageControl1);
    // The active tab stands out as the main window's does.
    connect(PageControl1, &TPageControl::currentChanged, this, [this](int atual) {
        for (int i = 0; i < PageControl1->count(); ++i)
            PageControl1->setTabHighlighted(i, i == atual);
    });

    for (const QString &secao : std::as_const(m_secoes)) {
        if (secaoIgnorada(secao))
            continue;
        if (m_abas.size() >= kMaximoDeAbas) {
            Alimenta_Log(QStringLiteral("Editor de frases: a seção \"%1\" e as seguintes não foram exibidas (limite de %2 abas)")
                             .arg(secao)
                             .arg(kMaximoDeAbas));
            break;
        }
        const bool doUsuario = secao == Secao_Frases_do_Usuario();
        auto *rolagem = new QScrollArea;
        rolagem->setFrameShape(QFrame::NoFrame);
        rolagem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        rolagem->setWidgetResizable(true);
        // Each tab scrolls in its own area, so each viewport needs the filter too for the wheel
        // step to be the same everywhere.
        rolagem->viewport()->installEventFilter(this);
        auto *painel = new TPainelDeFrases(doUsuario, rolagem);
        painel->setAutoFillBackground(true);
        painel->setBackgroundRole(QPalette::Button);
        rolagem->setWidget(painel);

        QStringList chaves;
        xml.ReadSection(secao, chaves);
        ordenarChaves(chaves);
        const int limite = doUsuario ? kMaximoDeFrasesDoUsuario : kMaximoDeLinhasPorAba;
        // The cut comes after the sort, so the keys left out are the last ones in listing order.
        // The log line is written before the cut, while the list still has its full count.
        if (chaves.size() > limite) {
            Alimenta_Log(QStringLiteral("Editor de frases: a seção \"%1\" tem %2 chaves; somente as %3 primeiras foram exibidas")
                             .arg(secao)
                             .arg(chaves.size())
                             .arg(limite));
            chaves = chaves.mid(0, limite);
        }

        if (!doUsuario) {
            for (const QString &chave : std::as_const(chaves)) {
                TPainelDeFrases::LinhaDeFrase l;
                l.chave = chave;
                l.rotulo = rotulo(painel, chave, QStringLiteral("blue"), 10);
                l.edit = new QLineEdit(xml.ReadString(secao, chave, QString()), painel);
                l.edit->setObjectName(kPrefixoDoEdit + chave);
                // Long phrases would otherwise show their end; this brings their beginning into
                // view.
                l.edit->setCursorPosition(0);
                l.rotulo->setBuddy(l.edit);
                l.botao = new QPushButton(QStringLiteral("Resetar"), painel);
                l.botao->setObjectName(kPrefixoDoBotao + chave);
                l.botao->setStyleSheet(QStringLiteral("color: blue;"));
                l.botao->setToolTip(QStringLiteral("Restaura o valor original da frase na próxima gravação"));
                l.botao->setAutoDefault(false);
                l.padrao = rotulo(painel, QString(), QStringLiteral("gray"), 8);
                l.temPadrao = Texto_Padrao_da_Frase(secao, chave, &l.textoPadrao);
                m_edits.insert(chave, l.edit);
                // The handler captures the button's pointer rather than the row, because l is a
                // local copy that ends with this pass of the loop.
                QPushButton *botao = l.botao;
                connect(botao, &QPushButton::clicked, this,
                        [this, botao] { Executa_Protegido([&] { Marca_Frase_para_Restauracao_do_Valor_Original(botao); }); });
                painel->frases.append(l);
            }
            // Connected only after the list is complete, and by index: appending can move the rows
            // in memory, so a reference taken in the first loop could go stale. The rows must not
            // be reordered or removed while these connections live.
            for (int i = 0; i < painel->frases.size(); ++i) {
                painel->atualizarPadrao(painel->frases[i]);
                connect(painel->frases[i].edit, &QLineEdit::textChanged, painel, [painel, i] { painel->atualizarPadrao(painel->frases[i]); });
            }
        } else {
            painel->instrucoes = rotulo(painel,
                                        QStringLiteral("Use esta seção para personalizar até 50 frases, escolhendo seus nomes e conteúdos. "
                                                       "Para usá-las no Velmora é só digitar seu nome no editor de laudos seguido de espaço "
                                                       "ou ENTER. Não faz diferença escrever o nome da frase em maiúsculas ou minúsculas."),
                                        QStringLiteral("blue"), 10);
            painel->instrucoes->setObjectName(QStringLiteral("lbl_Frases_do_Usuario_Instrucoes"));
            painel->instrucoes->setWordWrap(true);

            // Builds one user row, for the example as well as for the stored phrases. The suffix,
            // which is the key for stored phrases, goes into three object names. The caller fills
            // in the texts and decides whether the row is registered.
            const auto linha = [this, painel](const QString &sufixoDoNome, const QString &rotuloDoNome, const QString &rotuloDoTexto,
                                              const QString &cor) {
                TPainelDeFrases::LinhaDoUsuario l;
                l.rotuloDoNome = rotulo(painel, rotuloDoNome, cor, 10);
                l.nome = new QLineEdit(painel);
                l.nome->setObjectName(kPrefixoDoEdit + sufixoDoNome);
                l.nome->setMaxLength(kMaximoDoNome);
                l.rotuloDoNome->setBuddy(l.nome);
                l.rotuloDoTexto = rotulo(painel, rotuloDoTexto, cor, 10);
                l.rotuloDoTexto->setObjectName(kPrefixoDoRotuloDoUsuario + sufixoDoNome);
                l.texto = new QPlainTextEdit(painel);
                l.texto->setObjectName(kPrefixoDoTextoDoUsuario + sufixoDoNome);
                l.texto->setLineWrapMode(QPlainTextEdit::WidgetWidth);
                l.texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
                l.texto->setTabChangesFocus(true);
                l.texto->setStyleSheet(QStringLiteral("color: %1;").arg(cor));
                QFont f = l.texto->font();
                f.setPointSize(10);
                l.texto->setFont(f);
                l.nome->setStyleSheet(QStringLiteral("color: %1;").arg(cor));
                QPlainTextEdit *texto = l.texto;
                connect(texto, &QPlainTextEdit::textChanged, this, [texto] {
                    const QString t = texto->toPlainText();
                    if (t.size() <= kMaximoDoTexto)
                        return;
                    // setPlainText fires textChanged again; the nested call finds at most 254
                    // characters and returns, so the recursion ends there. Of 300 pasted
                    // characters the first 254 remain.
                    texto->setPlainText(t.left(kMaximoDoTexto));
                    // Replacing the whole text sends the cursor to the start; this puts it back at
                    // the end.
                    texto->moveCursor(QTextCursor::End);
                });
                return l;
            };

            // The example row goes only into the panel's exemplo list, not into the maps by key,
            // so it is neither checked nor saved.
            TPainelDeFrases::LinhaDoUsuario e =
                linha(QStringLiteral("Exemplo"), QStringLiteral("Nome da frase X:"), QStringLiteral("Conteúdo da frase X:"), QStringLiteral("gray"));
            e.rotuloDoTexto->setObjectName(QStringLiteral("lbl_Frases_do_Usuario_Exemplo"));
            e.texto->setObjectName(QStringLiteral("memo_Frases_do_Usuario_Exemplo"));
            e.nome->setText(QStringLiteral("fraseExemplo1"));
            e.nome->setReadOnly(true);
            e.texto->setPlainText(QStringLiteral("Nota-se aumento difuso da ecogenicidade do parênquima hepático, com atenuação posterior "
                                                 "do feixe acústico."));
            e.texto->setReadOnly(true);
            painel->exemplo = {e.rotuloDoNome, e.nome, e.rotuloDoTexto, e.texto};

            int n = 0;
            for (const QString &chave : std::as_const(chaves)) {
                TPainelDeFrases::LinhaDoUsuario l =
                    linha(chave, QStringLiteral("Nome da frase %1:").arg(n), QStringLiteral("Conteúdo da frase %1:").arg(n), QStringLiteral("blue"));
                // Names of user phrases are written in capitals, however typed or pasted.
                Instala_Maiusculas(l.nome);
                l.chave = chave;
                const QString valor = xml.ReadString(secao, chave, QString());
                // A stored value is the name, "#" and the content, split at the first "#":
                // "ABC#x#y" gives the name ABC and the content x#y. The content may therefore hold
                // the character, while the name check refuses it. A value without "#" is all
                // content, with an empty name.
                const qsizetype cerquilha = valor.indexOf(QLatin1Char('#'));
                l.nome->setText(cerquilha < 0 ? QString() : valor.left(cerquilha));
                l.texto->setPlainText(cerquilha < 0 ? valor : valor.mid(cerquilha + 1));
                m_edits.insert(chave, l.nome);
                m_textosDoUsuario.insert(chave, l.texto);
                // Each key here also has an entry in both maps, which is why the check before
                // saving uses the widgets it looks up without testing for null.
                m_chavesDoUsuario.append(chave);
                painel->usuario.append(l);
                ++n;
            }
        }
        painel->posicionar();
        const QString legenda = doUsuario ? QStringLiteral("Frases do usuário") : secao;
        PageControl1->addTab(rolagem, legenda);
        // Appended in step with addTab, so an index in m_abas is also the tab's index; the search
        // relies on this. The plain caption is kept because the search adds counts to the visible
        // one.
        m_abas.append({secao, painel, legenda});
    }
    // currentChanged reports only switches, so the tab that is current after building gets its
    // mark here.
    PageControl1->setTabHighlighted(PageControl1->currentIndex(), true);
}

// Marks a phrase for restoring without touching the file: the edit shows the notice in red, and
// the value is replaced only when the user saves. A button whose key has no registered edit does
// nothing.
void TFormEditorFrases::Marca_Frase_para_Restauracao_do_Valor_Original(QPushButton *Sender)
{
    if (!Sender)
        return;
    const QString chave = Sender->objectName().mid(kPrefixoDoBotao.size());
    QLineEdit *edit = m_edits.value(chave);
    if (!edit)
        return;
    edit->setStyleSheet(QStringLiteral("color: red;"));
    edit->setText(kTextoDeRestauracao);
    edit->setCursorPosition(0);
    // Read-only keeps the notice, and with it the leading asterisk that saving looks for, from
    // being typed over.
    edit->setReadOnly(true);
}

// Returns the message for the first user phrase that breaks a rule, or an empty string when all
// pass. A row with both fields empty is an unused slot and is accepted.
QString TFormEditorFrases::confereFrasesDoUsuario() const
{
    const auto entreAspas = [](const QString &nome) { return QLatin1Char('"') + nome + QLatin1Char('"'); };
    for (const QString &chave : m_chavesDoUsuario) {
        const QString nome = m_edits.value(chave)->text();
        const QString texto = m_textosDoUsuario.value(chave)->toPlainText();
        // Length 0 is left to the later tests, since an empty name is fine when the content is
        // empty too. "AB" is refused here and "ABC" goes on.
        if (nome.size() == 1 || nome.size() == 2)
            return QStringLiteral("ATENÇÃO: o nome da frase de usuário ") + entreAspas(nome) + QStringLiteral(" é curto demais!\r\n")
                + QStringLiteral("O nome deve ter pelo menos 3 caracteres.");
        for (const QChar c : nome)
            if (!kCaracteresDeNome.contains(c))
                return QStringLiteral("ATENÇÃO: o nome da frase de usuário ") + entreAspas(nome) + QStringLiteral(" contém caracteres inválidos!\r\n")
                    + QStringLiteral("Só use letras e/ou números. Não use espaços ou símbolos.");
        if (!nome.isEmpty() && texto.isEmpty())
            return QStringLiteral("ATENÇÃO: o conteúdo da frase de usuário ") + entreAspas(nome)
                + QStringLiteral(" está em branco! Por favor digite um texto para a frase.");
        if (nome.isEmpty() && !texto.isEmpty())
            return QStringLiteral("ATENÇÃO: há ao menos uma frase sem nome! Por favor forneça um nome para a frase ou exclua seu conteúdo.");
    }
    return QString();
}

// Writes the window's texts into the file in a fixed order: check, keep the old bytes, write, run
// the upkeep, store the old bytes as the backup. Failure of the check is thrown to the caller
// before anything is opened for writing.
void TFormEditorFrases::gravarNoArquivo()
{
    // Every text is checked before the store is touched: the store saves what it holds when it is
    // freed, so a write refused halfway would leave half the edits on disk.
    const auto conferir = [](const QString &chave, const QString &texto) {
        if (!TXMLNo::textoValido(texto))
            throw EVelmora(QStringLiteral("a frase \"%1\" contém caracteres que não podem ser gravados").arg(chave));
    };
    for (auto i = m_edits.cbegin(); i != m_edits.cend(); ++i)
        conferir(i.key(), i.value()->text());
    for (auto i = m_textosDoUsuario.cbegin(); i != m_textosDoUsuario.cend(); ++i)
        conferir(i.key(), i.value()->toPlainText());

    const QString caminho = Caminho_do_Arquivo_de_Frases();
    QByteArray anterior;
    // Has to be read before the store is opened. When there is no file or it cannot be read, havia
    // is false and no backup is written, so an empty one cannot replace an earlier copy.
    const bool havia = TextoArquivo::existe(caminho) && TextoArquivo::lerBytes(caminho, &anterior);

    {
        // The block makes sure the store is freed, with the save that brings, before the upkeep
        // works on the same file.
        TXMLConfig xml(caminho);
        xml.SetBackup(true);
        for (const QString &secao : std::as_const(m_secoes)) {
            if (secaoIgnorada(secao))
                continue;
            const bool doUsuario = secao == Secao_Frases_do_Usuario();
            QStringList chaves;
            xml.ReadSection(secao, chaves);
            // The keys come from the file, not from the window, so saving only rewrites existing
            // keys and adds none.
            for (const QString &chave : std::as_const(chaves)) {
                // A key the window did not show (beyond its limits) keeps its stored text.
                QLineEdit *edit = m_edits.value(chave);
                if (!edit)
                    continue;
                if (doUsuario) {
                    QPlainTextEdit *texto = m_textosDoUsuario.value(chave);
                    // The inverse of the split made on loading. An unused row is stored as a bare
                    // "#", which loads again as an empty name and an empty content.
                    if (texto)
                        xml.WriteString(secao, chave, edit->text() + QLatin1Char('#') + texto->toPlainText());
                    continue;
                }
                const QString texto = edit->text();
                // A leading asterisk means the phrase was marked for restoring; the undefined
                // marker is stored in place of the notice.
                xml.WriteString(secao, chave, texto.startsWith(QLatin1Char('*')) ? Frase_Nao_Definida() : texto);
            }
        }
        xml.Save();
    }
    Alimenta_Log(QStringLiteral("Banco de frases alterado pelo editor de frases: %1").arg(caminho));

    Atualizar_Banco_de_Frases();

    // The upkeep keeps the file it replaces as the copy; the copy that matters is the bank as it
    // was before this save.
    if (havia) {
        QString erro;
        // The phrases are already saved at this point, so a failed copy is only logged and does
        // not make the save count as refused.
        if (!TextoArquivo::gravarBytes(Descobre_Pasta_de_Configuracoes() + Nome_do_Arquivo_de_Frases() + QStringLiteral(".bak"), anterior, &erro))
            Alimenta_Log(QStringLiteral("Erro: não foi possível guardar a cópia anterior do banco de frases: ") + erro);
    }
}

// Asks, checks and saves, and tells the caller which way it ended: not confirmed, refused or
// saved. The close handler depends on the difference, since only a refusal keeps the window open
// there; the button's own handler ignores the result.
TFormEditorFrases::Gravacao TFormEditorFrases::btnGravarAlteracoesClick()
{
    if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Gravar as alterações efetuadas?"), QStringLiteral("Confirmação"), BotaoPadrao::Nao) != ID_SIM)
        return Gravacao::NaoConfirmada;
    // An optional lets espera be ended early, before a message box opens or the window closes,
    // instead of at the end of the method.
    std::optional<Ampulheta> espera(std::in_place);
    const QString falha = confereFrasesDoUsuario();
    if (!falha.isEmpty()) {
        espera.reset();
        Dialogos::Informacao(falha);
        return Gravacao::Recusada;
    }
    try {
        gravarNoArquivo();
    } catch (const std::exception &e) {
        const QString erro = QString::fromUtf8(e.what());
        Alimenta_Log(QStringLiteral("Erro: ") + erro);
        espera.reset();
        Dialogos::Erro(QStringLiteral("Não foi possível gravar as frases: %1.\r\n\r\nAs alterações continuam na janela.").arg(erro));
        return Gravacao::Recusada;
    }
    espera.reset();
    // Set before close(), because the close handler reads it; otherwise the user would be asked to
    // save a second time.
    Usuario_Ja_Gravou_alteracoes_no_banco_de_frases = true;
    close();
    return Gravacao::Gravada;
}

void TFormEditorFrases::btnCancelarClick()
{
    if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Deseja sair do editor sem gravar as alterações efetuadas?"), QStringLiteral("Confirmação"),
                                      BotaoPadrao::Nao)
        != ID_SIM)
        return;
    // The flag goes first here too, so that closeEvent lets the window go without the question
    // about saving.
    Usuario_Cancelou_alteracoes_no_banco_de_frases = true;
    close();
}

// Decides whether the window may close. After a save or a confirmed cancel it may; otherwise it
// offers to save. Answering no there closes without saving, and only a save refused by a check or
// an error keeps the window open.
bool TFormEditorFrases::FormCloseQuery()
{
    if (Usuario_Cancelou_alteracoes_no_banco_de_frases || Usuario_Ja_Gravou_alteracoes_no_banco_de_frases)
        return true;
    return btnGravarAlteracoesClick() != Gravacao::Recusada;
}

void TFormEditorFrases::closeEvent(QCloseEvent *evento)
{
    // Every way of closing (the two buttons, the title bar, Esc) comes here; the buttons set their
    // flag first, so only the other ways ask to save.
    bool fechar = true;
    Executa_Protegido([&] { fechar = FormCloseQuery(); });
    if (!fechar) {
        evento->ignore();
        return;
    }
    Executa_Protegido([this] { FormClose(); });
    // The dialog's result is Accepted only after a save; leaving with the changes dropped gives
    // Rejected.
    QDialog::done(Usuario_Ja_Gravou_alteracoes_no_banco_de_frases ? QDialog::Accepted : QDialog::Rejected);
    evento->accept();
}

// QDialog sends Esc here and would by default end the dialog directly; close() takes it through
// closeEvent and its question instead.
void TFormEditorFrases::reject()
{
    close();
}

void TFormEditorFrases::FormClose()
{
    m_abasConstruidas = false;
}

void TFormEditorFrases::lblExibeDicasAvancadasClick()
{
    // A window of this one, centred on it; in front of it although this one stays on top, as every
    // modal window is (JanelasNoTopo).
    Exibe_Janela_Modal<TFormDicasAvancadas>(FormDicasAvancadas, [this](TFormDicasAvancadas &ajuda) { ajuda.setParent(this, ajuda.windowFlags()); });
}

// Moves the page of the current tab; positive values go down. It does nothing before the tabs
// exist or when the page is not a scroll area, and the scroll bar itself limits the value to its
// range.
void TFormEditorFrases::rolarAbaAtual(int pixels)
{
    auto *rolagem = PageControl1 ? qobject_cast<QScrollArea *>(PageControl1->currentWidget()) : nullptr;
    if (rolagem)
        rolagem->verticalScrollBar()->setValue(rolagem->verticalScrollBar()->value() + pixels);
}

void TFormEditorFrases::ScrollBox1MouseWheelDown()
{
    rolarAbaAtual(kPassoDaRoda);
}

void TFormEditorFrases::ScrollBox1MouseWheelUp()
{
    rolarAbaAtual(-kPassoDaRoda);
}

bool TFormEditorFrases::eventFilter(QObject *alvo, QEvent *evento)
{
    if (alvo == lblExibeDicasAvancadas && evento->type() == QEvent::MouseButtonRelease) {
        Executa_Protegido([this] { lblExibeDicasAvancadasClick(); });
        return true;
    }
    if (evento->type() == QEvent::Wheel) {
        const int delta = static_cast<QWheelEvent *>(evento)->angleDelta().y();
        // One step per 120 units of wheel movement, and at least one for smaller movements: 240
        // gives two steps, or 120 pixels, and 40 gives one. A delta of zero, as from a purely
        // horizontal movement, gives none.
        for (int notch = 0; notch < qMax(1, qAbs(delta) / 120) && delta != 0; ++notch)
            delta < 0 ? ScrollBox1MouseWheelDown() : ScrollBox1MouseWheelUp();
        // Reporting the event as handled keeps the scroll area from scrolling by its own step as
        // well.
        return true;
    }
    return QDialog::eventFilter(alvo, evento);
}

// Filters every tab by the typed words, puts the number of matches in the captions and disables
// tabs without any. The words are separated by blanks and a row must hold them all.
void TFormEditorFrases::Pesquisa_Frases(const QString &texto)
{
    if (!PageControl1)
        return;
    const QStringList palavras = normalizarParaPesquisa(texto).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int primeira = -1;
    for (int i = 0; i < m_abas.size(); ++i) {
        const int achadas = m_abas[i].painel->filtrar(palavras);
        // Built from the stored caption rather than the present one, so counts do not pile up
        // while typing: "Name (12)" becomes "Name (3)", and plain "Name" once the search is empty.
        PageControl1->setTabText(i, palavras.isEmpty() ? m_abas[i].legenda : QStringLiteral("%1 (%2)").arg(m_abas[i].legenda).arg(achadas));
        PageControl1->setTabEnabled(i, palavras.isEmpty() || achadas > 0);
        if (achadas > 0 && primeira < 0)
            primeira = i;
    }
    // The user stays on the current tab while it has matches; only when it is disabled does the
    // first tab with a match take over. With no match at all, no switch is made here.
    if (!palavras.isEmpty() && primeira >= 0 && !PageControl1->isTabEnabled(PageControl1->currentIndex()))
        PageControl1->setCurrentIndex(primeira);
}

// Opens the editor after a confirmation whose preset answer is no, so pressing Enter by habit does
// not lead into changing the phrases.
void Modificarbancodefrases1Click()
{
    if (Exibir_Mensagem_Popup_mbYesNo(QStringLiteral("Tem certeza que deseja acessar e modificar as frases usadas pelo programa?"),
                                      QStringLiteral("Confirmação"), BotaoPadrao::Nao)
        != ID_SIM)
        return;
    Exibe_Janela_Modal_com_Ampulheta(FormEditorFrases);
}
