// The worker's areas of work on the app binary against the demo back end: from the profile hub
// to the areas list and back, an area taken with one of its roles through the two-level
// chooser, its skills ticked and saved (the local summary checked in the store), and a skills
// save lost on the network that keeps the worker's ticks, and each screen offline.
#include <sqlite3.h>

#include "tests/e2e/app_session.h"

namespace e2e {
namespace {

class Areas : public EndToEndTest {
protected:
    static std::string textOf(AppSession& app, const std::string& id) {
        auto f = app.find({{"id", id}});
        return f ? (*f)["object"].value("text", std::string("(no text)")) : std::string("(absent)");
    }
    // The hub, then its "Areas de desempeño" card, then the list drawn from its reply.
    bool openAreas(AppSession& app) {
        return app.tapId("btn_subirfoto") && app.waitUntil([&] { return onScreen(app, "Perfil Vidizuv"); }) &&
               app.reveal("scroll_perfil", "areas_desempeno") && app.tapId("areas_desempeno") && onAreasList(app);
    }
    bool onAreasList(AppSession& app) {
        return app.waitUntil([&] { return app.showsId("fichaAreas") && app.holds("Agregar otra área de desempeño"); }) &&
               settle(app);
    }
    bool onSkills(AppSession& app) {
        return app.waitUntil([&] { return app.showsId("habilidad_1"); }) && settle(app);
    }
    // column:value pairs of a table of the app's store, by the first column.
    static std::string storeRows(AppSession& app, const std::string& table, const std::string& columns) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2((app.dataDir() + "/documents/ObrixT.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK)
            return "(no store)";
        sqlite3_stmt* q = nullptr;
        const std::string sql = "SELECT group_concat(" + columns + ", ',') FROM (SELECT * FROM " + table + " ORDER BY 1)";
        std::string rows = "(no table)";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW)
            rows = sqlite3_column_text(q, 0) ? reinterpret_cast<const char*>(sqlite3_column_text(q, 0)) : "";
        sqlite3_finalize(q);
        sqlite3_close(db);
        return rows;
    }
};

class AreasOnProfile : public Areas, public ::testing::WithParamInterface<const char*> {};

TEST_P(AreasOnProfile, AnAreaIsTakenWithARoleAndItsSkillsAreTickedAndSaved) {
    const std::string profile = GetParam();
    Launch l = launch();
    l.profile = profile;
    auto app = start(l);
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openAreas(*app));
    EXPECT_EQ(fieldOf(backend.requests("Persona/consultarAreasPersona").front(), "CodPersona"), "101");
    // One card per held area, with the worker's role; Barismo has none chosen.
    for (const char* text : {"Meseros", "Mesero", "Bartender", "Auxiliar de barra", "Barismo"})
        EXPECT_TRUE(app->holds(text)) << text;
    EXPECT_FALSE(app->holds("Cocina")) << "an area not held has no card";
    app->screenshot("areas-list-" + profile);
    ASSERT_TRUE(app->tapId("roles_1"));
    const auto urls = app->openedUrls();
    ASSERT_FALSE(urls.empty());
    EXPECT_EQ(urls.back(), "https://www.obrix.example/obrixers");

    // Back to the hub, and in again.
    ASSERT_TRUE(app->tapId("volver_areas"));
    ASSERT_TRUE(app->waitUntil([&] { return onScreen(*app, "Perfil Vidizuv"); }));
    EXPECT_FALSE(app->showsId("fichaAreas"));
    ASSERT_TRUE(app->reveal("scroll_perfil", "areas_desempeno") && app->tapId("areas_desempeno"));
    ASSERT_TRUE(onAreasList(*app));

    // The add screen: an area first, then one of its roles.
    ASSERT_TRUE(app->reveal("scroll_areas", "agregar_area") && app->tapId("agregar_area"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("dropdow_area"); }));
    app->advance(20);  // the arrows turn
    ASSERT_TRUE(app->tapId("guardar_area"));
    ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == "Debes seleccionar un área de desempeño"; }));
    ASSERT_TRUE(app->pressAlert("Aceptar"));
    ASSERT_TRUE(app->tapId("dropdow_area"));
    // The areas not held, in code order.
    EXPECT_TRUE(app->shows("Cocina") && app->shows("Aseo") && app->shows("Logística"));
    EXPECT_FALSE(app->showsId("dropdow_area_4"));
    app->screenshot("areas-add-open-" + profile);
    ASSERT_TRUE(app->tapId("dropdow_area_1"));
    EXPECT_FALSE(app->showsId("dropdow_area_1")) << "the list closes on a choice";
    ASSERT_TRUE(app->tapId("guardar_area"));
    ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == "Debes seleccionar un rol correspondiente"; }));
    ASSERT_TRUE(app->pressAlert("Aceptar"));
    ASSERT_TRUE(app->tapId("dropdow_rol"));
    EXPECT_TRUE(app->shows("Cocinero de línea") && app->shows("Auxiliar de cocina") && app->shows("Steward"));
    app->screenshot("areas-add-roles-" + profile);
    ASSERT_TRUE(app->tapId("dropdow_rol_2"));
    EXPECT_EQ(textOf(*app, "dropdow_rol_etiqueta"), "Auxiliar de cocina");
    app->screenshot("areas-add-chosen-" + profile);
    EXPECT_TRUE(backend.requests("Persona/AgregarAreaRol").empty());
    ASSERT_TRUE(app->tapId("guardar_area"));
    ASSERT_TRUE(onAreasList(*app));
    const auto added = backend.requests("Persona/AgregarAreaRol");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(fieldOf(added.front(), "codigo_persona"), "101");
    EXPECT_EQ(fieldOf(added.front(), "codigoRolArea"), "32");
    EXPECT_EQ(fieldOf(added.front(), "codigoArea"), "3");
    EXPECT_TRUE(app->holds("Cocina") && app->holds("Auxiliar de cocina")) << "the reloaded list shows the new area";
    // The lookup tables of that load: the areas still free, and the roles of every area.
    EXPECT_EQ(storeRows(*app, "AREAS_DISPONIBLE", "CODIGO_AREA || ':' || DESCRIPCION_AREA"), "5:Aseo,6:Logística");
    EXPECT_EQ(storeRows(*app, "AREAS_ROLES", "CODIGO_ROL || ':' || CODIGO_AREA"),
              "11:1,12:1,13:1,21:2,22:2,31:3,32:3,33:3,41:4,42:4,51:5,52:5,61:6,62:6");

    // The new area's skills: none held yet; two ticked and saved.
    ASSERT_TRUE(app->reveal("scroll_areas", "habilidades_3") && app->tapId("habilidades_3"));
    ASSERT_TRUE(onSkills(*app));
    EXPECT_EQ(fieldOf(backend.requests("Habilidades/ConsultarActividadesHabilidadesPersona").front(), "CodAreaDesem"), "3");
    EXPECT_TRUE(app->shows("Cocina caliente") && app->showsId("habilidad_off_1") && !app->showsId("habilidad_on_1"));
    ASSERT_TRUE(app->tapId("habilidad_1"));
    ASSERT_TRUE(app->tapId("habilidad_4"));
    EXPECT_TRUE(app->showsId("habilidad_on_1") && !app->showsId("habilidad_off_1"));
    app->screenshot("skills-" + profile);
    ASSERT_TRUE(app->tapId("guardar_habilidades"));
    ASSERT_TRUE(app->waitUntil([&] { return !app->showsId("fichaHabilidades"); }));
    ASSERT_TRUE(onAreasList(*app));
    const auto saved = backend.requests("Habilidades/InsertarHabilidadPersona");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(fieldOf(saved.front(), "CodPersona"), "101");
    EXPECT_EQ(fieldOf(saved.front(), "Actividad"), "3");
    EXPECT_EQ(Json::parse(fieldOf(saved.front(), "habilidadesPersona"), nullptr, false),
              Json::parse(R"([{"I_ESTADO":true,"I_CODIGO":301},{"I_ESTADO":false,"I_CODIGO":302},
                              {"I_ESTADO":false,"I_CODIGO":303},{"I_ESTADO":true,"I_CODIGO":304},
                              {"I_ESTADO":false,"I_CODIGO":305}])"));
    EXPECT_EQ(backend.requests("Persona/consultarAreasPersona").size(), 4u) << "the list was loaded afresh";
    // The summary the save answered with, kept on the phone.
    EXPECT_EQ(storeRows(*app, "AREAS_PERSONA", "CODIGO_AREA || ':' || DESCRIPCION_AREA || ':' || HABILIDADES_AREA"),
              "1:Meseros:3,2:Bartender:1,3:Cocina:2,4:Barismo:0");

    ASSERT_TRUE(app->tapId("volver_areas"));
    ASSERT_TRUE(app->waitUntil([&] { return onScreen(*app, "Perfil Vidizuv"); }));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

INSTANTIATE_TEST_SUITE_P(Profiles, AreasOnProfile, ::testing::Values("phone", "tablet", "wide"));

TEST_F(Areas, ASkillsSaveLostOnTheNetworkKeepsTheTicks) {
    auto app = start();
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openAreas(*app));
    ASSERT_TRUE(app->tapId("habilidades_1"));
    ASSERT_TRUE(onSkills(*app));
    // Held: the first three of Meseros.
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(app->showsId("habilidad_on_" + std::to_string(n)), n <= 3) << n;

    // The back arrow after a change sends nothing and uncovers the list as it was.
    ASSERT_TRUE(app->tapId("habilidad_5"));
    ASSERT_TRUE(app->tapId("volver_habilidades"));
    EXPECT_FALSE(app->showsId("fichaHabilidades"));
    EXPECT_TRUE(app->showsId("habilidades_1"));
    EXPECT_EQ(backend.requests("Persona/consultarAreasPersona").size(), 1u);

    ASSERT_TRUE(app->tapId("habilidades_1"));
    ASSERT_TRUE(onSkills(*app));
    EXPECT_FALSE(app->showsId("habilidad_on_5")) << "the ticks of a screen left are gone";
    ASSERT_TRUE(app->tapId("habilidad_1"));
    ASSERT_TRUE(app->tapId("habilidad_5"));
    backend.admin("/admin/fault", {{"route", "Habilidades/InsertarHabilidadPersona"}, {"kind", "drop"}, {"times", 1}});
    ASSERT_TRUE(app->tapId("guardar_habilidades"));
    ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == "Parece que ha ocurrido algo, intentalo nuevamente"; }));
    ASSERT_TRUE(app->pressAlert("OK"));
    EXPECT_TRUE(app->showsId("fichaHabilidades")) << "the screen stays";
    EXPECT_TRUE(app->showsId("habilidad_off_1") && app->showsId("habilidad_on_5")) << "with the worker's ticks";
    EXPECT_EQ(storeRows(*app, "AREAS_PERSONA", "CODIGO_AREA || ':' || HABILIDADES_AREA"), "1:3,2:1,4:0")
        << "the hub's summary, untouched";

    // Tried again, it goes through with the same ticks.
    ASSERT_TRUE(app->tapId("guardar_habilidades"));
    ASSERT_TRUE(app->waitUntil([&] { return !app->showsId("fichaHabilidades"); }));
    ASSERT_TRUE(onAreasList(*app));
    const auto saved = backend.requests("Habilidades/InsertarHabilidadPersona");
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(fieldOf(saved[0], "habilidadesPersona"), fieldOf(saved[1], "habilidadesPersona"));
    EXPECT_EQ(Json::parse(fieldOf(saved[1], "habilidadesPersona"), nullptr, false),
              Json::parse(R"([{"I_ESTADO":false,"I_CODIGO":101},{"I_ESTADO":true,"I_CODIGO":102},
                              {"I_ESTADO":true,"I_CODIGO":103},{"I_ESTADO":false,"I_CODIGO":104},
                              {"I_ESTADO":true,"I_CODIGO":105}])"));
    EXPECT_EQ(storeRows(*app, "AREAS_PERSONA", "CODIGO_AREA || ':' || HABILIDADES_AREA"), "1:3,2:1,4:0");
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(Areas, OfflineEachScreenSaysSoAndKeepsWhatItHas) {
    auto app = start();
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openAreas(*app));
    const auto offline = [&](bool off) { app->must({{"cmd", "probe"}, {"reachable", off ? Json(false) : Json(nullptr)}}); };

    // The add screen keeps its choices under the alert.
    ASSERT_TRUE(app->reveal("scroll_areas", "agregar_area") && app->tapId("agregar_area"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("dropdow_area"); }));
    ASSERT_TRUE(app->tapId("dropdow_area") && app->tapId("dropdow_area_2"));
    ASSERT_TRUE(app->tapId("dropdow_rol") && app->tapId("dropdow_rol_1"));
    offline(true);
    ASSERT_TRUE(app->tapId("guardar_area"));
    ASSERT_TRUE(app->waitUntil([&] {
        return app->alertMessage() == "No se ha podido enviar los datos, revisa tu conexión a internet";
    }));
    ASSERT_TRUE(app->pressAlert("OK"));
    EXPECT_EQ(textOf(*app, "dropdow_area_etiqueta"), "Aseo");
    EXPECT_EQ(textOf(*app, "dropdow_rol_etiqueta"), "Auxiliar de aseo");
    EXPECT_TRUE(backend.requests("Persona/AgregarAreaRol").empty());

    // The list opened offline shows neither cards nor the add line, and the lookup tables stay.
    ASSERT_TRUE(app->tapId("volver_agregar_area"));
    ASSERT_TRUE(app->waitUntil([&] {
        return app->alertMessage() == "No se ha podido cargar los datos, revisa tu conexión a internet";
    }));
    ASSERT_TRUE(app->pressAlert("OK"));
    EXPECT_TRUE(app->showsId("fichaAreas"));
    EXPECT_FALSE(app->holds("Agregar otra área de desempeño"));
    EXPECT_FALSE(app->holds("Meseros"));
    EXPECT_EQ(storeRows(*app, "AREAS_DISPONIBLE", "CODIGO_AREA"), "3,5,6");

    // The skills of a card, saved offline: the alert, and the screen with its ticks.
    offline(false);
    ASSERT_TRUE(app->tapId("volver_areas"));
    ASSERT_TRUE(app->waitUntil([&] { return onScreen(*app, "Perfil Vidizuv"); }) && settle(*app));
    ASSERT_TRUE(app->reveal("scroll_perfil", "areas_desempeno") && app->tapId("areas_desempeno"));
    ASSERT_TRUE(onAreasList(*app));
    ASSERT_TRUE(app->tapId("habilidades_2"));
    ASSERT_TRUE(onSkills(*app));
    ASSERT_TRUE(app->tapId("habilidad_3"));
    offline(true);
    ASSERT_TRUE(app->tapId("guardar_habilidades"));
    ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == "Revise su conexión e intente nuevamente"; }));
    ASSERT_TRUE(app->pressAlert("OK"));
    EXPECT_TRUE(app->showsId("fichaHabilidades") && app->showsId("habilidad_on_3"));
    EXPECT_FALSE(loading(*app));
    EXPECT_TRUE(backend.requests("Habilidades/InsertarHabilidadPersona").empty());
    EXPECT_EQ(app->containedErrors(), Json::array());
    offline(false);
    EXPECT_EQ(quit(*app), 0);
}

}  // namespace
}  // namespace e2e
