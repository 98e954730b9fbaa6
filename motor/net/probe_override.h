#pragma once
// A fixed answer for the reachability probe, for automation runs that need the app offline (or
// online while the probe host cannot be reached). While set, probe() answers it, on a later turn
// as always, without connecting; nullopt goes back to the real probe.
#include <functional>
#include <optional>

namespace motor::net {

class Transport;

void setProbeAnswer(std::optional<bool> reachable);
std::optional<bool> probeAnswer();

// probe()'s side: when an answer is set, defers finish(answer) on the transport and returns true.
bool answerFromOverride(Transport& transport, const std::function<void(bool)>& finish);

}  // namespace motor::net
