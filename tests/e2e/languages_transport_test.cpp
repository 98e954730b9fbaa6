// The worker's languages and means of transport on the app binary against the demo back end:
// from the hub to each screen and back, a language added with a recording of the voice (on the
// automation's recorder) that is stopped before its upload and when the form is left, and the
// means of transport ticked, filled in and saved as one JSON array.
#include <sqlite3.h>

#include <filesystem>

#include "motor/codec/base64.h"
#include "motor/media/sound_file.h"
#include "tests/e2e/app_session.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

class IdiomasTransporte : public EndToEndTest {
protected:
    std::string onServer(const std::string& name) { return backend.dataDir() + "/Archivos/Obrix/Grabacion/" + name; }
    static std::string onPhone(AppSession& app, const std::string& name) { return app.dataDir() + "/documents/" + name; }
    static bool whole(const std::string& path) { return motor::media::sound::inspect(path).valid; }
    // The automation's recorder: no microphone, and stopping it leaves a short silent file.
    std::unique_ptr<AppSession> startRecording(const Launch& l) {
        auto app = start(l);
        app->must({{"cmd", "recorder"}, {"fake", true}});
        return app;
    }

    // From the hub's row to the list with its reply drawn.
    bool openLanguages(AppSession& app) {
        return reveal(app, "scroll_perfil", "idiomas") && app.tapId("idiomas") &&
               app.waitUntil([&] { return app.showsId("agregar_idioma") && !loading(app); });
    }
    static bool openForm(AppSession& app) {
        return app.tapId("agregar_idioma") && app.waitUntil([&] { return app.showsId("guardar_idioma"); });
    }
    // The drop-down's row n (from 1) of the variable's options.
    static bool choose(AppSession& app, const std::string& variable, int n) {
        return app.tapId("combo_" + variable) && app.tapId("combo_" + variable + "_" + std::to_string(n));
    }
    bool openTransport(AppSession& app) {
        return reveal(app, "scroll_perfil", "medio_transporte") && app.tapId("medio_transporte") &&
               app.waitUntil([&] { return app.showsId("transporte_1") && !loading(app); });
    }
    static Json sentArray(const obrix::backend::admin::LoggedRequest& r) {
        return Json::parse(fieldOf(r, "arregloTransporte"), nullptr, false);
    }
};

TEST_F(IdiomasTransporte, ALanguageIsAddedWithItsRecordingStoppedAndWholeBeforeTheUpload) {
    auto app = startRecording(launch());
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openHub(*app));
    ASSERT_TRUE(openLanguages(*app));
    EXPECT_EQ(fieldOf(backend.requests("Persona/ConsultarIdiomas").front(), "CodigoRol"), "201");
    for (const char* text : {"Idiomas", "Español", "Nativo", "Inglés", "Intermedio", "Validado"})
        EXPECT_TRUE(app->shows(text)) << text;
    app->screenshot("languages-phone");

    ASSERT_TRUE(openForm(*app));
    ASSERT_TRUE(app->tapId("guardar_idioma"));
    EXPECT_EQ(app->alertMessage(), "Debes elegir el idioma.");
    ASSERT_TRUE(app->pressAlert("Aceptar"));
    EXPECT_FALSE(app->showsId("grabar_idioma")) << "no language, no recording";

    // The drop-down lies over the form below it.
    ASSERT_TRUE(app->tapId("combo_respuesta2"));
    EXPECT_TRUE(app->showsId("combo_respuesta2_4"));
    app->screenshot("language-form-dropdown-phone");
    ASSERT_TRUE(app->tapId("combo_respuesta2_3"));
    EXPECT_FALSE(app->showsId("combo_respuesta2_4"));
    EXPECT_TRUE(app->shows("Portugués"));
    // The text to read comes out of the local store's Base64 whole, accents included.
    EXPECT_EQ(textOf(*app, "texto_para_leer"),
              "Boa tarde, sejam bem-vindos. Hoje temos feijoada e suco de maracujá. Posso ajudar com a escolha do prato?");
    ASSERT_TRUE(app->tapId("guardar_idioma"));
    EXPECT_EQ(app->alertMessage(), "Debes elegir el nivel del idioma.");
    ASSERT_TRUE(app->pressAlert("Aceptar"));
    ASSERT_TRUE(choose(*app, "codigoNivel", 3));
    EXPECT_TRUE(app->shows("Avanzado"));
    ASSERT_TRUE(app->tapId("certificado_idioma"));

    ASSERT_TRUE(reveal(*app, "scroll_nuevo_idioma", "grabar_idioma"));
    ASSERT_TRUE(app->tapId("grabar_idioma"));
    EXPECT_EQ(textOf(*app, "estado_grabacion"), "GRABANDO");
    app->screenshot("language-form-recording-phone");
    EXPECT_FALSE(fs::exists(onPhone(*app, "Grabacion101-3.wav"))) << "still recording";

    // Saved while recording: the recording is stopped first and only its whole file goes.
    ASSERT_TRUE(app->tapId("guardar_idioma"));
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered("MediosPersona/InsertarMedio") == 1; }));
    const auto added = backend.requests("Persona/AgregarIdioma");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(fieldOf(added.front(), "codigo_rol"), "201");
    EXPECT_EQ(fieldOf(added.front(), "codigoIdioma"), "3");
    EXPECT_EQ(fieldOf(added.front(), "codigoNivel"), "3");
    EXPECT_EQ(fieldOf(added.front(), "certificado"), "1");
    EXPECT_TRUE(whole(onPhone(*app, "Grabacion101-3.wav")));
    EXPECT_TRUE(whole(onServer("Grabacion101-3.mp3"))) << "the server has the whole recording";
    EXPECT_EQ(fs::file_size(onServer("Grabacion101-3.mp3")), fs::file_size(onPhone(*app, "Grabacion101-3.wav")));
    const auto upload = backend.requests("SubirIdioma.php");
    ASSERT_EQ(upload.size(), 1u);
    EXPECT_EQ(upload.front().details.at("filename"), "Grabacion101-3.mp3");
    const auto registered = backend.requests("MediosPersona/InsertarMedio").front();
    EXPECT_EQ(fieldOf(registered, "RutaImagen"), "Archivos/Obrix/Grabacion/Grabacion101-3.mp3");
    EXPECT_EQ(fieldOf(registered, "TipoMedio"), "19");
    EXPECT_EQ(fieldOf(registered, "CodigoRol"), "201");

    // The list again, with the new language; the server keeps the recording with it.
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Portugués") && app->showsId("agregar_idioma"); }));
    const Json held = backend.call("Persona/ConsultarIdiomas", {{"CodigoRol", "201"}})["PERSONA_IDIOMA"];
    EXPECT_EQ(held["C_IDIOMA"], Json::parse(R"(["Español", "Inglés", "Portugués"])"));
    EXPECT_EQ(held["RUTA_GRABACION"][2], "Archivos/Obrix/Grabacion/Grabacion101-3.mp3");

    ASSERT_TRUE(app->tapId("volver_idiomas"));
    ASSERT_TRUE(app->waitUntil([&] { return onScreen(*app, "Perfil Vidizuv"); }));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);

    // The lookup lists of the form, the reading text kept in Base64.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((app->dataDir() + "/documents/ObrixT.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "SELECT C_DESCRIPCION, C_TEXTO_IDIOMA FROM IDIOMAS WHERE I_CODIGO = 1", -1, &q, nullptr);
    ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sqlite3_column_text(q, 0))), "Español");
    const auto texto = motor::codec::base64Decode(reinterpret_cast<const char*>(sqlite3_column_text(q, 1)));
    ASSERT_TRUE(texto.has_value());
    EXPECT_EQ(texto->rfind("Buenos días, bienvenidos", 0), 0u);
    sqlite3_finalize(q);
    sqlite3_prepare_v2(db, "SELECT group_concat(I_CODIGO || ':' || C_DESCRIPCION, ',') FROM NIVELES", -1, &q, nullptr);
    ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sqlite3_column_text(q, 0))),
              "1:Básico,2:Intermedio,3:Avanzado,4:Nativo");
    sqlite3_finalize(q);
    sqlite3_close(db);
}

TEST_F(IdiomasTransporte, AnotherLanguageOrLeavingTheFormStopsTheRecordingAndARefusalStillUploads) {
    auto app = startRecording(launch());
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openHub(*app));
    ASSERT_TRUE(openLanguages(*app));
    ASSERT_TRUE(openForm(*app));
    ASSERT_TRUE(choose(*app, "respuesta2", 4));
    ASSERT_TRUE(reveal(*app, "scroll_nuevo_idioma", "grabar_idioma"));
    ASSERT_TRUE(app->tapId("grabar_idioma"));
    EXPECT_EQ(textOf(*app, "estado_grabacion"), "GRABANDO");

    // Another language: the French recording ends there, whole; the new one has not begun.
    ASSERT_TRUE(scrollTo(*app, "scroll_nuevo_idioma", 0));
    ASSERT_TRUE(choose(*app, "respuesta2", 3));
    ASSERT_TRUE(app->waitUntil([&] { return whole(onPhone(*app, "Grabacion101-4.wav")); }));
    EXPECT_FALSE(app->showsId("estado_grabacion"));
    ASSERT_TRUE(reveal(*app, "scroll_nuevo_idioma", "grabar_idioma"));
    ASSERT_TRUE(app->tapId("grabar_idioma"));
    EXPECT_EQ(textOf(*app, "estado_grabacion"), "GRABANDO");

    // Leaving the form ends the Portuguese recording too; nothing is sent.
    ASSERT_TRUE(app->tapId("volver_nuevo_idioma"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("agregar_idioma") && !loading(*app); }));
    ASSERT_TRUE(app->waitUntil([&] { return whole(onPhone(*app, "Grabacion101-3.wav")); }));
    EXPECT_TRUE(backend.requests("Persona/AgregarIdioma").empty());
    EXPECT_TRUE(backend.requests("SubirIdioma.php").empty());

    // Opened again, the form starts unchosen.
    ASSERT_TRUE(openForm(*app));
    ASSERT_TRUE(app->tapId("guardar_idioma"));
    EXPECT_EQ(app->alertMessage(), "Debes elegir el idioma.");
    ASSERT_TRUE(app->pressAlert("Aceptar"));

    // A language the worker already holds: recorded and stopped with the toggle, refused by the
    // server, whose text shows; the list opens again and the new recording goes all the same.
    ASSERT_TRUE(choose(*app, "respuesta2", 1));
    ASSERT_TRUE(choose(*app, "codigoNivel", 4));
    ASSERT_TRUE(reveal(*app, "scroll_nuevo_idioma", "grabar_idioma"));
    ASSERT_TRUE(app->tapId("grabar_idioma"));
    ASSERT_TRUE(app->tapId("grabar_idioma"));
    EXPECT_EQ(textOf(*app, "estado_grabacion"), "FINALIZADO");
    ASSERT_TRUE(app->tapId("guardar_idioma"));
    ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == "Ya tienes registrado este idioma."; }));
    EXPECT_EQ(fieldOf(backend.requests("Persona/AgregarIdioma").front(), "certificado"), "0");
    ASSERT_TRUE(app->pressAlert("Aceptar"));
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered("MediosPersona/InsertarMedio") == 1; }));
    EXPECT_TRUE(whole(onServer("Grabacion101-1.mp3")));
    EXPECT_EQ(fs::file_size(onServer("Grabacion101-1.mp3")), fs::file_size(onPhone(*app, "Grabacion101-1.wav")));
    EXPECT_TRUE(app->showsId("agregar_idioma"));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(IdiomasTransporte, TheMeansOfTransportAreTickedFilledInAndSavedAsOneArray) {
    auto app = start();
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openHub(*app));
    ASSERT_TRUE(openTransport(*app));
    EXPECT_EQ(fieldOf(backend.requests("Persona/consultarTransportePersona").front(), "codigo_persona"), "101");
    // The saved motorbike: ticked, its three texts shown in its fields.
    for (const char* text : {"Rojo", "Yamaha", "ABC12D"}) EXPECT_TRUE(app->shows(text)) << text;
    EXPECT_FALSE(app->shows("Tipo(Bus, Taxi)"));
    app->screenshot("transport-phone");

    // A bicycle ticked and unticked leaves nothing of it; the public transport gets its kind.
    ASSERT_TRUE(app->tapId("transporte_2"));
    EXPECT_TRUE(app->shows("Marca"));
    ASSERT_TRUE(app->tapId("transporte_2"));
    EXPECT_FALSE(app->shows("Marca"));
    ASSERT_TRUE(app->tapId("transporte_1"));
    ASSERT_TRUE(app->typeInto({{"id", "adicional_1_publico"}}, "Bus"));
    app->screenshot("transport-ticked-phone");

    // The save fails on the network: the screen stays as it was, without an alert.
    backend.admin("/admin/fault", {{"route", "Persona/InsertarTransporte"}, {"kind", "http-500"}, {"times", 1}});
    ASSERT_TRUE(app->tapId("guardar_transporte"));
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered("Persona/InsertarTransporte") == 1 && !loading(*app); }));
    EXPECT_EQ(app->alertMessage(), "");
    EXPECT_TRUE(app->showsId("transporte_1"));

    ASSERT_TRUE(app->tapId("guardar_transporte"));
    ASSERT_TRUE(app->waitUntil([&] { return onScreen(*app, "Perfil Vidizuv"); }));
    const auto saved = backend.requests("Persona/InsertarTransporte");
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(fieldOf(saved.back(), "codigo_persona"), "101");
    EXPECT_EQ(sentArray(saved.back()),
              Json::parse(R"([{"CODIGO":1,"ADICIONAL":"Bus","ADICIONAL2":" ","ADICIONAL3":" "},
                              {"CODIGO":3,"ADICIONAL":"Rojo","ADICIONAL2":"Yamaha","ADICIONAL3":"ABC12D"}])"));

    // Opened again: both ticked with what was saved. Every tile unticked, nothing may be saved;
    // "Volver" leaves without saving.
    ASSERT_TRUE(openTransport(*app));
    EXPECT_TRUE(app->shows("Bus"));
    ASSERT_TRUE(app->tapId("transporte_1"));
    ASSERT_TRUE(app->tapId("transporte_3"));
    EXPECT_FALSE(app->shows("Rojo"));
    ASSERT_TRUE(app->tapId("guardar_transporte"));
    EXPECT_EQ(app->alertMessage(), "Debes elegir al menos una opción.");
    ASSERT_TRUE(app->pressAlert("Aceptar"));
    ASSERT_TRUE(app->tapId("volver_sin_guardar"));
    ASSERT_TRUE(app->waitUntil([&] { return onScreen(*app, "Perfil Vidizuv"); }));
    EXPECT_EQ(backend.requests("Persona/InsertarTransporte").size(), 2u);
    EXPECT_EQ(backend.call("Persona/consultarTransportePersona", {{"codigo_persona", "101"}})["transportePrincipal"]["CODIGO"],
              Json::parse("[1, 3]"));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(IdiomasTransporte, OfflineTheListsStayEmptyAndTheSavesSendNothing) {
    auto app = startRecording(launch());
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openHub(*app));
    const auto offline = [&](bool off) { app->must({{"cmd", "probe"}, {"reachable", off ? Json(false) : Json(nullptr)}}); };

    // The list without a connection: its alert, no cards, no button; the way back still works.
    offline(true);
    ASSERT_TRUE(reveal(*app, "scroll_perfil", "idiomas"));
    ASSERT_TRUE(app->tapId("idiomas"));
    ASSERT_TRUE(app->waitUntil([&] { return !app->alertMessage().empty(); }));
    EXPECT_EQ(app->alertMessage(), "No se ha podido realizar la búsqueda, revisa tu conexión a internet");
    ASSERT_TRUE(app->pressAlert("OK"));
    EXPECT_FALSE(app->showsId("agregar_idioma"));
    EXPECT_FALSE(app->shows("Español"));
    ASSERT_TRUE(app->tapId("volver_idiomas"));
    ASSERT_TRUE(app->waitUntil([&] { return onScreen(*app, "Perfil Vidizuv"); }));
    // The hub's own refresh says it has no connection either.
    ASSERT_TRUE(app->waitUntil([&] { return !app->alertMessage().empty(); }));
    ASSERT_TRUE(app->pressAlert("OK"));

    // The means of transport: the newer screens' alert, no tiles, and "Guardar" does nothing.
    ASSERT_TRUE(reveal(*app, "scroll_perfil", "medio_transporte"));
    ASSERT_TRUE(app->tapId("medio_transporte"));
    ASSERT_TRUE(app->waitUntil([&] { return !app->alertMessage().empty(); }));
    EXPECT_EQ(app->alertMessage(), "Parece que ha ocurrido algo, revisa tu conexión a internet");
    ASSERT_TRUE(app->pressAlert("OK"));
    EXPECT_FALSE(app->showsId("transporte_1"));
    ASSERT_TRUE(app->tapId("guardar_transporte"));
    app->wait(100);
    EXPECT_EQ(app->alertMessage(), "");
    ASSERT_TRUE(app->tapId("volver_transporte"));
    ASSERT_TRUE(app->waitUntil([&] { return onScreen(*app, "Perfil Vidizuv"); }));
    ASSERT_TRUE(app->waitUntil([&] { return !app->alertMessage().empty(); }));
    ASSERT_TRUE(app->pressAlert("OK"));

    // A language saved offline: nothing happens, the form and its recording stay as they were.
    offline(false);
    ASSERT_TRUE(openLanguages(*app));
    ASSERT_TRUE(openForm(*app));
    ASSERT_TRUE(choose(*app, "respuesta2", 3));
    ASSERT_TRUE(choose(*app, "codigoNivel", 2));
    ASSERT_TRUE(reveal(*app, "scroll_nuevo_idioma", "grabar_idioma"));
    ASSERT_TRUE(app->tapId("grabar_idioma"));
    offline(true);
    ASSERT_TRUE(app->tapId("guardar_idioma"));
    app->wait(100);
    EXPECT_EQ(app->alertMessage(), "");
    EXPECT_TRUE(app->showsId("guardar_idioma"));
    EXPECT_EQ(textOf(*app, "estado_grabacion"), "GRABANDO");
    EXPECT_TRUE(backend.requests("Persona/AgregarIdioma").empty());
    EXPECT_TRUE(backend.requests("Persona/InsertarTransporte").empty());
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

// The lists and forms on the tablet and the wide screen, for a look at the screenshots.
class IdiomasTransportePerfiles : public IdiomasTransporte, public ::testing::WithParamInterface<const char*> {};

TEST_P(IdiomasTransportePerfiles, TheScreensOnTheProfile) {
    const std::string perfil = GetParam();
    Launch l = launch();
    l.profile = perfil;
    auto app = startRecording(l);
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openHub(*app));
    ASSERT_TRUE(openLanguages(*app));
    app->screenshot("languages-" + perfil);
    ASSERT_TRUE(openForm(*app));
    ASSERT_TRUE(choose(*app, "respuesta2", 2));
    ASSERT_TRUE(app->tapId("combo_codigoNivel"));
    app->screenshot("language-form-dropdown-" + perfil);
    ASSERT_TRUE(app->tapId("combo_codigoNivel_1"));
    ASSERT_TRUE(reveal(*app, "scroll_nuevo_idioma", "grabar_idioma"));
    ASSERT_TRUE(app->tapId("grabar_idioma"));
    app->screenshot("language-form-recording-" + perfil);
    ASSERT_TRUE(app->tapId("volver_nuevo_idioma"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("agregar_idioma") && !loading(*app); }));
    ASSERT_TRUE(app->tapId("volver_idiomas"));
    ASSERT_TRUE(app->waitUntil([&] { return onScreen(*app, "Perfil Vidizuv"); }));
    ASSERT_TRUE(openTransport(*app));
    ASSERT_TRUE(app->tapId("transporte_2"));
    app->screenshot("transport-" + perfil);
    ASSERT_TRUE(app->tapId("volver_transporte"));
    ASSERT_TRUE(app->waitUntil([&] { return onScreen(*app, "Perfil Vidizuv"); }));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

INSTANTIATE_TEST_SUITE_P(Perfiles, IdiomasTransportePerfiles, ::testing::Values("tablet", "wide"),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace e2e
