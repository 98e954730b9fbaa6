/*
 * Draws explanatory marks over the home's controls and makes them lead to their detail pages. It
 * reads the positions and sizes of the home's own objects, so the home has to be drawn before it.
 * The order of drawing matters: the veil goes first to cover the home, then the icons and
 * callouts, and the invisible touch areas last. Closing removes the tour's group and opens
 * nothing.
 */
#include "onboardingPrincipal.h"

#include <string>

#include "Controlador/controlBotones.h"
#include "Onboarding.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/panel.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/campos.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace onboardingPrincipal {
namespace {

using motor::Object;

pantalla::Pantalla recorrido{"onboardingPrincipal"};

// Width and height are passed as 0; the line breaks are written into the text itself.
Object rotulo(const std::string& texto, double x, double y, Object g) {
    return txt::textoOnboarding(texto, propiedades::fuente_l, 20, 0, 0, "center", x, y, g);
}

// A hot spot 100 units high over a mark, opening its detail page on release.
void zona(double x, double y, double ancho, const std::string& detalle, Object g) {
    // The detail name is copied into the handler and also forms the id: "Turnos" gives
    // "recorrido_Turnos".
    button::botonInvisible(controlBotones::alSoltar([detalle] { Onboarding::main(detalle); }), x, y, ancho, 100, g,
                           "recorrido_" + detalle);
}

}  // namespace

void main() {
    using namespace menu_trab_prin;
    // Opened before anything is placed, because the marks are all created inside this group.
    Object g = recorrido.abrir();
    const double f = fontsize;
    const double W = motor::screen::visibleWidth();
    const double H = motor::screen::visibleHeight();
    // The veil takes every touch: the home beneath gets none while the tour is up.
    panel::FondoTransparenteNegativo(0, propiedades::centerX, propiedades::centerY, 2 * W, 2 * H, g, "");

    // The profile photo.
    const double anchoMarco = iconoAgregar.width();
    // The scale follows the width of the photo's frame plus a margin of 7: a frame 93 wide gives
    // (93 + 7) / 200 = 0.5.
    Object circulo = icono::circuloPositivo(iconoAgregar.x(), iconoAgregar.y() + 0.1 * f, (anchoMarco + 7) / 200, g);
    circulo.setId("marca_Perfil");
    // Placed from the circle just drawn rather than from fixed numbers, so it moves along with the
    // photo.
    rotulo("Aquí modifícas\ny completas tu\nperfil", circulo.x() + 0.7 * circulo.width(), circulo.y() - 150, g);

    // The emergency button.
    Object emergencia = icono::BotonEmergencia(limites::right() - 100, propiedades::centerY - 100, 1, g);
    // The "marca_" ids name the drawn marks, while the "recorrido_" ids name the touch areas over
    // them.
    emergencia.setId("marca_Emergencia");
    icono::icono_Onboarding(emergencia.x(), emergencia.y() - 50, 1.5, g, "IconoFecha");
    rotulo("Si activas esta\nopción tendrás\nque estar\ndisponible de\ninmediato", emergencia.x(), emergencia.y() - 150,
           g);

    // The three tabs, on one line at the height of "Ofertas".
    const double yTabs = btn_ofertas.y();
    // Each tab icon takes the y of its own button, but the arrows and callouts share yTabs so that
    // they line up. With fontsize 40 the arrow lies 60 and the callout 120 units above that line.
    Object lupa = icono::icono_Onboarding(btn_ofertas.x(), btn_ofertas.y(), 1.2, g, "iconoLupa");
    lupa.setId("marca_Ofertas");
    icono::icono_Onboarding(btn_ofertas.x(), yTabs - 1.5 * f, 1.5, g, "IconoFecha");
    rotulo("Aquí verás si\npublicaron\nofertas de turnos", btn_ofertas.x() + 0.15 * f, yTabs - 3 * f, g);

    // Centred on the screen, not on the button's x; just its height comes from the button.
    Object horarios = icono::icono_Onboarding(propiedades::centerX, btn_horarios.y(), 1.2, g, "iconoHorarios");
    horarios.setId("marca_Horarios");
    icono::icono_Onboarding(propiedades::centerX, yTabs - 1.5 * f, 1.5, g, "IconoFecha");
    rotulo("Aquí pones en\nqué horarios\n quieres trabajar", propiedades::centerX + 10, yTabs - 3 * f, g);

    Object turnos = icono::icono_Onboarding(btn_turnos.x(), btn_turnos.y(), 1.2, g, "iconoTurnos");
    turnos.setId("marca_Turnos");
    icono::icono_Onboarding(btn_turnos.x(), yTabs - 1.5 * f, 1.5, g, "IconoFecha");
    rotulo("Aquí aceptas y\norganizas tus\nturnos", btn_turnos.x(), yTabs - 3 * f, g);

    // The bell, on the bar.
    const double yBarra = navbar.y();
    // The bell's mark is placed from the screen's right edge, with the bar giving just the height.
    icono::icono_Onboarding(limites::right() - 60, yBarra, 1.2, g, "iconoNotificacion").setId("marca_Notificaciones");
    rotulo("Aquí verás tus\nnotificaciones", limites::right() - 170, yBarra, g);
    // Only the picture; the touch area that closes the tour is added at the end.
    icono::icono_Onboarding(limites::left() + 60, yBarra, 0.9, g, "icono_cerrar");

    // The hot spots, last so they lie over the marks.
    button::botonInvisible(controlBotones::alSoltar([] { Onboarding::main("Perfil"); }),
                           btn_subirfoto.x() - btn_subirfoto.width() / 2 + 130, btn_subirfoto.y(), 300, 300, g,
                           "recorrido_Perfil");
    // The areas use the marks' measured positions, so moving a mark moves its touch area too. They
    // are half as wide as the mark.
    zona(emergencia.x(), emergencia.y(), emergencia.width() / 2, "Emergencia", g);
    zona(lupa.x(), lupa.y(), lupa.width() / 2, "Ofertas", g);
    zona(horarios.x(), horarios.y(), horarios.width() / 2, "Horarios", g);
    zona(turnos.x(), turnos.y(), turnos.width() / 2, "Turnos", g);
    zona(limites::right() - 50, yBarra, 50, "Notificaciones", g);
    // Closes the tour without navigating, which is why the home does not have to be drawn again.
    button::Cerrar(controlBotones::alSoltar([] { recorrido.cerrar(); }), limites::left() + 50, yBarra, 70, 70, g,
                   "recorrido_cerrar");
}

}  // namespace onboardingPrincipal
