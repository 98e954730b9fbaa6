// The home after a sign-in on the app binary against the demo back end: the three tests of the
// worker record, the side menu's entries, and sign-out.
#include <sqlite3.h>

#include <map>
#include <vector>

#include "tests/e2e/app_session.h"

namespace e2e {
namespace {

// Rows of each table of the app's local store file, read after the app has ended.
std::map<std::string, int> storeRows(const std::string& dataDir) {
    std::map<std::string, int> rows;
    sqlite3* db = nullptr;
    const std::string path = dataDir + "/documents/ObrixT.db";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    std::vector<std::string> tables;
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &query, nullptr);
    while (query && sqlite3_step(query) == SQLITE_ROW)
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
    sqlite3_finalize(query);
    for (const auto& table : tables) {
        // Names from the file's own catalogue, quoted as identifiers.
        const std::string count = "SELECT count(*) FROM \"" + table + "\"";
        sqlite3_prepare_v2(db, count.c_str(), -1, &query, nullptr);
        rows[table] = query && sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int(query, 0) : -1;
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return rows;
}

constexpr const char* kCounters = "ServicioDisponibilidad/ConsultarTurnosActivosYCursoVidizuv";

// ---- The worker record's tests ------------------------------------------------------------------

struct RecordCase {
    const char* name;
    Worker worker;
    std::string alert;    // the alert over the home, "" when none
    std::string standIn;  // the screen that opens next
    friend void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }
};

class WorkerRecord : public EndToEndTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(WorkerRecord, ARecordThatFailsATestLeadsToTheScreenThatMendsIt) {
    const RecordCase& c = GetParam();
    auto app = start();
    ASSERT_TRUE(reachSignIn(*app));
    ASSERT_TRUE(typeLogin(*app, c.worker));

    if (!c.alert.empty()) {
        ASSERT_TRUE(app->waitUntil([&] { return !app->alertMessage().empty(); }));
        EXPECT_EQ(app->alertMessage(), c.alert);
        EXPECT_EQ(app->alerts().size(), 1u) << "at most one alert";
        // The home is filled behind the alert.
        EXPECT_TRUE(app->shows(c.worker.name));
        EXPECT_TRUE(onHome(*app));
        app->screenshot(std::string("record-alert-") + c.name);
        ASSERT_TRUE(app->pressAlert("Aceptar"));
    }
    if (c.standIn.empty()) {
        // The detail of the shift in progress itself, the home its back target.
        ASSERT_TRUE(app->waitUntil([&] { return onShiftDetail(*app, "9001"); }));
        // Opened at once: no alert, and the home's counters were never asked.
        EXPECT_EQ(app->alertMessage(), "");
        EXPECT_TRUE(backend.requests(kCounters).empty());
        ASSERT_TRUE(app->tapId("volver_detalle"));
        ASSERT_TRUE(app->waitUntil([&] { return app->shows(c.worker.name); }));
        // Drawn from the local copy: the record, and so the jump, is not asked for again.
        EXPECT_EQ(backend.requests("Persona/ConsultarDatosPersona").size(), 1u);
        ASSERT_TRUE(app->waitUntil([&] { return onHome(*app); }));
    } else {
        ASSERT_TRUE(app->waitUntil([&] { return onStandIn(*app, c.standIn) || onScreen(*app, c.standIn); }))
            << c.standIn;
    }
    if (!c.standIn.empty()) {
        EXPECT_FALSE(onHome(*app));
    }
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Seed, WorkerRecord,
    ::testing::Values(
        RecordCase{"incomplete", kAndres, "Tu registro quedó incompleto. Por favor, termínalo antes de continuar",
                   "Información identidad"},
        RecordCase{"noLocations", kCamila,
                   "Debes registrar tu ubicación de residencia y una ubicación frecuente para poder recibir turnos "
                   "cerca de ti.",
                   "Ubicaciones"},
        RecordCase{"shiftInProgress", kJuan, "", ""}),
    [](const auto& test) { return std::string(test.param.name); });

// ---- The side menu ------------------------------------------------------------------------------

class SideMenu : public EndToEndTest {};

// Where a control of the open menu leads.
enum class Outcome {
    StandIn,    // a screen that is not in the app yet, whose back arrow draws the home again
    Screen,     // a screen of the app (by its title) whose back arrow draws the home again
    Alert,      // an alert over the home; the menu closes
    OpenedUrl,  // an address opened outside the app; the menu stays open
    Home,       // the home drawn again; the menu goes
    ShiftList,  // the shift list on its "Confirmados" tab, whose back arrow draws the home again
    History,    // the history of finished shifts, whose "volver" draws the home again
};

struct EntryCase {
    const char* id;
    Outcome outcome;
    std::string what;  // the stand-in's title, the alert's text or the address
};

TEST_F(SideMenu, EachEntryLeadsWhereItSays) {
    const EntryCase entries[] = {
        {"btn_perfil", Outcome::Screen, "Perfil Vidizuv"},
        {"btn_notificaciones", Outcome::ShiftList, "Turnos"},
        {"btn_billetera", Outcome::History, "Aquí encuentras el registro de todos los turnos terminados hasta el día de hoy"},
        {"btn_ofertas", Outcome::Alert, "En construcción"},
        {"btn_hablar", Outcome::OpenedUrl, "https://www.obrix.example/contacto"},
        {"menu_logo", Outcome::Home, ""},
    };
    auto app = start();
    ASSERT_TRUE(reachHome(*app, kValentina));

    for (const EntryCase& e : entries) {
        SCOPED_TRACE(e.id);
        ASSERT_TRUE(openMenu(*app));
        if (&e == &entries[0]) app->screenshot("side-menu");
        ASSERT_TRUE(app->tapId(e.id));
        switch (e.outcome) {
            case Outcome::StandIn:
            case Outcome::Screen:
                ASSERT_TRUE(app->waitUntil([&] {
                    return e.outcome == Outcome::Screen ? onScreen(*app, e.what) : onStandIn(*app, e.what);
                }));
                EXPECT_FALSE(app->showsId("btn_cerrarsesion")) << "the menu went with the home";
                // Its back arrow draws the home again, from the local copy this time.
                ASSERT_TRUE(app->tapId("volver"));
                break;
            case Outcome::Alert:
                ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == e.what; }));
                app->advance(600);  // the menu's exit
                EXPECT_FALSE(app->showsId("btn_cerrarsesion"));
                ASSERT_TRUE(app->pressAlert("OK"));
                break;
            case Outcome::OpenedUrl:
                EXPECT_EQ(app->openedUrls(), std::vector<std::string>{e.what});
                // The menu stays open until its close area is released.
                EXPECT_TRUE(app->showsId("btn_cerrarsesion"));
                ASSERT_TRUE(app->tapId("btn_cerrar_"));
                app->advance(600);
                break;
            case Outcome::Home:
                break;
            case Outcome::ShiftList:
                ASSERT_TRUE(app->waitUntil([&] { return onShiftList(*app); }));
                EXPECT_FALSE(app->showsId("btn_cerrarsesion")) << "the menu went with the home";
                ASSERT_TRUE(app->tapId("volver"));
                break;
            case Outcome::History:
                ASSERT_TRUE(app->waitUntil([&] { return app->shows(e.what) && app->showsId("volver"); }));
                EXPECT_FALSE(app->showsId("btn_cerrarsesion")) << "the menu went with the home";
                ASSERT_TRUE(app->tapId("volver"));
                break;
        }
        EXPECT_FALSE(app->showsId("btn_cerrarsesion"));
        ASSERT_TRUE(app->waitUntil([&] { return app->shows(kValentina.name); }));
        EXPECT_TRUE(onHome(*app));
    }
    EXPECT_EQ(backend.requests("Persona/ConsultarDatosPersona").size(), 1u) << "later drawings use the local copy";
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(SideMenu, SignOutIsRecordedClearsTheLocalDataAndTheNextWorkerSeesTheirOwnRecord) {
    const Launch phone = launch();
    auto app = start(phone);
    ASSERT_TRUE(reachHome(*app, kValentina));
    const std::string deviceId = app->send({{"cmd", "device"}})["deviceId"];
    const auto before = storeRows(phone.dataDir);
    ASSERT_EQ(before.count("LOGIN"), 1u);
    EXPECT_EQ(before.at("LOGIN"), 1);
    EXPECT_EQ(before.at("DATOS_PERSONA"), 1);
    ASSERT_TRUE(openMenu(*app));
    ASSERT_TRUE(app->tapId("btn_cerrarsesion"));
    ASSERT_TRUE(app->waitUntil([&] { return onWelcome(*app); }));
    EXPECT_FALSE(onHome(*app));
    EXPECT_FALSE(app->showsId("btn_cerrarsesion"));
    app->screenshot("welcome-after-sign-out");

    const auto record = backend.requests("INSERT_SESION");
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].path, "/ObrixPHP_Produccion/ingresarDatos.php");
    EXPECT_EQ(record[0].encoding, "form");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"fecha_ingreso", "00-00-0000"}, {"hora_ingreso", "00:00:00"}, {"codigo_administrador", "201"},
        {"fecha_final", "10-3-2026"},    {"hora_final", "9:30:0"},     {"imei", deviceId},
        {"funcionalidad", "4"},          {"zona_horario", "GMT-5"},
    };
    ASSERT_EQ(record[0].fields.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(record[0].fields[i].name, expected[i].first);
        EXPECT_EQ(record[0].fields[i].value, expected[i].second) << expected[i].first;
    }

    // Another worker signs in on the same phone and sees their own record.
    ASSERT_TRUE(app->tapText("Iniciar sesión"));
    ASSERT_TRUE(app->waitUntil([&] { return onSignIn(*app); }));
    ASSERT_TRUE(signIn(*app, kDaniela));
    EXPECT_FALSE(app->shows(kValentina.name));
    EXPECT_EQ(backend.requests("Persona/ConsultarDatosPersona").size(), 2u);
    ASSERT_TRUE(openMenu(*app));
    ASSERT_TRUE(app->tapId("btn_cerrarsesion"));
    ASSERT_TRUE(app->waitUntil([&] { return onWelcome(*app); }));
    EXPECT_EQ(app->containedErrors(), Json::array());
    ASSERT_EQ(quit(*app), 0);

    // Dropped; an opening after the drop (the worker row goes once the server answers) may
    // have made them again, empty.
    const auto rows = storeRows(phone.dataDir);
    EXPECT_FALSE(rows.empty()) << "no local store at " << phone.dataDir;
    for (const char* gone : {"LOGIN", "DATOS_PERSONA", "CUENTA_NOTIFICACIONES", "SERVICIO_TURNO", "ESTADO_SERVICIO_1",
                             "PERSONA_DISPONIBILIDAD", "DOCUMENTO_PERSONA"})
        EXPECT_EQ(rows.count(gone) ? rows.at(gone) : 0, 0) << gone;
}

TEST_F(SideMenu, ASignOutRecordLostOnTheNetworkShowsTheErrorOverTheHomeWithTheLocalDataCleared) {
    const Launch phone = launch();
    auto app = start(phone);
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_EQ(backend.admin("/admin/fault", {{"route", "INSERT_SESION"}, {"kind", "drop"}}).value("ok", false), true);
    ASSERT_TRUE(openMenu(*app));
    ASSERT_TRUE(app->tapId("btn_cerrarsesion"));
    ASSERT_TRUE(app->waitUntil([&] { return !app->alerts().empty(); }));
    const Json alert = app->alerts().front();
    EXPECT_EQ(alert["title"], "Obrix");
    EXPECT_EQ(alert["message"], "Algo ha sucedido, intentalo nuevamente.");
    EXPECT_EQ(alert["buttons"], Json::array({"OK"}));
    app->screenshot("sign-out-lost");
    ASSERT_TRUE(app->pressAlert("OK"));
    // The home and its open menu stay; the login is gone already, the worker row stays.
    EXPECT_TRUE(app->showsId("btn_cerrarsesion"));
    EXPECT_TRUE(app->shows(kValentina.name));
    EXPECT_FALSE(onWelcome(*app));
    const auto rows = storeRows(phone.dataDir);
    EXPECT_EQ(rows.count("LOGIN") ? rows.at("LOGIN") : 0, 0);
    EXPECT_EQ(rows.count("DATOS_PERSONA") ? rows.at("DATOS_PERSONA") : 0, 1);
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

}  // namespace
}  // namespace e2e
