// Test support: acts on a modal window once it is up, from inside its own event loop, so that a
// test can show a modal window and still close it. Polls the event loop (bounded) rather than
// assuming when the window appears, since the code under test may pump events before it shows.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace ravelle::shell::testing {

// Calls `act` with the first non-null result of `find`, checked every 10 ms, at most 500 times.
inline void WhenShown(std::function<QWidget*()> find, std::function<void(QWidget*)> act) {
    auto* timer = new QTimer(qApp);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, find, act] {
        QWidget* widget = find();
        if (widget != nullptr && widget->isVisible()) {
            timer->stop();
            timer->deleteLater();
            act(widget);
        } else if (++*tries >= 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

// The application's modal window, once one is up.
inline void WhenModalShown(std::function<void(QWidget*)> act) {
    WhenShown([] { return QApplication::activeModalWidget(); }, std::move(act));
}

} // namespace ravelle::shell::testing
