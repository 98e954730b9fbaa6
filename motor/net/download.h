#pragma once
// GET of a file into one of the app's folders.
//
// The bytes go to a temporary file beside the target, renamed over it when the transfer ends:
// nobody ever sees a half-written file, and a transfer that breaks (connection error, time-out)
// leaves the earlier file as it was. Whatever the HTTP status, a body that arrived is written
// (an error page included: callers test whether the file opens as a picture). "No file" (an
// empty path) only when nothing at all was received; the earlier file then stays too.
// Downloads may run side by side; each handler call runs through protectedCall("transfer").
#include <functional>
#include <string>

#include "motor/files/paths.h"

namespace motor::net {

struct DownloadEvent {
    enum class Phase { Began, Progress, Ended };
    Phase phase = Phase::Began;
    long long bytes = 0;   // Progress: received so far
    long long total = -1;  // Progress: expected size, -1 when the server did not say
    bool isError = false;  // Ended: the transfer broke, or the address or name was refused
    int status = 0;        // Ended: the HTTP status; 0 when isError
    std::string path;      // Ended: the file written, "" when no file was written
};

using DownloadHandler = std::function<void(const DownloadEvent&)>;

// name must be a single path component (files::isSafeComponent) and dir a writable folder;
// otherwise the download is refused with an Ended error event. The inactivity time-out is
// requestTimeoutMs() of http.h.
void download(const std::string& url, Directory dir, const std::string& name, DownloadHandler handler);

}  // namespace motor::net
