/*
 * Moves text between a native input's Qt widget and the app's listener, and takes the input down
 * when it closes. Inserted text passes the input type's filter, reaches the widget and returns
 * through its change signal to changedByWorker, which focuses the input if needed and delivers an
 * event. A per-character run instead edits the Typing buffer, raises the events itself and writes
 * the widget once at the end. Two counters tie this together: muted silences changes made in code,
 * and dispatchDepth makes closeInput put off deleting a widget whose handler may still be running.
 */
#include "motor/native/detail/input_state.h"

#include <QTextCursor>
#include <algorithm>
#include <limits>

#include "motor/core/containment.h"
#include "motor/detail/engine.h"
#include "motor/native/detail/input_widgets.h"
#include "motor/native/input_filter.h"

namespace motor::native::detail {
namespace {

// The static casts rely on box matching the class of the widget. Both helpers give null once the
// widget is gone, so callers test the result instead of the widget.
NativeLineEdit* lineEdit(const InputState& s) { return s.box ? nullptr : static_cast<NativeLineEdit*>(s.widget.data()); }
NativeTextBox* textBox(const InputState& s) { return s.box ? static_cast<NativeTextBox*>(s.widget.data()) : nullptr; }

// Raises the depth for one scope, early returns included, so a handler that removes the input
// during typing leads to deleteLater and not to an immediate delete.
struct InsideTyping {
    InsideTyping() { ++dispatchDepth(); }
    ~InsideTyping() { --dispatchDepth(); }
    InsideTyping(const InsideTyping&) = delete;
    InsideTyping& operator=(const InsideTyping&) = delete;
};

// Delivers no event itself; the widget's change signal does that. True means the piece passed the
// filter and was handed to the widget.
bool insertAtCursor(InputState& s, const QString& piece) {
    if (!s.widget || s.closed) return false;
    if (s.box && !s.editable) return false;
    if (!typingAccepted(s, piece)) return false;
    if (auto* le = lineEdit(s)) {
        le->insert(piece);
    } else if (auto* tb = textBox(s)) {
        // textCursor returns a copy, so the moved cursor has to be set back. insertText replaces a
        // selection if there is one.
        QTextCursor c = tb->textCursor();
        c.insertText(piece);
        tb->setTextCursor(c);
    }
    return true;
}

// The typing run starts from the widget's text; a selection goes first, as the first key replaces it.
void startTyping(InputState& s) {
    auto t = std::make_unique<InputState::Typing>();
    if (auto* le = lineEdit(s)) {
        t->text = le->text();
        t->cursor = le->cursorPosition();
        if (le->hasSelectedText()) {
            t->cursor = le->selectionStart();
            t->text.remove(t->cursor, le->selectedText().size());
        }
    } else if (auto* tb = textBox(s)) {
        const QTextCursor c = tb->textCursor();
        t->text = tb->toPlainText();
        t->cursor = c.selectionStart();
        t->text.remove(t->cursor, c.selectionEnd() - c.selectionStart());
    }
    t->utf8 = t->text.toStdString();
    // The two cursors differ once the text leaves ASCII: with "é1" and the cursor after "é",
    // cursor is 1 but utf8Cursor is 2.
    t->utf8Cursor = t->text.left(t->cursor).toStdString().size();
    s.typing = std::move(t);
}

// Judges against the run's buffer, unlike typingAccepted, because the widget still holds the text
// from before the run.
bool acceptedAt(const InputState& s, const InputState::Typing& t, const QString& piece) {
    // Only a decimal field judges by what stands around the cursor; the others look at the key.
    if (s.inputType != "decimal") return acceptsTyping(s.inputType, {}, piece.toStdString(), {});
    return acceptsTyping(s.inputType, t.text.left(t.cursor).toStdString(), piece.toStdString(),
                         t.text.mid(t.cursor).toStdString());
}

// The widget takes the run's text in one change, without events (each went out as it was typed).
void finishTyping(InputState& s, bool anyTaken) {
    if (!s.typing) return;
    // Moving the run out clears s.typing, so currentText reads the widget again from here on.
    const std::unique_ptr<InputState::Typing> t = std::move(s.typing);
    // Nothing went in: the widget keeps its text and its selection.
    if (!anyTaken || !s.widget || s.closed) return;
    // A text box signals textChanged for changes made in code too; without the mute the whole run
    // would be reported once more.
    ++s.muted;
    if (auto* le = lineEdit(s)) {
        if (le->text() != t->text) le->setText(t->text);
        le->setCursorPosition(static_cast<int>(t->cursor));
    } else if (auto* tb = textBox(s)) {
        if (tb->toPlainText() != t->text) tb->setPlainText(t->text);
        QTextCursor c = tb->textCursor();
        c.setPosition(static_cast<int>(t->cursor));
        tb->setTextCursor(c);
    }
    --s.muted;
}

}  // namespace

// Returned by reference so that the guards here and those in the widgets' handlers count in the
// same variable.
int& dispatchDepth() {
    static int depth = 0;
    return depth;
}

std::vector<std::weak_ptr<InputState>>& inputRegistry() {
    static std::vector<std::weak_ptr<InputState>> all;
    return all;
}

TextInput handleFor(const std::shared_ptr<InputState>& state) {
    if (!state) return {};
    return TextInput(Object(state->node.lock()), state);
}

// The sources are tried from newest to oldest: a run in progress is ahead of the widget, and
// closedText serves once the widget has been let go.
std::string currentText(const InputState& s) {
    if (s.typing) return s.typing->utf8;
    if (auto* le = lineEdit(s)) return le->text().toStdString();
    if (auto* tb = textBox(s)) return tb->toPlainText().toStdString();
    return s.closedText;
}

void setTextMuted(InputState& s, const std::string& text) {
    const QString t = QString::fromStdString(text);
    if (s.typing) {
        // A handler rewrote the text mid-run: typing goes on at its end.
        *s.typing = InputState::Typing{t, t.size(), t.toStdString(), 0};
        // The byte cursor is set after the assignment, from the converted text, since its length
        // can differ from t.size().
        s.typing->utf8Cursor = s.typing->utf8.size();
    }
    ++s.muted;
    if (auto* le = lineEdit(s)) {
        le->setText(t);
        le->setCursorPosition(static_cast<int>(t.size()));
    } else if (auto* tb = textBox(s)) {
        tb->setPlainText(t);
        tb->moveCursor(QTextCursor::End);
    }
    --s.muted;
}

// The text is read before the call, so the event keeps what was true at that moment even if the
// handler rewrites the input.
void deliver(InputState& s, InputPhase phase) {
    if (!s.listener) return;
    const InputEvent event{phase, currentText(s), handleFor(s.shared_from_this())};
    // A copy: the handler may replace the listener or remove the input.
    const InputListener listener = s.listener;
    protectedCall("input", [&] { listener(event); });
}

void changedByWorker(InputState& s) {
    if (s.muted > 0 || s.closed) return;
    // Holds the state through the handlers below, which may drop the app's last reference to it.
    auto self = s.shared_from_this();
    if (focusedInput() != self) focusInput(self);
    // Gaining focus runs the "ended" and "began" handlers, and either may close this input; then
    // no "editing" follows.
    if (s.closed) return;
    deliver(s, InputPhase::Editing);
}

// Splits the text around whatever would be replaced. With "12.5" and "2." selected, before is "1"
// and after is "5", so typing "7" is judged as "175".
bool typingAccepted(const InputState& s, const QString& inserted) {
    QString before, after;
    if (auto* le = lineEdit(s)) {
        const QString t = le->text();
        const int start = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
        const int length = le->hasSelectedText() ? static_cast<int>(le->selectedText().size()) : 0;
        before = t.left(start);
        after = t.mid(start + length);
    } else if (auto* tb = textBox(s)) {
        const QString t = tb->toPlainText();
        const QTextCursor c = tb->textCursor();
        before = t.left(c.selectionStart());
        after = t.mid(c.selectionEnd());
    } else {
        return false;
    }
    return acceptsTyping(s.inputType, before.toStdString(), inserted.toStdString(), after.toStdString());
}

// Per character, the result counts the characters accepted; as one change it is 1 or 0. Refused
// characters are skipped and the rest still go in.
int typeIntoInput(InputState& s, const std::string& text, bool perCharacter) {
    InsideTyping inside;
    auto keep = s.shared_from_this();
    const QString all = QString::fromStdString(text);
    if (!perCharacter) return insertAtCursor(s, all) ? 1 : 0;
    // An active run makes this return 0, so a handler that types per character into the same input
    // cannot start a second run over the first.
    if (!s.widget || s.closed || (s.box && !s.editable) || s.typing) return 0;
    startTyping(s);
    const int longest = lineEdit(s) ? lineEdit(s)->maxLength() : std::numeric_limits<int>::max();
    int taken = 0;
    // Both conditions are checked again each round because the handler called at the end of the
    // last one may have closed the input.
    for (qsizetype i = 0; i < all.size() && s.typing && !s.closed;) {
        // One character is one code point: keep surrogate pairs together.
        const qsizetype n = (all.at(i).isHighSurrogate() && i + 1 < all.size()) ? 2 : 1;
        const QString piece = all.mid(i, n);
        i += n;
        // Fetched anew each round: setTextMuted may have replaced the text and cursors during the
        // last event.
        InputState::Typing& t = *s.typing;
        // A field full to its limit takes nothing more, as the keyboard's key does nothing then.
        if (t.text.size() + n > longest) continue;
        if (!acceptedAt(s, t, piece)) continue;
        // Text and UTF-8 copy are edited side by side, so an event needs no conversion of the
        // whole text for each key.
        const std::string bytes = piece.toStdString();
        t.text.insert(t.cursor, piece);
        t.cursor += n;
        t.utf8.insert(t.utf8Cursor, bytes);
        t.utf8Cursor += bytes.size();
        ++taken;
        // Comes after both cursors have moved, so the event already carries the new character.
        changedByWorker(s);
    }
    finishTyping(s, taken > 0);
    return taken;
}

// Stops early at the start of the text, so the result can be below count. With "abcde" and "cd"
// selected, a count of 2 removes the selection, then "b", and leaves "ae".
int eraseFromInput(InputState& s, int count) {
    InsideTyping inside;
    // Each removal can reach the listener through the widget's signal; this keeps the state alive
    // for the loop's next test.
    auto keep = s.shared_from_this();
    int changes = 0;
    for (int i = 0; i < count && s.widget && !s.closed; ++i) {
        if (auto* le = lineEdit(s)) {
            if (le->text().isEmpty()) break;
            if (le->hasSelectedText()) le->del();
            else if (le->cursorPosition() > 0) le->backspace();
            else break;
        } else if (auto* tb = textBox(s)) {
            if (!s.editable) break;
            QTextCursor c = tb->textCursor();
            if (!c.hasSelection() && c.atStart()) break;
            if (c.hasSelection()) c.removeSelectedText();
            else c.deletePreviousChar();
            tb->setTextCursor(c);
        }
        ++changes;
    }
    return changes;
}

// Relies on a selection counting as one removal, so a count of 1 clears everything with one
// change. An empty input or a box that is not editable keeps its text.
void eraseAllOfInput(InputState& s) {
    if (auto* le = lineEdit(s)) le->selectAll();
    else if (auto* tb = textBox(s)) tb->selectAll();
    eraseFromInput(s, 1);
}

// Boxes have no submit, as return starts a new line there.
void submitInput(InputState& s) {
    if (s.box || s.closed) return;
    deliver(s, InputPhase::Submitted);
}

// An input without the focus has nothing to cancel and sends no event. The focus is dropped first,
// so the handler already sees the input as unfocused.
void cancelInput(InputState& s) {
    if (!dropFocusOf(s)) return;
    deliver(s, InputPhase::Cancelled);
}

void closeInput(InputState& s) {
    if (s.closed) return;
    auto keep = s.shared_from_this();
    s.closedText = currentText(s);
    // The widget still exists here, so the "ended" handler reads the final text. An engine that
    // shuts down calls no app code.
    if (dropFocusOf(s) && !motor::detail::engine().stopping) deliver(s, InputPhase::Ended);
    // Read again because the "ended" handler may have set a new text.
    s.closedText = currentText(s);
    // Set after the "ended" event and before the teardown, so later calls that test closed,
    // including a second closeInput, return at once.
    s.closed = true;
    s.listener = nullptr;
    if (s.frameHook) {
        motor::detail::removeFrameHook(s.frameHook);
        s.frameHook = 0;
    }
    if (QWidget* w = s.widget.data()) {
        // Cleared before hiding and deleting, so code reached from those calls finds no widget and
        // reads closedText.
        s.widget = nullptr;
        w->hide();
        QObject::disconnect(w, nullptr, nullptr, nullptr);
        // Deleting a widget inside its own handler would pull the floor from under Qt.
        if (dispatchDepth() > 0) w->deleteLater();
        else delete w;
    }
}

}  // namespace motor::native::detail
