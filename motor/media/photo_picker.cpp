/*
 * Answers each request for a photo from a queued script, from a file dialog, or with none where no
 * dialog can be shown. All three ways end in answerLater(), which hands the path to the caller's
 * handler. The script's state is one shared object, and resetting it also cancels answers still on
 * their way.
 */
#include "motor/media/photo_picker.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <deque>
#include <memory>

#include "motor/core/containment.h"

namespace motor::media {
namespace {

// State shared by the functions below. An answer without a value stands for a cancel; generation
// marks which reset a pending answer belongs to.
struct Script {
    bool on = false;
    std::deque<std::optional<std::string>> answers;
    int requests = 0;
    int generation = 0;
};

Script& script() {
    static Script s;
    return s;
}

// None stays none, and a path that is missing, a folder or unreadable becomes none. A usable path
// comes back absolute.
std::optional<std::string> readable(const std::optional<std::string>& path) {
    if (!path) return std::nullopt;
    const QFileInfo info(QString::fromStdString(*path));
    if (!info.isFile() || !info.isReadable()) return std::nullopt;
    return info.absoluteFilePath().toStdString();
}

void answerLater(PhotoPicked done, std::optional<std::string> path) {
    const int generation = script().generation;
    auto run = [generation, done = std::move(done), path = std::move(path)] {
        // resetPicker() ran after this answer was scheduled, so it is dropped and its handler is
        // not called.
        if (script().generation != generation) return;
        protectedCall("picker", [&] { done(path); });
    };
    // Without an application object there is no event loop to wait for, so the handler runs at
    // once.
    if (QCoreApplication::instance()) QTimer::singleShot(0, QCoreApplication::instance(), run);
    else run();
}

void openDialog(PhotoPicked done) {
    const QString start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    auto* dialog = new QFileDialog(nullptr, QStringLiteral("Elegir foto"), start,
                                   QStringLiteral("Imágenes (*.jpg *.jpeg *.png *.bmp *.gif *.webp)"));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // The dialog has no parent to delete it, so it deletes itself on closing.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Exactly one answer per opening, whether a file was chosen or the window was closed.
    auto answered = std::make_shared<bool>(false);
    // The signals below each hold a copy of this function, but the copies share one flag: the
    // first to arrive answers and the others do nothing.
    auto give = [answered, done](std::optional<std::string> path) {
        if (*answered) return;
        *answered = true;
        answerLater(done, readable(path));
    };
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [give](const QString& file) { give(file.toStdString()); });
    QObject::connect(dialog, &QDialog::rejected, dialog, [give] { give(std::nullopt); });
    // Catches a dialog that goes away without either signal. After a choice or a cancel the flag
    // is already set, so this adds no second answer.
    QObject::connect(dialog, &QObject::destroyed, [give] { give(std::nullopt); });
    dialog->open();
}

}  // namespace

void pickPhoto(PhotoPicked done) {
    Script& s = script();
    ++s.requests;
    if (s.on) {
        std::optional<std::string> next;
        // With the queue empty, next stays without a value and the request is answered as a
        // cancel.
        if (!s.answers.empty()) {
            next = s.answers.front();
            s.answers.pop_front();
        }
        answerLater(std::move(done), readable(next));
        return;
    }
    // The cast also fails for an application object without widgets, which cannot show a
    // QFileDialog.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        answerLater(std::move(done), std::nullopt);  // no window system to show a dialog in
        return;
    }
    openDialog(std::move(done));
}

void queuePickedPhoto(const std::string& path) {
    script().on = true;
    script().answers.emplace_back(path);
}

void queuePickerCancel() {
    script().on = true;
    script().answers.emplace_back(std::nullopt);
}

void setPickerScripted(bool on) { script().on = on; }
int pickerRequests() { return script().requests; }

void resetPicker() {
    Script& s = script();
    s.on = false;
    s.answers.clear();
    s.requests = 0;
    // Raised rather than set back to 0, so that an answer scheduled before the reset can be told
    // from one scheduled after it.
    ++s.generation;
}

}  // namespace motor::media
