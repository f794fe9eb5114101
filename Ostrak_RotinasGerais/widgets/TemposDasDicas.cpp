#include "TemposDasDicas.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>

namespace {

int g_espera = 0;
int g_exibicao = 0;

// The wait is a hint of the style: the application's style is wrapped once in one that answers it.
class EstiloComEsperaDasDicas : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint dica, const QStyleOption *opcao, const QWidget *widget, QStyleHintReturn *retorno) const override
    {
        if (dica == SH_ToolTip_WakeUpDelay && g_espera > 0)
            return g_espera;
        return QProxyStyle::styleHint(dica, opcao, widget, retorno);
    }
};

// The display time is a property of each control: a control that leaves it to the platform gets
// the program's time just before its hint shows.
class DuracaoDasDicas : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override
    {
        if (evento->type() == QEvent::ToolTip && g_exibicao > 0 && alvo->isWidgetType()) {
            auto *w = static_cast<QWidget *>(alvo);
            if (w->toolTipDuration() <= 0 || w->property(kMarca).toBool()) {
                w->setToolTipDuration(g_exibicao);
                w->setProperty(kMarca, true);
            }
        }
        return false;
    }

private:
    static constexpr const char *kMarca = "_velmora_duracao_da_dica";
};

void instalar()
{
    static QPointer<QStyle> estilo;
    if (!qApp)
        return;
    if (!estilo || QApplication::style() != estilo) {
        estilo = new EstiloComEsperaDasDicas(QApplication::style()->name());
        QApplication::setStyle(estilo);
    }
    static QPointer<DuracaoDasDicas> filtro;
    if (!filtro) {
        filtro = new DuracaoDasDicas(qApp);
        qApp->installEventFilter(filtro);
    }
}

} // namespace

namespace TemposDasDicas {

void preparar()
{
    instalar();
}

void Define_Tempos_das_Dicas(int esperaMs, int exibicaoMs)
{
    g_espera = qMax(0, esperaMs);
    g_exibicao = qMax(0, exibicaoMs);
    instalar();
}

int espera()
{
    return qApp ? QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay) : g_espera;
}

int exibicao()
{
    return g_exibicao > 0 ? g_exibicao : -1;
}

} // namespace TemposDasDicas
