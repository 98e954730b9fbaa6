#pragma once
// Reading the location.source setting. Engine-internal (tests use it directly).
#include <string>

namespace motor::location::detail {

struct SourceSpec {
    enum class Kind { None, Fixed, Nmea, Invalid };
    Kind kind = Kind::None;
    double latitude = 0;
    double longitude = 0;
    std::string nmeaSource;  // what the nmea plugin is given: a file:// or socket:// address
    std::string problem;     // why the text is Invalid
};

SourceSpec parseSource(const std::string& text);

}  // namespace motor::location::detail
