// Sign-out: the record the server keeps of it, and the local data it clears.
#include "Controlador/reportesPosicion.h"
#include "Pantallas/Persona/fichaInicioLogin.h"
#include "filesqlite/filesqlite.h"
#include "Vista/pantalla.h"
#include "ingresar_trabajador.h"
#include "menu_trab/menu_trab.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/device/system.h"
#include "motor/native/alert.h"
#include "motor/time/clock.h"

namespace menu_trab {

std::string fecha_actual() {
    const motor::DateTime d = motor::clock::startSnapshot();
    return std::to_string(d.day) + "-" + std::to_string(d.month) + "-" + std::to_string(d.year);
}

std::string hora_actual() {
    const motor::DateTime d = motor::clock::startSnapshot();
    return std::to_string(d.hour) + ":" + std::to_string(d.minute) + ":" + std::to_string(d.second);
}

PeticionServidor::Peticion registroSesion() {
    // No alert of the convention's own: without a connection nothing is sent and nothing shown,
    // and the transport failure has this screen's own text (networkListenersesion).
    return {.ruta = "INSERT_SESION",
            .campos = {{"fecha_ingreso", "00-00-0000"},
                       {"hora_ingreso", "00:00:00"},
                       {"codigo_administrador", menu_trab_prin::codigo_rol_persona},
                       {"fecha_final", fecha_actual()},
                       {"hora_final", hora_actual()},
                       {"imei", motor::device::deviceId()},
                       {"funcionalidad", "4"},
                       {"zona_horario", zona_horario}},
            .estilo = PeticionServidor::Estilo::CualquierJson,
            .script = "/ingresarDatos.php",
            .espera = false,
            .valoresPlanos = true};
}

void sesiones() { PeticionServidor::enviar(registroSesion(), networkListenersesion); }

void networkListenersesion(const PeticionServidor::Respuesta& respuesta) {
    using PeticionServidor::Resultado;
    switch (respuesta.resultado) {
        case Resultado::FalloTransporte:
            // Only a worker still on the home hears of it.
            if (menu_trab_prin::pantalla == "menu_trab_prin")
                motor::native::showAlert(nombreAplicacion, "Algo ha sucedido, intentalo nuevamente.", {"OK"});
            return;
        case Resultado::Exito:
            filesqlite::Eliminar_Datos_persona();
            // Nothing of the signed-out worker stays on screen, wherever they went meanwhile: the
            // menu, the home and whatever screen is shown go, and the welcome screen opens.
            destroyMenu();
            menu_trab_prin::pantalla = "fichaInicioLogin";
            pantalla::salirDeTodas(fichaInicioLogin::fichaInicio);
            return;
        case Resultado::NoJson:
        case Resultado::FalloEstado:
        case Resultado::SinConexion: return;
    }
}

void cerrarSesion() {
    sesiones();
    // Cleared at once, whatever becomes of the record.
    salida = 1;
    filesqlite::Eliminar_datos_sesion();
    // A signed-out worker's position is nobody's to report.
    reportesPosicion::detenerTodas();
    ingresar_trabajador::ingreso = 1;
    menu_trab_prin::numero_ingreso = 1;
}

}  // namespace menu_trab
