/*
 * Puts the app in a known state around each case and gives tests ways to wait, to search the stage
 * and to touch it. SetUp and any later restart go through reiniciar, which replaces the engine,
 * the data folder and the app's module fields together. Waiting is measured in real time on the Qt
 * event loop, while the engine's clock stands still unless it is advanced. Stage searches rest on
 * buscar; objeto and tocarId ask the automation instead.
 */
#include "tests/support/app_fixture.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "Vista/pantalla.h"
#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "ingresar_trabajador.h"
#include "menu_trab/campos.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/automation/driver.h"
#include "motor/core/containment.h"
#include "motor/device/system.h"
#include "motor/files/paths.h"
#include "motor/native/alert.h"
#include "motor/scene/display.h"
#include "motor/secure/secure_store.h"
#include "motor/time/clock.h"
#include "motor/touch/touch.h"
#include "tests/support/environment.h"

namespace obrix_test {

std::vector<Alerta> alertas() {
    std::vector<Alerta> out;
    // An alert with no buttons gets an empty button text, since front() needs a non-empty list.
    for (const auto& a : motor::native::pendingAlerts())
        out.push_back({a.title, a.message, a.buttons.empty() ? "" : a.buttons.front()});
    return out;
}

std::vector<std::string> mensajesDeAlerta() {
    std::vector<std::string> out;
    for (const auto& a : motor::native::pendingAlerts()) out.push_back(a.message);
    return out;
}

void cerrarAlertas() {
    // Bounded: an alert whose answer shows it again (the update prompt) would never end.
    for (int vuelta = 0; vuelta < 20 && !motor::native::pendingAlerts().empty(); ++vuelta)
        motor::native::cancelAlert(motor::native::pendingAlerts()[0].id);
}

bool pumpUntil(const std::function<bool()>& done, int limitMs) {
    QElapsedTimer reloj;
    reloj.start();
    // A condition that already holds returns without running the loop. The limit is checked
    // between rounds, so a done() that blocks is not cut short.
    while (!done() && reloj.elapsed() < limitMs) {
        // A loop of its own (not processEvents) so deferred deletions run too.
        QEventLoop loop;
        // Ends the round after about 2 ms even when no event arrives, so that done() is asked
        // again.
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Asked once more, so a condition met in the last round still counts; done() must bear
    // repeated calls.
    return done();
}

bool esperar(const std::function<bool()>& done, int limitMs) {
    return pumpUntil(
        [&] {
            // Runs what is due without moving the clock. A timer set for later stays pending until
            // the test advances it.
            motor::clock::advance(0);
            return done();
        },
        limitMs);
}

motor::Object buscar(motor::Object root, const std::function<bool(const motor::Object&)>& pred) {
    for (int i = 0; i < root.numChildren(); ++i) {
        motor::Object c = root.child(i);
        // A child is tested before its own descendants, so the outer of two matches wins. The root
        // itself is never tested.
        if (pred(c)) return c;
        if (motor::Object found = buscar(c, pred); !found.isNull()) return found;
    }
    return {};
}

motor::Object conId(motor::Object root, const std::string& id) {
    return buscar(std::move(root), [&](const motor::Object& o) { return o.id() == id; });
}

motor::Object textoEnPantalla(const std::string& t) {
    return buscar(motor::display::stage(),
                  [&](const motor::Object& o) { return o.kind() == motor::Kind::Text && o.text() == t; });
}

motor::Object objeto(const std::string& id) {
    auto f = motor::automation::find(motor::automation::byId(id));
    return f ? f->object : motor::Object{};
}

motor::Object pantallaAbierta(const std::string& id) {
    // The app's own record decides first: a group left on the stage by a screen that is not open
    // gives null.
    if (!pantalla::abierta(id)) return {};
    return conId(motor::display::stage(), id);
}

void tocar(const motor::Object& o) {
    // The centre is the middle of the bounds: x from 100 to 300 is touched at 200.
    const motor::Bounds b = o.contentBounds();
    motor::touch::tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    motor::clock::advance(0);
}

::testing::AssertionResult tocarId(const std::string& id) {
    if (motor::automation::tap(motor::automation::byId(id))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "nothing to tap with id \"" << id << "\"";
}

std::string nombreDelCaso(const std::string& prefijo) {
    // Needs a running case, as current_test_info() is null outside one.
    return prefijo + ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

void estadoDeArranque() {
    // Screens close first, so whatever closing them writes to the fields below is overwritten.
    pantalla::cerrarTodas();
    valoresFormulario::clearAll();
    ::codigo_persona.clear();
    menu_trab::salida = 0;
    menu_trab::isOpen = false;
    ingresar_trabajador::ingreso = 0;
    menu_trab_prin::codigo_persona.reset();
    menu_trab_prin::codigo_rol_persona.clear();
    menu_trab_prin::numero_ingreso = 0;
    menu_trab_prin::pantalla.clear();
    menu_trab_prin::registro = 0;
    // The starting token is one space, so empty() is false for it.
    menu_trab_prin::token = " ";
    menu_trab_prin::perfil = menu_trab_prin::Perfil{};
    menu_trab_prin::valor_hora.clear();
    menu_trab_prin::TituloBanner.clear();
    menu_trab_prin::SubBanner.clear();
    menu_trab_prin::inicial = false;
    menu_trab_prin::DatosRegistroObrix.reset();
    menu_trab_prin::linkEntrevista.clear();
    menu_trab_prin::LinkContactanos.clear();
}

void AppTest::SetUp() {
    EngineTest::SetUp();
    reiniciar("phone");
}

void AppTest::TearDown() {
    // Alerts close while the engine still runs and before the check, so an error contained in
    // their handlers counts too.
    cerrarAlertas();
    motor::device::clearRecording();
    // Starting an engine clears the contained errors, so this covers only the time since the last
    // restart.
    if (sinErroresContenidos) {
        EXPECT_TRUE(motor::containedErrors().empty());
    }
    EngineTest::TearDown();
}

void AppTest::reiniciar(const std::string& perfil) {
    // Handlers of leftover alerts run against the old engine, before it is replaced.
    cerrarAlertas();
    startEngine(perfil);
    // The counter gives every restart its own folder: a second one on "phone" ends in "-phone-2"
    // before freshDir adds the process id.
    motor::files::setDataRoot(freshDir(nombreDelCaso() + "-" + perfil + "-" + std::to_string(++vuelta_)));
    motor::secure::useMemoryBackend();
    motor::device::clearRecording();
    motor::device::setRecording(true);
    fijarFontsize();
    estadoDeArranque();
}

}  // namespace obrix_test
