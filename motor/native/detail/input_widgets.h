#pragma once
// The Qt widgets behind native inputs. They report to their InputState what the worker does:
// a click focuses, typing goes through the input type's filter, return submits (fields), Escape
// cancels. Internal to the engine.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>

namespace motor::native::detail {

struct InputState;

class NativeLineEdit : public QLineEdit {
public:
    NativeLineEdit(QWidget* parent, std::weak_ptr<InputState> state);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    std::weak_ptr<InputState> state_;
};

class NativeTextBox : public QPlainTextEdit {
public:
    NativeTextBox(QWidget* parent, std::weak_ptr<InputState> state);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    std::weak_ptr<InputState> state_;
};

}  // namespace motor::native::detail
