#pragma once
// What image buttons and shape buttons share: a group holding the look and a transparent hit box,
// and the press rules. Internal to the widgets.
//
// Press rules: "began" shows the pressed look and owns the touch; while the finger moves, the look
// follows whether it is inside the hit box; "ended" restores the normal look and, when inside,
// fires onRelease; "cancelled" (a scroll view took the touch) restores the look and fires nothing
// else. onEvent sees every phase. A disabled button takes touches and does nothing.
#include <functional>
#include <optional>

#include "motor/scene/object.h"
#include "motor/widgets/touch_callback.h"

namespace motor::widgets {

struct ButtonState {
    Object group;
    Object hitBox;
    double width = 0;
    double height = 0;
    TouchListener onEvent;
    TouchListener onPress;
    TouchListener onRelease;
    std::function<void(bool pressed)> showLook;
    double anchorX = 0.5;
    double anchorY = 0.5;
    bool enabled = true;
    bool pressed = false;
    std::optional<int> touchId;

    bool alive() const { return group.alive(); }
    bool inside(double x, double y) const;
    void setPressed(bool on);
    void handle(const TouchEvent& e);
    void setEnabled(bool on);
    // Shifts the look so that (x, y) of the group is the anchor point of the button's box.
    void setAnchor(double ax, double ay);
    // Attaches the press rules to the group; the group's listener keeps the state alive.
    static void attach(const std::shared_ptr<ButtonState>& state);
};

}  // namespace motor::widgets
