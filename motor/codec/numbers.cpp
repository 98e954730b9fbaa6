/*
 * Reads numbers from JSON values or texts and writes doubles as short decimal text. Reading checks
 * the grammar by hand first and leaves only the conversion to from_chars. Writing lets to_chars do
 * the rounding in scientific form, then takes the digits and the exponent apart and places the
 * decimal point itself.
 */
#include "motor/codec/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace motor::codec {
namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isNumericText(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t intStart = i;
    while (i < t.size() && isDigit(t[i])) ++i;
    if (i == intStart) return false;
    if (i == t.size()) return true;
    if (t[i] != '.') return false;
    // Steps past the point, so "5." leaves no digits after fracStart and fails.
    const std::size_t fracStart = ++i;
    while (i < t.size() && isDigit(t[i])) ++i;
    return i > fracStart && i == t.size();
}
}  // namespace

std::optional<double> numberFromText(std::string_view text) {
    // A text that passes is not empty, so front() is valid below. The check also keeps out "inf",
    // "nan" and exponents, which from_chars would accept.
    if (!isNumericText(text)) return std::nullopt;
    // from_chars ignores the locale (Qt sets the system one, where the decimal mark may be ",").
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A well-formed text can still be out of a double's range, such as a 1 followed by 400 zeros.
    if (err != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> numberFrom(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return numberFromText(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::string numberText(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // True for -0.0 as well, which keeps the sign out of the text.
    if (value == 0) return "0";

    // 14 significant digits as d.ddddddddddddde±XX, independent of the locale.
    char buf[40];
    // Thirteen digits after the point and one before it make 14. 0.1 + 0.2 becomes
    // "3.0000000000000e-01", leaving digits "3" and exponent -1. Rounding can carry into the next
    // power of ten, so the exponent is read from this text.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 13);
    const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t ePos = sci.find('e');
    const bool negative = sci.front() == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i)
        if (sci[i] != '.') digits += sci[i];
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int exponent = std::atoi(std::string(sci.substr(ePos + 1)).c_str());

    std::string out = negative ? "-" : "";
    if (exponent >= 16 || exponent < -6) {
        out += digits.front();
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        char e[8];
        const int ae = std::abs(exponent);
        out += "e";
        out += exponent < 0 ? "-" : "+";
        if (ae < 10) out += "0";
        const auto er = std::to_chars(e, e + sizeof e, ae);
        out.append(e, er.ptr);
        return out;
    }
    if (exponent >= 0) {
        const auto intLen = static_cast<std::size_t>(exponent) + 1;
        // 1500 has digits "15" and exponent 3, so intLen is 4 and two zeros are added. 12.5 has
        // "125" and intLen 2, so it is split into "12" and "5".
        if (digits.size() <= intLen) {
            out += digits;
            out.append(intLen - digits.size(), '0');
        } else {
            out.append(digits, 0, intLen);
            out += '.';
            out.append(digits, intLen);
        }
    } else {
        // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "0." + std::string.
        out += "0.";
        // 0.05 has exponent -2: one zero goes between the point and the "5".
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    }
    return out;
}

}  // namespace motor::codec
