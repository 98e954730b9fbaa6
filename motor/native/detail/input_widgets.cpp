/*
 * Turns Qt's mouse, key and input-method events into calls on the shared InputState. Each handler
 * first lets the engine act, by focusing, cancelling, submitting, pasting or refusing text, and
 * passes what remains to the Qt base class, whose change signal then leads to changedByWorker. The
 * widgets hold the state weakly, so each use locks it first. The handlers also raise
 * dispatchDepth, which keeps a widget alive when app code removes it from within its own event.
 */
#include "motor/native/detail/input_widgets.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>

#include "motor/native/detail/input_state.h"

namespace motor::native::detail {
namespace {

// Counts the widget's own handler as a caller of app code, so a removal there deletes it later.
struct InsideWidget {
    InsideWidget() { ++dispatchDepth(); }
    ~InsideWidget() { --dispatchDepth(); }
    InsideWidget(const InsideWidget&) = delete;
    InsideWidget& operator=(const InsideWidget&) = delete;
};

// Keys such as arrows carry no text and Backspace carries a control character; both give false, so
// the type filter does not stop them.
bool isPrintable(const QString& text) {
    if (text.isEmpty()) return false;
    for (const QChar c : text)
        if (!c.isPrint()) return false;
    return true;
}

bool isCancelKey(const QKeyEvent* e) { return e->key() == Qt::Key_Escape || e->key() == Qt::Key_Back; }
bool isReturnKey(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

// The test avoids a needless call on each click; focusInput would ignore the repeat as well.
void focusOnClick(const std::weak_ptr<InputState>& weak) {
    auto s = weak.lock();
    if (s && focusedInput() != s) focusInput(s);
}

// Shared key handling; true when the key was dealt with here.
bool handleKey(const std::weak_ptr<InputState>& weak, QKeyEvent* e, bool singleLine) {
    auto s = weak.lock();
    if (!s) return false;
    if (isCancelKey(e)) {
        cancelInput(*s);
        return true;
    }
    if (singleLine && isReturnKey(e)) {
        // Focus comes first so that "began" precedes "submitted". That handler may close the
        // input, hence the check on the next line.
        if (focusedInput() != s) focusInput(s);
        if (!s->closed) submitInput(*s);
        return true;
    }
    // Taken over from Qt so the clipboard text passes the filter as one change: it goes in whole
    // or not at all. The key is consumed even when the clipboard is empty.
    if (e->matches(QKeySequence::Paste)) {
        const QString pasted = QGuiApplication::clipboard()->text();
        if (!pasted.isEmpty()) typeIntoInput(*s, pasted.toStdString(), false);
        return true;
    }
    // What the keyboard of this input type could not type never arrives.
    return isPrintable(e->text()) && !typingAccepted(*s, e->text());
}

// Looks at committed text alone; text still being composed has an empty commit string and goes
// through.
bool refusesCommit(const std::weak_ptr<InputState>& weak, const QInputMethodEvent* e) {
    auto s = weak.lock();
    return s && !e->commitString().isEmpty() && !typingAccepted(*s, e->commitString());
}

}  // namespace

NativeLineEdit::NativeLineEdit(QWidget* parent, std::weak_ptr<InputState> state)
    : QLineEdit(parent), state_(std::move(state)) {
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setFocusPolicy(Qt::ClickFocus);
    // textEdited stays silent for setText, so text set in code does not arrive here. The weak
    // capture keeps the connection from owning the state.
    connect(this, &QLineEdit::textEdited, this, [weak = state_] {
        InsideWidget inside;
        if (auto s = weak.lock()) changedByWorker(*s);
    });
}

void NativeLineEdit::mousePressEvent(QMouseEvent* event) {
    {
        // The guard may end before the base call: a widget removed by a focus handler was handed
        // to deleteLater and still exists below.
        InsideWidget inside;
        focusOnClick(state_);
    }
    QLineEdit::mousePressEvent(event);
}

void NativeLineEdit::keyPressEvent(QKeyEvent* event) {
    // Spans the base call too, because Qt emits textEdited from inside it and the listener may
    // remove this widget then.
    InsideWidget inside;
    if (handleKey(state_, event, true)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NativeLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    InsideWidget inside;
    if (refusesCommit(state_, event)) {
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

NativeTextBox::NativeTextBox(QWidget* parent, std::weak_ptr<InputState> state)
    : QPlainTextEdit(parent), state_(std::move(state)) {
    setContextMenuPolicy(Qt::NoContextMenu);
    setFocusPolicy(Qt::ClickFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // textChanged also fires for setPlainText, so the muted test is what separates typing from
    // text set in code.
    connect(this, &QPlainTextEdit::textChanged, this, [weak = state_] {
        InsideWidget inside;
        auto s = weak.lock();
        if (s && s->muted == 0) changedByWorker(*s);
    });
}

void NativeTextBox::mousePressEvent(QMouseEvent* event) {
    {
        InsideWidget inside;
        focusOnClick(state_);
    }
    QPlainTextEdit::mousePressEvent(event);
}

void NativeTextBox::keyPressEvent(QKeyEvent* event) {
    InsideWidget inside;
    // Not single-line, so return falls through to the base class and inserts a line break.
    if (handleKey(state_, event, false)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void NativeTextBox::inputMethodEvent(QInputMethodEvent* event) {
    InsideWidget inside;
    if (refusesCommit(state_, event)) {
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

// QPlainTextEdit brings pasted and dropped content through here; sending it to typeIntoInput
// filters it and drops any formatting.
void NativeTextBox::insertFromMimeData(const QMimeData* source) {
    InsideWidget inside;
    auto s = state_.lock();
    if (!s || !source || !source->hasText()) return;
    typeIntoInput(*s, source->text().toStdString(), false);
}

}  // namespace motor::native::detail
