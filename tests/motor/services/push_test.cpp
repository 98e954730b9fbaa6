/*
 * Tests push notifications from their making to their delivery: how an event is shaped for each
 * platform, how listeners are called, how a device registers, how a launch notification is taken,
 * and how messages come in through a local socket. The fixture's own listener gathers what is
 * delivered, and most tests compare that record with what they sent. Injected events reach
 * listeners within the call, while registration and the socket answer through the event loop, so
 * those tests turn it before looking. The push state and settings are process-wide and are reset
 * around each test; the platform and socket path are set before the calls that depend on them.
 */
#include "motor/push/push.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "motor/core/containment.h"
#include "motor/settings/settings.h"
#include "tests/support/environment.h"
#include "tests/support/app_fixture.h"

namespace {

namespace push = motor::push;
using nlohmann::json;

using obrix_test::pumpUntil;

class Push : public testing::Test {
protected:
    std::vector<push::Event> received;

    void SetUp() override {
        push::reset();
        motor::clearContainedErrors();
        // The listener holds this, so it must not outlive the fixture; the reset in TearDown is
        // relied on for that. It is added before any listener of a test.
        push::addListener([this](const push::Event& e) { received.push_back(e); });
    }
    void TearDown() override {
        push::reset();
        motor::settings::reset();
        motor::clearContainedErrors();
    }
};

TEST_F(Push, RemoteEventsTakeThePlatformsShape) {
    struct Case {
        const char* platform;
        json data;
        json raw;
    };
    // Android puts everything in one "data" object, where the title and body passed as arguments
    // win over the same keys in the data: "ignored" is replaced and codigo 7 stays. iOS keeps them
    // apart, the text under "alert" and the rest under "custom".
    const std::vector<Case> cases = {
        {"Android", json::object(),
         {{"type", "remote"}, {"data", {{"title", "Nuevo turno"}, {"body", "Tienes una solicitud"}}}}},
        {"Android", {{"codigo", 7}, {"title", "ignored"}},
         {{"type", "remote"}, {"data", {{"codigo", 7}, {"title", "Nuevo turno"}, {"body", "Tienes una solicitud"}}}}},
        {"iOS", {{"codigo", 7}},
         {{"type", "remote"},
          {"alert", {{"title", "Nuevo turno"}, {"body", "Tienes una solicitud"}}},
          {"custom", {{"codigo", 7}}}}},
    };
    for (const auto& c : cases) {
        // The shape is chosen when the event is made, so the platform has to be set first.
        motor::settings::set("device.platform", c.platform);
        const push::Event e = push::remoteEvent("Nuevo turno", "Tienes una solicitud", c.data);
        EXPECT_EQ(e.raw, c.raw) << c.platform << " " << e.raw.dump();
        EXPECT_EQ(e.type, "remote");
        EXPECT_EQ(e.title, "Nuevo turno");
        EXPECT_EQ(e.body, "Tienes una solicitud");
    }
}

TEST_F(Push, TitleAndBodyAreReadFromEitherShape) {
    struct Case {
        json raw;
        std::string title, body;
    };
    // An alert may be an object or a bare string, which then counts as the body. Values that are
    // not strings are still turned into text: 5 becomes "5", and an object its compact JSON.
    const std::vector<Case> cases = {
        {{{"type", "remote"}, {"alert", {{"title", "T"}, {"body", "B"}}}}, "T", "B"},
        {{{"type", "remote"}, {"alert", "solo cuerpo"}}, "", "solo cuerpo"},
        {{{"type", "remote"}, {"data", {{"title", "T"}, {"body", "B"}}}}, "T", "B"},
        {{{"type", "remote"}, {"data", {{"title", 5}, {"body", nullptr}}}}, "5", ""},
        {{{"type", "remote"}, {"data", {{"body", {{"a", 1}}}}}}, "", "{\"a\":1}"},
        {{{"type", "remote"}}, "", ""},
        {{{"type", "remote"}, {"data", "not an object"}}, "", ""},
        {json::array(), "", ""},
    };
    for (const auto& c : cases) {
        // Starting from "stale" shows that both outputs are overwritten even when the event holds
        // neither, as with the array.
        std::string title = "stale", body = "stale";
        push::readTitleAndBody(c.raw, title, body);
        EXPECT_EQ(title, c.title) << c.raw.dump();
        EXPECT_EQ(body, c.body) << c.raw.dump();
    }
}

TEST_F(Push, EveryListenerGetsEveryEventAndAThrowEndsOnlyItsOwnCall) {
    int second = 0;
    // Placed between the fixture's listener and the counter, so the counter shows that the ones
    // after a throw are still called. Two events make one contained error each; once this listener
    // is removed, the third event adds to the counter but not to the errors.
    const int thrower = push::addListener([](const push::Event&) { throw std::runtime_error("listener broke"); });
    push::addListener([&](const push::Event&) { ++second; });
    push::injectRemote("A", "1");
    push::deliver(push::localEvent("L", "2"));
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].title, "A");
    EXPECT_EQ(received[1].type, "local");
    EXPECT_EQ(received[1].body, "2");
    EXPECT_EQ(second, 2);
    ASSERT_EQ(motor::containedErrors().size(), 2u);
    EXPECT_EQ(motor::containedErrors()[0].origin, "push");

    push::removeListener(thrower);
    push::injectRemote("B", "3");
    EXPECT_EQ(motor::containedErrors().size(), 2u);
    EXPECT_EQ(second, 3);
}

TEST_F(Push, AListenerRemovedDuringDeliveryIsNotCalledAfterwards) {
    int later = 0;
    int laterId = 0;
    // Captures laterId by reference, because the id is known only once the next listener has been
    // added. It is read when the event arrives, by which time it is set.
    push::addListener([&](const push::Event&) { push::removeListener(laterId); });
    laterId = push::addListener([&](const push::Event&) { ++later; });
    push::injectRemote("A", "1");
    EXPECT_EQ(later, 0);
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(Push, RegistrationAnswersOnALaterTurnWithAStableToken) {
    // A socket path of its own keeps the test off any channel in use elsewhere, since registering
    // also opens the local one, as checked below.
    motor::settings::set("push.socket", obrix_test::freshDir("push-reg") + "/p.sock");
    EXPECT_EQ(push::deviceToken(), std::nullopt);
    push::registerForPush();
    EXPECT_TRUE(received.empty());  // never inside the call
    ASSERT_TRUE(pumpUntil([&] { return !received.empty(); }));
    const push::Event& e = received.front();
    EXPECT_EQ(e.type, "remoteRegistration");
    ASSERT_TRUE(push::deviceToken());
    const std::string token = *push::deviceToken();
    EXPECT_EQ(e.raw["token"], token);
    // rfind with start 0 can match only at the very beginning, so 0 means the token has that
    // prefix.
    EXPECT_EQ(token.rfind("desktop-", 0), 0u);
    EXPECT_TRUE(push::listeningLocal());

    // A second registration after a reset has to come back with the same token, so whoever stored
    // the first one can still use it.
    push::reset();
    push::registerForPush();
    ASSERT_TRUE(pumpUntil([] { return push::deviceToken().has_value(); }));
    EXPECT_EQ(*push::deviceToken(), token);
}

TEST_F(Push, LaunchNotificationIsHandedOverOnce) {
    struct Case {
        std::string setting;
        bool expected;
    };
    const std::vector<Case> cases = {
        {R"({"title":"Turno confirmado","body":"Mañana 8:00","data":{"codigo":3}})", true},
        {"", false},
        {"{not json", false},
        {R"(["a"])", false},
        {R"({"title":"x","data":"bad"})", false},
    };
    for (const auto& c : cases) {
        // Each case starts afresh, so a notification already taken in one does not count in the
        // next.
        push::reset();
        motor::settings::set("push.launch", c.setting);
        const auto first = push::takeLaunchNotification();
        EXPECT_EQ(first.has_value(), c.expected) << c.setting;
        // The setting still holds its text here, so a valid notification must be remembered as
        // taken rather than read again.
        EXPECT_FALSE(push::takeLaunchNotification().has_value()) << c.setting;
        if (first) {
            EXPECT_EQ(first->type, "remote");
            EXPECT_EQ(first->title, "Turno confirmado");
            EXPECT_EQ(first->body, "Mañana 8:00");
            EXPECT_EQ(first->raw["data"]["codigo"], 3);
        }
    }
}

// One connection, one line out, one line back.
std::string sendLine(const std::string& path, const QByteArray& bytes) {
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(path));
    // The server lives in this same process, so the loop has to turn for it to accept. A blocking
    // wait would hold up the very side it waits for.
    if (!pumpUntil([&] { return socket.state() == QLocalSocket::ConnectedState; }, 2000)) return "not connected";
    socket.write(bytes);
    QByteArray answer;
    pumpUntil([&] {
        answer += socket.readAll();
        // Stops at a full line or when the other side hangs up, whichever is first, so a
        // connection closed without an answer does not use up the whole wait.
        return answer.contains('\n') || socket.state() == QLocalSocket::UnconnectedState;
    });
    // Bytes may have come in together with the disconnection, after the last read in the loop.
    answer += socket.readAll();
    return answer.trimmed().toStdString();
}

TEST_F(Push, LocalChannelDeliversOneNotificationPerConnection) {
    const std::string path = obrix_test::freshDir("push-channel") + "/push.sock";
    motor::settings::set("push.socket", path);
    ASSERT_EQ(push::listenLocal(), "");
    EXPECT_EQ(push::localSocketPath(), path);

    struct Case {
        QByteArray line;
        std::string answer;
    };
    // The last message is 71680 bytes with no line end, so it has to be refused by its length
    // alone, not by waiting for a newline. A refused message gets its reason back and reaches no
    // listener.
    const std::vector<Case> cases = {
        {R"({"title":"Hola","body":"Primero","data":{"k":"v"}})" "\n", "ok"},
        {R"({"body":"Sin título"})" "\n", "ok"},
        {"no es json\n", "error: the message is not JSON"},
        {R"({"title":"x","data":[1]})" "\n", "error: \"data\" is not an object"},
        {QByteArray(70 * 1024, 'x'), "error: the message is too long"},
    };
    for (const auto& c : cases) EXPECT_EQ(sendLine(path, c.line), c.answer) << c.line.left(40).toStdString();

    // The "ok" on the socket does not mean that the listeners have run yet, so the events are
    // waited for separately. The extra turn then lets a wrong third one show itself.
    ASSERT_TRUE(pumpUntil([&] { return received.size() >= 2; }));
    QCoreApplication::processEvents();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].title, "Hola");
    EXPECT_EQ(received[0].raw["data"]["k"], "v");
    EXPECT_EQ(received[1].title, "");
    EXPECT_EQ(received[1].body, "Sin título");
}

TEST_F(Push, SendScriptReachesTheRunningApp) {
    const std::string path = obrix_test::freshDir("push-script") + "/push.sock";
    motor::settings::set("push.socket", path);
    motor::settings::set("device.platform", "iOS");
    ASSERT_EQ(push::listenLocal(), "");

    QProcess script;
    // Starts from the full environment, so bash and the tools the script calls are still found,
    // and adds only the socket to send to.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OBRIX_PUSH_SOCKET"), QString::fromStdString(path));
    script.setProcessEnvironment(env);
    script.start(QStringLiteral("bash"), {QStringLiteral(OBRIX_SOURCE_DIR "/scripts/send-push.sh"), QStringLiteral("Turno"),
                                          QStringLiteral("Cambió la hora"), QStringLiteral("{\"codigo\": 12}")});
    // The script waits for an answer from this process, so the loop is turned instead of calling
    // waitForFinished, which would leave the channel unserved.
    ASSERT_TRUE(pumpUntil([&] { return script.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
    EXPECT_EQ(script.readAllStandardOutput().trimmed().toStdString(), "ok");
    ASSERT_TRUE(pumpUntil([&] { return !received.empty(); }));
    // The script sends plain title, body and data; the iOS shape with "alert" and "custom" is
    // given on arrival, from the platform set above.
    EXPECT_EQ(received[0].raw["alert"]["body"], "Cambió la hora");
    EXPECT_EQ(received[0].raw["custom"]["codigo"], 12);
}

}  // namespace
