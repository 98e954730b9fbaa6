// The older areas list and checklist on the app binary against the demo back end, reached through
// the automation's openScreen: the list from the local areas, a deletion that rewrites the local
// areas and the home's area line, a deletion answered with something that is not JSON, and the
// checklist with its fixed rows and its save.
#include "tests/e2e/app_session.h"

namespace e2e {
namespace {

class AreasAnteriores : public EndToEndTest {
protected:
    // Signed in, with the local areas refreshed by the profile hub, then the screen asked for.
    std::unique_ptr<AppSession> openAfterHub(const Worker& worker, const std::string& screen) {
        auto app = start();
        EXPECT_TRUE(reachHome(*app, worker));
        app->must({{"cmd", "openScreen"}, {"id", "fichaPerfil"}});
        EXPECT_TRUE(app->waitUntil([&] { return backend.answered("Persona/ConsultarDatosExperienciaEstudioAreas") == 1; }));
        EXPECT_TRUE(settle(*app));
        app->must({{"cmd", "openScreen"}, {"id", screen}});
        return app;
    }
    static std::string localAreas(AppSession& app) {
        return storeValue(app.dataDir(),
                          "SELECT group_concat(CODIGO_AREA || ':' || DESCRIPCION_AREA || ':' || HABILIDADES_AREA, ',') "
                          "FROM (SELECT * FROM AREAS_PERSONA ORDER BY CODIGO_AREA)");
    }
    static std::string areaLine(AppSession& app) { return storeValue(app.dataDir(), "SELECT AREA_D FROM DATOS_PERSONA"); }
};

TEST_F(AreasAnteriores, TheListShowsTheLocalAreasAndADeletionRewritesThem) {
    auto app = openAfterHub(kValentina, "editar_areas");
    // The cards come 200 ms after the list opens.
    EXPECT_FALSE(app->showsId("tarjeta_area_1"));
    app->advance(200);
    ASSERT_TRUE(app->showsId("tarjeta_area_3"));
    EXPECT_TRUE(app->shows("Meseros"));
    EXPECT_TRUE(app->shows("Habilidades: 3"));
    EXPECT_TRUE(app->shows("Bartender"));
    app->screenshot("older-areas-phone");

    // Bartender goes; the list opens again from the rewritten table.
    ASSERT_TRUE(app->tapId("borrar_area_2"));
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered("Persona/EliminarArea") == 1; }));
    ASSERT_TRUE(settle(*app));
    EXPECT_EQ(fieldOf(backend.requests("Persona/EliminarArea").front(), "codigo_area"), "2");
    EXPECT_EQ(fieldOf(backend.requests("Persona/EliminarArea").front(), "codigo_persona"), "101");
    app->advance(200);
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("tarjeta_area_2") && !app->showsId("tarjeta_area_3"); }));
    EXPECT_FALSE(app->shows("Bartender"));
    EXPECT_EQ(localAreas(*app), "1:Meseros:3,4:Barismo:0");
    EXPECT_EQ(areaLine(*app), "Meseros");

    // A reply that is not JSON deletes nothing here either: the alert, and both tables as they were.
    backend.admin("/admin/fault", {{"route", "Persona/EliminarArea"}, {"kind", "not-json"}, {"times", 1}});
    ASSERT_TRUE(app->tapId("borrar_area_1"));
    ASSERT_TRUE(app->waitUntil([&] { return !app->alertMessage().empty(); }));
    EXPECT_EQ(app->alertMessage(), "Algo ha salido mal, no se ha podido realizar la búsqueda");
    ASSERT_TRUE(app->pressAlert("OK"));
    EXPECT_EQ(localAreas(*app), "1:Meseros:3,4:Barismo:0");
    EXPECT_EQ(areaLine(*app), "Meseros");
    EXPECT_TRUE(app->shows("Meseros"));

    // The last areas go: the list opens empty and the home's area line is empty.
    for (int left = 2; left >= 1; --left) {
        ASSERT_TRUE(app->tapId("borrar_area_1"));
        ASSERT_TRUE(settle(*app));
        app->advance(200);
        ASSERT_TRUE(app->waitUntil([&] { return !app->showsId("tarjeta_area_" + std::to_string(left)); }));
    }
    EXPECT_EQ(localAreas(*app), "");
    EXPECT_EQ(areaLine(*app), "");
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(AreasAnteriores, TheChecklistKeepsHeldAreasAndSavesTheOthers) {
    auto app = openAfterHub(kValentina, "editar_areas");
    app->advance(200);
    ASSERT_TRUE(app->tapId("agregar_area"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("area_6"); }));
    ASSERT_TRUE(settle(*app));
    EXPECT_EQ(fieldOf(backend.requests("TipoActividad/ConsultarTipoActividad").front(), "CodigoPersona"), "101");
    app->screenshot("older-areas-checklist-phone");

    // A held row stays ticked; an unheld one flips, twice back to where it was, once more on.
    ASSERT_TRUE(app->tapId("fila_area_1"));
    ASSERT_TRUE(app->tapId("fila_area_3"));
    ASSERT_TRUE(app->tapId("fila_area_3"));
    ASSERT_TRUE(app->tapId("fila_area_5"));
    ASSERT_TRUE(app->tapId("guardar_areas"));
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered("Persona/AgregarArea") == 1; }));
    const auto save = backend.requests("Persona/AgregarArea").front();
    EXPECT_EQ(fieldOf(save, "AreaObx"), "[1,1,0,1,1,0]");
    EXPECT_EQ(fieldOf(save, "CodigoArea"), "[1,2,3,4,5,6]");
    // Back on the older list, which shows the new area from the rewritten table.
    ASSERT_TRUE(settle(*app));
    app->advance(200);
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("tarjeta_area_4"); }));
    EXPECT_TRUE(app->holds("Aseo"));
    EXPECT_EQ(localAreas(*app), "1:Meseros:3,2:Bartender:1,4:Barismo:0,5:Aseo:0");
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(AreasAnteriores, NothingTickedIsRefusedEveryTime) {
    auto app = start();
    ASSERT_TRUE(reachHome(*app, kCamila));
    // The home asks her for her locations first.
    ASSERT_TRUE(settle(*app));
    while (!app->alerts().empty()) app->must({{"cmd", "pressAlert"}, {"index", 1}});
    app->must({{"cmd", "openScreen"}, {"id", "AgregarAreas"}});
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("area_1"); }));
    ASSERT_TRUE(settle(*app));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(app->tapId("guardar_areas"));
        EXPECT_EQ(app->alertMessage(), "Debes elegir por lo menos un área de desempeño.");
        ASSERT_TRUE(app->pressAlert("OK"));
    }
    EXPECT_EQ(backend.requests("Persona/AgregarArea").size(), 0u);
    // The back arrow returns to the older list.
    ASSERT_TRUE(app->tapId("regresar"));
    EXPECT_TRUE(app->waitUntil([&] { return app->showsId("lista_editar_areas"); }));
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(AreasAnteriores, TheSkillsChecklistSavesTheArrivedAndTheCurrentStates) {
    auto app = openAfterHub(kValentina, "habilidades");
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("habilidad_5"); }));
    ASSERT_TRUE(settle(*app));
    EXPECT_TRUE(app->showsId("marcada_1"));
    EXPECT_TRUE(app->showsId("desmarcada_4"));
    app->screenshot("older-skills-phone");
    // One flips off, one on, one twice back to where it was.
    for (const char* skill : {"habilidad_2", "habilidad_4", "habilidad_5", "habilidad_5"}) ASSERT_TRUE(app->tapId(skill));
    EXPECT_TRUE(app->showsId("desmarcada_2"));
    EXPECT_TRUE(app->showsId("marcada_4"));
    ASSERT_TRUE(app->tapId("guardar_habilidades"));
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered("Habilidades/InsertarHabilidadPersona") == 1; }));
    const auto save = backend.requests("Habilidades/InsertarHabilidadPersona").front();
    EXPECT_EQ(fieldOf(save, "CodPersona"), "101");
    EXPECT_EQ(fieldOf(save, "CodHab"), "[101,102,103,104,105]");
    EXPECT_EQ(fieldOf(save, "CodAreaDesem"), "1");
    EXPECT_EQ(fieldOf(save, "estado_inicial"), R"(["true","true","true","false","false"])");
    EXPECT_EQ(fieldOf(save, "habilidad_persona"), R"(["true","false","true","true","false"])");
    // The older list follows, from the local areas the reply rewrote.
    ASSERT_TRUE(settle(*app));
    app->advance(200);
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("tarjeta_area_1"); }));
    EXPECT_EQ(localAreas(*app), "1:Meseros:3,2:Bartender:1,4:Barismo:0");
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(AreasAnteriores, ACardOpensTheLiveSkillsOverTheList) {
    auto app = openAfterHub(kValentina, "editar_areas");
    app->advance(200);
    ASSERT_TRUE(app->tapId("abrir_area_1"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Servicio a la mesa"); }));
    ASSERT_TRUE(settle(*app));
    // The older list lies underneath, for the skills' back arrow to uncover.
    EXPECT_TRUE(app->find({{"id", "lista_editar_areas"}, {"anywhere", true}}).has_value());
    EXPECT_EQ(fieldOf(backend.requests("Habilidades/ConsultarActividadesHabilidadesPersona").front(), "CodAreaDesem"), "1");
    EXPECT_EQ(quit(*app), 0);
}

}  // namespace
}  // namespace e2e
