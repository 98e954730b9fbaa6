// Drawing a map's tiles: the tiles that are here, a lower zoom's tile stretched where one is still
// on its way, the land colour where neither is.
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "motor/detail/engine.h"
#include "motor/detail/node.h"
#include "motor/map/detail/map_state.h"
#include "motor/map/detail/tile_cache.h"

namespace motor::map::detail {
namespace {

// How many zoom levels up a missing tile looks for a stand-in.
constexpr int kStandInLevels = 4;
const QColor kLand(242, 239, 233);

struct VisibleTile {
    TileId id;
    QRectF rect;      // map units
    double distance;  // of its centre from the view's centre
};

// Tile rectangles measured from the view's top left corner. Columns go round the world while rows
// stop at its edges, so a view wider than the world gets the same id more than once, each time
// with its own rect.
std::vector<VisibleTile> visibleTiles(const MapState& s) {
    std::vector<VisibleTile> out;
    if (s.width <= 0 || s.height <= 0 || s.tile <= 0) return out;
    const double units = s.worldUnits();
    const double left = s.centre.x * units - s.width / 2;
    const double top = s.centre.y * units - s.height / 2;
    const int count = 1 << s.zoom;
    // Floor, not a plain cast: with left at -10 and tiles of 256 the first column is -1, where
    // truncation would give 0 and leave the left 10 units without a tile.
    const int x0 = static_cast<int>(std::floor(left / s.tile));
    const int x1 = static_cast<int>(std::floor((left + s.width) / s.tile));
    const int y0 = std::max(0, static_cast<int>(std::floor(top / s.tile)));
    const int y1 = std::min(count - 1, static_cast<int>(std::floor((top + s.height) / s.tile)));
    for (int ty = y0; ty <= y1; ++ty) {
        for (int tx = x0; tx <= x1; ++tx) {
            const QRectF rect(tx * s.tile - left, ty * s.tile - top, s.tile, s.tile);
            const double d = std::hypot(rect.center().x() - s.width / 2, rect.center().y() - s.height / 2);
            // The id is wrapped but the rect is not. The remainder of a negative number is
            // negative in C++, hence the added count: at zoom 1, column -1 gives ((-1 % 2) + 2) %
            // 2 = 1.
            out.push_back({{s.zoom, ((tx % count) + count) % count, ty}, rect, d});
        }
    }
    return out;
}

// Tiles meet on whole device pixels, so no seam of background shows between them.
void drawAligned(QPainter& p, const QRectF& target, const QImage& image, const QRectF& source) {
    // Beyond moving and scaling, as in a rotated map, edges no longer follow the pixel grid, so
    // rounding them would distort the tile.
    const QTransform t = p.transform();
    if (t.type() > QTransform::TxScale) {
        p.drawImage(target, image, source);
        return;
    }
    // Each edge is rounded by itself, not the width: neighbours meeting at 100.4 both round to
    // 100, and tile widths may differ by a pixel.
    const QRectF device = t.mapRect(target);
    const QRectF snapped(QPointF(std::round(device.left()), std::round(device.top())),
                         QPointF(std::round(device.right()), std::round(device.bottom())));
    p.save();
    p.resetTransform();
    p.drawImage(snapped, image, source);
    p.restore();
}

// The nearest cached ancestor wins because it has the most detail. For x = 13 and up = 2 the
// parent is 3, split in 4 parts, and 13 & 3 = 1 picks its second column.
void drawStandIn(QPainter& p, TileCache& cache, const VisibleTile& v) {
    for (int up = 1; up <= kStandInLevels && up <= v.id.zoom; ++up) {
        const TileId parent{v.id.zoom - up, v.id.x >> up, v.id.y >> up};
        const QImage* image = cache.image(parent);
        if (!image) continue;
        const int parts = 1 << up;
        const double w = static_cast<double>(image->width()) / parts;
        const double h = static_cast<double>(image->height()) / parts;
        const QRectF source((v.id.x & (parts - 1)) * w, (v.id.y & (parts - 1)) * h, w, h);
        drawAligned(p, v.rect, *image, source);
        return;
    }
}

}  // namespace

void paintMap(QPainter& p, MapState& s) {
    p.save();
    p.setClipRect(QRectF(0, 0, s.width, s.height), Qt::IntersectClip);
    p.fillRect(QRectF(0, 0, s.width, s.height), kLand);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    TileCache& cache = TileCache::instance();
    for (const auto& v : visibleTiles(s)) {
        if (const QImage* image = cache.image(v.id)) drawAligned(p, v.rect, *image, QRectF(image->rect()));
        else drawStandIn(p, cache, v);
    }
    p.restore();
}

// Called from MapState::onFrame, so a tile left out while the slots are full is considered again
// on a later frame. Sorting gives the free slots to the middle of the view first.
void requestVisibleTiles(MapState& s) {
    if (!s.alive() || !s.group.node()->effectivelyVisible()) return;
    auto tiles = visibleTiles(s);
    std::sort(tiles.begin(), tiles.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    TileCache& cache = TileCache::instance();
    for (const auto& v : tiles) {
        // Checked even when no slot is free, so the loop runs to its end instead of stopping at
        // the limit.
        if (cache.awaitsRetry(v.id)) motor::detail::keepFrames();  // its pause ends by time alone
        if (cache.inFlight() < TileCache::kMaxInFlight) cache.want(v.id);
    }
}

}  // namespace motor::map::detail
