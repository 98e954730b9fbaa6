#pragma once
// The engine's calls as the module's own code reaches them (set once by the entry point).
#include "motor/net/transport/transport_module.h"

namespace motor::net::module {

const EngineCalls& engine();

}  // namespace motor::net::module
