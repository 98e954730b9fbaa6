#include "motor/widgets/image_button.h"

#include "motor/log/log.h"
#include "motor/scene/display.h"
#include "motor/widgets/button_state.h"

namespace motor::widgets {

ImageButton ImageButton::create(const ImageButtonOptions& o) {
    auto s = std::make_shared<ButtonState>();
    s->onEvent = o.onEvent;
    s->onPress = o.onPress;
    s->onRelease = o.onRelease;

    const std::string& overFile = o.overFile.empty() ? o.defaultFile : o.overFile;
    auto natural = display::imageSize(o.defaultFile, o.dir);
    if (!natural) natural = display::imageSize(overFile, o.dir);
    s->width = o.width > 0 ? o.width : natural ? natural->width : 0;
    s->height = o.height > 0 ? o.height : natural ? natural->height : 0;
    if (!natural) log::note("image button: picture missing");

    s->group = display::newGroup(o.parent);
    s->group.setPosition(o.x, o.y);
    s->group.setId(o.id);
    // A transparent box under the pictures: the button takes touches over its whole box in
    // either look, and still does when a picture is missing.
    s->hitBox = display::newRect(s->group, 0, 0, s->width, s->height);
    s->hitBox.setFill(Color{0, 0, 0, 0});
    // Without any size the button has no box at all (a zero-sized one would still take a point).
    if (s->width <= 0 || s->height <= 0) s->hitBox.setVisible(false);
    Object normal = display::newImageRect(s->group, o.defaultFile, o.dir, s->width, s->height);
    Object over;
    if (overFile != o.defaultFile) {
        over = display::newImageRect(s->group, overFile, o.dir, s->width, s->height);
        over.setVisible(false);
    }
    s->showLook = [normal, over](bool pressed) mutable {
        if (over.isNull()) return;
        normal.setVisible(!pressed);
        over.setVisible(pressed);
    };
    if (s->group.alive()) ButtonState::attach(s);
    return ImageButton(s);
}

}  // namespace motor::widgets
