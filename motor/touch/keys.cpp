/*
 * Passes key events first to a single interceptor and then to a list of listeners, both kept for
 * the whole process. inject stops at the interceptor when it returns true. Otherwise it calls
 * every listener and reports whether one of them consumed the key.
 */
#include "motor/touch/keys.h"

#include <algorithm>
#include <vector>

#include "motor/core/containment.h"

namespace motor::keys {
namespace {
struct Entry {
    int id;
    std::function<bool(const KeyEvent&)> fn;
};
std::vector<Entry>& listeners() {
    static std::vector<Entry> l;
    return l;
}
std::function<bool(const KeyEvent&)>& interceptor() {
    static std::function<bool(const KeyEvent&)> i;
    return i;
}
int nextId = 1;
}  // namespace

// The id returned is the one just stored. Ids keep counting up after reset, so an old id cannot
// remove a newer listener.
int addListener(std::function<bool(const KeyEvent&)> listener) {
    listeners().push_back({nextId, std::move(listener)});
    return nextId++;
}

void removeListener(int id) {
    auto& l = listeners();
    l.erase(std::remove_if(l.begin(), l.end(), [&](const Entry& e) { return e.id == id; }), l.end());
}

void reset() {
    listeners().clear();
    interceptor() = nullptr;
}

void setInterceptor(std::function<bool(const KeyEvent&)> i) { interceptor() = std::move(i); }

const char* phaseName(KeyPhase phase) { return phase == KeyPhase::Down ? "down" : "up"; }

bool inject(const std::string& keyName, KeyPhase phase) {
    const KeyEvent ev{keyName, phase};
    if (interceptor()) {
        bool taken = false;
        protectedCall("key", [&] { taken = interceptor()(ev); });
        if (taken) return true;
    }
    // A copy lets a listener add or remove listeners during the call. One removed midway still
    // gets this key.
    auto copy = listeners();
    bool consumed = false;
    for (const auto& e : copy) {
        bool r = false;
        protectedCall("key", [&] { r = e.fn(ev); });
        consumed = consumed || r;
    }
    return consumed;
}

bool inject(const std::string& keyName, std::string_view name) {
    return inject(keyName, name == phaseName(KeyPhase::Down) ? KeyPhase::Down : KeyPhase::Up);
}

}  // namespace motor::keys
