#pragma once
// The server's side of push delivery to the app on this machine: the app listens on a local
// (Unix-domain) socket; a push is one JSON line {"title","body","data"} written to it. The app
// answers one line ("ok" or "error: ..."), which is read back when it comes.
#include <string>

#include <nlohmann/json.hpp>

namespace obrix::backend::push {

struct PushMessage {
    std::string title;
    std::string body;
    nlohmann::json data = nlohmann::json::object();
};

struct PushResult {
    bool delivered = false;  // the whole line was written
    std::string error;       // why not, when not delivered
    std::string answer;      // the app's answer line without its "\n"; "" when none came in time
};

// Connects, writes the line, waits up to timeoutMs for the answer, closes.
PushResult sendPush(const std::string& socketPath, const PushMessage& message, int timeoutMs = 2000);

// The line as written, with its final "\n".
std::string pushLine(const PushMessage& message);

}  // namespace obrix::backend::push
