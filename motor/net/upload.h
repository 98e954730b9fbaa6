#pragma once
// PUT of a local file's raw bytes, with the caller's headers (for example "filename").
//
// Events: Began, Progress (bytes sent so far of the file's size; the last one is always
// (total, total)), then Ended with the HTTP status and the reply's body, whatever the status.
// A transfer that breaks (connection error, time-out), a missing or unreadable file, a refused
// address or a header that could split the request gives one Failed event instead of Ended,
// always on a later turn. Each handler call runs through protectedCall("transfer").
#include <functional>
#include <string>
#include <vector>

#include "motor/net/transport.h"

namespace motor::net {

inline constexpr int kDefaultUploadTimeoutMs = 60000;

struct UploadEvent {
    enum class Phase { Began, Progress, Ended, Failed };
    Phase phase = Phase::Began;
    long long bytes = 0;  // Progress
    long long total = 0;  // Progress: the file's size
    int status = 0;       // Ended
    std::string body;     // Ended
};

using UploadHandler = std::function<void(const UploadEvent&)>;

// Header names must be HTTP tokens and values free of CR, LF and NUL. timeoutMs is the
// inactivity time-out (kDefaultUploadTimeoutMs as a rule).
void upload(const std::string& url, const std::string& localPath, const std::vector<Header>& headers,
            const std::string& contentType, int timeoutMs, UploadHandler handler);

}  // namespace motor::net
