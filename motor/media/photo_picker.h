#pragma once
// The photo picker: the worker chooses a picture from the device. The answer always comes on a
// later turn, through protectedCall("picker"): the chosen file's path, or none when cancelled.
// On the desktop it is a file dialog in its own window. In tests and automation the answers come
// from a script: queued files and cancels, in order, then cancel once the queue is empty.
#include <functional>
#include <optional>
#include <string>

namespace motor::media {

using PhotoPicked = std::function<void(const std::optional<std::string>& path)>;

void pickPhoto(PhotoPicked done);

// --- Tests and automation (any of the first two switches the script on) ----------------------
void queuePickedPhoto(const std::string& path);  // a path that is not a readable file answers none
void queuePickerCancel();
void setPickerScripted(bool on);
int pickerRequests();  // how many times the picker was opened since the last reset
void resetPicker();

}  // namespace motor::media
