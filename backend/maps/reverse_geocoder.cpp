/*
 * Makes up a street address for a coordinate from a small built-in table, with no outside lookup.
 * reverseGeocode checks the input, picks the nearest table entry within 30 km by distanceKm, then
 * derives road, house number and id by arithmetic on the coordinates. Nothing is random or
 * remembered between calls, so equal input gives equal output. Failure is reported as a JSON
 * object with an "error" key, not by an exception.
 */
#include "backend/maps/reverse_geocoder.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace obrix::backend::maps {
namespace {

struct Neighbourhood {
    const char* suburb;
    const char* city;
    const char* state;
    const char* postcode;
    double latitude;
    double longitude;
    // Must not be empty: reverseGeocode takes a remainder by its size.
    std::vector<const char*> roads;
};

const std::vector<Neighbourhood>& neighbourhoods() {
    // Built once, on the first call, and kept until the program ends, so the pointer
    // reverseGeocode takes into it stays valid.
    static const std::vector<Neighbourhood> table = {
        {"Chapinero", "Bogotá", "Bogotá D.C.", "110231", 4.6486, -74.0628, {"Carrera 7", "Calle 72", "Carrera 11", "Calle 63"}},
        {"Teusaquillo", "Bogotá", "Bogotá D.C.", "111311", 4.6281, -74.0756, {"Calle 45", "Carrera 13", "Calle 39", "Carrera 17"}},
        {"La Candelaria", "Bogotá", "Bogotá D.C.", "111711", 4.5964, -74.0746, {"Calle 11", "Carrera 2", "Calle 12B", "Carrera 4"}},
        {"Usaquén", "Bogotá", "Bogotá D.C.", "110111", 4.6946, -74.0309, {"Carrera 6", "Calle 119", "Carrera 7B", "Calle 116"}},
        {"Engativá", "Bogotá", "Bogotá D.C.", "111071", 4.7065, -74.1118, {"Calle 72", "Avenida Calle 26", "Carrera 86", "Calle 80"}},
        {"Suba", "Bogotá", "Bogotá D.C.", "111121", 4.7411, -74.0836, {"Calle 145", "Avenida Suba", "Carrera 91", "Calle 138"}},
        {"Kennedy", "Bogotá", "Bogotá D.C.", "110811", 4.6268, -74.1515, {"Avenida Primero de Mayo", "Calle 38 Sur", "Carrera 78", "Calle 40 Sur"}},
        {"El Poblado", "Medellín", "Antioquia", "050021", 6.2088, -75.5675, {"Carrera 43A", "Calle 10", "Carrera 37", "Calle 7"}},
        {"Laureles", "Medellín", "Antioquia", "050031", 6.2447, -75.5917, {"Circular 73", "Carrera 70", "Calle 44", "Circular 1"}},
        {"Belén", "Medellín", "Antioquia", "050030", 6.2306, -75.6030, {"Calle 30", "Carrera 76", "Calle 28", "Carrera 80"}},
        {"La Candelaria", "Medellín", "Antioquia", "050012", 6.2476, -75.5658, {"Carrera 49", "Calle 52", "Carrera 46", "Calle 50"}},
    };
    return table;
}

// Haversine great-circle distance on a sphere. One degree of latitude comes to about 111.2 km.
double distanceKm(double lat1, double lon1, double lat2, double lon2) {
    constexpr double kEarthKm = 6371.0;
    constexpr double kRad = 3.14159265358979323846 / 180.0;
    double dLat = (lat2 - lat1) * kRad;
    double dLon = (lon2 - lon1) * kRad;
    double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
               std::cos(lat1 * kRad) * std::cos(lat2 * kRad) * std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2 * kEarthKm * std::asin(std::sqrt(a));
}

std::string coordinateText(double value) {
    char buffer[32];
    // Seven decimals always, so 4.6486 becomes "4.6486000". After the range check the longest text
    // is "-180.0000000", well within the buffer.
    std::snprintf(buffer, sizeof buffer, "%.7f", value);
    return buffer;
}

}  // namespace

nlohmann::json reverseGeocode(double latitude, double longitude) {
    // NaN needs its own test, since it would pass both comparisons with the limits.
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::fabs(latitude) > 90 || std::fabs(longitude) > 180)
        return {{"error", "Unable to geocode"}};
    const Neighbourhood* nearest = nullptr;
    // Starts at the greatest distance accepted, in km, so a place farther away never becomes
    // nearest. With <= below, exactly 30 km still counts and a tie goes to the later entry.
    double best = 30.0;
    for (const auto& place : neighbourhoods()) {
        double d = distanceKm(latitude, longitude, place.latitude, place.longitude);
        if (d <= best) {
            best = d;
            nearest = &place;
        }
    }
    if (!nearest) return {{"error", "Unable to geocode"}};

    // About a block per 0.0009 degrees: the same point always gets the same address.
    auto blockLat = static_cast<long>(std::llround(std::fabs(latitude) / 0.0009));
    auto blockLon = static_cast<long>(std::llround(std::fabs(longitude) / 0.0009));
    // Those blocks add up to 87457, which leaves 1 when divided by 4 roads: "Calle 72".
    const char* road = nearest->roads[static_cast<std::size_t>((blockLat + blockLon) % static_cast<long>(nearest->roads.size()))];
    // The first part runs from 1 to 90 and the second from 10 to 89; the same example gives
    // "33-55".
    std::string houseNumber = std::to_string(blockLon % 90 + 1) + "-" + std::to_string(blockLat % 80 + 10);

    nlohmann::json address = {
        {"house_number", houseNumber}, {"road", road},     {"suburb", nearest->suburb}, {"city", nearest->city},
        {"state", nearest->state},     {"postcode", nearest->postcode}, {"country", "Colombia"}, {"country_code", "co"},
    };
    std::string display = houseNumber + ", " + road + ", " + nearest->suburb + ", " + nearest->city + ", " + nearest->state +
                          ", " + nearest->postcode + ", Colombia";
    // The id joins both blocks, here 516582292. lat and lon repeat the point asked for, not the
    // centre of the neighbourhood.
    return {
        {"place_id", static_cast<long>(blockLat * 100000 + blockLon % 100000)},
        {"licence", "Datos de demostración del servidor local"},
        {"osm_type", "way"},
        {"lat", coordinateText(latitude)},
        {"lon", coordinateText(longitude)},
        {"display_name", display},
        {"address", address},
    };
}

}  // namespace obrix::backend::maps
