#pragma once
// A button drawn as a shape (rectangle, rounded rectangle or circle) with an optional one-line
// label; its fill, outline and label colour change while a finger presses it. Same group, target,
// callbacks and press rules as the image button (image_button.h).
#include <memory>
#include <string>

#include "motor/core/geometry.h"
#include "motor/widgets/button.h"

namespace motor::widgets {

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
    TouchListener onEvent{};
    TouchListener onPress{};
    TouchListener onRelease{};
};

class ShapeButton : public Button {
public:
    ShapeButton() = default;
    static ShapeButton create(const ShapeButtonOptions& options);

    // The shape and the label (null without one), for screens that restyle them.
    Object shape() const { return shape_; }
    Object label() const { return label_; }

private:
    Object shape_;
    Object label_;
};

}  // namespace motor::widgets
