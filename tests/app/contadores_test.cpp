// The home's counters and the emergency switch: the emergency state, the unseen notifications
// with the bell's swing, the hours worked, and the switch turning emergency availability on and off.
#include <gtest/gtest.h>

#include "filesqlite/filesqlite.h"
#include "menu_trab_prin/contadores.h"
#include "menu_trab_prin/controles.h"
#include "modificar_horarios/modificar_horarios.h"
#include "motor/codec/form_encoding.h"
#include "motor/scene/transition.h"
#include "tests/app/menu_trab_prin_support.h"

using motor::Json;
using motor::clock::advance;
using motor::net::FakeAnswer;

namespace {

// Parts of the requests by which the fake server picks an answer and the tests look up what was
// sent.
constexpr const char* kEstado = "ServicioDisponibilidad/ConsultarTurnosActivosYCursoVidizuv";
constexpr const char* kNotificaciones = "Notificaciones/ConsultaNotificaciones";
constexpr const char* kHoras = "ConsultarHistorialServiciosPersona";

// Gives each test a quiet home to start from: no emergency, no notifications and no hours. A test
// then overrides only the answers it is about, before opening the home.
class Contadores : public obrix_test::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        responder(obrix_test::registroCompleto());
        fake.answer(kEstado, FakeAnswer::json(R"({"ACTIVO": 0})"));
        fake.answer(kNotificaciones, FakeAnswer::json(R"({"tam": 0})"));
        fake.answer(kHoras, FakeAnswer::json(R"({"coin": 0})"));
    }
    // The swing takes 2400 ms in all, so 3000 ms leaves the bell at rest before anything is
    // checked.
    void abrirYAsentar() {
        abrirInicio();
        advance(3000);  // the swing ends in 16 steps of 150 ms
    }
    // Looks the tap area up in the current group at each call, so a test that opens the home again
    // does not tap an object from the earlier drawing.
    motor::Object interruptor() { return obrix_test::conId(menu_trab_prin::controles().grupo, "interruptor"); }
};

// The badge and the swing for each server count and stored seen count; a seen count stored for
// another worker counts as none.
TEST_F(Contadores, TheBadgeCountsOnlyUnseenNotificationsOfTheCurrentWorker) {
    struct Case {
        const char* nombre;
        int servidor;
        // Both halves are text, as they are handed to the local store, which lets a case store a
        // count that is not a number. An empty optional leaves no row at all.
        std::optional<std::pair<std::string, std::string>> visto;  // person code, count
        bool insignia;
        std::string numero;
        bool gira;
    };
    // With a usable row the badge shows the difference, 5 - 2 = 3, and a difference of zero or
    // less gives neither badge nor swing. Without a usable row (none, another person's, or
    // unreadable) the bell still swings, but the badge stays hidden and its number is empty.
    const std::vector<Case> cases = {
        {"five seen two", 5, std::pair{"101", "2"}, true, "3", true},
        {"equal", 5, std::pair{"101", "5"}, false, "", false},
        {"fewer than seen", 3, std::pair{"101", "5"}, false, "", false},
        {"none stored", 4, std::nullopt, false, "", true},
        {"another worker's row", 5, std::pair{"999", "2"}, false, "", true},
        {"count not a number", 2, std::pair{"101", "x"}, false, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nombre);
        // All cases share one fixture, so the stored row and the remembered count are cleared
        // first; otherwise a case would start from what the previous one left.
        filesqlite::Eliminar_notificacion();
        if (c.visto) filesqlite::Insertar_valores_notificacion(c.visto->first, c.visto->second);
        menu_trab_prin::cantidad_notis.reset();
        // The count is sent as text here, while the default answer sends a number; cantidad_not
        // must end up as the same integer either way.
        fake.answer(kNotificaciones, FakeAnswer::json(R"({"tam": ")" + std::to_string(c.servidor) + R"(", "C_NOTIFIC": []})"));
        abrirInicio();
        const auto& ctl = menu_trab_prin::controles();
        advance(3000);
        EXPECT_EQ(menu_trab_prin::cantidad_not, c.servidor);
        EXPECT_EQ(ctl.insignia.isVisible(), c.insignia);
        const motor::Object numero = menu_trab_prin::numeroCampana();
        if (c.gira) {
            ASSERT_TRUE(numero.alive());
            EXPECT_EQ(numero.text(), c.numero);
            EXPECT_DOUBLE_EQ(ctl.campana.object().rotation(), 35);
            // The badge must stay upright while the bell beside it rests at 35 degrees.
            EXPECT_DOUBLE_EQ(ctl.insignia.rotation(), 0);
        } else {
            // The handle may still refer to a number from an earlier drawing, so only one that is
            // alive inside the current group would count as shown.
            EXPECT_FALSE(numero.alive() && numero.parent() == ctl.grupo);
            EXPECT_DOUBLE_EQ(ctl.campana.object().rotation(), 0);
        }
        EXPECT_TRUE(menu_trab_prin::notificaciones_cargadas.is_object());
    }
}

// Seven swings towards 45 degrees (each turned back before it settles), then at rest at 35.
TEST_F(Contadores, TheBellSwingsSevenTimesAndRestsTilted) {
    // The home is opened without settling, because the swing itself is what gets sampled, every 10
    // ms.
    abrirInicio();
    const auto& ctl = menu_trab_prin::controles();
    int vecesA45 = 0;
    double antes = 0;
    for (int ms = 0; ms < 3000; ms += 10) {
        advance(10);
        const double ahora = ctl.campana.object().rotation();
        // Counts upward crossings of 40 degrees. A swing is turned back before it settles at 45,
        // so waiting for exactly 45 could miss it, and the final rest at 35 stays below the mark
        // and adds nothing.
        if (antes < 40 && ahora >= 40) ++vecesA45;
        antes = ahora;
    }
    EXPECT_EQ(vecesA45, 7);
    EXPECT_DOUBLE_EQ(ctl.campana.object().rotation(), 35);
}

TEST_F(Contadores, HoursWorkedAddTheRowsUpToTheirCount) {
    struct Case {
        const char* nombre;
        const char* respuesta;
        std::string horas;
    };
    // The sum covers at most coin entries and stops at the end of the list, so a coin of 4 over
    // one entry gives 2. Null adds nothing: 4 + 0 + 6 = 10. Without tam the total is 0 even though
    // rows are present. Whole totals carry no decimals, while 8.5 + 10 shows as 18.5.
    const std::vector<Case> cases = {
        {"absent entry counts 0", R"({"tam": 3, "coin": 3, "Horas_totales": [4, null, 6]})", "10"},
        {"numeric texts and halves", R"({"tam": 2, "coin": "2", "Horas_totales": ["8.5", "10"]})", "18.5"},
        {"count beyond the list", R"({"tam": 1, "coin": 4, "Horas_totales": [2]})", "2"},
        {"without tam", R"({"coin": 2, "Horas_totales": [4, 5]})", "0"},
        {"not JSON", "<html>", "0"},
        {"empty", "", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nombre);
        fake.answer(kHoras, FakeAnswer::text(c.respuesta));
        abrirYAsentar();
        EXPECT_EQ(menu_trab_prin::controles().horas.text(), c.horas);
        // An unreadable or empty answer shows 0 hours silently, without an alert for the worker.
        EXPECT_TRUE(obrix_test::mensajesDeAlerta().empty());
    }
    // The hours route carries the role code as a plain form value.
    EXPECT_EQ(fake.requestsTo(kHoras).back().field("codigo_rol"), "201");
}

TEST_F(Contadores, AFailedStateRequestAsksNothingElseAndLeavesTheSwitchOff) {
    // Set to true beforehand, so finding it false later proves that the failed answer cleared it.
    menu_trab_prin::inicial = true;
    fake.answer(kEstado, FakeAnswer::text("<html>no</html>"));
    abrirYAsentar();
    // The notifications and the hours wait for a readable state answer, so a failed state leaves
    // both unasked.
    EXPECT_TRUE(fake.requestsTo(kNotificaciones).empty());
    EXPECT_TRUE(fake.requestsTo(kHoras).empty());
    EXPECT_FALSE(menu_trab_prin::inicial);
    EXPECT_FALSE(menu_trab_prin::controles().interruptorFondo.isVisible());
    EXPECT_TRUE(obrix_test::mensajesDeAlerta().empty());
}

TEST_F(Contadores, AnActiveStateTurnsTheSwitchOnAndTheTapSwitchesItOff) {
    // The state arrives as text here and the code as a number; the code is kept as text, "7001",
    // ready for the switch-off request.
    fake.answer(kEstado, FakeAnswer::json(R"({"ACTIVO": "1", "CODIGO_DISPONIBILIDAD": 7001})"));
    abrirYAsentar();
    const auto& ctl = menu_trab_prin::controles();
    // The tap area does not move with the knob, so the off position can be worked out from it even
    // while the switch is on. The on position is 30 further right.
    const double apagada = obrix_test::conId(ctl.grupo, "interruptor").x() - 10;  // the area sits 10 right of the knob
    EXPECT_TRUE(menu_trab_prin::inicial);
    EXPECT_EQ(menu_trab_prin::codigo_disponibilidad, "7001");
    EXPECT_TRUE(ctl.interruptorFondo.isVisible());
    EXPECT_NEAR(ctl.interruptorPerilla.x(), apagada + 30, 1e-6);

    // Refused with a text that is not JSON: the switch stays on, and a later tap tries again.
    fake.answerOnce("ELIMINAR_HORARIO", FakeAnswer::text("Error: reservado"));
    obrix_test::tocar(interruptor());
    advance(300);
    EXPECT_EQ(fake.last().body, "QUERY=ELIMINAR_HORARIO&codigo_disponibilidad=7001");
    EXPECT_NE(fake.last().url.find("/selectpersonas.php"), std::string::npos);
    EXPECT_EQ(obrix_test::mensajesDeAlerta(),
              std::vector<std::string>{"No se puede eliminar este servicio, ya estas reservado para un negocio"});
    EXPECT_TRUE(menu_trab_prin::inicial);
    // Closing the alert leaves the list empty, so the last check sees only what the second tap
    // raises.
    obrix_test::cerrarAlertas();

    // An answer that parses as JSON is taken as a successful switch-off, which hides the
    // background and brings the knob back to its off position.
    fake.answerOnce("ELIMINAR_HORARIO", FakeAnswer::json(R"({"resultado": "eliminado"})"));
    obrix_test::tocar(interruptor());
    advance(300);
    EXPECT_FALSE(menu_trab_prin::inicial);
    EXPECT_FALSE(ctl.interruptorFondo.isVisible());
    EXPECT_NEAR(ctl.interruptorPerilla.x(), apagada, 1e-6);
    EXPECT_TRUE(obrix_test::mensajesDeAlerta().empty());
}

TEST_F(Contadores, TheSwitchOffOpensTheEmergencyScreenOnlyWithAPrice) {
    struct Case {
        const char* nombre;
        Json precio;
        bool abre;
    };
    // The nullptr becomes a JSON null in the record, so an absent price is covered as well as a
    // price of 0.
    const std::vector<Case> cases = {{"price 0", 0, false}, {"no price", nullptr, false}, {"price", 18000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nombre);
        // The switch must be off at the start of each case, or the tap would take the switch-off
        // path. The last case leaves it on.
        menu_trab_prin::inicial = false;
        menu_trab_prin::numero_ingreso = 0;  // the record from the server, not the row kept before
        Json r = obrix_test::registroCompleto();
        r["D_VALOR"] = c.precio;
        responder(r);
        abrirYAsentar();
        obrix_test::tocar(interruptor());
        advance(0);
        EXPECT_EQ(modificar_horarios::visible(), c.abre);
        // Exactly one of the two screens is up: a refused tap keeps the home drawn, and an
        // accepted one replaces it.
        EXPECT_EQ(menu_trab_prin::inicioDibujado(), !c.abre);
        if (!c.abre) {
            EXPECT_EQ(obrix_test::mensajesDeAlerta(), std::vector<std::string>{"Primero debes ajustar tu valor por hora"});
            EXPECT_EQ(motor::native::pendingAlerts().front().title, "Obrix");
        } else {
            EXPECT_EQ(menu_trab_prin::pantalla, "modificar_horarios");
            // The switch already counts as on when the emergency screen opens.
            EXPECT_TRUE(menu_trab_prin::inicial);
        }
        obrix_test::cerrarAlertas();
        // Runs for the refused cases too, so every case begins without the emergency screen.
        modificar_horarios::destroyInterface();
    }
}

// Switched on in this run and back home before the state is known: the tap asks the state
// instead of sending a switch-off without a code.
TEST_F(Contadores, OnWithoutAKnownCodeAsksTheStateAgain) {
    menu_trab_prin::inicial = true;
    menu_trab_prin::codigo_disponibilidad.clear();
    // The 5000 ms delay keeps the code empty while the tap happens.
    fake.answer(kEstado, FakeAnswer::json(R"({"ACTIVO": 1, "CODIGO_DISPONIBILIDAD": 7002})").after(5000));
    abrirInicio();
    // Opening the home has already asked for the state, so the count is taken here and the one
    // extra request can only come from the tap.
    const size_t antes = fake.requestsTo(kEstado).size();
    obrix_test::tocar(interruptor());
    advance(0);
    EXPECT_TRUE(fake.requestsTo("ELIMINAR_HORARIO").empty());
    EXPECT_EQ(fake.requestsTo(kEstado).size(), antes + 1);
    // Goes past the delay, so the answer arrives and fills in the code that a later switch-off
    // needs.
    advance(6000);
    EXPECT_EQ(menu_trab_prin::codigo_disponibilidad, "7002");
}

}  // namespace
