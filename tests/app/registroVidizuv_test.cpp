// The sign-up's own rules: the checks of steps 1 and 3 in their order, how step 1 judges the
// server's answer (only a reply that names the new worker signs them up), and the areas
// checklist: held areas fixed, others toggled, the save's two parallel arrays.
#include <gtest/gtest.h>

#include "Pantallas/Persona/fichaActividad.h"
#include "Pantallas/Persona/registroVidizuv/registroVidizuv.h"
#include "Vista/pantalla.h"
#include "Vista/valoresFormulario.h"
#include "filesqlite/filesqlite.h"
#include "menu_trab/campos.h"
#include "menu_trab_prin/campos.h"
#include "motor/codec/base64.h"
#include "motor/net/fake_transport.h"
#include "motor/scene/display.h"
#include "motor/secure/secure_store.h"
#include "motor/time/clock.h"
#include "tests/support/app_fixture.h"

namespace {

using motor::net::FakeAnswer;
using registroVidizuv::DatosPrimera;
using registroVidizuv::DatosTercera;

std::string o(const std::optional<std::string>& m) { return m.value_or("(passes)"); }

// The first failing check decides the message. Most failing cases therefore leave later fields bad
// as well: with "x" against "y" and no document, the answer must be about the passwords. Passwords
// are compared as typed, without trimming, and the e-mail only has to be non-empty.
TEST(RegistroRevisiones, StepOneChecksInTheirOrder) {
    const DatosPrimera bien{"ana@correo.example", "Clave2026", "Clave2026", "1099", "1"};
    struct Caso {
        const char* que;
        DatosPrimera d;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"all good", bien, "(passes)"},
        {"nothing typed", {}, "El campo de E-mail se encuentra vacío."},
        {"no password, nor anything after", {"a@b", "", "", "", ""}, "El campo de la contraseña se encuentra vacío."},
        {"no confirmation", {"a@b", "x", "", "", ""}, "El campo de la verificacion de la contraseña se encuentra vacío."},
        {"passwords differ before the document is looked at", {"a@b", "x", "y", "", ""}, "Las contraseñas no coinciden."},
        {"a trailing blank differs", {"a@b", "Clave2026", "Clave2026 ", "1", "1"}, "Las contraseñas no coinciden."},
        {"no document", {"a@b", "x", "x", "", ""}, "El campo de número de documento se encuentra vacío."},
        {"no document type", {"a@b", "x", "x", "1", ""}, "El campo de tipo de documento se encuentra vacío."},
        {"no rule on the e-mail's form", {"no es correo", "x", "x", "1", "3"}, "(passes)"},
    };
    for (const auto& c : casos) EXPECT_EQ(o(registroVidizuv::revisarPrimera(c.d)), c.mensaje) << c.que;
}

// All presence checks run before any range check, so a missing occupation is reported ahead of day
// 32. The institution comes last and is required only for activity "E". Day and month have an
// upper bound but no lower one, the year must have four digits, and the day is not compared with
// the month's length, so 31 of February is accepted.
TEST(RegistroRevisiones, StepThreeChecksInTheirOrder) {
    const DatosTercera bien{.dia = "7", .mes = "3", .anio = "1990", .descripcion = "Hola", .estadoCivil = "S",
                            .areasGuardadas = true, .principalMarcada = true, .frecuenteMarcada = true,
                            .actividad = "T", .institucion = ""};
    // Each case changes a fresh copy of the good data, so it differs from an accepted form only in
    // the fields it names and cases cannot affect one another.
    const auto con = [&](auto cambiar) {
        DatosTercera d = bien;
        cambiar(d);
        return d;
    };
    struct Caso {
        const char* que;
        DatosTercera d;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"all good", bien, "(passes)"},
        {"nothing at all", {}, "El campo de día se encuentra vacío."},
        {"no month", con([](DatosTercera& d) { d.mes = ""; d.anio = ""; }), "El campo de mes se encuentra vacío."},
        {"no year", con([](DatosTercera& d) { d.anio = ""; d.descripcion = ""; }), "El campo de año se encuentra vacío."},
        {"no description", con([](DatosTercera& d) { d.descripcion = ""; d.estadoCivil = ""; }),
         "El campo de descripción del perfil se encuentra vacío."},
        {"no civil state", con([](DatosTercera& d) { d.estadoCivil = ""; d.areasGuardadas = false; }),
         "El campo de estado civil se encuentra vacío."},
        {"areas not saved", con([](DatosTercera& d) { d.areasGuardadas = false; d.principalMarcada = false; }),
         "Debes elegir al menos un área de desempeño."},
        {"no main location", con([](DatosTercera& d) { d.principalMarcada = false; d.frecuenteMarcada = false; }),
         "Debes elegir la dirección principal."},
        {"no frequent location", con([](DatosTercera& d) { d.frecuenteMarcada = false; d.actividad = ""; }),
         "Debes elegir la ubicación en donde pasas más tiempo."},
        {"no occupation comes before a day above 31", con([](DatosTercera& d) { d.actividad = ""; d.dia = "32"; }),
         "Debes elegir a qué te dedicas."},
        {"day 32", con([](DatosTercera& d) { d.dia = "32"; d.mes = "13"; }), "Debes indicar un día valido."},
        {"a day that is no number", con([](DatosTercera& d) { d.dia = "x"; }), "Debes indicar un día valido."},
        {"month 13", con([](DatosTercera& d) { d.mes = "13"; d.anio = "19"; }), "Debes indicar un mes valido."},
        {"a three-digit year", con([](DatosTercera& d) { d.anio = "199"; }), "Debes indicar un año valido."},
        {"a five-digit year", con([](DatosTercera& d) { d.anio = "19900"; }), "Debes indicar un año valido."},
        {"studying without an institution", con([](DatosTercera& d) { d.actividad = "E"; }),
         "El campo de institución se encuentra vacío."},
        {"studying with one", con([](DatosTercera& d) { d.actividad = "E"; d.institucion = "SENA"; }), "(passes)"},
        {"day and month 0 pass", con([](DatosTercera& d) { d.dia = "0"; d.mes = "0"; }), "(passes)"},
        {"a 31st of February passes", con([](DatosTercera& d) { d.dia = "31"; d.mes = "2"; }), "(passes)"},
    };
    for (const auto& c : casos) EXPECT_EQ(o(registroVidizuv::revisarTercera(c.d)), c.mensaje) << c.que;
}

// Both arrays are JSON texts whose positions match: entry i of one is the state of the code at
// entry i of the other. Unticked rows are sent as 0, not left out, and the codes keep both their
// order and their JSON type.
TEST(RegistroAreas, TheSaveSendsOneStateAndOneCodePerRowInListOrder) {
    using motor::Json;
    struct Caso {
        std::vector<int> estados;
        std::vector<Json> codigos;
        const char* estadosEnviados;
        const char* codigosEnviados;
    };
    const Caso casos[] = {
        {{}, {}, "[]", "[]"},
        {{1, 0, 1}, {Json(3), Json(1), Json(7)}, "[1,0,1]", "[3,1,7]"},
        // The codes go back as the server wrote them, texts included.
        {{0, 1}, {Json("12"), Json(4)}, "[0,1]", "[\"12\",4]"},
    };
    for (const auto& c : casos) {
        const auto g = fichaActividad::arreglos(c.estados, c.codigos);
        EXPECT_EQ(g.AreaObx, c.estadosEnviados);
        EXPECT_EQ(g.CodigoArea, c.codigosEnviados);
    }
}

class Registro : public obrix_test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        fake.setReachable(true);
        // Any request without its own answer gets an empty object, so side calls of a screen
        // complete without each test having to list them.
        fake.answerUnmatched(FakeAnswer::json("{}"));
    }
    // Writes straight into the form store under the names the first step reads, in place of typing
    // into native fields. The values match the accepted case of the checks, so what happens next
    // depends only on the server's answer.
    static void llenarPasoUno() {
        for (const auto& [v, t] : std::vector<std::pair<const char*, const char*>>{
                 {"email_input", "ana@correo.example"},
                 {"tipoDocumento", "1"},
                 {"documento_input", "1099"},
                 {"password_input", "Clave2026"},
                 {"password_confirmacion_input", "Clave2026"}})
            valoresFormulario::set(v, std::string(t));
    }
    motor::net::FakeTransport fake;
};

// The person code decides, not the flag: 107 without any flag signs up, while a true flag without
// a code does not. The code may be a number or a text such as "108", but "abc" is refused. A reply
// that cannot be read, or a failed transport, signs nobody up and raises no alert of its own here.
TEST_F(Registro, StepOneSignsUpOnlyWithAReplyThatNamesTheNewWorker) {
    struct Caso {
        const char* que;
        FakeAnswer respuesta;
        std::string alerta;  // "" for none
        bool registrado;
    };
    // Shown whenever the server gives no usable reason, which includes an empty error text as well
    // as a missing one.
    const std::string canned = "Parece que ha ocurrido algo, intentalo nuevamente";
    const Caso casos[] = {
        {"refused with the server's text", FakeAnswer::json(R"({"flag":false,"error":"El correo ya existe."})"),
         "El correo ya existe.", false},
        {"refused without a text", FakeAnswer::json(R"({"flag":false})"), canned, false},
        {"refused with an empty text", FakeAnswer::json(R"({"flag":false,"error":""})"), canned, false},
        {"accepted without a person code", FakeAnswer::json(R"({"flag":true})"), canned, false},
        {"no flag and no code", FakeAnswer::json("{}"), canned, false},
        {"a code that names nobody", FakeAnswer::json(R"({"codigo_persona":"abc"})"), canned, false},
        {"not JSON", FakeAnswer::text("<html>"), "", false},
        {"transport failure", FakeAnswer::transportError(), "", false},
        {"accepted without a flag", FakeAnswer::json(R"({"codigo_persona":107})"), "", true},
        {"accepted, code as a text", FakeAnswer::json(R"({"flag":true,"codigo_persona":"108"})"), "", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        ::codigo_persona = "";
        // The identity is held in two variables and in the local login table. All three are
        // emptied for each case; otherwise a sign-up from an earlier row could make a later one
        // look registered.
        menu_trab_prin::codigo_persona.reset();
        filesqlite::Eliminar_login();
        fake.answer("Persona/IngresarDatosRegistro", c.respuesta);
        registroVidizuv::primeraPantalla();
        llenarPasoUno();
        ASSERT_TRUE(obrix_test::tocarId("registro_siguiente"));
        // Waits for both the request and the removal of the loading cover. Either alone could be
        // true too early: the cover is also absent before the tap has taken effect.
        ASSERT_TRUE(obrix_test::esperar([&] { return fake.requestsTo("Persona/IngresarDatosRegistro").size() > 0 &&
                                                      !obrix_test::objeto("PantallaCarga"); }));
        motor::clock::advance(0);
        const auto alertas = obrix_test::mensajesDeAlerta();
        EXPECT_EQ(alertas.empty() ? "" : alertas.front(), c.alerta);
        obrix_test::cerrarAlertas();
        // Success has to leave the person code in both variables and a row in the login table,
        // together with the success text. Checking them side by side catches a refusal that stores
        // only part of the identity.
        EXPECT_EQ(!::codigo_persona.empty(), c.registrado);
        EXPECT_EQ(menu_trab_prin::codigo_persona.has_value(), c.registrado);
        EXPECT_EQ(!filesqlite::Ver_Datos_Login().empty(), c.registrado);
        EXPECT_EQ(static_cast<bool>(obrix_test::textoEnPantalla("¡Éxito!")), c.registrado);
        // The page stays open in every outcome, even after success, where the message appears
        // while step 1 is still there.
        EXPECT_TRUE(pantalla::abierta("registroVidizuv_1"));
        // Without this the next case would find the former request in the record and its wait
        // could end before its own was sent.
        fake.clearRecord();
    }
}

TEST_F(Registro, HeldAreasStayTickedTheOthersToggleAndTheSaveRenamesTheRow) {
    // Four rows with mixed types: the state "1" counts as held although it is a text, while "x"
    // counts as not held. The last row has null for code and description and must still take its
    // place in the save.
    fake.answer("TipoActividad/ConsultarTipoActividad",
                FakeAnswer::json(R"({"codigo_actividad":[1,2,"3",null],"descripcion_actividad":["Meseros","Bartender","Cocina",null],)"
                                 R"("PERSONA_AREA":[9,9,9,9],"ESTADO_AREA":["1",0,0,"x"]})"));
    // A refusal on purpose, to show that the outcome of the save does not depend on what the reply
    // says.
    fake.answer("Persona/AgregarArea", FakeAnswer::json(R"({"exito":"Error"})"));
    pantalla::Pantalla abajo{"paso_de_prueba"};
    motor::Object etiqueta = motor::display::newText({.parent = abajo.abrir(), .text = "Área de desempeño"});
    fichaActividad::visualizacionActividad(etiqueta, "107", true);
    ASSERT_TRUE(obrix_test::esperar([] { return static_cast<bool>(obrix_test::objeto("guardar_areas")); }));
    // Opening the list also sets the global person code to the one passed in, which is a side
    // effect callers have to expect.
    EXPECT_EQ(::codigo_persona, "107");
    // area_1 is held, so its tap changes nothing; area_2 is tapped twice and ends unticked; area_3
    // ends ticked. With the untouched fourth row that gives [1,0,1,0].
    for (const char* fila : {"area_1", "area_2", "area_2", "area_3"}) ASSERT_TRUE(obrix_test::tocarId(fila));
    ASSERT_TRUE(obrix_test::tocarId("guardar_areas"));
    // The list closing is the sign that the save has finished, so the recorded request is read
    // only after it.
    ASSERT_TRUE(obrix_test::esperar([] { return !fichaActividad::visible(); }));
    const auto enviado = fake.requestsTo("Persona/AgregarArea");
    ASSERT_EQ(enviado.size(), 1u);
    // One entry per row drawn, a row with nulls included.
    EXPECT_EQ(enviado.front().field("AreaObx"), motor::codec::base64Encode("[1,0,1,0]"));
    EXPECT_EQ(enviado.front().field("CodigoArea"), motor::codec::base64Encode("[1,2,\"3\",null]"));
    // The reply is not read: whatever came is the save.
    EXPECT_EQ(etiqueta.text(), "Area Editada");
}

// A reply without any rows still draws the save button. The refusal happens on the device: no
// request goes out and the list stays open, so the worker can choose and try again.
TEST_F(Registro, NoTickAtAllIsRefusedAndAnEmptyListStillOffersTheSave) {
    fake.answer("TipoActividad/ConsultarTipoActividad", FakeAnswer::json("{}"));
    fichaActividad::visualizacionActividad({}, "107", true);
    ASSERT_TRUE(obrix_test::esperar([] { return static_cast<bool>(obrix_test::objeto("guardar_areas")); }));
    ASSERT_TRUE(obrix_test::tocarId("guardar_areas"));
    EXPECT_EQ(obrix_test::mensajesDeAlerta(), std::vector<std::string>{"Debes elegir por lo menos un área de desempeño."});
    obrix_test::cerrarAlertas();
    EXPECT_TRUE(fake.requestsTo("Persona/AgregarArea").empty());
    EXPECT_TRUE(fichaActividad::visible());
}

}  // namespace

namespace {

// The store and the visible field are separate here: opening the list removes the field from view,
// but only choosing an occupation again empties its text. A value may therefore remain stored
// while no field shows it.
TEST_F(Registro, ReopeningTheOccupationListHidesTheInstitutionButKeepsItsText) {
    registroVidizuv::terceraPantalla();
    const auto campoInstitucion = [] { return static_cast<bool>(obrix_test::textoEnPantalla("Institución")); };
    // One tap opens the list and the next picks a row. If the list cannot be tapped, the second
    // tap is not tried and the assertion fails at once.
    const auto elegir = [](const char* fila) {
        return obrix_test::tocarId("combo_actividad_input") && obrix_test::tocarId(fila);
    };
    ASSERT_TRUE(elegir("ocupacion_1"));  // " Estudio"
    EXPECT_EQ(valoresFormulario::texto("actividad_input"), "E");
    EXPECT_TRUE(campoInstitucion());
    valoresFormulario::set("TextInstitucion", std::string("SENA"));  // as the field writes it

    // Opened and closed again: the field goes, its text stays.
    ASSERT_TRUE(obrix_test::tocarId("combo_actividad_input"));
    // The field is already gone when the list opens, before any choice, and closing the list
    // without choosing does not bring it back.
    EXPECT_FALSE(campoInstitucion());
    ASSERT_TRUE(obrix_test::tocarId("combo_actividad_input"));
    EXPECT_FALSE(campoInstitucion());
    EXPECT_EQ(valoresFormulario::texto("TextInstitucion"), "SENA");

    // "E" again: an empty field.
    ASSERT_TRUE(elegir("ocupacion_1"));
    // Choosing the same occupation counts as a new choice: the field returns, and the "SENA" kept
    // until now is cleared.
    EXPECT_TRUE(campoInstitucion());
    EXPECT_EQ(valoresFormulario::texto("TextInstitucion"), "");

    ASSERT_TRUE(elegir("ocupacion_2"));  // " Trabajo"
    EXPECT_EQ(valoresFormulario::texto("actividad_input"), "T");
    EXPECT_FALSE(campoInstitucion());
}

}  // namespace

namespace {

// The terms page that ends the sign-up: only the server's "Ok" congratulates the worker.
TEST_F(Registro, TheTermsPageCongratulatesOnlyOnTheServersOk) {
    struct Caso {
        const char* que;
        FakeAnswer respuesta;
        std::string alerta;
        bool exitoso;
    };
    const std::string rechazo = "No se ha podido realizar la actualización, revisa tu conexión a internet";
    const Caso casos[] = {
        {"accepted", FakeAnswer::json(R"({"exito":"Ok"})"), "", true},
        {"refused", FakeAnswer::json(R"({"exito":"Error"})"), rechazo, false},
        {"a reply without exito", FakeAnswer::json(R"({"flag":true})"), rechazo, false},
        {"\"ok\" is not \"Ok\"", FakeAnswer::json(R"({"exito":"ok"})"), rechazo, false},
        {"not JSON", FakeAnswer::text("<html>"), "", false},
        {"transport failure", FakeAnswer::transportError(), "", false},
    };
    menu_trab_prin::terminosObx = "Uno";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        ::codigo_persona = "107";
        fake.answer("Persona/AceptarTerminosYCondiciones", c.respuesta);
        registroVidizuv::terminosycondiciones();
        ASSERT_TRUE(obrix_test::tocarId("registro_terminos_aceptar"));
        // As in step 1, the request must be recorded and the loading cover gone before the alert
        // and the overlay are looked at.
        ASSERT_TRUE(obrix_test::esperar(
            [&] { return !fake.requestsTo("Persona/AceptarTerminosYCondiciones").empty() && !obrix_test::objeto("PantallaCarga"); }));
        motor::clock::advance(0);
        const auto alertas = obrix_test::alertas();
        EXPECT_EQ(alertas.empty() ? "" : alertas.front().mensaje, c.alerta);
        obrix_test::cerrarAlertas();
        EXPECT_EQ(static_cast<bool>(obrix_test::textoEnPantalla("Registro exitoso")), c.exitoso);
        // The terms page stays open beneath the result in each case; on success it closes only
        // when the overlay's button is tapped.
        EXPECT_TRUE(pantalla::abierta("registroVidizuv_terminos"));
        if (c.exitoso) {
            // The overlay's "Aceptar" opens the home as after a sign-up.
            ASSERT_TRUE(obrix_test::tocarId("registro_exitoso_aceptar"));
            EXPECT_EQ(menu_trab::salida, 2);
            EXPECT_FALSE(pantalla::abierta("registroVidizuv_terminos"));
            EXPECT_TRUE(pantalla::abierta("menu_trab_prin"));
            // The home starts its own loading. The wait lets that settle, and then its alerts and
            // every page are closed, so the next case begins without leftovers. Its result is not
            // asserted because the home's content is not what is tested here.
            obrix_test::esperar([] { return !obrix_test::objeto("PantallaCarga"); });
            obrix_test::cerrarAlertas();
            pantalla::cerrarTodas();
        }
        // The wait above only asks for a non-empty record, so an old request would satisfy it for
        // the next case.
        fake.clearRecord();
    }
}

// With all three texts empty, the page opens at once without them, asks for the parameters, and
// picks up the texts later by looking at the shared fields again. The reply maps TYC, TYC2 and
// TYC3 to the texts in that order.
TEST_F(Registro, TheTermsTextsMissingAreAskedForAgainAndDrawnWhenTheyCome) {
    menu_trab_prin::terminosObx.clear();
    menu_trab_prin::terminosObxDos.clear();
    menu_trab_prin::terminosObxTres.clear();
    fake.answer("ParametrosGenerales/ParametrosYAreas",
                FakeAnswer::json(R"({"TYC":"Primer texto","TYC2":"Segundo texto","TYC3":"Tercer texto"})"));
    registroVidizuv::terminosycondiciones();
    EXPECT_TRUE(pantalla::abierta("registroVidizuv_terminos"));
    // Nothing can be drawn yet: the page is open while its request is still unanswered, so opening
    // must not depend on the texts being there.
    EXPECT_FALSE(obrix_test::textoEnPantalla("Primer texto"));
    // Waits on the stored field and not on the screen, because the texts reach the fields before
    // the page's next look draws them.
    ASSERT_TRUE(obrix_test::esperar([] { return !menu_trab_prin::terminosObxDos.empty(); }));
    motor::clock::advance(500);  // the page looks again every 500 ms
    EXPECT_TRUE(obrix_test::textoEnPantalla("Primer texto"));
    EXPECT_TRUE(obrix_test::textoEnPantalla("Segundo texto"));
    // Looking again reads only the stored fields; it must not send the request a second time.
    EXPECT_EQ(fake.requestsTo("ParametrosGenerales/ParametrosYAreas").size(), 1u);
}

}  // namespace
