/*
 * Turns the touches on a button's group into a pressed look and press, release and event
 * callbacks. attach connects the group's touch listener to handle, which follows one touch id from
 * "began" to its end. Button is a thin handle over this shared state and answers with defaults
 * when it has none.
 */
#include "motor/widgets/button_state.h"

#include "motor/core/containment.h"
#include "motor/widgets/button.h"

namespace motor::widgets {

namespace {
void fire(const TouchListener& cb, const TouchEvent& e) {
    if (cb) protectedCall("touch", [&] { cb(e); });
}
}  // namespace

bool ButtonState::inside(double x, double y) const {
    if (!hitBox.alive()) return false;
    const Point p = hitBox.contentToLocal(x, y);
    return p.x >= 0 && p.y >= 0 && p.x <= hitBox.width() && p.y <= hitBox.height();
}

void ButtonState::setPressed(bool on) {
    // The look is redrawn only on a change, not on each move inside the box.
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
            // onEvent may have removed or disabled the button, so both are checked again before
            // onPress.
            if (alive() && enabled) fire(onPress, e);
            return;
        case Phase::Moved:
            if (touchId != e.id) return;
            // Sliding off the box drops the pressed look but keeps the touch, so sliding back
            // restores it.
            setPressed(inside(e.x, e.y));
            fire(onEvent, e);
            return;
        case Phase::Ended: {
            if (touchId != e.id) return;
            // Measured before any callback runs, since onEvent could move the button.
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
    anchorX = ax;
    anchorY = ay;
    // Shifts the children so the anchor point falls on the group's origin. For a 200 x 100 box,
    // anchor (0, 0) puts them at (100, 50), and the centre (0.5, 0.5) at (0, 0). Every child gets
    // this same position.
    const double dx = (0.5 - ax) * width, dy = (0.5 - ay) * height;
    for (int i = 0; i < group.numChildren(); ++i) group.child(i).setPosition(dx, dy);
}

void ButtonState::attach(const std::shared_ptr<ButtonState>& state) {
    // The listener shares ownership of the state, so the button keeps working after the last
    // Button handle is gone.
    state->group.addTouchListener([state](const TouchEvent& e) { state->handle(e); });
}

Button::Button(std::shared_ptr<ButtonState> state)
    : Handle(state ? state->group : Object(), state) {}

double Button::width() const { return state_ ? state_->width : 0; }
double Button::height() const { return state_ ? state_->height : 0; }
void Button::setAnchor(double ax, double ay) {
    if (state_) state_->setAnchor(ax, ay);
}
double Button::anchorX() const { return state_ ? state_->anchorX : 0.5; }
double Button::anchorY() const { return state_ ? state_->anchorY : 0.5; }
void Button::setEnabled(bool on) {
    if (alive() && state_) state_->setEnabled(on);
}
bool Button::enabled() const { return state_ && state_->enabled; }
bool Button::pressed() const { return state_ && state_->pressed; }

}  // namespace motor::widgets
