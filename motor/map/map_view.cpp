/*
 * Keeps a map's centre, zoom, markers and listeners in a shared MapState, and lets MapView handles
 * read and change it. Setters change the zoom or hand a world position to moveTo, which jumps or
 * starts a glide; the frame hook advances the glide and asks for tiles, and the surface's paint
 * callback draws them. Positions pass from coordinates to world fractions to units from the
 * surface's top left corner. After a change of centre or zoom the markers must be placed again.
 * Removing the group closes the state, after which setters do nothing but reads still answer.
 */
#include "motor/map/map_view.h"

#include <algorithm>
#include <cmath>

#include "motor/core/containment.h"
#include "motor/detail/engine.h"
#include "motor/location/location.h"
#include "motor/map/detail/geocoder.h"
#include "motor/map/detail/map_state.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "motor/time/clock.h"
#include "motor/widgets/registry.h"

namespace motor::map {

void registerMapVerbs();

namespace detail {
namespace {

// Registers the verbs during static initialisation. The call also makes this file refer to
// map_verbs.cpp, so a linker taking objects from a static library keeps that one.
const bool verbsRegistered = (registerMapVerbs(), true);

constexpr const char* kDefaultAttribution = "© OpenStreetMap";
constexpr double kAttributionSize = 13;
constexpr double kAttributionPadding = 4;
constexpr double kPinRadius = 11;

// A local static is built on first use, so it is ready whenever the first map is made.
widgets::detail::Registry<MapState>& registry() {
    static widgets::detail::Registry<MapState> r;
    return r;
}

// Fast at first, slow at the end: half of the time covers 1 - 0.5 * 0.5 = 0.75 of the way.
double easeOut(double t) { return 1 - (1 - t) * (1 - t); }

// Longitudes up to a full turn are accepted because they are wrapped later: 190 becomes -170. NaN
// and infinity are refused here, before they can reach the centre or a marker.
bool validCoordinate(double latitude, double longitude) {
    return std::isfinite(latitude) && std::isfinite(longitude) && std::fabs(latitude) <= 90 &&
           std::fabs(longitude) <= 360;
}

// The world's y stays inside the world; x goes round.
WorldPoint normalised(WorldPoint p) { return {wrapWorldX(p.x), std::clamp(p.y, 0.0, 1.0)}; }

// The gate for setters: null once the map is closed, and they return quietly. The pointer is
// borrowed from the handle's shared state, so it must not be kept longer than the handle. Reads
// use state_ directly, which is why they still work afterwards.
MapState* writable(const MapView& view) {
    const auto& s = view.state();
    return s && s->alive() ? s.get() : nullptr;
}

// The holder's origin is the marked point, so moving a marker means setting the holder's position
// alone, whatever is drawn inside it.
Object makeMarkerObject(MapState& s, const std::string& imageFile) {
    Object holder = display::newGroup(s.markerLayer);
    Object picture;
    if (!imageFile.empty()) picture = display::newImage(holder, imageFile);
    if (picture) {
        picture.setAnchor(0.5, 1.0);
        picture.setPosition(0, 0);
        return holder;
    }
    // The drawn pin: a red head on a short stem, its tip on the point.
    Object stem = display::newPolygon(holder, 0, 0, {{-6, -kPinRadius * 1.6}, {6, -kPinRadius * 1.6}, {0, 0}});
    stem.setFill(Color::rgb255(200, 40, 40));
    // The head's centre is 22 units above the point and its lower edge 11 above, while the stem's
    // top is at 17.6, so the two overlap without a gap.
    Object head = display::newCircle(holder, 0, -kPinRadius * 2, kPinRadius);
    head.setFill(Color::rgb255(220, 50, 50));
    head.setStroke(Color{1, 1, 1, 1});
    head.setStrokeWidth(3);
    return holder;
}

}  // namespace

// The inverse of localOf. The result is not wrapped or clamped: y below 0 or above 1 means a point
// past the world's edge, which callers check before they unproject it.
WorldPoint MapState::worldAt(Point local) const {
    const double units = worldUnits();
    return {centre.x + (local.x - width / 2) / units, centre.y + (local.y - height / 2) / units};
}

Point MapState::localOf(Coordinate c) const {
    const WorldPoint p = project(c);
    double dx = p.x - centre.x;
    // With the centre at 0.98 and the point at 0.02, dx is -0.96; taking away its rounded value -1
    // leaves 0.04, just right of the centre instead of almost a world to the left.
    dx -= std::round(dx);  // the copy of the world nearest the centre
    const double units = worldUnits();
    return {width / 2 + dx * units, height / 2 + (p.y - centre.y) * units};
}

// Leaves the zoom alone. Either branch replaces a glide under way, and an animated move starts
// from where the centre is now, so the picture does not jump.
void MapState::moveTo(WorldPoint to, bool animated) {
    to = normalised(to);
    if (animated) {
        // Round the shorter way across the date line.
        WorldPoint from = centre;
        // From 0.1 to 0.9 the start becomes 1.1, so the glide covers 0.2 westward instead of 0.8
        // eastward. The start may thus lie outside 0..1; onFrame wraps each step.
        if (to.x - from.x > 0.5) from.x += 1;
        else if (from.x - to.x > 0.5) from.x -= 1;
        glide = Glide{from, to, clock::nowMs()};
    } else {
        glide.reset();
        centre = to;
    }
    // Tiles are asked for on the next frame, so changes made together ask once.
    placeMarkers();
    motor::detail::markDirty();
}

// Keeps the world point under the focus in place. If the focus is 100 units right of the middle
// and the world grows from 1024 to 2048 units, the centre goes from 100/1024 to 100/2048 left of
// that point. Near the northern or southern edge the clamp on y may shift it.
void MapState::zoomAbout(int newZoom, Point focus) {
    newZoom = std::clamp(newZoom, kMinZoom, kMaxZoom);
    if (newZoom == zoom) return;
    // Must be read before the zoom changes, since worldAt uses the current scale.
    const WorldPoint under = worldAt(focus);
    // A glide left running would overwrite the new centre on the next frame.
    glide.reset();
    zoom = newZoom;
    const double units = worldUnits();
    centre = normalised({under.x - (focus.x - width / 2) / units, under.y - (focus.y - height / 2) / units});
    placeMarkers();
    motor::detail::markDirty();
}

// Positions depend on the centre, the zoom and the view's size, so this follows each change of
// them. A marker has one object, shown on the copy of the world nearest the centre.
void MapState::placeMarkers() {
    for (auto& m : markers) {
        const Point p = localOf(m.at);
        m.object.setPosition(p.x, p.y);
    }
}

// The backing takes its size from the text, so this has to run again after the text changes. Both
// are anchored at their bottom right corner and stay in the view's corner at any length.
void MapState::placeAttribution() {
    if (!attribution.alive()) return;
    const double w = attribution.width() + 2 * kAttributionPadding;
    const double h = attribution.height() + kAttributionPadding;
    attribution.setAnchor(1, 1);
    attribution.setPosition(width - kAttributionPadding, height - kAttributionPadding / 2);
    attributionBack.setSize(w, h);
    attributionBack.setAnchor(1, 1);
    attributionBack.setPosition(width, height);
}

// Progress comes from the clock, not from a count of frames, so a slow frame makes a larger step
// and the glide still takes kAnimationMs.
void MapState::onFrame() {
    if (!alive()) return;
    if (glide) {
        const double t = std::min(1.0, (clock::nowMs() - glide->startMs) / kAnimationMs);
        const double k = easeOut(t);
        centre = normalised({glide->from.x + (glide->to.x - glide->from.x) * k,
                             glide->from.y + (glide->to.y - glide->from.y) * k});
        if (t >= 1) {
            // Lands on the exact target, free of the rounding left by the interpolation.
            centre = glide->to;
            glide.reset();
        }
        placeMarkers();
        motor::detail::markDirty();
    }
    // Runs without a glide too: this is where a jump, a zoom or a newly freed request slot leads
    // to new requests.
    requestVisibleTiles(*this);
}

void MapState::reportTap(Point local, const TouchEvent& event) {
    const WorldPoint w = worldAt(local);
    if (w.y < 0 || w.y > 1) return;  // beyond the poles
    const Coordinate c = unproject(w);
    const MapTap tap{c.latitude, c.longitude, event.x, event.y};
    // A copy, because a listener may add or remove listeners while the loop runs. One added now
    // waits for the next tap; one removed by an earlier listener is skipped by the check below.
    const auto listeners = tapListeners;
    for (const auto& [id, fn] : listeners) {
        // Tested before each call, as the listener before it may have removed the map.
        if (!alive()) return;
        const bool stillThere = std::any_of(tapListeners.begin(), tapListeners.end(),
                                            [id = id](const auto& l) { return l.first == id; });
        if (stillThere) protectedCall("map", [&] { fn(tap); });
    }
}

// Runs when the group is removed, and a second call does nothing. It detaches the map from the
// frame loop and from location updates but keeps the centre, zoom and markers, so handles can
// still read the last values.
void MapState::close() {
    if (closed) return;
    closed = true;
    if (frameHook) {
        motor::detail::removeFrameHook(frameHook);
        frameHook = 0;
    }
    if (!locationKey.empty()) location::removeListener(locationKey);
    tapListeners.clear();
    primary.reset();
    second.reset();
}

std::vector<std::shared_ptr<MapState>> liveMaps() {
    return registry().live([](const MapState& s) { return s.alive(); });
}

}  // namespace detail

using detail::MapState;

// At a scale of 2 a tile is 128 units wide. The lower bound keeps a zero scale from dividing by
// zero.
double tileSize() { return 256.0 / std::max(0.01, screen::scale()); }

MapView::MapView(Object group, std::shared_ptr<MapState> state) : Handle(std::move(group), std::move(state)) {}

void MapView::setMapType(const std::string& type) {
    if (auto* s = detail::writable(*this)) s->mapType = type;
}

std::string MapView::mapType() const { return state_ ? state_->mapType : std::string(); }

void MapView::setRegion(double latitude, double longitude, double spanLatitude, double spanLongitude, bool animated) {
    auto* s = detail::writable(*this);
    if (!s || !detail::validCoordinate(latitude, longitude) || !std::isfinite(spanLatitude) ||
        !std::isfinite(spanLongitude))
        return;
    const Coordinate centre{latitude, longitude};
    // Zoom comes first, as moveTo places the markers at the current scale.
    s->zoom = zoomToFit(centre, spanLatitude, spanLongitude, s->width, s->height, s->tile);
    // The zoom changes at once, so the glide runs from the old centre at the new zoom.
    s->moveTo(project(centre), animated);
}

void MapView::setCenter(double latitude, double longitude, bool animated) {
    auto* s = detail::writable(*this);
    if (!s || !detail::validCoordinate(latitude, longitude)) return;
    s->moveTo(project({latitude, longitude}), animated);
}

void MapView::setZoom(int zoom) {
    auto* s = detail::writable(*this);
    if (!s) return;
    // Read before the change, so a zoom during a glide jumps to the glide's destination instead of
    // stopping halfway.
    const WorldPoint target = s->target();
    s->zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    s->moveTo(target, false);
}

Region MapView::region() const {
    Region r;
    if (!state_) return r;
    const MapState& s = *state_;
    const WorldPoint at = s.target();
    const Coordinate c = unproject(at);
    const double units = s.worldUnits();
    r.latitude = c.latitude;
    r.longitude = c.longitude;
    r.zoom = s.zoom;
    // A view 512 units wide on a world of 1024 spans 180 degrees; one wider than the world is held
    // at 360.
    r.spanLongitude = std::min(360.0, s.width / units * 360.0);
    // Latitude is not linear in y, so both edges are unprojected and subtracted. Clamping stops
    // the span at the world's edges when the view reaches past them.
    const double top = std::clamp(at.y - s.height / 2 / units, 0.0, 1.0);
    const double bottom = std::clamp(at.y + s.height / 2 / units, 0.0, 1.0);
    r.spanLatitude = unproject({0, top}).latitude - unproject({0, bottom}).latitude;
    return r;
}

void MapView::setZoomEnabled(bool enabled) {
    if (auto* s = detail::writable(*this)) s->zoomEnabled = enabled;
}

bool MapView::zoomEnabled() const { return state_ && state_->zoomEnabled; }

void MapView::setScrollEnabled(bool enabled) {
    if (auto* s = detail::writable(*this)) s->scrollEnabled = enabled;
}

bool MapView::scrollEnabled() const { return state_ && state_->scrollEnabled; }

int MapView::addMarker(double latitude, double longitude, const std::string& imageFile) {
    auto* s = detail::writable(*this);
    if (!s || !detail::validCoordinate(latitude, longitude)) return 0;
    detail::MarkerState m;
    m.id = s->nextMarkerId++;
    // Stored in wrapped form, so a marker added at longitude 190 is reported at -170. A latitude
    // near 90 is kept as given, though project draws it at the map's edge.
    m.at = {std::clamp(latitude, -90.0, 90.0), wrapLongitude(longitude)};
    m.imageFile = imageFile;
    m.object = detail::makeMarkerObject(*s, imageFile);
    // Placed at once, because placeMarkers runs only when the view changes and a still map would
    // leave the marker at the origin.
    const Point p = s->localOf(m.at);
    m.object.setPosition(p.x, p.y);
    s->markers.push_back(std::move(m));
    return s->markers.back().id;
}

bool MapView::removeMarker(int markerId) {
    auto* s = detail::writable(*this);
    if (!s) return false;
    const auto it = std::find_if(s->markers.begin(), s->markers.end(), [&](const auto& m) { return m.id == markerId; });
    if (it == s->markers.end()) return false;
    // The drawn object goes first; after the erase the iterator is no longer valid.
    it->object.remove();
    s->markers.erase(it);
    return true;
}

void MapView::removeAllMarkers() {
    auto* s = detail::writable(*this);
    if (!s) return;
    for (auto& m : s->markers) m.object.remove();
    s->markers.clear();
}

// The stage point is worked out at the time of the call, so a list kept by the caller goes stale
// when the map moves.
std::vector<Marker> MapView::markers() const {
    std::vector<Marker> out;
    if (!state_) return out;
    for (const auto& m : state_->markers) {
        const Point local = state_->localOf(m.at);
        out.push_back({m.id, m.at.latitude, m.at.longitude, m.imageFile, state_->surface.localToContent(local.x, local.y),
                       m.object});
    }
    return out;
}

int MapView::addMapTapListener(MapTapListener listener) {
    auto* s = detail::writable(*this);
    if (!s || !listener) return 0;
    const int id = s->nextListenerId++;
    s->tapListeners.emplace_back(id, std::move(listener));
    return id;
}

// Allowed from inside a tap listener, since reportTap walks a copy of the list.
void MapView::removeMapTapListener(int listenerId) {
    if (!state_) return;
    std::erase_if(state_->tapListeners, [&](const auto& l) { return l.first == listenerId; });
}

std::optional<Coordinate> MapView::currentLocation() const {
    if (!state_) return std::nullopt;
    // This map's own fix comes before the module's last update.
    if (state_->lastFix) return state_->lastFix;
    // A position the device gave before this map existed still counts.
    if (const auto last = location::lastUpdate(); last && last->hasPosition)
        return Coordinate{last->latitude, last->longitude};
    return std::nullopt;
}

void MapView::nearestAddress(double latitude, double longitude, AddressHandler handler) {
    if (!detail::writable(*this) || !handler) return;
    // Weak, so a request that is still waiting does not keep a removed map alive.
    std::weak_ptr<MapState> weak = state_;
    detail::reverseGeocode({latitude, longitude}, [weak, handler = std::move(handler)](const Address& answer) {
        const auto s = weak.lock();
        if (!s || !s->alive()) return;  // the map went away meanwhile
        protectedCall("geocoding", [&] { handler(answer); });
    });
}

// Not limited to the view: a coordinate out of sight gives a point outside the rectangle.
Point MapView::pointOf(double latitude, double longitude) const {
    if (!state_) return {};
    const Point local = state_->localOf({latitude, longitude});
    return state_->surface.localToContent(local.x, local.y);
}

std::optional<Coordinate> MapView::coordinateAt(double stageX, double stageY) const {
    if (!state_) return std::nullopt;
    const Point local = state_->surface.contentToLocal(stageX, stageY);
    if (local.x < 0 || local.y < 0 || local.x > state_->width || local.y > state_->height) return std::nullopt;
    const WorldPoint w = state_->worldAt(local);
    if (w.y < 0 || w.y > 1) return std::nullopt;
    return unproject(w);
}

double MapView::viewWidth() const { return state_ ? state_->width : 0; }
double MapView::viewHeight() const { return state_ ? state_->height : 0; }

void MapView::setAttribution(const std::string& text) {
    auto* s = detail::writable(*this);
    if (!s) return;
    s->attribution.setText(text);
    // Empty text hides the backing as well, which would otherwise remain as a small pale box.
    s->attribution.setVisible(!text.empty());
    s->attributionBack.setVisible(!text.empty());
    s->placeAttribution();
}

MapView newMapView(Object parent, double x, double y, double width, double height) {
    auto s = std::make_shared<MapState>();
    s->width = std::max(0.0, width);
    s->height = std::max(0.0, height);
    s->tile = tileSize();
    s->group = display::newGroup(parent);
    s->group.setPosition(x, y);
    MapView view(s->group, s);
    // If the group could not be made, the handle comes back already closed, with no hooks or
    // listeners registered and nothing to undo.
    if (!s->group.alive()) {
        s->closed = true;
        return view;
    }

    s->surface = display::newGroup(s->group);
    // The group's origin is the map's middle, the surface's its top left corner. worldAt, localOf
    // and the touch area all count from that corner.
    s->surface.setPosition(-s->width / 2, -s->height / 2);
    s->surface.setClip(s->width, s->height);
    s->touchArea = display::newRect(s->surface, 0, 0, s->width, s->height);
    s->touchArea.setAnchor(0, 0);
    s->touchArea.setFill(Color{0, 0, 0, 0});
    s->markerLayer = display::newGroup(s->surface);
    s->attributionBack = display::newRect(s->surface, 0, 0, 1, 1);
    s->attributionBack.setFill(Color{1, 1, 1, 0.7});
    display::TextOptions t;
    t.parent = s->surface;
    t.text = detail::kDefaultAttribution;
    t.font = "Ubuntu-R";
    t.fontSize = detail::kAttributionSize;
    s->attribution = display::newText(t);
    s->attribution.setFill(Color::rgb255(60, 60, 60));
    s->placeAttribution();
    s->centre = project({0, 0});

    // The callbacks below hold the state weakly: a strong reference would keep it alive for as
    // long as the callback is stored. Each one does nothing once the state is gone.
    std::weak_ptr<MapState> weak = s;
    s->surface.node()->customPaint = [weak](QPainter& p) {
        if (auto st = weak.lock()) detail::paintMap(p, *st);
    };
    s->touchArea.addTouchListener([weak](const TouchEvent& e) {
        if (auto st = weak.lock()) st->onTouch(e);
    });
    s->frameHook = motor::detail::addFrameHook([weak] {
        if (auto st = weak.lock()) st->onFrame();
    });
    static int serial = 0;
    // The serial gives each map its own key, so several can listen at once and close removes only
    // its own listener.
    s->locationKey = "map view " + std::to_string(++serial);
    location::addListener(s->locationKey, [weak](const location::Update& u) {
        if (auto st = weak.lock(); st && u.hasPosition) st->lastFix = Coordinate{u.latitude, u.longitude};
    });
    s->group.node()->onRemoved.push_back([weak] {
        if (auto st = weak.lock()) st->close();
    });
    detail::registry().add(s);
    return view;
}

}  // namespace motor::map
