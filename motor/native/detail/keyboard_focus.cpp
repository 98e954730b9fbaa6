// The one input that holds the keyboard focus, and the order of "ended" and "began" around a change.
#include "motor/detail/engine.h"
#include "motor/detail/node.h"
#include "motor/native/detail/input_state.h"
#include "motor/render/stage_view.h"

namespace motor::native::detail {
namespace {

std::weak_ptr<InputState>& focused() {
    static std::weak_ptr<InputState> f;
    return f;
}

// Every change of focus counts, so a change made from inside an "ended" handler is the last word.
unsigned long& focusChanges() {
    static unsigned long n = 0;
    return n;
}

bool takesFocus(const InputState& s) {
    auto node = s.node.lock();
    return !s.closed && s.widget && node && !node->removed;
}

// Typing in a window goes back to the stage (Escape is the back key there).
void giveQtFocusBack(const InputState& s) {
    if (s.widget && s.widget->hasFocus() && motor::detail::engine().view) motor::detail::engine().view->setFocus();
}

}  // namespace

std::shared_ptr<InputState> focusedInput() {
    auto f = focused().lock();
    if (f && f->closed) {
        focused().reset();
        return {};
    }
    return f;
}

bool dropFocusOf(const InputState& s) {
    if (focused().lock().get() != &s) return false;
    focused().reset();
    ++focusChanges();
    giveQtFocusBack(s);
    return true;
}

void focusInput(const std::shared_ptr<InputState>& next) {
    if (next && !takesFocus(*next)) return;
    auto current = focusedInput();
    if (current == next) return;
    const unsigned long change = ++focusChanges();
    focused().reset();
    if (current) {
        giveQtFocusBack(*current);
        deliver(*current, InputPhase::Ended);
        if (focusChanges() != change) return;
    }
    if (!next || !takesFocus(*next)) return;
    focused() = next;
    // Shown or moved just before (the usual order), the widget must be in place to take Qt's focus.
    placeInput(*next);
    next->widget->setFocus(Qt::OtherFocusReason);
    deliver(*next, InputPhase::Began);
}

}  // namespace motor::native::detail
