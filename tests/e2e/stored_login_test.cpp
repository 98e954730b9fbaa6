// A second start of the same phone: the login kept by the first one signs the worker in silently,
// or, refused by the server, is dropped. The password lives in the platform's secure storage, so
// these cases need the private keyring of scripts/with-session.sh (CTest runs under it in CI).
// Each uses a worker that no other keyring case signs in, since all test programs share the
// keyring.
#include "tests/e2e/app_session.h"

namespace e2e {
namespace {

// The start-up's push registration timer, always waiting on the clock at these moments.
constexpr int kStartUpTimers = 1;

class StoredLogin : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        if (!keyringAvailable()) GTEST_SKIP() << "needs the private keyring: run under scripts/with-session.sh";
    }

    // The first start on a phone: the worker signs in by hand, and the app ends.
    void firstStart(const Launch& phone, const Worker& worker) {
        auto app = start(phone);
        ASSERT_TRUE(reachHome(*app, worker));
        ASSERT_EQ(quit(*app), 0);
        backend.clearLog();
    }
};

TEST_F(StoredLogin, ASecondStartSignsInSilentlyAndOpensTheHomeTwoSecondsAfterTheReply) {
    const Launch phone = launch(true);
    firstStart(phone, kDaniela);

    auto app = start(phone);
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered("Login/IniciarSesion") == 1; }));
    const auto silent = backend.requests("Login/IniciarSesion").front();
    EXPECT_EQ(fieldOf(silent, "CorreoElect"), kDaniela.email);
    EXPECT_EQ(fieldOf(silent, "Clave"), "***");
    EXPECT_EQ(fieldOf(silent, "tipo_rol"), "2");
    // The reply schedules the logo's removal (3000 ms) and the home (2000 ms).
    ASSERT_TRUE(app->waitForTimers(kStartUpTimers + 2)) << app->clock().dump();
    app->advance(1999);
    EXPECT_FALSE(onHome(*app));
    EXPECT_FALSE(onSignIn(*app));
    app->advance(1);
    EXPECT_TRUE(onHome(*app));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows(kDaniela.name); }));
    EXPECT_TRUE(app->shows("Barista"));
    EXPECT_TRUE(app->shows("$15,000"));
    const auto record = backend.requests("Persona/ConsultarDatosPersona");
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(fieldOf(record[0], "i_codigo_persona"), "105");
    EXPECT_TRUE(backend.requests("Login/ConsultarLoginVidizuv").empty()) << "nothing typed on the second start";
    app->screenshot("silent-sign-in-home");
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(StoredLogin, ARefusedStoredLoginOpensTheSignInScreenAtOnceAndIsDropped) {
    const Launch phone = launch(true);
    firstStart(phone, kValentina);
    // The worker changed the password on another phone: the kept one no longer signs in.
    ASSERT_TRUE(backend.changePassword(kValentina.email, kValentina.document, "OtraClave2026"));
    backend.clearLog();

    {
        auto app = start(phone);
        // On real time alone: the app's clock never moves, so "at once" is exact.
        ASSERT_TRUE(app->waitUntil([&] { return onSignIn(*app); }));
        EXPECT_EQ(app->now(), 0);
        EXPECT_EQ(backend.answered("Login/IniciarSesion"), 1);
        EXPECT_FALSE(onHome(*app));
        EXPECT_EQ(quit(*app), 0);
    }

    // With the login gone, the next start goes to the sign-in screen after 1000 ms, asking nothing.
    backend.clearLog();
    auto app = start(phone);
    ASSERT_TRUE(app->waitForTimers(kStartUpTimers + 1)) << app->clock().dump();
    EXPECT_EQ(backend.answered("Version/ValidarVersion"), 1);
    app->advance(999);
    EXPECT_FALSE(onSignIn(*app));
    app->advance(1);
    EXPECT_TRUE(onSignIn(*app));
    EXPECT_TRUE(backend.requests("Login/IniciarSesion").empty());
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(StoredLogin, ASilentSignInLostOnTheNetworkOpensTheSignInScreenOneSecondLaterAndKeepsTheLogin) {
    const Launch phone = launch(true);
    firstStart(phone, kCamila);
    // Every try is dropped: the network layer sends a request again on a fresh connection when a
    // kept one is shut without an answer.
    ASSERT_EQ(backend.admin("/admin/fault", {{"route", "Login/IniciarSesion"}, {"kind", "drop"}}).value("ok", false),
              true);
    {
        auto app = start(phone);
        // The logo's removal (3000 ms) and the sign-in screen (1000 ms) wait on the clock.
        ASSERT_TRUE(app->waitForTimers(kStartUpTimers + 2)) << app->clock().dump();
        EXPECT_FALSE(backend.requests("Login/IniciarSesion").empty());
        app->advance(999);
        EXPECT_FALSE(onSignIn(*app));
        app->advance(1);
        EXPECT_TRUE(onSignIn(*app));
        EXPECT_EQ(app->alertMessage(), "");
        EXPECT_EQ(quit(*app), 0);
    }

    // The login stayed: the next start signs in silently again.
    ASSERT_EQ(backend.admin("/admin/fault", {{"route", "Login/IniciarSesion"}, {"kind", "none"}}).value("ok", false),
              true);
    backend.clearLog();
    auto app = start(phone);
    ASSERT_TRUE(app->advanceUntil([&] { return app->shows(kCamila.name); }));
    EXPECT_EQ(backend.answered("Login/IniciarSesion"), 1);
    EXPECT_TRUE(backend.requests("Login/ConsultarLoginVidizuv").empty());
    EXPECT_EQ(quit(*app), 0);
}

}  // namespace
}  // namespace e2e
