// The map's automation verbs. A "map" field names a map by id (absent: the newest).
//   mapTap   {latitude, longitude}      a finger's tap there -> {x, y}
//   mapState {}                         -> {id, mapType, region, zoomEnabled, scrollEnabled, markers, location}
//   geocoder {fake?, answer?, request?} switches the scripted geocoder, answers a waiting request
//            (or queues the answer for the next one) -> {fake, pending: [{request, latitude, longitude}]}
//   An answer is {street, streetDetail, city, cityDetail, regionDetail} (texts or null) or {error: true}.
#include "motor/automation/command_fields.h"
#include "motor/automation/driver.h"
#include "motor/map/automation.h"

namespace motor::map {
namespace {

using motor::automation::Failure;
using motor::automation::Json;
namespace fields = motor::automation::fields;

// Throws instead of returning an empty handle, so the verbs can use the result without checking
// it.
MapView named(const Json& c) {
    MapView map = automation::find(fields::text(c, "map", ""));
    if (!map.state()) throw Failure("no map view");
    return map;
}

Json mapTapVerb(const Json& c) {
    const MapView map = named(c);
    // Both numbers are required and are read before anything is touched, so an incomplete command
    // sends no tap.
    const double lat = fields::requiredNumber(c, "latitude");
    const double lon = fields::requiredNumber(c, "longitude");
    // Taken before the tap, because handling the tap may move the map; the reply tells where the
    // finger went down.
    const Point p = map.pointOf(lat, lon);
    if (!automation::tapAt(lat, lon, map.id())) throw Failure("the point is not on the map, or something covers it");
    return Json{{"x", p.x}, {"y", p.y}};
}

// Only reads. While the map glides, region is already the destination, but the markers' x and y
// are where they stand at this moment, in stage units.
Json mapStateVerb(const Json& c) {
    const MapView map = named(c);
    const Region r = map.region();
    Json markers = Json::array();
    for (const auto& m : map.markers())
        markers.push_back({{"id", m.id},
                           {"latitude", m.latitude},
                           {"longitude", m.longitude},
                           {"image", m.imageFile},
                           {"x", m.point.x},
                           {"y", m.point.y}});
    // Null when neither this map nor the location module has had a position yet.
    const auto here = map.currentLocation();
    return Json{{"id", map.id()},
                {"mapType", map.mapType()},
                {"region",
                 {{"latitude", r.latitude},
                  {"longitude", r.longitude},
                  {"spanLatitude", r.spanLatitude},
                  {"spanLongitude", r.spanLongitude},
                  {"zoom", r.zoom}}},
                {"zoomEnabled", map.zoomEnabled()},
                {"scrollEnabled", map.scrollEnabled()},
                {"markers", markers},
                {"location", here ? Json{{"latitude", here->latitude}, {"longitude", here->longitude}} : Json(nullptr)}};
}

// Turns the scripted answer into an Address. The texts are read even when error is true, so a
// wrongly typed one fails the command in either case.
Address addressOf(const Json& a) {
    if (!a.is_object()) throw Failure("\"answer\" must be an object");
    Address out;
    out.isError = fields::flag(a, "error", false);
    // A missing key and an explicit null both become an empty optional, while "" stays a present
    // but empty text. Other types throw, with the key in the message.
    auto read = [&](const char* key) -> std::optional<std::string> {
        const auto it = a.find(key);
        if (it == a.end() || it->is_null()) return std::nullopt;
        if (!it->is_string()) throw Failure(std::string("\"") + key + "\" must be a text or null");
        return it->get<std::string>();
    };
    out.street = read("street");
    out.streetDetail = read("streetDetail");
    out.city = read("city");
    out.cityDetail = read("cityDetail");
    out.regionDetail = read("regionDetail");
    return out;
}

// The steps run in a fixed order: switch, answer, then list. One command can therefore turn the
// fake on and queue an answer for it, and the reply shows the state afterwards. A failing answer
// does not undo the switch.
Json geocoderVerb(const Json& c) {
    if (c.contains("fake")) automation::useFakeGeocoder(fields::flag(c, "fake", false));
    if (c.contains("answer")) {
        // Parsed in full before it is handed on, so a malformed answer neither settles a waiting
        // request nor enters the queue.
        const Address answer = addressOf(c.at("answer"));
        if (c.contains("request")) {
            // With a request id the answer must reach a request that is waiting now; it is not
            // kept for later. Without one it goes to the queue.
            if (!automation::answerGeocoding(fields::integer(c, "request", 0), answer)) throw Failure("no such request waits");
        } else {
            automation::queueGeocoderAnswer(answer);
        }
    }
    Json pending = Json::array();
    for (const auto& r : automation::pendingGeocodings())
        pending.push_back({{"request", r.id}, {"latitude", r.latitude}, {"longitude", r.longitude}});
    return Json{{"fake", automation::fakeGeocoder()}, {"pending", pending},
                {"inFlight", automation::serviceGeocodingsInFlight()}};
}

}  // namespace

// Called while map_view.cpp's statics are being initialised, before main, so nothing here may
// depend on statics of other files being ready.
void registerMapVerbs() {
    motor::automation::registerVerb("mapTap", mapTapVerb);
    motor::automation::registerVerb("mapState", mapStateVerb);
    motor::automation::registerVerb("geocoder", geocoderVerb);
}

}  // namespace motor::map
