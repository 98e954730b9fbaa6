#include "motor/secure/secure_store.h"

#include <map>

// In-memory backend only; the system keychain backend is added beside it.
namespace motor::secure {
namespace {
std::map<std::string, std::string>& memory() {
    static std::map<std::string, std::string> m;
    return m;
}
}  // namespace

void set(const std::string& key, const std::string& secret) { memory()[key] = secret; }
std::optional<std::string> get(const std::string& key) {
    auto it = memory().find(key);
    if (it == memory().end()) return std::nullopt;
    return it->second;
}
void remove(const std::string& key) { memory().erase(key); }
void useMemoryBackend() {}
void useSystemBackend() {}

}  // namespace motor::secure
