#pragma once
// The reachability probe: a TCP connection to host:port, closed at once and carrying nothing.
// Reachable when the connection is established; refused, unresolvable or not established within
// the time-out means unreachable. The answer always comes on a later turn. While the probe is
// pending, touch input is held (motor::input::hold) and released after onResult has run, so a
// tap made meanwhile meets whatever the continuation drew. onResult runs through
// protectedCall("probe").
#include <functional>
#include <string>

namespace motor::net {

inline constexpr int kDefaultProbeTimeoutMs = 2000;

void probe(const std::string& host, int port, std::function<void(bool reachable)> onResult);

// Probes asked for whose answer has not been handed over yet.
int probesInFlight();

// Tests shorten it; 0 or less restores the default.
void setProbeTimeoutMs(int ms);
int probeTimeoutMs();

}  // namespace motor::net
