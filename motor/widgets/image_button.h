#pragma once
// A button drawn with two pictures: the normal one, and the "over" one while a finger presses it.
//
// The button is a group whose origin is its centre (setAnchor moves that point); scaling the group
// scales the button about it. The listener gets the touch event with the button's group as its
// target, so listeners shared by several buttons tell them apart by target().id(). onEvent sees
// every phase; onPress fires on "began", onRelease on an "ended" inside the button. A button with
// no callbacks still takes every touch that reaches it (a touch blocker), and so does a disabled
// one, which does nothing else.
//
// The button takes touches over its whole box, width x height (the picture's own size unless
// given). A picture that is missing draws nothing: with a size given, the button still works as
// an invisible button of that size; without one, it has no size and takes no touches.
#include <memory>
#include <string>

#include "motor/files/paths.h"
#include "motor/widgets/button.h"

namespace motor::widgets {

struct ImageButtonOptions {
    Object parent{};  // null: the stage
    std::string id{};
    double x = 0;  // centre
    double y = 0;
    std::string defaultFile{};
    std::string overFile{};  // empty: the normal picture in both states
    Directory dir = Directory::Resource;
    double width = 0;  // 0: the picture's own size
    double height = 0;
    TouchListener onEvent{};
    TouchListener onPress{};
    TouchListener onRelease{};
};

class ImageButton : public Button {
public:
    ImageButton() = default;
    explicit ImageButton(std::shared_ptr<ButtonState> state) : Button(std::move(state)) {}
    static ImageButton create(const ImageButtonOptions& options);
};

}  // namespace motor::widgets
