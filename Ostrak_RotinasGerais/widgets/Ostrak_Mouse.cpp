#include "Ostrak_Mouse.h"

#include "Ostrak_RotinasGerais_Arquivos.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace {

std::optional<QPoint> &ponteiro()
{
    static std::optional<QPoint> p;
    return p;
}

// The program's window that receives input at a screen point: an open pop-up takes everything
// (it closes itself on a click outside), otherwise the window under the point; Qt's window
// itself turns away input while a modal window blocks it. None outside the program's windows.
QWidget *janelaEm(const QPoint &global)
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    QWidget *janela = QApplication::topLevelAt(global);
    if (!janela || !janela->isVisible() || !janela->isEnabled())
        return nullptr;
    return janela;
}

void entregar(QEvent::Type tipo, const QPoint &global, Qt::MouseButton botao, Qt::MouseButtons botoes)
{
    QWidget *janela = janelaEm(global);
    QWindow *w = janela ? janela->windowHandle() : nullptr;
    if (!w)
        return;
    const QPointF local = w->mapFromGlobal(global);
    QMouseEvent evento(tipo, local, local, global, botao, botoes, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &evento);
}

// Queues the event, so it reaches the window at the next event processing, where the window under
// the point and any modal window are looked at again.
void enfileirar(QEvent::Type tipo, const QPoint &global, Qt::MouseButton botao, Qt::MouseButtons botoes)
{
    QMetaObject::invokeMethod(
        qApp, [=] { entregar(tipo, global, botao, botoes); }, Qt::QueuedConnection);
}

void colocar(const QPoint &p)
{
    ponteiro() = p;
    enfileirar(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
    QCoreApplication::processEvents();
}

int passo(int de, int para)
{
    return de < para ? 1 : de > para ? -1 : 0;
}

} // namespace

void Move_Mouse_Para_Posicao(int X, int Y)
{
    QPoint p = Mouse::posicao();
    while (p.x() != X || p.y() != Y) {
        p += QPoint(passo(p.x(), X), passo(p.y(), Y));
        colocar(p);
    }
    colocar(QPoint(X, Y));
}

void LeftMouseClick()
{
    const QPoint p = Mouse::posicao();
    enfileirar(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    enfileirar(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

namespace Mouse {

QPoint posicao()
{
    if (!ponteiro())
        ponteiro() = QCursor::pos();
    return *ponteiro();
}

void instalarCursorDeEspera()
{
    Arquivos::definirIndicadorDeOcupado([](bool ocupado) {
        if (ocupado)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
}

} // namespace Mouse
