// The older experience and studies editor on the app binary against the demo back end, reached
// through the automation's openScreen: its two lists from the older scripts, deletions that
// reload them, and the two add forms with their date rules, their checks and their saves (the
// study's institution picked through the institution search).
#include "tests/e2e/app_session.h"

namespace e2e {
namespace {

// Each test starts its own app, works it by element id and checks two sides: what the screen shows
// and what the back end's log says was sent. openEditor ends once the lists have been answered for
// the first time, so the totals given to reloaded begin at 2. Boxes are filled through type, and
// save presses the form's button. Both hand back the alert text after closing the alert, so a test
// can compare it and carry on at once. Forms and drop-downs open and close on the app's clock,
// which is why a tap on them is followed by advance before anything inside is touched.
class EditorAnterior : public EndToEndTest {
protected:
    // Failures in here are recorded with EXPECT because the fatal ASSERT macros cannot be used in
    // a function that returns a value; the test carries on with the session it gets. Only
    // SELECT_EXPERIENCIA is awaited by name. The settle after it leaves time for the rest, so that
    // tests may read the first SELECT_ESTUDIOS request straight away.
    std::unique_ptr<AppSession> openEditor() {
        auto app = start();
        EXPECT_TRUE(reachHome(*app, kValentina));
        app->must({{"cmd", "openScreen"}, {"id", "editar_experiencia"}});
        EXPECT_TRUE(app->waitUntil([&] { return backend.answered("SELECT_EXPERIENCIA") >= 1; }));
        EXPECT_TRUE(settle(*app));
        return app;
    }
    // Reads the text drawn for a box, so "fin_anio" looks up "fin_anio_etiqueta". A missing
    // element or one without text gives a bracketed word instead of failing here, and the caller's
    // comparison then prints which of the two it was.
    static std::string label(AppSession& app, const std::string& id) {
        auto f = app.find({{"id", id + "_etiqueta"}, {"anywhere", true}});
        return f ? (*f)["object"].value("text", std::string("(no text)")) : std::string("(absent)");
    }
    // Types into a box of the form; the alert it raises, if any, is pressed and returned.
    // The box's text is replaced, then its editing ends.
    static std::string type(AppSession& app, const std::string& id, const std::string& text) {
        EXPECT_TRUE(app.tapId(id + "_marco")) << id;
        app.must({{"cmd", "clearText"}, {"id", id}});
        // This command names no box: the text goes where the focus is, so the tap on the frame has
        // to come first. The alert is read only after the focus is cleared, since the box is
        // judged when its editing ends.
        app.must({{"cmd", "type"}, {"text", text}});
        app.must({{"cmd", "clearFocus"}});
        return takeAlert(app);
    }
    // The message is read before the press, because pressing OK closes the alert. An empty result
    // means that no alert was up.
    static std::string takeAlert(AppSession& app) {
        const std::string alert = app.alertMessage();
        if (!alert.empty()) {
            EXPECT_TRUE(app.pressAlert("OK"));
        }
        return alert;
    }
    // Sees only an alert that is up right after the tap and does not wait for the server. After an
    // accepted save the caller still has to wait with reloaded before it looks at the request or
    // the lists.
    static std::string save(AppSession& app) {
        EXPECT_TRUE(app.tapId("guardar_formulario"));
        return takeAlert(app);
    }
    // For dates the form accepts: an alert from any of the three boxes fails the test. The prefix
    // picks the date, so "fin" with 1, 12 and 2017 fills fin_dia, fin_mes and fin_anio, and is
    // later sent as 01-12-2017.
    static void date(AppSession& app, const std::string& prefix, const std::string& d, const std::string& m,
                     const std::string& y) {
        EXPECT_EQ(type(app, prefix + "_dia", d), "");
        EXPECT_EQ(type(app, prefix + "_mes", m), "");
        EXPECT_EQ(type(app, prefix + "_anio", y), "");
    }
    // The number is the total of answers since the test began, not since the last call: 1 for the
    // opening, 2 after the first change, 3 after the second. Passing a total already reached would
    // return without waiting for the new reload.
    bool reloaded(AppSession& app, int times) {
        return app.waitUntil([&] { return backend.answered("SELECT_EXPERIENCIA") >= times; }) && settle(app);
    }
};

TEST_F(EditorAnterior, ListsBothAndDeletesAnEntryOfEach) {
    auto app = openEditor();
    EXPECT_EQ(fieldOf(backend.requests("SELECT_ESTUDIOS").front(), "codigo_persona"), "101");
    EXPECT_EQ(fieldOf(backend.requests("SELECT_EXPERIENCIA").front(), "codigo_rol"), "201");
    EXPECT_TRUE(app->holds("Técnico en servicio de restaurante\nInstitución:SENA"));
    EXPECT_TRUE(app->holds("Bachiller\nInstitución:Colegio Distrital La Candelaria"));
    EXPECT_TRUE(app->holds("Restaurante La Candelaria  Cargo: Mesera"));
    EXPECT_TRUE(app->holds("Eventos Andinos  Cargo: Auxiliar de eventos"));
    app->screenshot("older-cv-phone");

    ASSERT_TRUE(app->tapId("borrar_estudio_2"));
    ASSERT_TRUE(reloaded(*app, 2));
    EXPECT_EQ(fieldOf(backend.requests("ELIMINAR_ESTUDIO").front(), "codigo_estudio"), "2");
    EXPECT_FALSE(app->holds("Bachiller\nInstitución:Colegio Distrital La Candelaria"));
    EXPECT_TRUE(app->holds("Técnico en servicio de restaurante\nInstitución:SENA"));

    // The number in the id is the row's place in the list, not a fixed entry. Once this row is
    // gone and the list reloaded, the same id is found on another row, which the refused deletion
    // below uses.
    ASSERT_TRUE(app->tapId("borrar_experiencia_1"));
    ASSERT_TRUE(reloaded(*app, 3));
    EXPECT_FALSE(app->holds("Restaurante La Candelaria  Cargo: Mesera"));
    EXPECT_TRUE(app->holds("Eventos Andinos  Cargo: Auxiliar de eventos"));

    // A deletion the script refuses (a text, not JSON) leaves the lists as they are.
    backend.admin("/admin/fault", {{"route", "ELIMINAR_EXPERIENCIA"}, {"kind", "not-json"}, {"times", 1}});
    ASSERT_TRUE(app->tapId("borrar_experiencia_1"));
    ASSERT_TRUE(settle(*app));
    // Still the total from the second deletion: a refused one asks for no reload, so waiting for a
    // fourth answer would only run out of time.
    EXPECT_EQ(backend.answered("SELECT_EXPERIENCIA"), 3);
    EXPECT_TRUE(app->holds("Eventos Andinos  Cargo: Auxiliar de eventos"));

    // The back arrow leads to the live profile hub.
    ASSERT_TRUE(app->tapId("regresar"));
    EXPECT_TRUE(app->waitUntil([&] { return onScreen(*app, "Perfil Vidizuv"); }));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(EditorAnterior, TheStudyFormChecksItsBoxesAndSavesWithThePickedInstitution) {
    auto app = openEditor();
    ASSERT_TRUE(app->tapId("agregar_estudio"));
    app->advance(300);
    ASSERT_TRUE(app->showsId("formulario_estudio"));
    EXPECT_EQ(save(*app), "Existen campos vacíos");

    // The date boxes' rules, in the start date's boxes.
    struct Caso {
        const char* box;
        const char* typed;
        const char* alert;
        // The label once editing has ended: the accepted value, padded to two digits for a day or
        // month, or the box's own name again after a refusal.
        const char* shown;
    };
    // The order matters, as the cases share three boxes and the last accepted value of each stays
    // in the form. They leave 15, 03 and 1950, which the save below sends as 15-03-1950.
    for (const Caso& c : {Caso{"inicio_dia", "5", "", "05"},
                          Caso{"inicio_dia", "0", "El día ingresado no es válido", "Día"},
                          Caso{"inicio_dia", "32", "El día ingresado no es válido", "Día"},
                          Caso{"inicio_dia", "15", "", "15"},
                          Caso{"inicio_mes", "13", "El mes ingresado no es válido", "Mes"},
                          Caso{"inicio_mes", "3", "", "03"},
                          Caso{"inicio_anio", "1949", "La fecha debe ser mayor a 1950", "Año"},
                          Caso{"inicio_anio", "1950", "", "1950"}}) {
        EXPECT_EQ(type(*app, c.box, c.typed), c.alert) << c.box << " " << c.typed;
        EXPECT_EQ(label(*app, c.box), c.shown) << c.box << " " << c.typed;
    }
    app->screenshot("older-study-form-phone");

    // The level from the drop-down; a second touch on the open box closes it without a choice.
    ASSERT_TRUE(app->tapId("nivel"));
    app->advance(300);
    ASSERT_TRUE(app->tapId("nivel"));
    app->advance(300);
    EXPECT_EQ(app->find({{"id", "nivel_etiqueta"}}).value()["object"].value("text", ""), " Nivel de escolaridad");
    ASSERT_TRUE(app->tapId("nivel"));
    app->advance(300);
    ASSERT_TRUE(app->tapId("nivel_6"));
    app->advance(300);
    // The sixth choice is also what the save sends as nivel_academico. The label is compared with
    // its leading space.
    EXPECT_EQ(app->find({{"id", "nivel_etiqueta"}}).value()["object"].value("text", ""), " Técnico");

    // Still no institution, title or end date.
    EXPECT_EQ(save(*app), "Existen campos vacíos");
    ASSERT_TRUE(app->tapId("institucion"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("resultado_2"); }));
    ASSERT_TRUE(settle(*app));
    // This picker asks for its list as it opens, before anything is typed, while the place picker
    // in the last test waits for a submit.
    EXPECT_EQ(fieldOf(backend.requests("InstitucionEducativa/ConsultarInstituciones").front(), "NombreInstitucion"), "");
    EXPECT_TRUE(app->shows("UNIVERSIDAD NACIONAL DE COLOMBIA"));
    EXPECT_TRUE(app->holds("FUNDACIóN UNIVERSITARIA ÁREA ANDINA"));
    app->screenshot("older-institution-picker-phone");
    ASSERT_TRUE(app->tapId("resultado_1"));
    EXPECT_FALSE(app->showsId("busquedaInstitucion"));
    const auto picked = app->find({{"id", "institucion_etiqueta"}});
    ASSERT_TRUE(picked);
    EXPECT_EQ((*picked)["object"].value("text", ""), "SENA");

    EXPECT_EQ(type(*app, "titulo", "Técnico en cocina: panadería"), "");
    // A ticked "Actualmente estudio aquí" still wants an end date.
    ASSERT_TRUE(app->tapId("estudia_aqui"));
    EXPECT_EQ(app->alertMessage(), "Coloca una fecha aproximada de finalización del estudio");
    ASSERT_TRUE(app->pressAlert("OK"));
    EXPECT_EQ(save(*app), "Existen campos vacíos");
    date(*app, "fin", "1", "12", "2017");
    EXPECT_EQ(save(*app), "");
    ASSERT_TRUE(reloaded(*app, 2));
    const auto add = backend.requests("AGREGAR_ESTUDIO");
    // Exactly one request also proves that the refused saves above never reached the server.
    ASSERT_EQ(add.size(), 1u);
    EXPECT_EQ(fieldOf(add.front(), "codigo_persona"), "101");
    EXPECT_EQ(fieldOf(add.front(), "codigo_institucion"), "1");
    EXPECT_EQ(fieldOf(add.front(), "nivel_academico"), "6");
    EXPECT_EQ(fieldOf(add.front(), "fecha_inicio"), "15-03-1950");
    EXPECT_EQ(fieldOf(add.front(), "fecha_fin"), "01-12-2017");
    EXPECT_EQ(fieldOf(add.front(), "c_descripcion"), "Técnico en cocina: panadería");
    EXPECT_EQ(fieldOf(add.front(), "estadEst"), "E");
    // The form closed and the lists came back with the new study.
    EXPECT_FALSE(app->showsId("formulario_estudio"));
    EXPECT_TRUE(app->holds("Técnico en cocina: panadería\nInstitución:SENA"));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(EditorAnterior, TheExperienceFormChecksItsBoxesAndSavesWhileStillWorkingThere) {
    auto app = openEditor();
    ASSERT_TRUE(app->tapId("agregar_experiencia"));
    app->advance(300);
    ASSERT_TRUE(app->showsId("formulario_experiencia"));
    app->screenshot("older-experience-form-phone");
    // Each required box left empty in turn is refused.
    EXPECT_EQ(save(*app), "Existen campos vacíos");
    EXPECT_EQ(type(*app, "negocio", "Café Juan Valdez"), "");
    EXPECT_EQ(type(*app, "jefe", "Martha Ríos"), "");
    EXPECT_EQ(save(*app), "Existen campos vacíos");
    EXPECT_EQ(type(*app, "telefono", "3001234567"), "");
    date(*app, "inicio", "5", "3", "2020");
    // Without an end date, and not working there any more: refused.
    EXPECT_EQ(save(*app), "Existen campos vacíos");
    EXPECT_EQ(type(*app, "cargo", "Barista"), "");
    // Filled in so that the tick below has something to empty; otherwise the label would read
    // "Año" whether or not the tick cleared it.
    date(*app, "fin", "9", "9", "2021");
    // Ticking empties and locks the end date; the end sent is the day the app started.
    ASSERT_TRUE(app->tapId("trabaja_aqui"));
    EXPECT_EQ(label(*app, "fin_anio"), "Año");
    ASSERT_TRUE(app->tapId("fin_anio_marco"));
    // The locked box took no focus.
    EXPECT_TRUE(app->send({{"cmd", "clearFocus"}})["field"].is_null());
    EXPECT_EQ(save(*app), "");
    ASSERT_TRUE(reloaded(*app, 2));
    const auto add = backend.requests("AGREGAR_EXPERIENCIA");
    ASSERT_EQ(add.size(), 1u);
    EXPECT_EQ(fieldOf(add.front(), "codigo_rol"), "201");
    EXPECT_EQ(fieldOf(add.front(), "nombre_empresa"), "Café Juan Valdez");
    // The form has a single box for the business, and its text is sent under both names.
    EXPECT_EQ(fieldOf(add.front(), "nombre_comercial"), "Café Juan Valdez");
    EXPECT_EQ(fieldOf(add.front(), "codigo_cargo"), "12");
    EXPECT_EQ(fieldOf(add.front(), "fecha_inicio"), "05-03-2020");
    // This date does not come from the boxes, hence the month without a leading zero, unlike
    // 05-03-2020 above. It follows the day the phone starts on, so a different default start day
    // changes the expected text.
    EXPECT_EQ(fieldOf(add.front(), "fecha_fin"), "10-3-2026");
    EXPECT_EQ(fieldOf(add.front(), "nombre_jefe"), "Martha Ríos");
    EXPECT_EQ(fieldOf(add.front(), "numero_telefono"), "3001234567");
    EXPECT_EQ(fieldOf(add.front(), "confirmacion"), "2");
    // The typed position travels here as plain text; no step of this test picks the codigo_cargo
    // sent beside it.
    EXPECT_EQ(fieldOf(add.front(), "c_observaciones"), "Barista");
    EXPECT_TRUE(app->holds("Café Juan Valdez  Cargo: Barista"));
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(EditorAnterior, CancelClosesTheFormAndAFormOpensEmpty) {
    auto app = openEditor();
    ASSERT_TRUE(app->tapId("agregar_experiencia"));
    app->advance(300);
    EXPECT_EQ(type(*app, "negocio", "Café Juan Valdez"), "");
    ASSERT_TRUE(app->tapId("cancelar_formulario"));
    app->advance(1000);
    EXPECT_FALSE(app->showsId("formulario_experiencia"));
    EXPECT_TRUE(app->showsId("regresar"));
    ASSERT_TRUE(app->tapId("agregar_experiencia"));
    app->advance(300);
    // The box shows its own name again, so the text typed before the cancel was not kept.
    EXPECT_EQ(label(*app, "negocio"), "Nombre del negocio");
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(EditorAnterior, ThePlacePickerSearchesOnSubmitAndNeverOffers11229) {
    auto app = start();
    ASSERT_TRUE(reachHome(*app, kValentina));
    app->must({{"cmd", "openScreen"}, {"id", "busquedaLocalidad"}});
    ASSERT_TRUE(app->shows("Localidad"));
    ASSERT_TRUE(settle(*app));
    EXPECT_TRUE(backend.requests("Locacion/ConsultarLocaciones").empty());
    app->must({{"cmd", "focus"}, {"id", "buscar_locaciones"}});
    app->must({{"cmd", "type"}, {"text", "a"}});
    app->must({{"cmd", "submit"}, {"id", "buscar_locaciones"}});
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("resultado_4"); }));
    ASSERT_TRUE(settle(*app));
    const auto search = backend.requests("Locacion/ConsultarLocaciones").front();
    EXPECT_EQ(search.encoding, "form");
    EXPECT_EQ(fieldOf(search, "NombreLocacion"), "a");
    EXPECT_EQ(fieldOf(search, "tipoLocacion"), "6");
    // With resultado_4 present this pins the list at four rows. The check has to follow settle:
    // earlier, a fifth row could be missing merely because it had not been drawn yet.
    EXPECT_FALSE(app->showsId("resultado_5"));
    EXPECT_FALSE(app->holds("Sumapaz"));
    app->screenshot("older-place-picker-phone");
    // A pick closes the picker over the screen that opened it.
    ASSERT_TRUE(app->tapId("resultado_1"));
    EXPECT_FALSE(app->showsId("busquedaLocalidad"));
    // The picker was opened straight from the home, not from a form, so the home is what it
    // uncovers.
    EXPECT_TRUE(onHome(*app));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

}  // namespace
}  // namespace e2e
