#pragma once
// What a native input accepts as typed, by its input type, the way a phone's keyboard for that type
// limits it: "number" takes digits only, "decimal" digits and one separator ("." or ","), "phone"
// digits and the dialling signs; "default", "email", "url" and any other type take everything.
// Only what is being typed is judged: text set in code is never filtered, so a "number" field may
// show "$45000" and still take more digits.
#include <string>

namespace motor::native {

// True when `inserted` may go into an input of `inputType` whose text, once the insertion has
// replaced the selection, would be `before` + `inserted` + `after` (texts in UTF-8).
bool acceptsTyping(const std::string& inputType, const std::string& before, const std::string& inserted,
                   const std::string& after);

}  // namespace motor::native
