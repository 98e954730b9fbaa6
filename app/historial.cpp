#include "historial.h"

#include <algorithm>

#include "Controlador/controlBotones_anteriores.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/panel.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace historial {
namespace {

pantalla::Pantalla pantallaHistorial{"historial"};

}  // namespace

void main() {
    // The frame, its list and the history's own group all go into the screen's group, so the
    // home button (and anything that closes every screen) removes the three together.
    motor::Object g = pantallaHistorial.abrir();
    motor::Object marco = M::fondoPrincipal();
    g.insert(marco);
    motor::widgets::ScrollView lista = M::scrollView();
    g.insert(lista.object());
    motor::Object propio = motor::display::newGroup(g);
    motor::Object barra = M::fondoBarra("Historial de turnos", propio);
    button::btn_back(propio, barra.y());
    const double f = fontsize;
    const double S = motor::screen::safeWidth();
    // The summary sits at the top of the list, which starts its cards below it.
    motor::Object resumen = panel::panel1(0, propiedades::centerX, barra.y() + barra.height() / 2 + 1.4 * f, S, propio, "panel1");
    txt::textoHistorialR("Resumen de horas en turnos", propiedades::centerX + 0.3 * S, resumen.y() - 0.6 * f, 0.45 * f, propio, "",
                         "Ubuntu-M");
    motor::Object total = txt::textoCentrado("0 Horas", propiedades::centerX, resumen.y() + 0.1 * f, 0.6 * f, propio, "resumen_horas",
                                             "Ubuntu-B");
    const double bajoResumen = resumen.y() + resumen.height() / 2 + 0.3 * f;
    lista.object().setY(lista.object().y() + std::max(0.0, bajoResumen - lista.object().y()));
    controlBotones::buscarHistorial(total);
}

std::string getcodigorol() { return menu_trab_prin::returncodigo_rol(); }

}  // namespace historial
