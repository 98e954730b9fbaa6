/*
 * Builds each box as a group holding a transparent hit box and a sheet image, and turns touches on
 * that group into flips of one shared state. The group's touch listener feeds handle(), which
 * follows a touch id from began to ended, flips the state and swaps the frame before it calls out.
 * The listener owns the state while the registry holds it weakly, so a box works with no handle
 * kept.
 */
#include "motor/widgets/check_box.h"

#include <algorithm>
#include <optional>

#include "motor/core/containment.h"
#include "motor/log/log.h"
#include "motor/scene/display.h"
#include "motor/widgets/registry.h"

namespace motor::widgets {

struct CheckBoxState {
    Object group;
    Object hitBox;
    Object look;
    int frameOn = 1;
    int frameOff = 2;
    bool on = false;
    bool enabled = true;
    ScrollView scrollView;
    std::function<void(const CheckBox&)> onPress;
    std::optional<int> touchId;

    bool alive() const { return group.alive(); }
    void show() { look.setFrame(on ? frameOn : frameOff); }
    // Both edges count: with a width of 30, local x from 0 to 30 is inside.
    bool inside(double x, double y) const {
        const Point p = hitBox.contentToLocal(x, y);
        return p.x >= 0 && p.y >= 0 && p.x <= hitBox.width() && p.y <= hitBox.height();
    }
};

namespace {
detail::Registry<CheckBoxState>& registry() {
    static detail::Registry<CheckBoxState> r;
    return r;
}

void handle(const std::shared_ptr<CheckBoxState>& s, const TouchEvent& e) {
    if (!s->enabled) return;
    switch (e.phase) {
        case Phase::Began: s->touchId = e.id; return;
        case Phase::Moved:
            // A touch given to the scroll view is forgotten here, so its later end cannot toggle
            // the box. With no scroll view the id stays, and a finger that wanders still toggles
            // by lifting inside.
            if (s->touchId == e.id && s->scrollView.takeFocusIfDragged(e)) s->touchId.reset();
            return;
        case Phase::Cancelled: s->touchId.reset(); return;
        case Phase::Ended:
            if (s->touchId != e.id) return;
            s->touchId.reset();
            if (!s->inside(e.x, e.y)) return;
            s->on = !s->on;
            s->show();
            if (s->onPress) protectedCall("touch", [&] { s->onPress(CheckBox(s)); });
            return;
    }
}
}  // namespace

CheckBox CheckBox::create(const CheckBoxOptions& o) {
    auto s = std::make_shared<CheckBoxState>();
    s->frameOn = std::max(1, o.frameOn);
    s->frameOff = std::max(1, o.frameOff);
    s->on = o.initiallyOn;
    s->scrollView = o.scrollView;
    s->onPress = o.onPress;

    s->group = display::newGroup(o.parent);
    s->group.setPosition(o.x, o.y);
    s->group.setId(o.id);
    s->hitBox = display::newRect(s->group, 0, 0, o.width, o.height);
    s->hitBox.setFill(Color{0, 0, 0, 0});
    // The sheet must reach the higher of the two frames: 5 for on and 3 for off ask for 5.
    const auto sheet =
        display::newImageSheet(o.sheetFile, o.dir, o.frameWidth, o.frameHeight, std::max(s->frameOn, s->frameOff));
    if (!sheet) log::note("check box: image sheet missing");
    s->look = display::newSheetImage(s->group, sheet, s->on ? s->frameOn : s->frameOff, o.width, o.height);
    if (!s->group.alive()) return CheckBox(s);

    s->group.addTouchListener([s](const TouchEvent& e) { handle(s, e); });
    registry().add(s);
    return CheckBox(s);
}

CheckBox::CheckBox(std::shared_ptr<CheckBoxState> state) : Handle(state ? state->group : Object(), state) {}

bool CheckBox::isOn() const { return state_ && state_->on; }
void CheckBox::setState(bool on) {
    if (!alive()) return;
    state_->on = on;
    state_->show();
}
void CheckBox::setEnabled(bool on) {
    if (!alive()) return;
    state_->enabled = on;
    // Keeps a press begun before the disabling from toggling if the box is enabled again before
    // the finger lifts.
    if (!on) state_->touchId.reset();
}
bool CheckBox::enabled() const { return state_ && state_->enabled; }
std::vector<CheckBox> CheckBox::all() { return registry().handles<CheckBox>(); }
CheckBox CheckBox::find(const std::string& id) { return registry().newest<CheckBox>(id); }

}  // namespace motor::widgets
