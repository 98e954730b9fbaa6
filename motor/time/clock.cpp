#include "motor/time/clock.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "motor/detail/engine.h"

namespace motor {
namespace detail {
DateTime toDateTime(const QDateTime& t) {
    DateTime d;
    d.year = t.date().year();
    d.month = t.date().month();
    d.day = t.date().day();
    d.hour = t.time().hour();
    d.minute = t.time().minute();
    d.second = t.time().second();
    d.weekday = date::weekday(d.year, d.month, d.day);
    return d;
}

double now() {
    auto& e = engine();
    return e.manual ? e.manualNow : static_cast<double>(e.realTimer.nsecsElapsed()) / 1e6;
}
}  // namespace detail

namespace clock {
namespace {
constexpr double kFrameMs = 1000.0 / 60.0;

// The earliest timer deadline, or `none` when no timer falls before it.
double nextDeadline(const detail::Engine& e, double none) {
    for (const auto& [id, t] : e.timers) none = std::min(none, t.deadline);
    return none;
}
}  // namespace

double nowMs() { return detail::now(); }
bool isManual() { return detail::engine().manual; }

DateTime startSnapshot() { return detail::engine().startWall; }

DateTime now() {
    const DateTime s = detail::engine().startWall;
    QDateTime t(QDate(s.year, s.month, s.day), QTime(s.hour, s.minute, s.second));
    return detail::toDateTime(t.addMSecs(static_cast<qint64>(std::floor(detail::now()))));
}

void advance(double ms) {
    auto& e = detail::engine();
    if (!e.manual || ms < 0) return;
    const double target = e.manualNow + ms;
    // A timer may advance the clock from inside an advance: only the outermost one ends it.
    struct Advancing {
        detail::Engine& e;
        const bool outermost = !e.advancing;
        explicit Advancing(detail::Engine& engine) : e(engine) { e.advancing = true; }
        ~Advancing() {
            if (outermost) e.advancing = false;
        }
    } advancing(e);
    // Timers and frame ticks interleave in time order, as they would on a real device.
    for (;;) {
        const double nextTimer = nextDeadline(e, target + 1);
        const double nextFrame = e.nextFrameAt;
        const double next = std::min(nextTimer, nextFrame);
        if (next > target) break;
        e.manualNow = std::max(e.manualNow, next);
        if (nextFrame <= nextTimer) {
            e.nextFrameAt += kFrameMs;
            // A still scene stays still until a timer fires: its frames up to then are skipped,
            // so an hour of a quiet screen is not 216,000 identical frames.
            if (!detail::frameTick()) {
                const double wakeAt = nextDeadline(e, target + 1);
                if (wakeAt > e.nextFrameAt) e.nextFrameAt += std::ceil((wakeAt - e.nextFrameAt) / kFrameMs) * kFrameMs;
            }
        } else {
            detail::runDueTimers(e.manualNow);
        }
    }
    e.manualNow = target;
    // Zero-delay work made at the last instant still runs within this advance.
    detail::runDueTimers(e.manualNow);
    if (advancing.outermost) {
        e.advancing = false;
        detail::runFollowingHooks();
    }
}

bool parseDateTime(const std::string& text, DateTime& out) {
    DateTime d;
    int n = 0;
    const int got = std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d%n", &d.year, &d.month, &d.day, &d.hour,
                                &d.minute, &d.second, &n);
    if (got < 3) return false;
    if (got < 6) d.second = 0;
    if (got < 5) d.minute = 0;
    if (got < 4) d.hour = 0;
    if (!QDate(d.year, d.month, d.day).isValid() || d.hour < 0 || d.hour > 23 || d.minute < 0 || d.minute > 59 ||
        d.second < 0 || d.second > 59)
        return false;
    d.weekday = date::weekday(d.year, d.month, d.day);
    out = d;
    return true;
}

}  // namespace clock

namespace date {

int weekday(int year, int month, int day) {
    normalizeMonth(year, month);
    const QDate d(year, month, 1);
    if (!d.isValid()) return 0;
    const QDate real = d.addDays(day - 1);
    return real.dayOfWeek() % 7 + 1;  // Qt: Monday = 1 .. Sunday = 7
}

void normalizeMonth(int& year, int& month) {
    while (month > 12) {
        month -= 12;
        ++year;
    }
    while (month < 1) {
        month += 12;
        --year;
    }
}

int daysInMonth(int year, int month) {
    normalizeMonth(year, month);
    return QDate(year, month, 1).daysInMonth();
}

DateTime addDays(const DateTime& d, int days) {
    int y = d.year, m = d.month;
    normalizeMonth(y, m);
    const QDate q = QDate(y, m, 1).addDays(d.day - 1 + days);
    DateTime r = d;
    r.year = q.year();
    r.month = q.month();
    r.day = q.day();
    r.weekday = weekday(r.year, r.month, r.day);
    return r;
}

}  // namespace date
}  // namespace motor
