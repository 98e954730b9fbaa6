#pragma once
// Percent-encoding of plain values in a form body (the older routes and the controller-less one):
// A-Z a-z 0-9 and "-", ".", "_", "~", ":" stay as they are, a space becomes "+", and every other
// byte becomes "%XX" with upper-case hex digits. So "9:5:3" goes out as written.
#include <optional>
#include <string>
#include <string_view>

namespace motor::codec {

std::string formEncode(std::string_view text);

// The reverse: "+" is a space, "%XX" (either case) its byte. A "%" without two hex digits gives
// nullopt.
std::optional<std::string> formDecode(std::string_view text);

}  // namespace motor::codec
