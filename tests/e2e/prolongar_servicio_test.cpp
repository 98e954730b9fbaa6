// The business-side extension on the app binary against the demo back end: the end picked on the
// wheel, its length on the clock held to half the booked shift, the price check, and the push
// with the state change.
#include "tests/e2e/app_session.h"

namespace e2e {
namespace {

// Brings the app to the extension screen and sets an end on its wheel. The tests read the result
// from the labels and the request log.
class Prolongar : public EndToEndTest {
protected:
    // The checks are EXPECT because a function that returns a value cannot use ASSERT, which
    // returns nothing. The screen is opened by command once the home has settled, not by way of
    // the menus.
    std::unique_ptr<AppSession> opened(const std::string& profile = "phone") {
        Launch l = launch();
        l.profile = profile;
        auto app = start(l);
        EXPECT_TRUE(reachHome(*app, kValentina));
        EXPECT_TRUE(settle(*app));
        app->must({{"cmd", "openScreen"}, {"id", "prolongar_servicio"}});
        EXPECT_TRUE(app->waitUntil([&] { return app->shows("Prolongar turno"); }));
        return app;
    }
    // A missing label gives "(none)", so it cannot pass for a label that is there but empty. The
    // search is not limited to what the screen shows at the moment.
    static std::string text(AppSession& app, const std::string& id) {
        const auto found = app.find({{"id", id}, {"anywhere", true}});
        return found ? (*found)["object"].value("text", std::string("(none)")) : std::string("(none)");
    }
    // The end picked on the wheel and saved.
    static void pickEnd(AppSession& app, const std::string& hour, const std::string& minutes, const std::string& half) {
        // The columns are hour, minutes and half of the day, and the labels must be written as the
        // wheel shows them, "08" and not "8". An ASSERT that fails here leaves only this helper;
        // the test that called it goes on.
        ASSERT_TRUE(app.tapId("caja_fin"));
        ASSERT_TRUE(app.waitUntil([&] { return app.showsId("selector_guardar"); }));
        app.must({{"cmd", "pick"}, {"id", "prolongar_rueda"}, {"column", 0}, {"label", hour}});
        app.must({{"cmd", "pick"}, {"id", "prolongar_rueda"}, {"column", 1}, {"label", minutes}});
        app.must({{"cmd", "pick"}, {"id", "prolongar_rueda"}, {"column", 2}, {"label", half}});
        ASSERT_TRUE(app.tapId("selector_guardar"));
        ASSERT_TRUE(app.waitUntil([&] { return !app.showsId("selector_guardar"); }));
    }
};

TEST_F(Prolongar, TheEndIsHeldToHalfTheBookedShiftAndTheExtensionSendsItsTwoRequests) {
    for (const std::string profile : {"phone", "tablet"}) {
        // The back end is shared by both rounds, so the log is emptied for the list of requests
        // below to hold this round alone.
        backend.clearLog();
        auto app = opened(profile);
        EXPECT_EQ(text(*app, "caja_inicio_texto"), "06:00 PM");
        EXPECT_EQ(text(*app, "etiqueta_precio"), "$4,500");
        // The wheel opens on 05:30 AM.
        ASSERT_TRUE(app->tapId("caja_fin"));
        ASSERT_TRUE(app->waitUntil([&] { return app->showsId("selector_guardar"); }));
        const Json values = app->must({{"cmd", "picker"}, {"id", "prolongar_rueda"}})["values"];
        EXPECT_EQ(values[0].value("label", ""), "05");
        EXPECT_EQ(values[1].value("label", ""), "30");
        EXPECT_EQ(values[2].value("label", ""), "AM");
        app->screenshot("prolongar-picker-" + profile);
        ASSERT_TRUE(app->tapId("selector_cerrar"));
        ASSERT_TRUE(app->waitUntil([&] { return !app->showsId("selector_guardar"); }));
        // The wheel's opening value does not count as a choice: until it is saved there is no
        // length to show.
        EXPECT_EQ(text(*app, "reloj"), "") << "closing keeps the end as it was";

        // 8 hours booked: 4 more are allowed, 4.5 are not.
        pickEnd(*app, "10", "00", "PM");
        EXPECT_EQ(text(*app, "caja_fin_texto"), "10:00 PM");
        // From 6 PM to 10 PM is 4 hours, exactly half of 8, so the limit itself is accepted.
        EXPECT_EQ(text(*app, "reloj"), "4h");
        app->screenshot("prolongar-" + profile);
        pickEnd(*app, "10", "30", "PM");
        ASSERT_TRUE(app->waitUntil([&] { return app->showsId("revisa_tu_tiempo"); }));
        // The refusal clears the end and the length. The 10:00 PM accepted just before does not
        // come back.
        EXPECT_EQ(text(*app, "caja_fin_texto"), "");
        EXPECT_EQ(text(*app, "reloj"), "");
        app->screenshot("prolongar-limit-" + profile);
        ASSERT_TRUE(app->tapId("entendido"));
        // Across midnight: 12:00 AM is 6 hours on, also too long.
        pickEnd(*app, "12", "00", "AM");
        ASSERT_TRUE(app->waitUntil([&] { return app->showsId("revisa_tu_tiempo"); }));
        ASSERT_TRUE(app->tapId("entendido"));
        pickEnd(*app, "08", "30", "PM");
        // The length is in decimal hours: 6 PM to 8:30 PM is 2.5. It also shows that a refusal
        // does not stop a new choice.
        EXPECT_EQ(text(*app, "reloj"), "2.5h");

        // The button may lie below the visible part. Up to six drags of 250 upwards look for it,
        // and none is made when it already shows.
        for (int i = 0; i < 6 && !app->showsId("btn_prolongar"); ++i)
            app->must({{"cmd", "drag"}, {"x0", 384}, {"y0", 700}, {"x1", 384}, {"y1", 450}, {"steps", 10}});
        ASSERT_TRUE(app->tapId("btn_prolongar"));
        ASSERT_TRUE(app->waitUntil([&] { return onHome(*app) && !app->showsId("prolongar_servicio"); })) << "on to the business's team";
        const auto push = backend.requests();
        std::vector<std::string> routes;
        for (const auto& r : push)
            if (r.route == "/send_notification.php" || r.route == "UPDATE_ESTADO_SERVICIO") routes.push_back(r.route);
        // Comparing the whole list fixes both number and order: one push to the worker, then one
        // change of state.
        EXPECT_EQ(routes, (std::vector<std::string>{"/send_notification.php", "UPDATE_ESTADO_SERVICIO"}));
        for (const auto& r : push) {
            if (r.route == "/send_notification.php") {
                EXPECT_EQ(fieldOf(r, "token"), "token-bar-terraza");
                EXPECT_EQ(fieldOf(r, "mensaje_vidizuv"), "El negocio Bar La Terraza quiere prolongar tu servicio,¡Revisalo!");
            }
            if (r.route == "UPDATE_ESTADO_SERVICIO") {
                EXPECT_EQ(fieldOf(r, "c_estado"), "Prolongar servicio");
                EXPECT_EQ(fieldOf(r, "codigo_servicio_disponibilidad"), "9240");
            }
        }
        EXPECT_EQ(app->containedErrors(), Json::array());
        EXPECT_EQ(quit(*app), 0);
    }
}

// The cases run in one session and each starts from the label the last one left. They lie just
// below the minimum, on it and well above it: 4499 is refused and the label falls back to its
// prompt, 4500 is accepted.
TEST_F(Prolongar, APriceBelowTheWorkersIsRefused) {
    auto app = opened();
    // Each entry is the text typed, the label expected afterwards and the alert expected, where an
    // empty alert means that the price is accepted.
    for (const auto& [typed, label, alert] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"4499", "Ingresa el valor por hora", "El precio minimo para este servicio es $4500"},
             {"4500", "$4,500", ""},
             {"12000", "$12,000", ""}}) {
        ASSERT_TRUE(app->tapId("caja_precio"));
        app->must({{"cmd", "type"}, {"text", typed}});
        // A tap near the top edge, away from the field, ends the typing; the alert and the label
        // are checked after it.
        app->must({{"cmd", "tap"}, {"x", 384}, {"y", 20}});
        if (!alert.empty()) {
            ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == alert; })) << app->alertMessage();
            ASSERT_TRUE(app->pressAlert("OK"));
        }
        EXPECT_TRUE(app->waitUntil([&] { return text(*app, "etiqueta_precio") == label; })) << typed << ": " << text(*app, "etiqueta_precio");
    }
    EXPECT_EQ(quit(*app), 0);
}

}  // namespace
}  // namespace e2e
