#pragma once
// The platform's secure storage (keychain or keystore), seen by the app as synchronous calls.
// Secrets are keyed by a text (the e-mail of the kept sign-in). A store that cannot be reached
// answers "none" to get and does nothing on set/remove, so the app goes on without it.
#include <optional>
#include <string>

namespace motor::secure {

void set(const std::string& key, const std::string& secret);
std::optional<std::string> get(const std::string& key);
void remove(const std::string& key);

// Tests and the automation mode swap the real keychain for an in-memory one.
void useMemoryBackend();
void useSystemBackend();

}  // namespace motor::secure
