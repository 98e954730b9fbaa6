/*
 * Parses a reverse geocoding reply without throwing, giving an error Address when the reply as a
 * whole is unusable and leaving single parts absent when only they are.
 */
#include "motor/map/address.h"

#include <nlohmann/json.hpp>

namespace motor::map {
namespace {

// An integer such as 12 becomes "12"; null, decimals and nested values count as absent.
std::optional<std::string> part(const nlohmann::json& address, const char* key) {
    const auto it = address.find(key);
    if (it == address.end()) return std::nullopt;
    if (it->is_string()) {
        auto text = it->get<std::string>();
        if (text.empty()) return std::nullopt;
        return text;
    }
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    return std::nullopt;
}

}  // namespace

Address parseReverseAnswer(std::string_view body) {
    // The false argument makes malformed JSON come back as a discarded value instead of an
    // exception.
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object() || json.contains("error")) return Address::error();
    const auto it = json.find("address");
    if (it == json.end() || !it->is_object()) return Address::error();
    const auto& a = *it;
    Address out;
    out.street = part(a, "road");
    out.streetDetail = part(a, "house_number");
    out.city = part(a, "city");
    // An empty city text counts as absent too, so it also falls back to town and then village.
    if (!out.city) out.city = part(a, "town");
    if (!out.city) out.city = part(a, "village");
    out.cityDetail = part(a, "suburb");
    out.regionDetail = part(a, "state");
    return out;
}

}  // namespace motor::map
