#include "busqueda_parametros.h"

#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "Pantallas/Persona/fichaInicioLogin.h"
#include "filesqlite/filesqlite.h"
#include "menu_trab/campos.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/codec/numbers.h"
#include "motor/device/system.h"
#include "motor/native/alert.h"
#include "motor/scene/display.h"
#include "motor/time/timer.h"
#include "parametros_generales.h"
#include "propiedades.h"

namespace busqueda_parametros {
namespace {

motor::Object splash;
motor::Object logo;
std::string codigoSilencioso;
constexpr const char* kRolTrabajador = "2";

void dentroDe(double ms, void (*accion)()) {
    motor::timer::performWithDelay(ms, [accion](int) { accion(); });
}

void alInicioTrasUnSegundo() {
    menu_trab::salida = 1;
    dentroDe(1000, inicio_pantalla);
}

void networkListenersesion(const PeticionServidor::Respuesta& r) {
    dentroDe(3000, listenerLoadSplash);
    if (r.resultado == PeticionServidor::Resultado::FalloEstado) {
        // The server refused the kept login: it goes, with its password.
        inicio_pantalla();
        menu_trab::salida = 1;
        filesqlite::Eliminar_login();
        return;
    }
    if (!r.exito()) {
        // A lost connection or a reply that does not decode: the kept login stays for next time.
        alInicioTrasUnSegundo();
        return;
    }
    codigoSilencioso = PeticionServidor::leerCodigo(r.datos, "codigo_persona").value_or("");
    dentroDe(2000, principal_pantalla);
}

void iniciarSesionGuardada() {
    const auto filas = filesqlite::Ver_Datos_Login();
    if (filas.empty() || filas.front()["CORREO_ELECTRONICO"].empty() || filas.front()["CLAVE"].empty()) {
        alInicioTrasUnSegundo();
        return;
    }
    const std::string correo = filas.front()["CORREO_ELECTRONICO"];
    const std::string clave = filas.front()["CLAVE"];
    PeticionServidor::verificarConexion([correo, clave](bool alcanzable) {
        if (!alcanzable) {
            codigoSilencioso.clear();
            dentroDe(1000, inicio_pantalla);
            return;
        }
        PeticionServidor::Peticion p;
        p.ruta = "Login/IniciarSesion";
        p.estilo = PeticionServidor::Estilo::Code;
        p.espera = false;
        p.utilizable = PeticionServidor::esInicioDeSesion;
        p.campos = {{"CorreoElect", correo},
                    {"Clave", clave},
                    {"codigoDispositivo", motor::device::deviceId()},
                    {"tipo_rol", kRolTrabajador}};
        PeticionServidor::enviar(p, networkListenersesion);
    });
}

void LVT(const PeticionServidor::Respuesta& r) {
    if (!r.exito()) {
        // No usable version reply: the nearest outcome of this flow, the sign-in screen.
        alInicioTrasUnSegundo();
        return;
    }
    menu_trab_prin::buscar_parametros();
    const auto version = r.datos.is_object() && r.datos.contains("VERSION")
                             ? motor::codec::numberFrom(r.datos.at("VERSION"))
                             : std::nullopt;
    if (version && *version > propiedades::version()) {
        motor::native::showAlert(propiedades::nombreApp,
                                 "Tu aplicación no se encuentra actualizada, por favor actualízala.", {"Actualizar"},
                                 listenerActualizar);
        return;
    }
    iniciarSesionGuardada();
}

}  // namespace

void buscar_sesiones() {
    splash = motor::display::newGroup();
    auto fondo = motor::display::newImageRect(splash, "Imagenes/background5.jpg", motor::Directory::Resource, 764, 1028);
    fondo.setPosition(384, 512);
    logo = motor::display::newImage(splash, "Imagenes/logo.png");
    logo.setScale(0.7);
    logo.setPosition(384, 512);
    PeticionServidor::verificarConexion([](bool alcanzable) {
        if (!alcanzable) {
            dentroDe(2000, ConsultarTurnosCamino);
            return;
        }
        PeticionServidor::Peticion p;
        p.ruta = "Version/ValidarVersion";
        p.estilo = PeticionServidor::Estilo::CualquierJson;
        p.espera = false;
        PeticionServidor::enviar(p, LVT);
    });
}

const std::string& returncodigo_persona() { return codigoSilencioso; }

void inicio_pantalla() { fichaInicioLogin::fichaLogin(); }
void principal_pantalla() { menu_trab_prin::main(); }
void listenerLoadSplash() { logo.remove(); }

void listenerActualizar(int index) {
    if (index == 0) return;  // closed by the back key: the splash stays, with nothing offered
    motor::device::openStorePage();
    // The prompt comes back: the app does not go on past an outdated version.
    motor::native::showAlert(propiedades::nombreApp, "Tu aplicación no se encuentra actualizada, por favor actualízala.",
                             {"Actualizar"}, listenerActualizar);
}

void ConsultarTurnosCamino() {
    // The kept shift's view comes with the shifts screens; for now every offline start takes the
    // fallback: the kept shift goes and the sign-in screen opens under the alert.
    filesqlite::enUnaApertura([] {
        filesqlite::Eliminar_TareasServicio();
        filesqlite::Eliminar_DatosNegocio();
    });
    motor::native::showAlert("", "No se ha podido completar la acción" + propiedades::noConnection, {"OK"});
    listenerLoadSplash();
    inicio_pantalla();
}

}  // namespace busqueda_parametros
