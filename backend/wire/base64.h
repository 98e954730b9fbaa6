#pragma once
// Standard Base64 (alphabet with "+" and "/", padded with "="), as the app sends its values.
#include <optional>
#include <string>
#include <string_view>

namespace obrix::backend::wire {

std::string encodeBase64(std::string_view bytes);

// Strict: the length must be a multiple of four, padding only at the end, no other characters.
// Returns nothing for text that is not Base64, so a route can tell "absent" from "garbled".
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace obrix::backend::wire
