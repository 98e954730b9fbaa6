#pragma once
// Key events: one app-wide list of listeners. On the desktop Escape is the Android back key.
#include <functional>
#include <string>
#include <string_view>

namespace motor::keys {

enum class KeyPhase { Down, Up };
const char* phaseName(KeyPhase phase);  // "down", "up"
inline bool operator==(KeyPhase phase, std::string_view name) { return name == phaseName(phase); }

struct KeyEvent {
    std::string keyName;  // "back", or the key's own name
    KeyPhase phase = KeyPhase::Down;
};

// A listener returns true to consume the key.
int addListener(std::function<bool(const KeyEvent&)> listener);
void removeListener(int id);

// An engine part that sees keys before the app (the front alert takes "back").
void setInterceptor(std::function<bool(const KeyEvent&)> interceptor);

// Forgets every listener and the interceptor (the engine does this when it stops).
void reset();

// Feeds a key; true when something consumed it.
bool inject(const std::string& keyName, KeyPhase phase);
// The same with the phase by its name, "down" or "up" (anything else counts as "up").
bool inject(const std::string& keyName, std::string_view phaseName);

}  // namespace motor::keys
