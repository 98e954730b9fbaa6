// Reading replies: absence is told apart from "" and 0, and column-wise lists never read past
// their shortest column or their count.
#include <gtest/gtest.h>

#include "PeticionServidor/lectura.h"

namespace {

using motor::Json;
using namespace PeticionServidor;

TEST(Lectura, ValuesReportAbsenceAndTheWrongKind) {
    const Json r = Json::parse(R"({"t":"hola","vacio":"","n":12,"nt":"12.5","nulo":null,"b":true,
                                   "o":{"a":1},"l":[1,2],"mal":"12a"})");
    // The optionals hold what each reader must return, with nullopt for no value. This is how
    // "vacio" (an empty text) stays distinct from "nulo" and "falta".
    struct Caso {
        const char* clave;
        std::optional<std::string> texto;
        std::optional<double> numero;
        bool bloque;
    };
    // Conversion takes the whole text or nothing: "12.5" reads as 12.5, but "12a" gives no number
    // rather than 12. The number 12 also reads as the text "12", while a boolean is neither text
    // nor number.
    const Caso casos[] = {
        {"t", "hola", std::nullopt, false},  {"vacio", "", std::nullopt, false},
        {"n", "12", 12, false},              {"nt", "12.5", 12.5, false},
        {"nulo", std::nullopt, std::nullopt, false}, {"falta", std::nullopt, std::nullopt, false},
        {"b", std::nullopt, std::nullopt, false},    {"o", std::nullopt, std::nullopt, true},
        {"l", std::nullopt, std::nullopt, true},     {"mal", "12a", std::nullopt, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clave);
        EXPECT_EQ(leerTexto(r, c.clave), c.texto);
        EXPECT_EQ(leerNumero(r, c.clave), c.numero);
        EXPECT_EQ(leerBloque(r, c.clave).has_value(), c.bloque);
        // A null counts as absent, just like a missing key. The boolean "b" is present even though
        // none of the three readers returns a value for it.
        EXPECT_EQ(presente(r, c.clave), std::string(c.clave) != "nulo" && std::string(c.clave) != "falta");
    }
    // Nothing is read out of what is not an object.
    for (const char* no : {"[1,2]", "\"x\"", "3", "null"}) {
        EXPECT_FALSE(presente(Json::parse(no), "t"));
        EXPECT_FALSE(leerTexto(Json::parse(no), "t"));
    }
}

TEST(Lectura, ColumnListsAreCutToTheCountAndTheShortestColumn) {
    struct Caso {
        const char* nombre;
        const char* lista;
        std::optional<std::string> conteo;
        std::size_t filas;
    };
    // The expected size is the smaller of the count and the shortest column, so 9 over two-element
    // columns gives 2. An absent or unreadable count sets no limit, but -4 must give 0: cast
    // straight to an unsigned size it would turn huge and let 2 rows through.
    const Caso casos[] = {
        {"equal columns, no count", R"({"A":[1,2,3],"B":["x","y","z"]})", std::nullopt, 3},
        {"a short column", R"({"A":[1,2,3],"B":["x"]})", std::nullopt, 1},
        {"count smaller", R"({"n":2,"A":[1,2,3],"B":[1,2,3]})", "n", 2},
        {"count larger than the columns", R"({"n":9,"A":[1,2],"B":[1,2]})", "n", 2},
        {"count as text", R"({"n":"1","A":[1,2],"B":[1,2]})", "n", 1},
        {"count absent", R"({"A":[1,2],"B":[1,2]})", "n", 2},
        {"count not a number", R"({"n":"muchos","A":[1,2],"B":[1,2]})", "n", 2},
        {"count zero", R"({"n":0,"A":[1,2],"B":[1,2]})", "n", 0},
        {"negative count", R"({"n":-4,"A":[1,2],"B":[1,2]})", "n", 0},
        {"a column absent", R"({"A":[1,2]})", std::nullopt, 0},
        {"a column not a list", R"({"A":[1,2],"B":"x"})", std::nullopt, 0},
        {"not an object", R"([1,2,3])", std::nullopt, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Columnas filas(Json::parse(c.lista), {"A", "B"}, c.conteo);
        EXPECT_EQ(filas.size(), c.filas);
        std::size_t vistas = 0;
        for (Fila f : filas) {
            // Indices start at 0 and rise by one, without gaps or repeats.
            EXPECT_EQ(f.indice(), vistas++);
            EXPECT_TRUE(f.leerNumero("A").has_value());
        }
        EXPECT_EQ(vistas, c.filas);
    }
}

TEST(Lectura, ARowReadsTextsAndNumbersOfEachColumnSafely) {
    // "corta" is left out of the column names, otherwise its single element would cut the list to
    // one row. The null in "C" still takes up a place, so that column counts as three long.
    Columnas filas(Json::parse(R"({"C":["Ana",7,null],"N":["3","x",4],"corta":["solo"]})"), {"C", "N"});
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(filas[0].texto("C"), "Ana");
    EXPECT_EQ(filas[1].texto("C"), "7");
    EXPECT_EQ(filas[2].leerTexto("C"), std::nullopt);
    EXPECT_EQ(filas[2].texto("C"), "");
    EXPECT_EQ(filas[0].numero("N"), 3);
    EXPECT_EQ(filas[1].leerNumero("N"), std::nullopt);
    EXPECT_EQ(filas[1].numero("N"), 0);
    // A column outside those the list was built with is read within its own length only.
    EXPECT_EQ(filas[0].texto("corta"), "solo");
    EXPECT_EQ(filas[2].leerTexto("corta"), std::nullopt);
    EXPECT_EQ(filas[0].leerTexto("no_existe"), std::nullopt);
}

}  // namespace

namespace {

TEST(Lectura, ARowOutlivesTheListItCameFrom) {
    // The list is a temporary destroyed at the end of this statement, so the row has to keep the
    // data alive itself; a mere reference into the list would dangle by the next line.
    const PeticionServidor::Fila fila =
        PeticionServidor::Columnas(motor::Json::parse(R"({"C":["Ana","Luis"]})"), {"C"})[1];
    EXPECT_EQ(fila.texto("C"), "Luis");
}

}  // namespace
