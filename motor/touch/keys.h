#pragma once
// Key events: one app-wide list of listeners. On the desktop Escape is the Android back key.
#include <functional>
#include <string>

namespace motor::keys {

struct KeyEvent {
    std::string keyName;  // "back", or the key's own name
    std::string phase;    // "down" or "up"
};

// A listener returns true to consume the key.
int addListener(std::function<bool(const KeyEvent&)> listener);
void removeListener(int id);

// An engine part that sees keys before the app (the front alert takes "back").
void setInterceptor(std::function<bool(const KeyEvent&)> interceptor);

// Forgets every listener and the interceptor (the engine does this when it stops).
void reset();

// Feeds a key; true when something consumed it.
bool inject(const std::string& keyName, const std::string& phase);

}  // namespace motor::keys
