/*
 * Puts the wizard's own pages and controls on the dialog frame of TJanelaDeAssistente and owns the
 * model behind them. Navigation and closing arrive from the base class through virtual calls, and
 * the window answers with its overrides. preparar takes the kind of opening, so it has to run
 * before the pages mean anything to the user. The controls are public and can be reached from
 * outside, while building pages and moving answers to and from the model stay private.
 */
#pragma once
// The basic settings wizard's window: thirteen pages over TAssistenteBasico, which takes every
// decision. The pages show the answers, hand the controls' values back when the physician moves
// on, and redraw the previews of title, body and conclusion.

#include "AssistenteBasico.h"
#include "JanelaDeAssistente.h"

#include <memory>

class QCheckBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class TEditorDeModelo;
struct TOpcoesDeConfiguracao;

class TFormAssistenteDeConfiguracoesUS : public TJanelaDeAssistente
{
    Q_OBJECT

public:
    explicit TFormAssistenteDeConfiguracoesUS(QWidget *parent = nullptr);
    // Defined out of line because TOpcoesDeConfiguracao is only forward declared here, and
    // unique_ptr needs the complete type to delete it. Defaulting it in this header would break
    // compilation of files that lack that type.
    ~TFormAssistenteDeConfiguracoesUS() override;

    // Fills every page from the settings and shows the first page of this opening.
    void preparar(TAssistenteBasico::Abertura abertura);
    // The reference is to an object this window owns, so it must not outlive the window.
    TAssistenteBasico &modelo() { return *m_modelo; }

    // ---- Handlers ------------------------------------------------------------------------------
    void btAvancarClick() override;
    void btVoltarClick() override;
    // Unlike the two overrides above, this handler and the next are not connected by the base
    // constructor, so this class has to do it.
    void AdvGlowButton3Click();
    void chbNaoExibirAssistenteNovamenteClick();

    // None of these control pointers has an initialiser, so reading one before its page is built
    // is undefined behaviour.
    QPushButton *btnAjudeMe, *AdvGlowButton3, *btnPrefiroMaisTarde;
    QCheckBox *chbNaoExibirAssistenteNovamente;
    QRadioButton *rbModoIndependente, *rbModoParalelo;
    QFontComboBox *JvFontComboBoxTitulo, *JvFontComboBoxLaudo;
    QCheckBox *chbTituloSublinhado, *chbTituloItalico, *chbTituloMaiusculas, *chbTituloNegrito;
    QCheckBox *chbLaudoEmItalico, *chbIniciarParagrafosComTab, *chbSaltarLinhasEntreParagrafos;
    QLabel *lblPreviaDoTitulo, *lblPreviaDoLaudo, *lblPreviaDaConclusao;
    // Qt makes radio buttons exclusive among siblings of one parent, so separate questions need
    // separate parents or button groups.
    QRadioButton *rbConclusao, *rbOpiniao, *rbImpressaoDiagnostica, *rbOutraExpressao;
    QLineEdit *edtOutraExpressao;
    QCheckBox *cbConclusaoDoisPontos, *cbConclusaoNegrito, *cbConclusaoMaiusculas;
    QRadioButton *rbNaoInserirCabecalhosNosLaudos, *rbInserirCabecalhosNosLaudos;
    TEditorDeModelo *WPRichTextDoAssistente;
    QLineEdit *edtVolMaxUteroIdadeFertil, *edtVolMaxUteroGesta0, *edtVolMaxUteroGesta1_2, *edtVolMaxUteroGesta3, *edtVolMaxUteroGesta4,
        *edtVolMaxUteroMenopausa, *edtVolMaxOvarioIdadeFertil, *edtVolMaxOvarioMenopausa;
    QCheckBox *chbNaoCitarValoresNormaisUtero, *chbNaoCitarValoresNormaisOvario;
    QLineEdit *edtVolMaxProstata, *edtVolMaxResiduo;
    QRadioButton *rbProstataEmGr, *rbProstataEmCm3;
    QCheckBox *chbNaoCitarValoresNormaisProstata, *chbNaoUsarAumentoProstatico;
    // QSlider holds whole numbers only; a fractional volume has to be scaled or rounded before it
    // is set here.
    QSlider *trbVolMinTireoideMasc, *trbVolMaxTireoideMasc, *trbVolMinTireoideFem, *trbVolMaxTireoideFem;
    QLabel *lblVolMinTireoideMasc, *lblVolMaxTireoideMasc, *lblVolMinTireoideFem, *lblVolMaxTireoideFem;
    QCheckBox *chbNaoCitarValoresNormaisTireoide1, *chbNaoCitarValoresNormaisTireoide2;

    void Atualiza_a_Previa_do_Titulo();
    void Atualiza_a_Previa_do_Laudo();
    void Atualiza_a_Previa_da_Conclusao();

protected:
    // Asked by the base closeEvent unless the close came from fecharSemPerguntar; false keeps the
    // window open.
    bool podeFechar() override;
    // Becomes the dialog's result code once a close is accepted, whether or not podeFechar was
    // asked.
    int resultado() const override;

private:
    void construir();
    QWidget *novaPagina(const char *nome, const QString &cabecalho, const QString &titulo, const QStringList &explicacao, QWidget **direita);
    void construirPerguntaInicial();
    void construirInicio();
    void construirModoDeUso();
    void construirTitulo();
    void construirLaudo();
    void construirConclusao();
    void construirCabecalho();
    void construirUnidades();
    void construirTerminologia();
    void construirUteroEOvarios();
    void construirProstata();
    void construirTireoide();
    void construirConclusaoDoAssistente();

    void mostrarRespostas();
    void guardarPagina();
    void mostrarPagina();
    void ligarTrilhas(QSlider *minimo, QSlider *maximo, QLabel *rotuloMinimo, QLabel *rotuloMaximo);

    std::unique_ptr<TAssistenteBasico> m_modelo;
    bool m_carregandoCabecalho = false; // the letterhead being loaded is no edit
    // Declared after m_modelo, so these are destroyed before it.
    std::unique_ptr<TOpcoesDeConfiguracao> m_tamanhoDoTitulo, m_tamanhoDoLaudo, m_unidadeDosFormularios, m_unidadeDosVolumes, m_terminologia;
};

extern TFormAssistenteDeConfiguracoesUS *FormAssistenteDeConfiguracoesUS;
// The three openings (first start, the menu item, the tutorial button).
void Exibe_Assistente_Basico(TAssistenteBasico::Abertura abertura);
