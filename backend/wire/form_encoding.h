#pragma once
// Percent-encoding as in an ordinary form body ("application/x-www-form-urlencoded").
#include <string>
#include <string_view>

namespace obrix::backend::wire {

// "+" becomes a blank and "%XX" its byte; a "%" not followed by two hex digits stays as it is.
std::string formDecode(std::string_view text);

// Letters, digits and "-._~" stay; a blank becomes "+"; every other byte becomes "%XX".
std::string formEncode(std::string_view text);

}  // namespace obrix::backend::wire
