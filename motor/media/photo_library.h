#pragma once
// The photo library: on the desktop a folder (media.library setting); empty means off.
#include <optional>
#include <string>

namespace motor::media {

// Copies the file into the library under its own name ("name-1.jpg", "name-2.jpg"... when taken).
// Returns the saved copy's path; none when the library is off or the copy failed.
std::optional<std::string> saveToPhotoLibrary(const std::string& file);

}  // namespace motor::media
