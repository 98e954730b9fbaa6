/*
 * Draws the user and password form, sends the sign-in and, when it succeeds, hands the session on
 * and opens the home. The fields and the eye pictures live at namespace level because the handlers
 * use them after main has returned; main sets them anew at each opening. The button checks for
 * blanks and ConsultarLogin sends the texts. A reply is handled even if the screen has gone by
 * then; only the move to the home needs it to be current.
 */
#include "ingresar_trabajador.h"

#include "Pantallas/Persona/fichaInicioLogin.h"
#include "Controlador/controlBotones.h"
#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "Vista/Componentes/campoRegistro.h"
#include "Vista/button.h"
#include "Vista/pantalla.h"
#include "explicacion.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/native/alert.h"
#include "motor/scene/display.h"
#include "motor/time/timer.h"
#include "propiedades.h"
#include "restaurar_contrasena.h"

namespace ingresar_trabajador {
// 1 from start-up: the first drawing of the home in a run refreshes the photo.
int ingreso = 1;

namespace {

pantalla::Pantalla pantallaIngreso{"ingresar_trabajador"};
componente::Campo usuario;
componente::Campo clave;
motor::Object ojoCerrado;
motor::Object ojoAbierto;

constexpr double kRetrasoEnlacesMs = 600;

// The eye: the field shows its text while open; the label follows at once.
void mostrarClave(bool enClaro) {
    clave->entradaSecreta(!enClaro);
    // One picture shows at a time: the closed eye while the password is hidden, and its tap
    // reveals the text.
    ojoCerrado.setVisible(!enClaro);
    ojoAbierto.setVisible(enClaro);
    clave->mostrarTal(enClaro ? clave->texto() : componente::asteriscos(clave->texto()));
}

// Returns the text at once so that main can still move it. The touch area is made later from the
// position the text has by then, so it lands on the link's final place.
motor::Object enlace(const std::string& texto, double x, double y, const std::string& id, accionNavegacion destino,
                     motor::Object g) {
    motor::Object t = propiedades::crear_texto(texto, propiedades::fuente_r, 26, 0, 0, "center", x, y, g);
    t.setFill(1, 1, 1);
    // Live from 600 ms after the drawing: a tap before that lands on nothing.
    motor::timer::performWithDelay(kRetrasoEnlacesMs, pantallaIngreso.mientrasVigente([t, id, destino, g](int) {
        button::botonInvisible(pantallaIngreso.ir(destino), t.x(), t.y(), t.width() / 2 + 10, t.height() + 20, g, id);
    }));
    return t;
}

}  // namespace

void fondo(motor::Object g, const std::string& imagen) {
    motor::Object f = motor::display::newImageRect(g, imagen, motor::Directory::Resource, limites::right() - limites::left(),
                                                   limites::bottom() - limites::top());
    f.setPosition(propiedades::centerX, (limites::top() + limites::bottom()) / 2);
    // A touch on the ground takes the keyboard away.
    button::botonInvisible(controlBotones::alSoltar(propiedades::listenerKeyboard), propiedades::centerX, f.y(), f.width() / 2, f.height(),
                           g, "fondo");
}

void fondoInicio(motor::Object g) {
    fondo(g, "Imagenes/background4.jpg");
    motor::Object logo = motor::display::newImage(g, "Imagenes/logo.png");
    logo.setScale(0.6);
    // With the visible top at -80 the logo is centred at 70 and the product word at 220.
    logo.setPosition(propiedades::centerX, limites::top() + 150);
    motor::Object palabra = motor::display::newImage(g, "Imagenes/logoobrix2.png");
    palabra.setScale(0.7);
    palabra.setPosition(propiedades::centerX, logo.y() + 150);
}

void main() {
    motor::Object g = pantallaIngreso.abrir();
    const double cx = propiedades::centerX;
    const double ancho = componente::anchoFila(600);
    // For a row 600 wide around a centre of 384, x is 84 and the eye further down lies at 639.
    const double x = cx - ancho / 2;
    // The ground goes in first, so that its touch area for the keyboard lies under the fields and
    // buttons.
    fondoInicio(g);
    const double y0 = propiedades::centerY - 60;
    usuario = componente::crearCampoRegistro(g, x, y0, ancho, "Email", "usuario", "email", false, 65, 30, false,
                                             "Usuario o email");
    clave = componente::crearCampoRegistro(g, x, y0 + 100, ancho, "Contraseña", "clave", "default", true, 65, 30, false,
                                           std::nullopt, 90);
    const double xOjo = x + ancho - 45;
    ojoCerrado = button::BtnGenerico(xOjo, clave->y, 0.8, g, "ojo_cerrado", "mostrar", controlBotones::alSoltar([] { mostrarClave(true); }));
    ojoAbierto = button::BtnGenerico(xOjo, clave->y, 0.8, g, "ojo_abierto", "ocultar", controlBotones::alSoltar([] { mostrarClave(false); }));
    // The form opens with the password hidden, so only the closed eye may show.
    ojoAbierto.setVisible(false);

    enlace("¿Olvidaste tu contraseña?", cx, y0 + 180, "olvido", restaurar_contrasena::main, g);
    const double yCuenta = y0 + 250;
    // The line and its link side by side, centred together.
    motor::Object sinCuenta = enlace("¿No tienes una cuenta?", cx, yCuenta, "sin_cuenta", explicacion::main, g);
    motor::Object registrate = enlace("Regístrate", cx, yCuenta, "registrate", explicacion::main, g);
    const double espacio = 12;
    // The widths are known only once both texts exist, so they are drawn at the centre and then
    // moved. Widths of 280 and 120 with the gap of 12 make 412: the left edge is 178 and the
    // centres are 318 and 530.
    const double izquierda = cx - (sinCuenta.width() + espacio + registrate.width()) / 2;
    sinCuenta.setX(izquierda + sinCuenta.width() / 2);
    registrate.setX(izquierda + sinCuenta.width() + espacio + registrate.width() / 2);

    button::BtnGenerico(cx, yCuenta + 110, componente::escalaAncho(560), g, "Cuentanueva", "ingresar", controlBotones::alSoltar([] {
        // The check for blanks is made here and not in ConsultarLogin, which sends whatever the
        // fields hold. A single space counts as filled.
        if (usuario->texto().empty() || clave->texto().empty()) {
            motor::native::showAlert("", "Existen campos vacios", {"OK"});
            return;
        }
        ConsultarLogin();
    }));
}

void ConsultarLogin() {
    // Before the first drawing there are no fields; the texts are then sent empty.
    const std::string correo = usuario ? usuario->texto() : "";
    const std::string contrasena = clave ? clave->texto() : "";
    PeticionServidor::Peticion p = fichaInicioLogin::peticionInicioSesion(correo, contrasena);
    // The refusal is this screen's own alert.
    p.mostrarError = false;
    // The texts are captured as copies, so the session is handed over with what was sent even if
    // the fields have changed or gone since.
    PeticionServidor::enviar(p, [vigente = pantallaIngreso.vigente(), correo, contrasena](const PeticionServidor::Respuesta& r) {
        if (r.resultado == PeticionServidor::Resultado::FalloEstado)
            motor::native::showAlert("", PeticionServidor::texto(r.datos, "error_message"), {"OK"});
        if (!r.exito()) return;
        fichaInicioLogin::entregarSesion(r, correo, contrasena);
        // Set before the home is drawn, so that this very drawing fetches the photo of the worker
        // who has just signed in.
        ingreso = 1;
        if (vigente()) pantallaIngreso.salirA(menu_trab_prin::main);
    });
}

void destroyInterface() { pantallaIngreso.cerrar(); }

}  // namespace ingresar_trabajador
