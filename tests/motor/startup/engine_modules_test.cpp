// The engine's modules load with their first use: a start that shows pictures and text but no web
// page, records nothing, asks for no position and reads no secret maps none of their libraries,
// and each first use brings its own library alone.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "motor/location/location.h"
#include "motor/media/recorder.h"
#include "motor/net/probe.h"
#include "motor/modules/module_loader.h"
#include "motor/render/renderer.h"
#include "motor/scene/display.h"
#include "motor/secure/keychain_backend.h"
#include "motor/secure/secure_store.h"
#include "motor/settings/settings.h"
#include "tests/motor/startup/loaded_libraries.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/environment.h"
#include "tests/support/app_fixture.h"

// The sound server's client library and GStreamer keep process-wide allocations they never free;
// the leak checker is told so for this program only.
extern "C" const char* __lsan_default_suppressions() { return "leak:libpulse\nleak:libgst\n"; }

namespace {

using obrix_test::loadedLibrary;

// The library each module brings. The plain network module brings only itself; libcurl comes
// with the TLS one, which only an https transfer loads, so no case here ever maps it (QtNetwork,
// its other library, is linked by the test programs themselves).
const std::vector<std::string> kModuleLibraries = {"libQt6WebEngineCore", "libQt6Multimedia", "libQt6Positioning",
                                                   "libmotor_keychain", "libmotor_transport.so", "libcurl"};

using obrix_test::pumpUntil;

// "$" + body + "*" + checksum, as a receiver sends it.
QByteArray sentence(const QByteArray& body) {
    unsigned char sum = 0;
    for (char c : body) sum ^= static_cast<unsigned char>(c);
    return "$" + body + "*" + QByteArray::number(sum, 16).toUpper().rightJustified(2, '0') + "\r\n";
}

// Expects exactly the libraries of `modules` (by index in kModuleLibraries) to be mapped.
void expectLoaded(const std::vector<size_t>& modules, const char* when) {
    for (size_t i = 0; i < kModuleLibraries.size(); ++i) {
        const bool wanted = std::find(modules.begin(), modules.end(), i) != modules.end();
        EXPECT_EQ(!loadedLibrary(kModuleLibraries[i]).empty(), wanted) << kModuleLibraries[i] << " " << when;
    }
}

class EngineModules : public obrix_test::EngineTest {
protected:
    void TearDown() override {
        motor::location::reset();
        motor::settings::reset();
        motor::media::Recorder::useFake(true);
        motor::secure::useMemoryBackend();
        obrix_test::EngineTest::TearDown();
    }
};

TEST_F(EngineModules, EachBringsItsLibraryWithItsFirstUse) {
    if (motor::modules::isLoaded("positioning") || !loadedLibrary("libQt6Positioning").empty())
        GTEST_SKIP() << "an earlier case in this process already used a module";
    constexpr size_t kMultimedia = 1, kPositioning = 2, kKeychain = 3, kNetwork = 4;

    // A screen of a photo, a logo and a text, painted.
    auto group = motor::display::newGroup();
    motor::display::newImageRect(group, "Imagenes/background5.jpg", motor::Directory::Resource, 764, 1028);
    motor::display::newImage(group, "Imagenes/logo.png");
    motor::display::TextOptions text;
    text.parent = group;
    text.text = "Bienvenido";
    text.font = "Ubuntu-R";
    motor::display::newText(text);
    motor::processEvents();
    EXPECT_FALSE(motor::detail::renderScene(1).isNull());
    expectLoaded({}, "after the first screen");

    // The first listener of an NMEA feed.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    motor::settings::set("location.source", "socket://127.0.0.1:" + std::to_string(server.serverPort()));
    std::optional<motor::location::Update> fix;
    motor::location::addListener("modulos", [&](const motor::location::Update& u) { fix = u; });
    ASSERT_TRUE(pumpUntil([&] { return server.hasPendingConnections(); }));
    QTcpSocket* feed = server.nextPendingConnection();
    feed->write(sentence("GPRMC,120000.00,A,0436.582,N,07404.902,W,0.0,0.0,010126,,,A"));
    feed->write(sentence("GPGGA,120001.00,0436.582,N,07404.902,W,1,08,0.9,2600.0,M,0.0,M,,"));
    feed->flush();
    ASSERT_TRUE(pumpUntil([&] { return fix.has_value(); }));
    EXPECT_TRUE(fix->hasPosition);
    EXPECT_NEAR(fix->latitude, 4.6097, 1e-3);
    motor::location::removeListener("modulos");
    expectLoaded({kPositioning}, "after the first position");

    // The first secret read, answered or not by a secret service.
    motor::secure::useSystemBackend();
    motor::secure::keychain::setWaitLimit(300);
    (void)motor::secure::get("nadie@correo.example");
    expectLoaded({kPositioning, kKeychain}, "after the first secret");

    // The first recording, whether a microphone answers or not.
    motor::media::Recorder::useFake(false);
    {
        motor::media::Recorder recorder(obrix_test::freshDir("engine-modules") + "/prueba.wav");
        std::optional<bool> finished;
        recorder.onFinished([&](bool ok) { finished = ok; });
        if (recorder.start()) {
            recorder.stop();
            ASSERT_TRUE(pumpUntil([&] { return finished.has_value(); }));
        } else {
            EXPECT_EQ(recorder.lastError(), "no microphone");
        }
    }
    expectLoaded({kPositioning, kKeychain, kMultimedia}, "after the first recording");

    // The first request: the reachability probe, to the feed's server.
    std::optional<bool> reachable;
    motor::net::probe("127.0.0.1", server.serverPort(), [&](bool r) { reachable = r; });
    ASSERT_TRUE(pumpUntil([&] { return reachable.has_value(); }));
    EXPECT_TRUE(*reachable);
    expectLoaded({kPositioning, kKeychain, kMultimedia, kNetwork}, "after the first request");
}

TEST(ModuleLoader, AMissingModuleOrEntryPointIsNull) {
    struct Case {
        const char* module;
        const char* symbol;
        bool loads;  // whether the module itself is there
    };
    const std::vector<Case> cases = {
        {"no_such_module", "motor_open_position_feed", false},
        {"", "motor_open_position_feed", false},
        {"positioning", "no_such_entry_point", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(motor::modules::entryPoint(c.module, c.symbol), nullptr) << c.module << " " << c.symbol;
        EXPECT_EQ(motor::modules::isLoaded(c.module), c.loads) << c.module;
    }
}

}  // namespace
