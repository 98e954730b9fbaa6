/*
 * Judges outside names and codes by fixed ASCII ranges, independent of the locale. Bad input is
 * reported, not repaired, so the caller has to reject it.
 */
#include "motor/files/safe_names.h"

namespace motor::files {
namespace {
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool isNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || isAsciiDigit(c) || c == '_' || c == '-';
}

std::string lower(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Keeps numbers to the same 18-digit limit as texts, well inside a signed 64-bit integer.
constexpr unsigned long long kLargestCode = 999999999999999999ULL;  // 18 digits
}  // namespace

bool isPlainDigits(const std::string& text) {
    if (text.empty() || text.size() > 18) return false;
    for (const char c : text)
        if (!isAsciiDigit(c)) return false;
    return true;
}

std::optional<std::string> codeText(const Json& value) {
    // Unsigned values also count as integers, so they are tested first; one above the signed range
    // would not survive being read as long long.
    if (value.is_number_unsigned()) {
        const auto n = value.get<unsigned long long>();
        if (n <= kLargestCode) return std::to_string(n);
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto n = value.get<long long>();
        if (n >= 0 && static_cast<unsigned long long>(n) <= kLargestCode) return std::to_string(n);
        return std::nullopt;
    }
    if (value.is_string()) {
        const auto& s = value.get_ref<const std::string&>();
        if (isPlainDigits(s)) return s;
    }
    return std::nullopt;
}

bool isSafeAlbumName(const std::string& name) {
    const auto dot = name.rfind('.');
    // Refuses a name without a dot and one like ".jpg" with nothing before it. In "a.php.jpg" the
    // last dot is the split, and the earlier one then fails the character check.
    if (dot == std::string::npos || dot == 0) return false;
    for (std::size_t i = 0; i < dot; ++i)
        if (!isNameChar(name[i])) return false;
    const std::string ext = lower(name.substr(dot + 1));
    return ext == "jpg" || ext == "jpeg" || ext == "png";
}

bool isSafeComponent(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would be taken for
        // control characters.
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

std::string lastComponent(const std::string& path) {
    const auto cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace motor::files
