/*
 * Feeds answers to the general-parameters request and checks what they leave in the menu_trab_prin
 * globals and in the temporary directory. With the scripted transport, buscar_parametros sends the
 * query, a step of the clock lets the answer be handled, and the links, reasons and flag downloads
 * are read afterwards. One test hands the parsed answer straight to the listener in order to
 * concentrate on the flag files. The last one uses the demo back end and waits for the results to
 * appear.
 */
#include <gtest/gtest.h>

#include "fontsize.h"
#include "menu_trab_prin/campos.h"
#include "motor/files/file_io.h"
#include "motor/files/paths.h"
#include "motor/net/fake_transport.h"
#include "motor/time/clock.h"
#include "parametros_generales.h"
#include "motor/log/log.h"
#include "tests/support/app_fixture.h"
#include "tests/support/demo_backend.h"
#include "tests/support/engine_fixture.h"

using motor::net::FakeAnswer;

namespace {

class Parametros : public obrix_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fijarFontsize();
        // These are globals, so values left by an earlier test would hide a link that was never
        // set.
        menu_trab_prin::LinkContactanos.clear();
        menu_trab_prin::linkEntrevista.clear();
        menu_trab_prin::motivosRechazo.reset();
    }
};

TEST_F(Parametros, KeepsTheValuesAndCutsParallelListsToTheShorter) {
    motor::net::FakeTransport fake;
    // The links are taken by position in VALOR: the sixth entry is linkEntrevista and the twelfth
    // is LinkContactanos. RECHAZO_OBRIX has three codes but two descriptions, so code 3 is
    // dropped, and the remaining numbers are kept as text.
    fake.answer("ParametrosGenerales/ParametrosYAreas", FakeAnswer::json(R"({
        "PARAMETROS": {"VALOR": ["1","2","3","4","5","https://citas.example/entrevista","7","8","9","10","11","https://wa.example/contacto"]},
        "RECHAZO_OBRIX": {"CODIGO": [1, 2, 3], "DESCRIPCION": ["Lejos", "Horario"]},
        "REGISTRO_OBRIX": {"mensajeRegistro": "Listo", "Mensaje": ["Ver"], "Evento": ["https://obrix.example"]},
        "TYC": "Uno", "TYC2": "Dos", "TYC3": "Tres",
        "IDIOMA": {"I_CODIGO": [1, "2", "3/../x"]}})"));
    fake.answerDownload("idioma", FakeAnswer::text("png"));
    menu_trab_prin::buscar_parametros();
    // The answer is handled on a clock step; advancing by zero is enough and lets no time pass.
    motor::clock::advance(0);
    EXPECT_EQ(fake.requests().front().body, "QUERY=ParametrosGenerales/ParametrosYAreas");
    EXPECT_EQ(menu_trab_prin::LinkContactanos, "https://wa.example/contacto");
    EXPECT_EQ(menu_trab_prin::linkEntrevista, "https://citas.example/entrevista");
    ASSERT_TRUE(menu_trab_prin::motivosRechazo);
    EXPECT_EQ(menu_trab_prin::motivosRechazo->CODIGO, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(menu_trab_prin::terminosObxTres, "Tres");
    ASSERT_TRUE(menu_trab_prin::DatosRegistroObrix);
    EXPECT_EQ(menu_trab_prin::DatosRegistroObrix->Evento.front(), "https://obrix.example");
    // Two flags: the code that is not plain digits never reaches a path.
    int downloads = 0;
    // The comparison yields 0 or 1, so the sum counts the GET requests, which are the flag
    // downloads.
    for (const auto& r : fake.requests()) downloads += r.method == "GET";
    EXPECT_EQ(downloads, 2);
}

TEST_F(Parametros, ShortListsLeaveTheLinksUnsetAndOfflineSendsNothing) {
    motor::net::FakeTransport fake;
    // With five values neither the sixth nor the twelfth position exists, and both links must stay
    // empty.
    fake.answer("ParametrosGenerales/ParametrosYAreas", FakeAnswer::json(R"({"PARAMETROS":{"VALOR":["1","2","3","4","5"]}})"));
    menu_trab_prin::buscar_parametros();
    motor::clock::advance(0);
    EXPECT_EQ(menu_trab_prin::LinkContactanos, "");
    EXPECT_EQ(menu_trab_prin::linkEntrevista, "");
    // Drops the requests recorded so far, so the empty list below speaks only of the call made
    // while unreachable.
    fake.clearRecord();
    fake.setReachable(false);
    menu_trab_prin::buscar_parametros();
    motor::clock::advance(0);
    EXPECT_TRUE(fake.requests().empty());
}

// A flag is replaced only by a picture answered with success; anything else keeps the earlier one
// and says so in the log by route and status.
TEST_F(Parametros, OnlyAPictureAnsweredWithSuccessReplacesAFlag) {
    // Reads a real picture from the source tree. The file has to exist, because the result is
    // dereferenced directly.
    const auto leer = [](const std::string& archivo) {
        return *motor::files::readBytes(std::string(OBRIX_SOURCE_DIR) + "/app/Imagenes/" + archivo);
    };
    const std::string anterior = leer("checkoff.png");
    const std::string nueva = leer("checkon.png");
    struct Caso {
        const char* nombre;
        FakeAnswer respuesta;
        bool reemplaza;
        const char* linea;  // "" when nothing is logged
    };
    // The status and the content must both be good: a real picture with status 500 is refused, and
    // so is an HTML page with status 200. Two different pictures are used so that the bytes on
    // disk show which one won.
    const std::vector<Caso> casos = {
        {"picture", FakeAnswer::text(nueva), true, ""},
        {"error page", FakeAnswer::text("<html>Not Found</html>", 404), false, "imagenes/Idiomas download-failed 404"},
        {"picture with an error status", FakeAnswer::text(nueva, 500), false, "imagenes/Idiomas download-failed 500"},
        {"not a picture", FakeAnswer::text("<html>ok</html>"), false, "imagenes/Idiomas not-a-picture 200"},
        {"empty body", FakeAnswer::text(""), false, "imagenes/Idiomas not-a-picture 200"},
        {"broken transfer", FakeAnswer::transportError("\x89PNG"), false, "imagenes/Idiomas download-failed"},
    };
    const std::string bandera = motor::files::pathFor("idioma7.png", motor::Directory::Temporary);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        motor::net::FakeTransport fake;
        // Put back for every case, since the first one replaces the flag.
        ASSERT_TRUE(motor::files::writeAtomic(bandera, anterior));
        fake.answerDownload("idioma7", c.respuesta);
        // The capture is in place before the listener runs and ends with the case, so lines from
        // one case do not count for the next.
        motor::log::Capture log;
        menu_trab_prin::networkListenerparametros(motor::Json::parse(R"({"IDIOMA": {"I_CODIGO": [7]}})"));
        motor::clock::advance(0);
        ASSERT_EQ(fake.requests().size(), 1u);
        EXPECT_EQ(*motor::files::readBytes(bandera), c.reemplaza ? nueva : anterior);
        // Whether the flag was replaced or kept, no "descarga-" file may be left beside it.
        EXPECT_FALSE(motor::files::exists(motor::files::pathFor("descarga-idioma7.png", motor::Directory::Temporary)));
        // Looks at the first character of the text, which is zero for the empty one.
        if (*c.linea) {
            EXPECT_TRUE(log.contains(c.linea));
        } else {
            EXPECT_TRUE(log.lines().empty());
        }
    }
}

TEST_F(Parametros, AgainstTheDemoBackEndTheFlagsAreDownloaded) {
    obrix_test::DemoBackend backend;
    menu_trab_prin::buscar_parametros();
    ASSERT_TRUE(obrix_test::waitFor([] { return !menu_trab_prin::LinkContactanos.empty(); }));
    EXPECT_TRUE(menu_trab_prin::motivosCancelacion.has_value());
    const auto flag = motor::files::pathFor("idioma1.png", motor::Directory::Temporary);
    // The flag comes through its own download after the parameters, so it needs a wait of its own.
    EXPECT_TRUE(obrix_test::waitFor([&] { return motor::files::exists(flag); }));
}

}  // namespace
