#pragma once
// The driver's own verbs, installed into the registry on its first use. Internal.
#include <functional>
#include <string>

#include "motor/automation/driver.h"

namespace motor::automation::builtin {

using AddVerb = std::function<void(const std::string& name, Verb verb)>;
void installBuiltInVerbs(const AddVerb& add);

}  // namespace motor::automation::builtin
