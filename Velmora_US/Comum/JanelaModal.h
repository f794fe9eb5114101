#pragma once
// How the program's on-demand windows open: created without owner when their global is empty,
// shown modally, then freed and the global emptied, also when showing failed.

#include <functional>

template <typename Janela> int Exibe_Janela_Modal(Janela *&global, const std::function<void(Janela &)> &preparar = {})
{
    if (!global)
        global = new Janela(nullptr);
    int resultado = 0;
    try {
        if (preparar)
            preparar(*global);
        resultado = global->exec();
    } catch (...) {
        delete global;
        global = nullptr;
        throw;
    }
    delete global;
    global = nullptr;
    return resultado;
}

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <optional>

// The hourglass for the life of the object.
struct Ampulheta {
    Ampulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Ampulheta() { QApplication::restoreOverrideCursor(); }
    Ampulheta(const Ampulheta &) = delete;
    Ampulheta &operator=(const Ampulheta &) = delete;
};

// As Exibe_Janela_Modal, with the hourglass while the window is created (it may read files); the
// window itself shows with the normal cursor, which also comes back when creating it failed.
template <typename Janela> int Exibe_Janela_Modal_com_Ampulheta(Janela *&global)
{
    std::optional<Ampulheta> espera(std::in_place);
    return Exibe_Janela_Modal<Janela>(global, [&espera](Janela &) { espera.reset(); });
}

// Centres a top-level window on the program's main window when it is visible, otherwise on the
// screen it is on (the windows the menu opens have no owner, so the window system would not).
inline void Centraliza_na_Janela_Principal(QWidget *janela)
{
    QRect area;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != janela && w->isVisible() && w->objectName() == QLatin1String("TFormPrincipal"))
            area = w->frameGeometry();
    if (area.isEmpty() && janela->screen())
        area = janela->screen()->availableGeometry();
    if (area.isEmpty())
        return;
    QRect r = janela->frameGeometry();
    r.moveCenter(area.center());
    janela->move(r.topLeft());
}
