/*
 * Holds back work while a first frame is expected and runs it, in the order given, once the frame
 * is painted or a 3000 ms timer fires; with no frame expected, work runs at once.
 */
#include "motor/render/after_first_frame.h"

#include <QCoreApplication>
#include <QTimer>
#include <vector>

#include "motor/core/containment.h"

namespace motor::detail {
namespace {

constexpr int kLongestWaitMs = 3000;

struct Gate {
    bool expected = false;
    bool painted = false;
    std::vector<std::function<void()>> waiting;
};

Gate& gate() {
    static Gate g;
    return g;
}

}  // namespace

void expectFirstFrame() {
    Gate& g = gate();
    if (g.expected || g.painted) return;
    g.expected = true;
    if (auto* app = QCoreApplication::instance()) QTimer::singleShot(kLongestWaitMs, app, [] { firstFramePainted(); });
}

void firstFramePainted() {
    Gate& g = gate();
    if (g.painted) return;
    // Set before the waiting calls run, so work they pass to afterFirstFrame starts at once
    // instead of queueing.
    g.painted = true;
    auto waiting = std::move(g.waiting);
    g.waiting.clear();
    for (auto& fn : waiting) protectedCall("first frame", fn);
}

void afterFirstFrame(std::function<void()> fn) {
    Gate& g = gate();
    if (g.expected && !g.painted) {
        g.waiting.push_back(std::move(fn));
        return;
    }
    protectedCall("first frame", fn);
}

}  // namespace motor::detail
