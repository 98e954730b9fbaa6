// The welcome screen and what it shares with the sign-in screen.
#include "Pantallas/Persona/fichaInicioLogin.h"

#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "limites.h"
#include "motor/stage/screen.h"
#include "explicacion.h"
#include "pantalla_provisional.h"
#include "propiedades.h"

namespace fichaInicioLogin {
namespace {

pantalla::Pantalla pantallaInicio{"fichaInicio"};

// The sign-up begins with the explainer slides.
void abrirExplicacion() { explicacion::main(); }

// One line of the tagline: regular font, 0.85 of the safe width.
motor::Object lineaLema(const std::string& texto, double x, double y, double sizeCode, const std::string& color,
                        const std::string& align, motor::Object grupo) {
    return txt::texto(texto, x, y, 0.85 * motor::screen::safeWidth(), std::nullopt, align, sizeCode, "R", color,
                      grupo);
}

}  // namespace

// Takes `siguiente` by value and moves it on, so the listener does not depend on anything the
// caller keeps.
motor::TouchListener redireccionLogin(motor::Object grupo, accionNavegacion siguiente) {
    return controlBotones::Regresar(grupo, std::move(siguiente));
}

// Call it before the screen adds its own texts and buttons: the picture fills the screen, and what
// enters the group later is drawn over it. The product word hangs from the logo's real height, so
// a logo of other proportions moves it. With fontsize 40, a logo centred at 250 and 120 high puts
// the word at 250 + 60 + 40 = 350.
void fondoComun(motor::Object grupo) {
    const double f = fontsize;
    M::FondoInicio(grupo);
    motor::Object logo = icono::icono_logo(propiedades::centerX, propiedades::centerY - 6.5 * f, 3 * f, grupo);
    icono::icono_logo_obrix(propiedades::centerX, logo.y() + 0.5 * logo.height() + f, 5 * f, grupo);
}

void fichaInicio() {
    motor::Object g = pantallaInicio.abrir();
    const double f = fontsize;
    const double S = motor::screen::safeWidth();
    fondoComun(g);

    // Three lines, the word "oferta" in orange at the end of the second.
    motor::Object primera = lineaLema("Aquí te ayudamos a conectar", propiedades::centerX, propiedades::centerY, 8,
                                      "grisOscuro", "center", g);
    // Each line is placed from the measured height of the one above, so the lines have to be
    // created in this order. With fontsize 40, a first line at 512 that is 30 high gives 512 + 15
    // + 12 = 539.
    const double y2 = primera.y() + primera.height() / 2 + 0.3 * f;
    // Shifted left of the centre to leave room for the orange word, which shares this line's `y2`
    // and takes its x from this line's measured width.
    motor::Object segunda = lineaLema("a encontrar la", propiedades::centerX - 1.1 * f, y2, 12, "grisOscuro", "center", g);
    lineaLema("oferta", segunda.x() + segunda.width() / 2, y2, 12, "naranja", "right", g);
    lineaLema("ideal", propiedades::centerX, segunda.y() + segunda.height() / 2 + 0.3 * f, 12, "grisOscuro", "center",
              g);

    // Both buttons are measured up from the bottom limit, so they follow the lower edge on screens
    // of any height. With fontsize 40 they sit 168 and 116 above it, 52 apart; changing one offset
    // changes that gap.
    button::BtnTexto(propiedades::centerX, limites::bottom() - 4.2 * f, g, "btn_no_negocio",
                     redireccionLogin(g, fichaLogin), "Iniciar sesión", 0.85 * S, "verde");
    button::BtnTexto(propiedades::centerX, limites::bottom() - 2.9 * f, g, "btn_negocio",
                     redireccionLogin(g, abrirExplicacion), "Registrarme", 0.85 * S, "amarillo");
}

}  // namespace fichaInicioLogin
