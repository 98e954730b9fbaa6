// The older search pickers' replies to rows, their requests, and where a pick is written back.
#include <gtest/gtest.h>

#include "Controlador/Instituciones/CargarInstituciones.h"
#include "Controlador/Locaciones/CargarLocaciones.h"
#include "busquedaLocalidad.h"

namespace {

using motor::Json;

// The count "tam" is an upper limit, not a promise. With 5 announced, two codes and one name, just
// the complete pair "1", "A" is listed. It may come as text, and zero or no count gives no rows.
// Leaving a place out must not shift the names: 1113 still goes with Teusaquillo.
TEST(Busqueda, PlaceRowsUpToTheCountWithout11229) {
    struct Caso {
        const char* respuesta;
        std::vector<CargarLocaciones::Locacion> filas;
    };
    for (const Caso& c : std::vector<Caso>{
             {R"({"tam": 3, "IdLocacion": ["1102", "11229", 1113], "NombreLocacion": ["Chapinero", "Sumapaz", "Teusaquillo"]})",
              {{"1102", "Chapinero"}, {"1113", "Teusaquillo"}}},
             // Compared as text, not as a number: 11229 sent as a number is left out too, "011229" is listed.
             {R"({"tam": 2, "IdLocacion": [11229, "011229"], "NombreLocacion": ["Sumapaz", "Otro"]})", {{"011229", "Otro"}}},
             {R"({"tam": 5, "IdLocacion": ["1", "2"], "NombreLocacion": ["A"]})", {{"1", "A"}}},
             {R"({"tam": "1", "IdLocacion": ["1", "2"], "NombreLocacion": ["A", "B"]})", {{"1", "A"}}},
             {R"({"tam": 0, "IdLocacion": ["1"], "NombreLocacion": ["A"]})", {}},
             {R"({"IdLocacion": ["1"], "NombreLocacion": ["A"]})", {}},
         })
        EXPECT_EQ(CargarLocaciones::filas(Json::parse(c.respuesta)), c.filas) << c.respuesta;
}

// Accented letters take several bytes in UTF-8 and pass through unchanged, so "ó" stays small
// inside capitals and "Á" stays as it came. Rows go through the same conversion, and their numeric
// codes become text.
TEST(Busqueda, InstitutionNamesRaiseTheirAsciiLettersOnly) {
    EXPECT_EQ(CargarInstituciones::mayusculas("Fundación Área andina ñ 2"), "FUNDACIóN ÁREA ANDINA ñ 2");
    EXPECT_EQ(CargarInstituciones::filas(Json::parse(
                  R"({"tam": 2, "idInstitucion": [1, 2], "NombreInstitucion": ["sena", "Escuela de Gastronomía"]})")),
              (std::vector<CargarInstituciones::Institucion>{{"1", "SENA"}, {"2", "ESCUELA DE GASTRONOMíA"}}));
}

// The body is form encoded: a space becomes "+", so a typed plus must become %2B to stay distinct,
// and "Á" goes as its two UTF-8 bytes. An empty search still sends its field.
TEST(Busqueda, SearchesSendTheTypedTextPercentEncoded) {
    EXPECT_EQ(PeticionServidor::cuerpo(CargarLocaciones::peticion("La Candelaria", 6)),
              "QUERY=Locacion/ConsultarLocaciones&NombreLocacion=La+Candelaria&tipoLocacion=6");
    EXPECT_EQ(PeticionServidor::cuerpo(CargarInstituciones::peticion("")),
              "QUERY=InstitucionEducativa/ConsultarInstituciones&NombreInstitucion=");
    EXPECT_EQ(PeticionServidor::cuerpo(CargarInstituciones::peticion("Área+")),
              "QUERY=InstitucionEducativa/ConsultarInstituciones&NombreInstitucion=%C3%81rea%2B");
}

// There are three outcomes: a named label, an empty name when the label is the one the opener
// handed over, and nullopt when the origin has no label for that slot. The slot alone decides
// nothing: 6 is valid for fichaEstudios.nuevosEstudios and not for registro_trab.tercerregistro.
TEST(Busqueda, APickGoesWhereItsOriginAndSlotSay) {
    using controlBotones::etiquetaLocacion;
    struct Caso {
        const char* origen;
        int slot;
        std::optional<std::string> etiqueta;
    };
    for (const Caso& c : std::vector<Caso>{
             {"actualizar_datos", 3, "actualizar_datos.text_localidad"},
             {"registro_trab.tercerregistro", 1, "registro_trab.text_localidad1"},
             {"registro_trab.tercerregistro", 5, "registro_trab.text_ciudad1"},
             {"registro_trab.tercerregistro", 6, std::nullopt},
             {"fichaEstudios.nuevosEstudios", 6, ""},
             {"fichaEstudios.nuevosEstudios", 2, std::nullopt},
             {"actualizar_ubicacion", 4, "actualizar_ubicacion.text_barrio2"},
             {"actualizar_ubicacion", 5, std::nullopt},
             {"editar_experiencia", 1, std::nullopt},
         })
        EXPECT_EQ(etiquetaLocacion(c.origen, c.slot), c.etiqueta) << c.origen << " " << c.slot;
    // For institutions the origin alone decides, with the same three outcomes.
    EXPECT_EQ(controlBotones::etiquetaInstitucion("fichaEstudios.visualizacionEstudios"), "");
    EXPECT_EQ(controlBotones::etiquetaInstitucion("registro_trab"), "registro_trab.text_actividad");
    EXPECT_EQ(controlBotones::etiquetaInstitucion("editar_experiencia"), std::nullopt);
    // The title follows the type of place, and an unknown type such as 7 gives an empty title.
    EXPECT_EQ(busquedaLocalidad::titulo(1), "Barrio");
    EXPECT_EQ(busquedaLocalidad::titulo(6), "Localidad");
    EXPECT_EQ(busquedaLocalidad::titulo(7), "");
}

}  // namespace
