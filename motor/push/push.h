#pragma once
// Push notifications. Every listener gets every event, on the event thread, each call contained
// by protectedCall("push"). An event carries the platform's own shape in raw:
//   Android  remote: {"type":"remote","data":{"title":..,"body":..,<further data>}}
//   iOS      remote: {"type":"remote","alert":{"title":..,"body":..},"custom":{<further data>}}
//   registration:    {"type":"remoteRegistration","token":".."}
//   local:           {"type":"local","alert":{"title":..,"body":..}}
// and, for convenience, the title and body read from that shape (empty when absent).
//
// On the desktop, registration derives the token from the install and notifications arrive
// through a local socket (push.socket setting): each connection sends one JSON line
// {"title":..,"body":..,"data":{..}} and is answered "ok" or "error: <why>".
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace motor::push {

struct Event {
    std::string type;  // "remote", "remoteRegistration" or "local"
    std::string title;
    std::string body;
    nlohmann::json raw;
};

using Listener = std::function<void(const Event&)>;

// Returns an id for removeListener.
int addListener(Listener listener);
void removeListener(int id);

// Registers with the push service: the token becomes known and a "remoteRegistration" event
// follows on a later turn. Also opens the local channel on the desktop.
void registerForPush();
// The device token once registration has answered; none before.
std::optional<std::string> deviceToken();

// The notification the app was launched with (push.launch setting, one JSON line in the
// local channel's form), handed over once; none afterwards or when there is none or it is bad.
std::optional<Event> takeLaunchNotification();

// Builds events in the current platform's shape (device.platform setting).
Event remoteEvent(const std::string& title, const std::string& body, const nlohmann::json& data = nlohmann::json::object());
Event localEvent(const std::string& title, const std::string& body);
Event registrationEvent(const std::string& token);
// A message in the local channel's form -> a remote event; a message that is not an object, or
// whose "data" is not an object, gives none and why.
std::optional<Event> eventFromMessage(const nlohmann::json& message, std::string* why = nullptr);
// Title and body as the platform shape holds them; a value that is not text is written as JSON.
void readTitleAndBody(const nlohmann::json& raw, std::string& title, std::string& body);

// --- Local channel (desktop) -----------------------------------------------------------------
// Starts listening; returns an empty text, or why it could not.
std::string listenLocal();
bool listeningLocal();
std::string localSocketPath();
void stopLocal();

// --- Tests and automation --------------------------------------------------------------------
// Hands an event to every listener now, as if the platform had delivered it.
void deliver(const Event& event);
void injectRemote(const std::string& title, const std::string& body,
                  const nlohmann::json& data = nlohmann::json::object());
// Listeners, token, launch hand-over and the local channel back to their first state.
void reset();

}  // namespace motor::push
