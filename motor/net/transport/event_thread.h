#pragma once
// How the network modules' threads hand results to the event thread. Header-only: each module
// compiles its own copy (they share no library).
#include <QCoreApplication>
#include <QMetaObject>
#include <atomic>
#include <functional>

namespace motor::net::module {

// Runs fn on the event thread on a later turn, in the order asked.
inline void runLater(std::function<void()> fn) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
}

// Runs fn on the event thread on a later turn unless `epoch` has moved on from `current` by then
// (a stop in between drops it). Without an application object nothing runs.
inline void toEventThreadUnlessStopped(const std::atomic<unsigned>& epoch, unsigned current, std::function<void()> fn) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(
        app,
        [&epoch, current, fn = std::move(fn)] {
            if (epoch.load() == current) fn();
        },
        Qt::QueuedConnection);
}

}  // namespace motor::net::module
