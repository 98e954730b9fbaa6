#pragma once
// Standard Base64: the alphabet with "+" and "/", padded with "=" to a multiple of four.
#include <optional>
#include <string>
#include <string_view>

namespace motor::codec {

std::string base64Encode(std::string_view bytes);

// Strict: only the standard alphabet, a length that is a multiple of four and correct padding
// (no whitespace, no URL-safe letters, no missing "="). Anything else gives nullopt.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace motor::codec
