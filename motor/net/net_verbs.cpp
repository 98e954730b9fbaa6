// The automation verbs of the network: a fixed answer for the reachability probe, the log of
// what the app sent, and the manual clock let run until something shows, the network's replies
// waited for on the way.
#include <QEventLoop>
#include <QTimer>
#include <chrono>

#include "motor/automation/command_fields.h"
#include "motor/automation/driver.h"
#include "motor/net/http.h"
#include "motor/net/probe.h"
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

// Runs the event loop until events arrive, at most capMs of real time.
void waitForEvents(int capMs) {
    QEventLoop loop;
    QTimer::singleShot(capMs, &loop, &QEventLoop::quit);
    loop.processEvents(QEventLoop::WaitForMoreEvents);
}

// What a driver does in a loop of find, advance and wait, inside the app: no round trip per step,
// and a reply handled as soon as it arrives. The clock stands still while a post or a probe is on
// the network (a phone's clock would move a few milliseconds, the app's own delays are seconds); between
// steps the loop lets the threads that answer on the event loop (the keyring, the decoders, the
// modules) have up to a millisecond, as a driver's wait of one would.
Json advanceUntilVerb(const Json& c) {
    const automation::Query query = fields::query(c);
    const double step = fields::requiredNumber(c, "stepMs");
    const double limit = c.contains("limitMs") ? fields::requiredNumber(c, "limitMs") : 600000;
    if (step <= 0 || step > 60000) throw Failure("\"stepMs\" is more than 0 and at most 60000");
    if (limit < 0) throw Failure("\"limitMs\" cannot be negative");
    double advanced = 0;
    // A transfer ended without its answer (the network stopped) must not hold the session.
    const auto givesUpAt = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (;;) {
        if (automation::find(query)) return Json{{"found", true}, {"advancedMs", advanced}};
        if (postsInFlight() > 0 || probesInFlight() > 0) {
            if (std::chrono::steady_clock::now() > givesUpAt) throw Failure("the network has not answered for a minute");
            waitForEvents(5);
            continue;
        }
        if (advanced >= limit) return Json{{"found", false}, {"advancedMs", advanced}};
        automation::advance(step);
        advanced += step;
        waitForEvents(1);
    }
}

}  // namespace

void registerNetVerbs() {
    automation::registerVerb("advanceUntil", advanceUntilVerb);
    automation::registerVerb("probe", probeVerb);
    automation::registerVerb("requests", requestsVerb);
}

}  // namespace motor::net
