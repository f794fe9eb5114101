#pragma once
// The measurement field of every exam form: a spin edit that shows and reads numbers with the
// program's decimal comma whatever the machine's language, keeps the exact text it was given
// ("0,60" stays "0,60"), and is painted red while it still holds its default (untouched) and
// black from its first change on. Backspace or Delete on a zeroed field selects its text.

#include <QDoubleSpinBox>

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

    // The text the field shows, as the report generators read it ("3,5", "10").
    QString Text() const;
    // Sets the text from code; a text that changes the value runs the change handler (black).
    void setText(const QString &texto);

    // Untouched: red. Only the unit switch and the reset paint red; every change paints black.
    bool intocado() const { return m_vermelho; }
    void pintarDeVermelho();
    void pintarDePreto();
    // Whether a change paints the field black (true unless the exam gives the field no change
    // handler: such a field stays red when edited).
    void definirTrocaDeCor(bool ativa) { m_trocaDeCor = ativa; }
    bool trocaDeCor() const { return m_trocaDeCor; }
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
    // The text last given by setText, shown while the value is still the one it stands for.
    QString m_textoDefinido;
    double m_valorDoTextoDefinido = 0.0;
    QString m_nomeNaMensagem;
};
