#pragma once
// Tests for names and codes that come from outside (the server, the store, the worker) before
// they become part of a file path or a request.
#include <optional>
#include <string>

#include "motor/codec/json.h"

namespace motor::files {

// 1 to 18 ASCII digits and nothing else (no sign, no spaces): a code that fits in 64 bits.
bool isPlainDigits(const std::string& text);

// The digit text of a code: a JSON integer from 0 to 999999999999999999, or a text that
// isPlainDigits accepts (given back as it is, leading zeros kept). Anything else (negative,
// fractional or larger numbers, other texts, null, booleans) gives nullopt.
std::optional<std::string> codeText(const Json& value);

// An album photo's file name: letters, digits, "_" and "-", then ".jpg", ".jpeg" or ".png" in
// any case. Nothing that could leave the folder or hide another extension.
bool isSafeAlbumName(const std::string& name);

// One path component: not "", "." or "..", and no "/", "\" or control characters.
bool isSafeComponent(const std::string& name);

// What follows the last "/" or "\" of a path ("a/b/c.jpg" -> "c.jpg"); the whole text without
// one; "" when the path ends with a separator.
std::string lastComponent(const std::string& path);

}  // namespace motor::files
