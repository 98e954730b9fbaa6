/*
 * Reads typed fields out of a JSON command and turns a missing or mistyped one into a Failure
 * whose message names the key. The readers share one lookup that treats an absent field and an
 * explicit null alike, so the optional readers return their fallback and the required ones throw
 * in both cases. A required reader checks presence first, then hands over to the optional reader
 * for the type check.
 */
#include "motor/automation/command_fields.h"

#include <cmath>

namespace motor::automation::fields {
namespace {
const Json* field(const Json& command, const char* key) {
    if (!command.is_object()) return nullptr;
    auto it = command.find(key);
    if (it == command.end() || it->is_null()) return nullptr;
    return &*it;
}
}  // namespace

double number(const Json& command, const char* key, double fallback) {
    const Json* f = field(command, key);
    if (!f) return fallback;
    if (!f->is_number()) throw Failure(std::string("\"") + key + "\" must be a number");
    const double v = f->get<double>();
    if (!std::isfinite(v)) throw Failure(std::string("\"") + key + "\" must be a finite number");
    return v;
}

double requiredNumber(const Json& command, const char* key) {
    if (!field(command, key)) throw Failure(std::string("missing \"") + key + "\"");
    return number(command, key, 0);
}

int integer(const Json& command, const char* key, int fallback) {
    const double v = number(command, key, fallback);
    // Fractions and magnitudes above 1e9 are refused before the cast, which keeps the value within
    // a 32-bit int: 3.0 gives 3, while 3.5 and 2e9 throw.
    if (v != std::floor(v) || std::fabs(v) > 1e9) throw Failure(std::string("\"") + key + "\" must be a whole number");
    return static_cast<int>(v);
}

std::string text(const Json& command, const char* key, const std::string& fallback) {
    const Json* f = field(command, key);
    if (!f) return fallback;
    if (!f->is_string()) throw Failure(std::string("\"") + key + "\" must be a text");
    return f->get<std::string>();
}

std::string requiredText(const Json& command, const char* key) {
    if (!field(command, key)) throw Failure(std::string("missing \"") + key + "\"");
    return text(command, key, "");
}

bool flag(const Json& command, const char* key, bool fallback) {
    const Json* f = field(command, key);
    if (!f) return fallback;
    if (!f->is_boolean()) throw Failure(std::string("\"") + key + "\" must be true or false");
    return f->get<bool>();
}

}  // namespace motor::automation::fields
