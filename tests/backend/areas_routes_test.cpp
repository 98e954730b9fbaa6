// The areas and skills routes: every area with its roles and the worker's marks, an area taken
// with a role, the skills of an area and their save with the summary it answers, and the
// refusals (an `error`, no AREAS) of what they cannot keep.
#include "tests/backend/demo_server.h"

namespace {

using nlohmann::json;

class BackendAreasRoutes : public obrix_test::DemoServerTest {
protected:
    // Takes the worker first and the area second, the reverse of the order in which it sends them.
    // Both are strings, so swapped arguments would still compile. The whole reply comes back, so a
    // caller can read tam, the list of skills or a single mark from it.
    json skills(const std::string& person, const std::string& area) {
        return call("Habilidades/ConsultarActividadesHabilidadesPersona", {{"CodAreaDesem", area}, {"CodPersona", person}});
    }
};

TEST_F(BackendAreasRoutes, EveryAreaWithItsRolesAndTheWorkersMarks) {
    const json areas = call("Persona/consultarAreasPersona", {{"CodPersona", "105"}})["AREAS"];
    ASSERT_EQ(areas.size(), 6u);
    json held = json::array();
    // Held areas and the others are checked differently: an area whose I_ESTADO is false must have
    // no role marked, while a held one adds its marked roles to the list compared below. Both
    // kinds must offer at least one role.
    for (const json& a : areas) {
        EXPECT_FALSE(a["ROLES_AREA"].empty()) << a;
        if (!a["I_ESTADO"].get<bool>()) {
            for (const json& r : a["ROLES_AREA"]) EXPECT_FALSE(r["I_ESTADO"].get<bool>()) << a;
            continue;
        }
        for (const json& r : a["ROLES_AREA"])
            if (r["I_ESTADO"].get<bool>()) held.push_back({a["C_DESCRIPCION"], r["C_DESCRIPCION"]});
    }
    // The inner json::array calls are needed: a braced list whose items are all pairs starting
    // with a string would be built as an object, not as an array of pairs. The comparison also
    // fixes the order, since held is filled in the order of the reply.
    EXPECT_EQ(held, json::array({json::array({"Meseros", "Auxiliar de mesa"}), json::array({"Barismo", "Barista"})}));
}

TEST_F(BackendAreasRoutes, AnAreaTakenWithARoleIsHeldAndItsSkillsSavedCountInTheSummary) {
    const json added = call("Persona/AgregarAreaRol", {{"codigo_persona", "101"}, {"codigoRolArea", "62"}, {"codigoArea", "6"}});
    // The lists inside AREAS run in parallel: area 6 takes the fourth place, and the fourth count
    // is its number of skills, 0 until some are saved.
    EXPECT_EQ(added["AREAS"]["CODIGO_AREA"], json({1, 2, 4, 6}));
    EXPECT_EQ(added["AREAS"]["NUMERO_HABILIDADADES"], json({3, 1, 0, 0}));

    const json list = skills("101", "6");
    EXPECT_EQ(list["tam"], 3);
    EXPECT_EQ(list["HABILIDADES"][0], json({{"nombre_habilidad", "Cargue y descargue"}, {"codigo_habilidad", 601},
                                            {"habilidad_persona", false}}));
    // The skills travel as JSON text inside one field. Code 601 is a number and 603 a string, and
    // both are accepted. Skill 602 comes with a false mark, so the count of area 6 goes from 0 to
    // 2, not to 3.
    const json saved = call("Habilidades/InsertarHabilidadPersona",
                            {{"CodPersona", "101"},
                             {"habilidadesPersona", R"([{"I_ESTADO":true,"I_CODIGO":601},{"I_ESTADO":false,"I_CODIGO":602},{"I_ESTADO":true,"I_CODIGO":"603"}])"},
                             {"Actividad", "6"}});
    EXPECT_EQ(saved["AREAS"]["NUMERO_HABILIDADADES"], json({3, 1, 0, 2}));
    json ticks = json::array();
    // Asked again through the listing route, so the marks come from what was kept and not from the
    // reply to the save.
    const json after = skills("101", "6");
    for (const json& h : after["HABILIDADES"]) ticks.push_back(h["habilidad_persona"]);
    EXPECT_EQ(ticks, json({true, false, true}));
    // The hub's summary says the same.
    EXPECT_EQ(call("Persona/ConsultarDatosExperienciaEstudioAreas", {{"CodigoRol", "201"}})["AREAS"]["NUMERO_HABILIDADADES"],
              json({3, 1, 0, 2}));
}

TEST_F(BackendAreasRoutes, WhatTheRoutesCannotKeepIsRefused) {
    struct Case {
        const char* route;
        obrix_test::Fields fields;
    };
    const char* tick = R"([{"I_ESTADO":true,"I_CODIGO":101}])";
    // The cases run in turn against one server, so whatever a wrongly accepted one kept would
    // still be there for the checks after the loop.
    const Case cases[] = {
        {"Persona/consultarAreasPersona", {{"CodPersona", "999"}}},
        {"Persona/AgregarAreaRol", {{"codigo_persona", "999"}, {"codigoRolArea", "31"}, {"codigoArea", "3"}}},
        {"Persona/AgregarAreaRol", {{"codigo_persona", "101"}, {"codigoRolArea", "11"}, {"codigoArea", "3"}}},  // role of another area
        {"Persona/AgregarAreaRol", {{"codigo_persona", "101"}, {"codigoRolArea", "12"}, {"codigoArea", "1"}}},  // held already
        {"Persona/AgregarAreaRol", {{"codigo_persona", "101"}, {"codigoRolArea", ""}, {"codigoArea", "3"}}},
        {"Habilidades/ConsultarActividadesHabilidadesPersona", {{"CodAreaDesem", "1"}, {"CodPersona", "abc"}}},
        {"Habilidades/InsertarHabilidadPersona", {{"CodPersona", "101"}, {"habilidadesPersona", tick}, {"Actividad", "3"}}},  // not held
        {"Habilidades/InsertarHabilidadPersona", {{"CodPersona", "101"}, {"habilidadesPersona", "[{"}, {"Actividad", "1"}}},
        {"Habilidades/InsertarHabilidadPersona",
         {{"CodPersona", "101"}, {"habilidadesPersona", R"([{"I_ESTADO":true,"I_CODIGO":301}])"}, {"Actividad", "1"}}},  // skill of another area
        {"Habilidades/InsertarHabilidadPersona",
         {{"CodPersona", "101"}, {"habilidadesPersona", R"([{"I_ESTADO":"si","I_CODIGO":101}])"}, {"Actividad", "1"}}},
    };
    for (const auto& c : cases) {
        const json r = call(c.route, c.fields);
        // An accepted save answers with AREAS, so its absence is checked beside the error: a reply
        // that carried both would fail.
        EXPECT_TRUE(r.contains("error") && !r.contains("AREAS")) << c.route << " " << r;
    }
    // Nothing of the refused saves was kept.
    EXPECT_EQ(call("Persona/ConsultarDatosExperienciaEstudioAreas", {{"CodigoRol", "201"}})["AREAS"]["NUMERO_HABILIDADADES"],
              json({3, 1, 0}));
    // The refused saves for area 1 must also leave its earlier marks in place, so its first skill
    // is still ticked.
    EXPECT_EQ(skills("101", "1")["HABILIDADES"][0]["habilidad_persona"], true);
}

}  // namespace
