/*
 * Turns test and automation calls into operations on an input's shared state. The editing calls
 * drop unusable inputs, move the focus where needed, then pass the work to the detail functions.
 * Moving the focus tells listeners, which may remove the input, so typing, erasing, clearing and
 * submitting look at closed again before they touch it.
 */
#include "motor/native/input_driver.h"

#include "motor/native/detail/input_state.h"
#include "motor/render/stage_view.h"

namespace motor::native::driver {
namespace {

using detail::InputState;

// Returns an owning pointer, so the state outlives the call even if the input is removed during
// it.
std::shared_ptr<InputState> usable(const TextInput& input) {
    const auto& s = input.state();
    return s && !s->closed && input.alive() ? s : nullptr;
}

void focusIfNeeded(const std::shared_ptr<InputState>& s) {
    if (detail::focusedInput() != s) detail::focusInput(s);
}

}  // namespace

void focus(const TextInput& input) {
    if (auto s = usable(input)) detail::focusInput(s);
}

int type(const TextInput& input, const std::string& text) {
    auto s = usable(input);
    if (!s) return 0;
    focusIfNeeded(s);
    if (s->closed) return 0;
    return detail::typeIntoInput(*s, text, true);
}

int erase(const TextInput& input, int count) {
    auto s = usable(input);
    // A count of zero or less returns before the focus moves.
    if (!s || count <= 0) return 0;
    focusIfNeeded(s);
    if (s->closed) return 0;
    return detail::eraseFromInput(*s, count);
}

void clear(const TextInput& input) {
    auto s = usable(input);
    if (!s) return;
    focusIfNeeded(s);
    if (s->closed || detail::currentText(*s).empty()) return;
    detail::eraseAllOfInput(*s);
}

void submit(const TextInput& input) {
    auto s = usable(input);
    // Boxes are turned away before focusing, so a refused submit leaves the focus where it was.
    if (!s || s->box) return;
    focusIfNeeded(s);
    if (!s->closed) detail::submitInput(*s);
}

void cancel(const TextInput& input) {
    if (auto s = usable(input)) detail::cancelInput(*s);
}

void clearFocus() { detail::focusInput(nullptr); }

std::string text(const TextInput& input) { return input.text(); }
std::string inputType(const TextInput& input) { return input.inputType(); }
bool isSecure(const TextInput& input) { return !input.isBox() && TextField(input).isSecure(); }

Placement placement(const TextInput& input) {
    Placement p;
    const auto& s = input.state();
    if (!s || !s->widget) return p;
    bool ok = false;
    // Widget geometry is in view pixels, so the inverse mapping gives stage units: at 2 pixels per
    // unit, a 200-pixel width reads as 100. A mapping that cannot be inverted gives the default,
    // invisible placement.
    const QTransform toStage = motor::detail::stageToView().inverted(&ok);
    if (!ok) return p;
    const QRectF r = toStage.mapRect(QRectF(s->widget->geometry()));
    p.x = r.center().x();
    p.y = r.center().y();
    p.width = r.width();
    p.height = r.height();
    // Asks whether the widget itself is hidden; isVisible would also be false whenever the stage
    // view's window is not shown.
    p.visible = !s->widget->isHidden();
    return p;
}

std::vector<TextInput> inputs() {
    std::vector<TextInput> out;
    for (const auto& weak : detail::inputRegistry())
        if (auto s = weak.lock(); s && !s->closed) {
            TextInput handle = detail::handleFor(s);
            if (handle.alive()) out.push_back(handle);
        }
    return out;
}

}  // namespace motor::native::driver
