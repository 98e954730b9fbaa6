#pragma once
// The build's settings: one table of named values with defaults. The engine's own settings are
// there from the start; the app adds its own (server, store, links) with add() before it reads
// the command line. At start the environment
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

// Adds settings to the table (a name already there takes the new entry). Their values are their
// defaults with the environment applied.
void add(const std::vector<Entry>& entries);

// Current value of a setting (environment and command line applied on first use).
std::string get(const std::string& name);
// The value as a whole number; fallback when it is not one.
int getInt(const std::string& name, int fallback = 0);
// Replaces a value for the rest of the run (tests, automation).
void set(const std::string& name, const std::string& value);
// Every setting back to its default, then the environment applied again (tests). Added settings
// stay in the table.
void reset();

// The whole table with defaults: the engine's, then the added ones in the order added.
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
