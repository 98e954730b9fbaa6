/*
 * Formats log lines and passes them all through write(), which copies each to the live captures
 * and then to stderr unless silenced. One process-wide state holds the flag and the capture list.
 * Its mutex is held for a whole write, so lines from several threads do not mix.
 */
#include "motor/log/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace motor::log {
namespace {
struct State {
    std::mutex mutex;
    bool silent = false;
    std::vector<Capture*> captures;
};
// Built on first use, so logging works even from another file's static initialisers.
State& state() {
    static State s;
    return s;
}

// 204 prints as "204" and 0 as "0", but 1234 prints as "-".
std::string statusText(int status) {
    if (status == 0 || (status >= 100 && status <= 599)) return std::to_string(status);
    return "-";
}
}  // namespace

void write(const std::string& line) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    for (Capture* c : s.captures) c->lines_.push_back(line);
    if (!s.silent) std::fprintf(stderr, "%s\n", line.c_str());
}

void event(Literal route, Literal phase, int status) {
    write(std::string("[obrix] ") + route.c_str() + " " + phase.c_str() + " " + statusText(status));
}

void progress(Literal route, long long bytes, long long total) {
    write(std::string("[obrix] ") + route.c_str() + " progress " + std::to_string(bytes) + "/" +
          std::to_string(total));
}

void note(Literal text) { write(std::string("[obrix] ") + text.c_str()); }

void setSilent(bool silent) {
    std::lock_guard lock(state().mutex);
    state().silent = silent;
}

bool silent() {
    std::lock_guard lock(state().mutex);
    return state().silent;
}

Capture::Capture() {
    std::lock_guard lock(state().mutex);
    state().captures.push_back(this);
}

// The list holds raw pointers, so a capture must leave it before its lines are destroyed. Removal
// is by address, so captures may end in any order.
Capture::~Capture() {
    std::lock_guard lock(state().mutex);
    auto& list = state().captures;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool Capture::contains(std::string_view piece) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const std::string& l) { return l.find(piece) != l.npos; });
}

}  // namespace motor::log
