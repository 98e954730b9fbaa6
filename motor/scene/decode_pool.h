#pragma once
// A few helper threads that decode pictures ahead, fed from one queue: asking for a screen's
// twenty pictures costs the event thread a queue push each, not a thread each. Engine-internal.
#include <functional>

namespace motor::detail {

// Runs job on one of the pool's threads (started at the first call), in the order queued. The
// threads never outlive the process's static objects: the pool ends them at exit, after the jobs
// already queued. A job must not throw.
void runOnDecodePool(std::function<void()> job);

}  // namespace motor::detail
