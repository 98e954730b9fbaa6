// The earlier shift detail's reading of its reply and its state label, and the clearance
// declaration's text: tables of cases, no screen.
#include <gtest/gtest.h>

#include "documentoPYS.h"
#include "motor/codec/json.h"
#include "resultados_descripcion/TurnoDetalleAnterior.h"

namespace {

using motor::Json;
using resultados_descripcion::EtiquetaEstado;
using resultados_descripcion::etiquetaEstado;
using Color = EtiquetaEstado::Color;

// The tab gives the starting label: 0 Solicitud, 1 Pendiente, 2 Confirmado in green. A known state
// code then replaces it whatever the tab, so "NT" on tab 2 reads Solicitud, while an unknown code
// such as "XX" leaves the tab's label alone. "PR" changes only tab 0, to Prolongación.
TEST(EtiquetaEstado, TheTabLabelStandsUnlessTheStateCodeNamesItsOwn) {
    struct Caso {
        int tab;
        const char* estado;
        // The action set decides between two labels for the same code: "TC" with 2 is En curso in
        // green, with 5 Finalizado in red. "FE" and "PFE" read Finalizado here with 4 and 0 as
        // well.
        int boton;
        const char* texto;
        Color color;
        // These follow the state code and not the tab: "PC" on tab 1 has codigo and sos set. In
        // the rows, sos goes with TC, PC and SP, and reportes with TVC and TVL.
        bool codigo, sos, reportes;
    };
    const Caso casos[] = {
        {0, "", 0, "Solicitud", Color::Negro, false, false, false},
        {0, "PR", 1, "Prolongación", Color::Negro, false, false, false},
        {1, "PR", 1, "Pendiente", Color::Negro, false, false, false},
        {2, "PR", 1, "Confirmado", Color::Verde, false, false, false},
        {2, "XX", 0, "Confirmado", Color::Verde, false, false, false},
        {2, "NT", 1, "Solicitud", Color::Negro, false, false, false},
        {0, "TA", 2, "Pendiente", Color::Negro, false, false, false},
        {2, "PTA", 2, "Pendiente", Color::Negro, false, false, false},
        {0, "C", 2, "Confirmado", Color::Verde, false, false, false},
        {2, "TVC", 3, "En camino", Color::Verde, true, false, true},
        {2, "TVL", 5, "", Color::Verde, true, false, true},
        {2, "TC", 2, "En curso", Color::Verde, true, true, false},
        {2, "TC", 5, "Finalizado", Color::Rojo, true, true, false},
        {1, "PC", 4, "En curso", Color::Verde, true, true, false},
        {2, "SP", 5, "Finalizado", Color::Rojo, true, true, false},
        {0, "FE", 4, "Finalizado", Color::Rojo, true, false, false},
        {2, "PFE", 0, "Finalizado", Color::Rojo, true, false, false},
    };
    for (const Caso& c : casos) {
        const EtiquetaEstado e = etiquetaEstado(c.tab, c.estado, c.boton);
        // The tab and code are printed because the same code appears in several rows with
        // different labels.
        EXPECT_EQ(e.texto, c.texto) << c.tab << " " << c.estado;
        EXPECT_EQ(e.color, c.color) << c.tab << " " << c.estado;
        EXPECT_EQ(e.codigo, c.codigo) << c.estado;
        EXPECT_EQ(e.sos, c.sos) << c.estado;
        EXPECT_EQ(e.reportes, c.reportes) << c.estado;
    }
}

// Takes only text that parses to a JSON object, since both results are dereferenced directly.
// Replies of another shape have to go to leerTurnoDetalleAnterior itself, as the array and the
// plain text do below.
resultados_descripcion::TurnoDetalleAnterior registro(const char* texto) {
    return *resultados_descripcion::leerTurnoDetalleAnterior(*motor::codec::decodeJson(texto));
}

TEST(TurnoDetalleAnterior, TheActionSetIsAWholeNumberFromOneToFiveAsNumberOrText) {
    // 0 is the answer for no usable action set. Out of range (6), fractional (2.5), a word, null
    // and a missing key all end there, so callers need not tell them apart.
    const std::pair<const char*, int> casos[] = {{R"({"BOTON": 2})", 2},   {R"({"BOTON": "2"})", 2}, {R"({"BOTON": 5})", 5},
                                                 {R"({"BOTON": 6})", 0},   {R"({"BOTON": 0})", 0},   {R"({"BOTON": 2.5})", 0},
                                                 {R"({"BOTON": "dos"})", 0}, {R"({"BOTON": null})", 0}, {R"({})", 0}};
    for (const auto& [json, boton] : casos) EXPECT_EQ(registro(json).boton(), boton) << json;
    // A reply that is not an object gives no record at all, unlike an empty object, which gives a
    // record whose values read as empty.
    EXPECT_FALSE(resultados_descripcion::leerTurnoDetalleAnterior(Json::array()));
    EXPECT_FALSE(resultados_descripcion::leerTurnoDetalleAnterior(Json("texto")));
}

TEST(TurnoDetalleAnterior, TheAvatarIsOneOfFourPicturesAndTheTotalMultipliesNumbersOrTexts) {
    // The match is exact and case-sensitive: "bar" is not "Bar" and falls back to "Restaurante",
    // as do unknown and empty types.
    const std::pair<const char*, const char*> avatares[] = {{"Bar", "Bar"}, {"Cafe", "Cafe"}, {"Hotel", "Hotel"},
                                                           {"Restaurante", "Restaurante"}, {"Discoteca", "Restaurante"},
                                                           {"bar", "Restaurante"}, {"", "Restaurante"}};
    for (const auto& [tipo, avatar] : avatares) {
        Json r = {{"DATOS_NEGOCIO", {{"TIPO_NEGOCIO", tipo}}}};
        EXPECT_EQ(resultados_descripcion::TurnoDetalleAnterior{r}.avatar(), avatar) << tipo;
    }
    // The hourly value times the total hours, either of them as number or text: 4500 * 4 = 18000,
    // and 4500 * 2.5 = 11250 keeps the half hour. A factor that is not a number makes the total 0.
    EXPECT_EQ(registro(R"({"DATOS_NEGOCIO": {"VALOR_HORA": 4500}, "DATOS_PRICING": {"HORAS_TOTALES": "4"}})").total(), 18000);
    EXPECT_EQ(registro(R"({"DATOS_NEGOCIO": {"VALOR_HORA": "4500"}, "DATOS_PRICING": {"HORAS_TOTALES": 2.5}})").total(), 11250);
    EXPECT_EQ(registro(R"({"DATOS_NEGOCIO": {"VALOR_HORA": "mucho"}, "DATOS_PRICING": {"HORAS_TOTALES": 4}})").total(), 0);
    // A block that arrives as text instead of an object reads as if it were missing, so the state
    // is empty and nothing fails.
    EXPECT_EQ(registro(R"({"DATOS_NEGOCIO": "no es un bloque"})").estado(), "");
    EXPECT_EQ(registro(R"({"DATOS_NEGOCIO": {"ESTADO_SERVICIO": "TVL"}})").estado(), "TVL");
}

TEST(TurnoDetalleAnterior, OnlyTheNumberOneShowsADocumentAndTasksReadOnlyFromTheirList) {
    // CARNE_MANIPULACION is the text "1", so it shows no document, although boton() and total() do
    // accept numbers written as text. SALUD and EXAMENES are the number 1 and give two documents,
    // each with the path from its own RUTA_ key.
    const auto r = registro(R"({"DOCUMENTOS": {"SALUD": 1, "CARNE_MANIPULACION": "1", "EXAMENES": 1,
                                 "RUTA_SALUD": "Archivos/s.pdf", "RUTA_EXAMENES": "Archivos/e.pdf"},
                                "TAREAS_TURNO": {"DESCRIPCION_TAREA": ["Montaje", 3, null]}})");
    const auto docs = r.documentos();
    // Stops the test here on a wrong count, because the next lines index both entries.
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(docs[0].nombre, "DocumentoSalud.pdf");
    EXPECT_EQ(docs[0].ruta, "Archivos/s.pdf");
    EXPECT_EQ(docs[1].nombre, "Exámen de salud.pdf");
    // Entries that are not text keep their place in the list: 3 becomes "3" and null an empty
    // string.
    EXPECT_EQ(r.tareas(), (std::vector<std::string>{"Montaje", "3", ""}));
    EXPECT_TRUE(registro(R"({"DOCUMENTOS": {"SALUD": 0, "CARNE_MANIPULACION": 0, "EXAMENES": 0}})").documentos().empty());
    EXPECT_TRUE(registro(R"({"TAREAS_TURNO": ""})").tareas().empty());
    EXPECT_TRUE(registro(R"({})").tareas().empty());
}

// The row holds text only, so numbers in the reply are converted: 9241 becomes "9241".
// CODIGO_SERVICIO is filled from the reply's CODIGO_SERVICIO_N, and the other columns come from
// the top level and three nested blocks.
TEST(TurnoDetalleAnterior, TheKeptRowTakesEveryColumnAndBindsWhatIsMissingAsEmpty) {
    const auto completo = registro(R"({"CODIGO_SERVICIO_N": 9241, "CODIGO_NEGOCIO": 3, "CODIGO_ACTIVACION": 8810,
        "DATOS_NEGOCIO": {"NOMBRE_NEGOCIO": "Hotel Andino", "LOCALIDAD_NEGOCIO": "Chapinero", "DIRECCION_NEGOCIO": "Cra 11",
          "QUIEN_RECIBE": "Laura", "VALOR_HORA": 4500, "DESCRIPCION_AREA": "Mesero", "CALIFICACION_NEGOCIO": "4", "TIPO_NEGOCIO": "Hotel"},
        "DATOS_PRICING": {"FECHA_NECESIDAD": "2026-03-11", "FECHA_FINAL_NECESIDAD": "2026-03-12", "HORA_INICIO_NECESIDAD": "08:00",
          "HORA_FINAL_NECESIDAD": "12:00", "HORAS_TOTALES": 4},
        "OBSERVACIONES_TURNO": {"ALIMENTACION": "Desayuno", "TRANSPORTE": "Ruta", "OBSERVACIONES": "Puntual"}})");
    const filesqlite::DatosServicio f = completo.filaCache();
    // The values are positional and must follow the member order of DatosServicio; a column added
    // or moved there has to be matched here.
    const filesqlite::DatosServicio esperado{"9241", "3", "Hotel Andino", "Chapinero", "Cra 11", "2026-03-11", "08:00", "12:00",
                                            "Laura", "4", "4500", "Mesero", "4", "Hotel", "2026-03-12", "8810", "Desayuno",
                                            "Ruta", "Puntual"};
    // Compares all nineteen columns as tuples of references. A new column goes unchecked until it
    // is added to both lists, in the same place.
    EXPECT_EQ(std::tie(f.CODIGO_SERVICIO, f.CODIGO_NEGOCIO, f.NOMBRE_NEGOCIO, f.LOCALIDAD, f.DIRECCION, f.FECHA_SERVICIO,
                       f.HORA_INICIO, f.HORA_FIN_SERVICIO, f.QUIEN_RECIBE, f.HORAS_TOTALES, f.VALOR_HORA, f.DESCRIPCION_AREA,
                       f.CALIFICACION_NEGOCIO, f.TIPO_NEGOCIO, f.FECHA_FINAL_NECESIDAD, f.CODIGO_ACTIVACION, f.ALIMENTACION,
                       f.TRANSPORTE, f.OBSERVACIONES),
              std::tie(esperado.CODIGO_SERVICIO, esperado.CODIGO_NEGOCIO, esperado.NOMBRE_NEGOCIO, esperado.LOCALIDAD,
                       esperado.DIRECCION, esperado.FECHA_SERVICIO, esperado.HORA_INICIO, esperado.HORA_FIN_SERVICIO,
                       esperado.QUIEN_RECIBE, esperado.HORAS_TOTALES, esperado.VALOR_HORA, esperado.DESCRIPCION_AREA,
                       esperado.CALIFICACION_NEGOCIO, esperado.TIPO_NEGOCIO, esperado.FECHA_FINAL_NECESIDAD,
                       esperado.CODIGO_ACTIVACION, esperado.ALIMENTACION, esperado.TRANSPORTE, esperado.OBSERVACIONES));

    // OBSERVACIONES is the exception among the columns checked: missing or empty, it is kept as a
    // single space, while the others become an empty string.
    for (const char* json : {R"({})", R"({"OBSERVACIONES_TURNO": {"OBSERVACIONES": ""}})"}) {
        const filesqlite::DatosServicio vacio = registro(json).filaCache();
        EXPECT_EQ(vacio.OBSERVACIONES, " ") << json;
        EXPECT_EQ(vacio.CODIGO_SERVICIO, "") << json;
        EXPECT_EQ(vacio.NOMBRE_NEGOCIO, "") << json;
    }
}

TEST(DocumentoPYS, MissingValuesTakeTheirDefaultsAndTheBusinessStandsInFourPlaces) {
    // The arguments are the document's date, the person's name, the business, the identity number
    // and the day of the shift. Only the number is given here, so the other four show their
    // default texts.
    const std::string solo = documentoPYS::main(std::nullopt, std::nullopt, std::nullopt, "1020304050", std::nullopt);
    // rfind with position 0 can match only at the start, so this checks that the text begins with
    // these lines.
    EXPECT_EQ(solo.rfind("PAZ Y SALVO\n\nSeñores: Negocio\n\nSin fecha\n\nSin nombre identificado/a con CC 1020304050 por medio", 0), 0u)
        << solo;
    EXPECT_NE(solo.find("Que el día Dia - Mes - Año presté"), std::string::npos);
    EXPECT_NE(solo.find("[número del NIT de la empresa]"), std::string::npos);
    EXPECT_NE(solo.find("Cuenta de Cobro No. 12345"), std::string::npos);
    // Compares just the end of the text, where the default name must appear a second time, under
    // the signature line.
    EXPECT_EQ(solo.substr(solo.size() - std::string("__________________________\nSin nombre\nVidizuv").size()),
              "__________________________\nSin nombre\nVidizuv");

    const std::string todo = documentoPYS::main("10-3-2026", "Valentina Gómez", "Hotel Andino", "1020304050", "9-3-2026");
    std::size_t veces = 0;
    // Resumes one character after each match, so every occurrence is counted and the loop ends
    // when none is left.
    for (std::size_t at = todo.find("Hotel Andino"); at != std::string::npos; at = todo.find("Hotel Andino", at + 1)) ++veces;
    EXPECT_EQ(veces, 4u) << "the address line and clauses 1, 2 and 4";
    EXPECT_NE(todo.find(" 1.\tQue el día 9-3-2026"), std::string::npos);
    EXPECT_NE(todo.find(" 2.\tQue Hotel Andino. cumplió"), std::string::npos);
    // With all five values given, neither "Sin fecha" nor "Sin nombre" may remain.
    EXPECT_EQ(todo.find("Sin "), std::string::npos);
}

}  // namespace
