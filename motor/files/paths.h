#pragma once
// The app's folders: read-only resources (images shipped with the app), documents (persistent:
// photos, recordings, the stores) and temporary (may be cleared: downloaded flags).
#include <string>

namespace motor {

enum class Directory { Resource, Documents, Temporary };

namespace files {

// Overrides the data folder under which documents/ and temporary/ live (tests, automation).
// Must be called before the first use of directoryPath; creates both folders.
void setDataRoot(const std::string& root);
void setResourceRoot(const std::string& root);

// Absolute path of the folder, without a trailing slash; the writable ones exist.
std::string directoryPath(Directory dir);

// Absolute path of a file in a folder. name is used as given: callers check names from outside.
std::string pathFor(const std::string& name, Directory dir);

// folder + "/" + name, with exactly one "/" between them; name is used as given.
std::string join(const std::string& folder, const std::string& name);

}  // namespace files
}  // namespace motor
