#pragma once
// The frame every exam form is built on: a borderless page that fills its tab of the main window
// and re-reads its exam's settings on the first paint after the main window cleared its flag.

#include <QWidget>

class TFormularioDeExame : public QWidget
{
    Q_OBJECT

public:
    TFormularioDeExame(const QString &nomeDaClasse, QWidget *parent = nullptr);

    // The main window's "settings applied" flag of this exam. While it is false, the next paint
    // re-reads the exam's settings and sets it to true.
    void definirIndicadorDeConfiguracoesAplicadas(bool *indicador) { m_configuracoesAplicadas = indicador; }

    QSize sizeHint() const override { return {979, 617}; }

protected:
    void paintEvent(QPaintEvent *evento) override;
    // Re-reads the exam's own settings section and adapts the fields to it.
    virtual void aplicarConfiguracoes() {}

private:
    bool *m_configuracoesAplicadas = nullptr;
};
