#pragma once
// Answering a modal window of the program in a GUI test: the queued call runs on the window that
// opens next, once it is the active modal widget.

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

inline void quandoAbrirJanela(std::function<void(QDialog *)> f)
{
    auto *relogio = new QTimer;
    QObject::connect(relogio, &QTimer::timeout, relogio, [relogio, f] {
        if (auto *janela = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            relogio->stop();
            relogio->deleteLater();
            f(janela);
        }
    });
    relogio->start(5);
}
