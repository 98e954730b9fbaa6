/*
 * Builds push events in the platform's shape and hands them to the registered listeners. Messages
 * pass through eventFromMessage and remoteEvent to finish, which also reads out the title and
 * body; deliver then calls the listeners in the order they were added. The listeners, token and
 * launch flag live in one State that is used without a lock, so calls belong on one thread.
 * Registration answers on a later turn when there is an application object, and reset cancels an
 * answer still pending.
 */
#include "motor/push/push.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "motor/core/containment.h"
#include "motor/device/install_id.h"
#include "motor/device/system.h"
#include "motor/settings/settings.h"

namespace motor::push {
namespace {

using nlohmann::json;

struct State {
    std::vector<std::pair<int, Listener>> listeners;
    // Not set back by reset, so an old id cannot remove a listener added later.
    int nextId = 1;
    std::optional<std::string> token;
    bool launchTaken = false;
    int generation = 0;  // registrations pending from before a reset are dropped
};

State& state() {
    static State s;
    return s;
}

// Null gives empty text, a string its bare characters, and anything else its JSON, so the number 5
// becomes the text 5.
std::string textOf(const json& value) {
    if (value.is_null()) return {};
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

std::string field(const json& object, const char* name) {
    if (!object.is_object()) return {};
    auto it = object.find(name);
    return it == object.end() ? std::string() : textOf(*it);
}

Event finish(json raw) {
    Event e;
    e.type = raw.value("type", "");
    // The title and body are read before raw is moved into the event.
    readTitleAndBody(raw, e.title, e.body);
    e.raw = std::move(raw);
    return e;
}

// Stable for the install and useless anywhere else.
std::string desktopToken() {
    const QByteArray seed = QByteArray("obrix-push:") + QByteArray::fromStdString(device::installId());
    return "desktop-" + QCryptographicHash::hash(seed, QCryptographicHash::Sha256).toHex().toStdString();
}

}  // namespace

int addListener(Listener listener) {
    State& s = state();
    const int id = s.nextId++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void removeListener(int id) {
    auto& list = state().listeners;
    std::erase_if(list, [id](const auto& entry) { return entry.first == id; });
}

void deliver(const Event& event) {
    // A listener may add or remove listeners: walk a copy, and skip one removed meanwhile.
    const auto snapshot = state().listeners;
    for (const auto& [id, fn] : snapshot) {
        // Looked up afresh for each call, since the listener before may have changed the list; one
        // added during the walk waits for the next event.
        const auto& live = state().listeners;
        const bool stillThere = std::any_of(live.begin(), live.end(), [id = id](const auto& e) { return e.first == id; });
        if (stillThere) protectedCall("push", [&] { fn(event); });
    }
}

void registerForPush() {
    listenLocal();
    State& s = state();
    const int generation = s.generation;
    const std::string token = desktopToken();
    auto answer = [generation, token] {
        if (state().generation != generation) return;
        // Set before deliver, so a listener that calls deviceToken during the event already gets
        // it.
        state().token = token;
        deliver(registrationEvent(token));
    };
    if (QCoreApplication::instance()) QTimer::singleShot(0, QCoreApplication::instance(), answer);
    else answer();
}

std::optional<std::string> deviceToken() { return state().token; }

std::optional<Event> takeLaunchNotification() {
    State& s = state();
    if (s.launchTaken) return std::nullopt;
    // Set before the setting is read, so an empty or bad one uses up the single hand-over too.
    s.launchTaken = true;
    const std::string line = settings::get("push.launch");
    if (line.empty()) return std::nullopt;
    const json message = json::parse(line, nullptr, false);
    return eventFromMessage(message);
}

Event remoteEvent(const std::string& title, const std::string& body, const json& data) {
    const json extra = data.is_object() ? data : json::object();
    if (device::isIOS())
        return finish({{"type", "remote"}, {"alert", {{"title", title}, {"body", body}}}, {"custom", extra}});
    json payload = extra;
    // These overwrite same-named keys in data: for the title Hi, a data title of x is lost. The
    // iOS shape keeps data apart under custom, where nothing clashes.
    payload["title"] = title;
    payload["body"] = body;
    return finish({{"type", "remote"}, {"data", payload}});
}

Event localEvent(const std::string& title, const std::string& body) {
    return finish({{"type", "local"}, {"alert", {{"title", title}, {"body", body}}}});
}

Event registrationEvent(const std::string& token) {
    return finish({{"type", "remoteRegistration"}, {"token", token}});
}

std::optional<Event> eventFromMessage(const json& message, std::string* why) {
    auto refuse = [why](const char* reason) -> std::optional<Event> {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (!message.is_object()) return refuse("the message is not a JSON object");
    json data = json::object();
    // A missing or null data counts as an empty object; only another non-object value is refused.
    if (auto it = message.find("data"); it != message.end() && !it->is_null()) {
        if (!it->is_object()) return refuse("\"data\" is not an object");
        data = *it;
    }
    return remoteEvent(field(message, "title"), field(message, "body"), data);
}

void readTitleAndBody(const json& raw, std::string& title, std::string& body) {
    title.clear();
    body.clear();
    if (!raw.is_object()) return;
    // alert wins whenever it is present: data is not consulted, even for a title that alert lacks.
    if (auto alert = raw.find("alert"); alert != raw.end()) {
        if (alert->is_object()) {
            title = field(*alert, "title");
            body = field(*alert, "body");
        } else {
            body = textOf(*alert);  // an alert given as one text is its body
        }
        return;
    }
    if (auto data = raw.find("data"); data != raw.end()) {
        title = field(*data, "title");
        body = field(*data, "body");
    }
}

void injectRemote(const std::string& title, const std::string& body, const json& data) {
    deliver(remoteEvent(title, body, data));
}

void reset() {
    stopLocal();
    State& s = state();
    s.listeners.clear();
    s.token.reset();
    s.launchTaken = false;
    ++s.generation;
}

}  // namespace motor::push
