#pragma once
// The engine's side of a native text input: its settings, its Qt widget and its scene node.
// Internal to the engine.
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "motor/native/detail/view_frame.h"
#include "motor/native/text_input.h"

namespace motor::detail {
struct Node;
}

namespace motor::native::detail {

struct InputState : ViewFrame, std::enable_shared_from_this<InputState> {
    bool box = false;
    QPointer<QWidget> widget;                 // null once closed
    InputListener listener;

    std::string font;
    double fontSize = 0;  // stage units; 0: the platform's default
    Color color{0, 0, 0, 1};
    Align align = Align::Left;
    bool background = false;
    std::string inputType = "default";
    bool secure = false;
    bool editable = true;
    std::string closedText;  // the text when the input was removed
    int frameHook = 0;
    int muted = 0;  // text being set in code: no events

    // While a run of typing goes in, the text as typed so far: events and reads see it, and the
    // widget takes it once at the end (a widget lays its whole text out again at every change).
    struct Typing {
        QString text;
        qsizetype cursor = 0;    // in text's units
        std::string utf8;        // the same text as events carry it
        std::size_t utf8Cursor = 0;
    };
    std::unique_ptr<Typing> typing;

    // What was last applied to the widget, so a frame that changes nothing costs nothing.
    QRect placedGeometry;
    int placedPixelSize = -1;
    bool placedVisible = false;
};

// The handle of a state (the null input once its node is gone).
TextInput handleFor(const std::shared_ptr<InputState>& state);

std::string currentText(const InputState& s);
void setTextMuted(InputState& s, const std::string& text);

// Calls the input's listener, contained, with the current text.
void deliver(InputState& s, InputPhase phase);

// The worker changed the text: focus first when it did not have it, then one "editing".
void changedByWorker(InputState& s);
// Whether the input type lets `inserted` replace the selection (or go in at the cursor).
bool typingAccepted(const InputState& s, const QString& inserted);
// Typing as the platform's keyboard would: filtered by the input type, inserted at the cursor,
// one change per character or the whole text as one change (a paste). Returns the changes made.
int typeIntoInput(InputState& s, const std::string& text, bool perCharacter);
// Removes up to `count` characters before the cursor (the selection first), one change each.
int eraseFromInput(InputState& s, int count);
// The whole text removed as one change.
void eraseAllOfInput(InputState& s);
void submitInput(InputState& s);
void cancelInput(InputState& s);

// Font, colour, alignment, background, secure entry, editability.
void applyStyle(InputState& s);
// Geometry and visibility from the node's place in the scene.
void placeInput(InputState& s);
inline void place(InputState& s) { placeInput(s); }
// The node left the scene: end the focus, let the widget go.
void closeInput(InputState& s);

// Depth of calls into app code made from inside a widget's own event handling; a widget removed
// then is deleted later, once Qt has left its handler.
int& dispatchDepth();

// Every input made and not yet forgotten, in creation order.
std::vector<std::weak_ptr<InputState>>& inputRegistry();

// Focus bookkeeping (keyboard_focus.cpp).
std::shared_ptr<InputState> focusedInput();
void focusInput(const std::shared_ptr<InputState>& next);
// The input is going away: forget it as focused, without events. True when it had the focus.
bool dropFocusOf(const InputState& s);

}  // namespace motor::native::detail
