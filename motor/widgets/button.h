#pragma once
// What image buttons and shape buttons share: the handle is the button's group (a display
// object), whose origin is the button's anchor point, the centre unless setAnchor moves it.
// Listeners get the touch event with that group as its target.
#include "motor/scene/handle.h"
#include "motor/widgets/touch_callback.h"

namespace motor::widgets {

struct ButtonState;

class Button : public Handle<ButtonState> {
public:
    Button() = default;
    explicit Button(std::shared_ptr<ButtonState> state);

    // The button's box, width x height, whatever its look draws.
    double width() const;
    double height() const;
    // Which point of the box the group's (x, y) stands for, 0 to 1 across it.
    void setAnchor(double ax, double ay);
    void setAnchorX(double ax) { setAnchor(ax, anchorY()); }
    void setAnchorY(double ay) { setAnchor(anchorX(), ay); }
    double anchorX() const;
    double anchorY() const;
    void setEnabled(bool enabled);
    bool enabled() const;
    // Showing its "over" look (a finger is on it).
    bool pressed() const;
};

}  // namespace motor::widgets
