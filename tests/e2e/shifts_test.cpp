// The worker's shifts on the app binary against the demo back end: the list's three tabs, a row to
// its detail and back, the detail of every action set with its overlays, the answers, rejection
// and cancellation with a reason, the position reports, the incident report and the detail's
// failures.
#include <set>

#include "tests/e2e/shifts_fixture.h"

namespace e2e {
namespace {

// Routes in the form the back end's requests(), answered() and fault command take them. kLista
// repeats the text of the fixture's kListRoute: openList and openTab wait on that constant while
// the tests count requests with this one, so the two must stay equal.
constexpr const char* kLista = "ServicioDisponibilidad/ConsultarServiciosActivosVidizuv";
constexpr const char* kDetalle = "ServicioDisponibilidad/ConsultarTurnoDetalle";
constexpr const char* kRespuesta = "ServicioDisponibilidad/ActualizarRespuestaSolicitud";
constexpr const char* kCancelar = "ServicioDisponibilidad/CancelarServicio";
constexpr const char* kCoordenadas = "Georreferenciacion/InsertarCoordenadas";
constexpr const char* kSiniestro = "Amparix/ReporteSiniestro";

TEST_F(Shifts, TheListShowsItsThreeTabsWithCountsAndRowsUnderDateHeaders) {
    auto app = start();
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openList(*app));
    EXPECT_TRUE(tabOpen(*app, "Confirmados")) << "the home opens the list on its confirmed shifts";
    // count() gives an empty string when the tab's counter is not on screen, so a missing tab
    // fails here as a wrong number does. The numbers are those of the demo back end's own shifts.
    EXPECT_EQ(count(*app, "Solicitudes"), "3");
    EXPECT_EQ(count(*app, "En espera"), "3");
    EXPECT_EQ(count(*app, "Confirmados"), "9");
    EXPECT_TRUE(app->shows("Recuerda que hay un tiempo límite para\ndar respuesta a las solicitudes, luego expirarán"));
    // 6 hours at 12000, and 8 hours at 1250000 with two commas and the extension mark.
    EXPECT_TRUE(app->shows("Total valor servicio  $72,000"));
    EXPECT_TRUE(app->holds("Total valor servicio  $10,000,000"));
    EXPECT_TRUE(app->holds("Prolongación"));
    EXPECT_TRUE(app->shows("Turno: 08:00-14:00"));
    app->screenshot("shifts-confirmados");

    // Before 800 ms a tab does not answer.
    const std::size_t asked = backend.requests(kLista).size();
    ASSERT_TRUE(app->tapId("pestana_Solicitudes"));
    // Long enough for a wrongly sent request to reach the back end, and well short of the 800 ms
    // that would let the tab answer.
    app->wait(200);
    EXPECT_TRUE(tabOpen(*app, "Confirmados"));
    EXPECT_EQ(backend.requests(kLista).size(), asked);

    // openTab does not pass this time itself. It taps once and then waits for a new list answer,
    // so a tap made too early would be lost and the helper would fail. Hence the advance of 800
    // before the first openTab after a list opens, here and in the other tests.
    app->advance(800);
    ASSERT_TRUE(openTab(*app, "Solicitudes"));
    EXPECT_EQ(backend.requests(kLista).size(), asked + 1) << "every tab change asks again";
    EXPECT_EQ(backend.requests(kLista).back().fields.size(), 1u);
    EXPECT_EQ(fieldOf(backend.requests(kLista).back(), "codRol"), "201");
    EXPECT_FALSE(app->holds("Turno: 08:00-14:00")) << "the earlier tab's rows went";
    EXPECT_TRUE(app->shows("Total valor servicio  $75,000")) << "the bar's 5 hours at 15000";
    EXPECT_TRUE(app->shows("Prolongación"));
    app->screenshot("shifts-solicitudes");
    ASSERT_TRUE(openTab(*app, "En espera"));
    EXPECT_TRUE(app->shows("Total valor servicio  $90,000"));
    app->screenshot("shifts-en-espera");

    ASSERT_TRUE(app->tapId("volver"));
    ASSERT_TRUE(app->waitUntil([&] { return onHome(*app); }));
    // Read while the app still runs; quit then has to give exit code 0.
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(Shifts, ARowOpensItsDetailWhoseBackArrowReturnsToTheSameTab) {
    auto app = start();
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openList(*app));
    app->advance(800);
    ASSERT_TRUE(openTab(*app, "En espera"));
    ASSERT_TRUE(openRow(*app, 1, "9212"));
    // Copied after the detail is drawn, so its request is already recorded. The check for empty
    // has to come before back() is used.
    const auto asked = backend.requests(kDetalle);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(fieldOf(asked.back(), "codServDisp"), "9212");
    EXPECT_EQ(fieldOf(asked.back(), "codAct"), "4");
    ASSERT_TRUE(app->tapId("volver_detalle"));
    ASSERT_TRUE(app->waitUntil([&] { return onShiftList(*app); }));
    // The list was opened on "Confirmados", so finding "En espera" shows that the way back
    // restores the tab the row was opened from and not the list's first one.
    EXPECT_TRUE(tabOpen(*app, "En espera"));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

// One action set and the buttons it must draw. The list of buttons is complete: each id the test
// knows that is not in it must be absent from the screen. The cases are filled by position, so the
// order of the fields matters.
struct ActionSetCase {
    const char* name;
    // GoogleTest finds this through the argument's type and prints the case's name in its messages
    // in place of the struct's raw bytes.
    friend void PrintTo(const ActionSetCase& c, std::ostream* os) { *os << c.name; }
    // Json and not int, so that a case can give the set as a number or as text: 3 and "3" must
    // lead to the same buttons.
    Json boton;
    std::vector<std::string> buttons;  // ids drawn at the foot
};

// WithParamInterface adds just the parameter. TestWithParam would bring a second ::testing::Test
// base beside the one Shifts already has through EndToEndTest.
class ActionSets : public Shifts, public ::testing::WithParamInterface<ActionSetCase> {};

TEST_P(ActionSets, TheDetailDrawsTheButtonsOfItsActionSet) {
    const ActionSetCase& c = GetParam();
    // Changed before the app starts, so the first detail it loads already carries the set.
    setShift({{"codigo", 9221}, {"boton", c.boton}});
    auto app = start();
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openConfirmed(*app));
    // The union of the buttons of the cases below. A new button has to be added here too, or no
    // case would notice it being drawn where it should not be.
    const std::set<std::string> all = {"solicitar", "btn_rechazar", "btn_cancelar", "btn_iniciar_turno",
                                       "btn_finalizar_turno", "ReportarLlegada", "Postularse"};
    for (const auto& id : all) {
        // For "arrived", ReportarLlegada and btn_cancelar give true and the other five ids give
        // false, so a missing button and an extra one both fail.
        const bool drawn = std::find(c.buttons.begin(), c.buttons.end(), id) != c.buttons.end();
        EXPECT_EQ(app->showsId(id), drawn) << id;
    }
    // Outside the loop because it does not depend on the action set: it is expected even for set
    // 9, which draws none of the others.
    EXPECT_TRUE(app->showsId("btn_sos"));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

// The last argument turns each case's name into the end of the test's name. GoogleTest therefore
// needs the names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Seed, ActionSets,
    ::testing::Values(ActionSetCase{"accept", 1, {"solicitar", "btn_rechazar"}},
                      ActionSetCase{"cancel", 2, {"btn_cancelar"}},
                      ActionSetCase{"onTheWay", 3, {"btn_iniciar_turno", "btn_cancelar"}},
                      ActionSetCase{"onTheWayAsText", "3", {"btn_iniciar_turno", "btn_cancelar"}},
                      ActionSetCase{"finish", 4, {"btn_finalizar_turno"}},
                      ActionSetCase{"arrived", 5, {"ReportarLlegada", "btn_cancelar"}},
                      ActionSetCase{"apply", 6, {"Postularse"}},
                      ActionSetCase{"none", 9, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Shifts, EachOverlayOpensOverTheDetailAndClosesAlone) {
    auto app = start();
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openList(*app));
    app->advance(800);
    ASSERT_TRUE(openTab(*app, "Solicitudes"));
    ASSERT_TRUE(openRow(*app, 1, "9201"));
    app->screenshot("shift-detail");
    // The row to tap, the id of the overlay it opens, and a text found in that overlay.
    struct Overlay {
        const char* row;
        const char* id;
        const char* shows;
    };
    // scrollTo drags in one direction, bringing lower rows up, and cannot fetch back a row that
    // has left at the top. A new entry therefore belongs at its row's place from top to bottom.
    // The two document rows open the same overlay id and are told apart by their text.
    const Overlay overlays[] = {
        {"fila_ubicacion", "ubicacion_servicio", "Ubicación servicio"},
        {"fila_tareas", "tareas_servicio", "Cierre de caja del salón"},
        {"fila_rotura", "politica_rotura", "La loza rota por descuido se descuenta del pago del turno, hasta un 10 % del total."},
        {"fila_propina", "politica_propina", "Política de propina"},
        {"fila_documentos", "documentos_turno", "Certificado EPS"},
        {"fila_documentos_negocio", "documentos_turno", "Reglamento interno"},
    };
    for (const Overlay& o : overlays) {
        SCOPED_TRACE(o.row);
        ASSERT_TRUE(scrollTo(*app, o.row));
        ASSERT_TRUE(app->tapId(o.row));
        ASSERT_TRUE(app->showsId(o.id));
        EXPECT_TRUE(app->shows(o.shows));
        // The map is checked for this overlay alone. The advance of 600 gets past the 500 ms after
        // which the marker is placed.
        if (std::string(o.id) == "ubicacion_servicio") {
            // The business's marker, 500 ms after the map opened, on the business.
            app->advance(600);
            const Json map = app->send({{"cmd", "mapState"}});
            ASSERT_EQ(map.value("markers", Json::array()).size(), 1u) << map.dump();
            // withPosition() gives the phone this same latitude, but this test starts without it,
            // so the marker cannot come from the phone's location.
            EXPECT_DOUBLE_EQ(map["markers"][0].value("latitude", 0.0), 4.66803);
            // The default is true, so a map state without the field fails as well.
            EXPECT_EQ(map.value("zoomEnabled", true), false);
        }
        app->screenshot(std::string("shift-overlay-") + o.id);
        // Compared by row and not by id, since both document rows share the overlay's id and the
        // viewer is tried from the first of them.
        if (std::string(o.row) == "fila_documentos") {
            // The document viewer over the list, on the document's full address.
            ASSERT_TRUE(app->tapId("documento_1"));
            ASSERT_TRUE(app->showsId("documento"));
            ASSERT_TRUE(app->tapId("regresar_documento"));
            EXPECT_TRUE(app->showsId(o.id)) << "the list stays under the viewer";
        }
        // The closing arrow's id is built from the overlay's, for example
        // "volver_tareas_servicio". The detail must still be there afterwards, which shows that
        // the arrow closed one layer and not two.
        ASSERT_TRUE(app->tapId(std::string("volver_") + o.id));
        EXPECT_FALSE(app->showsId(o.id));
        EXPECT_TRUE(app->showsId("fichaDetalleTurno"));
    }
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

// One request to accept. The message decides which way the test expects the app to go: with a
// text, the rating under an alert; with none, the list on "En espera".
struct AcceptCase {
    const char* name;
    friend void PrintTo(const AcceptCase& c, std::ostream* os) { *os << c.name; }
    // Counted from 1 in "Solicitudes". It must be the row of the code below, because openRow waits
    // for the detail of exactly that code.
    int row;
    std::string code;
    std::string sent;     // TipoRespuesta
    std::string message;  // the alert, "" for none
};
class Accept : public Shifts, public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(Accept, AnAcceptedRequestLeadsToTheRatingOrToTheShiftsOnHold) {
    const AcceptCase& c = GetParam();
    auto app = start();
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openList(*app));
    app->advance(800);
    ASSERT_TRUE(openTab(*app, "Solicitudes"));
    ASSERT_TRUE(openRow(*app, c.row, c.code));
    ASSERT_TRUE(app->tapId("solicitar"));
    // Waits for the answer and not just the request. Each test expects counts from zero, so the
    // first recorded request is the one made by this tap.
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered(kRespuesta) == 1; }));
    const auto sent = backend.requests(kRespuesta).front();
    EXPECT_EQ(fieldOf(sent, "CodigoServDisp"), c.code);
    EXPECT_EQ(fieldOf(sent, "TipoRespuesta"), c.sent);
    if (!c.message.empty()) {
        ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == c.message; }));
        // The business rating opens at once, under the alert.
        EXPECT_TRUE(app->showsId("calificacionNegocio"));
        ASSERT_TRUE(app->pressAlert("OK"));
    } else {
        ASSERT_TRUE(app->waitUntil([&] { return onShiftList(*app) && tabOpen(*app, "En espera"); }));
        EXPECT_EQ(app->alertMessage(), "");
    }
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

// TipoRespuesta does not settle where the app goes next: 9201 and 9203 both send "1", yet the
// first ends at the rating and the other at the shifts on hold.
INSTANTIATE_TEST_SUITE_P(
    Seed, Accept,
    ::testing::Values(AcceptCase{"newWithMessage", 1, "9201", "1", "¡Turno aceptado! Cuéntanos cómo te fue con el negocio."},
                      AcceptCase{"pendingNotNew", 2, "9202", "3", ""},
                      AcceptCase{"newWithoutMessage", 3, "9203", "1", ""}),
    [](const auto& test) { return std::string(test.param.name); });

// One way out of a shift: rejecting a request or cancelling a confirmed shift. The reason is both
// the end of the tapped id, as in "motivo_1", and the code expected in the request; sentCode is
// the expected TipoRespuesta.
struct ReasonCase {
    const char* name;
    friend void PrintTo(const ReasonCase& c, std::ostream* os) { *os << c.name; }
    bool reject;
    std::string typed;  // "" types nothing
    std::string reason;
    std::string sentCode;
};
class Reasons : public Shifts, public ::testing::WithParamInterface<ReasonCase> {};

TEST_P(Reasons, RejectionAndCancellationSendTheMarkedReasonThenShowTheRequests) {
    const ReasonCase& c = GetParam();
    auto app = start();
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openList(*app));
    if (c.reject) {
        app->advance(800);
        ASSERT_TRUE(openTab(*app, "Solicitudes"));
        ASSERT_TRUE(openRow(*app, 1, "9201"));
        ASSERT_TRUE(app->tapId("btn_rechazar"));
        ASSERT_TRUE(app->waitUntil([&] { return app->shows("Rechazar turno"); }));
        EXPECT_TRUE(app->shows("Motivo de rechazo"));
    } else {
        ASSERT_TRUE(openRow(*app, 1, "9221"));
        ASSERT_TRUE(app->tapId("btn_cancelar"));
        // The detail's button and the sending button of the reasons screen share the id
        // btn_cancelar. Without this wait the next tap on that id could still hit the detail.
        ASSERT_TRUE(app->waitUntil([&] { return app->shows("Cancelar servicio"); }));
        EXPECT_TRUE(app->shows("Motivo de cancelación"));
    }
    app->screenshot(std::string("cancel-") + c.name);
    // Nothing marked: the message, nothing sent.
    ASSERT_TRUE(app->tapId("btn_cancelar"));
    ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == "Escoge el motivo por el que deseas cancelar el servicio"; }));
    ASSERT_TRUE(app->pressAlert("OK"));
    EXPECT_TRUE(backend.requests(kCancelar).empty());

    // One reason, then another: only the second stays marked; tapping it again unmarks it.
    const std::string other = c.reject ? "2" : "7";
    ASSERT_TRUE(app->tapId("motivo_" + other));
    ASSERT_TRUE(app->tapId("motivo_" + c.reason));
    if (!c.typed.empty()) {
        // Typed into the box; the touch on "Cancelar" itself ends the editing (the bar's back arrow
        // spans the top of the screen, where a typed field is usually left).
        ASSERT_TRUE(app->tapText("Escribe el motivo (Opcional)"));
        app->must({{"cmd", "type"}, {"text", c.typed}});
    }
    ASSERT_TRUE(app->tapId("btn_cancelar"));
    // Exactly one, which also holds the earlier tap without a mark to having sent nothing.
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered(kCancelar) == 1; }));
    const auto sent = backend.requests(kCancelar).front();
    EXPECT_EQ(fieldOf(sent, "CodigoServDisp"), c.reject ? "9201" : "9221");
    EXPECT_EQ(fieldOf(sent, "TipoRespuesta"), c.sentCode);
    // The field holds JSON written as text. With exceptions turned off, a text that does not parse
    // gives a discarded value, which is no object, so the next line fails and prints the raw
    // field.
    const Json motivo = Json::parse(fieldOf(sent, "MotivoCancelacion"), nullptr, false);
    ASSERT_TRUE(motivo.is_object()) << fieldOf(sent, "MotivoCancelacion");
    // Compared with a string: a code sent as the number 6 would not equal "6".
    EXPECT_EQ(motivo["CODIGO_MOTIVO"], c.reason) << "as the general parameters give it";
    // With nothing typed the description is a single space, not an empty text.
    EXPECT_EQ(motivo["DESCRIPCION_MOTIVO"], c.typed.empty() ? " " : c.typed);
    EXPECT_EQ(motivo["QUIEN_CANCELO"], "201");
    // Both ways end on "Solicitudes", even the cancellation, which started from "Confirmados".
    ASSERT_TRUE(app->waitUntil([&] { return onShiftList(*app) && tabOpen(*app, "Solicitudes"); }));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

INSTANTIATE_TEST_SUITE_P(Seed, Reasons,
                         ::testing::Values(ReasonCase{"rejectWithText", true, "Tengo otro turno ese día", "1", "5"},
                                           ReasonCase{"cancelWithoutText", false, "", "6", "1"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Shifts, TheReasonsBackArrowShowsTheSameShiftWithItsFirstBackTarget) {
    auto app = start();
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openConfirmed(*app));
    ASSERT_TRUE(app->tapId("btn_cancelar"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Cancelar servicio"); }));
    // A reason is marked before leaving, so the check below shows that going back drops it without
    // sending it.
    ASSERT_TRUE(app->tapId("motivo_6"));
    ASSERT_TRUE(app->tapId("volver"));
    ASSERT_TRUE(app->waitUntil([&] { return onShiftDetail(*app, "9221"); }));
    EXPECT_TRUE(backend.requests(kCancelar).empty());
    // The second step back must reach the list on its first tab and not the reasons screen just
    // left.
    ASSERT_TRUE(app->tapId("volver_detalle"));
    ASSERT_TRUE(app->waitUntil([&] { return onShiftList(*app) && tabOpen(*app, "Confirmados"); }));
    EXPECT_EQ(quit(*app), 0);
}

// Reports of one shift code, by tick.
std::vector<std::string> reportCodes(Backend& backend) {
    // One entry for each report, in the order received and with repeats kept, so that a doubled
    // series shows up as an extra code.
    std::vector<std::string> codes;
    for (const auto& r : backend.requests(kCoordenadas)) codes.push_back(fieldOf(r, "codigo_servicio_disponibilidad"));
    return codes;
}

TEST_F(Shifts, OnTheWayCachesTheShiftAndReportsItsPositionEveryTenSecondsUntilSignOut) {
    // Kept in a variable because its dataDir is needed later to read the app's store from outside.
    const Launch phone = withPosition();
    auto app = start(phone);
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openConfirmed(*app));
    ASSERT_TRUE(app->tapId("btn_iniciar_turno"));
    ASSERT_TRUE(app->waitUntil([&] { return onShiftList(*app) && tabOpen(*app, "En espera"); }));
    EXPECT_EQ(fieldOf(backend.requests(kRespuesta).front(), "TipoRespuesta"), "5");

    // The shift is kept for an offline start, its tasks in order.
    const auto datos = storeTable(phone.dataDir, "DATOS_SERVICIO");
    // storeTable gives no rows when the store cannot be opened or the table cannot be read, so the
    // size is asserted before the first row is used.
    ASSERT_EQ(datos.size(), 1u);
    EXPECT_EQ(datos[0].at("CODIGO_SERVICIO"), "9221");
    EXPECT_EQ(datos[0].at("NOMBRE_NEGOCIO"), "Hotel Andino Chapinero");
    EXPECT_EQ(datos[0].at("HORA_INICIO"), "08:00 - 14:00");
    EXPECT_EQ(datos[0].at("CODIGO_ACTIVACION"), "7315");
    EXPECT_EQ(datos[0].at("OBSERVACIONES"), "Ingreso por la puerta de servicio.");
    const auto tareas = storeTable(phone.dataDir, "TAREAS_SERVICIO");
    // The rows come in rowid order, so checking the first and the last of the three also checks
    // that the tasks were stored in their order.
    ASSERT_EQ(tareas.size(), 3u);
    EXPECT_EQ(tareas[0].at("DESCRIPCION_TAREA"), "Montaje del desayuno");
    EXPECT_EQ(tareas[2].at("DESCRIPCION_TAREA"), "Limpieza de la estación");

    // A series sends nothing when it starts; its first report comes after a full ten seconds.
    EXPECT_TRUE(backend.requests(kCoordenadas).empty());
    app->advance(10000);
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered(kCoordenadas) == 1; }));
    const auto first = backend.requests(kCoordenadas).front();
    EXPECT_EQ(fieldOf(first, "codigo_servicio_disponibilidad"), "9221");
    EXPECT_EQ(fieldOf(first, "latitud"), "4.66803");
    EXPECT_EQ(fieldOf(first, "longitud"), "-74.05329");

    // "Ya llegué" on the same shift (on the way now) starts no second series.
    app->advance(800);
    ASSERT_TRUE(openTab(*app, "Confirmados"));
    ASSERT_TRUE(openRow(*app, 1, "9221"));
    ASSERT_TRUE(app->tapId("ReportarLlegada"));
    ASSERT_TRUE(app->waitUntil([&] { return onShiftList(*app); }));
    EXPECT_EQ(fieldOf(backend.requests(kRespuesta).back(), "TipoRespuesta"), "8");
    // Counting the advances from the first tap, the clock goes from 10800 to 20800. The running
    // series reports at 20000. A second series begun at 10800 would report at 20800 and make three
    // reports where two are expected.
    app->advance(10000);
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered(kCoordenadas) == 2; }));
    // The wait above ends as soon as the count is two. This pause gives a wrong third report time
    // to arrive before the codes are compared.
    app->wait(100);
    EXPECT_EQ(reportCodes(backend), (std::vector<std::string>{"9221", "9221"}));

    // Another shift's series carries its own code beside the first.
    app->advance(800);
    ASSERT_TRUE(openTab(*app, "Confirmados"));
    ASSERT_TRUE(openRow(*app, 2, "9223"));
    ASSERT_TRUE(app->tapId("ReportarLlegada"));
    ASSERT_TRUE(app->waitUntil([&] { return onShiftList(*app); }));
    // Again counting advances, this goes from 21600 to 31600: 9221 reports at 30000 and the new
    // series for 9223 at 31600, which takes the total from two to four.
    app->advance(10000);
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered(kCoordenadas) == 4; }));
    auto codes = reportCodes(backend);
    // Skips the two earlier reports and compares the rest without regard to order, so the test
    // does not depend on which series reports first.
    EXPECT_EQ(std::multiset<std::string>(codes.begin() + 2, codes.end()), (std::multiset<std::string>{"9221", "9223"}));
    const Json received = backend.adminGet("/admin/position-reports");
    EXPECT_EQ(received.size(), 4u);

    // Signing out stops every series.
    ASSERT_TRUE(app->tapId("volver"));
    // Waits for the home to finish loading, as a redraw could otherwise take the tap that opens
    // the menu.
    ASSERT_TRUE(app->waitUntil([&] { return onHome(*app) && app->showsId("btn_puntos") && !loading(*app); }));
    ASSERT_TRUE(openMenu(*app));
    ASSERT_TRUE(app->tapId("btn_cerrarsesion"));
    ASSERT_TRUE(app->waitUntil([&] { return onWelcome(*app); }));
    // Three intervals: two series still running would add six reports to the four. The short wait
    // then lets any late request arrive.
    app->advance(30000);
    app->wait(300);
    EXPECT_EQ(backend.requests(kCoordenadas).size(), 4u);
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(Shifts, ACancelledShiftStopsItsOwnSeriesAndOnTheWayOfflineStillCachesAndReports) {
    const Launch phone = withPosition();
    auto app = start(phone);
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openConfirmed(*app));
    // The answer lost on the way: the alert, and still the cache and the series.
    ASSERT_EQ(backend.admin("/admin/fault", {{"route", kRespuesta}, {"kind", "http-500"}, {"times", 1}}).value("ok", false), true);
    ASSERT_TRUE(app->tapId("btn_iniciar_turno"));
    ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == "Parece que ha ocurrido algo, intentalo nuevamente"; }));
    ASSERT_TRUE(app->pressAlert("OK"));
    EXPECT_TRUE(onShiftDetail(*app, "9221")) << "the detail stays";
    // The failed answer must not undo or prevent the stored shift.
    EXPECT_EQ(storeTable(phone.dataDir, "DATOS_SERVICIO").size(), 1u);
    app->advance(10000);
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered(kCoordenadas) == 1; }));

    ASSERT_TRUE(app->tapId("btn_cancelar"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Cancelar servicio"); }));
    ASSERT_TRUE(app->tapId("motivo_6"));
    ASSERT_TRUE(app->tapId("btn_cancelar"));
    ASSERT_TRUE(app->waitUntil([&] { return onShiftList(*app); }));
    // Two more intervals, in which a series still alive would have brought the count to three.
    app->advance(20000);
    app->wait(300);
    EXPECT_EQ(backend.requests(kCoordenadas).size(), 1u) << "a cancelled shift reports no more";
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(Shifts, TheIncidentReportAnswersAServerErrorAsAFailure) {
    auto app = start();
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openConfirmed(*app));
    struct Case {
        const char* fault;
        std::string title, message;
    };
    // The case without a fault has to come first, because nothing in the loop lifts the fault that
    // the second one sets.
    const Case cases[] = {{"none", "Incidente Reportado", "Obrix se comunicará contigo lo más pronto posible."},
                          {"http-500", "", "En este momento estamos presentando fallas, intentalo nuevamente"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        if (std::string(c.fault) != "none") {
            ASSERT_EQ(backend.admin("/admin/fault", {{"route", kSiniestro}, {"kind", c.fault}}).value("ok", false), true);
        }
        ASSERT_TRUE(app->tapId("btn_sos"));
        ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == "¿Estas seguro de reportar un incidente de trabajo?"; }));
        ASSERT_TRUE(app->pressAlert("SI"));
        ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == c.message; }));
        // The default "?" keeps an alert without a title field apart from one whose title is
        // empty, as the second case expects.
        EXPECT_EQ(app->alerts().front().value("title", std::string("?")), c.title);
        ASSERT_TRUE(app->pressAlert("OK"));
        EXPECT_TRUE(onShiftDetail(*app, "9221"));
    }
    const auto sent = backend.requests(kSiniestro);
    // The report that met the fault is recorded as well, so both attempts count.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(fieldOf(sent[0], "CodRol"), "201");
    // "NO" sends nothing.
    ASSERT_TRUE(app->tapId("btn_sos"));
    ASSERT_TRUE(app->waitUntil([&] { return !app->alertMessage().empty(); }));
    ASSERT_TRUE(app->pressAlert("NO"));
    // Nothing on screen marks a request that was not sent, so the test gives a wrong one time to
    // arrive before it counts.
    app->wait(200);
    EXPECT_EQ(backend.requests(kSiniestro).size(), 2u);
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(Shifts, ADetailThatCannotLoadReturnsToTheListAndOneThatIsNotJsonKeepsItsFrame) {
    auto app = start();
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openList(*app));
    ASSERT_EQ(backend.admin("/admin/fault", {{"route", kDetalle}, {"kind", "http-500"}, {"times", 1}}).value("ok", false), true);
    // Tapped directly and not through openRow, which would wait for a detail that never gets
    // drawn.
    ASSERT_TRUE(app->tapId("1"));
    // The list may still be on screen right after the tap, so its presence alone proves nothing.
    // The second list request, after the one made by openList, is what shows that the app came
    // back and loaded the list again.
    ASSERT_TRUE(app->waitUntil([&] { return onShiftList(*app) && app->alertMessage().empty() && backend.requests(kLista).size() == 2; }));
    EXPECT_TRUE(tabOpen(*app, "Confirmados")) << "the detail's back target: the list on the same tab";
    EXPECT_FALSE(app->showsId("fichaDetalleTurno"));

    ASSERT_EQ(backend.admin("/admin/fault", {{"route", kDetalle}, {"kind", "not-json"}, {"times", 1}}).value("ok", false), true);
    ASSERT_TRUE(app->tapId("1"));
    // Unlike the server error, a reply that cannot be read leaves the detail open: title and back
    // arrow are there, but no action button and no shift code.
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("fichaDetalleTurno") && !loading(*app); }));
    EXPECT_TRUE(app->shows("Detalle de turno"));
    EXPECT_FALSE(app->showsId("btn_iniciar_turno"));
    EXPECT_FALSE(app->holds("Código del turno: 9221"));
    ASSERT_TRUE(app->tapId("volver_detalle"));
    ASSERT_TRUE(app->waitUntil([&] { return onShiftList(*app); }));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// The parameter is the device profile's name. It goes into the launch settings and into the names
// of the screenshots, which keeps the pictures of different profiles apart.
class ShiftsOnProfiles : public Shifts, public ::testing::WithParamInterface<const char*> {};

// The list, a detail with every section, an overlay and the reasons on each device profile: for
// the screenshots, and that every screen is reached and left there as on the phone.
TEST_P(ShiftsOnProfiles, TheScreensAreReachedAndLeftOnEveryProfile) {
    // Built with the fixture's launch(), so the map's tiles still come from the demo back end when
    // only the profile is changed.
    Launch l = launch();
    l.profile = GetParam();
    auto app = start(l);
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openList(*app));
    app->screenshot(std::string("profile-") + GetParam() + "-turnos");
    app->advance(800);
    ASSERT_TRUE(openTab(*app, "Solicitudes"));
    ASSERT_TRUE(openRow(*app, 1, "9201"));
    app->screenshot(std::string("profile-") + GetParam() + "-detalle");
    ASSERT_TRUE(scrollTo(*app, "fila_ubicacion"));
    ASSERT_TRUE(app->tapId("fila_ubicacion"));
    // Past the marker's 500 ms, so that the screenshot shows the map with it.
    app->advance(600);
    app->screenshot(std::string("profile-") + GetParam() + "-mapa");
    ASSERT_TRUE(app->tapId("volver_ubicacion_servicio"));
    ASSERT_TRUE(app->tapId("btn_rechazar"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Rechazar turno"); }));
    app->screenshot(std::string("profile-") + GetParam() + "-rechazo");
    ASSERT_TRUE(app->tapId("volver"));
    ASSERT_TRUE(app->waitUntil([&] { return onShiftDetail(*app, "9201"); }));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

// Another profile is covered by adding its name here; the test body depends on nothing else about
// it.
INSTANTIATE_TEST_SUITE_P(Profiles, ShiftsOnProfiles, ::testing::Values("tablet"));

}  // namespace
}  // namespace e2e
