// The device services as the automation driver reaches them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <optional>
#include <string>
#include <vector>

#include "motor/automation/driver.h"
#include "motor/device/system.h"
#include "motor/device/test_services.h"
#include "motor/location/location.h"
#include "motor/media/photo_picker.h"
#include "motor/media/recorder.h"
#include "motor/push/push.h"
#include "motor/secure/secure_store.h"
#include "tests/support/environment.h"

namespace {

using motor::automation::execute;
using Json = motor::automation::Json;

// Listeners, scripted answers and recorder choices set through the verbs outlive a single test, so
// the fixture clears them on both sides of the test body.
class ServiceVerbs : public testing::Test {
protected:
    // The test services must be in place before a verb runs. Clearing them straight after gives
    // the tests an empty start, which the exact comparison of the opened addresses relies on.
    void SetUp() override {
        motor::device::useTestServices();
        motor::device::clearTestServices();
    }
    // The push and location listeners capture vectors that live in the test body and are gone by
    // now, so both services are reset before another test can raise an event.
    void TearDown() override {
        motor::push::reset();
        motor::location::reset();
        motor::media::resetPicker();
        motor::device::clearRecording();
        motor::device::setRecording(false);
    }
};

// Three levels of answer are walked through: a general refusal, an exception for one address, and
// the withdrawal of the general answer.
TEST_F(ServiceVerbs, UrlsAreScriptedAndListed) {
    EXPECT_TRUE(execute({{"cmd", "canOpen"}, {"answer", false}})["ok"]);
    // A refused address must stay out of the list: three openURL calls are made here, yet two
    // addresses are listed below.
    EXPECT_FALSE(motor::device::openURL("https://chat.obrix.example/soporte"));
    EXPECT_TRUE(execute({{"cmd", "canOpen"}, {"url", "https://chat.obrix.example/soporte"}, {"answer", true}})["ok"]);
    EXPECT_TRUE(motor::device::openURL("https://chat.obrix.example/soporte"));
    // A null answer withdraws the general refusal, so the second address opens without having an
    // answer of its own.
    EXPECT_TRUE(execute({{"cmd", "canOpen"}, {"answer", nullptr}})["ok"]);
    EXPECT_TRUE(motor::device::openURL("https://www.obrix.example/obrixers"));

    // With clear set, the reply still carries the list as it stood and the emptying shows from the
    // next call on.
    const Json listed = execute({{"cmd", "openedUrls"}, {"clear", true}});
    EXPECT_EQ(listed["urls"], (Json{"https://chat.obrix.example/soporte", "https://www.obrix.example/obrixers"}));
    EXPECT_TRUE(execute({{"cmd", "openedUrls"}})["urls"].empty());

    // The malformed requests are a missing answer, an answer that is not a boolean, and null for a
    // single address; null is accepted above for the general answer.
    for (const Json& bad : {Json{{"cmd", "canOpen"}}, Json{{"cmd", "canOpen"}, {"answer", "yes"}},
                            Json{{"cmd", "canOpen"}, {"url", "https://x.example"}, {"answer", nullptr}}}) {
        EXPECT_FALSE(execute(bad)["ok"]) << bad.dump();
    }
}

TEST_F(ServiceVerbs, PushAndLocationReachTheListeners) {
    std::vector<motor::push::Event> events;
    motor::push::addListener([&](const motor::push::Event& e) { events.push_back(e); });
    const Json pushed = execute({{"cmd", "push"}, {"title", "Nuevo turno"}, {"body", "Revisa"}, {"data", {{"k", 1}}}});
    ASSERT_TRUE(pushed["ok"]) << pushed.dump();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].title, "Nuevo turno");
    EXPECT_EQ(pushed["event"], events[0].raw);
    // The data field has to be structured: a bare string is refused, while the object above went
    // through.
    EXPECT_FALSE(execute({{"cmd", "push"}, {"data", "x"}})["ok"]);

    std::vector<motor::location::Update> updates;
    motor::location::addListener("ObtenerCoordenadas", [&](const motor::location::Update& u) { updates.push_back(u); });
    // The reply counts the listeners that were reached, here the one registered above.
    EXPECT_EQ(execute({{"cmd", "location"}, {"latitude", 4.6}, {"longitude", -74.1}})["listeners"], 1);
    EXPECT_TRUE(execute({{"cmd", "location"}, {"error", "sin señal"}})["ok"]);
    // Latitude 95 is past the pole at 90, and the next request lacks its longitude. Neither may
    // reach the listener, which is why two updates are expected: the position and the error.
    EXPECT_FALSE(execute({{"cmd", "location"}, {"latitude", 95}, {"longitude", 0}})["ok"]);
    EXPECT_FALSE(execute({{"cmd", "location"}, {"latitude", 4.6}})["ok"]);
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_TRUE(updates[0].hasPosition);
    EXPECT_DOUBLE_EQ(updates[0].longitude, -74.1);
    EXPECT_EQ(updates[1].error, "sin señal");
}

TEST_F(ServiceVerbs, PickerAnswersAndDeviceState) {
    // The answer names a real file. The QFile lives in its own block, so it is flushed and closed
    // before the verb is given the path.
    const std::string photo = obrix_test::freshDir("verbs-picker") + "/foto.png";
    { QFile f(QString::fromStdString(photo)); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); f.write("png"); }
    // Answers are queued before a picker is opened and used up in order: the first pickPhoto gets
    // the path, the second the cancellation, seen as an empty optional.
    EXPECT_TRUE(execute({{"cmd", "pickPhoto"}, {"path", photo}})["ok"]);
    EXPECT_TRUE(execute({{"cmd", "pickPhoto"}, {"cancel", true}})["ok"]);
    EXPECT_FALSE(execute({{"cmd", "pickPhoto"}})["ok"]);
    std::vector<std::optional<std::string>> picked;
    motor::media::pickPhoto([&](const std::optional<std::string>& p) { picked.push_back(p); });
    motor::media::pickPhoto([&](const std::optional<std::string>& p) { picked.push_back(p); });
    // The callbacks may need the event loop. Five rounds at most, so a lost callback ends in the
    // assertion below and not in a hang.
    for (int i = 0; i < 5 && picked.size() < 2; ++i) QCoreApplication::processEvents();
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[0], photo);
    EXPECT_EQ(picked[1], std::nullopt);

    // State is set through the device functions and read back through the verb, which shows that
    // both look at the same place.
    motor::device::setKeepAwake(true);
    motor::device::initAnalytics();
    const Json device = execute({{"cmd", "device"}});
    EXPECT_EQ(device["platform"], "Android");
    EXPECT_EQ(device["deviceId"], motor::device::deviceId());
    EXPECT_EQ(device["keepAwake"], true);
    EXPECT_EQ(device["analytics"], true);
    EXPECT_TRUE(device["pushToken"].is_null());

    EXPECT_EQ(execute({{"cmd", "recorder"}, {"fake", false}})["fake"], false);
    EXPECT_FALSE(motor::media::Recorder::usingFake());
    EXPECT_EQ(execute({{"cmd", "recorder"}, {"fake", true}})["fake"], true);
    // Without a fake field the verb changes nothing and reports the current choice.
    EXPECT_EQ(execute({{"cmd", "recorder"}})["fake"], true);
    EXPECT_FALSE(execute({{"cmd", "recorder"}, {"fake", "yes"}})["ok"]);
}

}  // namespace
