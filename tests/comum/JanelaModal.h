#pragma once
// Answering a modal window of the program in a GUI test: the queued call runs on the window that
// opens next, once it is the active modal widget, and only while the wait that quandoAbrirJanela
// returns lives. Keep the wait for the span in which the window is expected (the step that opens
// it, in the caller's own scope); when the wait ends, so does the queued call, whether the window
// opened or not, so the call may take the caller's locals by reference:
//
//     bool aberta = false;
//     const auto espera = quandoAbrirJanela([&](QDialog *janela) { aberta = true; janela->reject(); });
//     acao->trigger();
//     EXPECT_TRUE(aberta);
//
// A step that opens no window leaves nothing behind to run in a later test. A wait dropped at once
// (the call's value not kept) answers nothing, and the window then holds its test until CTest's
// limit: the wait and its constructor are [[nodiscard]], and the test programs build with that
// warning as an error (tests/CMakeLists.txt), so such a slip fails the build.

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>
#include <type_traits>

class [[nodiscard]] EsperaDeJanela
{
public:
    // `atender` is offered the active modal widget (or null) every few milliseconds until it
    // answers true, having acted on the window it took.
    [[nodiscard]] explicit EsperaDeJanela(std::function<bool(QWidget *)> atender)
        : m_relogio(std::make_unique<QTimer>())
    {
        QTimer *relogio = m_relogio.get();
        QObject::connect(relogio, &QTimer::timeout, relogio, [relogio, atender = std::move(atender)] {
            // Stopped while the call runs: it may run event loops of its own (a box, another window).
            relogio->stop();
            if (!atender(QApplication::activeModalWidget()))
                relogio->start();
        });
        relogio->start(5);
    }

private:
    std::unique_ptr<QTimer> m_relogio;
};

// Runs `f` on the next modal window of type T, while the returned wait lives.
template <typename T = QDialog> [[nodiscard]] EsperaDeJanela quandoAbrirJanela(std::type_identity_t<std::function<void(T *)>> f)
{
    return EsperaDeJanela([f = std::move(f)](QWidget *ativa) {
        T *janela = qobject_cast<T *>(ativa);
        if (janela)
            f(janela);
        return janela != nullptr;
    });
}
