#pragma once
// Device location updates. Listeners have a key: adding a key that is already there keeps the
// one registration (as adding the same handler twice does on the phone). Updates reach every
// listener on the event thread through protectedCall("location").
//
// The position source is the location.source setting, started with the first listener and
// stopped with the last:
//   none              the device gives no position: each new listener gets one error update
//   fixed:LAT,LON     each new listener gets that position
//   nmea:FILE         an NMEA file replayed in real time (FILE may be a file:// address)
//   socket://HOST:PORT  NMEA sentences read from a TCP server, delivered as they come
#include <functional>
#include <optional>
#include <string>

namespace motor::location {

struct Update {
    bool hasPosition = false;
    double latitude = 0;
    double longitude = 0;
    double accuracy = -1;  // metres; negative when unknown
    std::string error;     // why there is no position (empty with a position)
};

using Listener = std::function<void(const Update&)>;

// False when the key was already registered (its first function stays).
bool addListener(const std::string& key, Listener listener);
void removeListener(const std::string& key);
bool hasListener(const std::string& key);
int listenerCount();

// The last update handed to listeners, if any.
std::optional<Update> lastUpdate();

// --- Tests and automation --------------------------------------------------------------------
// With the fake on, no real source runs; only injected updates arrive.
void useFake(bool on);
// Hand an update to every listener now.
void injectFix(double latitude, double longitude, double accuracy = 5);
void injectError(const std::string& error);
// No listeners, no source, no last update, fake off.
void reset();

}  // namespace motor::location
