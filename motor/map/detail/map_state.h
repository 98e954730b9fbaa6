#pragma once
// What one map view keeps. Internal to the engine's map.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "motor/map/map_view.h"

class QPainter;

namespace motor::map::detail {

struct MarkerState {
    int id = 0;
    Coordinate at;
    std::string imageFile;
    Object object;  // a group standing on the point
};

struct Finger {
    int id = 0;
    Point start;  // map units
    Point last;
    double travel = 0;  // the farthest it has been from start
};

struct Glide {
    WorldPoint from;
    WorldPoint to;
    double startMs = 0;
};

struct MapState : std::enable_shared_from_this<MapState> {
    Object group;    // the handle's object: its origin is the view's centre
    Object surface;  // clipped, top-left at the view's top-left; tiles paint here
    Object touchArea;
    Object markerLayer;
    Object attribution;
    Object attributionBack;
    double width = 0;
    double height = 0;
    double tile = 256;  // tileSize() when made

    WorldPoint centre;  // where the view is now
    int zoom = 0;
    std::optional<Glide> glide;

    std::string mapType = "standard";
    bool zoomEnabled = true;
    bool scrollEnabled = true;

    std::vector<MarkerState> markers;
    int nextMarkerId = 1;
    std::vector<std::pair<int, MapTapListener>> tapListeners;
    int nextListenerId = 1;

    std::optional<Finger> primary;
    std::optional<Finger> second;
    bool panning = false;
    bool pinching = false;
    WorldPoint panStartCentre;
    double pinchStartDistance = 0;
    Point pinchFocus;  // where the fingers met: the point that stays put while they zoom
    int pinchStartZoom = 0;
    double lastTapMs = -1e18;
    Point lastTapPoint;

    std::optional<Coordinate> lastFix;
    std::string locationKey;
    int frameHook = 0;
    bool closed = false;

    bool alive() const { return !closed && group.alive(); }
    double worldUnits() const { return worldSize(zoom, tile); }
    // The world point shown at a point of the surface (map units from the view's top-left).
    WorldPoint worldAt(Point local) const;
    // Where a coordinate shows on the surface (its copy nearest the centre).
    Point localOf(Coordinate c) const;
    WorldPoint target() const { return glide ? glide->to : centre; }

    void moveTo(WorldPoint to, bool animated);
    // Changes zoom keeping the coordinate under `focus` (map units) where it is.
    void zoomAbout(int newZoom, Point focus);
    void placeMarkers();
    void placeAttribution();
    void onFrame();
    void onTouch(const TouchEvent& event);
    void reportTap(Point local, const TouchEvent& event);
    void close();
};

void paintMap(QPainter& painter, MapState& state);
// The visible tiles, nearest the centre first, asked of the cache.
void requestVisibleTiles(MapState& state);

// Live maps, oldest first.
std::vector<std::shared_ptr<MapState>> liveMaps();

}  // namespace motor::map::detail
