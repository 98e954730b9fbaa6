// The routes of the worker's languages and means of transport: what they list, what they keep,
// and each route's way of refusing.
#include "tests/backend/demo_server.h"

namespace {

using nlohmann::json;

class BackendLanguageTransportRoutes : public obrix_test::DemoServerTest {};

TEST_F(BackendLanguageTransportRoutes, TheLanguagesOfARoleWithTheLookupLists) {
    const json r = call("Persona/ConsultarIdiomas", {{"CodigoRol", "201"}});
    // PERSONA_IDIOMA holds parallel columns, so one position across them describes one language:
    // the second is Inglés, code 2, level Intermedio, not validated. Levels come back as text
    // here, although they are added by code.
    EXPECT_EQ(r["PERSONA_IDIOMA"]["C_IDIOMA"], json({"Español", "Inglés"}));
    EXPECT_EQ(r["PERSONA_IDIOMA"]["I_CODIGO_IDIOMA"], json({1, 2}));
    EXPECT_EQ(r["PERSONA_IDIOMA"]["I_NIVEL"], json({"Nativo", "Intermedio"}));
    EXPECT_EQ(r["PERSONA_IDIOMA"]["VALIDADO"], json({1, 0}));
    EXPECT_EQ(r["IDIOMA"]["I_CODIGO"], json({1, 2, 3, 4}));
    EXPECT_EQ(r["IDIOMA"]["C_TEXTO_IDIOMA"].size(), 4u);
    EXPECT_EQ(r["TIPO_NIVEL"]["C_DESCRIPCION"], json({"Básico", "Intermedio", "Avanzado", "Nativo"}));
    // A worker without languages gets the lookup lists and no PERSONA_IDIOMA.
    const json sin = call("Persona/ConsultarIdiomas", {{"CodigoRol", "203"}});
    EXPECT_FALSE(sin.contains("PERSONA_IDIOMA"));
    EXPECT_EQ(sin["IDIOMA"]["I_CODIGO"].size(), 4u);
    // An unknown code, a code that is not a number and an empty one are all refused, unlike a
    // known role that merely has no languages.
    for (const char* role : {"999", "abc", ""})
        EXPECT_TRUE(call("Persona/ConsultarIdiomas", {{"CodigoRol", role}}).contains("error")) << role;
}

TEST_F(BackendLanguageTransportRoutes, AddingALanguageAndItsRecording) {
    struct Case {
        obrix_test::Fields fields;
        const char* error;  // "" when accepted
    };
    // Values stay text so that a case can send an empty or out-of-range one, just as a form would.
    const auto campos = [](const char* rol, const char* idioma, const char* nivel, const char* certificado) {
        return obrix_test::Fields{{"codigo_rol", rol}, {"codigoIdioma", idioma}, {"codigoNivel", nivel}, {"certificado", certificado}};
    };
    // The order matters: the first case gives role 203 language 3, and the second is refused
    // because of it, even with another level. The later cases for that role use languages it does
    // not hold, so each meets the refusal it is meant for and not the one for duplicates.
    const Case cases[] = {
        {campos("203", "3", "2", "1"), ""},
        {campos("203", "3", "4", "0"), "Ya tienes registrado este idioma."},
        {campos("999", "3", "2", "0"), "No existe un rol con ese código."},
        {campos("203", "9", "2", "0"), "Debes elegir un idioma de la lista."},
        {campos("203", "4", "", "0"), "Debes elegir un nivel de la lista."},
        {campos("203", "4", "2", "2"), "El certificado debe ser 0 o 1."},
    };
    for (const auto& c : cases) {
        const json r = call("Persona/AgregarIdioma", c.fields);
        // Tests the first character, so an empty text means accepted. The whole reply is compared,
        // so an extra key fails as well as a wrong message.
        if (*c.error) EXPECT_EQ(r, json({{"flag", false}, {"error", c.error}}));
        else EXPECT_EQ(r, json({{"flag", true}}));
    }
    // One level in the list shows that the refused additions left nothing behind. It is
    // Intermedio, from level 2 of the first case, and not the level 4 of the repeated one.
    EXPECT_EQ(call("Persona/ConsultarIdiomas", {{"CodigoRol", "203"}})["PERSONA_IDIOMA"]["I_NIVEL"], json({"Intermedio"}));

    // The recording is kept with its language, not among the proof documents.
    struct Registro {
        const char* rol;
        const char* ruta;
        bool aceptado;
    };
    // The accepted path depends on the language added above: in Grabacion103-3 the 103 is the
    // worker of role 203 and the 3 is the language. The other rows each break one part: language,
    // worker, folder or role.
    for (const Registro& g : {Registro{"203", "Archivos/Obrix/Grabacion/Grabacion103-3.mp3", true},
                              Registro{"203", "Archivos/Obrix/Grabacion/Grabacion103-4.mp3", false},  // not held
                              Registro{"203", "Archivos/Obrix/Grabacion/Grabacion101-3.mp3", false},  // another worker's
                              Registro{"203", "Archivos/Obrix/Salud/Grabacion103-3.mp3", false},
                              Registro{"999", "Archivos/Obrix/Grabacion/Grabacion103-3.mp3", false}}) {
        const json r = call("MediosPersona/InsertarMedio", {{"CodigoRol", g.rol}, {"RutaImagen", g.ruta}, {"TipoMedio", "19"}});
        // The default "" makes a reply without exito fail the comparison instead of throwing.
        EXPECT_EQ(r.value("exito", ""), g.aceptado ? "Ok" : "Error") << g.ruta << " " << r;
    }
    EXPECT_EQ(call("Persona/ConsultarIdiomas", {{"CodigoRol", "203"}})["PERSONA_IDIOMA"]["RUTA_GRABACION"],
              json({"Archivos/Obrix/Grabacion/Grabacion103-3.mp3"}));
    const json persona = call("Persona/ConsultarDatosPersona", {{"i_codigo_persona", "103"}, {"token", " "}});
    // Searching the whole record as text finds a recording under any key, so the check does not
    // depend on where documents are listed.
    EXPECT_EQ(persona.dump().find("Grabacion"), std::string::npos) << "no recording among the documents";
}

TEST_F(BackendLanguageTransportRoutes, TheMeansOfTransportAreReplacedAsAWhole) {
    const json saved = call("Persona/consultarTransportePersona", {{"codigo_persona", "101"}})["transportePrincipal"];
    EXPECT_EQ(saved, json({{"CODIGO", {3}}, {"C_ADICIONAL_1", {"Rojo"}}, {"C_ADICIONAL_2", {"Yamaha"}},
                           {"C_ADICIONAL_3", {"ABC12D"}}}));
    // A known worker with no transport gets an empty object, while an unknown one gets an error,
    // so the two can be told apart.
    EXPECT_EQ(call("Persona/consultarTransportePersona", {{"codigo_persona", "102"}}), json::object());
    EXPECT_TRUE(call("Persona/consultarTransportePersona", {{"codigo_persona", "999"}}).contains("error"));

    struct Case {
        const char* persona;
        const char* arreglo;
        bool aceptado;
    };
    // The accepted set comes first and most refusals follow for the same worker, so the final
    // check can show that none of them replaced it. An empty list is refused, a lone object does
    // not pass for a list, CODIGO must be a number and not "1", and an entry lacking ADICIONAL2
    // and ADICIONAL3 is not filled in with blanks.
    const Case cases[] = {
        {"102", R"([{"CODIGO":1,"ADICIONAL":"Bus","ADICIONAL2":" ","ADICIONAL3":" "},{"CODIGO":4,"ADICIONAL":"","ADICIONAL2":"Mazda","ADICIONAL3":"XYZ987"}])", true},
        {"102", "[]", false},
        {"102", "no es JSON", false},
        {"102", R"({"CODIGO":1})", false},
        {"102", R"([{"CODIGO":5,"ADICIONAL":"","ADICIONAL2":"","ADICIONAL3":""}])", false},
        {"102", R"([{"CODIGO":"1","ADICIONAL":"","ADICIONAL2":"","ADICIONAL3":""}])", false},
        {"102", R"([{"CODIGO":2,"ADICIONAL":"Azul"}])", false},
        {"999", R"([{"CODIGO":1,"ADICIONAL":"Bus","ADICIONAL2":" ","ADICIONAL3":" "}])", false},
    };
    for (const auto& c : cases) {
        const json r = call("Persona/InsertarTransporte", {{"codigo_persona", c.persona}, {"arregloTransporte", c.arreglo}});
        EXPECT_EQ(r.value("exito", ""), c.aceptado ? "Ok" : "Error") << c.arreglo << " " << r;
    }
    // Only the accepted set stands; the refusals after it changed nothing.
    const json ahora = call("Persona/consultarTransportePersona", {{"codigo_persona", "102"}})["transportePrincipal"];
    // Both means are kept in the order sent, 1 and then 4. The columns stay aligned, so the single
    // space below belongs to the first one and is stored as it came, not trimmed.
    EXPECT_EQ(ahora["CODIGO"], json({1, 4}));
    EXPECT_EQ(ahora["C_ADICIONAL_2"], json({" ", "Mazda"}));
}

}  // namespace
