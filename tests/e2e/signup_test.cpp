// A newcomer signs up on the app binary against the demo back end: from the sign-in's
// "Regístrate" through the explainer (turning forward and back, "Saltar" during a turn), the three
// steps with each check refused in its order, an e-mail already registered refused, the areas
// ticked, two locations on the map, the terms (a refusal shown as one, the page staying), the
// home's registration-complete notice and the tour from it; then a sign-out and the new worker
// signing in again.
#include "tests/e2e/app_session.h"

namespace e2e {
namespace {

// The sign-up types these values and the last part signs in with the same object, so a change here
// reaches both. The name has to stay the first name and surname typed in step 2, "Laura" and
// "Suárez", joined by a space, because the home is searched for it.
const Worker kNueva{"laura.suarez@correo.example", "Laura2026", "1099887766", "Laura Suárez"};

// Fixture for the sign-up tests. The helpers that tap or type mostly answer with a bool instead of
// asserting, so that a test's own ASSERT stops it at the step that failed and a table row can
// chain several of them with &&.
class Registro : public EndToEndTest {
protected:
    // Points the map's tiles and its geocoder at this test's own back end on the loopback address,
    // using the port that back end got. The braces in the tile path are passed on as they are.
    // Assigning the list replaces whatever settings launch() had put in it.
    Launch conMapa(const std::string& perfil = "phone") {
        Launch l = launch();
        l.profile = perfil;
        const std::string raiz = "http://127.0.0.1:" + std::to_string(backend.port());
        l.sets = {"map.tiles=" + raiz + "/tiles/{z}/{x}/{y}.png", "map.geocoder=" + raiz + "/reverse"};
        return l;
    }
    // A reply without an "ok" counts as a failure, so the caller stops scrolling.
    static bool scrollTo(AppSession& app, double position) {
        return app.send({{"cmd", "scroll"}, {"id", "registro_scroll"}, {"position", position}}).value("ok", false);
    }
    // Scrolls the step's list until the object shows (by id or text), with some room below it.
    static bool reveal(AppSession& app, const Json& query) {
        // Tries 0, -100, -200 and so on to -2000, which makes 21 positions at most. Each search
        // starts again from the top, wherever the list stood before.
        for (double position = 0; position >= -2000; position -= 100) {
            if (!scrollTo(app, position)) return false;
            // An object first found at -300 leaves the list at -450. It is looked up again because
            // the extra 150 could have pushed it out of view. Since the list stays there, a caller
            // that next needs a field near the top has to scroll back first.
            if (app.find(query)) return scrollTo(app, position - 150) && app.find(query).has_value();
        }
        // The object was not found at any position, and the list is left at the lowest one tried.
        return false;
    }
    // Replaces what a field holds: its native field opened, emptied, typed into, closed.
    static bool fill(AppSession& app, const std::string& placeholderOrText, const std::string& text) {
        // The field is found by the text it shows now: its placeholder while it is empty, its
        // content afterwards. To correct a day of "32", the caller therefore passes "32" and not
        // the placeholder.
        Json tap = {{"cmd", "tap"}, {"text", placeholderOrText}};
        if (!app.send(tap).value("ok", false)) return false;
        app.must({{"cmd", "clearText"}});
        const bool typed = app.send({{"cmd", "type"}, {"text", text}}).value("ok", false);
        // The tap near the top of the screen closes the native field, and it comes before "typed"
        // in the condition on purpose. With the operands swapped, failed typing would skip the tap
        // and leave the field open over the next step.
        return app.send({{"cmd", "tap"}, {"x", 384}, {"y", 20}}).value("ok", false) && typed;
    }
    // "Siguiente" (or any control) tapped; the alert it raised, closed with its button.
    std::string alertAfter(AppSession& app, const std::string& id) {
        // Returns the text of the first pending alert, or an empty string when none came, so the
        // caller's comparison with the expected message fails and shows it. The expectations in
        // here don't stop the test.
        EXPECT_TRUE(settle(app));
        EXPECT_TRUE(app.tapId(id)) << id;
        // The result is not used: when the wait runs out, the empty list just below covers the
        // case.
        app.waitUntil([&] { return !app.alertMessage().empty(); });
        const auto pending = app.alerts();
        if (pending.empty()) return "";
        const std::string message = pending.front().value("message", std::string());
        const Json buttons = pending.front().value("buttons", Json::array());
        // Presses the alert's own first button, whatever its label is. "Aceptar" is used only for
        // an alert that lists no buttons. The message was copied before this, while the alert was
        // still pending.
        app.pressAlert(buttons.empty() ? "Aceptar" : buttons.front().get<std::string>());
        return message;
    }
    // Tells a missing object from one that has no text, so a failed comparison shows which of the
    // two happened.
    static std::string textOf(AppSession& app, const std::string& id) {
        auto f = app.find({{"id", id}, {"anywhere", true}});
        return f ? (*f)["object"].value("text", std::string("(no text)")) : std::string("(absent)");
    }
    // A touch on the slide at (x, y) as the finger comes down and goes up.
    static void touchSlide(AppSession& app, double x, double y) {
        // Both phases use the same point and the clock is not advanced between them, so this is a
        // tap and not a drag. The caller advances the clock afterwards to let the slide turn.
        app.must({{"cmd", "touch"}, {"phase", "began"}, {"x", x}, {"y", y}});
        app.must({{"cmd", "touch"}, {"phase", "ended"}, {"x", x}, {"y", y}});
    }
    static bool onSlide(AppSession& app, const std::string& title) { return app.shows(title); }
    // A place picked on the map for a location row of step 3.
    bool pickPlace(AppSession& app, const std::string& row, double latitude, double longitude) {
        // Scrolls to the row and opens the map from it. The clock is moved on before the map is
        // tapped, and the app has to settle before the place is saved. True means that the map was
        // also gone right after saving.
        if (!reveal(app, {{"id", row}}) || !app.tapId(row)) return false;
        if (!app.waitUntil([&] { return app.showsId("mapa_ubicacion"); })) return false;
        app.advance(1100);
        app.must({{"cmd", "mapTap"}, {"latitude", latitude}, {"longitude", longitude}});
        if (!settle(app)) return false;
        app.wait(200);
        return app.tapId("guardar_ubicacion") && !app.showsId("mapa_ubicacion");
    }
};

// One session runs from start to end, and each part continues from the screen and data the part
// before it left. ASSERT guards the steps that later ones depend on, EXPECT the details that can
// fail without spoiling the rest.
TEST_F(Registro, ANewWorkerSignsUpTakesTheTourAndSignsInAgain) {
    auto app = start(conMapa());
    ASSERT_TRUE(reachSignIn(*app));

    // ---- the explainer ----
    ASSERT_TRUE(app->tapId("registrate"));
    ASSERT_TRUE(app->waitUntil([&] { return onSlide(*app, "Te damos la bienvenida"); }));
    app->screenshot("signup-slide1-phone");
    // The clock still gets the 600 ms that a real turn is given below, so a wrong turn would have
    // time to show.
    touchSlide(*app, 120, 700);  // the left half of slide 1 does nothing
    app->advance(600);
    EXPECT_TRUE(onSlide(*app, "Te damos la bienvenida"));
    // The titles of slides 2 to 4 in order; three touches on the right half lead from slide 1 to
    // the last one.
    const char* titulos[] = {"¡Alguien ya está buscándote!", "¡Las cuentas claras!", "¡Un registro rápido y seguro!"};
    for (const char* titulo : titulos) {
        touchSlide(*app, 650, 700);
        app->advance(600);
        ASSERT_TRUE(onSlide(*app, titulo)) << titulo;
        app->screenshot(std::string("signup-slide-") + asTestName(titulo) + "-phone");
    }
    touchSlide(*app, 650, 700);  // the right half of slide 4 does nothing
    app->advance(600);
    EXPECT_TRUE(onSlide(*app, "¡Un registro rápido y seguro!"));
    touchSlide(*app, 120, 700);  // back
    app->advance(600);
    ASSERT_TRUE(onSlide(*app, "¡Las cuentas claras!"));
    // "Saltar" while the slide is moving out: the sign-up opens and no slide comes back over it.
    touchSlide(*app, 650, 700);
    // Only 50 ms of the 600 given to the other turns have passed, so "Saltar" is tapped while
    // slide 4 is on its way. The 1000 ms that follow outlast the rest of that turn, and the checks
    // then look for both the slide object and slide 4's title.
    app->advance(50);
    ASSERT_TRUE(app->tapId("saltar"));
    app->advance(1000);
    ASSERT_TRUE(app->shows("¡Comencemos!"));
    EXPECT_FALSE(app->showsId("explicacion_diapositiva"));
    EXPECT_FALSE(app->holds("¡Un registro rápido y seguro!"));

    // ---- step 1 ----
    app->screenshot("signup-step1-phone");
    // One row of a step's table: an action, then the alert that the next tap on "Siguiente" must
    // raise. The rows build on each other, each one supplying what the row before was refused for,
    // so their order is the order of the checks and a row can't be moved alone.
    struct Paso {
        std::function<bool()> escribir;
        const char* mensaje;
    };
    // The confirmation is first typed with a trailing space to make it differ. It is then found by
    // its mask: "Laura2026" has 9 characters, so the field shows 10 asterisks, while the password
    // field shows 9 and is not mistaken for it. The e-mail is Valentina's from the start, so the
    // last row passes the app's own checks and is refused by the back end.
    const std::vector<Paso> paso1 = {
        {[] { return true; }, "El campo de E-mail se encuentra vacío."},
        {[&] { return fill(*app, "E-mail", kValentina.email); }, "El campo de la contraseña se encuentra vacío."},
        {[&] { return fill(*app, "Contraseña", kNueva.password); },
         "El campo de la verificacion de la contraseña se encuentra vacío."},
        {[&] { return fill(*app, "Confirma contraseña", kNueva.password + " "); }, "Las contraseñas no coinciden."},
        {[&] { return fill(*app, std::string(kNueva.password.size() + 1, '*'), kNueva.password); },
         "El campo de número de documento se encuentra vacío."},
        {[&] { return fill(*app, "Documento", kNueva.document); }, "El campo de tipo de documento se encuentra vacío."},
        {[&] { return app->tapId("combo_tipoDocumento") && app->tapText("Cédula de ciudadanía"); },
         "El correo electrónico ya se encuentra registrado."},
    };
    // An entry that fails stops the test, since the rows after it would meet the wrong check. A
    // wrong message is only recorded.
    for (const auto& p : paso1) {
        ASSERT_TRUE(p.escribir()) << p.mensaje;
        EXPECT_EQ(alertAfter(*app, "registro_siguiente"), p.mensaje);
    }
    ASSERT_EQ(backend.requests("Persona/IngresarDatosRegistro").size(), 1u);  // only once every check passed
    EXPECT_TRUE(app->shows("¡Comencemos!"));
    // The field still shows Valentina's address, so that text is what finds it.
    ASSERT_TRUE(fill(*app, kValentina.email, kNueva.email));
    ASSERT_TRUE(app->tapId("registro_siguiente"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("¡Éxito!"); }));
    app->screenshot("signup-step1-success-phone");
    // The last request is the one with the new address; the first was the refused one.
    const auto pagina1 = backend.requests("Persona/IngresarDatosRegistro").back();
    EXPECT_EQ(fieldOf(pagina1, "correo_electronico"), kNueva.email);
    EXPECT_EQ(fieldOf(pagina1, "password"), "***");  // the log never holds it
    EXPECT_EQ(fieldOf(pagina1, "tipo_documento"), "1");
    EXPECT_EQ(fieldOf(pagina1, "estado_rol"), "PENDIENTE ENTREVISTA");
    EXPECT_FALSE(fieldOf(pagina1, "token").empty());
    ASSERT_TRUE(app->tapText("Continuar con el registro"));

    // ---- step 2 ----
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Queremos estar en contacto"); }));
    app->screenshot("signup-step2-phone");
    // Same scheme as in step 1. The gender is left out of the table, so all four rows end in a
    // refusal and the check after the loop can demand that nothing was sent.
    const std::vector<Paso> paso2 = {
        {[] { return true; }, "El campo de primer nombre se encuentra vacío."},
        {[&] { return fill(*app, "Primer nombre", "Laura"); }, "El campo de primer apellido se encuentra vacío."},
        {[&] { return fill(*app, "Primer apellido", "Suárez"); }, "El campo del celular se encuentra vacío."},
        {[&] { return reveal(*app, {{"text", "Celular"}}) && fill(*app, "Celular", "3001112233"); },
         "El campo de genero se encuentra vacío."},
    };
    for (const auto& p : paso2) {
        ASSERT_TRUE(p.escribir()) << p.mensaje;
        EXPECT_EQ(alertAfter(*app, "registro_siguiente"), p.mensaje);
    }
    EXPECT_TRUE(backend.requests("Persona/IngresarDatosRegistro2").empty());
    // The choice of gender completes the step, and the next tap sends it.
    ASSERT_TRUE(reveal(*app, {{"id", "combo_genero"}}));
    ASSERT_TRUE(app->tapId("combo_genero") && app->tapText("Femenino"));
    ASSERT_TRUE(app->tapId("registro_siguiente"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("¡Cuéntanos más de ti!"); }));
    const auto pagina2 = backend.requests("Persona/IngresarDatosRegistro2");
    ASSERT_EQ(pagina2.size(), 1u);
    // The code of the new worker; the home later asks for the record with the same one.
    EXPECT_EQ(fieldOf(pagina2[0], "codigo_persona"), "107");
    // The second name and second surname were never typed, and they are sent as a single space,
    // not as an empty text.
    EXPECT_EQ(fieldOf(pagina2[0], "segundo_nombre"), " ");
    EXPECT_EQ(fieldOf(pagina2[0], "segundo_apellido"), " ");
    EXPECT_EQ(fieldOf(pagina2[0], "genero"), "F");

    // ---- step 3 ----
    app->screenshot("signup-step3-phone");
    // Day 32, month 13 and year 199 are wrong on purpose. The step first checks that everything is
    // filled in or chosen and only then whether the date is valid, so these values pass until the
    // occupation is set. They are then refused and corrected one at a time, each field found by
    // its wrong value. Choosing "Estudio" is what leaves the institution as the last thing
    // missing.
    const std::vector<Paso> paso3 = {
        {[] { return true; }, "El campo de día se encuentra vacío."},
        {[&] { return fill(*app, "  Día", "32"); }, "El campo de mes se encuentra vacío."},
        {[&] { return fill(*app, "  Mes", "13"); }, "El campo de año se encuentra vacío."},
        {[&] { return fill(*app, "  Año", "199"); }, "El campo de descripción del perfil se encuentra vacío."},
        {[&] { return fill(*app, "Preséntate en un párrafo (esto lo leerán los negocios)", "Mesera y barista."); },
         "El campo de estado civil se encuentra vacío."},
        {[&] { return reveal(*app, {{"id", "combo_estado_input"}}) && app->tapId("combo_estado_input") &&
                      app->tapText(" Soltero/a"); },
         "Debes elegir al menos un área de desempeño."},
        {[&] {
             if (!reveal(*app, {{"id", "registro_areas"}}) || !app->tapId("registro_areas")) return false;
             if (!app->waitUntil([&] { return app->showsId("guardar_areas"); })) return false;
             app->screenshot("signup-areas-phone");
             // Worker 107 holds no area yet: two ticked, one ticked and unticked again.
             for (const char* fila : {"area_2", "area_3", "area_3", "area_5"})
                 if (!app->tapId(fila)) return false;
             // Waits for the checklist to close, because the row's next tap is on the step's own
             // button.
             return app->tapId("guardar_areas") && app->waitUntil([&] { return !app->showsId("guardar_areas"); });
         },
         "Debes elegir la dirección principal."},
        {[&] { return pickPlace(*app, "registro_direccion", 4.5981, -74.0758); },
         "Debes elegir la ubicación en donde pasas más tiempo."},
        {[&] { return pickPlace(*app, "registro_frecuente", 4.6010, -74.0700); }, "Debes elegir a qué te dedicas."},
        {[&] { return reveal(*app, {{"id", "combo_actividad_input"}}) && app->tapId("combo_actividad_input") &&
                      app->tapText(" Estudio"); },
         "Debes indicar un día valido."},
        {[&] { return scrollTo(*app, 0) && fill(*app, "32", "7"); }, "Debes indicar un mes valido."},
        {[&] { return fill(*app, "13", "3"); }, "Debes indicar un año valido."},
        {[&] { return fill(*app, "199", "1990"); }, "El campo de institución se encuentra vacío."},
    };
    for (const auto& p : paso3) {
        ASSERT_TRUE(p.escribir()) << p.mensaje;
        EXPECT_EQ(alertAfter(*app, "registro_siguiente"), p.mensaje);
    }
    EXPECT_EQ(textOf(*app, "registro_areas_texto"), "Area Editada");
    // The areas were sent by saving the checklist, before the step itself: one request for them is
    // logged while step 3 has none.
    EXPECT_TRUE(backend.requests("Persona/IngresarDatosRegistro3").empty());
    const auto areas = backend.requests("Persona/AgregarArea");
    ASSERT_EQ(areas.size(), 1u);
    // The flags follow the order of the codes on the next line. Rows 2, 3, 3 and 5 were tapped,
    // and the second tap on 3 cleared it, so positions 2 and 5 hold a 1.
    EXPECT_EQ(fieldOf(areas[0], "AreaObx"), "[0,1,0,0,1,0]");
    EXPECT_EQ(fieldOf(areas[0], "CodigoArea"), "[1,2,3,4,5,6]");
    // The last corrections were made at the top of the list, so the institution has to be scrolled
    // to again.
    ASSERT_TRUE(reveal(*app, {{"text", "Institución"}}));
    app->screenshot("signup-step3-filled-phone");
    ASSERT_TRUE(fill(*app, "Institución", "SENA"));
    ASSERT_TRUE(app->tapId("registro_siguiente"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Terminos del servicio"); }));
    const auto pagina3 = backend.requests("Persona/IngresarDatosRegistro3");
    ASSERT_EQ(pagina3.size(), 1u);
    // Year, month and day as typed, with no zeros added: 1990, 3 and 7.
    EXPECT_EQ(fieldOf(pagina3[0], "fecha_nacimiento"), "1990-3-7");
    EXPECT_EQ(fieldOf(pagina3[0], "c_actividad"), "E");
    EXPECT_EQ(fieldOf(pagina3[0], "codigo_institucion"), "SENA");
    EXPECT_EQ(fieldOf(pagina3[0], "estado_civil"), "S");
    // The terms go out as not accepted here; a separate request accepts them on the next page.
    EXPECT_EQ(fieldOf(pagina3[0], "terminos"), "0");
    // The location fields hold JSON as text. The tolerance of 0.001 degrees allows for the place
    // being picked by a tap on a map. A missing key reads as 0.0 and fails. The latitude is
    // checked for the main address and the longitude for the frequent place, so a swap of the two
    // would show.
    EXPECT_NEAR(Json::parse(fieldOf(pagina3[0], "DatosUbicacionP")).value("LATITUD", 0.0), 4.5981, 1e-3);
    EXPECT_NEAR(Json::parse(fieldOf(pagina3[0], "DatosUbicacionF")).value("LONGITUD", 0.0), -74.0700, 1e-3);

    // ---- the terms ----
    app->screenshot("signup-terms-phone");
    EXPECT_TRUE(app->showsPiece("TÉRMINOS Y CONDICIONES DE USO"));
    // The fault applies once: the first acceptance gets the error reply, the second gets the
    // normal one. That is why two requests are counted further down.
    backend.admin("/admin/fault", {{"route", "Persona/AceptarTerminosYCondiciones"}, {"kind", "reply"},
                                   {"body", R"({"exito":"Error"})"}, {"times", 1}});
    EXPECT_EQ(alertAfter(*app, "registro_terminos_aceptar"),
              "No se ha podido realizar la actualización, revisa tu conexión a internet");
    EXPECT_FALSE(app->shows("Registro exitoso"));
    EXPECT_TRUE(app->shows("Terminos del servicio"));
    // alertAfter settles the app before its own tap, but a plain tapId doesn't, so it is done
    // here.
    ASSERT_TRUE(settle(*app));
    ASSERT_TRUE(app->tapId("registro_terminos_aceptar"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Registro exitoso"); }));
    app->screenshot("signup-success-phone");
    EXPECT_EQ(backend.requests("Persona/AceptarTerminosYCondiciones").size(), 2u);
    ASSERT_TRUE(app->tapId("registro_exitoso_aceptar"));

    // ---- the home, its notice and the tour ----
    ASSERT_TRUE(app->waitUntil([&] { return onHome(*app) && app->shows(kNueva.name); }));
    EXPECT_EQ(fieldOf(backend.requests("Persona/ConsultarDatosPersona").back(), "i_codigo_persona"), "107");
    // Brackets the notice's delay: it is absent after 900 ms and there after 1100.
    app->advance(900);
    EXPECT_FALSE(app->shows("Registro completo"));
    app->advance(200);
    ASSERT_TRUE(app->shows("Registro completo"));
    app->screenshot("signup-notice-phone");
    ASSERT_TRUE(app->tapText("Agendar mi entrevista"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("onboardingPrincipal"); }));
    EXPECT_FALSE(app->shows("Registro completo"));
    app->screenshot("signup-tour-phone");
    // Each detail opens over the tour and closes back to it, so the next one can be tapped without
    // opening the tour again.
    for (const char* detalle : {"Perfil", "Emergencia", "Ofertas", "Horarios", "Turnos", "Notificaciones"}) {
        SCOPED_TRACE(detalle);
        ASSERT_TRUE(app->tapId(std::string("recorrido_") + detalle));
        ASSERT_TRUE(app->showsId("Onboarding"));
        // The conversion to std::string makes this compare the text; two char pointers would
        // compare addresses.
        if (std::string(detalle) == "Horarios") app->screenshot("signup-tour-detail-phone");
        ASSERT_TRUE(app->tapId("cerrar_detalle"));
        EXPECT_FALSE(app->showsId("Onboarding"));
        EXPECT_TRUE(app->showsId("onboardingPrincipal"));
    }
    ASSERT_TRUE(app->tapId("recorrido_cerrar"));
    EXPECT_FALSE(app->showsId("onboardingPrincipal"));
    EXPECT_TRUE(onHome(*app));

    // ---- a sign-out, and the new worker signs in again ----
    ASSERT_TRUE(openMenu(*app));
    ASSERT_TRUE(app->tapId("btn_cerrarsesion"));
    ASSERT_TRUE(app->waitUntil([&] { return onWelcome(*app); }));
    ASSERT_TRUE(app->tapText("Iniciar sesión"));
    ASSERT_TRUE(app->waitUntil([&] { return onSignIn(*app); }));
    ASSERT_TRUE(signIn(*app, kNueva));
    // Read while the app still runs, this covers the whole session, including the replies that
    // were refused on purpose.
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

// The login kept after step 1 (the password in the keyring) signs the new worker in at the next
// start, though the sign-up was left half-way: the home then asks for the rest of the record.
TEST_F(Registro, AfterStepOneTheNextStartSignsTheNewWorkerInSilently) {
    // Without a keyring there is no stored password to sign in with, so the test is skipped
    // instead of failing.
    if (!keyringAvailable()) GTEST_SKIP() << "needs the private keyring: run under scripts/with-session.sh";
    // The name stays empty because the sign-up stops before step 2, where it would be typed.
    const Worker nuevo{"mateo.rios@correo.example", "Mateo2026", "1088776655", ""};
    Launch phone = conMapa();
    // The same launch settings serve both starts, so the second one also runs with the keyring.
    phone.keyring = true;
    {
        auto app = start(phone);
        ASSERT_TRUE(reachSignIn(*app));
        ASSERT_TRUE(app->tapId("registrate"));
        ASSERT_TRUE(app->waitUntil([&] { return app->showsId("saltar"); }));
        ASSERT_TRUE(app->tapId("saltar"));
        ASSERT_TRUE(fill(*app, "E-mail", nuevo.email) && fill(*app, "Documento", nuevo.document) &&
                    fill(*app, "Contraseña", nuevo.password) && fill(*app, "Confirma contraseña", nuevo.password));
        ASSERT_TRUE(app->tapId("combo_tipoDocumento") && app->tapText("Permiso de trabajo"));
        ASSERT_TRUE(app->tapId("registro_siguiente"));
        ASSERT_TRUE(app->waitUntil([&] { return app->shows("¡Éxito!"); }));
        // Stops here if the app did not end properly, since the second start is meant to follow a
        // finished session.
        ASSERT_EQ(quit(*app), 0);
    }
    // Leaves only the second start's requests in the log. Otherwise the check that step 1 is not
    // sent again would find the request from the first run.
    backend.clearLog();
    auto app = start(phone);
    // The start-up runs on the app's own timers, so the clock has to be moved on for the sign-in
    // to happen.
    ASSERT_TRUE(app->advanceUntil([&] { return backend.answered("Login/IniciarSesion") == 1; }));
    // Nothing was typed in this session, so the address can only come from the kept login.
    EXPECT_EQ(fieldOf(backend.requests("Login/IniciarSesion").front(), "CorreoElect"), nuevo.email);
    ASSERT_TRUE(app->advanceUntil([&] { return !app->alertMessage().empty(); }));
    EXPECT_EQ(app->alertMessage(), "Tu registro quedó incompleto. Por favor, termínalo antes de continuar");
    EXPECT_EQ(fieldOf(backend.requests("Persona/ConsultarDatosPersona").front(), "i_codigo_persona"), "107");
    EXPECT_TRUE(backend.requests("Persona/IngresarDatosRegistro").empty());
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

// The screens of the road on the tablet: the slides, the steps, the checklist, the terms page and
// the tour with a detail open.
TEST_F(Registro, TheStepsOnTheTablet) {
    auto app = start(conMapa("tablet"));
    ASSERT_TRUE(reachSignIn(*app));
    ASSERT_TRUE(app->tapId("registrate"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Te damos la bienvenida"); }));
    app->screenshot("signup-slide1-tablet");
    // Slide 1 is already captured, so three touches bring slides 2 to 4. The titles are not
    // checked here; the tap on "comenzar" after the loop has to succeed on the last slide.
    for (int i = 2; i <= 4; ++i) {
        touchSlide(*app, 650, 700);
        app->advance(600);
        app->screenshot("signup-slide" + std::to_string(i) + "-tablet");
    }
    ASSERT_TRUE(app->tapId("comenzar"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("¡Comencemos!"); }));
    app->screenshot("signup-step1-tablet");
    // These screens are opened directly for an existing worker, so the tablet run needs no valid
    // entries. They are only captured: the result of settle is ignored and nothing on them is
    // checked.
    for (const char* pantalla : {"registroVidizuv_2", "registroVidizuv_3", "fichaActividad", "registroVidizuv_terminos"}) {
        app->must({{"cmd", "openScreen"}, {"id", pantalla}, {"persona", 102}});
        settle(*app);
        app->advance(300);
        app->screenshot(std::string("signup-") + pantalla + "-tablet");
    }
    // The tour over the home, and a detail open over it.
    app->must({{"cmd", "openScreen"}, {"id", "onboardingPrincipal"}, {"persona", 101}});
    // The capture waits until loading is over, so the tour is not photographed over a half-filled
    // home.
    ASSERT_TRUE(settle(*app) && app->waitUntil([&] { return !loading(*app); }));
    app->screenshot("signup-tour-tablet");
    ASSERT_TRUE(app->tapId("recorrido_Perfil"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("Onboarding"); }));
    app->screenshot("signup-tour-detail-tablet");
    ASSERT_TRUE(app->tapId("cerrar_detalle"));
    EXPECT_TRUE(app->showsId("onboardingPrincipal"));

    // The welcome's "Registrarme" leads to the explainer too.
    app->must({{"cmd", "openScreen"}, {"id", "fichaInicio"}});
    ASSERT_TRUE(app->tapText("Registrarme"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Te damos la bienvenida"); }));
    EXPECT_FALSE(onWelcome(*app));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

}  // namespace
}  // namespace e2e
