/*
 * Interpolates up to six numeric properties of a node between two values over time. Both to() and
 * from() go through startTransition, which appends an entry to the engine's list; stepTransitions,
 * given the current time, writes the interpolated values, then removes the finished entries and
 * runs their callbacks. Entries hold their node weakly, so a running transition does not keep its
 * object alive. Handles name entries by id, so one that outlives its transition is harmless to
 * cancel.
 */
#include "motor/scene/transition.h"

#include <algorithm>
#include <array>
#include <limits>

#include "motor/core/containment.h"
#include "motor/detail/engine.h"

namespace motor {
namespace detail {

// The values index the arrays of TransitionEntry, so their order must match the list in wanted()
// and the cases in field().
enum Prop { PX, PY, PAlpha, PRotation, PXScale, PYScale, PropCount };

struct TransitionEntry {
    int id = 0;
    std::weak_ptr<Node> node;
    double startAt = 0;  // when the change begins (after the delay)
    double duration = 0;
    transition::Easing easing = transition::Easing::Linear;
    std::array<bool, PropCount> active{};
    std::array<double, PropCount> from{};
    std::array<double, PropCount> to{};
    bool started = false;
    std::function<void(Object)> onComplete;
};

namespace {
double& field(Node& n, int p) {
    switch (p) {
        case PX: return n.x;
        case PY: return n.y;
        case PAlpha: return n.alpha;
        case PRotation: return n.rotation;
        case PXScale: return n.xScale;
        default: return n.yScale;
    }
}

// InOutQuad joins two parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
double ease(transition::Easing e, double t) {
    switch (e) {
        case transition::Easing::Linear: return t;
        case transition::Easing::OutQuad: return 1 - (1 - t) * (1 - t);
        case transition::Easing::InQuad: return t * t;
        case transition::Easing::InOutQuad: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }
    return t;
}

std::array<std::optional<double>, PropCount> wanted(const transition::Params& p) {
    return {p.x, p.y, p.alpha, p.rotation, p.xScale, p.yScale};
}
}  // namespace

// Entries whose node no longer exists are swept out in the same pass.
void dropTransitionsOf(Node& node) {
    auto& list = engine().transitions;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const auto& t) {
                                  auto n = t->node.lock();
                                  return !n || n.get() == &node;
                              }),
               list.end());
}

void stepTransitions(double now) {
    auto& e = engine();
    if (e.transitions.empty()) return;
    auto list = e.transitions;  // onComplete may start or cancel transitions
    std::vector<std::shared_ptr<TransitionEntry>> done;
    // Entries run in the order they were started, so when two drive the same property the later
    // one's value stands.
    for (auto& t : list) {
        auto n = t->node.lock();
        if (!n || n->removed) continue;
        if (now < t->startAt) continue;
        if (!t->started) {
            t->started = true;
            // NaN is the one value unequal to itself, so this fills in just the start values that
            // were left to be read now.
            for (int p = 0; p < PropCount; ++p)
                if (t->active[static_cast<size_t>(p)] && t->from[static_cast<size_t>(p)] != t->from[static_cast<size_t>(p)])
                    t->from[static_cast<size_t>(p)] = field(*n, p);
        }
        // A zero duration counts as finished at once, which also avoids dividing by zero. With
        // startAt 100, duration 500 and now 350, progress is 0.5; OutQuad makes that 0.75, so a
        // change from 0 to 200 stands at 150.
        const double progress = t->duration <= 0 ? 1 : std::min(1.0, (now - t->startAt) / t->duration);
        const double k = progress >= 1 ? 1 : ease(t->easing, progress);
        for (int p = 0; p < PropCount; ++p) {
            const auto i = static_cast<size_t>(p);
            if (!t->active[i]) continue;
            field(*n, p) = progress >= 1 ? t->to[i] : t->from[i] + (t->to[i] - t->from[i]) * k;
        }
        markChanged(*n);
        if (progress >= 1) done.push_back(t);
    }
    // Callbacks wait until the whole list has been stepped, so each sees this tick's values on the
    // other objects too. The entry leaves the list before its callback runs, and a transition
    // started by a callback is first stepped on the next call.
    for (auto& t : done) {
        auto& cur = e.transitions;
        auto it = std::find(cur.begin(), cur.end(), t);
        if (it == cur.end()) continue;  // cancelled by an earlier completion
        cur.erase(it);
        auto n = t->node.lock();
        if (t->onComplete && n && !n->removed) {
            auto fn = t->onComplete;
            protectedCall("transition", [&] { fn(Object(n)); });
        }
    }
}

}  // namespace detail

namespace transition {
namespace {
Handle startTransition(Object obj, const Params& params, bool reverse) {
    if (!obj.alive()) return {};
    auto& e = detail::engine();
    auto t = std::make_shared<detail::TransitionEntry>();
    t->id = e.nextTransitionId++;
    t->node = obj.node();
    t->startAt = detail::now() + std::max(0.0, params.delay);
    t->duration = std::max(0.0, params.time);
    t->easing = params.easing;
    t->onComplete = params.onComplete;
    auto values = detail::wanted(params);
    detail::Node& n = *obj.node();
    for (int p = 0; p < detail::PropCount; ++p) {
        const auto i = static_cast<size_t>(p);
        if (!values[i]) continue;
        t->active[i] = true;
        const double current = detail::field(n, p);
        // A delta is added to the value at the time of the call, even when there is a delay. With
        // x at 100 and a delta of 20, to() ends at 120, while from() jumps to 120 and returns to
        // 100.
        const double target = params.delta ? current + *values[i] : *values[i];
        if (reverse) {
            // "from": jump to the given values now and go back to the current ones.
            t->from[i] = target;
            t->to[i] = current;
            // The jump happens at the call, so with a delay the object shows these values while it
            // waits.
            detail::field(n, p) = target;
        } else {
            // Start values are read when the change begins, so a delayed transition starts from
            // wherever the object is by then (NaN marks "read later").
            t->from[i] = params.delay > 0 ? std::numeric_limits<double>::quiet_NaN() : current;
            t->to[i] = target;
        }
    }
    detail::markChanged(n);
    e.transitions.push_back(t);
    return Handle{t->id};
}
}  // namespace

Handle to(Object obj, const Params& params) { return startTransition(obj, params, false); }
Handle from(Object obj, const Params& params) { return startTransition(obj, params, true); }

void cancel(Handle& handle) {
    if (!handle.valid()) return;
    auto& list = detail::engine().transitions;
    // The properties stay at whatever value the last step gave them, and onComplete is not called.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& t) { return t->id == handle.id; }), list.end());
    handle.id = 0;
}

void cancelAll(Object obj) {
    if (obj.node()) detail::dropTransitionsOf(*obj.node());
}

int activeCount() { return static_cast<int>(detail::engine().transitions.size()); }

}  // namespace transition
}  // namespace motor
