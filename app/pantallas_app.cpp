#include "pantallas_app.h"

#include "Pantallas/Archivos/documento.h"
#include "Pantallas/Calificacion/calificacionNegocio.h"
#include "Pantallas/Persona/fichaClave.h"
#include "Pantallas/Persona/fichaInicioLogin.h"
#include "Vista/pantalla.h"
#include "horarios.h"
#include "ingresar_horarios.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "modificar_horarios/modificar_horarios.h"
#include "notificaciones.h"
#include "paz.h"
#include "pazysalvo.h"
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
    pantalla::registrarEntrada("documento", [] {
        documento::pantallaDocumento(propiedades::host() + "/Archivos/Obrix/Documentos/terminos.pdf");
    });
    pantalla::registrarEntrada("modificar_horarios", modificar_horarios::main);
    pantalla::registrarEntrada("horarios", [] { horarios::agregarHorarios(menu_trab_prin::codigo_rol_persona); });
    pantalla::registrarEntrada("ingresar_horarios", [] { ingresar_horarios::main(1); });
    pantalla::registrarEntrada("pazysalvo", [] { pazysalvo::main("9226", "FE"); });
    pantalla::registrarEntrada("paz", [] { paz::main("9226"); });
    pantalla::registrarEntrada("calificacionNegocio", [] {
        calificacionNegocio::calificacionTurno(
            {.NOMBRE = "Restaurante La Candelaria", .CODIGO = "1", .CODIGO_SERVICIO_DISPONIBILIDAD = "9226"});
    });
    pantalla::registrarEntrada("detalleCalificacion",
                               [] { calificacionNegocio::MuestraCalificacion("1", "", menu_trab_prin::main); });
}

}  // namespace pantallas_app
