#pragma once
// Reading a command's fields with a clear error for a missing or mistyped one. Internal to the
// driver and to the verbs of other engine areas.
#include <string>

#include "motor/automation/driver.h"

namespace motor::automation::fields {

// A number field; fallback when absent; Failure when present and not a finite number.
double number(const Json& command, const char* key, double fallback);
double requiredNumber(const Json& command, const char* key);
int integer(const Json& command, const char* key, int fallback);
std::string text(const Json& command, const char* key, const std::string& fallback);
std::string requiredText(const Json& command, const char* key);
bool flag(const Json& command, const char* key, bool fallback);
// The object a command names: its "target" object, or its own "id", "text" or "contains" (with
// "exact" and "anywhere"). Failure when it names none.
Query query(const Json& command);

}  // namespace motor::automation::fields
