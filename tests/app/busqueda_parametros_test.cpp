/*
 * Runs the app's start through busqueda_parametros::buscar_sesiones and checks where it ends:
 * home, sign-in, update prompt or today's kept shift. A test first puts the kept login or shift in
 * the local store and sets the server's replies on the fake transport, then starts the search and
 * moves the engine clock by hand. Delays are therefore checked to the millisecond, just before and
 * just at the moment a screen is due. The kept login, menu_trab::salida and
 * menu_trab_prin::pantalla carry results between steps, so tests that start more than once reset
 * what would hide a failure.
 */
#include <gtest/gtest.h>

#include "Pantallas/Persona/fichaInicioLogin.h"
#include "Vista/icono_carga.h"
#include "Vista/pantalla.h"
#include "busqueda_parametros.h"
#include "filesqlite/filesqlite.h"
#include "fontsize.h"
#include "menu_trab/campos.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/codec/base64.h"
#include "motor/device/system.h"
#include "motor/files/paths.h"
#include "motor/native/alert.h"
#include "motor/net/fake_transport.h"
#include "motor/secure/secure_store.h"
#include "motor/time/clock.h"
#include "motor/touch/keys.h"
#include "motor/widgets/scroll_view.h"
#include "tests/support/app_fixture.h"

using motor::clock::advance;
using motor::net::FakeAnswer;

namespace {

class Splash : public obrix_test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Default replies for a start that nothing blocks: empty parameters and version 51, which
        // raises no prompt while 52 does. Tests replace the ones they are about.
        fake.answer("ParametrosGenerales/ParametrosYAreas", FakeAnswer::json("{}"));
        fake.answer("Version/ValidarVersion", FakeAnswer::json(R"({"VERSION":51})"));
    }
    bool enInicioDeSesion() { return pantalla::abierta("fichaLogin"); }
    // Home is recognised by a plain string, not by the screen registry that enInicioDeSesion asks,
    // so a test with several starts must clear it itself.
    bool enInicio() { return menu_trab_prin::pantalla == "menu_trab_prin"; }
    motor::net::FakeTransport fake;
};

TEST_F(Splash, VersionAboveOursBlocksWithTheUpdatePrompt) {
    struct Caso {
        const char* version;
        bool teclaAtras;  // answered with the back key rather than "Actualizar"
    };
    // The version must count as newer both as a number and as text. The third case repeats the
    // first but leaves the prompt by the back key.
    for (const Caso c : {Caso{R"({"VERSION":52})", false}, Caso{R"({"VERSION":"52"})", false},
                         Caso{R"({"VERSION":52})", true}}) {
        SCOPED_TRACE(std::string(c.version) + (c.teclaAtras ? " back key" : " Actualizar"));
        // The prompt is still pending when a case ends, so each case begins with a restart;
        // otherwise the count of one alert would include the previous one.
        reiniciar("phone");
        fake.answer("Version/ValidarVersion", FakeAnswer::json(c.version));
        // A complete login is kept on purpose: without the prompt it would be sent, which gives
        // the check for no sign-in request its meaning.
        filesqlite::Insertar_Valores_Login("ana@obrix.co", "clave123");
        // Forgets requests made before this start, so the single parameters request counted below
        // belongs to it.
        fake.clearRecord();
        busqueda_parametros::buscar_sesiones();
        advance(5000);
        auto alerts = motor::native::pendingAlerts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].message, "Tu aplicación no se encuentra actualizada, por favor actualízala.");
        EXPECT_TRUE(fake.requestsTo("Login/IniciarSesion").empty());
        EXPECT_EQ(fake.requestsTo("ParametrosGenerales/ParametrosYAreas").size(), 1u);  // asked again on the reply
        if (c.teclaAtras)
            motor::keys::inject("back", "up");
        else
            motor::native::pressAlertButton("Actualizar");
        // Either answer opens the store page, and the prompt comes back: the app goes no further.
        EXPECT_EQ(motor::device::openedURLs().size(), 1u);
        EXPECT_EQ(motor::native::pendingAlerts().size(), 1u);
        EXPECT_FALSE(enInicio());
        EXPECT_FALSE(enInicioDeSesion());
    }
}

TEST_F(Splash, WithoutACompleteKeptLoginTheSignInScreenComesAfterASecond) {
    struct Case {
        const char* correo;
        const char* clave;
    };
    // The first case keeps no login at all, the second keeps an address with an empty password.
    // Both must count as having nothing to sign in with.
    for (const auto c : {Case{nullptr, nullptr}, Case{"ana@obrix.co", ""}}) {
        startEngine("phone");
        filesqlite::Eliminar_login();
        if (c.correo) filesqlite::Insertar_Valores_Login(c.correo, c.clave);
        fake.clearRecord();
        busqueda_parametros::buscar_sesiones();
        // Runs what is due already without moving the time, so the next two steps test the limit
        // itself: closed at 999 ms, open at 1000 ms.
        advance(0);
        advance(999);
        EXPECT_FALSE(enInicioDeSesion());
        advance(1);
        EXPECT_TRUE(enInicioDeSesion());
        // The value is 1 when the start ends at sign-in and 0 when the kept login opens the home.
        EXPECT_EQ(menu_trab::salida, 1);
        EXPECT_TRUE(fake.requestsTo("Login/IniciarSesion").empty());
    }
}

// A refusal, here code "0" sent as text, opens sign-in with no delay, unlike a failed request,
// which waits a second. The stored row and the secret kept under the address must both go, or the
// next start would send the same refused login.
TEST_F(Splash, RefusedKeptLoginGoesAtOnceWithItsSecret) {
    filesqlite::Insertar_Valores_Login("ana@obrix.co", "vieja");
    fake.answer("Login/IniciarSesion", FakeAnswer::json(R"({"code":"0"})"));
    busqueda_parametros::buscar_sesiones();
    advance(0);
    EXPECT_TRUE(enInicioDeSesion());
    EXPECT_EQ(menu_trab::salida, 1);
    EXPECT_TRUE(filesqlite::Ver_Datos_Login().empty());
    EXPECT_FALSE(motor::secure::get("ana@obrix.co").has_value());
    // The credentials and the role travel base64 encoded in the form fields. If no request was
    // sent, at(0) throws and the test fails there.
    const auto sent = fake.requestsTo("Login/IniciarSesion").at(0);
    EXPECT_EQ(sent.field("CorreoElect"), motor::codec::base64Encode("ana@obrix.co"));
    EXPECT_EQ(sent.field("Clave"), motor::codec::base64Encode("vieja"));
    EXPECT_EQ(sent.field("tipo_rol"), motor::codec::base64Encode("2"));
}

TEST_F(Splash, AcceptedKeptLoginOpensTheHomeTwoSecondsLater) {
    filesqlite::Insertar_Valores_Login("ana@obrix.co", "clave123");
    fake.answer("Login/IniciarSesion", FakeAnswer::json(R"({"code":1,"codigo_persona":1001})"));
    busqueda_parametros::buscar_sesiones();
    advance(0);
    // The loading icon goes as soon as the reply is handled, while the home waits until 2000 ms.
    EXPECT_FALSE(icono::cargaVisible());
    advance(1999);
    EXPECT_FALSE(enInicio());
    advance(1);
    EXPECT_TRUE(enInicio());
    // The reply carries the person code as a number and it is read back as text.
    EXPECT_EQ(busqueda_parametros::returncodigo_persona(), "1001");
    EXPECT_EQ(menu_trab::salida, 0);
}

TEST_F(Splash, FailedSignInRequestKeepsTheLoginAndOpensSignInAfterASecond) {
    filesqlite::Insertar_Valores_Login("ana@obrix.co", "clave123");
    // Replies that are no sign-in: none names the worker by a usable person code.
    const std::pair<const char*, FakeAnswer> respuestas[] = {
        {"transport failure", FakeAnswer::transportError()},
        {"not JSON", FakeAnswer::text("<html>")},
        {"an empty object", FakeAnswer::json("{}")},
        {"a list", FakeAnswer::json("[1,2,3]")},
        {"code false", FakeAnswer::json(R"({"code":false})")},
        {"a person code that is no number", FakeAnswer::json(R"({"codigo_persona":"abc"})")},
        {"an empty person code", FakeAnswer::json(R"({"code":1,"codigo_persona":""})")},
        {"a null person code", FakeAnswer::json(R"({"code":1,"codigo_persona":null})")},
        {"a negative person code", FakeAnswer::json(R"({"code":1,"codigo_persona":-4})")},
        {"a server error with a JSON body", FakeAnswer::httpError(500, R"({"message":"Internal"})")},
    };
    // The login is stored once, before the loop, so each later turn also depends on the earlier
    // failures having left it in place.
    for (const auto& [nombre, answer] : respuestas) {
        SCOPED_TRACE(nombre);
        fake.answerOnce("Login/IniciarSesion", answer);
        busqueda_parametros::buscar_sesiones();
        advance(999);
        EXPECT_FALSE(enInicioDeSesion());
        advance(1);
        EXPECT_TRUE(enInicioDeSesion());
        EXPECT_FALSE(enInicio());
        EXPECT_EQ(menu_trab::salida, 1);
        EXPECT_EQ(filesqlite::Ver_Datos_Login().size(), 1u);
        EXPECT_TRUE(motor::native::pendingAlerts().empty());
        // Waits past the two seconds an accepted sign-in needs to open the home, so a late opening
        // would have had time to ask for the person's data.
        advance(5000);
        EXPECT_TRUE(fake.requestsTo("Persona/ConsultarDatosPersona").empty());
        // Clears the result of this turn. With salida left at 1, or the sign-in screen still open,
        // the next turn would pass without the start having done anything.
        startEngine("phone");
        menu_trab::salida = 0;
        menu_trab_prin::pantalla.clear();
    }
}

// With no connection nothing is sent, and the alert and the sign-in screen come together at 2000
// ms, not after the one second of a failed request.
TEST_F(Splash, OfflineStartShowsTheAlertAndTheSignInScreenAfterTwoSeconds) {
    fake.setReachable(false);
    busqueda_parametros::buscar_sesiones();
    advance(1999);
    EXPECT_TRUE(motor::native::pendingAlerts().empty());
    advance(1);
    ASSERT_EQ(motor::native::pendingAlerts().size(), 1u);
    EXPECT_EQ(motor::native::pendingAlerts()[0].message, "No se ha podido completar la acción, revisa tu conexión a internet");
    EXPECT_TRUE(enInicioDeSesion());
    EXPECT_TRUE(fake.requests().empty());
}

TEST_F(Splash, OnlyTodaysDateWrittenWithTwoDigitMonthAndDayIsToday) {
    // The fixture's phone starts on 10 March 2026 at 09:30.
    const std::pair<const char*, bool> casos[] = {{"2026-03-10", true},  {"2026-3-10", false}, {"2026-03-9", false},
                                                  {"2026-03-09", false}, {"2026-03-11", false}, {"", false},
                                                  {"2026-03-10 ", false}, {"10/03/2026", false}};
    // The date must match as a whole text: a missing zero, a trailing space or another order of
    // day and month makes it a different day, and so does an empty date.
    for (const auto& [fecha, hoy] : casos) EXPECT_EQ(busqueda_parametros::esDeHoy(fecha), hoy) << fecha;
    // Just after midnight the day before is no longer today.
    advance((14.5 * 60 + 1) * 60 * 1000);
    // From 09:30, 14.5 hours reach midnight and the extra minute gives 00:01 on 11 March, so the
    // date has to be read from the clock at each call.
    EXPECT_EQ(busqueda_parametros::fechaDeHoy(), "2026-03-11");
    EXPECT_FALSE(busqueda_parametros::esDeHoy("2026-03-10"));
}

TEST_F(Splash, OfflineStartDrawsTodaysKeptShiftReadOnlyWithItsTasks) {
    // The shift's date is the day the fixture's clock starts on, which makes it today's. The total
    // drawn below comes from its hours and rate: 6 x 12000 = 72,000.
    ASSERT_TRUE(filesqlite::Insertar_DatosServicio({.CODIGO_SERVICIO = "9221", .CODIGO_NEGOCIO = "3",
                                                    .NOMBRE_NEGOCIO = "Hotel Andino Chapinero", .LOCALIDAD = "Chapinero",
                                                    .DIRECCION = "Carrera 11 # 84-20", .FECHA_SERVICIO = "2026-03-10",
                                                    .HORA_INICIO = "08:00 - 14:00", .HORA_FIN_SERVICIO = "08:00 - 14:00",
                                                    .HORAS_TOTALES = "6", .VALOR_HORA = "12000",
                                                    .CODIGO_ACTIVACION = "7315"}));
    // The task belongs to the shift through the service code "9221" and is drawn with "* " in
    // front.
    filesqlite::Insertar_TareasServicio("9221", "Montaje del desayuno");
    fake.setReachable(false);
    busqueda_parametros::buscar_sesiones();
    // The same two seconds after which an offline start with no kept shift shows the alert and
    // sign-in; here neither may appear.
    advance(2000);
    EXPECT_TRUE(motor::native::pendingAlerts().empty());
    EXPECT_FALSE(enInicioDeSesion());
    for (const char* texto : {"Detalle de turno", "Hotel Andino Chapinero", "Código activación  7315",
                              "* Montaje del desayuno", "Total $72,000"})
        EXPECT_TRUE(obrix_test::textoEnPantalla(texto).alive()) << texto;
    // The passes before the last leave nothing behind: one scroll area, and nothing to touch in it.
    int areas = 0;
    // Each comparison adds 0 or 1, so areas counts the live scroll views named "principal";
    // removed ones still in the list do not count.
    for (const auto& v : motor::widgets::ScrollView::all()) areas += v.object().alive() && v.object().id() == "principal";
    EXPECT_EQ(areas, 1);
    EXPECT_EQ(filesqlite::Ver_DatosServicio().size(), 1u) << "today's kept shift stays";
    EXPECT_TRUE(fake.requests().empty());
}

}  // namespace
