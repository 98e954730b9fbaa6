#pragma once
// Cuts of UTF-8 texts limited in bytes: the limit stays in bytes, and the cut moves back to the
// last character boundary at or before it, so a cut never splits a character.
#include <cstddef>
#include <string>

namespace texto_utf8 {

// The longest prefix of `texto` of at most `limite` bytes that ends on a character boundary.
std::string cortarEnBytes(const std::string& texto, std::size_t limite);

// `texto` whole when it has at most `limite` bytes, else its cut followed by "...".
std::string resumir(const std::string& texto, std::size_t limite);

}  // namespace texto_utf8
