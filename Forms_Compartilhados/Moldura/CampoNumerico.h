#pragma once
// The measurement field of every exam form: a spin edit that shows and reads numbers with the
// program's decimal comma whatever the machine's language, always with exactly its decimals
// ("0,70" in a two-decimal field, "3,0" in a one-decimal one, "12" in a whole one: after typing,
// after a text set from code and after a change of decimals), and is painted red while it still
// holds its default (untouched) and black from its first change on. Backspace or Delete on a
// zeroed field selects its text.

#include <QDoubleSpinBox>
#include <QValidator>

#include <optional>

class TCampoNumerico : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit TCampoNumerico(QWidget *parent = nullptr, const QString &nome = QString());

    // Decimal field (casas decimals, step passo) or whole-number field (step 1).
    void definirDecimal(int casas = 1, double passo = 0.1);
    void definirInteiro();
    bool ehInteiro() const { return decimals() == 0; }
    // The smallest and largest value the field accepts (a negative minimum accepts a minus sign).
    void definirLimites(double minimo, double maximo);

    // The text the field shows, as the report generators read it ("3,5", "10", "1.411,5").
    QString Text() const;
    // The number that text is, read as the field reads what is typed; none when it is no number
    // (empty, "N/A", a thousands group left unfinished).
    std::optional<double> numeroMostrado() const;

    // How a field reads a text: digits with one decimal mark ("1411,5", "1411.5"), or grouped in
    // thousands by points, with a comma before the decimals ("1.411,5", "1.411"). A single point
    // with three digits after it is a thousands point in a field of fewer than three decimals.
    // `valor` is the number the text is (whatever the field's decimals and limits), when it is one;
    // `estado` is the text's state for a field of `casas` decimals, limits not counted.
    struct Leitura {
        QValidator::State estado = QValidator::Invalid;
        std::optional<double> valor;
        bool milhares = false;   // written with thousands points
    };
    static Leitura ler(const QString &texto, int casas, bool aceitaNegativo);
    // Sets the text from code, shown with the field's decimals; a text that changes the value runs
    // the change handler (black). A text that is no number is shown as given, with the value zero.
    void setText(const QString &texto);
    // Ends an edit as leaving the field does: a typed number takes the field's decimals ("3" shows
    // "3,0"); a text that is not a number, or not yet one, stays as it is.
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

protected:
    QString textFromValue(double valor) const override;
    double valueFromText(const QString &texto) const override;
    QValidator::State validate(QString &texto, int &pos) const override;
    void fixup(QString &texto) const override;
    void wheelEvent(QWheelEvent *evento) override;

private:
    void aplicarCor(bool vermelho);

    bool m_vermelho = false;
    bool m_trocaDeCor = true;
    bool m_selecaoDeZerado = true;
    // A text that is no number, last given by setText, shown while the value stays zero.
    QString m_textoDefinido;
    // The field shows thousands points ("1.411,5"), as its text was last given or typed.
    bool m_comMilhares = false;
    QString m_nomeNaMensagem;
};
