#pragma once
// Engine modules: the parts of the engine whose libraries cost start-up time (the browser, the
// microphone, positioning, the keychain) are built apart as libmotor_<name>.so and loaded the
// first time they are wanted, so a start that needs none of them maps none of their libraries.
// Each module exports one entry point with C linkage. Engine-internal.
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

}  // namespace motor::modules
