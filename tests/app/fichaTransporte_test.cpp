// The means of transport as they are sent: one object per ticked tile in the tiles' order, each
// text from its field and one blank for a text the option does not have.
#include <gtest/gtest.h>

#include "Pantallas/Persona/fichaTransporte/fichaTransporte.h"
#include "Vista/valoresFormulario.h"

namespace {

// One call of arregloTransporte(): the codes in the order they were ticked, what the form's fields
// hold, and the exact text expected.
struct CasoArreglo {
    const char* nombre;
    std::vector<int> seleccionados;
    std::vector<std::pair<const char*, const char*>> campos;  // form variable, text
    const char* enviado;
};

TEST(ArregloTransporte, OneObjectPerTickedTileInTheTilesOrder) {
    // Each object carries three texts. One the option has no field for is sent as a single blank,
    // while a field left empty or never written is sent as "". Codes {4, 1} come out as 1, then 4,
    // and of {9, 3, 0} only 3 remains.
    const std::vector<CasoArreglo> casos = {
        {"público: the two texts it lacks are blanks", {1}, {{"adicional_1_publico", "Bus"}},
         R"([{"CODIGO":1,"ADICIONAL":"Bus","ADICIONAL2":" ","ADICIONAL3":" "}])"},
        {"bicicleta: two texts and a blank", {2}, {{"adicional_1_bicicleta", "Azul"}, {"adicional_2_bicicleta", "GW"}},
         R"([{"CODIGO":2,"ADICIONAL":"Azul","ADICIONAL2":"GW","ADICIONAL3":" "}])"},
        {"moto: all three", {3},
         {{"adicional_1_moto", "Rojo"}, {"adicional_2_moto", "Yamaha"}, {"adicional_3_moto", "ABC12D"}},
         R"([{"CODIGO":3,"ADICIONAL":"Rojo","ADICIONAL2":"Yamaha","ADICIONAL3":"ABC12D"}])"},
        {"ticked in another order, sent in the tiles' order; an emptied field is sent empty", {4, 1},
         {{"adicional_1_publico", "Taxi"}, {"adicional_1_auto", ""}, {"adicional_2_auto", "Mazda"},
          {"adicional_3_auto", "XYZ987"}},
         R"([{"CODIGO":1,"ADICIONAL":"Taxi","ADICIONAL2":" ","ADICIONAL3":" "},)"
         R"({"CODIGO":4,"ADICIONAL":"","ADICIONAL2":"Mazda","ADICIONAL3":"XYZ987"}])"},
        {"a field never written is sent empty", {2}, {{"adicional_1_bicicleta", "Negra"}},
         R"([{"CODIGO":2,"ADICIONAL":"Negra","ADICIONAL2":"","ADICIONAL3":" "}])"},
        {"quotes and accents stay text", {1}, {{"adicional_1_publico", "Bus \"SITP\" & metro, línea 1"}},
         R"([{"CODIGO":1,"ADICIONAL":"Bus \"SITP\" & metro, línea 1","ADICIONAL2":" ","ADICIONAL3":" "}])"},
        {"a code that is no option is left out", {9, 3, 0},
         {{"adicional_1_moto", "Gris"}, {"adicional_2_moto", "AKT"}, {"adicional_3_moto", "QWE45F"}},
         R"([{"CODIGO":3,"ADICIONAL":"Gris","ADICIONAL2":"AKT","ADICIONAL3":"QWE45F"}])"},
        {"nothing ticked", {}, {}, "[]"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The form values are shared by all cases. A value left by the case before would fill the
        // field that one case expects to be unwritten.
        valoresFormulario::clearAll();
        for (const auto& [variable, texto] : c.campos) valoresFormulario::set(variable, std::string(texto));
        // Compared as text and not as parsed JSON, so the order of the keys and the absence of
        // spaces count too.
        EXPECT_EQ(fichaTransporte::arregloTransporte(c.seleccionados), c.enviado);
    }
    // Leaves the shared form values empty for the tests that run next in the same process.
    valoresFormulario::clearAll();
}

TEST(ArregloTransporte, TheFourOptionsWithTheirFields) {
    const auto& opciones = fichaTransporte::OpcionesTransporte();
    // Ends the test before opciones[3] is read below, should there be fewer options.
    ASSERT_EQ(opciones.size(), 4u);
    std::vector<std::string> etiquetas;
    std::vector<std::size_t> campos;
    for (const auto& o : opciones) {
        etiquetas.push_back(o.etiqueta);
        campos.push_back(o.detalles.size());
        // The label is pushed before this check, so the size is the option's place counted from 1:
        // Público has to be 1 and Carro 4.
        EXPECT_EQ(o.CODIGO, static_cast<int>(etiquetas.size()));
    }
    EXPECT_EQ(etiquetas, (std::vector<std::string>{"Público", "Bicicleta", "Moto", "Carro"}));
    // These counts decide how many blanks an object gets: with one field Público has two,
    // Bicicleta with two has one, and the others have none.
    EXPECT_EQ(campos, (std::vector<std::size_t>{1, 2, 3, 3}));
    EXPECT_STREQ(opciones[0].detalles[0].placeholder, "Tipo(Bus, Taxi)");
    EXPECT_STREQ(opciones[3].detalles[2].placeholder, "Placa");
}

}  // namespace
