/*
 * Converts between degrees and Web Mercator world fractions, where x and y run from 0 to 1 from
 * the north-west corner, and picks the zoom for a span. The functions hold no state; project and
 * unproject are inverses within the latitude limit, and zoomToFit measures height through project.
 */
#include "motor/map/mercator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace motor::map {

double wrapLongitude(double longitude) {
    if (!std::isfinite(longitude)) return 0;
    // 190 gives 370, remainder 10, result -170. fmod keeps the sign, hence the correction below.
    // The range includes -180 but not 180.
    double l = std::fmod(longitude + 180.0, 360.0);
    if (l < 0) l += 360.0;
    return l - 180.0;
}

double wrapWorldX(double x) {
    if (!std::isfinite(x)) return 0;
    double w = x - std::floor(x);
    // For a tiny negative x the subtraction can round to exactly 1, which belongs to 0.
    return w >= 1.0 ? 0.0 : w;
}

WorldPoint project(Coordinate c) {
    // Clamped because the projection runs to infinity at the poles.
    const double lat = std::clamp(std::isfinite(c.latitude) ? c.latitude : 0.0, -kMaxLatitude, kMaxLatitude);
    const double phi = lat * std::numbers::pi / 180.0;
    WorldPoint p;
    p.x = (wrapLongitude(c.longitude) + 180.0) / 360.0;
    p.y = (1.0 - std::asinh(std::tan(phi)) / std::numbers::pi) / 2.0;
    return p;
}

Coordinate unproject(WorldPoint p) {
    Coordinate c;
    c.longitude = wrapLongitude(p.x * 360.0 - 180.0);
    c.latitude = std::atan(std::sinh(std::numbers::pi * (1.0 - 2.0 * p.y))) * 180.0 / std::numbers::pi;
    return c;
}

double worldSize(int zoom, double tileSize) { return std::ldexp(tileSize, std::clamp(zoom, kMinZoom, kMaxZoom)); }

int zoomToFit(Coordinate centre, double spanLatitude, double spanLongitude, double width, double height,
              double tileSize) {
    // The span as a fraction of the world in each direction; 0 where it sets no limit.
    double needX = 0;
    double needY = 0;
    if (spanLongitude > 0) needX = std::min(spanLongitude, 360.0) / 360.0;
    if (spanLatitude > 0) {
        const double north = std::min(centre.latitude + spanLatitude / 2, kMaxLatitude);
        const double south = std::max(centre.latitude - spanLatitude / 2, -kMaxLatitude);
        needY = std::fabs(project({south, 0}).y - project({north, 0}).y);
    }
    // Starts from the closest zoom, so the first fit is the largest. A 90 degree span needs 0.25
    // of the world: with 256-unit tiles and a width of 512, zoom 3 (2048 units) just fits.
    for (int z = kMaxZoom; z > kMinZoom; --z) {
        const double world = worldSize(z, tileSize);
        if (needX * world <= width && needY * world <= height) return z;
    }
    return kMinZoom;
}

}  // namespace motor::map
