/*
 * Keeps one optional answer that, while set, finishes probes through a deferred call instead of a
 * connection.
 */
#include "motor/net/probe_override.h"

#include "motor/net/transport.h"

namespace motor::net {
namespace {
std::optional<bool>& fixedAnswer() {
    static std::optional<bool> answer;
    return answer;
}
}  // namespace

void setProbeAnswer(std::optional<bool> reachable) { fixedAnswer() = reachable; }
std::optional<bool> probeAnswer() { return fixedAnswer(); }

bool answerFromOverride(Transport& transport, const std::function<void(bool)>& finish) {
    const auto answer = fixedAnswer();
    if (!answer) return false;
    // The answer is copied here, so changing it before the deferred call runs leaves this probe's
    // result alone.
    transport.defer([finish, reachable = *answer] { finish(reachable); });
    return true;
}

}  // namespace motor::net
