#pragma once
// Whole-file operations on absolute paths (build them with pathFor or join).
#include <optional>
#include <string>
#include <string_view>

namespace motor::files {

// True for an existing regular file (not a folder).
bool exists(const std::string& path);

// Removes a file; true when it is gone afterwards (also when it was never there).
bool remove(const std::string& path);

// The file's bytes, or nullopt when it cannot be opened or read.
std::optional<std::string> readBytes(const std::string& path);

// Writes through a temporary file in the same folder, renamed over the target only when every
// byte is written: readers see the old content or the new one, never a half-written file, and a
// failed write leaves the old file as it was. Outside the temporary folder the bytes reach the
// disk before the rename; inside it (throw-away files) the disk flush is skipped. False when the
// folder is missing or unwritable.
bool writeAtomic(const std::string& path, std::string_view bytes);

// Creates a folder and its parents; true when it exists afterwards.
bool makeDirectory(const std::string& path);

}  // namespace motor::files
