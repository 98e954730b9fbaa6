#pragma once
// Reverse geocoding in the shape of Nominatim's "/reverse?format=json" answer, from a small
// table of Bogotá and Medellín neighbourhoods: the nearest one names suburb, city and state,
// and the road and house number are made up from the coordinates, the same every time.
#include <optional>

#include <nlohmann/json.hpp>

namespace obrix::backend::maps {

// {"error": "Unable to geocode"} when no neighbourhood of the table lies within 30 km.
nlohmann::json reverseGeocode(double latitude, double longitude);

}  // namespace obrix::backend::maps
