// The app binary started without a connection after the worker set out for a shift: today's kept
// shift drawn read-only over the splash, and the fallback (the kept shift dropped, the alert, the
// sign-in screen) for a shift of another day or after a sign-out.
#include <QDate>

#include "tests/e2e/shifts_fixture.h"

namespace e2e {
namespace {

constexpr const char* kSinConexion = "No se ha podido completar la acción, revisa tu conexión a internet";
// The start-up's own timer (push registration) and the offline start's 2000 ms.
constexpr int kOfflineTimers = 2;

// The demo back end dates its shifts by the machine's date; the phone starts on that day.
std::string dayFromToday(int days) { return QDate::currentDate().addDays(days).toString("yyyy-MM-dd").toStdString(); }

struct OfflineCase {
    const char* name;
    friend void PrintTo(const OfflineCase& c, std::ostream* os) { *os << c.name; }
    int startDay;   // the offline start, in days from the day the shift was kept
    bool signOut;   // the worker signs out before the phone goes offline
    bool view;      // the kept shift is drawn (else the fallback)
};

class OfflineStart : public Shifts, public ::testing::WithParamInterface<OfflineCase> {
protected:
    // Online, on the day of shift 9221: "Voy en camino" keeps it on the phone.
    void keepTodaysShift(const Launch& phone, bool signOut) {
        auto app = start(phone);
        ASSERT_TRUE(reachHome(*app, kValentina));
        ASSERT_TRUE(openConfirmed(*app));
        ASSERT_TRUE(app->tapId("btn_iniciar_turno"));
        ASSERT_TRUE(app->waitUntil([&] { return onShiftList(*app) && tabOpen(*app, "En espera"); }));
        ASSERT_EQ(storeTable(phone.dataDir, "DATOS_SERVICIO").size(), 1u);
        ASSERT_EQ(storeTable(phone.dataDir, "DATOS_SERVICIO")[0].at("FECHA_SERVICIO"), dayFromToday(0));
        if (signOut) {
            ASSERT_TRUE(app->tapId("volver"));
            ASSERT_TRUE(app->waitUntil([&] { return onHome(*app) && app->showsId("btn_puntos"); }));
            ASSERT_TRUE(openMenu(*app));
            ASSERT_TRUE(app->tapId("btn_cerrarsesion"));
            ASSERT_TRUE(app->waitUntil([&] { return onWelcome(*app); }));
        }
        EXPECT_EQ(quit(*app), 0);
    }
    // The same phone started again where nothing answers.
    std::unique_ptr<AppSession> startOffline(Launch phone, int day, const std::string& profile = "phone") {
        phone.probePort = closedPort();
        phone.start = dayFromToday(day) + "T07:30";
        phone.profile = profile;
        backend.clearLog();
        return start(phone);
    }
    static bool showsKeptShift(AppSession& app) {
        return app.shows("Detalle de turno") && app.holds("Hotel Andino Chapinero") &&
               app.holds("Código activación  7315") && app.holds("* Montaje del desayuno") &&
               app.holds("* Limpieza de la estación") && app.holds("Observaciones del turno") &&
               app.holds("Ingreso por la puerta de servicio.") && app.holds("Resumen del turno") &&
               app.holds("Total $72,000");
    }
};

TEST_P(OfflineStart, TodaysKeptShiftIsDrawnAndAnyOtherGoesWithTheAlert) {
    const OfflineCase& c = GetParam();
    Launch phone = withPosition();
    phone.start = dayFromToday(0) + "T06:30";
    keepTodaysShift(phone, c.signOut);
    if (HasFatalFailure()) return;

    auto app = startOffline(phone, c.startDay);
    ASSERT_TRUE(app->waitForTimers(kOfflineTimers)) << app->clock().dump();
    app->advance(1999);
    EXPECT_FALSE(app->shows("Detalle de turno"));
    EXPECT_FALSE(onSignIn(*app));
    app->advance(1);
    if (c.view) {
        EXPECT_TRUE(showsKeptShift(*app));
        EXPECT_EQ(app->alertMessage(), "");
        EXPECT_FALSE(onSignIn(*app));
        app->screenshot(std::string("offline-shift-") + c.name);
        // It stays: no control, no further step, the kept shift still on the phone; the back key
        // still offers the way out.
        app->advance(10000);
        EXPECT_TRUE(showsKeptShift(*app));
        app->must({{"cmd", "key"}, {"name", "back"}});
        EXPECT_EQ(app->alertMessage(), "¿Esta seguro que quiere salir de la aplicación?");
        ASSERT_TRUE(app->pressAlert("No"));
        EXPECT_TRUE(showsKeptShift(*app));
        EXPECT_EQ(storeTable(phone.dataDir, "DATOS_SERVICIO").size(), 1u);
        EXPECT_EQ(storeTable(phone.dataDir, "TAREAS_SERVICIO").size(), 3u);
    } else {
        EXPECT_EQ(app->alertMessage(), kSinConexion);
        EXPECT_TRUE(onSignIn(*app));
        EXPECT_FALSE(app->holds("Hotel Andino Chapinero"));
        EXPECT_TRUE(storeTable(phone.dataDir, "DATOS_SERVICIO").empty()) << "the kept shift goes";
        EXPECT_TRUE(storeTable(phone.dataDir, "TAREAS_SERVICIO").empty());
        ASSERT_TRUE(app->pressAlert("OK"));
        EXPECT_TRUE(onSignIn(*app));
    }
    EXPECT_TRUE(backend.requests().empty()) << "nothing reaches the server offline";
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(app->quit(), 0);

    if (c.view) {
        // The same day's next offline start shows it again, here on the tablet.
        auto tablet = startOffline(phone, c.startDay, "tablet");
        ASSERT_TRUE(tablet->waitForTimers(kOfflineTimers));
        tablet->advance(2000);
        EXPECT_TRUE(showsKeptShift(*tablet));
        tablet->screenshot(std::string("offline-shift-tablet-") + c.name);
        EXPECT_EQ(tablet->containedErrors(), Json::array());
        EXPECT_EQ(tablet->quit(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(KeptShift, OfflineStart,
                         ::testing::Values(OfflineCase{"sameDay", 0, false, true},
                                           OfflineCase{"nextDay", 1, false, false},
                                           OfflineCase{"afterSignOut", 0, true, false}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace e2e
