#pragma once
// Timers belong to no display object: removing a group cancels none. Deadlines are real-time
// milliseconds on the engine clock and fire in deadline order. A repeating timer that falls behind
// on the real clock fires once and skips the missed periods; the manual clock fires every due
// occurrence. A 0 ms timer runs on a later turn, never inside the call that made it.
#include <functional>

namespace motor::timer {

struct Handle {
    int id = 0;
    bool valid() const { return id != 0; }
};

// iterations: 1 for a one-shot, n for n times, 0 for ever. fn receives the 1-based count.
Handle performWithDelay(double delayMs, std::function<void(int count)> fn, int iterations = 1);

// Harmless twice, after the last fire, and from inside fn.
void cancel(Handle& handle);

// Timers waiting to fire (for tests and the automation driver).
int pendingCount();

}  // namespace motor::timer
