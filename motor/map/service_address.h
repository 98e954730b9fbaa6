#pragma once
// The addresses of the map's outside services, with the map key as the query parameter key=
// (percent-encoded; left out when the key is empty).
#include <string>

namespace motor::map {

// "{z}", "{x}" and "{y}" of the template replaced by the tile's numbers.
std::string tileAddress(const std::string& addressTemplate, int zoom, int x, int y, const std::string& key);

// base?lat=..&lon=..&format=json, seven decimals in a dot notation whatever the locale.
std::string reverseAddress(const std::string& base, double latitude, double longitude, const std::string& key);

}  // namespace motor::map
