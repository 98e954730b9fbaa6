#pragma once
// The map view: raster tiles of the "map.tiles" server (an address template with {z}, {x} and {y},
// 256-pixel Web Mercator tiles) drawn by the engine inside the scene, with markers, taps that
// report their latitude and longitude, the device's position and reverse geocoding through the
// "map.geocoder" service. The "map.key" setting goes with every tile and geocoder request as the
// query parameter key= (and never into the log).
//
// Placement: like the native views, the map is centred at (x, y) of its parent, width x height
// units, and goes with its group. A tile is drawn 256 device points wide, as on the phone, so the
// same region shows the same detail on every screen; zoom levels are whole numbers.
//
// Touches: the map takes every touch inside its rectangle. A touch that travels less than
// kTapTravel units is a tap: the tap listeners get the coordinate under the finger on release.
// A longer one pans the map (unless scrolling is off). With zoom on, a double tap zooms in on its
// point (both of its taps report) and, with multitouch on, two fingers pinch between zoom levels.
//
// Tiles come through the engine's transport into a memory cache shared by every map; a missing
// tile shows a lower zoom's tile stretched, or the land colour, until it arrives.
//
// A MapView is a handle: after the map (or its group) is removed, writes do nothing, reads give
// the last values, and a geocoding answer that arrives later is dropped.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "motor/core/geometry.h"
#include "motor/map/address.h"
#include "motor/map/mercator.h"
#include "motor/scene/handle.h"

namespace motor::map {

namespace detail {
struct MapState;
}

inline constexpr double kTapTravel = 10;
inline constexpr double kDoubleTapMs = 300;
inline constexpr double kAnimationMs = 400;

// The view's centre, zoom and the span it shows.
struct Region {
    double latitude = 0;
    double longitude = 0;
    double spanLatitude = 0;   // from the view's top edge to its bottom edge, through the centre
    double spanLongitude = 0;  // across the view's width
    int zoom = 0;
};

struct MapTap {
    double latitude = 0;
    double longitude = 0;
    double x = 0;  // stage units of the release
    double y = 0;
};
using MapTapListener = std::function<void(const MapTap&)>;

struct Marker {
    int id = 0;
    double latitude = 0;
    double longitude = 0;
    std::string imageFile;  // "" for the drawn pin
    Point point;            // where it stands on the stage (the image's bottom centre)
    Object object;          // what is drawn: a group whose origin is on the point
};

using AddressHandler = std::function<void(const Address&)>;

class MapView : public Handle<detail::MapState> {
public:
    MapView() = default;
    MapView(Object group, std::shared_ptr<detail::MapState> state);

    // "standard", "satellite" or "hybrid" as the phone names them; one tile source serves all.
    void setMapType(const std::string& type);
    std::string mapType() const;

    // Centres on (latitude, longitude) at the largest zoom that shows the whole span.
    void setRegion(double latitude, double longitude, double spanLatitude, double spanLongitude,
                   bool animated = false);
    // Keeps the zoom.
    void setCenter(double latitude, double longitude, bool animated = false);
    // Keeps the centre; clamped to kMinZoom..kMaxZoom.
    void setZoom(int zoom);
    // Where the view is, or is heading to while it glides.
    Region region() const;

    // Off: no double tap, no pinch. Programmatic changes still work.
    void setZoomEnabled(bool enabled);
    bool zoomEnabled() const;
    // Off: dragging leaves the map where it is (taps still report).
    void setScrollEnabled(bool enabled);
    bool scrollEnabled() const;

    // An image of the resource folder, standing with its bottom centre on the point; "" or a file
    // that does not load gives the drawn pin. Returns the marker's id, 0 when the map is gone.
    int addMarker(double latitude, double longitude, const std::string& imageFile = {});
    bool removeMarker(int markerId);
    void removeAllMarkers();
    std::vector<Marker> markers() const;

    // Told of every tap with its coordinate (through protectedCall("map")).
    int addMapTapListener(MapTapListener listener);
    void removeMapTapListener(int listenerId);

    // The device's last known position (the map follows motor::location while it lives).
    std::optional<Coordinate> currentLocation() const;

    // Reverse geocoding of a point; the handler runs once on a later turn, through
    // protectedCall("geocoding"), unless the map is gone by then.
    void nearestAddress(double latitude, double longitude, AddressHandler handler);

    // Between stage units and coordinates. coordinateAt is empty outside the view's rectangle
    // and beyond the world's northern and southern edges.
    Point pointOf(double latitude, double longitude) const;
    std::optional<Coordinate> coordinateAt(double stageX, double stageY) const;

    double viewWidth() const;
    double viewHeight() const;
    // The small source line at the bottom right.
    void setAttribution(const std::string& text);
};

MapView newMapView(Object parent, double x, double y, double width, double height);

// Size of a tile in stage units: 256 device points.
double tileSize();

}  // namespace motor::map
