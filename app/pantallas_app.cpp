#include "pantallas_app.h"

#include "Pantallas/Archivos/documento.h"
#include "Pantallas/Persona/fichaClave.h"
#include "Pantallas/Persona/fichaInicioLogin.h"
#include "Vista/pantalla.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "modificar_horarios/modificar_horarios.h"
#include "notificaciones.h"
#include "propiedades.h"

namespace pantallas_app {

void registrar() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    // One line a screen, in the order of the app's layout.
    pantalla::registrarEntrada("fichaInicio", fichaInicioLogin::fichaInicio);
    pantalla::registrarEntrada("fichaLogin", fichaInicioLogin::fichaLogin);
    pantalla::registrarEntrada("RestaurarClave", fichaClave::RestaurarClave);
    pantalla::registrarEntrada("fichaValidacion", [] {
        fichaClave::fichaValidacion("valentina.gomez@correo.example", "1020304050", "101");
    });
    pantalla::registrarEntrada("fichaIngresoClave", [] { fichaClave::fichaIngresoClave("101", "000000"); });
    pantalla::registrarEntrada("menu_trab_prin", menu_trab_prin::main);
    pantalla::registrarEntrada("notificaciones", notificaciones::main);
    // The viewer lies over the screen that opened it, which its back arrow shows again.
    pantalla::registrarEntrada("documento", [] {
        menu_trab_prin::main();
        documento::pantallaDocumento(propiedades::host() + "/Archivos/Obrix/Documentos/terminos.pdf");
    });
    pantalla::registrarEntrada("modificar_horarios", modificar_horarios::main);
}

}  // namespace pantallas_app
