#include "busqueda_parametros.h"

#include <cstdio>

#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "Pantallas/Negocio/fichaDetalle.h"
#include "Vista/M.h"
#include "Vista/pantalla.h"
#include "ajustes_app.h"
#include "Pantallas/Persona/fichaInicioLogin.h"
#include "filesqlite/filesqlite.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab/campos.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/device/system.h"
#include "motor/native/alert.h"
#include "motor/scene/display.h"
#include "motor/scene/prefetch.h"
#include "motor/stage/screen.h"
#include "motor/time/clock.h"
#include "motor/time/timer.h"
#include "parametros_generales.h"
#include "propiedades.h"

namespace busqueda_parametros {
namespace {

// Closed once the first screen is drawn over it.
pantalla::Pantalla escena{"busqueda_parametros"};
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

// The home's pictures: with a kept login the home comes next, and its pictures decode on helper
// threads while the sign-in is on the network instead of one after the other as it is built (the
// loading overlay's spinner among them: the home's record is asked for under it).
const std::vector<std::string> kImagenesDelInicio = {
    "Imagenes/background.jpg", "Imagenes/cloud.png", "Imagenes/navbar.png", "Imagenes/navbar_inferior.png",
    "Imagenes/btn_puntos.png", "Imagenes/logoobrix2.png", "Imagenes/btn_subirfoto.png",
    "Imagenes/icono_agregar_foto.png", "Imagenes/btn_turnos.png", "Imagenes/btn_horarios.png",
    "Imagenes/icono_lupa.png", "Imagenes/icono_onoff.png", "Imagenes/mask_on_off.png", "Imagenes/fondo_on_off.png",
    "Imagenes/btn_on_off.png", "Imagenes/fondo_combo_over.png", "Imagenes/btn_campana.png",
    "Imagenes/calificacion2_c.png", "Imagenes/calificacion2.png", "Imagenes/icono_carga.png"};

void iniciarSesionGuardada() {
    const auto filas = filesqlite::Ver_Datos_Login();
    if (filas.empty() || filas.front()["CORREO_ELECTRONICO"].empty() || filas.front()["CLAVE"].empty()) {
        alInicioTrasUnSegundo();
        return;
    }
    motor::display::prefetch(kImagenesDelInicio);
    const std::string correo = filas.front()["CORREO_ELECTRONICO"];
    const std::string clave = filas.front()["CLAVE"];
    PeticionServidor::verificarConexion([correo, clave](bool alcanzable) {
        if (!alcanzable) {
            codigoSilencioso.clear();
            dentroDe(1000, inicio_pantalla);
            return;
        }
        PeticionServidor::enviar({.ruta = "Login/IniciarSesion",
                                  .campos = {{"CorreoElect", correo},
                                             {"Clave", clave},
                                             {"codigoDispositivo", motor::device::deviceId()},
                                             {"tipo_rol", kRolTrabajador}},
                                  .estilo = PeticionServidor::Estilo::Code,
                                  .espera = false,
                                  .utilizable = PeticionServidor::esInicioDeSesion},
                                 networkListenersesion);
    });
}

void LVT(const PeticionServidor::Respuesta& r) {
    if (!r.exito()) {
        // No usable version reply: the nearest outcome of this flow, the sign-in screen.
        alInicioTrasUnSegundo();
        return;
    }
    menu_trab_prin::buscar_parametros();
    const auto version = PeticionServidor::leerNumero(r.datos, "VERSION");
    if (version && *version > propiedades::version()) {
        motor::native::showAlert(propiedades::nombreApp,
                                 "Tu aplicación no se encuentra actualizada, por favor actualízala.", {"Actualizar"},
                                 listenerActualizar);
        return;
    }
    filesqlite::trasLeerClaveLogin(iniciarSesionGuardada);
}

}  // namespace

void buscar_sesiones() {
    motor::Object splash = escena.abrir();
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
        // The kept password is read while the version check is on the network (after the first
        // frame, which the store's opening would otherwise delay).
        filesqlite::adelantarClaveLogin();
        PeticionServidor::enviar(
            {.ruta = "Version/ValidarVersion", .estilo = PeticionServidor::Estilo::CualquierJson, .espera = false}, LVT);
    });
}

const std::string& returncodigo_persona() { return codigoSilencioso; }

namespace {

// The splash goes with its pictures just before the first screen is drawn in its place (no frame
// comes between the two): under an opaque screen they would otherwise stay decoded for the whole
// run, and beside that screen's own pictures. The handles go too, since a handle keeps its object
// alive.
void quitarSplash() {
    logo.remove();
    logo = {};
    escena.cerrar();
}

}  // namespace

void inicio_pantalla() {
    quitarSplash();
    fichaInicioLogin::fichaLogin();
}
void principal_pantalla() {
    quitarSplash();
    menu_trab_prin::main();
}
void listenerLoadSplash() { logo.remove(); }

void listenerActualizar(int) {
    // Every answer, the back key's too, leads to the store: the splash offers nothing else.
    motor::device::openStorePage(ajustes_app::tiendas());
    // The prompt comes back: the app does not go on past an outdated version.
    motor::native::showAlert(propiedades::nombreApp, "Tu aplicación no se encuentra actualizada, por favor actualízala.",
                             {"Actualizar"}, listenerActualizar);
}

std::string fechaDeHoy() {
    const motor::DateTime hoy = motor::clock::now();
    char texto[16];
    std::snprintf(texto, sizeof texto, "%04d-%02d-%02d", hoy.year, hoy.month, hoy.day);
    return texto;
}

bool esDeHoy(const std::string& fechaServicio) { return fechaServicio == fechaDeHoy(); }

namespace {

// Where each panel of the kept shift's view starts; the passes move the tasks and the pricing.
struct Posiciones {
    double pricing = 1.5 * propiedades::centerY;
    double tareas = propiedades::centerY;
    double observaciones = 3 * fontsize;
    double negocio = -6.5 * fontsize;
    double codigo = -3.5 * fontsize;
};

struct Pasada {
    motor::widgets::ScrollView vista;
    motor::Object tareas;
    motor::Object observaciones;
};

// One drawing of every panel into a scroll area of its own inside the splash's group.
Pasada dibujarPanelesTurno(motor::Object grupo, const Posiciones& en, const filesqlite::Registro& turno,
                           const filesqlite::Filas& tareas) {
    Pasada p;
    p.vista = M::scrollView(limites::top() + 100, 0, 768, motor::screen::visibleHeight(), "principal");
    grupo.insert(p.vista.object());
    motor::Object contenido = p.vista.content();
    fichaDetalle::DetallePricing(en.pricing, contenido, turno);
    p.tareas = fichaDetalle::DetalleTurnoTareas(en.tareas, contenido, tareas);
    p.observaciones = fichaDetalle::DetalleTurnoObservaciones(en.observaciones, contenido, turno);
    fichaDetalle::DetalleTurnoCodigoActivacion(en.codigo, contenido, turno);
    fichaDetalle::DetalleTurnoInformacionNegocio(en.negocio, propiedades::centerX, 0.7, contenido, turno);
    return p;
}

// The kept shift, read-only: the panels placed in three passes, each reading where the previous
// one put the observations and the tasks. The view has no control and stays for the whole run.
void dibujarTurnoGuardado(const filesqlite::Registro& turno, const filesqlite::Filas& tareas) {
    motor::Object grupo = escena.grupo();
    M::fondoyBarra("Detalle de turno", grupo);
    Posiciones en;
    Pasada primera = dibujarPanelesTurno(grupo, en, turno, tareas);
    en.tareas = primera.observaciones.y() - 70;
    primera.vista.object().remove();
    Pasada segunda = dibujarPanelesTurno(grupo, en, turno, tareas);
    segunda.vista.object().remove();
    en.pricing = segunda.tareas.y() - 220;
    dibujarPanelesTurno(grupo, en, turno, tareas);
}

}  // namespace

void ConsultarTurnosCamino() {
    const filesqlite::Filas turnos = filesqlite::Ver_DatosServicio();
    if (!turnos.empty() && esDeHoy(turnos.front()["FECHA_SERVICIO"])) {
        dibujarTurnoGuardado(turnos.front(), filesqlite::Ver_TareasServicio());
        return;
    }
    // No shift kept for today: it goes, and the sign-in screen opens under the alert.
    filesqlite::enUnaApertura([] {
        filesqlite::Eliminar_TareasServicio();
        filesqlite::Eliminar_DatosNegocio();
    });
    motor::native::showAlert("", "No se ha podido completar la acción" + propiedades::noConnection, {"OK"});
    listenerLoadSplash();
    inicio_pantalla();
}

}  // namespace busqueda_parametros
