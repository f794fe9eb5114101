#pragma once
// The report editor as a word processor: the editor control WPRichText1 with its page view, the
// editor's menu bar ("&Editar", "&Formatar", "&Tabela", "&Inserir") and tool bar, and a status
// line with the page counter and the zoom. The main window puts it on its editor tab; settings
// windows that edit a letterhead or a mask can put one of their own anywhere.
//
// Every command is a QAction named after the command (objectName) and reachable with acao();
// the operations behind them are public so that other windows and tests can run them directly.

#include "LimitesDeLeitura.h"
#include "ModeloDePagina.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

class QAction;
class QActionGroup;
class QComboBox;
class QFontComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QTextCharFormat;
class QTextTable;
class QToolBar;
class TLocalizarESubstituir;
class TWPRichText;

class TEditorDeLaudos : public QWidget
{
    Q_OBJECT

public:
    explicit TEditorDeLaudos(QWidget *parent = nullptr);
    ~TEditorDeLaudos() override;

    TWPRichText *WPRichText1;
    QMenuBar *MenuDoEditor;
    QMenu *MenuEditar;
    QMenu *MenuFormatar;
    QMenu *MenuTabela;
    QMenu *MenuInserir;
    QToolBar *BarraDoEditor;
    // The tool bar's buttons show the desktop theme's icons (freedesktop names); their words stay as
    // tooltips and accessible names, and a button whose icon no theme has keeps its short caption.
    // Called again after other parts add their actions to the bar.
    void aplicarIconesDaBarra();
    QFontComboBox *cbFonte;
    QComboBox *cbTamanhoDaFonte;
    QComboBox *cbZoom;
    QLabel *lblPaginas;

    // The command named `nome` (objectName), or null.
    QAction *acao(const QString &nome) const;
    // Read-only: nothing can change the text, neither typing nor any command or its keys; copying
    // and finding still work.
    void definirSomenteLeitura(bool somenteLeitura);
    // Adds a menu of another command group at `posicao` of the menu bar (0 is the first).
    void inserirMenu(int posicao, QMenu *menu);

    // ---- Default style ------------------------------------------------------------------------------
    // Font "Calibri" (Carlito where Calibri is not installed, with the same metrics) at 11 points
    // for text that names no font, and the writing attributes at the caret reset.
    static void Aplica_Configuracoes_Padrao_De_Estilo_No_WPRichText(TWPRichText *Editor);
    static const QString kFontePadrao;
    static constexpr double kTamanhoPadrao = 11;

    // ---- Small commands -----------------------------------------------------------------------------
    // A page break at the caret: the paragraph is split and what follows starts a new page.
    void WPAMovePagebreak1AfterExecute();
    void ActionInserirLinhaHorizontalExecute();
    // A new paragraph after the caret's, holding a grey horizontal line (Windows colour 8421504).
    static void InsereLinhaHorizontal(TWPRichText *Editor);

    // ---- Formatting ---------------------------------------------------------------------------------
    void alternarNegrito();
    void alternarItalico();
    void alternarSublinhado();
    void alternarSobrescrito();
    void definirFonte(const QString &familia);
    void definirTamanho(double pontos);
    // The next size of the usual list above or below the size at the caret.
    void aumentarTamanho();
    void diminuirTamanho();
    void alinhar(Qt::Alignment alinhamento);
    // Indent levels of 720 twips (1.27 cm).
    void aumentarRecuo();
    void diminuirRecuo();
    void alternarMarcadores();
    void alternarNumeracao();
    void definirCorDoTexto(const QColor &cor);

    // ---- Tables ---------------------------------------------------------------------------------------
    static constexpr int kMaxLinhas = 500;
    static constexpr int kMaxColunas = LimitesDeLeitura::kColunasDeTabela;
    // A table with borders, as wide as the text, at the caret; false with a message when the size
    // is out of bounds, or when the caret lies in as many tables as a report keeps
    // (LimitesDeLeitura::kNiveisDeTabela).
    bool inserirTabela(int linhas, int colunas);
    // Whether a table may go in at the caret: it lies in fewer tables than a report keeps; where it
    // does not, the physician is told.
    bool tabelaCabeNoCursor() const;
    void inserirLinha(bool abaixo);
    void inserirColuna(bool aDireita);
    void excluirLinhas();
    void excluirColunas();
    void mesclarCelulas();
    // Borders of the selected cells (or of the caret's cell) on when they have none, off otherwise.
    void alternarBordas();
    QTextTable *tabelaNoCursor() const;

    // ---- Insert -------------------------------------------------------------------------------------
    // The symbols reports use, in the order of the picker.
    static const QList<QChar> &simbolos();
    void inserirSimbolo(QChar simbolo);
    // Inserts a PNG or JPEG file at the caret, scaled to the text width when wider. False with a
    // message when the file cannot be read as a picture or is too large.
    bool inserirImagem(const QString &arquivo);
    static constexpr qint64 kMaxPixelsDeImagem = 120'000'000;

    // ---- Windows ------------------------------------------------------------------------------------
    void abrirLocalizar(bool substituir);
    TLocalizarESubstituir *janelaDeLocalizar() const { return m_localizar; }
    // The header and footer manager on the editor's blocks, opened on the block of that part and
    // range when there is one (the header of every page by default).
    void editarCabecalhoERodape();
    void editarCabecalhoERodape(ParteDaPagina parte, FaixaDePaginas faixa);

private:
    // The editor's commands that change the text (all but copy and find).
    QList<QAction *> acoesDeEdicao() const;
    // Moves the caret's paragraphs (or its list) by `niveis` indent levels, right for positive.
    void mudarRecuo(int niveis);
    void construirAcoes();
    void construirBarra();
    void construirStatus();
    QAction *novaAcao(const char *nome, const QString &texto, const QString &curto, QMenu *menu, void (TEditorDeLaudos::*metodo)());
    void mesclarFormato(const QTextCharFormat &formato);
    void refletirFormato();
    void mostrarPaginas(int atual, int total);
    void mostrarZoom();
    void pedirImagem();
    void pedirTabela();

    QActionGroup *m_alinhamentos = nullptr;
    TLocalizarESubstituir *m_localizar = nullptr;
    bool m_refletindo = false;
};
