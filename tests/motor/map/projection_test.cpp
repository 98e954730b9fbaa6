// Web Mercator against the slippy-map tile numbers, the zoom that fits a span, the services'
// addresses and the reading of reverse-geocoding answers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "motor/map/address.h"
#include "motor/map/mercator.h"
#include "motor/map/service_address.h"

namespace map = motor::map;

namespace {

// A tile drawn 256 points wide on the phone profile (0.82421875 points per unit).
constexpr double kPhoneTile = 256 / 0.82421875;

// Each place goes through project() to a point in a square world of side 1, is checked against its
// tile and comes back through unproject(). The checks after the loop cover the edges of that
// world.
TEST(MapProjection, PlacesFallInTheirSlippyMapTiles) {
    struct Case {
        const char* place;
        double latitude, longitude;
        int zoom, tileX, tileY;
    };
    // Tile numbers from the published slippy-map formula.
    const Case cases[] = {
        {"Bogotá", 4.598889, -74.080833, 15, 9640, 15964},
        {"Medellín", 6.2088, -75.5675, 12, 1188, 1977},
        {"London", 51.5074, -0.1278, 10, 511, 340},
        {"Sydney", -33.8688, 151.2093, 14, 15073, 9831},
        {"by the date line", 0.0, 179.9999, 3, 7, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        const map::WorldPoint p = map::project({c.latitude, c.longitude});
        // At zoom z the world is 2^z tiles wide and high, so scaling by n and rounding down gives
        // the tile. London at zoom 10: x is (180 - 0.1278) / 360 = 0.499645, times 1024 is 511.6,
        // hence tile 511.
        const double n = std::ldexp(1.0, c.zoom);
        EXPECT_EQ(static_cast<int>(std::floor(p.x * n)), c.tileX);
        EXPECT_EQ(static_cast<int>(std::floor(p.y * n)), c.tileY);
        const map::Coordinate back = map::unproject(p);
        EXPECT_NEAR(back.latitude, c.latitude, 1e-9);
        EXPECT_NEAR(back.longitude, c.longitude, 1e-9);
    }
    // Longitudes go round; latitudes stop at the square world's edge.
    EXPECT_NEAR(map::project({10, 190}).x, map::project({10, -170}).x, 1e-12);
    // 180 itself becomes -180, so the date line has a single longitude.
    EXPECT_DOUBLE_EQ(map::wrapLongitude(180), -180);
    // y runs from 0 in the north to 1 in the south. The square world ends near 85.05 degrees;
    // without that limit 89.9 would give a y of about -0.62.
    EXPECT_NEAR(map::project({89.9, 0}).y, 0, 1e-12);
    EXPECT_NEAR(map::project({-89.9, 0}).y, 1, 1e-12);
}

TEST(MapProjection, ZoomIsTheLargestThatShowsTheWholeSpan) {
    struct Case {
        // Spans are in degrees; width and height are in the units of kPhoneTile, about 310.6 to a
        // tile.
        double latitude, spanLatitude, spanLongitude, width, height;
        int zoom;
    };
    // The expected zoom is the smaller of the two axes' fits, rounded down. In the first row 0.05
    // degrees fill the width of 768 at zoom 14.1 but the height of 560 already at 13.7, hence 13.
    // The second row fits up to about 14.9 on both axes, so rounding to the nearest zoom would cut
    // off part of the span.
    const Case cases[] = {
        {4.598889, 0.05, 0.05, 768, 560, 13},  // the map picker's opening region
        {4.598889, 0.03, 0.03, 806, 829, 14},  // the shift detail's map
        {6.2, 0.5, 0.01, 700, 300, 9},         // tall span in a wide view: latitude decides
        {6.2, 0.01, 0.5, 700, 300, 10},        // wide span: longitude decides
        {60, 1, 0.0001, 600, 600, 8},          // far north a degree of latitude is longer
        {4.6, 0, 0.02, 500, 500, 14},          // no latitude span: only longitude counts
        {0, 0, 0, 500, 500, map::kMaxZoom},    // no span at all: as close as it goes
        {0, 170, 360, 768, 1024, 1},           // the whole world
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spanLatitude << " x " << c.spanLongitude << " in " << c.width << " x "
                                        << c.height);
        // At latitude 60 Mercator stretches a degree of latitude by 1 / cos 60 = 2, which lowers
        // that row's fit from 9.4 to 8.4. The centre's longitude has no effect on scale, so 0 will
        // do.
        EXPECT_EQ(map::zoomToFit({c.latitude, 0}, c.spanLatitude, c.spanLongitude, c.width, c.height, kPhoneTile),
                  c.zoom);
    }
}

TEST(MapServiceAddresses, CarryTheKeyAsAQueryParameter) {
    struct Case {
        std::string made, expected;
    };
    // The key is joined with ? or, when the address already has a query, with &; an empty key adds
    // no parameter. Its reserved characters are encoded, or the & in "a b&c=d" would start another
    // parameter. Coordinates are written with seven fixed decimals.
    const Case cases[] = {
        {map::tileAddress("http://127.0.0.1:8080/tiles/{z}/{x}/{y}.png", 15, 9640, 15964, "AIzaTest-123_key"),
         "http://127.0.0.1:8080/tiles/15/9640/15964.png?key=AIzaTest-123_key"},
        {map::tileAddress("https://t.example/{z}/{x}/{y}.png?style=light", 3, 1, 2, "a b&c=d"),
         "https://t.example/3/1/2.png?style=light&key=a+b%26c%3Dd"},
        {map::tileAddress("https://t.example/{z}/{x}/{y}.png", 0, 0, 0, ""), "https://t.example/0/0/0.png"},
        {map::reverseAddress("http://127.0.0.1:9/reverse", 4.6486, -74.0628, "k"),
         "http://127.0.0.1:9/reverse?lat=4.6486000&lon=-74.0628000&format=json&key=k"},
        {map::reverseAddress("https://geo.example/reverse?zoom=18", -0.5, 179.25, ""),
         "https://geo.example/reverse?zoom=18&lat=-0.5000000&lon=179.2500000&format=json"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.made, c.expected);
}

TEST(MapReverseAnswer, NamesWhatTheServiceGivesAndNothingElse) {
    using Text = std::optional<std::string>;
    struct Case {
        const char* what;
        const char* body;
        bool isError;
        // An unset Text means the answer held nothing usable for that part, which includes an
        // empty string.
        Text street, streetDetail, city, cityDetail, regionDetail;
    };
    // An empty address object is still an answer, while a missing address or one of another type
    // is an error. A house number sent as the number 12 is kept as text, but null and a list leave
    // their parts unset.
    const Case cases[] = {
        {"everything",
         R"({"lat":"4.6486","address":{"road":"Carrera 7","house_number":"63-10","suburb":"Chapinero",
             "city":"Bogotá","state":"Bogotá D.C.","country":"Colombia"}})",
         false, "Carrera 7", "63-10", "Bogotá", "Chapinero", "Bogotá D.C."},
        {"no street and no number", R"({"address":{"city":"Bogotá","state":"Bogotá D.C."}})", false, {}, {}, "Bogotá",
         {}, "Bogotá D.C."},
        {"a town for a city", R"({"address":{"road":"Calle 3","town":"Chía","state":"Cundinamarca"}})", false,
         "Calle 3", {}, "Chía", {}, "Cundinamarca"},
        {"a village for a city", R"({"address":{"village":"Guatavita"}})", false, {}, {}, "Guatavita", {}, {}},
        {"a city beats a town", R"({"address":{"town":"T","city":"C"}})", false, {}, {}, "C", {}, {}},
        {"empty texts and odd types", R"({"address":{"road":"","house_number":12,"suburb":null,"state":["x"]}})",
         false, {}, "12", {}, {}, {}},
        {"an empty address", R"({"address":{}})", false, {}, {}, {}, {}, {}},
        {"the service found nothing", R"({"error":"Unable to geocode"})", true, {}, {}, {}, {}, {}},
        {"no address part", R"({"lat":"1","lon":"2"})", true, {}, {}, {}, {}, {}},
        {"an address that is no object", R"({"address":"Calle 1"})", true, {}, {}, {}, {}, {}},
        {"not JSON", "<html>502 Bad Gateway</html>", true, {}, {}, {}, {}, {}},
        {"cut short", R"({"address":{"road":"Carr)", true, {}, {}, {}, {}, {}},
        {"a list", "[]", true, {}, {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The parts are compared for errors too: a failed answer must leave all five unset, so the
        // truncated body must not yield "Carr" as a street.
        const map::Address a = map::parseReverseAnswer(c.body);
        EXPECT_EQ(a.isError, c.isError);
        EXPECT_EQ(a.street, c.street);
        EXPECT_EQ(a.streetDetail, c.streetDetail);
        EXPECT_EQ(a.city, c.city);
        EXPECT_EQ(a.cityDetail, c.cityDetail);
        EXPECT_EQ(a.regionDetail, c.regionDetail);
    }
}

}  // namespace
