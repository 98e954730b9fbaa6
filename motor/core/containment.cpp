/*
 * Runs a callback, catches what it throws and appends that with its origin to one process-wide
 * list, which grows until clearContainedErrors empties it.
 */
#include "motor/core/containment.h"

#include <exception>

namespace motor {
namespace {
std::vector<ContainedError>& errors() {
    static std::vector<ContainedError> list;
    return list;
}
}  // namespace

bool protectedCall(const char* origin, const std::function<void()>& fn) {
    // An empty function counts as success; calling it would throw std::bad_function_call.
    if (!fn) return true;
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        errors().push_back({origin, e.what()});
    } catch (...) {
        errors().push_back({origin, "unknown"});
    }
    return false;
}

const std::vector<ContainedError>& containedErrors() { return errors(); }
void clearContainedErrors() { errors().clear(); }

}  // namespace motor
