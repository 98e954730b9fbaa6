#include "inicio.h"

#include "fontsize.h"
#include "motor/device/system.h"
#include "motor/log/log.h"
#include "motor/native/activity_indicator.h"
#include "motor/native/alert.h"
#include "motor/push/push.h"
#include "motor/time/timer.h"
#include "pantalla_provisional.h"
#include "parametros_generales.h"
#include "propiedades.h"
#include "pushwoosh.h"

namespace inicio {
namespace {

std::function<void()>& pantallaInicial() {
    static std::function<void()> abrir = [] { pantalla_provisional::main("Obrix"); };
    return abrir;
}

void registrarEvento(const motor::push::Event& e) {
    if (e.type == "remote") motor::log::note("Event: remote");
    else if (e.type == "remoteRegistration") motor::log::note("Event: remoteRegistration");
    else motor::log::note("Event: local");
}

}  // namespace

void fijarPantallaInicial(std::function<void()> abrir) { pantallaInicial() = std::move(abrir); }

bool listenerOnKeyEvent(const motor::keys::KeyEvent& event) {
    if (event.keyName == "back" && event.phase == motor::keys::KeyPhase::Up) {
        metodoShowAlert();
        return true;
    }
    return false;
}

void metodoShowAlert() {
    motor::native::showAlert(propiedades::nombreApp, "¿Esta seguro que quiere salir de la aplicación?", {"Si", "No"},
                             listenerOnClick);
}

void listenerOnClick(int index) {
    if (index == 1) motor::device::exit(0);
}

void arrancar() {
    motor::device::setKeepAwake(true);
    // Push arrives here as a registration after four seconds and a listener that only logs. The
    // push module's own registration, with the notification that launched the app and the
    // listener that acts on notifications, comes with the notifications screens and replaces
    // these lines.
    motor::push::addListener(registrarEvento);
    motor::timer::performWithDelay(4000, [](int) {
        motor::push::registerForPush();
        motor::device::initAnalytics();
    });
    fijarFontsize();
    motor::native::setActivityIndicator(false);
    menu_trab_prin::buscar_parametros();
    pantallaInicial()();
    propiedades::listenerKeyboard();
    if (motor::device::isAndroid()) motor::keys::addListener(listenerOnKeyEvent);
    // Uncaught errors in handlers are contained by the engine's dispatch: nothing to install.
    // Last: every handler above is in place before the launch notification is handled.
    pushwoosh::registerForPushNotifications("", motor::push::takeLaunchNotification());
}

}  // namespace inicio
