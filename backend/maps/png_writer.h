#pragma once
// A minimal PNG encoder for the flat map tiles: 8-bit RGB, no interlace.
#include <cstdint>
#include <string>
#include <vector>

namespace obrix::backend::maps {

struct Rgb {
    uint8_t r, g, b;
};

// pixels holds width × height entries, row by row from the top.
std::string encodePng(int width, int height, const std::vector<Rgb>& pixels);

}  // namespace obrix::backend::maps
