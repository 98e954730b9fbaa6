/*
 * Passes position updates from one shared source to listeners known by key. The first listener
 * starts the source named in the settings and removing the last one stops it; in fake mode it
 * stays stopped and only injected updates arrive. Feed signals, injected updates and the single
 * answers of sources without a feed all go through dispatch, which also remembers the latest.
 * Listeners may add or remove listeners from inside their callback, and the copying, counting and
 * deferred deletion here exist to allow that.
 */
#include "motor/location/location.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "motor/core/containment.h"
#include "motor/location/positioning/position_feed.h"
#include "motor/location/source_spec.h"
#include "motor/log/log.h"
#include "motor/modules/module_loader.h"
#include "motor/settings/settings.h"

namespace motor::location {
namespace {

struct State {
    std::vector<std::pair<std::string, Listener>> listeners;  // in the order they were added
    std::optional<Update> last;
    bool fake = false;
    bool sourceRunning = false;
    // Parsed each time the source starts, so a changed setting takes effect at the next start.
    detail::SourceSpec spec;
    // Owned here and released by stopSource, which may have to put the deletion off.
    detail::PositionFeed* feed = nullptr;  // an NMEA feed from the positioning module
    int insideSourceSignal = 0;  // a listener may stop the source from inside its own signal
    int generation = 0;  // answers scheduled before a stop are dropped
};

State& state() {
    static State s;
    return s;
}

bool registered(const std::string& key) {
    const auto& list = state().listeners;
    return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.first == key; });
}

void dispatch(const Update& update, const std::string* onlyKey = nullptr) {
    // Errors are remembered too, as are answers meant for a single listener.
    state().last = update;
    // The loop runs over a copy because a callback may change the real list. Each key is checked
    // again before its call: if A's callback removes B, B is skipped. A listener added meanwhile
    // waits for the next update.
    const auto snapshot = state().listeners;
    for (const auto& [key, fn] : snapshot) {
        if (onlyKey && key != *onlyKey) continue;
        if (registered(key)) protectedCall("location", [&] { fn(update); });
    }
}

Update errorUpdate(const std::string& why) {
    Update u;
    u.error = why;
    return u;
}

// What a source without a live feed says to a listener that just arrived, on a later turn.
void answerNewListener(const std::string& key) {
    State& s = state();
    // A live feed reports by itself and fake mode waits for injected updates, so neither gives an
    // answer here.
    if (s.fake || !s.sourceRunning || s.feed) return;
    Update u;
    switch (s.spec.kind) {
        case detail::SourceSpec::Kind::Fixed:
            u.hasPosition = true;
            u.latitude = s.spec.latitude;
            u.longitude = s.spec.longitude;
            u.accuracy = 0;
            break;
        case detail::SourceSpec::Kind::Invalid: u = errorUpdate("bad location source: " + s.spec.problem); break;
        // Reached only when no feed could be started, since a running one has already returned
        // above.
        case detail::SourceSpec::Kind::Nmea: u = errorUpdate("no position source"); break;
        case detail::SourceSpec::Kind::None: u = errorUpdate("location unavailable"); break;
    }
    const int generation = s.generation;
    // Key and update are captured by value because the timer runs after this function has
    // returned. An answer queued at generation 3 is dropped if a stop has since made it 4.
    auto send = [generation, key, u] {
        if (state().generation == generation) dispatch(u, &key);
    };
    // The zero timer lets addListener return before the callback runs. Without an application
    // object there is no event loop to wait for, so the answer goes out at once.
    if (QCoreApplication::instance()) QTimer::singleShot(0, QCoreApplication::instance(), send);
    else send();
}

// Qt Positioning is loaded with the first feed, never at start-up.
detail::OpenPositionFeed feedOpener() {
    // The static keeps the result of the first attempt: a failed load is noted once and not tried
    // again.
    static const auto open = [] {
        auto f = modules::entry<detail::OpenPositionFeed>("positioning", detail::kOpenPositionFeedSymbol);
        if (!f) log::note("the positioning module did not load: nmea sources give no position");
        return f;
    }();
    return open;
}

void startFeed(State& s) {
    if (!QCoreApplication::instance()) return;
    const detail::OpenPositionFeed open = feedOpener();
    if (!open) return;  // answered as "no position source"
    s.feed = open(s.spec.nmeaSource, [](const Update& u) {
        // While this is above zero, stopSource must not delete the feed, whose own code is still
        // on the call stack.
        ++state().insideSourceSignal;
        dispatch(u);
        --state().insideSourceSignal;
    });
}

void startSource() {
    State& s = state();
    // Fake mode leaves sourceRunning false, so useFake(false) can start the source later.
    if (s.fake || s.sourceRunning) return;
    s.sourceRunning = true;
    s.spec = detail::parseSource(settings::get("location.source"));
    if (s.spec.kind == detail::SourceSpec::Kind::Nmea) startFeed(s);
}

void stopSource() {
    State& s = state();
    ++s.generation;
    s.sourceRunning = false;
    if (!s.feed) return;
    // The shared pointer is cleared before stop is called, so anything that call sets off no
    // longer finds this feed.
    detail::PositionFeed* old = std::exchange(s.feed, nullptr);
    old->stop();
    // Deleting closes its file or connection; from inside its own signal that waits a turn.
    if (s.insideSourceSignal == 0) delete old;
    else QTimer::singleShot(0, QCoreApplication::instance(), [old] { delete old; });
}

}  // namespace

bool addListener(const std::string& key, Listener listener) {
    // A key already in use keeps its first listener, and the new one is discarded.
    if (registered(key)) return false;
    // Stored before the source starts, so an update that arrives during the start already reaches
    // it.
    state().listeners.emplace_back(key, std::move(listener));
    startSource();
    answerNewListener(key);
    return true;
}

void removeListener(const std::string& key) {
    auto& list = state().listeners;
    std::erase_if(list, [&](const auto& e) { return e.first == key; });
    // An unknown key removes nothing, and stopping a source that is not running does no harm.
    if (list.empty()) stopSource();
}

bool hasListener(const std::string& key) { return registered(key); }
int listenerCount() { return static_cast<int>(state().listeners.size()); }

std::optional<Update> lastUpdate() { return state().last; }

void useFake(bool on) {
    State& s = state();
    if (s.fake == on) return;
    s.fake = on;
    if (on) stopSource();
    else if (!s.listeners.empty()) startSource();
}

void injectFix(double latitude, double longitude, double accuracy) {
    Update u;
    u.hasPosition = true;
    u.latitude = latitude;
    u.longitude = longitude;
    u.accuracy = accuracy;
    dispatch(u);
}

void injectError(const std::string& error) { dispatch(errorUpdate(error)); }

void reset() {
    // Stopping first invalidates queued answers, so none reaches a listener added after the reset
    // under the same key.
    stopSource();
    State& s = state();
    s.listeners.clear();
    s.last.reset();
    // Set directly, not through useFake: the list is empty, so there is no source to start.
    s.fake = false;
}

}  // namespace motor::location
