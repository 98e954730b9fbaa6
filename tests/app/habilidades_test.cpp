// The older skills checklist's reading of the list reply and its five-value save.
#include <gtest/gtest.h>

#include "habilidades.h"

namespace {

using motor::Json;

// The reply holds one column per property, and entry i is built from index i of each. The codes
// mix a number and a text on purpose: lista[1].codigo is still the text "102", so a code keeps the
// JSON type it arrived with.
TEST(Habilidades, TheListReplyToSkillsWithStateTexts) {
    const auto lista = habilidades::lista(Json::parse(R"({"tam": 3, "codigo_habilidad": [101, "102", 103],
        "nombre_habilidad": ["Servicio", "Bandeja", "Eventos"], "habilidad_persona": [true, "true", 1],
        "HABILIDADES": []})"));
    ASSERT_EQ(lista.size(), 3u);
    EXPECT_EQ(lista[0].estado, "true");
    EXPECT_EQ(lista[1].estado, "true");
    EXPECT_EQ(lista[2].estado, "false");  // only a boolean or the text "true" says the skill is held
    EXPECT_EQ(lista[1].codigo, Json("102"));
    // A count of 0 gives an empty list although each column holds an entry. With a count of 4 over
    // 2 codes, 1 name and 2 states, the shortest column wins and one skill comes back.
    EXPECT_TRUE(habilidades::lista(Json::parse(R"({"tam": 0, "codigo_habilidad": [1], "nombre_habilidad": ["a"],
        "habilidad_persona": [true]})")).empty());
    // The count never reads past the columns.
    EXPECT_EQ(habilidades::lista(Json::parse(R"({"tam": 4, "codigo_habilidad": [1, 2], "nombre_habilidad": ["a"],
        "habilidad_persona": [true, false]})")).size(), 1u);
}

// The states inside the list are the current ones, sent as habilidad_persona; the last argument
// holds the states before editing, sent as estado_inicial.
TEST(Habilidades, TheSaveSendsCodesAndBothStateListsSideBySide) {
    const std::vector<habilidades::Habilidad> lista{{Json(101), "a", "false"}, {Json("102"), "b", "true"}};
    const auto p = habilidades::peticionGuardar("101", "1", lista, {"true", "true"});
    // Stops the test before the loop below indexes a shorter list.
    ASSERT_EQ(p.campos.size(), 5u);
    // Order counts, as fields are compared by position. Code 101 goes out bare and "102" quoted.
    const std::vector<std::pair<std::string, std::string>> esperados{{"CodPersona", "101"},
                                                                     {"CodHab", R"([101,"102"])"},
                                                                     {"CodAreaDesem", "1"},
                                                                     {"estado_inicial", R"(["true","true"])"},
                                                                     {"habilidad_persona", R"(["false","true"])"}};
    for (std::size_t i = 0; i < esperados.size(); ++i) {
        EXPECT_EQ(p.campos[i].nombre, esperados[i].first);
        EXPECT_EQ(p.campos[i].valor, esperados[i].second);
    }
}

}  // namespace
