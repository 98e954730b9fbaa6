#include "motor/net/request_log.h"

#include <QString>
#include <QUrl>
#include <deque>

namespace motor::net {

void registerNetVerbs();

namespace {

// The automation verbs of the network come with the log they read.
const bool verbsRegistered = (registerNetVerbs(), true);

std::deque<RecordedRequest>& entryList() {
    static std::deque<RecordedRequest> entries;
    return entries;
}

std::string pathOf(const std::string& url) {
    const QUrl parsed(QString::fromStdString(url));
    return parsed.isValid() ? parsed.path(QUrl::FullyEncoded).toStdString() : std::string();
}

// A route is a name such as "Persona/ConsultarDatosPersona"; anything else in that place is
// not the app's own route and is left out rather than risk copying a value.
bool looksLikeRoute(std::string_view route) {
    if (route.empty() || route.size() > 128) return false;
    for (const char c : route) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '_' || c == '-' || c == '.';
        if (!plain) return false;
    }
    return true;
}

std::string routeOf(std::string_view body) {
    constexpr std::string_view prefix = "QUERY=";
    if (!body.starts_with(prefix)) return {};
    std::string_view route = body.substr(prefix.size());
    route = route.substr(0, route.find('&'));
    return looksLikeRoute(route) ? std::string(route) : std::string();
}

}  // namespace

void recordRequest(std::string_view method, const std::string& url, std::string_view body) {
    auto& entries = entryList();
    if (entries.size() >= kRequestLogCapacity) entries.pop_front();
    entries.push_back({std::string(method), pathOf(url), method == "POST" ? routeOf(body) : std::string()});
}

std::vector<RecordedRequest> recordedRequests() { return {entryList().begin(), entryList().end()}; }

void clearRecordedRequests() { entryList().clear(); }

}  // namespace motor::net
