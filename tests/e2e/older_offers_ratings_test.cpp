// The earlier offers, business and rating screens and the small earlier screens on the app binary
// against the demo back end, opened as the automation opens screens no live screen reaches.
#include "tests/e2e/app_session.h"

namespace e2e {
namespace {

// These names pick entries from the back end's log and, for the offers, the ratings and the
// history, also say which route a scripted reply applies to.
constexpr const char* kOfertas = "Postulacion/ConsultarPostulaciones";
constexpr const char* kDetalleOferta = "Postulacion/ConsultarDetallePostulacion";
constexpr const char* kAplicar = "Postulacion/InsertarPostulacionObx";
constexpr const char* kDetalle2 = "ServicioDisponibilidad/ConsultarTurnoDetalle2";
constexpr const char* kCalificaciones = "Calificacion/ConsultarTodasCalificacionesVidizuv";
constexpr const char* kHistorial = "ConsultarHistorialServiciosPersona";

// Tests here start from a signed-in, settled home, open one earlier screen by its id, wait for
// something drawn from its reply, and then check the request logged by the back end. Going back is
// expected to end on the home.
class OlderOffersRatings : public EndToEndTest {
protected:
    // Returns a running app on the home. The checks are the non-fatal kind because gtest's fatal
    // ones need a function returning void; after a failed sign-in the test therefore still goes on
    // with this app.
    std::unique_ptr<AppSession> signedIn(const std::string& profile = "phone", const std::vector<std::string>& sets = {}) {
        Launch l = launch();
        l.profile = profile;
        // Map tiles come from the demo back end, so the map needs no outside network. The address
        // is put together here because the port is known at run time.
        l.sets.push_back("map.tiles=http://127.0.0.1:" + std::to_string(backend.port()) + "/tiles/{z}/{x}/{y}.png");
        // The caller's settings go after the common ones; the map test passes its position source
        // this way.
        for (const auto& s : sets) l.sets.push_back(s);
        auto app = start(l);
        EXPECT_TRUE(reachHome(*app, kValentina));
        // Lets the home's own requests finish, so they do not mix with those of the screen opened
        // next.
        EXPECT_TRUE(settle(*app));
        return app;
    }
    // Sends the command without waiting for the screen to be drawn; the callers have to wait for
    // its content.
    static void open(AppSession& app, const std::string& id) { app.must({{"cmd", "openScreen"}, {"id", id}}); }
    // Returns "(none)" when the object or its text is missing, which keeps that apart from an
    // object whose text is empty. The map test relies on the difference.
    static std::string text(AppSession& app, const std::string& id) {
        const auto found = app.find({{"id", id}, {"anywhere", true}});
        return found ? (*found)["object"].value("text", std::string("(none)")) : std::string("(none)");
    }
};

TEST_F(OlderOffersRatings, TheOffersListOpensAnOfferInTheLiveDetailWhoseBackArrowBringsAFreshList) {
    for (const std::string profile : {"phone", "tablet"}) {
        // The back end outlives the round, so its log is emptied before the next app starts.
        backend.clearLog();
        auto app = signedIn(profile);
        open(*app, "ofertas");
        // The price is drawn from the reply, so it proves that the cards are there; the overlay
        // must be gone as well before anything is tapped.
        ASSERT_TRUE(app->waitUntil([&] { return app->holds("Valor por hora: $13,500") && !loading(*app); }));
        EXPECT_EQ(fieldOf(backend.requests(kOfertas).back(), "CodPersona"), "101");
        EXPECT_TRUE(app->shows("Ofertas"));
        EXPECT_TRUE(app->holds("Mesero"));
        EXPECT_TRUE(app->holds("Restaurante"));
        EXPECT_TRUE(app->holds("Valor por hora: $15,000"));
        app->screenshot("older-offers-" + profile);
        // A drag on a card scrolls and opens nothing.
        app->must({{"cmd", "drag"}, {"x0", 384}, {"y0", 300}, {"x1", 384}, {"y1", 280}, {"steps", 4}});
        // Gives a detail opened by mistake time to appear before the list is checked.
        app->wait(100);
        EXPECT_TRUE(app->showsId("ofertas"));
        // Card "1" stands for offer 9251 in area 4, the two values the detail request has to
        // carry.
        ASSERT_TRUE(app->tapId("1"));
        // The apply button is part of the condition because the frame of the detail may stand
        // before its content does.
        ASSERT_TRUE(app->waitUntil([&] { return app->showsId("fichaDetalleTurno") && !loading(*app) && app->showsId("Postularse"); }));
        const auto asked = backend.requests(kDetalleOferta);
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(fieldOf(asked.back(), "CodPostulacion"), "9251");
        EXPECT_EQ(fieldOf(asked.back(), "AreaPostulacion"), "4");
        // Counted just before going back, so the one extra request below can only come from the
        // return to the list.
        const std::size_t listed = backend.requests(kOfertas).size();
        ASSERT_TRUE(app->tapId("volver_detalle"));
        ASSERT_TRUE(app->waitUntil([&] { return app->showsId("ofertas") && app->holds("Valor por hora: $13,500") && !loading(*app); }));
        EXPECT_EQ(backend.requests(kOfertas).size(), listed + 1) << "a freshly loaded list";
        ASSERT_TRUE(app->tapId("regresar"));
        EXPECT_TRUE(app->waitUntil([&] { return onHome(*app); }));
        EXPECT_EQ(app->containedErrors(), Json::array());
        EXPECT_EQ(quit(*app), 0);
    }
}

TEST_F(OlderOffersRatings, NoOffersIsSaidWhetherTheCountComesAsANumberOrAText) {
    auto app = signedIn();
    // The count is 0 once as a number and once as text, the second time with an empty offers
    // object. Both have to end in the same message.
    for (const std::string body : {R"({"tam": 0})", R"({"tam": "0", "POSTULACION": {}})"}) {
        // Valid for one request, so each opening uses up the reply that was set for it.
        ASSERT_EQ(backend.admin("/admin/fault", {{"route", kOfertas}, {"kind", "reply"}, {"status", 200}, {"body", body},
                                                 {"contentType", "application/json"}, {"times", 1}})
                      .value("ok", false),
                  true);
        open(*app, "ofertas");
        ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == "En este momento no hay ninguna oferta, intentalo más tarde."; }))
            << body;
        ASSERT_TRUE(app->pressAlert("OK"));
        // No card may be drawn behind the message.
        EXPECT_FALSE(app->showsId("0"));
    }
    // Offers counted but none listed: no card and no message.
    ASSERT_TRUE(settle(*app));
    // The count says 2 while the list is empty. Cards follow the entries listed, and the message
    // follows the count, so neither appears.
    ASSERT_EQ(backend.admin("/admin/fault", {{"route", kOfertas}, {"kind", "reply"}, {"status", 200},
                                             {"body", R"({"tam": 2, "POSTULACION": {"TIPO_NEGOCIO": []}})"},
                                             {"contentType", "application/json"}, {"times", 1}})
                  .value("ok", false),
              true);
    open(*app, "ofertas");
    // The log is not cleared in this test: the two openings above make two answers, so the third
    // belongs to this one.
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered(kOfertas) >= 3 && !loading(*app); }));
    // An absence cannot be waited for, so a late alert gets 200 ms to show up.
    app->wait(200);
    EXPECT_TRUE(app->alerts().empty());
    EXPECT_FALSE(app->showsId("0"));
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(OlderOffersRatings, TheOlderOfferDetailShowsItsPanelsAndApplies) {
    // The order of the profiles matters. The phone applies first and the back end remembers it, so
    // the tablet's application to the same offer is refused. Clearing the log removes the recorded
    // requests but not the application.
    for (const std::string profile : {"phone", "tablet"}) {
        backend.clearLog();
        auto app = signedIn(profile);
        open(*app, "fichaDetallePostulacion");
        ASSERT_TRUE(app->waitUntil([&] { return app->holds("Observaciones del turno") && !loading(*app); }));
        EXPECT_TRUE(app->shows("Postulacion"));
        EXPECT_TRUE(app->holds("Localidad : La Candelaria"));
        EXPECT_TRUE(app->holds("Alimentación: Almuerzo incluido"));
        EXPECT_TRUE(app->holds("* Servicio a la mesa"));
        EXPECT_TRUE(app->holds("Total $81,000")) << "6 hours at 13500";
        app->screenshot("older-offer-detail-" + profile);
        ASSERT_TRUE(app->tapId("aplicar"));
        ASSERT_TRUE(app->waitUntil([&] { return !app->alerts().empty(); }));
        const auto sent = backend.requests(kAplicar);
        // Exactly one, because the log was cleared at the start of the round and the button was
        // tapped once.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(fieldOf(sent[0], "CodPostulacion"), "9250");
        EXPECT_EQ(fieldOf(sent[0], "CodRol"), "201");
        EXPECT_EQ(fieldOf(sent[0], "codAct"), "1");
        // True in the round that is accepted. It picks both the message and the screen expected
        // after it; swapping the profiles means changing this line too.
        const bool first = profile == "phone";
        EXPECT_EQ(app->alertMessage(), first ? "Te postulaste al turno. El negocio te confirmará pronto." : "Ya te postulaste a este turno.");
        ASSERT_TRUE(app->pressAlert("OK"));
        if (first)
            EXPECT_TRUE(app->waitUntil([&] { return onHome(*app); })) << "applied: the home";
        else
            EXPECT_TRUE(app->showsId("fichaDetallePostulacion")) << "refused: the detail stays";
        EXPECT_EQ(quit(*app), 0);
    }
}

TEST_F(OlderOffersRatings, TheBusinessDetailsShowTheRequestOverTheScreenBeneath) {
    auto app = signedIn();
    open(*app, "fichaNegocio");
    ASSERT_TRUE(app->waitUntil([&] { return app->holds("Localidad : Chapinero") && !loading(*app); }));
    // This route takes the shift under a longer field name than the detail route of the other test
    // file, though it is the same shift, 9241.
    EXPECT_EQ(fieldOf(backend.requests(kDetalle2).back(), "codigo_servicio_disponibilidad"), "9241");
    EXPECT_TRUE(app->shows("Detalles"));
    EXPECT_TRUE(app->holds("Turno 08:00 - 12:00"));
    EXPECT_TRUE(app->holds("Alimentación: Desayuno incluido"));
    EXPECT_TRUE(app->holds("$4,500"));
    app->screenshot("older-business-details");
    ASSERT_TRUE(app->tapId("regresar"));
    // The screen lies over the home, so going back has to remove it and not load something new.
    EXPECT_TRUE(app->waitUntil([&] { return !app->showsId("fichaNegocio") && onHome(*app); })) << "the home beneath, uncovered";
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(OlderOffersRatings, TheRatingFormAsksForEveryAnswerAndItsThumbsShowTheChoice) {
    auto app = signedIn();
    open(*app, "calificacionDetalle");
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Califica el servicio"); }));
    app->screenshot("older-rating-form");
    // Drags upwards by 250 until the control shows, at most 12 times, and tells whether it was
    // found. It moves in one direction, so a control above the visible part is not reached.
    auto scrollTo = [&](const std::string& id) {
        for (int i = 0; i < 12 && !app->showsId(id); ++i)
            app->must({{"cmd", "drag"}, {"x0", 384}, {"y0", 700}, {"x1", 384}, {"y1", 450}, {"steps", 10}});
        return app->showsId(id);
    };
    // Sending the untouched form must be refused with the alert and leave the form open.
    ASSERT_TRUE(scrollTo("enviar_encuesta"));
    ASSERT_TRUE(app->tapId("enviar_encuesta"));
    ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == "Por favor califica todos los ítems."; }));
    EXPECT_EQ(app->alerts().front().value("title", std::string()), "Obrix");
    ASSERT_TRUE(app->pressAlert("OK"));
    // Thumbs up, then down: down it is.
    ASSERT_TRUE(scrollTo("califlike_si"));
    ASSERT_TRUE(app->tapId("califlike_si"));
    // The second tap has to undo the first: the choice is one of two, not two separate marks.
    ASSERT_TRUE(app->tapId("califlike_no"));
    const auto up = app->find({{"id", "califlike_arriba"}});
    const auto down = app->find({{"id", "califlike_abajo"}});
    ASSERT_TRUE(up && down);
    // The chosen thumb is fully opaque and the other half transparent. The fallback of 0 matches
    // neither value, so a missing alpha fails the test.
    EXPECT_DOUBLE_EQ((*up)["object"].value("alpha", 0.0), 0.5);
    EXPECT_DOUBLE_EQ((*down)["object"].value("alpha", 0.0), 1.0);
    EXPECT_TRUE(app->showsId("calificacionDetalle")) << "still unanswered stars";
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(OlderOffersRatings, AWorkersRatingsListOneReadOnlyRowPerItem) {
    auto app = signedIn();
    open(*app, "detalleCalificacionVidizuv");
    // The heading may stand before the reply is in; the first item's name shows that the rows have
    // been drawn.
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Detalle de calificación") && app->holds("Presentación personal"); }));
    // The ratings are asked for by the worker's role code, 201, and not by the person's code, 101.
    EXPECT_EQ(fieldOf(backend.requests(kCalificaciones).back(), "codigo_rol_vidizuv"), "201");
    EXPECT_TRUE(app->holds("Actitud frente al cliente"));
    EXPECT_TRUE(app->holds("Puntualidad"));
    app->screenshot("older-ratings-list");
    ASSERT_TRUE(app->tapId("regresar"));
    // Waits until the screen has gone, so the next opening starts anew and is the one that meets
    // the scripted reply.
    EXPECT_TRUE(app->waitUntil([&] { return !app->showsId("detalleCalificacionVidizuv"); }));
    // A reply that is not JSON runs the way back: the home.
    ASSERT_EQ(backend.admin("/admin/fault", {{"route", kCalificaciones}, {"kind", "not-json"}, {"times", 1}}).value("ok", false), true);
    open(*app, "detalleCalificacionVidizuv");
    // No alert is pressed here: the unreadable reply alone has to lead back to the home.
    EXPECT_TRUE(app->waitUntil([&] { return onHome(*app) && !app->showsId("detalleCalificacionVidizuv"); }));
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(OlderOffersRatings, TheOlderHoursHistoryListsTheShiftsAndSumsTheirHours) {
    auto app = signedIn();
    open(*app, "historial");
    // Waits for a sum other than "0 Horas". A missing summary reads "(none)" and would pass that
    // half too, so the heading is required in the same condition.
    ASSERT_TRUE(app->waitUntil([&] { return text(*app, "resumen_horas") != "0 Horas" && app->holds("Resumen de horas en turnos"); }));
    EXPECT_EQ(fieldOf(backend.requests(kHistorial).back(), "codigo_rol"), "201");
    EXPECT_TRUE(app->showsId("historial_fecha_0"));
    app->screenshot("older-history");
    ASSERT_TRUE(app->tapId("volver"));
    ASSERT_TRUE(app->waitUntil([&] { return onHome(*app) && !app->showsId("historial"); }));
    // The scripted reply below is used up by one request, so earlier traffic must be over before
    // it is set.
    ASSERT_TRUE(settle(*app));
    // Without "tam": no results and 0 hours.
    ASSERT_EQ(backend.admin("/admin/fault", {{"route", kHistorial}, {"kind", "reply"}, {"status", 200}, {"body", R"({"coin": 0})"},
                                             {"contentType", "application/json"}, {"times", 1}})
                  .value("ok", false),
              true);
    open(*app, "historial");
    // Waiting for this text first ensures that the zero below is the result of the reply and not a
    // value read before it came.
    ASSERT_TRUE(app->waitUntil([&] { return app->holds("No hay resultados"); }));
    EXPECT_EQ(text(*app, "resumen_horas"), "0 Horas");
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(OlderOffersRatings, TheMapShowsTheDevicesPositionWithOneMarkerOrItsDefaultRegionWithout) {
    {
        // The position source is a launch setting, so the cases with and without a position need
        // an app each.
        auto app = signedIn("phone", {"location.source=fixed:4.66803,-74.05329"});
        open(*app, "mapa");
        // The text carries the position, so once it shows, the map's state can be read with the
        // marker in place.
        ASSERT_TRUE(app->waitUntil([&] { return app->holds("Current location: 4.66803,-74.05329"); }));
        const Json state = app->must({{"cmd", "mapState"}});
        EXPECT_EQ(state.value("mapType", ""), "standard");
        ASSERT_EQ(state["markers"].size(), 1u);
        EXPECT_DOUBLE_EQ(state["markers"][0].value("latitude", 0.0), 4.66803);
        EXPECT_DOUBLE_EQ(state["markers"][0].value("longitude", 0.0), -74.05329);
        EXPECT_EQ(state["markers"][0].value("image", ""), "Imagenes/calificacion_c.png");
        // The centre of the region is compared with a tolerance, whereas the marker has to carry
        // the position itself.
        EXPECT_NEAR(state["region"].value("latitude", 0.0), 4.66803, 1e-3) << "centred on the position";
        app->wait(300);
        app->screenshot("older-map");
        EXPECT_EQ(quit(*app), 0);
    }
    {
        auto app = signedIn("phone", {"location.source=none"});
        open(*app, "mapa");
        // Without a position there is no text to wait for, so a fixed pause gives a wrong marker
        // the chance to appear.
        app->wait(500);
        // Empty and not "(none)": the position's text object is there and has nothing to show.
        EXPECT_EQ(text(*app, "ubicacion_actual"), "");
        const Json state = app->must({{"cmd", "mapState"}});
        EXPECT_TRUE(state["markers"].empty()) << "no position, no marker";
        // The default latitude lies 0.05832 from the fixed position of the first case, far beyond
        // the tolerance of 0.001, so the two regions cannot be confused.
        EXPECT_NEAR(state["region"].value("latitude", 0.0), 4.60971, 1e-3) << "the default region";
        app->screenshot("older-map-without-position");
        EXPECT_EQ(quit(*app), 0);
    }
}

}  // namespace
}  // namespace e2e
