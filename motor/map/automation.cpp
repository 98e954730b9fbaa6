/*
 * Lets a test driver look up live maps by id, read them and tap on them. The per-map calls go
 * through find() each time and test state() before using the result, since a failed lookup gives
 * an empty view. The tile functions act on the one cache that all maps share.
 */
#include "motor/map/automation.h"

#include "motor/map/detail/map_state.h"
#include "motor/map/detail/tile_cache.h"
#include "motor/touch/touch.h"

namespace motor::map::automation {

std::vector<MapView> liveMaps() {
    std::vector<MapView> out;
    for (auto& s : detail::liveMaps()) out.emplace_back(s->group, s);
    return out;
}

MapView find(const std::string& id) {
    const auto maps = liveMaps();
    // liveMaps() is oldest first, so walking backwards picks the newest map for an empty id or for
    // an id used twice.
    for (auto it = maps.rbegin(); it != maps.rend(); ++it)
        if (id.empty() || it->id() == id) return *it;
    return {};
}

bool tapAt(double latitude, double longitude, const std::string& id) {
    MapView map = find(id);
    if (!map.state()) return false;
    const Point p = map.pointOf(latitude, longitude);
    if (!map.coordinateAt(p.x, p.y)) return false;
    // The tap goes out by screen position, so whatever is topmost there would receive it; this
    // makes sure that is the map's own touch area.
    if (!(touch::hitTest(p.x, p.y) == map.state()->touchArea)) return false;
    touch::tap(p.x, p.y);
    return true;
}

std::optional<Region> region(const std::string& id) {
    MapView map = find(id);
    if (!map.state()) return std::nullopt;
    return map.region();
}

std::optional<std::vector<Marker>> markers(const std::string& id) {
    MapView map = find(id);
    if (!map.state()) return std::nullopt;
    return map.markers();
}

void clearTileCache() { detail::TileCache::instance().clear(); }
int cachedTileCount() { return detail::TileCache::instance().readyCount(); }
std::vector<std::string> requestedTiles() { return detail::TileCache::instance().fetched(); }

}  // namespace motor::map::automation
