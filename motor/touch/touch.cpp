/*
 * Routes touches to scene objects. While input is held, inject queues a touch; otherwise it goes
 * to dispatch, which on "began" searches the tree and records the owner under the touch id in the
 * engine's map. Later phases use that entry instead of searching again, until "ended" or
 * "cancelled" erases it. The tap candidate is kept apart from the owner, so handOver can redirect
 * the touch and rule out the tap. Callbacks may change this state, so entries and listener lists
 * are copied before they run.
 */
#include "motor/touch/touch.h"

#include <QTransform>

#include "motor/core/containment.h"
#include "motor/detail/engine.h"
#include "motor/touch/input_hold.h"

namespace motor {
namespace detail {
namespace {

bool listensToTouches(const Node& n) { return !n.listeners.empty(); }

// Maps the stage point back into the node's own coordinates, so rotation and scale need no special
// handling. A transform without an inverse, such as a scale of 0, takes no touch.
bool insideOwnBox(const Node& n, const QTransform& toStage, double x, double y) {
    bool ok = false;
    const QTransform inv = toStage.inverted(&ok);
    if (!ok) return false;
    const QPointF p = inv.map(QPointF(x, y));
    if (n.kind == Kind::Circle || n.kind == Kind::ImageCircle) {
        const double rx = n.width / 2, ry = n.height / 2;
        if (rx <= 0 || ry <= 0) return false;
        // Scaling by the radii turns an ellipse into a unit circle. In a 100 x 50 ellipse, (50, 0)
        // gives 0 + 1 = 1 and is inside; the corner (0, 0) gives 1 + 1 = 2 and is outside.
        const double dx = (p.x() - rx) / rx, dy = (p.y() - ry) / ry;
        return dx * dx + dy * dy <= 1;
    }
    // Lines and polygons take no touch themselves and add nothing to the area of an unclipped
    // group.
    if (n.kind == Kind::Line || n.kind == Kind::Polygon) return false;
    return p.x() >= 0 && p.y() >= 0 && p.x() <= n.width && p.y() <= n.height;
}

// The clip box starts at the group's local origin and includes its edges: a 100 x 50 clip takes
// (100, 50) but not (101, 50).
bool insideClip(const Node& n, const QTransform& toStage, double x, double y) {
    bool ok = false;
    const QPointF p = toStage.inverted(&ok).map(QPointF(x, y));
    return ok && p.x() >= 0 && p.y() >= 0 && p.x() <= n.clipWidth && p.y() <= n.clipHeight;
}

// Whether any visible drawing of the subtree lies under the point (a group's own area).
bool coversPoint(const Node& n, const QTransform& toStage, double x, double y, double alpha) {
    if (!n.visible || alpha * n.alpha <= 0) return false;
    if (n.isGroup()) {
        if (n.clip && !insideClip(n, toStage, x, y)) return false;
        for (const auto& c : n.children)
            if (coversPoint(*c, c->localTransform() * toStage, x, y, alpha * n.alpha)) return true;
        return false;
    }
    return insideOwnBox(n, toStage, x, y);
}

// Topmost listening object under the point: later siblings first, children before their group.
const Node* hit(const Node& n, const QTransform& toStage, double x, double y, double alpha) {
    if (!n.visible) return nullptr;
    const double a = alpha * n.alpha;
    if (a <= 0) return nullptr;
    if (n.isGroup()) {
        if (n.clip && !insideClip(n, toStage, x, y)) return nullptr;
        for (auto it = n.children.rbegin(); it != n.children.rend(); ++it) {
            const Node& c = **it;
            // QTransform applies the left factor first: the child's own transform, then its
            // parent's path to the stage.
            if (const Node* h = hit(c, c.localTransform() * toStage, x, y, a)) return h;
        }
        // A clipped group is hit anywhere in its clip box, even where nothing is drawn; an
        // unclipped one only over a visible drawing. alpha is passed rather than a, because
        // coversPoint multiplies in this node's own alpha itself.
        if (listensToTouches(n) && (n.clip ? true : coversPoint(n, toStage, x, y, alpha))) return &n;
        return nullptr;
    }
    if (listensToTouches(n) && insideOwnBox(n, toStage, x, y)) return &n;
    return nullptr;
}

void deliverTouch(const std::shared_ptr<Node>& target, const TouchEvent& ev) {
    if (!target || target->removed) return;
    // Listeners may add or remove listeners while running: iterate over a copy.
    auto listeners = target->listeners;
    for (const auto& l : listeners) {
        if (!l.touch) continue;
        TouchEvent e = ev;
        e.targetNode = target;
        protectedCall("touch", [&] { l.touch(e); });
        // A listener may remove the target, and the remaining listeners must then not run.
        if (target->removed) return;
    }
}

void deliverTap(const std::shared_ptr<Node>& target, double x, double y) {
    if (!target || target->removed) return;
    auto listeners = target->listeners;
    for (const auto& l : listeners) {
        if (!l.tap) continue;
        TapEvent e{x, y, 1, target};
        protectedCall("tap", [&] { l.tap(e); });
        if (target->removed) return;
    }
}

// Turns the hit test's plain pointer into an owning one, so the node outlives its removal from the
// tree while a touch refers to it. Null stays null.
std::shared_ptr<Node> shared(const Node* n) {
    return n ? const_cast<Node*>(n)->shared_from_this() : nullptr;
}

void dispatch(Phase phase, double x, double y, int id) {
    auto& e = engine();
    if (e.blocked) return;
    if (!e.multitouch) {
        // With multitouch off, the first finger to begin holds the primary slot. If finger 0 is
        // down, a "began" from finger 1 is dropped here, and its later phases by the next check.
        if (phase == Phase::Began && e.primaryTouch && *e.primaryTouch != id) return;
        if (phase != Phase::Began && (!e.primaryTouch || *e.primaryTouch != id)) return;
        if (phase == Phase::Began) e.primaryTouch = id;
    }
    const bool ending = phase == Phase::Ended || phase == Phase::Cancelled;
    if (phase == Phase::Began) {
        TouchOwner owner;
        owner.xStart = x;
        owner.yStart = y;
        owner.owner = shared(hit(*e.root, QTransform(), x, y, 1));
        owner.tapCandidate = owner.owner;
        e.touches[id] = owner;
    }
    auto it = e.touches.find(id);
    if (it == e.touches.end()) {
        if (ending && !e.multitouch) e.primaryTouch.reset();
        return;
    }
    // A copy, because a listener may call handOver or setFocus and change the map. It also keeps
    // the owner alive during delivery.
    TouchOwner state = it->second;
    TouchEvent ev{phase, x, y, state.xStart, state.yStart, id, nullptr};
    if (state.owner) deliverTouch(state.owner, ev);
    if (phase == Phase::Ended && !state.handedOver && state.tapCandidate && !state.tapCandidate->removed) {
        // The current state may have changed inside the listener (a hand-over): read it again.
        auto now = e.touches.find(id);
        const bool stillCandidate = now != e.touches.end() && !now->second.handedOver;
        // The release must land on the candidate as it is now, after the "ended" listeners ran and
        // may have moved or hidden it.
        if (stillCandidate && state.tapCandidate->effectivelyVisible() &&
            coversPoint(*state.tapCandidate, state.tapCandidate->toStage(), x, y, 1))
            deliverTap(state.tapCandidate, x, y);
    }
    // The entry goes only after the "ended" and tap listeners have run, so they can still find the
    // touch by its id.
    if (ending) {
        e.touches.erase(id);
        if (!e.multitouch && e.primaryTouch == id) e.primaryTouch.reset();
    }
}

}  // namespace
}  // namespace detail

namespace input {
void hold() { ++detail::engine().holds; }
// Only the last release lets input through: after two holds, the first release takes the count
// from 2 to 1 and returns. A release without a hold leaves the count at 0.
void release() {
    auto& e = detail::engine();
    if (e.holds > 0) --e.holds;
    if (e.holds > 0) return;
    auto queued = std::move(e.heldInput);
    e.heldInput.clear();
    for (auto& fn : queued) {
        fn();
        if (e.holds > 0) {
            // A continuation held input again: keep the rest for later, in order.
            auto rest = std::move(e.heldInput);
            e.heldInput.clear();
            (void)rest;
        }
    }
}
bool held() { return detail::engine().holds > 0; }
}  // namespace input

namespace touch {

void inject(Phase phase, double x, double y, int id) {
    auto& e = detail::engine();
    if (e.holds > 0) {
        // Only the coordinates, phase and id are stored. The hit test runs at replay, against the
        // scene as it stands then.
        e.heldInput.push_back([=] { inject(phase, x, y, id); });
        return;
    }
    detail::dispatch(phase, x, y, id);
}

void tap(double x, double y, int id) {
    inject(Phase::Began, x, y, id);
    inject(Phase::Ended, x, y, id);
}

void drag(double x0, double y0, double x1, double y1, int steps, int id) {
    inject(Phase::Began, x0, y0, id);
    const int n = std::max(1, steps);
    // Moves are evenly spaced and the last one lands on the end point: from 0 to 100 in 5 steps
    // gives 20, 40, 60, 80, 100. A step count below 1 counts as 1.
    for (int i = 1; i <= n; ++i)
        inject(Phase::Moved, x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n, id);
    inject(Phase::Ended, x1, y1, id);
}

// Ignores blocking, holds and the primary finger; it asks only the scene tree.
Object hitTest(double x, double y) {
    return Object(detail::shared(detail::hit(*detail::engine().root, QTransform(), x, y, 1)));
}

void setFocus(Object obj, int id) {
    auto& e = detail::engine();
    auto it = e.touches.find(id);
    if (it == e.touches.end()) {
        if (!obj.alive()) return;
        detail::TouchOwner owner;
        owner.owner = obj.node();
        e.touches[id] = owner;
        return;
    }
    it->second.owner = obj.alive() ? obj.node() : nullptr;
}

void handOver(const TouchEvent& event, Object taker) {
    if (!taker.alive() || !taker.acceptsHandOver()) return;
    auto& e = detail::engine();
    auto it = e.touches.find(event.id);
    if (it == e.touches.end()) return;
    auto previous = it->second.owner;
    // Handing a touch to the object that already owns it does nothing, so that object gets no
    // "cancelled".
    if (previous == taker.node()) return;
    // The entry is updated before either delivery, so listeners see the new owner and dispatch
    // finds the tap ruled out. The iterator is not used after that, as a listener may alter the
    // map.
    it->second.owner = taker.node();
    it->second.handedOver = true;
    it->second.tapCandidate = nullptr;
    if (previous && !previous->removed) {
        TouchEvent cancel = event;
        cancel.phase = Phase::Cancelled;
        detail::deliverTouch(previous, cancel);
    }
    TouchEvent moved = event;
    moved.phase = Phase::Moved;
    detail::deliverTouch(taker.node(), moved);
}

void setMultitouch(bool on) {
    auto& e = detail::engine();
    // Where the profile lacks multitouch, asking for it leaves it off.
    e.multitouch = on && e.profile.multitouchSupported;
}
bool multitouch() { return detail::engine().multitouch; }
bool multitouchSupported() { return detail::engine().profile.multitouchSupported; }

void setBlocked(bool b) { detail::engine().blocked = b; }
bool blocked() { return detail::engine().blocked; }

}  // namespace touch
}  // namespace motor
