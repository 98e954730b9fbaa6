#include "motor/time/timer.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

#include "motor/core/containment.h"
#include "motor/detail/engine.h"

namespace motor {
namespace detail {

void scheduleWakeUp() {
    auto& e = engine();
    if (e.manual || !e.wakeUp) return;
    if (e.timers.empty()) {
        e.wakeUp->stop();
        return;
    }
    double next = e.timers.begin()->second.deadline;
    for (const auto& [id, t] : e.timers) next = std::min(next, t.deadline);
    const double wait = std::max(0.0, next - now());
    e.wakeUp->start(static_cast<int>(std::ceil(wait)));
}

void runDueTimers(double upTo) {
    auto& e = engine();
    // Timers made while this turn runs wait for a later turn, even with a zero delay.
    const long long madeBefore = e.timerOrder;
    for (;;) {
        // The earliest due timer; creation order breaks ties so equal deadlines fire as made.
        TimerEntry* due = nullptr;
        for (auto& [id, t] : e.timers) {
            if (t.deadline > upTo || t.order >= madeBefore) continue;
            if (!due || t.deadline < due->deadline || (t.deadline == due->deadline && t.order < due->order)) due = &t;
        }
        if (!due) break;
        const int id = due->id;
        const int count = ++due->count;
        const bool last = due->iterations > 0 && count >= due->iterations;
        auto fn = due->fn;
        if (last) {
            e.timers.erase(id);
        } else if (e.manual) {
            due->deadline += std::max(due->delay, 1.0);
        } else {
            // A late repeating timer fires once and skips the periods it missed.
            const double period = std::max(due->delay, 1.0);
            due->deadline += period;
            if (due->deadline <= upTo) due->deadline = upTo + period;
        }
        protectedCall("timer", [&] { fn(count); });
    }
    scheduleWakeUp();
}

}  // namespace detail

namespace timer {

Handle performWithDelay(double delayMs, std::function<void(int)> fn, int iterations) {
    auto& e = detail::engine();
    detail::TimerEntry t;
    t.id = e.nextTimerId++;
    t.delay = std::max(0.0, delayMs);
    // Zero delay still waits for a later turn: the deadline lies strictly after now on the real
    // clock's next wake-up, and the manual clock only fires timers from advance().
    t.deadline = detail::now() + t.delay;
    t.iterations = std::max(0, iterations);
    t.order = e.timerOrder++;
    t.fn = std::move(fn);
    const int id = t.id;
    e.timers.emplace(id, std::move(t));
    detail::scheduleWakeUp();
    return Handle{id};
}

void cancel(Handle& handle) {
    if (!handle.valid()) return;
    detail::engine().timers.erase(handle.id);
    handle.id = 0;
}

int pendingCount() { return static_cast<int>(detail::engine().timers.size()); }

}  // namespace timer
}  // namespace motor
