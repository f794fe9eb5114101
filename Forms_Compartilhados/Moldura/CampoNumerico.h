#pragma once
// The measurement field of every exam form: a spin edit that shows and reads numbers with the
// program's decimal comma whatever the machine's language, always with exactly its decimals
// ("0,70" in a two-decimal field, "3,0" in a one-decimal one, "12" in a whole one: when it is left,
// after a text set from code and after a change of decimals), and is painted red while it still
// holds its default (untouched) and black from its first change on. Backspace or Delete on a
// zeroed field selects its text.
//
// What the physician types is read by NumeroDigitado::ler, as every reader of the field reads it:
// "," and "." alike mark the decimals, a number with more decimals than the field holds is rounded
// to them when the field is left ("7,5" in a whole-number field shows "8"), and a number past the
// field's limits stays as typed, framed in red with the limits in its tooltip, for the report to
// refuse. A text that is not a number (yet) also stays as typed: the field never puts another
// number in its place.
//
// A pasted (or dropped) number followed by the field's unit is read as the number ("7,5 mm" in a
// millimetre field is 7,5); any other pasted text that makes no number is refused, and the field,
// which keeps what it held, is framed in red with the refused text in its tooltip until its text
// next changes.

#include "NumeroDigitado.h"

#include <QDoubleSpinBox>
#include <QList>
#include <QPointer>
#include <QValidator>

#include <optional>

class TCampoNumerico : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit TCampoNumerico(QWidget *parent = nullptr, const QString &nome = QString());

    // Decimal field (casas decimals, step passo) or whole-number field (step 1).
    void definirDecimal(int casas, double passo);
    void definirInteiro();
    bool ehInteiro() const { return decimals() == 0; }
    // The smallest and largest value the field accepts as a measure (a negative minimum accepts a
    // minus sign). A value outside them is kept and shown as out of range, never cut. A length
    // field's limits are lengths in millimetres, whatever unit it shows (definirUnidadeDeComprimento).
    void definirLimites(double minimo, double maximo);
    void definirMaximo(double maximo) { definirLimites(m_minimo, maximo); }
    void definirMinimo(double minimo) { definirLimites(minimo, m_maximo); }
    double limiteMinimo() const { return m_formato.minimo; }
    double limiteMaximo() const { return m_formato.maximo; }
    const NumeroDigitado::Formato &formato() const { return m_formato; }

    // The text the field shows, as the report generators copy it ("3,5", "10", "1.411,5").
    QString Text() const;
    // How this field reads a text, and the text it shows.
    NumeroDigitado::Leitura ler(const QString &texto) const { return NumeroDigitado::ler(texto, formato()); }
    NumeroDigitado::Leitura leitura() const;
    // The measure the field holds: the number it shows when it is one within its limits (and, a
    // zero among its peers' lengths, when they are zero too).
    std::optional<double> medida() const;
    bool foraDosLimites() const { return m_foraDosLimites; }

    // The unit the field's measures are in, as the form shows it beside the field ("mm", "ml",
    // "cm/s"); empty when it shows none. A pasted number followed by it is read as the number.
    void definirUnidade(const QString &unidade) { m_unidade = unidade; }
    QString unidade() const { return m_unidade; }
    // A length field in the form's unit ("mm" or "cm"): its limits, given in millimetres, are the
    // same lengths in that unit (0 to 100 mm holds 0,0 to 10,0 cm), so a number meant in
    // millimetres typed in centimetres is past them. The field works its limits out when its unit
    // changes, not when it is told the unit it already has.
    void definirUnidadeDeComprimento(const QString &unidade);
    bool ehComprimento() const { return m_milimetrosPorUnidade > 0.0; }
    // A measure above zero only (the length of something the form describes as present): a zero,
    // or a number that rounds to zero with the field's decimals, is past its least limit, which is
    // then the least number it shows above zero ("1" in whole millimetres, "0,1" in centimetres).
    void definirSoAcimaDeZero(bool soAcima);
    bool soAcimaDeZero() const { return m_soAcimaDeZero; }
    // A length whose limits are numbers in the unit it shows, not lengths (the size of something
    // that grows: 0 to 100 holds 100 mm in millimetres and 100 cm in centimetres).
    bool limitesNaUnidade() const { return m_limitesNaUnidade; }
    // A length where zero is itself the finding (no residue, a distance of nil).
    bool zeroEhAchado() const { return m_zeroEhAchado; }
    // A length field as the form builds it, its limits worked out once: its unit, its limits in
    // millimetres (or in its unit, limitesNaUnidade), whether it measures only above zero, and
    // whether zero is a finding.
    struct Comprimento {
        QString unidade;
        double minimo = 0.0;
        double maximo = 500.0;
        bool soAcimaDeZero = true;
        bool zeroEhAchado = false;
        bool limitesNaUnidade = false;
    };
    void definirComprimento(const Comprimento &c);
    // Lengths that make one figure with this one (a bladder's three diameters), where zero is the
    // finding only when all of them are zero: a zero here while a peer holds a length above zero
    // is no measure, framed in red as past the limits, so the figure and the report stop on it.
    void definirPares(const QList<TCampoNumerico *> &pares);
    // A zero that the peers' lengths refuse (definirPares).
    bool zeroEntreMedidas() const;

    // Sets the text from code, shown with the field's decimals; a text that changes the value runs
    // the change handler (black). A text that is no number ("N/A") is shown as given.
    void setText(const QString &texto);
    // Ends an edit as leaving the field does: a number within the limits takes the field's decimals
    // ("3" shows "3,0", "7,5" in a whole-number field shows "8"); any other text stays as typed.
    void concluirEdicao();

    // Untouched: red. Only the unit switch and the reset paint red; every change paints black.
    bool intocado() const { return m_vermelho; }
    void pintarDeVermelho();
    void pintarDePreto();
    // Whether a change paints the field black (true unless the exam gives the field no change
    // handler: such a field stays red when edited).
    void definirTrocaDeCor(bool ativa) { m_trocaDeCor = ativa; }
    // Whether Backspace or Delete on a zeroed value selects the text (the shared key-up handler).
    void definirSelecaoDeZerado(bool ativa);
    bool selecaoDeZerado() const { return m_selecaoDeZerado; }
    // How a report's message names the field when it holds no number ("cisto de Baker (joelho
    // direito)"), where its section's caption alone would not tell which field it is; empty: the
    // message names the section.
    void definirNomeNaMensagem(const QString &nome) { m_nomeNaMensagem = nome; }
    QString nomeNaMensagem() const { return m_nomeNaMensagem; }
    // A field whose number the form works out from other fields (TFiguraCalculada::noCampo): its
    // sources, and the one a report that reads this field stops on instead of it: the first that
    // holds no measure, else, where the figure is worked out only from numbers typed (its sources
    // name it with definirFigura), the first that holds only the value the reset or the unit
    // switch gave it; none while every source holds a measure the figure takes.
    void definirFontes(const QList<TCampoNumerico *> &fontes);
    TCampoNumerico *fonteSemMedida() const;
    // A source of a figure worked out only from numbers typed (TFiguraCalculada::noCampo): the
    // field that shows the figure, the figure's name in messages ("volume pré-miccional") and
    // which of its measures this one is, from 1. A source without a name of its own for messages
    // is named after them ("volume pré-miccional (2ª medida)").
    void definirFigura(TCampoNumerico *figura, const QString &nomeDaFigura, int ordem);
    // While the field holds the value the reset or the unit switch gave it (red) and its figure
    // waits for it to be typed: what the physician is to do, in the words of the report that stops
    // on the field and of the field's tooltip; empty otherwise.
    QString avisoDoValorPadrao() const;

    // The width its table row gives it. Those widths were drawn for another system's font: the
    // field stays at least as wide as its largest measure needs to be read whole, a number of
    // three digits (or of the digits given) with its decimals, up to its own limits ("120" in
    // millimetres, "12,5" in centimetres), also after a change of decimals or limits.
    void definirLarguraDesenhada(int largura);
    void definirAlgarismos(int algarismos);
    int algarismos() const { return m_algarismos; }

    void stepBy(int passos) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The measure the field holds changed: another number within the limits, or none (emptied, a
    // text that is no number, a number past the limits), whether by a key, a paste or code; or
    // the reset value it held was typed again by the physician (no longer red).
    // valueChanged says nothing when a text stops being a measure, so a figure computed from the
    // field follows this signal.
    void medidaMudou();
    // The physician gave the field another measure (or took its measure away): by typing, a
    // paste, a cut, an undo, the arrows or the wheel. A text or a value set from code, and a key
    // or a click that changes no number (Tab, Shift, a cursor key, a selection), say nothing here.
    void medidaDigitada();
    // The text in the field changed, by a key or by code, whatever it now holds
    // (QDoubleSpinBox::textChanged is silent while the text is no number): for what keeps the text
    // as the physician left it.
    void textoAlterado();

protected:
    QString textFromValue(double valor) const override;
    double valueFromText(const QString &texto) const override;
    QValidator::State validate(QString &texto, int &pos) const override;
    void fixup(QString &texto) const override;
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;
    void showEvent(QShowEvent *evento) override;

private:
    // The spin box's own range is left wide: the limits are the field's, and a value past them is
    // held as typed. Code states limits with definirLimites.
    using QDoubleSpinBox::maximum;
    using QDoubleSpinBox::minimum;
    using QDoubleSpinBox::setMaximum;
    using QDoubleSpinBox::setMinimum;
    using QDoubleSpinBox::setRange;
    using QDoubleSpinBox::setSpecialValueText;
    using QDoubleSpinBox::setDecimals;

    void aplicarCor(bool vermelho);
    // The format and the width again, after the decimals, the limits or the unit changed.
    void aposMudarOFormato();
    void textoMudou(const QString &texto);
    void valorMudou(double valor);
    void atualizarLimites();
    // The red frame and its tooltip, as the field's text (past the limits) and a refused paste
    // give them; unframed, the tooltip of a default value a figure waits for (avisoDoValorPadrao).
    void mostrarMarca();
    void atualizarFormato();
    void ajustarLargura();
    void avisarMedida();
    // After the physician's edit (a changed text, a step): medidaDigitada when the measure it left
    // is not the one announced before it.
    void avisarMedidaDigitada(const std::optional<double> &antes);
    // An edit the line edit undid: a text of more than one character put in at once (a paste, a
    // drop) is shown as refused.
    void insercaoRecusada();
    // Keeps the edit's text, selection and cursor as those the next change is compared with, also
    // where the spin box rewrote the text with the edit's signals blocked (a value set from code,
    // the arrows, new decimals): a refused key after such a text is one character, not a paste,
    // and a paste over a selection is quoted whole.
    void lembrarOTexto();
    // Puts the value in the edit as the field shows it (the kept text, or the number formatted).
    void mostrarOValor();
    QString formatado(double valor) const;
    // The tooltip of the red frame: why the field is marked.
    QString dicaDaMarca() const;
    // The width of the widest limit as the field shows it, worked out once for its format, its
    // thousands points and its font.
    int larguraDosLimites() const;
    double comAsCasas(double valor) const;
    QSize tamanho(const QSize &doTexto) const;

    bool m_vermelho = false;
    bool m_trocaDeCor = true;
    bool m_selecaoDeZerado = true;
    // A new field's decimals and limits, until its form states its own.
    static constexpr NumeroDigitado::Formato kFormatoInicial{.casas = 1, .minimo = 0.0, .maximo = 500.0};
    double m_minimo = kFormatoInicial.minimo;
    double m_maximo = kFormatoInicial.maximo;
    // The decimals and the limits with them, as every reading of a text needs them: worked out
    // when either changes, not at each reading.
    NumeroDigitado::Formato m_formato = kFormatoInicial;
    // The reading of the text last read, while neither it nor the format changed.
    mutable std::optional<NumeroDigitado::Leitura> m_leituraDoTexto;
    mutable QString m_textoLido;
    // A text that is no measure of this field (not a number yet, or past the limits), shown as
    // typed or as given whatever the value.
    std::optional<QString> m_textoMantido;
    // The field shows thousands points ("1.411,5"), as its text was last given or typed.
    bool m_comMilhares = false;
    bool m_foraDosLimites = false;
    QString m_unidade;
    // A length field: millimetres in one unit of the field (10 in centimetres); 0: no length, its
    // limits are in its own unit.
    double m_milimetrosPorUnidade = 0.0;
    bool m_soAcimaDeZero = false;
    bool m_zeroEhAchado = false;
    bool m_limitesNaUnidade = false;
    QList<QPointer<TCampoNumerico>> m_pares;
    // The text the edit holds before the change being validated, with its selection (or the
    // cursor, as an empty one), and what that change put into it when it makes no number.
    QString m_textoAnterior;
    qsizetype m_inicioDaSelecao = 0;
    qsizetype m_tamanhoDaSelecao = 0;
    mutable QString m_insercaoInvalida;
    std::optional<QString> m_colagemRecusada;
    // Framed in red (past the limits or a refused paste), with the tooltip that says why.
    bool m_marcado = false;
    // The measure last announced by medidaMudou.
    std::optional<double> m_medidaAvisada;
    // While the physician's edit of the text is being taken in: the measure it started from.
    std::optional<std::optional<double>> m_medidaAntesDaEdicao;
    QString m_dicaPropria;
    // A field marked while hidden (being built, in a closed section) puts why into its tooltip
    // when it is shown: the limits in words, worked out once and not at every step of the build.
    bool m_dicaAdiada = false;
    mutable std::optional<int> m_larguraDosLimites;
    mutable bool m_larguraComMilhares = false;
    QString m_nomeNaMensagem;
    QList<QPointer<TCampoNumerico>> m_fontes;
    // The figure worked out only from numbers typed that this field is a source of (definirFigura).
    QPointer<TCampoNumerico> m_figura;
    QString m_nomeDaFigura;
    int m_ordemNaFigura = 0;
    // The tooltip says why the field is marked or that it still holds its default value; the
    // field's own tooltip (m_dicaPropria) comes back after.
    bool m_comDicaPropria = true;
    int m_larguraDesenhada = 0;
    int m_algarismos = 3;
};
