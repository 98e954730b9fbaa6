// The sign-in screen: the e-mail and password fields, the recovery and sign-up links, and the
// sign-in that keeps the login for the silent sign-in of later starts and opens the home.
#include <string>

#include "Pantallas/Persona/fichaClave.h"
#include "Pantallas/Persona/fichaInicioLogin.h"
#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/input.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "Vista/valoresFormulario.h"
#include "filesqlite/filesqlite.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab/campos.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/device/system.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "explicacion.h"
#include "pantalla_provisional.h"
#include "propiedades.h"

namespace fichaInicioLogin {
namespace {

pantalla::Pantalla pantallaLogin{"fichaLogin"};

constexpr const char* kRolTrabajador = "2";
constexpr const char* kFuncionalidad = "1";

// The sign-up begins with the explainer slides.
void abrirExplicacion() { explicacion::main(); }

void networkListener(const pantalla::Vigente& vigente, const std::string& correo, const std::string& clave,
                     const PeticionServidor::Respuesta& r) {
    // The convention already took the overlay down and showed the alert or the refusal; on every
    // failure the worker stays with what they typed.
    if (!r.exito()) return;
    entregarSesion(r, correo, clave);
    // The sign-in is kept whatever became of the screen; only a screen still shown moves on.
    if (vigente()) pantallaLogin.salirA(menu_trab_prin::main);
}

bool iniciarSesion(const motor::TouchEvent& e) {
    if (e.phase != motor::Phase::Ended) return true;
    // As typed: not trimmed, case kept (an e-mail of blanks is not empty).
    const std::string correo = valoresFormulario::texto("email_input");
    const std::string clave = valoresFormulario::texto("password_input");
    if (correo.empty()) {
        icono::notificacion("El campo de E-mail se encuentra vacío.");
        return true;
    }
    if (clave.empty()) {
        icono::notificacion("El campo de la contraseña se encuentra vacío.");
        return true;
    }
    PeticionServidor::enviar(
        peticionInicioSesion(correo, clave),
        [vigente = pantallaLogin.vigente(), correo, clave](const PeticionServidor::Respuesta& r) {
            networkListener(vigente, correo, clave, r);
        });
    return true;
}

}  // namespace

PeticionServidor::Peticion peticionInicioSesion(const std::string& correo, const std::string& clave) {
    return {.ruta = "Login/ConsultarLoginVidizuv",
            .campos = {{"user", correo},
                       {"password", clave},
                       {"tipo_rol", kRolTrabajador},
                       {"funcionalidad", kFuncionalidad},
                       {"codigoDispositivo", motor::device::deviceId()}},
            .estilo = PeticionServidor::Estilo::ErrorMessage,
            .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido enviar los datos"),
            .falloTransporte =
                PeticionServidor::Aviso::conFrase("no se ha podido verificar la información, intentalo nuevamente."),
            .utilizable = PeticionServidor::esInicioDeSesion};
}

void entregarSesion(const PeticionServidor::Respuesta& r, const std::string& correo, const std::string& clave) {
    const std::string codigo = PeticionServidor::leerCodigo(r.datos, "codigo_persona").value_or("");
    ::codigo_persona = codigo;
    // The cached record may be another worker's: the home must take the new one from the server.
    filesqlite::Eliminar_Datos_persona();
    filesqlite::Insertar_Valores_Login(correo, clave);
    menu_trab::salida = 1;
    menu_trab_prin::codigo_persona = codigo;
}

void fichaLogin() {
    motor::Object g = pantallaLogin.abrir();
    const double f = fontsize;
    const double S = motor::screen::safeWidth();
    const double W = motor::screen::visibleWidth();
    const double cx = propiedades::centerX;
    const double cy = propiedades::centerY;
    fondoComun(g);

    valoresFormulario::set("email_input", std::string());
    input::textField(g, cx, cy - 0.2 * f, "email", "E-mail ", std::nullopt, "email_input", std::nullopt, false, 0.82 * W);
    valoresFormulario::set("password_input", std::string());
    input::textField(g, cx, cy + 1.6 * f, "password", "Contraseña", std::nullopt, "password_input", std::nullopt, true,
                     0.82 * W);

    motor::Object olvido = txt::texto("¿Olvidaste tu contraseña?", limites::right() - f, cy + 3 * f, 0.85 * S,
                                      std::nullopt, "right", 1, "R", "verde", g);
    motor::Object sinCuenta = txt::texto("¿No tienes una cuenta?", cx - 1.2 * f, limites::bottom() - 3 * f, 0.85 * S,
                                         std::nullopt, "center", 2, "R", "grisOscuro", g);
    // A low screen brings the bottom line up to the recovery link: the link keeps just above it,
    // so each touch area opens its own screen.
    const double mitadOlvido = 0.65 * olvido.height();
    const double arribaSinCuenta = sinCuenta.y() - 0.65 * sinCuenta.height();
    if (olvido.y() + mitadOlvido > arribaSinCuenta) olvido.setY(arribaSinCuenta - mitadOlvido);
    button::botonInvisible(redireccionLogin(g, fichaClave::RestaurarClave), limites::right() - 3 * f, olvido.y(),
                           0.6 * olvido.width(), 1.3 * olvido.height(), g, "olvido_clave");

    txt::texto("Regístrate", sinCuenta.x() + 0.52 * sinCuenta.width(), sinCuenta.y(), 0.85 * S, std::nullopt, "right",
               2, "R", "verde", g);
    button::botonInvisible(redireccionLogin(g, abrirExplicacion), sinCuenta.x() + f, sinCuenta.y(),
                           0.8 * sinCuenta.width(), 1.3 * sinCuenta.height(), g, "registrate");

    button::BtnTexto(cx, sinCuenta.y() + sinCuenta.height() / 2 + 2 * f, g, "btn_no_negocio", iniciarSesion,
                     "Iniciar sesión", 0.85 * S, "verde");
}

}  // namespace fichaInicioLogin
