/*
 * Draws a tile's pixels from a hash of its z, x and y, so the same coordinates give the same
 * picture. TileCache::tile looks in its map first, calls drawTile on a miss and stores the PNG.
 * The map is shared between callers under the mutex, which is not held while drawing.
 */
#include "backend/maps/tiles.h"

#include <vector>

#include "backend/maps/png_writer.h"

namespace obrix::backend::maps {
namespace {

constexpr Rgb kLand{236, 232, 222};
constexpr Rgb kPark{200, 226, 190};
constexpr Rgb kWater{170, 205, 230};
constexpr Rgb kStreet{255, 255, 255};
constexpr Rgb kAvenue{250, 214, 140};
constexpr Rgb kSeam{215, 210, 200};

uint32_t mix(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h = a * 73856093u ^ b * 19349663u ^ c * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

}  // namespace

std::optional<std::string> drawTile(int z, int x, int y) {
    // Zoom is checked before the shift, which is undefined for a negative count.
    if (z < 0 || z > kMaxZoom) return std::nullopt;
    int64_t span = int64_t{1} << z;
    if (x < 0 || y < 0 || x >= span || y >= span) return std::nullopt;

    uint32_t hash = mix(static_cast<uint32_t>(z), static_cast<uint32_t>(x), static_cast<uint32_t>(y));
    bool water = hash % 17 == 0;
    // Water is tested first, so a hash divisible by both 17 and 11 gives water.
    Rgb ground = water ? kWater : (hash % 11 == 0) ? kPark : kLand;
    // Streets only from city zooms on; closer in they are fewer and wider.
    int spacing = z >= 16 ? 128 : 64;
    int width = z >= 16 ? 6 : z >= 13 ? 3 : 0;

    std::vector<Rgb> pixels(static_cast<std::size_t>(kTileSize) * kTileSize, ground);
    for (int py = 0; py < kTileSize; ++py) {
        for (int px = 0; px < kTileSize; ++px) {
            Rgb& pixel = pixels[static_cast<std::size_t>(py) * kTileSize + static_cast<std::size_t>(px)];
            if (px == 0 || py == 0) {
                pixel = kSeam;
                continue;
            }
            if (width == 0 || water) continue;
            // At zoom 13 (spacing 64, width 3) this holds for px 32 to 34, 96 to 98 and so on, the
            // same in each tile, so streets meet across seams.
            bool onStreetX = (px + spacing / 2) % spacing < width;
            bool onStreetY = (py + spacing / 2) % spacing < width;
            if (onStreetX || onStreetY) pixel = (hash % 3 == 0 && onStreetY) ? kAvenue : kStreet;
        }
    }
    return encodePng(kTileSize, kTileSize, pixels);
}

std::optional<std::string> TileCache::tile(int z, int x, int y) {
    std::string key = std::to_string(z) + "/" + std::to_string(x) + "/" + std::to_string(y);
    {
        std::lock_guard lock(mutex_);
        auto it = tiles_.find(key);
        if (it != tiles_.end()) return it->second;
    }
    auto png = drawTile(z, x, y);
    if (!png) return std::nullopt;
    std::lock_guard lock(mutex_);
    if (tiles_.size() >= 1024) tiles_.clear();  // a demo: forgetting everything now and then is enough
    // Two threads may draw the same missing tile; emplace keeps the first copy, and both are
    // equal.
    tiles_.emplace(key, *png);
    return png;
}

}  // namespace obrix::backend::maps
