// The map view on the manual clock with a scripted transport: taps and markers against Web
// Mercator, the zoom a region picks, panning and zoom gestures, tiles and geocoding requests with
// the key, answers read field by field, and nothing at all once the map is gone.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "motor/automation/driver.h"
#include "motor/core/containment.h"
#include "motor/location/location.h"
#include "motor/log/log.h"
#include "motor/map/automation.h"
#include "motor/map/map_view.h"
#include "motor/net/fake_transport.h"
#include "motor/scene/display.h"
#include "motor/settings/settings.h"
#include "motor/time/clock.h"
#include "motor/touch/touch.h"
#include "tests/support/engine_fixture.h"

namespace map = motor::map;
using motor::net::FakeAnswer;

namespace {

constexpr double kLat = 4.598889;  // the map picker's fixed centre
constexpr double kLon = -74.080833;
constexpr double kCx = 384;  // where the test maps are centred on the stage
constexpr double kCy = 512;
// Looked for in the request addresses, where it belongs, and in the log lines, where it must not
// appear.
const std::string kKey = "test-map-key-1234567890";

// Builds a tile picture in memory: one plain colour, 256 by 256, encoded as PNG so that the map
// decodes it as it would a real download.
std::string pngOf(QColor colour) {
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// The fake transport is a member, so it exists before SetUp scripts it and lasts through TearDown.
// Requests are recorded there and answered on the manual clock, with no network involved.
class MapViewTest : public obrix_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        map::automation::clearTileCache();
        // Plain http is accepted here because the address is the loopback; the geocoding test
        // shows another host being refused.
        motor::settings::set("map.tiles", "http://127.0.0.1:9/tiles/{z}/{x}/{y}.png");
        motor::settings::set("map.geocoder", "http://127.0.0.1:9/reverse");
        motor::settings::set("map.key", kKey);
        // Answers any tile address. A test may add a narrower pattern on top, as the failed tile
        // test does for a single tile.
        fake.answerDownload("/tiles/", FakeAnswer::text(pngOf(QColor(120, 180, 90))));
        motor::location::useFake(true);
    }
    // The geocoder script, the tile cache, the location and the settings are shared by the whole
    // process, so they are put back here for the next test.
    void TearDown() override {
        EngineTest::TearDown();
        map::automation::useFakeGeocoder(false);
        map::automation::clearGeocoderScript();
        map::automation::clearTileCache();
        motor::location::reset();
        motor::settings::reset();
    }

    // Centre and zoom are set without animation, so pointOf and coordinateAt can be used right
    // after this returns.
    map::MapView centredMap(int zoom, double width = 600, double height = 700) {
        map::MapView m = map::newMapView({}, kCx, kCy, width, height);
        m.setCenter(kLat, kLon);
        m.setZoom(zoom);
        return m;
    }

    // Keeps the order in which the tiles were asked, so the front entry is the first request made.
    std::vector<std::string> tileRequests() const {
        std::vector<std::string> out;
        for (const auto& r : fake.requests())
            if (r.url.find("/tiles/") != std::string::npos) out.push_back(r.url);
        return out;
    }

    motor::net::FakeTransport fake;
};

// Expected coordinates worked out with the slippy-map formulas for the phone's tile size.
struct TapCase {
    int zoom;
    double dx, dy;  // from the map's centre, stage units
    double latitude, longitude;
};
// The last four rows must stay the zoom 16 ones, since the marker test picks them by index 4 to 7.
// To check a row: at zoom 12 a unit is 360 / 4096 / 310.597 = 0.00028297 degrees of longitude, so
// 150 units east add 0.042446 and -74.080833 becomes -74.038387. A negative dy is up, towards the
// north.
const TapCase kTapCases[] = {
    {12, 0, 0, 4.598889000, -74.080833000},      {12, 150, -200, 4.655299157, -74.038387042},
    {12, -280, 330, 4.505802499, -74.160065454}, {12, 37.5, 12.25, 4.595433732, -74.070221511},
    {16, 0, 0, 4.598889000, -74.080833000},      {16, 150, -200, 4.602414766, -74.078180128},
    {16, -280, 330, 4.593071447, -74.085785028}, {16, 37.5, 12.25, 4.598673046, -74.080169782},
};

TEST_F(MapViewTest, TapsReportTheCoordinateUnderTheFingerAtTwoZoomLevels) {
    // The table was worked out for this tile size, so a change of the phone's profile shows here
    // before the rows fail.
    EXPECT_NEAR(map::tileSize(), 310.5971563981043, 1e-9);
    for (const auto& c : kTapCases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " at " << c.dx << ", " << c.dy);
        map::MapView m = centredMap(c.zoom);
        std::vector<map::MapTap> taps;
        m.addMapTapListener([&](const map::MapTap& t) { taps.push_back(t); });
        motor::touch::tap(kCx + c.dx, kCy + c.dy);
        ASSERT_EQ(taps.size(), 1u);
        // The table is rounded to nine decimals, which stays well within this tolerance.
        EXPECT_NEAR(taps[0].latitude, c.latitude, 1e-8);
        EXPECT_NEAR(taps[0].longitude, c.longitude, 1e-8);
        EXPECT_DOUBLE_EQ(taps[0].x, kCx + c.dx);

        // The table's nine decimals are 1e-4 units at zoom 16.
        const motor::Point p = m.pointOf(c.latitude, c.longitude);
        EXPECT_NEAR(p.x, kCx + c.dx, 1e-4);
        EXPECT_NEAR(p.y, kCy + c.dy, 1e-4);
        EXPECT_EQ(m.region().zoom, c.zoom);
        // The next map is laid over the same place, so the old one is removed before another tap
        // is sent.
        m.remove();
    }
    // A tap inside a moved and scaled parent group lands on the same coordinate.
    motor::Object holder = motor::display::newGroup();
    // Stage positions are 100 + 0.5 x and -50 + 0.5 y in this group. The map point 534, 312 is
    // therefore tapped at 367, 106, and the answer must equal the zoom 16 row for 150, -200.
    holder.setPosition(100, -50);
    holder.setScale(0.5);
    map::MapView inner = map::newMapView(holder, kCx, kCy, 600, 700);
    inner.setCenter(kLat, kLon);
    inner.setZoom(16);
    std::optional<map::MapTap> tap;
    inner.addMapTapListener([&](const map::MapTap& t) { tap = t; });
    motor::touch::tap(100 + (kCx + 150) * 0.5, -50 + (kCy - 200) * 0.5);
    ASSERT_TRUE(tap);
    EXPECT_NEAR(tap->latitude, 4.602414766, 1e-8);
    EXPECT_NEAR(tap->longitude, -74.078180128, 1e-8);
}

// The zoom is the closest whole level at which both spans still fit the view, so the tighter
// direction decides.
TEST_F(MapViewTest, RegionPicksTheZoomThatFitsTheSpan) {
    struct Case {
        double spanLatitude, spanLongitude, width, height;
        int zoom;
    };
    // In the first row height decides: at zoom 13 the 560 units show about 0.079 degrees of
    // latitude, at zoom 14 about 0.039, less than the 0.05 asked for. The last two rows let first
    // latitude and then longitude be the tight direction.
    const Case cases[] = {
        {0.05, 0.05, 768, 560, 13}, {0.03, 0.03, 806, 829, 14}, {0.5, 0.01, 700, 300, 9}, {0.01, 0.5, 700, 300, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spanLatitude << " x " << c.spanLongitude);
        map::MapView m = map::newMapView({}, kCx, kCy, c.width, c.height);
        m.setRegion(kLat, kLon, c.spanLatitude, c.spanLongitude);
        const map::Region r = m.region();
        EXPECT_EQ(r.zoom, c.zoom);
        EXPECT_NEAR(r.latitude, kLat, 1e-9);
        EXPECT_NEAR(r.longitude, kLon, 1e-9);
        // The whole span shows, and one level closer it would not.
        EXPECT_GE(r.spanLatitude, c.spanLatitude - 1e-9);
        EXPECT_GE(r.spanLongitude, c.spanLongitude - 1e-9);
        // One level closer halves both shown spans, so a span below twice the requested one would
        // no longer fit. It is enough that this holds in one direction.
        EXPECT_TRUE(r.spanLatitude < 2 * c.spanLatitude || r.spanLongitude < 2 * c.spanLongitude);
        m.remove();
    }

    // Animated: the region names the target at once, the view glides there.
    map::MapView m = map::newMapView({}, kCx, kCy, 768, 560);
    m.setRegion(kLat, kLon, 0.05, 0.05);
    m.setRegion(6.2088, -75.5675, 0.05, 0.05, true);
    // region() reads the target while pointOf reads the view as drawn. Before the clock moves, the
    // new centre is therefore still more than 100 units away from the middle.
    EXPECT_NEAR(m.region().latitude, 6.2088, 1e-9);
    EXPECT_GT(std::fabs(m.pointOf(6.2088, -75.5675).x - kCx), 100);
    // Passing the animation time by 50 ms makes sure that the glide has ended when the centre is
    // compared.
    motor::clock::advance(map::kAnimationMs + 50);
    EXPECT_NEAR(m.pointOf(6.2088, -75.5675).x, kCx, 1e-6);
    EXPECT_NEAR(m.pointOf(6.2088, -75.5675).y, kCy, 1e-6);
}

TEST_F(MapViewTest, MarkersStandOnTheirPointsAndMoveWithTheMap) {
    map::MapView m = centredMap(16);
    std::vector<int> ids;
    // These are the zoom 16 rows of the tap table. Their offsets from the centre are known, so
    // they give the stage point expected for each marker.
    for (int i = 4; i < 8; ++i) ids.push_back(m.addMarker(kTapCases[i].latitude, kTapCases[i].longitude, "Imagenes/IconoMarcador.png"));
    const int pin = m.addMarker(4.6, -74.08, "Imagenes/no-such-picture.png");

    // A snapshot: the points in it keep their values when the map moves, which lets the drag be
    // measured against it. The object handles still refer to the live pictures.
    auto markers = m.markers();
    ASSERT_EQ(markers.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        const auto& c = kTapCases[4 + i];
        const auto& mk = markers[static_cast<size_t>(i)];
        // Markers are listed in the order they were added.
        EXPECT_EQ(mk.id, ids[static_cast<size_t>(i)]);
        EXPECT_EQ(mk.imageFile, "Imagenes/IconoMarcador.png");
        EXPECT_NEAR(mk.point.x, kCx + c.dx, 1e-4);
        EXPECT_NEAR(mk.point.y, kCy + c.dy, 1e-4);
        // The 64 x 80 picture stands with its bottom centre on the point.
        const motor::Bounds b = mk.object.contentBounds();
        EXPECT_NEAR(b.xMin, mk.point.x - 32, 1e-5);
        EXPECT_NEAR(b.xMax, mk.point.x + 32, 1e-5);
        EXPECT_NEAR(b.yMax, mk.point.y, 1e-5);
        EXPECT_NEAR(b.yMin, mk.point.y - 80, 1e-5);
    }
    // A picture that does not load still shows a pin, its tip on the point.
    EXPECT_EQ(markers[4].id, pin);
    EXPECT_GT(markers[4].object.numChildren(), 0);
    EXPECT_NEAR(markers[4].object.contentBounds().yMax, markers[4].point.y, 1.0);

    // A drag pans the map under the finger: every marker moves with it.
    motor::touch::drag(kCx, kCy, kCx + 100, kCy - 60, 6);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(m.markers()[i].point.x, markers[i].point.x + 100, 1e-5);
        EXPECT_NEAR(m.markers()[i].point.y, markers[i].point.y - 60, 1e-5);
    }
    // The centre after the first drag. With scrolling off, the second drag must leave it exactly
    // as it is.
    const map::Coordinate moved{m.region().latitude, m.region().longitude};
    m.setScrollEnabled(false);
    motor::touch::drag(kCx, kCy, kCx - 200, kCy + 90, 6);
    EXPECT_DOUBLE_EQ(m.region().latitude, moved.latitude);
    EXPECT_DOUBLE_EQ(m.region().longitude, moved.longitude);

    // Removing a marker succeeds once and reports false for an id that is already gone. The handle
    // from the snapshot then tells that the picture went with it.
    EXPECT_TRUE(m.removeMarker(ids[1]));
    EXPECT_FALSE(m.removeMarker(ids[1]));
    EXPECT_FALSE(markers[1].object.alive());
    m.removeAllMarkers();
    EXPECT_TRUE(m.markers().empty());
    EXPECT_FALSE(markers[0].object.alive());
    EXPECT_FALSE(markers[4].object.alive());
}

// Each row performs one gesture on a new map at zoom 14 and gives the change of level. Single taps
// are still reported with zoom off.
TEST_F(MapViewTest, ZoomGesturesOnlyWhileZoomIsOn) {
    struct Case {
        const char* gesture;
        bool zoomOn;
        int change;
    };
    const Case cases[] = {
        {"double tap", true, +1}, {"double tap", false, 0},   {"pinch out", true, +1},
        {"pinch out", false, 0},  {"pinch in", true, -1},     {"slow second tap", true, 0},
    };
    // The pinch rows hold two touches down at the same time, under ids 1 and 2.
    motor::touch::setMultitouch(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gesture << (c.zoomOn ? " with zoom" : " without zoom"));
        map::MapView m = centredMap(14);
        m.setZoomEnabled(c.zoomOn);
        int taps = 0;
        m.addMapTapListener([&](const map::MapTap&) { ++taps; });
        const std::string g = c.gesture;
        const double fx = kCx + 120, fy = kCy - 90;
        // Zooming keeps the coordinate under the second tap, or between the fingers, in place.
        const motor::Point focus{g == "double tap" ? fx + 5 : fx, fy};
        // Read before the gesture and turned back into a stage point afterwards, which shows
        // whether the zoom kept this place still.
        const map::Coordinate under = *m.coordinateAt(focus.x, focus.y);
        if (g == "double tap" || g == "slow second tap") {
            motor::touch::tap(fx, fy);
            // 150 ms is quick enough for a double tap; 50 ms past the limit leaves two separate
            // taps and no zoom.
            motor::clock::advance(g == "double tap" ? 150 : map::kDoubleTapMs + 50);
            motor::touch::tap(fx + 5, fy);
            // Both taps reach the listeners even when together they zoom the map.
            EXPECT_EQ(taps, 2);
        } else {
            // Distances of each finger from the middle. Going from 50 to 105 spreads the fingers
            // 2.1 times, just over the doubling of one level; going to 24 gives 0.48, just under
            // half.
            const double from = 50, to = g == "pinch out" ? 105 : 24;
            // Both fingers move by the same amount in opposite directions, so the point between
            // them stays where it is.
            motor::touch::inject(motor::Phase::Began, fx - from, fy, 1);
            motor::touch::inject(motor::Phase::Began, fx + from, fy, 2);
            motor::touch::inject(motor::Phase::Moved, fx - to, fy, 1);
            motor::touch::inject(motor::Phase::Moved, fx + to, fy, 2);
            motor::touch::inject(motor::Phase::Ended, fx + to, fy, 2);
            motor::touch::inject(motor::Phase::Ended, fx - to, fy, 1);
            // A pinch must not be mistaken for taps, although both fingers go down and up again.
            EXPECT_EQ(taps, 0);
        }
        EXPECT_EQ(m.region().zoom, 14 + c.change);
        const motor::Point p = m.pointOf(under.latitude, under.longitude);
        EXPECT_NEAR(p.x, focus.x, 1e-6);
        EXPECT_NEAR(p.y, focus.y, 1e-6);
        m.remove();
        motor::clock::advance(500);
    }
}

TEST_F(MapViewTest, TilesAreAskedWithTheKeyNearestFirstAndKeptInMemory) {
    // Started before the map is made, so the lines logged with the first requests are checked as
    // well.
    motor::log::Capture log;
    map::MapView m = centredMap(15, 768, 1024);
    EXPECT_TRUE(tileRequests().empty());  // asked on the next frame, once the view is set
    // Steps of 1 ms stop at the first batch, before its answers can make room for further
    // requests.
    for (int i = 0; i < 20 && tileRequests().empty(); ++i) motor::clock::advance(1);
    const auto asked = tileRequests();
    EXPECT_EQ(asked.size(), 8u);  // a few at a time
    // The tile under the centre comes first. At zoom 15 the longitude gives 0.29422 x 32768 =
    // 9640.998 and the latitude row 15964.95, both rounded down.
    EXPECT_EQ(asked.front(), "http://127.0.0.1:9/tiles/15/9640/15964.png?key=" + kKey);

    // Frames ask for the rest as the first ones arrive; each tile only once.
    for (int i = 0; i < 20; ++i) motor::clock::advance(17);
    const auto all = tileRequests();
    // A tile asked twice would fall together in the set and make it smaller than the list.
    const std::set<std::string> distinct(all.begin(), all.end());
    EXPECT_EQ(distinct.size(), all.size());
    // 768 x 1024 units at 310.6 a tile around this centre: four columns of four rows.
    EXPECT_EQ(all.size(), 16u);
    EXPECT_EQ(map::automation::cachedTileCount(), static_cast<int>(all.size()));
    for (const auto& url : all) EXPECT_NE(url.find("?key=" + kKey), std::string::npos) << url;

    // Panning away and back asks only for the tiles that came into view.
    motor::touch::drag(kCx, kCy, kCx - 300, kCy, 4);
    for (int i = 0; i < 10; ++i) motor::clock::advance(17);
    const auto afterPan = tileRequests().size();
    motor::touch::drag(kCx, kCy, kCx + 300, kCy, 4);
    for (int i = 0; i < 10; ++i) motor::clock::advance(17);
    EXPECT_EQ(tileRequests().size(), afterPan);

    // The key is part of each address asked for, so a log line quoting a full address would give
    // it away.
    for (const auto& line : log.lines()) EXPECT_EQ(line.find(kKey), std::string::npos) << line;
}

TEST_F(MapViewTest, AFailedTileIsAskedAgainOnlyAfterAPause) {
    // This pattern is longer than the fixture's and wins for the one tile, while the others keep
    // loading.
    fake.answerDownload("/tiles/15/9640/15964.png", FakeAnswer::httpError(404, "not here"));
    map::MapView m = centredMap(15);
    for (int i = 0; i < 20; ++i) motor::clock::advance(17);
    // Adds 1 for each request of the failing tile, whatever follows it in the address.
    auto count = [&] {
        int n = 0;
        for (const auto& url : tileRequests()) n += url.find("/15/9640/15964.png") != std::string::npos;
        return n;
    };
    // The 20 frames take 340 ms, so a retry on the next frame would already show as a second
    // request.
    EXPECT_EQ(count(), 1);
    // After about 5.3 s in all there is still a single request, and after about 10.4 s there are
    // two, so the pause lies between those times.
    motor::clock::advance(5000);
    EXPECT_EQ(count(), 1);
    motor::clock::advance(5100);
    EXPECT_EQ(count(), 2);
}

// Each row pairs a reply with the address that must come out. The same map is used throughout, so
// a failed lookup must not disturb the ones after it.
TEST_F(MapViewTest, GeocodingAsksTheServiceAndReadsItsAnswer) {
    struct Case {
        const char* what;
        FakeAnswer answer;
        map::Address expected;
    };
    // Pairs with the first reply below: road becomes street, house_number streetDetail, suburb
    // cityDetail and state regionDetail.
    map::Address full;
    full.street = "Carrera 7";
    full.streetDetail = "63-10";
    full.city = "Bogotá";
    full.cityDetail = "Chapinero";
    full.regionDetail = "Bogotá D.C.";
    // Fields missing from the reply stay unset and are not filled with empty text; the country in
    // that reply has no place in the result.
    map::Address cityOnly;
    cityOnly.city = "Bogotá";
    // The server error carries a readable address on purpose: the status decides, so the body must
    // not be used.
    const Case cases[] = {
        {"a full address",
         FakeAnswer::json(R"({"address":{"road":"Carrera 7","house_number":"63-10","suburb":"Chapinero","city":"Bogotá","state":"Bogotá D.C."}})"),
         full},
        {"only a city", FakeAnswer::json(R"({"address":{"city":"Bogotá","country":"Colombia"}})"), cityOnly},
        {"nothing found", FakeAnswer::json(R"({"error":"Unable to geocode"})"), map::Address::error()},
        {"a server error", FakeAnswer::httpError(500, R"({"address":{"city":"Bogotá"}})"), map::Address::error()},
        {"no connection", FakeAnswer::transportError(), map::Address::error()},
        {"a page instead of JSON", FakeAnswer::text("<html>proxy</html>"), map::Address::error()},
    };
    motor::log::Capture log;
    map::MapView m = centredMap(15);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The record is emptied for each case, so the comparison below sees the request of this
        // case alone.
        fake.clearRecord();
        // The answer is held back for 30 ms and the clock then moves 40, so the callback falls
        // inside that step.
        fake.answerDownload("/reverse", c.answer.after(30));
        std::vector<map::Address> got;
        m.nearestAddress(4.6486, -74.0628, [&](const map::Address& a) { got.push_back(a); });
        EXPECT_TRUE(got.empty());  // never inside the call
        motor::clock::advance(40);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], c.expected);
        std::vector<std::string> asked;
        for (const auto& r : fake.requests())
            if (r.url.find("/reverse") != std::string::npos) asked.push_back(r.url);
        // Coordinates are written with seven decimals, so 4.6486 becomes 4.6486000. Comparing the
        // whole list also shows that one lookup sends one request.
        EXPECT_EQ(asked, std::vector<std::string>{"http://127.0.0.1:9/reverse?lat=4.6486000&lon=-74.0628000&format=json&key=" +
                                                  kKey});
    }
    for (const auto& line : log.lines()) EXPECT_EQ(line.find(kKey), std::string::npos) << line;

    // An address outside the loopback over plain http is refused before anything is sent.
    motor::settings::set("map.geocoder", "http://geo.example/reverse");
    fake.clearRecord();
    std::optional<map::Address> refused;
    m.nearestAddress(4.6, -74.1, [&](const map::Address& a) { refused = a; });
    // The refusal needs no reply, so a step of zero is enough for the callback to have run.
    motor::clock::advance(0);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->isError);
    for (const auto& r : fake.requests()) EXPECT_EQ(r.url.find("reverse"), std::string::npos) << r.url;
}

TEST_F(MapViewTest, AnswersAfterTheMapIsGoneDoNothing) {
    int calls = 0;
    auto count = [&](const map::Address&) { ++calls; };

    // From the service, late.
    fake.answerDownload("/reverse", FakeAnswer::json(R"({"address":{"city":"Bogotá"}})").after(100));
    motor::Object screen = motor::display::newGroup();
    map::MapView inGroup = map::newMapView(screen, kCx, kCy, 600, 700);
    inGroup.nearestAddress(4.6, -74.1, count);
    motor::clock::advance(50);
    screen.remove();  // the map goes with its screen
    motor::clock::advance(200);
    EXPECT_EQ(calls, 0);

    // From the scripted geocoder, answered after removal.
    map::automation::useFakeGeocoder(true);
    // This request is left waiting, as no answer has been queued.
    map::MapView m = centredMap(15);
    m.nearestAddress(4.6, -74.1, count);
    const auto pending = map::automation::pendingGeocodings();
    ASSERT_EQ(pending.size(), 1u);
    m.remove();
    // The scripted geocoder still accepts the answer, since the request is pending, but the
    // callback of the removed map is not run.
    EXPECT_TRUE(map::automation::answerGeocoding(pending[0].id, map::Address::error()));
    motor::clock::advance(10);
    EXPECT_EQ(calls, 0);

    // A removed map asks nothing.
    m.nearestAddress(4.6, -74.1, count);
    // The call on the removed map does not even leave a waiting request behind.
    EXPECT_TRUE(map::automation::pendingGeocodings().empty());
    motor::clock::advance(10);
    EXPECT_EQ(calls, 0);
    // Late answers must be dropped quietly, not by a callback failing and the error being caught
    // on the way.
    EXPECT_TRUE(motor::containedErrors().empty());
}

TEST_F(MapViewTest, ScriptedGeocoderAnswersInTheOrderGiven) {
    map::automation::useFakeGeocoder(true);
    map::MapView m = centredMap(15);
    std::vector<std::string> got;
    // Makes a callback that notes who asked and what came: the city, error for a failed lookup, or
    // a dash when an address has no city. The name is captured by value because the parameter is
    // gone once note returns.
    auto note = [&](const char* who) {
        return [&got, who](const map::Address& a) { got.push_back(std::string(who) + ":" + a.city.value_or(a.isError ? "error" : "-")); };
    };
    map::Address queued;
    queued.city = "Chía";
    // A queued answer is used up by the next request. The first lookup is answered from it, and
    // the other two have to wait.
    map::automation::queueGeocoderAnswer(queued);
    m.nearestAddress(4.86, -74.05, note("first"));
    m.nearestAddress(4.60, -74.08, note("second"));
    m.nearestAddress(4.65, -74.06, note("third"));
    motor::clock::advance(0);
    EXPECT_EQ(got, std::vector<std::string>{"first:Chía"});

    const auto pending = map::automation::pendingGeocodings();
    ASSERT_EQ(pending.size(), 2u);
    // The answered request has left the list, so index 1 is the third lookup.
    EXPECT_DOUBLE_EQ(pending[1].latitude, 4.65);
    map::Address bogota;
    bogota.city = "Bogotá";
    ASSERT_TRUE(map::automation::answerGeocoding(pending[1].id, bogota));  // the later one first
    motor::clock::advance(0);
    map::automation::useFakeGeocoder(false);  // what still waits fails
    motor::clock::advance(0);
    EXPECT_EQ(got, (std::vector<std::string>{"first:Chía", "third:Bogotá", "second:error"}));
    // This record keeps answered requests too, so it holds all three lookups.
    EXPECT_EQ(map::automation::geocoderRequests().size(), 3u);
    // While the fake is on, nothing may go to the transport, and switching it off must not send
    // the waiting request there.
    for (const auto& r : fake.requests()) EXPECT_EQ(r.url.find("reverse"), std::string::npos) << r.url;
}

TEST_F(MapViewTest, CurrentLocationFollowsTheDevice) {
    map::MapView m = centredMap(15);
    // No position has been given yet, which shows as an empty optional and not as 0, 0.
    EXPECT_FALSE(m.currentLocation());
    // The fake location service chosen in SetUp passes this fix on at once, with no step of the
    // clock.
    motor::location::injectFix(4.61, -74.07);
    ASSERT_TRUE(m.currentLocation());
    EXPECT_DOUBLE_EQ(m.currentLocation()->latitude, 4.61);

    // A map made later knows the position the device gave before.
    map::MapView later = centredMap(15);
    ASSERT_TRUE(later.currentLocation());
    EXPECT_DOUBLE_EQ(later.currentLocation()->latitude, 4.61);

    motor::location::injectError("no position in time");
    ASSERT_TRUE(m.currentLocation());  // the last known position stays
    EXPECT_DOUBLE_EQ(m.currentLocation()->longitude, -74.07);

    // The map stops following once removed.
    const int listeners = motor::location::listenerCount();
    m.remove();
    EXPECT_EQ(motor::location::listenerCount(), listeners - 1);
}

TEST_F(MapViewTest, ARemovedMapIsInertAndAThrowingListenerIsContained) {
    map::MapView m = centredMap(15);
    int later = 0;
    // The throwing listener is registered first, so the count of the second one shows that the tap
    // was still passed on after the error.
    m.addMapTapListener([](const map::MapTap&) { throw std::runtime_error("boom"); });
    m.addMapTapListener([&](const map::MapTap&) { ++later; });
    motor::touch::tap(kCx, kCy);
    ASSERT_EQ(motor::containedErrors().size(), 1u);
    EXPECT_EQ(motor::containedErrors()[0].origin, "map");
    EXPECT_EQ(later, 1);

    m.addMarker(kLat, kLon);
    // Kept to compare with the map after its removal: changes are ignored then, while reads return
    // the last state.
    const map::Region before = m.region();
    m.remove();
    m.setCenter(6.2, -75.5);
    m.setRegion(6.2, -75.5, 1, 1);
    m.setZoom(3);
    // Both adding calls return 0 on a removed map, in place of an id.
    EXPECT_EQ(m.addMarker(6.2, -75.5), 0);
    EXPECT_EQ(m.addMapTapListener([](const map::MapTap&) {}), 0);
    EXPECT_EQ(m.region().zoom, before.zoom);
    EXPECT_DOUBLE_EQ(m.region().latitude, before.latitude);
    EXPECT_EQ(m.markers().size(), 1u);  // read as it was
    // The touch must not reach the old listeners, so the count stays at the one tap made before.
    motor::touch::tap(kCx, kCy);
    EXPECT_EQ(later, 1);
    // Automation no longer finds the map either, so a tap by coordinate has no target.
    EXPECT_FALSE(map::automation::find().state());
    EXPECT_FALSE(map::automation::tapAt(kLat, kLon));
}

TEST_F(MapViewTest, AutomationTapsAtACoordinateOnlyWhereTheMapShows) {
    map::MapView m = centredMap(16);
    m.setId("mapa");
    std::optional<map::MapTap> tap;
    m.addMapTapListener([&](const map::MapTap& t) { tap = t; });
    // The coordinate is the zoom 16 table row for 150, -200, so the tap has to arrive at that
    // offset from the centre.
    ASSERT_TRUE(map::automation::tapAt(4.602414766, -74.078180128, "mapa"));
    ASSERT_TRUE(tap);
    EXPECT_NEAR(tap->x, kCx + 150, 1e-4);
    EXPECT_NEAR(tap->y, kCy - 200, 1e-4);

    tap.reset();
    EXPECT_FALSE(map::automation::tapAt(6.2, -75.5, "mapa"));  // far off the view
    // A rectangle that listens for touches now covers the map's centre. A finger there would meet
    // the rectangle, so the tap by coordinate has to report false.
    motor::Object cover = motor::display::newRect({}, kCx, kCy, 100, 100);
    cover.addTouchListener([](const motor::TouchEvent&) {});
    EXPECT_FALSE(map::automation::tapAt(kLat, kLon, "mapa"));
    // Neither refused tap may have reached the listener; the result was emptied before them.
    EXPECT_FALSE(tap);
    EXPECT_FALSE(map::automation::tapAt(kLat, kLon, "otro"));

    const auto region = map::automation::region("mapa");
    ASSERT_TRUE(region);
    EXPECT_EQ(region->zoom, 16);
}

TEST_F(MapViewTest, AutomationVerbsTapReadAndScriptTheGeocoder) {
    namespace automation = motor::automation;
    map::MapView m = centredMap(16);
    m.setId("mapa");
    m.addMarker(kLat, kLon, "Imagenes/IconoMarcador.png");
    std::vector<map::MapTap> taps;
    m.addMapTapListener([&](const map::MapTap& t) { taps.push_back(t); });

    // The same table row as before, now through the verb, whose reply also gives the stage
    // position of the tap.
    auto tap = automation::execute({{"cmd", "mapTap"}, {"map", "mapa"}, {"latitude", 4.602414766}, {"longitude", -74.078180128}});
    EXPECT_EQ(tap["ok"], true) << tap.dump();
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_NEAR(tap["x"].get<double>(), kCx + 150, 1e-4);
    // Without a map id the verb picks the map by itself; the coordinate lies far outside the view,
    // so it is refused.
    EXPECT_EQ(automation::execute({{"cmd", "mapTap"}, {"latitude", 40.0}, {"longitude", 3.0}})["ok"], false);

    const auto state = automation::execute({{"cmd", "mapState"}});
    EXPECT_EQ(state["id"], "mapa");
    EXPECT_EQ(state["region"]["zoom"], 16);
    ASSERT_EQ(state["markers"].size(), 1u);
    EXPECT_EQ(state["markers"][0]["image"], "Imagenes/IconoMarcador.png");
    // The marker was put on the map's centre coordinate, so its stage position is the centre of
    // the view.
    EXPECT_NEAR(state["markers"][0]["x"].get<double>(), kCx, 1e-6);
    // Null until the device has given a position.
    EXPECT_TRUE(state["location"].is_null());

    auto geo = automation::execute({{"cmd", "geocoder"}, {"fake", true}});
    EXPECT_EQ(geo["fake"], true);
    std::optional<map::Address> got;
    m.nearestAddress(4.6, -74.1, [&](const map::Address& a) { got = a; });
    // Without further fields the verb changes nothing and lists the waiting lookups. The request
    // number found there is what an answer must name.
    geo = automation::execute({{"cmd", "geocoder"}});
    ASSERT_EQ(geo["pending"].size(), 1u);
    const int request = geo["pending"][0]["request"];
    // A null field and a missing one both leave that part of the address unset, as the check of
    // street shows. The reply already lists nothing pending, though the callback is only checked
    // after the clock step.
    geo = automation::execute({{"cmd", "geocoder"},
                               {"request", request},
                               {"answer", {{"city", "Bogotá"}, {"street", nullptr}, {"cityDetail", "Chapinero"}}}});
    EXPECT_EQ(geo["ok"], true) << geo.dump();
    EXPECT_TRUE(geo["pending"].empty());
    motor::clock::advance(0);
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->isError);
    EXPECT_EQ(got->city, "Bogotá");
    EXPECT_EQ(got->cityDetail, "Chapinero");
    EXPECT_FALSE(got->street);
    // A request can be answered once; its number is no longer waiting, so even an error answer is
    // refused.
    EXPECT_EQ(automation::execute({{"cmd", "geocoder"}, {"request", request}, {"answer", {{"error", true}}}})["ok"], false);
}

}  // namespace
