/*
 * Builds request addresses as plain text: a template gets its placeholders replaced, a base gets
 * its parameters appended, and both end in appendKey(), which picks '?' or '&' from what the
 * address already holds.
 */
#include "motor/map/service_address.h"

#include <charconv>

#include "motor/codec/form_encoding.h"

namespace motor::map {
namespace {

void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement is not itself searched again.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// The next query parameter's separator for an address that may already carry a query.
char separator(const std::string& address) { return address.find('?') == std::string::npos ? '?' : '&'; }

void appendKey(std::string& address, const std::string& key) {
    if (key.empty()) return;
    address += separator(address);
    address += "key=";
    address += codec::formEncode(key);
}

std::string decimal(double value) {
    char buffer[48];
    // to_chars writes no terminating zero, so the string is cut at result.ptr: 40.4168 gives
    // "40.4168000".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 7);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string tileAddress(const std::string& addressTemplate, int zoom, int x, int y, const std::string& key) {
    std::string address = addressTemplate;
    replaceAll(address, "{z}", std::to_string(zoom));
    replaceAll(address, "{x}", std::to_string(x));
    replaceAll(address, "{y}", std::to_string(y));
    // Added after the replacements, so the key's text is not searched for placeholders.
    appendKey(address, key);
    return address;
}

std::string reverseAddress(const std::string& base, double latitude, double longitude, const std::string& key) {
    std::string address = base;
    address += separator(base);
    address += "lat=" + decimal(latitude) + "&lon=" + decimal(longitude) + "&format=json";
    appendKey(address, key);
    return address;
}

}  // namespace motor::map
