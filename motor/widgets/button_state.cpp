#include "motor/widgets/button_state.h"

#include "motor/core/containment.h"

namespace motor::widgets {

namespace {
void fire(const TouchCallback& cb, const TouchEvent& e) {
    if (cb) protectedCall("touch", [&] { cb(e); });
}
}  // namespace

bool ButtonState::inside(double x, double y) const {
    if (!hitBox.alive()) return false;
    const Point p = hitBox.contentToLocal(x, y);
    return p.x >= 0 && p.y >= 0 && p.x <= hitBox.width() && p.y <= hitBox.height();
}

void ButtonState::setPressed(bool on) {
    if (pressed == on) return;
    pressed = on;
    if (showLook) showLook(on);
}

void ButtonState::handle(const TouchEvent& e) {
    if (!enabled) return;
    switch (e.phase) {
        case Phase::Began:
            touchId = e.id;
            setPressed(true);
            fire(onEvent, e);
            if (alive() && enabled) fire(onPress, e);
            return;
        case Phase::Moved:
            if (touchId != e.id) return;
            setPressed(inside(e.x, e.y));
            fire(onEvent, e);
            return;
        case Phase::Ended: {
            if (touchId != e.id) return;
            const bool within = inside(e.x, e.y);
            touchId.reset();
            setPressed(false);
            fire(onEvent, e);
            if (within && alive() && enabled) fire(onRelease, e);
            return;
        }
        case Phase::Cancelled:
            if (touchId != e.id) return;
            touchId.reset();
            setPressed(false);
            fire(onEvent, e);
            return;
    }
}

void ButtonState::setEnabled(bool on) {
    enabled = on;
    if (!on) {
        // A press under way ends here, without a release.
        touchId.reset();
        setPressed(false);
    }
}

void ButtonState::setAnchor(double ax, double ay) {
    if (!alive()) return;
    const double dx = (0.5 - ax) * width, dy = (0.5 - ay) * height;
    for (int i = 0; i < group.numChildren(); ++i) group.child(i).setPosition(dx, dy);
}

void ButtonState::attach(const std::shared_ptr<ButtonState>& state) {
    state->group.addTouchListener([state](const TouchEvent& e) {
        state->handle(e);
        return true;
    });
}

}  // namespace motor::widgets
