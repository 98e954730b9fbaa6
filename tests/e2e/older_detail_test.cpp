// The earlier shift detail on the app binary against the demo back end, opened as the automation
// opens screens no live screen reaches: its sections and state label, the buttons of each action
// set with their answers, the penalty warning, the "Turno aceptado" notice, the copy of the shift
// kept in the local store, the incident report and the position reports.
#include <algorithm>

#include "tests/e2e/app_session.h"

namespace e2e {
namespace {

// The route names serve twice: they select entries of the back end's request log and, in the tests
// that script a reply, name the route the fault applies to. A changed route has to be changed
// here, or the waits on answered() run out.
constexpr const char* kDetalle = "ServicioDisponibilidad/ConsultarTurnoDetalle";
constexpr const char* kRespuesta = "ServicioDisponibilidad/ActualizarRespuestaSolicitud";
constexpr const char* kCoordenadas = "Georreferenciacion/InsertarCoordenadas";
constexpr const char* kSiniestro = "Amparix/ReporteSiniestro";

// Shared ground of the tests below. The usual order is setShift, start, reachHome, openDetail,
// then the taps: the shift has to be altered on the back end before the detail asks for it, since
// the screen draws its label and buttons from that reply. What a tap did is then read from the
// back end's log, the screen or the local store.
class OlderDetail : public EndToEndTest {
protected:
    // Adds a fixed position to the settings launch() already made, so the append must not become
    // an assignment. The position reports are later compared with these same coordinates, digit
    // for digit.
    Launch withPosition(const std::string& profile = "phone") {
        Launch l = launch();
        l.profile = profile;
        l.sets.push_back("location.source=fixed:4.66803,-74.05329");
        return l;
    }
    // Takes a partial change: the tests pass the shift's code, its action set and its state, and
    // the other fields keep the demo values. A fatal assertion needs a function returning void and
    // leaves this helper alone; the calling test runs on, already marked as failed.
    void setShift(const Json& change) { ASSERT_EQ(backend.admin("/admin/shift", change).value("ok", false), true) << change.dump(); }
    // The detail of the screen's own opening (shift 9241, tab "Confirmados"), drawn from its reply
    // once the overlay has gone half a second after it.
    bool openDetail(AppSession& app) {
        // The command names no shift, so what is asked for is the screen's own default, 9241.
        // Tests that alter the shift have to use that code.
        app.must({{"cmd", "openScreen"}, {"id", "resultados_descripcion"}});
        // Either sign of the drawn reply will do. This wait comes before the one on the overlay
        // because an absent overlay says nothing about whether the sections have been drawn.
        if (!app.waitUntil([&] { return app.showsId("etiqueta_estado") || app.holds("Resumen del turno"); })) return false;
        app.advance(500);
        return app.waitUntil([&] { return !loading(app); });
    }
    // A missing label and a label without text both give "(none)", so a comparison fails with a
    // readable value instead of reading an empty result.
    static std::string label(AppSession& app) {
        const auto found = app.find({{"id", "etiqueta_estado"}, {"anywhere", true}});
        return found ? (*found)["object"].value("text", std::string("(none)")) : std::string("(none)");
    }
    // Gives an empty string when the object or its fill is missing, which cannot match the colours
    // the tests expect.
    static std::string fill(AppSession& app, const std::string& id) {
        const auto found = app.find({{"id", id}, {"anywhere", true}});
        return found ? (*found)["object"].value("fill", std::string()) : std::string();
    }
};

TEST_F(OlderDetail, AConfirmedShiftShowsItsSectionsDocumentsAndPriceSummary) {
    // Both rounds start their own app but share one back end.
    for (const std::string profile : {"phone", "tablet"}) {
        auto app = start(withPosition(profile));
        ASSERT_TRUE(reachHome(*app, kValentina));
        ASSERT_TRUE(openDetail(*app));
        const auto asked = backend.requests(kDetalle);
        ASSERT_FALSE(asked.empty());
        // The log is not cleared between the rounds, so the newest request is read, not the first.
        EXPECT_EQ(fieldOf(asked.back(), "codServDisp"), "9241");
        EXPECT_EQ(fieldOf(asked.back(), "codAct"), "1");
        EXPECT_TRUE(app->shows("Perfil de negocio"));
        EXPECT_TRUE(app->shows("Hotel Andino Chapinero")) << "tab 2 shows the business's name";
        EXPECT_EQ(label(*app), "Confirmado");
        EXPECT_TRUE(app->holds("Dirección Carrera 11 # 84-20"));
        EXPECT_TRUE(app->holds("Recibe: Laura Méndez"));
        EXPECT_TRUE(app->holds("Turno 08:00-12:00"));
        EXPECT_TRUE(app->holds("Código de activación"));
        // The fallback "?" keeps two cases apart: a code field whose text is empty passes, one
        // that has no text at all fails.
        EXPECT_EQ((*app->find({{"id", "codigo_activacion"}, {"anywhere", true}}))["object"].value("text", std::string("?")), "")
            << "a confirmed shift not yet under way shows no code";
        EXPECT_TRUE(app->holds("DocumentoSalud.pdf"));
        EXPECT_TRUE(app->holds("Carné de manipulación.pdf"));
        EXPECT_TRUE(app->holds("Exámen de salud.pdf"));
        EXPECT_TRUE(app->holds("* Montaje del desayuno"));
        EXPECT_TRUE(app->holds("Ruta desde el Portal Norte"));
        // 4 hours at 4500 an hour.
        const auto valores = app->find({{"id", "resumen_valores"}, {"anywhere", true}});
        ASSERT_TRUE(valores);
        // The lines are the hourly rate, the hours, a blank line and the total: 08:00 to 12:00
        // gives 4, and 4 x 4500 = 18000. The comparison is exact, so the blank line and the
        // thousands separators count too.
        EXPECT_EQ((*valores)["object"].value("text", std::string()), "$4,500\n4\n\n$18,000");
        EXPECT_TRUE(app->showsId("btn_voy_en_camino"));
        // The profile is part of the name, or the tablet's picture would replace the phone's.
        app->screenshot("older-detail-" + profile);
        // Asked while the app still runs, since quit ends it. An empty array means that the app
        // caught no error on the way.
        EXPECT_EQ(app->containedErrors(), Json::array());
        EXPECT_EQ(quit(*app), 0);
    }
}


// One action set: the buttons it draws and, for the button tapped, the answer code sent and where
// the server's reply leads.
struct Accion {
    // Becomes the suffix of the test's name, so it must be unique among the cases and made of
    // letters and digits.
    std::string name;
    // Sent to the back end as "indicativo". Together with boton it decides what the detail draws,
    // and it also changes the answer code of the same button.
    std::string estado;
    // Number of the action set. In the cases below 1 draws reject and accept, 3 draws on the way,
    // and 5 with state TVL draws cancel and arrived.
    int boton;
    // The complete list: a known button left out of it must be absent from the screen.
    std::vector<std::string> buttons;
    // Has to be one of the buttons above, or the tap fails.
    std::string tap;
    std::string tipo;       // TipoRespuesta sent
    std::string reply;      // what the server answers
};

// Joins the fixture's helpers with the parameter, so one test body runs once for each Accion.
class OlderDetailActions : public OlderDetail, public ::testing::WithParamInterface<Accion> {};

TEST_P(OlderDetailActions, EachActionSetDrawsItsButtonsAndSendsItsAnswer) {
    const Accion& a = GetParam();
    // Done before the app starts, so the first detail reply already carries this set and state.
    setShift({{"codigo", 9241}, {"boton", a.boton}, {"indicativo", a.estado}});
    // The next answer is scripted for one use, so where the app goes depends on the reply of the
    // case and not on the demo back end's own handling of the shift.
    ASSERT_EQ(backend.admin("/admin/fault", {{"route", kRespuesta}, {"kind", "reply"}, {"status", 200},
                                             {"body", a.reply}, {"contentType", "application/json"}, {"times", 1}})
                  .value("ok", false),
              true);
    auto app = start(withPosition());
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openDetail(*app));
    // Goes through the six action buttons and compares presence both ways: a listed button must
    // show, an unlisted one must not. For acceptNew, reject and accept are expected and the other
    // four must be missing.
    for (const std::string id : {"btn_rechazar", "btn_aceptar", "btn_cancelar", "btn_voy_en_camino", "btn_finalizar", "btn_ya_llegue"})
        EXPECT_EQ(app->showsId(id), std::find(a.buttons.begin(), a.buttons.end(), id) != a.buttons.end()) << id;
    ASSERT_TRUE(app->tapId(a.tap));
    // Waits for the answer, not just the tap, so the request is surely in the log when its fields
    // are read.
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered(kRespuesta) == 1; }));
    EXPECT_EQ(fieldOf(backend.requests(kRespuesta).front(), "CodigoServDisp"), "9241");
    EXPECT_EQ(fieldOf(backend.requests(kRespuesta).front(), "TipoRespuesta"), a.tipo);
    const Json reply = Json::parse(a.reply);
    // The code may come as a number or as text, and the two are different JSON values, so both are
    // compared. In arrivedAsText the reply "1" counts as accepted; a missing code falls back to 0
    // and does not.
    const bool accepted = reply.value("TIPO_RESPUESTA", Json(0)) == Json(1) || reply.value("TIPO_RESPUESTA", Json(0)) == Json("1");
    // A message beside the accepted code leads to the rating instead of the notice. acceptPending
    // is the case that takes this branch.
    if (accepted && reply.contains("MENSAJE")) {
        ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == reply["MENSAJE"].get<std::string>(); }));
        ASSERT_TRUE(app->pressAlert("OK"));
        EXPECT_TRUE(app->waitUntil([&] { return app->shows("Califica el negocio"); })) << "the business rating opens";
    } else if (accepted) {
        // Accepted without a message, as in acceptNew and arrivedAsText: the notice appears first,
        // and the list opens once it has been confirmed.
        ASSERT_TRUE(app->waitUntil([&] { return app->shows("Turno aceptado"); }));
        EXPECT_TRUE(app->showsId("resultados_descripcion")) << "the notice lies over the detail";
        app->screenshot("older-detail-accepted");
        ASSERT_TRUE(app->tapId("turno_aceptado_aceptar"));
        // The list must be present and its loading over before the tab is looked at.
        EXPECT_TRUE(app->waitUntil([&] { return app->showsId("turnos_lista") && !loading(*app); }));
        const auto tab = app->find({{"text", "En espera"}});
        ASSERT_TRUE(tab);
        // The selected tab is recognised by its white fill; finding its text alone would not tell
        // which tab is open.
        EXPECT_EQ((*tab)["object"].value("fill", std::string()), "#FFFFFF") << "the shifts on hold";
        EXPECT_FALSE(app->showsId("resultados_descripcion"));
    } else {
        // Replies of 2 and 0, as in rejectNew, rejectPending and onTheWay, lead straight to the
        // list, with neither alert nor notice awaited.
        EXPECT_TRUE(app->waitUntil([&] { return app->showsId("turnos_lista") && !loading(*app); })) << "the shifts on hold";
    }
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

// The same button sends a different code in a different state: accepting sends 1 for NT and 3 for
// TA, rejecting sends 2 and 4. The pairs with equal buttons are there to keep these apart. The
// last argument names the tests after the cases.
INSTANTIATE_TEST_SUITE_P(
    Sets, OlderDetailActions,
    ::testing::Values(
        Accion{"acceptNew", "NT", 1, {"btn_rechazar", "btn_aceptar"}, "btn_aceptar", "1", R"({"TIPO_RESPUESTA": 1})"},
        Accion{"acceptPending", "TA", 1, {"btn_rechazar", "btn_aceptar"}, "btn_aceptar", "3",
               R"({"TIPO_RESPUESTA": 1, "MENSAJE": "Turno confirmado", "NOMBRE_NEGOCIO": "Hotel Andino Chapinero", "CODIGO_NEGOCIO": 3, "CODIGO_SERVICIO_DISP": 9241})"},
        Accion{"rejectNew", "NT", 1, {"btn_rechazar", "btn_aceptar"}, "btn_rechazar", "2", R"({"TIPO_RESPUESTA": 2})"},
        Accion{"rejectPending", "TA", 1, {"btn_rechazar", "btn_aceptar"}, "btn_rechazar", "4", R"({"TIPO_RESPUESTA": 0})"},
        Accion{"onTheWay", "C", 3, {"btn_voy_en_camino"}, "btn_voy_en_camino", "5", R"({"TIPO_RESPUESTA": 2})"},
        Accion{"arrivedAsText", "TVL", 5, {"btn_cancelar", "btn_ya_llegue"}, "btn_ya_llegue", "8", R"({"TIPO_RESPUESTA": "1"})"}),
    [](const auto& caso) { return caso.param.name; });

TEST_F(OlderDetail, ADocumentOpensOverTheDetailAndTheRatingsLinkComesBackToIt) {
    auto app = start(withPosition());
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openDetail(*app));
    // Drags of 200 upwards bring lower content into view, ending as soon as the button shows. The
    // limit of six stops the loop if it does not, and the tap below then fails the test.
    for (int i = 0; i < 6 && !app->showsId("ver_documento_1"); ++i)
        app->must({{"cmd", "drag"}, {"x0", 384}, {"y0", 700}, {"x1", 384}, {"y1", 500}, {"steps", 10}});
    ASSERT_TRUE(app->tapId("ver_documento_1"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("documento"); }));
    EXPECT_TRUE(app->holds("Carné de manipulación.pdf")) << "the detail stays beneath";
    ASSERT_TRUE(app->tapId("regresar_documento"));
    // Both halves matter: the document has gone and the detail is there again, not some other
    // screen.
    ASSERT_TRUE(app->waitUntil([&] { return !app->showsId("documento") && app->showsId("resultados_descripcion"); }));

    // Requests still under way have to finish before the log is cleared. A late one would land in
    // the empty log and spoil the count of exactly one detail request below.
    ASSERT_TRUE(settle(*app));
    backend.clearLog();
    // Drags the other way, back towards the top, because the search for the document has moved the
    // content up.
    for (int i = 0; i < 6 && !app->showsId("ver_detalle_area"); ++i)
        app->must({{"cmd", "drag"}, {"x0", 384}, {"y0", 400}, {"x1", 384}, {"y1", 700}, {"steps", 10}});
    ASSERT_TRUE(app->tapId("ver_detalle_area"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Detalle de calificación") && !app->showsId("resultados_descripcion"); }));
    // 3 is the business's code in the same shift, the one the local copy also keeps as
    // CODIGO_NEGOCIO.
    EXPECT_EQ(fieldOf(backend.requests("Calificacion/ConsultarTodasCalificacionesNegocio").back(), "codigo_negocio"), "3");
    ASSERT_TRUE(app->tapId("regresar"));
    // Counted from the cleared log, so the one answer belongs to the return from the ratings.
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("resultados_descripcion") && backend.answered(kDetalle) == 1; }));
    EXPECT_EQ(fieldOf(backend.requests(kDetalle).front(), "codServDisp"), "9241") << "the kept shift, asked again";
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(OlderDetail, OnTheWayKeepsTheShiftInTheLocalStoreEvenWhenTheAnswerFails) {
    // The answer is lost on the way: the copy is kept all the same.
    Launch phone = withPosition();
    // Set before the tap and used up by it, so the answer to "on the way" is the one that fails.
    ASSERT_EQ(backend.admin("/admin/fault", {{"route", kRespuesta}, {"kind", "http-500"}, {"times", 1}}).value("ok", false), true);
    // The launch is kept in a variable because its data directory is needed later to read the
    // store.
    auto app = start(phone);
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openDetail(*app));
    ASSERT_TRUE(app->tapId("btn_voy_en_camino"));
    // Waiting for the failure alert proves that the answer has been handled before the store is
    // read.
    ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == "Parece que ha ocurrido algo, intentalo nuevamente"; }));
    ASSERT_TRUE(app->pressAlert("OK"));
    EXPECT_TRUE(app->showsId("btn_voy_en_camino")) << "the detail stays";

    const auto servicio = storeTable(phone.dataDir, "SERVICIO_TURNO");
    // One row: a single tap leaves a single copy of the shift.
    ASSERT_EQ(servicio.size(), 1u);
    EXPECT_EQ(servicio[0].at("CODIGO_DISPONIBILIDAD"), "9241");
    // The state kept is TC although the server confirmed nothing; the row follows the tap and not
    // the reply.
    EXPECT_EQ(servicio[0].at("ESTADO"), "TC");
    EXPECT_EQ(servicio[0].at("TOKEN_NEGOCIO"), "token-hotel-andino");
    const auto datos = storeTable(phone.dataDir, "DATOS_SERVICIO");
    ASSERT_EQ(datos.size(), 1u);
    // The values are compared as text, numbers included: the hours are "4" and the rate is "4500"
    // without separators, unlike on the screen. The observations are one blank, not an empty
    // string.
    const std::map<std::string, std::string> esperado = {
        {"CODIGO_SERVICIO", "9241"}, {"CODIGO_NEGOCIO", "3"}, {"NOMBRE_NEGOCIO", "Hotel Andino Chapinero"},
        {"LOCALIDAD", "Chapinero"}, {"DIRECCION", "Carrera 11 # 84-20"}, {"HORA_INICIO", "08:00"},
        {"HORA_FIN_SERVICIO", "12:00"}, {"QUIEN_RECIBE", "Laura Méndez"}, {"HORAS_TOTALES", "4"}, {"VALOR_HORA", "4500"},
        {"DESCRIPCION_AREA", "Mesero"}, {"CALIFICACION_NEGOCIO", "4"}, {"TIPO_NEGOCIO", "Hotel"},
        {"CODIGO_ACTIVACION", "8810"}, {"ALIMENTACION", "Desayuno incluido"}, {"TRANSPORTE", "Ruta desde el Portal Norte"},
        {"OBSERVACIONES", " "}};
    for (const auto& [column, value] : esperado) EXPECT_EQ(datos[0].at(column), value) << column;
    const auto tareas = storeTable(phone.dataDir, "TAREAS_SERVICIO");
    // The shift's two tasks become two rows, compared in the order in which they are read.
    ASSERT_EQ(tareas.size(), 2u);
    EXPECT_EQ(tareas[0].at("CODIGO_SERVICIO"), "9241");
    EXPECT_EQ(tareas[0].at("DESCRIPCION_TAREA"), "Montaje del desayuno");
    EXPECT_EQ(tareas[1].at("DESCRIPCION_TAREA"), "Atención de mesas");
    // This table gets its row when a shift is finished, as the next test shows, so going on the
    // way must leave it empty.
    EXPECT_TRUE(storeTable(phone.dataDir, "ESTADO_SERVICIO_1").empty());
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(OlderDetail, FinishingOpensTheClearanceAndKeepsTheStateWithTodaysDate) {
    // Set 4 with state TC is a shift under way, the one that offers the finish button.
    setShift({{"codigo", 9241}, {"boton", 4}, {"indicativo", "TC"}});
    Launch phone = withPosition();
    auto app = start(phone);
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openDetail(*app));
    EXPECT_EQ(label(*app), "En curso");
    // The code that a confirmed shift leaves blank is filled in once the shift is under way.
    EXPECT_EQ((*app->find({{"id", "codigo_activacion"}, {"anywhere", true}}))["object"].value("text", std::string()), "8810");
    ASSERT_TRUE(app->tapId("btn_finalizar"));
    // The clearance has to replace the detail, not lie over it as a document does.
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("pazysalvo") && !app->showsId("resultados_descripcion"); }));
    const auto estado = storeTable(phone.dataDir, "ESTADO_SERVICIO_1");
    ASSERT_EQ(estado.size(), 1u);
    EXPECT_EQ(estado[0].at("CODIGO_DISPONIBILIDAD"), "9241");
    EXPECT_EQ(estado[0].at("ESTADO"), "Pendiente");
    // A literal date, so the test relies on the app being started with its clock on that day.
    EXPECT_EQ(estado[0].at("FECHA_ACTUAL"), "10-3-2026") << "the day the app started, without leading zeros";
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(OlderDetail, CancellingPassesThePenaltyWarningFirst) {
    // Set 2 with the confirmed state draws the cancel button.
    setShift({{"codigo", 9241}, {"boton", 2}, {"indicativo", "C"}});
    auto app = start(withPosition());
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openDetail(*app));
    ASSERT_TRUE(app->tapId("btn_cancelar"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("advertencia_cancelar"); }));
    // Matched with its line breaks and the blank after the second one, so rewrapping the text in
    // the app breaks this line.
    EXPECT_TRUE(app->shows("Estas cancelando un servicio ya\nconfirmado. Esta acción\n no se puede deshacer e incurrirá\n en penalización."));
    app->screenshot("older-detail-warning");
    ASSERT_TRUE(app->tapId("continuar_servicio"));
    // First pass: choosing to continue closes the warning and must leave the shift alone. The
    // empty log below shows that neither the tap on cancel nor the warning itself sends an answer.
    EXPECT_TRUE(app->waitUntil([&] { return !app->showsId("advertencia_cancelar"); }));
    EXPECT_TRUE(app->showsId("btn_cancelar")) << "the detail as it was";
    EXPECT_TRUE(backend.requests(kRespuesta).empty());

    // Second pass from the same detail, which also shows that the warning can be opened again
    // after being dismissed.
    ASSERT_TRUE(app->tapId("btn_cancelar"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("advertencia_cancelar"); }));
    ASSERT_TRUE(app->tapId("cancelar_servicio"));
    // Going on leads to the screen of reasons, which takes the detail's place.
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("cancelacion") && !app->showsId("resultados_descripcion"); }));
    // Back from the reasons reopens the same earlier detail.
    ASSERT_TRUE(settle(*app));
    // Cleared after settling, so the single detail answer awaited below can be put down to the way
    // back.
    backend.clearLog();
    ASSERT_TRUE(app->tapId("volver"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("resultados_descripcion") && backend.answered(kDetalle) == 1; }));
    EXPECT_EQ(fieldOf(backend.requests(kDetalle).front(), "codServDisp"), "9241");
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(OlderDetail, TheIncidentReportCountsOnlyAReplyTheServerCouldRead) {
    // Set 5 with state SP is the finished shift, whose detail offers the incident button.
    setShift({{"codigo", 9241}, {"boton", 5}, {"indicativo", "SP"}});
    auto app = start(withPosition());
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openDetail(*app));
    EXPECT_EQ(label(*app), "Finalizado");
    EXPECT_EQ(fill(*app, "etiqueta_estado"), "#FF0000");
    ASSERT_TRUE(app->showsId("btn_sos"));
    // Pairs a fault with the message it must lead to. A null fault leaves the demo back end's
    // normal reply in place. An unreadable reply and a server error end in the same failure
    // message.
    const std::pair<Json, std::string> casos[] = {
        {Json(), "Obrix se comunicará contigo lo más pronto posible."},
        {{{"kind", "not-json"}}, "En este momento estamos presentando fallas, intentalo nuevamente"},
        {{{"kind", "http-500"}}, "En este momento estamos presentando fallas, intentalo nuevamente"}};
    int sent = 0;
    for (const auto& [fault, message] : casos) {
        if (!fault.is_null()) {
            // The table is constant, so the route and the single use are added to a copy.
            Json f = fault;
            f["route"] = kSiniestro;
            f["times"] = 1;
            ASSERT_EQ(backend.admin("/admin/fault", f).value("ok", false), true);
        }
        ASSERT_TRUE(app->tapId("btn_sos"));
        // Nothing may be sent before this question has been answered with "SI".
        ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == "¿Estas seguro de reportar un incidente de trabajo?"; }));
        ASSERT_TRUE(app->pressAlert("SI"));
        ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == message; })) << message;
        ASSERT_TRUE(app->pressAlert("OK"));
        ++sent;
        // A report that ends in a failure message has still reached the server, so the count grows
        // by one per round: 1, 2, 3. A silent retry would break it.
        EXPECT_EQ(static_cast<int>(backend.requests(kSiniestro).size()), sent);
        EXPECT_EQ(fieldOf(backend.requests(kSiniestro).back(), "CodRol"), "201");
    }
    ASSERT_TRUE(app->tapId("btn_sos"));
    ASSERT_TRUE(app->waitUntil([&] { return !app->alerts().empty(); }));
    ASSERT_TRUE(app->pressAlert("NO"));
    // Leaves time for an unwanted request to arrive; without the pause the count could be read too
    // early to notice it.
    app->wait(200);
    EXPECT_EQ(static_cast<int>(backend.requests(kSiniestro).size()), sent) << "\"NO\" sends nothing";
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(OlderDetail, AShiftOnTheWayReportsInOneSeriesHoweverOftenItsDetailIsDrawn) {
    // Set 5 with state TVC is a shift on the way; drawing its detail is what starts the position
    // reports.
    setShift({{"codigo", 9241}, {"boton", 5}, {"indicativo", "TVC"}});
    auto app = start(withPosition());
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openDetail(*app));
    EXPECT_EQ(label(*app), "En camino");
    EXPECT_EQ(fill(*app, "etiqueta_estado"), "#60BCB1");
    EXPECT_EQ((*app->find({{"id", "codigo_activacion"}, {"anywhere", true}}))["object"].value("text", std::string()), "8810");
    // Drawn a second time: still one series.
    ASSERT_TRUE(openDetail(*app));
    // Drawing alone sends nothing: the first report is due after a full interval.
    EXPECT_TRUE(backend.requests(kCoordenadas).empty());
    // The two openings advanced the clock by 500 ms each, so another 10000 ms passes the first 10
    // s mark and stays short of the second. One series gives one report, two would give two.
    app->advance(10000);
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered(kCoordenadas) == 1; }));
    // A second series would report at nearly the same moment, so the count is taken after a short
    // pause.
    app->wait(200);
    EXPECT_EQ(backend.requests(kCoordenadas).size(), 1u) << "one report every 10 s, not two";
    const auto report = backend.requests(kCoordenadas).front();
    EXPECT_EQ(fieldOf(report, "codigo_servicio_disponibilidad"), "9241");
    EXPECT_EQ(fieldOf(report, "latitud"), "4.66803");
    EXPECT_EQ(fieldOf(report, "longitud"), "-74.05329");
    // Leaving the detail does not stop it.
    ASSERT_TRUE(app->tapId("regresar"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("turnos_lista") && !loading(*app); }));
    // A further 10 s with the list on screen must bring the second report, which shows that the
    // series does not depend on the detail being open.
    app->advance(10000);
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered(kCoordenadas) == 2; }));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(OlderDetail, WithoutAConnectionTheDetailGivesWayToTheHome) {
    Launch offline = withPosition();
    // The connection probe is pointed at a closed port, so the app takes itself to be offline
    // while the back end keeps running and can show that nothing was asked.
    offline.probePort = closedPort();
    auto app = start(offline);
    // Whatever the start shows offline, once it has settled.
    app->advance(6000);
    // Closes whatever alerts the offline start raised by pressing their first button, so the one
    // awaited below belongs to the detail. Five is the limit, in case alerts keep coming.
    for (int i = 0; i < 5 && !app->alerts().empty(); ++i) app->pressAlert(app->alerts().front()["buttons"][0].get<std::string>());
    // This test does not sign in through reachHome, so the person is passed along with the
    // command.
    app->must({{"cmd", "openScreen"}, {"id", "resultados_descripcion"}, {"persona", 101}});
    ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == "No se ha podido buscar el servicio, revisa tu conexión a internet"; }));
    EXPECT_EQ(app->alerts().front().value("title", std::string()), "Obrix");
    ASSERT_TRUE(app->pressAlert("OK"));
    EXPECT_TRUE(app->waitUntil([&] { return !app->showsId("resultados_descripcion") && !loading(*app); }));
    // The connection is checked before the request goes out: the alert comes without the detail
    // route having been called.
    EXPECT_TRUE(backend.requests(kDetalle).empty());
    EXPECT_EQ(app->quit(), 0);
}

}  // namespace
}  // namespace e2e
