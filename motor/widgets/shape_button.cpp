/*
 * Builds a button from a group holding one shape and an optional label, and leaves the press
 * handling to the shared button state. The options' callbacks go into that state, together with
 * the shape as hit box and a showLook function that recolours shape and label. The state is
 * attached last, once all of these are set.
 */
#include "motor/widgets/shape_button.h"

#include <algorithm>

#include "motor/scene/display.h"
#include "motor/widgets/button_state.h"

namespace motor::widgets {

ShapeButton ShapeButton::create(const ShapeButtonOptions& o) {
    auto s = std::make_shared<ButtonState>();
    s->onEvent = o.onEvent;
    s->onPress = o.onPress;
    s->onRelease = o.onRelease;
    s->width = std::max(0.0, o.width);
    s->height = std::max(0.0, o.height);

    s->group = display::newGroup(o.parent);
    s->group.setPosition(o.x, o.y);
    s->group.setId(o.id);
    Object shape;
    switch (o.shape) {
        case ButtonShape::Rect: shape = display::newRect(s->group, 0, 0, s->width, s->height); break;
        case ButtonShape::RoundedRect:
            shape = display::newRoundedRect(s->group, 0, 0, s->width, s->height, o.cornerRadius);
            break;
        // The smaller side sets the radius: 100 by 40 gives 20.
        case ButtonShape::Circle: shape = display::newCircle(s->group, 0, 0, std::min(s->width, s->height) / 2); break;
    }
    shape.setFill(o.fillDefault);
    shape.setStroke(o.strokeDefault);
    shape.setStrokeWidth(o.strokeWidth);
    s->hitBox = shape;
    Object label;
    if (!o.label.empty()) {
        display::TextOptions t;
        t.parent = s->group;
        t.text = o.label;
        t.font = o.font;
        t.fontSize = o.fontSize;
        t.align = Align::Center;
        label = display::newText(t);
        label.setFill(o.labelColorDefault);
    }
    // Captures its own copy of the options, since the caller's may be gone when a press comes.
    s->showLook = [shape, label, o](bool pressed) mutable {
        shape.setFill(pressed ? o.fillOver : o.fillDefault);
        shape.setStroke(pressed ? o.strokeOver : o.strokeDefault);
        label.setFill(pressed ? o.labelColorOver : o.labelColorDefault);
    };
    if (s->group.alive()) ButtonState::attach(s);

    ShapeButton b;
    // Assigns only the Button part; the two handles below belong to ShapeButton.
    static_cast<Button&>(b) = Button(s);
    b.shape_ = shape;
    b.label_ = label;
    return b;
}

}  // namespace motor::widgets
