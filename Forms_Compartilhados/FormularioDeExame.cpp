/*
 * Sets up the base widget of the exam forms and applies pending settings during paint, before Qt
 * draws it.
 */
#include "FormularioDeExame.h"

#include "Ostrak_RotinasGerais.h"

TFormularioDeExame::TFormularioDeExame(const QString &nomeDaClasse, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(nomeDaClasse);
    setWindowFlags(Qt::Widget);
    setAutoFillBackground(true);
}

void TFormularioDeExame::paintEvent(QPaintEvent *evento)
{
    if (m_configuracoesAplicadas && !*m_configuracoesAplicadas) {
        // The flag is set even after a std::exception, so a failure is logged once, not at every
        // repaint.
        try {
            aplicarConfiguracoes();
        } catch (const std::exception &e) {
            Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
        }
        *m_configuracoesAplicadas = true;
    }
    QWidget::paintEvent(evento);
}
