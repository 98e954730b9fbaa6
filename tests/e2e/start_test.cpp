// The app binary's start against the demo back end: the splash and its version check, the
// sign-in screen and a sign-in typed by the worker, the update prompt, and the offline start.
#include <algorithm>

#include "tests/e2e/app_session.h"

namespace e2e {
namespace {

// The start-up's own timer (push registration after 4000 ms) waits on the clock from the first
// moment; each step of the splash adds its timers to it.
constexpr int kStartUpTimers = 1;

using StartUp = EndToEndTest;

TEST_F(StartUp, FirstStartChecksTheVersionShowsTheSignInScreenOneSecondLaterAndSignsTheWorkerIn) {
    auto app = start();

    // The splash: the background and the logo, nothing to read or touch.
    const Json first = app->dump();
    int images = 0;
    for (const auto& o : first["objects"]) {
        if (!o.value("onScreen", false) || o["kind"] == "group") continue;
        EXPECT_EQ(o["kind"], "image") << o.dump();
        EXPECT_FALSE(o.value("touchable", false)) << o.dump();
        ++images;
    }
    EXPECT_EQ(images, 2);
    app->screenshot("splash");

    // The version reply schedules the sign-in screen; the clock has not moved yet.
    ASSERT_TRUE(app->waitForTimers(kStartUpTimers + 1)) << app->clock().dump();
    EXPECT_EQ(backend.answered("Version/ValidarVersion"), 1);
    app->advance(999);
    EXPECT_FALSE(onSignIn(*app));
    app->advance(1);
    EXPECT_TRUE(onSignIn(*app));
    EXPECT_TRUE(backend.requests("Login/IniciarSesion").empty()) << "no stored login, no silent sign-in";
    // The general parameters: once by the start-up, once more on the version reply.
    EXPECT_TRUE(app->waitUntil([&] { return backend.answered("ParametrosGenerales/ParametrosYAreas") == 2; }));
    app->screenshot("sign-in");

    ASSERT_TRUE(signIn(*app, kValentina));
    EXPECT_TRUE(app->shows("Mesera"));
    EXPECT_TRUE(app->shows("$12,000"));
    app->screenshot("home");

    const auto login = backend.requests("Login/ConsultarLoginVidizuv");
    ASSERT_EQ(login.size(), 1u);
    EXPECT_EQ(fieldOf(login[0], "user"), kValentina.email);
    EXPECT_EQ(fieldOf(login[0], "password"), "***");  // the server's log masks it; it came
    EXPECT_EQ(fieldOf(login[0], "tipo_rol"), "2");
    const auto record = backend.requests("Persona/ConsultarDatosPersona");
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(fieldOf(record[0], "i_codigo_persona"), "101");

    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(StartUp, WithoutAConnectionTheAlertAndTheSignInScreenComeTwoSecondsAfterTheSplash) {
    Launch offline = launch();
    offline.probePort = closedPort();
    auto app = start(offline);

    ASSERT_TRUE(app->waitForTimers(kStartUpTimers + 1)) << app->clock().dump();
    app->advance(1999);
    EXPECT_EQ(app->alertMessage(), "");
    EXPECT_FALSE(onSignIn(*app));
    app->advance(1);
    EXPECT_EQ(app->alertMessage(), "No se ha podido completar la acción, revisa tu conexión a internet");
    EXPECT_TRUE(onSignIn(*app));
    app->screenshot("offline-start");
    ASSERT_TRUE(app->pressAlert("OK"));
    EXPECT_TRUE(onSignIn(*app));
    EXPECT_TRUE(backend.requests().empty()) << "nothing is sent without a connection";
    EXPECT_EQ(quit(*app), 0);
}

// The driver's loop run inside the app: the clock moves in steps only while nothing is on the
// network, so the sign-in still comes a second of the app's time after the version reply, however
// long the reply took in real time; a limit reached answers "not found".
TEST_F(StartUp, AdvancingUntilSomethingShowsStandsTheClockWhileAPostIsOnTheNetwork) {
    backend.admin("/admin/fault", {{"route", "Version/ValidarVersion"}, {"kind", "delay"}, {"ms", 300}});
    auto app = start();
    const Json reached = app->must({{"cmd", "advanceUntil"}, {"text", "¿Olvidaste tu contraseña?"}, {"stepMs", 250}});
    EXPECT_TRUE(reached.value("found", false)) << reached.dump();
    EXPECT_EQ(backend.answered("Version/ValidarVersion"), 1);
    const double advanced = reached.value("advancedMs", -1.0);
    EXPECT_GE(advanced, 1000);
    EXPECT_LE(advanced, 1500) << "the clock ran on while the delayed version reply was on its way";
    EXPECT_TRUE(onSignIn(*app));

    const Json missing = app->must({{"cmd", "advanceUntil"}, {"text", "no está en ninguna pantalla"}, {"stepMs", 100}, {"limitMs", 300}});
    EXPECT_FALSE(missing.value("found", true));
    EXPECT_EQ(missing.value("advancedMs", -1.0), 300);
    EXPECT_FALSE(app->send({{"cmd", "advanceUntil"}, {"text", "x"}, {"stepMs", 0}}).value("ok", true));
    EXPECT_EQ(quit(*app), 0);
}

struct VersionCase {
    const char* name;
    Json version;  // what the server answers, a number or a text
    bool prompt;
    std::string profile = "phone";
    std::string store = "https://play.google.com/store/apps/details?id=";  // the page the prompt opens
    friend void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.name; }
};

class VersionCheck : public EndToEndTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionCheck, AVersionAbove51BlocksTheAppWithTheUpdatePrompt) {
    const VersionCase& c = GetParam();
    ASSERT_EQ(backend.admin("/admin/version", {{"version", c.version}}).value("ok", false), true);
    Launch phone = launch();
    phone.profile = c.profile;
    auto app = start(phone);

    if (!c.prompt) {
        ASSERT_TRUE(app->waitForTimers(kStartUpTimers + 1));
        app->advance(1000);
        EXPECT_TRUE(onSignIn(*app));
        EXPECT_EQ(app->alertMessage(), "");
        EXPECT_EQ(quit(*app), 0);
        return;
    }

    const std::string message = "Tu aplicación no se encuentra actualizada, por favor actualízala.";
    ASSERT_TRUE(app->waitUntil([&] { return !app->alerts().empty(); }));
    const Json prompt = app->alerts().front();
    EXPECT_EQ(prompt["title"], "Obrix");
    EXPECT_EQ(prompt["message"], message);
    EXPECT_EQ(prompt["buttons"], Json::array({"Actualizar"}));
    app->screenshot(std::string("update-prompt-") + c.name);

    ASSERT_TRUE(app->pressAlert("Actualizar"));
    const auto urls = app->openedUrls();
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0].rfind(c.store, 0), 0u) << urls[0];
    // The prompt comes back, and the app never leaves the splash.
    EXPECT_EQ(app->alertMessage(), message);
    app->advance(5000);
    EXPECT_FALSE(onSignIn(*app));
    EXPECT_EQ(app->alertMessage(), message);
    EXPECT_TRUE(app->waitUntil([&] { return backend.answered("ParametrosGenerales/ParametrosYAreas") == 2; }));
    EXPECT_TRUE(backend.requests("Login/IniciarSesion").empty());
    EXPECT_EQ(quit(*app), 0);
}

INSTANTIATE_TEST_SUITE_P(Server, VersionCheck,
                         ::testing::Values(VersionCase{"number52", 52, true}, VersionCase{"text52", "52", true},
                                           VersionCase{"text52OnIOS", "52", true, "phone-ios", "https://apps.apple.com/app/id"},
                                           VersionCase{"text51", "51", false}),
                         [](const auto& test) { return std::string(test.param.name); });

// A version check that gets no usable answer ends like a failed sign-in request: the sign-in
// screen one second later.
class VersionFault : public EndToEndTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(VersionFault, AVersionCheckWithoutAUsableAnswerOpensTheSignInScreenOneSecondLater) {
    ASSERT_EQ(backend.admin("/admin/fault", {{"route", "Version/ValidarVersion"}, {"kind", GetParam()}}).value("ok", false),
              true);
    auto app = start();
    ASSERT_TRUE(app->waitForTimers(kStartUpTimers + 1)) << app->clock().dump();
    app->advance(999);
    EXPECT_FALSE(onSignIn(*app));
    app->advance(1);
    EXPECT_TRUE(onSignIn(*app));
    EXPECT_EQ(app->alertMessage(), "");
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

INSTANTIATE_TEST_SUITE_P(Server, VersionFault, ::testing::Values("drop", "http-500", "not-json"),
                         [](const auto& test) {
                             std::string name = test.param;
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

}  // namespace
}  // namespace e2e
