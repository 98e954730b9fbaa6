#pragma once
// The system keychain's jobs (the Secret Service over D-Bus), built into the keychain module and
// loaded at the first secret read or written. Header-only: the engine and the module share it.
// Internal.
#include <functional>
#include <optional>
#include <string>

#include "motor/log/log.h"
#include "motor/secure/keychain_backend.h"

namespace motor::secure::keychain {

// Runs on the thread that started the job, from its event loop, once.
using JobDone = std::function<void(Outcome outcome, std::optional<std::string> secret)>;

// Each starts one job on the calling thread, which must run an event loop.
struct Jobs {
    void (*read)(const std::string& key, JobDone done);
    void (*write)(const std::string& key, const std::string& secret, JobDone done);
    void (*erase)(const std::string& key, JobDone done);
};

// What the module calls in the engine (from the jobs' thread).
struct EngineCalls {
    void (*note)(log::Literal text);
};

// The module's one entry point.
using KeychainJobs = const Jobs* (*)(const EngineCalls* engine);
inline constexpr const char* kKeychainJobsSymbol = "motor_keychain_jobs";

}  // namespace motor::secure::keychain
