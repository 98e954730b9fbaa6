// The automation verbs of the network: a fixed answer for the reachability probe, and the log of
// what the app sent.
#include "motor/automation/command_fields.h"
#include "motor/automation/driver.h"
#include "motor/net/http.h"
#include "motor/net/probe_override.h"
#include "motor/net/request_log.h"

namespace motor::net {
namespace {

using automation::Failure;
using automation::Json;
namespace fields = automation::fields;

Json answerJson(const std::optional<bool>& answer) { return answer ? Json(*answer) : Json(nullptr); }

Json probeVerb(const Json& c) {
    const auto it = c.find("reachable");
    if (it == c.end() || !(it->is_boolean() || it->is_null()))
        throw Failure("\"reachable\" must be true, false or null (the real probe)");
    setProbeAnswer(it->is_null() ? std::nullopt : std::optional<bool>(it->get<bool>()));
    return Json{{"reachable", answerJson(probeAnswer())}};
}

Json requestsVerb(const Json& c) {
    const bool clear = fields::flag(c, "clear", false);
    Json list = Json::array();
    for (const auto& r : recordedRequests()) list.push_back({{"method", r.method}, {"path", r.path}, {"route", r.route}});
    if (clear) clearRecordedRequests();
    return Json{{"requests", list}, {"inFlight", postsInFlight()}};
}

}  // namespace

void registerNetVerbs() {
    automation::registerVerb("probe", probeVerb);
    automation::registerVerb("requests", requestsVerb);
}

}  // namespace motor::net
