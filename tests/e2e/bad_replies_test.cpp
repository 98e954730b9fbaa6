// Every route the app sends, answered once with each kind of bad reply by the real demo back end:
// the app stays usable, shows no success for a failure and loses nothing. A route joins by being
// listed once in kRoutes with what its failure must never look like.
#include <functional>
#include <tuple>

#include "tests/e2e/app_session.h"

namespace e2e {
namespace {

// The app's request time-out in these cases, short of the delayed reply's 5 s.
constexpr int kTimeoutMs = 3000;

// A bad reply as the back end's admin sets it for the next request of a route.
struct BadReply {
    const char* what;
    Json fault;
};

Json reply(int status, const std::string& body, const std::string& type = "application/json") {
    return {{"kind", "reply"}, {"status", status}, {"body", body}, {"contentType", type}};
}

const std::vector<BadReply>& badReplies() {
    static const std::vector<BadReply> all = {
        {"not JSON", {{"kind", "not-json"}}},
        {"an empty body", reply(200, "")},
        {"an empty object", reply(200, "{}")},
        {"a list", reply(200, "[1,2,3]")},
        {"a bare text", reply(200, R"("ok")")},
        {"a bare number", reply(200, "101")},
        {"true", reply(200, "true")},
        {"null", reply(200, "null")},
        {"values of the wrong kinds",
         reply(200, R"({"codigo_persona":{"a":1},"code":[],"VERSION":{},"C_NOMBRES_TRAB":[1],"I_COD_PERSONA":true,)"
                    R"("ACTIVO":"x","tam":"muchos","coin":{},"flag":"x","error":17})")},
        {"null values",
         reply(200, R"({"codigo_persona":null,"code":null,"VERSION":null,"C_NOMBRES_TRAB":null,"I_COD_PERSONA":null,)"
                    R"("ACTIVO":null,"tam":null,"C_NOTIFIC":null,"Horas_totales":null})")},
        {"huge", {{"kind", "reply"}, {"prefix", R"({"relleno":")"}, {"body", std::string(1024, 'x')},
                  {"repeat", 3 * 1024}, {"suffix", R"("})"}}},
        {"truncated", reply(200, R"({"codigo_persona":10)")},
        {"a short body", {{"kind", "short-body"}, {"body", R"({"codigo_persona":101,"code":1,"VERSION":51})"}}},
        {"500 with JSON", reply(500, R"({"error":"Internal Server Error"})")},
        {"500 without JSON", {{"kind", "http-500"}}},
        {"404", reply(404, "<html>Not Found</html>", "text/html")},
        {"deep nesting", {{"kind", "reply"}, {"prefix", ""}, {"body", "["}, {"repeat", 200000}, {"suffix", ""}}},
        {"binary", {{"kind", "reply"}, {"bodyBase64", "AAECA//+/f7/gICBwsPExcbHyMnKy8zNzs8="},
                    {"contentType", "application/octet-stream"}}},
        {"a redirect outside", {{"kind", "reply"}, {"status", 302}, {"body", ""},
                                {"headers", {{"Location", "http://obrix.invalid/index.php"}}}}},
        {"a dropped connection", {{"kind", "drop"}}},
        {"a delay past the time-out", {{"kind", "delay"}, {"ms", 5000}}},
    };
    return all;
}

// A route, and what its failure must never show.
struct Route {
    const char* route;
    // After the road: true when the app shows this route's success although it failed.
    std::function<bool(AppSession&)> showsFalseSuccess;
};

bool updatePromptShown(AppSession& app) {
    for (const auto& a : app.alerts())
        if (a.value("message", "").find("no se encuentra actualizada") != std::string::npos) return true;
    return false;
}

bool registrationAlertShown(AppSession& app) {
    for (const auto& a : app.alerts())
        if (a.value("message", "").find("registro quedó incompleto") != std::string::npos) return true;
    return false;
}

const std::vector<Route>& routes() {
    static const std::vector<Route> all = {
        {"Version/ValidarVersion", updatePromptShown},
        {"ParametrosGenerales/ParametrosYAreas", [](AppSession&) { return false; }},
        // A failed sign-in never opens the home.
        {"Login/ConsultarLoginVidizuv", [](AppSession& app) { return onHome(app); }},
        // A record that failed never draws a worker, nor the alert of an incomplete registration.
        {"Persona/ConsultarDatosPersona",
         [](AppSession& app) { return app.shows(kValentina.name) || registrationAlertShown(app); }},
        {"ServicioDisponibilidad/ConsultarTurnosActivosYCursoVidizuv", [](AppSession&) { return false; }},
        {"Notificaciones/ConsultaNotificaciones", [](AppSession&) { return false; }},
        {"ConsultarHistorialServiciosPersona", [](AppSession&) { return false; }},
    };
    return all;
}

// Each route's kinds run in parts, so no case holds the test command long.
constexpr std::size_t kParts = 3;

class BadReplies : public EndToEndTest, public ::testing::WithParamInterface<std::tuple<std::size_t, std::size_t>> {
protected:
    // Answers whatever alert shows, as the worker would.
    static void dismissAlerts(AppSession& app) {
        for (int i = 0; i < 5; ++i) {
            const auto pending = app.alerts();
            if (pending.empty()) return;
            const auto buttons = pending.front().value("buttons", Json::array());
            app.send({{"cmd", "pressAlert"}, {"index", 1}});
            if (buttons.empty()) return;
        }
    }

    bool requestPending() {
        for (const auto& r : backend.requests())
            if (r.status == 0 && r.fault != "drop") return true;
        return false;
    }

    // The replies have come and the app has acted on them: nothing pending, and nothing new sent
    // while the app had the time to send what a reply leads to.
    bool settle(AppSession& app) {
        return app.waitUntil([&] {
            const std::size_t seen = backend.requests().size();
            if (requestPending()) return false;
            app.wait(80);
            return !requestPending() && backend.requests().size() == seen && app.postsInFlight() == 0;
        });
    }

    // Nothing is wrong with what the worker sees: no contained error, no overlay left up, a way on.
    void expectUsable(AppSession& app, const std::string& when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(app.running()) << app.stderrTail();
        EXPECT_EQ(app.containedErrors(), Json::array());
        // A reply the back end has sent may still be on its way in or being read: the overlay has a
        // few seconds to come down.
        EXPECT_TRUE(app.waitUntil([&] { return !app.showsId("PantallaCarga"); }, 8000))
            << "the overlay stays up with nothing pending";
        bool touchable = !app.alerts().empty();
        for (const auto& o : app.dump().value("objects", Json::array()))
            touchable = touchable || (o.value("touchable", false) && o.value("onScreen", false));
        EXPECT_TRUE(touchable) << "nothing to touch";
        for (const auto& r : backend.requests())
            for (const auto& f : r.fields)
                EXPECT_FALSE((f.name == "i_codigo_persona" || f.name == "codigo_persona") && f.value.empty())
                    << r.route << " sent with an empty person code";
    }
};

TEST_P(BadReplies, TheAppStaysUsableShowsNoSuccessAndLosesNothing) {
    const Route& route = routes()[std::get<0>(GetParam())];
    const std::size_t part = std::get<1>(GetParam());
    const auto& kinds = badReplies();
    for (std::size_t k = part * kinds.size() / kParts; k < (part + 1) * kinds.size() / kParts; ++k) {
        const BadReply& bad = kinds[k];
        SCOPED_TRACE(std::string(route.route) + ", " + bad.what);
        backend.admin("/admin/faults", Json::object());
        backend.clearLog();
        Json fault = bad.fault;
        fault["route"] = route.route;
        fault["times"] = 1;
        ASSERT_EQ(backend.admin("/admin/fault", fault).value("ok", false), true) << fault.dump().substr(0, 200);

        Launch phone = launch();
        phone.sets = {"net.timeout=" + std::to_string(kTimeoutMs)};
        auto app = start(phone);
        // The road that sends every route once: start, sign in, the home and its counters.
        ASSERT_TRUE(app->advanceUntil([&] { return onSignIn(*app) || !app->alerts().empty(); })) << app->stderrTail();
        ASSERT_TRUE(settle(*app));
        EXPECT_FALSE(route.showsFalseSuccess(*app));
        if (!onSignIn(*app)) {
            // Only the update prompt keeps the worker on the splash, and only a real newer version.
            ASSERT_FALSE(updatePromptShown(*app));
            dismissAlerts(*app);
            ASSERT_TRUE(app->advanceUntil([&] { return onSignIn(*app); }));
        }
        ASSERT_TRUE(typeLogin(*app, kValentina));
        ASSERT_TRUE(settle(*app));
        app->advance(0);
        EXPECT_FALSE(route.showsFalseSuccess(*app));
        expectUsable(*app, "after the faulted reply");
        dismissAlerts(*app);
        if (!onHome(*app)) {
            // The sign-in failed: what was typed stays, and a second tap signs the worker in.
            ASSERT_TRUE(onSignIn(*app));
            ASSERT_TRUE(app->tapId("btn_no_negocio"));
            ASSERT_TRUE(app->waitUntil([&] { return onHome(*app); }));
        }
        // Nothing was lost: the worker's home, drawn again, asks the server again.
        ASSERT_TRUE(settle(*app));
        if (!app->shows(kValentina.name)) app->must({{"cmd", "openScreen"}, {"id", "menu_trab_prin"}});
        ASSERT_TRUE(app->waitUntil([&] { return app->shows(kValentina.name); }));
        ASSERT_TRUE(settle(*app));
        expectUsable(*app, "once the worker is home");
        EXPECT_EQ(quit(*app), 0);
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, BadReplies,
                         ::testing::Combine(::testing::Range<std::size_t>(0, routes().size()),
                                            ::testing::Range<std::size_t>(0, kParts)),
                         [](const ::testing::TestParamInfo<std::tuple<std::size_t, std::size_t>>& c) {
                             return asTestName(routes()[std::get<0>(c.param)].route) + "_part" +
                                    std::to_string(std::get<1>(c.param) + 1);
                         });

}  // namespace
}  // namespace e2e
