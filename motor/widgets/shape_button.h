#pragma once
// A button drawn as a shape (rectangle, rounded rectangle or circle) with an optional one-line
// label; its fill, outline and label colour change while a finger presses it. Same group, target,
// callbacks and press rules as the image button (image_button.h).
#include <memory>
#include <string>

#include "motor/core/geometry.h"
#include "motor/scene/object.h"
#include "motor/widgets/touch_callback.h"

namespace motor::widgets {

struct ButtonState;

enum class ButtonShape { Rect, RoundedRect, Circle };

struct ShapeButtonOptions {
    Object parent{};  // null: the stage
    std::string id{};
    double x = 0;  // centre
    double y = 0;
    ButtonShape shape = ButtonShape::Rect;
    double width = 100;  // a circle's diameter is the smaller of width and height
    double height = 40;
    double cornerRadius = 0;
    Color fillDefault{1, 1, 1, 1};
    Color fillOver = Color::rgb255(120, 120, 120, 0.2);
    Color strokeDefault{0, 0, 0, 0};
    Color strokeOver{0, 0, 0, 0};
    double strokeWidth = 0;
    std::string label{};
    std::string font{};
    double fontSize = 24;
    Color labelColorDefault{0, 0, 0, 1};
    Color labelColorOver{0, 0, 0, 1};
    TouchCallback onEvent{};
    TouchCallback onPress{};
    TouchCallback onRelease{};
};

class ShapeButton {
public:
    ShapeButton() = default;
    static ShapeButton create(const ShapeButtonOptions& options);

    bool alive() const;
    Object object() const;
    // The shape and the label (null without one), for screens that restyle them.
    Object shape() const;
    Object label() const;
    double width() const;
    double height() const;
    void setAnchor(double ax, double ay);
    void setEnabled(bool enabled);
    bool enabled() const;
    bool pressed() const;
    void remove();

private:
    std::shared_ptr<ButtonState> state_;
    Object shape_;
    Object label_;
};

}  // namespace motor::widgets
