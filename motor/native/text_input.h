#pragma once
// Native text inputs: the single-line field and the multi-line box, drawn by the platform above
// everything the scene draws. Each is a display object of its own (an Object of Kind::Native): it
// sits in the tree, has bounds, goes into groups and scroll views, follows them every frame, hides
// with them and is removed with them. (x, y) is the input's centre, its size is set at creation or
// with setSize; both are stage units, and the input may sit anywhere, off screen included.
//
// Input events carry the current text and a phase: "began" (the input took the keyboard focus),
// "editing" (one per change of the text by the worker), "ended" (the focus left it), "submitted"
// (the return key on a field; the focus stays) and "cancelled" (the back key while editing: the
// focus goes, and no "ended" follows). Setting the text in code fires no event, also from inside
// an "editing" handler, so a handler may rewrite what was typed without being called again.
// Listeners run contained (origin "input"); an engine that shuts down calls none.
//
// One input at a time holds the keyboard focus. setKeyboardFocus(input) gives it the focus:
// the input that had it gets "ended" first, then the new one gets "began" (a focus change made
// inside that "ended" handler is the last word); setKeyboardFocus(nullptr) takes the focus away
// and delivers "ended" before it returns; removing the focused input delivers "ended" first.
// A click on an input in a window focuses it; a removed input takes no focus.
//
// The widget follows its node on the next frame, like everything the scene draws. The handles are
// safe after removal: writes are ignored, reads give the last values.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "motor/native/native_view.h"

namespace motor::native {

namespace detail {
struct InputState;
}

struct InputEvent;
using InputListener = std::function<void(const InputEvent&)>;

// What fields and boxes share. A default-constructed TextInput is the null input.
class TextInput : public NativeView<detail::InputState> {
public:
    TextInput() = default;

    bool isBox() const;

    // The text; setting it fires no event and puts the cursor at its end.
    std::string text() const;
    void setText(const std::string& text);

    // "Ubuntu-R", "Ubuntu-M", "Ubuntu-B", "Ubuntu-L", or anything else for the system font.
    void setFont(const std::string& fontName);
    // Stage units; 0 or less gives the platform's default size. fontSize() gives the size in use.
    void setFontSize(double size);
    double fontSize() const;
    bool usesDefaultFontSize() const;
    void setTextColor(Color color);
    void setTextColor(double r, double g, double b, double a = 1) { setTextColor(Color{r, g, b, a}); }
    Color textColor() const;
    void setAlign(Align align);
    Align align() const;
    // Off by default: the input is transparent and only its text shows.
    void setHasBackground(bool on);
    bool hasBackground() const;

    // "default", "number", "decimal", "phone", "email" or "url" (see input_filter.h).
    void setInputType(const std::string& type);
    std::string inputType() const;

    // The one listener of the input's events; an empty function removes it.
    void setListener(InputListener listener);

    bool hasFocus() const;

    // The engine's own side of the handle.
    TextInput(Object node, std::shared_ptr<detail::InputState> state);
};

enum class InputPhase { Began, Editing, Ended, Submitted, Cancelled };
// "began", "editing", "ended", "submitted", "cancelled": the names logs and the automation use.
const char* phaseName(InputPhase phase);
// Comparing a phase with its name reads as it did when phases were texts.
inline bool operator==(InputPhase phase, std::string_view name) { return name == phaseName(phase); }

// Ended, submitted or cancelled: the worker is done with what was typed.
inline bool endsEditing(InputPhase phase) {
    return phase == InputPhase::Ended || phase == InputPhase::Submitted || phase == InputPhase::Cancelled;
}

struct InputEvent {
    InputPhase phase = InputPhase::Began;
    std::string text;   // the input's text at the time of the event
    TextInput input;
    // The input the event is about, as a handle to write through.
    TextInput target() const { return input; }
};

// Single line. The return key gives "submitted".
class TextField : public TextInput {
public:
    TextField() = default;
    explicit TextField(const TextInput& input) : TextInput(input) {}
    // Secure entry shows the text as dots; switching it keeps the text.
    void setSecure(bool secure);
    bool isSecure() const;
};

// Multi-line. The return key starts a new line.
class TextBox : public TextInput {
public:
    TextBox() = default;
    explicit TextBox(const TextInput& input) : TextInput(input) {}
    void setEditable(bool editable);
    bool isEditable() const;
};

// A null parent puts the input on the stage.
TextField newTextField(Object parent, double x, double y, double width, double height);
TextBox newTextBox(Object parent, double x, double y, double width, double height);

void setKeyboardFocus(const TextInput& input);
void setKeyboardFocus(std::nullptr_t);
// The input holding the focus, or the null input.
TextInput keyboardFocus();

// The platform's default font size in stage units ("the platform's default size").
double defaultFontSize();

}  // namespace motor::native
