#pragma once
// The report editor: a rich-text editor on the program's own RTF engine. It shows the document as
// the pages it prints on (paper, margins, page breaks, header and footer) at a chosen zoom, reads
// and inserts RTF at the caret, keeps hidden text (the report's tags) in the document without
// showing it, and copies as RTF.
//
// The page view draws the pages itself; QTextEdit keeps doing the editing. QTextEdit thinks in
// document pixels of one endless sheet, so every point that crosses between the two (mouse,
// drops, context menu, caret rectangle, scrolling to the caret) goes through paraDocumento() and
// paraTela(). Code that needs the document position under a point of the view uses
// cursorNaPosicao(), and the caret's rectangle on screen retanguloDoCursor(), never
// QTextEdit::cursorForPosition() or cursorRect(), which know nothing of pages and zoom.

#include "DesenhoDePagina.h"
#include "LimitesDeLeitura.h"
#include "ModeloDePagina.h"

#include <QBasicTimer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFormat>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QMimeData;
class QTextFrame;
class QTextTable;
class RtfReader;
class QTextDocumentFragment;
namespace EspacamentoDeLinhas {
class Edicao;
}

class TWPRichText : public QTextEdit
{
    Q_OBJECT

public:
    explicit TWPRichText(QWidget *parent = nullptr);

    // ---- Page ------------------------------------------------------------------------------------
    // The page is part of the document's states: its margins lie on the document and the view,
    // printing and saving follow it. A change of it is part of the edit under way on the document
    // (EspacamentoDeLinhas::Edicao, PassoUnico), whose undo gives the page back and whose redo
    // takes it again; part of a state being opened (Abertura, a file read), with no history; and
    // else an edit of its own, one undo step. A page that changes nothing is no step.
    const ModeloDePagina &pagina() const { return m_pagina; }
    // The header and footer of every page as RTF texts (complete "{\rtf1 ...}"; empty for none);
    // the blocks of other ranges stay.
    void definirCabecalhoERodape(const QString &cabecalho, const QString &rodape);
    // Every header and footer block, of every range, from `blocos`.
    void definirBlocos(const ModeloDePagina &blocos);
    // Size, margins and distances of `pagina`, and the tables it leaves wider than its text
    // narrowed, in one step; the header and footer blocks stay as they are.
    void definirMedidasDaPagina(const ModeloDePagina &pagina);
    void definirPagina(const ModeloDePagina &pagina);

    // A state the document opens in (a new document, the editor's start): while one lasts, what is
    // set (page, default font, spacing, text) is that state, no edit to undo, and when it ends the
    // history begins, empty. The file readers (carregarRtf, carregarDocx) open through one.
    class Abertura
    {
    public:
        explicit Abertura(TWPRichText *editor);
        ~Abertura();
        Abertura(const Abertura &) = delete;
        Abertura &operator=(const Abertura &) = delete;

    private:
        TWPRichText *m_editor;
        bool m_desfazer;
    };

    // ---- Document ----------------------------------------------------------------------------------
    // Empties the body and the header and footer blocks.
    void limpar();
    // The same as an edit (EspacamentoDeLinhas::Edicao): one undo step, or part of the edit under
    // way, so that what the document held, with its history, stays one "Desfazer" away.
    void esvaziar();
    // Inserts RTF at the caret without clearing; the header or footer blocks the RTF carries (with
    // their ranges of pages) replace the document's header or footer blocks. False, with an error text, when the RTF was malformed (what could be read is in
    // the document) or the file could not be read (nothing changed).
    bool inserirRtf(const QString &rtf, QString *erro = nullptr);
    // The same for a report the program wrote itself: its tables are the program's own
    // (FormatosExtras::kPropriedadeTabelaDoPrograma), laid out by the report, and never fitted.
    bool inserirLaudoDoPrograma(const QString &rtf, QString *erro = nullptr);
    bool inserirArquivo(const QString &caminho, QString *erro = nullptr);
    // Replaces body, header and footer blocks and page by the RTF. False, with an error text, when it was
    // not RTF (nothing changed) or malformed (what could be read replaced the document). `omissoes`
    // gets what the reading limits left out.
    bool carregarRtf(const QString &rtf, QString *erro = nullptr, OmissoesDaLeitura *omissoes = nullptr);
    // Replaces body, header and footer blocks and page by the Word document, read straight into
    // the editor's document. False, with an error text, when the package could not be read at all
    // (nothing changed); `notas` gets what was skipped of it, `omissoes` what the limits left out.
    bool carregarDocx(const QByteArray &pacote, QString *erro = nullptr, QStringList *notas = nullptr, OmissoesDaLeitura *omissoes = nullptr);
    // The whole document with its page and header and footer blocks, as 7-bit RTF.
    QByteArray rtfCompleto() const;

    void irParaOInicio();
    void irParaOFim();
    void recolherSelecao();
    // Characters of the document, each paragraph end counted; 0 for an empty document.
    int tamanhoDoDocumento() const;
    // Starts a new paragraph at the caret.
    void novoParagrafo();
    // The bullet and numbering commands: puts the caret's paragraphs in a list of `estilo`, or out
    // of it when they already are in one of that kind; a list of another kind takes `estilo`. One
    // edit.
    void alternarLista(QTextListFormat::Style estilo);
    // The cursor the paragraph commands (lists, alignment, indent) format: the selection (one from a
    // paragraph no page shows takes the section or table beside it whole), the caret's paragraph, or,
    // with the caret in an empty paragraph that has no place on any page (the one the frames' marks
    // leave before a section, the one before the table a section begins with, both together where
    // a section begins with a table), the paragraph shown where the caret is, the first one after
    // them: a format given to those would change nothing the physician sees or saves, and still be a
    // step to undo.
    QTextCursor cursorDosParagrafos() const;
    // Lays the whole document out again.
    void reformatar();
    // Within an edit under way that has put rows or columns in `tabela` (the table menu's
    // commands, Tab in the last cell) and taken no frame out of the document: the tables fitted to
    // their room and the paragraphs of `tabela` spaced now, before the edit ends, so that the text
    // document lays the table out once, as the edit leaves it, and the edit's end finds nothing
    // left to change there. (The text document counts the frames an edit takes out or brings in
    // only when it ends: the tables of any other edit are fitted then.) With no edit open, the
    // tables fitted as an edit of their own.
    void ajustarTabelaNaEdicao(const QTextTable *tabela);
    // With the caret in a table: selects the text of the next cell (adding a row after the last
    // cell) or of the one before (staying in the first cell). False outside a table.
    bool irParaOutraCelula(bool adiante);
    // The selection the physician made where the text document has none of its own to match
    // (SelecaoDoTexto): one that crosses a section's edge (which the document would widen to the
    // whole section), or leaves a table for the text beside it (which it would widen to the whole
    // table). The editor keeps it, from `ancora` to the caret, and draws it; Delete and Backspace
    // remove what it covers (the rows it took, the break at the section's edge), typing, an input
    // method, Enter and a paste replace it, and Copy and Cut take it; any other key or a click lets
    // it go. Empty (-1, -1) when there is none.
    std::pair<int, int> selecaoPropria() const { return {m_ancoraPropria, m_posicaoPropria}; }

    // ---- Drag and drop ---------------------------------------------------------------------------
    // A press in the text document's selection and a move drag the selection (the editor's own is
    // never dragged: a press in it puts the caret). Dropped elsewhere in the editor it moves there,
    // or is copied with Ctrl, in one edit; dropped onto itself it stays and nothing is done; moved
    // out into another program or window, it leaves the document in one edit. What another program
    // drops comes in as a paste does, in one edit.
    // How a drag runs until its drop, given what it carries (which it takes) and the actions it
    // offers: a QDrag handed to the window system; the action the drop took. A test drops it.
    std::function<Qt::DropAction(QMimeData *dados, Qt::DropActions acoes)> arrastar;

public slots:
    // Copy and Cut of the editor's commands, for the editor's own selection too.
    void copiar();
    void recortar();

public:
    // ---- Export --------------------------------------------------------------------------------
    // The text the reader sees: no hidden text, no object characters.
    QString textoVisivel() const;
    QString htmlVisivel() const;
    // The whole document for the clipboard: "text/rtf" (hidden text kept) and "text/plain".
    QMimeData *dadosDoDocumento() const;
    // The format of the editor's own on what it copies, cuts or drags, beside RTF, HTML and text:
    // a paste or a drop of it in an editor of this program puts in exactly the selection (its
    // text, the paragraph marks it held and no other, its formats, its pictures with their data,
    // its tables), as QTextCursor::insertFragment puts the selection's fragment in. It carries a
    // token of that copy's own, which names it while it lives in this process (relayed by another
    // QMimeData too); data whose token names none (another session's) is read from its RTF.
    static const QString kFormatoDoTrecho;

    // ---- Page view -------------------------------------------------------------------------------
    enum class ModoDeZoom { Percentual, LarguraDaPagina, PaginaInteira };
    static constexpr double kZoomMinimo = 0.5;
    static constexpr double kZoomMaximo = 2.0;
    // A fixed zoom (1.0 is 100 %, kept between kZoomMinimo and kZoomMaximo), or one that follows
    // the window: the page's width fills it, or a whole page fits in it.
    void definirZoom(double fator);
    void definirModoDeZoom(ModoDeZoom modo);
    double zoom() const { return m_zoom; }
    ModoDeZoom modoDeZoom() const { return m_modoDeZoom; }

    int numeroDePaginas() const;
    // The document's pages as the view shows, prints and counts them; cut again whenever the
    // text, its layout or the page changed.
    const PaginasDoDocumento &paginas() const;
    // How many times the view has cut the document into pages (each cut walks the whole laid-out
    // document): one per open or insertion, not one per step of it.
    int contagensDePaginas() const { return m_contagensDePaginas; }
    // How many paragraphs the repair after a change has looked at (refazerLinhasDeOutroTexto walks
    // the whole document): one walk per open, insertion or edit, not one per step of it.
    qint64 paragrafosRevistos() const { return m_paragrafosRevistos; }
    // The page that holds the caret, from 1.
    int paginaDoCursor() const;
    // Where page `indice` (from 0) stands in the view (viewport coordinates).
    QRectF retanguloDaPagina(int indice) const;
    // A point of the view as a point of the document (document pixels of the laid-out pages), and back.
    QPointF paraDocumento(const QPointF &tela) const;
    QPointF paraTela(const QPointF &documento) const;
    // The document position under a point of the view, and the caret's rectangle in the view.
    QTextCursor cursorNaPosicao(const QPoint &tela) const;
    QRect retanguloDoCursor() const;
    const DesenhoDePagina &desenho() const { return m_desenho; }
    // The area around the pages: one colour, or a gradient from top to bottom.
    void definirFundo(const QColor &topo, const QColor &base);
    QColor fundoDoTopo() const { return m_fundoDoTopo; }
    QColor fundoDaBase() const { return m_fundoDaBase; }

    // A run of edits by the program (a report handed off, a file loaded): while one lasts, the
    // caret and format signals still come, but whoever mirrors the caret's format may wait for
    // `loteTerminado` and look once. Runs nest; the outermost one's end is signalled.
    class LoteDeEdicao
    {
    public:
        // clang-format off
        explicit LoteDeEdicao(TWPRichText *editor) : m_editor(editor) { ++m_editor->m_lotes; }
        // clang-format on
        ~LoteDeEdicao()
        {
            if (--m_editor->m_lotes == 0)
                emit m_editor->loteTerminado();
        }
        LoteDeEdicao(const LoteDeEdicao &) = delete;
        LoteDeEdicao &operator=(const LoteDeEdicao &) = delete;

    private:
        TWPRichText *m_editor;
    };
    bool emLote() const { return m_lotes > 0; }

    // Edits by the program made as one undo step (a report handed off: its letterhead, the report,
    // the paragraphs between them and its closing text): every edit of the editor's document while
    // one lasts joins the step it began. Runs nest into the outermost one.
    class PassoUnico
    {
    public:
        explicit PassoUnico(TWPRichText *editor);
        ~PassoUnico();
        PassoUnico(const PassoUnico &) = delete;
        PassoUnico &operator=(const PassoUnico &) = delete;

    private:
        std::unique_ptr<EspacamentoDeLinhas::Edicao> m_edicao;
    };

    // Edits by the program that would each lay the whole page out again (a report handed off is
    // cleared, read, given its closing text and reformatted; a file opened or RTF inserted is read,
    // its tables narrowed one by one and its page set): while one of these lasts the
    // document is not laid out, and the page is laid out once when the outermost one ends. The
    // view shows nothing new meanwhile, so nothing may wait for a layout inside one; a request to
    // show the caret made meanwhile is answered when it ends.
    class LayoutAdiado
    {
    public:
        explicit LayoutAdiado(TWPRichText *editor);
        ~LayoutAdiado();
        LayoutAdiado(const LayoutAdiado &) = delete;
        LayoutAdiado &operator=(const LayoutAdiado &) = delete;

    private:
        TWPRichText *m_editor;
    };

signals:
    // The outermost run of edits (LoteDeEdicao) ended.
    void loteTerminado();
    // The caret moved to another page, or the number of pages changed.
    void paginasMudaram(int paginaAtual, int total);
    void zoomMudou(double fator);
    // The header and footer blocks were replaced (definirBlocos, definirCabecalhoERodape).
    void blocosMudaram();

protected:
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void mouseDoubleClickEvent(QMouseEvent *evento) override;
    void contextMenuEvent(QContextMenuEvent *evento) override;
    void dragEnterEvent(QDragEnterEvent *evento) override;
    void dragMoveEvent(QDragMoveEvent *evento) override;
    void dragLeaveEvent(QDragLeaveEvent *evento) override;
    void dropEvent(QDropEvent *evento) override;
    void timerEvent(QTimerEvent *evento) override;
    void wheelEvent(QWheelEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void inputMethodEvent(QInputMethodEvent *evento) override;
    void focusInEvent(QFocusEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery consulta) const override;

    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    // Pasted or dropped rich text comes in carrying its pictures: "data:" pictures are embedded,
    // pictures named by a file or an address are left out and never opened.
    void insertFromMimeData(const QMimeData *source) override;
    // The document loads only what it carries (RecursosDoDocumento::somenteEmbutido): a picture
    // name that is no resource of the document never opens a file.
    QVariant loadResource(int type, const QUrl &name) override;

private slots:
    void aoPedirVisibilidade(const QRectF &retanguloNoDocumento);
    void aoPedirAtualizacao();

private:
    int m_lotes = 0;
    int m_layoutsAdiados = 0;
    // The view was asked to go to the caret while the layout was put off, or during an edit.
    bool m_visibilidadeAdiada = false;
    // While an edit is under way (EspacamentoDeLinhas::Edicao, its end included: the tables
    // fitted, the paragraphs spaced, each change laid out by the text document), the scroll bars,
    // the page notice, the zoom that follows the pages and the way to the caret, which cut the
    // document into pages, wait for it to be over (aoTerminarEdicao): the pages are cut once per
    // edit, not once per change of it. vistaAposEdicao: whether an edit is under way (and then
    // they wait for it).
    bool vistaAposEdicao();
    void aoTerminarEdicao();
    bool m_vistaAposEdicao = false;
    // The sheet the document is laid out on, as wide as the page's paper (none while the layout
    // is put off): the layout's, no part of the document.
    void aplicarFolha();
    // The page becomes `nova` (mudarPagina): within the edit under way, with an undo step of the
    // page beside its margins; with undo off, as the state being set; else in an edit of its own.
    void mudarPagina(const ModeloDePagina &nova);
    // The page and its margins on the document, with no history of its own (an undo or a redo, a
    // state being opened, the edit that records it); the view follows once the change is over
    // (mostrarPagina).
    void tomarPagina(const ModeloDePagina &pagina);
    void mostrarPagina();
    // The margins of the page on a document of no history (just emptied, or being set up).
    void margensSemHistoria();
    // The header or footer blocks an RTF read at the caret brought, within its edit.
    void tomarBlocosDe(const RtfReader &leitor);
    bool m_paginaAMostrar = false;
    bool m_blocosAAvisar = false;
    // The root frame the page's margins were last put on with no history: another one is a
    // document emptied and filled anew.
    QPointer<QTextFrame> m_raiz;
    enum class Tabulacao { Padrao, DoArquivo };
    void prepararDocumento(Tabulacao tabulacao = Tabulacao::Padrao);
    void ajustarLarguraAoPapel();
    // Narrows the tables whose columns reach past the text of their page (the document's, a
    // section's) or of their cell to that text, so nothing is printed off the paper, gives the
    // columns with no width the width they are written with, and lays a section pasted elsewhere
    // than in the body out as its text: within the edit under way (the insertion that brought
    // them), or as an undo step of its own. The tables are then laid out as they are written.
    void ajustarTabelasAoTexto();
    // What ajustarTabelasAoTexto does, now, and the paragraphs that no page shows taken out of
    // lists (SecoesDoDocumento::semListasForaDasPaginas); every edit ends with it.
    void comoNoArquivo();
    // Whether what `source` brings may be pasted or dropped at `posicao`: no table of it would lie
    // in more tables than a report keeps (LimitesDeLeitura::kNiveisDeTabela) or has more columns
    // (kColunasDeTabela); where one would, the physician is told and nothing is put in.
    bool colagemCabe(int posicao, const QMimeData *source) const;
    // What another program's text, HTML or Markdown brings (empty where none).
    QTextDocumentFragment fragmentoDeOutroPrograma(const QMimeData *source) const;
    void assumirControleDaVisao();
    void ajustarBarras();
    void calcularZoom();
    void avisarPaginas();
    void reiniciarCursorPiscante();
    QPointF paraBase(const QPointF &tela) const;
    // A rectangle QTextEdit gives on its sheet less its scroll offsets (cursorRect, an input
    // method's rectangles), in the view.
    QRectF daBase(const QRectF &naBase) const;
    // Each page on its own paper (a section's may lie otherwise than the document's): its size,
    // the height of the pages above it (document pixels), where it stands in the view, and the
    // widest and tallest paper.
    QSizeF tamanhoDaPagina(int indice) const;
    double alturasAntes(int indice) const;
    double alturaExibida(int indice) const;
    double xDaPagina(int indice) const;
    double topoDaPagina(int indice) const;
    QSizeF maiorPapel() const;

    ModeloDePagina m_pagina;
    DesenhoDePagina m_desenho;
    // The pages last cut, and what they were cut from.
    struct ChaveDasPaginas {
        int revisao = -1;
        QSizeF folha;
        QSizeF tamanho;
        ModeloDePagina pagina;
        bool operator==(const ChaveDasPaginas &) const = default;
    };
    mutable PaginasDoDocumento m_paginas;
    mutable ChaveDasPaginas m_chaveDasPaginas;
    mutable int m_contagensDePaginas = 0;
    // The heights of the pages above each page, and the widest and tallest paper of the pages.
    mutable QList<double> m_alturasAntes;
    mutable QSizeF m_maiorPapel;
    QColor m_fundoDoTopo{0xD6, 0xDA, 0xE0};
    QColor m_fundoDaBase{0xD6, 0xDA, 0xE0};
    double m_zoom = 1.0;
    ModoDeZoom m_modoDeZoom = ModoDeZoom::Percentual;
    QTimer m_piscar;
    bool m_cursorVisivel = false;
    mutable int m_paginasAvisadas = -1;
    int m_paginaAvisada = -1;

    // The editor's own selection (selecaoPropria), and whether the editor itself is changing the
    // document or the caret for it (which does not let it go).
    int m_ancoraPropria = -1;
    int m_posicaoPropria = -1;
    bool m_mudandoSelecao = false;
    // The history's point (the document's count of its undo commands) at its last change or step
    // added: a change that finds it moved is an undo or a redo.
    int m_pontoDoHistorico = 0;
    // The left button's gesture while it is down (m_pressaoDoMouse -1 when it is up): where it was
    // pressed and what the press took (SelecaoDoTexto::Passo: its point, a double click's word, a
    // triple click's paragraph), or, for Shift and a click, the anchor it extends from.
    int m_pressaoDoMouse = -1;
    int m_passoDoMouse = 0;
    int m_ancoraDoShift = -1;
    // Where the pointer was when the gesture last took it (the press or a move).
    QPointF m_pontoDoMouse;
    // The last double click, when and where: a press soon after it, at its point, is a triple click.
    QElapsedTimer m_duploClique;
    QPointF m_pontoDoDuplo;
    // The column Shift and Up or Down keep while they go on from line to line.
    int m_colunaDasTeclas = -1;
    // A press in the text document's selection, which a move of the pointer makes a drag of it:
    // where it was.
    std::optional<QPointF> m_pressaoNaSelecao;
    // The drag of the selection under way: what it drags, and whether it was dropped in the editor.
    struct Arrasto {
        QTextCursor selecao;
        bool solto = false;
    };
    std::optional<Arrasto> m_arrasto;
    // Drags the text document's selection (arrastar), and takes it out of the document when it was
    // moved out of the editor.
    void arrastarSelecao();
    // Whether `posicao` lies on the selection being dragged (from its start to its end).
    bool naSelecaoArrastada(int posicao) const;
    // The view scrolls while the pointer is held near its edge: a drag over it, at the point of its
    // last move; or the left button down outside it while the text control selects. (QTextEdit
    // would measure the point it is handed, one of its endless sheet, against the view.)
    QBasicTimer m_rolagem;
    std::optional<QPoint> m_pontoDoArrasto;
    void pararRolagem();
    void rolarPeloPonteiro();
    // Where a drag over the view would be dropped, drawn as a caret while it lasts (-1: none, or
    // nothing the editor takes); whether what it carries is something the editor takes.
    int m_posicaoDaSoltura = -1;
    bool m_soltavel = false;
    void marcarSoltura();
    // Makes the selection of the gesture with the pointer at `posicao` (SelecaoDoTexto::doGesto).
    void selecionarComOMouse(int posicao);
    // A gesture of the left button begins: pressed at `posicao` (the pointer at `ponto`), taking
    // `passo` (a SelecaoDoTexto::Passo), or extending from `ancoraDoShift` when it is not -1.
    void comecarGesto(int posicao, const QPointF &ponto, int passo, int ancoraDoShift);
    // Whether an input method composes at the caret (an accent shown before its letter).
    bool compondo() const;
    // The selection from `ancora` to `posicao` as the rules make it (SelecaoDoTexto::trechos): the
    // text document's own where it makes the same one (false), else the editor's own (true).
    bool selecionar(int ancora, int posicao);
    // The position of the text under a point of the viewport.
    int posicaoNoPonto(const QPointF &ponto) const;
    // A run of keys the next one of its kind goes on in one undo step with: typed letters,
    // Backspace, Delete (Nenhuma: the last edit began none). Where it left the caret, the document's
    // revision after it, and the format its letters were typed in.
    enum class Corrida { Nenhuma, Letras, Atras, Adiante };
    Corrida m_corrida = Corrida::Nenhuma;
    int m_fimDaCorrida = -1;
    int m_revisaoDaCorrida = -1;
    QTextCharFormat m_formatoDaCorrida;
    // The run `corrida` goes on from the caret: the last edit, ended there, began it or went on
    // with it.
    void marcarCorrida(Corrida corrida);
    // Does `edicao` (an edit of the document); whether it made an undo step or went on with the
    // last one. An edit that changed nothing makes none, and a run begun by it would go on in the
    // step before it (a letter composed over a selection nothing of which goes, after a cut).
    bool fezPasso(const std::function<void()> &edicao);
    // One edit at the caret by a key (`corrida` the run it goes on with): `edicao` changes the text
    // through the cursor within one edit of the document (EspacamentoDeLinhas::Edicao), and the
    // caret is set where it left the cursor once the edit has ended.
    void editar(Corrida corrida, const std::function<void(QTextCursor &)> &edicao);
    // The keys that change the text (letters, Enter, Backspace, Delete, Cut, Paste...), each made
    // an edit of its own as the text control would make it; false for any other key.
    bool editarComATecla(QKeyEvent *evento);
    // Enter at the cursor, in place of its selection.
    static void quebrarParagrafo(QTextCursor &c);
    // Handles a key for the selection: extends it by the rules (the editor's own or the text
    // document's), or edits or lets go of the editor's own. True when the key was handled.
    bool teclaNaSelecao(QKeyEvent *evento);
    void soltarSelecaoPropria();
    // The pieces of the editor's own selection, each as a cursor of the text document (characters of
    // one frame, or cells of one table), in the document's order.
    QList<QTextCursor> cursoresDaSelecaoPropria() const;
    // The same with the table and rows of each piece that is rows of a table (its cursor the text of
    // the one cell where they hold no other); no table for a piece of text.
    struct PecaDaSelecao {
        QTextCursor cursor;
        QTextTable *tabela = nullptr;
        int linha = 0;
        int linhas = 0;
    };
    QList<PecaDaSelecao> pecasDaSelecaoPropria() const;
    // Removes what the editor's own selection covers (its rows and whole tables, its text, the
    // break at a section's edge it crosses) and joins the paragraphs at its two ends; the caret
    // where it began. `colocar`, when given, then puts what replaces the selection in at that
    // cursor, in the same undo step; the view's caret is set after the step.
    void apagarSelecaoPropria(const std::function<void(QTextCursor &)> &colocar = {});
    // What a paste or a drop brings, put in at `cursor` in place of its selection: no caret of the
    // view is set, nothing laid out.
    void colarNoCursor(QTextCursor &cursor, const QMimeData *source);
    // `fragmento` in at `cursor` in place of its selection, as QTextCursor::insertFragment, the first
    // paragraph's mark keeping its format where it goes in at the document's start.
    static void inserirFragmento(QTextCursor &cursor, const QTextDocumentFragment &fragmento);
    // Removes the cursor's selection. Where it takes whole paragraphs (from a paragraph's start to
    // the start of another of the same frame or cell), the paragraph after them keeps its formats
    // and its list: the text document would give it those of the first paragraph taken. Cells go
    // as esvaziarCelulas empties them.
    static void removerSelecao(QTextCursor &c);
    // Where `c` selects cells of a table, empties the cells its copy takes (the merged cells the
    // selection cuts through whole: the text document would empty the rectangle of its two end
    // cells alone) and leaves it at its position, with no selection; any other cursor as it is.
    // Every edit that takes a selection of cells out (Cut, a drag moved, Delete, what is typed or
    // pasted over it) goes through it.
    static void esvaziarCelulas(QTextCursor &c);
    // Within a change's signal: the paragraph that begins where the change ended is laid out again
    // with it (its lines may have been laid out for text the change took from it); after an undo
    // or a redo, the paragraph that holds the change's end and `seguintes` after it.
    void refazerLinhasDoSeguinte(int fimDaMudanca, int seguintes);
    // After a change: every paragraph laid out for another text than it has is laid out again.
    // While the layout is put off (LayoutAdiado) nothing is laid out: it is done once at its end.
    void refazerLinhasDeOutroTexto();
    bool m_linhasARever = false;
    qint64 m_paragrafosRevistos = 0;
};
