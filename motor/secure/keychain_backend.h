#pragma once
// The system keychain (Secret Service on the desktop). Engine-internal.
//
// Its jobs are D-Bus conversations run one after the other, in the order asked, on a worker
// thread of their own; the module, its libraries and the bus connection are loaded there too.
// Writes and erasures are handed over without waiting. A read waits, bounded in time, unless it
// was started ahead (readAhead) and has answered: the app starts the read of the kept sign-in at
// start-up and only takes its answer once whenAnswered says it is there, so the event thread
// never waits on the keychain along the way to the home.
#include <functional>
#include <optional>
#include <string>

namespace motor::secure::keychain {

enum class Outcome { Done, NotFound, Unavailable };

struct ReadResult {
    Outcome outcome = Outcome::Unavailable;
    std::optional<std::string> secret;
};

// On the event thread, once the job has answered (never for a job dropped at exit).
using OutcomeDone = std::function<void(Outcome)>;

ReadResult read(const std::string& key);
void write(const std::string& key, const std::string& secret, OutcomeDone done);
void erase(const std::string& key, OutcomeDone done);

// Starts reading key now; the next read(key) takes that answer instead of asking again. A write or
// erasure of key asked later drops it.
void readAhead(const std::string& key);
// Runs then on the event thread once the read started ahead for key has answered, or has waited
// the limit; at once when none was started.
void whenAnswered(const std::string& key, std::function<void()> then);

// How long a read waits for its answer (5000 ms unless changed; tests shorten it).
void setWaitLimit(int milliseconds);

}  // namespace motor::secure::keychain
