// The sign-up's routes: an account that signs in afterwards, an e-mail or document already taken
// refused in the flag style, the later pages' record, and the areas checklist's catalogue and save.
#include "tests/backend/demo_server.h"

namespace {

using nlohmann::json;

// Helpers for the sign-up calls. Values travel as text, numbers and nested JSON included, so each
// helper turns its input into strings.
class BackendSignupRoutes : public obrix_test::DemoServerTest {
protected:
    // Sends page 1 with the three values the tests vary and fixed ones for the rest. The code "0"
    // goes out because the person has none yet; the reply brings the new one. Role type "2" must
    // match the one used at sign-in.
    json pagina1(const std::string& correo, const std::string& documento, const std::string& clave = "Nueva2026") {
        return call("Persona/IngresarDatosRegistro", {{"codigo_persona", "0"},
                                                      {"numero_documento", documento},
                                                      {"correo_electronico", correo},
                                                      {"tipo_rol", "2"},
                                                      {"tipo_documento", "1"},
                                                      {"password", clave},
                                                      {"estado_rol", "PENDIENTE ENTREVISTA"},
                                                      {"codigo_dispositivo", "dispositivo-1"},
                                                      {"token", " "}});
    }
    // Builds one location as JSON and dumps it to text, because it travels as the value of a
    // single field inside the body.
    static std::string ubicacion(double lat, double lon) {
        return json({{"LATITUD", lat}, {"LONGITUD", lon}, {"CIUDAD", "Bogotá"}, {"DIRECCION", "Calle 1"},
                     {"lOCALIDAD", "Chapinero"}, {"NOMBRE_SEDE", ""}})
            .dump();
    }
};

TEST_F(BackendSignupRoutes, ANewAccountIsCompletedPageByPageAndSignsIn) {
    const json r = pagina1("nueva.persona@correo.example", "1099887766");
    // Fatal, because a refused page has no codigo_persona and the next line would throw on reading
    // it.
    ASSERT_EQ(r["flag"], true) << r;
    const std::string persona = std::to_string(r["codigo_persona"].get<int64_t>());
    // Exact codes hold only on fresh seed data: one more seeded person, or a sign-up before this
    // one, would shift both numbers.
    EXPECT_EQ(r["codigo_persona"], 107);
    EXPECT_EQ(r["codigo_rol_persona"], 207);

    // The account can already sign in after page 1, before any name or location is known. The
    // whole reply is compared, so an added error_message would fail the test.
    EXPECT_EQ(call("Login/ConsultarLoginVidizuv", {{"user", "nueva.persona@correo.example"}, {"password", "Nueva2026"},
                                                   {"tipo_rol", "2"}, {"funcionalidad", "1"}, {"codigoDispositivo", "x"}}),
              json({{"codigo_persona", 107}}));

    // The second names go out as a single blank and must be read back as empty text further down.
    EXPECT_EQ(call("Persona/IngresarDatosRegistro2", {{"primer_nombre", "Laura"}, {"segundo_nombre", " "},
                                                      {"primer_apellido", "Suárez"}, {"segundo_apellido", " "},
                                                      {"telefono", "3001112233"}, {"codigo_persona", persona},
                                                      {"numero_ingreso", "0"}, {"tipo_rol", "2"}, {"genero", "F"}}),
              json({{"flag", true}}));
    // The date goes out unpadded, and the terms are sent as accepted on purpose, to show below
    // that this page does not record that.
    EXPECT_EQ(call("Persona/IngresarDatosRegistro3",
                   {{"terminos", "1"}, {"c_actividad", "E"}, {"perfil_profesional", "Estudiante."},
                    {"fecha_nacimiento", "1990-3-7"}, {"tipo_novedad", "2"}, {"codigo_institucion", "SENA"},
                    {"estado_civil", "S"}, {"codigo_persona", persona},
                    {"DatosUbicacionP", ubicacion(4.65, -74.06)}, {"DatosUbicacionF", ubicacion(4.6, -74.07)}}),
              json({{"flag", true}}));

    // Reads everything back through the record route, so the pages are judged by what was kept and
    // not by their own replies.
    const json record = call("Persona/ConsultarDatosPersona", {{"i_codigo_persona", persona}, {"token", " "}});
    EXPECT_EQ(record["C_NOMBRES_TRAB"], "Laura");
    EXPECT_EQ(record["SEGUNDO_NOMBRE"], "");
    // The record splits the date into three texts and pads them: "1990-3-7" gives "07", "03" and
    // "1990".
    EXPECT_EQ(record["C_DIA_NAC"], "07");
    EXPECT_EQ(record["C_MES_NAC"], "03");
    EXPECT_EQ(record["C_YEAR_NAC"], "1990");
    EXPECT_EQ(record["TERMINOS"], "0");  // page 3 cannot accept them in passing
    // The state sent with page 1 must survive pages 2 and 3.
    EXPECT_EQ(record["C_ESTADO"], "PENDIENTE ENTREVISTA");
    // The two locations of page 3 become two rows with the types 3 and 4, in that order.
    EXPECT_EQ(record["UBICACION_PERSONA"]["TIPO"], json({3, 4}));
    // Accepting the terms has a route of its own, which works for a person who signed up just now.
    EXPECT_EQ(call("Persona/AceptarTerminosYCondiciones", {{"codigo_persona", persona}}), json({{"exito", "Ok"}}));
}

// Bad input has to be refused with flag false and a text to show, instead of being saved in part
// or causing a server error.
TEST_F(BackendSignupRoutes, EachPageRefusesWhatItCannotKeep) {
    struct Case {
        const char* what;
        json reply;
    };
    const Case cases[] = {
        {"e-mail of a seed worker, other case", pagina1("Valentina.Gomez@correo.example", "555")},
        {"document of a seed worker", pagina1("otra@correo.example", "1020304050")},
        {"no password", pagina1("otra@correo.example", "556", "")},
        {"page 2 of nobody", call("Persona/IngresarDatosRegistro2", {{"primer_nombre", "A"}, {"primer_apellido", "B"},
                                                                      {"telefono", "1"}, {"codigo_persona", "999"},
                                                                      {"genero", "M"}})},
        {"page 2 without gender", call("Persona/IngresarDatosRegistro2", {{"primer_nombre", "A"}, {"primer_apellido", "B"},
                                                                           {"telefono", "1"}, {"codigo_persona", "102"},
                                                                           {"genero", ""}})},
        {"page 3 with a bad date", call("Persona/IngresarDatosRegistro3",
                                        {{"c_actividad", "T"}, {"fecha_nacimiento", "7-3-1990"}, {"codigo_persona", "102"},
                                         {"DatosUbicacionP", ubicacion(4.6, -74)}, {"DatosUbicacionF", ubicacion(4.6, -74)}})},
        {"page 3 on a day the calendar lacks", call("Persona/IngresarDatosRegistro3",
                                                    {{"c_actividad", "T"}, {"fecha_nacimiento", "1990-2-31"}, {"codigo_persona", "102"},
                                                     {"DatosUbicacionP", ubicacion(4.6, -74)}, {"DatosUbicacionF", ubicacion(4.6, -74)}})},
        {"page 3 without a location", call("Persona/IngresarDatosRegistro3",
                                           {{"c_actividad", "T"}, {"fecha_nacimiento", "1990-3-7"}, {"codigo_persona", "102"},
                                            {"DatosUbicacionP", "{}"}, {"DatosUbicacionF", ubicacion(4.6, -74)}})},
    };
    for (const auto& c : cases) {
        // The label is printed on failure, as the loop alone would not tell which call was refused
        // wrongly.
        EXPECT_EQ(c.reply["flag"], false) << c.what << " " << c.reply;
        EXPECT_TRUE(c.reply["error"].is_string()) << c.what;
    }
    // The indexes follow the order of the array above, so a new case belongs at its end. The exact
    // texts show that each refusal came from its own cause and not from some other missing field.
    EXPECT_EQ(cases[0].reply["error"], "El correo electrónico ya se encuentra registrado.");
    EXPECT_EQ(cases[1].reply["error"], "El número de documento ya se encuentra registrado.");
}

TEST_F(BackendSignupRoutes, TheAreasCatalogueMarksHeldAreasAndTheSaveAddsTheTickedOnes) {
    // Worker 105 (role 205) holds areas 1 and 4.
    json r = call("TipoActividad/ConsultarTipoActividad", {{"CodigoPersona", "105"}});
    // The reply is a set of parallel lists: position i in each speaks of the same area. The
    // catalogue lists all six areas, whether the worker holds them or not.
    EXPECT_EQ(r["codigo_actividad"], json({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(r["descripcion_actividad"][0], "Meseros");
    EXPECT_EQ(r["PERSONA_AREA"].size(), 6u);
    // Ones at positions 0 and 3 stand for the codes 1 and 4.
    EXPECT_EQ(r["ESTADO_AREA"], json({1, 0, 0, 1, 0, 0}));

    // Both lists travel as JSON text and are paired by position. Ticks 1,0,1,1,0,0 over codes 1 to
    // 6 select 1, 3 and 4. The worker already holds 1 and 4, so 3 is the only new area.
    const json saved = call("Persona/AgregarArea", {{"codigo_persona", "105"}, {"AreaObx", "[1,0,1,1,0,0]"},
                                                    {"CodigoArea", "[1,2,3,4,5,6]"}});
    EXPECT_EQ(saved["exito"], "Ok");
    // The worker's areas as they now stand, for the older checklist.
    EXPECT_EQ(saved["AREAS"]["CODIGO_AREA"], json({1, 3, 4}));
    // A fresh read shows that the save reached the store and not just the reply.
    r = call("TipoActividad/ConsultarTipoActividad", {{"CodigoPersona", "105"}});
    EXPECT_EQ(r["ESTADO_AREA"], json({1, 0, 1, 1, 0, 0}));

    // Two ways for the lists not to fit: one tick for two codes, and a text that is not JSON. Both
    // answer "Error" in the same field that otherwise says "Ok".
    for (const auto& [estados, codigos] : {std::pair{"[1]", "[1,2]"}, std::pair{"x", "[1]"}})
        EXPECT_EQ(call("Persona/AgregarArea", {{"codigo_persona", "105"}, {"AreaObx", estados}, {"CodigoArea", codigos}})["exito"],
                  "Error");
    // An unknown person gets an error and not a catalogue with nothing ticked.
    EXPECT_TRUE(call("TipoActividad/ConsultarTipoActividad", {{"CodigoPersona", "999"}}).contains("error"));
}

}  // namespace
