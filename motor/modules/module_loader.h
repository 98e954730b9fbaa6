#pragma once
// Engine modules: the parts of the engine whose libraries cost start-up time (the browser, the
// microphone, positioning, the keychain, the network transport) are built apart as
// libmotor_<name>.so and loaded the first time they are wanted, so a start that needs none of
// them maps none of their libraries.
// Each module exports one entry point with C linkage. Engine-internal.
#include <string>

namespace motor::modules {

using EntryPoint = void (*)();

// The entry point `symbol` of module `name`, from the build's module folder or else from the app
// binary's folder. The module is loaded once and never unloaded; null when it is missing, does
// not load, or lacks the entry point (the caller says what it does instead). Safe from any thread.
EntryPoint entryPoint(const char* name, const char* symbol);

// The entry point as its own type: `modules::entry<MakeThing>("thing", "motor_make_thing")`.
template <typename Function>
Function entry(const char* name, const char* symbol) {
    return reinterpret_cast<Function>(entryPoint(name, symbol));
}

// Whether module `name` has been loaded into this process.
bool isLoaded(const char* name);

// Tests: modules not loaded yet are looked for in `folder` alone (a folder without them, or with
// a damaged one, shows what their callers do when a module does not load).
void lookIn(const std::string& folder);

}  // namespace motor::modules
