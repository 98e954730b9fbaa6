/*
 * Keeps a table of known settings apart from their current values, which are filled in on first
 * use. ready() gives each entry its environment value or else its default, and later writes from
 * set() or the command line replace those. Reads and writes by name check the table first, so the
 * value map holds only known names. The table and the values are process-wide and have no lock.
 */
#include "motor/settings/settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>

namespace motor::settings {
namespace {

// The engine's own settings: its services' addresses and the device it stands for.
std::vector<Entry>& table() {
    // Built at the first call, so add() can extend the table however early it runs.
    static std::vector<Entry> entries = {
        {"map.key", "", "API key the map views send to the map service", true},
        {"map.tiles", "https://tile.openstreetmap.org/{z}/{x}/{y}.png", "map tile server address template"},
        {"map.geocoder", "https://nominatim.openstreetmap.org/reverse", "reverse geocoding service address"},
        {"probe.host", "example.com", "host of the reachability probe"},
        {"probe.port", "80", "port of the reachability probe"},
        {"net.timeout", "30000", "inactivity time-out of requests and downloads, in ms (the platform's default)"},
        {"push.socket", "", "local socket that receives desktop notifications; empty: <data folder>/push.sock"},
        {"push.launch", "", "the notification the app was launched with, one JSON line; empty: none"},
        {"location.source", "none",
         "position source: none, fixed:LAT,LON, nmea:FILE (replayed) or socket://HOST:PORT (NMEA)"},
        {"media.library", "", "folder standing for the photo library; empty: saving there is off"},
        {"device.profile", "phone", "device profile of the stage (phone, phone-ios, tablet, wide)"},
        {"device.platform", "", "platform name the app sees (Android or iOS); empty: the device profile's"},
    };
    return entries;
}

struct State {
    std::map<std::string, std::string> values;
    bool ready = false;
};

State& state() {
    static State s;
    return s;
}

const Entry* find(const std::string& name) {
    for (const auto& e : table())
        if (e.name == name) return &e;
    return nullptr;
}

const Entry& require(const std::string& name) {
    const Entry* e = find(name);
    if (!e) throw std::invalid_argument("unknown setting: " + name);
    return *e;
}

void applyDefault(State& s, const Entry& e) {
    // A variable that is set but empty still counts: it replaces the default with an empty text.
    const char* v = std::getenv(environmentName(e.name).c_str());
    s.values[e.name] = v ? v : e.defaultValue;
}

State& ready() {
    State& s = state();
    if (!s.ready) {
        // After reset() the map still holds the old values; clearing it drops whatever set() or
        // the command line had put there.
        s.values.clear();
        for (const auto& e : table()) applyDefault(s, e);
        s.ready = true;
    }
    return s;
}

// "name=value": the text after the first "=" is the value, which may itself hold "=".
std::string applyAssignment(const std::string& text) {
    const auto eq = text.find('=');
    // An "=" in first place means an empty name and is refused, while "name=" is accepted and sets
    // an empty value.
    if (eq == std::string::npos || eq == 0) return "--set needs name=value, got \"" + text + "\"";
    const std::string name = text.substr(0, eq);
    if (!find(name)) return "unknown setting \"" + name + "\"";
    // ready() must fill the values before this one is stored; a first fill coming later would
    // clear it. With "a.b=x=y" the name is "a.b" and the value "x=y".
    ready().values[name] = text.substr(eq + 1);
    return {};
}

}  // namespace

void add(const std::vector<Entry>& entries) {
    for (const auto& e : entries) {
        auto it = std::find_if(table().begin(), table().end(), [&](const Entry& t) { return t.name == e.name; });
        // Replaced in place, so the entry keeps its position in listAll() and describe().
        if (it != table().end()) *it = e;
        else table().push_back(e);
        // Before the first use nothing is stored here, as ready() will go through the whole table.
        // Afterwards the new entry needs its value at once, and a value set earlier under the same
        // name is overwritten.
        if (state().ready) applyDefault(state(), e);
    }
}

std::string environmentName(const std::string& name) {
    std::string out = "OBRIX_";
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, which a plain char can hold.
    for (char c : name) out += c == '.' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string get(const std::string& name) {
    // Throws for an unknown name before the map's [] could quietly insert an empty value for it.
    require(name);
    return ready().values[name];
}

int getInt(const std::string& name, int fallback) {
    const std::string text = get(name);
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "30000" gives 30000, but "30000ms" stops early at "m" and
    // gives the fallback, as does a value too large for int.
    if (ec != std::errc() || ptr != end || text.empty()) return fallback;
    return value;
}

void set(const std::string& name, const std::string& value) {
    require(name);
    ready().values[name] = value;
}

void reset() {
    state().ready = false;
    ready();
}

const std::vector<Entry>& listAll() { return table(); }

bool isKnown(const std::string& name) { return find(name) != nullptr; }

std::vector<std::string> applyCommandLine(int& argc, char** argv) {
    std::vector<std::string> problems;
    if (argc < 1) return problems;
    // Arguments that stay are moved down to index out, which never passes i. For {app, --set,
    // a.b=1, -v} the result is {app, -v} with argc 2; argv[0] is left alone.
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        std::string assignment;
        if (std::strcmp(arg, "--set") == 0) {
            if (i + 1 >= argc) {
                problems.push_back("--set needs name=value");
                continue;
            }
            // Takes the next argument whatever it looks like, and steps over it so that it is not
            // examined as an option itself.
            assignment = argv[++i];
        } else if (std::strncmp(arg, "--set=", 6) == 0) {
            assignment = arg + 6;
        } else {
            argv[out++] = argv[i];
            continue;
        }
        if (std::string problem = applyAssignment(assignment); !problem.empty()) problems.push_back(problem);
    }
    // Keeps argv ending in a null pointer after it has shrunk; if nothing was removed, the
    // original end still stands.
    if (out < argc) argv[out] = nullptr;
    argc = out;
    return problems;
}

std::string describe() {
    std::string text;
    for (const auto& e : table()) {
        const std::string value = get(e.name);
        // An empty secret is shown as empty, so the output still tells whether one is set.
        text += e.name + " = " + (e.secret && !value.empty() ? std::string("(set, hidden)") : value) + "\n";
    }
    return text;
}

}  // namespace motor::settings
