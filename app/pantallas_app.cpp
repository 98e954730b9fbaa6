#include "pantallas_app.h"

#include "Pantallas/Persona/fichaInicioLogin.h"
#include "Vista/pantalla.h"
#include "horarios.h"
#include "ingresar_horarios.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "modificar_horarios/modificar_horarios.h"

namespace pantallas_app {

void registrar() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    // One line a screen, in the order of the app's layout.
    pantalla::registrarEntrada("fichaInicio", fichaInicioLogin::fichaInicio);
    pantalla::registrarEntrada("fichaLogin", fichaInicioLogin::fichaLogin);
    pantalla::registrarEntrada("menu_trab_prin", menu_trab_prin::main);
    pantalla::registrarEntrada("modificar_horarios", modificar_horarios::main);
    pantalla::registrarEntrada("horarios", [] { horarios::agregarHorarios(menu_trab_prin::codigo_rol_persona); });
    pantalla::registrarEntrada("ingresar_horarios", [] { ingresar_horarios::main(1); });
}

}  // namespace pantallas_app
