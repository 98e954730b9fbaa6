#pragma once
// Web Mercator, the projection of XYZ raster tiles. A world point runs from 0 to 1 across the
// world: x from 180° west eastwards, y from the northern edge (85.0511° N) southwards. At zoom z
// the world is 2^z tiles square, so a world point times tileSize * 2^z gives its place in the
// tile grid of that zoom.
namespace motor::map {

inline constexpr int kMinZoom = 0;
inline constexpr int kMaxZoom = 19;
// Where the square world ends to the north and south.
inline constexpr double kMaxLatitude = 85.05112877980659;

struct Coordinate {
    double latitude = 0;
    double longitude = 0;
};

struct WorldPoint {
    double x = 0;
    double y = 0;
};

// Latitudes beyond kMaxLatitude are taken at it; longitudes are wrapped first.
WorldPoint project(Coordinate c);
Coordinate unproject(WorldPoint p);

// Into [-180, 180).
double wrapLongitude(double longitude);
// Into [0, 1).
double wrapWorldX(double x);

// The world's width at a zoom, in the units a tile is tileSize wide.
double worldSize(int zoom, double tileSize);

// The largest zoom at which a span of spanLatitude x spanLongitude degrees around centre fits in
// width x height units. A span of 0 (or less) does not limit its direction; with neither limiting
// the answer is kMaxZoom.
int zoomToFit(Coordinate centre, double spanLatitude, double spanLongitude, double width, double height,
              double tileSize);

}  // namespace motor::map
