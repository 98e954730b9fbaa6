/*
 * Answers whether a host and port can be reached, from the fixed answer if one is set, else
 * through the transport. Each path ends in finish, which undoes the hold and the count taken at
 * the start, so it must run exactly once per probe.
 */
#include "motor/net/probe.h"

#include "motor/core/containment.h"
#include "motor/net/probe_override.h"
#include "motor/net/transport.h"
#include "motor/touch/input_hold.h"

namespace motor::net {
namespace {
int& timeoutSetting() {
    static int ms = kDefaultProbeTimeoutMs;
    return ms;
}
}  // namespace

void setProbeTimeoutMs(int ms) { timeoutSetting() = ms > 0 ? ms : kDefaultProbeTimeoutMs; }
int probeTimeoutMs() { return timeoutSetting(); }

namespace {
int& pending() {
    static int count = 0;
    return count;
}
}  // namespace

int probesInFlight() { return pending(); }

void probe(const std::string& host, int port, std::function<void(bool reachable)> onResult) {
    input::hold();
    ++pending();
    auto finish = [onResult = std::move(onResult)](bool reachable) {
        --pending();
        protectedCall("probe", [&] {
            if (onResult) onResult(reachable);
        });
        // Released after the handler: a probe started in onResult takes its own hold before this
        // one goes.
        input::release();
    };
    Transport& transport = currentTransport();
    if (host.empty() || port < 1 || port > 65535) {
        transport.defer([finish] { finish(false); });
        return;
    }
    if (answerFromOverride(transport, finish)) return;
    transport.probe(host, port, probeTimeoutMs(), std::move(finish));
}

}  // namespace motor::net
