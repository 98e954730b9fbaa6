/*
 * Turns touches on the home into navigation. Handlers act when the touch ends but return true in
 * every phase, so a touch that began on a control stays with it. Exits to other screens go through
 * salirDelInicio, while alerts, the interview and the support link leave the home in place.
 */
#include "menu_trab_prin/salidas.h"

#include "Pantallas/Persona/fichaPerfil/fichaPerfil.h"
#include "actualizar_datos/actualizar_datos.h"
#include "actualizar_ubicacion.h"
#include "horarios.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "menu_trab_prin/menu.h"
#include "menu_trab_prin/controles.h"
#include "motor/device/system.h"
#include "motor/native/alert.h"
#include "motor/settings/settings.h"
#include "Pantallas/Negocio/fichaDetalleTurno/fichaDetalleTurno.h"
#include "Pantallas/Persona/fichaHistorial.h"
#include "notificaciones.h"
#include "pantalla_provisional.h"
#include "turnos/turnos.h"

namespace menu_trab_prin {
namespace {

bool soltado(const motor::TouchEvent& e) { return e.phase == motor::Phase::Ended; }

void abrirFuera(const std::string& enlace) {
    // An address the device cannot open is dropped silently.
    if (motor::device::canOpenURL(enlace)) motor::device::openURL(enlace);
}

}  // namespace

void salirDelInicio(const std::string& marca, const std::function<void()>& abrir) {
    // The mark changes before anything is removed: a record reply or alert button arriving from
    // now on finds enElInicio() false and does not navigate.
    pantalla = marca;
    cerrarEntrevistaSinVolver();
    escenaInicio().salirA(abrir);
}

void volverAlInicio() { main(); }

void abrirEditorIdentidad() { salirDelInicio("actualizar_datos", [] { actualizar_datos::main(1); }); }
void abrirEditorUbicaciones() { salirDelInicio("actualizar_ubicacion", actualizar_ubicacion::main); }
void abrirDetalleTurno(const std::string& codigoServicio, const std::string& codigoArea) {
    // The codes are captured by copy because callers may pass temporaries, as
    // networkListenernombre does.
    salirDelInicio("fichaDetalleTurno", [codigoServicio, codigoArea] {
        fichaDetalleTurno::fichaDeBusqueda(codigoServicio, codigoArea, volverAlInicio);
    });
}

bool ver_ofertas(const motor::TouchEvent& e) {
    if (soltado(e)) motor::native::showAlert("", "En construcción", {"OK"});
    return true;
}

bool ver_horarios(const motor::TouchEvent& e) {
    // The role code is read when the next screen opens, not when the touch ends.
    if (soltado(e)) salirDelInicio("horarios", [] { horarios::agregarHorarios(codigo_rol_persona); });
    return true;
}

bool handleButtonEvent(const motor::TouchEvent& e) {
    if (soltado(e)) salirDelInicio("turnos", [] { turnos::main(2); });
    return true;
}

bool ver_notificaciones(const motor::TouchEvent& e) {
    if (soltado(e)) salirDelInicio("notificaciones", notificaciones::main);
    return true;
}

bool ingresar_perfil(const motor::TouchEvent& e) {
    if (soltado(e)) salirDelInicio("contacto", fichaPerfil::fichaDePerfil);
    return true;
}

bool configurar_precio_perfil(const motor::TouchEvent& e) { return ingresar_perfil(e); }

bool ir_historial(const motor::TouchEvent& e) {
    if (soltado(e)) salirDelInicio("historial", fichaHistorial::listadoHistorial);
    return true;
}

bool agendar_nuevamente_entrevista(const motor::TouchEvent& e) {
    // The id test keeps other objects sharing this handler from opening the interview.
    if (soltado(e) && e.target().id() == "Entrevista" && !menuLateralAbierto()) abrirEntrevista();
    return true;
}

bool irAcontacto(const motor::TouchEvent& e) {
    // The address is looked up at each tap, so a changed setting applies at once.
    if (soltado(e)) abrirFuera(motor::settings::get("chat.support"));
    return true;
}

}  // namespace menu_trab_prin
