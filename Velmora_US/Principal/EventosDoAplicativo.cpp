#include "EventosDoAplicativo.h"

#include "Comum/Comandos.h"
#include "Comum/Configuracoes.h"
#include "Editor/WPRichText.h"
#include "Moldura/CampoNumerico.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QSet>
#include <QWheelEvent>

namespace {

QSet<int> &teclasPressionadas()
{
    static QSet<int> teclas;
    return teclas;
}

std::function<bool(int)> &consultaDoTeclado()
{
    static std::function<bool(int)> f;
    return f;
}

// The numeric field an event is aimed at: the field itself or the line edit inside it.
TCampoNumerico *campoNumerico(QObject *alvo)
{
    for (QObject *o = alvo; o; o = o->parent()) {
        if (auto *campo = qobject_cast<TCampoNumerico *>(o))
            return campo;
        if (o->isWidgetType() && static_cast<QWidget *>(o)->isWindow())
            break;
    }
    return nullptr;
}

// The list an event is aimed at: the list itself or the line edit of an editable one.
QComboBox *listaSob(QObject *alvo)
{
    for (QObject *o = alvo; o; o = o->parent()) {
        if (auto *lista = qobject_cast<QComboBox *>(o))
            return lista;
        if (o->isWidgetType() && static_cast<QWidget *>(o)->isWindow())
            break;
    }
    return nullptr;
}

// Hands a wheel turn to what lies behind a control, so the form scrolls and the control keeps its value.
void passarRodaParaTras(QWidget *controle, const QWheelEvent *roda)
{
    QWidget *atras = controle->parentWidget();
    const QPointF ponto = atras->mapFromGlobal(roda->globalPosition());
    QWheelEvent copia(ponto, roda->globalPosition(), roda->pixelDelta(), roda->angleDelta(), roda->buttons(), roda->modifiers(), roda->phase(),
                      roda->inverted(), roda->source());
    QApplication::sendEvent(atras, &copia);
}

bool ehCtrlP(const QKeyEvent *tecla)
{
    return tecla->key() == Qt::Key_P && (tecla->modifiers() & Qt::ControlModifier);
}

bool ehJanelaModal(QObject *alvo)
{
    if (!alvo->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(alvo);
    return w->isWindow() && w->isModal();
}

} // namespace

TApplicationEvents::TApplicationEvents(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("ApplicationEvents1"));
    qApp->installEventFilter(this);
}

TApplicationEvents::~TApplicationEvents()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool TApplicationEvents::teclaPressionada(int tecla)
{
    if (consultaDoTeclado())
        return consultaDoTeclado()(tecla);
    const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
    switch (tecla) {
    case Qt::Key_Shift:
        return m & Qt::ShiftModifier;
    case Qt::Key_Control:
        return m & Qt::ControlModifier;
    case Qt::Key_Alt:
        return m & Qt::AltModifier;
    default:
        return teclasPressionadas().contains(tecla);
    }
}

void TApplicationEvents::definirTeclado(std::function<bool(int)> consulta)
{
    consultaDoTeclado() = std::move(consulta);
}

bool TApplicationEvents::eventFilter(QObject *alvo, QEvent *evento)
{
    // A fault in the filter must never stop an event: it goes on as it was.
    try {
        return ApplicationEvents1Message(alvo, evento);
    } catch (...) {
        return false;
    }
}

bool TApplicationEvents::ApplicationEvents1Message(QObject *alvo, QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        if (!tecla->isAutoRepeat()) {
            if (evento->type() == QEvent::KeyPress)
                teclasPressionadas().insert(tecla->key());
            else
                teclasPressionadas().remove(tecla->key());
        }
        if (evento->type() == QEvent::KeyPress && ehCtrlP(tecla) && alvo->inherits("TWPRichText")) {
            // Never delivered to the editor: Ctrl+P prints.
            TComandos::executar(comandoDeImpressao());
            return true;
        }
        return false;
    }
    case QEvent::ShortcutOverride:
        // Claimed here, so no shortcut of another window takes Ctrl+P from the editor.
        if (ehCtrlP(static_cast<QKeyEvent *>(evento)) && alvo->inherits("TWPRichText")) {
            evento->accept();
            return true;
        }
        return false;
    case QEvent::ApplicationDeactivate:
        teclasPressionadas().clear();
        return false;
    case QEvent::Wheel: {
        auto *roda = static_cast<QWheelEvent *>(evento);
        // A list takes the wheel only while it has the focus (or is open), as on the system the forms
        // come from: scrolling a form past a list never changes a finding.
        if (QComboBox *lista = listaSob(alvo); lista && lista->parentWidget() && !lista->hasFocus() && !lista->view()->isVisible()) {
            passarRodaParaTras(lista, roda);
            return true;
        }
        if (AtivarRodaDoMouseNosControlesNumericos != QLatin1String("false"))
            return false;
        TCampoNumerico *campo = campoNumerico(alvo);
        if (!campo || !campo->parentWidget())
            return false;
        // The field's value stays; the turn goes to what lies behind the field (the form scrolls).
        passarRodaParaTras(campo, roda);
        return true;
    }
    case QEvent::Show:
        if (aoComecarModal && ehJanelaModal(alvo))
            aoComecarModal(static_cast<QWidget *>(alvo));
        return false;
    case QEvent::Hide:
        if (aoTerminarModal && ehJanelaModal(alvo))
            aoTerminarModal(static_cast<QWidget *>(alvo));
        return false;
    default:
        return false;
    }
}
