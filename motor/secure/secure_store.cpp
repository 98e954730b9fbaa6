#include "motor/secure/secure_store.h"

#include <map>

#include "motor/log/log.h"
#include "motor/secure/keychain_backend.h"

// Two backends behind one facade: the system keychain for the app, a map for tests and the
// automation mode. Neither ever writes a key or a secret to the log.
namespace motor::secure {
namespace {

bool useMemory = false;

std::map<std::string, std::string>& memory() {
    static std::map<std::string, std::string> m;
    return m;
}

// One line per run is enough to explain why a kept sign-in is not found.
void noteUnavailable(keychain::Outcome outcome) {
    static bool told = false;
    if (outcome != keychain::Outcome::Unavailable || told) return;
    told = true;
    log::note("secure storage: no secret service answered; going on without it");
}

}  // namespace

void set(const std::string& key, const std::string& secret) {
    if (useMemory) {
        memory()[key] = secret;
        return;
    }
    keychain::write(key, secret, noteUnavailable);
}

std::optional<std::string> get(const std::string& key) {
    if (useMemory) {
        auto it = memory().find(key);
        if (it == memory().end()) return std::nullopt;
        return it->second;
    }
    const keychain::ReadResult result = keychain::read(key);
    noteUnavailable(result.outcome);
    return result.secret;
}

void remove(const std::string& key) {
    if (useMemory) {
        memory().erase(key);
        return;
    }
    keychain::erase(key, noteUnavailable);
}

void readAhead(const std::string& key) {
    if (!useMemory) keychain::readAhead(key);
}

void whenRead(const std::string& key, std::function<void()> then) {
    if (useMemory) then();
    else keychain::whenAnswered(key, std::move(then));
}

void useMemoryBackend() { useMemory = true; }
void useSystemBackend() { useMemory = false; }

}  // namespace motor::secure
