#include "pantallas_app.h"

#include "Controlador/destinosTurnos.h"
#include "Pantallas/Negocio/fichaDetalleTurno/fichaDetalleTurno.h"
#include "Pantallas/Persona/fichaInicioLogin.h"
#include "Vista/pantalla.h"
#include "cancelacion/cancelacion.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "turnos/turnos.h"

namespace pantallas_app {

void registrar() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    // One line a screen, in the order of the app's layout.
    pantalla::registrarEntrada("fichaInicio", fichaInicioLogin::fichaInicio);
    pantalla::registrarEntrada("fichaLogin", fichaInicioLogin::fichaLogin);
    pantalla::registrarEntrada("menu_trab_prin", menu_trab_prin::main);
    pantalla::registrarEntrada("turnos", [] { turnos::main(2); });
    pantalla::registrarEntrada("fichaDetalleTurno", [] { fichaDetalleTurno::fichaDeBusqueda("9221", "1", menu_trab_prin::main); });
    pantalla::registrarEntrada("cancelacion", [] { cancelacion::main("9221", menu_trab_prin::main, "C", 1); });
    // The shift screens open one another through the runners.
    controlBotones::registrarTurnos(turnos::main);
    controlBotones::registrarDetalleTurno(fichaDetalleTurno::fichaDeBusqueda);
    controlBotones::registrarCancelacion(cancelacion::main);
}

}  // namespace pantallas_app
