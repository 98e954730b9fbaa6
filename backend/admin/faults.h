#pragma once
// Faults injected per route through the admin interface, so the app's failure paths can be
// driven for real: a reply that is not JSON, an HTTP 500, a reply held back past the client's
// time-out, or a connection dropped without any reply.
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace obrix::backend::admin {

enum class FaultKind { NotJson, Http500, Delay, Drop, Reply, ShortBody };

std::optional<FaultKind> parseFaultKind(std::string_view name);
std::string faultKindName(FaultKind kind);

struct Fault {
    FaultKind kind = FaultKind::NotJson;
    int delayMs = 0;     // for Delay: how long the reply is held back
    // For Reply: any reply at all (a status, a body of any bytes, a header such as a redirect's
    // Location); the body is `body` repeated `repeat` times between `prefix` and `suffix`, so a
    // huge or deeply nested reply costs the admin call nothing. ShortBody announces the body's
    // length and then sends only its first half.
    int status = 200;
    std::string contentType = "application/json";
    std::string prefix = {};
    std::string body = {};
    std::string suffix = {};
    int repeat = 1;
    std::map<std::string, std::string> headers = {};
    int remaining = -1;  // how many requests it still answers; -1 until cleared
};

// The route "*" stands for every route that has no fault of its own.
class FaultTable {
public:
    void set(const std::string& route, Fault fault);
    void clear(const std::string& route);
    void clearAll();
    // The fault for this request, counting one use of it.
    std::optional<Fault> take(const std::string& route);
    nlohmann::json toJson() const;

    // Holds a delayed reply back; returns early once shutdown() was called.
    void wait(int milliseconds);
    void shutdown();

private:
    mutable std::mutex mutex_;
    std::map<std::string, Fault> faults_;
    std::condition_variable wake_;
    bool shuttingDown_ = false;
};

}  // namespace obrix::backend::admin
