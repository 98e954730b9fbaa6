#pragma once
// The platform's secure storage (keychain or keystore). Secrets are keyed by a text (the e-mail of
// the kept sign-in). A store that cannot be reached answers "none" to get and does nothing on
// set/remove, so the app goes on without it.
//
// set and remove hand the change over and return at once; a later get of the same key sees it.
// get answers synchronously, waiting for the service (bounded) unless its read was started ahead
// and has answered: readAhead at start-up, then the answer taken inside whenRead's call, keeps
// the event thread from ever waiting on the service.
#include <functional>
#include <optional>
#include <string>

namespace motor::secure {

void set(const std::string& key, const std::string& secret);
std::optional<std::string> get(const std::string& key);
void remove(const std::string& key);

// Starts reading key's secret now, while other work goes on; the next get(key) takes that answer.
void readAhead(const std::string& key);
// Calls then (on the event thread) once the read started ahead for key has answered or has
// waited as long as a get would; at once when none was started.
void whenRead(const std::string& key, std::function<void()> then);

// Tests and the automation mode swap the real keychain for an in-memory one.
void useMemoryBackend();
void useSystemBackend();

}  // namespace motor::secure
