// The worker profile on the app binary against the demo back end: the hub from the home and the
// side menu, the identity editor with its date checks, a proof upload and the terms, the two
// locations on the map picker, the album with a cropped photo, and album names that are no
// picture names.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "tests/e2e/app_session.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Only the album-names test signs in as this worker. What it expects to be downloaded rests on the
// photo list the demo back end holds for her.
const Worker kSofia{"sofia.herrera@correo.example", "Sofia2024", "CE987654", "Sofía Herrera"};
// The macro must expand to a quoted string, because it is joined to the literal after it at
// compile time. The picture is read from the source tree, while uploads are looked for in the back
// end's own data directory.
const std::string kFoto = OBRIX_SOURCE_DIR "/backend/data/Archivos/Obrix/Foto/Foto101.jpg";

// Common ground for the profile tests: a launch with the map, a photo for the picker, and two ways
// to look at the back end's side, by file and by order of requests. Each test starts its own app,
// drives it by widget ids and texts, and then compares the screen with the request log or the
// files.
class Perfil : public EndToEndTest {
protected:
    // The map's tiles and geocoder from the demo back end.
    Launch conMapa() { return launchWithMap(); }
    // Every use comes before the tap on the button that asks for a photo, so the answer is already
    // there when the app wants it.
    static void pick(AppSession& app, const std::string& path) { app.must({{"cmd", "pickPhoto"}, {"path", path}}); }
    // Builds a path and does not check that the file exists. With "Salud" and "Salud102.jpg" the
    // part after the data directory is /Archivos/Obrix/Salud/Salud102.jpg, the same relative path
    // the app sends as RutaImagen when it registers the upload.
    std::string uploaded(const std::string& folder, const std::string& name) {
        return backend.dataDir() + "/Archivos/Obrix/" + folder + "/" + name;
    }
    // Where, in the request log, the first request of a route came (-1 when it never came).
    long long sequenceOf(const std::string& route) {
        // In a "greater than" check a missing first route gives -1 and fails, but a missing second
        // route would let it pass. A caller must therefore know that both routes were requested
        // before it compares them.
        const auto r = backend.requests(route);
        return r.empty() ? -1 : static_cast<long long>(r.front().sequence);
    }
};

// The three ways over and out of the hub (document viewer, full description, back arrow) are
// walked in one run, so each step also proves that the one before left the hub usable. The local
// store is read last, once the app has ended.
TEST_F(Perfil, TheHubFromTheHomeAndFromTheSideMenu) {
    auto app = start();
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openHub(*app));
    for (const char* text : {"Valentina Isabel Gómez", "1020304050", "3001234567", "valentina.gomez@correo.example",
                             "Ubicación preferida", "Experiencia", "Estudios", "Certificado EPS", "RUT",
                             "Documentos laborales"})
        EXPECT_TRUE(app->shows(text)) << text;
    EXPECT_TRUE(app->showsPiece("horas trabajadas"));
    EXPECT_TRUE(app->showsPiece("Mesera con cuatro años de experiencia"));
    app->screenshot("hub-phone");
    // The wait comes before the log is read, because front() on an empty list is undefined.
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered("Persona/ConsultarDatosExperienciaEstudioAreas") == 1; }));
    // The role code is not the person code: this worker is person 101 with role 201, and the
    // worker of the identity test is person 102 with role 202.
    EXPECT_EQ(fieldOf(backend.requests("Persona/ConsultarDatosExperienciaEstudioAreas").front(), "CodigoRol"), "201");

    // A document card opens the viewer over the hub, which is there again when it closes.
    ASSERT_TRUE(app->tapId("documento_0"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("regresar_documento"); }));
    ASSERT_TRUE(app->tapId("regresar_documento"));
    // Opening the viewer is given a wait, closing is not: it has to be gone by the time the tap
    // returns.
    EXPECT_FALSE(app->showsId("regresar_documento"));
    EXPECT_TRUE(app->shows("Certificado EPS"));

    // The whole description over the hub, and back to it unchanged.
    ASSERT_TRUE(app->tapId("descripcion_perfil"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("perfil_completo"); }));
    ASSERT_TRUE(app->tapId("volver_perfil_completo"));
    EXPECT_FALSE(app->showsId("perfil_completo"));
    EXPECT_TRUE(app->shows("Experiencia"));

    // Back to the home, then the side menu's entry.
    ASSERT_TRUE(app->tapId("volver"));
    ASSERT_TRUE(app->waitUntil([&] { return onHome(*app); }));
    ASSERT_TRUE(openMenu(*app));
    ASSERT_TRUE(app->tapId("btn_perfil"));
    ASSERT_TRUE(app->waitUntil([&] { return onScreen(*app, "Perfil Vidizuv"); }));
    EXPECT_TRUE(app->shows("Valentina Isabel Gómez"));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);

    // The refresh left the worker's three areas in the local store.
    sqlite3* db = nullptr;
    // Opened after the app has quit, so nothing else is writing to it. Read-only mode also means
    // that a missing store is an error here and is not created as an empty file.
    ASSERT_EQ(sqlite3_open_v2((app->dataDir() + "/documents/ObrixT.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* q = nullptr;
    // An aggregate without GROUP BY gives a single row, so one step is enough to read all areas as
    // "area:skills" pairs joined by commas.
    sqlite3_prepare_v2(db, "SELECT group_concat(CODIGO_AREA || ':' || HABILIDADES_AREA, ',') FROM AREAS_PERSONA", -1,
                       &q, nullptr);
    ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
    // Area 1 has the value 3, area 2 has 1 and area 4 has 0. The comparison covers the order of
    // the rows as well as their content.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sqlite3_column_text(q, 0))), "1:3,2:1,4:0");
    sqlite3_finalize(q);
    sqlite3_close(db);
}

// One run of the identity test: whether the back end refuses the proof upload, and the device
// profile the app starts with.
struct IdentityCase {
    // Used as the suffix of the test's name and of its screenshots, so it must be unique among the
    // cases and hold only letters, digits or underscores, as GoogleTest requires.
    const char* name;
    bool uploadFails;
    // The default lets the two phone cases leave the profile out; only the tablet case names one.
    const char* profile = "phone";
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in its
    // messages. Without it the struct would be shown as raw bytes.
    friend void PrintTo(const IdentityCase& c, std::ostream* os) { *os << c.name; }
};

class Identidad : public Perfil, public ::testing::WithParamInterface<IdentityCase> {};

// All cases walk the same path, through the date checks, the proof, the terms and the save. They
// part only at the end, where a good upload must be followed by its registration and a refused one
// must not. The refused upload does not stop the save of the record itself.
TEST_P(Identidad, TheIncompleteWorkerCompletesTheRecordAcceptsTheTermsAndUploadsAProof) {
    const IdentityCase& c = GetParam();
    // Set before the app starts, so it is in place whenever the upload is sent. It names the
    // upload route alone; the other requests are answered as usual.
    if (c.uploadFails) backend.admin("/admin/fault", {{"route", "SubirSaludObx.php"}, {"kind", "http-500"}});
    Launch l = launch();
    l.profile = c.profile;
    auto app = start(l);
    // The shared way to the home does not fit this worker: an alert about the record follows the
    // sign-in, and pressing it leads to the identity editor. The steps are therefore taken one by
    // one.
    ASSERT_TRUE(reachSignIn(*app));
    ASSERT_TRUE(typeLogin(*app, kAndres));
    ASSERT_TRUE(app->waitUntil([&] { return !app->alertMessage().empty(); }));
    ASSERT_TRUE(app->pressAlert("Aceptar"));
    ASSERT_TRUE(app->waitUntil([&] { return textOf(*app, "primer_nombre_etiqueta") == "Andrés"; }));
    EXPECT_EQ(textOf(*app, "primer_apellido_etiqueta"), "Ramírez");
    EXPECT_EQ(textOf(*app, "tipo_documento_etiqueta"), "Cédula de ciudadanía");
    // The record has no birth date: the three boxes ask for it.
    ASSERT_TRUE(reveal(*app, "scroll_identidad", "anio_etiqueta"));
    // The same label holds the placeholder or the value, so "Día" here means that the day is still
    // empty.
    EXPECT_EQ(textOf(*app, "dia_etiqueta"), "Día");
    EXPECT_EQ(textOf(*app, "anio_etiqueta"), "Año");
    app->screenshot(std::string("identity-") + c.name);

    ASSERT_TRUE(app->typeInto({{"id", "dia_marco"}}, "5"));
    // A single digit is padded to two on the screen, 5 to "05".
    EXPECT_EQ(textOf(*app, "dia_etiqueta"), "05");
    ASSERT_TRUE(app->typeInto({{"id", "mes_marco"}}, "13"));
    // 13 is outside the months 1 to 12. The refused value is not kept: the box goes back to its
    // placeholder, and the month can be typed again.
    ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == "El mes ingresado no es válido"; }));
    ASSERT_TRUE(app->pressAlert("OK"));
    EXPECT_EQ(textOf(*app, "mes_etiqueta"), "Mes");
    ASSERT_TRUE(app->typeInto({{"id", "mes_marco"}}, "3"));
    EXPECT_EQ(textOf(*app, "mes_etiqueta"), "03");
    ASSERT_TRUE(app->typeInto({{"id", "anio_marco"}}, "1990"));
    // The date is complete now, 5 March 1990, and raises no alert.
    EXPECT_EQ(app->alertMessage(), "");

    ASSERT_TRUE(reveal(*app, "scroll_identidad", "perfil_marco"));
    ASSERT_TRUE(app->typeInto({{"id", "perfil_marco"}}, "Bartender de eventos y coctelería."));
    ASSERT_TRUE(reveal(*app, "scroll_identidad", "subir_Salud"));
    pick(*app, kFoto);
    ASSERT_TRUE(app->tapId("subir_Salud"));
    app->advance(150);
    // This shows only that the picture was taken into the editor. Whether the upload reached the
    // back end is checked after the save.
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Certificado Salud"); }));

    // The terms are pending: the save waits for them.
    ASSERT_TRUE(app->tapId("guardar_identidad"));
    ASSERT_TRUE(app->waitUntil([&] { return app->alertMessage() == "Debes aceptar terminos y condiciones para continuar"; }));
    // The app itself holds the save back: no request may leave before the terms are accepted.
    EXPECT_TRUE(backend.requests("Persona/ActualizarInformacionBasica").empty());
    ASSERT_TRUE(app->pressAlert("OK"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Términos"); }));
    // The texts are drawn 1.2 s after the probe's answer, which comes in real time.
    app->advance(1000);
    // 1000 ms is short of the 1200 ms delay even if the answer came at once, so the texts must
    // still be missing. When the delay really began depends on the answer, so the rest of the time
    // is stepped until they show.
    EXPECT_FALSE(app->showsId("terminos"));
    ASSERT_TRUE(app->advanceUntil([&] { return app->showsId("terminos"); }, 100, 5000));
    EXPECT_TRUE(app->showsPiece("TÉRMINOS Y CONDICIONES DE USO"));
    app->screenshot(std::string("terms-") + c.name);
    ASSERT_TRUE(app->tapId("terminos"));
    ASSERT_TRUE(app->waitUntil([&] { return !app->shows("Términos"); }));
    // Reading front() relies on the acceptance having been logged before the terms screen closes.
    EXPECT_EQ(fieldOf(backend.requests("Persona/AceptarTerminosYCondiciones").front(), "codigo_persona"), "102");
    // The editor lies underneath as it was.
    ASSERT_TRUE(reveal(*app, "scroll_identidad", "dia_etiqueta"));
    // The day typed before the detour through the terms must still be there, or the second save
    // would send another date.
    EXPECT_EQ(textOf(*app, "dia_etiqueta"), "05");

    ASSERT_TRUE(app->tapId("guardar_identidad"));
    ASSERT_TRUE(app->waitUntil([&] { return onScreen(*app, "Perfil Vidizuv"); }));
    const auto saved = backend.requests("Persona/ActualizarInformacionBasica");
    // The save button was tapped twice, but the first tap stopped at the terms, so exactly one
    // request is expected.
    ASSERT_EQ(saved.size(), 1u);
    // The padding is for the screen only: the boxes show "05" and "03", while the request carries
    // 5 and 3.
    EXPECT_EQ(fieldOf(saved.front(), "fecha_nacimiento"), "5-3-1990");
    // The request carries the code of the document type, whose label on the screen was "Cédula de
    // ciudadanía".
    EXPECT_EQ(fieldOf(saved.front(), "tipo_documento"), "1");
    EXPECT_EQ(fieldOf(saved.front(), "DescripcionPerfil"), "Bartender de eventos y coctelería.");

    // The count includes an answer that is an error, so this wait also ends in the refused case.
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered("SubirSaludObx.php") == 1; }));
    // An absent request can only be judged after some time: a registration wrongly sent after a
    // refused upload would have arrived by the end of this pause.
    app->wait(300);
    // This copy of the log serves the refused case. The other branch waits for the registration
    // and reads the log again, since the request may come later than this line.
    const auto registered = backend.requests("MediosPersona/InsertarMedio");
    if (c.uploadFails) {
        EXPECT_TRUE(registered.empty()) << "a refused upload is never registered";
        EXPECT_FALSE(fs::exists(uploaded("Salud", "Salud102.jpg")));
    } else {
        ASSERT_TRUE(app->waitUntil([&] { return backend.answered("MediosPersona/InsertarMedio") == 1; }));
        const auto r = backend.requests("MediosPersona/InsertarMedio").front();
        EXPECT_EQ(fieldOf(r, "RutaImagen"), "Archivos/Obrix/Salud/Salud102.jpg");
        EXPECT_EQ(fieldOf(r, "TipoMedio"), "9");
        EXPECT_EQ(fieldOf(r, "CodigoRol"), "202");
        // The file goes up first and is registered second, so a registered path does not point to
        // a picture that has yet to arrive. Both routes were waited for above, so neither side of
        // the comparison is the -1 of a missing request.
        EXPECT_GT(sequenceOf("MediosPersona/InsertarMedio"), sequenceOf("SubirSaludObx.php"));
        EXPECT_TRUE(fs::exists(uploaded("Salud", "Salud102.jpg")));
    }
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

// The function at the end names the runs after their cases, "uploaded", "refused" and "tablet",
// where GoogleTest would otherwise number them 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Upload, Identidad,
                         ::testing::Values(IdentityCase{"uploaded", false}, IdentityCase{"refused", true},
                                           IdentityCase{"tablet", false, "tablet"}),
                         [](const auto& test) { return std::string(test.param.name); });

// The two locations are set in two ways, the home by a tap on the map and the frequent one from
// the device's position. They then travel in one request, and the last part proves that the
// reloaded record satisfies the home.
TEST_F(Perfil, TheMissingLocationsAreSetOnTheMapAndTheHomeNoLongerAsks) {
    auto app = start(conMapa());
    ASSERT_TRUE(reachSignIn(*app));
    ASSERT_TRUE(typeLogin(*app, kCamila));
    ASSERT_TRUE(app->waitUntil([&] { return !app->alertMessage().empty(); }));
    ASSERT_TRUE(app->pressAlert("Aceptar"));
    ASSERT_TRUE(app->waitUntil([&] { return onScreen(*app, "Ubicaciones"); }));
    app->screenshot("locations-phone");
    ASSERT_TRUE(app->tapId("guardar_ubicaciones"));
    // Read without a wait: the check for a missing main location needs no answer from the back
    // end.
    EXPECT_EQ(app->alertMessage(), "Debes elegir tu ubicación principal");
    ASSERT_TRUE(app->pressAlert("Aceptar"));

    // Home: a tap on the map, geocoded by the back end.
    ASSERT_TRUE(app->tapId("caja_casa"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("mapa_ubicacion"); }));
    app->advance(1100);
    app->screenshot("map-picker-phone");
    // The reply's "ok" is taken as false when it is missing, so a tap the app did not confirm ends
    // the test here.
    ASSERT_TRUE(app->send({{"cmd", "mapTap"}, {"latitude", 4.5981}, {"longitude", -74.0758}}).value("ok", false));
    // The address field shows the street and number the geocoder gives for the point.
    const Json lugar = backend.adminGet("/reverse?lat=4.5981&lon=-74.0758&format=json")["address"];
    // A missing key gives an empty text and a string is taken as it is. Anything else is written
    // as JSON, so the number 12 becomes "12"; a string written that way would carry quotation
    // marks.
    const auto parte = [](const Json& a, const char* k) {
        return !a.contains(k) ? std::string() : a[k].is_string() ? a[k].get<std::string>() : a[k].dump();
    };
    const std::string calle = parte(lugar, "road") + " " + parte(lugar, "house_number");
    ASSERT_TRUE(app->waitUntil([&] { return app->shows(calle); })) << calle;
    ASSERT_TRUE(app->tapId("guardar_ubicacion"));
    EXPECT_EQ(app->alertMessage(), "");
    // The picker has to be closed before the test goes on, because the checks and taps that follow
    // are on the screen under it.
    ASSERT_FALSE(app->showsId("mapa_ubicacion"));
    EXPECT_EQ(textOf(*app, "caja_casa_texto"), calle);

    // Frequent: the device's position.
    ASSERT_TRUE(app->tapId("caja_frecuente"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("mapa_ubicacion"); }));
    // The position is supplied once the picker is open and before the button that uses it is
    // tapped.
    app->must({{"cmd", "location"}, {"latitude", 4.6486}, {"longitude", -74.0628}});
    ASSERT_TRUE(app->tapId("posicion_actual"));
    // From the position: the district and the number.
    const Json aqui = backend.adminGet("/reverse?lat=4.6486&lon=-74.0628&format=json")["address"];
    const std::string barrio = parte(aqui, "suburb") + " " + parte(aqui, "house_number");
    ASSERT_TRUE(app->waitUntil([&] { return app->shows(barrio); })) << barrio;
    ASSERT_TRUE(app->tapId("guardar_ubicacion"));
    EXPECT_EQ(app->alertMessage(), "");

    ASSERT_TRUE(app->tapId("guardar_ubicaciones"));
    ASSERT_TRUE(app->waitUntil([&] { return onScreen(*app, "Perfil Vidizuv"); }));
    const auto sent = backend.requests("Persona/ActualizarUbicacionesPersona");
    ASSERT_EQ(sent.size(), 1u);
    // Each location is a JSON text inside a form field, so it is parsed a second time here.
    const Json casa = Json::parse(fieldOf(sent.front(), "DatosUbicacionP"));
    const Json frecuente = Json::parse(fieldOf(sent.front(), "DatosUbicacionF"));
    // The tolerance of 0.001 degrees is about 111 m of latitude, room for the rounding between a
    // point on the screen and a coordinate. A missing key would read as 0.0 and fail.
    EXPECT_NEAR(casa.value("LATITUD", 0.0), 4.5981, 1e-3);
    EXPECT_EQ(casa.value("CIUDAD", ""), "Bogotá");
    EXPECT_NEAR(frecuente.value("LONGITUD", 0.0), -74.0628, 1e-3);
    // JSON keys are case-sensitive: the small first letter is the spelling the app sends.
    EXPECT_TRUE(frecuente.contains("lOCALIDAD"));

    // The home reloads the record, which now holds both locations: no alert.
    backend.clearLog();
    ASSERT_TRUE(app->tapId("volver"));
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered("Persona/ConsultarDatosPersona") == 1; }));
    // Gives an alert about missing locations the time to appear before its absence is checked.
    app->wait(300);
    EXPECT_EQ(app->alertMessage(), "");
    EXPECT_TRUE(onHome(*app));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

// Follows one photo from the picker through the crop, the local copy, the upload and its use as
// profile photo to its deletion. Photo numbers start at 0, so with two in the record the new one
// is number 2, both in its file name and in its widget id.
TEST_F(Perfil, TheAlbumTakesACroppedPhotoUsesItAsProfilePhotoAndDeletesIt) {
    auto app = start();
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openHub(*app));
    ASSERT_TRUE(app->tapId("foto_perfil"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("agregar_foto"); }));
    const std::string docs = app->dataDir() + "/documents/";
    // The file alone is not enough: the back end must also be idle, so that no other download is
    // still running when the album is left.
    ASSERT_TRUE(app->waitUntil([&] { return fs::exists(docs + "FotoAlbum101-1.jpg") && backend.idle(); }));
    // Opened again, the album shows what the device now holds.
    ASSERT_TRUE(app->tapId("volver_fotos"));
    ASSERT_TRUE(app->waitUntil([&] { return onScreen(*app, "Perfil Vidizuv"); }));
    ASSERT_TRUE(app->tapId("foto_perfil"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("foto_album_1"); }));
    EXPECT_FALSE(app->showsId("foto_album_2"));
    app->screenshot("album-phone");

    pick(*app, kFoto);
    ASSERT_TRUE(app->tapId("agregar_foto"));
    app->advance(10);
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("guardar_recorte"); }));
    // One finger moves the photo, two pinch it.
    auto foto = app->find({{"id", "foto_recorte"}});
    ASSERT_TRUE(foto.has_value());
    // The photo's centre is the origin of all gestures below. It is read once, before the first
    // one moves the photo.
    const double x = (*foto)["center"]["x"], y = (*foto)["center"]["y"];
    app->must({{"cmd", "drag"}, {"x0", x}, {"y0", y}, {"x1", x + 40}, {"y1", y + 30}});
    app->advance(50);
    // The photo's own bounds (the found bounds are cut to the screen).
    const auto caja = [&] { return app->find({{"id", "foto_recorte"}}).value_or(Json::object())["object"]["bounds"]; };
    // The left edge plus half the width is the centre, which must have followed the finger by 40,
    // give or take 2.
    EXPECT_NEAR(caja()["x"].get<double>() + caja()["width"].get<double>() / 2, x + 40, 2);
    // Taken before the pinch, as the width that the scale is measured against.
    const double ancho = caja()["width"];
    // The fingers start 80 apart, at x and x + 80, and the second moves to x + 120. The spread
    // grows from 80 to 120, a factor of 1.5. Different touch ids make them two fingers, equal
    // heights keep the spread horizontal, and both are lifted at the end.
    app->must({{"cmd", "touch"}, {"phase", "began"}, {"x", x}, {"y", y + 30}, {"touchId", 1}});
    app->must({{"cmd", "touch"}, {"phase", "began"}, {"x", x + 80}, {"y", y + 30}, {"touchId", 2}});
    app->must({{"cmd", "touch"}, {"phase", "moved"}, {"x", x + 120}, {"y", y + 30}, {"touchId", 2}});
    app->must({{"cmd", "touch"}, {"phase", "ended"}, {"x", x + 120}, {"y", y + 30}, {"touchId", 2}});
    app->must({{"cmd", "touch"}, {"phase", "ended"}, {"x", x}, {"y", y + 30}, {"touchId", 1}});
    EXPECT_NEAR(caja()["width"].get<double>(), ancho * 1.5, 2) << "the pinch scales by the fingers' spread";
    app->screenshot("crop-phone");

    ASSERT_TRUE(app->tapId("guardar_recorte"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("usar_foto_perfil"); })) << app->containedErrors().dump();
    // The record counts two album photos: the new one is the third.
    EXPECT_TRUE(fs::exists(docs + "FotoAlbum101-2.jpg"));
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered("MediosPersona/InsertarFotoAlbum") == 1; }));
    const auto r = backend.requests("MediosPersona/InsertarFotoAlbum").front();
    EXPECT_EQ(fieldOf(r, "RutaImagen"), "Archivos/Obrix/FotoAlbum/FotoAlbum101-2.jpg");
    // The photo joins the album only; making it the profile photo is a separate step below.
    EXPECT_EQ(fieldOf(r, "Perfil"), "0");
    EXPECT_TRUE(fs::exists(uploaded("FotoAlbum", "FotoAlbum101-2.jpg")));

    // The profile photo is already on the device, so its existence would prove nothing. The write
    // time is kept to show that the file was written again; reading it throws if the file is
    // missing.
    const auto before = fs::last_write_time(docs + "Foto101.jpg");
    ASSERT_TRUE(app->tapId("usar_foto_perfil"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("agregar_foto"); }));
    EXPECT_NE(fs::last_write_time(docs + "Foto101.jpg"), before);
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("foto_album_2"); }));
    ASSERT_TRUE(app->tapId("foto_album_2"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("eliminar_foto"); }));
    ASSERT_TRUE(app->tapId("eliminar_foto"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("agregar_foto"); }));
    // Lets the requests started by the deletion finish before the app is closed.
    EXPECT_TRUE(app->waitUntil([&] { return backend.idle(); }));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

// Every profile screen on the tablet, for a look at the screenshots.
TEST_F(Perfil, TheProfileScreensOnTheTablet) {
    // The map is needed here too, because the round passes through the location picker.
    Launch l = conMapa();
    l.profile = "tablet";
    auto app = start(l);
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openHub(*app));
    app->screenshot("hub-tablet");
    ASSERT_TRUE(app->tapId("editar_telefono"));
    ASSERT_TRUE(app->waitUntil([&] { return textOf(*app, "primer_nombre_etiqueta") == "Valentina"; }));
    app->screenshot("identity-tablet-filled");
    ASSERT_TRUE(app->tapId("volver_identidad"));
    ASSERT_TRUE(app->waitUntil([&] { return onScreen(*app, "Perfil Vidizuv"); }));
    ASSERT_TRUE(app->tapId("ubicacion_preferida"));
    // The box is filled from the worker's record, so the wait keeps the screenshot from showing it
    // empty.
    ASSERT_TRUE(app->waitUntil([&] { return textOf(*app, "caja_casa_texto") == "Calle 72 # 10-34"; }));
    app->screenshot("locations-tablet");
    ASSERT_TRUE(app->tapId("caja_casa"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("mapa_ubicacion"); }));
    app->advance(1100);
    app->wait(500);
    app->screenshot("map-picker-tablet");
    // Both screens are left by their back and cancel buttons, without saving a location.
    ASSERT_TRUE(app->tapId("volver_mapa"));
    ASSERT_TRUE(app->tapId("cancelar_ubicaciones"));
    ASSERT_TRUE(app->waitUntil([&] { return onScreen(*app, "Perfil Vidizuv"); }));
    ASSERT_TRUE(app->tapId("foto_perfil"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("agregar_foto") && backend.idle(); }));
    app->wait(300);
    app->screenshot("album-tablet");
    pick(*app, kFoto);
    ASSERT_TRUE(app->tapId("agregar_foto"));
    app->advance(10);
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("guardar_recorte"); }));
    app->screenshot("crop-tablet");
    ASSERT_TRUE(app->tapId("cancelar_recorte"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("agregar_foto"); }));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

// Downloads are saved in the directory that also holds the app's store, so a name from the server
// decides which file is written. The test checks the requests, the files on the device and the
// store itself.
TEST_F(Perfil, AlbumNamesThatAreNoPictureNamesAreSkipped) {
    auto app = start();
    ASSERT_TRUE(reachHome(*app, kSofia));
    ASSERT_TRUE(openHub(*app));
    ASSERT_TRUE(app->tapId("foto_perfil"));
    const std::string docs = app->dataDir() + "/documents/";
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered("Persona/ConsultarFotos") == 1; }));
    // Picks the album's pictures out of all downloads by their folder and reads the log anew on
    // each call, so it can serve as a wait condition.
    const auto album = [&] {
        std::vector<std::string> paths;
        for (const auto& r : backend.requests("download"))
            if (r.path.find("/FotoAlbum/") != std::string::npos) paths.push_back(r.path);
        return paths;
    };
    ASSERT_TRUE(app->waitUntil([&] { return !album().empty() && backend.idle(); }));
    // A second, unwanted download would have had time to start before the count is taken.
    app->wait(300);
    ASSERT_EQ(album().size(), 1u) << "only the picture name is downloaded";
    EXPECT_NE(album().front().find("FotoAlbum101-0.jpg"), std::string::npos);
    EXPECT_TRUE(fs::exists(docs + "FotoAlbum101-0.jpg"));
    EXPECT_FALSE(fs::exists(docs + "x.txt"));
    // The store is still the app's own.
    std::ifstream store(docs + "ObrixT.db", std::ios::binary);
    // SQLite's file header is this text followed by a zero byte. Only the 15 characters before the
    // zero are read, so the result compares equal to the plain literal. A short or missing file
    // leaves zeros and fails.
    std::string head(15, '\0');
    store.read(head.data(), 15);
    EXPECT_EQ(head, "SQLite format 3");
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

}  // namespace
}  // namespace e2e
