#pragma once
// Every dispatch into app code (touch, tap, key, timer, transition end, reply, transfer event,
// probe, alert answer, input event, location, push, picker, map, geocoding, recorder) goes through
// protectedCall: an exception ends only that handler and the app keeps running. Contained errors
// are silent in release builds; they are recorded with their origin so tests can fail on one.
#include <functional>
#include <string>
#include <vector>

namespace motor {

struct ContainedError {
    std::string origin;   // which dispatch, e.g. "timer", "touch", "reply"
    std::string message;  // what() of the exception, or "unknown"
};

// Runs fn; returns false when it threw (the error is recorded, never rethrown).
bool protectedCall(const char* origin, const std::function<void()>& fn);

const std::vector<ContainedError>& containedErrors();
void clearContainedErrors();

}  // namespace motor
