#include "pushwoosh.h"

#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/log/log.h"
#include "motor/native/alert.h"

namespace pushwoosh {
namespace {

std::string codigoGuardado;
int listenerInstalado = 0;

}  // namespace

Textos textosDe(const motor::push::Event& e) {
    Textos t;
    // The raw event is the platform's own shape; an event built without one carries its texts.
    if (e.raw.is_object()) motor::push::readTitleAndBody(e.raw, t.titulo, t.cuerpo);
    if (t.titulo.empty()) t.titulo = e.title;
    if (t.cuerpo.empty()) t.cuerpo = e.body;
    return t;
}

void listenerNotificacion(const motor::push::Event& e) {
    if (e.type != "remote") {
        // Registration reports the device's token, and the app schedules no local notifications.
        if (e.type == "remoteRegistration") motor::log::note("push: remoteRegistration");
        else motor::log::note("push: local");
        return;
    }
    motor::log::note("push: remote");
    const Textos t = textosDe(e);
    // What is present is shown; a notification with neither text has nothing to show.
    if (!t.titulo.empty() || !t.cuerpo.empty()) motor::native::showAlert(t.titulo, t.cuerpo, {"OK"});
    menu_trab_prin::numero_ingreso = 0;
    if (menu_trab_prin::pantalla == "menu_trab_prin") {
        // The new drawing takes the record from the server, under the overlay, beneath the alert.
        menu_trab_prin::destroyInterface();
        menu_trab_prin::main();
    }
}

void registerForPushNotifications(const std::string& codigoAplicacion,
                                  const std::optional<motor::push::Event>& notificacionDeArranque) {
    codigoGuardado = codigoAplicacion;
    if (notificacionDeArranque) listenerNotificacion(*notificacionDeArranque);
    // One listener for the run: a second call replaces the first rather than doubling every alert.
    if (listenerInstalado != 0) motor::push::removeListener(listenerInstalado);
    listenerInstalado = motor::push::addListener(listenerNotificacion);
}

}  // namespace pushwoosh
