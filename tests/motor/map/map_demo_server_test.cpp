// The map over the demo back end, through the real network stack: its tiles drawn where Web
// Mercator puts them (compared pixel by pixel with the tiles the server draws), the markers on
// top, and reverse geocoding of its neighbourhood table. The screenshot is saved for people to
// look at.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/admin/faults.h"
#include "backend/admin/request_log.h"
#include "backend/maps/tiles.h"
#include "motor/automation/driver.h"
#include "motor/engine.h"
#include "motor/map/automation.h"
#include "motor/map/map_view.h"
#include "motor/render/screenshot.h"
#include "motor/scene/display.h"
#include "motor/settings/settings.h"
#include "motor/stage/screen.h"
#include "motor/time/clock.h"
#include "tests/support/demo_backend.h"
#include "tests/support/engine_fixture.h"

namespace map = motor::map;

namespace {

// The same value is set as the map key, searched for in the tile addresses and compared with the
// logged geocoder requests.
const std::string kKey = "demo-map-key-abcdefghijklmnopqrstuvwxyz";

// Runs the map against a server living in the test process. Replies come over real connections
// while frames come from the manual clock, so waiting has to drive both.
class MapOverDemoServer : public obrix_test::EngineTest {
protected:
    // The server is started before the settings are written because its root address is part of
    // them. The braces in the tile address are filled in for each tile by the map.
    void SetUp() override {
        EngineTest::SetUp();
        backend = std::make_unique<obrix_test::DemoBackend>();
        const std::string root = backend->server().rootUrl();
        motor::settings::set("map.tiles", root + "/tiles/{z}/{x}/{y}.png");
        motor::settings::set("map.geocoder", root + "/reverse");
        motor::settings::set("map.key", kKey);
        // Tiles kept from another test would not be requested again, and the comparison of the
        // request log with the cache would fail.
        map::automation::clearTileCache();
    }
    // The engine goes down while the server still exists; the server is destroyed last.
    void TearDown() override {
        EngineTest::TearDown();
        map::automation::clearTileCache();
        backend.reset();  // resets the settings too
    }

    // Real replies on the Qt loop, frames on the manual clock, until cond holds.
    static bool runUntil(const std::function<bool()>& cond, int timeoutMs = 5000) {
        // The limit is measured in real time because the replies are real, while the map sees 16
        // ms per round. The condition is tested once more at the end, so a timeout is returned as
        // false.
        QElapsedTimer t;
        t.start();
        while (!cond() && t.elapsed() < timeoutMs) {
            motor::processEvents();
            motor::clock::advance(16);
        }
        return cond();
    }

    std::unique_ptr<obrix_test::DemoBackend> backend;
};

// Turns a stage point into a screenshot pixel: shift by the stage origin, scale, round down. Floor
// and a plain cast differ left of or above the origin, where -0.3 must become -1 and not 0.
QPoint pixelOf(const motor::Point& p) {
    const double k = motor::screen::scale() * motor::screen::profile().pixelScale;
    return QPoint(static_cast<int>(std::floor((p.x - motor::screen::originX()) * k)),
                  static_cast<int>(std::floor((p.y - motor::screen::originY()) * k)));
}

// Compares channel by channel; the tolerance is in steps of 0 to 255.
void expectColour(const QColor& got, const QColor& want, int tolerance) {
    EXPECT_NEAR(got.red(), want.red(), tolerance) << got.name().toStdString() << " vs " << want.name().toStdString();
    EXPECT_NEAR(got.green(), want.green(), tolerance);
    EXPECT_NEAR(got.blue(), want.blue(), tolerance);
}

TEST_F(MapOverDemoServer, TilesAreDrawnWhereTheyBelongWithTheMarkersOnTop) {
    motor::Object screen = motor::display::newGroup();
    // A white ground under the map makes a tile that was not drawn show up as white in the
    // samples.
    motor::display::newRect(screen, 384, 512, 768, 1024).setFill(motor::Color{1, 1, 1, 1});
    // As wide as the screen shows, as the app's map screens make it.
    map::MapView m = map::newMapView(screen, 384, 560, motor::screen::visibleWidth(), 800);
    m.setMapType("standard");
    m.setRegion(4.6486, -74.0628, 0.03, 0.03);
    m.setZoomEnabled(false);
    const map::Region r = m.region();
    // The tile arithmetic below builds on this zoom, so a different one stops the test here.
    ASSERT_EQ(r.zoom, 14);
    m.addMarker(4.6420, -74.0700, "Imagenes/IconoMarcadorRadio.png");
    const int pin = m.addMarker(4.6440, -74.0560, "Imagenes/IconoMarcador.png");

    // Done when the cache holds as many tiles as were asked for, which means none is still on its
    // way. The lower bound of nine keeps the condition from holding at the start, when both counts
    // are zero.
    ASSERT_TRUE(runUntil([] {
        const auto asked = map::automation::requestedTiles();
        return asked.size() >= 9 && map::automation::cachedTileCount() == static_cast<int>(asked.size());
    }));
    for (const auto& url : map::automation::requestedTiles()) EXPECT_NE(url.find("?key=" + kKey), std::string::npos);
    int tileRequests = 0;
    // Adds 1 for each logged tile request answered with 200. Equality with the cache shows that
    // the tiles came from the server and were fetched once each.
    for (const auto& e : backend->server().requestLog().entries()) tileRequests += e.route == "tiles" && e.status == 200;
    EXPECT_EQ(tileRequests, map::automation::cachedTileCount());

    const auto png = motor::render::screenshotPng();
    QImage shot = QImage::fromData(png.data(), static_cast<int>(png.size())).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shot.isNull());
    const QString dir = QStringLiteral(OBRIX_TEST_OUTPUT_DIR "/screenshots");
    QDir().mkpath(dir);
    shot.save(dir + QStringLiteral("/map_demo_tiles.png"));

    // The tile under the centre, as the server draws it, against what the screen shows.
    const map::WorldPoint centre = map::project({r.latitude, r.longitude});
    // At zoom 14 the world is 2^14 = 16384 tiles wide, and project gives positions as fractions of
    // it. Longitude -74.0628 lies at 0.29427, times 16384 is 4821.3, so the centre falls in column
    // 4821.
    const int n = 1 << r.zoom;
    const int tx = static_cast<int>(centre.x * n);
    const int ty = static_cast<int>(centre.y * n);
    const auto tilePng = obrix::backend::maps::drawTile(r.zoom, tx, ty);
    ASSERT_TRUE(tilePng);
    const QImage tile = QImage::fromData(reinterpret_cast<const uchar*>(tilePng->data()), static_cast<int>(tilePng->size()));
    // Dividing the tile numbers by n gives the tile's top left corner as world fractions. Taken
    // back to a coordinate and then through pointOf, it yields the stage point from which the
    // tile's pixels are counted.
    const map::Coordinate corner = map::unproject({static_cast<double>(tx) / n, static_cast<double>(ty) / n});
    const motor::Point origin = m.pointOf(corner.latitude, corner.longitude);
    // A tile picture is 256 pixels wide but is drawn tileSize() units wide; with 310.6 units that
    // makes about 1.21 units for a pixel.
    const double unitsPerPixel = map::tileSize() / 256;
    // Ground, street columns and rows, the far corner: wherever no marker covers the tile.
    const auto markers = m.markers();
    // The margin of 2 units also rules out samples at a marker's edge, where the picture and the
    // tile may blend.
    auto underMarker = [&](const motor::Point& p) {
        for (const auto& mk : markers) {
            const motor::Bounds b = mk.object.contentBounds();
            if (p.x >= b.xMin - 2 && p.x <= b.xMax + 2 && p.y >= b.yMin - 2 && p.y <= b.yMax + 2) return true;
        }
        return false;
    };
    int sampled = 0;
    for (const QPoint px : {QPoint(48, 48), QPoint(33, 48), QPoint(80, 97), QPoint(220, 230), QPoint(161, 200),
                            QPoint(200, 33), QPoint(97, 150)}) {
        SCOPED_TRACE(testing::Message() << "tile pixel " << px.x() << ", " << px.y());
        // The half aims at the middle of the tile pixel, away from its borders, so rounding to a
        // screen pixel is less likely to land on a neighbour.
        const motor::Point stage{origin.x + (px.x() + 0.5) * unitsPerPixel, origin.y + (px.y() + 0.5) * unitsPerPixel};
        if (underMarker(stage)) continue;
        expectColour(shot.pixelColor(pixelOf(stage)), tile.pixelColor(px), 8);
        ++sampled;
    }
    // Samples under a marker are skipped silently, so this asks that at least four of the seven
    // were really compared.
    EXPECT_GE(sampled, 4);

    // The pin's picture stands on its point, over the tiles.
    const QImage pinPicture(QStringLiteral(OBRIX_SOURCE_DIR "/app/Imagenes/IconoMarcador.png"));
    ASSERT_FALSE(pinPicture.isNull());
    // The marker is looked up by the id that addMarker returned, since two markers are on the map.
    std::optional<map::Marker> pinMarker;
    for (const auto& mk : m.markers())
        if (mk.id == pin) pinMarker = mk;
    ASSERT_TRUE(pinMarker);
    int compared = 0;
    // Walks down column 32, the middle of the picture, from row 10 to row 66 in steps of seven.
    for (int y = 10; y < 70; y += 7) {
        const QColor want = pinPicture.pixelColor(32, y);
        // A translucent pixel would show part of the tile beneath it and could not be compared
        // with the picture alone.
        if (want.alpha() < 255) continue;
        // The picture's bottom edge sits on the marker's point and one picture pixel is one stage
        // unit, so row y lies at point.y - 80 + y: row 10 is 70 units above the point.
        const motor::Point stage{pinMarker->point.x + 0.5, pinMarker->point.y - 80 + y + 0.5};
        expectColour(shot.pixelColor(pixelOf(stage)), want, 40);
        ++compared;
    }
    // Guards against a picture whose rows were all skipped: three or more must have been opaque.
    EXPECT_GT(compared, 2);
    EXPECT_TRUE(motor::automation::find(motor::automation::byText("© OpenStreetMap")));
}

TEST_F(MapOverDemoServer, ReverseGeocodingOfTheDemoNeighbourhoods) {
    map::MapView m = map::newMapView({}, 384, 512, 700, 800);
    m.setRegion(4.6486, -74.0628, 0.03, 0.03);

    // The optional stays empty until the callback runs, so it serves as the wait condition as well
    // as the result.
    std::optional<map::Address> chapinero;
    m.nearestAddress(4.6486, -74.0628, [&](const map::Address& a) { chapinero = a; });
    ASSERT_TRUE(obrix_test::waitFor([&] { return chapinero.has_value(); }));
    EXPECT_FALSE(chapinero->isError);
    EXPECT_TRUE(chapinero->street.has_value());
    EXPECT_TRUE(chapinero->streetDetail.has_value());
    EXPECT_EQ(chapinero->city, "Bogotá");
    EXPECT_EQ(chapinero->cityDetail, "Chapinero");
    EXPECT_EQ(chapinero->regionDetail, "Bogotá D.C.");

    std::optional<map::Address> sea;
    // A point in the Atlantic, outside the table. The callback must still come, with an error in
    // place of an address.
    m.nearestAddress(0, -30, [&](const map::Address& a) { sea = a; });
    ASSERT_TRUE(obrix_test::waitFor([&] { return sea.has_value(); }));
    EXPECT_TRUE(sea->isError);

    // The same coordinate was answered properly above, so the error now can come from nothing but
    // the garbled reply.
    backend->server().faults().set("reverse", {obrix::backend::admin::FaultKind::NotJson, 0, 1});
    std::optional<map::Address> garbled;
    m.nearestAddress(4.6486, -74.0628, [&](const map::Address& a) { garbled = a; });
    ASSERT_TRUE(obrix_test::waitFor([&] { return garbled.has_value(); }));
    EXPECT_TRUE(garbled->isError);

    // The lookup at sea and the garbled one count as well, so three requests must be in the log,
    // and each has to carry the key.
    int asked = 0;
    for (const auto& e : backend->server().requestLog().entries()) {
        if (e.route != "reverse") continue;
        ++asked;
        bool keyed = false;
        for (const auto& f : e.fields) keyed |= f.name == "key" && f.value == kKey;
        EXPECT_TRUE(keyed);
    }
    EXPECT_EQ(asked, 3);
}

}  // namespace
