// Incoming notifications as the platforms deliver them: the texts read from each platform's
// shape, the alert, the reload mark, the home redrawn only while it is the current screen, and
// the notification the app was launched with, handed over last in the start-up sequence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inicio.h"
#include "motor/push/push.h"
#include "motor/settings/settings.h"
#include "pushwoosh.h"
#include "tests/app/menu_trab_prin_support.h"

namespace {

using motor::Json;

// Equality covers the buttons too, but the failure printout shows only title and message, so two
// alerts that print alike may differ in their buttons.
struct Alerta {
    std::string titulo, mensaje;
    std::vector<std::string> botones;
    bool operator==(const Alerta&) const = default;
    friend void PrintTo(const Alerta& a, std::ostream* os) { *os << "{" << a.titulo << " | " << a.mensaje << "}"; }
};

// Copies the pending native alerts in their order into comparable values; it does not close them,
// so each case has to do that itself.
std::vector<Alerta> alertas() {
    std::vector<Alerta> out;
    for (const auto& a : motor::native::pendingAlerts()) out.push_back({a.title, a.message, a.buttons});
    return out;
}

class Notificaciones : public obrix_test::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        // The push module keeps state between tests, so it is reset on both sides of each one. The
        // full record is the server's reply, which lets the home be drawn when a test opens it.
        motor::push::reset();
        responder(obrix_test::registroCompleto());
    }
    void TearDown() override {
        // A launch notification left in the settings could be picked up by a later start-up, so it
        // is emptied here whether or not the test used it.
        motor::settings::set("push.launch", "");
        motor::push::reset();
        HomeTest::TearDown();
    }
};

// The listener is called directly with hand-made events, without registration or a drawn home.
// Texts come from "data" on Android and from "alert" on iOS, and a missing one becomes an empty
// string. Only the "remote" type acts: registration and local events neither alert nor mark the
// record.
TEST_F(Notificaciones, EachPlatformsShapeGivesItsTitleAndBody) {
    struct Caso {
        const char* nombre;
        Json raw;
        std::vector<Alerta> alertas;  // what the worker is shown
        bool recarga;                 // the record is marked for reloading
    };
    const std::vector<Caso> casos = {
        {"android", {{"type", "remote"}, {"data", {{"title", "Nuevo turno"}, {"body", "Mesera, sábado"}, {"id", 7}}}},
         {{"Nuevo turno", "Mesera, sábado", {"OK"}}}, true},
        {"ios", {{"type", "remote"}, {"alert", {{"title", "Turno confirmado"}, {"body", "Te esperamos"}}}, {"custom", Json::object()}},
         {{"Turno confirmado", "Te esperamos", {"OK"}}}, true},
        {"ios sin título", {{"type", "remote"}, {"alert", {{"body", "Solo el cuerpo"}}}}, {{"", "Solo el cuerpo", {"OK"}}}, true},
        {"android sin cuerpo", {{"type", "remote"}, {"data", {{"title", "Solo el título"}}}}, {{"Solo el título", "", {"OK"}}}, true},
        // Nothing to show, and still the record is taken from the server next time.
        {"sin textos", {{"type", "remote"}, {"data", Json::object()}}, {}, true},
        {"registro", {{"type", "remoteRegistration"}, {"token", "abc"}}, {}, false},
        {"local", {{"type", "local"}, {"alert", {{"title", "Prolongar"}, {"body", "¿Deseas prolongarlo?"}}}}, {}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        obrix_test::cerrarAlertas();
        // Starts from 1 so that the reload mark, which is 0, can be told apart from a counter
        // nobody touched.
        menu_trab_prin::numero_ingreso = 1;
        motor::push::Event e;
        e.type = c.raw.value("type", "");
        e.raw = c.raw;
        pushwoosh::listenerNotificacion(e);
        EXPECT_EQ(alertas(), c.alertas);
        EXPECT_EQ(menu_trab_prin::numero_ingreso, c.recarga ? 0 : 1);
    }
}

TEST_F(Notificaciones, TheBuildersOfBothPlatformsAreReadAlike) {
    for (const char* plataforma : {"android", "ios"}) {
        SCOPED_TRACE(plataforma);
        obrix_test::cerrarAlertas();
        // remoteEvent builds the event in the shape of the platform set here, so one reader is
        // tried against both builders, with non-ASCII letters in each text.
        motor::settings::set("device.platform", plataforma);
        const auto e = motor::push::remoteEvent("Título ñ", "Cuerpo ü");
        EXPECT_EQ(pushwoosh::textosDe(e).titulo, "Título ñ");
        EXPECT_EQ(pushwoosh::textosDe(e).cuerpo, "Cuerpo ü");
    }
    motor::settings::set("device.platform", "");
}

// Requests for the record serve as the count of drawings: 1 after opening, 2 after a notification
// on the home, still 2 after one elsewhere, and 3 when the home is opened again.
TEST_F(Notificaciones, TheHomeIsDrawnAnewOnlyWhileItIsTheCurrentScreen) {
    pushwoosh::registerForPushNotifications("", std::nullopt);
    abrirInicio();
    ASSERT_EQ(menu_trab_prin::pantalla, "menu_trab_prin");
    ASSERT_EQ(pedidosDeRegistro(), 1u);
    ASSERT_EQ(menu_trab_prin::numero_ingreso, 1);

    motor::push::injectRemote("Nuevo turno", "Mesera, sábado");
    // Advancing by 0 runs what is already due without letting time pass; the effects of an
    // injected notification are checked only after it.
    motor::clock::advance(0);
    EXPECT_EQ(alertas(), (std::vector<Alerta>{{"Nuevo turno", "Mesera, sábado", {"OK"}}}));
    EXPECT_EQ(pedidosDeRegistro(), 2u) << "the new drawing asks the server for the record";
    EXPECT_EQ(menu_trab_prin::pantalla, "menu_trab_prin");
    obrix_test::cerrarAlertas();

    // Another screen is current: only the alert and the mark.
    menu_trab_prin::pantalla = "notificaciones";
    // The name of the current screen and the drawn interface are separate, so both are changed to
    // imitate leaving the home.
    menu_trab_prin::destroyInterface();
    motor::push::injectRemote("Cancelado", "El turno fue cancelado");
    motor::clock::advance(0);
    EXPECT_EQ(alertas().size(), 1u);
    EXPECT_EQ(pedidosDeRegistro(), 2u);
    // Here the mark survives because nothing redrew the home; it is what makes the next opening
    // ask the server again.
    EXPECT_EQ(menu_trab_prin::numero_ingreso, 0);
    // The next drawing of the home reloads.
    abrirInicio();
    EXPECT_EQ(pedidosDeRegistro(), 3u);
}

// Registering twice must leave one listener. With two, the expected list would hold four alerts,
// each notification shown twice.
TEST_F(Notificaciones, SeveralInQuickSuccessionEachShowTheirAlertAndInstallingTwiceDoublesNothing) {
    pushwoosh::registerForPushNotifications("", std::nullopt);
    pushwoosh::registerForPushNotifications("", std::nullopt);
    motor::push::injectRemote("Uno", "1");
    motor::push::injectRemote("Dos", "2");
    motor::clock::advance(0);
    EXPECT_EQ(alertas(), (std::vector<Alerta>{{"Uno", "1", {"OK"}}, {"Dos", "2", {"OK"}}}));
}

TEST_F(Notificaciones, TheLaunchNotificationIsShownAtTheEndOfStartUpWithoutDrawingTheHome) {
    motor::settings::set("push.launch", R"({"title":"Turno nuevo","body":"Abre la app para verlo","data":{}})");
    // A non-zero start makes the later 0 proof that the launch notification went through the
    // listener, not merely the counter's initial value.
    menu_trab_prin::numero_ingreso = 1;
    // Start-up itself must register the listener and hand over the launch notification; the test
    // does neither, and it advances no clock before checking the alert.
    inicio::arrancar();
    EXPECT_EQ(alertas(), (std::vector<Alerta>{{"Turno nuevo", "Abre la app para verlo", {"OK"}}}));
    EXPECT_EQ(menu_trab_prin::numero_ingreso, 0);
    EXPECT_NE(menu_trab_prin::pantalla, "menu_trab_prin");
    EXPECT_EQ(pedidosDeRegistro(), 0u) << "the home is not drawn yet";
    obrix_test::cerrarAlertas();
    // The listener is in place for the rest of the run, and the launch one is handed over once.
    motor::push::injectRemote("Otro", "Después");
    motor::clock::advance(0);
    EXPECT_EQ(alertas(), (std::vector<Alerta>{{"Otro", "Después", {"OK"}}}));
    // Taking the notification consumes it, so an empty result here shows that start-up already
    // took it and that it cannot be shown a second time.
    EXPECT_FALSE(motor::push::takeLaunchNotification().has_value());
}

}  // namespace
