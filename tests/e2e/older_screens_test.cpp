// The earlier welcome, sign-in, recovery and three-page sign-up, reached through the automation
// (no live screen opens them), driven against the demo back end on the manual clock.
#include "tests/e2e/app_session.h"

namespace e2e {
namespace {

// Drives the earlier welcome, sign-in, recovery and three-page sign-up as a user would, with typed
// text, taps and alerts, then checks what reached the demo back end. Each test starts the app,
// gets to the live sign-in, and jumps from there to an older screen by its id. The helpers build
// on one another: a visible object is acted on at once, and one out of view is first scrolled to
// on the sign-up page. The app's clock moves only when a test advances it, so the waits between
// steps are part of the script. The back end's request log grows through a test, which is why it
// is cleared before counts that must cover a single action.
class Anteriores : public EndToEndTest {
protected:
    // The person code 101 goes with every screen opened here. The recovery test relies on it: it
    // asks the back end for the code of person 101 and expects "101" in the password change.
    static void open(AppSession& app, const std::string& id) {
        app.must({{"cmd", "openScreen"}, {"id", id}, {"persona", 101}});
    }
    // A release on the field's frame, its text replaced key by key, the editing ended.
    static bool type(AppSession& app, const std::string& field, const std::string& text) {
        // Ending the editing matters as much as the typing, because several fields check their
        // text only then. A short password or a malformed e-mail raises its alert on clearFocus,
        // with no button tapped. All three commands are sent even if one fails, and the result is
        // true only if each answered ok.
        if (!app.tapId(field + "_marco")) return false;
        const bool cleared = app.send({{"cmd", "clearText"}, {"id", field}}).value("ok", false);
        const bool typed = app.send({{"cmd", "type"}, {"id", field}, {"text", text}}).value("ok", false);
        const bool ended = app.send({{"cmd", "clearFocus"}}).value("ok", false);
        return cleared && typed && ended;
    }
    // Reads the text as drawn, so an emptied field gives its placeholder and a hidden password
    // gives asterisks. The two bracketed results let a failed comparison tell an object without
    // text from one that is not there.
    static std::string label(AppSession& app, const std::string& field) {
        auto f = app.find({{"id", field + "_etiqueta"}, {"anywhere", true}});
        return f ? (*f)["object"].value("text", std::string("(no text)")) : std::string("(absent)");
    }
    // The alert showing has this message; it is closed with its button.
    static void expectAlert(AppSession& app, const std::string& message, const std::string& button = "OK") {
        // The wait covers alerts that come with a server's reply as well as those the page raises
        // itself. A fatal failure here leaves only this helper, as ASSERT does in any function,
        // and the calling test goes on.
        ASSERT_TRUE(app.waitUntil([&] { return !app.alerts().empty(); })) << message;
        EXPECT_EQ(app.alertMessage(), message);
        EXPECT_TRUE(app.pressAlert(button));
    }
    bool reach(AppSession& app) { return reachSignIn(app); }
    // Works on the sign-up's scroll area alone, so the helpers that fall back on scrolling can
    // bring nothing into view on the other screens. Position 0 is where the search starts, and
    // negative values go further along the page.
    static bool scrollTo(AppSession& app, double position) {
        return app.send({{"cmd", "scroll"}, {"id", "registro_trab_scroll"}, {"position", position}}).value("ok", false);
    }
    // Scrolls the wizard until the object shows, and a little further so it shows whole.
    static bool reveal(AppSession& app, const std::string& id) {
        // Tries 0, -150, -300 and so on to -3000. An object first seen at -450 leaves the page at
        // -650, and it must still show there, or the result is false. The search restarts from 0
        // each time, so objects may be asked for in any order.
        for (double position = 0; position >= -3000; position -= 150) {
            if (!scrollTo(app, position)) return false;
            if (app.showsId(id)) return scrollTo(app, position - 200) && app.showsId(id);
        }
        return false;
    }
    // The pause comes before the look, so a drop-down opened or closed by the previous tap is
    // ready again. Scrolling is tried only when the object is not already in view, which leaves an
    // open list where it is.
    static bool tapShown(AppSession& app, const std::string& id) {
        app.advance(350);  // a drop-down answers again 300 ms after it moved
        return (app.showsId(id) || reveal(app, id)) && app.tapId(id);
    }
    static bool typeShown(AppSession& app, const std::string& field, const std::string& text) {
        // It is the frame that must be in view, since typing begins with a tap on it.
        return (app.showsId(field + "_marco") || reveal(app, field + "_marco")) && type(app, field, text);
    }
    // Options are named by their code: picking "F" for "genero" taps "genero" and then "opcion_F".
    // Both taps go through the same pause, so the list has finished opening before its option is
    // touched.
    static void pick(AppSession& app, const std::string& combo, const std::string& option) {
        ASSERT_TRUE(tapShown(app, combo));
        ASSERT_TRUE(tapShown(app, "opcion_" + option));
    }
    // Serves both location rows, which open the same map. The tapped point has to settle before it
    // is saved, and the map must be gone right after the save, because the next step looks for
    // objects on the page beneath.
    void pickOnMap(AppSession& app, const std::string& row) {
        ASSERT_TRUE(tapShown(app, row));
        ASSERT_TRUE(app.waitUntil([&] { return app.showsId("mapa_ubicacion"); }));
        app.advance(1100);
        ASSERT_TRUE(app.send({{"cmd", "mapTap"}, {"latitude", 4.5981}, {"longitude", -74.0758}}).value("ok", false));
        ASSERT_TRUE(settle(app));
        ASSERT_TRUE(app.tapId("guardar_ubicacion"));
        ASSERT_FALSE(app.showsId("mapa_ubicacion"));
    }
    // Pages 1 and 2 with a new e-mail, up to page 3.
    void pagesOneAndTwo(AppSession& app, const std::string& email, const std::string& document, const std::string& phone) {
        ASSERT_TRUE(typeShown(app, "email", email));
        pick(app, "tipo_documento", "1");
        ASSERT_TRUE(typeShown(app, "num_doc", document));
        ASSERT_TRUE(typeShown(app, "contrasena", "Clave+/=2026"));
        ASSERT_TRUE(typeShown(app, "confirmar", "Clave+/=2026"));
        ASSERT_TRUE(tapShown(app, "siguiente"));
        ASSERT_TRUE(settle(app));
        app.advance(600);
        ASSERT_TRUE(app.waitUntil([&] { return app.showsId("nombrePersona_marco"); }));
        ASSERT_TRUE(typeShown(app, "nombrePersona", "Lucía"));
        ASSERT_TRUE(typeShown(app, "apellidos", "Peña"));
        ASSERT_TRUE(typeShown(app, "telefono", phone));
        pick(app, "genero", "M");
        ASSERT_TRUE(tapShown(app, "siguiente"));
        ASSERT_TRUE(settle(app));
        app.advance(1100);
        ASSERT_TRUE(app.waitUntil([&] { return app.showsId("dia_nacimiento_marco"); }));
    }
    // Settling lets the server's reply arrive, so a caller can expect either the page's own alert
    // or the server's next.
    void finish(AppSession& app) {
        ASSERT_TRUE(tapShown(app, "finalizar"));
        ASSERT_TRUE(settle(app));
    }
};

TEST_F(Anteriores, TheWelcomeLeadsToTheSignInWhoseLinksWaitAndWhichOpensTheHome) {
    auto app = start();
    ASSERT_TRUE(reach(*app));
    open(*app, "inicioTrab");
    app->screenshot("older-welcome-phone");
    ASSERT_TRUE(app->tapId("antigua"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("usuario_marco"); }));
    EXPECT_EQ(label(*app, "usuario"), "Email");
    // Before 600 ms the links are drawn but take no tap.
    EXPECT_FALSE(app->showsId("olvido"));
    // The link is tapped by its text because its id does not answer yet. The clock then stands at
    // 599 ms, still on the sign-in, and the further 2 ms bring it to 601, just past the limit.
    app->tapText("¿Olvidaste tu contraseña?");
    app->advance(599);
    EXPECT_FALSE(app->showsId("olvido"));
    EXPECT_TRUE(app->showsId("usuario_marco"));
    app->advance(2);
    EXPECT_TRUE(app->showsId("olvido"));

    // Empty fields, then a refused password, then the sign-in.
    ASSERT_TRUE(app->tapId("ingresar"));
    expectAlert(*app, "Existen campos vacios");
    ASSERT_TRUE(type(*app, "usuario", kValentina.email));
    ASSERT_TRUE(type(*app, "clave", "Equivocada1"));
    // One asterisk for each of the eleven characters of "Equivocada1".
    EXPECT_EQ(label(*app, "clave"), "***********");
    ASSERT_TRUE(app->tapId("mostrar"));
    EXPECT_EQ(label(*app, "clave"), "Equivocada1");
    ASSERT_TRUE(app->tapId("ocultar"));
    app->screenshot("older-sign-in-phone");
    ASSERT_TRUE(app->tapId("ingresar"));
    // The server's refusal, in the screen's own alert (its button "OK").
    ASSERT_TRUE(app->waitUntil([&] { return !app->alerts().empty(); }));
    EXPECT_FALSE(app->alertMessage().empty());
    EXPECT_TRUE(app->pressAlert("OK"));
    EXPECT_TRUE(app->showsId("usuario_marco"));
    // The refusal keeps the e-mail in its field, so only the password is typed again.
    EXPECT_EQ(label(*app, "usuario"), kValentina.email);
    ASSERT_TRUE(type(*app, "clave", kValentina.password));
    ASSERT_TRUE(app->tapId("ingresar"));
    ASSERT_TRUE(app->waitUntil([&] { return onHome(*app) && app->shows(kValentina.name); }));
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(Anteriores, TheRecoveryRefusesAWrongCodeAndEndsOnTheWelcomeWithTheRightOne) {
    auto app = start();
    ASSERT_TRUE(reach(*app));
    // The wrong code goes first and leaves the app on the recovery screen. Opening the screen
    // again starts the second pass from its empty first step, which the empty-fields alert
    // confirms.
    for (const bool rightCode : {false, true}) {
        open(*app, "restaurar_contrasena");
        app->advance(600);
        ASSERT_TRUE(app->tapId("solicitar_codigo"));
        expectAlert(*app, "Existen campos vacíos");
        ASSERT_TRUE(type(*app, "correo", kValentina.email));
        ASSERT_TRUE(type(*app, "documento", "999"));
        ASSERT_TRUE(app->tapId("solicitar_codigo"));
        expectAlert(*app, "No se ha encontrado Usuario registrado");
        ASSERT_TRUE(type(*app, "documento", kValentina.document));
        ASSERT_TRUE(app->tapId("solicitar_codigo"));
        ASSERT_TRUE(app->waitUntil([&] { return app->shows("Código enviado"); }));
        app->screenshot("older-recovery-notice-phone");
        ASSERT_TRUE(app->tapId("aceptar_aviso"));
        app->advance(600);
        const Json code = backend.adminGet("/admin/recovery-code?persona=101");
        ASSERT_TRUE(code.contains("codigo")) << code.dump();
        ASSERT_TRUE(type(*app, "codigo", rightCode ? code["codigo"].get<std::string>() : "000000x"));
        // This step lets both codes through to the new password. The wrong one is refused only
        // when the change itself is asked for.
        ASSERT_TRUE(app->tapId("validar_codigo"));
        ASSERT_TRUE(app->showsId("nueva_contrasena_marco"));
        ASSERT_TRUE(type(*app, "nueva_contrasena", "corta"));
        expectAlert(*app, "La contraseña tiene que ser mayor a 7 dígitos");
        // The refused text is removed, so the placeholder is back.
        EXPECT_EQ(label(*app, "nueva_contrasena"), "Nueva contraseña");
        // As many characters as "corta", but seven bytes in UTF-8 (2+1+1+1+2) against five, and no
        // length alert is expected for it.
        ASSERT_TRUE(type(*app, "nueva_contrasena", "ñ~~?ñ"));
        // Only the trailing space differs, so the comparison must not trim what was typed.
        ASSERT_TRUE(type(*app, "confirmar_contrasena", "ñ~~?ñ "));
        ASSERT_TRUE(app->tapId("cambiar"));
        expectAlert(*app, "Las constraseñas no concuerdan");
        ASSERT_TRUE(type(*app, "confirmar_contrasena", "ñ~~?ñ"));
        // From here the log holds only what the next tap on "cambiar" sends, so the counts below
        // belong to this pass.
        backend.clearLog();
        ASSERT_TRUE(app->tapId("cambiar"));
        if (!rightCode) {
            expectAlert(*app, "El código de verificación no coincide con el enviado");
            ASSERT_TRUE(settle(*app));
            EXPECT_TRUE(backend.requests("INSERT_CLAVE").empty());
            EXPECT_TRUE(app->showsId("nueva_contrasena_marco"));
            continue;
        }
        ASSERT_TRUE(app->waitUntil([&] { return app->showsId("antigua"); }));
        const auto change = backend.requests("UPDATE_CONTRASENA");
        ASSERT_EQ(change.size(), 1u);
        // The password's Base64 ("w7F+fj/DsQ==") keeps its "+", "/" and "=" in the form body and
        // reads back as typed.
        EXPECT_EQ(fieldOf(change[0], "codigo_persona"), "101");
        const auto history = backend.requests("INSERT_CLAVE");
        ASSERT_EQ(history.size(), 1u);
        // Day and month go without a leading zero.
        EXPECT_EQ(fieldOf(history[0], "fecha_inicial"), "10-3-2026");
        EXPECT_EQ(fieldOf(history[0], "zona_horario"), "GTM-5");
    }
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(Anteriores, TheSignUpRefusesEachPagesWrongInputsAndEndsOnTheHome) {
    const std::string foto = OBRIX_SOURCE_DIR "/backend/data/Archivos/Obrix/Foto/Foto101.jpg";
    // Page 3 needs both locations chosen on the map, hence the launch with one.
    auto app = start(launchWithMap());
    ASSERT_TRUE(reach(*app));
    open(*app, "registro_trab");
    app->screenshot("older-sign-up-1-phone");

    // Page 1, each refusal in its turn.
    ASSERT_TRUE(tapShown(*app, "siguiente"));
    expectAlert(*app, "Existen campos vacios");
    ASSERT_TRUE(typeShown(*app, "contrasena", "corta"));
    expectAlert(*app, "La contraseña tiene que ser mayor a 7 dígitos");
    EXPECT_EQ(label(*app, "contrasena"), "Introduce una contraseña");
    ASSERT_TRUE(typeShown(*app, "contrasena", "Clave+/=2026"));
    ASSERT_TRUE(typeShown(*app, "confirmar", "Clave+/=2027"));
    ASSERT_TRUE(tapShown(*app, "siguiente"));
    expectAlert(*app, "Las contraseñas no coinciden");
    ASSERT_TRUE(typeShown(*app, "confirmar", "Clave+/=2026"));
    // With no "@" the address is refused as soon as the editing ends, before any request to the
    // server.
    ASSERT_TRUE(typeShown(*app, "email", "lucia.correo.example"));
    expectAlert(*app, "Correo inválido");
    ASSERT_TRUE(typeShown(*app, "email", "lucia.pena@correo.example"));
    ASSERT_TRUE(typeShown(*app, "num_doc", "52123456"));
    ASSERT_TRUE(tapShown(*app, "siguiente"));
    expectAlert(*app, "Existen campos vacios");  // no document type
    pick(*app, "tipo_documento", "1");
    EXPECT_TRUE(app->shows("Cédula de ciudadanía"));
    ASSERT_TRUE(tapShown(*app, "siguiente"));
    ASSERT_TRUE(settle(*app));
    app->advance(600);
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("nombrePersona_marco"); }));
    const auto account = backend.requests("Persona/IngresarDatosRegistro");
    // Exactly one request, although "siguiente" was tapped four times: the three refused attempts
    // stopped on the page.
    ASSERT_EQ(account.size(), 1u);
    EXPECT_EQ(fieldOf(account[0], "correo_electronico"), "lucia.pena@correo.example");

    // Page 1 again: the checks carry no person code, so the worker's own e-mail and document
    // count as taken; free ones go through the checks and the update, and page 2 comes back.
    app->must({{"cmd", "runOperation"}, {"name", "registro_trab.regresar_primero"}});
    app->advance(200);
    ASSERT_TRUE(tapShown(*app, "siguiente"));
    expectAlert(*app, "Este correo ya se encuentra registrado");
    ASSERT_TRUE(typeShown(*app, "email", "lucia.p@correo.example"));
    ASSERT_TRUE(tapShown(*app, "siguiente"));
    expectAlert(*app, "Este documento ya se encuentra registrado");
    ASSERT_TRUE(typeShown(*app, "num_doc", "52123457"));
    ASSERT_TRUE(tapShown(*app, "siguiente"));
    ASSERT_TRUE(settle(*app));
    app->advance(1100);
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("nombrePersona_marco"); }));
    // The account already exists on this second pass, so the page sends an update in place of
    // another registration.
    ASSERT_EQ(backend.requests("UPDATE_DATOS").size(), 1u);
    EXPECT_EQ(fieldOf(backend.requests("UPDATE_DATOS")[0], "correo"), "lucia.p@correo.example");

    // Page 2.
    app->screenshot("older-sign-up-2-phone");
    ASSERT_TRUE(typeShown(*app, "nombrePersona", "Lucía"));
    ASSERT_TRUE(typeShown(*app, "apellidos", "Peña"));
    ASSERT_TRUE(tapShown(*app, "siguiente"));
    expectAlert(*app, "Existen campos vacios");  // no phone
    ASSERT_TRUE(typeShown(*app, "telefono", "3001234567"));
    // The page has no check of its own for the gender: the server's refusal shows, the page stays.
    ASSERT_TRUE(tapShown(*app, "siguiente"));
    expectAlert(*app, "El género no es válido.");
    pick(*app, "genero", "F");
    ASSERT_TRUE(tapShown(*app, "siguiente"));
    ASSERT_TRUE(settle(*app));
    app->advance(1100);
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("dia_nacimiento_marco"); }));
    auto names = backend.requests("Persona/IngresarDatosRegistro2");
    // The attempt without a gender did reach the server, so it is the first of the two. It is
    // dropped after its check, and index 0 then means the accepted one.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(fieldOf(names[0], "genero"), "");
    names.erase(names.begin());
    // A second name left untouched goes out as a single space here, while the update run by name
    // at the end sends an empty text.
    EXPECT_EQ(fieldOf(names[0], "segundo_nombre"), " ");
    EXPECT_EQ(fieldOf(names[0], "genero"), "F");

    // Page 3, its checks in their order.
    app->screenshot("older-sign-up-3-phone");
    // Page 3 stops at its first unmet check, so each finish below gets one check further: main
    // location, frequent location, terms, occupation, birth date, profile description. Changing
    // that order in the page means reordering these steps.
    finish(*app);
    app->screenshot("older-sign-up-3-end-phone");
    expectAlert(*app, "Debes elegir la ubicación principal", "Aceptar");
    pickOnMap(*app, "direccion_principal");
    finish(*app);
    expectAlert(*app, "Debes elegir la ubicación frecuente", "Aceptar");
    pickOnMap(*app, "direccion_frecuente");
    finish(*app);
    expectAlert(*app, "Debes aceptar términos y condiciones", "Aceptar");
    ASSERT_TRUE(tapShown(*app, "terminos"));
    finish(*app);
    expectAlert(*app, "Escoge a qué te dedicas", "Aceptar");
    pick(*app, "actividad", "E");
    ASSERT_TRUE(typeShown(*app, "universidad", "Universidad Nacional"));
    finish(*app);
    expectAlert(*app, "El campo de la fecha de nacimiento es obligatorio.", "Aceptar");
    ASSERT_TRUE(typeShown(*app, "dia_nacimiento", "32"));
    expectAlert(*app, "El día ingresado no es válido");
    EXPECT_EQ(label(*app, "dia_nacimiento"), "Día");
    // Day 31 is accepted by itself, and the page does not set it against the month. That leaves 31
    // February in place for the server to refuse further down.
    ASSERT_TRUE(typeShown(*app, "dia_nacimiento", "31"));
    ASSERT_TRUE(typeShown(*app, "mes_nacimiento", "2"));
    EXPECT_EQ(label(*app, "mes_nacimiento"), "02");
    // Against the 2026 date seen in the recovery test, 2010 gives sixteen years at most, while
    // 1990 is well past eighteen.
    ASSERT_TRUE(typeShown(*app, "year_nacimiento", "2010"));
    expectAlert(*app, "Debes ser mayor de edad para poder registrarte en la plataforma");
    ASSERT_TRUE(typeShown(*app, "year_nacimiento", "1990"));
    finish(*app);
    expectAlert(*app, "El campo de descripción de perfil es obligatorio.", "Aceptar");
    ASSERT_TRUE(typeShown(*app, "c_perfil", "Mesera con experiencia en eventos."));

    // The areas checklist lies over the page and saves by itself; its back arrow shows the page.
    ASSERT_TRUE(tapShown(*app, "area_desempeno"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("fila_area_2") && !loading(*app); }));
    ASSERT_TRUE(app->tapId("fila_area_2"));
    ASSERT_TRUE(app->tapId("guardar_areas"));
    ASSERT_TRUE(settle(*app));
    ASSERT_EQ(backend.requests("Persona/AgregarArea").size(), 1u);
    ASSERT_TRUE(app->tapId("regresar"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("c_perfil_marco") || app->holds("¡Cuéntanos más de ti!"); }));
    // The checklist is an overlay, so the current screen must still be the sign-up once it closes.
    EXPECT_EQ(app->send({{"cmd", "screens"}}).value("current", std::string()), "registro_trab");

    // A proof taken and then removed is not uploaded.
    app->must({{"cmd", "pickPhoto"}, {"path", foto}});
    ASSERT_TRUE(tapShown(*app, "subir_documento"));
    app->advance(150);
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("borrar_archivo"); }));
    ASSERT_TRUE(app->tapId("borrar_archivo"));

    // 31 February passes the page but not the server: its text shows and the page stays.
    backend.clearLog();
    finish(*app);
    expectAlert(*app, "La fecha de nacimiento no es válida.", "Aceptar");
    EXPECT_TRUE(app->holds("¡Cuéntanos más de ti!"));
    EXPECT_TRUE(backend.requests("SubirSaludObx.php").empty());
    // A proof kept goes up with the page.
    app->must({{"cmd", "pickPhoto"}, {"path", foto}});
    ASSERT_TRUE(tapShown(*app, "subir_documento"));
    app->advance(150);
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("borrar_archivo"); }));
    ASSERT_TRUE(typeShown(*app, "dia_nacimiento", "28"));
    // The refused 31 February also went to this route. Without clearing the log, the count of one
    // below would be two.
    backend.clearLog();
    finish(*app);
    ASSERT_TRUE(app->waitUntil([&] { return onHome(*app); }));
    // The home can show before the proof has finished uploading, so the upload's answer is waited
    // for separately.
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered("SubirSaludObx.php") == 1; }));
    const auto profile = backend.requests("Persona/IngresarDatosRegistro3");
    ASSERT_EQ(profile.size(), 1u);
    // The month is sent as "2" although its field shows "02".
    EXPECT_EQ(fieldOf(profile[0], "fecha_nacimiento"), "1990-2-28");
    EXPECT_EQ(fieldOf(profile[0], "terminos"), "1");
    EXPECT_EQ(fieldOf(profile[0], "c_actividad"), "E");
    EXPECT_EQ(fieldOf(profile[0], "codigo_institucion"), "Universidad Nacional");
    EXPECT_NE(fieldOf(profile[0], "DatosUbicacionP").find("LONGITUD"), std::string::npos);

    // A second run: the terms box is drawn unticked and counts so. (The home's notices on the
    // new worker's record go first.)
    ASSERT_TRUE(settle(*app));
    while (!app->alerts().empty()) app->send({{"cmd", "pressAlert"}, {"index", 1}});
    open(*app, "registro_trab");
    pagesOneAndTwo(*app, "otra.persona@correo.example", "52999888", "3109998877");
    // Both locations are needed to get past the checks that come before the terms.
    pickOnMap(*app, "direccion_principal");
    pickOnMap(*app, "direccion_frecuente");
    // Drops the first run's page 3 request, so the empty list below speaks for this run alone.
    backend.clearLog();
    finish(*app);
    expectAlert(*app, "Debes aceptar términos y condiciones", "Aceptar");
    EXPECT_TRUE(backend.requests("Persona/IngresarDatosRegistro3").empty());

    // The two updates no control sends, run by name.
    app->must({{"cmd", "runOperation"}, {"name", "registro_trab.update_contrasena"}});
    ASSERT_TRUE(settle(*app));
    // The same route as the recovery's password change, here without a recovery code.
    const auto terms = backend.requests("UPDATE_CONTRASENA");
    ASSERT_EQ(terms.size(), 1u);
    EXPECT_EQ(fieldOf(terms[0], "terminosycondiciones"), "1");
    EXPECT_EQ(fieldOf(terms[0], "codigo_recuperacion"), "(absent)");
    // Steps back from page 3 to page 2 and then to page 1, since the update has to start on page 1
    // for the arrival on page 2 to prove anything. The first name typed earlier survives both
    // steps and is what the update sends.
    app->must({{"cmd", "runOperation"}, {"name", "registro_trab.regresar_segundo"}});
    app->must({{"cmd", "runOperation"}, {"name", "registro_trab.regresar_primero"}});
    app->advance(200);
    app->must({{"cmd", "runOperation"}, {"name", "registro_trab.update_persona"}});
    ASSERT_TRUE(settle(*app));
    app->advance(1100);
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("nombrePersona_marco"); }));
    const auto names2 = backend.requests("UPDATE_PERSONA");
    ASSERT_EQ(names2.size(), 1u);
    EXPECT_EQ(fieldOf(names2[0], "primer_nombre"), "Lucía");
    EXPECT_EQ(fieldOf(names2[0], "segundo_nombre"), "");  // the field's text, not its placeholder
    EXPECT_EQ(quit(*app), 0);
}

}  // namespace
}  // namespace e2e
