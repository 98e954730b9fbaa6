// The older profile's pure parts: the summary's experience and studies lines, the rows of area
// names, the star count and the checks of a typed price.
#include <gtest/gtest.h>

#include "contacto.h"

namespace {

using motor::Json;

// An empty answer or an empty list of levels must give a default Resumen. Once there is a first
// level, missing experience reads "0 años" with "Sin confirmar", while a time of 4 or "2" reads as
// confirmed. COD_APROB counts as approved when it is 1, as a number or as text; 2 or a missing
// code does not.
TEST(Contacto, TheSummaryLines) {
    struct Caso {
        const char* respuesta;
        contacto::Resumen esperado;
    };
    const contacto::Resumen nada;
    for (const Caso& c : std::vector<Caso>{
             {R"({})", nada},
             {R"({"ESTUDIOS": {"NIVEL_ACADEMICO": []}, "EXPERIENCIA": {"CARGO": []}})", nada},
             {R"({"ESTUDIOS": {"NIVEL_ACADEMICO": ["Chef", "Bachiller"], "COD_APROB": [1, 0], "APROBADO": ["Validado", "No"]},
                  "EXPERIENCIA": {"TIEMPO_EXPERIENCIA": 4}})",
              {"4 años", "Validado", true, "Chef", "Validado", true}},
             {R"({"ESTUDIOS": {"NIVEL_ACADEMICO": ["Chef"], "COD_APROB": ["1"], "APROBADO": ["Validado"]}})",
              {"0 años", "Sin confirmar", false, "Chef", "Validado", true}},
             {R"({"ESTUDIOS": {"NIVEL_ACADEMICO": ["Chef"], "COD_APROB": ["2"], "APROBADO": ["En revisión"]}})",
              {"0 años", "Sin confirmar", false, "Chef", "En revisión", false}},
             // Only the first entry counts; a missing confirmation text is empty, not a crash.
             {R"({"ESTUDIOS": {"NIVEL_ACADEMICO": ["Chef"]}, "EXPERIENCIA": {"TIEMPO_EXPERIENCIA": "2"}})",
              {"2 años", "Validado", true, "Chef", "", false}},
         })
        EXPECT_EQ(contacto::resumen(Json::parse(c.respuesta)), c.esperado) << c.respuesta;
}

// Ten names give rows of 3, 3 and 4: the third row takes whatever is left, so no fourth row is
// opened. Two names fit in one row, and no names give no rows at all.
TEST(Contacto, AreaNamesInRowsOfThreeThreeAndTheRest) {
    std::vector<std::string> diez;
    for (int i = 1; i <= 10; ++i) diez.push_back(std::to_string(i));
    const auto filas = contacto::filasDeAreas(diez);
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(filas[0].size(), 3u);
    EXPECT_EQ(filas[1].size(), 3u);
    EXPECT_EQ(filas[2], (std::vector<std::string>{"7", "8", "9", "10"}));
    EXPECT_EQ(contacto::filasDeAreas({"a", "b"}).size(), 1u);
    EXPECT_TRUE(contacto::filasDeAreas({}).empty());
}

TEST(Contacto, StarsAndPrices) {
    // Fractions are cut, not rounded, so "4.6" fills 4 stars. Values outside the range are held to
    // its ends (7 gives 5, -1 gives 0), and empty or non-numeric text gives 0.
    for (const auto& [valor, llenas] : std::vector<std::pair<std::string, int>>{
             {"3", 3}, {"0", 0}, {"5", 5}, {"4.6", 4}, {"7", 5}, {"-1", 0}, {"", 0}, {"tres", 0}})
        EXPECT_EQ(contacto::estrellas(valor), llenas) << valor;
    const std::string minimo = "El valor mínimo debe ser mayor a $4,500";
    const std::string vacio = "Debes indicar el precio por hora primero";
    // An empty optional means the price is accepted, and 4500 itself passes. Text with a currency
    // sign or a comma is not cleaned up: it gets the same message as an empty field.
    for (const auto& [precio, alerta] : std::vector<std::pair<std::string, std::optional<std::string>>>{
             {"4500", std::nullopt}, {"12000", std::nullopt}, {"4499", minimo}, {"0", minimo}, {"", vacio},
             {"$12,000", vacio}, {"4500,5", vacio}})
        EXPECT_EQ(contacto::precioRechazado(precio), alerta) << precio;
    // Both values travel in base64 while the QUERY route stays plain, so "201" is expected as
    // MjAx.
    EXPECT_EQ(PeticionServidor::cuerpo(contacto::peticionPrecio("4500", "201")),
              "QUERY=Persona/ActualizarValorHora&valor_precio=NDUwMA==&codigo_rol_persona=MjAx");
}

}  // namespace
