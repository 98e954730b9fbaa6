#pragma once
// Map tiles drawn on the fly: flat 256 × 256 PNGs with a light street grid, enough for the
// map picker to show something that moves when dragged.
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace obrix::backend::maps {

constexpr int kTileSize = 256;
constexpr int kMaxZoom = 19;

// Nothing for a tile outside the world (z beyond 0..19, x or y beyond 0..2^z-1).
std::optional<std::string> drawTile(int z, int x, int y);

// drawTile with a bounded memory of the tiles already drawn.
class TileCache {
public:
    std::optional<std::string> tile(int z, int x, int y);

private:
    std::mutex mutex_;
    std::map<std::string, std::string> tiles_;
};

}  // namespace obrix::backend::maps
