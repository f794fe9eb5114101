#include "JanelasNoTopo.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Set on a modal window while it stays on top only because it opened over such a window.
constexpr char kNoTopoPorCausaDeOutra[] = "velmora_noTopoPorCausaDeOutra";

void ficarNoTopo(QWidget *janela, bool noTopo)
{
    // The window is being shown or hidden: QWidget::setWindowFlags would hide it and make its
    // window anew. The widget keeps the flags, and its window takes them at once, before it is on
    // screen (a Show event comes before the window system shows the window).
    janela->overrideWindowFlags(janela->windowFlags().setFlag(Qt::WindowStaysOnTopHint, noTopo));
    if (QWindow *w = janela->windowHandle())
        w->setFlag(Qt::WindowStaysOnTopHint, noTopo);
    janela->setProperty(kNoTopoPorCausaDeOutra, noTopo ? QVariant(true) : QVariant());
}

} // namespace

JanelasNoTopo::JanelasNoTopo(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("JanelasNoTopo"));
    qApp->installEventFilter(this);
}

JanelasNoTopo::~JanelasNoTopo()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

QList<QWidget *> JanelasNoTopo::visiveis(const QWidget *exceto)
{
    QList<QWidget *> r;
    for (QWidget *janela : QApplication::topLevelWidgets())
        if (janela != exceto && janela->isVisible() && !janela->isMinimized() && janela->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            r.append(janela);
    return r;
}

void JanelasNoTopo::instalar()
{
    static QPointer<JanelasNoTopo> vigia;
    if (!vigia && qApp)
        vigia = new JanelasNoTopo(qApp);
}

bool JanelasNoTopo::eventFilter(QObject *alvo, QEvent *evento)
{
    // Only the program's own showing and hiding: a window the window system minimises or restores
    // keeps what it has.
    const QEvent::Type tipo = evento->type();
    if ((tipo != QEvent::Show && tipo != QEvent::Hide) || evento->spontaneous() || !alvo->isWidgetType())
        return false;
    auto *janela = static_cast<QWidget *>(alvo);
    if (!janela->isWindow())
        return false;
    if (tipo == QEvent::Show) {
        if (janela->isModal() && !janela->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && !visiveis(janela).isEmpty())
            ficarNoTopo(janela, true);
    } else if (janela->property(kNoTopoPorCausaDeOutra).toBool()) {
        // Shown again later (a window kept for reuse), it looks at the windows on screen then.
        ficarNoTopo(janela, false);
    }
    return false;
}
