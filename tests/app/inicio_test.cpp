/*
 * Exercises application start-up against a simulated engine: each test calls inicio::arrancar,
 * then advances the clock, injects back-key events or answers alerts, and checks what followed.
 * The exit hook only stores the code, so a test that "leaves" the application carries on running.
 * The fake transport must hold its answer before the clock moves and the parameter request goes
 * out.
 */
#include <gtest/gtest.h>

#include "Vista/icono_carga.h"
#include "Vista/pantalla.h"
#include "inicio.h"
#include "motor/engine.h"
#include "motor/device/system.h"
#include "motor/native/alert.h"
#include "motor/net/fake_transport.h"
#include "motor/push/push.h"
#include "motor/time/clock.h"
#include "motor/touch/keys.h"
#include "pantalla_provisional.h"
#include "tests/support/engine_fixture.h"

using motor::net::FakeAnswer;

namespace {

class Arranque : public obrix_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        motor::device::setExitHook([this](int code) { exitCode = code; });
        motor::push::reset();
    }
    // Alerts still open are answered while the hook is in place, so an answer that exits only
    // reaches exitCode. The hook captures this fixture, hence its removal before the fixture goes.
    void TearDown() override {
        while (!motor::native::pendingAlerts().empty()) motor::native::pressAlertButton(2);
        motor::device::setExitHook(nullptr);
        EngineTest::TearDown();
    }
    // Empty until the hook runs, which tells "did not exit" apart from an exit with code 0.
    std::optional<int> exitCode;
    motor::net::FakeTransport fake;
};

TEST_F(Arranque, SequenceAsksForParametersWithoutOverlayAndRegistersPushAfterFourSeconds) {
    fake.answer("ParametrosGenerales/ParametrosYAreas", FakeAnswer::json("{}"));
    inicio::arrancar();
    EXPECT_TRUE(motor::device::keepsAwake());
    EXPECT_TRUE(pantalla::abierta("pantalla_provisional"));
    // A zero advance lets the request be checked without using up any of the four seconds.
    motor::clock::advance(0);
    EXPECT_EQ(fake.requestsTo("ParametrosGenerales/ParametrosYAreas").size(), 1u);
    EXPECT_FALSE(icono::cargaVisible());
    // 3990 stops just short of 4000 and the next 20 reach 4010, so the pair brackets the delay.
    motor::clock::advance(3990);
    EXPECT_FALSE(motor::push::deviceToken().has_value());
    motor::clock::advance(20);
    motor::processEvents();  // the desktop token arrives on the next turn of the event loop
    EXPECT_TRUE(motor::push::deviceToken().has_value());
    EXPECT_TRUE(motor::device::analyticsInitialised());
}

TEST_F(Arranque, BackKeyOnAndroidAsksBeforeLeaving) {
    inicio::arrancar();
    // The press is left unhandled and the release is consumed; the single alert below shows that
    // only one of them asks.
    EXPECT_FALSE(motor::keys::inject("back", "down"));
    EXPECT_TRUE(motor::keys::inject("back", "up"));
    auto alerts = motor::native::pendingAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "Obrix");
    EXPECT_EQ(alerts[0].message, "¿Esta seguro que quiere salir de la aplicación?");
    EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"Si", "No"}));
    motor::native::pressAlertButton("No");
    EXPECT_FALSE(exitCode.has_value());
    EXPECT_TRUE(pantalla::abierta("pantalla_provisional"));
    motor::keys::inject("back", "up");
    motor::native::pressAlertButton("Si");
    EXPECT_EQ(exitCode, 0);
}

TEST_F(Arranque, NoBackKeyHandlingOnIOS) {
    startEngine("phone-ios");
    // The hook is installed again after the engine restarts under the iOS profile.
    motor::device::setExitHook([this](int code) { exitCode = code; });
    inicio::arrancar();
    EXPECT_FALSE(motor::keys::inject("back", "up"));
    EXPECT_TRUE(motor::native::pendingAlerts().empty());
}

}  // namespace
