// The older profile page on the app binary against the demo back end, reached through the
// automation's openScreen: the identity summary from the local record, the summary's experience,
// studies and areas, and the hourly price refused under 4500, refused by the server, and saved at
// 4500 into the local record.
#include "tests/e2e/app_session.h"

namespace e2e {
namespace {

class PerfilAnterior : public EndToEndTest {
protected:
    std::unique_ptr<AppSession> openPage(const std::string& profile = "phone") {
        Launch l = launch();
        l.profile = profile;
        auto app = start(l);
        EXPECT_TRUE(reachHome(*app, kValentina));
        app->must({{"cmd", "openScreen"}, {"id", "contacto"}});
        EXPECT_TRUE(app->waitUntil([&] { return backend.answered("Persona/ConsultarDatosExperienciaEstudioAreas") >= 1; }));
        EXPECT_TRUE(settle(*app));
        return app;
    }
    static std::string textOf(AppSession& app, const std::string& id) {
        auto f = app.find({{"id", id}, {"anywhere", true}});
        return f ? (*f)["object"].value("text", std::string("(no text)")) : std::string("(absent)");
    }
    static std::string colourOf(AppSession& app, const std::string& id) {
        auto f = app.find({{"id", id}, {"anywhere", true}});
        return f ? (*f)["object"].value("fill", std::string("(no fill)")) : std::string("(absent)");
    }
    static std::string takeAlert(AppSession& app) {
        const std::string alert = app.alertMessage();
        if (!alert.empty()) {
            EXPECT_TRUE(app.pressAlert("OK"));
        }
        return alert;
    }
    // Types the price into the editor's field and ends the editing; the alert it raised, if any.
    static std::string typePrice(AppSession& app, const std::string& price) {
        app.must({{"cmd", "focus"}, {"id", "campo_precio"}});
        app.must({{"cmd", "type"}, {"text", price}});
        app.must({{"cmd", "clearFocus"}});
        return takeAlert(app);
    }
    static std::string localPrice(AppSession& app) { return storeValue(app.dataDir(), "SELECT PRECIO_HORA FROM DATOS_PERSONA"); }
};

TEST_F(PerfilAnterior, ThePageShowsTheRecordAndTheSummary) {
    auto app = openPage();
    EXPECT_EQ(textOf(*app, "nombre_contacto"), "Valentina Gómez");
    EXPECT_EQ(textOf(*app, "documento_contacto"), "1020304050");
    EXPECT_EQ(textOf(*app, "precio_contacto"), "$12,000");
    EXPECT_EQ(textOf(*app, "estudios_contacto"), "Técnico en servicio de restaurante");
    EXPECT_EQ(textOf(*app, "confirmacion_estudios"), "Validado");
    EXPECT_EQ(colourOf(*app, "confirmacion_estudios"), "#2BA597");
    EXPECT_EQ(textOf(*app, "confirmacion_experiencia"), "Validado");
    EXPECT_NE(textOf(*app, "experiencia_contacto").find(" años"), std::string::npos);
    for (const char* area : {"Meseros", "Bartender", "Barismo"}) EXPECT_TRUE(app->holds(area)) << area;
    EXPECT_EQ(fieldOf(backend.requests("Persona/ConsultarDatosExperienciaEstudioAreas").front(), "CodigoRol"), "201");
    app->screenshot("older-profile-phone");
    // The areas card leads to the older areas list.
    ASSERT_TRUE(app->tapId("tarjeta_areas_tocar"));
    EXPECT_TRUE(app->waitUntil([&] { return app->showsId("lista_editar_areas"); }));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(PerfilAnterior, ThePriceIsRefusedUnder4500AndSavedAt4500) {
    auto app = openPage();
    const std::string before = localPrice(*app);
    ASSERT_TRUE(app->tapId("tarjeta_precio_tocar"));
    ASSERT_TRUE(app->showsId("campo_precio"));
    app->screenshot("older-price-phone");

    // The field's first text is the page's, which is no price typed.
    ASSERT_TRUE(app->tapId("guardar_precio"));
    EXPECT_EQ(takeAlert(*app), "Debes indicar el precio por hora primero");
    struct Caso {
        const char* typed;
        const char* onEnd;
        const char* onSave;
    };
    for (const Caso& c : {Caso{"4499", "El valor mínimo debe ser mayor a $4,500", "El valor mínimo debe ser mayor a $4,500"},
                          Caso{"", "", "Debes indicar el precio por hora primero"},
                          Caso{"0", "El valor mínimo debe ser mayor a $4,500", "El valor mínimo debe ser mayor a $4,500"}}) {
        EXPECT_EQ(typePrice(*app, c.typed), c.onEnd) << c.typed;
        ASSERT_TRUE(app->tapId("guardar_precio"));
        EXPECT_EQ(takeAlert(*app), c.onSave) << c.typed;
    }
    EXPECT_TRUE(backend.requests("Persona/ActualizarValorHora").empty());

    // The server's refusal shows its text; the editor stays and the local price is kept.
    backend.admin("/admin/fault", {{"route", "Persona/ActualizarValorHora"},
                                   {"kind", "reply"},
                                   {"body", R"({"error":"No se pudo actualizar el valor"})"},
                                   {"times", 1}});
    EXPECT_EQ(typePrice(*app, "4500"), "");
    ASSERT_TRUE(app->tapId("guardar_precio"));
    ASSERT_TRUE(app->waitUntil([&] { return !app->alertMessage().empty(); }));
    EXPECT_EQ(takeAlert(*app), "No se pudo actualizar el valor");
    EXPECT_TRUE(app->showsId("campo_precio"));
    EXPECT_EQ(localPrice(*app), before);

    // Saved at 4500: the server, the local record and the page have it; the editor closes.
    ASSERT_TRUE(app->tapId("guardar_precio"));
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered("Persona/ActualizarValorHora") == 2; }));
    ASSERT_TRUE(settle(*app));
    const auto save = backend.requests("Persona/ActualizarValorHora").back();
    EXPECT_EQ(fieldOf(save, "valor_precio"), "4500");
    EXPECT_EQ(fieldOf(save, "codigo_rol_persona"), "201");
    EXPECT_EQ(app->alertMessage(), "");
    EXPECT_FALSE(app->showsId("campo_precio"));
    EXPECT_EQ(textOf(*app, "precio_contacto"), "$4,500");
    EXPECT_EQ(localPrice(*app), "4500");
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(PerfilAnterior, ThePhotoLeadsToThePickerAndTheCrop) {
    auto app = openPage();
    app->must({{"cmd", "pickPhoto"}, {"path", OBRIX_SOURCE_DIR "/backend/data/Archivos/Obrix/Foto/Foto101.jpg"}});
    ASSERT_TRUE(app->tapId("foto_contacto"));
    // The picker opens 100 ms after the tap, over the page.
    app->advance(100);
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("AjusteFoto"); }));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

}  // namespace
}  // namespace e2e
