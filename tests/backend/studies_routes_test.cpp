// The saves of studies and work experience: what each refuses (flag false with its reason), and
// that a saved entry shows in the role's profile summary.
#include "tests/backend/demo_server.h"

namespace {

using nlohmann::json;

// Adds nothing to the base fixture, whose call() sends a route with its fields and hands back the
// reply as JSON.
class BackendStudiesRoutes : public obrix_test::DemoServerTest {};

// A valid save's fields with some values changed.
obrix_test::Fields con(obrix_test::Fields f, const obrix_test::Fields& cambios) {
    // Works on its own copy of the fields and only replaces values. A name that f lacks is skipped
    // silently, so a misspelt change would leave the save valid instead of failing here.
    for (const auto& [nombre, valor] : cambios)
        for (auto& campo : f)
            if (campo.first == nombre) campo.second = valor;
    return f;
}

// These defaults must be accepted as they stand, since a refusal case changes one field and
// expects the reason for that field alone. The day and month carry no leading zero, and the notes
// are a single space.
obrix_test::Fields estudio(const obrix_test::Fields& cambios = {}) {
    return con({{"codigo_rol", "204"},        {"titulo_input", "Cocina de autor"},
                            {"TextInstitucion", "SENA"},   {"codigo_ciudad", "Bogotá"},
                            {"fecha_inicio", "5/2/2019"},  {"fecha_fin", "30/11/2021"},
                            {"nivel_escolaridad", "6"},    {"observaciones_input", " "}},
               cambios);
}

// Mixes padded and unpadded dates, and both must be accepted. The blank e-mail is accepted too,
// while an empty telephone is refused below.
obrix_test::Fields experiencia(const obrix_test::Fields& cambios = {}) {
    return con({{"codigo_rol", "204"},          {"cargo_input", "Cocinero"},
                            {"nombreNegocio_input", "Hotel Andino"}, {"jefe_input", "Marta Ruiz"},
                            {"fecha_inicio", "01/06/2016"},  {"fecha_fin", "15/1/2020"},
                            {"jefeTelefono_input", "3001112233"}, {"observaciones_input", "Línea caliente."},
                            {"jefeEmail_input", " "},          {"codigo_ciudad", "Bogotá"}},
               cambios);
}

TEST_F(BackendStudiesRoutes, EachSaveRefusesWhatItCannotKeep) {
    struct Case {
        const char* route;
        obrix_test::Fields fields;
        const char* error;  // nullptr: saved
    };
    const char* kEstudio = "Persona/AgregarEstudio";
    const char* kExperiencia = "Persona/AgregarExperiencia";
    // Dates are day/month/year. 29/2/2023 does not exist but 29/2/2024 does, so that case saves a
    // second study; 1/1/2019 is a real date, refused only for falling before the default start
    // 5/2/2019. The order of the accepted rows sets the order of the lists checked at the end.
    const Case cases[] = {
        {kEstudio, estudio(), nullptr},
        {kEstudio, estudio({{"codigo_rol", "999"}}), "No existe un rol con ese código."},
        {kEstudio, estudio({{"titulo_input", " "}}), "Faltan datos del estudio."},
        {kEstudio, estudio({{"nivel_escolaridad", "9"}}), "El nivel de escolaridad no es válido."},
        {kEstudio, estudio({{"fecha_inicio", "30/2/2019"}}), "La fecha de inicio no es válida."},
        {kEstudio, estudio({{"fecha_inicio", "0/2/2019"}}), "La fecha de inicio no es válida."},
        {kEstudio, estudio({{"fecha_fin", "29/2/2023"}}), "La fecha de fin no es válida."},
        {kEstudio, estudio({{"fecha_fin", "29/2/2024"}}), nullptr},
        {kEstudio, estudio({{"fecha_fin", "1/1/2019"}}), "La fecha de fin no puede ser anterior a la fecha de inicio."},
        {kExperiencia, experiencia(), nullptr},
        {kExperiencia, experiencia({{"codigo_rol", "abc"}}), "No existe un rol con ese código."},
        {kExperiencia, experiencia({{"jefeTelefono_input", ""}}), "Faltan datos de la experiencia."},
        {kExperiencia, experiencia({{"fecha_fin", "15/13/2020"}}), "La fecha de fin no es válida."},
        {kExperiencia, experiencia({{"fecha_inicio", "1/6/16"}}), "La fecha de inicio no es válida."},
    };
    for (const auto& c : cases) {
        const json r = call(c.route, c.fields);
        if (c.error) {
            // Compares the whole reply, so an extra key fails too.
            EXPECT_EQ(r, json({{"flag", false}, {"error", c.error}})) << c.route << " " << c.error;
        } else {
            EXPECT_EQ(r, json({{"flag", true}})) << c.route;
        }
    }
    // The three saved entries are listed with the role's others, newest last.
    const json resumen = call("Persona/ConsultarDatosExperienciaEstudioAreas", {{"CodigoRol", "204"}});
    // The first entry was there before these saves. Level 6 comes back as the "Técnico" prefix to
    // the title, and the repeated title is kept twice.
    EXPECT_EQ(resumen["ESTUDIOS"]["NIVEL_ACADEMICO"],
              json({"Técnico en cocina", "Técnico - Cocina de autor", "Técnico - Cocina de autor"}));
    // Only the years are shown: 5/2/2019 to 30/11/2021 gives "2019 - 2021".
    EXPECT_EQ(resumen["ESTUDIOS"]["FECHA"], json({"2011", "2019 - 2021", "2019 - 2024"}));
    EXPECT_EQ(resumen["ESTUDIOS"]["TIPO"], json({2, 1, 1}));
    EXPECT_EQ(resumen["EXPERIENCIA"]["CARGO"], json({"Cocinero de línea", "Cocinero"}));
    EXPECT_EQ(resumen["EXPERIENCIA"]["DESCRIPCION_EXPERIENCIA"], json({" ", "Línea caliente."}));
    EXPECT_EQ(resumen["EXPERIENCIA"]["FECHA"], json({"2015", "2016 - 2020"}));
    // One earlier job plus the one accepted here; a refused save that was stored anyway would
    // raise it.
    EXPECT_EQ(resumen["CANTIDAD_EXPERIENCIA"], 2);
}

}  // namespace
