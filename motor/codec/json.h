#pragma once
// JSON for request values and server replies.
//
// Json keeps the insertion order of object members, so a record turned into text comes out the
// same way every time and request bodies are byte-stable.
//
// Reading a decoded reply: use nlohmann's own accessors. value.at("key") throws on a missing key,
// value.at(i) on an index out of range, value.get<T>() on a value of another kind; value.contains,
// is_object, is_array, is_string and is_number test first. Numbers and numeric texts stay apart:
// 12 is a number and "12" a string; numberFrom (numbers.h) reads either as a number.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace motor {
using Json = nlohmann::ordered_json;
}

namespace motor::codec {
using motor::Json;

// A reply "decodes" only when it is a JSON object or array. An empty text, "null", a bare number
// or string, an HTML error page or truncated JSON give nullopt. Never throws.
std::optional<Json> decodeJson(std::string_view text);

// Compact JSON text. Text that is not valid UTF-8 is written with U+FFFD in place of the bad
// bytes instead of throwing, so a record read from the store can always be sent.
std::string encodeJson(const Json& value);

}  // namespace motor::codec
