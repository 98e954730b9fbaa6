/*
 * Creates the native text inputs and carries their settings to the widgets. Handles share one
 * InputState: a setter gets it through writable, stores the value, then has applyStyle or
 * placeInput bring the widget up to date. Getters need only the state, so they still answer after
 * removal and give defaults for a null handle. Creation ties the state to its scene node, to a
 * per-frame placement and to the registry that the input driver and the verbs search.
 */
#include "motor/native/text_input.h"

#include <algorithm>

#include "motor/detail/engine.h"
#include "motor/native/detail/input_state.h"
#include "motor/native/detail/input_widgets.h"
#include "motor/native/detail/overlays.h"
#include "motor/render/stage_view.h"
#include "motor/stage/screen.h"

namespace motor::native {

using detail::InputState;

// Defined in native_verbs.cpp and declared here because no header offers it.
void registerNativeVerbs();

namespace {

// Runs the registration during static initialisation; the comma expression only supplies a value
// to store. The call also makes the linker bring in native_verbs.cpp wherever this file is linked.
const bool verbsRegistered = (registerNativeVerbs(), true);

// The state when the input can still be changed, else null.
InputState* writable(const TextInput& input) {
    // The raw pointer is borrowed from the handle's shared state, so use it only while that handle
    // lives.
    const auto& s = input.state();
    return s && !s->closed && input.alive() ? s.get() : nullptr;
}

void forgetExpired(std::vector<std::weak_ptr<InputState>>& all) {
    std::erase_if(all, [](const std::weak_ptr<InputState>& w) {
        auto s = w.lock();
        return !s || s->closed;
    });
}

std::shared_ptr<InputState> makeInput(Object parent, double x, double y, double width, double height, bool box) {
    auto state = std::make_shared<InputState>();
    state->box = box;
    // Made into a removed group, it never shows and never takes the focus.
    auto node = detail::makeViewNode(*state, parent, x, y, width, height);
    // The caller still gets a state to build a handle on, but one without widget, hooks or
    // registry entry; writable refuses it from then on.
    if (state->closed) return state;

    QWidget* view = motor::detail::stageView();
    QWidget* widget = box ? static_cast<QWidget*>(new detail::NativeTextBox(view, state))
                          : static_cast<QWidget*>(new detail::NativeLineEdit(view, state));
    // An explicit hide keeps Qt from showing the widget along with its parent before it has been
    // placed.
    widget->hide();
    state->widget = widget;
    detail::applyStyle(*state);

    // This callback owns the state, so an input lives on with its node even when the program keeps
    // no handle.
    node->onRemoved.push_back([state] { detail::closeInput(*state); });
    // The frame hook holds the state weakly, so that it does not keep a finished input alive.
    state->frameHook = motor::detail::addFrameHook([weak = std::weak_ptr<InputState>(state)] {
        if (auto s = weak.lock()) detail::placeInput(*s);
    }, true);
    auto& all = detail::inputRegistry();
    // Dead entries are swept only when the size is a multiple of 64 (64, 128 and so on), which
    // spares most creations the scan. Erasing keeps creation order, which inputs() promises and
    // the topmost-first searches rely on.
    if (all.size() >= 64 && all.size() % 64 == 0) forgetExpired(all);
    all.push_back(state);
    // A new child widget is stacked above its siblings, so the overlays have to be raised again.
    detail::keepOverlaysOnTop();
    return state;
}

}  // namespace

const char* phaseName(InputPhase phase) {
    switch (phase) {
        case InputPhase::Began: return "began";
        case InputPhase::Editing: return "editing";
        case InputPhase::Ended: return "ended";
        case InputPhase::Submitted: return "submitted";
        case InputPhase::Cancelled: return "cancelled";
    }
    return "";
}

TextInput::TextInput(Object node, std::shared_ptr<InputState> state) : NativeView(std::move(node), std::move(state)) {}

bool TextInput::isBox() const { return state_ && state_->box; }

std::string TextInput::text() const { return state_ ? detail::currentText(*state_) : std::string(); }

void TextInput::setText(const std::string& text) {
    if (auto* s = writable(*this)) detail::setTextMuted(*s, text);
}

void TextInput::setFont(const std::string& fontName) {
    auto* s = writable(*this);
    if (!s) return;
    s->font = fontName;
    // No real font has this pixel size, so the placement below cannot take the old font for
    // current when only the name changed.
    s->placedPixelSize = -1;
    detail::placeInput(*s);
}

void TextInput::setFontSize(double size) {
    auto* s = writable(*this);
    if (!s) return;
    // Zero stands for the default size, and negative sizes are stored as zero too. The default is
    // worked out at each read, so it follows a change of screen scale.
    s->fontSize = size > 0 ? size : 0;
    detail::placeInput(*s);
}

double TextInput::fontSize() const {
    if (!state_) return defaultFontSize();
    return state_->fontSize > 0 ? state_->fontSize : defaultFontSize();
}

bool TextInput::usesDefaultFontSize() const { return !state_ || state_->fontSize <= 0; }

void TextInput::setTextColor(Color color) {
    auto* s = writable(*this);
    if (!s) return;
    s->color = color;
    detail::applyStyle(*s);
}

Color TextInput::textColor() const { return state_ ? state_->color : Color{0, 0, 0, 1}; }

void TextInput::setAlign(Align align) {
    auto* s = writable(*this);
    if (!s) return;
    s->align = align;
    detail::applyStyle(*s);
}

Align TextInput::align() const { return state_ ? state_->align : Align::Left; }

void TextInput::setHasBackground(bool on) {
    auto* s = writable(*this);
    if (!s) return;
    s->background = on;
    detail::applyStyle(*s);
}

bool TextInput::hasBackground() const { return state_ && state_->background; }

void TextInput::setInputType(const std::string& type) {
    auto* s = writable(*this);
    if (!s) return;
    // An empty type becomes "default", for which acceptsTyping lets everything through.
    s->inputType = type.empty() ? "default" : type;
    detail::applyStyle(*s);
}

std::string TextInput::inputType() const { return state_ ? state_->inputType : "default"; }


void TextInput::setListener(InputListener listener) {
    if (auto* s = writable(*this)) s->listener = std::move(listener);
}

// The null check matters: with no input focused, a null handle would otherwise equal the null
// focus and claim to have it.
bool TextInput::hasFocus() const { return state_ && detail::focusedInput() == state_; }

void TextField::setSecure(bool secure) {
    auto* s = writable(*this);
    // A TextField handle can be made from any TextInput, so the state has to say whether this is
    // really a field.
    if (!s || s->box) return;
    s->secure = secure;
    detail::applyStyle(*s);
}

bool TextField::isSecure() const { return state() && state()->secure; }

void TextBox::setEditable(bool editable) {
    auto* s = writable(*this);
    // The reverse check: a TextBox handle over a field's state changes nothing.
    if (!s || !s->box) return;
    s->editable = editable;
    detail::applyStyle(*s);
}

bool TextBox::isEditable() const { return !state() || state()->editable; }

TextField newTextField(Object parent, double x, double y, double width, double height) {
    auto state = makeInput(std::move(parent), x, y, width, height, false);
    return TextField(detail::handleFor(state));
}

TextBox newTextBox(Object parent, double x, double y, double width, double height) {
    auto state = makeInput(std::move(parent), x, y, width, height, true);
    return TextBox(detail::handleFor(state));
}

// A null handle passes a null state, which clears the focus just as the nullptr overload does.
void setKeyboardFocus(const TextInput& input) { detail::focusInput(input.state()); }
void setKeyboardFocus(std::nullptr_t) { detail::focusInput(nullptr); }

TextInput keyboardFocus() { return detail::handleFor(detail::focusedInput()); }

double defaultFontSize() {
    // A phone's text fields default to about 17 points on iOS and 18 on Android, whatever the
    // content scale; in stage units that depends on the device.
    const double points = screen::profile().platform == "iOS" ? 17 : 18;
    // At a scale of 2 the default is 8.5 stage units on iOS and 9 on every other platform.
    return points / screen::scale();
}

// native_view.h only declares the sizing methods; this emits them for InputState, and without it
// calls from other files would not link.
template class NativeView<detail::InputState>;

}  // namespace motor::native
