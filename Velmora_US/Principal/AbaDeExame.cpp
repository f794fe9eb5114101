/*
 * Builds the exam form on the first showEvent or the first call to formulario, whichever comes
 * first, and hands out the same stored pointer afterwards.
 */
#include "AbaDeExame.h"

#include "Moldura/FormularioDeExame.h"
#include "Ostrak_RotinasGerais.h"

#include <QVBoxLayout>

TAbaDeExame::TAbaDeExame(const ExameDaAba &exame, std::function<void(TFormularioDeExame &)> aoCriar, QWidget *parent)
    : QWidget(parent)
    , m_exame(exame)
    , m_aoCriar(std::move(aoCriar))
{
    setObjectName(QLatin1String(exame.nomeDaAba));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

TFormularioDeExame *TAbaDeExame::formulario()
{
    if (m_formulario)
        return m_formulario;
    TFormularioDeExame *form = m_exame.criar(this);
    // Stored before m_aoCriar runs, so a call to formulario from inside it gets this form instead
    // of building a second one.
    m_formulario = form;
    if (m_aoCriar)
        m_aoCriar(*form);
    layout()->addWidget(form);
    form->setVisible(true);
    // Laid out now, so the first paint already finds the form filling the page.
    layout()->activate();
    return form;
}

void TAbaDeExame::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    if (m_formulario)
        return;
    // Exceptions must not escape a Qt event handler, so a failed creation is logged here.
    try {
        formulario();
    } catch (const std::exception &e) {
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
    }
}
