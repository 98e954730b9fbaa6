// Availability and emergency activation on the app binary against the demo back end: the day
// list with its slots, adding weekly and specific-date availability, the emergency switch with
// its activation screen, and the home's counters.
#include <sqlite3.h>

#include <filesystem>

#include "tests/e2e/app_session.h"

namespace e2e {
namespace {

constexpr const char* kEstado = "ServicioDisponibilidad/ConsultarTurnosActivosYCursoVidizuv";
constexpr const char* kDiaria = "DisponibilidadVidizuv/ConsultarDisponibilidadDiaria";
constexpr const char* kEspeciales = "ParametrosGenerales/ConsultarFechasEspecialesCalendario";
const std::string kSinHorarios =
    "Ups, no tienes horarios para este día . Actualiza tus horarios o selecciona otro día.";

class Availability : public EndToEndTest {
protected:
    std::unique_ptr<AppSession> startAt(const std::string& when, const std::string& profile = "phone") {
        Launch l = launch();
        l.start = when;
        l.profile = profile;
        return start(l);
    }
    // The home with its counters answered, so no probe holds the next touches. A record that
    // fails a test shows its alert first; its editor's stand-in leads back home.
    bool home(AppSession& app, const Worker& worker) {
        if (!reachHome(app, worker)) return false;
        if (app.waitUntil([&] { return !app.alertMessage().empty() || backend.answered("ConsultarHistorialServiciosPersona") > 0; }) &&
            !app.alertMessage().empty()) {
            // The record's alert leads to an editor; the worker comes back to the home from there.
            if (!app.pressAlert("Aceptar")) return false;
            app.must({{"cmd", "openScreen"}, {"id", "menu_trab_prin"}});
            if (!app.waitUntil([&] { return backend.answered("ConsultarHistorialServiciosPersona") > 0; })) return false;
        }
        return quiet(app);
    }
    // Nothing in flight, and nothing more coming from the replies just answered.
    bool quiet(AppSession& app) {
        for (int i = 0; i < 3; ++i) {
            if (!app.waitUntil([&] { return backend.idle(); })) return false;
            app.wait(60);
        }
        return backend.idle();
    }
    int count(AppSession& app, const Json& query) {
        auto found = app.find(query);
        return found ? found->value("count", 0) : 0;
    }
    Json center(AppSession& app, const std::string& id) { return app.find({{"id", id}}).value_or(Json{})["center"]; }
    bool tapAt(AppSession& app, const Json& point) {
        return app.send({{"cmd", "tap"}, {"x", point["x"]}, {"y", point["y"]}}).value("ok", false);
    }
    bool openDayList(AppSession& app) {
        return app.tapId("horarios") && app.waitUntil([&] { return app.showsId("horarios") && backend.answered(kDiaria) > 0; }) &&
               quiet(app);
    }
};

// ---- The day list --------------------------------------------------------------------------------

TEST_F(Availability, TheDayListShowsTheSlotsOfTheDayPickedAndDeletesOne) {
    auto app = startAt("2026-03-10T09:30");
    ASSERT_TRUE(home(*app, kValentina));
    ASSERT_TRUE(openDayList(*app));
    for (const char* slot : {"7:00 - 11:00", "12:00 - 16:30", "18:00 - 22:00"}) EXPECT_TRUE(app->shows(slot)) << slot;
    EXPECT_TRUE(app->shows("Precio por hora: $20,000"));
    // The month's special dates: today's carries its star under the mark; the 5th is past and has none.
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("estrella_23"); }));
    EXPECT_TRUE(app->showsId("estrella_10"));
    EXPECT_TRUE(app->showsId("marca_10"));
    EXPECT_FALSE(app->showsId("estrella_5"));
    EXPECT_FALSE(app->showsId("dia_5")) << "past days cannot be picked";
    EXPECT_FALSE(app->showsId("mes_anterior"));
    const auto asked = backend.requests(kEspeciales);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(fieldOf(asked.back(), "day"), "31");
    EXPECT_EQ(fieldOf(asked.back(), "month"), "3");
    EXPECT_EQ(fieldOf(asked.back(), "year"), "2026");
    app->screenshot("horarios-day-list-phone");

    // A day without slots, then the 12th with one.
    ASSERT_TRUE(app->tapId("dia_11"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows(kSinHorarios); }));
    EXPECT_EQ(fieldOf(backend.requests(kDiaria).back(), "fecha"), "2026/3/11");
    ASSERT_TRUE(app->tapId("dia_12"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("8:30 - 14:00"); }));
    EXPECT_FALSE(app->shows(kSinHorarios));

    // Deleting the 12th's slot reopens the list on today.
    ASSERT_TRUE(app->tapId("eliminar_horario"));
    ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == "¿Estas seguro de eliminar éste horario?"; }));
    ASSERT_TRUE(app->pressAlert("Si"));
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered("DisponibilidadVidizuv/EliminarHorario") == 1; }));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("7:00 - 11:00") && backend.idle(); }));
    EXPECT_EQ(fieldOf(backend.requests(kDiaria).back(), "fecha"), "2026/3/10");
    ASSERT_TRUE(app->tapId("dia_12"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows(kSinHorarios); }));

    // Its back arrow leads home.
    ASSERT_TRUE(app->tapId("regresar"));
    ASSERT_TRUE(app->waitUntil([&] { return onHome(*app); }));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

// On the tablet the list below the grid is short: it reaches the visible bottom, so every card
// can be scrolled into view and deleted.
TEST_F(Availability, EverySlotCardCanBeReachedOnTheTablet) {
    auto app = startAt("2026-03-10T09:30", "tablet");
    ASSERT_TRUE(home(*app, kValentina));
    ASSERT_TRUE(openDayList(*app));
    ASSERT_EQ(count(*app, {{"id", "seccion_horario"}}), 3);
    app->screenshot("horarios-day-list-tablet");
    const Json scrolled = app->send({{"cmd", "scroll"}, {"id", "lista_horarios"}, {"dy", -2000}});
    ASSERT_TRUE(scrolled.value("ok", false)) << scrolled.dump();
    // The third card's delete control, scrolled into view, takes the touch.
    const Json shown = app->find({{"id", "eliminar_horario"}}).value_or(Json{});
    ASSERT_TRUE(shown.contains("matches"));
    const Json tercero = shown["matches"].back()["center"];
    ASSERT_TRUE(tapAt(*app, tercero));
    ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == "¿Estas seguro de eliminar éste horario?"; }));
    EXPECT_EQ(quit(*app), 0);
}

// A special-dates reply that arrives after the list was left names a calendar that is gone.
TEST_F(Availability, ALateSpecialDatesReplyToARemovedCalendarIsIgnored) {
    auto app = startAt("2026-03-10T09:30");
    ASSERT_TRUE(home(*app, kValentina));
    backend.admin("/admin/fault", {{"route", kEspeciales}, {"kind", "delay"}, {"ms", 1500}});
    ASSERT_TRUE(app->tapId("horarios"));
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered(kDiaria) > 0; }));
    app->wait(50);
    ASSERT_TRUE(app->tapId("regresar"));
    ASSERT_TRUE(app->waitUntil([&] { return onHome(*app); }));
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered(kEspeciales) > 0; }, 5000));
    app->wait(200);
    EXPECT_FALSE(app->showsId("estrella_23"));
    EXPECT_EQ(app->alertMessage(), "");
    EXPECT_EQ(app->containedErrors(), Json::array());

    // A reply that is not JSON says the calendar did not load, and the grid stays usable.
    backend.admin("/admin/fault", {{"route", kEspeciales}, {"kind", "not-json"}});
    ASSERT_TRUE(openDayList(*app));
    ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == "No se ha cargado el calendario correctamente"; }));
    ASSERT_TRUE(app->pressAlert("OK"));
    ASSERT_TRUE(app->tapId("dia_12"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("8:30 - 14:00"); }));
    EXPECT_EQ(quit(*app), 0);
}

// ---- Adding availability -------------------------------------------------------------------------

// Opened on a Sunday, the last day of May: the strip binds today to "Dom" and rolls into June.
TEST_F(Availability, WeeklyAvailabilityForThreeWeekdays) {
    auto app = startAt("2026-05-31T08:10");
    ASSERT_TRUE(home(*app, kValentina));
    ASSERT_TRUE(openDayList(*app));
    ASSERT_TRUE(app->tapId("agregar_horario"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Añadir horario") && app->showsId("calendario_semanal"); }));
    // Without a day: refused before anything is sent.
    ASSERT_TRUE(app->tapId("guardar_horario"));
    ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == "No se ha seleccionado ningún día"; }));
    ASSERT_TRUE(app->pressAlert("OK"));
    for (const char* column : {"semana_0", "semana_2", "semana_6"}) ASSERT_TRUE(app->tapId(column)) << column;
    app->screenshot("horarios-add-weekly-phone");

    // The end before the start is refused (5:00 PM after 5:30 PM... as an end of 7:00 AM).
    ASSERT_TRUE(tapAt(*app, center(*app, "hasta_hora")));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("rueda_hora"); }));
    app->screenshot("horarios-time-picker-phone");
    app->must({{"cmd", "pick"}, {"id", "rueda_hora"}, {"column", 0}, {"label", "07"}});
    app->must({{"cmd", "pick"}, {"id", "rueda_hora"}, {"column", 1}, {"label", "00"}});
    app->must({{"cmd", "pick"}, {"id", "rueda_hora"}, {"column", 2}, {"label", "AM"}});
    ASSERT_TRUE(app->tapId("guardar"));
    EXPECT_EQ(app->find({{"id", "hasta_hora"}}).value_or(Json{})["object"].value("text", ""), "7");
    ASSERT_TRUE(app->tapId("guardar_horario"));
    ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == "Se han ingresado horarios incorrectos"; }));
    ASSERT_TRUE(app->pressAlert("OK"));
    EXPECT_TRUE(backend.requests("DisponibilidadVidizuv/ingresarHorarioSemanal").empty());

    // 7:30 AM to 9:30 PM goes out with the three dates in the order picked.
    ASSERT_TRUE(tapAt(*app, center(*app, "hasta_hora")));
    app->must({{"cmd", "pick"}, {"id", "rueda_hora"}, {"column", 0}, {"label", "09"}});
    app->must({{"cmd", "pick"}, {"id", "rueda_hora"}, {"column", 1}, {"label", "30"}});
    app->must({{"cmd", "pick"}, {"id", "rueda_hora"}, {"column", 2}, {"label", "PM"}});
    ASSERT_TRUE(app->tapId("guardar"));
    ASSERT_TRUE(app->tapId("guardar_horario"));
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered("DisponibilidadVidizuv/ingresarHorarioSemanal") == 1; }));
    const auto sent = backend.requests("DisponibilidadVidizuv/ingresarHorarioSemanal").front();
    EXPECT_EQ(fieldOf(sent, "codigo_rol_persona"), "201");
    EXPECT_EQ(fieldOf(sent, "hora_inicio_disponibilidad"), "7:30");
    EXPECT_EQ(fieldOf(sent, "hora_final_disponibilidad"), "21:30");
    EXPECT_EQ(fieldOf(sent, "valor_hora_persona"), "12000");
    const Json dias = Json::parse(fieldOf(sent, "dias"));
    EXPECT_EQ(dias["tam"], 3);
    EXPECT_EQ(dias["dias"], Json::parse(R"([{"day":1,"month":6,"year":2026,"tipo":2},
        {"day":3,"month":6,"year":2026,"tipo":2},{"day":31,"month":5,"year":2026,"tipo":2}])"));
    // Back on the list, on today.
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("horarios"); }) && quiet(*app));
    EXPECT_EQ(fieldOf(backend.requests(kDiaria).back(), "fecha"), "2026/5/31");
    ASSERT_TRUE(app->tapId("mes_siguiente"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Junio"); }));
    ASSERT_TRUE(app->tapId("dia_3"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("7:30 - 21:30"); }));
    EXPECT_EQ(quit(*app), 0);
}

// 29 February of a leap year: the specific date, 12:00 AM to 12:00 AM (the whole day), and a
// second time over it refused by the server.
TEST_F(Availability, ASpecificDateForTheWholeDay) {
    auto app = startAt("2028-02-29T22:00");
    ASSERT_TRUE(home(*app, kValentina));
    ASSERT_TRUE(openDayList(*app));
    EXPECT_TRUE(app->showsId("numero_29"));
    EXPECT_FALSE(app->showsId("numero_30"));
    ASSERT_TRUE(app->tapId("agregar_horario"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Añadir horario"); }));
    ASSERT_TRUE(app->tapId("pestana_especifica"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("calendario_mensual") && app->showsId("marca_29"); }));
    // Today is drawn picked but not stored.
    ASSERT_TRUE(app->tapId("guardar_horario"));
    ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == "No se ha seleccionado ningún día"; }));
    ASSERT_TRUE(app->pressAlert("OK"));
    ASSERT_TRUE(app->tapId("dia_29"));
    for (const char* field : {"desde_hora", "hasta_hora"}) {
        ASSERT_TRUE(tapAt(*app, center(*app, field)));
        ASSERT_TRUE(app->waitUntil([&] { return app->showsId("rueda_hora"); }));
        app->must({{"cmd", "pick"}, {"id", "rueda_hora"}, {"column", 0}, {"label", "12"}});
        app->must({{"cmd", "pick"}, {"id", "rueda_hora"}, {"column", 1}, {"label", "00"}});
        app->must({{"cmd", "pick"}, {"id", "rueda_hora"}, {"column", 2}, {"label", "AM"}});
        ASSERT_TRUE(app->tapId("guardar"));
    }
    app->screenshot("horarios-add-specific-phone");
    ASSERT_TRUE(app->tapId("guardar_horario"));
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered("DisponibilidadVidizuv/ingresarHorarioEspecial") == 1; }));
    const auto sent = backend.requests("DisponibilidadVidizuv/ingresarHorarioEspecial").front();
    EXPECT_EQ(fieldOf(sent, "hora_inicio_disponibilidad"), "0:00");
    EXPECT_EQ(fieldOf(sent, "hora_final_disponibilidad"), "23:59");
    EXPECT_EQ(Json::parse(fieldOf(sent, "dias")),
              Json::parse(R"({"dias":[{"day":29,"month":2,"year":2028,"tipo":1}],"tam":1})"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("0:00 - 23:59"); }));

    // The same again: the server refuses the overlap, and the screen keeps its picks.
    ASSERT_TRUE(app->tapId("agregar_horario"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Añadir horario"); }));
    ASSERT_TRUE(app->tapId("pestana_especifica"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("dia_29"); }));
    ASSERT_TRUE(app->tapId("dia_29"));
    ASSERT_TRUE(app->tapId("guardar_horario"));
    ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage().find("se cruza") != std::string::npos; }));
    EXPECT_EQ(app->alerts().front().value("title", ""), "Obrix");
    ASSERT_TRUE(app->pressAlert("OK"));
    EXPECT_TRUE(app->shows("Añadir horario"));
    // "Cancelar" returns to the list.
    // The text's own place: Guardar's touch area, twice as wide as given, reaches the bar's middle.
    ASSERT_TRUE(app->tapText("Cancelar"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("horarios"); }));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

// ---- The emergency switch ------------------------------------------------------------------------

void pickEnd(AppSession& app, const std::string& hour, const std::string& minute, const std::string& half) {
    ASSERT_TRUE(app.tapId("caja_fin"));
    ASSERT_TRUE(app.waitUntil([&] { return app.showsId("rueda_horario"); }));
    app.must({{"cmd", "pick"}, {"id", "rueda_horario"}, {"column", 0}, {"label", hour}});
    app.must({{"cmd", "pick"}, {"id", "rueda_horario"}, {"column", 1}, {"label", minute}});
    app.must({{"cmd", "pick"}, {"id", "rueda_horario"}, {"column", 2}, {"label", half}});
    ASSERT_TRUE(app.tapId("guardar"));
}

// Opened in the last quarter of an hour the start is the next full hour: 9:50 PM gives 10:00 PM,
// and an end of 8:00 AM is exactly 10 hours later.
TEST_F(Availability, TheSwitchActivatesForAtMostTenHoursAndSwitchesOff) {
    auto app = startAt("2026-03-10T21:50");
    ASSERT_TRUE(home(*app, kValentina));
    app->screenshot("home-switch-off-phone");
    ASSERT_TRUE(app->tapId("interruptor"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Horario activo"); }));
    EXPECT_TRUE(app->shows("10:00 PM"));
    // Within 800 ms the bar does nothing.
    ASSERT_TRUE(app->tapId("btn_cancelar"));
    EXPECT_TRUE(app->shows("Horario activo"));
    app->advance(800);

    pickEnd(*app, "08", "30", "AM");
    ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == "Solo puedes estar disponible máximo 10 horas"; }));
    ASSERT_TRUE(app->pressAlert("OK"));
    ASSERT_TRUE(app->tapId("btn_guardar"));  // no end: nothing
    app->wait(100);
    EXPECT_TRUE(backend.requests("INSERT_DISPONIBILIDAD").empty());

    pickEnd(*app, "08", "00", "AM");
    EXPECT_TRUE(app->shows("10h"));
    app->screenshot("emergency-screen-phone");
    ASSERT_TRUE(app->tapId("btn_guardar"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Activación"); }));
    app->screenshot("emergency-notice-phone");
    const auto sent = backend.requests("INSERT_DISPONIBILIDAD");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fieldOf(sent[0], "codigo_vidizuv"), "201");
    EXPECT_EQ(fieldOf(sent[0], "fecha_colocacion"), "10-3-2026");
    EXPECT_EQ(fieldOf(sent[0], "hora_colocacion"), "21:50:0");
    EXPECT_EQ(fieldOf(sent[0], "hora_disponibilidad"), "10:00 PM");
    EXPECT_EQ(fieldOf(sent[0], "cantidad_horas"), "10");
    EXPECT_EQ(fieldOf(sent[0], "valor_persona"), "12000");
    EXPECT_EQ(fieldOf(sent[0], "fecha_final_necesidad"), "10-3-2026");
    EXPECT_EQ(fieldOf(sent[0], "hora_final_necesidad"), "8:00 AM");
    EXPECT_EQ(fieldOf(sent[0], "zona_horario"), "GTM-5");

    // Home, with the switch on from the server's state.
    ASSERT_TRUE(app->tapId("aceptar_activacion"));
    ASSERT_TRUE(app->waitUntil([&] { return onHome(*app) && backend.answered(kEstado) >= 2 && backend.idle(); }));
    app->advance(300);
    app->screenshot("home-switch-on-phone");
    // Off: the switch-off is sent with the new activation's code.
    ASSERT_TRUE(app->tapId("interruptor"));
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered("ELIMINAR_HORARIO") == 1; }));
    EXPECT_NE(fieldOf(backend.requests("ELIMINAR_HORARIO")[0], "codigo_disponibilidad"), "(absent)");
    EXPECT_EQ(app->alertMessage(), "");
    // Off again on the server: a second activation finds the screen again.
    ASSERT_TRUE(quiet(*app));
    ASSERT_TRUE(app->tapId("interruptor"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Horario activo"); }));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(Availability, ASwitchOffRefusedByTheServerLeavesTheSwitchOn) {
    auto app = startAt("2026-03-10T09:30");
    ASSERT_TRUE(home(*app, kDaniela));
    ASSERT_TRUE(app->tapId("interruptor"));
    ASSERT_TRUE(app->waitUntil(
        [&] { return app->alertMessage() == "No se puede eliminar este servicio, ya estas reservado para un negocio"; }));
    EXPECT_EQ(fieldOf(backend.requests("ELIMINAR_HORARIO")[0], "codigo_disponibilidad"), "7001");
    ASSERT_TRUE(app->pressAlert("OK"));
    // Still on: a later tap tries again rather than opening the activation screen.
    ASSERT_TRUE(app->tapId("interruptor"));
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered("ELIMINAR_HORARIO") == 2; }));
    EXPECT_FALSE(app->shows("Horario activo"));
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(Availability, WithoutAnHourlyPriceTheSwitchOnlyAsksForOne) {
    auto app = startAt("2026-03-10T09:30");
    ASSERT_TRUE(home(*app, kCamila));
    ASSERT_TRUE(app->tapId("interruptor"));
    ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == "Primero debes ajustar tu valor por hora"; }));
    EXPECT_EQ(app->alerts().front().value("title", ""), "Obrix");
    ASSERT_TRUE(app->pressAlert("OK"));
    EXPECT_TRUE(onHome(*app));
    EXPECT_EQ(quit(*app), 0);
}

// The add screen with its picker and the emergency screen with its wheel, as the tablet draws them.
TEST_F(Availability, TheScreensOnTheTablet) {
    auto app = startAt("2026-03-10T09:30", "tablet");
    ASSERT_TRUE(home(*app, kValentina));
    ASSERT_TRUE(app->tapId("interruptor"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Horario activo"); }));
    app->advance(800);
    ASSERT_TRUE(app->tapId("caja_fin"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("rueda_horario"); }));
    app->screenshot("emergency-wheel-tablet");
    ASSERT_TRUE(app->tapId("cerrar"));
    ASSERT_TRUE(app->tapId("btn_cancelar"));
    ASSERT_TRUE(app->waitUntil([&] { return onHome(*app); }) && quiet(*app));
    ASSERT_TRUE(openDayList(*app));
    ASSERT_TRUE(app->tapId("agregar_horario"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("calendario_semanal"); }));
    ASSERT_TRUE(app->tapId("semana_2"));
    ASSERT_TRUE(tapAt(*app, center(*app, "desde_hora")));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("rueda_hora"); }));
    app->screenshot("horarios-time-picker-tablet");
    ASSERT_TRUE(app->tapId("cerrar"));
    app->must({{"cmd", "scroll"}, {"id", "scrollHorarios"}, {"position", 0}});  // the field scrolled the form to it
    ASSERT_TRUE(app->tapId("pestana_especifica"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("calendario_mensual"); }));
    app->screenshot("horarios-add-specific-tablet");
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

// ---- The counters --------------------------------------------------------------------------------

// The seen count, as the notifications list keeps it, written into the store before the start.
void writeSeenCount(const std::string& dataDir, const std::string& persona, int seen) {
    const std::string path = dataDir + "/documents/ObrixT.db";
    std::filesystem::create_directories(dataDir + "/documents");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const std::string sql = "CREATE TABLE IF NOT EXISTS CUENTA_NOTIFICACIONES (CODIGO_PERSONA INTEGER, CANTIDAD_NOTIFICACIONES "
                            "INTEGER); DELETE FROM CUENTA_NOTIFICACIONES; INSERT INTO CUENTA_NOTIFICACIONES VALUES (" +
                            persona + ", " + std::to_string(seen) + ");";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

TEST_F(Availability, TheCountersShowTheUnseenNotificationsAndTheHoursWorked) {
    struct Case {
        const char* name;
        std::optional<std::string> seenBy;  // whose row is stored
        int seen;
        bool badge;
        std::string number;
    };
    const Case cases[] = {
        {"own seen count", "101", 2, true, "3"},
        {"another worker's row", "102", 2, false, ""},
        {"nothing stored", std::nullopt, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch l = launch();
        if (c.seenBy) writeSeenCount(l.dataDir, *c.seenBy, c.seen);
        auto app = start(l);
        ASSERT_TRUE(home(*app, kValentina));
        ASSERT_TRUE(app->waitUntil([&] { return app->shows("18.5"); }));
        app->advance(2600);  // the whole swing
        // The bell swung and rests tilted 35 degrees whether or not a number shows.
        const Json campana = app->find({{"id", "campana"}}).value_or(Json{});
        ASSERT_TRUE(campana.contains("object"));
        EXPECT_EQ(campana["object"].value("rotation", 0.0), 35.0);
        const Json insignia = app->find({{"id", "insignia"}}).value_or(Json{});
        EXPECT_EQ(insignia.contains("object") && insignia["object"].value("visible", false), c.badge);
        EXPECT_EQ(app->shows(c.number), !c.number.empty()) << c.number;
        if (c.badge) app->screenshot("home-bell-badge-phone");
        EXPECT_EQ(quit(*app), 0);
    }
}

}  // namespace
}  // namespace e2e
