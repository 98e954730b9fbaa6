#pragma once
// The engine's calls as the keychain module's own code reaches them (set by the entry point).
#include "motor/secure/keychain/keychain_jobs.h"

namespace motor::secure::keychain {

const EngineCalls& engine();

}  // namespace motor::secure::keychain
