#pragma once
// The build's settings: one table of named values with defaults. At start the environment
// (OBRIX_<NAME>, the name upper-cased with dots as underscores: server.base -> OBRIX_SERVER_BASE)
// and then the command line (--set name=value) may replace any default. Values are texts; a
// name that is not in the table is a programming error and throws std::invalid_argument.
// Secret values (the map key) are never written to the log: describe() masks them.
#include <string>
#include <vector>

namespace motor::settings {

struct Entry {
    std::string name;
    std::string defaultValue;
    std::string meaning;
    bool secret = false;
};

// Current value of a setting (environment and command line applied on first use).
std::string get(const std::string& name);
// The value as a whole number; fallback when it is not one.
int getInt(const std::string& name, int fallback = 0);
// Replaces a value for the rest of the run (tests, automation).
void set(const std::string& name, const std::string& value);
// Every setting back to its default, then the environment applied again (tests).
void reset();

// The whole table with defaults, in a fixed order (the README lists it).
const std::vector<Entry>& listAll();
bool isKnown(const std::string& name);
std::string environmentName(const std::string& name);

// Takes every "--set name=value" (or "--set=name=value") out of argv, applies them in order and
// leaves the other arguments for the application. Returns one message per option it refused
// (unknown name, missing "=" or value); refused options are removed too.
std::vector<std::string> applyCommandLine(int& argc, char** argv);

// "name = value" lines of the current values, secrets masked: safe to print.
std::string describe();

}  // namespace motor::settings
