#pragma once
// The system keychain (Secret Service on the desktop) behind synchronous calls. Engine-internal.
#include <optional>
#include <string>

namespace motor::secure::keychain {

enum class Outcome { Done, NotFound, Unavailable };

struct ReadResult {
    Outcome outcome = Outcome::Unavailable;
    std::optional<std::string> secret;
};

ReadResult read(const std::string& key);
Outcome write(const std::string& key, const std::string& secret);
Outcome erase(const std::string& key);

// How long the event thread waits for one answer (5000 ms unless changed; tests shorten it).
void setWaitLimit(int milliseconds);

}  // namespace motor::secure::keychain
