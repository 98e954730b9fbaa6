/*
 * Checks how the source setting is parsed and how fixes and errors reach listeners, whether
 * injected, from a fixed or failing source, or as NMEA over TCP. The location state is shared by
 * the whole process, so the fixture resets it before and after each case and gathers updates in
 * one vector. Injected updates have arrived when the inject call returns; the others come through
 * the event loop, so those cases pump it until something is received. Each case picks its source,
 * or the fake, before it adds a listener.
 */
#include "motor/location/location.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <vector>

#include "motor/core/containment.h"
#include "motor/location/source_spec.h"
#include "motor/settings/settings.h"
#include "tests/support/environment.h"
#include "tests/support/app_fixture.h"

namespace {

namespace location = motor::location;
using Kind = motor::location::detail::SourceSpec::Kind;

using obrix_test::pumpUntil;

class Location : public testing::Test {
protected:
    std::vector<location::Update> received;
    // The function captures this, so no copy of it may run once the fixture is gone; TearDown
    // resets location while the vector still exists.
    location::Listener keep = [this](const location::Update& u) { received.push_back(u); };

    void SetUp() override {
        location::reset();
        // Contained errors outlive a case, and a leftover would upset the exact count that the
        // throwing listener's case expects.
        motor::clearContainedErrors();
    }
    void TearDown() override {
        location::reset();
        // Otherwise a location.source set by one case would still be in force in the next.
        motor::settings::reset();
        motor::clearContainedErrors();
    }
};

TEST_F(Location, SourceSettingForms) {
    struct Case {
        const char* text;
        Kind kind;
        double lat, lon;
        const char* nmea;
    };
    // Latitude ends at 90 and longitude at 180, so 91 and 181 are just outside. Spaces around the
    // numbers are allowed, a plain path and a file URL give the same source, and a socket needs
    // its port.
    const std::vector<Case> cases = {
        {"", Kind::None, 0, 0, ""},
        {"none", Kind::None, 0, 0, ""},
        {"fixed:4.6097,-74.0817", Kind::Fixed, 4.6097, -74.0817, ""},
        {"fixed: 4.5 , -74 ", Kind::Fixed, 4.5, -74, ""},
        {"fixed:91,0", Kind::Invalid, 0, 0, ""},
        {"fixed:0,181", Kind::Invalid, 0, 0, ""},
        {"fixed:4.6", Kind::Invalid, 0, 0, ""},
        {"fixed:norte,sur", Kind::Invalid, 0, 0, ""},
        {"nmea:/srv/demo/paseo.nmea", Kind::Nmea, 0, 0, "file:///srv/demo/paseo.nmea"},
        {"nmea:file:///srv/demo/paseo.nmea", Kind::Nmea, 0, 0, "file:///srv/demo/paseo.nmea"},
        {"nmea:", Kind::Invalid, 0, 0, ""},
        {"socket://127.0.0.1:7001", Kind::Nmea, 0, 0, "socket://127.0.0.1:7001"},
        {"socket://127.0.0.1", Kind::Invalid, 0, 0, ""},
        {"gps", Kind::Invalid, 0, 0, ""},
    };
    for (const auto& c : cases) {
        const auto spec = motor::location::detail::parseSource(c.text);
        EXPECT_EQ(spec.kind, c.kind) << c.text;
        // Coordinates and NMEA source are compared only for the kinds that use them; in the other
        // rows those columns are fillers.
        if (c.kind == Kind::Fixed) {
            EXPECT_DOUBLE_EQ(spec.latitude, c.lat) << c.text;
            EXPECT_DOUBLE_EQ(spec.longitude, c.lon) << c.text;
        }
        if (c.kind == Kind::Nmea) {
            EXPECT_EQ(spec.nmeaSource, c.nmea) << c.text;
        }
        if (c.kind == Kind::Invalid) {
            // Only the presence of an explanation is checked, so its wording is free to change.
            EXPECT_FALSE(spec.problem.empty()) << c.text;
        }
    }
}

TEST_F(Location, TheSameKeyRegistersOnceAndRemovalStopsUpdates) {
    location::useFake(true);
    int second = 0;
    EXPECT_TRUE(location::addListener("ObtenerCoordenadas", keep));
    EXPECT_FALSE(location::addListener("ObtenerCoordenadas", [&](const location::Update&) { ++second; }));
    EXPECT_EQ(location::listenerCount(), 1);

    location::injectFix(4.65, -74.05);
    location::injectError("sin señal");
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(second, 0);  // the first function stays
    EXPECT_TRUE(received[0].hasPosition);
    EXPECT_DOUBLE_EQ(received[0].latitude, 4.65);
    EXPECT_DOUBLE_EQ(received[0].longitude, -74.05);
    EXPECT_FALSE(received[1].hasPosition);
    EXPECT_EQ(received[1].error, "sin señal");
    // An error replaces the fix before it as the last update, so a caller must look at hasPosition
    // before using the coordinates.
    EXPECT_FALSE(location::lastUpdate()->hasPosition);

    location::removeListener("ObtenerCoordenadas");
    EXPECT_FALSE(location::hasListener("ObtenerCoordenadas"));
    location::injectFix(1, 2);
    EXPECT_EQ(received.size(), 2u);
}

TEST_F(Location, AThrowingListenerIsContained) {
    location::useFake(true);
    location::addListener("roto", [](const location::Update&) { throw std::runtime_error("x"); });
    location::addListener("bien", keep);
    // The exception must neither leave this call nor cost the other listener its update; it is
    // recorded once, under the origin location.
    location::injectFix(1, 2);
    EXPECT_EQ(received.size(), 1u);
    ASSERT_EQ(motor::containedErrors().size(), 1u);
    EXPECT_EQ(motor::containedErrors()[0].origin, "location");
}

TEST_F(Location, StaticSourcesAnswerEachNewListenerOnALaterTurn) {
    struct Case {
        const char* source;
        bool hasPosition;
    };
    // A bad setting or a file that cannot be read still answers, with an error in place of a
    // position, so a listener is not left waiting.
    const std::vector<Case> cases = {
        {"fixed:4.6097,-74.0817", true},
        {"none", false},
        {"fixed:500,0", false},
        {"nmea:/no/such/file.nmea", false},
    };
    for (const auto& c : cases) {
        // Each row starts afresh: the key must be free to register again, and an update left from
        // the row before would end the wait at once.
        location::reset();
        received.clear();
        motor::settings::set("location.source", c.source);
        location::addListener("a", keep);
        EXPECT_TRUE(received.empty()) << c.source;  // never inside addListener
        ASSERT_TRUE(pumpUntil([&] { return !received.empty(); })) << c.source;
        EXPECT_EQ(received[0].hasPosition, c.hasPosition) << c.source;
        if (c.hasPosition) {
            EXPECT_DOUBLE_EQ(received[0].latitude, 4.6097);
        } else {
            EXPECT_FALSE(received[0].error.empty()) << c.source;
        }
    }
}

// "$" + body + "*" + checksum, as a receiver sends it.
QByteArray sentence(const QByteArray& body) {
    // The checksum is the XOR of the bytes between $ and *, both left out. For the body AB it is
    // 0x41 ^ 0x42 = 3, which is padded to the two digits 03.
    unsigned char sum = 0;
    for (char c : body) sum ^= static_cast<unsigned char>(c);
    return "$" + body + "*" + QByteArray::number(sum, 16).toUpper().rightJustified(2, '0') + "\r\n";
}

// NMEA sentences over TCP reach listeners as positions.
TEST_F(Location, NmeaSocketSourceDeliversFixes) {
    QTcpServer server;
    // With no port given the system picks a free one, so serverPort can be read only after
    // listening.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    motor::settings::set("location.source", "socket://127.0.0.1:" + std::to_string(server.serverPort()));
    location::addListener("a", keep);
    ASSERT_TRUE(pumpUntil([&] { return server.hasPendingConnections(); }));
    // The server owns this socket as its child, so the case does not delete it.
    QTcpSocket* feed = server.nextPendingConnection();
    // 4°36.582'N 74°04.902'W: Bogotá.
    feed->write(sentence("GPRMC,120000.00,A,0436.582,N,07404.902,W,0.0,0.0,010126,,,A"));
    feed->write(sentence("GPGGA,120001.00,0436.582,N,07404.902,W,1,08,0.9,2600.0,M,0.0,M,,"));
    feed->flush();
    ASSERT_TRUE(pumpUntil([&] { return !received.empty(); }));
    EXPECT_TRUE(received[0].hasPosition);
    // 4 + 36.582 / 60 = 4.6097. The longitude is 74 + 4.902 / 60 = 74.0817, negative because it is
    // west.
    EXPECT_NEAR(received[0].latitude, 4.6097, 1e-3);
    EXPECT_NEAR(received[0].longitude, -74.0817, 1e-3);

    location::removeListener("a");  // the last listener stops the source
    // The stop is seen from the far end: the feed becomes unconnected once the source closes its
    // side, which takes further turns of the event loop.
    EXPECT_TRUE(pumpUntil([&] { return feed->state() == QAbstractSocket::UnconnectedState; }));
}

}  // namespace
