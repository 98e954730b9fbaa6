#pragma once
// Numbers as the server and the request values write them.
#include <optional>
#include <string>
#include <string_view>

#include "motor/codec/json.h"

namespace motor::codec {

// A reply's number, which may arrive as a number or as a numeric text. A numeric text is an
// optional sign, one or more ASCII digits and an optional fraction of one or more digits:
// "12", "-3", "+4.50". Spaces, exponents, ".5", "5.", "0x10" and empty texts are not numbers.
// Absent (null), booleans, other texts, arrays and objects give nullopt.
std::optional<double> numberFrom(const Json& value);
std::optional<double> numberFromText(std::string_view text);

// The shortest decimal text of a number rounded to 14 significant digits: 1500 as "1500",
// 0.1 as "0.1", 0.1 + 0.2 as "0.3", -2.5 as "-2.5". Written without an exponent from 1e-6 up to
// below 1e16 (so 1e15 is "1000000000000000"); outside that range with one ("1e+16", "1e-07").
// Never "-0"; "nan", "inf" and "-inf" for the values that are not finite.
std::string numberText(double value);

}  // namespace motor::codec
