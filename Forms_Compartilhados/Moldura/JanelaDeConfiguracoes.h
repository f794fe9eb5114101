#pragma once
// The frame of every exam settings window: the scroll box with the exam's groups, the paragraph
// order list reordered by drag and drop, the closing-text editor with its tool bar, and the
// "Resetar configurações" and "Gravar e fechar" buttons. The window edits a working copy: the
// exam's settings globals change only when a save is confirmed.
//
// An exam plugs in by giving its group table to construirPelaTabela() in its constructor: every
// key of its section names the control that edits it and its caption (SecaoDeConfiguracoes.h),
// and each group of the table lists the rows' controls line by line, so the frame makes and binds
// them all (a window that builds its own controls calls vincularSecao() instead); it may add
// controls of its own (ExtraNaJanela), reach a row's controls by the row's global
// (controle<T>(&global)), override validar() and aposGravar(), and gives the frame its section,
// closing-text code and form class in the Descricao. The window reaches the main window only
// through TJanelaPrincipalDosExames.

#include "EditorDoTextoPosLaudo.h"
#include "Excecoes.h"
#include "GravacaoUnica.h"
#include "SecaoDeConfiguracoes.h"

#include <QDialog>
#include <QListWidget>
#include <QPoint>

#include <concepts>
#include <functional>
#include <span>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class QScrollArea;
class QSlider;
class QTextEdit;
class QVBoxLayout;
class QToolBar;
class QToolButton;
class TSecaoDeConfiguracoes;

// The paragraph-order list: names are only reordered, by dragging one onto another.
class TListaDeParagrafos : public QListWidget
{
    Q_OBJECT

public:
    explicit TListaDeParagrafos(const QString &nome, QWidget *parent = nullptr);

    QStringList itens() const;
    void definirItens(const QStringList &nomes);

    // The mouse-down, drag-over and drop handlers, callable with list coordinates.
    void lbOrdemDosParagrafosMouseDown(const QPoint &ponto);
    bool lbOrdemDosParagrafosDragOver(QObject *origem) const { return origem == this; }
    // Moves the item under the recorded press point to the position of the item under the drop
    // point (below the last item: to the end, unless definirSoltarForaDosItens(false)). A press on
    // no item moves nothing. True when moved.
    bool lbOrdemDosParagrafosDragDrop(const QPoint &ponto);
    // Whether a drop on no item moves the dragged item to the end (true) or changes nothing.
    void definirSoltarForaDosItens(bool moveParaOFim) { m_foraDosItensVaiParaOFim = moveParaOFim; }

signals:
    void itemClicado();

protected:
    void mousePressEvent(QMouseEvent *evento) override;
    void dragEnterEvent(QDragEnterEvent *evento) override;
    void dragMoveEvent(QDragMoveEvent *evento) override;
    void dropEvent(QDropEvent *evento) override;

private:
    QPoint m_posicaoInicialDoArraste{-1, -1};
    bool m_foraDosItensVaiParaOFim = true;
};

// A key row's controls on one line of a settings window's group, by the row's global: the whole
// row (all its controls, in the row's order), or one control of it (umControle(&global, 1): the
// second radio button of a choice whose radio buttons do not stand together), or, alone in its
// line, the row's controls one a line (umPorLinha(&global): a column of radio buttons).
struct ChaveNaLinha {
    static constexpr int kTodos = -1;
    static constexpr int kUmPorLinha = -2;
    template <typename S>
    requires std::same_as<S, QString> ChaveNaLinha(S *global)
        : global(global)
    {
    }
    const QString *global;
    int indice = kTodos; // the control's index in the row, or kTodos, or kUmPorLinha
};
inline ChaveNaLinha umControle(QString *global, int indice)
{
    ChaveNaLinha c(global);
    c.indice = indice;
    return c;
}
inline ChaveNaLinha umPorLinha(QString *global)
{
    ChaveNaLinha c(global);
    c.indice = ChaveNaLinha::kUmPorLinha;
    return c;
}
// One line of a group, its controls left to right.
using LinhaNaJanela = std::vector<ChaveNaLinha>;

// One group of a settings window: the box that holds the controls of the key rows it lists, line
// by line, top to bottom, in the order shown (the rows themselves stand in the order the file is
// written). Every control of a row that has one in the window stands on exactly one line of one
// group; a row the groups do not list, list twice, or that the section does not hold, is an error
// when the window is built.
struct GrupoNaJanela {
    enum class Coluna { Esquerda, Direita };
    enum class Arranjo {
        Linhas, // each caption beside its control; whole numbers in narrow edits
        Titulos, // each caption above its edit, edits as wide as the group
    };
    const char *grupo; // the group's name, for the window's own controls (ExtraNaJanela) and grupo()
    const char *titulo; // the box's caption ("" a box without caption; null: no box at all)
    Coluna coluna;
    Arranjo arranjo;
    const char *nome = nullptr; // the box's objectName, when it has one
    std::vector<LinhaNaJanela> linhas = {};

    // The groups most windows share, written once here.
    // "Formatação": the skip-lines choice, its two radio buttons one a line.
    static GrupoNaJanela formatacao(QString *saltarLinhas, Coluna coluna = Coluna::Esquerda);
    // "Conclusão preferida para": each caption above its edit.
    static GrupoNaJanela conclusoes(Coluna coluna, std::vector<LinhaNaJanela> linhas);
    // "Ordem dos parágrafos no laudo:" (or "... (clique e arraste):"), one order list a line.
    static GrupoNaJanela ordem(Coluna coluna, std::initializer_list<QString *> listas);
    static GrupoNaJanela ordemComArrasteNoTitulo(Coluna coluna, std::initializer_list<QString *> listas);
    // The titles, each caption above its edit, in a box without caption named "gbNomeDaFonte"
    // unless another name is given.
    static GrupoNaJanela titulos(Coluna coluna, std::vector<LinhaNaJanela> linhas, const char *nome = "gbNomeDaFonte");
};

// A control the exam window makes itself (a value label beside a track bar, a restore button, a
// note, a second box of one setting) and where it stands: just before a row's first control (and
// its caption) or just after its last (and its text after), on the same line, or on a line of its
// own at the start or the end of a group. The builder calls `criar` with the group's box when it
// reaches that place, so the creation order, which is the focus order, follows the layout.
struct ExtraNaJanela {
    enum class Lugar { AntesDaChave, DepoisDaChave, InicioDoGrupo, FimDoGrupo };
    using Criar = std::function<QWidget *(QWidget *grupo)>;
    Lugar lugar;
    const QString *global = nullptr; // the row's global (AntesDaChave, DepoisDaChave)
    const char *grupo = nullptr; // the group's name (InicioDoGrupo, FimDoGrupo)
    Criar criar;

    static ExtraNaJanela antesDe(const QString *global, Criar criar) { return {Lugar::AntesDaChave, global, nullptr, std::move(criar)}; }
    static ExtraNaJanela depoisDe(const QString *global, Criar criar) { return {Lugar::DepoisDaChave, global, nullptr, std::move(criar)}; }
    static ExtraNaJanela noInicioDe(const char *grupo, Criar criar) { return {Lugar::InicioDoGrupo, nullptr, grupo, std::move(criar)}; }
    static ExtraNaJanela noFimDe(const char *grupo, Criar criar) { return {Lugar::FimDoGrupo, nullptr, grupo, std::move(criar)}; }
};

class TJanelaDeConfiguracoesDeExame : public QDialog
{
    Q_OBJECT

public:
    // Written with designated fields: Descricao{.classe = ..., .titulo = ..., .cabecalho = ...}.
    struct Descricao {
        QString classe; // "TFormConfigAbdome"
        QString titulo; // window caption
        QString cabecalho; // heading label
        QString codigoDoExame; // closing text "<code>.PLD"
        const TSecaoDeConfiguracoes *secao = nullptr;
        QString classeDoFormulario; // the exam form told of a save ("TFormAbdome")
        QString botaoGravar = QStringLiteral("btGravarConfiguracoes");
        QString botaoResetar = QStringLiteral("btResetarConfiguracoes");
        // The edits that the include-title box enables and disables, by their rows' globals, when
        // not every title edit (the ankle's box enables its first title alone); empty: every title edit.
        QList<const QString *> titulosQueACaixaHabilita = {};
        // Closing texts of the exam besides "<codigoDoExame>.PLD", each in an editor of its own
        // shown above it (the obstetric nuchal-translucency text "OBSTN.PLD" in "RichEditTN").
        // They are loaded and saved before the exam's own, in this order.
        QList<TEditorDoTextoPosLaudo::Descricao> outrosTextosPosLaudo = {};
    };

    TJanelaDeConfiguracoesDeExame(const Descricao &descricao, QWidget *parent = nullptr);

    // True once anything was edited since the window was filled (or after a reset).
    bool Configuracoes_foram_alteradas = false;

    // ---- Handlers ----------------------------------------------------------------------------------
    void FormShow();
    // The save: asks, validates, copies the controls into the globals, writes the section and the
    // closing text, clears the exam's applied flag and closes. False when the window stays open
    // (a check failed or the settings file could not be written).
    bool btGravarConfiguracoesClick();
    void btResetarConfiguracoesClick();
    // Runs the save when something changed; false keeps the window open.
    bool FormCloseQuery();

    QWidget *conteudo() const { return m_conteudo; }
    // The box a group of the layout table was built into (null for an unknown name).
    QWidget *grupo(const QString &nome) const { return m_grupos.value(nome); }
    // The controls of a key row, by the global that holds the key, in the row's order:
    // controle<QCheckBox>(&USJoelho_Concluir), radios(&SaltarLinhasJoelho), and the radio button
    // that writes a value, radio(&USTireoideIstmoMedidas, "1"). EVelmora when the section has no
    // such row or its control is of another kind.
    template <typename T> T *controle(const QString *global, int indice = 0) const
    {
        T *c = qobject_cast<T *>(controlesDaLinha(global).value(indice));
        if (!c)
            throw EVelmora(QStringLiteral("A janela %1 não tem o controle %2 (%3) da chave %4")
                               .arg(objectName(), QString::number(indice), QLatin1String(T::staticMetaObject.className()), chaveDe(global)));
        return c;
    }
    QList<QWidget *> controlesDaLinha(const QString *global) const;
    // The key a global holds in the window's section, as the settings file names it, for the errors.
    QString chaveDe(const QString *global) const;
    QList<QRadioButton *> radios(const QString *global) const;
    QRadioButton *radio(const QString *global, const char *valor) const;
    QScrollArea *ScrollBox1;
    // The exam's closing text, then the other closing texts in the order of the Descricao.
    TEditorDoTextoPosLaudo *EditorPosLaudo;
    QList<TEditorDoTextoPosLaudo *> OutrosEditoresPosLaudo;
    QTextEdit *RichEdit1;
    QToolBar *ToolBar1;
    QToolButton *tbtFonte, *tbtNegrito, *tbtItalico, *tbtSublinhado, *tbtAlinharEsq, *tbtAlinharCentro, *tbtAlinharDir, *tbtJustificar, *ToolButton1;
    QPushButton *btResetarConfiguracoes;
    QPushButton *btGravarConfiguracoes;

    // Closing-text formatting.
    void AtualizaBotoes();
    void tbtNegritoClick();
    void tbtItalicoClick();
    void tbtSublinhadoClick();
    void alinhar(Qt::Alignment alinhamento);
    void tbtFonteClick();
    void ToolButton1Click();

protected:
    // ---- Bindings between controls and settings globals ---------------------------------------------
    // Binds every key of the section to the control its row names, found in this window by its
    // objectName (EVelmora when one is missing): call it once the controls are built.
    void vincularSecao();
    // Builds the exam's groups inside conteudo(), line by line as each group lists them, each
    // control from its key row (kind, objectName, caption), with the window's own controls where
    // `extras` place them, then binds the section. EVelmora when a control of a row that the window
    // shows stands on no line or on two, a line holds no control, a group names a row the section
    // does not hold, or an extra's place is in no group.
    void construirPelaTabela(std::span<const GrupoNaJanela> grupos, const std::vector<ExtraNaJanela> &extras = {});

    // The value a reset puts into a control when it differs from the section's default.
    void definirValorDoReset(QString *global, const QString &valor);

    // Around the moments the window puts values into its bound controls (opening, reset): rules
    // that tie controls together (a minimum that must stay below its maximum) wait for all of
    // them, then settle once.
    // clang-format off
    virtual void antesDeMostrarValores() {}
    virtual void aposMostrarValores() {}

    // Required values, checked before anything is stored. Shows its own message and returns false
    // to keep the window open with the edits.
    virtual bool validar() { return true; }
    // A control showing a value the save would refuse or change (a stored value outside its
    // limits, from a hand-edited or older file), marked when the window shows it: framed in red,
    // with `motivo` in its tooltip, until its value is next edited. Number fields mark themselves.
    void marcarValorRecusado(QWidget *controle, const QString &motivo);
    // clang-format on
    // Every number field holds a number within its limits, read as the forms read one; else a
    // message names the value and the field takes the focus. A whole-number edit left empty is for
    // validar() to name; one that holds a number is written as the whole number it reads ("30,5"
    // is 31, "1.000" is 1000).
    bool camposNumericosValidos();
    // Right after the section was written, whether the write succeeded or not, before the
    // settings are re-read (the arterial window highlights the main window's active tab).
    // clang-format off
    virtual void aposFecharArquivoDeConfiguracoes() {}
    // After the section was written and the settings re-read, before the window closes.
    virtual void aposGravar() {}
    // Keys that no control of their own edits and the save writes from the controls of another
    // (the plural opening that goes with the singular radio button chosen): each global with the
    // value it takes, asked after the bound values were taken and restored with them when the
    // write fails.
    virtual QList<std::pair<QString *, QString>> valoresDerivados() const { return {}; }
    // Scroll box, group helpers for the exams.
    TListaDeParagrafos *criarListaDeOrdem(QWidget *pai, const QString &nome = QStringLiteral("lbOrdemDosParagrafos"));
    // clang-format on

    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void reject() override;

private:
    struct Vinculo {
        VinculoNaJanela::Tipo tipo;
        QList<QWidget *> controles; // the control; the radio buttons of a choice
        QString *global;
        VinculoNaJanela::Marcacao marcacao = VinculoNaJanela::Marcacao::SeVerdadeiro;
        QStringList valores; // a choice: the value of each radio button; codes: each box's code
        QAbstractButton *somenteCom = nullptr; // taken and written only while this box is checked
        QAbstractButton *habilitadaCom = nullptr; // enabled only while this box shows its switch on
        bool habilitadaComInvertida = false; // ... which is while it is unticked
        bool inteiro = false; // a line edit of a whole-number key, read as the forms read a number
    };
    bool gravadoAgora(const Vinculo &v) const;
    void mostrarValor(const Vinculo &v, const QString &valor);
    QString valorDoControle(const Vinculo &v) const;
    QString valorDoReset(const Vinculo &v) const;
    void marcarAlterado() { Configuracoes_foram_alteradas = true; }
    void conectarAlteracao(QWidget *controle);
    void vincular(const Vinculo &v);
    void atualizarTitulos();
    // The controls of every row that follows a switch's box enabled as the box shows the switch.
    void atualizarHabilitadas();
    void seguirACaixa(const Vinculo &v);
    void construir();
    bool prepararTextosPosLaudo(TextoArquivo::GravacaoUnica &gravacao, QString *erro);
    void concluirTextosPosLaudo(bool gravou);
    void fechar();

    // The building of the window from its group table (construirPelaTabela).
    struct ControleNaLinha {
        size_t item; // the row's index in the section
        size_t controle; // the control's index in the row
    };
    class ExtrasDaJanela;
    // The group's lines as indices into the section's rows; throws on a row the section does not
    // hold or a control the row does not have.
    std::vector<std::vector<ControleNaLinha>> controlesDoGrupo(const GrupoNaJanela &g) const;
    // Lays out one line of a group (with its text above, its captions and the window's own
    // controls beside its rows), filling the controls made for each row.
    void construirLinha(const std::vector<ControleNaLinha> &linha, const GrupoNaJanela &g, QWidget *caixaDoGrupo, QVBoxLayout *linhasDoGrupo,
                        ExtrasDaJanela &extras, std::vector<QList<QWidget *>> &controlesDosItens);
    QWidget *criarControle(const ItemDeConfiguracao &item, size_t indice, QWidget *pai);
    // Binds one row to the controls made or found for it.
    void vincularItem(const ItemDeConfiguracao &i, const QList<QWidget *> &controles);

    Descricao m_descricao;
    QWidget *m_conteudo;
    QHash<QString, QWidget *> m_grupos;
    QList<Vinculo> m_vinculos;
    QHash<QString *, QString> m_valoresDoReset;
    QCheckBox *m_caixaDeTitulo = nullptr;
    bool m_mostrada = false;
    bool m_fechando = false;
    bool m_consultandoFechamento = false;
};
