#pragma once
// The answer of reverse geocoding: the address nearest to a point. Each part is absent when the
// service does not name it; isError means there is no answer to use (no reply, an error status,
// a reply that is not the service's JSON, or the service saying it found nothing).
#include <optional>
#include <string>
#include <string_view>

namespace motor::map {

struct Address {
    bool isError = false;
    std::optional<std::string> street;        // address.road
    std::optional<std::string> streetDetail;  // address.house_number
    std::optional<std::string> city;          // address.city, else town, else village
    std::optional<std::string> cityDetail;    // address.suburb
    std::optional<std::string> regionDetail;  // address.state
    bool operator==(const Address&) const = default;

    static Address error() {
        Address a;
        a.isError = true;
        return a;
    }
};

// Reads a Nominatim-style "/reverse?format=json" body. Texts that are empty count as absent; a
// house number given as a number is written as text.
Address parseReverseAnswer(std::string_view body);

}  // namespace motor::map
